// Map picking and the tool selection.
//
// Index: the offset tables; the pick; classifying a pick; the tools' map
// point; subjects on the map; points and the selection; what the selection
// invalidates; the highlight list.
#include "core/world/picking.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "core/base/config.h"
#include "core/base/draw_seam.h"
#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/base/random.h"
#include "core/base/sound_glue.h"
#include "core/park_state.h"
#include "core/rides/ride_record.h"
#include "core/view/projection.h"
#include "core/world/banner.h"
#include "core/world/effects.h"
#include "core/world/entity_pool.h"
#include "core/world/entrances.h"
#include "core/world/land.h"
#include "core/world/large_scenery.h"
#include "core/world/map.h"
#include "core/world/path_tool.h"
#include "core/world/paths.h"
#include "core/world/walls.h"

// Turns a screen point into what lies there on the map, and keeps the tools' selection and
// highlight state. A pick runs through MapPick, which tries pixels outward from the point, keeps
// the record it settles on in shared state and has PickClassify turn it into a PickResult.
// PickPathEdge reads that kept record, so it depends on the last pick made. Lookups by subject
// fill the same PickResult, marked with state 2 where a pick gives 1. The selection functions
// change shared flags and rectangles and invalidate the tiles concerned, in an order that lets
// both old and new places be redrawn.
int32_t g_iToolSelectionSize = 0;
int32_t g_iToolSelectionValue = 0;
uint8_t g_uToolSelectedTilesMarker = 0;
uint16_t g_uHighlightMarker = 0;
uint8_t g_uLandToolMode = 0;

