// Trains and flat-ride cars by operating mode: shuttles go out and come back,
// launches reach their speed, a cable carries its train at its own speed,
// swings and rotations end after their count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/rides/rides.h"
#include "core/rides/rides_internal.h"
#include "core/rides/track.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "core/world/map.h"
#include "tests/core/rides/vehicle_fixture.h"

namespace {

constexpr int kGround = 112;
class VehicleModeTest : public VehicleObjectTest {
protected:

    static void OpenRide(uint8_t mode, uint8_t option, uint8_t circuits = 1, int ride = kRide)
    {
        RideRecord& record = Ride(ride);
        record.objectIndex = kObjectSlot;
        record.operatingMode = mode;
        record.operationOption = option;
        record.carsPerTrain = 3;
        record.requestedTrainCount = 1;
        record.maxTrains = 4;
        record.minWaitingTime = 2;
        record.liftHillSpeed = 5;
        record.circuits = circuits;
        record.testTrain = 255;
        record.reliability = 100 << 8;
        record.status = kRideStatusOpen;
    }

    // The circuit of the vehicle tests: station, chain lift, U-turn, drop,
    // brakes, block brakes, U-turn into the station.
    static void LayCircuit()
    {
        ASSERT_TRUE(Lay(20, 20, kGround, 0, {2, 3, 1, 6, 4, 4, 9, 43, 43, 12, 10, 10, 15, 99, 216, 0, 43, 43}, 0x78));
    }

    static Entity& Head()
    {
        Entity* head = RideTrainHead(kRide, 0);
        EXPECT_NE(head, nullptr);
        return *head;
    }

    static bool AllOnStation(Entity& head)
    {
        bool all = true;
        VehicleTrainForEach(&head, [&](Entity& car) { all &= (car.vehicle.carFlags & kCarOnStation) != 0; });
        return all;
    }

    static bool AnyOn(Entity& head, uint8_t carFlag)
    {
        bool any = false;
        VehicleTrainForEach(&head, [&](Entity& car) { any |= (car.vehicle.carFlags & carFlag) != 0; });
        return any;
    }
};

// ---- Shuttles ---------------------------------------------------------------------------------

// A powered shuttle between two stations stops at the far end, comes back
// with its last car leading and stops at the near end, again and again.
TEST_F(VehicleModeTest, APoweredShuttleGoesToTheFarStationAndComesBack)
{
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {2, 3, 1, 0, 0, 0, 0, 2, 3, 1}));
    OpenRide(kRideModeShuttle, 0);
    Ride().requestedTrainCount = 3;
    RunVehicleTicks(1);
    std::vector<int> stops;
    bool ranBackwards = false;
    uint8_t previous = Head().vehicle.state;
    for (int tick = 0; tick < 4000 && stops.size() < 4; ++tick) {
        RunVehicleTicks(1);
        Entity& head = Head();
        ranBackwards |= head.vehicle.velocity < 0;
        if (previous != kVehicleInStation && head.vehicle.state == kVehicleInStation) {
            stops.push_back(head.x);
            EXPECT_TRUE(AllOnStation(head)) << "stop " << stops.size();
        }
        previous = head.vehicle.state;
    }
    ASSERT_EQ(stops.size(), 4u);
    EXPECT_NE(stops[0], stops[1]);
    EXPECT_EQ(stops[2], stops[0]) << "the far end again";
    EXPECT_EQ(stops[3], stops[1]) << "the near end again";
    EXPECT_TRUE(ranBackwards);
    EXPECT_EQ(Ride().trainCount, 1) << "a shuttle's track carries one train";
}

