// Footpaths: the three path commands and their prices and errors, connecting
// paths and queues, chaining queues to ride entrances, and the wide-flag sweep.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <vector>

#include "core/base/game_clock.h"
#include "core/park/park.h"
#include "core/rides/ride_record.h"
#include "core/world/entrances.h"
#include "core/world/paths.h"
#include "tests/core/world/ride_fixture.h"
#include "tests/core/world_fixture.h"

namespace {

// Goes into the type argument of Place together with the slot of the path object: 1 | kQueue lays
// a queue of the object in slot 1.
constexpr int kQueue = 0x80;

class PathTest : public OwnedWorldTest {
protected:
    // The path code keeps its last queue tile, touched rides and sweep position between calls, so
    // they are reset here. Otherwise the result of one test would depend on the tests run before
    // it.
    void SetUp() override
    {
        OwnedWorldTest::SetUp();
        std::memset(g_aPathObjects, 0, sizeof g_aPathObjects);
        std::memset(g_aPathAdditionObjects, 0, sizeof g_aPathAdditionObjects);
        // The same price of 120 is expected of a new path whichever tile it stands on. The two
        // slots exist so that a change of surface can be told from laying the same path again.
        g_aPathObjects[0] = {true, 3600, 40000, 40109, kPathObjectSupportBoxes, 0, 1};
        g_aPathObjects[1] = {true, 3601, 41000, 41109, kPathObjectSupportPoles, 0, 1};
        // Slot 0 a bench (posts), 1 a bin (status, not on queues), 2 a fountain (junctions), 3 a queue-only item.
        g_aPathAdditionObjects[0] = {true, 3700, 42000, 0, 0, 150, 255};
        g_aPathAdditionObjects[1] = {true, 3701, 42100, kPathAdditionFlagStatus | kPathAdditionFlagNoQueue, 1, 80, 255};
        g_aPathAdditionObjects[2] = {true, 3702, 42200, kPathAdditionFlagJets | kPathAdditionFlagNoSlope, 3, 400, 255};
        g_aPathAdditionObjects[3] = {true, 3703, 42300, kPathAdditionFlagQueueOnly, 2, 90, 255};
        PathForgetLastQueue();
        PathTouchedRidesReset();
        PathWideFlagsSweepReset();
        for (RideRecord& ride : g_ParkState.park.rides)
            ride.type = kRideTypeNull;
        // As an int16_t this is -32768, so no entry holds a position on the map.
        for (size_t i = 0; i < kParkEntranceCount; ++i)
            g_ParkState.park.parkEntrances.x[i] = static_cast<int16_t>(0x8000);
    }

    // Takes tile numbers and returns the price, or g_iMoneyFail with the reason in
    // g_uErrorMessageId. With flags 0 it is a query that prices the path and builds nothing. The
    // addition counts from 1, with 0 for none: addition 4 is slot 3 of the addition objects and
    // costs 90.
    static int32_t Place(int tx, int ty, int z = 14, int type = 0, int slope = 0, int addition = 0,
                         GameCommandFlags flags = kCommandFlagApply)
    {
        return Run(kCommandPlaceFootpath, T(tx), T(ty), flags, z, type, slope, addition);
    }
    // A refund comes back as a negative price, -100 for a plain path. With flags 0 the path stays.
    static int32_t Remove(int tx, int ty, int z = 14, GameCommandFlags flags = kCommandFlagApply)
    {
        return Run(kCommandRemoveFootpath, T(tx), T(ty), flags, z);
    }
    // Matches the exact base height, so a path two steps higher on the same tile is not found.
    // Gives nullptr if there is none.
    static MapElement* PathAt(int tx, int ty, int z = 14)
    {
        return MapTileFind(T(tx), T(ty), [z](const MapElement& e) {
            return e.GetType() == MapElementType::Footpath && e.baseHeight == z;
        });
    }
    // The low four bits of data[2] hold one edge for each direction: 0x01 towards -x, 0x02 towards
    // +y, 0x04 towards +x and 0x08 towards -y. The path has to exist, as the result of PathAt is
    // used unchecked.
    static uint8_t Edges(int tx, int ty, int z = 14) { return PathAt(tx, ty, z)->data[2] & 0x0F; }

