// What the command line asks that the run cannot do, found before anything
// starts: a data folder without the game's data, a built-in scenario name
// that no scenario has, a save asked of a window run or under a name that is
// not a park's (.sv6). One line each, and the run does not start.
#pragma once

#include <cstdio>
#include <string>

struct LinuxOptions;

// The statuses the checks end with (beside the headless run's own).
constexpr int kStartNoData = 1;        // the data folder lacks the game's data
constexpr int kStartRefused = 2;       // the command line asks what cannot be done

// -1 when the run may start; else writes the reason to err and returns the
// exit status. window: the run will open a window. The data folder is
// options.dataFolder, already set.
int LinuxStartCheck(const LinuxOptions& options, bool window, std::FILE* err);

// Whether the name given on the command line means a built-in scenario by
// its name rather than a file: no such file, no folder in it, and no file
// extension of the game's.
bool LinuxNamesScenario(const std::string& name);
