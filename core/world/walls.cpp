// Walls: the object handlers of type 3, the place and remove commands, the
// operations other builders call, and the door and sign animations. The
// painter is draw/wall_paint.cpp.
//
// Index: tables; the object; track under a wall; placing; removing; the
// operations; animations.
#include "core/world/walls.h"

#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/draw_seam.h"
#include "core/base/game_clock.h"
#include "core/base/hud_bridge.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park/finance.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_tables.h"
#include "core/text/text.h"
#include "core/world/banner.h"
#include "core/world/clearance.h"
#include "core/world/land.h"
#include "core/world/land_internal.h"
#include "core/world/map.h"
#include "core/world/scenery.h"
#include "core/world/scenery_internal.h"
#include "core/world/large_scenery.h"

// ---- Tables ---------------------------------------------------------------------------------

const uint8_t kWallSlopeTable[4][32] = {
    {0x00, 0x00, 0x00, 0x00, 0x80, 0x80, 0x80, 0x80, 0x40, 0x40, 0x40, 0x40, 0x01, 0x01, 0x01, 0x01,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x40, 0x00, 0x41, 0x81, 0x00}, // edge 0
    {0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x41, 0x00, 0x81, 0x80, 0x00}, // edge 1
    {0x00, 0x80, 0x40, 0x01, 0x00, 0x80, 0x40, 0x01, 0x00, 0x80, 0x40, 0x01, 0x00, 0x80, 0x40, 0x01,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x41, 0x00, 0x00, 0x00, 0x81, 0x00, 0x80, 0x40, 0x00}, // edge 2
    {0x00, 0x00, 0x80, 0x80, 0x40, 0x40, 0x01, 0x01, 0x00, 0x00, 0x80, 0x80, 0x40, 0x40, 0x01, 0x01,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x81, 0x00, 0x00, 0x00, 0x80, 0x00, 0x40, 0x41, 0x00}, // edge 3
};

const uint8_t kWallDoorImageOffsets[4][32] = {
    {2, 2, 22, 26, 30, 34, 34, 34, 34, 34, 30, 26, 22, 2, 6, 2, 2, 2, 6, 10, 14, 18, 18, 18, 18, 18, 14, 10, 6, 2, 22, 2},
    {0, 0, 4, 8, 12, 16, 16, 16, 16, 16, 12, 8, 4, 0, 20, 0, 0, 0, 20, 24, 28, 32, 32, 32, 32, 32, 28, 24, 20, 0, 4, 0},
    {2, 2, 6, 10, 14, 18, 18, 18, 18, 18, 14, 10, 6, 2, 22, 2, 2, 2, 22, 26, 30, 34, 34, 34, 34, 34, 30, 26, 22, 2, 6, 2},
    {0, 0, 20, 24, 28, 32, 32, 32, 32, 32, 28, 24, 20, 0, 4, 0, 0, 0, 4, 8, 12, 16, 16, 16, 16, 16, 12, 8, 4, 0, 20, 0},
};

namespace {

// Goes in the low byte of the number that names an information window, with the banner index above
// it. Banner 3 gives 3 << 8 | 6 = 774.
constexpr int kSubjectSign = 6;          // information window subject kind of a sign's banner
constexpr uint8_t kBannerFlagWall = 0x08;
constexpr uint8_t kBannerFlagRideName = 0x04;
constexpr uint8_t kPendingSignWall = 20;
// Both limits are inclusive and apply to tile-aligned coordinates in map units. With tiles of 32
// units they admit tile 1 (32) up to tile 255 (8160), so tile 0 takes no wall through the checked
// path.
constexpr int32_t kWallEdgeMin = 32;
constexpr int32_t kWallEdgeMax = 8160;
// WallDoorNextFrame leaves a door on this frame, so an open door stays open until
// WallDoorsVehicleCrossing moves it on to the closing run.
constexpr uint8_t kDoorFrameHold = 5;
constexpr uint8_t kDoorFrameLast = 15;
constexpr uint8_t kDoorFrameShortEnd = 12;
constexpr uint8_t kDoorFrameOpening = 1; // a door runs 1-5 opening and 6 on closing
constexpr uint8_t kDoorFrameClosing = 6;
constexpr int kDoorReach = 4;            // steps above or below a car that a door it crosses may stand

bool IsWall(const MapElement& e) { return e.GetType() == MapElementType::Wall; }

} // namespace

// ---- The object -----------------------------------------------------------------------------