// A launched shuttle leaves at its launch speed, climbs until gravity turns
// it, rolls back through its station into the buffers, is pushed out again
// (launched again where its mode launches every pass) and after its passes
// stops with its first car on the station's front piece.
TEST_F(VehicleModeTest, ALaunchedShuttleRunsItsPassesAndStopsAtTheStation)
{
    struct Case {
        uint8_t mode;
        uint8_t circuits;
        int passes;
        int launches;
    } cases[] = {
        {kRideModePoweredShuttle, 1, 1, 1}, // out and home
        {kRideModePoweredShuttle, 2, 3, 2}, // out, back into the buffers, out again and home
        {kRideModeInclineShuttle, 2, 3, 1},
    };
    for (const Case& c : cases) {
        Reset();
        ASSERT_TRUE(Lay(20, 20, kGround, 0, {2, 3, 1, 0, 0, 6, 4, 4, 4, 4, 7, 5, 5, 5, 5}));
        OpenRide(c.mode, 16, c.circuits);
        RunVehicleTicks(1);
        int highest = 0;
        int launches = 0;
        bool launching = false;
        int32_t fastest = 0;
        bool departed = false;
        int tick = 0;
        for (; tick < 6000; ++tick) {
            RunVehicleTicks(1);
            Entity& head = Head();
            ASSERT_NE(head.vehicle.state, kVehicleCrashed);
            const bool inStation = head.vehicle.state == kVehicleInStation;
            if (departed && inStation)
                break;
            departed |= !inStation;
            highest = std::max<int>(highest, head.z);
            const bool now = (head.vehicle.trainFlags & kTrainLaunching) != 0;
            launches += now && !launching;
            launching = now;
            if (now)
                fastest = std::max(fastest, head.vehicle.velocity);
        }
        ASSERT_LT(tick, 6000) << "the shuttle came home, mode " << int{c.mode};
        Entity& head = Head();
        EXPECT_EQ(head.vehicle.trackType, 1) << int{c.mode};
        EXPECT_EQ(head.vehicle.laps, c.passes) << int{c.mode} << " " << int{c.circuits};
        EXPECT_EQ(launches, c.launches) << int{c.mode} << " " << int{c.circuits};
        EXPECT_EQ(fastest, 16 * kVehicleLaunchStep) << int{c.mode};
        EXPECT_GT(highest, kGround + 40) << int{c.mode};
        EXPECT_EQ(head.vehicle.trainFlags & (kTrainReversing | kTrainLaunching), 0) << int{c.mode};
    }
}

// Vertical track: the steep-to-vertical piece (128) and the vertical pieces
// (126) stand on one tile, each ending on its last block on the tile behind,
// so that each next one stacks over the last. The walk back finds each from
// the piece after it, and a launched shuttle that climbs into them runs back
// down off them and home.
TEST_F(VehicleModeTest, ALaunchedShuttleRunsBackDownOffVerticalTrack)
{
    constexpr int kVerticalTrack = 86; // a ride type that draws the vertical pieces
    Ride().type = kVerticalTrack;
    Invent(kVerticalTrack);
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {2, 3, 1, 0, 0, 6, 4, 7, 5, 128, 126, 126}));
    // The pieces forwards from the station's rear, then each one's previous.
    struct Piece {
        int32_t x, y;
        MapElement* element;
    };
    std::vector<Piece> pieces{{T(20), T(20), TrackAt(20, 20, 2)}};
    ASSERT_NE(pieces[0].element, nullptr);
    for (int guard = 0; guard < 20; ++guard) {
        Piece next{};
        int32_t z = 0;
        int direction = 0;
        if (!TrackGetNextPiece(pieces.back().x, pieces.back().y, pieces.back().element, &next.x, &next.y, &z,
                               &direction, &next.element))
            break;
        pieces.push_back(next);
    }
    ASSERT_EQ(pieces.size(), 12u);
    for (size_t i = 10; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].x, pieces[9].x) << i;
        EXPECT_EQ(pieces[i].y, pieces[9].y) << i;
        EXPECT_EQ(pieces[i].element->BaseZ(), pieces[i - 1].element->BaseZ() + (i == 10 ? 56 : 32)) << "stacked";
    }
    for (size_t i = 1; i < pieces.size(); ++i) {
        TrackPreviousPiece previous{};
        ASSERT_TRUE(TrackGetPreviousPiece(pieces[i].x, pieces[i].y, pieces[i].element, &previous)) << i;
        // (Its last block, on the tile behind for the vertical pieces.)
        const auto before = [&] { return "the piece before " + std::to_string(pieces[i].element->track.trackType); };
        EXPECT_EQ(previous.element->track.trackType, pieces[i - 1].element->track.trackType) << before();
        EXPECT_EQ(previous.originX, pieces[i - 1].x) << before();
        EXPECT_EQ(previous.originY, pieces[i - 1].y) << before();
        EXPECT_EQ(previous.originZ, pieces[i - 1].element->BaseZ()) << before();
    }
    OpenRide(kRideModePoweredShuttle, 40);
    RunVehicleTicks(1);
    std::set<int> climbed;
    bool departed = false;
    bool back = false;
    for (int tick = 0; tick < 6000 && !back; ++tick) {
        RunVehicleTicks(1);
        Entity& head = Head();
        ASSERT_NE(head.vehicle.state, kVehicleCrashed);
        const bool inStation = head.vehicle.state == kVehicleInStation;
        back = departed && inStation;
        departed |= !inStation;
        VehicleTrainForEach(&head, [&](Entity& car) { climbed.insert(car.vehicle.trackType); });
    }
    EXPECT_TRUE(climbed.count(128) == 1 && climbed.count(126) == 1) << "up the vertical track";
    ASSERT_TRUE(back) << "and home";
    EXPECT_EQ(Head().vehicle.trackType, 1);
}

