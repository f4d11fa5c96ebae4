// The scenery tools: the placement tool with its ghosts, height search and
// scatter, and the removal and repair tools that report through a
// SceneryActionStatus.
//
// Index: state; ghosts; placement by kind; the placement call; removal and
// repair.
#include "core/world/scenery_tools.h"

#include <cstring>

#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/base/random.h"
#include "core/base/screen_mode.h"
#include "core/base/sound_glue.h"
#include "core/objects/object_slots.h"
#include "core/park_state.h"
#include "core/text/text_format.h"
#include "core/view/view_state.h"
#include "core/world/banner.h"
#include "core/world/clearance.h"
#include "core/world/land.h"
#include "core/world/large_scenery.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/picking.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"

// Places scenery for a tool, as ghosts while aiming and for real on apply, and removes or repairs
// picked elements. SceneryToolPlace packs a call into a Request for PlaceSmall, PlaceWallOrLarge
// or PlaceOnPath, which run game commands at one or more heights. This state remembers the
// standing ghosts, so they can be taken back before the next try, and the last pick, so a preview
// and its apply share random choices. Removal and repair each keep an ActionTool: start sets its
// status record, a pick stores the target, and apply runs the command on it.
SceneryToolState g_SceneryTool = {};

namespace {

constexpr int kSoundPlaceScenery = 6;
constexpr int kSoundRemoveScenery = 63;
constexpr int kHeightTries = 128;
constexpr GameCommandFlags kGhostFlags = kCommandFlagApply | kCommandFlagFree | kCommandFlagGhost;      // 0x61
constexpr GameCommandFlags kGhostRemoveFlags = kGhostFlags | kCommandFlagQuiet;                         // 0x69
constexpr GameCommandFlags kPathKeepConnections = kCommandFlagHandler80;
constexpr uint8_t kSelectionWholeTile = 4;
// A base value: the wall's edge, 0 to 3, is added to it, which gives 10 to 13.
constexpr uint8_t kSelectionWallEdge = 10;
// Also a base value, with a quarter from 0 to 3 added.
constexpr uint8_t kSelectionQuarter = 6;
constexpr uint8_t kViewToolGhostUnderground = 4;
constexpr uint8_t kViewToolGhost = 5;
constexpr uint16_t kTextQueueLine = 1426;
constexpr uint16_t kTextBrokenAddition = 3126;
constexpr uint32_t kHighlightRemove = 48;
constexpr uint32_t kHighlightRepair = 49;

GameCommandFlags RealFlags()
{
    return IsScenarioEditor() ? kCommandFlagApply | kCommandFlagFree : kCommandFlagApply;
}

// One tile is both corners of the selection, hence x and y are stored twice.
void ShowRectangle(int32_t x, int32_t y, uint8_t kind)
{
    g_uToolSelectionFlags |= kToolSelectionShown;
    g_ToolSelection = {x, x, y, y, kind};
    MapInvalidateTile(x, y);
}

// Both invalidations run while the flags are still set, so they can work from the selection that
// is about to go. An x of -1 in the first place makes the tile list empty.
void ClearSelection()
{
    MapSelectionInvalidate();
    MapSelectionTilesInvalidate();
    MapSelectionFlags &= static_cast<uint16_t>(~(kMapSelectionRectangle | kMapSelectionTilesShown));
    MapSelectionTiles[0].x = -1;
}

// The tile's path at a base height; null when none.
MapElement* PathAt(int32_t x, int32_t y, int base)
{
    return MapTileFind(x, y, [base](const MapElement& e) {
        return e.GetType() == MapElementType::Footpath && e.baseHeight == base;
    });
}
// The type is the high half of data[0], with 0x80 added for a queue: 0x35 with the queue bit gives
// 0x83. PathSlopeOf reads 5 from the same byte.
int32_t PathTypeOf(const MapElement& path) { return (path.data[0] >> 4) | ((path.typeAndDirection & 1) ? 0x80 : 0); }
int32_t PathSlopeOf(const MapElement& path) { return path.data[0] & 0x07; }

// Ground rule of walls and small scenery: sit on the ground where the surface is.
int32_t OnGround(int32_t x, int32_t y, int32_t z)
{
    const MapElement* surface = MapGetSurfaceElement(x, y);
    if (surface == nullptr)
        return z;
    // The result 0 stands for the ground. With z = 112 the level is 14, so a surface at 14 gives
    // 0, and so does a steep one at 16; other surfaces leave z unchanged.
    if (surface->baseHeight == z / 8 || ((SurfaceSlope(*surface) & kSlopeSteep) && surface->baseHeight == z / 8 + 2))
        return 0;
    return z;
}

// Trial ghosts of a height search come and go, so their view flags are not taken over here.
void SetViewTool(uint8_t flags)
{
    if (!g_SceneryTool.heightSearch)
        g_SceneryTool.viewToolFlags = flags;
}

// ---- Ghosts --------------------------------------------------------------------------------

// Places one ghost of a kind; true when it stood. index < 0: the single ghost.
bool PlaceGhost(int index, int kind, int item, int32_t x, int32_t y, int32_t z, int position, int direction,
                uint32_t colours)
{
    // The base height starts at 0 and is filled in per kind below. z itself will not do for the
    // later removal, as it can be 0 for the ground.
    SceneryGhost ghost = {x, y, 0, static_cast<uint8_t>(item), static_cast<uint8_t>(direction), 0, 0, 0};
    int32_t cost = g_iMoneyFail;
    switch (kind) {
    case kSceneryKindSmall:
        cost = GameCommandExecute(kCommandPlaceSmallScenery, x, y, kGhostFlags, z, item, direction << 8 | position,
                                  static_cast<int32_t>(colours & 0xFFFF));
        if (cost != g_iMoneyFail && g_pSceneryLastPlaced != nullptr) {
            ghost.baseHeight = g_pSceneryLastPlaced->baseHeight;
            // The removal command for small scenery is given this byte as well, so it is kept from
            // the element that was really placed.
            ghost.byte0 = g_pSceneryLastPlaced->typeAndDirection;
            SetViewTool((g_bSceneryLastClearance & kClearanceUnderground) ? kViewToolGhostUnderground : kViewToolGhost);
        }
        break;
    case kSceneryKindWall:
        cost = GameCommandExecute(kCommandPlaceWall, x, y, kGhostFlags, z, item, position, static_cast<int32_t>(colours));
        // For a wall, direction holds the edge, because the removal command asks for that.
        ghost.direction = static_cast<uint8_t>(position);
        if (cost != g_iMoneyFail && g_pSceneryLastPlaced != nullptr)
            ghost.baseHeight = g_pSceneryLastPlaced->baseHeight;
        g_SceneryTool.viewToolFlags = kViewToolGhost;
        break;
    case kSceneryKindLarge:
        cost = GameCommandExecute(kCommandPlaceLargeScenery, x, y, kGhostFlags, z, item, direction,
                                  static_cast<int32_t>(colours & 0xFFFF));
        if (cost != g_iMoneyFail && g_pSceneryLastPlaced != nullptr) {
            ghost.baseHeight = g_pSceneryLastPlaced->baseHeight;
            SetViewTool((g_bClearanceFlags & kClearanceUnderground) ? kViewToolGhostUnderground : kViewToolGhost);
        }
        break;
    case kSceneryKindBanner:
        cost = GameCommandExecute(kCommandPlaceBanner, x, y, kGhostFlags, z, item, direction,
                                  static_cast<int32_t>(colours & 0xFF));
        // A banner's base height is worked out and not read back, two steps of 8 above z: z = 112
        // gives (112 + 16) / 8 = 16.
        ghost.baseHeight = static_cast<uint8_t>((z + 16) / 8);
        g_SceneryTool.viewToolFlags = kViewToolGhost;
        break;
    default:
        return false;
    }
    if (cost == g_iMoneyFail)
        return false;
    // Scatter indexes must be handed out as 0, 1, 2 and so on without gaps, since the count is
    // taken from the latest index alone.
    if (index >= 0) {
        g_SceneryTool.scatterGhosts[index] = ghost;
        g_SceneryTool.scatterGhostCount = index + 1;
        g_SceneryTool.ghostFlags |= kSceneryGhostScatter;
    } else {
        g_SceneryTool.single = ghost;
        // Indexed by kind, so the order here must follow the numbering of the kinds.
        constexpr uint8_t kFlagOfKind[5] = {kSceneryGhostSmall, kSceneryGhostPathAddition, kSceneryGhostWall,
                                            kSceneryGhostLarge, kSceneryGhostBanner};
        g_SceneryTool.ghostFlags |= kFlagOfKind[kind];
    }
    return true;
}

void RemoveSmallGhost(const SceneryGhost& g)
{
    GameCommandExecute(kCommandRemoveSmallScenery, g.x, g.y, kGhostRemoveFlags, g.baseHeight, g.item, g.byte0, 0);
}

// ---- Placement by kind -------------------------------------------------------------------------

struct Request {
    // x and y are the tile's corner. z is in units of which 8 make one step of base height.
    int32_t x, y, z;
    uint32_t flags;
    // position is the quarter for small scenery and the edge for walls, 0 to 3. direction is also
    // 0 to 3 and is already turned from the view to the map.
    int position, item, direction;
    uint32_t colours;
    // The number of heights to try, 8 z units apart.
    int tries;
    bool real;
};

// Tries heights up from z and then down to find where ghosts of the kind fit.
void HeightSearch(const Request& r, int kind, int32_t* lower, int32_t* upper)
{
    // The first fit ends the upward pass; 128 tries reach from z to z + 1016. If none fits, *upper
    // keeps the 0 set by SceneryToolPlace.
    int32_t z = r.z;
    for (int i = 0; i < r.tries; ++i, z += 8) {
        const int32_t tried = kind == kSceneryKindLarge ? z : OnGround(r.x, r.y, z);
        if (PlaceGhost(-1, kind, r.item, r.x, r.y, tried, r.position, r.direction, r.colours)) {
            *upper = tried;
            break;
        }
    }
    // The ghost found on the way up must go before the downward pass, which starts at the same z
    // and would find it in the way.
    SceneryToolRemoveGhosts();
    // An item that fits at r.z at once gives the same height for both bounds. The pass stops above
    // 16: from z = 40 it tries 40, 32 and 24.
    for (z = r.z; z > 16; z -= 8) {
        const int32_t tried = kind == kSceneryKindLarge ? z : OnGround(r.x, r.y, z);
        if (PlaceGhost(-1, kind, r.item, r.x, r.y, tried, r.position, r.direction, r.colours)) {
            *lower = tried;
            break;
        }
    }
    SceneryToolRemoveGhosts();
}

// The command of a kind placed for real, or its ghost; the cost or fail.
int32_t PlaceOnce(const Request& r, int kind, int32_t z, uint8_t* sign)
{
    // A ghost that stood counts as cost 0, so callers compare with g_iMoneyFail in both modes.
    if (!r.real)
        return PlaceGhost(-1, kind, r.item, r.x, r.y, z, r.position, r.direction, r.colours) ? 0 : g_iMoneyFail;
    g_pLastPlacedSign = nullptr; // the command notes a sign it placed here
    int32_t cost = g_iMoneyFail;
    switch (kind) {
    case kSceneryKindSmall:
        cost = GameCommandExecute(kCommandPlaceSmallScenery, r.x, r.y, RealFlags(), z, r.item,
                                  r.direction << 8 | r.position, static_cast<int32_t>(r.colours & 0xFFFF));
        break;
    case kSceneryKindWall:
        cost = GameCommandExecute(kCommandPlaceWall, r.x, r.y, RealFlags(), z, r.item, r.position,
                                  static_cast<int32_t>(r.colours));
        break;
    case kSceneryKindLarge:
        cost = GameCommandExecute(kCommandPlaceLargeScenery, r.x, r.y, RealFlags(), z, r.item, r.direction,
                                  static_cast<int32_t>(r.colours & 0xFFFF));
        break;
    default:
        return g_iMoneyFail;
    }
    if (cost != g_iMoneyFail) {
        AudioPlayEffectAt(kSoundPlaceScenery, g_CommandPosition.x, g_CommandPosition.y, g_CommandPosition.z);
        // The pointer was cleared before the command, so a sign found here belongs to this
        // placement and not to an earlier one.
        if (g_pLastPlacedSign != nullptr)
            *sign = kScenerySignOpened;
    }
    return cost;
}

int32_t PlaceWallOrLarge(const Request& r, int kind, int32_t* lower, int32_t* upper, uint8_t* sign)
{
    SceneryToolRemoveGhosts();
    // The search answers through *lower and *upper. The 0 returned says that it ran, even when no
    // height fitted.
    if (r.flags & kSceneryToolHeightSearch) {
        HeightSearch(r, kind, lower, upper);
        return 0;
    }
    if (!r.real) {
        if (kind == kSceneryKindWall) {
            ShowRectangle(r.x, r.y, static_cast<uint8_t>(kSelectionWallEdge + (r.position & 3)));
        } else if (const LargeSceneryObjectData* object = LargeSceneryObjectOf(r.item)) {
            int n = 0;
            LargeSceneryTile tile;
            // Gathers the object's tiles until there are no more pieces or the list is full. Each
            // offset is turned by the direction before it is added to the picked tile.
            for (int piece = 0; n < kMapSelectionTilesCapacity && LargeSceneryPiece(*object, piece, &tile); ++piece) {
                int32_t dx = 0;
                int32_t dy = 0;
                LargeSceneryRotate(tile.x, tile.y, r.direction, &dx, &dy);
                MapSelectionTiles[n++] = {static_cast<int16_t>(r.x + dx), static_cast<int16_t>(r.y + dy)};
            }
            MapSelectionTiles[n].x = -1;
            MapSelectionFlags |= kMapSelectionTilesShown;
            MapSelectionTilesInvalidate();
        }
    }
    int32_t z = r.z;
    for (int i = 0; i < r.tries; ++i, z += 8) {
        // Walls can snap to the ground, while large scenery is tried at z as given. The first
        // height that the command accepts ends the loop.
        const int32_t tried = kind == kSceneryKindWall ? OnGround(r.x, r.y, z) : z;
        const int32_t cost = PlaceOnce(r, kind, tried, sign);
        if (cost != g_iMoneyFail)
            return cost;
    }
    return g_iMoneyFail;
}

// The height of a scatter copy, judged on the picked tile's surface.
int32_t ScatterHeight(int32_t x, int32_t y, int32_t z)
{
    const MapElement* surface = MapGetSurfaceElement(x, y);
    if (surface == nullptr)
        return z;
    const uint8_t slope = SurfaceSlope(*surface);
    // The answer serves every copy: 0 lets each stand on the ground of its own tile, any other
    // height is shared. With z = 112, a picked surface at 14 gives 0.
    if (surface->baseHeight == z / 8)
        return 0;
    if ((slope & kSlopeCornersMask) && surface->baseHeight == (z + 16) / 8)
        return 0;
    if (!(slope & kSlopeCornersMask) && (slope & kSlopeSteep) && surface->baseHeight == (z - 16) / 8)
        return 0;
    return z;
}

int32_t Scatter(const Request& r, bool changed, bool rotatable, bool quarter)
{
    // The pattern is drawn anew only for a changed pick. An apply with the same pick as its
    // preview therefore fills the same tiles, and the copies do not jump about while the cursor
    // rests.
    if (changed) {
        g_SceneryTool.scatter[0] = {static_cast<int16_t>(r.x), static_cast<int16_t>(r.y),
                                    static_cast<uint8_t>(r.direction), static_cast<uint8_t>(r.position)};
        // Entry 0 is the picked tile itself, so the random entries start at 1.
        for (int i = 1; i < kSceneryScatterCount; ++i) {
            uint32_t random = RandomNext();
            uint8_t quadrant = 0;
            if (quarter)
                quadrant = static_cast<uint8_t>(random & 3);
            // Turns the two bits used for the quadrant away, so the offsets come from other bits:
            // four for x and the next four for y. Both run from -256 to +224 in steps of 32. A
            // value ending in 0x35 gives 5 and 3, so x - 96 and y - 160.
            random = random >> 2 | random << 30;
            g_SceneryTool.scatter[i] = {static_cast<int16_t>(r.x - 256 + 32 * (random % 16)),
                                        static_cast<int16_t>(r.y - 256 + 32 * ((random / 16) % 16)),
                                        static_cast<uint8_t>(rotatable ? r.direction : (r.direction + 1) & 3),
                                        quadrant};
        }
    }
    const int32_t height = ScatterHeight(r.x, r.y, r.z);
    int32_t total = 0;
    bool placed = false;
    CommandPosition first = {0, 0, 0};
    int ghosts = 0;
    for (int i = 0; i < kSceneryScatterCount; ++i) {
        const SceneryScatterEntry& e = g_SceneryTool.scatter[i];
        // An offset can lead past the low edge of the map. A negative coordinate reads as 0x8000
        // or more when unsigned, and that copy is skipped.
        if (static_cast<uint16_t>(e.x) >= 0x8000 || static_cast<uint16_t>(e.y) >= 0x8000)
            continue;
        int32_t z = height;
        for (int t = 0; t < r.tries; ++t) {
            int32_t cost = g_iMoneyFail;
            if (r.real) {
                cost = GameCommandExecute(kCommandPlaceSmallScenery, e.x, e.y, RealFlags(), z, r.item,
                                          e.direction << 8 | e.quadrant, static_cast<int32_t>(r.colours & 0xFFFF));
            } else if (PlaceGhost(ghosts, kSceneryKindSmall, r.item, e.x, e.y, z, e.quadrant, e.direction, r.colours)) {
                // Counts just the ghosts that stood, which keeps the indexes for PlaceGhost free
                // of gaps.
                ++ghosts;
                cost = 0;
            }
            if (cost != g_iMoneyFail) {
                if (!placed)
                    first = g_CommandPosition;
                placed = true;
                total += cost;
                break;
            }
            // A height of 0 means the ground; stepping on to 8 and 16 would turn it into fixed
            // heights near the bottom, so there is one try.
            if (z == 0)
                break;
            z += 8;
        }
    }
    // One copy that stood makes the whole scatter a success, and failed copies add nothing to the
    // total.
    if (!placed)
        return g_iMoneyFail;
    if (r.real)
        AudioPlayEffectAt(kSoundPlaceScenery, g_CommandPosition.x, g_CommandPosition.y, g_CommandPosition.z);
    // Later copies have moved g_CommandPosition, so the place of the first one that stood is put
    // back, raised by 16.
    g_CommandPosition = {first.x, first.y, first.z + 16};
    return total;
}

int32_t PlaceSmall(const Request& r, bool changed, int32_t* lower, int32_t* upper, uint8_t* sign)
{
    const SmallSceneryObjectData* object = SmallSceneryObjectOf(r.item);
    if (object == nullptr)
        return g_iMoneyFail;
    const uint32_t flags = object->Flags();
    Request request = r;
    // An item that cannot be rotated takes the direction drawn for this pick, which holds until
    // the pick changes, so preview and apply agree.
    if (!(flags & kSmallSceneryRotatable))
        request.direction = g_SceneryTool.randomDirection;
    // Items that do not stack get a single try at z and are not lifted above what stands there.
    if (!(flags & kSmallSceneryStackable))
        request.tries = 1;
    SceneryToolRemoveGhosts();
    if (r.flags & kSceneryToolHeightSearch) {
        // The search needs its full number of tries, also for an item just cut down to 1.
        request.tries = r.tries;
        HeightSearch(request, kSceneryKindSmall, lower, upper);
        return 0;
    }
    if (g_SceneryTool.scatterMode)
        return Scatter(request, changed, (flags & kSmallSceneryRotatable) != 0, !(flags & kSmallSceneryFullTile));
    // The quarter shown is numbered two on from the position: position 3 gives (3 + 2) & 3 = 1 and
    // so selection kind 7.
    if (!r.real)
        ShowRectangle(r.x, r.y, (flags & kSmallSceneryFullTile) ? kSelectionWholeTile
                                                                 : static_cast<uint8_t>(kSelectionQuarter + ((r.position + 2) & 3)));
    int32_t z = r.z;
    for (int i = 0; i < request.tries; ++i, z += 8) {
        const int32_t cost = PlaceOnce(request, kSceneryKindSmall, OnGround(r.x, r.y, z), sign);
        if (cost != g_iMoneyFail)
            return cost;
    }
    return g_iMoneyFail;
}

// Path additions and banners stand on a path at z / 8.
int32_t PlaceOnPath(const Request& r, int kind, uint8_t* sign)
{
    const MapElement* path = PathAt(r.x, r.y, r.z / 8);
    if (path == nullptr) {
        // The ghosts of the previous pick have to go here too, or they would stay on the map while
        // this pick fails.
        SceneryToolRemoveGhosts();
        g_uErrorMessageId = kTextSceneryNoPath;
        // The result is not used. The call comes before the text is formatted, so an error message
        // set by it would take the place of the one above.
        if (!IsScenarioEditor())
            LandCanBuildAt(r.x, r.y, r.z);
        TextFormatTitleAndMessage(g_uErrorTitleId, g_uErrorMessageId, g_szCommandError, kCommandErrorSize);
        return g_iMoneyFail;
    }
    // Copied before the ghosts go, because their removal runs commands that can change the map's
    // elements, after which the pointer may no longer lead to this path.
    const MapElement copy = *path;
    SceneryToolRemoveGhosts();
    if (r.flags & kSceneryToolHeightSearch)
        return 0;
    if (!r.real)
        ShowRectangle(r.x, r.y, kSelectionWholeTile);
    if (kind == kSceneryKindPathAddition) {
        const int32_t type = PathTypeOf(copy);
        const int32_t slope = PathSlopeOf(copy);
        if (!r.real) {
            // The path is placed again with its own type and slope, now carrying the addition.
            // Additions count from 1 in this command and 0 is none, so item 2 is passed as 3.
            const int32_t cost = GameCommandExecute(kCommandPlaceFootpath, r.x, r.y, kGhostFlags | kPathKeepConnections,
                                                    copy.baseHeight, type, slope, r.item + 1);
            if (cost == g_iMoneyFail)
                return g_iMoneyFail;
            // Type and slope are kept because taking this ghost back means placing the same path
            // once more, without an addition.
            g_SceneryTool.single = {r.x, r.y, copy.baseHeight, static_cast<uint8_t>(r.item), 0, 0, type, slope};
            g_SceneryTool.ghostFlags |= kSceneryGhostPathAddition;
            return cost;
        }
        const GameCommandFlags flags = IsScenarioEditor() ? 0xA1 : 0x81;
        const int32_t cost = GameCommandExecute(kCommandPlaceFootpath, r.x, r.y, flags, copy.baseHeight, type, slope,
                                                r.item + 1);
        if (cost != g_iMoneyFail)
            AudioPlayEffectAt(kSoundPlaceScenery, g_CommandPosition.x, g_CommandPosition.y, g_CommandPosition.z);
        return cost;
    }
    // Bit 4 marks a sloped path, the low two bits are its direction, and ^ 2 gives the opposite
    // one. Slope 5 has direction 1 and opposite 3, so a banner facing 3 stays at z and one facing
    // 0, 1 or 2 goes 16 higher.
    const bool risesAway = (PathSlopeOf(copy) & 4) && ((PathSlopeOf(copy) & 3) ^ 2) != r.direction;
    const int32_t z = risesAway ? r.z + 16 : r.z;
    if (!r.real)
        return PlaceGhost(-1, kSceneryKindBanner, r.item, r.x, r.y, z, 0, r.direction, r.colours) ? 0 : g_iMoneyFail;
    g_pLastPlacedSign = nullptr; // the command notes a sign it placed here
    const int32_t cost = GameCommandExecute(kCommandPlaceBanner, r.x, r.y, kCommandFlagApply, z, r.item, r.direction,
                                            static_cast<int32_t>(r.colours & 0xFF));
    if (cost != g_iMoneyFail) {
        AudioPlayEffectAt(kSoundPlaceScenery, g_CommandPosition.x, g_CommandPosition.y, g_CommandPosition.z);
        if (g_pLastPlacedSign != nullptr)
            *sign = kScenerySignOpened;
    }
    return cost;
}

} // namespace

