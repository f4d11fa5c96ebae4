// The paint session: painters queue images with bounding boxes for the tile in
// progress; the session sorts them by depth and draws them onto the target, or
// finds the topmost one under a point for picking.
//
// Frames. Painters give offsets, lengths and boxes in their own frame: the
// frame of view rotation 0 placed at the current tile's origin. The session
// turns that frame into the view frame (vx, vy), in which the viewer always
// looks from +vx +vy: map (x, y) is (x, y), (y, -x), (-x, -y), (-y, x) for view
// rotations 0-3, so a painter offset (ox, oy) is simply added to the origin's
// view coordinates. Screen position: sx = vy - vx, sy = floor((vx + vy) / 2) - z
// (rotation 0: sx = y - x, sy = (x + y) / 2 - z): the frames of
// core/view/projection.h.
#pragma once

#include <cstdint>

#include "core/view/projection.h"
#include "core/view/view_state.h"
#include "draw/draw_target.h"

struct MapElement;
struct Entity;

// A screen-space image without a box, drawn with its parent.
struct AttachedPaintStruct {
    uint32_t imageId;
    uint32_t colourImageId;      // with kAttachedFlagMask: the image drawn through imageId's shape
    int16_t x;                   // from the parent's screen position
    int16_t y;
    uint8_t flags;
    AttachedPaintStruct* pNext;
};
constexpr uint8_t kAttachedFlagMask = 0x01;

// One queued image with its bounding box. Box values are in the view frame
// (see above), ends inclusive: end = start + length - 1, so a length of 0
// gives a box that lies just behind its start on that axis.
struct PaintStruct {
    uint32_t imageId;
    int32_t screenX;             // where the image's anchor is drawn
    int32_t screenY;
    int32_t boxX, boxY, boxZ;    // box start
    int32_t boxXEnd, boxYEnd, boxZEnd; // box far corner (start + length - 1)
    int32_t rectLeft, rectTop;   // screen rectangle of the image and its chained children
    int32_t rectRight, rectBottom; // (exclusive; empty when left >= right)
    PaintInteraction interaction;
    AttachedPaintStruct* pAttached;
    PaintStruct* pChild;         // chained images drawn right after this one
    PaintStruct* pNext;          // the sorted list
    PaintStruct* pRoot;          // the sorted struct a child hangs from (itself when sorted)
    uint16_t bucket;
    uint8_t tertiaryColour;      // third remap colour handed to the sprite drawer
    uint8_t sortFlags;           // kSortFlag*
    uint16_t arenaIndex;         // its place in the paint's arena
};
// Made while the entity painter painted a tile's entities: a paint of a part
// alone holds it where that painter paints its entity for the part.
constexpr uint8_t kSortFlagEntityPass = 0x01;

constexpr int kPaintDepthBuckets = 512;
constexpr int kPaintParentStackSize = 2;
// Paint structs and attached images share one arena. A full arena refuses
// further images (the primitives return 0 / null) and never writes past it.
constexpr int kPaintArenaCapacity = 16000;
static_assert(kPaintArenaCapacity <= 65536, "a struct keeps its arena place in 16 bits");

// The state of the paint in progress that painters read and set.
struct PaintSession {
    uint16_t viewFlags;          // ViewFlag bits
    int16_t mapX;                // current tile, world units (multiples of 32)
    int16_t mapY;
    int16_t originX;             // where images are placed: for a tile the corner by view
    int16_t originY;             // rotation (x, y), (x + 32, y), (x + 32, y + 32), (x, y + 32);
                                 // for an entity its own position (set by the entity painter)
    int32_t originViewX;         // the origin in the view frame of g_uViewRotation: both are
    int32_t originViewY;         // set together by PaintSessionSetOrigin
    int16_t entityX;             // map position of the entity being painted
    int16_t entityY;
    int16_t entityZ;
    bool entityPass;             // set while the entity painter paints a tile's entities
    PaintInteraction interaction;  // taken by every struct added
    int32_t boxX;                // sticky box: kept for box arguments of 0x7FFFFFFF
    int32_t boxY;
    int32_t boxZ;                // absolute: box z argument plus z
    uint8_t ghostColourIndex;    // construction-marker option, index into kGhostColours
    uint32_t tickCounter;
    AttachedPaintStruct* pLastAttached;
    PaintStruct* apParentStack[kPaintParentStackSize];
    uint8_t parentDepth;
    PaintStruct* pSortedFirst;   // drawing order after PaintSortAll
    PaintStruct* pPicked;        // the struct PaintPickTopmost found
    PaintInteraction picked;     // and its record
};
// The paint state is per thread: each drawing thread has its own session
// (draw/paint_threads.h hands the calling thread's settings to the others).
extern constinit thread_local PaintSession g_PaintSession;

