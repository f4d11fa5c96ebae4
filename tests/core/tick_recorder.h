// Records the calls the tick, the views and the refresh queue make, through
// the core's trace hook, for the length of a test.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/tick_trace.h"

struct TracedCall {
    std::string call;
    int a;
    int b;
};

class TickRecorder {
public:
    TickRecorder() { g_TickTrace = {&TickRecorder::Sink, this}; }
    ~TickRecorder() { g_TickTrace = {nullptr, nullptr}; }
    TickRecorder(const TickRecorder&) = delete;
    TickRecorder& operator=(const TickRecorder&) = delete;

    const std::vector<TracedCall>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

    // The names in order, leaving out the debug counters.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const TracedCall& c : m_calls)
            if (c.call != "HudBridgeSetDebugValue")
                names.push_back(c.call);
        return names;
    }
    int Count(const std::string& call) const
    {
        return static_cast<int>(std::count_if(m_calls.begin(), m_calls.end(),
                                              [&](const TracedCall& c) { return c.call == call; }));
    }
    // The value of the last report of a debug counter; -1 when none.
    int DebugValue(int counter) const
    {
        int value = -1;
        for (const TracedCall& c : m_calls)
            if (c.call == "HudBridgeSetDebugValue" && c.a == counter)
                value = c.b;
        return value;
    }

private:
    static void Sink(const char* call, int a, int b, void* user)
    {
        static_cast<TickRecorder*>(user)->m_calls.push_back({call, a, b});
    }
    std::vector<TracedCall> m_calls;
};
