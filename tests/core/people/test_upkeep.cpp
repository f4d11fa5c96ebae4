// The park's upkeep: guests filling bins, handymen emptying them, watering
// flower beds and mowing by their orders, vandals and the guards who stop
// them, entertainers, and the weather and long queues on a guest's mood.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/park/objectives.h"
#include "core/park_state.h"
#include "core/people/people_internal.h"
#include "core/world/effects.h"
#include "core/world/land.h"
#include "core/world/scenery.h"
#include "tests/core/people/people_fixture.h"

namespace {

// Path additions and small scenery are numbered separately, so the bin's 0 and the garden's 0 do
// not collide. A path tile stores its addition's slot plus one.
constexpr int kBinSlot = 0;
constexpr int kBenchSlot = 1;
constexpr int kGardenSlot = 0; // small scenery

// Adds just enough objects for upkeep work to the people fixture: a bin, a bench and a flower bed
// that needs water. The helpers put people and things straight onto chosen tiles, so most tests
// call a single guest or staff routine directly instead of running the park.
class UpkeepTest : public PeopleTest {
protected:
    void SetUp() override
    {
        // The base set-up and the park come first; the objects below are then written into the
        // global tables the park code reads.
        PeopleTest::SetUp();
        BuildPark();
        // Only the bin carries kPathAdditionFlagStatus, which marks its status byte as meaningful;
        // the bench is registered without it.
        g_aPathAdditionObjects[kBinSlot] = {true, 0, 0, kPathAdditionFlagStatus, 1, 120, 255};
        g_aPathAdditionObjects[kBenchSlot] = {true, 0, 0, 0, 2, 200, 255};
        m_garden.assign(sizeof(SmallSceneryObjectData), 0);
        auto* garden = reinterpret_cast<SmallSceneryObjectData*>(m_garden.data());
        // The flags field is stored little-endian in the object data, hence the byte-order helper
        // rather than a plain assignment.
        StoreLe32(garden->flags, kSmallSceneryWatered | kSmallSceneryFullTile);
        garden->height = 8;
        const int index = ObjectSlotBase(kObjectTypeSmallScenery) + kGardenSlot;
        g_apObjectData[index] = m_garden.data();
        g_aObjectSlots[index].length = static_cast<uint32_t>(m_garden.size());
    }
    void TearDown() override
    {
        // The global table points into m_garden, which dies with the fixture, so the pointer and
        // length are cleared here before another test can follow them.
        const int index = ObjectSlotBase(kObjectTypeSmallScenery) + kGardenSlot;
        g_apObjectData[index] = nullptr;
        g_aObjectSlots[index].length = 0;
        PeopleTest::TearDown();
    }

    static MapElement& PathAt(int tx, int ty)
    {
        MapElement* path = MapTileFind(T(tx), T(ty), [](const MapElement& m) {
            return m.GetType() == MapElementType::Footpath;
        });
        EXPECT_NE(path, nullptr) << tx << "," << ty;
        return *path;
    }
    // Puts an addition on an existing path tile. The low four bits of data[1] take slot + 1 (the
    // bin is 1, the bench 2) and the high four bits are kept. The status byte holds two bits of
    // free room for each side, so the default 0xFF is an empty bin and 0 a full one. The element's
    // flags are not touched, so a broken mark from earlier stays.
    static MapElement& AddOn(int tx, int ty, int slot, uint8_t status = 0xFF)
    {
        MapElement& path = PathAt(tx, ty);
        path.data[1] = static_cast<uint8_t>((path.data[1] & 0xF0) | (slot + 1));
        path.data[3] = status;
        return path;
    }
    // Places a flower bed one height unit tall, matching the 8 in the object data, since heights
    // on the map count in steps of 8. data[1] is its age, which the watering test starts at 30.
    static MapElement& Garden(int tx, int ty, uint8_t age)
    {
        MapElement* e = Put(T(tx), T(ty), MapElementType::SmallScenery, kBase, kBase + 1, 0x0F, 0);
        e->data[0] = kGardenSlot;
        e->data[1] = age;
        return *e;
    }
    // The low three bits of this surface byte are the grass length. It returns a reference, so
    // tests can both set and read it.
    static uint8_t& Grass(int tx, int ty) { return MapGetSurfaceElement(T(tx), T(ty))->data[2]; }

