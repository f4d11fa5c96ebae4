/*
 * Drives the ride commands end to end: each test sets up ride objects, ride records and, where
 * needed, map elements, issues commands, then reads the record, the map or the park state back. A
 * refusal shows in two places, the g_iMoneyFail result and the text left in g_uErrorMessageId, and
 * the second stays set until something overwrites it. Rides must be created after the objects they
 * use, because name, car range and price are taken over at creation. Stations and track are often
 * written straight into the records or the map, so a ride can be put into a state that building
 * alone would not give.
 */
#include <gtest/gtest.h>

#include "core/park/news.h"
#include "core/rides/track_tables.h"
#include "core/text/text_ids.h"
#include "core/world/entrances.h"
#include "tests/core/rides/ride_fixture.h"

namespace {

// A tracked type, whose opening and testing go on to the circuit checks; kTypeFlat skips those, so
// the choice of type decides which refusals a test can reach.
constexpr int kTypeMine = 17;
constexpr int kTypeFoodStall = 28;
constexpr uint8_t kBurger = 6; // an item a food stall sells
constexpr int kTypeFlat = 40;
// The refusal for changing the vehicles or the operating mode of a ride that is not closed.
constexpr uint16_t kTextCloseRideFirst = 1006;

using RideCommands = RideTest;

// ---- Create ---------------------------------------------------------------------------------

TEST_F(RideCommands, CreateSetsUpAClosedUnratedRideNamedByTypeAndNumber)
{
    // Slot 4 holds an object with 3 to 7 cars per train, which is where the 3 cars expected below
    // come from.
    PutRideObject(4, kTypeMine, 3, 7);
    const int first = Create(kTypeMine, 4);
    // Created without naming an object slot, yet it is numbered 2 after the first: the count goes
    // by the name the rides share, not by their object.
    const int second = Create(kTypeMine);
    ASSERT_EQ(first, 0);
    ASSERT_EQ(second, 1);
    const RideRecord& ride = Ride(first);
    EXPECT_EQ(ride.type, kTypeMine);
    EXPECT_EQ(ride.objectIndex, 4);
    EXPECT_EQ(ride.status, kRideStatusClosed);
    EXPECT_EQ(ride.name, 175);
    // The name is the format text 175 with two arguments, the type's name, found by adding the
    // type to the first type name's id, and the number.
    EXPECT_EQ(ride.nameArguments[0], kTextRideTypeNameFirst + kTypeMine);
    EXPECT_EQ(ride.nameArguments[1], 1);
    EXPECT_EQ(Ride(second).nameArguments[1], 2);
    EXPECT_EQ(ride.carsPerTrain, 3) << "the object's default, at least its minimum";
    // 0xFFFF in these three fields means not known yet, so 0 stays free as a real result.
    EXPECT_EQ(ride.excitement, 0xFFFF);
    EXPECT_EQ(ride.value, 0xFFFF);
    EXPECT_EQ(ride.upkeep, 0xFFFF);
    // Two of these three arrays are sampled away from their start, so a fill that cleared just the
    // first element would not pass.
    EXPECT_EQ(ride.stationStarts[0], kRideTileNull);
    EXPECT_EQ(ride.stationEntrances[3], kRideTileNull);
    EXPECT_EQ(ride.trainVehicles[31], 0xFFFF);
    EXPECT_EQ(ride.circuits, 1);
    EXPECT_EQ(ride.operatingMode, RideTypeRowGet(kTypeMine).defaultMode);
    EXPECT_EQ(ride.price, RideTypeRowGet(kTypeMine).defaultPrice);
}

// A ride whose object has a name of its own is named after it, numbered
// among the rides of that name.
TEST_F(RideCommands, AnObjectsOwnNameNamesItsRides)
{
    RideObjectData& object = PutRideObject(4, kTypeFlat);
    // The object's flags are stored as little-endian bytes, hence the store helper. The flag and
    // the name must be in place before Create, which picks the name.
    StoreLe32(object.flags, kRideObjectFlagOwnName);
    object.nameStringId = 3000;
    PutRideObject(5, kTypeFlat);
    const int own = Create(kTypeFlat, 4);
    const int plain = Create(kTypeFlat, 5);
    // Both objects are of one type, so only the own-name flag separates them. The counters run
    // apart: the plain ride is number 1 though made second, and this one is number 2 though made
    // third.
    const int again = Create(kTypeFlat, 4);
    EXPECT_EQ(Ride(own).nameArguments[0], 3000);
    EXPECT_EQ(Ride(own).nameArguments[1], 1);
    EXPECT_EQ(Ride(plain).nameArguments[0], kTextRideTypeNameFirst + kTypeFlat);
    EXPECT_EQ(Ride(plain).nameArguments[1], 1);
    EXPECT_EQ(Ride(again).nameArguments[1], 2);
}

// A query reports the index that a create would take but leaves the record free.
TEST_F(RideCommands, CreateQueryReservesNothing)
{
    // Starts at -1 so that the 0 expected below can only have been written by the command.
    int32_t index = -1;
    EXPECT_EQ(Command(kCommandCreateRide, kTypeMine, 255, -1, -1, &index, 0), 0);
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(RideExists(Ride(0)));
}

TEST_F(RideCommands, CreateRefusals)
{
    // Slot 1 is filled with a stall's object for the mismatch case; slot 9 stays empty. Slot 255
    // names no particular object, so the first two cases fail on the type alone.
    PutRideObject(1, kTypeFoodStall);
    struct Case {
        const char* what;
        int rideType;
        int objectSlot;
        uint16_t error;
    } cases[] = {
        {"ride type past 90", 91, 255, kTextCannotChange},
        {"negative ride type", -1, 255, kTextCannotChange},
        {"an object of another type", kTypeMine, 1, kTextCannotChange},
        {"an empty object slot", kTypeMine, 9, kTextCannotChange},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Command(kCommandCreateRide, c.rideType, c.objectSlot), g_iMoneyFail) << c.what;
        EXPECT_EQ(g_uErrorMessageId, c.error) << c.what;
    }
    // Any type marks a record as taken, so writing 0 into every one fills the park at once. This
    // has to come after the other cases, which need free records to reach their own refusals.
    for (RideRecord& ride : g_ParkState.park.rides)
        ride.type = 0;
    EXPECT_EQ(Command(kCommandCreateRide, kTypeMine, 255), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextTooManyRides);
    // Called directly, the function reports failure as ride index 255 rather than g_iMoneyFail.
    EXPECT_EQ(RideCreate(255, kTypeMine), 255);
}

