// Whole-file writes through a temporary renamed into place.
#include "Shared/BrannicEngine2/FileReplace.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/TemporaryFiles.h"

namespace {
// Replaces whole files, moves unreadable ones aside, and words the reasons for failures.
// FileReplace writes a temporary beside the target, flushes it through FileFlushWritten, closes it
// and only then renames it, noting the first system error for the log. FileKeepUnread is a
// separate step that has to run before a replacement, while the old file is still at its path.
// FileSyncFolderOf is of use only after the rename.
struct ErrorWords {
    int error;
    const char* words;
};

// The reasons a player meets, in our words; others as the C library words them.
constexpr ErrorWords kErrorWords[] = {
    {EACCES, "permission denied"},
    {EPERM, "permission denied"},
    {EROFS, "read-only file system"},
    {ENOSPC, "no space left on device"},
    {EDQUOT, "the disk quota is used up"},
    {EFBIG, "the file is too large"},
    {ENOENT, "no such file or folder"},
    {ENOTDIR, "a part of the path is not a folder"},
    {EISDIR, "it is a folder"},
    {ENAMETOOLONG, "the name is too long"},
    {EILSEQ, "the name holds characters a file list does not show"},
    {kFileErrorNameBlank, "the name is blank or only dots"},
    {kFileErrorNameOutOfFolder, "the name holds a \"/\" or \"..\""},
    {EIO, "input/output error"},
    {EMFILE, "too many files are open"},
    {ENFILE, "too many files are open"},
    {EBUSY, "the file is busy"},
    {ETXTBSY, "the file is busy"},
    {EEXIST, "the file exists"},
    {EXDEV, "the folders are on different file systems"},
    {ELOOP, "too many symbolic links"},
};
} // namespace

const char* FileErrorWords(int systemError)
{
    if (systemError == 0)
        return "";
    // Our own negative codes must have a row here, as strerror knows only the system's numbers.
    for (const ErrorWords& row : kErrorWords)
        if (row.error == systemError)
            return row.words;
    return std::strerror(systemError);
}

bool FileReplace(const char* path, const char* module, const std::function<bool(std::FILE*)>& write)
{
    // In the target's own folder, so the rename stays within one file system and swaps the file in
    // one step.
    const std::string temporary = std::string(path) + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    bool done = false;
    int why = file == nullptr ? errno : 0;
    if (file != nullptr) {
        const int held = TemporaryFileHold(temporary.c_str(), ::fileno(file));
        errno = 0; // a writer that refuses for its own reasons leaves no system reason
        const bool written = write(file) && FileFlushWritten(file, false);
        // errno is saved at once, since the calls that follow may change it. It can be 0 here, and
        // the log line then ends after the path.
        why = written ? 0 : errno;
        // Closes even after a failed write, so the stream is not leaked; an earlier reason
        // outranks one from the close.
        const bool closed = std::fclose(file) == 0;
        why = why != 0 || closed ? why : errno;
        done = written && closed && std::rename(temporary.c_str(), path) == 0;
        why = why != 0 || done ? why : errno;
        if (!done)
            std::remove(temporary.c_str());
        // Released only once the temporary has been renamed or removed.
        TemporaryFileRelease(held);
    }
    if (!done)
        DebugLogWarning("%s: cannot write %s%s%s", module, path, why != 0 ? ": " : "", FileErrorWords(why));
    return done;
}

bool FileReplaceBytes(const char* path, const char* module, const void* data, size_t size)
{
    // Zero bytes count as success and leave an empty file.
    return FileReplace(path, module,
                       [&](std::FILE* file) { return std::fwrite(data, 1, size, file) == size; });
}

bool FileKeepUnread(const char* path, const char* module, const char* what)
{
    struct stat held {};
    if (path == nullptr || ::stat(path, &held) != 0 || !S_ISREG(held.st_mode) || held.st_size == 0)
        return false;
    const std::string from = path;
    const size_t slash = from.find_last_of('/');
    const std::string name = slash == std::string::npos ? from : from.substr(slash + 1);
    for (int copy = 1; copy <= kFileKeptCopiesMax; ++copy) {
        const std::string ending = copy == 1 ? ".damaged" : ".damaged." + std::to_string(copy);
        const std::string kept = from + ending;
        struct stat taken {};
        // rename would silently overwrite an earlier copy, so taken names are passed over. lstat
        // also sees a symbolic link whose target is gone.
        if (::lstat(kept.c_str(), &taken) == 0)
            continue;
        if (std::rename(path, kept.c_str()) == 0) {
            DebugLog("%s: the unread %s is kept as %s%s", module, what, name.c_str(), ending.c_str());
            return true;
        }
        DebugLogWarning("%s: the unread %s could not be kept as %s%s: %s", module, what, name.c_str(), ending.c_str(),
                        FileErrorWords(errno));
        // A failed move ends the search instead of trying further names; the file stays at its
        // path.
        return false;
    }
    DebugLogWarning("%s: %d unread copies of %s are kept already; this one is replaced", module, kFileKeptCopiesMax,
                    name.c_str());
    return false;
}

bool FileFlushWritten(std::FILE* file, bool durable)
{
    // ferror also catches a failure from an earlier write, which a successful flush would not
    // report. The flush comes before fsync, which knows nothing of bytes still in the stream's
    // buffer.
    if (file == nullptr || std::fflush(file) != 0 || std::ferror(file) != 0)
        return false;
    return !durable || ::fsync(::fileno(file)) == 0;
}

bool FileSyncFolderOf(const char* path)
{
    const std::string name = path != nullptr ? path : "";
    const size_t slash = name.find_last_of('/');
    // "save.dat" gives ".", "/save.dat" gives "/", and "data/save.dat" gives "data".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}
