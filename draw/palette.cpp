// The game palette, its maps and its animation.
#include "draw/palette.h"

uint8_t g_aWorkingPalette[kPaletteSize][4];
const uint8_t g_aBuiltinPalette[kPaletteSize][4] = {};
ColourRemap g_aPaletteMaps[kPaletteMapCount];
uint32_t g_uWaterObjectImageBase = 0xFFFFFFFF;

const uint8_t* PaletteColourShades(int) { return nullptr; }
void PaletteRemapsBuild() {}
void PaletteResetWorking() {}
void PaletteAnimate(uint32_t) {}
void PaletteApplyWaterObject() {}
