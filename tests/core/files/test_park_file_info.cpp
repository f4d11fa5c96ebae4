#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/core_util.h"
#include "tests/core/park_file_fixture.h"
#include "tests/engine/log_capture.h"

using ParkFileInfoTest = ParkFileTest;

namespace {
std::vector<std::string> SavedNames()
{
    std::vector<std::string> names;
    for (const SavedParkEntry* entry = SavedGameListGet(); entry != nullptr; entry = entry->next)
        names.emplace_back(entry->name);
    return names;
}
} // namespace

TEST_F(ParkFileInfoTest, SavedParkInformationFromItsFooterBlocks)
{
    BuildPark();
    g_ParkState.date = {1, 32768}; // April of year 1, half way through
    ASSERT_EQ(SaveGame("Park.sv6"), 0);
    ParkFileInfo info;
    uint8_t completed = 9;
    uint8_t failed = 9;
    ASSERT_EQ(ParkFileReadInfo("Park.sv6", CoreFolderDocuments, &info, &completed, &failed, 0), 1);
    EXPECT_EQ(info.hasPreview, 1);
    EXPECT_EQ(info.previewWidth, 512);
    EXPECT_EQ(info.previewHeight, 512);
    EXPECT_LT(info.previewOffset, 0);
    EXPECT_EQ(info.hasSummary, 1);
    EXPECT_EQ(info.guests, 2);
    EXPECT_EQ(info.rides, 1);
    EXPECT_EQ(info.mapSize, 150);
    EXPECT_EQ(info.hasDate, 1);
    EXPECT_EQ(info.day, 15); // 30 x 32,768 >> 16
    EXPECT_EQ(info.month, 3);
    EXPECT_EQ(info.year, 1);
    EXPECT_EQ(info.parkRating, 640);
    EXPECT_EQ(info.hasMoney, 1);
    EXPECT_EQ(info.cash, 123456);
    EXPECT_EQ(info.loan, 50000);
    EXPECT_EQ(info.companyValue, 773456);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(failed, 0);

    std::memset(&g_ParkFilePreview, 0, sizeof g_ParkFilePreview);
    EXPECT_EQ(ParkFileLoadPreview("Park.sv6", CoreFolderDocuments, &info), 1);
    EXPECT_EQ(g_ParkFilePreview.width, 512);
}

TEST_F(ParkFileInfoTest, ScenarioResultGivesCompletedOrFailed)
{
    struct Case {
        uint32_t result;
        uint8_t completed;
        uint8_t failed;
    };
    for (const Case& c : {Case{0x80000000u, 0, 0}, Case{0x80000001u, 0, 1}, Case{12345, 1, 0}}) {
        g_ParkState.park.objectiveStatus = static_cast<int32_t>(c.result);
        ASSERT_EQ(SaveGame("Park.sv6"), 0);
        ParkFileInfo info;
        uint8_t completed = 9;
        uint8_t failed = 9;
        ParkFileReadInfo("Park.sv6", CoreFolderDocuments, &info, &completed, &failed, 0);
        EXPECT_EQ(completed, c.completed) << c.result;
        EXPECT_EQ(failed, c.failed) << c.result;
    }
}

TEST_F(ParkFileInfoTest, NoMoneyParkAndWrongKindAndMissingFile)
{
    g_uParkFlags |= kParkFlagNoMoney;
    ASSERT_EQ(SaveGame("Park.sv6"), 0);
    ParkFileInfo info;
    ASSERT_EQ(ParkFileReadInfo("Park.sv6", CoreFolderDocuments, &info, nullptr, nullptr, 0), 1);
    EXPECT_EQ(info.hasSummary, 1);
    EXPECT_EQ(info.hasMoney, 0);

    EXPECT_EQ(ParkFileReadInfo("Park.sv6", CoreFolderDocuments, &info, nullptr, nullptr, 1), 0);
    EXPECT_EQ(info.hasPreview + info.hasSummary, 0);
    EXPECT_EQ(ParkFileReadInfo("None.sv6", CoreFolderDocuments, &info, nullptr, nullptr, 0), 0);

    // A footer without its tag: the header is right, the blocks are not read.
    Bytes file = FileBytes("Park.sv6");
    file[file.size() - 5] = '?';
    WriteFile("Park.sv6", file);
    EXPECT_EQ(ParkFileReadInfo("Park.sv6", CoreFolderDocuments, &info, nullptr, nullptr, 0), 1);
    EXPECT_EQ(info.hasPreview + info.hasSummary, 0);
}

