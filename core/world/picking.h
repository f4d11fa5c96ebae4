// Map picking and the construction tools' selection.
#pragma once

#include <cstdint>

// The selection of the construction tools: a rectangle of tile corners and
// what part of a tile it takes (0-3 a corner, 4 the whole tile, others edges).
struct ToolSelection {
    int32_t x1;
    int32_t x2;
    int32_t y1;
    int32_t y2;
    uint8_t kind;
};
constexpr uint16_t kToolSelectionShown = 0x0001;
extern uint16_t g_uToolSelectionFlags;
extern ToolSelection g_ToolSelection;
extern uint8_t g_uLandToolMode;    // 0 = the mountain tool

// Invalidates the tile of every element in the placement preview list.
void MapPreviewInvalidate();
