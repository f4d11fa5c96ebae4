// The footpath construction tool: point mode (a tapped tile gets a path, or
// its path is changed or removed) and build mode (a start, then pieces laid
// one after another in a direction, flat or sloped). Every map change goes
// through commands 17 and 19.
//
// Index: state and small helpers; ghost and preview; the next piece; picking;
// input codes; status; start, end, type list and tick.
#include "core/world/path_tool.h"

#include <cstdio>
#include <cstring>

#include "core/base/config.h"
#include "core/base/draw_seam.h"
#include "core/base/facade_calls.h"
#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/base/sound_glue.h"
#include "core/park_state.h"
#include "core/text/text_format.h"
#include "core/view/view_state.h"
#include "core/world/clearance.h"
#include "core/world/entrances.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/paths_internal.h"
#include "core/world/picking.h"
#include "core/world/walls.h"

namespace {

// ---- State and small helpers --------------------------------------------------------------

constexpr uint16_t kTextBuildTitle = kTextPathBuildTitle;
constexpr uint16_t kTextRemoveTitle = 1177;
constexpr int kSoundPlace = 6;
constexpr int kSoundRemove = 63;
// A stored pick is rounded down to a multiple of 32, so it can't equal this value. Picked() can
// therefore test pickX alone.
constexpr int32_t kPickNone = 0xFFFF;
constexpr uint8_t kSlopeFlat = 0;
constexpr uint8_t kSlopeUp = 2;
constexpr uint8_t kSlopeDown = 6;
constexpr uint8_t kNoDirection = 255;
constexpr uint8_t kHighlightChange = 0x31;
constexpr uint8_t kHighlightRemove = 0x30;

// One instance holds everything the tool remembers between calls. Heights come in two units: the z
// fields count single steps, while ghostHeight and the height given to commands count steps of 8,
// so pointZ 112 is height 14.
struct PathTool {
    bool active = false;
    PathToolStatus* status = nullptr;
    // Carries the selected type from one opening of the tool to the next. It is written when the
    // tool ends and read back when it starts.
    uint8_t savedType = 0;
    // Holds the path or queue input code itself. PathTypeArgument multiplies it by 128, so the two
    // codes have to stay 0 and 1.
    uint8_t queueMode = 0;
    uint8_t mode = kPathToolPoint;
    int32_t pickX = kPickNone, pickY = kPickNone, pickZ = 255;
    uint8_t pickKind = 0;
    // The construction point: the tile and height the next piece continues from. In point mode it
    // follows the pick, because error positions in the status are taken from here.
    int32_t pointX = 0, pointY = 0, pointZ = 0;
    uint8_t buildDirection = 0;
    uint8_t slope = kSlopeFlat;
    // Direction of the last piece laid if it was sloped, else kNoDirection. While it is set, the
    // status offers no sideways arrows.
    uint8_t lastSlopedDirection = kNoDirection;
    bool ghostPlaced = false;
    // These describe a standing ghost only while ghostPlaced is true. Preview fills them before it
    // knows whether a ghost will be placed.
    int32_t ghostX = 0, ghostY = 0, ghostHeight = 0;
    bool blinkOn = false;
    int blinkCounter = 0;
    // Result of the latest preview, ghost or build. It can be g_iMoneyFail, which UpdateStatus
    // takes as the sign that there may be an error to report.
    int32_t costShown = 0;
    // Point mode's three possible actions. g_iMoneyFail in one of them means that action isn't
    // offered.
    int32_t placeCost = 0, changeCost = 0, removeCost = 0;
    bool pickOffSurface = false;
    int previewViewport = -1;
    // The error id seen by the previous status update, kept so that one standing refusal is
    // announced once and not at every tick.
    uint16_t errorId = kTextIdNone;
    uint8_t viewFlags = 0;
    uint8_t typeCount = 0;
    // Maps a position in the shown list to a path object slot. The two differ as soon as a slot is
    // skipped.
    uint8_t typeSlots[kPathToolTypeCapacity] = {};
};
PathTool s_tool;

bool Picked() { return s_tool.pickX != kPickNone; }
void ForgetPick()
{
    s_tool.pickX = kPickNone;
    s_tool.pickY = kPickNone;
    s_tool.pickZ = 255;
    s_tool.pickKind = 0;
}
void CostsFail()
{
    s_tool.placeCost = g_iMoneyFail;
    s_tool.changeCost = g_iMoneyFail;
    s_tool.removeCost = g_iMoneyFail;
}
GameCommandFlags EditorFree() { return IsScenarioEditor() ? kCommandFlagFree : 0; }
// Packs type and queue choice into one command argument: type 3 as a queue gives 3 + 128 = 131.
// Preview takes it apart again with 0x80 and 0x0F.
int PathTypeArgument() { return g_uPathSelectedType + 128 * s_tool.queueMode; }
// InputDirection does the reverse. With rotation 3, map direction 3 becomes screen direction (3 +
// 3) & 3 = 2.
int ScreenDirection(int mapDirection) { return (mapDirection + g_uViewRotation) & 3; }

void ClearSelection()
{
    // The redraw is requested before the flag is dropped, while the rectangle still counts as
    // shown.
    MapSelectionInvalidate();
    MapSelectionFlags &= static_cast<uint16_t>(~kMapSelectionRectangle);
    MapPreviewInvalidate();
    PaintHighlightClear();
}

void HideArrow()
{
    // Without the flag no arrow is on the map, and ConstructionArrow may hold an old position, so
    // there is no tile to redraw.
    if ((MapSelectionFlags & kMapSelectionArrow) != 0)
        MapInvalidateTile(ConstructionArrow.x, ConstructionArrow.y);
    MapSelectionFlags &= static_cast<uint16_t>(~kMapSelectionArrow);
}

void ShowTileSelection(int32_t x, int32_t y)
{
    // Both corners of the selected area are the same tile, which makes the rectangle one tile
    // large.
    g_ToolSelection = {x, x, y, y, kMapSelectionKindTile};
    MapSelectionFlags |= kMapSelectionRectangle;
    MapSelectionInvalidate();
}

// ---- Ghost and preview ------------------------------------------------------------------------

void RemoveGhost()
{
    if (!s_tool.ghostPlaced)
        return;
    // The flag drops whatever the command returns. The removal uses the stored position, so
    // callers must run this before they overwrite ghostX, ghostY or ghostHeight.
    s_tool.ghostPlaced = false;
    GameCommandExecute(kCommandRemoveFootpath, s_tool.ghostX, s_tool.ghostY,
                       kCommandFlagApply | kCommandFlagQuiet | kCommandFlagFree, s_tool.ghostHeight, 0, 0, 0);
}

void ClearArrowAndGhost()
{
    HideArrow();
    RemoveGhost();
}

void SetViewFlagsFromClearance()
{
    // Reads what the last path command left in g_PathCommand, so it has to follow the placing
    // command with no other path command between them.
    s_tool.viewFlags = (g_PathCommand.clearanceFlags & kClearanceUnderground) != 0 ? 1 : 3;
}

// Returns the cost, or g_iMoneyFail with ghostPlaced left false. GhostAndArrowStep then tries
// again at its next call, so the ghost appears once the obstacle has gone.
int32_t PlaceGhost(int32_t x, int32_t y, int height, int type, int slope)
{
    RemoveGhost();
    // The two flag sets differ in bit 0x08 alone, which is left out for a first piece.
    const GameCommandFlags flags = s_tool.mode == kPathToolFirstPiece ? 0x71 : 0x79;
    const int32_t result = GameCommandExecute(kCommandPlaceFootpath, x, y, flags, height, type, slope, 0);
    if (result != g_iMoneyFail) {
        s_tool.ghostX = x;
        s_tool.ghostY = y;
        s_tool.ghostHeight = height;
        s_tool.ghostPlaced = true;
        SetViewFlagsFromClearance();
    }
    return result;
}

// Point mode: what placing, changing or removing at the tile would cost; a
// ghost shows a new path.
int32_t Preview(int32_t x, int32_t y, int height, int type, int slope, const MapElement* found)
{
    RemoveGhost();
    s_tool.ghostX = x;
    s_tool.ghostY = y;
    s_tool.ghostHeight = height;
    // All three costs start as not offered, and the branches below fill in just the actions that
    // apply to this tile.
    CostsFail();
    // This first answer is the one returned as the cost. A refusal here ends the preview with no
    // ghost and no action offered.
    const int32_t first = GameCommandExecute(kCommandPlaceFootpath, x, y, 0x60, height, type, slope, 0);
    if (first == g_iMoneyFail)
        return first;
    const int32_t second = GameCommandExecute(kCommandPlaceFootpath, x, y, 0x38, height, type, slope, 0);
    if (second == g_iMoneyFail) {
        // A path stands there already.
        if (ConfigGetTouchScreenUI())
            s_tool.removeCost = GameCommandExecute(kCommandRemoveFootpath, x, y, kCommandFlagQuiet, height, 0, 0, 0);
        // A change is offered only if it would alter something: the queue state or the object slot
        // must differ. Type 0x82 over a plain path in slot 2 qualifies, type 2 over the same path
        // doesn't.
        if (found != nullptr && found->GetType() == MapElementType::Footpath
            && (PathIsQueue(*found) != ((type & 0x80) != 0) || PathObjectSlot(*found) != (type & 0x0F)))
            s_tool.changeCost = first;
    } else {
        s_tool.placeCost = GameCommandExecute(kCommandPlaceFootpath, x, y, 0x79, height, type, slope, 0);
        s_tool.ghostPlaced = true;
        SetViewFlagsFromClearance();
    }
    return first;
}

// ---- The next piece ------------------------------------------------------------------------------

struct Piece {
    int32_t x, y;
    int height;
    int type;
    // 0 for a flat piece, otherwise 4 plus the direction in which it rises.
    int slope;
};

// Works out the piece from the point, direction, slope and mode without changing them. The ghost,
// the arrow, the marked tile and the real build all use it, so they agree on the position.
Piece NextPiece()
{
    Piece piece = {s_tool.pointX, s_tool.pointY, s_tool.pointZ / 8, PathTypeArgument(), 0};
    // A first piece lies on the construction point itself. Once building, the next one lies a tile
    // ahead.
    if (s_tool.mode == kPathToolBuilding) {
        piece.x += kMapDirectionStepX[s_tool.buildDirection];
        piece.y += kMapDirectionStepY[s_tool.buildDirection];
    }
    if (s_tool.slope == kSlopeUp) {
        piece.slope = s_tool.buildDirection + 4;
    } else if (s_tool.slope == kSlopeDown) {
        // A descending piece has its base at its far, lower end and rises back towards the point.
        // From pointZ 112 in direction 1 the height is 14 - 2 = 12 and the slope (1 ^ 2) + 4 = 7.
        piece.height -= 2;
        piece.slope = (s_tool.buildDirection ^ 2) + 4;
    }
    return piece;
}

void GhostAndArrowStep()
{
    if (s_tool.mode != kPathToolBuilding && s_tool.mode != kPathToolFirstPiece)
        return;
    const Piece next = NextPiece();
    // Code that changes direction, slope or type just removes the ghost. This test then puts the
    // new one up and refreshes the cost.
    if (!s_tool.ghostPlaced)
        s_tool.costShown = PlaceGhost(next.x, next.y, next.height, next.type, next.slope);
    // From 5 the counter lets five calls return and toggles the arrow on the sixth. A counter of 0
    // toggles it at once, which is how a new start gets its arrow without delay.
    if (--s_tool.blinkCounter >= 0)
        return;
    s_tool.blinkCounter = 5;
    s_tool.blinkOn = !s_tool.blinkOn;
    MapSelectionInvalidate();
    ConstructionArrow = {static_cast<int16_t>(next.x), static_cast<int16_t>(next.y),
                         static_cast<int16_t>(next.height * 8), s_tool.buildDirection};
    if (s_tool.blinkOn)
        MapSelectionFlags |= kMapSelectionArrow;
    else
        MapSelectionFlags &= static_cast<uint16_t>(~kMapSelectionArrow);
    MapInvalidateTile(next.x, next.y);
}

// The path at the construction point whose base is the point's height or two below it.
MapElement* PathAtPoint()
{
    // After an upward piece the point is two heights above that piece's base: base 14 leaves
    // pointZ at 128, which is 16 here, so the path is found at 16 - 2.
    const int z = s_tool.pointZ / 8;
    return MapTileFind(s_tool.pointX, s_tool.pointY, [z](const MapElement& e) {
        return e.GetType() == MapElementType::Footpath && (e.baseHeight == z || e.baseHeight == z - 2);
    });
}

// ---- Status ------------------------------------------------------------------------------------------

void UpdateStatus()
{
    PathToolStatus* status = s_tool.status;
    const bool building = s_tool.mode == kPathToolBuilding || s_tool.mode == kPathToolFirstPiece;
    // The tile marking belongs to the map, not to the status, so it comes before the null test.
    // The tiles are invalidated twice, for the old position and for the new one.
    if (building) {
        MapSelectionTilesInvalidate();
        MapSelectionFlags |= kMapSelectionTilesShown | kMapSelectionTilesMarked;
        const Piece next = NextPiece();
        MapSelectionTiles[0] = {static_cast<int16_t>(next.x), static_cast<int16_t>(next.y)};
        MapSelectionTiles[1] = {-1, -1};
        MapSelectionTilesInvalidate();
    }
    if (status == nullptr)
        return;
    status->kind = 12;
    status->result = 0;
    status->costShown = s_tool.costShown;
    status->lastCost = 0;
    status->newError = 0;
    // A failed cost alone isn't enough: an error message must be standing and a tile must be
    // picked.
    if (s_tool.costShown == g_iMoneyFail && g_uErrorMessageId != kTextIdNone && Picked()) {
        status->result = kPathToolStatusError;
        // Text and position are written only when the id differs from that of the last update.
        // Otherwise result still says there is an error, but newError stays 0.
        if (g_uErrorMessageId != s_tool.errorId) {
            TextFormatTitleAndMessage(g_uErrorTitleId, g_uErrorMessageId, status->errorText, sizeof status->errorText);
            status->errorX = s_tool.pointX;
            status->errorY = s_tool.pointY;
            status->errorZ = s_tool.pointZ;
            status->newError = 1;
        }
    }
    // Stored even when nothing was reported, so the next update compares against what stands now.
    s_tool.errorId = g_uErrorMessageId;
    status->errorId = s_tool.errorId;
    status->lastPieceX = status->lastPieceY = status->lastPieceZ = -1;

    // For the arrows and buttons 0 means not offered, 1 offered and 2 currently chosen. Everything
    // is cleared first because the branches below set only what applies.
    std::memset(status->arrows, 0, sizeof status->arrows);
    status->slopeDown = status->flat = status->slopeUp = 0;
    status->place = status->build = status->remove = status->removeLast = status->change = 0;
    if (s_tool.mode == kPathToolPoint) {
        status->pointMode = 2;
        status->buildMode = 1;
        status->placeCost = s_tool.placeCost;
        status->changeCost = s_tool.changeCost;
        status->removeCost = s_tool.removeCost;
        if (s_tool.ghostPlaced) {
            status->place = 1;
        } else {
            status->change = s_tool.changeCost != g_iMoneyFail;
            status->remove = s_tool.removeCost != g_iMoneyFail;
        }
        // With the touch screen a second tap on the tile does the first action
        // offered: a ghost offers the new path alone, a standing path its
        // removal (unless an error was reported). A ghost is no path to remove.
        if (ConfigGetTouchScreenUI()) {
            status->place = s_tool.ghostPlaced ? 1 : 0;
            status->remove = !s_tool.ghostPlaced && g_uErrorMessageId == kTextIdNone;
        }
    } else {
        status->pointMode = 1;
        status->buildMode = 2;
        status->placeCost = status->changeCost = status->removeCost = g_iMoneyFail;
        if (s_tool.mode == kPathToolChooseStart) {
            // Either sign of a start is enough, the arrow on the map or a picked tile. Without
            // one, no direction and no build button are offered.
            if ((MapSelectionFlags & kMapSelectionArrow) != 0 || Picked()) {
                std::memset(status->arrows, 1, sizeof status->arrows);
                status->arrows[ScreenDirection(s_tool.buildDirection)] = 2;
                status->build = 1;
            }
        } else {
            const MapElement* path = PathAtPoint();
            // The ghost is left out here, so a sloped preview doesn't limit the directions. Only a
            // built slope does.
            const bool realSloped = path != nullptr && !path->IsPreview() && PathIsSloped(*path);
            // On a built slope the way leads along it, forward or back. Directions of equal parity
            // share an axis: a slope towards screen direction 1 leaves 1 and 3 and drops 0 and 2.
            for (int s = 0; s < 4; ++s)
                status->arrows[s] = !realSloped || ((s ^ ScreenDirection(PathSlopeDirection(*path))) & 1) == 0;
            status->slopeDown = status->flat = status->slopeUp = 1;
            status->build = status->removeLast = 1;
            status->arrows[ScreenDirection(s_tool.buildDirection)] = 2;
            (s_tool.slope == kSlopeDown ? status->slopeDown : s_tool.slope == kSlopeUp ? status->slopeUp : status->flat) = 2;
            // Straight after a sloped piece this replaces the arrows set above: onward is chosen,
            // back is offered, the sides are off.
            if (s_tool.lastSlopedDirection != kNoDirection) {
                std::memset(status->arrows, 0, sizeof status->arrows);
                status->arrows[ScreenDirection(s_tool.buildDirection)] = 2;
                status->arrows[ScreenDirection(s_tool.buildDirection ^ 2)] = 1;
            }
        }
    }
    // The status wants a list position, not a slot. If the selected type isn't in the list, the
    // first entry counts as selected.
    status->selectedIndex = 0;
    for (int i = 0; i < s_tool.typeCount; ++i)
        if (s_tool.typeSlots[i] == g_uPathSelectedType)
            status->selectedIndex = static_cast<uint8_t>(i);
}

// Call this after UpdateStatus, which resets kind and lastCost and would wipe the report. It also
// needs g_CommandPosition to hold the place of the change by then.
void ReportCost(int32_t result)
{
    if (s_tool.status == nullptr)
        return;
    s_tool.status->kind = 13;
    s_tool.status->lastCost = result;
    s_tool.status->costX = g_CommandPosition.x;
    s_tool.status->costY = g_CommandPosition.y;
    s_tool.status->costZ = g_CommandPosition.z;
}

// UpdateStatus resets these fields to -1, so this must come after it. The point has already moved
// by then, and the position recorded is the new one.
void RecordLastPiece()
{
    if (s_tool.status == nullptr)
        return;
    s_tool.status->lastPieceX = s_tool.pointX;
    s_tool.status->lastPieceY = s_tool.pointY;
    s_tool.status->lastPieceZ = s_tool.pointZ;
}

// ---- Building ---------------------------------------------------------------------------------------

void BuildNext()
{
    s_tool.costShown = g_iMoneyFail;
    // The ghost stands where the real piece is to go, so it has to leave the map before the trial
    // command.
    ClearArrowAndGhost();
    const Piece next = NextPiece();
    // This call lacks kCommandFlagApply and serves as a trial: walls are taken away only if the
    // piece would be accepted, so a refused piece costs no wall.
    if (GameCommandExecute(kCommandPlaceFootpath, next.x, next.y, EditorFree(), next.height, next.type, next.slope, 0)
        != g_iMoneyFail) {
        // The walls between the two tiles make way.
        const int top = next.height + (next.slope != 0 ? 6 : 4);
        // A sloped piece needs walls cleared two heights further up than a flat one. The edge on
        // the new tile faces back towards the point, hence direction ^ 2.
        WallsRemoveAtEdge(next.x, next.y, next.height, top, s_tool.buildDirection ^ 2);
        WallsRemoveAtEdge(s_tool.pointX, s_tool.pointY, next.height, next.height + 4, s_tool.buildDirection);
    }
    g_uErrorTitleId = kTextBuildTitle;
    const int32_t result = GameCommandExecute(kCommandPlaceFootpath, next.x, next.y, kCommandFlagApply | EditorFree(),
                                              next.height, next.type, next.slope, 0);
    s_tool.costShown = result;
    // On a refusal the point, mode and slope stay as they were, and the player can try another
    // direction from the same place.
    if (result == g_iMoneyFail) {
        UpdateStatus();
        return;
    }
    // The middle of the tile, for the sound and the cost report: x 96 gives 96 + 16 = 112.
    g_CommandPosition = {(next.x & 0xFFE0) + 16, (next.y & 0xFFE0) + 16, next.height * 8};
    AudioPlayEffectAt(kSoundPlace, g_CommandPosition.x, g_CommandPosition.y, g_CommandPosition.z);
    s_tool.lastSlopedDirection = s_tool.slope != kSlopeFlat ? s_tool.buildDirection : kNoDirection;
    SetViewFlagsFromClearance();
    // The first piece lies on the point, so the point stays and only the mode changes. From the
    // second piece on, the point moves onto the tile just built.
    if (s_tool.mode == kPathToolFirstPiece) {
        s_tool.mode = kPathToolBuilding;
    } else {
        s_tool.pointX += kMapDirectionStepX[s_tool.buildDirection];
        s_tool.pointY += kMapDirectionStepY[s_tool.buildDirection];
    }
    // A slope covers two heights, which is 16 in z. After a descent the point equals the new
    // piece's base, after a climb it lies two heights above it.
    if (s_tool.slope == kSlopeDown)
        s_tool.pointZ -= 16;
    else if (s_tool.slope == kSlopeUp)
        s_tool.pointZ += 16;
    UpdateStatus();
    ReportCost(result);
    RecordLastPiece();
}

// Takes away the piece the point stands on and moves the point back to the tile before it, at the
// height where the two met.
void RemoveLast()
{
    s_tool.costShown = g_iMoneyFail;
    ClearArrowAndGhost();
    const int z = s_tool.pointZ / 8;
    const int d = s_tool.buildDirection;
    // The piece must fit the way the point reached it. At the point's own height it is flat or was
    // descended, so it rises against d. Two below, it is flat or was climbed, so it rises along d.
    MapElement* path = MapTileFind(s_tool.pointX, s_tool.pointY, [z, d](const MapElement& e) {
        if (e.GetType() != MapElementType::Footpath)
            return false;
        if (e.baseHeight == z)
            return !PathIsSloped(e) || PathSlopeDirection(e) == (d ^ 2);
        return e.baseHeight == z - 2 && (!PathIsSloped(e) || PathSlopeDirection(e) == d);
    });
    if (path == nullptr) {
        UpdateStatus();
        return;
    }
    const int base = path->baseHeight;
    // The height at the end where the walk entered. For a descended piece with base 12 that is 14,
    // for a climbed or flat one it is the base itself. It is read now because the removal takes
    // the element away.
    const int start = base + (PathIsSloped(*path) && PathSlopeDirection(*path) == (d ^ 2) ? 2 : 0);
    int retreat = d ^ 2;
    // Prefers to go straight back, then to either side, and onward last, taking the first
    // direction whose bit is set in data[2]. If no bit is set, it goes straight back.
    for (int candidate : {d ^ 2, (d + 3) & 3, (d + 1) & 3, d})
        if ((path->data[2] & (1 << candidate)) != 0) {
            retreat = candidate;
            break;
        }
    g_uErrorTitleId = kTextRemoveTitle;
    const int32_t result = GameCommandExecute(kCommandRemoveFootpath, s_tool.pointX, s_tool.pointY,
                                              kCommandFlagApply | EditorFree(), base, 0, 0, 0);
    if (result != g_iMoneyFail) {
        g_CommandPosition = {((s_tool.pointX | 16) & ~15), ((s_tool.pointY | 16) & ~15), s_tool.pointZ};
        AudioPlayEffectAt(kSoundRemove, g_CommandPosition.x, g_CommandPosition.y, g_CommandPosition.z);
    }
    // The point steps back whether or not the removal succeeded. The sound and the cost report
    // depend on success.
    s_tool.pointX += kMapDirectionStepX[retreat];
    s_tool.pointY += kMapDirectionStepY[retreat];
    s_tool.pointZ = start * 8;
    // Faces the tile just left, so building again at once fills the same place. After a retreat in
    // direction 0 the new direction is 2.
    s_tool.buildDirection = static_cast<uint8_t>(retreat ^ 2);
    s_tool.lastSlopedDirection = kNoDirection;
    UpdateStatus();
    if (result != g_iMoneyFail) {
        ReportCost(result);
        RecordLastPiece();
    }
}

// ---- Picking ----------------------------------------------------------------------------------------

// The surface at base z, or the path lying directly on it at that height; null when the land is elsewhere.
MapElement* LandOrPathOnIt(int32_t x, int32_t y, int z)
{
    // The surface has to match z first, so a path on a bridge or in a tunnel isn't found here.
    // Callers look for those themselves.
    MapElement* surface = MapGetSurfaceElement(x, y);
    if (surface == nullptr || surface->baseHeight != z)
        return nullptr;
    MapElement* path = MapTileFind(x, y, [z](const MapElement& e) {
        return e.GetType() == MapElementType::Footpath && e.baseHeight == z;
    });
    return path != nullptr ? path : surface;
}

// Looks the element up anew from the stored coordinates at each call, so no pointer is kept while
// commands change the map. Null means nothing is picked or nothing matching stands there.
MapElement* PickedElement()
{
    if (!Picked())
        return nullptr;
    const int z = s_tool.pickZ / 8;
    if (s_tool.pickKind != 0)
        return MapTileFind(s_tool.pickX, s_tool.pickY, [z](const MapElement& e) {
            return e.GetType() == MapElementType::Entrance && e.baseHeight == z;
        });
    // A path at the picked height wins, even one high above the ground. The land counts only when
    // there is no such path.
    MapElement* path = MapTileFind(s_tool.pickX, s_tool.pickY, [z](const MapElement& e) {
        return e.GetType() == MapElementType::Footpath && e.baseHeight == z;
    });
    return path != nullptr ? path : LandOrPathOnIt(s_tool.pickX, s_tool.pickY, z);
}

// Gives the slope in the form the place command takes, so a path laid over another keeps its shape
// and one on land follows the ground.
uint8_t SlopeOf(const MapElement& element)
{
    if (element.GetType() == MapElementType::Footpath)
        return element.data[0] & 7;
    return PathSlopeOfLand(element.data[0]);
}

void StorePick(int32_t x, int32_t y, int32_t z, int kind)
{
    // Callers may pass any position within the tile: x 100 becomes 96. The height is stored as
    // given.
    s_tool.pickX = x & ~31;
    s_tool.pickY = y & ~31;
    s_tool.pickZ = z;
    s_tool.pickKind = static_cast<uint8_t>(kind);
}

void PickPointMode(int32_t x, int32_t y, int32_t z, int kind)
{
    StorePick(x, y, z, kind);
    // The construction point follows the pick so that an error is reported at the tapped tile.
    s_tool.pointX = s_tool.pickX;
    s_tool.pointY = s_tool.pickY;
    s_tool.pointZ = z;
    HideArrow();
    MapPreviewInvalidate();
    PaintHighlightClear();
    const int height = z / 8;
    MapElement* found = LandOrPathOnIt(s_tool.pickX, s_tool.pickY, height);
    s_tool.pickOffSurface = found == nullptr;
    if (found == nullptr)
        found = MapTileFind(s_tool.pickX, s_tool.pickY, [height](const MapElement& e) {
            return e.GetType() == MapElementType::Footpath && e.baseHeight == height;
        });
    if (found == nullptr) {
        ClearSelection();
        UpdateStatus();
        return;
    }
    // The ghost for this spot is already up, so it is left alone. Position is all that is
    // compared, so a change of type or queue mode has to remove the ghost before picking again, as
    // InputQueueMode does.
    if (s_tool.ghostPlaced && s_tool.ghostX == s_tool.pickX && s_tool.ghostY == s_tool.pickY
        && s_tool.ghostHeight == height) {
        UpdateStatus();
        return;
    }
    ShowTileSelection(s_tool.pickX, s_tool.pickY);
    ClearArrowAndGhost();
    const bool isPath = found->GetType() == MapElementType::Footpath;
    // Preview runs map commands, so the path to highlight is found again through this reference
    // afterwards and not through the pointer taken before them.
    const MapElementRef keep = [&] {
        MapElementRef ref;
        MapElementRefInit(&ref, found, s_tool.pickX, s_tool.pickY);
        return ref;
    }();
    s_tool.costShown = Preview(s_tool.pickX, s_tool.pickY, height, PathTypeArgument(), SlopeOf(*found), found);
    MapElementRef again = keep;
    const MapElement* path = isPath ? MapElementRefFind(&again) : nullptr;
    if (path != nullptr && s_tool.costShown != g_iMoneyFail
        && (s_tool.changeCost != g_iMoneyFail || s_tool.removeCost != g_iMoneyFail)) {
        PaintHighlightAdd(path, s_tool.pickX, s_tool.pickY);
        // When both actions are possible, the highlight shows the change.
        g_PaintHighlight.colour = s_tool.changeCost != g_iMoneyFail ? kHighlightChange : kHighlightRemove;
    }
    MapInvalidateTile(s_tool.pickX, s_tool.pickY);
    UpdateStatus();
}

} // namespace

