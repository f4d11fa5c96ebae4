// Golden pictures for drawing tests: 8-bit targets compared index by index
// with palettized PNG fixtures in tests/draw/golden/. With
// QUARNBY_UPDATE_GOLDEN=1 in the environment the fixture is written instead.
//
// PngRead is the one PNG reader of the tests; it lives in this header so that
// test programs without the golden helpers can use it too.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// A PNG file as read back: the indices (8-bit palettized files only), the
// palette and the "Title" text.
struct PngPicture {
    int colourType = -1;
    int bitDepth = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;     // width x height indices; empty unless 8-bit palettized
    std::vector<png_color> palette;
    std::string title;
    bool IsIndexed8() const { return colourType == PNG_COLOR_TYPE_PALETTE && bitDepth == 8; }
};

// False when the file is missing or not a readable PNG.
inline bool PngRead(const std::string& path, PngPicture* pOut)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    bool ok = false;
    // libpng reports errors by a long jump: nothing here may need a destructor.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_info(png, info);
        pOut->colourType = png_get_color_type(png, info);
        pOut->bitDepth = png_get_bit_depth(png, info);
        pOut->width = static_cast<int>(png_get_image_width(png, info));
        pOut->height = static_cast<int>(png_get_image_height(png, info));
        png_colorp palette = nullptr;
        int count = 0;
        if (png_get_PLTE(png, info, &palette, &count) != 0)
            pOut->palette.assign(palette, palette + count);
        png_textp text = nullptr;
        int texts = 0;
        png_get_text(png, info, &text, &texts);
        for (int i = 0; i < texts; ++i)
            if (std::string(text[i].key) == "Title")
                pOut->title = text[i].text;
        if (pOut->IsIndexed8()) {
            pOut->pixels.assign(static_cast<size_t>(pOut->width) * pOut->height, 0);
            for (int y = 0; y < pOut->height; ++y)
                png_read_row(png, pOut->pixels.data() + static_cast<size_t>(y) * pOut->width, nullptr);
        }
        ok = true;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return ok;
}

// Compares with (or, when updating, writes) tests/draw/golden/<name>.png.
void ExpectGolden(const std::string& name, const uint8_t* pPixels, int width, int height);
// With QUARNBY_GOLDEN_VIEWS naming a folder, writes a scene there in all four
// rotations at zooms 0 and 1 (NAME_rR_zZ.png), each picture render(rotation,
// zoom) of width >> zoom by height >> zoom, to be looked at.
void GoldenWriteViews(const std::string& name, int width, int height,
                      const std::function<std::vector<uint8_t>(int rotation, int zoom)>& render);
