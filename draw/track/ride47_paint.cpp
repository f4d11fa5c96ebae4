// Flat ride 47: a 3 x 3 square of track type 123 on block supports, fenced
// round, with one tall structure at its centre, drawn in the third colour
// word from four of the front tiles, each with a box of its own; close up a
// moving overlay follows the ride's vehicle.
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
constexpr int kClearance = 128;
constexpr int kStructureZ = 3;
constexpr int16_t kStructureHeight = 128;
constexpr uint32_t kOverlayFrames = 18;  // overlay images a direction, after the structure's three

// What each place of the square draws, by its index in kFlatRideSquareTiles:
// the segments left at the floor's height (the others are blocked) and the
// structure's part, placed from the tile painted (x, y towards the centre)
// with its box (offset and lengths; 0 lengths: no structure).
struct Place {
    uint16_t open;
    int8_t x, y;
    int8_t bx, by;
    uint8_t lx, ly;
};
constexpr std::array<Place, 9> kPlaces = {{
    {0, 0, 0, 0, 0, 0, 0},                                 // centre
    {TrackSegments({0, 5, 6}), 0, 0, 0, 0, 0, 0},         // (-1, -1)
    {0, 0, 0, 0, 0, 0, 0},                                 // (-1, 0)
    {TrackSegments({2, 6, 8}), 32, -32, 6, 0, 42, 24},    // (-1, +1)
    {0, 0, 0, 0, 0, 0, 0},                                 // (0, -1)
    {0, 0, 0, 0, 0, 0, 0},                                 // (0, +1)
    {TrackSegments({0, 1, 7}), -32, 32, 0, 6, 24, 42},    // (+1, -1)
    {TrackSegments({3, 7, 8}), -32, -32, -16, -16, 32, 32}, // (+1, +1)
    {0, -32, 0, 0, 0, 0, 0},                               // (+1, 0): a box of no size
}};
// The structure's parts: every place with an offset towards the centre.
constexpr bool DrawsStructure(const Place& p) { return p.x != 0 || p.y != 0; }

// ---- Painters -----------------------------------------------------------------------------

void PaintStructure(const Place& place, int direction, int height, const RideRecord& ride)
{
    const Entity* vehicle = FlatRideVehicle(ride);
    const FlatRideInteraction interaction(vehicle);
    const uint32_t base = FlatRideImageBase(ride);
    // Without its object (a damaged park) the ride has no pictures of its own to show.
    if (!FlatRideHasObject(ride))
        return;
    const uint16_t z = static_cast<uint16_t>(height + kStructureZ);
    const auto add = [&](uint32_t id, bool child) {
        (child ? PaintAddImageAsChild : PaintAddImageWithBox)(id, z, place.x, place.y, place.lx, place.ly,
                                                              kStructureHeight, place.bx, place.by, 0);
    };
    add((g_aTrackColours[TrackColour::Third] | base) + static_cast<uint32_t>(direction), false);
    const uint32_t frame = vehicle != nullptr ? vehicle->frame : 0;
    if (frame != 0 && TrackPaintZoom() == 0)
        add(base + kOverlayFrames * static_cast<uint32_t>(direction) + frame + 3, true);
}

void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    const RideRecord* ride = TrackElementRide(element);
    if (ride == nullptr || sequence < 0 || sequence >= kSequences)
        return;
    const FlatRideTile tile = FlatRideRotate(kFlatRideSquareTiles[static_cast<size_t>(sequence)], direction, 0);
    FlatRidePaintSquareFloor(element, direction, height, tile, FlatRideSquareFloorSupportsCorner(tile));
    const Place& place = kPlaces[static_cast<size_t>(FlatRideSquarePlace(tile))];
    if (DrawsStructure(place))
        PaintStructure(place, direction & 3, height, *ride);
    TrackBlockSegments(static_cast<uint16_t>(kSegmentsAll & ~place.open));
    TrackSetSegmentsFlat(place.open, height + 2);
    TrackRaiseGeneralSupport(height, kClearance);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kSquare = TrackSameGroup(PaintTile);

constexpr auto kRide47PaintMap = TrackPaintMap<kTrackType + 1>().Draw(kTrackType, kSquare);
constexpr TrackImageRange kRide47Images[] = {{22173, 22180}};

} // namespace

const TrackPieceTable kRide47PaintTable = kRide47PaintMap.Table(kRide47Images, std::size(kRide47Images));
