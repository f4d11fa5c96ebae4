// The headless run: start-up, the park, the frames, the save and the picture.
#include "platform/linux/HeadlessRunner.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <filesystem>
#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/StringUtil.h"
#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/files/park_file_save.h"
#include "core/files/scenario_list.h"
#include "core/park/date.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/sim/startup.h"
#include "core/text/text.h"
#include "draw/presenter.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/ParkFileErrors.h"
#include "hud/framework/AppManager.h"
#include "hud/framework/HudManager.h"
#include "platform/linux/LinuxOptions.h"
#include "platform/linux/LinuxScreenshot.h"

namespace {
// A load or save runs one step per frame in the game; here the steps run
// back to back, bounded so that a step machine that never ends cannot hang
// the run.
constexpr int kStartupFrameLimit = 1000000;

namespace fs = std::filesystem;

// A name as the terminal shows it (a file's name may hold anything).
std::string Shown(const std::string& name) { return TextEscapeForTerminal(name); }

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

// Every text of the game comes from the language file; without it a park
// would be named "LANGUAGE FILE ERROR" (and saved so), so the run stops here.
bool LanguageFileGood(std::FILE* err)
{
    if (LanguageLoad())
        return true;
    const std::string path = g_pEngine->GetResourcePath(LanguageFileName(), "");
    std::fprintf(err, "quarnby: the language file %s %s; pass --data DIR with the game data folder\n", Shown(path).c_str(),
                 Exists(path) ? "is damaged" : "does not exist");
    return false;
}

const GameFrameStatus& Status() { return *g_pGameManager->GetStatus(); }

// One frame of the application.
void Frame(float dt) { g_pAppManager->Update(dt); }

// The start-up stages, one a frame, with their progress; false with the
// reason printed when they cannot finish.
bool RunStartup(std::FILE* out, std::FILE* err)
{
    int lastProgress = -1;
    int failedFrames = 0;
    for (int frame = 0; frame < kStartupFrameLimit; ++frame) {
        Frame(kHeadlessFrameSeconds);
        if (LanguageIsLoaded() && !LanguageFileGood(err))
            return false;
        const GameFrameStatus& status = Status();
        const bool started = status.state != kTarnelStateNone && status.state != kTarnelStateStartup;
        const int progress = started ? 100 : status.progress * 100 / std::max(status.progressMax, 1);
        if (progress != lastProgress) {
            std::fprintf(out, "Start-up: %d %%\n", progress);
            lastProgress = progress;
        }
        if (started)
            return true;
        failedFrames = status.result == kTarnelResultStartupFailed ? failedFrames + 1 : 0;
        if (failedFrames > kHeadlessStartupRetryFrames) {
            if (status.startupError == kStartupStageSprites) {
                const std::string path = g_pEngine->GetResourcePath("g1", "dat");
                std::fprintf(err,
                             "quarnby: start-up failed: the sprite file \"g1.dat\" could not be read: %s %s; "
                             "pass --data DIR with the game data folder\n",
                             Shown(path).c_str(), Exists(path) ? "is damaged" : "does not exist");
            } else {
                std::fprintf(err, "quarnby: start-up failed at stage %d (the log file tells more)\n",
                             status.startupError);
            }
            return false;
        }
    }
    std::fprintf(err, "quarnby: start-up did not finish\n");
    return false;
}

// What the run starts once the start-up has finished: the park of the
// command line, else the title park (or the new park the start-up made).
struct RunStart {
    OpenKind kind = OpenKind::None;
    std::string name;          // the file within its folder
    int folder = 0;
    bool titlePark = false;
    bool checked = false;      // a file: named within its folder and passed the check before a load
};

void StartRequested(void* context)
{
    const RunStart& start = *static_cast<const RunStart*>(context);
    // A file is started once it is checked, after the start-up (whose last
    // frame asks for the start) has given its folder.
    if (start.kind != OpenKind::None && !start.checked)
        return;
    switch (start.kind) {
    case OpenKind::None:
        if (start.titlePark)
            g_pGameManager->StartTitlePark();
        else
            g_pGameManager->ContinueCurrentPark();
        break;
    // With a HUD the park's own HUD takes over from the front end's.
    case OpenKind::Scenario:
    case OpenKind::BuiltinScenario:
        if (g_pHudManager != nullptr)
            g_pHudManager->StartScenario(start.name.c_str(), start.folder);
        else
            g_pGameManager->StartScenario(start.name.c_str(), start.folder);
        break;
    case OpenKind::SavedPark:
        if (g_pHudManager != nullptr)
            g_pHudManager->LoadSavedPark(start.name.c_str(), start.folder);
        else
            g_pGameManager->LoadSavedPark(start.name.c_str(), start.folder);
        break;
    case OpenKind::Unsupported: break;
    }
}

bool IsFailure(uint8_t state)
{
    return state == kTarnelStateScenarioLoadFailed || state == kTarnelStateSavedParkLoadFailed ||
           state == kTarnelStateQuickSaveLoadFailed || state == kTarnelStateSaveFailed;
}

// Frames until the request ends in a running mode or fails.
bool RunUntilRunning()
{
    for (int frame = 0; frame < kStartupFrameLimit; ++frame) {
        const uint8_t state = Status().state;
        if (state >= kTarnelStateRunningFirst && state <= kTarnelStateRunningLast)
            return true;
        if (IsFailure(state))
            return false;
        Frame(0.0f);
    }
    return false;
}

// The application of a run: the application manager over the engine, with
// the game view's device and, in a window, the HUD with its sound.
class AppSession {
public:
    // start: what the run starts once the start-up has finished; null leaves
    // the choice to the application (the newest quick save, else the title park).
    AppSession(const LinuxRunSetup& setup, RunStart* start)
    {
        AppManagerConfig config;
        config.createHud = setup.hud ? &HudManagerCreate : nullptr;
        config.startup = start != nullptr ? StartRequested : nullptr;
        config.startupContext = start;
        m_pApp = std::make_unique<AppManager>(config);
        if (g_pGameViewPresenter != nullptr) {
            g_pGameViewPresenter->SetDeviceSize(setup.width, setup.height);
            if (setup.gl)
                g_pGameViewPresenter->SetGL(true);
        }
        // The application comes to the foreground: the game view starts.
        m_pApp->OnBecomeActive();
    }
    ~AppSession()
    {
        if (g_pGameViewPresenter != nullptr && g_pGameViewPresenter->IsGL())
            g_pGameViewPresenter->SetGL(false);
    }
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

private:
    std::unique_ptr<AppManager> m_pApp;
};

bool OpenPark(const LinuxOptions& options, RunStart& start, std::FILE* err, int* status)
{
    start.kind = KindOf(options.openFile);
    if (start.kind == OpenKind::None) {
        start.titlePark = true;
        return true;
    }
    if (start.kind == OpenKind::Unsupported) {
        std::fprintf(err,
                     "quarnby: %s: a headless run opens only parks (.sv6), scenarios (.sc6) and the built-in "
                     "scenarios by name\n",
                     Shown(options.openFile).c_str());
        *status = kHeadlessCannotOpen;
        return false;
    }
    if (start.kind == OpenKind::BuiltinScenario) {
        start.name = options.openFile + ".sea";
        start.folder = CoreFolderGameData;
    }
    return true;
}

std::string TitleParkPath() { return g_pEngine->GetResourcePath(CoreFileName(kCoreFileTitlePark), ""); }

// The load's end in words (opened: it could not begin; else it failed on the
// way). The title park is named by its path in the game data folder (the
// command line named no file).
void ReportFailedLoad(const LinuxOptions& options, const RunStart& start, std::FILE* err, bool opened)
{
    std::string shown = start.kind == OpenKind::BuiltinScenario ? start.name : options.openFile;
    if (start.kind == OpenKind::None)
        shown = TitleParkPath();
    if (start.kind == OpenKind::BuiltinScenario && opened) {
        std::fprintf(err, "quarnby: the built-in scenario %s is not in the game data folder\n", Shown(start.name).c_str());
        return;
    }
    if (opened) {
        std::fprintf(err, "quarnby: %s could not be opened: %s\n", Shown(shown).c_str(),
                     Exists(shown) ? ParkFileFailureWords().c_str() : "there is no such file");
        return;
    }
    std::fprintf(err, "quarnby: %s could not be loaded: %s\n", Shown(shown).c_str(), ParkFileFailureWords().c_str());
}

void ReportFailedLoad(const LinuxOptions& options, const RunStart& start, std::FILE* err)
{
    const int32_t result = Status().result;
    ReportFailedLoad(options, start, err, result == kTarnelResultLoadNotStarted || result == kTarnelResultParkNotStarted);
}

FileLoadKind LoadKindOf(OpenKind kind) { return kind == OpenKind::SavedPark ? FileLoadKind::SavedPark : FileLoadKind::Scenario; }

// A file named on the command line is checked before its load begins, as
// the load screens check the files they load: one that load would refuse
// gives up nothing for it (no HUD of a park over a half-read one). The
// terminal is told why (a file that could not be read "could not be
// opened", one that is damaged or wants an object "could not be loaded"),
// as it is after a failed load; with the HUD the reason is kept for the
// front end over the title park. False when refused.
bool CheckNamedFile(const LinuxOptions& options, const RunStart& start, std::FILE* err)
{
    LoadRefusal refusal = {};
    if (g_pGameManager->CheckFileBeforeLoad(start.name.c_str(), start.folder, LoadKindOf(start.kind), refusal.reason,
                                            sizeof refusal.reason, &refusal.result))
        return true;
    const int error = ParkFileLastFailure().error;
    ReportFailedLoad(options, start, err, error == kParkFileErrorNoFile || error == kParkFileErrorNoFileLoad);
    if (g_pHudManager != nullptr)
        g_pHudManager->KeepLoadRefusal(refusal);
    return false;
}

void RunFrames(const LinuxOptions& options, std::FILE* out)
{
    const int frames = options.frames >= 0 ? options.frames : kHeadlessDefaultFrames;
    g_pGameManager->SetGameSpeed(options.speed);
    const uint32_t before = g_uRunTicks;
    for (int frame = 0; frame < frames; ++frame)
        Frame(kHeadlessFrameSeconds);
    const uint32_t ticks = g_uRunTicks - before;
    std::fprintf(out, "Ran %d frames at speed %d: %u ticks\n", frames, options.speed, ticks);
    std::fprintf(out, "%s\n", HeadlessFiguresText(HeadlessFiguresRead(ticks)).c_str());
}

bool SavePark(const LinuxOptions& options, std::FILE* out, std::FILE* err)
{
    // A save is renamed over its target: a device, a pipe or a folder of that
    // name would be replaced by the park (as root, "/dev/null" itself).
    std::error_code ec;
    const fs::file_status target = fs::status(options.save, ec);
    if (!ec && fs::exists(target) && !fs::is_regular_file(target)) {
        std::fprintf(err, "quarnby: the park could not be saved to %s: it is not a plain file\n",
                     Shown(options.save).c_str());
        return false;
    }
    const FileInFolder file(options.save);
    bool saved = false;
    if (file.IsValid()) {
        g_pGameManager->SaveParkTo(file.Name(), file.Folder());
        saved = RunUntilRunning() && Status().result == kTarnelResultOk;
    }
    if (!saved) {
        std::fprintf(err, "quarnby: the park could not be saved to %s: %s\n", Shown(options.save).c_str(),
                     file.IsValid() ? ParkFileFailureWords().c_str() : "the folder cannot be used");
        // Back to the park from the failed save.
        RunUntilRunning();
        return false;
    }
    std::fprintf(out, "Saved %s\n", Shown(options.save).c_str());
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

int LinuxRunGame(const LinuxOptions& options, std::FILE* out, std::FILE* err, const LinuxRunSetup& setup,
                 const LinuxGamePlay& play)
{
    if (g_pEngine == nullptr) {
        std::fprintf(err, "quarnby: no engine to run the core with\n");
        return kHeadlessFailed;
    }
    int status = kHeadlessOk;
    RunStart start;
    if (!OpenPark(options, start, err, &status))
        return status;
    // A window started without a file starts as the game does: the park the
    // player left comes back (the newest usable quick save, with the busy
    // screen's resuming caption), else the title park. A headless run, and
    // a data folder without the title park, start their own park.
    const bool chosen = setup.hud && start.kind == OpenKind::None && Exists(TitleParkPath());
    AppSession session(setup, chosen ? nullptr : &start);
    if (!RunStartup(out, err))
        return kHeadlessFailed;
    // A file named on the command line is reached through the folder it lies in.
    std::unique_ptr<FileInFolder> file;
    if (start.kind == OpenKind::Scenario || start.kind == OpenKind::SavedPark) {
        file = std::make_unique<FileInFolder>(options.openFile);
        start.name = file->IsValid() ? file->Name() : "";
        start.folder = file->Folder();
    }
    // A file that its load would refuse ends a run without the HUD here;
    // under the HUD (a window) the title park plays instead, with the reason
    // on the front end. The run then plays as one that named no file, so
    // that the window keeps the main menu (and its message) over the title
    // park rather than playing it.
    LinuxOptions played = options;
    if (start.kind != OpenKind::None) {
        if (!CheckNamedFile(options, start, err)) {
            if (!setup.hud)
                return kHeadlessFailed;
            start = RunStart{};
            start.titlePark = true;
            played.openFile.clear();
        }
        start.checked = true;
    }
    // Without a title park in the data folder, the start-up's new park plays.
    if (start.kind == OpenKind::None &&
        FileExists(g_pCoreFileSystem, CoreFileName(kCoreFileTitlePark), CoreFolderGameData) == 0)
        start.titlePark = false;
    // The start-up's last frame requested the title park: the run's own start replaces it.
    if (!chosen)
        StartRequested(&start);
    if (!RunUntilRunning()) {
        ReportFailedLoad(options, start, err);
        return kHeadlessFailed;
    }
    // Under the HUD a load that failed all the same goes back to the title
    // park, where the game tells the player why: the terminal hears it too,
    // and the run goes on as above.
    if (start.kind != OpenKind::None && Status().state == kTarnelStateTitlePark) {
        ReportFailedLoad(options, start, err);
        start = RunStart{};
        start.titlePark = true;
        played.openFile.clear();
    }
    switch (start.kind) {
    case OpenKind::None:
        if (chosen && Status().state != kTarnelStateTitlePark)
            std::fprintf(out, "Resumed %s\n", g_pGameManager->GetStartupRequest()->fileName);
        else if (start.titlePark)
            std::fprintf(out, "Title park %s\n", CoreFileName(kCoreFileTitlePark));
        else
            std::fprintf(out, "New park\n");
        break;
    case OpenKind::BuiltinScenario: std::fprintf(out, "Scenario %s\n", Shown(options.openFile).c_str()); break;
    default: std::fprintf(out, "Opened %s\n", Shown(options.openFile).c_str()); break;
    }
    return play(played, out, err);
}

int HeadlessRun(const LinuxOptions& options, std::FILE* out, std::FILE* err)
{
    const LinuxRunSetup setup = {kHeadlessDeviceWidth, kHeadlessDeviceHeight, false};
    return LinuxRunGame(options, out, err, setup, [](const LinuxOptions& run, std::FILE* output, std::FILE* errors) {
        int status = kHeadlessOk;
        RunFrames(run, output);
        if (!run.save.empty() && !SavePark(run, output, errors))
            status = kHeadlessFailed;
        if (!run.screenshot.empty()) {
            if (HeadlessScreenshotWrite(run.screenshot.c_str())) {
                std::fprintf(output, "Screenshot written to %s\n", Shown(run.screenshot).c_str());
            } else {
                std::fprintf(errors, "quarnby: the screenshot could not be written to %s\n",
                             Shown(run.screenshot).c_str());
                status = kHeadlessFailed;
            }
        }
        return status;
    });
}
