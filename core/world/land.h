// Land: the height of the land at any point, the park's ownership of each tile
// and the rights commands, the surface updates of the tick (grass, fountains,
// scenery ageing), and the commands that shape the land with the tool
// operations the terraforming screens call.
#pragma once

#include <cstdint>

#include "core/base/game_command.h"
#include "core/world/map_element.h"

struct ImageSet;

// ---- Texts ------------------------------------------------------------------------

constexpr uint16_t kTextLandTooLow = 877;
constexpr uint16_t kTextLandTooHigh = 878;
constexpr uint16_t kTextLandLowerTitle = 879;
constexpr uint16_t kTextLandRaiseTitle = 880;
constexpr uint16_t kTextLandOffMap = 1028;
constexpr uint16_t kTextLandSupportsTooTall = 1364;
constexpr uint16_t kTextLandStyleTitle = 1387;
constexpr uint16_t kTextLandBuyTitle = 1725;
constexpr uint16_t kTextLandNotForSale = 1726;
constexpr uint16_t kTextLandRightsNotForSale = 1727;
constexpr uint16_t kTextLandBuyRightsTitle = 1728;
constexpr uint16_t kTextLandNotOwned = 1729;
constexpr uint16_t kTextLandGamePaused = 2214;
constexpr uint16_t kTextLandForbidden = 2853;
constexpr uint16_t kTextLandTooCloseToEdge = 3220;
constexpr uint16_t kTextClearSceneryTitle = 3443;

// ---- The surface element ----------------------------------------------------------
// Byte 0: bits 0-1 terrain style bits 3-4, bit 6 water locked, bit 7 edge
// style bit 3. Byte 4 (data[0]): bits 0-4 slope, 5-7 edge style bits 0-2.
// Byte 5: bits 0-4 water level, 5-7 terrain style bits 0-2. Byte 6: grass.
// Byte 7: ownership.

constexpr uint8_t kSlopeMask = 0x1F;
constexpr uint8_t kSlopeCornersMask = 0x0F;
constexpr uint8_t kSlopeSteep = 0x10;
constexpr uint8_t kSurfaceWaterLocked = 0x40;  // byte 0: the water primitive leaves this tile alone
constexpr uint8_t kWaterLevelMask = 0x1F;
constexpr uint8_t kGrassLengthCut = 1;

// Ownership byte (byte 7).
constexpr uint8_t kOwnershipEdgesMask = 0x0F;    // the owned neighbours of an unowned tile
constexpr uint8_t kOwnershipEdgePlusY = 0x01;
constexpr uint8_t kOwnershipEdgePlusX = 0x02;
constexpr uint8_t kOwnershipEdgeMinusY = 0x04;
constexpr uint8_t kOwnershipEdgeMinusX = 0x08;
constexpr uint8_t kOwnershipRights = 0x10;       // the park may build above and below the land
constexpr uint8_t kOwnershipOwned = 0x20;
constexpr uint8_t kOwnershipRightsForSale = 0x40;
constexpr uint8_t kOwnershipForSale = 0x80;