    // A person standing at the centre of a path tile, facing direction.
    static void Stand(Entity& e, int tx, int ty, int direction = 2)
    {
        // The person's own tile, its destination and the entity's position must agree. With the
        // destination at the same tile centre, the person has already arrived and has nowhere left
        // to walk.
        e.person.tileX = static_cast<int16_t>(T(tx));
        e.person.tileY = static_cast<int16_t>(T(ty));
        e.person.tileHeight = kBase;
        e.person.direction = static_cast<uint8_t>(direction);
        e.person.destinationX = static_cast<int16_t>(T(tx) + 16);
        e.person.destinationY = static_cast<int16_t>(T(ty) + 16);
        EntityMoveTo(&e, T(tx) + 16, T(ty) + 16, kBase * 8);
    }
    // Makes a guest already inside the park and walking, without a trip through the entrance.
    // Stand runs last so that position and destination match the tile asked for.
    Entity& Guest(int tx, int ty)
    {
        Entity* guest = GuestCreateAt(T(tx) + 16, T(ty) + 16, kBase * 8);
        EXPECT_NE(guest, nullptr);
        guest->person.outsidePark = 0;
        guest->person.state = kStateWalking;
        Stand(*guest, tx, ty);
        return *guest;
    }
    // Hires through the game command, which hands the new entity's index back through its last
    // argument. Orders of 0xFF mean that none are sent, so the person keeps what hiring gave it;
    // any other value is set with a second command.
    static Entity& Hire(int type, uint8_t orders = 0xFF)
    {
        int32_t index = -1;
        GameCommandExecute(kCommandHireStaff, 0x8000, 0, kCommandFlagApply, type, -1, -1, 0, &index);
        Entity& e = *EntityGet(static_cast<uint16_t>(index));
        if (orders != 0xFF)
            GameCommandExecute(kCommandStaffSetting, 0, 0, kCommandFlagApply, index, kStaffSettingOrders, orders, 0);
        return e;
    }

