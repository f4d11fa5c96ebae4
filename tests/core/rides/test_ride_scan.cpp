#include <gtest/gtest.h>

#include <iterator>

#include "core/rides/track_tables.h"
#include "core/world/land.h"
#include "tests/core/rides/ride_fixture.h"

namespace {

constexpr int kTypeMine = 17;

class RideScan : public RideTest {
protected:
    void SetUp() override
    {
        RideTest::SetUp();
        ride = Create(kTypeMine);
        other = Create(kTypeMine);
        GiveStation(ride, 0, 100, 100);
        ground = SurfaceBase(20, 20);
    }
    int Counter(int n) const { return g_RideRatingsScanCounters.counts[n]; }
    // A further element of a piece: not counted as a piece of its own.
    MapElement* Block(int owner, int tx, int ty, int base, uint8_t trackType = 0, uint8_t direction = 0,
                      uint8_t sequence = 1)
    {
        return PutTrack(owner, tx, ty, base, trackType, direction, sequence);
    }
    MapElement* Path(int tx, int ty, int base, uint8_t pathType = 0)
    {
        MapElement* path = Put(T(tx), T(ty), MapElementType::Footpath, base, base + 2);
        path->data[0] = pathType;
        return path;
    }

    int ride = 0;
    int other = 0;
    int ground = 0;
};

TEST_F(RideScan, WaterUnderThePieces)
{
    for (int tx : {10, 11, 12, 13})
        MapGetSurfaceElement(T(tx), T(10))->data[1] |= 8; // water surface at 128
    PutTrack(ride, 10, 10, 16); // at the surface
    PutTrack(ride, 11, 10, 18); // 16 above
    PutTrack(ride, 12, 10, 32); // 128 above
    PutTrack(ride, 13, 10, 14); // below it
    RideScanWhole(ride);
    EXPECT_EQ(Counter(0), 4);
    EXPECT_EQ(Counter(1), 3);
    EXPECT_EQ(Counter(2), 1);
    EXPECT_EQ(Counter(3), 1);
    EXPECT_EQ(Counter(4), 1);
}

TEST_F(RideScan, PathsAndTrackOnThePiecesTile)
{
    const int b = ground + 10;
    PutTrack(ride, 20, 20, b);          // the piece: b to b + 2
    Path(20, 20, b - 2);                // its top at the piece's base: 6 and 7
    Path(20, 20, b + 2, 20);            // a path type of 16 or more on the piece's top: 10
    Block(ride, 20, 20, b + 2);         // the same ride touching on top: 11
    Block(ride, 20, 20, b - 6, 1);      // a station block 4 steps below: 19
    Block(other, 20, 20, b + 6);        // another ride 4 steps above: 13 and 15
    RideScanWhole(ride);
    EXPECT_EQ(Counter(0), 1);
    EXPECT_EQ(Counter(6), 1);
    EXPECT_EQ(Counter(7), 1);
    EXPECT_EQ(Counter(8), 0);
    EXPECT_EQ(Counter(9), 0);
    EXPECT_EQ(Counter(10), 1);
    EXPECT_EQ(Counter(11), 1);
    EXPECT_EQ(Counter(12), 0);
    EXPECT_EQ(Counter(18), 0);
    EXPECT_EQ(Counter(19), 1);
    EXPECT_EQ(Counter(13), 1);
    EXPECT_EQ(Counter(14), 0);
    EXPECT_EQ(Counter(15), 1);
}

TEST_F(RideScan, WhatStandsBesideThePiece)
{
    // Direction 0 runs along x: the sides are the tiles at y + 1 and y - 1.
    PutTrack(ride, 30, 30, ground);                           // on the ground: 5
    Put(T(30), T(31), MapElementType::SmallScenery, ground, ground + 4); // overlapping: 16
    Put(T(30), T(29), MapElementType::SmallScenery, ground - 2, ground);  // wholly below: 17
    Path(30, 31, ground + 1);                                 // within 2 steps: 24
    Block(other, 30, 29, ground + 2);                         // another ride within 2: 25
    MapGetSurfaceElement(T(30), T(31))->baseHeight = static_cast<uint8_t>(ground + 4); // land over the top: 26
    Put(T(31), T(30), MapElementType::SmallScenery, ground, ground + 4); // ahead, not beside: nothing
    RideScanWhole(ride);
    EXPECT_EQ(Counter(5), 1);
    EXPECT_EQ(Counter(16), 1);
    EXPECT_EQ(Counter(17), 1);
    EXPECT_EQ(Counter(24), 1);
    EXPECT_EQ(Counter(25), 1);
    EXPECT_EQ(Counter(26), 1);
}

TEST_F(RideScan, CrossingsOverTrackTypes40And41)
{
    const int b = ground + 4;
    PutTrack(ride, 40, 40, b, 40);                 // direction 0: the tile ahead is x - 1
    Block(other, 40, 40, b + 1, 41, 1);            // crossing 8 above: 20 and 22
    Path(40, 40, b + 2);                           // a path 16 above: 21
    Block(other, 39, 40, b + 3, 40, 0, 3);         // ahead, sequence 3, 8 over the top: 23
    Block(other, 39, 40, b + 3, 40, 0, 4);         // sequence 4: not counted
    RideScanWhole(ride);
    EXPECT_EQ(Counter(20), 1);
    EXPECT_EQ(Counter(21), 1);
    EXPECT_EQ(Counter(22), 1);
    EXPECT_EQ(Counter(23), 1);
}

TEST_F(RideScan, BrakePiecesAndRunsOfSpeedPieces)
{
    const int b = ground + 2;
    PutTrack(ride, 50, 50, b, 211);
    PutTrack(ride, 50, 52, b, 212);
    PutTrack(ride, 50, 55, b, 99); // a run of two (direction 0 runs toward x - 1)
    PutTrack(ride, 49, 55, b, 99);
    PutTrack(ride, 40, 55, b, 99); // a run of one
    RideScanWhole(ride);
    EXPECT_EQ(g_RideRatingsScanCounters.specialPieces, 2);
    EXPECT_EQ(g_RideRatingsScanCounters.speedRuns, 2);
}

TEST_F(RideScan, RunsOfTrackType100CountWithTheBrakesWhereTheyAreSpeedPieces)
{
    struct Row {
        int rideType;
        uint16_t brakes; // the two runs count only where track type 100 is a speed piece
    };
    for (const Row& row : {Row{15, 3}, Row{68, 3}, Row{kTypeMine, 1}}) {
        Ride(ride).type = static_cast<uint8_t>(row.rideType);
        EXPECT_EQ((RideTypeInfoOf(row.rideType).flagByte & 0x02) != 0, row.brakes == 3) << row.rideType;
        const int b = ground + 2;
        PutTrack(ride, 50, 50, b, 211);
        PutTrack(ride, 50, 55, b, 100); // a run of two (direction 0 runs toward x - 1)
        PutTrack(ride, 49, 55, b, 100);
        PutTrack(ride, 40, 55, b, 100); // a run of one
        RideScanWhole(ride);
        EXPECT_EQ(g_RideRatingsScanCounters.specialPieces, row.brakes) << "ride type " << row.rideType;
        EXPECT_EQ(g_RideRatingsScanCounters.speedRuns, 0) << "ride type " << row.rideType;
        for (int tx : {50, 49, 40})
            for (int ty : {50, 55})
                while (MapElement* track = MapTileFind(T(tx), T(ty), [](const MapElement& m) {
                           return m.GetType() == MapElementType::Track;
                       }))
                    MapElementRemove(track);
    }
}

TEST_F(RideScan, NothingIsCountedWhileNoStationHasAnEntrance)
{
    Ride(ride).stationEntrances[0] = kRideTileNull;
    PutTrack(ride, 10, 10, ground + 2);
    RideScanWhole(ride);
    EXPECT_EQ(Counter(0), 0);
}

TEST_F(RideScan, RatingThenLimitsThenValue)
{
    PutTrack(ride, 10, 10, ground + 2);
    PutTrack(ride, 11, 10, ground + 2);
    RideRecord& r = Ride(ride);
    r.liftHillSpeed = static_cast<uint8_t>(RideTypeLiftSpeedsGet(kTypeMine).highest + 1);
    r.reliability = 80 << 8;
    r.lifecycleFlags |= kRideFlagTested; // a tracked ride is rated once its test has run
    RideScanWhole(ride);
    EXPECT_NE(r.excitement, 0xFFFF);
    EXPECT_NE(r.lifecycleFlags & kRideFlagTested, 0u);
    EXPECT_NE(r.upkeep, 0xFFFF);
    EXPECT_NE(r.refreshFlags & 0x02, 0);
    EXPECT_EQ(r.unreliabilityFactor, 255) << "the limits check ran after the rating";
    EXPECT_EQ(r.reliability, (80 << 8) >> 3);
    EXPECT_EQ(r.value, RideComputeValue(r)) << "the value comes from the stored ratings";
    EXPECT_NE(r.value, 0xFFFF);
}

TEST_F(RideScan, TheTickByTickScanMatchesTheWholeScan)
{
    PutTrack(ride, 10, 10, ground + 2);
    Path(10, 11, ground + 2);
    PutTrack(ride, 140, 10, ground + 2);
    Ride(ride).lifecycleFlags |= kRideFlagTested;
    RideScanWhole(ride);
    const RideRatingsScanCounters whole = g_RideRatingsScanCounters;
    const uint16_t excitement = Ride(ride).excitement;
    Ride(ride).excitement = 0xFFFF;
    Ride(ride).value = 0xFFFF;
    RideModuleReset();
    RideScanUpdate(); // takes up ride 0
    for (int tick = 0; tick < 31; ++tick)
        RideScanUpdate();
    EXPECT_EQ(Ride(ride).excitement, 0xFFFF) << "one row short of the map";
    RideScanUpdate();
    EXPECT_EQ(std::memcmp(&whole, &g_RideRatingsScanCounters, sizeof whole), 0);
    EXPECT_EQ(Ride(ride).excitement, excitement);
    EXPECT_NE(Ride(ride).value, 0xFFFF);
}

// A tick scans eight rows (tile x) whole: after each tick the pieces of the
// rows done so far are counted, and none of the rows after.
TEST_F(RideScan, EachTickCountsThePiecesOfItsEightRows)
{
    const int pieces[][2] = {{1, 3}, {7, 140}, {8, 3}, {8, 4}, {15, 60}, {16, 1}, {23, 23}, {100, 9}, {148, 148}};
    for (const auto& piece : pieces)
        PutTrack(ride, piece[0], piece[1], ground + 2);
    RideModuleReset();
    RideScanUpdate(); // takes up ride 0
    RideScanState& scan = g_ParkState.park.rideScan;
    for (int tick = 1; tick <= 31; ++tick) {
        RideScanUpdate();
        int counted = 0;
        for (const auto& piece : pieces)
            counted += piece[0] < 8 * tick;
        EXPECT_EQ(Counter(0), counted) << "after tick " << tick;
        EXPECT_EQ(scan.row, 8 * tick);
    }
    RideScanUpdate();
    EXPECT_EQ(Counter(0), static_cast<int>(std::size(pieces)));
    EXPECT_EQ(scan.flags & kRideScanActive, 0) << "the scan of the ride is done";

    // A damaged park's row past the map: the ride is done at once, its row kept.
    RideModuleReset();
    RideScanUpdate();
    scan.row = 300;
    RideScanUpdate();
    EXPECT_EQ(scan.flags & kRideScanActive, 0);
    EXPECT_EQ(scan.row, 300);
}

// Which elements count as the ride's pieces, odd ones among them: the
// direction, chain and colour flags and a station's bits do not matter; a
// ghost, a further block, another ride's piece, a free slot left inside a
// run and an element of another type with the same bytes do not count.
TEST_F(RideScan, WhatCountsAsAPiece)
{
    struct Case {
        const char* what;
        void (*change)(MapElement&);
        int counted;
    };
    const Case cases[] = {
        {"a plain piece", [](MapElement&) {}, 1},
        {"facing west, with a chain lift", [](MapElement& e) { e.typeAndDirection |= 0xC3; }, 1},
        {"a station's block 0", [](MapElement& e) { e.track.sequence = 0xB0; }, 1},
        {"inverted, other colours", [](MapElement& e) { e.track.colour = 0x07; }, 1},
        {"a ghost", [](MapElement& e) { e.SetPreview(true); }, 0},
        {"block 1", [](MapElement& e) { e.track.sequence = 0x01; }, 0},
        {"block 0 of station 1, no station flag", [](MapElement& e) { e.track.sequence = 0x10; }, 1},
        {"the other ride's", [](MapElement& e) { e.track.rideIndex = 1; }, 0},
        {"a free slot inside the run", [](MapElement& e) { e.baseHeight = kMapElementFreeSlot; }, 0},
        {"a footpath with the same bytes", [](MapElement& e) { e.SetType(MapElementType::Footpath); }, 0},
        {"a small scenery item", [](MapElement& e) { e.SetType(MapElementType::SmallScenery); }, 0},
    };
    // Each case on a row of its own; the rows before keep theirs.
    int expected = 0;
    int ty = 30;
    for (const Case& c : cases) {
        PutTrack(ride, 30, ty, ground + 2);
        PutTrack(other, 31, ty, ground + 8); // so that the odd element is not the last of its run
        MapElement* odd = PutTrack(ride, 31, ty, ground + 4);
        ASSERT_FALSE(odd->IsLastOfTile());
        c.change(*odd);
        RideScanWhole(ride);
        expected += 1 + c.counted;
        EXPECT_EQ(Counter(0), expected) << c.what;
        expected = Counter(0);
        ty += 2;
    }
}

// The ride's pieces read run by run, tile by tile, as a check of the scan.
int PiecesOnTheRuns(int ride)
{
    int pieces = 0;
    for (int tile = 0; tile < kMapTileCount; ++tile)
        for (MapElement* e = g_apMapTiles[tile]; e != nullptr; ++e) {
            pieces += e->GetType() == MapElementType::Track && !e->IsPreview() && e->baseHeight != kMapElementFreeSlot
                   && e->track.rideIndex == ride && e->track.Sequence() == 0;
            if (e->IsLastOfTile())
                break;
        }
    return pieces;
}

// The scan reads the tiles' runs wherever the store holds them: the same
// pieces count whether the runs lie out of order or in tile order, and on a
// tidy store that was damaged: a run cut short by a stray last element (the
// elements after it belong to no tile), in the middle, at the start and at
// the end of the eight rows a tick reads, and a tile with no run.
TEST_F(RideScan, TheSamePiecesCountWhereverTheStoreHoldsTheRuns)
{
    for (int tx = 8; tx < 16; ++tx)
        for (int level = 0; level < 3; ++level)
            PutTrack(ride, tx, 40, ground + 2 + 4 * level);
    for (int tx : {3, 7, 16, 17, 100})
        PutTrack(ride, tx, 41, ground + 2);
    PutTrack(other, 9, 41, ground + 2);
    Path(10, 41, ground + 2);
    RideScanWhole(ride);
    const RideRatingsScanCounters untidy = g_RideRatingsScanCounters;
    EXPECT_EQ(Counter(0), 29);

    MapElementsCompact();
    ASSERT_EQ(MapGetFirstElement(T(9), T(40)), MapGetFirstElement(T(8), T(40)) + 4) << "the runs in tile order";
    RideScanWhole(ride);
    EXPECT_EQ(std::memcmp(&untidy, &g_RideRatingsScanCounters, sizeof untidy), 0);

    struct Case {
        const char* what;
        int tx;
        int ty;
        bool noRun; // else the run is cut after its surface
        int lost;   // pieces no longer on a tile's run
    };
    const Case cases[] = {
        {"a run cut short in the rows' middle", 11, 40, false, 3},
        {"a run cut short at the rows' end", 15, 40, false, 3},
        {"a run cut short at the rows' start", 8, 40, false, 3},
        {"a run cut short alone in its rows", 17, 41, false, 1},
        {"a tile with no run", 12, 40, true, 3},
    };
    int expected = 29;
    for (const Case& c : cases) {
        MapElement*& first = g_apMapTiles[MapTileIndex(T(c.tx), T(c.ty))];
        MapElement* const kept = first;
        if (c.noRun)
            first = nullptr;
        else
            first->SetLastOfTile(true);
        expected -= c.lost;
        RideScanWhole(ride);
        EXPECT_EQ(Counter(0), PiecesOnTheRuns(ride)) << c.what;
        EXPECT_EQ(Counter(0), expected) << c.what;
        if (c.noRun)
            first = kept;
    }
}

TEST_F(RideScan, TypesWithoutARatingFunctionAreNeverRated)
{
    for (int type : {80, 82, 83, 84, 85, 89})
        EXPECT_EQ(RideRatingsTable[type], nullptr) << type;
    const int stall = Create(80);
    RideScanWhole(stall);
    EXPECT_EQ(Ride(stall).excitement, 0xFFFF);
    EXPECT_EQ(Ride(stall).value, 0xFFFF);
}

// ---- The shared rating steps ----------------------------------------------------------------

TEST(RideRatingSteps, ExcitementCutByIntensity)
{
    struct Case {
        uint32_t intensity;
        uint32_t excitement;
    } cases[] = {{999, 1000}, {1000, 750}, {1100, 563}, {1450, 239}};
    for (const Case& c : cases) {
        uint32_t excitement = 1000;
        RatingsCutExcitementByIntensity(excitement, c.intensity);
        EXPECT_EQ(excitement, c.excitement) << c.intensity;
    }
}

TEST_F(RideScan, UpkeepByModeAndShelteredEighths)
{
    RideRecord& r = Ride(ride);
    r.stationLength[0] = 8u << 16;
    r.shelteredLength = 3u << 16;
    RideComputeShelteredEighths(r);
    EXPECT_EQ(g_uShelteredEighthsMeasured, 3);
    EXPECT_EQ(g_uShelteredEighths, 3);

    std::memset(&g_RideRatingsScanCounters, 0, sizeof g_RideRatingsScanCounters);
    r.operatingMode = kRideModeCircuit;
    RideComputeUpkeep(r);
    const uint16_t plain = r.upkeep;
    r.operatingMode = kRideModeLinearLaunch;
    RideComputeUpkeep(r);
    EXPECT_EQ(r.upkeep - plain, 200) << "320 more before the five eighths";
}

} // namespace
