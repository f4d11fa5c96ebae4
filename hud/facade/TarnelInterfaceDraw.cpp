// The core interface object's drawing: the changed views rendered into
// their 8-bit targets, view 0 presented with the weather's rain, the carried
// person over it; and the file-preview picture of the load screens.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/base/config.h"
#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/files/park_file_info.h"
#include "core/files/park_file_save.h"
#include "core/park_state.h"
#include "core/people/person_info.h"
#include "core/sim/tick.h"
#include "core/view/view_state.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/picking.h"
#include "draw/palette.h"
#include "draw/presenter.h"
#include "draw/sprite.h"
#include "draw/sprite_texture_cache.h"
#include "draw/view_render.h"
#include "draw/viewport.h"
#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/TarnelInterface.h"

namespace {
// Draws one frame in two passes: the open views are glided, given their flags and rendered into
// 8-bit targets, then view 0's target is presented whether or not it was rendered again. Modes
// that draw no views show a blank screen. The carried person comes after the present so that it
// lies on top. The preview picture runs apart from this: loading or clearing fills the shared
// g_ParkFilePreview and drops the uploaded mark, and the next draw converts and uploads it once.
constexpr float kGripSide = 32.0f;
constexpr uint32_t kCarriedPersonImageBase = 5096;

// The modes in which the views are drawn.
bool ModeDraws(int mode)
{
    // Both mode tests compare ranges, so they depend on the order of the mode constants; a mode
    // inserted between the two ends is drawn too.
    return (mode >= kTarnelModeTitlePark && mode <= kTarnelModeWorkspaceVariant) ||
           mode == kTarnelModeLoadSavedParkAgain || mode == kTarnelModeSetUpEditor;
}

// Below the land at a map point (false off the map).
bool ViewIsUnderground(int32_t x, int32_t y, int32_t z)
{
    if (x < 0 || y < 0 || x >= kMapUnitsEnd || y >= kMapUnitsEnd)
        return false;
    // LandHeightAt leaves its result in g_iLandHeight, so it must run before the comparison. With
    // land at 100, z 95 counts as underground and z 96 does not.
    LandHeightAt(x, y);
    return z < g_iLandHeight - 4;
}

bool ModeWorksOutFlags(int mode)
{
    // In a drawn mode outside this set the views keep the flags they have, and no glide step is
    // made.
    return (mode >= kTarnelModeTitlePark && mode <= kTarnelModeDesignWorkspace) ||
           mode == kTarnelModeWorkspaceVariant;
}
} // namespace

