#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/file_system.h"
#include "core/base/game_command.h"
#include "core/files/park_file_load.h"
#include "core/files/park_file_save.h"
#include "core/files/scenario_list.h"
#include "core/park_state.h"
#include "core/objects/object_slots.h"
#include "core/people/guests.h"
#include "core/rides/rides.h"
#include "core/sim/startup.h"
#include "core/sim/tick.h"
#include "core/text/text.h"
#include "core/world/entity_pool.h"
#include "core/world/entrances.h"
#include "core/world/map.h"
#include "draw/presenter.h"
#include "draw/sprite.h"
#include "draw/viewport.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelInterface.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/AppManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/huds/Hud3DView.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/HeadlessRunner.h"
#include "platform/linux/LinuxEAGLView.h"
#include "platform/linux/LinuxOptions.h"
#include "platform/linux/LinuxScreenshot.h"
#include "platform/linux/LinuxSDL.h"
#include "platform/linux/LinuxWindowInput.h"
#include "tests/engine/log_capture.h"

namespace fs = std::filesystem;

namespace {
std::string ReadAll(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    char buffer[512];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    return text;
}

std::string FileBytes(const fs::path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return {};
    std::string text = ReadAll(file);
    std::fclose(file);
    return text;
}

void WriteText(const fs::path& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// A copy of the game data folder without one of its files.
fs::path DataFolderWithout(const fs::path& folder, const char* left)
{
    fs::create_directories(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(QUARNBY_DATA_DIR))
        if (entry.path().filename() != left)
            fs::copy_file(entry.path(), folder / entry.path().filename());
    return folder;
}
} // namespace

class HeadlessRunner : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(QUARNBY_TEST_TMP) / "platform" / "headless" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        m_out = std::tmpfile();
        m_err = std::tmpfile();
    }
    void TearDown() override
    {
        std::fclose(m_out);
        std::fclose(m_err);
        SpriteFileUnload();
        g_pEngine = nullptr;
    }

    int Run(LinuxOptions options, const fs::path& data = QUARNBY_DATA_DIR)
    {
        options.headless = true;
        m_engine = std::make_unique<BrannicEngineLinux>(data.string(), (m_root / "docs").string());
        g_pEngine = m_engine.get();
        const int status = HeadlessRun(options, m_out, m_err);
        m_sOut = ReadAll(m_out);
        m_sErr = ReadAll(m_err);
        return status;
    }

    fs::path m_root;
    std::string m_sOut;
    std::string m_sErr;

private:
    std::unique_ptr<BrannicEngineLinux> m_engine;
    std::FILE* m_out = nullptr;
    std::FILE* m_err = nullptr;
};

TEST(HeadlessOptions, SpeedAndSave)
{
    struct Case {
        std::vector<const char*> argv;
        bool ok;
        int speed;
        const char* save;
    };
    const Case cases[] = {
        {{"quarnby", "--speed", "3", "--save", "out.sv6"}, true, 3, "out.sv6"},
        {{"quarnby", "--speed", "0"}, true, 0, ""},
        {{"quarnby"}, true, 0, ""},
        {{"quarnby", "--speed", "4"}, false, 0, ""},
        {{"quarnby", "--speed", "-1"}, false, 0, ""},
        {{"quarnby", "--speed", "fast"}, false, 0, ""},
        {{"quarnby", "--speed"}, false, 0, ""},
        {{"quarnby", "--save"}, false, 0, ""},
        {{"quarnby", "--save", ""}, false, 0, ""},
        {{"quarnby", "--screenshot", ""}, false, 0, ""},
        {{"quarnby", "--data", ""}, false, 0, ""},
    };
    for (const Case& c : cases) {
        LinuxOptions options;
        const bool ok = LinuxOptionsParse(static_cast<int>(c.argv.size()), c.argv.data(), options);
        const std::string row = c.argv.size() > 1 ? std::string(c.argv[1]) + " " + (c.argv.size() > 2 ? c.argv[2] : "") : "";
        EXPECT_EQ(ok, c.ok) << row;
        if (ok) {
            EXPECT_EQ(options.speed, c.speed) << row;
            EXPECT_EQ(options.save, c.save) << row;
        } else {
            EXPECT_FALSE(options.error.empty()) << row;
        }
    }
    EXPECT_NE(std::string(LinuxOptionsUsage()).find("--speed"), std::string::npos);
    EXPECT_NE(std::string(LinuxOptionsUsage()).find("--save"), std::string::npos);
    // Only what a run can open.
    EXPECT_EQ(std::string(LinuxOptionsUsage()).find(".td6"), std::string::npos);
}

