// The run's log: a level sink for DebugLog over the log file and stderr.
#include "platform/linux/LinuxLog.h"

#include <cstdio>
#include <mutex>

#include "Shared/BrannicEngine2/DebugLog.h"

namespace {
// Sink() compares each new line with lastLine and lastLevel here, so a line counts as a repeat
// only if it follows its twin directly.
struct RunLog {
    std::mutex mutex;          // the data-load thread logs too
    std::FILE* file = nullptr;
    bool verbose = false;
    // A stage that keeps failing logs the same line every frame; it is
    // written once, then how often it came.
    std::string lastLine;
    DebugLogLevel lastLevel = DebugLogLevel::Developer;
    int repeats = 0;
};
RunLog s_log;

// Touches s_log without locking; Sink() and LinuxLogClose() already hold the mutex when they get
// here.
void Write(DebugLogLevel level, const char* line)
{
    if (s_log.file != nullptr) {
        std::fprintf(s_log.file, "%s\n", line);
        // Flushed line by line, so what was logged before a crash is in the file.
        std::fflush(s_log.file);
    }
    if (level == DebugLogLevel::Warning || s_log.verbose)
        std::fprintf(stderr, "%s\n", line);
}

// Must run before lastLevel changes: the count goes out at the level of the line it belongs to, so
// a repeated warning's count reaches stderr too. A line logged three times is written once,
// followed by a count of 2.
void FlushRepeats()
{
    if (s_log.repeats == 0)
        return;
    const std::string note = "(the line above came " + std::to_string(s_log.repeats) + " more times)";
    Write(s_log.lastLevel, note.c_str());
    s_log.repeats = 0;
}

void Sink(DebugLogLevel level, const char* message, void*)
{
    const std::lock_guard<std::mutex> lock(s_log.mutex);
    if (level == s_log.lastLevel && message == s_log.lastLine) {
        ++s_log.repeats;
        return;
    }
    FlushRepeats();
    s_log.lastLine = message;
    s_log.lastLevel = level;
    Write(level, message);
}
} // namespace

std::string LinuxLogOpen(const std::string& docsFolder, bool verbose)
{
    std::string path = docsFolder;
    if (!path.empty() && path.back() != '/')
        path.push_back('/');
    path += kLinuxLogFileName;
    {
        const std::lock_guard<std::mutex> lock(s_log.mutex);
        s_log.verbose = verbose;
        s_log.file = std::fopen(path.c_str(), "w");
        s_log.lastLine.clear();
        s_log.repeats = 0;
    }
    // Set outside the locked block: the warning below comes back through Sink(), which takes the
    // same non-recursive mutex.
    DebugLogSetLevelSink(&Sink, nullptr);
    if (s_log.file == nullptr) {
        DebugLogWarning("Quarnby: cannot write the log file %s", path.c_str());
        return {};
    }
    return path;
}

void LinuxLogClose()
{
    DebugLogSetLevelSink(nullptr, nullptr);
    const std::lock_guard<std::mutex> lock(s_log.mutex);
    // The pending count has to be written while the file is still open.
    FlushRepeats();
    s_log.lastLine.clear();
    if (s_log.file != nullptr)
        std::fclose(s_log.file);
    s_log.file = nullptr;
}
