// Where the log of a run goes: every line into "quarnby.log" in the documents
// folder; warnings and errors to standard error as well, the developer's lines
// ("Module: ...") only with --verbose. A normal run's standard output holds
// what the player asked for: the start-up progress, what was loaded or made,
// the result.
#pragma once

#include <string>

constexpr const char* kLinuxLogFileName = "quarnby.log";

// Starts routing DebugLog; the log file is made anew each run. Without a
// writable documents folder the lines go to standard error only (when
// verbose or a warning). Returns the log file's path, empty when none.
std::string LinuxLogOpen(const std::string& docsFolder, bool verbose);
// Ends the routing (DebugLog writes to standard output again) and closes the file.
void LinuxLogClose();
