// The core's file layer: every file the simulation reads or writes goes
// through these plain functions over the one CoreFileSystem. Folders are
// numbered; a process has eight stream slots; a stream can be pulled whole
// into memory and can unscramble the shipped ".sea" files as it reads.
#pragma once

#include <cstdint>
#include <cstdio>
#include <dirent.h>

// Base folders. A path is the folder's base, "/", and the name.
enum CoreFolder : int {
    CoreFolderGameData = 0,   // the folder of "g1.dat"; read-only
    CoreFolderDocuments = 1,  // the player's documents
    CoreFolderDocuments2 = 2, // the same path as 1, copied at set-up
    CoreFolderSave = 3,       // the engine's save path
    CoreFolderRoot = 4,       // empty base: "/" + name
    CoreFolderFullPath = 5,   // no base: the name is a complete path
};

constexpr int kCoreStreamCount = 8;
constexpr int kCoreStreamNameSize = 64;     // 63 characters and the terminator
constexpr int kCoreFolderPathSize = 512;    // 511 characters and the terminator
constexpr int kCoreListPatternSize = 16;    // 15 characters and the terminator
// Longest name accepted in folders 0 to 3. Names there come from players and
// imports too, so they must stay one entry of their folder (see FileNameIsSafe).
constexpr int kCoreFileNameMax = 255;

// Stream flag bits.
constexpr uint8_t kStreamInUse = 0x01;
constexpr uint8_t kStreamRead = 0x02;
constexpr uint8_t kStreamUpdate = 0x04;
constexpr uint8_t kStreamBinary = 0x08;
constexpr uint8_t kStreamMemory = 0x10;
constexpr uint8_t kStreamScrambled = 0x20;
constexpr uint8_t kStreamBorrowed = 0x40;  // the memory belongs to whoever set the memory file

struct CoreFileStream {
    char name[kCoreStreamNameSize]; // as given at open, cut to 63 characters
    uint8_t folder;
    uint8_t flags;                  // kStream... bits
    std::FILE* file;                // null while memory-backed
    int32_t size;                   // file size for read and update streams; -1 for write streams
    uint8_t* buffer;                // the whole file while memory-backed (memory manager block)
    int32_t position;               // read position in buffer while memory-backed
    uint8_t* keystream;             // 4,096 bytes while scrambled (memory manager block)
    int32_t keystreamLength;
    uint8_t heldTemporary;          // its slot of the held temporary files + 1 (FileOpenTemporary); 0 none
};

struct CoreFileEntry {
    char name[kCoreFolderPathSize];
    uint8_t folder;
    uint32_t size;
    int64_t modified;               // seconds since 1970
};

struct CoreFileSystem {
    CoreFileStream streams[kCoreStreamCount];
    char folderPaths[5][kCoreFolderPathSize]; // bases of folders 0 to 4, without a trailing "/"
    DIR* listDirectory;             // open listing, or null
    uint8_t listFolder;
    char listPattern[kCoreListPatternSize];   // empty when none was given
    char listPath[kCoreFolderPathSize];       // "unset" while no listing runs
    CoreFileEntry current;          // the last entry the listing returned
    int32_t busyCount;              // nesting of FileSystemBusyEnter / Leave
    char memoryName[kCoreFolderPathSize]; // the memory file's name ("" none) in memoryFolder
    uint8_t memoryFolder;
    const uint8_t* memoryBytes;     // its bytes, the setter's
    int32_t memorySize;
    int32_t lastError;              // the system's reason (errno) of the last failed open, write, close or rename; 0 none
};

extern CoreFileSystem* g_pCoreFileSystem;

// --- Life cycle -------------------------------------------------------------------
void FileSystemCreate();   // replaces any existing file system by a new, uninitialised one
void FileSystemDestroy();  // closes every stream and listing, then deletes it
void FileSystemInit(CoreFileSystem* fs); // slots free, folders from the engine, listing closed
void FileSystemBusyEnter(CoreFileSystem* fs);
void FileSystemBusyLeave(CoreFileSystem* fs); // never below 0
// A file held in memory in place of the file of that name in that folder: a
// read of it reads these bytes (the fuzz targets hand their inputs to the
// readers so). The caller keeps the bytes alive and unchanged until it sets
// another or none (null bytes); one at a time, read streams only.
void FileSystemSetMemoryFile(CoreFileSystem* fs, const char* name, int folder, const uint8_t* bytes, int32_t size);

