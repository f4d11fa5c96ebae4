// The placement run: one walker over the current design that marks its
// footprint, measures the height it needs, or places, ghosts, previews or
// removes it through game commands; the station links of a ride built from a
// design; mirroring the design; and the design command (47).
//
// Index: state and small helpers; the track walk; entrances; the maze walk;
// scenery; the run; station links; mirror; the design command.
#include "core/rides/track_design_place.h"

#include <algorithm>
#include <cstring>

#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park/finance.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_commands.h"
#include "core/rides/track_tables.h"
#include "core/text/text.h"
#include "core/view/view_state.h"
#include "core/world/entrances.h"
#include "core/world/land.h"
#include "core/world/large_scenery.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/picking.h"
#include "core/world/scenery.h"

// ---- State and small helpers ---------------------------------------------------------------

uint8_t g_uTrackDesignRotation = 0;
// Working state of the current run, shared by the walks below. TrackDesignPlaceRun resets the
// fields it uses at the start, and callers read result, the bounds and lowestScenery afterwards. A
// nested or later run overwrites them, so a caller that needs the result must copy it first.
TrackDesignRunState g_TrackDesignRun = {};
// While set, each run behaves as if the skip-scenery bit had been passed, whatever its mode byte
// says.
bool g_bTrackDesignPreviewNoScenery = false;

namespace {

constexpr uint16_t kTitleTrack = 927;
constexpr uint16_t kTitleSmallScenery = 1161;
constexpr uint16_t kTitleOtherScenery = 1811;

// Command flags of each mode, by what is placed: track, maze, entrances and
// paths; small and large scenery; walls.
struct ModeFlags {
    GameCommandFlags track;
    GameCommandFlags scenery;
    GameCommandFlags walls;
};
// Indexed directly by r.mode, so the rows must stay in the order of the run modes. The mark and
// measure rows issue no command but must exist, because the walks look up their flags before they
// branch on the mode.
constexpr ModeFlags kModeFlags[7] = {
    {0x00, 0x00, 0x00}, // 0 mark: no command
    {0x00, 0x80, 0x00}, // 1 query
    {0x01, 0x81, 0x01}, // 2 apply
    {0x00, 0x00, 0x00}, // 3 measure: no command
    {0x69, 0xE9, 0x69}, // 4 ghost
    {0x29, 0xA9, 0xA9}, // 5 preview: applied, quiet and free
    {0x69, 0x69, 0x69}, // 6 remove
};

TrackDesignRunState& R() { return g_TrackDesignRun; }

// True for the modes that issue placing commands. Mark, measure and remove answer false, which is
// why the entrance and maze walks do no more than widen the bounds on a removal.
bool Places(int mode)
{
    return mode == kTrackDesignRunQuery || mode == kTrackDesignRunApply || mode == kTrackDesignRunGhost
        || mode == kTrackDesignRunPreview;
}

// Grows the horizontal bounds of the run. They start as the single point of the run's origin, so
// they are valid even for a design without pieces.
void Widen(int32_t x, int32_t y)
{
    TrackDesignRunState& r = R();
    r.minX = std::min(r.minX, x);
    r.maxX = std::max(r.maxX, x);
    r.minY = std::min(r.minY, y);
    r.maxY = std::max(r.maxY, y);
}

// Only the track walk calls this, so a maze keeps minZ and maxZ at the height the run was given.
void WidenZ(int32_t z)
{
    R().minZ = std::min(R().minZ, z);
    R().maxZ = std::max(R().maxZ, z);
}

// Adds the tile to the selected-tiles list unless it is there or the list is full.
void MarkTile(int32_t x, int32_t y)
{
    // Rounds down to the tile corner, so that points within one tile compare equal: 1040 becomes
    // 1024. The list ends at the first entry whose x is -1, and the scan depends on that mark
    // being there.
    x &= ~31;
    y &= ~31;
    int n = 0;
    for (; n < kMapSelectionTilesCapacity && MapSelectionTiles[n].x != -1; ++n)
        if (MapSelectionTiles[n].x == x && MapSelectionTiles[n].y == y)
            return;
    if (n >= kMapSelectionTilesCapacity || !MapIsOnGrid(x, y))
        return;
    MapSelectionTiles[n] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    // Moves the end mark behind the new tile. With the last permitted n this writes index
    // kMapSelectionTilesCapacity, one past the counted tiles.
    MapSelectionTiles[n + 1].x = -1;
}

// Sets the error title first, so that a refusal by the command is reported under the heading of
// the thing being placed. Returns the price, or g_iMoneyFail. The two extra pointers are for
// commands that take or return more than four values, such as the new ride's index.
int32_t RunCommand(int command, uint16_t title, int32_t x, int32_t y, GameCommandFlags flags, int32_t a, int32_t b,
                   int32_t c, int32_t d, int32_t* extra1 = nullptr, int32_t* extra2 = nullptr)
{
    g_uErrorTitleId = title;
    return GameCommandExecute(command, x, y, flags, a, b, c, d, extra1, extra2);
}

// An entry's height byte: signed steps of 8 units, with -1 stored as 128.
int EntryHeight(uint8_t stored)
{
    // 254 reads as -2, which is 16 units down; 128 reads as -1, which is 8 units down, and not as
    // -128.
    return stored == kTrackDesignHeightMinusOne ? -1 : static_cast<int8_t>(stored);
}

const uint8_t* Area() { return g_TrackDesign.area; }
constexpr size_t kAreaEnd = kTrackDesignAreaSize;

bool IsMaze() { return g_TrackDesign.rideType == kMazeRideType; }

int RideTypeOfDesign() { return g_TrackDesign.rideType; }

} // namespace

// Turns an offset within the whole design record into one within its area. An offset at or past
// the end of the record becomes the area size, and then the entry loops, which require a whole
// entry to fit, end before reading anything.
size_t TrackDesignAreaEntrances()
{
    const size_t at = TrackDesignEntrancesOffset(g_TrackDesign);
    return at >= kTrackDesignSize ? kTrackDesignAreaSize : at - kTrackDesignAreaOffset;
}

size_t TrackDesignAreaScenery()
{
    const size_t at = TrackDesignSceneryOffset(g_TrackDesign);
    return at >= kTrackDesignSize ? kTrackDesignAreaSize : at - kTrackDesignAreaOffset;
}

// Height a piece must clear on this tile: the highest point of the land or the water surface,
// whichever is higher. Land at 96 with a raised corner and a steep slope counts as 128; water
// level 9 would lift the answer to 144. A tile without a surface element gives 0.
int32_t TrackDesignGroundHeight(int32_t x, int32_t y)
{
    const MapElement* surface = MapGetSurfaceElement(x, y);
    if (surface == nullptr)
        return 0;
    int32_t ground = surface->BaseZ();
    const uint8_t slope = SurfaceSlope(*surface);
    if ((slope & kSlopeCornersMask) != 0)
        ground += 16;
    if ((slope & kSlopeSteep) != 0)
        ground += 16;
    const int32_t water = SurfaceWaterLevel(*surface) * 16;
    return std::max(ground, water);
}

