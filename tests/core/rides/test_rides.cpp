/*
 * Checks the ride type lookups first, then the ride records of the shared park state, from
 * creation to reset. The record tests get an index from Create, write the fields of Ride(index)
 * directly to set up a situation, call one piece of ride code and read the same record back.
 * Several results also depend on g_GameDate or on the park's measurement slots, so these are set
 * before the call they affect. 255 stands for no ride in an index, and 0xFFFF for no vehicle,
 * rating or value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/park/date.h"
#include "tests/core/rides/ride_fixture.h"

namespace {

// The usual subject of the record tests: a class 0 type that needs entrances and is not a thrill
// ride, as ClassesStallsAndThrills confirms.
constexpr int kTypeMine = 17;
constexpr int kTypeFoodStall = 28;

using Rides = RideTest;

// ---- Ride types -----------------------------------------------------------------------------

TEST(RideTypes, DisplayOrderListsEveryTypeOnceAndEnds)
{
    // The last entry is the end mark and stays out of the set. With no negative entries, 91
    // different values of which 90 is the largest can only be 0 to 90, so none is missing.
    std::set<int> seen(std::begin(kRideTypeDisplayOrder), std::end(kRideTypeDisplayOrder) - 1);
    EXPECT_EQ(seen.size(), 91u);
    EXPECT_EQ(*seen.rbegin(), 90);
    EXPECT_EQ(kRideTypeDisplayOrder[91], 255);
}

TEST(RideTypes, ClassesStallsAndThrills)
{
    const std::set<int> shops = {28, 29, 30, 31, 32, 34, 80, 82, 83, 84};
    const std::set<int> facilities = {35, 36, 45, 48};
    for (int type = 0; type < kRideTypeTotal; ++type) {
        const uint8_t expected = shops.count(type) ? 1 : facilities.count(type) ? 2 : 0;
        EXPECT_EQ(RideTypeClass(type), expected) << type;
        EXPECT_EQ(RideTypeIsStall(type), expected == 1) << type;
        EXPECT_EQ(RideTypeNeedsEntrances(type), expected == 0) << type;
        // The mask is not another spelling of the class: types 85 and 89 have one of its bits set
        // although they are class 0 and need entrances.
        EXPECT_EQ((RideTypeFlagWord(type) & 0x382) != 0, expected != 0 || type == 85 || type == 89) << type;
        // The default must itself be an offered mode, because the repair after a load falls back
        // on it.
        EXPECT_TRUE(RideTypeOffersMode(type, RideTypeRowGet(type).defaultMode)) << type;
        const RideTypeLiftSpeeds& lift = RideTypeLiftSpeedsGet(type);
        EXPECT_LE(lift.lowest, lift.highest) << type;
    }
    EXPECT_TRUE(RideTypeIsThrill(1));
    EXPECT_FALSE(RideTypeIsThrill(kTypeMine));
    // One past the last type and one below the first: both lookups answer 0.
    EXPECT_EQ(RideTypeClass(91), 0);
    EXPECT_EQ(RideTypeGuestCapacity(-1), 0);
}

// The rides the tick's loops visit, with the list of those in use held or
// not: every record in use in index order and no other, rides made and freed
// while it is held among them; records 0, 63, 64 and 254 are the ends of the
// list's words.
TEST_F(Rides, TheLoopsVisitTheRidesInUseWithTheListHeldOrNot)
{
    // RideNextInUse gives the first ride in use at or after its argument, so the walk must go on
    // from r + 1 or it would stay on the same ride. A result of kRideCapacity or more ends it.
    const auto visited = [] {
        std::vector<int> rides;
        for (int r = RideNextInUse(0); r < static_cast<int>(kRideCapacity); r = RideNextInUse(r + 1))
            rides.push_back(r);
        return rides;
    };
    // The yardstick: a plain scan of all records that does not use the list.
    const auto inUse = [] {
        std::vector<int> rides;
        for (int r = 0; r < static_cast<int>(kRideCapacity); ++r)
            if (RideExists(Ride(r)))
                rides.push_back(r);
        return rides;
    };
    EXPECT_TRUE(visited().empty());
    for (int r : {0, 5, 63, 64, 130, 254})
        Ride(r).type = kTypeMine;
    EXPECT_EQ(visited(), inUse()) << "not held";
    RidesInUseList();
    EXPECT_EQ(visited(), inUse()) << "held";
    // Only the type is written and no call updates the held list, yet the walk must pass these two
    // over.
    Ride(63).type = kRideTypeNull;
    Ride(254).type = kRideTypeNull;
    EXPECT_EQ(visited(), (std::vector<int>{0, 5, 64, 130})) << "two freed";
    // Create takes the lowest free index: 0 and 5 are in use, so it gives 1 and 2, and 0 again
    // once that record is freed.
    EXPECT_EQ(Create(kTypeMine), 1);
    EXPECT_EQ(Create(kTypeMine), 2);
    Ride(0).type = kRideTypeNull;
    EXPECT_EQ(Create(kTypeMine), 0);
    EXPECT_EQ(visited(), (std::vector<int>{0, 1, 2, 5, 64, 130})) << "made while held";
    EXPECT_EQ(visited(), inUse());
    RidesInUseDrop();
    Ride(200).type = kTypeMine;
    EXPECT_EQ(visited(), inUse()) << "dropped";
}

TEST_F(Rides, InventionCopiesTheTypesDefaultFeatures)
{
    RideTypeCopyDefaultValues(kTypeMine);
    for (int word = 0; word < 2; ++word)
        EXPECT_EQ(static_cast<uint32_t>(g_ParkState.rideTypeValues[kTypeMine][word]),
                  RideTypeDefaultFeatures(kTypeMine, word));
    // Without this, the comparison above would also hold if both sides were zero.
    EXPECT_NE(RideTypeDefaultFeatures(kTypeMine, 0), 0u);
    RideTypeCopyDefaultValues(91); // ignored
    EXPECT_EQ(RideTypeDefaultFeatures(91, 0), 0u);
}

// ---- One ride ---------------------------------------------------------------------------------

TEST_F(Rides, StatusLine)
{
    const int ride = Create(kTypeMine);
    // The order of precedence shows in the rows: no stations outranks closed, and the crashed row
    // sets the breakdown flag too, yet must give 103 and not 102.
    struct Case {
        const char* what;
        uint8_t status;
        uint32_t flags;
        uint8_t stations;
        uint16_t text;
    } cases[] = {
        {"being built", kRideStatusClosed, 0, 0, 106},
        {"closed", kRideStatusClosed, 0, 1, 100},
        {"open", kRideStatusOpen, 0, 1, 101},
        {"testing", kRideStatusTesting, 0, 1, 104},
        {"broken down", kRideStatusOpen, kRideFlagBrokenDown, 1, 102},
        {"crashed", kRideStatusOpen, kRideFlagNotCounted | kRideFlagBrokenDown, 1, 103},
    };
    for (const Case& c : cases) {
        Ride(ride).status = c.status;
        Ride(ride).lifecycleFlags = c.flags;
        Ride(ride).stationCount = c.stations;
        uint16_t text = 0;
        // Starts at a value other than the expected 0, so the call has to write it.
        uint32_t argument = 1;
        RideGetStatusText(ride, &text, &argument);
        EXPECT_EQ(text, c.text) << c.what;
        EXPECT_EQ(argument, 0u) << c.what;
    }
}

TEST_F(Rides, NearestRideByTrackAroundThePointThenByReferenceTile)
{
    const int near = Create(kTypeMine);
    const int far = Create(kTypeMine);
    const int tracked = Create(kTypeMine);
    EXPECT_EQ(RideFindNearest(T(50), T(50), 0), 255) << "no ride has a reference tile";
    Ride(near).referenceTile = RidePackTile(60, 50);
    Ride(far).referenceTile = RidePackTile(90, 90);
    EXPECT_EQ(RideFindNearest(T(50), T(50), 0), near);
    // This ride has no reference tile and is found by its track alone. Around (50, 50) the tiles
    // run from 49 to 51 and take in (51, 51); around x 48 they end at 49.
    PutTrack(tracked, 51, 51, SurfaceBase(51, 51) + 2);
    EXPECT_EQ(RideFindNearest(T(50), T(50), 0), tracked) << "track on the 3 x 3 tiles around wins";
    EXPECT_EQ(RideFindNearest(T(48), T(50), 0), near) << "two tiles away is not around";
}

TEST_F(Rides, InvalidatingTestResults)
{
    const int ride = Create(kTypeMine);
    RideRecord& r = Ride(ride);
    r.excitement = 600;
    // The prebuilt flag is there to show that only the two test flags are cleared, as slot 6 shows
    // for another ride's measurement.
    r.lifecycleFlags = kRideFlagTested | kRideFlagTestResults | kRideFlagPrebuilt;
    g_ParkState.park.measurements[5].rideIndex = static_cast<uint8_t>(ride);
    g_ParkState.park.measurements[6].rideIndex = 77;
    RideInvalidateTestResults(ride);
    EXPECT_EQ(r.excitement, 0xFFFF);
    EXPECT_EQ(r.lifecycleFlags, kRideFlagPrebuilt);
    EXPECT_EQ(g_ParkState.park.measurements[5].rideIndex, 255);
    EXPECT_EQ(g_ParkState.park.measurements[6].rideIndex, 77);
}

TEST_F(Rides, RemovingTrainsEmptiesTheTrainList)
{
    const int ride = Create(kTypeMine);
    // Set by hand; the test places no train, so the flag and the list must be reset regardless.
    Ride(ride).lifecycleFlags |= kRideFlagHasVehicles;
    RideRemoveTrains(ride);
    EXPECT_EQ(Ride(ride).lifecycleFlags & kRideFlagHasVehicles, 0u);
    EXPECT_TRUE(std::all_of(std::begin(Ride(ride).trainVehicles), std::end(Ride(ride).trainVehicles),
                            [](uint16_t v) { return v == 0xFFFF; }));
}

TEST_F(Rides, RefreshingOperatingSettingsKeepsTrainsAndCarsInRange)
{
    // The object allows 2 to 4 cars: 9 cars come down to 4, and the request for 1 goes up to 2.
    PutRideObject(0, kTypeMine, 2, 4);
    const int ride = Create(kTypeMine, 0);
    GiveStation(ride, 0, 10, 10);
    Ride(ride).trainCount = Ride(ride).requestedTrainCount = 5;
    Ride(ride).carsPerTrain = 9;
    Ride(ride).requestedCarsPerTrain = 1;
    RideRefreshOperatingSettings(ride);
    EXPECT_EQ(Ride(ride).maxTrains, 1);
    EXPECT_EQ(Ride(ride).trainCount, 1);
    EXPECT_EQ(Ride(ride).carsPerTrain, 4);
    EXPECT_EQ(Ride(ride).requestedCarsPerTrain, 2);
}

TEST_F(Rides, ValueFromTheRatingsFallsWithAge)
{
    RideRecord ride{};
    ride.excitement = 600;
    ride.intensity = 500;
    ride.nausea = 300;
    g_GameDate.monthCounter = 100;
    struct Case {
        uint16_t built;
        // Age is 100 less the build month, so the rows sit on both sides of each step: 12 and 13
        // months, 39 and 40, 87 and 88.
        uint16_t value;
    } cases[] = {{100, 166}, {88, 166}, {87, 150}, {61, 150}, {60, 125}, {13, 125}, {12, 83}};
    for (const Case& c : cases) {
        ride.buildMonth = c.built;
        EXPECT_EQ(RideComputeValue(ride), c.value) << c.built;
    }
    // A ride without ratings has no value, which differs from a value of 0.
    ride.excitement = 0xFFFF;
    EXPECT_EQ(RideComputeValue(ride), 0xFFFF);
    ride.excitement = 0;
    // Nausea far above the other ratings must stop at 0, since a negative result would wrap in 16
    // bits.
    ride.nausea = 2000;
    ride.buildMonth = 100;
    EXPECT_EQ(RideComputeValue(ride), 0) << "never below nothing";
}

// ---- Dated work -----------------------------------------------------------------------------

TEST_F(Rides, HalfMonthlyCountdownAndValue)
{
    const int ride = Create(kTypeMine);
    // The first update takes it to 0; the second would wrap it if the countdown did not stop
    // there.
    Ride(ride).awardCountdown = 1;
    Ride(ride).excitement = 600;
    Ride(ride).intensity = 500;
    Ride(ride).nausea = 300;
    RidesHalfMonthlyUpdate();
    RidesHalfMonthlyUpdate();
    EXPECT_EQ(Ride(ride).awardCountdown, 0) << "stops at 0";
    EXPECT_EQ(Ride(ride).value, RideComputeValue(Ride(ride)));
}

// ---- Resets and load repairs -----------------------------------------------------------------

TEST_F(Rides, LoadRepairsModesMusicAndCars)
{
    // The object needs at least 3 cars, so the single car set below is raised to 3.
    PutRideObject(0, kTypeMine, 3, 5);
    const int ride = Create(kTypeMine, 0);
    Ride(ride).operatingMode = kRideModeSwing;
    Ride(ride).musicStyle = 40;
    Ride(ride).carsPerTrain = 1;
    // A second ride shows that the repair does not put every ride back to its default mode.
    const int kept = Create(kTypeMine);
    Ride(kept).operatingMode = kRideModeCircuitBlocks;
    RideCheckOptionsAfterLoad();
    RideApplyVehicleMinimums();
    EXPECT_EQ(Ride(ride).operatingMode, RideTypeRowGet(kTypeMine).defaultMode);
    EXPECT_EQ(Ride(ride).musicStyle, 0);
    EXPECT_EQ(Ride(ride).carsPerTrain, 3);
    EXPECT_EQ(Ride(kept).operatingMode, kRideModeCircuitBlocks);
}

TEST_F(Rides, ScenarioStartRebasesTheDateWord)
{
    // Must come before Create, which stamps the new ride with the current month.
    g_GameDate.monthCounter = 7;
    const int ride = Create(kTypeMine);
    EXPECT_EQ(Ride(ride).dateWord, 7);
    RideScenarioDateReset();
    EXPECT_EQ(Ride(ride).dateWord, 0);
}

TEST_F(Rides, ResetFreesEveryRecord)
{
    Create(kTypeMine);
    // Create gave index 0, the lowest free one, so this slot belongs to that ride and must be
    // released with it.
    g_ParkState.park.measurements[0].rideIndex = 0;
    RideResetAll();
    EXPECT_TRUE(std::none_of(std::begin(g_ParkState.park.rides), std::end(g_ParkState.park.rides), RideExists));
    EXPECT_EQ(g_ParkState.park.measurements[0].rideIndex, 255);
}

} // namespace