// --- Streams (a null result is "none") --------------------------------------------
CoreFileStream* FileOpenRead(CoreFileSystem* fs, const char* name, int folder, int binary);
CoreFileStream* FileOpenWrite(CoreFileSystem* fs, const char* name, int folder, int binary); // never folder 0
// A temporary file that will be renamed over another (FileCloseAndReplace):
// written as FileOpenWrite does, and held so that a SIGINT or SIGTERM while
// it is open removes it and the sweep at the next start leaves it alone.
CoreFileStream* FileOpenTemporary(CoreFileSystem* fs, const char* name, int folder);
CoreFileStream* FileOpenUpdate(CoreFileSystem* fs, const char* name, int folder);           // binary, existing file
int32_t FileRead(CoreFileSystem* fs, CoreFileStream* stream, int32_t length, void* buffer); // bytes read, -1 without a stream
int32_t FileWrite(CoreFileSystem* fs, CoreFileStream* stream, int32_t length, const void* data); // bytes written, -1 without a stream
// 0, or -1 when the stream met an error or its buffered bytes could not be
// written (a full disk shows here); the slot is free either way; none is ignored.
int FileClose(CoreFileSystem* fs, CoreFileStream* stream);
int32_t FileGetSize(CoreFileSystem* fs, CoreFileStream* stream); // and rewinds to 0; -1 without a stream
int FileSeek(CoreFileSystem* fs, CoreFileStream* stream, int32_t offset); // negative: to the end; 0 or -1
int32_t FileTell(CoreFileSystem* fs, CoreFileStream* stream);  // -1 without a stream
int FileSkip(CoreFileSystem* fs, CoreFileStream* stream, int32_t delta); // never before the start
int FileLoadToMemory(CoreFileSystem* fs, CoreFileStream* stream); // 1 (also when already), 0 on failure
int FileSetScrambled(CoreFileSystem* fs, CoreFileStream* stream);  // 1, or 0 without a keystream

// The system's reason of the last failed open, write, close or rename (an
// errno value; FileErrorWords gives it in words), 0 when none is known.
int FileLastError(const CoreFileSystem* fs);
void FileClearLastError(CoreFileSystem* fs);

// --- Named files ------------------------------------------------------------------
uint32_t FileSizeOf(CoreFileSystem* fs, const char* name, int folder); // 0 when unknown
int FileExists(CoreFileSystem* fs, const char* name, int folder);      // 1 when the size is above 0
int64_t FileGetTime(CoreFileSystem* fs, const char* name, int folder); // seconds since 1970, 0 when unknown
// Local time of the last change: month 0-11; everything 0 when unknown.
void FileGetDate(CoreFileSystem* fs, const char* name, int folder, uint16_t* year, uint8_t* month, uint8_t* day,
                 uint8_t* hour, uint8_t* minute, uint8_t* second);
// 1 when the whole path and its terminator fit; 0 for folder 0 and bad names.
int FileGetFullPath(CoreFileSystem* fs, char* buffer, int capacity, const char* name, int folder);
// Replaces an existing file of the new name (folders 1-4; 5 takes two full paths). 0 or -1.
int FileRename(CoreFileSystem* fs, const char* oldName, const char* newName, int folder);
int FileDelete(CoreFileSystem* fs, const char* name, int folder); // folders 1-5; 0 or -1
// Ends a file written under a temporary name of the folder: flushes and
// closes the stream, then renames the file over the final name. When written
// is false or any of it fails, the temporary goes and a file of the final
// name keeps its old bytes: 0 or -1. Durable (saved parks, quick saves, the
// records, designs): the bytes reach the disk before the rename, and the
// folder's new entry after it.
int FileCloseAndReplace(CoreFileSystem* fs, CoreFileStream* stream, bool written, const char* temporary,
                        const char* name, int folder, bool durable);

// --- Listing by extension ----------------------------------------------------------
// The pattern is compared with the start of each name's extension, letters in
// either case, up to its end or a "*"; empty or "*..." matches every file.
const char* FileFindFirst(CoreFileSystem* fs, const char* pattern, int folder); // folders 0-4
const char* FileFindNext(CoreFileSystem* fs);
void FileFindClose(CoreFileSystem* fs);

// --- Helpers shared with the data tools --------------------------------------------
// A name that stays one entry of its folder: not empty, at most 255 bytes, no
// "/" and no "..". Folders 0 to 3 open nothing else.
bool FileNameIsSafe(const char* name);
// Whether a name's extension matches a listing pattern (rules above).
bool FileNameMatchesPattern(const char* name, const char* pattern);
// Fills the 4,096-byte keystream of a scrambled file from its name (the part
// after the last "/" or "\"), through the memory manager's stream generator.
void FileScrambleKeystream(const char* name, uint8_t* keystream);
// Scrambles or unscrambles (the same operation) bytes that lie at a position of the file.
void FileScrambleBytes(const uint8_t* keystream, uint8_t* data, int32_t length, int64_t position);
