// The pointer's hover pick on the hilly park at every zoom: microseconds per
// pick over open ground (the land alone: over dry land every point around
// the pointer is searched, over a lake the water is picked at once) and over the busy park (paths, scenery, tall pieces
// and litter), the fastest of several rounds. Arguments: --rounds N (10),
// --zoom Z (that zoom only), --ground N (only N picks over open ground at
// zoom 0 and nothing else: the run to count under callgrind, with
// --toggle-collect=MapPick).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/bench_clock.h"
#include "bench/hilly_park.h"
#include "core/view/projection.h"
#include "core/world/picking.h"
#include "hud/huds/HudGame.h"

namespace {

constexpr int32_t kWidth = 1280, kHeight = 720;

// A dry hill east of the map's middle: no lake within 12 tiles of it.
constexpr int32_t kHillX = 155 * 32 + 16, kHillY = 132 * 32 + 16;

// The main view centred on the hill at a zoom shift.
ViewportView CentredView(int zoom)
{
    const int32_t units = 1 << zoom;
    const MapElement* surface = MapGetSurfaceElement(kHillX, kHillY);
    int32_t cx = 0, cy = 0;
    ViewMapToScreen(kHillX, kHillY, surface != nullptr ? surface->BaseZ() : 0, &cx, &cy, 0);
    return {{nullptr, (cx - kWidth * units / 2) & -units, (cy - kHeight * units / 2) & -units, kWidth * units,
             kHeight * units, 0, static_cast<uint8_t>(zoom)},
            0};
}

// The fastest round of picks at a grid of points across the middle of the
// view, in microseconds per pick.
double TimePicks(const ViewportView& view, int rounds)
{
    double best = 1e30;
    for (int round = 0; round < rounds; round++) {
        int picks = 0;
        const double c0 = BenchCpuMilliseconds();
        for (int32_t y = kHeight / 4; y < kHeight * 3 / 4; y += 37)
            for (int32_t x = kWidth / 4; x < kWidth * 3 / 4; x += 53) {
                PickResult result;
                ViewPickAt(&view, 0, 0, x, y, kPickHover, &result);
                picks++;
            }
        best = std::min(best, (BenchCpuMilliseconds() - c0) * 1e3 / picks);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 10, onlyZoom = -1, ground = 0;
    for (int i = 1; i + 1 < argc; i++) {
        if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--zoom") == 0)
            onlyZoom = std::clamp(std::atoi(argv[i + 1]), 0, 3);
        if (std::strcmp(argv[i], "--ground") == 0)
            ground = std::max(1, std::atoi(argv[i + 1]));
    }
    if (!hilly_park::PrepareSprites(QUARNBY_DATA_DIR)) {
        std::fprintf(stderr, "bench_pick: no sprite file in %s\n", QUARNBY_DATA_DIR);
        return 1;
    }
    if (ground > 0) {
        hilly_park::Build(false);
        const ViewportView view = CentredView(0);
        int land = 0;
        for (int i = 0; i < ground; i++) {
            PickResult result;
            ViewPickAt(&view, 0, 0, kWidth / 2, kHeight / 2, kPickHover, &result);
            land += result.kind == InteractionPickOf(kInteractionTerrain).kind;
        }
        std::printf("%d hover picks over open ground, %d on the land\n", ground, land);
        return land == ground ? 0 : 1;
    }
    std::printf("hover pick on the hilly park, 1280 x 720 view, fastest of %d rounds (us per pick)\n\n", rounds);
    std::printf("| park | zoom 0 | zoom 1 | zoom 2 | zoom 3 |\n|---|---|---|---|---|\n");
    for (int busy = 0; busy < 2; busy++) {
        hilly_park::Build(busy != 0);
        std::printf("| %s |", busy != 0 ? "busy" : "open ground");
        for (int zoom = 0; zoom < 4; zoom++) {
            if (onlyZoom < 0 || onlyZoom == zoom)
                std::printf(" %8.1f |", TimePicks(CentredView(zoom), rounds));
            else
                std::printf("        - |");
        }
        std::printf("\n");
    }
    return 0;
}