// Moves a position from the start of a piece to the start of the next. The end offset is given for
// direction 0 and is turned by the current direction. Each mode of the track walk steps through
// this method, so marking, building and removing follow the same path. An unknown piece leaves the
// position unchanged.
void TrackDesignPieceAdvance(int rideType, int trackType, int32_t* x, int32_t* y, int32_t* z, uint8_t* direction)
{
    const TrackPieceEnds* ends = TrackPieceEndsOf(rideType, trackType);
    if (ends == nullptr)
        return;
    int32_t rx = 0, ry = 0;
    TrackRotateOffset(*direction & 3, ends->endX, ends->endY, &rx, &ry);
    *x += rx;
    *y += ry;
    *z += ends->endZ - ends->startZ;
    // The turn is the difference between the end and start directions: heading 3 through a piece
    // that starts at 0 and ends at 1 gives (3 + 1 - 0) & 3 = 0.
    const int turned = ((*direction & 3) + ends->endDirection - ends->startDirection) & 3;
    *direction = static_cast<uint8_t>(turned | (ends->endDirection & 4));
    // An end direction without bit 4 needs one more tile step to reach the next piece's tile. With
    // the bit set the end offset already is the next position, and the bit is carried along in the
    // direction.
    if ((ends->endDirection & 4) == 0) {
        *x += kMapDirectionStepX[turned];
        *y += kMapDirectionStepY[turned];
    }
}

void TrackDesignApplyColours(RideRecord& record)
{
    const TrackDesign& d = g_TrackDesign;
    // The format version decides which fields hold what. Before version 2 the station style is not
    // taken from the design, and the record keeps the one it has.
    const int version = TrackDesignVersionOf(d);
    if (version >= 2)
        record.stationStyle = d.entranceStyle;
    // Designs of the first format keep one set of track colours in bytes 72-74.
    for (int scheme = 0; scheme < 4; ++scheme) {
        // For version 0 the fields named entranceStyle and airTime are read as the additional and
        // support colours, so the four schemes come out identical.
        record.trackColourMain[scheme] = version == 0 ? d.oldTrackMainColour : d.trackMainColours[scheme];
        record.trackColourAdditional[scheme] = version == 0 ? d.entranceStyle : d.trackAdditionalColours[scheme];
        record.trackColourSupports[scheme] = version == 0 ? d.airTime : d.trackSupportsColours[scheme];
    }
    std::memcpy(record.vehicleColours, d.vehicleColours, sizeof record.vehicleColours);
}

// ---- The track walk -------------------------------------------------------------------------

