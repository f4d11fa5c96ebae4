// The presenter's CPU path: palettes to RGBA, views and textures scaled to
// their display rectangles, the rain overlay and drag conversion.
#include "draw/presenter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/park_state.h"
#include "draw/paint_session.h"
#include "draw/palette.h"
#include "draw/sprite.h"
#include "draw/viewport.h"

// Composes palettized views and RGBA textures into one frame of device pixels in memory, or passes
// the work to the GL functions when m_bGL is set. SetDeviceSize fixes the device and buffer sizes,
// and SetRunning allocates the frame from them. Present and DrawTexture each have CoveredRect turn
// a display rectangle into a range of pixels, then take the nearest source pixel for every pixel
// centre, so later drawing covers earlier drawing. The palette helpers produce the darkened
// colours for a view, and Create and Destroy manage the single shared instance held here.
GameViewPresenter* g_pGameViewPresenter = nullptr;

namespace {

// Share of each colour channel kept at each gloom level, out of 256.
constexpr int kGloomKeep[kGloomLevelCount] = {256, 208, 160};

// Turns a palette entry (blue, green, red, x) into an opaque red, green, blue, alpha pixel; the
// entry's fourth byte is ignored.
void PutPixel(uint8_t* pOut, const uint8_t* pEntry)
{
    pOut[0] = pEntry[2];
    pOut[1] = pEntry[1];
    pOut[2] = pEntry[0];
    pOut[3] = 255;
}

} // namespace

RainPattern RainPatternOf(int rainOverlay)
{
    // Values outside the table fall back to its nearest end, so -1 gives pattern 0.
    return kRainPatterns[std::clamp(rainOverlay, 0, kRainOverlayCount - 1)];
}

int32_t RainPhase(const RainPattern& rain, uint32_t frames)
{
    // A pattern of length 0 would divide by zero, so its phase stays 0. Otherwise the phase wraps:
    // with a length of 32, frame 130 gives 2.
    return rain.length != 0 ? static_cast<int32_t>(frames % static_cast<uint32_t>(rain.length)) : 0;
}

// Scales the three colour channels, rounding down, and copies the fourth byte unchanged. At gloom
// 2 a channel of 200 becomes 200 * 160 / 256 = 125; at gloom 0 the factor 256 returns each value
// exactly.
void PaletteApplyGloom(const uint8_t (*pSource)[4], int gloom, uint8_t (*pOut)[4])
{
    const int keep = kGloomKeep[std::clamp(gloom, 0, kGloomLevelCount - 1)];
    for (int i = 0; i < kPaletteSize; ++i) {
        for (int c = 0; c < 3; ++c)
            pOut[i][c] = static_cast<uint8_t>(pSource[i][c] * keep / 256);
        pOut[i][3] = pSource[i][3];
    }
}

void ViewPaletteForFrame(uint8_t (*pOut)[4])
{
    // The working palette is only read, so the darkening does not build up from frame to frame.
    PaletteApplyGloom(g_aWorkingPalette, g_ParkState.park.weather.gloom, pOut);
}

GameViewPresenter* GameViewPresenter::Create()
{
    // Any earlier instance goes first, which makes pointers to it invalid.
    Destroy();
    g_pGameViewPresenter = new GameViewPresenter();
    return g_pGameViewPresenter;
}

GameViewPresenter::~GameViewPresenter()
{
    ReleaseGL();
}

void GameViewPresenter::Destroy()
{
    delete g_pGameViewPresenter;
    g_pGameViewPresenter = nullptr;
}

void GameViewPresenter::SetRunning(bool on)
{
    // Starting gives a zeroed frame of four bytes per device pixel, and stopping empties it.
    // CoveredRect refuses every rectangle while stopped, so nothing indexes the empty frame.
    m_bRunning = on;
    if (on)
        m_aFrame.assign(static_cast<size_t>(m_iDeviceWidth) * m_iDeviceHeight * 4, 0);
    else
        m_aFrame.clear();
}

