// Guests and vehicles: boarding a train at its station, riding it round the
// circuit and leaving through the exit; the trains' departure rules; a flat
// ride's car; closing and crashing with riders aboard; a copy of the state
// taken mid-ride going on identically.
//
//   path row y = 16, x 14-32
//   coaster: station (18-20, 20) heading west, circuit to the west and south
//     queue (20,17) (20,18), entrance (20,19); exit (18,19), path (18,17) (18,18)
//   flat ride at (30,20): queue (30,17) (30,18), entrance (30,19);
//     exit (31,20), path (32,17)-(32,20)
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/base/random.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/people/people_internal.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "tests/core/people/people_fixture.h"
#include "tests/core/rides/track_fixture.h"
#include "tests/core/rides/vehicle_helpers.h"

namespace {

constexpr int kCoasterRide = 0;
constexpr int kFlatRide = 1;
constexpr int kFlatType = 40;
constexpr int kSlot = 3;
constexpr uint16_t kPrice = 20;

class BoardingTest : public PeopleTest {
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        PutVehicleObject(m_object, kSlot, TrackTest::kCoaster);
        RideObjectListAdd(kFlatType, kSlot);
    }
    void TearDown() override
    {
        RemoveVehicleObject(kSlot);
        PeopleTest::TearDown();
    }

    static void Door(int tx, int ty, int direction, int ride, bool exit)
    {
        ASSERT_EQ(PlaceDoorOfTracklessRide(tx, ty, kCommandFlagApply, direction, ride, exit ? 1 : 0), 0)
            << tx << "," << ty << " error " << g_uErrorMessageId;
    }

    static void Operate(RideRecord& ride)
    {
        ride.objectIndex = kSlot;
        ride.price = kPrice;
        ride.excitement = ride.intensity = ride.nausea = 0xFFFF;
        ride.reliability = 100 << 8;
        ride.testTrain = 255;
        ride.minWaitingTime = 2;
        ride.maxWaitingTime = 60;
        ride.circuits = 1;
        ride.requestedTrainCount = 1;
    }

    // The coaster with its doors and the path to them; left closed.
    void BuildCoaster()
    {
        TrackTest::MakeRide(kCoasterRide, TrackTest::kCoaster);
        ASSERT_TRUE(TrackTest::Lay(20, 20, kBase * 8, 0, {2, 3, 1, 6, 4, 4, 9, 43, 43, 12, 10, 10, 15, 99, 216, 0, 43, 43},
                                   0x78));
        RideRecord& ride = TrackTest::Ride(kCoasterRide);
        Operate(ride);
        ride.carsPerTrain = 3;
        ride.maxTrains = 4;
        ride.liftHillSpeed = 5;
        for (int tx = 14; tx <= 30; ++tx)
            Path(tx, 16);
        Door(20, 19, 1, kCoasterRide, false);
        Door(18, 19, 1, kCoasterRide, true);
        Path(18, 17);
        Path(18, 18);
        PathForgetLastQueue();
        Path(20, 17, kQueueType);
        Path(20, 18, kQueueType);
    }

    // The flat ride on one tile with its doors and paths; left closed.
    void BuildFlatRide()
    {
        TrackTest::MakeRide(kFlatRide, kFlatType);
        MapElement* piece = Put(T(30), T(20), MapElementType::Track, kBase, kBase + 4);
        piece->track.trackType = 123;
        piece->track.rideIndex = kFlatRide;
        RideRecord& ride = TrackTest::Ride(kFlatRide);
        Operate(ride);
        ride.operationOption = 2;
        ride.stationStarts[0] = RidePackTile(30, 20);
        ride.stationHeights[0] = kBase;
        for (int tx = 14; tx <= 32; ++tx)
            Path(tx, 16);
        for (int ty = 17; ty <= 20; ++ty)
            Path(32, ty);
        Door(30, 19, 1, kFlatRide, false);
        Door(31, 20, 0, kFlatRide, true);
        PathForgetLastQueue();
        Path(30, 17, kQueueType);
        Path(30, 18, kQueueType);
    }

