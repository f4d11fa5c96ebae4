// Carrying persons to another place and the person record of the
// information windows with its changes.
#include <gtest/gtest.h>

#include <cstring>

#include "core/people/people_internal.h"
#include "core/people/person_info.h"
#include "tests/core/people/people_fixture.h"

namespace {

// Exercises lifting a person off the map and putting them down, cancelling or forgetting the
// carry, then the record an information window reads and the commands that change it, and lastly
// patrol editing. Each test starts in a built park with one guest walking on tile (14, 14), and
// staff are hired where needed. Who is being carried is state outside the fixture, so both set-up
// and tear-down clear it. The tests call the people code directly, then compare the entity with
// the record or status it reports.
class PersonInfoTest : public PeopleTest {
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        BuildPark();
        PeepPickupClear();
        Entity* guest = GuestCreateAt(T(14) + 16, T(14) + 16, kBase * 8);
        // A failed assertion here makes the framework skip the test body, so the tests use m_guest
        // without checking it again.
        ASSERT_NE(guest, nullptr);
        guest->person.outsidePark = 0;
        guest->person.state = kStateWalking;
        guest->person.tileX = static_cast<int16_t>(T(14));
        guest->person.tileY = static_cast<int16_t>(T(14));
        guest->person.tileHeight = kBase;
        m_guest = guest;
    }
    void TearDown() override
    {
        PeepPickupClear();
        PeopleTest::TearDown();
    }
    // Hires through the command table and returns the live entity, so later changes show through
    // the reference. The command's result is not checked: ask only for types 0 to 3 in a park that
    // has an entrance.
    static Entity& Hire(int type)
    {
        int32_t index = -1;
        GameCommandExecute(kCommandHireStaff, 0x8000, 0, kCommandFlagApply, type, -1, -1, 0, &index);
        return *EntityGet(static_cast<uint16_t>(index));
    }
    Entity* m_guest = nullptr;
};

TEST_F(PersonInfoTest, WhoCanBeCarried)
{
    struct Case {
        uint8_t state;
        uint8_t outside;
        bool can;
    };
    // One guest is put through all the states in turn. The last row changes both the state and the
    // outside flag, so it shows the pair refused, not which of the two decides.
    const Case cases[] = {
        {kStateWalking, 0, true},       {kStateQueuing, 0, true},      {kStateBuying, 0, true},
        {kStateLeavingPark, 0, true},   {kStateLeavingRide, 0, true},  {kStateOnRide, 0, false},
        {kStateEnteringRide, 0, false}, {kStateStepOffRide, 0, false}, {kStateEnteringPark, 1, false},
    };
    for (const Case& c : cases) {
        m_guest->person.state = c.state;
        m_guest->person.outsidePark = c.outside;
        // The cast makes a failure print the state as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(PersonCanBePickedUp(m_guest), c.can) << int(c.state);
    }
    EXPECT_FALSE(PersonCanBePickedUp(nullptr));
}

TEST_F(PersonInfoTest, CarriedAndPutDownOnAnotherPath)
{
    ASSERT_TRUE(PersonPickUp(m_guest->index));
    EXPECT_EQ(PersonPickedUp(), m_guest->index);
    EXPECT_EQ(m_guest->x, kEntityLocationNull) << "off the map while carried";
    EXPECT_EQ(PeepGetStatusText(m_guest), 135);
    // The carried guest is still an entity while time runs, so its update must leave the null
    // location alone.
    for (int t = 0; t < 50; ++t)
        Tick(0);
    EXPECT_EQ(m_guest->x, kEntityLocationNull) << "a carried person stays in the hand";

    CarriedPersonStatus status = {};
    // A refused drop reports its reason through the status and does not end the carry, which is
    // why the next drop needs no second pick-up.
    EXPECT_FALSE(PersonDropAt(0, 0, T(15) + 5, T(12) + 5, kBase * 8, 1)) << "grass inside the loop";
    PersonPickUpGetStatus(&status);
    EXPECT_EQ(status.placed, 0);
    EXPECT_EQ(status.textId, 1925);
    EXPECT_EQ(PersonPickedUp(), m_guest->index) << "still carried after a refusal";

    // The point given is 3 and 30 units into the tile, yet the guest lands at 16 and 16, the
    // tile's centre.
    EXPECT_TRUE(PersonDropAt(0, 0, T(20) + 3, T(11) + 30, kBase * 8, 6));
    PersonPickUpGetStatus(&status);
    EXPECT_EQ(status.placed, 1);
    EXPECT_EQ(PersonPickedUp(), kEntityIndexNull);
    EXPECT_EQ(m_guest->x, T(20) + 16);
    EXPECT_EQ(m_guest->y, T(11) + 16);
    EXPECT_EQ(m_guest->person.tileX, T(20));
    EXPECT_EQ(m_guest->person.state, kStateWalking);
    for (int t = 0; t < 200; ++t)
        Tick(0);
    EXPECT_NE(m_guest->x, T(20) + 16) << "walks on from there";
}

