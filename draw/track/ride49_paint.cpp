// Flat ride 49: a 3 x 3 square of track type 123 on block supports, its floor
// fenced round, and the ride object's structure (one picture a direction)
// standing over the centre tile, drawn from the six tiles that are not at
// the back of the square. Picking the structure picks the ride's vehicle.
#include <array>

#include "core/park_state.h"
#include "draw/paint_session.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

constexpr int kTrackType = 123;
constexpr int kSequences = static_cast<int>(kFlatRideSquareTiles.size());
constexpr int kClearance = 128;
constexpr int kStructureZ = 3;

// The structure at the centre of the square, (x, y) from the tile painted.
void PaintStructure(int direction, int height, int x, int y, const RideRecord& ride)
{
    const FlatRideInteraction interaction(FlatRideVehicle(ride));
    const uint32_t image = FlatRideImageBase(ride) + static_cast<uint32_t>(direction & 3);
    const int z = height + kStructureZ;
    FlatRideSetStickyBox(x + 16, y + 16, z);
    PaintAddImageWithBox(FlatRideColoursOf(ride).v | image, static_cast<uint16_t>(z), static_cast<int16_t>(x),
                         static_cast<int16_t>(y), 24, 24, 48, kPaintKeepBox, kPaintKeepBox, kPaintKeepBox);
}

void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    const RideRecord* ride = TrackElementRide(element);
    if (ride == nullptr || sequence < 0 || sequence >= kSequences)
        return;
    const FlatRideTile tile = FlatRideRotate(kFlatRideSquareTiles[static_cast<size_t>(sequence)], direction, 0);
    FlatRidePaintSquareFloor(element, direction, height, tile, FlatRideSquareFloor(tile));
    const bool back = (tile.i == 0 && tile.j == 0) || (tile.i == -1 && tile.j == 0) || (tile.i == 0 && tile.j == -1);
    if (!back)
        PaintStructure(direction, height, -32 * tile.i, -32 * tile.j, *ride);
    FlatRideSetSegments(height, tile, -1, 1);
    TrackRaiseGeneralSupport(height, kClearance);
}

constexpr TrackPaintGroup kSquare = TrackSameGroup(PaintTile);

constexpr auto kRide49PaintMap = TrackPaintMap<kTrackType + 1>().Draw(kTrackType, kSquare);

} // namespace

// The structure's images belong to the ride's object: no run of the sprite file.
const TrackPieceTable kRide49PaintTable = kRide49PaintMap.Table(nullptr, 0);
