// The park scripts and their builder, and the title park they make: a run of
// it is the same twice, and a save of it loads back to the same bytes. A park
// entered from a scenario file after another park is the park a fresh
// process enters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/files/park_file_save.h"
#include "core/objects/object_slots.h"
#include "core/park/date.h"
#include "core/park/finance.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/vehicles.h"
#include "core/sim/game_modes.h"
#include "core/sim/tick.h"
#include "core/world/entity_pool.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"
#include "tools/parkgen/park_builder.h"
#include "tools/parkgen/park_script.h"
#include "tools/parkgen/park_terrain.h"
#include "tools/parkyears/park_player.h"
#include "tools/tool_core.h"
#include "tools/tool_files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTitlePark = "Quarnby Vale.sc6";
constexpr float kGameFrameSeconds = 1.0f / 60.0f;
constexpr const char* kFirstScenario = "Quarnby Common.sea";
constexpr const char* kLandscape = "Willowmere Flats.sc6";

// The helper test that a fresh process runs: the way it enters a park, the
// frames it runs then, and the file it writes the state block to.
constexpr const char* kFreshEntryVariable = "QUARNBY_TEST_FRESH_ENTRY";
constexpr const char* kFreshBlockVariable = "QUARNBY_TEST_FRESH_BLOCK";
constexpr const char* kFreshParkVariable = "QUARNBY_TEST_FRESH_PARK";     // the saved park of the entry "saved"
constexpr const char* kFreshFramesVariable = "QUARNBY_TEST_FRESH_FRAMES"; // frames run after the entry
constexpr const char* kFreshEntryTest = "ParkBuildTest.DISABLED_AFreshProcessEntersAPark";

// The whole block, as a save takes it: the walkers' waiting steps worked out.
std::vector<uint8_t> StateBlock()
{
    EntityStepsSettle();
    const auto* bytes = reinterpret_cast<const uint8_t*>(&g_ParkState);
    return std::vector<uint8_t>(bytes, bytes + sizeof(ParkState));
}

// The offset of the first byte where the block differs from the one given,
// or its size.
size_t FirstDifference(const std::vector<uint8_t>& block)
{
    const std::vector<uint8_t> now = StateBlock();
    size_t at = 0;
    while (at < block.size() && block[at] == now[at])
        ++at;
    return at;
}

fs::path WorkFolder()
{
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    return fs::path(QUARNBY_TEST_TMP) / "tools" / "parkgen" / info->name();
}

std::string Parse(const std::string& text, ParkScript* script)
{
    std::string error;
    return ParkScriptParse("test.park", text, script, &error) ? std::string() : error;
}

} // namespace

TEST(ParkScript, StatementsWordsAndQuotes)
{
    ParkScript script;
    ASSERT_EQ(Parse("# a comment\n\nscenario \"Quarnby Common\" \"Quarnby Common.sea\"  # trailing\n"
                    "  track 82 66 0 station up+lift\r\n",
                    &script),
              "");
    ASSERT_EQ(script.lines.size(), 2u);
    EXPECT_EQ(script.lines[0].number, 3);
    EXPECT_EQ(script.lines[0].verb, "scenario");
    EXPECT_EQ(script.lines[0].args, (std::vector<std::string>{"Quarnby Common", "Quarnby Common.sea"}));
    EXPECT_EQ(script.lines[1].number, 4);
    EXPECT_EQ(script.lines[1].args, (std::vector<std::string>{"82", "66", "0", "station", "up+lift"}));
}

TEST(ParkScript, BadTextIsRefusedWithItsLine)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"park \"Open", "test.park:1: a quoted text is not closed"},
        {"park ok\nland-rights 1 2 3 4;", "test.park:2: unexpected character ';'"},
        {"\n\npath {}", "test.park:3: unexpected character '{'"},
    };
    for (const Case& c : cases) {
        ParkScript script;
        EXPECT_EQ(Parse(c.text, &script), c.error) << c.text;
    }
}

