// Glyph widths of the sprite file's four fonts and text measuring. The
// scrolling signs' font and images are the drawing core's (draw/sign_images.h).
#pragma once

#include <cstdint>

constexpr int kGlyphFontSizes = 4;
constexpr int kGlyphCount = 224;                      // codes 32-255
constexpr uint32_t kGlyphImageFirst = 3893;           // size s starts at 3,893 + 224 s
extern int8_t g_aGlyphWidths[kGlyphFontSizes * kGlyphCount]; // by size offset + code - 32

extern constinit thread_local uint16_t g_uTextFontSize;   // size offset of measuring and drawing: 0, 224, 448 (sign font), 672
constexpr uint16_t kFontSizeSign = 448;
constexpr int kSignFontSizeIndex = kFontSizeSign / kGlyphCount; // the sign font's size

// Builds the width table from the loaded sprite file, then has the drawing
// core build the sign font and register the 32 sign images (through the draw
// seam); once the sprite file and palettes are loaded.
void TextInitGlyphs();
int TextGetWidth(const char* text); // pixels, from the current font size