namespace {

// ---- The offset tables ----------------------------------------------------------------

// The near table as the touch feels it: the point, then rings out to 3.
constexpr PickOffset kNearOffsets[kPickOffsetsNear] = {
    {0, 0},   {1, 0},   {0, 1},   {-1, 0},  {0, -1},  {2, 0},   {1, 1},   {0, 2},   {-1, 1},  {-2, 0},
    {-1, -1}, {0, -2},  {1, -1},  {2, 1},   {1, 2},   {-1, 2},  {-2, 1},  {-2, -1}, {-1, -2}, {1, -2},
    {2, -1},  {3, 0},   {3, 1},   {2, 2},   {1, 3},   {0, 3},   {-1, 3},  {-2, 2},  {-3, 1},  {-3, 0},
    {-3, -1}, {-2, -2}, {-1, -3}, {0, -3},  {1, -3},  {2, -2},  {3, -1},
};

// The wide table: the near one, then the rings 4 to 7 (the points whose
// distance rounds to the ring), each from its +x point through +y, -x and -y.
std::array<PickOffset, kPickOffsetsWide> MakeWideOffsets()
{
    // Starts zeroed, so a slot the rings don't fill would just repeat the centre point. The order
    // matters: MapPick stops at the first point that decides, so nearer points have to come first.
    std::array<PickOffset, kPickOffsetsWide> table{};
    size_t n = 0;
    for (const PickOffset& o : kNearOffsets)
        table[n++] = o;
    for (int ring = 4; ring <= 7; ring++) {
        struct Point {
            double angle;
            PickOffset offset;
        };
        Point points[64];
        int count = 0;
        for (int dy = -ring; dy <= ring; dy++)
            for (int dx = -ring; dx <= ring; dx++) {
                const double distance = std::sqrt(static_cast<double>(dx * dx + dy * dy));
                // A point belongs to the ring its rounded distance gives: (3, 2) lies 3.61 away
                // and goes to ring 4, while (2, 2) at 2.83 is ring 3 and already in the near
                // table. The fullest rings here, 6 and 7, have 40 points each, so the limit of 64
                // isn't reached.
                if (static_cast<int>(std::lround(distance)) != ring || count == 64)
                    continue;
                double angle = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
                // atan2 gives negative angles for the half with negative dy. Shifting them by a
                // full turn makes the sort run from +x once around, instead of starting at -x.
                if (angle < 0)
                    angle += 2 * M_PI;
                points[count++] = {angle, {static_cast<int8_t>(dx), static_cast<int8_t>(dy)}};
            }
        std::sort(points, points + count, [](const Point& a, const Point& b) { return a.angle < b.angle; });
        for (int i = 0; i < count && n < table.size(); i++)
            table[n++] = points[i].offset;
    }
    return table;
}
// Built once when the program starts, because the table needs square roots and a sort.
const std::array<PickOffset, kPickOffsetsWide> s_aWideOffsets = MakeWideOffsets();
constexpr PickOffset kSingleOffset[1] = {{0, 0}};

// ---- Pick state -------------------------------------------------------------------------

bool s_bNearPass = false;           // PickToolPosition's picks use the near table
// MapPick returns a pointer to this record, so a caller must use or copy it before the next pick
// overwrites it.
PaintInteraction s_LastPick = {};   // the record the last pick returned
// False after a pick that found nothing; s_LastPick is then an empty record, and PickPathEdge
// refuses to read it.
bool s_bLastPickValid = false;

// Tells by address alone whether a thing lies in an element store, without reading it. Both ranges
// exclude their end.
bool IsElementPointer(const void* p)
{
    const auto* begin = reinterpret_cast<const uint8_t*>(g_ParkState.elementStore);
    const auto* end = reinterpret_cast<const uint8_t*>(g_ParkState.elementStore + kMapElementStoreSlots);
    const auto* at = static_cast<const uint8_t*>(p);
    if (at >= begin && at < end)
        return true;
    // A preview may lend the tile store its own elements.
    return g_pElementStoreBase != g_ParkState.elementStore && at >= reinterpret_cast<const uint8_t*>(g_pElementStoreBase)
           && at < reinterpret_cast<const uint8_t*>(g_pElementStoreBase + kMapElementStoreSlots);
}

// Besides lying in the pool, the address must fall on the start of an entity, so a pointer into
// the middle of one is refused.
bool IsEntityPointer(const void* p)
{
    const auto* at = static_cast<const uint8_t*>(p);
    const auto* begin = reinterpret_cast<const uint8_t*>(g_ParkState.entities);
    return at >= begin && at < reinterpret_cast<const uint8_t*>(g_ParkState.entities + kEntityPoolSize)
           && (at - begin) % sizeof(Entity) == 0;
}

// Clearing the low five bits gives the tile's corner, and 16 is half a tile: 70 becomes 64, then
// 80. A point already at a centre stays put.
void SnapToTileCentre(PickResult* r)
{
    r->x = (r->x & ~31) + 16;
    r->y = (r->y & ~31) + 16;
}

// Packs the index above the low byte and the subject into it: index 5 with subject 3 gives 5 * 256
// + 3 = 1283. The subject must fit in a byte, or it would run into the index.
void SetSubject(PickResult* r, int32_t index, int32_t subject)
{
    r->subjectCode = index << 8 | subject;
    r->subjectKind = static_cast<uint8_t>(subject);
}

// The park subject at the first park entrance (map units; its surface height).
void SubjectAtFirstParkEntrance(PickResult* r)
{
    const ParkEntranceTable& table = g_ParkState.park.parkEntrances;
    // The subject is set before the table is checked, so without an entrance the result still
    // names the park and keeps the position it came in with.
    SetSubject(r, 0, kSubjectParkEntrance);
    if (table.x[0] == kEntityLocationNull)
        return;
    r->x = table.x[0] + 16;
    r->y = table.y[0] + 16;
    r->z = table.z[0];   // the table keeps world z
}

// Expects r->x and r->y to hold the picked position already. It adds the element's height, flags
// and data, then chooses a subject by element type; the kind settles the cases where one element
// can mean two things.
void ClassifyElement(MapElement* e, uint8_t kind, PickResult* r)
{
    r->isElement = 1;
    r->z = e->BaseZ();
    r->elementFlags = e->flags;
    std::memcpy(r->elementData, e->data, sizeof r->elementData);
    // Copied before the cases below move x and y, so these fields keep the picked place even when
    // the result is snapped to a centre or shifted to another tile.
    r->elementX = r->x;
    r->elementY = r->y;
    r->elementZ = r->z;
    if (e->IsPreview())
        return;   // a ghost is known by its kind alone
    switch (e->GetType()) {
    case MapElementType::Footpath:
        // A queue path stands for its ride when it was picked as part of the ride, and data[3]
        // must be a valid ride index. Picked as a path, or with an index out of range, the same
        // element falls to the path subjects.
        if ((e->typeAndDirection & kPathFlagQueue) != 0 && kind == kInteractionRide && e->data[3] < kRideCapacity)
            SetSubject(r, e->data[3], kSubjectRide);
        else
            SetSubject(r, 0, kind == kInteractionPathAddition ? kSubjectPathAddition : kSubjectFootpath);
        break;
    case MapElementType::Track:
        SetSubject(r, e->track.rideIndex, kSubjectRide);
        break;
    case MapElementType::Entrance:
        // Entrance kinds below the park's belong to a ride, whose index is in data[3].
        if (e->data[0] < kEntranceKindPark) {
            SetSubject(r, e->data[3], kSubjectRide);
        } else {
            // The middle piece of the park entrance.
            const int part = e->data[1] & 0x0F;
            const int direction = e->GetDirection();
            // The side pieces step sideways onto the middle one, so a pick on whichever piece
            // gives the same place. With direction 3, part 1 steps along (3 + 1) & 3 = 0 and part
            // 2 along (3 + 3) & 3 = 2, which are opposite ways. Part 0 stays where it is.
            if (part == 1 || part == 2) {
                const int toward = part == 1 ? (direction + 1) & 3 : (direction + 3) & 3;
                r->x += kMapDirectionStepX[toward];
                r->y += kMapDirectionStepY[toward];
            }
            SnapToTileCentre(r);
            SetSubject(r, 0, kSubjectParkEntrance);
        }
        break;
    case MapElementType::Wall: {
        const WallObjectData* object = WallObjectOf(WallSlot(*e));
        // A missing object counts as one without text, so the wall is still reported, as plain
        // scenery.
        if (object != nullptr && object->HasText())
            SetSubject(r, e->data[1], kSubjectSign);
        else
            SetSubject(r, 0, kSubjectScenery);
        break;
    }
    case MapElementType::SmallScenery:
        SetSubject(r, 0, kSubjectScenery);
        break;
    case MapElementType::LargeScenery: {
        const LargeSceneryObjectData* object = LargeSceneryObjectOf(LargeScenerySlot(*e));
        if (object != nullptr && object->HasText())
            SetSubject(r, LargeSceneryBanner(*e), kSubjectSign);
        else
            SetSubject(r, 0, kSubjectScenery);
        // Done for both subjects, after the choice, so signs and scenery alike report the centre
        // of the picked tile.
        SnapToTileCentre(r);
        break;
    }
    case MapElementType::Banner:
        SetSubject(r, e->data[0], kSubjectBanner);
        SnapToTileCentre(r);
        break;
    case MapElementType::Surface:
        // The surface can be picked on the entrance's behalf; the result then moves to the first
        // entrance in the park's table and takes its height, not the picked tile's.
        if (kind == kInteractionParkEntrance)
            SubjectAtFirstParkEntrance(r);
        else
            SetSubject(r, 0, kSubjectMap);
        break;
    default:
        break;
    }
}

// Takes the height from the entity but leaves x and y as the pick gave them. A vehicle reports its
// ride as the subject, not its own entity index.
void ClassifyEntity(Entity* entity, PickResult* r, bool includeEffects)
{
    r->isElement = 0;
    r->z = entity->z;
    switch (static_cast<EntityType>(entity->type)) {
    case EntityType::Effect:
        // Touching an effect acts on the game, since a balloon may pop or hop. Lookups that aren't
        // a touch by the player pass false here. An effect gets no subject either way.
        if (includeEffects)
            EffectTouch(entity);
        break;
    case EntityType::Person:
        SetSubject(r, entity->index, kSubjectPerson);
        break;
    case EntityType::Vehicle:
        SetSubject(r, entity->vehicle.ride, kSubjectRide);
        break;
    default:
        break;
    }
}

// The state that means nothing was found: state -1, with 255 for both kinds. PickClassify raises
// the state to 1, and the subject lookups to 2.
void ResultClear(PickResult* r)
{
    *r = {};
    r->state = -1;
    r->kind = 255;
    r->subjectCode = kSubjectNone;
    r->subjectKind = 255;
}

// ---- The tools' map point ------------------------------------------------------------------

constexpr uint16_t kToolExtraViewBits = 0x3001;
constexpr int kSoundBalloonPop = 33;
constexpr int kSoundBirdCall = 38;

const PaintInteraction* ToolPick(const ViewportView* view, int rotation, uint16_t flags, int32_t x, int32_t y,
                                 uint32_t mask, bool exact, PickResult* result)
{
    return MapPick(view, rotation, flags, x, y, exact ? mask | kPickMaskExact : mask, result);
}

// The constant true lets a caller copy the point and set its own success flag in one statement.
bool ReturnPoint(const PickResult& r, int32_t* outX, int32_t* outY, int32_t* outZ)
{
    *outX = r.x;
    *outY = r.y;
    *outZ = r.z;
    return true;
}

// The cast alone reads nothing; isElement is tested before the pointer is followed, because pThing
// may be an entity.
bool WalkableEntrance(const PickResult& r)
{
    const auto* e = static_cast<const MapElement*>(r.pThing);
    return r.isElement && e != nullptr && e->GetType() == MapElementType::Entrance && EntranceOpenings(*e) != 0;
}

// The kinds' pick bits of a mask (kInteractionPicks); the bits above them
// choose search variants.
constexpr uint32_t kPickKindBits = 0x07FF;
// The image rectangles one listing holds; a search among more images tries
// every point.
constexpr int kPickImageRectCapacity = 256;

// Which points of the search may end it. A pixel's pick paints only images
// that meet its pixel, and one paint over all the points holds every one of
// them, so where no image of a kind that ends the search meets a point's
// pixel, that point's pick gives the land or nothing. (The kinds are taken
// by their bits alone, previews or not: a few more points may be tried,
// never fewer.) A single point, and a search whose images cannot all be
// listed, try every point.
void PointsThatMayDecide(const ViewportView* view, uint16_t viewFlags, int32_t x, int32_t y, uint32_t mask,
                         bool landLast, const PickOffset* offsets, int count,
                         std::array<bool, kPickOffsetsWide>& deciding)
{
    // The early return leaves each entry true, so a lone point is tried without the cost of a
    // listing.
    deciding.fill(true);
    if (count <= 1)
        return;
    // With the land last, the land found only waits for a thing.
    const uint32_t kinds = mask & kPickKindBits & (landLast ? ~kPickMaskTerrain : ~0u);
    deciding.fill(false);
    // No kind is left that could end the search, so each point stays false. With the land last,
    // MapPick still tries points until it finds some land.
    if (kinds == 0)
        return;
    const int zoom = view->target.zoomShift;
    // The bounds start at 0, so the box takes in the centre whatever the table holds.
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < count; i++) {
        minX = std::min<int>(minX, offsets[i].dx);
        maxX = std::max<int>(maxX, offsets[i].dx);
        minY = std::min<int>(minY, offsets[i].dy);
        maxY = std::max<int>(maxY, offsets[i].dy);
    }
    uint8_t pixel = 0;
    // Covers the whole spread of offsets in view units. With offsets from -3 to 3 and a zoom shift
    // of 1, the box is (3 + 3 + 1) << 1 = 14 units on a side.
    DrawTarget area = {&pixel,
                       view->target.x + ((x + minX) << zoom),
                       view->target.y + ((y + minY) << zoom),
                       (maxX - minX + 1) << zoom,
                       (maxY - minY + 1) << zoom,
                       0,
                       static_cast<uint8_t>(zoom)};
    PickImageRect rects[kPickImageRectCapacity];
    const int listed = g_DrawSeam.pickImageRects(&area, viewFlags, kinds, rects, kPickImageRectCapacity);
    // A negative count means the images couldn't be listed, so nothing may be ruled out and each
    // point is tried.
    if (listed < 0) {
        deciding.fill(true);
        return;
    }
    // One screen pixel spans this many view units, and the test below asks whether that square
    // overlaps a rectangle. Touching edges don't count: with left at 100, a rectangle ending at
    // 100 misses and one ending at 101 hits.
    const int32_t size = 1 << zoom;
    for (int i = 0; i < count; i++) {
        const int32_t left = view->target.x + ((x + offsets[i].dx) << zoom);
        const int32_t top = view->target.y + ((y + offsets[i].dy) << zoom);
        deciding[static_cast<size_t>(i)] = std::any_of(rects, rects + listed, [&](const PickImageRect& r) {
            return r.right > left && r.left < left + size && r.bottom > top && r.top < top + size;
        });
    }
}

} // namespace

