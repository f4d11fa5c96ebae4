// The commands that shape the land (1, 20, 23, 24, 25) and clear scenery from
// an area (57), and the tool operations the terraforming screens call.
//
// Index: tables; command 1; raising and lowering areas; the mountain tool;
// styles; clearing scenery; tool operations.
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/hud_bridge.h"
#include "core/base/invalidate.h"
#include "core/base/sound_glue.h"
#include "core/park/finance.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/view/image_set.h"
#include "core/view/view_state.h"
#include "core/world/clearance.h"
#include "core/world/effects.h"
#include "core/world/land.h"
#include "core/world/land_internal.h"
#include "core/world/large_scenery.h"
#include "core/world/map.h"
#include "core/world/picking.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"

// Set only for the length of one applied tool run: LandToolRunApplied puts it to 1 or 0 before the
// tool and back to 0 after it.
uint8_t g_bLandToolSilent = 0;
// Command 20 sets this and does not clear it, so a caller has to zero it before the command, as
// LandStyleToolApply does.
uint8_t g_bLandStyleChanged = 0;

// ---- Tables ---------------------------------------------------------------------------------
// Slopes 15-22, 24-26, 28 and 31 do not occur: the corner rows leave them as
// they are, raising the whole tile gives a flat tile a step up and lowering
// it a flat tile at the same base.

const uint8_t LandCornerRaiseTable[kLandCornerRows][32] = {
    {0x01, 0x1B, 0x03, 0x1B, 0x05, 0x21, 0x07, 0x21, 0x09, 0x1B, 0x0B, 0x1B, 0x0D, 0x21, 0x20, 0x0F,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x23, 0x18, 0x19, 0x1A, 0x3B, 0x1C, 0x29, 0x24, 0x1F}, // corner +x +y
    {0x02, 0x03, 0x17, 0x17, 0x06, 0x07, 0x17, 0x17, 0x0A, 0x0B, 0x22, 0x22, 0x0E, 0x20, 0x22, 0x0F,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x37, 0x18, 0x19, 0x1A, 0x23, 0x1C, 0x28, 0x26, 0x1F}, // corner +x -y
    {0x04, 0x05, 0x06, 0x07, 0x1E, 0x24, 0x1E, 0x24, 0x0C, 0x0D, 0x0E, 0x20, 0x1E, 0x24, 0x1E, 0x0F,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x26, 0x18, 0x19, 0x1A, 0x21, 0x1C, 0x2C, 0x3E, 0x1F}, // corner -x -y
    {0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x20, 0x1D, 0x1D, 0x28, 0x28, 0x1D, 0x1D, 0x28, 0x0F,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x22, 0x18, 0x19, 0x1A, 0x29, 0x1C, 0x3D, 0x2C, 0x1F}, // corner -x +y
    {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20,
     0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x22, 0x20, 0x20, 0x20, 0x21, 0x20, 0x28, 0x24, 0x20}, // whole tile
};

// Lowering one corner of flat land drops the base and lifts the other three: slope 0 in row 0
// gives 0x2E, base down 2 with corners 1, 2 and 3 up 2, so those three stay where they were.
// Lowering a whole sloped tile keeps the base and takes a step off the top: steep 0x17 becomes
// 0x07, and 0x07 becomes flat. Only a flat tile loses base height in the last row, apart from the
// slopes that do not occur.
const uint8_t LandCornerLowerTable[kLandCornerRows][32] = {
    {0x2E, 0x00, 0x2E, 0x02, 0x3E, 0x04, 0x3E, 0x06, 0x2E, 0x08, 0x2E, 0x0A, 0x3E, 0x0C, 0x3E, 0x0F,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x06, 0x18, 0x19, 0x1A, 0x0B, 0x1C, 0x0C, 0x3E, 0x1F}, // corner +x +y
    {0x2D, 0x2D, 0x00, 0x01, 0x2D, 0x2D, 0x04, 0x05, 0x3D, 0x3D, 0x08, 0x09, 0x3D, 0x3D, 0x0C, 0x0F,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x07, 0x18, 0x19, 0x1A, 0x09, 0x1C, 0x3D, 0x0C, 0x1F}, // corner +x -y
    {0x2B, 0x3B, 0x2B, 0x3B, 0x00, 0x01, 0x02, 0x03, 0x2B, 0x3B, 0x2B, 0x3B, 0x08, 0x09, 0x0A, 0x0F,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x03, 0x18, 0x19, 0x1A, 0x3B, 0x1C, 0x09, 0x0E, 0x1F}, // corner -x -y
    {0x27, 0x27, 0x37, 0x37, 0x27, 0x27, 0x37, 0x37, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x0F,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x37, 0x18, 0x19, 0x1A, 0x03, 0x1C, 0x0D, 0x06, 0x1F}, // corner -x +y
    {0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x0D, 0x0E, 0x00}, // whole tile
};

