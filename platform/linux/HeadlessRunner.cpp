// The headless run: start-up, the park, the frames, the save and the picture.
#include "platform/linux/HeadlessRunner.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/config.h"
#include "core/base/file_system.h"
#include "core/files/scenario_records.h"
#include "core/sim/game_modes.h"
#include "core/sim/startup.h"
#include "core/sim/tick.h"
#include "platform/linux/LinuxOptions.h"
#include "platform/linux/LinuxScreenshot.h"

namespace {
// A load or save runs one step per frame in the game; here the steps run
// back to back, bounded so that a step machine that never ends cannot hang
// the run.
constexpr int kFileStepLimit = 100000;
constexpr int kStartupFrameLimit = 1000000;

namespace fs = std::filesystem;

enum class OpenKind { None, Scenario, SavedPark, Unsupported };

OpenKind KindOf(const std::string& path)
{
    if (path.empty())
        return OpenKind::None;
    std::string extension = fs::path(path).extension().string();
    for (char& c : extension)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (extension == ".sc6" || extension == ".sea")
        return OpenKind::Scenario;
    if (extension == ".sv6")
        return OpenKind::SavedPark;
    return OpenKind::Unsupported;
}

// The park-file calls take a file name within one of the core's folders, as
// the game's screens give them (a saved park is written only as a name of its
// folder). A file named on the command line is reached through the folder it
// lies in: the game data or documents folder when it is one of those, else
// the save folder, pointed at the file's directory while this object lives.
class FileInFolder {
public:
    explicit FileInFolder(const std::string& argument)
    {
        std::error_code ec;
        const fs::path path = fs::absolute(argument, ec);
        CoreFileSystem* files = g_pCoreFileSystem;
        if (ec || files == nullptr || !path.has_filename())
            return;
        m_sName = path.filename().string();
        const fs::path directory = path.parent_path();
        for (int folder : {CoreFolderGameData, CoreFolderDocuments}) {
            if (files->folderPaths[folder][0] != '\0' && fs::equivalent(directory, files->folderPaths[folder], ec)) {
                m_iFolder = folder;
                return;
            }
        }
        const std::string base = directory.string();
        if (base.size() >= sizeof m_szSavedBase)
            return;
        std::memcpy(m_szSavedBase, files->folderPaths[CoreFolderSave], sizeof m_szSavedBase);
        std::snprintf(files->folderPaths[CoreFolderSave], sizeof m_szSavedBase, "%s", base.c_str());
        m_bPointed = true;
        m_iFolder = CoreFolderSave;
    }
    ~FileInFolder()
    {
        if (m_bPointed && g_pCoreFileSystem != nullptr)
            std::memcpy(g_pCoreFileSystem->folderPaths[CoreFolderSave], m_szSavedBase, sizeof m_szSavedBase);
    }
    FileInFolder(const FileInFolder&) = delete;
    FileInFolder& operator=(const FileInFolder&) = delete;

