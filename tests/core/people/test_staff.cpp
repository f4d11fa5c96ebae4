// Staff: hiring, firing and settings through the command table; patrol
// areas; handymen sweeping and mechanics answering a breakdown.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/park/news.h"
#include "core/people/people_internal.h"
#include "core/people/staff_patrol.h"
#include "core/rides/vehicles.h"
#include "core/world/effects.h"
#include "tests/core/people/people_fixture.h"

namespace {

class StaffTest : public PeopleTest {
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        BuildPark();
    }
    static int32_t Hire(int type, int32_t* index)
    {
        return GameCommandExecute(kCommandHireStaff, 0x8000, 0, kCommandFlagApply, type, -1, -1, 0, index);
    }
    static Entity& Staff(int32_t index) { return *EntityGet(static_cast<uint16_t>(index)); }
};

TEST_F(StaffTest, HireAndFire)
{
    struct Case {
        int type;
        bool hired;
        uint8_t orders;
    };
    const Case cases[] = {{0, true, 0x0F}, {1, true, 0x03}, {2, true, 0}, {3, true, 0}, {4, false, 0}, {-1, false, 0}};
    int hired = 0;
    for (const Case& c : cases) {
        int32_t index = -1;
        const int32_t cost = Hire(c.type, &index);
        EXPECT_EQ(cost != g_iMoneyFail, c.hired) << c.type;
        if (!c.hired)
            continue;
        ++hired;
        const Entity& e = Staff(index);
        EXPECT_EQ(e.personType, kPersonStaff);
        EXPECT_EQ(e.person.staffType, c.type);
        EXPECT_EQ(e.person.staffOrders, c.orders);
        EXPECT_EQ(e.person.staffNumber, hired - 1) << "the lowest free number";
        EXPECT_EQ(e.person.tileX, T(10)) << "on the path inside the park entrance";
    }
    EXPECT_EQ(StaffCount(), 4);
    EXPECT_EQ(StaffMonthlyWageTotal(), 500 + 800 + 600 + 550);

    int32_t first = -1;
    EntityListForEach(EntityList::Persons, [&](const Entity& e) {
        if (e.person.staffNumber == 0)
            first = e.index;
    });
    NewsReset();
    NewsItemAdd(kNewsTypePerson, 100, static_cast<uint32_t>(first));
    NewsItemAdd(kNewsTypeRide, 100, static_cast<uint32_t>(first));
    EXPECT_NE(GameCommandExecute(kCommandFireStaff, 0, 0, kCommandFlagApply, first, 0, 0, 0), g_iMoneyFail);
    EXPECT_EQ(StaffCount(), 3);
    EXPECT_EQ(g_ParkState.park.newsQueue[0].flags & kNewsFlagSubjectGone, kNewsFlagSubjectGone)
        << "the fired member's news lead nowhere";
    EXPECT_EQ(g_ParkState.park.newsQueue[1].flags & kNewsFlagSubjectGone, 0) << "a ride of that number's still do";
    NewsReset();
    EXPECT_EQ(GameCommandExecute(kCommandFireStaff, 0, 0, kCommandFlagApply, first, 0, 0, 0), g_iMoneyFail)
        << "no one there any more";
    int32_t again = -1;
    Hire(0, &again);
    EXPECT_EQ(Staff(again).person.staffNumber, 0) << "the freed number is taken again";
}

TEST_F(StaffTest, EachKindOfStaffCountsItsOwnNamesFromOne)
{
    int32_t handyman = -1, mechanic = -1, second = -1, guard = -1;
    Hire(0, &handyman);
    Hire(1, &mechanic);
    Hire(1, &second);
    Hire(2, &guard);
    EXPECT_EQ(Staff(handyman).person.nameArgument, 1u);
    EXPECT_EQ(Staff(mechanic).person.nameArgument, 1u) << "the first mechanic is Mechanic 1";
    EXPECT_EQ(Staff(second).person.nameArgument, 2u);
    EXPECT_EQ(Staff(guard).person.nameArgument, 1u);
    ASSERT_NE(GameCommandExecute(kCommandFireStaff, 0, 0, kCommandFlagApply, mechanic, 0, 0, 0), g_iMoneyFail);
    int32_t again = -1;
    Hire(1, &again);
    EXPECT_EQ(Staff(again).person.nameArgument, 1u) << "a fired mechanic's number is taken again";
}

