// The editor's landscape and invention-list tools.
//
// Index: land rights; guest spawns; park entrances; map size; invention list.
#include "core/sim/editor_tools.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/base/draw_seam.h"
#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/park/park.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/sim/editor.h"
#include "core/text/text_format.h"
#include "core/view/view_state.h"
#include "core/world/entrances.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/map_new.h"
#include "core/world/picking.h"
#include "core/objects/object_slots.h"

namespace {

// Short name for the shared editor record. Tool state the screens need is written through it,
// while the ghost and the invention rows below stay private to this file.
EditorState& S = g_EditorState;
constexpr uint16_t kTextNone = 0xFFFF;
constexpr int32_t kNone = -1;
// Lies outside the map's 0-8191 units, so it cannot be mistaken for a tile. The spawn ghost uses
// this mark, while the land and entrance tools use -1.
constexpr int32_t kGhostNone = 0xFFFF;
constexpr int32_t kMapUnitsLimit = 8190;
// Tile steps by direction 0-3, shared by spawns and entrances. Directions d and d + 2 are
// opposite, and (d + 1) & 3 and (d + 3) & 3 are the two sides.
constexpr int kStepX[4] = {-1, 0, 1, 0};
constexpr int kStepY[4] = {0, 1, 0, -1};
constexpr uint16_t kTextCategoryFirst = 2253;

// The ghost of the park entrance tool.
struct EntranceGhost {
    // Nonzero while a ghost stands on the map. GhostRemove tests it, so the fields below count for
    // nothing once it is 0.
    uint8_t placed;
    int32_t x, y, height;
    // The direction the ghost was really built with, which can differ from the one the player
    // asked for in S.entranceDirection.
    uint8_t direction;
};
EntranceGhost s_Ghost;

// Owns the rows that S.inventionEntries points to. Each change to the vector must be followed by
// setting that pointer and the count again, as EditorInventionListBuild and
// EditorInventionListLeave do.
std::vector<InventionEntry> s_aInventions;

void SelectionHide()
{
    // The invalidation comes before the flags are cleared, while the old selection is still
    // described by them. SelectionShow works the other way round, since its new area must be set
    // first.
    MapSelectionInvalidate();
    MapSelectionFlags &= static_cast<uint16_t>(~(kMapSelectionRectangle | kMapSelectionArrow));
}

void SelectionShow(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The record takes both x bounds before both y bounds, unlike the parameter order of this
    // function.
    g_ToolSelection = {x1, x2, y1, y2, kMapSelectionKindTile};
    MapSelectionFlags |= kMapSelectionRectangle;
    MapSelectionInvalidate();
}

void Fail(uint16_t title, uint16_t message)
{
    EditorSetError(title, message);
}

} // namespace

// Puts the record back to idle without running game commands. The entrance ghost is merely
// forgotten here; taking it off the map is done by EditorEntranceToolEnd.
void EditorToolsReset()
{
    S.landToolActive = 0;
    S.landToolX = S.landToolY = kNone;
    S.landToolSize = 1;
    S.spawnToolActive = 0;
    S.spawnGhostX = S.spawnGhostY = kGhostNone;
    S.entranceToolActive = 0;
    S.entranceToolState = 0;
    S.entranceX = S.entranceY = kNone;
    s_Ghost = {};
    EditorInventionListLeave();
}

// ---- Land rights -------------------------------------------------------------------------------

void EditorLandRightsToolStart()
{
    S.result = 1;
    S.landToolActive = 1;
    S.landToolX = S.landToolY = kNone;
    S.landToolSize = 1;
    SelectionHide();
}

void EditorLandRightsToolEnd()
{
    // Starting the tool already resets its tile, size and selection, so ending it is a start
    // followed by dropping the active flag. Size therefore returns to 1 both ways.
    EditorLandRightsToolStart();
    S.landToolActive = 0;
}

// An odd size is centred on the tile, and an even one reaches one tile further towards higher
// coordinates. Size 3 covers one tile on each side; size 4 covers one below and two above.
// Clamping at the map's border cuts the square instead of moving it, so it gets smaller there.
void EditorLandRightsSquare(int32_t x, int32_t y, int32_t size, int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2)
{
    const auto low = [size](int32_t c) { return std::clamp(c - ((size - 1) / 2) * kMapTileUnits, 0, kMapUnitsLimit); };
    const auto high = [size](int32_t c) { return std::clamp(c + (size / 2) * kMapTileUnits, 0, kMapUnitsLimit); };
    *x1 = low(x);
    *y1 = low(y);
    *x2 = high(x);
    *y2 = high(y);
}

