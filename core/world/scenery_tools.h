// The scenery tools, the core side of the scenery construction screen: the
// placement tool (ghosts, height search, scatter) for every scenery kind,
// and the removal and repair tools with their status records.
#pragma once

#include <cstdint>

#include "core/world/map_element.h"

// ---- Placement -------------------------------------------------------------------------
constexpr int kSceneryKindSmall = 0;
constexpr int kSceneryKindPathAddition = 1;
constexpr int kSceneryKindWall = 2;
constexpr int kSceneryKindLarge = 3;
constexpr int kSceneryKindBanner = 4;

// Flags of a placement call.
constexpr uint32_t kSceneryToolApply = 0x01;        // place for real (else show ghosts)
constexpr uint32_t kSceneryToolScatter = 0x02;      // small scenery only
constexpr uint32_t kSceneryToolHeightSearch = 0x04;
constexpr uint32_t kSceneryToolManyHeights = 0x08;  // with 0x04: up to 128 heights

// Ghost flags.
constexpr uint8_t kSceneryGhostSmall = 0x01;
constexpr uint8_t kSceneryGhostPathAddition = 0x02;
constexpr uint8_t kSceneryGhostWall = 0x04;
constexpr uint8_t kSceneryGhostLarge = 0x08;
constexpr uint8_t kSceneryGhostBanner = 0x10;
constexpr uint8_t kSceneryGhostScatter = 0x20;

constexpr int kSceneryScatterCount = 35;
constexpr uint8_t kScenerySignNone = 255;
constexpr uint8_t kScenerySignOpened = 6;
constexpr uint16_t kTextSceneryPlaceTitle = 1161;
constexpr uint16_t kTextSceneryNoPath = 2252;

struct SceneryGhost {
    int32_t x;
    int32_t y;
    uint8_t baseHeight;
    uint8_t item;        // slot; the path's addition for a path addition
    uint8_t direction;   // or the wall's edge
    uint8_t byte0;       // small scenery: the element's byte 0
    int32_t pathType;    // path additions: the path's type and slope
    int32_t pathSlope;
};

struct SceneryScatterEntry {
    int16_t x;
    int16_t y;
    uint8_t direction;
    uint8_t quadrant;
};

struct SceneryToolState {
    uint8_t ghostFlags;
    SceneryGhost single;
    SceneryGhost scatterGhosts[kSceneryScatterCount];
    int scatterGhostCount;
    SceneryScatterEntry scatter[kSceneryScatterCount];
    int32_t lastX, lastY, lastZ;   // the last request; 0xFFFF none
    int32_t lastItem;
    int32_t lastKind;              // 255 none
    uint8_t randomDirection;
    bool heightSearch;
    bool scatterMode;
    int32_t lastCost;              // g_iMoneyFail when none
    uint8_t lastClearance;         // clearance flags of the last small scenery placement
    uint8_t viewToolFlags;         // 4: a ghost lies underground, 5 otherwise (for the view)
};
extern SceneryToolState g_SceneryTool;

void SceneryToolStart();
void SceneryToolEnd();
void SceneryToolRemoveGhosts();
// Returns the placement's cost (or g_iMoneyFail); lower and upper are the
// heights a height search found, sign is 6 when a sign was placed.
int32_t SceneryToolPlace(int32_t x, int32_t y, int32_t z, uint32_t flags, int position, int kind, int item,
                         int rotation, uint32_t colours, int32_t* lower, int32_t* upper, uint8_t* sign);
int32_t SceneryToolPlaceUnpaused(int32_t x, int32_t y, int32_t z, uint32_t flags, int position, int kind, int item,
                                 int rotation, uint32_t colours, int32_t* lower, int32_t* upper, uint8_t* sign);

// ---- Removal and repair ------------------------------------------------------------------
constexpr int32_t kSceneryActionKindOk = 8;
constexpr int32_t kSceneryActionKindFailed = -16;
constexpr int32_t kSceneryActionResultFailed = -16382;
constexpr uint8_t kSceneryToolModeNone = 255;
constexpr uint8_t kSceneryToolModePathAddition = 6;

struct SceneryActionStatus {
    int32_t kind;          // 8, or -16 after a failed query or action
    int32_t result;        // 0, or -16382
    char errorText[512];
    char name[256];
    uint8_t canAct;
    int64_t cost;          // of the action on the current target
    int64_t lastCost;      // of the action just performed
    uint32_t costX, costY, costZ;
};

void SceneryRemoveToolStart(SceneryActionStatus* status);
void SceneryRepairToolStart(SceneryActionStatus* status);
void SceneryRemoveToolPick(int mode, MapElement* element, int32_t x, int32_t y);
void SceneryRemoveToolPickUnpaused(int mode, MapElement* element, int32_t x, int32_t y);
void SceneryRepairToolPick(int mode, MapElement* element, int32_t x, int32_t y);
void SceneryRemoveToolClear();
void SceneryRepairToolClear();
void SceneryRemoveToolApply();
void SceneryRepairToolApply();
