// The scenario lists and the progression that unlocks grouped scenarios.
#pragma once

// Ties the list's entries to their records and unlocks what the completed
// scenarios open; with announce set, the unlock is told to the player.
void ScenarioProgressionUpdate(int announce);

void ScenarioListScan(); // rebuilds all scenario entries and lists
// Whether the built-in scenario of this file name belongs to a group and is
// still locked (a park started from it is not listed).
bool ScenarioBuiltinIsLocked(const char* fileName);