const PickOffset* PickOffsetTable(int count)
{
    if (count == kPickOffsetsNear)
        return kNearOffsets;
    if (count == kPickOffsetsWide)
        return s_aWideOffsets.data();
    // A count other than the near or wide one gets this one-entry table, so callers must loop with
    // one of the three known sizes.
    return kSingleOffset;
}

// ---- The pick ---------------------------------------------------------------------------------

const PaintInteraction* ViewPickAt(const ViewportView* view, int rotation, uint16_t viewFlags, int32_t x, int32_t y,
                                   uint32_t mask, PickResult* result)
{
    // The toggle decides bit 0 afresh, whatever the caller passed: cleared in an underground view,
    // set otherwise. It runs before the see-through step, which copies that bit.
    if ((mask & kPickMaskToggleUnderground) != 0) {
        mask &= ~kPickMaskToggleUnderground;
        mask = (mask & ~1u) | ((viewFlags & kViewFlagUnderground) != 0 ? 0u : 1u);
    }
    // Clears bits 0 and 12 of the view flags, then copies mask bit 0 up to bit 12 while keeping it
    // in place, so a remaining mask of 0x0001 becomes 0x1001. A mask without bit 0 gains nothing.
    if ((mask & kPickMaskSeeThrough) != 0) {
        viewFlags &= 0xEFFE;
        mask = (mask & ~kPickMaskSeeThrough) | ((mask & 1u) << 12);
    }
    return MapPick(view, rotation, viewFlags, x, y, mask, result);
}

