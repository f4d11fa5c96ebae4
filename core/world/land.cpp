// Land height at a point, tile ownership and the rights commands (35, 56),
// and the surface updates of the tick. The commands that shape the land are
// in land_commands.cpp.
//
// Index: helpers; height; ownership; land rights commands; buying for the
// facade; surface updates.
#include "core/world/land.h"

#include <array>

#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/base/random.h"
#include "core/base/screen_mode.h"
#include "core/base/sound_glue.h"
#include "core/park/finance.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/text/text_format.h"
#include "core/world/effects.h"
#include "core/world/land_internal.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"

// Answers how high the land is at a point and who holds each tile, runs the two land rights
// commands, and steps grass, fountains and small scenery a few tiles per tick. LandHeightAt leaves
// its results in the globals below, and the next query overwrites them, so callers read them at
// once. LandRights handles one tile; LandRightsArea calls it for a rectangle, and LandBuyRights
// goes through the command system. A change of owned land must be followed by a refresh of the
// fence bits on that tile and its four neighbours. SurfaceUpdateTick works apart from the commands
// and keeps its place in a cursor.
int16_t g_iLandHeight = 0;
// Water level times 16, in the same units as the land height; 0 after a failed query or where the
// water level is 0.
int16_t g_iWaterHeight = 0;
int16_t g_iLandBase = 0;
// Bit 0 is raised by SetOwnership when a tile really changes; LandRightsArea clears it before its
// walk and reads it after.
uint8_t g_bOwnershipChanged = 0;

// ---- Helpers --------------------------------------------------------------------------

namespace {
constexpr uint8_t kEntranceTypePark = 2;

// Leaves the error message alone, so the edge code can probe neighbours freely; LandIsOwned is the
// variant that reports.
bool OwnsTile(int32_t x, int32_t y)
{
    const MapElement* surface = MapGetSurfaceElement(x, y);
    return surface != nullptr && SurfaceIsOwned(*surface);
}

// The tile holds a piece of a park entrance that is not a preview.
bool HoldsParkEntrance(int32_t x, int32_t y)
{
    const auto isParkEntrance = [](const MapElement& element) {
        return element.GetType() == MapElementType::Entrance && element.data[0] == kEntranceTypePark
               && !element.IsPreview();
    };
    return MapTileFind(x, y, isParkEntrance) != nullptr;
}

// A tile's fence bits depend on the ownership of its four neighbours, so one change can alter five
// tiles. Call it after the new ownership is stored, because the edges are worked out from the
// stored bits.
void UpdateEdgesAround(int32_t x, int32_t y)
{
    LandUpdateOwnershipEdges(x, y);
    LandUpdateOwnershipEdges(x - kMapTileUnits, y);
    LandUpdateOwnershipEdges(x + kMapTileUnits, y);
    LandUpdateOwnershipEdges(x, y - kMapTileUnits);
    LandUpdateOwnershipEdges(x, y + kMapTileUnits);
}
} // namespace

// A depth of 1 counts as the outermost command; anything deeper was started from within another
// one.
bool LandCommandIsNested()
{
    return g_bCommandNesting > 1;
}

bool LandCommandPlaysSound(GameCommandFlags flags)
{
    return (flags & kCommandFlagApply) != 0 && !LandCommandIsNested() && g_bLandToolSilent == 0;
}

// The pause is tested first, so its message wins when both reasons apply. The scenario editor is
// exempt from the landscape lock but not from the pause.
bool LandShapingAllowed()
{
    if (g_bGamePaused != 0) {
        g_uErrorMessageId = kTextLandGamePaused;
        return false;
    }
    if (!IsScenarioEditor() && (g_uParkFlags & kParkFlagLandscapeLocked) != 0) {
        g_uErrorMessageId = kTextLandForbidden;
        return false;
    }
    return true;
}

// Both upper bounds are inclusive, and the tiles in row 0 and column 0 count as outside.
bool LandTileIsInside(int32_t x, int32_t y)
{
    return x >= kMapTileUnits && y >= kMapTileUnits && x <= g_uMapSizeMaxUnits && y <= g_uMapSizeMaxUnits;
}