    static void MakeRide() { MakeTestRide(0); }
};

// ---- Command 17 and 19: prices ------------------------------------------------------------------

TEST_F(PathTest, CostTable)
{
    struct Case {
        const char* what;
        int z;
        int32_t expected;
    };
    // The surface lies at 14, so z 17 is three steps up and costs 50 more than the ground, and z
    // 18 costs 100 more.
    const Case cases[] = {
        {"flat on the surface", 14, 120},
        {"three steps above the surface", 17, 170},
        {"four steps above", 18, 220},
        {"below the surface", 12, 320},
    };
    for (const Case& c : cases) {
        // Each case builds on the same tile, so the path of the case before has to go first.
        Reset();
        if (c.z < 14)
            Shape(10, 10, 16, 0);
        // The query comes before the real command and must give the same price. Had it built the
        // path, the second call would find it there and return 0.
        EXPECT_EQ(Place(10, 10, c.z, 0, 0, 0, 0), c.expected) << c.what;
        EXPECT_EQ(Place(10, 10, c.z), c.expected) << c.what;
        ASSERT_NE(PathAt(10, 10, c.z), nullptr) << c.what;
    }
}

TEST_F(PathTest, ChangingAnExistingPath)
{
    ASSERT_EQ(Place(10, 10), 120);
    EXPECT_EQ(Place(10, 10), 0);                 // the same path again
    EXPECT_EQ(Place(10, 10, 14, 1), 60);          // another surface
    // The slot is read without the queue flag, which has a test of its own in PathIsQueue.
    EXPECT_EQ(PathObjectSlot(*PathAt(10, 10)), 1);
    EXPECT_EQ(Place(10, 10, 14, 1 | kQueue), 60); // the queue flag only
    EXPECT_TRUE(PathIsQueue(*PathAt(10, 10)));
    EXPECT_EQ(Place(10, 10, 14, 1), 60);
    // Only the bench is charged: the path under it is unchanged and adds nothing to the 150.
    EXPECT_EQ(Place(10, 10, 14, 1, 0, 1), 150);   // a bench
    // The element stores the number given to the command, slot plus one, so that 0 can mean no
    // addition.
    EXPECT_EQ(PathAddition(*PathAt(10, 10)), 1);
    EXPECT_EQ(g_PathCommand.additionPrice, 150);
    EXPECT_EQ(Place(10, 10, 14, 1, 0, 1), 0);     // the same bench again
    EXPECT_EQ(Place(10, 10, 14, 1, 0, 0), 0);     // addition 0 takes it away for nothing
    EXPECT_EQ(PathAddition(*PathAt(10, 10)), 0);
    // Laying an identical path again normally costs 0; with kCommandFlagHandler10 the command
    // fails instead.
    EXPECT_EQ(Run(kCommandPlaceFootpath, T(10), T(10), kCommandFlagApply | kCommandFlagHandler10, 14, 1, 0, 0),
              g_iMoneyFail);
}

TEST_F(PathTest, RemovalRefundsOnlyAPathThatStands)
{
    ASSERT_EQ(Place(10, 10), 120);
    // The query reports the refund and leaves the path in place; otherwise the next call would
    // have nothing to remove and return 0.
    EXPECT_EQ(Remove(10, 10, 14, 0), -100);
    EXPECT_EQ(Remove(10, 10), -100);
    EXPECT_EQ(PathAt(10, 10), nullptr);
    EXPECT_EQ(Remove(10, 10), 0); // nothing there: no refund
    ASSERT_EQ(Place(10, 10), 120);
    // A free removal returns 0, the same as removing nothing, so only the lookup that follows
    // shows that the path went.
    EXPECT_EQ(Remove(10, 10, 14, kCommandFlagApply | kCommandFlagFree), 0);
    EXPECT_EQ(PathAt(10, 10), nullptr);
    // Without money both commands return 0, which still means success: a failure would be
    // g_iMoneyFail.
    g_uParkFlags |= kParkFlagNoMoney;
    EXPECT_EQ(Place(10, 10), 0);
    EXPECT_EQ(Remove(10, 10), 0);
    g_uParkFlags &= ~kParkFlagNoMoney;
}

// ---- Errors through the command table --------------------------------------------------------------

TEST_F(PathTest, PlaceErrors)
{
    struct Case {
        const char* what;
        int tx;
        int z;
        int slope;
        uint16_t error;
    };
    const Case cases[] = {
        {"off the map", 150, 14, 0, kTextLandOffMap},
        {"unsuitable land", 10, 14, 8, 1178},
        {"too low", 10, 1, 0, kTextLandTooLow},
        {"too high", 10, 249, 0, kTextLandTooHigh},
    };
    for (const Case& c : cases) {
        // The message is read straight after the failing command, before another command can
        // replace it.
        EXPECT_EQ(Place(c.tx, 10, c.z, 0, c.slope), g_iMoneyFail) << c.what;
        EXPECT_EQ(g_uErrorMessageId, c.error) << c.what;
    }
    g_bGamePaused = 1;
    EXPECT_EQ(Place(10, 10), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandGamePaused);
    // No path stands here, as every placement so far failed. Removing nothing would return 0, so
    // this failure shows that the pause is tested before the path is looked up.
    EXPECT_EQ(Remove(10, 10), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandGamePaused);
    // A quiet command goes through while the game is paused.
    EXPECT_NE(Place(10, 10, 14, 0, 0, 0, kCommandFlagApply | kCommandFlagQuiet), g_iMoneyFail);
    g_bGamePaused = 0;

    // Water height counts in units of two steps: 9 * 2 = 18, which puts the path at 14 under
    // water.
    SetWater(12, 12, 9); // water surface at 18
    EXPECT_EQ(Place(12, 12, 14), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 1180);

    // The fixture's land is owned, so one tile is taken back to get the ownership error.
    SetOwnership(13, 13, 13, 13, 0);
    EXPECT_EQ(Place(13, 13), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandNotOwned);
    EXPECT_EQ(PathAt(13, 13), nullptr);
}

TEST_F(PathTest, AdditionRules)
{
    ASSERT_NE(Place(10, 10, 14, kQueue), g_iMoneyFail);
    EXPECT_EQ(Place(10, 10, 14, kQueue, 0, 2), g_iMoneyFail); // a bin on a queue
    EXPECT_EQ(g_uErrorMessageId, 1697);
    // The queue already stands, so the price is that of the item alone.
    EXPECT_EQ(Place(10, 10, 14, kQueue, 0, 4), 90);            // a queue-only item
    ASSERT_NE(Place(20, 20), g_iMoneyFail);
    EXPECT_EQ(Place(20, 20, 14, 0, 0, 4), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 1698);
    Shape(30, 30, 14, 0x03); // the +x side raised
    // The slope argument joins kPathSloped with the direction in which the path rises, here 2,
    // towards +x.
    ASSERT_NE(Place(30, 30, 14, 0, kPathSloped | 2), g_iMoneyFail);
    // Addition 3 is the fountain in slot 2, whose kPathAdditionFlagNoSlope keeps it off this path.
    EXPECT_EQ(Place(30, 30, 14, 0, kPathSloped | 2, 3), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 1175);

    // A junction takes only the items that may stand on one.
    for (int d = 0; d < 4; ++d)
        ASSERT_NE(Place(20 + kMapDirectionStepX[d] / 32, 20 + kMapDirectionStepY[d] / 32), g_iMoneyFail);
    // The four neighbours just laid have joined the middle tile, one edge bit each. The refusal
    // below depends on this.
    ASSERT_EQ(Edges(20, 20), 0x0F);
    // The bench is refused with no text of its own, so the message is kTextIdNone and only the
    // return value tells of the failure.
    EXPECT_EQ(Place(20, 20, 14, 0, 0, 1), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextIdNone);
    EXPECT_EQ(Place(20, 20, 14, 0, 0, 3), 400);
    EXPECT_EQ(PathElementAdditionFlags(*PathAt(20, 20)) & kPathAdditionFlagJets, kPathAdditionFlagJets);
}

TEST_F(PathTest, GhostAdditions)
{
    ASSERT_NE(Place(10, 10), g_iMoneyFail);
    // A ghost is a preview: it is applied to the map but costs nothing, and the ghost flag marks
    // what it leaves there.
    const GameCommandFlags ghost = kCommandFlagApply | kCommandFlagGhost | kCommandFlagFree;
    EXPECT_NE(Place(10, 10, 14, 0, 0, 1, ghost), g_iMoneyFail);
    EXPECT_EQ(PathAt(10, 10)->data[1] & kPathAdditionGhost, kPathAdditionGhost);
    // A ghost item reports no flags, so code that asks what the item does sees none.
    EXPECT_EQ(PathElementAdditionFlags(*PathAt(10, 10)), 0);
    EXPECT_EQ(Place(10, 10, 14, 0, 0, 2, ghost), g_iMoneyFail); // one ghost at a time
    EXPECT_EQ(Place(10, 10, 14, 0, 0, 1), 150);                // the real one replaces it
    // The whole byte is compared, so this also proves that the ghost bit is gone and not only that
    // the item is a bench.
    EXPECT_EQ(PathAt(10, 10)->data[1], 1);
}

// ---- Slopes, clearance and spawn points ----------------------------------------------------------

TEST_F(PathTest, SlopedPathsOnRisingLand)
{
    Shape(10, 10, 14, 0x03); // the +x side raised: rises towards direction 2
    EXPECT_EQ(Place(10, 10, 14, 0, kPathSloped | 2), 120);
    const MapElement* path = PathAt(10, 10);
    ASSERT_NE(path, nullptr);
    // A sloped path needs more room than its base height suggests: 14 + 6 = 20.
    EXPECT_EQ(path->clearanceHeight, 20);
    EXPECT_TRUE(PathIsSloped(*path));
    EXPECT_EQ(PathSlopeDirection(*path), 2);
    // A flat path at the same base would cut into the raised corners.
    Shape(11, 10, 14, 0x03);
    // The command has to refuse this even though the sloped path on the same shape of land was
    // accepted.
    EXPECT_EQ(Place(11, 10, 14), g_iMoneyFail);
}

TEST_F(PathTest, SlopeHeightAcrossATile)
{
    // The height depends on the position inside the tile, 0 to 31, and comes to half of it rounded
    // down: 31 / 2 = 15. Directions 2 and 1 rise with x and y, while 0 and 3 rise the other way,
    // so for them the offset counts from the far side. A flat path gives 0 anywhere.
    EXPECT_EQ(PathGetSlopeHeight(T(10) + 5, T(10) + 7, 0), 0);
    EXPECT_EQ(PathGetSlopeHeight(T(10), 0, kPathSloped | 2), 0);
    EXPECT_EQ(PathGetSlopeHeight(T(10) + 31, 0, kPathSloped | 2), 15);
    EXPECT_EQ(PathGetSlopeHeight(T(10), 0, kPathSloped | 0), 15);
    EXPECT_EQ(PathGetSlopeHeight(0, T(10) + 31, kPathSloped | 1), 15);
    EXPECT_EQ(PathGetSlopeHeight(0, T(10) + 31, kPathSloped | 3), 0);
}

TEST_F(PathTest, GuestSpawnPointInTheEditor)
{
    // The spawn point follows a path laid on the outer ring of the map in the editor, so the mode
    // has to be set before the first placement.
    g_bScreenMode = kScreenModeScenarioEditor;
    ASSERT_NE(Place(1, 10, 14, 0, 0, 0, kCommandFlagApply | kCommandFlagGhost), g_iMoneyFail);
    EXPECT_EQ(g_ParkState.tail.guestSpawnPoints[0].x, -1); // a ghost moves nothing
    // The ghost is taken away first, so that the next call lays a new path instead of changing the
    // one that stands.
    ASSERT_NE(Run(kCommandRemoveFootpath, T(1), T(10), kCommandFlagApply, 14), g_iMoneyFail);
    ASSERT_NE(Place(1, 10), g_iMoneyFail);
    // A reference, so the checks after the second placement below see the moved spawn point
    // without fetching it again.
    const GuestSpawnPoint& spawn = g_ParkState.tail.guestSpawnPoints[0];
    // The point lies one unit inside the tile's outer side: 1 * 32 + 1 = 33. Along that side it is
    // in the middle, at + 16. Its z is half the path's height, 14 / 2 = 7.
    EXPECT_EQ(spawn.x, 33);
    EXPECT_EQ(spawn.y, T(10) + 16);
    EXPECT_EQ(spawn.z, 7);
    EXPECT_EQ(spawn.direction, 0);
    // On the outer ring the path also leads off the map.
    EXPECT_EQ(Edges(1, 10) & 0x01, 0x01);
    // Now the ring is met on its +y side, so the offset is 31 instead of 1 and the direction is 1.
    ASSERT_NE(Place(10, 148), g_iMoneyFail);
    EXPECT_EQ(spawn.direction, 1);
    EXPECT_EQ(spawn.y, T(148) + 31);
    // The mode is a global, so it goes back to the park for the tests that follow.
    g_bScreenMode = kScreenModePark;
}

// ---- Connections ---------------------------------------------------------------------------------------

TEST_F(PathTest, PathsJoinTheirNeighboursAndFillCorners)
{
    ASSERT_NE(Place(10, 10), g_iMoneyFail);
    ASSERT_NE(Place(11, 10), g_iMoneyFail);
    // Placing the second tile also changes the first: 0x04 looks towards +x and 0x01 back towards
    // -x.
    EXPECT_EQ(Edges(10, 10), 0x04);
    EXPECT_EQ(Edges(11, 10), 0x01);
    ASSERT_NE(Place(10, 11), g_iMoneyFail);
    ASSERT_NE(Place(11, 11), g_iMoneyFail);
    // A 2 x 2 block: every tile gets the corner inside the block.
    EXPECT_EQ(PathAt(10, 10)->data[2], 0x06 | 0x20);
    EXPECT_EQ(PathAt(11, 10)->data[2], 0x03 | 0x10);
    EXPECT_EQ(PathAt(11, 11)->data[2], 0x09 | 0x80);
    EXPECT_EQ(PathAt(10, 11)->data[2], 0x0C | 0x40);
    // Taking one tile away clears the edges that led to it and the inner corner of all three
    // others. (10, 10) did not touch it by an edge, so it keeps 0x06 and loses only the corner.
    ASSERT_NE(Remove(11, 11), g_iMoneyFail);
    EXPECT_EQ(PathAt(10, 10)->data[2], 0x06);
    EXPECT_EQ(PathAt(11, 10)->data[2], 0x01);
    EXPECT_EQ(PathAt(10, 11)->data[2], 0x08);
}

TEST_F(PathTest, SlopedPathsJoinAlongTheirSlopeOnly)
{
    Shape(11, 10, 14, 0x03);
    ASSERT_NE(Place(11, 10, 14, 0, kPathSloped | 2), g_iMoneyFail);
    ASSERT_NE(Place(10, 10), g_iMoneyFail);   // below the low end
    Shape(12, 10, 16, 0);
    ASSERT_NE(Place(12, 10, 16), g_iMoneyFail); // at the high end
    ASSERT_NE(Place(11, 11), g_iMoneyFail);   // across the slope
    // The low end at 14 joins towards -x and the high end at 14 + 2 = 16 towards +x. The tile
    // beside the slope gets no edge, and the slope gets none towards it.
    EXPECT_EQ(Edges(11, 10), 0x05);
    EXPECT_EQ(Edges(10, 10), 0x04);
    EXPECT_EQ(Edges(12, 10, 16), 0x01);
    EXPECT_EQ(Edges(11, 11), 0x00);
}

TEST_F(PathTest, QueueTakesTheTwoNeighboursOfHighestPriority)
{
    MakeRide();
    // A ride entrance west of (10, 10) and plain paths north and south.
    ASSERT_NE(PlaceDoorOfTracklessRide(9, 10, kCommandFlagApply, 0, 0, 0), g_iMoneyFail);
    ASSERT_NE(Place(10, 9), g_iMoneyFail);
    ASSERT_NE(Place(10, 11), g_iMoneyFail);
    // The queue comes last, so that it finds all three neighbours at once and has to choose two.
    ASSERT_NE(Place(10, 10, 14, kQueue), g_iMoneyFail);
    const uint8_t edges = Edges(10, 10);
    EXPECT_EQ(edges & 0x01, 0x01) << "the entrance";
    // Either plain path may fill the second place, so only the number of edges is checked.
    EXPECT_EQ(__builtin_popcount(edges), 2);
}

TEST_F(PathTest, AFinishedQueueIsNotBranched)
{
    // The middle tile goes first and the two ends join it, which uses up both edges a queue may
    // have.
    ASSERT_NE(Place(10, 10, 14, kQueue), g_iMoneyFail);
    ASSERT_NE(Place(11, 10, 14, kQueue), g_iMoneyFail);
    ASSERT_NE(Place(9, 10, 14, kQueue), g_iMoneyFail);
    ASSERT_EQ(Edges(10, 10), 0x05);
    // Makes the next tile the start of a new queue, not the continuation of the one just drawn.
    PathForgetLastQueue();
    ASSERT_NE(Place(10, 11, 14, kQueue), g_iMoneyFail);
    // The new tile stays unconnected, and the full queue beside it is not changed to make room.
    EXPECT_EQ(Edges(10, 11), 0x00);
    EXPECT_EQ(Edges(10, 10), 0x05);
}

TEST_F(PathTest, AQueueDrawnTileByTileIsOneChain)
{
    MakeRide();
    // The entrance has to stand before the queue is drawn, as the tiles are to be chained back to
    // it.
    ASSERT_NE(PlaceDoorOfTracklessRide(9, 10, kCommandFlagApply, 0, 0, 0), g_iMoneyFail);
    for (int tx = 10; tx <= 12; ++tx)
        ASSERT_NE(Place(tx, 10, 14, kQueue), g_iMoneyFail);
    ASSERT_NE(Place(12, 11, 14, kQueue), g_iMoneyFail); // the line turns
    ASSERT_NE(Place(12, 12), g_iMoneyFail);             // and meets the park's paths
    EXPECT_EQ(Edges(10, 10), 0x05);
    EXPECT_EQ(Edges(11, 10), 0x05);
    // The turn: 0x01 leads back towards -x and 0x02 on towards +y.
    EXPECT_EQ(Edges(12, 10), 0x03);
    EXPECT_EQ(Edges(12, 11), 0x0A);
    // Chained to ride 0, station 0, with the banner at the far end facing away.
    for (const auto& [tx, ty] : {std::pair{10, 10}, {11, 10}, {12, 10}, {12, 11}}) {
        // Here 0 is the number of the ride and not an empty value; a tile without a ride holds
        // kPathRideNone.
        EXPECT_EQ(PathAt(tx, ty)->data[3], 0) << tx << "," << ty;
        EXPECT_EQ(PathAt(tx, ty)->data[0] & kPathQueueBanner, tx == 12 && ty == 11 ? kPathQueueBanner : 0);
    }
    // The top two bits hold the direction of the banner: 1 is +y, towards the plain path at (12,
    // 12) and away from the queue.
    EXPECT_EQ(PathAt(12, 11)->typeAndDirection >> 6, 1);
    int32_t x = T(9);
    int32_t y = T(10);
    int32_t z = 14;
    // Starts from the entrance tile and writes the position of the last queue tile back into the
    // same variables.
    PathFindQueueEnd(&x, &y, &z);
    EXPECT_EQ(x, T(12));
    EXPECT_EQ(y, T(11));
    // Taking the middle away unchains what lies beyond it.
    ASSERT_NE(Remove(11, 10), g_iMoneyFail);
    EXPECT_EQ(PathAt(10, 10)->data[3], 0);
    EXPECT_EQ(PathAt(12, 10)->data[3], kPathRideNone);
    EXPECT_EQ(PathAt(12, 11)->data[3], kPathRideNone);
    EXPECT_EQ(PathAt(12, 11)->data[0] & kPathQueueBanner, 0);
}

TEST_F(PathTest, ACircularQueueIsWalkedOnce)
{
    // Four queue tiles in a ring, edges laid with command 18.
    const int type = kQueue;
    // This command takes the edges as given instead of working them out from the neighbours. Here
    // 0x06 opens the tile towards +y and +x, and the other three close the ring.
    ASSERT_NE(Run(kCommandPlaceFootpathWithEdges, T(10), T(10), kCommandFlagApply, 14, type, 0x06), g_iMoneyFail);
    ASSERT_NE(Run(kCommandPlaceFootpathWithEdges, T(11), T(10), kCommandFlagApply, 14, type, 0x03), g_iMoneyFail);
    ASSERT_NE(Run(kCommandPlaceFootpathWithEdges, T(11), T(11), kCommandFlagApply, 14, type, 0x09), g_iMoneyFail);
    ASSERT_NE(Run(kCommandPlaceFootpathWithEdges, T(10), T(11), kCommandFlagApply, 14, type, 0x0C), g_iMoneyFail);
    // Starts with ride 5 towards +x and follows the edges round. The walk must notice that it is
    // back at its first tile, or it would never end.
    PathChainRideQueue(PathAt(10, 10), T(10), T(10), 5, 1, 2);
    for (const auto& [tx, ty] : {std::pair{10, 10}, {11, 10}, {11, 11}, {10, 11}})
        EXPECT_EQ(PathAt(tx, ty)->data[3], 5) << tx << "," << ty;
}

TEST_F(PathTest, QueueChainsFollowSlopesAlongTheirWay)
{
    // Queue tiles laid with command 18: a flat tile, a slope climbing away, a flat tile at the top.
    const int queue = kQueue;
    ASSERT_NE(Run(kCommandPlaceFootpathWithEdges, T(10), T(10), kCommandFlagApply, 14, queue, 0x05), g_iMoneyFail);
    Shape(11, 10, 14, 0x03);
    // The last argument packs the shape: edges in the low four bits, 0x10 for a slope and its
    // direction from bit 5 up. So 2 << 5 rises towards +x, the way the queue runs.
    ASSERT_NE(Run(kCommandPlaceFootpathWithEdges, T(11), T(10), kCommandFlagApply, 14, queue, 0x05 | 0x10 | 2 << 5),
              g_iMoneyFail);
    Shape(12, 10, 16, 0);
    // The slope climbs from 14 to 16, so the tile at its top is laid, and later looked up, at 16.
    ASSERT_NE(Run(kCommandPlaceFootpathWithEdges, T(12), T(10), kCommandFlagApply, 16, queue, 0x01), g_iMoneyFail);
    PathChainRideQueue(PathAt(10, 10), T(10), T(10), 7, 0, 2);
    EXPECT_EQ(PathAt(11, 10)->data[3], 7);
    EXPECT_EQ(PathAt(12, 10, 16)->data[3], 7);
    // A slope rising across the way stops the chain.
    Shape(11, 12, 14, 0x09);
    ASSERT_NE(Run(kCommandPlaceFootpathWithEdges, T(10), T(12), kCommandFlagApply, 14, queue, 0x05), g_iMoneyFail);
    // Rises towards +y and has only the edges 1 and 3, so it does not open towards the flat tile
    // that leads to it.
    ASSERT_NE(Run(kCommandPlaceFootpathWithEdges, T(11), T(12), kCommandFlagApply, 14, queue, 0x0A | 0x10 | 1 << 5),
              g_iMoneyFail);
    PathChainRideQueue(PathAt(10, 12), T(10), T(12), 7, 0, 2);
    // The flat tile has an edge towards the slope, yet the chain must not step onto it, so the
    // slope never gets ride 7.
    EXPECT_EQ(PathAt(11, 12)->data[3], kPathRideNone);
}

TEST_F(PathTest, SmallSceneryInTheWayIsCleared)
{
    MapElement* item = Put(T(10), T(10), MapElementType::SmallScenery, 14, 16);
    item->data[0] = 0;
    EXPECT_EQ(Place(10, 10, 14, 0, 0, 0, 0), 120); // the query leaves it standing
    // Called with only a position, Run gives the elements of the tile: the surface and the
    // scenery.
    EXPECT_EQ(Run(T(10), T(10)).size(), 2u);
    // Clearing the scenery adds nothing to the price of the path.
    EXPECT_EQ(Place(10, 10), 120);
    for (const MapElement& element : Run(T(10), T(10)))
        EXPECT_NE(element.GetType(), MapElementType::SmallScenery);
    // Other things in the way still block.
    Put(T(11), T(10), MapElementType::Wall, 14, 18); // on all four quarters
    EXPECT_EQ(Place(11, 10), g_iMoneyFail);
}

TEST_F(PathTest, TouchedRidesHoldEachRideOnceAndNeverOverflow)
{
    PathTouchedRidesReset();
    for (int i = 0; i < 200; ++i)
        PathTouchedRidesPush(i % 100);
    // The 200 pushes name 100 different rides, each twice. That is enough to fill the list, and
    // the pushes after that have to be dropped.
    EXPECT_EQ(PathTouchedRidesCount(), kPathTouchedRidesCapacity);
    PathTouchedRidesReset();
    PathTouchedRidesPush(3);
    PathTouchedRidesPush(3);
    // kPathRideNone stands for no ride and is not taken into the list.
    PathTouchedRidesPush(kPathRideNone);
    EXPECT_EQ(PathTouchedRidesCount(), 1);
}

TEST_F(PathTest, AdjacentFlatPath)
{
    ASSERT_NE(Place(11, 10), g_iMoneyFail);
    ASSERT_NE(Place(10, 11, 14, kQueue), g_iMoneyFail);
    // The height is in finer units here: 14 * 8 = 112. The queue lies in direction 1 and is passed
    // over, so the plain path in direction 2 is found whichever direction the search starts from.
    EXPECT_EQ(PathFindAdjacentFlatPath(T(10), T(10), 112, 0), 2);
    EXPECT_EQ(PathFindAdjacentFlatPath(T(10), T(10), 112, 3), 2);
    // 128 is height 16, where neither neighbour has a path; 255 means none was found.
    EXPECT_EQ(PathFindAdjacentFlatPath(T(10), T(10), 128, 0), 255);
}

// ---- The wide-flag sweep --------------------------------------------------------------------------------

TEST_F(PathTest, WideFlagsOfBlocks)
{
    struct Case {
        int width;
        int height;
        int wide; // the (width - 1) x (height - 1) tiles of lowest x and y
    };
    // A block of 3 x 3 gives (3 - 1) * (3 - 1) = 4 wide tiles. Rows one tile across give none,
    // since a tile needs neighbours in both x and y.
    for (const Case& c : {Case{2, 2, 1}, Case{3, 3, 4}, Case{3, 1, 0}, Case{1, 3, 0}}) {
        Reset();
        for (int ty = 10; ty < 10 + c.height; ++ty)
            for (int tx = 10; tx < 10 + c.width; ++tx)
                ASSERT_NE(Place(tx, ty), g_iMoneyFail);
        // A previous sweep's flags make no difference.
        PathAt(10 + c.width - 1, 10 + c.height - 1)->typeAndDirection |= kPathFlagWide;
        // A round covers 256 * 256 tiles, which at 128 a tick is 512 ticks. So 600 ticks reach
        // every tile wherever the sweep starts.
        for (int i = 0; i < 600; ++i)
            PathWideFlagsSweep();
        int wide = 0;
        for (int ty = 10; ty < 10 + c.height; ++ty)
            for (int tx = 10; tx < 10 + c.width; ++tx) {
                const bool isWide = (PathAt(tx, ty)->typeAndDirection & kPathFlagWide) != 0;
                wide += isWide;
                EXPECT_EQ(isWide, tx < 10 + c.width - 1 && ty < 10 + c.height - 1) << tx << "," << ty;
            }
        EXPECT_EQ(wide, c.wide) << c.width << " x " << c.height;
    }
}

// The sweep takes 128 tiles a tick and clears each block's flags once as it
// goes: the flags it leaves, mid-way and after whole rounds, are those of
// updating every tile in the same order on its own.
TEST_F(PathTest, TheSweepFlagsWhatUpdatingEachTileInTurnFlags)
{
    // An uneven field across a group line, some paths flagged by an earlier sweep.
    const char* const rows[] = {"XXXX.XXXX", "XXXXXXX.X", ".XXXXXXXX", "XXX..XXXX", "XXXXXXXXX", "XX.XXXXX."};
    // The paths are kept in the order they were laid, so that flags read at different times can be
    // compared one by one.
    std::vector<MapElement*> paths;
    for (int ty = 0; ty < 6; ++ty)
        for (int tx = 0; rows[ty][tx] != '\0'; ++tx)
            if (rows[ty][tx] == 'X') {
                ASSERT_NE(Place(4 + tx, 4 + ty), g_iMoneyFail);
                paths.push_back(PathAt(4 + tx, 4 + ty));
            }
    // Every third path starts out flagged, so a sweep that failed to clear old flags would show.
    for (size_t i = 0; i < paths.size(); i += 3)
        paths[i]->typeAndDirection |= kPathFlagWide;
    std::vector<uint8_t> before;
    for (const MapElement* path : paths)
        before.push_back(path->typeAndDirection);
    const auto flags = [&paths] {
        std::vector<uint8_t> now;
        for (const MapElement* path : paths)
            now.push_back(path->typeAndDirection);
        return now;
    };

    // 15 ticks make 1920 tiles, which is seven rows of 256 and half of the eighth. The field
    // starts at row 4, so its first four rows are done and the last two are not. 600 ticks pass a
    // full round and go over the field a second time.
    const int checkpoints[] = {15, 600}; // ticks: within the field's rows, and past whole rounds
    std::vector<std::vector<uint8_t>> swept;
    int tick = 0;
    for (const int until : checkpoints) {
        for (; tick < until; ++tick)
            PathWideFlagsSweep();
        swept.push_back(flags());
    }
    // Both ways must start from the same flags, since the result for one tile can depend on flags
    // set on others.
    for (size_t i = 0; i < paths.size(); ++i)
        paths[i]->typeAndDirection = before[i];
    // Counts on across the checkpoints just as the sweep does, and starts at tile 0, where the
    // reset in SetUp puts the sweep.
    int tile = 0;
    for (size_t c = 0; c < std::size(checkpoints); ++c) {
        // The low byte is x and the next byte y. The mask on y is needed because tile grows past
        // 65535 in the second round.
        for (; tile < checkpoints[c] * 128; ++tile)
            PathUpdateWideFlags((tile & 0xFF) * kMapTileUnits, ((tile >> 8) & 0xFF) * kMapTileUnits);
        EXPECT_EQ(flags(), swept[c]) << "after " << checkpoints[c] << " ticks";
    }
}

// The same on odd fields, from cursors that start a tick mid-row: paths
// stacked at two heights, queues and slopes beside plain paths (no plain flat
// neighbours), paths with few edges, and flags left on queues and slopes.
TEST_F(PathTest, TheSweepOnOddFieldsFlagsWhatUpdatingEachTileInTurnFlags)
{
    // X plain; 2 plain with another plain 4 steps up; Q queue; S sloped;
    // U queue with a plain path at the same height after it; e plain with edges 0 and 2 only.
    struct Case {
        const char* rows[6];
        // Counted as y * 256 + x: 4 * 256 + 3 starts at column 3 of row 4, one row above the
        // field.
        uint16_t cursor; // the sweep's first tile
    };
    const Case cases[] = {
        {{"XX2222XX", "X2222XXX", "XXQXX2XX", "XXSXXXXX", "2222XXXX", "XXXXXXXX"}, 4 * 256 + 3},
        {{"XXXXXXXXX", "XQQQXXeXX", "XSXUXXXXX", "XXXXeXXXX", "X22XXX22X", "XX2XXXXXX"}, 4 * 256 + 100},
        {{"eXeXeXeX", "XeXeXeXe", "UUUUXXXX", "SSXXSSXX", "22222222", "22222222"}, 0},
    };
    for (const Case& c : cases) {
        Reset();
        for (int ty = 0; ty < 6; ++ty)
            for (int tx = 0; c.rows[ty][tx] != '\0'; ++tx) {
                const char kind = c.rows[ty][tx];
                // Puts the element straight onto the map with the edges given, so mixtures that
                // the place command would join differently can be set up.
                MapElement* path = PutPath(5 + tx, 5 + ty, 14, kind == 'e' ? 0x05 : 0x0F);
                ASSERT_NE(path, nullptr);
                if (kind == 'Q' || kind == 'U')
                    path->typeAndDirection |= kPathFlagQueue;
                if (kind == 'S')
                    path->data[0] |= kPathSloped;
                if (kind == '2' || kind == 'U') {
                    // The second path goes on only after the first has its flags, and path is not
                    // used after this.
                    ASSERT_NE(PutPath(5 + tx, 5 + ty, kind == '2' ? 18 : 14), nullptr);
                }
            }
        // Gathered once the whole field stands, and tile by tile, so that both paths of a stacked
        // tile are in the list.
        std::vector<MapElement*> paths;
        for (int ty = 0; ty < 6; ++ty)
            for (int tx = 0; c.rows[ty][tx] != '\0'; ++tx)
                MapTileForEach(T(5 + tx), T(5 + ty), [&paths](MapElement& e) {
                    if (e.GetType() == MapElementType::Footpath)
                        paths.push_back(&e);
                });
        for (size_t i = 0; i < paths.size(); i += 2)
            paths[i]->typeAndDirection |= kPathFlagWide;
        const auto flags = [&paths] {
            std::vector<uint8_t> now;
            for (const MapElement* path : paths)
                now.push_back(path->typeAndDirection);
            return now;
        };
        const std::vector<uint8_t> before = flags();

        g_uPathSweepCursor = c.cursor;
        // 16 ticks are 2048 tiles, or eight rows. From the first two cursors that covers the whole
        // field; from cursor 0 it stops after row 7, the third row of the field.
        for (int tick = 0; tick < 16; ++tick)
            PathWideFlagsSweep();
        const std::vector<uint8_t> swept = flags();
        int wide = 0;
        for (const uint8_t flag : swept)
            wide += (flag & kPathFlagWide) != 0;
        // Without this the comparison below could pass on a field where nothing was ever flagged.
        EXPECT_GT(wide, 0) << c.cursor;

        for (size_t i = 0; i < paths.size(); ++i)
            paths[i]->typeAndDirection = before[i];
        for (int i = 0; i < 16 * 128; ++i) {
            // A 16-bit number, so it wraps at the end of the map by itself and y needs no mask.
            const uint16_t tile = static_cast<uint16_t>(c.cursor + i);
            PathUpdateWideFlags((tile & 0xFF) * kMapTileUnits, (tile >> 8) * kMapTileUnits);
        }
        EXPECT_EQ(flags(), swept) << c.cursor;
    }
}

TEST_F(PathTest, PathsOnTheGroupLinesAreNeverWide)
{
    for (int ty = 16; ty < 18; ++ty)
        for (int tx = 16; tx < 18; ++tx)
            ASSERT_NE(Place(tx, ty), g_iMoneyFail);
    // Updates the tiles directly, with no need to run the sweep as far as row 16.
    for (int tx = 16; tx < 18; ++tx)
        for (int ty = 16; ty < 18; ++ty)
            PathUpdateWideFlags(T(tx), T(ty));
    // Elsewhere the tile of lowest x and y in a 2 x 2 block is wide. These three have an x or y of
    // 16, which rules it out; the fourth tile is not checked.
    EXPECT_EQ(PathAt(16, 16)->typeAndDirection & kPathFlagWide, 0);
    EXPECT_EQ(PathAt(17, 16)->typeAndDirection & kPathFlagWide, 0);
    EXPECT_EQ(PathAt(16, 17)->typeAndDirection & kPathFlagWide, 0);
}

TEST_F(PathTest, QueueBannerAnimation)
{
    ASSERT_NE(Place(10, 10, 14, kQueue), g_iMoneyFail);
    // Returns 0 when there is nothing left to animate at the position and 1 while the banner
    // stands.
    EXPECT_EQ(PathQueueBannerAnimate(T(10), T(10), 14), 0); // no banner
    // The bit is set by hand, as this queue leads to no ride and so gets no banner of its own.
    PathAt(10, 10)->data[0] |= kPathQueueBanner;
    EXPECT_EQ(PathQueueBannerAnimate(T(10), T(10), 14), 1);
    ASSERT_NE(Remove(10, 10), g_iMoneyFail);
    // The path itself is gone by now, which has to end the animation in the same way as a missing
    // banner.
    EXPECT_EQ(PathQueueBannerAnimate(T(10), T(10), 14), 0);
}

} // namespace
