// Track designs on the map: a design placed by the design command lays the
// same track as building it by hand, refusals leave nothing behind, the
// preview leaves the park as it was, the footprint and outline, the placement
// tool's ghost, and rotating and mirroring coming back to the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

#include "core/base/facade_calls.h"
#include "core/base/file_system.h"
#include "core/base/invalidate.h"
#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/park/finance.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/track_design_place.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"
#include "draw/tile_paint.h"
#include "draw/viewport.h"
#include "tests/core/file_test_env.h"
#include "tests/core/rides/track_fixture.h"

namespace {

// Heights in commands are eight times the element heights, so 14 * 8 = 112. Tests that build map
// elements themselves pass kGround / 8.
constexpr int kGround = 112; // new land lies at height 14
// Given to runs that only mark or measure, which lay no track and so have no ride to lay it for.
constexpr int kNoRide = 255;

// One track element as the comparisons see it.
using Piece = std::tuple<int, int, int, int, int, int, bool>; // tile x, tile y, base, type, direction, sequence, ghost

// Reads every tile row by row and each tile's elements from the bottom up. Two tracks laid in the
// same place and the same order therefore give equal vectors without sorting, as long as no piece
// differs in any of the seven values.
std::vector<Piece> PiecesOf(int ride)
{
    std::vector<Piece> pieces;
    for (int ty = 0; ty < kMapTilesPerSide; ++ty)
        for (int tx = 0; tx < kMapTilesPerSide; ++tx) {
            const MapElement* e = MapGetFirstElement(T(tx), T(ty));
            // The elements of a tile lie next to each other in the store, and only the last one
            // carries the mark that ends them. Stepping on without testing it would run into
            // another tile's elements. A tile without any gives null.
            for (; e != nullptr; ++e) {
                if (e->GetType() == MapElementType::Track && e->track.rideIndex == ride)
                    pieces.emplace_back(tx, ty, e->baseHeight, e->track.trackType, e->GetDirection(),
                                        e->track.Sequence(), e->IsPreview());
                if (e->IsLastOfTile())
                    break;
            }
        }
    return pieces;
}

int RidesInUse()
{
    int count = 0;
    for (const RideRecord& ride : g_ParkState.park.rides)
        count += RideExists(ride) ? 1 : 0;
    return count;
}

class DesignPlaceTest : public TrackTest {
protected:
    // The loop of the track tests: a one-piece station, two small turns, a
    // straight and two more turns back into the station.
    static constexpr int kLoop[] = {1, 43, 43, 0, 43, 43};

    void SetUp() override
    {
        TrackTest::SetUp();
        // The base class is set up first and its rides are then cleared, so the counts in these
        // tests start from zero and include only what a test makes itself.
        RideResetAll(); // the design command makes its own ride
        // These are globals that outlive a test. A rotation, a skipped scenery or a ghost ride
        // left by the one before would turn or change the design placed here.
        g_uTrackDesignRotation = 0;
        g_uViewRotation = 0;
        g_bTrackDesignPreviewNoScenery = false;
        TrackDesignPlacementRidesReset();
        // An x of -1 ends the list of selected tiles, so putting it in the first entry empties the
        // list.
        MapSelectionTiles[0].x = -1;
        MakeLoopDesign();
    }

    // The loop as a design, with an entrance beside the station and an exit
    // across from it.
    static void MakeLoopDesign()
    {
        // The design is made directly in the global record, where the command, the preview and the
        // tool look for it, so these tests need no file.
        TrackDesign& d = g_TrackDesign;
        std::memset(&d, 0, sizeof d);
        d.rideType = kCoaster;
        d.versionAndColourMode = kTrackDesignVersion << 2;
        d.trainCount = 1;
        d.carsPerTrain = 1;
        // Stands in for the footprint that this design does not state.
        d.footprintX = kTrackDesignNoFootprint;
        ObjectHeader none{};
        // A name of 0xEE bytes matches no object in the slots, so the design's vehicle counts as
        // unavailable. The flags are cleared afterwards because they carry the object's type,
        // which must still say ride.
        std::memset(&none, 0xEE, sizeof none);
        none.flags = 0; // a ride object no park has loaded
        d.vehicleObject = none;
        std::strcpy(g_szTrackDesignName, "Corkwood Loop");
        // Offsets that other tests use follow from this order: six pieces of two bytes fill
        // area[0] to area[11], the end is at 12, the entrance starts at 13, the exit at 19, and
        // the two closing end marks are at 25 and 26.
        size_t at = 0;
        for (int type : kLoop) {
            d.area[at++] = static_cast<uint8_t>(type);
            d.area[at++] = 0;
        }
        d.area[at++] = kTrackDesignListEnd;
        // The positions are in map units from the first piece, 32 to a tile. Placed at tile (20,
        // 20) without rotation the entrance comes to (20, 21) and the exit to (20, 19).
        PutEntrance(at, 0, 3, 0, 32);
        at += 6;
        PutEntrance(at, 0, 1 | kTrackDesignEntranceExit, 0, -32);
        at += 6;
        d.area[at++] = kTrackDesignListEnd; // entrances end
        d.area[at++] = kTrackDesignListEnd; // no scenery
    }

    static void PutEntrance(size_t at, uint8_t height, uint8_t direction, int16_t x, int16_t y)
    {
        TrackDesignEntranceEntry entry{};
        entry.height = height;
        entry.direction = direction;
        entry.x = x;
        entry.y = y;
        // Copied as bytes because an entry can start at an odd offset, such as 13, where writing
        // through a pointer to the structure would be misaligned.
        std::memcpy(g_TrackDesign.area + at, &entry, sizeof entry);
    }

    // An object of the type standing in its slot 0 under the name, its data
    // size bytes of zeros; taken out again after the test.
    uint8_t* StandIn(int type, const char* name, size_t size)
    {
        // The fixture owns the bytes and the slot merely points at them. Calling this a second
        // time in a test could move them and would forget the first index, so a test stands in one
        // object only.
        m_standIn.assign(size, 0);
        std::memset(&m_standInHeader, 0, sizeof m_standInHeader);
        m_standInHeader.flags = static_cast<uint8_t>(type);
        // Exactly the header's name field is copied, without an end character, so the name given
        // must have at least that many letters, padded with spaces if it is shorter.
        std::memcpy(m_standInHeader.name, name, sizeof m_standInHeader.name);
        m_standInIndex = ObjectSlotBase(type);
        g_apObjectData[m_standInIndex] = m_standIn.data();
        g_aObjectSlots[m_standInIndex].length = static_cast<uint32_t>(size);
        g_aObjectSlots[m_standInIndex].header = m_standInHeader;
        return m_standIn.data();
    }
    void TearDown() override
    {
        // The slot is emptied before the fixture and its bytes go, or the next test would find an
        // object whose data is freed. An index of -1 means that no object was put in.
        if (m_standInIndex >= 0) {
            g_apObjectData[m_standInIndex] = nullptr;
            g_aObjectSlots[m_standInIndex].length = 0;
            m_standInIndex = -1;
        }
        TrackTest::TearDown();
    }

    // The design's scenery: this one item two tiles along +x and -y of the
    // first piece, clear of the loop.
    static void SetScenery(const ObjectHeader& header, uint8_t placement = 0, uint8_t colour1 = 0)
    {
        // Scenery positions count in whole tiles, unlike those of entrances: x 2 and y -2 from
        // tile (40, 40) is tile (42, 38).
        TrackDesignSceneryEntry entry{};
        entry.object = header;
        entry.x = 2;
        entry.y = -2;
        entry.placement = placement;
        entry.colour1 = colour1;
        // The place is found by walking the lists, so pieces and entrances have to be complete
        // before this is called. A second call finds the same place and replaces the item.
        const size_t at = TrackDesignAreaScenery();
        std::memcpy(g_TrackDesign.area + at, &entry, sizeof entry);
        g_TrackDesign.area[at + sizeof entry] = kTrackDesignListEnd;
    }

