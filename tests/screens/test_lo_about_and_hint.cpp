// The about page (its credits' layout and closing) and the loading hint
// (tips and facts in turn, the tip cycle, the pointer variants, the strip's
// size and its timer).
#include <iterator>
#include <string>

#include "front_test_env.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "hud/framework/HudScreen.h"
#include "screens/common/ScreenParts.h"
#include "screens/front/LoAboutPage.h"
#include "screens/front/LoLoadingHint.h"
#include "screens/controls/LoMain01.h"

namespace {
class LoAboutPageTest : public FrontTest {
protected:
    LoAboutPage* OpenAbout()
    {
        hud->ShowFrontend();
        layouts().Create(kLayoutAboutPage, false);
        Frame();
        return Open<LoAboutPage>(kLayoutAboutPage);
    }
};

class LoLoadingHintTest : public FrontTest {
protected:
    void SetUp() override
    {
        FrontTest::SetUp();
        DropStartupBusyScreen();
    }
    // The HUD starts behind a busy screen; the hints of these tests come one by one.
    void DropStartupBusyScreen()
    {
        g_pHudResourceManager->OnSystemEvent(2);
        layouts().CloseType(kLayoutLoadingHint);
        Frame();
        front->hintIndex = 0;
        hud->SetLoadingFactNext(false);
    }
    LoLoadingHint* OpenHint()
    {
        layouts().CloseType(kLayoutLoadingHint);
        Frame();
        layouts().Create(kLayoutLoadingHint, false);
        Frame();
        return Open<LoLoadingHint>(kLayoutLoadingHint);
    }
    std::string NextKey()
    {
        LoLoadingHint* hint = OpenHint();
        return hint != nullptr ? hint->GetBodyKey() : "";
    }
};

Vector2 Size(GUIObject* object)
{
    Vector2 min;
    Vector2 max;
    object->GetBounds(min, max, false);
    return Vector2{max.x - min.x, max.y - min.y};
}
} // namespace

TEST_F(LoAboutPageTest, TheCreditsAre918UnitsHighWhateverTheTextsSay)
{
    LoAboutPage* about = OpenAbout();
    ASSERT_NE(about, nullptr);
    EXPECT_FLOAT_EQ(about->GetContentHeight(), 918.0f);
}

TEST_F(LoAboutPageTest, CreditLinesStandInThreeColumns)
{
    LoAboutPage* about = OpenAbout();
    ASSERT_NE(about, nullptr);
    Frame();
    const auto at = [&](int line) { return HudGetScreenPosition(about->GetCreditLine(line)); };
    for (int first : {1, 11}) {
        EXPECT_FLOAT_EQ(at(first).y, at(first + 2).y) << first;
        EXPECT_FLOAT_EQ(at(first).y, at(first + 4).y) << first;
        EXPECT_FLOAT_EQ(at(first + 1).y, at(first + 5).y) << first;
        EXPECT_LT(at(first).x, at(first + 2).x) << first;
        EXPECT_LT(at(first + 2).x, at(first + 4).x) << first;
        EXPECT_LT(at(first + 1).y, at(first).y) << first;
    }
    for (int line = 0; line < kAboutCreditLines; ++line) {
        const std::string text = about->GetCreditLine(line)->GetText();
        EXPECT_EQ(text.rfind("HUD_", 0), std::string::npos) << line;
        // Real credits: no stand-in dashes, no texts named after their keys.
        EXPECT_NE(text, "--") << line;
        EXPECT_EQ(text.rfind("Credits ", 0), std::string::npos) << line;
    }
    EXPECT_EQ(std::string(about->GetVersionText()->GetText()), Text("HUD_FRONTEND_VERSION") + " 1.0.0 - 1.02.003");
}

TEST_F(LoAboutPageTest, TheBackdropClosesAsTheButton)
{
    for (bool backdrop : {false, true}) {
        LoAboutPage* about = OpenAbout();
        ASSERT_NE(about, nullptr);
        Post(backdrop ? about->GetBackdrop() : about->GetCloseButton());
        EXPECT_EQ(Open<LoAboutPage>(kLayoutAboutPage), nullptr) << backdrop;
        Frame();
    }
}