// Of the land on the hillsides, the share of level tiles between a lower and
// a higher tile a few tiles off either way along one line: the flat bands of
// terraced land, against the tiles that slope.
double TerracedShare(const std::vector<TerrainTile>& tiles, int size)
{
    const auto height = [&](int x, int y) { return tiles[static_cast<size_t>(y * size + x)].height; };
    constexpr int kWays[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    constexpr int kReach = 3;
    int sloped = 0, terraced = 0;
    for (int y = kReach; y < size - kReach; ++y)
        for (int x = kReach; x < size - kReach; ++x) {
            if (tiles[static_cast<size_t>(y * size + x)].slope != 0) {
                ++sloped;
                continue;
            }
            const int here = height(x, y);
            bool between = false;
            for (const auto& way : kWays) {
                bool lower[2] = {false, false}, higher[2] = {false, false}; // towards -way, +way
                for (int side = 0; side < 2; ++side)
                    for (int k = 1; k <= kReach; ++k) {
                        const int h = height(x + (2 * side - 1) * k * way[0], y + (2 * side - 1) * k * way[1]);
                        lower[side] = lower[side] || h < here;
                        higher[side] = higher[side] || h > here;
                    }
                between = between || (lower[0] && higher[1]) || (higher[0] && lower[1]);
            }
            terraced += between ? 1 : 0;
        }
    return sloped + terraced > 0 ? static_cast<double>(terraced) / (sloped + terraced) : 0.0;
}

// Gentle land, a low relief over wide hills, climbs its hillsides a step a
// tile rather than in steps round flat bands (before, nearly half its
// hillsides' level tiles lay between rings); steep land stays sloped.
TEST(ParkTerrain, GentleLandIsSlopedNotTerraced)
{
    constexpr int kSize = 128;
    const struct {
        float relief, scale;
        double most;
    } kCases[] = {
        {5, 40, 0.15},   // gentle downs
        {9, 44, 0.15},
        {20, 26, 0.15},  // steep hills
    };
    for (const auto& c : kCases) {
        Terrain land(kSize);
        land.Relief(4242, 7, c.relief, c.scale, 50);
        EXPECT_LT(TerracedShare(land.Finish(), kSize), c.most) << c.relief << " over " << c.scale;
    }
}

TEST(ParkScript, Numbers)
{
    struct Case {
        const char* text;
        bool ok;
        long value;
    };
    const Case cases[] = {
        {"12", true, 12}, {"-3", true, -3}, {"0", true, 0}, {"100", true, 100},
        {"101", false, 0}, {"-11", false, 0}, {"1x", false, 0}, {"", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        long value = 0;
        EXPECT_EQ(ParkScriptNumber(c.text, -10, 100, &value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

class ParkBuildTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(WorkFolder());
        m_core = std::make_unique<ToolCore>(QUARNBY_DATA_DIR, "parktest", WorkFolder());
        std::string error;
        ASSERT_TRUE(m_core->Start(&error)) << error;
    }
    void TearDown() override { m_core.reset(); }

    static std::string Build(const std::string& text)
    {
        ParkScript script;
        std::string error = Parse(text, &script);
        ParkBuildOutput output;
        if (error.empty() && !ParkBuild(script, &output, &error))
            return error;
        return error;
    }

    // Runs a load or a save that began to its end; false when it did not
    // begin or failed.
    static bool RunToEnd(int begun, int (*step)(int*, int*)) { return begun != 0 && ParkFileRunSteps(step) == 1; }

    // A load of a scenario file of the game data folder or a park of the documents.
    static bool Load(const char* name, int folder, bool scenario)
    {
        return scenario ? RunToEnd(ScenarioLoadBegin(name, folder), ScenarioLoadStep)
                        : RunToEnd(FileLoadBegin(name, folder), FileLoadStep);
    }

    static bool Save(const char* name) { return RunToEnd(FileSaveBegin(name, CoreFolderDocuments, 0, 0, 0), FileSaveStep); }

    std::string Saved(const char* name) const
    {
        std::string bytes;
        EXPECT_TRUE(ToolFileRead((m_core->Documents() / name).string(), bytes)) << name;
        return bytes;
    }

    // The three ways into a park from a scenario file, as the game takes
    // them: "title" (the title park), "scenario" (the first scenario started
    // from the front end, whose random sequence went on from these words) and
    // "landscape" (a landscape opened in the landscape editor); and "saved",
    // the saved park whose path kFreshParkVariable gives, continued.
    static bool Enter(const std::string& entry)
    {
        if (entry == "saved") {
            const char* path = std::getenv(kFreshParkVariable);
            BeforeLoadSavedPark();
            if (path == nullptr || !Load(path, CoreFolderFullPath, false))
                return false;
            SavedParkContinue();
            return true;
        }
        if (entry == "title") {
            BeforeLoadFromFrontEnd();
            if (!Load(kTitlePark, CoreFolderGameData, true))
                return false;
            TitleParkEnter(kTitlePark, CoreFolderGameData);
            return true;
        }
        if (entry == "scenario") {
            g_aRandomState[0] = 0x2C0FFEEu;
            g_aRandomState[1] = 0x5EED17u;
            BeforeLoadScenario();
            if (!Load(kFirstScenario, CoreFolderGameData, true))
                return false;
            ScenarioStart(kFirstScenario, CoreFolderGameData);
            return true;
        }
        if (entry == "landscape") {
            LeaveToFrontEnd();
            EditorEnterLandscape();
            return RunToEnd(LandscapeLoadBegin(kLandscape, CoreFolderGameData), LandscapeLoadStep);
        }
        return false;
    }

    // The state block of a fresh process that made the entry, then ran the
    // frames at the top speed.
    static std::vector<uint8_t> FreshProcessBlock(const std::string& entry, const fs::path& park = {}, int frames = 0)
    {
        const fs::path out = WorkFolder().parent_path() / (entry + ".fresh");
        fs::remove(out);
        setenv(kFreshEntryVariable, entry.c_str(), 1);
        setenv(kFreshBlockVariable, out.c_str(), 1);
        setenv(kFreshParkVariable, park.c_str(), 1);
        setenv(kFreshFramesVariable, std::to_string(frames).c_str(), 1);
        const std::string filter = std::string("--gtest_filter=") + kFreshEntryTest;
        char program[] = "/proc/self/exe";
        char disabled[] = "--gtest_also_run_disabled_tests";
        char brief[] = "--gtest_brief=1";
        char* argv[] = {program, const_cast<char*>(filter.c_str()), disabled, brief, nullptr};
        pid_t child = 0;
        int status = -1;
        if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) == 0)
            waitpid(child, &status, 0);
        unsetenv(kFreshEntryVariable);
        unsetenv(kFreshBlockVariable);
        unsetenv(kFreshParkVariable);
        unsetenv(kFreshFramesVariable);
        EXPECT_EQ(status, 0) << "the fresh process entering by \"" << entry << "\" failed";
        std::string bytes;
        ToolFileRead(out.string(), bytes);
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }

    // The title park as the game enters it, then ticks at the top speed from
    // a clock at rest.
    static void RunTitlePark(int ticks)
    {
        ASSERT_TRUE(Enter("title"));
        g_fTickAccumulator = 0.0f;
        g_uClockMs = 0;
        g_bGameSpeed = 3;
        for (int frame = 0; frame < ticks / 10; ++frame)
            SimulationFrameUpdate(0.025f);
    }

    // Frames of the game's 1/60 s at the top speed.
    static void RunFrames(int frames)
    {
        g_bGameSpeed = 3;
        for (int frame = 0; frame < frames; ++frame)
            SimulationFrameUpdate(kGameFrameSeconds);
    }

    std::unique_ptr<ToolCore> m_core;
};

TEST_F(ParkBuildTest, AWrongStatementNamesItsLine)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"park \"A\"\nfly 1 2", "test.park:2: fly: unknown statement"},
        {"land-rights 1 2 3", "test.park:1: land-rights: takes 4 to 5 arguments, not 3"},
        {"hill 1 2 3 x 2", "test.park:1: hill: argument 4 must be a number"},
        {"ride NOSUCH", "test.park:1: ride: no object \"NOSUCH\" of that kind is in the park's selection"},
        {"track 40 40 0 flat", "test.park:1: track: no ride: start one with \"ride\""},
        {"ride GHOSTTR1\ntrack 40 40 0 loop", "test.park:2: track: unknown track piece \"loop\""},
        {"ride GHOSTTR1\nmore flat", "test.park:2: more: no track to go on from"},
        {"ride GHOSTTR1\nmaze 40 40 2 5", "test.park:2: maze: argument 4 must be a number from 0 to 3"},
        {"path PATHSTN1 40 40 41 40\nselect BENCH1", "test.park:2: select: objects are selected before anything"},
        {"select NOSUCH", "test.park:1: select: no object \"NOSUCH\" in the data folder"},
        {"scenario \"A\" \"a.sv6\"", "test.park:1: scenario: the file must be a plain name ending in"},
        {"park \"A\"", "test.park: no \"scenario\" statement names the file"},
        {"climate wet", "test.park:1: climate: unknown climate \"wet\" (cool-wet, warm, hot-dry, cold)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Build(c.text).rfind(c.error, 0), 0u) << c.text << "\n" << Build(c.text);
}

// A coaster's script sets the trains it runs once its circuit is closed, as
// many as its block sections keep apart: a station front, the lift's top
// and block brakes take two trains, not three.
TEST_F(ParkBuildTest, ATrackSaysHowManyTrainsItsRideRuns)
{
    const std::string circuit = "rides OSPREY1\n"
                                "scenario \"Two Trains\" \"Two Trains.sc6\"\n"
                                "land-rights 20 20 80 80\n"
                                "park-entrance 40 40 0\n"
                                "spawn 2 40 2\n"
                                "path PATHSTN1 1 40 39 40\n"
                                "ride OSPREY1\n"
                                "track 60 50 0 station-start station station station-end up-start+lift up+lift "
                                "up+lift up-end+lift down-start down down down-end flat flat flat left left\n"
                                "more flat flat flat flat flat block-brakes flat flat flat flat flat flat flat flat "
                                "flat left left";
    EXPECT_EQ(Build(circuit + " trains 2\n"), "");
    const RideRecord* ride = RideGet(0);
    ASSERT_NE(ride, nullptr);
    EXPECT_EQ(ride->requestedTrainCount, 2);
    EXPECT_EQ(ride->maxTrains, 2);
    EXPECT_EQ(Build(circuit + " trains 3\n"),
              "test.park:9: more: the track keeps at most 2 trains apart, not 3");
    EXPECT_EQ(Build("rides OSPREY1\nland-rights 20 20 80 80\nride OSPREY1\n"
                    "track 40 40 0 station-start station station-end flat trains 2"),
              "test.park:4: track: the track keeps at most 1 train apart, not 2")
        << "open track";
    EXPECT_EQ(Build("ride GHOSTTR1\ntrack 40 40 0 flat trains 0"),
              "test.park:2: track: argument 6 must be a number from 1 to 32");
}

// The core refuses what cannot be built, and the builder says where.
TEST_F(ParkBuildTest, ARefusedCommandNamesItsLine)
{
    const std::string error = Build("ride TOPSPIN1\nplace 40 40 0\n");
    EXPECT_EQ(error, "test.park:2: place: the ride's piece refused (message 1729): Can't build this here: The park doesn't own "
                     "this land");
}

// A small park that runs ten seconds of park time.
constexpr const char* kShortPark = "scenario \"Short\" \"Short.sc6\"\n"
                                   "land-rights 30 30 60 60\n"
                                   "park-entrance 40 40 0\n"
                                   "spawn 2 40 2\n"
                                   "path PATHSTN1 1 40 39 40\n"
                                   "path PATHSTN1 41 40 50 40\n"
                                   "run 400\n";

// A run ends at the first of its once-a-second checks at which the caller
// says it has seen what it waits for.
TEST_F(ParkBuildTest, ARunEndsWhenItsCallerHasSeenEnough)
{
    ParkScript script;
    ASSERT_EQ(Parse(kShortPark, &script), "");
    ParkBuildOutput output;
    std::string error;
    int asked = 0;
    ASSERT_TRUE(ParkBuild(script, &output, &error, [&] { return ++asked == 3; })) << error;
    EXPECT_EQ(asked, 3);
    asked = 0;
    ASSERT_TRUE(ParkBuild(script, &output, &error, [&] { return ++asked < 0; })) << error;
    EXPECT_EQ(asked, 10) << "a caller that never has enough sees the whole run";
}

// The tick counter and the admissions run on through a new scenario; a
// script starts them afresh, so that a park built after others is the park
// built first.
TEST_F(ParkBuildTest, AScriptBuildsTheSameParkWhateverWasBuiltBeforeIt)
{
    const std::string other = std::string(kShortPark) + "run 300\n";
    // A park of another climate, with a longer research list and longer texts.
    const std::string snowy = "theme snow\n"
                              "rides FOODST1 DRINKS1 TOILET1 INFOK1 SOUVEN1 CAREHUT1 PINWHL1 SPINDLE1 HOISTCG1 KARTS1 "
                              "FROSTSL1 MINETRN1 TIPTOE1 SHRIKE1 GANNETR1\n"
                              "scenario \"Snowbound Short Park\" \"Snowbound.sc6\"\n"
                              "details \"A small park deep in the snow, with a long name and a longer text.\"\n"
                              "land-rights 30 30 60 60\n"
                              "park-entrance 40 40 0\n"
                              "spawn 2 40 2\n"
                              "path PATHSTN1 1 40 39 40\n"
                              "run 700\n";
    const auto information = [] {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&g_ScenarioInfo);
        return std::vector<uint8_t>(bytes, bytes + sizeof g_ScenarioInfo);
    };
    ASSERT_EQ(Build(other), "");
    ASSERT_EQ(Build(kShortPark), "");
    const std::vector<uint8_t> first = StateBlock();
    const std::vector<uint8_t> firstInformation = information();
    ASSERT_EQ(Build(snowy), "");
    ASSERT_EQ(Build(other), "");
    // As a park that drew its crowds leaves them.
    g_ParkState.guestTotals[0] = 54;
    g_ParkState.guestTotals[1] = 4600;
    ASSERT_EQ(Build(kShortPark), "");
    const size_t differ = FirstDifference(first);
    EXPECT_EQ(differ, first.size()) << "the state blocks first differ at byte " << differ;
    EXPECT_EQ(information(), firstInformation) << "the scenario information differs";
}

