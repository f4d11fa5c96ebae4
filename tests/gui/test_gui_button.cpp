// Buttons: the look state machine over touches, toggles, enabling, event
// ignores, colour fading, size matching and the labelled subclasses.
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "gui_test_env.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIText.h"

namespace {

// Records each event of the watched button with the look it showed then.
class StateRecorder : public IExternalObject {
public:
    // The look is read inside the callback, so each pair shows whether it changed before or after
    // the event was sent.
    void OnGUIEvent(GUIObject* object, int type) override
    {
        if (object == watched)
            seen.push_back({type, watched->GetState()});
    }
    GUIButton* watched = nullptr;
    std::vector<std::pair<int, int>> seen;
};

class GUIButtonTest : public GUITest {
protected:
    // Makes a button covering 0 to 100 on both axes, with its centre at the default click point.
    // The recorder replaces the engine's journal as UI handler, so the journal gets no events from
    // here on. The closing frame lets the button settle before any touch.
    GUIButton* Button(bool toggle = false)
    {
        auto* button = Spawn<GUIButton>(kGUITypeButton);
        button->SetSize(100, 100);
        button->SetPositionXY(50, 50);
        button->SetCanToggle(toggle);
        recorder.watched = button;
        engine->SetExternalUIHandler(&recorder);
        Frame();
        return button;
    }
    // A frame follows each half, so the press and the release are handled by separate updates.
    void Click(float x = 50, float y = 50)
    {
        gui().SetTouchBegan(0, Vector2{x, y});
        Frame();
        gui().SetTouchEnded(0, Vector2{x, y});
        Frame();
    }
    StateRecorder recorder;
};

using States = std::vector<std::pair<int, int>>;

} // namespace

TEST_F(GUIButtonTest, PushButtonLooksFollowTheTouch)
{
    GUIButton* button = Button();
    EXPECT_EQ(button->GetState(), kButtonNormal);
    Click();
    // Event 21 comes before the look changes, and 23 comes with the over look. The release has
    // already put the look back to normal when 24 and then 22 arrive.
    EXPECT_EQ(recorder.seen, (States{{21, kButtonNormal}, {23, kButtonOver}, {24, kButtonNormal}, {22, kButtonNormal}}));
    EXPECT_EQ(button->GetState(), kButtonNormal);
}

TEST_F(GUIButtonTest, SlidingOffReleasesNothing)
{
    GUIButton* button = Button();
    gui().SetTouchBegan(0, Vector2{50, 50});
    Frame();
    EXPECT_EQ(button->GetState(), kButtonDown);
    EXPECT_TRUE(button->IsHeld());
    // 300, 300 lies outside the button, so the touch ends elsewhere and no release counts.
    gui().SetTouchMoved(0, Vector2{50, 50}, Vector2{300, 300});
    Frame();
    gui().SetTouchEnded(0, Vector2{300, 300});
    Frame();
    EXPECT_EQ(button->GetState(), kButtonNormal);
    // There is no 24 here. 22 is sent while the look is still down, and the look goes back to
    // normal after it.
    EXPECT_EQ(recorder.seen, (States{{21, kButtonNormal}, {23, kButtonOver}, {22, kButtonDown}}));
}

TEST_F(GUIButtonTest, ToggleFlipsAndNeverHovers)
{
    GUIButton* button = Button(true);
    Click();
    // A toggle button starts switched on, so the first click turns it off and the second turns it
    // on again.
    EXPECT_FALSE(button->GetToggleState());
    EXPECT_EQ(button->GetState(), kButtonOff);
    // Showing the off state without a look set for it logs a warning but still changes the state.
    EXPECT_TRUE(log.Contains("GUIButton: Warning! Toggle set but no OFF state ID:NO ID SET!"));
    Click();
    EXPECT_TRUE(button->GetToggleState());
    EXPECT_EQ(button->GetState(), kButtonNormal);
    for (const auto& [type, state] : recorder.seen)
        EXPECT_NE(state, kButtonOver);
}

TEST_F(GUIButtonTest, IgnoredReleaseNeitherFlipsNorArrives)
{
    GUIButton* button = Button(true);
    // Swallowing 24 also stops the flip, so the toggle state hangs on that event getting through.
    gui().AddEventIgnore(button, 24);
    Click();
    EXPECT_TRUE(button->GetToggleState());
    for (const auto& [type, state] : recorder.seen)
        EXPECT_NE(type, 24);
    // The ignore is used up by the event it swallowed; a second click would not be covered.
    EXPECT_FALSE(gui().IsEventIgnored(button, 24));
}

TEST_F(GUIButtonTest, DisabledButtonsKeepTheirLook)
{
    GUIButton* button = Button(true);
    button->SetToggleState(false);
    button->SetEnabled(false);
    // Disabling replaces the look but keeps the toggle state underneath, which is how enabling can
    // bring back the off look below.
    EXPECT_EQ(button->GetState(), kButtonDisabled);
    Click();
    EXPECT_EQ(button->GetState(), kButtonDisabled);
    EXPECT_FALSE(button->GetToggleState());
    button->SetEnabled(true);
    EXPECT_EQ(button->GetState(), kButtonOff);
    // Enabling a button that is already enabled must not reset its look, or a held button would
    // lose its down look.
    button->SetState(kButtonDown);
    button->SetEnabled(true);
    EXPECT_EQ(button->GetState(), kButtonDown);
}

