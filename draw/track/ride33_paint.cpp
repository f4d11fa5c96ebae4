// Flat ride 33: a 3 x 3 square of track type 123 on block supports, fenced
// round, and a swinging structure with its riders at the centre, drawn from
// the six tiles that are not at the back of the square. The structure turns
// with the vehicle's heading and frame; a ride broken down in one way makes
// it bounce.
#include <array>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "draw/paint_session.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

// ---- Tables -------------------------------------------------------------------------------

constexpr int kTrackType = 123;
constexpr int kSequences = static_cast<int>(kFlatRideSquareTiles.size());
constexpr int kClearance = 64;
constexpr int kStructureZ = 7;
constexpr uint8_t kBounceBreakdown = 7;
constexpr uint32_t kBounceLifecycle = 0xC0;
constexpr uint8_t kBounceFlag = 0x80;
// The structure's lift through a bounce, by step of the motion counter.
constexpr std::array<int8_t, 8> kBounce = {{0, 1, 2, 3, 4, 3, 2, 1}};
// The rider pairs' places round the structure (128 places a turn); a pair
// shows only on the near side, places 13 to 80.
constexpr std::array<uint8_t, 8> kRiderPlace = {{0, 32, 64, 96, 16, 48, 80, 112}};
constexpr int kRiderFirstShown = 13;
constexpr int kRiderLastShown = 80;
constexpr uint32_t kRiderImages = 19;   // the riders' images, after the structure's frames

// ---- Painters -----------------------------------------------------------------------------

void PaintStructure(int x, int y, int height, const RideRecord& ride)
{
    const Entity* vehicle = FlatRideVehicle(ride);
    const FlatRideInteraction interaction(vehicle);
    const uint32_t base = FlatRideImageBase(ride);
    // Without its object (a damaged park) the ride has no pictures of its own to show.
    if (!FlatRideHasObject(ride))
        return;
    int z = height + kStructureZ;
    uint32_t turn = 0;
    uint32_t frame = 0;
    if (vehicle != nullptr) {
        if ((ride.lifecycleFlags & kBounceLifecycle) != 0 && ride.breakdownKind == kBounceBreakdown
            && (ride.breakdownFlags & kBounceFlag) != 0)
            z += kBounce[(vehicle->vehicle.motionCounter >> 1) & 7];
        turn = ((g_uViewRotation + (vehicle->heading >> 3)) * 32u + vehicle->frame) & 127;
        frame = vehicle->frame & 31;
    }
    const uint32_t third = g_aTrackColours[TrackColour::Third];
    const uint32_t id = third == kTrackColourThirdPlain
        ? (base + frame) + FlatRideRiderPairColour(ride.vehicleColours[0].body, ride.vehicleColours[0].trim)
        : base + third;
    const uint16_t zz = static_cast<uint16_t>(z);
    const int16_t ix = static_cast<int16_t>(x);
    const int16_t iy = static_cast<int16_t>(y);
    PaintAddImageWithBox(id, zz, ix, iy, 24, 24, 49, x + 16, y + 16, 0);

    // The riders sit in the second train's vehicle; the ride's objects make
    // it one car, which then seats them itself.
    const Entity* seats = FlatRideTrainVehicle(ride, 1);
    if (seats == nullptr)
        seats = vehicle;
    if (TrackPaintZoom() != 0 || seats == nullptr)
        return;
    const int riders = seats->vehicle.riderCount;
    for (int pair = 0; pair < static_cast<int>(kRiderPlace.size()) && riders > 2 * pair; ++pair) {
        const int place = static_cast<int>((turn + kRiderPlace[static_cast<size_t>(pair)]) & 127);
        if (place < kRiderFirstShown || place > kRiderLastShown)
            continue;
        const uint32_t colour = FlatRideRiderPairColour(seats->vehicle.riderColours[2 * pair],
                                                        seats->vehicle.riderColours[2 * pair + 1]);
        PaintAddImageAsChild(colour | (base + static_cast<uint32_t>(place) + kRiderImages), zz, ix, iy, 24, 24, 49,
                             x + 16, y + 16, 0);
    }
}

void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    const RideRecord* ride = TrackElementRide(element);
    if (ride == nullptr || sequence < 0 || sequence >= kSequences)
        return;
    const FlatRideTile tile = FlatRideRotate(kFlatRideSquareTiles[static_cast<size_t>(sequence)], direction, 0);
    // The centre and the front corner lay their floors in the third colour word.
    const bool plain = (tile.i == 0 && tile.j == 0) || (tile.i == 1 && tile.j == 1);
    const uint32_t floor = g_aTrackColours[plain ? TrackColour::Third : TrackColour::Track]
        | FlatRideSquareFloorImage(tile);
    FlatRidePaintSquareFloor(element, direction, height, tile, floor);
    const bool back = (tile.i == 0 && tile.j == 0) || (tile.i == -1 && tile.j == 0) || (tile.i == 0 && tile.j == -1);
    if (!back)
        PaintStructure(-32 * tile.i, -32 * tile.j, height, *ride);
    FlatRideSetSegments(height, tile, -1, 1);
    TrackRaiseGeneralSupport(height, kClearance);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kSquare = TrackSameGroup(PaintTile);

constexpr auto kRide33PaintMap = TrackPaintMap<kTrackType + 1>().Draw(kTrackType, kSquare);
constexpr TrackImageRange kRide33Images[] = {{22173, 22180}};

} // namespace

const TrackPieceTable kRide33PaintTable = kRide33PaintMap.Table(kRide33Images, std::size(kRide33Images));