void PathToolPick(int32_t x, int32_t y, int32_t z, int direction, int kind)
{
    g_uErrorTitleId = kTextBuildTitle;
    g_uErrorMessageId = kTextIdNone;
    // Bit 0x80 in direction means "keep the current one", and kNoDirection has it set. A nonzero
    // kind stands for an entrance, which brings its own direction.
    const bool takeDirection = kind == 0 && (direction & 0x80) == 0;
    switch (s_tool.mode) {
    case kPathToolPoint:
        PickPointMode(x, y, z, kind);
        return;
    case kPathToolChooseStart:
        StorePick(x, y, z, kind);
        if (takeDirection)
            s_tool.buildDirection = static_cast<uint8_t>(direction & 3);
        break;
    // A pick while building gives up the current run and chooses a new start, so ghost, selection
    // and costs are cleared along with the mode.
    default:
        s_tool.viewFlags = 2;
        ClearArrowAndGhost();
        ClearSelection();
        s_tool.costShown = 0;
        s_tool.mode = kPathToolChooseStart;
        if (takeDirection)
            s_tool.buildDirection = static_cast<uint8_t>(direction & 3);
        CostsFail();
        StorePick(x, y, z, kind);
        break;
    }
    MapSelectionFlags &= static_cast<uint16_t>(~(kMapSelectionRectangle | kMapSelectionArrow));
    MapPreviewInvalidate();
    PaintHighlightClear();
    ClearArrowAndGhost();
    const MapElement* element = PickedElement();
    if (element != nullptr) {
        int arrowZ = element->baseHeight * 8;
        if (element->GetType() == MapElementType::Entrance) {
            const uint8_t open = EntranceOpenings(*element) & 0x0F;
            // With no open side there is nowhere to start, so neither arrow nor selection is
            // shown. The test is also needed because __builtin_ctz has no defined result for 0.
            if (open == 0) {
                UpdateStatus();
                return;
            }
            // Takes the lowest open side and turns it with the entrance: openings 0b1010 give side
            // 1, and with direction 3 the path leaves towards (1 + 3) & 3 = 0.
            const int side = __builtin_ctz(open);
            s_tool.buildDirection = static_cast<uint8_t>((side + element->GetDirection()) & 3);
        } else if (element->GetType() == MapElementType::Surface) {
            const uint8_t slope = element->data[0];
            // Lifts the arrow onto sloped land: base 14 with slope 0x17 gives 112 + 16 + 16 = 144.
            // InputStartOrBuild adds the same amounts in height units, so the path starts where
            // the arrow stood.
            arrowZ += ((slope & 0x0F) != 0 ? 16 : 0) + ((slope & 0x10) != 0 ? 16 : 0);
        } else if (takeDirection) {
            s_tool.buildDirection = static_cast<uint8_t>(direction & 3);
        }
        ShowTileSelection(s_tool.pickX, s_tool.pickY);
        ConstructionArrow = {static_cast<int16_t>(s_tool.pickX), static_cast<int16_t>(s_tool.pickY),
                             static_cast<int16_t>(arrowZ), s_tool.buildDirection};
        MapSelectionFlags |= kMapSelectionArrow;
        MapInvalidateTile(s_tool.pickX, s_tool.pickY);
    }
    UpdateStatus();
}

