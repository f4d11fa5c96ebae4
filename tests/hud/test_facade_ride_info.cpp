// The ride window's record on the title park: each page's values read from
// the ride, the shop's, a breakdown and its mechanic, the option by operating
// mode, the inspection clock, the ride's detail texts, and the pictures of
// its train.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/base/game_command.h"
#include "core/park/finance.h"
#include "core/rides/items.h"
#include "core/rides/maze.h"
#include "core/rides/ride_figures.h"
#include "core/rides/ride_object.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track_checks.h"
#include "core/rides/track_tables.h"
#include "core/rides/vehicles.h"
#include "core/text/text_format.h"
#include "core/text/text_ids.h"
#include "core/world/map.h"
#include "draw/element_paint.h"
#include "draw/viewport.h"
#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/RideInfo.h"
#include "tests/hud/facade_test_env.h"

namespace {
// The first ride of the park that the test accepts; -1 when none.
template <typename Accept>
int FindRide(Accept accept)
{
    // An empty slot gives null and is skipped, so accept is handed a live record. The scan runs
    // upwards from slot 0, so when several rides qualify the lowest number is returned.
    for (int ride = 0; ride < static_cast<int>(kRideCapacity); ++ride)
        if (const RideRecord* r = RideGet(ride); r != nullptr && accept(*r))
            return ride;
    return -1;
}

// Shops and flat rides are ruled out, and test results are required because the measurement checks
// read them. At least one train is required too, so the tests may use train 0 and trainCount - 1
// as valid indexes.
bool TestedTrackRide(const RideRecord& r)
{
    return !RideTypeIsShopOrFacility(r.type) && (r.lifecycleFlags & kRideFlagTestResults) != 0 &&
           (RideTypeFlagsOf(r.type) & kRideTypeFlatRide) == 0 && r.trainCount > 0;
}

// A soldItem of 255 means the object sells nothing. The null check stands before the read of
// soldItem, so a ride without an object is turned down rather than dereferenced.
bool ShopSellingAnItem(const RideRecord& r)
{
    const RideObjectData* object = RideObjectGet(r.objectIndex);
    return RideTypeIsShopOrFacility(r.type) && object != nullptr && object->soldItem != 255;
}

// Builds the reference the window's calls take, from a ride number alone. For a slot with no ride
// pRecord is null while the code still names a ride; DetailTextsOnlyForARide depends on that.
ThingRecord RideThing(int ride)
{
    ThingRecord thing;
    thing.code = MakeThingRef(kThingRide, ride);
    thing.pRecord = RideGet(ride);
    return thing;
}

// Formats the text with no arguments, so it suits ids whose text needs none. The result is a
// std::string, which lets EXPECT_EQ compare the record's char arrays by content and not by
// address.
std::string Text(uint16_t id)
{
    char text[256];
    TextFormatToBuffer(text, sizeof text, id, nullptr);
    return text;
}
} // namespace

// Adds to the facade fixture the clean-up of open records and two ways of filling one. Each test
// owns its ObjectInfoRecord on the stack, fills it through the manager and compares it with the
// live RideRecord or with the core's own functions.
class FacadeRideInfo : public FacadeRun {
protected:
    // The records these tests open live on their stacks: none stays listed
    // as open for the tests after them.
    void TearDown() override
    {
        FacadeOpenInfoClear();
        FacadeRun::TearDown();
    }

    // The ride's record filled into info and its pictures drawn for the tab:
    // the preview view, or -1.
    static int OpenPictures(int ride, int tab, ObjectInfoRecord* info)
    {
        // The fill comes first because the preview is opened for the ride held in info, and its
        // view number is written back into the same record. The caller ends with
        // ReleaseObjectInfo, which closes the view.
        g_pGameManager->GetObjectInfo(RideThing(ride), info, -1);
        g_pGameManager->UpdateRidePreview(info, tab, 0.0f);
        return info->ride.previewView;
    }

    // The title park's tested coaster, its record filled into info.
    int OpenTestedRide(ObjectInfoRecord* info)
    {
        // Starts the park itself, so a test using this helper does not call StartToTitlePark as
        // well. On -1 info has not been filled, which is why callers assert the number before
        // reading anything from it.
        StartToTitlePark();
        const int ride = FindRide(TestedTrackRide);
        if (ride >= 0)
            g_pGameManager->GetObjectInfo(RideThing(ride), info, -1);
        return ride;
    }
};

