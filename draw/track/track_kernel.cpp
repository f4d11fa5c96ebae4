// The shared track painter kernel: row painting, segment and support helpers,
// the station scheme and the flat-ride scheme.
#include "draw/track/track_kernel.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/park_state.h"
#include "core/rides/ride_object.h"
#include "core/rides/rides.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "draw/paint_session.h"
#include "draw/station.h"
#include "draw/supports.h"
#include "draw/tunnels.h"

// ---- Segment and support helpers -------------------------------------------------------

void TrackBlockSegments(uint16_t mask)
{
    for (int s = 0; s < kSupportSegmentCount; ++s)
        if ((mask & (1u << s)) != 0)
            g_aSupportSlots[s].height = kSupportHeightNone;
}

// Bits are tested one at a time, so a zero mask changes nothing and bits past the segment count
// are ignored.
void TrackSetSegmentsFlat(uint16_t mask, int height)
{
    for (int s = 0; s < kSupportSegmentCount; ++s) {
        if ((mask & (1u << s)) == 0)
            continue;
        // The test looks at the low 16 bits alone, so -1 and 0xFFFF both block the segment. On
        // this path the slope byte keeps its old value; only a real height comes with the flat
        // mark.
        if ((height & 0xFFFF) == 0xFFFF) {
            g_aSupportSlots[s].height = kSupportHeightNone;
        } else {
            g_aSupportSlots[s].height = static_cast<uint16_t>(height);
            g_aSupportSlots[s].slope = kSupportSlopeFlat;
        }
    }
}

void TrackRaiseGeneralSupport(int height, int clearance)
{
    SupportHeightSlot& general = g_aSupportSlots[kSupportSlotGeneral];
    // The sum is cut to 16 bits before it is compared, so the slot and the new top are weighed in
    // the same range.
    const uint16_t top = static_cast<uint16_t>(height + clearance);
    if (top == 0xFFFF) {
        general.height = kSupportHeightNone;
    } else if (general.height < top) {
        // The slot only ever rises. With 64 in it, height 48 and clearance 32 give 80 and replace
        // it, while height 16 and clearance 32 give 48 and leave both height and slope as they
        // were. Pieces painted one after another on a tile so leave the highest top.
        general.height = top;
        general.slope = kSupportSlopeFlat;
    }
}

bool TrackGroundBelow(int height)
{
    // The comparison is strict: a general height equal to the element's counts as not below.
    // TrackPaintGroundPiece picks its set of rows by this answer, so it has to be asked before the
    // row raises the slot.
    return g_aSupportSlots[kSupportSlotGeneral].height < height;
}

bool TrackElementInverted(const MapElement* element)
{
    // A null element counts as upright, so the invertible painters fall back to their normal rows.
    return element != nullptr && element->track.IsInverted();
}

const MapElement* TrackNextOnTile(const MapElement* element)
{
    if (element == nullptr || element->IsLastOfTile() || g_pElementStoreBase == nullptr)
        return nullptr;
    // Addresses, not pointers, are compared: the element may lie in no array
    // of the store at all.
    const auto at = reinterpret_cast<uintptr_t>(element);
    const auto base = reinterpret_cast<uintptr_t>(g_pElementStoreBase);
    // The order of the two tests matters: the subtraction is unsigned and would wrap for an
    // address before the base. A remainder means that the address is not the start of a store
    // slot.
    if (at < base || (at - base) % sizeof(MapElement) != 0)
        return nullptr;
    const size_t slot = (at - base) / sizeof(MapElement);
    // The element in the store's last slot has no slot after it, so the pointer is never stepped
    // past the end.
    if (slot + 1 >= kMapElementStoreSlots)
        return nullptr;
    return element + 1;
}

