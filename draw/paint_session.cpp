// The paint session: arena, depth buckets, sorting, drawing and picking.
//
//   arena and frames    where structs live and how painter offsets become view and screen positions
//   primitives          PaintAddImage and its kin, attachments, the parent stack
//   sorting             PaintSortAll (the ordering rule is in the header)
//   drawing and picking PaintDrawAll, PaintPickTopmost
#include "draw/paint_session.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/world/entity.h"
#include "draw/paint_recorder.h"
#include "draw/sprite.h"
#include "draw/supports.h"
#include "draw/track_paint_common.h"
#include "draw/tunnels.h"

// Each drawing thread paints with a session of its own (see draw/paint_threads.h).
constinit thread_local PaintSession g_PaintSession{};
uint8_t g_uViewRotation;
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
thread_local PaintStruct* s_apBucketHead[kPaintDepthBuckets];
thread_local PaintStruct* s_apBucketTail[kPaintDepthBuckets];
thread_local int s_iBucketLow = kPaintDepthBuckets, s_iBucketHigh = -1; // the buckets in use
thread_local int32_t s_iExtentLeft, s_iExtentTop, s_iExtentRight, s_iExtentBottom; // see PaintImageExtentGet
thread_local bool s_bInseparable;     // see PaintStructsSeparable
thread_local uint8_t s_uStickyGiven;  // sticky box values given on the current tile: bits x, y, z

// Adds to vx + vy per view rotation so that every map position gives a
// bucket in 0-511 (map coordinates lie in 0-8191).
constexpr int32_t kBucketBias[4] = {0, 8192, 16384, 8192};
// Buckets farther apart than this are taken in bucket order without a test.
constexpr int kSortWindow = 3;

ArenaEntry* ArenaTake()
{
    if (s_iArenaUsed >= s_iArenaLimit) {
        s_bInseparable = true;
        return nullptr;
    }
    if (t_pArena == nullptr) {
        // Freed with the thread.
        thread_local std::unique_ptr<ArenaEntry[]> t_arena(new ArenaEntry[kPaintArenaCapacity]);
        t_pArena = t_arena.get();
    }
    ArenaEntry* pEntry = &t_pArena[s_iArenaUsed++];
    std::memset(static_cast<void*>(pEntry), 0, sizeof *pEntry);
    return pEntry;
}

bool RectEmpty(int32_t left, int32_t top, int32_t right, int32_t bottom) { return left >= right || top >= bottom; }

void ClearBuckets()
{
    if (s_iBucketLow <= s_iBucketHigh) {
        std::fill(s_apBucketHead + s_iBucketLow, s_apBucketHead + s_iBucketHigh + 1, nullptr);
        std::fill(s_apBucketTail + s_iBucketLow, s_apBucketTail + s_iBucketHigh + 1, nullptr);
    }
    s_iBucketLow = kPaintDepthBuckets;
    s_iBucketHigh = -1;
}

bool OutsideTarget(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    const DrawTarget* t = g_pDrawTarget;
    if (!t)
        return false;
    if (RectEmpty(left, top, right, bottom))
        return true;
    return right <= t->x || left >= t->x + t->width || bottom <= t->y || top >= t->y + t->height;
}