// Indexed by terrain style and charged for a tile whose style differs from the new one. The sum
// passes through LandCommandCost before it becomes the command's cost.
const int32_t TerrainStylePriceTable[kTerrainStyleCount] = {
    300, 100, 80, 120, 100, 100, 110, 130, 110, 110, 110, 110, 110, 110,
};

namespace {

constexpr int kSoundClearScenery = 63;
constexpr int kTallScenery = 64;      // small scenery above this is kept with kParkFlagTallSceneryKept
// In base height units of 8 z. The highest corner counts too, so a sloped tile has to keep its
// base lower than this.
constexpr int kHighestLand = 62;
// Ring 0 touches the centre tile and ring 31 lies 32 tiles out, so the tool reaches a square of 65
// by 65 tiles.
constexpr int kMountainRings = 32;

bool IsApply(GameCommandFlags flags)
{
    return (flags & kCommandFlagApply) != 0;
}

// Runs the primitive directly instead of through GameCommandExecute. A refusal comes back as
// g_iMoneyFail, because LandSetHeight stores that in the cost before its first check.
int32_t CallSetHeight(int32_t x, int32_t y, GameCommandFlags flags, int height, int slope)
{
    int32_t cost = 0;
    int32_t unused1 = 0;
    int32_t unused2 = 0;
    LandSetHeight(x, y, flags, height, slope, 0, 0, &cost, &unused1, &unused2);
    return cost;
}

// New height and slope of a surface after one row of the raise or lower table.
void ApplyCornerRow(const MapElement& surface, int row, bool raise, int* height, int* slope)
{
    // Worked example for lowering corner 0 of a flat tile with base 10: the entry is 0x2E, so the
    // height becomes 8 and the slope 0x0E. Corner 0 ends at 8 and the others at 8 + 2 = 10. No
    // range is checked here; LandSetHeight refuses results that are too low or too high.
    const uint8_t entry = (raise ? LandCornerRaiseTable : LandCornerLowerTable)[row][SurfaceSlope(surface)];
    *height = surface.baseHeight;
    if ((entry & kLandCornerMovesBase) != 0)
        *height += raise ? 2 : -2;
    *slope = entry & kSlopeMask;
}

int TableRow(int32_t kind)
{
    // Edge kinds have no row: they move the whole tile.
    return kind >= 0 && kind < kLandCornerRows ? static_cast<int>(kind) : kLandWholeTile;
}

} // namespace

// ---- Command 1 -------------------------------------------------------------------------------

