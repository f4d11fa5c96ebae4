// Capturing a ride into a track design: where the track starts, the piece
// entries, entrances and their height range, the maze, the length limit of the
// format, the scenery picked around a ride, and the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/objects/object_slots.h"
#include "core/rides/maze.h"
#include "core/rides/track_checks.h"
#include "core/rides/track_design.h"
#include "core/world/entrances.h"
#include "tests/core/file_test_env.h"
#include "tests/core/rides/track_fixture.h"

namespace {

// In z units, eight to a height step, so 112 is 14 * 8. Lay takes this value, while PutDoor and
// PutPath take the step count.
constexpr int kGround = 112; // new land lies at height 14

class TrackDesignCaptureTest : public TrackTest {
protected:
    void SetUp() override
    {
        // The base class builds the world before a ride in it can be chosen. Picked scenery lives
        // outside the fixture, so it is cleared to keep one test's choice out of the next.
        TrackTest::SetUp();
        TrackDesignSetRide(kRide);
        TrackDesignScenerySelectClear();
    }

    // Each entry is two bytes, the piece type and then its flags. Only the type byte is compared
    // with the end mark, so a flags byte of the same value does not stop the walk. Nothing bounds
    // the loop, so call it only after a capture that succeeded.
    static std::vector<int> Pieces()
    {
        std::vector<int> types;
        for (size_t i = 0; g_TrackDesign.area[i] != kTrackDesignListEnd; i += 2)
            types.push_back(g_TrackDesign.area[i]);
        return types;
    }

    // A ride entrance (or exit) element of the ride at a tile and base height.
    static MapElement* PutDoor(int tx, int ty, int base, uint8_t kind, uint8_t direction, int ride = kRide)
    {
        // Heights here are in steps, and the door is five steps tall. The ride's own station
        // fields are not touched; a test that needs them must set them to the same tile.
        MapElement* door = Put(T(tx), T(ty), MapElementType::Entrance, base, base + 5, 0x0F, direction);
        door->data[0] = kind;
        door->data[3] = static_cast<uint8_t>(ride);
        return door;
    }

    // The offset counts from the start of the whole design, not from its area. The bytes are
    // copied out because an entry can begin at any address. The index is not checked: one past the
    // last entry reads the list end mark in the height field.
    static TrackDesignEntranceEntry Entrance(size_t index)
    {
        TrackDesignEntranceEntry entry{};
        std::memcpy(&entry, reinterpret_cast<const uint8_t*>(&g_TrackDesign) + TrackDesignEntrancesOffset(g_TrackDesign)
                                + index * sizeof entry,
                    sizeof entry);
        return entry;
    }
};

// Takes its first list by value because it turns it in place, trying each element as the start.
// The order must still match, lists of different lengths never do, and an empty first list gives
// false.
bool IsRotationOf(std::vector<int> a, const std::vector<int>& b)
{
    for (size_t i = 0; i < a.size(); ++i) {
        if (a == b)
            return true;
        std::rotate(a.begin(), a.begin() + 1, a.end());
    }
    return false;
}

TEST_F(TrackDesignCaptureTest, ACircuitIsWalkedOnceRound)
{
    // In the last argument bit 2 is set, which picks the piece at index 2, the first 43.
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {1, 0, 43, 43, 0, 0, 43, 43}, 0x04));
    ASSERT_EQ(TrackDesignCapture(kRide), 1);
    // A closed circuit has no end to start from, so any starting piece is accepted. A second lap
    // would double the list and fail.
    EXPECT_TRUE(IsRotationOf(Pieces(), {1, 0, 43, 43, 0, 0, 43, 43}));
    EXPECT_EQ(g_TrackDesign.rideType, kCoaster);
    EXPECT_EQ(TrackDesignVersionOf(g_TrackDesign), kTrackDesignVersion);
    // The chain lift of the first turn is in its entry's bit 7.
    const std::vector<int> pieces = Pieces();
    int chained = 0;
    // Counted over the whole list because the starting piece, and so the index of the chained
    // turn, is not fixed.
    for (size_t i = 0; i < pieces.size(); ++i)
        chained += (g_TrackDesign.area[i * 2 + 1] & 0x80) != 0 ? 1 : 0;
    EXPECT_EQ(chained, 1);
    // The footprint is the box of the tiles the track covers (its first piece heads -x).
    int minX = 255, maxX = 0, minY = 255, maxY = 0;
    for (int ty = 0; ty < 64; ++ty)
        for (int tx = 0; tx < 64; ++tx)
            if (TrackAt(tx, ty) != nullptr) {
                minX = std::min(minX, tx);
                maxX = std::max(maxX, tx);
                minY = std::min(minY, ty);
                maxY = std::max(maxY, ty);
            }
    // Both outer tiles belong to the box, hence the one added: tiles 18 to 21 make 4.
    EXPECT_EQ(g_TrackDesign.footprintX, maxX - minX + 1);
    EXPECT_EQ(g_TrackDesign.footprintY, maxY - minY + 1);
}