uint32_t TrackColourWord(uint8_t colour)
{
    // The combined index is handled before the table is read, because the mask at the end would
    // turn 4 into index 0.
    if (colour == kTrackColourCombined) {
        const uint32_t track = g_aTrackColours[TrackColour::Track];
        const uint32_t supports = g_aTrackColours[TrackColour::Supports];
        constexpr uint32_t kRemap = 0x80000000u;
        constexpr uint32_t kSecondColour = 0x1Fu << 24;
        // Only bit 31 and bits 24 to 28 come from the track word, the rest from the supports word.
        // A track word 0x85000000 with a supports word 0x00180000 gives 0x85180000.
        return (track & kRemap) != 0 ? supports | (track & (kRemap | kSecondColour)) : supports;
    }
    return g_aTrackColours[colour & 3];
}

// ---- Rows ------------------------------------------------------------------------------

namespace {

// The primary colour of a colour word.
constexpr uint32_t kTrackPrimaryColourBits = 0x1Fu << 19;

// Paints one image of a row: it builds the image id from colour word and number, then hands the
// stored geometry to the paint call that the row names.
void PaintRowImage(const TrackImage& image, uint32_t trackOffset, int height, bool supported)
{
    if (image.call == TrackImageCall::None)
        return;
    // The flag depends on what has run before: supported stays false until the row's supports are
    // painted, so such an image shows only in a row of order SupportsFirst whose first call drew
    // blocks.
    if ((image.flags & kTrackImageSupported) != 0 && !supported)
        return;
    // The offset is limited to images in the track colour word, so plates and floors in the same
    // row keep their pictures on a chain lift. Track image 17181 with an offset of 342 becomes
    // 17523.
    const uint32_t number = image.image + (image.colour == TrackColour::Track ? trackOffset : 0);
    const uint32_t id = TrackColourWord(image.colour) | number;
    const uint16_t z = static_cast<uint16_t>(height + image.z);
    // The keep flag reaches the WithBox, Child and Pair calls. Plain takes no box, and OnSupports
    // passes the row's own box values below.
    const bool keep = (image.flags & kTrackImageKeepBox) != 0;
    const int32_t bx = keep ? kPaintKeepBox : image.bx;
    const int32_t by = keep ? kPaintKeepBox : image.by;
    const int32_t bz = keep ? kPaintKeepBox : image.bz;
    switch (image.call) {
    case TrackImageCall::None:
        return;
    case TrackImageCall::WithBox:
        PaintAddImageWithBox(id, z, image.ox, image.oy, image.lx, image.ly, image.lz, bx, by, bz);
        break;
    case TrackImageCall::Plain:
        PaintAddImage(id, z, image.ox, image.oy, image.lx, image.ly, image.lz);
        break;
    case TrackImageCall::Child:
        PaintAddImageAsChild(id, z, image.ox, image.oy, image.lx, image.ly, image.lz, bx, by, bz);
        break;
    case TrackImageCall::Pair: {
        const uint32_t track = TrackColourWord(TrackColour::Track);
        // Bits 19 to 23 of the track word are cleared first, since ORing the supports colour over
        // them would mix two colour numbers into a third.
        const uint32_t structure = (track & ~kTrackPrimaryColourBits) | TrackColourWord(TrackColour::Supports);
        PaintAddImageWithBox(structure | number, z, image.ox, image.oy, image.lx, image.ly, image.lz, bx, by, bz);
        // The track layer is a child of the structure layer, so it must directly follow it. Its
        // number is counted from the already offset one, so a chain lift moves both layers
        // together.
        PaintAddImageAsChild(track | (number + image.pair), z, image.ox, image.oy, image.lx, image.ly, image.lz, bx, by,
                             bz);
        break;
    }
    case TrackImageCall::OnSupports:
        PaintAddImageOnSupports(supported ? 1 : 0, 0, id, z, image.ox, image.oy, image.lx, image.ly, image.lz,
                                image.bx, image.by, image.bz, image.plate, g_aTrackColours[TrackColour::Supports],
                                static_cast<uint32_t>(image.plateZ));
        break;
    }
    // This reads the struct left by the paint call just made, so it has to stay after the switch.
    if ((image.flags & kTrackImageTopParent) != 0)
        g_pSupportTopParent = g_pLastPaintStruct;
}

// Runs one support call; true when block supports drew something.
bool PaintRowSupport(const TrackSupportCall& support, int height)
{
    const uint32_t colour = g_aTrackColours[TrackColour::Supports];
    const uint16_t h = static_cast<uint16_t>(height + support.z);
    switch (support.kind) {
    case TrackSupport::None:
        return false;
    case TrackSupport::Post:
        PaintSupportPost(h, support.arg, support.type, colour, support.extra);
        // Posts report false even when they are painted, so images that wait for supports stay
        // hidden above them and OnSupports images are told that nothing was drawn.
        return false;
    case TrackSupport::PostCheckered:
        PaintSupportPostCheckered(h, support.arg, support.type, colour, support.extra);
        return false;
    case TrackSupport::PostLimited:
        PaintSupportPostLimitedBrace(h, support.arg, support.type, colour, support.extra);
        return false;
    case TrackSupport::Blocks:
        // For blocks the two fields change their roles: arg is the style and type the top piece,
        // which goes last.
        return PaintSupportBlocks(h, support.arg, colour, support.type);
    case TrackSupport::BlocksAboveBase:
        return PaintSupportBlocksAboveBase(h, support.arg, colour, support.type);
    }
    return false;
}

} // namespace