// A struct for the image at the painter-frame offset and box (box z absolute),
// or null when it lies outside the target or the arena is full. Not yet filed.
PaintStruct* MakeStruct(uint32_t imageId, int32_t z, int16_t xOffset, int16_t yOffset, int16_t xLength,
                        int16_t yLength, int16_t zLength, int32_t boxX, int32_t boxY, int32_t boxZ)
{
    int32_t ovx, ovy;
    ViewFrameFromMap<int32_t>(g_PaintSession.originX, g_PaintSession.originY, g_uViewRotation, &ovx, &ovy);
    const int32_t ax = ovx + xOffset, ay = ovy + yOffset;
    const int32_t sx = ViewFrameScreenX(ax, ay), sy = ViewFrameScreenY(ax, ay, z);
    const SpriteElement& sprite = g_aSpriteElements[ImageIdIndex(imageId)];
    const int32_t left = sx + sprite.xOffset, top = sy + sprite.yOffset;
    const int32_t right = left + sprite.width, bottom = top + sprite.height;
    if (!RectEmpty(left, top, right, bottom)) {
        s_iExtentLeft = std::min(s_iExtentLeft, left);
        s_iExtentTop = std::min(s_iExtentTop, top);
        s_iExtentRight = std::max(s_iExtentRight, right);
        s_iExtentBottom = std::max(s_iExtentBottom, bottom);
    }
    if (OutsideTarget(left, top, right, bottom))
        return nullptr;
    ArenaEntry* pEntry = ArenaTake();
    if (!pEntry)
        return nullptr;
    PaintStruct* ps = &pEntry->ps;
    ps->imageId = imageId;
    ps->screenX = sx;
    ps->screenY = sy;
    ps->boxX = ovx + boxX;
    ps->boxY = ovy + boxY;
    ps->boxZ = boxZ;
    ps->boxXEnd = ps->boxX + xLength - 1;
    ps->boxYEnd = ps->boxY + yLength - 1;
    ps->boxZEnd = ps->boxZ + zLength - 1;
    ps->rectLeft = left;
    ps->rectTop = top;
    ps->rectRight = right;
    ps->rectBottom = bottom;
    ps->interaction = g_PaintSession.interaction;
    ps->pRoot = ps;
    const int32_t bucket = (ps->boxX + ps->boxY + kBucketBias[g_uViewRotation & 3]) >> 5;
    ps->bucket = static_cast<uint16_t>(std::clamp(bucket, 0, kPaintDepthBuckets - 1));
    return ps;
}

void FileInBucket(PaintStruct* ps)
{
    ps->pNext = nullptr;
    s_iBucketLow = std::min<int>(s_iBucketLow, ps->bucket);
    s_iBucketHigh = std::max<int>(s_iBucketHigh, ps->bucket);
    if (s_apBucketTail[ps->bucket])
        s_apBucketTail[ps->bucket]->pNext = ps;
    else
        s_apBucketHead[ps->bucket] = ps;
    s_apBucketTail[ps->bucket] = ps;
}

void SetLastStruct(PaintStruct* ps)
{
    g_pLastPaintStruct = ps;
    g_PaintSession.pLastAttached = nullptr;
}

void KeepStickyBox(uint16_t z, int32_t boxX, int32_t boxY, int32_t boxZ)
{
    // A value kept from an earlier tile depends on which tiles the paint
    // took before: a paint of another width might keep another.
    if ((boxX == kPaintKeepBox && !(s_uStickyGiven & 1)) || (boxY == kPaintKeepBox && !(s_uStickyGiven & 2)) ||
        (boxZ == kPaintKeepBox && !(s_uStickyGiven & 4)))
        s_bInseparable = true;
    if (boxX != kPaintKeepBox)
        g_PaintSession.boxX = boxX;
    if (boxY != kPaintKeepBox)
        g_PaintSession.boxY = boxY;
    if (boxZ != kPaintKeepBox)
        g_PaintSession.boxZ = z + boxZ;
    s_uStickyGiven |= (boxX != kPaintKeepBox ? 1 : 0) | (boxY != kPaintKeepBox ? 2 : 0) | (boxZ != kPaintKeepBox ? 4 : 0);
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

// The sorted struct with its box added on its own.
int AddSorted(PaintOp op, uint32_t imageId, uint16_t z, int16_t xOffset, int16_t yOffset, int16_t xLength,
              int16_t yLength, int16_t zLength, int32_t boxX, int32_t boxY, int32_t boxZ)
{
    const int record = RecordImage(op, imageId, z, xOffset, yOffset, xLength, yLength, zLength, boxX, boxY, boxZ);
    SetLastStruct(nullptr);
    PaintStruct* ps = MakeStruct(imageId, z, xOffset, yOffset, xLength, yLength, zLength, boxX, boxY, boxZ);
    RecordMade(record, ps, nullptr);
    if (!ps)
        return 0;
    FileInBucket(ps);
    SetLastStruct(ps);
    return 1;
}

} // namespace