// Everything a shuttle keeps of its run (its way, passes and launch) is in
// the saved state: a copy taken on its way back goes on as the original did.
TEST_F(VehicleModeTest, AShuttleGoesOnIdenticallyFromACopyOfTheState)
{
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {2, 3, 1, 0, 0, 6, 4, 4, 4, 4, 7, 5, 5, 5, 5}));
    OpenRide(kRideModePoweredShuttle, 16, 2);
    RunVehicleTicks(1);
    int tick = 0;
    for (; tick < 3000 && (Head().vehicle.trainFlags & kTrainReversing) == 0; ++tick)
        RunVehicleTicks(1);
    ASSERT_LT(tick, 3000);
    auto saved = std::make_unique<ParkState>(g_ParkState);
    RunVehicleTicks(500);
    const std::vector<int> expected = VehicleTrace(kRide);
    g_ParkState = *saved;
    EntitySpatialRebuild();
    RunVehicleTicks(500);
    EXPECT_EQ(VehicleTrace(kRide), expected);
}

// ---- Launches on a circuit --------------------------------------------------------------------

// The launch takes the train from the station to the option's speed, no
// faster; a train of a circuit without launch keeps to station speed. With
// two circuits it is launched again as it runs through the station.
TEST_F(VehicleModeTest, ALaunchReachesItsSpeedOnEveryPass)
{
    struct Case {
        uint8_t mode;
        uint8_t circuits;
        int32_t fastestOnStation;
        int launches;
    } cases[] = {
        {kRideModeCircuit, 1, kVehicleStationSpeed, 0},
        {kRideModePoweredLaunch, 1, 20 * kVehicleLaunchStep, 1},
        {kRideModePoweredLaunch, 2, 20 * kVehicleLaunchStep, 2},
        {kRideModeLinearLaunch, 1, 20 * kVehicleLaunchStep, 1},
    };
    for (const Case& c : cases) {
        Reset();
        LayCircuit();
        OpenRide(c.mode, 20, c.circuits);
        RunVehicleTicks(1);
        int launches = 0;
        int32_t fastest = 0;
        bool launching = false;
        bool departed = false;
        bool wasOnStation = true;
        for (int tick = 0; tick < 3000; ++tick) {
            RunVehicleTicks(1);
            Entity& head = Head();
            if (head.vehicle.state == kVehicleInStation) {
                if (departed)
                    break;
                continue;
            }
            departed = true;
            const bool now = (head.vehicle.trainFlags & kTrainLaunching) != 0;
            launches += now && !launching;
            launching = now;
            // A train coming home reaches the station at its own speed; the
            // station's brakes hold it from the next tick.
            const bool onStation = (head.vehicle.carFlags & kCarOnStation) != 0;
            if ((onStation && wasOnStation) || now)
                fastest = std::max(fastest, head.vehicle.velocity);
            wasOnStation = onStation;
        }
        EXPECT_EQ(fastest, c.fastestOnStation) << "mode " << int{c.mode} << ", circuits " << int{c.circuits};
        EXPECT_EQ(launches, c.launches) << "mode " << int{c.mode} << ", circuits " << int{c.circuits};
    }
}

