// The paint session: arena, depth buckets, sorting, drawing and picking.
//
//   arena and frames    where structs live and how painter offsets become view and screen positions
//   primitives          PaintAddImage and its kin, attachments, the parent stack
//   sorting             PaintSortAll (the ordering rule is in the header)
//   drawing and picking PaintDrawAll, PaintPickTopmost
#include "draw/paint_session.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/base/invalidate.h"
#include "core/world/entity.h"
#include "draw/paint_recorder.h"
#include "draw/palette.h"
#include "draw/sprite.h"
#include "draw/supports.h"
#include "draw/track_paint_common.h"
#include "draw/tunnels.h"

// Each drawing thread paints with a session of its own (see draw/paint_threads.h).
constinit thread_local PaintSession g_PaintSession{};
constinit thread_local PaintStruct* g_pLastPaintStruct;
constinit thread_local const MapElement* g_pPaintSurfaceElement;
constinit thread_local uint16_t g_uPaintTileFlags;
constinit thread_local PaintImageStack g_aPaintImageStack{};

static void DrawImageThroughSprites(DrawTarget* pTarget, uint32_t imageId, int32_t x, int32_t y, uint8_t tertiary)
{
    SpriteDraw(pTarget, imageId, x, y, tertiary, false);
}
static void DrawMaskedThroughSprites(DrawTarget* pTarget, uint32_t maskImageId, uint32_t colourImageId, int32_t x,
                                     int32_t y)
{
    SpriteDrawMasked(pTarget, maskImageId, colourImageId, x, y);
}
PaintDrawImageFn g_pfnPaintDrawImage = DrawImageThroughSprites;
PaintDrawMaskedFn g_pfnPaintDrawMasked = DrawMaskedThroughSprites;

// --- arena and frames -----------------------------------------------------------

namespace {

union ArenaEntry {
    PaintStruct ps;
    AttachedPaintStruct attached;
};

// The state of a paint is per thread. The arena is made on a thread's first
// paint, so that threads that never paint do not carry it.
thread_local ArenaEntry* t_pArena;
thread_local int s_iArenaUsed;
int s_iArenaLimit = kPaintArenaCapacity;   // a setting: every thread's arena ends there
// The sorted structs in the order of adding; the sort takes them by depth
// bucket, keeping that order within each. Made with the arena.
thread_local PaintStruct** t_apFiled;
thread_local int s_iFiled;
thread_local int32_t s_iExtentLeft, s_iExtentTop, s_iExtentRight, s_iExtentBottom; // see PaintImageExtentGet
thread_local bool s_bInseparable;     // the arena was full: no part of the paint stands alone
// Tiles whose structs a paint of a part alone might make otherwise (see
// PaintPartSeparable): where their images lie, and the tile in hand.
struct ScreenRect {
    int32_t left, top, right, bottom;
};
thread_local std::vector<ScreenRect> s_inseparableTiles;
thread_local int s_iTileFirstFiled;   // the first sorted struct of the tile in hand
thread_local bool s_bTileInseparable;
thread_local bool s_bSomeTileInseparable;
// Chains of images (a struct and the children chained to it): a paint of a
// part alone makes a chain as the whole paint does where the part meets all
// of its images, and none of it where it meets none. Each chain keeps the
// bounds of its images' rectangles.
struct ChainBounds {
    const PaintStruct* pRoot;
    ScreenRect any;    // the rectangle round all the images
    ScreenRect all;    // the largest left and top, the smallest right and bottom of the images:
                       // a part meets every image when it meets this
};
thread_local std::vector<ChainBounds> s_chains;
thread_local size_t s_iTileFirstChain;      // the first chain of the tile in hand, set
thread_local bool s_bTileChained;           // once the tile has chained a child

// Adds to vx + vy per view rotation so that every map position gives a
// bucket in 0-511 (map coordinates lie in 0-8191).
constexpr int32_t kBucketBias[4] = {0, 8192, 16384, 8192};
// Buckets farther apart than this are taken in bucket order without a test.
constexpr int kSortWindow = 3;

// Made on a thread's first paint; freed with the thread.
[[gnu::noinline]] void ArenaMake()
{
    thread_local std::unique_ptr<ArenaEntry[]> t_arena(new ArenaEntry[kPaintArenaCapacity]);
    thread_local std::unique_ptr<PaintStruct*[]> t_filed(new PaintStruct*[kPaintArenaCapacity]);
    t_pArena = t_arena.get();
    t_apFiled = t_filed.get();
}

// An entry for the caller to fill whole.
[[gnu::always_inline]] inline ArenaEntry* ArenaTake()
{
    if (s_iArenaUsed >= s_iArenaLimit) [[unlikely]] {
        s_bInseparable = true;
        return nullptr;
    }
    if (t_pArena == nullptr) [[unlikely]]
        ArenaMake();
    return &t_pArena[s_iArenaUsed++];
}

bool RectEmpty(int32_t left, int32_t top, int32_t right, int32_t bottom) { return left >= right || top >= bottom; }

constexpr ScreenRect kNoRect = {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};

// Something on the tile in hand depends on what a paint took before or
// beside it: a child chained to a struct, an attachment to a child, the
// parent stack, a box kept from an earlier tile.
void MarkTileInseparable() { s_bTileInseparable = true; }

// Adds a child's image to its chain's bounds (the root's own image first,
// when the chain is new: before its first child widens its rectangle).
// Chains never reach across tiles.
void NoteChained(const PaintStruct* pRoot, const PaintStruct* pChild)
{
    const auto widen = [](ChainBounds& chain, const PaintStruct* ps) {
        chain.any = {std::min(chain.any.left, ps->rectLeft), std::min(chain.any.top, ps->rectTop),
                     std::max(chain.any.right, ps->rectRight), std::max(chain.any.bottom, ps->rectBottom)};
        chain.all = {std::max(chain.all.left, ps->rectLeft), std::max(chain.all.top, ps->rectTop),
                     std::min(chain.all.right, ps->rectRight), std::min(chain.all.bottom, ps->rectBottom)};
    };
    if (!s_bTileChained) {
        s_bTileChained = true;
        s_iTileFirstChain = s_chains.size();
    }
    size_t found = s_chains.size();
    while (found > s_iTileFirstChain && s_chains[found - 1].pRoot != pRoot)
        found--;
    if (found == s_iTileFirstChain) {
        s_chains.push_back({pRoot, kNoRect, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}});
        widen(s_chains.back(), pRoot);
        found = s_chains.size();
    }
    widen(s_chains[found - 1], pChild);
}

// Files the tile in hand among the inseparable ones if it is one, with the
// rectangle round its images: its sorted structs' rectangles, which take in
// their children's (a tile's children hang from its own structs).
[[gnu::noinline]] void FileInseparableTile()
{
    s_bSomeTileInseparable = true;
    ScreenRect images = kNoRect;
    for (int f = s_iTileFirstFiled; f < s_iFiled; f++) {
        const PaintStruct* ps = t_apFiled[f];
        images = {std::min(images.left, ps->rectLeft), std::min(images.top, ps->rectTop),
                  std::max(images.right, ps->rectRight), std::max(images.bottom, ps->rectBottom)};
    }
    if (!RectEmpty(images.left, images.top, images.right, images.bottom))
        s_inseparableTiles.push_back(images);
}

void CloseTile()
{
    if (s_bTileInseparable) [[unlikely]]
        FileInseparableTile();
    s_bTileInseparable = false;
    s_bTileChained = false;
    s_iTileFirstFiled = s_iFiled;
}

void ClearBuckets() { s_iFiled = s_iTileFirstFiled = 0; }

// A struct for the image at the painter-frame offset and box (box z absolute),
// or null when it lies outside the target or the arena is full. Not yet filed.
// Made in place in its two callers: every image of a paint comes here.
[[gnu::always_inline]] inline PaintStruct* MakeStruct(uint32_t imageId, int32_t z, int16_t xOffset, int16_t yOffset,
                                                      int16_t xLength, int16_t yLength, int16_t zLength, int32_t boxX,
                                                      int32_t boxY, int32_t boxZ)
{
    const int32_t ovx = g_PaintSession.originViewX, ovy = g_PaintSession.originViewY;
    const int32_t ax = ovx + xOffset, ay = ovy + yOffset;
    const int32_t sx = ViewFrameScreenX(ax, ay), sy = ViewFrameScreenY(ax, ay, z);
    const SpriteElement& sprite = g_aSpriteElements[ImageIdIndex(imageId)];
    const int32_t left = sx + sprite.xOffset, top = sy + sprite.yOffset;
    const int32_t right = left + sprite.width, bottom = top + sprite.height;
    const bool empty = RectEmpty(left, top, right, bottom);
    if (!empty) {
        s_iExtentLeft = std::min(s_iExtentLeft, left);
        s_iExtentTop = std::min(s_iExtentTop, top);
        s_iExtentRight = std::max(s_iExtentRight, right);
        s_iExtentBottom = std::max(s_iExtentBottom, bottom);
    }
    // Culled when outside the target (an empty image is outside every one);
    // with no target nothing is.
    if (const DrawTarget* t = g_pDrawTarget;
        t && (empty || right <= t->x || left >= t->x + t->width || bottom <= t->y || top >= t->y + t->height))
        return nullptr;
    ArenaEntry* pEntry = ArenaTake();
    if (!pEntry)
        return nullptr;
    PaintStruct* ps = &pEntry->ps;
    const int32_t vx = ovx + boxX, vy = ovy + boxY;
    const int32_t bucket = (vx + vy + kBucketBias[g_uViewRotation & 3]) >> 5;
    ps->imageId = imageId;
    ps->screenX = sx;
    ps->screenY = sy;
    ps->boxX = vx;
    ps->boxY = vy;
    ps->boxZ = boxZ;
    ps->boxXEnd = vx + xLength - 1;
    ps->boxYEnd = vy + yLength - 1;
    ps->boxZEnd = boxZ + zLength - 1;
    ps->rectLeft = left;
    ps->rectTop = top;
    ps->rectRight = right;
    ps->rectBottom = bottom;
    ps->interaction = g_PaintSession.interaction;
    ps->pAttached = nullptr;
    ps->pChild = nullptr;
    ps->pNext = nullptr;
    ps->pRoot = ps;
    ps->bucket = static_cast<uint16_t>(std::clamp(bucket, 0, kPaintDepthBuckets - 1));
    ps->tertiaryColour = 0;
    ps->sortFlags = g_PaintSession.entityPass ? kSortFlagEntityPass : 0;
    ps->arenaIndex = static_cast<uint16_t>(s_iArenaUsed - 1);
    return ps;
}

