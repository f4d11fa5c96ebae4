// Scenario lists: a stand-in until the lists are built.
#include "core/scenario_list.h"

void ScenarioProgressionUpdate(int) {}

void ScenarioListScan() {}
bool ScenarioBuiltinIsLocked(const char*) { return false; }