// A train runs through its station until its laps are run: the ride's
// circuits, or the option's laps in the laps mode.
TEST_F(VehicleModeTest, TrainsRunTheirLapsBeforeStopping)
{
    struct Case {
        uint8_t mode;
        uint8_t option;
        uint8_t circuits;
        int passes;
    } cases[] = {
        {kRideModeCircuit, 0, 1, 0},
        {kRideModeCircuit, 0, 3, 2},
        {kRideModeLaps, 3, 1, 2},
        {kRideModeLaps, 0, 5, 0},
    };
    for (const Case& c : cases) {
        Reset();
        LayCircuit();
        OpenRide(c.mode, c.option, c.circuits);
        RunVehicleTicks(1);
        bool departed = false;
        int tick = 0;
        for (; tick < 8000; ++tick) {
            RunVehicleTicks(1);
            const bool inStation = Head().vehicle.state == kVehicleInStation;
            if (departed && inStation)
                break;
            departed |= !inStation;
        }
        ASSERT_LT(tick, 8000) << int{c.mode};
        EXPECT_EQ(Head().vehicle.laps, c.passes) << "mode " << int{c.mode} << ", option " << int{c.option};
    }
}

// ---- Cable lift -------------------------------------------------------------------------------

TEST_F(VehicleModeTest, TheCableCarriesTheTrainAtItsOwnSpeed)
{
    constexpr int kCableLifts = 68; // a ride type that draws the cable lift hill
    Ride().type = kCableLifts;
    Invent(kCableLifts);
    ASSERT_TRUE(Lay(20, 20, kGround + 128, 0, {2, 3, 1, 123, 0, 0}));
    OpenRide(kRideModeCircuit, 0);
    RunVehicleTicks(1);
    int onCable = 0;
    bool wasOn = false;
    for (int tick = 0; tick < 600; ++tick) {
        RunVehicleTicks(1);
        Entity& head = Head();
        const bool on = head.vehicle.state == kVehicleTravelling && AnyOn(head, kCarOnCableLift);
        // The tick after a car ran onto the cable, the cable has the train.
        if (on && wasOn) {
            ++onCable;
            EXPECT_EQ(head.vehicle.velocity, kVehicleCableLiftSpeed) << tick;
        }
        wasOn = on;
    }
    EXPECT_GT(onCable, 0);
}

// ---- Flat rides -------------------------------------------------------------------------------

constexpr int kFlatRide = 1;
constexpr int kSwingingRide = 77;
constexpr int kTurningRide = 81;

class FlatModeTest : public VehicleModeTest {
protected:
    // The ride's one piece and its car, waiting for its first ride.
    static Entity& MakeFlatRide(int rideType, uint8_t mode, uint8_t option)
    {
        MakeRide(kFlatRide, rideType);
        MapElement* piece = Put(T(40), T(40), MapElementType::Track, kGround / 8, kGround / 8 + 4);
        piece->track.trackType = 111;
        piece->track.rideIndex = kFlatRide;
        RideObjectListAdd(static_cast<uint8_t>(rideType), kObjectSlot);
        OpenRide(mode, option, 1, kFlatRide);
        EXPECT_TRUE(RideCreateTrains(kFlatRide));
        return *RideTrainHead(kFlatRide, 0);
    }

    // Runs the car's first ride; calls each(car) every tick of it and returns its length.
    template <typename Each>
    static int RunRide(Entity& car, Each each)
    {
        int tick = 0;
        for (; car.vehicle.state != kVehicleFlatRunning && tick < 1000; ++tick)
            VehiclesUpdate();
        int length = 0;
        for (; car.vehicle.state == kVehicleFlatRunning && length < 10000; ++length) {
            each(car);
            VehiclesUpdate();
        }
        return length;
    }
};

