// The list records for a small park built in code: rides with player-given
// names in the ride list, guests with thoughts in the guest list's groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/game_command.h"
#include "core/base/lists.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/rides/items.h"
#include "core/rides/rides.h"
#include "core/text/text.h"
#include "core/world/entity_pool.h"

namespace {

constexpr uint8_t kRideTypeRide = 0;    // a ride of category 0
constexpr uint8_t kRideTypeShop = 28;   // a shop

class ListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RideResetAll();
        EntityPoolReset();
        UserStringsClear();
        ListsReset();
        // The ride list keeps the player's sort and column from one park to the next.
        RideListSetSortKey(0);
        RideListSetInfoColumn(0);
    }
    void TearDown() override
    {
        RideListClose();
        GuestListClose();
        RideResetAll();
        EntityPoolReset();
        UserStringsClear();
        ListsReset();
    }
    static void MakeRide(int index, uint8_t type, const char* name, uint8_t popularity = 255)
    {
        // A whole new record: a reset of the rides leaves an earlier test's
        // status and figures in the slot.
        RideRecord& r = g_ParkState.park.rides[index];
        r = RideRecord{};
        r.type = type;
        r.name = UserStringAllocate(name, 0);
        r.nameArguments[0] = r.nameArguments[1] = 0;
        r.popularity = popularity;
        r.satisfaction = 255;
        r.profit = static_cast<int32_t>(0x80000000u);
        r.upkeep = 0xFFFF;
        for (uint16_t& start : r.stationStarts)
            start = 0xFFFF;
    }
    static Entity* MakeGuest(uint8_t thought, uint8_t argument, uint8_t happiness = 200)
    {
        Entity* e = EntityCreate(0);
        if (e == nullptr)
            return nullptr;
        e->type = static_cast<uint8_t>(EntityType::Person);
        e->personType = 0;
        EntityMoveToList(e, EntityList::Persons);
        e->person.outsidePark = 0;
        e->person.thoughtKind = thought;
        e->person.thoughtArgument = argument;
        e->person.happiness = happiness;
        return e;
    }
    static std::vector<std::string> SortedNames()
    {
        const RideListData* list = RideListGetOrder();
        std::vector<std::string> names;
        for (int i = 0; i < list->count; i++)
            names.push_back(RideListGetName(list->rides[list->order[i]]));
        return names;
    }
};

} // namespace

TEST_F(ListsTest, RidesSortByNaturalNameAndByValue)
{
    MakeRide(0, kRideTypeRide, "Ride 10", 40);
    MakeRide(3, kRideTypeRide, "ride 2", 90);
    MakeRide(4, kRideTypeRide, "Ride 1", 10);
    MakeRide(7, kRideTypeShop, "Stall", 50);
    ListsResetAndNameRides();
    RideListOpen();
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"Ride 1", "ride 2", "Ride 10"}));
    RideListSetSortKey(1);   // popularity, highest first
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"ride 2", "Ride 10", "Ride 1"}));
    EXPECT_STREQ(RideListGetName(1), "-blank-");

    RideListSelectTab(1);
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"Stall"}));
    RideListSetInfoColumn(8);   // shops show column 3 instead
    EXPECT_EQ(RideListGetOrder()->infoColumn, 3);
    EXPECT_EQ(RideListFillView(0, 40), 1);
    EXPECT_EQ(RideListGetOrder()->entries[0].ride, 7);
}

