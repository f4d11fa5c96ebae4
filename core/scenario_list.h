// The scenario lists and the progression that unlocks grouped scenarios.
#pragma once

// Ties the list's entries to their records and unlocks what the completed
// scenarios open; with announce set, the unlock is told to the player.
void ScenarioProgressionUpdate(int announce);