void PathToolPickUnpaused(int32_t x, int32_t y, int32_t z, int direction, int kind)
{
    // The commands a pick issues see an unpaused game. The earlier value is put back afterwards,
    // so the pause itself is unaffected.
    const uint8_t paused = g_bGamePaused;
    g_bGamePaused = 0;
    PathToolPick(x, y, z, direction, kind);
    g_bGamePaused = paused;
}

// ---- Input codes ------------------------------------------------------------------------------------

namespace {

void InputQueueMode(int code)
{
    s_tool.queueMode = static_cast<uint8_t>(code);
    MapSelectionFlags &= static_cast<uint16_t>(~kMapSelectionRectangle);
    PaintHighlightClear();
    // This must come before the new pick: with the old ghost standing, PickPointMode would return
    // early and keep showing the previous kind.
    ClearArrowAndGhost();
    s_tool.costShown = 0;
    // Relies on point and choose-start being the two lowest mode values. The pick is repeated with
    // kNoDirection so that the chosen direction survives.
    if (s_tool.mode <= kPathToolChooseStart) {
        if (Picked()) {
            PathToolPick(s_tool.pickX, s_tool.pickY, s_tool.pickZ, kNoDirection, s_tool.pickKind);
            return;
        }
        if (s_tool.status != nullptr)
            s_tool.status->place = s_tool.status->change = s_tool.status->remove = 0;
    }
    UpdateStatus();
}

void InputDirection(int code)
{
    // Turns the screen arrow into a map direction: code 4 at rotation 3 gives (4 - 2 - 3) & 3 = 3.
    // The mask also brings negative results into range.
    const int d = (code - 2 - g_uViewRotation) & 3;
    if (s_tool.mode == kPathToolChooseStart) {
        // A picked entrance has fixed the direction by its opening, so the arrows don't change it.
        if (s_tool.pickKind == 0) {
            ClearArrowAndGhost();
            s_tool.buildDirection = static_cast<uint8_t>(d);
            if (Picked()) {
                PathToolPick(s_tool.pickX, s_tool.pickY, s_tool.pickZ, d, s_tool.pickKind);
                return;
            }
        }
    } else if (s_tool.mode != kPathToolPoint) {
        const MapElement* path = PathAtPoint();
        if (path != nullptr) {
            const int z = s_tool.pointZ / 8;
            bool accept = path->IsPreview() || !PathIsSloped(*path);
            // On a built slope the only turn allowed is back along it: upwards when the point is
            // at the low end, downwards when it is at the high end.
            if (!accept)
                accept = path->baseHeight == z ? d == PathSlopeDirection(*path) : d == (PathSlopeDirection(*path) ^ 2);
            if (accept) {
                // Slope and direction are read before the ghost is cleared, because the path found
                // may be the ghost itself.
                const bool sloped = PathIsSloped(*path);
                const int slopeDirection = PathSlopeDirection(*path);
                ClearArrowAndGhost();
                s_tool.buildDirection = static_cast<uint8_t>(d);
                s_tool.lastSlopedDirection = kNoDirection;
                // Turning back on a slope moves the point to its other end. With base 14 rising
                // towards 1 and the point at 128, turning to 3 brings it to 112.
                if (sloped)
                    s_tool.pointZ += d == slopeDirection ? 16 : -16;
            }
        }
    }
    UpdateStatus();
}

// The ghost goes first, so the search below sees what really stands on the tile and can't take the
// slope from the preview.
void InputPlace()
{
    CostsFail();
    ClearArrowAndGhost();
    if (!Picked()) {
        UpdateStatus();
        return;
    }
    const int z = s_tool.pickZ / 8;
    const MapElement* element = MapTileFind(s_tool.pickX, s_tool.pickY, [z](const MapElement& e) {
        return e.GetType() != MapElementType::Surface && e.baseHeight == z;
    });
    uint8_t slope = 0;
    if (element != nullptr && element->GetType() == MapElementType::Footpath) {
        // An existing path hands on its own slope, so placing over it changes the type and leaves
        // the shape.
        slope = element->data[0] & 7;
    } else {
        const MapElement* onIt = LandOrPathOnIt(s_tool.pickX, s_tool.pickY, z);
        const MapElement* surface = MapGetSurfaceElement(s_tool.pickX, s_tool.pickY);
        if (onIt != nullptr && onIt->GetType() == MapElementType::Footpath)
            slope = onIt->data[0] & 7;
        else if (surface != nullptr)
            slope = PathSlopeOfLand(surface->data[0]);
    }
    g_uErrorTitleId = kTextBuildTitle;
    const int32_t result = GameCommandExecute(kCommandPlaceFootpath, s_tool.pickX, s_tool.pickY,
                                              kCommandFlagApply | EditorFree(), z, PathTypeArgument(), slope, 0);
    s_tool.costShown = result;
    // A cost of 0 counts as neither failure nor a new piece: no sound, no cost report, and both
    // selection and pick stay.
    if (result != g_iMoneyFail && result != 0) {
        AudioPlayEffectAt(kSoundPlace, g_CommandPosition.x, g_CommandPosition.y, g_CommandPosition.z);
        ClearSelection();
        ForgetPick();
        UpdateStatus();
        ReportCost(result);
        return;
    }
    if (result == g_iMoneyFail)
        ClearSelection();
    UpdateStatus();
}

void InputStartOrBuild()
{
    if (s_tool.mode == kPathToolBuilding || s_tool.mode == kPathToolFirstPiece) {
        BuildNext();
        return;
    }
    if (s_tool.mode != kPathToolChooseStart) {
        UpdateStatus();
        return;
    }
    const MapElement* element = PickedElement();
    if (element == nullptr) {
        UpdateStatus();
        return;
    }
    // The start height is where the next piece joins. A path rising in the build direction is left
    // at its upper end, two heights above its base.
    int start = element->baseHeight;
    if (element->GetType() == MapElementType::Footpath) {
        s_tool.mode = kPathToolBuilding;
        if (PathIsSloped(*element) && PathSlopeDirection(*element) == s_tool.buildDirection)
            start += 2;
    } else if (element->GetType() == MapElementType::Entrance) {
        s_tool.mode = kPathToolBuilding;
    } else {
        // Bare land has no path to continue from, so the first piece goes on the picked tile
        // itself. A path or entrance goes straight to building, one tile ahead.
        s_tool.mode = kPathToolFirstPiece;
        const uint8_t slope = element->data[0];
        start += ((slope & 0x0F) != 0 ? 2 : 0) + ((slope & 0x10) != 0 ? 2 : 0);
    }
    s_tool.pointX = s_tool.pickX;
    s_tool.pointY = s_tool.pickY;
    s_tool.pointZ = start * 8;
    // Both ways into choose-start mode remove the ghost, so none is standing here and resetting
    // the flag is enough.
    s_tool.ghostPlaced = false;
    s_tool.blinkCounter = 0;
    s_tool.slope = kSlopeFlat;
    s_tool.lastSlopedDirection = kNoDirection;
    ClearSelection();
    HideArrow();
    // Puts up the ghost before the status is written, so the first status already carries its
    // cost.
    GhostAndArrowStep();
    UpdateStatus();
}

void InputRemove()
{
    CostsFail();
    ClearArrowAndGhost();
    // A tile with a single element has just its land, so there is nothing to remove and no command
    // is sent.
    if (Picked() && MapTileElementCount(MapGetFirstElement(s_tool.pickX, s_tool.pickY)) > 1) {
        g_uErrorTitleId = kTextRemoveTitle;
        const int32_t result = GameCommandExecute(kCommandRemoveFootpath, s_tool.pickX, s_tool.pickY,
                                                  kCommandFlagApply | EditorFree(), s_tool.pickZ / 8, 0, 0, 0);
        if (result != g_iMoneyFail) {
            AudioPlayEffectAt(kSoundRemove, g_CommandPosition.x, g_CommandPosition.y, g_CommandPosition.z);
            MapSelectionFlags &= static_cast<uint16_t>(~kMapSelectionRectangle);
            // The pick is forgotten after a success, so repeating the input does nothing until a
            // tile is picked again. After a refusal it stays.
            ForgetPick();
            UpdateStatus();
            ReportCost(result);
            return;
        }
    }
    UpdateStatus();
}

} // namespace