void LandSetHeight(int32_t x, int32_t y, GameCommandFlags flags, int32_t height, int32_t slope, int32_t, int32_t,
                   int32_t* cost, int32_t*, int32_t*)
{
    // The cost is set to the failure value before the checks and gets a real amount on the last
    // line, so each early return below is a refusal. The checks that fail here set an error text
    // themselves or leave it to the helper they call.
    g_bExpenditureCategory = kExpenditureLandscaping;
    *cost = g_iMoneyFail;
    if (!LandShapingAllowed())
        return;
    if (!LandTileIsInside(x, y)) {
        g_uErrorMessageId = kTextLandOffMap;
        return;
    }
    // Rounds the point down to the tile's corner. The map helpers below get this corner, and
    // adding 16 to it gives the middle of the tile.
    x &= ~(kMapTileUnits - 1);
    y &= ~(kMapTileUnits - 1);
    slope &= kSlopeMask;
    if (height <= 1) {
        g_uErrorMessageId = kTextLandTooLow;
        return;
    }
    // The limit applies to the top of the tile. Flat land may have base 62, a normal slope at most
    // 60 (top 62) and a steep one at most 58 (top 62). This counts on even heights, which the
    // corner tables keep by moving the base in steps of 2.
    if (height > kHighestLand || (height == kHighestLand && (slope & kSlopeCornersMask) != 0)
        || (height == kHighestLand - 2 && (slope & kSlopeSteep) != 0)) {
        g_uErrorMessageId = kTextLandTooHigh;
        return;
    }
    if (!IsScenarioEditor() && !LandIsOwned(x, y))
        return;
    if (MapGetSurfaceElement(x, y) == nullptr) {
        DebugLog("Land: tile %d, %d has no surface", x / kMapTileUnits, y / kMapTileUnits);
        g_uErrorMessageId = kTextIdNone;
        return;
    }
    // Set before the obstruction tests, so a refusal further down already has a position to show
    // its error at. The z is that of the requested height, not of the present land.
    LandSetCommandPosition(x + 16, y + 16, height * 8);

    const bool apply = IsApply(flags);
    int32_t total = kLandSetHeightPrice;
    if (apply) {
        LitterRemoveAtTile(x, y, MapGetSurfaceElement(x, y)->baseHeight * 8);
        WallsRemoveInHeightRange(x, y, height * 8 - 16, kLandWallsClearedHeight);
    }

    // Small scenery that the new land would bury is cleared (and paid for).
    const bool keepTall = (g_uParkFlags & kParkFlagTallSceneryKept) != 0;
    // For a new height of 10, an item is cleared when its clearance is at least 10 and its base at
    // most 14; one ending at 9 or starting at 15 stays. The query pass adds the same removal
    // prices but returns false, which leaves the element in place, so both passes arrive at the
    // same price for the same scenery.
    MapTileWalkWithRemovals(x, y, [&](MapElement* walked, int) {
        MapElement& element = *walked;
        if (element.GetType() != MapElementType::SmallScenery || element.clearanceHeight < height
            || element.baseHeight > height + 4)
            return false;
        const int slot = element.data[0];
        if (keepTall && SmallSceneryObjectHeight(slot) > kTallScenery)
            return false;
        total += SmallSceneryObjectRemovalPrice(slot) * 10;
        if (!apply)
            return false;
        // The redraw comes before the removal because it reads the element's own base and
        // clearance, which are no longer there to read afterwards.
        MapInvalidateTileHeights(x, y, element.BaseZ(), element.ClearanceZ(), ZoomFilter::Any);
        MapElementRemove(&element);
        return true;
    });

    // Supports are counted in steps of 2 height units from the new land to the track's clearance.
    // With clearance 30 and a new height of 10 that is 10 steps, refused when the ride's maximum
    // is 9. Track whose clearance lies under the new height is not tested here, since it needs no
    // supports from this land.
    const MapElement* tooTall = MapTileFind(x, y, [height](const MapElement& element) {
        return element.GetType() == MapElementType::Track && element.clearanceHeight >= height
               && (element.clearanceHeight - height) / 2 > RideMaxSupportHeight(element.track.rideIndex);
    });
    if (tooTall != nullptr) {
        g_uErrorMessageId = kTextLandSupportsTooTall;
        return;
    }

    // Looked up again, as the walk above may have taken elements out of the tile's run.
    MapElement* surface = MapGetSurfaceElement(x, y);
    const int top = height + SurfaceSlopeRise(static_cast<uint8_t>(slope));
    const int water = SurfaceWaterLevel(*surface);
    // A water level is 2 height units, so level 8 stands at 16. On a locked tile the land's top
    // has to stay at least 2 units below the water: a top of 14 passes and 16 is refused. The
    // error names the element after the surface, or the surface itself when it ends the tile's
    // run.
    if ((surface->typeAndDirection & kSurfaceWaterLocked) != 0 && water > 0 && 2 * water - 2 < top) {
        MapSetObstructionError(surface->IsLastOfTile() ? surface : surface + 1);
        return;
    }

    // The surface itself and small scenery (handled above) never block.
    ClearanceCallback letLandAndScenery = [](MapElement** element) -> int {
        const MapElementType type = (*element)->GetType();
        return type == MapElementType::Surface || type == MapElementType::SmallScenery ? 1 : 0;
    };
    if (!MapCheckClearanceWithCallback(x, y, height, top, 0x0F, letLandAndScenery))
        return;
    const MapElement* blocker = nullptr;
    bool behindSurface = false;
    LandForEachElement(x, y, [&](MapElement& element) {
        const MapElementType type = element.GetType();
        if (type == MapElementType::Surface) {
            behindSurface = true;
            return;
        }
        if (blocker != nullptr || type == MapElementType::SmallScenery || type == MapElementType::Wall
            || element.IsPreview())
            return;
        // The surface divides the run. Elements before it lie underground and must end at or below
        // the new base; those behind it must start at or above the new top. With height 10 and
        // slope 0x01 the top is 12: a path based at 12 passes, one based at 11 blocks, and so does
        // a tunnel whose clearance is 12. The first blocker found is kept for the error text.
        if (behindSurface ? element.baseHeight < top : element.clearanceHeight > height)
            blocker = &element;
    });
    if (blocker != nullptr) {
        MapSetObstructionError(blocker);
        return;
    }

    if (apply) {
        surface = MapGetSurfaceElement(x, y);
        surface->baseHeight = static_cast<uint8_t>(height);
        surface->clearanceHeight = static_cast<uint8_t>(height);
        // The mask 0xE0 keeps the low three bits of the edge style, which share this byte with the
        // slope.
        surface->data[0] = static_cast<uint8_t>((surface->data[0] & 0xE0) | slope);
        // Land that reaches the water surface dries the tile. With level 5, at 10 height units, a
        // new height of 10 clears the level while 8 keeps it. The base decides, not the top, so a
        // slope may rise out of the water.
        if (water > 0 && height / 2 >= water)
            surface->data[1] &= static_cast<uint8_t>(~kWaterLevelMask);
        MapInvalidateTile(x, y);
    }
    *cost = LandCommandCost(total);
}