namespace {

// Follows the pieces from r.x, r.y, r.z and r.direction, doing for each what the mode asks. Adds
// prices to *cost and, when measuring, raises *last to the greatest height by which a block lies
// below the ground. Returns false when a placing mode failed; pieces placed before that stay on
// the map for the caller to take away.
bool TrackWalk(int32_t* cost, int32_t* last)
{
    TrackDesignRunState& r = R();
    const int rideType = RideTypeOfDesign();
    const GameCommandFlags flags = kModeFlags[r.mode].track;
    bool ok = true;
    TrackDesignForEachPiece([&](size_t, int trackType, uint8_t pieceFlags) {
        Widen(r.x, r.y);
        WidenZ(r.z);
        const TrackPieceEnds* ends = TrackPieceEndsOf(rideType, trackType);
        const TrackBlock* blocks = TrackBlocksOf(rideType, trackType);
        if (ends == nullptr || blocks == nullptr) {
            // A piece this ride type does not have: the walk cannot go on, and
            // nothing can be built from it.
            if (Places(r.mode)) {
                g_uErrorMessageId = kTextIdNone;
                ok = false;
            }
            // Marking, measuring and removing stop here as well, but ok stays true, so the pieces
            // handled so far still count.
            return false;
        }
        const int direction = r.direction & 3;
        // r.z is the height at which the track enters, while commands and blocks count from the
        // base of the piece. A piece entered at 112 with startZ 16 has its base at 96; with endZ
        // 32 the next piece is entered at 128.
        const int32_t pieceZ = r.z - ends->startZ;
        switch (r.mode) {
        case kTrackDesignRunMark:
            for (const TrackBlock* b = blocks; b->sequence != 0xFF; ++b) {
                int32_t bx = 0, by = 0;
                TrackRotateOffset(direction, b->x, b->y, &bx, &by);
                if (MapIsOnGrid(r.x + bx, r.y + by)) {
                    MarkTile(r.x + bx, r.y + by);
                    Widen(r.x + bx, r.y + by);
                }
            }
            break;
        case kTrackDesignRunRemove:
            // The remove command gets the height of the piece's first block and not the base of
            // the piece. Its result is ignored, so a piece that is no longer there does not stop
            // the removal of the rest.
            RunCommand(kCommandRemoveTrack, kTitleTrack, r.x, r.y, flags, pieceZ + blocks[0].z, direction, trackType,
                       r.ride << 16);
            break;
        case kTrackDesignRunMeasure:
            for (const TrackBlock* b = blocks; b->sequence != 0xFF; ++b) {
                int32_t bx = 0, by = 0;
                TrackRotateOffset(direction, b->x, b->y, &bx, &by);
                // Blocks off the map have no ground to clear and are left out of the measurement.
                if (!MapIsOnGrid(r.x + bx, r.y + by))
                    continue;
                // Positive when the block would lie below the surface: ground 128, base 96 and
                // block height 16 give 16. As *last starts at 0, a design that already clears the
                // ground yields no raise.
                const int32_t need = TrackDesignGroundHeight(r.x + bx, r.y + by) - (pieceZ + b->z);
                *last = std::max(*last, need);
            }
            break;
        default: {
            const uint32_t low = pieceFlags & 0x0F;
            // Packs the piece's flag byte for the command: the low four bits go in twice, from bit
            // 17 and from bit 28, and bits 4-5 go to bit 24. 0x25 becomes 0x520A0000. The shifts
            // are unsigned because a low value of 8 or more reaches the top bit.
            int32_t extra1 = static_cast<int32_t>((static_cast<uint32_t>(pieceFlags >> 4 & 3) << 24) | low << 17
                                                  | low << 28);
            // Ride index in the low byte, track type from bit 8, and the two piece flags in bits
            // 16 and 17. Type 4 on ride 3 with flag 0x80 gives 0x10403.
            int32_t extra2 = trackType << 8 | r.ride;
            if ((pieceFlags & 0x80) != 0)
                extra2 |= 0x10000;
            if ((pieceFlags & kTrackDesignPieceInverted) != 0)
                extra2 |= 0x20000;
            const int32_t result = RunCommand(kCommandPlaceTrack, kTitleTrack, r.x, r.y, flags, pieceZ, direction,
                                              r.ride, trackType, &extra1, &extra2);
            if (result == g_iMoneyFail) {
                ok = false;
                return false;
            }
            *cost += result;
            break;
        }
        }
        TrackDesignPieceAdvance(rideType, trackType, &r.x, &r.y, &r.z, &r.direction);
        return true;
    });
    return ok;
}

// ---- Entrances ---------------------------------------------------------------------------------

bool EntranceWalk(int32_t runX, int32_t runY, int32_t runZ, int32_t* cost)
{
    // Runs after the track walk, because outside a query each entrance is tied to a track piece
    // that must already stand. Entry offsets are in map units from the run's origin and turn with
    // the design.
    TrackDesignRunState& r = R();
    const GameCommandFlags flags = kModeFlags[r.mode].track;
    const uint8_t* area = Area();
    for (size_t at = TrackDesignAreaEntrances();
         at + sizeof(TrackDesignEntranceEntry) <= kAreaEnd && area[at] != kTrackDesignListEnd;
         at += sizeof(TrackDesignEntranceEntry)) {
        TrackDesignEntranceEntry entry;
        std::memcpy(&entry, area + at, sizeof entry);
        int32_t ox = 0, oy = 0;
        TrackRotateOffset(g_uTrackDesignRotation, static_cast<int16_t>(entry.x), static_cast<int16_t>(entry.y), &ox,
                          &oy);
        const int32_t x = runX + ox;
        const int32_t y = runY + oy;
        const int direction = (g_uTrackDesignRotation + entry.direction) & 3;
        const int exit = (entry.direction & kTrackDesignEntranceExit) != 0 ? 1 : 0;
        const int height = EntryHeight(entry.height);
        Widen(x, y);
        if (r.mode == kTrackDesignRunMark) {
            MarkTile(x, y);
            continue;
        }
        if (!Places(r.mode))
            continue;
        int32_t result = 0;
        // A query leaves no track on the map to look for, so the command gets a height in steps of
        // 16 units and 255 in place of the ride and the station. With runZ 112 and height 2 that
        // is (112 + 16) >> 4 = 8.
        if (r.mode == kTrackDesignRunQuery) {
            result = RunCommand(kCommandPlaceRideEntrance, kTitleTrack, x, y, flags, direction,
                                (runZ + height * 8) >> 4, exit, 255);
        } else {
            // The station this entrance faces must lie where the design says.
            const int32_t sx = x + kMapDirectionStepX[direction];
            const int32_t sy = y + kMapDirectionStepY[direction];
            // Element heights count in steps of 8 units: runZ 112 and height 2 give 16. The
            // comparison is exact, so track of the same ride above or below the station is not
            // taken for it.
            const int base = runZ / 8 + height;
            const MapElement* track = MapTileFind(sx, sy, [&](const MapElement& e) {
                return e.GetType() == MapElementType::Track && e.track.rideIndex == r.ride && e.baseHeight == base;
            });
            // An entrance without its station is left out and the run goes on; only a refused
            // command fails it.
            if (track == nullptr)
                continue;
            result = RunCommand(kCommandPlaceRideEntrance, kTitleTrack, x, y, flags, direction, r.ride, exit,
                                track->track.StationIndex());
        }
        if (result == g_iMoneyFail)
            return false;
        *cost += result;
        r.result |= kTrackDesignResultEntrancePlaced;
    }
    return true;
}

// ---- The maze walk ---------------------------------------------------------------------------------

uint16_t RotateMazeBits(uint16_t bits, int rotation)
{
    // The 16 bits are four groups of four, one group per quarter turn, so turning the design
    // rotates the word left by four bits: 0x8001 turned once is 0x0018.
    const int shift = (rotation & 3) * 4;
    return static_cast<uint16_t>((bits << shift | bits >> (16 - shift)) & 0xFFFF);
}

// The maze counterpart of the track and entrance walks in one. Maze tiles and doors share a single
// list, and offsets are whole tiles at one common height, so raise is simply the highest ground
// under the maze less runZ.
bool MazeWalk(int32_t runX, int32_t runY, int32_t runZ, int32_t* cost, int32_t* raise)
{
    TrackDesignRunState& r = R();
    const GameCommandFlags flags = kModeFlags[r.mode].track;
    bool ok = true;
    TrackDesignForEachMazeEntry([&](size_t, const TrackDesignMazeEntry& entry) {
        int32_t ox = 0, oy = 0;
        TrackRotateOffset(g_uTrackDesignRotation, entry.x * kMapTileUnits, entry.y * kMapTileUnits, &ox, &oy);
        const int32_t x = runX + ox;
        const int32_t y = runY + oy;
        Widen(x, y);
        if (r.mode == kTrackDesignRunMark) {
            MarkTile(x, y);
            return true;
        }
        if (r.mode == kTrackDesignRunMeasure) {
            if (MapIsOnGrid(x, y))
                *raise = std::max(*raise, TrackDesignGroundHeight(x, y) - runZ);
            return true;
        }
        if (!Places(r.mode))
            return true;
        int32_t result = 0;
        // For a door the low byte is its direction and the high byte tells entrance from exit. For
        // a maze tile the two bytes together are the 16 bits of the tile.
        if (TrackDesignMazeEntryIsDoor(entry)) {
            const int exit = entry.high == kTrackDesignMazeExit ? 1 : 0;
            const int direction = (g_uTrackDesignRotation + entry.low) & 3;
            // As with track entrances, a query passes a height and 255. Real placement passes the
            // ride and station 0, without looking for a neighbouring piece first.
            if (r.mode == kTrackDesignRunQuery)
                result = RunCommand(kCommandPlaceRideEntrance, kTitleTrack, x, y, flags, direction, runZ >> 4, exit,
                                    255);
            else
                result = RunCommand(kCommandPlaceRideEntrance, kTitleTrack, x, y, flags, direction, r.ride, exit, 0);
            if (result != g_iMoneyFail)
                r.result |= kTrackDesignResultEntrancePlaced;
        } else {
            const uint16_t bits = RotateMazeBits(static_cast<uint16_t>(entry.low | entry.high << 8),
                                                 g_uTrackDesignRotation);
            result = RunCommand(kCommandPlaceMazeDesignTile, kTitleTrack, x, y, flags, runZ, r.ride, bits & 0xFF,
                                bits >> 8);
        }
        if (result == g_iMoneyFail) {
            ok = false;
            return false;
        }
        *cost += result;
        return true;
    });
    return ok;
}

// ---- Scenery ----------------------------------------------------------------------------------------

// The first loaded footpath object that is not for the editor only; -1 none.
int StandInPathSlot()
{
    for (int slot = 0; slot < kPathObjectSlots; ++slot) {
        const uint8_t* data = ObjectSlotData(kObjectTypeFootpath, slot);
        if (data != nullptr && (reinterpret_cast<const PathObjectData*>(data)->flags & kPathObjectFlagEditorOnly) == 0)
            return slot;
    }
    return -1;
}

// An empty slot counts as having no flags, so callers need no null check of their own.
uint32_t SmallSceneryFlags(int slot)
{
    const uint8_t* data = ObjectSlotData(kObjectTypeSmallScenery, slot);
    return data != nullptr ? reinterpret_cast<const SmallSceneryObjectData*>(data)->Flags() : 0;
}

// Byte 0 of the small scenery element an entry placed, as command 14 finds it.
uint8_t SmallSceneryByte0(uint32_t objectFlags, int direction, int quadrant)
{
    // Items that stand in one quarter of the tile need their quadrant in bits 6-7, and others must
    // leave it out or the element will not be matched. Quadrant 2 with direction 1 gives 0x8D for
    // a quarter item and 0x0D otherwise.
    const bool quarter = ((objectFlags & kSmallSceneryDiagonal) != 0 && (objectFlags & kSmallSceneryFullTile) == 0)
        || (objectFlags & (kSmallSceneryDiagonal | kSmallSceneryThreeQuarter | kSmallSceneryHalfPattern)) == 0;
    if (quarter)
        return static_cast<uint8_t>((quadrant & 3) << 6 | 0x0C | (direction & 3));
    return static_cast<uint8_t>((direction & 3) + 0x0C);
}

// Hands each entry to the visitor as a copy, together with its offset in the area, until the end
// byte, the end of the area or a false from the visitor. A visitor that changes an entry must
// write it back at that offset.
template <typename Visit>
void ForEachSceneryEntry(Visit visit)
{
    const uint8_t* area = Area();
    for (size_t at = TrackDesignAreaScenery();
         at + sizeof(TrackDesignSceneryEntry) <= kAreaEnd && area[at] != kTrackDesignListEnd;
         at += sizeof(TrackDesignSceneryEntry)) {
        TrackDesignSceneryEntry entry;
        std::memcpy(&entry, area + at, sizeof entry);
        if (!visit(entry, at))
            return;
    }
}

// Handles scenery and footpaths once the ride is done. Returns false only when a path cannot be
// laid in a query, ghost or preview. Missing objects and refused scenery never fail the run; they
// are noted in r.result or simply add no cost.
bool SceneryWalk(int32_t runX, int32_t runY, int32_t runZ, int32_t* cost, int16_t raise)
{
    TrackDesignRunState& r = R();
    bool any = false;
    // Stops at the first entry, since only the presence of scenery matters here. The has-scenery
    // flag is then set even when scenery is skipped, so the caller can tell a bare design from one
    // shown without its scenery.
    ForEachSceneryEntry([&](const TrackDesignSceneryEntry&, size_t) {
        any = true;
        return false;
    });
    if (!any)
        return true;
    r.result |= kTrackDesignResultHasScenery;
    if (r.skipScenery)
        return true;

    const int rot = g_uTrackDesignRotation;
    bool ok = true;
    // The first pass does the marking, measuring, placing and removing. The second only joins
    // footpaths, because the edges of a path depend on its neighbours, which may come later in the
    // list.
    for (int pass = 0; pass < 2 && ok; ++pass) {
        ForEachSceneryEntry([&](const TrackDesignSceneryEntry& entry, size_t) {
            int32_t ox = 0, oy = 0;
            TrackRotateOffset(rot, entry.x * kMapTileUnits, entry.y * kMapTileUnits, &ox, &oy);
            // Scenery offsets count from a tile corner, so the origin is rounded down to one
            // first. Heights are signed steps of 8 units from runZ.
            const int32_t x = (runX & ~31) + ox;
            const int32_t y = (runY & ~31) + oy;
            const int32_t z = runZ + entry.z * 8;
            Widen(x, y);
            const ObjectHeader header = entry.object;
            const int kind = ObjectHeaderType(header);
            int type = -1;
            int slot = -1;
            const bool loaded = ObjectFindLoaded(&header, &type, &slot);
            const bool isPath = kind == kObjectTypeFootpath;
            const bool placeable = kind == kObjectTypeSmallScenery || kind == kObjectTypeLargeScenery
                || kind == kObjectTypeWall || isPath;
            // An object that is not loaded, or of a kind that cannot be placed, is passed over and
            // flagged as missing. Footpaths are let through unloaded because another path object
            // can take their place.
            if (!placeable || (!loaded && !isPath)) {
                if (pass == 0)
                    r.result |= kTrackDesignResultSceneryMissing;
                if (pass == 0 && r.mode == kTrackDesignRunMark)
                    MarkTile(x, y);
                return true;
            }
            if (r.mode == kTrackDesignRunMark) {
                if (pass == 0)
                    MarkTile(x, y);
                return true;
            }
            if (r.mode == kTrackDesignRunMeasure) {
                // Scenery may reach below the ride's origin. With a raise of 16 and an entry
                // height of -4 the result is 16 - 32 = -16. The field starts at 0, so it never
                // ends up positive.
                if (pass == 0)
                    r.lowestScenery = std::min<int16_t>(r.lowestScenery, static_cast<int16_t>(raise + entry.z * 8));
                return true;
            }
            // The low two bits of placement are the direction and the next two the quadrant. Both
            // turn with the design.
            const int direction = (rot + entry.placement) & 3;
            const int quadrant = (rot + (entry.placement >> 2)) & 3;
            if (r.mode == kTrackDesignRunRemove) {
                if (pass != 0)
                    return true;
                const GameCommandFlags flags = kModeFlags[r.mode].scenery;
                switch (kind) {
                case kObjectTypeSmallScenery:
                    RunCommand(kCommandRemoveSmallScenery, kTitleSmallScenery, x, y, flags, z / 8, slot,
                               SmallSceneryByte0(SmallSceneryFlags(slot), direction, quadrant), 0);
                    break;
                case kObjectTypeLargeScenery:
                    RunCommand(kCommandRemoveLargeScenery, kTitleOtherScenery, x, y, flags, z / 8, 0, direction, 0);
                    break;
                case kObjectTypeWall:
                    RunCommand(kCommandRemoveWall, kTitleOtherScenery, x, y, flags, direction, z / 8, 0, 0);
                    break;
                default:
                    RunCommand(kCommandRemoveFootpath, kTitleOtherScenery, x, y, flags, z / 8, 0, 0, 0);
                    break;
                }
                return true;
            }
            // Query, apply, ghost and preview.
            if (!isPath) {
                if (pass != 0)
                    return true;
                int32_t result = 0;
                // Both colours travel in one argument, the second from bit 8. A wall also gets the
                // placement bits above its direction there, from bit 16.
                const int32_t colours = entry.colour1 | entry.colour2 << 8;
                if (kind == kObjectTypeSmallScenery)
                    result = RunCommand(kCommandPlaceSmallScenery, kTitleSmallScenery, x, y, kModeFlags[r.mode].scenery,
                                        z, slot, quadrant | direction << 8, colours);
                else if (kind == kObjectTypeLargeScenery)
                    result = RunCommand(kCommandPlaceLargeScenery, kTitleOtherScenery, x, y,
                                        kModeFlags[r.mode].scenery, z, slot, direction, colours);
                else
                    result = RunCommand(kCommandPlaceWall, kTitleOtherScenery, x, y, kModeFlags[r.mode].walls, z, slot,
                                        direction, colours | (entry.placement >> 2) << 16);
                // Scenery that cannot be placed is left out: it costs nothing and the run
                // continues.
                if (result != g_iMoneyFail)
                    *cost += result;
                return true;
            }
            const GameCommandFlags flags = kModeFlags[r.mode].track;
            if (pass == 0) {
                const int pathSlot = loaded ? slot : StandInPathSlot();
                const uint8_t p = entry.placement;
                const int edges = p & 0x0F;
                // Rotates the four edge bits left within their nibble, one bit per quarter turn:
                // edges 1001 turned once become 0011. The shifts rely on rot being 0 to 3.
                const int turnedEdges = ((edges << rot) | (edges >> (4 - rot))) & 0x0F;
                // Bits 7 and 4 are kept, bits 5-6 hold a direction that turns with the design, and
                // the low nibble takes the turned edges. 0x39 turned once becomes 0x53. The & 3
                // also drops bit 7, which the shift by 5 brings down to bit 2.
                const int shape = (p & 0x90) | (((rot + (p >> 5)) & 3) << 5) | turnedEdges;
                const int32_t result = pathSlot < 0 ? g_iMoneyFail
                                                    : RunCommand(kCommandPlaceFootpathWithEdges, kTitleOtherScenery, x,
                                                                 y, flags, z / 8, pathSlot | (p & 0x80), shape, 0);
                // Having no usable path object counts as a refusal too. An apply run leaves the
                // path out and carries on, while a query, ghost or preview ends here as failed.
                if (result == g_iMoneyFail) {
                    if (r.mode == kTrackDesignRunApply)
                        return true;
                    ok = false;
                    return false;
                }
                *cost += result;
                return true;
            }
            // A query has put no path on the map, so there is nothing to join.
            if (r.mode == kTrackDesignRunQuery)
                return true;
            MapElement* path = MapTileFind(x, y, [&](const MapElement& e) {
                return e.GetType() == MapElementType::Footpath && e.baseHeight == z / 8;
            });
            if (path == nullptr)
                return true;
            const GameCommandFlags linkFlags = r.mode == kTrackDesignRunGhost     ? 0x69
                                               : r.mode == kTrackDesignRunPreview ? 0x29
                                                                                  : 0x01;
            // The list of touched rides must be emptied before the unlinking and worked off after
            // the joining, so that it covers the rides this path affects and no others.
            PathTouchedRidesReset();
            PathUnlinkNeighbours(x, y, path);
            // Looked up again, so that the pointer from before the unlinking is not relied on.
            path = MapTileFind(x, y, [&](const MapElement& e) {
                return e.GetType() == MapElementType::Footpath && e.baseHeight == z / 8;
            });
            if (path != nullptr)
                PathConnectEdges(path, x, y, linkFlags);
            PathRelinkTouchedRideQueues();
            return true;
        });
    }
    return ok;
}

} // namespace

