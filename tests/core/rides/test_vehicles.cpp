// Trains on a circuit: their runs, block sections, tests and measurements,
// breakdowns, and a run that goes on identically from a copy of the state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/random.h"
#include "core/base/tick_trace.h"
#include "core/park/news.h"
#include "core/park_state.h"
#include "core/objects/object_slots.h"
#include "core/rides/rides.h"
#include "core/rides/rides_internal.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "core/world/map.h"
#include "tests/core/rides/vehicle_fixture.h"

namespace {

constexpr int kGround = 112;
class VehicleTest : public VehicleObjectTest {
protected:

    // A station of three pieces, a chain lift up 48 units, a U-turn, the drop
    // back down, brakes, block brakes and a U-turn into the station.
    static void LayCircuit()
    {
        ASSERT_TRUE(Lay(20, 20, kGround, 0,
                        {2, 3, 1, 6, 4, 4, 9, 43, 43, 12, 10, 10, 15, 99, 216, 0, 43, 43}, 0x78));
        OpenRide(3, 4);
    }

    // The ride opened with its vehicle object, trains of cars and a train limit.
    static void OpenRide(int cars, int maxTrains)
    {
        RideRecord& ride = Ride();
        ride.objectIndex = kObjectSlot;
        ride.carsPerTrain = static_cast<uint8_t>(cars);
        ride.requestedTrainCount = 1;
        ride.maxTrains = static_cast<uint8_t>(maxTrains);
        ride.minWaitingTime = 2;
        ride.liftHillSpeed = 5;
        ride.circuits = 1;
        ride.excitement = 0xFFFF;
        ride.testTrain = 255;
        ride.reliability = 100 << 8;
        ride.status = kRideStatusOpen;
    }

    // The ride's piece of a track type near the circuit.
    static MapElement* FindPiece(int trackType)
    {
        for (int tx = 5; tx < 30; ++tx)
            for (int ty = 10; ty < 30; ++ty)
                if (MapElement* element = TrackAt(tx, ty, trackType); element != nullptr)
                    return element;
        return nullptr;
    }

    static void Run(int ticks) { RunVehicleTicks(ticks); }
    static std::vector<int> Positions() { return VehicleTrace(kRide); }

    // A lone car of the ride set on the piece at the tile (tx, ty); null when
    // the pool is full.
    static Entity* PutCar(int tx, int ty)
    {
        Entity* car = EntityCreate(0);
        if (car == nullptr)
            return nullptr;
        car->type = static_cast<uint8_t>(EntityType::Vehicle);
        EntityVehicle& v = car->vehicle;
        v.ride = kRide;
        v.rideObjectSlot = kObjectSlot;
        v.nextCar = kEntityIndexNull;
        VehicleEnterPiece(*car, T(tx), T(ty), TrackAt(tx, ty, 0));
        VehiclePlaceOnPath(*car);
        return car;
    }

    // Moves the car a step along its track onto its path; false at the end
    // of the track or after a jump of more than 3 units (a test failure).
    static bool StepWithoutAJump(Entity& car)
    {
        const int x = car.x, y = car.y, z = car.z;
        if (!VehicleAdvance(car, 1))
            return false;
        VehiclePlaceOnPath(car);
        const int moved = std::abs(car.x - x) + std::abs(car.y - y) + std::abs(car.z - z);
        EXPECT_LE(moved, 3) << "a jump on track type " << int{car.vehicle.trackType} << " at step "
                            << car.vehicle.trackProgress;
        return moved <= 3;
    }

    // Whether the car stands over a tile of the piece it is on (or on the
    // edge it leaves by).
    static bool OverItsPiece(int rideType, const Entity& car)
    {
        const EntityVehicle& v = car.vehicle;
        for (const TrackBlock* b = TrackBlocksOf(rideType, v.trackType); b->sequence != 0xFF; ++b) {
            int32_t bx = 0, by = 0;
            TrackRotateOffset(v.trackDirection, b->x, b->y, &bx, &by);
            bx += v.trackX;
            by += v.trackY;
            if (car.x >= bx - 1 && car.x <= bx + 33 && car.y >= by - 1 && car.y <= by + 33)
                return true;
        }
        return false;
    }
};

TEST_F(VehicleTest, AnOpenRideGetsItsTrainAtTheStation)
{
    LayCircuit();
    Run(1);
    ASSERT_NE(Ride().lifecycleFlags & kRideFlagHasVehicles, 0u);
    Entity* head = RideTrainHead(kRide, 0);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->vehicle.trackType, 1);
    EXPECT_EQ(head->vehicle.state, kVehicleInStation);
    int cars = 0;
    VehicleTrainForEach(head, [&](Entity& car) {
        EXPECT_EQ(car.vehicle.ride, kRide);
        EXPECT_NE(car.vehicle.carFlags & kCarOnStation, 0) << "a short train stands within its station";
        ++cars;
    });
    EXPECT_EQ(cars, 3);
    EXPECT_EQ(EntityListCount(EntityList::TrainHeads), 1);
}

