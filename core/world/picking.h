// Map picking and the construction tools' selection: what a touch on a view
// hits (by painting the touched pixel and asking the paint session for its
// topmost struct), the subjects of screens and news on the map, the tools'
// map points, and the selection rectangle.
#pragma once

#include <cstdint>

#include "core/base/facade_calls.h"
#include "core/view/view_state.h"

struct MapElement;
struct PaintInteraction;
struct Entity;

// The selection of the construction tools (its rectangle, flags, selected
// tiles and construction arrow) and the placement preview list are
// core/view/view_state.h; the tools' own settings follow.
extern int32_t g_iToolSelectionSize;      // tiles along each side, as SelectionSetRectangle set it
extern int32_t g_iToolSelectionValue;
extern uint8_t g_uToolSelectedTilesMarker;
extern uint16_t g_uHighlightMarker;       // kHighlightMarkerOn when on, else 0
constexpr uint16_t kHighlightMarkerOn = 12289;
extern uint8_t g_uLandToolMode;    // 0 = the mountain tool

// Invalidate every tile of the shown rectangle and the arrow's tile; the
// tiles of the shown list.
void MapSelectionInvalidate();
void MapSelectionTilesInvalidate();

// The placement preview (highlight) list of core/view/view_state.h, kept
// findable across store changes. Adds the element of the tile at (x, y);
// false when the list is full.
bool PaintHighlightAdd(const MapElement* element, int32_t x, int32_t y);
// Invalidates the tile of every element in the placement preview list.
void MapPreviewInvalidate();
// Re-finds the elements of the highlight list after the store changed (before
// view 0 is drawn); elements that are gone leave the list.
void RememberedElementsRefind();

// ---- Picking --------------------------------------------------------------------------

// Pick masks: the bit of the kind a pick reports takes it (bit k - 1 for the
// painter's interaction kinds k = 1 terrain, 2 entity, 3 ride, 4 water,
// 5 small scenery, 6 footpath, 7 path addition, 8 park entrance, 9 wall,
// 10 large scenery; bit 10 a banner; an entrance or exit the ride's bit 2:
// kInteractionPicks); the high bits select search variants.
constexpr uint32_t kPickMaskTerrain = 0x0001;
constexpr uint32_t kPickMaskEntity = 0x0002;
constexpr uint32_t kPickMaskRide = 0x0004;
constexpr uint32_t kPickMaskFootpath = 0x0020;
constexpr uint32_t kPickMaskBanner = 0x0400;
constexpr uint32_t kPickMaskThings = 0x07FE;            // every kind but the land
constexpr uint32_t kPickMaskToggleUnderground = 0x0800; // ViewPickAt: bit 0 follows the underground view
constexpr uint32_t kPickMaskSeeThrough = 0x1000;       // ViewPickAt: the view's see-through bits off
constexpr uint32_t kPickMaskLandLast = 0x6800;          // things on the land win over the land
constexpr uint32_t kPickMaskNoEffects = 0x40000;        // effects are not touched
constexpr uint32_t kPickMaskExact = 0x80000;            // with a mouse: the touched pixel alone

constexpr int kPickOffsetsSingle = 1;
constexpr int kPickOffsetsNear = 37;
constexpr int kPickOffsetsWide = 177;
struct PickOffset {
    int8_t dx;
    int8_t dy;
};
const PickOffset* PickOffsetTable(int count); // count: one of the three sizes above

// Subject codes (low byte; the index sits above it).
enum PickSubject : int32_t {
    kSubjectMap = 0,
    kSubjectFootpath = 2,
    kSubjectPathAddition = 3,
    kSubjectScenery = 4,
    kSubjectBanner = 5,
    kSubjectSign = 6,
    kSubjectRide = 7,
    kSubjectPerson = 8,
    kSubjectParkEntrance = 9,
    kSubjectVehicle = 14,   // SubjectLocate only: becomes a person or a ride
    kSubjectNone = -1,
};

struct PickResult {
    int32_t state;          // 1 picked, -1 nothing, 2 picked by subject
    int32_t kind;           // interaction kind - 1 (kinds 1-10), -1 (11), 10 (12); 255 none
    int32_t x, y, z;        // world units; z = base height x 8 for elements
    int32_t subjectCode;    // index << 8 | subject, or kSubjectNone
    uint8_t subjectKind;    // the code's low byte
    void* pThing;           // the MapElement or Entity
    uint8_t elementFlags;   // the element's flag byte and bytes 4-7
    uint8_t elementData[4];
    int32_t elementX, elementY, elementZ;
    uint8_t isElement;      // 1 map element, 0 entity
    // The facade's exact point on a picked tile of land (world units) and
    // its quarter x, quarter y and nearest edge; 255 when not worked out.
    int32_t pointX, pointY, pointZ;
    uint8_t pointBytes[3];
};

// The pick with the mask's view bits first applied to the view flags.
const PaintInteraction* ViewPickAt(const ViewportView* view, int rotation, uint16_t viewFlags, int32_t x, int32_t y,
                                   uint32_t mask, PickResult* result);
// Picks under pixel (x, y) of the view (null: nothing); fills result when given.
const PaintInteraction* MapPick(const ViewportView* view, int rotation, uint16_t viewFlags, int32_t x, int32_t y,
                                uint32_t mask, PickResult* result);
void PickClassify(const PaintInteraction* picked, PickResult* result, bool includeEffects);
// The map point a construction tool works on; false when nothing fits.
bool PickToolPosition(const ViewportView* view, int rotation, uint16_t viewFlags, int32_t x, int32_t y,
                      int32_t* outX, int32_t* outY, int32_t* outZ, bool* isWater, bool* isPath, bool exact);
// When the last pick is a footpath with edge bit 2: its tile centre, height,
// the neighbouring point across the path and the direction and its reverse.
bool PickPathEdge(int32_t* x, int32_t* y, int32_t* z, int32_t* nextX, int32_t* nextY, int* direction,
                  int* reverse);
bool PickTile(int32_t x, int32_t y, PickResult* result);
bool SubjectLocate(int subjectKind, int32_t index, PickResult* result);
// A news item's subject on the map: kind 0 a point (index = x | y << 16),
// 7 a ride, 8 a person.
bool NewsSubjectLocate(int subjectKind, int32_t index, PickResult* result);
// A touched effect entity: a balloon pops or hops, a bird calls.
void EffectTouch(Entity* effect);

bool MapPointValid(int32_t x, int32_t y, int32_t z);
// 0 with the point kept when inside; else 1 with the clamped point + 16 and
// the surface height x 8.
int MapClampPoint(int32_t x, int32_t y, int32_t* outX, int32_t* outY, int32_t* outZ);
void SelectionCentre(bool useWater, int32_t* x, int32_t* y, int32_t* z);
void TileCentre(int32_t tileX, int32_t tileY, int32_t* x, int32_t* y, int32_t* z);
void MapToViewScreen(const ViewportView* view, int rotation, int32_t x, int32_t y, int32_t z, int32_t* sx,
                     int32_t* sy);

// ---- The selection --------------------------------------------------------------------

void SelectionEnd();
void ToolSelectionClear();
void SelectionSetRectangle(int32_t tileX, int32_t tileY, int32_t size, int32_t value);
void PreviewClear();
void HighlightMarkerSet(bool on);