// Paints a tile in three steps held as lambdas, which the row's order then arranges. They share
// the supported flag by reference, so the images see its value at the moment they are painted.
void TrackPaintRow(const TrackTileRow& row, const MapElement* element, int height)
{
    // The two offsets add up: a chain-lift element with bit 5 set and row offsets of 342 and 2
    // draws its track images 344 on. A null element draws the plain pictures.
    uint32_t offset = 0;
    if (element != nullptr && element->TrackHasChainLift())
        offset += row.chainOffset;
    if (element != nullptr && (element->flags & 0x20) != 0)
        offset += row.altOffset;
    bool supported = false;
    const auto images = [&] {
        for (const TrackImage& image : row.images)
            PaintRowImage(image, offset, height, supported);
    };
    const auto supports = [&] {
        // Only the first call's result is kept. Block supports in the second place are painted but
        // do not bring out the images that depend on supports.
        supported = PaintRowSupport(row.supports[0], height);
        PaintRowSupport(row.supports[1], height);
    };
    const auto segments = [&] {
        // Blocking comes first, so a segment named in both masks ends at the row's height instead
        // of blocked.
        TrackBlockSegments(row.blocked);
        if (row.atHeight != 0)
            TrackSetSegmentsFlat(row.atHeight, height);
    };
    switch (row.order) {
    case TrackRowOrder::ImagesFirst:
        images();
        supports();
        segments();
        break;
    case TrackRowOrder::SupportsFirst:
        supports();
        images();
        segments();
        break;
    // Despite the name, the images still come first here. What differs from ImagesFirst is that
    // the supports already find this row's segments blocked or set, where they otherwise see the
    // heights left by earlier painting.
    case TrackRowOrder::SegmentsFirst:
        images();
        segments();
        supports();
        break;
    }
    for (const TrackTunnel& tunnel : row.tunnels)
        if (tunnel.side != kTrackNoTunnel)
            PaintPushTunnel(tunnel.side, static_cast<uint16_t>(height + tunnel.z), tunnel.type, tunnel.offset);
    if (row.clearance != 0 || row.raiseToHeight)
        TrackRaiseGeneralSupport(height, row.clearance);
}

void TrackPaintSignal(const TrackSignalImages& images, const MapElement* element, int z)
{
    const uint32_t third = g_aTrackColours[TrackColour::Third];
    const uint16_t at = static_cast<uint16_t>(z);
    for (int i = 0; i < 2; ++i)
        PaintAddImage(third | images.post, at, images.postX[i], images.postY[i], 1, 1, 20);
    // Any of bits 4 to 7 makes the byte greater than 15. In direction 0 a byte of 0x10 turns image
    // 25664 into 25668, and 0x0F leaves it. A null element shows the first picture.
    const uint32_t signal = images.signal + (element != nullptr && element->track.sequence > 15 ? 4u : 0u);
    PaintAddImage(third | signal, at, images.signalX, images.signalY, 1, 1, 20);
}

