// The metrics log: one line per event, "<seconds> <kind> <name> [key=value ...]".
#include "platform/linux/MetricsManagerLinux.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"

namespace {
// Writes metric events as lines appended to a log file and adds a crash line when the process
// terminates through an uncaught exception. The public calls build a line and hand it to Append,
// which stamps it with the clock. Start also installs a process-wide terminate handler and makes
// its manager the one that handler writes through. The destructor of that manager takes the
// handler out again, so the static pointer does not outlive its object.
MetricsManagerLinux* s_pCrashRecorder = nullptr;
std::terminate_handler s_PreviousTerminate = nullptr;

// Ends the process as usual after the crash line is written.
[[noreturn]] void OnTerminate()
{
    // Stays "unknown" when there is no current exception or when the exception is not a
    // std::exception.
    const char* what = "unknown";
    // Holds a copy of the message, because the exception may be gone once the block below has
    // released its pointer.
    std::string text;
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& error) {
            text = error.what();
            what = text.c_str();
        } catch (...) {
        }
    }
    if (s_pCrashRecorder != nullptr)
        s_pCrashRecorder->RecordCrash(what);
    // A previous handler is expected not to return; the abort below covers the case where there is
    // none.
    if (s_PreviousTerminate != nullptr)
        s_PreviousTerminate();
    std::abort();
}

// Makes a name fit on one log line: null becomes an empty text and each line break a space, so
// "a\nb" is written as "a b".
std::string Text(const char* text)
{
    std::string out = text != nullptr ? text : "";
    std::replace_if(out.begin(), out.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return out;
}
} // namespace

MetricsManagerLinux::MetricsManagerLinux(std::string logPath, std::function<double()> clock)
    : m_sLogPath(std::move(logPath)), m_Clock(std::move(clock))
{
    if (!m_Clock)
        m_Clock = [] {
            return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        };
}

MetricsManagerLinux::~MetricsManagerLinux()
{
    // Only the manager that started last restores the handler; destroying an earlier one leaves
    // the crash line working.
    if (s_pCrashRecorder == this) {
        s_pCrashRecorder = nullptr;
        std::set_terminate(s_PreviousTerminate);
        s_PreviousTerminate = nullptr;
    }
}

void MetricsManagerLinux::Append(const std::string& line)
{
    // Opened and closed for each line, so nothing stays in a buffer if the process dies later.
    std::FILE* file = std::fopen(m_sLogPath.c_str(), "a");
    if (file == nullptr)
        return;      // metrics never stop play
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f ", m_Clock());
    std::fputs(stamp, file);
    std::fputs(line.c_str(), file);
    std::fputc('\n', file);
    std::fclose(file);
}

void MetricsManagerLinux::Start(const char* /*applicationKey*/)
{
    // The key names the session to an analytics service; with none to send to
    // it is neither kept nor written.
    if (s_pCrashRecorder == nullptr)
        s_PreviousTerminate = std::set_terminate(&OnTerminate);
    // A second Start only changes the recorder. Saving the handler again would store OnTerminate
    // as its own predecessor and make it call itself without end.
    s_pCrashRecorder = this;
    Append("start session");
    DebugLog("MetricsManagerLinux: Started");
}

void MetricsManagerLinux::LogEvent(const char* name)
{
    Append("event " + Text(name));
}

void MetricsManagerLinux::LogEventWithParameter(const char* name, const char* key, const char* value)
{
    Append("event " + Text(name) + " " + Text(key) + "=" + Text(value));
}

void MetricsManagerLinux::LogEventWithParameters(const char* name, const MetricsParameters* parameters)
{
    // A dictionary: one value per key, the later one winning; never more than ten.
    std::vector<std::pair<std::string, std::string>> pairs;
    const int count = parameters == nullptr ? 0 : std::min(parameters->count, kMetricsParametersMax);
    for (int i = 0; i < count; ++i) {
        // strnlen stops at the size of the field, so a key that fills it without a terminator is
        // not read past its end.
        const std::string key(parameters->keys[i], strnlen(parameters->keys[i], kMetricsParameterSize));
        const std::string value(parameters->values[i], strnlen(parameters->values[i], kMetricsParameterSize));
        auto known = std::find_if(pairs.begin(), pairs.end(), [&key](const auto& pair) { return pair.first == key; });
        if (known != pairs.end())
            known->second = value;
        else
            pairs.emplace_back(key, value);
    }
    std::string line = "event " + Text(name);
    for (const auto& [key, value] : pairs)
        line += " " + Text(key.c_str()) + "=" + Text(value.c_str());
    Append(line);
}

void MetricsManagerLinux::LogTimedEvent(const char* name)
{
    // Starting a running name again overwrites its start time, and the duration then counts from
    // the later call.
    m_TimedStarts[Text(name)] = m_Clock();
    Append("timed-start " + Text(name));
}

void MetricsManagerLinux::EndTimedEvent(const char* name)
{
    const auto started = m_TimedStarts.find(Text(name));
    // Stays empty for a name that was not started. A start at 100.0 and an end at 102.5 give "
    // seconds=2.500".
    char seconds[48] = "";
    if (started != m_TimedStarts.end()) {
        std::snprintf(seconds, sizeof seconds, " seconds=%.3f", m_Clock() - started->second);
        m_TimedStarts.erase(started);
    }
    Append("timed-end " + Text(name) + seconds);
}

void MetricsManagerLinux::RecordCrash(const char* what)
{
    Append("error UNCAUGHT_EXC Crash " + Text(what));
}
