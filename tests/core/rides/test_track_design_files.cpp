// Track design files: the run-length code and checksum, a design written and
// read back field by field, older format versions, damaged files refused
// whole, and the design index with its lists.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/base/park_chunks.h"
#include "core/byte_order.h"
#include "core/constants.h"
#include "core/rides/maze.h"
#include "core/rides/ride_types.h"
#include "core/rides/track_design.h"
#include "tests/core/file_test_env.h"
#include "tests/engine/log_capture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// ---- The code and the checksum --------------------------------------------------------------

TEST(TrackDesignCode, RunLengthVectors)
{
    // Each case is used both ways: in is encoded and must give out byte for byte, then out is
    // decoded and must give in again, so a change to either half of the code shows up here.
    struct Case {
        Bytes in;
        Bytes out;
    };
    // A control byte below 0x80 announces that many plus one literal bytes, and a high one
    // announces 257 minus its value copies of the next byte. So 1 leads the literals 1 and 2, 0xFE
    // (254) means three copies of 3, 0 leads the single literal 4, and 0xFF means two copies, the
    // shortest repeat.
    const Case cases[] = {
        {{1, 2, 3, 3, 3, 4}, {1, 1, 2, 0xFE, 3, 0, 4}},
        {{7, 7}, {0xFF, 7}},
        {{5}, {0, 5}},
        {{9, 8, 8, 9}, {0, 9, 0xFF, 8, 0, 9}},
    };
    for (const Case& c : cases) {
        // The encoder is given no output size, so the room must be there beforehand. Even one
        // control byte for every input byte fits into twice the input plus one, and the returned
        // length then trims the vector for the comparison.
        Bytes out(c.in.size() * 2 + 1);
        out.resize(RunLengthEncode(c.in.data(), c.in.size(), out.data(), 125));
        EXPECT_EQ(out, c.out);
        Bytes back(c.in.size());
        size_t decoded = 0;
        ASSERT_TRUE(RunLengthDecode(out.data(), out.size(), back.data(), back.size(), &decoded));
        EXPECT_EQ(decoded, c.in.size());
        EXPECT_EQ(back, c.in);
    }
    // The worst case of the writer stays within the record plus one control byte per 125.
    Bytes alternating(kTrackDesignSize);
    // Zeros and ones in turn hold no two equal neighbours, so the encoder finds nothing to repeat
    // and must write literal runs throughout, which is where its output is longest.
    for (size_t i = 0; i < alternating.size(); ++i)
        alternating[i] = static_cast<uint8_t>(i & 1);
    Bytes out(alternating.size() * 2 + 4);
    // Adding 124 before dividing rounds up, so a last run shorter than 125 bytes still counts its
    // control byte: 250 bytes would need 2 of them and 251 bytes would need 3.
    EXPECT_EQ(RunLengthEncode(alternating.data(), alternating.size(), out.data(), 125),
              alternating.size() + (alternating.size() + 124) / 125);
    // Decoding never writes past its output: a repeat longer than the room is refused.
    const Bytes longRepeat = {0x83, 1}; // 126 bytes of 1
    // 0x83 is 131, and 257 - 131 gives 126 copies. Only 100 bytes are free, so the decoder has to
    // turn the input down rather than fill what fits.
    Bytes small(100);
    size_t decoded = 0;
    EXPECT_FALSE(RunLengthDecode(longRepeat.data(), longRepeat.size(), small.data(), small.size(), &decoded));
}

