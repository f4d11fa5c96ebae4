// Folder resolution after the XDG base directory rules.
#include "platform/linux/LinuxPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

// Picks folders by trying environment variables in a fixed order; an unset or empty variable falls
// through to the next choice. The default documents folder also tells the picture lookup whether a
// run uses documents of its own.
std::string LinuxDefaultDocumentsFolder()
{
    if (const char* docs = std::getenv("QUARNBY_DOCS"); docs != nullptr && *docs != '\0')
        return docs;
    // Only an absolute path counts here, as the XDG rules ask.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        return std::string(xdg) + "/quarnby";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.local/share/quarnby";
    return "quarnby-docs";
}

bool LinuxMakeFolders(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories returns false for a folder that was already there, so success is read
    // from the disk instead.
    return std::filesystem::is_directory(path, error);
}

std::string LinuxPicturesFolder(const std::string& docsFolder)
{
    auto same = [](const std::string& a, const std::string& b) {
        std::error_code error;
        // Comparing the text first matters before a first run: equivalent fails, and so gives
        // false, when neither folder exists.
        return std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal() ||
               std::filesystem::equivalent(a, b, error);
    };
    // A run on documents of its own (--docs, tests) keeps its pictures there too.
    if (!same(docsFolder, LinuxDefaultDocumentsFolder()) || std::getenv("QUARNBY_DOCS") != nullptr)
        return docsFolder + "/Pictures";
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures != nullptr && *pictures == '/')
        return std::string(pictures) + "/Quarnby";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/Pictures/Quarnby";
    return docsFolder + "/Pictures";
}