// ---- The run -------------------------------------------------------------------------------------------

int32_t TrackDesignPlaceRun(int32_t x, int32_t y, int32_t z, uint8_t modeByte, int ride, int16_t* raise,
                            int32_t* cost)
{
    // Runs the design once from the given origin: resets the shared state, walks the track or the
    // maze, then the scenery. raise and cost may be null. A removal retraces the same path, so it
    // needs the design, origin and rotation that were used for placing.
    TrackDesignRunState& r = R();
    const uint8_t mode = modeByte & kTrackDesignRunModeMask;
    // An unknown mode becomes a mark run, which changes nothing on the map and keeps the index
    // into kModeFlags in range.
    r.mode = mode <= kTrackDesignRunRemove ? mode : static_cast<uint8_t>(kTrackDesignRunMark);
    r.ride = static_cast<uint8_t>(ride);
    r.skipScenery = (modeByte & kTrackDesignRunSkipScenery) != 0 || g_bTrackDesignPreviewNoScenery;
    r.result = r.skipScenery ? kTrackDesignResultScenerySkipped : 0;
    r.minX = r.maxX = x;
    r.minY = r.maxY = y;
    r.minZ = r.maxZ = z;
    r.lowestScenery = 0;
    r.x = x;
    r.y = y;
    r.z = z;
    r.direction = g_uTrackDesignRotation & 3;
    int32_t total = 0;
    int32_t measured = 0;
    if (raise != nullptr)
        *raise = 0;
    if (cost != nullptr)
        *cost = 0;
    // The tile list is emptied before the walks add to it. LandHeightAt comes before the read of
    // g_iLandHeight, and origin, land height and rotation are kept as a record of what was marked.
    if (r.mode == kTrackDesignRunMark) {
        MapSelectionTiles[0].x = -1;
        LandHeightAt(x, y);
        r.markX = x;
        r.markY = y;
        r.markLand = g_iLandHeight;
        r.markRotation = g_uTrackDesignRotation;
    }

    bool ok = true;
    if (IsMaze()) {
        ok = MazeWalk(x, y, z, &total, &measured);
        // The maze walk removes nothing itself; the ride is taken down as a whole by the demolish
        // command.
        if (r.mode == kTrackDesignRunRemove)
            RunCommand(kCommandDemolishRide, kTitleTrack, 0, 0, kModeFlags[r.mode].track, ride, 0, 0, 0);
    } else {
        // A failed track walk skips the entrances, which would have no stations to attach to.
        ok = TrackWalk(&total, &measured) && EntranceWalk(x, y, z, &total);
        if (r.mode == kTrackDesignRunRemove) {
            // The track is gone by now, so linking the stations finds no piece for any entrance
            // and removes them from the map. This must come before the type is cleared, because
            // the linking reads it from the record.
            TrackDesignLinkStations(ride);
            if (RideRecord* record = RideGet(ride)) {
                UserStringFree(record->name);
                record->type = kRideTypeNull;
            }
        }
    }
    // Only a measure run yields a value above 0. The scenery walk needs it to work out its lowest
    // point, so it is limited to the 16-bit range first.
    const int16_t raised = static_cast<int16_t>(std::clamp<int32_t>(measured, 0, INT16_MAX));
    if (ok)
        ok = SceneryWalk(x, y, z, &total, raised);

    if (raise != nullptr)
        *raise = raised;
    // A failure replaces the sum gathered so far with g_iMoneyFail, so a partial price never
    // reaches the caller.
    if (cost != nullptr)
        *cost = ok ? total : g_iMoneyFail;
    if (r.mode == kTrackDesignRunMark) {
        MapSelectionFlags |= kMapSelectionTilesShown;
        MapSelectionTilesInvalidate();
    }
    // The price of the design is what *cost holds; on success the return value is g_iCommandCost
    // and not that sum.
    return ok ? g_iCommandCost : g_iMoneyFail;
}

