// Usage metrics on Linux: nothing is sent anywhere. Each event is appended as
// one line to "metrics.log" in the documents folder, and once the session has
// started an uncaught exception leaves a crash line there before the process
// ends. The application key is never written.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Shared/BrannicEngine2/MetricsManager.h"

class MetricsManagerLinux : public MetricsManager {
public:
    // clock: seconds since 1970 (the wall clock when none is given).
    explicit MetricsManagerLinux(std::string logPath, std::function<double()> clock = {});
    ~MetricsManagerLinux() override;

    void Start(const char* applicationKey) override;
    void LogEvent(const char* name) override;
    void LogEventWithParameter(const char* name, const char* key, const char* value) override;
    void LogEventWithParameters(const char* name, const MetricsParameters* parameters) override;
    void LogTimedEvent(const char* name) override;
    void EndTimedEvent(const char* name) override;

    const std::string& GetLogPath() const { return m_sLogPath; }
    // The crash callback's line, for the terminate handler (and its test).
    void RecordCrash(const char* what);

private:
    void Append(const std::string& line);

    std::string m_sLogPath;
    std::function<double()> m_Clock;
    std::map<std::string, double> m_TimedStarts;
};