TEST_F(VehicleTest, ATrainRunsRoundTheCircuitAndBackToTheStation)
{
    LayCircuit();
    Run(1);
    Entity* head = RideTrainHead(kRide, 0);
    ASSERT_NE(head, nullptr);
    int departures = 0;
    int arrivals = 0;
    int lapStart = -1;
    std::vector<int> laps;
    bool onLift = false;
    int highest = 0;
    uint8_t previous = head->vehicle.state;
    for (int tick = 0; tick < 6000; ++tick) {
        Run(1);
        const uint8_t state = head->vehicle.state;
        if (previous == kVehicleInStation && state != kVehicleInStation) {
            ++departures;
            lapStart = tick;
        }
        if (previous != kVehicleInStation && state == kVehicleInStation) {
            ++arrivals;
            laps.push_back(tick - lapStart);
        }
        previous = state;
        onLift |= (head->vehicle.carFlags & kCarOnChain) != 0;
        highest = std::max<int>(highest, head->z);
        ASSERT_EQ(head->vehicle.trainFlags & kTrainStuck, 0) << tick;
    }
    EXPECT_GE(arrivals, 3);
    EXPECT_TRUE(onLift);
    EXPECT_GE(highest, kGround + 48);
    ASSERT_GE(laps.size(), 2u);
    // The track is about 700 units long: a lap at half a unit to four units a tick.
    EXPECT_GT(laps[0], 175);
    EXPECT_LT(laps[0], 1400);
    EXPECT_EQ(laps[0], laps[1]) << "every lap runs the same";
}

TEST_F(VehicleTest, TheRunIsTheSameEveryTime)
{
    LayCircuit();
    Run(400);
    const std::vector<int> first = Positions();
    Reset();
    LayCircuit();
    Run(400);
    EXPECT_EQ(Positions(), first);
}

TEST_F(VehicleTest, BlockSectionsKeepTwoTrainsApart)
{
    LayCircuit();
    Ride().requestedTrainCount = 2;
    MapElement* blockBrakes = FindPiece(216);
    ASSERT_NE(blockBrakes, nullptr);
    bool brakesSet = false;
    bool brakesCleared = false;
    bool waited = false;
    for (int tick = 0; tick < 6000; ++tick) {
        Run(1);
        const bool set = (blockBrakes->flags & 0x20) != 0;
        brakesSet |= set;
        brakesCleared |= brakesSet && !set;
        for (int t = 0; t < Ride().trainCount; ++t)
            waited |= RideTrainHead(kRide, t)->vehicle.state == kVehicleWaiting;
        if (Ride().trainCount < 2)
            continue;
        // No two cars of different trains on the same spot.
        std::vector<Entity*> cars[2];
        for (int t = 0; t < 2; ++t)
            VehicleTrainForEach(RideTrainHead(kRide, t), [&](Entity& car) { cars[t].push_back(&car); });
        for (Entity* a : cars[0])
            for (Entity* b : cars[1]) {
                const int dx = std::abs(a->x - b->x);
                const int dy = std::abs(a->y - b->y);
                const int dz = std::abs(a->z - b->z);
                ASSERT_FALSE(dx + dy < 8 && dz < 8) << "trains overlap at tick " << tick;
            }
    }
    EXPECT_EQ(Ride().trainCount, 2);
    EXPECT_TRUE(brakesSet);
    EXPECT_TRUE(brakesCleared);
    EXPECT_TRUE(waited) << "one train waited for the other's block";
}

// How many trains a ride may run follows its track as it is built, before
// any test: one on open track, and on a closed circuit a train a block
// section but one (here a station front, a chain lift's top and block
// brakes: two). Without its block brakes it runs in the circuit mode, a
// train a station piece. A ghost changes nothing; opening a ride kept with a
// stale limit puts it right.
TEST_F(VehicleTest, TheTrainLimitFollowsTheBlockSectionsAsTheTrackIsBuilt)
{
    Ride().objectIndex = kObjectSlot;
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {2, 3, 1, 6, 4, 4, 9, 43, 43, 12, 10, 10, 15, 99, 216, 0, 43, 43}, 0x78));
    EXPECT_EQ(Ride().maxTrains, 2) << "the closed circuit";
    auto setTrains = [](int trains) {
        return GameCommandExecute(kCommandRideVehicleSetting, 0, 0, kCommandFlagApply, kRide, kRideVehicleTrains,
                                  trains, -1, nullptr, nullptr);
    };
    EXPECT_NE(setTrains(2), g_iMoneyFail) << g_uErrorMessageId;
    EXPECT_EQ(setTrains(3), g_iMoneyFail);
    EXPECT_EQ(Ride().requestedTrainCount, 2);

    int tx = 0;
    int ty = 0;
    for (int x = 5; x < 30 && tx == 0; ++x)
        for (int y = 10; y < 30 && tx == 0; ++y)
            if (TrackAt(x, y, 216) != nullptr) {
                tx = x;
                ty = y;
            }
    ASSERT_NE(tx, 0);
    const MapElement* brakes = TrackAt(tx, ty, 216);
    const int z = brakes->BaseZ();
    const int direction = brakes->GetDirection();
    ASSERT_NE(Remove(tx, ty, z, direction, 216), g_iMoneyFail);
    EXPECT_EQ(Ride().maxTrains, 1) << "open track";
    EXPECT_EQ(Ride().requestedTrainCount, 1);

    ASSERT_NE(Place(tx, ty, z, direction, 0, kCommandFlagApply | kCommandFlagGhost), g_iMoneyFail);
    EXPECT_EQ(Ride().maxTrains, 1) << "a ghost";
    ASSERT_NE(Remove(tx, ty, z, direction, 0, 0, kCommandFlagApply | kCommandFlagGhost), g_iMoneyFail);
    ASSERT_NE(Place(tx, ty, z, direction, 0), g_iMoneyFail);
    EXPECT_EQ(Ride().operatingMode, 1) << "no block brakes: the circuit mode";
    EXPECT_EQ(Ride().maxTrains, 3) << "closed again without block brakes: a train a station piece, kept apart";
    ASSERT_NE(Remove(tx, ty, z, direction, 0), g_iMoneyFail);
    ASSERT_NE(Place(tx, ty, z, direction, 216), g_iMoneyFail);
    EXPECT_EQ(Ride().maxTrains, 2) << "the block brakes back";

    Ride().maxTrains = 9;
    Ride().stationEntrances[0] = Ride().stationExits[0] = Ride().stationStarts[0];
    EXPECT_NE(GameCommandExecute(kCommandSetRideStatus, 0, 0, kCommandFlagApply, kRide, kRideStatusTesting, 0, 0,
                                 nullptr, nullptr),
              g_iMoneyFail) << g_uErrorMessageId;
    EXPECT_EQ(Ride().maxTrains, 2);
}