void EditorLandRightsToolSetArea(int32_t x, int32_t y, int32_t size)
{
    S.result = 1;
    S.landToolX = x;
    S.landToolY = y;
    // A size of 0 or less would give no sensible square, so it counts as one tile.
    S.landToolSize = std::max(size, 1);
    SelectionHide();
    // With no tile the old selection is already hidden and the size is kept, so the tool simply
    // shows nothing.
    if (x == kNone)
        return;
    int32_t x1, y1, x2, y2;
    EditorLandRightsSquare(x, y, S.landToolSize, &x1, &y1, &x2, &y2);
    SelectionShow(x1, y1, x2, y2);
}

void EditorLandRightsSetKind(int kind) { S.landRightsKind = static_cast<uint8_t>(std::clamp(kind, 0, 4)); }

void EditorLandRightsApply()
{
    S.result = 1;
    // Turns the screen's kind into the ownership value the command takes: kind 2 gives 1 and kind
    // 3 gives 8. The order is not ascending, so a new kind needs its own entry here and a wider
    // clamp in EditorLandRightsSetKind.
    constexpr int32_t kOwnershipOfKind[5] = {0, 2, 1, 8, 4};
    if (S.landRightsKind > 4 || S.landToolX == kNone)
        return;
    int32_t x1, y1, x2, y2;
    EditorLandRightsSquare(S.landToolX, S.landToolY, S.landToolSize, &x1, &y1, &x2, &y2);
    // Corners are rounded down to tile starts, since the clamp can leave one between tiles: 8190
    // becomes 8160, the last tile. Both ends are included.
    for (int32_t y = y1 & ~31; y <= y2; y += kMapTileUnits)
        for (int32_t x = x1 & ~31; x <= x2; x += kMapTileUnits) {
            if (x >= 8191 || y > kMapUnitsLimit)
                continue;
            // One command runs for each tile, free of charge. Its return value is not looked at,
            // so the result flag stays 1 even if a tile is refused.
            GameCommandExecute(kCommandLandRights, x, y, kCommandFlagApply | kCommandFlagFree,
                               kLandRightsSetOwnership, kOwnershipOfKind[S.landRightsKind], 0, 0);
            MapInvalidateTileHeights(x, y, 0, 255 * 8, ZoomFilter::Any);
        }
}

// ---- Guest spawns ---------------------------------------------------------------------------------

void EditorSpawnToolStart()
{
    S.result = 1;
    S.spawnToolActive = 1;
    S.spawnGhostX = S.spawnGhostY = kGhostNone;
}

void EditorSpawnToolEnd()
{
    EditorSpawnToolStart();
    S.spawnToolActive = 0;
}

void EditorSpawnToolGhost(int32_t x, int32_t y, int32_t z, int direction)
{
    S.result = 1;
    // Every early return below leaves the ghost unset and the selection hidden, which is how a
    // refused tile is reported: result stays 1 and EditorSpawnPlace then does nothing.
    S.spawnGhostX = S.spawnGhostY = kGhostNone;
    SelectionHide();
    if (x < 0 || y < 0 || x >= 8192 || y >= 8192)
        return;
    const MapElement* surface = LandHeightAt(x, y);
    // Land with one of the upper four ownership bits set takes no spawn, nor does a tile without a
    // surface.
    if (surface == nullptr || (SurfaceOwnership(*surface) & 0xF0) != 0)
        return;
    const MapElement* element = g_apMapTiles[MapTileIndex(x, y)];
    // Walks the elements of the tile up to its last one and refuses a tile that holds part of a
    // park entrance. The guard ends the walk should the last mark be absent.
    for (size_t guard = 0; element != nullptr && guard < kMapElementStoreSlots; ++guard, ++element) {
        if (element->GetType() == MapElementType::Entrance && element->data[0] == kEntranceKindPark)
            return;
        if (element->IsLastOfTile())
            break;
    }
    S.spawnGhostX = x & ~31;
    S.spawnGhostY = y & ~31;
    S.spawnGhostZ = z;
    S.spawnDirection = static_cast<uint8_t>(direction & 3);
    SelectionShow(S.spawnGhostX, S.spawnGhostY, S.spawnGhostX, S.spawnGhostY);
    MapSelectionFlags |= kMapSelectionArrow;
}