// The details end with the objective as one sentence: a full stop after it,
// but not after the objective that ends with its own exclamation mark.
TEST_F(ParkBuildTest, TheDetailsEndWithTheObjectiveAsOneSentence)
{
    struct Case {
        const char* objective;
        const char* ending;
    };
    const Case cases[] = {
        {"objective rating 500\n", "below 700!"},  // ends with its own mark
        {"objective guests 600 3\n", "at least 600."}, // takes a full stop
        {"objective long-coasters 1100\n", "at least 3,609ft long with an excitement rating of at least 7.00."},
    };
    for (const Case& c : cases) {
        const std::string park = std::string("scenario \"Short\" \"Short.sc6\"\n") + "details \"A small green.\"\n" +
                                 c.objective + "land-rights 30 30 60 60\n" + "park-entrance 40 40 0\n" + "path PATHSTN1 1 40 39 40\n" + "run 10\n";
        ASSERT_EQ(Build(park), "") << c.objective;
        const std::string details = g_ScenarioInfo.details;
        const std::string ending = c.ending;
        EXPECT_EQ(details.rfind("A small green. ", 0), 0u) << details;
        ASSERT_GE(details.size(), ending.size()) << details;
        EXPECT_EQ(details.substr(details.size() - ending.size()), ending) << details;
    }
}

// A park has its theme's weather unless it names its own climate.
TEST_F(ParkBuildTest, AParkHasItsThemesClimateUnlessItNamesItsOwn)
{
    struct Case {
        const char* lines;
        int climate;
    };
    const Case cases[] = {
        {"theme green\n", 0},
        {"theme coast\n", 1},
        {"theme green\nclimate warm\n", 1},
        {"climate cold\n", 3},
    };
    for (const Case& c : cases) {
        const std::string park = std::string(c.lines) + "scenario \"Short\" \"Short.sc6\"\n" + "land-rights 30 30 60 60\n" +
                                 "park-entrance 40 40 0\n" + "path PATHSTN1 1 40 39 40\n" + "run 10\n";
        ASSERT_EQ(Build(park), "") << c.lines;
        EXPECT_EQ(g_ParkState.park.weather.climate, c.climate) << c.lines;
    }
}

// Attractions stand on both sides of the avenue with their doors open to
// it: a ride broken down on either side is fixed by the park's one mechanic.
TEST_F(ParkBuildTest, AMechanicFixesARideOnEitherSideOfTheAvenue)
{
    const std::string park = "rides PINWHL1 TUBSPIN1\n"
                             "scenario \"Two Sides\" \"Two Sides.sc6\"\n"
                             "land-rights 20 20 80 80\n"
                             "gate 40 40 0 16\n"
                             "attractions PINWHL1 TUBSPIN1\n"
                             "staff mechanic 1\n"
                             "run 200\n";
    ParkScript script;
    ASSERT_EQ(Parse(park, &script), "");
    ParkBuildOutput output;
    std::string error;
    ASSERT_TRUE(ParkBuild(script, &output, &error)) << error;
    ASSERT_TRUE(ParkSave(output, &error)) << error;
    BeforeLoadScenario();
    ASSERT_TRUE(Load(output.savedName.c_str(), CoreFolderDocuments, true));
    ScenarioStart(output.savedName.c_str(), CoreFolderDocuments);
    std::vector<int> rides;
    for (int r = 0; r < static_cast<int>(kRideCapacity); ++r)
        if (const RideRecord* ride = RideGet(r); ride != nullptr && (ride->lifecycleFlags & kRideFlagHasVehicles) != 0)
            rides.push_back(r);
    ASSERT_EQ(rides.size(), 2u);
    for (const int r : rides) {
        RideBreakDown(r, kBreakdownSafetyCutOut);
        ASSERT_NE(RideGet(r)->lifecycleFlags & kRideFlagBrokenDown, 0u);
        // Two minutes of park time: the walk from anywhere on the avenue and the repair.
        for (int frame = 0; frame < 600 && (RideGet(r)->lifecycleFlags & kRideFlagBrokenDown) != 0; ++frame)
            RunFrames(8);
        EXPECT_EQ(RideGet(r)->lifecycleFlags & kRideFlagBrokenDown, 0u) << "ride " << r << " is still broken down";
    }
}