TEST_F(StaffTest, FoundAtAPoint)
{
    int32_t index = -1;
    Hire(2, &index);
    const Entity& guard = Staff(index);
    EXPECT_EQ(StaffFindAt(0, guard.x + 3, guard.y - 2), index);
    EXPECT_EQ(StaffFindAt(0, guard.x + 40, guard.y), kEntityIndexNull);
    EXPECT_EQ(StaffFindAt(0, -5, 0), kEntityIndexNull);
}

TEST_F(StaffTest, FoundByPatrolPointAndByRide)
{
    int32_t inside = -1;
    int32_t outside = -1;
    Hire(0, &inside);
    Hire(0, &outside);
    StaffPatrolToggle(static_cast<uint16_t>(inside), T(18), T(14));
    EntityMoveTo(&Staff(inside), T(12) + 16, T(10) + 16, kBase * 8);
    EntityMoveTo(&Staff(outside), T(18) + 16, T(10) + 16, kBase * 8);
    EXPECT_EQ(StaffFindAtPatrolPoint(0, T(18), T(14)), inside) << "its area covers the point";
    EXPECT_EQ(StaffFindAtPatrolPoint(0, T(12), T(10)), inside) << "nearest; the other's area lies elsewhere";
    EXPECT_EQ(StaffFindAtPatrolPoint(2, T(12), T(10)), kEntityIndexNull);
    int32_t mechanic = -1;
    Hire(1, &mechanic);
    EXPECT_EQ(StaffFindMechanicForRide(0), kEntityIndexNull);
    StaffCallMechanic(0, false);
    EXPECT_EQ(StaffFindMechanicForRide(0), mechanic);
}

TEST_F(StaffTest, NoParkEntranceNoHiring)
{
    for (size_t i = 0; i < kParkEntranceCount; ++i)
        g_ParkState.park.parkEntrances.x[i] = static_cast<int16_t>(0x8000);
    int32_t index = -1;
    EXPECT_EQ(Hire(0, &index), g_iMoneyFail);
}

TEST_F(StaffTest, Settings)
{
    int32_t handyman = -1;
    Hire(0, &handyman);
    int32_t entertainer = -1;
    Hire(3, &entertainer);
    EXPECT_NE(GameCommandExecute(kCommandStaffSetting, 0, 0, kCommandFlagApply, handyman, kStaffSettingOrders, 0xFF, 0),
              g_iMoneyFail);
    EXPECT_EQ(Staff(handyman).person.staffOrders, 0x0F) << "only the handymen's four order bits";
    EXPECT_NE(GameCommandExecute(kCommandStaffSetting, 0, 0, kCommandFlagApply, handyman, kStaffSettingColour, 12, 0),
              g_iMoneyFail);
    EXPECT_EQ(Staff(handyman).person.colour1, 12);
    EXPECT_EQ(GameCommandExecute(kCommandStaffSetting, 0, 0, kCommandFlagApply, handyman, kStaffSettingCostume, 2, 0),
              g_iMoneyFail)
        << "a costume is for entertainers";
    EXPECT_NE(GameCommandExecute(kCommandStaffSetting, 0, 0, kCommandFlagApply, entertainer, kStaffSettingCostume, 2, 0),
              g_iMoneyFail);
    EXPECT_EQ(Staff(entertainer).person.spriteType, 6);
}

TEST(StaffPatrolBits, WordAndBitOfAPoint)
{
    struct Case {
        int32_t x, y;
        int word;
        uint32_t bit;
    };
    const Case cases[] = {
        {0, 0, 0, 1u},  {127, 127, 0, 1u},  {128, 0, 0, 2u},          {4095, 0, 0, 1u << 31},
        {4096, 0, 1, 1u}, {0, 128, 2, 1u}, {8191, 8191, 127, 1u << 31},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StaffPatrolWord(c.x, c.y), c.word) << c.x << "," << c.y;
        EXPECT_EQ(StaffPatrolBit(c.x), c.bit) << c.x << "," << c.y;
    }
}

