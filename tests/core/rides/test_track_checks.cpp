// Mazes, the circuit checks, the track length and the removal of all track.
#include <gtest/gtest.h>

#include "core/rides/maze.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track_checks.h"
#include "tests/core/rides/track_fixture.h"

namespace {

constexpr int kGround = 112;

// ---- Mazes ---------------------------------------------------------------------------

class MazeTest : public TrackTest {
protected:
    void SetUp() override
    {
        TrackTest::SetUp();
        MakeRide(kRide, 20);
    }
    static int32_t Maze(int32_t x, int32_t y, int direction, int mode, GameCommandFlags flags = 1, int z = kGround)
    {
        return GameCommandExecute(38, x, y, flags, z, kRide, direction, mode);
    }
    static uint16_t Mask(int tx, int ty)
    {
        const MapElement* e = TrackAt(tx, ty, 101);
        return e == nullptr ? 0 : static_cast<uint16_t>(e->track.sequence | e->track.colour << 8);
    }
};

TEST_F(MazeTest, BuildingACellOnAnEmptyTile)
{
    EXPECT_GT(Maze(T(20), T(20), 4, 0, 0), 0); // the query prices the new tile
    EXPECT_EQ(TrackAt(20, 20), nullptr);
    ASSERT_NE(Maze(T(20), T(20), 4, 0), g_iMoneyFail);
    EXPECT_EQ(Mask(20, 20), 0xFFFF & ~(1 << 3));
    EXPECT_EQ(Ride().mazeTileCount, 1);
    EXPECT_EQ(Ride().trackOrigin, MapTileIndex(T(20), T(20)));
    EXPECT_EQ(Ride().stationStarts[0], 0);
    EXPECT_EQ(Ride().stationHeights[0], kGround / 8);
    // The other cells by their place in the tile.
    ASSERT_NE(Maze(T(20), T(20) + 16, 4, 0), g_iMoneyFail);
    ASSERT_NE(Maze(T(20) + 16, T(20) + 16, 4, 0), g_iMoneyFail);
    ASSERT_NE(Maze(T(20) + 16, T(20), 4, 0), g_iMoneyFail);
    EXPECT_EQ(Mask(20, 20) & 0x8888, 0);
    EXPECT_EQ(Ride().mazeTileCount, 1);
}

TEST_F(MazeTest, ClearingTheLastHedgeRemovesTheTile)
{
    ASSERT_NE(Maze(T(20), T(20), 4, 0), g_iMoneyFail);
    // Half a tile back against direction 2 is the corner cell.
    ASSERT_NE(Maze(T(20) + 16, T(20), 2, 2), g_iMoneyFail);
    EXPECT_EQ(TrackAt(20, 20), nullptr);
    EXPECT_EQ(Ride().mazeTileCount, 0);
}

TEST_F(MazeTest, HedgesTowardsNeighbours)
{
    // Cell 3 towards direction 1 is wall 0, whose other half lies on the tile
    // in direction 3: with no maze there the wall stays open.
    ASSERT_NE(Maze(T(20), T(20), 1, 0), g_iMoneyFail);
    EXPECT_NE(Mask(20, 20) & 1, 0);
    // With a maze tile there both halves close.
    ASSERT_NE(Maze(T(20), T(19), 4, 0), g_iMoneyFail);
    ASSERT_NE(Maze(T(20), T(20), 1, 0), g_iMoneyFail);
    EXPECT_EQ(Mask(20, 20) & 1, 0);
    EXPECT_EQ(Mask(20, 19) & (1 << 5), 0);
    // Clearing the cell opens its hedges on both tiles again (a second
    // closed cell keeps the tile).
    ASSERT_NE(Maze(T(20), T(20) + 16, 4, 0), g_iMoneyFail);
    ASSERT_NE(Maze(T(20) + 16, T(20), 2, 2), g_iMoneyFail);
    EXPECT_EQ(Mask(20, 20) & 0x0F, 0x0F);
    EXPECT_NE(Mask(20, 19) & (1 << 5), 0);
}

TEST_F(MazeTest, Refusals)
{
    g_uErrorMessageId = 0;
    EXPECT_EQ(Maze(T(20), T(20), 4, 0, 1, kGround + 8), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 954);
    EXPECT_EQ(Maze(T(20), T(20), 4, 0, 1, kGround + 16 * 6), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 1363);
    EXPECT_EQ(Maze(T(20), T(20), 4, 1), g_iMoneyFail); // moving onto nothing
    EXPECT_EQ(Maze(T(20), T(20), 4, 2), g_iMoneyFail);
}

TEST_F(MazeTest, DesignTileAndRemovingEverything)
{
    ASSERT_NE(GameCommandExecute(49, T(30), T(30), 1, kGround, kRide, 0x34, 0x12), g_iMoneyFail);
    EXPECT_EQ(Mask(30, 30), 0x1234);
    EXPECT_EQ(Ride().trackOrigin, MapTileIndex(T(30), T(30)));
    EXPECT_EQ(GameCommandExecute(49, T(31), T(30), 1, kGround + 8, kRide, 0, 0), g_iMoneyFail);
    for (int tx = 20; tx < 23; ++tx)
        ASSERT_NE(Maze(T(tx), T(20), 4, 0), g_iMoneyFail);
    EXPECT_EQ(Ride().mazeTileCount, 4);
    RideRemoveAllTrack(kRide);
    for (int tx = 20; tx < 23; ++tx)
        EXPECT_EQ(TrackAt(tx, 20), nullptr) << tx;
    EXPECT_EQ(TrackAt(30, 30), nullptr);
    EXPECT_EQ(Ride().mazeTileCount, 0);
}

// ---- Circuit checks -------------------------------------------------------------------------

using CircuitTest = TrackTest;

// A loop whose station is followed by level track, with two pieces on the
// far side: the second of them is where the checks put their special piece.
void LayLoop(int farPiece = 0)
{
    ASSERT_TRUE(TrackTest::Lay(20, 20, kGround, 0, {1, 0, 43, 43, farPiece, 0, 43, 43}));
}

TEST_F(CircuitTest, Continuity)
{
    LayLoop();
    int32_t x = T(20);
    int32_t y = T(20);
    MapElement* element = TrackAt(20, 20, 1);
    EXPECT_TRUE(TrackCircuitCheckContinuity(&x, &y, &element));

    Reset();
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {1, 0, 0}));
    x = T(20);
    y = T(20);
    element = TrackAt(20, 20, 1);
    EXPECT_FALSE(TrackCircuitCheckContinuity(&x, &y, &element));
    EXPECT_EQ(x, T(18)); // the last piece reached
    EXPECT_EQ(element, TrackAt(18, 20, 0));

    // A banked piece after level track joins, but its bank does not match.
    Reset();
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {1, 0}));
    ASSERT_NE(Place(18, 20, kGround, 0, 20), g_iMoneyFail);
    x = T(20);
    y = T(20);
    element = TrackAt(20, 20, 1);
    EXPECT_FALSE(TrackCircuitCheckContinuity(&x, &y, &element));
    EXPECT_EQ(x, T(19));
}