TEST(TrackDesignCode, ChecksumVectors)
{
    struct Case {
        Bytes in;
        uint32_t sum;
    };
    // The sums follow from adding a byte to the low byte alone and then rotating the word left by
    // 3. For {1, 2}: 1 becomes 8, 8 + 2 = 10 becomes 80. For {0xFF, 0x10}: 0x7F8, then 0xF8 + 0x10
    // keeps only 0x08, so 0x708 becomes 0x3840. Eleven bytes rotate by 33 bits, which is a net 1,
    // so 0x80 ends as 0x100.
    const Case cases[] = {
        {{}, 0},
        {{1, 2}, 80},
        {{0xFF, 0x10}, 0x3840},       // the carry out of the low byte is dropped
        {{0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0x100}, // rotated round the word
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrackDesignChecksum(c.in.data(), c.in.size()), c.sum) << c.in.size();
}

// ---- Files ----------------------------------------------------------------------------------

class TrackDesignFileTest : public FileTest {
protected:
    static constexpr int kCoaster = 52;

    // A design with a little of everything, the fields at values of their own.
    static TrackDesign Sample()
    {
        TrackDesign d{};
        // Every byte of the record starts from zero, because the tests compare whole records and
        // whole areas with memcmp and cut the raw bytes into files of their own.
        std::memset(&d, 0, sizeof d);
        d.rideType = kCoaster;
        d.pieceFeatures = 0x00020080u;
        d.operatingMode = 3;
        // The version sits above the two low bits, which hold the colour mode, here 1. The tests
        // of other versions change the same byte, number 7 of the record, with a version shifted
        // left by 2.
        d.versionAndColourMode = static_cast<uint8_t>(1 | kTrackDesignVersion << 2);
        for (int i = 0; i < 32; ++i) {
            // The two colours of a pair add up to 31 and so are never equal, and the third list
            // runs one ahead of the first. Swapped or shifted colours therefore cannot compare
            // equal by chance.
            d.vehicleColours[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(31 - i)};
            d.vehicleTertiaryColours[i] = static_cast<uint8_t>(i + 1);
        }
        d.entranceStyle = 4;
        d.airTime = 40;
        d.departureFlags = 0x21;
        d.trainCount = 2;
        d.carsPerTrain = 5;
        d.minWaitingTime = 10;
        d.maxWaitingTime = 60;
        // This has to stay 0: the highest option that ride type 52 loads with is 0, as the table
        // of options further down shows. Another value would be lowered by the load and the field
        // comparison would fail.
        d.operationOption = 0;
        d.maxSpeed = 21;
        d.averageSpeed = 9;
        d.rideLength = 700;
        d.maxPositiveVerticalG = 9;
        // A negative value here, and again in the ride statistic and the entrance's x, checks that
        // signs survive the trip through the file.
        d.maxNegativeVerticalG = -3;
        d.maxLateralG = 5;
        d.inversions = 2;
        d.drops = 4;
        d.highestDrop = 17;
        d.excitement = 61;
        d.intensity = 55;
        d.nausea = 33;
        d.rideStatistic = -12;
        for (int i = 0; i < 4; ++i) {
            d.trackMainColours[i] = static_cast<uint8_t>(3 + i);
            d.trackAdditionalColours[i] = static_cast<uint8_t>(9 + i);
            d.trackSupportsColours[i] = static_cast<uint8_t>(20 + i);
        }
        d.flags = kTrackDesignFlagPiece172;
        ObjectHeader vehicle{0x00, {0, 0, 0}, {'C', 'O', 'A', 'S', 'T', 'E', 'R', ' '}, 0x12345678u};
        d.vehicleObject = vehicle;
        d.footprintX = 6;
        d.footprintY = 3;
        // The low five bits hold the lift speed and the bits above them the number of circuits: 5
        // | 1 << 5 is 37, for speed 5 and one circuit.
        d.liftSpeedAndCircuits = static_cast<uint8_t>(5 | 1 << 5);
        // Each piece takes two bytes, its type first, and 255 ends the list. Since 255 cannot
        // stand for a piece there, track type 255 is stored under another number. Five pieces and
        // the end make 11 bytes, so the stored type lies at area[8] and the entrances begin at
        // area[11].
        const uint8_t track[] = {1, 0x10, 0, 0x80, 43, 0, 43, 0, kTrackDesignStoredType255, 0, 255};
        std::memcpy(d.area, track, sizeof track);
        TrackDesignEntranceEntry entrance{};
        entrance.height = kTrackDesignHeightMinusOne;
        entrance.direction = 1 | kTrackDesignEntranceExit;
        entrance.x = -32;
        entrance.y = 64;
        // The three lists follow one another without gaps, so each offset is the sum of what lies
        // before it. The 6-byte entrance fills area[11] to area[16], its list ends at 17, the
        // 22-byte tree starts at 18 and the scenery ends at area[40].
        std::memcpy(d.area + sizeof track, &entrance, sizeof entrance);
        d.area[sizeof track + sizeof entrance] = kTrackDesignListEnd;
        TrackDesignSceneryEntry tree{};
        tree.object = ObjectHeader{0x01, {0, 0, 0}, {'T', 'R', 'E', 'E', ' ', ' ', ' ', ' '}, 7};
        tree.x = -2;
        tree.y = 3;
        tree.z = 1;
        tree.placement = 0x06;
        tree.colour1 = 12;
        std::memcpy(d.area + sizeof track + sizeof entrance + 1, &tree, sizeof tree);
        d.area[sizeof track + sizeof entrance + 1 + sizeof tree] = kTrackDesignListEnd;
        return d;
    }

    void Write(const TrackDesign& design, const char* name, int folder = CoreFolderDocuments)
    {
        // The writer takes its design from the global record, so every call replaces the open
        // design. A test that needs a certain design open must set it after its last Write.
        g_TrackDesign = design;
        if (folder == CoreFolderDocuments) {
            ASSERT_EQ(TrackDesignWriteFile(folder, name), 1);
        } else {
            // A design for the data folder is first written among the documents and then moved, so
            // it does not remain there to be counted as one of the player's.
            ASSERT_EQ(TrackDesignWriteFile(CoreFolderDocuments, name), 1);
            std::filesystem::rename(DocsDir() / name, DataDir() / name);
        }
    }

    // A file of the given body, with a checksum that passes.
    void WriteBody(const Bytes& body, const char* name)
    {
        Bytes file = body;
        // The file ends in the checksum of the encoded body less the marker, lowest byte first.
        // Giving a wrong body the right sum lets it through the checksum, so that the checks
        // behind it are the ones tested.
        const uint32_t sum = TrackDesignChecksum(body.data(), body.size()) - kTrackDesignMarker;
        for (int i = 0; i < 4; ++i)
            file.push_back(static_cast<uint8_t>(sum >> (8 * i)));
        WriteBytes(DocsDir() / name, file);
    }

    static Bytes Encode(const Bytes& plain)
    {
        // The run limit of 125 is the same as in the vectors above. The buffer is sized for the
        // worst case and then cut to the length written.
        Bytes out(plain.size() * 2 + 1);
        out.resize(RunLengthEncode(plain.data(), plain.size(), out.data(), 125));
        return out;
    }

    static Bytes Plain(const TrackDesign& design)
    {
        // The plain form of a file is the record's own bytes in order, so the tests can change a
        // field by its offset: byte 0 is the ride type and byte 7 the version and colour mode.
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&design);
        return Bytes(bytes, bytes + sizeof design);
    }
};