void TrackPaintSignalBase(uint32_t plate, int direction, int height, uint8_t postType, uint16_t postExtra)
{
    const bool alongY = (direction & 1) != 0;
    const uint16_t h = static_cast<uint16_t>(height);
    PaintAddImage(plate, h, 0, 0, 32, 32, 2);
    const uint32_t supports = g_aTrackColours[TrackColour::Supports];
    // The posts stand in the edge middles that the track does not cross: track along x covers
    // segments 6 and 7, so they take 5 and 8, and along y the other way round.
    PaintSupportPost(h, alongY ? 6 : 5, postType, supports, postExtra);
    PaintSupportPost(h, alongY ? 7 : 8, postType, supports, postExtra);
    // The segments are closed only after both posts are painted, so the posts still find the
    // heights that were there before.
    TrackBlockSegments(kSegmentsAll);
}

void TrackPaintSignalTrack(const TrackSignalTrack& piece, const MapElement* element, int direction, int height,
                           int sequence)
{
    // The return comes before the tunnel, so a skipped sequence also leaves tunnels, segments and
    // clearance untouched.
    if (piece.firstOnly && sequence != 0)
        return;
    const bool alongY = (direction & 1) != 0;
    const uint16_t h = static_cast<uint16_t>(height);
    // One number serves three uses: the tunnel side and the index by axis into the post types and
    // the track images.
    const uint8_t side = alongY ? 1 : 0;
    if (!piece.tunnelLast)
        PaintPushTunnel(side, h, piece.tunnelType, 0);
    const uint32_t plate = piece.plateInThird ? g_aTrackColours[TrackColour::Third] | kTrackPlateImage : piece.plate;
    TrackPaintSignalBase(plate, direction, height, piece.postType[side], piece.postExtra);
    const uint32_t track = g_aTrackColours[TrackColour::Track] | piece.track[side];
    const uint16_t z = static_cast<uint16_t>(height + piece.trackZ);
    // The inset shifts the image across the track, while the box stays 6 in, so it changes the
    // picture's place but not the box offset passed for sorting.
    if (alongY)
        PaintAddImageWithBox(track, z, piece.inset, 0, 20, 32, piece.lz, 6, 0, piece.boxZ);
    else
        PaintAddImageWithBox(track, z, 0, piece.inset, 32, 20, piece.lz, 0, 6, piece.boxZ);
    if (piece.tunnelLast)
        PaintPushTunnel(side, h, piece.tunnelType, 0);
    TrackPaintSignal(kTrackSignalImages[static_cast<size_t>(direction & 3)], element, height + 3);
    TrackRaiseGeneralSupport(height, piece.clearance);
}

// ---- The station scheme ----------------------------------------------------------------

const RideRecord* TrackElementRide(const MapElement* element)
{
    // The index is checked before it is used because a damaged element could point past the ride
    // array. The result points into the park state and is not the caller's to free.
    if (element == nullptr || element->track.rideIndex >= kRideCapacity)
        return nullptr;
    return &g_ParkState.park.rides[element->track.rideIndex];
}

bool TrackStationBesideEntrance(const MapElement* element, int k)
{
    const RideRecord* ride = TrackElementRide(element);
    if (ride == nullptr)
        return false;
    // A tile is packed with y in the high byte and x in the low one: tile x 5, y 3 is 0x0305. The
    // stored entrances and exits are compared in this form, so a step to the neighbour is a single
    // addition.
    const uint16_t here = static_cast<uint16_t>(((g_PaintSession.mapY / kMapTileUnits) & 0xFF) << 8
                                                | ((g_PaintSession.mapX / kMapTileUnits) & 0xFF));
    const uint16_t beyond = static_cast<uint16_t>(here + g_aPackedTileSteps[k & 3]);
    // A station index past the ride's four (a damaged park) names no entrance.
    const size_t station = element->track.StationIndex();
    if (station >= kRideStationCount)
        return false;
    return beyond == ride->stationEntrances[station] || beyond == ride->stationExits[station];
}