void FileInBucket(PaintStruct* ps) { t_apFiled[s_iFiled++] = ps; }

// Whether the image writes every pixel its sprite holds: drawn without a
// colour map, or through the clothing remap (both remap bits) whose two
// colours send no shade to 0. A see-through image, or one through another
// map, may leave pixels out.
bool WritesEverySpritePixel(uint32_t imageId)
{
    const uint32_t flags = imageId & (kImageFlagPrimary | kImageFlagBlend | kImageFlagSecondary);
    if (flags == 0)
        return true;
    if (flags != (kImageFlagPrimary | kImageFlagSecondary))
        return false;
    const auto opaque = [](uint32_t colour) {
        const uint8_t* shades = PaletteColourShades(static_cast<int>(colour & kImageColourMask));
        return shades != nullptr && std::find(shades, shades + kRemapShades, uint8_t{0}) == shades + kRemapShades;
    };
    return opaque(imageId >> kImagePrimaryShift) && opaque(imageId >> kImageSecondaryShift);
}

bool SameEntityRect(const PaintInteraction& a, const PaintInteraction& b)
{
    if ((a.kind & ~kInteractionGhost) != kInteractionEntity || a.kind != b.kind || !a.pThing || !b.pThing)
        return false;
    const Entity& p = *static_cast<const Entity*>(a.pThing);
    const Entity& q = *static_cast<const Entity*>(b.pThing);
    return p.screenLeft == q.screenLeft && p.screenTop == q.screenTop && p.screenRight == q.screenRight &&
           p.screenBottom == q.screenBottom;
}

// A crowd standing on one spot paints its people over each other in the same
// few poses. The entity image just made (ps) may cover one filed before it on
// this tile: the same sprite at the same screen position with the same box
// (so the same depth bucket), an entity of the same kind and screen
// rectangle, standing alone (nothing attached or chained), where ps writes
// every pixel of its sprite. Then the earlier image cannot change a pixel:
// the two meet every other struct alike and neither lies behind the other,
// so every sort draws the others in the same order with or without the
// earlier one, which comes before ps, and ps overwrites all that it drew; a
// part holds both or neither, and a pick finds ps. The earlier one is taken
// out of the sort (its arena entry stays unused).
[[gnu::noinline]] void UnfileCoveredBy(const PaintStruct* ps)
{
    if (g_PaintSession.parentDepth != 0)
        return;
    for (int f = s_iFiled - 1; f >= s_iTileFirstFiled; f--) {
        const PaintStruct* earlier = t_apFiled[f];
        const bool covered = earlier->bucket == ps->bucket && (earlier->sortFlags & kSortFlagEntityPass) &&
                             earlier->pRoot == earlier && !earlier->pChild && !earlier->pAttached &&
                             ImageIdIndex(earlier->imageId) == ImageIdIndex(ps->imageId) &&
                             earlier->screenX == ps->screenX && earlier->screenY == ps->screenY &&
                             earlier->boxX == ps->boxX && earlier->boxY == ps->boxY && earlier->boxZ == ps->boxZ &&
                             earlier->boxXEnd == ps->boxXEnd && earlier->boxYEnd == ps->boxYEnd &&
                             earlier->boxZEnd == ps->boxZEnd && SameEntityRect(earlier->interaction, ps->interaction);
        if (!covered)
            continue;
        if (WritesEverySpritePixel(ps->imageId)) {
            std::copy(t_apFiled + f + 1, t_apFiled + s_iFiled, t_apFiled + f);
            s_iFiled--;
        }
        return;
    }
}

void SetLastStruct(PaintStruct* ps)
{
    g_pLastPaintStruct = ps;
    g_PaintSession.pLastAttached = nullptr;
}

void KeepStickyBox(uint16_t z, int32_t boxX, int32_t boxY, int32_t boxZ)
{
    if (boxX != kPaintKeepBox)
        g_PaintSession.boxX = boxX;
    if (boxY != kPaintKeepBox)
        g_PaintSession.boxY = boxY;
    if (boxZ != kPaintKeepBox)
        g_PaintSession.boxZ = z + boxZ;
}

int RecordImage(PaintOp op, uint32_t imageId, int32_t z, int16_t xOffset, int16_t yOffset, int16_t xLength,
                int16_t yLength, int16_t zLength, int32_t boxX, int32_t boxY, int32_t boxZ)
{
    if (!g_pPaintRecorder)
        return -1;
    return g_pPaintRecorder->BeginImage(op, imageId, z, xOffset, yOffset, xLength, yLength, zLength, boxX, boxY,
                                        boxZ);
}

void RecordMade(int index, const void* pMade, const PaintStruct* pParent)
{
    if (index >= 0 && g_pPaintRecorder)
        g_pPaintRecorder->EndImage(index, pMade, pParent);
}

// The sorted struct with its box added on its own; kLongWay: with the
// recorder told of it, or else an entity's image taking out an earlier one
// it covers.
template <bool kLongWay>
[[gnu::always_inline]] inline int AddSortedAs(PaintOp op, uint32_t imageId, uint16_t z, int16_t xOffset,
                                              int16_t yOffset, int16_t xLength, int16_t yLength, int16_t zLength,
                                              int32_t boxX, int32_t boxY, int32_t boxZ)
{
    const int record =
        kLongWay ? RecordImage(op, imageId, z, xOffset, yOffset, xLength, yLength, zLength, boxX, boxY, boxZ) : -1;
    PaintStruct* ps = MakeStruct(imageId, z, xOffset, yOffset, xLength, yLength, zLength, boxX, boxY, boxZ);
    if (kLongWay)
        RecordMade(record, ps, nullptr);
    if (kLongWay && !g_pPaintRecorder && ps && (ps->sortFlags & kSortFlagEntityPass))
        UnfileCoveredBy(ps);
    SetLastStruct(ps);
    if (!ps)
        return 0;
    FileInBucket(ps);
    return 1;
}

[[gnu::noinline]] int AddSortedLongWay(PaintOp op, uint32_t imageId, uint16_t z, int16_t xOffset, int16_t yOffset,
                                       int16_t xLength, int16_t yLength, int16_t zLength, int32_t boxX, int32_t boxY,
                                       int32_t boxZ)
{
    return AddSortedAs<true>(op, imageId, z, xOffset, yOffset, xLength, yLength, zLength, boxX, boxY, boxZ);
}

// A paint with a recorder, a thread's first struct (which makes the arena)
// and the entities' images go the long way, so that the common one calls
// nothing.
[[gnu::always_inline]] inline int AddSorted(PaintOp op, uint32_t imageId, uint16_t z, int16_t xOffset,
                                            int16_t yOffset, int16_t xLength, int16_t yLength, int16_t zLength,
                                            int32_t boxX, int32_t boxY, int32_t boxZ)
{
    if (g_pPaintRecorder || t_pArena == nullptr || g_PaintSession.entityPass) [[unlikely]]
        return AddSortedLongWay(op, imageId, z, xOffset, yOffset, xLength, yLength, zLength, boxX, boxY, boxZ);
    return AddSortedAs<false>(op, imageId, z, xOffset, yOffset, xLength, yLength, zLength, boxX, boxY, boxZ);
}

} // namespace

void PaintArenaSetLimit(int count)
{
    s_iArenaLimit = count <= 0 || count > kPaintArenaCapacity ? kPaintArenaCapacity : count;
}

int PaintArenaUsed() { return s_iArenaUsed; }
uint32_t PaintArenaImageId(int index)
{
    // Both kinds of entry begin with their image id.
    return index >= 0 && index < s_iArenaUsed ? t_pArena[index].ps.imageId : 0;
}

void PaintImageExtentReset()
{
    s_iExtentLeft = s_iExtentTop = INT32_MAX;
    s_iExtentRight = s_iExtentBottom = INT32_MIN;
}

void PaintImageExtentGet(int32_t* pLeft, int32_t* pTop, int32_t* pRight, int32_t* pBottom)
{
    *pLeft = s_iExtentLeft;
    *pTop = s_iExtentTop;
    *pRight = s_iExtentRight;
    *pBottom = s_iExtentBottom;
}

void PaintSessionReset()
{
    s_iArenaUsed = 0;
    s_bInseparable = false;
    s_inseparableTiles.clear();
    s_chains.clear();
    s_iTileFirstChain = 0;
    s_bTileChained = false;
    s_bTileInseparable = s_bSomeTileInseparable = false;
    ClearBuckets();
    g_pLastPaintStruct = nullptr;
    g_pSupportTopParent = nullptr;
    g_PaintSession.pLastAttached = nullptr;
    g_PaintSession.parentDepth = 0;
    g_PaintSession.pSortedFirst = nullptr;
    g_PaintSession.pPicked = nullptr;
    g_PaintSession.picked = PaintInteraction{};
}