    // The loop with one small scenery item whose object no park has loaded.
    static void AddUnloadedScenery()
    {
        // The same filled name as for the vehicle, but with the type of small scenery, so the item
        // is looked up among scenery objects and not found.
        ObjectHeader header{};
        std::memset(&header, 0xEE, sizeof header);
        header.flags = kObjectTypeSmallScenery;
        SetScenery(header);
    }

    std::vector<uint8_t> m_standIn;
    ObjectHeader m_standInHeader{};
    int m_standInIndex = -1;

    // Command 47 at tile (tx, ty); the new ride or -1.
    static int PlaceDesign(int tx, int ty, int z, GameCommandFlags flags = kCommandFlagApply, int32_t* cost = nullptr)
    {
        // The command answers twice: its result is the price or the failure value, and the ride
        // comes through the pointer. The ride is passed on only when the price is no failure.
        // Without the apply flag the command just asks for the price.
        int32_t ride = -1;
        const int32_t result = GameCommandExecute(kCommandPlaceTrackDesign, T(tx), T(ty), flags, z, 0, 0, 0, &ride);
        if (cost != nullptr)
            *cost = result;
        return result == g_iMoneyFail ? -1 : ride;
    }
};

TEST_F(DesignPlaceTest, PlacingTheDesignLaysTheSameTrackAsBuildingItByHand)
{
    MakeRide(kRide, kCoaster);
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {1, 43, 43, 0, 43, 43}));
    // The pieces are copied out before Reset clears the map, because the design is then laid on
    // the same tile of new land and compared with the copy, heights and directions included.
    std::vector<Piece> byHand = PiecesOf(kRide);
    ASSERT_FALSE(byHand.empty());
    Reset();

    // Read after Reset, so the cost of the track laid by hand is not part of the difference.
    const int32_t cash = g_iParkCash;
    const auto& month = g_ParkState.expenditure[0];
    const int64_t construction = month[kExpenditureRideConstruction];
    const int64_t running = month[kExpenditureRideRunningCosts];
    int32_t cost = 0;
    const int ride = PlaceDesign(20, 20, kGround, kCommandFlagApply, &cost);
    ASSERT_GE(ride, 0) << "error " << g_uErrorMessageId;
    // The comparison also covers the ghost flag, so a piece left as a preview by the placement
    // would fail here.
    EXPECT_EQ(PiecesOf(ride), byHand);
    EXPECT_GT(cost, 0);
    EXPECT_EQ(g_iParkCash, cash - cost);
    // The whole price is the ride's construction, as for track laid by hand.
    EXPECT_EQ(month[kExpenditureRideConstruction] - construction, -cost);
    EXPECT_EQ(month[kExpenditureRideRunningCosts], running);
    EXPECT_EQ(RidesInUse(), 1) << "the query pass's ride is gone again";

    const RideRecord& record = g_ParkState.park.rides[ride];
    EXPECT_NE(record.lifecycleFlags & kRideFlagFromDesign, 0u);
    // The design's offsets of 32 and -32 units become one tile to either side of the station. Both
    // doors must be entered in the ride's record and not just stand on the map.
    EXPECT_EQ(record.stationEntrances[0], RidePackTile(20, 21));
    EXPECT_EQ(record.stationExits[0], RidePackTile(20, 19));
    EXPECT_NE(g_TrackDesignRun.result & kTrackDesignResultEntrancePlaced, 0);
    // The position reported for the construction is the middle of the first tile, 16 units in, and
    // 24 units above the ground.
    EXPECT_EQ(g_CommandPosition.x, T(20) + 16);
    EXPECT_EQ(g_CommandPosition.z, kGround + 24);
}

TEST_F(DesignPlaceTest, EachRotationTurnsTheWholeTrack)
{
    for (int rotation = 0; rotation < 4; ++rotation) {
        Reset();
        MakeRide(kRide, kCoaster);
        ASSERT_TRUE(Lay(40, 40, kGround, rotation, {1, 43, 43, 0, 43, 43}));
        // The two calls turn the track by different means: by hand the first piece is laid in the
        // given direction, while the design reads the global rotation. The vectors must still
        // agree.
        const std::vector<Piece> byHand = PiecesOf(kRide);
        Reset();
        g_uTrackDesignRotation = static_cast<uint8_t>(rotation);
        const int ride = PlaceDesign(40, 40, kGround);
        ASSERT_GE(ride, 0) << "rotation " << rotation << " error " << g_uErrorMessageId;
        EXPECT_EQ(PiecesOf(ride), byHand) << "rotation " << rotation;
    }
}

TEST_F(DesignPlaceTest, RefusedWhereLandOrMoneyDoNotAllowIt)
{
    struct Row {
        const char* what;
        bool owned;
        int32_t cash;
        uint16_t error;
    };
    // One reason to refuse per row, with everything else in order, so that the error expected can
    // come from no other check.
    const Row rows[] = {
        {"land not owned", false, 1000000, 1729},
        {"no money", true, 0, kTextIdCannotAfford},
    };
    for (const Row& row : rows) {
        Reset();
        if (!row.owned)
            SetOwnership(1, 1, 148, 148, 0);
        g_iParkCash = row.cash;
        EXPECT_EQ(PlaceDesign(20, 20, kGround), -1) << row.what;
        EXPECT_EQ(g_uErrorMessageId, row.error) << row.what;
        EXPECT_EQ(RidesInUse(), 0) << row.what;
        // A refused placement may have had a ride while it was being tried. Neither that ride nor
        // any track in the first slots may remain, and the money must be untouched.
        for (int ride = 0; ride < 4; ++ride)
            EXPECT_TRUE(PiecesOf(ride).empty()) << row.what;
        EXPECT_EQ(g_iParkCash, row.cash) << row.what;
    }
}

TEST_F(DesignPlaceTest, QueryPricesWithoutLeavingARide)
{
    int32_t cost = 0;
    // Flags of 0 ask for the price only. The command still needs a ride to price the track with,
    // and has to remove it before it returns.
    PlaceDesign(20, 20, kGround, 0, &cost);
    EXPECT_GT(cost, 0) << g_uErrorMessageId;
    EXPECT_EQ(RidesInUse(), 0);
    EXPECT_TRUE(PiecesOf(0).empty());
}

TEST_F(DesignPlaceTest, AnEntranceWithoutItsStationAheadIsSkipped)
{
    // The entrance one tile further from the station than the track lies.
    PutEntrance(2 * 6 + 1, 0, 3, 0, 64);
    // At y 64 the entrance would stand on tile (20, 22), with no station on the tile next to it.
    // It alone is left out: the ride is still built, and the exit in its usual place is entered.
    const int ride = PlaceDesign(20, 20, kGround);
    ASSERT_GE(ride, 0) << g_uErrorMessageId;
    EXPECT_EQ(g_ParkState.park.rides[ride].stationEntrances[0], kRideTileNull);
    EXPECT_EQ(g_ParkState.park.rides[ride].stationExits[0], RidePackTile(20, 19));
}

