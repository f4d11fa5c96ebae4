// The paint session: painters queue images with bounding boxes for the tile in
// progress; the session sorts them by depth and draws them onto the target, or
// finds the topmost one under a point for picking.
#pragma once

#include <cstdint>

#include "draw/draw_target.h"

struct MapElement;
struct Entity;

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

// Every paint struct copies the current record; picking reports it.
struct PaintInteraction {
    uint8_t kind;     // PaintInteractionKind, + 128 for previews
    int16_t mapX;     // world units
    int16_t mapY;
    void* pThing;     // the MapElement, or the Entity for kind 2
};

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

// One queued image with its bounding box (map units after rotation).
struct PaintStruct {
    uint32_t imageId;
    int32_t screenX;             // where the image's anchor is drawn
    int32_t screenY;
    int16_t boxX, boxY, boxZ;    // box start
    int16_t boxXEnd, boxYEnd, boxZEnd; // box far corner (start + length - 1)
    PaintInteraction interaction;
    AttachedPaintStruct* pAttached;
    PaintStruct* pChild;         // chained images drawn right after this one
    PaintStruct* pNext;          // depth bucket and sorted list
    uint16_t bucket;
    uint8_t sortFlags;
};

// View flags word of the paint in progress.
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

constexpr int kPaintDepthBuckets = 512;
constexpr int kPaintParentStackSize = 2;
constexpr int kPaintHighlightCapacity = 64;

// Highlight (placement preview) list the painters consult.
struct PaintHighlightList {
    const MapElement* apElements[kPaintHighlightCapacity];
    uint8_t count;
    uint8_t mode;                // highlight mode flags
    uint32_t colour;             // colour word of highlighted elements
};

// The state of the paint in progress that painters read and set.
struct PaintSession {
    uint16_t viewFlags;          // ViewFlag bits
    int16_t mapX;                // current tile, world units (multiples of 32)
    int16_t mapY;
    int16_t originX;             // the tile corner facing the viewer, by view rotation:
    int16_t originY;             // (x, y), (x + 32, y), (x + 32, y + 32), (x, y + 32)
    int16_t entityX;             // map position of the entity being painted
    int16_t entityY;
    int16_t entityZ;
    PaintInteraction interaction;  // taken by every struct added
    int32_t boxX;                // sticky box: kept for box arguments of 0x7FFFFFFF
    int32_t boxY;
    int32_t boxZ;                // absolute: box z argument plus z
    uint8_t ghostColourIndex;    // construction-marker option, index into kGhostColours
    PaintHighlightList highlight;
    uint32_t tickCounter;
    AttachedPaintStruct* pLastAttached;
    PaintStruct* apParentStack[kPaintParentStackSize];
    uint8_t parentDepth;
};
extern PaintSession g_PaintSession;

extern uint8_t g_uViewRotation;             // 0-3, written by the viewport renderer
extern PaintStruct* g_pLastPaintStruct;     // null after a culled add
extern const MapElement* g_pPaintSurfaceElement; // the surface painted on this tile
extern uint16_t g_uPaintTileFlags;          // bit 0: the tile's surface was painted
constexpr uint16_t kPaintTileSurfacePainted = 0x0001;

// Ghost colour words by the construction-marker option: remap 47 (colour 15
// over the whole image) or see-through map 85.
constexpr uint32_t kGhostColours[2] = {0x21780000, 0x42A80000};

// One-entry image scratch shared by painters: 16 ids and a count after them.
struct PaintImageStack {
    uint32_t aIds[16];
    uint8_t count;
};
extern PaintImageStack g_aPaintImageStack;

// Box argument that keeps the sticky value.
constexpr int32_t kPaintKeepBox = 0x7FFFFFFF;

// Paint arena and its depth buckets emptied.
void PaintSessionReset();
// Joins the buckets and sorts the structs into drawing order.
void PaintSortAll();
// Draws the sorted structs, their children and attachments onto g_pDrawTarget.
void PaintDrawAll();
// Stubs around a render; each returns its argument.
DrawTarget* PaintBegin(DrawTarget* pTarget);
DrawTarget* PaintEnd(DrawTarget* pTarget);

// Offsets and lengths are in the painter's frame, turned by g_uViewRotation
// around the current tile. Return 1 when a struct was added, 0 when culled or
// the arena is full (then g_pLastPaintStruct is null).
int PaintAddImage(uint32_t imageId, uint16_t z, int16_t xOffset, int16_t yOffset, int16_t xLength, int16_t yLength,
                  int16_t zLength);
int PaintAddImageWithBox(uint32_t imageId, uint16_t z, int16_t xOffset, int16_t yOffset, int16_t xLength,
                         int16_t yLength, int16_t zLength, int32_t boxX, int32_t boxY, int32_t boxZ);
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
// Saves / restores the last struct on a two-entry stack.
void PaintPushParent();
void PaintPopParent();

// After a pick paint into a one-pixel target: the topmost struct whose
// interaction kind bit is in mask (bits 0x10000-0x80000 select search
// variants); fills the pick record, or returns null.
PaintStruct* PaintPickTopmost(uint32_t mask, PaintInteraction* pPicked);

// Painting tiles and views.
void PaintTileAt(int32_t x, int32_t y);      // every element of one tile, for the current target
void ViewPaintRotation();                     // everything visible in the current target

// Isometric projection: rotation 0 gives screen x = y - x, y = (x + y) / 2 - z.
void ViewMapToScreen(int32_t x, int32_t y, int32_t z, int32_t* pScreenX, int32_t* pScreenY, int rotation);
void ViewScreenToMapFlat(int32_t screenX, int32_t screenY, int32_t* pX, int32_t* pY, int rotation);