// ---- Raising and lowering areas ----------------------------------------------------------

namespace {

// Shared body of commands 23 and 24. A tile's level is its base when raising and its top when
// lowering, so a tile with base 10 and slope 0x01 counts as 10 for one and 12 for the other. The
// tiles chosen by level all move by the same table row, through LandSetHeight.
void RaiseOrLowerArea(bool raise, int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2,
                      int32_t kind, int32_t* cost)
{
    g_bExpenditureCategory = kExpenditureLandscaping;
    const LandArea area = LandAreaOf(x1, y1, x2, y2);
    const int row = TableRow(kind);
    const int32_t total = LandAreaMoveLevelTiles(
        area, raise, flags,
        [raise](const MapElement& surface) { return raise ? surface.baseHeight : SurfaceTopHeight(surface); },
        [&](int32_t x, int32_t y, const MapElement& surface, int) {
            int height = 0;
            int slope = 0;
            ApplyCornerRow(surface, row, raise, &height, &slope);
            return CallSetHeight(x, y, flags, height, slope);
        });

    const int32_t cx = area.centreX + 16;
    const int32_t cy = area.centreY + 16;
    // Called for its side effect: it fills g_iLandHeight, which the command position and the sound
    // below read. It has to follow the tile moves, so that an applied command uses the new land.
    LandHeightAt(cx, cy);
    LandSetCommandPosition(cx, cy, g_iLandHeight + 16);
    if (total != g_iMoneyFail && LandCommandPlaysSound(flags))
        AudioPlayEffectAt(kSoundPlaceItem, cx, cy, g_iLandHeight);
    *cost = total;
}

} // namespace

void LandRaiseArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t kind, int32_t,
                   int32_t* cost, int32_t*, int32_t*)
{
    RaiseOrLowerArea(true, x1, y1, flags, x2, y2, kind, cost);
}

void LandLowerArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t kind, int32_t,
                   int32_t* cost, int32_t*, int32_t*)
{
    RaiseOrLowerArea(false, x1, y1, flags, x2, y2, kind, cost);
}

// ---- The mountain tool --------------------------------------------------------------------

namespace {

// The rings around the centre tile C: each corner of a ring tile that faces C
// is moved a step towards C's matching corner when it lies further from it
// than the ring's allowance.
class MountainSmoother {
public:
    // Copies the heights of the centre's four corners, so the rings compare against fixed values.
    // The centre must therefore have its final shape before the smoother is built.
    MountainSmoother(int32_t cx, int32_t cy, GameCommandFlags flags, const MapElement& centre)
        : m_cx(cx), m_cy(cy), m_flags(flags)
    {
        for (int corner = 0; corner < 4; ++corner)
            m_reference[corner] = centre.baseHeight + SurfaceCornerRise(SurfaceSlope(centre), corner);
    }

    void Run()
    {
        // The costs that LandSetHeight returns for the ring tiles are dropped, and a tile it
        // refuses is simply left as it is while the rings go on.
        for (int ring = 0; ring < kMountainRings; ++ring)
            Ring(ring);
    }

private:
    // Corners: 0 +x +y, 1 +x -y, 2 -x -y, 3 -x +y.
    void Ring(int ring)
    {
        // Ring n has four corner tiles and four sides of 2n + 1 tiles, 8 tiles for ring 0 and 16
        // for ring 1. A corner tile adjusts the one corner that points at the centre; the tile at
        // -x -y uses its corner 0 against the centre's corner 2. Side tiles adjust the two corners
        // of their inner edge, each against the centre's corner on the same end of the facing
        // edge.
        const int32_t d = (ring + 1) * kMapTileUnits;
        const int sideTiles = ring; // on each side of the middle
        // Corner tile, then the side after it, for the four sides in turn.
        CornerTile(ring, m_cx - d, m_cy - d, 0, 2);
        Side(ring, sideTiles, m_cx - d, m_cy, 0, kMapTileUnits, 1, 2, 0, 3);
        CornerTile(ring, m_cx - d, m_cy + d, 1, 3);
        Side(ring, sideTiles, m_cx, m_cy + d, kMapTileUnits, 0, 2, 3, 1, 0);
        CornerTile(ring, m_cx + d, m_cy + d, 2, 0);
        Side(ring, sideTiles, m_cx + d, m_cy, 0, -kMapTileUnits, 3, 0, 2, 1);
        CornerTile(ring, m_cx + d, m_cy - d, 3, 1);
        Side(ring, sideTiles, m_cx, m_cy - d, -kMapTileUnits, 0, 0, 1, 3, 2);
    }

    void CornerTile(int ring, int32_t x, int32_t y, int corner, int referenceCorner)
    {
        // The allowance is 2 height units per tile of distance along x and again along y. In ring
        // 0 it is 0, because these corners touch the centre's and have to match them.
        Adjust(x, y, corner, m_reference[referenceCorner], 4 * ring);
    }

