/*
 * Tests of loading parks through the step-driven file layer: a park is built in the global state,
 * saved, the state is reset, the file is loaded and the result is compared with a byte snapshot or
 * with single fields. Damaged input is made by replacing or patching one chunk of a sound file and
 * then putting the checksum right, so that the load gets past the checksum step and fails at the
 * check under test. The global state, the trail buffer and the files in the documents folder are
 * shared by the steps of a test, so a snapshot has to be taken before the next reset and expected
 * values have to differ from what the running park holds.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/base/park_chunks.h"
#include "core/constants.h"
#include "core/files/scenario_list.h"
#include "core/files/scenario_records.h"
#include "core/park/finance.h"
#include "core/rides/ride_types.h"
#include "tests/core/park_file_fixture.h"
#include "tests/core/scenario_files.h"
#include "tests/engine/log_capture.h"

namespace {

// Records 10,000-14,999 come back from a 10,000-record file as the widening
// makes them; everything else of the block must be as saved.
void ExpectSameBlock(const Bytes& expected, const Bytes& actual, bool widened)
{
    // A fatal assertion leaves only this helper, not the calling test. It has to come first, since
    // the loop below indexes both blocks by the length of the first.
    ASSERT_EQ(expected.size(), actual.size());
    Bytes a = expected;
    Bytes b = actual;
    // The range from the first reserve record up to the tail is zeroed in both copies, so it
    // compares equal whatever either side holds. The tail after it is still compared, and with it
    // the list heads and counts.
    if (widened) {
        const size_t from = offsetof(ParkState, entities) + kEntityReserveFirst * sizeof(Entity);
        const size_t to = offsetof(ParkState, tail);
        std::fill(a.begin() + static_cast<ptrdiff_t>(from), a.begin() + static_cast<ptrdiff_t>(to), 0);
        std::fill(b.begin() + static_cast<ptrdiff_t>(from), b.begin() + static_cast<ptrdiff_t>(to), 0);
    }
    // The blocks are walked by hand so that a failure gives one offset, which can be looked up in
    // ParkState, and not a dump of the bytes. Equal blocks end the walk at a.size().
    size_t first = 0;
    while (first < a.size() && a[first] == b[first])
        ++first;
    EXPECT_EQ(first, a.size()) << "first difference at state offset " << first;
}

// A copy, not a view: the snapshot has to outlive the reset and the load that overwrite the trail
// buffer.
Bytes TrailBytes()
{
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(g_aPeepTrails);
    return Bytes(bytes, bytes + kPeepTrailBufferSize);
}

} // namespace

using ParkFileLoadTest = ParkFileTest;

// Runs the round trip once for each stored form: without the reserve linked, the file holds 10,000
// entity records and is widened on load; with it linked, the reserve is compared byte for byte as
// well.
TEST_F(ParkFileLoadTest, SavedParkComesBackAsSaved)
{
    for (bool reserve : {false, true}) {
        ResetPark();
        BuildPark();
        if (reserve)
            LinkEntityReserve();
        // Makes sure the park is in the form this pass is meant for. Were the flag wrong, the
        // comparison below would mask the wrong range or fail for a misleading reason.
        ASSERT_EQ((g_uParkFlags & kParkFlagEntityReserveLinked) != 0, reserve);
        ASSERT_EQ(SaveGame("Park.sv6"), 0);
        // Taken after the save, so changes that saving itself makes to the state count as part of
        // what was saved.
        const Bytes saved = StateBytes();
        const Bytes trails = TrailBytes();

        ResetPark();
        ASSERT_EQ(LoadFile(Load::Game, "Park.sv6"), 0);
        ExpectSameBlock(saved, StateBytes(), !reserve);
        EXPECT_EQ(TrailBytes(), trails);
        EXPECT_STREQ(ParkFileGetSaveName(), "Park");
        EXPECT_EQ(MapGetSurfaceElement(1280, 1024)->data[1], 7); // the lake
        EXPECT_FALSE(ParkFileIsBusy());
    }
}

// A saved park holds no scenario details: after its load they are read again
// from the scenario file its key names. A key naming a file that is gone, or
// no file at all, leaves the details as they were.
TEST_F(ParkFileLoadTest, ALoadedParkTakesItsScenariosDetailsAgain)
{
    // The scenario file lies in the same documents folder that the keys below refer to, so the
    // first case finds it and the second, Gone.sc6, does not.
    const ScenarioInfo info = scenario_files::Info("Meadow");
    WriteBytes(DocsDir() / "Meadow.sc6", scenario_files::ParkFile(1, &info));
    struct Case {
        const char* scenario;
        const char* details;
    };
    const Case cases[] = {
        {"Meadow.sc6", "Details of the park."},
        {"Gone.sc6", "As before."},
        {nullptr, "As before."},
    };
    for (const Case& c : cases) {
        ResetPark();
        BuildPark();
        if (c.scenario != nullptr)
            ScenarioKeyMake(g_ParkState.park.scenarioKey, c.scenario, CoreFolderDocuments);
        ASSERT_EQ(SaveGame("Park.sv6"), 0);
        // With the state reset, the key used below can only come from the loaded file.
        ResetPark();
        ASSERT_EQ(LoadFile(Load::Game, "Park.sv6"), 0);
        // The buffer starts with a known text, so a read that fails but still writes to it is
        // noticed. The return value is 1 only for the key whose file exists.
        char details[256] = "As before.";
        EXPECT_EQ(ScenarioReadDetailsOfKey(g_ParkState.park.scenarioKey, details, sizeof details),
                  c.scenario != nullptr && std::strcmp(c.scenario, "Meadow.sc6") == 0 ? 1 : 0);
        EXPECT_STREQ(details, c.details) << (c.scenario != nullptr ? c.scenario : "no key");
    }
}

// What a scenario file does not store of the rest of the state (the
// expenditure table, the money histories, the research under way, ...) starts
// as in a new park, whatever the running park had there.
// A park saved before the per-ride-type values held the track feature words
// held prices there, and the save carried no stamp: on load its invented
// types take their default words (and the types their inverted variants
// build with), the others none. A park saved now keeps its words.
TEST_F(ParkFileLoadTest, AParkSavedWithPricesForTheRideTypesTakesTheirDefaultFeatures)
{
    constexpr int kInvented = 55;   // its inverted variant builds with type 56's words
    constexpr int kAlternative = 56;
    constexpr int kNotInvented = 17;
    BuildPark();
    // Every type gets the same non-zero first value, so a type that ends with 0 or with its
    // default words shows that the load replaced it.
    for (auto& values : g_ParkState.rideTypeValues) {
        values[0] = 50; // prices, in tenths
        values[1] = 0;
    }
    // The invented types are a bit set with eight types to a byte: 55 / 8 is byte 6 and 55 % 8 is
    // bit 7, so the mask is 0x80. The modulo binds tighter than the shift.
    g_ParkState.inventedRideTypes[kInvented / 8] |= static_cast<uint8_t>(1 << kInvented % 8);
    ASSERT_EQ(SaveGame("Older.sv6"), 0);
    // The stamp lies in the rest of the state, stored 5,000 entity records short.
    Bytes file = FileBytes("Older.sv6");
    // The five chunks are the header, the object list, the date part, the map elements and the
    // rest; index 4 is the one that holds the stamp.
    const std::vector<ChunkAt> chunks = Chunks(file, 0, 5);
    Bytes rest = DecodeChunkAt(file, chunks[4].start, kParkFileRest10000);
    // An offset in ParkState becomes one in the decoded chunk by taking off where the entity block
    // starts and the bytes of the reserve records, which lie before the stamp but are not stored.
    const size_t stamp = offsetof(ParkState, rideTypeFeaturesStamp) - kParkStateEntityBlock.offset
                       - kParkFileEntityReserveBytes;
    // Proves the computed offset before anything is written there; a changed layout stops the test
    // here instead of zeroing some other field.
    ASSERT_EQ(Le32(rest, stamp), kRideTypeFeaturesStamp);
    PutLe32(rest, stamp, 0);
    file = ReplaceChunk(file, chunks[4], StoredChunk(rest));
    // The checksum covers the replaced chunk, so without this step the load would end at the
    // checksum and not reach the ride type values.
    FixChecksum(file);
    WriteFile("Older.sv6", file);

    ResetPark();
    ASSERT_EQ(LoadFile(Load::Game, "Older.sv6"), 0);
    for (int w = 0; w < 2; ++w) {
        // The invented type and the type its inverted variant builds with both get default words,
        // although only the first has its bit set. Type 17 has neither claim, and its price of 50
        // becomes 0.
        EXPECT_EQ(static_cast<uint32_t>(g_ParkState.rideTypeValues[kInvented][w]), RideTypeDefaultFeatures(kInvented, w));
        EXPECT_EQ(static_cast<uint32_t>(g_ParkState.rideTypeValues[kAlternative][w]),
                  RideTypeDefaultFeatures(kAlternative, w));
        EXPECT_EQ(g_ParkState.rideTypeValues[kNotInvented][w], 0);
    }
    // The load sets the stamp, so the next save carries it and the words are taken as they are
    // from then on.
    EXPECT_EQ(g_ParkState.rideTypeFeaturesStamp, kRideTypeFeaturesStamp);

    g_ParkState.rideTypeValues[kInvented][0] = 0x2; // straight track alone
    ASSERT_EQ(SaveGame("Newer.sv6"), 0);
    ResetPark();
    ASSERT_EQ(LoadFile(Load::Game, "Newer.sv6"), 0);
    EXPECT_EQ(g_ParkState.rideTypeValues[kInvented][0], 0x2);
}

// The expected block is put together from two sources: the saved state for the regions a scenario
// file stores, and a freshly reset park for the gaps between them.
TEST_F(ParkFileLoadTest, ScenarioStartTakesTheStoredRegions)
{
    BuildPark();
    std::strcpy(g_ScenarioInfo.name, "Pine Ridge");
    g_ScenarioInfo.objectiveType = 4;
    ASSERT_EQ(SaveScenario("Pine Ridge.sc6"), 0);
    const Bytes saved = StateBytes();
    // The reference for the gaps is what ParkReset makes, taken before the load so that the two do
    // not depend on each other.
    ResetPark();
    ParkReset();
    const Bytes newPark = StateBytes();

    ResetPark();
    // Fills the rest of the state with a pattern that neither source is expected to hold, so a gap
    // the load forgets to initialise shows as 0x5C.
    std::memset(reinterpret_cast<uint8_t*>(&g_ParkState) + kParkStateRest.offset, 0x5C, kParkStateRest.size);
    ASSERT_EQ(LoadFile(Load::Scenario, "Pine Ridge.sc6"), 0);
    Bytes expected = saved;
    // The walk needs the regions in ascending order without overlap. Each pass copies the gap from
    // the end of the previous region to the start of this one; for a region at offset r of size s
    // the next gap starts at r + s.
    size_t from = kParkStateRest.offset;
    for (const ParkStateRegion& region : kScenarioStateRegions) {
        std::copy(newPark.begin() + static_cast<ptrdiff_t>(from), newPark.begin() + region.offset,
                  expected.begin() + static_cast<ptrdiff_t>(from));
        from = region.offset + region.size;
    }
    ExpectSameBlock(expected, StateBytes(), true);
    // Three values from the gaps are checked by name as well, since a byte offset alone says
    // little about which default went wrong. A new park has no current research item, which is -1
    // and not 0.
    EXPECT_EQ(g_ParkState.expenditure[0][0], 0);
    EXPECT_EQ(g_ParkState.cashHistory[0], kMoneyHistoryNone);
    EXPECT_EQ(g_ParkState.researchCurrentItem, -1);
    EXPECT_STREQ(g_ScenarioInfo.name, "Pine Ridge");
    EXPECT_EQ(g_ScenarioInfo.objectiveType, 4);
    EXPECT_STREQ(ParkFileGetEditorName(), "Pine Ridge");
}

// The scenario list offers a shipped ".sea" whatever the case of its
// extension; starting it must unscramble it the same way.
TEST_F(ParkFileLoadTest, ShippedScenarioStartsWhateverTheCaseOfItsExtension)
{
    BuildPark();
    std::strcpy(g_ScenarioInfo.name, "Gull Point");
    ASSERT_EQ(SaveScenario("Plain.sc6"), 0);
    // The plain bytes are read once and scrambled anew under each name, because the scrambling
    // takes the file name as an input.
    const Bytes plain = FileBytes("Plain.sc6");
    for (const char* name : {"Gull Point.sea", "Gull Point.SEA"}) {
        WriteBytes(DataDir() / name, scenario_files::Scrambled(name, plain));
        ResetPark();
        EXPECT_EQ(LoadFile(Load::Scenario, name, CoreFolderGameData), 0) << name;
        EXPECT_STREQ(g_ScenarioInfo.name, "Gull Point") << name;
    }
}

// Drives the load step by step instead of through LoadFile, to pin down which step refuses the
// file: the checksum is sound and passes, and the kind is looked at in the step after it.
TEST_F(ParkFileLoadTest, WrongKindIsRefusedAtTheHeaderStep)
{
    ASSERT_EQ(SaveGame("Game.sv6"), 0);
    ASSERT_EQ(SaveScenario("Land.sc6"), 0);
    struct Case {
        Load load;
        const char* file;
    };
    for (const Case& c : {Case{Load::Game, "Land.sc6"}, Case{Load::Scenario, "Game.sv6"}}) {
        using Step = int (*)(int*, int*);
        // The begin and the step have to belong to the same kind of load; each case pairs one kind
        // with a file saved as the other.
        Step step = c.load == Load::Game ? ParkFileLoadGameStep : ParkFileLoadScenarioStep;
        ASSERT_EQ((c.load == Load::Game ? ParkFileLoadGameBegin : ParkFileLoadScenarioBegin)(c.file, CoreFolderDocuments), 1);
        int progress = 0;
        int error = 0;
        // A step returns 0 both when there is more to do and when it has failed, so only the error
        // value tells the two apart.
        EXPECT_EQ(step(&progress, &error), 0);
        EXPECT_EQ(error, 0); // the checksum step
        EXPECT_EQ(step(&progress, &error), 0);
        EXPECT_EQ(error, kParkFileErrorBadFile) << c.file;
        EXPECT_FALSE(ParkFileIsBusy());
    }
}

// Covers the reserve records that the round trip above masks out: after the load they have to be
// usable free entities.
TEST_F(ParkFileLoadTest, TenThousandRecordFileWidens)
{
    BuildPark();
    const uint16_t freeCount = g_ParkState.tail.listCounts[0];
    ASSERT_EQ(SaveGame("Small.sv6"), 0);
    ResetPark();
    ASSERT_EQ(LoadFile(Load::Game, "Small.sv6"), 0);
    EXPECT_EQ(g_ParkState.tail.listCounts[0], freeCount); // lowered by 5,000 in the file, raised again
    // The first record, one in the middle and the last one of the reserve. Each is of type 255,
    // knows its own index and belongs to list 0, the list whose count is checked above.
    for (uint16_t i : {10000, 12345, 14999}) {
        const Entity& entity = g_ParkState.entities[i];
        EXPECT_EQ(entity.type, 255);
        EXPECT_EQ(entity.index, i);
        EXPECT_EQ(entity.listId, 0);
    }
}

// A step without a begin before it reports that no file is open, with one code for saved games and
// another for scenarios and the editor. A begin on a missing file returns 0, so no job is started.
TEST_F(ParkFileLoadTest, NoOpenFileGivesTheKindsCode)
{
    int progress = 0;
    int error = 0;
    EXPECT_EQ(ParkFileLoadGameStep(&progress, &error), 0);
    EXPECT_EQ(error, kParkFileErrorNoFile);
    EXPECT_EQ(ParkFileLoadScenarioStep(&progress, &error), 0);
    EXPECT_EQ(error, kParkFileErrorNoFileLoad);
    EXPECT_EQ(ParkFileLoadEditorStep(&progress, &error), 0);
    EXPECT_EQ(error, kParkFileErrorNoFileLoad);
    EXPECT_EQ(ParkFileLoadGameBegin("missing.sv6", CoreFolderDocuments), 0);
}

// Every kind of damage is refused with -4 and leaves the running park, its
// trails and the file layer as they were.
TEST_F(ParkFileLoadTest, DamagedFilesAreRefusedAndTheRunningParkStays)
{
    BuildPark();
    ASSERT_EQ(SaveGame("Good.sv6"), 0);
    const Bytes good = FileBytes("Good.sv6");
    // Chunks: header, object list, date part, elements, rest.
    const std::vector<ChunkAt> chunks = Chunks(good, 0, 5);

    // Files saved from a damaged park state.
    auto savedFrom = [this](const std::function<void()>& damage) {
        // Each damage starts from a fresh park, so the cases do not add up. The save writes the
        // damaged state without complaint and with a valid checksum, which leaves the refusal to
        // the load.
        ResetPark();
        BuildPark();
        damage();
        EXPECT_EQ(SaveGame("Bad.sv6"), 0);
        return FileBytes("Bad.sv6");
    };
    // Takes the bytes by value, so the sound file that the cases share stays as it is.
    auto rechecked = [](Bytes bytes) {
        FixChecksum(bytes);
        return bytes;
    };
    // Replaces one chunk by a stored one with the given data. The chunk itself decodes well, so
    // the refusal comes from the size or the content of that part.
    auto withChunk = [&](size_t index, const Bytes& data) { return rechecked(ReplaceChunk(good, chunks[index], StoredChunk(data))); };
    Bytes headerBytes(32);
    std::memcpy(headerBytes.data(), DecodeChunkAt(good, 0, 32).data(), 32);

    struct Case {
        const char* name;
        const char* reason; // as logged
        Bytes file;
    };
    std::vector<Case> cases;
    cases.push_back({"truncated", "the checksum is wrong", Bytes(good.begin(), good.end() - 1000)});
    // The bytes are sound and only the checksum is off by one, which shows that it is compared
    // exactly.
    cases.push_back({"checksum plus one", "the checksum is wrong", [&] { Bytes b = good; FixChecksum(b, 1); return b; }()});
    // The first byte of a chunk is its encoding; the patched value stands for none that the
    // decoder accepts.
    cases.push_back({"bad encoding", "the date part is damaged", [&] { Bytes b = good; b[chunks[2].start] = 9; return rechecked(b); }()});
    cases.push_back({"run past the chunk", "the date part is damaged", [&] {
                         Bytes b = good;
                         // A chunk has five bytes before its data, so this hits the first run
                         // byte. A literal run is one longer than its code: 0x7F is 127, so 128
                         // bytes are asked for.
                         b[chunks[2].start + 5] = 0x7F; // a literal run of 128 in a chunk of a few bytes
                         return rechecked(b);
                     }()});
    // One byte under the 32 that the header takes.
    cases.push_back({"short header", "the header is damaged", withChunk(0, Bytes(headerBytes.begin(), headerBytes.end() - 1))});
    cases.push_back({"short object list", "the object list is damaged", withChunk(1, Bytes(kParkFileObjectListSize - 1, 0xFF))});
    cases.push_back({"long date part", "the date part is damaged", withChunk(2, Bytes(17, 0))});
    // An element has 8 bytes, and 560,003 bytes leave a remainder of 3. There are plenty of
    // elements, so the case cannot be refused for too few.
    cases.push_back({"elements not whole", "the map elements are damaged", withChunk(3, Bytes(8 * 70000 + 3, 0x80))});
    // 800 bytes are 100 whole elements, which passes the check on the size but leaves tiles of the
    // map without one.
    cases.push_back({"elements short of the map", "the map elements do not cover the map", withChunk(3, Bytes(8 * 100, 0x80))});
    cases.push_back({"rest one byte short", "the park state is damaged", withChunk(4, Bytes(kParkFileRest10000 - 1, 0))});
    cases.push_back({"packed objects past the file", "more packed objects than the file can hold", [&] {
                         Bytes header = headerBytes;
                         // Bytes 2 and 3 hold the count of packed objects; with both at 0xFF it is
                         // 65,535 in either byte order.
                         header[2] = 0xFF;
                         header[3] = 0xFF;
                         // The header chunk keeps its encoding, so the changed bytes are rotated
                         // as the chunk has them and written over the old data behind the
                         // five-byte chunk head. The length is the same, so nothing after it
                         // moves.
                         ParkChunkTransform(ParkChunkRotated, header.data(), header.size(), 0, true);
                         Bytes b = good;
                         std::memcpy(b.data() + 5, header.data(), header.size());
                         return rechecked(b);
                     }()});
    cases.push_back({"entity count too high", "an entity count exceeds the pool", savedFrom([] { g_ParkState.tail.listCounts[2] = 60000; })});
    // The list's first entity is made its own successor. The count stays in range, so it takes a
    // walk along the list to find the loop.
    cases.push_back({"entity list loops", "an entity list leaves the pool or loops", savedFrom([] {
                         Entity& guest = g_ParkState.entities[g_ParkState.tail.listHeads[2]];
                         guest.nextInList = guest.index;
                     })});
    // A pool of 15,000 records has indexes up to 14,999, so this head points outside it.
    cases.push_back({"entity list head outside the pool", "an entity list leaves the pool or loops", savedFrom([] { g_ParkState.tail.listHeads[3] = 15001; })});
    cases.push_back({"ride of an unknown type", "a ride of an unknown type", savedFrom([] { g_ParkState.park.rides[7].type = 200; })});
    cases.push_back({"ride names an empty object slot", "a ride names an empty object slot", savedFrom([] { g_ParkState.park.rides[2].objectIndex = 7; })});
    cases.push_back({"too many stations", "a ride's station or train count is out of range", savedFrom([] { g_ParkState.park.rides[2].stationCount = 9; })});
    // A tile is packed into two bytes, one coordinate in each. This case and the next two put the
    // map size into the low byte, the high byte and again the low byte beside a valid 3; a
    // coordinate equal to the map size is already off the map.
    cases.push_back({"station off the map", "a ride's station lies off the map", savedFrom([] { g_ParkState.park.rides[2].stationStarts[0] = g_uMapSize; })});
    cases.push_back({"entrance off the map", "a ride's station lies off the map", savedFrom([] { g_ParkState.park.rides[2].stationEntrances[1] = static_cast<uint16_t>(g_uMapSize << 8); })});
    cases.push_back({"exit off the map", "a ride's station lies off the map", savedFrom([] { g_ParkState.park.rides[2].stationExits[3] = static_cast<uint16_t>(g_uMapSize | 3 << 8); })});
    cases.push_back({"too many tile animations", "too many tile animations", savedFrom([] { g_ParkState.park.mapAnimationCount = 2001; })});
    cases.push_back({"map size out of range", "the map size is out of range", savedFrom([] { g_ParkState.park.mapSizeTiles = 300; })});

    for (const Case& c : cases) {
        WriteFile("Bad.sv6", c.file);
        ResetPark();
        BuildPark();
        // The file holds 123456, so a load that copied the park before refusing it would show in
        // the cash.
        g_iParkCash = 42; // the running park
        const Bytes running = StateBytes();
        const Bytes trails = TrailBytes();
        LogCapture log;
        EXPECT_EQ(LoadFile(Load::Game, "Bad.sv6"), kParkFileErrorBadFile) << c.name;
        // Compared as a truth value, so a failure prints the name of the case and not the bytes of
        // the state.
        EXPECT_TRUE(StateBytes() == running) << c.name;
        EXPECT_TRUE(TrailBytes() == trails) << c.name;
        EXPECT_FALSE(ParkFileIsBusy()) << c.name;
        // The chunk reader has to let go of its stream on every refusal, or the next load would
        // start with a stale one.
        EXPECT_EQ(g_ParkChunk.stream, nullptr) << c.name;
        // All cases share one error code, so the logged reason is what shows that the intended
        // check refused the file and not an earlier one.
        EXPECT_TRUE(log.Contains(std::string("ParkFile: Bad.sv6 is refused: ") + c.reason)) << c.name;
    }
}

// A file whose format words are above ours comes from a later version of
// the game: refused with that reason, the running park untouched; an older
// word is a file of the same layout and loads.
TEST_F(ParkFileLoadTest, AFileOfANewerVersionIsRefusedAsSuch)
{
    BuildPark();
    ASSERT_EQ(SaveGame("Good.sv6"), 0);
    const Bytes good = FileBytes("Good.sv6");
    const std::vector<ChunkAt> chunks = Chunks(good, 0, 1);
    // Both words are tried on their own, so a check that looks at just one of them fails a case.
    // The last row is one below the current second word and has to load.
    const struct {
        const char* name;
        size_t offset;       // of the word in the header
        uint32_t value;
        int result;
    } cases[] = {
        {"first word newer", 4, 999999, kParkFileErrorNewer},
        {"second word newer", 8, 999999, kParkFileErrorNewer},
        {"second word older", 8, kParkFileVersion2 - 1, 0},
    };
    for (const auto& c : cases) {
        Bytes header = DecodeChunkAt(good, 0, 32);
        // Patches the decoded header; the chunk is then stored again and the checksum redone,
        // which leaves the version word as the only difference from a sound file.
        std::memcpy(header.data() + c.offset, &c.value, sizeof c.value);
        Bytes file = ReplaceChunk(good, chunks[0], StoredChunk(header));
        FixChecksum(file);
        WriteFile("Other.sv6", file);
        ResetPark();
        BuildPark();
        g_iParkCash = 42;
        const Bytes running = StateBytes();
        LogCapture log;
        EXPECT_EQ(LoadFile(Load::Game, "Other.sv6"), c.result) << c.name;
        if (c.result != 0) {
            EXPECT_TRUE(StateBytes() == running) << c.name;
            EXPECT_TRUE(log.Contains("ParkFile: Other.sv6 is refused: it was made by a newer version of Quarnby"))
                << c.name;
        } else {
            // The cash of the file has replaced the 42 of the running park, so the load really
            // took place.
            EXPECT_EQ(g_iParkCash, 123456) << c.name;
        }
    }
}

// The trails are an optional part: with a wrong tag in the footer the park still loads, and the
// trail records are reset instead of being filled from the file.
TEST_F(ParkFileLoadTest, WrongFooterTagLeavesFreshTrails)
{
    BuildPark();
    ASSERT_EQ(SaveGame("Park.sv6"), 0);
    Bytes file = FileBytes("Park.sv6");
    // Changes one byte of the tag, twelve bytes from the end. The checksum is redone afterwards,
    // since otherwise the whole file would be refused.
    file[file.size() - 12] = 'X';
    FixChecksum(file);
    WriteFile("Park.sv6", file);
    ResetPark();
    ASSERT_EQ(LoadFile(Load::Game, "Park.sv6"), 0);
    // 255 in the first position marks a record without a trail.
    for (const PeepTrailRecord& trail : g_aPeepTrails)
        ASSERT_EQ(trail.positions[0], 255);
    EXPECT_EQ(g_iParkCash, 123456);
}

// Each value set here differs from the one expected later, so a field that the editor's load
// leaves alone is caught: cash 900000 becomes 100000, interest 2 becomes 5 and the cash of new
// guests 5000 becomes 1000.
TEST_F(ParkFileLoadTest, EditorOpensASavedParkAsAnUnnamedLandscape)
{
    BuildPark();
    g_iParkCash = 900000;
    g_ParkState.park.interestRate = 2;
    g_ParkState.newGuestCash = 5000;
    g_uParkFlags |= kParkFlagNoMoney | kParkFlagScenarioStarted;
    // Adds a track element on top of the surface, so the tile has to lose it for its count to come
    // back to 1.
    MapElement* track = Put(1024, 1024, MapElementType::Track, 16, 20);
    track->track.rideIndex = 2;
    ASSERT_EQ(SaveGame("Park.sv6"), 0);

    ResetPark();
    // Set after the reset and before the load: the marker belongs to the running editor and is not
    // taken from the file.
    g_ScenarioInfo.editorMarker = 4;
    ASSERT_EQ(LoadFile(Load::Editor, "Park.sv6"), 0);
    EXPECT_STREQ(g_ScenarioInfo.name, "Unnamed");
    EXPECT_EQ(g_ScenarioInfo.category, 4);
    EXPECT_EQ(g_ScenarioInfo.editorMarker, 4);     // the editor's own marker stays
    EXPECT_EQ(g_ParkState.park.rides[2].type, 255); // rides, track and persons are gone
    EXPECT_EQ(MapTileElementCount(MapGetFirstElement(1024, 1024)), 1);
    EXPECT_EQ(EntityListCount(EntityList::Persons), 0);
    EXPECT_EQ(g_ParkState.guestsInPark, 0);
    EXPECT_EQ(g_iParkCash, 100000);
    EXPECT_EQ(g_ParkState.park.interestRate, 5);
    EXPECT_EQ(g_ParkState.newGuestCash, 1000);
    // The running no-money flag of the saved park turns into the request that a landscape carries,
    // while the mark of a started scenario is cleared.
    EXPECT_NE(g_uParkFlags & kParkFlagNoMoneyRequested, 0u);
    EXPECT_EQ(g_uParkFlags & kParkFlagScenarioStarted, 0u);
    EXPECT_EQ(MapGetSurfaceElement(1280, 1024)->data[1], 7); // the landscape stays
}

// The correction is found by the scenario key in the park, so it also applies to a saved game of
// that scenario. Y goes from 2864 to 2128, beside the park entrance at 2112, and height and
// direction change with it.
TEST_F(ParkFileLoadTest, BuiltInScenarioFixMovesTheSpawnPoint)
{
    std::strcpy(g_ParkState.park.scenarioKey, "harbour heights.sea");
    g_ParkState.park.parkEntrances.x[0] = 5024;
    g_ParkState.park.parkEntrances.y[0] = 2112;
    g_ParkState.tail.guestSpawnPoints[0] = {5087, 2864, 4, 0};
    ASSERT_EQ(SaveGame("Harbour.sv6"), 0);
    ResetPark();
    ASSERT_EQ(LoadFile(Load::Game, "Harbour.sv6"), 0);
    const GuestSpawnPoint& spawn = g_ParkState.tail.guestSpawnPoints[0];
    EXPECT_EQ(spawn.y, 2128);
    EXPECT_EQ(spawn.z, 7);
    EXPECT_EQ(spawn.direction, 2);
}

// Calls the rebuild directly, without a file. Stored counts are not trusted: 40 becomes the 2
// guests found queuing, and the 3 at a station where nobody queues becomes 0.
TEST_F(ParkFileLoadTest, QueueCountsAreRecountedFromThePersons)
{
    BuildPark(); // two guests queuing for ride 2, station 0
    g_ParkState.park.rides[2].stationPersonCounts[0] = 40;
    g_ParkState.park.rides[2].stationPersonCounts[1] = 3;
    RideQueueCountsRebuild();
    EXPECT_EQ(g_ParkState.park.rides[2].stationPersonCounts[0], 2);
    EXPECT_EQ(g_ParkState.park.rides[2].stationPersonCounts[1], 0);
}

// No ride opens before it has a station: one that a damaged file holds open
// without any comes back closed, and the log says so; a built one stays open.
TEST_F(ParkFileLoadTest, AnOpenRideWithoutAStationComesBackClosed)
{
    BuildPark();
    RideRecord& unbuilt = g_ParkState.park.rides[2];
    // Both signs of a station are removed, the starts and the count, so the ride is unbuilt by
    // either measure.
    for (uint16_t& start : unbuilt.stationStarts)
        start = kRideTileNull;
    unbuilt.stationCount = 0;
    unbuilt.status = kRideStatusOpen;
    RideRecord& built = g_ParkState.park.rides[3];
    // Copied after the status is set, so both rides are open and differ only in the station. It
    // takes slot 1, leaving slot 0 empty, so a check of the first slot alone would wrongly close
    // this ride.
    built = unbuilt;
    built.stationStarts[1] = RidePackTile(20, 20);
    built.stationCount = 1;
    ASSERT_EQ(SaveGame("Unbuilt.sv6"), 0);

    ResetPark();
    // Has to exist before the load, as the message is logged while the park is being read.
    LogCapture log;
    ASSERT_EQ(LoadFile(Load::Game, "Unbuilt.sv6"), 0);
    EXPECT_EQ(g_ParkState.park.rides[2].status, kRideStatusClosed);
    EXPECT_EQ(g_ParkState.park.rides[3].status, kRideStatusOpen);
    EXPECT_EQ(log.Count("Rides: ride 2 has no station; it is closed"), 1);
}

// A file saved with the editor's marker keeps what the editor had placed; a
// finished scenario opened again is stripped like a saved park.
TEST_F(ParkFileLoadTest, EditorKeepsTheRidesOfAMarkerFileOnly)
{
    struct Case {
        int finished;
        int marker;
        uint8_t rideType;
    };
    // Type 5 is the ride as BuildPark made it and 255 is an empty ride slot. The two saves differ
    // in the finished and marker arguments alone.
    for (const Case& c : {Case{0, 1, 5}, Case{1, 0, 255}}) {
        ResetPark();
        BuildPark();
        g_ScenarioInfo.editorMarker = 3;
        ASSERT_EQ(SaveScenario("Work.sc6", c.finished, c.marker), 0);
        ResetPark();
        ASSERT_EQ(LoadFile(Load::Editor, "Work.sc6"), 0);
        EXPECT_EQ(g_ParkState.park.rides[2].type, c.rideType) << c.marker;
        EXPECT_STREQ(ParkFileGetEditorName(), "Work");
        EXPECT_STREQ(g_ScenarioInfo.name, "Unnamed"); // no scenario text object: the defaults
    }
}

TEST_F(ParkFileLoadTest, ObjectReloadRunsItsTenSteps)
{
    ASSERT_EQ(ParkFileObjectsReloadBegin(), 1);
    int progress = 0;
    int error = 0;
    // Starts at 1 because the call that ends the loop is not counted in its body: nine calls that
    // return 0 and a tenth that finishes give 10. The bound of 100 ends the loop if the job does
    // not finish.
    int calls = 1;
    while (ParkFileObjectsReloadStep(&progress, &error) == 0 && error == 0 && calls < 100)
        ++calls;
    EXPECT_EQ(error, 0);
    EXPECT_EQ(progress, 100);
    EXPECT_LE(calls, 10);
    // Finishing closes the job, so one more step fails as if none had been begun.
    EXPECT_EQ(ParkFileObjectsReloadStep(&progress, &error), 0);
    EXPECT_EQ(error, kParkFileErrorNoFile); // nothing runs any more
}