// Failure sticks: once the total is the fail value, later tiles leave it so, and a failed tile
// spoils the sum even under the free flag. A total of 50 plus a tile of 20 gives 70, or stays 50
// when free.
void LandAddTileCost(int32_t* total, int32_t cost, GameCommandFlags flags)
{
    if (*total == g_iMoneyFail)
        return;
    if (cost == g_iMoneyFail) {
        *total = g_iMoneyFail;
        return;
    }
    if ((flags & kCommandFlagFree) == 0)
        *total += cost;
}

// Corners are clamped to the map grid and rounded down to tile origins, but not sorted, so x1 may
// stay above x2.
LandArea LandAreaOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    auto clamp = [](int32_t v) {
        if (v < 0)
            return 0;
        if (v > kMapUnitsEnd - kMapTileUnits)
            return kMapUnitsEnd - kMapTileUnits;
        return v & ~(kMapTileUnits - 1);
    };
    LandArea area = {clamp(x1), clamp(y1), clamp(x2), clamp(y2), 0, 0};
    // Halving can land in mid-tile, hence the second rounding: with 32-unit tiles, corners 64 and
    // 160 average 112, which becomes 96.
    area.centreX = ((area.x1 + area.x2) / 2) & ~(kMapTileUnits - 1);
    area.centreY = ((area.y1 + area.y2) / 2) & ~(kMapTileUnits - 1);
    return area;
}

void LandSetCommandPosition(int32_t x, int32_t y, int32_t z)
{
    g_CommandPosition = {x, y, z};
}

int32_t LandCommandCost(int32_t cost)
{
    return (g_uParkFlags & kParkFlagNoMoney) != 0 ? 0 : cost;
}

// ---- Height -----------------------------------------------------------------------------

MapElement* LandHeightAt(int32_t x, int32_t y)
{
    // Cleared before any check, so a point off the grid or without a surface reads as height 0 and
    // not as the previous query's result.
    g_iLandHeight = 0;
    g_iWaterHeight = 0;
    g_iLandBase = 0;
    if (!MapIsOnGrid(x, y))
        return nullptr;
    MapElement* surface = MapGetSurfaceElement(x, y);
    if (surface == nullptr)
        return nullptr;

    const int base = surface->baseHeight * 8;
    g_iWaterHeight = static_cast<int16_t>(SurfaceWaterLevel(*surface) * 16);
    g_iLandBase = static_cast<int16_t>(base);

    const int X = x & 31;
    const int Y = y & 31;
    const int Xr = 31 - X;
    const int Yr = 31 - Y;
    // Holds the part of the tile below a single raised corner flat at the base; without it the
    // slope would carry on downwards.
    auto atLeast0 = [](int v) { return v > 0 ? v : 0; };
    int h = base;
    // Results are heights within the tile, with X and Y from 0 to 31. For slope 1 at X = 24, Y =
    // 20, Yr is 11, so the point lies (24 - 11) / 2 = 6 above the base.
    switch (SurfaceSlope(*surface)) {
    case 1: h = base + atLeast0(X - Yr) / 2; break;
    case 2: h = base + atLeast0(X - Y) / 2; break;
    // A whole raised side: the added 1 makes the far edge reach the full step, 31 / 2 + 1 = 16,
    // while the near edge sits at 1.
    case 3: h = base + X / 2 + 1; break;
    case 4: h = base + atLeast0(Yr - X) / 2; break;
    case 5: h = X + Y < 33 ? base : base + atLeast0(X - Yr) / 2; break;
    case 6: h = base + 15 - Y / 2; break;
    // Three corners up: half of the tile is level at 16 and the rest falls towards the low corner,
    // where X = 0, Y = 31 gives 16 - 15 = 1.
    case 7: h = X >= Y ? base + 16 : base + 16 + (X - Y) / 2; break;
    case 8: h = base + atLeast0(Y - X) / 2; break;
    case 9: h = base + Y / 2 + 1; break;
    case 10: h = X > Y ? base + (X - Y) / 2 : base; break;
    case 11: h = X >= Yr ? base + 16 : base + 16 + (X - Yr) / 2; break;
    case 12: h = base + 15 - X / 2; break;
    case 13: h = Y >= X ? base + 16 : base + 16 + (Y - X) / 2; break;
    case 14: h = Yr >= X ? base + 16 : base + 16 + (Yr - X) / 2; break;
    // The steep slopes climb two steps from corner to corner: here 1 at X = 0, Y = 31 and 62 / 2 +
    // 1 = 32 at X = 31, Y = 0.
    case 0x17: h = base + (X + Yr) / 2 + 1; break;
    case 0x1B: h = base + (X + Y) / 2 + 1; break;
    case 0x1D: h = base + (Xr + Y) / 2 + 1; break;
    case 0x1E: h = base + (Xr + Yr) / 2 + 1; break;
    // Slope 0 and values not listed keep the base height over the whole tile.
    default: break;
    }
    g_iLandHeight = static_cast<int16_t>(h);
    return surface;
}