    // Owns the flower bed's object data. g_apObjectData keeps a raw pointer into it, so it must
    // not be resized after SetUp.
    std::vector<uint8_t> m_garden;
};

TEST_F(UpkeepTest, GuestsFillABinSideBySideUntilItIsFull)
{
    MapElement& bin = AddOn(14, 14, kBinSlot);
    Entity& guest = Guest(14, 14);
    // Facing west (0), the guest fills the east side (2) first, then 3, 0, 1.
    guest.person.direction = 0;
    // Each piece takes one from a side's two-bit count, and a side is used up before the next
    // begins. Side 2 is bits 4 and 5, so 0xFF goes to 0xEF, 0xDF and 0xCF as it falls from 3 to 0;
    // side 3 then takes 0xCF to 0x0F, side 0 takes it to 0x0C and side 1 to 0.
    const uint8_t expected[] = {0xEF, 0xDF, 0xCF, 0x8F, 0x4F, 0x0F, 0x0E, 0x0D, 0x0C, 0x08, 0x04, 0x00};
    int taken = 0;
    for (uint8_t status : expected) {
        ASSERT_TRUE(GuestPutInBin(guest)) << taken;
        EXPECT_EQ(bin.data[3], status) << taken;
        ++taken;
    }
    EXPECT_FALSE(GuestPutInBin(guest)) << "two bits a side, four sides: twelve pieces";
    EXPECT_EQ(bin.data[3], 0);
    // Counted as a difference, so litter that was there before does not matter.
    const int before = LitterCountOlderThan(0);
    GuestDropLitter(guest, 0);
    EXPECT_EQ(LitterCountOlderThan(0), before + 1) << "a full bin: onto the path";
}

TEST_F(UpkeepTest, ABinOnTheNextTileAlongThePathTakesTheLitter)
{
    MapElement& bin = AddOn(15, 14, kBinSlot);
    // Guests from this helper face direction 2, the opposite of west, so the bin's tile is the
    // next one ahead.
    Entity& guest = Guest(14, 14);
    ASSERT_TRUE(GuestPutInBin(guest));
    EXPECT_NE(bin.data[3], 0xFF);
    AddOn(15, 14, kBinSlot, 0);
    bin.flags |= kPathFlagAdditionBroken;
    EXPECT_FALSE(GuestPutInBin(guest)) << "a broken bin takes nothing";
    Entity& far = Guest(17, 14);
    AddOn(15, 14, kBinSlot, 0xFF);
    EXPECT_FALSE(GuestPutInBin(far)) << "two tiles is too far";
}

// Each duty by the handyman's order bits: litter, a used bin, a dry flower
// bed and long grass lie along the loop; a handyman walks it for a while.
TEST_F(UpkeepTest, HandymenDoTheDutiesTheirOrdersName)
{
    struct Case {
        uint8_t orders;
        bool swept, emptied, watered, mown;
    };
    // The order bits do not follow the columns: 0x01 is sweeping, 0x02 watering, 0x04 emptying
    // bins and 0x08 mowing. So 0x02 sets the third column and 0x04 the second.
    const Case cases[] = {
        {0x00, false, false, false, false}, {0x01, true, false, false, false}, {0x02, false, false, true, false},
        {0x04, false, true, false, false},  {0x08, false, false, false, true}, {0x0F, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.orders));
        LitterCreate(T(14) + 16, T(10) + 16, kBase * 8, 0, 0);
        // 0x3F is a bin with one side full (the top two bits are 0) and three sides empty, enough
        // to give the handyman something to empty. Emptying brings it back to 0xFF.
        MapElement& bin = AddOn(18, 14, kBinSlot, 0x3F);
        MapElement& garden = Garden(13, 13, 30);
        Grass(13, 13) = 1;
        Grass(18, 11) = 6;
        Entity& handyman = Hire(0, c.orders);
        for (int t = 0; t < 6000; ++t)
            Tick(0);
        EXPECT_EQ(LitterCountOlderThan(0) == 0, c.swept);
        EXPECT_EQ(bin.data[3] == 0xFF, c.emptied);
        // The bed starts at age 30, so a lower age at the end shows that it was watered.
        EXPECT_EQ(garden.data[1] < 30, c.watered);
        EXPECT_EQ((Grass(18, 11) & 7) == kGrassLengthCut, c.mown);
        // The tallies follow the order of the struct, not of the order bits: swept, emptied,
        // watered, mown. Orders of 0x02 therefore count in staffTally[2].
        EXPECT_EQ(handyman.person.staffTally[0] > 0, c.swept);
        EXPECT_EQ(handyman.person.staffTally[1] > 0, c.emptied);
        EXPECT_EQ(handyman.person.staffTally[2] > 0, c.watered);
        EXPECT_EQ(handyman.person.staffTally[3] > 0, c.mown);
        // Cases share one map. The handyman goes so that he does not work in the next case,
        // unswept litter goes because the check counts litter everywhere, and the bed goes because
        // each case places its own. The bin and grass are simply overwritten.
        GameCommandExecute(kCommandFireStaff, 0, 0, kCommandFlagApply, handyman.index, 0, 0, 0);
        LitterRemoveAtTile(T(14), T(10), kBase * 8);
        MapElementRemove(&garden);
    }
}

TEST_F(UpkeepTest, AHandymanAtWorkSaysWhatItDoes)
{
    AddOn(14, 14, kBinSlot, 0x3F);
    // No orders are sent, so this relies on a newly hired handyman being willing both to empty
    // bins and to mow.
    Entity& handyman = Hire(0);
    Stand(handyman, 14, 14);
    StaffUpdate(handyman);
    EXPECT_EQ(handyman.person.state, kStateStaffWorking);
    EXPECT_EQ(PeepGetStatusText(&handyman), 137) << "emptying a litter bin";
    Grass(15, 13) = 5;
    // Lets the bin job run its course before he is moved; the long grass at (15, 13) lies beside
    // the tile he is put on next.
    for (int t = 0; t < 40; ++t)
        StaffUpdate(handyman);
    Stand(handyman, 15, 14);
    StaffUpdate(handyman);
    EXPECT_EQ(PeepGetStatusText(&handyman), 138) << "mowing the grass";
}

