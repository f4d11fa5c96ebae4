// The land surface painter.
//
//   tables          slope images, terrain and edge styles, grass, tunnels, fences,
//                   blending, the segment setters
//   the tile        neighbours and corner heights
//   edges           cliff faces, far caps, tunnel mouths and water walls
//   PaintSurface    the painter, step by step
#include "draw/terrain_paint.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "core/base/config.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/park_state.h"
#include "core/people/staff.h"
#include "core/world/entity_pool.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "draw/draw_target.h"
#include "draw/paint_session.h"
#include "draw/sprite.h"
#include "draw/supports.h"
#include "draw/tile_paint.h"
#include "draw/tunnels.h"

uint8_t g_bDesignerSolidLand = 0;

// ---- Tables -----------------------------------------------------------------------------

namespace {

// The slope images of a terrain style lie in the order of the support feet:
// kSupportSlopeIndex (draw/supports.h) picks the image of a slope code.
constexpr int kSlopeImages = kSupportSlopeShapes;

// The slope codes turned by each view rotation, and the steps (16 z units)
// that each corner of a turned slope lies above the base: looked up, since the
// painter asks them for its own tile and its four neighbours.
struct SlopeTables {
    uint8_t rotated[4][kSlopeMask + 1];
    uint8_t cornerSteps[kSlopeMask + 1][4];
};
constexpr SlopeTables MakeSlopeTables()
{
    SlopeTables tables{};
    for (int slope = 0; slope <= kSlopeMask; slope++) {
        for (int rotation = 0; rotation < 4; rotation++)
            tables.rotated[rotation][slope] = SurfaceRotatedSlope(static_cast<uint8_t>(slope), rotation);
        for (int corner = 0; corner < 4; corner++)
            tables.cornerSteps[slope][corner] =
                static_cast<uint8_t>(SurfaceCornerRise(static_cast<uint8_t>(slope), corner) / 2);
    }
    return tables;
}
constexpr SlopeTables kSlopeTables = MakeSlopeTables();

uint8_t RotatedSlope(const MapElement& e, int rotation) { return kSlopeTables.rotated[rotation & 3][SurfaceSlope(e)]; }

struct TerrainStyleImages {
    uint32_t plain;
    uint32_t grid;
    uint32_t overlay;    // grid lines alone, attached to the land
};
constexpr int kTerrainStyleCount = 14;
constexpr int kTerrainStyleOddRotationRow = 14;
constexpr uint8_t kTerrainStyleOddRotationSwap = 5;  // drawn with row 14 in views of odd rotation
constexpr std::array<TerrainStyleImages, kTerrainStyleCount + 1> kTerrainStyles = {{
    {1947, 1966, 1985},                      // 0 grass
    {2118, 2137, 2156},                      // 1
    {2517, 2536, 2555},                      // 2
    {2574, 2593, 2612},                      // 3
    {2346, 2365, 2384},                      // 4
    {2403, 2422, 2441},                      // 5
    {2232, 2251, 2270},                      // 6
    {2175, 2194, 2213},                      // 7
    {0x20E008F1, 0x20E00904, 0x20E00917},    // 8: one image set in remap colour 28
    {0x209008F1, 0x20900904, 0x20900917},    // 9: colour 18
    {0x202808F1, 0x20280904, 0x20280917},    // 10: colour 5
    {0x207008F1, 0x20700904, 0x20700917},    // 11: colour 14
    {2061, 2080, 2099},                      // 12
    {2004, 2023, 2042},                      // 13
    {2460, 2479, 2498},                      // 14: style 5 in views of odd rotation
}};
constexpr uint32_t kSeeThroughKeepMask = 0x9C07FFFF;
constexpr uint32_t kSeeThroughColour = 0x41A00000;   // see-through through palette map 52

// Grass of style 0 at the closest zoom, by (grid flag) + 2 x (tile x bit 5) + 4 x (tile y bit 5).
constexpr std::array<uint32_t, 8> kGrassLong = {{2771, 2790, 2809, 2828, 2847, 2866, 2885, 2904}};   // length 4, 5
constexpr std::array<uint32_t, 8> kGrassLonger = {{2923, 2942, 2961, 2980, 2999, 3018, 3037, 3056}}; // length 6
// Length 0, by (grid flag) + 2 x view rotation.
constexpr std::array<uint32_t, 8> kGrassBare = {{2733, 2752, 2695, 2714, 2733, 2752, 2695, 2714}};

struct EdgeStyleImages {
    uint32_t nearFaces;
    uint32_t undergroundFaces;
    uint32_t waterFaces;
    uint32_t farCaps;
    uint32_t tunnels;
};
constexpr int kEdgeStyleCount = 4;
constexpr std::array<EdgeStyleImages, kEdgeStyleCount> kEdgeStyles = {{
    {1611, 1631, 1621, 1641, 1647}, // 0
    {1779, 1799, 1789, 1809, 1815}, // 1
    {1695, 1715, 1705, 1725, 1731}, // 2
    {1863, 1883, 1873, 1893, 1899}, // 3
}};
// Within a face group: +0 full block, +1 / +2 top pieces (second corner
// lower / higher), +3 / +4 bottom pieces (neighbour's first / second corner
// higher); sides B and C +5.
constexpr uint32_t kFaceFull = 0, kFaceTopSecondLower = 1, kFaceTopSecondHigher = 2;
constexpr uint32_t kFaceBottomFirstHigher = 3, kFaceBottomSecondHigher = 4, kFaceOtherSides = 5;

struct TunnelType {
    uint8_t height;      // steps of 16 the mouth takes in the face
    uint8_t box;         // box height in steps
    int8_t offset;       // box bottom from the mouth's base, z units
    uint8_t fallback;    // type drawn when the mouth does not fit under the land
};
constexpr int kTunnelTypeCount = 16;
constexpr std::array<TunnelType, kTunnelTypeCount> kTunnelTypes = {{
    {2, 2, 0, 0},     // 0
    {3, 3, 0, 0},     // 1
    {3, 5, -32, 0},   // 2
    {3, 3, 0, 3},     // 3
    {4, 4, 0, 3},     // 4
    {4, 6, -48, 3},   // 5
    {2, 2, 0, 6},     // 6
    {3, 3, 0, 6},     // 7
    {3, 5, -32, 6},   // 8
    {3, 3, 0, 6},     // 9
    {2, 3, -16, 10},  // 10
    {2, 3, -16, 11},  // 11
    {2, 3, -16, 12},  // 12
    {3, 4, -16, 13},  // 13
    {2, 3, -16, 14},  // 14
    {3, 4, -16, 14},  // 15
}};
// Types 0-11 have images of their own, 4 apart; 12-15 share those of 0, 3, 6, 9.
constexpr uint32_t TunnelImageBase(uint32_t tunnels, int type)
{
    return type < 12 ? tunnels + 4u * static_cast<uint32_t>(type) : tunnels + 12u * static_cast<uint32_t>(type - 12);
}
// +0 back and +1 front on side A, +2 back and +3 front on side B.
constexpr uint32_t kTunnelBack = 0, kTunnelFront = 1, kTunnelSideB = 2;

// Water surface variant by rotated slope: the part of a three-corner slope under water.
uint32_t WaterVariant(uint8_t rotatedSlope)
{
    switch (rotatedSlope) {
    case 7: return 2;
    case 11: return 3;
    case 13: return 1;
    case 14: return 4;
    default: return 0;
    }
}

// Park fence: image offset and height adjustment by side bit and rotated
// slope; the slopes not listed give (6, 0).
constexpr uint32_t kFenceImage = 22911;
struct FencePiece {
    uint8_t image;
    uint8_t raise;
};
constexpr std::array<uint8_t, 19> kFenceSlopes = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 23, 27, 29, 30}};
constexpr FencePiece kFenceDefault = {6, 0};
constexpr FencePiece kFencePieces[4][19] = {
    {{0, 0}, {4, 0}, {0, 0}, {4, 0}, {0, 0}, {4, 0}, {0, 0}, {4, 0}, {2, 0}, {0, 16}, {2, 0}, {0, 16}, {2, 0}, {0, 16},
     {2, 0}, {4, 0}, {4, 16}, {2, 16}, {2, 0}},   // bit 0
    {{1, 0}, {5, 0}, {3, 0}, {1, 16}, {1, 0}, {5, 0}, {3, 0}, {1, 16}, {1, 0}, {5, 0}, {3, 0}, {1, 16}, {1, 0}, {5, 0},
     {3, 0}, {3, 16}, {5, 16}, {5, 0}, {3, 0}},   // bit 1
    {{0, 0}, {0, 0}, {4, 0}, {4, 0}, {2, 0}, {2, 0}, {0, 16}, {0, 16}, {0, 0}, {0, 0}, {4, 0}, {4, 0}, {2, 0}, {2, 0},
     {0, 16}, {4, 16}, {4, 0}, {2, 0}, {2, 16}},  // bit 2
    {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {3, 0}, {3, 0}, {3, 0}, {3, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 0}, {1, 16}, {1, 16},
     {1, 16}, {3, 0}, {5, 0}, {5, 16}, {3, 16}},  // bit 3
};
FencePiece FenceFor(int bit, uint8_t rotatedSlope)
{
    for (size_t k = 0; k < kFenceSlopes.size(); k++)
        if (kFenceSlopes[k] == rotatedSlope)
            return kFencePieces[bit][k];
    return kFenceDefault;
}
// Per side bit: image offset, box offset and box lengths (x, y) in the painter's frame.
struct FencePlacement {
    int8_t x, y, boxX, boxY, lengthX, lengthY;
};
constexpr std::array<FencePlacement, 4> kFencePlacements = {{
    {1, 31, 1, 31, 30, 1},   // bit 0: the +y edge
    {31, 0, 31, 1, 1, 30},   // bit 1: the +x edge
    {1, 0, 1, 1, 30, 1},     // bit 2: the -y edge
    {1, 1, 1, 1, 1, 30},     // bit 3: the -x edge
}};
constexpr int16_t kFenceHeight = 10;

