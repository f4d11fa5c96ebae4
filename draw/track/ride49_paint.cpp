// Flat ride 49: a 3 x 3 square of track type 123 on block supports, its floor
// fenced round, and the ride object's structure (one picture a direction)
// standing over the centre tile, drawn from the six tiles that are not at
// the back of the square. Picking the structure picks the ride's vehicle.
#include <array>

#include "draw/paint_session.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

constexpr int kTrackType = 123;

constexpr FlatRideSquare kSquare = {FlatRidePaintDirectionPicture, 128, true};

void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    FlatRidePaintSquareTile(kSquare, element, direction, height, sequence);
}

constexpr TrackPaintGroup kTiles = TrackSameGroup(PaintTile);

constexpr auto kRide49PaintMap = TrackPaintMap<kTrackType + 1>().Draw(kTrackType, kTiles);

} // namespace

// The structure's images belong to the ride's object: no run of the sprite file.
const TrackPieceTable kRide49PaintTable = kRide49PaintMap.Table(nullptr, 0);
