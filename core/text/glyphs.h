// Glyph widths and the text images of scrolling signs. Measuring and sign
// images arrive with the sign work; until then texts measure 0 and every
// sign shows the first slot of the sign-image cache.
#pragma once

#include <cstdint>

extern uint16_t g_uTextFontSize;   // size offset of measuring and drawing: 0, 224, 448 (sign font), 672
constexpr uint16_t kFontSizeSign = 448;
int TextGetWidth(const char* text); // pixels, in the current font size
// The image of a scrolling sign's text at a scroll position and mode.
uint32_t TextScrollingPrepare(const char* text, uint16_t textId, uint16_t scrollPosition, uint16_t scrollMode);
constexpr uint32_t kImageScrollingSignFirst = 1574;   // first slot of the sign-image cache
constexpr uint32_t kImageScrollingSignTooFar = 1606;  // no text image (zoomed too far out)
