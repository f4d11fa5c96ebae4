// The game palette: built-in colours, the working palette, the palette maps
// and the animation of the range 243-254.
#include "draw/palette.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "draw/sprite.h"

uint8_t g_aWorkingPalette[kPaletteSize][4];
const uint8_t g_aBuiltinPalette[kPaletteSize][4] = {
#include "data/palette/palette.inc"
};
namespace {

ColourRemap s_aPaletteMaps[kPaletteMapCount];

} // namespace

const ColourRemap (&g_aPaletteMaps)[kPaletteMapCount] = s_aPaletteMaps;

namespace {

enum class PaletteMapKind : uint8_t { Recolour, Tint, Darken, Select };
struct PaletteMapSource {
    int number;
    PaletteMapKind kind;
    int colour;
    int strength;   // percent; Select: the group shown (4 every group)
};
constexpr PaletteMapSource kPaletteMapSources[] = {
#include "data/palette/maps.inc"
};
constexpr int kGlassMapFirst = 115;   // glass in colour c blends through map 115 + c
constexpr int kGlassStrength = 45;
constexpr int kWaterSurfaceMap = 32;  // the water surface's tint, in maps.inc
constexpr int kWaterFirst = 238;      // the water colours a water object sets
constexpr int kWaterLast = 242;
constexpr int kWaterMiddle = 240;     // the one whose change the surface's tint follows

// How far the loaded water object moves the middle water colour from the
// built-in one (red, green, blue): the surface's tint moves as far, so that
// water of another colour (molten rock, a green mere) blends what lies
// beneath it toward its own colour. 0 for our own water.
int s_aWaterTintShift[3] = {0, 0, 0};
// The water colours (red, green, blue) the surface's tint was made for.
uint8_t s_aWaterTintFor[kWaterLast - kWaterFirst + 1][3];

uint8_t s_aColourShades[kColourCount][kRemapShades];
// Colours the animated range cycles through, blue, green, red, x.
uint8_t s_aAnimationSource[kPaletteAnimatedLast - kPaletteAnimatedFirst + 1][4];

bool IsMatchCandidate(int index)
{
    // Remapped and animated entries change meaning at draw time, so a blend
    // never lands on them.
    if (index == kPaletteTransparent)
        return false;
    if (index >= kPalettePrimaryRemapFirst && index < kPaletteTertiaryRemapFirst + kRemapShades)
        return false;
    return index < kPaletteAnimatedFirst || index > kPaletteAnimatedLast;
}

// The entries a blend may land on, in index order, their channels apart:
// the nearest-colour search runs over them for every entry of every blend
// map when the program starts.
struct MatchCandidates {
    int count = 0;
    uint8_t index[kPaletteSize];
    int red[kPaletteSize], green[kPaletteSize], blue[kPaletteSize];
};

const MatchCandidates& Candidates()
{
    static const MatchCandidates s_candidates = [] {
        MatchCandidates candidates;
        for (int i = 0; i < kPaletteSize; i++) {
            if (!IsMatchCandidate(i))
                continue;
            const int k = candidates.count++;
            candidates.index[k] = static_cast<uint8_t>(i);
            candidates.red[k] = g_aBuiltinPalette[i][0];
            candidates.green[k] = g_aBuiltinPalette[i][1];
            candidates.blue[k] = g_aBuiltinPalette[i][2];
        }
        return candidates;
    }();
    return s_candidates;
}

uint8_t NearestColour(int r, int g, int b, const MatchCandidates& candidates = Candidates())
{
    int best = -1;
    int bestDistance = 1 << 30;
    for (int k = 0; k < candidates.count; k++) {
        const int dr = r - candidates.red[k];
        const int dg = g - candidates.green[k];
        const int db = b - candidates.blue[k];
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = k;
        }
    }
    return best < 0 ? uint8_t{1} : candidates.index[best];
}

int Brightness(int index)
{
    return (g_aBuiltinPalette[index][0] * 3 + g_aBuiltinPalette[index][1] * 4 + g_aBuiltinPalette[index][2] * 2) / 9;
}

