// The debug panel: the frame rate, its counters in hexadecimal, its text,
// its buttons reported to the game, and the key it shows.
#include <string>
#include <vector>

#include "../hud/hud_test_env.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIText.h"
#include "hud/framework/HudShortcuts.h"
#include "screens/controls/LoDebug.h"

namespace {
// The panel is opened with its key as a player would, not built directly, and SetUp() runs one
// frame, so each test starts with one update already counted.
class LoDebugTest : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        hud->OnKeyDown(kKeyDebugPanel, 0);
        panel = static_cast<LoDebug*>(layouts().FindType(kLayoutDebug));
        ASSERT_NE(panel, nullptr);
        Frame();
    }
    LoDebug* panel = nullptr;
};
} // namespace

TEST_F(LoDebugTest, CountersShowInHexadecimal)
{
    // Values print as unsigned 32-bit numbers padded to eight digits: -1 reads FFFFFFFF and 0x1234
    // reads 00001234.
    hud->SetDebugValue(0, -1);
    hud->SetDebugValue(7, 0x1234);
    Frame();
    EXPECT_STREQ(panel->GetValueText(0)->GetText(), "FFFFFFFF");
    EXPECT_STREQ(panel->GetValueText(7)->GetText(), "00001234");
    EXPECT_STREQ(panel->GetValueText(3)->GetText(), "00000000");
    // One update comes from the frame in SetUp() and one from the frame above, so an extra frame
    // in either place changes this count.
    EXPECT_EQ(panel->GetUpdateCount(), 2u);
}

TEST_F(LoDebugTest, IndicesOutsideTheEightAreIgnored)
{
    // The valid indices are 0 to 7, so 8 is the first one past the end. The read must give 0, not
    // the 5 just written.
    for (int index : {8, 100, -1}) {
        hud->SetDebugValue(index, 5);
        EXPECT_EQ(hud->GetDebugValue(index), 0) << index;
    }
}

TEST_F(LoDebugTest, ButtonsReportToTheGameAndTheTextShowsTheLastKey)
{
    GUIButtonText* button = panel->GetButton(4);
    ASSERT_NE(button, nullptr);
    Vector2 min;
    Vector2 max;
    button->GetBounds(min, max, false);
    const Vector2 centre{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
    EXPECT_TRUE(panel->HitTest(centre));
    EXPECT_TRUE(layouts().IsPointOverLayout(centre));
    EXPECT_FALSE(panel->HitTest({10.0f, 10.0f}));
    Click(centre.x, centre.y);
    EXPECT_EQ(game->debugButtons, (std::vector<std::string>{"down 4", "up 4"}));
    EXPECT_STREQ(panel->GetDebugTextObject()->GetText(), "4");
    // The key code shows in decimal and replaces the 4 left by the button.
    hud->OnKeyDown(65, 0);
    EXPECT_STREQ(panel->GetDebugTextObject()->GetText(), "65");
}

TEST_F(LoDebugTest, TheButtonsAreNumbered)
{
    for (int i = 0; i < kDebugButtonCount; ++i)
        EXPECT_EQ(std::string(panel->GetButton(i)->GetLabel()->GetText()), std::to_string(i));
    EXPECT_EQ(panel->GetButton(kDebugButtonCount), nullptr);
}

TEST_F(LoDebugTest, TheFrameRateIsTheMeanOfTheLastSecond)
{
    // A second of frames at 50 a second, then a slower second at 25.
    for (int i = 0; i < 50; ++i)
        Frame(1.0f / 50.0f);
    EXPECT_NEAR(panel->GetFrameRate(), 50.0f, 0.5f);
    EXPECT_EQ(std::string(panel->GetFrameRateText()->GetText()), "50 " + Text("HUD_DEBUG_FRAME_RATE"));
    // These 25 frames fill a whole second and push the faster ones out. A mean over the whole run
    // would be 75 frames in 2 seconds, or 37.5.
    for (int i = 0; i < 25; ++i)
        Frame(1.0f / 25.0f);
    EXPECT_NEAR(panel->GetFrameRate(), 25.0f, 0.5f);
    EXPECT_EQ(Text("HUD_DEBUG_FRAME_RATE"), "fps");
}
