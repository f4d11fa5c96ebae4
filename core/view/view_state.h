// What the views show besides the park itself, set by the model and the
// screens and read by the painters: the rotation of the view being drawn, the
// tools' selection (its rectangle, selected tiles and construction arrow),
// the placement preview (highlight) list, the ghost colours, and the record of
// what a point of a view shows (picking).
#pragma once

#include <cstdint>

struct MapElement;

// ---- The view being drawn -----------------------------------------------------------

extern uint8_t g_uViewRotation;   // 0-3, written by the view renderer and the pick; shared by the drawing threads

// View flags: what a view shows (the paint session keeps the word of the view
// being drawn).
enum ViewFlag : uint16_t {
    kViewFlagUnderground = 1 << 0,
    kViewFlagHideSupports = 1 << 3,
    kViewFlagHeightLabels = 1 << 4,
    kViewFlagTrackHeights = 1 << 5,
    kViewFlagPathHeights = 1 << 6,
    kViewFlagGridLines = 1 << 7,
    kViewFlagLandOwnership = 1 << 8,   // and guest arrival points in the scenario editor
    kViewFlagConstructionRights = 1 << 9,
    kViewFlagSeeThroughLand = 1 << 12,
    kViewFlagHideLandEdges = 1 << 13,
    kViewFlagHideEntities = 1 << 14,
};

// Ghost colour words by the construction-marker option: remap 47 (colour 15
// over the whole image) or see-through map 85.
constexpr uint32_t kGhostColours[2] = {0x21780000, 0x42A80000};

// ---- Picking ------------------------------------------------------------------------

// What a paint struct shows, for picking. Previews (ghosts) add 128.
enum PaintInteractionKind : uint8_t {
    kInteractionNone = 0,
    kInteractionTerrain = 1,
    kInteractionEntity = 2,
    kInteractionRide = 3,          // track pieces and the banners of a ride's queue
    kInteractionWater = 4,
    kInteractionSmallScenery = 5,
    kInteractionFootpath = 6,
    kInteractionPathAddition = 7,
    kInteractionParkEntrance = 8,
    kInteractionWall = 9,
    kInteractionLargeScenery = 10,
    kInteractionEntrance = 11,
    kInteractionBanner = 12,
};
constexpr uint8_t kInteractionGhost = 128;

// What a pick makes of each kind: the kind it reports (the kind - 1 for kinds
// 1 to 10, a banner 10, an entrance or exit -1, 255 for none) and the bit that
// lets a pick mask take the kind. The bit follows the reported kind, so the
// masks' bit 11 and above stay free for the search variants; an entrance or
// exit answers to the rides' bit.
struct InteractionPick {
    int32_t kind;
    uint32_t maskBit;
};
constexpr InteractionPick kInteractionPicks[] = {
    {255, 0},        // none
    {0, 0x001},      // terrain
    {1, 0x002},      // entity
    {2, 0x004},      // ride
    {3, 0x008},      // water
    {4, 0x010},      // small scenery
    {5, 0x020},      // footpath
    {6, 0x040},      // path addition
    {7, 0x080},      // park entrance
    {8, 0x100},      // wall
    {9, 0x200},      // large scenery
    {-1, 0x004},     // entrance or exit
    {10, 0x400},     // banner
};
// The entry of a kind, ghost or not; unknown kinds give none.
constexpr const InteractionPick& InteractionPickOf(uint8_t kind)
{
    const uint8_t base = kind & static_cast<uint8_t>(~kInteractionGhost);
    return base < sizeof(kInteractionPicks) / sizeof(kInteractionPicks[0]) ? kInteractionPicks[base]
                                                                            : kInteractionPicks[0];
}

// Every paint struct copies the current record; picking reports it.
struct PaintInteraction {
    uint8_t kind;     // PaintInteractionKind, + 128 for previews
    int16_t mapX;     // world units
    int16_t mapY;
    void* pThing;     // the MapElement, or the Entity for kind 2
};

