// What the file readers' fuzz targets share: an engine whose game data and
// documents lie in a folder of this process below the temporary folder, the
// memory manager and the core's file layer, the draw seam filled, and a quiet
// log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/file_system.h"
#include "draw/draw_seam.h"

class FuzzEngine : public BrannicEngine {
public:
    FuzzEngine(std::string data, std::string docs) : m_sData(std::move(data)), m_sDocs(std::move(docs)) {}
    std::string GetAppVersion() override { return "0.0.0"; }
    std::string GetResourcePath(const char* name, const char* extension) override
    {
        return m_sData + "/" + name + "." + extension;
    }
    std::string GetDocumentPath() override { return m_sDocs; }
    std::string GetSavePath() override { return m_sDocs; }
    std::string GetDeviceID() override { return "FUZZ"; }
    bool SaveImageToPhotos(const uint8_t*, int, int, int) override { return false; }

private:
    std::string m_sData;
    std::string m_sDocs;
};

// The process's folder below the temporary folder, removed when the process
// ends (libFuzzer ends a finished run with exit(), which runs this).
inline std::filesystem::path& FuzzRootFolder()
{
    static std::filesystem::path s_root;
    return s_root;
}

inline void FuzzRemoveRootFolder()
{
    std::error_code error;
    if (!FuzzRootFolder().empty())
        std::filesystem::remove_all(FuzzRootFolder(), error);
}

// A log line per damaged input would drown the fuzzer's own output.
inline void FuzzQuietLog()
{
    DebugLogSetSink([](const char*, void*) {}, nullptr);
}

struct FuzzFolders {
    std::filesystem::path data;
    std::filesystem::path docs;
};

// Where the targets' folders go: $TMPDIR when set, else the memory file
// system where there is one, else the temporary folder. The targets that
// hand their input to a reader as a file write one every run, and on a disk
// they waited on it for nearly all of their time.
inline std::filesystem::path FuzzTemporaryFolder()
{
    const char* chosen = std::getenv("TMPDIR");
    std::error_code error;
    if ((chosen == nullptr || *chosen == '\0') && std::filesystem::is_directory("/dev/shm", error)
        && access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// Makes "quarnby-fuzz-<name>-<pid>" below FuzzTemporaryFolder(), with "data"
// and "docs" below it when apart, else one folder for both. Call once per
// process; the folder goes at exit.
inline FuzzFolders FuzzFoldersMake(const char* name, bool apart = false)
{
    const std::filesystem::path root =
        FuzzTemporaryFolder() / ("quarnby-fuzz-" + std::string(name) + "-" + std::to_string(getpid()));
    FuzzRootFolder() = root;
    std::atexit(FuzzRemoveRootFolder);
    const FuzzFolders folders = apart ? FuzzFolders{root / "data", root / "docs"} : FuzzFolders{root, root};
    std::filesystem::create_directories(folders.data);
    std::filesystem::create_directories(folders.docs);
    return folders;
}

// The folders, the engine over them, the memory manager and the file layer,
// and a quiet log. Call once per process.
inline FuzzFolders FuzzCoreSetUp(const char* name, bool apart = false)
{
    const FuzzFolders folders = FuzzFoldersMake(name, apart);
    g_pEngine = new FuzzEngine(folders.data.string(), folders.docs.string());
    FuzzQuietLog();
    MemoryManager::Create();
    FileSystemCreate();
    FileSystemInit(g_pCoreFileSystem);
    DrawSeamFill();
    return folders;
}

inline void FuzzWriteFile(const std::filesystem::path& path, const uint8_t* data, size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
}