TEST_F(FlatModeTest, TheRowOfFiveTilesSwingsThroughEightSignedStepsASide)
{
    Entity& car = MakeFlatRide(26, kRideModeSwing, 3);
    int lowest = 0;
    int highest = 0;
    RunRide(car, [&](Entity& c) {
        const int step = static_cast<int8_t>(c.frame);
        lowest = std::min(lowest, step);
        highest = std::max(highest, step);
        EXPECT_EQ(step, c.vehicle.angle * 8 / 96) << "the step follows the swing's angle";
    });
    EXPECT_LE(highest, 8);
    EXPECT_GE(lowest, -8);
    EXPECT_GT(highest, 4) << "the swing reaches over to both sides";
    EXPECT_LT(lowest, -4);
    EXPECT_EQ(car.frame, 0) << "at rest";
}

TEST_F(FlatModeTest, ASwingingRideSwingsItsCountAndComesToRest)
{
    Entity& car = MakeFlatRide(kSwingingRide, kRideModeSwing, 5);
    int widest = 0;
    int turns = 0;
    int side = 0;
    const int length = RunRide(car, [&](Entity& c) {
        widest = std::max(widest, std::abs(int{c.vehicle.angle}));
        const int now = c.vehicle.angle > 0 ? 1 : c.vehicle.angle < 0 ? -1 : 0;
        if (now != 0 && now != side) {
            turns += side != 0;
            side = now;
        }
    });
    EXPECT_EQ(length + 1, 5 * 64) << "five swings of 64 ticks, the first in the tick it starts";
    EXPECT_EQ(turns, 2 * 5 - 1) << "each swing goes over to both sides";
    EXPECT_GT(widest, 64);
    EXPECT_LE(widest, 96);
    EXPECT_EQ(car.vehicle.laps, 5);
    EXPECT_EQ(car.vehicle.angle, 0);
    EXPECT_EQ(car.frame, 0) << "at rest at the bottom";
    EXPECT_EQ(car.vehicle.state, kVehicleFlatIdle);

    // The restraints open by 20 a tick, as a train's doors do.
    EXPECT_EQ(car.vehicle.openingPhase, 0);
    for (int tick = 0; tick < 6; ++tick)
        VehiclesUpdate();
    EXPECT_EQ(car.vehicle.openingPhase, 120);
    for (int tick = 0; tick < 7; ++tick)
        VehiclesUpdate();
    EXPECT_EQ(car.vehicle.openingPhase, 255);
}

// Forward the car's place on the circle rises, backward it falls; the
// rotations mode does both, half its turns each.
TEST_F(FlatModeTest, RotationsTurnTheirCountInTheirDirection)
{
    struct Case {
        uint8_t mode;
        int forwardTicks;
        int backwardTicks;
    } cases[] = {
        {kRideModeForwardRotations, 4 * 64, 0},
        {kRideModeBackwardRotations, 0, 4 * 64},
        {kRideModeRotations, 2 * 64, 2 * 64},
    };
    for (const Case& c : cases) {
        Reset();
        Entity& car = MakeFlatRide(kTurningRide, c.mode, 4);
        int forward = 0;
        int backward = 0;
        int place = car.vehicle.trackProgress;
        RunRide(car, [&](Entity& each) {
            const int step = (each.vehicle.trackProgress - place + 64) % 64;
            forward += step == 1;
            backward += step == 63;
            place = each.vehicle.trackProgress;
        });
        // The ride's first step is taken in the tick it starts, before the first look.
        EXPECT_NEAR(forward, c.forwardTicks, 1) << int{c.mode};
        EXPECT_NEAR(backward, c.backwardTicks, 1) << int{c.mode};
        EXPECT_EQ(car.vehicle.laps, 4) << int{c.mode};
        EXPECT_EQ(car.vehicle.state, kVehicleFlatIdle) << int{c.mode};
    }
}

} // namespace