// ---- Tool selection -----------------------------------------------------------------

// The selection of the construction tools: a rectangle of tile corners and
// what part of a tile it takes (0-3 a corner, 4 the whole tile, others edges).
struct ToolSelection {
    int32_t x1;
    int32_t x2;
    int32_t y1;
    int32_t y2;
    uint8_t kind;
};
constexpr uint16_t kToolSelectionShown = 0x0001;
constexpr uint16_t kToolSelectionTiles = 0x0002;
constexpr uint16_t kToolSelectionTool = 0x0010;
extern uint16_t g_uToolSelectionFlags;
extern ToolSelection g_ToolSelection;

// MapSelectionFlags bits.
constexpr uint16_t kMapSelectionRectangle = kToolSelectionShown; // the rectangle is shown
constexpr uint16_t kMapSelectionTilesShown = 0x0002;  // the selected-tiles list is shown
constexpr uint16_t kMapSelectionArrow = 0x0004;       // the construction arrow is shown
constexpr uint16_t kMapSelectionTilesMarked = 0x0008; // the listed tiles take the second colour
constexpr uint16_t kMapSelectionToolBit = 0x0010;     // kept for the tools

// Selection kinds the surface painter shows.
constexpr uint8_t kMapSelectionKindCornerFirst = 0;   // 0-3: one corner (+x +y, +x -y, -x -y, -x +y)
constexpr uint8_t kMapSelectionKindTile = 4;
constexpr uint8_t kMapSelectionKindWater = 5;
constexpr uint8_t kMapSelectionKindQuarterFirst = 6;  // 6-9: one quarter of the tile
constexpr uint8_t kMapSelectionKindEdgeFirst = 10;    // 10-13: one edge, by map direction

struct MapSelectionTile {
    int16_t x;             // world units; x = -1 ends the list
    int16_t y;
};
// Track pieces list up to 16 tiles and a placed design every tile it covers.
constexpr int kMapSelectionTilesCapacity = 512;

struct ConstructionArrowRecord {
    int16_t x;             // world units
    int16_t y;
    int16_t z;
    uint8_t direction;     // 0-3 straight, 4-7 the maze cursor, 8-11 diagonal
};

// The tool selection's flags under the name the painters know them by; the
// rectangle and its kind (kMapSelectionKind...) are g_ToolSelection, both
// ends inclusive.
inline uint16_t& MapSelectionFlags = g_uToolSelectionFlags;
extern MapSelectionTile MapSelectionTiles[kMapSelectionTilesCapacity + 1]; // room for the end marker
extern ConstructionArrowRecord ConstructionArrow;

// Visits the listed tiles up to the end marker.
template <typename Visit>
void ForEachMapSelectionTile(Visit visit)
{
    for (int i = 0; i < kMapSelectionTilesCapacity && MapSelectionTiles[i].x != -1; i++)
        visit(MapSelectionTiles[i]);
}

// ---- Highlight list -------------------------------------------------------------------

// The scenery tools fill the highlight (placement preview) list with up to
// 3,200 elements (every piece of a large scenery item, a cleared area).
constexpr int kPaintHighlightCapacity = 3200;

// Highlight (placement preview) list the painters consult. The tools fill it
// through PaintHighlightAdd (core/world/picking.h), which keeps each element
// findable across store changes.
struct PaintHighlightList {
    const MapElement* apElements[kPaintHighlightCapacity];
    uint16_t count;
    uint16_t mode;               // highlight mode flags (4 large scenery, 16 small scenery, 32 walls, ...)
    uint32_t colour;             // remap number of highlighted elements (0-127)
};
// Written between renders only: the drawing threads read it where it lies.
extern PaintHighlightList g_PaintHighlight;

void PaintHighlightClear();
// True when the highlight list holds the element.
bool PaintHighlightContains(const MapElement* pElement);