// With 255 for the object, RideCreate searches the slots itself, in rising order.
TEST_F(RideCommands, RideCreateTakesTheFirstInventedObjectOfTheType)
{
    PutRideObject(2, kTypeMine);
    PutRideObject(5, kTypeMine);
    // Bit 5 of the first word invents slot 5 only, so slot 2 is passed over although it comes
    // first.
    g_ParkState.inventedRideObjects[0] = 1 << 5;
    const int ride = RideCreate(255, kTypeMine);
    ASSERT_NE(ride, 255);
    EXPECT_EQ(Ride(ride).objectIndex, 5);
    // In this screen mode invention no longer counts and the same search stops at slot 2.
    g_bScreenMode = kScreenModeTrackDesigner;
    EXPECT_EQ(Ride(RideCreate(255, kTypeMine)).objectIndex, 2) << "the editors build with every loaded object";
}

// ---- Demolish ---------------------------------------------------------------------------------

TEST_F(RideCommands, DemolishFreesTheRecordAndTakesItsTrackOff)
{
    const int ride = Create(kTypeMine);
    // The second ride is the control: its track and its news must outlive the first one's
    // demolition.
    const int other = Create(kTypeMine);
    const int base = SurfaceBase(5, 5) + 2;
    PutTrack(ride, 5, 5, base);
    PutTrack(ride, 6, 5, base);
    PutTrack(other, 7, 5, base);
    // Measurements and campaigns refer to a ride by its index alone. Since a freed index is handed
    // out again, a reference left behind would come to mean the next ride, so both must go back to
    // 255.
    g_ParkState.park.measurements[3].rideIndex = static_cast<uint8_t>(ride);
    g_ParkState.campaignTargets[2] = static_cast<uint8_t>(ride);
    NewsReset();
    NewsItemAdd(kNewsTypeRide, 100, static_cast<uint32_t>(ride));
    NewsItemAdd(kNewsTypeRide, 100, static_cast<uint32_t>(other));

    EXPECT_NE(Command(kCommandDemolishRide, ride), g_iMoneyFail);
    EXPECT_EQ(g_ParkState.park.newsQueue[0].flags & kNewsFlagSubjectGone, kNewsFlagSubjectGone)
        << "its news lead nowhere";
    EXPECT_EQ(g_ParkState.park.newsQueue[1].flags & kNewsFlagSubjectGone, 0) << "the other ride's still lead to it";
    NewsReset();
    EXPECT_FALSE(RideExists(Ride(ride)));
    // Run returns the elements of a tile: 1 is the bare surface, 2 the surface and a track piece.
    EXPECT_EQ(Run(T(5), T(5)).size(), 1u) << "only the surface is left";
    EXPECT_EQ(Run(T(6), T(5)).size(), 1u);
    EXPECT_EQ(Run(T(7), T(5)).size(), 2u) << "the other ride keeps its track";
    EXPECT_EQ(g_ParkState.park.measurements[3].rideIndex, 255);
    EXPECT_EQ(g_ParkState.campaignTargets[2], 255);

    EXPECT_EQ(Command(kCommandDemolishRide, ride), g_iMoneyFail) << "a free record";
    EXPECT_EQ(Command(kCommandDemolishRide, 255), g_iMoneyFail) << "no such ride";
}