void PaintSessionBeginTile(int16_t mapX, int16_t mapY)
{
    static const int16_t kOriginX[4] = {0, 32, 32, 0};
    static const int16_t kOriginY[4] = {0, 0, 32, 32};
    const int rotation = g_uViewRotation & 3;
    g_PaintSession.mapX = mapX;
    g_PaintSession.mapY = mapY;
    PaintSessionSetOrigin(static_cast<int16_t>(mapX + kOriginX[rotation]),
                          static_cast<int16_t>(mapY + kOriginY[rotation]));
    CloseTile();
    SupportSlotsReset();
    TunnelListReset();
    // A box kept before the tile gave one is the tile's own corner at the
    // ground, never what the tile painted before left: that would depend on
    // which tiles a paint took first, on its width and on the drawing thread.
    g_PaintSession.boxX = 0;
    g_PaintSession.boxY = 0;
    g_PaintSession.boxZ = 0;
    g_uPaintTileFlags = 0;
    g_pPaintSurfaceElement = nullptr;
    // Painters that chain to these set them first; a pointer kept from the
    // previous tile (or a previous paint whose arena has been reused) would
    // chain images to a struct of another tile.
    g_pSupportTopParent = nullptr;
    g_pLastPaintStruct = nullptr;
    g_PaintSession.pLastAttached = nullptr;
    g_PaintSession.parentDepth = 0;
}

DrawTarget* PaintBegin(DrawTarget* pTarget) { return pTarget; }
DrawTarget* PaintEnd(DrawTarget* pTarget) { return pTarget; }

// --- primitives -------------------------------------------------------------------

int PaintAddImage(uint32_t imageId, uint16_t z, int16_t xOffset, int16_t yOffset, int16_t xLength, int16_t yLength,
                  int16_t zLength)
{
    return AddSorted(PaintOp::AddImage, imageId, z, xOffset, yOffset, xLength, yLength, zLength, xOffset, yOffset,
                     z);
}

int PaintAddImageWithBox(uint32_t imageId, uint16_t z, int16_t xOffset, int16_t yOffset, int16_t xLength,
                         int16_t yLength, int16_t zLength, int32_t boxX, int32_t boxY, int32_t boxZ)
{
    KeepStickyBox(z, boxX, boxY, boxZ);
    return AddSorted(PaintOp::AddImageWithBox, imageId, z, xOffset, yOffset, xLength, yLength, zLength,
                     g_PaintSession.boxX, g_PaintSession.boxY, g_PaintSession.boxZ);
}

int PaintAddImageAsChild(uint32_t imageId, uint16_t z, int16_t xOffset, int16_t yOffset, int16_t xLength,
                         int16_t yLength, int16_t zLength, int32_t boxX, int32_t boxY, int32_t boxZ)
{
    KeepStickyBox(z, boxX, boxY, boxZ);
    PaintStruct* pParent = g_pLastPaintStruct;
    if (!pParent)
        return AddSorted(PaintOp::AddImageAsChild, imageId, z, xOffset, yOffset, xLength, yLength, zLength,
                         g_PaintSession.boxX, g_PaintSession.boxY, g_PaintSession.boxZ);
    const int record = RecordImage(PaintOp::AddImageAsChild, imageId, z, xOffset, yOffset, xLength, yLength, zLength,
                                   g_PaintSession.boxX, g_PaintSession.boxY, g_PaintSession.boxZ);
    PaintStruct* ps = MakeStruct(imageId, z, xOffset, yOffset, xLength, yLength, zLength, g_PaintSession.boxX,
                                 g_PaintSession.boxY, g_PaintSession.boxZ);
    RecordMade(record, ps, ps ? pParent : nullptr);
    if (!ps)
        return 0;
    NoteChained(pParent->pRoot, ps);
    // Right behind the parent, ahead of children it already has: each child is
    // drawn right after the struct it was chained to.
    ps->pRoot = pParent->pRoot;
    ps->bucket = pParent->bucket;
    ps->pChild = pParent->pChild;
    pParent->pChild = ps;
    PaintStruct* pRoot = ps->pRoot;
    if (RectEmpty(pRoot->rectLeft, pRoot->rectTop, pRoot->rectRight, pRoot->rectBottom)) {
        pRoot->rectLeft = ps->rectLeft;
        pRoot->rectTop = ps->rectTop;
        pRoot->rectRight = ps->rectRight;
        pRoot->rectBottom = ps->rectBottom;
    } else {
        pRoot->rectLeft = std::min(pRoot->rectLeft, ps->rectLeft);
        pRoot->rectTop = std::min(pRoot->rectTop, ps->rectTop);
        pRoot->rectRight = std::max(pRoot->rectRight, ps->rectRight);
        pRoot->rectBottom = std::max(pRoot->rectBottom, ps->rectBottom);
    }
    SetLastStruct(ps);
    return 1;
}

int PaintAddImageOnSupports(int drawBase, int, uint32_t imageId, uint16_t z, int16_t xOffset, int16_t yOffset,
                            int16_t xLength, int16_t yLength, int16_t zLength, int16_t boxX, int16_t boxY,
                            int16_t boxZ, uint32_t baseImage, uint32_t baseColour, uint32_t baseZOffset)
{
    PaintRoutineRecord record(PaintOp::AddImageOnSupports,
                              {drawBase, static_cast<int32_t>(imageId), z, static_cast<int32_t>(baseImage),
                               static_cast<int32_t>(baseColour)});
    if (!drawBase)
        return record.Result(
            PaintAddImageWithBox(imageId, z, xOffset, yOffset, xLength, yLength, zLength, boxX, boxY, boxZ));
    const uint32_t colour = baseColour == static_cast<uint32_t>(kPaintKeepBox) ? g_aTrackColours[TrackColour::Supports]
                                                                               : baseColour;
    const uint32_t zOffset = baseZOffset == static_cast<uint32_t>(kPaintKeepBox) ? 0 : baseZOffset;
    const uint16_t baseZ = static_cast<uint16_t>(z + zOffset);
    const int result = PaintAddImageWithBox(colour | baseImage, baseZ, 0, 0, xLength, yLength, zLength, boxX, boxY,
                                            boxZ);
    PaintAddImageAsChild(imageId, z, xOffset, yOffset, xLength, yLength, zLength, boxX, boxY, boxZ);
    return record.Result(result);
}

namespace {

AttachedPaintStruct* Attach(PaintOp op, uint32_t imageId, int16_t x, int16_t y)
{
    const int record = RecordImage(op, imageId, 0, x, y, 0, 0, 0, 0, 0, 0);
    PaintStruct* pParent = g_pLastPaintStruct;
    ArenaEntry* pEntry = pParent ? ArenaTake() : nullptr;
    if (!pEntry) {
        RecordMade(record, nullptr, nullptr);
        return nullptr;
    }
    if (pParent->pRoot != pParent)
        MarkTileInseparable();
    AttachedPaintStruct* pAttached = &pEntry->attached;
    pAttached->imageId = imageId;
    pAttached->colourImageId = 0;
    pAttached->x = x;
    pAttached->y = y;
    pAttached->flags = 0;
    AttachedPaintStruct* pAfter = op == PaintOp::AttachImageAfter ? g_PaintSession.pLastAttached : nullptr;
    if (pAfter) {
        pAttached->pNext = pAfter->pNext;
        pAfter->pNext = pAttached;
    } else {
        pAttached->pNext = pParent->pAttached;
        pParent->pAttached = pAttached;
    }
    g_PaintSession.pLastAttached = pAttached;
    RecordMade(record, pAttached, pParent);
    return pAttached;
}

} // namespace

AttachedPaintStruct* PaintAttachImage(uint32_t imageId, int16_t x, int16_t y)
{
    return Attach(PaintOp::AttachImage, imageId, x, y);
}

AttachedPaintStruct* PaintAttachImageAfter(uint32_t imageId, int16_t x, int16_t y)
{
    return Attach(PaintOp::AttachImageAfter, imageId, x, y);
}

void PaintPushParent()
{
    PaintRoutineRecord record(PaintOp::PushParent, {});
    MarkTileInseparable();
    if (g_PaintSession.parentDepth < kPaintParentStackSize)
        g_PaintSession.apParentStack[g_PaintSession.parentDepth++] = g_pLastPaintStruct;
}

void PaintPopParent()
{
    PaintRoutineRecord record(PaintOp::PopParent, {});
    MarkTileInseparable();
    if (g_PaintSession.parentDepth > 0)
        SetLastStruct(g_PaintSession.apParentStack[--g_PaintSession.parentDepth]);
}

uint32_t PaintGhostColour() { return kGhostColours[g_PaintSession.ghostColourIndex ? 1 : 0]; }

uint32_t PaintHighlightColourWord()
{
    // A remap number of up to 7 bits (the scenery tools use 48 and 49).
    return kImageFlagPrimary | (g_PaintHighlight.colour & kImageRemapMask) << kImagePrimaryShift;
}

// --- sorting ----------------------------------------------------------------------