void PathToolInput(int code)
{
    if (!s_tool.active || code < 0 || code > kPathToolCodeClearGhost)
        return;
    switch (code) {
    case kPathToolCodePath:
    case kPathToolCodeQueue:
        InputQueueMode(code);
        return;
    case 2: case 3: case 4: case 5:
        InputDirection(code);
        return;
    case kPathToolCodeSlopeDown:
    case kPathToolCodeFlat:
    case kPathToolCodeSlopeUp:
        // Slope applies once a start is set. Removing the ghost makes the next tick place one with
        // the new slope.
        if (s_tool.mode == kPathToolBuilding || s_tool.mode == kPathToolFirstPiece) {
            s_tool.slope = code == kPathToolCodeSlopeDown ? kSlopeDown : code == kPathToolCodeFlat ? kSlopeFlat : kSlopeUp;
            ClearArrowAndGhost();
            s_tool.costShown = 0;
        }
        break;
    case kPathToolCodePlace:
    case kPathToolCodePlaceToo:
        InputPlace();
        return;
    case kPathToolCodeBuild:
        InputStartOrBuild();
        return;
    case kPathToolCodeRemove:
        InputRemove();
        return;
    case kPathToolCodeRemoveLast:
        RemoveLast();
        return;
    case kPathToolCodePointMode:
        if (s_tool.mode == kPathToolPoint)
            break;
        ClearArrowAndGhost();
        ClearSelection();
        s_tool.costShown = 0;
        s_tool.mode = kPathToolPoint;
        PathForgetLastQueue();
        ForgetPick();
        CostsFail();
        break;
    case kPathToolCodeBuildMode:
        // From either building mode this falls through and returns to choosing a start, dropping
        // the current run.
        if (s_tool.mode == kPathToolChooseStart)
            break;
        s_tool.viewFlags = 2;
        ClearArrowAndGhost();
        ClearSelection();
        s_tool.mode = kPathToolChooseStart;
        ForgetPick();
        CostsFail();
        break;
    default:
        ClearArrowAndGhost();
        break;
    }
    UpdateStatus();
}

