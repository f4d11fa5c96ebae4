// Flat ride 46: a 3 x 3 square of track type 123 on block supports, its floor
// fenced round, and over the centre tile the ride object's structure in one
// of 216 positions that follow the ride's first vehicle, with its riders
// seated in pairs close up. Six of the nine tiles draw the structure.
#include <array>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "draw/paint_session.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

constexpr int kTrackType = 123;
constexpr int kClearance = 64;
constexpr int kPositions = 216;       // the riders' positions; the structure repeats every 24
constexpr uint32_t kStructureImages = 24;
constexpr int kDirectionStep = 88;    // the positions one view direction turns the structure by
constexpr int kPairs = 8;             // the seats a vehicle holds, in pairs
constexpr int kPictureZ = 7;

void PaintStructure(const MapElement*, const RideRecord& ride, int direction, int height, int x, int y)
{
    const Entity* vehicle = FlatRideVehicle(ride);
    const FlatRideInteraction interaction(vehicle);
    const uint32_t base = FlatRideImageBase(ride);
    // Without its object (a damaged park) the ride has no pictures of its own to show.
    if (!FlatRideHasObject(ride))
        return;
    int frame = (kDirectionStep * direction) % kPositions;
    if (vehicle != nullptr)
        frame = (vehicle->frame + frame + 2 * (vehicle->heading & 0xF8)) % kPositions;
    const int z = height + kPictureZ;
    const auto add = [&](uint32_t image, int16_t lz, bool child) {
        (child ? PaintAddImageAsChild : PaintAddImageWithBox)(image, static_cast<uint16_t>(z), static_cast<int16_t>(x),
                                                              static_cast<int16_t>(y), 24, 24, lz, kPaintKeepBox,
                                                              kPaintKeepBox, kPaintKeepBox);
    };
    FlatRideSetStickyBox(x + 16, y + 16, z);
    add(FlatRideColoursOf(ride).v | (base + static_cast<uint32_t>(frame) % kStructureImages), 49, false);
    if (vehicle == nullptr || TrackPaintZoom() != 0)
        return;
    // Each pair of seats sits 24 positions on from the one before.
    const auto& riders = vehicle->vehicle;
    for (int k = 0; k < kPairs && 2 * k < riders.riderCount; ++k) {
        int p = frame + 24 * k;
        if (p >= kPositions)
            p -= kPositions;
        add(FlatRideRiderPairColour(riders.riderColours[2 * k], riders.riderColours[2 * k + 1])
                | (base + kStructureImages + static_cast<uint32_t>(p)),
            29, true);
    }
}

constexpr FlatRideSquare kSquare = {PaintStructure, kClearance};

void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    FlatRidePaintSquareTile(kSquare, element, direction, height, sequence);
}

constexpr TrackPaintGroup kTiles = TrackSameGroup(PaintTile);

constexpr auto kRide46PaintMap = TrackPaintMap<kTrackType + 1>().Draw(kTrackType, kTiles);

} // namespace

// The structure's images belong to the ride's object: no run of the sprite file.
const TrackPieceTable kRide46PaintTable = kRide46PaintMap.Table(nullptr, 0);
