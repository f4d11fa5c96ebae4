// Supports under track, paths and rides: the tile's support height slots, the
// posts with their feet and cross-braces, and the block supports with their
// top pieces. The image ids below are where the sprite file keeps the pieces.
#pragma once

#include <array>
#include <cstdint>

struct PaintStruct;

// One support height record of the tile being painted.
struct SupportHeightSlot {
    uint16_t height;   // world units; 0xFFFF = nothing may be supported here
    uint8_t slope;     // slope code of the surface under it; 0x20 = flat top
    uint8_t flags;     // slot 9: kSupportFlag*
};
static_assert(sizeof(SupportHeightSlot) == 4);

constexpr int kSupportSlotCount = 11;
constexpr int kSupportSegmentCount = 9;        // slots 0-8
constexpr int kSupportSlotGeneral = 9;         // base of block supports and later elements
constexpr int kSupportSlotWater = 10;          // water height, recorded by the surface painter
constexpr uint16_t kSupportHeightNone = 0xFFFF;
constexpr uint8_t kSupportSlopeFlat = 0x20;
constexpr uint8_t kSupportFlagSurface = 0x01;  // slot 9: the surface painter drew the tile
constexpr uint8_t kSupportFlagPreview = 0x02;  // slot 9: painted alone for the construction preview

extern constinit thread_local SupportHeightSlot g_aSupportSlots[kSupportSlotCount]; // per drawing thread

// The struct behind which block supports chain a top piece marked for chaining
// (the track painters' g_uSupportAttachTarget and support top anchor: this is
// its one name). Painters set it before such a call. It is cleared by
// PaintSessionReset, since a pointer kept from an earlier paint points into an
// arena that has been filled anew, and by PaintSessionBeginTile, since some
// painters set it in only some directions (ride type 54 in directions 1 and 2)
// and a top piece of theirs would otherwise hang under another tile's struct
// and be drawn at that tile's place in the depth order.
extern constinit thread_local PaintStruct* g_pSupportTopParent;

// Segment centres in the painter's frame: corners 0-3, centre 4, edge middles 5-8.
struct SupportSegmentPoint {
    int8_t x, y;
};
constexpr std::array<SupportSegmentPoint, kSupportSegmentCount> kSupportSegmentPoints = {{
    {4, 4}, {28, 4}, {4, 28}, {28, 28}, {16, 16}, {16, 4}, {4, 16}, {28, 16}, {16, 28},
}};

// Brace candidates of a segment whose own height is taken, in the order tried.
struct SupportBraceCandidate {
    uint8_t segment;
    uint8_t braceKind;  // 0-3 join segments 12 apart, 4-7 segments 24 apart
};
using SupportBraceOrder = std::array<SupportBraceCandidate, 4>;
// Segments 0-8; the centre's row is for view rotation 0 (see kSupportCentreBraceOrder).
constexpr std::array<SupportBraceOrder, kSupportSegmentCount> kSupportBraceOrder = {{
    {{{5, 2}, {6, 1}, {1, 6}, {2, 5}}}, // 0
    {{{7, 1}, {5, 0}, {3, 5}, {0, 4}}}, // 1
    {{{6, 3}, {8, 2}, {0, 7}, {3, 6}}}, // 2
    {{{8, 0}, {7, 3}, {2, 4}, {1, 7}}}, // 3
    {{{5, 3}, {6, 0}, {8, 1}, {7, 2}}}, // 4, rotation 0
    {{{1, 2}, {0, 0}, {4, 1}, {8, 5}}}, // 5
    {{{0, 3}, {2, 1}, {4, 2}, {7, 6}}}, // 6
    {{{3, 1}, {1, 3}, {4, 0}, {6, 4}}}, // 7
    {{{2, 0}, {3, 2}, {4, 3}, {5, 7}}}, // 8
}};
constexpr std::array<SupportBraceOrder, 4> kSupportCentreBraceOrder = {{
    {{{5, 3}, {6, 0}, {8, 1}, {7, 2}}}, // rotation 0
    {{{6, 0}, {8, 1}, {7, 2}, {5, 3}}}, // rotation 1
    {{{8, 1}, {7, 2}, {5, 3}, {6, 0}}}, // rotation 2
    {{{7, 2}, {5, 3}, {6, 0}, {8, 1}}}, // rotation 3
}};

