// A tiny engine and a fresh file layer for tests of the core's file code:
// the game data and documents folders lie below the build's temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/file_system.h"

// Answers with fixed values and with paths built from the two folders given, so a test reads and
// writes below its own root only as far as code asks the engine for its paths.
class TestFileEngine : public BrannicEngine {
public:
    TestFileEngine(std::string data, std::string docs) : m_sData(std::move(data)), m_sDocs(std::move(docs)) {}
    std::string GetAppVersion() override { return "1.2.3"; }
    std::string GetResourcePath(const char* name, const char* extension) override
    {
        return m_sData + "/" + name + "." + extension;
    }
    std::string GetDocumentPath() override { return m_sDocs + "/"; } // a trailing "/" as the Linux engine gives
    std::string GetSavePath() override { return m_sDocs + "/"; }
    std::string GetDeviceID() override { return "TEST-DEVICE"; }
    bool SaveImageToPhotos(const uint8_t*, int, int, int) override { return false; }

private:
    std::string m_sData;
    std::string m_sDocs;
};

// SetUp builds the folders, the engine and the file layer anew for each test, and TearDown takes
// the last two down. A derived fixture that overrides either must call it too.
class FileTest : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name make the folder, so tests of different names never share files.
        m_root = std::filesystem::path(QUARNBY_TEST_TMP) / "core_files" / info->test_suite_name() / info->name();
        // Clears what an earlier run left, since TearDown leaves the files on disk.
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(DataDir());
        std::filesystem::create_directories(DocsDir());
        m_engine = std::make_unique<TestFileEngine>(DataDir().string(), DocsDir().string());
        m_previousEngine = g_pEngine;
        // The engine is in place before the file layer starts, and the one it displaces is kept
        // for TearDown.
        g_pEngine = m_engine.get();
        MemoryManager::Create();
        FileSystemCreate();
        FileSystemInit(g_pCoreFileSystem);
        fs = g_pCoreFileSystem;
    }

    void TearDown() override
    {
        // Undone in the reverse order of SetUp. The test engine itself lives until the fixture is
        // destroyed, after g_pEngine has stopped pointing to it.
        FileSystemDestroy();
        MemoryManager::Destroy();
        g_pEngine = m_previousEngine;
    }

    std::filesystem::path DataDir() const { return m_root / "data"; }
    std::filesystem::path DocsDir() const { return m_root / "docs"; }

    // The built object files and "English.lng" of the build's data folder, copied into the game data folder.
    void CopyBuiltObjectsAndEnglish() const
    {
        // Looks at the top level of the folder only.
        for (const auto& file : std::filesystem::directory_iterator(QUARNBY_DATA_DIR))
            if (file.path().extension() == ".pob" || file.path().filename() == "English.lng")
                std::filesystem::copy_file(file.path(), DataDir() / file.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
    }

    static void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
    {
        // Binary mode keeps the bytes exact, and truncation drops the tail of a longer old file.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static std::vector<uint8_t> ReadBytes(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened gives an empty vector, just as an empty file does.
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    CoreFileSystem* fs = nullptr;

private:
    std::filesystem::path m_root;
    std::unique_ptr<TestFileEngine> m_engine;
    BrannicEngine* m_previousEngine = nullptr;
};