// A figure not known yet sorts last, below every known one, whichever key:
// the unknown popularity or satisfaction (255) is not "above 100%", nor an
// unknown running cost (0xFFFF) the dearest.
TEST_F(ListsTest, RidesWhoseFigureIsNotKnownYetSortLast)
{
    struct Case {
        const char* what;
        int key;
        void (*set)(RideRecord&, int level); // level 0 unknown, 1 low, 2 high
    };
    const Case cases[] = {
        {"popularity", 1, [](RideRecord& r, int l) { r.popularity = l == 0 ? 255 : l == 1 ? 0 : 25; }},
        {"satisfaction", 2, [](RideRecord& r, int l) { r.satisfaction = l == 0 ? 255 : l == 1 ? 1 : 20; }},
        {"profit", 3, [](RideRecord& r, int l) { r.profit = l == 0 ? g_iMoneyFail : l == 1 ? -500 : 900; }},
        {"running cost", 10, [](RideRecord& r, int l) { r.upkeep = l == 0 ? 0xFFFF : l == 1 ? 0 : 40; }},
    };
    for (const Case& c : cases) {
        UserStringsClear();
        MakeRide(1, kRideTypeRide, "Not Known");
        MakeRide(2, kRideTypeRide, "Low");
        MakeRide(3, kRideTypeRide, "Not Known Either");
        MakeRide(4, kRideTypeRide, "High");
        for (int ride = 1; ride <= 4; ++ride)
            c.set(g_ParkState.park.rides[ride], ride == 2 ? 1 : ride == 4 ? 2 : 0);
        ListsResetAndNameRides();
        RideListOpen();
        RideListSetSortKey(c.key);
        EXPECT_EQ(SortedNames(), (std::vector<std::string>{"High", "Low", "Not Known", "Not Known Either"})) << c.what;
        RideListClose();
    }
}

TEST_F(ListsTest, TheListsTextsAreTheInterfacesUtf8)
{
    // A name with a letter beyond ASCII, stored in the game's 8-bit encoding.
    char stored[32];
    TextFromUtf8("Caf\xC3\xA9 Carousel", stored, sizeof stored);
    MakeRide(2, kRideTypeRide, stored);
    ListsResetAndNameRides();
    RideListOpen();
    EXPECT_EQ(SortedNames(), (std::vector<std::string>{"Caf\xC3\xA9 Carousel"}));
}

TEST_F(ListsTest, RideRefreshKeepsTheListWhenItsMembersStay)
{
    MakeRide(2, kRideTypeRide, "Alpha");
    MakeRide(5, kRideTypeRide, "Beta");
    ListsResetAndNameRides();
    RideListOpen();
    RideListFillView(0, 32);
    const int32_t hash = RideListGetOrder()->hash;
    RideListClearMarks();
    RideListRefresh(5);
    EXPECT_EQ(RideListGetOrder()->hash, hash);
    EXPECT_EQ(RideListGetOrder()->visibleCount, 2);   // the view is kept, one entry filled again
    EXPECT_EQ(RideListGetOrder()->entries[0].refreshed, 0);
    EXPECT_EQ(RideListGetOrder()->entries[1].refreshed, 1);
    MakeRide(6, kRideTypeRide, "Gamma");
    RideListRefresh(6);
    EXPECT_EQ(RideListGetOrder()->count, 3);
    EXPECT_EQ(RideListGetOrder()->visibleCount, 0);   // a new member: the screen rebuilds
    EXPECT_NE(RideListGetOrder()->hash, hash);
}

TEST_F(ListsTest, GuestGroupsBySameThoughtAndArguments)
{
    MakeRide(1, kRideTypeRide, "Alpha");
    MakeRide(2, kRideTypeRide, "Beta");
    ASSERT_NE(MakeGuest(4, 1), nullptr);
    ASSERT_NE(MakeGuest(4, 1), nullptr);
    ASSERT_NE(MakeGuest(4, 2), nullptr);   // the same thought about another ride
    ASSERT_NE(MakeGuest(9, 0), nullptr);
    ASSERT_NE(MakeGuest(4, 1), nullptr);
    GuestListOpen();
    GuestListSetSummaryKind(1);
    const GuestListData* g = GuestListGetData();
    ASSERT_EQ(g->groupCount, 3);
    const GuestGroup& top = g->groups[g->groupOrder[0]];
    EXPECT_EQ(top.guestCount, 3);
    EXPECT_EQ(top.arguments[0] & 0xFFFF, g_ParkState.park.rides[1].name) << "named by ride 1's name";
    EXPECT_EQ(top.faceCount, 3);
    EXPECT_EQ(top.thoughtType, 4);
    EXPECT_EQ(g->groups[g->groupOrder[1]].guestCount, 1);
    EXPECT_EQ(g->count, 5);

    GuestListFilterByGroup(0);
    EXPECT_EQ(g->filterMode, 2);
    EXPECT_EQ(g->count, 3);
    int marked = 0;
    EntityListForEach(EntityList::Persons, [&](Entity& e) { marked += (e.person.personFlags & 0x0200) != 0; });
    EXPECT_EQ(marked, 3);
    GuestListFilterByGroup(99);   // past the last group: the filter is cleared
    EXPECT_EQ(g->filterMode, 0);
    EXPECT_EQ(g->count, 5);
}