void PaintArenaSetLimit(int count)
{
    s_iArenaLimit = count <= 0 || count > kPaintArenaCapacity ? kPaintArenaCapacity : count;
}

int PaintArenaUsed() { return s_iArenaUsed; }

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
    g_PaintSession.originX = static_cast<int16_t>(mapX + kOriginX[rotation]);
    g_PaintSession.originY = static_cast<int16_t>(mapY + kOriginY[rotation]);
    SupportSlotsReset();
    TunnelListReset();
    s_uStickyGiven = 0;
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
    s_bInseparable = true;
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
        s_bInseparable = true;
    AttachedPaintStruct* pAttached = &pEntry->attached;
    pAttached->imageId = imageId;
    pAttached->x = x;
    pAttached->y = y;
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
    s_bInseparable = true;
    if (g_PaintSession.parentDepth < kPaintParentStackSize)
        g_PaintSession.apParentStack[g_PaintSession.parentDepth++] = g_pLastPaintStruct;
}

void PaintPopParent()
{
    PaintRoutineRecord record(PaintOp::PopParent, {});
    s_bInseparable = true;
    if (g_PaintSession.parentDepth > 0)
        SetLastStruct(g_PaintSession.apParentStack[--g_PaintSession.parentDepth]);
}

uint32_t PaintGhostColour() { return kGhostColours[g_PaintSession.ghostColourIndex ? 1 : 0]; }

bool PaintHighlightContains(const MapElement* pElement)
{
    const PaintHighlightList& list = g_PaintSession.highlight;
    const int count = std::min<int>(list.count, kPaintHighlightCapacity);
    for (int i = 0; i < count; i++)
        if (list.apElements[i] == pElement)
            return true;
    return false;
}

uint32_t PaintHighlightColourWord()
{
    // A remap number of up to 7 bits (the scenery tools use 48 and 49).
    return kImageFlagPrimary | (g_PaintSession.highlight.colour & kImageRemapMask) << kImagePrimaryShift;
}

// --- sorting ----------------------------------------------------------------------

