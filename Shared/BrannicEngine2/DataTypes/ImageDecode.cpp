// DecodePNGFile and DecodePlatformImage: pixels for textures.
#include "Shared/BrannicEngine2/DataTypes/ImageDecode.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/MthUtil.h"

namespace {

bool IsTextureSide(png_uint_32 side)
{
    return side == 64 || side == 128 || side == 256 || side == 512 || side == 1024 || side == 2048;
}

struct MemoryReader {
    const uint8_t* bytes;
    size_t size;
    size_t position;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (reader->size - reader->position < length)
        png_error(png, "read past the end");
    std::memcpy(out, reader->bytes + reader->position, length);
    reader->position += length;
}

// libpng's warnings go nowhere; its errors end in the longjmp below.
void IgnoreWarning(png_structp, png_const_charp) {}

// The ancillary chunks a texture does not use, each name with its 0 byte.
constexpr png_byte kUnusedPngChunks[] = "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0"
                                        "sBIT\0sCAL\0sPLT\0sRGB\0tEXt\0tIME\0zTXt";

// 16-bit value of one RGBA pixel in a 16-bit format.
uint16_t Pack16(int format, const uint8_t* p)
{
    const unsigned r = p[0], g = p[1], b = p[2], a = p[3];
    switch (format) {
    case kPixelRGBA4444: return static_cast<uint16_t>((r >> 4) << 12 | (g >> 4) << 8 | (b >> 4) << 4 | (a >> 4));
    case kPixelRGB565: return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
    default: return static_cast<uint16_t>((r >> 3) << 11 | (g >> 3) << 6 | (b >> 3) << 1 | (a >> 7));
    }
}

// The rows of one decode, freed on every path (libpng's longjmp included).
struct DecodeState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_infop endInfo = nullptr;
    uint8_t* pixels = nullptr;
    std::vector<png_bytep> rows;

    ~DecodeState()
    {
        std::free(pixels);
        if (png != nullptr)
            png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, endInfo != nullptr ? &endInfo : nullptr);
    }
};