TEST_F(TrackDesignCaptureTest, AnOpenTrackStartsAtItsFirstPiece)
{
    ASSERT_TRUE(Lay(30, 30, kGround, 2, {0, 1, 0, 43}));
    ASSERT_EQ(TrackDesignCapture(kRide), 1);
    // Here the order is compared exactly, since an open track has just one piece with nothing
    // before it.
    EXPECT_EQ(Pieces(), (std::vector<int>{0, 1, 0, 43}));
}

TEST_F(TrackDesignCaptureTest, EntranceHeightsWithinTheirRange)
{
    ASSERT_TRUE(Lay(30, 30, kGround, 2, {0, 1, 0}));
    struct Case {
        int base;        // of the entrance, steps of 8
        bool captured;
        uint8_t stored;
    };
    // Heights are stored relative to the origin at 14, in one signed byte. 141 gives 127, the
    // highest that fits; 142 gives 128 and the whole capture is refused; 0 gives -14, stored as
    // 242. Minus one has a code of its own, as the height field is also where the list end is
    // read.
    const Case cases[] = {
        {13, true, kTrackDesignHeightMinusOne}, // one step below the origin
        {14 + 127, true, 127},
        {14 + 128, false, 0},
        {0, true, static_cast<uint8_t>(-14)},
    };
    for (const Case& c : cases) {
        MapElement* door = PutDoor(32, 31, c.base, kEntranceKindRide, 1);
        Ride().stationEntrances[0] = RidePackTile(32, 31);
        Ride().stationHeights[0] = static_cast<uint8_t>(c.base);
        EXPECT_EQ(TrackDesignCapture(kRide), c.captured ? 1 : 0) << c.base;
        if (c.captured) {
            const TrackDesignEntranceEntry entry = Entrance(0);
            EXPECT_EQ(entry.height, c.stored) << c.base;
            // The door faces 1 and the first piece 2, so (1 - 2) & 3 is 3.
            EXPECT_EQ(entry.direction, 3) << "relative to the first piece's direction";
            // The door is two tiles ahead in x and one across in y, 64 and 32 units from the
            // origin at (30, 30). The half turn of the design negates both, giving -64 and -32.
            EXPECT_EQ(entry.x.Load(), -32 - 32);
            EXPECT_EQ(entry.y.Load(), -2 * 32 + 32);
            EXPECT_EQ(Entrance(1).height, kTrackDesignListEnd);
        }
        // Removed so that the next case finds only its own door on this tile.
        MapElementRemove(door);
    }
}

// Lays `count` pieces in rows of straight track joined by U-turns of two small turns.
void LayZigzag(int count)
{
    // These variables are the place of the next piece and are moved on by the loop. A row is 130
    // straight pieces and two turns, 132 in all. Odd rows run back, so they need the other turn to
    // keep stepping the same way.
    int32_t x = T(5);
    int32_t y = T(5);
    int direction = 2;
    int32_t z = kGround;
    int row = 0;
    int inRow = 0;
    constexpr int kRowLength = 130;
    for (int i = 0; i < count; ++i) {
        int type = 0;
        if (inRow >= kRowLength)
            type = row % 2 == 0 ? 42 : 43; // rows step towards +y
        int32_t e1 = 0, e2 = 0;
        // A failed assertion returns from this helper only, which is why it has to return void.
        ASSERT_NE(GameCommandExecute(3, x, y, kCommandFlagApply | 0x20, z, direction, TrackTest::kRide, type, &e1, &e2),
                  g_iMoneyFail)
            << "piece " << i;
        // The piece just built is looked up by its first element at the height it was laid.
        MapElement* element = MapTileFind(x, y, [&](const MapElement& e) {
            return e.GetType() == MapElementType::Track && e.track.Sequence() == 0 && e.BaseZ() == z;
        });
        MapElement* next = nullptr;
        // Reads the position by value and writes the following one back into the same variables,
        // so the next round builds onto the end of this piece.
        TrackGetNextPiece(x, y, element, &x, &y, &z, &direction, &next);
        if (++inRow == kRowLength + 2) {
            inRow = 0;
            ++row;
        }
    }
}