namespace {

// Screen columns narrow the pairs a sort compares: two structs whose images
// overlap share every column their overlap meets, so any width of column
// finds the same pairs. A sort of one target uses columns of 128 units; the
// sort of a run of strips uses 32, since the run is much wider than the pairs
// that matter in any one strip.
constexpr int kSortColumnShift = 7;
constexpr int kPartColumnShift = 5;

// What the sort reads of a struct, laid out together.
struct SortItem {
    int32_t left, top, right, bottom;   // screen rectangle
    int32_t x, y, z, xEnd, yEnd, zEnd;  // box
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

} // namespace

namespace {

// The filed structs in bucket order.
void CollectFiled(std::vector<PaintStruct*>& order)
{
    order.clear();
    for (int b = s_iBucketLow; b <= s_iBucketHigh; b++)
        for (PaintStruct* ps = s_apBucketHead[b]; ps; ps = ps->pNext)
            order.push_back(ps);
}

SortItem SortItemOf(const PaintStruct* ps)
{
    return {ps->rectLeft, ps->rectTop, ps->rectRight, ps->rectBottom, ps->boxX, ps->boxY, ps->boxZ,
            ps->boxXEnd, ps->boxYEnd, ps->boxZEnd, ps->bucket,
            !RectEmpty(ps->rectLeft, ps->rectTop, ps->rectRight, ps->rectBottom),
            (ps->interaction.kind & ~kInteractionGhost) == kInteractionEntity};
}

// The constraints of the ordering rule between structs given in bucket
// order: for each struct, the structs that must be drawn after it. Whether a
// pair is constrained depends on the two structs alone, so the constraints
// among any subset of the structs are the ones found here between its members.
struct SortGraph {
    std::vector<int> edgeStart;   // edges of struct i: edgeTo[edgeStart[i] .. edgeStart[i + 1])
    std::vector<int> edgeTo;
};

void BuildSortGraph(const SortItem* items, int count, int columnShift, SortGraph& graph)
{
    thread_local std::vector<int> s_columnStart, s_columnIndex, s_fill, s_starterStart, s_starterPlace, s_starterFill;
    thread_local std::vector<std::pair<int, int>> s_edges;

    int32_t columnLow = INT32_MAX, columnHigh = INT32_MIN;
    for (int i = 0; i < count; i++) {
        if (items[i].drawn) {
            columnLow = std::min(columnLow, items[i].left >> columnShift);
            columnHigh = std::max(columnHigh, (items[i].right - 1) >> columnShift);
        }
    }

    // Candidate pairs: structs that share a screen column, at most
    // kSortWindow buckets apart, each pair taken in the first column the two
    // share, where one of them starts. Each column lists its structs in
    // bucket order, and apart those that start in it (by their place in the
    // column's list).
    const int columns = columnLow <= columnHigh ? columnHigh - columnLow + 1 : 0;
    s_columnStart.assign(static_cast<size_t>(columns) + 1, 0);
    s_starterStart.assign(static_cast<size_t>(columns) + 1, 0);
    for (int i = 0; i < count; i++) {
        const SortItem& item = items[i];
        if (!item.drawn)
            continue;
        s_starterStart[static_cast<size_t>((item.left >> columnShift) - columnLow) + 1]++;
        for (int32_t c = item.left >> columnShift; c <= (item.right - 1) >> columnShift; c++)
            s_columnStart[static_cast<size_t>(c - columnLow) + 1]++;
    }
    for (int c = 0; c < columns; c++) {
        s_columnStart[static_cast<size_t>(c) + 1] += s_columnStart[static_cast<size_t>(c)];
        s_starterStart[static_cast<size_t>(c) + 1] += s_starterStart[static_cast<size_t>(c)];
    }
    s_columnIndex.resize(static_cast<size_t>(s_columnStart.back()));
    s_starterPlace.resize(static_cast<size_t>(s_starterStart.back()));
    s_fill.assign(s_columnStart.begin(), s_columnStart.end() - 1);
    s_starterFill.assign(s_starterStart.begin(), s_starterStart.end() - 1);
    for (int i = 0; i < count; i++) {
        const SortItem& item = items[i];
        if (!item.drawn)
            continue;
        const int32_t first = (item.left >> columnShift) - columnLow;
        s_starterPlace[static_cast<size_t>(s_starterFill[static_cast<size_t>(first)]++)] =
            s_fill[static_cast<size_t>(first)];
        for (int32_t c = first; c <= ((item.right - 1) >> columnShift) - columnLow; c++)
            s_columnIndex[static_cast<size_t>(s_fill[static_cast<size_t>(c)]++)] = i;
    }
    // The tests are combined without branches and every candidate is written
    // (kept only when it is an edge): which pairs make edges follows no
    // pattern a branch predictor could learn.
    int edges = 0;
    const auto test = [&](int i, int j) {
        const SortItem& a = items[i];
        const SortItem& b = items[j];
        const bool aBehind = Behind(a, b), bBehind = Behind(b, a);
        s_edges[static_cast<size_t>(edges)] = aBehind ? std::pair{i, j} : std::pair{j, i};
        edges += ItemsOverlap(a, b) & (aBehind != bBehind);
    };
    for (int c = 0; c < columns; c++) {
        const int32_t column = columnLow + c;
        const int end = s_columnStart[static_cast<size_t>(c) + 1];
        const int startersEnd = s_starterStart[static_cast<size_t>(c) + 1];
        int starter = s_starterStart[static_cast<size_t>(c)];   // the first starter after place p
        for (int p = s_columnStart[static_cast<size_t>(c)]; p < end; p++) {
            const int i = s_columnIndex[static_cast<size_t>(p)];
            const int32_t bucket = items[i].bucket;
            while (starter < startersEnd && s_starterPlace[static_cast<size_t>(starter)] <= p)
                starter++;
            if (s_edges.size() < static_cast<size_t>(edges + end - p))
                s_edges.resize(static_cast<size_t>(edges + end - p) * 2);
            if (items[i].left >> columnShift == column) {
                // Starts here: every later struct of the column.
                for (int q = p + 1; q < end; q++) {
                    const int j = s_columnIndex[static_cast<size_t>(q)];
                    if (items[j].bucket > bucket + kSortWindow)
                        break;
                    test(i, j);
                }
            } else {
                // Started before: only the later structs that start here.
                for (int t = starter; t < startersEnd; t++) {
                    const int j = s_columnIndex[static_cast<size_t>(s_starterPlace[static_cast<size_t>(t)])];
                    if (items[j].bucket > bucket + kSortWindow)
                        break;
                    test(i, j);
                }
            }
        }
    }

    const auto edgeList = std::span(s_edges).first(static_cast<size_t>(edges));
    graph.edgeStart.assign(static_cast<size_t>(count) + 1, 0);
    for (const auto& [from, to] : edgeList)
        graph.edgeStart[static_cast<size_t>(from) + 1]++;
    for (int i = 0; i < count; i++)
        graph.edgeStart[static_cast<size_t>(i) + 1] += graph.edgeStart[static_cast<size_t>(i)];
    graph.edgeTo.resize(edgeList.size());
    s_fill.assign(graph.edgeStart.begin(), graph.edgeStart.end() - 1);
    for (const auto& [from, to] : edgeList)
        graph.edgeTo[static_cast<size_t>(s_fill[static_cast<size_t>(from)]++)] = to;
}

// Links the structs, given in bucket order, into drawing order from
// g_PaintSession.pSortedFirst by the constraints of the graph (over these
// structs; inDegree counts each struct's incoming edges and is used up): a
// topological order that otherwise keeps the bucket order.
void PlaceInOrder(PaintStruct* const* structs, int count, const SortGraph& graph, std::vector<int>& inDegree)
{
    thread_local std::vector<uint64_t> s_ready;
    thread_local std::vector<char> s_done;

    // The ready structs are a bit set, taken lowest first: structs come out
    // in bucket order where nothing holds them back, and a held struct waits
    // only on near ones, so the lowest ready word is found in a step or two.
    // A cycle is broken at the earliest struct not yet placed.
    const int words = (count + 63) >> 6;
    s_ready.assign(static_cast<size_t>(words), 0);
    for (int i = 0; i < count; i++)
        if (inDegree[static_cast<size_t>(i)] == 0)
            s_ready[static_cast<size_t>(i >> 6)] |= uint64_t{1} << (i & 63);
    s_done.assign(static_cast<size_t>(count), 0);
    PaintStruct** ppLink = &g_PaintSession.pSortedFirst;
    int readyLow = 0, scan = 0;   // no ready bit below word readyLow; none placed below scan
    for (int placed = 0; placed < count; placed++) {
        while (readyLow < words && s_ready[static_cast<size_t>(readyLow)] == 0)
            readyLow++;
        int i;
        if (readyLow == words) {
            while (s_done[static_cast<size_t>(scan)])
                scan++;
            i = scan;
        } else {
            uint64_t& word = s_ready[static_cast<size_t>(readyLow)];
            i = (readyLow << 6) + __builtin_ctzll(word);
            word &= word - 1;
        }
        s_done[static_cast<size_t>(i)] = 1;
        PaintStruct* ps = structs[i];
        *ppLink = ps;
        ppLink = &ps->pNext;
        for (int e = graph.edgeStart[static_cast<size_t>(i)]; e < graph.edgeStart[static_cast<size_t>(i) + 1]; e++) {
            const int to = graph.edgeTo[static_cast<size_t>(e)];
            if (!s_done[static_cast<size_t>(to)] && --inDegree[static_cast<size_t>(to)] == 0) {
                s_ready[static_cast<size_t>(to >> 6)] |= uint64_t{1} << (to & 63);
                readyLow = std::min(readyLow, to >> 6);
            }
        }
    }
    *ppLink = nullptr;
}

void InDegrees(const SortGraph& graph, int count, std::vector<int>& inDegree)
{
    inDegree.assign(static_cast<size_t>(count), 0);
    for (int to : graph.edgeTo)
        inDegree[static_cast<size_t>(to)]++;
}

} // namespace

void PaintSortAll()
{
    thread_local std::vector<PaintStruct*> s_order;
    thread_local std::vector<SortItem> s_items;
    thread_local SortGraph s_graph;
    thread_local std::vector<int> s_inDegree;
    CollectFiled(s_order);
    s_items.clear();
    for (const PaintStruct* ps : s_order)
        s_items.push_back(SortItemOf(ps));
    const int count = static_cast<int>(s_order.size());
    BuildSortGraph(s_items.data(), count, kSortColumnShift, s_graph);
    InDegrees(s_graph, count, s_inDegree);
    PlaceInOrder(s_order.data(), count, s_graph, s_inDegree);
    // The buckets now share the structs' links with the sorted list.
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
    DrawAttached(pTarget, ps);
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
    const int base = kind & 0x7F;
    const bool ghost = (kind & kInteractionGhost) != 0;
    if (base < 1 || base > 16)
        return false;
    if ((mask & kPickSkipGhosts) && ghost)
        return false;
    if ((mask & kPickGhostsOnly) && !ghost)
        return false;
    return (mask >> (base - 1) & 1) != 0;
}

} // namespace

