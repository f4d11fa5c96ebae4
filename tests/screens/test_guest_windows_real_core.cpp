// The guest window and the guest list over a real core: a built-in scenario
// runs until guests walk its paths; a guest's window is opened from the
// park, the guest is picked up and put down where another guest walks; the
// main bar lists the park's guests, and the list is filtered to a ride's
// queue. Frames are driven by the test with a fixed dt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "core/base/file_system.h"
#include "core/base/lists.h"
#include "core/park_state.h"
#include "core/people/people_internal.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/world/entity_pool.h"
#include "draw/sprite.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelInterface.h"
#include "hud/framework/AppManager.h"
#include "hud/framework/HudManager.h"
#include "hud/huds/HudGame.h"
#include "real_core_env.h"
#include "screens/controls/LoMain01.h"
#include "screens/info/LoInfoVisitor.h"
#include "screens/info/LoListGuest.h"

namespace {
class GuestWindowsOnARealCore : public RealCoreScreenTest {
protected:
    void SetUp() override
    {
        // The title park at the window's size: rides with queues, guests coming in.
        StartPark("guest-real-core", "Quarnby Vale.sc6", HudTestConfig(960, 640));
        g_pGameManager->SetGameSpeed(3);
        // Guests walking the paths, two of them at least.
        ASSERT_TRUE(RunUntil([] { return WalkingGuests() >= 2; }));
    }
    static bool Walking(const Entity& e)
    {
        return e.personType == 0 && e.person.outsidePark == 0 && e.x != kEntityLocationNull &&
               e.person.state == kStateWalking;
    }
    static int WalkingGuests()
    {
        int count = 0;
        EntityListForEach(EntityList::Persons, [&](Entity& e) { count += Walking(e) ? 1 : 0; });
        return count;
    }
    static int GuestsInPark()
    {
        int count = 0;
        EntityListForEach(EntityList::Persons,
                          [&](Entity& e) { count += e.personType == 0 && e.person.outsidePark == 0 ? 1 : 0; });
        return count;
    }
};
} // namespace

TEST_F(GuestWindowsOnARealCore, AGuestOpenedFromTheParkIsPickedUpAndPutDownElsewhere)
{
    g_pGameManager->SetGamePaused(true);
    uint16_t carriedIndex = 0xFFFF;
    uint16_t otherIndex = 0xFFFF;
    EntityListForEach(EntityList::Persons, [&](Entity& e) {
        if (!Walking(e))
            return;
        if (carriedIndex == 0xFFFF)
            carriedIndex = e.index;
        else if (otherIndex == 0xFFFF && (e.x >> 5 != g_aEntities[carriedIndex].x >> 5 ||
                                          e.y >> 5 != g_aEntities[carriedIndex].y >> 5))
            otherIndex = e.index;
    });
    ASSERT_NE(carriedIndex, 0xFFFF);
    ASSERT_NE(otherIndex, 0xFFFF);
    const Entity& other = g_aEntities[otherIndex];
    // The other guest's place in the middle of the main view.
    g_pGameManager->ScrollViewportTo(0, other.x, other.y, other.z, 0);
    Frame();

    const PickResult* pick = g_pGameManager->GetMapElementInfo(kThingPerson, carriedIndex);
    ASSERT_NE(pick, nullptr);
    ASSERT_GE(pick->state, 0);
    const PickResult opened = *pick;
    g_pHudGame->OpenGuestInfo(&opened);
    Frame();
    auto* window = static_cast<LoInfoVisitor*>(Open(kLayoutInfoVisitor));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetOwnerData(), static_cast<uint64_t>(carriedIndex) << 8 | kThingPerson);
    EXPECT_NE(std::string(window->GetStatusText()->GetText()), "");
    // The window sits in a corner, clear of the place; so does the pointer.
    window->GetRootObject()->SetPositionXY(20.0f, 600.0f);
    m_engine->SetPointer({40.0f, 600.0f});
    Frame();

    window->OnGUIEvent(window->GetMoveButton(), kGUIEventPressed);
    window->OnGUIEvent(window->GetMoveButton(), kGUIEventReleased);
    EXPECT_TRUE(window->IsInputBlocking());
    EXPECT_EQ(g_aEntities[carriedIndex].x, kEntityLocationNull);

    float x = 0.0f;
    float y = 0.0f;
    g_pGameManager->MapToScreen(0, other.x, other.y, other.z, &x, &y);
    ASSERT_FALSE(g_pHudManager->GetLayoutManager()->IsPointOverLayout({x, y}));
    // The game's window works the pointer: the guest follows it over the
    // park, and a click puts them down.
    ASSERT_FALSE(g_pHudManager->IsTouchUI());
    m_engine->SetPointer({x, y});
    Frame();
    EXPECT_TRUE(window->HasDropTarget());
    EXPECT_TRUE(window->IsInputBlocking());
    window->OnTouchBegan(0, {x, y});
    window->OnTouchEnded(0, {x, y});
    Frame();
    EXPECT_FALSE(window->IsInputBlocking());
    const Entity& placed = g_aEntities[carriedIndex];
    ASSERT_NE(placed.x, kEntityLocationNull);
    EXPECT_EQ(placed.x >> 5, other.x >> 5);
    EXPECT_EQ(placed.y >> 5, other.y >> 5);
    // Its pages read the guest's own figures.
    window->SetTab(kGuestTabMoney, 0, 0);
    Frame();
    EXPECT_NE(std::string(window->GetMoneyValue(0)->GetText()), "");
}

