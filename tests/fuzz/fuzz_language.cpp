// Feeds arbitrary bytes to the language loader as "English.lng", then
// formats a few texts and names from whatever it accepted.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/file_system.h"
#include "core/text.h"
#include "core/text_format.h"

namespace {
class FuzzEngine : public BrannicEngine {
public:
    explicit FuzzEngine(std::string folder) : m_sFolder(std::move(folder)) {}
    std::string GetAppVersion() override { return "0.0.0"; }
    std::string GetResourcePath(const char* name, const char* extension) override
    {
        return m_sFolder + "/" + name + "." + extension;
    }
    std::string GetDocumentPath() override { return m_sFolder; }
    std::string GetSavePath() override { return m_sFolder; }
    std::string GetDeviceID() override { return "FUZZ"; }
    bool SaveImageToPhotos(const uint8_t*, int, int, int) override { return false; }

private:
    std::string m_sFolder;
};

std::string s_sLanguagePath;

void SetUpOnce()
{
    if (g_pCoreFileSystem != nullptr)
        return;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("quarnby-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    g_pEngine = new FuzzEngine(folder.string());
    DebugLogSetSink([](const char*, void*) {}, nullptr); // a log line per damaged input would drown the fuzzer's own
    MemoryManager::Create();
    FileSystemCreate();
    FileSystemInit(g_pCoreFileSystem);
    s_sLanguagePath = (folder / "English.lng").string();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpOnce();
    std::FILE* file = std::fopen(s_sLanguagePath.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    LanguageUnload();
    LanguageLoad();
    // Every text with arguments taken from the input itself, and some names.
    for (size_t i = 0; i < sizeof g_aTextArgs.bytes; ++i)
        g_aTextArgs.bytes[i] = i < size ? data[i] : 0;
    char buffer[256];
    for (int id = 0; id < kLanguageTextCount; id += 7)
        TextFormatToBuffer(buffer, sizeof buffer, static_cast<uint16_t>(id), nullptr);
    TextFormatToBuffer(buffer, sizeof buffer, 0xA000 + static_cast<uint16_t>(size & 0x1FFF), nullptr);
    return 0;
}
