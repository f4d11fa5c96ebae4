// The presenter's two paths, the CPU one (headless runs, pictures in
// memory) and the GL one (the window), on Mesa's software renderer without a
// window: the same frames through each must give the same pictures, pixel
// for pixel, in clear weather and in the rain, scaled, zoomed, darkened, in
// a tall or a resized window and under the HUD's small views; and the
// window's frames that draw only what changed must show what the CPU path
// shows while the streaks move and while the game is paused.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "draw/presenter.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/GLUtils.h"
#include "tests/platform_gl/gl_fixture.h"

namespace {
constexpr int kLargestWidth = 200;
constexpr int kLargestHeight = 220;

// A frame's view: its target's size (of zoom 0) and zoom, where it is shown.
struct Shown {
    int32_t targetWidth;
    int32_t targetHeight;
    uint8_t zoomShift;
    float x, y, width, height;
    bool blend;
};

// One frame: the device, the park's view, the HUD's small view over it (a
// width of 0: none), the rain, the gloom, the frames counted before it and
// a pixel of the park's view that changed (-1 none).
struct Frame {
    const char* what;
    int32_t deviceWidth;
    int32_t deviceHeight;
    Shown view;
    Shown small;
    int rain;
    int gloom;
    uint32_t frames;
    int32_t changedPixel = -1;
};

class GLPresenters : public HeadlessGLTest {
protected:
    GLPresenters() : HeadlessGLTest(kLargestWidth, kLargestHeight, "platform-gl-presenters") {}

    void TearDown() override
    {
        GameViewPresenter::Destroy();
        HeadlessGLTest::TearDown();
    }

    // The pixels of a view: every index but 0 (which a blended view lets
    // through), in a pattern with no run that scaling would hide.
    static std::vector<uint8_t> Pixels(const Shown& shown, int32_t pitch, uint8_t seed)
    {
        const int32_t width = shown.targetWidth >> shown.zoomShift;
        const int32_t height = shown.targetHeight >> shown.zoomShift;
        std::vector<uint8_t> pixels(static_cast<size_t>(width + pitch) * height);
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uint8_t>(1 + (i * 37 + i / 7 + seed) % 255);
        if (shown.blend)
            for (size_t i = 0; i < pixels.size(); i += 5)
                pixels[i] = 0;
        return pixels;
    }

    static void Palette(int gloom, uint8_t (*pOut)[4])
    {
        uint8_t base[256][4] = {};
        for (int i = 0; i < 256; ++i) {
            base[i][0] = static_cast<uint8_t>(i * 3);
            base[i][1] = static_cast<uint8_t>(255 - i);
            base[i][2] = static_cast<uint8_t>(i * 11);
        }
        PaletteApplyGloom(base, gloom, pOut);
    }

    // Presents the frame's views through the presenter in use: the park's
    // and the small one, or one of them.
    static void Present(GameViewPresenter& presenter, const Frame& frame, bool parkView = true, bool smallView = true)
    {
        uint8_t palette[256][4];
        Palette(frame.gloom, palette);
        std::vector<uint8_t> park = Pixels(frame.view, 3, 0);
        if (frame.changedPixel >= 0)
            park[static_cast<size_t>(frame.changedPixel)] ^= 0x55;
        const DrawTarget view = {park.data(), 0, 0, frame.view.targetWidth, frame.view.targetHeight, 3,
                                 frame.view.zoomShift};
        if (parkView)
            presenter.Present(view, palette, frame.view.x, frame.view.y, frame.view.width, frame.view.height,
                              frame.rain, frame.view.blend);
        if (smallView && frame.small.width > 0.0f) {
            std::vector<uint8_t> small = Pixels(frame.small, 0, 90);
            const DrawTarget target = {small.data(), 0, 0, frame.small.targetWidth, frame.small.targetHeight, 0,
                                       frame.small.zoomShift};
            presenter.Present(target, palette, frame.small.x, frame.small.y, frame.small.width, frame.small.height,
                              frame.rain, frame.small.blend);
        }
    }

    // A presenter of the frame's device that has counted its frames.
    static GameViewPresenter* Make(const Frame& frame)
    {
        GameViewPresenter* presenter = GameViewPresenter::Create();
        presenter->SetDeviceSize(frame.deviceWidth, frame.deviceHeight);
        presenter->SetRunning(true);
        for (uint32_t i = 0; i < frame.frames; ++i)
            presenter->CountFrame();
        return presenter;
    }