TEST_F(HeadlessRunner, StartsTheCoreAndRunsANewParkAtTopSpeed)
{
    // Without the title park in the data folder the run plays a new park.
    const fs::path data = DataFolderWithout(m_root / "data", "Quarnby Vale.sc6");
    LinuxOptions options;
    options.frames = 200;
    options.speed = 3;
    options.screenshot = (m_root / "park.png").string();
    ASSERT_EQ(Run(options, data), kHeadlessOk) << m_sErr;
    EXPECT_EQ(g_bCoreStarted, 1);
    EXPECT_NE(m_sOut.find("Start-up: 100 %"), std::string::npos) << m_sOut;
    EXPECT_NE(m_sOut.find("New park"), std::string::npos);
    EXPECT_NE(m_sOut.find("Ran 200 frames at speed 3"), std::string::npos) << m_sOut;
    // 200 frames of 1/60 s bring 133 ticks due; at speed 3 each frame with a
    // tick due runs ten. The run's own ticks, as it prints them: a new park
    // keeps the counters an earlier run of the process left.
    EXPECT_EQ(g_bGameSpeed, 3);
    unsigned ticks = 0;
    const size_t at = m_sOut.find("Ran 200 frames at speed 3: ");
    ASSERT_NE(at, std::string::npos) << m_sOut;
    ASSERT_EQ(std::sscanf(m_sOut.c_str() + at, "Ran 200 frames at speed 3: %u ticks", &ticks), 1) << m_sOut;
    EXPECT_GE(ticks, 1300u);
    EXPECT_LE(ticks, 1340u);
    EXPECT_TRUE(fs::exists(m_root / "park.png"));
    EXPECT_TRUE(m_sErr.empty()) << m_sErr;
}

// A damaged title park ends the run with a line that names it (the command
// line named no file), headless or under the HUD, which tries it once (it
// once fell back to it again and again).
TEST_F(HeadlessRunner, ADamagedTitleParkIsNamedWhenTheRunEnds)
{
    const fs::path data = DataFolderWithout(m_root / "data", "Quarnby Vale.sc6");
    WriteText(data / "Quarnby Vale.sc6", std::string(5000, 'v'));
    const std::string named = "quarnby: " + (data / "Quarnby Vale.sc6").string() + " could not be ";
    LinuxOptions options;
    options.frames = 10;
    EXPECT_EQ(Run(options, data), kHeadlessFailed);
    EXPECT_NE(m_sErr.find(named), std::string::npos) << m_sErr;
    EXPECT_EQ(m_sOut.find("Ran "), std::string::npos);

    BrannicEngineLinux engine(data.string(), (m_root / "docs").string());
    g_pEngine = &engine;
    std::FILE* err = std::tmpfile();
    LogCapture log;
    bool played = false;
    EXPECT_EQ(LinuxRunGame(LinuxOptions(), err, err, {320, 240, false, true},
                           [&played](const LinuxOptions&, std::FILE*, std::FILE*) {
                               played = true;
                               return kHeadlessOk;
                           }),
              kHeadlessFailed);
    m_sErr = ReadAll(err);
    std::fclose(err);
    g_pEngine = nullptr;
    EXPECT_FALSE(played);
    EXPECT_NE(m_sErr.find(named), std::string::npos) << m_sErr;
    EXPECT_EQ(log.Count("ParkFile: Quarnby Vale.sc6 is refused"), 1) << "tried once";
    EXPECT_EQ(log.Count("HudManager: the title park could not be loaded"), 1) << "told once";
}

// The printed ticks are those that ran: a frame without a due tick runs none,
// and at speed 3 a frame with one runs ten. The figures are the park's own.
TEST_F(HeadlessRunner, TheTitleParkRunsAndItsFiguresArePrinted)
{
    struct Case {
        int frames;
        uint32_t ticks;
    };
    // 1/60 s frames bring a tick due on two frames of three (40 ticks a second).
    const Case cases[] = {{3, 20}, {60, 400}, {4000, 26660}};
    for (const Case& c : cases) {
        LinuxOptions options;
        options.frames = c.frames;
        options.speed = 3;
        ASSERT_EQ(Run(options), kHeadlessOk) << m_sErr;
        EXPECT_NE(m_sOut.find("Title park Quarnby Vale.sc6"), std::string::npos) << m_sOut;
        const uint32_t runTicks = g_uRunTicks;
        EXPECT_NEAR(static_cast<double>(runTicks), c.ticks, 10.0) << c.frames;
        const HeadlessFigures figures = HeadlessFiguresRead(runTicks);
        EXPECT_NE(m_sOut.find("Ran " + std::to_string(c.frames) + " frames at speed 3: " + std::to_string(runTicks) +
                              " ticks\n"),
                  std::string::npos)
            << m_sOut;
        EXPECT_NE(m_sOut.find(HeadlessFiguresText(figures)), std::string::npos) << m_sOut;
        EXPECT_EQ(figures.guestsInPark, g_ParkState.guestsInPark);
        EXPECT_EQ(figures.cash, g_iParkCash);
        // Every ride of the title park is open and takes riders.
        EXPECT_EQ(figures.ridesOpen, 9);
        EXPECT_GT(figures.customers, 0u);
        EXPECT_GT(figures.guestsInPark, 0);
    }
}