inline uint8_t SurfaceSlope(const MapElement& e) { return e.data[0] & kSlopeMask; }
inline uint8_t SurfaceWaterLevel(const MapElement& e) { return e.data[1] & kWaterLevelMask; }
inline uint8_t SurfaceTerrainStyle(const MapElement& e)
{
    return static_cast<uint8_t>((e.typeAndDirection & 0x03) << 3 | e.data[1] >> 5);
}
inline uint8_t SurfaceEdgeStyle(const MapElement& e)
{
    return static_cast<uint8_t>((e.typeAndDirection & 0x80) >> 4 | e.data[0] >> 5);
}
inline uint8_t SurfaceOwnership(const MapElement& e) { return e.data[3]; }
inline bool SurfaceIsOwned(const MapElement& e) { return (e.data[3] & kOwnershipOwned) != 0; }
// Height units of the highest corner above the base: 0, 2, or 4 on a steep slope.
inline int SurfaceSlopeRise(uint8_t slope)
{
    return (slope & kSlopeSteep) != 0 ? 4 : (slope & kSlopeCornersMask) != 0 ? 2 : 0;
}
inline int SurfaceTopHeight(const MapElement& e) { return e.baseHeight + SurfaceSlopeRise(SurfaceSlope(e)); }
// The steep slope whose top is corner k.
constexpr uint8_t kSteepTopOfCorner[4] = {0x1B, 0x17, 0x1E, 0x1D};
// Height units of corner k (0 +x +y, 1 +x -y, 2 -x -y, 3 -x +y) above the
// base. Inline: the surface painter asks it twelve times a tile.
constexpr int SurfaceCornerRise(uint8_t slope, int corner)
{
    if ((slope & (1 << (corner & 3))) == 0)
        return 0;
    return (slope & kSlopeMask) == kSteepTopOfCorner[corner & 3] ? 4 : 2;
}

// ---- Height and ownership ---------------------------------------------------------

extern int16_t g_iLandHeight;  // land surface at the point of the last LandHeightAt, z units
extern int16_t g_iWaterHeight; // water surface there (level x 16); 0 without water
extern int16_t g_iLandBase;    // the tile's base height x 8
extern uint8_t g_bOwnershipChanged; // bit 0: the ownership setting changed a tile

// The surface of the tile under (x, y) with the three globals filled for the
// point; null (and the globals 0) off the 0-8191 square.
MapElement* LandHeightAt(int32_t x, int32_t y);
bool LandIsOwned(int32_t x, int32_t y);                // else error 1729
bool LandCanBuildAt(int32_t x, int32_t y, int32_t z); // owned, or rights and z clear of the land; else 1729
void LandUpdateOwnershipEdges(int32_t x, int32_t y);
void LandClearGuestSpawnsAt(int32_t x, int32_t y); // unsets the guest spawn points on the tile with corner (x, y)

// Command 35 types.
constexpr int32_t kLandRightsBuyLand = 0;
constexpr int32_t kLandRightsUpdateEdges = 1;
constexpr int32_t kLandRightsBuyRights = 2;
constexpr int32_t kLandRightsClearRights = 3;
constexpr int32_t kLandRightsSetForSale = 4;
constexpr int32_t kLandRightsSetRightsForSale = 5;
constexpr int32_t kLandRightsSetOwnership = 6; // and above: ownership bits 4-7 = value

// 35: land rights of one tile.
void LandRights(int32_t x, int32_t y, GameCommandFlags flags, int32_t type, int32_t value, int32_t, int32_t,
                int32_t* cost, int32_t*, int32_t*);
// 56: ownership value over an area (apply pass only; costs nothing).
void LandRightsArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t value, int32_t,
                    int32_t* cost, int32_t*, int32_t*);

// What LandBuyRights hands back to the facade.
constexpr int32_t kLandBuyFailed = -16382;
struct LandBuyResult {
    int32_t status;       // 0, or kLandBuyFailed
    int32_t result;       // the command's result
    char text[512];       // title and reason of a failure
    int32_t x;            // the command's position
    int32_t y;
    int32_t z;
};
void LandBuyRights(bool buyLand, int32_t x, int32_t y, LandBuyResult* result);

// ---- Surface updates ----------------------------------------------------------------

constexpr int kSurfaceUpdateTilesPerTick = 43;
void SurfaceUpdateTick(); // once per simulation tick
// Something other than a wall lies on the tile's land (behind the surface in
// its run, reaching above its base and starting at most a slope above it):
// its grass stays cut.
bool LandIsCovered(int32_t x, int32_t y, const MapElement& surface);
// The tile the surface update visits at a cursor value: the even bits of the
// cursor reversed give x, the odd bits reversed give y.
void SurfaceUpdateTileOf(uint16_t cursor, int* tileX, int* tileY);