// Tries the chosen offsets in order and takes the first that yields something other than waiting
// land. Besides its result it changes the view rotation and the last pick, and classifying the
// result may set off an effect.
const PaintInteraction* MapPick(const ViewportView* view, int rotation, uint16_t viewFlags, int32_t x, int32_t y,
                                uint32_t mask, PickResult* result)
{
    // Cleared before the null check, so a failed call also forgets the previous pick.
    s_bLastPickValid = false;
    if (view == nullptr) {
        if (result != nullptr)
            ResultClear(result);
        return nullptr;
    }
    EntityStepsSettle(); // with the rotation the steps were taken in
    g_uViewRotation = static_cast<uint8_t>(rotation & 3);
    const int zoom = view->target.zoomShift;

    int count = kPickOffsetsWide;
    if (s_bNearPass)
        count = kPickOffsetsNear;
    // Exact wins over the near pass, but a touch interface ignores it, since a finger needs the
    // tolerance. An exact near pass therefore tries one point with the touch interface off and the
    // near table with it on.
    if ((mask & kPickMaskExact) != 0 && !ConfigGetTouchScreenUI())
        count = kPickOffsetsSingle;
    const PickOffset* offsets = PickOffsetTable(count);

    const bool landLast = (mask & kPickMaskLandLast) != 0;
    std::array<bool, kPickOffsetsWide> deciding;
    PointsThatMayDecide(view, viewFlags, x, y, mask, landLast, offsets, count, deciding);

    uint8_t pixel = 0;
    // The target spans one screen pixel: at a zoom shift of 2 that is 4 by 4 view units. Its
    // position is filled in for each offset below.
    DrawTarget target = {&pixel, 0, 0, 1 << zoom, 1 << zoom, 0, static_cast<uint8_t>(zoom)};
    PaintInteraction found = {};
    bool haveSurface = false;
    PaintInteraction surface = {};
    for (int i = 0; i < count; i++) {
        // Elsewhere the pixel's pick can only give the land, which counts
        // while none has been found yet.
        if (!deciding[static_cast<size_t>(i)] && (!landLast || haveSurface))
            continue;
        target.x = view->target.x + ((x + offsets[i].dx) << zoom);
        target.y = view->target.y + ((y + offsets[i].dy) << zoom);
        PaintInteraction picked = {};
        if (!g_DrawSeam.pickPixel(&target, viewFlags, mask, &picked))
            continue;
        // The ghost bit is dropped first, so previewed land is treated as land too.
        const bool isSurface = (picked.kind & ~kInteractionGhost) == kInteractionTerrain;
        // With land last, the first land is put aside and the search goes on. If the centre shows
        // land and the point (2, 0) a path, the path is returned; with nothing but land around,
        // the land nearest the centre in table order is used below.
        if (isSurface && landLast) {
            if (!haveSurface) {
                surface = picked;
                haveSurface = true;
            }
            continue;
        }
        found = picked;
        s_bLastPickValid = true;
        break;
    }
    if (!s_bLastPickValid && haveSurface) {
        found = surface;
        s_bLastPickValid = true;
    }
    // Stored even after a miss, when it is an empty record, so nothing of the previous pick is
    // left behind.
    s_LastPick = found;
    const PaintInteraction* picked = s_bLastPickValid ? &s_LastPick : nullptr;
    // Without a result nothing is classified, so such a pick can't touch an effect.
    if (result != nullptr)
        PickClassify(picked, result, (mask & kPickMaskNoEffects) == 0);
    return picked;
}

// ---- Classifying a pick ------------------------------------------------------------------------

void PickClassify(const PaintInteraction* picked, PickResult* result, bool includeEffects)
{
    // Clearing first means the early return below reports nothing found instead of leftovers. The
    // same clear at the end handles a pointer that lies in neither store.
    ResultClear(result);
    if (picked == nullptr || picked->pThing == nullptr)
        return;
    const uint8_t kind = static_cast<uint8_t>(picked->kind & ~kInteractionGhost);
    result->state = 1;
    result->kind = InteractionPickOf(kind).kind;
    result->x = picked->mapX;
    result->y = picked->mapY;
    result->pThing = picked->pThing;
    // Whether the thing is an element is told by where it lies, so that no
    // kind (a ride's track or its vehicle, an entrance) is read as the other.
    if (kind != kInteractionEntity && IsElementPointer(picked->pThing))
        ClassifyElement(static_cast<MapElement*>(picked->pThing), kind, result);
    else if (IsEntityPointer(picked->pThing))
        ClassifyEntity(static_cast<Entity*>(picked->pThing), result, includeEffects);
    else
        ResultClear(result);
}