// ---- Ownership ----------------------------------------------------------------------------

bool LandIsOwned(int32_t x, int32_t y)
{
    if (OwnsTile(x, y))
        return true;
    g_uErrorMessageId = kTextLandNotOwned;
    return false;
}

// Owned land allows any z; construction rights depend on it. A tile without a surface is refused
// with the same message as land that is not owned.
bool LandCanBuildAt(int32_t x, int32_t y, int32_t z)
{
    const MapElement* surface = MapGetSurfaceElement(x, y);
    if (surface != nullptr) {
        const uint8_t ownership = SurfaceOwnership(*surface);
        if ((ownership & kOwnershipOwned) != 0)
            return true;
        if ((ownership & kOwnershipRights) != 0) {
            // Rights allow building below the land or well above it, never on it.
            const int height = z / 8;
            // With a surface at base height 14, heights 14 to 16 are refused: z = 128 gives 16 and
            // fails, z = 136 gives 17 and passes.
            if (height < surface->baseHeight || height > surface->baseHeight + 2)
                return true;
        }
    }
    g_uErrorMessageId = kTextLandNotOwned;
    return false;
}

// x and y must be tile origins, since only the spawn's own coordinates are rounded down. The loop
// runs on after a match, so several spawns on one tile are all cleared.
void LandClearGuestSpawnsAt(int32_t x, int32_t y)
{
    for (GuestSpawnPoint& spawn : g_ParkState.tail.guestSpawnPoints) {
        if ((static_cast<uint16_t>(spawn.x) & 0xFFE0) == x && (static_cast<uint16_t>(spawn.y) & 0xFFE0) == y)
            spawn = kGuestSpawnPointUnset;
    }
}

void LandUpdateOwnershipEdges(int32_t x, int32_t y)
{
    MapElement* surface = MapGetSurfaceElement(x, y);
    if (surface == nullptr)
        return;
    // The high four bits are the ownership proper and are kept; the low four are the fence edges,
    // rebuilt from nothing so that stale ones vanish.
    uint8_t ownership = SurfaceOwnership(*surface) & 0xF0;
    // Only neighbours on the map count: tiles past its edge keep whatever
    // ownership they had before the map shrank, and no fence may face them.
    const int32_t mapEnd = g_uMapSizeUnits + kMapTileUnits < kMapUnitsEnd ? g_uMapSizeUnits + kMapTileUnits
                                                                          : kMapUnitsEnd;
    // Fences stand on the unowned side of a border, facing the owned neighbour. An owned tile, or
    // one with a real park entrance, ends up with no edge bits.
    if ((ownership & kOwnershipOwned) == 0 && !HoldsParkEntrance(x, y)) {
        if (x >= kMapTileUnits && OwnsTile(x - kMapTileUnits, y))
            ownership |= kOwnershipEdgeMinusX;
        if (y >= kMapTileUnits && OwnsTile(x, y - kMapTileUnits))
            ownership |= kOwnershipEdgeMinusY;
        if (x + kMapTileUnits < mapEnd && OwnsTile(x + kMapTileUnits, y))
            ownership |= kOwnershipEdgePlusX;
        if (y + kMapTileUnits < mapEnd && OwnsTile(x, y + kMapTileUnits))
            ownership |= kOwnershipEdgePlusY;
    }
    // Writing and redrawing only on a difference keeps the repeated refreshes of neighbouring
    // tiles cheap.
    if (ownership != SurfaceOwnership(*surface)) {
        const int base = surface->baseHeight * 8;
        MapInvalidateTileHeights(x, y, base, base + 16, ZoomFilter::Any);
        surface->data[3] = ownership;
    }
}

