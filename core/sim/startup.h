// The core's start-up: thirteen stages run one per displayed frame (the
// object index and the sprite file may take several), so that the facade can
// show the progress while files are indexed and read.
#pragma once

#include <cstdint>

constexpr int kStartupStageCount = 13;          // stages 0-12
constexpr uint8_t kStartupStageObjectIndex = 7; // repeats until the index is rebuilt
constexpr uint8_t kStartupStageSprites = 10;    // repeats while "g1.dat" cannot be read
constexpr uint8_t kStartupNoFailure = 0;

extern uint8_t g_bCoreStarted;             // 1 once stage 12 has run
extern uint8_t g_bStartupStage;            // the next stage to run
extern uint8_t g_bStartupFailedStage;      // the stage that failed last; 0 none
extern const uint32_t g_uConfigVersionCurrent;
extern int g_iStartupDay;                  // the device's day of the month when the core started
extern int g_iStartupMonth;                // and its month, 1-12

// Runs the current stage; returns 1 once the core has started (and at once
// on every later call), else 0.
int CoreStartupStep();
int CoreStartupProgress();  // percent of the stages done; 100 once started
// Forgets that the core started, so that the sequence runs again (tests,
// and a runner that starts the core a second time in one process).
void CoreStartupReset();
