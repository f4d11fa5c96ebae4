// Picker and tab icons (see image_set.h).
#include "core/view/image_set.h"

#include <algorithm>
#include <climits>

#include "core/base/draw_seam.h"

// Finds the box enclosing each frame's images and stores its size, then, unless keepOffsets is
// set, each image's position from the box's top-left corner. The images' own offsets are recorded
// either way.
void ImageSetMeasure(ImageSet* pSet, bool keepOffsets)
{
    const int frames = std::min<int>(pSet->frameCount, kImageSetFrames);
    const int perFrame = std::clamp<int>(pSet->imagesPerFrame, 0, kImageSetImagesPerFrame);
    for (int f = 0; f < frames; f++) {
        int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
        for (int i = 0; i < perFrame; i++) {
            // The stride stays 3 even when frames use fewer images: frame 1 starts at slot 3.
            const int slot = f * kImageSetImagesPerFrame + i;
            const ImageSize e = g_DrawSeam.imageSize(pSet->aImageIds[slot]);
            pSet->aOwnX[slot] = e.xOffset;
            pSet->aOwnY[slot] = e.yOffset;
            const int32_t x = pSet->ignoreSpriteOffsets ? 0 : e.xOffset;
            const int32_t y = pSet->ignoreSpriteOffsets ? 0 : e.yOffset;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x + e.width);
            maxY = std::max(maxY, y + e.height);
        }
        // Without images the extremes still hold their INT32 start values, and subtracting them
        // would overflow.
        if (perFrame == 0) {
            pSet->aWidth[f] = 0;
            pSet->aHeight[f] = 0;
            continue;
        }
        pSet->aWidth[f] = static_cast<int16_t>(maxX - minX);
        pSet->aHeight[f] = static_cast<int16_t>(maxY - minY);
        if (keepOffsets)
            continue;
        // Needs a second pass, since the minimum is known only after every image is measured. Own
        // x offsets -5 and 2 with widths 10 and 20 give width 27 and places 0 and 7.
        for (int i = 0; i < perFrame; i++) {
            const int slot = f * kImageSetImagesPerFrame + i;
            pSet->aPlaceX[slot] = static_cast<int16_t>((pSet->ignoreSpriteOffsets ? 0 : pSet->aOwnX[slot]) - minX);
            pSet->aPlaceY[slot] = static_cast<int16_t>((pSet->ignoreSpriteOffsets ? 0 : pSet->aOwnY[slot]) - minY);
        }
    }
}
