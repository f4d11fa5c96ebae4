// Writing a whole file so that a failure never leaves half of it behind.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>

// Runs write on "<path>.tmp" and renames that onto path once the writer
// succeeded and the file closed cleanly. Otherwise the temporary is removed,
// a file already at path stays as it was, one line "<module>: cannot write
// <path>" is logged, and the result is false.
bool FileReplace(const char* path, const char* module, const std::function<bool(std::FILE*)>& write);
// The same for bytes already in memory.
bool FileReplaceBytes(const char* path, const char* module, const void* data, size_t size);

// A file this version cannot read (damaged, or written by a later version)
// is moved aside before a new one takes its place, so that what it held is
// never lost: to "<path>.damaged", or ".damaged.2" up to ".damaged.100" when
// those are taken. A missing or empty file holds nothing and stays. Logs
// "<module>: the unread <what> is kept as <name>" (a warning when it cannot
// be moved, or all the names are taken); true when it was moved aside.
constexpr int kFileKeptCopiesMax = 100;
bool FileKeepUnread(const char* path, const char* module, const char* what);

// The pieces of a durable replace, for writers that hold their own stream.
// Hands a written file's buffered bytes to the system (a full disk shows here
// or at the close, never at the buffered write) and, when durable, waits
// until they are on the disk. False on any error the stream met.
bool FileFlushWritten(std::FILE* file, bool durable);
// Puts the folder entry of a file just renamed into place on the disk, so
// that a power cut after the rename finds the new file, not the old or none.
bool FileSyncFolderOf(const char* path);

// Our own reasons for refusing a name a player gave, told beside the
// system's; negative, so that no errno value is one of them.
constexpr int kFileErrorNameBlank = -1;       // nothing but blanks and dots before the extension
constexpr int kFileErrorNameOutOfFolder = -2; // a "/" or ".." in it would leave its folder

// The system's reason for a failed file operation (an errno value, or one of
// ours above) in words for a player or the terminal: "no space left on
// device". 0 gives "".
const char* FileErrorWords(int systemError);