// Returns 0 when the presenter is off or cannot be started, or when the mode draws no views;
// otherwise 1, even if no view had to be rendered again.
int TarnelInterface::DrawFrame()
{
    if (!m_bPresenterOn || g_pGameViewPresenter == nullptr)
        return 0;
    // A stopped presenter gets one reset per call; if it still does not run, the frame is given up
    // and the next call tries again.
    if (!g_pGameViewPresenter->IsRunning()) {
        ResetPresenter();
        if (!g_pGameViewPresenter->IsRunning())
            return 0;
    }
    uint8_t palette[kPaletteSize][4];
    ViewPaletteForFrame(palette);
    m_pViewports->ApplyPalette(0, palette);
    m_pViewports->ApplyPalette(1, g_aWorkingPalette);
    m_pSpriteCache->BeginFrame(g_aWorkingPalette);
    if (!ModeDraws(m_iMode)) {
        g_pGameViewPresenter->ShowBlank();
        return 0;
    }

    const uint16_t options = ViewFlagsGet();
    bool rendered = false;
    m_pViewports->BeginIteration();
    for (int view = m_pViewports->NextOpen(); view >= 0; view = m_pViewports->NextOpen()) {
        bool moved = false;
        if (ModeWorksOutFlags(m_iMode)) {
            // Secondary views take the plain options. View 0 adds the input mode's flags and then
            // loses the masked bits from both sources: input 0x0005, options 0x0010 and mask
            // 0x0004 give 0x0011.
            uint16_t flags = options;
            if (view == 0) {
                uint16_t input = m_uInputMode;
                if (ConfigGetGridlines() == 0)
                    input &= static_cast<uint16_t>(~kViewFlagGridLines);
                flags = static_cast<uint16_t>((input | options) & ~m_uViewFlagMask);
            }
            // A followed entity whose position cannot be had falls back to the view's ordinary
            // glide step.
            const ThingRef followed = m_pViewports->GetFollowed(view);
            int32_t x = 0, y = 0, z = 0;
            if (followed != kThingRefNone && FacadeEntityPosition(followed, &x, &y, &z))
                moved = m_pViewports->GlideStep(view, true, x, y, z);
            else
                moved = m_pViewports->GlideStep(view);
            // The position is read after the glide step, so a step that went over the map's edge
            // is caught in the same frame. GlideStep stands before "|| moved" because the other
            // order would skip the correction whenever the view had already moved.
            if (m_pViewports->KeepsToMap(view)) {
                m_pViewports->GetPosition(view, &x, &y, &z);
                int32_t cx = 0, cy = 0, cz = 0;
                if (MapClampPoint(x, y, &cx, &cy, &cz) != 0)
                    moved = m_pViewports->GlideStep(view, true, cx, cy, cz) || moved;
            }
            // A negative link means the view stands for itself. View 0, and a view linked to it,
            // therefore get no underground flag here unless they follow something.
            const int link = m_pViewports->GetLink(view) < 0 ? view : m_pViewports->GetLink(view);
            if ((followed != kThingRefNone || link != 0) && m_pViewports->GetChangedState(view) == 0) {
                int32_t gx = 0, gy = 0, gz = 0;
                m_pViewports->GetGlideTarget(link, &gx, &gy, &gz);
                if (ViewIsUnderground(gx, gy, gz))
                    flags |= kViewFlagUnderground;
            }
            if (flags != m_pViewports->GetViewFlags(view)) {
                m_pViewports->SetViewFlags(view, flags);
                ViewRequestFullRedraw(view);
            } else if (moved) {
                ViewRequestFullRedraw(view);
            }
        }
        // The target is prepared after the glide so that its rectangle is the new one. ViewSetView
        // hands that rectangle to the core before the redraw of a moved view is asked for again.
        DrawTarget* target = m_pViewports->PrepareDrawTarget(view);
        const ViewRecord record = {target->x, target->y, target->width, target->height, target->zoomShift};
        ViewSetView(view, &record);
        if (moved)
            ViewRequestFullRedraw(view);
        // The dirty mark is shared by the views, so one request renders every open view whose
        // changed state is 0.
        if (ViewsDirtyGet() != 0 && m_pViewports->GetChangedState(view) == 0) {
            ViewportRender(target, view, m_pViewports->GetViewRotation(view), m_pViewports->GetViewFlags(view));
            m_pViewports->CountFrame(view);
            rendered = true;
        }
    }
    // Cleared after the loop, since clearing it inside would leave the later views stale. If no
    // view was ready to render, the mark stays for the next frame.
    if (rendered)
        ViewsDirtyClear();

    if (m_pViewports->IsOpen(0)) {
        const DrawTarget* target = m_pViewports->GetDrawTargetInfo(0);
        const RenderTarget* render = m_pViewports->GetRenderTarget(0);
        float x = 0.0f, y = 0.0f;
        m_pViewports->GetDisplayPosition(0, &x, &y);
        // The weather effect picks a rain overlay by index, so it is held within the overlay
        // count.
        const int rain = std::clamp<int>(g_ParkState.park.weather.effect, 0, kRainOverlayCount - 1);
        g_pGameViewPresenter->Present(*target, render->palette, x, y,
                                      static_cast<float>(g_pGameViewPresenter->GetDeviceWidth()),
                                      static_cast<float>(g_pGameViewPresenter->GetDeviceHeight()), rain, false);
        m_pViewports->ClearCounter(0);
    }
    DrawCarriedPerson();
    if (g_bGamePaused == 0)
        g_pGameViewPresenter->CountFrame();
    return 1;
}

// Draws over the presented view 0, so it has to follow Present. The index 0xFFFF means that nobody
// is carried, and the pool size is checked before the index reaches g_aEntities.
void TarnelInterface::DrawCarriedPerson()
{
    const uint16_t index = PersonPickedUp();
    if (index == 0xFFFF || !m_pViewports->IsOpen(0) || index >= kEntityPoolSize)
        return;
    const Entity& person = g_aEntities[index];
    EntityStepSettle(person);
    const ViewportView* view = m_pViewports->GetView(0);
    if (view == nullptr)
        return;
    int32_t sx = 0, sy = 0;
    MapToViewScreen(view, view->rotation, person.x, person.y, person.z, &sx, &sy);
    const float scale = IsLargeScreen() ? 2.0f : 1.0f;
    const float deviceHeight = static_cast<float>(g_pGameViewPresenter->GetDeviceHeight());
    ImageSet set = {};
    set.frameCount = 1;
    set.imagesPerFrame = 1;
    set.aImageIds[0] = kCarriedPersonImageBase;
    ImageSetMeasure(&set, false);
    // The picture is centred on the person across the screen: at sx 100 and scale 2 it is 64 wide
    // and starts at 68. The vertical position is turned over, so sy 200 on a 768-high device gives
    // 568.
    m_pSpriteCache->DrawFrame(set, 0, static_cast<float>(sx) - kGripSide * scale / 2.0f,
                              deviceHeight - static_cast<float>(sy), kGripSide * scale, kGripSide * scale);
}

