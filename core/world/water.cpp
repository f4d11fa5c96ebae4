// Water levels, the water commands and their tool operations.
//
// Index: the primitive; raising and lowering areas; tool operations; the
// workspace lake; the water object.
#include "core/world/water.h"

#include "core/base/invalidate.h"
#include "core/base/sound_glue.h"
#include "core/park/finance.h"
#include "core/world/clearance.h"
#include "core/world/effects.h"
#include "core/world/land.h"
#include "core/world/land_internal.h"
#include "core/world/map.h"
#include "core/world/picking.h"
#include "core/world/walls.h"

// Changes the water level stored in surface elements, one tile at a time, and charges for it. The
// tool operations send the current selection through the command system, the command handlers
// share one area routine, and that routine calls the per-tile primitive for the tiles to move. The
// same path quotes a price or does the work, depending on the apply flag. Heights, costs and error
// texts travel in shared globals, so the order of calls matters. The workspace lake bypasses all
// this and writes levels directly.
WaterObject g_WaterObject = {};
uint32_t g_uWaterObjectImageBase = 0xFFFFFFFF;

namespace {
constexpr int kSoundWater = 15;
} // namespace

// ---- The primitive ----------------------------------------------------------------------

int32_t WaterSetLevel(int32_t x, int32_t y, GameCommandFlags flags, int32_t height)
{
    if (!LandShapingAllowed())
        return g_iMoneyFail;
    if (!LandTileIsInside(x, y)) {
        g_uErrorMessageId = kTextLandOffMap;
        return g_iMoneyFail;
    }
    // A level is half the height, so 2 is the lowest height that still gives a level above zero.
    if (height <= 1) {
        g_uErrorMessageId = kTextLandTooLow;
        return g_iMoneyFail;
    }
    if (height > kWaterHighest) {
        g_uErrorMessageId = kTextLandTooHigh;
        return g_iMoneyFail;
    }
    if (!IsScenarioEditor() && !LandIsOwned(x, y))
        return g_iMoneyFail;
    MapElement* surface = MapGetSurfaceElement(x, y);
    if (surface == nullptr) {
        g_uErrorMessageId = kTextIdNone;
        return g_iMoneyFail;
    }

    const bool apply = (flags & kCommandFlagApply) != 0;
    if (apply) {
        // Called for its side effect: it fills g_iLandHeight, which the litter and wall removal
        // below read.
        LandHeightAt(x + 16, y + 16);
        LitterRemoveAtTile(x, y, g_iLandHeight);
        WallsRemoveInHeightRange(x, y, g_iLandHeight, kLandWallsClearedHeight);
        // Looked up again so that no element pointer is kept across the removals.
        surface = MapGetSurfaceElement(x, y);
    }
    if ((surface->typeAndDirection & kSurfaceWaterLocked) != 0) {
        // Replaces any message id left by an earlier failure.
        g_uErrorMessageId = 0;
        return g_iMoneyFail;
    }

    const uint8_t level = SurfaceWaterLevel(*surface);
    // Only the span the water surface moves through is checked. From level 7 (height 14) to 16
    // that is 14 to 16; down to 12 it is 12 to 14. A dry tile starts from its land height.
    const int current = level > 0 ? 2 * level : surface->baseHeight;
    if (!MapCheckClearance(x, y, current < height ? current : height, current > height ? current : height, 0xFF))
        return g_iMoneyFail;

    if (apply) {
        surface = MapGetSurfaceElement(x, y);
        uint8_t water = surface->data[1] & static_cast<uint8_t>(~kWaterLevelMask);
        // Land at or above the new height ends up dry, because the level bits were just cleared.
        // With land at 14, height 16 stores level 8 and height 14 stores none.
        if (surface->baseHeight < height)
            water |= static_cast<uint8_t>((height / 2) & kWaterLevelMask);
        surface->data[1] = water;
        MapInvalidateTile(x, y);
    }
    return LandCommandCost(kWaterSetLevelPrice);
}

// ---- Raising and lowering areas -----------------------------------------------------------

