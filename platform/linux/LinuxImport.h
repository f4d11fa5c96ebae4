// Files handed to the game (named on the command line or dropped on the
// window) are copied into the documents folder, where the import screen
// finds them by their last character "_".
#pragma once

#include <string>

// The name a handed-over file is kept under: its last character replaced by
// "_" ("park.sv6" is kept as "park.sv_"); "" for an empty name.
std::string LinuxImportName(const std::string& name);
// That name, or with "-2", "-3", ... before its extension when a file of the
// name is in the folder already: a file still waiting is never replaced.
std::string LinuxImportFreeName(const std::string& folder, const std::string& name);
// Copies the file into the documents folder; the copy's path, or empty when
// it could not be read or written (logged either way).
std::string LinuxImportFile(const std::string& path, const std::string& docsFolder);