    // A guest in the park on the path row heading for the ride, with the
    // money for one ride only: off the ride it has too little for anything
    // and heads home, so that no guest comes round again.
    static Entity* Guest(int tx, uint8_t ride)
    {
        Entity* guest = GuestCreateAt(T(tx) + 16, T(16) + 16, kBase * 8);
        EXPECT_NE(guest, nullptr);
        guest->person.outsidePark = 0;
        guest->person.state = kStateWalking;
        guest->person.goalRide = ride;
        guest->person.direction = 2;
        guest->person.cash = kPrice + 10;
        --g_ParkState.guestsHeadingForPark;
        ++g_ParkState.guestsInPark;
        return guest;
    }

    // One tick of the persons and the vehicles, in the tick's order.
    static void Step(int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i) {
            ++g_uScenarioTicks;
            PersonsUpdate();
            RunVehicleTicks(1);
        }
    }

    static Entity* Train() { return RideTrainHead(kCoasterRide, 0); }
    static int Riders(Entity* head)
    {
        int riders = 0;
        VehicleTrainForEach(head, [&](Entity& car) { riders += car.vehicle.riderCount; });
        return riders;
    }

private:
    std::vector<uint8_t> m_object;
};

// ---- One guest through every state ----------------------------------------------------------

TEST_F(BoardingTest, QueuingEnteringBoardingRidingAndLeaving)
{
    BuildCoaster();
    TrackTest::Ride(kCoasterRide).status = kRideStatusOpen;
    TrackTest::Ride(kCoasterRide).departureFlags = kDepartureWaitForLoad | kLoadAny;
    Entity* guest = Guest(16, kCoasterRide);
    const int32_t cash = guest->person.cash;
    struct Stage {
        uint8_t state;
        int sub;     // -1 any
        int within;  // ticks
    };
    const Stage stages[] = {
        {kStateQueuing, -1, 200},      // onto the queue from the path
        {kStateEnteringRide, 0, 200},  // at the front: waits on the entrance for a seat
        {kStateEnteringRide, 2, 200},  // a seat kept: onto the platform, then along it to the car
        {kStateOnRide, -1, 200},       // seated and paid
        {kStateStepOffRide, 0, 2000},  // back at the station, the doors open: out at the car
        {kStateStepOffRide, 1, 200},   // across the platform to the exit
        {kStateLeavingRide, -1, 200},  // on the exit
        {kStateWalking, -1, 200},      // off onto the path
    };
    bool sawDeparture = false;
    for (const Stage& step : stages) {
        int t = 0;
        for (; t < step.within; ++t) {
            if (guest->person.state == step.state && (step.sub < 0 || guest->person.subState == step.sub))
                break;
            Step(1);
            if (Train() != nullptr && Train()->vehicle.state == kVehicleTravelling) {
                sawDeparture = true;
                EXPECT_EQ(guest->person.state, kStateOnRide) << "the train leaves only with its rider seated";
            }
        }
        ASSERT_LT(t, step.within) << "state " << int(step.state) << " sub " << step.sub << " not reached; now "
                                  << int(guest->person.state) << "/" << int(guest->person.subState);
        const EntityPerson& p = guest->person;
        switch (step.state) {
        case kStateEnteringRide:
            EXPECT_EQ(TrackTest::Ride(kCoasterRide).stationQueueLengths[0], 0);
            EXPECT_EQ(p.cash, cash) << "nothing paid before sitting down";
            if (step.sub == 2) {
                EXPECT_TRUE(VehicleHasSeatOf(*EntityGet(p.rideVehicle), guest->index));
            }
            break;
        case kStateOnRide: {
            EXPECT_EQ(guest->x, kEntityLocationNull) << "the car draws its riders";
            EXPECT_EQ(p.cash, cash - kPrice);
            EXPECT_EQ(TrackTest::Ride(kCoasterRide).totalCustomers, 1u);
            const Entity* car = EntityGet(p.rideVehicle);
            ASSERT_NE(car, nullptr);
            EXPECT_EQ(car->vehicle.riderCount, 1);
            EXPECT_EQ(car->vehicle.riderColours[0], p.colour1);
            EXPECT_EQ(car->vehicle.riderEntity, guest->index);
            break;
        }
        case kStateStepOffRide:
            if (step.sub == 0) {
                EXPECT_NE(guest->x, kEntityLocationNull);
                EXPECT_EQ(p.ridesRidden, 1);
                EXPECT_EQ(Riders(Train()), 0) << "the seats are emptied";
            }
            break;
        case kStateLeavingRide:
            EXPECT_EQ(p.tileX, T(18));
            EXPECT_EQ(p.tileY, T(19));
            break;
        default: break;
        }
    }
    EXPECT_TRUE(sawDeparture);
    EXPECT_EQ(guest->person.tileY, T(18)) << "walked off the exit onto its path";
    EXPECT_EQ(guest->person.favouriteRide, kCoasterRide);
}