// Entrances stand on tiles beside the track, so taking off the ride's track does not reach them;
// they have to be removed on their own account.
TEST_F(RideCommands, DemolishTakesTheEntrancesAndExitsOffTheMap)
{
    const int ride = Create(kTypeMine);
    const int base = SurfaceBase(5, 5) + 2;
    PutTrack(ride, 5, 5, base);
    GiveStation(ride, 0, 5, 5);
    // Track, station height and both entrance elements share one base, so the record and the map
    // agree as they do for a built ride.
    Ride(ride).stationHeights[0] = static_cast<uint8_t>(base);
    // Puts an entrance or exit beside the station tile (5, 5), its direction depending on the
    // side: 3 for the one at y 6, 1 for the one at y 4. The first data byte holds the kind, the
    // fourth the owning ride.
    auto entrance = [&](int ty, uint8_t kind) {
        MapElement* e = Put(T(5), T(ty), MapElementType::Entrance, base, base + 7, 0x0F, ty > 5 ? 3 : 1);
        e->data[0] = kind;
        e->data[3] = static_cast<uint8_t>(ride);
    };
    entrance(6, kEntranceKindRide);
    entrance(4, kEntranceKindExit);
    auto entrances = [](int ty) {
        size_t n = 0;
        for (const MapElement& e : Run(T(5), T(ty)))
            n += e.GetType() == MapElementType::Entrance;
        return n;
    };
    // Without this count the zeros after the demolition would also pass if nothing had been put on
    // the map.
    ASSERT_EQ(entrances(6) + entrances(4), 2u);

    EXPECT_NE(Command(kCommandDemolishRide, ride), g_iMoneyFail);
    EXPECT_EQ(entrances(6), 0u);
    EXPECT_EQ(entrances(4), 0u);

    // The next ride in the freed slot starts with nothing on the map.
    ASSERT_EQ(Create(kTypeMine), ride);
    EXPECT_EQ(Ride(ride).stationEntrances[0], kRideTileNull);
    EXPECT_EQ(entrances(6) + entrances(4), 0u);
}

// ---- Status -------------------------------------------------------------------------------------

