// The figures a player feels, measured on the title park and printed as one
// table against their aims: start-up to the running title park, simulation
// ticks per second with 2,000 guests, a 1920 x 1080 frame of view 0 over the
// busy walk at zoom 0 and 2, and the time to save and to load the park.
// Arguments: --ticks N (ticks timed, 10,000), --frames N (frames timed per zoom, 20).
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "bench/bench_clock.h"
#include "bench/bench_picture.h"
#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/files/park_file_save.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/sim/game_modes.h"
#include "core/sim/tick.h"
#include "core/world/map.h"
#include "draw/paint_threads.h"
#include "draw/view_render.h"
#include "draw/viewport.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/HeadlessRunner.h"
#include "platform/linux/LinuxOptions.h"

namespace {

constexpr int kGuests = 2000;
constexpr int kGround = 14;                 // the title park's land, element units
constexpr int kWalkY = 70;                  // the main walk: tiles 41-96 on this row
constexpr int kWalkFirst = 41;
constexpr int kWalkLast = 96;
constexpr int kBusyX = 50;                  // stalls, flat rides and the coaster's queue around here
constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr float kFrameSeconds = 0.025f;     // one tick due a frame; speed 3 runs ten
constexpr int kFileRounds = 5;

struct Row {
    const char* what;
    double value;
    const char* unit;
    double aim;
    bool lowerIsBetter;
};

// Guests walk in through the gate over minutes of play; the benchmark puts
// the rest of 2,000 on the walk at once, with money to spend.
void GrowToGuests(int guests)
{
    int placed = g_ParkState.guestsInPark;
    for (int i = 0; placed < guests; ++i) {
        const int tx = kWalkFirst + (i * 7) % (kWalkLast - kWalkFirst + 1);
        Entity* guest = GuestCreateAt(tx * kMapTileUnits + 16, kWalkY * kMapTileUnits + 16, kGround * 8);
        if (guest == nullptr)
            break;
        guest->person.outsidePark = 0;
        guest->person.state = 0;
        guest->person.cash = 5000;
        ++placed;
    }
    g_ParkState.guestsInPark = static_cast<uint16_t>(placed);
}

double TicksPerSecond(int ticks)
{
    g_bGameSpeed = 3;
    const uint32_t before = g_uRunTicks;
    const double start = BenchCpuMilliseconds();
    while (g_uRunTicks - before < static_cast<uint32_t>(ticks))
        FrameUpdate(kFrameSeconds);
    const double ms = BenchCpuMilliseconds() - start;
    return (g_uRunTicks - before) * 1000.0 / std::max(ms, 1e-3);
}

// The fastest of the frames: on a shared machine the least disturbed one.
double FrameMilliseconds(int zoom, int frames, std::vector<uint8_t>& pixels)
{
    const int32_t units = 1 << zoom;
    int32_t cx = 0, cy = 0;
    ViewMapToScreen(kBusyX * kMapTileUnits, kWalkY * kMapTileUnits, kGround * 8, &cx, &cy, 0);
    DrawTarget target{pixels.data(), (cx - kWidth * units / 2) & -units, (cy - kHeight * units / 2) & -units,
                      kWidth * units, kHeight * units, 0, static_cast<uint8_t>(zoom)};
    double best = 1e9;
    for (int frame = -2; frame < frames; ++frame) {
        ViewRequestFullRedraw(0);
        const double start = BenchCpuMilliseconds();
        ViewportRender(&target, 0, 0, 0);
        const double ms = BenchCpuMilliseconds() - start;
        ViewsDirtyClear();
        if (frame >= 0)
            best = std::min(best, ms);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    int ticks = 10000;
    int frames = 20;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--ticks") == 0)
            ticks = std::max(100, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--frames") == 0)
            frames = std::max(1, std::atoi(argv[i + 1]));
    }
    const std::filesystem::path docs = std::filesystem::temp_directory_path() / "quarnby-bench-park";
    std::filesystem::remove_all(docs);
    std::filesystem::create_directories(docs);
    BrannicEngineLinux engine(QUARNBY_DATA_DIR, docs.string());
    g_pEngine = &engine;

    LinuxOptions options;
    options.headless = true;
    std::vector<Row> rows;
    std::array<uint64_t, 2> checksums{};
    std::FILE* quiet = std::fopen("/dev/null", "w");
    const double startWall = BenchWallMilliseconds();
    const LinuxRunSetup setup = {1024, 768, false, false};
    const int status = LinuxRunGame(options, quiet, stderr, setup, [&](const LinuxOptions&, std::FILE*, std::FILE* err) {
        rows.push_back({"start-up to the title park", (BenchWallMilliseconds() - startWall) / 1000.0, "s", 1.0, true});
        if (g_bScreenMode != kScreenModeTitle) {
            std::fprintf(err, "bench_park: the title park is not in %s\n", QUARNBY_DATA_DIR);
            return 1;
        }
        GrowToGuests(kGuests);
        FrameUpdate(kFrameSeconds);
        const int guests = g_ParkState.guestsInPark;
        rows.push_back({"ticks per second, title park", TicksPerSecond(ticks), "ticks/s", 10000.0, false});
        std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight);
        ViewsReset();
        // One core: the frames are drawn on the calling thread alone, whose CPU time is taken.
        ViewRenderSetThreads(1);
        rows.push_back({"1080p frame, view 0, zoom 0", FrameMilliseconds(0, frames, pixels), "ms", 4.0, true});
        const uint64_t checksumZoom0 = BenchPictureChecksum(pixels);
        rows.push_back({"1080p frame, view 0, zoom 2", FrameMilliseconds(2, frames, pixels), "ms", 4.0, true});
        checksums = {checksumZoom0, BenchPictureChecksum(pixels)};
        ViewRenderSetThreads(0);

        // The fastest of a few saves and loads, in CPU time: on a shared
        // machine the least disturbed one.
        double save = 1e9;
        double load = 1e9;
        for (int round = 0; round < kFileRounds; ++round) {
            double start = BenchCpuMilliseconds();
            if (FileSaveBegin("bench.sv6", CoreFolderDocuments, 0, 0, 0) == 0 || ParkFileRunSteps(FileSaveStep) != 1) {
                std::fprintf(err, "bench_park: the park could not be saved\n");
                return 1;
            }
            save = std::min(save, BenchCpuMilliseconds() - start);
            start = BenchCpuMilliseconds();
            BeforeLoadSavedPark();
            if (FileLoadBegin("bench.sv6", CoreFolderDocuments) == 0 || ParkFileRunSteps(FileLoadStep) != 1) {
                std::fprintf(err, "bench_park: the park could not be loaded\n");
                return 1;
            }
            SavedParkContinue();
            load = std::min(load, BenchCpuMilliseconds() - start);
        }
        rows.push_back({"save the park", save, "ms", 30.0, true});
        rows.push_back({"load the park", load, "ms", 30.0, true});

        std::printf("\nThe title park with %d guests on one core (CPU time; wall time for the start-up)\n\n",
                    guests);
        std::printf("| measure | result | aim | |\n|---|---|---|---|\n");
        for (const Row& row : rows) {
            const bool met = row.lowerIsBetter ? row.value <= row.aim : row.value >= row.aim;
            std::printf("| %s | %.2f %s | %s %.0f %s | %s |\n", row.what, row.value, row.unit,
                        row.lowerIsBetter ? "<=" : ">=", row.aim, row.unit, met ? "met" : "missed");
        }
        std::printf("\npicture checksums (zoom 0, zoom 2): %016llx %016llx\n",
                    static_cast<unsigned long long>(checksums[0]), static_cast<unsigned long long>(checksums[1]));
        return 0;
    });
    std::fclose(quiet);
    g_pEngine = nullptr;
    std::filesystem::remove_all(docs);
    return status;
}