TEST_F(TrackDesignFileTest, SavedAndLoadedFieldByField)
{
    const TrackDesign saved = Sample();
    Write(saved, "Sample.td6");
    // A finished save leaves only the design itself behind, no temporary file beside it.
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "Sample.td6.tmp"));
    // The record is filled with 0xAA before loading, so a field the loader forgot would show that
    // value instead of the one left over from saving.
    std::memset(&g_TrackDesign, 0xAA, sizeof g_TrackDesign);
    ASSERT_EQ(TrackDesignLoad(CoreFolderDocuments, "Sample.td6"), 1);
    const TrackDesign& d = g_TrackDesign;
    // The name of the open design comes from the file name, with its extension taken off.
    EXPECT_STREQ(g_szTrackDesignName, "Sample");
    EXPECT_EQ(d.rideType, saved.rideType);
    EXPECT_EQ(d.pieceFeatures.Load(), saved.pieceFeatures.Load());
    EXPECT_EQ(d.operatingMode, saved.operatingMode);
    EXPECT_EQ(d.versionAndColourMode, saved.versionAndColourMode);
    EXPECT_EQ(std::memcmp(d.vehicleColours, saved.vehicleColours, sizeof d.vehicleColours), 0);
    EXPECT_EQ(d.entranceStyle, saved.entranceStyle);
    EXPECT_EQ(d.airTime, saved.airTime);
    EXPECT_EQ(d.departureFlags, saved.departureFlags);
    EXPECT_EQ(d.trainCount, saved.trainCount);
    EXPECT_EQ(d.carsPerTrain, saved.carsPerTrain);
    EXPECT_EQ(d.minWaitingTime, saved.minWaitingTime);
    EXPECT_EQ(d.maxWaitingTime, saved.maxWaitingTime);
    EXPECT_EQ(d.operationOption, saved.operationOption);
    EXPECT_EQ(d.maxSpeed, saved.maxSpeed);
    EXPECT_EQ(d.averageSpeed, saved.averageSpeed);
    EXPECT_EQ(d.rideLength.Load(), saved.rideLength.Load());
    EXPECT_EQ(d.maxPositiveVerticalG, saved.maxPositiveVerticalG);
    EXPECT_EQ(d.maxNegativeVerticalG, saved.maxNegativeVerticalG);
    EXPECT_EQ(d.maxLateralG, saved.maxLateralG);
    EXPECT_EQ(d.inversions, saved.inversions);
    EXPECT_EQ(d.drops, saved.drops);
    EXPECT_EQ(d.highestDrop, saved.highestDrop);
    EXPECT_EQ(d.excitement, saved.excitement);
    EXPECT_EQ(d.intensity, saved.intensity);
    EXPECT_EQ(d.nausea, saved.nausea);
    EXPECT_EQ(d.rideStatistic.Load(), saved.rideStatistic.Load());
    EXPECT_EQ(std::memcmp(d.trackMainColours, saved.trackMainColours, 12), 0);
    EXPECT_EQ(d.flags.Load(), saved.flags.Load());
    EXPECT_EQ(std::memcmp(&d.vehicleObject, &saved.vehicleObject, sizeof d.vehicleObject), 0);
    EXPECT_EQ(d.footprintX, saved.footprintX);
    EXPECT_EQ(d.footprintY, saved.footprintY);
    EXPECT_EQ(std::memcmp(d.vehicleTertiaryColours, saved.vehicleTertiaryColours, 32), 0);
    EXPECT_EQ(d.liftSpeedAndCircuits, saved.liftSpeedAndCircuits);
    EXPECT_EQ(std::memcmp(d.area, saved.area, sizeof d.area), 0);
    // The lists: track type 255 stays stored as 101; an entrance one step below reads 128.
    EXPECT_EQ(d.area[8], kTrackDesignStoredType255);
    // Both offsets count from the start of the record, not of the area. The entrances come after 5
    // * 2 + 1 = 11 bytes of pieces, and the scenery after 6 + 1 more, at 18.
    EXPECT_EQ(TrackDesignEntrancesOffset(d), kTrackDesignAreaOffset + 11);
    EXPECT_EQ(d.area[11], kTrackDesignHeightMinusOne);
    EXPECT_EQ(TrackDesignSceneryOffset(d), kTrackDesignAreaOffset + 18);
    EXPECT_EQ(d.area[18 + 22], kTrackDesignListEnd);
}