// A touch does nothing while the game is paused. A water bird calls, a balloon pops or hops aside,
// and other effects don't react.
void EffectTouch(Entity* effect)
{
    if (effect == nullptr || g_bGamePaused != 0)
        return;
    if (effect->kind == static_cast<uint8_t>(EffectKind::WaterBird)) {
        AudioPlayEffectAt(kSoundBirdCall, effect->x, effect->y, effect->z);
        return;
    }
    // A balloon already popping is left alone, so repeated touches don't restart its animation or
    // sound.
    if (effect->kind != static_cast<uint8_t>(EffectKind::Balloon) || effect->effect.popping == 1)
        return;
    const uint32_t r = RandomNext();
    // The balloon escapes when its frame is a multiple of 8 and three random bits are all zero, a
    // 1 in 8 chance on such a frame. Otherwise it pops, with the frame reset so the popping starts
    // from its beginning.
    if ((effect->effect.frame & 7) != 0 || ((r >> 13) & 7) >= 1) {
        effect->effect.popping = 1;
        effect->effect.frame = 0;
        AudioPlayEffectAt(kSoundBalloonPop, effect->x, effect->y, effect->z);
        return;
    }
    // The top random bit picks the side, apart from the bits that decided the escape.
    const int32_t hop = (r & 0x80000000u) != 0 ? -15 : 15;
    // Invalidated before and after the move, so both the old place and the new one are redrawn.
    EntityInvalidate(*effect);
    EntityMoveTo(effect, effect->x + hop, effect->y, effect->z);
    EntityInvalidate(*effect);
}

// ---- The tools' map point ------------------------------------------------------------------------

bool PickToolPosition(const ViewportView* view, int rotation, uint16_t viewFlags, int32_t x, int32_t y,
                      int32_t* outX, int32_t* outY, int32_t* outZ, bool* isWater, bool* isPath, bool exact)
{
    // The answer is gathered in locals and copied out at the end, so a failed call leaves the
    // caller's outputs untouched.
    int32_t px = 0, py = 0, pz = 0;
    bool water = false, path = false;
    const bool extra = (viewFlags & kToolExtraViewBits) != 0;
    const auto withExtra = static_cast<uint16_t>(viewFlags | kToolExtraViewBits);
    PickResult r;
    bool ok = false;
    if (PathToolIsActive()) {
        bool decided = false;
        if (extra) {
            ToolPick(view, rotation, withExtra, x, y, kPickMaskRide, exact, &r);
            // A walkable entrance settles the path tool's point at once. Anything else found by
            // this ride pick is dropped, and r is filled again by the next one.
            if (r.state == 1 && WalkableEntrance(r)) {
                ok = ReturnPoint(r, &px, &py, &pz);
                path = true;
                decided = true;
            } else {
                // The flag reaches MapPick through shared state, so it must be reset right after
                // the pick, or later unrelated picks would search the near table.
                s_bNearPass = true;
                ToolPick(view, rotation, withExtra, x, y, 0x10020, exact, &r);
                s_bNearPass = false;
                decided = r.state == 1;
            }
        }
        if (!decided) {
            s_bNearPass = true;
            ToolPick(view, rotation, viewFlags, x, y, 0x10024, exact, &r);
            // The second mask adds bit 0, the land, so land is accepted here when the first pick
            // found nothing.
            if (r.state != 1)
                ToolPick(view, rotation, viewFlags, x, y, 0x25, exact, &r);
            s_bNearPass = false;
        }
        // Skipped if the entrance above already gave the point. Entrances need openings, while
        // paths and land are taken as they are; other elements leave the call a failure.
        if (!ok && r.state == 1 && r.isElement) {
            const auto* e = static_cast<const MapElement*>(r.pThing);
            if (e->GetType() == MapElementType::Entrance) {
                if (WalkableEntrance(r)) {
                    ok = ReturnPoint(r, &px, &py, &pz);
                    path = true;
                }
            } else if (e->GetType() == MapElementType::Footpath) {
                ok = ReturnPoint(r, &px, &py, &pz);
            } else if (e->GetType() == MapElementType::Surface) {
                ok = ReturnPoint(r, &px, &py, &pz);
                // Set for a hit on the surface itself; the water height isn't consulted here.
                water = true;
            }
        }
    } else {
        s_bNearPass = true;
        // With no extra view bits the first pick is skipped, so the test after it needs a state
        // that says nothing was found.
        r.state = -1;
        if (extra)
            ToolPick(view, rotation, withExtra, x, y, 0x10020, exact, &r);
        // Each further pick runs when those before it found nothing, from the more particular
        // masks down to bit 0 alone, without the extra view bits. A hit on an entity stops the
        // chain but gives no point.
        if (r.state != 1)
            ToolPick(view, rotation, viewFlags, x, y, 0x10020, exact, &r);
        if (r.state != 1)
            ToolPick(view, rotation, viewFlags, x, y, 0x21, exact, &r);
        if (r.state != 1)
            ToolPick(view, rotation, static_cast<uint16_t>(viewFlags & ~kToolExtraViewBits), x, y, 0x1, exact, &r);
        s_bNearPass = false;
        if (r.state == 1 && r.isElement)
            ok = ReturnPoint(r, &px, &py, &pz);
    }
    if (!ok)
        return false;
    *outX = px;
    *outY = py;
    *outZ = pz;
    if (isWater != nullptr)
        *isWater = water;
    if (isPath != nullptr)
        *isPath = path;
    return true;
}