// ---- Start, end, type list and tick ------------------------------------------------------------------

void PathToolBuildTypeList()
{
    // PathToolStart sets active before it calls this, otherwise the list would stay as it was.
    if (!s_tool.active)
        return;
    s_tool.typeCount = 0;
    for (int slot = 0; slot < kPathObjectSlots; ++slot) {
        const PathObject& object = g_aPathObjects[slot];
        if (!object.loaded || ((object.flags & kPathObjectFlagEditorOnly) != 0 && !IsScenarioEditor()))
            continue;
        // The list is packed: if slot 1 is skipped, slot 2 becomes entry 1. PathToolSelectType
        // translates back through typeSlots, which needs room for kPathObjectSlots entries.
        const int i = s_tool.typeCount++;
        s_tool.typeSlots[i] = static_cast<uint8_t>(slot);
        if (s_tool.status == nullptr)
            continue;
        s_tool.status->typeSlots[i] = static_cast<uint8_t>(slot);
        // Each type gets two one-frame icons, counted from its image base: base 1000 gives 1071
        // for the path and 1072 for the queue.
        for (auto [set, offset] : {std::pair{&s_tool.status->pathIcons[i], 71u}, {&s_tool.status->queueIcons[i], 72u}}) {
            *set = ImageSet{};
            set->frameCount = 1;
            set->imagesPerFrame = 1;
            set->aImageIds[0] = object.imageBase + offset;
            ImageSetMeasure(set, false);
        }
    }
    if (s_tool.status != nullptr)
        s_tool.status->typeCount = s_tool.typeCount;
}