TEST_F(FacadeRideInfo, ATestedRidesPagesComeFromItsRecordAndTest)
{
    ObjectInfoRecord info;
    const int ride = OpenTestedRide(&info);
    ASSERT_GE(ride, 0) << "the title park has a tested coaster";
    // Both names are references, to the live ride and to the filled record, so the checks below
    // compare the two directly. RideGet can be dereferenced here because the assertion above has
    // ruled out -1.
    const RideRecord& r = *RideGet(ride);
    const RideInfoPart& part = info.ride;
    ASSERT_EQ(info.kind, kThingRide);

    // View and status: the whole ride, then each station, then each train.
    ASSERT_EQ(part.views.count, 1 + r.stationCount + r.trainCount);
    // The entries lie in one run: index 0 is the ride, 1 to stationCount the stations, and the
    // trains start at 1 + stationCount. With one station and three trains that makes five entries,
    // the first train at index 2.
    EXPECT_EQ(part.views.entries[0].value, static_cast<uint32_t>(ride));
    EXPECT_STREQ(part.views.entries[0].text, info.name);
    EXPECT_EQ(part.views.entries[1].value, static_cast<uint32_t>(kThingRideStationBase));
    EXPECT_EQ(part.views.entries[1 + r.stationCount].value, static_cast<uint32_t>(kThingRideVehicleBase));
    // A numbered name: the type's name and the number, nothing after.
    const std::string name = info.name;
    // Holds only for a ride still carrying its type's default name, where the first argument is
    // the type's text id and the second its number. A ride named otherwise skips this check, and
    // the two below work from info.name either way.
    if (r.nameArguments[0] == kTextRideTypeNameFirst + r.type) {
        EXPECT_EQ(name, Text(r.nameArguments[0]) + " " + std::to_string(r.nameArguments[1]));
    }
    EXPECT_EQ(part.views.entries[1].text, name + " - Station 1");
    EXPECT_EQ(part.views.entries[1 + r.stationCount].text, name + " - Train 1");
    char status[64];
    FacadeRideStatusText(ride, status, sizeof status);
    EXPECT_STREQ(part.statusText, status);
    EXPECT_EQ(part.statusColourKind, kRideStatusColourNormal);

    // Vehicles: the object's texts, and the counts the ride may take.
    EXPECT_NE(part.vehicleDescription[0], '\0');
    EXPECT_NE(part.capacity[0], '\0');
    // 255 means that no entry is selected. This has to stop the test, since the next lines use
    // selected as an index into the entries.
    ASSERT_NE(part.carTypes.selected, 255);
    EXPECT_EQ(part.carTypes.entries[part.carTypes.selected].value, r.objectIndex);
    EXPECT_EQ(part.carTypes.entries[part.carTypes.selected].text,
              Text(RideObjectGet(r.objectIndex)->nameStringId));
    // The list offers the counts 1 to maxTrains and keeps one entry even where maxTrains is 0.
    EXPECT_EQ(part.trains.count, std::max<int>(r.maxTrains, 1));
    EXPECT_EQ(part.trains.entries[part.trains.selected].value, r.trainCount);
    EXPECT_EQ(part.carsPerTrain.entries[part.carsPerTrain.selected].value, r.carsPerTrain);

    // Measurements: the test's figures in the units they are shown in.
    EXPECT_EQ(part.maxSpeed, RideSpeedShown(static_cast<uint32_t>(r.maxSpeed) >> 16));
    EXPECT_EQ(part.averageSpeed, RideSpeedShown(static_cast<uint32_t>(r.averageSpeed) >> 16));
    EXPECT_EQ(part.rideLength[0], r.stationLength[0] >> 16);
    EXPECT_EQ(part.maxPositiveVerticalG, r.maxPositiveVerticalG);
    EXPECT_FLOAT_EQ(part.highestDrop, RideDropMetres(r.highestDropHeight));
    // Only the low six bits of drops are the count, so a stored 0x85 shows as 5 drops.
    EXPECT_EQ(part.dropCount, r.drops & 0x3F);
    EXPECT_NE(part.features & kRideInfoFeatureTestResults, 0u);
    EXPECT_NE(part.features & kRideInfoFeatureSpeeds, 0u);
    EXPECT_EQ(part.features & kRideInfoFeatureLength, 0u) << "a coaster has no golf holes row";
    EXPECT_EQ(part.graphFlags, kRideGraphsAll);
    EXPECT_EQ(part.designKind, 1);
    // An excitement of 0xFFFF means the ride has no rating, and such a design cannot be saved.
    EXPECT_EQ(part.designSavePossible, r.excitement != 0xFFFF ? 1 : 0);

    // Income and customers.
    EXPECT_EQ(part.incomePerHour, RideIncomePerHour(r));
    EXPECT_EQ(part.runningCostPerHour, RideRunningCostPerHour(r));
    EXPECT_EQ(part.customersPerHour, r.customersPerHour);
    // The page has a marker of its own for a missing figure: kRideFigureNone in the ride becomes
    // 255 here, which no percentage can be mistaken for.
    EXPECT_EQ(part.popularity, r.popularity == kRideFigureNone ? 255 : RidePopularityPercent(r));
    EXPECT_EQ(part.itemName[0], '\0') << "a coaster sells nothing";
    // -1 marks a row with no figure, so that 0 can still mean that nothing has been sold yet.
    EXPECT_EQ(part.itemsSold[0], -1);
    EXPECT_EQ(part.features & kRideInfoFeatureProfitPerItem, 0u);
    g_pGameManager->ReleaseObjectInfo(&info);
}

TEST_F(FacadeRideInfo, AShopHasNoRidersButItsItems)
{
    StartToTitlePark();
    const int shop = FindRide(ShopSellingAnItem);
    ASSERT_GE(shop, 0) << "the title park has a stall";
    ObjectInfoRecord info;
    g_pGameManager->GetObjectInfo(RideThing(shop), &info, -1);
    const RideInfoPart& part = info.ride;
    // The same record type serves shops and rides. What a shop lacks is told by empty lists, empty
    // texts, cleared feature bits and a colour of 255, and those are what the next checks read.
    EXPECT_EQ(part.isShop, 1);
    EXPECT_EQ(part.trains.count, 0);
    EXPECT_EQ(part.vehicleDescription[0], '\0');
    EXPECT_EQ(part.graphFlags, 0);
    EXPECT_EQ(part.vehicleColours[0], 255);
    EXPECT_EQ(part.features & (kRideInfoFeatureWaiting | kRideInfoFeatureOption), 0u);
    const RideObjectData& object = *RideObjectGet(RideGet(shop)->objectIndex);
    EXPECT_EQ(part.itemName, Text(ItemNameId(object.soldItem)));
    EXPECT_NE(part.features & kRideInfoFeatureProfitPerItem, 0u);
    // Profit on one item is the price asked less the item's cost from the item table. It is worked
    // out from the shop's live price, so it follows a price change.
    EXPECT_EQ(part.profitPerItem[0], RideGet(shop)->price - ItemRowGet(object.soldItem).cost);
    EXPECT_EQ(part.itemsSold[0], static_cast<int32_t>(RideGet(shop)->totalCustomers)) << "one item each";
    EXPECT_EQ(part.itemsSold[1], -1) << "no secondary item";
    g_pGameManager->ReleaseObjectInfo(&info);
}

// The income and customers pages show the core's figures: money per hour,
// popularity and satisfaction as percentages; none of the money figures
// before the ride's first week.
TEST_F(FacadeRideInfo, TheIncomeAndCustomersPagesShowTheRidesFigures)
{
    StartToTitlePark();
    const int ride = FindRide(TestedTrackRide);
    ASSERT_GE(ride, 0);
    RideRecord& r = *RideGet(ride);
    // Stands for a ride that has no weekly figures yet. The missing value must reach the three
    // money rows as g_iMoneyNone, not as 0 and not as the result of a sum made with it.
    r.profit = g_iMoneyNone;
    ObjectInfoRecord info;
    g_pGameManager->GetObjectInfo(RideThing(ride), &info, -1);
    EXPECT_EQ(info.ride.incomePerHour, g_iMoneyNone);
    EXPECT_EQ(info.ride.profitPerHour, g_iMoneyNone);
    EXPECT_EQ(info.ride.totalProfit, g_iMoneyNone);

    // The figures the weekly step starts from are set by hand, so the results below do not depend
    // on what the title park's guests have done.
    r.status = kRideStatusOpen;
    r.price = 40;
    r.upkeep = 50;
    r.weeklyCustomers = 20;
    r.totalProfit = 1234;
    r.popularity = kRideFigureNone;
    // Turns the week's raw counts into the stored figures, with 100 as the number of guests that
    // popularity is measured against. Satisfaction is set after it, so that the 15 is what the
    // page reads.
    RideFiguresWeekly(r, 100);
    r.satisfaction = 15;
    // The record is a snapshot: changes made straight to the ride show only after another fill.
    g_pGameManager->GetObjectInfo(RideThing(ride), &info, -1);
    // 20 customers a week become 640 an hour, a factor of 32. At a price of 40 that is 25600 an
    // hour, and an upkeep of 50 becomes 800, a factor of 16. Profit is the difference, 25600 - 800
    // = 24800.
    EXPECT_EQ(info.ride.customersPerHour, 640);
    EXPECT_EQ(info.ride.incomePerHour, 25600);
    EXPECT_EQ(info.ride.runningCostPerHour, 800);
    EXPECT_EQ(info.ride.profitPerHour, 24800);
    EXPECT_EQ(info.ride.totalProfit, 1234);
    EXPECT_EQ(info.ride.popularity, 20) << "20 of 100 guests: 5 steps of 4%";
    // Satisfaction is stored in steps of 5%, so 15 steps show as 75.
    EXPECT_EQ(info.ride.satisfaction, 75);
    g_pGameManager->ReleaseObjectInfo(&info);
}