// A popular ride draws a long line: the queue takes every guest who reaches
// it, however short its path, until a hundred stand in it, each counted in
// the station's queue length (a few of the crowd are still on their way, or
// have had enough of waiting, at any one time).
// A crowd for a ride whose short queue soon fills: the line stands on the
// queue and the entrance, each guest on a spot of its own; the guests who
// find the queue full to its mouth go elsewhere rather than stand on the
// path where it begins (one at a time walks in from it), and the queue
// counts exactly those in line.
TEST_F(BoardingTest, ACrowdFillsAShortQueueAndTheRestGoElsewhere)
{
    BuildCoaster();
    RideRecord& ride = TrackTest::Ride(kCoasterRide);
    ride.status = kRideStatusOpen;
    ride.departureFlags = kDepartureWaitForLoad | kLoadFull;
    constexpr int kCrowd = 140;
    for (int i = 0; i < kCrowd; ++i)
        Guest(17 + i % 3, kCoasterRide);
    int longest = 0;
    int turnedAway = 0;
    for (int t = 0; t < 4000; ++t) {
        Step(1);
        longest = std::max<int>(longest, ride.stationQueueLengths[0]);
        if (t % 50 != 0)
            continue;
        std::vector<std::pair<int, int>> spots;
        int inLine = 0;
        int onThePath = 0;
        turnedAway = 0;
        EntityListForEach(EntityList::Persons, [&](const Entity& e) {
            if (!IsGuest(e))
                return;
            // Every guest came for the ride: one walking without it as its goal, not yet on it, gave it up.
            turnedAway += e.person.state == kStateWalking && e.person.ridesRidden == 0
                       && e.person.goalRide != kCoasterRide;
            const bool waiting = e.person.state == kStateEnteringRide && e.person.subState == kSubWaitForSeat;
            if (e.person.currentRide != kCoasterRide || (e.person.state != kStateQueuing && !waiting))
                return;
            inLine += e.person.state == kStateQueuing;
            onThePath += e.y < T(17);
            spots.emplace_back(e.x, e.y);
        });
        std::sort(spots.begin(), spots.end());
        EXPECT_EQ(std::adjacent_find(spots.begin(), spots.end()), spots.end())
            << "tick " << t << ": two guests in line stand on one spot";
        EXPECT_EQ(inLine, ride.stationQueueLengths[0]) << "tick " << t;
        EXPECT_LE(onThePath, 1) << "tick " << t << ": only a guest on its way in is in line on the path";
    }
    EXPECT_GE(longest, 5) << "two queue tiles hold a line";
    EXPECT_GT(turnedAway, 0) << "guests who found the queue full";
}

// ---- Departure rules --------------------------------------------------------------------

