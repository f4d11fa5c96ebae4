// New maps, the edge ring, growing the map and the clean-up after a load.
//
// Index: helpers; new maps; edges; growing; previews after a load.
#include "core/world/map_new.h"

#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/park/date.h"
#include "core/park/weather.h"
#include "core/park_state.h"
#include "core/rides/track.h"
#include "core/world/entrances.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/water.h"

namespace {

// Flags of the game commands this module issues.
constexpr GameCommandFlags kFlagsApplyFree = kCommandFlagApply | kCommandFlagFree;
// Adds the quiet flag, which Begin in the path commands reads as leave to run while the game is
// paused.
constexpr GameCommandFlags kFlagsApplyQuietFree = kFlagsApplyFree | kCommandFlagQuiet;
constexpr GameCommandFlags kFlagsApplyQuietFreeGhost = kFlagsApplyQuietFree | kCommandFlagGhost;

constexpr int32_t kOwnershipParkOwned = kOwnershipOwned >> 4; // as a command 35/56 value (ownership bits 4-7)
constexpr uint16_t kTextTitleCannotRemove = 1158;
constexpr uint8_t kTrackTypeMaze = 101;
constexpr uint8_t kWorkspaceLowLandFirstTile = 177;
constexpr uint8_t kWorkspaceLowLandHeight = 12;

int32_t RunCommand(int command, int32_t x, int32_t y, GameCommandFlags flags, int32_t arg0, int32_t arg1 = 0,
                   int32_t arg2 = 0, int32_t arg3 = 0)
{
    return GameCommandExecute(command, x, y, flags, arg0, arg1, arg2, arg3);
}


// Tile i gets store slot i, so each tile starts with one element, flagged last of its tile. The
// low byte of the index is the tile's place in its row: with a first low tile of 177, tile 433
// (256 + 177) gets height 12 and tile 432 gets 14.
void WriteDefaultSurfaces(int lowLandFirstTile)
{
    for (int tile = 0; tile < kMapTileCount; ++tile) {
        MapElement& element = g_pElementStoreBase[tile];
        const uint8_t height = (tile & 0xFF) >= lowLandFirstTile ? kWorkspaceLowLandHeight : kMapNewLandHeight;
        // Type and direction are both 0, a surface facing direction 0, and the clearance equals
        // the base. Of the four type bytes only the third is set; slope, water and ownership start
        // at 0.
        element = {0x00, kMapElementFlagLastOfTile, height, height, {{0, 0, 1, 0}}};
    }
}

// Leaves the flags, the type byte and data[3] as they were, so a caller that needs those cleared
// has to do it before or after.
void StripToEdgeLand(MapElement& surface)
{
    surface.baseHeight = kMapEdgeLandHeight;
    surface.clearanceHeight = kMapEdgeLandHeight;
    surface.data[0] = 0; // slope
    surface.data[1] = 0; // water
    surface.data[2] = 1;
}

// The surfaces go straight into the store without the insert function, so the tile pointers are
// rebuilt at the end, once elements and size words are both in place.
void ResetMap(int tiles, int lowLandFirstTile)
{
    DateReset();
    g_uMapAnimationCount = 0;
    g_uCompactCursor = 0;
    WriteDefaultSurfaces(lowLandFirstTile);
    g_uSurfaceUpdateCursor = 0;
    PathWideFlagsSweepReset();
    MapSetSizeWords(tiles);
    g_uHeightLabelBase = 7;
    MapRebuildTilePointers();
}

// Surface q continues the edge of its neighbour p that faces it: nearA and
// nearB are p's corners on that edge (slope bits), farA and farB q's corners
// that meet them. With both near corners raised q lies one step higher;
// then only a steep p keeps one of q's corners raised, the one that goes on
// up to p's top (otherSide is p's corner beside nearB off the edge).
void FitSurfaceToNeighbour(const MapElement& p, MapElement& q, uint8_t nearA, uint8_t nearB, uint8_t otherSide,
                           uint8_t farA, uint8_t farB)
{
    // The low five bits are the shape: one bit for each corner, and 0x10 for a steep slope.
    const uint8_t s = p.data[0] & 0x1F;
    // q keeps its own type and bit 6 (mask 0x7C) and takes p's direction and bit 7 (mask 0x83).
    q.typeAndDirection = static_cast<uint8_t>((q.typeAndDirection & 0x7C) | (p.typeAndDirection & 0x83));
    uint8_t f = 0;
    uint8_t base = p.baseHeight;
    // With at most one near corner raised, q stays at p's height and raises just the corner that
    // meets it. In the row call (near 0x01 and 0x08, far 0x02 and 0x04), p's slope 0x08 gives q
    // slope 0x04.
    if ((s & nearA) == 0 || (s & nearB) == 0) {
        f = s & (nearA | nearB);
    } else {
        // One land step is 2 height units. From base 14 with slope 0x09, q becomes flat land at
        // 16. With the steep slope 0x1D, p's top is at corner 0x08, so q lies at 16 and keeps 0x04
        // raised.
        base = static_cast<uint8_t>(base + 2);
        if ((s & 0x10) == 0)
            f = 0;
        else if ((s & 0x04) != 0 && (s & otherSide) == 0)
            f = nearB;
        else if ((s & 0x04) != 0)
            f = 0;
        else
            f = nearA;
    }
    // f is still in p's corner bits; here it is turned into the matching corners of q.
    uint8_t slope = 0;
    if ((f & nearA) != 0)
        slope |= farA;
    if ((f & nearB) != 0)
        slope |= farB;
    q.baseHeight = base;
    q.clearanceHeight = base;
    // The upper three bits of the slope byte come from p. The steep bit stays clear, because the
    // far corners passed in are plain corner bits.
    q.data[0] = static_cast<uint8_t>((p.data[0] & 0xE0) | slope);
    // The water byte is copied too, so a lake at the old border goes on into the new land.
    q.data[1] = p.data[1];
    q.data[2] = p.data[2];
    q.data[3] = 0; // not owned
}

} // namespace

