// The shared track painter kernel: row painting, segment and support helpers,
// the station scheme and the flat-ride scheme.
#include "draw/track/track_kernel.h"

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

void TrackSetSegmentsFlat(uint16_t mask, int height)
{
    for (int s = 0; s < kSupportSegmentCount; ++s) {
        if ((mask & (1u << s)) == 0)
            continue;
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
    const uint16_t top = static_cast<uint16_t>(height + clearance);
    if (top == 0xFFFF) {
        general.height = kSupportHeightNone;
    } else if (general.height < top) {
        general.height = top;
        general.slope = kSupportSlopeFlat;
    }
}

uint32_t TrackColourWord(uint8_t colour)
{
    return g_aTrackColours[colour & 3];
}

// ---- Rows ------------------------------------------------------------------------------

namespace {

void PaintRowImage(const TrackImage& image, uint32_t numberOffset, int height)
{
    const uint32_t id = TrackColourWord(image.colour) | (image.image + numberOffset);
    const uint16_t z = static_cast<uint16_t>(height + image.z);
    switch (image.call) {
    case TrackImageCall::None:
        return;
    case TrackImageCall::WithBox:
        PaintAddImageWithBox(id, z, image.ox, image.oy, image.lx, image.ly, image.lz, image.bx, image.by, image.bz);
        break;
    case TrackImageCall::Plain:
        PaintAddImage(id, z, image.ox, image.oy, image.lx, image.ly, image.lz);
        break;
    case TrackImageCall::Child:
        PaintAddImageAsChild(id, z, image.ox, image.oy, image.lx, image.ly, image.lz, image.bx, image.by, image.bz);
        break;
    }
    if (image.attachTarget != 0)
        g_pSupportTopParent = g_pLastPaintStruct;
}

} // namespace

void TrackPaintRow(const TrackTileRow& row, const MapElement* element, int height)
{
    uint32_t offset = 0;
    if (element != nullptr && element->TrackHasChainLift())
        offset += row.chainOffset;
    if (element != nullptr && (element->flags & 0x20) != 0)
        offset += row.altOffset;
    for (const TrackImage& image : row.images)
        PaintRowImage(image, offset, height);
    const uint32_t supports = g_aTrackColours[TrackColour::Supports];
    const uint16_t h = static_cast<uint16_t>(height);
    switch (row.support) {
    case TrackSupport::None:
        break;
    case TrackSupport::Post:
        PaintSupportPost(h, row.supportArg, row.supportType, supports, row.postExtra);
        break;
    case TrackSupport::PostCheckered:
        PaintSupportPostCheckered(h, row.supportArg, row.supportType, supports, row.postExtra);
        break;
    case TrackSupport::Blocks:
        PaintSupportBlocks(h, row.supportArg, supports, 0);
        break;
    case TrackSupport::BlocksThird:
        PaintSupportBlocks(h, row.supportArg, g_aTrackColours[TrackColour::Third], 0);
        break;
    case TrackSupport::BlocksAbove16:
        PaintSupportBlocksAboveBase(static_cast<uint16_t>(h + 16), row.supportArg, supports, 0);
        break;
    }
    TrackBlockSegments(row.blocked);
    for (const TrackTunnel& tunnel : row.tunnels)
        if (tunnel.side != kTrackNoTunnel)
            PaintPushTunnel(tunnel.side, h, tunnel.type, tunnel.offset);
    if (row.clearance != 0)
        TrackRaiseGeneralSupport(height, row.clearance);
}

// ---- The station painter ---------------------------------------------------------------

// back beside, back otherwise, front, edge, cap, cap offset and lengths.
const std::array<std::array<TrackStationImages, 4>, 3> kTrackStationImages = {{
    {{
        {22427, 22419, 22427, 22409, 0, 0, 0, 0, 0},          // end piece, direction 0
        {22402, 22404, 22402, 22426, 22424, 0, 31, 8, 1},     // 1
        {22401, 22403, 22401, 22425, 22423, 31, 0, 1, 8},     // 2
        {22428, 22420, 22428, 22410, 0, 0, 0, 0, 0},          // 3
    }},
    {{
        {22401, 22403, 22401, 22411, 22413, 31, 0, 1, 8},     // begin piece, direction 0
        {22408, 22406, 22408, 22410, 0, 0, 0, 0, 0},          // 1
        {22407, 22405, 22407, 22409, 0, 0, 0, 0, 0},          // 2
        {22402, 22404, 22402, 22412, 22414, 0, 31, 8, 1},     // 3
    }},
    {{
        {22401, 22403, 22401, 22409, 0, 0, 0, 0, 0},          // middle piece, direction 0
        {22402, 22404, 22402, 22410, 0, 0, 0, 0, 0},          // 1
        {22401, 22403, 22401, 22409, 0, 0, 0, 0, 0},          // 2
        {22402, 22404, 22402, 22410, 0, 0, 0, 0, 0},          // 3
    }},
}};

const RideRecord* TrackElementRide(const MapElement* element)
{
    if (element == nullptr || element->track.rideIndex >= kRideCapacity)
        return nullptr;
    return &g_ParkState.park.rides[element->track.rideIndex];
}

bool TrackStationBesideEntrance(const MapElement* element, int k)
{
    const RideRecord* ride = TrackElementRide(element);
    if (ride == nullptr)
        return false;
    const uint16_t here = static_cast<uint16_t>(((g_PaintSession.mapY / kMapTileUnits) & 0xFF) << 8
                                                | ((g_PaintSession.mapX / kMapTileUnits) & 0xFF));
    const uint16_t beyond = static_cast<uint16_t>(here + g_aPackedTileSteps[k & 3]);
    const int station = element->track.StationIndex() & 3;
    return beyond == ride->stationEntrances[station] || beyond == ride->stationExits[station];
}

void TrackPaintStation(const TrackStationStyle& style, const MapElement* element, int direction, int height)
{
    const int trackType = element->track.trackType;
    if (trackType < 1 || trackType > 3)
        return;
    direction &= 3;
    const bool alongY = (direction & 1) != 0;
    const uint32_t track = g_aTrackColours[TrackColour::Track];
    const uint32_t supports = g_aTrackColours[TrackColour::Supports];
    const uint16_t h = static_cast<uint16_t>(height);
    StationPaintSetStyle(element->track.rideIndex, 0);

    // Base and track.
    const uint32_t third = g_aTrackColours[TrackColour::Third];
    if (alongY)
        PaintAddImageWithBox(third | 22468, static_cast<uint16_t>(h - 2), 0, 0, 28, 32, style.baseLz, 2, 0, 2);
    else
        PaintAddImageWithBox(third | 22467, static_cast<uint16_t>(h - 2), 0, 0, 32, 28, style.baseLz, 0, 2, 2);
    uint32_t trackImage = trackType == 1 ? style.endImage[alongY] : style.trackImage[alongY];
    if (trackType == 1 && (element->flags & 0x20) != 0)
        trackImage += style.endAltOffset;
    PaintAddImageAsChild(track | trackImage, h, 0, 0, alongY ? 20 : 32, alongY ? 32 : 20, style.baseLz, 0, 0, 0);

    PaintSupportPost(h, alongY ? 6 : 5, 3, supports, 0);
    PaintSupportPost(h, alongY ? 7 : 8, 3, supports, 0);
    TrackBlockSegments(kSegmentsAll);
    PaintPushTunnel(alongY ? 1 : 0, h, 6, 0);

    // Fence side: the fence's first image and the plain back rail beside the
    // entrance or exit, the next image and the second back rail elsewhere.
    const TrackStationImages& images = kTrackStationImages[trackType - 1][direction];
    const int k = alongY ? g_uViewRotation & 3 : (g_uViewRotation + 1) & 3;
    uint32_t back = images.backBeside;
    if (!TrackStationBesideEntrance(element, k)) {
        StationPaintNextImage();
        back = images.backOther;
    }
    uint32_t front = images.front;
    if (trackType == 1 && style.endRailBit7 && (direction == 0 || direction == 3)
        && (element->track.sequence & 0x80) != 0) {
        back += 2;
        front += 2;
    }
    const uint16_t railZ = static_cast<uint16_t>(h + 5);
    PaintAddImage(supports | back, railZ, 0, 0, alongY ? 8 : 32, alongY ? 32 : 8, 2);
    StationPaintFence(railZ, alongY ? 1 : 0, 5);
    PaintAddImage(supports | front, railZ, alongY ? 24 : 0, alongY ? 0 : 24, alongY ? 8 : 32, alongY ? 32 : 8, 2);

    const uint16_t platformZ = static_cast<uint16_t>(h + 7);
    if ((g_aSupportSlots[kSupportSlotGeneral].flags & (kSupportFlagSurface | kSupportFlagPreview)) != 0) {
        PaintAddImage(supports | images.edge, platformZ, alongY ? 31 : 0, alongY ? 0 : 31, alongY ? 1 : 32,
                      alongY ? 32 : 1, 8);
        StationPaintPlatform(platformZ, alongY ? 2 : 3, 7);
    }
    if (images.cap != 0)
        PaintAddImage(supports | images.cap, platformZ, images.capX, images.capY, images.capLx, images.capLy, 8);
    TrackRaiseGeneralSupport(height, 32);
}

// ---- The flat-ride scheme -----------------------------------------------------------------

const Entity* FlatRideVehicle(const RideRecord& ride)
{
    if ((ride.lifecycleFlags & kRideFlagHasVehicles) == 0 || ride.trainVehicles[0] == 0xFFFF)
        return nullptr;
    const Entity* vehicle = EntityGet(ride.trainVehicles[0]);
    // A damaged park may name a free record or a person: draw without a vehicle.
    if (vehicle == nullptr || vehicle->type != static_cast<uint8_t>(EntityType::Vehicle))
        return nullptr;
    return vehicle;
}

uint32_t FlatRideImageBase(const RideRecord& ride)
{
    const RideObjectData* object = RideObjectGet(ride.objectIndex);
    if (object == nullptr)
        return 0;
    const uint8_t* b = object->vehicleImageBase;
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16
        | static_cast<uint32_t>(b[3]) << 24;
}

void FlatRidePaintFences(const MapElement* element, int height, FlatRideTile tile, int lo, int hi)
{
    const uint32_t third = g_aTrackColours[TrackColour::Third];
    const uint16_t h = static_cast<uint16_t>(height);
    if (tile.j == lo && !TrackStationBesideEntrance(element, (g_uViewRotation + 1) & 3))
        PaintAddImageAsChild(third | 22180, h, 0, 0, 32, 1, 8, 0, 2, 2);
    if (tile.i == lo && !TrackStationBesideEntrance(element, g_uViewRotation & 3))
        PaintAddImageAsChild(third | 22177, h, 0, 0, 1, 32, 8, 2, 0, 2);
    if (tile.i == hi && tile.j == hi) {
        PaintAddImageWithBox(third | 22179, h, 0, 0, 1, 28, 8, 29, 0, 3);
        PaintAddImageWithBox(third | 22178, h, 0, 0, 28, 1, 8, 0, 29, 3);
        return;
    }
    if (tile.j == hi)
        PaintAddImageWithBox(third | 22178, h, 0, 0, 32, 1, 8, 0, 30, 2);
    if (tile.i == hi)
        PaintAddImageWithBox(third | 22179, h, 0, 0, 1, 32, 8, 30, 0, 2);
}

void FlatRideSetSegments(int height, FlatRideTile tile, int lo, int hi)
{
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

FlatRideInteraction::FlatRideInteraction(const Entity* vehicle)
    : m_kind(g_PaintSession.interaction.kind)
    , m_x(g_PaintSession.interaction.mapX)
    , m_y(g_PaintSession.interaction.mapY)
    , m_pThing(g_PaintSession.interaction.pThing)
{
    if (vehicle != nullptr) {
        g_PaintSession.interaction.kind = kInteractionEntity;
        g_PaintSession.interaction.pThing = const_cast<Entity*>(vehicle);
    }
}

FlatRideInteraction::~FlatRideInteraction()
{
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
