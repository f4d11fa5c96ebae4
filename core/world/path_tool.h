// The footpath construction tool: the core side of the path construction
// screen. The screen starts and ends it, picks tiles, sends button presses as
// input codes and reads back the status record the tool rewrites after every
// step; the tick keeps a ghost of the next piece and a blinking arrow.
#pragma once

#include <cstdint>

#include "core/view/image_set.h"

// Modes of the tool.
constexpr uint8_t kPathToolPoint = 0;       // a tapped tile gets a path (or its path is changed or removed)
constexpr uint8_t kPathToolChooseStart = 1; // build mode, choosing where to start
constexpr uint8_t kPathToolBuilding = 2;    // building on from a path or entrance
constexpr uint8_t kPathToolFirstPiece = 3;  // building the first piece on bare land

// Input codes of PathToolInput.
enum PathToolCode : int {
    kPathToolCodePath = 0,
    kPathToolCodeQueue = 1,
    kPathToolCodeDirectionFirst = 2, // 2-5: screen directions 0-3
    kPathToolCodeSlopeDown = 6,
    kPathToolCodeFlat = 7,
    kPathToolCodeSlopeUp = 8,
    kPathToolCodePlace = 9,
    kPathToolCodeBuild = 10,
    kPathToolCodeRemove = 11,
    kPathToolCodeRemoveLast = 12,
    kPathToolCodePlaceToo = 13,
    kPathToolCodePointMode = 14,
    kPathToolCodeBuildMode = 15,
    kPathToolCodeClearGhost = 16,
};

// The title of a refused path placement.
constexpr uint16_t kTextPathBuildTitle = 1176;

constexpr int32_t kPathToolStatusError = -16382;
constexpr int kPathToolTypeCapacity = 16;

// What the tool reports to its screen. Button bytes: 0 unavailable, 1
// available, 2 the current choice.
struct PathToolStatus {
    int32_t kind;               // 12 after every update; 13 right after a build or removal that costs money
    int32_t result;             // 0, or kPathToolStatusError when an error is to be shown
    uint16_t errorId;           // the last error reported; 0xFFFF none
    uint8_t newError;           // 1 when errorText was formatted by this update
    char errorText[512];        // title, a line break, the message
    int32_t errorX, errorY, errorZ;
    int64_t costShown;
    int64_t lastCost;
    int32_t costX, costY, costZ;
    uint8_t typeCount;
    uint8_t selectedIndex;
    uint8_t typeSlots[kPathToolTypeCapacity];
    ImageSet pathIcons[kPathToolTypeCapacity];
    ImageSet queueIcons[kPathToolTypeCapacity];
    uint8_t toolOpen;
    uint8_t notEditor;          // 1 outside the scenario editor
    uint8_t arrows[4];          // by screen direction
    uint8_t slopeDown, flat, slopeUp;
    uint8_t place, build, remove, removeLast, change;
    uint8_t pointMode, buildMode;
    int64_t placeCost, changeCost, removeCost;
    int32_t lastPieceX, lastPieceY, lastPieceZ; // -1 none
    int32_t previewViewport;
};

void PathToolStart(PathToolStatus* status);
void PathToolEnd();
void PathToolSelectType(int listIndex);
void PathToolInput(int code);
// x, y world units, z world z; direction 255 none; kind non-zero for an entrance.
void PathToolPick(int32_t x, int32_t y, int32_t z, int direction, int kind);
void PathToolPickUnpaused(int32_t x, int32_t y, int32_t z, int direction, int kind);
void PathToolRefreshArrows();
void PathToolTick(); // every simulation tick, also when paused

// The footpath type the tool places is kept across work that rebuilds the
// tool's type list.
void PathToolSaveSelectedType();
void PathToolRestoreSelectedType();
void PathToolBuildTypeList(); // the footpath types the player may choose

// The view's tool flags the tool asks for (0 none, 1 underground, 2 build
// mode, 3 above ground); the facade reads them.
uint8_t PathToolViewFlags();
uint8_t PathToolMode();
bool PathToolIsActive();
