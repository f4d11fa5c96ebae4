// Screenshots, the whole-park picture and the park preview (see screenshot.h).
#include "draw/screenshot.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <new>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/file_system.h"
#include "core/base/invalidate.h"
#include "core/park_state.h"
#include "draw/paint_session.h"
#include "draw/palette.h"
#include "draw/png_writer.h"
#include "draw/view_render.h"
#include "draw/viewport.h"

namespace {

// ViewRenderDetached borrows this view's state and puts it back, so the view can be in use
// elsewhere.
constexpr int kScreenshotView = 1;       // the view the screenshots are drawn as
constexpr int kParkPreviewView = kViewCount - 1;
constexpr int32_t kMapTopZ = 2048;

// Adding 3 and clearing the low two bits keeps multiples of 4 as they are: 1001 becomes 1004, and
// 1004 stays.
int32_t RoundUp4(int32_t value)
{
    return (value + 3) & ~3;
}

// Draws the whole picture into one buffer of palette indices, then expands it to four bytes per
// pixel for the engine. The rectangle is in unzoomed screen units, so its sizes are shifted by the
// zoom to get pixels.
bool ScreenshotToPhotos(const ScreenRect& rect, uint8_t zoom, int rotation, uint16_t viewFlags)
{
    const int32_t width = rect.width >> zoom;
    const int32_t height = rect.height >> zoom;
    if (width <= 0 || height <= 0 || g_pEngine == nullptr)
        return false;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    // The nothrow form returns null instead of throwing, which the check below relies on; a large
    // picture can really run out of memory.
    std::unique_ptr<uint8_t[]> rgba(new (std::nothrow) uint8_t[pixels * 4]);
    std::unique_ptr<uint8_t[]> indexed(new (std::nothrow) uint8_t[pixels]);
    if (rgba == nullptr || indexed == nullptr) {
        DebugLog("Screenshot: no memory for a %d x %d picture", width, height);
        return false;
    }
    // The target keeps the size in screen units, while the buffer behind it has the zoomed pixel
    // size.
    DrawTarget target = {indexed.get(), rect.x, rect.y, rect.width, rect.height, 0, zoom};
    ViewRenderDetached(&target, kScreenshotView, rotation, viewFlags);
    // The photo library takes the rows bottom first.
    for (int32_t y = 0; y < height; y++) {
        // Output row 0 is read from input row height - 1, which turns the picture upside down.
        const uint8_t* in = indexed.get() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width);
        uint8_t* out = rgba.get() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
        for (int32_t x = 0; x < width; x++) {
            const uint8_t* entry = g_aWorkingPalette[in[x]];
            // The palette holds its colour bytes in the reverse order of the output, so the first
            // and third are swapped.
            out[x * 4 + 0] = entry[2];
            out[x * 4 + 1] = entry[1];
            out[x * 4 + 2] = entry[0];
            out[x * 4 + 3] = 255;
        }
    }
    return g_pEngine->SaveImageToPhotos(rgba.get(), static_cast<int>(pixels * 4), width, height);
}

} // namespace

int ScreenshotScaleGet(bool flag)
{
    return flag ? 2 : 1;
}

// Kinds 2 and 3 enlarge the main view about its centre: with x = 0 and width 640, kind 3 gives x =
// -640 and width 1920. The whole park ignores the main view's rectangle and is measured from the
// map.
ScreenRect ScreenshotRectangle(const DrawTarget& mainView, int rotation, int kind)
{
    ScreenRect rect = {mainView.x, mainView.y, mainView.width, mainView.height};
    if (kind == 3) {
        rect = {rect.x - rect.width, rect.y - rect.height, rect.width * 3, rect.height * 3};
    } else if (kind == 2) {
        rect = {rect.x - rect.width / 2, rect.y - rect.height / 2, rect.width * 2, rect.height * 2};
    }
    // Rounding extends the right and bottom edges and leaves the corner where it is. The
    // whole-park rectangle is not rounded.
    if (kind != kScreenshotWholePark) {
        rect.width = RoundUp4(rect.width);
        rect.height = RoundUp4(rect.height);
        return rect;
    }
    const int32_t size = g_uMapSize * 32;
    int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    // The three bits of corner choose the low or high end of x, y and z. All eight corners are
    // projected because the rotation decides which ones end up outermost on the screen.
    for (int corner = 0; corner < 8; corner++) {
        int32_t sx = 0, sy = 0;
        ViewMapToScreen((corner & 1) != 0 ? size : 0, (corner & 2) != 0 ? size : 0, (corner & 4) != 0 ? kMapTopZ : 0,
                        &sx, &sy, rotation);
        left = std::min(left, sx);
        right = std::max(right, sx);
        top = std::min(top, sy);
        bottom = std::max(bottom, sy);
    }
    return {left, top, right - left, bottom - top};
}

// Halves the height until a strip at one byte per pixel fits the limit. If the limit were
// 1,000,000, a 4000 x 3000 picture would go 3000, 1500, 750, 375, 187. It stops at one row, even
// if that row is over the limit.
int32_t ScreenshotStripHeight(int32_t width, int32_t height)
{
    int32_t strip = height;
    // The product is taken in 64 bits, as a large park could overflow 32.
    while (strip > 1 && static_cast<int64_t>(width) * strip > kScreenshotStripBytes)
        strip /= 2;
    return strip;
}

