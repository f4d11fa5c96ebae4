// Guests' names by the real-names option, and the news about guests.
#include <gtest/gtest.h>

#include <set>

#include "core/park/news.h"
#include "core/people/people_internal.h"
#include "tests/core/people/people_fixture.h"

namespace {

// Every test starts in a freshly built park with the news reset, so the counts and newsQueue[0]
// reflect only what the test itself caused.
class GuestNewsTest : public PeopleTest {
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        BuildPark();
        NewsReset();
    }
    // GuestCreateAt leaves a guest outside the park and on its way in, so the helper moves it
    // inside by hand and counts it in guestsInPark, as an arrival through the gate would.
    static Entity& Guest()
    {
        Entity* guest = GuestCreateAt(T(14) + 16, T(14) + 16, kBase * 8);
        EXPECT_NE(guest, nullptr);
        guest->person.outsidePark = 0;
        guest->person.state = kStateWalking;
        ++g_ParkState.guestsInPark;
        return *guest;
    }
    static int NewsCount(uint8_t type)
    {
        int count = 0;
        for (const NewsItem& item : g_ParkState.park.newsQueue)
            count += item.type == type;
        return count;
    }
};

TEST_F(GuestNewsTest, GivenNamesFollowTheOptionAndStayTheSame)
{
    Entity& first = Guest();
    Entity& second = Guest();
    Entity& renamed = Guest();
    // Set before the option is switched, so both directions of the switch have to leave it alone.
    // It lies below 0xA000, where the given names start.
    renamed.name = 0x8003; // a name the player gave
    EXPECT_EQ(first.name, 0) << "numbered by default";

    // The argument runs opposite to the flag: 0 turns real names on, 1 goes back to numbers.
    GuestsNamesSet(0);
    EXPECT_NE(g_uParkFlags & kParkFlagRealNames, 0u);
    // Copied because switching back to numbers clears the field to 0. The name can return
    // unchanged since it is worked out from the guest's nameArgument.
    const uint16_t firstName = first.name;
    EXPECT_GE(firstName, 0xA000);
    EXPECT_EQ(firstName, GuestGivenName(first.person.nameArgument));
    EXPECT_NE(second.name, firstName);
    EXPECT_EQ(renamed.name, 0x8003);
    EXPECT_GE(Guest().name, 0xA000) << "a guest arriving now gets a given name too";

    GuestsNamesSet(1);
    EXPECT_EQ(g_uParkFlags & kParkFlagRealNames, 0u);
    EXPECT_EQ(first.name, 0);
    EXPECT_EQ(renamed.name, 0x8003);
    GuestsNamesSet(0);
    EXPECT_EQ(first.name, firstName) << "the same name again";
}

TEST(GuestGivenNames, NeighbouringNumbersGetDifferentNames)
{
    std::set<uint16_t> names;
    std::set<int> firstNames;
    for (uint32_t number = 1; number <= 500; ++number) {
        const uint16_t name = GuestGivenName(number);
        ASSERT_GE(name, 0xA000);
        names.insert(name);
        // The low ten bits pick the first name. Two numbers may share one, but then the higher
        // bits must differ for all 500 names to be distinct.
        firstNames.insert(name & 0x3FF);
    }
    EXPECT_EQ(names.size(), 500u);
    EXPECT_GT(firstNames.size(), 350u) << "first names spread over the pool";
}

TEST_F(GuestNewsTest, AGuestLostForAWhileMakesOneNewsItem)
{
    Entity& guest = Guest();
    guest.person.lost = 1;
    guest.person.lostCounter = 0;
    for (int step = 0; step < 40; ++step)
        GuestNeedsStep(guest);
    EXPECT_EQ(NewsCount(kNewsTypeGuest), 1);
    // A reference into the queue, so the check after GuestRemove sees the flag set on the item,
    // which stays in place.
    const NewsItem& item = g_ParkState.park.newsQueue[0];
    EXPECT_EQ(item.subject, guest.index);
    // The same start as the first round, so a second item could be held back only by something
    // remembered beyond these two fields.
    guest.person.lost = 1;
    guest.person.lostCounter = 0;
    for (int step = 0; step < 40; ++step)
        GuestNeedsStep(guest);
    EXPECT_EQ(NewsCount(kNewsTypeGuest), 1) << "once per guest";
    GuestRemove(guest);
    EXPECT_NE(item.flags & kNewsFlagSubjectGone, 0) << "the guest went home";
}

TEST_F(GuestNewsTest, ManyComplaintsMakeWeeklyNews)
{
    struct Case {
        uint8_t thought;
        int guests;
        bool news;
    };
    // Litter at 9 and 10 guests brackets the threshold; 30 hungry guests show that some thoughts
    // make no such news however many share them.
    const Case cases[] = {
        {kThoughtLitter, 9, false}, {kThoughtLitter, 10, true}, {kThoughtVandalism, 12, true},
        {kThoughtLost, 12, true},   {kThoughtHungry, 30, false},
    };
    for (const Case& c : cases) {
        NewsReset();
        for (int i = 0; i < c.guests; ++i)
            GuestThink(Guest(), c.thought, 0);
        GuestsWeeklyUpdate();
        EXPECT_EQ(NewsCount(kNewsTypeGuests), c.news ? 1 : 0) << int(c.thought) << " x " << c.guests;
        // Clears the thinkers out, or the 9 guests of the first case would add to the 10 of the
        // next.
        EntityListForEach(EntityList::Persons, [](Entity& e) { GuestRemove(e); });
    }
}

TEST_F(GuestNewsTest, AVeryLongQueueMakesWeeklyNews)
{
    g_ParkState.park.rides[0].stationQueueLengths[0] = 99;
    GuestsWeeklyUpdate();
    EXPECT_EQ(NewsCount(kNewsTypeRide), 0);
    // Stations add up: 99 at the first makes no news, and 1 more at the second brings the ride to
    // 100, which does.
    g_ParkState.park.rides[0].stationQueueLengths[1] = 1;
    GuestsWeeklyUpdate();
    EXPECT_EQ(NewsCount(kNewsTypeRide), 1);
    EXPECT_EQ(g_ParkState.park.newsQueue[0].subject, 0u);
}

} // namespace
