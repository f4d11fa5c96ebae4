// Palettized PNG files through libpng.
#include "draw/png_writer.h"

#include <png.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "draw/draw_target.h"

namespace {

void PngError(png_structp png, png_const_charp message)
{
    DebugLog("PngWriter: %s", message);
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// libpng reports errors by a long jump: nothing here may need a destructor.
bool WriteToFile(FILE* file, const uint8_t* pPixels, int32_t width, int32_t height, int32_t stride,
                 const uint8_t (*pPalette)[4], const char* title)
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
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_color palette[256];
        for (int i = 0; i < 256; ++i)
            palette[i] = {pPalette[i][2], pPalette[i][1], pPalette[i][0]};
        png_set_PLTE(png, info, palette, 256);
        png_text text = {};
        if (title != nullptr && title[0] != '\0') {
            text.compression = PNG_TEXT_COMPRESSION_NONE;
            text.key = const_cast<png_charp>("Title");
            text.text = const_cast<png_charp>(title);
            png_set_text(png, info, &text, 1);
        }
        png_write_info(png, info);
        for (int32_t y = 0; y < height; ++y)
            png_write_row(png, pPixels + static_cast<ptrdiff_t>(y) * stride);
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    return ok;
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
    const std::string temporary = std::string(path) + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        DebugLog("PngWriter: cannot write %s", temporary.c_str());
        return false;
    }
    const bool written = WriteToFile(file, pPixels, width, height, stride, pPalette, title);
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path) != 0) {
        DebugLog("PngWriter: cannot write %s", path);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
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