// Direction and queue mode are not reset, so they carry over from the last use. A null status is
// accepted: the tool then works on the map without reporting.
void PathToolStart(PathToolStatus* status)
{
    s_tool.active = true;
    s_tool.status = status;
    g_uPathSelectedType = s_tool.savedType;
    // A refusal another tool left standing would be taken for one already
    // told, and the tool's first refusal of that kind would go unsaid.
    g_uErrorMessageId = kTextIdNone;
    s_tool.errorId = kTextIdNone;
    s_tool.costShown = 0;
    s_tool.placeCost = s_tool.changeCost = s_tool.removeCost = 0;
    ForgetPick();
    s_tool.ghostPlaced = false;
    PathToolBuildTypeList();
    if (status != nullptr) {
        status->toolOpen = 1;
        status->notEditor = IsScenarioEditor() ? 0 : 1;
        status->errorId = kTextIdNone;
        status->pointMode = status->buildMode = 1;
    }
    s_tool.previewViewport = FacadeOpenViewport(0);
    // A negative number means no viewport was opened. It goes into the status as it is, and
    // PathToolEnd skips closing it.
    if (s_tool.previewViewport >= 0) {
        const uint8_t black[4] = {0, 0, 0, 0};
        FacadeSetViewportBackgroundColour(s_tool.previewViewport, black);
        FacadeSetViewportPaletteGroup(s_tool.previewViewport, 1);
        FacadeResizeViewport(s_tool.previewViewport, 96, 96, true);
        FacadeSetViewportZoomScale(s_tool.previewViewport, 1.0f);
        FacadeSetViewportRotation(s_tool.previewViewport, 0);
        FacadeScrollViewportTo(s_tool.previewViewport, 0, 0, 0, 0);
    }
    if (status != nullptr)
        status->previewViewport = s_tool.previewViewport;
    s_tool.mode = kPathToolPoint;
    PathForgetLastQueue();
    UpdateStatus();
}