// "Same price throughout the park" for a shop's item: the toggle gives every
// stall that sells the item the stall's price, a price set at one is then
// the other's, and the toggle turned off lets each ask its own again. A ride
// that sells no item has no such toggle.
TEST_F(FacadeRideInfo, OnePriceThroughoutTheParkForAShopsItem)
{
    StartToTitlePark();
    const int shop = FindRide(ShopSellingAnItem);
    ASSERT_GE(shop, 0) << "the title park has a stall";
    // A second stall of the same object and type sells the same item, which gives the shared price
    // something to act on. RideCreate answers 255 when it fails.
    const int other = RideCreate(RideGet(shop)->objectIndex, RideGet(shop)->type);
    ASSERT_NE(other, 255);
    ObjectInfoRecord info;
    // The two stalls start from different prices, 12 and 18, so that the shared price can be told
    // from two that happened to be equal.
    g_pGameManager->ApplyRideInfoChange(RideThing(shop), &info, kRideSettingPrice, 12);
    g_pGameManager->GetObjectInfo(RideThing(other), &info, -1);
    g_pGameManager->ApplyRideInfoChange(RideThing(other), &info, kRideSettingPrice, 18);
    g_pGameManager->ReleaseObjectInfo(&info);
    g_pGameManager->GetObjectInfo(RideThing(shop), &info, -1);
    EXPECT_NE(info.ride.features & kRideInfoFeatureSamePrice, 0u);
    EXPECT_EQ(info.ride.samePrice, 0);

    // The toggle is applied from the first stall, and its 12 replaces the other's 18. The call
    // refills info as well, so samePrice is read below without another GetObjectInfo.
    g_pGameManager->ApplyRideInfoCommand(RideThing(shop), &info, kRideSettingSamePrice, 1);
    EXPECT_STREQ(info.ride.errorText, "");
    EXPECT_EQ(info.ride.samePrice, 1);
    EXPECT_EQ(RideGet(other)->price, 12) << "the stall's price holds throughout the park";
    // While the toggle is on, a price set at one stall is written to both, so the other follows
    // from 12 to 25.
    g_pGameManager->ApplyRideInfoChange(RideThing(shop), &info, kRideSettingPrice, 25);
    EXPECT_EQ(RideGet(other)->price, 25);

    g_pGameManager->ApplyRideInfoCommand(RideThing(shop), &info, kRideSettingSamePrice, 0);
    EXPECT_EQ(info.ride.samePrice, 0);
    // With the toggle off the other stall keeps the last shared price, 25, and does not go back to
    // its own 18.
    g_pGameManager->ApplyRideInfoChange(RideThing(shop), &info, kRideSettingPrice, 14);
    EXPECT_EQ(RideGet(other)->price, 25) << "each stall its own price again";
    g_pGameManager->ReleaseObjectInfo(&info);

    const int coaster = FindRide(TestedTrackRide);
    ASSERT_GE(coaster, 0);
    // The coaster shows both halves of the rule: the page has no such toggle, and the command sent
    // regardless is refused with an error.
    g_pGameManager->GetObjectInfo(RideThing(coaster), &info, -1);
    EXPECT_EQ(info.ride.features & kRideInfoFeatureSamePrice, 0u);
    g_pGameManager->ApplyRideInfoCommand(RideThing(coaster), &info, kRideSettingSamePrice, 1);
    EXPECT_EQ(info.ride.errorId, 3359) << "a ride that sells no item";
    g_pGameManager->ReleaseObjectInfo(&info);
}

TEST_F(FacadeRideInfo, ABreakdownShowsItsNameTheMechanicAndARedStatus)
{
    StartToTitlePark();
    const int ride = FindRide(TestedTrackRide);
    ASSERT_GE(ride, 0);
    RideBreakDown(ride, kBreakdownBrakesFailure);
    ObjectInfoRecord info;
    g_pGameManager->GetObjectInfo(RideThing(ride), &info, -1);
    // Breakdown names are consecutive texts, so the kind of breakdown is added to the first id.
    // The mechanic's texts form a run too, and a fresh breakdown shows the first of them.
    EXPECT_EQ(info.ride.currentBreakdown, Text(kTextBreakdownFirst + kBreakdownBrakesFailure));
    EXPECT_EQ(info.ride.mechanicStatus, Text(kTextMechanicStatusFirst));
    EXPECT_EQ(info.ride.statusColourKind, kRideStatusColourAlert);

    RideFixBreakdown(ride);
    // RideFixBreakdown works on the core and does not touch info, so the record has to be filled
    // again before the cleared texts and the normal colour can be seen.
    g_pGameManager->GetObjectInfo(RideThing(ride), &info, -1);
    EXPECT_EQ(info.ride.currentBreakdown[0], '\0');
    EXPECT_EQ(info.ride.mechanicStatus[0], '\0');
    EXPECT_EQ(info.ride.statusColourKind, kRideStatusColourNormal);
    EXPECT_EQ(info.ride.minutesSinceInspection, 0) << "fixing counts as an inspection";
}

// The clock counts 1,024-tick steps; a minute of play is 2,400 ticks.
TEST_F(FacadeRideInfo, MinutesSinceTheInspectionStopAtFourHours)
{
    StartToTitlePark();
    const int ride = FindRide(TestedTrackRide);
    ASSERT_GE(ride, 0);
    struct Case {
        uint16_t steps;
        uint8_t minutes;
    };
    // Minutes are steps * 1024 / 2400, rounded down. 2 steps are 2048 ticks, still 0; 3 are 3072,
    // so 1; 562 give 239.8, shown as 239; 563 and 564 both give 240. At 565 the result is 241,
    // past four hours, and 255 is shown in its place. 0xFFFF steps give the same 255 and do not
    // wrap in the byte.
    const Case cases[] = {
        {0, 0}, {2, 0}, {3, 1}, {47, 20}, {562, 239}, {563, 240}, {564, 240}, {565, 255}, {0xFFFF, 255},
    };
    for (const Case& c : cases) {
        // The clock is written directly, so no time has to be played. A fresh record for each case
        // keeps one case's value from passing for the next.
        RideGet(ride)->sinceInspection = c.steps;
        ObjectInfoRecord info;
        g_pGameManager->GetObjectInfo(RideThing(ride), &info, -1);
        EXPECT_EQ(info.ride.minutesSinceInspection, c.minutes) << c.steps << " steps";
    }
}