TEST_F(RideCommands, OpeningChecksEveryStationsEntranceAndExit)
{
    const int ride = Create(kTypeMine);
    GiveStation(ride, 0, 10, 10);
    // Station 2 has an entrance but no exit, and station 1 is left unused. The check must
    // therefore step over the empty slot instead of stopping there, or the missing exit would go
    // unnoticed.
    GiveStation(ride, 2, 20, 20, true, false);
    EXPECT_EQ(Command(kCommandSetRideStatus, ride, kRideStatusOpen), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextNoExit);
    // Now two stations are incomplete, station 0 without an entrance and station 2 without an
    // exit; the text shows which is reported.
    Ride(ride).stationEntrances[0] = kRideTileNull;
    EXPECT_EQ(Command(kCommandSetRideStatus, ride, kRideStatusTesting), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextNoEntrance) << "stations are checked from 0";
    EXPECT_STRNE(g_szCommandError, "") << "the refusal is told with the title";
    EXPECT_EQ(Ride(ride).status, kRideStatusClosed);

    // Filling both gaps lets the entrance check pass, so that the next refusal can only come from
    // a later one.
    Ride(ride).stationEntrances[0] = RidePackTile(10, 11);
    Ride(ride).stationExits[2] = RidePackTile(20, 19);
    EXPECT_EQ(Command(kCommandSetRideStatus, ride, kRideStatusTesting), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 3237) << "then the circuit checks: the ride has no track";

    // A flat ride has no circuit to check.
    Ride(ride).type = kTypeFlat;
    // The type was changed on the record itself, so the stations completed above still count and
    // only the circuit checks fall away.
    EXPECT_EQ(Command(kCommandSetRideStatus, ride, kRideStatusTesting), 0);
    EXPECT_EQ(Ride(ride).status, kRideStatusTesting);
    EXPECT_EQ(Command(kCommandSetRideStatus, ride, kRideStatusOpen), 0);
    EXPECT_EQ(Ride(ride).status, kRideStatusOpen);
    EXPECT_NE(Ride(ride).refreshRequest, 0);
    EXPECT_EQ(Command(kCommandSetRideStatus, ride, kRideStatusClosed), 0);
    EXPECT_EQ(Ride(ride).status, kRideStatusClosed);
}

TEST_F(RideCommands, StatusRefusals)
{
    const int ride = Create(kTypeMine);
    GiveStation(ride, 0, 10, 10);
    // 3 is none of the statuses a ride can take.
    EXPECT_EQ(Command(kCommandSetRideStatus, ride, 3), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextCannotChange);
    // This ride has an entrance and an exit but no track, which alone would be refused by the
    // circuit checks. Getting the breakdown text instead shows that the breakdown is looked at
    // first.
    Ride(ride).lifecycleFlags |= kRideFlagBrokenDown;
    EXPECT_EQ(Command(kCommandSetRideStatus, ride, kRideStatusOpen), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextBrokenDown);
    EXPECT_EQ(Command(kCommandSetRideStatus, ride, kRideStatusClosed), 0) << "a broken ride may always close";

    // Shops and facilities have no entrances to check.
    const int stall = Create(kTypeFoodStall);
    // A station with neither entrance nor exit; the stall still needs the station itself to open.
    GiveStation(stall, 0, 30, 30, false, false);
    EXPECT_EQ(Command(kCommandSetRideStatus, stall, kRideStatusOpen), 0);
    EXPECT_EQ(Ride(stall).status, kRideStatusOpen);
}

// A ride created and never built has no station: the entrance check, which
// looks at each station there is, finds none to refuse, so the refusal is
// the command's own, before any other check.
TEST_F(RideCommands, ARideWithoutAStationNeitherOpensNorTests)
{
    constexpr int kTypeToilets = 36;
    constexpr int kTypeMaze = 20;
    struct Case {
        const char* what;
        int type;
    };
    const Case cases[] = {
        {"a coaster", kTypeMine},
        {"a flat ride", kTypeFlat},
        {"a stall, which needs no entrance", kTypeFoodStall},
        {"a facility", kTypeToilets},
        {"a maze", kTypeMaze},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int ride = Create(c.type);
        for (int status : {kRideStatusOpen, kRideStatusTesting}) {
            // Both statuses expect the same text, so without clearing it the second check could
            // pass on what the first command left behind.
            g_uErrorMessageId = 0;
            EXPECT_EQ(Command(kCommandSetRideStatus, ride, status), g_iMoneyFail);
            EXPECT_EQ(g_uErrorMessageId, kTextRideNotBuilt);
            EXPECT_EQ(Ride(ride).status, kRideStatusClosed);
        }
        EXPECT_EQ(Command(kCommandSetRideStatus, ride, kRideStatusClosed), 0) << "closing is always allowed";
    }

    // A maze whose last tile was cleared keeps station 0 at its height: it has no station either.
    const int maze = Create(kTypeMaze);
    // Fills station 0 and then zeroes its start tile, while no maze tile has been counted. The two
    // attempts to open differ only in mazeTileCount, 0 and then 1, so it is the tile count that
    // makes a maze built.
    GiveStation(maze, 0, 10, 10);
    Ride(maze).stationStarts[0] = 0;
    EXPECT_EQ(Command(kCommandSetRideStatus, maze, kRideStatusOpen), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextRideNotBuilt);
    Ride(maze).mazeTileCount = 1;
    // The refusal just before left the very text that must now be absent, so it is cleared first.
    // The command's result is ignored because it may still fail for another reason.
    g_uErrorMessageId = 0;
    Command(kCommandSetRideStatus, maze, kRideStatusOpen);
    EXPECT_NE(g_uErrorMessageId, kTextRideNotBuilt) << "with a tile it is built (and then wants its hedges on the map)";
}