// Works on the last pick and takes no point of its own, so call it straight after the pick, before
// the elements can move. On failure the outputs keep their values.
bool PickPathEdge(int32_t* x, int32_t* y, int32_t* z, int32_t* nextX, int32_t* nextY, int* direction, int* reverse)
{
    if (!s_bLastPickValid || !IsElementPointer(s_LastPick.pThing))
        return false;
    const auto* e = static_cast<const MapElement*>(s_LastPick.pThing);
    if (e->GetType() != MapElementType::Footpath || (PathEdges(*e) & 0x04) == 0)
        return false;
    // The neighbour is one step along the path element's direction, and the reverse is the
    // opposite one: direction 3 gives (3 + 2) & 3 = 1.
    const int d = e->GetDirection();
    *x = (s_LastPick.mapX & ~31) + 16;
    *y = (s_LastPick.mapY & ~31) + 16;
    *z = e->BaseZ();
    *nextX = *x + kMapDirectionStepX[d];
    *nextY = *y + kMapDirectionStepY[d];
    *direction = d;
    *reverse = (d + 2) & 3;
    return true;
}

bool PickTile(int32_t x, int32_t y, PickResult* result)
{
    ResultClear(result);
    // Points below 32 on an axis, the map's outermost tiles on that side, are refused along with
    // those past the far edge.
    if (x < 32 || y < 32 || x >= g_uMapSizeUnits || y >= g_uMapSizeUnits)
        return false;
    MapElement* surface = MapGetSurfaceElement(x, y);
    if (surface == nullptr)
        return false;
    // A hand-made pick record at the tile's corner lets PickClassify fill the result just as for a
    // real pick, with state 1. The last pick is left as it was.
    PaintInteraction picked = {kInteractionTerrain, static_cast<int16_t>(x & ~31), static_cast<int16_t>(y & ~31),
                               surface};
    PickClassify(&picked, result, false);
    return true;
}

// ---- Subjects on the map ---------------------------------------------------------------------

namespace {

bool LocateRide(int32_t ride, PickResult* r)
{
    if (ride < 0 || ride >= static_cast<int32_t>(kRideCapacity) || !RideExists(g_ParkState.park.rides[ride]))
        return false;
    const RideRecord& record = g_ParkState.park.rides[ride];
    // The first station in use gives the place. A ride without one, with each start 0xFFFF, can't
    // be located although it exists.
    for (uint16_t start : record.stationStarts) {
        if (start == 0xFFFF)
            continue;
        int32_t z = 0;
        // The start packs tile x in the low byte and tile y in the high one: 0x2A14 is tile 20,
        // 42, whose centre is 656, 1360.
        TileCentre(start & 0xFF, start >> 8, &r->x, &r->y, &z);
        r->z = z;
        r->state = 2;
        SetSubject(r, ride, kSubjectRide);
        return true;
    }
    return false;
}

bool LocatePerson(int32_t index, PickResult* r)
{
    Entity* e = EntityGet(static_cast<uint16_t>(index));
    // Refuses an index whose entity isn't a person, and a person whose x says it is nowhere on the
    // map.
    if (e == nullptr || e->type != static_cast<uint8_t>(EntityType::Person) || e->x == kEntityLocationNull)
        return false;
    r->x = e->x;
    r->y = e->y;
    r->z = e->z;
    r->pThing = e;
    r->state = 2;
    SetSubject(r, index, kSubjectPerson);
    return true;
}

// The sign just placed (by a banner, sign wall or large scenery sign command):
// its tile is found by the run that holds the element.
bool LocatePlacedSign(PickResult* r)
{
    MapElement* sign = g_pLastPlacedSign;
    if (sign == nullptr)
        return false;
    uint8_t kind = 0;
    switch (sign->GetType()) {
    case MapElementType::Banner: kind = kInteractionBanner; break;
    case MapElementType::Wall: kind = kInteractionWall; break;
    case MapElementType::LargeScenery: kind = kInteractionLargeScenery; break;
    default: return false;
    }
    // The element doesn't carry its tile, so each tile's run is compared with its address until
    // one holds it. That costs a walk over the whole map in the worst case.
    for (int32_t y = 0; y < g_uMapSize * 32; y += 32)
        for (int32_t x = 0; x < g_uMapSize * 32; x += 32) {
            const MapElement* first = MapGetFirstElement(x, y);
            if (first == nullptr || sign < first || sign >= first + MapTileElementCount(first))
                continue;
            PaintInteraction picked = {kind, static_cast<int16_t>(x), static_cast<int16_t>(y), sign};
            PickClassify(&picked, r, false);
            r->state = 2;
            // A wall or large scenery without text is classified as scenery, so it is found but
            // not accepted as a sign.
            return r->subjectKind == kSubjectSign || r->subjectKind == kSubjectBanner;
        }
    return false;
}

} // namespace

bool SubjectLocate(int subjectKind, int32_t index, PickResult* result)
{
    ResultClear(result);
    switch (subjectKind) {
    case kSubjectSign:
        // Signs are found through the last placed one, asked for with the index 0xFFFF; other
        // indices fail.
        return index == 0xFFFF && LocatePlacedSign(result);
    case kSubjectRide:
        return LocateRide(index, result);
    case kSubjectPerson:
        return LocatePerson(index, result);
    case kSubjectParkEntrance: {
        const ParkEntranceTable& table = g_ParkState.park.parkEntrances;
        if (table.x[0] == kEntityLocationNull)
            return false;
        // The height is compared as well as the kind, so another park entrance element higher or
        // lower on the same tile isn't taken. baseHeight * 8 brings it to the table's units: 14
        // matches a z of 112.
        MapElement* e = MapTileFind(table.x[0], table.y[0], [&](const MapElement& element) {
            return element.GetType() == MapElementType::Entrance && element.data[0] == kEntranceKindPark
                   && element.baseHeight * 8 == table.z[0];   // the table keeps world z
        });
        if (e == nullptr)
            return false;
        PaintInteraction picked = {kInteractionParkEntrance, table.x[0], table.y[0], e};
        PickClassify(&picked, result, false);
        result->state = 2;
        return true;
    }
    // This kind accepts two sorts of entity: a person is located where it stands, a vehicle at its
    // ride's first station in use, not at the vehicle.
    case kSubjectVehicle: {
        Entity* e = EntityGet(static_cast<uint16_t>(index));
        if (e == nullptr)
            return false;
        if (e->type == static_cast<uint8_t>(EntityType::Person))
            return LocatePerson(index, result);
        if (e->type == static_cast<uint8_t>(EntityType::Vehicle))
            return LocateRide(e->vehicle.ride, result);
        return false;
    }
    default:
        return false;
    }
}