TEST_F(BoardingTest, TrainsLeaveByTheirDepartureFlags)
{
    struct Row {
        uint8_t flags;
        uint8_t minSeconds;
        uint8_t maxSeconds;
        int riders;      // seated by hand before the train may first leave
        uint8_t status;
        int leavesAt;    // vehicle ticks from the train's arrival; 0 never (within 3,000)
    };
    const Row rows[] = {
        {0x00, 5, 60, 0, kRideStatusOpen, 80},                     // no rules: the shortest stop
        {kDepartureMinimumWait, 5, 60, 0, kRideStatusOpen, 200},   // the minimum waiting time
        {kDepartureWaitForLoad | kLoadFull, 2, 60, 0, kRideStatusOpen, 0},
        {kDepartureWaitForLoad | kLoadFull | kDepartureMaximumWait, 2, 10, 0, kRideStatusOpen, 400},
        {kDepartureWaitForLoad | kLoadFull | kDepartureMaximumWait | kDepartureMinimumWait, 15, 10, 0,
         kRideStatusOpen, 600}, // the minimum holds over a shorter maximum
        {kDepartureWaitForLoad | kLoadAny, 2, 60, 1, kRideStatusOpen, 80},
        {kDepartureWaitForLoad | kLoadHalf, 2, 60, 3, kRideStatusOpen, 80},   // 3 of 6 seats
        {kDepartureWaitForLoad | kLoadHalf, 2, 60, 2, kRideStatusOpen, 0},
        {kDepartureWaitForLoad | kLoadQuarter, 2, 60, 2, kRideStatusOpen, 80},
        {kDepartureWaitForLoad | kLoadFull, 2, 60, 0, kRideStatusTesting, 80}, // a test waits for nobody
    };
    for (const Row& row : rows) {
        Reset();
        BuildCoaster();
        RideRecord& ride = TrackTest::Ride(kCoasterRide);
        ride.departureFlags = row.flags;
        ride.minWaitingTime = row.minSeconds;
        ride.maxWaitingTime = row.maxSeconds;
        ride.status = row.status;
        RunVehicleTicks(1); // the train is made and arrives
        Entity* head = Train();
        ASSERT_NE(head, nullptr);
        int seated = 0;
        int leftAt = 0;
        for (int tick = 1; tick < 3000 && leftAt == 0; ++tick) {
            if (head->vehicle.state != kVehicleInStation)
                leftAt = tick;
            for (Entity* car = VehicleFindSeat(kCoasterRide, 0); car != nullptr && seated < row.riders;
                 car = VehicleFindSeat(kCoasterRide, 0))
                EXPECT_TRUE(VehicleAddRider(*car, static_cast<uint16_t>(5000 + seated++), 3));
            RunVehicleTicks(1);
        }
        EXPECT_EQ(leftAt, row.leavesAt) << "flags " << int(row.flags) << " riders " << row.riders;
    }
}

// Within the persons' pass a station found without a seat stays so, but a
// seat given back, or the ride's state changing, is seen by the next search.
TEST_F(BoardingTest, ASeatGivenBackIsFoundAgainWithinTheTick)
{
    BuildCoaster();
    RideRecord& ride = TrackTest::Ride(kCoasterRide);
    ride.status = kRideStatusOpen;
    ride.departureFlags = kDepartureWaitForLoad | kLoadFull;
    RunVehicleTicks(1);
    for (int i = 0; i < 3; ++i)
        RunVehicleTicks(kStationMinimumTicks); // the doors open and loading starts
    VehicleSeatSearchesBegin();
    std::vector<Entity*> seats;
    for (Entity* car = VehicleFindSeat(kCoasterRide, 0); car != nullptr; car = VehicleFindSeat(kCoasterRide, 0)) {
        ASSERT_TRUE(VehicleReserveSeat(*car, static_cast<uint16_t>(6000 + seats.size())));
        seats.push_back(car);
    }
    ASSERT_FALSE(seats.empty());
    EXPECT_EQ(VehicleFindSeat(kCoasterRide, 0), nullptr);
    VehicleReleaseSeat(*seats.back(), static_cast<uint16_t>(6000 + seats.size() - 1));
    EXPECT_EQ(VehicleFindSeat(kCoasterRide, 0), seats.back());
    ASSERT_TRUE(VehicleReserveSeat(*seats.back(), 7000));
    EXPECT_EQ(VehicleFindSeat(kCoasterRide, 0), nullptr);
    ride.status = kRideStatusClosed;
    EXPECT_EQ(VehicleFindSeat(kCoasterRide, 0), nullptr);
    VehicleSeatSearchesEnd();
}

