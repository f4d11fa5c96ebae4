// The screen mode: which of the park, the title park and the editors runs.
// The mode entry steps set it; every room may ask it.
#pragma once

#include <cstdint>

constexpr uint8_t kScreenModePark = 0;
constexpr uint8_t kScreenModeTitle = 1;
constexpr uint8_t kScreenModeScenarioEditor = 2;
constexpr uint8_t kScreenModeTrackDesigner = 4;
constexpr uint8_t kScreenModeTrackDesignsManager = 8;
constexpr uint8_t kScreenModeEditorMask = 0x0E; // any of these: commands cost nothing

inline uint8_t g_bScreenMode = kScreenModePark; // set by the mode entry steps of core/sim/game_modes.h

// Any editor mode: commands cost nothing and the park's clock stands still.
inline bool IsEditorMode() { return (g_bScreenMode & kScreenModeEditorMask) != 0; }
// The scenario editor alone: land is free and unowned land may change.
inline bool IsScenarioEditor() { return g_bScreenMode == kScreenModeScenarioEditor; }