TEST_F(UpkeepTest, AnAngryGuestBreaksThingsUnlessAGuardIsInSight)
{
    struct Case {
        bool guard;
        bool broken;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        MapElement& bench = AddOn(14, 14, kBenchSlot);
        // AddOn leaves the flags alone, and the first case ends with the bench broken, so the mark
        // must be cleared or the guarded case would start with a broken bench.
        bench.flags &= ~kPathFlagAdditionBroken;
        Entity& guest = Guest(14, 14);
        guest.person.happiness = 50;
        Entity* guard = nullptr;
        if (c.guard) {
            guard = &Hire(2);
            Stand(*guard, 16, 14);
        }
        // Breaking is a matter of chance on each pass, so the guest gets up to 200 tries and stops
        // at the first success. With a guard two tiles away, all 200 must come to nothing.
        for (int i = 0; i < 200 && (bench.flags & kPathFlagAdditionBroken) == 0; ++i)
            GuestPassPathItems(guest, bench);
        EXPECT_EQ((bench.flags & kPathFlagAdditionBroken) != 0, c.broken) << c.guard;
        if (c.guard) {
            EXPECT_EQ(guest.person.thoughtKind, kThoughtGuardsSafe);
            GameCommandExecute(kCommandFireStaff, 0, 0, kCommandFlagApply, guard->index, 0, 0, 0);
        }
        GuestRemove(guest);
    }
    // A happy guest never breaks anything, and is put out by what is broken.
    MapElement& lamp = AddOn(15, 14, kBenchSlot);
    Entity& happy = Guest(15, 14);
    happy.person.happiness = 200;
    for (int i = 0; i < 200; ++i)
        GuestPassPathItems(happy, lamp);
    EXPECT_EQ(lamp.flags & kPathFlagAdditionBroken, 0);
    lamp.flags |= kPathFlagAdditionBroken;
    for (int i = 0; i < 20; ++i)
        GuestPassPathItems(happy, lamp);
    EXPECT_EQ(happy.person.happiness, 180);
    EXPECT_EQ(PeepGetThoughtText(&happy, 1), 1480 + kThoughtVandalism);
}

TEST_F(UpkeepTest, LitterLyingAboutSpoilsTheMood)
{
    constexpr uint8_t kWrapper = 3;
    struct Case {
        int pieces;
        uint8_t kind;
        uint8_t thought; // kThoughtNone: not noticed
    };
    // The kind matters as well as the amount: one wrapper goes unnoticed and two are noticed,
    // while a single vomit is enough and brings a different thought.
    for (const Case c : {Case{0, kWrapper, kThoughtNone}, Case{1, kWrapper, kThoughtNone},
                         Case{2, kWrapper, kThoughtLitter}, Case{1, kLitterVomit, kThoughtPathsDisgusting}}) {
        for (int i = 0; i < c.pieces; ++i)
            LitterCreate(T(14) + 10 + i, T(14) + 16, kBase * 8, 0, c.kind);
        Entity& guest = Guest(14, 14);
        guest.person.happiness = 200;
        // Tick is not called here, so the loop moves the scenario clock on itself.
        for (int i = 0; i < 8; ++i, ++g_uScenarioTicks) // eight tile centres, one tick apart
            GuestPassPathItems(guest, PathAt(14, 14));
        const bool noticed = c.thought != kThoughtNone;
        EXPECT_EQ(guest.person.happiness < 200, noticed) << c.pieces;
        // The thought is pinned down only when litter is noticed. Otherwise the guest's thought is
        // compared with itself, leaving it free to think of something else.
        EXPECT_EQ(guest.person.thoughtKind, noticed ? c.thought : guest.person.thoughtKind) << c.pieces;
        EXPECT_EQ(guest.person.cleanWalk, noticed ? 0 : 8) << "a clean walk ends at litter";
        LitterRemoveAtTile(T(14), T(14), kBase * 8);
        GuestRemove(guest);
    }
}

