// Ride entrances and exits and park entrances: their commands, clearances and
// errors, the maze openings, the evacuation and the tile animations.
#include <gtest/gtest.h>

#include <cstring>

#include "core/base/game_clock.h"
#include "core/rides/ride_record.h"
#include "core/world/entrances.h"
#include "core/world/entity_pool.h"
#include "core/world/paths.h"
#include "tests/core/world/ride_fixture.h"
#include "tests/core/world_fixture.h"

namespace {

// The x value that marks a park entrance slot as free, -32768 as a signed 16-bit number. SetUp
// writes it and FreeParkSlots counts it.
constexpr int16_t kFreeSlot = static_cast<int16_t>(0x8000);

class EntranceTest : public OwnedWorldTest {
protected:
    // The base class must set the world up first, because the steps below overwrite parts of it.
    // Ride 0 is made last, since the loop over the rides would otherwise wipe its type.
    void SetUp() override
    {
        OwnedWorldTest::SetUp();
        for (RideRecord& ride : g_ParkState.park.rides)
            ride.type = kRideTypeNull;
        for (size_t i = 0; i < kParkEntranceCount; ++i)
            g_ParkState.park.parkEntrances.x[i] = kFreeSlot;
        std::memset(g_aPathObjects, 0, sizeof g_aPathObjects);
        g_aPathObjects[0] = {true, 3600, 40000, 40109, kPathObjectSupportBoxes, 0, 1};
        PathForgetLastQueue();
        MakeTestRide(0);
    }

