// The design screens' side of track designs: the preview of the current
// design, built on a scratch map in four views while the park is set aside,
// and the placement tool (plan outline, ghost following the finger, rotate,
// mirror, confirm through the design command).
//
// Index: state; preview views; statistics; the scratch map and the preview
// ride; preview operations; outline; placement tool.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/draw_seam.h"
#include "core/base/facade_calls.h"
#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/base/sound_glue.h"
#include "core/objects/object_selection.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/track_commands.h"
#include "core/rides/track_design_place.h"
#include "core/rides/track_tables.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "core/view/projection.h"
#include "core/view/view_state.h"
#include "core/world/map.h"
#include "core/world/picking.h"
#include "core/world/scenery.h"

// ---- State ---------------------------------------------------------------------------------

namespace {

constexpr uint16_t kTitleTrack = 927;
constexpr int kSoundPlaceTrack = 6;
constexpr int kPreviewTries = 16;
constexpr int kPlacementTries = 7;
constexpr uint16_t kPreviewViewFlags = 0x5000;
// The preview views hold twice the pixels across that the screens scale
// their pictures from, and the closest zoom is one closer to match: a design
// looks as large as from one level farther at the narrower width, sharper,
// and the farthest level takes in a design twice as large, so that the
// largest coasters are seen whole.
constexpr int32_t kPreviewViewWidth = 740;
constexpr uint8_t kOutlineBackground = 220;
constexpr uint8_t kOutlineTrack = 218;
constexpr uint8_t kOutlineStation = 222;
constexpr int kOutlineShrinkMost = 3; // an eighth of the full size at most

struct Ghost {
    bool present;
    uint8_t ride;
    int32_t x, y, z;
    int32_t cost;
};

struct PreviewState {
    // The index doubles as the view rotation, so slot 2 shows the design at rotation 2; -1 means
    // that no viewport is open in the slot.
    int viewports[4] = {-1, -1, -1, -1};
    bool sceneryMissing = false;   // the last preview had to leave scenery out
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0; // of the last built preview
};

struct ToolState {
    bool placing = false;
    uint8_t outlineRotation = 0;   // the view rotation the outline was drawn for
    int outlineViewport = -1;
    Ghost ghost = {false, kRideTypeNull, 0, 0, 0, 0};
    int32_t lastX = -1, lastY = -1;
    int32_t lastCost = 0;
    // Belongs to the caller of TrackDesignPlacementBegin and is never freed here. It must stay
    // valid until TrackDesignPlacementEnd clears the pointer; null is allowed, and the tool then
    // works without reporting.
    TrackDesignPlacementInfo* info = nullptr;
};

PreviewState s_Preview;
ToolState s_Tool;

bool IsMazeDesign() { return g_TrackDesign.rideType == 20; }

// Shared setup for the preview views and the outline. It starts the view at (4112, 4112), the
// middle of tile 128 on both axes (128 * 32 + 16); the preview scrolls to the design itself later,
// while the outline writes straight into the view's pixels.
void OpenPlainView(int view, int32_t width, int32_t height, int rotation)
{
    const uint8_t black[4] = {0, 0, 0, 0};
    FacadeSetViewportBackgroundColour(view, black);
    FacadeSetViewportPaletteGroup(view, 1);
    FacadeResizeViewport(view, width, height, true);
    FacadeSetViewportZoomScale(view, 1.0f);
    FacadeSetViewportRotation(view, rotation);
    FacadeScrollViewportTo(view, 4112, 4112, 0, 0);
}

} // namespace

// ---- Preview views -------------------------------------------------------------------------

void TrackDesignPreviewViewportsOpen(int32_t width, int32_t height)
{
    // Keeps the caller's proportions at the fixed width: a request for 370 x 217 opens views of
    // 740 x 434. A width of zero or less would break the division, so it gives a square view
    // instead.
    const int32_t previewHeight = width > 0 ? height * kPreviewViewWidth / width : kPreviewViewWidth;
    for (int slot = 0; slot < 4; ++slot) {
        // Opening again without a close in between is allowed: the old viewport of the slot is
        // closed first, so its handle is not lost when it is overwritten.
        if (s_Preview.viewports[slot] >= 0)
            FacadeCloseViewport(s_Preview.viewports[slot]);
        const int view = FacadeOpenViewport(0);
        s_Preview.viewports[slot] = view;
        if (view >= 0)
            OpenPlainView(view, kPreviewViewWidth, previewHeight, slot);
    }
}

void TrackDesignPreviewViewportsClose()
{
    for (int& view : s_Preview.viewports) {
        if (view >= 0)
            FacadeCloseViewport(view);
        // Resetting the handle makes a second close harmless, and TrackDesignPreviewBuild skips
        // slots that hold -1.
        view = -1;
    }
}

int TrackDesignPreviewViewport(int rotation) { return s_Preview.viewports[rotation & 3]; }

// ---- Statistics ------------------------------------------------------------------------------

