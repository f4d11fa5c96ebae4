// What a guest in the fixture park chooses and what it thinks of it: a
// price weighed against the ride's or item's worth, the favourite ride, the
// nearest place that meets a pressing need, the kiosk's map, the cash
// machine, a free-food voucher for its own item, and the park's worth.
#include <gtest/gtest.h>

#include <cstring>

#include "core/park/finance.h"
#include "core/park/park.h"
#include "core/people/people_internal.h"
#include "core/rides/items.h"
#include "core/rides/ride_figures.h"
#include "tests/core/people/people_fixture.h"

namespace {

constexpr uint8_t kItemBurger = 6;
constexpr uint8_t kItemSoftDrink = 5;

class ChoiceTest : public PeopleTest {
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        BuildPark();
        Entity* guest = GuestCreateAt(T(16) + 16, T(10) + 16, kBase * 8);
        ASSERT_NE(guest, nullptr);
        m_guest = guest;
        EntityPerson& p = guest->person;
        p.outsidePark = 0;
        p.state = kStateWalking;
        p.tileX = static_cast<int16_t>(T(16));
        p.tileY = static_cast<int16_t>(T(10));
        p.tileHeight = kBase;
        p.timeInPark = 100; // no newcomer
        p.hunger = p.thirst = p.toilet = p.nausea = 0;
        g_ParkState.guestsHeadingForPark = 0;
        g_ParkState.guestsInPark = 1;
        GuestRidesPrepare();
    }
    // The goal the guest takes in many tries: the count of each ride (0-2) chosen.
    std::array<int, 3> Choices(int tries = 4000)
    {
        std::array<int, 3> counts = {};
        for (int i = 0; i < tries; ++i) {
            m_guest->person.goalRide = kNoRide;
            GuestChooseGoal(*m_guest);
            if (m_guest->person.goalRide < counts.size())
                ++counts[m_guest->person.goalRide];
        }
        return counts;
    }
    Entity* m_guest = nullptr;
};

} // namespace

// A rated ride priced at most twice its value is worth a try; above it the
// guest is "not paying that much"; an unrated ride has no value to judge.
// A guest with less than the price is short of money, not of a bargain.
TEST_F(ChoiceTest, ARidePricedFarAboveItsValueIsRefused)
{
    RideRecord& ride = g_ParkState.park.rides[0];
    struct Case {
        uint16_t excitement;
        uint16_t value;
        uint16_t price;
        int32_t cash;
        bool taken;
        uint8_t thought;
    };
    const Case cases[] = {
        {600, 50, 100, 1000, true, 0},                        // twice its value
        {600, 50, 101, 1000, false, kThoughtTooExpensive},    // a tenth more
        {0xFFFF, 0xFFFF, 500, 1000, true, 0},                 // not rated yet
        {600, 50, 40, 39, false, kThoughtRunningOutOfMoney},  // good value, a tenth short
        {600, 50, 40, 40, true, 0},                           // just enough
        {600, 50, 200, 39, false, kThoughtRunningOutOfMoney}, // short, and dear too
    };
    for (const Case& c : cases) {
        ride.excitement = c.excitement;
        ride.intensity = c.excitement == 0xFFFF ? 0xFFFF : 300;
        ride.value = c.value;
        ride.price = c.price;
        m_guest->person.cash = c.cash;
        m_guest->person.intensityPreference = 0xF0;
        const int taken = Choices()[0];
        EXPECT_EQ(taken > 0, c.taken) << c.price << " with " << c.cash;
        if (!c.taken) {
            EXPECT_EQ(m_guest->person.thoughtKind, c.thought) << c.price << " with " << c.cash;
            EXPECT_EQ(m_guest->person.thoughtArgument, 0);
        }
    }
}

