// Flat ride 26: five tiles in a row (track type 116). The three middle tiles
// carry a platform on two posts, with an edge on each side (the near one
// open beside the station's entrance or exit) and a fence along the far
// side; the two end tiles are filled with block supports. Every tile draws
// the ride's picture at the centre tile: a fixed frame in two parts (behind
// and in front) around the ride object's vehicle, which swings through 17
// positions with the ride's first vehicle, and its riders in pairs.
#include <array>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

// ---- Tables -------------------------------------------------------------------------------

constexpr int kTrackType = 116;
constexpr int kSequences = 5;
// Each sequence's place along the row in direction 0, in tiles from the centre.
constexpr std::array<int8_t, kSequences> kRowPlaces = {0, -2, -1, 1, 2};
constexpr int kClearance = 112;
constexpr int kPictureZ = 7;
constexpr int kPlatformZ = 9;
constexpr int kFenceZ = 11;

// A middle tile by its place along the row (-1, 0, +1): the open edge image
// (+ 2 the closed one), the far fence, and the short fence across the
// row's end (0 none).
struct MiddleTile {
    uint32_t edge, fence, endFence;
};
constexpr std::array<std::array<MiddleTile, 3>, 2> kMiddleTiles = {{
    {{{22407, 22409, 0}, {22401, 22409, 0}, {22401, 22411, 22413}}},   // along x
    {{{22408, 22410, 0}, {22402, 22410, 0}, {22402, 22412, 22414}}},   // along y
}};
// The frame behind the vehicle; + 1 the part in front of it; + 2 along y.
constexpr uint32_t kFrameBack = 22033;

// The vehicle's swing positions: 0 at rest, 1 to 8 to one side, 10 to 17
// (9 + steps) to the other; each position is 18 images (9 along x, 9 along y).
constexpr int kSwingSteps = 8;
constexpr uint32_t kImagesPerSwing = 18;
constexpr int kRiderPairs = 8;

// ---- Painters -----------------------------------------------------------------------------

// The swing position of a vehicle's signed swing seen in direction k. A
// swing beyond the object's positions (a damaged park) shows the furthest.
uint32_t SwingPosition(const Entity* vehicle, int k)
{
    if (vehicle == nullptr)
        return 0;
    int s = static_cast<int8_t>(vehicle->frame);
    if (k >= 2)
        s = -s;
    s = s < -kSwingSteps ? -kSwingSteps : s > kSwingSteps ? kSwingSteps : s;
    return static_cast<uint32_t>(s >= 0 ? s : 9 - s);
}

void PaintPicture(const RideRecord& ride, int height, int x, int y, int k)
{
    const Entity* vehicle = FlatRideVehicle(ride);
    const FlatRideInteraction interaction(vehicle);
    const bool alongY = (k & 1) != 0;
    const uint32_t v = FlatRideImageBase(ride) + (alongY ? 9 : 0) + kImagesPerSwing * SwingPosition(vehicle, k);
    const uint32_t track = g_aTrackColours[TrackColour::Track];
    const int16_t lx = alongY ? 16 : 31;
    const int16_t ly = alongY ? 31 : 16;
    const int z = height + kPictureZ;
    // Each tile's copy is sorted by a box on that tile.
    FlatRideSetStickyBox(alongY ? 8 : 1, alongY ? 1 : 8, z);
    const auto add = [&](uint32_t image, bool child) {
        (child ? PaintAddImageAsChild : PaintAddImageWithBox)(image, static_cast<uint16_t>(z), static_cast<int16_t>(x),
                                                              static_cast<int16_t>(y), lx, ly, 81, kPaintKeepBox,
                                                              kPaintKeepBox, kPaintKeepBox);
    };
    const uint32_t frame = kFrameBack + (alongY ? 2 : 0);
    add(track | frame, false);
    // Without its object (a damaged park) the frame stands empty.
    if (FlatRideHasObject(ride))
        add(FlatRideColoursOf(ride).v | v, true);
    if (FlatRideHasObject(ride) && vehicle != nullptr && TrackPaintZoom() <= 1) {
        // Seen from the other side (directions 2 and 3) the two pairs of each couple trade places.
        const auto& riders = vehicle->vehicle;
        const uint32_t swap = static_cast<uint32_t>(k / 2);
        for (int j = 0; j < kRiderPairs && riders.riderCount > 2 * j; ++j)
            add(FlatRideRiderPairColour(riders.riderColours[2 * j], riders.riderColours[2 * j + 1])
                    | (v + 1 + 2 * static_cast<uint32_t>(j / 2) + (swap ^ static_cast<uint32_t>(j & 1))),
                true);
    }
    add(track | (frame + 1), true);
}