// ---- Vehicles -------------------------------------------------------------------------------------

TEST_F(RideCommands, VehicleSettingsWithinTheObjectsAndTheTracksLimits)
{
    // Three objects for the changes below: 2 to 6 cars, exactly 4 cars, and one of another type,
    // which the ride must refuse.
    PutRideObject(0, kTypeMine, 2, 6);
    PutRideObject(1, kTypeMine, 4, 4);
    PutRideObject(2, kTypeFoodStall);
    const int ride = Create(kTypeMine, 0);
    GiveStation(ride, 0, 10, 10);
    RideUpdateMaxTrains(ride);
    EXPECT_EQ(Ride(ride).maxTrains, 1) << "a new ride's, kept while its station is not on the map";
    EXPECT_EQ(Ride(ride).minCarsPerTrain, 2);
    EXPECT_EQ(Ride(ride).maxCarsPerTrain, 6);
    // A test result is planted here so that its loss can be seen after the vehicle changes.
    Ride(ride).lifecycleFlags |= kRideFlagTested;
    Ride(ride).excitement = 500;
    Ride(ride).maxTrains = 3; // as a circuit of four block sections gives

    // The cases run in order on one ride, so accepted values stay and a refused one must leave
    // them alone. Each range is tried at its edge: 3 trains pass and 4 do not, 6 cars pass and 7
    // do not. Among the objects, slot 2 is a stall's and slot 9 is empty.
    struct Case {
        int setting;
        int value;
        bool ok;
    } cases[] = {
        {kRideVehicleTrains, 3, true},  {kRideVehicleTrains, 4, false}, {kRideVehicleTrains, 0, false},
        {kRideVehicleCars, 6, true},    {kRideVehicleCars, 1, false},   {kRideVehicleCars, 7, false},
        {kRideVehicleObject, 2, false}, {kRideVehicleObject, 9, false}, {kRideVehicleObject, 200, false},
        {3, 0, false},
    };
    for (const Case& c : cases) {
        const int32_t cost = Command(kCommandRideVehicleSetting, ride, c.setting, c.value);
        EXPECT_EQ(cost != g_iMoneyFail, c.ok) << c.setting << " " << c.value;
        if (!c.ok) {
            EXPECT_EQ(g_uErrorMessageId, kTextCannotChange) << c.setting << " " << c.value;
        }
    }
    EXPECT_EQ(Ride(ride).trainCount, 3);
    EXPECT_EQ(Ride(ride).requestedCarsPerTrain, 6);
    EXPECT_EQ(Ride(ride).excitement, 0xFFFF) << "new vehicles forget the test";
    EXPECT_EQ(Ride(ride).lifecycleFlags & kRideFlagTested, 0u);

    // A new object brings its own car range; the cars follow it.
    EXPECT_EQ(Command(kCommandRideVehicleSetting, ride, kRideVehicleObject, 1), 0);
    EXPECT_EQ(Ride(ride).objectIndex, 1);
    EXPECT_EQ(Ride(ride).carsPerTrain, 4);

    // The status is written directly, past the opening checks. One train is within the limits, so
    // being open is the only ground for the refusal.
    Ride(ride).status = kRideStatusOpen;
    EXPECT_EQ(Command(kCommandRideVehicleSetting, ride, kRideVehicleTrains, 1), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextCloseRideFirst);
}

