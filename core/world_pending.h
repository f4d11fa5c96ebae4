// Declarations the world code needs from modules that are being finished on
// other branches right now (finance, text, the tool selection). Their
// temporary definitions are in world_pending.cpp; both files go once those
// modules land.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/text_format.h"

struct MapElement;

// ---- Finance ------------------------------------------------------------------------

constexpr uint32_t kParkFlagNoMoney = 1u << 11; // the park runs without money: world costs are 0
constexpr uint8_t kExpenditureLandPurchase = 2;
constexpr uint8_t kExpenditureLandscaping = 3;

// ---- Text -----------------------------------------------------------------------------

// Formats a sign's text (upper-cased when the option asks for it).
void TextFormatBanner(uint16_t id, char* buffer, size_t capacity, const TextFormatArgs* args);
extern uint16_t g_uTextFontSize;   // size offset of measuring and drawing: 0, 224, 448 (sign font), 672
constexpr uint16_t kTextFontSizeSign = 448;
int TextGetWidth(const char* text); // pixels, in the current font size
// The image of a scrolling sign's text at a scroll position and mode.
uint32_t TextScrollingPrepare(const char* text, uint16_t textId, uint16_t scrollPosition, uint16_t scrollMode);
constexpr uint32_t kImageScrollingSignTooFar = 1606; // no text image (zoomed too far out)

// ---- Tool selection -------------------------------------------------------------------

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