// Terrain blending at tile borders.
constexpr uint8_t kBlendNoOtherStyle = 0x01;   // never blends into another style
constexpr uint8_t kBlendNoOwnStyle = 0x02;     // never blends into its own style
constexpr std::array<uint8_t, kTerrainStyleCount> kBlendFlags = {{0, 0, 0, 2, 2, 3, 0, 0, 3, 3, 3, 3, 0, 0}};
constexpr std::array<uint32_t, kTerrainStyleCount> kBlendBases = {
    {29008, 29032, 29026, 29038, 29044, 29008, 29050, 29056, 29008, 29008, 29008, 29008, 29020, 29014}};
// Edge variant of each side of a slope image, by slope image offset.
constexpr uint8_t kEdgeVariant[4][kSlopeImages] = {
    {2, 5, 1, 4, 2, 5, 1, 2, 2, 4, 1, 2, 1, 3, 0, 3, 1, 5, 0}, // E0
    {2, 5, 2, 4, 2, 5, 1, 1, 3, 4, 3, 2, 1, 2, 0, 3, 1, 5, 0}, // E1
    {2, 2, 2, 4, 0, 0, 1, 1, 3, 4, 3, 5, 1, 2, 2, 3, 1, 5, 0}, // E2
    {2, 2, 1, 4, 0, 0, 1, 2, 2, 4, 1, 5, 1, 3, 2, 3, 1, 5, 0}, // E3
};

// Overlays (all + slope offset).
constexpr uint32_t kPatrolOwnImage = 0x20380A47;     // 2631 in remap colour 7
constexpr uint32_t kPatrolTypeImage = 0x20080A47;    // colour 1
constexpr uint32_t kGuestSpawnImage = 2656;
constexpr uint32_t kGuestSpawnArrowImage = 0x20380C47;
constexpr uint32_t kRightsOwnedImage = 2676;
constexpr uint32_t kRightsForSaleSign = 22995;
constexpr uint32_t kLandOwnedImage = 2657;
constexpr uint32_t kLandForSaleSign = 22994;
constexpr uint32_t kSelectionImage = 0xC03;          // 3075
constexpr uint32_t kSelectionWater = 0x21300C03;
constexpr uint32_t kSelectionWaterArrow = 0x22780C03;
constexpr uint32_t kHeightLabelColour = 0x20780000;  // remap colour 15

constexpr uint8_t kGrassLengthMask = 0x07;          // byte 6 bits 0-2

