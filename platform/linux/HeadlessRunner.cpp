// The headless run: start-up, the park, the frames, the save and the picture.
#include "platform/linux/HeadlessRunner.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/config.h"
#include "core/base/file_system.h"
#include "core/files/park_file_save.h"
#include "core/files/scenario_list.h"
#include "core/files/scenario_records.h"
#include "core/park/date.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/sim/game_modes.h"
#include "core/sim/startup.h"
#include "core/sim/tick.h"
#include "core/text/text.h"
#include "draw/draw_seam.h"
#include "draw/view_render.h"
#include "platform/linux/LinuxOptions.h"
#include "platform/linux/LinuxScreenshot.h"

namespace {
// A load or save runs one step per frame in the game; here the steps run
// back to back, bounded so that a step machine that never ends cannot hang
// the run.
constexpr int kStartupFrameLimit = 1000000;

namespace fs = std::filesystem;

enum class OpenKind { None, Scenario, SavedPark, BuiltinScenario, Unsupported };

bool Exists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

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
    // A built-in scenario is named as the scenario list names it.
    if (path.find('/') == std::string::npos && ScenarioTableFind((path + ".sea").c_str()) != nullptr)
        return OpenKind::BuiltinScenario;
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

// Every text of the game comes from the language file; without it a park
// would be named "LANGUAGE FILE ERROR" (and saved so), so the run stops here.
bool LanguageFileGood(std::FILE* err)
{
    if (LanguageLoad())
        return true;
    const std::string path = g_pEngine->GetResourcePath(LanguageFileName(), "");
    std::fprintf(err, "quarnby: the language file %s %s; pass --data DIR with the game data folder\n", path.c_str(),
                 Exists(path) ? "is damaged" : "does not exist");
    return false;
}

bool RunStartup(std::FILE* out, std::FILE* err)
{
    // The drawing core fills the draw seam before the core starts.
    DrawSeamFill();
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
        if (LanguageIsLoaded() && !LanguageFileGood(err))
            return false;
        const int progress = CoreStartupProgress();
        if (progress != lastProgress) {
            std::fprintf(out, "Start-up: %d %%\n", progress);
            lastProgress = progress;
        }
        if (started)
            return true;
        failedFrames = g_bStartupFailedStage != kStartupNoFailure ? failedFrames + 1 : 0;
        if (failedFrames > kHeadlessStartupRetryFrames) {
            if (g_bStartupFailedStage == kStartupStageSprites) {
                const std::string path = g_pEngine->GetResourcePath("g1", "dat");
                std::fprintf(err,
                             "quarnby: start-up failed: the sprite file \"g1.dat\" could not be read: %s %s; "
                             "pass --data DIR with the game data folder\n",
                             path.c_str(), Exists(path) ? "is damaged" : "does not exist");
            } else {
                std::fprintf(err, "quarnby: start-up failed at stage %d (the log file tells more)\n",
                             g_bStartupFailedStage);
            }
            return false;
        }
    }
    std::fprintf(err, "quarnby: start-up did not finish\n");
    return false;
}

// A load's error in words.
const char* LoadErrorText(int error)
{
    switch (error) {
    case kParkFileErrorBadFile: return "it is damaged or not a park file: its checksum, header or contents are wrong";
    case kParkFileErrorObject:
    case kParkFileErrorObjectGame: return "an object it uses could not be loaded";
    case kParkFileErrorNoFile:
    case kParkFileErrorNoFileLoad: return "it could not be read";
    default: return "the load did not finish";
    }
}

// A scenario file of the game data folder loaded to its end; false with the
// error printed and the status set.
bool LoadGameDataScenario(const char* name, std::FILE* err, int* status)
{
    const int result = ScenarioLoadBegin(name, CoreFolderGameData) != 0 ? ParkFileRunSteps(ScenarioLoadStep) : 0;
    if (result == 1)
        return true;
    std::fprintf(err, "quarnby: %s could not be loaded: %s (error %d)\n", name,
                 result == 0 ? "it could not be read" : LoadErrorText(result), result);
    *status = kHeadlessFailed;
    return false;
}

bool OpenTitlePark(const char* name, std::FILE* err, int* status)
{
    BeforeLoadFromFrontEnd();
    if (!LoadGameDataScenario(name, err, status))
        return false;
    TitleParkEnter(name, CoreFolderGameData);
    return true;
}

bool OpenBuiltinScenario(const char* name, std::FILE* err, int* status)
{
    if (FileExists(g_pCoreFileSystem, name, CoreFolderGameData) == 0) {
        std::fprintf(err, "quarnby: the built-in scenario %s is not in the game data folder\n", name);
        *status = kHeadlessFailed;
        return false;
    }
    BeforeLoadScenario();
    if (!LoadGameDataScenario(name, err, status))
        return false;
    ScenarioStart(name, CoreFolderGameData);
    return true;
}