// A ride more intense than the guest bears is refused with that thought; a
// ride gentler than it likes still draws it, half as often as one in its
// range, with the thought that it wants something more thrilling when it
// passes it by; a ride not rated yet is given a try as one in its range.
TEST_F(ChoiceTest, IntensityAboveTheGuestsRangeIsRefusedAndBelowItDrawsHalfAsOften)
{
    RideRecord& ride = g_ParkState.park.rides[0];
    ride.excitement = 400;
    ride.value = 100;
    ride.price = 10;
    m_guest->person.cash = 1000;
    m_guest->person.intensityPreference = 3 | 7 << 4; // likes 3.00 to 7.99
    ride.intensity = 500;
    const int inRange = Choices(8000)[0];
    ASSERT_GT(inRange, 200);
    enum class Drawn { Never, Half, Fully };
    struct Case {
        uint16_t intensity;
        Drawn drawn;
        uint8_t thought; // when refused
    };
    const Case cases[] = {
        {300, Drawn::Fully, 0},                      // the lowest it likes
        {799, Drawn::Fully, 0},                      // the highest
        {800, Drawn::Never, kThoughtTooIntense},     // just above it
        {1200, Drawn::Never, kThoughtTooIntense},
        {299, Drawn::Half, kThoughtMoreThrilling},   // just below it
        {62, Drawn::Half, kThoughtMoreThrilling},    // a gentle ride
        {0xFFFF, Drawn::Fully, 0},                   // not rated yet
    };
    for (const Case& c : cases) {
        ride.intensity = c.intensity;
        ride.excitement = c.intensity == 0xFFFF ? 0xFFFF : 400;
        m_guest->person.thoughtKind = kThoughtNone;
        const int taken = Choices(8000)[0];
        switch (c.drawn) {
        case Drawn::Never: EXPECT_EQ(taken, 0) << c.intensity; break;
        case Drawn::Half:
            EXPECT_GT(taken, inRange * 35 / 100) << c.intensity;
            EXPECT_LT(taken, inRange * 65 / 100) << c.intensity;
            break;
        case Drawn::Fully:
            EXPECT_GT(taken, inRange * 80 / 100) << c.intensity;
            EXPECT_LT(taken, inRange * 120 / 100) << c.intensity;
            break;
        }
        if (c.thought != 0) {
            EXPECT_EQ(m_guest->person.thoughtKind, c.thought) << c.intensity;
            EXPECT_EQ(m_guest->person.thoughtArgument, 0) << "the ride's index";
        }
    }
}

// An item priced above three times its fair price (twice its cost) is not
// bought; at most its fair price a souvenir is really good value.
TEST_F(ChoiceTest, AnItemPricedFarAboveItsWorthIsNotBought)
{
    RideRecord& stall = g_ParkState.park.rides[1];
    stall.type = 28; // a food stall: a burger, cost 5, fair 10
    m_guest->person.hunger = 200;
    stall.price = 31;
    EXPECT_FALSE(GuestTryStallsAround(*m_guest));
    EXPECT_EQ(m_guest->person.thoughtKind, kThoughtNotPayingForItem);
    EXPECT_EQ(m_guest->person.thoughtArgument, kItemBurger) << "the item, not the stall";
    stall.price = 30;
    EXPECT_TRUE(GuestTryStallsAround(*m_guest));
    EXPECT_EQ(m_guest->person.thoughtKind, kThoughtDelicious);

    stall.type = 32; // a souvenir stall: a balloon, cost 3, fair 6
    m_guest->person.state = kStateWalking;
    m_guest->person.goalRide = 1;
    m_guest->person.cash = 1000;
    stall.price = 6;
    EXPECT_TRUE(GuestTryStallsAround(*m_guest));
    EXPECT_EQ(m_guest->person.thoughtKind, kThoughtGoodValue);
    EXPECT_EQ(m_guest->person.thoughtArgument, kItemBalloon);
}