// Without block sections (a ghost train on a circuit, go-karts racing laps)
// every train set runs at once, each keeping the gap behind the one ahead:
// never closer, whatever their speeds, and each comes round many times;
// four trains together come round at least as often as two.
TEST_F(VehicleTest, TrainsWithoutBlockSectionsKeepTheirGap)
{
    constexpr int kGhostTrain = 50;
    constexpr int kGoKarts = 22;
    constexpr int kSmallTurn = 42;
    constexpr int kTightTurn = 50; // the karts' one-tile turn
    struct Case {
        int rideType;
        uint8_t mode;
        int turn;
        int trains;
    };
    std::map<std::pair<int, int>, int> lapsOf; // the arrivals of all trains, by ride type and trains
    for (const Case c : {Case{kGhostTrain, kRideModeCircuit, kSmallTurn, 2},
                         Case{kGhostTrain, kRideModeCircuit, kSmallTurn, 4}, Case{kGoKarts, kRideModeLaps, kTightTurn, 2},
                         Case{kGoKarts, kRideModeLaps, kTightTurn, 4}}) {
        SCOPED_TRACE(testing::Message() << "ride type " << c.rideType << ", " << c.trains << " trains");
        Reset();
        Ride().type = static_cast<uint8_t>(c.rideType);
        Invent(c.rideType);
        ASSERT_TRUE(Lay(20, 20, kGround, 0, {2, 3, 1, 0, 0, 0, c.turn, c.turn, 0, 0, 0, 0, 0, 0, c.turn, c.turn}));
        OpenRide(1, 4);
        Ride().operatingMode = c.mode;
        Ride().operationOption = 2;
        RideRefreshOperatingSettings(kRide);
        EXPECT_EQ(Ride().maxTrains, 3) << "a train a station piece";
        Ride().maxTrains = 4; // the gap holds for more than the station takes
        Ride().requestedTrainCount = static_cast<uint8_t>(c.trains);
        std::vector<int> arrivals(c.trains);
        std::vector<uint8_t> previous(c.trains, kVehicleInStation);
        int& laps = lapsOf[std::make_pair(c.rideType, c.trains)];
        bool waited = false;
        for (int tick = 0; tick < 30000; ++tick) {
            Run(1);
            for (int t = 0; t < Ride().trainCount; ++t) {
                const Entity* head = RideTrainHead(kRide, t);
                ASSERT_NE(head, nullptr);
                const TrainAhead ahead = VehicleTrainAhead(*head, Ride(), kRide, kVehicleTrainGap);
                ASSERT_EQ(ahead.car, nullptr) << "train " << t << " at tick " << tick << " is "
                                              << (ahead.gap >> 16) << " units behind the next";
                const uint8_t state = head->vehicle.state;
                arrivals[t] += previous[t] != kVehicleInStation && state == kVehicleInStation;
                laps += previous[t] != kVehicleInStation && state == kVehicleInStation;
                waited |= state == kVehicleWaiting;
                previous[t] = state;
            }
        }
        ASSERT_EQ(Ride().trainCount, c.trains);
        for (int t = 0; t < c.trains; ++t)
            EXPECT_GE(arrivals[t], 10) << "train " << t;
        EXPECT_TRUE(waited) << "a train caught up with the one ahead";
    }
    for (int rideType : {kGhostTrain, kGoKarts})
        EXPECT_GE(lapsOf[std::make_pair(rideType, 4)], lapsOf[std::make_pair(rideType, 2)]) << "ride type " << rideType;
}

TEST_F(VehicleTest, ATestRunMeasuresTheRideAndRatesIt)
{
    LayCircuit();
    Ride().status = kRideStatusTesting;
    for (int tick = 0; tick < 3000 && (Ride().lifecycleFlags & kRideFlagTestResults) == 0; ++tick)
        Run(1);
    const RideRecord& ride = Ride();
    ASSERT_NE(ride.lifecycleFlags & kRideFlagTestResults, 0u);
    EXPECT_NE(ride.lifecycleFlags & kRideFlagTested, 0u);
    EXPECT_GT(ride.maxSpeed, 0x10000);
    EXPECT_GT(ride.averageSpeed, 0);
    EXPECT_LE(ride.averageSpeed, ride.maxSpeed);
    EXPECT_GT(ride.maxPositiveVerticalG, 100);
    EXPECT_EQ(ride.drops & 0x3F, 1);
    EXPECT_EQ(ride.drops >> 6, 1) << "one lift";
    EXPECT_EQ(ride.highestDropHeight, 6);
    EXPECT_EQ(ride.flatTurns, 2 << 5) << "two U-turns, each a run of two pieces";
    EXPECT_EQ(ride.testTrain, 255);
    const RideMeasurement* measurement = nullptr;
    for (const RideMeasurement& m : g_ParkState.park.measurements)
        if (m.rideIndex == kRide)
            measurement = &m;
    ASSERT_NE(measurement, nullptr);
    EXPECT_GT(measurement->sampleCount, 100);

    RideScanWhole(kRide);
    EXPECT_NE(Ride().excitement, 0xFFFF);
    EXPECT_GT(Ride().intensity, 0);

    RideInvalidateTestResults(kRide);
    EXPECT_EQ(Ride().lifecycleFlags & kRideFlagTestResults, 0u);
    EXPECT_EQ(RideTrainHead(kRide, 0)->vehicle.trainFlags & kTrainTestDone, 0);
}