const WallObjectData* WallObjectOf(int slot)
{
    // A slot holding less than the fixed part yields null, so callers must test the result before
    // reading a field.
    if (ObjectSlotLength(kObjectTypeWall, slot) < sizeof(WallObjectData))
        return nullptr;
    return reinterpret_cast<const WallObjectData*>(ObjectSlotData(kObjectTypeWall, slot));
}

// Gives the smallest image table that WallObjectValidate accepts for these flags. A plain wall
// needs 6 images, while glass with a second set needs 6 + 12 + 6 = 24.
uint32_t WallObjectMinImages(const WallObjectData& object)
{
    uint32_t images = 6;
    if (object.flags & kWallFlagSecondSet)
        images += (object.flags & kWallFlagGlass) ? 12 : 6;
    if (object.flags & kWallFlagGlass)
        images += 6;
    // A door raises the total to at least 36 instead of adding to it. The animated images come on
    // top afterwards, so an animated door needs 36 + 14 = 50, and moving this test below that
    // addition would lose the 14.
    if ((object.flags & kWallFlagDoor) && images < 36)
        images = 36;
    if (object.flags2 & kWallFlag2Animated)
        images += 14;
    return images;
}

// Fills in the runtime fields inside the object's own data. The cursor has to pass the variable
// parts in their stored order: string table, scenery group, images. Leaving out a step would make
// the next one read from the wrong position.
void WallObjectLoad(uint8_t* data, uint32_t length, int slot)
{
    if (length < sizeof(WallObjectData))
        return;
    auto* object = reinterpret_cast<WallObjectData*>(data);
    ObjectCursor cursor = ObjectCursorAt(data, length, sizeof(WallObjectData));
    object->nameStringId = ObjectStringLoad(cursor, kObjectTypeWall, slot, 0);
    ObjectStringTableSkip(&cursor);
    object->sceneryGroup = ObjectSceneryGroupRead(&cursor);
    StoreLe32(object->imageBase, ObjectImagesLoad(&cursor));
    ObjectDependenciesClear();
}

// Undoes what WallObjectLoad stored. The name string is freed before its id is cleared, because
// the id is what identifies it.
void WallObjectUnload(uint8_t* data, uint32_t length, int)
{
    if (length < sizeof(WallObjectData))
        return;
    auto* object = reinterpret_cast<WallObjectData*>(data);
    ObjectStringFree(object->nameStringId);
    object->nameStringId = 0;
    StoreLe32(object->imageBase, 0);
    object->sceneryGroup = 0;
}

// Walks the same layout in the same order as WallObjectLoad, but changes nothing in the data. The
// first part that fails decides the reported reason.
bool WallObjectValidate(uint8_t* data, uint32_t length)
{
    if (length < sizeof(WallObjectData))
        return SceneryRefuseObject("wall", "shorter than its fixed part");
    const auto* object = reinterpret_cast<const WallObjectData*>(data);
    if (object->price <= 0)
        return SceneryRefuseObject("wall", "its price is not above 0");
    ObjectCursor cursor = ObjectCursorAt(data, length, sizeof(WallObjectData));
    if (!ObjectStringTableSkip(&cursor))
        return SceneryRefuseObject("wall", "its string table runs past the data");
    // The group header is stepped over by hand, so the remaining length is tested first. Otherwise
    // the position could move beyond the end of the data before the image table is checked.
    if (cursor.Left() < sizeof(ObjectHeader))
        return SceneryRefuseObject("wall", "its scenery group header runs past the data");
    cursor.position += sizeof(ObjectHeader);
    if (!ObjectImageTableCheck(&cursor, WallObjectMinImages(*object)))
        return SceneryRefuseObject("wall", "its image table is damaged, too short or runs past the data");
    return true;
}

void WallObjectPaintPreview(uint8_t* data, uint32_t length, int x, int y, DrawTarget* target, bool text,
                            char* buffer, size_t capacity)
{
    // A text request is answered by the helper and ends here. Drawing also needs a target and at
    // least the complete fixed part of the object.
    if (SceneryPreviewIsText(text, buffer, capacity) || length < sizeof(WallObjectData) || target == nullptr)
        return;
    g_DrawSeam.paintObjectPreview(target, kObjectTypeWall, data, 0, x, y);
}

// ---- Track under a wall ------------------------------------------------------------------------

