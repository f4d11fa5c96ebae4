// Flat ride 77: a line of four tiles of track type 95 whose vehicle swings on
// a circle of 32 frames inside its frame; every tile draws the structure.
#include <array>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

// ---- Tables -------------------------------------------------------------------------------

constexpr int kTrackType = 95;
constexpr int kSequences = 4;
constexpr int kFrames = 32;
constexpr std::array<int8_t, kFrames> kHeightOffsets = {{
    -2, -1, 1, 5, 10, 16, 23, 30, 37, 45, 52, 59, 65, 70, 74, 76,
    77, 76, 74, 70, 65, 59, 52, 45, 37, 30, 23, 16, 10, 5, 1, -1,
}};
constexpr std::array<int8_t, kFrames> kSideOffsets = {{
    0, 6, 12, 18, 23, 27, 30, 31, 32, 31, 30, 27, 23, 18, 12, 6,
    0, -5, -11, -17, -22, -26, -29, -30, -31, -30, -29, -26, -22, -17, -11, -5,
}};

// Each tile: a floor tile or an end tile, and the anchor offset of the structure.
struct LineTile {
    bool floor;
    int8_t x, y;
};
constexpr std::array<std::array<LineTile, kSequences>, 4> kTiles = {{
    {{{true, -16, 0}, {false, 48, 0}, {true, 16, 0}, {false, -48, 0}}},   // direction 0
    {{{true, 0, 16}, {false, 0, -48}, {true, 0, -16}, {false, 0, 48}}},   // 1
    {{{true, 16, 0}, {false, -48, 0}, {true, -16, 0}, {false, 48, 0}}},   // 2
    {{{true, 0, -16}, {false, 0, 48}, {true, 0, 16}, {false, 0, -48}}},   // 3
}};
constexpr int kClearance = 176;

// ---- Painters -----------------------------------------------------------------------------

void PaintStructure(int x, int y, const RideRecord& ride, int height, int direction)
{
    const Entity* vehicle = FlatRideVehicle(ride);
    const FlatRideInteraction interaction(vehicle);
    const uint32_t base = FlatRideImageBase(ride) + static_cast<uint32_t>(direction);
    const uint32_t track = g_aTrackColours[TrackColour::Track];
    // A frame beyond the circle (a damaged park) is read around it.
    const int f = vehicle != nullptr ? vehicle->frame % kFrames : 0;
    const uint32_t turned = static_cast<uint32_t>(direction < 2 ? f : (kFrames - f) % kFrames);
    const bool alongY = (direction & 1) != 0;
    const int16_t lx = alongY ? 16 : 32;
    const int16_t ly = alongY ? 32 : 16;
    const int z = height + 7;
    FlatRideSetStickyBox(alongY ? 8 : 0, alongY ? 0 : 8, z);
    const auto add = [&](uint32_t image, int iz, int ix, int iy, bool child) {
        (child ? PaintAddImageAsChild : PaintAddImageWithBox)(image, static_cast<uint16_t>(iz), static_cast<int16_t>(ix),
                                                              static_cast<int16_t>(iy), lx, ly, 128, kPaintKeepBox,
                                                              kPaintKeepBox, kPaintKeepBox);
    };
    add(track | (alongY ? 22043u : 22041u), z, x, y, false);
    const uint32_t swing = 32u * (direction & 1) + turned;
    add(track | (22045 + swing), z, x, y, true);
    const int side = kSideOffsets[f];
    const int vx = direction == 0 ? x - side : direction == 2 ? x + side : x;
    const int vy = direction == 1 ? y + side : direction == 3 ? y - side : y;
    const int vz = z + kHeightOffsets[f];
    // Without its object (a damaged park) the frame swings without its car.
    if (FlatRideHasObject(ride))
        add(FlatRideColoursOf(ride).v | base, vz, vx, vy, true);
    if (FlatRideHasObject(ride) && vehicle != nullptr && TrackPaintZoom() <= 1) {
        const auto& riders = vehicle->vehicle;
        for (int k = 0; k < 5 && riders.riderCount >= 2 * k + 2; ++k)
            add(FlatRideRiderPairColour(riders.riderColours[2 * k], riders.riderColours[2 * k + 1])
                    | (base + 4 * (k + 1)),
                vz, vx, vy, true);
    }
    add(track | (22109 + swing), z, x, y, true);
    add(track | (alongY ? 22044u : 22042u), z, x, y, true);
}

void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    const RideRecord* ride = TrackElementRide(element);
    if (ride == nullptr || sequence < 0 || sequence >= kSequences)
        return;
    direction &= 3;
    const LineTile& tile = kTiles[direction][sequence];
    const uint16_t h = static_cast<uint16_t>(height);
    int clearance = kClearance;
    if (tile.floor) {
        const uint32_t supports = g_aTrackColours[TrackColour::Supports];
        const bool alongY = (direction & 1) != 0;
        PaintSupportPost(h, alongY ? 6 : 5, 0, supports, 0);
        PaintSupportPost(h, alongY ? 7 : 8, 0, supports, 0);
        PaintAddImage(supports | kTrackPlateImage, h, 0, 0, 32, 32, 2);
        // Direction 1 leaves the high-y middle free, and its second floor tile stands lower.
        TrackBlockSegments(direction == 1 ? static_cast<uint16_t>(kSegmentsAll & ~TrackSegments({8})) : kSegmentsAll);
        if (direction == 1 && sequence == 2)
            clearance = 167;
    } else {
        TrackBlockSegments(TrackSegments({0, 1, 2, 3, 4, 6, 7}));
    }
    PaintStructure(tile.x, tile.y, *ride, height, direction);
    TrackRaiseGeneralSupport(height, clearance);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kLine = TrackSameGroup(PaintTile);

constexpr auto kRide77PaintMap = TrackPaintMap<kTrackType + 1>().Draw(kTrackType, kLine);

} // namespace

// The structures' images belong to the ride's object: no run of the sprite file.
const TrackPieceTable kRide77PaintTable = kRide77PaintMap.Table(nullptr, 0);
