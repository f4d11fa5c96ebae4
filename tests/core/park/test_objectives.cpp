/*
 * Drives the park's objective, rating warning, entry fee warning and award code through global
 * state and checks what is left there. A test picks a goal with StartObjective or prepares award
 * conditions, writes the rating, guests, money and date it needs, then calls the daily or monthly
 * function by hand, so time moves just when the test moves it. Results are read from the objective
 * status, the park flags, the award slots and the calls recorded by the fixture, such as news
 * items and opened windows. Globals and recorded calls outlive a loop turn, so table tests either
 * rebuild the fixture or overwrite what a case depends on.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/base/random.h"
#include "core/base/screen_mode.h"
#include "core/files/scenario_records.h"
#include "core/park/news.h"
#include "core/park/objectives.h"
#include "core/park/park.h"
#include "tests/core/park_fixture.h"

namespace {
// The helpers write the globals directly and leave everything else as it was. After a TearDown and
// SetUp pair they have to be called again.
class Objectives : public ParkFixture {
public:
    // Open coasters in rides 0.., each of its own object (category 2 in its second byte).
    void Coasters(int count, uint16_t excitement)
    {
        // Ride i uses object i, so the rides count as different coasters for the ten coasters
        // kind. Excitement is in hundredths: 600 means 6.00.
        for (int i = 0; i < count; ++i) {
            LoadRideObject(i, {2, 255, 255}, 255, 0, 2);
            AddRide(i, 2, static_cast<uint8_t>(i)).excitement = excitement;
        }
    }

    // The scenario key of a park started from a file of the game data folder.
    void SetScenarioKey(const char* fileName)
    {
        char* key = g_ParkState.park.scenarioKey;
        // Clearing first gives the copied name its closing zero, since memcpy below copies the
        // characters without one. The name must leave at least four more bytes in the key for the
        // zero and the three bytes behind it.
        std::memset(key, 0, sizeof g_ParkState.park.scenarioKey);
        size_t length = std::strlen(fileName);
        std::memcpy(key, fileName, length);
        key[length + 1] = static_cast<char>(0x80);
        key[length + 2] = ' ';
        key[length + 3] = 22;
    }
    // Also puts the status back to in progress, so a second call in one test starts a new attempt.
    // The date, the warning count and the record value are not touched and carry over.
    void StartObjective(uint8_t kind, uint8_t year, uint16_t guests, int32_t value)
    {
        g_ParkState.objectiveType = kind;
        g_ParkState.objectiveYear = year;
        g_ParkState.objectiveGuests = guests;
        g_ParkState.objectiveValue = value;
        g_ParkState.park.objectiveStatus = kObjectiveStatusInProgress;
    }
    // Holds kObjectiveStatusInProgress, kObjectiveStatusFailed or, once the objective is met, the
    // company value at that moment.
    int32_t Status() const { return g_ParkState.park.objectiveStatus; }

    // Random state whose next draw gives the award type.
    static void SeedAwardDraw(int type)
    {
        // Tries seeds on copies of the state, so the seed that matched can be stored undrawn. The
        // low byte of the draw is scaled to 0..16: bytes 46 to 60 give type 3, as 46 x 17 = 782
        // and 60 x 17 = 1,020 both shift down to 3. A type above 16 can't match, and the loop
        // would not end.
        for (uint32_t seed = 1;; ++seed) {
            uint32_t s0 = seed;
            uint32_t s1 = 0x5A5A5A5A;
            uint32_t r = RandomNextFrom(&s0, &s1);
            if (static_cast<int>(((r & 0xFF) * 17) >> 8) == type) {
                g_aRandomState[0] = seed;
                g_aRandomState[1] = 0x5A5A5A5A;
                return;
            }
        }
    }
    // Park conditions under which award 3 (best value) passes.
    static void MakeBestValuePark()
    {
        // Replaces the whole flag word, so any other park flag set before is lost. The ride value
        // sum of 400 is well above the fee of 100.
        g_uParkFlags = kParkFlagOpen;
        g_ParkState.rideValueSum = 400;
        g_ParkState.tail.entryFee = 100;
    }
};
} // namespace

// ---- Timelines ----------------------------------------------------------------------------

TEST_F(Objectives, GuestsByDateIsDecidedAtTheEndOfItsYear)
{
    // Both limits are inclusive: rating 600 with 1,000 guests is enough, and one less of either
    // fails.
    struct Case {
        uint16_t rating;
        uint16_t guests;
        bool met;
    };
    const Case cases[] = {{600, 1000, true}, {599, 1000, false}, {600, 999, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rating << "/" << c.guests);
        // gtest has already run SetUp once, so each turn tears down first and the calls stay
        // paired with the final TearDown. The window counts below rely on the fresh call list.
        TearDown();
        SetUp();
        SetScenarioKey("guests.sc6");
        StartObjective(kObjectiveGuestsByDate, 4, 1000, 0);
        g_ParkState.parkRating = c.rating;
        g_ParkState.guestsInPark = c.guests;
        g_ParkState.parkValue = 20000;
        g_iParkCash = 3000;
        g_iParkLoan = 1000;
        // A year has 8 months here, so year 4 ends at counter 32. Months 0 to 31 must leave the
        // objective open even when its targets are already reached.
        for (uint16_t month = 0; month < 32; ++month) {
            g_GameDate.monthCounter = month;
            ObjectiveCheck();
            ASSERT_EQ(Status(), kObjectiveStatusInProgress) << month;
        }
        g_GameDate.monthCounter = 32;
        ObjectiveCheck();
        // A met objective stores the company value, park value plus cash minus loan: 20000 + 3000
        // - 1000 = 22000.
        EXPECT_EQ(Status(), c.met ? 22000 : kObjectiveStatusFailed);
        EXPECT_EQ(Calls("HudBridgeOpenParkInfo").size(), c.met ? 1u : 0u);
        EXPECT_EQ(Calls("HudBridgeOpenParkInfo2").size(), c.met ? 0u : 1u);
        // With rating 999 the 599/1000 case would now pass if it were tested again, so an
        // unchanged status shows that a failure is final.
        g_ParkState.parkRating = 999;
        g_GameDate.monthCounter = 33;
        ObjectiveCheck();
        EXPECT_EQ(Status(), c.met ? 22000 : kObjectiveStatusFailed) << "decided once";
    }
}

// The title park plays behind the menus: its objective is never decided,
// whatever its date, and no park window opens over the menu; nor do the
// rating warnings close it.
TEST_F(Objectives, TheTitleParkDecidesNoObjective)
{
    struct Case {
        uint8_t kind;
        uint16_t rating;
    };
    // On a normal screen the first two rows would be decided at the end of year 1, one met and one
    // failed, and the third would run into the rating warnings.
    const Case cases[] = {{kObjectiveGuestsByDate, 999}, {kObjectiveGuestsByDate, 100}, {kObjectiveGuestsAndRating, 100}};
    const uint8_t mode = g_bScreenMode;
    for (const Case& c : cases) {
        StartObjective(c.kind, 1, 0, 0);
        g_bScreenMode = kScreenModeTitle;
        g_uParkFlags = kParkFlagOpen;
        g_ParkState.parkRating = c.rating;
        // The 39 turns pass the deadline at month 8 and also make 39 daily calls, more than the 29
        // that close a park. Month 0 is left out because warnings don't count there.
        for (uint16_t month = 1; month < 40; ++month) {
            g_GameDate.monthCounter = month;
            ObjectiveCheck();
            RatingWarningDaily();
        }
        EXPECT_EQ(Status(), kObjectiveStatusInProgress) << int(c.kind);
        EXPECT_NE(g_uParkFlags & kParkFlagOpen, 0u) << int(c.kind);
        EXPECT_TRUE(Calls("HudBridgeOpenParkInfo").empty());
        EXPECT_TRUE(Calls("HudBridgeOpenParkInfo2").empty());
        // The next case and later tests expect the earlier mode. The checks above are EXPECT, not
        // ASSERT, so a failing one still reaches this line.
        g_bScreenMode = mode;
    }
}

// Year 2 ends at counter 16. The limit is inclusive: 50000 meets a target of 50000 and fails one
// of 50001. The second attempt starts with the counter already at 16 and is decided by its first
// check.
TEST_F(Objectives, ParkValueByDate)
{
    SetScenarioKey("value.sc6");
    StartObjective(kObjectiveParkValueByDate, 2, 0, 50000);
    g_ParkState.parkValue = 50000;
    g_GameDate.monthCounter = 15;
    ObjectiveCheck();
    EXPECT_EQ(Status(), kObjectiveStatusInProgress);
    g_GameDate.monthCounter = 16;
    ObjectiveCheck();
    EXPECT_EQ(Status(), 50000);

    StartObjective(kObjectiveParkValueByDate, 2, 0, 50001);
    ObjectiveCheck();
    EXPECT_EQ(Status(), kObjectiveStatusFailed);
}

// Walks one bad rating through the whole chain: no count in month 0, four warnings within 28
// counted days, then closure, failure and less happy new guests on day 29.
TEST_F(Objectives, RatingBelow700WarnsWeeklyThenClosesTheParkOnDay29)
{
    SetScenarioKey("rating.sc6");
    StartObjective(kObjectiveGuestsAndRating, 0, 1500, 0);
    g_uParkFlags = kParkFlagOpen;
    g_ParkState.parkRating = 690;
    g_ParkState.newGuestHappiness = 128;

    g_GameDate.monthCounter = 0;
    RatingWarningDaily();
    EXPECT_EQ(g_ParkState.ratingWarningCount, 0) << "never in the first month";

    g_GameDate.monthCounter = 1;
    for (int day = 1; day <= 28; ++day)
        RatingWarningDaily();
    // The four warnings are compared as a complete list in order, so an extra or repeated item
    // fails too. The test fixes their number by day 28, not the day of each.
    EXPECT_EQ(News(), (std::vector<std::pair<int, int>>{{9, 3075}, {9, 3076}, {9, 3077}, {9, 3078}}));
    EXPECT_EQ(Status(), kObjectiveStatusInProgress);

    RatingWarningDaily();
    EXPECT_EQ(News().back(), (std::pair<int, int>{9, 3079}));
    EXPECT_EQ(g_uParkFlags & kParkFlagOpen, 0u);
    EXPECT_EQ(Status(), kObjectiveStatusFailed);
    EXPECT_EQ(g_ParkState.newGuestHappiness, 50);
    EXPECT_EQ(Calls("HudBridgeOpenParkInfo2").size(), 1u);

    // Rating 800 would clear the count of an objective in progress. Here the failure has ended the
    // counting, so the 29 stays.
    g_ParkState.parkRating = 800;
    RatingWarningDaily();
    EXPECT_EQ(g_ParkState.ratingWarningCount, 29) << "a failed objective keeps its count";
}

// A rating of exactly 700 is good enough twice over: it clears the warning count, and together
// with 1,500 guests it meets the objective without waiting for a date.
TEST_F(Objectives, RatingRecoveringResetsTheWarnings)
{
    StartObjective(kObjectiveGuestsAndRating, 0, 1500, 0);
    g_GameDate.monthCounter = 3;
    g_ParkState.parkRating = 650;
    for (int day = 0; day < 10; ++day)
        RatingWarningDaily();
    EXPECT_EQ(g_ParkState.ratingWarningCount, 10);
    g_ParkState.parkRating = 700;
    RatingWarningDaily();
    EXPECT_EQ(g_ParkState.ratingWarningCount, 0);

    g_ParkState.guestsInPark = 1500;
    ObjectiveCheck();
    EXPECT_NE(Status(), kObjectiveStatusInProgress) << "met at 700 with the guests";
}

// Any status other than in progress is final. 40 days at rating 100 would be enough to close the
// park, yet the stored company value, the open flag and the news list stay as they are.
TEST_F(Objectives, AMetObjectiveIsNeverTurnedIntoAFailure)
{
    StartObjective(kObjectiveGuestsAndRating, 0, 1500, 0);
    g_ParkState.park.objectiveStatus = 12345;
    g_uParkFlags = kParkFlagOpen;
    g_GameDate.monthCounter = 9;
    g_ParkState.parkRating = 100;
    for (int day = 0; day < 40; ++day)
        RatingWarningDaily();
    EXPECT_TRUE(News().empty());
    EXPECT_EQ(Status(), 12345);
    EXPECT_NE(g_uParkFlags & kParkFlagOpen, 0u);
}

// The daily call takes 7 off the penalty, or 40 in a park without money, and stops at 0. The field
// is unsigned 16 bits, so 5 - 7 would otherwise wrap to 65,534.
TEST_F(Objectives, PenaltyDecaysDaily)
{
    struct Case {
        uint32_t flags;
        uint16_t before;
        uint16_t after;
    };
    const Case cases[] = {{0, 100, 93}, {0, 5, 0}, {kParkFlagNoMoney, 100, 60}, {kParkFlagNoMoney, 40, 0}};
    for (const Case& c : cases) {
        g_uParkFlags = c.flags;
        g_ParkState.ratingPenalty = c.before;
        RatingWarningDaily();
        EXPECT_EQ(g_ParkState.ratingPenalty, c.after);
    }
}

// ---- Kinds ---------------------------------------------------------------------------------

TEST_F(Objectives, KindsTestedWhileInProgress)
{
    // The park function runs after the fixture is rebuilt and takes the fixture as a parameter,
    // because a lambda without captures is what converts to a plain function pointer.
    struct Case {
        const char* what;
        uint8_t kind;
        int32_t value;
        void (*park)(Objectives&);
        bool met;
    };
    const Case cases[] = {
        {"ride income reached", kObjectiveRideIncome, 5000, [](Objectives&) { g_ParkState.expenditure[1][5] = 5000; }, true},
        {"ride income short", kObjectiveRideIncome, 5000, [](Objectives&) { g_ParkState.expenditure[1][5] = 4999; }, false},
        {"shop profit reached", kObjectiveShopProfit, 300,
         [](Objectives&) {
             // Shop profit adds two categories with costs stored as negative amounts: 500 - 200 =
             // 300, exactly the target.
             g_ParkState.expenditure[1][6] = 500;
             g_ParkState.expenditure[1][7] = -200;
         },
         true},
        {"shop profit this month only", kObjectiveShopProfit, 300, [](Objectives&) { g_ParkState.expenditure[0][6] = 500; },
         false},
        {"loan repaid, value reached", kObjectiveRepayLoan, 9000,
         [](Objectives&) {
             g_iParkLoan = 0;
             g_ParkState.parkValue = 9000;
         },
         true},
        {"loan outstanding", kObjectiveRepayLoan, 9000,
         [](Objectives&) {
             g_iParkLoan = 1;
             g_ParkState.parkValue = 9000;
         },
         false},
        {"ten coasters", kObjectiveTenCoasters, 0, [](Objectives& o) { o.Coasters(10, 600); }, true},
        {"nine coasters", kObjectiveTenCoasters, 0, [](Objectives& o) { o.Coasters(9, 600); }, false},
        {"ten coasters, one dull", kObjectiveTenCoasters, 0,
         [](Objectives& o) {
             // Each of the ten needs at least 6.00 excitement, so a single 599 brings the count to
             // nine.
             o.Coasters(10, 600);
             g_ParkState.park.rides[4].excitement = 599;
         },
         false},
        {"ten rides of one coaster object", kObjectiveTenCoasters, 0,
         [](Objectives& o) {
             o.Coasters(10, 600);
             // Different ride objects are counted, not rides: ten coasters sharing object 0 count
             // as one.
             for (int i = 0; i < 10; ++i)
                 g_ParkState.park.rides[i].objectIndex = 0;
         },
         false},
        {"five coasters finished", kObjectiveFinishFiveCoasters, 650,
         [](Objectives& o) {
             for (int i = 0; i < 5; ++i)
                 o.AddRide(i, 2).excitement = 650;
         },
         true},
        {"one of five unrated", kObjectiveFinishFiveCoasters, 650,
         [](Objectives& o) {
             for (int i = 0; i < 5; ++i)
                 o.AddRide(i, 2).excitement = 650;
             // 0xFFFF marks a ride without ratings. As a plain number it lies above 650, so it has
             // to be ruled out before the comparison.
             g_ParkState.park.rides[3].excitement = 0xFFFF;
         },
         false},
        {"have fun", kObjectiveHaveFun, 0, [](Objectives&) { g_ParkState.parkRating = 999; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        SetScenarioKey("kinds.sc6");
        StartObjective(c.kind, 1, 0, c.value);
        g_GameDate.monthCounter = 3;
        c.park(*this);
        ObjectiveCheck();
        EXPECT_EQ(Status() != kObjectiveStatusInProgress, c.met);
        EXPECT_NE(Status(), kObjectiveStatusFailed) << "these kinds never fail";
    }
}

// ---- Success and the record ---------------------------------------------------------------------

TEST_F(Objectives, MetObjectiveRecordsTheBestCompanyValueOnly)
{
    SetScenarioKey("record.sc6");
    // Slot 0 is empty and the park's entrance sits in slot 1, so code that looks for an entrance
    // has to pass over unused slots.
    g_ParkState.park.parkEntrances.x[0] = kParkEntranceNone;
    g_ParkState.park.parkEntrances.x[1] = 96;
    g_ParkState.park.parkEntrances.y[1] = 128;
    g_ParkState.parkRating = 812;
    StartObjective(kObjectiveRepayLoan, 3, 0, 100);
    g_ParkState.parkValue = 5000;
    ObjectiveCheck();
    ASSERT_EQ(Status(), 5000);
    // The pointer is read again after the naming and after the second completion, so the record
    // has to be changed in place.
    ScenarioRecord* record = ScenarioRecordFindByKey(g_ParkState.park.scenarioKey);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->score, 5000);
    EXPECT_EQ(record->parkRating, 812);
    EXPECT_EQ(record->objectiveType, kObjectiveRepayLoan);
    EXPECT_EQ(record->objectiveValue, 100);
    EXPECT_EQ(g_ParkState.park.recordCompanyValue, 5000);
    EXPECT_NE(g_uParkFlags & kParkFlagRecordNamePending, 0u);
    std::vector<RecordedCall> news = Calls("NewsItemAdd");
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].a, kNewsTypeLocation);
    EXPECT_EQ(news[0].b, kTextNewsObjectiveMet);
    EXPECT_EQ(Arg32(news[0].args, 0), 5000);
    EXPECT_EQ(Calls("HudBridgeOpenParkInfo").size(), 1u);

    ObjectiveRecordName("Ann");
    EXPECT_STREQ(record->playerName, "Ann");
    EXPECT_EQ(g_uParkFlags & kParkFlagRecordNamePending, 0u);

    // A second completion with a lower company value: success, record kept.
    StartObjective(kObjectiveRepayLoan, 3, 0, 100);
    // 3,000 is below the record of 5,000: the status and the news give the new value, while the
    // record keeps its score and name and no new name is asked for.
    g_ParkState.parkValue = 3000;
    ObjectiveCheck();
    EXPECT_EQ(Status(), 3000);
    EXPECT_EQ(record->score, 5000);
    EXPECT_STREQ(record->playerName, "Ann");
    EXPECT_EQ(g_ParkState.park.recordCompanyValue, 5000);
    EXPECT_EQ(g_uParkFlags & kParkFlagRecordNamePending, 0u);
    // The recorded calls were not cleared, so this counts the windows of both completions.
    EXPECT_EQ(Calls("HudBridgeOpenParkInfo").size(), 2u);
    EXPECT_EQ(Arg32(Calls("NewsItemAdd").back().args, 0), 3000);
}

// The warning comes when the ride value sum plus half of it is still below the fee, in an open
// park. A fee of 0 can't be above any sum.
TEST_F(Objectives, EntryFeeWarning)
{
    struct Case {
        bool open;
        uint16_t fee;
        uint16_t valueSum;
        bool warned;
    };
    const Case cases[] = {
        {true, 100, 60, true},   // 60 + 30 < 100
        {true, 100, 67, false},  // 67 + 33 = 100
        {false, 100, 0, false},
        {true, 0, 0, false},
    };
    for (const Case& c : cases) {
        ClearCalls();
        g_uParkFlags = c.open ? kParkFlagOpen : 0;
        g_ParkState.tail.entryFee = c.fee;
        g_ParkState.rideValueSum = c.valueSum;
        EntryFeeWarningMonthly();
        EXPECT_EQ(News().size(), c.warned ? 1u : 0u) << c.fee << "/" << c.valueSum;
        if (c.warned) {
            EXPECT_EQ(News()[0], (std::pair<int, int>{kNewsTypeLocation, kTextEntryFeeTooHigh}));
        }
    }
}

// ---- Awards ----------------------------------------------------------------------------------------

TEST_F(Objectives, AwardConflicts)
{
    // An award is refused while a conflicting type is held. The rows with an unrelated award held
    // show that holding one is no obstacle in itself.
    struct Case {
        int type;
        std::vector<uint16_t> held;
        bool granted;
    };
    const Case cases[] = {
        {3, {}, true},   {3, {5}, false}, {3, {11}, false}, {3, {0}, true},
        {0, {}, true},   {0, {1}, false}, {0, {4}, false},  {0, {7}, false}, {0, {2}, true},
        {5, {3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " with " << c.held.size() << " held");
        TearDown();
        SetUp();
        // The one park meets the conditions of awards 3 and 0 together, so a refusal in those rows
        // comes from the held award.
        MakeBestValuePark();
        g_ParkState.guestsInPark = 16;
        AddGuestsThinking(2, 26); // more than 16 / 16 untidy-park thoughts
        if (c.type == 5)
            g_ParkState.tail.entryFee = 500;
        for (size_t i = 0; i < c.held.size(); ++i)
            g_ParkState.awards[i] = {2, c.held[i]};
        EXPECT_EQ(AwardTest(c.type), c.granted);
    }
}

// The granting call leaves 4 months. Each later month end takes one, 3, 2, 1, 0, and a slot with 0
// months left is free.
TEST_F(Objectives, AwardGrantedIsHeldForFourFurtherMonthEnds)
{
    MakeBestValuePark();
    SeedAwardDraw(3);
    AwardsMonthly();
    EXPECT_EQ(g_ParkState.awards[0].type, 3);
    EXPECT_EQ(g_ParkState.awards[0].monthsLeft, 4);
    EXPECT_EQ(News(), (std::vector<std::pair<int, int>>{{kNewsTypeAward, kTextAwardNewsFirst + 3}}));

    g_uParkFlags = 0; // closed: nothing new, the held ones count down
    for (int month = 1; month <= 4; ++month) {
        AwardsMonthly();
        EXPECT_EQ(g_ParkState.awards[0].monthsLeft, 4 - month);
    }
    EXPECT_EQ(News().size(), 1u);
}

TEST_F(Objectives, NoAwardWhenConflictingOrAllSlotsHeld)
{
    MakeBestValuePark();
    // Slots 0, 1 and 3 are free, so it is the conflict with type 5 that stops the award. The held
    // one still counts down from 3 to 2.
    g_ParkState.awards[2] = {3, 5}; // worst value
    SeedAwardDraw(3);
    AwardsMonthly();
    EXPECT_TRUE(News().empty());
    EXPECT_EQ(g_ParkState.awards[0].monthsLeft, 0);
    EXPECT_EQ(g_ParkState.awards[2].monthsLeft, 2);

    // Five months each keep all four slots in use through the countdown of this call.
    const uint16_t held[4] = {10, 12, 14, 16};
    for (int i = 0; i < 4; ++i)
        g_ParkState.awards[i] = {5, held[i]};
    SeedAwardDraw(3);
    // Shows that these four types don't conflict with type 3, which leaves the lack of a free slot
    // as the reason for no award.
    ASSERT_TRUE(AwardTest(3));
    AwardsMonthly();
    EXPECT_TRUE(News().empty());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g_ParkState.awards[i].type, held[i]);
        EXPECT_EQ(g_ParkState.awards[i].monthsLeft, 4);
    }
}