    static RideRecord& Ride() { return g_ParkState.park.rides[0]; }
    // Places the entrance of ride 0 when exit is 0 and its exit when exit is 1. Flags and
    // direction come after exit here but before it in the helper that is called.
    static int32_t PlaceRide(int tx, int ty, int exit, GameCommandFlags flags = kCommandFlagApply, int direction = 0)
    {
        return PlaceDoorOfTracklessRide(tx, ty, flags, direction, 0, exit);
    }
    // The 7 is the height in steps of 16 z units: 7 * 16 = 112, the same level as base height 14,
    // which counts steps of 8. EntranceAt therefore finds the pieces with its default base.
    static int32_t PlacePark(int tx, int ty, GameCommandFlags flags = kCommandFlagApply, int direction = 0)
    {
        return Run(kCommandPlaceParkEntrance, T(tx), T(ty), flags, 7, direction);
    }
    // Searches by type and base only, so entrances, exits and park entrance pieces have to be told
    // apart through their data. The result points into the map: look it up again after a command
    // that adds or removes elements.
    static const MapElement* EntranceAt(int tx, int ty, int base = 14)
    {
        return MapTileFind(T(tx), T(ty), [base](const MapElement& e) {
            return e.GetType() == MapElementType::Entrance && e.baseHeight == base;
        });
    }
    static int FreeParkSlots()
    {
        int free = 0;
        // The comparison adds 0 or 1, so the sum is the number of slots still holding the free
        // mark.
        for (size_t i = 0; i < kParkEntranceCount; ++i)
            free += g_ParkState.park.parkEntrances.x[i] == kFreeSlot;
        return free;
    }
};

// ---- Ride entrances and exits ----------------------------------------------------------------------

TEST_F(EntranceTest, PlacingAnEntranceAndAnExit)
{
    ASSERT_EQ(PlaceRide(10, 10, 0), 0);
    const MapElement* entrance = EntranceAt(10, 10);
    ASSERT_NE(entrance, nullptr);
    // An entrance takes 7 steps above its base, 14 to 21; the exit below takes 5, 14 to 19.
    EXPECT_EQ(entrance->clearanceHeight, 14 + 7);
    EXPECT_EQ(entrance->data[0], kEntranceKindRide);
    EXPECT_EQ(entrance->data[3], 0);
    EXPECT_EQ(Ride().stationEntrances[0], RidePackTile(10, 10));
    EXPECT_EQ(Ride().stationQueueHeads[0], 0xFFFF);
    EXPECT_EQ(g_bExpenditureCategory, 0);

    ASSERT_EQ(PlaceRide(12, 10, 1), 0);
    EXPECT_EQ(EntranceAt(12, 10)->clearanceHeight, 14 + 5);
    EXPECT_EQ(Ride().stationExits[0], RidePackTile(12, 10));

    // A second entrance for the station replaces the first.
    ASSERT_EQ(PlaceRide(10, 12, 0), 0);
    EXPECT_EQ(EntranceAt(10, 10), nullptr);
    EXPECT_NE(EntranceAt(10, 12), nullptr);
    EXPECT_EQ(Ride().stationEntrances[0], RidePackTile(10, 12));

    // A ghost over an existing entrance fails quietly.
    EXPECT_EQ(PlaceRide(14, 14, 0, kCommandFlagApply | kCommandFlagGhost), g_iMoneyFail);
    // No entrance was placed at (14, 14): what refuses the ghost is the one the station already
    // has at (10, 12). The failure carries no message.
    EXPECT_EQ(g_uErrorMessageId, kTextIdNone);
}

TEST_F(EntranceTest, ClearanceOfEntrancesAndExits)
{
    // Something six steps above the base blocks an entrance (7 high) but not an exit (5 high).
    for (int exit : {0, 1}) {
        Reset();
        // The scenery fills 20 to 22. An entrance reaching 21 overlaps it, while an exit ending at
        // 19 stays below.
        Put(T(10), T(10), MapElementType::LargeScenery, 14 + 6, 14 + 8);
        const int32_t result = PlaceRide(10, 10, exit);
        EXPECT_EQ(result == g_iMoneyFail, exit == 0) << exit;
    }
}

TEST_F(EntranceTest, RideEntranceErrors)
{
    // With status 1 the ride refuses both placing and removing with the same message, the removal
    // already in its query. The status goes back to 0 afterwards so that this refusal does not
    // hide the ones tested next.
    Ride().status = 1;
    EXPECT_EQ(PlaceRide(10, 10, 0), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 1006);
    EXPECT_EQ(Run(kCommandRemoveRideEntrance, T(10), T(10), 0, 0, 0), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 1006);
    Ride().status = 0;

    g_bGamePaused = 1;
    EXPECT_EQ(PlaceRide(10, 10, 0), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandGamePaused);
    g_bGamePaused = 0;

    // Water level 8 means 8 * 16 = 128 z units, above the station at 14 * 8 = 112, so the entrance
    // would stand under water.
    SetWater(10, 10, 8);
    EXPECT_EQ(PlaceRide(10, 10, 0), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 1031);

    // The height follows the station: at 246 the top of an entrance would be at 253. Tile (11, 11)
    // is used because (10, 10) is still under water.
    Ride().stationHeights[0] = 246;
    EXPECT_EQ(PlaceRide(11, 11, 0), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandTooHigh);
    Ride().stationHeights[0] = 14;

    // Removing where nothing stands fails already in the query pass.
    EXPECT_EQ(Run(kCommandRemoveRideEntrance, T(11), T(11), 0, 0, 0), g_iMoneyFail);
}

TEST_F(EntranceTest, QueryFormChecksOnlyTheSpot)
{
    // With 255 as the last argument the command only answers a query about the tile. Height 7 is
    // accepted and 122 refused, and the accepted values fail once the apply flag is given, so this
    // form cannot build.
    EXPECT_EQ(Run(kCommandPlaceRideEntrance, T(10), T(10), 0, 0, 7, 0, 255), 0);
    EXPECT_EQ(EntranceAt(10, 10), nullptr);
    EXPECT_EQ(Run(kCommandPlaceRideEntrance, T(10), T(10), 0, 0, 122, 0, 255), g_iMoneyFail);
    EXPECT_EQ(Run(kCommandPlaceRideEntrance, T(10), T(10), kCommandFlagApply, 0, 7, 0, 255), g_iMoneyFail);
}

TEST_F(EntranceTest, RemovingAnEntranceUnchainsItsQueue)
{
    // The order matters: with the entrance standing first, the queue laid on its +x side joins it.
    // The 0x80 makes the first piece a queue, and the plain path at (11, 10) gives it a second
    // neighbour.
    ASSERT_EQ(PlaceRide(9, 10, 0), 0);
    ASSERT_NE(Run(kCommandPlaceFootpath, T(10), T(10), kCommandFlagApply, 14, 0x80, 0, 0), g_iMoneyFail);
    ASSERT_NE(Run(kCommandPlaceFootpath, T(11), T(10), kCommandFlagApply, 14, 0, 0, 0), g_iMoneyFail);
    const MapElement* queue = MapTileFind(T(10), T(10), [](const MapElement& e) {
        return e.GetType() == MapElementType::Footpath;
    });
    // Byte 3 of a queue piece holds the ride it leads to, here ride 0. The banner bit is set on
    // the piece next to the entrance.
    ASSERT_EQ(queue->data[3], 0);
    EXPECT_EQ(queue->data[0] & kPathQueueBanner, kPathQueueBanner);

    EXPECT_EQ(Run(kCommandRemoveRideEntrance, T(9), T(10), kCommandFlagApply, 0, 0), 0);
    EXPECT_EQ(EntranceAt(9, 10), nullptr);
    EXPECT_EQ(Ride().stationEntrances[0], kRideTileNull);
    queue = MapTileFind(T(10), T(10), [](const MapElement& e) { return e.GetType() == MapElementType::Footpath; });
    // The queue piece stays but belongs to no ride. Of its edges only 0x04 is left, direction 2,
    // towards the path at (11, 10); the one towards the removed entrance is gone.
    EXPECT_EQ(queue->data[3], kPathRideNone);
    EXPECT_EQ(queue->data[2] & 0x0F, 0x04);
}

TEST_F(EntranceTest, MazeWallsOpenAndClose)
{
    MapElement* maze = Put(T(11), T(10), MapElementType::Track, 14, 18);
    maze->track.trackType = 101;
    maze->track.rideIndex = 0;
    // Bytes 1 and 2 form one 16-bit set of maze walls, low byte first. With all bits set at the
    // start, an opened wall shows up as a cleared bit.
    maze->data[1] = 0xFF;
    maze->data[2] = 0xFF;
    // The entrance west of the maze faces it: direction 2.
    ASSERT_EQ(PlaceRide(10, 10, 0, kCommandFlagApply, 2), 0);
    const MapElement* piece = MapTileFind(T(11), T(10), [](const MapElement& e) {
        return e.GetType() == MapElementType::Track;
    });
    // m = 8: bits 7, 3, 2, 1 and 4 open.
    EXPECT_EQ(piece->data[1] | piece->data[2] << 8, 0xFFFF & ~0x009E);
    // The check above expects 0xFFFF & ~0x009E = 0xFF61. Removing the entrance sets only 0x0002
    // and 0x0010 again, which gives 0xFF73; bits 2, 3 and 7 stay open.
    ASSERT_EQ(Run(kCommandRemoveRideEntrance, T(10), T(10), kCommandFlagApply, 0, 0), 0);
    piece = MapTileFind(T(11), T(10), [](const MapElement& e) { return e.GetType() == MapElementType::Track; });
    EXPECT_EQ(piece->data[1] | piece->data[2] << 8, 0xFFFF & ~0x008C); // bits 1 and 4 closed again
}

TEST_F(EntranceTest, EvictingRidersWithoutAnExitLeavesThemOnTheirTile)
{
    Entity* person = EntityCreate(0);
    ASSERT_NE(person, nullptr);
    person->type = static_cast<uint8_t>(EntityType::Person);
    EntityMoveToList(person, EntityList::Persons);
    person->person.currentRide = 0;
    person->person.state = 3;
    person->person.tileX = static_cast<int16_t>(T(5));
    person->person.tileY = static_cast<int16_t>(T(6));
    person->person.tileHeight = 14;
    person->person.evictCounters[0] = 40;
    person->person.evictCounters[1] = 10;
    RideEvictPersons(0);
    // Without an exit the person goes to the middle of the tile stored in it: 5 * 32 + 16 = 176
    // and 6 * 32 + 16 = 208.
    EXPECT_EQ(person->x, T(5) + 16);
    EXPECT_EQ(person->y, T(6) + 16);
    EXPECT_EQ(person->person.state, 0);
    // 40 and 10 both end at 5, so eviction does not take a fixed amount off the counters.
    EXPECT_EQ(person->person.evictCounters[0], 5);
    EXPECT_EQ(person->person.evictCounters[1], 5);

    // A query or a ghost of an entrance moves nobody.
    person->person.state = 3;
    ASSERT_EQ(PlaceRide(10, 10, 0, 0), 0);
    ASSERT_EQ(PlaceRide(10, 10, 0, kCommandFlagApply | kCommandFlagGhost), 0);
    EXPECT_EQ(person->person.state, 3);

    // With an exit they step out in front of it; one queuing leaves its queue.
    ASSERT_EQ(PlaceRide(12, 10, 1, kCommandFlagApply, 2), 0);
    // State 2 with subState 0 is a person queuing at station 0. It is set after the exit is
    // placed, so that the eviction below starts from exactly this state.
    person->person.state = 2;
    person->person.subState = 0;
    person->person.currentStation = 0;
    Ride().stationQueueLengths[0] = 4;
    RideEvictPersons(0);
    EXPECT_EQ(Ride().stationQueueLengths[0], 3);
    // Direction 2 points the exit at +x, towards the ride, so people leave on the -x side, 20
    // units from the tile's middle: 384 + 16 - 20 = 380, just inside tile 11.
    EXPECT_EQ(person->x, T(12) + 16 - 20);
    EXPECT_EQ(person->y, T(10) + 16);
    EXPECT_EQ(person->z, 14 * 8 + 2);
}

TEST_F(EntranceTest, PlacingOrRemovingTakesTheTrainsOffAndRemovingResetsTheStations)
{
    // A one-car train standing on the ride, and station state left by running.
    auto giveTrain = [] {
        Entity* car = EntityCreate(0);
        car->type = static_cast<uint8_t>(EntityType::Vehicle);
        car->vehicle.nextCar = kEntityIndexNull;
        Ride().trainVehicles[0] = car->index;
        Ride().lifecycleFlags |= kRideFlagHasVehicles;
        for (size_t s = 0; s < kRideStationCount; ++s) {
            // These values differ from the reset ones, 0xFFFF, 0 and 0, so a station left alone
            // can be told from one that was cleared.
            Ride().stationQueueHeads[s] = 7;
            Ride().stationQueueLengths[s] = 3;
            Ride().stationQueueTimes[s] = 9;
        }
        return car->index;
    };
    struct Case {
        const char* what;
        int command;
        int tx;
        GameCommandFlags flags;
        bool trainsOff;
        bool stationsReset;
    };
    ASSERT_EQ(PlaceRide(12, 10, 1), 0); // an exit for the removals
    // The order counts. The entrance placed at (10, 10) by the first case is the one the last case
    // asks to remove, and the exit at (12, 10) has to stand until the third.
    const Case cases[] = {
        {"placing an entrance", kCommandPlaceRideEntrance, 10, kCommandFlagApply, true, false},
        {"a placement's query", kCommandPlaceRideEntrance, 14, 0, false, false},
        {"removing the exit", kCommandRemoveRideEntrance, 12, kCommandFlagApply, true, true},
        {"a removal's query", kCommandRemoveRideEntrance, 10, 0, false, false},
    };
    for (const Case& c : cases) {
        // Given anew for each case, because a case that applies its command takes the train away.
        const uint16_t car = giveTrain();
        const int32_t cost = c.command == kCommandPlaceRideEntrance
                                 ? PlaceRide(c.tx, 10, 0, c.flags)
                                 : Run(kCommandRemoveRideEntrance, T(c.tx), T(10), c.flags, 0, 0);
        ASSERT_NE(cost, g_iMoneyFail) << c.what;
        EXPECT_EQ(Ride().trainVehicles[0] == kEntityIndexNull, c.trainsOff) << c.what;
        EXPECT_EQ((Ride().lifecycleFlags & kRideFlagHasVehicles) == 0, c.trainsOff) << c.what;
        // The car is looked up by its index even after removal: a removed one no longer has the
        // vehicle type, a kept one does.
        EXPECT_EQ(EntityGet(car)->type == static_cast<uint8_t>(EntityType::Vehicle), !c.trainsOff) << c.what;
        if (c.stationsReset) {
            // The exit belonged to station 0, but removing it clears the queues of every station
            // of the ride.
            for (size_t s = 0; s < kRideStationCount; ++s) {
                EXPECT_EQ(Ride().stationQueueHeads[s], 0xFFFF) << c.what << " station " << s;
                EXPECT_EQ(Ride().stationQueueLengths[s], 0) << c.what << " station " << s;
                EXPECT_EQ(Ride().stationQueueTimes[s], 0) << c.what << " station " << s;
            }
        } else {
            // Queue times are checked here and not the heads, since placing an entrance itself
            // sets the head of its station to 0xFFFF.
            EXPECT_EQ(Ride().stationQueueTimes[1], 9) << c.what;
        }
        // A query leaves its car in place, so the car, its slot and the flag are cleared by hand;
        // otherwise it would stay in the pool when the next case adds its own.
        if (!c.trainsOff) {
            EntityRemove(EntityGet(car));
            Ride().trainVehicles[0] = kEntityIndexNull;
            Ride().lifecycleFlags &= ~kRideFlagHasVehicles;
        }
    }
}

// ---- Park entrances ----------------------------------------------------------------------------------

TEST_F(EntranceTest, ParkEntranceNearTheEdge)
{
    const int32_t last = g_uMapSizeUnits - kMapTileUnits; // the last tile inside the edge ring
    struct Case {
        int32_t x;
        bool allowed;
    };
    // Both limits are tried from both sides: x 32, tile 1, is refused and 64, tile 2, allowed;
    // last is refused and the tile before it allowed.
    for (const Case& c : {Case{32, false}, Case{64, true}, Case{last - 32, true}, Case{last, false}}) {
        Reset();
        const int32_t result = Run(kCommandPlaceParkEntrance, c.x, T(10), 0, 7, 1);
        EXPECT_EQ(result != g_iMoneyFail, c.allowed) << c.x;
        if (!c.allowed) {
            EXPECT_EQ(g_uErrorMessageId, kTextLandTooCloseToEdge) << c.x;
        }
    }
}

TEST_F(EntranceTest, FourParkEntrancesAndNoMore)
{
    // The entrances at x 10, 15, 20 and 25 use up the table. The fifth, at x 40, is refused until
    // the removal at 15 frees a slot.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(PlacePark(10 + 5 * i, 10), 0) << i;
    EXPECT_EQ(FreeParkSlots(), 0);
    EXPECT_EQ(PlacePark(40, 10), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 3232);
    EXPECT_EQ(Run(kCommandRemoveParkEntrance, T(15), T(10), kCommandFlagApply, 7), 0);
    EXPECT_EQ(FreeParkSlots(), 1);
    EXPECT_EQ(EntranceAt(15, 10), nullptr);
    EXPECT_EQ(EntranceAt(15, 9), nullptr);
    EXPECT_EQ(EntranceAt(15, 11), nullptr);
    EXPECT_EQ(PlacePark(40, 10), 0);
}

TEST_F(EntranceTest, ParkEntrancePiecesAndPath)
{
    g_uPathSelectedType = 0;
    // The path is laid before the arch, so joining it is the work of the arch's placement.
    ASSERT_NE(Run(kCommandPlaceFootpath, T(9), T(10), kCommandFlagApply, 14, 0, 0, 0), g_iMoneyFail);
    ASSERT_EQ(PlacePark(10, 10), 0);
    const ParkEntranceTable& table = g_ParkState.park.parkEntrances;
    // The table stores map units and z units, not tiles: z is 7 * 16 = 112, which is base height
    // 14 times 8.
    EXPECT_EQ(table.x[0], T(10));
    EXPECT_EQ(table.z[0], 7 * 16);
    // Direction 0: the sides lie at directions 3 (part 1) and 1 (part 2).
    EXPECT_EQ(EntranceAt(10, 10)->data[1], 0);
    EXPECT_EQ(EntranceAt(10, 9)->data[1], 1);
    EXPECT_EQ(EntranceAt(10, 11)->data[1], 2);
    EXPECT_EQ(EntranceAt(10, 10)->clearanceHeight, 14 + 12);
    EXPECT_EQ(Surface(10, 10).data[3], 0); // the park no longer owns the arch's land
    // The arch opens front and back: the path in front joins it.
    const MapElement* path = MapTileFind(T(9), T(10), [](const MapElement& e) {
        return e.GetType() == MapElementType::Footpath;
    });
    // Edge bit 0x04 is direction 2, from (9, 10) in +x towards the arch.
    EXPECT_EQ(path->data[2] & 0x0F, 0x04);
}

TEST_F(EntranceTest, ARefusedSidePieceTakesNoSlot)
{
    // The scenery stands where part 2 of the arch would go. The side tiles have to be checked
    // before anything is written, or the refusal would leave a taken slot and loose pieces behind.
    Put(T(10), T(11), MapElementType::LargeScenery, 16, 20);
    EXPECT_EQ(PlacePark(10, 10), g_iMoneyFail);
    EXPECT_EQ(FreeParkSlots(), 4);
    EXPECT_EQ(EntranceAt(10, 10), nullptr);
    EXPECT_EQ(EntranceAt(10, 9), nullptr);
}

TEST_F(EntranceTest, RemovingWhereNoEntranceStandsChangesNothing)
{
    ASSERT_EQ(PlacePark(10, 10), 0);
    // Both calls miss: the first has no entrance on its tile, the second asks at 8 * 16 = 128
    // while the arch stands at 112. A miss returns 0, unlike the removal of a ride entrance, which
    // fails.
    EXPECT_EQ(Run(kCommandRemoveParkEntrance, T(20), T(20), kCommandFlagApply, 7), 0);
    EXPECT_EQ(Run(kCommandRemoveParkEntrance, T(10), T(10), kCommandFlagApply, 8), 0);
    EXPECT_EQ(FreeParkSlots(), 3);
    EXPECT_NE(EntranceAt(10, 10), nullptr);
    // A side piece takes the whole entrance with it.
    MapElement* side = const_cast<MapElement*>(EntranceAt(10, 11));
    // The side piece itself is removed too, so the pointer must not be used after this call.
    ParkEntranceRemoveAt(side, T(10), T(11));
    EXPECT_EQ(FreeParkSlots(), 4);
    EXPECT_EQ(EntranceAt(10, 10), nullptr);
}

TEST_F(EntranceTest, Animations)
{
    ASSERT_EQ(PlaceRide(10, 10, 0), 0);
    // The result tells whether an entrance stands at exactly the given base: 14 matches, 16 does
    // not.
    EXPECT_EQ(RideEntranceAnimate(T(10), T(10), 14), 1);
    EXPECT_EQ(RideEntranceAnimate(T(10), T(10), 16), 0);
    ASSERT_EQ(PlacePark(20, 20), 0);
    EXPECT_EQ(ParkEntranceAnimate(T(20), T(20), 14), 1);
    EXPECT_EQ(ParkEntranceAnimate(T(20), T(21), 14), 0); // a side piece
}

TEST_F(EntranceTest, ParkEntranceToolHeight)
{
    int32_t height = 0;
    int direction = 0;
    // The tool height counts steps of 16 z units. Base 14 gives 14 / 2 = 7, and the raised corner
    // of slope 0x01 lifts it to 8.
    Shape(10, 10, 14, 0x01);
    ASSERT_NE(ParkEntranceToolHeight(T(10), T(10), 1, &height, &direction), nullptr);
    EXPECT_EQ(height, 8);
    EXPECT_EQ(direction, 1);
    // A steep slope, with bit 0x10 set, rises two steps: 7 + 2 = 9.
    Shape(10, 10, 14, 0x1B);
    ParkEntranceToolHeight(T(10), T(10), 0, &height, &direction);
    EXPECT_EQ(height, 9);
    // Water above the land decides the height: level 10 wins over the 9 of the slope.
    SetWater(10, 10, 10);
    ParkEntranceToolHeight(T(10), T(10), 0, &height, &direction);
    EXPECT_EQ(height, 10);
}

} // namespace