TEST_F(DesignPlaceTest, FootprintMarksEveryTileAndTheFullExtents)
{
    MakeRide(kRide, kCoaster);
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {1, 43, 43, 0, 43, 43}));
    std::vector<std::pair<int, int>> tiles;
    int32_t minX = T(20), maxX = T(20), minY = T(20), maxY = T(20);
    for (const Piece& p : PiecesOf(kRide)) {
        const std::pair<int, int> tile(std::get<0>(p), std::get<1>(p));
        // Several track elements can stand on one tile, while the footprint must name a tile only
        // once. The list of distinct tiles gives the number to expect.
        if (std::find(tiles.begin(), tiles.end(), tile) == tiles.end())
            tiles.push_back(tile);
        minX = std::min(minX, T(tile.first));
        maxX = std::max(maxX, T(tile.first));
        minY = std::min(minY, T(tile.second));
        maxY = std::max(maxY, T(tile.second));
    }
    Reset();
    // Marking fills in the selected tiles and the extents without laying track, so it needs
    // neither a ride nor pointers for the raise and the cost.
    TrackDesignPlaceRun(T(20), T(20), kGround, kTrackDesignRunMark, kNoRide, nullptr, nullptr);
    int marked = 0;
    for (; MapSelectionTiles[marked].x != -1; ++marked) {
        const std::pair<int, int> tile(MapSelectionTiles[marked].x / 32, MapSelectionTiles[marked].y / 32);
        const bool entranceTile = tile == std::make_pair(20, 21) || tile == std::make_pair(20, 19);
        EXPECT_TRUE(entranceTile || std::find(tiles.begin(), tiles.end(), tile) != tiles.end())
            << tile.first << "," << tile.second;
    }
    // The tiles of the track and one each for entrance and exit. With every marked tile known to
    // belong to the design, the equal count also rules out a tile missing or marked twice.
    EXPECT_EQ(marked, static_cast<int>(tiles.size()) + 2);
    EXPECT_NE(MapSelectionFlags & kMapSelectionTilesShown, 0);
    EXPECT_LE(g_TrackDesignRun.minX, minX);
    EXPECT_GE(g_TrackDesignRun.maxX, maxX);
    // The exit stands one tile below the station in y, so the extents must reach 32 units further
    // than the track does.
    EXPECT_LE(g_TrackDesignRun.minY, minY - 32) << "the exit lies beyond the track";
    EXPECT_GE(g_TrackDesignRun.maxY, maxY);
    EXPECT_TRUE(PiecesOf(kNoRide).empty());
}

TEST_F(DesignPlaceTest, MeasureFindsTheRaiseOverHigherGround)
{
    // Started at -1, so that the 0 expected on level ground shows the run really wrote its answer.
    int16_t raise = -1;
    TrackDesignPlaceRun(T(20), T(20), kGround, kTrackDesignRunMeasure, kNoRide, &raise, nullptr);
    EXPECT_EQ(raise, 0);
    Shape(19, 20, 16, 0); // one tile of the loop two steps higher
    TrackDesignPlaceRun(T(20), T(20), kGround, kTrackDesignRunMeasure, kNoRide, &raise, nullptr);
    // The raised tile lies at 16 * 8 = 128 and the ground at 112, so the whole design must go up
    // by 16 to clear it. The tool's height for that tile is then 112 + 16 = 128.
    EXPECT_EQ(raise, 16 * 8 - kGround);
    EXPECT_EQ(TrackDesignPlacementBaseHeight(T(20), T(20)), kGround + 16);
}

TEST_F(DesignPlaceTest, PreviewLeavesTheParkAsItWas)
{
    MakeRide(kRide, kCoaster);
    ASSERT_TRUE(Lay(30, 30, kGround, 0, {0, 0})); // a ride of the park's own
    // A view turned to 1 tells a rotation put back from one merely set to 0.
    g_uViewRotation = 1;
    const uint16_t mapSize = g_uMapSize;
    const uint16_t mapUnits = g_uMapSizeUnits;
    const MapElement* storeBase = g_pElementStoreBase;
    const MapElement* nextFree = g_pNextFreeElement;
    // The preview builds on the same globals as the park. What is copied here is everything it
    // could disturb: the elements in use, the first element of each tile, the rides as raw bytes,
    // the money and the number of animations.
    const std::vector<MapElement> store(g_ParkState.elementStore, g_ParkState.elementStore + (nextFree - storeBase));
    std::vector<MapElement*> tiles(g_apMapTiles, g_apMapTiles + kMapTileCount);
    std::vector<uint8_t> rides(reinterpret_cast<const uint8_t*>(g_ParkState.park.rides),
                               reinterpret_cast<const uint8_t*>(g_ParkState.park.rides) + sizeof g_ParkState.park.rides);
    const int32_t cash = g_iParkCash;
    const uint16_t animations = g_uMapAnimationCount;

    int32_t cost = 0;
    // Each flag starts as the opposite of the answer expected, so a flag that the preview does not
    // write fails the test.
    bool vehicleUnavailable = false;
    bool sceneryUnavailable = true;
    EXPECT_TRUE(TrackDesignPreviewBuild(&cost, &vehicleUnavailable, &sceneryUnavailable));
    EXPECT_GT(cost, 0);
    EXPECT_TRUE(vehicleUnavailable);
    EXPECT_FALSE(sceneryUnavailable);

    EXPECT_EQ(g_uMapSize, mapSize);
    EXPECT_EQ(g_uMapSizeUnits, mapUnits);
    EXPECT_EQ(g_uViewRotation, 1);
    EXPECT_EQ(g_uTrackDesignRotation, 0);
    EXPECT_EQ(g_pElementStoreBase, storeBase);
    EXPECT_EQ(g_pNextFreeElement, nextFree);
    // Comparing the elements byte by byte, with the store's address and its first free element
    // unchanged, shows the park is back in place and not just similar to what it was.
    EXPECT_EQ(std::memcmp(store.data(), g_ParkState.elementStore, store.size() * sizeof(MapElement)), 0);
    EXPECT_TRUE(std::equal(tiles.begin(), tiles.end(), g_apMapTiles));
    EXPECT_EQ(std::memcmp(rides.data(), g_ParkState.park.rides, rides.size()), 0);
    EXPECT_EQ(g_iParkCash, cash);
    EXPECT_EQ(g_uMapAnimationCount, animations) << "the design's entrance animates on the scratch map only";
    EXPECT_FALSE(g_bTrackBuildingDesignPreview);

    // The extents are asked for after the park is back, so the preview's size must have been kept
    // apart from the map it was measured on.
    int32_t x = 0, y = 0, z = 0, size = 0;
    TrackDesignPreviewExtents(&x, &y, &z, &size);
    EXPECT_GT(size, 0);
}

// A preview is drawn at the closest zoom at which its picture fits the view
// with two pixels to spare at each side, and at level 3 when none does.
TEST(DesignPreview, TheZoomIsTheClosestAtWhichThePictureFits)
{
    struct Case {
        int32_t width, height, viewWidth, viewHeight;
        int zoom;
    };
    // Two pixels at each side leave 736 by 330 of a view of 740 by 334, and each level doubles
    // what fits: 1472 by 660 at level 1 and 2944 by 1320 at level 2. A picture of 1408 by 900 is
    // too tall for level 1 and takes 2, while one 4000 wide needs 3.
    constexpr Case kCases[] = {
        {100, 50, 740, 334, 0},    // small: the closest
        {736, 330, 740, 334, 0},   // just fits
        {737, 300, 740, 334, 1},   // a unit wider: one pixel too many
        {1408, 600, 740, 334, 1},  // a long design
        {1408, 900, 740, 334, 2},  // and a tall one
        {4000, 2000, 740, 334, 3}, // the largest coaster
        {9000, 9000, 740, 334, 3}, // larger than any level: the farthest
        {100, 50, 4, 4, 3},        // no room at all
    };
    for (const Case& c : kCases)
        EXPECT_EQ(TrackDesignPreviewZoom(c.width, c.height, c.viewWidth, c.viewHeight), c.zoom)
            << c.width << " x " << c.height;
}