TEST_F(TrackDesignFileTest, APieceItsRideTypeDrawsNothingForLoadsWithAWarning)
{
    // The sample's last piece, track type 255, is one the wooden coaster's
    // painters leave empty; as level track it is one they draw.
    for (const bool undrawn : {true, false}) {
        TrackDesign design = Sample();
        // area[8] is the type byte of the fifth piece. Type 0 leaves the list as long as before,
        // so the two passes differ in that piece alone.
        if (!undrawn)
            design.area[8] = 0;
        Write(design, "Pieces.td6");
        // The capture has to exist before the load, as the warning is given while loading. The
        // load succeeds in both passes: such a piece is reported, not refused.
        LogCapture log;
        ASSERT_EQ(TrackDesignLoad(CoreFolderDocuments, "Pieces.td6"), 1) << undrawn;
        EXPECT_EQ(log.Contains("Pieces.td6 holds 1 pieces its ride type 52 draws nothing for (the first of track type 255)"),
                  undrawn);
    }
}

TEST_F(TrackDesignFileTest, OperationOptionLoweredToTheRideTypes)
{
    TrackDesign design = Sample();
    design.operationOption = 250;
    Write(design, "Fast.td6");
    ASSERT_EQ(TrackDesignLoad(CoreFolderDocuments, "Fast.td6"), 1);
    EXPECT_LT(g_TrackDesign.operationOption, 250);
}

TEST_F(TrackDesignFileTest, OperationOptionLoadsWithinTheTypesHighest)
{
    struct Row {
        int rideType;
        uint8_t saved;
        uint8_t loaded;
    };
    // The loaded value is the smaller of the saved one and the type's highest. For type 0 that is
    // 27, so 40 comes down to 27 while 27 itself stays, which shows that the limit is still
    // allowed.
    for (const Row& row : {Row{0, 40, 27}, Row{0, 27, 27}, Row{12, 50, 40}, Row{25, 200, 180}, Row{52, 3, 0}}) {
        TrackDesign design = Sample();
        design.rideType = static_cast<uint8_t>(row.rideType);
        design.operationOption = row.saved;
        Write(design, "Option.td6");
        ASSERT_EQ(TrackDesignLoad(CoreFolderDocuments, "Option.td6"), 1) << row.rideType;
        EXPECT_EQ(g_TrackDesign.operationOption, row.loaded) << "type " << row.rideType;
    }
}

