// The temporary files our writers fill beside a file before renaming them
// over it. While one is being written it is held here: a SIGINT or SIGTERM
// removes it before the process ends (the file it would replace is never
// touched), and it carries a lock, so that the sweep at the next start
// removes only those that no running writer still holds. One written outside
// the documents folder (a save named on the command line) is listed in the
// documents folder while it is held, so that the next start finds it there
// even after a kill that no handler hears.
#pragma once

#include <cstddef>

constexpr int kTemporaryFileSlots = 16;       // more than the writers that can be open at once
constexpr size_t kTemporaryPathSize = 1024;   // a folder path, "/", a name and ".tmp"

// Holds the temporary file at path (open for writing as descriptor): locks it
// and keeps its path for the signal handlers. The slot, or -1 when the path
// is too long or no slot is free (the file is then only left to the sweep).
int TemporaryFileHold(const char* path, int descriptor);
// The file was renamed, removed or closed: the signal handlers leave it.
void TemporaryFileRelease(int slot);

// From now on SIGINT and SIGTERM remove every held temporary file, then do
// what they did before (end the process, or call the handler that was set).
// A signal that was ignored stays ignored.
void TemporaryFilesRemoveOnSignals();

// Whether a name is one our writers give their temporary files: "records.tmp",
// or a name of one of the game's own file kinds with ".tmp" after it.
bool TemporaryFileNameIsOurs(const char* name);
// Removes from folder (not its subfolders) the plain files of our temporary
// names that no writer holds: those a stopped run left behind. Returns the
// count removed.
int TemporaryFilesSweep(const char* folder);

// The list of the temporary files held outside the documents folder, kept in it.
constexpr const char* kTemporaryListName = "temporary-files.txt";
// From now on a temporary file held outside folder is listed in folder's
// list while it is held (null or "" stops the listing).
void TemporaryFilesListIn(const char* folder);
// Removes the listed files that no writer holds (those of a run that was
// stopped, killed even) and keeps on the list those still held. Returns the
// count removed.
int TemporaryFilesSweepListed(const char* folder);
