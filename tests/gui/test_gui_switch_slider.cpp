// Switches (knob ends, taps, knob drags, the fill) and sliders (value from
// the touch, one finger at a time, the cut middle image).
#include <algorithm>

#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "gui_test_env.h"
#include "gui/GUISlider.h"
#include "gui/GUISwitch.h"
#include "gui/GUISwitchToggle.h"

namespace {

// Plays touches on switches and sliders and checks their state, value, drawn parts and posted
// events. Touch passes one change of a finger to the GUI and runs a frame, so a press and its
// release fall in different frames. Settle runs further frames, either to age a touch beyond a tap
// or to let a knob finish its glide. Touches are in screen units, while knob positions count from
// the centre of the switch.
class GUIWidgetTest : public GUITest {
protected:
    // A 90 x 30 switch centred at (100, 100).
    GUISwitch* Switch()
    {
        auto* widget = Spawn<GUISwitch>(kGUITypeSwitch);
        widget->SetSize(90, 30);
        widget->SetPositionXY(100, 100);
        // The frame places the switch and its knob, so that the first touch or read finds them
        // laid out.
        Frame();
        return widget;
    }
    // The previous position matters to a move alone. Any state other than began or moved ends the
    // touch.
    void Touch(int index, uint32_t state, float x, float y, float previousX = 0, float previousY = 0)
    {
        if (state == kGUITouchBegan)
            gui().SetTouchBegan(index, Vector2{x, y});
        else if (state == kGUITouchMoved)
            gui().SetTouchMoved(index, Vector2{previousX, previousY}, Vector2{x, y});
        else
            gui().SetTouchEnded(index, Vector2{x, y});
        Frame(0.05f);
    }
    void Settle(int frames = 60)
    {
        for (int i = 0; i < frames; ++i)
            Frame(0.05f);
    }
    std::vector<int> Events(const GUIObject* object) const { return engine->journal.TypesOf(object); }
    static bool Has(const std::vector<int>& events, int type)
    {
        return std::find(events.begin(), events.end(), type) != events.end();
    }
};

} // namespace

TEST_F(GUIWidgetTest, SwitchKnobAndEnds)
{
    GUISwitch* widget = Switch();
    GUISwitchToggle* knob = widget->GetKnob();
    ASSERT_NE(knob, nullptr);
    EXPECT_FLOAT_EQ(knob->GetWidth(), 30.0f);
    // The knob is as wide as the switch is high, 30, and stops flush with the ends: (90 - 30) / 2
    // = 30 to either side of the centre.
    EXPECT_FLOAT_EQ(widget->GetOffPosition().x, -30.0f);
    EXPECT_FLOAT_EQ(widget->GetOnPosition().x, 30.0f);
    Vector2 position;
    knob->GetPosition(position);
    EXPECT_FLOAT_EQ(position.x, -30.0f);
    knob->SetPositionXY(0, 0);
    // The knob was moved directly and not by a touch, so the switch is marked dirty to have its
    // fill rebuilt in the next frame.
    widget->MarkDirty(kGUIFlagGeometryDirty, false);
    Frame();
    const float* fill = widget->GetFillCorners();
    EXPECT_FLOAT_EQ(fill[2] - fill[0], 45.0f);   // half of the switch
}

TEST_F(GUIWidgetTest, TapOnTheTrackFlipsAndGlides)
{
    GUISwitch* widget = Switch();
    Touch(0, kGUITouchBegan, 130, 100);   // on the track, right of the knob
    Touch(0, kGUITouchEnded, 130, 100);
    EXPECT_TRUE(widget->GetState());
    Frame(0.05f);
    std::vector<int> events = Events(widget);
    EXPECT_TRUE(Has(events, kGUIEventSwitchOn));
    // The state and the on event change with the tap, but the moved event waits until the knob has
    // reached its end. A listener that needs the knob at rest must wait for the second one.
    EXPECT_FALSE(Has(events, kGUIEventSwitchMoved));
    Settle();
    events = Events(widget);
    EXPECT_TRUE(Has(events, kGUIEventSwitchMoved));
    Vector2 position;
    widget->GetKnob()->GetPosition(position);
    EXPECT_FLOAT_EQ(position.x, 30.0f);
}