TEST_F(VehicleTest, ABreakdownStopsTheRideUntilItIsFixed)
{
    LayCircuit();
    Ride().reliability = 10 << 8; // worn out: breakdowns are likely
    Ride().unreliabilityFactor = 20;
    g_aRandomState[0] = 1;
    g_aRandomState[1] = 2;
    int tick = 0;
    for (; tick < 200000 && (Ride().lifecycleFlags & kRideFlagBrokenDown) == 0; ++tick)
        Run(1);
    ASSERT_NE(Ride().lifecycleFlags & kRideFlagBrokenDown, 0u);
    const int brokeAt = tick;
    EXPECT_LT(Ride().breakdownKind, kBreakdownKindCount);
    EXPECT_EQ(Ride().mechanicStatus, kMechanicCalled);

    // The same random state breaks it at the same tick.
    Reset();
    LayCircuit();
    Ride().reliability = 10 << 8;
    Ride().unreliabilityFactor = 20;
    g_aRandomState[0] = 1;
    g_aRandomState[1] = 2;
    Run(brokeAt - 1);
    EXPECT_EQ(Ride().lifecycleFlags & kRideFlagBrokenDown, 0u);
    Run(1);
    EXPECT_NE(Ride().lifecycleFlags & kRideFlagBrokenDown, 0u);

    // Broken down, the train stays in the station once it is there.
    Run(3000);
    EXPECT_EQ(RideTrainHead(kRide, 0)->vehicle.state, kVehicleInStation);
    Run(4096);
    EXPECT_GT(Ride().downtime, 0);

    RideInspect(kRide);
    EXPECT_EQ(Ride().lifecycleFlags & kRideFlagBrokenDown, 0u);
    EXPECT_EQ(Ride().mechanicStatus, kMechanicNone);
    EXPECT_EQ(Ride().sinceInspection, 0);
    EXPECT_GT(Ride().reliability, 10 << 8);
}

// The park state copied mid-run (every byte a save holds: rides, entities,
// track elements, the random state) and put back goes on exactly as the
// original run did. The map's layout does not change during the run, so its
// tile index stays valid.
TEST_F(VehicleTest, ARunGoesOnIdenticallyFromACopyOfTheState)
{
    LayCircuit();
    Ride().requestedTrainCount = 2;
    Run(700);
    auto saved = std::make_unique<ParkState>(g_ParkState);
    Run(900);
    const std::vector<int> expected = Positions();
    const uint16_t blockFlags = FindPiece(216)->flags;

    g_ParkState = *saved;
    EntitySpatialRebuild();
    Run(900);
    EXPECT_EQ(Positions(), expected);
    EXPECT_EQ(FindPiece(216)->flags, blockFlags);
}

TEST_F(VehicleTest, ClosedRidesKeepTheirTrainsAtTheStation)
{
    LayCircuit();
    Run(1);
    Ride().status = kRideStatusClosed;
    Run(2000);
    EXPECT_EQ(RideTrainHead(kRide, 0)->vehicle.state, kVehicleInStation);
    RideRemoveTrains(kRide);
    EXPECT_EQ(EntityListCount(EntityList::TrainHeads), 0);
}

} // namespace

namespace {

TEST_F(VehicleTest, TakingTheTrainsOffLetsGoOfTheirBlocks)
{
    LayCircuit();
    Run(600);
    bool anySet = false;
    for (int type : {1, 9, 216})
        anySet |= (FindPiece(type)->flags & 0x20) != 0;
    ASSERT_TRUE(anySet);
    RideRemoveTrains(kRide);
    for (int type : {1, 9, 216})
        EXPECT_EQ(FindPiece(type)->flags & 0x20, 0) << type;
}

constexpr int kFlatRide = 1;
constexpr int kTopSpin = 40;

TEST_F(VehicleTest, AFlatRideTurnsAndOpensBetweenRides)
{
    MakeRide(kFlatRide, kTopSpin);
    MapElement* piece = Put(T(40), T(40), MapElementType::Track, kGround / 8, kGround / 8 + 4);
    piece->track.trackType = 123;
    piece->track.rideIndex = kFlatRide;
    RideObjectListAdd(kTopSpin, kObjectSlot);
    RideRecord& ride = Ride(kFlatRide);
    ride.objectIndex = kObjectSlot;
    ride.operationOption = 2;
    ride.minWaitingTime = 2;
    ride.testTrain = 255;
    ride.status = kRideStatusTesting;
    ride.excitement = 0xFFFF;
    g_uGameTicks = 63; // ride 1's turn to get its vehicles
    VehiclesUpdate();
    g_uGameTicks = 0;
    Entity* car = RideTrainHead(kFlatRide, 0);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->x, T(40) + 16);
    EXPECT_EQ(car->vehicle.state, kVehicleFlatIdle);
    EXPECT_EQ(car->vehicle.openingPhase, 255);
    std::vector<int> frames;
    std::vector<int> headings;
    int ticks = 0;
    for (; car->vehicle.state != kVehicleFlatRunning && ticks < 200; ++ticks)
        VehiclesUpdate();
    EXPECT_EQ(ticks, 2 * kVehicleTicksPerSecond - 1);
    EXPECT_EQ(car->vehicle.openingPhase, 0);
    for (; car->vehicle.state == kVehicleFlatRunning && ticks < 1000; ++ticks) {
        frames.push_back(car->frame);
        headings.push_back(car->heading);
        VehiclesUpdate();
        RideMeasurementsUpdate();
    }
    EXPECT_EQ(frames.size() + 1, 128u) << "two turns of 64 ticks, the first in the tick it starts";
    EXPECT_NE(*std::max_element(frames.begin(), frames.end()), 0);
    EXPECT_NE(*std::max_element(headings.begin(), headings.end()), *std::min_element(headings.begin(), headings.end()));
    EXPECT_NE(Ride(kFlatRide).lifecycleFlags & kRideFlagTestResults, 0u);
}