// ---- Land rights commands -------------------------------------------------------------------

namespace {

// Types 0 and 2: the price in both passes; the apply pass sets the bit.
int32_t BuyBit(int32_t x, int32_t y, bool apply, MapElement& surface, bool land)
{
    const uint8_t ownership = SurfaceOwnership(surface);
    // Owned land already includes the rights, so buying rights there costs 0. This test comes
    // before the sale test, so a tile already held never fails as not for sale.
    const uint8_t alreadyHeld = land ? kOwnershipOwned : (kOwnershipOwned | kOwnershipRights);
    if ((ownership & alreadyHeld) != 0)
        return 0;
    const uint8_t forSale = land ? kOwnershipForSale : kOwnershipRightsForSale;
    if ((ownership & forSale) == 0 && !IsScenarioEditor()) {
        g_uErrorMessageId = land ? kTextLandNotForSale : kTextLandRightsNotForSale;
        return g_iMoneyFail;
    }
    if (apply) {
        surface.data[3] |= land ? kOwnershipOwned : kOwnershipRights;
        MapInvalidateTile(x, y);
        // Fences follow owned land, not construction rights, so only a land purchase needs the
        // refresh.
        if (land)
            UpdateEdgesAround(x, y);
    }
    return land ? g_uLandPrice : g_uConstructionRightsPrice;
}

// Replaces all four ownership bits at once with the low four bits of value; a value of 2 becomes
// 0x20. Tiles that hold an entrance or already have these bits return 0 untouched, and the cost is
// quoted only when not applying.
int32_t SetOwnership(int32_t x, int32_t y, bool apply, MapElement& surface, int32_t value)
{
    // The comparisons include equality, so the tiles at exactly one tile from the origin are
    // refused too.
    if (x <= kMapTileUnits || y <= kMapTileUnits || x >= g_uMapSizeUnits - kMapTileUnits
        || y >= g_uMapSizeUnits - kMapTileUnits) {
        g_uErrorMessageId = kTextLandTooCloseToEdge;
        return g_iMoneyFail;
    }
    // Matches entrance elements of every kind, previews included, unlike HoldsParkEntrance.
    if (MapTileFind(x, y, [](const MapElement& e) { return e.GetType() == MapElementType::Entrance; }) != nullptr)
        return 0;
    const uint8_t bits = static_cast<uint8_t>((value & 0x0F) << 4);
    if ((SurfaceOwnership(surface) & 0xF0) == bits)
        return 0;
    if (!apply)
        return g_uLandPrice;

    // The old edge bits are carried over here and then recomputed by UpdateEdgesAround below.
    surface.data[3] = static_cast<uint8_t>((surface.data[3] & 0x0F) | bits);
    // Any ownership bit, even a mere for-sale mark, removes the guest spawns on the tile.
    if (bits != 0)
        LandClearGuestSpawnsAt(x, y);
    MapInvalidateTile(x, y);
    UpdateEdgesAround(x, y);
    g_bOwnershipChanged |= 1;
    return 0;
}

} // namespace