TEST(HeadlessFigures, TextTable)
{
    struct Case {
        HeadlessFigures figures;
        const char* text;
    };
    const Case cases[] = {
        {{0, 12, 9, 40, 612, 49805, 3, 2, 1},
         "Guests in park: 12, rides open: 9 (40 customers), park rating: 612, cash: 4980.5, date: 3 March, year 1"},
        {{0, 0, 0, 0, 0, -5, 31, 9, 12},
         "Guests in park: 0, rides open: 0 (0 customers), park rating: 0, cash: -0.5, date: 31 October, year 12"},
        {{0, 1, 1, 1, 999, -12345, 1, 5, 2},
         "Guests in park: 1, rides open: 1 (1 customers), park rating: 999, cash: -1234.5, date: 1 June, year 2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeadlessFiguresText(c.figures), c.text);
}

// A built-in scenario starts by its name, with its objective and its park closed.
TEST_F(HeadlessRunner, ABuiltInScenarioStartsByItsName)
{
    for (const char* name : {"Quarnby Common", "Primrose Meadow", "Willowbank Green"}) {
        LinuxOptions options;
        options.frames = 10;
        options.openFile = name;
        ASSERT_EQ(Run(options), kHeadlessOk) << name << m_sErr;
        EXPECT_NE(m_sOut.find(std::string("Scenario ") + name), std::string::npos) << m_sOut;
        EXPECT_STREQ(g_ScenarioInfo.name, name);
        EXPECT_NE(g_ParkState.objectiveType, 0) << name;
        EXPECT_EQ(g_ParkState.guestsInPark, 0) << name;
    }
    // The scenario list of the started core finds them in the first group, in their table's order.
    std::vector<std::string> group;
    BrannicEngineLinux engine(QUARNBY_DATA_DIR, (m_root / "docs").string());
    g_pEngine = &engine;
    std::FILE* quiet = std::tmpfile();
    LinuxOptions options;
    options.headless = true;
    EXPECT_EQ(LinuxRunGame(options, quiet, quiet, {320, 240, false, false},
                           [&](const LinuxOptions&, std::FILE*, std::FILE*) {
                               ScenarioListScan();
                               for (const ScenarioListEntry* e = ScenarioGroupListGet(0); e != nullptr; e = e->next)
                                   group.push_back(e->displayName);
                               return kHeadlessOk;
                           }),
              kHeadlessOk);
    std::fclose(quiet);
    // The first group's rows of the table, by position: each file bears its scenario's name.
    std::vector<std::string> rows;
    for (int position = 0; position < 10; ++position)
        for (int row = 0; row < kScenarioTableSize; ++row)
            if (ScenarioTableGet(row)->group == 1 && ScenarioTableGet(row)->position == position) {
                const std::string file = ScenarioTableGet(row)->fileName;
                rows.push_back(file.substr(0, file.rfind('.')));
            }
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 3),
              (std::vector<std::string>{"Quarnby Common", "Primrose Meadow", "Willowbank Green"}));
    EXPECT_EQ(group, rows);

    LinuxOptions unknown;
    unknown.frames = 1;
    unknown.openFile = "Nowhere In Particular";
    EXPECT_EQ(Run(unknown), kHeadlessCannotOpen);
    EXPECT_NE(m_sErr.find("built-in scenarios by name"), std::string::npos) << m_sErr;
}

// A run's save is a park the core's own loader takes back, and a later run
// opens it from the command line.
TEST_F(HeadlessRunner, ARunSavesAParkThatLoadsBack)
{
    // The run keeps a memory manager it did not make, so that the objects it
    // loaded stay valid for the load below.
    MemoryManager::Create();
    const fs::path park = m_root / "parks" / "run.sv6";
    fs::create_directories(park.parent_path());
    LinuxOptions options;
    options.frames = 4000;
    options.speed = 3;
    options.save = park.string();
    ASSERT_EQ(Run(options), kHeadlessOk) << m_sErr;
    EXPECT_NE(m_sOut.find("Saved " + park.string()), std::string::npos) << m_sOut;
    ASSERT_TRUE(fs::is_regular_file(park));
    EXPECT_FALSE(fs::exists(park.string() + ".tmp"));
    EXPECT_FALSE(fs::exists(m_root / "docs" / "run.sv6")) << "written where asked, not into the documents";

    const GameDate date = g_GameDate;
    const uint32_t ticks = g_uGameTicks;
    ASSERT_GT(ticks, 0u);
    g_GameDate = {};
    g_uGameTicks = 0;
    FileSystemCreate();
    FileSystemInit(g_pCoreFileSystem);
    ASSERT_EQ(ParkFileLoadGameBegin(park.c_str(), CoreFolderFullPath), 1);
    int done = 0;
    int progress = 0;
    int error = 0;
    for (int step = 0; step < 1000 && done == 0 && error == 0; ++step)
        done = ParkFileLoadGameStep(&progress, &error);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(g_GameDate.monthCounter, date.monthCounter);
    EXPECT_EQ(g_GameDate.monthProgress, date.monthProgress);
    EXPECT_EQ(g_uGameTicks, ticks);
    FileSystemDestroy();
    MemoryManager::Destroy();

    LinuxOptions reopen;
    reopen.frames = 10;
    reopen.openFile = park.string();
    EXPECT_EQ(Run(reopen), kHeadlessOk) << m_sErr;
    EXPECT_NE(m_sOut.find("Opened " + park.string()), std::string::npos) << m_sOut;
}

TEST_F(HeadlessRunner, AFileThatCannotBeLoadedEndsTheRunWithAMessage)
{
    struct Case {
        std::string file;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {(m_root / "missing.sv6").string(), kHeadlessFailed, "could not be opened"},
        {(m_root / "missing.sc6").string(), kHeadlessFailed, "could not be opened"},
        {(m_root / "coaster.td6").string(), kHeadlessCannotOpen, "opens only parks"},
        {(m_root / "missing.sv6").string(), kHeadlessFailed, "there is no such file"},
        {(m_root / "damaged.sv6").string(), kHeadlessFailed, "is damaged or not a park file"},
        {(m_root / "folder.sv6").string(), kHeadlessFailed, "folder.sv6 could not be opened: it is a folder\n"},
    };
    WriteText(m_root / "damaged.sv6", std::string(3000, 'q'));
    fs::create_directories(m_root / "folder.sv6");
    for (const Case& c : cases) {
        LinuxOptions options;
        options.frames = 1;
        options.openFile = c.file;
        EXPECT_EQ(Run(options), c.status) << c.file;
        EXPECT_NE(m_sErr.find(c.message), std::string::npos) << m_sErr;
        EXPECT_EQ(m_sOut.find("Ran "), std::string::npos) << "no frames after a failed load";
    }
}

