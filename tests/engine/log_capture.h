// Captures DebugLog output for the length of a test. The data-load thread
// logs too, so the lines are kept under a lock.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"

// Captures don't nest: the sink is one for the whole program, and the destructor sets it to null
// instead of putting an earlier one back. Copying is barred because the sink holds this object's
// address.
class LogCapture {
public:
    LogCapture() { DebugLogSetSink(&LogCapture::Sink, this); }
    ~LogCapture() { DebugLogSetSink(nullptr, nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_lines;
    }
    bool Contains(const std::string& text) const { return Count(text) > 0; }
    // Counts lines, not occurrences: a line that holds the text twice adds one. An empty text
    // matches each line.
    int Count(const std::string& text) const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        int count = 0;
        for (const std::string& line : m_lines)
            if (line.find(text) != std::string::npos)
                ++count;
        return count;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_lines.clear();
    }

private:
    static void Sink(const char* message, void* user)
    {
        auto* self = static_cast<LogCapture*>(user);
        std::lock_guard<std::mutex> lock(self->m_lock);
        self->m_lines.emplace_back(message);
    }
    // Mutable, so that the const readers can lock it too.
    mutable std::mutex m_lock;
    std::vector<std::string> m_lines;
};
