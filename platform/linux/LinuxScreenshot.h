// The headless screenshot: view 0 of the current park drawn once and written
// as a palettized PNG.
#pragma once

#include <cstdint>

// Makes the presenter and the views for a device of width x height, draws
// view 0 at the park's view and writes its picture to path. False, with a
// logged line, when the picture cannot be drawn or written.
bool HeadlessScreenshotWrite(const char* path, int32_t width, int32_t height);

constexpr int32_t kHeadlessDeviceWidth = 1024;
constexpr int32_t kHeadlessDeviceHeight = 768;
