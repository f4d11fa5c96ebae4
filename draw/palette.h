// The game palette: the built-in 256 colours, the working palette the views
// show, the palette maps that remap and blend sprite pixels, and the palette
// animation.
#pragma once

#include <cstdint>

#include "core/world/water.h"

// Palette layout (sources in data/palette/).
constexpr int kPaletteSize = 256;
constexpr uint8_t kPaletteTransparent = 0;
constexpr int kColourCount = 32;                  // colour numbers 0-31, one ramp each
constexpr int kColourRampShades = 6;
constexpr uint8_t kPaletteRampFirst = 10;         // colour c shade s at 10 + 6c + s (dark to light)
constexpr int kRemapShades = 12;                  // each remap range, dark to light
constexpr uint8_t kPalettePrimaryRemapFirst = 202;   // 202-213 take the primary colour
constexpr uint8_t kPaletteSecondaryRemapFirst = 214; // 214-225 the secondary colour
constexpr uint8_t kPaletteTertiaryRemapFirst = 226;  // 226-237 the tertiary colour
constexpr uint8_t kPaletteAnimatedFirst = 243;       // 243-254 change over time
constexpr uint8_t kPaletteAnimatedLast = 254;
constexpr uint8_t kPaletteWhite = 255;

constexpr uint8_t PaletteRampIndex(int colour, int shade)
{
    return static_cast<uint8_t>(kPaletteRampFirst + colour * kColourRampShades + shade);
}

// The palette the views show, 4 bytes per entry: blue, green, red, x (the
// built-in palette is red, green, blue, x and is turned round when copied).
extern uint8_t g_aWorkingPalette[kPaletteSize][4];
extern const uint8_t g_aBuiltinPalette[kPaletteSize][4];

// Palette maps by number, 256 entries each. Numbers 0-31 are the colour remap
// records (the primary range turned into that colour's ramp); the others
// recolour a whole image (ghosts, highlights) or blend what lies beneath it
// (water, glass, see-through land). A number without a map of its own is the
// identity map.
constexpr int kPaletteMapCount = 256;
struct ColourRemap {
    uint8_t aMap[kPaletteSize];
};
// Read-only here: PaletteRemapsBuild and PaletteMapSet write them, and tell
// the sprite drawer, which keeps copies of images drawn through them.
extern const ColourRemap (&g_aPaletteMaps)[kPaletteMapCount];
// The 12 shades of colour c (dark to light) that the remap ranges become.
const uint8_t* PaletteColourShades(int colour);

// Builds the palette maps from the built-in palette; once at start-up.
void PaletteRemapsBuild();
// Replaces the 256 entries of map number (0 .. kPaletteMapCount - 1); images
// drawn through it afterwards take its new colours.
void PaletteMapSet(int number, const ColourRemap& map);
// Copies the built-in palette into the working palette.
void PaletteResetWorking();
// Animates the range 243-254 of the working palette by the game clock.
void PaletteAnimate(uint32_t clockMs);
// Copies the loaded water object's palette image (image base, with its two
// animation images base + 1 and base + 4) into the working palette; with no
// water object loaded the built-in water colours come back. The object's image
// base is g_uWaterObjectImageBase (core/world/water.h).
void PaletteApplyWaterObject();