// Half a turn each way closes the same circuit by small turns and by a pair
// of small or large helices (up and round, across, down and round back to
// the station), built piece by piece through the place command. The helices
// are banked from end to end, so they close it only banked in and out: joined
// to level track their joints' banks do not match.
TEST_F(CircuitTest, HelicesCloseACircuitAsTurnsDo)
{
    struct Row {
        const char* what;
        std::initializer_list<int> pieces;
        bool closes;
    };
    const Row rows[] = {
        {"small turns", {1, 0, 43, 43, 0, 0, 43, 43}, true},
        {"small helices", {1, 19, 88, 21, 0, 19, 90, 21}, true},
        {"large helices", {1, 19, 92, 21, 0, 19, 94, 21}, true},
        {"small helices joined to level track", {1, 0, 88, 0, 0, 90}, false},
    };
    for (const Row& row : rows) {
        Reset();
        ASSERT_TRUE(Lay(20, 20, kGround, 0, row.pieces)) << row.what;
        int32_t x = T(20);
        int32_t y = T(20);
        MapElement* element = TrackAt(20, 20, 1);
        ASSERT_NE(element, nullptr) << row.what;
        EXPECT_EQ(TrackCircuitCheckContinuity(&x, &y, &element), row.closes) << row.what;
        if (!row.closes) {
            EXPECT_EQ(element, TrackAt(19, 20, 0)) << "the walk stops at the level piece before the helix";
        }
    }
}

