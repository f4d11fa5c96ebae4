// Flat ride 70: the ground work of a 4 x 4 square of track type 111, each
// tile a floor on block supports, the square's outer edges fenced. The ride's
// structure and vehicles are drawn by others; nothing here comes from the
// ride object.
#include <array>

#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

constexpr int kTrackType = 111;
constexpr int kTrackTypes = 124;   // the table runs to the flat set's last square, 123
constexpr int kSide = 4;
constexpr int kSequences = kSide * kSide;
constexpr int kSegmentsZ = 36;
constexpr int kClearance = 48;

constexpr uint32_t kFloor = 21959;
constexpr FlatRideFenceImages kFences = {TrackColour::Track, 21960, 21961, 21962, 21963, false, false, true};

// Sequence s stands at (s / 4, s mod 4) in direction 0, from the square's
// low corner; each further direction turns the square a quarter.
void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence < 0 || sequence >= kSequences)
        return;
    const FlatRideTile start = {static_cast<int8_t>(sequence / kSide), static_cast<int8_t>(sequence % kSide)};
    const FlatRideTile tile = FlatRideRotate(start, direction, kSide - 1);
    const uint16_t h = static_cast<uint16_t>(height);
    PaintSupportBlocks(h, static_cast<uint8_t>(direction & 1), g_aTrackColours[TrackColour::Third], 0);
    // The floor stands a unit in from every edge; the fences span the whole edge.
    PaintAddImageWithBox(g_aTrackColours[TrackColour::Track] | kFloor, h, 0, 0, 30, 30, 2, 1, 1, 0);
    FlatRidePaintFences(element, height, tile, 0, kSide - 1, kFences);
    TrackSetSegmentsFlat(kSegmentsAll, height + kSegmentsZ);
    TrackRaiseGeneralSupport(height, kClearance);
}

constexpr TrackPaintGroup kSquare = TrackSameGroup(PaintTile);

constexpr auto kRide70PaintMap = TrackPaintMap<kTrackTypes>().Draw(kTrackType, kSquare);
constexpr TrackImageRange kRide70Images[] = {{kFloor, kFences.lowY}};

} // namespace

const TrackPieceTable kRide70PaintTable = kRide70PaintMap.Table(kRide70Images, std::size(kRide70Images));
