// The deferred event queue: 64 slots delivered in order at the HUD
// manager's update, re-entrant posting, a full queue that refuses and tells.
#include "hud/framework/HudEventManager.h"
#include "hud_test_env.h"
#include "recording_layout.h"

namespace {
// Posts events to the HUD's queue and checks what a recording layout receives. Posting stores a
// copy of the texts in a slot and delivers nothing; the update, run by Frame or called directly,
// hands the events out in posting order until none is left. That includes events posted by a
// handler during the same drain.
class HudEventQueue : public HudTest {
protected:
    RecordingLayout* Screen() { return static_cast<RecordingLayout*>(layouts().AdoptLayout(new RecordingLayout(), 90, false)); }
};
} // namespace

TEST_F(HudEventQueue, SixtyFourArriveInOrderAndTheNextIsRefused)
{
    RecordingLayout* screen = Screen();
    for (int i = 0; i < kHudEventSlotCount; ++i)
        ASSERT_TRUE(g_pHudEventManager->PushLayoutEvent(3, ("Name" + std::to_string(i)).c_str(), "text"));
    // A full queue overwrites nothing: the post returns false, one error is logged and the 64
    // waiting events stay as they were.
    EXPECT_FALSE(g_pHudEventManager->PushLayoutEvent(3, "Last", "typed"));
    EXPECT_EQ(log.Count("HudEventManager ERROR - Insufficient event slots"), 1);
    EXPECT_EQ(g_pHudEventManager->GetCount(), kHudEventSlotCount);
    Frame();
    ASSERT_EQ(screen->texts.size(), 64u);
    for (int i = 0; i < kHudEventSlotCount; ++i)
        EXPECT_EQ(screen->texts[static_cast<size_t>(i)].name, "Name" + std::to_string(i));
    // The refused sender posts again once there is room.
    EXPECT_TRUE(g_pHudEventManager->PushLayoutEvent(3, "Last", "typed"));
    Frame();
    EXPECT_EQ(screen->texts.back(), (RecordedText{3, "Last", "typed"}));
}

TEST_F(HudEventQueue, AnEventPostedByAHandlerArrivesInTheSameDrain)
{
    RecordingLayout* screen = Screen();
    // Only type 6 posts again. If the handler answered its own type 7 as well, the drain would
    // never run dry.
    screen->onText = [](int type) {
        if (type == 6)
            g_pHudEventManager->PushLayoutEvent(7, "Again", nullptr);
    };
    g_pHudEventManager->PushLayoutEvent(6, "First", nullptr);
    EXPECT_EQ(g_pHudEventManager->Update(), 0);
    EXPECT_EQ(screen->texts, (std::vector<RecordedText>{{6, "First", ""}, {7, "Again", ""}}));
    EXPECT_EQ(g_pHudEventManager->GetCount(), 0);
    // "First" was in slot 0 and still being delivered when "Again" was posted, so that one took
    // slot 1. The drain has emptied it too.
    EXPECT_EQ(g_pHudEventManager->GetSlot(1).category, kHudEventNone);
}

TEST_F(HudEventQueue, NullNameAndTextArriveEmptyAndAnEmptyQueueDrainsToNothing)
{
    RecordingLayout* screen = Screen();
    EXPECT_EQ(g_pHudEventManager->Update(), 0);
    EXPECT_TRUE(screen->texts.empty());
    // Null is accepted for both texts and reaches the layout as an empty string, so handlers need
    // no null check.
    g_pHudEventManager->PushLayoutEvent(8, nullptr, nullptr);
    g_pHudEventManager->Update();
    EXPECT_EQ(screen->texts, (std::vector<RecordedText>{{8, "", ""}}));
}

TEST_F(HudEventQueue, TextsTooLongForASlotAreRefused)
{
    // The longest texts that fit: 255 characters of name and 243 of text. One more in either
    // refuses the whole event instead of cutting it, and the count stays at 1.
    const std::string name(255, 'n');
    const std::string text(243, 't');
    EXPECT_TRUE(g_pHudEventManager->PushLayoutEvent(3, name.c_str(), text.c_str()));
    EXPECT_FALSE(g_pHudEventManager->PushLayoutEvent(3, (name + "n").c_str(), nullptr));
    EXPECT_FALSE(g_pHudEventManager->PushLayoutEvent(3, nullptr, (text + "t").c_str()));
    EXPECT_EQ(g_pHudEventManager->GetCount(), 1);
}

// System event 2 ends a file operation and takes the busy screen away at once.
TEST_F(HudEventQueue, SystemEventsReachTheHudManager)
{
    ASSERT_NE(g_pHudResourceManager->GetBusyScreen(), nullptr);   // shown at start-up
    g_pHudEventManager->PushSystemEvent(kSystemEventFileDone);
    g_pHudEventManager->Update();
    EXPECT_EQ(g_pHudResourceManager->GetBusyScreen(), nullptr);
}
