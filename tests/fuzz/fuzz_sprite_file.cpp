// Feeds arbitrary bytes to the sprite file reader. A sprite file holds a
// fixed 29,357 entries, far more than a fuzzer should mutate, so the first
// byte picks: odd, the input is the whole file; even, the input gives the
// first entries and their image data (a count byte, that many 16-byte
// entries with offsets into the input's data, then the data) and a table of
// empty images fills the rest. The first 256 images of what loads are drawn.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "draw/draw_target.h"
#include "draw/palette.h"
#include "draw/sprite.h"
#include "draw/sprite_file.h"
#include "fuzz_env.h"

namespace {
constexpr uint32_t kImageCount = 29357;

// The table of empty images the input's entries are laid over.
const std::vector<uint8_t>& EmptyTable()
{
    static const std::vector<uint8_t> s_table =
        SpriteImageTableBuild(std::vector<SpriteImage>(kImageCount, SpriteImageEmpty()));
    return s_table;
}

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t{p[3]} << 24; }
void PutLe32(uint8_t* p, uint32_t value)
{
    for (int i = 0; i < 4; i++)
        p[i] = static_cast<uint8_t>(value >> (8 * i));
}

std::vector<uint8_t> Fitted(const uint8_t* body, size_t length)
{
    std::vector<uint8_t> file = EmptyTable();
    if (length == 0)
        return file;
    const size_t count = std::min<size_t>(body[0], (length - 1) / kSpriteTableEntrySize);
    const uint8_t* entries = body + 1;
    const uint8_t* data = entries + count * kSpriteTableEntrySize;
    const size_t dataLength = length - 1 - count * kSpriteTableEntrySize;
    const uint32_t base = Le32(file.data() + 4);   // the input's data follows the empty images'
    for (size_t i = 0; i < count; i++) {
        uint8_t* entry = file.data() + kSpriteTableHeaderSize + i * kSpriteTableEntrySize;
        std::memcpy(entry, entries + i * kSpriteTableEntrySize, kSpriteTableEntrySize);
        PutLe32(entry, Le32(entry) + base);
    }
    file.insert(file.end(), data, data + dataLength);
    PutLe32(file.data() + 4, base + static_cast<uint32_t>(dataLength));
    return file;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path s_Path = [] {
        PaletteRemapsBuild();
        return FuzzCoreSetUp("sprites").data / "g1.dat";
    }();
    if (size < 1 || size > (4u << 20))
        return 0;
    const std::vector<uint8_t> file = (data[0] & 1) ? std::vector<uint8_t>(data + 1, data + size) : Fitted(data + 1, size - 1);
    FuzzWriteFile(s_Path, file.data(), file.size());
    if (SpriteFileLoadFrom(s_Path.c_str()) == 0)
        return 0;
    // Every image the input gave, drawn plain and remapped onto a small target.
    static std::vector<uint8_t> s_Pixels(64 * 64);
    DrawTarget target = {s_Pixels.data(), -32, -32, 64, 64, 0, 0};
    for (uint32_t id = 0; id < 256; id++) {
        SpriteDraw(&target, id, 0, 0);
        SpriteDraw(&target, ImageIdWithColours(id, 3, 7), 0, 0, 5);
    }
    SpriteFileUnload();
    return 0;
}
