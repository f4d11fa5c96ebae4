// What a ride's test run measures, in the units the ratings read (metres a
// second, metres, seconds): a station's stretch, a hill's speed, the force
// of a turn, shelter, the depth below the station, the holes of ride type
// 67; a shuttle's fall back; a water coaster's splash; and a floor of
// several cars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "core/park_state.h"
#include "core/rides/motion_data.h"
#include "core/rides/ride_scale.h"
#include "core/rides/ride_types.h"
#include "core/rides/track_tables.h"
#include "core/rides/rides.h"
#include "core/rides/rides_internal.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "tests/core/rides/vehicle_fixture.h"

namespace {

constexpr int kGround = 112;
constexpr int kLiftSpeed = 5;

class RideTestRun : public VehicleObjectTest {
protected:
    static void Open(int cars = 3)
    {
        RideRecord& ride = Ride();
        ride.objectIndex = kObjectSlot;
        ride.carsPerTrain = static_cast<uint8_t>(cars);
        ride.requestedTrainCount = 1;
        ride.maxTrains = 4;
        ride.minWaitingTime = 2;
        ride.liftHillSpeed = kLiftSpeed;
        ride.circuits = 1;
        ride.excitement = 0xFFFF;
        ride.testTrain = 255;
        ride.reliability = 100 << 8;
        ride.status = kRideStatusTesting;
    }

    // Map units a car runs over the pieces, along their motion paths.
    static double PathUnits(std::initializer_list<int> types)
    {
        int64_t units = 0;
        for (int type : types)
            units += VehiclePathLength(type);
        return units / 65536.0;
    }

