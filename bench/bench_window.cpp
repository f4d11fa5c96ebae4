// The windowed game's frame: the title park under its HUD in a real window
// (software GL, under Xvfb when there is no desktop), at 1280 x 720 and
// 1920 x 1080, on one core. Each size runs in a child process of its own,
// pinned to one processor with the park's drawing and the GL rasteriser on
// that one thread, and the wall time of every frame is split into the
// update (the simulation with the HUD's logic), the park's drawing, the
// HUD's drawing and presenting the frame (each section waits for its GL
// work). Printed as a table of means per frame, with the median and 95th
// percentile of whole frames. Arguments: --frames N (frames timed per size,
// 200), --size WxH (that size only), --screenshot FILE (a picture of each
// size's last frame, the size put before the extension).
//
// A player's ordinary frame: what a first run opens over the park (the park
// window, the cloud notice, the loading hint's tip, the tutorial tips) is
// closed at once, by a script of input as the window tests use, which also
// steps the game by the frame's period (1/60 s) whatever the frame took, so
// that every run simulates the same frames. QUARNBY_WHOLE_FRAMES=1 draws every frame whole,
// to compare with drawing only what changed.
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "draw/paint_threads.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/LinuxLog.h"
#include "platform/linux/LinuxOptions.h"
#include "platform/linux/LinuxWindowRun.h"

namespace {

constexpr int kWarmFrames = 30;      // the park settles, textures load
constexpr double kFrameAimMs = 16.7; // 60 frames a second at 1920 x 1080

struct Size {
    int width;
    int height;
};

constexpr Size kSizes[] = {{1280, 720}, {1920, 1080}};

// What a child sends back: the means of the sections and the whole frame's
// median and 95th percentile, ms; frames < 0 when the window did not open.
struct Result {
    int frames = -1;
    LinuxFrameSections mean;
    double median = 0.0;
    double p95 = 0.0;
};

// The screens a first run opens over the park: the park window, a dialog
// (the cloud notice), the loading hint and the tutorial tips.
constexpr int kClosedLayouts[] = {37, 9, 47, 48};

// Writes the script that closes them, at every frame (a tip comes back
// later); false when it cannot be written.
bool WriteClosingScript(const std::string& path, int frames)
{
    std::ofstream script(path);
    for (int frame = 1; frame <= frames; ++frame)
        for (int layout : kClosedLayouts)
            script << frame << " close " << layout << "\n";
    return static_cast<bool>(script);
}

// Pins the process to the first processor it may run on.
void UseOneCore()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(cpu, &one);
            sched_setaffinity(0, sizeof one, &one);
            return;
        }
}

