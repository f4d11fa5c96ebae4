// The core's file layer over stdio and the POSIX directory calls.
//
//   1. Paths and names      4. Named files
//   2. Life cycle           5. Listing
//   3. Streams              6. Scrambled streams
#include "core/base/file_system.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "Shared/BrannicEngine2/TemporaryFiles.h"
#include "core/constants.h"

CoreFileSystem* g_pCoreFileSystem = nullptr;

namespace {
constexpr const char* kListUnset = "unset";

enum class OpenMode { Read, Write, Update, Temporary };

void CopyCut(char* target, size_t capacity, const char* text)
{
    size_t length = std::min(std::strlen(text), capacity - 1);
    std::memcpy(target, text, length);
    target[length] = '\0';
}

// ---- 1. Paths and names ------------------------------------------------------------

// Builds the platform path of a name in a folder. Names in folders 0 to 3 come
// from players and imports as well as from the core, so they must name one
// entry of that folder; folders 4 and 5 take paths that only the platform gives.
bool BuildPath(const CoreFileSystem* fs, const char* name, int folder, std::string& path)
{
    if (fs == nullptr || name == nullptr || *name == '\0')
        return false;
    switch (folder) {
    case CoreFolderGameData:
    case CoreFolderDocuments:
    case CoreFolderDocuments2:
    case CoreFolderSave:
        if (!FileNameIsSafe(name)) {
            DebugLog("CoreFileSystem: refused the file name \"%s\" in folder %d", name, folder);
            return false;
        }
        // Without a base the name would land at the root.
        if (fs->folderPaths[folder][0] == '\0')
            return false;
        path = fs->folderPaths[folder];
        path += '/';
        path += name;
        return true;
    case CoreFolderRoot:
        path = "/";
        path += name;
        return true;
    case CoreFolderFullPath:
        path = name;
        return true;
    default:
        return false;
    }
}

bool StatRegular(const std::string& path, struct stat& info)
{
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

int32_t ClampSize(off_t size)
{
    return static_cast<int32_t>(std::min<off_t>(size, INT32_MAX));
}

void SetFolderPath(CoreFileSystem* fs, int folder, std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (path.size() >= static_cast<size_t>(kCoreFolderPathSize)) {
        DebugLog("CoreFileSystem: the path of folder %d is too long", folder);
        path.clear();
    }
    CopyCut(fs->folderPaths[folder], kCoreFolderPathSize, path.c_str());
}

void ReleaseSlot(CoreFileStream& stream)
{
    if (stream.file != nullptr)
        std::fclose(stream.file);
    TemporaryFileRelease(static_cast<int>(stream.heldTemporary) - 1);
    if (g_pMemoryManager != nullptr) {
        if ((stream.flags & kStreamBorrowed) == 0)
            g_pMemoryManager->Free(stream.buffer);
        g_pMemoryManager->Free(stream.keystream);
    }
    stream = CoreFileStream{};
}

bool IsOpen(const CoreFileStream* stream)
{
    return stream != nullptr && (stream->flags & kStreamInUse) != 0;
}

CoreFileStream* OpenStream(CoreFileSystem* fs, const char* name, int folder, OpenMode mode, bool binary)
{
    if (fs == nullptr)
        return nullptr;
    CoreFileStream* slot = nullptr;
    for (CoreFileStream& stream : fs->streams) {
        if ((stream.flags & kStreamInUse) == 0) {
            slot = &stream;
            break;
        }
    }
    if (slot == nullptr)
        return nullptr;
    std::string path;
    if (!BuildPath(fs, name, folder, path))
        return nullptr;
    if (folder == CoreFolderGameData && mode != OpenMode::Read)
        return nullptr;

    *slot = CoreFileStream{};
    slot->flags = kStreamInUse;
    CopyCut(slot->name, sizeof slot->name, name);
    slot->folder = static_cast<uint8_t>(folder);
    if (mode == OpenMode::Read && fs->memoryBytes != nullptr && fs->memoryFolder == folder
        && std::strcmp(fs->memoryName, name) == 0) {
        slot->flags |= kStreamRead | kStreamMemory | kStreamBorrowed | (binary ? kStreamBinary : 0);
        slot->buffer = const_cast<uint8_t*>(fs->memoryBytes); // read only, as every memory stream is
        slot->size = fs->memorySize;
        return slot;
    }
    if (mode == OpenMode::Read)
        slot->flags |= kStreamRead;
    if (mode == OpenMode::Update)
        slot->flags |= kStreamUpdate;
    if (binary)
        slot->flags |= kStreamBinary;
    if (mode == OpenMode::Write || mode == OpenMode::Temporary) {
        slot->size = -1;
    } else {
        struct stat info {};
        slot->size = ::stat(path.c_str(), &info) == 0 ? ClampSize(info.st_size) : 0;
    }
    const char* platformMode = "r";
    switch (mode) {
    case OpenMode::Read: platformMode = binary ? "rb" : "r"; break;
    case OpenMode::Write:
    case OpenMode::Temporary: platformMode = binary ? "wb" : "w"; break;
    case OpenMode::Update: platformMode = "r+b"; break;
    }
    slot->file = std::fopen(path.c_str(), platformMode);
    if (slot->file == nullptr) {
        fs->lastError = errno;
        *slot = CoreFileStream{};
        return nullptr;
    }
    if (mode == OpenMode::Temporary)
        slot->heldTemporary = static_cast<uint8_t>(TemporaryFileHold(path.c_str(), ::fileno(slot->file)) + 1);
    return slot;
}

void UnscrambleRead(const CoreFileStream* stream, uint8_t* data, int32_t length, int64_t position)
{
    if ((stream->flags & kStreamScrambled) != 0 && stream->keystream != nullptr && length > 0)
        FileScrambleBytes(stream->keystream, data, length, position);
}
} // namespace

bool FileNameIsSafe(const char* name)
{
    if (name == nullptr || *name == '\0')
        return false;
    size_t length = std::strlen(name);
    if (length > static_cast<size_t>(kCoreFileNameMax))
        return false;
    return std::strchr(name, '/') == nullptr && std::strstr(name, "..") == nullptr;
}

// ---- 2. Life cycle -----------------------------------------------------------------

void FileSystemCreate()
{
    FileSystemDestroy();
    g_pCoreFileSystem = new CoreFileSystem{};
    CopyCut(g_pCoreFileSystem->listPath, kCoreFolderPathSize, kListUnset);
}

void FileSystemDestroy()
{
    if (g_pCoreFileSystem == nullptr)
        return;
    FileFindClose(g_pCoreFileSystem);
    for (CoreFileStream& stream : g_pCoreFileSystem->streams)
        if ((stream.flags & kStreamInUse) != 0)
            ReleaseSlot(stream);
    delete g_pCoreFileSystem;
    g_pCoreFileSystem = nullptr;
}

void FileSystemSetMemoryFile(CoreFileSystem* fs, const char* name, int folder, const uint8_t* bytes, int32_t size)
{
    if (fs == nullptr)
        return;
    const bool set = bytes != nullptr && name != nullptr && size >= 0;
    CopyCut(fs->memoryName, sizeof fs->memoryName, set ? name : "");
    fs->memoryFolder = static_cast<uint8_t>(folder);
    fs->memoryBytes = set ? bytes : nullptr;
    fs->memorySize = set ? size : 0;
}

void FileSystemInit(CoreFileSystem* fs)
{
    if (fs == nullptr)
        return;
    // Set-up runs twice (facade and start-up); streams still open then are
    // closed rather than forgotten with their handles.
    for (CoreFileStream& stream : fs->streams)
        if ((stream.flags & kStreamInUse) != 0)
            ReleaseSlot(stream);
    FileFindClose(fs);
    for (char* path : fs->folderPaths)
        path[0] = '\0';
    if (g_pEngine == nullptr) {
        DebugLog("CoreFileSystem: no engine to ask for the folders");
    } else {
        std::string documents = g_pEngine->GetDocumentPath();
        SetFolderPath(fs, CoreFolderDocuments, documents);
        SetFolderPath(fs, CoreFolderDocuments2, documents);
        SetFolderPath(fs, CoreFolderSave, g_pEngine->GetSavePath());
        std::string sprites = g_pEngine->GetResourcePath("g1", "dat");
        size_t slash = sprites.rfind('/');
        SetFolderPath(fs, CoreFolderGameData, slash == std::string::npos ? std::string() : sprites.substr(0, slash));
    }
    fs->busyCount = 0;
}

void FileSystemBusyEnter(CoreFileSystem* fs)
{
    if (fs != nullptr)
        ++fs->busyCount;
}

void FileSystemBusyLeave(CoreFileSystem* fs)
{
    if (fs != nullptr && fs->busyCount > 0)
        --fs->busyCount;
}

// ---- 3. Streams --------------------------------------------------------------------

CoreFileStream* FileOpenRead(CoreFileSystem* fs, const char* name, int folder, int binary)
{
    return OpenStream(fs, name, folder, OpenMode::Read, binary != 0);
}

CoreFileStream* FileOpenWrite(CoreFileSystem* fs, const char* name, int folder, int binary)
{
    return OpenStream(fs, name, folder, OpenMode::Write, binary != 0);
}

CoreFileStream* FileOpenTemporary(CoreFileSystem* fs, const char* name, int folder)
{
    return OpenStream(fs, name, folder, OpenMode::Temporary, true);
}

CoreFileStream* FileOpenUpdate(CoreFileSystem* fs, const char* name, int folder)
{
    return OpenStream(fs, name, folder, OpenMode::Update, true);
}

int32_t FileRead(CoreFileSystem*, CoreFileStream* stream, int32_t length, void* buffer)
{
    if (!IsOpen(stream))
        return -1;
    if (length <= 0 || buffer == nullptr)
        return 0;
    uint8_t* bytes = static_cast<uint8_t*>(buffer);
    if ((stream->flags & kStreamMemory) != 0) {
        int32_t count = std::max(0, std::min(length, stream->size - stream->position));
        if (count > 0) // an empty memory stream may have no buffer at all
            std::memcpy(bytes, stream->buffer + stream->position, static_cast<size_t>(count));
        UnscrambleRead(stream, bytes, count, stream->position);
        stream->position += count;
        return count;
    }
    if (stream->file == nullptr)
        return 0;
    long start = std::ftell(stream->file);
    size_t count = std::fread(bytes, 1, static_cast<size_t>(length), stream->file);
    UnscrambleRead(stream, bytes, static_cast<int32_t>(count), start);
    return static_cast<int32_t>(count);
}

int32_t FileWrite(CoreFileSystem* fs, CoreFileStream* stream, int32_t length, const void* data)
{
    if (!IsOpen(stream))
        return -1;
    if (length <= 0 || data == nullptr || stream->file == nullptr)
        return 0;
    const size_t written = std::fwrite(data, 1, static_cast<size_t>(length), stream->file);
    if (written != static_cast<size_t>(length) && fs != nullptr)
        fs->lastError = errno;
    return static_cast<int32_t>(written);
}

int FileClose(CoreFileSystem* fs, CoreFileStream* stream)
{
    if (!IsOpen(stream))
        return 0;
    bool closed = true;
    if (stream->file != nullptr) {
        closed = std::ferror(stream->file) == 0; // its reason was kept by the write that met it
        if (std::fclose(stream->file) != 0) {
            if (fs != nullptr)
                fs->lastError = errno;
            closed = false;
        }
        stream->file = nullptr;
    }
    ReleaseSlot(*stream);
    return closed ? 0 : -1;
}

int32_t FileGetSize(CoreFileSystem*, CoreFileStream* stream)
{
    if (!IsOpen(stream))
        return -1;
    if ((stream->flags & kStreamMemory) != 0) {
        stream->position = 0;
        return stream->size;
    }
    if (stream->file == nullptr || std::fseek(stream->file, 0, SEEK_END) != 0)
        return 0;
    long size = std::ftell(stream->file);
    std::fseek(stream->file, 0, SEEK_SET);
    return static_cast<int32_t>(std::clamp<long>(size, 0, INT32_MAX));
}

int FileSeek(CoreFileSystem*, CoreFileStream* stream, int32_t offset)
{
    if (!IsOpen(stream))
        return -1;
    if ((stream->flags & kStreamMemory) != 0) {
        stream->position = offset < 0 ? stream->size : std::min(offset, stream->size);
        return 0;
    }
    if (stream->file == nullptr)
        return -1;
    int result = offset < 0 ? std::fseek(stream->file, 0, SEEK_END) : std::fseek(stream->file, offset, SEEK_SET);
    return result == 0 ? 0 : -1;
}

int32_t FileTell(CoreFileSystem*, CoreFileStream* stream)
{
    if (!IsOpen(stream))
        return -1;
    if ((stream->flags & kStreamMemory) != 0)
        return stream->position;
    if (stream->file == nullptr)
        return -1;
    return static_cast<int32_t>(std::clamp<long>(std::ftell(stream->file), -1, INT32_MAX));
}

int FileSkip(CoreFileSystem* fs, CoreFileStream* stream, int32_t delta)
{
    int32_t position = FileTell(fs, stream);
    if (position < 0)
        return -1;
    // A negative target would mean "the end" to FileSeek; a skip back past the
    // start stops at the start instead.
    int64_t target = std::clamp<int64_t>(int64_t{position} + delta, 0, INT32_MAX);
    return FileSeek(fs, stream, static_cast<int32_t>(target));
}

int FileLoadToMemory(CoreFileSystem* fs, CoreFileStream* stream)
{
    if (!IsOpen(stream))
        return 0;
    if ((stream->flags & kStreamMemory) != 0)
        return 1;
    if ((stream->flags & kStreamRead) == 0 || stream->file == nullptr || stream->size <= 0 || g_pMemoryManager == nullptr)
        return 0;
    uint8_t* buffer = static_cast<uint8_t*>(g_pMemoryManager->Alloc(stream->size));
    if (buffer == nullptr)
        return 0;
    long before = std::ftell(stream->file);
    std::fseek(stream->file, 0, SEEK_SET);
    if (std::fread(buffer, 1, static_cast<size_t>(stream->size), stream->file) != static_cast<size_t>(stream->size)) {
        // The file shrank under us, or could not be read: keep the stream as it was.
        if (fs != nullptr && std::ferror(stream->file) != 0)
            fs->lastError = errno;
        g_pMemoryManager->Free(buffer);
        std::fseek(stream->file, before, SEEK_SET);
        return 0;
    }
    std::fclose(stream->file);
    stream->file = nullptr;
    stream->buffer = buffer;
    stream->position = 0;
    stream->flags |= kStreamMemory;
    return 1;
}

int FileSetScrambled(CoreFileSystem*, CoreFileStream* stream)
{
    if (!IsOpen(stream) || g_pMemoryManager == nullptr)
        return 0;
    g_pMemoryManager->Free(stream->keystream);
    stream->keystream = nullptr;
    stream->keystreamLength = 0;
    stream->keystream = static_cast<uint8_t*>(g_pMemoryManager->Alloc(kScrambleKeystreamSize));
    if (stream->keystream == nullptr)
        return 0;
    stream->keystreamLength = kScrambleKeystreamSize;
    FileScrambleKeystream(stream->name, stream->keystream);
    stream->flags |= kStreamScrambled;
    return 1;
}

// ---- 4. Named files ----------------------------------------------------------------

uint32_t FileSizeOf(CoreFileSystem* fs, const char* name, int folder)
{
    std::string path;
    struct stat info {};
    if (!BuildPath(fs, name, folder, path) || !StatRegular(path, info))
        return 0;
    return static_cast<uint32_t>(std::min<off_t>(info.st_size, UINT32_MAX));
}

int FileExists(CoreFileSystem* fs, const char* name, int folder)
{
    return FileSizeOf(fs, name, folder) > 0 ? 1 : 0;
}

int64_t FileGetTime(CoreFileSystem* fs, const char* name, int folder)
{
    std::string path;
    struct stat info {};
    if (!BuildPath(fs, name, folder, path) || ::stat(path.c_str(), &info) != 0)
        return 0;
    return static_cast<int64_t>(info.st_mtime);
}

void FileGetDate(CoreFileSystem* fs, const char* name, int folder, uint16_t* year, uint8_t* month, uint8_t* day,
                 uint8_t* hour, uint8_t* minute, uint8_t* second)
{
    std::tm local{};
    std::time_t time = static_cast<std::time_t>(FileGetTime(fs, name, folder));
    bool known = time != 0 && localtime_r(&time, &local) != nullptr;
    if (year != nullptr)
        *year = known ? static_cast<uint16_t>(local.tm_year + 1900) : 0;
    if (month != nullptr)
        *month = known ? static_cast<uint8_t>(local.tm_mon) : 0;
    if (day != nullptr)
        *day = known ? static_cast<uint8_t>(local.tm_mday) : 0;
    if (hour != nullptr)
        *hour = known ? static_cast<uint8_t>(local.tm_hour) : 0;
    if (minute != nullptr)
        *minute = known ? static_cast<uint8_t>(local.tm_min) : 0;
    if (second != nullptr)
        *second = known ? static_cast<uint8_t>(local.tm_sec) : 0;
}

int FileGetFullPath(CoreFileSystem* fs, char* buffer, int capacity, const char* name, int folder)
{
    std::string path;
    if (buffer == nullptr || capacity <= 0 || folder == CoreFolderGameData || !BuildPath(fs, name, folder, path))
        return 0;
    if (path.size() + 1 > static_cast<size_t>(capacity))
        return 0;
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return 1;
}

int FileRename(CoreFileSystem* fs, const char* oldName, const char* newName, int folder)
{
    std::string from;
    std::string to;
    if (folder == CoreFolderGameData || !BuildPath(fs, oldName, folder, from) || !BuildPath(fs, newName, folder, to))
        return -1;
    // rename() replaces an existing target in one step. Removing the target
    // first would lose it whenever the rename then fails (a missing source).
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return 0;
    fs->lastError = errno;
    return -1;
}

int FileLastError(const CoreFileSystem* fs) { return fs != nullptr ? fs->lastError : 0; }

void FileClearLastError(CoreFileSystem* fs)
{
    if (fs != nullptr)
        fs->lastError = 0;
}

int FileCloseAndReplace(CoreFileSystem* fs, CoreFileStream* stream, bool written, const char* temporary,
                        const char* name, int folder, bool durable)
{
    bool ok = written && IsOpen(stream);
    if (ok && !FileFlushWritten(stream->file, durable)) {
        if (fs != nullptr)
            fs->lastError = errno;
        ok = false;
    }
    // The temporary stays held until it is renamed or removed, not only while open.
    const int held = IsOpen(stream) ? static_cast<int>(stream->heldTemporary) - 1 : -1;
    if (IsOpen(stream))
        stream->heldTemporary = 0;
    ok = FileClose(fs, stream) == 0 && ok;
    if (!ok || FileRename(fs, temporary, name, folder) != 0) {
        FileDelete(fs, temporary, folder);
        TemporaryFileRelease(held);
        return -1;
    }
    TemporaryFileRelease(held);
    std::string path;
    if (durable && BuildPath(fs, name, folder, path) && !FileSyncFolderOf(path.c_str()))
        DebugLog("CoreFileSystem: the folder of %s could not be synced", name); // the file is in place all the same
    return 0;
}

int FileDelete(CoreFileSystem* fs, const char* name, int folder)
{
    std::string path;
    if (folder == CoreFolderGameData || !BuildPath(fs, name, folder, path))
        return -1;
    return std::remove(path.c_str()) == 0 ? 0 : -1;
}

// ---- 5. Listing --------------------------------------------------------------------

bool FileNameMatchesPattern(const char* name, const char* pattern)
{
    if (name == nullptr)
        return false;
    if (pattern == nullptr || pattern[0] == '\0' || pattern[0] == '*')
        return true;
    const char* dot = std::strrchr(name, '.');
    if (dot == nullptr || std::strcmp(name, "config.dat") == 0)
        return false;
    const char* extension = dot + 1;
    for (int i = 0; pattern[i] != '\0' && pattern[i] != '*'; ++i) {
        char c = extension[i];
        if (c == '\0')
            return false;
        if (c != pattern[i] && c != static_cast<char>(pattern[i] ^ 0x20))
            return false;
    }
    return true;
}

const char* FileFindFirst(CoreFileSystem* fs, const char* pattern, int folder)
{
    if (fs == nullptr)
        return nullptr;
    FileFindClose(fs);
    if (folder < CoreFolderGameData || folder > CoreFolderRoot)
        return nullptr;
    CopyCut(fs->listPattern, sizeof fs->listPattern, pattern != nullptr ? pattern : "");
    fs->listFolder = static_cast<uint8_t>(folder);
    CopyCut(fs->listPath, sizeof fs->listPath, fs->folderPaths[folder]);
    return FileFindNext(fs);
}

const char* FileFindNext(CoreFileSystem* fs)
{
    if (fs == nullptr || std::strcmp(fs->listPath, kListUnset) == 0)
        return nullptr;
    if (fs->listDirectory == nullptr) {
        if (fs->listPath[0] == '\0')
            return nullptr;
        fs->listDirectory = ::opendir(fs->listPath);
        if (fs->listDirectory == nullptr)
            return nullptr;
    }
    while (const dirent* entry = ::readdir(fs->listDirectory)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        if (!FileNameMatchesPattern(name, fs->listPattern))
            continue;
        // Only what the layer can open again: plain files with a safe name.
        if (fs->listFolder <= CoreFolderSave && !FileNameIsSafe(name))
            continue;
        std::string path = std::string(fs->listPath) + "/" + name;
        struct stat info {};
        if (!StatRegular(path, info))
            continue;
        CopyCut(fs->current.name, sizeof fs->current.name, name);
        fs->current.folder = fs->listFolder;
        fs->current.size = static_cast<uint32_t>(std::min<off_t>(info.st_size, UINT32_MAX));
        fs->current.modified = static_cast<int64_t>(info.st_mtime);
        return fs->current.name;
    }
    return nullptr;
}

void FileFindClose(CoreFileSystem* fs)
{
    if (fs == nullptr)
        return;
    if (fs->listDirectory != nullptr)
        ::closedir(fs->listDirectory);
    fs->listDirectory = nullptr;
    CopyCut(fs->listPath, sizeof fs->listPath, kListUnset);
}

// ---- 6. Scrambled streams ----------------------------------------------------------

void FileScrambleKeystream(const char* name, uint8_t* keystream)
{
    if (keystream == nullptr)
        return;
    const char* base = name != nullptr ? name : "";
    for (const char* c = base; *c != '\0'; ++c)
        if (*c == '/' || *c == '\\')
            base = c + 1;
    uint32_t seed0 = kScrambleSeedBasis;
    uint32_t seed1 = kScrambleSeedStart;
    for (const char* c = base; *c != '\0'; ++c) {
        uint8_t byte = static_cast<uint8_t>(*c);
        seed0 = (seed0 ^ byte) * kScrambleSeedPrime;
        seed1 = (seed1 ^ byte) * kScrambleSeedMultiplier;
    }
    if (g_pMemoryManager == nullptr) {
        DebugLog("CoreFileSystem: no memory manager to make a keystream");
        std::memset(keystream, 0, kScrambleKeystreamSize);
        return;
    }
    g_pMemoryManager->SetStreamWord(0, seed0 ^ kScrambleSeedXor0);
    g_pMemoryManager->SetStreamWord(1, seed1 ^ kScrambleSeedXor1);
    g_pMemoryManager->FillStream(keystream, kScrambleKeystreamSize);
}

void FileScrambleBytes(const uint8_t* keystream, uint8_t* data, int32_t length, int64_t position)
{
    if (keystream == nullptr || data == nullptr)
        return;
    static_assert(std::has_single_bit(static_cast<uint32_t>(kScrambleKeystreamSize)));
    constexpr uint32_t kMask = kScrambleKeystreamSize - 1;
    for (int32_t i = 0; i < length; ++i) {
        uint64_t p = static_cast<uint64_t>(position + i);
        uint32_t block = static_cast<uint32_t>(p >> 12);
        data[i] ^= keystream[p & kMask] ^ keystream[(block * kScrambleBlockStep + kScrambleBlockStart) & kMask];
    }
}