// ---- The placement calls ------------------------------------------------------------------------

void SceneryToolStart()
{
    // This forgets ghosts without taking them off the map, so any that stand must be removed
    // before the call.
    g_SceneryTool.ghostFlags = 0;
    g_SceneryTool.scatterGhostCount = 0;
    g_SceneryTool.lastCost = g_iMoneyFail;
    g_SceneryTool.scatterMode = false;
    g_SceneryTool.lastX = g_SceneryTool.lastY = g_SceneryTool.lastZ = 0xFFFF;
    g_SceneryTool.lastItem = 0xFFFF;
    // 255 is no valid kind, so the first placement that is not a height search counts as a changed
    // pick and draws its random choices afresh.
    g_SceneryTool.lastKind = 255;
}

// Ghosts on the map are not touched here; SceneryToolRemoveGhosts takes those away.
void SceneryToolEnd()
{
    ClearSelection();
    g_SceneryTool.viewToolFlags = 0;
}

// Works from what PlaceGhost and PlaceOnPath stored and not from the present cursor. The flags are
// cleared at the end, so a second call in a row runs no removal command.
void SceneryToolRemoveGhosts()
{
    SceneryToolState& tool = g_SceneryTool;
    if (tool.ghostFlags & kSceneryGhostScatter)
        for (int i = 0; i < tool.scatterGhostCount; ++i)
            RemoveSmallGhost(tool.scatterGhosts[i]);
    const SceneryGhost& g = tool.single;
    if (tool.ghostFlags & kSceneryGhostSmall)
        RemoveSmallGhost(g);
    // The wall command takes the edge first and then the base height; the other removals start
    // with the base height.
    if (tool.ghostFlags & kSceneryGhostWall)
        GameCommandExecute(kCommandRemoveWall, g.x, g.y, kGhostRemoveFlags, g.direction, g.baseHeight, 0, 0);
    if (tool.ghostFlags & kSceneryGhostLarge)
        GameCommandExecute(kCommandRemoveLargeScenery, g.x, g.y, kGhostRemoveFlags, g.baseHeight, 0, g.direction, 0);
    if (tool.ghostFlags & kSceneryGhostBanner)
        GameCommandExecute(kCommandRemoveBanner, g.x, g.y, kGhostRemoveFlags, g.baseHeight, g.direction, 0, 0);
    // Placing the path again with addition 0 strips the ghost. The path is looked up first,
    // because the command places paths and must not put one where none is left.
    if ((tool.ghostFlags & kSceneryGhostPathAddition) && PathAt(g.x, g.y, g.baseHeight) != nullptr)
        GameCommandExecute(kCommandPlaceFootpath, g.x, g.y, 0xA9, g.baseHeight, g.pathType, g.pathSlope, 0);
    tool.ghostFlags = 0;
    tool.scatterGhostCount = 0;
    ClearSelection();
}