TEST_F(DesignPlaceTest, GhostFollowsThePointerAndGoesWithTheTool)
{
    TrackDesignPlacementInfo info{};
    // The tool keeps the pointer and reports through it in later calls that are not given it
    // again, so info has to live until the tool has ended.
    TrackDesignPlacementBegin(2, &info);
    EXPECT_EQ(info.status, kDesignPlacementReady);
    TrackDesignPlacementMove(T(20), T(20));
    ASSERT_TRUE(TrackDesignPlacementGhostPresent()) << info.text;
    EXPECT_EQ(info.status, kDesignPlacementReady);
    EXPECT_GT(info.cost, 0);
    const int ghost = info.ghostRide;
    ASSERT_NE(ghost, kNoRide);
    // Read while the ghost stands. Its ride number is kept in a local because the tool may change
    // info once the ghost is gone.
    const std::vector<Piece> pieces = PiecesOf(ghost);
    ASSERT_FALSE(pieces.empty());
    for (const Piece& p : pieces)
        EXPECT_TRUE(std::get<6>(p));
    // info.cost shows what the ride would cost, but the ghost is laid without paying for it.
    EXPECT_EQ(g_iParkCash, 1000000) << "ghosts are free";
    EXPECT_NE(MapSelectionFlags & kMapSelectionTilesShown, 0);

    // Leaving the map must take away the ghost, its ride and the marked tiles, not only hide them.
    TrackDesignPlacementMove(0x8000, 0x8000); // off the map
    EXPECT_FALSE(TrackDesignPlacementGhostPresent());
    EXPECT_TRUE(PiecesOf(ghost).empty());
    EXPECT_EQ(MapSelectionFlags & kMapSelectionTilesShown, 0);
    EXPECT_EQ(RidesInUse(), 0);

    TrackDesignPlacementMove(T(20), T(20));
    ASSERT_TRUE(TrackDesignPlacementGhostPresent());
    // The second ghost is still standing when the tool ends, so ending has to do the same clearing
    // as moving off the map.
    TrackDesignPlacementEnd();
    EXPECT_FALSE(TrackDesignPlacementGhostPresent());
    EXPECT_EQ(RidesInUse(), 0);
    for (int ride = 0; ride < 4; ++ride)
        EXPECT_TRUE(PiecesOf(ride).empty());
}

TEST_F(DesignPlaceTest, ConfirmPlacesTheRideWhereTheGhostWas)
{
    TrackDesignPlacementInfo info{};
    TrackDesignPlacementBegin(2, &info);
    TrackDesignPlacementMove(T(20), T(20));
    ASSERT_TRUE(TrackDesignPlacementGhostPresent());
    // The price shown with the ghost is kept to compare with the price paid, as confirming fills
    // in info again.
    const int64_t ghostCost = info.cost;
    TrackDesignPlacementConfirm();
    ASSERT_EQ(info.status, kDesignPlacementReady) << info.text;
    EXPECT_FALSE(TrackDesignPlacementGhostPresent());
    // The subject packs two values: the ride above the low eight bits, and in those bits a 7. Ride
    // 3 would give 3 * 256 + 7 = 775.
    const int ride = static_cast<int>(info.subject >> 8);
    EXPECT_EQ(info.subject & 0xFF, 7);
    EXPECT_EQ(RidesInUse(), 1);
    EXPECT_FALSE(PiecesOf(ride).empty());
    for (const Piece& p : PiecesOf(ride))
        EXPECT_FALSE(std::get<6>(p));
    EXPECT_EQ(info.cost, ghostCost);
    EXPECT_EQ(info.result, ghostCost);
    EXPECT_EQ(info.entrancePlaced, 1);
    EXPECT_EQ(info.x, T(20) + 16);
    // Ending removes only what belongs to the ghost. The confirmed ride no longer does, and its
    // pieces have lost the preview flag.
    TrackDesignPlacementEnd();
    EXPECT_EQ(RidesInUse(), 1) << "the placed ride stays";
}

TEST_F(DesignPlaceTest, ConfirmWithoutMoneyStopsAtOnce)
{
    TrackDesignPlacementInfo info{};
    TrackDesignPlacementBegin(0, &info);
    TrackDesignPlacementMove(T(20), T(20));
    // The money goes after the ghost is up, so the failure can come only from confirming. It must
    // be reported at once as an error, with no ride left over.
    g_iParkCash = 0;
    TrackDesignPlacementConfirm();
    EXPECT_EQ(info.status, kDesignPlacementFailed);
    EXPECT_EQ(info.code, kDesignPlacementCodeError);
    EXPECT_EQ(g_uErrorMessageId, kTextIdCannotAfford);
    EXPECT_EQ(RidesInUse(), 0);
    TrackDesignPlacementEnd();
}

TEST_F(DesignPlaceTest, FourRotationsAndTwoMirrorsReturnToTheStart)
{
    TrackDesignPlacementInfo info{};
    TrackDesignPlacementBegin(1, &info);
    const uint8_t first = g_uTrackDesignRotation;
    // The first 64 bytes hold all three lists of this design, which end at area[26], so any change
    // that mirroring makes lies inside them.
    std::vector<uint8_t> before(g_TrackDesign.area, g_TrackDesign.area + 64);
    std::vector<uint8_t> seen;
    for (int i = 0; i < 4; ++i) {
        TrackDesignPlacementRotate();
        seen.push_back(g_uTrackDesignRotation);
    }
    // The rotation goes up by one and wraps at 4: from 3 the next is 0, and after four turns it is
    // back at the start.
    EXPECT_EQ(seen, (std::vector<uint8_t>{static_cast<uint8_t>((first + 1) & 3), static_cast<uint8_t>((first + 2) & 3),
                                           static_cast<uint8_t>((first + 3) & 3), first}));
    TrackDesignPlacementMirror();
    // Mirroring negates the rotation within 0 to 3: 1 and 3 change places while 0 and 2 stay. A
    // second mirror therefore brings back both the rotation and the design's bytes.
    EXPECT_EQ(g_uTrackDesignRotation, static_cast<uint8_t>(-first & 3));
    EXPECT_NE(std::memcmp(before.data(), g_TrackDesign.area, before.size()), 0);
    TrackDesignPlacementMirror();
    EXPECT_EQ(g_uTrackDesignRotation, first);
    EXPECT_EQ(std::memcmp(before.data(), g_TrackDesign.area, before.size()), 0);
    TrackDesignPlacementEnd();
}

TEST_F(DesignPlaceTest, MirrorTurnsPiecesAndEntrances)
{
    TrackDesignMirror();
    const uint8_t* area = g_TrackDesign.area;
    // Each piece is replaced by its counterpart from the table while its second byte keeps its
    // place, so the second piece's type is at area[2].
    EXPECT_EQ(area[0], kTrackMirrorPiece[1]);
    EXPECT_EQ(area[2], kTrackMirrorPiece[43]);
    TrackDesignEntranceEntry entrance{};
    // The entrance at 13 and the exit at 19 change sides: y goes from 32 to -32 and back the other
    // way, and the odd directions 3 and 1 change places. The bit that marks the exit must survive
    // the change.
    std::memcpy(&entrance, area + 13, sizeof entrance);
    EXPECT_EQ(static_cast<int16_t>(entrance.y), -32);
    EXPECT_EQ(entrance.direction, 1);
    std::memcpy(&entrance, area + 19, sizeof entrance);
    EXPECT_EQ(static_cast<int16_t>(entrance.y), 32);
    EXPECT_EQ(entrance.direction, 3 | kTrackDesignEntranceExit);
}

TEST_F(DesignPlaceTest, MirroredDesignPlacesTheMirroredTrack)
{
    TrackDesignMirror();
    const int ride = PlaceDesign(20, 20, kGround);
    ASSERT_GE(ride, 0) << g_uErrorMessageId;
    // Taken before Reset, so the mirrored design can be compared with the same track laid by hand
    // on an empty map.
    std::vector<Piece> placed = PiecesOf(ride);
    Reset();
    MakeRide(kRide, kCoaster);
    std::vector<int> mirrored;
    // Mirroring keeps the order of the pieces and changes only their types, so looking up each
    // type of the loop gives the track to build.
    for (int type : kLoop)
        mirrored.push_back(kTrackMirrorPiece[type]);
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {mirrored[0], mirrored[1], mirrored[2], mirrored[3], mirrored[4], mirrored[5]}));
    EXPECT_EQ(PiecesOf(kRide), placed);
}