void BuildMap(const PaletteMapSource& source, ColourRemap* pMap, const MatchCandidates& candidates = Candidates())
{
    const int colour = std::clamp(source.colour, 0, kColourCount - 1);
    int tint[3];
    for (int c = 0; c < 3; c++) {
        const int shift = source.number == kWaterSurfaceMap ? s_aWaterTintShift[c] : 0;
        tint[c] = std::clamp(g_aBuiltinPalette[PaletteRampIndex(colour, 3)][c] + shift, 0, 255);
    }
    for (int i = 0; i < kPaletteSize; i++) {
        if (i == kPaletteTransparent) {
            pMap->aMap[i] = 0;
            continue;
        }
        switch (source.kind) {
        case PaletteMapKind::Select: {
            const int offset = i - kPalettePrimaryRemapFirst;
            if (offset < 0 || offset >= kRemapShades) {
                pMap->aMap[i] = static_cast<uint8_t>(i);
                break;
            }
            const bool shown = source.strength >= 4 || offset / 3 == source.strength;
            pMap->aMap[i] = shown ? PaletteRampIndex(colour, 1 + 2 * (offset % 3)) : kPaletteTransparent;
            break;
        }
        case PaletteMapKind::Recolour: {
            const int shade = std::min(kColourRampShades - 1, Brightness(i) * kColourRampShades / 256);
            pMap->aMap[i] = PaletteRampIndex(colour, shade);
            break;
        }
        case PaletteMapKind::Tint:
        case PaletteMapKind::Darken: {
            const int a = source.strength;
            const int tr = source.kind == PaletteMapKind::Tint ? tint[0] : 0;
            const int tg = source.kind == PaletteMapKind::Tint ? tint[1] : 0;
            const int tb = source.kind == PaletteMapKind::Tint ? tint[2] : 0;
            pMap->aMap[i] = NearestColour((g_aBuiltinPalette[i][0] * (100 - a) + tr * a) / 100,
                                          (g_aBuiltinPalette[i][1] * (100 - a) + tg * a) / 100,
                                          (g_aBuiltinPalette[i][2] * (100 - a) + tb * a) / 100, candidates);
            break;
        }
        }
    }
}

// A built-in entry (red, green, blue, x) in the working order (blue, green, red, x).
void BuiltinEntryTo(int index, uint8_t* pOut)
{
    pOut[0] = g_aBuiltinPalette[index][2];
    pOut[1] = g_aBuiltinPalette[index][1];
    pOut[2] = g_aBuiltinPalette[index][0];
    pOut[3] = 0;
}

void ResetAnimationSource()
{
    for (int i = kPaletteAnimatedFirst; i <= kPaletteAnimatedLast; i++)
        BuiltinEntryTo(i, s_aAnimationSource[i - kPaletteAnimatedFirst]);
}

// Palette images hold `width` entries of blue, green, red from index xOffset.
const SpriteElement* PaletteImage(uint32_t id)
{
    if (id >= kSpriteTableSize)
        return nullptr;
    const SpriteElement& e = g_aSpriteElements[id];
    if (e.pData == nullptr || !(e.flags & kSpriteFlagPalette) || e.xOffset < 0 || e.width <= 0 ||
        e.xOffset + e.width > kPaletteSize)
        return nullptr;
    return &e;
}

// The water surface's tint made anew when the working palette's middle water
// colour has moved from the built-in one by another amount than before. Its
// blends may land on the water colours as the loaded object shows them.
void FollowWaterTint()
{
    bool same = true;
    for (int i = kWaterFirst; i <= kWaterLast; i++)
        for (int c = 0; c < 3; c++) {
            same = same && s_aWaterTintFor[i - kWaterFirst][c] == g_aWorkingPalette[i][2 - c];
            s_aWaterTintFor[i - kWaterFirst][c] = g_aWorkingPalette[i][2 - c];
        }
    if (same)
        return;
    for (int c = 0; c < 3; c++)
        s_aWaterTintShift[c] = g_aWorkingPalette[kWaterMiddle][2 - c] - g_aBuiltinPalette[kWaterMiddle][c];
    MatchCandidates shown = Candidates();
    for (int k = 0; k < shown.count; k++) {
        const uint8_t* entry = g_aWorkingPalette[shown.index[k]];
        if (shown.index[k] >= kWaterFirst && shown.index[k] <= kWaterLast) {
            shown.red[k] = entry[2];
            shown.green[k] = entry[1];
            shown.blue[k] = entry[0];
        }
    }
    for (const PaletteMapSource& source : kPaletteMapSources)
        if (source.number == kWaterSurfaceMap)
            BuildMap(source, &s_aPaletteMaps[kWaterSurfaceMap], shown);
    g_uSpriteKeptGeneration++;
}

} // namespace

