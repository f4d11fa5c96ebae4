// Ride type 79: a tracked ride of level pieces only, laid out in
// ride79_shapes.h (which ride type 60 shares).
#include <iterator>

#include "draw/track/ride79_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

constexpr TrackImageRange kRide79Images[] = {
    {20859, 21034},              // the ride type's own pieces
    kTrackStationEdgeImages,
    kTrackStationAlikeEdgeImages,
    kTrackStationFloorImages,
};

} // namespace

const TrackPieceTable kRide79PaintTable = ride79::kPaintMap.Table(kRide79Images, std::size(kRide79Images));