void GameViewPresenter::SetDeviceSize(int32_t width, int32_t height)
{
    // At least 1 each way, because these sizes are divisors here and in DeviceToBuffer.
    m_iDeviceWidth = std::max(width, 1);
    m_iDeviceHeight = std::max(height, 1);
    // One scale for both sides keeps the pixels square; whole-number sums
    // keep the limiting side exact.
    const int64_t deviceWidth = m_iDeviceWidth;
    const int64_t deviceHeight = m_iDeviceHeight;
    if (deviceWidth <= kGameBufferMaxWidth && deviceHeight <= kGameBufferMaxHeight) {
        m_iBufferWidth = m_iDeviceWidth;
        // Comparing cross products finds the limiting side without a fraction. If the limits were
        // 2000 x 1000, a 4000 x 1500 device would compare 4000000 with 3000000: the width limits,
        // and the buffer becomes 2000 x 750. The products are 64-bit so that large sizes do not
        // overflow.
        m_iBufferHeight = m_iDeviceHeight;
    } else if (deviceWidth * kGameBufferMaxHeight >= deviceHeight * kGameBufferMaxWidth) {
        m_iBufferWidth = kGameBufferMaxWidth;
        m_iBufferHeight = std::max<int32_t>(1, static_cast<int32_t>(deviceHeight * kGameBufferMaxWidth / deviceWidth));
    } else {
        m_iBufferHeight = kGameBufferMaxHeight;
        m_iBufferWidth = std::max<int32_t>(1, static_cast<int32_t>(deviceWidth * kGameBufferMaxHeight / deviceHeight));
    }
    // The frame is indexed by the device width, so a running presenter needs a new one at once;
    // its contents are lost.
    if (m_bRunning)
        SetRunning(true);
}

void GameViewPresenter::GetBufferSize(int32_t* pWidth, int32_t* pHeight) const
{
    *pWidth = m_iBufferWidth;
    *pHeight = m_iBufferHeight;
}

float GameViewPresenter::DeviceToBuffer(float size) const
{
    // The horizontal ratio serves for both directions, since the buffer keeps the device's
    // proportions up to rounding.
    return size * static_cast<float>(m_iBufferWidth) / static_cast<float>(m_iDeviceWidth);
}

bool GameViewPresenter::CoveredRect(float x, float y, float width, float height, int32_t* pLeft, int32_t* pTop,
                                    int32_t* pRight, int32_t* pBottom) const
{
    if (!m_bRunning || !(width > 0.0f) || !(height > 0.0f))
        return false;
    // Pixel centres inside the rectangle; display y counts from the bottom.
    *pLeft = std::max(0, static_cast<int32_t>(std::ceil(x - 0.5f)));
    *pRight = std::min(m_iDeviceWidth, static_cast<int32_t>(std::ceil(x + width - 0.5f)));
    // Flips to rows counted from the top: on a device 100 high, y 10 and height 20 give top 70 and
    // rows 70 to 89.
    const float top = static_cast<float>(m_iDeviceHeight) - (y + height);
    *pTop = std::max(0, static_cast<int32_t>(std::ceil(top - 0.5f)));
    *pBottom = std::min(m_iDeviceHeight, static_cast<int32_t>(std::ceil(top + height - 0.5f)));
    return *pLeft < *pRight && *pTop < *pBottom;
}