// Renders and writes the picture strip by strip through one reused buffer, so memory stays small
// however large the park is.
bool ScreenshotRectToPng(const char* path, const ScreenRect& rect, uint8_t zoomShift, int rotation,
                         uint16_t viewFlags, const char* title)
{
    const int32_t width = rect.width >> zoomShift;
    const int32_t height = rect.height >> zoomShift;
    PngWriter writer;
    PngWriterInit(&writer, path, CoreFolderDocuments, width, height, title);
    if (!PngWriterBegin(&writer))
        return false;
    const int32_t strip = ScreenshotStripHeight(width, height);
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[static_cast<size_t>(width) * strip]);
    if (buffer == nullptr) {
        DebugLog("Screenshot: no memory for a strip of %d x %d", width, strip);
        // Once PngWriterBegin has succeeded, each way out goes through PngWriterEnd.
        PngWriterEnd(&writer);
        return false;
    }
    ScreenRect part = rect;
    for (int32_t row = 0; row < height; row += strip) {
        // The last strip may be shorter: 1000 rows in strips of 300 leave 100.
        const int32_t rows = std::min(strip, height - row);
        // Pixel sizes are shifted back to screen units for the target. At zoom 1, 200 rows cover
        // 400 units, and part.y moves on by the same amount so the strips join without a gap.
        DrawTarget target = {buffer.get(), part.x, part.y, width << zoomShift, rows << zoomShift, 0, zoomShift};
        ViewRenderDetached(&target, kScreenshotView, rotation, viewFlags);
        PngWriterWriteRows(&writer, buffer.get(), g_aWorkingPalette, width, width, rows);
        part.y += rows << zoomShift;
    }
    return PngWriterEnd(&writer);
}

// The result is set to failure before any check, so an early return leaves a valid answer.
// Destination 1 means the photo library, 0 the documents folder and -1 neither.
void ScreenshotTake(const ViewportView* mainView, int rotation, uint16_t viewFlags, int kind, ScreenshotResult* result)
{
    *result = {0, -1, {}};
    if (mainView == nullptr || kind < 0 || kind > 3)
        return;
    const ScreenRect rect = ScreenshotRectangle(mainView->target, rotation, kind);
    const uint8_t zoom = mainView->target.zoomShift;
    if (kind != kScreenshotWholePark) {
        const std::time_t now = std::time(nullptr);
        std::tm local = {};
        localtime_r(&now, &local);
        // tm_year counts from 1900 and tm_mon from 0, hence the additions. The name is just
        // reported back; the photo library call doesn't receive it.
        std::snprintf(result->name, sizeof result->name, "screenshot_%4d%02d%02d_%02d_%02d_%02d",
                      local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      local.tm_sec);
        if (ScreenshotToPhotos(rect, zoom, rotation, viewFlags)) {
            result->success = 1;
            result->destination = 1;
        }
        return;
    }
    // The name is fixed, so each whole-park picture goes to the same path.
    std::snprintf(result->name, sizeof result->name, "%s", "EntireParkScreenshot");
    char file[kScreenshotNameSize + 8];
    std::snprintf(file, sizeof file, "%s.png", result->name);
    char path[kCoreFolderPathSize];
    if (g_pCoreFileSystem == nullptr ||
        FileGetFullPath(g_pCoreFileSystem, path, sizeof path, file, CoreFolderDocuments) <= 0) {
        DebugLog("Screenshot: no documents folder for %s", file);
        return;
    }
    if (ScreenshotRectToPng(path, rect, zoom, rotation, viewFlags, result->name)) {
        result->success = 1;
        result->destination = 0;
    }
}

// Shared by the photos, the PNG strips and the park preview. Whatever else ViewportRender comes to
// change in the running views has to be saved and restored here too.
void ViewRenderDetached(DrawTarget* target, int view, int rotation, uint16_t viewFlags)
{
    // The renderer leaves its marks on the view it draws through and on the
    // paint session; the running views must not notice the picture.
    const ViewState savedView = g_aViews[view];
    const int savedCurrent = g_iCurrentView;
    const uint16_t savedFlags = g_PaintSession.viewFlags;
    const uint8_t savedRotation = g_uViewRotation;
    // Set after the view was copied, so restoring the copy also undoes this request.
    g_aViews[view].fullRedraw = 1;
    ViewportRender(target, view, rotation, viewFlags);
    g_aViews[view] = savedView;
    g_iCurrentView = savedCurrent;
    g_PaintSession.viewFlags = savedFlags;
    g_uViewRotation = savedRotation;
}

// Shows the place the main view last drew, with its rotation and flags, at a fixed zoom. The
// buffer needs width x height bytes.
void ParkPreviewRender(uint8_t* buffer, int32_t width, int32_t height)
{
    int32_t centreX = 0;
    int32_t centreY = 0;
    int rotation = 0;
    uint16_t viewFlags = 0;
    if (g_MainViewLastDrawn.valid != 0) {
        const DrawTarget& last = g_MainViewLastDrawn.target;
        centreX = last.x + last.width / 2;
        centreY = last.y + last.height / 2;
        rotation = g_MainViewLastDrawn.rotation;
        viewFlags = g_MainViewLastDrawn.viewFlags;
    } else {
        // With no drawn view to follow, view 0 supplies the centre and rotation. Its zoom is read
        // but not used, and the view flags stay 0.
        int zoom = 0;
        ViewGetCentre(0, &centreX, &centreY, &rotation, &zoom);
    }
    // Zoom level 1: each pixel covers two screen units; the corner is kept even
    // so that the half-size images line up.
    DrawTarget target = {buffer, (centreX - width) & ~1, (centreY - height) & ~1, width * 2, height * 2, 0, 1};
    // The target spans twice the width, so half of it is simply width: centreX = 501 and width =
    // 200 give 301, made even as 300.
    ViewRenderDetached(&target, kParkPreviewView, rotation, viewFlags);
}