TEST_F(RideCommands, ANewObjectOnARideWithoutStationKeepsItsTrain)
{
    // The two car ranges, 1 to 2 and 5 to 8, do not overlap, so no old car count can survive the
    // change: it must rise to the new minimum of 5. The train count must stay 1 even with no
    // station to work out a limit from.
    PutRideObject(0, kTypeMine, 1, 2);
    PutRideObject(1, kTypeMine, 5, 8);
    const int ride = Create(kTypeMine, 0);
    EXPECT_EQ(Command(kCommandRideVehicleSetting, ride, kRideVehicleObject, 1), 0);
    EXPECT_EQ(Ride(ride).trainCount, 1);
    EXPECT_EQ(Ride(ride).minCarsPerTrain, 5);
    EXPECT_EQ(Ride(ride).maxCarsPerTrain, 8);
    EXPECT_EQ(Ride(ride).carsPerTrain, 5);
}

// ---- Operating settings ------------------------------------------------------------------------------

TEST_F(RideCommands, OperatingSettingsAndTheirRanges)
{
    const int ride = Create(kTypeMine);
    // The lift limits are read from the type's row, so the cases just inside and just outside them
    // follow the table if it changes.
    const RideTypeLiftSpeeds& lift = RideTypeLiftSpeedsGet(kTypeMine);
    // Order matters here: the minimum wait is first raised to 250, then the maximum of 30 must
    // pull it down to 30. Refused values mostly follow an accepted one for the same setting, so
    // the checks after the loop also show that a refusal changes nothing, as with circuits, where
    // 20 stays after 21 is turned down.
    struct Case {
        int setting;
        int value;
        bool ok;
    } cases[] = {
        {kRideOperatingMode, kRideModeCircuitBlocks, true},
        {kRideOperatingMode, kRideModeSwing, false},
        {kRideOperatingDepartureFlags, 0x28, true},
        {kRideOperatingDepartureFlags, 256, false},
        {kRideOperatingMinWait, 250, true},
        {kRideOperatingMinWait, 251, false},
        {kRideOperatingMaxWait, 30, true},
        {kRideOperatingOption, 0, true},
        {kRideOperatingOption, 1, false}, // the mine train has no option
        {kRideOperatingInspection, 6, true},
        {kRideOperatingInspection, 7, false},
        {kRideOperatingMusic, 1, true},
        {kRideOperatingMusic, 2, false},
        {kRideOperatingMusicStyle, 23, true},
        {kRideOperatingMusicStyle, 24, false},
        {kRideOperatingLiftSpeed, lift.highest, true},
        {kRideOperatingLiftSpeed, lift.highest + 1, false},
        {kRideOperatingLiftSpeed, lift.lowest - 1, false},
        {kRideOperatingCircuits, 0, false},
        {kRideOperatingCircuits, 20, true},
        {kRideOperatingCircuits, 21, false},
        {10, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Command(kCommandRideOperatingSetting, ride, c.setting, c.value) != g_iMoneyFail, c.ok)
            << c.setting << " " << c.value;
    }
    const RideRecord& r = Ride(ride);
    EXPECT_EQ(r.operatingMode, kRideModeCircuitBlocks);
    EXPECT_EQ(r.departureFlags, 0x28);
    EXPECT_EQ(r.maxWaitingTime, 30);
    EXPECT_EQ(r.minWaitingTime, 30) << "a shorter maximum pulls the minimum down";
    EXPECT_EQ(r.inspectionInterval, 6);
    EXPECT_EQ(r.music, 1);
    EXPECT_EQ(r.musicStyle, 23);
    EXPECT_EQ(r.liftHillSpeed, lift.highest);
    EXPECT_EQ(r.circuits, 20);

    // Opening the ride locks its mode but not its number of circuits.
    Ride(ride).status = kRideStatusOpen;
    EXPECT_EQ(Command(kCommandRideOperatingSetting, ride, kRideOperatingMode, kRideModeCircuit), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextCloseRideFirst);
    EXPECT_NE(Command(kCommandRideOperatingSetting, ride, kRideOperatingCircuits, 2), g_iMoneyFail) << "others may change";
}

