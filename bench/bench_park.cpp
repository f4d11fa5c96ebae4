// The figures a player feels, measured on the title park and printed as one
// table against their aims: start-up to the running title park (a player's
// every start but the first, which also builds the object index: that one is
// run first in a process of its own and shown beside it), simulation
// ticks per second with 500, 2,000 and 8,000 guests spread over its paths
// (each count on the title park as it loads), a 1920 x 1080 frame of view 0
// over the busy walk at zoom 0 and 2 with 2,000 guests, and the time to save
// and to load the park. Arguments: --ticks N (ticks timed per count, 10,000),
// --frames N (frames timed per zoom, 20), --guests N (that count's ticks only),
// --save FILE (the park after the last count's ticks, written to FILE, so that
// two builds' runs can be compared byte for byte), --zoom Z (frames at that
// zoom, 0-3, alone), --rotation R (view rotation of the frames, 0).
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "bench/bench_clock.h"
#include "bench/bench_picture.h"
#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/files/park_file_info.h"
#include "core/files/park_file_save.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/sim/game_modes.h"
#include "core/sim/tick.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "draw/paint_threads.h"
#include "draw/view_render.h"
#include "draw/viewport.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/HeadlessRunner.h"
#include "platform/linux/LinuxOptions.h"

namespace {

constexpr int kCrowds[] = {500, 2000, 8000}; // the guest counts whose ticks are timed
constexpr int kFrameGuests = 2000;          // the crowd of the timed frames
constexpr double kTicksAim = 20000.0;       // ticks a second with 2,000 guests
constexpr double kGrowthAim = 4.5;          // a tick of 8,000 guests against one of 2,000
constexpr double kStartupAim = 150.0;       // ms, wall time to the running title park
constexpr double kFrameAimZoom0 = 3.0;      // ms, a 1080p frame at zoom 0
constexpr double kFrameAimZoom2 = 6.0;      // ms, a 1080p frame at zoom 2
constexpr double kFileAim = 30.0;           // ms, a save and a load each
constexpr int kGround = 14;                 // the title park's land, element units
constexpr int kWalkY = 70;                  // the main walk runs along this row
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

// The park's plain path tiles (no queues), as map units of their centres and
// the height of the path, in map order.
struct PathTile {
    int32_t x, y, z;
};

std::vector<PathTile> ParkPathTiles()
{
    std::vector<PathTile> tiles;
    for (int32_t ty = 1; ty < kMapTilesPerSide - 1; ++ty)
        for (int32_t tx = 1; tx < kMapTilesPerSide - 1; ++tx) {
            const MapElement* path = MapTileFind(tx * kMapTileUnits, ty * kMapTileUnits, [](const MapElement& element) {
                return element.GetType() == MapElementType::Footpath && !PathIsQueue(element);
            });
            if (path != nullptr)
                tiles.push_back({tx * kMapTileUnits + 16, ty * kMapTileUnits + 16, path->BaseZ()});
        }
    return tiles;
}

// Guests walk in through the gate over minutes of play; the benchmark puts
// the rest of the count in the park at once, with money to spend, spread over
// its paths as a crowd stands: a few to a tile, each tile in turn.
int GrowToGuests(int guests)
{
    const std::vector<PathTile> tiles = ParkPathTiles();
    int placed = g_ParkState.guestsInPark;
    for (size_t i = 0; placed < guests && !tiles.empty(); ++i) {
        const PathTile& tile = tiles[(i * 7919) % tiles.size()];
        const int32_t spread = static_cast<int32_t>(i % 5) * 3 - 6;
        Entity* guest = GuestCreateAt(tile.x + spread, tile.y - spread, tile.z);
        if (guest == nullptr)
            break;
        guest->person.outsidePark = 0;
        guest->person.state = 0;
        guest->person.cash = 5000;
        ++placed;
    }
    g_ParkState.guestsInPark = static_cast<uint16_t>(placed);
    return placed;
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

// The median of the frames, what a player sees from frame to frame (the
// aims are medians).
double FrameMilliseconds(int zoom, int rotation, int frames, std::vector<uint8_t>& pixels)
{
    const int32_t units = 1 << zoom;
    int32_t cx = 0, cy = 0;
    ViewMapToScreen(kBusyX * kMapTileUnits, kWalkY * kMapTileUnits, kGround * 8, &cx, &cy, rotation);
    DrawTarget target{pixels.data(), (cx - kWidth * units / 2) & -units, (cy - kHeight * units / 2) & -units,
                      kWidth * units, kHeight * units, 0, static_cast<uint8_t>(zoom)};
    std::vector<double> times;
    for (int frame = -2; frame < frames; ++frame) {
        ViewRequestFullRedraw(0);
        const double start = BenchCpuMilliseconds();
        ViewportRender(&target, 0, rotation, 0);
        const double ms = BenchCpuMilliseconds() - start;
        ViewsDirtyClear();
        if (frame >= 0)
            times.push_back(ms);
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

bool SaveBenchPark(const char* name, std::FILE* err)
{
    if (FileSaveBegin(name, CoreFolderDocuments, 0, 0, 0) != 0 && ParkFileRunSteps(FileSaveStep) == 1)
        return true;
    std::fprintf(err, "bench_park: the park could not be saved\n");
    return false;
}

// The first start in a new documents folder, which builds the object index
// there, run in a child process so that the timed start after it is a
// player's next one. Returns its wall time in ms, or a negative value when it
// failed.
double FirstStartMilliseconds(const std::filesystem::path& docs)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1.0;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return -1.0;
    }
    if (child == 0) {
        close(pipeEnds[0]);
        BrannicEngineLinux engine(QUARNBY_DATA_DIR, docs.string());
        g_pEngine = &engine;
        LinuxOptions options;
        options.headless = true;
        std::FILE* quiet = std::fopen("/dev/null", "w");
        double ms = -1.0;
        const double start = BenchWallMilliseconds();
        const LinuxRunSetup setup = {1024, 768, false, false};
        const int status = LinuxRunGame(options, quiet, stderr, setup, [&](const LinuxOptions&, std::FILE*, std::FILE*) {
            ms = BenchWallMilliseconds() - start;
            return 0;
        });
        if (status != 0)
            ms = -1.0;
        const bool written = write(pipeEnds[1], &ms, sizeof ms) == static_cast<ssize_t>(sizeof ms);
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    double ms = -1.0;
    if (read(pipeEnds[0], &ms, sizeof ms) != static_cast<ssize_t>(sizeof ms))
        ms = -1.0;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1.0;
}

bool LoadBenchPark(const char* name, std::FILE* err)
{
    BeforeLoadSavedPark();
    if (FileLoadBegin(name, CoreFolderDocuments) == 0 || ParkFileRunSteps(FileLoadStep) != 1) {
        std::fprintf(err, "bench_park: the park could not be loaded\n");
        return false;
    }
    SavedParkContinue();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    int ticks = 10000;
    int frames = 20;
    int onlyZoom = -1;
    int rotation = 0;
    std::vector<int> crowds(std::begin(kCrowds), std::end(kCrowds));
    std::filesystem::path savePath;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--ticks") == 0)
            ticks = std::max(100, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--frames") == 0)
            frames = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--guests") == 0)
            crowds = {std::max(0, std::atoi(argv[i + 1]))};
        if (std::strcmp(argv[i], "--zoom") == 0)
            onlyZoom = std::clamp(std::atoi(argv[i + 1]), 0, 3);
        if (std::strcmp(argv[i], "--rotation") == 0)
            rotation = std::atoi(argv[i + 1]) & 3;
        if (std::strcmp(argv[i], "--save") == 0)
            savePath = std::filesystem::absolute(argv[i + 1]);
    }
    // A folder of this run's own: runs of several builds side by side must not
    // sweep each other's saves.
    const std::filesystem::path docs =
        std::filesystem::temp_directory_path() / ("quarnby-bench-park-" + std::to_string(getpid()));
    std::filesystem::remove_all(docs);
    std::filesystem::create_directories(docs);
    const double firstStart = FirstStartMilliseconds(docs);
    if (firstStart < 0.0) {
        std::fprintf(stderr, "bench_park: the first start-up failed\n");
        std::filesystem::remove_all(docs);
        return 1;
    }
    BrannicEngineLinux engine(QUARNBY_DATA_DIR, docs.string());
    g_pEngine = &engine;

    LinuxOptions options;
    options.headless = true;
    std::vector<Row> rows;
    std::vector<std::pair<int, uint64_t>> checksums;   // zoom, picture checksum
    std::FILE* quiet = std::fopen("/dev/null", "w");
    const double startWall = BenchWallMilliseconds();
    const LinuxRunSetup setup = {1024, 768, false, false};
    const int status = LinuxRunGame(options, quiet, stderr, setup, [&](const LinuxOptions&, std::FILE*, std::FILE* err) {
        rows.push_back({"start-up to the title park", BenchWallMilliseconds() - startWall, "ms", kStartupAim, true});
        rows.push_back({"first start-up (builds the object index)", firstStart, "ms", 0.0, true});
        if (g_bScreenMode != kScreenModeTitle) {
            std::fprintf(err, "bench_park: the title park is not in %s\n", QUARNBY_DATA_DIR);
            return 1;
        }
        // Each crowd starts from the title park as it loaded, kept in a save.
        if (!SaveBenchPark("bench-title.sv6", err))
            return 1;
        std::vector<std::pair<int, double>> perTick;   // guests, microseconds a tick
        std::vector<std::string> names;                  // the rows' texts, kept for the table
        names.reserve(crowds.size());
        for (const int crowd : crowds) {
            if (!LoadBenchPark("bench-title.sv6", err))
                return 1;
            const int guests = GrowToGuests(crowd);
            FrameUpdate(kFrameSeconds);
            const double rate = TicksPerSecond(ticks);
            perTick.push_back({guests, 1e6 / rate});
            names.push_back("ticks per second, " + std::to_string(guests) + " guests");
            rows.push_back({names.back().c_str(), rate, "ticks/s", crowd == kFrameGuests ? kTicksAim : 0.0, false});
        }
        if (!savePath.empty()) {
            if (!SaveBenchPark("bench-ticked.sv6", err))
                return 1;
            std::error_code copied;
            std::filesystem::copy_file(docs / "bench-ticked.sv6", savePath,
                                       std::filesystem::copy_options::overwrite_existing, copied);
            if (copied) {
                std::fprintf(err, "bench_park: %s could not be written: %s\n", savePath.c_str(),
                             copied.message().c_str());
                return 1;
            }
        }
        if (perTick.size() == 3)
            rows.push_back({"a tick of 8,000 guests against 2,000", perTick[2].second / perTick[1].second, "x",
                            kGrowthAim, true});
        if (!LoadBenchPark("bench-title.sv6", err))
            return 1;
        GrowToGuests(kFrameGuests);
        FrameUpdate(kFrameSeconds);
        const int guests = g_ParkState.guestsInPark;
        std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight);
        ViewsReset();
        // One core: the frames are drawn on the calling thread alone, whose CPU time is taken.
        ViewRenderSetThreads(1);
        std::vector<std::string> frameNames;
        const std::vector<int> zooms = onlyZoom >= 0 ? std::vector<int>{onlyZoom} : std::vector<int>{0, 2};
        frameNames.reserve(zooms.size());
        for (const int zoom : zooms) {
            frameNames.push_back("1080p frame, view 0, zoom " + std::to_string(zoom) + " (median)" +
                                 (rotation != 0 ? ", rotation " + std::to_string(rotation) : std::string()));
            rows.push_back({frameNames.back().c_str(), FrameMilliseconds(zoom, rotation, frames, pixels), "ms",
                            zoom == 0 ? kFrameAimZoom0 : zoom == 2 ? kFrameAimZoom2 : 0.0, true});
            checksums.push_back({zoom, BenchPictureChecksum(pixels)});
        }
        ViewRenderSetThreads(0);

        // The fastest of a few saves and loads, in CPU time: on a shared
        // machine the least disturbed one.
        double save = 1e9;
        double load = 1e9;
        double check = 1e9;
        for (int round = 0; round < kFileRounds; ++round) {
            double start = BenchCpuMilliseconds();
            if (!SaveBenchPark("bench.sv6", err))
                return 1;
            save = std::min(save, BenchCpuMilliseconds() - start);
            // What the load screen runs before it offers the park in play up.
            start = BenchCpuMilliseconds();
            if (ParkFileCheckSavedPark("bench.sv6", CoreFolderDocuments) != 0) {
                std::fprintf(err, "bench_park: the saved park does not pass the check before a load\n");
                return 1;
            }
            check = std::min(check, BenchCpuMilliseconds() - start);
            start = BenchCpuMilliseconds();
            if (!LoadBenchPark("bench.sv6", err))
                return 1;
            load = std::min(load, BenchCpuMilliseconds() - start);
        }
        rows.push_back({"save the park", save, "ms", kFileAim, true});
        rows.push_back({"load the park", load, "ms", kFileAim, true});
        rows.push_back({"check the park before a load", check, "ms", kFileAim, true});

        std::printf("\nThe title park with %d guests on one core (CPU time; wall time for the start-up)\n\n",
                    guests);
        std::printf("| measure | result | aim | |\n|---|---|---|---|\n");
        for (const Row& row : rows) {
            if (row.aim == 0.0) {
                std::printf("| %s | %.2f %s | | |\n", row.what, row.value, row.unit);
                continue;
            }
            const bool met = row.lowerIsBetter ? row.value <= row.aim : row.value >= row.aim;
            std::printf("| %s | %.2f %s | %s %g %s | %s |\n", row.what, row.value, row.unit,
                        row.lowerIsBetter ? "<=" : ">=", row.aim, row.unit, met ? "met" : "missed");
        }
        std::printf("\npicture checksums:");
        for (const auto& [zoom, checksum] : checksums)
            std::printf(" zoom %d %016llx", zoom, static_cast<unsigned long long>(checksum));
        std::printf("\n");
        return 0;
    });
    std::fclose(quiet);
    g_pEngine = nullptr;
    std::filesystem::remove_all(docs);
    return status;
}