// A very sick guest on the path may be sick on it: vomit lies there, its
// nausea halves and its mood drops; a guest merely queasy is not.
TEST_F(UpkeepTest, AVerySickGuestIsSickOnThePath)
{
    struct Case {
        uint8_t nausea;
        bool sick;
    };
    constexpr int kRecovery = 4; // what a step takes off nausea before it is felt
    // The two cases straddle the limit. After a step takes off 4, the first guest feels
    // kVomitNausea - 1 and stays well; the second feels exactly kVomitNausea and can be sick.
    for (const Case c : {Case{kVomitNausea + kRecovery - 1, false}, Case{kVomitNausea + kRecovery, true}}) {
        Entity& guest = Guest(14, 14);
        EntityPerson& p = guest.person;
        p.happiness = 150;
        bool vomited = false;
        for (int step = 0; step < 16 && !vomited; ++step) {
            // Nausea is put back before every step; left alone, it would drop by 4 each time and
            // fall below the limit before chance let the guest be sick.
            p.nausea = c.nausea;
            GuestNeedsStep(guest);
            // Recovery alone leaves exactly c.nausea - kRecovery, so anything lower means that the
            // halving took place.
            vomited = p.nausea < c.nausea - kRecovery;
        }
        EXPECT_EQ(vomited, c.sick) << int{c.nausea};
        bool onThePath = false;
        EntityListForEach(EntityList::Litter, [&](const Entity& litter) { onThePath |= litter.kind == kLitterVomit; });
        EXPECT_EQ(onThePath, c.sick);
        if (c.sick) {
            EXPECT_EQ(p.nausea, (c.nausea - kRecovery) / 2);
            EXPECT_LT(p.happiness, 150);
        }
        LitterRemoveAtTile(T(14), T(14), kBase * 8);
        GuestRemove(guest);
    }
}

// A long walk on clean paths makes a guest think the park clean and tidy;
// a path among plenty of scenery, that the scenery is beautiful.
TEST_F(UpkeepTest, CleanPathsAndSceneryGiveTheirThoughts)
{
    Entity& guest = Guest(14, 14);
    EntityPerson& p = guest.person;
    int centres = 0;
    // The cap of 100 ends the loop if the thought never comes; the exact count is checked
    // afterwards.
    while (p.thoughtKind != kThoughtCleanAndTidy && centres < 100) {
        GuestPassPathItems(guest, PathAt(14, 14));
        ++centres;
    }
    EXPECT_EQ(p.thoughtKind, kThoughtCleanAndTidy);
    EXPECT_EQ(centres, 24);

    // Two beds on each of the three tiles from 13 to 15 in the row next to the path, six in all.
    for (int dx = -1; dx <= 1; ++dx)
        for (int i = 0; i < 2; ++i)
            Garden(14 + dx, 13, 0);
    // The old thought is cleared so that the loop below waits for a new one, and happiness is set
    // to 100 so that a rise can be seen.
    p.thoughtKind = kThoughtNone;
    const uint8_t happiness = p.happiness = 100;
    for (int i = 0; i < 64 && p.thoughtKind != kThoughtSceneryBeautiful; ++i)
        GuestPassPathItems(guest, PathAt(14, 14));
    EXPECT_EQ(p.thoughtKind, kThoughtSceneryBeautiful);
    EXPECT_GT(p.happiness, happiness);
    GuestRemove(guest);
}