namespace {

// Copies the figures of the loaded design into info and collects in a mask which of them apply to
// this type of ride. Fields may be filled although their bit is clear, so a reader has to go by
// info->statistics, not by a value being non-zero.
void FillStatistics(TrackDesignPreviewInfo* info)
{
    const TrackDesign& d = g_TrackDesign;
    info->extended = (static_cast<uint32_t>(d.flags) & kTrackDesignFlagExtended) != 0 ? 1 : 0;
    info->hasScenery = TrackDesignHasScenery(d) ? 1 : 0;
    // The design holds its ratings in coarser steps than info does: a stored 65 becomes 650. The
    // vertical and lateral G figures and the air time below are scaled up the same way, by 32 and
    // 25.
    info->excitement = static_cast<uint16_t>(d.excitement * 10);
    info->intensity = static_cast<uint16_t>(d.intensity * 10);
    info->nausea = static_cast<uint16_t>(d.nausea * 10);
    info->rideLength = d.rideLength;
    info->maxSpeed = RideSpeedShown(d.maxSpeed);
    info->averageSpeed = RideSpeedShown(d.averageSpeed);
    info->holes = 0;
    // The count is in the low six bits; the upper two are masked off so that they can't inflate
    // it. Inversions likewise use just the low five bits.
    info->drops = d.drops & 0x3F;
    info->highestDrop = RideDropMetres(d.highestDrop);
    info->inversions = d.inversions & 0x1F;
    info->maxPositiveVerticalG = static_cast<int16_t>(d.maxPositiveVerticalG * 32);
    info->maxNegativeVerticalG = static_cast<int16_t>(d.maxNegativeVerticalG * 32);
    info->maxLateralG = static_cast<int16_t>(d.maxLateralG * 32);
    info->airTime = static_cast<uint16_t>(d.airTime * 25);

    uint8_t mask = 0;
    const int type = d.rideType;
    if (!RideTypeShowsTrackFigures(type)) {
        // no speed, length or inversions
    } else if (type == kRideTypeMiniGolf) {
        // Mini golf keeps its number of holes in the bits that other rides use for inversions. The
        // value therefore also lands in info->inversions, but the inversions bit of the mask stays
        // clear for this type.
        info->holes = d.inversions & 0x1F;
        mask |= kDesignStatHoles | kDesignStatLength;
    } else {
        mask |= kDesignStatSpeeds | kDesignStatLength;
        if ((d.inversions & 0x1F) != 0)
            mask |= kDesignStatInversions;
    }
    const uint32_t flags = RideTypeFlagsOf(type);
    if ((flags & kRideTypeGForces) != 0) {
        mask |= kDesignStatGForces;
        // Air time is offered just for version 2 designs with a non-zero value, and within the G
        // force test, so a ride type without G forces never shows it.
        if (TrackDesignVersionOf(d) == 2 && d.airTime != 0)
            mask |= kDesignStatAirTime;
    }
    if ((flags & kRideTypeDrops) != 0)
        mask |= kDesignStatDrops;
    // A design without a recorded footprint carries a marker in footprintX. It must be tested
    // before use, or the marker would be shown as a size.
    if (d.footprintX != kTrackDesignNoFootprint) {
        mask |= kDesignStatFootprint;
        info->footprintX = d.footprintX;
        info->footprintY = d.footprintY;
    } else {
        info->footprintX = info->footprintY = 0;
    }
    info->statistics = mask;
}

// ---- The scratch map and the preview ride ------------------------------------------------------

// What the preview puts aside while it builds on the scratch map.
struct SavedPark {
    // SwapInScratchMap fills this structure by position, so the order of the fields here has to
    // match the order of its initialiser. The element store itself isn't copied: the park's
    // elements stay where they are and just the pointers to them are put aside.
    MapElement* storeBase;
    MapElement* nextFree;
    uint16_t mapSize, mapSizeUnits, mapSizeOuterUnits, mapSizeMaxUnits;
    uint32_t compactCursor;
    uint16_t animationCount;
    uint8_t viewRotation;
    uint8_t paused;
};

struct ScratchBlocks {
    // Apart from store, these blocks are copies of global arrays that the preview writes into in
    // place; RestorePark copies them back over the globals.
    MapElement** tiles;       // the park's tile pointers
    MapElement* store;        // the scratch element store
    RideRecord* rides;        // the park's ride table
    // The tile animations and banners that placing on the scratch map adds.
    MapAnimation* animations;
    BannerRecord* banners;
};

// A flat owned surface at base height 2, last of its tile.
constexpr MapElement kScratchSurface = {0x00, 0x80, 0x02, 0x00, {{0x00, 0x00, 0x01, 0x20}}};

// SwapInScratchMap calls this as well when some of its allocations failed, so pointers that are
// still null can be passed to Free.
void FreeBlocks(ScratchBlocks* blocks)
{
    g_pMemoryManager->Free(blocks->tiles);
    g_pMemoryManager->Free(blocks->store);
    g_pMemoryManager->Free(blocks->rides);
    g_pMemoryManager->Free(blocks->animations);
    g_pMemoryManager->Free(blocks->banners);
}

// Puts the park aside and makes an empty flat map current. All memory is obtained before the first
// global changes, so on false the park is untouched and RestorePark must not be called; on true it
// must be called exactly once, as it also frees the blocks.
bool SwapInScratchMap(SavedPark* saved, ScratchBlocks* blocks)
{
    if (g_pMemoryManager == nullptr)
        return false;
    blocks->tiles = static_cast<MapElement**>(g_pMemoryManager->Alloc(sizeof g_apMapTiles));
    blocks->store = static_cast<MapElement*>(
        g_pMemoryManager->Alloc(static_cast<int32_t>(kMapElementStoreSlots * sizeof(MapElement))));
    blocks->rides = static_cast<RideRecord*>(g_pMemoryManager->Alloc(sizeof g_ParkState.park.rides));
    blocks->animations = static_cast<MapAnimation*>(g_pMemoryManager->Alloc(sizeof g_aMapAnimations));
    blocks->banners = static_cast<BannerRecord*>(g_pMemoryManager->Alloc(sizeof g_aBanners));
    if (blocks->tiles == nullptr || blocks->store == nullptr || blocks->rides == nullptr
        || blocks->animations == nullptr || blocks->banners == nullptr) {
        DebugLog("TrackDesign: no memory for the preview's scratch map");
        FreeBlocks(blocks);
        return false;
    }
    // The copies have to be taken before MapRebuildTilePointers and the preview ride overwrite the
    // originals.
    std::memcpy(blocks->tiles, g_apMapTiles, sizeof g_apMapTiles);
    std::memcpy(blocks->rides, g_ParkState.park.rides, sizeof g_ParkState.park.rides);
    std::memcpy(blocks->animations, g_aMapAnimations, sizeof g_aMapAnimations);
    std::memcpy(blocks->banners, g_aBanners, sizeof g_aBanners);
    *saved = {g_pElementStoreBase, g_pNextFreeElement, g_uMapSize, g_uMapSizeUnits, g_uMapSizeOuterUnits,
              g_uMapSizeMaxUnits, g_uCompactCursor, g_uMapAnimationCount, g_uViewRotation, g_bGamePaused};

    // One surface element per tile fills the front of the store, and the remaining slots are
    // marked free through their base height. The next free element set below is therefore the slot
    // right after the last surface.
    for (int tile = 0; tile < kMapTileCount; ++tile)
        blocks->store[tile] = kScratchSurface;
    for (size_t slot = kMapTileCount; slot < kMapElementStoreSlots; ++slot) {
        blocks->store[slot] = MapElement{};
        blocks->store[slot].baseHeight = kMapElementFreeSlot;
    }
    g_pElementStoreBase = blocks->store;
    // Runs once the store base has been switched and the surfaces written, so that the tile
    // pointers lead into the scratch store and not into the park's elements.
    MapRebuildTilePointers();
    g_pNextFreeElement = blocks->store + kMapTileCount;
    g_uMapSizeUnits = 8160;
    g_uMapSizeOuterUnits = 8446;
    g_uMapSize = 256;
    g_uMapSizeMaxUnits = 8159;
    return true;
}

// Undoes SwapInScratchMap and whatever the preview ride left in the ride table, animations and
// banners. Views must be drawn before this call, since the scratch elements are gone afterwards.
void RestorePark(const SavedPark& saved, ScratchBlocks* blocks)
{
    g_pElementStoreBase = saved.storeBase;
    g_pNextFreeElement = saved.nextFree;
    std::memcpy(g_apMapTiles, blocks->tiles, sizeof g_apMapTiles);
    std::memcpy(g_ParkState.park.rides, blocks->rides, sizeof g_ParkState.park.rides);
    std::memcpy(g_aMapAnimations, blocks->animations, sizeof g_aMapAnimations);
    std::memcpy(g_aBanners, blocks->banners, sizeof g_aBanners);
    g_uMapAnimationCount = saved.animationCount;
    g_uMapSize = saved.mapSize;
    g_uMapSizeUnits = saved.mapSizeUnits;
    g_uMapSizeOuterUnits = saved.mapSizeOuterUnits;
    g_uMapSizeMaxUnits = saved.mapSizeMaxUnits;
    g_uCompactCursor = saved.compactCursor;
    g_uViewRotation = saved.viewRotation;
    g_bGamePaused = saved.paused;
    // The scenery commands remember the element they placed last: not one of
    // the scratch map's, which goes now.
    if (g_pSceneryLastPlaced >= blocks->store && g_pSceneryLastPlaced < blocks->store + kMapElementStoreSlots)
        g_pSceneryLastPlaced = nullptr;
    FreeBlocks(blocks);
}

// Releases the ride's name and marks its record empty. The name needs this explicit step because
// user strings aren't among the things SwapInScratchMap saves: restoring the ride table alone
// would drop the last reference to the string without freeing it.
void FreeRide(int ride)
{
    if (RideRecord* record = RideGet(ride)) {
        UserStringFree(record->name);
        record->type = kRideTypeNull;
    }
}

// Builds the design as a ride on the scratch map; the ride index or -1.
int BuildPreviewRide(int32_t* cost, bool* vehicleUnavailable)
{
    const TrackDesign& d = g_TrackDesign;
    const ObjectHeader vehicle = d.vehicleObject;
    int type = -1;
    int slot = -1;
    // A design whose vehicle isn't loaded is still built, with kRideObjectNone in place of the
    // slot; the caller learns of it through vehicleUnavailable.
    const bool found = ObjectFindLoaded(&vehicle, &type, &slot) && type == kObjectTypeRide;
    int32_t ride = -1;
    g_uErrorTitleId = kTextCannotCreateRide;
    if (GameCommandExecute(kCommandCreateRide, 0, 0, 0x29, d.rideType, found ? slot : kRideObjectNone, -1, -1, &ride)
            == g_iMoneyFail
        || ride < 0)
        return -1;
    RideRecord& record = g_ParkState.park.rides[ride];
    // The old name is freed only once the new string exists. If no string can be allocated, the
    // ride keeps the name it was created with.
    const uint16_t name = UserStringAllocate(g_szTrackDesignName, 0x84);
    if (name != kTextIdInvalid) {
        UserStringFree(record.name);
        record.name = name;
    }
    ScreenRefreshRequest(kRefreshRideList, 0xFFFF);
    TrackDesignApplyColours(record);

    // The preview flag, the rotation and the park flags are globals that the placement runs work
    // with. From here to where they are put back there must be no early return, or the player's
    // rotation and the park's height limit would stay changed.
    g_bTrackBuildingDesignPreview = true;
    const uint8_t rotation = g_uTrackDesignRotation;
    const uint32_t parkFlags = g_uParkFlags;
    g_uTrackDesignRotation = 2;
    g_uParkFlags &= ~kParkFlagHeightLimit;

    // The middle of the scratch map: 256 * 16 = 4096 map units.
    const int32_t centre = g_uMapSize * 16;
    int16_t raise = 0;
    // The measuring run comes first because its results steer the real one: raise, the lowest
    // scenery height and whether scenery is missing. Scenery that is missing makes the building
    // run leave scenery out, and s_Preview remembers this for the placement tool.
    TrackDesignPlaceRun(centre, centre, 16, kTrackDesignRunMeasure, ride, &raise, nullptr);
    uint8_t mode = kTrackDesignRunPreview;
    if ((g_TrackDesignRun.result & kTrackDesignResultSceneryMissing) != 0) {
        s_Preview.sceneryMissing = true;
        mode |= kTrackDesignRunSkipScenery;
    }
    // Lifts the start so that scenery lying below the track's origin still finds room above
    // ground, rounded down to a multiple of 16. With raise 20 and lowest scenery -8 this is 20 + 8
    // + 16 = 44, which gives 32.
    int32_t z = (raise - g_TrackDesignRun.lowestScenery + 16) & ~15;
    int32_t placed = g_iMoneyFail;
    // Each failed try moves the design up by 8 units, so the last of the 16 tries is 120 units
    // above the first. The first success ends the loop, and g_TrackDesignRun then describes that
    // run, from which TrackDesignPreviewBuild takes the extents.
    for (int attempt = 0; attempt < kPreviewTries && placed == g_iMoneyFail; ++attempt, z += 8)
        TrackDesignPlaceRun(centre, centre, z, mode, ride, nullptr, &placed);

    g_uParkFlags = parkFlags;
    g_uTrackDesignRotation = rotation;
    g_bTrackBuildingDesignPreview = false;
    // The globals are already back at this point, so what is left to undo on failure is the ride
    // created above. The output parameters are written on success only.
    if (placed == g_iMoneyFail) {
        FreeRide(ride);
        return -1;
    }
    *cost = placed;
    *vehicleUnavailable = !found;
    return ride;
}

} // namespace

