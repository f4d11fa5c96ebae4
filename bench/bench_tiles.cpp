// The view renderer over land: a full 2,048 x 1,024 main view at zoom 0 of a
// 256 x 256 map of rolling hills with lakes, drawn with the built sprite file.
// Reports the time of one frame (every strip painted, sorted and drawn).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/base/invalidate.h"
#include "core/park_state.h"
#include "core/sim/tick.h"
#include "core/world/map.h"
#include "draw/palette.h"
#include "draw/sprite.h"
#include "draw/viewport.h"

namespace {

constexpr int kSide = kMapTilesPerSide;
constexpr int kWaterStep = 8;        // lakes fill everything below 8 steps (z 128)

// Corner heights in steps on the grid of tile corners: gentle hills, never
// more than a step between neighbouring corners.
int VertexStep(int x, int y)
{
    const double h = 9.0 + 3.2 * std::sin(x * 0.11) * std::cos(y * 0.07) + 2.1 * std::sin((x + 2 * y) * 0.045) +
                     1.2 * std::cos(x * 0.23 + y * 0.19);
    return std::max(2, static_cast<int>(std::lround(h)));
}

// A surface fitting the four corner heights: base at the lowest corner, a raised
// bit for each corner a step above it, the steep form for a corner two steps up.
MapElement SurfaceFor(int tx, int ty)
{
    // Corners 0 (+x +y), 1 (+x -y), 2 (-x -y), 3 (-x +y).
    const int h[4] = {VertexStep(tx + 1, ty + 1), VertexStep(tx + 1, ty), VertexStep(tx, ty), VertexStep(tx, ty + 1)};
    const int low = *std::min_element(h, h + 4);
    uint8_t slope = 0;
    for (int k = 0; k < 4; k++)
        if (h[k] > low)
            slope |= static_cast<uint8_t>(1 << k);
    for (int k = 0; k < 4; k++)
        if (h[k] >= low + 2 && slope == (0x0F & ~(1 << ((k + 2) & 3))))
            slope |= 0x10;
    MapElement e = {};
    const bool edge = tx == 0 || ty == 0 || tx == kSide - 1 || ty == kSide - 1;
    e.baseHeight = e.clearanceHeight = static_cast<uint8_t>(edge ? 2 : low * 2);
    e.data[0] = edge ? 0 : slope;
    e.data[1] = static_cast<uint8_t>(!edge && low < kWaterStep ? kWaterStep : 0);
    e.data[2] = static_cast<uint8_t>((tx * 7 + ty * 13) % 7);   // every grass length
    e.data[3] = 0x20;
    return e;
}

void BuildHillyMap()
{
    g_uMapSize = kSide;
    MapElement* slot = g_pElementStoreBase;
    for (int ty = 0; ty < kSide; ty++)
        for (int tx = 0; tx < kSide; tx++) {
            *slot = SurfaceFor(tx, ty);
            slot->SetLastOfTile(true);
            slot++;
        }
    MapRebuildTilePointers();
}

bool PrepareSprites()
{
    static int s_loaded = -1;
    if (s_loaded < 0) {
        s_loaded = SpriteFileLoadFrom((std::string(QUARNBY_DATA_DIR) + "/g1.dat").c_str()) != 0;
        PaletteRemapsBuild();
    }
    return s_loaded == 1;
}

void BM_RenderHillyView(benchmark::State& state)
{
    if (!PrepareSprites()) {
        state.SkipWithError("no sprite file in the data folder");
        return;
    }
    BuildHillyMap();
    ViewsReset();
    const int rotation = static_cast<int>(state.range(0));
    constexpr int32_t kWidth = 2048, kHeight = 1024;
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight);
    int32_t cx, cy;
    ViewMapToScreen(kSide * 16, kSide * 16, 18 * 8, &cx, &cy, rotation);
    DrawTarget target{pixels.data(), cx - kWidth / 2, cy - kHeight / 2, kWidth, kHeight, 0, 0};
    g_aViews[0].rotation = static_cast<uint8_t>(rotation);
    for (auto _ : state) {
        ViewRequestFullRedraw(0);
        ViewportRender(&target, 0, rotation, 0);
        ViewsDirtyClear();
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                             benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderHillyView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