// ---- New maps ---------------------------------------------------------------------

void MapSetSizeWords(int tiles)
{
    // The words differ by small margins that the loops here rely on. With 150 tiles of 32 units
    // they are 150, 4768 (corner of the last tile), 5054 and 4767, one unit below that corner.
    g_uMapSize = static_cast<uint16_t>(tiles);
    g_uMapSizeUnits = static_cast<uint16_t>((tiles - 1) * kMapTileUnits);
    g_uMapSizeOuterUnits = static_cast<uint16_t>((tiles + 8) * kMapTileUnits - 2);
    g_uMapSizeMaxUnits = static_cast<uint16_t>((tiles - 1) * kMapTileUnits - 1);
}

void MapReset()
{
    // The first low tile is set one past the end of a row, so no low land is made and the whole
    // map starts at height 14.
    ResetMap(kMapNewSize, kMapTilesPerSide);
    MapMakeEdges();
    WeatherReset(1);
}

void MapResetWorkspace()
{
    // The water is filled in before the edges are made, since making the edges clears water and
    // height on the ring. The other way round, water added later could remain there.
    ResetMap(kMapWorkspaceSize, kWorkspaceLowLandFirstTile);
    MapFillLowLandWithWater();
    MapMakeEdges();
    WeatherReset(1);
}

void MapSetInteriorLandRights()
{
    // With 150 tiles this is 148 * 32 = 4736, so the area runs from tile 2 to tile 148 on both
    // axes.
    const int32_t last = (g_uMapSize - 2) * kMapTileUnits;
    RunCommand(kCommandLandRightsArea, 64, 64, kFlagsApplyFree, last, last, kOwnershipParkOwned);
}

// ---- Edges ------------------------------------------------------------------------

void MapMakeEdges()
{
    // The commands below are sent without the quiet flag, so the pause is lifted for the loop and
    // put back at the end.
    const uint8_t paused = g_bGamePaused;
    g_bGamePaused = 0;
    const int32_t max = g_uMapSizeMaxUnits;
    for (int32_t y = 0; y < kMapUnitsEnd; y += kMapTileUnits) {
        for (int32_t x = 0; x < kMapUnitsEnd; x += kMapTileUnits) {
            // The loop covers the whole grid, so tiles beyond the map's size are stripped as well.
            // With 150 tiles, max is 4767: tile 149 (4768) is edge, and tile 148 (4736) falls to
            // the next test, which starts at 4735.
            if (x == 0 || y == 0 || x >= max || y >= max) {
                MapClearEdgeTile(x, y);
            } else if (x >= max - kMapTileUnits || y >= max - kMapTileUnits) {
                // The ownership command refuses the last interior row unless
                // the map counts it as inside for the call.
                g_uMapSizeUnits = static_cast<uint16_t>(g_uMapSizeUnits + kMapTileUnits);
                RunCommand(kCommandLandRights, x, y, kFlagsApplyFree, kLandRightsSetOwnership, 0);
                g_uMapSizeUnits = static_cast<uint16_t>(g_uMapSizeUnits - kMapTileUnits);
            }
        }
    }
    g_bGamePaused = paused;
}