const uint8_t* PaletteColourShades(int colour)
{
    if (colour < 0 || colour >= kColourCount)
        return nullptr;
    return s_aColourShades[colour];
}

void PaletteResetWorking()
{
    for (int i = 0; i < kPaletteSize; i++)
        BuiltinEntryTo(i, g_aWorkingPalette[i]);
    ResetAnimationSource();
}

void PaletteRemapsBuild()
{
    for (int c = 0; c < kColourCount; c++)
        for (int k = 0; k < kRemapShades; k++)
            s_aColourShades[c][k] = PaletteRampIndex(c, k * kColourRampShades / kRemapShades);

    for (int m = 0; m < kPaletteMapCount; m++)
        for (int i = 0; i < kPaletteSize; i++)
            s_aPaletteMaps[m].aMap[i] = static_cast<uint8_t>(i);
    for (int c = 0; c < kColourCount; c++)
        for (int k = 0; k < kRemapShades; k++)
            s_aPaletteMaps[c].aMap[kPalettePrimaryRemapFirst + k] = s_aColourShades[c][k];
    // Made for the built-in water; a water object's colours make it anew.
    std::fill(s_aWaterTintShift, s_aWaterTintShift + 3, 0);
    for (int i = kWaterFirst; i <= kWaterLast; i++)
        std::copy(g_aBuiltinPalette[i], g_aBuiltinPalette[i] + 3, s_aWaterTintFor[i - kWaterFirst]);
    for (const PaletteMapSource& source : kPaletteMapSources)
        BuildMap(source, &s_aPaletteMaps[source.number]);
    for (int c = 0; c < kColourCount; c++)
        BuildMap({kGlassMapFirst + c, PaletteMapKind::Tint, c, kGlassStrength}, &s_aPaletteMaps[kGlassMapFirst + c]);
    ResetAnimationSource();
    // The maps and the colour shades the drawer's remaps take are new.
    g_uSpriteKeptGeneration++;
}

void PaletteMapSet(int number, const ColourRemap& map)
{
    if (number < 0 || number >= kPaletteMapCount)
        return;
    s_aPaletteMaps[number] = map;
    g_uSpriteKeptGeneration++;
}

void PaletteAnimate(uint32_t clockMs)
{
    // 243-246 water sparkle and 247-250 chasing lights rotate; 251-254 blink in pairs.
    const uint32_t sparkle = (clockMs / 160) & 3;
    const uint32_t chase = (clockMs / 100) & 3;
    const bool blinkOn = ((clockMs / 500) & 1) == 0;
    for (int i = 0; i < 4; i++) {
        std::memcpy(g_aWorkingPalette[243 + i], s_aAnimationSource[(i + sparkle) & 3], 4);
        std::memcpy(g_aWorkingPalette[247 + i], s_aAnimationSource[4 + ((i + chase) & 3)], 4);
    }
    for (int i = 0; i < 2; i++) {
        std::memcpy(g_aWorkingPalette[251 + i], s_aAnimationSource[blinkOn ? 8 + i : 10 + i], 4);
        std::memcpy(g_aWorkingPalette[253 + i], s_aAnimationSource[blinkOn ? 10 + i : 8 + i], 4);
    }
}

void PaletteApplyWaterObject()
{
    // Without a water object the built-in water colours come back.
    for (int i = kWaterFirst; i <= kWaterLast; i++)
        BuiltinEntryTo(i, g_aWorkingPalette[i]);
    ResetAnimationSource();
    if (g_uWaterObjectImageBase > kImageIndexMask) {
        FollowWaterTint();
        return;
    }
    if (const SpriteElement* e = PaletteImage(g_uWaterObjectImageBase)) {
        for (int i = 0; i < e->width; i++) {
            std::memcpy(g_aWorkingPalette[e->xOffset + i], e->pData + 3 * i, 3);
            g_aWorkingPalette[e->xOffset + i][3] = 0;
        }
    }
    FollowWaterTint();
    // base + 1 gives the sparkle colours, base + 4 the chasing lights.
    const uint32_t sources[2] = {g_uWaterObjectImageBase + 1, g_uWaterObjectImageBase + 4};
    for (int s = 0; s < 2; s++) {
        if (const SpriteElement* e = PaletteImage(sources[s])) {
            for (int i = 0; i < std::min<int>(e->width, 4); i++) {
                std::memcpy(s_aAnimationSource[4 * s + i], e->pData + 3 * i, 3);
                s_aAnimationSource[4 * s + i][3] = 0;
            }
        }
    }
}