// A wall beside a piece is free on the sides the block leaves open (unless the
// ride type keeps every wall away). Otherwise only a door may stand there, and
// only across the open end of the piece where its start or end is unbanked
// and not diagonal, at that end's own height; a door across a start that the
// sequence byte marks, or for a ride type or vehicle without doors, is an
// obstruction like any other wall.
WallTrackMeeting WallMeetsTrack(const MapElement& track, int edge, int wallBase, bool door)
{
    const int rideType = TrackElementRideType(&track);
    const int trackType = track.track.trackType;
    const int sequence = track.track.Sequence();
    const int direction = track.GetDirection();
    // Subtracting the piece's direction turns the map edge into the piece's own unrotated side.
    // Edge 0 beside a piece of direction 1 gives (0 - 1) & 3 = 3, so bit 3 of the side mask
    // decides.
    if ((RideTypeFlagsOf(rideType) & kRideTypeRemovesAllWalls) == 0
        && (TrackWallSidesOf(rideType, trackType, sequence) & (1 << ((edge - direction) & 3))) != 0)
        return WallTrackMeeting::Free;
    // From here on only a door can still pass, and its base must be an even number of height
    // steps.
    if (!door || (RideTypeInfoOf(rideType).flags & kRideTypeInfoDoors) == 0 || (wallBase & 1) != 0)
        return WallTrackMeeting::Blocked;
    const uint8_t ride = track.track.rideIndex;
    // The ride index is checked before it is used on the rides array. A track element with an
    // index out of range skips the vehicle test and goes on to the geometry tests.
    if (ride < kRideCapacity) {
        const uint8_t* vehicle = ObjectSlotData(kObjectTypeRide, g_ParkState.park.rides[ride].objectIndex);
        constexpr size_t kVehicleNoDoorsByte = 10;
        // The length test comes before the read of byte 10, since a short vehicle object would not
        // contain it. A missing vehicle object does not block the door.
        if (vehicle != nullptr && ObjectSlotLength(kObjectTypeRide, g_ParkState.park.rides[ride].objectIndex) > kVehicleNoDoorsByte
            && (vehicle[kVehicleNoDoorsByte] & 0x01) != 0)
            return WallTrackMeeting::Blocked;
    }
    const TrackBlock* block = TrackBlockFind(TrackBlocksOf(rideType, trackType), sequence);
    const TrackPieceEnds* ends = TrackPieceEndsOf(rideType, trackType);
    const TrackPieceShape* shape = TrackPieceShapeOf(rideType, trackType);
    if (block == nullptr || ends == nullptr || shape == nullptr)
        return WallTrackMeeting::Blocked;
    constexpr uint8_t kDiagonal = 0x04;
    // The start of a piece lies on the edge opposite its direction, so direction 1 needs a door on
    // edge 3. Piece heights are in map units and the division by 8 turns them into height steps:
    // base 14, a start at 16 and a block at 0 need a door at 14 + 16 / 8 = 16.
    if (sequence == 0 && (TrackSequenceFlagsOf(rideType, trackType, 0) & kTrackSequenceWalls) == 0
        && shape->startBank == 0 && (ends->startDirection & kDiagonal) == 0 && edge == (direction ^ 2)
        && wallBase == track.baseHeight + (ends->startZ - block->z) / 8)
        return WallTrackMeeting::Door;
    // The exit edge is the piece's direction turned by its end direction: 3 and 1 give (3 + 1) & 3
    // = 0. The diagonal bit is ruled out first, so the masked sum stands for a straight edge.
    if (TrackBlockIsLast(block) && shape->endBank == 0 && (ends->endDirection & kDiagonal) == 0
        && edge == ((direction + ends->endDirection) & 3) && wallBase == track.baseHeight + (ends->endZ - block->z) / 8)
        return WallTrackMeeting::Door;
    return WallTrackMeeting::Blocked;
}

// ---- Placing ----------------------------------------------------------------------------------

