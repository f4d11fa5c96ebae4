// Captures DebugLog output for the length of a test.
#pragma once

#include <string>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"

class LogCapture {
public:
    LogCapture() { DebugLogSetSink(&LogCapture::Sink, this); }
    ~LogCapture() { DebugLogSetSink(nullptr, nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Contains(const std::string& text) const
    {
        for (const std::string& line : m_lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

private:
    static void Sink(const char* message, void* user) { static_cast<LogCapture*>(user)->m_lines.emplace_back(message); }
    std::vector<std::string> m_lines;
};
