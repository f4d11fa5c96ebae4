// The core started inside a data tool.
#include "tools/tool_core.h"

#include <cstring>
#include <vector>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/config.h"
#include "core/base/file_system.h"
#include "core/base/game_command.h"
#include "core/constants.h"
#include "core/files/park_file_save.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park_state.h"
#include "core/sim/game_modes.h"
#include "core/text/text.h"
#include "draw/draw_seam.h"
#include "tools/tool_files.h"

namespace {

// Brings the core up for a command-line tool and takes it down again. The ToolCore constructor
// empties the scratch folder, installs a ToolEngine as the global engine and creates memory and
// file layers on top; Start then loads the language and builds the object index. A tool saves with
// ToolCoreSaveScenario into the scratch folder and copies the result out with Publish, which must
// happen before the destructor deletes that folder.
constexpr int kIndexStepLimit = 100000;

// The file layer's view of the tool's two folders.
class ToolEngine : public BrannicEngine {
public:
    ToolEngine(std::string data, std::string docs, std::string device)
        : m_sData(std::move(data)), m_sDocs(std::move(docs)), m_sDevice(std::move(device))
    {
    }
    std::string GetAppVersion() override { return "1.0.0"; }
    std::string GetResourcePath(const char* name, const char* extension) override
    {
        // The extension comes without its dot: "English" and "lng" give "English.lng" in the data
        // folder.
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

bool EndsWith(const std::string& text, const char* tail)
{
    const size_t n = std::strlen(tail);
    // The length is checked first because size() - n would wrap round for a shorter text.
    return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

} // namespace

ToolCore::ToolCore(const std::filesystem::path& dataFolder, const char* tool, const std::filesystem::path& work)
    : m_data(std::filesystem::absolute(dataFolder)), m_sTool(tool)
{
    // m_data is already absolute, so even a plain "data" has a parent folder to put the scratch
    // folder in.
    m_docs = work.empty() ? m_data.parent_path() / (m_sTool + "-work") : std::filesystem::absolute(work);
    std::error_code ignored;
    // Whatever the folder holds is deleted, also when the caller chose it through `work`.
    std::filesystem::remove_all(m_docs, ignored);
    std::filesystem::create_directories(m_docs, ignored);
    std::string device = m_sTool;
    // Only ASCII letters change: "spritegen" becomes "SPRITEGEN". The engine and the device hash
    // below get the same string.
    for (char& c : device)
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    m_pEngine = std::make_unique<ToolEngine>(m_data.string(), m_docs.string(), device);
    g_pEngine = m_pEngine.get();
    MemoryManager::Create();
    FileSystemCreate();
    FileSystemInit(g_pCoreFileSystem);
    DrawSeamFill(); // as the game does at start-up
    g_iMoneyFail = kMoneyFail;
    AppVersionSet("1.0.0");
    DeviceIdHashSet(device.c_str());
    ObjectsReset();
    std::memset(&g_ParkState, 0, sizeof g_ParkState);
    g_aRandomState[0] = 0x51A7E5u; // a fixed start: the same park every time
    g_aRandomState[1] = 0x0B0E5Eu;
}

ToolCore::~ToolCore()
{
    // Taken down in reverse, with the engine still in place. The global pointer is cleared here
    // because m_pEngine frees the engine right after this body.
    ObjectsUnloadAll();
    ObjectIndexFree();
    FileSystemDestroy();
    MemoryManager::Destroy();
    g_pEngine = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(m_docs, ignored);
}

bool ToolCore::Start(std::string* error)
{
    LanguageSet(0);
    if (!LanguageLoad()) {
        *error = m_data.string() + ": no English.lng";
        return false;
    }
    ObjectIndexRebuildBegin();
    // The limit ends the loop should the rebuild never report that it is done.
    for (int step = 0; step < kIndexStepLimit && !ObjectIndexRebuildStep(); step++) {
    }
    return true;
}

bool ToolCore::Publish(const std::string& savedName, const std::string& dataName, std::string* error) const
{
    std::string text;
    if (!ToolFileRead((m_docs / savedName).string(), text)) {
        *error = savedName + ": the saved file cannot be read";
        return false;
    }
    std::vector<uint8_t> bytes(text.begin(), text.end());
    if (EndsWith(dataName, ".sea")) {
        // The game reads its built-in scenarios through the keystream of their name.
        std::vector<uint8_t> keystream(kScrambleKeystreamSize);
        // The keystream depends on dataName, so a published ".sea" file cannot be renamed
        // afterwards and still be read. Only the copy in memory is scrambled; the saved file stays
        // as it was.
        FileScrambleKeystream(dataName.c_str(), keystream.data());
        FileScrambleBytes(keystream.data(), bytes.data(), static_cast<int32_t>(bytes.size()), 0);
    }
    if (!ToolFileWrite((m_data / dataName).string(), bytes)) {
        *error = dataName + ": cannot write";
        return false;
    }
    return true;
}

bool ToolCoreSaveScenario(const std::string& fileName, std::string* error)
{
    if (FileSaveBegin(fileName.c_str(), CoreFolderDocuments, 1, 1, 0) == 0) {
        *error = fileName + ": the save did not begin";
        return false;
    }
    const int failure = ParkFileRunSteps(FileSaveStep);
    // Only 1 means success; 0 counts as a failure like any other value.
    if (failure != 1) {
        *error = fileName + ": the save failed (" + std::to_string(failure) + ")";
        return false;
    }
    return true;
}