// The favourite ride, once in a while, is thought of before any other: the
// stronger the liking, the more often, and it is wanted "again" once ridden.
TEST_F(ChoiceTest, TheFavouriteRideIsChosenOftenerTheStrongerTheLiking)
{
    RideRecord& ride = g_ParkState.park.rides[0];
    ride.satisfaction = 0;
    ride.popularity = 0; // an appeal of a third
    const int plain = Choices()[0];
    m_guest->person.favouriteRide = 0;
    m_guest->person.favouriteRideStrength = 240;
    const int liked = Choices()[0];
    EXPECT_GT(liked, plain * 3 / 2) << liked << " against " << plain;
    EXPECT_EQ(m_guest->person.thoughtKind, kThoughtGoOn) << "not ridden yet";
    m_guest->person.ridesBeenOn[0] = 1;
    Choices(200);
    EXPECT_EQ(m_guest->person.thoughtKind, kThoughtGoOnAgain);
}

// A ride whose line the guest found full is not chosen while that thought
// is fresh in its mind, among its recent thoughts; once it is old, it is.
TEST_F(ChoiceTest, ALineFoundFullIsNotChosenAgainWhileTheThoughtIsFresh)
{
    const int before = Choices()[0];
    ASSERT_GT(before, 0);
    GuestThink(*m_guest, kThoughtLineTooLong, 0);
    EXPECT_EQ(Choices()[0], 0);
    GuestThink(*m_guest, kThoughtHungry, 0);
    EXPECT_EQ(Choices()[0], 0) << "an older thought is still in mind";
    m_guest->person.olderThoughts[0][2] = 200;
    EXPECT_GT(Choices()[0], 0) << "forgotten";
}

// A thirsty guest turned away by a full line at the nearest drinks stall
// does not make for that stall again at once (to be turned back again at
// its line, and again), while the thought is fresh.
TEST_F(ChoiceTest, ANeedyGuestDoesNotGoBackToTheStallWhoseLineWasFull)
{
    m_guest->person.thirst = 200;
    m_guest->person.cash = 1000;
    g_ParkState.park.rides[1].type = 30; // the stall sells drinks
    GuestRidesPrepare();
    ASSERT_GT(Choices(400)[1], 0);
    GuestThink(*m_guest, kThoughtLineTooLong, 1);
    EXPECT_EQ(Choices(400)[1], 0);
    m_guest->person.thoughtAge = 200;
    EXPECT_GT(Choices(400)[1], 0) << "forgotten";
}

// A guest whose need presses makes for the nearest open place that meets
// it, before the ride it was heading for.
TEST_F(ChoiceTest, APressingNeedGoesToTheNearestRemedyFirst)
{
    m_guest->person.goalRide = 0;
    m_guest->person.thirst = 200;
    g_ParkState.park.rides[1].type = 30; // the stall sells drinks
    GuestRidesPrepare();
    for (int i = 0; i < 64 && m_guest->person.goalRide == 0; ++i)
        GuestChooseGoal(*m_guest);
    EXPECT_EQ(m_guest->person.goalRide, 1);
    // Nothing in the park meets a need for the toilets while they are closed: the ride stays the goal.
    m_guest->person.goalRide = 0;
    m_guest->person.thirst = 0;
    m_guest->person.toilet = 200;
    g_ParkState.park.rides[2].status = kRideStatusClosed;
    GuestRidesPrepare();
    for (int i = 0; i < 64; ++i)
        GuestChooseGoal(*m_guest);
    EXPECT_EQ(m_guest->person.goalRide, 0);
}

// A guest who cannot pay for what the nearest stall sells does not make for
// it; one that comes to the stall it chose and is refused gives it up.
TEST_F(ChoiceTest, AGuestGoesOnlyToAStallItCanPay)
{
    m_guest->person.thirst = 200;
    g_ParkState.park.rides[1].type = 30; // the stall sells drinks
    g_ParkState.park.rides[1].price = 15;
    GuestRidesPrepare();
    m_guest->person.cash = 10;
    for (int i = 0; i < 64; ++i)
        GuestChooseGoal(*m_guest);
    EXPECT_NE(m_guest->person.goalRide, 1);
    m_guest->person.goalRide = 1;
    EXPECT_FALSE(GuestTryStallsAround(*m_guest));
    EXPECT_EQ(m_guest->person.thoughtKind, kThoughtCantAffordItem);
    EXPECT_EQ(m_guest->person.goalRide, kNoRide);
    m_guest->person.cash = 100;
    for (int i = 0; i < 64 && m_guest->person.goalRide != 1; ++i)
        GuestChooseGoal(*m_guest);
    EXPECT_EQ(m_guest->person.goalRide, 1);
}

