// DebugLog: formats into a buffer of its own per call, so the data-load
// thread may log too.
#include "Shared/BrannicEngine2/DebugLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "Shared/BrannicEngine2/StringUtil.h"

namespace {
std::atomic<DebugLogSink> s_sink{nullptr};
std::atomic<DebugLogLevelSink> s_levelSink{nullptr};
std::atomic<void*> s_sinkUser{nullptr};

void Deliver(DebugLogLevel level, const char* format, va_list args)
{
    char buffer[kDebugLogBufferSize];
    // vsnprintf never writes past the buffer and always terminates it, so a
    // longer message arrives cut to 2,047 characters.
    int written = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (written < 0)
        buffer[0] = '\0';
    // A line may carry names from files (an object's, a park's, a file's
    // own): what a terminal would take for a command, or a line break that
    // would forge a line of its own, is written escaped.
    std::string escaped;
    const char* line = buffer;
    if (!TextIsTerminalSafe(buffer)) {
        escaped = TextEscapeForTerminal(buffer);
        line = escaped.c_str();
    }

    if (DebugLogLevelSink sink = s_levelSink.load()) {
        sink(level, line, s_sinkUser.load());
        return;
    }
    if (DebugLogSink sink = s_sink.load()) {
        sink(line, s_sinkUser.load());
        return;
    }
    std::FILE* out = level == DebugLogLevel::Warning ? stderr : stdout;
    std::fputs(line, out);
    std::fputc('\n', out);
    std::fflush(out);
}
} // namespace

void DebugLogSetSink(DebugLogSink sink, void* user)
{
    s_levelSink.store(nullptr);
    s_sinkUser.store(user);
    s_sink.store(sink);
}

void DebugLogSetLevelSink(DebugLogLevelSink sink, void* user)
{
    s_sink.store(nullptr);
    s_sinkUser.store(user);
    s_levelSink.store(sink);
}

void DebugLog(const char* format, ...)
{
    if (format == nullptr)
        return;
    va_list args;
    va_start(args, format);
    Deliver(DebugLogLevel::Developer, format, args);
    va_end(args);
}

void DebugLogWarning(const char* format, ...)
{
    if (format == nullptr)
        return;
    va_list args;
    va_start(args, format);
    Deliver(DebugLogLevel::Warning, format, args);
    va_end(args);
}
