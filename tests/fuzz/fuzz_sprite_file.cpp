// Feeds arbitrary bytes to the sprite file reader, from memory. A sprite file
// holds a fixed 29,357 entries, far more than a fuzzer should mutate, so the
// first byte picks: odd, the input is the whole file; even, the input gives a
// few entries and their image data (a count byte, that many 16-byte entries
// with offsets into the input's data, then the data), each read by the entry
// reader as the file's reader reads it. Every image that passes is drawn,
// plain and remapped, onto a small target.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "draw/draw_target.h"
#include "draw/palette.h"
#include "draw/sprite.h"
#include "draw/sprite_file.h"
#include "fuzz_env.h"

namespace {
void DrawImage(uint32_t id)
{
    static std::vector<uint8_t> s_Pixels(64 * 64);
    DrawTarget target = {s_Pixels.data(), -32, -32, 64, 64, 0, 0};
    SpriteDraw(&target, id, 0, 0);
    SpriteDraw(&target, ImageIdWithColours(id, 3, 7), 0, 0, 5);
}

void ReadEntries(const uint8_t* body, size_t length)
{
    if (length == 0)
        return;
    const size_t count = std::min<size_t>(body[0], (length - 1) / kSpriteTableEntrySize);
    const uint8_t* entries = body + 1;
    const uint8_t* data = entries + count * kSpriteTableEntrySize;
    const uint32_t dataSize = static_cast<uint32_t>(length - 1 - count * kSpriteTableEntrySize);
    for (uint32_t id = 0; id < count; id++) {
        SpriteElement image;
        if (!SpriteTableEntryRead(entries, data, dataSize, id, &image))
            continue;
        g_aSpriteElements[id] = image;
        DrawImage(id);
    }
    for (uint32_t id = 0; id < count; id++)
        g_aSpriteElements[id] = SpriteElement{};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool s_Ready = [] {
        FuzzQuietLog();
        PaletteRemapsBuild();
        return true;
    }();
    (void)s_Ready;
    if (size < 1 || size > (4u << 20))
        return 0;
    if ((data[0] & 1) == 0) {
        // The bytes the entries point into stay the input's own copy while drawn.
        const std::vector<uint8_t> body(data + 1, data + size);
        ReadEntries(body.data(), body.size());
        return 0;
    }
    if (SpriteFileLoadBytes(std::vector<uint8_t>(data + 1, data + size), "the input") == 0)
        return 0;
    for (uint32_t id = 0; id < 256; id++)
        DrawImage(id);
    SpriteFileUnload();
    return 0;
}