// A guest new to the park takes a map at the information kiosk; one that has
// been about a while without being lost does not.
TEST_F(ChoiceTest, ANewcomerTakesAMapAtTheKiosk)
{
    g_ParkState.park.rides[1].type = 35;
    g_ParkState.park.rides[1].price = 0;
    m_guest->person.timeInPark = 100;
    EXPECT_FALSE(GuestTryStallsAround(*m_guest) && Carries(m_guest->person, kItemParkMap));
    m_guest->person.state = kStateWalking;
    m_guest->person.timeInPark = 3;
    m_guest->person.goalRide = 1;
    EXPECT_TRUE(GuestTryStallsAround(*m_guest));
    EXPECT_TRUE(Carries(m_guest->person, kItemParkMap));
}

// A guest running out of money takes out a guest's worth of cash at a cash
// machine, once a visit; without one open it thinks it needs one.
TEST_F(ChoiceTest, AGuestLowOnMoneyUsesTheCashMachineOnce)
{
    RideRecord& machine = g_ParkState.park.rides[1];
    machine.type = 45;
    machine.price = 0;
    GuestRidesPrepare();
    EntityPerson& p = m_guest->person;
    p.cash = 50;
    p.goalRide = kNoRide;
    EXPECT_TRUE(GuestTryStallsAround(*m_guest));
    EXPECT_EQ(p.cash, 50 + g_ParkState.newGuestCash);
    EXPECT_EQ(machine.totalCustomers, 1u);
    p.state = kStateWalking;
    p.cash = 50;
    p.goalRide = 1;
    EXPECT_FALSE(GuestTryStallsAround(*m_guest)) << "once a visit";

    machine.status = kRideStatusClosed;
    GuestRidesPrepare();
    p.goalRide = kNoRide;
    p.thoughtKind = kThoughtNone;
    for (int i = 0; i < 64 && p.thoughtKind != kThoughtNeedCashMachine; ++i)
        GuestNeedsStep(*m_guest);
    EXPECT_EQ(p.thoughtKind, kThoughtNeedCashMachine);
}

// A free-food voucher makes its own item free and nothing else.
TEST_F(ChoiceTest, AFreeFoodVoucherIsForItsOwnItemOnly)
{
    RideRecord& stall = g_ParkState.park.rides[1];
    stall.type = 28; // burgers at 15
    stall.price = 15;
    EntityPerson& p = m_guest->person;
    p.hunger = 200;
    p.voucherKind = 3;
    p.voucherTarget = kItemSoftDrink;
    const int32_t cash = p.cash;
    ASSERT_TRUE(GuestTryStallsAround(*m_guest));
    EXPECT_EQ(p.cash, cash - 15) << "a drink's voucher does not pay for a burger";
    EXPECT_EQ(p.voucherKind, 3) << "and is kept";
    p.state = kStateWalking;
    p.hunger = 200;
    p.voucherTarget = kItemBurger;
    ASSERT_TRUE(GuestTryStallsAround(*m_guest));
    EXPECT_EQ(p.cash, cash - 15) << "the burger's voucher does";
    EXPECT_EQ(p.voucherKind, 255);
}

// A campaign's guest who comes for a ride counts among the ride's fans.
TEST_F(ChoiceTest, ACampaignsFavouriteRideCountsItsFan)
{
    g_ParkState.campaignWeeks[kCampaignRideVouchers] = 4;
    g_ParkState.campaignTargets[kCampaignRideVouchers] = 0;
    g_ParkState.park.rides[0].price = 50; // not cheap: the full chance
    RideRecord& ride = g_ParkState.park.rides[0];
    ride.favouriteCount = 0;
    int arrived = 0;
    for (int t = 0; t < 20000 && arrived == 0; ++t) {
        ++g_uScenarioTicks;
        g_ParkState.guestArrivalChance = 0;
        ParkUpdate();
        EntityListForEach(EntityList::Persons, [&](Entity& e) {
            arrived += e.person.favouriteRide == 0 && e.person.voucherKind == 1 ? 1 : 0;
        });
    }
    ASSERT_GT(arrived, 0);
    EXPECT_EQ(ride.favouriteCount, arrived);
}

