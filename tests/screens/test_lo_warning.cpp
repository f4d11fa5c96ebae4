// The warning bubble: where it appears, how it wraps, that it never takes a
// touch, and that it fades after its time.
#include <string>

#include "../hud/hud_test_env.h"
#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "hud/framework/HudScreen.h"
#include "hud/huds/HudGame.h"
#include "screens/controls/LoWarning.h"

namespace {
class LoWarningTest : public HudTest {
protected:
    // The new warning (an older one is closed by it and waits for deletion).
    LoWarning* Warn(const char* text, float seconds)
    {
        hud->ShowWarning(text, seconds);
        return Open();
    }
    LoWarning* Open()
    {
        for (int slot = 0; slot < kHudLayoutSlotCount; ++slot) {
            HudLayout* layout = layouts().GetLayout(slot);
            if (layout != nullptr && layout->GetTypeId() == kLayoutWarning && !layout->IsClosed())
                return static_cast<LoWarning*>(layout);
        }
        return nullptr;
    }
};
} // namespace

TEST_F(LoWarningTest, ItFadesAfterItsTimeAndThenGoes)
{
    hud->SetLastTouchPosition({200.0f, 100.0f});
    LoWarning* warning = Warn(Text("HUD_ERROR_NOTENOUGHCASH").c_str(), 2.0f);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(g_pSoundManager->GetUISlot(4).soundId, 50);   // the error sound
    Frames(8, 0.25f);   // 2 seconds: not below 0 yet
    EXPECT_EQ(warning->GetAnimState(), kAnimIdle);
    Frame(0.01f);
    EXPECT_EQ(warning->GetAnimState(), kAnimClose);
    EXPECT_FLOAT_EQ(warning->GetTimeLeft(), 1000.0f);
    Frames(30, 0.02f);
    EXPECT_EQ(layouts().FindType(kLayoutWarning), nullptr);
}

TEST_F(LoWarningTest, ItSitsAboveTheTouchAndFitsItsText)
{
    hud->SetLastTouchPosition({200.0f, 100.0f});
    LoWarning* warning = Warn("Too high", 2.0f);
    GUIObject* frame = warning->GetRootObject();
    const Vector2 size = HudMeasureText(warning->GetText());
    EXPECT_GT(size.x, 10.0f);
    EXPECT_FLOAT_EQ(frame->GetWidth(), size.x + 6.0f);
    EXPECT_FLOAT_EQ(frame->GetHeight(), size.y + 6.0f);
    const Vector2 at = HudGetScreenPosition(frame);
    EXPECT_FLOAT_EQ(at.x, 200.0f);
    EXPECT_FLOAT_EQ(at.y, 132.0f);
}

TEST_F(LoWarningTest, AboveAMapPositionAndKeptOnTheScreen)
{
    layouts().CreateWarningEx(kLayoutWarning, "Too low", 100, 120, 0, false, 2.0f);
    LoWarning* warning = Open();
    const Vector2 at = HudGetScreenPosition(warning->GetRootObject());
    EXPECT_FLOAT_EQ(at.x, 100.0f);
    EXPECT_FLOAT_EQ(at.y, 120.0f + 32.0f);   // the projection counts y from the bottom, as the GUI does
    warning->CloseNow();
    hud->SetLastTouchPosition({478.0f, 319.0f});   // at the corner: moved inside
    warning = Warn("Off the map", 2.0f);
    Vector2 min;
    Vector2 max;
    Frame();
    warning->GetRootObject()->GetBounds(min, max, false);
    EXPECT_LE(max.x, 480.5f);
    EXPECT_LE(max.y, 320.5f);
}

TEST_F(LoWarningTest, AWideTextWrapsAndTheBubbleGrows)
{
    hud->SetLastTouchPosition({240.0f, 100.0f});
    LoWarning* single = Warn("One line", 2.0f);
    const float oneLine = single->GetRootObject()->GetHeight();
    std::string wide;
    while (wide.size() < 300)
        wide += "The ride cannot be placed yet ";
    LoWarning* warning = Warn(wide.c_str(), 2.0f);
    ASSERT_NE(warning, single);
    GUIObject* frame = warning->GetRootObject();
    EXPECT_LE(frame->GetWidth(), 480.0f - 64.0f + 6.0f);
    EXPECT_GT(frame->GetHeight(), 2.0f * oneLine);
    EXPECT_EQ(warning->GetText()->GetVertAnchor(), kAnchorTop);
}

// A touch on the bubble reaches what lies under it: the park.
TEST_F(LoWarningTest, ATouchOnTheBubbleGoesThrough)
{
    hud->ShowInGameHud();
    hud->SetLastTouchPosition({200.0f, 100.0f});
    LoWarning* warning = Warn("Not enough cash", 2.0f);
    Frame();
    const Vector2 on = HudGetScreenPosition(warning->GetRootObject());
    EXPECT_FALSE(layouts().IsPointOverLayout(on));
    const int slot = Touch(on.x, on.y);
    EXPECT_TRUE(hud->GetGameHud()->IsPressed());
    Lift(slot);
    // Nor does it take a press from a window's button under it (a close
    // button the bubble lies over while it fades).
    EXPECT_FALSE(warning->GetRootObject()->IsTouchable());
    EXPECT_FALSE(warning->GetText()->IsTouchable());
}