void PathToolEnd()
{
    if (s_tool.previewViewport >= 0)
        FacadeCloseViewport(s_tool.previewViewport);
    s_tool.previewViewport = -1;
    // Kept for the next PathToolStart, which selects this type again.
    s_tool.savedType = g_uPathSelectedType;
    MapSelectionInvalidate();
    MapSelectionFlags &= static_cast<uint16_t>(~(kMapSelectionRectangle | kMapSelectionArrow | kMapSelectionTilesShown));
    MapPreviewInvalidate();
    PaintHighlightClear();
    ClearArrowAndGhost();
    s_tool.viewFlags = 0;
    s_tool.active = false;
    s_tool.status = nullptr;
}

void PathToolSelectType(int listIndex)
{
    if (!s_tool.active || listIndex < 0 || listIndex >= s_tool.typeCount)
        return;
    g_uErrorMessageId = kTextIdNone;
    g_uPathSelectedType = s_tool.typeSlots[listIndex];
    // While building, the next tick shows a ghost of the new type. In point mode the ghost stays
    // away until a tile is picked again.
    ClearArrowAndGhost();
    s_tool.costShown = 0;
    UpdateStatus();
}

// Rewrites the arrows for the current view rotation. It offers all four without looking at slopes;
// while building, the next tick's status update applies those limits again.
void PathToolRefreshArrows()
{
    if (!s_tool.active || s_tool.mode == kPathToolPoint || s_tool.status == nullptr)
        return;
    std::memset(s_tool.status->arrows, 1, sizeof s_tool.status->arrows);
    s_tool.status->arrows[ScreenDirection(s_tool.buildDirection)] = 2;
}