extern constinit thread_local PaintStruct* g_pLastPaintStruct;     // null after a culled add
extern constinit thread_local const MapElement* g_pPaintSurfaceElement; // the surface painted on this tile
extern constinit thread_local uint16_t g_uPaintTileFlags;          // bit 0: the tile's surface was painted
constexpr uint16_t kPaintTileSurfacePainted = 0x0001;

// One-entry image scratch shared by painters: 16 ids and a count after them.
struct PaintImageStack {
    uint32_t aIds[16];
    uint8_t count;
};
extern constinit thread_local PaintImageStack g_aPaintImageStack;

// Box argument that keeps the sticky value.
constexpr int32_t kPaintKeepBox = 0x7FFFFFFF;

// Paint arena and its depth buckets emptied; the last struct, the parent
// stack, the support top anchor and the pick result are cleared with it.
void PaintSessionReset();
// The tile painter calls this before the elements of each tile: current tile
// and origin (for g_uViewRotation), support slots, tunnel lists, the surface
// flag and element, and every struct pointer a painter may have kept (last
// struct, last attachment, parent stack, support top anchor).
void PaintSessionBeginTile(int16_t mapX, int16_t mapY);
// Where images are placed from (map units), for g_uViewRotation.
inline void PaintSessionSetOrigin(int16_t x, int16_t y)
{
    g_PaintSession.originX = x;
    g_PaintSession.originY = y;
    ViewFrameFromMap<int32_t>(x, y, g_uViewRotation, &g_PaintSession.originViewX, &g_PaintSession.originViewY);
}
// Lowers the arena's end to count entries (at most kPaintArenaCapacity;
// 0 or less restores the full size). Kept across resets.
void PaintArenaSetLimit(int count);
int PaintArenaUsed();
uint32_t PaintArenaImageId(int index); // the image of an entry of the arena, in the order of adding
// The screen rectangle covering every image asked for since the last reset of
// the extent, whether it was culled or not (empty: left >= right).
void PaintImageExtentReset();
void PaintImageExtentGet(int32_t* pLeft, int32_t* pTop, int32_t* pRight, int32_t* pBottom);
// Joins the buckets and sorts the structs into drawing order.
//
// Ordering rule. Box A lies behind box B when, on some axis, A ends before B
// starts (A.xEnd < B.x, A.yEnd < B.y or A.zEnd < B.z): then no point of A can
// hide a point of B, since the viewer looks from +x, +y, +z. A must be drawn
// before B when A lies behind B and B does not lie behind A; when both or
// neither hold (boxes side by side, or boxes that intersect) the pair has no
// order of its own. Only pairs whose screen rectangles overlap and whose depth
// buckets (floor((vx + vy) / 32) of the box start) lie at most 3 apart are
// compared; farther pairs keep the bucket order (near pairs are exact for boxes
// whose x and y lengths add up to at most 96). The structs are then laid out
// by a topological order of these constraints that otherwise keeps the bucket
// order (and, within a bucket, the order of adding); a cycle of constraints is
// broken at the struct added earliest.
void PaintSortAll();
// Draws the sorted structs onto g_pDrawTarget: each struct, its attached
// images (head first), then each chained child with its own attachments.
void PaintDrawAll();
// True while every struct of the paint in progress (since the last reset)
// stands on its own with only attached images hanging from it: no chained
// child, no use of the parent stack, no box kept from an earlier tile, no
// full arena. The paint made for a part of the target alone then holds
// exactly the structs whose images meet that part (an entity's where the
// entity painter paints the entity for it).
bool PaintStructsSeparable();
// True when the arena ran full since the last reset: an image was refused.
bool PaintArenaFilled();
// The same for one part: true when the arena never filled, no image of a
// tile that used the parent stack, attached an image to a child or kept a
// box from an earlier tile meets the part, and the part meets all of each
// chain (a struct and its children) or none of it.
bool PaintPartSeparable(const DrawTarget& part);
// For parts that are each separable (PaintPartSeparable): sorts and draws,
// part by part, the structs that a paint made for each part alone would
// hold, as that paint would. Empties the depth buckets.
void PaintSortAndDrawParts(DrawTarget* pParts, int count);
// Stubs around a render; each returns its argument.
DrawTarget* PaintBegin(DrawTarget* pTarget);
DrawTarget* PaintEnd(DrawTarget* pTarget);