// Waiting for a full load that never comes, the first train leaves at the
// maximum waiting time; the second, made once the station is clear, leaves as
// soon as the first comes back and waits to come in.
TEST_F(BoardingTest, ATrainLeavesWhenAnotherWaitsToComeIn)
{
    BuildCoaster();
    RideRecord& ride = TrackTest::Ride(kCoasterRide);
    ride.departureFlags = kDepartureWaitForLoad | kLoadFull | kDepartureMaximumWait | kDepartureLeaveIfAnother;
    ride.maxWaitingTime = 30;
    ride.requestedTrainCount = 2;
    ride.status = kRideStatusOpen;
    std::vector<int> stops; // ticks each train stood at the station before it left
    uint8_t previous[2] = {kVehicleInStation, kVehicleInStation};
    for (int t = 0; t < 8000; ++t) {
        RunVehicleTicks(1);
        if (ride.trainCount == 2) {
            ASSERT_FALSE(RideTrainHead(kCoasterRide, 0)->vehicle.state == kVehicleInStation
                         && RideTrainHead(kCoasterRide, 1)->vehicle.state == kVehicleInStation)
                << "one train in the station at a time, tick " << t;
        }
        for (int train = 0; train < ride.trainCount; ++train) {
            const Entity* head = RideTrainHead(kCoasterRide, train);
            if (previous[train] == kVehicleInStation && head->vehicle.state != kVehicleInStation)
                stops.push_back(head->vehicle.waitTicks);
            previous[train] = head->vehicle.state;
        }
    }
    ASSERT_GE(stops.size(), 2u);
    EXPECT_EQ(stops[0], 30 * kVehicleTicksPerSecond) << "the first leaves at the maximum waiting time";
    EXPECT_LT(stops[1], 30 * kVehicleTicksPerSecond) << "the second leaves when the first waits to come in";
    EXPECT_GE(stops[1], kStationMinimumTicks);
}

TEST_F(BoardingTest, ATrainWaitsForTheGuestsOnTheWayAndFillsUpForAFullLoad)
{
    BuildCoaster();
    RideRecord& ride = TrackTest::Ride(kCoasterRide);
    ride.departureFlags = kDepartureWaitForLoad | kLoadFull;
    ride.status = kRideStatusOpen;
    std::vector<Entity*> guests;
    for (int i = 0; i < 8; ++i)
        guests.push_back(Guest(14 + (i % 4), kCoasterRide));
    int departures = 0;
    uint8_t previous = kVehicleInStation;
    for (int t = 0; t < 6000; ++t) {
        Step(1);
        Entity* head = Train();
        if (head == nullptr)
            continue;
        if (previous == kVehicleInStation && head->vehicle.state != kVehicleInStation) {
            ++departures;
            EXPECT_EQ(Riders(head), 6) << "a full train of three cars of two";
        }
        previous = head->vehicle.state;
    }
    EXPECT_EQ(departures, 1) << "the last two guests are too few for a full load";
    int ridden = 0;
    int waiting = 0;
    for (Entity* guest : guests) {
        ridden += guest->person.ridesRidden;
        waiting += guest->person.state == kStateOnRide || guest->person.state == kStateEnteringRide;
    }
    EXPECT_EQ(ridden, 6);
    EXPECT_EQ(waiting, 2);
    EXPECT_EQ(ride.totalCustomers, 8u) << "the two waiting guests sit in the train";
}

// ---- A flat ride -------------------------------------------------------------------------

TEST_F(BoardingTest, AFlatRideTakesItsRidersRoundAndLetsThemOffWhenOpen)
{
    BuildFlatRide();
    TrackTest::Ride(kFlatRide).status = kRideStatusOpen;
    TrackTest::Ride(kFlatRide).departureFlags = kDepartureWaitForLoad | kLoadFull;
    Entity* first = Guest(22, kFlatRide);
    Entity* second = Guest(24, kFlatRide);
    bool ranWithBoth = false;
    int runs = 0;
    int outByTheExit = 0;
    uint8_t previous = kVehicleFlatIdle;
    for (int t = 0; t < 3000; ++t) {
        Step(1);
        const Entity* car = RideTrainHead(kFlatRide, 0);
        if (car == nullptr)
            continue;
        if (car->vehicle.state == kVehicleFlatRunning) {
            runs += previous != kVehicleFlatRunning;
            ranWithBoth |= car->vehicle.riderCount == 2;
            EXPECT_EQ(car->vehicle.openingPhase, 0) << "restraints shut while it runs";
        }
        previous = car->vehicle.state;
        for (const Entity* guest : {first, second})
            outByTheExit += guest->person.state == kStateLeavingRide && guest->person.tileX == T(31)
                          && guest->person.tileY == T(20) && guest->x == T(31) + 16 && guest->y == T(20) + 16;
    }
    EXPECT_TRUE(ranWithBoth);
    EXPECT_EQ(runs, 1) << "it waits for a full load";
    EXPECT_EQ(first->person.ridesRidden, 1);
    EXPECT_EQ(second->person.ridesRidden, 1);
    EXPECT_EQ(outByTheExit, 2);
    EXPECT_EQ(first->person.state, kStateLeavingPark);
    EXPECT_EQ(second->person.state, kStateLeavingPark);
}