// A damaged park in the documents folder is named in the log when the list
// reads it, and the list is still made.
TEST_F(ParkFileInfoTest, ADamagedParkIsNamedInTheLog)
{
    ASSERT_EQ(SaveGame("Good.sv6"), 0);
    const Bytes whole = FileBytes("Good.sv6");
    WriteFile("Cut.sv6", Bytes(whole.begin(), whole.begin() + 10));
    WriteFile("Empty.sv6", {});
    LogCapture log;
    ParkFileInfo info;
    for (const char* name : {"Cut.sv6", "Empty.sv6"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ParkFileReadInfo(name, CoreFolderDocuments, &info, nullptr, nullptr, 0), 0);
        EXPECT_TRUE(log.Contains(std::string("ParkFile: ") + name + " has no readable header")) << log.Lines().size();
    }
    log.Clear();
    SavedGameListRefresh();
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Cut", "Empty", "Good"}));
    EXPECT_EQ(log.Count("has no readable header"), 2);
    EXPECT_EQ(ParkFileReadInfo("Good.sv6", CoreFolderDocuments, &info, nullptr, nullptr, 0), 1);
}

// The check made before the park in play is given up for a saved one.
TEST_F(ParkFileInfoTest, ASavedParkIsCheckedWholeBeforeItIsLoaded)
{
    ASSERT_EQ(SaveGame("Good.sv6"), 0);
    const Bytes whole = FileBytes("Good.sv6");
    Bytes changed = whole;
    ++changed[whole.size() / 2];   // the sum is one off, never the +2 form
    WriteFile("Cut.sv6", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 3)));
    WriteFile("Changed.sv6", changed);
    WriteFile("Empty.sv6", {});
    // Damage past a header that is whole, under a checksum that fits: a
    // chunk cut short, the map elements short of the map, a newer format.
    const std::vector<ChunkAt> chunks = Chunks(whole, 0, 4);
    Bytes cutChunk(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(chunks[3].start + 5 + chunks[3].stored / 2));
    cutChunk.resize(cutChunk.size() + 4);
    FixChecksum(cutChunk);
    WriteFile("CutChunk.sv6", cutChunk);
    Bytes fewElements = ReplaceChunk(whole, chunks[3], StoredChunk(Bytes(8 * 100, 0x80)));
    FixChecksum(fewElements);
    WriteFile("FewElements.sv6", fewElements);
    Bytes header = DecodeChunkAt(whole, 0, 32);
    PutLe32(header, 4, 999999);
    Bytes newer = ReplaceChunk(whole, chunks[0], StoredChunk(header));
    FixChecksum(newer);
    WriteFile("Newer.sv6", newer);
    const struct {
        const char* name;
        int result;
        const char* logged;   // the reason the log gives
    } cases[] = {
        {"Good.sv6", 0, ""},
        {"Cut.sv6", kParkFileErrorBadFile, "ParkFile: Cut.sv6 is damaged or not a saved park"},
        {"Changed.sv6", kParkFileErrorBadFile, "ParkFile: Changed.sv6 is damaged or not a saved park"},
        {"Empty.sv6", kParkFileErrorBadFile, "ParkFile: Empty.sv6 is damaged or not a saved park"},
        {"None.sv6", kParkFileErrorNoFile, ""},
        {"CutChunk.sv6", kParkFileErrorBadFile, "ParkFile: CutChunk.sv6 cannot be loaded: the map elements are damaged"},
        {"FewElements.sv6", kParkFileErrorBadFile,
         "ParkFile: FewElements.sv6 cannot be loaded: the map elements do not cover the map"},
        {"Newer.sv6", kParkFileErrorNewer, "ParkFile: Newer.sv6 cannot be loaded: it was made by a newer version"},
    };
    g_iParkCash = 42;
    const Bytes running = StateBytes();
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(ParkFileCheckSavedPark(c.name, CoreFolderDocuments), c.result) << c.name;
        if (*c.logged != '\0') {
            EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        }
    }
    // The park in play is untouched by the checks, and a load may follow.
    EXPECT_TRUE(StateBytes() == running);
    EXPECT_FALSE(ParkFileIsBusy());
    EXPECT_EQ(LoadFile(Load::Game, "Good.sv6"), 0);
}