// The thoughts the awards count come from the paths: a crowd walking clean
// paths wins "tidiest park", among flower beds "most beautiful park", and
// with vomit about "untidiest park", which shuts the tidy one out.
TEST_F(UpkeepTest, ThePathsThoughtsWinTheTidyBeautifulAndUntidyAwards)
{
    constexpr int kTidiest = 1;
    constexpr int kBeautiful = 4;
    constexpr int kUntidiest = 0;
    for (AwardSlot& award : g_ParkState.awards)
        award = {0, 0};
    std::vector<Entity*> crowd;
    for (int i = 0; i < 20; ++i)
        crowd.push_back(&Guest(14, 14));
    // Guest does not touch this count itself, so it is set to match the crowd of 20.
    g_ParkState.guestsInPark = static_cast<uint16_t>(crowd.size());
    const auto walk = [&](int centres) {
        for (Entity* guest : crowd)
            for (int i = 0; i < centres; ++i)
                GuestPassPathItems(*guest, PathAt(14, 14));
    };
    EXPECT_FALSE(AwardTest(kTidiest)) << "nobody has thought so yet";
    // 24 centres is the length of clean walk after which a guest thinks the park tidy, so all 20
    // guests reach that thought.
    walk(24);
    EXPECT_TRUE(AwardTest(kTidiest));
    EXPECT_FALSE(AwardTest(kUntidiest));

    for (int dx = -1; dx <= 1; ++dx)
        for (int i = 0; i < 2; ++i)
            Garden(14 + dx, 13, 0);
    // Placing the beds changes nothing yet: the award follows the guests' thoughts, which come
    // only when they walk past.
    EXPECT_FALSE(AwardTest(kBeautiful));
    walk(16);
    EXPECT_TRUE(AwardTest(kBeautiful));

    LitterCreate(T(14) + 12, T(14) + 16, kBase * 8, 0, kLitterVomit);
    walk(8);
    EXPECT_TRUE(AwardTest(kUntidiest));
    EXPECT_FALSE(AwardTest(kTidiest));
    LitterRemoveAtTile(T(14), T(14), kBase * 8);
    for (Entity* guest : crowd)
        GuestRemove(*guest);
}

TEST_F(UpkeepTest, AnEntertainerCheersTheGuestsAroundIt)
{
    Entity& entertainer = Hire(3);
    Stand(entertainer, 20, 12);
    Entity& near = Guest(21, 12);
    // The near guest must be queuing, since the entertainer is also expected to shorten its
    // queueTime; it stands one tile away and the far guest two.
    near.person.state = kStateQueuing;
    near.person.currentRide = 0;
    near.person.happiness = 100;
    near.person.queueTime = 20;
    Entity& far = Guest(20, 14);
    far.person.happiness = 100;
    StaffUpdate(entertainer);
    EXPECT_EQ(entertainer.person.state, kStateStaffWorking);
    EXPECT_EQ(PeepGetStatusText(&entertainer), 145) << "entertaining the guests";
    EXPECT_GT(near.person.happiness, 100);
    EXPECT_LT(near.person.queueTime, 20) << "the wait feels shorter";
    EXPECT_EQ(far.person.happiness, 100) << "two tiles away";
}

