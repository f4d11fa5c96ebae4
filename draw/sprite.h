// The sprite table: every image the game draws, by image id. The sprite file
// "g1.dat" fills ids 0-29,356; object previews and loaded objects append after
// it (the id ranges are core/base/draw_seam.h's). Also the sprite drawer and
// the image helpers built on the table.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/base/draw_seam.h"
#include "core/view/image_set.h"

// One image. The 12 bytes after the data pointer are stored unchanged in the
// image tables of the sprite file and of object files. Every field starts at
// zero, so that the table is all zero bytes from the start, with no code to
// clear its 12 MB when the program starts.
struct SpriteElement {
    const uint8_t* pData = nullptr; // raw rows, run-length rows or palette entries (by flags)
    int16_t width = 0;
    int16_t height = 0;
    int16_t xOffset = 0;            // where the image's top-left pixel lies from its anchor
    int16_t yOffset = 0;
    uint16_t flags = 0;             // kSpriteFlag*
    uint16_t zoomedOffset = 0;      // the zoomed-out image is id - zoomedOffset (flag 0x10)
    bool solidRuns = false;         // run-length runs known to hold no see-through (0) pixel: drawn without testing each
};

constexpr uint16_t kSpriteFlagRaw = 0x01;        // width x height bytes, 0 = transparent
constexpr uint16_t kSpriteFlagPalette = 0x08;    // width palette entries (blue, green, red) from index xOffset
constexpr uint16_t kSpriteFlagRunLength = 0x04;  // our run-length rows (sprite_format.h)
constexpr uint16_t kSpriteFlagHasZoomed = 0x10;  // a half-size image lies zoomedOffset ids earlier

extern SpriteElement g_aSpriteElements[kSpriteTableSize];

// Reads the sprite file found through the engine's resource path and fills ids
// 0-29,356. Returns non-zero on success; a missing, short or damaged file
// returns 0 with one logged message and leaves the table as it was.
int SpriteFileLoad();
// The same for a given path (tools and tests).
int SpriteFileLoadFrom(const char* path);
// The same for a file's bytes already in memory (what: its name for the log).
int SpriteFileLoadBytes(std::vector<uint8_t> bytes, const char* what);
// Frees the loaded sprite file and empties its ids.
void SpriteFileUnload();
// Where the loaded sprite file's bytes lie (both null while none is), and
// whether p points into them (asked on every draw).
struct SpriteFileSpan {
    const uint8_t* pFirst;
    const uint8_t* pEnd;
};
extern SpriteFileSpan g_SpriteFileSpan;
inline bool SpriteFileHoldsPixels(const uint8_t* p)
{
    return std::less_equal<>()(g_SpriteFileSpan.pFirst, p) && std::less<>()(p, g_SpriteFileSpan.pEnd);
}
// A number that changes whenever pixels the drawer keeps copies of may have
// changed: the sprite file loaded or unloaded, object images placed or
// cleared, animated colours cleared, the palette maps or their colour shades
// written (draw/palette.h).
extern uint32_t g_uSpriteKeptGeneration;
// Object images in and out of the table: count images of an image table
// (entries and pixel data as stored) put at ids first onwards, and ids first
// .. end - 1 emptied. Copies the drawer keeps of object images are made
// again after either.
void SpriteTableImagesPlace(const uint8_t* entries, const uint8_t* imageData, uint32_t count, uint32_t first);
void SpriteTableImagesClear(uint32_t first, uint32_t end);

// Draws one image onto a target at screen position (x, y) plus the image's own
// offsets (left out with ignoreOffsets). tertiaryColour is the third remap
// colour of bit-31-alone ids. A bad id or a damaged image draws nothing.
void SpriteDraw(DrawTarget* pTarget, uint32_t imageId, int32_t x, int32_t y, uint8_t tertiaryColour = 0,
                bool ignoreOffsets = false);
// Draws the colour image through the shape of the mask image: a pixel is drawn
// where both are opaque (terrain blending at tile borders). A pair of images
// of the sprite file is put together once and then drawn as one image.
void SpriteDrawMasked(DrawTarget* pTarget, uint32_t maskImageId, uint32_t colourImageId, int32_t x, int32_t y);

// The screen rectangle of the last sprite drawn, before clipping.
void RegionPaintSizeGet(int32_t* pWidth, int32_t* pHeight);

// Draws one sprite into a caller's 8-bit buffer (width x height, pitch =
// width); doubled draws it at twice the size through zoom shift 1. Writes the
// size the sprite covered.
void SpriteRenderToBuffer(uint32_t imageId, uint8_t tertiaryColour, uint8_t* buffer, int32_t width, int32_t height,
                          bool clear, int32_t x, int32_t y, bool ignoreOffsets, int32_t* outWidth,
                          int32_t* outHeight, bool doubled);

// Turns palette indices 243-254 of a run-length image into transparent pixels.
void ImageClearPaletteAnimation(uint32_t imageId);

// An 8-bit image with its own palette (screenshots, previews, the park map).
class IndexedImage {
public:
    IndexedImage(int width, int height);
    ~IndexedImage();
    IndexedImage(const IndexedImage&) = delete;
    IndexedImage& operator=(const IndexedImage&) = delete;

    int m_iWidth;
    int m_iHeight;
    uint8_t* m_pPixels;          // width x height palette indices, row by row
    uint8_t m_aPalette[256][4];  // blue, green, red, x
};
