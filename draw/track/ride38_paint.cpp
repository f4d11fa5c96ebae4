// Flat ride 38: a 2 x 2 square of track type 110 on block supports, its floor
// fenced round, and at the square's centre a structure holding the ride's
// vehicle, drawn from the three tiles that are not at the back. The vehicle
// shows the first car's animation frame, or how far its restraints are open.
#include <array>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;

constexpr int kTrackType = 110;
constexpr int kTableSize = 124;
constexpr int kSequences = 4;
constexpr int kClearance = 128;
constexpr uint16_t kFloor = 22173;
constexpr int kCentreZ = 2;       // the structure stands on the floor
constexpr uint8_t kCentreHeight = 45;

// The centre's images by part (the painting tile's direction), in order: the
// vehicle or a structure image (its number), chained to the image before or
// with a box of its own, its lengths and the box's offset from the image's.
struct CentreImage {
    uint16_t image;   // 0: the vehicle
    bool child;
    uint8_t lx, ly;
    int8_t dx, dy;
};
constexpr uint16_t kVehicle = 0;
constexpr std::array<std::array<CentreImage, 3>, 4> kCentreImages = {{
    {{{kVehicle, false, 20, 20, 0, 0}, {22193, true, 20, 20, 0, 0}, {22197, false, 20, 2, 0, 32}}},   // 0
    {{{kVehicle, false, 20, 20, 0, 0}, {22194, true, 20, 20, 0, 0}, {22198, false, 2, 20, 34, 0}}},   // 1
    {{{22199, false, 20, 2, 0, -10}, {22195, false, 20, 20, 0, 5}, {kVehicle, true, 20, 20, 0, 5}}},  // 2
    {{{22200, false, 2, 20, -10, 0}, {22196, false, 20, 20, 5, 0}, {kVehicle, true, 20, 20, 5, 0}}},  // 3
}};

// The vehicle's frame: its restraints' opening in quarters once they stand
// a quarter open, else its animation frame; 0 with no vehicle.
uint32_t VehicleFrame(const Entity* vehicle)
{
    if (vehicle == nullptr)
        return 0;
    if (vehicle->vehicle.openingPhase >= 64)
        return vehicle->vehicle.openingPhase >> 6;
    return vehicle->frame;
}

// The structure and the vehicle at (x, y) from the painting tile's origin;
// a tap on them picks the ride's first vehicle while it exists.
void RideType38PaintCentre(int x, int y, const RideRecord& ride, int part, int height)
{
    if (part < 0 || part > 3)
        return;
    const Entity* vehicle = FlatRideVehicle(ride);
    const FlatRideInteraction interaction(vehicle);
    const uint32_t third = g_aTrackColours[T::Third];
    const uint32_t vehicleImage = FlatRideColoursOf(ride).v
        | (FlatRideImageBase(ride) + static_cast<uint32_t>(part) + 4 * VehicleFrame(vehicle));
    const uint16_t z = static_cast<uint16_t>(height + kCentreZ);
    for (const CentreImage& c : kCentreImages[static_cast<size_t>(part)]) {
        // Without its object (a damaged park) the structure stands without its vehicle.
        if (c.image == kVehicle && !FlatRideHasObject(ride))
            continue;
        const uint32_t image = c.image == kVehicle ? vehicleImage : third | c.image;
        (c.child ? PaintAddImageAsChild : PaintAddImageWithBox)(image, z, static_cast<int16_t>(x),
                                                                static_cast<int16_t>(y), c.lx, c.ly, kCentreHeight,
                                                                x + c.dx, y + c.dy, 0);
    }
}

// Every tile: blocks, the floor, the fences of its outer edges, the centre
// from the three tiles other than the back one (16 along x and y from the
// back tile's origin), every segment blocked.
void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence < 0 || sequence >= kSequences)
        return;
    direction &= 3;
    const FlatRideTile tile = FlatRideSmallSquareTile(sequence, direction);
    const uint16_t h = static_cast<uint16_t>(height);
    PaintSupportBlocks(h, static_cast<uint8_t>(direction & 1), g_aTrackColours[T::Third], 0);
    // Two tiles keep boxes of their own: the floor of direction 2's first
    // tile, and the front x fence of direction 1's last, chained as a child.
    const uint32_t floor = g_aTrackColours[T::Supports] | kFloor;
    if (direction == 2 && sequence == 0)
        PaintAddImageWithBox(floor, h, 0, 0, 31, 31, 2, 1, 1, 0);
    else
        PaintAddImageWithBox(floor, h, 0, 0, 32, 32, 2, 0, 0, 0);
    FlatRidePaintFences(element, height, tile, 0, 1, kFlatRideSmallSquareFences,
                        direction == 1 && sequence == 3);
    const RideRecord* ride = TrackElementRide(element);
    if (ride != nullptr && (tile.i != 0 || tile.j != 0))
        RideType38PaintCentre(tile.i == 0 ? 16 : -16, tile.j == 0 ? 16 : -16, *ride, direction, height);
    TrackBlockSegments(kSegmentsAll);
    TrackRaiseGeneralSupport(height, kClearance);
}

constexpr TrackPaintGroup kSquare = TrackSameGroup(PaintTile);

constexpr auto kRide38PaintMap = TrackPaintMap<kTableSize>().Draw(kTrackType, kSquare);

} // namespace

// The vehicle's images belong to the ride's object; the rest are the sprite file's.
constexpr TrackImageRange kRide38Images[] = {{kFloor, kFloor}, {22193, 22200}, {20603, 20606}};
const TrackPieceTable kRide38PaintTable = kRide38PaintMap.Table(kRide38Images, std::size(kRide38Images));