// The outputs are reset before anything can fail, so they hold defined values after every return.
// The result is a cost or g_iMoneyFail, and lastCost keeps the same value.
int32_t SceneryToolPlace(int32_t x, int32_t y, int32_t z, uint32_t flags, int position, int kind, int item,
                         int rotation, uint32_t colours, int32_t* lower, int32_t* upper, uint8_t* sign)
{
    SceneryToolState& tool = g_SceneryTool;
    *sign = kScenerySignNone;
    *lower = 0;
    *upper = 0;
    tool.lastCost = g_iMoneyFail;
    g_uErrorTitleId = kTextSceneryPlaceTitle;
    g_uErrorMessageId = kTextIdNone;
    tool.heightSearch = (flags & kSceneryToolHeightSearch) != 0;
    bool changed = false;
    // A height search leaves the remembered pick alone, so searching between a preview and its
    // apply does not make the apply count as a new pick.
    if (!tool.heightSearch && (x != tool.lastX || y != tool.lastY || z != tool.lastZ || item != tool.lastItem
                               || kind != tool.lastKind)) {
        tool.lastX = x;
        tool.lastY = y;
        tool.lastZ = z;
        tool.lastItem = item;
        tool.lastKind = kind;
        tool.randomDirection = static_cast<uint8_t>(RandomNext() & 3);
        changed = true;
    }
    // A height search tries one item at a time, so it switches scatter off for the call.
    tool.scatterMode = (flags & kSceneryToolScatter) != 0 && !tool.heightSearch;
    if (kind < 0 || kind > kSceneryKindBanner) {
        SceneryToolRemoveGhosts();
        g_uErrorMessageId = kTextSceneryPlaceTitle;
        return g_iMoneyFail;
    }
    // From here on the code works with tile corners and map directions: x = 1000 becomes 992, and
    // rotation 0 in a view turned by 1 becomes (0 - 1) & 3 = 3.
    Request r = {x & ~31, y & ~31, z, flags, position & 3, item, (rotation - g_uViewRotation) & 3, colours,
                 (flags & (kSceneryToolHeightSearch | kSceneryToolManyHeights)) ? kHeightTries : 1,
                 (flags & kSceneryToolApply) != 0};
    int32_t cost = g_iMoneyFail;
    switch (kind) {
    case kSceneryKindSmall: cost = PlaceSmall(r, changed, lower, upper, sign); break;
    case kSceneryKindWall:
    case kSceneryKindLarge: cost = PlaceWallOrLarge(r, kind, lower, upper, sign); break;
    default: cost = PlaceOnPath(r, kind, sign); break;
    }
    tool.lastCost = cost;
    return cost;
}