TEST_F(StaffTest, PatrolAreaKeepsAHandymanInside)
{
    int32_t index = -1;
    Hire(0, &index);
    // Blocks of 4 x 4 tiles: the loop's west half (tiles 8-15) in the blocks x 2-3, y 2-3.
    for (int bx = 2; bx <= 3; ++bx)
        for (int by = 2; by <= 3; ++by)
            StaffPatrolToggle(static_cast<uint16_t>(index), bx * 128, by * 128);
    const StaffPatrolData& patrols = g_ParkState.park.staffPatrols;
    EXPECT_NE(patrols.staffFlags[0] & kStaffFlagHasPatrol, 0);
    EXPECT_TRUE(StaffPatrolMapTest(patrols.types[0], T(12), T(12))) << "the type's map follows";
    for (int t = 0; t < 5000; ++t) {
        Tick(0);
        const Entity& e = Staff(index);
        if (e.person.tileX >= T(10)) {
            ASSERT_LT(e.person.tileX, T(16)) << "left the patrol area at tick " << t;
        }
    }
    StaffPatrolToggle(static_cast<uint16_t>(index), 2 * 128, 2 * 128);
    StaffPatrolToggle(static_cast<uint16_t>(index), 3 * 128, 2 * 128);
    StaffPatrolToggle(static_cast<uint16_t>(index), 2 * 128, 3 * 128);
    StaffPatrolToggle(static_cast<uint16_t>(index), 3 * 128, 3 * 128);
    EXPECT_EQ(patrols.staffFlags[0] & kStaffFlagHasPatrol, 0) << "an empty area is no area";
}

// Hired at the gate with its area drawn further along the walk: the handyman
// walks there rather than standing still, and then keeps inside it.
TEST_F(StaffTest, AHandymanOutsideItsPatrolWalksIntoIt)
{
    int32_t index = -1;
    Hire(0, &index);
    ASSERT_LT(Staff(index).person.tileX, T(16));
    // The blocks x 4, y 2-3: tiles 16-19 of the loop's two long sides.
    StaffPatrolToggle(static_cast<uint16_t>(index), 4 * 128, 2 * 128);
    StaffPatrolToggle(static_cast<uint16_t>(index), 4 * 128, 3 * 128);
    int arrived = -1;
    for (int t = 0; t < 20000 && arrived < 0; ++t) {
        Tick(0);
        const int32_t x = Staff(index).person.tileX;
        if (x >= T(16) && x < T(20))
            arrived = t;
    }
    ASSERT_GE(arrived, 0) << "the handyman never came into its patrol";
    for (int t = 0; t < 3000; ++t) {
        Tick(0);
        const int32_t x = Staff(index).person.tileX;
        ASSERT_TRUE(x >= T(16) && x < T(20)) << "left the patrol area at tick " << t;
    }
}

TEST_F(StaffTest, HandymenKeepTheLitterDown)
{
    int32_t index = -1;
    Hire(0, &index);
    Hire(0, &index);
    int most = 0;
    for (int t = 0; t < 40000; ++t) {
        Tick(t < 6000 ? 2048 : 0);
        if (t % 97 == 0) {
            // Litter dropped on the loop now and then, beside what the guests drop.
            LitterCreate(T(12 + (t / 97) % 9) + 16, T(14) + 16, kBase * 8, 0, 0);
        }
        most = std::max(most, LitterCountOlderThan(0));
    }
    EXPECT_GT(Staff(index).person.staffTally[0], 0);
    EXPECT_LT(LitterCountOlderThan(0), 40);
}

// Litter dropped in a queue line, off the plain paths a handyman patrols:
// the handyman turns into the line, sweeps it to the ride's entrance and
// comes back out onto the loop.
TEST_F(StaffTest, AHandymanSweepsAQueueLine)
{
    int32_t index = -1;
    Hire(0, &index);
    LitterCreate(T(21) + 16, T(12) + 16, kBase * 8, 0, 0);
    LitterCreate(T(22) + 16, T(12) + 16, kBase * 8, 0, 0);
    int swept = -1;
    bool outAgain = false;
    for (int t = 0; t < 40000 && !outAgain; ++t) {
        Tick(0);
        if (swept < 0 && EntityLitterOnTile(T(21), T(12)) == 0 && EntityLitterOnTile(T(22), T(12)) == 0)
            swept = t;
        outAgain = swept >= 0 && Staff(index).person.tileX <= T(20);
    }
    EXPECT_GE(swept, 0) << "the queue line is still littered";
    EXPECT_EQ(Staff(index).person.staffTally[0], 2);
    EXPECT_TRUE(outAgain) << "the handyman stays in the queue line";
}