// --- Support types (posts) ----------------------------------------------------
// Post pieces: image postBase + length - 1 for lengths 1-16, postBase + 16 the
// alternate 16-unit piece (every fourth full piece); second set secondBase +
// length - 1 (the pieces an extra with bit 15 asks for); feet footBase + the
// slope index of the slot's slope code (6 units high). Brace images: +0 a beam
// 12 units along x, +1 12 along y, +2 24 along x, +3 24 along y, each 2 units
// high with its image anchor at the beam's low-coordinate end.
constexpr int kSupportTypeCount = 13;
constexpr uint32_t kSupportPostBase = 3241;
constexpr uint32_t kSupportPostAlternate16 = 3257;
constexpr uint32_t kSupportPostSecondBase = 3258;
constexpr uint32_t kSupportFootBase = 3275;          // 19 feet, 3275-3293
constexpr int kSupportFootHeight = 6;
constexpr int kSupportPostPieceMax = 16;

struct SupportTypeInfo {
    uint8_t braceHeight;       // how far a braced post's top drops below the asked height
    uint32_t braceBase;        // the four brace images
};
constexpr std::array<SupportTypeInfo, kSupportTypeCount> kSupportTypes = {{
    {6, 3402}, // 0
    {3, 3406}, // 1
    {3, 3410}, // 2
    {6, 3414}, // 3
    {3, 3422}, // 4
    {3, 3449}, // 5
    {6, 3453}, // 6
    {6, 3457}, // 7
    {6, 3461}, // 8
    {6, 3465}, // 9
    {4, 3469}, // 10
    {3, 3418}, // 11
    {6, 3473}, // 12
}};
// Brace image of kind 0-7: kinds 0 and 2 join along x, 1 and 3 along y (12
// apart); 4 and 6 along x, 5 and 7 along y (24 apart).
constexpr uint32_t SupportBraceImage(int supportType, int braceKind)
{
    return kSupportTypes[supportType].braceBase + static_cast<uint32_t>((braceKind & 1) + (braceKind >= 4 ? 2 : 0));
}

// Slope codes (bits 0-4 of a slot's slope byte) to the 19 slope shapes, in the
// order of the terrain's slope images.
constexpr std::array<uint8_t, 32> kSupportSlopeIndex = {{
    0, 2, 1, 3, 8, 10, 9, 11, 4, 6, 5, 7, 12, 14, 13, 15, // 0-15
    0, 0, 0, 0, 0, 0, 0, 17, 0, 0, 0, 16, 0, 18, 15, 0,   // 16-31
}};
constexpr int kSupportSlopeShapes = 19;

