// Starting and stopping the core inside a data tool.
#include "tools/tool_core.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/config.h"
#include "core/base/file_system.h"
#include "core/base/game_command.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park_state.h"
#include "core/text/text.h"
#include "tools/tool_files.h"

// The file layer's view of the tool's two folders.
class ToolCore::Engine : public BrannicEngine {
public:
    Engine(std::string data, std::string docs, std::string device)
        : m_sData(std::move(data)), m_sDocs(std::move(docs)), m_sDevice(std::move(device))
    {
    }
    std::string GetAppVersion() override { return "1.0.0"; }
    std::string GetResourcePath(const char* name, const char* extension) override
    {
        return m_sData + "/" + name + "." + extension;
    }
    std::string GetDocumentPath() override { return m_sDocs + "/"; }
    std::string GetSavePath() override { return m_sDocs + "/"; }
    std::string GetDeviceID() override { return m_sDevice; }
    bool SaveImageToPhotos(const uint8_t*, int, int, int) override { return false; }

private:
    std::string m_sData;
    std::string m_sDocs;
    std::string m_sDevice;
};

ToolCore::ToolCore(const char* tool, const std::filesystem::path& data, uint32_t random0, uint32_t random1)
    : m_sTool(tool), m_Data(std::filesystem::absolute(data)), m_Docs(m_Data.parent_path() / (m_sTool + "-work"))
{
    std::error_code ignored;
    std::filesystem::remove_all(m_Docs, ignored);
    std::filesystem::create_directories(m_Docs);
    std::string device = m_sTool;
    for (char& c : device)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    m_pEngine = std::make_unique<Engine>(m_Data.string(), m_Docs.string(), device);
    g_pEngine = m_pEngine.get();
    MemoryManager::Create();
    FileSystemCreate();
    FileSystemInit(g_pCoreFileSystem);
    g_iMoneyFail = kMoneyFail;
    AppVersionSet("1.0.0");
    DeviceIdHashSet(device.c_str());
    ObjectsReset();
    std::memset(&g_ParkState, 0, sizeof g_ParkState);
    g_aRandomState[0] = random0;
    g_aRandomState[1] = random1;
    LanguageSet(0);
    if (!LanguageLoad()) {
        std::fprintf(stderr, "%s: %s: no English.lng\n", tool, m_Data.c_str());
        return;
    }
    ObjectIndexRebuildBegin();
    for (int step = 0; step < 100000 && !ObjectIndexRebuildStep(); step++) {
    }
    m_bStarted = true;
}

ToolCore::~ToolCore()
{
    ObjectsUnloadAll();
    ObjectIndexFree();
    FileSystemDestroy();
    MemoryManager::Destroy();
    g_pEngine = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(m_Docs, ignored);
}

bool ToolCore::Publish(const char* fileName) const
{
    std::string bytes;
    if (ToolFileRead((m_Docs / fileName).string(), bytes)
        && ToolFileWrite((m_Data / fileName).string(), std::vector<uint8_t>(bytes.begin(), bytes.end())))
        return true;
    std::fprintf(stderr, "%s: %s: cannot write\n", m_sTool.c_str(), fileName);
    return false;
}