TEST_F(TrackDesignFileTest, DamagedFilesAreRefusedWhole)
{
    const Bytes plain = Plain(Sample());
    const Bytes encoded = Encode(plain);
    // The byte is changed in the plain record and encoded afterwards. Changing the encoded bytes
    // instead could hit a control byte and damage the file in another way than the case means to.
    auto withVersion = [&](uint8_t byte7) {
        Bytes changed = plain;
        changed[7] = byte7;
        return Encode(changed);
    };
    auto withRideType = [&](uint8_t type) {
        Bytes changed = plain;
        changed[0] = type;
        return Encode(changed);
    };
    Bytes noPieceEnd = plain;
    // With nothing but zeros in the area, the walk over the pieces never meets the 255 that ends
    // them, and has to stop at the end of the area by itself.
    std::fill(noPieceEnd.begin() + kTrackDesignAreaOffset, noPieceEnd.end(), 0);
    Bytes trailing = encoded;
    // Control byte 0 with one literal adds a single byte, so the file decodes to one byte more
    // than a design holds.
    trailing.insert(trailing.end(), {0, 9});
    struct Case {
        const char* what;
        Bytes file;
        bool checksum; // give it a passing checksum
    };
    // Cases with a passing checksum must be caught by what comes after it: the decoded length, the
    // version, the ride type or the piece list. In {20, 1, 2} the control byte promises 21
    // literals and only two follow. Without the flag a byte is changed, and only the checksum can
    // tell.
    const Case cases[] = {
        {"cut in half", Bytes(encoded.begin(), encoded.begin() + static_cast<long>(encoded.size() / 2)), true},
        {"one byte changed", encoded, false},
        {"more than one design", trailing, true},
        {"format version 3", withVersion(3 << 2), true},
        {"ride type 200", withRideType(200), true},
        {"a piece list without its end", Encode(noPieceEnd), true},
        {"a literal run cut by the end", {20, 1, 2}, true},
        {"empty", {}, false},
    };
    const TrackDesign before = Sample();
    for (const Case& c : cases) {
        if (c.checksum) {
            WriteBody(c.file, "Damaged.td6");
        } else {
            Bytes file = c.file;
            // An empty file has no byte to change and is written as it is; indexing its middle
            // would read outside the vector. In the others one bit flips halfway through.
            if (!file.empty())
                file[file.size() / 2] ^= 0x40;
            WriteBytes(DocsDir() / "Damaged.td6", file);
        }
        // The open design and its name are set anew for every case. Comparing the whole record
        // afterwards shows that a refused file has left no field behind, not even those read
        // before the damage was met.
        g_TrackDesign = before;
        std::strcpy(g_szTrackDesignName, "Open");
        EXPECT_EQ(TrackDesignLoad(CoreFolderDocuments, "Damaged.td6"), 0) << c.what;
        EXPECT_EQ(std::memcmp(&g_TrackDesign, &before, sizeof before), 0) << c.what;
        EXPECT_STREQ(g_szTrackDesignName, "Open") << c.what;
    }
    EXPECT_EQ(TrackDesignLoad(CoreFolderDocuments, "Missing.td6"), 0);
}