TEST_F(TrackDesignCaptureTest, ATrackTooLongForADesignIsRefused)
{
    // Exactly the limit must still be captured whole; the second half of the test adds a single
    // piece.
    LayZigzag(kTrackDesignMaxPieces);
    ASSERT_EQ(TrackDesignCapture(kRide), 1);
    EXPECT_EQ(Pieces().size(), static_cast<size_t>(kTrackDesignMaxPieces));
    EXPECT_EQ(TrackDesignEntrancesOffset(g_TrackDesign), 8160u);

    // One more piece, and the design would lose it: refused with its own reason.
    RideRemoveAllTrack(kRide);
    // The zigzag starts again from the same tile, so the old track had to go first.
    LayZigzag(kTrackDesignMaxPieces + 1);
    // Cleared so that the number checked below can only come from this capture.
    g_uErrorMessageId = 0;
    EXPECT_EQ(TrackDesignCapture(kRide), 0);
    EXPECT_EQ(g_uErrorMessageId, 3353);
}

TEST_F(TrackDesignCaptureTest, AMazeWithItsEntranceAndExit)
{
    MakeRide(kRide, kMazeRideType);
    for (int tx : {40, 41}) {
        MapElement* hedge = Put(T(tx), T(40), MapElementType::Track, 14, 18);
        hedge->track.trackType = 101;
        hedge->track.rideIndex = kRide;
        // The sequence byte is set to the tile number to make the two hedges tell apart in the
        // captured bytes.
        hedge->track.sequence = static_cast<uint8_t>(tx);
        hedge->track.colour = 0x88;
    }
    EXPECT_EQ(TrackDesignCapture(kRide), 0) << "no entrance";
    PutDoor(39, 40, 14, kEntranceKindRide, 2);
    PutDoor(42, 40, 14, kEntranceKindExit, 0);
    Ride().stationEntrances[0] = RidePackTile(39, 40);
    Ride().stationExits[0] = RidePackTile(42, 40);
    ASSERT_EQ(TrackDesignCapture(kRide), 1);
    // Four bytes an entry: x and y in tiles from the first hedge at (40, 40), then for a hedge its
    // sequence and colour, for a door its direction and kind. The entrance at 39 is -1, so 0xFF;
    // the exit at 42 is 2. Four zero bytes close the maze, and the end mark after them closes the
    // empty list that follows.
    const uint8_t expected[] = {0, 0, 40, 0x88, 1, 0, 41, 0x88, 0xFF, 0, 2, kTrackDesignMazeEntrance,
                                2, 0, 0, kTrackDesignMazeExit, 0, 0, 0, 0, kTrackDesignListEnd};
    EXPECT_EQ(std::memcmp(g_TrackDesign.area, expected, sizeof expected), 0);
    // The doors count too: tiles 39 to 42 are four, though the hedges cover two.
    EXPECT_EQ(g_TrackDesign.footprintX, 4);
    EXPECT_EQ(g_TrackDesign.footprintY, 1);
}

TEST_F(TrackDesignCaptureTest, SceneryIsPickedAndDropped)
{
    ASSERT_TRUE(Lay(30, 30, kGround, 2, {0, 1, 0}));
    MapElement* path = PutPath(31, 31, 14);
    MapElement* far = PutPath(40, 40, 14);
    TrackDesignScenerySelectBegin(kRide);
    EXPECT_NE(g_bGamePaused & 0x04, 0);
    TrackDesignScenerySelectNearby();
    EXPECT_EQ(TrackDesignScenerySelectCount(), 1);
    EXPECT_TRUE(TrackDesignScenerySelectCount() == 1 && TrackDesignSceneryIsSelected(path));
    EXPECT_FALSE(TrackDesignSceneryIsSelected(far));
    // A first argument of 0 adds the element and 1 takes it out again, as the counts show.
    EXPECT_EQ(TrackDesignSceneryToggle(0, far, 6, T(40), T(40)), 1);
    EXPECT_EQ(TrackDesignScenerySelectCount(), 2);
    EXPECT_EQ(TrackDesignSceneryToggle(1, far, 6, T(40), T(40)), 1);
    EXPECT_EQ(TrackDesignScenerySelectCount(), 1);
    TrackDesignScenerySelectEnd();
    EXPECT_EQ(g_bGamePaused & 0x04, 0);
}

TEST_F(TrackDesignCaptureTest, AFreeRideSlotSuggestsNoName)
{
    Ride(200).type = kRideTypeNull;
    // SetUp chose kRide, so the free slot has to be chosen in its place.
    TrackDesignSetRide(200);
    EXPECT_STREQ(TrackDesignDefaultName(), "NoRideName");
}