// The option's upper limit belongs to the type: the mine train above refuses even 1, while this
// type must accept its highest value.
TEST_F(RideCommands, OperationOptionUpToTheTypesHighest)
{
    const int ship = Create(26); // a swinging ship: option = swings
    const int highest = RideTypeHighestOperationValue(26);
    // A highest value of 0 would make this the same case as a type without an option.
    ASSERT_GT(highest, 0);
    EXPECT_NE(Command(kCommandRideOperatingSetting, ship, kRideOperatingOption, highest), g_iMoneyFail);
    EXPECT_EQ(Command(kCommandRideOperatingSetting, ship, kRideOperatingOption, highest + 1), g_iMoneyFail);
    EXPECT_EQ(Ride(ship).operationOption, highest);
}

// ---- Prices -------------------------------------------------------------------------------------------

TEST_F(RideCommands, PricesAndTheParkWidePriceOfAnItem)
{
    // The last argument is the item sold. Both stalls use this object, so they sell the same item
    // and a shared price can pass from one to the other.
    PutRideObject(0, kTypeFoodStall, 1, 1, kBurger);
    const int a = Create(kTypeFoodStall, 0);
    const int b = Create(kTypeFoodStall, 0);
    const int coaster = Create(kTypeMine);
    // The argument after the ride picks the price: 0 the main one, 1 the second, and 2 is refused.
    // 200 is the highest amount taken and negative amounts fail.
    EXPECT_EQ(Command(kCommandSetRidePrice, coaster, 0, 200), 0);
    EXPECT_EQ(Ride(coaster).price, 200);
    EXPECT_EQ(Command(kCommandSetRidePrice, coaster, 0, 201), g_iMoneyFail);
    EXPECT_EQ(Command(kCommandSetRidePrice, coaster, 0, -1), g_iMoneyFail);
    EXPECT_EQ(Command(kCommandSetRidePrice, coaster, 2, 10), g_iMoneyFail);
    EXPECT_EQ(Command(kCommandSetRidePrice, coaster, 1, 15), 0);
    EXPECT_EQ(Ride(coaster).secondaryPrice, 15);

    EXPECT_EQ(Command(kCommandSetRidePrice, a, 0, 12), 0);
    EXPECT_EQ(Ride(a).price, 12);
    EXPECT_NE(Ride(b).price, 12) << "each stall has its own price";
    // Item 6 is bit 6 of the first word. Setting the bit moves no price by itself; the next price
    // set at either stall is what reaches the other.
    g_ParkState.itemPriceFlags[0] = 1u << kBurger;
    EXPECT_TRUE(RideItemPricedThroughoutPark(kBurger));
    EXPECT_EQ(Command(kCommandSetRidePrice, b, 0, 17), 0);
    EXPECT_EQ(Ride(a).price, 17) << "one price for the item throughout the park";
    EXPECT_EQ(Ride(b).price, 17);
    EXPECT_EQ(Ride(coaster).price, 200);
    EXPECT_EQ(Ride(Create(kTypeFoodStall, 0)).price, 17) << "a new stall asks the item's price";
    // With the bit cleared, a new stall goes back to its type's default price, although the older
    // stalls still ask 17.
    g_ParkState.itemPriceFlags[0] = 0;
    EXPECT_EQ(Ride(Create(kTypeFoodStall, 0)).price, RideTypeRowGet(kTypeFoodStall).defaultPrice);
}

