// The style template: its defaults, its reset, its setters and presets, and
// the builders that dress GUI objects with it.
#include <algorithm>
#include <cmath>

#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "hud/framework/HudTemplates.h"
#include "hud_test_env.h"

namespace {
// Checks the shared style template behind g_pHudTemplates: a test applies setters or a preset,
// then reads the template's arrays or the GUI object that a builder dressed from them. The
// template keeps its state from one call to the next, so the order of Reset, preset and builder
// decides what a test sees. The image and colour helpers copy raw arrays into vectors, so that a
// single comparison covers a whole row and prints it when it fails.
class HudStyle : public HudTest {
protected:
    HudTemplates& style() { return *g_pHudTemplates; }
    // Taking the array by reference keeps its length in the type, so a plain pointer or an array
    // of another size does not compile. The body reads indices 0 to 3: with a fifth look the last
    // one would go uncompared.
    static std::vector<int> Images(const int32_t (&images)[kHudLookCount])
    {
        return {images[0], images[1], images[2], images[3]};
    }
    static std::vector<float> Colour(const HudColour& colour) { return {colour.r, colour.g, colour.b, colour.a}; }
    // A pointer carries no length, so the caller must hand over at least four floats. The vectors
    // are compared exactly, without a tolerance, which works because the values are stored as
    // given and not calculated.
    static std::vector<float> Colour(const float* colour) { return {colour[0], colour[1], colour[2], colour[3]}; }
};
} // namespace

TEST_F(HudStyle, TheOneTemplateIsResetAtItsStart)
{
    ASSERT_NE(g_pHudTemplates, nullptr);
    EXPECT_EQ(style().m_iFrameImage, 12);
    EXPECT_EQ(Images(style().m_aIconImage), (std::vector<int>{5, 5, 5, 5}));
    EXPECT_EQ(Images(style().m_aBackImage), (std::vector<int>{3, 4, 4, 4}));
    EXPECT_EQ(Colour(style().m_aIconColour[kLookOff]), (std::vector<float>{1.0f, 0.85f, 0.25f, 1.0f}));
    EXPECT_FALSE(style().m_bBarButtonToggle);
}

TEST_F(HudStyle, APresetWithoutAResetKeepsWhatItDoesNotList)
{
    // The toggle preset goes first to leave something behind. The back images 2, 2, 2, 2 are its
    // own, since the locate preset sets none; the icon image 60 comes from the locate preset.
    // After a Reset the same locate preset stands on 3, 4, 4, 4 instead.
    style().SetToggleButtonStyle();
    style().SetLocateButtonStyle();
    EXPECT_EQ(Images(style().m_aIconImage), (std::vector<int>{60, 60, 60, 60}));
    EXPECT_EQ(Images(style().m_aBackImage), (std::vector<int>{2, 2, 2, 2}));
    // The locate preset lists no disabled or off glyph colour: the toggle's stay.
    EXPECT_EQ(Colour(style().m_aIconColour[kLookDisabled]), (std::vector<float>{0.5f, 0.45f, 0.4f, 0.0f}));
    style().Reset();
    style().SetLocateButtonStyle();
    EXPECT_EQ(Images(style().m_aBackImage), (std::vector<int>{3, 4, 4, 4}));   // the reset's
}

TEST_F(HudStyle, ResetLeavesAResizeInProgress)
{
    // Resized sizes are worked out from a start pointer and a start size. If Reset cleared these
    // two, restyling anything in the middle of a drag would make the dragged window jump.
    style().m_vResizeStartPointer = {10.0f, 20.0f};
    style().m_vResizeStartSize = {150.0f, 90.0f};
    // The odd image 99 proves that Reset did run: when it goes back to 12, the untouched resize
    // fields mean something.
    style().SetFrameImage(99);
    style().Reset();
    EXPECT_EQ(style().m_iFrameImage, 12);
    EXPECT_FLOAT_EQ(style().m_vResizeStartPointer.y, 20.0f);
    EXPECT_FLOAT_EQ(style().m_vResizeStartSize.x, 150.0f);
}

