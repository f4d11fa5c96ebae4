// PNG files through libpng: palettized pictures, and RGBA ones for the photo folder.
#include "draw/png_writer.h"

#include <png.h>

#include <cstddef>
#include <cstdio>
#include <cstdint>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "draw/draw_target.h"

namespace {

void PngError(png_structp png, png_const_charp message)
{
    DebugLog("PngWriter: %s", message);
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// One picture for libpng: palette indices when pPalette is given, otherwise
// four bytes (red, green, blue, alpha) a pixel.
struct PngSource {
    const uint8_t* pPixels;
    int32_t width;
    int32_t height;
    int32_t stride;
    const uint8_t (*pPalette)[4];
    const char* title;
};

// libpng reports errors by a long jump: nothing here may need a destructor.
bool WriteToFile(FILE* file, const PngSource& picture)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        // A screenshot is written while the player waits: the fastest level.
        png_set_compression_level(png, 1);
        png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                     picture.pPalette != nullptr ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color palette[256];
        if (picture.pPalette != nullptr) {
            for (int i = 0; i < 256; ++i)
                palette[i] = {picture.pPalette[i][2], picture.pPalette[i][1], picture.pPalette[i][0]};
            png_set_PLTE(png, info, palette, 256);
        }
        png_text text = {};
        if (picture.title != nullptr && picture.title[0] != '\0') {
            text.compression = PNG_TEXT_COMPRESSION_NONE;
            text.key = const_cast<png_charp>("Title");
            text.text = const_cast<png_charp>(picture.title);
            png_set_text(png, info, &text, 1);
        }
        png_write_info(png, info);
        for (int32_t y = 0; y < picture.height; ++y)
            png_write_row(png, picture.pPixels + static_cast<ptrdiff_t>(y) * picture.stride);
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    return ok;
}

bool WritePicture(const char* path, const PngSource& picture)
{
    return FileReplace(path, "PngWriter", [&](FILE* file) { return WriteToFile(file, picture); });
}

} // namespace

bool PngWriteIndexed(const char* path, const uint8_t* pPixels, int32_t width, int32_t height, int32_t stride,
                     const uint8_t (*pPalette)[4], const char* title)
{
    if (path == nullptr || pPixels == nullptr || pPalette == nullptr || width <= 0 || height <= 0 ||
        stride < width) {
        DebugLog("PngWriter: nothing to write to %s", path != nullptr ? path : "(no path)");
        return false;
    }
    return WritePicture(path, {pPixels, width, height, stride, pPalette, title});
}

bool PngWriteRgba(const char* path, const uint8_t* pPixels, int32_t width, int32_t height)
{
    if (path == nullptr || pPixels == nullptr || width <= 0 || height <= 0 || width > INT32_MAX / 4) {
        DebugLog("PngWriter: nothing to write to %s", path != nullptr ? path : "(no path)");
        return false;
    }
    return WritePicture(path, {pPixels, width, height, width * 4, nullptr, nullptr});
}

bool PngWriteTarget(const char* path, const DrawTarget& target, const uint8_t (*pPalette)[4], const char* title)
{
    if (target.zoomShift > 3 || target.pitch < 0) {
        DebugLog("PngWriter: bad target for %s", path != nullptr ? path : "(no path)");
        return false;
    }
    const int32_t width = target.width >> target.zoomShift;
    const int32_t height = target.height >> target.zoomShift;
    return PngWriteIndexed(path, target.pBits, width, height, width + target.pitch, pPalette, title);
}