    bool IsValid() const { return m_iFolder >= 0; }
    const char* Name() const { return m_sName.c_str(); }
    int Folder() const { return m_iFolder; }

private:
    std::string m_sName;
    int m_iFolder = -1;
    bool m_bPointed = false;
    char m_szSavedBase[kCoreFolderPathSize] = {};
};

// The engine's folders and memory, and the core's file layer, for the run.
class CoreSession {
public:
    CoreSession()
    {
        m_bOwnMemory = g_pMemoryManager == nullptr;
        if (m_bOwnMemory)
            MemoryManager::Create();
        FileSystemCreate();
        FileSystemInit(g_pCoreFileSystem);
    }
    ~CoreSession()
    {
        TitleSnapshotRelease();
        FileSystemDestroy();
        if (m_bOwnMemory)
            MemoryManager::Destroy();
    }
    CoreSession(const CoreSession&) = delete;
    CoreSession& operator=(const CoreSession&) = delete;

private:
    bool m_bOwnMemory = false;
};

bool RunStartup(std::FILE* out, std::FILE* err)
{
    CoreStartupReset();
    int lastProgress = -1;
    int failedFrames = 0;
    for (int frame = 0; frame < kStartupFrameLimit; ++frame) {
        const bool first = g_bStartupStage == 0;
        const bool started = CoreStartupStep() != 0;
        if (first) {
            // As the facade does once stage 0 has run.
            AppVersionSet(g_pEngine->GetAppVersion().c_str());
            DeviceIdHashSet(g_pEngine->GetDeviceID().c_str());
        }
        const int progress = CoreStartupProgress();
        if (progress != lastProgress) {
            std::fprintf(out, "Start-up: %d %%\n", progress);
            lastProgress = progress;
        }
        if (started)
            return true;
        failedFrames = g_bStartupFailedStage != kStartupNoFailure ? failedFrames + 1 : 0;
        if (failedFrames > kHeadlessStartupRetryFrames) {
            if (g_bStartupFailedStage == kStartupStageSprites)
                std::fprintf(err, "quarnby: start-up failed: the sprite file \"g1.dat\" could not be read\n");
            else
                std::fprintf(err, "quarnby: start-up failed at stage %d\n", g_bStartupFailedStage);
            return false;
        }
    }
    std::fprintf(err, "quarnby: start-up did not finish\n");
    return false;
}

// Runs a load or save to its end: 1 done, else the error (negative).
template <typename Step>
int RunSteps(Step step)
{
    for (int i = 0; i < kFileStepLimit; ++i) {
        int progress = 0;
        int error = 0;
        if (step(&progress, &error) != 0)
            return 1;
        if (error < 0)
            return error;
    }
    return -1;
}

bool OpenPark(const LinuxOptions& options, std::FILE* out, std::FILE* err, int* status)
{
    const OpenKind kind = KindOf(options.openFile);
    if (kind == OpenKind::None) {
        // The fresh park the start-up left, played as a park.
        SavedParkContinue();
        std::fprintf(out, "New park\n");
        return true;
    }
    if (kind == OpenKind::Unsupported) {
        std::fprintf(err, "quarnby: %s: a headless run opens only parks (.sv6) and scenarios (.sc6)\n",
                     options.openFile.c_str());
        *status = kHeadlessCannotOpen;
        return false;
    }
    const FileInFolder file(options.openFile);
    int result = 0;
    if (file.IsValid() && kind == OpenKind::Scenario) {
        BeforeLoadScenario();
        result = ScenarioLoadBegin(file.Name(), file.Folder()) != 0 ? RunSteps(ScenarioLoadStep) : 0;
    } else if (file.IsValid()) {
        BeforeLoadSavedPark();
        result = FileLoadBegin(file.Name(), file.Folder()) != 0 ? RunSteps(FileLoadStep) : 0;
    }
    if (result == 0) {
        std::fprintf(err, "quarnby: %s could not be opened\n", options.openFile.c_str());
        *status = kHeadlessFailed;
        return false;
    }
    if (result < 0) {
        std::fprintf(err, "quarnby: %s could not be loaded (error %d)\n", options.openFile.c_str(), result);
        *status = kHeadlessFailed;
        return false;
    }
    if (kind == OpenKind::Scenario)
        ScenarioStart(file.Name(), file.Folder());
    else
        SavedParkContinue();
    std::fprintf(out, "Opened %s\n", options.openFile.c_str());
    return true;
}

void RunFrames(const LinuxOptions& options, std::FILE* out)
{
    const int frames = options.frames >= 0 ? options.frames : kHeadlessDefaultFrames;
    g_bGameSpeed = static_cast<uint8_t>(options.speed);
    uint32_t ticks = 0;
    for (int frame = 0; frame < frames; ++frame) {
        SimulationFrameUpdate(kHeadlessFrameSeconds);
        ticks += static_cast<uint32_t>(g_iTicksToRun);
        ScenarioCloudUpdate();
    }
    std::fprintf(out, "Ran %d frames at speed %d: %u ticks\n", frames, options.speed, ticks);
}

bool SavePark(const LinuxOptions& options, std::FILE* out, std::FILE* err)
{
    const FileInFolder file(options.save);
    const int result =
        file.IsValid() && FileSaveBegin(file.Name(), file.Folder(), 0, 0, 0) != 0 ? RunSteps(FileSaveStep) : 0;
    if (result != 1) {
        std::fprintf(err, "quarnby: the park could not be saved to %s\n", options.save.c_str());
        return false;
    }
    std::fprintf(out, "Saved %s\n", options.save.c_str());
    return true;
}
} // namespace

int HeadlessRun(const LinuxOptions& options, std::FILE* out, std::FILE* err)
{
    if (g_pEngine == nullptr) {
        std::fprintf(err, "quarnby: no engine to run the core with\n");
        return kHeadlessFailed;
    }
    CoreSession session;
    if (!RunStartup(out, err))
        return kHeadlessFailed;
    int status = kHeadlessOk;
    if (!OpenPark(options, out, err, &status))
        return status;
    RunFrames(options, out);
    if (!options.save.empty() && !SavePark(options, out, err))
        status = kHeadlessFailed;
    if (!options.screenshot.empty()) {
        if (HeadlessScreenshotWrite(options.screenshot.c_str(), kHeadlessDeviceWidth, kHeadlessDeviceHeight)) {
            std::fprintf(out, "Screenshot written to %s\n", options.screenshot.c_str());
        } else {
            std::fprintf(err, "quarnby: the screenshot could not be written to %s\n", options.screenshot.c_str());
            status = kHeadlessFailed;
        }
    }
    return status;
}
