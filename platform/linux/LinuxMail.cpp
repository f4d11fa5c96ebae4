/*
 * Writes a mail as files in the export folder, opens web pages through a launcher program, and
 * computes where a sliding panel sits. A web page takes several steps: the two address builders
 * read the same row of a table, then LinuxOpenWebPage picks one of the two results and hands it to
 * the launcher, by default LinuxLaunchWithXdgOpen. Mail and launch results are numbers in which 0
 * means success. Nothing is kept between calls.
 */
#include "platform/linux/LinuxMail.h"

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "Shared/BrannicEngine2/StringUtil.h"
#include "platform/linux/CommsCore.h"

// POSIX leaves this declaration to the program. It is handed to the spawned process, so that
// xdg-open sees the same desktop session variables as the game.
extern char** environ;

namespace {

struct PageNames {
    const char* online;    // the path on the server, before the application's identifier
    const char* offline;   // the data folder's copy, without ".html"
};

// Indexed by the value of LinuxWebPage, so the rows must stay in the order of that enum:
// Landscape, Portrait, Tablet.
constexpr PageNames kPages[] = {
    {"/applink/index.html?app=", "AppLink"},
    {"/applink/portrait.html?app=", "AppLinkPortrait"},
    {"/applink/Apps_iPad.html?app=", "Apps_iPad"},
};

const PageNames& Names(LinuxWebPage page) { return kPages[static_cast<int>(page)]; }

} // namespace

LinuxMailResult LinuxWriteMail(const std::string& docsFolder, const char* subject, const char* body, const char* path,
                               const char* type, std::FILE* out)
{
    namespace fs = std::filesystem;
    LinuxMailResult result;
    const fs::path folder = fs::path(docsFolder) / kExportFolderName;
    std::error_code error;
    // A folder that already exists is no error. The error_code form keeps a failure from throwing;
    // the writes below decide the result.
    fs::create_directories(folder, error);
    std::string name;
    std::string extension;
    const bool attaches = path != nullptr && path[0] != '\0' && type != nullptr && type[0] != '\0' &&
                          PathSplit(path, nullptr, &name, &extension);
    // Without an attachment the text file is "mail.txt", so a later mail of that kind takes the
    // place of an earlier one.
    std::string stem = "mail";
    if (attaches) {
        if (!fs::is_regular_file(path, error)) {
            DebugLogWarning("Mail: the attachment %s is not there; nothing is sent", path);
            result.failed = 1;
            return result;
        }
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that did not open reads as zero bytes, so is_open() is what tells it from an
        // empty attachment.
        if (!in.is_open() || in.bad()) {
            DebugLogWarning("Mail: the attachment %s cannot be read; nothing is sent", path);
            result.failed = 1;
            return result;
        }
        // The stem keeps the extension: "park.sv6" is copied under that name and its text becomes
        // "park.sv6.txt".
        stem = name + "." + extension;
        result.attachment = (folder / stem).string();
        if (!FileReplaceBytes(result.attachment.c_str(), "Mail", bytes.data(), bytes.size())) {
            result.failed = 1;
            result.attachment.clear();
            return result;
        }
    }
    const std::string text = std::string("Subject: ") + (subject != nullptr ? subject : "") + "\n\n" +
                             (body != nullptr ? body : "") + "\n";
    result.text = (folder / (stem + ".txt")).string();
    if (!FileReplaceBytes(result.text.c_str(), "Mail", text.data(), text.size())) {
        result.failed = 1;
        return result;
    }
    if (out != nullptr)
        std::fprintf(out, "Mail written to %s%s%s\n", result.text.c_str(), result.attachment.empty() ? "" : " with ",
                     result.attachment.c_str());
    return result;
}

std::string LinuxWebPageOnline(const std::string& server, LinuxWebPage page, const std::string& appId)
{
    if (server.empty())
        return {};
    return server + Names(page).online + appId;
}

std::string LinuxWebPageOffline(const std::string& dataFolder, LinuxWebPage page)
{
    return (std::filesystem::path(dataFolder) / (std::string(Names(page).offline) + ".html")).string();
}

int LinuxLaunchWithXdgOpen(const std::string& target)
{
    // The target is one argument of the program, never read by a shell.
    std::vector<char*> argv = {const_cast<char*>("xdg-open"), const_cast<char*>(target.c_str()), nullptr};
    pid_t child = 0;
    // Looks the program up in PATH and returns an error number directly, without setting errno;
    // any non-zero value means no child was started.
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0)
        return 1;
    int status = 0;
    // Blocks the caller until xdg-open exits, which also reaps the child so that no zombie stays
    // behind.
    if (waitpid(child, &status, 0) < 0)
        return 1;
    // A child ended by a signal has no exit code and counts as a failure.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

int LinuxOpenWebPage(const std::string& online, const std::string& offline,
                     const std::function<bool(const std::string&)>& reachable, const LinuxLauncher& launch)
{
    std::string target;
    // An empty reachable or launch function selects the built-in one. The host is not asked at all
    // when online is empty.
    if (!online.empty() && (reachable ? reachable(online) : CommsHostAnswers(online)))
        target = online;
    else if (!offline.empty() && std::filesystem::is_regular_file(offline))
        target = offline;
    if (target.empty()) {
        DebugLogWarning("Web: no page to open (online %s, offline %s)", online.c_str(), offline.c_str());
        return 1;
    }
    const int result = launch ? launch(target) : LinuxLaunchWithXdgOpen(target);
    if (result != 0)
        DebugLogWarning("Web: %s could not be opened", target.c_str());
    return result;
}

LinuxPanelPoint LinuxNewsPanelPlace(int anchor, float hostWidth, float hostHeight, float width, float height,
                                    bool shown)
{
    // The panel is centred along the edge it slides from; only the other coordinate depends on
    // shown. A 400 x 300 panel at anchor 1 in a 1024 x 768 host has y = 234, and x goes from 1024
    // hidden to 624 shown.
    const float centreX = hostWidth / 2.0f - width / 2.0f;
    const float centreY = hostHeight / 2.0f - height / 2.0f;
    switch (anchor) {
    case 0: return {centreX, shown ? 0.0f : -height};
    case 1: return {shown ? hostWidth - width : hostWidth, centreY};
    case 2: return {centreX, shown ? hostHeight - height : hostHeight};
    // Anchor 3 and any value out of range slide in from the left.
    default: return {shown ? 0.0f : -width, centreY};
    }
}