// A player whose avenue is full, in a park with no free level land by the
// walk, makes a plot off the walk: it buys the land for sale there and levels
// it with the land tool, paying for both, lays a street over it and opens its
// ride beside the street, on land no higher than the street. The park's land
// is made rough (every other tile raised a step) once the avenue is full; in
// the second park only a strip round the avenue is the park's and the land
// beyond is for sale.
TEST_F(ParkBuildTest, APlayerMakesAPlotOffTheWalkAndOpensARideOnIt)
{
    struct Case {
        const char* rights;
        bool buys;
    };
    const Case cases[] = {
        {"land-rights 20 20 80 80\n", false},
        {"land-rights 20 20 80 80 for-sale\nland-rights 30 33 53 47\n", true},
    };
    for (const Case& c : cases) {
        const std::string park = std::string("rides CARPET1\n"
                                             "scenario \"Hillside\" \"Hillside.sc6\"\n"
                                             "money 10000 0 100000\n") +
                                 c.rights + "gate 40 40 0 6\n";
        ParkScript script;
        ASSERT_EQ(Parse(park, &script), "");
        ParkBuildOutput output;
        std::string error;
        ASSERT_TRUE(ParkBuild(script, &output, &error)) << error;
        ASSERT_TRUE(ParkSave(output, &error)) << error;
        BeforeLoadScenario();
        ASSERT_TRUE(Load(output.savedName.c_str(), CoreFolderDocuments, true));
        ScenarioStart(output.savedName.c_str(), CoreFolderDocuments);
        while (ParkAddAttractions({"CARPET1"}, &error)) {
        }
        ASSERT_NE(error.find("no room"), std::string::npos) << error;
        for (int y = 20; y <= 80; ++y)
            for (int x = (y & 1) != 0 ? 21 : 20; x <= 80; x += 2)
                if (MapTileFind(x * 32, y * 32, [](const MapElement& e) { return e.GetType() != MapElementType::Surface; }) ==
                    nullptr)
                    GameCommandExecute(kCommandRaiseLand, x * 32, y * 32, kCommandFlagApply | kCommandFlagFree, x * 32, y * 32,
                                       kLandWholeTile, 0);
        std::vector<bool> before(kRideCapacity);
        for (int r = 0; r < static_cast<int>(kRideCapacity); ++r)
            before[static_cast<size_t>(r)] = RideExists(g_ParkState.park.rides[r]);
        const ParkMoney landscaping = g_ParkState.expenditure[0][kExpenditureLandscaping];
        const ParkMoney bought = g_ParkState.expenditure[0][kExpenditureLandPurchase];

        ParkPlayer player;
        ASSERT_TRUE(player.Build({"CARPET1"})) << c.rights << player.LastRefusal();
        ASSERT_EQ(player.SideStreets().size(), 1u) << c.rights;
        const ParkSideStreet& street = player.SideStreets()[0];
        EXPECT_NE(g_ParkState.expenditure[0][kExpenditureLandscaping], landscaping) << c.rights << "the land tool is paid for";
        EXPECT_EQ(g_ParkState.expenditure[0][kExpenditureLandPurchase] != bought, c.buys) << c.rights;
        int rides = 0, tiles = 0;
        for (int r = 0; r < static_cast<int>(kRideCapacity); ++r) {
            const RideRecord& ride = g_ParkState.park.rides[r];
            if (!RideExists(ride) || before[static_cast<size_t>(r)])
                continue;
            ++rides;
            EXPECT_EQ(ride.status, kRideStatusOpen) << c.rights;
            for (int y = 1; y < static_cast<int>(g_uMapSize) - 1; ++y)
                for (int x = 1; x < static_cast<int>(g_uMapSize) - 1; ++x) {
                    const MapElement* track = MapTileFind(x * 32, y * 32, [r](const MapElement& e) {
                        return e.GetType() == MapElementType::Track && e.track.rideIndex == r;
                    });
                    if (track == nullptr)
                        continue;
                    ++tiles;
                    const MapElement* surface = MapGetSurfaceElement(x * 32, y * 32);
                    EXPECT_TRUE(SurfaceIsOwned(*surface)) << c.rights << x << "," << y;
                    EXPECT_LE(SurfaceTopHeight(*surface), street.height) << c.rights << x << "," << y;
                }
        }
        EXPECT_EQ(rides, 1) << c.rights;
        EXPECT_GT(tiles, 0) << c.rights;
        // The street is walked from the gate, flat on the levelled land.
        int onStreet = 0;
        for (const ParkWalkTile& tile : ParkWalkTiles()) {
            const int x = tile.first.first / kMapTileUnits, y = tile.first.second / kMapTileUnits;
            if (x < std::min(street.x1, street.x2) || x > std::max(street.x1, street.x2) ||
                y < std::min(street.y1, street.y2) || y > std::max(street.y1, street.y2))
                continue;
            ++onStreet;
            const MapElement* surface = MapGetSurfaceElement(tile.first.first, tile.first.second);
            EXPECT_TRUE(SurfaceSlope(*surface) == 0 && surface->baseHeight == street.height) << c.rights << x << "," << y;
        }
        EXPECT_EQ(onStreet, std::abs(street.x2 - street.x1) + std::abs(street.y2 - street.y1) + 1) << c.rights;
    }
}

// Attractions after a street line that street, on the one side it names, and
// the avenue keeps only what came before it; a street runs over the avenue's
// own path where it crosses it, and no head is laid.
TEST_F(ParkBuildTest, AttractionsLineTheStreetLaidBeforeThemOnItsSide)
{
    ASSERT_EQ(Build("rides FOODST1 DRINKS1 PINWHL1 TUBSPIN1\n"
                    "scenario \"Streets\" \"Streets.sc6\"\n"
                    "land-rights 20 20 100 100\n"
                    "gate 30 60 0 12\n"
                    "attractions FOODST1\n"
                    "street 42 50 42 70 left\n"
                    "attractions DRINKS1 PINWHL1 TUBSPIN1\n"),
              "");
    int onAvenue = 0, beyond = 0;
    for (int y = 20; y <= 100; ++y)
        for (int x = 20; x <= 100; ++x) {
            if (MapTileFind(x * 32, y * 32, [](const MapElement& e) { return e.GetType() == MapElementType::Track; }) ==
                nullptr)
                continue;
            onAvenue += x < 42 ? 1 : 0;
            beyond += x > 42 ? 1 : 0;
        }
    // The stall by the avenue; past the street, the drinks stall and the two
    // rides (three tiles square at the least).
    EXPECT_EQ(onAvenue, 1);
    EXPECT_GE(beyond, 1 + 9 + 9);
    for (int y = 50; y <= 70; ++y)
        EXPECT_NE(MapTileFind(42 * 32, y * 32, [](const MapElement& e) { return e.GetType() == MapElementType::Footpath; }),
                  nullptr)
            << "no street at 42, " << y;
    EXPECT_EQ(MapTileFind(44 * 32, 60 * 32, [](const MapElement& e) { return e.GetType() == MapElementType::Footpath; }),
              nullptr)
        << "a head was laid past the avenue";
}

// A path of the script's own that leads from the avenue (from its end or
// along it) stands for its head; one laid well apart from it, as a quay below
// the park, leaves the avenue its head.
TEST_F(ParkBuildTest, OnlyAPathLeadingFromTheAvenueTakesTheHeadsPlace)
{
    struct Case {
        const char* path;
        bool head;
    };
    const Case cases[] = {
        {"path PATHSTN1 30 70 50 72\n", true},  // apart, below the avenue
        {"path PATHSTN1 57 40 57 50\n", false}, // from the avenue's end
        {"path PATHSTN1 48 41 48 60\n", false}, // from beside it
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Build(std::string("theme green\n"
                                    "scenario \"Heads\" \"Heads.sc6\"\n"
                                    "gate 40 40 0 16\n"
                                    "land-rights 20 20 110 80\n") +
                        c.path),
                  "")
            << c.path;
        int pastTheAvenue = 0;
        for (int y = 30; y <= 50; ++y)
            for (int x = 58; x <= 64; ++x)
                pastTheAvenue +=
                    MapTileFind(x * 32, y * 32, [](const MapElement& e) { return e.GetType() == MapElementType::Footpath; }) !=
                    nullptr;
        EXPECT_EQ(pastTheAvenue > 0, c.head) << c.path;
    }
}

