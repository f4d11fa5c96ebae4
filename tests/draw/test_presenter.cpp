/*
 * Runs the presenter without a window by reading its finished frame back from memory. The fixture
 * builds a presenter and a palette whose entries can be recognised by colour; each test sets the
 * device size, usually marks the presenter as running, presents a small indexed target and
 * inspects single pixels. Other tests use the same presenter for its buffer size, for turning
 * drags into map movement and for textures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/park_state.h"
#include "draw/palette.h"
#include "draw/presenter.h"
#include "draw/sprite.h"
#include "draw/viewport.h"

namespace {

// Entry i has blue i, green 255 - i and red 200, so a pixel's blue value names the index it came
// from. Create and Destroy bracket each test, which keeps device size and frame count from leaking
// into the next.
class Presenter : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 256; ++i) {
            m_palette[i][0] = static_cast<uint8_t>(i);       // blue
            m_palette[i][1] = static_cast<uint8_t>(255 - i); // green
            m_palette[i][2] = 200;                           // red
            m_palette[i][3] = 0;
        }
        m_presenter = GameViewPresenter::Create();
    }
    void TearDown() override { GameViewPresenter::Destroy(); }

    // The frame's pixel at column x, row y (top row 0), as red, green, blue, alpha.
    std::vector<uint8_t> Pixel(int x, int y) const
    {
        // Rows are packed without padding, four bytes a pixel. Nothing checks the range, so x and
        // y must lie inside the device size set before.
        const uint8_t* p = m_presenter->GetFrame() + (static_cast<size_t>(y) * m_presenter->GetDeviceWidth() + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    uint8_t m_palette[256][4];
    GameViewPresenter* m_presenter = nullptr;
};

} // namespace

TEST_F(Presenter, TurnsPaletteIndicesIntoColourWithAndWithoutGloom)
{
    m_presenter->SetDeviceSize(4, 2);
    m_presenter->SetRunning(true);
    // A 4 x 2 target at zoom 1 with one spare byte per row.
    uint8_t pixels[] = {1, 2, 3, 4, 77, 10, 20, 30, 40, 77};
    // 8 x 4 units at zoom 1 are 4 x 2 bytes, and the spare byte makes the row stride 5: pixel (1,
    // 1) is byte 6, index 20.
    const DrawTarget target = {pixels, 0, 0, 8, 4, 1, 1};
    m_presenter->Present(target, m_palette, 0, 0, 4, 2, 0, false);
    EXPECT_EQ(Pixel(0, 0), (std::vector<uint8_t>{200, 254, 1, 255}));
    EXPECT_EQ(Pixel(3, 0), (std::vector<uint8_t>{200, 251, 4, 255}));
    EXPECT_EQ(Pixel(1, 1), (std::vector<uint8_t>{200, 235, 20, 255}));

    struct Case {
        int gloom;
        int keep; // share kept, out of 256
    };
    // Index 30 is red 200, green 225, blue 30. A share of 208 leaves 162, 182 and 24 after
    // rounding down. Gloom 7 expects the same share as 2, so the darkening stops there.
    for (const Case c : {Case{0, 256}, Case{1, 208}, Case{2, 160}, Case{7, 160}}) {
        uint8_t dark[256][4];
        PaletteApplyGloom(m_palette, c.gloom, dark);
        m_presenter->Present(target, dark, 0, 0, 4, 2, 0, false);
        EXPECT_EQ(Pixel(2, 1), (std::vector<uint8_t>{static_cast<uint8_t>(200 * c.keep / 256),
                                                      static_cast<uint8_t>(225 * c.keep / 256),
                                                      static_cast<uint8_t>(30 * c.keep / 256), 255}))
            << c.gloom;
    }
}

TEST_F(Presenter, FramePaletteTakesTheParksGloom)
{
    PaletteResetWorking();
    // The park state is global, so the gloom is put back at the end. The checks between are
    // EXPECTs, which let the test run on to that line after a failure.
    const uint8_t saved = g_ParkState.park.weather.gloom;
    uint8_t frame[256][4];
    g_ParkState.park.weather.gloom = 0;
    ViewPaletteForFrame(frame);
    EXPECT_EQ(std::memcmp(frame, g_aWorkingPalette, sizeof frame), 0);
    g_ParkState.park.weather.gloom = 2;
    ViewPaletteForFrame(frame);
    // 255 * 160 / 256 is 159 in whole numbers.
    EXPECT_EQ(frame[kPaletteWhite][2], 255 * 160 / 256);
    g_ParkState.park.weather.gloom = saved;
}

TEST_F(Presenter, ScalesIntoTheDisplayRectangleCountedFromTheBottom)
{
    m_presenter->SetDeviceSize(4, 4);
    m_presenter->SetRunning(true);
    // Gives the rows outside the rectangle a known opaque black to compare with.
    m_presenter->ShowBlank();
    uint8_t pixels[] = {1, 0, 3, 4};
    const DrawTarget target = {pixels, 0, 0, 2, 2, 0, 0};
    // The lower half of the display, target shown twice as wide, once as high.
    m_presenter->Present(target, m_palette, 0, 0, 4, 2, 0, true);
    EXPECT_EQ(Pixel(0, 0), (std::vector<uint8_t>{0, 0, 0, 255}));    // upper half untouched
    EXPECT_EQ(Pixel(1, 2), (std::vector<uint8_t>{200, 254, 1, 255}));
    EXPECT_EQ(Pixel(2, 2), (std::vector<uint8_t>{0, 0, 0, 255}));    // index 0 blended away
    EXPECT_EQ(Pixel(3, 3), (std::vector<uint8_t>{200, 251, 4, 255}));
}

TEST_F(Presenter, RainStreaksFallAlongTheirSlantFrameByFrameAndStandWhenNoFrameIsCounted)
{
    constexpr int kSide = 48;
    m_presenter->SetDeviceSize(kSide, kSide);
    m_presenter->SetRunning(true);
    // One index everywhere, so a pixel that differs from entry 5's colour must be rain.
    std::vector<uint8_t> pixels(kSide * kSide, 5);
    const DrawTarget target = {pixels.data(), 0, 0, kSide, kSide, 0, 0};
    // Where a frame of heavy (or light) rain has its streaks.
    const auto streaks = [&](int rain) {
        m_presenter->Present(target, m_palette, 0, 0, kSide, kSide, rain, false);
        std::vector<bool> at(kSide * kSide);
        for (int row = 0; row < kSide; ++row)
            for (int column = 0; column < kSide; ++column)
                at[row * kSide + column] = Pixel(column, row) != (std::vector<uint8_t>{200, 250, 5, 255});
        return at;
    };
    for (const int rain : {1, 2}) {
        const std::vector<bool> before = streaks(rain);
        // Presenting again must not move the rain; only CountFrame does.
        EXPECT_EQ(streaks(rain), before) << "no frame counted: the streaks stand";
        m_presenter->CountFrame();
        const std::vector<bool> after = streaks(rain);
        // Each streak pixel of the frame before is two rows down and a
        // column left in the next, and nothing else is.
        size_t count = 0;
        // The bounds keep both ends of the step inside the picture: row + 2 stays below 48 and
        // column - 1 does not go below 0.
        for (int row = 0; row + 2 < kSide; ++row)
            for (int column = 1; column < kSide; ++column) {
                EXPECT_EQ(after[(row + 2) * kSide + column - 1], before[row * kSide + column])
                    << rain << ": " << column << ", " << row;
                // Without a minimum count, two frames with no streaks at all would pass the
                // comparison.
                count += before[row * kSide + column] ? 1 : 0;
            }
        EXPECT_GT(count, 20u) << rain;
        // A streak pixel takes the mean of its colour and the rain's, rounded down.
        for (int i = 0; i < kSide * kSide; ++i)
            if (after[i]) {
                // The frame still holds the picture `after` was taken from. Green 230 is the mean
                // of 250 and 210, blue 117 that of 5 and 229.
                EXPECT_EQ(Pixel(i % kSide, i / kSide), (std::vector<uint8_t>{200, 230, 117, 255}));
                break;
            }
    }
    // No rain, no streaks.
    const std::vector<bool> clear = streaks(0);
    EXPECT_EQ(std::count(clear.begin(), clear.end(), true), 0);
}

TEST_F(Presenter, BufferFitsTheMainTargetAndDecidesLargeScreens)
{
    struct Case {
        int32_t deviceWidth, deviceHeight, bufferWidth, bufferHeight;
        bool large;
    };
    // The buffer keeps the display's proportions within 2048 x 1024: 1920 x 1080 shrinks to height
    // 1024 and width 1920 * 1024 / 1080 = 1820, while 4096 x 512 is halved. Height alone does not
    // make a screen large, as 4096 x 512 is and 799 x 600 is not.
    const Case cases[] = {
        {640, 480, 640, 480, false},
        {1024, 768, 1024, 768, true},
        {799, 600, 799, 600, false},
        {1920, 1080, 1820, 1024, true},
        {4096, 512, 2048, 256, true},
    };
    for (const Case& c : cases) {
        m_presenter->SetDeviceSize(c.deviceWidth, c.deviceHeight);
        int32_t width, height;
        m_presenter->GetBufferSize(&width, &height);
        EXPECT_EQ(width, c.bufferWidth) << c.deviceWidth;
        EXPECT_EQ(height, c.bufferHeight) << c.deviceWidth;
        EXPECT_EQ(m_presenter->IsLargeScreen(), c.large) << c.deviceWidth;
    }
}

TEST_F(Presenter, DragsBecomeTheMapMovementOfWhatIsShown)
{
    m_presenter->SetDeviceSize(1024, 768);
    struct Case {
        float dx, dy;
        int zoom, fine, rotation;
    };
    const Case cases[] = {
        {8, 0, 0, 0, 0}, {0, 8, 0, 0, 0}, {8, -4, 0, 0, 1}, {8, -4, 2, 0, 2}, {-6, 10, 1, 1, 3}, {12, 12, 3, 3, 0},
    };
    for (const Case& c : cases) {
        int32_t mapDx, mapDy;
        m_presenter->DeviceDeltaToMapDelta(c.dx, c.dy, c.zoom, c.fine, c.rotation, &mapDx, &mapDy);
        // Moving the map by the result moves its picture by the drag: screen
        // units of the zoom, less the fine step's magnification, y down.
        int32_t sx0, sy0, sx1, sy1;
        // The origin's own screen position is subtracted, so a constant offset in the projection
        // cancels out.
        ViewMapToScreen(0, 0, 0, &sx0, &sy0, c.rotation);
        ViewMapToScreen(mapDx, mapDy, 0, &sx1, &sy1, c.rotation);
        // At zoom 2 one device pixel counts as four screen units before the fine factor divides
        // it. The results are whole map units, hence the tolerance of one.
        const float toScreen = static_cast<float>(1 << c.zoom) / kFineZoomFactor[c.fine];
        EXPECT_NEAR(sx1 - sx0, c.dx * toScreen, 1.0) << c.dx << " " << c.rotation;
        EXPECT_NEAR(sy1 - sy0, -c.dy * toScreen, 1.0) << c.dy << " " << c.rotation;
    }
}

TEST_F(Presenter, TexturesTakeAnImageThroughItsPalette)
{
    m_presenter->SetDeviceSize(2, 2);
    m_presenter->SetRunning(true);
    IndexedImage image(2, 1);
    image.m_pPixels[0] = 5;
    image.m_pPixels[1] = 6;
    std::memcpy(image.m_aPalette, m_palette, sizeof m_palette);
    PresenterTexture* texture = m_presenter->CreateTexture(512, 512);
    m_presenter->UploadImage(texture, image);
    // The upload replaces the 512 x 512 size given at creation with the image's own.
    EXPECT_EQ(texture->width, 2);
    // Byte 6 is the second texel's blue, so the texture is already in red, green, blue, alpha
    // order.
    EXPECT_EQ(texture->rgba[4 + 2], 6);
    m_presenter->DrawTexture(*texture, 0, 0, 1, 1, 0, 0, 2, 2);
    // The image has one row but fills both rows of the frame, so index 6 shows in row 1 too.
    EXPECT_EQ(Pixel(1, 1), (std::vector<uint8_t>{200, 249, 6, 255}));
    m_presenter->ReleaseTexture(texture);
    // Releasing null must be accepted.
    m_presenter->ReleaseTexture(nullptr);
}