// ---- Land commands --------------------------------------------------------------------

// Corner tables: rows 0-3 the corners (+x +y, +x -y, -x -y, -x +y), row 4 the
// whole tile; entry = the new slope, with kLandCornerMovesBase when the base
// also moves a step (up when raising, down when lowering).
constexpr uint8_t kLandCornerMovesBase = 0x20;
constexpr int kLandCornerRows = 5;
constexpr int kLandWholeTile = 4;
extern const uint8_t LandCornerRaiseTable[kLandCornerRows][32];
extern const uint8_t LandCornerLowerTable[kLandCornerRows][32];

constexpr int kTerrainStyleCount = 14;
constexpr int kEdgeStyleCount = 16;
extern const int32_t TerrainStylePriceTable[kTerrainStyleCount];
constexpr int32_t kEdgeStylePrice = 100;
constexpr int32_t kLandSetHeightPrice = 200;

extern uint8_t g_bLandToolSilent;   // the land and water commands play no sound while set
extern uint8_t g_bLandStyleChanged; // command 20 found a tile to change

// 1: one tile to a height (units) and slope; the primitive of the land commands.
void LandSetHeight(int32_t x, int32_t y, GameCommandFlags flags, int32_t height, int32_t slope, int32_t, int32_t,
                   int32_t* cost, int32_t*, int32_t*);
// 20: terrain and edge style over an area (-1 keeps a style).
void LandSetStyleArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t terrainStyle,
                      int32_t edgeStyle, int32_t* cost, int32_t*, int32_t*);
// 23 and 24: raise the lowest or lower the highest tiles of an area, by the
// selection kind.
void LandRaiseArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t kind, int32_t,
                   int32_t* cost, int32_t*, int32_t*);
void LandLowerArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t kind, int32_t,
                   int32_t* cost, int32_t*, int32_t*);
// 25: the mountain tool; a negative direction lowers.
void LandSmoothMountain(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t direction,
                        int32_t, int32_t* cost, int32_t*, int32_t*);
// 57: clear the small scenery, walls and large scenery of an area.
void ClearSceneryArea(int32_t x1, int32_t y1, GameCommandFlags flags, int32_t x2, int32_t y2, int32_t, int32_t,
                      int32_t* cost, int32_t*, int32_t*);

// Placement preview flags of the clear-scenery tool.
constexpr uint16_t kPreviewLargeScenery = 0x0004;
constexpr uint16_t kPreviewSmallScenery = 0x0010;
constexpr uint16_t kPreviewWalls = 0x0020;
constexpr uint16_t kPreviewClearScenery = 0x3000;

// ---- Tool operations of the terraforming screens ------------------------------------------

// The surface of (x, y) with the height range a tool works on: the water
// surface twice when there is water at or above the land (and not landOnly),
// else the base and the top of the land, in z units.
MapElement* LandToolHeightAt(int32_t x, int32_t y, int32_t* low, int32_t* high, bool landOnly);
void LandToolQueryCosts(int32_t* raiseCost, int32_t* lowerCost);
int32_t LandToolLower(GameCommandFlags flags);
int32_t LandToolRaise(GameCommandFlags flags);
int32_t LandToolApply(bool raise, int32_t* result, bool silent);
int32_t LandStyleToolApply(int32_t terrainStyle, int32_t edgeStyle, bool query, uint8_t* changed);
int32_t ClearSceneryTool(bool preview, int32_t* result);

// Icons of the terraforming screen: one per terrain style and edge style.
constexpr uint32_t kImageTerrainStyleFirst = 5614;
constexpr uint32_t kImageEdgeStyleFirst = 5628;
constexpr int kEdgeStyleIconCount = 4;
struct TerraformStyleImages {
    ImageSet* terrain; // kTerrainStyleCount sets
    ImageSet* edges;   // kEdgeStyleIconCount sets
};
void TerraformStyleImagesInit(const TerraformStyleImages& screen);