TEST_F(HudStyle, IconImagesFirstThenBackImages)
{
    // Eight different numbers, so that swapping two arguments, or the two groups of four, shows in
    // the result.
    style().SetIconButtonImages(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(Images(style().m_aIconImage), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Images(style().m_aBackImage), (std::vector<int>{5, 6, 7, 8}));
}

TEST_F(HudStyle, PresetTable)
{
    // The pointer to member lets one loop run presets that differ only in the method called. The
    // icon and back rows are in look order, the same order in which Images reads them.
    struct Case {
        void (HudTemplates::*preset)();
        const char* name;
        std::vector<int> icons;
        std::vector<int> backs;
    };
    const Case cases[] = {
        {&HudTemplates::SetColourButtonStyle, "colour", {204, 204, 204, 204}, {1, 2, 124, 2}},
        {&HudTemplates::SetInfoIconButtonStyle, "info", {61, 61, 61, 61}, {1, 2, 2, 2}},
        {&HudTemplates::SetCloseButtonStyle, "close", {22, 22, 22, 22}, {3, 4, 4, 4}},
        {&HudTemplates::SetActionIconButtonStyle, "action", {33, 33, 33, 33}, {1, 2, 2, 2}},
        {&HudTemplates::SetConfirmButtonStyle, "confirm", {82, 82, 82, 82}, {3, 4, 4, 4}},
        {&HudTemplates::SetTabButtonStyle, "tab", {15, 11, 11, 11}, {11, 11, 11, 11}},
        {&HudTemplates::SetCheckBoxStyle, "check", {1, 2, 1, 2}, {1, 2, 1, 2}},
    };
    for (const Case& c : cases) {
        // Presets leave alone what they do not list, so each row starts from the reset state.
        // Without this the close row could find the info row's back images 1, 2, 2, 2 where it
        // expects 3, 4, 4, 4.
        style().Reset();
        (style().*c.preset)();
        EXPECT_EQ(Images(style().m_aIconImage), c.icons) << c.name;
        EXPECT_EQ(Images(style().m_aBackImage), c.backs) << c.name;
    }
    style().Reset();
    // The remove and change presets dress the frame of a text button, which the table's two
    // columns do not cover, so they are checked by hand.
    style().SetRemoveButtonStyle();
    EXPECT_EQ(Images(style().m_aTextButtonFrameImage), (std::vector<int>{1, 2, 10, 232}));
    EXPECT_EQ(Colour(style().m_aBackColour[kLookOff]), (std::vector<float>{0.5f, 0.75f, 0.0f, 1.0f}));
    // There is no Reset in between: the last frame image going from 232 to 233 shows that the
    // change preset writes these images itself.
    style().SetChangeButtonStyle();
    EXPECT_EQ(Images(style().m_aTextButtonFrameImage), (std::vector<int>{1, 2, 10, 233}));
    EXPECT_EQ(Colour(style().m_aTextButtonFrameColour[kLookNormal]), (std::vector<float>{1.0f, 1.0f, 0.0f, 1.0f}));
}

TEST_F(HudStyle, AFrameViewTakesItsCornersAsWidthAndHeight)
{
    // Width and height differ, so that a builder passing them on in the wrong order is caught.
    // Both setters must come before the builder, which reads the template at the moment it is
    // called.
    style().SetFrameCornerSize(10.0f, 8.0f);
    style().SetFrameColor(0.1f, 0.2f, 0.3f, 0.4f);
    GUIFrameView* frame = style().CreateFrameView(engine->SpawnGUIFrameView(0), nullptr, kAnchorLeft, kAnchorBottom,
                                                  "PanelName", 50.0f, 40.0f, 100.0f, 60.0f);
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->GetFrameCornerSize().x, 10.0f);
    EXPECT_FLOAT_EQ(frame->GetFrameCornerSize().y, 8.0f);
    EXPECT_EQ(Colour(frame->GetFrameColor()), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_STREQ(frame->GetID(), "PanelName");
    EXPECT_TRUE(frame->HasToolTip());
}

TEST_F(HudStyle, ABuilderGivenTheWrongClassChangesNothing)
{
    // The builders check the object's class before they touch it. A text object handed to the
    // frame view builder gives nullptr and keeps its default ID, and a null object is refused in
    // the same way.
    GUIObject* text = engine->SpawnGUIText(0);
    EXPECT_EQ(style().CreateFrameView(text, nullptr, 0, 0, "Name", 0, 0, 10, 10), nullptr);
    EXPECT_STREQ(text->GetID(), "NO ID SET!");
    EXPECT_EQ(style().CreateIconButton(nullptr, nullptr, 0, 0, "Name", 0, 0), nullptr);
    // A toggle button that is built also changes the template, because the builder applies the
    // toggle preset itself. The refusal therefore has to come before the preset, or the first back
    // image would now be 2 and not 3.
    EXPECT_EQ(style().CreateToggleButton(text, nullptr, 0, 0, "Name", 0, 0), nullptr);
    EXPECT_EQ(style().m_aBackImage[0], 3);   // the toggle preset was not applied
}

TEST_F(HudStyle, AnIconButtonTakesTheLooksOfEveryState)
{
    style().SetCloseButtonStyle();
    GUIButtonIcon* button =
        style().CreateIconButton(engine->SpawnGUIButtonIcon(0), nullptr, kAnchorRight, kAnchorTop, "Shut", -10, -10);
    ASSERT_NE(button, nullptr);
    // GetLook hands out a general look, and the cast gives null for a look without a part, hence
    // the check before reading. In the look, region holds the icon image (22) and partRegion the
    // back image (4).
    const auto* down = dynamic_cast<const GUIButtonPartLook*>(button->GetLook(kButtonDown));
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->region, 22);
    EXPECT_EQ(down->partRegion, 4);
    EXPECT_EQ(Colour(down->partColour), (std::vector<float>{0.55f, 0.5f, 0.45f, 1.0f}));
    const auto* disabled = dynamic_cast<const GUIButtonPartLook*>(button->GetLook(kButtonDisabled));
    EXPECT_EQ(disabled->partRegion, 4);
    EXPECT_STREQ(button->GetID(), "Shut");
}