namespace {

// The edge check of command 41: free, or the obstruction's error set.
bool WallEdgeIsFree(int32_t x, int32_t y, int edge, int base, int clearance, bool door, bool* acrossTrack)
{
    // The position is tested before the tile is searched, so a wall outside the limits reports the
    // map edge and not an obstruction.
    if (x < kWallEdgeMin || y < kWallEdgeMin || x > kWallEdgeMax || y > kWallEdgeMax) {
        g_uErrorMessageId = kTextLandOffMap;
        return false;
    }
    // The predicate answers true for an element that blocks the wall, so the search ends at the
    // first obstruction and that one supplies the error text.
    const MapElement* obstruction = MapTileFind(x, y, [&](const MapElement& e) {
        const MapElementType type = e.GetType();
        if (type == MapElementType::Surface || e.IsPreview())
            return false;
        // Height ranges that merely touch do not overlap. A wall from 14 to 18 fits beneath an
        // element with base 18 and on top of one with clearance 14.
        if (e.baseHeight >= clearance || e.clearanceHeight <= base)
            return false;
        // Walls are settled before the occupied quarters are looked at, so a wall on the same edge
        // blocks whatever its quarter bits say, and one on another edge does not.
        if (type == MapElementType::Wall)
            return WallEdge(e) == edge;
        if (e.GetOccupiedQuarters() == 0)
            return false;
        switch (type) {
        case MapElementType::Footpath:
            // The low four bits of this byte stand for the path's edges. A path blocks the wall
            // just where the bit of the wanted edge is set.
            return (e.data[2] & (1 << edge)) != 0;
        case MapElementType::Track:
            switch (WallMeetsTrack(e, edge, base, door)) {
            case WallTrackMeeting::Free: return false;
            // The door is noted but the search continues, because another element on the tile may
            // still block it. The caller uses the note only when the whole check succeeds.
            case WallTrackMeeting::Door: *acrossTrack = true; return false;
            default: return true;
            }
        case MapElementType::SmallScenery: {
            const SmallSceneryObjectData* object = SmallSceneryObjectOf(SmallScenerySlot(e));
            // Small scenery leaves walls alone unless its object carries this flag. An object that
            // cannot be found does not block either, unlike large scenery below.
            return object != nullptr && (object->Flags() & kSmallSceneryRemovesWalls) != 0;
        }
        case MapElementType::LargeScenery: {
            const LargeSceneryObjectData* object = LargeSceneryObjectOf(LargeScenerySlot(e));
            LargeSceneryTile tile;
            if (object == nullptr || !LargeSceneryPiece(*object, LargeSceneryPieceOf(e), &tile))
                return true;
            // Bits 8 to 11 of the tile flags tell which sides accept a wall, counted in the
            // object's own rotation. Edge 2 with direction 1 gives ((2 - 1 - 1) & 3) + 8 = 8, and
            // a clear bit means blocked.
            const int bit = ((edge - e.GetDirection() - 1) & 3) + 8;
            return (tile.flags & (1 << bit)) == 0;
        }
        default:
            // Element types without a case of their own block the wall on all four edges.
            return true;
        }
    });
    if (obstruction != nullptr) {
        MapSetObstructionError(obstruction);
        return false;
    }
    return true;
}

// A flat wall cut by the slope of the land under it.
bool FlatWallCutBySlope(const MapElement& surface, int edge, int base)
{
    // Corners edge + 2 and edge + 3 are the two ends of the wall's edge, and p and q tell whether
    // they are raised. The other two corners matter only on steep land, where they help to show
    // which corner is the peak.
    const uint8_t slope = SurfaceSlope(surface);
    auto raised = [slope](int corner) { return (slope & (1 << (corner & 3))) != 0; };
    const bool p = raised(edge + 2);
    const bool q = raised(edge - 1);
    const bool r = raised(edge + 1);
    const bool s = raised(edge);
    const bool steep = (slope & kSlopeSteep) != 0;
    const int t = surface.baseHeight;
    const bool low2 = base < t + 2;
    const bool low4 = base < t + 4;
    // A raised end needs the wall 2 steps above the surface base, and an end that is the steep
    // peak needs 4. With land at 14 and one end raised, bases 14 and 15 are cut and 16 is clear.
    // If that end is the steep peak, the wall must start at 18. The peak is recognised by both of
    // its neighbouring corners being raised too.
    return (p && low2) || (p && steep && r && q && low4) || (q && (low2 || (p && steep && s && low4)));
}

} // namespace