void GameViewPresenter::Present(const DrawTarget& target, const uint8_t (*pPalette)[4], float x, float y,
                                float width, float height, int rainOverlay, bool blend)
{
    if (target.pBits == nullptr || pPalette == nullptr || target.zoomShift > 3 || target.pitch < 0)
        return;
    if (m_bGL) {
        PresentGL(target, pPalette, x, y, width, height, rainOverlay, blend);
        return;
    }
    const int32_t sourceWidth = target.width >> target.zoomShift;
    const int32_t sourceHeight = target.height >> target.zoomShift;
    int32_t left, top, right, bottom;
    if (sourceWidth <= 0 || sourceHeight <= 0 || !CoveredRect(x, y, width, height, &left, &top, &right, &bottom))
        return;
    const float rectTop = static_cast<float>(m_iDeviceHeight) - (y + height);
    // pitch is the gap after each stored row, not the whole row length.
    const int32_t stride = sourceWidth + target.pitch;
    const RainPattern rain = RainPatternOf(rainOverlay);
    const int32_t phase = RainPhase(rain, m_uFrames);
    // Every row samples the same source columns.
    std::vector<int32_t> sourceColumns(static_cast<size_t>(right - left));
    // Positions are measured from x, not from the clipped left edge, so a view partly off the
    // display is cropped rather than squeezed. For 320 source pixels across a width of 640 at x 0,
    // column 5 reads 5.5 * 320 / 640 = 2.75, so source column 2. The clamp catches float rounding
    // at the edges.
    for (int32_t column = left; column < right; ++column)
        sourceColumns[static_cast<size_t>(column - left)] =
            std::clamp(static_cast<int32_t>((column + 0.5f - x) * sourceWidth / width), 0, sourceWidth - 1);
    for (int32_t row = top; row < bottom; ++row) {
        const int32_t sourceY =
            std::clamp(static_cast<int32_t>((row + 0.5f - rectTop) * sourceHeight / height), 0, sourceHeight - 1);
        const uint8_t* pSourceRow = target.pBits + static_cast<ptrdiff_t>(sourceY) * stride;
        uint8_t* pOut = &m_aFrame[(static_cast<size_t>(row) * m_iDeviceWidth + left) * 4];
        for (int32_t column = left; column < right; ++column, pOut += 4) {
            const uint8_t index = pSourceRow[sourceColumns[static_cast<size_t>(column - left)]];
            // When blending, the transparent index keeps what was drawn before, and no rain is
            // laid over that pixel.
            if (blend && index == kPaletteTransparent)
                continue;
            PutPixel(pOut, pPalette[index]);
            // Tested in device pixels, so streaks do not grow with the view's zoom. The colour
            // must already be in place, as the streak is averaged with it.
            if (RainStreakAt(rain, phase, column, row))
                for (int c = 0; c < 3; ++c)
                    pOut[c] = static_cast<uint8_t>((pOut[c] + kRainColour[c]) / 2);
        }
    }
}

void GameViewPresenter::ShowBlank()
{
    if (m_bGL) {
        ShowBlankGL();
        return;
    }
    // Makes every pixel opaque black; while stopped the frame is empty and the loop does nothing.
    for (size_t i = 0; i < m_aFrame.size(); i += 4) {
        m_aFrame[i] = m_aFrame[i + 1] = m_aFrame[i + 2] = 0;
        m_aFrame[i + 3] = 255;
    }
}

// Converts a drag on the display into a movement on the map, rounded once at the end. With
// toScreen at 1, a drag of 32 to the right gives vx -16 and vy 16, while 16 downwards (dy -16)
// gives 16 for both; MapFromViewFrame then applies the view rotation.
void GameViewPresenter::DeviceDeltaToMapDelta(float dx, float dy, int zoomShift, int fineZoom, int rotation,
                                              int32_t* pMapDx, int32_t* pMapDy) const
{
    // Device to buffer pixels, the fine zoom's magnification undone, then
    // screen units of the closest zoom; screen y grows downwards.
    const float toScreen = DeviceToBuffer(1.0f) / static_cast<float>(kFineZoomFactor[std::clamp(fineZoom, 0, kFineZoomCount - 1)]) *
                           static_cast<float>(1 << std::clamp(zoomShift, 0, 3));
    const float screenX = dx * toScreen;
    const float screenY = -dy * toScreen;
    // Flat inverse projection of a movement in the view frame.
    const float vx = screenY - screenX / 2.0f;
    const float vy = screenY + screenX / 2.0f;
    float mapX, mapY;
    MapFromViewFrame(vx, vy, rotation, &mapX, &mapY);
    *pMapDx = static_cast<int32_t>(std::lround(mapX));
    *pMapDy = static_cast<int32_t>(std::lround(mapY));
}