    // Runs the ride until its test is done; the ticks from the departure to
    // the end of the test, -1 when it did not end.
    static int RunTest(const std::function<void(Entity&)>& each = nullptr)
    {
        int departed = -1;
        for (int tick = 0; tick < 8000; ++tick) {
            RunVehicleTicks(1);
            Entity* head = RideTrainHead(kRide, 0);
            if (head == nullptr)
                continue;
            if (departed < 0 && (head->vehicle.trainFlags & kTrainUnderTest) != 0)
                departed = tick;
            if (departed >= 0 && each)
                each(*head);
            if ((Ride().lifecycleFlags & kRideFlagTestResults) != 0)
                return tick - departed;
        }
        return -1;
    }
};

// The circuit of the vehicle tests: a station of three pieces, a lift up
// 48 units, a U-turn, the drop, brakes, block brakes and a U-turn into the
// station. The station's stretch is the lap from the station's front end
// round to it again: its length the path's units in metres, its time the
// lap's ticks in seconds.
const std::initializer_list<int> kCircuit = {2, 3, 1, 6, 4, 4, 9, 43, 43, 12, 10, 10, 15, 99, 216, 0, 43, 43};

TEST_F(RideTestRun, AStationsStretchIsItsLapInMetresAndSeconds)
{
    ASSERT_TRUE(Lay(20, 20, kGround, 0, kCircuit, 0x78));
    Open();
    const int ticks = RunTest();
    ASSERT_GT(ticks, 0);
    const RideRecord& ride = Ride();
    const double metres = PathUnits(kCircuit) / static_cast<double>(kMapUnitsPerMetre);
    EXPECT_NEAR(ride.stationLength[0] / 65536.0, metres, 1.0);
    EXPECT_NEAR(ride.stationTimes[0], ticks / static_cast<double>(kRideTicksPerSecond), 1.0);
    for (int s = 1; s < 4; ++s) {
        EXPECT_EQ(ride.stationLength[s], 0u) << s;
        EXPECT_EQ(ride.stationTimes[s], 0) << s;
    }
    // The average is the length over the time the train ran.
    EXPECT_NEAR(ride.averageSpeed / 65536.0, metres / (ticks / static_cast<double>(kRideTicksPerSecond)), 0.3);
    EXPECT_EQ(ride.shelteredLength, 0u);
    RideScanWhole(kRide);
    EXPECT_EQ(ride.inversions >> 5, 0) << "nothing sheltered";
    EXPECT_EQ(ride.designStatistic, 0) << "never below the station";
}

// A ride opened before any test ran is measured by its first train while it
// carries riders, as a testing ride is; a closed ride's trains run no test.
TEST_F(RideTestRun, AnOpenRideWithoutResultsIsTestedByItsFirstTrain)
{
    struct Case {
        uint8_t status;
        bool tested;
    };
    for (const Case c : {Case{kRideStatusTesting, true}, Case{kRideStatusOpen, true}, Case{kRideStatusClosed, false}}) {
        SetUp();
        ASSERT_TRUE(Lay(20, 20, kGround, 0, kCircuit, 0x78));
        Open();
        Ride().status = c.status;
        EXPECT_EQ(RunTest() > 0, c.tested) << int(c.status);
        EXPECT_EQ((Ride().lifecycleFlags & kRideFlagTested) != 0, c.tested) << int(c.status);
        TearDown();
    }
}

// A park holds graph records for eight tests. A ninth ride is tested all the
// same: it takes the record of a ride whose test is over, and goes without
// one while all eight are under test.
TEST_F(RideTestRun, ATestEndsWhenEveryGraphRecordIsTaken)
{
    struct Case {
        uint8_t othersTestTrain; // 255: their tests are over
        bool recordTaken;
    };
    for (const Case c : {Case{255, true}, Case{0, false}}) {
        SetUp();
        ASSERT_TRUE(Lay(20, 20, kGround, 0, kCircuit, 0x78));
        Open();
        for (int i = 0; i < static_cast<int>(kRideMeasurementCount); ++i) {
            RideRecord& other = g_ParkState.park.rides[kRide + 1 + i];
            other.type = Ride().type;
            other.testTrain = c.othersTestTrain;
            g_ParkState.park.measurements[i].rideIndex = static_cast<uint8_t>(kRide + 1 + i);
        }
        EXPECT_GT(RunTest(), 0) << int(c.othersTestTrain);
        EXPECT_GT(Ride().stationLength[0], 0u);
        const RideMeasurement* m = RideFindMeasurement(kRide);
        EXPECT_EQ(m != nullptr, c.recordTaken);
        if (m != nullptr) {
            EXPECT_GT(m->sampleCount, 0);
        }
        TearDown();
    }
}

// A ride of two stations: each station's stretch runs to the next, and the
// test ends back at the first.
TEST_F(RideTestRun, EachStationsStretchRunsToTheNext)
{
    const std::initializer_list<int> kTwoStations = {2, 3, 1, 0, 0, 0, 0, 43, 43, 2, 3, 1, 0, 0, 0, 0, 43, 43};
    ASSERT_TRUE(Lay(20, 20, kGround, 0, kTwoStations));
    Open();
    ASSERT_GT(RunTest(), 0);
    const RideRecord& ride = Ride();
    ASSERT_EQ(ride.stationCount, 2);
    const double stretch = PathUnits({0, 0, 0, 0, 43, 43, 2, 3, 1}) / static_cast<double>(kMapUnitsPerMetre);
    for (int s = 0; s < 2; ++s) {
        EXPECT_NEAR(ride.stationLength[s] / 65536.0, stretch, 1.0) << s;
        EXPECT_GT(ride.stationTimes[s], 0) << s;
    }
}

// A hill of known height: the lift takes the train up 80 units (8 m) at
// its lift speed (5, so 5 m/s) and the steep drop gives it the speed of its
// fall, less what friction and drag take. The vehicles' gravity is
// kVehicleGravity a tick each tick, one g (9.81 m/s^2): from 5 m/s, a fall
// of 8 m gives sqrt(25 + 2 x 9.81 x 8) = 13.5 m/s without friction.
TEST_F(RideTestRun, AHillOfKnownHeightGivesTheSpeedOfItsFall)
{
    constexpr int kHill = 80;
    const std::initializer_list<int> kHillCircuit = {2, 3, 1, 6, 4, 4, 4, 4, 9, 12, 13, 14, 15, 43, 43,
                                                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 43, 43};
    ASSERT_TRUE(Lay(40, 20, kGround, 0, kHillCircuit, 0x1F8));
    Open();
    int highest = 0;
    int32_t fastest = 0;
    uint32_t onLift = 0;
    const int ticks = RunTest([&](Entity& head) {
        highest = std::max<int>(highest, head.z);
        fastest = std::max(fastest, std::abs(head.vehicle.velocity));
        if ((head.vehicle.carFlags & kCarOnChain) != 0 && head.vehicle.trackType == 4)
            onLift = RatingsSpeedOf(head.vehicle.velocity);
    });
    ASSERT_GT(ticks, 0);
    EXPECT_EQ(highest, kGround + kHill);
    const RideRecord& ride = Ride();
    EXPECT_EQ(onLift, static_cast<uint32_t>(kLiftSpeed) << 16) << "the lift runs at its speed in m/s";
    EXPECT_EQ(static_cast<uint32_t>(ride.maxSpeed), RatingsSpeedOf(fastest)) << "one conversion";
    const double gravity = kVehicleGravity / 65536.0 * kRideTicksPerSecond * kRideTicksPerSecond / kMapUnitsPerMetre;
    EXPECT_NEAR(gravity, 9.807, 0.001);
    const double fall = std::sqrt(kLiftSpeed * kLiftSpeed + 2 * gravity * kHill / kMapUnitsPerMetre);
    const double measured = static_cast<uint32_t>(ride.maxSpeed) / 65536.0;
    EXPECT_LE(measured, fall);
    EXPECT_GE(measured, 0.9 * fall) << "steel track keeps most of a short drop's speed";
    EXPECT_EQ(ride.highestDropHeight, kHill / 8);
}

// A launched shuttle that climbs until gravity turns it rolls back down its
// climb tail first: that fall is a drop, from the highest point it reached.
TEST_F(RideTestRun, AShuttleRollingBackDownItsClimbDrops)
{
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {2, 3, 1, 0, 0, 6, 4, 4, 4, 4, 7, 5, 5, 5, 5}));
    Open();
    Ride().operatingMode = kRideModePoweredShuttle;
    Ride().operationOption = 16;
    int highest = 0;
    ASSERT_GT(RunTest([&](Entity& head) { highest = std::max<int>(highest, head.z); }), 0);
    const RideRecord& ride = Ride();
    EXPECT_EQ(ride.drops & 0x3F, 1);
    EXPECT_GT(highest, kGround + 64);
    EXPECT_NEAR(ride.highestDropHeight, (highest - kGround) / 8, 1);
}