// The same check for each load that may be asked for a file: a saved park,
// the editors' open (a scenario or a saved park), a scenario start. Each
// refuses what its load would refuse, with the error that load would end
// with, and passes what it would read.
TEST_F(ParkFileInfoTest, EachLoadChecksAFileAsThatLoadWouldReadIt)
{
    BuildPark();
    ASSERT_EQ(SaveGame("Park.sv6"), 0);
    ASSERT_EQ(SaveScenario("Land.sc6"), 0);
    const Bytes land = FileBytes("Land.sc6");
    const std::vector<ChunkAt> chunks = Chunks(land, 0, 5);
    Bytes cut(land.begin(), land.begin() + static_cast<std::ptrdiff_t>(chunks[4].start + 5 + chunks[4].stored / 2));
    cut.resize(cut.size() + 4);
    FixChecksum(cut);
    WriteFile("CutLand.sc6", cut);
    constexpr ParkFileJob kGame = ParkFileJob::LoadGame;
    constexpr ParkFileJob kEditor = ParkFileJob::LoadEditor;
    constexpr ParkFileJob kScenario = ParkFileJob::LoadScenario;
    const struct {
        const char* name;
        ParkFileJob job;
        int result;
    } cases[] = {
        {"Park.sv6", kGame, 0},
        {"Park.sv6", kEditor, 0},                        // a saved park becomes a scenario
        {"Park.sv6", kScenario, kParkFileErrorBadFile},  // a start takes scenarios only
        {"Land.sc6", kEditor, 0},
        {"Land.sc6", kScenario, 0},
        {"Land.sc6", kGame, kParkFileErrorBadFile},
        {"CutLand.sc6", kEditor, kParkFileErrorBadFile},
        {"CutLand.sc6", kScenario, kParkFileErrorBadFile},
        {"None.sc6", kEditor, kParkFileErrorNoFileLoad},
        {"None.sc6", kScenario, kParkFileErrorNoFileLoad},
        {"None.sv6", kGame, kParkFileErrorNoFile},
    };
    const Bytes running = StateBytes();
    for (const auto& c : cases)
        EXPECT_EQ(ParkFileCheckBeforeLoad(c.name, CoreFolderDocuments, c.job), c.result)
            << c.name << " for load " << static_cast<int>(c.job);
    EXPECT_TRUE(StateBytes() == running);
    EXPECT_FALSE(ParkFileIsBusy());
    // What the check passes the load reads; what it refuses the load refuses.
    EXPECT_EQ(LoadFile(Load::Editor, "Land.sc6"), 0);
    EXPECT_NE(LoadFile(Load::Editor, "CutLand.sc6"), 0);
}

TEST_F(ParkFileInfoTest, FileNameSanitise)
{
    struct Case {
        const char* text;
        const char* clean;
    };
    const Case cases[] = {
        {"Park (2)", "Park (2)"},
        {"Park?", "Park_"},
        {"Tom's & Jerry's_-", "Tom's & Jerry's_-"},
        {"a/b.c", "a_b_c"},
        {"Caf\xC3\xA9", "Caf_"},             // one 2-byte character, one "_"
        {"\xE2\x82\xAC" "5", "_5"},          // 3 bytes
        {"x\xF0\x9F\x8E\xA2y", "x_y"},       // 4 bytes
        {"\x80z", "_z"},                     // a stray continuation byte
        {"", ""},
    };
    for (const Case& c : cases) {
        char buffer[80];
        FileNameSanitise(buffer, sizeof buffer, c.text);
        EXPECT_STREQ(buffer, c.clean) << c.text;
    }
    char buffer[80];
    FileNameSanitise(buffer, sizeof buffer, std::string(70, 'a').c_str());
    EXPECT_EQ(std::strlen(buffer), 64u); // 64 bytes of the text at most
    char tiny[4];
    FileNameSanitise(tiny, sizeof tiny, "abcdef");
    EXPECT_STREQ(tiny, "abc");
}