// A park's avenue does not stop in the grass: it ends in a head of path that
// closes on itself, so no path but the walk's far end (at the map's edge)
// has only one way on. The woods' edge wanders a little way over a level
// site's rim, but no deeper.
TEST_F(ParkBuildTest, TheAvenueEndsInAHeadAndTheWoodsReachRaggedlyOverALevelSite)
{
    ASSERT_EQ(Build("theme green\n"
                    "scenario \"Heads\" \"Heads.sc6\"\n"
                    "terrain 4242 7 4 40 64\n"
                    "level 70 20 100 60\n"
                    "gate 40 40 0 16\n"
                    "land-rights 20 20 110 80\n"
                    "woods 4243 70 60 1 120 80\n"),
              "");
    const auto holds = [](int x, int y, MapElementType type) {
        return MapTileFind(x * 32, y * 32, [type](const MapElement& e) { return e.GetType() == type; }) != nullptr;
    };
    int pastTheAvenue = 0;
    for (int y = 1; y < 120; ++y)
        for (int x = 2; x < 120; ++x) {
            if (!holds(x, y, MapElementType::Footpath))
                continue;
            pastTheAvenue += x > 56 ? 1 : 0;
            int ways = 0;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                ways += holds(x + dx, y + dy, MapElementType::Footpath) || holds(x + dx, y + dy, MapElementType::Entrance);
            EXPECT_GE(ways, 2) << "the path at " << x << ", " << y << " ends there";
        }
    EXPECT_GT(pastTheAvenue, 4) << "no head past the avenue's end";
    // Trees on the site's rim (three tiles deep) and none further in.
    int rim = 0;
    for (int y = 20; y <= 60; ++y)
        for (int x = 70; x <= 100; ++x) {
            const int in = std::min({x - 70, 100 - x, y - 20, 60 - y});
            if (!holds(x, y, MapElementType::SmallScenery))
                continue;
            EXPECT_LT(in, 3) << "a tree " << in << " tiles into the site at " << x << ", " << y;
            ++rim;
        }
    EXPECT_GT(rim, 0) << "the woods stop along the site's straight edge";
}

// A plateau's rim across the gate's site is levelled with the site: the
// avenue runs on at the gate's height, and guests walk it to its end.
TEST_F(ParkBuildTest, APlateauRimAcrossTheAvenueLeavesItsWalkWhole)
{
    ASSERT_EQ(Build("theme green\n"
                    "scenario \"Rim\" \"Rim.sc6\"\n"
                    "terrain 4242 7 4 40 64\n"
                    "plateau 4244 66 40 20 5\n"
                    "gate 40 40 0 16\n"
                    "land-rights 20 20 110 80\n"),
              "");
    EXPECT_GE(ParkWalkFromGate(), 16) << "the avenue's 16 tiles";
}

// Trees along the water stand on its banks and nowhere else, the named kind
// where one is named; the bed a script names shows through the open water.
TEST_F(ParkBuildTest, TheWatersideTreesLineTheBanksAndTheNamedBedShowsThroughTheWater)
{
    ASSERT_EQ(Build("theme fire\n"
                    "scenario \"Banks\" \"Banks.sc6\"\n"
                    "terrain 5151 7 3 40 64\n"
                    "water-bed 4\n"
                    "mere 5152 60 60 12 2\n"
                    "gate 30 100 0 6\n"
                    "land-rights 20 20 100 110\n"
                    "waterside 5153 80 30 30 90 90 TREEPOP1\n"),
              "");
    const auto wet = [](int x, int y) {
        const MapElement* surface = MapGetSurfaceElement(x * 32, y * 32);
        return surface != nullptr && SurfaceWaterLevel(*surface) * 2 > surface->baseHeight;
    };
    int banks = 0;
    int bed = 0;
    for (int y = 30; y <= 90; ++y)
        for (int x = 30; x <= 90; ++x) {
            const MapElement* surface = MapGetSurfaceElement(x * 32, y * 32);
            ASSERT_NE(surface, nullptr);
            bool open = true;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    open = open && wet(x + dx, y + dy);
            bed += open && SurfaceTerrainStyle(*surface) == 4 ? 1 : 0;
            const MapElement* tree = MapTileFind(x * 32, y * 32, [](const MapElement& e) {
                return e.GetType() == MapElementType::SmallScenery;
            });
            if (tree == nullptr)
                continue;
            ++banks;
            bool nearWater = false;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    nearWater = nearWater || wet(x + dx, y + dy);
            EXPECT_TRUE(nearWater) << "a tree away from the water at " << x << ", " << y;
            EXPECT_FALSE(wet(x, y)) << "a tree in the water at " << x << ", " << y;
        }
    EXPECT_GT(banks, 20) << "the banks stay bare";
    EXPECT_GT(bed, 20) << "the named bed does not show through the open water";
}

// Scenery laid over water: an item that may stand on water sits on its
// surface, on the land beside it; one that may not is kept to the land.
TEST_F(ParkBuildTest, SceneryThatMayStandOnWaterSitsOnItsSurfaceAndTheRestKeepsToTheLand)
{
    ASSERT_EQ(Build("theme fire\n"
                    "select STEPST1\n"
                    "scenario \"Ford\" \"Ford.sc6\"\n"
                    "terrain 5151 7 3 40 64\n"
                    "mere 5152 60 60 8 2\n"
                    "gate 30 100 0 6\n"
                    "land-rights 20 20 100 110\n"
                    "scenery STEPST1 40 60 80 60 1\n"
                    "scenery TREEPIN1 40 61 80 61 1\n"),
              "");
    int onWater[2] = {0, 0};
    int onLand[2] = {0, 0};
    for (int row = 0; row < 2; ++row)
        for (int x = 40; x <= 80; ++x) {
            const MapElement* surface = MapGetSurfaceElement(x * 32, (60 + row) * 32);
            ASSERT_NE(surface, nullptr);
            const MapElement* item = MapTileFind(x * 32, (60 + row) * 32, [](const MapElement& e) {
                return e.GetType() == MapElementType::SmallScenery;
            });
            const int water = SurfaceWaterLevel(*surface) * 2;
            if (item == nullptr)
                continue;
            if (water > surface->baseHeight) {
                ++onWater[row];
                EXPECT_EQ(item->baseHeight, water) << "not on the water's surface at " << x;
            } else {
                // On the land where the item stands: on a slope, the slope's
                // height at its point, between the tile's low and high corners.
                ++onLand[row];
                const int rise = (SurfaceSlope(*surface) & 0x0F) != 0 ? 2 + ((SurfaceSlope(*surface) & 0x10) != 0 ? 2 : 0) : 0;
                EXPECT_GE(item->baseHeight, surface->baseHeight) << "under the land at " << x;
                EXPECT_LE(item->baseHeight, surface->baseHeight + rise) << "not on the land at " << x;
            }
        }
    EXPECT_GT(onWater[0], 5) << "the stones stop at the water's edge";
    EXPECT_GT(onLand[0], 0) << "the stones keep off the land";
    EXPECT_EQ(onWater[1], 0) << "trees stand in the water";
    EXPECT_GT(onLand[1], 0) << "the trees keep off the land";
}