// The caller owns the result and hands it back to ReleaseTexture. Its pixels start with alpha 0,
// so DrawTexture's CPU path shows nothing of it until it is filled.
PresenterTexture* GameViewPresenter::CreateTexture(int32_t width, int32_t height)
{
    auto* pTexture = new PresenterTexture{std::max(width, 0), std::max(height, 0), {}};
    pTexture->rgba.assign(static_cast<size_t>(pTexture->width) * pTexture->height * 4, 0);
    return pTexture;
}

void GameViewPresenter::ReleaseTexture(PresenterTexture* pTexture) { delete pTexture; }

void GameViewPresenter::UploadImage(PresenterTexture* pTexture, const IndexedImage& image)
{
    if (pTexture == nullptr)
        return;
    // The texture takes on the image's size, whatever size it was created with, and every uploaded
    // pixel becomes opaque.
    pTexture->width = image.m_iWidth;
    pTexture->height = image.m_iHeight;
    pTexture->rgba.resize(static_cast<size_t>(image.m_iWidth) * image.m_iHeight * 4);
    for (size_t i = 0; i < static_cast<size_t>(image.m_iWidth) * image.m_iHeight; ++i)
        PutPixel(&pTexture->rgba[i * 4], image.m_aPalette[image.m_pPixels[i]]);
}

void GameViewPresenter::DrawTexture(const PresenterTexture& texture, float u0, float v0, float u1, float v1, float x,
                                    float y, float width, float height)
{
    if (m_bGL) {
        DrawTextureGL(texture, u0, v0, u1, v1, x, y, width, height);
        return;
    }
    int32_t left, top, right, bottom;
    if (texture.width <= 0 || texture.height <= 0 || !CoveredRect(x, y, width, height, &left, &top, &right, &bottom))
        return;
    const float rectTop = static_cast<float>(m_iDeviceHeight) - (y + height);
    // Every row samples the same texture columns.
    std::vector<int32_t> sourceColumns(static_cast<size_t>(right - left));
    for (int32_t column = left; column < right; ++column) {
        // Texture coordinates run from u0 at the left edge to u1 at the right, so swapping them
        // mirrors the picture: from 1 to 0 over a width of 4, column 0 has u 0.875 and reads texel
        // 3 of 4.
        const float u = u0 + (u1 - u0) * (column + 0.5f - x) / width;
        sourceColumns[static_cast<size_t>(column - left)] =
            std::clamp(static_cast<int32_t>(std::floor(u * texture.width)), 0, texture.width - 1);
    }
    for (int32_t row = top; row < bottom; ++row) {
        // v0 belongs to the top edge of the rectangle, although y itself counts from the bottom.
        const float v = v0 + (v1 - v0) * (row + 0.5f - rectTop) / height;
        const int32_t sourceY = std::clamp(static_cast<int32_t>(std::floor(v * texture.height)), 0, texture.height - 1);
        for (int32_t column = left; column < right; ++column) {
            const int32_t sourceX = sourceColumns[static_cast<size_t>(column - left)];
            // Alpha acts as a switch: any value but 0 copies all four bytes unmixed.
            const uint8_t* source = &texture.rgba[(static_cast<size_t>(sourceY) * texture.width + sourceX) * 4];
            // A see-through pixel (an icon's background) leaves the frame as it was.
            if (source[3] != 0)
                std::memcpy(&m_aFrame[(static_cast<size_t>(row) * m_iDeviceWidth + column) * 4], source, 4);
        }
    }
}
