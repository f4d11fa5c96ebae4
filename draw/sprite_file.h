// The image table format shared by the sprite file "g1.dat" and object files:
// a 32-bit count, a 32-bit data size, 16-byte entries (32-bit data offset,
// then the 12 bytes of SpriteElement after its pointer), then the image data.
//
// Run-length images (flag 0x04): a 32-bit offset per row from the image's
// start, then per row a list of runs, each a byte (bits 0-6 the pixel count
// 0-127, bit 7 set on the row's last run), a 16-bit x position and the run's
// pixels. A row without pixels is one empty run marked last. Raw images (flag
// 0x01) are width x height bytes. Palette images (flag 0x08) are width entries
// of blue, green, red for palette indices xOffset onwards. Index 0 is
// transparent everywhere. All numbers little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "draw/sprite.h"

constexpr int kSpriteRunMax = 127;
constexpr uint8_t kSpriteRunLast = 0x80;

// One image ready to be written.
struct SpriteImage {
    int16_t width = 0;
    int16_t height = 0;
    int16_t xOffset = 0;
    int16_t yOffset = 0;
    uint16_t flags = 0;
    uint16_t zoomedOffset = 0;
    std::vector<uint8_t> data;
};

// The 1 x 1 transparent image of ids that show nothing.
SpriteImage SpriteImageEmpty();
// Run-length image from width x height palette indices (0 transparent).
SpriteImage SpriteImageFromPixels(const uint8_t* pPixels, int width, int height, int xOffset, int yOffset);
// Palette image of count entries (blue, green, red) for indices first onwards.
SpriteImage SpriteImagePalette(const uint8_t (*pEntries)[3], int first, int count);

// The bytes of an image table holding the images in order.
std::vector<uint8_t> SpriteImageTableBuild(const std::vector<SpriteImage>& images);
// Writes an image table as a file, through a temporary file renamed into place.
bool SpriteFileWrite(const char* path, const std::vector<SpriteImage>& images);

// Image `index` of a table as a sprite element, unchecked: entries start at
// `entries`, image data at imageData.
SpriteElement SpriteTableEntryDecode(const uint8_t* entries, const uint8_t* imageData, uint32_t index);
// The same, checked: image `index` of a table whose entries start at `entries` and whose
// dataSize bytes of image data start at imageData, read into *pOut. False when
// it is damaged: its data past the table's, a half-size image that is not one
// of the table's earlier images, or a run outside the image.
bool SpriteTableEntryRead(const uint8_t* entries, const uint8_t* imageData, uint32_t dataSize, uint32_t index,
                          SpriteElement* pOut);
// Sets the image's solidRuns: a run-length image whose runs hold no see-through
// pixel. Only for an image that passed SpriteImageCheck.
void SpriteImageMarkSolidRuns(SpriteElement* pImage);
// True when an image's data lies within `available` bytes from its pointer and
// (run-length) every row and run stays inside the image.
bool SpriteImageCheck(const SpriteElement& image, size_t available);