    // The side's tiles from its start to its end (step dx, dy around the
    // middle tile mx, my); each adjusts two corners, and the allowance narrows
    // towards the middle of the side and widens after it.
    void Side(int ring, int sideTiles, int32_t mx, int32_t my, int32_t dx, int32_t dy, int firstCorner,
              int firstReference, int secondCorner, int secondReference)
    {
        int allowance = 4 * ring;
        for (int j = -sideTiles; j <= sideTiles; ++j) {
            const int32_t x = mx + j * dx;
            const int32_t y = my + j * dy;
            Adjust(x, y, firstCorner, m_reference[firstReference], allowance);
            // For ring 2 the five tiles get the allowances 8 and 6, 6 and 4, 4 and 4, 4 and 6, 6
            // and 8. The second value of a tile equals the first of the next, so neighbours test
            // the corner they share with the same allowance.
            allowance += j < 0 ? -2 : j > 0 ? 2 : 0;
            Adjust(x, y, secondCorner, m_reference[secondReference], allowance);
        }
    }

    // Moves a corner by one step of 2 at most, even if it is further off; using the tool again
    // brings it closer. With reference 14, allowance 0 and a flat tile at 10, corner height
    // becomes 12. Direction depends on the distance alone, so raising the centre can still lower a
    // ring corner that stands too high.
    void Adjust(int32_t x, int32_t y, int corner, int reference, int allowance)
    {
        if (!LandTileIsInside(x, y))
            return;
        const MapElement* surface = MapGetSurfaceElement(x, y);
        if (surface == nullptr)
            return;
        const uint8_t slope = SurfaceSlope(*surface);
        const int cornerHeight = surface->baseHeight + SurfaceCornerRise(slope, corner);
        bool raise = false;
        if (reference - cornerHeight > allowance)
            raise = true;
        else if (cornerHeight - reference <= allowance)
            return;
        int height = 0;
        int newSlope = 0;
        ApplyCornerRow(*surface, corner, raise, &height, &newSlope);
        CallSetHeight(x, y, m_flags, height, newSlope);
    }

    int32_t m_cx;
    int32_t m_cy;
    GameCommandFlags m_flags;
    int m_reference[4];
};

} // namespace

void LandSmoothMountain(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t direction,
                        int32_t, int32_t* cost, int32_t*, int32_t*)
{
    g_bExpenditureCategory = kExpenditureLandscaping;
    const LandArea area = LandAreaOf(x1, y1, x2, y2);
    const int32_t cx = area.centreX;
    const int32_t cy = area.centreY;
    const bool raise = direction >= 0;
    // Comes before the centre moves, so the sound is placed at the height the land has at that
    // moment.
    if (LandCommandPlaysSound(flags)) {
        LandHeightAt(cx + 16, cy + 16);
        AudioPlayEffectAt(kSoundPlaceItem, cx + 16, cy + 16, g_iLandHeight);
    }

    // The centre tile moves as a whole, twice when once leaves it sloped (a
    // steep slope). The smoothing around it is free; the centre is what the
    // player pays for, so its cost is this command's.
    const int command = raise ? kCommandRaiseLand : kCommandLowerLand;
    // Giving the same point as both ends makes an area of one tile, and the whole-tile row moves
    // it. If this step is refused, nothing around the centre is touched.
    const int32_t first = GameCommandExecute(command, cx, cy, flags, cx, cy, kLandWholeTile, 0);
    if (first == g_iMoneyFail) {
        *cost = g_iMoneyFail;
        return;
    }
    int32_t total = first;
    const MapElement* centre = MapGetSurfaceElement(cx, cy);
    if (centre == nullptr) {
        *cost = g_iMoneyFail;
        return;
    }
    // The query pass changes nothing, so it predicts the slope from the table.
    const uint8_t slope = SurfaceSlope(*centre);
    const uint8_t slopeAfter = IsApply(flags) ? slope
                                              : (raise ? LandCornerRaiseTable : LandCornerLowerTable)[kLandWholeTile][slope]
                                                    & kSlopeMask;
    // Raising a steep 0x17 tile with base 10 first gives base 12 with slope 0x02, then flat land
    // at 14. Lowering it gives slope 0x07, then flat land at 10. A refused second step does not
    // fail the command: the first step's cost stands and the smoothing works from the shape
    // reached.
    if (slopeAfter != 0) {
        const int32_t second = GameCommandExecute(command, cx, cy, flags, cx, cy, kLandWholeTile, 0);
        if (second != g_iMoneyFail)
            total += second;
    }

    centre = MapGetSurfaceElement(cx, cy);
    MountainSmoother(cx, cy, flags, *centre).Run();

    // The smoothing set the command position to its own tiles through LandSetHeight, so it is put
    // back over the centre here.
    LandHeightAt(cx + 16, cy + 16);
    LandSetCommandPosition(cx + 16, cy + 16, g_iLandHeight + 16);
    *cost = total;
}