namespace {

// Screen columns narrow the pairs a sort compares: two structs whose images
// overlap share every column their overlap meets, so any width of column
// finds the same pairs. Columns of 64 units keep both the lists and the
// pairs tested short at every zoom (of 32 or 128 the sort takes longer).
constexpr int kSortColumnShift = 6;

// What the sort reads of a struct, laid out together.
// The box and the rectangle lie in the order of the struct's, which lets
// them be copied in one block.
struct SortItem {
    int32_t x, y, z, xEnd, yEnd, zEnd;  // box
    int32_t left, top, right, bottom;   // screen rectangle
    int32_t bucket;
    bool drawn;                         // the rectangle is not empty
    bool entity;                        // an entity's image
};

// Both rectangles are not empty.
bool ItemsOverlap(const SortItem& a, const SortItem& b)
{
    return (a.left < b.right) & (b.left < a.right) & (a.top < b.bottom) & (b.top < a.bottom);
}

// A lies behind B: on some axis A ends before B starts.
bool Behind(const SortItem& a, const SortItem& b) { return (a.xEnd < b.x) | (a.yEnd < b.y) | (a.zEnd < b.z); }

// The screen columns a drawn rectangle meets.
int32_t FirstColumn(int32_t left) { return left >> kSortColumnShift; }
int32_t LastColumn(int32_t right) { return (right - 1) >> kSortColumnShift; }

// The screen columns that drawn items meet, from low to high (none when low
// lies past high).
struct ColumnSpan {
    int32_t low = INT32_MAX, high = INT32_MIN;
    void Take(int32_t left, int32_t right)
    {
        low = std::min(low, FirstColumn(left));
        high = std::max(high, LastColumn(right));
    }
};

ColumnSpan ColumnsMet(const SortItem* items, int count)
{
    ColumnSpan columns;
    for (int i = 0; i < count; i++)
        if (items[i].drawn)
            columns.Take(items[i].left, items[i].right);
    return columns;
}

// The filed structs in bucket order, with what the sort reads of each and
// the columns they meet.
void CollectFiled(std::vector<PaintStruct*>& structs, std::vector<SortItem>& items, ColumnSpan& columns)
{
    thread_local int s_bucketFill[kPaintDepthBuckets];
    std::fill(std::begin(s_bucketFill), std::end(s_bucketFill), 0);
    for (int f = 0; f < s_iFiled; f++)
        s_bucketFill[t_apFiled[f]->bucket]++;
    for (int b = 0, start = 0; b < kPaintDepthBuckets; b++)
        start += std::exchange(s_bucketFill[b], start);
    structs.resize(static_cast<size_t>(s_iFiled));
    items.resize(static_cast<size_t>(s_iFiled));
    ColumnSpan met;   // kept apart from the items, which the compiler would otherwise reread
    for (int f = 0; f < s_iFiled; f++) {
        PaintStruct* ps = t_apFiled[f];
        const size_t place = static_cast<size_t>(s_bucketFill[ps->bucket]++);
        structs[place] = ps;
        const bool drawn = !RectEmpty(ps->rectLeft, ps->rectTop, ps->rectRight, ps->rectBottom);
        items[place] = {ps->boxX, ps->boxY, ps->boxZ, ps->boxXEnd, ps->boxYEnd, ps->boxZEnd,
                        ps->rectLeft, ps->rectTop, ps->rectRight, ps->rectBottom, ps->bucket, drawn,
                        (ps->sortFlags & kSortFlagEntityPass) != 0};
        if (drawn)
            met.Take(ps->rectLeft, ps->rectRight);
    }
    columns = met;
}

// An item as a column lists it: what the pair search reads of every later
// item, beside the item's index. Thirty-two bytes, laid out in two halves.
struct ColumnEntry {
    int32_t bucket;
    int32_t x, y, z;   // box start
    int32_t item;
    int32_t first;     // the first column the item meets
    int32_t lastBucket; // the last bucket of the later entries paired with it
    // The first of the items before it in a row with its box (and bucket),
    // until MarkBoxRuns puts there where the run of entries with this entry's
    // box and first column ends in its list.
    int32_t boxOrRunEnd;
};
static_assert(sizeof(ColumnEntry) == 32);

[[gnu::always_inline]] inline bool SameBox(const SortItem& a, const SortItem& b)
{
    return a.bucket == b.bucket && a.x == b.x && a.y == b.y && a.z == b.z && a.xEnd == b.xEnd && a.yEnd == b.yEnd &&
           a.zEnd == b.zEnd;
}

// Marks in each entry where the run of entries with its box and first column
// ends. A crowd of people standing on one spot is filed as such a run, in
// every column its images meet.
void MarkBoxRuns(ColumnEntry* entries, int length)
{
    // From the end back: each entry's box is read before its run's end
    // takes its place.
    int32_t nextBox = -1, nextFirst = -1, runEnd = length;
    for (int q = length - 1; q >= 0; q--) {
        const int32_t box = entries[q].boxOrRunEnd, first = entries[q].first;
        if (q + 1 == length || box != nextBox || first != nextFirst)
            runEnd = q + 1;
        entries[q].boxOrRunEnd = runEnd;
        nextBox = box;
        nextFirst = first;
    }
}

// Calls visit(i, entry of j), i < j, once for every pair of drawn items
// (given in bucket order, meeting the columns given) that share a screen column, where j lies in a bucket
// no later than lastBucket(item i) and boxesPair(item i, entry of j) holds:
// in the first column the two share, where one of them starts. Each column
// lists its items in bucket order, each with the column it starts in.
// boxesPair may read only the two boxes: when it fails, the run of later
// entries with that box is passed over whole, and so is a run that starts
// in an earlier column where only the column's own starters are sought.
template <typename LastBucket, typename BoxesPair, typename Visit>
void ForEachNearPair(const SortItem* items, int count, ColumnSpan met, LastBucket lastBucket, BoxesPair boxesPair,
                     Visit visit)
{
    // Each column's list, kept with its room from paint to paint.
    thread_local std::vector<std::vector<ColumnEntry>> s_columns;

    const int32_t columnLow = met.low;
    const int columns = met.low <= met.high ? met.high - met.low + 1 : 0;
    if (s_columns.size() < static_cast<size_t>(columns))
        s_columns.resize(static_cast<size_t>(columns));
    std::vector<ColumnEntry>* const lists = s_columns.data();
    for (int c = 0; c < columns; c++)
        lists[c].clear();
    int32_t box = 0;
    bool twins = false;   // some item has the box of the one before it
    for (int i = 0; i < count; i++) {
        const SortItem& item = items[i];
        if (i > 0 && !SameBox(item, items[i - 1]))
            box = i;
        else if (i > 0)
            twins = true;
        if (!item.drawn)
            continue;
        const int32_t first = FirstColumn(item.left) - columnLow, last = LastColumn(item.right) - columnLow;
        const ColumnEntry entry = {item.bucket, item.x, item.y, item.z, i, first, lastBucket(item), box};
        // A drawn item meets its first column, and most meet no other: the
        // loop is for the rest.
        lists[first].push_back(entry);
        for (int32_t c = first + 1; c <= last; c++)
            lists[c].push_back(entry);
    }
    // Each list ends in an entry past every bucket and item, which ends the
    // walks below.
    constexpr ColumnEntry kListEnd = {INT32_MAX, 0, 0, 0, INT32_MAX, 0, 0, 0};
    for (int c = 0; c < columns; c++)
        lists[c].push_back(kListEnd);

    // With runs of one box, a failed pair passes over the run; without, the
    // walks need not look for them.
    const auto walkColumns = [&]<bool kRuns>() {
        for (int c = 0; c < columns; c++) {
            ColumnEntry* const column = lists[c].data();
            const int length = static_cast<int>(lists[c].size()) - 1;
            if (kRuns)
                MarkBoxRuns(column, length);
            const auto next = [&](int q) { return kRuns ? std::max(column[q].boxOrRunEnd, q + 1) : q + 1; };
            for (int p = 0; p < length; p++) {
                const int i = column[p].item;
                const SortItem& item = items[i];
                const int32_t bucketLimit = column[p].lastBucket;
                int q = p + 1;
                if (column[p].first == c) {
                    // An item that starts here meets every later item of the column.
                    while (column[q].bucket <= bucketLimit) {
                        if (boxesPair(item, column[q]))
                            visit(i, column[q++]);
                        else
                            q = next(q);
                    }
                } else {
                    // One that started before only the later items that start
                    // here (a run shares its first column).
                    while (column[q].bucket <= bucketLimit) {
                        if (column[q].first == c && boxesPair(item, column[q]))
                            visit(i, column[q++]);
                        else
                            q = next(q);
                    }
                }
            }
        }
    };
    if (twins)
        walkColumns.template operator()<true>();
    else
        walkColumns.template operator()<false>();
}

// The last bucket of the pairs the rule compares.
int32_t LastComparedBucket(const SortItem& item) { return item.bucket + kSortWindow; }

// The bucket of the box's far corner on x and y: a later box that starts in a
// later bucket starts past this box's end on x or y, so this box lies behind
// it. The depth biases are multiples of 32, so the corner's bucket follows
// from the start's; it is never taken below the start's (a box of length 0
// ends just behind its start), which keeps it right where the start's bucket
// was clamped.
int32_t FarCornerBucket(const SortItem& item)
{
    static_assert(kBucketBias[0] % 32 == 0 && kBucketBias[1] % 32 == 0 && kBucketBias[2] % 32 == 0 &&
                  kBucketBias[3] % 32 == 0);
    const int32_t reach = ((item.x + item.y) & 31) + (item.xEnd - item.x) + (item.yEnd - item.y);
    return item.bucket + (std::max(reach, 0) >> 5);
}

// The pairs (i, j), i < j, of items in bucket order where the rule has j
// drawn before i, ordered by i (and by j only where they are few). Box i must not lie behind box j, so j starts
// in a bucket no later than the far corner of box i.
void FindOrderedAgainstBuckets(const SortItem* items, int count, ColumnSpan columns,
                               std::vector<std::pair<int, int>>& pairs)
{
    pairs.clear();
    const auto lastBucket = [](const SortItem& item) {
        return std::min(LastComparedBucket(item), FarCornerBucket(item));
    };
    // In bucket order the earlier box almost always ends before the later
    // one starts on some axis, mostly on x or y: a negative distance from
    // the later start to the earlier end on either shows in the sign of the
    // two joined. The rest of the rule is rarely needed.
    const auto boxesPair = [&](const SortItem& a, const ColumnEntry& later) {
        return ((a.xEnd - later.x) | (a.yEnd - later.y)) >= 0 && a.zEnd >= later.z && Behind(items[later.item], a);
    };
    ForEachNearPair(items, count, columns, lastBucket, boxesPair, [&](int i, const ColumnEntry& later) {
        if (ItemsOverlap(items[i], items[later.item]))
            pairs.emplace_back(i, later.item);
    });
    // A few pairs are sorted; the many of a crowd are counted out by i.
    if (pairs.size() <= static_cast<size_t>(count) / 4) {
        std::sort(pairs.begin(), pairs.end());
        return;
    }
    thread_local std::vector<std::pair<int, int>> s_found;
    thread_local std::vector<int> s_place;
    s_found.swap(pairs);
    s_place.assign(static_cast<size_t>(count) + 1, 0);
    for (const auto& pair : s_found)
        s_place[static_cast<size_t>(pair.first) + 1]++;
    for (int i = 0; i < count; i++)
        s_place[static_cast<size_t>(i) + 1] += s_place[static_cast<size_t>(i)];
    pairs.resize(s_found.size());
    for (const auto& pair : s_found)
        pairs[static_cast<size_t>(s_place[static_cast<size_t>(pair.first)]++)] = pair;
}

// The constraints of the ordering rule between items given in bucket order:
// for each item, the items that must be drawn after it.
struct SortGraph {
    std::vector<int> edgeStart;   // edges of item i: edgeTo[edgeStart[i] .. edgeStart[i + 1])
    std::vector<int> edgeTo;
    std::vector<int> inDegree;    // incoming edges of each item
};

// A set this small is searched pair by pair: the screen columns cost more to
// lay out than they save (a reordered span of a strip holds a dozen structs).
constexpr int kSortGraphDirectMax = 64;

// The graph of count items with the edges (from, to).
void GraphOfEdges(int count, const std::vector<std::pair<int, int>>& edges, SortGraph& graph)
{
    thread_local std::vector<int> s_fill;
    graph.edgeStart.assign(static_cast<size_t>(count) + 1, 0);
    graph.inDegree.assign(static_cast<size_t>(count), 0);
    for (const auto& [from, to] : edges) {
        graph.edgeStart[static_cast<size_t>(from) + 1]++;
        graph.inDegree[static_cast<size_t>(to)]++;
    }
    for (int i = 0; i < count; i++)
        graph.edgeStart[static_cast<size_t>(i) + 1] += graph.edgeStart[static_cast<size_t>(i)];
    graph.edgeTo.resize(edges.size());
    s_fill.assign(graph.edgeStart.begin(), graph.edgeStart.end() - 1);
    for (const auto& [from, to] : edges)
        graph.edgeTo[static_cast<size_t>(s_fill[static_cast<size_t>(from)]++)] = to;
}

void BuildSortGraph(const SortItem* items, int count, SortGraph& graph)
{
    thread_local std::vector<std::pair<int, int>> s_edges;
    s_edges.clear();
    const auto addEdge = [&](int i, int j) {
        const SortItem& a = items[i];
        const SortItem& b = items[j];
        s_edges.push_back(Behind(a, b) ? std::pair{i, j} : std::pair{j, i});
    };
    if (count <= kSortGraphDirectMax) {
        // The same pairs as the columns find: both drawn, overlapping, at
        // most kSortWindow buckets apart (the items come in bucket order).
        for (int i = 0; i < count; i++) {
            const SortItem& a = items[i];
            if (!a.drawn)
                continue;
            const int32_t bucketLimit = LastComparedBucket(a);
            for (int j = i + 1; j < count && items[j].bucket <= bucketLimit; j++) {
                const SortItem& b = items[j];
                if (b.drawn && ItemsOverlap(a, b) && Behind(a, b) != Behind(b, a))
                    addEdge(i, j);
            }
        }
    } else {
        // Two equal boxes have no order of their own: a crowd on one spot
        // passes over its own run at once.
        const auto boxesPair = [&](const SortItem& a, const ColumnEntry& later) {
            const SortItem& b = items[later.item];
            return Behind(a, b) != Behind(b, a);
        };
        ForEachNearPair(items, count, ColumnsMet(items, count), LastComparedBucket, boxesPair,
                        [&](int i, const ColumnEntry& later) {
            if (ItemsOverlap(items[i], items[later.item]))
                addEdge(i, later.item);
        });
    }
    GraphOfEdges(count, s_edges, graph);
}

// Appends the members (struct indices in bucket order, the graph's items) to
// order in drawing order by the constraints of the graph (its in-degrees are
// used up): a topological order that otherwise keeps the bucket order.
// *pCycle tells whether a cycle had to be broken.
void PlaceInOrder(const int* members, int count, SortGraph& graph, std::vector<int>& order, bool* pCycle)
{
    thread_local std::vector<uint64_t> s_ready;
    thread_local std::vector<char> s_done;

    // The ready structs are a bit set, taken lowest first: structs come out
    // in bucket order where nothing holds them back, and a held struct waits
    // only on near ones, so the lowest ready word is found in a step or two.
    // A cycle is broken at the earliest struct not yet placed.
    std::vector<int>& inDegree = graph.inDegree;
    const int words = (count + 63) >> 6;
    s_ready.assign(static_cast<size_t>(words), 0);
    for (int i = 0; i < count; i++)
        if (inDegree[static_cast<size_t>(i)] == 0)
            s_ready[static_cast<size_t>(i >> 6)] |= uint64_t{1} << (i & 63);
    s_done.assign(static_cast<size_t>(count), 0);
    *pCycle = false;
    int readyLow = 0, scan = 0;   // no ready bit below word readyLow; none placed below scan
    for (int placed = 0; placed < count; placed++) {
        while (readyLow < words && s_ready[static_cast<size_t>(readyLow)] == 0)
            readyLow++;
        int i;
        if (readyLow == words) {
            while (s_done[static_cast<size_t>(scan)])
                scan++;
            i = scan;
            *pCycle = true;
        } else {
            uint64_t& word = s_ready[static_cast<size_t>(readyLow)];
            i = (readyLow << 6) + __builtin_ctzll(word);
            word &= word - 1;
        }
        s_done[static_cast<size_t>(i)] = 1;
        order.push_back(members[i]);
        for (int e = graph.edgeStart[static_cast<size_t>(i)]; e < graph.edgeStart[static_cast<size_t>(i) + 1]; e++) {
            const int to = graph.edgeTo[static_cast<size_t>(e)];
            if (!s_done[static_cast<size_t>(to)] && --inDegree[static_cast<size_t>(to)] == 0) {
                s_ready[static_cast<size_t>(to >> 6)] |= uint64_t{1} << (to & 63);
                readyLow = std::min(readyLow, to >> 6);
            }
        }
    }
}

// Calls visit(first, last, pairBegin, pairEnd) for each span of a set's
// places that the pairs against the bucket order reorder, in order: against
// holds pairs of places (i, j), i < j, where the rule has j drawn before i,
// ordered by i. Each pair spans the places from its first to its second, and
// spans that share a place join; against[pairBegin .. pairEnd) are the
// span's pairs.
template <typename Visit>
void ForEachReorderedSpan(const std::vector<std::pair<int, int>>& against, Visit visit)
{
    for (size_t pair = 0; pair < against.size();) {
        const size_t pairBegin = pair;
        const int first = against[pair].first;
        int last = against[pair].second;
        while (++pair < against.size() && against[pair].first <= last)
            last = std::max(last, against[pair].second);
        visit(first, last, pairBegin, pair);
    }
}

// Appends the members to order, ordered by the constraints between them;
// true when a cycle had to be broken.
bool OrderSpan(const int* members, int count, const std::vector<SortItem>& items, std::vector<int>& order)
{
    thread_local std::vector<SortItem> s_spanItems;
    thread_local SortGraph s_graph;
    s_spanItems.clear();
    for (int m = 0; m < count; m++)
        s_spanItems.push_back(items[static_cast<size_t>(members[m])]);
    BuildSortGraph(s_spanItems.data(), count, s_graph);
    bool cycle = false;
    PlaceInOrder(members, count, s_graph, order, &cycle);
    return cycle;
}

// Appends one set of structs to order in drawing order, as PlaceInOrder
// would with all the constraints between them: members are indices into
// items, in bucket order; against holds the pairs of member places (i, j),
// i < j, where the rule has j drawn before i, ordered by i. True when a
// cycle had to be broken.
//
// Only such a pair can move a struct from its place in bucket order: where
// every constraint follows the bucket order, the earliest ready struct is
// always the earliest one left. Once every member before a reordered span
// is placed, the span's members depend only on each other and on those;
// while one of them is left, the earliest ready struct is one of them,
// unless their constraints hold a cycle (a cycle is broken only when nothing
// at all is ready, and a member past the span may be ready first). So a
// member outside every span keeps its place, a span without a cycle is
// ordered by its own constraints alone, and a span with one has the whole set
// ordered in one piece. With spansInPlace, a span with a cycle is ordered on
// its own too: every span then keeps its places in the order, whatever the
// set's own order would be.
bool OrderMembers(std::span<const int> members, const std::vector<std::pair<int, int>>& against,
                  const std::vector<SortItem>& items, std::vector<int>& order, bool spansInPlace = false)
{
    const int count = static_cast<int>(members.size());
    const size_t orderFirst = order.size();
    bool cycle = false;
    int m = 0;
    ForEachReorderedSpan(against, [&](int first, int last, size_t, size_t) {
        for (; m < first; m++)
            order.push_back(members[static_cast<size_t>(m)]);
        cycle |= OrderSpan(members.data() + first, last - first + 1, items, order);
        m = last + 1;
    });
    for (; m < count; m++)
        order.push_back(members[static_cast<size_t>(m)]);
    if (cycle && !spansInPlace) {
        order.resize(orderFirst);
        OrderSpan(members.data(), count, items, order);
    }
    return cycle;
}

} // namespace