// A line of walls follows the land over a hill, keeping to the edge it was
// laid on; an edge that is no direction names its argument.
TEST_F(ParkBuildTest, AWallLineFollowsTheLandOnItsEdge)
{
    ASSERT_EQ(Build("theme green\n"
                    "select SGWALLS\n"
                    "scenario \"Fold\" \"Fold.sc6\"\n"
                    "terrain 6161 6 8 40 64\n"
                    "gate 30 100 0 6\n"
                    "land-rights 20 20 100 110\n"
                    "hill 48 38 52 42 3\n"
                    "wall WALLSTN1 40 40 60 40 3\n"),
              "");
    int walls = 0, onEdge = 0, heights = 0;
    int last = -1;
    for (int x = 40; x <= 60; ++x) {
        const MapElement* surface = MapGetSurfaceElement(x * 32, 40 * 32);
        ASSERT_NE(surface, nullptr);
        const MapElement* wall = MapTileFind(x * 32, 40 * 32, [](const MapElement& e) {
            return e.GetType() == MapElementType::Wall;
        });
        if (wall == nullptr)
            continue;
        ++walls;
        onEdge += WallEdge(*wall) == 3;
        EXPECT_GE(wall->baseHeight, surface->baseHeight) << "a wall under the land at " << x;
        heights += last >= 0 && wall->baseHeight != last;
        last = wall->baseHeight;
    }
    EXPECT_GE(walls, 15) << "the line stands on too few of its tiles";
    EXPECT_EQ(onEdge, walls) << "walls off the edge they were laid on";
    EXPECT_GT(heights, 0) << "the line does not follow the land over the hill";
    EXPECT_EQ(Build("theme green\nselect SGWALLS\nterrain 6161 6 8 40 64\nland-rights 20 20 100 110\n"
                    "wall WALLSTN1 40 40 60 40 4\n")
                  .rfind("test.park:5: wall: argument 6", 0),
              0u);
}

// Scenery set down on the land stands on its slopes as the scenery tool sets
// it down: on the ground, not raised above it.
TEST_F(ParkBuildTest, SceneryStandsOnTheSlopesOfTheLand)
{
    ASSERT_EQ(Build("theme green\n"
                    "scenario \"Slopes\" \"Slopes.sc6\"\n"
                    "terrain 6161 6 8 40 64\n"
                    "gate 30 100 0 6\n"
                    "land-rights 20 20 100 110\n"
                    "hill 48 38 52 42 3\n"
                    "scenery TREEPIN1 40 34 60 46 1\n"),
              "");
    int onSlopes = 0, raised = 0;
    for (int y = 34; y <= 46; ++y)
        for (int x = 40; x <= 60; ++x) {
            const MapElement* surface = MapGetSurfaceElement(x * 32, y * 32);
            ASSERT_NE(surface, nullptr);
            const MapElement* item = MapTileFind(x * 32, y * 32, [](const MapElement& e) {
                return e.GetType() == MapElementType::SmallScenery;
            });
            if (item == nullptr)
                continue;
            onSlopes += SurfaceSlope(*surface) != 0;
            raised += SmallSceneryIsRaised(*item);
        }
    EXPECT_GT(onSlopes, 20) << "the trees keep off the hill's slopes";
    EXPECT_EQ(raised, 0) << "trees set down on the land stand raised above it";
}

// Each refusal is told under the title of the tool that would have been
// refused, not under that of the last tool the builder used.
TEST_F(ParkBuildTest, ARefusalHasItsOwnTitle)
{
    const std::string park = "theme green\n"
                             "select SGWALLS\n"
                             "scenario \"Titles\" \"Titles.sc6\"\n"
                             "terrain 7171 7 0 40 64\n"
                             "river 7172 0 60 149 60 5 2\n"
                             "gate 30 100 0 6\n"
                             "land-rights 20 20 100 110\n";
    struct Case {
        const char* statement;
        const char* refusal;
    };
    const Case cases[] = {
        {"scenery TREEPIN1 20 100 29 100 1", "test.park:8: scenery: every item refused (message "},
        {"wall WALLSTN1 20 100 29 100 2", "test.park:8: wall: every wall refused (message "},
        {"path PATHSTN1 70 60 70 60", "test.park:8: path: the path at 70,60 refused (message "},
    };
    const char* const titles[] = {"Can't place this here: ", "Can't place this here: ", "Can't build a footpath here: "};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string error = Build(park + cases[i].statement + "\n");
        EXPECT_EQ(error.rfind(cases[i].refusal, 0), 0u) << error;
        EXPECT_NE(error.find(titles[i]), std::string::npos) << error;
        EXPECT_EQ(error.find("park entrance"), std::string::npos) << error;
    }
}

// A bridge over a river: the path on the land up to each bank, a level deck
// over the water, a step above it, with a ramp up from each bank where the
// banks lie at the water's height; the deck off the land, which the path's
// supports and railings are drawn for.
TEST_F(ParkBuildTest, ABridgeCrossesTheWaterFromBankToBank)
{
    struct Case {
        const char* water;   // the water's surface below the banks' floor of 7 steps
        int deck;            // the deck's height
        bool ramps;
    };
    const Case cases[] = {{"", 16, true}, {"water-level 6\n", 14, false}};
    for (const Case& c : cases) {
        ASSERT_EQ(Build(std::string("theme green\n"
                                    "scenario \"Ford\" \"Ford.sc6\"\n"
                                    "terrain 7171 7 0 40 64\n") +
                        c.water +
                        "river 7172 0 60 149 60 5 2\n"
                        "gate 30 100 0 6\n"
                        "land-rights 20 20 100 110\n"
                        "bridge PATHSTN1 70 40 70 80\n"),
                  "")
            << c.water;
        int overWater = 0, sloped = 0;
        for (int y = 40; y <= 80; ++y) {
            const MapElement* surface = MapGetSurfaceElement(70 * 32, y * 32);
            const MapElement* path = MapTileFind(70 * 32, y * 32, [](const MapElement& e) {
                return e.GetType() == MapElementType::Footpath;
            });
            ASSERT_NE(path, nullptr) << "no path at 70," << y;
            const bool wet = SurfaceWaterLevel(*surface) * 2 > surface->baseHeight;
            if (wet) {
                ++overWater;
                EXPECT_EQ(path->baseHeight, c.deck) << "the deck at 70," << y;
                EXPECT_FALSE(PathIsSloped(*path)) << "the deck at 70," << y;
                EXPECT_GT(path->baseHeight, surface->baseHeight) << "the deck at 70," << y << " lies on the land";
            } else if (PathIsSloped(*path)) {
                ++sloped;
                EXPECT_EQ(path->baseHeight, 14) << "a ramp at 70," << y << " does not start on the bank";
            }
        }
        EXPECT_GE(overWater, 3) << c.water;
        EXPECT_EQ(sloped, c.ramps ? 2 : 0) << c.water;
        EXPECT_EQ(MapTileFind(70 * 32, 40 * 32, [](const MapElement& e) { return e.GetType() == MapElementType::Footpath; })
                      ->baseHeight,
                  14)
            << "the line's end is not on the land";
    }
    struct Refusal {
        const char* shaping;   // after the river
        const char* statement;
        const char* error;
    };
    const Refusal refusals[] = {
        {"", "bridge PATHSTN1 70 40 72 80", "test.park:5: bridge: a bridge runs along one row or one column"},
        {"", "bridge PATHSTN1 70 20 70 30", "test.park:5: bridge: no water lies under the bridge"},
        {"", "bridge PATHSTN1 70 40 70 60", "test.park:5: bridge: the bridge ends short of level ground beyond the water"},
        {"level 60 40 80 56 8\n", "bridge PATHSTN1 70 40 70 80", "test.park:6: bridge: its banks at 70,56 and 70,64"},
    };
    for (const Refusal& r : refusals) {
        const std::string text = std::string("theme green\nterrain 7171 7 0 40 64\nriver 7172 0 60 149 60 5 2\n") +
                                 r.shaping + "land-rights 20 20 100 110\n" + r.statement + "\n";
        const std::string error = Build(text);
        EXPECT_EQ(error.rfind(r.error, 0), 0u) << r.statement << "\n" << error;
    }
}