TEST_F(DesignPlaceTest, OutlineDrawsThePlanCentred)
{
    constexpr int32_t kWidth = 192;
    constexpr int32_t kHeight = 64;
    std::vector<uint8_t> pixels(kWidth * kHeight, 0);
    TrackDesignPlacementOutlineDraw(pixels.data(), kWidth, kHeight, 0);
    int station = 0, track = 0, background = 0;
    int32_t sumColumn = 0;
    // Each comparison adds 1 where it holds: 222 is counted for the station, 218 for other track
    // and 220 for the background. The sum checked below proves that no pixel has another value.
    for (int32_t i = 0; i < kWidth * kHeight; ++i) {
        station += pixels[i] == 222;
        track += pixels[i] == 218;
        background += pixels[i] == 220;
        if (pixels[i] != 220)
            sumColumn += i % kWidth;
    }
    EXPECT_GT(station, 0);
    EXPECT_GT(track, 0);
    EXPECT_EQ(station + track + background, kWidth * kHeight);
    // The mean column of all the pixels drawn, which must come within 12 of the middle, 96. The
    // leeway is needed because the loop does not lie evenly about its middle.
    const int32_t middle = sumColumn / (station + track);
    EXPECT_NEAR(middle, kWidth / 2, 12);
}

// A long design's plan is drawn smaller, whole: at full size its two ends
// would lie outside the outline and the middle would show only the
// background.
TEST_F(DesignPlaceTest, OutlineShrinksALongPlanToShowItWhole)
{
    // Only the area is rewritten; the rest of the record stays that of the loop. Sixty-one pieces
    // of two bytes and three end marks take 125 bytes.
    TrackDesign& d = g_TrackDesign;
    size_t at = 0;
    d.area[at++] = 1; // the station, then 60 tiles of straight track
    d.area[at++] = 0;
    for (int piece = 0; piece < 60; ++piece) {
        d.area[at++] = 0;
        d.area[at++] = 0;
    }
    d.area[at++] = kTrackDesignListEnd;
    d.area[at++] = kTrackDesignListEnd; // no entrances
    d.area[at++] = kTrackDesignListEnd; // no scenery
    constexpr int32_t kWidth = 192;
    constexpr int32_t kHeight = 64;
    std::vector<uint8_t> pixels(kWidth * kHeight, 0);
    TrackDesignPlacementOutlineDraw(pixels.data(), kWidth, kHeight, 0);
    // The box starts inside out, so the first pixel drawn sets all four sides, and a right side
    // still at -1 means that nothing was drawn.
    int32_t left = kWidth, right = -1, top = kHeight, bottom = -1;
    for (int32_t i = 0; i < kWidth * kHeight; ++i)
        if (pixels[i] != 220) {
            left = std::min(left, i % kWidth);
            right = std::max(right, i % kWidth);
            top = std::min(top, i / kWidth);
            bottom = std::max(bottom, i / kWidth);
        }
    ASSERT_GE(right, 0) << "nothing drawn";
    // A plan that touches the border could go on beyond it, so at least one row or column of
    // background must remain on every side.
    EXPECT_TRUE(left > 0 && top > 0 && right < kWidth - 1 && bottom < kHeight - 1)
        << "the plan is cut off: drawn " << left << "-" << right << " x " << top << "-" << bottom;
    // Shrinking without limit would pass the check above, so the plan must also be taller than 64
    // / 3 = 21 rows.
    EXPECT_GT(bottom - top, kHeight / 3) << "drawn no smaller than it need be";
}

// ---- Mazes ------------------------------------------------------------------------------------

class DesignMazeTest : public DesignPlaceTest {
protected:
    void SetUp() override
    {
        DesignPlaceTest::SetUp();
        TrackDesign& d = g_TrackDesign;
        // The loop's bytes must go first: a maze reads the area as entries of four bytes, and the
        // zeros left behind the five entries serve as the entry that ends them.
        std::memset(d.area, 0, sizeof d.area);
        d.rideType = 20;
        // An entry gives the tile and then 16 wall bits, low byte first; in the last two the third
        // byte is a direction and the fourth marks the door. Three wall tiles, the entrance at (0,
        // -1) and the exit at (2, 0) make up the maze.
        const TrackDesignMazeEntry entries[] = {
            {0, 0, 0xF7, 0xFF}, {1, 0, 0x7F, 0xFF}, {0, 1, 0xFF, 0xF7},
            {0, -1, 1, kTrackDesignMazeEntrance}, {2, 0, 0, kTrackDesignMazeExit},
        };
        std::memcpy(d.area, entries, sizeof entries);
        // Five entries take 20 bytes and the zero entry four more, so the scenery list starts at
        // area[24] and is ended right there.
        d.area[sizeof entries + 4] = kTrackDesignListEnd; // no scenery
    }
};

TEST_F(DesignMazeTest, MirrorPermutesTheWallsAndTurnsTheDoors)
{
    TrackDesignMirror();
    TrackDesignMazeEntry entries[5];
    std::memcpy(entries, g_TrackDesign.area, sizeof entries);
    EXPECT_EQ(entries[2].y, -1);
    // Bit 3 (the corner cell) moves to bit 7.
    EXPECT_EQ(entries[0].low | entries[0].high << 8, 0xFFFF & ~(1 << 7));
    EXPECT_EQ(entries[3].y, 1);
    EXPECT_EQ(entries[3].low, 3) << "an odd direction turns by 2";
    EXPECT_EQ(entries[4].low, 0) << "an even one stays";
    TrackDesignMirror();
    std::memcpy(entries, g_TrackDesign.area, sizeof entries);
    EXPECT_EQ(entries[0].low | entries[0].high << 8, 0xFFFF & ~(1 << 3));
    EXPECT_EQ(entries[2].y, 1);
}

TEST_F(DesignMazeTest, PlacedMazeHasItsTilesAndDoors)
{
    int32_t cost = 0;
    const int ride = PlaceDesign(20, 20, kGround, kCommandFlagApply, &cost);
    ASSERT_GE(ride, 0) << g_uErrorMessageId;
    EXPECT_EQ(PiecesOf(ride).size(), 3u);
    // Only the wall entries count as maze tiles. The two door entries become an entrance and an
    // exit at their own offsets from (20, 20), which are (20, 19) and (22, 20).
    EXPECT_EQ(g_ParkState.park.rides[ride].mazeTileCount, 3);
    EXPECT_EQ(g_ParkState.park.rides[ride].stationEntrances[0], RidePackTile(20, 19));
    EXPECT_EQ(g_ParkState.park.rides[ride].stationExits[0], RidePackTile(22, 20));
    EXPECT_GT(cost, 0);
}

TEST_F(DesignMazeTest, PreviewSpendsNothing)
{
    const int32_t cash = g_iParkCash;
    int32_t cost = 0;
    bool vehicle = false, scenery = false;
    // Maze tiles go down by another way than track pieces, so the check that a preview neither
    // charges the park nor leaves a ride is made for them as well.
    EXPECT_TRUE(TrackDesignPreviewBuild(&cost, &vehicle, &scenery));
    EXPECT_EQ(g_iParkCash, cash);
    EXPECT_EQ(RidesInUse(), 0);
}

} // namespace

// ---- Capture, then placement ----------------------------------------------------------------------