// A status without a subject ("Walking") is one group however the guests
// between its members read: the name of the ride another guest is heading
// for is not carried into it.
TEST_F(ListsTest, GuestsDoingTheSameThingWithoutASubjectAreOneGroup)
{
    constexpr uint8_t kNoGoal = 255;
    constexpr uint16_t kWalking = 120;
    MakeRide(1, kRideTypeRide, "Alpha");
    MakeRide(2, kRideTypeRide, "Beta");
    for (uint8_t goal : {kNoGoal, uint8_t{1}, kNoGoal, uint8_t{2}, kNoGoal, uint8_t{1}, kNoGoal}) {
        Entity* e = MakeGuest(255, 0);   // no thought
        ASSERT_NE(e, nullptr);
        e->person.goalRide = goal;   // walking, or heading for a ride
    }
    GuestListOpen();
    GuestListSetSummaryKind(0);
    const GuestListData* g = GuestListGetData();
    ASSERT_EQ(g->groupCount, 3);
    const GuestGroup& top = g->groups[g->groupOrder[0]];
    EXPECT_EQ(top.textId, kWalking);
    EXPECT_EQ(top.guestCount, 4);
    EXPECT_EQ(g->groups[g->groupOrder[1]].guestCount, 2);   // heading for Alpha

    GuestListFilterByGroup(0);
    EXPECT_EQ(g->count, 4);
}

// A food or drink thought names its item; a thought about a ride names the
// ride; the list of the guests thinking about a ride leaves out the item of
// the same number.
TEST_F(ListsTest, ThoughtsNameTheirSubjectsAndTheRidesFilterTakesOnlyRides)
{
    MakeRide(6, kRideTypeRide, "Gamma");
    ASSERT_NE(MakeGuest(63, 6), nullptr);   // this burger (item 6) is delicious
    ASSERT_NE(MakeGuest(64, 5), nullptr);   // this soft drink (item 5) is refreshing
    ASSERT_NE(MakeGuest(17, 6), nullptr);   // ride 6 was great
    GuestListOpen();
    GuestListSetSummaryKind(1);
    const GuestListData* g = GuestListGetData();
    ASSERT_EQ(g->groupCount, 3);
    // The first argument of each group's text: the name's text id.
    std::vector<int> names;
    for (int i = 0; i < g->groupCount; i++)
        names.push_back(g->groups[i].arguments[0] & 0xFFFF);
    std::sort(names.begin(), names.end());
    std::vector<int> expected = {ItemNameId(6), ItemNameId(5), g_ParkState.park.rides[6].name};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    GuestListFilterByRide(5, 6);
    EXPECT_EQ(g->count, 1);
    ASSERT_EQ(GuestListFillView(0, 8), 1);
    EXPECT_EQ(EntityGet(g->entries[0].entity)->person.thoughtKind, 17);
}

TEST_F(ListsTest, RefreshOfAGuestOffThePageChangesNothing)
{
    std::vector<Entity*> guests;
    for (int i = 0; i < 40; i++)
        guests.push_back(MakeGuest(255, 0));
    GuestListOpen();
    GuestListFillView(0, 32);
    GuestListResetView();
    const GuestListData* g = GuestListGetData();
    const int32_t hash = g->hash;
    GuestListRefresh(g->members[35]);   // the list's 36th guest, on the second page
    EXPECT_EQ(g->hash, hash);
    EXPECT_EQ(g->visibleCount, 32);
    int refreshed = 0;
    for (const GuestListEntry& entry : g->entries)
        refreshed += entry.refreshed;
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(g->viewRefresh, 0);
}