// Litter lying about the loop and down a long dead end off it: the handyman
// makes for the nearest piece it sees along its paths, sweeps it, then the
// next, rather than wander at random until it happens to pass each (the end
// of a long spur, least of all).
TEST_F(StaffTest, AHandymanMakesForTheLitterItSees)
{
    for (int ty = 15; ty <= 26; ++ty)
        Path(16, ty);
    struct Case {
        const char* where;
        std::vector<std::pair<int, int>> tiles;
        int ticks; // a straight walk there, and a little more
    };
    const Case cases[] = {
        {"far corner", {{20, 14}}, 500},
        {"end of the spur", {{16, 26}}, 800},
        {"round the loop and down the spur", {{12, 10}, {20, 10}, {16, 26}, {20, 14}, {16, 20}}, 1400},
    };
    // Each case a few times over: a handyman that wanders gets there quickly
    // now and then, never every time.
    for (int round = 0; round < 4; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.where);
            int32_t index = -1;
            Hire(0, &index);
            Staff(index).person.staffOrders = 0x01; // sweeping alone
            for (const auto& [x, y] : c.tiles)
                LitterCreate(T(x) + 16, T(y) + 16, kBase * 8, 0, 0);
            const auto littered = [&c] {
                int pieces = 0;
                for (const auto& [x, y] : c.tiles)
                    pieces += EntityLitterOnTile(T(x), T(y));
                return pieces;
            };
            int t = 0;
            for (; t < 20000 && littered() > 0; ++t)
                Tick(0);
            EXPECT_EQ(littered(), 0);
            EXPECT_LE(t, c.ticks) << "the handyman went the long way round";
            EXPECT_EQ(Staff(index).person.staffTally[0], static_cast<int>(c.tiles.size()));
            GameCommandExecute(kCommandFireStaff, 0, 0, kCommandFlagApply, index, 0, 0, 0);
        }
    }
}

// Guests keep dropping litter by the gate, on the two tiles either side of
// the loop's corner there (as soon as the handyman has left the tile), while a piece has lain a long time at the end of
// the spur: the handyman sweeps its way to the old piece rather than only
// ever the fresh ones nearest it.
TEST_F(StaffTest, AHandymanGoesForOldLitterBeforeTheFreshLitterBesideIt)
{
    for (int ty = 15; ty <= 26; ++ty)
        Path(16, ty);
    LitterCreate(T(16) + 16, T(26) + 16, kBase * 8, 0, 0);
    EntityTileForEach(T(16), T(26), [](Entity& litter) { litter.litter.creationTick = g_uGameTicks - kLitterOldAge; });
    ASSERT_TRUE(LitterOldOnTile(T(16), T(26)));
    int32_t index = -1;
    Hire(0, &index);
    Staff(index).person.staffOrders = 0x01; // sweeping alone
    const std::pair<int, int> gate[] = {{12, 11}, {12, 13}};
    int t = 0;
    for (; t < 6000 && EntityLitterOnTile(T(16), T(26)) > 0; ++t) {
        const EntityPerson& handyman = Staff(index).person;
        for (const auto& [x, y] : gate)
            if (EntityLitterOnTile(T(x), T(y)) == 0 && (handyman.tileX != T(x) || handyman.tileY != T(y)))
                LitterCreate(T(x) + 16, T(y) + 16, kBase * 8, 0, 0);
        Tick(0);
    }
    EXPECT_EQ(EntityLitterOnTile(T(16), T(26)), 0) << "the old piece still lies at the end of the spur";
    EXPECT_LE(t, 1200);
    EXPECT_FALSE(LitterOldOnTile(T(12), T(11))) << "the fresh pieces are not old";
}