void EditorSpawnPlace()
{
    S.result = 1;
    if (S.spawnGhostX == kGhostNone)
        return;
    GuestSpawnPoint* spawns = g_ParkState.tail.guestSpawnPoints;
    // There are two spawn points: the newest goes to index 0 and the former one moves to index 1,
    // so a third placement drops the oldest.
    spawns[1] = spawns[0];
    const int d = S.spawnDirection & 3;
    // Starts from the tile's middle and goes 15 units along the direction, which stays just inside
    // the edge. For tile 320, 320 and direction 0 this gives x = 320 + 16 - 15 = 321 and y = 336.
    spawns[0].x = static_cast<int16_t>(S.spawnGhostX + 16 + 15 * kStepX[d]);
    spawns[0].y = static_cast<int16_t>(S.spawnGhostY + 16 + 15 * kStepY[d]);
    // The spawn record keeps height in steps of 16 in one byte, so a ghost height of 224 is stored
    // as 14.
    spawns[0].z = static_cast<uint8_t>(S.spawnGhostZ / 16);
    spawns[0].direction = static_cast<uint8_t>(d);
    SelectionHide();
}

// ---- Park entrances -----------------------------------------------------------------------------------

namespace {

// The entrance's tile and its two neighbours across its direction.
void ShowEntranceTiles(int32_t x, int32_t y, int direction)
{
    // The two sides are a quarter turn either way from the direction. For direction 0 at 320, 320
    // they lie at y 288 and 352, and the rectangle between them includes the middle tile. Minimum
    // and maximum are needed because the sides swap order with the direction.
    const int a = (direction + 3) & 3;
    const int b = (direction + 1) & 3;
    const int32_t xa = x + kStepX[a] * kMapTileUnits;
    const int32_t ya = y + kStepY[a] * kMapTileUnits;
    const int32_t xb = x + kStepX[b] * kMapTileUnits;
    const int32_t yb = y + kStepY[b] * kMapTileUnits;
    SelectionShow(std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb));
}

void GhostRemove()
{
    // Lets callers remove the ghost without knowing whether there is one, so it can come first in
    // each step that moves, turns or replaces it.
    if ((s_Ghost.placed & 1) == 0)
        return;
    g_uErrorTitleId = kTextEditorRemoveEntrance;
    GameCommandExecute(kCommandRemoveParkEntrance, s_Ghost.x, s_Ghost.y,
                       kCommandFlagApply | kCommandFlagQuiet | kCommandFlagFree, s_Ghost.height, 0, 0, 0);
    s_Ghost.placed = 0;
}

} // namespace

void EditorEntranceToolStart()
{
    S.result = 1;
    S.entranceToolActive = 1;
    S.entranceToolState = 0;
    S.entranceToolWord = -1;
    S.entranceX = S.entranceY = kNone;
    S.entranceDirection = 0;
    s_Ghost = {};
}

void EditorEntranceToolEnd()
{
    // Order counts: the ghost must be removed through its stored place before the tool goes idle.
    MapSelectionInvalidate();
    GhostRemove();
    S.entranceToolActive = 0;
}

void EditorEntranceToolPlaceGhost(int32_t x, int32_t y, int direction)
{
    S.result = 1;
    GhostRemove();
    S.entranceToolState = 0;
    int32_t height = 0;
    int outDirection = direction;
    // The helper may hand back another direction than the one asked for. The returned one builds
    // the ghost, while S.entranceDirection keeps the request, so later turns start from the
    // player's choice.
    if (ParkEntranceToolHeight(x, y, direction, &height, &outDirection) == nullptr) {
        Fail(kTextEditorPlaceEntrance, kTextNone);
        return;
    }
    S.entranceX = x & ~31;
    S.entranceY = y & ~31;
    S.entranceHeight = height;
    S.entranceDirection = static_cast<uint8_t>(direction & 3);
    ShowEntranceTiles(S.entranceX, S.entranceY, outDirection);
    g_uErrorTitleId = kTextEditorPlaceEntrance;
    const int32_t cost = GameCommandExecute(kCommandPlaceParkEntrance, S.entranceX, S.entranceY,
                                            kCommandFlagApply | kCommandFlagFree | kCommandFlagGhost, height,
                                            outDirection, 0, 0);
    // The tile stays in S.entranceX and S.entranceY after a refusal, so EditorEntranceToolRotate
    // can try the same place again with another direction.
    if (cost == g_iMoneyFail) {
        S.entranceToolState = 0;
        Fail(kTextEditorPlaceEntrance, g_uErrorMessageId);
        return;
    }
    S.entranceToolState = 1;
    // Stored after the command has succeeded, so a placed mark always stands for an entrance that
    // was put on the map.
    s_Ghost = {1, S.entranceX, S.entranceY, height, static_cast<uint8_t>(outDirection & 3)};
}