    // The frame as the CPU path draws it, RGBA rows top first.
    static std::vector<uint8_t> DrawnByCPU(const Frame& frame)
    {
        GameViewPresenter* presenter = Make(frame);
        presenter->ShowBlank();
        Present(*presenter, frame);
        const uint8_t* pixels = presenter->GetFrame();
        return {pixels, pixels + static_cast<size_t>(frame.deviceWidth) * frame.deviceHeight * 4};
    }

    // The same frame drawn by the GL path.
    std::vector<uint8_t> DrawnByGL(const Frame& frame)
    {
        GameViewPresenter* presenter = Make(frame);
        EXPECT_TRUE(presenter->SetGL(true));
        m_pEngine->RenderToBackBuffer();
        glViewport(0, 0, frame.deviceWidth, frame.deviceHeight);
        presenter->ShowBlank();
        Present(*presenter, frame);
        return GLUtilsReadPixels(frame.deviceWidth, frame.deviceHeight);
    }
};

// Where GL's rounding may choose otherwise than the CPU path: a pixel whose
// centre falls on a texel's edge (a scale that is not a whole number: GL's
// interpolated coordinate lands a hair either side) or on the edge of the
// rectangle a view is shown in (which of the two sides takes it is the
// rasteriser's rule) may show either side's colour. Nowhere else may a
// pixel differ.
bool OnAnEdge(const Shown& shown, int32_t deviceHeight, int32_t column, int32_t row)
{
    if (shown.width <= 0.0f)
        return false;
    const double x = column + 0.5 - shown.x;
    const double fromTop = row + 0.5 - (deviceHeight - (shown.y + shown.height));
    if (x < 0.0 || x > shown.width || fromTop < 0.0 || fromTop > shown.height)
        return false;
    const auto onEdge = [](double at, double sourceSize, double shownSize) {
        const double texel = at * sourceSize / shownSize;
        return at == 0.0 || at == shownSize || std::abs(texel - std::round(texel)) < 1e-6;
    };
    return onEdge(x, shown.targetWidth >> shown.zoomShift, shown.width) ||
           onEdge(fromTop, shown.targetHeight >> shown.zoomShift, shown.height);
}

// The pixels two pictures of one size differ in, and the first of them.
struct Difference {
    size_t pixels = 0;
    std::string first;
};

Difference Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, const Frame& frame)
{
    const int width = frame.deviceWidth;
    Difference difference;
    if (a.size() != b.size()) {
        difference.pixels = std::max(a.size(), b.size()) / 4;
        difference.first = "the sizes differ";
        return difference;
    }
    for (size_t i = 0; i < a.size(); i += 4) {
        const size_t pixel = i / 4;
        const auto column = static_cast<int32_t>(pixel % static_cast<size_t>(width));
        const auto row = static_cast<int32_t>(pixel / static_cast<size_t>(width));
        if (std::memcmp(&a[i], &b[i], 3) == 0 || OnAnEdge(frame.view, frame.deviceHeight, column, row) ||
            OnAnEdge(frame.small, frame.deviceHeight, column, row))
            continue;
        if (difference.pixels++ == 0) {
            difference.first = "first at column " + std::to_string(pixel % static_cast<size_t>(width)) + ", row " +
                               std::to_string(pixel / static_cast<size_t>(width)) + ": " + std::to_string(a[i]) + " " +
                               std::to_string(a[i + 1]) + " " + std::to_string(a[i + 2]) + " against " +
                               std::to_string(b[i]) + " " + std::to_string(b[i + 1]) + " " + std::to_string(b[i + 2]);
        }
    }
    return difference;
}

constexpr Shown kNoSmallView = {0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f, false};
// A ride window's view of the park over the main view, at a place and size
// that are not whole numbers of its pixels.
constexpr Shown kRideView = {40, 28, 0, 23.5f, 17.25f, 61.0f, 41.5f, true};
} // namespace

