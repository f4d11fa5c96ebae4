// The core started the way the data tools that run it need it: an engine over
// the data folder and a work folder for its documents, the memory manager, the
// file layer, the English texts and the object index, and a fixed random start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class ToolCore {
public:
    // tool names the work folder beside the data folder and the device.
    ToolCore(const char* tool, const std::filesystem::path& data, uint32_t random0, uint32_t random1);
    ~ToolCore(); // stops the core and removes the work folder
    ToolCore(const ToolCore&) = delete;
    ToolCore& operator=(const ToolCore&) = delete;

    bool Started() const { return m_bStarted; } // false when "English.lng" did not load
    const std::filesystem::path& Docs() const { return m_Docs; }
    // Copies a file the core saved in the work folder into the data folder.
    bool Publish(const char* fileName) const;

private:
    class Engine;
    std::string m_sTool;
    std::filesystem::path m_Data;
    std::filesystem::path m_Docs;
    std::unique_ptr<Engine> m_pEngine;
    bool m_bStarted = false;
};
