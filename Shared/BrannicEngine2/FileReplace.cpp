// Whole-file writes through a temporary renamed into place.
#include "Shared/BrannicEngine2/FileReplace.h"

#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "Shared/BrannicEngine2/DebugLog.h"

bool FileReplace(const char* path, const char* module, const std::function<bool(std::FILE*)>& write)
{
    const std::string temporary = std::string(path) + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    bool done = false;
    if (file != nullptr) {
        const bool written = write(file) && FileFlushWritten(file, false);
        const bool closed = std::fclose(file) == 0;
        done = written && closed && std::rename(temporary.c_str(), path) == 0;
        if (!done)
            std::remove(temporary.c_str());
    }
    if (!done)
        DebugLogWarning("%s: cannot write %s", module, path);
    return done;
}

bool FileReplaceBytes(const char* path, const char* module, const void* data, size_t size)
{
    return FileReplace(path, module,
                       [&](std::FILE* file) { return std::fwrite(data, 1, size, file) == size; });
}

bool FileFlushWritten(std::FILE* file, bool durable)
{
    if (file == nullptr || std::fflush(file) != 0 || std::ferror(file) != 0)
        return false;
    return !durable || ::fsync(::fileno(file)) == 0;
}

bool FileSyncFolderOf(const char* path)
{
    const std::string name = path != nullptr ? path : "";
    const size_t slash = name.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}