void TrackPaintStation(const TrackStationScheme& scheme, const MapElement* element, int direction, int height)
{
    // The element is read at once, so unlike TrackPaintRow this painter must not be given null.
    const int trackType = element->track.trackType;
    // The type less one indexes the image table, which has three entries, so other types leave
    // before anything is painted or the style is set.
    if (trackType < 1 || trackType > 3)
        return;
    direction &= 3;
    const bool alongY = (direction & 1) != 0;
    const uint32_t supports = g_aTrackColours[TrackColour::Supports];
    // The style must be set before the fence and platform calls below, which are given only a
    // height and an edge.
    StationPaintSetStyle(element->track.rideIndex, scheme.styleFlags);
    TrackPaintRow((trackType == 1 ? scheme.endFront : scheme.front).At(direction, 0), element, height);

    // The near edge: the fence's first image and the edge for an entrance
    // beside it when the tile beyond is the station's entrance or exit, the
    // next fence image and the other edge elsewhere.
    const TrackStationImages& images = (*scheme.images)[trackType - 1][direction];
    // The step follows the view, because the near edge on the screen lies on another map side
    // after each rotation. Along x with rotation 3 it is (3 + 1) & 3 = 0. FlatRidePaintFences
    // pairs its two back fences with the same steps.
    const int k = alongY ? g_uViewRotation & 3 : (g_uViewRotation + 1) & 3;
    uint32_t nearEdge = images.nearBeside;
    if (!TrackStationBesideEntrance(element, k)) {
        StationPaintNextImage();
        nearEdge = images.nearOther;
    }
    uint32_t farEdge = images.far;
    // In direction 0 away from an entrance this turns the near edge 22419 into 22421 and the far
    // edge 22427 into 22429. It must follow the choice of the near edge, as it adds to whichever
    // was picked.
    if (trackType == 1 && scheme.endBit7 && (direction == 0 || direction == 3)
        && (element->track.sequence & 0x80) != 0) {
        nearEdge += 2;
        farEdge += 2;
    }
    const uint16_t railZ = static_cast<uint16_t>(height + scheme.railZ);
    PaintAddImage(supports | nearEdge, railZ, 0, 0, alongY ? 8 : 32, alongY ? 32 : 8, 2);
    StationPaintFence(railZ, alongY ? 1 : 0, static_cast<uint16_t>(scheme.railZ));
    // The far edge starts at 24 and is 8 deep, so it fills the last strip of the 32-unit tile,
    // opposite the near edge at 0.
    PaintAddImage(supports | farEdge, railZ, alongY ? 24 : 0, alongY ? 0 : 24, alongY ? 8 : 32, alongY ? 32 : 8, 2);

    const uint16_t platformZ = static_cast<uint16_t>(height + scheme.platformZ);
    if ((g_aSupportSlots[kSupportSlotGeneral].flags & (kSupportFlagSurface | kSupportFlagPreview)) != 0) {
        PaintAddImage(supports | images.platformEdge, platformZ, alongY ? 31 : 0, alongY ? 0 : 31, alongY ? 1 : 32,
                      alongY ? 32 : 1, 8);
        StationPaintPlatform(platformZ, alongY ? 2 : 3, static_cast<uint16_t>(scheme.platformZ));
    }
    // The end piece does not depend on the surface test above; it is drawn wherever the table
    // names an image.
    if (images.end != 0)
        PaintAddImage(supports | images.end, platformZ, images.endX, images.endY, images.endLx, images.endLy, 8);
    // A scheme that leaves this row zeroed paints nothing here: its images and supports are None,
    // its tunnel sides default to kTrackNoTunnel and its masks are empty.
    TrackPaintRow(scheme.after.At(direction, 0), element, height);
    TrackRaiseGeneralSupport(height, scheme.clearance);
}

