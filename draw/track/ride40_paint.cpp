// Flat ride 40: a 3 x 3 square of track type 123 whose structure swings its
// vehicle around a vertical circle; six of the nine tiles draw the structure
// at the square's centre.
#include <array>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "draw/paint_session.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

// ---- Tables -------------------------------------------------------------------------------

constexpr int kTrackType = 123;
constexpr int kFrames = 48;
// The vehicle's height and sideways offsets by frame: once around a vertical circle.
constexpr std::array<int8_t, kFrames> kHeightOffsets = {{
    -10, -10, -9, -7, -4, -1, 2, 6, 11, 16, 21, 26, 31, 37, 42, 47, 52, 57, 61, 64, 67, 70, 72, 73,
    73, 73, 72, 70, 67, 64, 61, 57, 52, 47, 42, 37, 31, 26, 21, 16, 11, 6, 2, -1, -4, -7, -9, -10,
}};
constexpr std::array<int8_t, kFrames> kSideOffsets = {{
    0, 4, 9, 13, 17, 21, 24, 27, 29, 31, 33, 34, 34, 34, 33, 31, 29, 27, 24, 21, 17, 13, 9, 4,
    0, -3, -8, -12, -16, -20, -23, -26, -28, -30, -32, -33, -33, -33, -32, -30, -28, -26, -23, -20, -16, -12, -8, -3,
}};
constexpr int kClearance = 112;

// ---- Painters -----------------------------------------------------------------------------

void AddStructureImage(uint32_t image, int z, int x, int y, bool child)
{
    const auto add = child ? PaintAddImageAsChild : PaintAddImageWithBox;
    add(image, static_cast<uint16_t>(z), static_cast<int16_t>(x), static_cast<int16_t>(y), 24, 24, 91, kPaintKeepBox,
        kPaintKeepBox, kPaintKeepBox);
}

void PaintStructure(const MapElement*, const RideRecord& ride, int direction, int height, int x, int y)
{
    const Entity* vehicle = FlatRideVehicle(ride);
    const FlatRideInteraction interaction(vehicle);
    const uint32_t base = FlatRideImageBase(ride);
    // Without its object (a damaged park) the ride has no pictures of its own to show.
    if (!FlatRideHasObject(ride))
        return;
    const FlatRideColours colours = FlatRideColoursOf(ride);
    const bool alongY = (direction & 1) != 0;
    // A frame beyond the circle (a damaged park) shows frame 0.
    const int frame = vehicle != nullptr && vehicle->frame < kFrames ? vehicle->frame : 0;
    const int z = height + 3;
    FlatRideSetStickyBox(x + 16, y + 16, z);

    AddStructureImage(colours.a | (base + (alongY ? 574 : 572)), z, x, y, false);
    const uint32_t p = alongY ? 48 : 0;
    const uint32_t f = direction < 2 || frame == 0 ? frame : kFrames - frame;
    AddStructureImage(colours.bc | (base + 380 + p + f), z, x, y, true);

    uint32_t vehicleImage = base + 16 * direction;
    if (vehicle != nullptr) {
        const int opening = vehicle->vehicle.openingPhase;
        vehicleImage = opening < 64 ? base + 16 * direction + vehicle->subFrame
                                    : base + 64 + 3 * direction + (opening - 64) / 64;
    }
    const int side = kSideOffsets[frame];
    const int vx = direction == 0 ? x - side : direction == 2 ? x + side : x;
    const int vy = direction == 1 ? y + side : direction == 3 ? y - side : y;
    const int vz = z + kHeightOffsets[frame];
    AddStructureImage(colours.v | vehicleImage, vz, vx, vy, true);
    if (vehicle != nullptr && TrackPaintZoom() <= 1) {
        const auto& riders = vehicle->vehicle;
        for (int k = 0; k < 4 && riders.riderCount > 2 * k; ++k)
            AddStructureImage(FlatRideRiderPairColour(riders.riderColours[2 * k], riders.riderColours[2 * k + 1])
                                  | (vehicleImage + 76 * (k + 1)),
                              vz, vx, vy, true);
    }
    AddStructureImage(colours.bc | (base + 476 + p + f), z, x, y, true);
    AddStructureImage(colours.a | (base + (alongY ? 575 : 573)), z, x, y, true);
}

constexpr FlatRideSquare kSquare = {PaintStructure, kClearance};

void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    FlatRidePaintSquareTile(kSquare, element, direction, height, sequence);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kTiles = TrackSameGroup(PaintTile);

constexpr auto kRide40PaintMap = TrackPaintMap<kTrackType + 1>().Draw(kTrackType, kTiles);

} // namespace

// The structures' images belong to the ride's object: no run of the sprite file.
const TrackPieceTable kRide40PaintTable = kRide40PaintMap.Table(nullptr, 0);