TEST_F(GUIButtonTest, LookColourFadesWithTheButton)
{
    GUIButton* button = Button();
    const float colour[4] = {1, 0, 0, 0.5f};
    // A null texture with region -1 gives the look a colour and no image.
    button->SetStateLook(kButtonDown, nullptr, -1, false, colour);
    button->SetColourRGBA(1, 1, 1, 0.5f);
    button->SetState(kButtonDown);
    float now[4];
    button->GetColour(now);
    // The look's colour is multiplied by the button's: alpha 0.5 * 0.5 = 0.25 and green 0 * 1 = 0.
    EXPECT_FLOAT_EQ(now[3], 0.25f);
    EXPECT_FLOAT_EQ(now[1], 0.0f);
}

TEST_F(GUIButtonTest, IconButtonTakesItsIconsSize)
{
    DataTexture icon;
    // With a 1 x 1 grid, region 0 is the whole 32 x 32 image, the size the button has to take
    // over.
    MakeGridTexture(icon, 32, 32, 1, 1);
    auto* button = Spawn<GUIButtonIcon>(kGUITypeButtonIcon);
    ASSERT_NE(button->GetIcon(), nullptr);
    ASSERT_NE(button->GetLabel(), nullptr);
    button->SetStateLook(kButtonNormal, &icon, 0, true, nullptr, nullptr, "Go", nullptr, -1, true, nullptr);
    button->SetState(kButtonNormal);
    EXPECT_FLOAT_EQ(button->GetWidth(), 32.0f);
    EXPECT_FLOAT_EQ(button->GetHeight(), 32.0f);
    EXPECT_STREQ(button->GetLabel()->GetText(), "Go");
    float colour[4];
    button->GetColour(colour);
    EXPECT_EQ(colour[3], 0.0f);   // no back colour yet
}

TEST_F(GUIButtonTest, TextButtonGivesItsLabelTheMaximumBox)
{
    DataTexture font;
    // 170 / 17 by 160 / 16 makes cells of 10 x 10 pixels.
    MakeGridTexture(font, 170, 160, 17, 16);
    auto* button = Spawn<GUIButtonText>(kGUITypeButtonText);
    GUIText* label = button->GetLabel();
    ASSERT_NE(label, nullptr);
    label->SetFontTexture(&font);
    button->SetSize(100, 20);
    const float white[4] = {1, 1, 1, 1};
    button->SetStateLook(kButtonNormal, nullptr, -1, false, nullptr, white, "ABCDEFGHIJKLMNOPQRST");
    Frame();
    EXPECT_STREQ(label->GetText(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_FLOAT_EQ(label->GetWidth(), 100.0f);
    // Twenty characters of 10 need 200, and the box has 100, so the scale is 100 / 200 = 0.5, less
    // a margin of 0.015.
    EXPECT_FLOAT_EQ(label->GetCharWidthScale(), 0.5f - 0.015f);
}

TEST_F(GUIButtonTest, PartButtonsSizeTheirPartAndGoWithTheirChildren)
{
    auto* bar = Spawn<GUIButtonBar>(kGUITypeButtonBar);
    auto* framed = Spawn<GUIButtonFrame>(kGUITypeButtonFrame);
    ASSERT_NE(bar->GetBar(), nullptr);
    ASSERT_NE(framed->GetFrame(), nullptr);
    bar->SetSize(80, 20);
    framed->SetSize(60, 60);
    const float red[4] = {1, 0, 0, 1};
    framed->SetStateLook(kButtonDown, nullptr, -1, false, nullptr, nullptr, nullptr, nullptr, -1, red);
    framed->SetState(kButtonDown);
    // Green drops to 0 as soon as the state is set, without a frame; the sizes of the parts are
    // checked after one.
    EXPECT_EQ(framed->GetFrame()->GetFrameColor()[1], 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(bar->GetBar()->GetWidth(), 80.0f);
    EXPECT_FLOAT_EQ(framed->GetFrame()->GetWidth(), 60.0f);
    const int live = gui().GetLiveCount();
    // The slot is read now because framed must not be used once it has been destroyed.
    const int slot = framed->GetListSlot();
    gui().DestroyObject(framed);
    Frame();
    // The count falls by one although the button also held a frame part, so parts are not counted
    // on their own.
    EXPECT_EQ(gui().GetLiveCount(), live - 1);
    EXPECT_EQ(gui().GetObjectAt(0, slot), nullptr);
    // Cast goes by the object's own type: a bar button is refused by GUIButton::Cast, with a log
    // line, and accepted by GUIButtonBar::Cast.
    EXPECT_EQ(GUIButton::Cast(bar), nullptr);
    EXPECT_TRUE(log.Contains("GUIButton: Can't convert from GUIObject!"));
    EXPECT_EQ(GUIButtonBar::Cast(bar), bar);
}