// ---- Styles ------------------------------------------------------------------------------

void LandSetStyleArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t terrainStyle,
                      int32_t edgeStyle, int32_t* cost, int32_t*, int32_t*)
{
    g_bExpenditureCategory = kExpenditureLandscaping;
    *cost = g_iMoneyFail;
    if (!LandShapingAllowed())
        return;
    if (terrainStyle < -1 || terrainStyle >= kTerrainStyleCount || edgeStyle < -1 || edgeStyle >= kEdgeStyleCount) {
        g_uErrorMessageId = kTextIdNone;
        return;
    }

    const bool apply = IsApply(flags);
    const LandArea area = LandAreaOf(x1, y1, x2, y2);
    int32_t total = 0;
    int changed = 0;
    // The lambda cannot end the walk over the area, so this flag makes the remaining tiles return
    // at once after the first unowned one. Tiles outside the map are passed over without failing
    // the command.
    bool failed = false;
    LandAreaForEachTile(area, [&](int32_t x, int32_t y) {
        if (failed || !LandTileIsInside(x, y))
            return;
        if (!IsScenarioEditor() && !LandIsOwned(x, y)) {
            failed = true;
            return;
        }
        MapElement* surface = MapGetSurfaceElement(x, y);
        if (terrainStyle != -1 && terrainStyle != SurfaceTerrainStyle(*surface)) {
            total += TerrainStylePriceTable[terrainStyle];
            ++changed;
            if (apply) {
                // The style is split over two bytes. Style 10 is binary 01010: the low bits 010 go
                // to bits 5-7 here as 0x40, and the high bits 01 to bits 0-1 of byte 0.
                // SurfaceTerrainStyle joins them as 1 x 8 + 2. The masks keep the water level and
                // the other bits of byte 0.
                surface->data[1] = static_cast<uint8_t>((surface->data[1] & 0x1F) | (terrainStyle & 7) << 5);
                surface->typeAndDirection =
                    static_cast<uint8_t>((surface->typeAndDirection & 0xFC) | ((terrainStyle >> 3) & 3));
                MapInvalidateTileHeights(x, y, 0, 255 * 8, ZoomFilter::Any);
                LitterRemoveAtTile(x, y, surface->baseHeight * 8);
                surface = MapGetSurfaceElement(x, y);
                if (terrainStyle == 0 && surface->data[2] != kGrassLengthCut)
                    surface->data[2] = kGrassLengthCut;
            }
        }
        if (edgeStyle != -1 && edgeStyle != SurfaceEdgeStyle(*surface)) {
            total += kEdgeStylePrice;
            ++changed;
            if (apply) {
                // Split like the terrain style: edge style 9 stores 1 in bits 5-7 here and its bit
                // 3 as 0x80 in byte 0. The slope in the low five bits has to survive.
                surface->data[0] = static_cast<uint8_t>((surface->data[0] & kSlopeMask) | (edgeStyle & 7) << 5);
                surface->typeAndDirection =
                    static_cast<uint8_t>((surface->typeAndDirection & 0x7F) | ((edgeStyle & 8) << 4));
                MapInvalidateTile(x, y);
            }
        }
    });
    if (failed)
        return;

    total = LandCommandCost(total);
    // Set in the query pass as well, so a caller can learn whether anything would change without
    // applying it. An area that already has the styles still succeeds, with a total built from 0.
    if (changed > 0)
        g_bLandStyleChanged = 1;
    const int32_t cx = area.centreX + 16;
    const int32_t cy = area.centreY + 16;
    LandHeightAt(cx, cy);
    LandSetCommandPosition(cx, cy, g_iLandHeight + 16);
    *cost = total;
}

// ---- Clearing scenery -----------------------------------------------------------------------

namespace {

constexpr int kClearedItemsRemembered = 1024;

// The large scenery items one command has handled, by their piece 0.
struct HandledItems {
    struct Item {
        const MapElement* pElement;
        MapElement copy;
    };
    Item items[kClearedItemsRemembered];
    int count = 0;

    bool Contains(const MapElement* element) const
    {
        // Both the address and the bytes have to match. After a removal the same address may hold
        // another element, and the address alone would make that one look handled.
        for (int i = 0; i < count; ++i)
            if (items[i].pElement == element && std::memcmp(&items[i].copy, element, sizeof(MapElement)) == 0)
                return true;
        return false;
    }
    bool Add(const MapElement* element)
    {
        // When the list is full the item is refused, and the caller then leaves it standing
        // instead of risking to count it twice.
        if (count >= kClearedItemsRemembered)
            return false;
        items[count++] = {element, *element};
        return true;
    }
};

void AddToPreview(const MapElement* element)
{
    PaintHighlightList& list = g_PaintHighlight;
    // Elements beyond the capacity are not highlighted, but their removal still counts in the
    // cost. The list holds pointers into the map, so it has to be emptied once the elements are
    // gone.
    if (list.count < kPaintHighlightCapacity)
        list.apElements[list.count++] = element;
}

} // namespace

void ClearSceneryArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t, int32_t,
                      int32_t* cost, int32_t*, int32_t*)
{
    g_bExpenditureCategory = kExpenditureLandscaping;
    const bool apply = IsApply(flags);
    const LandArea area = LandAreaOf(x1, y1, x2, y2);
    // Static because 1024 items with their element copies are a lot for the stack. The count is
    // reset for each command, so nothing carries over from the previous one.
    static HandledItems s_handled;
    s_handled.count = 0;
    // Starting at the failure value keeps "nothing could be cleared" apart from "cleared for
    // free". Removals of 20 and 30 make the total 20 and then 50; with the free flag the first one
    // makes it 0, which is a success.
    int32_t total = g_iMoneyFail;
    auto addCost = [&](int32_t removal) {
        if ((flags & kCommandFlagFree) != 0)
            removal = 0;
        total = total == g_iMoneyFail ? removal : total + removal;
    };

    LandAreaForEachTile(area, [&](int32_t x, int32_t y) {
        MapTileWalkWithRemovals(x, y, [&](MapElement* walked, int) {
        MapElement& element = *walked;
            int32_t removal = g_iMoneyFail;
            int32_t unused1 = 0;
            int32_t unused2 = 0;
            const uint8_t base = element.baseHeight;
            switch (element.GetType()) {
            case MapElementType::LargeScenery: {
                const MapElement* first = LargeSceneryFindFirstPiece(x, y, &element);
                if (first == nullptr || s_handled.Contains(first) || !s_handled.Add(first))
                    return false;
                LargeSceneryRemove(x, y, flags, base, element.data[1] >> 2, element.GetDirection(), 0, &removal,
                                   &unused1, &unused2);
                // The element may be highlighted only in the query pass, where it still exists;
                // after an applied removal the reference no longer stands for it.
                if (removal != g_iMoneyFail && !apply) {
                    LargeSceneryHighlight(&element, x, y, true);
                    g_PaintHighlight.mode |= kPreviewLargeScenery;
                }
                break;
            }
            case MapElementType::Wall:
                WallRemove(x, y, flags, element.GetDirection(), base, 0, 0, &removal, &unused1, &unused2);
                if (removal != g_iMoneyFail && !apply) {
                    g_PaintHighlight.mode |= kPreviewWalls;
                    AddToPreview(&element);
                }
                break;
            case MapElementType::SmallScenery:
                SmallSceneryRemove(x, y, flags, base, element.data[0], element.typeAndDirection, 0, &removal, &unused1,
                                   &unused2);
                if (removal != g_iMoneyFail && !apply) {
                    g_PaintHighlight.mode |= kPreviewSmallScenery;
                    AddToPreview(&element);
                }
                break;
            default:
                return false;
            }
            if (removal == g_iMoneyFail)
                return false;
            addCost(removal);
            // Tells the walk whether the element has left the tile: true after an applied removal,
            // false after a query.
            return apply;
        });
    });

    const int32_t cx = area.centreX + 16;
    const int32_t cy = area.centreY + 16;
    LandHeightAt(cx, cy);
    LandSetCommandPosition(cx, cy, g_iLandHeight);
    if (apply && total != g_iMoneyFail)
        AudioPlayEffectAt(kSoundClearScenery, cx, cy, g_iLandHeight);
    *cost = total;
}

// ---- Tool operations -------------------------------------------------------------------------

MapElement* LandToolHeightAt(int32_t x, int32_t y, int32_t* low, int32_t* high, bool landOnly)
{
    MapElement* surface = MapGetSurfaceElement(x, y);
    if (surface == nullptr) {
        *low = 0;
        *high = 0;
        return nullptr;
    }
    const int32_t water = SurfaceWaterLevel(*surface) * 16;
    // Water exactly level with the base counts as well: level 5 and base 10 are both z 80, so low
    // and high become 80. Dry land with base 12 and a steep slope gives 96 and 128.
    if (!landOnly && water > 0 && water >= surface->baseHeight * 8) {
        *low = water;
        *high = water;
    } else {
        *low = surface->baseHeight * 8;
        *high = SurfaceTopHeight(*surface) * 8;
    }
    return surface;
}