TEST_F(FacadeRideInfo, TheOptionRowFollowsTheOperatingMode)
{
    StartToTitlePark();
    const int ride = FindRide(TestedTrackRide);
    ASSERT_GE(ride, 0);
    // A kind of -1 means the mode has no option row, and the feature bit must then be clear. The
    // step is 1 even for those modes; only the time limit moves by 10.
    struct Case {
        uint8_t mode;
        int32_t kind;
        int32_t step;
        bool circuits;
        bool blockSections;
    };
    const Case cases[] = {
        {kRideModeCircuit, -1, 1, true, false},
        {kRideModeCircuitBlocks, -1, 1, true, true},
        {kRideModePoweredShuttle, kRideOptionLaunchSpeed, 1, false, false},
        {kRideModePoweredLaunchBlocks, kRideOptionLaunchSpeed, 1, false, true},
        {kRideModeLaps, kRideOptionLaps, 1, false, false},
        {13, kRideOptionTimeLimit, 10, false, false},
        {kRideModeSwing, kRideOptionSwings, 1, false, false},
        {kRideModeBackwardRotations, kRideOptionRotations, 1, false, false},
        {10, kRideOptionGuests, 1, false, false},
    };
    for (const Case& c : cases) {
        // The mode is written into the record and not sent as a setting, so the row can be checked
        // for swings or rotations on what is still a coaster.
        RideGet(ride)->operatingMode = c.mode;
        ObjectInfoRecord info;
        g_pGameManager->GetObjectInfo(RideThing(ride), &info, -1);
        // The braces make the mode an int: a uint8_t sent to the stream would be printed as a
        // character.
        EXPECT_EQ(info.ride.optionKind, c.kind) << "mode " << int{c.mode};
        EXPECT_EQ(info.ride.option.step, c.step) << "mode " << int{c.mode};
        EXPECT_EQ((info.ride.features & kRideInfoFeatureOption) != 0, c.kind >= 0) << "mode " << int{c.mode};
        EXPECT_EQ((info.ride.features & kRideInfoFeatureCircuits) != 0, c.circuits) << "mode " << int{c.mode};
        // The modes run by block brakes count the circuit's sections.
        EXPECT_EQ((info.ride.features & kRideInfoFeatureBlockSections) != 0, c.blockSections) << "mode " << int{c.mode};
        if (c.blockSections) {
            EXPECT_EQ(info.ride.blockSections, RideCountLapBlockPieces(ride)) << "mode " << int{c.mode};
            // Without this the comparison above would also pass if both counts were 0.
            EXPECT_GT(info.ride.blockSections, 0);
        }
    }
}

TEST_F(FacadeRideInfo, TheDepartureTogglesReadTheirOwnBits)
{
    ObjectInfoRecord info;
    const int ride = OpenTestedRide(&info);
    ASSERT_GE(ride, 0);
    const ThingRecord thing = RideThing(ride);
    // Taken before the command, since the title park's ride may have this toggle either way.
    // Setting the wait on and then off again shows that the page follows the ride and is not stuck
    // at one value.
    const uint8_t leaveIf = info.ride.leaveIfAnother;
    g_pGameManager->ApplyRideInfoCommand(thing, &info, kRideSettingWaitFor, 1);
    EXPECT_EQ(info.ride.waitForLoad, 1) << info.ride.errorText;
    EXPECT_EQ(info.ride.leaveIfAnother, leaveIf) << "another toggle is untouched";
    g_pGameManager->ApplyRideInfoCommand(thing, &info, kRideSettingWaitFor, 0);
    EXPECT_EQ(info.ride.waitForLoad, 0);
}

TEST_F(FacadeRideInfo, DetailTextsOnlyForARide)
{
    StartToTitlePark();
    const int ride = FindRide(TestedTrackRide);
    ASSERT_GE(ride, 0);
    const RideDetailsRecord* details = g_pGameManager->GetRideInfoDetails(RideThing(ride));
    EXPECT_EQ(details->isRide, 1);
    char name[32];
    FacadeRideName(ride, name, sizeof name);
    EXPECT_STREQ(details->name, name);
    const RideObjectData& object = *RideObjectGet(RideGet(ride)->objectIndex);
    EXPECT_EQ(details->description, Text(object.descriptionStringId));
    EXPECT_EQ(details->capacity, Text(object.capacityStringId));
    EXPECT_NE(details->status[0], '\0');

    // A reference to the park is answered with isRide 0 and an empty name, so the name of the ride
    // asked about before must not linger.
    ThingRecord park;
    park.code = MakeThingRef(kThingPark, 0);
    EXPECT_EQ(g_pGameManager->GetRideInfoDetails(park)->isRide, 0);
    EXPECT_EQ(g_pGameManager->GetRideInfoDetails(park)->name[0], '\0');
    int freeSlot = 0;
    // Finds the lowest empty slot. Its reference has the ride kind and a plausible number but
    // nothing behind it, so the answer must come from looking the ride up and not from the kind
    // alone.
    while (RideGet(freeSlot) != nullptr)
        ++freeSlot;
    EXPECT_EQ(g_pGameManager->GetRideInfoDetails(RideThing(freeSlot))->isRide, 0);
}

