// The guest's part of the person record the guest window shows: its needs
// as bar words, time and preferences, money, the rides been on, the
// favourite ride by index, the recent thoughts, the items carried, and the
// money tab only in a park run with money.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/park/finance.h"
#include "core/people/people_internal.h"
#include "core/people/person_info.h"
#include "core/text/text.h"
#include "tests/core/people/people_fixture.h"

namespace {

// Checks how a guest's raw fields turn into the guest part of the person record. Each test writes
// straight into the entity of one guest walking in a built park, then calls Fill, which builds a
// new record and hands back its guest part. The tab mask lies outside that part, so Fill leaves it
// in m_tabs, where it describes the latest call only.
class GuestRecordTest : public PeopleTest {
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        BuildPark();
        Entity* guest = GuestCreateAt(T(14) + 16, T(14) + 16, kBase * 8);
        ASSERT_NE(guest, nullptr);
        guest->person.outsidePark = 0;
        guest->person.state = kStateWalking;
        m_guest = guest;
    }
    // The record starts zeroed on each call, so nothing from an earlier fill can make a check
    // pass. The result is a copy: later changes to the guest show only after another call.
    PersonGuestPart Fill()
    {
        PersonInfoRecord record = {};
        record.view = -1;
        PersonInfoFill(m_guest, &record);
        m_tabs = record.tabMask;
        return record.guest;
    }
    Entity* m_guest = nullptr;
    uint32_t m_tabs = 0;
};

} // namespace

TEST_F(GuestRecordTest, NeedsBecomeBarWordsWithAColourAndAWarning)
{
    struct Case {
        int need;   // happiness, energy, hunger, thirst, nausea, toilet
        uint8_t value;
        uint8_t colour;
        bool warning;
    };
    // Colours 14, 17 and 28 run from well to badly, and the warning comes with 28. The scale turns
    // over between needs: a happiness of 200 gets 14, while a hunger of 190 already gets 17.
    const Case cases[] = {
        {0, 200, 14, false}, {0, 100, 17, false}, {0, 30, 28, true},   // happiness: high is well
        {1, 40, 28, true},   {1, 255, 14, false},                      // energy
        {2, 20, 14, false},  {2, 190, 17, false}, {2, 230, 28, true},  // hunger: high is badly
        {4, 0, 14, false},   {5, 255, 28, true},
    };
    for (const Case& c : cases) {
        EntityPerson& p = m_guest->person;
        // The order here must match the record's needs array, since the same index picks the field
        // to write and the word to read.
        uint8_t* fields[6] = {&p.happiness, &p.energy, &p.hunger, &p.thirst, &p.nausea, &p.toilet};
        *fields[c.need] = c.value;
        const uint16_t word = Fill().needs[c.need];
        // One word packs three things: the value itself, a seven-bit colour above it and a warning
        // bit. A hunger of 230 reads back as 230, colour 28, warning set.
        EXPECT_EQ(word & kGuestNeedFill, c.value) << c.need << " " << int(c.value);
        EXPECT_EQ((word >> kGuestNeedColourShift) & 0x7F, c.colour) << c.need << " " << int(c.value);
        EXPECT_EQ((word & kGuestNeedWarning) != 0, c.warning) << c.need << " " << int(c.value);
    }
}

TEST_F(GuestRecordTest, TimePreferencesAndMoney)
{
    EntityPerson& p = m_guest->person;
    p.timeInPark = 61;
    // The low four bits hold the least intensity and the high four the greatest.
    p.intensityPreference = 0x94;   // 4 to 9
    p.nauseaTolerance = 2;
    p.cash = 70000;                 // more than the record's 16 bits hold
    p.cashSpent = 1234;
    p.paidToEnter = 100;
    p.paidOnRides = 80;
    p.ridesRidden = 3;
    p.paidOnDrink = 25;
    p.drinksBought = 1;
    const PersonGuestPart guest = Fill();
    EXPECT_EQ(guest.timeInPark, 61);
    EXPECT_EQ(guest.intensityMin, 4);
    EXPECT_EQ(guest.intensityMax, 9);
    EXPECT_EQ(guest.nauseaTolerance, 2);
    // Held at the largest value that fits; merely cutting 70000 to 16 bits would show 4464.
    EXPECT_EQ(guest.cashInPocket, 0xFFFF);
    EXPECT_EQ(guest.cashSpent, 1234);
    EXPECT_EQ(guest.paidToEnter, 100);
    EXPECT_EQ(guest.spentOnRides, 80);
    EXPECT_EQ(guest.ridesRidden, 3);
    EXPECT_EQ(guest.spentOnDrinks, 25);
    EXPECT_EQ(guest.drinksBought, 1);
    EXPECT_EQ(guest.personIndex, m_guest->index);
    EXPECT_LE(guest.moodFace, 12);
}