// Reduces a tile to its bare surface. The callback returns true after it has had an element
// removed, and false where the element stays as the edge land.
void MapClearEdgeTile(int32_t x, int32_t y)
{
    LandClearGuestSpawnsAt(x, y);

    MapTileWalkWithRemovals(x, y, [x, y](MapElement* element, int length) {
        const uint8_t base = element->baseHeight;
        if (element->GetType() == MapElementType::Surface) {
            StripToEdgeLand(*element);
            return false;
        }
        if (length == 1) {
            // A tile without a surface (only in a damaged park): its one
            // element becomes the edge land instead.
            element->typeAndDirection = 0;
            element->flags = kMapElementFlagLastOfTile;
            // StripToEdgeLand leaves this byte alone, and here it still holds data of the
            // element's former type, so it is cleared to mean not owned.
            element->data[3] = 0;
            StripToEdgeLand(*element);
            return false;
        }
        switch (element->GetType()) {
        case MapElementType::Entrance:
            ParkEntranceRemoveAt(element, x, y);
            break;
        case MapElementType::Wall:
            g_uErrorTitleId = kTextTitleCannotRemove;
            // The wall command takes the direction before the base height; the scenery and banner
            // commands below take the base height first.
            RunCommand(kCommandRemoveWall, x, y, kFlagsApplyFree, element->GetDirection(), base, -1);
            break;
        case MapElementType::LargeScenery:
            g_uErrorTitleId = kTextTitleCannotRemove;
            // Bits 2-7 of data[1] tell the command which tile of the scenery this is; the banner
            // case passes bits 0-1 of the same byte.
            RunCommand(kCommandRemoveLargeScenery, x, y, kFlagsApplyFree, base, element->data[1] >> 2,
                       element->GetDirection());
            break;
        case MapElementType::Banner:
            g_uErrorTitleId = kTextTitleCannotRemove;
            RunCommand(kCommandRemoveBanner, x, y, kFlagsApplyFree, base, element->data[1] & 3);
            break;
        default: // footpaths, track, small scenery and invalid types
            // These go straight out of the store, without a command and so without a price or
            // refund from one.
            MapElementRemove(element);
            break;
        }
        return true;
    });
}

// ---- Growing ----------------------------------------------------------------------

void MapGrowEdges()
{
    // Expects the size words to be already raised. After growing from 150 to 151 tiles, b is 149 *
    // 32 = 4768: the former edge tile, now interior, which is fitted to tile 148.
    const int32_t b = (g_uMapSize - 2) * kMapTileUnits;
    for (int32_t x = 0; x < kMapUnitsEnd; x += kMapTileUnits) {
        const MapElement* p = MapGetSurfaceElement(x, b - kMapTileUnits);
        MapElement* q = MapGetSurfaceElement(x, b);
        if (p != nullptr && q != nullptr)
            FitSurfaceToNeighbour(*p, *q, 0x01, 0x08, 0x02, 0x02, 0x04);
    }
    // Runs second so that the corner tile (b, b) is fitted last, from a neighbour that the first
    // loop has already fitted. The corner bits differ from the first call because p's edge now
    // faces larger x.
    for (int32_t y = 0; y < kMapUnitsEnd; y += kMapTileUnits) {
        const MapElement* p = MapGetSurfaceElement(b - kMapTileUnits, y);
        MapElement* q = MapGetSurfaceElement(b, y);
        if (p != nullptr && q != nullptr)
            FitSurfaceToNeighbour(*p, *q, 0x01, 0x02, 0x08, 0x08, 0x04);
    }
}

// ---- Previews after a load ----------------------------------------------------------