TEST_F(TrackDesignFileTest, OlderVersionsLoseTheirEntrancesAndScenery)
{
    // Version 1: 12 colour pairs, and a 140-byte block of which 67 bytes count.
    Bytes plain = Plain(Sample());
    // Version 1 shifted into place, with the colour mode left at 0.
    plain[7] = 1 << 2;
    // The first 32 bytes are the 8 before the colours and 12 pairs of 2. The other 20 pairs, bytes
    // 32 to 71, do not exist in this version, so the copy goes on at 72.
    Bytes v1(plain.begin(), plain.begin() + 32);
    v1.insert(v1.end(), plain.begin() + 72, plain.begin() + 96);
    Bytes block(140, 0x77);
    // Each byte that counts holds its own position and the rest hold 0x77. The first of them must
    // arrive as the first main colour, 0, and the last as the lift speed and circuits, 66, so a
    // shift by one byte would show at either end.
    for (int i = 0; i < 67; ++i)
        block[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    v1.insert(v1.end(), block.begin(), block.end());
    v1.insert(v1.end(), plain.begin() + kTrackDesignAreaOffset, plain.end());
    WriteBody(Encode(v1), "Older.td6");
    ASSERT_EQ(TrackDesignLoad(CoreFolderDocuments, "Older.td6"), 1);
    const TrackDesign& d = g_TrackDesign;
    EXPECT_EQ(TrackDesignVersionOf(d), 1);
    EXPECT_EQ(d.trackMainColours[0], 0);
    EXPECT_EQ(d.liftSpeedAndCircuits, 66);
    EXPECT_EQ(d.vehicleColours[12].body, 0) << "version 1 holds 12 colour pairs";
    EXPECT_EQ(d.area[8], kTrackDesignStoredType255) << "the pieces stay";
    // The piece list with its end takes area[0] to area[10]. From 11 on the loader must have put
    // the end mark everywhere, so that walking the entrances or the scenery finds both lists
    // empty.
    for (size_t i = 11; i < kTrackDesignAreaSize; ++i)
        ASSERT_EQ(d.area[i], kTrackDesignListEnd) << i;
    // Written back, it stays a version 1 design and loads to the same record.
    const TrackDesign loaded = d;
    // d refers to the global record that the next load overwrites, which is why loaded is a copy
    // taken before it.
    ASSERT_EQ(TrackDesignWriteFile(CoreFolderDocuments, "Again.td6"), 1);
    ASSERT_EQ(TrackDesignLoad(CoreFolderDocuments, "Again.td6"), 1);
    EXPECT_EQ(std::memcmp(&loaded, &g_TrackDesign, sizeof loaded), 0);

    // Version 0 maze: its own entrance and exit entries stay.
    Bytes maze = Plain(Sample());
    maze[0] = kMazeRideType;
    maze[7] = 0;
    // A maze entry takes four bytes, and one of four zeros ends the list. Two wall tiles, the
    // entrance, the exit and that end make 20 bytes; the three nines after them are leftovers
    // which the loader must replace with end marks.
    const uint8_t entries[] = {0, 0, 0xFF, 0x7F, 1, 0, 0xF0, 0xFF, 0, 1, 2, kTrackDesignMazeEntrance,
                               1, 1, 0, kTrackDesignMazeExit, 0, 0, 0, 0, 9, 9, 9};
    std::copy(std::begin(entries), std::end(entries), maze.begin() + kTrackDesignAreaOffset);
    // Version 0 has the same 12 colour pairs as version 1 but no 140-byte block, so the area
    // follows straight after the bytes taken from 72 to 95.
    Bytes v0(maze.begin(), maze.begin() + 32);
    v0.insert(v0.end(), maze.begin() + 72, maze.begin() + 96);
    v0.insert(v0.end(), maze.begin() + kTrackDesignAreaOffset, maze.end());
    WriteBody(Encode(v0), "Hedges.td6");
    ASSERT_EQ(TrackDesignLoad(CoreFolderDocuments, "Hedges.td6"), 1);
    EXPECT_EQ(std::memcmp(g_TrackDesign.area, entries, 20), 0);
    EXPECT_EQ(g_TrackDesign.area[20], kTrackDesignListEnd);
    EXPECT_EQ(TrackDesignSceneryOffset(g_TrackDesign), kTrackDesignAreaOffset + 20);
}

// ---- The index and the lists ---------------------------------------------------------------------

class TrackDesignIndexTest : public TrackDesignFileTest {
protected:
    void SetUp() override
    {
        TrackDesignFileTest::SetUp();
        // The folders made by the base class must be there first. Starting from an index of none
        // keeps designs listed by an earlier test out of this one.
        TrackDesignIndexRebuild(1); // no designs yet: an index of none
    }
    static std::vector<std::string> UserList()
    {
        std::vector<std::string> names;
        // There is one list for everybody, and building it replaces what the last call built.
        // TrackDesignListGetName and TrackDesignListGetValue answer for the latest list only.
        const int count = TrackDesignListBuildUser();
        for (int i = 0; i < count; ++i)
            names.emplace_back(TrackDesignListGetName(i));
        return names;
    }
};

TEST_F(TrackDesignIndexTest, NaturalCaseInsensitiveOrder)
{
    // Comparing plain characters would put \"10\" before \"9\" and the capitals before the small
    // letters. The names also cover an extension written in capitals, which must be found and
    // taken off as well.
    for (const char* name : {"Loop 10.td6", "loop 9.td6", "Zigzag.td6", "apple.td6", "Banana 2.TD6"})
        Write(Sample(), name);
    Write(Sample(), "Built In.td6", CoreFolderGameData);
    TrackDesignIndexRebuild(1);
    EXPECT_EQ(UserList(), (std::vector<std::string>{"apple", "Banana 2", "loop 9", "Loop 10", "Zigzag"}));
    EXPECT_TRUE(std::filesystem::exists(DocsDir() / "tracks.idx"));

    // The ride type's list holds the built-in design too, with its folder.
    ASSERT_EQ(TrackDesignListBuild(kCoaster, 255), 0) << "the vehicle is neither loaded nor installed";
    EXPECT_EQ(TrackDesignListGetValue(0), 0);
    // The indexes are just past the five user designs, far past any list, and negative. Each must
    // give the placeholder name and 0 instead of reading outside the list.
    for (int index : {5, 2000, -1}) {
        EXPECT_STREQ(TrackDesignListGetName(index), kTrackDesignListNoEntry) << index;
        EXPECT_EQ(TrackDesignListGetValue(index), 0) << index;
    }
    // Called for the list it builds, its names unused. The values and the count checked next
    // belong to the user list again, and the built-in design is not among its five.
    UserList();
    EXPECT_EQ(TrackDesignListGetValue(0), 1);
    EXPECT_EQ(TrackDesignListCount(), 5);
    EXPECT_FALSE(TrackDesignListIsCut());
}

TEST_F(TrackDesignIndexTest, NamesDifferingInCaseOnlyCompareEqual)
{
    // The two names make two files only where the file system tells capitals from small letters;
    // elsewhere the second write would replace the first.
    Write(Sample(), "twin.td6");
    Write(Sample(), "TWIN.td6");
    TrackDesignIndexRebuild(1);
    // Equal names keep a fixed order whatever the folder listing gives.
    EXPECT_EQ(UserList(), (std::vector<std::string>{"TWIN", "twin"}));
}

TEST_F(TrackDesignIndexTest, StaleUntilForced)
{
    Write(Sample(), "First.td6");
    // Without force the index is rebuilt only when the number of files no longer fits it. Here it
    // goes from none to one, so the new file is found.
    TrackDesignIndexRebuild(0);
    EXPECT_EQ(UserList(), (std::vector<std::string>{"First"}));
    // One file taken away and another added: the count is the same.
    std::filesystem::remove(DocsDir() / "First.td6");
    Write(Sample(), "Second.td6");
    TrackDesignIndexRebuild(0);
    // The old name is what is expected here: one file was exchanged for another, the count still
    // agrees, and the index is kept as it was. Only the forced rebuild finds the new name.
    EXPECT_EQ(UserList(), (std::vector<std::string>{"First"}));
    TrackDesignIndexRebuild(1);
    EXPECT_EQ(UserList(), (std::vector<std::string>{"Second"}));

    // The import's count of user designs forces a rebuild when it differs.
    Write(Sample(), "Third.td6");
    // The index knows one user design and is told there are two, so it is rebuilt and 1 comes
    // back. Asked again with the same count it has nothing to do and returns 0.
    EXPECT_EQ(TrackDesignIndexUserCountChanged(2), 1);
    EXPECT_EQ(UserList().size(), 2u);
    EXPECT_EQ(TrackDesignIndexUserCountChanged(2), 0);
}

TEST_F(TrackDesignIndexTest, ADesignThatFailsIsNeverListedForARideType)
{
    Write(Sample(), "Good.td6");
    // Five bytes are too few for a design. The player still sees the file by its name, but a
    // design that cannot be read has no ride type to be listed under.
    WriteBytes(DocsDir() / "Bad.td6", {1, 2, 3, 4, 5});
    TrackDesignIndexRebuild(1);
    EXPECT_EQ(UserList(), (std::vector<std::string>{"Bad", "Good"}));
    // Nothing of the failed file is taken for a design of ride type 255.
    EXPECT_EQ(TrackDesignListBuild(255, 255), 0);
}

TEST_F(TrackDesignIndexTest, TheOpenDesignSurvivesARebuild)
{
    Write(Sample(), "Other.td6");
    TrackDesign open = Sample();
    // 99 differs from the 61 of the file on disk, so a rebuild that left the last design it read
    // in the global record would be noticed.
    open.excitement = 99;
    g_TrackDesign = open;
    std::strcpy(g_szTrackDesignName, "Mine");
    TrackDesignIndexRebuild(1);
    EXPECT_EQ(g_TrackDesign.excitement, 99);
    EXPECT_STREQ(g_szTrackDesignName, "Mine");
}

TEST_F(TrackDesignIndexTest, ADamagedIndexFileIsRebuilt)
{
    Write(Sample(), "Kept.td6");
    TrackDesignIndexRebuild(1);
    // The complete index must load first, so the refusal below can only come from the byte taken
    // away.
    ASSERT_EQ(TrackDesignIndexLoad(), 1);
    Bytes index = ReadBytes(DocsDir() / "tracks.idx");
    index.pop_back(); // no end byte
    WriteBytes(DocsDir() / "tracks.idx", index);
    EXPECT_EQ(TrackDesignIndexLoad(), 0);
    EXPECT_EQ(TrackDesignListBuildUser(), 0);
    // No force is needed: the failed load left an empty index, and its count no longer agrees with
    // the one design in the folder.
    TrackDesignIndexRebuild(0);
    EXPECT_EQ(UserList(), (std::vector<std::string>{"Kept"}));
}

} // namespace