namespace {

// The pieces moved so that the lowest tile and height are 0, ghost flags dropped.
std::vector<Piece> Normalised(std::vector<Piece> pieces)
{
    // The first pass finds the lowest tile and height, and the second subtracts them, so that
    // tracks built in different places can be compared. A track from (20, 19) then starts at (0,
    // 0).
    int minX = 255, minY = 255, minBase = 255;
    for (const Piece& p : pieces) {
        minX = std::min(minX, std::get<0>(p));
        minY = std::min(minY, std::get<1>(p));
        minBase = std::min(minBase, std::get<2>(p));
    }
    for (Piece& p : pieces) {
        std::get<0>(p) -= minX;
        std::get<1>(p) -= minY;
        std::get<2>(p) -= minBase;
    }
    // Elements sharing a tile need not have been added in the same order, so the order in which
    // the map gave them is not compared.
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

TEST_F(DesignPlaceTest, CapturedRideIsPlacedAsTheSameTrackOnAFreshMap)
{
    MakeRide(kRide, kCoaster);
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {1, 0, 43, 43, 0, 0, 43, 43}, 0x04));
    // The two doors are built by the same command: the value after the ride is 0 for the entrance
    // and 1 for the exit.
    ASSERT_NE(GameCommandExecute(kCommandPlaceRideEntrance, T(20), T(21), kCommandFlagApply, 3, kRide, 0, 0),
              g_iMoneyFail);
    ASSERT_NE(GameCommandExecute(kCommandPlaceRideEntrance, T(20), T(19), kCommandFlagApply, 1, kRide, 1, 0),
              g_iMoneyFail);
    const std::vector<Piece> original = Normalised(PiecesOf(kRide));
    ASSERT_EQ(TrackDesignCapture(kRide), 1);
    // Kept as a copy so that every try starts from the design as captured.
    const TrackDesign captured = g_TrackDesign;

    bool matched = false;
    // The capture chooses its own first piece and directions, so the rotation that gives back the
    // original is not known. One of the four must match once position and height are taken out,
    // and each of them must at least be placed.
    for (int rotation = 0; rotation < 4 && !matched; ++rotation) {
        Reset();
        g_TrackDesign = captured;
        g_uTrackDesignRotation = static_cast<uint8_t>(rotation);
        const int ride = PlaceDesign(60, 60, kGround);
        ASSERT_GE(ride, 0) << "rotation " << rotation << " error " << g_uErrorMessageId;
        if (Normalised(PiecesOf(ride)) != original)
            continue;
        matched = true;
        const RideRecord& record = g_ParkState.park.rides[ride];
        EXPECT_NE(record.stationEntrances[0], kRideTileNull);
        EXPECT_NE(record.stationExits[0], kRideTileNull);
        // The chain lift came along.
        int chained = 0;
        // The tiles from 50 to 69 surround the place where the design starts and are wide enough
        // for the whole ride.
        for (int ty = 50; ty < 70; ++ty)
            for (int tx = 50; tx < 70; ++tx)
                if (const MapElement* e = TrackAt(tx, ty, -1, ride))
                    chained += e->TrackHasChainLift() ? 1 : 0;
        EXPECT_GT(chained, 0);
    }
    EXPECT_TRUE(matched);
}

} // namespace

// ---- Scenery ----------------------------------------------------------------------------------------

namespace {

TEST_F(DesignPlaceTest, SceneryResultBits)
{
    struct Row {
        const char* what;
        bool scenery;
        uint8_t mode;
        uint8_t expected;
    };
    // The rows show that the result bits are independent. Missing is reported only when the
    // scenery is really looked at, so the skipping run gives the skip bit instead, and it gives
    // that bit even for a design with no scenery at all.
    const Row rows[] = {
        {"no scenery", false, kTrackDesignRunMeasure, 0},
        {"missing object", true, kTrackDesignRunMeasure,
         kTrackDesignResultHasScenery | kTrackDesignResultSceneryMissing},
        {"missing object, skipped", true, kTrackDesignRunMeasure | kTrackDesignRunSkipScenery,
         kTrackDesignResultHasScenery | kTrackDesignResultScenerySkipped},
        {"no scenery, skipped", false, kTrackDesignRunMark | kTrackDesignRunSkipScenery,
         kTrackDesignResultScenerySkipped},
    };
    for (const Row& row : rows) {
        // Adding the item changes the global design, so the loop is made anew for each row and
        // those without scenery do not inherit it.
        MakeLoopDesign();
        if (row.scenery)
            AddUnloadedScenery();
        EXPECT_EQ(TrackDesignHasScenery(g_TrackDesign), row.scenery) << row.what;
        TrackDesignPlaceRun(T(20), T(20), kGround, row.mode, kNoRide, nullptr, nullptr);
        EXPECT_EQ(g_TrackDesignRun.result, row.expected) << row.what;
    }
}

TEST_F(DesignPlaceTest, MissingSceneryIsLeftOutOfPreviewAndPlacement)
{
    AddUnloadedScenery();
    int32_t cost = 0;
    bool vehicle = false, scenery = false;
    ASSERT_TRUE(TrackDesignPreviewBuild(&cost, &vehicle, &scenery));
    EXPECT_TRUE(scenery);
    EXPECT_FALSE(g_bTrackDesignPreviewNoScenery);

    TrackDesignPlacementInfo info{};
    TrackDesignPlacementBegin(0, &info);
    // The tool, not the preview, sets this flag: the preview had to leave the item out, so the
    // ghost and the confirmed ride leave it out as well.
    EXPECT_TRUE(g_bTrackDesignPreviewNoScenery);
    TrackDesignPlacementMove(T(20), T(20));
    EXPECT_TRUE(TrackDesignPlacementGhostPresent()) << info.text;
    TrackDesignPlacementConfirm();
    EXPECT_EQ(info.status, kDesignPlacementReady) << info.text;
    TrackDesignPlacementEnd();
    // The flag is cleared so that the command below has to find out for itself that the object is
    // missing.
    g_bTrackDesignPreviewNoScenery = false;

    // The design command alone prices and places it without the item too.
    Reset();
    AddUnloadedScenery();
    EXPECT_GE(PlaceDesign(40, 40, kGround), 0) << g_uErrorMessageId;
}

TEST_F(DesignPlaceTest, PausedGameRefusesThePlacementButShowsTheGhost)
{
    g_bGamePaused = 1;
    EXPECT_EQ(PlaceDesign(20, 20, kGround), -1);
    EXPECT_EQ(g_uErrorMessageId, kTrackErrorPaused);
    EXPECT_EQ(RidesInUse(), 0);

    TrackDesignPlacementInfo info{};
    TrackDesignPlacementBegin(0, &info);
    // Showing a ghost changes nothing the player pays for, so a pause does not hinder it. The game
    // must still be paused afterwards, as the tool may not leave it running.
    TrackDesignPlacementMove(T(20), T(20));
    EXPECT_TRUE(TrackDesignPlacementGhostPresent()) << info.text;
    EXPECT_EQ(g_bGamePaused, 1);
    TrackDesignPlacementEnd();
    EXPECT_EQ(RidesInUse(), 0);
}

} // namespace

namespace {

// A small scenery object of one full tile standing in slot 0 for the test.
class DesignSceneryTest : public DesignPlaceTest {
protected:
    void SetUp() override
    {
        DesignPlaceTest::SetUp();
        // The slot's zeroed bytes are filled in as the object they stand for. The flags go in
        // lowest byte first, the order in which object data is kept.
        auto* object = reinterpret_cast<SmallSceneryObjectData*>(
            StandIn(kObjectTypeSmallScenery, "OAKSTUMP", sizeof(SmallSceneryObjectData)));
        StoreLe32(object->flags, kSmallSceneryFullTile);
        object->height = 16;
        object->price = 5;
        object->removalPrice = 2;
        // Uses the header of the object just put in, so the design's item is found in the slot and
        // nothing is missing.
        SetScenery(m_standInHeader, 0, 3);
    }