void EditorEntranceToolPick(int32_t x, int32_t y, const MapElement* hit)
{
    S.result = 1;
    S.entranceToolState = 0;
    MapSelectionInvalidate();
    GhostRemove();
    // Clearing the tile first means a touch outside the map leaves nothing chosen for
    // EditorEntranceRemove or EditorEntranceToolRotate.
    S.entranceX = S.entranceY = kNone;
    if (x < 0 || y < 0 || x >= 8192 || y >= 8192)
        return;
    if (hit != nullptr && hit->GetType() == MapElementType::Entrance && hit->data[0] == kEntranceKindPark) {
        S.entranceToolState = 2;
        S.entranceX = x & ~31;
        S.entranceY = y & ~31;
        S.entranceHeight = hit->baseHeight * 8;
        ShowEntranceTiles(S.entranceX, S.entranceY, hit->typeAndDirection & 3);
        return;
    }
    EditorEntranceToolPlaceGhost(x, y, S.entranceDirection);
}

void EditorEntranceToolRotate(int direction)
{
    MapSelectionInvalidate();
    GhostRemove();
    // Kept even when no tile is chosen, because the next pick on the ground places its ghost with
    // this direction.
    S.entranceDirection = static_cast<uint8_t>(direction & 3);
    if (S.entranceX != kNone)
        EditorEntranceToolPlaceGhost(S.entranceX, S.entranceY, S.entranceDirection);
}

void EditorEntrancePlace()
{
    S.result = 1;
    // State 2, an existing entrance chosen for removal, is turned away here as well as state 0.
    if (S.entranceToolState != 1)
        return;
    S.entranceToolState = 0;
    // The ghost occupies the very tiles the real entrance needs, so it is removed first and the
    // placement works from this copy.
    const EntranceGhost ghost = s_Ghost;
    GhostRemove();
    g_uErrorTitleId = kTextEditorPlaceEntrance;
    if (GameCommandExecute(kCommandPlaceParkEntrance, ghost.x, ghost.y, kCommandFlagApply | kCommandFlagFree,
                           ghost.height, ghost.direction, 0, 0) == g_iMoneyFail)
        Fail(kTextEditorPlaceEntrance, g_uErrorMessageId);
}

void EditorEntranceRemove()
{
    S.result = 1;
    S.entranceToolState = 0;
    MapSelectionInvalidate();
    if (S.entranceX == kNone)
        return;
    g_uErrorTitleId = kTextEditorRemoveEntrance;
    if (GameCommandExecute(kCommandRemoveParkEntrance, S.entranceX, S.entranceY,
                           kCommandFlagApply | kCommandFlagQuiet | kCommandFlagFree, S.entranceHeight / 16, 0, 0,
                           0) == g_iMoneyFail)
        Fail(kTextEditorRemoveEntrance, g_uErrorMessageId);
}

// ---- Map size -------------------------------------------------------------------------------------------

void EditorMapResize(int delta)
{
    // The sign of delta alone matters: -5 shrinks the map by one tile, just as -1 does. At 50 or
    // 256 the size stays and an error is left instead.
    S.result = 1;
    if (delta == 0)
        return;
    const int size = g_uMapSize;
    if (delta < 0) {
        if (size <= kEditorMapSizeMinimum) {
            Fail(kTextEditorMapSmallest, kTextNone);
            return;
        }
        // The size is set before the edges are rebuilt in both branches, so the edge functions
        // meet the new size.
        MapSetSizeWords(size - 1);
        MapMakeEdges();
    } else {
        if (size >= kEditorMapSizeMaximum) {
            Fail(kTextEditorMapLargest, kTextNone);
            return;
        }
        MapSetSizeWords(size + 1);
        MapGrowEdges();
    }
    S.mapSize = g_uMapSize;
    g_DrawSeam.parkMapClear();
    ScreenRefreshAllRequest();
}

// ---- Invention list ---------------------------------------------------------------------------------------

void EditorInventionListEnter()
{
    // Marks from an earlier visit are cleared first. The two marking calls must then come before
    // the build, since it copies the marks into the rows.
    EditorInventionListLeave();
    S.inventionSelected = -1;
    S.inventionName[0] = S.inventionCategory[0] = '\0';
    ResearchMarkRidesInPark();
    ResearchMarkDefaultGroups();
    EditorInventionListBuild();
}