namespace {

constexpr int kPreviewZoomClosest = 0;
constexpr int kPreviewZoomFarthest = 3;
constexpr int32_t kPreviewMargin = 4; // pixels kept clear across a view, two at each side

// One view of the design at its rotation: drawn from the farthest zoom
// around the middle of the design, then, where what that shows lies inside
// the view, drawn again centred on it at the closest zoom at which it fits
// (a view that shows nothing takes the zoom by the design's size).
void RenderPreviewView(int view, int rotation)
{
    int32_t x = 0, y = 0, z = 0, size = 0;
    TrackDesignPreviewExtents(&x, &y, &z, &size);
    // The first pass uses the farthest zoom so that as much of the design as possible falls inside
    // the view and its drawn box can be measured.
    FacadeSetViewportZoom(view, kPreviewZoomFarthest, 0);
    FacadeScrollViewportTo(view, x, y, z, 0);
    const ViewportView* shown = FacadeGetViewportView(view);
    if (shown == nullptr)
        return;
    DrawTarget target = shown->target;
    g_DrawSeam.renderView(&target, view, rotation, kPreviewViewFlags);
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    if (!DrawTargetDrawnBox(target, 0, &left, &top, &right, &bottom)) {
        // Nothing to measure (no pictures): the zoom by the design's size.
        FacadeSetViewportZoom(view, size >= 2240 ? 3 : size >= 1120 ? 2 : 1, 0);
        return;
    }
    // A box that reaches the edge may have been cut off there, so its true size is unknown. The
    // picture from the farthest zoom is then kept as it is.
    if (left <= target.x || top <= target.y || right >= target.x + target.width
        || bottom >= target.y + target.height)
        return;
    // The box is in the target's unzoomed units, while the target's width and height are shifted
    // down to real pixels, which is how TrackDesignPreviewZoom expects its two pairs of arguments.
    const int zoom = TrackDesignPreviewZoom(right - left, bottom - top, target.width >> target.zoomShift,
                                            target.height >> target.zoomShift);
    int32_t mx = 0, my = 0;
    // Turns the middle of the drawn box back into a map position at height 0, which is why the
    // second scroll also passes a height of 0.
    ViewScreenToMapFlat((left + right) / 2, (top + bottom) / 2, &mx, &my, rotation);
    // The first picture has to be wiped, or it would show around and behind the second, which has
    // another zoom and centre.
    FacadeClearViewport(view, 0);
    FacadeSetViewportZoom(view, zoom, 0);
    FacadeScrollViewportTo(view, mx, my, 0, 0);
    // The view is fetched again because the zoom and scroll position have changed since the first
    // target was copied.
    if ((shown = FacadeGetViewportView(view)) != nullptr) {
        target = shown->target;
        g_DrawSeam.renderView(&target, view, rotation, kPreviewViewFlags);
    }
}

} // namespace