void PaintSortAll()
{
    thread_local std::vector<PaintStruct*> s_structs;
    thread_local std::vector<SortItem> s_items;
    thread_local std::vector<int> s_members;
    thread_local std::vector<std::pair<int, int>> s_against;
    thread_local std::vector<int> s_order;
    ColumnSpan columns;
    CollectFiled(s_structs, s_items, columns);
    const int count = static_cast<int>(s_structs.size());
    s_members.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; i++)
        s_members[static_cast<size_t>(i)] = i;
    FindOrderedAgainstBuckets(s_items.data(), count, columns, s_against);
    s_order.clear();
    OrderMembers(s_members, s_against, s_items, s_order);
    PaintStruct** ppLink = &g_PaintSession.pSortedFirst;
    for (const int i : s_order) {
        PaintStruct* ps = s_structs[static_cast<size_t>(i)];
        *ppLink = ps;
        ppLink = &ps->pNext;
    }
    *ppLink = nullptr;
    ClearBuckets();
}

// --- drawing and picking -------------------------------------------------------------

namespace {

void DrawAttached(DrawTarget* pTarget, const PaintStruct* ps)
{
    for (const AttachedPaintStruct* a = ps->pAttached; a; a = a->pNext) {
        const int32_t x = ps->screenX + a->x, y = ps->screenY + a->y;
        if (a->flags & kAttachedFlagMask)
            g_pfnPaintDrawMasked(pTarget, a->imageId, a->colourImageId, x, y);
        else
            g_pfnPaintDrawImage(pTarget, a->imageId, x, y, 0);
    }
}

void DrawWithAttached(DrawTarget* pTarget, const PaintStruct* ps)
{
    g_pfnPaintDrawImage(pTarget, ps->imageId, ps->screenX, ps->screenY, ps->tertiaryColour);
    // Most structs have no attachments: tested here, spared the call.
    if (ps->pAttached)
        DrawAttached(pTarget, ps);
}

// A sorted struct with its attachments, then each chained child with its own.
void DrawChain(DrawTarget* pTarget, const PaintStruct* ps)
{
    DrawWithAttached(pTarget, ps);
    for (const PaintStruct* child = ps->pChild; child; child = child->pChild)
        DrawWithAttached(pTarget, child);
}

// Whether the image leaves an opaque pixel in the one-pixel target: drawn
// twice over two different backgrounds, a pixel that changes either is its.
bool ImageCoversPixel(const PaintStruct* ps)
{
    const DrawTarget* t = g_pDrawTarget;
    const int32_t size = 1 << t->zoomShift;
    if (ps->rectRight <= t->x || ps->rectLeft >= t->x + size || ps->rectBottom <= t->y || ps->rectTop >= t->y + size)
        return false;
    const uint8_t backgrounds[2] = {0x00, 0xFF};
    for (uint8_t background : backgrounds) {
        uint8_t pixel = background;
        DrawTarget probe = *t;
        probe.pBits = &pixel;
        probe.width = size;
        probe.height = size;
        probe.pitch = 0;
        g_pfnPaintDrawImage(&probe, ps->imageId, ps->screenX, ps->screenY, ps->tertiaryColour);
        if (pixel != background)
            return true;
    }
    return false;
}

bool KindInMask(uint8_t kind, uint32_t mask)
{
    const bool ghost = (kind & kInteractionGhost) != 0;
    if ((mask & kPickSkipGhosts) && ghost)
        return false;
    if ((mask & kPickGhostsOnly) && !ghost)
        return false;
    return (mask & InteractionPickOf(kind).maskBit) != 0;
}

} // namespace

