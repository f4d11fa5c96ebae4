// One 1920 x 1080 frame of the main view over the busy hilly park, at every
// zoom level, drawn by the view renderer with the built sprite file: CPU time
// per frame on one drawing thread and wall time per frame on the default
// drawing threads of the machine (every column dirty: each strip painted,
// sorted and drawn), printed as a table, with a checksum of each zoom's
// picture so that two builds can be compared for identical output (the two
// rows must draw the same pictures). Arguments: --frames N (frames timed per
// cell, 40), --zoom Z (that zoom only), --rotation R (view rotation, 0),
// --threads N (the second row's drawing threads instead of the default).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "bench/bench_clock.h"
#include "bench/bench_picture.h"
#include "bench/hilly_park.h"
#include "core/base/invalidate.h"
#include "core/sim/tick.h"
#include "draw/paint_threads.h"
#include "draw/view_render.h"
#include "draw/viewport.h"

namespace {

constexpr int32_t kWidth = 1920, kHeight = 1080;

struct Timing {
    double cpu;    // CPU time of the calling thread, ms
    double wall;   // wall time, ms
};

struct Timings {
    Timing fastest;   // on a shared machine the frame least disturbed by other work
    Timing median;    // what a player sees from frame to frame
};

Timing Nth(std::vector<double>& cpu, std::vector<double>& wall, size_t n)
{
    std::nth_element(cpu.begin(), cpu.begin() + n, cpu.end());
    std::nth_element(wall.begin(), wall.begin() + n, wall.end());
    return {cpu[n], wall[n]};
}

// The fastest and the median of the timed frames at the zoom shift.
Timings TimeFrame(int zoom, int rotation, int frames, std::vector<uint8_t>& pixels)
{
    const int32_t units = 1 << zoom;
    int32_t cx, cy;
    ViewMapToScreen(hilly_park::kSide * 16, hilly_park::kSide * 16, 18 * 8, &cx, &cy, rotation);
    DrawTarget target{pixels.data(), (cx - kWidth * units / 2) & -units, (cy - kHeight * units / 2) & -units,
                      kWidth * units, kHeight * units, 0, static_cast<uint8_t>(zoom)};
    std::vector<double> cpu, wall;
    for (int frame = -3; frame < frames; frame++) {
        ViewRequestFullRedraw(0);
        const double c0 = BenchCpuMilliseconds(), w0 = BenchWallMilliseconds();
        ViewportRender(&target, 0, rotation, 0);
        const double c1 = BenchCpuMilliseconds(), w1 = BenchWallMilliseconds();
        ViewsDirtyClear();
        if (frame >= 0) {
            cpu.push_back(c1 - c0);
            wall.push_back(w1 - w0);
        }
    }
    return {Nth(cpu, wall, 0), Nth(cpu, wall, cpu.size() / 2)};
}

} // namespace

int main(int argc, char** argv)
{
    int frames = 40, onlyZoom = -1, rotation = 0, threads = 0;
    for (int i = 1; i + 1 < argc; i++) {
        if (std::strcmp(argv[i], "--frames") == 0)
            frames = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--zoom") == 0)
            onlyZoom = std::clamp(std::atoi(argv[i + 1]), 0, 3);
        if (std::strcmp(argv[i], "--rotation") == 0)
            rotation = std::atoi(argv[i + 1]) & 3;
        if (std::strcmp(argv[i], "--threads") == 0)
            threads = std::atoi(argv[i + 1]);
    }
    if (!hilly_park::PrepareSprites(QUARNBY_DATA_DIR)) {
        std::fprintf(stderr, "bench_frame: no sprite file in %s\n", QUARNBY_DATA_DIR);
        return 1;
    }
    hilly_park::Build(true);
    ViewsReset();
    g_aViews[0].rotation = static_cast<uint8_t>(rotation);
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight);

    std::printf("1920 x 1080 frame of the busy hilly park, view 0: the fastest of %d frames / their median (ms)\n\n",
                frames);
    std::printf("| threads | zoom 0 | zoom 1 | zoom 2 | zoom 3 |\n|---|---|---|---|---|\n");
    // The first row: one drawing thread, CPU time; the second: all cores
    // (the default drawing threads), wall time.
    ViewRenderSetThreads(threads);
    const int allCores = ViewRenderThreads();
    uint64_t checksums[2][4] = {};
    for (int row = 0; row < 2; row++) {
        ViewRenderSetThreads(row == 0 ? 1 : allCores);
        if (row == 0)
            std::printf("| 1 (CPU) |");
        else
            std::printf("| all cores: %d (wall) |", allCores);
        for (int zoom = 0; zoom < 4; zoom++) {
            if (onlyZoom < 0 || onlyZoom == zoom) {
                std::fill(pixels.begin(), pixels.end(), uint8_t{0});
                const Timings timings = TimeFrame(zoom, rotation, frames, pixels);
                if (row == 0)
                    std::printf(" %6.2f / %6.2f |", timings.fastest.cpu, timings.median.cpu);
                else
                    std::printf(" %6.2f / %6.2f |", timings.fastest.wall, timings.median.wall);
                checksums[row][zoom] = BenchPictureChecksum(pixels);
            } else {
                std::printf("               - |");
            }
        }
        std::printf("\n");
    }
    ViewRenderSetThreads(0);
    std::printf("\npicture checksums:");
    for (int zoom = 0; zoom < 4; zoom++)
        std::printf(" %016llx", static_cast<unsigned long long>(checksums[0][zoom]));
    std::printf("\n");
    if (std::memcmp(checksums[0], checksums[1], sizeof checksums[0]) != 0) {
        std::printf("the drawing threads drew other pictures:");
        for (int zoom = 0; zoom < 4; zoom++)
            std::printf(" %016llx", static_cast<unsigned long long>(checksums[1][zoom]));
        std::printf("\n");
        return 1;
    }
    return 0;
}