// A bridge laid apart from the avenue and a walk from its near end: the way
// over the land joins it to the gate's walk, so that the gate's guests reach
// the far bank over the deck. A walk from a tile with no path, or before the
// park has a gate, is refused with its line.
TEST_F(ParkBuildTest, AWalkJoinsABridgeToTheGatesWalk)
{
    const std::string land = "theme green\n"
                             "scenario \"Ford\" \"Ford.sc6\"\n"
                             "terrain 7171 7 0 40 64\n"
                             "river 7172 0 60 149 60 5 2\n";
    ASSERT_EQ(Build(land + "gate 30 100 0 6\n"
                           "land-rights 20 20 100 110\n"
                           "bridge PATHSTN1 70 40 70 80\n"
                           "walk 70 80\n"),
              "");
    long wet = 0;
    bool farEnd = false;
    for (const ParkWalkTile& tile : ParkWalkTiles()) {
        const MapElement* surface = MapGetSurfaceElement(tile.first.first, tile.first.second);
        wet += SurfaceWaterLevel(*surface) * 2 > surface->baseHeight ? 1 : 0;
        farEnd = farEnd || tile.first == std::make_pair(70 * 32, 40 * 32);
    }
    EXPECT_GE(wet, 3) << "the walk from the gate does not cross the river";
    EXPECT_TRUE(farEnd) << "the walk from the gate does not reach the bridge's far end";
    struct Refusal {
        const char* statements;
        const char* error;
    };
    const Refusal refusals[] = {
        {"gate 30 100 0 6\nwalk 70 80\n", "test.park:6: walk: no path on 70,80 to join to the walk"},
        {"path PATHSTN1 70 80 70 80\nwalk 70 80\n", "test.park:6: walk: no gate"},
    };
    for (const Refusal& r : refusals) {
        const std::string error = Build(land + r.statements);
        EXPECT_EQ(error.rfind(r.error, 0), 0u) << r.statements << "\n" << error;
    }
}

// A park holds one water: the one a script selects takes the default's place.
TEST_F(ParkBuildTest, TheSelectedWaterTakesTheDefaultsPlace)
{
    ASSERT_EQ(Build("theme fire\n"
                    "select LAVA1\n"
                    "scenario \"Crater\" \"Crater.sc6\"\n"
                    "terrain 5151 7 3 40 64\n"
                    "mere 5152 60 60 12 2\n"
                    "gate 30 100 0 6\n"
                    "land-rights 20 20 100 110\n"),
              "");
    const ObjectHeader& water = g_aObjectSlots[ObjectSlotBase(kObjectTypeWater)].header;
    EXPECT_EQ(std::string(water.name, sizeof water.name), "LAVA1   ");
}

// The first scenario's script names the rides a new player can build on the
// first day; without them the ride selector would stay empty until research
// came up with one.
TEST_F(ParkBuildTest, TheFirstScenarioOffersItsFirstRidesAndKeepsTheRestForResearch)
{
    ASSERT_TRUE(Enter("scenario"));
    EXPECT_TRUE(ResearchRideTypeIsInvented(50)) << "the ghost train";
    int invented = 0;
    for (int type = 0; type < kRideTypeTotal; ++type)
        invented += ResearchRideTypeIsInvented(type) ? 1 : 0;
    EXPECT_EQ(invented, 6) << "the script names six: three rides, two stalls and the restrooms";
    EXPECT_FALSE(ResearchRideTypeIsInvented(17)) << "the mine train waits for research";
    EXPECT_EQ(Build("invented NOSUCH").rfind("test.park:1: invented: no object \"NOSUCH\"", 0), 0u);
}

TEST_F(ParkBuildTest, TheTitleParkRunsTheSameTwice)
{
    constexpr int kTicks = 20000;
    RunTitlePark(kTicks);
    ASSERT_GE(g_uRunTicks, static_cast<uint32_t>(kTicks - 10));
    ASSERT_GT(g_ParkState.guestsInPark, 0);
    // The coaster and the flat rides ran their tests and have ratings.
    int rated = 0;
    for (const RideRecord& ride : g_ParkState.park.rides)
        rated += RideExists(ride) && ride.excitement != 0xFFFF && ride.excitement != 0;
    EXPECT_EQ(rated, 4);
    // The second run enters the title park from where the first one ended.
    const std::vector<uint8_t> first = StateBlock();
    RunTitlePark(kTicks);
    const size_t differ = FirstDifference(first);
    EXPECT_EQ(differ, first.size()) << "the state blocks first differ at byte " << differ;
}

// The stations' queue counts are recounted at a load; a save writes them
// recounted too, or a park with guests queuing would not round-trip.
TEST_F(ParkBuildTest, ASaveLoadsBackAndSavesTheSameBytes)
{
    RunTitlePark(2000);
    ASSERT_TRUE(Save("first.sv6"));
    BeforeLoadSavedPark();
    ASSERT_TRUE(Load("first.sv6", CoreFolderDocuments, false));
    SavedParkContinue();
    ASSERT_TRUE(Save("again.sv6"));
    const std::string first = Saved("first.sv6");
    ASSERT_GT(first.size(), 0u);
    EXPECT_TRUE(first == Saved("again.sv6"));
}

// A saved park loaded into a process that ran another park first runs as it
// does in a fresh process: nothing of the first park's run outside the state
// block (the ride scan's progress, for one) carries into the second.
TEST_F(ParkBuildTest, ASavedParkRunsTheSameAfterAnotherPark)
{
    constexpr int kTicks = 6000;
    RunTitlePark(2000);
    ASSERT_TRUE(Save("start.sv6"));
    const auto runSaved = [](int before) {
        // Some other play first, then the saved park.
        for (int frame = 0; frame < before; ++frame)
            SimulationFrameUpdate(0.025f);
        BeforeLoadSavedPark();
        EXPECT_TRUE(Load("start.sv6", CoreFolderDocuments, false));
        SavedParkContinue();
        g_fTickAccumulator = 0.0f;
        g_uClockMs = 0;
        for (int frame = 0; frame < kTicks / 10; ++frame)
            SimulationFrameUpdate(0.025f);
        return StateBlock();
    };
    const std::vector<uint8_t> first = runSaved(0);
    for (int before : {1, 37, 250}) {
        runSaved(before);
        const size_t differ = FirstDifference(first);
        EXPECT_EQ(differ, first.size()) << "after " << before << " frames the blocks first differ at byte " << differ;
    }
}

// Run alone by a fresh process for the test below; the game never runs it.
TEST_F(ParkBuildTest, DISABLED_AFreshProcessEntersAPark)
{
    const char* entry = std::getenv(kFreshEntryVariable);
    const char* out = std::getenv(kFreshBlockVariable);
    const char* frames = std::getenv(kFreshFramesVariable);
    ASSERT_TRUE(entry != nullptr && out != nullptr);
    ASSERT_TRUE(Enter(entry));
    RunFrames(frames != nullptr ? std::atoi(frames) : 0);
    ASSERT_TRUE(ToolFileWrite(out, StateBlock()));
}

// A scenario file carries only part of the state block (not the expenditure
// table, the money histories or the research under way). A park entered from
// one after another park has run, and after every byte of the block was
// spoilt, is the park a fresh process enters: nothing of the other is left.
TEST_F(ParkBuildTest, AParkEnteredAfterAnotherIsTheParkAFreshProcessEnters)
{
    for (const char* entry : {"title", "scenario", "landscape"}) {
        const std::vector<uint8_t> fresh = FreshProcessBlock(entry);
        ASSERT_EQ(fresh.size(), sizeof(ParkState)) << entry;

        // Another park runs a while: money is spent and earned, a month and
        // its accounts move on, research goes forward (2,000 frames at the
        // top speed: a new month begins in either park by frame 1,640).
        const std::string other = std::strcmp(entry, "title") == 0 ? "scenario" : "title";
        ASSERT_TRUE(Enter(other));
        g_fTickAccumulator = 0.0f;
        g_uClockMs = 0;
        g_bGameSpeed = 3;
        const uint16_t month = g_GameDate.monthCounter;
        for (int frame = 0; frame < 2000; ++frame)
            SimulationFrameUpdate(0.025f);
        EXPECT_GT(g_GameDate.monthCounter, month) << other;
        int booked = 0;
        for (const auto& month : g_ParkState.expenditure)
            for (ParkMoney amount : month)
                booked += amount != 0;
        EXPECT_GT(booked, 0) << other;
        EXPECT_NE(g_ParkState.cashHistory[0], kMoneyHistoryNone) << other;
        std::memset(&g_ParkState, 0xA5, sizeof g_ParkState);

        ASSERT_TRUE(Enter(entry)) << entry;
        const size_t differ = FirstDifference(fresh);
        EXPECT_EQ(differ, fresh.size()) << "entering by \"" << entry << "\", the block first differs at byte " << differ;
    }
}

