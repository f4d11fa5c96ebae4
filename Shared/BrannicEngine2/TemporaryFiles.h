// The temporary files our writers fill beside a file before renaming them
// over it. While one is being written it is held here: a SIGINT or SIGTERM
// removes it before the process ends (the file it would replace is never
// touched), and it carries a lock, so that the sweep at the next start
// removes only those that no running writer still holds.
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