// ---- The flat-ride scheme -----------------------------------------------------------------

const Entity* FlatRideVehicle(const RideRecord& ride)
{
    return FlatRideTrainVehicle(ride, 0);
}

const Entity* FlatRideTrainVehicle(const RideRecord& ride, int train)
{
    if (train < 0 || train >= static_cast<int>(std::size(ride.trainVehicles)))
        return nullptr;
    const uint16_t index = ride.trainVehicles[train];
    // The flag is tested before the lookup, so an index left in the ride while its trains do not
    // exist is never followed.
    if ((ride.lifecycleFlags & kRideFlagHasVehicles) == 0 || index == 0xFFFF)
        return nullptr;
    const Entity* vehicle = EntityGet(index);
    // A damaged park may name a free record or a person: draw without a vehicle.
    if (vehicle == nullptr || vehicle->type != static_cast<uint8_t>(EntityType::Vehicle))
        return nullptr;
    return vehicle;
}

bool FlatRideHasObject(const RideRecord& ride)
{
    return RideObjectGet(ride.objectIndex) != nullptr;
}

uint32_t FlatRideImageBase(const RideRecord& ride)
{
    const RideObjectData* object = RideObjectGet(ride.objectIndex);
    // The 0 returned here can't be told from a real image base, so painters ask FlatRideHasObject
    // first, as FlatRidePaintDirectionPicture does.
    if (object == nullptr)
        return 0;
    const uint8_t* b = object->vehicleImageBase;
    // The base is put together from four bytes, lowest first, so the field needs no alignment:
    // 0x10, 0x27, 0, 0 gives 10000.
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16
        | static_cast<uint32_t>(b[3]) << 24;
}

void FlatRidePaintFences(const MapElement* element, int height, FlatRideTile tile, int lo, int hi,
                         const FlatRideFenceImages& fences, bool chainFarX)
{
    const auto addFarX = chainFarX ? PaintAddImageAsChild : PaintAddImageWithBox;
    const uint32_t word = TrackColourWord(fences.colour);
    const uint16_t h = static_cast<uint16_t>(height);
    // The back fences are children of the image painted just before, so the caller must paint the
    // floor directly before this call, with nothing in between.
    if (tile.j == lo && !TrackStationBesideEntrance(element, (g_uViewRotation + 1) & 3))
        PaintAddImageAsChild(word | fences.lowY, h, 0, 0, 32, 1, 8, 0, 2, 2);
    if (tile.i == lo && !TrackStationBesideEntrance(element, g_uViewRotation & 3))
        PaintAddImageAsChild(word | fences.lowX, h, 0, 0, 1, 32, 8, 2, 0, 2);
    // The front corner lies on both far edges and is finished here. The short form makes each
    // fence 28 long instead of 32, moves its box from 30 to 29 and lifts it from 2 to 3. With
    // cornerFarYFirst the tile falls through to the two tests below, which draw far y and then far
    // x whole.
    if (tile.i == hi && tile.j == hi && !fences.cornerFarYFirst) {
        const int length = fences.shortCorner ? 28 : 32;
        const int set = fences.shortCorner ? 1 : 0;
        addFarX(word | fences.highX, h, 0, 0, 1, static_cast<int16_t>(length), 8, 30 - set, 0, 2 + set);
        PaintAddImageWithBox(word | fences.highY, h, 0, 0, static_cast<int16_t>(length), 1, 8, 0, 30 - set, 2 + set);
        return;
    }
    if (tile.j == hi) {
        const auto add = fences.chainFarYAtNearX && tile.i == lo ? PaintAddImageAsChild : PaintAddImageWithBox;
        add(word | fences.highY, h, 0, 0, 32, 1, 8, 0, 30, 2);
    }
    if (tile.i == hi)
        addFarX(word | fences.highX, h, 0, 0, 1, 32, 8, 30, 0, 2);
}

