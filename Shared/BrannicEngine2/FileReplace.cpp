// Whole-file writes through a temporary renamed into place.
#include "Shared/BrannicEngine2/FileReplace.h"

#include <string>

#include "Shared/BrannicEngine2/DebugLog.h"

bool FileReplace(const char* path, const char* module, const std::function<bool(std::FILE*)>& write)
{
    const std::string temporary = std::string(path) + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    bool done = false;
    if (file != nullptr) {
        const bool written = write(file);
        const bool closed = std::fclose(file) == 0;
        done = written && closed && std::rename(temporary.c_str(), path) == 0;
        if (!done)
            std::remove(temporary.c_str());
    }
    if (!done)
        DebugLog("%s: cannot write %s", module, path);
    return done;
}

bool FileReplaceBytes(const char* path, const char* module, const void* data, size_t size)
{
    return FileReplace(path, module,
                       [&](std::FILE* file) { return std::fwrite(data, 1, size, file) == size; });
}