// A middle tile: the platform on two posts, its edges and far fence.
void PaintMiddle(const MapElement* element, int height, bool alongY, int place)
{
    const uint16_t h = static_cast<uint16_t>(height);
    const uint32_t supports = g_aTrackColours[TrackColour::Supports];
    const uint32_t track = g_aTrackColours[TrackColour::Track];
    const MiddleTile& tile = kMiddleTiles[alongY ? 1 : 0][static_cast<size_t>(place + 1)];
    PaintSupportPost(h, alongY ? 6 : 5, 0, supports, 0);
    PaintSupportPost(h, alongY ? 7 : 8, 0, supports, 0);
    PaintAddImage(supports | kTrackStationPlates[alongY ? 1 : 0], h, 0, 0, 32, 32, 2);
    TrackBlockSegments(kSegmentsAll);
    const uint16_t edgeZ = static_cast<uint16_t>(height + kPlatformZ);
    const bool open = TrackStationBesideEntrance(element, alongY ? g_uViewRotation : g_uViewRotation + 1);
    const uint32_t nearEdge = track | (open ? tile.edge : tile.edge + 2);
    if (alongY) {
        PaintAddImageAsChild(nearEdge, edgeZ, 0, 0, 8, 32, 2, 0, -2, 0);
        PaintAddImage(track | tile.edge, edgeZ, 24, 0, 8, 32, 2);
    } else {
        PaintAddImageAsChild(nearEdge, edgeZ, 0, 0, 32, 8, 2, -2, 0, 0);
        PaintAddImage(track | tile.edge, edgeZ, 0, 24, 32, 8, 2);
    }
    const uint16_t fenceZ = static_cast<uint16_t>(height + kFenceZ);
    if (alongY)
        PaintAddImage(track | tile.fence, fenceZ, 31, 0, 1, 32, 8);
    else
        PaintAddImage(track | tile.fence, fenceZ, 0, 31, 32, 1, 8);
    if (tile.endFence != 0) {
        if (alongY)
            PaintAddImage(track | tile.endFence, fenceZ, 0, 31, 8, 1, 8);
        else
            PaintAddImage(track | tile.endFence, fenceZ, 31, 0, 1, 8, 8);
    }
}

void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    const RideRecord* ride = TrackElementRide(element);
    if (ride == nullptr || sequence < 0 || sequence >= kSequences)
        return;
    direction &= 3;
    const bool alongY = (direction & 1) != 0;
    const FlatRideTile tile = FlatRideRotate({kRowPlaces[static_cast<size_t>(sequence)], 0}, direction, 0);
    const int place = alongY ? tile.j : tile.i;
    if (place == -2 || place == 2) {
        PaintSupportBlocks(static_cast<uint16_t>(height), alongY ? 1 : 0, g_aTrackColours[TrackColour::Supports], 0);
        TrackBlockSegments(TrackSegments({0, 1, 2, 3, 4, 6, 7}));
    } else {
        PaintMiddle(element, height, alongY, place);
    }
    PaintPicture(*ride, height, -32 * tile.i, -32 * tile.j, direction);
    TrackRaiseGeneralSupport(height, kClearance);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kTiles = TrackSameGroup(PaintTile);

constexpr auto kRide26PaintMap = TrackPaintMap<kTrackType + 1>().Draw(kTrackType, kTiles);
constexpr TrackImageRange kRide26Images[] = {
    {kFrameBack, kFrameBack + 3}, {22401, 22414}, kTrackStationPlateImages};

} // namespace

// The vehicle's images belong to the ride's object; the frame, platforms and
// fences are the sprite file's.
const TrackPieceTable kRide26PaintTable = kRide26PaintMap.Table(kRide26Images, std::size(kRide26Images));