// The world of the capture tests with a file layer over a documents folder.
class TrackDesignSaveTest : public TrackDesignCaptureTest {
protected:
    void SetUp() override
    {
        TrackDesignCaptureTest::SetUp();
        // A folder per test name keeps the tests apart. It is emptied before the test rather than
        // after, so the files of the last run stay on disk.
        m_root = std::filesystem::path(QUARNBY_TEST_TMP) / "track_design_save"
                 / testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "data");
        std::filesystem::create_directories(DocsDir());
        m_engine = std::make_unique<TestFileEngine>((m_root / "data").string(), DocsDir().string());
        m_previousEngine = g_pEngine;
        // The global only borrows the engine; m_engine owns it and must outlive the file system
        // created next.
        g_pEngine = m_engine.get();
        FileSystemCreate();
        FileSystemInit(g_pCoreFileSystem);
    }
    void TearDown() override
    {
        // Undone in reverse: the file system goes while the test engine is still in place, and the
        // old pointer is back before the fixture frees that engine.
        FileSystemDestroy();
        g_pEngine = m_previousEngine;
        TrackDesignCaptureTest::TearDown();
    }
    std::filesystem::path DocsDir() const { return m_root / "docs"; }

private:
    std::filesystem::path m_root;
    std::unique_ptr<TestFileEngine> m_engine;
    BrannicEngine* m_previousEngine = nullptr;
};

TEST_F(TrackDesignSaveTest, OnlyATestedRideIsSaved)
{
    ASSERT_TRUE(Lay(30, 30, kGround, 2, {0, 1, 0}));
    char result[kTrackDesignResultSize];
    EXPECT_EQ(TrackDesignSaveRide(result, sizeof result, 0, "Untested"), 0);
    EXPECT_EQ(result[0], 0);
    EXPECT_FALSE(std::filesystem::exists(DocsDir() / "Untested.td6"));

    Ride().lifecycleFlags |= kRideFlagTested;
    Ride().excitement = 612;
    MapElement* path = PutPath(31, 31, 15, 0x01); // joined towards -x only
    path->data[0] = 0x04 | 1;                      // sloped, rising towards +y, path object 0
    // A reference into the global slots, so the header is copied first and put back after the
    // save.
    ObjectHeader& pathObject = g_aObjectSlots[ObjectSlotBase(kObjectTypeFootpath)].header;
    const ObjectHeader savedPathObject = pathObject;
    pathObject.flags = kObjectTypeFootpath;
    TrackDesignScenerySelectBegin(kRide);
    ASSERT_EQ(TrackDesignSceneryToggle(0, path, 6, T(31), T(31)), 1);
    TrackDesignScenerySelectEnd();
    // The result is kept in a variable so that the header is restored before an assertion can
    // leave the test.
    const int saved = TrackDesignSaveRide(result, sizeof result, 1, "Tested");
    pathObject = savedPathObject;
    ASSERT_EQ(saved, 1);
    EXPECT_EQ(result[0], 1);
    ASSERT_TRUE(std::filesystem::exists(DocsDir() / "Tested.td6"));
    ASSERT_EQ(TrackDesignListBuildUser(), 1);
    EXPECT_STREQ(TrackDesignListGetName(0), "Tested");

    // Loading fills g_TrackDesign from the file, so the checks below read what was written and not
    // what the capture left in memory.
    ASSERT_EQ(TrackDesignLoad(CoreFolderDocuments, "Tested.td6"), 1);
    // The design keeps a tenth of the rating in whole numbers: 612 / 10 is 61.
    EXPECT_EQ(g_TrackDesign.excitement, 61);
    const size_t at = TrackDesignSceneryOffset(g_TrackDesign);
    TrackDesignSceneryEntry entry{};
    std::memcpy(&entry, reinterpret_cast<const uint8_t*>(&g_TrackDesign) + at, sizeof entry);
    // The origin is the first piece's start at (30, 30), heading +x: the path
    // one tile ahead and one to the right, one step above.
    EXPECT_EQ(entry.x, -1);
    EXPECT_EQ(entry.y, -1);
    EXPECT_EQ(entry.z, 1);
    // Turned with the design (its first piece heads +x, a half turn): the
    // edge and the slope direction turn by two, the slope bit stays.
    EXPECT_EQ(entry.placement, 0x04 | 0x10 | 3 << 5);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&g_TrackDesign)[at + sizeof entry], kTrackDesignListEnd);
}

} // namespace