// Handles the map subject itself and passes the others on to SubjectLocate, with the index meaning
// what it means there.
bool NewsSubjectLocate(int subjectKind, int32_t index, PickResult* result)
{
    ResultClear(result);
    if (subjectKind == kSubjectMap) {
        // The index packs x in the low 16 bits and y in the high: 20972160 is 320 * 65536 + 640,
        // so x 640 and y 320. The point is kept as given, not moved to the tile's centre.
        const int32_t x = index & 0xFFFF;
        const int32_t y = (index >> 16) & 0xFFFF;
        MapElement* surface = MapGetSurfaceElement(x, y);
        if (surface == nullptr)
            return false;
        result->x = x;
        result->y = y;
        result->z = surface->BaseZ();
        result->pThing = surface;
        result->isElement = 1;
        result->elementFlags = surface->flags;
        std::memcpy(result->elementData, surface->data, sizeof result->elementData);
        result->state = 2;
        SetSubject(result, 0, kSubjectMap);
        return true;
    }
    return SubjectLocate(subjectKind, index, result);
}

// ---- Points and the selection ------------------------------------------------------------------

bool MapPointValid(int32_t x, int32_t y, int32_t z)
{
    // 8192 units is 256 tiles of 32, whatever the size of the current map.
    if (x < 0 || y < 0 || x >= 8192 || y >= 8192)
        return false;
    // Called for its effect on the shared heights, which the next line reads. The point passes
    // when it is at least 4 below the water: with water at 112, a z of 108 passes and 109 doesn't.
    LandHeightAt(x, y);
    return z <= g_iWaterHeight - 4;
}

// Returns 0 with the point unchanged and z 0 when it lies inside the border, and 1 when it had to
// be moved, with the z of the surface there.
int MapClampPoint(int32_t x, int32_t y, int32_t* outX, int32_t* outY, int32_t* outZ)
{
    const int32_t high = g_uMapSizeUnits - 32;
    if (x >= 32 && x <= high && y >= 32 && y <= high) {
        *outX = x;
        *outY = y;
        *outZ = 0;
        return 0;
    }
    // The inner max keeps the upper bound from falling below 32 on a tiny map, which std::clamp
    // doesn't allow. Half a tile is then added on both axes, even one that was in range: on a map
    // of 4096 units, (5000, 100) becomes (4080, 116).
    const int32_t cx = std::clamp(x, 32, std::max(32, high));
    const int32_t cy = std::clamp(y, 32, std::max(32, high));
    *outX = cx + 16;
    *outY = cy + 16;
    const MapElement* surface = MapGetSurfaceElement(cx, cy);
    *outZ = surface != nullptr ? surface->BaseZ() : 0;
    return 1;
}

// The corners are tile corners, hence the half tile added to their mean: 64 and 128 give 96 + 16 =
// 112, the middle of the three tiles from 64 to 160. LandHeightAt must run before the heights are
// read.
void SelectionCentre(bool useWater, int32_t* x, int32_t* y, int32_t* z)
{
    const ToolSelection& s = g_ToolSelection;
    *x = (s.x1 + s.x2) / 2 + 16;
    *y = (s.y1 + s.y2) / 2 + 16;
    LandHeightAt(*x, *y);
    *z = useWater && g_iWaterHeight > g_iLandHeight ? g_iWaterHeight : g_iLandHeight;
}

// A tile off the map gives 0, 0, 0, and there is no return value to tell the caller so.
void TileCentre(int32_t tileX, int32_t tileY, int32_t* x, int32_t* y, int32_t* z)
{
    *x = 0;
    *y = 0;
    *z = 0;
    if (tileX < 0 || tileY < 0 || tileX >= g_uMapSize || tileY >= g_uMapSize)
        return;
    const MapElement* surface = MapGetSurfaceElement(tileX * 32, tileY * 32);
    *x = tileX * 32 + 16;
    *y = tileY * 32 + 16;
    *z = surface != nullptr ? surface->BaseZ() : 0;
}

// Takes off the view's origin, then shifts by the zoom: 300 with an origin of 100 and a zoom shift
// of 1 gives 100. Without a view the unzoomed screen position is returned.
void MapToViewScreen(const ViewportView* view, int rotation, int32_t x, int32_t y, int32_t z, int32_t* sx,
                     int32_t* sy)
{
    int32_t screenX = 0, screenY = 0;
    ViewMapToScreen(x, y, z, &screenX, &screenY, rotation);
    const int zoom = view != nullptr ? view->target.zoomShift : 0;
    *sx = (screenX - (view != nullptr ? view->target.x : 0)) >> zoom;
    *sy = (screenY - (view != nullptr ? view->target.y : 0)) >> zoom;
}

// Invalidates before the flags are cleared, since the shown rectangle is no longer known as such
// afterwards. The rectangle's coordinates stay as they are.
void SelectionEnd()
{
    MapSelectionInvalidate();
    g_uToolSelectionFlags &= static_cast<uint16_t>(~(kToolSelectionShown | kToolSelectionTool));
}

// Invalidates the list of single tiles and then drops it with the shown and tool flags. The
// rectangle's tiles are not invalidated here.
void ToolSelectionClear()
{
    MapSelectionTilesInvalidate();
    g_uToolSelectionFlags &= static_cast<uint16_t>(~(kToolSelectionShown | kToolSelectionTiles | kToolSelectionTool));
    g_uToolSelectedTilesMarker = 0;
}