void MapRemovePreviewsAfterLoad()
{
    // Rides that had a preview track or entrance removed, by ride index; the index is one byte, so
    // 256 entries cover it.
    bool noted[256] = {};
    const int32_t end = g_uMapSizeUnits;
    for (int32_t y = 0; y < end; y += kMapTileUnits) {
        for (int32_t x = 0; x < end; x += kMapTileUnits) {
            MapTileWalkWithRemovals(x, y, [x, y, &noted](MapElement* element, int) {
                const MapElementType type = element->GetType();
                // Clears the fixed colour flag on track that stays as well as on previews, which
                // is why it comes before the preview test.
                if (type == MapElementType::Track)
                    element->typeAndDirection &= static_cast<uint8_t>(~0x40);
                // The commands below change the store: work from a copy.
                const MapElement copy = *element;
                const uint8_t base = copy.baseHeight;
                const uint8_t direction = copy.GetDirection();
                const uint8_t* data = copy.data;
                if (!copy.IsPreview() || type == MapElementType::Surface
                    || static_cast<int>(type) > static_cast<int>(MapElementType::Banner)) {
                    // A real path can carry a ghost addition: bit 7 marks it and bits 0-3 name the
                    // item. Both are cleared and bits 4-6 stay, so 0x93 becomes 0x10.
                    if (type == MapElementType::Footpath && (data[1] & 0x80) != 0 && (data[1] & 0x0F) != 0)
                        element->data[1] &= 0x70;
                    return false;
                }
                switch (type) {
                case MapElementType::Track:
                    noted[data[3]] = true;
                    if (data[0] == kTrackTypeMaze) {
                        // A maze tile is cleared in four quarters of 16 units. The quarter number
                        // is sent along with its corner, so the order of this table matters.
                        const int32_t corners[4][2] = {{x, y}, {x, y + 16}, {x + 16, y + 16}, {x + 16, y}};
                        for (int quarter = 0; quarter < 4; ++quarter)
                            RunCommand(kCommandMaze, corners[quarter][0], corners[quarter][1], kFlagsApplyQuietFree,
                                       base * 8, data[3], quarter, 2);
                    } else {
                        // The last argument packs the ride above bit 16 and the tile of the piece
                        // into bits 0-3: ride 5, tile 3 gives 0x50003.
                        RunCommand(kCommandRemoveTrack, x, y, kFlagsApplyQuietFreeGhost, base * 8, direction, data[0],
                                   (data[3] << 16) | (data[1] & 0x0F));
                    }
                    break;
                case MapElementType::SmallScenery:
                    RunCommand(kCommandRemoveSmallScenery, x, y, kFlagsApplyQuietFreeGhost, base, data[0],
                               copy.typeAndDirection);
                    break;
                case MapElementType::Entrance:
                    // Kinds 0 and 1 belong to a ride, with the station in bits 4-6 of data[1]. A
                    // park entrance spans several elements, and only the one with part number 0
                    // sends the command; the others return false below.
                    if (data[0] == 0 || data[0] == 1) {
                        noted[data[3]] = true;
                        RunCommand(kCommandRemoveRideEntrance, x, y, kFlagsApplyQuietFreeGhost, data[3],
                                   (data[1] >> 4) & 7);
                    } else if (data[0] == 2 && (data[1] & 0x0F) == 0) {
                        // The height is passed in units of 16 z, half the element's steps: base 14
                        // becomes 7.
                        RunCommand(kCommandRemoveParkEntrance, x, y, kFlagsApplyQuietFree, base / 2);
                    } else {
                        return false;
                    }
                    break;
                case MapElementType::Wall:
                    RunCommand(kCommandRemoveWall, x, y, kFlagsApplyQuietFreeGhost, direction, base);
                    break;
                case MapElementType::LargeScenery:
                    RunCommand(kCommandRemoveLargeScenery, x, y, kFlagsApplyQuietFreeGhost, base, data[1] >> 2,
                               direction);
                    break;
                case MapElementType::Banner:
                    RunCommand(kCommandRemoveBanner, x, y, kFlagsApplyQuietFreeGhost, base, data[1] & 3);
                    break;
                default: // footpath
                    RunCommand(kCommandRemoveFootpath, x, y, kFlagsApplyQuietFreeGhost, base);
                    break;
                }
                return true;
            });
        }
    }

    // Runs after the whole map has been walked, since only then is it known what track a ride has
    // left. A noted ride that still has a start is kept; one without is demolished.
    for (int ride = 0; ride < 256; ++ride) {
        if (!noted[ride])
            continue;
        int32_t rideX = 0;
        int32_t rideY = 0;
        MapElement* start = nullptr;
        if (TrackFindRideStart(ride, &rideX, &rideY, &start))
            continue;
        const uint8_t paused = g_bGamePaused;
        g_bGamePaused = 0;
        RunCommand(kCommandDemolishRide, 0, 0, kFlagsApplyQuietFree, ride, -1, -1, -1);
        g_bGamePaused = paused;
    }
}