// A day after coming in, a guest who paid to enter weighs the fee against
// what the rides are worth, once a visit.
TEST_F(ChoiceTest, AGuestJudgesTheParksWorthOnceAVisit)
{
    struct Case {
        uint16_t valueSum;
        uint8_t thought;
    };
    const Case cases[] = {{200, kThoughtParkGoodValue}, {150, kThoughtNone}, {99, kThoughtParkExpensive}};
    EntityPerson& p = m_guest->person;
    for (const Case& c : cases) {
        g_ParkState.rideValueSum = c.valueSum;
        p.paidToEnter = 100;
        p.personFlags = 0;
        p.thoughtKind = kThoughtNone;
        GuestsDailyUpdate();
        EXPECT_EQ(p.thoughtKind, c.thought) << c.valueSum;
        p.thoughtKind = kThoughtNone;
        GuestsDailyUpdate();
        EXPECT_EQ(p.thoughtKind, kThoughtNone) << "once a visit";
    }
}

// A drinks stall or the toilets on either side of the guest's path, turned
// either way, sell to the guest beside them and draw the needy guest from
// afar. One stood on top of the path (a stall built where the path is
// stands over it) or one tile off the path has no path beside it to buy
// from: no guest makes for it, and one on its way there gives it up.
TEST_F(ChoiceTest, AStallSellsFromAnySideOfItsPathAndOneNoPathReachesIsNoGoal)
{
    struct Case {
        uint8_t type;
        int ty;
        int base;
        uint8_t direction;
        bool sells;
    };
    const Case cases[] = {
        {30, 11, kBase, 0, true},      // south of the path, facing away from it
        {30, 11, kBase, 2, true},      // south of the path, facing it
        {30, 9, kBase, 0, true},       // north of the path, facing it
        {30, 9, kBase, 2, true},       // north of the path, facing away
        {30, 10, kBase + 4, 0, false}, // on top of the path
        {30, 8, kBase, 0, false},      // one tile off the path
        {36, 11, kBase, 0, true},      // the toilets, beside the path
        {36, 10, kBase + 4, 2, false}, // the toilets on top of the path
    };
    // The toilets of the fixture move out of the way of the cases.
    g_ParkState.park.rides[2].status = kRideStatusClosed;
    EntityPerson& p = m_guest->person;
    p.cash = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " y " << c.ty << " base " << c.base
                                        << " direction " << int(c.direction));
        MapElement* old = nullptr;
        for (int ty = 8; ty <= 11 && old == nullptr; ++ty)
            old = MapTileFind(T(16), T(ty), [](const MapElement& m) {
                return m.GetType() == MapElementType::Track && m.track.rideIndex == 1;
            });
        ASSERT_NE(old, nullptr);
        MapElementRemove(old);
        Put(T(16), T(c.ty), MapElementType::Track, c.base, c.base + 4, 0x0F, c.direction)->track.rideIndex = 1;
        RideRecord& stall = g_ParkState.park.rides[1];
        stall.type = c.type;
        stall.stationStarts[0] = RidePackTile(16, c.ty);
        GuestRidesPrepare();
        const bool toilets = c.type == 36;
        // From the far end of the path the needy guest makes for it, or not.
        p.tileX = static_cast<int16_t>(T(12));
        p.thirst = toilets ? 0 : 200;
        p.toilet = toilets ? 200 : 0;
        p.goalRide = kNoRide;
        for (int i = 0; i < 64 && p.goalRide == kNoRide; ++i)
            GuestChooseGoal(*m_guest);
        EXPECT_EQ(p.goalRide == 1, c.sells) << "goal";
        // One already on its way goes on only to a stall it can buy at.
        p.goalRide = 1;
        GuestChooseGoal(*m_guest);
        EXPECT_EQ(p.goalRide == 1, c.sells) << "on its way";
        // Beside it on the path, it buys there.
        p.tileX = static_cast<int16_t>(T(16));
        p.state = kStateWalking;
        p.goalRide = 1;
        EXPECT_EQ(GuestTryStallsAround(*m_guest), c.sells) << "sale";
    }
}