    static const MapElement* SceneryAt(int tx, int ty)
    {
        // Gives the first small scenery element of the tile, or null when it has none.
        return MapTileFind(T(tx), T(ty), [](const MapElement& e) { return e.GetType() == MapElementType::SmallScenery; });
    }
};

TEST_F(DesignSceneryTest, SceneryGoesWhereTheRotationTurnsIt)
{
    for (int rotation = 0; rotation < 4; ++rotation) {
        Reset();
        g_uTrackDesignRotation = static_cast<uint8_t>(rotation);
        const int32_t cash = g_iParkCash;
        int32_t cost = 0;
        ASSERT_GE(PlaceDesign(40, 40, kGround, kCommandFlagApply, &cost), 0) << g_uErrorMessageId;
        EXPECT_NE(g_TrackDesignRun.result & kTrackDesignResultHasScenery, 0);
        EXPECT_EQ(g_TrackDesignRun.result & kTrackDesignResultSceneryMissing, 0);
        int32_t tx = 0, ty = 0;
        // The item's offset of (2, -2) tiles is turned about the first piece by the same rotation
        // as the track. Without rotation it stands at (42, 38).
        TrackRotateOffset(rotation, 2 * 32, -2 * 32, &tx, &ty);
        const MapElement* item = SceneryAt(40 + tx / 32, 40 + ty / 32);
        EXPECT_NE(item, nullptr) << "rotation " << rotation;
        // The item's price is part of the cost returned, so the money spent must agree with it
        // here as well.
        EXPECT_EQ(g_iParkCash, cash - cost);
    }
}

TEST_F(DesignSceneryTest, GhostSceneryGoesWithTheGhost)
{
    // As in play, the tool opens on the design whose preview was just built:
    // the tool leaves scenery out when that preview had to.
    int32_t cost = 0;
    bool vehicle = false, scenery = false;
    ASSERT_TRUE(TrackDesignPreviewBuild(&cost, &vehicle, &scenery));
    TrackDesignPlacementInfo info{};
    TrackDesignPlacementBegin(2, &info); // design rotation 0 in view rotation 0
    ASSERT_EQ(g_uTrackDesignRotation, 0);
    TrackDesignPlacementMove(T(40), T(40));
    ASSERT_TRUE(TrackDesignPlacementGhostPresent()) << info.text;
    const MapElement* item = SceneryAt(42, 38);
    ASSERT_NE(item, nullptr);
    // The item must carry the preview flag like the track: it belongs to the ghost and has to go
    // when the tool ends.
    EXPECT_TRUE(item->IsPreview());
    TrackDesignPlacementEnd();
    EXPECT_EQ(SceneryAt(42, 38), nullptr);
}

} // namespace

namespace {

// A footpath object standing in slot 0 and a path tile two tiles off the loop.
class DesignPathTest : public DesignPlaceTest {
protected:
    void SetUp() override
    {
        DesignPlaceTest::SetUp();
        StandIn(kObjectTypeFootpath, "GRAVELWK", sizeof(PathObjectData));
        // 0x05 sets bits 0 and 2, one for each of the two edges at which the path opens.
        SetScenery(m_standInHeader, 0x05); // edges towards -x and +x
    }
};

TEST_F(DesignPathTest, APathThatCannotBePlacedIsSkippedOnlyWhenApplying)
{
    MakeRide(kRide, kCoaster); // the runs lay track for a ride of the type
    int32_t cost = 0;
    // A first query on land the park owns shows that the path can be placed, so the failure
    // further down comes from the change of ownership alone.
    TrackDesignPlaceRun(T(40), T(40), kGround, kTrackDesignRunQuery, kRide, nullptr, &cost);
    ASSERT_NE(cost, g_iMoneyFail) << g_uErrorMessageId;

    SetOwnership(42, 38, 42, 38, 0); // the path's tile is not the park's
    TrackDesignPlaceRun(T(40), T(40), kGround, kTrackDesignRunQuery, kRide, nullptr, &cost);
    EXPECT_EQ(cost, g_iMoneyFail) << "a query fails on the path";
    int32_t applied = 0;
    // The same place and the same design, now applied: the path is left out and the track is still
    // built, where the query refused the whole run.
    TrackDesignPlaceRun(T(40), T(40), kGround, kTrackDesignRunApply, kRide, nullptr, &applied);
    ASSERT_NE(applied, g_iMoneyFail) << g_uErrorMessageId;
    EXPECT_EQ(MapTileFind(T(42), T(38), [](const MapElement& e) { return e.GetType() == MapElementType::Footpath; }),
              nullptr);

    // The same run without scenery costs the same.
    Reset();
    MakeRide(kRide, kCoaster);
    int32_t withoutScenery = 0;
    TrackDesignPlaceRun(T(40), T(40), kGround, kTrackDesignRunApply | kTrackDesignRunSkipScenery, kRide, nullptr,
                        &withoutScenery);
    // Equal prices show that the path left out was not charged for.
    EXPECT_EQ(applied, withoutScenery);
}

TEST_F(DesignPathTest, PlacedPathJoinsItsNeighbours)
{
    // The neighbour stands at the same height as the design's path, 14, and on the side to which
    // one of its edges opens.
    Put(T(43), T(38), MapElementType::Footpath, kGround / 8, kGround / 8 + 2);
    ASSERT_GE(PlaceDesign(40, 40, kGround), 0) << g_uErrorMessageId;
    const MapElement* path = MapTileFind(T(42), T(38), [](const MapElement& e) {
        return e.GetType() == MapElementType::Footpath;
    });
    ASSERT_NE(path, nullptr);
    const MapElement* neighbour = MapTileFind(T(43), T(38), [](const MapElement& e) {
        return e.GetType() == MapElementType::Footpath;
    });
    ASSERT_NE(neighbour, nullptr);
    // The low four bits hold the edges of a path. Placing the design must have changed an element
    // that was there before, not only its own.
    EXPECT_NE(neighbour->data[2] & 0x0F, 0) << "the neighbour now leads onto the placed path";
}

TEST_F(DesignMazeTest, MazeGhostGoesWithTheTool)
{
    TrackDesignPlacementInfo info{};
    TrackDesignPlacementBegin(2, &info);
    TrackDesignPlacementMove(T(20), T(20));
    ASSERT_TRUE(TrackDesignPlacementGhostPresent()) << info.text;
    const int ghost = info.ghostRide;
    // Three maze tiles, as with the placed maze. Their removal is checked apart because they are
    // not laid as track pieces.
    EXPECT_EQ(PiecesOf(ghost).size(), 3u);
    TrackDesignPlacementEnd();
    EXPECT_TRUE(PiecesOf(ghost).empty());
    EXPECT_EQ(RidesInUse(), 0);
}

} // namespace

// ---- Views ----------------------------------------------------------------------------------------

namespace {

class DesignViewTest : public DesignPlaceTest {
protected:
    void SetUp() override
    {
        DesignPlaceTest::SetUp();
        // The fixture owns the views and the global only points at them, so the pointer has to be
        // set before a test opens one.
        m_set = std::make_unique<ViewportSet>(kViewCount, 512, 512, 512, 512);
        g_pViewportSet = m_set.get();
    }
    void TearDown() override
    {
        // The preview's views are closed while the set still exists, then the pointer is cleared,
        // and only then is the set freed. In another order, closing would work on views already
        // gone.
        TrackDesignPreviewViewportsClose();
        g_pViewportSet = nullptr;
        m_set.reset();
        ViewsReset();
        DesignPlaceTest::TearDown();
    }

    static std::vector<uint8_t> Pixels(int view)
    {
        const ViewportView* shown = FacadeGetViewportView(view);
        if (shown == nullptr)
            return {};
        const DrawTarget& t = shown->target;
        // The target's size is in map units, so shifting by the zoom gives pixels. A row is that
        // many bytes followed by the pitch, which is skipped, so only visible pixels are copied. A
        // view that is not open gives an empty vector.
        const int32_t width = t.width >> t.zoomShift;
        const int32_t height = t.height >> t.zoomShift;
        std::vector<uint8_t> pixels;
        for (int32_t row = 0; row < height; ++row)
            pixels.insert(pixels.end(), t.pBits + row * (width + t.pitch), t.pBits + row * (width + t.pitch) + width);
        return pixels;
    }