// Finds the smallest zoom at which the box fits, halving its size per level and rounding up so
// that a partial pixel counts. A box of 1500 x 600 in a view of 740 x 434 has 736 x 430 to fit
// into: 1500 and 750 are too wide, 375 fits, so the result is 2. A box that fits nowhere gets the
// farthest zoom.
int TrackDesignPreviewZoom(int32_t width, int32_t height, int32_t viewWidth, int32_t viewHeight)
{
    int zoom = kPreviewZoomClosest;
    while (zoom < kPreviewZoomFarthest
           && ((width + (1 << zoom) - 1) >> zoom > viewWidth - kPreviewMargin
               || (height + (1 << zoom) - 1) >> zoom > viewHeight - kPreviewMargin))
        ++zoom;
    return zoom;
}

// Builds the current design on the scratch map, draws the open views from it and puts the park
// back. The order is fixed: the views are drawn while the ride still stands, the ride is freed
// while its record is still in the table, and the park returns last.
bool TrackDesignPreviewBuild(int32_t* cost, bool* vehicleUnavailable, bool* sceneryUnavailable)
{
    *cost = 0;
    *vehicleUnavailable = false;
    // The design's objects have to be loaded before the scenery check below and before the vehicle
    // lookup in BuildPreviewRide.
    ObjectsLoadForTrackDesign();
    *sceneryUnavailable = !TrackDesignSceneryAllLoaded();
    s_Preview.sceneryMissing = false;

    SavedPark saved{};
    ScratchBlocks blocks{};
    if (!SwapInScratchMap(&saved, &blocks))
        return false;
    g_bGamePaused = 0;
    int32_t placed = 0;
    const int ride = BuildPreviewRide(&placed, vehicleUnavailable);
    g_bGamePaused = saved.paused;
    const bool built = ride >= 0;
    if (built) {
        *cost = placed;
        // The extents are copied now because g_TrackDesignRun is shared with the placement tool,
        // whose runs go through the same state.
        const TrackDesignRunState& r = g_TrackDesignRun;
        s_Preview.minX = r.minX;
        s_Preview.maxX = r.maxX;
        s_Preview.minY = r.minY;
        s_Preview.maxY = r.maxY;
        s_Preview.minZ = r.minZ;
        s_Preview.maxZ = r.maxZ;
    }

    for (int slot = 0; slot < 4; ++slot) {
        const int view = s_Preview.viewports[slot];
        if (view < 0)
            continue;
        // Clearing also happens when the build failed, so that the view doesn't go on showing the
        // previous design.
        FacadeClearViewport(view, 0);
        if (built)
            RenderPreviewView(view, slot);
    }
    if (built)
        FreeRide(ride);
    RestorePark(saved, &blocks);
    return built;
}

