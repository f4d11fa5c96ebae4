// A recorder of the core's outward calls for tests: the tick, the refresh
// queue and the views note here, at the place they call out, which module or
// bridge they reach and with what, so a test can check the order of a frame
// without replacing the modules it calls. Costs one null test when unused.
#pragma once

using TickTraceSink = void (*)(const char* call, int a, int b, void* user);

struct TickTraceHook {
    TickTraceSink sink;
    void* user;
};
extern TickTraceHook g_TickTrace; // sink null = not recording

inline void TickTrace(const char* call, int a = 0, int b = 0)
{
    if (g_TickTrace.sink != nullptr)
        g_TickTrace.sink(call, a, b, g_TickTrace.user);
}

// Calls a module's update and notes it by name for the recorder.
#define TICK_CALL(function, ...) (TickTrace(#function), function(__VA_ARGS__))