// Serves both the query and the real placement. The cost starts as the failure value and is
// replaced only at the two successful exits, so an early return reports failure. A z of 0 means
// standing on the land and following its slope, while another z asks for a flat wall at that
// height.
void WallPlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t slot, int32_t edge, int32_t colours,
               int32_t* cost, int32_t*, int32_t*)
{
    g_bExpenditureCategory = kExpenditureLandscaping;
    *cost = g_iMoneyFail;
    x &= ~(kMapTileUnits - 1);
    y &= ~(kMapTileUnits - 1);
    edge &= 3;
    if (z != 0) {
        LandSetCommandPosition(x + 16, y + 16, z + 16);
    } else {
        LandHeightAt(x, y);
        LandSetCommandPosition(x + 16, y + 16, g_iLandHeight);
    }
    if (g_bGamePaused != 0) {
        g_uErrorMessageId = kTextLandGamePaused;
        return;
    }
    const WallObjectData* object = WallObjectOf(slot);
    if (object == nullptr || z < 0) {
        g_uErrorMessageId = kTextIdNone;
        return;
    }
    // This flag skips the ownership test and the edge check. The water, ground height and slope
    // rules below still apply.
    const bool unchecked = (flags & kCommandFlagHandler80) != 0;
    if (!unchecked && !IsScenarioEditor()) {
        // A wall at a given height is tested at that height, while one on the land needs ownership
        // of the tile.
        if (z != 0 ? !LandCanBuildAt(x, y, z) : !LandIsOwned(x, y))
            return;
    }
    const MapElement* surface = MapGetSurfaceElement(x, y);
    if (surface == nullptr) {
        g_uErrorMessageId = kTextLandOffMap;
        return;
    }

    uint8_t slopeBits = 0;
    // Dividing by 8 turns map units into height steps and drops the remainder, so z 115 and z 112
    // both give base 14.
    int base = z / 8;
    if (z == 0) {
        // The entry for this edge and land slope holds the wall's slope bits. Its lowest bit
        // instead lifts the wall by 2 steps, so land at 14 then gives base 16.
        const uint8_t u = kWallSlopeTable[edge][SurfaceSlope(*surface)];
        slopeBits = u & kWallSlopeBits;
        base = surface->baseHeight + ((u & 1) ? 2 : 0);
    }
    const bool sloped = slopeBits != 0;
    // A sloped wall needs 2 more steps for its rising end. With base 14 and object height 4 the
    // clearance is 20, against 18 for a flat wall.
    const int clearance = base + (sloped ? 2 : 0) + object->height;

    const int water = SurfaceWaterLevel(*surface);
    // Water levels count 16 units and wall bases 8. Water level 8 stands at 128, so base 15 (120)
    // is refused and base 16 (128) is accepted. Level 0 means no water.
    if (water > 0 && base * 8 < water * 16) {
        g_uErrorMessageId = kTextWallUnderWater;
        return;
    }
    if (base < surface->baseHeight) {
        g_uErrorMessageId = kTextWallTooLow;
        return;
    }
    if (!sloped && SurfaceSlope(*surface) != 0 && FlatWallCutBySlope(*surface, edge, base)) {
        g_uErrorMessageId = kTextWallTooLow;
        return;
    }
    if (sloped && (object->flags & kWallFlagNoSlope)) {
        g_uErrorMessageId = kTextWallCannotSlope;
        return;
    }
    bool acrossTrack = false;
    if (!unchecked && !WallEdgeIsFree(x, y, edge, base, clearance, (object->flags & kWallFlagDoor) != 0, &acrossTrack))
        return;
    MapElementsEnsureSpace();

    uint8_t banner = kBannerNone;
    // The banner record is requested during a query as well, so a shortage is reported before the
    // wall is really placed. Leaving here keeps the failure cost.
    if (object->HasText()) {
        banner = BannerAllocate(flags);
        if (banner == kBannerNone)
            return;
    }
    // A query ends here, after the checks and before a banner record or map element is filled in.
    if ((flags & kCommandFlagApply) == 0) {
        *cost = LandCommandCost(object->price * 10);
        return;
    }
    if (banner != kBannerNone) {
        // Slot 0 marks the record as taken, since a free record holds kBannerFree in this field.
        BannerRecord& record = g_aBanners[banner];
        record.objectSlot = 0;
        record.flags |= kBannerFlagWall;
        record.tileX = static_cast<uint8_t>(x / kMapTileUnits);
        record.tileY = static_cast<uint8_t>(y / kMapTileUnits);
        // With a ride nearby, the colour field carries the ride's index and the flag marks it as
        // such. Code that reads the colour has to look at the flag first.
        const auto ride = static_cast<uint8_t>(RideFindNearest(x, y, base * 8));
        if (ride != kSceneryNoRide) {
            record.colour = ride;
            record.flags |= kBannerFlagRideName;
        }
    }

    MapElement* element = MapElementInsert(x, y, base, 0);
    // Insertion can still fail after the space request. The banner record was already claimed
    // above, so it must be handed back or it would stay taken with no wall using it.
    if (element == nullptr) {
        if (banner != kBannerNone)
            g_aBanners[banner].objectSlot = kBannerFree;
        g_uErrorMessageId = kTextIdNone;
        return;
    }
    element->typeAndDirection = static_cast<uint8_t>(kWallElementType | edge | slopeBits);
    element->clearanceHeight = static_cast<uint8_t>(clearance);
    element->data[0] = static_cast<uint8_t>(slot);
    // One byte serves two purposes: the banner index on a wall with text, otherwise the third
    // colour. Text wins when an object has both.
    element->data[1] = banner != kBannerNone                     ? banner
                       : (object->flags & kWallFlagTertiary) != 0 ? static_cast<uint8_t>(colours >> 16)
                                                                  : 0;
    // WallSetColours merges its bits into this byte, so it has to start from 0.
    element->data[2] = 0;
    element->data[3] = acrossTrack ? kWallDoorAcrossTrack : 0;
    element->SetPreview((flags & kCommandFlagGhost) != 0);
    // Colours arrive packed, one per byte from the lowest up. 0x030A05 holds first colour 5,
    // second 10 and third 3. The 255 leaves data[1] untouched, because it was set above and may
    // hold a banner index.
    WallSetColours(x, y, element, static_cast<uint8_t>(colours & 0x1F), static_cast<uint8_t>((colours >> 8) & 0x1F),
                   255);
    g_pSceneryLastPlaced = element;
    if (banner != kBannerNone && (flags & kCommandFlagGhost) == 0) { // a preview's sign opens no window
        g_pLastPlacedSign = element;
        g_bLastPlacedSignType = kPendingSignWall;
    }
    MapInvalidateTileHeights(x, y, base * 8, clearance * 8, ZoomFilter::Zoom0Or1);
    if ((object->flags2 & kWallFlag2Animated) || object->HasText())
        MapAnimationAdd(x, y, base, kMapAnimationWallScroll);
    *cost = LandCommandCost(object->price * 10);
}