void PaintDrawAll()
{
    DrawTarget* pTarget = g_pDrawTarget;
    if (!pTarget)
        return;
    for (const PaintStruct* ps = g_PaintSession.pSortedFirst; ps; ps = ps->pNext)
        DrawChain(pTarget, ps);
}

bool PaintArenaFilled() { return s_bInseparable; }

bool PaintStructsSeparable()
{
    CloseTile();
    return !s_bInseparable && !s_bSomeTileInseparable && s_chains.empty();
}

bool PaintPartSeparable(const DrawTarget& part)
{
    CloseTile();
    if (s_bInseparable)
        return false;
    const auto meets = [&](const ScreenRect& r) {
        return r.right > part.x && r.left < part.x + part.width && r.bottom > part.y && r.top < part.y + part.height;
    };
    for (const ScreenRect& r : s_inseparableTiles)
        if (meets(r))
            return false;
    for (const ChainBounds& chain : s_chains)
        if (meets(chain.any) && !meets(chain.all))
            return false;
    return true;
}

namespace {

// Whether a paint made for the part alone holds the struct: its image meets
// the part, and an entity's image only where EntityPaintTile paints the
// entity for the part.
bool StructInPart(const PaintStruct* ps, const DrawTarget& part)
{
    if (RectEmpty(ps->rectLeft, ps->rectTop, ps->rectRight, ps->rectBottom) || ps->rectRight <= part.x ||
        ps->rectLeft >= part.x + part.width || ps->rectBottom <= part.y || ps->rectTop >= part.y + part.height)
        return false;
    if (!(ps->sortFlags & kSortFlagEntityPass) || (ps->interaction.kind & ~kInteractionGhost) != kInteractionEntity ||
        ps->interaction.pThing == nullptr)
        return true;
    const Entity& entity = *static_cast<const Entity*>(ps->interaction.pThing);
    const int32_t widen = part.width == 1 ? 8 : 0;
    return !(entity.screenRight < part.x - widen || entity.screenLeft > part.x + part.width + widen ||
             entity.screenBottom < part.y - widen || entity.screenTop > part.y + part.height + widen);
}

// Where the parts of a paint lie: the parts a struct belongs to, and which
// parts may be drawn as one with the part before them.
class PartLayout {
public:
    void Begin(const DrawTarget* pParts, int count)
    {
        m_pParts = pParts;
        m_count = count;
        // Parts laid edge to edge on one buffer, each a whole number of
        // pixels wide, can be drawn together; others are drawn one by one.
        m_joins.assign(static_cast<size_t>(count), kAlone);
        for (int p = 0; p < count; p++) {
            const DrawTarget& part = pParts[p];
            const int z = part.zoomShift;
            const int32_t pixel = (1 << z) - 1;
            const bool whole = part.pBits != nullptr && (part.x & pixel) == 0 && (part.width & pixel) == 0;
            m_joins[static_cast<size_t>(p)] = whole ? kStartsGroup : kAlone;
            if (p == 0 || !whole || m_joins[static_cast<size_t>(p) - 1] == kAlone)
                continue;
            const DrawTarget& before = pParts[p - 1];
            if (before.zoomShift == z && before.y == part.y && before.height == part.height &&
                (before.width >> z) + before.pitch == (part.width >> z) + part.pitch &&
                part.x == before.x + before.width && part.pBits == before.pBits + (before.width >> z))
                m_joins[static_cast<size_t>(p)] = kJoinsGroup;
        }
        // Parts laid side by side from left to right (the strips of a run)
        // are looked up by a struct's left edge among their right edges;
        // others are each tested.
        m_partRight.resize(static_cast<size_t>(count));
        m_stride.resize(static_cast<size_t>(count));
        for (int p = 0; p < count; p++)
            m_stride[static_cast<size_t>(p)] = (pParts[p].width >> pParts[p].zoomShift) + pParts[p].pitch;
        m_sideBySide = true;
        // The strips of a run lie edge to edge, a view column wide but for
        // the first and the last: the part a left edge falls in follows from
        // the edge.
        m_evenStrips = count > 0;
        for (int p = 0; p < count; p++) {
            m_partRight[static_cast<size_t>(p)] = pParts[p].x + pParts[p].width;
            m_sideBySide = m_sideBySide && (p == 0 || pParts[p].x >= m_partRight[static_cast<size_t>(p) - 1]);
            m_evenStrips = m_evenStrips && (p == 0 ? pParts[p].width <= kViewColumnWidth
                                                   : pParts[p].x == m_partRight[static_cast<size_t>(p) - 1] &&
                                                         (pParts[p].width == kViewColumnWidth ||
                                                          (p == count - 1 && pParts[p].width < kViewColumnWidth)));
        }
        // Side by side parts each in a view column of its own (a run's
        // strips but those painted alone): the parts that end at or before a
        // left edge are those of the columns left of its column, and the
        // part in its column if that ends by it.
        m_columnParts = m_sideBySide && !m_evenStrips && count > 0;
        for (int p = 0; p < count && m_columnParts; p++)
            m_columnParts = pParts[p].width > 0 &&
                            ColumnOf(pParts[p].x) == ColumnOf(m_partRight[static_cast<size_t>(p)] - 1) &&
                            (p == 0 || ColumnOf(pParts[p].x) > ColumnOf(pParts[p - 1].x));
        if (m_columnParts) {
            m_firstColumn = ColumnOf(pParts[0].x);
            m_partsFromColumn.resize(static_cast<size_t>(ColumnOf(pParts[count - 1].x) - m_firstColumn + 1));
            for (int c = 0, p = 0; c < static_cast<int>(m_partsFromColumn.size()); c++) {
                while (ColumnOf(pParts[p].x) < m_firstColumn + c)
                    p++;
                m_partsFromColumn[static_cast<size_t>(c)] = p;
            }
        }
        // Parts side by side that share their rows (a run's strips) meet an
        // image's rectangle where the lookup finds them, or none of them do.
        m_sameRows = m_sideBySide && count > 0;
        for (int p = 1; p < count && m_sameRows; p++)
            m_sameRows = pParts[p].y == pParts[0].y && pParts[p].height == pParts[0].height;
        m_oneRow = m_sameRows;
        for (int p = 1; p < count && m_oneRow; p++)
            m_oneRow = JoinsBefore(p);
        if (m_evenStrips)
            m_evenOrigin = m_partRight[0] - kViewColumnWidth;
        if (m_oneRow) {
            m_rowLeft = pParts[0].x;
            m_rowRight = m_partRight[static_cast<size_t>(count) - 1];
            m_rowTop = pParts[0].y;
            m_rowBottom = pParts[0].y + pParts[0].height;
        }
    }
    // Whether part p is whole (it may be drawn with its neighbours), and
    // whether it lies right after part p - 1 on the same buffer.
    bool Whole(int p) const { return m_joins[static_cast<size_t>(p)] != kAlone; }
    bool JoinsBefore(int p) const { return m_joins[static_cast<size_t>(p)] == kJoinsGroup; }
    // Where the parts lie edge to edge on one buffer, each joining the one
    // before, and the item is not an entity's: sets the parts from low to
    // high that hold it, first .. last (none when first > last), and returns
    // true. These are the parts its rectangle meets.
    [[gnu::always_inline]] bool InOneRow(const SortItem& item, int low, int high, int* pFirst, int* pLast) const
    {
        if (!m_oneRow || item.entity)
            return false;
        *pFirst = 0;
        *pLast = -1;
        if (!item.drawn || item.bottom <= m_rowTop || item.top >= m_rowBottom || item.right <= m_rowLeft ||
            item.left >= m_rowRight)
            return true;
        // The parts lie edge to edge: the first one met holds its left edge
        // (or it starts left of them all), the last one its right edge (or
        // it ends past them all).
        if (m_evenStrips) {
            *pFirst = std::max(EvenPartAt(item.left), low);   // low is at least 0: nothing left of the parts
            *pLast = std::min(EvenPartAt(item.right - 1), high);   // high is at most the last part
        } else {
            *pFirst = std::max(FirstPartFrom(item.left), low);
            *pLast = std::min(FirstPartFrom(item.right - 1), high);
        }
        return true;
    }
    // Calls visit(p), in the order of the parts, for each part p from low to
    // high whose paint made for it alone holds the struct (item is what the
    // sort reads of it).
    template <typename Visit>
    void ForEachPartHolding(const SortItem& item, const PaintStruct* ps, int low, int high, Visit visit) const
    {
        if (!item.drawn)
            return;
        const DrawTarget* pParts = m_pParts;
        const bool sideBySide = m_sideBySide, sameRows = m_sameRows;
        if (sameRows && !item.entity && !(item.bottom > pParts[0].y && item.top < pParts[0].y + pParts[0].height))
            return;
        for (int p = std::max(sideBySide ? FirstPartFrom(item.left) : 0, low);
             p <= high && (!sideBySide || pParts[p].x < item.right); p++) {
            const DrawTarget& part = pParts[p];
            const bool holds = item.entity ? StructInPart(ps, part)
                               : sameRows  ? true
                                           : item.right > part.x && item.left < part.x + part.width &&
                                                 item.bottom > part.y && item.top < part.y + part.height;
            if (holds)
                visit(p);
        }
    }
    // Draws a struct with its chain over parts a .. b, joined one to the next.
    void DrawOver(int a, int b, const PaintStruct* ps) const
    {
        DrawTarget span = m_pParts[a];
        span.width = m_partRight[static_cast<size_t>(b)] - span.x;
        span.pitch = m_stride[static_cast<size_t>(a)] - (span.width >> span.zoomShift);
        g_pDrawTarget = &span;
        DrawChain(&span, ps);
    }

private:
    // The first part whose right edge lies past left (side by side).
    int FirstPartFrom(int32_t left) const
    {
        if (m_columnParts) {
            const int32_t column = ColumnOf(left) - m_firstColumn;
            if (column < 0)
                return 0;
            if (column >= static_cast<int32_t>(m_partsFromColumn.size()))
                return m_count;
            const int p = m_partsFromColumn[static_cast<size_t>(column)];
            return p + (m_partRight[static_cast<size_t>(p)] <= left);
        }
        if (!m_evenStrips)
            return static_cast<int>(std::upper_bound(m_partRight.begin(), m_partRight.end(), left) -
                                    m_partRight.begin());
        // The parts but the last end a column apart from the first's end,
        // and the last may be narrower: as many of them end at or before left
        // as the number of the part that holds it (at most all of them).
        const int endedBeforeLast = std::clamp(EvenPartAt(left), 0, m_count - 1);
        return endedBeforeLast + (left >= m_partRight[static_cast<size_t>(m_count) - 1]);
    }

