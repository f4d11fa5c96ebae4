// The game facade's two state numbers. TarnelMode is what the core interface
// object runs (start-up, the title park, the park game, four editor modes and
// the load, save and set-up modes between them); TarnelState is the byte it
// reports to the application each frame in the frame status record.
#pragma once

#include <cstdint>

// The state byte of GameFrameStatus (one value a frame).
enum TarnelState : uint8_t {
    kTarnelStateNone = 0,                 // nothing yet
    kTarnelStateStartup = 1,              // the core's start-up stages are running
    kTarnelStateStartupDone = 2,          // start-up finished: the application chooses what to start
    kTarnelStateTitlePark = 3,            // running: title park
    kTarnelStateParkGame = 4,             // running: park game
    kTarnelStateScenarioEditor = 5,       // running: editor mode 4
    kTarnelStateDesignWorkspace = 6,      // running: editor mode 5
    kTarnelStateThirdEditor = 7,          // running: editor mode 6
    kTarnelStateWorkspaceVariant = 8,     // running: editor mode 7
    kTarnelStateTitleParkRequested = 9,
    kTarnelStateScenarioLoading = 10,     // a scenario (or the title park) requested or loading
    kTarnelStateSavedParkLoading = 11,    // a saved park requested or loading
    kTarnelStateEditorFileLoading = 13,   // an editor file requested or loading
    kTarnelStateEditorPreparing = 14,     // an editor requested or being set up
    kTarnelStateEditorFileSaving = 15,    // a landscape, scenario or workspace save
    kTarnelStateParkSaving = 16,          // a park save
    kTarnelStateLoadDone = 18,            // a load or set-up ended well (progress 100)
    kTarnelStateSaveDone = 19,            // a save ended well (progress 100)
    kTarnelStateScenarioLoadFailed = 20,  // a scenario, title park or editor-file load failed
    kTarnelStateSavedParkLoadFailed = 21, // a saved-park load or an editor set-up failed
    kTarnelStateSaveFailed = 22,          // a save failed, to start or midway (ours: a save used to wait for ever)
    kTarnelStateQuickSaveLoadFailed = 23, // the failed saved-park load was a quick save
};

// The first running state; a running mode m reports m + 1.
constexpr int kTarnelStateRunningFirst = kTarnelStateTitlePark;
constexpr int kTarnelStateRunningLast = kTarnelStateWorkspaceVariant;

// The modes of the core interface object (current, requested and target).
enum TarnelMode : int32_t {
    kTarnelModeStartup = 0,
    kTarnelModeStartupDone = 1,
    kTarnelModeTitlePark = 2,
    kTarnelModeParkGame = 3,
    kTarnelModeScenarioEditor = 4,       // editor set up from a scenario, landscape or saved park
    kTarnelModeDesignWorkspace = 5,      // its documents are ".rd6" files
    kTarnelModeThirdEditor = 6,
    kTarnelModeWorkspaceVariant = 7,
    kTarnelModeLoadTitlePark = 8,
    kTarnelModeLoadScenario = 9,
    kTarnelModeLoadSavedPark = 10,
    kTarnelModeLoadSavedParkAgain = 11,  // becomes 10: a saved park requested while one loads
    kTarnelModeLoadEditorFile = 13,
    kTarnelModeSaveScenarioMarked = 14,  // scenario format, with the editor's finished mark
    kTarnelModeSaveLandscape = 15,       // scenario format
    kTarnelModeSaveWorkspace = 16,       // the workspace format
    kTarnelModeSavePark = 17,
    kTarnelModeSetUpEditor = 24,
    kTarnelModeNone = -1,                // no target
};

constexpr bool TarnelModeIsEditor(int mode)
{
    return mode >= kTarnelModeScenarioEditor && mode <= kTarnelModeWorkspaceVariant;
}