namespace {
int32_t RunLandTool(bool raise, GameCommandFlags flags)
{
    g_uErrorTitleId = raise ? kTextLandRaiseTitle : kTextLandLowerTitle;
    const ToolSelection& s = g_ToolSelection;
    // Mode 0 selects the mountain tool, which takes a direction and ignores the selection kind. In
    // the other modes the kind picks the corner row.
    if (g_uLandToolMode == 0)
        return GameCommandExecute(kCommandSmoothMountain, s.x1, s.y1, flags, s.x2, s.y2, raise ? 1 : -1, 0);
    return GameCommandExecute(raise ? kCommandRaiseLand : kCommandLowerLand, s.x1, s.y1, flags, s.x2, s.y2, s.kind,
                              0);
}
} // namespace

int32_t LandToolLower(GameCommandFlags flags)
{
    return RunLandTool(false, flags);
}

int32_t LandToolRaise(GameCommandFlags flags)
{
    return RunLandTool(true, flags);
}

void LandToolQueryCosts(int32_t* raiseCost, int32_t* lowerCost)
{
    // Without the apply flag both calls only ask for the price. Raising is asked last, so its
    // title is the one left in g_uErrorTitleId.
    const GameCommandFlags flags = IsScenarioEditor() ? kCommandFlagFree : 0;
    *lowerCost = LandToolLower(flags);
    *raiseCost = LandToolRaise(flags);
}

int32_t LandToolRunApplied(int32_t (*tool)(GameCommandFlags), int32_t* result, bool silent)
{
    const GameCommandFlags flags = IsScenarioEditor() ? kCommandFlagApply | kCommandFlagFree : kCommandFlagApply;
    g_bLandToolSilent = silent ? 1 : 0;
    *result = tool(flags);
    g_bLandToolSilent = 0;
    // The windows are refreshed after a refused command too, and after the silent flag is back at
    // 0.
    HudBridgeRefreshConstructionWindows(g_pHudBridgeHandle);
    return *result;
}

int32_t LandToolApply(bool raise, int32_t* result, bool silent)
{
    return LandToolRunApplied(raise ? LandToolRaise : LandToolLower, result, silent);
}

int32_t LandStyleToolApply(int32_t terrainStyle, int32_t edgeStyle, bool query, uint8_t* changed)
{
    g_uErrorTitleId = kTextLandStyleTitle;
    g_bLandStyleChanged = 0;
    const ToolSelection& s = g_ToolSelection;
    const int32_t result = GameCommandExecute(kCommandSetLandStyle, s.x1, s.y1, query ? 0 : kCommandFlagApply, s.x2,
                                              s.y2, terrainStyle, edgeStyle);
    if (changed != nullptr)
        *changed = g_bLandStyleChanged;
    // In editor mode the result is 0 even when the command failed, so a caller there has to look
    // at the changed flag to know whether any tile differed.
    return IsEditorMode() ? 0 : result;
}

int32_t ClearSceneryTool(bool preview, int32_t* result)
{
    g_uErrorTitleId = kTextClearSceneryTitle;
    *result = g_iMoneyFail;
    PaintHighlightList& list = g_PaintHighlight;
    // Comes before the list is emptied, so that the tiles highlighted so far are redrawn without
    // their highlight. The mode is set before the command because the query pass adds its scenery
    // bits to it.
    MapPreviewInvalidate();
    list.count = 0;
    list.mode = preview ? kPreviewClearScenery : 0;
    if ((g_uToolSelectionFlags & kToolSelectionShown) == 0)
        return *result;

    GameCommandFlags flags = preview ? 0 : kCommandFlagApply;
    if (IsScenarioEditor())
        flags |= kCommandFlagFree;
    const ToolSelection& s = g_ToolSelection;
    *result = GameCommandExecute(kCommandClearScenery, s.x1, s.y1, flags, s.x2, s.y2, 0, 0);
    if (preview) {
        *result = g_iCommandCost;
        MapPreviewInvalidate();
    } else {
        // What the query pass listed is gone now.
        list.count = 0;
        list.mode = 0;
        HudBridgeRefreshConstructionWindows(g_pHudBridgeHandle);
    }
    return *result;
}

void TerraformStyleImagesInit(const TerraformStyleImages& screen)
{
    // Builds a set with a single still image. The measuring comes last because it needs the image
    // id in place.
    auto init = [](ImageSet& set, uint32_t image) {
        set = ImageSet{};
        set.frameCount = 1;
        set.imagesPerFrame = 1;
        set.aImageIds[0] = image;
        ImageSetMeasure(&set, false);
    };
    // The icon ids follow the style numbers without gaps: terrain styles 0-13 use 5614-5627 and
    // the edge styles 0-3 use 5628-5631. The caller provides both arrays, with room for at least
    // 14 and 4 sets.
    for (int i = 0; i < kTerrainStyleCount; ++i)
        init(screen.terrain[i], kImageTerrainStyleFirst + static_cast<uint32_t>(i));
    for (int i = 0; i < kEdgeStyleIconCount; ++i)
        init(screen.edges[i], kImageEdgeStyleFirst + static_cast<uint32_t>(i));
}
