// Folder resolution after the XDG base directory rules.
#include "platform/linux/LinuxPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string LinuxDefaultDocumentsFolder()
{
    if (const char* docs = std::getenv("QUARNBY_DOCS"); docs != nullptr && *docs != '\0')
        return docs;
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
    return std::filesystem::is_directory(path, error);
}