// The start is clamped first and the far corner counted from it. On a map of 128 tiles the last
// usable one is 126, so tile 125 with size 4 covers 125 to 126, or 4000 to 4032 in units; tile -3
// with size 4 covers 1 to 4. A size below 1 covers one tile, though the size is stored as passed.
void SelectionSetRectangle(int32_t tileX, int32_t tileY, int32_t size, int32_t value)
{
    const int32_t last = std::max(1, g_uMapSize - 2);
    const int32_t x = std::min(std::max(tileX, 1), last);
    const int32_t y = std::min(std::max(tileY, 1), last);
    const int32_t x2 = std::min(x + std::max(size, 1) - 1, last);
    const int32_t y2 = std::min(y + std::max(size, 1) - 1, last);
    // This call covers the old rectangle and the one at the end the new. Both are needed, or the
    // old outline would stay on screen after a move.
    MapSelectionInvalidate();
    g_ToolSelection.x1 = x * 32;
    g_ToolSelection.y1 = y * 32;
    g_ToolSelection.x2 = x2 * 32;
    g_ToolSelection.y2 = y2 * 32;
    g_iToolSelectionSize = size;
    g_iToolSelectionValue = value;
    g_uToolSelectionFlags = static_cast<uint16_t>((g_uToolSelectionFlags | kToolSelectionShown) & ~kToolSelectionTool);
    MapSelectionInvalidate();
}

void PreviewClear()
{
    // Must come before the clear, because the tiles to redraw are taken from the list.
    MapPreviewInvalidate();
    PaintHighlightClear();
}

void HighlightMarkerSet(bool on)
{
    // The marker has no tiles of its own to invalidate, so the whole view is marked for redrawing.
    g_uHighlightMarker = on ? kHighlightMarkerOn : 0;
    ViewDirtyAllColumns();
}

// ---- What the selection invalidates -------------------------------------------------------------

namespace {

// Masking works because the tile size is a power of two.
int32_t TileCorner(int32_t v) { return v & ~(kMapTileUnits - 1); }

} // namespace

void MapSelectionInvalidate()
{
    // The arrow is handled apart from the rectangle, so it is redrawn even when no rectangle is
    // shown.
    if (MapSelectionFlags & kMapSelectionArrow)
        MapInvalidateTile(ConstructionArrow.x, ConstructionArrow.y);
    if ((MapSelectionFlags & kMapSelectionRectangle) == 0)
        return;
    // Clamped to the grid, so a stray rectangle never walks 64k tiles outside it.
    const int32_t x0 = std::max<int32_t>(TileCorner(g_ToolSelection.x1), 0);
    const int32_t y0 = std::max<int32_t>(TileCorner(g_ToolSelection.y1), 0);
    // The far corner isn't aligned: the loops start at a tile corner and run up to and including
    // it, so the tile holding it is visited. A far corner below the near one visits nothing.
    const int32_t x1 = std::min<int32_t>(g_ToolSelection.x2, kMapUnitsEnd - 1);
    const int32_t y1 = std::min<int32_t>(g_ToolSelection.y2, kMapUnitsEnd - 1);
    for (int32_t y = y0; y <= y1; y += kMapTileUnits)
        for (int32_t x = x0; x <= x1; x += kMapTileUnits)
            MapInvalidateTile(x, y);
}

void MapSelectionTilesInvalidate()
{
    if ((MapSelectionFlags & kMapSelectionTilesShown) == 0)
        return;
    ForEachMapSelectionTile([](const MapSelectionTile& tile) { MapInvalidateTile(tile.x, tile.y); });
}

// ---- The highlight list -----------------------------------------------------------------------

namespace {

// Where each listed element was, so that it can be found after the store moved it.
MapElementRef s_aHighlightRefs[kPaintHighlightCapacity];

} // namespace

bool PaintHighlightAdd(const MapElement* element, int32_t x, int32_t y)
{
    PaintHighlightList& list = g_PaintHighlight;
    if (element == nullptr || list.count >= kPaintHighlightCapacity)
        return false;
    // The record goes into the same index as the list entry. The two arrays must stay in step, as
    // the functions below pair them by index.
    MapElementRefInit(&s_aHighlightRefs[list.count], const_cast<MapElement*>(element), x, y);
    list.apElements[list.count++] = element;
    return true;
}

void MapPreviewInvalidate()
{
    // An entry written into the list directly has no tile on record and is left out.
    const PaintHighlightList& list = g_PaintHighlight;
    // The list can also be written directly, so its count is limited to the capacity before the
    // records are indexed.
    const int count = std::min<int>(list.count, kPaintHighlightCapacity);
    for (int i = 0; i < count; i++)
        if (s_aHighlightRefs[i].pElement == list.apElements[i])
            MapInvalidateTile(s_aHighlightRefs[i].x, s_aHighlightRefs[i].y);
}

// Finds the highlighted elements again once the store has moved them. It closes gaps as it goes:
// if the second of three is gone, the third moves to index 1 and the count becomes 2. The write
// index never passes the read index, so no unread entry is lost.
void RememberedElementsRefind()
{
    PaintHighlightList& list = g_PaintHighlight;
    const int count = std::min<int>(list.count, kPaintHighlightCapacity);
    int kept = 0;
    for (int i = 0; i < count; i++) {
        MapElementRef ref = s_aHighlightRefs[i];
        // An entry written into the list directly has no record of its own.
        const MapElement* element = list.apElements[i];
        // A matching pointer means the record belongs to this entry and can be searched with; the
        // search gives null when the element is gone. An entry without its own record is kept as
        // it is, and its unmatched record moves along with it, so it is still recognised next
        // time.
        if (ref.pElement == element)
            element = MapElementRefFind(&ref);
        if (element == nullptr)
            continue;
        s_aHighlightRefs[kept] = ref;
        list.apElements[kept++] = element;
    }
    list.count = static_cast<uint16_t>(kept);
}
