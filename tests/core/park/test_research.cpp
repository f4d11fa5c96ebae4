/*
 * Drives the park's research through its global state and checks list, progress, dates, costs and
 * news after the calls. The tests share one list format: invented items stand before the -1
 * marker, items to research between -1 and -2, alternative pairs between -2 and the end marker -3.
 * A typical test loads ride objects or scenery groups, writes the list with SetResearchList, calls
 * one research function and reads the list back with ResearchItems. The progress tests instead
 * step the game clock, so that phase changes come from ResearchUpdate itself. Objects must be
 * loaded before the calls that look up their types, names or scenery.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/random.h"
#include "core/objects/object_slots.h"
#include "core/park/finance.h"
#include "core/park/park.h"
#include "core/park/research.h"
#include "core/rides/rides.h"
#include "tests/core/park_fixture.h"
#include "tests/engine/log_capture.h"

namespace {
class Research : public ParkFixture {
protected:
    // Runs the research update on the next due tick; returns the steps taken
    // until the phase changes (or the limit).
    int StepsUntilPhaseChanges(int limit)
    {
        // Neither the clock nor the progress is reset here, so calls in a row follow one item from
        // phase to phase. The tick count must be a multiple of 32 at the start, or adding 32 would
        // not reach a due tick. A result of -1 means that the phase stayed the same for the whole
        // limit.
        uint8_t phase = g_ParkState.researchPhase;
        for (int step = 1; step <= limit; ++step) {
            g_uGameTicks += 32;
            ResearchUpdate();
            if (g_ParkState.researchPhase != phase)
                return step;
        }
        return -1;
    }
    bool RideTypeInvented(int type) const { return ResearchRideTypeIsInvented(type); }
    bool RideObjectInvented(int slot) const { return ResearchRideObjectIsInvented(slot); }

    // Fills the list to its 500 entries: -1, 497 scenery groups, -2, -3.
    void FillListToCapacity()
    {
        // 1 + 497 + 2 = 500 entries. Taking i modulo 19 keeps the group numbers within 0 to 18,
        // the range that list validation accepts, at the price of repeated groups.
        std::vector<std::pair<int32_t, uint8_t>> entries = {{-1, 0}};
        for (int i = 0; i < 497; ++i)
            entries.push_back({i % 19, 6});
        entries.push_back({-2, 0});
        entries.push_back({-3, 0});
        SetResearchList(entries);
    }
};
} // namespace

// ---- Progress ---------------------------------------------------------------------------

TEST_F(Research, FundingPointsPerLevelAndPhaseLength)
{
    struct Case {
        uint8_t level;
        int steps; // 32-tick steps of one phase; -1 never
    };
    // A phase ends when the added points pass the 16-bit range. At 160 points a step, 409 steps
    // give 65,440 and stay below 65,536, while step 410 gives 65,600 and ends the phase.
    const Case cases[] = {
        {0, -1},  // no funding: nothing moves
        {1, 410}, // ceil(65,536 / 160)
        {2, 263}, // ceil(65,536 / 250)
        {3, 164}, // ceil(65,536 / 400): 5,248 ticks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        g_ParkState.researchFundingLevel = c.level;
        g_ParkState.researchPhase = kResearchPhaseDesigning;
        g_ParkState.researchProgress = 0;
        // Starting from tick 0 lets the tick count itself be checked afterwards: 164 steps must
        // leave it at 5,248.
        g_uGameTicks = 0;
        EXPECT_EQ(StepsUntilPhaseChanges(1000), c.steps);
        if (c.steps > 0) {
            EXPECT_EQ(g_ParkState.researchPhase, kResearchPhaseCompleting);
            // The excess over 65,536 is dropped and not carried into the next phase: 410 steps of
            // 160 overshoot by 64, yet progress restarts at 0.
            EXPECT_EQ(g_ParkState.researchProgress, 0);
            EXPECT_EQ(g_uGameTicks, static_cast<uint32_t>(c.steps * 32));
        }
    }
}

TEST_F(Research, RunsOnlyEvery32TicksAndNotInTheEditors)
{
    g_ParkState.researchFundingLevel = 3;
    g_ParkState.researchPhase = kResearchPhaseDesigning;
    // Tick 33 is not a multiple of 32, so nothing is added. Tick 64 is, and adds one step of 400
    // points for level 3.
    g_uGameTicks = 33;
    ResearchUpdate();
    EXPECT_EQ(g_ParkState.researchProgress, 0);
    g_uGameTicks = 64;
    ResearchUpdate();
    EXPECT_EQ(g_ParkState.researchProgress, 400);
    // Tick 96 would be due, so the editor's screen mode alone keeps the progress at 400.
    g_bScreenMode = kScreenModeScenarioEditor;
    g_uGameTicks = 96;
    ResearchUpdate();
    EXPECT_EQ(g_ParkState.researchProgress, 400);
}

TEST_F(Research, AnItemTakesChoosingDesigningAndCompleting)
{
    // The item pairs ride type 7 with object slot 4. The object must list that type, and 255 fills
    // the type places it does not use.
    LoadRideObject(4, {7, 255, 255}, 2);
    const int32_t item = ResearchRideItem(7, 4);
    SetResearchList({{-1, 0}, {item, 2}, {-2, 0}, {-3, 0}});
    g_ParkState.researchFundingLevel = 3;
    g_ParkState.researchPriorityCategories = kResearchPriorityAll;

    EXPECT_EQ(StepsUntilPhaseChanges(1000), 164); // choosing
    EXPECT_EQ(g_ParkState.researchPhase, kResearchPhaseDesigning);
    EXPECT_EQ(g_ParkState.researchCurrentItem, item);
    EXPECT_EQ(ResearchItems(), (std::vector<int32_t>{item, -1, -2, -3})) << "the chosen item takes the marker's place";
    EXPECT_NE(g_ParkState.researchExpectedDay, kResearchExpectedNone);

    // The item already stands before the -1 marker while it is being designed, so its place in the
    // list does not yet mean that it can be built. The invented flags are set when the completing
    // phase ends, 3 x 164 = 492 steps after the start.
    EXPECT_EQ(StepsUntilPhaseChanges(1000), 164); // designing
    EXPECT_FALSE(RideTypeInvented(7));
    EXPECT_EQ(StepsUntilPhaseChanges(1000), 164); // completing
    EXPECT_EQ(g_ParkState.researchPhase, kResearchPhaseChoosing);
    EXPECT_TRUE(RideTypeInvented(7));
    EXPECT_TRUE(RideObjectInvented(4));
    EXPECT_EQ(g_ParkState.researchLastInventedItem, item);
    EXPECT_EQ(g_ParkState.researchExpectedDay, kResearchExpectedNone);
    EXPECT_EQ(g_ParkState.researchCategoriesLeft, 0);
    // The assertion stops the test when the news is missing, as the next line reads the first
    // recorded call without a check.
    ASSERT_EQ(News(), (std::vector<std::pair<int, int>>{{6, kTextResearchNewRide}}));
    EXPECT_EQ(Arg16(Calls("NewsItemAdd")[0].args, 0), kTextRideTypeNameFirst + 7);
}

TEST_F(Research, ChoosesThePreferredCategoryElseTheFirstItem)
{
    struct Case {
        uint8_t priorities;
        int32_t chosen;
    };
    const Case cases[] = {
        {0, 10},          // none preferred: the first after -1
        {1u << 3, 12},    // category 3
        {1u << 6, 10},    // no such item: the first
        {kResearchPriorityAll, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.priorities);
        // Choosing moves an item across the marker, so the list has to be written anew for each
        // row.
        SetResearchList({{-1, 0}, {10, 6}, {11, 6}, {12, 3}, {-2, 0}, {-3, 0}});
        // The usual list has two items of category 6. This one has none, which makes the
        // preference for category 6 fall back to the first item, 10.
        if (c.priorities == 1u << 6)
            SetResearchList({{-1, 0}, {10, 1}, {11, 2}, {12, 3}, {-2, 0}, {-3, 0}});
        g_ParkState.researchPriorityCategories = c.priorities;
        ResearchChooseNext();
        EXPECT_EQ(g_ParkState.researchCurrentItem, c.chosen);
        EXPECT_EQ(g_ParkState.researchPhase, kResearchPhaseDesigning);
        // The chosen item goes in front of the marker, wherever it stood before. Choosing 12 from
        // 10, 11, 12 gives 12, -1, 10, 11, -2, -3.
        EXPECT_EQ(ResearchItems()[0], c.chosen);
        EXPECT_EQ(ResearchItems()[1], -1);
    }
}

TEST_F(Research, AnEmptyListStaysInTheChoosingPhase)
{
    ResearchListClear();
    g_ParkState.researchFundingLevel = 3;
    // 2,000 steps at level 3 are enough for twelve phases of 164 steps, so the end of the choosing
    // phase is reached and finds no item to take.
    EXPECT_EQ(StepsUntilPhaseChanges(2000), -1);
    EXPECT_EQ(g_ParkState.researchPhase, kResearchPhaseChoosing);
    EXPECT_EQ(g_ParkState.researchExpectedDay, kResearchExpectedNone);
}

TEST_F(Research, NoItemAndTheMarkersHaveNoName)
{
    // Before the first choice the current item is -1; its name must not be
    // read from some other text's place.
    ResearchProgressReset();
    for (int32_t item : {-1, -2, -3})
        EXPECT_EQ(ResearchItemNameId(item), kTextIdNone) << item;
}

TEST_F(Research, ExpectedDate)
{
    struct Case {
        uint8_t level;
        uint8_t phase;
        uint16_t progress;
        uint16_t monthCounter;
        uint16_t monthProgress;
        uint8_t day;
        uint8_t month;
    };
    // The steps left are rounded down and a step moves the month by 128 of its 65,536 parts. In
    // the first row 65,536 / 400 gives 163 steps, 163 x 128 = 20,864, and 20,864 x 31 / 65,536
    // gives day 9. Phase 1 still has two phases ahead, hence 131,072 / 400 = 327 steps. In the
    // third row 60,000 + 41,856 runs 36,320 into the next month, and 36,320 x 30 / 65,536 gives
    // day 16.
    const Case cases[] = {
        {3, 2, 0, 0, 0, 9, 0},          // 163 steps: d = 20,864; 31 days
        {3, 1, 0, 0, 0, 19, 0},         // 327 steps: d = 41,856
        {3, 1, 0, 0, 60000, 16, 1},     // into April (30 days)
        {1, 1, 0, 7, 0, 18, 0},         // 819 steps: a month and 307 steps on, past October
        {3, 0, 0, 0, 0, 255, 0},        // choosing: none
        {0, 1, 0, 0, 0, 255, 0},        // no funding: none
    };
    for (const Case& c : cases) {
        // The casts make the stream print the two bytes as numbers; a uint8_t would come out as a
        // character.
        SCOPED_TRACE(testing::Message() << int{c.level} << "/" << int{c.phase} << "/" << c.monthProgress);
        g_ParkState.researchFundingLevel = c.level;
        g_ParkState.researchPhase = c.phase;
        g_ParkState.researchProgress = c.progress;
        g_GameDate = {c.monthCounter, c.monthProgress};
        // Clears the month left by the row before, since the rows without a date compare it with 0
        // as well.
        g_ParkState.researchExpectedMonth = 0;
        ResearchExpectedDate();
        EXPECT_EQ(g_ParkState.researchExpectedDay, c.day);
        EXPECT_EQ(g_ParkState.researchExpectedMonth, c.month);
    }
}

// A new park's saved set of categories left is empty until its first
// invention; the finance window reads the categories from the list itself.
TEST_F(Research, TheFinanceWindowOffersTheCategoriesOfTheListBeforeAnyInvention)
{
    // Items 1, 2 and 3 between -1 and -2 count. Item 5 is already invented, and item 7 behind -2
    // is an alternative, so its category 1 must not appear.
    SetResearchList({{5, 6}, {-1, 0}, {1, 6}, {2, 0}, {3, 4}, {-2, 0}, {7, 1}, {-3, 0}});
    g_ParkState.researchCategoriesLeft = 0;
    EXPECT_EQ(FinanceWindowOpen().researchCategoriesLeft, (1u << 6) | (1u << 0) | (1u << 4));
    EXPECT_EQ(g_ParkState.researchCategoriesLeft, 0) << "the saved set waits for an invention";

    SetResearchList({{5, 6}, {-1, 0}, {-2, 0}, {7, 1}, {-3, 0}});
    // A full saved set shows that the window takes nothing from it: with no item between -1 and -2
    // the answer is 0, whatever was saved.
    g_ParkState.researchCategoriesLeft = 0x7F;
    EXPECT_EQ(FinanceWindowOpen().researchCategoriesLeft, 0) << "nothing left to research";
}

TEST_F(Research, CategoriesLeftAndWeeklyCost)
{
    // Both sections outside the markers hold items here. Categories 1 and 2 occur just behind -2
    // and must stay out of the saved set.
    SetResearchList({{5, 6}, {-1, 0}, {1, 6}, {2, 0}, {3, 4}, {-2, 0}, {7, 1}, {8, 2}, {-3, 0}});
    ResearchCategoriesLeft();
    EXPECT_EQ(g_ParkState.researchCategoriesLeft, (1u << 6) | (1u << 0) | (1u << 4));

    struct Case {
        uint8_t level;
        uint32_t flags;
        int32_t spent;
    };
    // The last row has the highest level together with the flag for a park without money, so the
    // flag must win over the level. Spending is booked as a negative amount, for example -1,000 at
    // level 3.
    const Case cases[] = {{0, 0, 0}, {1, 0, 250}, {2, 0, 500}, {3, 0, 1000}, {3, kParkFlagNoMoney, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        g_iParkCash = 10000;
        g_ParkState.expenditure[0][12] = 0;
        g_ParkState.researchFundingLevel = c.level;
        g_uParkFlags = c.flags;
        ResearchWeeklyCost();
        EXPECT_EQ(g_iParkCash, 10000 - c.spent);
        EXPECT_EQ(g_ParkState.expenditure[0][12], -c.spent);
    }
}

// ---- Inventing ---------------------------------------------------------------------------

TEST_F(Research, InventingARideInventsItsTypesOtherObjectsUnlessSeparate)
{
    LoadRideObject(1, {5, 255, 255}, 2);
    // Type 5 is the second type of this object. Inventing type 5 therefore brings the object
    // along, while its first type, 9, stays uninvented.
    LoadRideObject(2, {9, 5, 255}, 2);
    LoadRideObject(3, {5, 255, 255}, 2, kRideObjectFlagSeparate);
    LoadRideObject(4, {6, 255, 255}, 2);

    ResearchMarkInvented(ResearchRideItem(5, 1), 0);
    EXPECT_TRUE(RideTypeInvented(5));
    EXPECT_FALSE(RideTypeInvented(9));
    EXPECT_TRUE(RideObjectInvented(1));
    EXPECT_TRUE(RideObjectInvented(2)) << "lists the same ride type";
    EXPECT_FALSE(RideObjectInvented(3)) << "separate objects come alone";
    EXPECT_FALSE(RideObjectInvented(4));

    // Object 4 serves type 6 and would come along with an ordinary object. Object 3 carries the
    // separate flag, which stops the spread in this direction too.
    ResearchMarkInvented(ResearchRideItem(6, 3), 0); // object 3 does not serve type 6, but is the item's object
    EXPECT_TRUE(RideObjectInvented(3));
    EXPECT_FALSE(RideObjectInvented(4)) << "a separate object invents nothing beside itself";
}

TEST_F(Research, NewsNamesTheRideTypeOrTheObject)
{
    LoadRideObject(1, {5, 255, 255}, 2);
    LoadRideObject(2, {8, 255, 255}, 2, kRideObjectFlagOwnName);
    ResearchMarkInvented(ResearchRideItem(5, 1), 0);
    ResearchMarkInvented(ResearchRideItem(8, 2), 0);
    ResearchMarkInvented(ResearchRideItem(8, 9), 0); // empty slot: nothing
    std::vector<RecordedCall> news = Calls("NewsItemAdd");
    // The third call found no object in slot 9 and added no news. The count must hold before the
    // entries are read by index.
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0].b, kTextResearchNewRide);
    EXPECT_EQ(Arg16(news[0].args, 0), kTextRideTypeNameFirst + 5);
    // An object with its own name is announced by that name, and not by the name of its ride type
    // as in the first news item.
    EXPECT_EQ(Arg16(news[1].args, 0), ObjectStringId(kObjectTypeRide, 2, 0));
    EXPECT_EQ(ResearchItemNameId(ResearchRideItem(5, 1)), kTextRideTypeNameFirst + 5);
    EXPECT_EQ(ResearchItemNameId(ResearchRideItem(8, 2)), ObjectStringId(kObjectTypeRide, 2, 0));
    // A bare small number is a scenery group, so the name comes from the group's object and not
    // from a ride.
    EXPECT_EQ(ResearchItemNameId(3), ObjectStringId(kObjectTypeSceneryGroup, 3, 0));
    // The item with the empty slot brings no news, but it is still recorded as the last one
    // invented.
    EXPECT_EQ(g_ParkState.researchLastInventedItem, ResearchRideItem(8, 9));
}

TEST_F(Research, InventingASceneryGroupInventsItsItems)
{
    // The ids differ in their high digits as well, so the flags must be kept by the whole id.
    // 0x004 lies next to a listed id and must stay untouched.
    LoadSceneryGroup(2, {0x003, 0x205, 0x400});
    ResearchMarkInvented(2, 0);
    EXPECT_TRUE(ResearchSceneryIsInvented(0x003));
    EXPECT_TRUE(ResearchSceneryIsInvented(0x205));
    EXPECT_TRUE(ResearchSceneryIsInvented(0x400));
    EXPECT_FALSE(ResearchSceneryIsInvented(0x004));
    ASSERT_EQ(News(), (std::vector<std::pair<int, int>>{{6, kTextResearchNewScenery}}));
    EXPECT_EQ(Arg16(Calls("NewsItemAdd")[0].args, 0), ObjectStringId(kObjectTypeSceneryGroup, 2, 0));
}

TEST_F(Research, ResetInventsTheItemsBeforeTheMarkerAndHidesGroupScenery)
{
    LoadRideObject(0, {3, 255, 255}, 1);
    LoadRideObject(1, {4, 255, 255}, 1);
    LoadSceneryGroup(0, {0x010, 0x011});
    LoadSceneryGroup(1, {0x020});
    // Type 3 and group 0 stand before -1 and become available. Type 4 and group 1 behind it must
    // not, although their objects are loaded.
    SetResearchList({{ResearchRideItem(3, 0), 1}, {0, 6}, {-1, 0}, {ResearchRideItem(4, 1), 1}, {1, 6}, {-2, 0}, {-3, 0}});
    g_ParkState.researchPhase = 2;
    g_ParkState.researchProgress = 999;

    ResearchReset(0);
    EXPECT_TRUE(RideTypeInvented(3));
    EXPECT_FALSE(RideTypeInvented(4));
    EXPECT_TRUE(ResearchSceneryIsInvented(0x010));
    EXPECT_FALSE(ResearchSceneryIsInvented(0x020)) << "group 1 is still to research";
    EXPECT_TRUE(ResearchSceneryIsInvented(0x030)) << "scenery of no group is always available";
    EXPECT_EQ(g_ParkState.researchLastInventedItem, -1);
    EXPECT_EQ(g_ParkState.researchPhase, 0);
    EXPECT_EQ(g_ParkState.researchProgress, 0);
}

TEST_F(Research, ResetAtScenarioStartResolvesTheAlternatives)
{
    // Two pairs: (10, 11) and (12, 13); 10 and 13 are in the list.
    const std::vector<std::pair<int32_t, uint8_t>> list = {{-1, 0}, {10, 6}, {13, 6}, {-2, 0},
                                                           {10, 6}, {11, 5}, {12, 6}, {13, 4}, {-3, 0}};
    // The factor is odd, so the four seeds give four different states.
    for (uint32_t seed = 0; seed < 4; ++seed) {
        SCOPED_TRACE(seed);
        SetResearchList(list);
        g_aRandomState[0] = seed * 0x9E3779B9u;
        g_aRandomState[1] = 12345;
        // Draws from copies of the state, so that the reset makes the same draw from the untouched
        // globals.
        uint32_t s0 = g_aRandomState[0];
        uint32_t s1 = g_aRandomState[1];
        uint32_t bits = RandomNextFrom(&s0, &s1);
        // One draw serves both pairs, with bit 0 for the first and bit 1 for the second. A set bit
        // replaces the listed member by its partner: 10 becomes 11, and 13 becomes 12.
        bool swapFirst = (bits & 1) != 0;
        bool swapSecond = (bits & 2) != 0;

        ResearchReset(1);
        // The alternatives have served their purpose and are gone, which leaves -3 directly behind
        // -2.
        std::vector<int32_t> expected = {-1, swapFirst ? 11 : 10, swapSecond ? 12 : 13, -2, -3};
        EXPECT_EQ(ResearchItems(), expected);
        // The category moves along with the item: 11 brings its own category 5 from the
        // alternatives, and does not inherit the 6 of item 10.
        EXPECT_EQ(g_ParkState.park.researchList[1].category, swapFirst ? 5 : 6);
    }
}

// ---- The editor ---------------------------------------------------------------------------

TEST_F(Research, InsertionsIntoAFullListAreRefused)
{
    FillListToCapacity();
    ASSERT_EQ(ResearchItems().size(), kResearchListCapacity);
    const std::vector<int32_t> before = ResearchItems();

    LogCapture log;
    ResearchAddInvented(ResearchRideItem(1, 1), 0);
    LoadRideObject(7, {9, 255, 255}, 3);
    ResearchListBuild(1); // the new item would go in at -2
    EXPECT_EQ(ResearchItems(), before);
    // An insertion pushes later entries towards the end. In a full list that would drop the -3
    // from the last entry, and the list would lose its end.
    EXPECT_EQ(g_ParkState.park.researchList[kResearchListCapacity - 1].item, -3);
    EXPECT_TRUE(log.Contains("Research: the list is full"));

    ResearchRemoveItem(0);
    ResearchAddInvented(ResearchRideItem(1, 1), 0);
    EXPECT_EQ(ResearchItems()[0], ResearchRideItem(1, 1)) << "one place freed takes one item";
}

TEST_F(Research, ListBuildInventsAllNoneOrAtRandom)
{
    LoadRideObject(0, {3, 4, 255}, 2);
    LoadSceneryGroup(5, {1});
    // One object with two ride types yields two items, one for each type, both with the object's
    // category.
    const int32_t a = ResearchRideItem(3, 0);
    const int32_t b = ResearchRideItem(4, 0);

    ResearchListClear();
    ResearchListBuild(2);
    EXPECT_EQ(ResearchItems(), (std::vector<int32_t>{a, b, 5, -1, -2, -3}));
    EXPECT_EQ(g_ParkState.park.researchList[0].category, 2);
    EXPECT_EQ(g_ParkState.park.researchList[2].category, kResearchCategorySceneryGroup);

    ResearchListClear();
    ResearchListBuild(1);
    EXPECT_EQ(ResearchItems(), (std::vector<int32_t>{-1, a, b, 5, -2, -3}));
    ResearchListBuild(1);
    EXPECT_EQ(ResearchItems().size(), 6u) << "items already listed are not added twice";

    ResearchListClear();
    uint32_t before[2] = {g_aRandomState[0], g_aRandomState[1]};
    // With 0 an item may land on either side of the -1 marker, so the test checks the size of 3
    // items and 3 markers and not the order.
    ResearchListBuild(0);
    EXPECT_EQ(ResearchItems().size(), 6u);
    EXPECT_TRUE(before[0] != g_aRandomState[0] || before[1] != g_aRandomState[1]) << "drawn at random";
}

TEST_F(Research, RemoveItemTakesItsAlternativePairAlong)
{
    // Behind -2 the entries are read in twos: (1, 7), (2, 8), (3, 9). Taking out just one member
    // would shift the later entries into wrong pairs.
    SetResearchList({{-1, 0}, {1, 6}, {2, 6}, {-2, 0}, {1, 6}, {7, 6}, {2, 6}, {8, 6}, {3, 6}, {9, 6}, {-3, 0}});
    ResearchRemoveItem(2);
    EXPECT_EQ(ResearchItems(), (std::vector<int32_t>{-1, 1, -2, 1, 7, 3, 9, -3}));
    // 9 is the second member of its pair and does not stand among the items to research. The pair
    // (3, 9) still goes as a whole.
    ResearchRemoveItem(9);
    EXPECT_EQ(ResearchItems(), (std::vector<int32_t>{-1, 1, -2, 1, 7, -3}));
    ResearchRemoveItem(4); // not listed
    EXPECT_EQ(ResearchItems(), (std::vector<int32_t>{-1, 1, -2, 1, 7, -3}));
}

TEST_F(Research, RemoveObjectRemovesItsItems)
{
    LoadRideObject(3, {10, 11, 255}, 2);
    g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + 3].header = {0x80, {0, 0, 0}, {'C', 'O', 'A', 'S', 'T', 'E', 'R', ' '}, 0};
    SetResearchList({{-1, 0}, {ResearchRideItem(10, 3), 2}, {4, 6}, {ResearchRideItem(11, 3), 2}, {-2, 0}, {-3, 0}});
    // The last header field differs from that of the loaded object, 0x1234 against 0, and the
    // object must be found all the same.
    ObjectHeader wanted = {0x80, {0, 0, 0}, {'C', 'O', 'A', 'S', 'T', 'E', 'R', ' '}, 0x1234};
    ResearchRemoveObject(&wanted);
    // The items of both ride types of the object go, while scenery group 4 between them stays.
    EXPECT_EQ(ResearchItems(), (std::vector<int32_t>{-1, 4, -2, -3}));
}

TEST_F(Research, MoveEntry)
{
    struct Case {
        int entry;
        int destination;
        std::vector<int32_t> result;
    };
    // The destination is an index in the list before the move. Taking entry 1 out shifts the later
    // ones down, so moving 1 to 3 leaves the item at index 2, just before item 3.
    const Case cases[] = {
        {3, 1, {-1, 3, 1, 2, -2, -3}},  // before the entry at 1
        {1, 3, {-1, 2, 1, 3, -2, -3}},  // before the entry at 3
        {1, 4, {-1, 2, 3, 1, -2, -3}},  // to the end of the items to research
        {2, 2, {-1, 1, 2, 3, -2, -3}},  // in place
        {4, 0, {-1, 1, 2, 3, -2, -3}},  // the -2 marker does not move
        {1, 6, {-1, 1, 2, 3, -2, -3}},  // past the items: refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << " -> " << c.destination);
        SetResearchList({{-1, 0}, {1, 6}, {2, 6}, {3, 6}, {-2, 0}, {-3, 0}});
        ResearchMoveEntry(c.entry, c.destination);
        EXPECT_EQ(ResearchItems(), c.result);
    }
}

TEST_F(Research, MarksForTheEditorAndClearingThem)
{
    LoadRideObject(0, {3, 255, 255}, 2);
    LoadRideObject(1, {3, 255, 255}, 2);
    LoadRideObject(2, {5, 255, 255}, 2);
    AddRide(0, 3, 1); // object 1 in use serves type 3
    SetResearchList({{-1, 0}, {ResearchRideItem(5, 2), 2}, {ResearchRideItem(3, 0), 2}, {-2, 0}, {-3, 0}});
    ResearchMarkRidesInPark();
    // The listed item names object 0 while the ride uses object 1, so the match goes by ride type.
    // The item is marked and also moved before -1, where it counts as invented.
    EXPECT_EQ(ResearchItems(),
              (std::vector<int32_t>{ResearchRideItem(3, 0) | kResearchMarkInPark, -1, ResearchRideItem(5, 2), -2, -3}));
    ResearchClearMarks();
    // Clearing removes the mark bit but does not move the item back behind -1.
    EXPECT_EQ(ResearchItems(), (std::vector<int32_t>{ResearchRideItem(3, 0), -1, ResearchRideItem(5, 2), -2, -3}));
}

TEST_F(Research, RemoveDuplicateTypesKeepsTheFirstOfEachType)
{
    LoadRideObject(0, {3, 255, 255}, 2);
    LoadRideObject(1, {3, 255, 255}, 2);
    LoadRideObject(2, {3, 255, 255}, 2, kRideObjectFlagOwnName);
    // The first item of type 3 stands before the marker and still makes the second one a duplicate
    // behind it. The third shares the type too, but its object has its own name and is kept.
    SetResearchList({{ResearchRideItem(3, 0), 2}, {-1, 0}, {ResearchRideItem(3, 1), 2}, {ResearchRideItem(3, 2), 2},
                     {-2, 0}, {-3, 0}});
    ResearchRemoveDuplicateTypes();
    EXPECT_EQ(ResearchItems(), (std::vector<int32_t>{ResearchRideItem(3, 0), -1, ResearchRideItem(3, 2), -2, -3}));
}

TEST_F(Research, ShuffleKeepsTheItemsBetweenTheMarkers)
{
    std::vector<std::pair<int32_t, uint8_t>> list = {{0, 6}, {-1, 0}};
    for (int32_t i = 1; i <= 12; ++i)
        list.push_back({i, 6});
    list.push_back({-2, 0});
    list.push_back({14, 6});
    list.push_back({15, 6});
    list.push_back({-3, 0});
    SetResearchList(list);
    ResearchShuffle();
    std::vector<int32_t> items = ResearchItems();
    EXPECT_EQ(items[0], 0);
    EXPECT_EQ(items[1], -1);
    EXPECT_EQ(items[14], -2);
    EXPECT_EQ(std::vector<int32_t>(items.begin() + 15, items.end()), (std::vector<int32_t>{14, 15, -3}));
    std::vector<int32_t> middle(items.begin() + 2, items.begin() + 14);
    std::vector<int32_t> sorted = middle;
    std::sort(sorted.begin(), sorted.end());
    // Sorting shows that no item was lost or doubled. The sorted order is also the starting order,
    // so the next check proves that something moved.
    EXPECT_EQ(sorted, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_NE(middle, sorted) << "997 passes move something";
}

TEST_F(Research, ValidateEmptiesABadList)
{
    LoadRideObject(2, {6, 255, 255}, 2);
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, uint8_t>> list;
        bool valid;
    };
    // The good list passes with group 3 although this test loads no scenery group: a group number
    // has to be in range, while a ride item needs a loaded object that lists its type.
    const std::vector<Case> cases = {
        {"good", {{3, 6}, {-1, 0}, {ResearchRideItem(6, 2), 2}, {-2, 0}, {-3, 0}}, true},
        {"group out of range", {{19, 6}, {-1, 0}, {-2, 0}, {-3, 0}}, false},
        {"object not loaded", {{-1, 0}, {ResearchRideItem(6, 3), 2}, {-2, 0}, {-3, 0}}, false},
        {"object of another type", {{-1, 0}, {ResearchRideItem(7, 2), 2}, {-2, 0}, {-3, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetResearchList(c.list);
        std::vector<int32_t> before = ResearchItems();
        ResearchListValidate();
        EXPECT_EQ(ResearchItems(), c.valid ? before : (std::vector<int32_t>{-1, -2, -3}));
    }

    // No end marker within 500 entries.
    for (ResearchItem& entry : g_ParkState.park.researchList)
        entry.item = 1;
    LogCapture log;
    ResearchListValidate();
    EXPECT_EQ(ResearchItems(), (std::vector<int32_t>{-1, -2, -3}));
    EXPECT_TRUE(log.Contains("Research:"));
}