TEST_F(GLPresenters, EveryFrameIsThePictureTheCPUPathDraws)
{
    const Frame frames[] = {
        {"clear weather", 160, 100, {160, 100, 0, 0.0f, 0.0f, 160.0f, 100.0f, false}, kNoSmallView, 0, 0, 5},
        {"light rain", 160, 100, {160, 100, 0, 0.0f, 0.0f, 160.0f, 100.0f, false}, kNoSmallView, 1, 1, 0},
        {"heavy rain", 160, 100, {160, 100, 0, 0.0f, 0.0f, 160.0f, 100.0f, false}, kNoSmallView, 2, 2, 7},
        {"heavy rain many frames on (the phase wraps)", 160, 100, {160, 100, 0, 0.0f, 0.0f, 160.0f, 100.0f, false},
         kNoSmallView, 2, 2, 100003},
        {"night's darkest gloom without rain", 160, 100, {160, 100, 0, 0.0f, 0.0f, 160.0f, 100.0f, false},
         kNoSmallView, 0, 2, 0},
        {"rain over a buffer smaller than the window", 200, 140, {128, 90, 0, 0.0f, 0.0f, 200.0f, 140.0f, false},
         kNoSmallView, 1, 1, 11},
        {"rain in a tall window", 90, 220, {62, 150, 0, 0.0f, 0.0f, 90.0f, 220.0f, false}, kNoSmallView, 2, 2, 3},
        {"rain at zoom 3", 160, 100, {1280, 800, 3, 0.0f, 0.0f, 160.0f, 100.0f, false}, kNoSmallView, 2, 1, 9},
        {"rain over a view not at the origin", 160, 100, {150, 94, 0, 1.5f, 2.0f, 157.0f, 97.5f, false},
         kNoSmallView, 1, 0, 20},
        {"rain with the HUD's small view over the park", 160, 100, {160, 100, 0, 0.0f, 0.0f, 160.0f, 100.0f, false},
         kRideView, 2, 2, 5},
        {"rain in a window made smaller", 120, 80, {160, 100, 0, 0.0f, 0.0f, 120.0f, 80.0f, false}, kRideView, 1, 1,
         4},
        {"rain with a small view dragged partly off the window", 160, 100,
         {160, 100, 0, 0.0f, 0.0f, 160.0f, 100.0f, false}, {40, 28, 0, -13.25f, 71.5f, 61.0f, 41.5f, true}, 2, 0, 2},
    };
    for (const Frame& frame : frames) {
        const std::vector<uint8_t> cpu = DrawnByCPU(frame);
        const std::vector<uint8_t> gl = DrawnByGL(frame);
        const Difference difference = Compare(gl, cpu, frame);
        EXPECT_EQ(difference.pixels, 0u) << frame.what << ": " << difference.first;
    }
}

TEST_F(GLPresenters, TheWindowShowsTheStreaksWhereThePatternHasThem)
{
    // The same frame in clear weather and in heavy rain: they differ just
    // where the pattern puts a streak, by half the way to the rain's colour.
    Frame frame = {"", 160, 100, {160, 100, 0, 0.0f, 0.0f, 160.0f, 100.0f, false}, kNoSmallView, 0, 0, 7};
    const std::vector<uint8_t> clear = DrawnByGL(frame);
    frame.rain = 2;
    const std::vector<uint8_t> rain = DrawnByGL(frame);
    const RainPattern pattern = RainPatternOf(2);
    const int32_t phase = RainPhase(pattern, 7);
    size_t streaks = 0, wrong = 0;
    for (int32_t row = 0; row < frame.deviceHeight; ++row)
        for (int32_t column = 0; column < frame.deviceWidth; ++column) {
            const size_t i = (static_cast<size_t>(row) * frame.deviceWidth + column) * 4;
            const bool streak = RainStreakAt(pattern, phase, column, row);
            streaks += streak ? 1 : 0;
            for (int c = 0; c < 3; ++c) {
                const int expected = streak ? (clear[i + c] + kRainColour[c]) / 2 : clear[i + c];
                wrong += rain[i + c] != expected ? 1 : 0;
            }
        }
    EXPECT_GT(streaks, 100u);
    EXPECT_EQ(wrong, 0u);
}

namespace {
// A window of frames, each drawn only where it changed: the park's view
// filling the window and, in the interface pass, the HUD's small view.
class GLPresenterWindow : public GLPresenters {
protected:
    // One window frame drawn by the GL presenter; what the window shows.
    std::vector<uint8_t> DrawWindowFrame(GameViewPresenter& presenter, const Frame& frame)
    {
        m_pEngine->RenderToBackBuffer();
        glViewport(0, 0, frame.deviceWidth, frame.deviceHeight);
        if (presenter.GetDeviceWidth() != frame.deviceWidth || presenter.GetDeviceHeight() != frame.deviceHeight)
            presenter.SetDeviceSize(frame.deviceWidth, frame.deviceHeight);   // the window resized
        presenter.BeginWindowFrame(frame.deviceWidth, frame.deviceHeight, true, false);
        Present(presenter, frame, true, false);
        presenter.BeginInterfacePass();
        Present(presenter, frame, false, true);
        presenter.EndInterfacePass();
        presenter.EndWindowFrame();
        return GLUtilsReadPixels(frame.deviceWidth, frame.deviceHeight);
    }