// A damaged park's track beside the path that names no ride (index 255, one
// past the rides) is no stall: the needy guest passes it by.
TEST_F(ChoiceTest, TrackOfNoRideBesideThePathSellsNothing)
{
    for (int ty = 8; ty <= 11; ++ty)
        while (MapElement* old = MapTileFind(T(16), T(ty), [](const MapElement& m) {
                   return m.GetType() == MapElementType::Track;
               }))
            MapElementRemove(old);
    Put(T(16), T(11), MapElementType::Track, kBase, kBase + 4, 0x0F, 0)->track.rideIndex = 255;
    GuestRidesPrepare();
    EntityPerson& p = m_guest->person;
    p.cash = 1000;
    p.thirst = 200;
    p.tileX = static_cast<int16_t>(T(16));
    p.state = kStateWalking;
    p.goalRide = kNoRide;
    const int32_t cash = p.cash;
    EXPECT_FALSE(GuestTryStallsAround(*m_guest));
    EXPECT_EQ(p.cash, cash);
}

// A guest heading for a ride is called away only by a pressing need, which
// it weighs by a draw: it draws exactly when its hunger, thirst or nausea
// stands at 128 or more, its need of the toilets at 160 or more, or it runs
// low on money with a cash machine open; its tiredness calls it nowhere.
TEST_F(ChoiceTest, OnlyAPressingNeedCallsAGuestAwayFromItsRide)
{
    struct Case {
        uint8_t hunger, thirst, energy, nausea, toilet;
        int32_t cash;
        bool machine, presses;
    };
    const Case cases[] = {
        {0, 0, 255, 0, 0, 1000, false, false},   {0, 0, 0, 0, 0, 1000, false, false},
        {127, 127, 255, 127, 159, 1000, false, false},
        {128, 0, 0, 0, 0, 1000, false, true},    {0, 128, 0, 0, 0, 1000, false, true},
        {0, 0, 0, 128, 0, 1000, false, true},    {0, 0, 0, 0, 160, 1000, false, true},
        {255, 255, 255, 255, 255, 1000, false, true},
        {0, 0, 128, 0, 0, 1000, false, false},   {0, 0, 0, 0, 128, 1000, false, false},
        {0, 0, 0, 0, 0, 50, false, false},       {0, 0, 0, 0, 0, 50, true, true},
        {0, 0, 0, 0, 0, 1000, true, false},
    };
    for (const Case& c : cases) {
        g_ParkState.park.rides[1].type = c.machine ? 45 : 28;
        g_ParkState.park.rides[1].price = c.machine ? 0 : 15;
        GuestRidesPrepare();
        ASSERT_EQ(GuestCashMachineOpen(), c.machine);
        EntityPerson& p = m_guest->person;
        p.hunger = c.hunger;
        p.thirst = c.thirst;
        p.energy = c.energy;
        p.nausea = c.nausea;
        p.toilet = c.toilet;
        p.cash = c.cash;
        p.goalRide = 0;
        const uint32_t before[2] = {g_ParkState.randomState[0], g_ParkState.randomState[1]};
        GuestChooseGoal(*m_guest);
        const bool drew = before[0] != g_ParkState.randomState[0] || before[1] != g_ParkState.randomState[1];
        EXPECT_EQ(drew, c.presses) << int(c.hunger) << " " << int(c.thirst) << " " << int(c.energy) << " "
                                   << int(c.nausea) << " " << int(c.toilet) << " cash " << c.cash
                                   << (c.machine ? " with a cash machine" : "");
    }
}
