// landgen: makes the landscapes that come with the game, through the scenario
// editor of the core itself.
//   landgen DATA_FOLDER
// Reads the object files and "English.lng" of the data folder and writes
// "Willowmere Flats.sc6" into it. The same folder gives the same bytes.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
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
#include "tools/landgen/landscape.h"
#include "tools/tool_files.h"

namespace {

// The file layer's view of the tool's two folders.
class LandgenEngine : public BrannicEngine {
public:
    LandgenEngine(std::string data, std::string docs) : m_sData(std::move(data)), m_sDocs(std::move(docs)) {}
    std::string GetAppVersion() override { return "1.0.0"; }
    std::string GetResourcePath(const char* name, const char* extension) override
    {
        return m_sData + "/" + name + "." + extension;
    }
    std::string GetDocumentPath() override { return m_sDocs + "/"; }
    std::string GetSavePath() override { return m_sDocs + "/"; }
    std::string GetDeviceID() override { return "LANDGEN"; }
    bool SaveImageToPhotos(const uint8_t*, int, int, int) override { return false; }

private:
    std::string m_sData;
    std::string m_sDocs;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: landgen DATA_FOLDER\n");
        return 2;
    }
    const std::filesystem::path data = std::filesystem::absolute(argv[1]);
    const std::filesystem::path docs = data.parent_path() / "landgen-work";
    std::error_code ignored;
    std::filesystem::remove_all(docs, ignored);
    std::filesystem::create_directories(docs);

    LandgenEngine engine(data.string(), docs.string());
    g_pEngine = &engine;
    MemoryManager::Create();
    FileSystemCreate();
    FileSystemInit(g_pCoreFileSystem);
    g_iMoneyFail = kMoneyFail;
    AppVersionSet("1.0.0");
    DeviceIdHashSet("LANDGEN");
    ObjectsReset();
    std::memset(&g_ParkState, 0, sizeof g_ParkState);
    g_aRandomState[0] = 0x51A7E5u; // a fixed start: the same landscape every time
    g_aRandomState[1] = 0x0B0E5Eu;
    LanguageSet(0);
    if (!LanguageLoad()) {
        std::fprintf(stderr, "landgen: %s: no English.lng\n", data.c_str());
        return 1;
    }
    ObjectIndexRebuildBegin();
    for (int step = 0; step < 100000 && !ObjectIndexRebuildStep(); step++) {
    }

    std::string error;
    int status = 0;
    if (!LandscapeBuildThroughEditor(kLandscapeFileName, &error)) {
        std::fprintf(stderr, "landgen: %s: %s\n", kLandscapeFileName, error.c_str());
        status = 1;
    } else {
        std::string bytes;
        if (!ToolFileRead((docs / kLandscapeFileName).string(), bytes) ||
            !ToolFileWrite((data / kLandscapeFileName).string(), std::vector<uint8_t>(bytes.begin(), bytes.end()))) {
            std::fprintf(stderr, "landgen: %s: cannot write\n", kLandscapeFileName);
            status = 1;
        }
    }
    ObjectsUnloadAll();
    ObjectIndexFree();
    FileSystemDestroy();
    MemoryManager::Destroy();
    g_pEngine = nullptr;
    std::filesystem::remove_all(docs, ignored);
    return status;
}
