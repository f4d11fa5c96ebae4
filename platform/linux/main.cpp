// Entry of the quarnby executable on Linux: parses the command line, makes
// the engine with its folders and runs the game, in a window or headless.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/StringUtil.h"
#include "Shared/BrannicEngine2/TemporaryFiles.h"
#include "Shared/BrannicEngine2/Audio/AudioOutput.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/LinuxAudio.h"
#include "platform/linux/HeadlessRunner.h"
#include "platform/linux/LinuxGLContext.h"
#include "platform/linux/LinuxLog.h"
#include "platform/linux/LinuxOptions.h"
#include "platform/linux/LinuxPaths.h"
#include "platform/linux/LinuxStartCheck.h"
#include "platform/linux/LinuxWindowRun.h"

namespace {
// The data folder beside the executable (the build's data folder).
std::string DefaultDataFolder(const char* argv0)
{
    std::error_code error;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
    if (error)
        exe = std::filesystem::absolute(argv0, error);
    return (exe.parent_path() / "data").string();
}
} // namespace

int main(int argc, char** argv)
{
    LinuxOptions options;
    if (!LinuxOptionsParse(argc, argv, options)) {
        std::fprintf(stderr, "quarnby: %s\n%s", TextEscapeForTerminal(options.error).c_str(), LinuxOptionsUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(LinuxOptionsUsage(), stdout);
        return 0;
    }
    if (options.dataFolder.empty())
        options.dataFolder = DefaultDataFolder(argv[0]);
    if (options.docsFolder.empty())
        options.docsFolder = LinuxDefaultDocumentsFolder();
    const bool window = !options.headless && LinuxDisplayAvailable();
    if (!options.version) {
        const int refused = LinuxStartCheck(options, window, stderr);
        if (refused >= 0)
            return refused;
    }

    // Sound plays with a window; headless runs stay silent.
    if (window) {
        if (LinuxSoundDeviceFound())
            AudioOutputSetDefault(AudioOutputKind::OpenAL);
        else
            std::fprintf(stderr, "quarnby: no sound device: sound is off\n");
    }
    // The log file lies in the documents folder, which the engine makes.
    auto engine = std::make_unique<BrannicEngineLinux>(options.dataFolder, options.docsFolder);
    g_pEngine = engine.get();
    std::printf("Quarnby %s\n", engine->GetAppVersion().c_str());
    if (options.version) {
        g_pEngine = nullptr;
        return 0;
    }
    LinuxLogOpen(options.docsFolder, options.verbose);
    DebugLog("Quarnby: data %s, documents %s%s", engine->GetResourcePath("", "").c_str(),
             engine->GetDocumentPath().c_str(), options.headless ? ", headless" : "");
    // A run stopped while writing left its temporary files in our folders;
    // from here on an interrupted save takes its own with it. A window turns
    // SIGINT and SIGTERM into a quit, whose close of the file layer removes
    // the temporary file of a save under way.
    TemporaryFilesSweep(engine->GetDocumentPath().c_str());
    if (engine->GetSavePath() != engine->GetDocumentPath())
        TemporaryFilesSweep(engine->GetSavePath().c_str());
    // Those it wrote elsewhere (a save named on the command line) it listed
    // here, so that even a kill leaves none behind for long.
    TemporaryFilesSweepListed(engine->GetDocumentPath().c_str());
    TemporaryFilesListIn(engine->GetDocumentPath().c_str());
    if (!window)
        TemporaryFilesRemoveOnSignals();
    int status = -1;
    if (window)
        status = LinuxWindowRun(options, *engine, stdout, stderr);
    else if (!options.headless)
        DebugLog("Quarnby: no display, running headless");
    if (status < 0 && !options.inputScript.empty())
        std::fprintf(stderr, "quarnby: --input drives a window; the run without one leaves it\n");
    if (status < 0)
        status = HeadlessRun(options, stdout, stderr);
    g_pEngine = nullptr;
    LinuxLogClose();
    return status;
}