// ---- Station links ----------------------------------------------------------------------------------------

void TrackDesignLinkStations(int ride)
{
    // A ride being taken down may already be marked free: its record is still read.
    if (ride < 0 || ride >= static_cast<int>(kRideCapacity))
        return;
    // Rebuilds the ride's entrance and exit slots from what stands on the map: each entrance
    // element is tied to the station piece it faces, and those that face none, or whose slot is
    // taken, are removed.
    RideRecord& rec = g_ParkState.park.rides[ride];
    const int rideType = rec.type;
    if (rideType != kMazeRideType)
        TrackRenumberStations(ride);

    // Every entrance and exit location, then each slot cleared.
    uint16_t locations[8];
    int count = 0;
    for (size_t i = 0; i < kRideStationCount; ++i) {
        for (uint16_t tile : {rec.stationEntrances[i], rec.stationExits[i]}) {
            // The same tile can be noted for more than one station; taking it once keeps its
            // elements from being visited twice.
            if (tile != kRideTileNull && std::find(locations, locations + count, tile) == locations + count)
                locations[count++] = tile;
        }
        rec.stationEntrances[i] = kRideTileNull;
        rec.stationExits[i] = kRideTileNull;
    }

    for (int n = 0; n < count; ++n) {
        // A packed tile has x in the low byte and y in the high byte: 0x2A10 is tile 16, 42.
        const int32_t x = (locations[n] & 0xFF) * kMapTileUnits;
        const int32_t y = (locations[n] >> 8) * kMapTileUnits;
        // The visitor returns true just when it has removed the element, and false when the
        // element stays.
        MapTileWalkWithRemovals(x, y, [&](MapElement* element, int) {
            if (element->GetType() != MapElementType::Entrance || element->data[3] != ride
                || (element->data[0] != kEntranceKindRide && element->data[0] != kEntranceKindExit))
                return false;
            const int direction = element->GetDirection();
            const int base = element->baseHeight;
            const MapElement* track = MapTileFind(x + kMapDirectionStepX[direction], y + kMapDirectionStepY[direction],
                                                  [&](const MapElement& e) {
                if (e.GetType() != MapElementType::Track || e.track.rideIndex != ride || e.baseHeight != base)
                    return false;
                // The side of the piece that looks at the entrance, counted from the piece's own
                // direction: entrance direction 1 and track direction 0 give (1 + 2 - 0) & 3 = 3.
                // The piece must allow an entrance on that side for the match to count.
                const int side = (direction + 2 - e.GetDirection()) & 3;
                return (TrackSequenceFlagsOf(rideType, e.track.trackType, e.track.Sequence()) & (1 << side)) != 0;
            });
            if (track != nullptr) {
                const int station = track->track.trackType == kMazeTrackType ? 0 : track->track.StationIndex();
                const bool exit = element->data[0] == kEntranceKindExit;
                uint16_t& slot = exit ? rec.stationExits[station] : rec.stationEntrances[station];
                // The first entrance found for a station keeps the slot. A second one falls
                // through to the removal below, as does one without track.
                if (slot == kRideTileNull) {
                    slot = static_cast<uint16_t>(locations[n]);
                    // The station number is stored in bits 4-6 of this byte; the other bits are
                    // kept.
                    element->data[1] = static_cast<uint8_t>((element->data[1] & ~0x70) | station << 4);
                    return false;
                }
            }
            // The maze wall, the neighbouring paths and the redraw are dealt with while the
            // element still exists, since they read it. Queues are relinked only after it has
            // gone, so that they do not attach to it again.
            PathTouchedRidesReset();
            MazeCloseForEntrance(element, x, y);
            PathUnlinkNeighbours(x, y, element);
            MapInvalidateTileHeights(x, y, element->BaseZ(), element->ClearanceZ(), ZoomFilter::Any);
            MapElementRemove(element);
            PathRelinkTouchedRideQueues();
            return true;
        });
    }
}