    // The part of even strips that holds screen column x, for x from the
    // first part's left edge to the last part's right edge: the parts after
    // the first start a column apart from its end. Left of them it is 0 or
    // less (the first part is at most a column wide), past them at least
    // the last part.
    int EvenPartAt(int32_t x) const
    {
        return ColumnOf(x - m_evenOrigin);
    }

    static int32_t ColumnOf(int32_t x)
    {
        return x >> std::countr_zero(static_cast<uint32_t>(kViewColumnWidth));
    }

    const DrawTarget* m_pParts = nullptr;
    int m_count = 0;
    int32_t m_rowLeft = 0, m_rowRight = 0, m_rowTop = 0, m_rowBottom = 0;   // the parts' bounds in one row
    int32_t m_evenOrigin = 0;   // even strips: a column left of the first part's right edge
    static constexpr uint8_t kAlone = 0, kStartsGroup = 1, kJoinsGroup = 2;
    std::vector<uint8_t> m_joins;    // by part: drawn alone, or able to start or join a group
    std::vector<int32_t> m_partRight;
    std::vector<int32_t> m_stride;   // by part: the pixels from a row of its buffer to the next
    bool m_sideBySide = false, m_evenStrips = false, m_sameRows = false;
    bool m_oneRow = false;   // side by side on one buffer, each part joining the one before
    bool m_columnParts = false;          // side by side, each part in a view column of its own
    int32_t m_firstColumn = 0;           // the first part's view column
    std::vector<int> m_partsFromColumn;  // by view column from the first part's: the first part in it or after
};

// The pairs of pairs (ordered by their first) whose two structs are both
// members (ascending), as places among the members, ordered by the first.
void PairsAmongMembers(std::span<const std::pair<int, int>> pairs, std::span<const int> members,
                       std::vector<std::pair<int, int>>& among)
{
    among.clear();
    // The first place from `from` on of a member not before struct i.
    const auto placeFrom = [&](size_t from, int i) {
        return static_cast<size_t>(
            std::lower_bound(members.begin() + static_cast<ptrdiff_t>(from), members.end(), i) - members.begin());
    };
    // Each side leaps over what the other does not hold.
    auto pair = pairs.begin();
    for (size_t first = 0; pair != pairs.end() && first < members.size();) {
        if (pair->first < members[first]) {
            pair = std::lower_bound(pair, pairs.end(), std::pair{members[first], INT_MIN});
        } else if (pair->first > members[first]) {
            first = placeFrom(first, pair->first);
        } else {
            const size_t second = placeFrom(first + 1, pair->second);
            if (second < members.size() && members[second] == pair->second)
                among.emplace_back(static_cast<int>(first), static_cast<int>(second));
            ++pair;
        }
    }
}

// Where one pass over a reordered span's structs ends: its last part, and
// the end of its order among the passes' orders.
struct SpanPass {
    int lastPart;
    size_t orderEnd;
};

// Appends to order the structs first .. last, a reordered span of the paint,
// in passes over runs of parts one after the other, the last ending at the
// last part: each pass in an order that the paint of each of its parts alone
// keeps for the span's structs the part holds (the structs of the part and
// the span between them: each of the part's own reordered spans lies within
// one of the paint's). That is the span's own order where it keeps every
// part's, else one merged from the parts' orders, a pass ending before a
// part whose order no merge keeps with the pass's others. A part with a
// cycle in its own spans is ordered in one piece and is marked apart.
void OrderSpanForParts(const PartLayout& layout, int first, int last, std::span<const std::pair<int, int>> spanPairs,
                       const std::vector<PaintStruct*>& structs, const std::vector<SortItem>& items, int parts,
                       std::vector<int>& order, std::vector<SpanPass>& passes, std::vector<uint8_t>& apart)
{
    struct PartOrder {
        int part;
        size_t begin, end;   // its order of the span's structs it holds, in s_partOrders
    };
    thread_local std::vector<int> s_span, s_members, s_partOrders, s_own, s_pass, s_merged;
    thread_local std::vector<std::pair<int, int>> s_held, s_pairs, s_chains;   // held: (part, struct)
    thread_local std::vector<PartOrder> s_parts;
    thread_local SortGraph s_graph;
    const int length = last - first + 1;
    s_span.resize(static_cast<size_t>(length));
    for (int m = 0; m < length; m++)
        s_span[static_cast<size_t>(m)] = first + m;

    s_own.clear();
    const bool ownCycle = OrderSpan(s_span.data(), length, items, s_own);

    s_held.clear();
    for (int i = first; i <= last; i++) {
        const auto hold = [&](int p) {
            if (!apart[static_cast<size_t>(p)])
                s_held.emplace_back(p, i);
        };
        layout.ForEachPartHolding(items[static_cast<size_t>(i)], structs[static_cast<size_t>(i)], 0, parts - 1, hold);
    }
    std::sort(s_held.begin(), s_held.end());
    s_parts.clear();
    s_partOrders.clear();
    for (size_t h = 0; h < s_held.size();) {
        const int p = s_held[h].first;
        s_members.clear();
        for (; h < s_held.size() && s_held[h].first == p; h++)
            s_members.push_back(s_held[h].second);
        if (s_members.size() < 2)
            continue;
        // A part that holds the whole span has the span's pairs and order.
        const size_t begin = s_partOrders.size();
        const bool whole = s_members.size() == static_cast<size_t>(length);
        if (whole)
            s_partOrders.insert(s_partOrders.end(), s_own.begin(), s_own.end());
        else
            PairsAmongMembers(spanPairs, s_members, s_pairs);
        if (whole ? ownCycle : OrderMembers(s_members, s_pairs, items, s_partOrders, true)) {
            apart[static_cast<size_t>(p)] = 1;
            s_partOrders.resize(begin);
            continue;
        }
        s_parts.push_back({p, begin, s_partOrders.size()});
    }

    // Whether an order of the span keeps a part's order.
    const auto keeps = [&](const std::vector<int>& spanOrder, const PartOrder& part) {
        size_t own = part.begin;
        for (const int i : spanOrder)
            if (own < part.end && i == s_partOrders[own])
                own++;
        return own == part.end;
    };
    // The orders of the pass's parts as chains of constraints, the structs
    // placed by them (and otherwise by bucket); false when they hold a cycle.
    const auto merge = [&](std::vector<int>& merged) {
        GraphOfEdges(length, s_chains, s_graph);
        merged.clear();
        bool cycle = false;
        PlaceInOrder(s_span.data(), length, s_graph, merged, &cycle);
        return !cycle;
    };
    const auto addChain = [&](const PartOrder& part) {
        for (size_t k = part.begin + 1; k < part.end; k++)
            s_chains.emplace_back(s_partOrders[k - 1] - first, s_partOrders[k] - first);
    };
    s_pass = s_own;
    s_chains.clear();
    for (const PartOrder& part : s_parts) {
        const size_t chained = s_chains.size();
        addChain(part);
        if (keeps(s_pass, part))
            continue;
        if (merge(s_merged)) {
            s_pass.swap(s_merged);
            continue;
        }
        order.insert(order.end(), s_pass.begin(), s_pass.end());
        passes.push_back({part.part - 1, order.size()});
        s_chains.erase(s_chains.begin(), s_chains.begin() + static_cast<ptrdiff_t>(chained));
        s_pass = s_own;
        if (!keeps(s_pass, part))
            merge(s_pass);
    }
    order.insert(order.end(), s_pass.begin(), s_pass.end());
    passes.push_back({parts - 1, order.size()});
}

} // namespace