// Each list setting takes an index into its list and sends that entry's value.
TEST_F(FacadeRideInfo, ListSettingsSendTheChosenEntrysValue)
{
    StartToTitlePark();
    const int ride = FindRide(TestedTrackRide);
    ASSERT_GE(ride, 0);
    const ThingRecord thing = RideThing(ride);
    g_pGameManager->SetGamePaused(false);
    // Each case pairs a setting with the page's list, as a pointer to member, and with a reader
    // for the value the core stores. The readers capture nothing, so they convert to plain
    // function pointers and one loop serves all the settings.
    struct Case {
        int setting;
        ListModel RideInfoPart::*list;
        int (*read)(const RideRecord&);
    };
    // The last two readers mask their field because it holds other bits too: the colour method is
    // the low two bits of vehicleColourMode, and the load kind is the part of departureFlags under
    // kDepartureLoadMask.
    const Case cases[] = {
        {kRideSettingInspection, &RideInfoPart::inspection, [](const RideRecord& r) { return int{r.inspectionInterval}; }},
        {kRideSettingMusicStyle, &RideInfoPart::musicStyles, [](const RideRecord& r) { return int{r.musicStyle}; }},
        {kRideSettingEntranceStyle, &RideInfoPart::entranceStyles,
         [](const RideRecord& r) { return int{r.stationStyle}; }},
        {kRideSettingVehicleColourMethod, &RideInfoPart::vehicleColourMethods,
         [](const RideRecord& r) { return r.vehicleColourMode & 3; }},
        {kRideSettingLoadKind, &RideInfoPart::waitFor,
         [](const RideRecord& r) { return r.departureFlags & int{kDepartureLoadMask}; }},
    };
    for (const Case& c : cases) {
        ObjectInfoRecord info;
        g_pGameManager->GetObjectInfo(thing, &info, -1);
        // This is a reference into info, which the call below refills. The chosen value is
        // therefore copied first, and the list.count used for the refused index is the refilled
        // one.
        const ListModel& list = info.ride.*(c.list);
        ASSERT_GE(list.count, 2) << c.setting;
        // The last entry is the highest valid index, so list.count, sent further down, is the
        // first one past the end. At least two entries are required so that this index is not 0.
        const int index = list.count - 1;
        const uint32_t value = list.entries[index].value;
        g_pGameManager->ApplyRideViewChange(thing, &info, c.setting, index);
        EXPECT_EQ(info.ride.errorText[0], '\0') << c.setting << ": " << info.ride.errorText;
        EXPECT_EQ(c.read(*RideGet(ride)), static_cast<int>(value)) << c.setting;
        EXPECT_EQ((info.ride.*(c.list)).selected, index) << c.setting << ": the refilled list shows it";
        // An index past the list is refused and changes nothing.
        g_pGameManager->ApplyRideViewChange(thing, &info, c.setting, list.count);
        EXPECT_EQ(info.ride.errorId, kTextSignRefused) << c.setting;
        EXPECT_EQ(c.read(*RideGet(ride)), static_cast<int>(value)) << c.setting;
    }
}

// The colour settings change the scheme and the train the page shows.
TEST_F(FacadeRideInfo, ColoursGoToTheShownSchemeAndTrain)
{
    ObjectInfoRecord info;
    const int ride = OpenTestedRide(&info);
    ASSERT_GE(ride, 0);
    const ThingRecord thing = RideThing(ride);
    // The scheme shown is part of the page, and later colour changes go to the scheme it names. It
    // must therefore be chosen before the colour is sent.
    g_pGameManager->ApplyRideViewChange(thing, &info, kRideSettingTrackScheme, 2);
    EXPECT_EQ(info.ride.trackScheme, 2);
    const uint8_t scheme0 = RideGet(ride)->trackColourMain[0];
    // Colours run from 0 to 31. Adding 5 and wrapping gives a valid colour that differs from the
    // present one: 30 becomes 35 % 32 = 3. The other tests pick their new colours in the same way.
    const uint8_t colour = static_cast<uint8_t>((RideGet(ride)->trackColourMain[2] + 5) % 32);
    g_pGameManager->ApplyRideInfoChange(thing, &info, kRideSettingTrackColourMain, colour);
    EXPECT_EQ(RideGet(ride)->trackColourMain[2], colour) << info.ride.errorText;
    EXPECT_EQ(RideGet(ride)->trackColourMain[0], scheme0) << "scheme 0 is untouched";
    EXPECT_EQ(info.ride.trackColours[0], colour) << "the page shows scheme 2";
    g_pGameManager->ApplyRideViewChange(thing, &info, kRideSettingTrackScheme, 4);
    EXPECT_EQ(info.ride.errorId, kTextSignRefused) << "schemes 0-3";
    // A refused scheme leaves the page on the one it had.
    EXPECT_EQ(info.ride.trackScheme, 2);

    // FindRide accepted a ride with at least one train, so this is 0 or more. lastTrain + 1 equals
    // trainCount, the first index that must be refused.
    const int lastTrain = RideGet(ride)->trainCount - 1;
    g_pGameManager->ApplyRideViewChange(thing, &info, kRideSettingVehicle, lastTrain);
    const uint8_t trim = static_cast<uint8_t>((RideGet(ride)->vehicleColours[lastTrain].trim + 3) % 32);
    g_pGameManager->ApplyRideInfoChange(thing, &info, kRideSettingVehicleColourAdditional1, trim);
    EXPECT_EQ(RideGet(ride)->vehicleColours[lastTrain].trim, trim) << info.ride.errorText;
    // The train's colours stand in the record as an array: the body colour at 0 and the first
    // additional one, the ride's trim, at 1.
    EXPECT_EQ(info.ride.vehicleColours[1], trim);
    g_pGameManager->ApplyRideViewChange(thing, &info, kRideSettingVehicle, lastTrain + 1);
    EXPECT_EQ(info.ride.errorId, kTextSignRefused);
}

// The element under the pointer names a ride's entrance, exit or station
// piece; the entrance gives its queue and the others the ride's status.
TEST_F(FacadeRideInfo, EntrancesExitsAndStationsNameTheirPart)
{
    ObjectInfoRecord info;
    const int ride = OpenTestedRide(&info);
    ASSERT_GE(ride, 0);
    const RideRecord& r = *RideGet(ride);
    // The cases below unpack this tile and look up the map element on it, so a station without an
    // entrance would leave them nothing to find.
    ASSERT_NE(r.stationEntrances[0], kRideTileNull);
    const std::string name = info.name;
    struct Case {
        MapElementType type;
        uint16_t packedTile;
        std::string text;
        bool partFlag;
        std::string second;
    };
    // Parts carry a station number only when the ride has two or more stations. With one, the
    // texts are plain "Entrance", "Exit" and "Station".
    const bool numbered = r.stationCount >= 2;
    const uint16_t queue = r.stationQueueLengths[0];
    const std::string queueText = queue == 0   ? "Nobody in the queue"
                                  : queue == 1 ? "1 person in the queue"
                                               : std::to_string(queue) + " people in the queue";
    char status[64];
    FacadeRideStatusText(ride, status, sizeof status);
    const Case cases[] = {
        {MapElementType::Entrance, r.stationEntrances[0], name + (numbered ? " - Station 1 Entrance" : " - Entrance"),
         true, queueText},
        {MapElementType::Entrance, r.stationExits[0], name + (numbered ? " - Station 1 Exit" : " - Exit"), true, ""},
        {MapElementType::Track, r.stationStarts[0], name + (numbered ? " - Station 1" : " - Station"), false, status},
    };
    for (const Case& c : cases) {
        // A packed tile holds x in its low byte and y in its high byte, and a tile is 32 units
        // wide. 0x2A15 is tile 21, 42, which gives x = 672 and y = 1344.
        const int32_t x = (c.packedTile & 0xFF) * 32, y = (c.packedTile >> 8) * 32;
        // Several elements can share a tile, so the search goes by type. Track is also matched by
        // ride, since another ride's track may cross above or below.
        MapElement* element = MapTileFind(x, y, [&](const MapElement& e) {
            return e.GetType() == c.type && (c.type != MapElementType::Track || e.track.rideIndex == ride);
        });
        ASSERT_NE(element, nullptr) << c.text;
        ThingRecord thing;
        thing.code = MakeThingRef(kThingRide, ride);
        thing.interaction = 1;
        thing.x = static_cast<int16_t>(x);
        thing.y = static_cast<int16_t>(y);
        thing.element = *element;
        // For an element under the pointer pRecord is the map element, while the references made
        // by RideThing point at the ride's record. The element is also copied into the thing.
        thing.pRecord = element;
        const ElementInfoRecord* shown = g_pGameManager->GetElementInfo(thing);
        EXPECT_EQ(shown->text[0], c.text);
        EXPECT_EQ(shown->text[1], c.second) << c.text;
        // The flag is set for an entrance or an exit and clear for a station piece, although all
        // three belong to station 0.
        EXPECT_EQ(shown->flags[0] != 0, c.partFlag) << c.text;
        EXPECT_EQ(g_pGameManager->GetStationOfElement(thing), 0) << c.text;
    }
    // Any other piece of the ride is the ride itself, in no station.
    for (int32_t ty = 1; ty < g_uMapSize - 1; ++ty)
        for (int32_t tx = 1; tx < g_uMapSize - 1; ++tx)
            if (MapElement* piece = MapTileFind(tx * 32, ty * 32, [&](const MapElement& e) {
                    // Takes the ride's own track but not its station pieces, which were checked
                    // above.
                    return e.GetType() == MapElementType::Track && e.track.rideIndex == ride &&
                           !TrackTypeIsStation(e.track.trackType);
                })) {
                ThingRecord thing;
                thing.code = MakeThingRef(kThingRide, ride);
                thing.interaction = 1;
                thing.element = *piece;
                thing.pRecord = piece;
                EXPECT_EQ(g_pGameManager->GetElementInfo(thing)->text[0], name);
                EXPECT_EQ(g_pGameManager->GetStationOfElement(thing), -1);
                // One such piece is enough. This leaves the whole test and not just the loops, so
                // the failure after them is reached only when no piece was found, and a check
                // added there would not run.
                return;
            }
    ADD_FAILURE() << "the coaster has pieces other than its station";
}