// ---- Mirror -------------------------------------------------------------------------------------------------

namespace {

// New position of each bit of a maze tile in the mirror image. The positions swap in pairs or stay
// put, so mirroring twice restores the tile.
constexpr uint8_t kMazeMirrorBits[16] = {5, 4, 2, 7, 1, 0, 14, 3, 13, 12, 10, 15, 9, 8, 6, 11};

uint16_t MirrorMazeBits(uint16_t bits)
{
    uint16_t out = 0;
    for (int i = 0; i < 16; ++i)
        if ((bits & (1u << i)) != 0)
            out = static_cast<uint16_t>(out | 1u << kMazeMirrorBits[i]);
    return out;
}

// A mirror across the x axis swaps directions 1 and 3 and leaves 0 and 2 alone. Bits above the low
// two are kept, so other flags in the byte survive: 0x0D becomes 0x0F.
uint8_t MirrorOddDirection(uint8_t byte)
{
    return (byte & 1) != 0 ? static_cast<uint8_t>((byte & ~3) | ((byte + 2) & 3)) : byte;
}

void MirrorScenery()
{
    uint8_t* area = g_TrackDesign.area;
    ForEachSceneryEntry([&](const TrackDesignSceneryEntry& read, size_t at) {
        TrackDesignSceneryEntry entry = read;
        const ObjectHeader header = entry.object;
        const int kind = ObjectHeaderType(header);
        int type = -1;
        int slot = -1;
        const bool loaded = ObjectFindLoaded(&header, &type, &slot);
        // Mirroring scenery needs the object's data, so an entry that is not loaded stays as it
        // is. A footpath is mirrored from its entry alone.
        if (!loaded && kind != kObjectTypeFootpath)
            return true;
        if (kind == kObjectTypeLargeScenery) {
            const auto* object = reinterpret_cast<const LargeSceneryObjectData*>(
                ObjectSlotData(kObjectTypeLargeScenery, slot));
            int32_t lowest = 0, highest = 0;
            LargeSceneryTile tile{};
            for (int piece = 0; object != nullptr && piece < kLargeSceneryMaxPieces
                                && LargeSceneryPiece(*object, piece, &tile);
                 ++piece) {
                lowest = std::min<int32_t>(lowest, tile.y);
                highest = std::max<int32_t>(highest, tile.y);
            }
            // A large object reaches over several tiles from its anchor, so negating y is not
            // enough: the anchor must also move by the object's extent along y. The extent
            // includes the anchor itself, as both limits start at 0.
            const int32_t m = lowest + highest;
            // The extent falls along x or y depending on the direction. With m = 64 and direction
            // 0, an entry at y 3 moves to (-64 - 96) >> 5 = -5; with direction 2 it moves to (64 -
            // 96) >> 5 = -1.
            switch (entry.placement & 3) {
            case 1:
                entry.x = static_cast<int8_t>((m + entry.x * 32) >> 5);
                entry.y = static_cast<int8_t>(-entry.y);
                entry.placement = MirrorOddDirection(entry.placement);
                break;
            case 3:
                entry.x = static_cast<int8_t>((entry.x * 32 - m) >> 5);
                entry.y = static_cast<int8_t>(-entry.y);
                entry.placement = MirrorOddDirection(entry.placement);
                break;
            case 0:
                entry.y = static_cast<int8_t>((-m - entry.y * 32) >> 5);
                break;
            default:
                entry.y = static_cast<int8_t>((m - entry.y * 32) >> 5);
                break;
            }
        } else {
            entry.y = static_cast<int8_t>(-entry.y);
            const uint32_t flags = kind == kObjectTypeSmallScenery ? SmallSceneryFlags(slot) : 0;
            // Diagonal items change to the other diagonal by flipping the low direction bit. Those
            // that do not fill the tile also flip the low quadrant bit, so that they stay in the
            // matching corner.
            if (kind == kObjectTypeSmallScenery && (flags & kSmallSceneryDiagonal) != 0) {
                entry.placement ^= (flags & kSmallSceneryFullTile) != 0 ? 0x01 : 0x05;
            } else {
                entry.placement = MirrorOddDirection(entry.placement);
                if (kind != kObjectTypeWall)
                    entry.placement ^= 0x04;
            }
            if (kind == kObjectTypeFootpath) {
                if ((entry.placement & 0x20) != 0)
                    entry.placement ^= 0x40;
                const uint8_t p = entry.placement;
                entry.placement = static_cast<uint8_t>((p & ~0x0A) | (p & 0x02) << 2 | (p & 0x08) >> 2);
            }
        }
        // The visitor works on a copy, so the change takes effect only with this write.
        std::memcpy(area + at, &entry, sizeof entry);
        return true;
    });
}

} // namespace