TEST_F(UpkeepTest, RainLongQueuesAndHeatOnAGuestsMood)
{
    struct Case {
        const char* what;
        uint8_t rain;
        bool umbrella, roof, queuingLong;
        int8_t temperature;
        uint8_t thought;
        // Change in happiness from 150 over eight steps: a point a step gives 8 or -8, and a point
        // every fourth step gives -2, ending at 148.
        int moodOver8Steps;
    };
    // A guest with nothing on its mind grows a point happier each step; rain
    // stops that and takes a point every fourth step, a long queue every step.
    const Case cases[] = {
        {"fair", 0, false, false, false, 15, kThoughtNone, 8},
        {"rain", 1, false, false, false, 15, kThoughtUmbrella, -2},
        {"downpour", 3, false, false, false, 15, kThoughtUmbrella, -2},
        {"rain, umbrella", 2, true, false, false, 15, kThoughtNone, 8},
        {"rain, roof", 3, false, true, false, 15, kThoughtNone, 8},
        {"long queue", 0, false, false, true, 15, kThoughtQueuingForAges, -8},
        {"hot", 0, false, false, false, 30, kThoughtHot, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_ParkState.park.weather.rainLevel = c.rain;
        g_ParkState.park.weather.temperature = c.temperature;
        Entity& guest = Guest(14, 14);
        // The roof is scenery starting six height units above the path, so it covers the guest
        // without standing in its way.
        MapElement* roof = c.roof ? Put(T(14), T(14), MapElementType::SmallScenery, kBase + 6, kBase + 8, 0x0F, 0)
                                  : nullptr;
        EntityPerson& p = guest.person;
        // Every need is quieted and energy kept high, so that the weather or the queue is the only
        // thing left to think about.
        p.hunger = p.thirst = p.toilet = p.nausea = 0;
        p.energy = 200;
        // Bit 4 of itemsCarried is the umbrella.
        p.itemsCarried = c.umbrella ? 1u << 4 : 0;
        if (c.queuingLong) {
            p.state = kStateQueuing;
            p.currentRide = 0;
            p.queueTime = 30;
        }
        uint8_t newest = kThoughtNone;
        for (int i = 0; i < 16 && newest == kThoughtNone; ++i) {
            GuestNeedsStep(guest);
            if (p.thoughtKind != kThoughtNone)
                newest = p.thoughtKind;
        }
        EXPECT_EQ(newest, c.thought);
        // The search for a thought took a varying number of steps, each of which may have moved
        // the mood, so the measured eight start afresh from 150.
        p.happiness = 150;
        for (int i = 0; i < 8; ++i)
            GuestNeedsStep(guest);
        EXPECT_EQ(p.happiness - 150, c.moodOver8Steps);
        if (roof != nullptr)
            MapElementRemove(roof);
        GuestRemove(guest);
    }
}

// A wet month (128 steps, the rain on the guest all the time) leaves a
// contented guest still happy, not among those the park rating counts out.
TEST_F(UpkeepTest, AWetMonthLeavesAContentedGuestHappy)
{
    g_ParkState.park.weather.rainLevel = 3;
    g_ParkState.park.weather.temperature = 15;
    Entity& guest = Guest(14, 14);
    EntityPerson& p = guest.person;
    p.happiness = 192;
    for (int step = 0; step < 128; ++step) {
        // Needs would build up over 128 steps and spoil the mood themselves, so they are reset
        // before each one to leave the rain alone at work.
        p.hunger = p.thirst = p.toilet = p.nausea = 0;
        p.energy = 200;
        GuestNeedsStep(guest);
    }
    EXPECT_EQ(p.thoughtKind, kThoughtUmbrella);
    // A point lost every fourth step over 128 steps is 32, which takes 192 down to 160.
    EXPECT_EQ(p.happiness, 192 - 32);
    EXPECT_GT(p.happiness, 128);
    GuestRemove(guest);
}

// The whole park at work, in the rain: guests, bins, a broken-prone bench,
// a flower bed and all four kinds of staff. Two runs from one block agree.
TEST_F(UpkeepTest, TheParkAtWorkRunsTheSameTwice)
{
    AddOn(14, 14, kBinSlot);
    AddOn(16, 10, kBinSlot);
    AddOn(18, 14, kBenchSlot);
    Garden(13, 13, 30);
    Grass(18, 11) = 6;
    for (int type = 0; type < 4; ++type)
        Hire(type);
    g_ParkState.park.weather.rainLevel = 1;
    const std::vector<uint8_t> start = TakeBlock();
    // The first run also starts from a restored block, so both runs begin in the same way,
    // including whatever restoring changes.
    PutBlock(start);
    for (int t = 0; t < 8000; ++t)
        Tick(t < 3000 ? 2048 : 0);
    // Makes sure guests really came during the first 3000 ticks; two runs of an empty park would
    // agree too easily.
    EXPECT_GT(g_ParkState.guestTotals[0], 10u);
    const std::vector<uint8_t> first = TakeBlock();
    PutBlock(start);
    for (int t = 0; t < 8000; ++t)
        Tick(t < 3000 ? 2048 : 0);
    // The second run is compared where it stands rather than through TakeBlock, so the map
    // elements are compacted before the comparison.
    MapElementsCompact();
    // A result equal to the block's size means that no byte differed; a smaller one is the offset
    // of the first that did.
    EXPECT_EQ(FirstDifference(first), first.size());
}

} // namespace