Result RunSize(const Size& size, int frames, const std::string& screenshot)
{
    UseOneCore();
    setenv("LP_NUM_THREADS", "0", 1);   // the rasteriser draws on the calling thread
    ViewRenderSetThreads(1);
    char docs[] = "/tmp/quarnby-bench-window-XXXXXX";
    Result result;
    if (mkdtemp(docs) == nullptr)
        return result;
    const std::string script = std::string(docs) + "/bench.input";
    if (WriteClosingScript(script, kWarmFrames + frames)) {
        // The engine's log goes to its file, as in the game.
        auto engine = std::make_unique<BrannicEngineLinux>(QUARNBY_DATA_DIR, docs);
        LinuxLogOpen(docs, false);
        g_pEngine = engine.get();
        std::vector<LinuxFrameSections> sections;
        engine->SetFrameSections(&sections);
        LinuxOptions options;
        options.dataFolder = QUARNBY_DATA_DIR;
        options.docsFolder = docs;
        options.frames = kWarmFrames + frames;
        // Named, the title park plays under the in-game HUD; without a park
        // the window would open on the main menu instead.
        options.openFile = std::string(QUARNBY_DATA_DIR) + "/Quarnby Vale.sc6";
        options.screenshot = screenshot;
        options.inputScript = script;
        std::FILE* quiet = std::fopen("/dev/null", "w");
        const int status = LinuxWindowRun(options, *engine, quiet != nullptr ? quiet : stdout, stderr, size.width,
                                          size.height);
        if (quiet != nullptr)
            std::fclose(quiet);
        engine->SetFrameSections(nullptr);
        g_pEngine = nullptr;
        LinuxLogClose();
        if (status == 0 && static_cast<int>(sections.size()) > kWarmFrames) {
            sections.erase(sections.begin(), sections.begin() + kWarmFrames);
            std::vector<double> totals;
            for (const LinuxFrameSections& frame : sections) {
                result.mean.update += frame.update;
                result.mean.park += frame.park;
                result.mean.hud += frame.hud;
                result.mean.present += frame.present;
                totals.push_back(frame.update + frame.park + frame.hud + frame.present);
            }
            const double count = static_cast<double>(sections.size());
            result.mean = {result.mean.update / count, result.mean.park / count, result.mean.hud / count,
                           result.mean.present / count};
            std::sort(totals.begin(), totals.end());
            result.median = totals[totals.size() / 2];
            result.p95 = totals[std::min(totals.size() - 1, totals.size() * 95 / 100)];
            result.frames = static_cast<int>(sections.size());
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(docs, ignored);
    return result;
}

// Runs one size in a child process (one engine and one window a process).
Result RunChild(const Size& size, int frames, const std::string& screenshot)
{
    Result result;
    int channel[2];
    if (pipe(channel) != 0)
        return result;
    std::fflush(stdout);   // the child would print the parent's buffered lines again
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Result measured = RunSize(size, frames, screenshot);
        const bool sent = write(channel[1], &measured, sizeof measured) == static_cast<ssize_t>(sizeof measured);
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    if (child > 0) {
        if (read(channel[0], &result, sizeof result) != static_cast<ssize_t>(sizeof result))
            result.frames = -1;
        int status = 0;
        waitpid(child, &status, 0);
    }
    close(channel[0]);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    int frames = 200;
    std::string screenshot;
    std::vector<Size> sizes(std::begin(kSizes), std::end(kSizes));
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") == 0) {
            frames = std::max(1, std::atoi(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--size") == 0) {
            Size size{};
            if (std::sscanf(argv[i + 1], "%dx%d", &size.width, &size.height) != 2 || size.width <= 0 ||
                size.height <= 0) {
                std::fprintf(stderr, "bench_window: --size takes WIDTHxHEIGHT\n");
                return 2;
            }
            sizes = {size};
        } else if (std::strcmp(argv[i], "--screenshot") == 0) {
            screenshot = argv[i + 1];
        }
    }
    const char* whole = std::getenv("QUARNBY_WHOLE_FRAMES");
    std::printf("Title park with its HUD in a window, one core, %d frames a size (wall ms per frame)\n", frames);
    std::printf("The park window, the cloud notice and the tips a first run opens are closed; frames of 1/60 s;\n"
                "%s\n",
                whole != nullptr && *whole != '\0' && std::strcmp(whole, "0") != 0
                    ? "every frame drawn whole (QUARNBY_WHOLE_FRAMES)"
                    : "only what changed is drawn when the window keeps its picture");
    std::printf("%-11s %8s %8s %8s %8s %8s %8s %8s\n", "size", "update", "park", "hud", "present", "mean", "median",
                "p95");
    bool failed = false;
    for (const Size& size : sizes) {
        char name[24];
        std::snprintf(name, sizeof name, "%dx%d", size.width, size.height);
        std::string picture;
        if (!screenshot.empty()) {
            const std::filesystem::path path(screenshot);
            picture = (path.parent_path() / (path.stem().string() + "-" + name + path.extension().string())).string();
        }
        const Result result = RunChild(size, frames, picture);
        if (result.frames < 0) {
            std::printf("%-11s the window did not open (no display? run under xvfb-run)\n", name);
            failed = true;
            continue;
        }
        const LinuxFrameSections& mean = result.mean;
        const double total = mean.update + mean.park + mean.hud + mean.present;
        std::printf("%-11s %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f", name, mean.update, mean.park, mean.hud,
                    mean.present, total, result.median, result.p95);
        if (size.width == 1920 && size.height == 1080)
            std::printf("   aim %.1f (median): %s", kFrameAimMs, result.median <= kFrameAimMs ? "met" : "missed");
        std::printf("\n");
    }
    return failed ? 1 : 0;
}