// Lifts the pause for real placements and height searches and puts the old value back afterwards.
// Plain previews run with the pause as it stands.
int32_t SceneryToolPlaceUnpaused(int32_t x, int32_t y, int32_t z, uint32_t flags, int position, int kind, int item,
                                 int rotation, uint32_t colours, int32_t* lower, int32_t* upper, uint8_t* sign)
{
    const uint8_t paused = g_bGamePaused;
    if (flags & (kSceneryToolApply | kSceneryToolHeightSearch))
        g_bGamePaused = 0;
    const int32_t cost = SceneryToolPlace(x, y, z, flags, position, kind, item, rotation, colours, lower, upper, sign);
    g_bGamePaused = paused;
    return cost;
}

// ---- Removal and repair ---------------------------------------------------------------------------

namespace {

struct ActionTool {
    // Owned by the caller and written by later picks and applies, so it must live as long as the
    // tool uses it. With null they just clear the tool.
    SceneryActionStatus* status;
    MapElementRef target;  // pElement null: no target
    int32_t x;             // -1 none
    int32_t y;
    uint8_t mode;
    uint32_t highlightColour;
};
ActionTool s_Remove = {nullptr, {}, -1, -1, kSceneryToolModeNone, kHighlightRemove};
ActionTool s_Repair = {nullptr, {}, -1, -1, kSceneryToolModeNone, kHighlightRepair};

// The repaint is asked for while the list is still filled, so it can cover the elements that lose
// their highlight.
void HighlightClear()
{
    MapPreviewInvalidate();
    g_PaintHighlight.count = 0;
    g_PaintHighlight.mode = 0;
}

// errorText is left as it is, so it has a meaning only while kind says that the action failed.
void StatusReset(SceneryActionStatus* status, bool name)
{
    if (status == nullptr)
        return;
    status->kind = kSceneryActionKindOk;
    status->result = 0;
    status->canAct = 0;
    status->cost = 0;
    status->lastCost = 0;
    if (name)
        std::strcpy(status->name, "?");
}

// The status pointer, the mode and the name in the status stay, so the next pick needs no new
// start.
void ToolClear(ActionTool& tool)
{
    tool.target.pElement = nullptr;
    tool.x = tool.y = -1;
    HighlightClear();
    if (tool.status != nullptr) {
        tool.status->kind = kSceneryActionKindOk;
        tool.status->result = 0;
        tool.status->canAct = 0;
        tool.status->cost = 0;
        tool.status->lastCost = 0;
    }
}

// Call this straight after the failed command: the text is made from g_uErrorMessageId and
// g_aTextArgs, which another command may overwrite. The status must not be null.
void StatusFailed(SceneryActionStatus* status)
{
    status->canAct = 0;
    status->cost = 0;
    status->lastCost = 0;
    status->kind = kSceneryActionKindFailed;
    status->result = kSceneryActionResultFailed;
    TextFormatToBuffer(status->errorText, sizeof status->errorText, g_uErrorMessageId, &g_aTextArgs);
}

void Highlight(const ActionTool& tool, MapElement* element, uint16_t modeBit)
{
    PaintHighlightList& list = g_PaintHighlight;
    // Large scenery goes through its own function, which starts from the picked piece. The colour
    // is set after either branch, so it holds for both.
    if (element->GetType() == MapElementType::LargeScenery) {
        LargeSceneryHighlight(element, tool.x, tool.y, false);
    } else {
        list.count = 0;
        list.apElements[list.count++] = element;
        list.mode = modeBit;
    }
    list.colour = tool.highlightColour;
    MapPreviewInvalidate();
}

void NameOf(char* name, size_t size, uint16_t textId, uint16_t argument)
{
    TextFormatArgs args = {};
    std::memcpy(args.bytes, &argument, sizeof argument);
    TextFormatToBuffer(name, size, textId, &args);
}

// The low four bits of data[1] number the additions from 1, with 0 for none: 3 means slot 2, and 0
// gives text id 0.
uint16_t AdditionName(const MapElement& path)
{
    const int slot = (path.data[1] & 0x0F) - 1;
    return slot >= 0 ? ObjectGetNameStringId(kObjectTypePathAddition, slot) : 0;
}

// The command that acts on the target: removal (or, for repairs and path
// additions, placing the path again). Query or apply by flags.
int32_t ActOn(const ActionTool& tool, const MapElement& e, GameCommandFlags flags, bool repair)
{
    const int32_t x = tool.x;
    const int32_t y = tool.y;
    const int base = e.baseHeight;
    switch (e.GetType()) {
    case MapElementType::Footpath:
        // An addition is changed by placing its path again: number 0 strips it, while a repair
        // passes the number it already has.
        if (tool.mode == kSceneryToolModePathAddition)
            return GameCommandExecute(kCommandPlaceFootpath, x, y, flags, base, PathTypeOf(e), PathSlopeOf(e),
                                      repair ? (e.data[1] & 0x0F) : 0);
        return GameCommandExecute(kCommandRemoveFootpath, x, y, flags, base, 0, 0, 0);
    case MapElementType::SmallScenery:
        return GameCommandExecute(kCommandRemoveSmallScenery, x, y, flags, base, SmallScenerySlot(e), e.typeAndDirection, 0);
    case MapElementType::Wall:
        return GameCommandExecute(kCommandRemoveWall, x, y, flags, WallEdge(e), base, 0, 0);
    case MapElementType::LargeScenery:
        return GameCommandExecute(kCommandRemoveLargeScenery, x, y, flags, base, LargeSceneryPieceOf(e), e.GetDirection(), 0);
    case MapElementType::Banner:
        return GameCommandExecute(kCommandRemoveBanner, x, y, flags, base, e.data[1] & 3, 0, 0);
    default:
        return g_iMoneyFail;
    }
}

void QueryInto(const ActionTool& tool, const MapElement& e, bool repair)
{
    // Flags of 0 leave out the apply flag, so this asks for the cost or the refusal through the
    // same switch that Apply uses.
    const int32_t result = ActOn(tool, e, 0, repair);
    if (result == g_iMoneyFail) {
        StatusFailed(tool.status);
        return;
    }
    tool.status->canAct = 1;
    tool.status->cost = result;
    tool.status->lastCost = 0;
    tool.status->kind = kSceneryActionKindOk;
    tool.status->result = 0;
}

void Apply(ActionTool& tool, bool repair)
{
    if (tool.x < 0 || tool.status == nullptr) {
        ToolClear(tool);
        return;
    }
    // A target that another action took away meanwhile is still acted on, by
    // its remembered bytes: the command refuses and the record says why.
    const MapElement* element = MapElementRefFind(&tool.target);
    if (element == nullptr)
        HighlightClear();
    // Copied before the command runs, as the element may be gone afterwards while its height is
    // still needed for the sound.
    const MapElement e = element != nullptr ? *element : tool.target.copy;
    const int32_t result = ActOn(tool, e, kCommandFlagApply, repair);
    AudioPlayEffectAt(kSoundRemoveScenery, tool.x, tool.y, e.BaseZ());
    if (result == g_iMoneyFail) {
        // The target is kept after a refusal, so another apply can try it again.
        StatusFailed(tool.status);
        return;
    }
    // Clearing comes first because ToolClear sets lastCost to 0; the cost and its place are
    // written after it. With no target left, a further apply just clears the tool.
    ToolClear(tool);
    tool.status->lastCost = result;
    tool.status->costX = static_cast<uint32_t>(g_CommandPosition.x);
    tool.status->costY = static_cast<uint32_t>(g_CommandPosition.y);
    tool.status->costZ = static_cast<uint32_t>(g_CommandPosition.z);
}

void Start(ActionTool& tool, SceneryActionStatus* status)
{
    tool.status = status;
    tool.target.pElement = nullptr;
    tool.x = tool.y = -1;
    tool.mode = kSceneryToolModeNone;
    HighlightClear();
    StatusReset(status, true);
}

} // namespace

