// The help bubble: its time, where it pops, that it never takes a touch and
// that a touch sends it out.
#include <memory>
#include <string>

#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/huds/HudHelp.h"
#include "park_windows_fake.h"
#include "screen_test_env.h"
#include "screens/common/ScreenParts.h"
#include "screens/controls/ControlNames.h"
#include "screens/controls/LoHelpBox.h"
#include "screens/controls/LoMain01.h"

namespace {
class LoHelpBoxTest : public ScreenTest {
protected:
    // A help box shown beside a control at a point (GUI units from the bottom left).
    LoHelpBox* ShowAt(float x, float y, int mode, const char* text = "Changes the park name.")
    {
        GUIView* control = GUIView::Cast(engine->SpawnGUIView(1));
        control->SetHorzAnchor(kAnchorLeft);
        control->SetVertAnchor(kAnchorBottom);
        control->SetSize(20.0f, 20.0f);
        control->SetPositionXY(x, y);
        Frame();
        auto* box = static_cast<LoHelpBox*>(layouts().CreateWithText(kLayoutHelpBox, text, false));
        box->ShowAtObject(control, mode, 0.0f);
        return box;
    }
};

class HelpOverWindowsTest : public ParkWindowTest {};
} // namespace

TEST_F(LoHelpBoxTest, ItLivesFiveSeconds)
{
    LoHelpBox* box = ShowAt(200.0f, 100.0f, 2);
    Frames(10, 0.5f);
    EXPECT_FALSE(box->IsHiding());
    Frame(0.01f);
    EXPECT_TRUE(box->IsHiding());
    EXPECT_FLOAT_EQ(box->GetTimeLeft(), 666.0f);
}

TEST_F(LoHelpBoxTest, ItPopsBelowAControlAtTheTopAndAboveElsewhere)
{
    EXPECT_STREQ(ShowAt(200.0f, 300.0f, 1)->GetPopAnim(), "HelpPopInDown");
    EXPECT_STREQ(ShowAt(200.0f, 100.0f, 1)->GetPopAnim(), "HelpPopInUp");
    EXPECT_STREQ(ShowAt(200.0f, 100.0f, 2)->GetPopAnim(), "HelpPopInDown");
}

// The help stands clear of the control it tells of, under it or over it,
// and inside the screen.
TEST_F(LoHelpBoxTest, ItStandsClearOfItsControlInsideTheScreen)
{
    const struct {
        float y;
        int mode;
        bool above;
    } cases[] = {{300.0f, 1, false}, {100.0f, 1, true}, {100.0f, 2, false}, {4.0f, 2, true}};
    const float scale = engine->GetGUIScale();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        LoHelpBox* box = ShowAt(200.0f, c.y, c.mode);
        Frames(20, 0.05f);   // past its pop
        Vector2 min;
        Vector2 max;
        box->GetBox()->GetBounds(min, max, false);
        const float bottom = min.y / scale;
        const float top = max.y / scale;
        const float controlBottom = c.y - 10.0f;   // the 20 x 20 control stands centred on (x, y)
        const float controlTop = c.y + 10.0f;
        if (c.above)
            EXPECT_GE(bottom, controlTop);
        else
            EXPECT_LE(top, controlBottom);
        EXPECT_GE(bottom, -0.5f);
        EXPECT_LE(top, ScreenSizeUnits().y + 0.5f);
    }
}

TEST_F(LoHelpBoxTest, ItNeverTakesATouchAndATouchSendsItOut)
{
    LoHelpBox* box = ShowAt(200.0f, 100.0f, 2);
    Frame();
    EXPECT_FALSE(layouts().IsPointOverLayout(Centre(box->GetBox())));
    const int slot = Touch(10.0f, 10.0f);
    Frame();
    EXPECT_TRUE(box->IsHiding());
    Lift(slot);
}

// At either edge of the screen the box is shifted inwards, and stays inside
// in every frame of its pop, while it grows, as well as after it.
TEST_F(LoHelpBoxTest, AtTheEdgeItKeepsOnTheScreenInEveryFrameOfItsPop)
{
    const float scale = engine->GetGUIScale();
    const float width = ScreenSizeUnits().x;
    for (float x : {2.0f, width - 2.0f}) {
        SCOPED_TRACE(x);
        LoHelpBox* box = ShowAt(x, 100.0f, 2, "Your park: its rating, its guests and what it aims for.");
        for (int frame = 0; frame < 30; ++frame) {
            Frame(1.0f / 60.0f);
            const UnitBox place = UnitBoundsOf(box->GetBox(), scale);
            EXPECT_GE(place.x0, -0.5f) << "frame " << frame;
            EXPECT_LE(place.x1, width + 0.5f) << "frame " << frame;
        }
        EXPECT_STREQ(box->GetText()->GetText(), "Your park: its rating, its guests and what it aims for.");
    }
}