// ---- File preview ----------------------------------------------------------------------------

void TarnelInterface::ClearFilePreview()
{
    // A zeroed record has no rows and an all-black palette, so the next draw uploads a black
    // picture in place of the previous one.
    std::memset(&g_ParkFilePreview, 0, sizeof g_ParkFilePreview);
    m_bPreviewUploaded = false;
}

void TarnelInterface::LoadFilePreview(const char* name, int location, const ParkFileInfo* info, int grey)
{
    m_uPreviewGrey = static_cast<uint8_t>(std::clamp(grey, 0, 255));
    m_bPreviewUploaded = false;
    // The tests run from left to right, so a null info or one without a preview does not reach the
    // loader. A failed load also clears the record, so nothing half-read is shown.
    if (info == nullptr || info->hasPreview == 0 || ParkFileLoadPreview(name, location, info) == 0)
        std::memset(&g_ParkFilePreview, 0, sizeof g_ParkFilePreview);
}

void TarnelInterface::DrawFilePreview(float x, float y, float width, float height, int clipWidth, int clipHeight,
                                      float alpha)
{
    IndexedImage& image = *m_pPreviewImage;
    const uint8_t alphaByte = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    for (auto& entry : image.m_aPalette)
        entry[3] = alphaByte;
    if (!m_bPreviewUploaded) {
        // The file says how wide its rows are; the picture holds 512 (ours:
        // a wider file used to write past the picture's rows).
        const int rowWidth = std::clamp<int>(g_ParkFilePreview.width, 0, kPreviewImageSide);
        const int rows = std::clamp<int>(g_ParkFilePreview.height, 0, kPreviewImageSide);
        // Cleared first, because a preview smaller than 512 by 512 would otherwise keep the last
        // picture's pixels around it.
        std::memset(image.m_pPixels, 0, static_cast<size_t>(kPreviewImageSide) * kPreviewImageSide);
        // Rows are copied one at a time because source and picture each have their own row stride.
        for (int row = 0; row < rows; ++row)
            std::memcpy(image.m_pPixels + static_cast<size_t>(row) * kPreviewImageSide,
                        g_ParkFilePreview.pixels + static_cast<size_t>(row) * kParkPreviewSide, rowWidth);
        for (int entry = 0; entry < 256; ++entry) {
            const uint8_t* rgb = g_ParkFilePreview.palette[entry];
            uint8_t blue = rgb[2], green = rgb[1], red = rgb[0];
            // Zero keeps the colours; a higher value turns the picture grey and darkens it.
            // Luminance 200 with grey 128 becomes 200 * 128 / 256 = 100.
            if (m_uPreviewGrey != 0) {
                const float luminance = 0.2126f * red + 0.7152f * green + 0.0722f * blue;
                const auto grey = static_cast<uint8_t>(luminance * static_cast<float>(256 - m_uPreviewGrey) / 256.0f);
                blue = green = red = grey;
            }
            image.m_aPalette[entry][0] = blue;
            image.m_aPalette[entry][1] = green;
            image.m_aPalette[entry][2] = red;
            image.m_aPalette[entry][3] = 255;
        }
        if (g_pGameViewPresenter != nullptr && m_pPresenterTexture != nullptr)
            g_pGameViewPresenter->UploadImage(m_pPresenterTexture, image);
        m_bPreviewUploaded = true;
    }
    if (g_pGameViewPresenter == nullptr || m_pPresenterTexture == nullptr)
        return;
    const float side = static_cast<float>(kPreviewImageSide);
    const float visibleWidth = static_cast<float>(std::clamp(clipWidth, 0, kPreviewImageSide));
    const float visibleHeight = static_cast<float>(std::clamp(clipHeight, 0, kPreviewImageSide));
    // Cuts the clip size out of the middle of the picture and stretches it to width by height: a
    // clip of 256 gives 0.25 to 0.75, and 512 or more gives the whole side.
    const float u0 = (side - visibleWidth) / 2.0f / side;
    const float v0 = (side - visibleHeight) / 2.0f / side;
    g_pGameViewPresenter->DrawTexture(*m_pPresenterTexture, u0, v0, 1.0f - u0, 1.0f - v0, x, y, width, height);
}
