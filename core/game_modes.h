// Entering the title park, a park and the editors, and the screen mode that
// says which one runs.
#pragma once

#include <cstdint>

constexpr uint8_t kScreenModePark = 0;
constexpr uint8_t kScreenModeTitle = 1;
constexpr uint8_t kScreenModeScenarioEditor = 2;
constexpr uint8_t kScreenModeTrackDesigner = 4;
constexpr uint8_t kScreenModeTrackDesignsManager = 8;
constexpr uint8_t kScreenModeEditorMask = 0x0E; // any of these: commands cost nothing

extern uint8_t g_bScreenMode;

// ---- The editor around saving and loading -----------------------------------------
void EditorAfterSave();           // after a scenario save: the editor's step as it was
void EditorAfterLoad();           // after an editor load: the step the file holds
void EditorStartAtStep(int step); // the editor runs from this step after a load