TEST_F(HeadlessRunner, ASaveThatCannotBeWrittenFailsTheRun)
{
    WriteText(m_root / "a-file", "not a folder");
    const struct {
        fs::path save;
        const char* why;
    } cases[] = {
        {m_root / "no-such-folder" / "park.sv6", "no such file or folder"},
        {m_root / "a-file" / "park.sv6", "a part of the path is not a folder"},
    };
    for (const auto& c : cases) {
        LinuxOptions options;
        options.frames = 1;
        options.save = c.save.string();
        EXPECT_EQ(Run(options), kHeadlessFailed);
        EXPECT_NE(m_sErr.find("the park could not be saved to " + c.save.string() + ": " + c.why + "\n"),
                  std::string::npos)
            << m_sErr;
    }
}

TEST_F(HeadlessRunner, AStartUpWithoutTheSpriteFileGivesUp)
{
    const fs::path data = DataFolderWithout(m_root / "data", "g1.dat");
    LinuxOptions options;
    options.frames = 1;
    EXPECT_EQ(Run(options, data), kHeadlessFailed);
    EXPECT_NE(m_sErr.find("\"g1.dat\" could not be read"), std::string::npos) << m_sErr;
    EXPECT_NE(m_sErr.find("does not exist; pass --data DIR"), std::string::npos) << m_sErr;
    EXPECT_EQ(std::count(m_sErr.begin(), m_sErr.end(), '\n'), 1) << "the cause once: " << m_sErr;
    EXPECT_EQ(g_bCoreStarted, 0);
}

// Without a good language file every text would read "LANGUAGE FILE ERROR",
// the new park's name too: the run stops before any park.
TEST_F(HeadlessRunner, AStartUpWithoutAGoodLanguageFileStopsBeforeThePark)
{
    struct Case {
        const char* what;
        bool present;
        const char* message;
    };
    const Case cases[] = {
        {"missing", false, ".lng does not exist; pass --data DIR"},
        {"damaged", true, ".lng is damaged"},
    };
    for (const Case& c : cases) {
        // The engine's language (English in the United States, or another)
        // picks the file: every English file is taken away.
        const fs::path data = DataFolderWithout(m_root / "data" / c.what, "English.lng");
        fs::remove(data / "American.lng");
        if (c.present) {
            WriteText(data / "English.lng", "not a language file");
            WriteText(data / "American.lng", "not a language file");
        }
        LanguageUnload();
        LinuxOptions options;
        options.frames = 1;
        options.save = (m_root / "never.sv6").string();
        EXPECT_EQ(Run(options, data), kHeadlessFailed) << c.what;
        EXPECT_NE(m_sErr.find(c.message), std::string::npos) << m_sErr;
        EXPECT_EQ(m_sOut.find("New park"), std::string::npos) << c.what;
        EXPECT_FALSE(fs::exists(m_root / "never.sv6")) << c.what;
        LanguageUnload();
    }
}

// The park's preview once took the animated palette entries at the game
// clock of the moment, which runs on from the program's start.
TEST_F(HeadlessRunner, AReSaveOfAJustLoadedParkIsByteIdentical)
{
    const fs::path first = m_root / "first.sv6";
    const fs::path again = m_root / "again.sv6";
    LinuxOptions run;
    run.frames = 300;
    run.save = first.string();
    ASSERT_EQ(Run(run), kHeadlessOk) << m_sErr;
    LinuxOptions resave;
    resave.frames = 0;
    resave.openFile = first.string();
    resave.save = again.string();
    ASSERT_EQ(Run(resave), kHeadlessOk) << m_sErr;
    const std::string firstBytes = FileBytes(first);
    ASSERT_FALSE(firstBytes.empty());
    EXPECT_TRUE(firstBytes == FileBytes(again));
}