// A pole or tower is its base with sections stacked on the base's centre
// tile; the base is its station, so the ride opens without a circuit, and its
// one car climbs from the foot to a cabin's height below the top and back.
TEST_F(VehicleTest, APoleRideIsItsBaseAndItsCarClimbsThePoleAndComesBack)
{
    constexpr int kFoot = kGround;
    constexpr int kTop = kFoot + 96 + 2 * 32; // the base and two sections
    for (int rideType : {12, 14, 43, 69}) {
        Reset();
        MakeRide(kRide, rideType);
        Invent(rideType);
        ASSERT_TRUE(Lay(40, 40, kFoot, 1, {66, 67, 67})) << rideType;
        for (int z : {kFoot + 96, kFoot + 128}) {
            const MapElement* section = MapTileFind(T(40), T(40), [&](const MapElement& e) {
                return e.GetType() == MapElementType::Track && e.track.trackType == 67 && e.BaseZ() == z;
            });
            ASSERT_NE(section, nullptr) << rideType << " a section at " << z << " on the base's centre";
            EXPECT_EQ(section->ClearanceZ(), z + 32) << "the next section starts where this one ends";
        }
        RideRecord& ride = Ride();
        EXPECT_EQ(ride.stationCount, 1) << rideType;
        EXPECT_EQ(ride.stationStarts[0], RidePackTile(40, 40));
        EXPECT_EQ(ride.stationHeights[0], kFoot / 8);
        EXPECT_TRUE(RideTrackCircuitChecks(kRide)) << rideType;

        RideObjectListAdd(static_cast<uint8_t>(rideType), kObjectSlot);
        OpenRide(1, 1);
        ride.status = kRideStatusTesting;
        ASSERT_TRUE(RideCreateTrains(kRide));
        Entity* car = RideTrainHead(kRide, 0);
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->x, T(40) + 16);
        EXPECT_EQ(car->y, T(40) + 16);
        int ticks = 0;
        for (; car->vehicle.state != kVehicleFlatRunning && ticks < 500; ++ticks)
            Run(1);
        int highest = car->z;
        for (; car->vehicle.state == kVehicleFlatRunning && ticks < 2000; ++ticks) {
            const int before = car->z;
            Run(1);
            ASSERT_LE(std::abs(car->z - before), 1) << "a unit a tick at most";
            highest = std::max<int>(highest, car->z);
        }
        EXPECT_EQ(highest, kTop - 32) << rideType;
        EXPECT_EQ(car->z, kFoot) << "back at the foot";
        EXPECT_EQ(car->vehicle.state, kVehicleFlatIdle);
        EXPECT_NE(ride.lifecycleFlags & kRideFlagTested, 0u) << rideType;
        EXPECT_EQ(ride.shelteredLength, 0u) << "the sections over the car are its own pole, no roof";
        // Its stretch is the car's trip up 128 units and down again: 25.6 m.
        EXPECT_NEAR(ride.stationLength[0] / 65536.0, 2 * (kTop - 32 - kFoot) / 10.0, 0.5) << rideType;
    }
}

TEST_F(VehicleTest, StationGatesOfRideType18FollowTheOperatingSetting)
{
    MakeRide(kFlatRide, 18);
    RideRecord& ride = Ride(kFlatRide);
    ride.lifecycleFlags = kRideFlagHasVehicles;
    ride.operationOption = 4;
    VehiclesUpdate();
    EXPECT_EQ(ride.stationAnimationPhase, 4 * 2048);
    ride.lifecycleFlags |= kRideFlagBrokenDown;
    VehiclesUpdate();
    EXPECT_EQ(ride.stationAnimationPhase, 4 * 2048) << "held while broken down";
    ride.mechanicStatus = kMechanicFixing;
    VehiclesUpdate();
    EXPECT_EQ(ride.stationAnimationPhase, 8 * 2048);
}

TEST_F(VehicleTest, TheOccupantOfRideType21LeavesAfter48Steps)
{
    MakeRide(kFlatRide, 21);
    RideRecord& ride = Ride(kFlatRide);
    ride.occupantFlag = 1;
    ride.occupantEntity = 77;
    static int left = -1;
    auto* const connected = g_pRideOccupantLeaves;
    g_pRideOccupantLeaves = [](int, uint16_t person) { left = person; };
    for (int tick = 0; tick < 4 * 47; ++tick) {
        g_uGameTicks = static_cast<uint32_t>(tick);
        VehiclesUpdate();
    }
    EXPECT_EQ(ride.occupantStep, 47);
    EXPECT_EQ(ride.occupantFlag, 1);
    g_uGameTicks = 4 * 47;
    VehiclesUpdate();
    EXPECT_EQ(ride.occupantFlag, 0);
    EXPECT_EQ(left, 77);
    g_pRideOccupantLeaves = connected;
    g_uGameTicks = 0;
}

} // namespace