TEST_F(LoLoadingHintTest, TipsAndFactsAlternateStartingWithATip)
{
    front->touchScreen = true;
    LoLoadingHint* hint = OpenHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->IsFact());
    EXPECT_EQ(std::string(hint->GetBodyKey()), "HUD_TIPSHINTS_TIP_1");
    EXPECT_EQ(std::string(hint->GetBody()->GetText()), Text("HUD_TIPSHINTS_TIP_1"));
    hint = OpenHint();
    EXPECT_TRUE(hint->IsFact());
    EXPECT_EQ(std::string(hint->GetBodyKey()).rfind("HUD_TIPSHINTS_HINT_", 0), 0u);
    EXPECT_EQ(NextKey(), "HUD_TIPSHINTS_TIP_2");
}

TEST_F(LoLoadingHintTest, TipsRunOneToTwentyTwoAndBackAcrossRestarts)
{
    front->touchScreen = true;
    front->facts = false;
    for (int tip = 1; tip <= kLoadingTipCount; ++tip)
        EXPECT_EQ(NextKey(), "HUD_TIPSHINTS_TIP_" + std::to_string(tip));
    EXPECT_EQ(front->hintIndex, 0);
    EXPECT_EQ(NextKey(), "HUD_TIPSHINTS_TIP_1");
    // A restart keeps the index with the options, and a new HUD starts with a tip.
    front->facts = true;
    MakeHud(HudTestConfig());
    auto frontGame = std::make_unique<FrontGameManager>();
    frontGame->hintIndex = 5;
    frontGame->touchScreen = true;
    front = frontGame.get();
    facade = front;
    game = std::move(frontGame);
    g_pHudResourceManager->OnSystemEvent(2);
    Frame();
    EXPECT_EQ(NextKey(), "HUD_TIPSHINTS_TIP_6");
}

TEST_F(LoLoadingHintTest, WithTheTouchScreenOffTipsOneAndThreeUseTheirPointerTexts)
{
    front->touchScreen = false;
    front->facts = false;
    const std::string expected[] = {"HUD_TIPSHINTS_TIP_1_DT", "HUD_TIPSHINTS_TIP_2", "HUD_TIPSHINTS_TIP_3_DT",
                                    "HUD_TIPSHINTS_TIP_4"};
    // No tip a desktop player sees speaks of fingers.
    const auto forThePointer = [&](const std::string& key) {
        const std::string text = Text(key.c_str());
        for (const char* touch : {"inch", "Tap", " tap", "finger", "ouch", "wipe"})
            EXPECT_EQ(text.find(touch), std::string::npos) << key << ": " << text;
    };
    for (const std::string& key : expected) {
        EXPECT_EQ(NextKey(), key);
        EXPECT_NE(Text(key.c_str()), key);
        forThePointer(key);
    }
    for (int tip = static_cast<int>(std::size(expected)); tip < kLoadingTipCount; ++tip)
        forThePointer(NextKey());
}

// The tip or fact hangs under its title's box, from the first line down,
// whether it takes one line or several.
TEST_F(LoLoadingHintTest, TheTextStandsUnderItsTitle)
{
    for (int hint = 0; hint < 4; ++hint) {
        LoLoadingHint* strip = OpenHint();
        ASSERT_NE(strip, nullptr);
        ASSERT_NE(strip->GetTitleFrame(), nullptr);
        ASSERT_NE(strip->GetBody(), nullptr);
        Frames(30, 0.05f);   // its animation has run
        Vector2 title[2];
        Vector2 body[2];
        strip->GetTitleFrame()->GetBounds(title[0], title[1], true);
        strip->GetBody()->GetBounds(body[0], body[1], true);
        SCOPED_TRACE(strip->GetBodyKey());
        EXPECT_LE(body[1].y, title[0].y);   // y up: the text's top under the box's bottom
        Vector2 root[2];
        strip->GetRootObject()->GetBounds(root[0], root[1], true);
        EXPECT_GE(body[0].y, root[0].y);
    }
}