namespace {
// A map point's place on the screen (points, y up).
Vector2 Shown(int32_t x, int32_t y, int32_t z)
{
    Vector2 at{0.0f, 0.0f};
    g_pGameManager->MapToScreen(0, x, y, z, &at.x, &at.y);
    return at;
}

SDL_Event Button(uint32_t type, uint8_t button, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Motion(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event Key(uint32_t type, SDL_Keycode key)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}
} // namespace

// The window's input handler over the in-game HUD and a real park, on the
// CPU presenter: a right-button drag moves the park with the pointer at the
// pace of the scroll speed option, an arrow key moves the view the way it
// points (the park the other way), and the wheel steps the zoom.
TEST_F(HeadlessRunner, TheWindowsInputScrollsAndZoomsThePark)
{
    BrannicEngineLinux engine(QUARNBY_DATA_DIR, (m_root / "docs").string());
    std::FILE* out = std::tmpfile();
    const int status = LinuxRunGame(LinuxOptions(), out, out, {320, 240, false, true},
                                    [&engine](const LinuxOptions&, std::FILE*, std::FILE*) {
        engine.SetView(std::make_unique<LinuxEAGLView>(&engine, 320, 240, 1.0f, true, nullptr));
        LinuxWindowInput input(engine, *engine.GetView());
        g_pGameManager->ContinueCurrentPark();
        g_pHudManager->PlayCurrentPark();
        for (int frame = 0; frame < 3; ++frame)
            g_pAppManager->Update(1.0f / 60.0f);
        EXPECT_EQ(g_pGameManager->GetStatus()->state, kTarnelStateParkGame);
        EXPECT_NE(g_pHud3DView, nullptr);
        int32_t x = 0, y = 0, z = 0;
        g_pTarnelInterface->GetViewports()->GetPosition(0, &x, &y, &z);
        auto frame = [] { g_pAppManager->Update(1.0f / 60.0f); };

        struct Case {
            int scrollSpeed;
            float pace;   // how far the park moves for each point the pointer moves
        } cases[] = {{-1, 1.0f}, {2, 2.0f}};
        for (const Case& c : cases) {
            g_pGameManager->SetViewScrollSpeed(c.scrollSpeed);
            const Vector2 before = Shown(x, y, z);
            input.Handle(Motion(160, 120), 320, 240);
            input.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 160, 120), 320, 240);
            frame();
            input.Handle(Motion(190, 100), 320, 240);   // right 30, up 20 (window y grows downwards)
            frame();
            input.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 190, 100), 320, 240);
            frame();
            const Vector2 after = Shown(x, y, z);
            EXPECT_NEAR(after.x - before.x, 30.0f * c.pace, 3.0f) << c.scrollSpeed;
            EXPECT_NEAR(after.y - before.y, 20.0f * c.pace, 3.0f) << c.scrollSpeed;
        }
        g_pGameManager->SetViewScrollSpeed(-1);

        struct Arrow {
            SDL_Keycode key;
            float dx, dy;   // the park's movement a frame: the view goes the way the key points
        } arrows[] = {{SDLK_RIGHT, -3.0f, 0.0f}, {SDLK_LEFT, 3.0f, 0.0f}, {SDLK_UP, 0.0f, -3.0f}, {SDLK_DOWN, 0.0f, 3.0f}};
        for (const Arrow& a : arrows) {
            const Vector2 before = Shown(x, y, z);
            input.Handle(Key(SDL_KEYDOWN, a.key), 320, 240);
            for (int i = 0; i < 10; ++i)
                frame();
            input.Handle(Key(SDL_KEYUP, a.key), 320, 240);
            frame();
            // The steps are whole map units, so ten of them come within a third of the points.
            const Vector2 after = Shown(x, y, z);
            EXPECT_NEAR(after.x - before.x, a.dx * 10.0f, 11.0f) << a.key;
            EXPECT_NEAR(after.y - before.y, a.dy * 10.0f, 11.0f) << a.key;
            EXPECT_GT((after.x - before.x) * a.dx + (after.y - before.y) * a.dy, 0.0f) << a.key;
        }

        const ViewportSet& views = *g_pTarnelInterface->GetViewports();
        const int zoom = views.GetZoomShift(0);
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = -1;
        input.Handle(wheel, 320, 240);
        EXPECT_EQ(views.GetZoomShift(0), zoom + 1);
        wheel.wheel.y = 1;
        input.Handle(wheel, 320, 240);
        EXPECT_EQ(views.GetZoomShift(0), zoom);
        const uint32_t frames = g_pGameViewPresenter->GetFrameCount();
        g_pAppManager->Draw();
        EXPECT_EQ(g_pGameViewPresenter->GetFrameCount(), frames + 1);
        engine.SetView(nullptr);
        return kHeadlessOk;
    });
    std::fclose(out);
    EXPECT_EQ(status, kHeadlessOk);
}

// Under the HUD, as in a window, a park that cannot be loaded gives way to
// the title park, where the game tells the player why: the terminal says why
// too, and never that the park was opened.
TEST_F(HeadlessRunner, UnderTheHudAFailedLoadIsToldAndTheTitleParkPlays)
{
    WriteText(m_root / "damaged.sv6", std::string(3000, 'q'));
    BrannicEngineLinux engine(QUARNBY_DATA_DIR, (m_root / "docs").string());
    LinuxOptions options;
    options.openFile = (m_root / "damaged.sv6").string();
    bool played = false;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int status = LinuxRunGame(options, out, err, {320, 240, false, true},
                                    [&played](const LinuxOptions& run, std::FILE*, std::FILE*) {
                                        // The play hears of no file: the window keeps its main menu.
                                        played = g_pGameManager->GetStatus()->state == kTarnelStateTitlePark &&
                                                 run.openFile.empty() && g_pHudManager != nullptr &&
                                                 g_pHudManager->GetFrontend() != nullptr;
                                        return kHeadlessOk;
                                    });
    EXPECT_EQ(status, kHeadlessOk);
    EXPECT_TRUE(played);
    m_sOut = ReadAll(out);
    m_sErr = ReadAll(err);
    std::fclose(out);
    std::fclose(err);
    EXPECT_NE(m_sErr.find("damaged.sv6 could not be loaded: it is damaged or not a park file"), std::string::npos)
        << m_sErr;
    EXPECT_EQ(m_sOut.find("Opened"), std::string::npos) << m_sOut;
    EXPECT_NE(m_sOut.find("Title park"), std::string::npos) << m_sOut;
}