// --- Block supports -------------------------------------------------------------
// Rows 0-11: 0 and 1 fill the tile (track along x, along y), 2-5 one quarter
// each (x 0 y 0, x 0 y 16, x 16 y 16, x 16 y 0); 6-11 a second family in the
// same arrangement. Quarter images carry their quarter's place, so every piece
// is added at offset (0, 0). The fitted first block covers the slope of slot 9
// up to 16 units above its height (32 for the steep codes 23, 27, 29, 30);
// images fittedBase + slope index.
constexpr int kSupportBlockStyleCount = 12;
struct SupportBlockStyle {
    uint32_t block32;      // 32-unit block
    uint32_t block16;      // 16-unit block
    uint32_t basePlate;    // flat base plate
    uint32_t fittedBase;   // 19 slope-fitted first blocks
    uint32_t topPieceBase; // top piece k at topPieceBase + k - 1; 0 = none
};
constexpr std::array<SupportBlockStyle, kSupportBlockStyleCount> kSupportBlockStyles = {{
    {3294, 3295, 3427, 3306, 3497}, // 0 whole tile, along x
    {3296, 3297, 3428, 3306, 3497}, // 1 whole tile, along y
    {3298, 3299, 3433, 3325, 0},    // 2 quarter x 0, y 0
    {3300, 3301, 3434, 3344, 0},    // 3 quarter x 0, y 16
    {3302, 3303, 3435, 3363, 0},    // 4 quarter x 16, y 16
    {3304, 3305, 3436, 3382, 0},    // 5 quarter x 16, y 0
    {3437, 3438, 3429, 3616, 3713}, // 6 second family, whole tile along x
    {3439, 3440, 3430, 3616, 3713}, // 7 whole tile along y
    {3441, 3442, 3431, 3635, 0},    // 8 quarter x 0, y 0
    {3443, 3444, 3432, 3559, 0},    // 9 quarter x 0, y 16
    {3445, 3446, 3477, 3578, 0},    // 10 quarter x 16, y 16
    {3447, 3448, 3478, 3597, 0},    // 11 quarter x 16, y 0
}};
// The place of a block style's footprint within the tile, in the painter's frame.
struct SupportBlockFootprint {
    uint8_t x, y, xLength, yLength;
};
constexpr std::array<SupportBlockFootprint, 6> kSupportBlockFootprints = {{
    {0, 0, 32, 32}, {0, 0, 32, 32}, {0, 0, 16, 16}, {0, 16, 16, 16}, {16, 16, 16, 16}, {16, 0, 16, 16},
}};

// Top pieces 1-49 (entry 0 unused), shared by every style with a top-piece base:
// 1-24 fitted to the slope of the track above, 49 a half-height block that
// tops a column cut down to a multiple of 16 (scenery), 25-48 none.
struct SupportTopPiece {
    int8_t boxX;        // box offset from the top of the column
    int8_t boxY;
    int8_t zOffset;     // box z = column top + zOffset
    uint8_t xLength;
    uint8_t yLength;
    uint8_t zLengthMinus1;
    uint8_t chained;    // added as a child of g_pSupportTopParent when it is set
    uint8_t present;    // 0 = no top piece
};
constexpr int kSupportTopPieceCount = 49;
constexpr std::array<SupportTopPiece, kSupportTopPieceCount + 1> kSupportTopPieces = {{
    {0, 0, 0, 0, 0, 0, 0, 0},       // (unused)
    {0, 0, 0, 1, 1, 8, 0, 1},       // 1
    {0, 0, 0, 1, 1, 8, 0, 1},       // 2
    {0, 0, 0, 1, 1, 8, 0, 1},       // 3
    {0, 0, 0, 1, 1, 8, 0, 1},       // 4
    {0, 0, 0, 1, 1, 8, 0, 1},       // 5
    {0, 0, 0, 1, 1, 8, 0, 1},       // 6
    {0, 0, 0, 1, 1, 8, 0, 1},       // 7
    {0, 0, 0, 1, 1, 8, 0, 1},       // 8
    {0, 0, 0, 1, 1, 8, 0, 1},       // 9
    {0, 0, 0, 1, 1, 8, 0, 1},       // 10
    {0, 0, 0, 1, 1, 8, 0, 1},       // 11
    {0, 0, 0, 1, 1, 8, 0, 1},       // 12
    {0, 0, 0, 1, 1, 8, 0, 1},       // 13
    {10, 0, 0, 10, 32, 44, 1, 1},   // 14
    {0, 10, 0, 32, 10, 44, 1, 1},   // 15
    {0, 0, 0, 1, 1, 8, 0, 1},       // 16
    {0, 0, 0, 1, 1, 8, 0, 1},       // 17
    {10, 0, 0, 10, 32, 44, 1, 1},   // 18
    {0, 10, 0, 32, 10, 44, 1, 1},   // 19
    {0, 0, 0, 1, 1, 8, 0, 1},       // 20
    {0, 0, 0, 1, 1, 8, 0, 1},       // 21
    {10, 0, 2, 10, 32, 76, 1, 1},   // 22
    {0, 10, 2, 32, 10, 76, 1, 1},   // 23
    {0, 0, 0, 1, 1, 8, 0, 1},       // 24
    {}, {}, {}, {}, {}, {}, {}, {}, // 25-32
    {}, {}, {}, {}, {}, {}, {}, {}, // 33-40
    {}, {}, {}, {}, {}, {}, {}, {}, // 41-48
    {0, 0, 0, 32, 32, 7, 0, 1},     // 49 half-height block
}};
constexpr int kSupportTopPieceHalfBlock = 49;