// ---- A ride that holds one guest at a time ---------------------------------------------

TEST_F(BoardingTest, OneGuestAtATimeOccupiesARideOfType21)
{
    BuildFlatRide();
    RideRecord& ride = TrackTest::Ride(kFlatRide);
    ride.type = kOccupantRideType;
    ride.status = kRideStatusOpen;
    Entity* first = Guest(22, kFlatRide);
    Entity* second = Guest(24, kFlatRide);
    int occupied = 0;
    uint16_t previous = kEntityIndexNull;
    for (int t = 0; t < 3000; ++t) {
        Step(1);
        if (ride.occupantFlag == 0) {
            previous = kEntityIndexNull;
            continue;
        }
        const Entity* occupant = EntityGet(ride.occupantEntity);
        ASSERT_NE(occupant, nullptr);
        EXPECT_EQ(occupant->person.state, kStateOnRide);
        EXPECT_EQ(occupant->x, kEntityLocationNull) << "the ride draws its occupant";
        EXPECT_EQ(ride.occupantColour, occupant->person.colour1);
        const Entity* other = occupant == first ? second : first;
        EXPECT_NE(other->person.state, kStateOnRide) << "one at a time";
        occupied += ride.occupantEntity != previous;
        previous = ride.occupantEntity;
    }
    EXPECT_EQ(occupied, 2);
    EXPECT_EQ(first->person.ridesRidden, 1);
    EXPECT_EQ(second->person.ridesRidden, 1);
    EXPECT_EQ(ride.totalCustomers, 2u);
    EXPECT_EQ(first->person.state, kStateLeavingPark);
}

// ---- Closing, breakdowns and crashes with riders aboard -----------------------------------------------

TEST_F(BoardingTest, ClosingTheRideLetsTheRidersOffWhenTheTrainReturnsAndSendsTheQueueAway)
{
    BuildCoaster();
    RideRecord& ride = TrackTest::Ride(kCoasterRide);
    ride.status = kRideStatusOpen;
    ride.departureFlags = kDepartureWaitForLoad | kLoadHalf;
    std::vector<Entity*> guests;
    for (int i = 0; i < 5; ++i)
        guests.push_back(Guest(14 + i, kCoasterRide));
    int t = 0;
    for (; t < 3000 && (Train() == nullptr || Train()->vehicle.state == kVehicleInStation); ++t)
        Step(1);
    ASSERT_LT(t, 3000);
    const int riders = Riders(Train());
    ASSERT_GE(riders, 3);
    ride.status = kRideStatusClosed;
    for (t = 0; t < 3000; ++t)
        Step(1);
    EXPECT_EQ(Train()->vehicle.state, kVehicleInStation) << "a closed ride's train stays";
    EXPECT_EQ(Riders(Train()), 0);
    int ridden = 0;
    for (Entity* guest : guests) {
        ridden += guest->person.ridesRidden;
        EXPECT_EQ(guest->person.state, kStateWalking) << "riders out and the queue sent away";
    }
    EXPECT_EQ(ridden, riders);
    EXPECT_EQ(ride.stationQueueLengths[0], 0);
}

TEST_F(BoardingTest, ABrokenDownTrainKeepsItsRidersUntilItIsBackAtTheStation)
{
    BuildCoaster();
    RideRecord& ride = TrackTest::Ride(kCoasterRide);
    ride.status = kRideStatusOpen;
    ride.departureFlags = kDepartureWaitForLoad | kLoadAny;
    Entity* guest = Guest(16, kCoasterRide);
    int t = 0;
    for (; t < 3000 && (Train() == nullptr || Train()->vehicle.state == kVehicleInStation); ++t)
        Step(1);
    Step(50);
    ASSERT_EQ(guest->person.state, kStateOnRide);
    RideBreakDown(kCoasterRide, kBreakdownSafetyCutOut);
    const int16_t x = Train()->x;
    Step(500);
    EXPECT_EQ(Train()->x, x) << "stopped where it is";
    EXPECT_EQ(guest->person.state, kStateOnRide) << "nobody gets off on the track";
    RideFixBreakdown(kCoasterRide);
    for (t = 0; t < 3000 && guest->person.ridesRidden == 0; ++t)
        Step(1);
    EXPECT_EQ(guest->person.ridesRidden, 1);
}

