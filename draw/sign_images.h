// The scrolling signs that banners, signs and entrances draw: the sign font
// built from the sprite file's sign-size glyphs, and the cache of sign images
// in the sprite table.
#pragma once

#include <cstddef>
#include <cstdint>

// Builds the sign font from the loaded sprite file and registers the 32 sign
// images, every slot empty; once the sprite file, its palettes and the glyph
// widths are loaded (TextInitGlyphs asks for it through the draw seam).
void SignImagesBuild();

// The image of a scrolling sign's text at a scroll position and mode; the
// text's colour is the low 7 bits of byte 7 of g_aTextArgs.
uint32_t TextScrollingPrepare(const char* text, uint16_t textId, uint16_t scrollPosition, uint16_t scrollMode);
void TextScrollingReset(); // every sign image is built again when next asked for

// A render's paint asks for its signs' images and draws them only after
// sorting, on any of its drawing threads: from TextScrollingRenderBegin to
// TextScrollingRenderEnd a slot handed out is not built again for another
// sign. Renders may overlap; the slots are free when the last one ends.
void TextScrollingRenderBegin();
void TextScrollingRenderEnd();

constexpr int kScrollingSignSlots = 32;
constexpr int kScrollingSignWidth = 64;
constexpr int kScrollingSignHeight = 40;
constexpr uint32_t kImageScrollingSignHalfFirst = 1542; // half-size images, one per slot
constexpr uint32_t kImageScrollingSignFirst = 1574;     // first slot of the sign-image cache
constexpr uint32_t kImageScrollingSignTooFar = 1606;    // no text image (zoomed too far out)
constexpr uint16_t kScrollingSignEmpty = 0xFFFF;        // text id of an empty slot
constexpr size_t kScrollingSignTextSize = 256;          // a sign's formatted text, its terminator included

// One slot of the cache (read by tests).
struct ScrollingSignSlot {
    uint16_t textId;          // kScrollingSignEmpty = empty
    uint16_t scrollPosition;
    uint16_t scrollMode;
    uint32_t arguments[2];    // the first two words of g_aTextArgs
    char text[kScrollingSignTextSize];  // the text it shows (the id may name another text later)
    uint32_t buildStamp;      // the call counter when built
    uint32_t heldRender;      // the render that last handed it out (0: none)
    uint8_t image[kScrollingSignWidth * kScrollingSignHeight];
    uint8_t halfImage[(kScrollingSignWidth / 2) * (kScrollingSignHeight / 2)];
};
extern ScrollingSignSlot g_aScrollingSigns[kScrollingSignSlots];