// A refused opening or test run is told under its own title, whatever the
// command before it was.
TEST_F(FacadeRideInfo, ARefusedStatusChangeIsTitledByWhatWasRefused)
{
    ObjectInfoRecord info;
    const int ride = OpenTestedRide(&info);
    ASSERT_GE(ride, 0);
    const ThingRecord thing = RideThing(ride);
    // Closed first, so that opening and testing are both real changes. The broken-down flag is
    // then added with |=, which keeps the ride's test results and other flags.
    g_pGameManager->ApplyRideInfoChange(thing, &info, kRideSettingStatus, kRideStatusClosed);
    RideGet(ride)->lifecycleFlags |= kRideFlagBrokenDown;
    struct Case {
        int status;
        uint16_t title;
    } cases[] = {{kRideStatusOpen, kTextCannotOpenRide}, {kRideStatusTesting, kTextCannotTestRide}};
    for (const Case& c : cases) {
        // The title is a global that outlives a command. It is set to another text before each
        // case, so a status change that failed to set its own title would show the wrong one.
        g_uErrorTitleId = 927;   // a track piece refused just before
        g_pGameManager->ApplyRideInfoChange(thing, &info, kRideSettingStatus, c.status);
        EXPECT_EQ(info.ride.errorId, kTextBrokenDown) << c.status;
        // rfind with position 0 looks only at the start of the string, so a result of 0 means the
        // error text begins with the expected title.
        EXPECT_EQ(std::string(info.ride.errorText).rfind(Text(c.title), 0), 0u) << info.ride.errorText;
        EXPECT_EQ(std::string(info.ride.errorText).find(Text(927)), std::string::npos) << info.ride.errorText;
    }
}

namespace {
// The pixels of one region of a view's target, rows top first; empty when
// the region is not set.
std::vector<uint8_t> RegionPixels(int view, int region)
{
    // Stays zeroed unless the view fills it in. With no viewport set, or a region that is not set,
    // the result is an empty vector, which callers tell apart from a blank picture by its size.
    DrawTarget part = {};
    std::vector<uint8_t> pixels;
    if (g_pViewportSet == nullptr || !g_pViewportSet->GetRegionTarget(view, region, &part))
        return pixels;
    // The target's size is in unzoomed units, and the shift turns it into stored pixels: a width
    // of 132 at shift 1 is 66. pitch is the gap after a row and not the whole row, so with wide 66
    // and pitch 10 row 2 starts at byte 152.
    const int32_t wide = part.width >> part.zoomShift, high = part.height >> part.zoomShift;
    for (int32_t y = 0; y < high; ++y)
        pixels.insert(pixels.end(), part.pBits + y * (wide + part.pitch), part.pBits + y * (wide + part.pitch) + wide);
    return pixels;
}

// Counts the pixels that are not 0, the value an untouched pixel has. The tests compare the count
// with loose lower bounds, so they show that something was drawn without fixing the exact picture.
size_t Drawn(const std::vector<uint8_t>& pixels)
{
    return static_cast<size_t>(std::count_if(pixels.begin(), pixels.end(), [](uint8_t p) { return p != 0; }));
}
} // namespace