// ---- Removing ---------------------------------------------------------------------------------

namespace {

// Takes a wall away with its sign's banner record.
void WallRemoveElement(int32_t x, int32_t y, MapElement* wall)
{
    const WallObjectData* object = WallObjectOf(WallSlot(*wall));
    if (object != nullptr && object->HasText()) {
        // The banner index lives in the wall element, so the sign's window, record and text are
        // dealt with before the element goes. The capacity test keeps a bad index from reaching
        // the banner array.
        const uint8_t banner = wall->data[1];
        if (banner < kBannerCapacity) {
            HudBridgeCloseInfoForItem(g_pHudBridgeHandle, banner << 8 | kSubjectSign);
            g_aBanners[banner].objectSlot = kBannerFree;
            UserStringFree(g_aBanners[banner].textId);
        }
    }
    // The redraw reads the wall's base height and must therefore come before the removal. It
    // covers a fixed 72 units, or 9 height steps, whatever the wall's own height.
    MapInvalidateTileHeights(x, y, wall->BaseZ(), wall->BaseZ() + 72, ZoomFilter::Zoom0Or1);
    MapElementRemove(wall);
}

// Removes every real wall of the tile that match accepts.
template <typename Match>
void WallsRemoveWhere(int32_t x, int32_t y, Match match)
{
    x &= ~(kMapTileUnits - 1);
    y &= ~(kMapTileUnits - 1);
    // The callback answers true exactly when it has removed the element, which tells the walk that
    // the tile's elements have changed.
    MapTileWalkWithRemovals(x, y, [&](MapElement* e, int) {
        if (!IsWall(*e) || !match(*e))
            return false;
        WallRemoveElement(x, y, e);
        return true;
    });
}

} // namespace

void WallRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t edge, int32_t baseHeight, int32_t, int32_t,
                int32_t* cost, int32_t*, int32_t*)
{
    if (!SceneryRemovalBegins(x, y, flags, baseHeight, cost))
        return;
    const bool ghost = (flags & kCommandFlagGhost) != 0;
    // Removing a ghost or working in the scenario editor needs no building rights. Otherwise they
    // are tested 16 units below the wall's base, so base 14 asks about height 96.
    if (!ghost && !IsScenarioEditor() && !LandCanBuildAt(x, y, baseHeight * 8 - 16))
        return;
    if (!MapIsOnGrid(x, y)) {
        g_uErrorMessageId = kTextIdNone;
        return;
    }
    x &= ~(kMapTileUnits - 1);
    y &= ~(kMapTileUnits - 1);
    // Edge, base and preview state must all match. A ghost removal therefore cannot take a real
    // wall at the same place, nor the other way round.
    MapElement* found = MapTileFind(x, y, [&](const MapElement& e) {
        return IsWall(e) && WallEdge(e) == (edge & 3) && e.baseHeight == baseHeight && e.IsPreview() == ghost;
    });
    if (found == nullptr) {
        g_uErrorMessageId = kTextIdNone;
        return;
    }
    // A query runs the same search and reports the same cost of 0, but leaves the wall standing.
    if (flags & kCommandFlagApply)
        WallRemoveElement(x, y, found);
    *cost = 0;
}