namespace {
// The park as it runs: the state block and the person trails.
struct ParkBytes {
    std::vector<uint8_t> state;
    std::vector<uint8_t> trails;
};

ParkBytes LiveParkBytes()
{
    EntityStepsSettle(); // as a save takes the park
    const auto* state = reinterpret_cast<const uint8_t*>(&g_ParkState);
    const auto* trails = reinterpret_cast<const uint8_t*>(g_aPeepTrails);
    return {{state, state + sizeof g_ParkState}, {trails, trails + kPeepTrailBufferSize}};
}

// How many bytes differ, and where the first does.
std::string Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    if (a.size() != b.size())
        return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    size_t count = 0;
    size_t first = 0;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && count++ == 0)
            first = i;
    return count == 0 ? "none" : std::to_string(count) + " bytes, the first at " + std::to_string(first);
}

// Frames of play at the top speed: 1,500 frames of 1/60 s bring 1,000 due
// ticks, 10,000 ticks at speed 3.
constexpr int kFramesPer10000Ticks = 1500;

void PlayFrames(int frames)
{
    g_pGameManager->SetGameSpeed(3);
    for (int frame = 0; frame < frames; ++frame)
        g_pAppManager->Update(kHeadlessFrameSeconds);
}

// A save into the documents folder from the running game, as its menu asks.
bool SaveInGame(const char* name)
{
    g_pGameManager->SaveParkTo(name, CoreFolderDocuments);
    for (int frame = 0; frame < 1000; ++frame) {
        const uint8_t state = g_pGameManager->GetStatus()->state;
        if (state >= kTarnelStateRunningFirst && state <= kTarnelStateRunningLast)
            return g_pGameManager->GetStatus()->result == kTarnelResultOk;
        g_pAppManager->Update(0.0f);
    }
    return false;
}
} // namespace

// The title park at speed 3: saved at 30,000 ticks and played on, or saved,
// loaded and played on, for 10,000 ticks more, it is the park played
// straight through 40,000 ticks, byte for byte in its state, its person
// trails and the file its last save writes. (A save once filled the empty
// person trails of the running park, which then differed from then on.)
TEST_F(HeadlessRunner, ASavedParkPlaysOnAsOnePlayedStraightThrough)
{
    LinuxOptions straight;
    straight.frames = 4 * kFramesPer10000Ticks;
    straight.speed = 3;
    straight.save = (m_root / "straight.sv6").string();
    ASSERT_EQ(Run(straight), kHeadlessOk) << m_sErr;
    ASSERT_NE(m_sOut.find("40000 ticks"), std::string::npos) << m_sOut;
    const ParkBytes once = LiveParkBytes();

    LinuxOptions first;
    first.frames = 3 * kFramesPer10000Ticks;
    first.speed = 3;
    first.save = (m_root / "at30000.sv6").string();
    ASSERT_EQ(Run(first), kHeadlessOk) << m_sErr;
    LinuxOptions loaded;
    loaded.frames = kFramesPer10000Ticks;
    loaded.speed = 3;
    loaded.openFile = first.save;
    loaded.save = (m_root / "loaded.sv6").string();
    ASSERT_EQ(Run(loaded), kHeadlessOk) << m_sErr;
    const ParkBytes reloaded = LiveParkBytes();

    // Saved and played on in one run.
    BrannicEngineLinux engine(QUARNBY_DATA_DIR, (m_root / "docs").string());
    g_pEngine = &engine;
    std::FILE* out = std::tmpfile();
    const LinuxRunSetup setup = {kHeadlessDeviceWidth, kHeadlessDeviceHeight, false};
    EXPECT_EQ(LinuxRunGame(LinuxOptions(), out, out, setup,
                           [](const LinuxOptions&, std::FILE*, std::FILE*) {
                               PlayFrames(3 * kFramesPer10000Ticks);
                               if (!SaveInGame("at30000.sv6"))
                                   return kHeadlessFailed;
                               PlayFrames(kFramesPer10000Ticks);
                               return SaveInGame("played-on.sv6") ? kHeadlessOk : kHeadlessFailed;
                           }),
              kHeadlessOk);
    std::fclose(out);
    const ParkBytes playedOn = LiveParkBytes();

    EXPECT_EQ(Differences(once.state, reloaded.state), "none") << "loaded and played on";
    EXPECT_EQ(Differences(once.trails, reloaded.trails), "none") << "loaded and played on";
    EXPECT_EQ(Differences(once.state, playedOn.state), "none") << "saved and played on";
    EXPECT_EQ(Differences(once.trails, playedOn.trails), "none") << "saved and played on";
    const std::string file = FileBytes(straight.save);
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(file == FileBytes(loaded.save)) << "loaded and played on";
    EXPECT_TRUE(file == FileBytes(m_root / "docs" / "played-on.sv6")) << "saved and played on";
}