TEST_F(PersonInfoTest, ACancelledCarryPutsThePersonBackAsItWas)
{
    // Queuing rather than walking, because a guest put down by a drop walks: only a cancel that
    // restores the saved state can bring queuing back.
    m_guest->person.state = kStateQueuing;
    const int16_t x = m_guest->x;
    ASSERT_TRUE(PersonPickUp(m_guest->index));
    Entity& other = Hire(0);
    ASSERT_TRUE(PersonPickUp(other.index)) << "picking another puts the first back";
    EXPECT_EQ(m_guest->x, x);
    EXPECT_EQ(m_guest->person.state, kStateQueuing);
    PersonPickUpCancel();
    EXPECT_NE(other.x, kEntityLocationNull);
    EXPECT_EQ(other.person.state, kStateStaffWalking);
    EXPECT_EQ(PersonPickedUp(), kEntityIndexNull);
}

TEST_F(PersonInfoTest, ACarryForgottenByAResetPutsThePersonBackOnItsTile)
{
    ASSERT_TRUE(PersonPickUp(m_guest->index));
    // This drops the carry without putting anyone back, so the guest is still off the map until
    // the next tick returns it to the centre of its tile.
    PeepPickupClear(); // as loading a park or starting a new one does
    Tick(0);
    EXPECT_EQ(m_guest->person.state, kStateWalking);
    EXPECT_EQ(m_guest->x, T(14) + 16);
    EXPECT_EQ(m_guest->y, T(14) + 16);
}

TEST_F(PersonInfoTest, TheRecordOfAStaffMember)
{
    Entity& handyman = Hire(0);
    // The record orders its counts differently from the tallies: tally 0 comes out as count 2 and
    // tally 3 as count 0. Unequal values make a mix-up show.
    handyman.person.staffTally[0] = 7;
    handyman.person.staffTally[3] = 2;
    PersonInfoRecord record = {};
    record.view = -1;
    PersonInfoFill(&handyman, &record);
    EXPECT_EQ(record.tabMask, 7u);
    EXPECT_EQ(record.staffKindBits, 1);
    // A handyman is hired with orders 0x0F, so each of the four duties reads 1.
    EXPECT_EQ(record.duties[0] + record.duties[1] + record.duties[2] + record.duties[3], 4);
    EXPECT_EQ(record.counts[2], 7) << "litter swept";
    EXPECT_EQ(record.counts[0], 2) << "lawns mown";
    EXPECT_EQ(record.wage, 500);
    EXPECT_EQ(record.hireYear, 0xFFFF) << "hired this year";
    EXPECT_EQ(record.canBePickedUp, 1);
    // Hired in May of the park's third year: the month as the frame status counts it, the year from 0.
    handyman.person.hireMonth = static_cast<uint16_t>(2 * 8 + 2);
    // Counter 40 is five years of 8 months, so the hire no longer falls in the current year and a
    // real year is given. The hire month 18 splits into year 2 and month 2, which is May counted
    // from March, or 4 counted from January as 0.
    g_ParkState.date.monthCounter = static_cast<uint16_t>(5 * 8);
    PersonInfoFill(&handyman, &record);
    EXPECT_EQ(record.hireMonth, 4);
    EXPECT_EQ(record.hireYear, 2);

    struct Case {
        int setting, value;
        bool done;
        uint8_t orders;
    };
    // The rows build on one another, so their order matters. Settings 3 to 6 switch order bits 0
    // to 3: from 0x0F, clearing bit 0 gives 0x0E, bit 2 gives 0x0A, bit 3 gives 0x02, and setting
    // bit 0 again gives 0x03. The refused rows must leave that 0x03 as it is.
    const Case cases[] = {
        {3, 0, true, 0x0E}, {5, 0, true, 0x0A}, {6, 0, true, 0x02}, {3, 1, true, 0x03},
        {7, 1, false, 0x03}, // a mechanic's duty
        {9, 2, false, 0x03}, // a costume
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PersonInfoApplyCommand(handyman.index, &record, c.setting, c.value), c.done) << c.setting;
        EXPECT_EQ(handyman.person.staffOrders, c.orders) << c.setting;
        EXPECT_EQ(record.messageId, c.done ? 0 : 3359) << c.setting;
        EXPECT_EQ(record.duties[0], c.orders & 1);
    }
    Entity& guard = Hire(2);
    PersonInfoFill(&guard, &record);
    // The handyman's mask 7 has bits 0 to 2; 5 lacks bit 1, the orders tab.
    EXPECT_EQ(record.tabMask, 5u) << "no orders tab";
    Entity& entertainer = Hire(3);
    // The record still holds the guard here, so the command itself has to refill it for the
    // entertainer.
    EXPECT_TRUE(StaffInfoApplyCommand(entertainer.index, &record, kPersonListCostume, 5));
    EXPECT_EQ(record.costumeSelected, 5);
    EXPECT_EQ(record.costumeCount, kPersonCostumeCount);
    EXPECT_EQ(record.costumeNames[5], kTextCostumeFirst + 5);
}

