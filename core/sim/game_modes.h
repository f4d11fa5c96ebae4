// Entering the title park, a park and the editors (the screen mode that says
// which one runs is core/base/screen_mode.h): on every mode change the facade calls one entry step
// here, which prepares the core's state for the new mode. Also the thin
// forwarders of the load and save modes to the park-file steps.
#pragma once

#include <cstdint>

#include "core/base/screen_mode.h"

struct ParkState;

// The title park's state as it was entered (a copy of the whole park state
// block from the memory manager); null outside the title park.
extern ParkState* g_pTitleSnapshot;
// The random generator's two words before a scenario file was loaded: a
// scenario started from the front end continues the title park's sequence.
extern uint32_t g_uRandomStateAtLoad[2];

// Files older than this keep their main view's zoom in the view word only.
constexpr uint32_t kParkFileVersionViewZoom = 211000;

// ---- Entry steps ---------------------------------------------------------------------------
// kind: the folder the file was loaded from (it goes into the park's scenario key).
void TitleParkEnter(const char* fileName, int kind);
void ScenarioStart(const char* fileName, int kind);
void SavedParkContinue();
// The park's saved main view for the current screen: the map point at height 0
// under the saved screen position, the zoom (0-3), the rotation (0-3) and the
// half-zoom step.
void MainViewRestore(int32_t* x, int32_t* y, int* zoom, int* rotation, int* halfZoom);

void BeforeLoadFromFrontEnd(); // park map texture, sounds, title snapshot released; no person picked up
void BeforeLoadScenario();     // the same, and the random state remembered
void BeforeLoadSavedPark();
void BeforeLoadFromEditor();   // the same, then the file layer's busy section entered
void LeaveToFrontEnd();        // the same, and every person trail cleared
void TitleSnapshotRelease();

// kind 1: a new scenario; else the scenario just loaded. Leaves the busy section.
void EditorEnter(int kind);
void EditorEnterFromPark(int kind, int value);
void EditorEnterLandscape();       // enters the busy section: a landscape load follows
void EditorEnterTrackDesigner();   // leaves the busy section
void EditorEnterDesignWorkspace(); // leaves the busy section
void ListsResetForMode(int value);
void EditorStepForward(int value);

// ---- Load and save modes ------------------------------------------------------------------
// Begins return 1 when the file is open; steps return 1 when done, with the
// progress in percent and the error (0 or negative) of the park-file steps.
int FileLoadBegin(const char* name, int folder);     // a saved park
int FileLoadStep(int* progress, int* error);
// scenario 0: a saved park; else a scenario-format file with its two flags.
int FileSaveBegin(const char* name, int folder, int scenario, int finished, int marker);
int FileSaveStep(int* progress, int* error);
int LandscapeLoadBegin(const char* name, int folder); // a file for the editor
int LandscapeLoadStep(int* progress, int* error);
int ScenarioLoadBegin(const char* name, int folder);  // a scenario to start
int ScenarioLoadStep(int* progress, int* error);
int QuickSaveBegin(int inMemory);
int QuickSaveStep();
int LoadRepairFlagGet(); // the last load had to drop or repair something
void LoadRepairFlagClear();

// ---- The editor's set-ups ------------------------------------------------------------------
void EditorStartNewScenario();
void EditorStartFromScenario();
void EditorStartFromPark(int resetStep);
void EditorStartTrackDesigner();
void EditorStartDesignManager();
void EditorBeforeLoad(const char* name);
void EditorChangeStep(int direction);
void EditorAfterSave();           // after a scenario save: the editor's step as it was
void EditorAfterLoad();           // after an editor load: the step the file holds
void EditorStartAtStep(int step); // the editor runs from this step after a load