void PaintDrawAll()
{
    DrawTarget* pTarget = g_pDrawTarget;
    if (!pTarget)
        return;
    for (const PaintStruct* ps = g_PaintSession.pSortedFirst; ps; ps = ps->pNext) {
        DrawWithAttached(pTarget, ps);
        for (const PaintStruct* child = ps->pChild; child; child = child->pChild)
            DrawWithAttached(pTarget, child);
    }
}

bool PaintStructsSeparable() { return !s_bInseparable; }

namespace {

// Whether a paint made for the part alone holds the struct: its image meets
// the part, and an entity's image only where EntityPaintTile paints the
// entity for the part.
bool StructInPart(const PaintStruct* ps, const DrawTarget& part)
{
    if (RectEmpty(ps->rectLeft, ps->rectTop, ps->rectRight, ps->rectBottom) || ps->rectRight <= part.x ||
        ps->rectLeft >= part.x + part.width || ps->rectBottom <= part.y || ps->rectTop >= part.y + part.height)
        return false;
    if ((ps->interaction.kind & ~kInteractionGhost) != kInteractionEntity || ps->interaction.pThing == nullptr)
        return true;
    const Entity& entity = *static_cast<const Entity*>(ps->interaction.pThing);
    const int32_t widen = part.width == 1 ? 8 : 0;
    return !(entity.screenRight < part.x - widen || entity.screenLeft > part.x + part.width + widen ||
             entity.screenBottom < part.y - widen || entity.screenTop > part.y + part.height + widen);
}

} // namespace