// A water coaster's boat running into its channel (the other track of its
// level pieces) is its splash element; on dry track it has none.
TEST_F(RideTestRun, AWaterCoastersBoatSplashesIntoItsChannel)
{
    constexpr int kWaterCoaster = 74;
    const int channel = kTrackAlternativePiece[0];
    for (const auto& [last, splashes] : {std::pair{0, false}, std::pair{channel, true}}) {
        Reset();
        MakeRide(kRide, kWaterCoaster);
        Invent(kWaterCoaster);
        ASSERT_TRUE(Lay(20, 20, kGround, 0, {2, 3, 1, 6, 4, 4, 9, 43, 43, 12, 10, 10, 15, last, last, 0, 43, 43}, 0x78));
        Open();
        ASSERT_GT(RunTest(), 0);
        EXPECT_EQ((Ride().specialElements & 0x20) != 0, splashes) << "track type " << last;
    }
}

// A small hill and a long level run: a lift of 16 units at 5 m/s gives the
// train over 6 m/s down its far side, and the level run of 30 pieces out and
// back (some 120 m) slows it to the least speed, which it keeps to the end:
// it comes home rather than stalling out on the track.
TEST_F(RideTestRun, ALongLevelRunSlowsATrainToTheLeastSpeedButNeverStallsIt)
{
    constexpr int kLevel = 30;
    std::vector<int> circuit = {2, 3, 1, 6, 9, 12, 15};
    circuit.insert(circuit.end(), kLevel, 0);
    circuit.insert(circuit.end(), {43, 43});
    circuit.insert(circuit.end(), kLevel + 7, 0);
    circuit.insert(circuit.end(), {43, 43});
    ASSERT_TRUE(Lay(60, 20, kGround, 0, circuit, 0x18));
    Open();
    int32_t fastest = 0;
    int32_t slowest = kVehicleMaximumSpeed;
    int ticksAtLeast = 0;
    const int ticks = RunTest([&](Entity& head) {
        if (head.vehicle.state != kVehicleTravelling || (head.vehicle.carFlags & kCarOnStation) != 0)
            return;
        fastest = std::max(fastest, head.vehicle.velocity);
        slowest = std::min(slowest, head.vehicle.velocity);
        ticksAtLeast += head.vehicle.velocity == kVehicleMinimumSpeed;
    });
    ASSERT_GT(ticks, 0) << "the train came home";
    EXPECT_GT(RatingsSpeedOf(fastest), static_cast<uint32_t>(kLiftSpeed) << 16) << "faster off the hill than up it";
    EXPECT_EQ(slowest, kVehicleMinimumSpeed);
    EXPECT_GT(ticksAtLeast, kRideTicksPerSecond) << "the end of the run at the least speed";
}