void LandRights(int32_t x, int32_t y, GameCommandFlags flags, int32_t type, int32_t value, int32_t, int32_t,
                int32_t* cost, int32_t*, int32_t*)
{
    g_bExpenditureCategory = kExpenditureLandPurchase;
    x &= ~(kMapTileUnits - 1);
    y &= ~(kMapTileUnits - 1);
    // The position is the tile's centre at land height. It is set before the checks, so a refused
    // command has one too, which LandBuyRights copies out.
    LandHeightAt(x + 16, y + 16);
    LandSetCommandPosition(x + 16, y + 16, g_iLandHeight);
    *cost = g_iMoneyFail;
    // The cost already holds the fail value, so each early return reports failure and only has to
    // choose the message.
    if (!IsScenarioEditor() && g_bGamePaused != 0) {
        g_uErrorMessageId = kTextLandGamePaused;
        return;
    }
    MapElement* surface = MapGetSurfaceElement(x, y);
    if (surface == nullptr) {
        g_uErrorMessageId = kTextLandOffMap;
        return;
    }
    const bool apply = (flags & kCommandFlagApply) != 0;
    switch (type) {
    case kLandRightsBuyLand: *cost = BuyBit(x, y, apply, *surface, true); return;
    case kLandRightsBuyRights: *cost = BuyBit(x, y, apply, *surface, false); return;
    case kLandRightsUpdateEdges:
        if (apply)
            UpdateEdgesAround(x, y);
        *cost = 0;
        return;
    // These three touch only the rights and for-sale bits, on which no fence depends, so redrawing
    // the tile is enough.
    case kLandRightsClearRights:
    case kLandRightsSetForSale:
    case kLandRightsSetRightsForSale:
        if (apply) {
            if (type == kLandRightsClearRights)
                surface->data[3] &= static_cast<uint8_t>(~kOwnershipRights);
            else
                surface->data[3] |= type == kLandRightsSetForSale ? kOwnershipForSale : kOwnershipRightsForSale;
            const int base = surface->baseHeight * 8;
            MapInvalidateTileHeights(x, y, base, base + 16, ZoomFilter::Any);
        }
        *cost = 0;
        return;
    default:
        // A negative type fails without a message text; every other type not named above is taken
        // as a request to set the ownership.
        if (type < 0) {
            g_uErrorMessageId = kTextIdNone;
            return;
        }
        *cost = SetOwnership(x, y, apply, *surface, value);
        return;
    }
}

void LandRightsArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t value, int32_t,
                    int32_t* cost, int32_t*, int32_t*)
{
    g_bExpenditureCategory = kExpenditureLandPurchase;
    *cost = 0;
    // Without the apply flag nothing is walked and the cost stays 0.
    if ((flags & kCommandFlagApply) == 0)
        return;
    g_bOwnershipChanged = 0;
    // A starting corner off the map drops the whole command, whereas the far corner is merely cut
    // back.
    if (x1 <= 0 || y1 <= 0 || x1 > g_uMapSizeUnits || y1 > g_uMapSizeUnits)
        return;
    // The far corner is held to the map too, so that a wild value cannot make
    // the walk run on past it.
    const int32_t xEnd = x2 < g_uMapSizeUnits ? x2 : g_uMapSizeUnits;
    const int32_t yEnd = y2 < g_uMapSizeUnits ? y2 : g_uMapSizeUnits;
    for (int32_t y = y1; y <= yEnd; y += kMapTileUnits) {
        for (int32_t x = x1; x <= xEnd; x += kMapTileUnits) {
            int32_t tileCost = 0;
            int32_t unused1 = 0;
            int32_t unused2 = 0;
            // Called directly and with its cost discarded: a refused tile is skipped and the rest
            // of the area still goes through.
            LandRights(x, y, kCommandFlagApply, kLandRightsSetOwnership, value, 0, 0, &tileCost, &unused1, &unused2);
        }
    }
    // One sound for the whole area, and none if no tile changed. The height is queried again
    // because the walk left that of its last tile in the global.
    if ((g_bOwnershipChanged & 1) != 0) {
        const int32_t cx = (x1 + xEnd) / 2;
        const int32_t cy = (y1 + yEnd) / 2;
        LandHeightAt(cx, cy);
        AudioPlayEffectAt(kSoundPlaceItem, cx, cy, g_iLandHeight);
    }
}

// ---- Buying for the facade --------------------------------------------------------------------