namespace {

// The designs the data tools make, as the game finds them in its data folder.
TEST_F(TrackDesignIndexTest, TheBuiltInDesignsLoadAndAreListed)
{
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(QUARNBY_DATA_DIR)) {
        if (file.path().extension() != ".td6")
            continue;
        const std::string name = file.path().filename().string();
        std::filesystem::copy_file(file.path(), DataDir() / name);
        ASSERT_EQ(TrackDesignLoad(CoreFolderGameData, name.c_str()), 1) << name;
        EXPECT_EQ(TrackDesignVersionOf(g_TrackDesign), kTrackDesignVersion) << name;
        EXPECT_NE(g_TrackDesign.excitement, 0) << name << " was tested";
        // Its figures are those its test run measured: a lap of its pieces
        // (3.2 m a tile, a turn more; a shuttle's out and back) at a speed,
        // with the forces of its turns.
        const TrackDesign& d = g_TrackDesign;
        // The pieces take two bytes each and one end byte follows them, so the sample's 11 bytes
        // would give (11 - 1) / 2 = 5 pieces.
        const size_t pieces = (TrackDesignEntrancesOffset(d) - kTrackDesignAreaOffset - 1) / 2;
        const size_t ways = d.operatingMode == kRideModePoweredShuttle ? 2 : 1;
        EXPECT_GE(d.rideLength, 3 * pieces * ways) << name;
        EXPECT_LE(d.rideLength, 6 * pieces * ways) << name;
        EXPECT_GT(d.averageSpeed, 0) << name;
        EXPECT_GE(d.maxSpeed, d.averageSpeed) << name;
        EXPECT_LT(d.maxSpeed, 30) << name << ": metres a second";
        // These figures are stored in steps of 32 hundredths of a g. 100 >> 5 is 3 for the lower
        // bound, and the sideways limit of 280 becomes 8, so a stored 7 is the most that passes.
        EXPECT_GE(d.maxPositiveVerticalG, 100 >> 5) << name << ": at least 1 g";
        EXPECT_GE(d.maxLateralG, 0) << name;
        EXPECT_LT(d.maxLateralG, 280 >> 5) << name;
        // One piece and the end mark already take three bytes, so an offset above 2 means the
        // design holds at least one piece.
        EXPECT_GT(TrackDesignEntrancesOffset(g_TrackDesign), kTrackDesignAreaOffset + 2) << name;
        ++count;
    }
    // A data folder with no designs would pass the loop without checking anything; this makes it
    // fail.
    EXPECT_GE(count, 3);
    TrackDesignIndexRebuild(0);
    EXPECT_EQ(TrackDesignListBuildUser(), 0) << "built-in designs are not the player's";
}

} // namespace