// A flat turn at a steady speed: the smallest quarter turn (track type 42,
// its heading in eight steps) at 2.5 map units a tick (10 m/s). Its path of
// L units would be a quarter circle of radius r = 2L / pi, a force of v^2 / r
// over the vehicles' gravity, about 2.2 g; the curve is tighter in its middle
// than at its ends. Run round as a whole circle, four of them in a row, the
// force reads about that; a single quarter, over in a fifth of a second,
// reads its turn spread over the while a rider feels it: less.
TEST_F(RideTestRun, ATurnReadsTheForceOfItsRadiusLeanedByItsBank)
{
    ASSERT_TRUE(Lay(20, 20, kGround, 0, kCircuit, 0x78));
    Open();
    // The test begins as the train leaves; from then on the car is moved
    // by hand round the turn's path at the speed.
    Entity* head = nullptr;
    for (int tick = 0; tick < 4000 && (head == nullptr || (head->vehicle.trainFlags & kTrainUnderTest) == 0); ++tick) {
        RunVehicleTicks(1);
        head = RideTrainHead(kRide, 0);
    }
    ASSERT_NE(head, nullptr);
    ASSERT_NE(head->vehicle.trainFlags & kTrainUnderTest, 0);
    const VehiclePath path = VehiclePathOf(42);
    const int turn = ((path.entries[path.count - 1].orientation[0] - path.entries[0].orientation[0] + 48) & 31) - 16;
    const int quarter = turn < 0 ? -8 : 8;
    constexpr int32_t kSpeed = 0x28000;
    struct Forces {
        int lateral, highest, lowest; // the most to the side; the most and the least into the seat
    };
    const auto runRound = [&](int quarters, uint8_t bank) {
        Ride().maxLateralG = 0;
        Ride().maxPositiveVerticalG = -1000;
        Ride().maxNegativeVerticalG = 1000;
        head->vehicle.bank = bank;
        head->vehicle.leanRate = head->vehicle.leanFelt = 0;
        head->vehicle.headingRate = head->vehicle.headingFelt = 0;
        head->heading = path.entries[0].orientation[0];
        int64_t travelled = 0;
        for (int64_t entry = 0; entry < int64_t{path.count} * quarters; entry = travelled / path.unitsPerEntry) {
            const int lap = static_cast<int>(entry / path.count);
            head->vehicle.previousHeading = head->heading;
            head->vehicle.previousPitch = head->vehicle.pitch;
            head->heading = static_cast<uint8_t>((path.entries[entry % path.count].orientation[0] + lap * quarter) & 31);
            head->vehicle.pitch = 0;
            head->vehicle.velocity = kSpeed;
            head->vehicle.state = kVehicleTravelling;
            RideMeasurementsUpdate();
            travelled += kSpeed;
        }
        return Forces{Ride().maxLateralG, Ride().maxPositiveVerticalG, Ride().maxNegativeVerticalG};
    };
    const double radius = 2.0 * VehiclePathLength(42) / 65536.0 / 3.14159265358979;
    const double v = kSpeed / 65536.0;
    const double expected = 100.0 * v * v / radius / (kVehicleGravity / 65536.0);
    EXPECT_NEAR(expected, 218, 5);
    const int circle = runRound(16, 0).lateral;
    EXPECT_GE(circle, 0.9 * expected);
    EXPECT_LE(circle, 1.35 * expected);
    const int single = runRound(1, 0).lateral;
    EXPECT_LT(single, 0.8 * expected);
    EXPECT_GT(single, 0.3 * expected);

    // Banked track leans the car by 22.5 degrees: into the turn, gravity
    // takes part of the push to the side and the rest goes into the seat;
    // leaning the other way adds gravity's pull to the push.
    const Forces flat = runRound(16, 0);
    const double lean = kTrackBankRadians;
    struct Case {
        const char* what;
        uint8_t bank;
        double side; // +1 leaning into the turn, -1 out of it
    };
    const uint8_t into = turn < 0 ? kTrackBankLeft : kTrackBankRight;
    const uint8_t away = turn < 0 ? kTrackBankRight : kTrackBankLeft;
    for (const Case& c : {Case{"into the turn", into, 1.0}, Case{"out of the turn", away, -1.0}}) {
        SCOPED_TRACE(c.what);
        const Forces banked = runRound(16, c.bank);
        EXPECT_NEAR(banked.lateral, std::abs(flat.lateral * std::cos(lean) - c.side * 100 * std::sin(lean)), 3);
        EXPECT_NEAR(c.side > 0 ? banked.highest : banked.lowest,
                    100 * std::cos(lean) + c.side * flat.lateral * std::sin(lean), 3);
    }
    EXPECT_LT(runRound(16, into).lateral, 0.8 * flat.lateral);
}