// Gives the middle of the last built design and its larger horizontal span; height doesn't count
// towards the size. A design from x 3200 to 4800 and y 3800 to 4400 has its middle at (4000, 4100)
// and a size of 1600.
void TrackDesignPreviewExtents(int32_t* x, int32_t* y, int32_t* z, int32_t* size)
{
    const PreviewState& p = s_Preview;
    *x = (p.minX + p.maxX) / 2;
    *y = (p.minY + p.maxY) / 2;
    *z = (p.minZ + p.maxZ) / 2;
    *size = std::max(p.maxX - p.minX, p.maxY - p.minY);
}

// ---- Preview operations ----------------------------------------------------------------------------

namespace {

void BuildInto(TrackDesignPreviewInfo* info)
{
    int32_t cost = 0;
    bool vehicleUnavailable = false;
    bool sceneryUnavailable = false;
    const bool built = TrackDesignPreviewBuild(&cost, &vehicleUnavailable, &sceneryUnavailable);
    info->built = built ? 1 : 0;
    info->cost = built ? cost : 0;
    info->vehicleUnavailable = vehicleUnavailable ? 1 : 0;
    info->sceneryUnavailable = sceneryUnavailable ? 1 : 0;
}

} // namespace

// Loads a design from the list and fills info from it. Returns 0 with info untouched if the entry
// is empty or the file can't be loaded; a result of 1 means that the design was loaded, while
// info->built tells whether its preview could be built.
int TrackDesignPreviewLoad(TrackDesignPreviewInfo* info, int listIndex, int rotation, int withScenery)
{
    const char* name = TrackDesignListGetName(listIndex);
    if (name == nullptr || std::strcmp(name, kTrackDesignListNoEntry) == 0)
        return 0;
    char fileName[300];
    std::snprintf(fileName, sizeof fileName, "%s.td6", name);
    if (TrackDesignLoad(TrackDesignListGetValue(listIndex), fileName) == 0)
        return 0;
    info->status = 1;
    info->name = name;
    TrackDesignPreviewSetRotation(info, rotation);
    // Reads g_TrackDesign, so it must come after TrackDesignLoad.
    FillStatistics(info);
    info->withScenery = withScenery != 0 ? 1 : 0;
    // Set ahead of BuildInto so that this build already follows the choice.
    g_bTrackDesignPreviewNoScenery = withScenery == 0;
    BuildInto(info);
    ScreenRefreshRequest(kRefreshRideList, 0xFFFF);
    return 1;
}

// Needs no new build, as the four views are already drawn: it just picks another one. The mask
// wraps both ways, so 4 becomes 0 and -1 becomes 3.
void TrackDesignPreviewSetRotation(TrackDesignPreviewInfo* info, int rotation)
{
    info->rotation = static_cast<uint8_t>(rotation & 3);
    info->viewport = static_cast<int8_t>(s_Preview.viewports[rotation & 3]);
}

// Unlike a change of rotation, this changes what stands on the map, so all the views are built and
// drawn again.
void TrackDesignPreviewSetScenery(TrackDesignPreviewInfo* info, int withScenery)
{
    g_bTrackDesignPreviewNoScenery = withScenery == 0;
    info->withScenery = withScenery != 0 ? 1 : 0;
    BuildInto(info);
}

// ---- Outline ------------------------------------------------------------------------------------------