TEST_F(CircuitTest, BlockBrakeSpacing)
{
    struct Row {
        const char* what;
        int afterStation;
        int farPiece;
        bool chainBeforeBrakes;
        bool passes;
        uint16_t error;
    };
    const Row rows[] = {
        {"well spaced", 0, 216, false, true, 0},
        {"straight after the station", 216, 0, false, false, 3234},
        {"after a chain lift", 0, 216, true, false, 3236},
    };
    for (const Row& row : rows) {
        Reset();
        ASSERT_TRUE(Lay(20, 20, kGround, 0, {1, row.afterStation, 43, 43, row.farPiece, 0, 43, 43})) << row.what;
        if (row.chainBeforeBrakes)
            TrackAt(17, 22, 43)->typeAndDirection |= kTrackChainLift; // the turn before the brakes
        g_uErrorMessageId = 0;
        EXPECT_EQ(TrackCheckSpecialPieceSpacing(T(20), T(20), TrackAt(20, 20, 1)), row.passes) << row.what;
        if (!row.passes) {
            EXPECT_EQ(g_uErrorMessageId, row.error) << row.what;
        }
    }
    // Two in a row.
    Reset();
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {1, 0, 43, 43, 216, 216, 43, 43}));
    EXPECT_FALSE(TrackCheckSpecialPieceSpacing(T(20), T(20), TrackAt(20, 20, 1)));
    EXPECT_EQ(g_uErrorMessageId, 3235);
    // A chain lift on the lift turn (track type 209, which ride type 0
    // draws) may lead into block brakes: the open track below fails only as a
    // broken circuit.
    constexpr int kLiftTurns = 0;
    for (int lifted : {209, 0}) {
        Reset();
        MakeRide(kRide, kLiftTurns);
        Invent(kLiftTurns);
        ASSERT_TRUE(Lay(20, 20, kGround, 0, {1, 0, 6}));
        if (lifted == 209) {
            ASSERT_TRUE(Lay(17, 20, kGround + 8, 0, {209}));
        }
        const int tileX = lifted == 209 ? 17 : 18;
        MapElement* chained = TrackAt(tileX, 20, lifted == 209 ? 209 : 6);
        ASSERT_NE(chained, nullptr);
        chained->typeAndDirection |= kTrackChainLift;
        int32_t x = T(tileX);
        int32_t y = T(20);
        int32_t z = 0;
        int direction = 0;
        MapElement* none = nullptr;
        TrackGetNextPiece(x, y, chained, &x, &y, &z, &direction, &none);
        // Block brakes at the joint, put down by hand (the slope's joint is
        // off the level grid).
        MapElement* brakes = MapElementInsert(x, y, z / 8, 0x0F);
        ASSERT_NE(brakes, nullptr);
        brakes->typeAndDirection = static_cast<uint8_t>(0x08 | (direction & 3));
        brakes->clearanceHeight = static_cast<uint8_t>(z / 8 + 4);
        brakes->track = {216, 0, 0, kRide};
        g_uErrorMessageId = 0;
        EXPECT_FALSE(TrackCheckSpecialPieceSpacing(T(20), T(20), TrackAt(20, 20, 1)));
        EXPECT_EQ(g_uErrorMessageId, lifted == 209 ? 3234 : 3236) << lifted;
    }
    // An open track fails as a broken circuit.
    Reset();
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {1, 0}));
    EXPECT_FALSE(TrackCheckSpecialPieceSpacing(T(20), T(20), TrackAt(20, 20, 1)));
    EXPECT_EQ(g_uErrorMessageId, 3234);
}

TEST_F(CircuitTest, InversionsAndBanking)
{
    LayLoop();
    MapElement* start = TrackAt(20, 20, 1);
    EXPECT_TRUE(TrackCheckNoInversion(T(20), T(20), start));
    EXPECT_TRUE(TrackCheckNoBanking(T(20), T(20), start));
    TrackAt(19, 20, 0)->track.trackType = 32; // banked level track
    EXPECT_TRUE(TrackCheckNoInversion(T(20), T(20), start));
    EXPECT_FALSE(TrackCheckNoBanking(T(20), T(20), start));
    TrackAt(19, 20, 32)->track.trackType = 40; // the first block of a loop
    EXPECT_FALSE(TrackCheckNoInversion(T(20), T(20), start));
}