// Segment setters: height offset and slope code of slots 0-9, by rotated slope.
struct SegmentValue {
    uint8_t offset;
    uint8_t code;
};
using SegmentRow = std::array<SegmentValue, 10>;
struct SegmentSetter {
    uint8_t slope;
    SegmentRow row;
};
constexpr std::array<SegmentSetter, 19> kSegmentSetters = {{
    {0, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
    {1, {{{0, 0}, {0, 1}, {0, 1}, {12, 27}, {0, 1}, {0, 0}, {0, 0}, {6, 27}, {6, 27}, {0, 1}}}},
    {2, {{{0, 2}, {12, 23}, {0, 0}, {0, 2}, {0, 2}, {6, 23}, {0, 0}, {6, 23}, {0, 0}, {0, 2}}}},
    {3, {{{2, 3}, {14, 3}, {2, 3}, {14, 3}, {8, 3}, {8, 3}, {2, 3}, {14, 3}, {8, 3}, {0, 3}}}},
    {4, {{{12, 30}, {0, 4}, {0, 4}, {0, 0}, {0, 4}, {6, 30}, {6, 30}, {0, 0}, {0, 0}, {0, 4}}}},
    {5, {{{12, 30}, {0, 5}, {0, 5}, {12, 27}, {0, 5}, {6, 14}, {6, 14}, {6, 27}, {6, 27}, {0, 5}}}},
    {6, {{{14, 6}, {14, 6}, {2, 6}, {2, 6}, {8, 6}, {14, 6}, {8, 6}, {8, 6}, {2, 6}, {0, 6}}}},
    {7, {{{16, 7}, {16, 0}, {4, 23}, {16, 7}, {16, 7}, {16, 0}, {10, 23}, {16, 0}, {10, 23}, {0, 7}}}},
    {8, {{{0, 8}, {0, 0}, {12, 29}, {0, 8}, {0, 8}, {0, 0}, {6, 29}, {0, 0}, {6, 29}, {0, 8}}}},
    {9, {{{2, 9}, {2, 9}, {14, 9}, {14, 9}, {8, 9}, {2, 9}, {8, 9}, {8, 9}, {14, 9}, {0, 9}}}},
    {10, {{{0, 10}, {12, 23}, {12, 29}, {0, 10}, {0, 10}, {6, 23}, {6, 29}, {6, 23}, {6, 29}, {0, 10}}}},
    {11, {{{4, 27}, {16, 11}, {16, 11}, {16, 0}, {16, 11}, {10, 27}, {10, 27}, {16, 0}, {16, 0}, {0, 11}}}},
    {12, {{{14, 12}, {2, 12}, {14, 12}, {2, 12}, {8, 12}, {8, 12}, {14, 12}, {2, 12}, {8, 12}, {0, 12}}}},
    {13, {{{16, 13}, {4, 29}, {16, 0}, {16, 13}, {16, 13}, {10, 29}, {16, 0}, {10, 29}, {16, 0}, {0, 13}}}},
    {14, {{{16, 0}, {16, 14}, {16, 14}, {4, 30}, {16, 14}, {16, 0}, {16, 0}, {10, 30}, {10, 30}, {0, 14}}}},
    {23, {{{16, 23}, {28, 23}, {4, 23}, {16, 23}, {16, 23}, {22, 23}, {10, 23}, {22, 23}, {10, 23}, {0, 23}}}},
    {27, {{{4, 27}, {16, 27}, {16, 27}, {28, 27}, {16, 27}, {10, 27}, {10, 27}, {22, 27}, {22, 27}, {0, 27}}}},
    {29, {{{16, 29}, {4, 29}, {28, 29}, {16, 29}, {16, 29}, {10, 29}, {22, 29}, {10, 29}, {22, 29}, {0, 29}}}},
    {30, {{{28, 30}, {16, 30}, {16, 30}, {4, 30}, {16, 30}, {22, 30}, {22, 30}, {10, 30}, {10, 30}, {0, 30}}}},
}};

// The surface table, one setter per rotated slope (the flat one where none is
// listed), as the words of the slots it gives at height 0: the painter adds
// its height to all ten at once and keeps each slot's flags.
using SegmentWords = std::array<uint32_t, kSupportSlotGeneral + 1>;
constexpr uint32_t SlotWord(uint16_t height, uint8_t slope, uint8_t flags)
{
    return std::bit_cast<uint32_t>(SupportHeightSlot{height, slope, flags});
}
constexpr uint32_t kSlotHeightUnit = SlotWord(1, 0, 0);
constexpr uint32_t kSlotFlagsMask = SlotWord(0, 0, 0xFF);
constexpr std::array<SegmentWords, kSlopeMask + 1> MakeSurfaceSegmentTable()
{
    std::array<SegmentWords, kSlopeMask + 1> table{};
    for (int slope = 0; slope <= kSlopeMask; slope++) {
        const SegmentSetter* found = &kSegmentSetters[0];
        for (const SegmentSetter& setter : kSegmentSetters)
            if (setter.slope == slope)
                found = &setter;
        for (size_t slot = 0; slot < table[0].size(); slot++)
            table[static_cast<size_t>(slope)][slot] = SlotWord(found->row[slot].offset, found->row[slot].code, 0);
    }
    return table;
}
constexpr std::array<SegmentWords, kSlopeMask + 1> kSurfaceSegments = MakeSurfaceSegmentTable();
constexpr int32_t kSegmentOffsetMax = [] {
    int32_t most = 0;
    for (const SegmentSetter& setter : kSegmentSetters)
        for (const SegmentValue& value : setter.row)
            most = std::max<int32_t>(most, value.offset);
    return most;
}();

[[gnu::always_inline]] inline void SetSurfaceSegments(uint8_t rotatedSlope, int32_t height)
{
    const SegmentWords& row = kSurfaceSegments[rotatedSlope & kSlopeMask];
    if (height < 0 || height > 0xFFFF - kSegmentOffsetMax) {
        // Out of the range of a slot's height (and kSupportHeightNone): each slot on its own.
        for (size_t slot = 0; slot < row.size(); slot++) {
            const SupportHeightSlot value = std::bit_cast<SupportHeightSlot>(row[slot]);
            g_aSupportSlots[slot].height =
                height == kSupportHeightNone ? kSupportHeightNone : static_cast<uint16_t>(height + value.height);
            g_aSupportSlots[slot].slope = value.slope;
        }
        return;
    }
    const uint32_t add = static_cast<uint32_t>(height) * kSlotHeightUnit;
    // Only the general slot carries flags (supports.h): the segments' words
    // are written whole, the general one keeps its flags.
    // Eight words in a loop of its own, which the compiler takes four at a
    // time; then the last two.
    static_assert(kSupportSlotGeneral == 9);
    for (size_t slot = 0; slot < 8; slot++) {
        const uint32_t word = row[slot] + add;
        std::memcpy(&g_aSupportSlots[slot], &word, sizeof word);
    }
    const uint32_t word = row[8] + add;
    std::memcpy(&g_aSupportSlots[8], &word, sizeof word);
    uint32_t general;
    std::memcpy(&general, &g_aSupportSlots[kSupportSlotGeneral], sizeof general);
    general = (row[kSupportSlotGeneral] + add) | (general & kSlotFlagsMask);
    std::memcpy(&g_aSupportSlots[kSupportSlotGeneral], &general, sizeof general);
}

// ---- The tile ----------------------------------------------------------------------------

// Sides of the tile in the view frame: A (+x) and B (+y) face the viewer.
enum Side { kSideA = 0, kSideB = 1, kSideC = 2, kSideD = 3 };
constexpr int32_t kSideDelta[4][2] = {{1, 0}, {0, 1}, {0, -1}, {-1, 0}};
// The side's two corners in order, and the neighbour's corners that meet them.
constexpr int kSideCorners[4][2] = {{0, 1}, {0, 3}, {1, 2}, {2, 3}};
constexpr int kSideNeighbourCorners[4][2] = {{3, 2}, {1, 2}, {0, 3}, {1, 0}};

// Styles outside the defined ones are drawn as style 0.
uint8_t TerrainStyle(const MapElement& e)
{
    const uint8_t style = SurfaceTerrainStyle(e);
    return style < kTerrainStyleCount ? style : 0;
}
uint8_t EdgeStyle(const MapElement& e)
{
    const uint8_t style = SurfaceEdgeStyle(e);
    return style < kEdgeStyleCount ? style : 0;
}

// A side's two corner heights in steps as one word, the first corner's in the
// low half: the painter compares a side's own pair with its neighbour's in
// one step (PairBelow) where it would take four.
constexpr uint32_t CornerPair(int first, int second)
{
    return static_cast<uint32_t>(first) | static_cast<uint32_t>(second) << 16;
}
constexpr int PairFirst(uint32_t pair) { return static_cast<int>(pair & 0xFFFFu); }
constexpr int PairSecond(uint32_t pair) { return static_cast<int>(pair >> 16); }
constexpr uint32_t kPairOne = CornerPair(1, 1);
// Heights (at most 129 steps: a base of 255 units of 8, and a steep corner)
// lie well within 0..0x7FFF, so each half of upper + 0x7FFF - lower stays
// within its 16 bits, and its top bit (kPairRiseBits) is set exactly where
// upper > lower; the other bits of several such words may be or-ed together.
constexpr uint32_t PairRise(uint32_t lower, uint32_t upper) { return upper + CornerPair(0x7FFF, 0x7FFF) - lower; }
constexpr uint32_t kPairRiseBits = CornerPair(0x8000, 0x8000);
// True when either corner of `lower` lies below the same corner of `upper`.
constexpr bool PairBelow(uint32_t lower, uint32_t upper) { return (PairRise(lower, upper) & kPairRiseBits) != 0; }
static_assert(PairBelow(CornerPair(3, 5), CornerPair(4, 5)) && PairBelow(CornerPair(5, 3), CornerPair(5, 4)) &&
              PairBelow(CornerPair(0, 9), CornerPair(129, 0)) && !PairBelow(CornerPair(4, 5), CornerPair(4, 5)) &&
              !PairBelow(CornerPair(129, 129), CornerPair(0, 0)));

// What the painter knows of its tile for the length of one call.
struct SurfaceTile {
    const MapElement* element;
    int32_t z;
    int rotation;
    uint8_t rotatedSlope;
    uint8_t slopeImage;
    uint8_t terrainStyle;
    const TerrainStyleImages* styleImages; // the row of terrainStyle in this view's rotation
    uint32_t sideCorners[4];     // own heights at each side's two corners (CornerPair), by side
    // The neighbours' surfaces (null outside the map), and their heights at
    // the corners of the side they lie across (CornerPair), by side.
    const MapElement* neighbours[4];
    uint32_t neighbourCorners[4];
    bool underground;            // view flag 0: every face seen from inside
};

// The side's direction back in the map frame (in tiles, and as a step of the
// tile index), by view rotation.
struct SideSteps {
    int32_t xy[4][4][2];
    int32_t index[4][4];
};
constexpr SideSteps MakeSideSteps()
{
    SideSteps steps{};
    for (int rotation = 0; rotation < 4; rotation++)
        for (int side = 0; side < 4; side++) {
            int32_t* xy = steps.xy[rotation][side];
            MapFromViewFrame(kSideDelta[side][0], kSideDelta[side][1], rotation, &xy[0], &xy[1]);
            steps.index[rotation][side] = xy[1] * kMapTilesPerSide + xy[0];
        }
    return steps;
}
constexpr SideSteps kSideSteps = MakeSideSteps();

// Steps of a neighbour's corners that meet the side's two corners (a
// CornerPair), by view rotation, side and the neighbour's own slope code
// (turned in the table); and the steps of a turned slope's own corners at
// each side.
struct SideCornerSteps {
    uint32_t neighbour[4][4][kSlopeMask + 1];
    uint32_t own[kSlopeMask + 1][4];
};
constexpr SideCornerSteps MakeSideCornerSteps()
{
    SideCornerSteps table{};
    for (int slope = 0; slope <= kSlopeMask; slope++) {
        const uint8_t* steps = kSlopeTables.cornerSteps[slope];
        for (int side = 0; side < 4; side++) {
            table.own[slope][side] = CornerPair(steps[kSideCorners[side][0]], steps[kSideCorners[side][1]]);
            for (int rotation = 0; rotation < 4; rotation++) {
                const uint8_t* turned = kSlopeTables.cornerSteps[kSlopeTables.rotated[rotation][slope]];
                table.neighbour[rotation][side][slope] =
                    CornerPair(turned[kSideNeighbourCorners[side][0]], turned[kSideNeighbourCorners[side][1]]);
            }
        }
    }
    return table;
}
constexpr SideCornerSteps kSideCornerSteps = MakeSideCornerSteps();

// An element's base height (in units of 8) as steps of 16 on both halves of
// a CornerPair: looked up, as the painter asks it of four neighbours a tile.
constexpr std::array<uint32_t, 256> kBaseStepPairs = [] {
    std::array<uint32_t, 256> pairs{};
    for (int base = 0; base < 256; base++)
        pairs[static_cast<size_t>(base)] = CornerPair(base / 2, base / 2);
    return pairs;
}();

// The neighbour across one side of the tile (tx, ty), whose entry in the tile
// table is `here`, in a view of the given rotation; `inside` when the tile
// lies away from the map's edges, so that every neighbour is on the map. A
// tile's run most often starts with its surface; else it is looked for along
// the run. Written out per rotation and side, so that each side's steps are
// constants (see FindNeighbours). Returns the side's PairRise.
template <int rotation, int side, bool inside>
[[gnu::always_inline]] inline uint32_t FindNeighbour(SurfaceTile& tile, int32_t tx, int32_t ty,
                                                     const MapElement* const* here, uint32_t tiles)
{
    constexpr int32_t stepX = kSideSteps.xy[rotation][side][0], stepY = kSideSteps.xy[rotation][side][1];
    const int32_t nx = tx + stepX, ny = ty + stepY;
    const MapElement* surface = nullptr;
    if (inside || (static_cast<uint32_t>(nx) < tiles && static_cast<uint32_t>(ny) < tiles)) {
        surface = here[kSideSteps.index[rotation][side]];
        if (surface == nullptr || surface->GetType() != MapElementType::Surface) [[unlikely]]
            surface = MapGetSurfaceElement(nx * kMapTileUnits, ny * kMapTileUnits);
    }
    tile.neighbours[side] = surface;
    if (surface == nullptr) [[unlikely]] {
        // Beyond the map the land counts as one step high.
        tile.neighbourCorners[side] = kPairOne;
        return PairRise(kPairOne, tile.sideCorners[side]);
    }
    const uint32_t corners =
        kSideCornerSteps.neighbour[rotation][side][SurfaceSlope(*surface)] + kBaseStepPairs[surface->baseHeight];
    tile.neighbourCorners[side] = corners;
    return PairRise(corners, tile.sideCorners[side]);
}

template <int rotation, bool inside>
[[gnu::always_inline]] inline uint32_t FindNeighboursFrom(SurfaceTile& tile, int32_t tx, int32_t ty,
                                                          const MapElement* const* here, uint32_t tiles)
{
    return FindNeighbour<rotation, kSideA, inside>(tile, tx, ty, here, tiles) |
           FindNeighbour<rotation, kSideB, inside>(tile, tx, ty, here, tiles) |
           FindNeighbour<rotation, kSideC, inside>(tile, tx, ty, here, tiles) |
           FindNeighbour<rotation, kSideD, inside>(tile, tx, ty, here, tiles);
}

// The four sides one after the other rather than in a loop, for the view
// rotation the painter was made for: each side's steps, table entries and
// fields then lie at fixed places, and this runs for every tile painted.
// Returns the PairRise of each side (the neighbour's heights below the
// tile's own) or-ed together, taken as each neighbour is found: a face shows
// where kPairRiseBits are set.
template <int rotation>
uint32_t FindNeighbours(SurfaceTile& tile)
{
    const uint32_t tiles = std::min<uint32_t>(g_uMapSize, kMapTilesPerSide);
    const int32_t tx = g_PaintSession.mapX >> 5, ty = g_PaintSession.mapY >> 5;
    // The tile's entry in the tile table, from which each side's is a constant step.
    const MapElement* const* here = g_apMapTiles + (ty * kMapTilesPerSide + tx);
    // One test for the four sides of a tile off the map's edges.
    if (tiles > 2 && static_cast<uint32_t>(tx - 1) < tiles - 2 && static_cast<uint32_t>(ty - 1) < tiles - 2)
        return FindNeighboursFrom<rotation, true>(tile, tx, ty, here, tiles);
    return FindNeighboursFrom<rotation, false>(tile, tx, ty, here, tiles);
}

// The images of the tile's edge style, asked for by the faces alone.
const EdgeStyleImages& EdgeImages(const SurfaceTile& tile) { return kEdgeStyles[EdgeStyle(*tile.element)]; }

uint8_t ZoomShift() { return g_pDrawTarget != nullptr ? g_pDrawTarget->zoomShift : 0; }

bool MapEditingMode() { return (g_bScreenMode & (kScreenModeTrackDesigner | kScreenModeTrackDesignsManager)) != 0; }

// ---- Edges ------------------------------------------------------------------------------

enum class EdgeKind { Near, Far, Water };

// Image offsets and box lengths of a face piece, by side.
struct FacePlacement {
    int8_t x, y, lengthX, lengthY;
};
constexpr std::array<FacePlacement, 4> kFacePlacements = {{
    {30, 0, 0, 30},   // A
    {0, 30, 30, 0},   // B
    {0, -2, 30, 0},   // C
    {-2, 0, 0, 30},   // D
}};
constexpr int16_t kFaceBoxHeight = 15;

void AddFace(int side, EdgeKind kind, uint32_t image, int step, bool full)
{
    FacePlacement p = kFacePlacements[static_cast<size_t>(side)];
    if (kind == EdgeKind::Water && full && (side == kSideC || side == kSideD))
        p.x = p.y = 0;
    PaintAddImage(image, static_cast<uint16_t>(step * 16), p.x, p.y, p.lengthX, p.lengthY, kFaceBoxHeight);
}

// The entry of the side's tunnel list at a height, or null.
TunnelEntry* TunnelAt(int side, int step)
{
    TunnelEntry* list = g_TunnelList.aSides[side == kSideA ? 0 : 1];
    for (int k = 0; k < kTunnelListCapacity && list[k].height != kTunnelNone; k++)
        if (list[k].height == step)
            return &list[k];
    return nullptr;
}

// A tunnel mouth at step i of a near side; returns the steps it takes.
int AddTunnel(const SurfaceTile& tile, int side, TunnelEntry& entry, int step, int t1, int t2)
{
    int type = entry.type & (kTunnelTypeCount - 1);
    if (step + kTunnelTypes[static_cast<size_t>(type)].height > t1 ||
        step + kTunnelTypes[static_cast<size_t>(type)].height > t2) {
        type = kTunnelTypes[static_cast<size_t>(type)].fallback;
        entry.type = static_cast<uint8_t>(type);
    }
    const TunnelType& tunnel = kTunnelTypes[static_cast<size_t>(type)];
    // The box starts at the offset below the mouth, but never within the
    // lowest 16 units.
    int32_t boxZ = step * 16 + tunnel.offset;
    int boxSteps = tunnel.box;
    if (boxZ <= 15) {
        boxZ += 16;
        boxSteps -= 1;
    }
    const uint32_t images = TunnelImageBase(EdgeImages(tile).tunnels, type) + (side == kSideB ? kTunnelSideB : 0);
    const int16_t lengthX = side == kSideA ? 32 : 1, lengthY = side == kSideA ? 1 : 32;
    const uint16_t z = static_cast<uint16_t>(step * 16);
    const int16_t zLength = static_cast<int16_t>(boxSteps * 16);
    // The back lies behind a track running through the mouth, the front ahead of it.
    PaintAddImageWithBox(images + kTunnelBack, z, 0, 0, lengthX, lengthY, zLength, 0, 0, boxZ - z);
    PaintAddImageWithBox(images + kTunnelFront, z, 0, 0, lengthX, lengthY, zLength, side == kSideA ? 0 : 31,
                         side == kSideA ? 31 : 0, boxZ - z);
    return tunnel.height;
}

// One side's face from the own corner heights (t1, t2) down to the
// neighbour's (b1, b2), where the side shows one (see PaintEdge).
void PaintFace(const SurfaceTile& tile, int side, EdgeKind kind, int t1, int t2, int b1, int b2)
{
    const EdgeStyleImages& edge = EdgeImages(tile);
    uint32_t group;
    if (tile.underground || kind == EdgeKind::Far)
        group = edge.undergroundFaces;
    else if (kind == EdgeKind::Water && (side == kSideC || side == kSideD))
        group = edge.waterFaces;
    else
        group = edge.nearFaces;
    if (side == kSideB || side == kSideC)
        group += kFaceOtherSides;
    if (kind == EdgeKind::Far && !tile.underground) {
        // From outside only the rim of a far side shows.
        const uint32_t cap = edge.farCaps + (side == kSideC ? 4 : 1) + static_cast<uint32_t>(t2 - t1);
        PaintAttachImage(cap, 0, static_cast<int16_t>((tile.z / 16 - t1) * 16));
        return;
    }
    int i = b2;
    if (b1 != b2) {
        i = std::min(b1, b2);
        if (t1 != i && t2 != i) {
            AddFace(side, kind, group + (b1 > b2 ? kFaceBottomFirstHigher : kFaceBottomSecondHigher), i, false);
            i++;
        }
    }
    while (i < t1 && i < t2) {
        TunnelEntry* tunnel = kind == EdgeKind::Near && (side == kSideA || side == kSideB) ? TunnelAt(side, i) : nullptr;
        if (tunnel != nullptr) {
            i += AddTunnel(tile, side, *tunnel, i, t1, t2);
            continue;
        }
        AddFace(side, kind, group + kFaceFull, i, true);
        i++;
    }
    if (t1 != t2)
        AddFace(side, kind, group + (t1 > t2 ? kFaceTopSecondLower : kFaceTopSecondHigher), i, false);
}

// One side down from the own corner heights (top) to the neighbour's
// (bottom), both CornerPairs. Inlined, the face apart: four times a tile, and
// most sides meet land as high and show none.
[[gnu::always_inline]] inline void PaintEdge(const SurfaceTile& tile, int side, EdgeKind kind, uint32_t top,
                                             uint32_t bottom)
{
    if (PairBelow(bottom, top))
        PaintFace(tile, side, kind, PairFirst(top), PairSecond(top), PairFirst(bottom), PairSecond(bottom));
}

// A land side down to the neighbour's land.
[[gnu::always_inline]] inline void PaintLandEdge(const SurfaceTile& tile, int side, EdgeKind kind)
{
    PaintEdge(tile, side, kind, tile.sideCorners[side], tile.neighbourCorners[side]);
}

[[gnu::always_inline]] inline void PaintWaterEdge(const SurfaceTile& tile, int side, int waterLevel)
{
    const MapElement* neighbour = tile.neighbours[side];
    if (neighbour == nullptr) {
        PaintEdge(tile, side, EdgeKind::Water, tile.sideCorners[side], kPairOne);
        return;
    }
    if (SurfaceWaterLevel(*neighbour) == waterLevel)
        return;
    PaintEdge(tile, side, EdgeKind::Water, CornerPair(waterLevel, waterLevel), tile.neighbourCorners[side]);
}

// ---- Overlays -----------------------------------------------------------------------------

bool PatrolMapHas(const StaffPatrolMap& map, int32_t x, int32_t y)
{
    const uint32_t word = map.words[static_cast<size_t>((y >> 7) * 2 + (x >> 12))];
    return (word >> ((x >> 7) & 31) & 1) != 0;
}

void PaintPatrolArea(const SurfaceTile& tile)
{
    const uint32_t colour = PatrolAreaColour(g_PaintSession.mapX, g_PaintSession.mapY);
    if (colour != 0)
        PaintAttachImage((kPatrolOwnImage & kImageIndexMask) + colour + tile.slopeImage, 0, 0);
}

void PaintGuestSpawnPoints(const SurfaceTile& tile)
{
    for (const GuestSpawnPoint& point : g_ParkState.tail.guestSpawnPoints) {
        if (point.x < 0 || (point.x & ~31) != g_PaintSession.mapX || (point.y & ~31) != g_PaintSession.mapY)
            continue;
        const uint16_t z = static_cast<uint16_t>(point.z * 16);
        PaintAddImage(kGuestSpawnImage, z, 0, 0, 32, 32, 17);
        PaintAddImage(kGuestSpawnArrowImage + (((point.direction ^ 2u) + static_cast<uint32_t>(tile.rotation)) & 3u),
                      z, 0, 0, 32, 32, 20);
    }
}

// A sign on the tile's middle that leaves the land image the one later
// overlays attach to.
void PaintSign(uint32_t image, int32_t z, int16_t zLength)
{
    PaintPushParent();
    PaintAddImage(image, static_cast<uint16_t>(z), 16, 16, 1, 1, zLength);
    PaintPopParent();
}

uint32_t SelectionColour(uint32_t value) { return kImageFlagPrimary | value << kImagePrimaryShift; }

void PaintToolSelection(const SurfaceTile& tile)
{
    if (g_iCurrentView != 0)
        return;
    const int32_t x = g_PaintSession.mapX, y = g_PaintSession.mapY;
    const uint32_t o = tile.slopeImage;
    const uint32_t r = static_cast<uint32_t>(tile.rotation);
    if (MapSelectionContains(x, y)) {
        const uint32_t kind = g_ToolSelection.kind;
        const bool arrowHere = ConstructionArrowOnTile(x, y);
        if (kind < kMapSelectionKindTile) {
            PaintAttachImage(SelectionColour(((kind + r) & 3) + 33) | (kSelectionImage + o), 0, 0);
        } else if (kind == kMapSelectionKindTile) {
            PaintAttachImage(SelectionColour(arrowHere ? 83 : 37) | (kSelectionImage + o), 0, 0);
        } else if (kind == kMapSelectionKindWater) {
            const uint32_t image = arrowHere ? kSelectionWaterArrow : kSelectionWater;
            const int32_t water = SurfaceWaterLevel(*tile.element) * 16;
            PaintPushParent();
            if (tile.z < water) {
                const bool shore = water == tile.z + 16 && WaterVariant(tile.rotatedSlope) != 0;
                PaintAddImage(image + (shore ? o : 0), static_cast<uint16_t>(water), 0, 0, 32, 32, 2);
            } else {
                PaintAddImage(image + o, static_cast<uint16_t>(tile.z), 0, 0, 32, 32, 2);
            }
            PaintPopParent();
        } else if (kind < kMapSelectionKindEdgeFirst) {
            const uint32_t colour = (((kind + r) * 0x80000 + 0x100000) & 0x180000) + 0x1380000;
            PaintAttachImage((0x20000C29 | colour) + o, 0, 0);
        } else {
            const uint32_t colour = (((kind + r) * 0x80000 + 0x180000) & 0x180000) + 0x1080000;
            PaintAttachImage((0x20000C16 | colour) + o, 0, 0);
        }
    }
    if (MapSelectionTilesContain(x, y)) {
        const uint32_t colour = (MapSelectionFlags & kMapSelectionTilesMarked) ? 0x1580000 : 0x1280000;
        PaintAttachImage((0x20000C03 + o) | colour, 0, 0);
    }
}

// Edge variants by turned slope, per side: the neighbour's across the side
// and the tile's own, looked up straight from the slope code.
struct BlendVariants {
    uint8_t neighbour[4][kSlopeMask + 1];
    uint8_t own[4][kSlopeMask + 1];
};
constexpr BlendVariants MakeBlendVariants()
{
    constexpr int kNeighbourTable[4] = {2, 1, 3, 0};   // A, B, C, D
    constexpr int kOwnTable[4] = {0, 3, 1, 2};
    BlendVariants variants{};
    for (int side = 0; side < 4; side++)
        for (int slope = 0; slope <= kSlopeMask; slope++) {
            variants.neighbour[side][slope] = kEdgeVariant[kNeighbourTable[side]][kSupportSlopeIndex[slope]];
            variants.own[side][slope] = kEdgeVariant[kOwnTable[side]][kSupportSlopeIndex[slope]];
        }
    return variants;
}
constexpr BlendVariants kBlendVariants = MakeBlendVariants();

// One side's blend mask where the neighbour's land meets the tile's at both
// corners: the mask (0 for none) and the neighbour's texture it lets through.
// Inlined per side, as FindNeighbour.
struct BlendMask {
    uint32_t mask = 0;
    uint32_t colour = 0;
};

template <int rotation, int side>
[[gnu::always_inline]] inline BlendMask BlendOfSide(const SurfaceTile& tile, uint8_t styleFlags)
{
    static constexpr uint32_t kMaskBase[4] = {28970, 28951, 28989, 28932};   // A, B, C, D
    const MapElement* neighbour = tile.neighbours[side];
    if (neighbour == nullptr || tile.neighbourCorners[side] != tile.sideCorners[side])
        return {};
    const uint8_t otherStyle = TerrainStyle(*neighbour);
    const uint8_t variant = kBlendVariants.neighbour[side][RotatedSlope(*neighbour, rotation)];
    const bool blend = otherStyle != tile.terrainStyle
                           ? (styleFlags & kBlendNoOtherStyle) == 0 && (kBlendFlags[otherStyle] & kBlendNoOtherStyle) == 0
                           : (styleFlags & kBlendNoOwnStyle) == 0 && variant != kBlendVariants.own[side][tile.rotatedSlope];
    if (!blend)
        return {};
    return {kMaskBase[side] + tile.slopeImage, kBlendBases[otherStyle] + variant};
}

// The blend masks of the sides, C, D, A and B. Land drawn with its grid
// lines (gridImage, its land image; 0 without) loses them where a mask lays
// the neighbour's texture over its edge (the slopes of raised land meeting
// flat land): its own lines are drawn again through the style's grid
// overlay as a mask, in the land image's colours. That goes on first, which
// draws it after the blend masks (a struct draws its newest attachment first).
template <int rotation>
[[gnu::noinline]] void PaintBlending(const SurfaceTile& tile, uint32_t gridImage)
{
    const uint8_t styleFlags = kBlendFlags[tile.terrainStyle];
    // A style that blends into neither its own nor another has nothing to add.
    if (styleFlags == (kBlendNoOtherStyle | kBlendNoOwnStyle))
        return;
    const BlendMask sides[4] = {BlendOfSide<rotation, kSideC>(tile, styleFlags), BlendOfSide<rotation, kSideD>(tile, styleFlags),
                                BlendOfSide<rotation, kSideA>(tile, styleFlags), BlendOfSide<rotation, kSideB>(tile, styleFlags)};
    if (gridImage != 0 && (sides[0].mask | sides[1].mask | sides[2].mask | sides[3].mask) != 0)
        if (AttachedPaintStruct* lines = PaintAttachImage(tile.styleImages->overlay + tile.slopeImage, 0, 0)) {
            lines->colourImageId = gridImage;
            lines->flags |= kAttachedFlagMask;
        }
    for (const BlendMask& side : sides) {
        if (side.mask == 0)
            continue;
        if (AttachedPaintStruct* mask = PaintAttachImage(side.mask, 0, 0)) {
            mask->colourImageId = side.colour;
            mask->flags |= kAttachedFlagMask;
        }
    }
}

} // namespace

