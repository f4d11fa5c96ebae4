// What a guest pays goes up to the HUD, which floats it over the guest's head.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/park/finance.h"
#include "core/people/guests.h"
#include "core/people/people_internal.h"
#include "core/world/entity_pool.h"
#include "recording_sound_bridge.h"
#include "tests/core/map_fixture.h"

class GuestMoneyTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        EntityPoolReset();
        g_RecordingSound.Clear();
    }
};

TEST_F(GuestMoneyTest, WhatAGuestPaysFloatsUpOverItsHead)
{
    Entity* guest = GuestCreateAt(1000, 1200, 112);
    ASSERT_NE(guest, nullptr);
    guest->person.cash = 500;
    GuestPay(*guest, 150, kExpenditureFoodDrinkSales, &EntityPerson::paidOnFood);
    // Nothing paid, nothing shown.
    GuestPay(*guest, 0, kExpenditureFoodDrinkSales, &EntityPerson::paidOnFood);
    const std::vector<std::array<int, 4>> expected = {{150, guest->x, guest->y, guest->z + 16}};
    EXPECT_EQ(g_RecordingSound.floatingMoney, expected);
}