TEST_F(CircuitTest, StationLengthsAndShuttleEnds)
{
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {3, 3, 0, 0, 3, 3}));
    EXPECT_TRUE(TrackCheckStationLengths(T(20), T(20), TrackAt(20, 20)));
    EXPECT_TRUE(TrackFindShuttleEnds(T(18), T(20), TrackAt(18, 20)));
    EXPECT_EQ(Ride().shuttleStartTile, RidePackTile(20, 20));
    EXPECT_EQ(Ride().shuttleEndTile, RidePackTile(15, 20));
    EXPECT_EQ(Ride().shuttleEndHeight, kGround / 8);

    // A track that ends in a station of one piece.
    Reset();
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {3, 3, 0, 0, 1}));
    EXPECT_FALSE(TrackCheckStationLengths(T(19), T(20), TrackAt(19, 20)));
    Reset();
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {3, 3, 0, 0}));
    EXPECT_FALSE(TrackFindShuttleEnds(T(20), T(20), TrackAt(20, 20)));
    // A circuit has no ends.
    Reset();
    LayLoop();
    EXPECT_FALSE(TrackFindShuttleEnds(T(20), T(20), TrackAt(20, 20)));
    EXPECT_FALSE(TrackCheckStationLengths(T(20), T(20), TrackAt(20, 20))); // its station is one piece
}

// What opening a tracked ride asks of its track, by operating mode.
TEST_F(CircuitTest, OpeningRunsTheChecksOfTheRidesMode)
{
    struct Case {
        std::initializer_list<int> pieces; // empty: no track
        uint8_t mode;
        uint16_t error; // 0: the checks pass
        const char* what;
    };
    const Case cases[] = {
        {{}, kRideModeCircuit, 3237, "no track"},
        {{1, 0, 0}, kRideModeCircuit, 3237, "a circuit that does not close"},
        {{1, 0, 43, 43, 0, 0, 43, 43}, kRideModeCircuit, 3238, "a closed circuit with a station of one piece"},
        {{3, 3, 0, 0, 3, 3}, kRideModeShuttle, 0, "a shuttle between two stations"},
        {{3, 3, 0, 0}, kRideModeShuttle, 3239, "a shuttle with a station at one end"},
        {{3, 3, 0, 0}, kRideModePoweredShuttle, 0, "a launched shuttle needs no second station"},
    };
    for (const Case& c : cases) {
        Reset();
        if (c.pieces.size() != 0) {
            ASSERT_TRUE(Lay(20, 20, kGround, 0, c.pieces)) << c.what;
        }
        Ride().operatingMode = c.mode;
        g_uErrorMessageId = 0;
        EXPECT_EQ(RideTrackCircuitChecks(kRide), c.error == 0) << c.what;
        EXPECT_EQ(g_uErrorMessageId, c.error) << c.what;
    }
}

TEST_F(CircuitTest, TrackLength)
{
    EXPECT_EQ(RideGetTrackLength(kRide), 0);
    LayLoop();
    const int32_t lap = 4 * 32 + 4 * static_cast<int32_t>(kTrackPieceLength[43]);
    EXPECT_EQ(RideGetTrackLength(kRide), lap);

    // Broken after the station: the longer of the two parts.
    Reset();
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {0, 0, 1, 0}));
    EXPECT_EQ(RideGetTrackLength(kRide), 3 * 32);
}

TEST_F(CircuitTest, RemovingAllTrackRefundsEveryPiece)
{
    LayLoop();
    const int32_t cash = g_iParkCash;
    const int32_t refunds = RideRemoveAllTrack(kRide);
    EXPECT_LT(refunds, 0);
    EXPECT_EQ(g_iParkCash, cash - refunds);
    int32_t x = 0;
    int32_t y = 0;
    MapElement* element = nullptr;
    EXPECT_FALSE(TrackFindRideStart(kRide, &x, &y, &element));
    EXPECT_EQ(Ride().stationCount, 0);

    // A piece that refuses to go does not hold the removal up.
    Reset();
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {0, 0}));
    TrackAt(20, 20)->flags |= kTrackIndestructible;
    RideRemoveAllTrack(kRide);
    EXPECT_NE(TrackAt(20, 20), nullptr);
    EXPECT_EQ(TrackAt(19, 20), nullptr);
}

} // namespace
