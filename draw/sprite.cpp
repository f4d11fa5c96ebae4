// The sprite table and the sprite drawer.
#include "draw/sprite.h"

#include <cstddef>

SpriteElement g_aSpriteElements[kSpriteTableSize];

int SpriteFileLoad() { return 0; }
int SpriteFileLoadFrom(const char*) { return 0; }
void SpriteFileUnload() {}
void SpriteDraw(DrawTarget*, uint32_t, int32_t, int32_t, uint8_t, bool) {}
void SpriteDrawMasked(DrawTarget*, uint32_t, uint32_t, int32_t, int32_t) {}
void RegionPaintSizeGet(int32_t* pWidth, int32_t* pHeight)
{
    *pWidth = 0;
    *pHeight = 0;
}
void ImageClearPaletteAnimation(uint32_t) {}
void ImageSetMeasure(ImageSet*, bool) {}

IndexedImage::IndexedImage(int width, int height)
    : m_iWidth(width), m_iHeight(height), m_pPixels(new uint8_t[static_cast<size_t>(width) * height]()), m_aPalette()
{
}
IndexedImage::~IndexedImage() { delete[] m_pPixels; }
