// A label and a nine-part frame of the GUI toolkit, spawned through the GUI
// manager the Linux engine makes, drawn in one frame on Mesa's software
// renderer and compared pixel by pixel with the pictures in
// tests/platform_gl/golden/. With QUARNBY_UPDATE_GOLDEN=1 in the
// environment the pictures are written instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "draw/png_writer.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "platform/linux/GLUtils.h"
#include "tests/platform_gl/gl_fixture.h"
#include "tests/platform_gl/golden_picture.h"

namespace fs = std::filesystem;

namespace {
constexpr int kWidth = 96;
constexpr int kHeight = 40;
constexpr int kFrameRegion = 1;        // "UI": a light window frame, nine equal parts of 15 pixels
constexpr float kFrameCorner = 15.0f;  // a third of the region: its corners nearly one texel a pixel
constexpr float kFrameStep = 1.0f / 60.0f;

class GUIPixels : public HeadlessGLTest {
protected:
    GUIPixels() : HeadlessGLTest(kWidth, kHeight, "gui-gl") {}

    void SetUp() override
    {
        HeadlessGLTest::SetUp();
        if (HasFatalFailure())
            return;
        m_pFont = m_pEngine->DataLoadTextureFromBundle("Font1", "png", 0, 0, false, kPixelRGBA8888);
        m_pSheet = m_pEngine->DataLoadTextureFromBundle("UI", "png", 0, 0, false, kPixelRGBA8888);
        ASSERT_NE(m_pFont, nullptr);
        ASSERT_NE(m_pSheet, nullptr);
        ASSERT_NE(GUIManager::FromEngine(), nullptr);
    }

    // A label in "Font1", its lower-left corner at (x, y).
    GUIText* SpawnLabel(const char* text, float x, float y)
    {
        GUIText* label = GUIText::Cast(m_pEngine->SpawnGUIText(1));
        if (label == nullptr)
            return nullptr;
        label->SetFontTexture(m_pFont);
        label->SetHorzJustify(kTextLeft);
        label->SetVertJustify(kTextBottom);
        label->SetText(text);
        label->SetPositionXY(x, y);
        return label;
    }

    // A frame of width x height tinted light blue, its lower-left corner at (x, y).
    GUIFrameView* SpawnFrame(float x, float y, float width, float height)
    {
        GUIFrameView* frame = GUIFrameView::Cast(m_pEngine->SpawnGUIFrameView(0));
        if (frame == nullptr)
            return nullptr;
        frame->SetFrameTexture(m_pSheet, kFrameRegion);
        frame->SetFrameCornerSize(kFrameCorner, kFrameCorner);
        frame->SetFrameSize(width, height);
        frame->SetFrameColor(0.55f, 0.75f, 1.0f, 1.0f);
        frame->SetPositionXY(x + width / 2.0f, y + height / 2.0f);
        return frame;
    }

    // One update of the GUI and one frame drawn over the cleared screen.
    std::vector<uint8_t> DrawOneFrame()
    {
        m_pEngine->Update(kFrameStep);
        m_pEngine->DrawFrame();
        return GLUtilsReadPixels(kWidth, kHeight);
    }

    void ExpectPicture(const char* name, const std::vector<uint8_t>& pixels)
    {
        ExpectGoldenPicture(*m_pEngine, "gui-gl", name, pixels, kWidth, kHeight);
    }

    DataTexture* m_pFont = nullptr;
    DataTexture* m_pSheet = nullptr;
};
} // namespace

TEST_F(GUIPixels, ALabel)
{
    GUIText* label = SpawnLabel("Quarnby 4!", 3.0f, 10.0f);
    ASSERT_NE(label, nullptr);
    label->SetTextColorRGBA(1.0f, 0.85f, 0.25f, 1.0f);
    ExpectPicture("gui_label", DrawOneFrame());
}

TEST_F(GUIPixels, AFrame)
{
    ASSERT_NE(SpawnFrame(6.0f, 4.0f, 84.0f, 32.0f), nullptr);
    ExpectPicture("gui_frame", DrawOneFrame());
}

// The frame's layer is drawn first: the label lies on the frame.
TEST_F(GUIPixels, ALabelOnAFrame)
{
    ASSERT_NE(SpawnLabel("Open", 25.0f, 11.0f), nullptr);
    ASSERT_NE(SpawnFrame(4.0f, 4.0f, 84.0f, 32.0f), nullptr);
    ExpectPicture("gui_label_on_frame", DrawOneFrame());
}

// The same label as a child of the frame, placed from the frame's center:
// the same picture.
TEST_F(GUIPixels, ALabelInsideAFrame)
{
    GUIFrameView* frame = SpawnFrame(4.0f, 4.0f, 84.0f, 32.0f);
    ASSERT_NE(frame, nullptr);
    GUIText* label = SpawnLabel("Open", -21.0f, -9.0f);
    ASSERT_NE(label, nullptr);
    label->SetParent(frame);
    label->SetHorzAnchor(kAnchorHorzCenter);
    label->SetVertAnchor(kAnchorVertCenter);
    ExpectPicture("gui_label_on_frame", DrawOneFrame());
}

// A view without texture draws in its colour, even after the label left the
// font texture bound.
TEST_F(GUIPixels, AViewWithoutTextureShowsItsColour)
{
    ASSERT_NE(SpawnLabel("Open", 2.0f, 2.0f), nullptr);   // (2, 2) to (45, 21)
    auto* view = static_cast<GUIView*>(m_pEngine->SpawnGUIView(2));
    ASSERT_NE(view, nullptr);
    view->SetSize(20.0f, 10.0f);
    view->SetPositionXY(70.0f, 25.0f);   // its center: (60, 20) to (80, 30)
    view->SetColourRGBA(1.0f, 0.0f, 0.0f, 1.0f);
    const std::vector<uint8_t> pixels = DrawOneFrame();
    auto pixel = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
        return std::vector<int>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    for (const int y : {20, 25, 29})
        for (const int x : {60, 70, 79})
            EXPECT_EQ(pixel(x, y), (std::vector<int>{255, 0, 0})) << x << ", " << y;
    for (const auto& [x, y] : {std::pair{59, 25}, std::pair{80, 25}, std::pair{70, 19}, std::pair{70, 30}})
        EXPECT_EQ(pixel(x, y), (std::vector<int>{0, 0, 0})) << x << ", " << y;
}

// A view whose texture is still loading shows nothing yet: no plain quad.
TEST_F(GUIPixels, AViewWaitingForItsTextureShowsNothing)
{
    const std::string path = m_pEngine->GetResourcePath("UIOther", "png");
    DataTexture* loading = m_pEngine->DataLoadTextureAsync(path.c_str(), 0, 0, false, kPixelRGBA8888);
    ASSERT_NE(loading, nullptr);
    auto* view = static_cast<GUIView*>(m_pEngine->SpawnGUIView(0));
    ASSERT_NE(view, nullptr);
    view->SetTexture(loading, 0, false, true);
    view->SetSize(20.0f, 10.0f);
    view->SetPositionXY(70.0f, 25.0f);
    // The GUI's update alone: the engine's would upload the texture.
    GUIManager::FromEngine()->Update(kFrameStep);
    m_pEngine->DrawFrame();
    EXPECT_EQ(loading->GetTextureID(), 0u);
    const std::vector<uint8_t> pixels = GLUtilsReadPixels(kWidth, kHeight);
    for (size_t i = 0; i < pixels.size(); i += 4)
        ASSERT_EQ(pixels[i] + pixels[i + 1] + pixels[i + 2], 0) << "pixel " << i / 4;
}