// Offsets and lengths are in the painter's frame, turned by g_uViewRotation
// around the current tile. Return 1 when a struct was added, 0 when culled or
// the arena is full (then g_pLastPaintStruct is null). Culling is against
// g_pDrawTarget; with no target nothing is culled. PaintAddImage neither reads
// nor changes the sticky box.
int PaintAddImage(uint32_t imageId, uint16_t z, int16_t xOffset, int16_t yOffset, int16_t xLength, int16_t yLength,
                  int16_t zLength);
int PaintAddImageWithBox(uint32_t imageId, uint16_t z, int16_t xOffset, int16_t yOffset, int16_t xLength,
                         int16_t yLength, int16_t zLength, int32_t boxX, int32_t boxY, int32_t boxZ);
// Chains the image right behind the last struct (before any children it
// already has) and makes it the last struct; with no last struct it is
// PaintAddImageWithBox. A culled child chains nothing and leaves the last
// struct as it was.
int PaintAddImageAsChild(uint32_t imageId, uint16_t z, int16_t xOffset, int16_t yOffset, int16_t xLength,
                         int16_t yLength, int16_t zLength, int32_t boxX, int32_t boxY, int32_t boxZ);
// All callers but one pass an ignored second argument; it is kept for them.
// drawBase non-zero: baseColour | baseImage first (baseColour 0x7FFFFFFF = the
// supports colour word, baseZOffset 0x7FFFFFFF = 0) at offset (0, 0), then the
// image as its child; else the image alone. The second argument is not read.
int PaintAddImageOnSupports(int drawBase, int unused, uint32_t imageId, uint16_t z, int16_t xOffset,
                            int16_t yOffset, int16_t xLength, int16_t yLength, int16_t zLength, int16_t boxX,
                            int16_t boxY, int16_t boxZ, uint32_t baseImage, uint32_t baseColour,
                            uint32_t baseZOffset);
// Attaches a screen-space image to the last struct, at the head of its list.
// Returns the attachment (null: no last struct or arena full).
AttachedPaintStruct* PaintAttachImage(uint32_t imageId, int16_t x, int16_t y);
// Attaches behind the last attached image (to the last struct when none yet).
AttachedPaintStruct* PaintAttachImageAfter(uint32_t imageId, int16_t x, int16_t y);
// Saves / restores the last struct on a two-entry stack (a push onto a full
// stack and a pop from an empty one do nothing).
void PaintPushParent();
void PaintPopParent();

// After a pick paint into a one-pixel target: the topmost struct (a sorted
// struct or a chained child) whose image covers the target's pixel and whose
// interaction kind k (1-12, ghost bit left out) has bit k - 1 in mask. Search
// variants: 0x10000 leaves previews (ghosts) out, 0x20000 takes previews only;
// other high bits are the caller's. Fills the pick record, or returns null.
constexpr uint32_t kPickSkipGhosts = 0x10000;
constexpr uint32_t kPickGhostsOnly = 0x20000;
PaintStruct* PaintPickTopmost(uint32_t mask, PaintInteraction* pPicked);

// Ghost colour word of the construction-marker option.
uint32_t PaintGhostColour();
// Remap colour word of highlighted elements (remap on, the list's colour).
uint32_t PaintHighlightColourWord();

// The sprite drawer PaintDrawAll and picking go through: SpriteDraw and
// SpriteDrawMasked unless replaced (a test's fake draw step).
using PaintDrawImageFn = void (*)(DrawTarget* pTarget, uint32_t imageId, int32_t x, int32_t y, uint8_t tertiary);
using PaintDrawMaskedFn = void (*)(DrawTarget* pTarget, uint32_t maskImageId, uint32_t colourImageId, int32_t x,
                                   int32_t y);
extern PaintDrawImageFn g_pfnPaintDrawImage;
extern PaintDrawMaskedFn g_pfnPaintDrawMasked;