uint32_t PatrolAreaColour(int32_t x, int32_t y)
{
    const uint16_t shown = g_uStaffPatrolDisplay;
    if (shown == kStaffPatrolDisplayNone || x < 0 || y < 0 || x >= kMapUnitsEnd || y >= kMapUnitsEnd)
        return 0;
    const StaffPatrolData& patrols = g_ParkState.park.staffPatrols;
    const uint32_t own = kPatrolOwnImage & ~kImageIndexMask;
    if (shown & kStaffPatrolDisplayType) {
        const size_t type = shown & ~kStaffPatrolDisplayType;
        return type < kStaffTypeCount && PatrolMapHas(patrols.types[type], x, y) ? own : 0;
    }
    const Entity* staff = EntityGet(shown);
    if (staff == nullptr || staff->type != static_cast<uint8_t>(EntityType::Person) || staff->personType != 1)
        return 0;
    if (staff->person.staffNumber < kStaffPatrolCapacity && PatrolMapHas(patrols.staff[staff->person.staffNumber], x, y))
        return own;
    if (staff->person.staffType < kStaffTypeCount && PatrolMapHas(patrols.types[staff->person.staffType], x, y))
        return kPatrolTypeImage & ~kImageIndexMask;
    return 0;
}

// ---- PaintSurface -----------------------------------------------------------------------------

