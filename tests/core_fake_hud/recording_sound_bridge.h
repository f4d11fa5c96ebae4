// A sound manager for the core's tests that records what the sound glue asks
// of it: every bridge call with its arguments, and handles that the test may
// mark as finished.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

struct SoundCall {
    std::string op;      // "OneShot", "PlayMonitored", "StopMonitored", "SetVolume", "PlayMusic", ...
    int id = -1;         // sound, track, slot or stream
    float volume = 0.0f;
    float pan = 0.0f;
    int value = 0;       // loop flag, frequency or start position
};

struct RecordingSound {
    std::vector<SoundCall> calls;
    int nextHandle = 0;
    std::set<int> finished;      // handles that no longer play
    bool heard = true;           // what SoundBridgeIsHeard answers
    std::vector<int> debugValues = std::vector<int>(8, 0);
    std::vector<std::array<int, 4>> floatingMoney;   // the money floated up: amount, x, y, z
    std::vector<int> achievements;                   // reported groups; 10 through the complete-all bridge
    void Clear()
    {
        calls.clear();
        floatingMoney.clear();
        achievements.clear();
    }
    std::vector<SoundCall> Of(const std::string& op) const
    {
        std::vector<SoundCall> out;
        for (const SoundCall& call : calls)
            if (call.op == op)
                out.push_back(call);
        return out;
    }
};
extern RecordingSound g_RecordingSound;
