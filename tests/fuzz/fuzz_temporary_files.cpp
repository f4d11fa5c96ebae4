// Feeds arbitrary text to the sweep of the list of temporary files held
// outside the documents folder ("temporary-files.txt"), as the next start
// reads it. The list names files by their whole path, so every line that is
// a path is put below the target's own folder first (and a line that climbs
// out with ".." is left out): the sweep never reaches a file of this machine.
// Whatever the list says, the files that are not temporaries of ours stay,
// a temporary that a writer still holds stays, and the list keeps at most
// the held one.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Shared/BrannicEngine2/TemporaryFiles.h"
#include "fuzz_env.h"

namespace {
namespace fs = std::filesystem;

// The files the list may name: temporaries of ours, one held by a writer,
// and files of other names.
constexpr const char* kStale[] = {"Park.sv6.tmp", "records.tmp", "Lane.td6.tmp"};
constexpr const char* kHeld = "Held.sv6.tmp";
constexpr const char* kOthers[] = {"Park.sv6", "notes.tmp", "sub/Deep.sc6"};

std::string Sandboxed(const std::string& folder, const uint8_t* data, size_t size)
{
    std::string list;
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(text, line);)
        if (line.find("..") == std::string::npos && line.find('\0') == std::string::npos)
            list += (!line.empty() && line[0] == '/' ? folder + line : line) + '\n';
    return list;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fs::path s_Folder = [] {
        FuzzQuietLog();
        return FuzzFoldersMake("temporary-files").docs;
    }();
    // The held file stays open and locked for the whole run, as a writer's.
    static const int s_iHeld = [] {
        const int descriptor = ::open((s_Folder / kHeld).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ::flock(descriptor, LOCK_EX | LOCK_NB);
        return descriptor;
    }();
    (void)s_iHeld;
    fs::create_directories(s_Folder / "sub");
    for (const char* name : kStale)
        FuzzWriteFile(s_Folder / name, data, 0);
    for (const char* name : kOthers)
        FuzzWriteFile(s_Folder / name, data, 0);
    const std::string list = Sandboxed(s_Folder.string(), data, size);
    FuzzWriteFile(s_Folder / kTemporaryListName, reinterpret_cast<const uint8_t*>(list.data()), list.size());

    TemporaryFilesSweepListed(s_Folder.c_str());

    for (const char* name : kOthers)
        if (!fs::exists(s_Folder / name))
            std::abort();
    if (!fs::exists(s_Folder / kHeld))
        std::abort();
    std::ifstream kept(s_Folder / kTemporaryListName);
    for (std::string line; std::getline(kept, line);)
        if (fs::path(line).filename() != kHeld)
            std::abort();
    return 0;
}
