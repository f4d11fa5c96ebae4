/*
 * Saves a small test park as game and scenario files, then takes the written bytes apart to check
 * the chunk order, footer, checksum and header flags. The tests share global park state: a test
 * sets it up, often with BuildPark, runs a save through the fixture, and compares both the file
 * and the running park afterwards. Some drive the Begin and Step calls by hand, since a save is a
 * sequence of steps with one operation open at a time. The rest cover failed writes, refused
 * folders and closing the file layer in mid-operation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "core/base/file_system.h"
#include "draw/palette.h"
#include "core/constants.h"
#include "core/people/guests.h"
#include "tests/core/park_file_fixture.h"

namespace {

// The decoded lengths of the chunks from the start of a file.
std::vector<uint32_t> DecodedLengths(const Bytes& file, int count)
{
    std::vector<uint32_t> lengths;
    size_t at = 0;
    for (int i = 0; i < count; ++i) {
        // A chunk is one type byte, four bytes of stored length, then the data. The stored length,
        // not the decoded one, leads to the next chunk: a first chunk storing 32 bytes puts the
        // second at 0 + 5 + 32 = 37.
        const uint32_t stored = ParkFileTest::Le32(file, at + 1);
        lengths.push_back(static_cast<uint32_t>(ParkFileTest::DecodeChunkAt(file, at, 5000000).size()));
        at += 5 + stored;
    }
    return lengths;
}

ParkFileFooter FooterOf(const Bytes& file)
{
    ParkFileFooter footer;
    // The footer is the last kParkFileFooterSize bytes, so the file must be at least that long.
    // The copy takes sizeof footer bytes; a struct larger than the constant would read past the
    // end of the buffer.
    std::memcpy(&footer, file.data() + file.size() - kParkFileFooterSize, sizeof footer);
    return footer;
}

uint32_t UsedElementBytes()
{
    // Pointer subtraction counts elements, hence the multiplication to get bytes. The result
    // follows the running park, so compare it with a file before anything adds or removes
    // elements.
    return static_cast<uint32_t>((g_pNextFreeElement - g_ParkState.elementStore) * sizeof(MapElement));
}

} // namespace

using ParkFileSaveTest = ParkFileTest;

TEST_F(ParkFileSaveTest, SavedParkHasItsHeaderChunksFooterAndPlainChecksum)
{
    BuildPark();
    // Copies the raw bytes from entities up to rideTypeValues. This relies on the two being
    // members of the same struct in that order; a member placed between them joins the comparison.
    const Bytes entitiesBefore(reinterpret_cast<const uint8_t*>(g_ParkState.entities),
                               reinterpret_cast<const uint8_t*>(&g_ParkState.rideTypeValues));
    ASSERT_EQ(SaveGame("Park.sv6"), 0);
    const Bytes file = FileBytes("Park.sv6");
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "Park.sv6.tmp"));

    // Header: a rotated chunk of 32 bytes.
    ASSERT_EQ(file[0], ParkChunkRotated);
    // The length at bytes 1 to 4 is the stored one. Rotation keeps the size, so it equals the
    // decoded 32.
    ASSERT_EQ(Le32(file, 1), 32u);
    ParkFileHeader header;
    std::memcpy(&header, DecodeChunkAt(file, 0, 32).data(), sizeof header);
    EXPECT_EQ(header.kind, kParkFileKindGame);
    EXPECT_EQ(header.flags, 7); // preview, summary, trails; 10,000 records
    EXPECT_EQ(header.packedObjectCount, 0);
    EXPECT_EQ(header.version1, 120002u);
    EXPECT_EQ(header.version2, 212002u);
    EXPECT_EQ(header.appVersion, 1002000003u);
    EXPECT_EQ(Bytes(header.zero, header.zero + 16), Bytes(16, 0));

    // Header, object list, date part, elements, the rest with 10,000 records.
    EXPECT_EQ(DecodedLengths(file, 5),
              (std::vector<uint32_t>{32, kParkFileObjectListSize, 16, UsedElementBytes(), kParkFileRest10000}));

    // Footer: offsets from the end, the tag in bytes -12 to -5, then the plain sum.
    const ParkFileFooter footer = FooterOf(file);
    EXPECT_EQ(std::string(file.end() - 12, file.end() - 4), "QZ201100");
    // Footer offsets are negative. Adding one to the unsigned file size wraps round and gives the
    // position counted from the start.
    const size_t preview = file.size() + footer.previewOffset;
    const Bytes previewBlock = DecodeChunkAt(file, preview, sizeof(ParkFilePreview));
    ASSERT_EQ(previewBlock.size(), sizeof(ParkFilePreview));
    EXPECT_EQ(previewBlock[0] | previewBlock[1] << 8, 512);
    EXPECT_EQ(previewBlock[2] | previewBlock[3] << 8, 512);
    EXPECT_EQ(DecodeChunkAt(file, file.size() + footer.summaryOffset, 1000).size(), sizeof(ParkFileSummary));
    // The trails begin with a bare marker, not a chunk header, so it is read directly without
    // decoding.
    EXPECT_EQ(Le32(file, file.size() + footer.trailOffset), kParkFileTrailMarker);
    // The sum covers everything before the last four bytes, the footer's offsets and tag included,
    // but not the checksum itself.
    EXPECT_EQ(Le32(file, file.size() - 4), Sum(file, 0, file.size() - 4));

    // The pool is as it was: nothing was moved for the smaller layout.
    EXPECT_EQ(Bytes(reinterpret_cast<const uint8_t*>(g_ParkState.entities),
                    reinterpret_cast<const uint8_t*>(&g_ParkState.rideTypeValues)),
              entitiesBefore);
}

TEST_F(ParkFileSaveTest, ScenarioFileHasInformationSevenRegionsAndNoTrails)
{
    BuildPark();
    std::strcpy(g_ScenarioInfo.name, "Pine Ridge");
    // A known value here lets the test see that the save restores the marker, which it may change
    // for the file.
    g_ScenarioInfo.editorMarker = 3;
    ASSERT_EQ(SaveScenario("Pine Ridge.sc6"), 0);
    const Bytes file = FileBytes("Pine Ridge.sc6");
    EXPECT_EQ(g_ScenarioInfo.editorMarker, 3); // put back after the save

    ParkFileHeader header;
    std::memcpy(&header, DecodeChunkAt(file, 0, 32).data(), sizeof header);
    EXPECT_EQ(header.kind, kParkFileKindScenario);
    // 3 is the game file's 7 without the 4 that stands for trails.
    EXPECT_EQ(header.flags, 3);
    // A game file has one chunk after the elements. Here the entity block and seven further chunks
    // follow, so a change to the layout of those regions shows up as a changed length in this
    // list.
    EXPECT_EQ(DecodedLengths(file, 13),
              (std::vector<uint32_t>{32, 408, kParkFileObjectListSize, 16, UsedElementBytes(), kParkFileEntityBlock10000,
                                     4, 8, 2, 1082, 16, 4, 483816}));
    ScenarioInfo info;
    // The information chunk comes straight after the header chunk, at 5 + 32 = 37.
    std::memcpy(&info, DecodeChunkAt(file, 37, 408).data(), sizeof info);
    EXPECT_STREQ(info.name, "Pine Ridge");
    EXPECT_EQ(info.editorMarker, 3);
    // An offset of minus the file size points to position 0, where the header is, and so stands
    // for no trails.
    EXPECT_EQ(FooterOf(file).trailOffset, -static_cast<int32_t>(file.size()));
    // This reads the running park, not the file: 123456 - 50000 = 73456. The editor marker is put
    // back after a scenario save, but this total stays set.
    EXPECT_EQ(g_ParkState.park.oldestMonthTotal, 123456 - 50000); // cash minus loan
    EXPECT_STREQ(ParkFileGetEditorName(), "Pine Ridge");
}

TEST_F(ParkFileSaveTest, ScenarioMarkerByteAsSaved)
{
    struct Case {
        int finished;
        int marker;
        uint8_t saved;
    };
    // With neither argument set the marker is saved as it is, 3. The second argument adds the top
    // bit, 3 + 0x80 = 0x83. The first gives 255 whatever the second says, as the last case shows.
    for (const Case& c : {Case{0, 0, 3}, Case{1, 0, 255}, Case{0, 1, 0x83}, Case{1, 1, 255}}) {
        g_ScenarioInfo.editorMarker = 3;
        ASSERT_EQ(SaveScenario("s.sc6", c.finished, c.marker), 0);
        // The two numbers printed on failure run together: 10 means finished 1, marker 0.
        EXPECT_EQ(DecodeChunkAt(FileBytes("s.sc6"), 37, 408)[0], c.saved) << c.finished << c.marker;
        EXPECT_EQ(g_ScenarioInfo.editorMarker, 3);
    }
}

TEST_F(ParkFileSaveTest, LinkedReserveSavesAllRecordsAndAddsTwo)
{
    BuildPark();
    // The flag alone selects the larger layout; no entity past record 10,000 has to be in use.
    g_uParkFlags |= kParkFlagEntityReserveLinked;
    ASSERT_EQ(SaveGame("Big.sv6"), 0);
    const Bytes file = FileBytes("Big.sv6");
    // Byte 1 of the header holds the flags: the usual 7 plus 8 for all records gives 0x0F.
    EXPECT_EQ(DecodeChunkAt(file, 0, 32)[1], 0x0F);
    EXPECT_EQ(DecodedLengths(file, 5).back(), kParkFileRest15000);
    // The stored checksum is the byte sum plus 2, so a sum of 1,000,000 would be stored as
    // 1,000,002.
    EXPECT_EQ(Le32(file, file.size() - 4), Sum(file, 0, file.size() - 4) + 2);
}

TEST_F(ParkFileSaveTest, MarkedTrackAddsTwoToTheChecksum)
{
    g_ParkState.park.rides[4].type = 51;
    // The element's rideIndex of 4 ties it to the ride given type 51 above. Change one index and
    // the other has to follow.
    MapElement* track = Put(1024, 1024, MapElementType::Track, 16, 20);
    track->track.trackType = 100;
    track->track.rideIndex = 4;
    EXPECT_EQ(ParkMapHasMarkedTrack(), 1);
    ASSERT_EQ(SaveGame("Marked.sv6"), 0);
    const Bytes file = FileBytes("Marked.sv6");
    EXPECT_EQ(Le32(file, file.size() - 4), Sum(file, 0, file.size() - 4) + 2);
}

// An entity past record 10,000 in use while the reserve is not linked: the
// smaller layout would leave it out, so all 15,000 are saved.
TEST_F(ParkFileSaveTest, EntityInUsePastTenThousandIsNeverDropped)
{
    Entity& late = g_ParkState.entities[12000];
    late.type = static_cast<uint8_t>(EntityType::Litter);
    late.listId = static_cast<uint8_t>(EntityList::Litter);
    late.index = 12000;
    late.previousInList = kEntityIndexNull;
    late.nextInList = kEntityIndexNull;
    late.litter.creationTick = 777;
    // Head and count must agree with the record, whose two null links make it the sole member of
    // its list. The count moves from list 0 to list 4, which keeps the total unchanged.
    g_ParkState.tail.listHeads[4] = 12000;
    g_ParkState.tail.listCounts[4] = 1;
    g_ParkState.tail.listCounts[0] -= 1;
    ASSERT_EQ(SaveGame("Late.sv6"), 0);
    EXPECT_EQ(DecodeChunkAt(FileBytes("Late.sv6"), 0, 32)[1], 0x0F);

    // Without this reset the record would still be in memory, and the checks below would pass even
    // if the load restored nothing.
    ResetPark();
    ASSERT_EQ(LoadFile(Load::Game, "Late.sv6"), 0);
    EXPECT_EQ(g_ParkState.entities[12000].type, static_cast<uint8_t>(EntityType::Litter));
    EXPECT_EQ(g_ParkState.entities[12000].litter.creationTick, 777u);
}

TEST_F(ParkFileSaveTest, SavingTwiceGivesTheSameBytes)
{
    BuildPark();
    ASSERT_EQ(SaveGame("A.sv6"), 0);
    ASSERT_EQ(SaveGame("B.sv6"), 0);
    // The names differ but the bytes may not, so neither the file name nor the time of saving can
    // go into the file.
    EXPECT_EQ(FileBytes("A.sv6"), FileBytes("B.sv6"));
    ASSERT_EQ(SaveScenario("A.sc6"), 0);
    ASSERT_EQ(SaveScenario("B.sc6"), 0);
    EXPECT_EQ(FileBytes("A.sc6"), FileBytes("B.sc6"));
}

// The person trails are written as they stand: a save leaves the running
// park's buffer byte for byte as it was (it once filled the empty trails).
TEST_F(ParkFileSaveTest, ASaveLeavesThePersonTrailsAsTheyWere)
{
    BuildPark();
    auto* trails = reinterpret_cast<uint8_t*>(g_aPeepTrails);
    // The values run 0, 7, 14 up to 245, then 1 at i = 36, and repeat after 251 bytes. That length
    // matches no power of two, so a shifted or partly cleared buffer shows.
    for (size_t i = 0; i < kPeepTrailBufferSize; ++i)
        trails[i] = static_cast<uint8_t>(i * 7 % 251);
    // This has to come after the fill, which would overwrite the indexes. Equal indexes mean an
    // empty trail, while the bytes around them still hold the pattern.
    g_aPeepTrails[3].readIndex = g_aPeepTrails[3].writeIndex = 4;   // empty, with positions behind
    const std::vector<uint8_t> before(trails, trails + kPeepTrailBufferSize);
    ASSERT_EQ(SaveGame("Trails.sv6"), 0);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), trails));
}

TEST_F(ParkFileSaveTest, PreviewPaletteDoesNotFollowTheAnimatedPalette)
{
    BuildPark();
    PaletteResetWorking();
    PaletteAnimate(0);
    uint8_t early[kPaletteSize][4];
    std::memcpy(early, g_aWorkingPalette, sizeof early);
    ASSERT_EQ(SaveGame("Early.sv6"), 0);
    PaletteAnimate(1660);   // the sparkle and the blinking a step on
    uint8_t running[kPaletteSize][4];
    std::memcpy(running, g_aWorkingPalette, sizeof running);
    // Proves that the palette really moved on; otherwise the equal files below would show nothing.
    ASSERT_NE(std::memcmp(early, running, sizeof running), 0);
    ASSERT_EQ(SaveGame("Late.sv6"), 0);
    EXPECT_EQ(FileBytes("Early.sv6"), FileBytes("Late.sv6"));
    // The save must also leave the palette on screen alone, not reset it to the one used for the
    // preview.
    EXPECT_EQ(std::memcmp(running, g_aWorkingPalette, sizeof running), 0);
}

TEST_F(ParkFileSaveTest, StepWithoutAnOpenFileReportsMinusThree)
{
    int progress = 5;
    int error = 0;
    // A step returns 0 both on failure and while work remains, so a caller has to look at the
    // error as well to know when to stop.
    EXPECT_EQ(ParkFileSaveGameStep(&progress, &error), 0);
    EXPECT_EQ(error, kParkFileErrorNoFile);
    EXPECT_EQ(ParkFileSaveScenarioStep(&progress, &error), 0);
    EXPECT_EQ(error, kParkFileErrorNoFile);
}

TEST_F(ParkFileSaveTest, ProgressCountsTheSteps)
{
    ASSERT_EQ(ParkFileSaveGameBegin("P.sv6", CoreFolderDocuments), 1);
    EXPECT_EQ(ParkFileSaveGameBegin("Q.sv6", CoreFolderDocuments), 0); // one at a time
    std::vector<int> progress;
    int value = 0;
    int error = 0;
    // The finishing call leaves the loop before its value is stored, so the last value is added
    // afterwards. Six steps give 100 * n / 6 rounded down: 100 / 6 is 16, 400 / 6 is 66, and the
    // sixth gives 100.
    while (ParkFileSaveGameStep(&value, &error) == 0 && error == 0)
        progress.push_back(value);
    progress.push_back(value);
    EXPECT_EQ(progress, (std::vector<int>{16, 33, 50, 66, 83, 100}));
}

TEST_F(ParkFileSaveTest, GameDataFolderIsNeverWritten)
{
    EXPECT_EQ(ParkFileSaveGameBegin("P.sv6", CoreFolderGameData), 0);
    // A refused Begin must not count as an open operation, or later saves would be turned away.
    EXPECT_FALSE(ParkFileIsBusy());
}

// A write that fails half-way (the file size limit here) reports -5, leaves
// the old file as it was and no temporary file behind.
TEST_F(ParkFileSaveTest, FailedWriteKeepsTheOldFileWhole)
{
    const Bytes old = {'o', 'l', 'd'};
    WriteFile("Park.sv6", old);
    WriteFile("Park.sc6", old);
    BuildPark();

    int gameError = 0;
    int scenarioError = 0;
    // The limit must stay below the size of both files, or the writes would succeed. The errors
    // come out through captured variables and are checked once the limit no longer applies.
    ASSERT_TRUE(WithFileSizeLimit(200000, [&] {
        gameError = SaveGame("Park.sv6");
        scenarioError = SaveScenario("Park.sc6");
    }));

    EXPECT_EQ(gameError, kParkFileErrorWrite);
    EXPECT_EQ(scenarioError, kParkFileErrorWrite);
    EXPECT_EQ(FileBytes("Park.sv6"), old);
    EXPECT_EQ(FileBytes("Park.sc6"), old);
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "Park.sv6.tmp"));
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "Park.sc6.tmp"));
    EXPECT_FALSE(ParkFileIsBusy());
    EXPECT_EQ(SaveGame("Park.sv6"), 0); // and the next save works
}

TEST_F(ParkFileSaveTest, SummaryHoldsTheParkValues)
{
    BuildPark();
    ParkFileSummary summary;
    ParkFileSummaryBuild(&summary);
    EXPECT_EQ(summary.monthCounter, 17);
    EXPECT_EQ(summary.guestsInPark, 2);
    EXPECT_EQ(summary.rideCount, 1);
    EXPECT_EQ(summary.mapSize, 150);
    EXPECT_EQ(summary.cash.Load(), 123456);
    EXPECT_EQ(summary.scrambledCash.Load(), ParkCashScramble(123456));
    // Guards the line above, which would also pass if the scramble returned its argument
    // unchanged.
    EXPECT_NE(ParkCashScramble(123456), 123456u);
    EXPECT_EQ(summary.companyValue.Load(), 773456);
    EXPECT_STREQ(summary.scenarioKey, "Pine Ridge.sc6");
}

// The file layer closed with a save, a load and a quick save under way: the
// saved park on disk stays as it was, the load is abandoned with the park
// untouched, the quick save is written out whole, and nothing is left open.
TEST_F(ParkFileSaveTest, ClosingTheFileLayerEndsWhatIsUnderWay)
{
    BuildPark();
    ASSERT_EQ(SaveGame("Park.sv6"), 0);
    const Bytes saved = FileBytes("Park.sv6");

    ASSERT_EQ(ParkFileSaveGameBegin("Park.sv6", CoreFolderDocuments), 1);
    int progress = 0, error = 0;
    // One step leaves the save unfinished, so the close meets it half-way.
    ASSERT_EQ(ParkFileSaveGameStep(&progress, &error), 0);
    ParkFileSystemClose();
    EXPECT_FALSE(ParkFileIsBusy());
    EXPECT_EQ(FileBytes("Park.sv6"), saved);
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "Park.sv6.tmp"));

    const int32_t cash = g_iParkCash;
    ASSERT_EQ(ParkFileLoadGameBegin("Park.sv6", CoreFolderDocuments), 1);
    ASSERT_EQ(ParkFileLoadGameStep(&progress, &error), 0);
    ParkFileSystemClose();
    EXPECT_FALSE(ParkFileIsBusy());
    EXPECT_EQ(g_iParkCash, cash);

    ASSERT_EQ(ParkFileQuickSaveBegin(1), 1);
    // The quick save step returns 1 while work remains and 0 when there is none, unlike the game
    // and scenario steps, which return 0 while running.
    ASSERT_EQ(ParkFileQuickSaveStep(), 1);
    ParkFileSystemClose();
    EXPECT_EQ(ParkFileQuickSaveStep(), 0);
    // Closing finishes the quick save instead of dropping it: auto.qds is there and temp.qds is
    // gone.
    EXPECT_TRUE(std::filesystem::exists(DocsDir() / "auto.qds"));
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "temp.qds"));
    EXPECT_EQ(SaveGame("Park.sv6"), 0);   // and the next save works
}