TEST_F(GuestRecordTest, RidesBeenOnLeaveOutStallsAndTheFavouriteIsARideIndex)
{
    EntityPerson& p = m_guest->person;
    p.ridesBeenOn[0] = 0x07;   // rides 0, 1 (the food stall) and 2 (the toilets)
    p.favouriteRide = 0;
    // A name of its own gives the ride a known text to compare with the record's.
    g_ParkState.park.rides[0].name = UserStringAllocate("Whirligig", 0);
    const PersonGuestPart guest = Fill();
    // Three bits are set but two belong to stalls, so one ride is left. The assertion stops the
    // test before it reads a list that may be empty.
    ASSERT_EQ(guest.rideCount, 1);
    EXPECT_EQ(guest.rides[0], 0);
    EXPECT_EQ(guest.favouriteRide, 0);
    EXPECT_STREQ(guest.favouriteName, "Whirligig");
    // 255 stands for no favourite and must come through unchanged, not be looked up as a ride.
    p.favouriteRide = 255;
    EXPECT_EQ(Fill().favouriteRide, 255);
}

TEST_F(GuestRecordTest, ThoughtsNewestFirstAndNewOnlyWhileFresh)
{
    char text[128];
    EXPECT_EQ(Fill().newestThought, kGuestNoThought);
    EXPECT_FALSE(PeepFormatThought(m_guest, 0, text, sizeof text));
    GuestThink(*m_guest, kThoughtHungry, 0);
    // The second thought takes slot 0 and moves the hungry one to slot 1, leaving slot 2 empty.
    GuestThink(*m_guest, kThoughtTired, 0);
    EXPECT_EQ(Fill().newestThought, 0);
    EXPECT_EQ(m_guest->person.thoughtKind, kThoughtTired);
    EXPECT_TRUE(PeepFormatThought(m_guest, 0, text, sizeof text));
    EXPECT_TRUE(PeepFormatThought(m_guest, 1, text, sizeof text));   // hungry, one older
    EXPECT_FALSE(PeepFormatThought(m_guest, 2, text, sizeof text));
    EXPECT_FALSE(PeepFormatThought(m_guest, 4, text, sizeof text));  // past the slots
    // Only the age changes: the thought is still in its slot but no longer counts as new.
    m_guest->person.thoughtAge = 1;
    EXPECT_EQ(Fill().newestThought, kGuestNoThought);
}

TEST_F(GuestRecordTest, ItemsCarriedByNameAndNumber)
{
    EXPECT_EQ(Fill().itemSets[0], 0);
    // Bits 0 and 4 become item numbers 0 and 4, lowest first.
    m_guest->person.itemsCarried = 1u << 0 | 1u << 4;
    const PersonGuestPart guest = Fill();
    EXPECT_EQ(guest.itemNumbers[0], 0);
    EXPECT_EQ(guest.itemNumbers[1], 4);
    // Item number 0 is a real item, so a row is known to be filled by its set entry, not by its
    // number.
    EXPECT_EQ(guest.itemSets[0], 1);
    EXPECT_EQ(guest.itemSets[1], 1);
    EXPECT_EQ(guest.itemSets[2], 0);   // two rows, no more
}

TEST_F(GuestRecordTest, TheMoneyTabOnlyWithMoney)
{
    // Called for the mask it leaves in m_tabs; the returned part is not needed.
    Fill();
    EXPECT_EQ(m_tabs, kPersonGuestTabs);
    g_uParkFlags |= kParkFlagNoMoney;
    Fill();
    EXPECT_EQ(m_tabs, kPersonGuestTabs & ~kPersonGuestMoneyTab);
    EXPECT_NE(m_tabs & kPersonGuestTabs, 0u);   // still a guest's window
}