namespace {

struct OutlineBlock {
    int32_t x, y;       // map units from the walk's origin
    uint8_t quarters;   // turned to the map
    bool station;
};

// Every block of the design walked from (ox, oy) with the rotation.
template <typename Visit>
void WalkPlan(int32_t ox, int32_t oy, int rotation, Visit visit)
{
    if (IsMazeDesign()) {
        TrackDesignForEachMazeEntry([&](size_t, const TrackDesignMazeEntry& entry) {
            int32_t dx = 0, dy = 0;
            TrackRotateOffset(rotation, entry.x * 32, entry.y * 32, &dx, &dy);
            // A maze entry covers its whole tile, hence all four quarters, and doors are passed on
            // as station blocks so that they get the station colour.
            visit(OutlineBlock{ox + dx, oy + dy, 0x0F, TrackDesignMazeEntryIsDoor(entry)});
            return true;
        });
        return;
    }
    const int rideType = g_TrackDesign.rideType;
    int32_t x = ox, y = oy, z = 0;
    uint8_t direction = static_cast<uint8_t>(rotation & 3);
    TrackDesignForEachPiece([&](size_t, int trackType, uint8_t) {
        const TrackBlock* blocks = TrackBlocksOf(rideType, trackType);
        // Returning false ends the walk at a piece without block or end data, since the position
        // of the pieces after it couldn't be worked out. The plan then shows the part up to there.
        if (blocks == nullptr || TrackPieceEndsOf(rideType, trackType) == nullptr)
            return false;
        // Taken from the piece's first sequence and applied to all its blocks, so a station piece
        // is coloured as a whole.
        const bool station = (TrackSequenceFlagsOf(rideType, trackType, 0) & kTrackSequenceStation) != 0;
        for (const TrackBlock* b = blocks; b->sequence != 0xFF; ++b) {
            int32_t bx = 0, by = 0;
            TrackRotateOffset(direction & 3, b->x, b->y, &bx, &by);
            const uint8_t quarters = static_cast<uint8_t>(TrackRotateQuarters(direction & 3, b->quarters) & 0x0F);
            visit(OutlineBlock{x + bx, y + by, quarters, station});
        }
        // Moves the position and direction to the end of this piece, where the next one starts. It
        // must follow the blocks, which are placed from the piece's start.
        TrackDesignPieceAdvance(rideType, trackType, &x, &y, &z, &direction);
        return true;
    });
}

// Walks the plan twice: once from the origin to measure it, then moved to the middle and drawn at
// the scale found. Both walks must use the same rotation, or the measurements wouldn't match what
// is drawn.
void DrawOutline(uint8_t* pixels, int32_t width, int32_t height, int32_t stride, int rotation)
{
    if (pixels == nullptr || width <= 0 || height <= 0)
        return;
    for (int32_t row = 0; row < height; ++row)
        std::memset(pixels + row * stride, kOutlineBackground, static_cast<size_t>(width));
    bool any = false;
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    int32_t minAcross = 0, maxAcross = 0, minDown = 0, maxDown = 0; // tiles: ty - tx, tx + ty
    // The map extents centre the plan, while the across and down extents, measured along the
    // diagonals of the picture, decide the scale.
    WalkPlan(0, 0, rotation, [&](const OutlineBlock& b) {
        const int32_t across = (b.y >> 5) - (b.x >> 5), down = (b.x >> 5) + (b.y >> 5);
        if (!any) {
            minX = maxX = b.x;
            minY = maxY = b.y;
            minAcross = maxAcross = across;
            minDown = maxDown = down;
            any = true;
        }
        minX = std::min(minX, b.x);
        maxX = std::max(maxX, b.x);
        minY = std::min(minY, b.y);
        maxY = std::max(maxY, b.y);
        minAcross = std::min(minAcross, across);
        maxAcross = std::max(maxAcross, across);
        minDown = std::min(minDown, down);
        maxDown = std::max(maxDown, down);
    });
    // Minus the middle of the plan, cut to whole tiles: for x from 0 to 352, 352 / 64 = 5 gives
    // -160. Whole tiles keep the blocks aligned for the shifts by 5 in the second walk.
    const int32_t ox = -((maxX + minX) / 64) * 32;
    const int32_t oy = -((maxY + minY) / 64) * 32;
    // A plan wider or taller than the outline at 8 x 4 pixels a tile is
    // drawn at a half, a quarter or an eighth of that, so that a big design
    // shows whole rather than as the empty middle of its circuit.
    int shift = 0;
    // For an outline of 192 x 64 and a plan spanning 60 tiles across and 40 down, the full size is
    // 248 x 83 against 188 x 60 available, so one halving to 124 x 41 is enough.
    while (shift < kOutlineShrinkMost
           && (((maxAcross - minAcross) * 4 + 8) >> shift > width - 4 || ((maxDown - minDown) * 2 + 3) >> shift > height - 4))
        ++shift;
    // Clips pixel by pixel, because a plan that is still too large at the smallest scale, or lies
    // off centre, reaches past the edges.
    auto put = [&](int32_t column, int32_t row, uint8_t colour) {
        if (column >= 0 && column < width && row >= 0 && row < height)
            pixels[row * stride + column] = colour;
    };
    auto run = [&](int32_t column, int32_t row, uint8_t colour) {
        // At an eighth, 4 >> 3 is 0, so the length is held at one pixel or the track would vanish.
        for (int i = 0; i < std::max(4 >> shift, 1); ++i)
            put(column + i, row, colour);
    };
    WalkPlan(ox, oy, rotation, [&](const OutlineBlock& b) {
        // A step in x goes left and down, a step in y right and down: at full size 4 pixels
        // sideways and 2 down for each tile. The four quarters below form a diamond of three rows,
        // 8 pixels at its widest.
        const int32_t tx = b.x >> 5;
        const int32_t ty = b.y >> 5;
        const int32_t column = ((ty - tx) * 4 >> shift) + width / 2;
        const int32_t row = height / 2 + ((tx + ty) * 2 >> shift);
        const uint8_t colour = b.station ? kOutlineStation : kOutlineTrack;
        if ((b.quarters & 0x4) != 0)
            run(column + (2 >> shift), row, colour);
        if ((b.quarters & 0x2) != 0)
            run(column, row + (1 >> shift), colour);
        if ((b.quarters & 0x8) != 0)
            run(column + (4 >> shift), row + (1 >> shift), colour);
        if ((b.quarters & 0x1) != 0)
            run(column + (2 >> shift), row + (2 >> shift), colour);
    });
}

void RedrawOutline()
{
    // Noted before the view is checked, so that TrackDesignPlacementTick doesn't call again on
    // each tick when there is no view to draw into.
    s_Tool.outlineRotation = g_uViewRotation;
    const ViewportView* view = s_Tool.outlineViewport >= 0 ? FacadeGetViewportView(s_Tool.outlineViewport) : nullptr;
    if (view == nullptr)
        return;
    const DrawTarget& t = view->target;
    const int32_t width = t.width >> t.zoomShift;
    const int32_t height = t.height >> t.zoomShift;
    // The pitch is what lies beyond the visible width of a row, so the stride is the sum of the
    // two. The view rotation is added to the design's so that the outline is turned the way the
    // design appears on the screen.
    DrawOutline(t.pBits, width, height, width + t.pitch, (g_uTrackDesignRotation + g_uViewRotation) & 3);
}

} // namespace