namespace {

// Where the height label and the signs stand: the middle of the element's own
// (not turned) slope, 3 units up.
int32_t LabelHeight(const MapElement& element, int height)
{
    const uint8_t slope = SurfaceSlope(element);
    int32_t middle = 0;
    if (slope == 3 || slope == 6 || slope == 9 || slope == 12)
        middle = 8;
    else if (slope == 7 || slope == 11 || slope == 13 || slope == 14 || (slope & kSlopeSteep))
        middle = 16;
    return height + middle + 3;
}

// Steps 4-8 of the painter (see PaintSurfaceTurned), out of its way.
[[gnu::noinline]] void PaintOverlays(const SurfaceTile& tile, uint16_t flags)
{
    const MapElement& element = *tile.element;
    // 4. Staff patrol areas.
    if (g_uStaffPatrolDisplay != kStaffPatrolDisplayNone)
        PaintPatrolArea(tile);

    // 5. Guest arrival points in the scenario editor.
    if (IsScenarioEditor() && (flags & kViewFlagLandOwnership))
        PaintGuestSpawnPoints(tile);

    const uint8_t ownership = SurfaceOwnership(element);
    // 6. Construction rights.
    if ((flags & kViewFlagConstructionRights) && !(ownership & kOwnershipOwned)) {
        if (ownership & kOwnershipRights)
            PaintAttachImage(kRightsOwnedImage + tile.slopeImage, 0, 0);
        else if (ownership & kOwnershipRightsForSale)
            PaintSign(kRightsForSaleSign, LabelHeight(element, tile.z), 1);
    }

    // 7. The tool selection and the selected tiles.
    if (MapSelectionFlags & (kMapSelectionRectangle | kMapSelectionTilesShown))
        PaintToolSelection(tile);

    // 8. Land ownership.
    if (flags & kViewFlagLandOwnership) {
        if (ownership & kOwnershipOwned)
            PaintAttachImage(kLandOwnedImage + tile.slopeImage, 0, 0);
        else if (ownership & kOwnershipForSale)
            PaintSign(kLandForSaleSign, LabelHeight(element, tile.z), 0);
    }
}

// The painter for one view rotation, whose tables and steps are then constants.
template <int rotation>
[[gnu::noinline]] void PaintSurfaceTurned(const MapElement* element, int height)
{
    const uint16_t flags = g_PaintSession.viewFlags;
    const uint8_t zoom = ZoomShift();
    const bool seeThrough = (flags & kViewFlagSeeThroughLand) != 0;
    const bool designCapture = (g_bPaintMode & kPaintModeDesignCapture) != 0;
    // The element's bytes, read once: as far as the compiler knows, the
    // painter's stores to the session could change them, which would make
    // each later read of a field a load of its own.
    const MapElement surface = *element;

    // 1. The tile.
    g_PaintSession.interaction.kind = kInteractionTerrain;
    g_PaintSession.interaction.pThing = const_cast<MapElement*>(element);
    g_pPaintSurfaceElement = element;
    g_uPaintTileFlags |= kPaintTileSurfacePainted;
    // Every field is set below (the sides and the neighbours in step 9).
    SurfaceTile tile;
    tile.element = element;
    tile.z = height;
    tile.rotation = rotation;
    tile.rotatedSlope = RotatedSlope(surface, rotation);
    tile.slopeImage = kSupportSlopeIndex[tile.rotatedSlope];
    tile.terrainStyle = TerrainStyle(surface);
    const bool oddRotationRow = tile.terrainStyle == kTerrainStyleOddRotationSwap && (rotation & 1);
    tile.styleImages = &kTerrainStyles[oddRotationRow ? kTerrainStyleOddRotationRow : tile.terrainStyle];
    tile.underground = (flags & kViewFlagUnderground) != 0;
    bool landDrawn = false;
    uint32_t gridImage = 0;   // the land image when it draws the grid lines

    // 2. Height label, at the middle of the slope.
    if ((flags & kViewFlagHeightLabels) && zoom == 0 && (g_bScreenMode & kScreenModeTitle) == 0) {
        const int32_t labelZ = LabelHeight(surface, height);
        PaintAddImage(PaintHeightLabelImage(kHeightLabelColour, labelZ), static_cast<uint16_t>(labelZ), 16, 16, 1, 1, 1);
    }

    // 3. The land image, or the walls of a vertical shaft.
    const TunnelEntry shaft = g_TunnelList.vertical;
    if (shaft.height != kTunnelNone && height == shaft.height * 16) {
        const uint16_t z = static_cast<uint16_t>(height);
        PaintAddImageWithBox(1607, z, 0, 0, 1, 30, 40, -2, 1, -40);
        PaintAddImageWithBox(1608, z, 0, 0, 30, 1, 1, 1, 31, 0);
        PaintAddImageWithBox(1609, z, 0, 0, 1, 30, 1, 31, 1, 0);
        PaintAddImageWithBox(1610, z, 0, 0, 30, 1, 40, 1, -2, -40);
    } else {
        const int grass = surface.data[2] & kGrassLengthMask;
        const bool grid = (flags & kViewFlagGridLines) != 0;
        const bool plainGrass = SurfaceTerrainStyle(surface) == 0;
        uint32_t image;
        if (zoom == 0 && plainGrass && !tile.underground && !seeThrough && (grass >= 4 && grass <= 6)) {
            const size_t entry = (grid ? 1 : 0) + 2 * ((g_PaintSession.mapX >> 5) & 1) + 4 * ((g_PaintSession.mapY >> 5) & 1);
            image = (grass == 6 ? kGrassLonger : kGrassLong)[entry] + tile.slopeImage;
        } else if (zoom == 0 && plainGrass && !tile.underground && !seeThrough && grass == 0) {
            image = kGrassBare[static_cast<size_t>((grid ? 1 : 0) + 2 * rotation)] + tile.slopeImage;
        } else {
            if (MapEditingMode()) {
                image = kEditorLandImage + tile.slopeImage;
            } else {
                image = (grid ? tile.styleImages->grid : tile.styleImages->plain) + tile.slopeImage;
            }
            if ((tile.underground || seeThrough) && !(MapEditingMode() && g_bDesignerSolidLand))
                image = (image & kSeeThroughKeepMask) | kSeeThroughColour;
        }
        PaintAddImage(image, static_cast<uint16_t>(height), 0, 0, 32, 32, 0);
        landDrawn = true;
        if (grid && !MapEditingMode())
            gridImage = image;
    }

    // 4-8. The overlays of view options and tools, which few views show.
    if (g_uStaffPatrolDisplay != kStaffPatrolDisplayNone ||
        (flags & (kViewFlagLandOwnership | kViewFlagConstructionRights)) != 0 ||
        (MapSelectionFlags & (kMapSelectionRectangle | kMapSelectionTilesShown)) != 0) [[unlikely]]
        PaintOverlays(tile, flags);

    // 9. The heights at the sides and the neighbours across them (found after
    // the land image and the overlays, which need none of them), and blending
    // into the neighbours' terrain.
    const uint32_t base = static_cast<uint32_t>(height) / 16 * kPairOne;
    const uint32_t* sideSteps = kSideCornerSteps.own[tile.rotatedSlope];
    for (int side = 0; side < 4; side++)
        tile.sideCorners[side] = sideSteps[side] + base;
    const uint32_t rise = FindNeighbours<rotation>(tile);
    if (zoom == 0 && landDrawn && !tile.underground && !seeThrough &&
        (g_ConfigRecord.optionBits & kOptionSmoothingOff) == 0)
        PaintBlending<rotation>(tile, gridImage);

    // 10. Grid lines over the land in the underground view.
    if (tile.underground && !seeThrough && !MapEditingMode())
        PaintAttachImage(tile.styleImages->overlay + tile.slopeImage, 0, 0);

    // 11. Cliff faces: the far sides, then the near sides with their tunnels.
    // One test first, since on most tiles no side comes down to lower land.
    if ((flags & kViewFlagHideLandEdges) == 0 && (rise & kPairRiseBits) != 0) {
        PaintLandEdge(tile, kSideC, EdgeKind::Far);
        PaintLandEdge(tile, kSideD, EdgeKind::Far);
        PaintLandEdge(tile, kSideA, EdgeKind::Near);
        PaintLandEdge(tile, kSideB, EdgeKind::Near);
    }

    // 12. Water.
    const int waterLevel = SurfaceWaterLevel(surface);
    if (waterLevel > 0 && !designCapture) {
        g_PaintSession.interaction.kind = kInteractionWater;
        const uint16_t waterZ = static_cast<uint16_t>(waterLevel * 16);
        g_aSupportSlots[kSupportSlotWater].height = waterZ;
        const uint32_t variant = height + 16 >= waterZ ? WaterVariant(tile.rotatedSlope) : 0;
        PaintAddImage(kTerrainWaterImage + variant, waterZ, 0, 0, 32, 32, 0);
        PaintAttachImage(kTerrainWaterOverlayImage + variant, 0, 0);
        PaintWaterEdge(tile, kSideC, waterLevel);
        PaintWaterEdge(tile, kSideD, waterLevel);
        PaintWaterEdge(tile, kSideA, waterLevel);
        PaintWaterEdge(tile, kSideB, waterLevel);
    }

    // 13. The park fence along the owned neighbours.
    if (!designCapture) {
        const unsigned turned = SurfaceRotatedSlope(SurfaceOwnership(surface) & kOwnershipEdgesMask, rotation);
        for (int bit = 0; bit < 4 && turned >> bit != 0; bit++) {
            if ((turned >> bit & 1) == 0)
                continue;
            const FencePiece piece = FenceFor(bit, tile.rotatedSlope);
            const FencePlacement& p = kFencePlacements[static_cast<size_t>(bit)];
            PaintAddImageWithBox(kFenceImage + piece.image, static_cast<uint16_t>(height + piece.raise), p.x, p.y,
                                 p.lengthX, p.lengthY, kFenceHeight, p.boxX, p.boxY, 1);
        }
    }

    // 14. The support heights of the land.
    g_aSupportSlots[kSupportSlotGeneral].flags |= kSupportFlagSurface;
    SetSurfaceSegments(tile.rotatedSlope, height);
}

} // namespace

void PaintSurface(const MapElement* element, int, int height)
{
    switch (g_uViewRotation & 3) {
    case 0: PaintSurfaceTurned<0>(element, height); break;
    case 1: PaintSurfaceTurned<1>(element, height); break;
    case 2: PaintSurfaceTurned<2>(element, height); break;
    default: PaintSurfaceTurned<3>(element, height); break;
    }
}