bool OpenPark(const LinuxOptions& options, std::FILE* out, std::FILE* err, int* status)
{
    const OpenKind kind = KindOf(options.openFile);
    if (kind == OpenKind::None) {
        // As the game starts: the title park, when the data folder has it.
        const char* title = CoreFileName(kCoreFileTitlePark);
        if (FileExists(g_pCoreFileSystem, title, CoreFolderGameData) != 0) {
            if (!OpenTitlePark(title, err, status))
                return false;
            std::fprintf(out, "Title park %s\n", title);
            return true;
        }
        // Else the fresh park the start-up left, played as a park.
        SavedParkContinue();
        std::fprintf(out, "New park\n");
        return true;
    }
    if (kind == OpenKind::BuiltinScenario) {
        const std::string name = options.openFile + ".sea";
        if (!OpenBuiltinScenario(name.c_str(), err, status))
            return false;
        std::fprintf(out, "Scenario %s\n", options.openFile.c_str());
        return true;
    }
    if (kind == OpenKind::Unsupported) {
        std::fprintf(err,
                     "quarnby: %s: a headless run opens only parks (.sv6), scenarios (.sc6) and the built-in "
                     "scenarios by name\n",
                     options.openFile.c_str());
        *status = kHeadlessCannotOpen;
        return false;
    }
    const FileInFolder file(options.openFile);
    int result = 0;
    if (file.IsValid() && kind == OpenKind::Scenario) {
        BeforeLoadScenario();
        result = ScenarioLoadBegin(file.Name(), file.Folder()) != 0 ? ParkFileRunSteps(ScenarioLoadStep) : 0;
    } else if (file.IsValid()) {
        BeforeLoadSavedPark();
        result = FileLoadBegin(file.Name(), file.Folder()) != 0 ? ParkFileRunSteps(FileLoadStep) : 0;
    }
    if (result == 0) {
        std::fprintf(err, "quarnby: %s could not be opened: %s\n", options.openFile.c_str(),
                     Exists(options.openFile) ? "it could not be read" : "there is no such file");
        *status = kHeadlessFailed;
        return false;
    }
    if (result < 0) {
        std::fprintf(err, "quarnby: %s could not be loaded: %s (error %d)\n", options.openFile.c_str(),
                     LoadErrorText(result), result);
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
        // A frame without a due tick runs none; the ticks-to-run word still
        // holds the count of the last frame that ran.
        if (FrameUpdate(kHeadlessFrameSeconds) > 0)
            ticks += static_cast<uint32_t>(g_iTicksToRun);
        ScenarioCloudUpdate();
    }
    std::fprintf(out, "Ran %d frames at speed %d: %u ticks\n", frames, options.speed, ticks);
    std::fprintf(out, "%s\n", HeadlessFiguresText(HeadlessFiguresRead(ticks)).c_str());
}

bool SavePark(const LinuxOptions& options, std::FILE* out, std::FILE* err)
{
    const FileInFolder file(options.save);
    const int result =
        file.IsValid() && FileSaveBegin(file.Name(), file.Folder(), 0, 0, 0) != 0 ? ParkFileRunSteps(FileSaveStep) : 0;
    if (result != 1) {
        std::fprintf(err, "quarnby: the park could not be saved to %s\n", options.save.c_str());
        return false;
    }
    std::fprintf(out, "Saved %s\n", options.save.c_str());
    return true;
}
} // namespace

bool LinuxOpensDirectly(const std::string& path)
{
    const OpenKind kind = KindOf(path);
    return kind == OpenKind::Scenario || kind == OpenKind::SavedPark || kind == OpenKind::BuiltinScenario;
}

HeadlessFigures HeadlessFiguresRead(uint32_t ticks)
{
    HeadlessFigures figures{};
    figures.ticks = ticks;
    figures.guestsInPark = g_ParkState.guestsInPark;
    for (const RideRecord& ride : g_ParkState.park.rides) {
        if (!RideExists(ride))
            continue;
        figures.ridesOpen += ride.status == kRideStatusOpen;
        figures.customers += ride.totalCustomers;
    }
    figures.parkRating = g_ParkState.parkRating;
    figures.cash = g_iParkCash;
    int day = 0;
    DateGet(&day, &figures.month, &figures.year);
    figures.day = day + 1;
    return figures;
}

std::string HeadlessFiguresText(const HeadlessFigures& f)
{
    static constexpr const char* kMonths[] = {"March", "April", "May", "June", "July", "August", "September", "October"};
    const char* month = f.month >= 2 && f.month <= 9 ? kMonths[f.month - 2] : "?";
    const int32_t units = f.cash / 10;
    const int32_t tenths = (f.cash < 0 ? -f.cash : f.cash) % 10;
    char text[256];
    std::snprintf(text, sizeof text,
                  "Guests in park: %d, rides open: %d (%u customers), park rating: %d, cash: %s%d.%d, date: %d %s, year %d",
                  f.guestsInPark, f.ridesOpen, f.customers, f.parkRating, f.cash < 0 && units == 0 ? "-" : "", units,
                  tenths, f.day, month, f.year);
    return text;
}

int LinuxRunGame(const LinuxOptions& options, std::FILE* out, std::FILE* err, const LinuxGamePlay& play)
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
    return play(options, out, err);
}

int HeadlessRun(const LinuxOptions& options, std::FILE* out, std::FILE* err)
{
    return LinuxRunGame(options, out, err, [](const LinuxOptions& run, std::FILE* output, std::FILE* errors) {
        int status = kHeadlessOk;
        RunFrames(run, output);
        if (!run.save.empty() && !SavePark(run, output, errors))
            status = kHeadlessFailed;
        if (!run.screenshot.empty()) {
            if (HeadlessScreenshotWrite(run.screenshot.c_str(), kHeadlessDeviceWidth, kHeadlessDeviceHeight)) {
                std::fprintf(output, "Screenshot written to %s\n", run.screenshot.c_str());
            } else {
                std::fprintf(errors, "quarnby: the screenshot could not be written to %s\n", run.screenshot.c_str());
                status = kHeadlessFailed;
            }
        }
        return status;
    });
}