TEST_F(GUIWidgetTest, LongPressChangesNothing)
{
    GUISwitch* widget = Switch();
    Touch(0, kGUITouchBegan, 130, 100);
    // Ten frames of 0.05 s hold the finger down for another half second, too long for the release
    // to count as a tap.
    Settle(10);
    Touch(0, kGUITouchEnded, 130, 100);
    Settle(5);
    EXPECT_FALSE(widget->GetState());
    EXPECT_FALSE(Has(Events(widget), kGUIEventSwitchOn));
}

TEST_F(GUIWidgetTest, DraggedKnobSettlesOnTheNearerEnd)
{
    struct Case {
        float dragTo;
        bool state;
    };
    // The switch is centred at x = 100, so 110 leaves the knob right of the middle and 90 left of
    // it. Exactly in the middle, the tie goes to on.
    const Case cases[] = {{110, true}, {90, false}, {100, true}};
    for (const Case& c : cases) {
        // SetUp runs again for each case, as all of them put their switch and their finger in the
        // same place.
        SetUp();
        GUISwitch* widget = Switch();
        Touch(0, kGUITouchBegan, 70, 100);   // on the knob
        Touch(0, kGUITouchMoved, c.dragTo, 100, 70, 100);
        Settle(10);   // past the tap time
        Touch(0, kGUITouchEnded, c.dragTo, 100);
        EXPECT_EQ(widget->GetState(), c.state) << c.dragTo;
    }
}

TEST_F(GUIWidgetTest, KnobTouchWithoutMoveFlips)
{
    GUISwitch* widget = Switch();
    // The resting knob covers x from 55 to 85, so this press lands on it. A quick release without
    // a move flips the switch just as a tap on the track does.
    Touch(0, kGUITouchBegan, 70, 100);
    Touch(0, kGUITouchEnded, 70, 100);
    EXPECT_TRUE(widget->GetState());
}

TEST_F(GUIWidgetTest, SliderValueFollowsOneFinger)
{
    DataTexture texture;
    MakeGridTexture(texture, 100, 20, 1, 1);
    auto* slider = Spawn<GUISlider>(kGUITypeSlider);
    slider->SetSize(100, 20);
    slider->SetPositionXY(100, 100);
    // The slider is handed the texture's address, so the texture must outlive the frames that use
    // it.
    slider->SetMiddleTexture(&texture, 0);
    Frame();
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider->GetMiddleCorners()[2] - slider->GetMiddleCorners()[0], 100.0f);
    struct Case {
        float x;
        float value;
    };
    // The slider covers x from 50 to 150, so the value is (x - 50) / 100: a touch at 51 gives
    // 0.01.
    const Case cases[] = {{51, 0.01f}, {100, 0.5f}, {149, 0.99f}};
    for (const Case& c : cases) {
        Touch(0, kGUITouchBegan, c.x, 100);
        EXPECT_NEAR(slider->GetValue(), c.value, 1e-5f) << c.x;
        // If this finger counted, its place at 60 would set the value to 0.1.
        Touch(1, kGUITouchBegan, 60, 100);   // a second finger changes nothing
        EXPECT_NEAR(slider->GetValue(), c.value, 1e-5f) << c.x;
        // 300 is far past the right end at 150, so the value is held at 1 while the first finger
        // keeps its hold outside the slider.
        Touch(0, kGUITouchMoved, 300, 100, c.x, 100);
        EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
        Touch(0, kGUITouchEnded, 300, 100);
        Touch(1, kGUITouchEnded, 60, 100);
    }
    // Three rounds with one press and one move of the first finger, both changing the value, make
    // at least six events.
    EXPECT_GE(std::count(engine->journal.events.begin(), engine->journal.events.end(),
                         GUIEventRecord{slider, kGUIEventSliderMoved}),
              6);
    // The middle is cut to the value, so after the last move to 1 it has its full width again.
    Frame();
    EXPECT_FLOAT_EQ(slider->GetMiddleCorners()[2] - slider->GetMiddleCorners()[0], 100.0f);
}

TEST_F(GUIWidgetTest, SliderWithoutMiddleReportsOne)
{
    auto* slider = Spawn<GUISlider>(kGUITypeSlider);
    slider->SetSize(100, 20);
    slider->SetPositionXY(100, 100);
    Frame();
    // With a middle image, a touch here would give 0.1.
    Touch(0, kGUITouchBegan, 60, 100);
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
}