// The paint is put in one order, and each struct is drawn once in that order
// over every row of parts it belongs to: a pixel of a part then sees exactly
// the part's structs, in that order. Outside the paint's reordered spans
// that order and a paint of each part alone keep the bucket order; a span is
// drawn in passes over runs of parts, each in an order that its parts' own
// keep (see OrderSpanForParts). Parts that cannot be drawn with others, and
// parts ordered in one piece, are sorted and drawn each on its own.
void PaintSortAndDrawParts(DrawTarget* pParts, int count)
{
    thread_local std::vector<PaintStruct*> s_all;
    thread_local std::vector<SortItem> s_allItems;
    thread_local std::vector<int> s_spanOrders, s_partOrder;    // the reordered spans' passes in order
    thread_local std::vector<SpanPass> s_passes;
    thread_local std::vector<std::vector<int>> s_partMembers;   // structs of each part apart
    thread_local std::vector<uint8_t> s_apart;                 // by part: sorted and drawn on its own
    thread_local std::vector<std::pair<int, int>> s_allAgainst, s_partAgainst;
    thread_local PartLayout s_layout;
    ColumnSpan columns;
    CollectFiled(s_all, s_allItems, columns);
    ClearBuckets();
    const int structs = static_cast<int>(s_all.size());
    s_layout.Begin(pParts, count);

    // Whether a pair is constrained depends on the two structs alone: the
    // pairs ordered against the bucket order are found once for the whole
    // paint, and each part holds those between its own members.
    FindOrderedAgainstBuckets(s_allItems.data(), structs, columns, s_allAgainst);
    s_apart.resize(static_cast<size_t>(count));
    for (int p = 0; p < count; p++)
        s_apart[static_cast<size_t>(p)] = !s_layout.Whole(p);
    s_spanOrders.clear();
    s_passes.clear();
    ForEachReorderedSpan(s_allAgainst, [&](int first, int last, size_t pairBegin, size_t pairEnd) {
        const std::span<const std::pair<int, int>> spanPairs(s_allAgainst.data() + pairBegin, pairEnd - pairBegin);
        OrderSpanForParts(s_layout, first, last, spanPairs, s_all, s_allItems, count, s_spanOrders, s_passes,
                          s_apart);
    });

    if (s_partMembers.size() < static_cast<size_t>(count))
        s_partMembers.resize(static_cast<size_t>(count));
    for (int p = 0; p < count; p++)
        s_partMembers[static_cast<size_t>(p)].clear();
    const bool someApart = std::find(s_apart.begin(), s_apart.end(), 1) != s_apart.end();
    DrawTarget* const saved = g_pDrawTarget;
    // Struct i drawn over the parts from partLow to partHigh it belongs to
    // (the others apart filed for their own order). It runs once for every
    // struct, and is made in place at each of its calls.
    const auto drawOrFile = [&](int i, int partLow, int partHigh) __attribute__((always_inline)) {
        const PaintStruct* ps = s_all[static_cast<size_t>(i)];
        const SortItem& item = s_allItems[static_cast<size_t>(i)];
        int rowFirst = -1, rowLast = -1;   // parts drawn together it belongs to, one after the other
        if (!someApart && s_layout.InOneRow(item, partLow, partHigh, &rowFirst, &rowLast)) {
            if (rowFirst <= rowLast)
                s_layout.DrawOver(rowFirst, rowLast, ps);
            return;
        }
        s_layout.ForEachPartHolding(item, ps, partLow, partHigh, [&](int p) {
            if (s_apart[static_cast<size_t>(p)]) {
                s_partMembers[static_cast<size_t>(p)].push_back(i);
                return;
            }
            if (rowFirst >= 0 && rowLast == p - 1 && s_layout.JoinsBefore(p)) {
                rowLast = p;
                return;
            }
            if (rowFirst >= 0)
                s_layout.DrawOver(rowFirst, rowLast, ps);
            rowFirst = rowLast = p;
        });
        if (rowFirst >= 0)
            s_layout.DrawOver(rowFirst, rowLast, ps);
    };
    int next = 0;
    size_t place = 0, pass = 0;
    ForEachReorderedSpan(s_allAgainst, [&](int first, int last, size_t, size_t) {
        for (; next < first; next++)
            drawOrFile(next, 0, count - 1);
        for (int partLow = 0; partLow < count; pass++) {
            const SpanPass& spanPass = s_passes[pass];
            for (; place < spanPass.orderEnd; place++)
                drawOrFile(s_spanOrders[place], partLow, spanPass.lastPart);
            partLow = spanPass.lastPart + 1;
        }
        next = last + 1;
    });
    for (; next < structs; next++)
        drawOrFile(next, 0, count - 1);

    for (int p = 0; p < count; p++) {
        if (!s_apart[static_cast<size_t>(p)])
            continue;
        std::vector<int>& members = s_partMembers[static_cast<size_t>(p)];
        std::sort(members.begin(), members.end());
        PairsAmongMembers(s_allAgainst, members, s_partAgainst);
        s_partOrder.clear();
        OrderMembers(members, s_partAgainst, s_allItems, s_partOrder);
        for (const int i : s_partOrder)
            s_layout.DrawOver(p, p, s_all[static_cast<size_t>(i)]);
    }
    g_pDrawTarget = saved;
    g_PaintSession.pSortedFirst = nullptr;
}

PaintStruct* PaintPickTopmost(uint32_t mask, PaintInteraction* pPicked)
{
    PaintStruct* pFound = nullptr;
    if (g_pDrawTarget) {
        for (PaintStruct* ps = g_PaintSession.pSortedFirst; ps; ps = ps->pNext)
            for (PaintStruct* candidate = ps; candidate; candidate = candidate->pChild)
                if (KindInMask(candidate->interaction.kind, mask) && ImageCoversPixel(candidate))
                    pFound = candidate;
    }
    g_PaintSession.pPicked = pFound;
    g_PaintSession.picked = pFound ? pFound->interaction : PaintInteraction{};
    if (pPicked)
        *pPicked = g_PaintSession.picked;
    return pFound;
}