// Stops at the first object that is not loaded. A design without scenery gives true. Footpaths
// count like other objects here, although a placement run could substitute another path for them.
bool TrackDesignSceneryAllLoaded()
{
    bool all = true;
    ForEachSceneryEntry([&](const TrackDesignSceneryEntry& entry, size_t) {
        const ObjectHeader header = entry.object;
        int type = -1;
        int slot = -1;
        all = ObjectFindLoaded(&header, &type, &slot);
        return all;
    });
    return all;
}

// Rewrites the current design in place, and entries keep their offsets and sizes. Track designs
// swap each piece for its mirror piece and flip the entrances; mazes flip tiles and doors; scenery
// follows for both.
void TrackDesignMirror()
{
    uint8_t* area = g_TrackDesign.area;
    if (IsMaze()) {
        TrackDesignForEachMazeEntry([&](size_t at, TrackDesignMazeEntry entry) {
            entry.y = static_cast<int8_t>(-entry.y);
            // Only the low byte of a door is a direction. Its high byte marks the kind of door and
            // must not go through the bit mirror.
            if (TrackDesignMazeEntryIsDoor(entry)) {
                entry.low = MirrorOddDirection(entry.low);
            } else {
                const uint16_t bits = MirrorMazeBits(static_cast<uint16_t>(entry.low | entry.high << 8));
                entry.low = static_cast<uint8_t>(bits);
                entry.high = static_cast<uint8_t>(bits >> 8);
            }
            std::memcpy(area + at, &entry, sizeof entry);
            return true;
        });
    } else {
        // The mirror table is applied only to ride types outside the flat set; for the others the
        // pieces stay as stored.
        if (!RideTypeUsesFlatSet(g_TrackDesign.rideType))
            TrackDesignForEachPiece([&](size_t at, int trackType, uint8_t) {
                const int mirrored = kTrackMirrorPiece[trackType];
                area[at] = static_cast<uint8_t>(mirrored == 255 ? kTrackDesignStoredType255 : mirrored);
                return true;
            });
        for (size_t at = TrackDesignAreaEntrances();
             at + sizeof(TrackDesignEntranceEntry) <= kAreaEnd && area[at] != kTrackDesignListEnd;
             at += sizeof(TrackDesignEntranceEntry)) {
            TrackDesignEntranceEntry entry;
            std::memcpy(&entry, area + at, sizeof entry);
            entry.y = static_cast<int16_t>(-static_cast<int16_t>(entry.y));
            // The exit flag in this byte survives, because only the low two bits are changed.
            entry.direction = MirrorOddDirection(entry.direction);
            std::memcpy(area + at, &entry, sizeof entry);
        }
    }
    MirrorScenery();
}

// ---- The design command -----------------------------------------------------------------------------------

namespace {

int32_t s_iDesignQueryCost = 0;    // the query pass's price, booked by the apply pass
uint8_t s_uDesignExtraFlags = 0;   // the skip-scenery bit when the query needed a second pass

} // namespace