namespace {

// A car runs up a shaft of the track that runs upright or hung, over onto
// level track, off it down a shaft and out, on both pairs of the drop and
// climb: it goes from piece to piece without a jump, its path joining the
// next piece's, and rides upright into the dive and on its back over the top.
TEST_F(VehicleTest, ACarRunsOverTheClimbAndTheDropOntoTheirNeighbours)
{
    constexpr int kTwoWayTrack = 55;
    Ride().type = kTwoWayTrack;
    Invent(kTwoWayTrack);
    const struct {
        int ty;
        std::vector<int> pieces;
        int climb, drop;
    } cases[] = {
        {20, {0, 6, 4, 7, 5, 128, 126, 253, 0, 206, 127, 129, 14, 15, 0}, 253, 206},
        {30, {0, 6, 4, 7, 5, 128, 126, 255, 0, 254, 127, 129, 14, 15, 0}, 255, 254},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ty);
        ASSERT_TRUE(Lay(20, c.ty, kGround, 0, c.pieces));
        Entity* car = PutCar(20, c.ty);
        ASSERT_NE(car, nullptr);
        const EntityVehicle& v = car->vehicle;
        std::vector<int> run = {v.trackType};
        int highest = car->z;
        for (int step = 0; step < 2000; ++step) {
            if (!StepWithoutAJump(*car))
                break;
            if (run.back() != v.trackType)
                run.push_back(v.trackType);
            highest = std::max<int>(highest, car->z);
            if (v.trackType == c.drop) {
                EXPECT_EQ(v.bank, 0) << "upright into the dive";
            }
            if (v.trackType == c.climb) {
                EXPECT_EQ(v.bank, 15) << "on its back over the top";
            }
        }
        EXPECT_EQ(run, c.pieces) << "the car ran over every piece";
        EXPECT_GT(highest, kGround + 200) << "up over the top";
        EntityRemove(car);
    }
}

// A car runs up each large half loop and back down the other hand's from its
// top: it goes from piece to piece without a jump, keeps over the tiles of
// the piece it is on, and rides on its back over the top, some 200 up.
TEST_F(VehicleTest, ACarRunsOverTheLargeHalfLoopsUpAndDown)
{
    constexpr int kHangingCoaster = 3;
    Ride().type = kHangingCoaster;
    Invent(kHangingCoaster);
    const struct {
        int ty;
        std::vector<int> pieces;
        int up, down;
    } cases[] = {
        {20, {0, 6, 183, 186, 15, 0}, 183, 186},
        {40, {0, 6, 184, 185, 15, 0}, 184, 185},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.up);
        ASSERT_TRUE(Lay(30, c.ty, kGround, 0, c.pieces));
        Entity* car = PutCar(30, c.ty);
        ASSERT_NE(car, nullptr);
        const EntityVehicle& v = car->vehicle;
        std::vector<int> run = {v.trackType};
        int highest = car->z;
        bool overTheTop = false;
        for (int step = 0; step < 2000; ++step) {
            if (!StepWithoutAJump(*car))
                break;
            if (run.back() != v.trackType)
                run.push_back(v.trackType);
            highest = std::max<int>(highest, car->z);
            if (v.trackType == c.up || v.trackType == c.down) {
                EXPECT_TRUE(OverItsPiece(kHangingCoaster, *car)) << "track type " << int{v.trackType} << " at step " << v.trackProgress << ": "
                                  << car->x << ", " << car->y;
                overTheTop = overTheTop || (v.bank == 15 && car->z > kGround + 190);
            }
        }
        EXPECT_EQ(run, c.pieces) << "the car ran over every piece";
        EXPECT_GT(highest, kGround + 190) << "up over the top";
        EXPECT_TRUE(overTheTop) << "on its back over the top";
        EntityRemove(car);
    }
}

TEST_F(VehicleTest, ATrainRunningOffOpenTrackCrashes)
{
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {2, 3, 1, 6, 4, 4, 9, 12, 10, 10, 15, 0}, 0x78));
    OpenRide(2, 1);
    RideRecord& ride = Ride();
    const int effects = EntityListCount(EntityList::Effects);
    Run(1500);
    Entity* head = RideTrainHead(kRide, 0);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->vehicle.state, kVehicleCrashed);
    EXPECT_NE(ride.lifecycleFlags & kRideFlagCrashed, 0u);
    EXPECT_GT(EntityListCount(EntityList::Effects), effects);

    // The crash closes the ride and leaves it broken down: the wreck stays
    // until a mechanic has seen to it; opened again, a new train comes.
    EXPECT_EQ(ride.status, kRideStatusClosed);
    EXPECT_NE(ride.lifecycleFlags & kRideFlagBrokenDown, 0u);
    EXPECT_EQ(ride.mechanicStatus, kMechanicCalled);
    Run(64);
    EXPECT_NE(ride.lifecycleFlags & kRideFlagCrashed, 0u) << "the wreck waits for the mechanic";
    RideFixBreakdown(kRide);
    Run(1);
    EXPECT_EQ(ride.lifecycleFlags & (kRideFlagCrashed | kRideFlagHasVehicles), 0u);
    ride.status = kRideStatusOpen;
    Run(64);
    ASSERT_NE(RideTrainHead(kRide, 0), nullptr);
    EXPECT_EQ(RideTrainHead(kRide, 0)->vehicle.state, kVehicleInStation);
}

