// designgen: makes the track designs that come with the game, in the track
// designer of the core itself.
//   designgen DATA_FOLDER
// Reads the object files and "English.lng" of the data folder and writes the
// built-in designs (".td6") into it. The same folder gives the same bytes.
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
#include "core/sim/editor.h"
#include "core/park_state.h"
#include "core/text/text.h"
#include "tools/designgen/designs.h"
#include "tools/tool_files.h"

namespace {

// The file layer's view of the tool's two folders.
class DesignEngine : public BrannicEngine {
public:
    DesignEngine(std::string data, std::string docs) : m_sData(std::move(data)), m_sDocs(std::move(docs)) {}
    std::string GetAppVersion() override { return "1.0.0"; }
    std::string GetResourcePath(const char* name, const char* extension) override
    {
        return m_sData + "/" + name + "." + extension;
    }
    std::string GetDocumentPath() override { return m_sDocs + "/"; }
    std::string GetSavePath() override { return m_sDocs + "/"; }
    std::string GetDeviceID() override { return "DESIGNGEN"; }
    bool SaveImageToPhotos(const uint8_t*, int, int, int) override { return false; }

private:
    std::string m_sData;
    std::string m_sDocs;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: designgen DATA_FOLDER\n");
        return 2;
    }
    const std::filesystem::path data = std::filesystem::absolute(argv[1]);
    const std::filesystem::path docs = data.parent_path() / "designgen-work";
    std::error_code ignored;
    std::filesystem::remove_all(docs, ignored);
    std::filesystem::create_directories(docs);

    DesignEngine engine(data.string(), docs.string());
    g_pEngine = &engine;
    MemoryManager::Create();
    FileSystemCreate();
    FileSystemInit(g_pCoreFileSystem);
    g_iMoneyFail = kMoneyFail;
    AppVersionSet("1.0.0");
    DeviceIdHashSet("DESIGNGEN");
    ObjectsReset();
    std::memset(&g_ParkState, 0, sizeof g_ParkState);
    g_aRandomState[0] = 0x7D5E11u; // a fixed start: the same designs every time
    g_aRandomState[1] = 0x0B0E5Eu;
    LanguageSet(0);
    if (!LanguageLoad()) {
        std::fprintf(stderr, "designgen: %s: no English.lng\n", data.c_str());
        return 1;
    }
    ObjectIndexRebuildBegin();
    for (int step = 0; step < 100000 && !ObjectIndexRebuildStep(); step++) {
    }

    int status = 0;
    for (const BuiltInDesign& design : BuiltInDesigns()) {
        std::string error;
        std::string bytes;
        if (!DesignBuildInDesigner(design, &error)) {
            std::fprintf(stderr, "designgen: %s: %s\n", design.fileName, error.c_str());
            status = 1;
        } else if (!ToolFileRead((docs / design.fileName).string(), bytes)
                   || !ToolFileWrite((data / design.fileName).string(), std::vector<uint8_t>(bytes.begin(), bytes.end()))) {
            std::fprintf(stderr, "designgen: %s: cannot write\n", design.fileName);
            status = 1;
        }
    }
    EditorEnd();
    ObjectsUnloadAll();
    ObjectIndexFree();
    FileSystemDestroy();
    MemoryManager::Destroy();
    g_pEngine = nullptr;
    std::filesystem::remove_all(docs, ignored);
    return status;
}
