/*
 * Checks how a park is rated, valued and filled with guests, and how its settings, histories and
 * window record behave. The tests build a small park in global state through the fixture, call one
 * calculation, command or update, and compare the result with numbers worked out by hand. The
 * rating, value and arrival tests share the same inputs: guests, rides, flags and the entry fee.
 * The periodic updates run those calculations and store the results, which the window tests then
 * read or change. Cases that add guests or rides rebuild the fixture first, because leftovers
 * would shift the sums.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "core/base/game_command.h"
#include "core/park/park.h"
#include "core/people/guests.h"
#include "core/park/research.h"
#include "core/rides/rides.h"
#include "core/text/text.h"
#include "core/text/text_ids.h"
#include "core/world/map.h"
#include "core/world/map_new.h"
#include "tests/core/park_fixture.h"

namespace {
// The base park of the rating tests. guestsInPark is a counter of its own beside the guest
// entities, so a test that needs both has to set both.
class Park : public ParkFixture {
public:
    // 2,000 guests (the given number happy), 10 rides without downtime,
    // excitement 6.00 and intensity 5.00 each.
    void BuildBusyPark(int happy)
    {
        // The happiness share divides by this counter, so guests added later by a test case change
        // the number of happy guests but not the divisor.
        g_ParkState.guestsInPark = 2000;
        // 200 counts as happy and 100 does not. Happiness matters as a count of guests, not as an
        // average.
        AddGuests(happy, 200);
        AddGuests(2000 - happy, 100);
        for (int i = 0; i < 10; ++i) {
            RideRecord& ride = AddRide(i, 0);
            ride.downtime = 0;
            ride.excitement = 600;
            ride.intensity = 500;
        }
    }
    void FillUserStrings(int count)
    {
        // Writes the slots directly without going through the name store. The slot part of an id
        // has 10 bits, so count may be at most 1,024.
        for (int slot = 0; slot < count; ++slot)
            std::snprintf(g_ParkState.park.userStrings.names[slot], kUserStringLength, "Name %d", slot);
    }
    // The low 10 bits of a name id are the slot. The bits above are flags and have to be masked
    // off before indexing.
    std::string UserString(uint16_t id) const { return g_ParkState.park.userStrings.names[id & 0x3FF]; }
};
} // namespace

// ---- Rating -------------------------------------------------------------------------------

TEST_F(Park, EmptyParkRatesZero)
{
    // 500 + 0 - 200 (no rides) - 800 (no excitement) + 600 (no litter) - 100 (no rated rides).
    EXPECT_EQ(ParkRatingCalculate(), 0);
    // The harder rating takes 100 off the 0 above. The result of -100 is raised to 0.
    g_uParkFlags = kParkFlagHarderRating;
    EXPECT_EQ(ParkRatingCalculate(), 0) << "a negative rating is 0";
}

TEST_F(Park, TwoThousandHappyGuestsRate1075StoredAs999)
{
    // 500 + 153 + 500 + 0 + (750 + 620) / 10 - 800 + 600 - 14 - 1 = 1,075; the
    // happiness term alone (2,000 x 300) does not fit 16 bits on the way.
    BuildBusyPark(2000);
    // The sum is limited to 999 at the end. Limiting the terms on the way would give other results
    // for parks that also lose points.
    EXPECT_EQ(ParkRatingCalculate(), 999);
}

TEST_F(Park, RatingTerms)
{
    // Each row changes one thing in a park of 2,000 guests, half of them happy. Its base is 875:
    // against the 1,075 above, the happiness term is 1000 x 300 / 2000 = 150, doubled to 300
    // instead of 500.
    struct Case {
        const char* what;
        void (*change)(Park&);
        int rating;
    };
    const Case cases[] = {
        {"half the guests happy", [](Park&) {}, 875},
        {"harder rating", [](Park&) { g_uParkFlags = kParkFlagHarderRating; }, 775},
        {"penalty 100", [](Park&) { g_ParkState.ratingPenalty = 100; }, 775},
        {"30 lost guests",
         [](Park& p) {
             // 30 lost guests cost 35 points. They are unhappy, so the happiness term stays the
             // same and the whole difference comes from being lost.
             for (int i = 0; i < 30; ++i) {
                 Entity& e = p.AddGuest(100);
                 e.person.lost = 1;
                 e.person.lostCounter = 89;
             }
         },
         840},
        {"lost long ago",
         [](Park& p) {
             for (int i = 0; i < 30; ++i) {
                 Entity& e = p.AddGuest(100);
                 e.person.lost = 1;
                 // A guest counts as lost while the counter is below 90. At 89 the row above loses
                 // points, at 90 nothing is lost.
                 e.person.lostCounter = 90;
             }
         },
         875},
        {"happy guests outside the park",
         [](Park& p) {
             // If these 500 were counted, 1,500 happy guests would raise the happiness term from
             // 300 to 450 and the rating would end at 999.
             for (int i = 0; i < 500; ++i)
                 p.AddGuest(255).person.outsidePark = 1;
         },
         875},
        {"20 old and 5 new litter",
         [](Park& p) {
             // Litter counts from an age of 7,680 ticks. The 20 old pieces cost 80 points, 4 each,
             // and the five pieces one tick younger cost nothing. With all 25 counted the rating
             // would be 775.
             g_uGameTicks = 10000;
             for (int i = 0; i < 20; ++i)
                 p.AddLitter(10000 - 7680);
             for (int i = 0; i < 5; ++i)
                 p.AddLitter(10000 - 7679);
         },
         795},
        {"downtime 20 everywhere",
         [](Park&) {
             // An average downtime of 20 costs 40 points: 875 - 40 = 835.
             for (int i = 0; i < 10; ++i)
                 g_ParkState.park.rides[i].downtime = 20;
         },
         835},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        BuildBusyPark(1000);
        c.change(*this);
        EXPECT_EQ(ParkRatingCalculate(), c.rating);
    }
}

// A first build: 100 guests, one flat ride (excitement 1.50, intensity 1.00)
// and two stalls, which carry no ratings. 500 + 7 - 797 + 600 - 40 = 270
// before the guests' happiness: the park holds 700 only while more than 71
// in 100 of its guests are happy.
TEST_F(Park, AYoungParkRatesByHowManyOfItsGuestsAreHappy)
{
    struct Case {
        int happy;
        int rating;
    };
    // The happiness term is happy x 300 / guests, rounded down, held at 250 and doubled. 71 happy
    // give 213, so 270 + 426 = 696; 72 give 216 and 702. At 84 the share is 252 and meets the
    // limit, so 84 and 100 both end at 270 + 500 = 770.
    for (const Case c : {Case{0, 270}, Case{60, 630}, Case{71, 696}, Case{72, 702}, Case{84, 770}, Case{100, 770}}) {
        SCOPED_TRACE(c.happy);
        TearDown();
        SetUp();
        g_ParkState.guestsInPark = 100;
        AddGuests(c.happy, 200);
        AddGuests(100 - c.happy, 100);
        RideRecord& flat = AddRide(0, 0);
        flat.downtime = 0;
        flat.excitement = 150;
        flat.intensity = 100;
        AddRide(1, 0).downtime = 0;
        AddRide(2, 0).downtime = 0;
        EXPECT_EQ(ParkRatingCalculate(), c.rating);
    }
}

// ---- Value ----------------------------------------------------------------------------------

TEST_F(Park, ParkValueAndCompanyValue)
{
    // Cost words 0 and 9 are both filled, so the sum has to run over the whole array and not stop
    // at the first word.
    RideRecord& ride = AddRide(3, 0);
    ride.value = 100;
    ride.costWords[0] = 300;
    ride.costWords[9] = 200;
    AddRide(4, 0).costWords[0] = 999; // no value: not counted
    g_ParkState.guestsInPark = 10;
    // The cost words and four times the type's guest capacity.
    EXPECT_EQ(ParkValueCalculate(), 100 * (500 + 4 * RideTypeGuestCapacity(0)) * 10 + 700);

    g_ParkState.parkValue = 1000;
    g_iParkCash = 5000;
    g_iParkLoan = 2500;
    // Park value plus cash minus loan: 1000 + 5000 - 2500.
    EXPECT_EQ(CompanyValueGet(), 3500);
}

// Both results are held at the limits of a signed 32-bit number. A wrapped value would turn the
// richest park into one deep in debt, and the objective and its record compare these amounts.
TEST_F(Park, ValuesSaturateInsteadOfWrapping)
{
    for (int i = 0; i < 255; ++i) {
        RideRecord& ride = AddRide(i, 0);
        // One ride with a single full cost word already gives 65,534 x 65,535, about 4.3 billion,
        // twice INT32_MAX. The sum therefore needs a wider type or a limit at each step.
        ride.value = 0xFFFE;
        for (uint16_t& word : ride.costWords)
            word = 0xFFFF;
    }
    EXPECT_EQ(ParkValueCalculate(), INT32_MAX);

    g_ParkState.parkValue = INT32_MAX;
    g_iParkCash = 1000;
    g_iParkLoan = 0;
    EXPECT_EQ(CompanyValueGet(), INT32_MAX);
    g_ParkState.parkValue = 0;
    // Taking the loan of 100 from INT32_MIN + 5 would fall 95 below the lowest value.
    g_iParkCash = INT32_MIN + 5;
    g_iParkLoan = 100;
    EXPECT_EQ(CompanyValueGet(), INT32_MIN);
}

// ---- Arrival --------------------------------------------------------------------------------

TEST_F(Park, ArrivalChance)
{
    struct Case {
        const char* what;
        uint16_t rating;
        uint32_t flags;
        uint16_t fee;
        uint16_t guests;
        void (*extra)(Park&);
        uint16_t chance;
    };
    auto none = [](Park&) {};
    const Case cases[] = {
        {"default fee, no rides", 0, 0, 100, 0, none, 3},
        {"park without money", 0, kParkFlagNoMoney, 100, 0, none, 50},
        {"free entry", 150, 0, 0, 0, none, 50},
        {"rating 500", 500, 0, 100, 0, none, 21},
        {"rating capped at 650 above 200", 999, kParkFlagNoMoney, 0, 0, none, 700},
        {"fee within the ride value sum", 0, 0, 100, 0,
         [](Park& p) {
             RideRecord& r = p.AddRide(0, 0);
             r.value = 300;
             r.price = 100;
         },
         50},
        {"fee above the sum, half of it not", 0, 0, 300, 0,
         [](Park& p) {
             RideRecord& r = p.AddRide(0, 0);
             r.value = 200;
             r.price = 100;
         },
         12},
        {"closed and broken-down rides add no value", 0, 0, 100, 0,
         [](Park& p) {
             RideRecord& closed = p.AddRide(0, 0);
             closed.value = 300;
             closed.status = 0;
             RideRecord& broken = p.AddRide(1, 0);
             broken.value = 300;
             broken.lifecycleFlags = kRideFlagBrokenDown;
         },
         3},
        {"more guests than capacity", 0, kParkFlagNoMoney, 0, 1, none, 12},
        {"more guests than capacity, guest limit", 0, kParkFlagNoMoney | kParkFlagGuestLimitByCapacity, 0, 1, none, 3},
        {"guests heading in count too", 0, kParkFlagNoMoney, 0, 0,
         [](Park&) { g_ParkState.guestsHeadingForPark = 1; }, 12},
        {"over 10,000 guests", 0, kParkFlagNoMoney, 0, 10001, none, 3},
        {"a positive award", 0, kParkFlagNoMoney, 0, 0, [](Park&) { g_ParkState.awards[2] = {3, 2}; }, 62},
        {"a negative award", 0, kParkFlagNoMoney, 0, 0, [](Park&) { g_ParkState.awards[0] = {1, 0}; }, 38},
        {"one of each", 0, kParkFlagNoMoney, 0, 0,
         [](Park&) {
             // Each award works on the value left by the one before: 50 + 12 = 62, 62 - 15 = 47.
             // Taking the negative one first gives 38 + 9 = 47 as well, so two opposite awards
             // don't cancel out to 50.
             g_ParkState.awards[0] = {2, 16};
             g_ParkState.awards[1] = {2, 15};
         },
         47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        g_ParkState.parkRating = c.rating;
        g_uParkFlags = c.flags;
        g_ParkState.tail.entryFee = c.fee;
        g_ParkState.guestsInPark = c.guests;
        c.extra(*this);
        EXPECT_EQ(GuestArrivalChanceCalculate(), c.chance);
    }
}

TEST_F(Park, RideValueSumSaturates)
{
    for (int i = 0; i < 255; ++i)
        AddRide(i, 0).value = 0xFFFE;
    // Called for what it stores: besides the returned chance it refreshes the ride value sum and
    // the suggested guest maximum in the park state.
    GuestArrivalChanceCalculate();
    // The sum has 16 bits and stays at its highest value. Wrapped round, it could look smaller
    // than the fee and wrongly drive guests away.
    EXPECT_EQ(g_ParkState.rideValueSum, 0xFFFF);
    EXPECT_EQ(g_ParkState.suggestedGuestMaximum, 255 * RideTypeGuestCapacity(0)) << "each ride adds its type's capacity";
}

TEST_F(Park, UpdateRefreshesTheValuesEvery512Ticks)
{
    g_ParkState.tail.entryFee = 0;
    g_ParkState.guestsInPark = 3;
    g_iParkCash = 700;
    // One tick early. The chance of 0 and the unset HUD flag show that nothing was calculated yet.
    g_uScenarioTicks = 511;
    ParkUpdate();
    EXPECT_EQ(g_ParkState.guestArrivalChance, 0);
    EXPECT_EQ(g_uHudChangeFlags & kHudChangeParkValues, 0);

    g_uScenarioTicks = 512;
    ParkUpdate();
    // 3 guests at 70 each. Adding the 700 in cash gives the company value of 910.
    EXPECT_EQ(g_ParkState.parkValue, 210);
    EXPECT_EQ(g_ParkState.park.companyValue, 910);
    EXPECT_EQ(g_ParkState.guestArrivalChance, 12); // 3 guests, no capacity
    EXPECT_NE(g_uHudChangeFlags & kHudChangeParkValues, 0);

    // Set to 0 so that a recalculation would show as 210 again. 1,024 is a multiple of 512, which
    // leaves the screen mode as the reason for no update.
    g_ParkState.parkValue = 0;
    g_bScreenMode = kScreenModeTrackDesigner;
    g_uScenarioTicks = 1024;
    ParkUpdate();
    EXPECT_EQ(g_ParkState.parkValue, 0) << "nothing in the editors";
    g_uHudChangeFlags = 0;
}

// ---- Weekly work and resets -------------------------------------------------------------------

TEST_F(Park, WeeklyTrendAndHistories)
{
    // A change of up to 20 guests in either direction is steady; 21 is a trend. 79 and 121 lie
    // just outside the band around 100, 80 and 120 just inside.
    struct Case {
        uint16_t lastWeek;
        uint16_t now;
        uint8_t trend;
    };
    const Case cases[] = {
        {100, 79, kGuestTrendFalling}, {100, 80, kGuestTrendSteady}, {100, 120, kGuestTrendSteady},
        {100, 121, kGuestTrendRising}, {0, 6000, kGuestTrendRising},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        // The newest value goes to slot 0 and the older ones move up by one. Without this reset,
        // slot 1 would hold the guests of the previous case.
        ParkHistoriesReset();
        g_ParkState.lastWeekGuestsInPark = c.lastWeek;
        g_ParkState.guestsInPark = c.now;
        ParkWeeklyUpdate();
        EXPECT_EQ(g_ParkState.guestTrend, c.trend);
        EXPECT_EQ(g_ParkState.lastWeekGuestsInPark, c.now);
        // Guests are stored in steps of 20 and held at 5,000 first: 6,000 becomes 250 and 121
        // becomes 6.
        EXPECT_EQ(g_ParkState.guestHistory[0], std::min<int>(c.now, 5000) / 20);
        EXPECT_EQ(g_ParkState.guestHistory[1], kHistoryNoValue);
    }

    g_ParkState.guestsInPark = 0;
    g_ParkState.ratingHistory[0] = 77;
    g_iParkCash = 5000;
    g_iParkLoan = 1000;
    g_ParkState.profitSum = 700;
    g_ParkState.profitDays = 7;
    g_ParkState.parkValue = 1234;
    g_uHudChangeFlags = 0;
    ParkWeeklyUpdate();
    EXPECT_EQ(g_ParkState.ratingHistory[0], 0) << "the empty park's rating / 4";
    EXPECT_EQ(g_ParkState.ratingHistory[1], 77);
    // The cash history holds cash less the loan: 5000 - 1000.
    EXPECT_EQ(g_ParkState.cashHistory[0], 4000);
    // The weekly figure is the average per day, 700 / 7 = 100. Sum and day count then return to 0,
    // so the next week starts empty.
    EXPECT_EQ(g_ParkState.profitHistory[0], 100);
    EXPECT_EQ(g_ParkState.parkValueHistory[0], 1234);
    EXPECT_EQ(g_ParkState.profitSum, 0);
    EXPECT_EQ(g_ParkState.profitDays, 0);
    EXPECT_NE(g_uHudChangeFlags & kHudChangeHistories, 0);

    g_ParkState.profitSum = 700;
    g_ParkState.profitDays = 1;
    ParkWeeklyUpdate();
    EXPECT_EQ(g_ParkState.profitHistory[0], 700) << "one day: the sum itself";
    g_uHudChangeFlags = 0;
}

TEST_F(Park, ResetGivesANewPark)
{
    // Awards, the entry fee and a spawn point get values first, so the checks below show that the
    // reset overwrites them.
    g_ParkState.tail.entryFee = 5;
    g_ParkState.awards[1] = {3, 4};
    g_ParkState.tail.guestSpawnPoints[1].x = 64;
    ParkReset();
    EXPECT_EQ(g_ParkState.tail.parkName, kTextParkNameDefault);
    EXPECT_EQ(g_uParkFlags, kParkFlagsReset);
    EXPECT_EQ(g_ParkState.tail.entryFee, 100);
    EXPECT_EQ(g_ParkState.staffUniformColours[0], 28);
    EXPECT_EQ(g_ParkState.staffUniformColours[1], 7);
    EXPECT_EQ(g_ParkState.staffUniformColours[2], 18);
    EXPECT_EQ(g_ParkState.researchFundingLevel, 2);
    EXPECT_EQ(g_ParkState.researchPriorityCategories, 127);
    EXPECT_EQ(ResearchItems(), (std::vector<int32_t>{-1, -2, -3}));
    EXPECT_EQ(g_ParkState.objectiveType, 1);
    EXPECT_EQ(g_ParkState.objectiveYear, 4);
    EXPECT_EQ(g_ParkState.objectiveGuests, 1000);
    EXPECT_EQ(g_ParkState.newGuestCash, 500);
    EXPECT_EQ(g_ParkState.newGuestHappiness, 128);
    EXPECT_EQ(g_ParkState.landPrice, 900);
    EXPECT_EQ(g_ParkState.constructionRightsPrice, 400);
    EXPECT_EQ(g_ParkState.awards[1].monthsLeft, 0);
    EXPECT_EQ(g_ParkState.ratingHistory[31], kHistoryNoValue);
    // Empty slots of the cash history hold INT32_MIN, because 0 and negative amounts are real
    // balances.
    EXPECT_EQ(g_ParkState.cashHistory[0], INT32_MIN);
    EXPECT_EQ(g_ParkState.tail.guestSpawnPoints[1].x, kSpawnPointNone);
    EXPECT_EQ(g_ParkState.park.objectiveStatus, INT32_MIN);
    EXPECT_EQ(g_szScenarioName[0], '\0');

    ParkEntrancesReset();
    EXPECT_EQ(g_ParkState.tail.parkName, 0);
    EXPECT_EQ(g_ParkState.park.parkEntrances.x[3], kParkEntranceNone);
    // The subject packs x into the low 16 bits and y into the high 16. With no entrance both
    // halves are 0x8000.
    EXPECT_EQ(ParkEntranceSubject(), 0x80008000u);
    // Slots 0 and 1 stay empty, so the search has to go on to slot 2: 320 in the low half, 640 in
    // the high half.
    g_ParkState.park.parkEntrances.x[2] = 320;
    g_ParkState.park.parkEntrances.y[2] = 640;
    EXPECT_EQ(ParkEntranceSubject(), 320u | 640u << 16);
}

// A new park and a park without entrances have no spawn points: both are
// unset whole (x and y 0xFFFF, height and direction 0), not by x alone.
TEST_F(Park, SpawnPointsAreUnsetWhole)
{
    for (void (*reset)() : {ParkReset, ParkEntrancesReset}) {
        // The points are filled anew before each reset. Otherwise the second one could pass on
        // what the first had left.
        for (GuestSpawnPoint& spawn : g_ParkState.tail.guestSpawnPoints)
            spawn = {320, 640, 7, 2};
        reset();
        for (const GuestSpawnPoint& spawn : g_ParkState.tail.guestSpawnPoints) {
            EXPECT_EQ(spawn.x, kSpawnPointNone);
            EXPECT_EQ(spawn.y, kSpawnPointNone);
            EXPECT_EQ(spawn.z, 0);
            EXPECT_EQ(spawn.direction, 0);
        }
    }
}

TEST_F(Park, OwnedLandCountsTilesWithEitherOwnershipBit)
{
    MapReset();
    ParkOwnedLandCount();
    EXPECT_EQ(g_ParkState.ownedLandCount, 0);
    // Positions are in map units, 32 to a tile. Ownership is in bits 0x20 and 0x10, and the low
    // four bits must not count.
    MapGetSurfaceElement(32 * 10, 32 * 10)->data[3] = 0x20;  // owned
    MapGetSurfaceElement(32 * 11, 32 * 10)->data[3] = 0x10;  // construction rights
    MapGetSurfaceElement(32 * 12, 32 * 10)->data[3] = 0x0F;  // edge bits only
    // Both bits on one tile count once, and tile 255 shows that the count reaches the far edge of
    // the map: owned, rights and both make 3.
    MapGetSurfaceElement(32 * 255, 32 * 255)->data[3] = 0x30;
    ParkOwnedLandCount();
    EXPECT_EQ(g_ParkState.ownedLandCount, 3);
}

// ---- Settings --------------------------------------------------------------------------------

TEST_F(Park, SetNameAcceptsUpTo31Characters)
{
    const std::string name31(31, 'a');
    const std::string name32(32, 'b');
    g_ParkState.tail.parkName = kTextParkNameDefault;
    EXPECT_TRUE(ParkSetName(name31.c_str()));
    uint16_t id = g_ParkState.tail.parkName;
    // Slots are taken from the top, 1023 first. 4 << 9 is the name flag and 0x8000 marks a user
    // string, so the id is 0x8BFF.
    EXPECT_EQ(id, 0x8000 + (1023 | 4 << 9)) << "the last free slot, with the park's name flag";
    EXPECT_EQ(UserString(id), name31);

    // A name too long or null is refused before anything is stored, and the park keeps its id.
    EXPECT_FALSE(ParkSetName(name32.c_str()));
    EXPECT_FALSE(ParkSetName(nullptr));
    EXPECT_EQ(g_ParkState.tail.parkName, id);

    EXPECT_TRUE(ParkSetName("Second"));
    EXPECT_EQ(UserString(g_ParkState.tail.parkName), "Second");
    // The old slot is empty while the new name stands in another. The new name is stored before
    // the old one is released, so a rename needs a free slot of its own.
    EXPECT_EQ(UserString(id), "") << "the old name is released";
}

TEST_F(Park, ARenameThatCannotBeStoredFails)
{
    struct Case {
        const char* what;
        int namesUsed;
        const char* name;
        uint16_t error;
    };
    const Case cases[] = {
        {"name in use", 10, "Name 5", kTextIdNameInUse},
        {"no free slot", 1024, "Fresh", kTextIdTooManyNames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Ten names hold "Name 5", while 1,024 fill each slot. The two cases fail in the name
        // store for different reasons.
        FillUserStrings(c.namesUsed);
        g_ParkState.tail.parkName = kTextParkNameDefault;
        EXPECT_FALSE(ParkSetName(c.name));
        EXPECT_EQ(g_uErrorMessageId, c.error);
        EXPECT_EQ(g_ParkState.tail.parkName, kTextParkNameDefault);

        // The window call goes through the same store and must not replace its specific message
        // with the general refusal.
        EXPECT_FALSE(ParkWindowSetText(1, c.name));
        EXPECT_EQ(g_uErrorMessageId, c.error) << "the window keeps the store's reason";
    }
}

TEST_F(Park, RenamingToTheSameNameKeepsIt)
{
    // The current name is compared in the game's own encoding, so a name
    // with a letter outside ASCII is recognised as unchanged too.
    for (const char* name : {"River Park", "Caf\xC3\xA9 Park"}) {
        SCOPED_TRACE(name);
        // The first call puts the name into the store. Storing it again would hit the rule against
        // duplicate names, so the unchanged name has to be recognised before the store is asked.
        ASSERT_TRUE(ParkWindowSetText(1, name));
        const uint16_t id = g_ParkState.tail.parkName;
        g_uErrorMessageId = kTextIdNone;
        EXPECT_TRUE(ParkWindowSetText(1, name));
        EXPECT_EQ(g_ParkState.tail.parkName, id);
        EXPECT_EQ(g_uErrorMessageId, kTextIdNone);
    }
}

TEST_F(Park, WindowTextValueAndToggle)
{
    g_uErrorMessageId = kTextIdNone;
    // An empty name has its own message; a number that is not a text setting gets the general
    // refusal.
    EXPECT_FALSE(ParkWindowSetText(1, ""));
    EXPECT_EQ(g_uErrorMessageId, kTextNameEmpty);
    EXPECT_FALSE(ParkWindowSetText(2, "Name"));
    EXPECT_EQ(g_uErrorMessageId, kTextParkSettingRefused);
    g_uErrorMessageId = kTextIdNone;
    EXPECT_TRUE(ParkWindowSetText(1, "River Park"));
    EXPECT_EQ(UserString(g_ParkState.tail.parkName), "River Park");
    EXPECT_EQ(g_uErrorMessageId, kTextIdNone);

    // Setting 3 is the entry fee, up to 1,000. 1,001 is refused rather than reduced, so the 250
    // stays.
    EXPECT_TRUE(ParkWindowSetValue(3, 250));
    EXPECT_EQ(g_ParkState.tail.entryFee, 250);
    EXPECT_FALSE(ParkWindowSetValue(3, 1001));
    EXPECT_FALSE(ParkWindowSetValue(7, 10));
    g_uParkFlags = kParkFlagNoMoney;
    EXPECT_FALSE(ParkWindowSetValue(3, 10));
    // In a park without money neither the fee nor the open state can be changed here, though both
    // work under other flags.
    EXPECT_FALSE(ParkWindowSetToggle(2, true)) << "a park without money stays as it is";
    EXPECT_EQ(g_ParkState.tail.entryFee, 250);

    g_uParkFlags = 0;
    EXPECT_TRUE(ParkWindowSetToggle(2, true));
    EXPECT_NE(g_uParkFlags & kParkFlagOpen, 0u);
    EXPECT_TRUE(ParkWindowSetToggle(2, false));
    EXPECT_EQ(g_uParkFlags & kParkFlagOpen, 0u);
    EXPECT_FALSE(ParkWindowSetToggle(0, true));
}

TEST_F(Park, OptionCommand)
{
    struct Case {
        GameCommandFlags flags;
        int32_t option;
        int32_t value;
        uint32_t parkFlagsBefore;
        uint32_t parkFlagsAfter;
        uint32_t priceFlags[2];
    };
    // A flag word of 0 is a query. The close row keeps bit 16 set, so closing clears just the open
    // bit. The price options replace one 32-bit half each, and -1 sets all of its bits.
    const Case cases[] = {
        {kCommandFlagApply, kParkOptionOpen, 0, 0, kParkFlagOpen, {0, 0}},
        {0, kParkOptionOpen, 0, 0, 0, {0, 0}}, // query: nothing changes
        {kCommandFlagApply, kParkOptionClose, 0, kParkFlagOpen | 16, 16, {0, 0}},
        {kCommandFlagApply, kParkOptionItemPricesLow, 0x55, 0, 0, {0x55, 0}},
        {kCommandFlagApply, kParkOptionItemPricesHigh, -1, 0, 0, {0, 0xFFFFFFFFu}},
        {kCommandFlagApply, 9, 5, 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        g_uParkFlags = c.parkFlagsBefore;
        g_ParkState.itemPriceFlags[0] = g_ParkState.itemPriceFlags[1] = 0;
        g_bExpenditureCategory = 0;
        int32_t value = c.value;
        EXPECT_EQ(GameCommandExecute(kCommandParkSetOption, 0, 0, c.flags, 0, c.option, 0, 0, &value), 0);
        // The expenditure category is set on each path, also for a query and for the unknown
        // option 9.
        EXPECT_EQ(g_bExpenditureCategory, 4);
        EXPECT_EQ(g_uParkFlags, c.parkFlagsAfter);
        EXPECT_EQ(g_ParkState.itemPriceFlags[0], c.priceFlags[0]);
        EXPECT_EQ(g_ParkState.itemPriceFlags[1], c.priceFlags[1]);
    }
}

TEST_F(Park, UniformColourRecoloursThatStaffTypeOnly)
{
    Entity& handyman = AddStaff(0);
    Entity& mechanic = AddStaff(1);
    Entity& guest = AddGuest();
    StaffSetUniformColour(1, 21);
    EXPECT_EQ(g_ParkState.staffUniformColours[1], 21);
    EXPECT_EQ(mechanic.person.colour1, 21);
    EXPECT_EQ(mechanic.person.colour2, 21);
    EXPECT_EQ(handyman.person.colour1, 0);
    EXPECT_EQ(guest.person.colour1, 0);
    // Colours exist for staff types 0 to 2, so type 3 has no entry. The check on the last entry
    // catches a write that lands there.
    StaffSetUniformColour(3, 9); // entertainers wear costumes
    EXPECT_EQ(g_ParkState.staffUniformColours[2], 0);
}

TEST_F(Park, WindowRecord)
{
    g_ParkState.parkRating = 640;
    g_ParkState.guestsInPark = 321;
    g_ParkState.ownedLandCount = 7;
    g_ParkState.tail.entryFee = 120;
    g_uParkFlags = kParkFlagOpen | kParkFlagRecordNamePending;
    // Slots 1 and 3 are used with gaps around them. The record lists held awards packed from index
    // 0, in slot order.
    g_ParkState.awards[1] = {3, 12};
    g_ParkState.awards[3] = {1, 0};
    g_ParkState.park.objectiveStatus = 4567;
    AddRide(0, 5);
    AddRide(9, 5);
    AddStaff(2);
    // Counter 9 is one month into the second year of 8 months, shown as month 3 of year 2.
    g_GameDate = {9, 0};

    ParkInfoRecord record = {};
    ParkWindowFill(&record);
    EXPECT_EQ(record.filled, 1);
    EXPECT_EQ(record.tabIcons[6], 6);
    // Compares addresses: the record points at the live history and holds no copy, so later weeks
    // show up in it.
    EXPECT_EQ(record.ratingHistory, g_ParkState.ratingHistory);
    EXPECT_EQ(record.feeEditable, 1);
    EXPECT_EQ(record.entryFee.current, 120);
    EXPECT_EQ(record.entryFee.maximum, 1000);
    EXPECT_EQ(record.entryFee.step, 10);
    EXPECT_EQ(record.month, 3);
    EXPECT_EQ(record.year, 2);
    EXPECT_EQ(record.parkOpen, 1);
    EXPECT_EQ(record.parkRating, 640);
    EXPECT_EQ(record.guestsInPark, 321);
    // Each tile is 10 square metres or 110 square feet, so 7 tiles give 70 and 770.
    EXPECT_EQ(record.areaSquareMetres, 70);
    EXPECT_EQ(record.areaSquareFeet, 770);
    EXPECT_EQ(record.objectiveStatus, 4567);
    EXPECT_EQ(record.namePending, 1);
    EXPECT_EQ(record.rideCount, 2);
    EXPECT_EQ(record.staffCount, 1);
    ASSERT_EQ(record.awardCount, 2);
    EXPECT_EQ(record.awards[0].type, 12);
    EXPECT_EQ(record.awards[1].type, 0);

    // Setting 0 changes the shown fee in the record filled last, which the window code keeps hold
    // of. The park's own fee changes through setting 3.
    EXPECT_TRUE(ParkWindowSetValue(0, 300));
    EXPECT_EQ(record.entryFee.current, 300) << "the shown fee";
    EXPECT_EQ(g_ParkState.tail.entryFee, 120);
}

// The frame is reduced before it is added to a page's first image: 23 becomes 20 for the guests,
// 99 becomes 4 for the gate. Just the first image and the number of images are checked.
TEST_F(Park, TabIcons)
{
    struct Case {
        int tab;
        bool animated;
        uint32_t frame;
        uint32_t image;
        int count;
    };
    // Each page's face shows its subject.
    const Case cases[] = {
        {0, false, 99, 5280, 3},     {0, true, 99, 5280 + 4, 3},                               // the gate
        {1, true, 5, 5288 + 2, 1},                                                             // the rating: a heart
        {2, true, 23, GuestAnimationFirstImage() + 1 + 20 + 0xA9E00000u, 1},                   // the guests
        {3, true, 33, 5312 + 1, 1},                                                            // the admission: a ticket
        {4, true, 100, 5410 + 2, 1},                                                           // the statistics: a chart
        {5, true, 7, 5562, 1},                                                                 // the objective: a trophy
        {6, true, 7, kImageAwardFirst, 1},                                                     // the awards: a rosette
        {9, true, 7, 5235, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Zeroed for each case, so an image or count left by the case before can't satisfy the
        // checks.
        ParkTabImages images = {};
        ParkAwardImageSetup(c.tab, c.animated, c.frame, &images);
        EXPECT_EQ(images.images[0], c.image);
        EXPECT_EQ(images.count, c.count);
    }
}