void SceneryRemoveToolStart(SceneryActionStatus* status) { Start(s_Remove, status); }
void SceneryRepairToolStart(SceneryActionStatus* status) { Start(s_Repair, status); }
void SceneryRemoveToolClear() { ToolClear(s_Remove); }
void SceneryRepairToolClear() { ToolClear(s_Repair); }

// Fills the status with the element's name and what its removal would cost. The element's type
// decides what is removed; mode matters for paths alone, where it tells the path from its
// addition.
void SceneryRemoveToolPick(int mode, MapElement* element, int32_t x, int32_t y)
{
    ActionTool& tool = s_Remove;
    if (element == nullptr || tool.status == nullptr) {
        ToolClear(tool);
        return;
    }
    tool.mode = static_cast<uint8_t>(mode);
    tool.x = x & ~31;
    tool.y = y & ~31;
    const MapElement e = *element;
    SceneryActionStatus* status = tool.status;
    uint16_t modeBit = 0;
    switch (e.GetType()) {
    case MapElementType::Footpath:
        if (mode == kSceneryToolModePathAddition) {
            // The name of a broken addition goes as an argument into a text of its own, while an
            // intact one is named directly.
            if (e.flags & kPathFlagAdditionBroken)
                NameOf(status->name, sizeof status->name, kTextBrokenAddition, AdditionName(e));
            else
                TextFormatToBuffer(status->name, sizeof status->name, AdditionName(e), nullptr);
            modeBit = 0x01;
        } else {
            TextFormatToBuffer(status->name, sizeof status->name,
                               (e.typeAndDirection & 1) ? kTextQueueLine
                                                        : ObjectGetNameStringId(kObjectTypeFootpath, e.data[0] >> 4),
                               nullptr);
            modeBit = 0x03;
        }
        break;
    case MapElementType::SmallScenery:
        TextFormatToBuffer(status->name, sizeof status->name,
                           ObjectGetNameStringId(kObjectTypeSmallScenery, SmallScenerySlot(e)), nullptr);
        modeBit = 0x10;
        break;
    case MapElementType::Wall:
        TextFormatToBuffer(status->name, sizeof status->name, ObjectGetNameStringId(kObjectTypeWall, WallSlot(e)),
                           nullptr);
        modeBit = 0x20;
        break;
    case MapElementType::LargeScenery:
        TextFormatToBuffer(status->name, sizeof status->name,
                           ObjectGetNameStringId(kObjectTypeLargeScenery, LargeScenerySlot(e)), nullptr);
        modeBit = 0x04;
        break;
    case MapElementType::Banner: {
        const uint8_t index = e.data[0];
        // An index outside the banner table is not used for a lookup; the name then comes from
        // slot 0.
        const int slot = index < kBannerCapacity ? g_aBanners[index].objectSlot : 0;
        TextFormatToBuffer(status->name, sizeof status->name, ObjectGetNameStringId(kObjectTypeBanner, slot), nullptr);
        modeBit = 0x08;
        break;
    }
    default:
        ToolClear(tool);
        return;
    }
    // The target is stored before the cost is asked for, so it can still be applied when the query
    // is refused.
    MapElementRefInit(&tool.target, element, tool.x, tool.y);
    Highlight(tool, element, modeBit);
    // Taking an addition off is reported as possible at cost 0 without asking the command, so a
    // refusal shows up on apply.
    if (e.GetType() == MapElementType::Footpath && mode == kSceneryToolModePathAddition) {
        status->canAct = 1;
        status->cost = 0;
        status->kind = kSceneryActionKindOk;
        status->result = 0;
        return;
    }
    QueryInto(tool, e, false);
}