// A roof over the station: the train runs in under it, so part of its lap
// is sheltered, one section, the longest a whole number of seconds; the
// eighths follow the sheltered share of the length.
TEST_F(RideTestRun, ARoofOverTheStationShelters)
{
    ASSERT_TRUE(Lay(20, 20, kGround, 0, kCircuit, 0x78));
    for (int tx = 18; tx <= 20; ++tx)
        Put(T(tx), T(20), MapElementType::SmallScenery, kGround / 8 + 6, kGround / 8 + 8);
    Open();
    const int ticks = RunTest();
    ASSERT_GT(ticks, 0);
    RideRecord& ride = Ride();
    const uint32_t sheltered = ride.shelteredLength;
    EXPECT_GT(sheltered, 4u << 16) << "more than a station piece's length";
    EXPECT_LT(sheltered, ride.stationLength[0] / 4);
    EXPECT_GE(ride.shelteredSections & 0x1F, 1);
    EXPECT_LE(ride.shelteredSections & 0x1F, 2) << "in under it, perhaps out from under it";
    EXPECT_GE(ride.shelteredWord, 1) << "seconds under the roof";
    EXPECT_LE(ride.shelteredWord, 5);
    RideScanWhole(kRide);
    EXPECT_EQ(ride.inversions >> 5, std::min<uint32_t>(sheltered / (ride.stationLength[0] >> 3), 7));
}

// A station raised over the land, whose track drops to the ground and
// climbs back: the design statistic is how far below the station it went,
// in steps of 8 units.
TEST_F(RideTestRun, TheDesignStatisticIsTheDepthBelowTheStation)
{
    constexpr int kRaise = 48;
    ASSERT_TRUE(Lay(20, 20, kGround + kRaise, 0, {2, 3, 1, 12, 10, 10, 15, 43, 43, 6, 4, 4, 9, 99, 216, 0, 43, 43},
                    0x1E00));
    Open();
    ASSERT_GT(RunTest(), 0);
    EXPECT_EQ(Ride().designStatistic, -kRaise / 8);
}

// The mini golf counts its holes (track types 201-205) where other rides
// count their inverting pieces.
TEST_F(RideTestRun, TheMiniGolfCountsItsHoles)
{
    Entity* head = EntityCreate(0);
    ASSERT_NE(head, nullptr);
    const struct {
        int rideType;
        int trackType;
        int counted;
    } rows[] = {{67, 201, 1}, {67, 205, 1}, {67, 0, 0}, {67, 206, 0}, {52, 201, 0}, {15, 44, 0}, {15, 52, 1}};
    for (const auto& row : rows) {
        RideRecord& ride = Ride();
        ride.type = static_cast<uint8_t>(row.rideType);
        ride.inversions = 0xE0;
        RideMeasurementPieceEntered(kRide, *head, row.trackType, false);
        EXPECT_EQ(ride.inversions & 0x1F, row.counted) << row.rideType << " " << row.trackType;
        EXPECT_EQ(ride.inversions & 0xE0, 0xE0) << "the sheltered eighths are kept";
    }
}