// A park named on the command line that uses an object the data folder does
// not have is checked before its load, as the load screens check a file:
// nothing is loaded for it. Without the HUD the run ends with the reason and
// a failure; under the HUD the title park plays, the terminal hears why, and
// the front end over it tells the player.
TEST_F(HeadlessRunner, ANamedParkTheLoadWouldRefuseIsCheckedBeforeItsLoad)
{
    {
        BrannicEngineLinux engine(QUARNBY_DATA_DIR, (m_root / "docs").string());
        g_pEngine = &engine;
        std::FILE* out = std::tmpfile();
        LinuxOptions scenario;
        scenario.openFile = "Quarnby Common";
        ASSERT_EQ(LinuxRunGame(scenario, out, out, {kHeadlessDeviceWidth, kHeadlessDeviceHeight, false},
                               [](const LinuxOptions&, std::FILE*, std::FILE*) {
                                   PlayFrames(10);
                                   for (int slot = 0; slot < kObjectSlotTotal; ++slot)
                                       if (g_apObjectData[slot] != nullptr) {
                                           std::memcpy(g_aObjectSlots[slot].header.name, "GHOSTSV ", 8);
                                           break;
                                       }
                                   return SaveInGame("ghost.sv6") ? kHeadlessOk : kHeadlessFailed;
                               }),
                  kHeadlessOk);
        std::fclose(out);
        g_pEngine = nullptr;
    }
    const std::string ghost = (m_root / "docs" / "ghost.sv6").string();
    ASSERT_TRUE(fs::exists(ghost));
    const std::string told = "quarnby: " + ghost + " could not be loaded: it uses the object \"GHOSTSV\"";
    {
        LogCapture log;
        LinuxOptions options;
        options.frames = 1;
        options.openFile = ghost;
        EXPECT_EQ(Run(options), kHeadlessFailed);
        EXPECT_NE(m_sErr.find(told), std::string::npos) << m_sErr;
        EXPECT_EQ(m_sOut.find("Ran "), std::string::npos) << "no frames";
        EXPECT_EQ(log.Count("ParkFile: ghost.sv6 cannot be loaded: its object \"GHOSTSV\""), 1) << "checked";
        EXPECT_EQ(log.Count("ParkFile: ghost.sv6 is refused"), 0) << "and not loaded";
    }
    {
        BrannicEngineLinux engine(QUARNBY_DATA_DIR, (m_root / "docs").string());
        g_pEngine = &engine;
        LogCapture log;
        LinuxOptions options;
        options.openFile = ghost;
        bool played = false;
        int dialogs = 0;
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        const int status = LinuxRunGame(options, out, err, {320, 240, false, true},
                                        [&](const LinuxOptions& run, std::FILE*, std::FILE*) {
                                            played = g_pGameManager->GetStatus()->state == kTarnelStateTitlePark &&
                                                     run.openFile.empty() && g_pHudManager->GetFrontend() != nullptr &&
                                                     g_pHudManager->GetGameHud() == nullptr;
                                            dialogs = g_pHudLayoutManager->CountType(kLayoutDialog);
                                            return kHeadlessOk;
                                        });
        m_sOut = ReadAll(out);
        m_sErr = ReadAll(err);
        std::fclose(out);
        std::fclose(err);
        g_pEngine = nullptr;
        EXPECT_EQ(status, kHeadlessOk);
        EXPECT_TRUE(played) << "the title park under the front end";
        EXPECT_EQ(dialogs, 1) << "the reason, told on the front end";
        EXPECT_NE(m_sErr.find(told), std::string::npos) << m_sErr;
        EXPECT_NE(m_sOut.find("Title park"), std::string::npos) << m_sOut;
        EXPECT_EQ(log.Count("ParkFile: ghost.sv6 is refused"), 0) << "not loaded";
    }
}

namespace {
// Every element of the map that match takes is taken off it.
template <typename Match>
void RemoveEverywhere(Match match)
{
    for (int32_t y = 0; y < g_uMapSize * kMapTileUnits; y += kMapTileUnits)
        for (int32_t x = 0; x < g_uMapSize * kMapTileUnits; x += kMapTileUnits)
            while (MapElement* element = MapTileFind(x, y, match))
                MapElementRemove(element);
}
} // namespace

