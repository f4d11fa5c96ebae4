// Image decoders for textures: libpng for power-of-two PNG files, and the
// conversion of a platform-decoded image into power-of-two texture pixels.
#pragma once

#include <cstddef>
#include <cstdint>

class DataTexture;
struct BEPlatformImage;

// Decodes a PNG of 64 to 2048 pixels a side (powers of two) into *texture
// (made when null). The texture's pixel format, when not 0, is the format
// asked for (2, 3 or 4 convert to 16 bits). With uploadNow the GL texture is
// made at once; otherwise the pixels wait in the texture's raw data. False,
// silently, for a missing file, not a PNG, or another size.
bool DecodePNGFile(const char* path, DataTexture** texture, bool uploadNow);

// The same from bytes in memory (the PNG decoder reads through it).
bool DecodePNGMemory(const uint8_t* bytes, size_t size, DataTexture** texture, bool uploadNow);

// Converts a platform-decoded image into a texture-sized buffer (malloc'ed,
// the caller frees it): the image in the first rows and columns, the rest
// zero. Alpha-only images give format 5, images with alpha format 1
// (premultiplied), others format 3 (RGB 5-6-5).
bool DecodePlatformImage(const BEPlatformImage& image, uint8_t** pixels, int* format, int* textureWidth,
                         int* textureHeight, float* imageWidth, float* imageHeight);