// In a crash the riders of the car that took the blow die, and each death
// raises the rating penalty by 25; the others are helped out at the exit,
// shaken, thinking the ride unsafe.
TEST_F(BoardingTest, ACrashKillsTheRidersOfTheStruckCarAndTheOthersAreRescued)
{
    BuildCoaster();
    RideRecord& ride = TrackTest::Ride(kCoasterRide);
    ride.status = kRideStatusOpen;
    ride.departureFlags = kDepartureWaitForLoad | kLoadFull;
    ride.maxWaitingTime = 60;
    ride.departureFlags |= kDepartureMaximumWait;
    std::vector<uint16_t> guests;
    for (int i = 0; i < 12; ++i)
        guests.push_back(Guest(14 + i % 4, kCoasterRide)->index);
    for (int t = 0; t < 6000 && (Train() == nullptr || Train()->vehicle.state == kVehicleInStation || Riders(Train()) == 0); ++t)
        Step(1);
    ASSERT_NE(Train(), nullptr);
    Step(20);
    std::vector<uint16_t> front;
    std::vector<uint16_t> rest;
    for (uint16_t index : guests) {
        const Entity* guest = EntityGet(index);
        if (guest->person.state != kStateOnRide)
            continue;
        (guest->person.rideVehicle == Train()->index ? front : rest).push_back(index);
    }
    ASSERT_FALSE(front.empty());
    ASSERT_FALSE(rest.empty()) << "riders in more than the first car";
    g_ParkState.ratingPenalty = 0;
    const int inPark = g_ParkState.guestsInPark;
    VehicleTrainCrash(*Train(), ride, kCoasterRide, Train());
    for (uint16_t index : front)
        EXPECT_NE(EntityGet(index)->type, static_cast<uint8_t>(EntityType::Person)) << "died";
    EXPECT_EQ(g_ParkState.guestsInPark, inPark - static_cast<int>(front.size()));
    EXPECT_EQ(g_ParkState.ratingPenalty, 200 + 25 * static_cast<int>(front.size()));
    for (uint16_t index : rest) {
        const Entity* guest = EntityGet(index);
        ASSERT_EQ(guest->type, static_cast<uint8_t>(EntityType::Person));
        EXPECT_EQ(guest->person.state, kStateLeavingRide) << "set down at the exit";
        EXPECT_EQ(guest->person.thoughtKind, kThoughtNotSafe);
        EXPECT_LE(guest->person.happiness, 30);
        EXPECT_EQ(guest->person.ridesRidden, 0);
    }
}

// The guests who die push the penalty up by 25 each, to 1,000 at most.
TEST(RatingPenalty, ADeathAdds25UpTo1000AndACrash200WhileBelow500)
{
    struct Row {
        uint16_t before;
        bool crash;
        uint16_t after;
    };
    const Row rows[] = {{0, false, 25}, {990, false, 1000}, {1000, false, 1000}, {0, true, 200}, {499, true, 699},
                        {500, true, 500}};
    for (const Row& row : rows) {
        g_ParkState.ratingPenalty = row.before;
        if (row.crash)
            ParkRatingPenaltyCrash();
        else
            ParkRatingPenaltyDeath();
        EXPECT_EQ(g_ParkState.ratingPenalty, row.after) << row.before << (row.crash ? " crash" : " death");
    }
    g_ParkState.ratingPenalty = 0;
}