void PaintSortAndDrawParts(DrawTarget* pParts, int count)
{
    thread_local std::vector<PaintStruct*> s_all, s_partStructs;
    thread_local std::vector<SortItem> s_allItems;
    thread_local std::vector<int> s_partStart, s_partMember, s_fill, s_local, s_inDegree;
    thread_local SortGraph s_allGraph, s_partGraph;
    thread_local std::vector<std::pair<int, int>> s_memberships;   // (part, struct), structs ascending
    CollectFiled(s_all);
    ClearBuckets();
    const int structs = static_cast<int>(s_all.size());
    s_allItems.clear();
    for (const PaintStruct* ps : s_all)
        s_allItems.push_back(SortItemOf(ps));

    // Parts laid side by side from left to right (the strips of a run) are
    // looked up by a struct's left edge; others are each tested.
    bool sideBySide = true;
    for (int p = 1; p < count; p++)
        sideBySide = sideBySide && pParts[p].x >= pParts[p - 1].x + pParts[p - 1].width;
    s_memberships.clear();
    for (int i = 0; i < structs; i++) {
        const SortItem& item = s_allItems[static_cast<size_t>(i)];
        if (!item.drawn)
            continue;
        int p = 0;
        if (sideBySide)
            p = static_cast<int>(std::partition_point(pParts, pParts + count,
                                                      [&](const DrawTarget& part) {
                                                          return part.x + part.width <= item.left;
                                                      }) -
                                 pParts);
        for (; p < count && (!sideBySide || pParts[p].x < item.right); p++) {
            const DrawTarget& part = pParts[p];
            const bool meets = item.entity ? StructInPart(s_all[static_cast<size_t>(i)], part)
                                           : item.right > part.x && item.left < part.x + part.width &&
                                                 item.bottom > part.y && item.top < part.y + part.height;
            if (meets)
                s_memberships.emplace_back(p, i);
        }
    }
    s_partStart.assign(static_cast<size_t>(count) + 1, 0);
    for (const auto& [part, i] : s_memberships)
        s_partStart[static_cast<size_t>(part) + 1]++;
    for (int p = 0; p < count; p++)
        s_partStart[static_cast<size_t>(p) + 1] += s_partStart[static_cast<size_t>(p)];
    s_partMember.resize(s_memberships.size());
    s_fill.assign(s_partStart.begin(), s_partStart.end() - 1);
    for (const auto& [part, i] : s_memberships)
        s_partMember[static_cast<size_t>(s_fill[static_cast<size_t>(part)]++)] = i;

    // The constraints are found once for the whole paint; each part takes
    // those between its own members.
    BuildSortGraph(s_allItems.data(), structs, kPartColumnShift, s_allGraph);
    s_local.assign(static_cast<size_t>(structs), -1);
    DrawTarget* const saved = g_pDrawTarget;
    for (int p = 0; p < count; p++) {
        const int first = s_partStart[static_cast<size_t>(p)];
        const int members = s_partStart[static_cast<size_t>(p) + 1] - first;
        s_partStructs.clear();
        for (int m = 0; m < members; m++) {
            const int i = s_partMember[static_cast<size_t>(first + m)];
            s_local[static_cast<size_t>(i)] = m;
            s_partStructs.push_back(s_all[static_cast<size_t>(i)]);
        }
        s_partGraph.edgeStart.resize(static_cast<size_t>(members) + 1);
        s_partGraph.edgeTo.clear();
        s_inDegree.assign(static_cast<size_t>(members), 0);
        for (int m = 0; m < members; m++) {
            const int i = s_partMember[static_cast<size_t>(first + m)];
            s_partGraph.edgeStart[static_cast<size_t>(m)] = static_cast<int>(s_partGraph.edgeTo.size());
            for (int e = s_allGraph.edgeStart[static_cast<size_t>(i)];
                 e < s_allGraph.edgeStart[static_cast<size_t>(i) + 1]; e++) {
                const int to = s_local[static_cast<size_t>(s_allGraph.edgeTo[static_cast<size_t>(e)])];
                if (to >= 0) {
                    s_partGraph.edgeTo.push_back(to);
                    s_inDegree[static_cast<size_t>(to)]++;
                }
            }
        }
        s_partGraph.edgeStart[static_cast<size_t>(members)] = static_cast<int>(s_partGraph.edgeTo.size());
        PlaceInOrder(s_partStructs.data(), members, s_partGraph, s_inDegree);
        for (int m = 0; m < members; m++)
            s_local[static_cast<size_t>(s_partMember[static_cast<size_t>(first + m)])] = -1;
        g_pDrawTarget = &pParts[p];
        PaintDrawAll();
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
