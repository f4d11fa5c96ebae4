// Sprite drawing speed: 10,000 mixed sprites (raw and run-length, plain,
// remapped and see-through, some clipped) into a 1920 x 1080 target.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "core/base/random.h"
#include "draw/draw_target.h"
#include "draw/palette.h"
#include "draw/sprite.h"
#include "draw/sprite_file.h"

namespace {

// Builds four small images in memory, enters them in the global sprite table and times 10,000
// draws of them at zoom 0 and 1. The list of ids and positions is made before the timed loop, so
// an iteration holds little but SpriteDraw calls. PrepareImages has to run before the first draw,
// because the ids point at the table entries it fills.
constexpr uint32_t kBenchImageBase = kSpriteObjectImageBase;
constexpr int kBenchImageKinds = 4;

void PrepareImages()
{
    static bool s_done = false;
    // The sprite table keeps raw pointers into these buffers, so they must outlive the function.
    // Growth of the outer vector moves the inner ones without moving their heap blocks.
    static std::vector<std::vector<uint8_t>> s_keep;
    if (s_done)
        return;
    s_done = true;
    PaletteRemapsBuild();
    // A land-sized diamond, a post, a wide wall and a raw block.
    const int sizes[kBenchImageKinds][2] = {{64, 32}, {6, 40}, {96, 48}, {32, 32}};
    for (int k = 0; k < kBenchImageKinds; k++) {
        const int w = sizes[k][0], h = sizes[k][1];
        std::vector<uint8_t> pixels(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                // For the 64 x 32 diamond, row 0 keeps only x = 32, row 8 keeps 16 to 48 and row
                // 16 the full width.
                const bool inside = k != 0 || std::abs(x - w / 2) * h <= (h / 2 - std::abs(y - h / 2)) * w;
                pixels[y * w + x] = inside ? static_cast<uint8_t>(kPalettePrimaryRemapFirst + (x + y) % 12) : 0;
            }
        SpriteImage image = k == 3 ? SpriteImage{} : SpriteImageFromPixels(pixels.data(), w, h, -w / 2, -h);
        if (k == 3) {
            image.width = static_cast<int16_t>(w);
            image.height = static_cast<int16_t>(h);
            image.xOffset = static_cast<int16_t>(-w / 2);
            image.yOffset = static_cast<int16_t>(-h);
            image.flags = kSpriteFlagRaw;
            image.data = pixels;
        }
        s_keep.push_back(std::move(image.data));
        g_aSpriteElements[kBenchImageBase + k] = {s_keep.back().data(), image.width, image.height,
                                                   image.xOffset,       image.yOffset, image.flags, 0};
    }
}

void BM_SpriteDraw10000(benchmark::State& state)
{
    PrepareImages();
    const int zoom = static_cast<int>(state.range(0));
    std::vector<uint8_t> pixels(1920 * 1080);
    // The extent grows with the zoom while the buffer stays 1920 x 1080 pixels: zoom 1 covers 3840
    // x 2160.
    DrawTarget target{pixels.data(), 0, 0, 1920 << zoom, 1080 << zoom, 0, static_cast<uint8_t>(zoom)};
    // Fixed positions and modes, from the game's own random generator.
    uint32_t s0 = 0x1234, s1 = 0x5678;
    struct Draw {
        uint32_t id;
        int32_t x, y;
    };
    std::vector<Draw> draws(10000);
    const uint32_t modes[4] = {0, ImageIdWithPrimary(0, 7), ImageIdWithColours(0, 3, 20), ImageIdBlended(0, 32)};
    for (Draw& d : draws) {
        const uint32_t r = RandomNextFrom(&s0, &s1);
        // The low two bits of r pick the image, bits 4 and 5 the mode: 0x25 gives image 1 with
        // modes[2].
        d.id = (kBenchImageBase + r % kBenchImageKinds) | modes[(r >> 4) & 3];
        // The cast to signed comes before the subtraction, so x runs from -30 to 1949 at zoom 0
        // and some sprites cross the edges.
        d.x = static_cast<int32_t>(RandomNextFrom(&s0, &s1) % (1980u << zoom)) - 30;
        d.y = static_cast<int32_t>(RandomNextFrom(&s0, &s1) % (1140u << zoom)) - 10;
    }
    for (auto _ : state) {
        for (const Draw& d : draws)
            SpriteDraw(&target, d.id, d.x, d.y);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(draws.size()));
}
BENCHMARK(BM_SpriteDraw10000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
