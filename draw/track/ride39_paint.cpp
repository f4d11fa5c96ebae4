// Flat ride 39: a 3 x 3 square of track type 123 on block supports, its floor
// fenced round, and over the centre tile the ride object's one picture a
// direction, drawn from the six tiles that are not at the back of the square
// and picked as the ride's vehicle. The floor of the tile at (-1, +1) is the
// plain one in the supports colour word; the tile at (+1, -1) leaves its
// segments 0, 1 and 7 free above the floor.
#include <array>

#include "draw/paint_session.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

constexpr int kTrackType = 123;

constexpr FlatRideSquare kSquare = {FlatRidePaintDirectionPicture, 128, true, TrackSegments({0, 1, 7})};

void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    FlatRidePaintSquareTile(kSquare, element, direction, height, sequence);
}

constexpr TrackPaintGroup kTiles = TrackSameGroup(PaintTile);

constexpr auto kRide39PaintMap = TrackPaintMap<kTrackType + 1>().Draw(kTrackType, kTiles);

} // namespace

// The picture belongs to the ride's object: no run of the sprite file.
const TrackPieceTable kRide39PaintTable = kRide39PaintMap.Table(nullptr, 0);
