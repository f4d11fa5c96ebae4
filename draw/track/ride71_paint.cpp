// Flat ride 71: a 3 x 3 square of track type 123 on block supports, its
// floor fenced round, and the ride object's structure (one picture a
// direction, in the third colour word) over the centre tile. The structure is
// drawn from the four tiles at the front of the square, each time at the
// centre tile's origin but in a box of the calling tile's own. Picking the
// structure picks the ride's vehicle.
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
constexpr uint8_t kStructureHeight = 128;

// A tile that draws the structure: the image offset back to the centre tile
// and the box the structure takes from there.
struct StructureCall {
    FlatRideTile tile;
    int8_t x, y;
    int8_t bx, by;
    uint8_t lx, ly;
};
constexpr std::array<StructureCall, 4> kStructureCalls = {{
    {{-1, 1}, 32, -32, 6, 0, 42, 24},
    {{1, -1}, -32, 32, 0, 6, 24, 42},
    {{1, 1}, -32, -32, -16, -16, 32, 32},
    {{1, 0}, -32, 0, 0, 0, 0, 0},   // a box with no ground area
}};

// The segments the square's corner tiles leave just above the floor.
struct CornerSegments {
    FlatRideTile tile;
    uint16_t segments;
};
constexpr std::array<CornerSegments, 4> kCornerSegments = {{
    {{-1, -1}, TrackSegments({0, 5, 6})},
    {{-1, 1}, TrackSegments({2, 6, 8})},
    {{1, -1}, TrackSegments({0, 1, 7})},
    {{1, 1}, TrackSegments({3, 7, 8})},
}};

constexpr bool SameTile(FlatRideTile a, FlatRideTile b) { return a.i == b.i && a.j == b.j; }

void PaintStructure(int direction, int height, const StructureCall& call, const RideRecord& ride)
{
    const uint32_t base = FlatRideImageBase(ride);
    // Without its object (a damaged park) the ride has no structure to show.
    if (!FlatRideHasObject(ride))
        return;
    const FlatRideInteraction interaction(FlatRideVehicle(ride));
    const uint32_t image = (g_aTrackColours[TrackColour::Third] | base) + static_cast<uint32_t>(direction & 3);
    PaintAddImageWithBox(image, static_cast<uint16_t>(height + kStructureZ), call.x, call.y, call.lx, call.ly,
                         kStructureHeight, call.bx, call.by, 0);
}

void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence < 0 || sequence >= kSequences)
        return;
    const FlatRideTile tile = FlatRideRotate(kFlatRideSquareTiles[static_cast<size_t>(sequence)], direction, 0);
    FlatRidePaintSquareFloor(element, direction, height, tile, FlatRideSquareFloorSupportsCorner(tile));
    const RideRecord* ride = TrackElementRide(element);
    for (const StructureCall& call : kStructureCalls)
        if (ride != nullptr && SameTile(call.tile, tile))
            PaintStructure(direction, height, call, *ride);
    uint16_t open = 0;
    for (const CornerSegments& corner : kCornerSegments)
        if (SameTile(corner.tile, tile))
            open = corner.segments;
    TrackBlockSegments(static_cast<uint16_t>(kSegmentsAll & ~open));
    TrackSetSegmentsFlat(open, height + 2);
    TrackRaiseGeneralSupport(height, kClearance);
}

constexpr TrackPaintGroup kSquare = TrackSameGroup(PaintTile);

constexpr auto kRide71PaintMap = TrackPaintMap<kTrackType + 1>().Draw(kTrackType, kSquare);

} // namespace

// The structure's images belong to the ride's object: no run of the sprite file.
const TrackPieceTable kRide71PaintTable = kRide71PaintMap.Table(nullptr, 0);