// Litter a handyman cannot count, outside its patrol, leaves its walk as
// it is with no litter at all: its searches see nothing either way, and
// the one for any litter is not made when the one for old litter saw none.
TEST_F(StaffTest, LitterOutsideThePatrolLeavesTheHandymansWalkAsItIs)
{
    const auto walk = [this](bool litter) {
        Reset();
        int32_t index = -1;
        Hire(0, &index);
        Staff(index).person.staffOrders = 0x01; // sweeping alone
        for (int bx = 2; bx <= 3; ++bx)         // the loop's west half, tiles 8-15
            for (int by = 2; by <= 3; ++by)
                StaffPatrolToggle(static_cast<uint16_t>(index), bx * 128, by * 128);
        if (litter)
            for (const auto& [x, y] : {std::pair{17, 10}, {19, 14}, {20, 12}}) {
                LitterCreate(T(x) + 16, T(y) + 16, kBase * 8, 0, 0);
                EntityTileForEach(T(x), T(y), [](Entity& piece) {
                    if (piece.type == static_cast<uint8_t>(EntityType::Litter) && (piece.x & 31) == 16)
                        piece.litter.creationTick = g_uGameTicks - kLitterOldAge;
                });
            }
        std::vector<std::pair<int, int>> tiles;
        for (int t = 0; t < 3000; ++t) {
            Tick(0);
            tiles.emplace_back(Staff(index).person.tileX, Staff(index).person.tileY);
        }
        return tiles;
    };
    const auto without = walk(false);
    const auto with = walk(true);
    EXPECT_EQ(with, without);
}

// A handyman by the gate mows the open lawns beside its path, never the land
// under the path or the gate, however long the grass there was left.
TEST_F(StaffTest, AHandymanMowsTheLawnsBesideThePathNotTheLandUnderIt)
{
    const auto covered = [](int tx, int ty) {
        return MapTileFind(T(tx), T(ty), [](const MapElement& m) {
            return m.GetType() == MapElementType::Footpath || m.GetType() == MapElementType::Entrance;
        }) != nullptr;
    };
    const auto setGrass = [&](bool under, uint8_t length) {
        for (int tx = 0; tx < 30; ++tx)
            for (int ty = 0; ty < 30; ++ty)
                if (covered(tx, ty) == under) {
                    MapElement* surface = MapGetSurfaceElement(T(tx), T(ty));
                    surface->data[2] = static_cast<uint8_t>((surface->data[2] & ~7) | length);
                }
    };
    int32_t index = -1;
    Hire(0, &index);
    Staff(index).person.staffOrders = 0x08; // mowing alone
    setGrass(true, 6);
    setGrass(false, kGrassLengthCut);
    // Long grass only under the walk and the gate, then on the lawns too.
    for (const bool lawns : {false, true}) {
        SCOPED_TRACE(lawns);
        if (lawns)
            setGrass(false, 6);
        bool mowing = false;
        for (int t = 0; t < 3000; ++t) {
            Tick(0);
            const EntityPerson& p = Staff(index).person;
            mowing = mowing || (p.state == kStateStaffWorking && p.subState == kTaskMow);
        }
        EXPECT_EQ(mowing, lawns) << "shown mowing";
        EXPECT_EQ(Staff(index).person.staffTally[3] > 0, lawns);
        EXPECT_EQ(MapGetSurfaceElement(T(10), T(12))->data[2] & 7, 6) << "the walk inside the gate is no lawn";
    }
}

TEST_F(StaffTest, AMechanicFixesABrokenRide)
{
    EXPECT_EQ(StaffCallMechanic(0, false), kEntityIndexNull) << "no mechanic yet";
    int32_t index = -1;
    Hire(1, &index);
    RideRecord& ride = g_ParkState.park.rides[0];
    ride.lifecycleFlags |= kRideFlagBrokenDown;
    EXPECT_EQ(StaffCallMechanic(0, false), index);
    EXPECT_EQ(Staff(index).person.staffTaskRide, 0);
    EXPECT_EQ(StaffCallMechanic(0, false), kEntityIndexNull) << "the only mechanic is busy";
    int fixedAt = -1;
    for (int t = 0; t < 3000 && fixedAt < 0; ++t) {
        Tick(0);
        if ((ride.lifecycleFlags & kRideFlagBrokenDown) == 0)
            fixedAt = t;
    }
    EXPECT_GE(fixedAt, 0);
    EXPECT_EQ(Staff(index).person.staffTally[0], 1);
    EXPECT_EQ(Staff(index).person.staffTaskRide, kNoRide);
}

