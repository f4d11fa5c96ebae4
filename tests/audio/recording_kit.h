// An audio kit that records what the sound manager asks of it: every
// channel's volume, pan, pause and mode, which channels a test has ended,
// and a result code a test can make one operation fail with.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/Audio/AudioKit.h"
#include "Shared/BrannicEngine2/Audio/SoundManager.h"

// Answers each request of the sound manager from bookkeeping alone, so a test can read back what
// was asked without any sound being mixed. Requests that are logged pass through Call, which
// appends a text line and picks the result code. Changes to a channel go on through Set, which
// alters the recorded state only when that code is good and the channel is live. PlaySound adds
// the channel entries, and they stay after a channel has ended, so its last state remains
// readable.
class RecordingKit final : public AudioKit {
public:
    struct ChannelState {
        AudioSound sound = 0;
        float volume = 1.0f, pan = 0.0f, frequency = 0.0f;
        bool paused = false, stopped = false;
        uint32_t mode = 0, position = 0;
    };

    std::vector<std::string> calls;
    std::map<AudioChannel, ChannelState> channels;
    // Stop puts channels in here as well. A test that inserts one itself imitates a sound running
    // out, which leaves no "Stop" line in the calls.
    std::set<AudioChannel> ended;       // IsPlaying answers false for these
    // The key is the first word of the logged line, so "PlaySound" matches "PlaySound 3". An entry
    // stays in force until the test removes it.
    std::map<std::string, int> failing; // operation name -> code it returns
    bool* clearedAtClose = nullptr;     // set to whether g_pSoundManager was null when the system closed

    int Init(int channels) override { return Call("Init " + std::to_string(channels)); }
    int DebugInitialize() override { return Call("DebugInitialize"); }
    int Set3DSettings(float, float, float) override { return Call("Set3DSettings"); }
    int Close() override
    {
        // Sampled before the call is logged, at the moment the kit is closed, because a test
        // cannot look at the pointer halfway through the manager's destructor.
        if (clearedAtClose != nullptr)
            *clearedAtClose = g_pSoundManager == nullptr;
        return Call("Close");
    }
    int Update() override { return Call("Update"); }
    int MixerSuspend() override { return Call("MixerSuspend"); }
    int MixerResume() override { return Call("MixerResume"); }
    int CreateSound(const char* path, uint32_t mode, AudioSound* sound) override
    {
        return Create("CreateSound", path, mode, sound);
    }
    int CreateStream(const char* path, uint32_t mode, AudioSound* sound) override
    {
        return Create("CreateStream", path, mode, sound);
    }
    int ReleaseSound(AudioSound sound) override { return Call("ReleaseSound " + std::to_string(sound)); }
    int SetSound3DMinMaxDistance(AudioSound, float, float) override { return Call("Set3DMinMaxDistance"); }
    int GetSoundLength(AudioSound, uint32_t* ms) override
    {
        *ms = 61000;
        return Call("GetSoundLength");
    }
    int GetSoundDefaults(AudioSound, float* frequency) override
    {
        *frequency = 22050.0f;
        return Call("GetSoundDefaults");
    }
    int PlaySound(AudioSound sound, bool paused, AudioChannel* channel) override
    {
        // A failing start returns before a number is taken and leaves the caller's channel
        // untouched. Numbers begin at 1 and are not reused, so the highest key in the map is the
        // channel started last.
        const int result = Call("PlaySound " + std::to_string(sound));
        if (result != kAudioOk)
            return result;
        *channel = ++m_lastChannel;
        channels[*channel].sound = sound;
        channels[*channel].paused = paused;
        return kAudioOk;
    }
    int SetVolume(AudioChannel c, float v) override { return Set("SetVolume", c, [v](ChannelState& s) { s.volume = v; }); }
    int GetVolume(AudioChannel c, float* v) override
    {
        *v = channels[c].volume;
        return kAudioOk;
    }
    int SetPan(AudioChannel c, float p) override { return Set("SetPan", c, [p](ChannelState& s) { s.pan = p; }); }
    int SetPaused(AudioChannel c, bool p) override { return Set("SetPaused", c, [p](ChannelState& s) { s.paused = p; }); }
    int Stop(AudioChannel c) override
    {
        // A second Stop on the same channel is still logged, but Set answers it with
        // kAudioErrInvalidHandle.
        const int result = Set("Stop", c, [](ChannelState& s) { s.stopped = true; });
        if (result == kAudioOk)
            ended.insert(c);
        return result;
    }
    int SetMode(AudioChannel c, uint32_t m) override { return Set("SetMode", c, [m](ChannelState& s) { s.mode = m; }); }
    // Leaves no line in the calls, so a manager that polls its channels does not disturb a test's
    // counts.
    int IsPlaying(AudioChannel c, bool* playing) override
    {
        *playing = channels.count(c) != 0 && ended.count(c) == 0;
        return *playing ? kAudioOk : kAudioErrInvalidHandle;
    }
    int SetPosition(AudioChannel c, uint32_t ms) override
    {
        return Set("SetPosition", c, [ms](ChannelState& s) { s.position = ms; });
    }
    int GetPosition(AudioChannel c, uint32_t* ms) override
    {
        *ms = channels[c].position;
        return Call("GetPosition");
    }
    int SetFrequency(AudioChannel c, float f) override
    {
        return Set("SetFrequency", c, [f](ChannelState& s) { s.frequency = f; });
    }

    int Count(const std::string& prefix) const
    {
        int n = 0;
        // Finding the prefix at position 0 means "starts with", and the comparison adds 0 or 1.
        // "PlaySound 1" therefore also counts "PlaySound 12".
        for (const std::string& call : calls)
            n += call.rfind(prefix, 0) == 0;
        return n;
    }

private:
    int Call(const std::string& call)
    {
        calls.push_back(call);
        // A line without a space gives npos, and substr then takes the whole line as the
        // operation's name.
        const auto failure = failing.find(call.substr(0, call.find(' ')));
        return failure != failing.end() ? failure->second : kAudioOk;
    }
    int Create(const char* what, const char* path, uint32_t mode, AudioSound* sound)
    {
        const int result = Call(std::string(what) + " " + path + " " + std::to_string(mode));
        if (result == kAudioOk)
            *sound = ++m_lastSound;
        return result;
    }
    template <typename Change>
    int Set(const char* what, AudioChannel channel, Change change)
    {
        const int result = Call(std::string(what) + " " + std::to_string(channel));
        if (result != kAudioOk)
            return result;
        // The look-up by count must come before the index below, which would create an entry for
        // an unknown channel. A code set in failing wins over this check.
        if (channels.count(channel) == 0 || ended.count(channel) != 0)
            return kAudioErrInvalidHandle;
        change(channels[channel]);
        return kAudioOk;
    }

    AudioSound m_lastSound = 0;
    AudioChannel m_lastChannel = 0;
};