// A park file that is sound but lacks what a park is made of, each made from
// the title park (its rides demolished by the game's command; its paths, or
// its entrance, taken off the map): headless and under the HUD it loads and
// plays on at the top speed, its guests with nowhere to walk or to go in,
// and nothing breaks. (No warning tells the player what the park lacks.)
TEST_F(HeadlessRunner, AParkWithoutRidesPathsOrAnEntrancePlaysOn)
{
    struct Case {
        const char* file;
        void (*strip)();
    };
    const Case cases[] = {
        {"norides.sv6",
         [] {
             for (int ride = 0; ride < static_cast<int>(kRideCapacity); ++ride)
                 if (RideExists(g_ParkState.park.rides[ride]))
                     GameCommandExecute(kCommandDemolishRide, 0, 0, kCommandFlagApply | kCommandFlagFree, ride, 0, 0, 0);
         }},
        {"nopaths.sv6",
         [] { RemoveEverywhere([](const MapElement& m) { return m.GetType() == MapElementType::Footpath; }); }},
        {"noentrance.sv6",
         [] {
             RemoveEverywhere([](const MapElement& m) {
                 return m.GetType() == MapElementType::Entrance && m.data[0] == kEntranceKindPark;
             });
             for (int16_t& x : g_ParkState.park.parkEntrances.x)
                 x = static_cast<int16_t>(0x8000);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        {
            BrannicEngineLinux engine(QUARNBY_DATA_DIR, (m_root / "docs").string());
            g_pEngine = &engine;
            std::FILE* out = std::tmpfile();
            ASSERT_EQ(LinuxRunGame(LinuxOptions(), out, out, {kHeadlessDeviceWidth, kHeadlessDeviceHeight, false},
                                   [&c](const LinuxOptions&, std::FILE*, std::FILE*) {
                                       PlayFrames(150); // guests in the park
                                       c.strip();
                                       return SaveInGame(c.file) ? kHeadlessOk : kHeadlessFailed;
                                   }),
                      kHeadlessOk);
            std::fclose(out);
            g_pEngine = nullptr;
        }
        const std::string file = (m_root / "docs" / c.file).string();
        LinuxOptions headless;
        headless.openFile = file;
        headless.frames = kFramesPer10000Ticks;
        headless.speed = 3;
        EXPECT_EQ(Run(headless), kHeadlessOk) << m_sErr;
        EXPECT_NE(m_sOut.find("Opened " + file), std::string::npos) << m_sOut;
        // The run's output gathers over the cases: one run of 10,000 ticks more each.
        size_t ran = 0;
        for (size_t at = m_sOut.find("10000 ticks"); at != std::string::npos; at = m_sOut.find("10000 ticks", at + 1))
            ++ran;
        EXPECT_EQ(ran, static_cast<size_t>(&c - cases) + 1) << m_sOut;

        BrannicEngineLinux engine(QUARNBY_DATA_DIR, (m_root / "docs").string());
        g_pEngine = &engine;
        std::FILE* out = std::tmpfile();
        LinuxOptions window;
        window.openFile = file;
        uint8_t played = 0;
        EXPECT_EQ(LinuxRunGame(window, out, out, {320, 240, false, true},
                               [&played](const LinuxOptions&, std::FILE*, std::FILE*) {
                                   PlayFrames(kFramesPer10000Ticks / 5);
                                   played = g_pGameManager->GetStatus()->state;
                                   return kHeadlessOk;
                               }),
                  kHeadlessOk);
        std::fclose(out);
        g_pEngine = nullptr;
        EXPECT_EQ(played, kTarnelStateParkGame) << "under the HUD it plays as a park";
    }
}

namespace {
// A quick save of a park that then uses an object the data folder does not
// have (named objectName), written as the window goes; false when none was written.
bool WriteQuickSave(const fs::path& docs, const char* objectName)
{
    BrannicEngineLinux engine(QUARNBY_DATA_DIR, docs.string());
    g_pEngine = &engine;
    std::FILE* out = std::tmpfile();
    LinuxOptions scenario;
    scenario.openFile = "Quarnby Common";
    const int status = LinuxRunGame(scenario, out, out, {320, 240, false, true},
                                    [objectName](const LinuxOptions&, std::FILE*, std::FILE*) {
                                        PlayFrames(60);
                                        for (int slot = 0; slot < kObjectSlotTotal && objectName != nullptr; ++slot)
                                            if (g_apObjectData[slot] != nullptr) {
                                                std::memcpy(g_aObjectSlots[slot].header.name, objectName, 8);
                                                break;
                                            }
                                        g_pAppManager->OnWillResignActive();
                                        return kHeadlessOk;
                                    });
    std::fclose(out);
    g_pEngine = nullptr;
    return status == kHeadlessOk && fs::exists(docs / "gtbg.qds");
}
} // namespace

// Under the HUD (a window's start without a file) a quick save that its load
// would refuse is checked before anything is given up for it, as the load
// screens check a file: it is not loaded (nor again and again), it is kept
// aside, and the title park comes with the reason on the front end. With an
// older quick save that passes, that one comes back instead.
TEST_F(HeadlessRunner, AQuickSaveTheLoadWouldRefuseIsKeptAsideAndAnotherOrTheTitleParkComes)
{
    const fs::path docs = m_root / "docs";
    for (bool other : {false, true}) {
        SCOPED_TRACE(other ? "with an older quick save that passes" : "alone");
        fs::remove_all(docs);
        if (other) {
            ASSERT_TRUE(WriteQuickSave(docs, nullptr));
            fs::rename(docs / "gtbg.qds", docs / "auto.qds");
        }
        ASSERT_TRUE(WriteQuickSave(docs, "GHOSTQS "));

        BrannicEngineLinux engine(QUARNBY_DATA_DIR, docs.string());
        g_pEngine = &engine;
        std::FILE* out = std::tmpfile();
        uint8_t played = 0;
        int dialogs = 0;
        LogCapture log;
        EXPECT_EQ(LinuxRunGame(LinuxOptions(), out, out, {320, 240, false, true},
                               [&](const LinuxOptions&, std::FILE*, std::FILE*) {
                                   played = g_pGameManager->GetStatus()->state;
                                   dialogs = g_pHudLayoutManager->CountType(kLayoutDialog);
                                   return kHeadlessOk;
                               }),
                  kHeadlessOk);
        m_sOut = ReadAll(out);
        std::fclose(out);
        g_pEngine = nullptr;
        EXPECT_EQ(log.Count("ParkFile: gtbg.qds cannot be loaded: its object \"GHOSTQS\""), 1) << "checked once";
        EXPECT_EQ(log.Count("ParkFile: gtbg.qds is refused"), 0) << "and never loaded";
        EXPECT_EQ(log.Count("the quick save gtbg.qds could not be resumed"), 1);
        EXPECT_TRUE(fs::exists(docs / "gtbg.qds.damaged")) << "the park it held is kept aside";
        if (other) {
            EXPECT_EQ(played, kTarnelStateParkGame);
            EXPECT_NE(m_sOut.find("Resumed auto.qds"), std::string::npos) << m_sOut;
            EXPECT_EQ(dialogs, 0);
        } else {
            EXPECT_EQ(played, kTarnelStateTitlePark);
            EXPECT_EQ(dialogs, 1) << "the reason, on the front end";
            EXPECT_FALSE(fs::exists(docs / "gtbg.qds")) << "the title park, once it runs, puts the quick saves away";
        }
    }
}
