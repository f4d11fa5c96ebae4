// Writes small PNG files for the texture tests (any colour type libpng
// writes: palette, grey, grey with alpha, RGB, RGBA, with or without tRNS).
#pragma once

#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

// The defaults describe a 64 x 64 RGBA image, but pixel has no default and must be filled before
// WritePng is called.
struct PngImageDesc {
    int width = 64;
    int height = 64;
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    std::vector<uint8_t> pixel;          // one pixel in the file's layout, repeated everywhere
    std::vector<png_color> palette;      // for palette images
    std::vector<uint8_t> transparency;   // tRNS: palette alphas, or one grey/RGB value (16-bit)
};

// Returns false when the file cannot be opened or libpng reports an error. In the second case a
// partly written file may stay behind.
inline bool WritePng(const std::string& path, const PngImageDesc& desc)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, where setjmp then returns non-zero.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(desc.width), static_cast<png_uint_32>(desc.height), desc.bitDepth,
                 desc.colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!desc.palette.empty())
        png_set_PLTE(png, info, desc.palette.data(), static_cast<int>(desc.palette.size()));
    if (!desc.transparency.empty()) {
        if (desc.colourType == PNG_COLOR_TYPE_PALETTE) {
            png_set_tRNS(png, info, desc.transparency.data(), static_cast<int>(desc.transparency.size()), nullptr);
        } else {
            // A grey image uses the gray field and an RGB image the other three, so the first
            // value goes to both gray and red. {10, 20, 30} gives that RGB colour; {10} gives 10,
            // 0, 0.
            png_color_16 value{};
            value.gray = desc.transparency[0];
            value.red = desc.transparency[0];
            value.green = desc.transparency.size() > 1 ? desc.transparency[1] : 0;
            value.blue = desc.transparency.size() > 2 ? desc.transparency[2] : 0;
            png_set_tRNS(png, info, nullptr, 0, &value);
        }
    }
    // Writes what was set above, so IHDR, palette and tRNS must all be in place by now.
    png_write_info(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<uint8_t> row(rowBytes);
    // Fills the row byte by byte: 64 RGBA pixels of 8 bits need 256 bytes, so a 4-byte pixel is
    // repeated 64 times. An empty pixel would make the modulo divide by zero.
    for (size_t i = 0; i < rowBytes; ++i)
        row[i] = desc.pixel[i % desc.pixel.size()];
    for (int y = 0; y < desc.height; ++y)
        png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return true;
}