void LandBuyRights(bool buyLand, int32_t x, int32_t y, LandBuyResult* result)
{
    result->status = 0;
    result->text[0] = '\0';
    // Run with the apply flag straight away, with no separate quote first; the price or the fail
    // value comes back as the result.
    result->result = GameCommandExecute(kCommandLandRights, x, y, kCommandFlagApply,
                                        buyLand ? kLandRightsBuyLand : kLandRightsBuyRights, 0, 0, 0);
    if (result->result == g_iMoneyFail) {
        result->status = kLandBuyFailed;
        // The reason is the error message the failed command left behind, so it has to be read
        // before another command can replace it.
        TextFormatTitleAndMessage(buyLand ? kTextLandBuyTitle : kTextLandBuyRightsTitle, g_uErrorMessageId,
                                  result->text, sizeof result->text);
    }
    result->x = g_CommandPosition.x;
    result->y = g_CommandPosition.y;
    result->z = g_CommandPosition.z;
}

// ---- Surface updates --------------------------------------------------------------------------

bool LandIsCovered(int32_t x, int32_t y, const MapElement& surface)
{
    // How far above the surface an element may start and still cover it: 4 for steep slopes, 2
    // otherwise. On flat land at 14, an element starting at 16 can cover and one at 17 cannot.
    const int reach = surface.baseHeight + ((SurfaceSlope(surface) & kSlopeSteep) != 0 ? 4 : 2);
    bool behind = false;
    bool covered = false;
    LandForEachElement(x, y, [&](MapElement& element) {
        // Recognised by address, so the caller must pass the surface stored in the tile, not a
        // copy. Elements before it in the run are ignored; this return merely moves on to the next
        // one.
        if (&element == &surface) {
            behind = true;
            return;
        }
        if (behind && element.GetType() != MapElementType::Wall && element.clearanceHeight > surface.baseHeight
            && element.baseHeight <= reach)
            covered = true;
    });
    return covered;
}

namespace {

bool IsGrass(const MapElement& surface)
{
    return (surface.typeAndDirection & 0x03) == 0 && (surface.data[1] & 0xE0) == 0;
}

void GrowGrass(int32_t x, int32_t y, MapElement& surface)
{
    // One byte holds three things: the length in bits 0-2, the wait-or-grow phase in bit 3 and a
    // counter in bits 4-7.
    uint8_t& grass = surface.data[2];
    // Base heights count 8 units and water levels 16, hence the factor 2: this is land under
    // water.
    if (surface.baseHeight < 2 * SurfaceWaterLevel(surface)) {
        grass = kGrassLengthCut;
        MapInvalidateTile(x, y);
        return;
    }
    if (!SurfaceIsOwned(surface) || LandIsCovered(x, y, surface)) {
        // Grass already cut is left alone, so its phase and counter survive and no redraw is asked
        // for.
        if ((grass & 0x07) != kGrassLengthCut) {
            grass = kGrassLengthCut;
            MapInvalidateTile(x, y);
        }
        return;
    }
    const uint8_t old = grass;
    // The cast drops the carry, so a wrap leaves the low four bits intact: 0xF2 becomes 0x02.
    grass = static_cast<uint8_t>(grass + 16);
    if (old <= 239)
        return;
    // The counter in bits 4-7 wrapped: every other time a random wait starts,
    // every other time the grass grows a step.
    const bool waited = (grass & 0x08) != 0;
    grass ^= 0x08;
    if (!waited) {
        // Bits 4-6 get a random start, so the counter begins at 0 to 7 and wraps after 16 down to
        // 9 updates. This spreads the growth of neighbouring tiles over time.
        grass = static_cast<uint8_t>((grass & 0x8F) | (RandomNext() & 0x70));
    } else if ((grass & 0x07) != 6) {
        grass = static_cast<uint8_t>(grass + 1);
        MapInvalidateTile(x, y);
    }
}

void SurfaceUpdateTile(int32_t x, int32_t y)
{
    // One walk of the run finds its first surface and its length, both bounded
    // as MapTileFind's. The grass changes only its surface's bytes, so the
    // run's length is the one counted before the elements are visited.
    MapElement* const first = MapGetFirstElement(x, y);
    MapElement* surface = nullptr;
    int count = 0;
    if (first != nullptr) {
        // The walk ends at the last-of-tile mark or, failing that, at the end of the element
        // store.
        for (const MapElement* end = g_pElementStoreBase + kMapElementStoreSlots; first + count < end;) {
            MapElement& element = first[count++];
            if (surface == nullptr && element.GetType() == MapElementType::Surface)
                surface = &element;
            if (element.IsLastOfTile())
                break;
        }
    }
    if (surface != nullptr && IsGrass(*surface))
        GrowGrass(x, y, *surface);

    for (int i = 0; i < count; ++i) {
        MapElement& element = first[i];
        if (element.GetType() == MapElementType::Footpath) {
            const uint16_t flags = PathElementAdditionFlags(element);
            // The two flags are tested separately, so one path element can start both kinds of jet
            // in the same update.
            if ((flags & kPathAdditionFlagJets) != 0)
                FountainSpawnJets(x, y, &element);
            if ((flags & kPathAdditionFlagSnowJets) != 0)
                FountainSpawnSnowJets(x, y, &element);
        } else if (element.GetType() == MapElementType::SmallScenery) {
            SmallSceneryAge(x, y, &element);
        }
    }
}

// The cursor's bits alternate x and y, the highest tile bit first: a byte of
// it holds four bits of each, looked up here as x in bits 0-3 and y in bits 4-7.
constexpr std::array<uint8_t, 256> kCursorByteTiles = [] {
    std::array<uint8_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        int x = 0;
        int y = 0;
        for (int i = 0; i < 4; ++i) {
            // The order is reversed on the way: bit 0 of the byte is the highest x bit. Byte 1
            // gives x = 8, entry 0x08; byte 2 gives y = 8, entry 0x80; byte 0x40 gives x = 1.
            x |= ((byte >> (2 * i)) & 1) << (3 - i);
            y |= ((byte >> (2 * i + 1)) & 1) << (3 - i);
        }
        table[byte] = static_cast<uint8_t>(x | y << 4);
    }
    return table;
}();

} // namespace