// Two trains on the circuit, one standing in the station and one out on the
// track when the ride breaks down.
class BreakdownTest : public VehicleTest {
protected:
    void SetUp() override
    {
        VehicleTest::SetUp();
        LayCircuit();
        Ride().requestedTrainCount = 2;
        g_ParkState.ratingPenalty = 0;
        for (int tick = 0; tick < 20000 && !OneOutOneIn(); ++tick)
            Run(1);
        ASSERT_TRUE(OneOutOneIn());
    }
    static bool OneOutOneIn()
    {
        if (Ride().trainCount < 2)
            return false;
        const Entity* a = RideTrainHead(kRide, 0);
        const Entity* b = RideTrainHead(kRide, 1);
        return (a->vehicle.state == kVehicleTravelling && b->vehicle.state == kVehicleInStation)
            || (b->vehicle.state == kVehicleTravelling && a->vehicle.state == kVehicleInStation);
    }
    static Entity* Moving()
    {
        Entity* a = RideTrainHead(kRide, 0);
        return a->vehicle.state == kVehicleTravelling ? a : RideTrainHead(kRide, 1);
    }
    static bool Apart(Entity* first, Entity* second)
    {
        bool apart = true;
        VehicleTrainForEach(first, [&](Entity& a) {
            VehicleTrainForEach(second, [&](Entity& b) {
                apart &= !(std::abs(a.x - b.x) + std::abs(a.y - b.y) < 8 && std::abs(a.z - b.z) < 8);
            });
        });
        return apart;
    }
};

// A vehicle fault stops the train it takes where it is; the other train
// stops behind it rather than run into it, and both go on once it is fixed.
TEST_F(BreakdownTest, AVehicleFaultStopsItsTrainAndTheOtherBehindIt)
{
    Entity* faulty = Moving();
    Entity* other = faulty == RideTrainHead(kRide, 0) ? RideTrainHead(kRide, 1) : RideTrainHead(kRide, 0);
    RideBreakDown(kRide, kBreakdownVehicleFault);
    EXPECT_NE(faulty->vehicle.trainFlags & kTrainBrokenDown, 0);
    const int16_t x = faulty->x;
    const int16_t y = faulty->y;
    for (int tick = 0; tick < 4000; ++tick) {
        Run(1);
        ASSERT_TRUE(Apart(faulty, other)) << "ran into the faulty train at tick " << tick;
    }
    EXPECT_EQ(faulty->x, x);
    EXPECT_EQ(faulty->y, y);
    RideFixBreakdown(kRide);
    EXPECT_EQ(faulty->vehicle.trainFlags & kTrainBrokenDown, 0);
    Run(200);
    EXPECT_TRUE(faulty->x != x || faulty->y != y) << "running again";
}

// The train whose brakes fail runs through its station and into the train
// standing there: both crash; the ride closes, broken down and crashed, the
// news tells of it, the rating penalty rises by 200 (only while below 500)
// and the ride counts as unsafe.
TEST_F(BreakdownTest, FailedBrakesRunATrainIntoTheOtherAndBothCrash)
{
    g_ParkState.ratingPenalty = 350;
    const auto rideNews = [] {
        int news = 0;
        for (const NewsItem& item : g_ParkState.park.newsQueue)
            news += item.type == kNewsTypeRide && item.subject == kRide;
        return news;
    };
    NewsReset();
    Entity* failing = Moving();
    RideBreakDown(kRide, kBreakdownBrakesFailure);
    EXPECT_NE(failing->vehicle.trainFlags & kTrainBrokenDown, 0);
    RideRecord& ride = Ride();
    for (int tick = 0; tick < 6000 && (ride.lifecycleFlags & kRideFlagCrashed) == 0; ++tick)
        Run(1);
    ASSERT_NE(ride.lifecycleFlags & kRideFlagCrashed, 0u) << "no crash";
    EXPECT_EQ(RideTrainHead(kRide, 0)->vehicle.state, kVehicleCrashed);
    EXPECT_EQ(RideTrainHead(kRide, 1)->vehicle.state, kVehicleCrashed);
    EXPECT_EQ(ride.status, kRideStatusClosed);
    EXPECT_NE(ride.lifecycleFlags & kRideFlagBrokenDown, 0u);
    EXPECT_EQ(g_ParkState.ratingPenalty, 550);
    EXPECT_NE(ride.awardCountdown, 0);
    EXPECT_EQ(rideNews(), 2) << "the breakdown and the crash are news";
    // Another crash while the penalty is 500 or more adds nothing.
    VehicleTrainCrash(*RideTrainHead(kRide, 0), ride, kRide, nullptr);
    EXPECT_EQ(g_ParkState.ratingPenalty, 550);
}

// A ride with one train: failed brakes take it round through its station
// again and again, but there is nothing to run into.
TEST_F(VehicleTest, FailedBrakesOnALoneTrainRunItThroughItsStation)
{
    LayCircuit();
    for (int tick = 0; tick < 3000 && RideTrainHead(kRide, 0) == nullptr; ++tick)
        Run(1);
    Run(400);
    RideBreakDown(kRide, kBreakdownBrakesFailure);
    int stops = 0;
    int laps = 0;
    uint8_t lastType = 0;
    for (int tick = 0; tick < 4000; ++tick) {
        Run(1);
        const Entity* head = RideTrainHead(kRide, 0);
        stops += head->vehicle.state == kVehicleInStation;
        laps += head->vehicle.trackType == 1 && lastType != 1;
        lastType = head->vehicle.trackType;
    }
    EXPECT_EQ(stops, 0) << "nothing stops it";
    EXPECT_GT(laps, 1) << "round and round";
    EXPECT_EQ(Ride().lifecycleFlags & kRideFlagCrashed, 0u);
}

// Flat rides have no brakes to fail: they break down in the first four ways only.
TEST(BreakdownKinds, AFlatRidesBrakesCannotFail)
{
    RideRecord flat{};
    flat.type = 40;
    RideRecord coaster{};
    coaster.type = 52;
    EXPECT_EQ(RideBreakdownKinds(flat), kBreakdownBrakesFailure);
    EXPECT_EQ(RideBreakdownKinds(coaster), kBreakdownKindCount);
}

} // namespace