// Draws into a buffer of the caller with rows packed tightly, independent of the tool and its
// viewport.
void TrackDesignPlacementOutlineDraw(uint8_t* pixels, int32_t width, int32_t height, int rotation)
{
    DrawOutline(pixels, width, height, width, rotation & 3);
}

// ---- Placement tool ----------------------------------------------------------------------------------------

namespace {

void HideSelection()
{
    MapSelectionTilesInvalidate();
    MapSelectionFlags &= static_cast<uint16_t>(~kMapSelectionTilesShown);
}

// Takes the ghost off the map by running the design again in removal mode at the place where it
// was put. That run follows the current design and g_uTrackDesignRotation, so it has to happen
// before either changes, or it would look for the pieces in the wrong places. Without a ghost it
// does nothing.
void RemoveGhost()
{
    Ghost& g = s_Tool.ghost;
    if (!g.present)
        return;
    TrackDesignPlaceRun(g.x, g.y, g.z, kTrackDesignRunRemove, g.ride, nullptr, nullptr);
    g.present = false;
}

// A negative lastX tells TrackDesignPlacementConfirm that there is no position to build at.
void ForgetPosition()
{
    s_Tool.lastX = -1;
    s_Tool.lastY = -1;
}

void InfoReady(int64_t cost, int64_t result)
{
    if (TrackDesignPlacementInfo* info = s_Tool.info) {
        info->status = kDesignPlacementReady;
        info->code = 0;
        info->cost = cost;
        info->result = result;
    }
}

// Formats the message from the global error ids, so it must be called before another command can
// replace them.
void InfoFailed()
{
    if (TrackDesignPlacementInfo* info = s_Tool.info) {
        info->status = kDesignPlacementFailed;
        info->cost = 0;
        info->result = 0;
        TextFormatTitleAndMessage(g_uErrorTitleId, g_uErrorMessageId, info->text, sizeof info->text);
        info->code = kDesignPlacementCodeError;
    }
}

// Command 47 at (x, y) from height z upwards, 8 units a try.
int32_t TryPlace(int32_t x, int32_t y, int32_t* z, GameCommandFlags flags, int32_t* ride, bool stopWhenPoor)
{
    int32_t result = g_iMoneyFail;
    for (int attempt = 0; attempt < kPlacementTries; ++attempt, *z += 8) {
        g_uErrorTitleId = kTitleTrack;
        result = GameCommandExecute(kCommandPlaceTrackDesign, x, y, flags, *z, 0, 0, 0, ride);
        if (result != g_iMoneyFail || (stopWhenPoor && g_uErrorMessageId == kTextIdCannotAfford))
            break;
    }
    return result;
}

} // namespace

void TrackDesignPlacementBegin(int rotation, TrackDesignPlacementInfo* info)
{
    // The tool starts without a position or a ghost, so a confirm before the first move builds
    // nothing.
    s_Tool.placing = true;
    s_Tool.info = info;
    s_Tool.outlineRotation = g_uViewRotation;
    if (s_Tool.outlineViewport >= 0)
        FacadeCloseViewport(s_Tool.outlineViewport);
    s_Tool.outlineViewport = FacadeOpenViewport(0);
    if (s_Tool.outlineViewport >= 0)
        OpenPlainView(s_Tool.outlineViewport, 192, 64, 0);
    s_Tool.ghost.present = false;
    ForgetPosition();
    // Converts the rotation of the preview into one on the map, so that the outline starts out the
    // same for any view rotation. For rotation 0 and view 1 this is 0 - 3, which wraps to 1;
    // RedrawOutline adds the view's 1 and draws at 2. With view 0 the result is 2, again drawn at
    // 2.
    g_uTrackDesignRotation = static_cast<uint8_t>((rotation - (g_uViewRotation ^ 2)) & 3);
    // If the preview had to leave scenery out, the placement does so as well and builds what the
    // player was shown.
    if (s_Preview.sceneryMissing)
        g_bTrackDesignPreviewNoScenery = true;
    RedrawOutline();
    if (info != nullptr) {
        const int32_t outline = s_Tool.outlineViewport;
        std::memset(info, 0, sizeof *info);
        info->status = kDesignPlacementReady;
        info->ghostRide = kRideTypeNull;
        info->outlineViewport = outline;
        info->rideTypeFlag = RideTypeInfoOf(g_TrackDesign.rideType).flagByte & 0x01;
    }
}

// The ground height plus the amount by which a measuring run finds the design must be raised
// there. It is the height from which TryPlace starts.
int32_t TrackDesignPlacementBaseHeight(int32_t x, int32_t y)
{
    const int32_t z = TrackDesignGroundHeight(x, y);
    int16_t raise = 0;
    TrackDesignPlaceRun(x, y, z, kTrackDesignRunMeasure, kRideTypeNull, &raise, nullptr);
    return z + raise;
}