void PathToolTick()
{
    if (!s_tool.active)
        return;
    const ViewportView* view = FacadeGetViewportView(s_tool.previewViewport);
    const PathObject& object = g_aPathObjects[g_uPathSelectedType & 0x0F];
    if (view != nullptr && object.loaded) {
        FacadeClearViewport(s_tool.previewViewport, 0);
        // Rows are flat, up and down, columns the screen direction. The down row is the up row
        // shifted by two, because a descending piece rises the opposite way. Up in screen
        // direction 2 as a queue gives 18 + 51 = 69.
        static constexpr uint8_t kOffsets[3][4] = {{5, 10, 5, 10}, {16, 17, 18, 19}, {18, 19, 16, 17}};
        const int row = s_tool.slope == kSlopeUp ? 1 : s_tool.slope == kSlopeDown ? 2 : 0;
        const int screen = ScreenDirection(s_tool.buildDirection);
        DrawTarget target = view->target;
        g_DrawSeam.drawImage(&target, object.imageBase + kOffsets[row][screen] + (s_tool.queueMode != 0 ? 51 : 0), 0,
                             row == 0 ? -16 : -8, 0, false);
    }
    // Runs before the status update so that the cost reported is that of the ghost just placed. It
    // does nothing outside the two building modes.
    GhostAndArrowStep();
    if (s_tool.mode == kPathToolBuilding || s_tool.mode == kPathToolFirstPiece)
        UpdateStatus();
}

// Shares savedType with start and end, so a save here also decides which type the next
// PathToolStart selects.
void PathToolSaveSelectedType() { s_tool.savedType = g_uPathSelectedType; }
void PathToolRestoreSelectedType() { g_uPathSelectedType = s_tool.savedType; }
uint8_t PathToolViewFlags() { return s_tool.viewFlags; }
uint8_t PathToolMode() { return s_tool.mode; }
bool PathToolIsActive() { return s_tool.active; }