namespace {
// Where a byte of the state block lies, for the message of a failed comparison.
std::string StateByteName(size_t offset)
{
    const size_t entities = offsetof(ParkState, entities);
    const size_t store = offsetof(ParkState, elementStore);
    if (offset >= entities && offset < entities + sizeof(ParkState::entities)) {
        const size_t index = (offset - entities) / sizeof(Entity);
        const Entity& e = g_ParkState.entities[index];
        return "entity " + std::to_string(index) + " (type " + std::to_string(e.type) + ") byte " +
               std::to_string((offset - entities) % sizeof(Entity));
    }
    if (offset >= store && offset < store + sizeof(ParkState::elementStore))
        return "element slot " + std::to_string((offset - store) / sizeof(MapElement));
    if (offset >= offsetof(ParkState, park))
        return "park block byte " + std::to_string(offset - offsetof(ParkState, park));
    return "state byte " + std::to_string(offset);
}

// Fields that a save writes and no tick reads, taken from the block given:
// the scrambled copy of the cash (a load takes the plain one), the main
// view's place and zoom, and the stations' counts of persons queuing or
// leaving (counted at a save and a load only, for the files).
void TakeFieldsNoTickReads(const std::vector<uint8_t>& block)
{
    const ParkState& from = *reinterpret_cast<const ParkState*>(block.data());
    ParkBlock& park = g_ParkState.park;
    park.scrambledCash = from.park.scrambledCash;
    park.savedView = from.park.savedView;
    park.savedViewZoom = from.park.savedViewZoom;
    park.savedViewSubZoom = from.park.savedViewSubZoom;
    for (size_t ride = 0; ride < kRideCapacity; ++ride)
        std::memcpy(park.rides[ride].stationPersonCounts, from.park.rides[ride].stationPersonCounts,
                    sizeof park.rides[ride].stationPersonCounts);
}

std::string Differences(const std::vector<uint8_t>& expected)
{
    const std::vector<uint8_t> now = StateBlock();
    std::string text;
    int shown = 0;
    size_t count = 0;
    for (size_t at = 0; at < expected.size(); ++at) {
        if (expected[at] == now[at])
            continue;
        ++count;
        if (shown < 12) {
            text += "\n  " + StateByteName(at) + ": " + std::to_string(expected[at]) + " -> " + std::to_string(now[at]);
            ++shown;
        }
    }
    return std::to_string(count) + " bytes differ" + text;
}
} // namespace

// A park saved and loaded runs on as the park would have run unsaved, and so
// does the park that was saved: the whole state block after the same frames
// is the same, but for the fields the save writes and no tick reads (the scrambled copy of the cash,
// the main view's place and the stations' counts of persons queuing or
// leaving). The frames are the game's, at the top speed. A load in the same
// process keeps the part of a tick already due; a fresh process starts
// without it, and its ticks fall due a frame later, but 1,500 frames (a
// multiple of 3) bring it as many as the unsaved park had by then.
TEST_F(ParkBuildTest, ASavedAndLoadedParkRunsOnAsIfNeverSaved)
{
    constexpr int kFramesAfter = 1500;
    static_assert(kFramesAfter % 3 == 0);
    // What follows the save: a load in this process, a load by a fresh
    // process, or none (the saved park itself runs on, which a save must not change).
    enum class Then { LoadHere, LoadFresh, RunOn };
    struct Case {
        int frames;        // saved after these
        Then then;
        bool sweptAndLeft; // by then handymen swept litter and guests went home
        bool sanitized;    // run in the sanitizer build too
    };
    // The sanitizer build, where these frames take minutes, runs each way on
    // once before the sweeping and once after it; the optimised build every case.
    const Case table[] = {
        {1, Then::LoadHere, false, true},
        {600, Then::LoadFresh, false, true},
        {1701, Then::LoadHere, false, false},
        {9300, Then::LoadFresh, true, false},
        {9001, Then::LoadHere, true, true},
        {9001, Then::RunOn, true, true},
        {9002, Then::LoadFresh, true, true},
        {1800, Then::LoadFresh, false, false},
        {12000, Then::LoadFresh, true, false},
    };
#if defined(QUARNBY_ASAN)
    constexpr bool kSanitizerBuild = true;
#else
    constexpr bool kSanitizerBuild = false;
#endif
    std::vector<Case> cases;
    for (const Case& c : table)
        if (c.sanitized || !kSanitizerBuild)
            cases.push_back(c);
    const auto said = [](Then then) {
        return then == Then::LoadFresh ? ", loaded by a fresh process: " : then == Then::RunOn ? ", not loaded: " : ": ";
    };
    const auto enter = [] {
        EXPECT_TRUE(Enter("title"));
        g_fTickAccumulator = 0.0f;
        g_uClockMs = 0;
    };
    const auto sweptAndLeft = [] {
        int swept = 0;
        EntityListForEach(EntityList::Persons, [&swept](const Entity& e) {
            swept += e.personType == 1 && e.person.staffType == 0 ? e.person.staffTally[0] : 0;
        });
        return swept > 0 && g_ParkState.guestTotals[0] > g_ParkState.guestsInPark;
    };
    // The park run straight through once, as far as the last case: whether
    // its staff swept at each case's save point, its state kFramesAfter later.
    const size_t caseCount = cases.size();
    std::vector<std::pair<int, size_t>> marks;   // (frame, case), case + caseCount for the state
    for (size_t i = 0; i < caseCount; ++i) {
        marks.push_back({cases[i].frames, i});
        marks.push_back({cases[i].frames + kFramesAfter, i + caseCount});
    }
    std::sort(marks.begin(), marks.end());
    std::vector<std::vector<uint8_t>> states(caseCount);
    enter();
    int frame = 0;
    for (const auto& [at, mark] : marks) {
        RunFrames(at - frame);
        frame = at;
        if (mark < caseCount)
            EXPECT_EQ(sweptAndLeft(), cases[mark].sweptAndLeft) << at;
        else
            states[mark - caseCount] = StateBlock();
    }
    const fs::path saved = m_core->Documents() / "split.sv6";
    for (size_t i = 0; i < caseCount; ++i) {
        const Case& c = cases[i];
        const std::vector<uint8_t>& straight = states[i];
        enter();
        RunFrames(c.frames);
        ASSERT_TRUE(Save("split.sv6")) << c.frames;
        if (c.then == Then::LoadFresh) {
            const std::vector<uint8_t> block = FreshProcessBlock("saved", saved, kFramesAfter);
            ASSERT_EQ(block.size(), sizeof(ParkState)) << c.frames;
            std::memcpy(&g_ParkState, block.data(), block.size());
        } else if (c.then == Then::LoadHere) {
            BeforeLoadSavedPark();
            ASSERT_TRUE(Load("split.sv6", CoreFolderDocuments, false)) << c.frames;
            SavedParkContinue();
            RunFrames(kFramesAfter);
        } else {
            RunFrames(kFramesAfter);
        }
        TakeFieldsNoTickReads(straight);
        EXPECT_EQ(FirstDifference(straight), straight.size())
            << "saved after " << c.frames << " frames" << said(c.then)
            << Differences(straight);
    }
}