TEST_F(PersonInfoTest, SettingsTrackingAndRenaming)
{
    PersonInfoRecord record = {};
    record.view = -1;
    EXPECT_TRUE(PersonInfoApplySetting(m_guest->index, &record, kPersonSettingView, 3));
    EXPECT_EQ(record.view, 3);
    // Bits 3 to 8, none of them shared with the staff tabs in bits 0 to 2.
    EXPECT_EQ(record.tabMask, 0x1F8u);
    EXPECT_FALSE(PersonInfoApplySetting(m_guest->index, &record, 1, 3));
    EXPECT_EQ(record.view, 3);

    EXPECT_TRUE(PersonInfoApplyCommand(m_guest->index, &record, kPersonCommandTracking, 1));
    EXPECT_EQ(PeepSelected(), m_guest->index);
    EXPECT_EQ(record.tracked, 1);
    EXPECT_TRUE(PersonInfoApplyCommand(m_guest->index, &record, kPersonCommandTracking, 0));
    EXPECT_EQ(PeepSelected(), kEntityIndexNull);

    EXPECT_TRUE(PersonInfoRename(m_guest->index, &record, 1, "Wilmer"));
    // A given name has an id from 0x8000 up, while 0 stands for no name of its own.
    EXPECT_GE(m_guest->name, 0x8000);
    EXPECT_STREQ(record.name, "Wilmer");
    Entity* other = GuestCreateAt(T(14) + 16, T(14) + 16, kBase * 8);
    EXPECT_FALSE(PersonInfoRename(other->index, &record, 1, "Wilmer")) << "a name in use";
    EXPECT_NE(record.messageId, 0);
    EXPECT_TRUE(PersonInfoRename(m_guest->index, &record, 1, ""));
    EXPECT_EQ(m_guest->name, 0) << "back to its number";
}

TEST_F(PersonInfoTest, EditingAPatrolArea)
{
    Entity& handyman = Hire(0);
    // This form names no staff member: it acts on whoever StaffPatrolBegin chose, and does nothing
    // when no one is chosen.
    StaffPatrolToggle(T(12), T(12));
    // The flags go by staff number, not entity index; the first one hired has number 0.
    EXPECT_EQ(g_ParkState.park.staffPatrols.staffFlags[0], 0) << "no area being edited";
    StaffPatrolBegin(handyman.index);
    EXPECT_EQ(g_uStaffPatrolDisplay, handyman.index);
    StaffPatrolToggle(T(12), T(12));
    EXPECT_NE(g_ParkState.park.staffPatrols.staffFlags[0] & kStaffFlagHasPatrol, 0);
    StaffPatrolBegin(m_guest->index);
    EXPECT_EQ(StaffPatrolEdited(), kEntityIndexNull) << "guests have no patrol";
    // Begun again because the guest's attempt ended the editing; without this the check after the
    // firing would pass whatever the firing did.
    StaffPatrolBegin(handyman.index);
    GameCommandExecute(kCommandFireStaff, 0, 0, kCommandFlagApply, handyman.index, 0, 0, 0);
    EXPECT_EQ(StaffPatrolEdited(), kEntityIndexNull);
}

} // namespace