// --- Operations -----------------------------------------------------------------
// Block supports from slot 9's height (raised to a multiple of 16) up to height;
// style bits 0-29 pick the row. topPiece 0 none, else 1-based. True when
// anything was drawn; false when supports are hidden, slot 9 lacks the surface
// flag, its height is 0xFFFF, height lies below the base or the row does not
// exist. The column: on a slot 9 slope byte with 0x20 (the flat top an element
// below left) or on flat land (slope code 0) the base plate; else the fitted
// first block (16 units, 32 on the steep codes); then 32-unit blocks while 32
// units remain below height, then one 16-unit block when 16 remain. Every
// piece is added at image offset (0, 0) with the footprint of its row as box;
// plates are 1 unit high. The top piece stands on the column's top. "Drawn"
// counts every piece asked of the session, added or culled, so that the result
// does not depend on the view. Slot 10 (the water height) does not change the
// column: it stands on the ground and shows through the water.
bool PaintSupportBlocks(uint16_t height, uint32_t style, uint32_t colour, int topPiece);
// As PaintSupportBlocks; on a flat base (0x20 or flat land) the plate is drawn
// only when the column is at least one 16-unit step high.
bool PaintSupportBlocksAboveBase(uint16_t height, uint32_t style, uint32_t colour, int topPiece);

// The post of one segment up to height. Returns 1, or 0 when a braced post
// finds no low enough neighbour; 1 without drawing when supports are hidden or
// the tile has no surface, and when the braced top drops below 0. extra: bit 15
// clear adds extra units above height; set, 0x10000 - extra units of the second
// piece set from height - 1 upward. Afterwards the segment holds 0xFFFF (a
// braced-from neighbour holds height) with 0x20 in its slope byte.
// Chosen where callers' accounts differ: a braced top below 0 returns 1 (not
// 0), and the post's own segment is left at 0xFFFF (not at height).
// The post: a 6-unit foot fitted to the slot's slope code when the slope byte
// lacks 0x20 and the column is at least 6 high; one piece up to the next
// multiple of 16; 16-unit pieces (every fourth the alternate image); a last
// short piece; each by PaintAddImage at the segment's point with lengths
// 0 x 0 x piece length. A brace of kind k (direction k & 3: -x, +y, +x, -y;
// 12 units, 24 for k >= 4) is added at the braced top, its image anchored at the
// beam's low-coordinate end, box 12 or 24 long, 1 wide, 2 high. Extra pieces
// (at most 16 units each, from the bottom up) are added with lengths 0 x 0 x 1
// and the sticky box (all three box arguments 0x7FFFFFFF).
int PaintSupportPost(uint16_t height, int segment, uint32_t supportType, uint32_t colour, uint16_t extra);
// Only on tiles where bit 5 of (map x XOR map y) is clear; elsewhere 1.
int PaintSupportPostCheckered(uint16_t height, int segment, uint32_t supportType, uint32_t colour, uint16_t extra);
// As PaintSupportPost, but 0 without drawing when the brace needed is of kind 4-7.
int PaintSupportPostLimitedBrace(uint16_t height, int segment, uint32_t supportType, uint32_t colour,
                                 uint16_t extra);
// As PaintSupportPost with the segment's height taken from slot 9 for this call;
// the post stands on slot 9's surface, so its foot follows slot 9's slope byte.
int PaintSupportPostFromBase(uint16_t height, int segment, uint32_t supportType, uint32_t colour, uint16_t extra);

// Resets all eleven slots (height 0xFFFF, slope and flags 0);
// PaintSessionBeginTile calls it before each tile.
void SupportSlotsReset();