TEST_F(LoHelpBoxTest, ALongTextWrapsToTheScreenLessItsMarginAndTheBoxGrows)
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "A long help text. ";
    LoHelpBox* box = ShowAt(200.0f, 100.0f, 2, text.c_str());
    const float limit = ScreenSizeUnits().x - 64.0f;
    EXPECT_LE(box->GetBox()->GetWidth(), limit + 6.0f);
    EXPECT_GT(box->GetBox()->GetWidth(), limit / 2.0f);
    LoHelpBox* shortBox = ShowAt(200.0f, 100.0f, 2);
    EXPECT_GT(box->GetBox()->GetHeight(), 2.0f * shortBox->GetBox()->GetHeight());
}

// The top bar's help goes below its control; with a window placed just
// below the bar (the staff list the staff button opens), it stands beside
// the control, off the window's title row and tabs, and clear of the control.
TEST_F(HelpOverWindowsTest, ATopBarHelpStandsBesideItsControlWhenAWindowsTitleIsBelow)
{
    const float scale = engine->GetGUIScale();
    layouts().Create(kLayoutListStaff, false);
    Frame();
    GUIObject* window = layouts().GetWindowRoot(0);
    ASSERT_NE(window, nullptr);
    const UnitBox title = UnitBoundsOf(window, scale);
    const float top = ScreenSizeUnits().y;
    GUIView* control = GUIView::Cast(engine->SpawnGUIView(1));
    control->SetHorzAnchor(kAnchorLeft);
    control->SetVertAnchor(kAnchorBottom);
    control->SetSize(20.0f, 20.0f);
    control->SetPositionXY((title.x0 + title.x1) / 2.0f, top - 18.0f);
    Frame();
    auto* box = static_cast<LoHelpBox*>(layouts().CreateWithText(kLayoutHelpBox, "Hire and manage your staff.", false));
    box->ShowAtObject(control, 2, 0.0f);
    Frames(20, 0.05f);   // past its pop
    const UnitBox help = UnitBoundsOf(box->GetBox(), scale);
    EXPECT_FALSE(help.Meets(title)) << help.y0 << " - " << help.y1 << " over the title row " << title.y0 << " - "
                                    << title.y1;
    EXPECT_FALSE(help.Meets(UnitBoundsOf(control, scale)));
    EXPECT_LE(help.y1, top + 0.5f);

    // Without the window it goes below as before.
    layouts().CloseType(kLayoutListStaff);
    Frames(30, 0.05f);
    box->ShowAtObject(control, 2, 0.0f);
    Frames(20, 0.05f);
    EXPECT_LE(UnitBoundsOf(box->GetBox(), scale).y1, top - 28.0f);
}

// Over the real bar: with the staff list open below it, the staff button's
// help hides none of the bar's other buttons (beside the button it would
// stand on them) and stays clear of the button it tells of.
TEST_F(HelpOverWindowsTest, TheStaffButtonsHelpHidesNoneOfTheBarsOtherButtons)
{
    // The window's first size, where the bar's buttons stand in one row.
    BEConfig config = HudTestConfig(1024, 768, 2.4f);
    config.fUIScale = 1.0f;
    MakeHud(config);
    auto replacement = std::make_unique<ParkWindowsFake>();
    park = replacement.get();
    facade = replacement.get();
    game = std::move(replacement);
    hud->ResetKeyMap();
    const float scale = engine->GetGUIScale();
    StartParkGame();
    auto* bar = Open<LoMain01>(kLayoutMain01);
    ASSERT_NE(bar, nullptr);
    layouts().Create(kLayoutListStaff, false);
    Frames(20, 0.05f);
    GUIObject* staff = bar->GetButton(kNameMain01Staff);
    const HudHelpEntry* entry = HudHelp::FindEntry(kNameMain01Staff);
    ASSERT_NE(staff, nullptr);
    ASSERT_NE(entry, nullptr);
    auto* box = static_cast<LoHelpBox*>(layouts().CreateWithText(kLayoutHelpBox, "Hire and manage your staff.", false));
    box->ShowAtObject(staff, entry->mode, static_cast<float>(entry->gap));
    Frames(20, 0.05f);   // past its pop
    const UnitBox help = UnitBoundsOf(box->GetBox(), scale);
    EXPECT_FALSE(help.Meets(UnitBoundsOf(staff, scale)));
    for (const char* name : {kNameMain01Park, kNameMain01Guests, kNameMain01Rides, kNameMain01Finance}) {
        GUIObject* other = bar->GetButton(name);
        ASSERT_NE(other, nullptr) << name;
        EXPECT_FALSE(help.Meets(UnitBoundsOf(other, scale))) << name;
    }
    for (GUIObject* other : {static_cast<GUIObject*>(bar->GetFinancePart()), static_cast<GUIObject*>(bar->GetParkPanel())})
        if (other != nullptr && IsDrawn(other)) {
            EXPECT_FALSE(help.Meets(UnitBoundsOf(other, scale)));
        }
}