// Turns are counted by runs of turning pieces, one after another the same
// way, in the fields of their kind's word: runs of one, two, three or more
// (sloped: exactly three, four or more); an S-bend is two runs, and a field
// holds at its top.
TEST_F(RideTestRun, TurnsAreCountedByTheirRuns)
{
    Entity* head = EntityCreate(0);
    ASSERT_NE(head, nullptr);
    struct Row {
        const char* what;
        std::vector<int> pieces;
        uint16_t flat, banked, sloped;
    };
    std::vector<int> manySingles;
    for (int i = 0; i < 40; ++i)
        manySingles.insert(manySingles.end(), {42, 0});
    const Row rows[] = {
        {"one small turn", {0, 42, 0}, 1, 0, 0},
        {"a U-turn of two", {0, 43, 43, 0}, 1 << 5, 0, 0},
        {"three large turns", {0, 16, 16, 16, 0}, 1 << 8, 0, 0},
        {"an S-bend", {0, 42, 43, 0}, 2, 0, 0},
        {"a banked U-turn", {19, 45, 45, 21}, 0, 1 << 5, 0},
        {"a level turn, then a banked one", {42, 44, 0}, 1, 1, 0},
        {"three sloped turns", {6, 47, 47, 47, 9}, 0, 0, 1 << 8},
        {"a sloped helix of five", {6, 47, 47, 47, 47, 47, 9}, 0, 0, 1 << 11},
        {"forty single turns", manySingles, 31, 0, 0},
        {"a run still open at the end", {0, 43, 43}, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RideRecord& ride = Ride();
        ride.type = kCoaster;
        ride.flatTurns = ride.bankedTurns = ride.slopedTurns = 0;
        head->vehicle.turnRun = head->vehicle.turnRunPieces = 0;
        for (int piece : row.pieces)
            RideMeasurementPieceEntered(kRide, *head, piece, false);
        EXPECT_EQ(ride.flatTurns, row.flat);
        EXPECT_EQ(ride.bankedTurns, row.banked);
        EXPECT_EQ(ride.slopedTurns, row.sloped);
    }
}

// A floor of cars (ride type 70): as many cars as its object gives, each a
// train of one car, spread round the floor's middle and going round it
// while the ride runs.
TEST_F(RideTestRun, AFloorRunsTheCarsItsObjectGives)
{
    constexpr int kFloor = 70;
    MakeRide(kRide, kFloor);
    Invent(kFloor);
    RideObjectListAdd(kFloor, kObjectSlot);
    ASSERT_NE(Place(40, 40, kGround, 0, kRideTypeBuildInfo[kFloor].startPiece), g_iMoneyFail) << g_uErrorMessageId;
    RideRecord& ride = Ride();
    ride.objectIndex = kObjectSlot;
    RideRefreshOperatingSettings(kRide);
    EXPECT_EQ(ride.maxTrains, 4) << "the object's cars";
    EXPECT_EQ(ride.maxCarsPerTrain, 1) << "one car a train";
    ride.requestedTrainCount = 4;
    ride.operationOption = 2;
    ride.minWaitingTime = 2;
    ride.testTrain = 255;
    ride.status = kRideStatusOpen;
    ASSERT_TRUE(RideCreateTrains(kRide));
    ASSERT_EQ(ride.trainCount, 4);
    const auto places = [&] {
        std::vector<std::pair<int, int>> out;
        for (int t = 0; t < 4; ++t) {
            const Entity* car = RideTrainHead(kRide, t);
            EXPECT_NE(car, nullptr) << t;
            if (car == nullptr)
                return out;
            EXPECT_EQ(car->vehicle.nextCar, kEntityIndexNull);
            out.emplace_back(car->x, car->y);
        }
        return out;
    };
    const std::vector<std::pair<int, int>> before = places();
    ASSERT_EQ(before.size(), 4u);
    const std::set<std::pair<int, int>> distinct(before.begin(), before.end());
    EXPECT_EQ(distinct.size(), 4u) << "each at a place of its own";
    // The square's middle: 4 x 4 tiles from its first.
    int sumX = 0, sumY = 0;
    for (auto [x, y] : before) {
        sumX += x;
        sumY += y;
    }
    for (auto [x, y] : before)
        EXPECT_NEAR(std::hypot(x - sumX / 4.0, y - sumY / 4.0), 40, 2) << "round the middle";
    RunVehicleTicks(300);
    EXPECT_NE(places(), before) << "they went round";
    EXPECT_EQ(EntityListCount(EntityList::TrainHeads), 4);
}

} // namespace
