// The tools of the scenario editor's landscape and invention-list steps:
// land and construction rights over a square of tiles, the two guest spawn
// points, park entrances with a ghost preview, the map size and the order of
// the items to be researched. Their fields live in the editor state record
// (core/sim/editor.h); every operation sets its result flag to 1 first and,
// on failure, leaves the title and message in its error text.
#pragma once

#include <cstdint>

struct MapElement;

constexpr uint16_t kTextEditorMapSmallest = 3218;
constexpr uint16_t kTextEditorMapLargest = 3219;
constexpr uint16_t kTextEditorPlaceEntrance = 1811;
constexpr uint16_t kTextEditorRemoveEntrance = 1158;
constexpr int kEditorMapSizeMinimum = 50;
constexpr int kEditorMapSizeMaximum = 256;

// One row of the invention list as the screen shows it.
struct InventionEntry {
    char name[256];
    uint8_t inPark;        // item bit 30: a ride whose vehicle the park uses
    uint8_t defaultGroup;  // item bit 29
    uint8_t marker;        // the markers -1 and -2, named "!"
};

void EditorToolsReset(); // every tool idle, the invention display freed

void EditorLandRightsToolStart();
void EditorLandRightsToolEnd();
void EditorLandRightsToolSetArea(int32_t x, int32_t y, int32_t size);
void EditorLandRightsSetKind(int kind);
void EditorLandRightsApply();
// The square the tool covers (map units, inclusive corners), each bound within 0-8190.
void EditorLandRightsSquare(int32_t x, int32_t y, int32_t size, int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2);

void EditorSpawnToolStart();
void EditorSpawnToolEnd();
void EditorSpawnToolGhost(int32_t x, int32_t y, int32_t z, int direction);
void EditorSpawnPlace();

void EditorEntranceToolStart();
void EditorEntranceToolEnd();
// A touch on the park: hit is the element it found (null or the surface for
// the ground). The ground takes a ghost; a park entrance is chosen for removal.
void EditorEntranceToolPick(int32_t x, int32_t y, const MapElement* hit);
void EditorEntranceToolPlaceGhost(int32_t x, int32_t y, int direction);
void EditorEntranceToolRotate(int direction);
void EditorEntrancePlace();
void EditorEntranceRemove();

void EditorMapResize(int delta);

void EditorInventionListEnter();
void EditorInventionListLeave();
void EditorInventionListBuild();
void EditorInventionListShuffle();
void EditorInventionListMove(int from, int to);
void EditorInventionItemPreview(int item); // the name and category text of one row