namespace {

// Twice the water level, or the land's base for a dry tile (raising); twice
// the level, 0 for a dry tile (lowering).
int WaterValue(const MapElement& surface, bool raise)
{
    // A dry tile with base 14 can thus be flooded to 16, while for lowering its 0 ranks below any
    // real water.
    const uint8_t level = SurfaceWaterLevel(surface);
    if (level > 0)
        return 2 * level;
    return raise ? surface.baseHeight : 0;
}

void RaiseOrLowerWater(bool raise, int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2,
                       int32_t* cost)
{
    g_bExpenditureCategory = kExpenditureLandscaping;
    const LandArea area = LandAreaOf(x1, y1, x2, y2);
    const int32_t cx = area.centreX + 16;
    const int32_t cy = area.centreY + 16;
    // Lowering takes its position before the water goes; raising after it rose.
    auto setPosition = [cx, cy]() {
        LandHeightAt(cx, cy);
        LandSetCommandPosition(cx, cy, g_iWaterHeight + 16);
    };
    if (!raise)
        setPosition();

    const int32_t total = LandAreaMoveLevelTiles(
        area, raise, flags, [raise](const MapElement& surface) { return WaterValue(surface, raise); },
        [raise, flags](int32_t x, int32_t y, const MapElement&, int value) {
            // Two height units are one water level.
            return WaterSetLevel(x, y, flags, raise ? value + 2 : value - 2);
        });

    if (raise)
        setPosition();
    if (total != g_iMoneyFail && LandCommandPlaysSound(flags)) {
        // Applied tile changes overwrite g_iLandHeight, so the centre is measured again before the
        // sound is placed.
        LandHeightAt(cx, cy);
        AudioPlayEffectAt(kSoundWater, cx, cy, g_iLandHeight);
    }
    *cost = total;
}

} // namespace

void WaterRaiseArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t, int32_t,
                    int32_t* cost, int32_t*, int32_t*)
{
    RaiseOrLowerWater(true, x1, y1, flags, x2, y2, cost);
}

void WaterLowerArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t, int32_t,
                    int32_t* cost, int32_t*, int32_t*)
{
    RaiseOrLowerWater(false, x1, y1, flags, x2, y2, cost);
}

// ---- Tool operations ----------------------------------------------------------------------

namespace {
int32_t RunWaterTool(bool raise, GameCommandFlags flags)
{
    // Set before the command runs, so a refusal already has its title.
    g_uErrorTitleId = raise ? kTextWaterRaiseTitle : kTextWaterLowerTitle;
    const ToolSelection& s = g_ToolSelection;
    return GameCommandExecute(raise ? kCommandRaiseWater : kCommandLowerWater, s.x1, s.y1, flags, s.x2, s.y2, 0, 0);
}
} // namespace

int32_t WaterToolLower(GameCommandFlags flags)
{
    return RunWaterTool(false, flags);
}

int32_t WaterToolRaise(GameCommandFlags flags)
{
    return RunWaterTool(true, flags);
}

void WaterToolQueryCosts(int32_t* raiseCost, int32_t* lowerCost)
{
    *raiseCost = WaterToolRaise(0);
    *lowerCost = WaterToolLower(0);
}

int32_t WaterToolApply(bool raise, int32_t* result, bool silent)
{
    // The operation is passed as a function; its flags are supplied by the callee.
    return LandToolRunApplied(raise ? WaterToolRaise : WaterToolLower, result, silent);
}

// ---- The workspace lake --------------------------------------------------------------------

void MapFillLowLandWithWater()
{
    // The outermost ring of tiles is left untouched.
    for (int ty = 1; ty <= kMapTilesPerSide - 2; ++ty) {
        for (int tx = 1; tx <= kMapTilesPerSide - 2; ++tx) {
            MapElement* surface = MapGetSurfaceElement(tx * kMapTileUnits, ty * kMapTileUnits);
            // Level 7 is height 14, one unit above the highest land accepted here, so each flooded
            // tile is really covered.
            if (surface != nullptr && surface->baseHeight <= kWaterLowLandHeight)
                surface->data[1] = static_cast<uint8_t>((surface->data[1] & ~kWaterLevelMask) | kWaterWorkspaceLevel);
        }
    }
}

// ---- The water object ------------------------------------------------------------------------

bool WaterObjectBirdsVisit()
{
    // Without a loaded object the fields are zero and the answer is false.
    return (g_WaterObject.flags & kWaterObjectFlagBirds) != 0;
}
