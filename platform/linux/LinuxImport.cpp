// Handed-over files into the documents folder.
#include "platform/linux/LinuxImport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"

namespace fs = std::filesystem;

namespace {
// The highest number tried. Numbering starts at 2, so up to 999 numbered names are tested before
// giving up.
constexpr int kMaxImportCopies = 1000;
} // namespace

std::string LinuxImportName(const std::string& name)
{
    if (name.empty())
        return name;
    std::string kept = name;
    kept.back() = '_';
    return kept;
}

std::string LinuxImportFreeName(const std::string& folder, const std::string& name)
{
    // Passing an error code keeps a failed lookup from throwing.
    std::error_code error;
    if (!fs::exists(fs::path(folder) / name, error))
        return name;
    // The number goes before the last dot, so "park.sv_" becomes "park-2.sv_" and still ends in
    // "_". A dot in first place does not start an extension.
    const size_t dot = name.rfind('.');
    const std::string stem = dot != std::string::npos && dot > 0 ? name.substr(0, dot) : name;
    const std::string extension = dot != std::string::npos && dot > 0 ? name.substr(dot) : std::string();
    for (int copy = 2; copy <= kMaxImportCopies; ++copy) {
        std::string candidate = stem + "-" + std::to_string(copy) + extension;
        if (!fs::exists(fs::path(folder) / candidate, error))
            return candidate;
    }
    return std::string();
}

std::string LinuxImportFile(const std::string& path, const std::string& docsFolder)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes;
    if (in)
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The buffer iterators leave the stream's flags alone, so this catches a file that did not
    // open. An empty file passes and gives an empty copy.
    if (!in.good() && !in.eof()) {
        DebugLogWarning("Import: %s cannot be read", path.c_str());
        return std::string();
    }
    // The last character is replaced before the search, so the name tested is the one written. The
    // source's folders are dropped; a path ending in a slash has no file name and ends in the
    // warning below.
    const std::string name = LinuxImportFreeName(docsFolder, LinuxImportName(fs::path(path).filename().string()));
    if (name.empty()) {
        DebugLogWarning("Import: %s has no free name in %s", path.c_str(), docsFolder.c_str());
        return std::string();
    }
    const std::string copy = (fs::path(docsFolder) / name).string();
    if (!FileReplaceBytes(copy.c_str(), "Import", bytes.data(), bytes.size()))
        return std::string();
    DebugLog("Imported file %s successfully!", copy.c_str());
    return copy;
}
