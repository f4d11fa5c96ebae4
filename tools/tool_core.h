// The core started inside a data tool, as the game starts it but without a
// window: the file layer over the tool's data folder and a scratch documents
// folder, the language file and the object index, and a fixed random start so
// that the same sources give the same bytes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

class BrannicEngine;

class ToolCore {
public:
    // tool names the program in messages and is its device id; the scratch
    // documents folder is work, or "TOOL-work" beside the data folder.
    ToolCore(const std::filesystem::path& dataFolder, const char* tool, const std::filesystem::path& work = {});
    ~ToolCore();
    ToolCore(const ToolCore&) = delete;
    ToolCore& operator=(const ToolCore&) = delete;

    // False with a message when the language file is missing.
    bool Start(std::string* error);
    const std::filesystem::path& DataFolder() const { return m_data; }
    const std::filesystem::path& Documents() const { return m_docs; }
    // Copies a file that the core saved into its documents folder to the data
    // folder, scrambled for a built-in scenario's ".sea" name.
    bool Publish(const std::string& savedName, const std::string& dataName, std::string* error) const;

private:
    std::filesystem::path m_data;
    std::filesystem::path m_docs;
    std::string m_sTool;
    std::unique_ptr<BrannicEngine> m_pEngine;
};

// Saves the park as a finished scenario into the documents folder with the
// core's own writer; false with a message.
bool ToolCoreSaveScenario(const std::string& fileName, std::string* error);
