// DebugLog: formats into a buffer of its own per call, so the data-load
// thread may log too.
#include "Shared/BrannicEngine2/DebugLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace {
std::atomic<DebugLogSink> s_sink{nullptr};
std::atomic<void*> s_sinkUser{nullptr};
}

void DebugLogSetSink(DebugLogSink sink, void* user)
{
    s_sinkUser.store(user);
    s_sink.store(sink);
}

void DebugLog(const char* format, ...)
{
    if (format == nullptr)
        return;
    char buffer[kDebugLogBufferSize];
    va_list args;
    va_start(args, format);
    // vsnprintf never writes past the buffer and always terminates it, so a
    // longer message arrives cut to 2,047 characters.
    int written = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (written < 0)
        buffer[0] = '\0';

    if (DebugLogSink sink = s_sink.load()) {
        sink(buffer, s_sinkUser.load());
        return;
    }
    std::fputs(buffer, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
