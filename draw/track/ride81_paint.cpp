// Flat ride 81: a 4 x 4 square of track type 111 whose structure turns with
// its vehicle, riders seated in four groups that turn with it.
#include <array>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

constexpr int kTrackType = 111;
constexpr int kSequences = 16;
constexpr int kClearance = 160;
constexpr int kMaxRiders = 16;

void PaintStructure(int height, int x, int y, const MapElement* element, const RideRecord& ride)
{
    const Entity* vehicle = FlatRideVehicle(ride);
    const FlatRideInteraction interaction(vehicle);
    const uint32_t base = FlatRideImageBase(ride);
    // Without its object (a damaged park) the ride has no pictures of its own to show.
    if (!FlatRideHasObject(ride))
        return;
    const int rotation = g_uViewRotation & 3;
    const int g = vehicle != nullptr ? 4 * vehicle->frame + ((rotation + vehicle->heading / 8) & 3)
                                     : (element->GetDirection() + rotation) & 3;
    const int z = height + 7;
    FlatRideSetStickyBox(0, 0, z);
    PaintAddImageWithBox(FlatRideColoursOf(ride).v | (base + static_cast<uint32_t>(g)), static_cast<uint16_t>(z),
                         static_cast<int16_t>(x), static_cast<int16_t>(y), 24, 24, 49, kPaintKeepBox, kPaintKeepBox,
                         kPaintKeepBox);
    // Riders only close up and only in the first three structure frames.
    if (vehicle == nullptr || g > 11 || TrackPaintZoom() != 0)
        return;
    const auto& riders = vehicle->vehicle;
    for (int k = 0; k < riders.riderCount && k < kMaxRiders; ++k) {
        const uint32_t image = base + 196 + 16 * (g / 4) + 4 * (((g % 4) + (k % 4)) % 4) + k / 4;
        PaintAddImageAsChild((0x20000000u | static_cast<uint32_t>(riders.riderColours[k] & 0x1F) << 19) | image,
                             static_cast<uint16_t>(z), static_cast<int16_t>(x), static_cast<int16_t>(y), 24, 24, 49,
                             kPaintKeepBox, kPaintKeepBox, kPaintKeepBox);
    }
}

void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    const RideRecord* ride = TrackElementRide(element);
    if (ride == nullptr || sequence < 0 || sequence >= kSequences)
        return;
    const FlatRideTile start = {static_cast<int8_t>(sequence / 4 - 2), static_cast<int8_t>(sequence % 4 - 2)};
    const FlatRideTile tile = FlatRideRotate(start, direction, -1);
    const uint16_t h = static_cast<uint16_t>(height);
    PaintSupportBlocks(h, direction & 1, g_aTrackColours[TrackColour::Third], 0);
    const bool inner = tile.i >= -1 && tile.i <= 0 && tile.j >= -1 && tile.j <= 0;
    uint32_t floor = g_aTrackColours[TrackColour::Third] | 22176;
    if (!inner)
        floor = g_aTrackColours[TrackColour::Track] | FlatRideSquareFloorImage(tile);
    PaintAddImageWithBox(floor, h, 0, 0, 32, 32, 2, 0, 0, 0);
    FlatRidePaintFences(element, height, tile, -2, 1);
    const bool backEdge = (tile.i == -2 && (tile.j == -1 || tile.j == 0)) || (tile.j == -2 && (tile.i == -1 || tile.i == 0));
    if (!backEdge)
        PaintStructure(height, -16 - 32 * tile.i, -16 - 32 * tile.j, element, *ride);
    FlatRideSetSegments(height, tile, -2, 1);
    TrackRaiseGeneralSupport(height, kClearance);
}

constexpr TrackPaintGroup kSquare = TrackSameGroup(PaintTile);

constexpr auto kRide81PaintMap = TrackPaintMap<kTrackType + 1>().Draw(kTrackType, kSquare);

} // namespace

// The structures' images belong to the ride's object: no run of the sprite file.
const TrackPieceTable kRide81PaintTable = kRide81PaintMap.Table(nullptr, 0);
