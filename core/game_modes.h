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
