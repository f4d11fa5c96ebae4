// Feeds arbitrary bytes to the reader of the device id file. A good id is
// taken as it stands; any other file is kept aside as "device.id.damaged" and
// a new id takes its place, which the next read takes back.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_env.h"
#include "platform/linux/BrannicEngineLinux.h"

namespace {
namespace fs = std::filesystem;

// Upper-case hexadecimal digits in the 8-4-4-4-12 groups of a new id.
bool IsMadeId(const std::string& id)
{
    if (id.size() != 36)
        return false;
    for (size_t i = 0; i < id.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = id[i];
        if (dash ? c != '-' : !(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

std::string Read(const fs::path& path)
{
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char block[256];
        size_t got;
        while ((got = std::fread(block, 1, sizeof block, file)) > 0)
            text.append(block, got);
        std::fclose(file);
    }
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fs::path s_Folder = [] {
        FuzzQuietLog();
        return FuzzFoldersMake("device-id").docs;
    }();
    const fs::path file = s_Folder / "device.id";
    const fs::path kept = s_Folder / "device.id.damaged";
    fs::remove(kept);
    FuzzWriteFile(file, data, size);

    const std::string id = LinuxDeviceIdFromFile(file.string());
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (fs::exists(kept)) {
        // A damaged file: kept byte for byte, and a new id written in its place.
        if (Read(kept) != bytes || !IsMadeId(id) || Read(file) != id + "\n" || LinuxDeviceIdFromFile(file.string()) != id)
            std::abort();
    } else if (id.size() != 36 || bytes.compare(0, id.size(), id) != 0) {
        std::abort(); // a good file's id is its first line as it stands
    }
    return 0;
}