// The strip stands at the bottom between the tool bar and the date, clear of
// both, on a small screen and on a wide one, and keeps its width's rule when
// the screen is resized.
TEST_F(LoLoadingHintTest, TheStripStandsBetweenTheToolBarAndTheDate)
{
    const struct {
        int width, height;
        float guiScale;
    } screens[] = {{480, 320, 1.0f}, {1024, 768, 2.4f}};
    for (const auto& screen : screens) {
        BEConfig config = HudTestConfig(screen.width, screen.height, screen.guiScale);
        config.fUIScale = 1.0f;
        MakeHud(config);
        auto frontGame = std::make_unique<FrontGameManager>();
        front = frontGame.get();
        facade = front;
        game = std::move(frontGame);
        DropStartupBusyScreen();
        StartParkGame();
        LoLoadingHint* hint = OpenHint();
        ASSERT_NE(hint, nullptr);
        Frame();
        GUIObject* strip = hint->GetRootObject();
        const float scale = HudGUIScale();
        ASSERT_FLOAT_EQ(scale, screen.guiScale);
        const float stripWidth = static_cast<float>(screen.width) / scale - 212.0f;   // 268 on the small screen
        EXPECT_NEAR(Size(strip).x / scale, stripWidth, 0.01f) << screen.width;
        EXPECT_FLOAT_EQ(Size(strip).y / scale, 72.0f);
        Vector2 min;
        Vector2 max;
        strip->GetBounds(min, max, false);
        EXPECT_FLOAT_EQ((min.y + max.y) / 2.0f / scale, 36.0f);
        auto* bar = static_cast<LoMain01*>(layouts().FindType(kLayoutMain01));
        auto* tools = layouts().FindType(kLayoutMain02);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(tools, nullptr);
        Vector2 dateMin, dateMax, toolsMin, toolsMax;
        bar->GetDateButton()->GetBounds(dateMin, dateMax, true);
        tools->GetRootObject()->GetBounds(toolsMin, toolsMax, true);
        EXPECT_LE(max.x, dateMin.x) << screen.width << ": the strip reaches over the date";
        EXPECT_GE(min.x, toolsMax.x) << screen.width << ": the strip reaches over the tool bar";
        hint->OnScreenResized();
        Frame();
        EXPECT_NEAR(Size(strip).x / scale, stripWidth, 0.01f) << screen.width;
    }
}

TEST_F(LoLoadingHintTest, TheHintStaysWhileTheBusyScreenIsUpAndThenCloses)
{
    g_pHudResourceManager->ShowBusyScreen(false, 0);
    LoLoadingHint* hint = OpenHint();
    ASSERT_NE(hint, nullptr);
    Frames(30 * 4, 0.25f);
    EXPECT_EQ(Open<LoLoadingHint>(kLayoutLoadingHint), hint);
    // A touch while the busy screen is up does not close it.
    hint->OnTouchEnded(0, Vector2{10.0f, 10.0f});
    EXPECT_FALSE(hint->IsClosed());
    g_pHudResourceManager->OnSystemEvent(2);
    Frame();
    Frame();
    EXPECT_TRUE(hint->IsHiding() || hint->IsClosed());
}

TEST_F(LoLoadingHintTest, ATouchAfterTheBusyScreenClosesAtOnce)
{
    LoLoadingHint* hint = OpenHint();
    ASSERT_NE(hint, nullptr);
    Frames(10, 0.1f);
    EXPECT_FALSE(hint->IsClosed());
    hint->OnTouchMoved(0, Vector2{1.0f, 1.0f}, Vector2{2.0f, 2.0f});
    EXPECT_TRUE(hint->IsClosed());
}

// A notice that waits for the player stands above the park with its shade;
// the strip, on the layer above, stands aside while it is open (hidden, its
// time held) and comes back whole when the notice is closed.
TEST_F(LoLoadingHintTest, TheStripStandsAsideWhileANoticeWaits)
{
    StartParkGame();
    LoLoadingHint* hint = OpenHint();
    ASSERT_NE(hint, nullptr);
    ASSERT_TRUE(IsDrawn(hint->GetRootObject()));
    hud->ShowNotice("Cloud saving is not available.");
    Frame();
    ASSERT_TRUE(layouts().IsDialogOpen());
    EXPECT_FALSE(IsDrawn(hint->GetRootObject()));
    EXPECT_FALSE(hint->HitTest(Centre(hint->GetRootObject())));
    const float shownFor = hint->GetDisplayTime();
    Frames(40, 0.5f);   // far longer than a strip stays
    ASSERT_EQ(Open<LoLoadingHint>(kLayoutLoadingHint), hint);
    EXPECT_FLOAT_EQ(hint->GetDisplayTime(), shownFor);
    layouts().CloseType(kLayoutDialog);
    Frames(2);
    EXPECT_FALSE(layouts().IsDialogOpen());
    EXPECT_TRUE(IsDrawn(hint->GetRootObject()));
    EXPECT_GT(hint->GetDisplayTime(), shownFor);
    Frames(13 * 4, 0.25f);
    // Its time up, the strip hides and may be gone (and its screen with it).
    const LoLoadingHint* after = Open<LoLoadingHint>(kLayoutLoadingHint);
    EXPECT_TRUE(after == nullptr || after->IsHiding() || after->IsClosed());
}