// Replaces the ghost by one at the new position and reports its cost, or the error if it fits at
// none of the heights tried. The position is remembered either way, so a confirm can try again
// there.
void TrackDesignPlacementMove(int32_t x, int32_t y)
{
    HideSelection();
    // Both coordinates with bit 15 set, as with -1, stand for a place off the map: the ghost goes
    // and no new one is tried.
    if ((x & 0x8000) != 0 && (y & 0x8000) != 0) {
        RemoveGhost();
        return;
    }
    int32_t z = TrackDesignPlacementBaseHeight(x, y);
    // The ghost must also follow the finger while the game is paused, so the pause is lifted for
    // the commands and put back before the function ends.
    const uint8_t paused = g_bGamePaused;
    g_bGamePaused = 0;
    RemoveGhost();
    int32_t ride = -1;
    const int32_t result = TryPlace(x, y, &z, 0x61, &ride, false);
    const bool placed = result != g_iMoneyFail;
    if (placed) {
        // The height that worked is stored, not the starting one, because RemoveGhost needs the
        // exact position of the pieces.
        s_Tool.ghost = {true, static_cast<uint8_t>(ride), x, y, z, result};
        if (s_Tool.info != nullptr)
            s_Tool.info->ghostRide = static_cast<uint8_t>(ride);
    } else {
        InfoFailed();
    }
    s_Tool.lastX = x;
    s_Tool.lastY = y;
    s_Tool.lastCost = placed ? result : 0;
    TrackDesignPlaceRun(x, y, z, kTrackDesignRunMark, kRideTypeNull, nullptr, nullptr);
    g_bGamePaused = paused;
    if (placed)
        InfoReady(result, 0);
}

// Builds the design at the last position of the ghost, which is removed first so that it doesn't
// stand in the way. On failure the reason is reported and the tool stays active.
void TrackDesignPlacementConfirm()
{
    if (s_Tool.lastX < 0) {
        RemoveGhost();
        return;
    }
    HideSelection();
    const int32_t x = s_Tool.lastX;
    const int32_t y = s_Tool.lastY;
    int32_t z = TrackDesignPlacementBaseHeight(x, y);
    RemoveGhost();
    int32_t ride = -1;
    const int32_t result = TryPlace(x, y, &z, kCommandFlagApply, &ride, true);
    if (result == g_iMoneyFail) {
        InfoFailed();
        return;
    }
    // RemoveGhost clears just the present mark, so the cost of the last ghost can still be read
    // here.
    InfoReady(s_Tool.ghost.cost, result);
    // Copied straight after the command, before later calls can change the global position.
    const CommandPosition at = g_CommandPosition;
    AudioPlayEffectAt(kSoundPlaceTrack, at.x, at.y, at.z);
    if (TrackDesignPlacementInfo* info = s_Tool.info) {
        info->x = at.x;
        info->y = at.y;
        info->z = at.z;
        const bool entrance = (g_TrackDesignRun.result & kTrackDesignResultEntrancePlaced) != 0;
        info->entrancePlaced = entrance ? 1 : 0;
        info->needsEntrance = entrance ? 0 : 1;
        // The ride index sits above the low byte, which holds 7: ride 5 gives 5 * 256 + 7 = 1287.
        info->subject = static_cast<int64_t>(ride) << 8 | 7;
    }
}

void TrackDesignPlacementRotate()
{
    // The ghost has to go while the rotation it was placed with is still set. With the position
    // forgotten too, nothing can be confirmed until the next move has placed a ghost with the new
    // rotation.
    RemoveGhost();
    g_uTrackDesignRotation = static_cast<uint8_t>((g_uTrackDesignRotation + 1) & 3);
    ForgetPosition();
    HideSelection();
    RedrawOutline();
    InfoReady(0, 0);
}

void TrackDesignPlacementMirror()
{
    RemoveGhost();
    TrackDesignMirror();
    // Mirroring reverses the sense of turning: 1 and 3 change places, while 0 and 2 stay as they
    // are.
    g_uTrackDesignRotation = static_cast<uint8_t>(-g_uTrackDesignRotation & 3);
    ForgetPosition();
    HideSelection();
    RedrawOutline();
    InfoReady(0, 0);
}

void TrackDesignPlacementEnd()
{
    s_Tool.placing = false;
    // Must come before TrackDesignPlacementRidesReset, which forgets the ghost without taking its
    // pieces off the map.
    RemoveGhost();
    ForgetPosition();
    HideSelection();
    if (s_Tool.outlineViewport >= 0)
        FacadeCloseViewport(s_Tool.outlineViewport);
    s_Tool.outlineViewport = -1;
    TrackDesignPlacementRidesReset();
    // Cleared last, because the reset above still writes to info.
    s_Tool.info = nullptr;
}

// Redraws the outline when the player has turned the view. RedrawOutline records the new rotation,
// so this happens once per turn.
void TrackDesignPlacementTick()
{
    if (s_Tool.placing && g_uViewRotation != s_Tool.outlineRotation)
        RedrawOutline();
}

// Drops the references to rides without touching the map. It suits a moment when the ghost is
// already removed or its ride no longer exists; otherwise call RemoveGhost first.
void TrackDesignPlacementRidesReset()
{
    s_Tool.ghost.present = false;
    s_Tool.ghost.ride = kRideTypeNull;
    g_TrackDesignRun.ride = kRideTypeNull;
    if (s_Tool.info != nullptr)
        s_Tool.info->ghostRide = kRideTypeNull;
}

bool TrackDesignPlacementGhostPresent() { return s_Tool.ghost.present; }
