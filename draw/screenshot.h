// Pictures of the park: screenshots of the main view at three sizes (to the
// photo library), the whole park as a PNG file in the documents folder, and
// the preview image a saved park carries. All are drawn by the ordinary view
// renderer into memory.
#pragma once

#include <cstdint>

#include "core/base/facade_calls.h"

constexpr int kScreenshotWholePark = 0;     // kinds 1-3: the main view at one, two and three times its size
constexpr int32_t kScreenshotStripBytes = 8388608;
constexpr int kScreenshotNameSize = 64;

struct ScreenshotResult {
    int32_t success;
    int32_t destination;                    // -1 failed, 0 PNG file, 1 photo library
    char name[kScreenshotNameSize];         // the file name without extension
};

struct ScreenRect {
    int32_t x, y, width, height;            // screen units
};

// 2 when the flag is set, else 1.
int ScreenshotScaleGet(bool flag);
// The rectangle a kind takes: the main view's, widened for kinds 2 and 3 and
// rounded up to multiples of 4; for kind 0 the screen bounds of the whole map.
ScreenRect ScreenshotRectangle(const DrawTarget& mainView, int rotation, int kind);
// Rows of one strip of the whole-park picture: the height halved until
// width x rows is at most kScreenshotStripBytes.
int32_t ScreenshotStripHeight(int32_t width, int32_t height);
void ScreenshotTake(const ViewportView* mainView, int rotation, uint16_t viewFlags, int kind, ScreenshotResult* result);
// The whole-park picture (or any rectangle) written strip by strip to a PNG
// at path; false, with no file left behind, on failure.
bool ScreenshotRectToPng(const char* path, const ScreenRect& rect, uint8_t zoomShift, int rotation,
                         uint16_t viewFlags, const char* title);
// The preview of a saved park: width x height pixels at zoom 1 around the
// centre of the main view as last drawn.
void ParkPreviewRender(uint8_t* buffer, int32_t width, int32_t height);
// Renders a target as the given view without leaving marks on that view or
// the paint session (its dirty state, the current view, rotation and flags).
void ViewRenderDetached(DrawTarget* target, int view, int rotation, uint16_t viewFlags);