// The ride's own reliability update calls the mechanic, who fixes it on the spot.
TEST_F(StaffTest, ABrokenDownRideCallsAMechanic)
{
    int32_t index = -1;
    Hire(1, &index);
    RideRecord& ride = g_ParkState.park.rides[0];
    ride.lifecycleFlags |= kRideFlagHasVehicles;
    ride.status = kRideStatusOpen;
    RideBreakDown(0, 0);
    ASSERT_EQ(ride.mechanicStatus, kMechanicCalled);
    int fixedAt = -1;
    for (int t = 0; t < 6000 && fixedAt < 0; ++t) {
        RideReliabilityUpdate();
        Tick(0);
        if (ride.mechanicStatus == kMechanicHeading) {
            EXPECT_EQ(ride.mechanicEntity, index);
        }
        if ((ride.lifecycleFlags & kRideFlagBrokenDown) == 0)
            fixedAt = t;
    }
    EXPECT_GE(fixedAt, 0);
    EXPECT_EQ(ride.mechanicStatus, kMechanicNone);
    EXPECT_EQ(Staff(index).person.staffTally[0], 1);
}

// A ride calls the mechanic nearest by the paths whose patrol takes it in;
// when none does, the nearest who can walk there, who leaves its patrol to
// fix it; one who cannot reach the ride is not called.
TEST_F(StaffTest, AMechanicFromOutsideItsPatrolOrNoneThatCannotReach)
{
    int32_t west = -1;
    int32_t covering = -1;
    int32_t cutOff = -1;
    Hire(1, &west);
    Hire(1, &covering);
    Hire(1, &cutOff);
    // The first keeps to the loop's west half (tiles 8-15), away from the ride's exit at (21, 14).
    for (int bx = 2; bx <= 3; ++bx)
        for (int by = 2; by <= 3; ++by)
            StaffPatrolToggle(static_cast<uint16_t>(west), bx * 128, by * 128);
    // The third stands on a path of its own beside the exit, joined to nothing.
    Path(22, 16);
    Entity& stranded = Staff(cutOff);
    stranded.person.tileX = static_cast<int16_t>(T(22));
    stranded.person.tileY = static_cast<int16_t>(T(16));
    stranded.person.destinationX = static_cast<int16_t>(T(22) + 16);
    stranded.person.destinationY = static_cast<int16_t>(T(16) + 16);
    EntityMoveTo(&stranded, T(22) + 16, T(16) + 16, kBase * 8);
    // The second, farther along the loop, keeps to the blocks of the ride's exit.
    for (int bx = 4; bx <= 5; ++bx)
        for (int by = 2; by <= 3; ++by)
            StaffPatrolToggle(static_cast<uint16_t>(covering), bx * 128, by * 128);
    EXPECT_EQ(StaffCallMechanic(0, false), covering) << "the one whose patrol takes the ride in";
    Staff(covering).person.staffTaskRide = kNoRide;
    // Without it, the west half's mechanic is the nearest who can walk there.
    GameCommandExecute(kCommandFireStaff, 0, 0, kCommandFlagApply, covering, 0, 0, 0);
    RideRecord& ride = g_ParkState.park.rides[0];
    ride.lifecycleFlags |= kRideFlagBrokenDown;
    EXPECT_EQ(StaffCallMechanic(0, false), west);
    int fixedAt = -1;
    for (int t = 0; t < 6000 && fixedAt < 0; ++t) {
        Tick(0);
        if ((ride.lifecycleFlags & kRideFlagBrokenDown) == 0)
            fixedAt = t;
    }
    EXPECT_GE(fixedAt, 0) << "fixed from outside its patrol";
    EXPECT_EQ(Staff(west).person.staffTally[0], 1);
    EXPECT_EQ(Staff(cutOff).person.staffTaskRide, kNoRide) << "never called";
}

TEST_F(StaffTest, WeeklyWages)
{
    int32_t index = -1;
    Hire(1, &index);
    const ParkMoney cash = g_iParkCash;
    StaffWeeklyWages();
    EXPECT_EQ(g_iParkCash, cash - 200);
    g_uParkFlags |= kParkFlagNoMoney;
    StaffWeeklyWages();
    EXPECT_EQ(g_iParkCash, cash - 200);
}

} // namespace