namespace {

// Shops, facilities and mazes run no vehicles; a ride without a station
// front to leave from (a one-piece ride) gets one standing car.
TEST_F(VehicleTest, WhichRidesGetWhatVehicles)
{
    struct Row {
        int rideType;
        int trackType;
        bool vehicles;
    } rows[] = {{30, 118, false}, {36, 121, false}, {20, 101, false}, {12, 66, true}};
    for (const Row& row : rows) {
        Reset();
        MakeRide(kFlatRide, row.rideType);
        MapElement* piece = Put(T(40), T(40), MapElementType::Track, kGround / 8, kGround / 8 + 4);
        piece->track.trackType = static_cast<uint8_t>(row.trackType);
        piece->track.rideIndex = kFlatRide;
        RideObjectListAdd(static_cast<uint8_t>(row.rideType), kObjectSlot);
        Ride(kFlatRide).objectIndex = kObjectSlot;
        Ride(kFlatRide).status = kRideStatusOpen;
        EXPECT_EQ(RideCreateTrains(kFlatRide), row.vehicles) << row.rideType;
        if (row.vehicles) {
            ASSERT_NE(RideTrainHead(kFlatRide, 0), nullptr);
            EXPECT_EQ(RideTrainHead(kFlatRide, 0)->vehicle.state, kVehicleFlatIdle);
            EXPECT_EQ(RideTrainHead(kFlatRide, 0)->vehicle.nextCar, kEntityIndexNull);
        }
    }
}

} // namespace

namespace {

// Brakes hold a train to their setting: twice byte 5's high nibble in
// quarters of a unit a tick, at least one unit; 0 is two units.
TEST_F(VehicleTest, BrakesHoldTheTrainToTheirSetting)
{
    for (int setting : {0, 3}) {
        Reset();
        LayCircuit();
        MapElement* brakes = FindPiece(99);
        ASSERT_NE(brakes, nullptr);
        brakes->track.sequence = static_cast<uint8_t>(setting << 4);
        const int32_t limit = setting == 0 ? 0x20000 : 3 * 2 * 0x4000;
        int32_t fastest = 0;
        bool wasOn = false;
        for (int tick = 0; tick < 1500; ++tick) {
            Run(1);
            const Entity* head = RideTrainHead(kRide, 0);
            const bool on = head->vehicle.trackType == 99;
            if (on && wasOn) // the tick after it ran onto them
                fastest = std::max(fastest, head->vehicle.velocity);
            wasOn = on;
        }
        EXPECT_GT(fastest, 0) << setting;
        EXPECT_LE(fastest, limit) << setting;
    }
}

} // namespace

namespace {

// With no mechanic to answer, the player hears of the overdue inspection when
// it falls due and again one interval later; an inspection starts it over.
TEST_F(VehicleTest, AnOverdueInspectionIsNews)
{
    LayCircuit();
    Ride().inspectionInterval = 0; // every 23 steps of 1,024 ticks
    static std::vector<int> ticks;
    ticks.clear();
    g_TickTrace = {[](const char* call, int type, int text, void*) {
                       if (std::string_view(call) == "NewsItemAdd" && type == kNewsTypeRide && text == kTextNewsInspection)
                           ticks.push_back(static_cast<int>(g_uGameTicks));
                   },
                   nullptr};
    Run(2 * 23 * 1024 + 2048);
    g_TickTrace = {};
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[1] - ticks[0], 23 * 1024);
    EXPECT_EQ(Ride().lifecycleFlags & kRideFlagBrokenDown, 0u);

    RideInspect(kRide);
    EXPECT_EQ(Ride().sinceInspection, 0);
}

// A car runs forwards through each double-width piece of the switchback ride
// in every direction: from piece to piece without a jump, over the tiles of
// the piece it is on, and out in the row it came in by, heading on.
TEST_F(VehicleTest, ACarRunsThroughTheDoubleWidthPieces)
{
    constexpr int kSwitchbackRide = 65;
    Ride().type = kSwitchbackRide;
    Invent(kSwitchbackRide);
    for (const int piece : {211, 212}) {
        for (int direction = 0; direction < 4; ++direction) {
            SCOPED_TRACE(testing::Message() << "track type " << piece << " direction " << direction);
            const std::vector<int> pieces = {0, piece, 0};
            // Each case on ground of its own.
            const int tx = 12 + 10 * direction, ty = piece == 211 ? 12 : 24;
            ASSERT_TRUE(Lay(tx, ty, kGround, direction, pieces));
            Entity* car = PutCar(tx, ty);
            ASSERT_NE(car, nullptr);
            const EntityVehicle& v = car->vehicle;
            const int startX = car->x, startY = car->y;
            std::vector<int> run = {v.trackType};
            int along = 0;
            for (int step = 0; step < 400; ++step) {
                const int z = car->z;
                if (!StepWithoutAJump(*car))
                    break;
                EXPECT_EQ(car->z, z) << "level all the way";
                if (run.back() != v.trackType)
                    run.push_back(v.trackType);
                if (v.trackType == piece) {
                    EXPECT_TRUE(OverItsPiece(kSwitchbackRide, *car)) << "step " << v.trackProgress << ": " << car->x << ", " << car->y;
                    EXPECT_EQ(v.trackDirection, direction);
                }
                if (v.trackType == 0 && run.size() == 3)
                    along = std::abs(car->x - startX) + std::abs(car->y - startY);
            }
            EXPECT_EQ(run, pieces) << "the car ran over every piece";
            // Out of the piece, the car is as far across as it came in: the row it entered by.
            const int across = (direction & 1) == 0 ? car->y - startY : car->x - startX;
            EXPECT_EQ(across, 0);
            EXPECT_GE(along, 96 + 32) << "through the piece's three tiles and on";
            EntityRemove(car);
        }
    }
}

} // namespace