bool DecodeWithState(DecodeState& s, MemoryReader& reader, DataTexture** texture, bool uploadNow)
{
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnoreWarning);
    if (s.png != nullptr)
        s.info = png_create_info_struct(s.png);
    if (s.info != nullptr)
        s.endInfo = png_create_info_struct(s.png);
    if (s.endInfo == nullptr) {
        DebugLog("PNG Error");
        return false;
    }
    if (setjmp(png_jmpbuf(s.png)))
        return false;
    png_set_read_fn(s.png, &reader, ReadFromMemory);
    // A chunk's length comes from the file, and libpng allocates a text or
    // profile chunk whole before the short read is noticed (its own length
    // check only warns): a damaged length asks for gigabytes. A texture needs
    // only the header, palette, transparency and image data, which are read
    // as they come; every other chunk is skipped unread.
    png_set_keep_unknown_chunks(s.png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(s.png, PNG_HANDLE_CHUNK_NEVER, kUnusedPngChunks,
                                static_cast<int>(sizeof kUnusedPngChunks / 5));
    png_set_sig_bytes(s.png, 8);
    png_read_info(s.png, s.info);
    const png_uint_32 width = png_get_image_width(s.png, s.info);
    const png_uint_32 height = png_get_image_height(s.png, s.info);
    if (!IsTextureSide(width) || !IsTextureSide(height))
        return false; // the platform decoder takes it

    const int requested = *texture != nullptr ? (*texture)->GetPixelFormat() : kPixelNone;
    const bool sixteenBit = requested == kPixelRGBA4444 || requested == kPixelRGB565 || requested == kPixelRGBA5551;
    // Every colour type becomes RGB or RGBA of 8 bits a channel: palettes and
    // greys are expanded and a tRNS chunk becomes alpha, so a row never holds
    // fewer bytes than the format says.
    const int colourType = png_get_color_type(s.png, s.info);
    png_set_strip_16(s.png);
    png_set_packing(s.png);
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(s.png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(s.png);
    if (png_get_valid(s.png, s.info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(s.png);
    if (png_get_bit_depth(s.png, s.info) < 8 && colourType == PNG_COLOR_TYPE_GRAY)
        png_set_expand_gray_1_2_4_to_8(s.png);
    // The 16-bit formats are made from RGBA; an opaque image gets alpha 255.
    if (sixteenBit)
        png_set_filler(s.png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(s.png);
    png_read_update_info(s.png, s.info);
    const int channels = png_get_channels(s.png, s.info);
    const size_t rowBytes = png_get_rowbytes(s.png, s.info);
    if ((channels != 3 && channels != 4) || rowBytes != static_cast<size_t>(width) * static_cast<size_t>(channels))
        return false;
    s.pixels = static_cast<uint8_t*>(std::malloc(rowBytes * height));
    if (s.pixels == nullptr) {
        DebugLog("PNG Error: cannot alloc memory to read PNG");
        return false;
    }
    s.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        s.rows[y] = s.pixels + rowBytes * y;
    png_read_image(s.png, s.rows.data());
    png_read_end(s.png, s.endInfo);

    int format = channels == 3 ? kPixelRGB888 : kPixelRGBA8888;
    if (sixteenBit) {
        const size_t count = static_cast<size_t>(width) * height;
        auto* packed = static_cast<uint16_t*>(std::malloc(count * sizeof(uint16_t)));
        if (packed == nullptr) {
            DebugLog("PNG Error: cannot alloc memory to read PNG");
            return false;
        }
        for (size_t i = 0; i < count; ++i)
            packed[i] = Pack16(requested, s.pixels + i * 4);
        std::free(s.pixels);
        s.pixels = reinterpret_cast<uint8_t*>(packed);
        format = requested;
    } else if (requested != kPixelNone && requested != format) {
        // The texture keeps the pixels as read, and says so in its format.
        DebugLog("Explicit PNG format conversion failed!");
    }

    if (*texture == nullptr)
        *texture = new DataTexture();
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    if (uploadNow) {
        (*texture)->CreateGLTexture(s.pixels, format, static_cast<int>(width), static_cast<int>(height), true, w, h);
    } else {
        (*texture)->SetFormatAndSize(format, w, h);
        (*texture)->SetRawData(s.pixels);
        s.pixels = nullptr;
    }
    return true;
}

} // namespace

bool DecodePNGMemory(const uint8_t* bytes, size_t size, DataTexture** texture, bool uploadNow)
{
    if (bytes == nullptr || texture == nullptr || size < 8 || png_sig_cmp(bytes, 0, 8) != 0)
        return false;
    MemoryReader reader{bytes, size, 8};
    DecodeState state;
    return DecodeWithState(state, reader, texture, uploadNow);
}

bool DecodePNGFile(const char* path, DataTexture** texture, bool uploadNow)
{
    if (path == nullptr)
        return false;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return false;
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t read = 0;
    while ((read = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + read);
    std::fclose(file);
    return DecodePNGMemory(bytes.data(), bytes.size(), texture, uploadNow);
}

bool DecodePlatformImage(const BEPlatformImage& image, uint8_t** pixels, int* format, int* textureWidth,
                         int* textureHeight, float* imageWidth, float* imageHeight)
{
    const int channels = image.channels;
    if (image.width <= 0 || image.height <= 0 || (channels != 1 && channels != 3 && channels != 4)
        || image.pixels.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * static_cast<size_t>(channels))
        return false;
    int tw = image.width;
    int th = image.height;
    MthNextPowerOfTwo(tw);
    MthNextPowerOfTwo(th);
    const int outFormat = channels == 1 ? kPixelA8 : channels == 4 ? kPixelRGBA8888 : kPixelRGB565;
    const size_t bytesPerPixel = static_cast<size_t>(TexturePixelBytes(outFormat));
    auto* out = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(tw) * static_cast<size_t>(th), bytesPerPixel));
    if (out == nullptr)
        return false;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * static_cast<size_t>(channels)];
            uint8_t* q = out + (static_cast<size_t>(y) * static_cast<size_t>(tw) + static_cast<size_t>(x)) * bytesPerPixel;
            if (outFormat == kPixelA8) {
                q[0] = p[0];
            } else if (outFormat == kPixelRGBA8888) {
                // Premultiplied, as the platform's bitmap context draws it.
                for (int c = 0; c < 3; ++c)
                    q[c] = static_cast<uint8_t>((p[c] * p[3] + 127) / 255);
                q[3] = p[3];
            } else {
                const uint8_t rgba[4] = {p[0], p[1], p[2], 255};
                const uint16_t value = Pack16(kPixelRGB565, rgba);
                std::memcpy(q, &value, sizeof value);
            }
        }
    *pixels = out;
    *format = outFormat;
    *textureWidth = tw;
    *textureHeight = th;
    *imageWidth = static_cast<float>(image.width);
    *imageHeight = static_cast<float>(image.height);
    return true;
}