uint32_t FlatRideSquareFloorSupportsCorner(FlatRideTile tile)
{
    // By its place this tile would get floor 22175 in the track colour word; here it takes the
    // plain 22176 in the supports colour word.
    if (tile.i == -1 && tile.j == 1)
        return g_aTrackColours[TrackColour::Supports] | 22176;
    return g_aTrackColours[TrackColour::Track] | FlatRideSquareFloorImage(tile);
}

void FlatRidePaintSquareFloor(const MapElement* element, int direction, int height, FlatRideTile tile,
                              uint32_t floor, const FlatRideFenceImages& fences)
{
    const uint16_t h = static_cast<uint16_t>(height);
    // Supports, floor, fences is a fixed order: the floor must be the last image before the fences
    // that are chained to it.
    PaintSupportBlocks(h, static_cast<uint8_t>(direction & 1), g_aTrackColours[TrackColour::Third], 0);
    PaintAddImageWithBox(floor, h, 0, 0, 32, 32, 2, 0, 0, 0);
    FlatRidePaintFences(element, height, tile, -1, 1, fences);
}

void FlatRideSetSegments(int height, FlatRideTile tile, int lo, int hi)
{
    // The mask stays 0 on a tile that is no corner, which blocks all nine segments and makes the
    // second call do nothing. Tile (lo, lo) opens segments 0, 5 and 6, mask 0x61, and blocks the
    // remaining 0x19E.
    uint16_t corner = 0;
    if (tile.i == lo && tile.j == lo)
        corner = TrackSegments({0, 5, 6});
    else if (tile.i == lo && tile.j == hi)
        corner = TrackSegments({2, 6, 8});
    else if (tile.i == hi && tile.j == lo)
        corner = TrackSegments({1, 5, 7});
    else if (tile.i == hi && tile.j == hi)
        corner = TrackSegments({3, 7, 8});
    TrackBlockSegments(static_cast<uint16_t>(kSegmentsAll & ~corner));
    TrackSetSegmentsFlat(corner, height + 2);
}

void FlatRideBlockOuterEdges(int height, FlatRideTile tile, int lo, int hi)
{
    const uint16_t outer = FlatRideOuterEdgeSegments(tile, lo, hi);
    TrackBlockSegments(outer);
    // The two masks are complements, so every segment is written exactly once. A tile inside the
    // square has no outer edge and leaves all nine at the top of the floor.
    TrackSetSegmentsFlat(static_cast<uint16_t>(kSegmentsAll & ~outer), height + 2);
}

void FlatRidePaintFencedFloor(const MapElement* element, int height, FlatRideTile tile, int lo, int hi,
                              uint16_t floor, const FlatRideFenceImages& fences)
{
    PaintAddImageWithBox(g_aTrackColours[TrackColour::Supports] | floor, static_cast<uint16_t>(height), 0, 0, 32, 32,
                         2, 0, 0, 0);
    FlatRidePaintFences(element, height, tile, lo, hi, fences);
    FlatRideBlockOuterEdges(height, tile, lo, hi);
}

void FlatRidePaintSquareTile(const FlatRideSquare& square, const MapElement* element, int direction, int height,
                             int sequence)
{
    const RideRecord* ride = TrackElementRide(element);
    // The ride is dereferenced for the picture below, so an element without one draws nothing, not
    // even its floor.
    if (ride == nullptr || sequence < 0 || sequence >= static_cast<int>(kFlatRideSquareTiles.size()))
        return;
    // Turning the position lets the rest of the routine work in view terms, where far edges are
    // always +1. Sequence 6 lies at (1, -1) and in direction 1 moves to (-1, -1).
    const FlatRideTile tile = FlatRideRotate(kFlatRideSquareTiles[static_cast<size_t>(sequence)], direction, 0);
    const uint32_t floor = square.plainCorner ? FlatRideSquareFloorSupportsCorner(tile)
                                              : g_aTrackColours[TrackColour::Track] | FlatRideSquareFloorImage(tile);
    FlatRidePaintSquareFloor(element, direction, height, tile, floor);
    if (FlatRideSquareShowsPicture(tile))
        square.picture(element, *ride, direction & 3, height, -32 * tile.i, -32 * tile.j);
    if (square.cornerPlusMinus != 0 && tile.i == 1 && tile.j == -1) {
        TrackBlockSegments(static_cast<uint16_t>(kSegmentsAll & ~square.cornerPlusMinus));
        TrackSetSegmentsFlat(square.cornerPlusMinus, height + 2);
    } else {
        FlatRideSetSegments(height, tile, -1, 1);
    }
    TrackRaiseGeneralSupport(height, square.clearance);
}

