// Writes 8-bit pictures (view targets, the park map) as palettized PNG files,
// so that a picture keeps its palette indices exactly, and RGBA pictures.
#pragma once

#include <cstdint>

struct DrawTarget;

// Writes width x height palette indices (rows stride bytes apart) with a
// 256-entry palette (blue, green, red, x) through a temporary file renamed
// into place; title, when given, goes into a "Title" text chunk. False, with
// one logged line, when the picture is empty or the file cannot be written;
// an existing file of that name is then left as it was.
bool PngWriteIndexed(const char* path, const uint8_t* pPixels, int32_t width, int32_t height, int32_t stride,
                     const uint8_t (*pPalette)[4], const char* title = nullptr);
// The same for width x height pixels of four bytes (red, green, blue, alpha),
// rows packed.
bool PngWriteRgba(const char* path, const uint8_t* pPixels, int32_t width, int32_t height);
// The same as PngWriteIndexed for a drawing target's pixels.
bool PngWriteTarget(const char* path, const DrawTarget& target, const uint8_t (*pPalette)[4],
                    const char* title = nullptr);
