// The engine's usage metrics: a session start, named events with or without
// parameters, and timed events. The base does nothing; a platform derives
// from it to keep or send them.
#pragma once

#include <cstdint>

constexpr int kMetricsParametersMax = 10;
constexpr int kMetricsParameterSize = 256;
constexpr int kMetricsEventEntries = 300;

// The parameters of one event: count pairs of zero-terminated texts.
struct MetricsParameters {
    int32_t count = 0;                     // at most 10
    char keys[kMetricsParametersMax][kMetricsParameterSize] = {};
    char values[kMetricsParametersMax][kMetricsParameterSize] = {};
};

class MetricsManager {
public:
    MetricsManager();
    virtual ~MetricsManager() = default;

    virtual void Start(const char* /*applicationKey*/) {}
    virtual void LogEvent(const char* /*name*/) {}
    virtual void LogEventWithParameter(const char* /*name*/, const char* /*key*/, const char* /*value*/) {}
    virtual void LogEventWithParameters(const char* /*name*/, const MetricsParameters* /*parameters*/) {}
    virtual void LogTimedEvent(const char* /*name*/) {}
    virtual void EndTimedEvent(const char* /*name*/) {}

    int GetEventEntryCount() const { return m_iEventCount; }

private:
    // Kept for the platforms that number their events; no operation uses it.
    struct EventEntry {
        int32_t id;
        char name[128];
    };
    EventEntry m_aEvents[kMetricsEventEntries];
    int32_t m_iEventCount = 0;
};
