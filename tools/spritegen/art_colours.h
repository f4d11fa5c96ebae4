// The colour numbers of the palette's 32 ramps by name (data/palette/), and
// the surfaces the generators' pictures paint with them.
#pragma once

#include <cstdint>

#include "tools/spritegen/raster.h"
#include "tools/spritegen/sculpt.h"

constexpr int kBlack = 0;
constexpr int kGrey = 1;
constexpr int kWhite = 2;
constexpr int kDarkPurple = 3;
constexpr int kLightPurple = 4;
constexpr int kBrightPurple = 5;
constexpr int kDarkBlue = 6;
constexpr int kLightBlue = 7;
constexpr int kIcyBlue = 8;
constexpr int kTeal = 9;
constexpr int kAquamarine = 10;
constexpr int kSaturatedGreen = 11;
constexpr int kDarkGreen = 12;
constexpr int kMossGreen = 13;
constexpr int kBrightGreen = 14;
constexpr int kOliveGreen = 15;
constexpr int kDarkOliveGreen = 16;
constexpr int kBrightYellow = 17;
constexpr int kYellow = 18;
constexpr int kDarkYellow = 19;
constexpr int kLightOrange = 20;
constexpr int kDarkOrange = 21;
constexpr int kLightBrown = 22;
constexpr int kSaturatedBrown = 23;
constexpr int kDarkBrown = 24;
constexpr int kSalmonPink = 25;
constexpr int kBordeauxRed = 26;
constexpr int kSaturatedRed = 27;
constexpr int kBrightRed = 28;
constexpr int kDarkPink = 29;
constexpr int kBrightPink = 30;
constexpr int kLightPink = 31;

// A surface of one ramp, its lit shade moved by shift.
inline Surface Paint(const uint8_t* ramp, int shift = 0)
{
    Surface s;
    s.ramp = ramp;
    s.shift = shift;
    return s;
}
inline Surface Paint(int colour, int shift = 0) { return Paint(ColourRamp(colour), shift); }