// Removal commands refuse to start while the game is paused, unless for a ghost, so the pause is
// lifted during the pick to let the cost query answer.
void SceneryRemoveToolPickUnpaused(int mode, MapElement* element, int32_t x, int32_t y)
{
    const uint8_t paused = g_bGamePaused;
    g_bGamePaused = 0;
    SceneryRemoveToolPick(mode, element, x, y);
    g_bGamePaused = paused;
}

void SceneryRemoveToolApply() { Apply(s_Remove, false); }

// Accepts nothing but a broken path addition picked in the path addition mode; any other pick
// clears the tool, including an earlier target.
void SceneryRepairToolPick(int mode, MapElement* element, int32_t x, int32_t y)
{
    ActionTool& tool = s_Repair;
    HighlightClear();
    tool.mode = static_cast<uint8_t>(mode);
    if (tool.status == nullptr || element == nullptr || mode != kSceneryToolModePathAddition
        || element->GetType() != MapElementType::Footpath || !(element->flags & kPathFlagAdditionBroken)) {
        ToolClear(tool);
        return;
    }
    tool.x = x & ~31;
    tool.y = y & ~31;
    MapElementRefInit(&tool.target, element, tool.x, tool.y);
    Highlight(tool, element, 0x01);
    NameOf(tool.status->name, sizeof tool.status->name, kTextBrokenAddition, AdditionName(*element));
    // With true, ActOn places the path with its present addition number, so the cost shown is that
    // of the repair.
    QueryInto(tool, *element, true);
}

void SceneryRepairToolApply()
{
    // x is tested first, as the copy means nothing before a pick. The test reads the copy and not
    // the map, so a path that has gone since still reaches Apply, which reports the refusal.
    if (s_Repair.x < 0 || s_Repair.target.copy.GetType() != MapElementType::Footpath
        || s_Repair.mode != kSceneryToolModePathAddition) {
        ToolClear(s_Repair);
        return;
    }
    Apply(s_Repair, true);
}