void FlatRidePaintDirectionPicture(const MapElement*, const RideRecord& ride, int direction, int height, int x, int y)
{
    // Without its object (a damaged park) the ride has no pictures of its own to show.
    if (!FlatRideHasObject(ride))
        return;
    // The guard must live until the image is added, as the paint call takes the vehicle from the
    // record; leaving the function puts the old record back. With no vehicle the record stays as
    // it was.
    const FlatRideInteraction interaction(FlatRideVehicle(ride));
    const uint32_t image = FlatRideImageBase(ride) + static_cast<uint32_t>(direction & 3);
    const int z = height + 3;
    // The sticky box has to be set before the paint call, which passes kPaintKeepBox for all three
    // box values.
    FlatRideSetStickyBox(x + 16, y + 16, z);
    PaintAddImageWithBox(FlatRideColoursOf(ride).v | image, static_cast<uint16_t>(z), static_cast<int16_t>(x),
                         static_cast<int16_t>(y), 24, 24, 48, kPaintKeepBox, kPaintKeepBox, kPaintKeepBox);
}

FlatRideInteraction::FlatRideInteraction(const Entity* vehicle)
    : m_kind(g_PaintSession.interaction.kind)
    , m_x(g_PaintSession.interaction.mapX)
    , m_y(g_PaintSession.interaction.mapY)
    , m_pThing(g_PaintSession.interaction.pThing)
{
    // The members have saved the old record before this body runs. The map position is saved too,
    // though it is not changed here, so changes made to it while the guard lives are undone as
    // well.
    if (vehicle != nullptr) {
        g_PaintSession.interaction.kind = kInteractionEntity;
        g_PaintSession.interaction.pThing = const_cast<Entity*>(vehicle);
    }
}

FlatRideInteraction::~FlatRideInteraction()
{
    // Guards that are nested must end in reverse order, as scopes do, or an older record would be
    // overwritten by a newer one.
    g_PaintSession.interaction.kind = m_kind;
    g_PaintSession.interaction.mapX = m_x;
    g_PaintSession.interaction.mapY = m_y;
    g_PaintSession.interaction.pThing = m_pThing;
}

int TrackPaintZoom()
{
    return g_pDrawTarget != nullptr ? g_pDrawTarget->zoomShift : 0;
}

FlatRideColours FlatRideColoursOf(const RideRecord& ride)
{
    const uint32_t third = g_aTrackColours[TrackColour::Third];
    if (third != kTrackColourThirdPlain)
        return {third, third, third};
    // Each colour is cut to five bits so that it can't spill into its neighbour's field. Main
    // colour 5 and supports colour 3 give 0xA3280000.
    const uint32_t main = static_cast<uint32_t>(ride.trackColourMain[0] & 0x1F) << 19;
    return {0xA0000000u | main | static_cast<uint32_t>(ride.trackColourSupports[0] & 0x1F) << 24,
            0xA0000000u | main | static_cast<uint32_t>(ride.trackColourAdditional[0] & 0x1F) << 24,
            FlatRideRiderPairColour(ride.vehicleColours[0].body, ride.vehicleColours[0].trim)};
}

void FlatRideSetStickyBox(int x, int y, int z)
{
    g_PaintSession.boxX = x;
    g_PaintSession.boxY = y;
    g_PaintSession.boxZ = z;
}