    std::unique_ptr<ViewportSet> m_set;
};

TEST_F(DesignViewTest, FourPreviewViewsOneARotation)
{
    TrackDesignPreviewViewportsOpen(740, 400);
    for (int rotation = 0; rotation < 4; ++rotation) {
        const int view = TrackDesignPreviewViewport(rotation);
        ASSERT_GE(view, 0);
        EXPECT_EQ(FacadeGetViewportView(view)->rotation, rotation);
        // The width must come back to the 740 pixels asked for, whatever zoom the view was opened
        // with.
        EXPECT_EQ(FacadeGetViewportView(view)->target.width >> FacadeGetViewportView(view)->target.zoomShift, 740);
    }
    int32_t cost = 0;
    bool vehicle = false, scenery = false;
    ASSERT_TRUE(TrackDesignPreviewBuild(&cost, &vehicle, &scenery));
    for (int rotation = 0; rotation < 4; ++rotation)
        EXPECT_EQ(FacadeGetViewportZoomShift(TrackDesignPreviewViewport(rotation)), 1) << "a small design";
    TrackDesignPreviewInfo info{};
    // The four views stay open, each with its own rotation. Turning the preview just names another
    // of them to be shown.
    TrackDesignPreviewSetRotation(&info, 3);
    EXPECT_EQ(info.viewport, TrackDesignPreviewViewport(3));
    TrackDesignPreviewViewportsClose();
    for (int rotation = 0; rotation < 4; ++rotation)
        EXPECT_EQ(TrackDesignPreviewViewport(rotation), -1);
}

TEST_F(DesignViewTest, OutlineIsRedrawnWhenTheViewTurns)
{
    TrackDesignPlacementInfo info{};
    TrackDesignPlacementBegin(0, &info);
    ASSERT_GE(info.outlineViewport, 0);
    const std::vector<uint8_t> first = Pixels(info.outlineViewport);
    ASSERT_EQ(first.size(), 192u * 64u);
    EXPECT_NE(std::count(first.begin(), first.end(), 222), 0);
    // A tick with the view unturned must leave the picture as it is; only after the rotation has
    // changed does the next tick draw another.
    TrackDesignPlacementTick();
    EXPECT_EQ(Pixels(info.outlineViewport), first) << "nothing turned";
    g_uViewRotation = 1;
    TrackDesignPlacementTick();
    EXPECT_NE(Pixels(info.outlineViewport), first);
    TrackDesignPlacementEnd();
    // Ending the tool closes the outline's view, while info still holds its number, which now
    // leads to nothing.
    EXPECT_EQ(FacadeGetViewportView(info.outlineViewport), nullptr);
}

} // namespace

// ---- The designs that come with the game ------------------------------------------------------------

namespace {

// The built-in designs of the build's data folder, copied into the player's
// documents folder so that they are listed as the player's own.
class BuiltInDesignTest : public DesignPlaceTest {
protected:
    void SetUp() override
    {
        DesignPlaceTest::SetUp();
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        // The folder carries the names of the suite and the test, so tests do not meet in each
        // other's files. It is removed first because a run before may have left its designs and
        // index there.
        m_root = std::filesystem::path(QUARNBY_TEST_TMP) / "core_files" / test->test_suite_name() / test->name();
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "data");
        std::filesystem::create_directories(m_root / "docs");
        for (const auto& file : std::filesystem::directory_iterator(QUARNBY_DATA_DIR))
            if (file.path().extension() == ".td6")
                std::filesystem::copy_file(file.path(), m_root / "docs" / file.path().filename());
        m_engine = std::make_unique<TestFileEngine>((m_root / "data").string(), (m_root / "docs").string());
        // The engine in use is remembered and put back at the end. The new one must be in place
        // before the file system is created, and the index comes last since it reads the folders
        // through both.
        m_previousEngine = g_pEngine;
        g_pEngine = m_engine.get();
        FileSystemCreate();
        FileSystemInit(g_pCoreFileSystem);
        TrackDesignIndexRebuild(1);
    }
    void TearDown() override
    {
        // The file system goes while the test's engine is still the current one, the reverse of
        // the order in which they were set up.
        FileSystemDestroy();
        g_pEngine = m_previousEngine;
        DesignPlaceTest::TearDown();
    }

    std::filesystem::path m_root;
    std::unique_ptr<TestFileEngine> m_engine;
    BrannicEngine* m_previousEngine = nullptr;
};

TEST_F(BuiltInDesignTest, EachIsPreviewedAndPlaced)
{
    const int count = TrackDesignListBuildUser();
    ASSERT_GE(count, 3);
    for (int i = 0; i < count; ++i) {
        TrackDesignPreviewInfo info{};
        // Loading by the list's index puts the design into the global record as well, and that is
        // the design which the command places below.
        ASSERT_EQ(TrackDesignPreviewLoad(&info, i, 0, 1), 1) << TrackDesignListGetName(i);
        // Copied, because the messages need the name after the preview's data has been used
        // further.
        const std::string name = info.name;
        EXPECT_EQ(info.status, 1);
        EXPECT_EQ(info.built, 1) << name;
        EXPECT_GT(info.cost, 0) << name;
        EXPECT_GT(info.excitement, 0) << name;
        EXPECT_NE(info.statistics & kDesignStatFootprint, 0) << name;
        EXPECT_EQ(info.withScenery, 1) << name;
        EXPECT_EQ(info.hasScenery, 0) << name << ": it carries no scenery";

        // Compared after the placement to show that building a ride leaves the open design alone,
        // so it could be placed again.
        const TrackDesign design = g_TrackDesign;
        int32_t cost = 0;
        const int ride = PlaceDesign(60, 60, kGround, kCommandFlagApply, &cost);
        ASSERT_GE(ride, 0) << name << " error " << g_uErrorMessageId;
        // The preview prices the design on a map of its own and the command on the park's land; on
        // level ground the two must agree.
        EXPECT_EQ(cost, info.cost) << name << ": the price the preview showed";
        EXPECT_FALSE(PiecesOf(ride).empty()) << name;
        EXPECT_NE(g_ParkState.park.rides[ride].stationEntrances[0], kRideTileNull) << name;
        EXPECT_NE(g_ParkState.park.rides[ride].stationExits[0], kRideTileNull) << name;
        EXPECT_EQ(std::memcmp(&design, &g_TrackDesign, sizeof design), 0) << name << ": placing leaves the design";
        Reset();
        // The next pass takes its design by index, so the list is built again after the reset.
        TrackDesignListBuildUser();
    }
}

} // namespace

namespace {

TEST_F(DesignPlaceTest, StationLinksKeepWhatFacesAStationAndRemoveTheRest)
{
    const int ride = PlaceDesign(20, 20, kGround);
    ASSERT_GE(ride, 0) << g_uErrorMessageId;
    RideRecord& record = g_ParkState.park.rides[ride];
    // record refers to the ride itself, so the tiles are copied before the linking can change
    // them.
    const uint16_t entrance = record.stationEntrances[0];
    const uint16_t exit = record.stationExits[0];
    // Both doors still face the station, so linking must leave the record as it stands.
    TrackDesignLinkStations(ride);
    EXPECT_EQ(record.stationEntrances[0], entrance);
    EXPECT_EQ(record.stationExits[0], exit);

    // Without the station piece nothing is left for them to face.
    ASSERT_NE(Remove(20, 20, kGround, 0, 1, 0, kCommandFlagApply, ride), g_iMoneyFail) << g_uErrorMessageId;
    TrackDesignLinkStations(ride);
    EXPECT_EQ(record.stationEntrances[0], kRideTileNull);
    EXPECT_EQ(record.stationExits[0], kRideTileNull);
    // The doors must be gone from the map too: the entrance stood on tile (20, 21) and the exit on
    // (20, 19). Clearing only the record would leave two buildings that belong to no station.
    for (int ty : {19, 21})
        EXPECT_EQ(MapTileFind(T(20), T(ty), [](const MapElement& e) { return e.GetType() == MapElementType::Entrance; }),
                  nullptr);
}

} // namespace
