// Picker and tab icons: a few frames of images, measured through the draw
// seam so that the screens can lay them out.
#pragma once

#include <cstdint>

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
