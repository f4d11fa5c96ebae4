// The headless screenshot: the game view of the running facade drawn once
// and written as a palettized PNG.
#pragma once

#include <cstdint>

// Draws a frame of the game (view 0 whole) and writes view 0's picture to
// path. False, with a logged line, when no game view runs or the picture
// cannot be written.
bool HeadlessScreenshotWrite(const char* path);

constexpr int32_t kHeadlessDeviceWidth = 1024;
constexpr int32_t kHeadlessDeviceHeight = 768;