    // Something no frame draws over the window's pixels in a rectangle.
    static void Spoil(int x, int y, int width, int height)
    {
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, width, height);
        glClearColor(0.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
};
} // namespace

TEST_F(GLPresenterWindow, FramesDrawnWhereTheyChangedShowWhatTheCPUPathShowsInTheRain)
{
    // Frame after frame, each built on the last: the game running (a frame
    // counted after each), paused (none counted), the rain coming, growing
    // and going, the HUD's small view, the window resized.
    struct Step {
        const char* what;
        bool counted;      // the game ran: the frame counter rose after it
        std::function<void(Frame&)> change;
    };
    const Step steps[] = {
        {"clear", true, [](Frame&) {}},
        {"light rain comes", true, [](Frame& f) { f.rain = 1; f.gloom = 1; }},
        {"the streaks move", true, [](Frame&) {}},
        {"paused", false, [](Frame&) {}},
        {"paused still", false, [](Frame&) {}},
        {"a small view opens over the park", false, [](Frame& f) { f.small = kRideView; }},
        {"the park changes under the standing streaks", false, [](Frame& f) { f.changedPixel = 40 * 163 + 77; }},
        {"running again", true, [](Frame&) {}},
        {"heavy rain", true, [](Frame& f) { f.rain = 2; f.gloom = 2; }},
        {"the window made taller", true, [](Frame& f) { f.deviceWidth = 110; f.deviceHeight = 200; f.view.width = 110.0f; f.view.height = 200.0f; }},
        {"and paused", false, [](Frame&) {}},
        {"the small view closes", false, [](Frame& f) { f.small = kNoSmallView; }},
        {"the rain goes", true, [](Frame& f) { f.rain = 0; }},
        {"clear again", true, [](Frame& f) { f.gloom = 0; }},
        {"rain in the tall window", true, [](Frame& f) { f.rain = 1; }},
        {"the window as it was", true, [](Frame& f) { f.deviceWidth = 160; f.deviceHeight = 100; f.view.width = 160.0f; f.view.height = 100.0f; }},
        {"the rain goes at once", true, [](Frame& f) { f.rain = 0; }},
    };
    // The CPU path's pictures first (one presenter at a time), then the
    // window's.
    std::vector<std::vector<uint8_t>> cpu, gl;
    std::vector<Frame> frames;
    Frame frame = {"", 160, 100, {160, 100, 0, 0.0f, 0.0f, 160.0f, 100.0f, false}, kNoSmallView, 0, 0, 0};
    for (const Step& step : steps) {
        step.change(frame);
        frames.push_back(frame);
        cpu.push_back(DrawnByCPU(frame));
        frame.frames += step.counted ? 1 : 0;
    }
    frame = frames[0];
    GameViewPresenter* presenter = Make(frame);
    ASSERT_TRUE(presenter->SetGL(true));
    for (size_t i = 0; i < frames.size(); ++i) {
        gl.push_back(DrawWindowFrame(*presenter, frames[i]));
        if (steps[i].counted)
            presenter->CountFrame();
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        const Difference difference = Compare(gl[i], cpu[i], frames[i]);
        EXPECT_EQ(difference.pixels, 0u) << steps[i].what << ": " << difference.first;
    }
}

TEST_F(GLPresenterWindow, TheStreaksStandWhilePausedAndTheWindowKeepsWhatDidNotChange)
{
    Frame frame = {"", 160, 100, {160, 100, 0, 0.0f, 0.0f, 160.0f, 100.0f, false}, kNoSmallView, 2, 2, 0};
    GameViewPresenter* presenter = Make(frame);
    ASSERT_TRUE(presenter->SetGL(true));
    const std::vector<uint8_t> first = DrawWindowFrame(*presenter, frame);
    // Paused: the frame counter stands, and so do the streaks; the window
    // is not drawn again where nothing changed.
    Spoil(100, 40, 8, 8);
    const std::vector<uint8_t> paused = DrawWindowFrame(*presenter, frame);
    const size_t spoiled = (static_cast<size_t>(frame.deviceHeight - 44) * frame.deviceWidth + 104) * 4;
    EXPECT_EQ((std::vector<uint8_t>(paused.begin() + spoiled, paused.begin() + spoiled + 3)),
              (std::vector<uint8_t>{0, 255, 255}));
    // Running: the streaks moved, and the whole view is drawn anew.
    presenter->CountFrame();
    const std::vector<uint8_t> running = DrawWindowFrame(*presenter, frame);
    EXPECT_NE((std::vector<uint8_t>(running.begin() + spoiled, running.begin() + spoiled + 3)),
              (std::vector<uint8_t>{0, 255, 255}));
    EXPECT_NE(Compare(running, first, frame).pixels, 0u);
    frame.frames = 1;
    EXPECT_EQ(Compare(running, DrawnByCPU(frame), frame).pixels, 0u);
}
