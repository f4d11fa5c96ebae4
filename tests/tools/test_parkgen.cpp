// The park scripts and their builder, and the title park they make: a run of
// it is the same twice, and a save of it loads back to the same bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/files/park_file_save.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/sim/game_modes.h"
#include "core/sim/tick.h"
#include "tools/parkgen/park_builder.h"
#include "tools/parkgen/park_script.h"
#include "tools/tool_core.h"
#include "tools/tool_files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTitlePark = "Quarnby Vale.sc6";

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

    // A load of a scenario file of the game data folder or a park of the documents.
    static bool Load(const char* name, int folder, bool scenario)
    {
        if ((scenario ? ScenarioLoadBegin(name, folder) : FileLoadBegin(name, folder)) == 0)
            return false;
        for (int i = 0; i < 100000; ++i) {
            int progress = 0;
            int error = 0;
            if ((scenario ? ScenarioLoadStep(&progress, &error) : FileLoadStep(&progress, &error)) != 0)
                return true;
            if (error < 0)
                return false;
        }
        return false;
    }

    static bool Save(const char* name)
    {
        if (FileSaveBegin(name, CoreFolderDocuments, 0, 0, 0) == 0)
            return false;
        for (int i = 0; i < 100000; ++i) {
            int progress = 0;
            int error = 0;
            if (FileSaveStep(&progress, &error) != 0)
                return true;
            if (error < 0)
                return false;
        }
        return false;
    }

    std::string Saved(const char* name) const
    {
        std::string bytes;
        EXPECT_TRUE(ToolFileRead((m_core->Documents() / name).string(), bytes)) << name;
        return bytes;
    }

    // The title park as the game enters it, then ticks at the top speed from
    // a clock at rest. A scenario file holds only part of the state block (not
    // the finance tables and histories, for one): the rest is what the last
    // park left, so a second run starts from the first run's loaded block.
    static void RunTitlePark(int ticks, std::vector<uint8_t>* loaded)
    {
        ASSERT_TRUE(Load(kTitlePark, CoreFolderGameData, true));
        if (loaded->empty())
            loaded->assign(reinterpret_cast<const uint8_t*>(&g_ParkState),
                           reinterpret_cast<const uint8_t*>(&g_ParkState) + sizeof(ParkState));
        else
            std::memcpy(&g_ParkState, loaded->data(), sizeof(ParkState));
        TitleParkEnter(kTitlePark, CoreFolderGameData);
        g_fTickAccumulator = 0.0f;
        g_uClockMs = 0;
        g_bGameSpeed = 3;
        for (int frame = 0; frame < ticks / 10; ++frame)
            SimulationFrameUpdate(0.025f);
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
        {"land-rights 1 2 3", "test.park:1: land-rights: takes 4 arguments, not 3"},
        {"hill 1 2 3 x 2", "test.park:1: hill: argument 4 must be a number"},
        {"ride NOSUCH", "test.park:1: ride: no object \"NOSUCH\" of that kind is in the park's selection"},
        {"track 40 40 0 flat", "test.park:1: track: no ride: start one with \"ride\""},
        {"ride GHOSTTR1\ntrack 40 40 0 loop", "test.park:2: track: unknown track piece \"loop\""},
        {"ride GHOSTTR1\nmore flat", "test.park:2: more: no track to go on from"},
        {"path PATHSTN1 40 40 41 40\nselect BENCH1", "test.park:2: select: objects are selected before anything"},
        {"select NOSUCH", "test.park:1: select: no object \"NOSUCH\" in the data folder"},
        {"scenario \"A\" \"a.sv6\"", "test.park:1: scenario: the file must be a plain name ending in"},
        {"park \"A\"", "test.park: no \"scenario\" statement names the file"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Build(c.text).rfind(c.error, 0), 0u) << c.text << "\n" << Build(c.text);
}

// The core refuses what cannot be built, and the builder says where.
TEST_F(ParkBuildTest, ARefusedCommandNamesItsLine)
{
    const std::string error = Build("ride TOPSPIN1\nplace 40 40 0\n");
    EXPECT_EQ(error, "test.park:2: place: the ride's piece refused (message 1729): The park doesn't own this land");
}

TEST_F(ParkBuildTest, TheTitleParkRunsTheSameTwice)
{
    constexpr int kTicks = 20000;
    std::vector<uint8_t> loaded;
    RunTitlePark(kTicks, &loaded);
    ASSERT_GE(g_uRunTicks, static_cast<uint32_t>(kTicks - 10));
    ASSERT_GT(g_ParkState.guestsInPark, 0);
    // The coaster and the flat rides ran their tests and have ratings.
    int rated = 0;
    for (const RideRecord& ride : g_ParkState.park.rides)
        rated += RideExists(ride) && ride.excitement != 0xFFFF && ride.excitement != 0;
    EXPECT_EQ(rated, 4);
    std::vector<uint8_t> first(sizeof(ParkState));
    std::memcpy(first.data(), &g_ParkState, sizeof(ParkState));
    RunTitlePark(kTicks, &loaded);
    const auto* second = reinterpret_cast<const uint8_t*>(&g_ParkState);
    size_t differ = 0;
    while (differ < first.size() && first[differ] == second[differ])
        ++differ;
    EXPECT_EQ(differ, first.size()) << "the state blocks first differ at byte " << differ;
}

// The stations' queue counts are recounted at a load; a save writes them
// recounted too, or a park with guests queuing would not round-trip.
TEST_F(ParkBuildTest, ASaveLoadsBackAndSavesTheSameBytes)
{
    std::vector<uint8_t> loaded;
    RunTitlePark(2000, &loaded);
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
    std::vector<uint8_t> loaded;
    RunTitlePark(2000, &loaded);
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
        return std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(&g_ParkState),
                                    reinterpret_cast<const uint8_t*>(&g_ParkState) + sizeof(ParkState));
    };
    const std::vector<uint8_t> first = runSaved(0);
    for (int before : {1, 37, 250}) {
        const std::vector<uint8_t> second = runSaved(before);
        size_t differ = 0;
        while (differ < first.size() && first[differ] == second[differ])
            ++differ;
        EXPECT_EQ(differ, first.size()) << "after " << before << " frames the blocks first differ at byte " << differ;
    }
}