TEST_F(ParkFileInfoTest, SavedListTakesSanitisedNamesAutosaveFirstThenSorts)
{
    const Bytes dummy = {1, 2, 3};
    for (const char* name : {"Park (2).sv6", "Park?.sv6", "a10.sv6", "a9.sv6", "b.sv6", "x.sc6", "y.sv6x"})
        WriteFile(name, dummy);
    SavedGameListRefresh();
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"a9", "a10", "b", "Park (2)"})); // natural order, any case

    WriteFile("++(autosave)++.sv6", dummy);
    SavedGameListRefresh();
    const std::vector<std::string> names = SavedNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "++(autosave)++"), 1);
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(SavedGameListHasFree(), 1);
}

TEST_F(ParkFileInfoTest, SavingAParkRefreshesTheList)
{
    ASSERT_EQ(SaveGame("Mine.sv6"), 0);
    ASSERT_NE(SavedGameListGet(), nullptr);
    EXPECT_STREQ(SavedGameListGet()->name, "Mine");
    EXPECT_EQ(SavedGameListGet()->info.hasSummary, 1);
    EXPECT_EQ(SavedGameExists("Mine"), 1);
    EXPECT_EQ(SavedGameExists("Yours"), 0);
}

TEST_F(ParkFileInfoTest, RenameRefusesATakenNameAndDeleteRemoves)
{
    const Bytes one = {1};
    const Bytes two = {2};
    WriteFile("One.sv6", one);
    WriteFile("Two.sv6", two);
    WriteFile("Land.sc6", one);
    SavedGameListRefresh();

    EXPECT_EQ(SavedGameRename("One", "Land"), 0); // a scenario has that name
    EXPECT_EQ(SavedGameRename("One", "Two"), 0);  // another saved park would be lost
    // A name longer than the list holds would lose the park from the list.
    EXPECT_EQ(SavedGameRename("One", std::string(kSavedParkNameMax + 1, 'o').c_str()), 0);
    EXPECT_EQ(SavedGameRename("One", "   "), 0); // a blank row no one could tell apart
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "   .sv6"));
    EXPECT_EQ(FileBytes("Two.sv6"), two);
    EXPECT_EQ(FileBytes("One.sv6"), one);

    EXPECT_EQ(SavedGameRename("One", "Three"), 1);
    EXPECT_EQ(FileBytes("Three.sv6"), one);
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "One.sv6"));
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Three", "Two"}));

    SavedGameDelete("two");
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Three"})); // matched without regard to case
    SavedGameDelete("Three");
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "Three.sv6"));
    EXPECT_EQ(SavedGameListGet(), nullptr);
}

// On a case-sensitive file system two parks may differ only in case: a
// delete takes the exact one off the list and the disk, and a name that
// differs in case deletes the file of the entry it took off the list.
TEST_F(ParkFileInfoTest, DeleteRemovesTheFileOfTheEntryItTakesOff)
{
    for (const char* name : {"Twin.sv6", "twin.sv6", "Solo.sv6"})
        WriteFile(name, Bytes{1});
    SavedGameListRefresh();
    SavedGameDelete("twin");
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "twin.sv6"));
    EXPECT_TRUE(std::filesystem::exists(DocsDir() / "Twin.sv6"));
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Solo", "Twin"}));

    SavedGameDelete("solo");
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "Solo.sv6"));
    EXPECT_EQ(SavedNames(), (std::vector<std::string>{"Twin"}));
}

TEST_F(ParkFileInfoTest, ScenarioKeyOfBothLayouts)
{
    const char key[] = "Pine Ridge.sea\0\x80 \x16";
    for (bool reserve : {false, true}) {
        ResetPark();
        if (reserve)
            LinkEntityReserve();
        std::memcpy(g_ParkState.park.scenarioKey, key, sizeof key);
        ASSERT_EQ(SaveGame("Park.sv6"), 0);
        char read[256] = {};
        ASSERT_EQ(ParkFileReadScenarioKey("Park.sv6", CoreFolderDocuments, read), 1);
        EXPECT_EQ(std::memcmp(read, key, sizeof key), 0) << reserve;
    }
    EXPECT_EQ(ParkFileReadScenarioKey("None.sv6", CoreFolderDocuments, nullptr), 0);
}
