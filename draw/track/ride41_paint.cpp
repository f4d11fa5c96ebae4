// Flat ride 41: a 3 x 3 square of track type 123 on block supports, fenced
// round with fences of its own, and four vehicles, one on each of four
// tiles, each drawn on its own tile in its train's colours with its rider.
// Picking a vehicle picks its train's vehicle.
#include <array>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"
#include "draw/paint_session.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

// ---- Tables -------------------------------------------------------------------------------

constexpr int kTrackType = 123;
constexpr int kSequences = static_cast<int>(kFlatRideSquareTiles.size());
constexpr int kClearance = 48;
constexpr int kTrains = 4;
constexpr uint32_t kRiderImages = 352;   // a vehicle's rider images, after its own
constexpr FlatRideFenceImages kFences = {TrackColour::Third, 22185, 22186, 22187, 22188, true, true, false};

// The vehicle each place of the square draws (-1 none): vehicle k of the
// square as it stands in direction 0.
constexpr std::array<int8_t, 9> kVehicleAt = {{0, -1, -1, -1, -1, 1, -1, 2, 3}};

// ---- Painters -----------------------------------------------------------------------------

// Vehicle k on the tile painted: train (k - direction) mod kTrains, unless the
// ride runs fewer trains.
void PaintVehicle(int k, int direction, int height, const RideRecord& ride)
{
    const int train = (k - direction + kTrains) % kTrains;
    if (ride.trainCountLimited != 0 && train >= ride.trainCount)
        return;
    const Entity* vehicle = FlatRideTrainVehicle(ride, train);
    const FlatRideInteraction interaction(vehicle);
    const uint32_t frame = static_cast<uint32_t>(direction) + (vehicle != nullptr ? 4u * vehicle->frame : 0u);
    // Without its object (a damaged park) the ride has no pictures of its own to show.
    if (!FlatRideHasObject(ride))
        return;
    const uint32_t image = FlatRideImageBase(ride) + frame;
    const uint32_t third = g_aTrackColours[TrackColour::Third];
    uint32_t id = third + image;
    if (third == kTrackColourThirdPlain) {
        const int c = (ride.vehicleColourMode & 3) == 1 ? train : 0;
        id = image + FlatRideRiderPairColour(ride.vehicleColours[c].body, ride.vehicleColours[c].trim);
    }
    const uint16_t z = static_cast<uint16_t>(height + 3);
    PaintAddImageWithBox(id, z, 0, 0, 20, 20, 24, -10, -10, 0);
    if (vehicle == nullptr || vehicle->vehicle.riderCount == 0)
        return;
    const Entity* rider = EntityGet(vehicle->vehicle.riderEntity);
    // A damaged park may name a free record or a vehicle: no rider drawn.
    if (rider == nullptr || rider->type != static_cast<uint8_t>(EntityType::Person))
        return;
    PaintAddImageAsChild(FlatRideRiderPairColour(rider->person.colour1, rider->person.colour2)
                             + ((id & 0x7FFFF) + kRiderImages),
                         z, 0, 0, 20, 20, 24, -10, -10, 0);
}

void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    const RideRecord* ride = TrackElementRide(element);
    if (ride == nullptr || sequence < 0 || sequence >= kSequences)
        return;
    const FlatRideTile tile = FlatRideRotate(kFlatRideSquareTiles[static_cast<size_t>(sequence)], direction, 0);
    FlatRidePaintSquareFloor(element, direction, height, tile,
                             g_aTrackColours[TrackColour::Track] | FlatRideSquareFloorImage(tile), kFences);
    const int vehicle = kVehicleAt[static_cast<size_t>(FlatRideSquarePlace(tile))];
    if (vehicle >= 0)
        PaintVehicle(vehicle, direction & 3, height, *ride);
    // The floor's outer edges carry what stands beside the square; the rest of it is taken.
    const uint16_t outer = FlatRideOuterEdgeSegments(tile, -1, 1);
    TrackBlockSegments(static_cast<uint16_t>(kSegmentsAll & ~outer));
    TrackSetSegmentsFlat(outer, height + 2);
    TrackRaiseGeneralSupport(height, kClearance);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kSquare = TrackSameGroup(PaintTile);

constexpr auto kRide41PaintMap = TrackPaintMap<kTrackType + 1>().Draw(kTrackType, kSquare);
constexpr TrackImageRange kRide41Images[] = {{22173, 22176}, {22185, 22188}};

} // namespace

const TrackPieceTable kRide41PaintTable = kRide41PaintMap.Table(kRide41Images, std::size(kRide41Images));