// A train that comes into its station while its doors are stuck keeps them
// shut and its riders in; with its restraints stuck it opens its doors but
// its riders stay in their seats, wanting off. Fixed, they get out.
TEST_F(BoardingTest, StuckDoorsAndRestraintsHoldTheRidersAtTheStation)
{
    for (const uint8_t kind : {kBreakdownDoorsStuck, kBreakdownRestraintsStuck}) {
        SCOPED_TRACE(int{kind});
        Reset();
        BuildCoaster();
        RideRecord& ride = TrackTest::Ride(kCoasterRide);
        ride.status = kRideStatusOpen;
        ride.departureFlags = kDepartureWaitForLoad | kLoadAny;
        Entity* guest = Guest(16, kCoasterRide);
        for (int t = 0; t < 3000 && (Train() == nullptr || Train()->vehicle.state == kVehicleInStation); ++t)
            Step(1);
        ASSERT_EQ(guest->person.state, kStateOnRide);
        RideBreakDown(kCoasterRide, kind);
        for (int t = 0; t < 3000 && Train()->vehicle.state != kVehicleInStation; ++t)
            Step(1);
        ASSERT_EQ(Train()->vehicle.state, kVehicleInStation);
        Step(600);
        EXPECT_EQ(guest->person.state, kStateOnRide) << "held in";
        EXPECT_EQ(Train()->vehicle.openingPhase == 255, kind == kBreakdownRestraintsStuck);
        for (int t = 0; t < 2000 && guest->person.thoughtKind == kThoughtNone; ++t) {
            ++g_uScenarioTicks;
            GuestNeedsStep(*guest);
        }
        EXPECT_EQ(guest->person.thoughtKind, kind == kBreakdownDoorsStuck ? kThoughtWantOut : kThoughtWantOff);
        RideFixBreakdown(kCoasterRide);
        for (int t = 0; t < 300 && guest->person.ridesRidden == 0; ++t)
            Step(1);
        EXPECT_EQ(guest->person.ridesRidden, 1) << "out once fixed";
    }
}

TEST_F(BoardingTest, RidersOfTrainsTakenOffTheTrackAreSetDownAtTheExit)
{
    BuildCoaster();
    TrackTest::Ride(kCoasterRide).status = kRideStatusOpen;
    Entity* guest = Guest(16, kCoasterRide);
    for (int t = 0; t < 3000 && guest->person.state != kStateOnRide; ++t)
        Step(1);
    ASSERT_EQ(guest->person.state, kStateOnRide);
    TrackTest::Ride(kCoasterRide).status = kRideStatusClosed;
    RideRemoveTrains(kCoasterRide);
    Step(1);
    EXPECT_NE(guest->person.state, kStateOnRide);
    for (int t = 0; t < 200; ++t)
        Step(1);
    EXPECT_EQ(guest->person.state, kStateWalking);
    EXPECT_EQ(guest->person.ridesRidden, 0) << "a ride cut short is not counted";
}

// ---- A copy of the state taken mid-ride --------------------------------------------------------

TEST_F(BoardingTest, ACopyOfTheStateTakenMidRideGoesOnIdentically)
{
    BuildCoaster();
    BuildFlatRide();
    TrackTest::Ride(kCoasterRide).status = kRideStatusOpen;
    TrackTest::Ride(kFlatRide).status = kRideStatusOpen;
    for (int i = 0; i < 12; ++i)
        Guest(14 + i, static_cast<uint8_t>(i % 2 == 0 ? kCoasterRide : kFlatRide));
    int t = 0;
    for (; t < 3000 && (Train() == nullptr || Train()->vehicle.state == kVehicleInStation || Riders(Train()) == 0); ++t)
        Step(1);
    ASSERT_LT(t, 3000);
    Step(40);
    // As a save does: the element store put into tile order first, the
    // walkers' steps settled.
    MapElementsCompact();
    EntityStepsSettle();
    auto saved = std::make_unique<ParkState>(g_ParkState);
    const uint32_t r0 = g_aRandomState[0];
    const uint32_t r1 = g_aRandomState[1];
    const uint32_t scenarioTicks = g_uScenarioTicks;
    const uint32_t gameTicks = g_uGameTicks;
    Step(2500);
    EntityStepsSettle();
    auto expected = std::make_unique<ParkState>(g_ParkState);

    g_ParkState = *saved;
    g_aRandomState[0] = r0;
    g_aRandomState[1] = r1;
    g_uScenarioTicks = scenarioTicks;
    g_uGameTicks = gameTicks;
    MapRebuildTilePointers();
    EntitySpatialRebuild();
    Step(2500);
    EntityStepsSettle();
    const auto* a = reinterpret_cast<const uint8_t*>(expected.get());
    const auto* b = reinterpret_cast<const uint8_t*>(&g_ParkState);
    size_t differ = 0;
    while (differ < sizeof(ParkState) && a[differ] == b[differ])
        ++differ;
    EXPECT_EQ(differ, sizeof(ParkState)) << "first difference at byte " << differ;
    EXPECT_GT(TrackTest::Ride(kCoasterRide).totalCustomers, 0u);
    EXPECT_GT(TrackTest::Ride(kFlatRide).totalCustomers, 0u);
}

} // namespace