// Used in two steps. The query creates a ride, tries the design on it and demolishes it again,
// keeping the price and the skip-scenery choice. The apply call builds the design with that choice
// and charges that price, so it must follow a query for the same design and place. *rideIndex is
// written only when the apply succeeds.
void GameCommandPlaceTrackDesign(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t, int32_t, int32_t,
                                 int32_t* cost, int32_t* rideIndex, int32_t*)
{
    g_bExpenditureCategory = kExpenditureRideConstruction;
    g_CommandPosition = {x + 16, y + 16, z + 24};
    *cost = 0;
    // Building is refused while the game is paused, unless the command runs quietly.
    if (g_bGamePaused != 0 && (flags & kCommandFlagQuiet) == 0) {
        g_uErrorMessageId = kTrackErrorPaused;
        *cost = g_iMoneyFail;
        return;
    }
    const TrackDesign& design = g_TrackDesign;
    const ObjectHeader vehicle = design.vehicleObject;
    int type = -1;
    int slot = -1;
    const bool found = ObjectFindLoaded(&vehicle, &type, &slot) && type == kObjectTypeRide;
    int32_t ride = -1;
    // The ride is created for real even in a query, since the placing commands need a ride index.
    // Without the design's own vehicle the choice is left to the create command through
    // kRideObjectNone.
    if (RunCommand(kCommandCreateRide, kTextCannotCreateRide, 0, 0, kCommandFlagApply, design.rideType,
                   found ? slot : kRideObjectNone, -1, -1, &ride)
            == g_iMoneyFail
        || ride < 0) {
        *cost = g_iMoneyFail;
        return;
    }

    if ((flags & kCommandFlagApply) == 0) {
        int32_t placed = 0;
        s_uDesignExtraFlags = 0;
        TrackDesignPlaceRun(x, y, z, kTrackDesignRunQuery, ride, nullptr, &placed);
        // Missing scenery objects lead to a second query without scenery, so the price covers only
        // what will be built. The bit is kept for the apply call, which then skips scenery too.
        if ((g_TrackDesignRun.result & kTrackDesignResultSceneryMissing) != 0) {
            s_uDesignExtraFlags = kTrackDesignRunSkipScenery;
            TrackDesignPlaceRun(x, y, z, kTrackDesignRunQuery | kTrackDesignRunSkipScenery, ride, nullptr, &placed);
        }
        // Demolishing the trial ride is a command of its own and may change the error message, so
        // the reason found by the query is put back afterwards.
        const uint16_t error = g_uErrorMessageId;
        RunCommand(kCommandDemolishRide, kTextCannotCreateRide, 0, 0, kCommandFlagApply, ride, 0, 0, 0);
        g_uErrorMessageId = error;
        // If the trial failed this is g_iMoneyFail, which passes the refusal on to the caller.
        s_iDesignQueryCost = placed;
        *cost = placed;
        g_CommandPosition = {x + 16, y + 16, z + 24};
        return;
    }

    const bool ghost = (flags & kCommandFlagGhost) != 0;
    const uint8_t mode = static_cast<uint8_t>((ghost ? kTrackDesignRunGhost : kTrackDesignRunApply) | s_uDesignExtraFlags);
    int32_t placed = 0;
    TrackDesignPlaceRun(x, y, z, mode, ride, nullptr, &placed);
    if (placed == g_iMoneyFail) {
        // Take away what the run placed before it failed, so that no half
        // ride (or a ghost of one) stays behind in a ride slot.
        const uint16_t error = g_uErrorMessageId;
        const uint8_t result = g_TrackDesignRun.result;
        // A ghost is taken back by retracing the design, which also removes its ghost scenery; a
        // real ride goes through the demolish command.
        if (ghost)
            TrackDesignPlaceRun(x, y, z, kTrackDesignRunRemove, ride, nullptr, nullptr);
        else
            RunCommand(kCommandDemolishRide, kTextCannotCreateRide, 0, 0, kCommandFlagApply, ride, 0, 0, 0);
        // A removal run resets the shared result, so the result of the failed placement is
        // restored together with its error message.
        g_TrackDesignRun.result = result;
        g_uErrorMessageId = error;
        *cost = g_iMoneyFail;
        return;
    }
    // Kept aside because the setting commands below run before the caller can read it.
    const uint8_t runResult = g_TrackDesignRun.result;

    // The settings go through game commands, with their results ignored: a value the ride refuses
    // does not undo the finished ride.
    auto vehicleSetting = [&](int setting, int value) {
        RunCommand(kCommandRideVehicleSetting, kTextCannotCreateRide, 0, 0, kCommandFlagApply, ride, setting, value, 0);
    };
    auto operatingSetting = [&](int setting, int value) {
        RunCommand(kCommandRideOperatingSetting, kTextCannotCreateRide, 0, 0, kCommandFlagApply, ride, setting, value,
                   0);
    };
    if (found)
        vehicleSetting(kRideVehicleObject, slot);
    operatingSetting(kRideOperatingMode, design.operatingMode);
    vehicleSetting(kRideVehicleTrains, design.trainCount);
    vehicleSetting(kRideVehicleCars, design.carsPerTrain);
    operatingSetting(kRideOperatingDepartureFlags, design.departureFlags);
    operatingSetting(kRideOperatingMinWait, design.minWaitingTime);
    operatingSetting(kRideOperatingMaxWait, design.maxWaitingTime);
    operatingSetting(kRideOperatingOption, design.operationOption);
    // One byte holds both values: the low five bits are the lift speed and the top three the
    // circuits, so 0x45 means speed 5 and 2 circuits. The speed is capped at the highest the ride
    // type allows.
    const int liftSpeed = std::min<int>(design.liftSpeedAndCircuits & 0x1F,
                                        RideTypeLiftSpeedsGet(design.rideType).highest);
    operatingSetting(kRideOperatingLiftSpeed, liftSpeed);
    const int circuits = design.liftSpeedAndCircuits >> 5;
    // A design that stores 0 circuits runs one.
    operatingSetting(kRideOperatingCircuits, circuits != 0 ? circuits : 1);

    RideRecord& record = g_ParkState.park.rides[ride];
    record.lifecycleFlags |= kRideFlagFromDesign;
    if ((static_cast<uint32_t>(design.flags) & kTrackDesignFlagExtended) != 0)
        record.lifecycleFlags |= 1u << 19;
    record.vehicleColourMode = design.versionAndColourMode & 3;
    TrackDesignApplyColours(record);
    std::memcpy(record.vehicleTertiaryColours, design.vehicleTertiaryColours, sizeof record.vehicleTertiaryColours);
    // The old name is freed only once the new one has been allocated; if that fails, the ride
    // keeps the name it was created with.
    const uint16_t name = UserStringAllocate(g_szTrackDesignName, 4);
    if (name != kTextIdInvalid) {
        UserStringFree(record.name);
        record.name = name;
    }
    ScreenRefreshRequest(kRefreshRideList, ride);
    g_TrackDesignRun.result = runResult;
    g_uErrorMessageId = kTextIdNone;
    // The settings above are commands on the ride, each booked as running
    // costs; the price of the whole design is its construction.
    g_bExpenditureCategory = kExpenditureRideConstruction;
    *rideIndex = ride;
    *cost = s_iDesignQueryCost;
    // Set once more, since the commands run in between may have moved the position where the price
    // is shown.
    g_CommandPosition = {x + 16, y + 16, z + 24};
}
