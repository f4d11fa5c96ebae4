// The view renderer over land: a full 2,048 x 1,024 main view at zoom 0 of a
// 256 x 256 map of rolling hills with lakes, drawn with the built sprite file.
// Reports the time of one frame (every strip painted, sorted and drawn).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/hilly_park.h"
#include "core/base/invalidate.h"
#include "core/sim/tick.h"
#include "draw/view_render.h"
#include "draw/viewport.h"

namespace {

using hilly_park::kSide;

void BM_RenderHillyView(benchmark::State& state)
{
    if (!hilly_park::PrepareSprites(QUARNBY_DATA_DIR)) {
        state.SkipWithError("no sprite file in the data folder");
        return;
    }
    hilly_park::Build(false);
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