// The vehicles and colours tabs open the window's own picture once: the
// train across region 0, a car in region 2, redrawn in the colours as they
// change; tab 0's view taking the record's place, or the window closing,
// closes it.
TEST_F(FacadeRideInfo, TheTrainPictureShowsTheRidesCarsInTheirColours)
{
    ObjectInfoRecord info;
    const int ride = OpenTestedRide(&info);
    ASSERT_GE(ride, 0);
    const ThingRecord thing = RideThing(ride);
    ASSERT_EQ(info.ride.previewView, -1);
    g_pGameManager->UpdateRidePreview(&info, 0, 0.0f);
    EXPECT_EQ(info.ride.previewView, -1) << "tab 0 has a view of its own";

    g_pGameManager->UpdateRidePreview(&info, 1, 0.0f);
    const int view = info.ride.previewView;
    // View 0 is the park's own, so a preview must have a higher number. -1 would mean that none
    // was opened.
    ASSERT_GT(view, 0);
    g_pGameManager->UpdateRidePreview(&info, 4, kFacadeFrame);
    EXPECT_EQ(info.ride.previewView, view) << "opened once";

    const std::vector<uint8_t> train = RegionPixels(view, 0);
    ASSERT_EQ(train.size(), 300u * 40u);
    EXPECT_GT(Drawn(train), 200u) << "the train is drawn";
    EXPECT_NE(info.ride.features & kRideInfoFeatureVehicleDrawing, 0u) << "the colours tab shows the car";
    const std::vector<uint8_t> car = RegionPixels(view, 2);
    ASSERT_EQ(car.size(), 66u * 44u);
    EXPECT_GT(Drawn(car), 50u) << "a car is drawn";
    // The two regions differ in size, 300 by 40 against 66 by 44, so this compares the pixels
    // drawn and not the areas.
    EXPECT_LT(Drawn(car), Drawn(train)) << "one car against the train";
    // A region outside 0-7, or one not set, is no part of the target.
    EXPECT_TRUE(RegionPixels(view, 8).empty());
    EXPECT_TRUE(RegionPixels(view, 5).empty());

    const uint8_t body = static_cast<uint8_t>((RideGet(ride)->vehicleColours[0].body + 7) % 32);
    // Train 0 is chosen first because the colour goes to the train the page shows. The body colour
    // read above is also train 0's.
    g_pGameManager->ApplyRideViewChange(thing, &info, kRideSettingVehicle, 0);
    g_pGameManager->ApplyRideInfoChange(thing, &info, kRideSettingVehicleColourMain, body);
    ASSERT_EQ(RideGet(ride)->vehicleColours[0].body, body) << info.ride.errorText;
    EXPECT_EQ(info.ride.previewView, view) << "the refill keeps the view";
    // A full fill must carry previewView over. If it were reset to -1, the open view would be lost
    // to the record and the next update would open a second one.
    g_pGameManager->GetObjectInfo(thing, &info, -1);
    EXPECT_EQ(info.ride.previewView, view) << "so does the window's fresh fill";
    // Seen at once, before the window's next update (a window behind
    // another is not updated).
    EXPECT_NE(RegionPixels(view, 0), train) << "the train in its new colour";
    EXPECT_NE(RegionPixels(view, 2), car);

    // Back on tab 0 its own view takes the record's place: ours is closed.
    const int tab0 = g_pGameManager->OpenViewport(1);
    ASSERT_GT(tab0, 0);
    // Giving the record a view from outside closes the preview it had opened itself, so the two do
    // not stay open side by side.
    g_pGameManager->ApplyRideInfoChange(thing, &info, kRideSettingPreviewView, tab0);
    EXPECT_FALSE(g_pViewportSet->IsOpen(view));
    // On to tab 4 the record still holds tab 0's view: that stays its
    // page's, and the tab opens a preview of its own.
    g_pGameManager->UpdateRidePreview(&info, 4, 0.0f);
    const int again = info.ride.previewView;
    ASSERT_GT(again, 0);
    EXPECT_NE(again, tab0);
    EXPECT_GT(Drawn(RegionPixels(again, 0)), 200u);
    // Only the view the record opened is closed here. The one from OpenViewport belongs to its
    // caller, which is why the test closes tab0 itself at the end.
    g_pGameManager->ReleaseObjectInfo(&info);
    EXPECT_FALSE(g_pViewportSet->IsOpen(again)) << "closed with the window";
    EXPECT_TRUE(g_pViewportSet->IsOpen(tab0)) << "tab 0's page closes its own";
    g_pGameManager->CloseViewport(tab0);
}

// The colours tab's track and entrance pictures: a level straight of the
// ride's track in the scheme shown, and its entrance, each redrawn as its
// colours or style change.
TEST_F(FacadeRideInfo, TheTrackAndEntrancePicturesFollowTheirColoursAndStyle)
{
    ObjectInfoRecord info;
    const int ride = OpenTestedRide(&info);
    ASSERT_GE(ride, 0);
    const ThingRecord thing = RideThing(ride);
    EXPECT_NE(info.ride.features & kRideInfoFeatureTrackDrawing, 0u);
    EXPECT_NE(info.ride.features & kRideInfoFeatureEntranceDrawing, 0u);
    g_pGameManager->UpdateRidePreview(&info, 4, 0.0f);
    const int view = info.ride.previewView;
    ASSERT_GT(view, 0);
    const std::vector<uint8_t> track = RegionPixels(view, 1);
    const std::vector<uint8_t> entrance = RegionPixels(view, 3);
    ASSERT_EQ(track.size(), 66u * 44u);
    ASSERT_EQ(entrance.size(), 66u * 44u);
    EXPECT_GT(Drawn(track), 300u) << "a piece of track";
    EXPECT_GT(Drawn(entrance), 300u) << "an entrance";
    // Nothing reaches the picture's edges: it is whole.
    for (const std::vector<uint8_t>* picture : {&track, &entrance}) {
        // The picture is 66 by 44, stored row by row, so 43 * 66 is the start of the bottom row.
        // The second loop reads columns 0 and 65 of each row. A drawn pixel on any edge would mean
        // that the picture may have been cut off there.
        for (size_t x = 0; x < 66; ++x)
            EXPECT_TRUE((*picture)[x] == 0 && (*picture)[43 * 66 + x] == 0) << "column " << x;
        for (size_t y = 0; y < 44; ++y)
            EXPECT_TRUE((*picture)[y * 66] == 0 && (*picture)[y * 66 + 65] == 0) << "row " << y;
    }

    const uint8_t main = static_cast<uint8_t>((RideGet(ride)->trackColourMain[0] + 9) % 32);
    // Scheme 0 has to be the one shown for the colour to land in trackColourMain[0]. The entrance
    // uses the ride's first colours, so its picture must change with the same command.
    g_pGameManager->ApplyRideViewChange(thing, &info, kRideSettingTrackScheme, 0);
    g_pGameManager->ApplyRideInfoChange(thing, &info, kRideSettingTrackColourMain, main);
    ASSERT_EQ(RideGet(ride)->trackColourMain[0], main) << info.ride.errorText;
    EXPECT_NE(RegionPixels(view, 1), track) << "the track in its new colour";
    EXPECT_NE(RegionPixels(view, 3), entrance) << "the entrance in the ride's first colours";
    const std::vector<uint8_t> recoloured = RegionPixels(view, 1);
    // Another scheme shows that scheme's colours (a fourth colour for it).
    RideGet(ride)->trackColourMain[1] = static_cast<uint8_t>((main + 5) % 32);
    // The colour above was written straight into the ride, which redraws nothing. Choosing the
    // scheme does the redraw, and the two main colours differ by 5, so the pictures cannot match
    // by chance of an equal colour.
    g_pGameManager->ApplyRideViewChange(thing, &info, kRideSettingTrackScheme, 1);
    ASSERT_EQ(info.ride.trackScheme, 1);
    EXPECT_NE(RegionPixels(view, 1), recoloured) << "the second scheme's colours";

    const std::vector<uint8_t> styled = RegionPixels(view, 3);
    // Wraps within the first four styles, so 3 goes to 0. The number is sent as an index into the
    // list and then compared with the stored style, so this relies on those entries holding their
    // own index as value.
    const int style = (RideGet(ride)->stationStyle + 1) % 4;
    g_pGameManager->ApplyRideViewChange(thing, &info, kRideSettingEntranceStyle, style);
    ASSERT_EQ(RideGet(ride)->stationStyle, style) << info.ride.errorText;
    EXPECT_NE(RegionPixels(view, 3), styled) << "the entrance in its new style";
    EXPECT_GT(Drawn(RegionPixels(view, 3)), 300u);
    g_pGameManager->ReleaseObjectInfo(&info);
}