TEST_F(GuestWindowsOnARealCore, TheMainBarListsTheParksGuestsAndARidesQueue)
{
    auto* bar = static_cast<LoMain01*>(Open(kLayoutMain01));
    ASSERT_NE(bar, nullptr);
    g_pGameManager->SetGamePaused(true);
    Frame();
    Click(bar->GetArea("Main01Guests"));
    auto* list = static_cast<LoListGuest*>(Open(kLayoutListGuest));
    ASSERT_NE(list, nullptr);
    const int guests = GuestsInPark();
    ASSERT_GT(guests, 0);
    const std::string word = g_pHudResourceManager->GetMLTString(guests == 1 ? "HUD_GUEST_GUEST" : "HUD_GUEST_GUESTS");
    EXPECT_EQ(std::string(list->GetCountText()->GetText()), std::to_string(guests) + " " + word);
    EXPECT_EQ(list->GetRowsShown(), std::min(guests, kGuestListGuestRows));
    EXPECT_LE(list->CountRowViews(), kGuestListGuestRows);

    // A ride's queue: run until some ride has guests queuing.
    g_pGameManager->SetGamePaused(false);
    int ride = -1;
    auto queuing = [&ride] {
        int counts[256] = {};
        EntityListForEach(EntityList::Persons, [&](Entity& e) {
            if (e.personType == 0 && (e.person.state == kStateQueuing) && e.person.currentRide < 255)
                ++counts[e.person.currentRide];
        });
        for (int r = 0; r < 255; ++r)
            if (counts[r] > 0) {
                ride = r;
                return true;
            }
        return false;
    };
    ASSERT_TRUE(RunUntil(queuing));
    g_pGameManager->SetGamePaused(true);
    Frame();
    int inQueue = 0;
    EntityListForEach(EntityList::Persons, [&](Entity& e) {
        inQueue += e.personType == 0 && (e.person.state == 2 || e.person.state == 6) && e.person.currentRide == ride
                       ? 1
                       : 0;
    });
    list->SetTab(4, ride, 0);
    Frame();
    EXPECT_EQ(std::string(list->GetCountText()->GetText()),
              std::to_string(inQueue) + " " +
                  g_pHudResourceManager->GetMLTString(inQueue == 1 ? "HUD_GUEST_GUEST" : "HUD_GUEST_GUESTS"));
    const std::string title = GUIText::Cast(list->GetParts().Get(kWindowTitleText))->GetText();
    EXPECT_NE(title.find(RideListGetName(ride)), std::string::npos) << title;
    // Tab 0's button: every guest again.
    list->OnGUIEvent(list->GetTabButton(kGuestListTabGuests), kGUIEventPressed);
    list->OnGUIEvent(list->GetTabButton(kGuestListTabGuests), kGUIEventReleased);
    Frame();
    EXPECT_EQ(std::string(list->GetCountText()->GetText()).rfind(std::to_string(GuestsInPark()) + " ", 0), 0u);
}

TEST_F(GuestWindowsOnARealCore, TheRidesPageNamesTheRidesAGuestHasBeenOnAndThoughtsRead)
{
    // A guest who has been on a ride (stalls are not counted) and has a thought.
    uint16_t rider = 0xFFFF;
    auto found = [&rider] {
        EntityListForEach(EntityList::Persons, [&](Entity& e) {
            if (rider != 0xFFFF || e.personType != 0 || e.person.outsidePark != 0 || e.x == kEntityLocationNull ||
                e.person.thoughtKind == 255)
                return;
            for (int ride = 0; ride < 255; ++ride)
                if ((e.person.ridesBeenOn[ride >> 3] >> (ride & 7) & 1) != 0 && RideGet(ride) != nullptr &&
                    RideTypeRowGet(RideGet(ride)->type).stall == RideStallKind::None)
                    rider = e.index;
        });
        return rider != 0xFFFF;
    };
    ASSERT_TRUE(RunUntil(found));
    g_pGameManager->SetGamePaused(true);
    const PickResult* pick = g_pGameManager->GetMapElementInfo(kThingPerson, rider);
    ASSERT_NE(pick, nullptr);
    const PickResult opened = *pick;
    g_pHudGame->OpenGuestInfo(&opened);
    Frame();
    auto* window = static_cast<LoInfoVisitor*>(Open(kLayoutInfoVisitor));
    ASSERT_NE(window, nullptr);
    window->SetTab(kGuestTabRides, 0, 0);
    Frame();
    ASSERT_GE(window->GetRideRowCount(), 1);
    const uint8_t first = window->GetInfo().person.guest.rides[0];
    EXPECT_STREQ(window->GetRideText(0)->GetText(), RideListGetName(first));
    window->SetTab(kGuestTabThoughts, 0, 0);
    Frame();
    EXPECT_NE(std::string(window->GetThoughtText(0)->GetText()), "");
    window->SetTab(kGuestTabNeeds, 0, 0);
    Frame();
    EXPECT_NE(std::string(window->GetNeedsValue(0)->GetText()), "");
}
