// The records the application and the screens read after every frame and
// every request: the frame status (state, progress, result and the park's
// figures that the main bar shows) and the start-up request.
#pragma once

#include <cstdint>

#include "hud/facade/TarnelState.h"

// Results of GameFrameStatus::result.
constexpr int32_t kTarnelResultOk = 0;
constexpr int32_t kTarnelResultStartupFailed = -1;     // startupError holds the stage (only the sprite file's stage 10 fails)
constexpr int32_t kTarnelResultLoadNotStarted = -2;    // a scenario, title-park or editor-file load could not start
constexpr int32_t kTarnelResultParkNotStarted = -3;    // a saved-park load could not start
constexpr int32_t kTarnelResultSaveNotStarted = -5;    // a save could not start
constexpr int32_t kTarnelResultLoadFailed = -6;        // a scenario or editor-file load failed midway
constexpr int32_t kTarnelResultParkLoadFailed = -7;    // a saved-park load or an editor set-up failed midway
constexpr int32_t kTarnelResultLoadFailedDetail = -8;  // -6 with the core's error -3: errorDetail is set
constexpr int32_t kTarnelResultParkFailedDetail = -9;  // -7 with the core's error -3: errorDetail is set
constexpr int32_t kTarnelResultSaveFailed = -10;       // a save failed midway (ours)

// Ours: with results -6 and -7 errorDetail holds the core's error made
// positive as well, so that a message tells a missing object (these two)
// from a damaged file or one of a newer version.
constexpr int32_t kTarnelDetailMissingObject = 6;      // a scenario or editor-file load
constexpr int32_t kTarnelDetailMissingObjectGame = 7;  // a saved-park load

constexpr int kTarnelErrorTextSize = 512;
constexpr int kTarnelStartupStages = 13;

struct GameFrameStatus {
    uint8_t state;                 // TarnelState
    int32_t progressMin;           // 0
    int32_t progressMax;           // 100 for loads and saves, 13 during start-up
    int32_t progress;              // percent, or the start-up stage; 100 when a load or save ended well
    int32_t result;                // kTarnelResult...
    int32_t errorDetail;           // the core's detail byte of the last load error (results -8, -9; -6, -7 ours)
    int32_t startupError;          // the stage that failed (result -1)
    char errorText[kTarnelErrorTextSize]; // the core's text of the last load error (results -6 to -9), UTF-8
    uint8_t objectScanActive;      // the core's object-file scan is running
    // Ours: the periodic saves in a row that could not be written (0 once
    // one is), and the system's reason for the last, in words ("" unknown).
    uint8_t autoSaveFailures;
    char autoSaveError[96];
    int32_t objectScanCounters[3]; // files found, files read, files to read

    // The park's figures: filled only in the title park and the park game.
    uint8_t paused;                // the core's pause byte
    uint8_t noMoneyOrEditor;       // 1 in the editor modes 4-6; else the park's no-money flag
    int64_t cash;                  // tenths of the currency unit
    int64_t weeklyProfit;
    int64_t parkValue;
    int32_t parkRating;            // 0-999
    int32_t guestsInPark;
    uint8_t guestTrend;            // 0 steady, 1 fell by more than 20, 2 rose by more than 20
    int32_t day;                   // of the month, from 0
    int32_t month;                 // 2 March to 9 October
    int32_t year;                  // from 1
    int32_t temperature;           // Fahrenheit when the option says so, else Celsius
    int32_t weather;
    int32_t weatherForecast;       // the weather now while 960 or more ticks of it remain, else the next
};

// What the application starts once the start-up has finished.
enum StartupRequestType : uint32_t {
    kStartupTitlePark = 0,
    kStartupScenario = 1,
    kStartupSavedPark = 2,
    kStartupQuickSavePark = 3,           // "auto.qds" of a park game
    kStartupBackgroundSavePark = 4,      // "gtbg.qds" of a park game
    kStartupQuickSaveEditor = 5,         // scenario editor
    kStartupBackgroundSaveEditor = 6,
    kStartupQuickSaveWorkspace = 7,      // design workspace
    kStartupBackgroundSaveWorkspace = 8,
};

constexpr int kStartupFileNameSize = 256;

struct StartupRequest {
    uint32_t type;                       // StartupRequestType
    char fileName[kStartupFileNameSize];
    uint8_t location;                    // the file layer's folder; 1 the documents folder
};

// A load refused by the check before it began (GameManager::CheckFileBeforeLoad):
// the result that load would have ended with and the reason, as the load
// error dialog takes them (GetLoadSaveErrorText).
struct LoadRefusal {
    int32_t result;                      // kTarnelResult...; 0 none refused
    char reason[kTarnelErrorTextSize];   // the object's name, or the reason's words
};