TEST_F(ListsTest, TickAsksTheHudToRefreshFlaggedRides)
{
    MakeRide(3, kRideTypeRide, "Alpha");
    g_ParkState.park.rides[3].refreshRequest = 1;
    ListsTickUpdate();
    EXPECT_EQ(g_ParkState.park.rides[3].refreshRequest, 0);
}

TEST_F(ListsTest, OpenAllCountsTheRidesThatRefusedAndKeepsTheFirstReason)
{
    // Rides without a station cannot open; closing a closed ride is no refusal.
    MakeRide(2, kRideTypeRide, "Alpha");
    MakeRide(5, kRideTypeRide, "Beta");
    ListsResetAndNameRides();
    RideListOpen();
    RideListOpenCloseAll(true);
    const RideListData* r = RideListGetOrder();
    EXPECT_EQ(r->openCloseRefused, 2);
    EXPECT_STREQ(r->openCloseError, g_szCommandError) << "the refusal's text";
    EXPECT_EQ(r->refresh, 1) << "the list shows the states the rides kept";
    RideListClearMarks();
    EXPECT_EQ(r->refresh, 0);
    RideListOpenCloseAll(false);
    EXPECT_EQ(r->openCloseRefused, 0);
    EXPECT_STREQ(r->openCloseError, "");
}

TEST_F(ListsTest, OpenListsGiveTheirTabsPictures)
{
    StaffListOpen();
    for (const ListTabHeader& tab : StaffListGetData()->tabs)
        EXPECT_NE(tab.icon.aImageIds[0], 0u) << int(tab.tab);
    StaffListClose();
    RideListOpen();
    for (const ListTabHeader& tab : RideListGetOrder()->tabs)
        EXPECT_NE(tab.icon.aImageIds[0], 0u) << int(tab.tab);
}

// ---- The guest list window's calls ----------------------------------------------------------------

TEST_F(ListsTest, FilterKindZeroClearsARidesFilterAndTheTabIsKept)
{
    MakeRide(2, kRideTypeRide, "Gamma");
    Entity* riding = MakeGuest(255, 0);
    ASSERT_NE(riding, nullptr);
    riding->person.state = 3;   // on the ride
    riding->person.currentRide = 2;
    ASSERT_NE(MakeGuest(255, 0), nullptr);
    GuestListOpen();
    const GuestListData* g = GuestListGetData();
    GuestListFilterByRide(3, 2);
    EXPECT_EQ(g->count, 1);
    EXPECT_EQ(g->filterMode, 3);
    GuestListFilterByRide(0, 0);
    EXPECT_EQ(g->filterMode, 0);
    EXPECT_EQ(g->filterTitle[0], '\0');
    EXPECT_EQ(g->count, 2);
    GuestListSetShownTab(1);
    EXPECT_EQ(g->shownTab, 1);
    GuestListSetShownTab(7);
    EXPECT_EQ(g->shownTab, 0);
}

TEST_F(ListsTest, ATrackedGuestsRowSaysSoAndArrivalsMarkTheListChanged)
{
    Entity* first = MakeGuest(255, 0);
    ASSERT_NE(MakeGuest(255, 0), nullptr);
    PeepSelect(first->index);
    GuestListOpen();
    const GuestListData* g = GuestListGetData();
    GuestListFillView(0, 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(g->entries[i].tracked, g->entries[i].entity == first->index ? 1 : 0) << i;
    PeepSelect(0xFFFF);
    GuestListResetView();
    // Guests come while the list is open: the next regrouping finds them.
    ASSERT_NE(MakeGuest(255, 0), nullptr);
    for (int tick = 0; tick < 255; ++tick)
        ListsTickUpdate();
    EXPECT_EQ(g->count, 3);
    EXPECT_EQ(g->entriesUpdated, 1);
    // Nothing new: nothing marked.
    GuestListResetView();
    for (int tick = 0; tick < 255; ++tick)
        ListsTickUpdate();
    EXPECT_EQ(g->entriesUpdated, 0);
}