// ---- The operations -------------------------------------------------------------------------------

bool WallExistsAt(int32_t x, int32_t y, int32_t zLow, int32_t zHigh, int edge)
{
    // The heights are in height steps, not map units, because they are compared with the element's
    // own fields. A wall that only touches the range does not count, and neither does a preview.
    return MapTileFind(x, y, [&](const MapElement& e) {
               return IsWall(e) && !e.IsPreview() && WallEdge(e) == (edge & 3) && e.baseHeight < zHigh
                      && e.clearanceHeight > zLow;
           }) != nullptr;
}

// A colour of 255 means keep the present one. The result is 0 for a null element and otherwise 1,
// even if no colour changed.
int WallSetColours(int32_t x, int32_t y, MapElement* element, uint8_t colour1, uint8_t colour2, uint8_t colour3)
{
    if (element == nullptr)
        return 0;
    if (colour1 != 255)
        element->data[2] = static_cast<uint8_t>((element->data[2] & 0xE0) | (colour1 & 0x1F));
    if (colour2 != 255) {
        // The 5-bit second colour is split: its low three bits go to bits 5 to 7 of data[2] and
        // its upper two to bits 5 and 6 of the flags. Colour 26 stores 0x40 in the first and 0x60
        // in the second. The masks preserve the first colour and the other flags.
        element->data[2] = static_cast<uint8_t>((element->data[2] & 0x1F) | (colour2 & 0x07) << 5);
        element->flags = static_cast<uint8_t>((element->flags & 0x9F) | (colour2 & 0x18) << 2);
    }
    const WallObjectData* object = WallObjectOf(WallSlot(*element));
    if (colour3 != 255 && object != nullptr && (object->flags & kWallFlagTertiary))
        element->data[1] = colour3;
    MapInvalidateTileHeights(x, y, element->BaseZ(), element->BaseZ() + 72, ZoomFilter::Any);
    return 1;
}

// Takes z and height in map units and converts them to height steps. With z 112 and height 48 the
// range is 14 to 20, and a wall goes if it reaches above 14 and starts below 20.
void WallsRemoveInHeightRange(int32_t x, int32_t y, int32_t z, int32_t height)
{
    const int low = z / 8;
    const int high = (z + height) / 8;
    WallsRemoveWhere(x, y, [&](const MapElement& e) { return e.clearanceHeight > low && e.baseHeight < high; });
}

void WallsRemoveAround(int32_t x, int32_t y, int32_t z)
{
    constexpr int32_t kAroundHeight = 48;
    WallsRemoveInHeightRange(x, y, z, kAroundHeight);
}

// Unlike WallsRemoveInHeightRange, this takes its bounds directly in height steps.
void WallsRemoveAtEdge(int32_t x, int32_t y, int32_t zLow, int32_t zHigh, int edge)
{
    WallsRemoveWhere(x, y, [&](const MapElement& e) {
        return WallEdge(e) == (edge & 3) && e.baseHeight < zHigh && e.clearanceHeight > zLow;
    });
}

// ---- Animations ---------------------------------------------------------------------------------

uint8_t WallDoorNextFrame(uint8_t frame, bool longSequence)
{
    // Frame 0 rests closed and 5 rests open. Opening runs 1 to 5. Closing starts at 6 and ends 15,
    // 0; a short door jumps from 12 to 15, leaving out 13 and 14.
    if (frame == 0 || frame == kDoorFrameHold)
        return frame;
    if (frame == kDoorFrameLast)
        return 0;
    if (frame == kDoorFrameShortEnd && !longSequence)
        return kDoorFrameLast;
    return static_cast<uint8_t>(frame + 1);
}