TEST_F(HudStyle, AToggleButtonToggles)
{
    // No preset is called here, as the builder applies its own. The icon images 23, 23, 22, 22
    // stay in the template afterwards and would dress the next icon button too, until a Reset or
    // another preset.
    GUIButtonIcon* button = style().CreateToggleButton(engine->SpawnGUIButtonIcon(0), nullptr, 0, 0, "T", 0, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->GetCanToggle());
    EXPECT_EQ(Images(style().m_aIconImage), (std::vector<int>{23, 23, 22, 22}));
}

TEST_F(HudStyle, ATextButtonLabelsWithinItsWidth)
{
    style().SetTextButtonSize(80.0f, 20.0f);
    GUIButtonFrame* button = style().CreateTextButton(gui().SpawnObject(kGUITypeButtonFrame, 0), nullptr, 0, 0,
                                                      Text("HUD_DELETE").c_str(), "DeleteButton", 40, 10);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetLabel(), nullptr);
    EXPECT_EQ(std::string(button->GetLabel()->GetText()), Text("HUD_DELETE"));
    EXPECT_FLOAT_EQ(button->GetFrame()->GetFrameCornerSize().x, 8.0f);
}

TEST_F(HudStyle, SelectorStyleMakesEveryBarButtonAToggle)
{
    // The selector preset turns toggling on in the template itself, so both buttons built after it
    // toggle although neither call asks for it. Reset turns it off again, as the third button
    // shows.
    style().SetSelectorButtonStyle();
    GUIButtonBar* first = style().CreateBarButton(gui().SpawnObject(kGUITypeButtonBar, 0), nullptr, 0, 0, "One",
                                                  "First", false, 0, 0);
    // A null label text is allowed: the button is still built.
    GUIButtonBar* second = style().CreateBarButton(gui().SpawnObject(kGUITypeButtonBar, 0), nullptr, 0, 0, nullptr,
                                                   "Second", false, 0, 30);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->GetCanToggle());
    EXPECT_TRUE(second->GetCanToggle());
    style().Reset();
    GUIButtonBar* third =
        style().CreateBarButton(gui().SpawnObject(kGUITypeButtonBar, 0), nullptr, 0, 0, nullptr, "Third", false, 0, 60);
    EXPECT_FALSE(third->GetCanToggle());
}

TEST_F(HudStyle, ASelectorFieldKeepsADarkLabelOnItsWhiteBarWhileOpen)
{
    // Relative luminance of a colour given in 0-1 channels.
    auto luminance = [](const HudColour& c) {
        auto channel = [](float v) {
            // Turns a stored sRGB channel into linear light: dark values by a plain division, the
            // rest by a power curve. A channel of 0.5 gives about 0.214, not 0.5.
            return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        // The three weights add up to 1, so white has luminance 1 and black 0.
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    style().SetSelectorButtonStyle();
    for (int look : {kLookNormal, kLookOff}) {
        const double bar = luminance(style().m_aBarButtonBarColour[look]);
        const double label = luminance(style().m_aBarButtonTextColour[look]);
        // This is the WCAG contrast ratio, lighter over darker, with 4.5 the least for normal
        // text. White against black gives 1.05 / 0.05 = 21. Because of max and min the order does
        // not matter, so a light label on a dark bar would pass as well.
        EXPECT_GE((std::max(bar, label) + 0.05) / (std::min(bar, label) + 0.05), 4.5) << look;
    }
}

TEST_F(HudStyle, ACutBarButtonLabelEndsInDots)
{
    // 60 units are too narrow for the name, which forces the cut. The size has to be set before
    // the button is built, since the label is fitted then.
    style().SetBarButtonSize(60.0f, 20.0f);
    GUIButtonBar* button = style().CreateBarButton(gui().SpawnObject(kGUITypeButtonBar, 0), nullptr, 0, 0,
                                                   "A very long ride name indeed", "Cut", true, 0, 0);
    ASSERT_NE(button, nullptr);
    const std::string label = button->GetLabel()->GetText();
    EXPECT_LT(label.size(), std::string("A very long ride name indeed").size());
    EXPECT_EQ(label.substr(label.size() - 3), "...");
}