// The track picture is laid out unturned: the park seen turned draws the
// same picture (the painters turn a piece by the park view's rotation).
TEST_F(FacadeRideInfo, TheTrackPictureIsTheSameHoweverTheParkIsTurned)
{
    ObjectInfoRecord info;
    const int ride = OpenTestedRide(&info);
    ASSERT_GE(ride, 0);
    g_pGameManager->UpdateRidePreview(&info, 4, 0.0f);
    const int view = info.ride.previewView;
    ASSERT_GT(view, 0);
    const std::vector<uint8_t> unturned = RegionPixels(view, 1);
    ASSERT_GT(Drawn(unturned), 300u);
    for (int rotation = 1; rotation < 4; ++rotation) {
        // Turns view 0, the park's, and not the preview. The redraw is then asked for directly, so
        // that the pixels compared were drawn under this rotation.
        g_pGameManager->SetViewportRotation(0, rotation);
        RideInfoRedrawPreview(info.ride);
        EXPECT_EQ(RegionPixels(view, 1), unturned) << "rotation " << rotation;
        // Drawing the piece unturned must not leave the park's view unturned afterwards.
        EXPECT_EQ(g_pGameManager->GetViewportRotation(0), rotation) << "the park stays turned";
    }
    // Puts the park's view back to the rotation the picture was first drawn in.
    g_pGameManager->SetViewportRotation(0, 0);
    g_pGameManager->ReleaseObjectInfo(&info);
}

// The track picture of every ride type that has a level straight is drawn
// whole in its region, however large the type's track.
TEST_F(FacadeRideInfo, EveryTrackTypesPictureIsWhole)
{
    ObjectInfoRecord info;
    const int ride = OpenTestedRide(&info);
    ASSERT_GE(ride, 0);
    g_pGameManager->UpdateRidePreview(&info, 4, 0.0f);
    const int view = info.ride.previewView;
    ASSERT_GT(view, 0);
    RideRecord& record = *RideGet(ride);
    // The loop lends the coaster each type number in turn without building such rides. The real
    // type is kept here and put back before the record is released.
    const uint8_t type = record.type;
    int pictured = 0;
    for (int t = 0; t < kRideTypeTableSize; ++t) {
        record.type = static_cast<uint8_t>(t);
        // Types without a level straight have no track picture, so they are passed over and not
        // counted.
        if (!RideInfoTrackPictured(record))
            continue;
        ++pictured;
        RideInfoRedrawPreview(info.ride);
        const std::vector<uint8_t> track = RegionPixels(view, 1);
        ASSERT_EQ(track.size(), 66u * 44u);
        EXPECT_GT(Drawn(track), 100u) << "ride type " << t;
        // Adds up drawn pixels on all four edges. Corners are counted twice, which does no harm
        // because only a total of 0 passes.
        size_t edge = 0;
        for (size_t x = 0; x < 66; ++x)
            edge += (track[x] != 0) + (track[43 * 66 + x] != 0);
        for (size_t y = 0; y < 44; ++y)
            edge += (track[y * 66] != 0) + (track[y * 66 + 65] != 0);
        EXPECT_EQ(edge, 0u) << "ride type " << t << " reaches the picture's edge";
    }
    record.type = type;
    // Guards against an empty run: if the filter turned down nearly all types, the checks in the
    // loop would pass without having looked at much.
    EXPECT_GT(pictured, 20);
    g_pGameManager->ReleaseObjectInfo(&info);
}

// A maze shows a tile of its walls beside its style, in the track's place.
TEST_F(FacadeRideInfo, AMazeShowsATileOfItsWalls)
{
    StartToScenario("Ashfall Atoll.sea");
    // A maze is made by its type alone, with 255 in place of an object index. A returned 255 means
    // that it could not be made.
    const int ride = RideCreate(255, kMazeRideType);
    ASSERT_NE(ride, 255) << "the park offers a maze";
    ObjectInfoRecord info;
    // Tab 4 is the colours tab. Its region 1, which holds the track for a coaster, is where the
    // wall tile is looked for below.
    const int view = OpenPictures(ride, 4, &info);
    ASSERT_GT(view, 0);
    EXPECT_NE(info.ride.features & kRideInfoFeatureMazeStyle, 0u);
    EXPECT_EQ(info.ride.features & kRideInfoFeatureTrackDrawing, 0u) << "the maze's walls stand beside its style";
    EXPECT_GT(Drawn(RegionPixels(view, 1)), 300u);
    g_pGameManager->ReleaseObjectInfo(&info);
}

// A flat ride whose structure draws its cars shows its own picture (the
// ride picker's) for its train and its car; a shop shows none.
TEST_F(FacadeRideInfo, AFlatRidesTrainPictureIsTheRideItself)
{
    StartToTitlePark();
    // A level car image of 0 means the ride has no separate picture for its cars. The type is
    // checked first, so the car image is asked for only on flat rides that are not shops.
    const int ride = FindRide([](const RideRecord& r) {
        return (RideTypeFlagsOf(r.type) & kRideTypeFlatRide) != 0 && !RideTypeIsShopOrFacility(r.type)
            && VehicleLevelCarImage(r, 0, 0) == 0;
    });
    ASSERT_GE(ride, 0) << "the title park has a flat ride";
    ObjectInfoRecord info;
    const int view = OpenPictures(ride, 1, &info);
    ASSERT_GT(view, 0);
    EXPECT_NE(info.ride.features & kRideInfoFeatureVehicleDrawing, 0u);
    EXPECT_EQ(info.ride.features & kRideInfoFeatureTrackDrawing, 0u) << "its track is its structure";
    // The same ride fills the wide train region and the small car region, so both are held to the
    // same lower bound.
    EXPECT_GT(Drawn(RegionPixels(view, 0)), 200u) << "the ride across the train's picture";
    EXPECT_GT(Drawn(RegionPixels(view, 2)), 200u) << "and beside its colours";
    g_pGameManager->ReleaseObjectInfo(&info);

    const int shop = FindRide(ShopSellingAnItem);
    ASSERT_GE(shop, 0);
    // The record can be filled again after its release, here for a shop, and none of the ride's
    // drawing bits may be left over from the first fill.
    g_pGameManager->GetObjectInfo(RideThing(shop), &info, -1);
    EXPECT_EQ(info.ride.features & (kRideInfoFeatureVehicleDrawing | kRideInfoFeatureTrackDrawing
                                    | kRideInfoFeatureEntranceDrawing), 0u);
    g_pGameManager->ReleaseObjectInfo(&info);
}