void WallDoorsVehicleCrossing(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t z, bool lastCar)
{
    const int32_t tileX = fromX & ~31, tileY = fromY & ~31;
    const int32_t nextX = toX & ~31, nextY = toY & ~31;
    int edge = -1;
    // Finds the direction whose step leads from the old tile to the new one, which is also the
    // edge that is crossed.
    for (int d = 0; d < 4; ++d)
        if (tileX + kMapDirectionStepX[d] == nextX && tileY + kMapDirectionStepY[d] == nextY)
            edge = d;
    if (edge < 0)
        return; // not to a neighbouring tile: no edge crossed
    const int base = z / 8;
    const auto swing = [&](int32_t x, int32_t y, int wallEdge) {
        MapElement* element = MapGetFirstElement(x, y);
        const int count = MapTileElementCount(element);
        for (int i = 0; i < count; ++i) {
            MapElement& e = element[i];
            // Only doors marked at placement as standing across track react. For a car at base 20,
            // a door may start as high as 24 and must reach up to at least 16.
            if (!IsWall(e) || WallEdge(e) != wallEdge || (e.data[3] & kWallDoorAcrossTrack) == 0
                || e.baseHeight > base + kDoorReach || e.clearanceHeight + kDoorReach < base)
                continue;
            const uint8_t frame = WallDoorFrame(e);
            uint8_t next = frame;
            // A car that is not the last opens a closed door, and the last one starts the closing
            // run on a closed or open door. A door in the middle of a run keeps its frame.
            if (!lastCar && frame == 0)
                next = kDoorFrameOpening;
            else if (lastCar && (frame == 0 || frame == kDoorFrameHold))
                next = kDoorFrameClosing;
            if (next == frame)
                continue;
            // The frame sits in bits 3 to 6, and mask 0x87 keeps the remaining bits, including the
            // across-track mark. Frame 6 is stored as 0x30.
            e.data[3] = static_cast<uint8_t>((e.data[3] & 0x87) | next << 3);
            MapAnimationAdd(x, y, e.baseHeight * 8, kMapAnimationWallDoor);
        }
    };
    swing(tileX, tileY, edge);
    // The same boundary is the opposite edge when seen from the next tile, so edge 1 here is edge
    // 3 there. A door may belong to either tile.
    swing(nextX, nextY, edge ^ 2);
}

int WallAnimateDoors(int32_t x, int32_t y, int32_t baseHeight)
{
    // Doors advance on even ticks. Odd ticks answer 1 without looking at the tile, so that a
    // running animation is not reported as finished.
    if ((g_uScenarioTicks & 1) != 0)
        return 1;
    bool alive = false;
    MapElement* element = MapGetFirstElement(x, y);
    const int count = MapTileElementCount(element);
    for (int i = 0; i < count; ++i) {
        MapElement& e = element[i];
        if (!IsWall(e) || e.baseHeight != baseHeight)
            continue;
        const WallObjectData* object = WallObjectOf(WallSlot(e));
        if (object == nullptr || (object->flags & kWallFlagDoor) == 0)
            continue;
        const uint8_t frame = WallDoorFrame(e);
        const uint8_t next = WallDoorNextFrame(frame, (object->flags & kWallFlagLongDoor) != 0);
        // This tests the frame before the step. A door going from 15 to 0 still counts, so its
        // closed picture gets drawn, and the next even tick finds nothing moving and returns 0.
        alive = alive || frame != 0; // it advanced, or holds open
        e.data[3] = static_cast<uint8_t>((e.data[3] & 0x87) | next << 3);
    }
    if (!alive)
        return 0;
    MapInvalidateTileHeights(x, y, baseHeight * 8, baseHeight * 8 + 32, ZoomFilter::Any);
    return 1;
}

int WallAnimateScroll(int32_t x, int32_t y, int32_t baseHeight)
{
    // No frame is stored here: a matching wall is simply redrawn. The result is 0 once no animated
    // or text wall stands at this height, for instance after its removal.
    const MapElement* wall = MapTileFind(x, y, [baseHeight](const MapElement& e) {
        if (!IsWall(e) || e.baseHeight != baseHeight)
            return false;
        const WallObjectData* object = WallObjectOf(WallSlot(e));
        return object != nullptr && ((object->flags2 & kWallFlag2Animated) || object->HasText());
    });
    if (wall == nullptr)
        return 0;
    MapInvalidateTileHeights(x, y, baseHeight * 8, baseHeight * 8 + 16, ZoomFilter::Zoom0Or1);
    return 1;
}