// The photos are items 3, 32, 33 and 34, and flagging any one of them flags the whole set.
TEST_F(RideCommands, TheOnRidePhotosShareOnePriceThroughoutThePark)
{
    struct Row {
        const char* what;
        uint8_t item;
        // Each word covers 32 items, so item 33 is bit 1 of the second word. The four photos
        // together give 8 in the first word and 7 in the second, whichever of them was named.
        uint32_t words[2]; // the item-flag words with the item's bits set
    };
    const Row rows[] = {
        {"an item", kBurger, {1u << kBurger, 0}},
        {"a photo: all four", 3, {1u << 3, 1u << 0 | 1u << 1 | 1u << 2}},
        {"another photo: the same four", 33, {1u << 3, 1u << 0 | 1u << 1 | 1u << 2}},
        {"no item", 255, {0, 0}},
    };
    // Setting and then clearing through the same item must end at zero, so clearing has to cover
    // the same set of bits as setting. Item 255 must touch neither word: taken as a bit number it
    // would fall in word 7, far past the two there are.
    for (const Row& row : rows) {
        uint32_t words[2] = {0, 0};
        RideItemPriceFlagsWith(row.item, true, words);
        EXPECT_EQ(words[0], row.words[0]) << row.what;
        EXPECT_EQ(words[1], row.words[1]) << row.what;
        RideItemPriceFlagsWith(row.item, false, words);
        EXPECT_EQ(words[0] | words[1], 0u) << row.what;
    }
    // Two rides whose second items are different photos: a price set at one
    // is the other's too once the photos sell at one price.
    PutRideObject(0, kTypeMine).secondaryItem = 3;
    PutRideObject(1, kTypeMine).secondaryItem = 32;
    const int first = Create(kTypeMine, 0);
    const int second = Create(kTypeMine, 1);
    // Only item 3 is named, yet the second ride, which sells item 32, must follow the price as
    // well.
    RideItemPriceFlagsWith(3, true, g_ParkState.itemPriceFlags);
    EXPECT_EQ(Command(kCommandSetRidePrice, first, 1, 30), 0);
    EXPECT_EQ(Ride(first).secondaryPrice, 30);
    EXPECT_EQ(Ride(second).secondaryPrice, 30);
    EXPECT_NE(Ride(second).price, 30) << "the admission is not the photo";
}

// ---- Appearance ---------------------------------------------------------------------------------------

TEST_F(RideCommands, AppearanceSettings)
{
    const int ride = Create(kTypeMine);
    // The index picks the element that is coloured: the track colours have 4 entries, so 3 passes
    // and 4 fails, and the vehicle colours 32, so 31 passes and 32 fails. An index let through one
    // too high would write past the array. The value has its own limit: 32 is too high for a
    // colour, 3 for the colour mode and 12 for the entrance style.
    struct Case {
        int setting;
        int value;
        int index;
        bool ok;
    } cases[] = {
        {kRideAppearanceTrackMain, 5, 3, true},         {kRideAppearanceTrackMain, 32, 0, false},
        {kRideAppearanceTrackMain, 5, 4, false},        {kRideAppearanceTrackAdditional, 6, 1, true},
        {kRideAppearanceTrackSupports, 7, 2, true},     {kRideAppearanceVehicleBody, 8, 31, true},
        {kRideAppearanceVehicleBody, 8, 32, false},     {kRideAppearanceVehicleTrim, 9, 0, true},
        {kRideAppearanceVehicleTertiary, 10, 4, true},  {kRideAppearanceVehicleColourMode, 2, 0, true},
        {kRideAppearanceVehicleColourMode, 3, 0, false}, {kRideAppearanceEntranceStyle, 11, 0, true},
        {kRideAppearanceEntranceStyle, 12, 0, false},   {8, 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Command(kCommandRideSetting, ride, c.setting, c.value, c.index) != g_iMoneyFail, c.ok)
            << c.setting << " " << c.value << " " << c.index;
    const RideRecord& r = Ride(ride);
    EXPECT_EQ(r.trackColourMain[3], 5);
    EXPECT_EQ(r.trackColourAdditional[1], 6);
    EXPECT_EQ(r.trackColourSupports[2], 7);
    EXPECT_EQ(r.vehicleColours[31].body, 8);
    EXPECT_EQ(r.vehicleColours[0].trim, 9);
    EXPECT_EQ(r.vehicleTertiaryColours[4], 10);
    EXPECT_EQ(r.vehicleColourMode, 2);
    EXPECT_EQ(r.stationStyle, 11);
}

// No ride was created in record 7, so each of these commands has to check that the ride exists
// before it changes anything.
TEST_F(RideCommands, SettingsOfAFreeRecordFail)
{
    for (int command : {kCommandRideSetting, kCommandSetRideStatus, kCommandRideVehicleSetting,
                        kCommandRideOperatingSetting, kCommandSetRidePrice}) {
        EXPECT_EQ(Command(command, 7, 0, 0, 0), g_iMoneyFail) << command;
        EXPECT_EQ(g_uErrorMessageId, kTextCannotChange) << command;
    }
}

} // namespace