// The fast-changing low byte supplies the high tile bits, so successive cursors jump far apart: 0,
// 1, 2, 3 give (0,0), (128,0), (0,128), (128,128), and 256 gives (8,0). The 65536 cursor values
// reach each tile of a 256 by 256 grid once.
void SurfaceUpdateTileOf(uint16_t cursor, int* tileX, int* tileY)
{
    const int high = kCursorByteTiles[cursor & 0xFF]; // tile bits 7-4
    const int low = kCursorByteTiles[cursor >> 8];    // tile bits 3-0
    *tileX = (high & 0x0F) << 4 | (low & 0x0F);
    *tileY = (high & 0xF0) | low >> 4;
}

void SurfaceUpdateTick()
{
    // The cursor stands still in editor mode, so the round resumes where it stopped.
    if (IsEditorMode())
        return;
    // The tiles of a tick lie scattered over the map: their elements are
    // asked for from memory all at once, before the first is looked at.
    std::array<int, kSurfaceUpdateTilesPerTick> xs{}, ys{};
    for (int i = 0; i < kSurfaceUpdateTilesPerTick; ++i) {
        // Looks ahead without moving the cursor; the cast makes the look-ahead wrap from 65535 to
        // 0 just as the cursor does below.
        SurfaceUpdateTileOf(static_cast<uint16_t>(g_uSurfaceUpdateCursor + i), &xs[i], &ys[i]);
        xs[i] *= kMapTileUnits;
        ys[i] *= kMapTileUnits;
        // A prefetch is only a hint and does not fault on a bad address, so the pointer needs no
        // test here; SurfaceUpdateTile checks it for null before use.
        __builtin_prefetch(MapGetFirstElement(xs[i], ys[i]));
    }
    for (int i = 0; i < kSurfaceUpdateTilesPerTick; ++i) {
        SurfaceUpdateTile(xs[i], ys[i]);
        // Moves on by one per tile handled, so the next tick starts right after the last tile of
        // this one.
        g_uSurfaceUpdateCursor = static_cast<uint16_t>(g_uSurfaceUpdateCursor + 1);
    }
}
