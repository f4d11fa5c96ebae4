// E-mail and web pages on Linux, which has no mail composer or web view in
// the game: a mail becomes a folder entry the player sends himself (the
// attachment copied into the documents' "Export" folder with the subject and
// body beside it), and a web page opens in the desktop's browser, the online
// page when its host answers, else the offline copy in the data folder.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// The documents' folder that mails and exports land in.
constexpr const char* kExportFolderName = "Export";

// What a mail became: 0 written (or nothing to attach), 1 failed; the
// attachment's copy when there was one.
struct LinuxMailResult {
    int failed = 0;
    std::string attachment;
    std::string text;   // the subject and body beside it
};

// The attachment at path (with its type; a path without a type or without an
// extension attaches nothing) copied into docsFolder/Export under its own
// name, and "<name>.txt" beside it holding the subject and the body; the
// copy's path is printed on out. A missing or unreadable attachment is a
// failure (logged), not a mail without it.
LinuxMailResult LinuxWriteMail(const std::string& docsFolder, const char* subject, const char* body, const char* path,
                               const char* type, std::FILE* out);

// ---- Web pages -------------------------------------------------------------------------------

// The three app-link pages: their paths on the maker's web server (followed
// by the application's identifier) and the offline copies' names.
enum class LinuxWebPage { Landscape, Portrait, Tablet };
std::string LinuxWebPageOnline(const std::string& server, LinuxWebPage page, const std::string& appId);
std::string LinuxWebPageOffline(const std::string& dataFolder, LinuxWebPage page);

// Opens a target (an address or a file) for the player; 0 when it started.
// The default runs "xdg-open" with the target as its one argument, no shell.
using LinuxLauncher = std::function<int(const std::string& target)>;
int LinuxLaunchWithXdgOpen(const std::string& target);

// Opens the online page when online is set and reachable(online) holds (by
// default its host takes a connection), else the offline copy (when there is
// one). A launch that fails is logged; returns the launcher's result, or 1
// with nothing to open.
int LinuxOpenWebPage(const std::string& online, const std::string& offline,
                     const std::function<bool(const std::string&)>& reachable, const LinuxLauncher& launch);

// ---- The news panel's slide ----------------------------------------------------------------------

struct LinuxPanelPoint {
    float x;
    float y;
};

// Where a panel of w x h sits in a host of W x H that it slides in from the
// edge of anchor (0 top, 1 right, 2 bottom, 3 left): off screen before it
// slides in, or shown.
LinuxPanelPoint LinuxNewsPanelPlace(int anchor, float hostWidth, float hostHeight, float width, float height,
                                    bool shown);