void EditorInventionListLeave()
{
    // A filled list is the sign that the marks were set, so a reset with no list open leaves the
    // research list alone.
    if (!s_aInventions.empty())
        ResearchClearMarks();
    s_aInventions.clear();
    s_aInventions.shrink_to_fit();
    S.inventionEntries = nullptr;
    S.inventionCount = S.inventionPreInvented = S.inventionAfterMarker = S.inventionToInvent = 0;
}

void EditorInventionListBuild()
{
    s_aInventions.clear();
    bool afterMarker = false;
    S.inventionPreInvented = S.inventionToInvent = S.inventionAfterMarker = 0;
    // One row is made for each item up to the end marker, the two inner markers included, so a
    // row's index is also its index in the research list. EditorInventionItemPreview relies on
    // this.
    for (const ResearchItem& entry : g_ParkState.park.researchList) {
        const int32_t item = entry.item;
        if (item == kResearchMarkerEnd)
            break;
        InventionEntry row{};
        if (item == kResearchMarkerInvented || item == kResearchMarkerResearch) {
            std::snprintf(row.name, sizeof row.name, "!");
            row.marker = 1;
            if (item == kResearchMarkerInvented) {
                afterMarker = true;
                // Index of the first row after the invented marker. With five items before it, the
                // marker is row 5 and this becomes 6; it stays 0 if the marker is absent.
                S.inventionAfterMarker = static_cast<int32_t>(s_aInventions.size()) + 1;
            }
        } else {
            // The two marks share the word with the item's own bits and must be removed before the
            // name is looked up.
            const int32_t plain = item & ~(kResearchMarkDefault | kResearchMarkInPark);
            TextFormat(ResearchItemNameId(plain), row.name, sizeof row.name, nullptr);
            row.inPark = (item & kResearchMarkInPark) != 0;
            row.defaultGroup = (item & kResearchMarkDefault) != 0;
            ++(afterMarker ? S.inventionToInvent : S.inventionPreInvented);
        }
        s_aInventions.push_back(row);
    }
    S.inventionCount = static_cast<int32_t>(s_aInventions.size());
    // Taken after the loop, because adding rows can move the vector's storage.
    S.inventionEntries = s_aInventions.data();
}

void EditorInventionListShuffle()
{
    ResearchShuffle();
    EditorInventionListBuild();
}

void EditorInventionListMove(int from, int to)
{
    if (from >= 0 && static_cast<size_t>(from) < std::size(g_ParkState.park.researchList)) {
        const int32_t item = g_ParkState.park.researchList[from].item;
        // Markers are negative, so their mark bits read as set; testing the sign first keeps them
        // movable. Real items that are in the park or in a default group stay where they are.
        if (item < 0 || (item & (kResearchMarkDefault | kResearchMarkInPark)) == 0)
            ResearchMoveEntry(from, to);
    }
    // Rebuilt even after a refused move, so the rows agree with the research list in each case.
    EditorInventionListBuild();
}

void EditorInventionItemPreview(int item)
{
    S.inventionSelected = item;
    S.previewEmpty = 1;
    S.inventionName[0] = S.inventionCategory[0] = '\0';
    // Markers and rows outside the list clear the texts and leave the preview empty.
    if (item < 0 || item >= S.inventionCount || s_aInventions[item].marker != 0)
        return;
    const int32_t research = g_ParkState.park.researchList[item].item & ~(kResearchMarkDefault | kResearchMarkInPark);
    const bool ride = (research & kResearchItemRide) != 0;
    const int type = ride ? kObjectTypeRide : kObjectTypeSceneryGroup;
    const int slot = research & 0xFF;
    // Without a target or a loaded object the picture stays empty, yet the name and category below
    // are still filled in.
    if (DrawTarget* target = EditorPreviewTarget(); target != nullptr && ObjectSlotData(type, slot) != nullptr) {
        DrawTargetFill(target, 0);
        ObjectTypePaintPreview(ObjectSlotData(type, slot), ObjectSlotLength(type, slot), type, target->width / 2,
                               target->height / 2, target, false, nullptr, 0);
        S.previewEmpty = 0;
    }
    std::snprintf(S.inventionName, sizeof S.inventionName, "%s", s_aInventions[item].name);
    TextFormat(static_cast<uint16_t>(kTextCategoryFirst + g_ParkState.park.researchList[item].category),
               S.inventionCategory, sizeof S.inventionCategory, nullptr);
}
