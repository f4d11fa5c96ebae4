// The sprite table: every image the game draws, by image id. The sprite file
// "g1.dat" fills ids 0-29,356; object previews and loaded objects append after
// it. Also the sprite drawer and the image helpers built on the table.
#pragma once

#include <cstdint>

struct DrawTarget;

// One image. The 12 bytes after the data pointer are stored unchanged in the
// image tables of the sprite file and of object files.
struct SpriteElement {
    const uint8_t* pData;   // raw rows, run-length rows or palette entries (by flags)
    int16_t width;
    int16_t height;
    int16_t xOffset;        // where the image's top-left pixel lies from its anchor
    int16_t yOffset;
    uint16_t flags;         // kSpriteFlag*
    uint16_t zoomedOffset;  // the zoomed-out image is id - zoomedOffset (flag 0x10)
    bool solidRuns = false; // run-length runs known to hold no see-through (0) pixel: drawn without testing each
};

constexpr uint16_t kSpriteFlagRaw = 0x01;        // width x height bytes, 0 = transparent
constexpr uint16_t kSpriteFlagPalette = 0x08;    // width palette entries (blue, green, red) from index xOffset
constexpr uint16_t kSpriteFlagRunLength = 0x04;  // our run-length rows (sprite_format.h)
constexpr uint16_t kSpriteFlagHasZoomed = 0x10;  // a half-size image lies zoomedOffset ids earlier

// Id ranges of the table.
constexpr uint32_t kSpriteFileImageCount = 29357;      // "g1.dat": ids 0-29,356
constexpr uint32_t kSpritePreviewImageBase = 29357;    // one object loaded for a preview
constexpr uint32_t kSpritePreviewImageCount = 32768;
constexpr uint32_t kSpriteObjectImageBase = 62125;     // loaded objects, in slot order
constexpr uint32_t kSpriteObjectImageLimit = 291501;   // an object load is refused once the counter reaches it
// Every 19-bit image index has a slot, so an id read from any word stays in the
// table and the loads past the budget check above still fit.
constexpr uint32_t kSpriteTableSize = 0x80000;
static_assert(kSpritePreviewImageBase + kSpritePreviewImageCount == kSpriteObjectImageBase);

extern SpriteElement g_aSpriteElements[kSpriteTableSize];

// Image id layout: bits 0-18 the sprite, then colour bits.
constexpr uint32_t kImageIndexMask = 0x7FFFF;
constexpr int kImagePrimaryShift = 19;           // bits 19-23 primary remap colour
constexpr int kImageSecondaryShift = 24;         // bits 24-28 secondary remap colour
constexpr uint32_t kImageColourMask = 0x1F;
constexpr uint32_t kImageRemapMask = 0x7F;       // bit 29 alone: palette map number in bits 19-25
constexpr uint32_t kImageBlendMapMask = 0x3FF;   // bit 30: palette map number in bits 19-28
constexpr uint32_t kImageFlagPrimary = 1u << 29; // primary remap on
constexpr uint32_t kImageFlagBlend = 1u << 30;   // without bit 31: see-through through a palette map
constexpr uint32_t kImageFlagSecondary = 1u << 31; // secondary remap on (alone: tertiary too)
constexpr uint32_t kImageColourBitsMask = 0xFFF80000;

constexpr uint32_t ImageIdIndex(uint32_t imageId) { return imageId & kImageIndexMask; }
constexpr uint32_t ImageIdWithPrimary(uint32_t index, uint32_t colour)
{
    return index | colour << kImagePrimaryShift | kImageFlagPrimary;
}
constexpr uint32_t ImageIdWithColours(uint32_t index, uint32_t primary, uint32_t secondary)
{
    return index | primary << kImagePrimaryShift | secondary << kImageSecondaryShift | kImageFlagPrimary |
           kImageFlagSecondary;
}
constexpr uint32_t ImageIdBlended(uint32_t index, uint32_t paletteMap)
{
    return index | paletteMap << kImagePrimaryShift | kImageFlagBlend;
}

// Reads the sprite file found through the engine's resource path and fills ids
// 0-29,356. Returns non-zero on success; a missing, short or damaged file
// returns 0 with one logged message and leaves the table as it was.
int SpriteFileLoad();
// The same for a given path (tools and tests).
int SpriteFileLoadFrom(const char* path);
// Frees the loaded sprite file and empties its ids.
void SpriteFileUnload();
// Whether p points into the pixels of the loaded sprite file, and a number
// that changes with every load and unload of it.
bool SpriteFileHoldsPixels(const uint8_t* p);
uint32_t SpriteFileGeneration();
// Object images in and out of the table: count images of an image table
// (entries and pixel data as stored) put at ids first onwards, and ids first
// .. end - 1 emptied. Copies the drawer keeps of object images are made
// again after either.
void SpriteTableImagesPlace(const uint8_t* entries, const uint8_t* imageData, uint32_t count, uint32_t first);
void SpriteTableImagesClear(uint32_t first, uint32_t end);
uint32_t SpriteObjectGeneration(); // changes with every place and clear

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

// Turns palette indices 243-254 of a run-length image into transparent pixels.
void ImageClearPaletteAnimation(uint32_t imageId);

// A picker or tab icon: up to 4 frames of up to 3 images each.
constexpr int kImageSetFrames = 4;
constexpr int kImageSetImagesPerFrame = 3;
struct ImageSet {
    uint8_t frameCount;
    uint8_t reserved0;
    uint64_t reserved1;
    int16_t aWidth[kImageSetFrames];        // written by ImageSetMeasure
    int16_t aHeight[kImageSetFrames];
    uint8_t imagesPerFrame;                 // 1, or 2 for a second image drawn with the first
    uint8_t layout;
    uint8_t offsetMode;                     // 1: the second image is drawn at the placement offsets
    uint32_t aImageIds[kImageSetFrames * kImageSetImagesPerFrame];
    int16_t aPlaceX[kImageSetFrames * kImageSetImagesPerFrame]; // placement offsets
    int16_t aPlaceY[kImageSetFrames * kImageSetImagesPerFrame];
    int16_t aOwnX[kImageSetFrames * kImageSetImagesPerFrame];   // the images' own offsets
    int16_t aOwnY[kImageSetFrames * kImageSetImagesPerFrame];
    uint8_t ignoreSpriteOffsets;
};

// Measures every frame of the set from the sprite table; unless keepOffsets,
// also writes the placement offsets (own offset minus the frame's smallest).
void ImageSetMeasure(ImageSet* pSet, bool keepOffsets);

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
