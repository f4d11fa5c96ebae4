// Flat ride 27: four tiles in a row (track type 119) under one large car
// that turns through a whole circle in a frame. The two inner tiles carry a
// base plate on two posts and a rail along its front; every tile draws the
// frame and the car at the row's centre (the car between the frame's far
// and near halves), the car's picture following the
// first vehicle's angle (72 positions round the circle), picked as that
// vehicle.
#include <array>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

// ---- Tables -------------------------------------------------------------------------------

constexpr int kTrackType = 119;
constexpr int kSequences = 4;
constexpr int kClearance = 176;
constexpr int kPictureZ = 7;
constexpr int kRailZ = 9;

// A tile by direction and sequence: inner (plate, posts, rail) or outer, and
// the offset from it to the picture at the row's centre.
struct RowTile {
    bool inner;
    int8_t x, y;
};
constexpr std::array<RowTile, 4 * kSequences> kRowTiles = {{
    {true, -16, 0}, {false, 48, 0}, {true, 16, 0}, {false, -48, 0},    // direction 0
    {true, 0, 16}, {false, 0, -48}, {true, 0, -16}, {false, 0, 48},    // 1
    {true, 16, 0}, {false, -48, 0}, {true, -16, 0}, {false, 48, 0},    // 2
    {true, 0, -16}, {false, 0, 48}, {true, 0, 16}, {false, 0, -48},    // 3
}};
// The frame's far A-frame and axle, behind the car (+ 1 along y), and its
// near A-frame, in front of it.
constexpr uint32_t kFrameBehind = 22037;
constexpr uint32_t kFrameInFront = 22039;
constexpr std::array<uint32_t, 2> kRails = {22401, 22402};
// The car's pictures: at rest 0 (16 along y), else 2 p + 30 (+ 1 along y)
// for position p of 72 round the circle.
constexpr int kCirclePositions = 72;

// ---- Painters -----------------------------------------------------------------------------

// The car's picture seen in direction d. An angle beyond the circle (a
// damaged park) is taken round it again.
uint32_t CarPicture(const Entity* vehicle, int d)
{
    const uint32_t alongY = static_cast<uint32_t>(d & 1);
    if (vehicle == nullptr || vehicle->vehicle.angle == 0)
        return alongY * 16;
    int p = vehicle->vehicle.angle;
    if (d >= 2)
        p = -p;
    p = (p % kCirclePositions + kCirclePositions) % kCirclePositions;
    return static_cast<uint32_t>(2 * p + 30) + alongY;
}

void PaintFrameAndCar(const RideRecord& ride, int height, int x, int y, int d)
{
    const Entity* vehicle = FlatRideVehicle(ride);
    const FlatRideInteraction interaction(vehicle);
    const bool alongY = (d & 1) != 0;
    const uint32_t car = FlatRideColoursOf(ride).v | (FlatRideImageBase(ride) + CarPicture(vehicle, d));
    const uint32_t track = g_aTrackColours[TrackColour::Track];
    const uint32_t behind = track | (kFrameBehind + (alongY ? 1 : 0));
    const uint32_t inFront = track | (kFrameInFront + (alongY ? 1 : 0));
    const int z = height + kPictureZ;
    FlatRideSetStickyBox(alongY ? 8 : 0, alongY ? 0 : 8, z);
    const auto add = [&](uint32_t image, bool child) {
        (child ? PaintAddImageAsChild : PaintAddImageWithBox)(image, static_cast<uint16_t>(z), static_cast<int16_t>(x),
                                                              static_cast<int16_t>(y), alongY ? 16 : 32,
                                                              alongY ? 32 : 16, 128, kPaintKeepBox, kPaintKeepBox,
                                                              kPaintKeepBox);
    };
    // The car hangs between the frame's halves, from every side: the whole
    // frame drawn before the car (or after it) covered the near A-frame with
    // the car (or the car with the far A-frame). Without its object (a
    // damaged park) the frame stands empty.
    add(behind, false);
    if (FlatRideHasObject(ride))
        add(car, true);
    add(inFront, true);
}

// An inner tile: two posts, the base plate, every segment blocked, the rail
// along the front (chained to the plate from directions 2 and 3).
void PaintInner(int height, int d)
{
    const auto h = static_cast<uint16_t>(height);
    const bool alongY = (d & 1) != 0;
    const uint32_t supports = g_aTrackColours[TrackColour::Supports];
    PaintSupportPost(h, alongY ? 6 : 5, 0, supports, 0);
    PaintSupportPost(h, alongY ? 7 : 8, 0, supports, 0);
    PaintAddImage(supports | kTrackPlateImage, h, 0, 0, 32, 32, 2);
    TrackBlockSegments(kSegmentsAll);
    const uint32_t rail = g_aTrackColours[TrackColour::Track] | kRails[alongY ? 1 : 0];
    const auto z = static_cast<uint16_t>(height + kRailZ);
    switch (d) {
    case 0: PaintAddImage(rail, z, 0, 24, 32, 8, 2); break;
    case 1: PaintAddImage(rail, z, 24, 0, 8, 32, 2); break;
    case 2: PaintAddImageAsChild(rail, z, 0, 0, 32, 8, 2, -2, 0, 0); break;
    default: PaintAddImageAsChild(rail, z, 0, 0, 8, 32, 2, 0, -2, 0); break;
    }
}

void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    const RideRecord* ride = TrackElementRide(element);
    if (ride == nullptr || sequence < 0 || sequence >= kSequences)
        return;
    const int d = direction & 3;
    const RowTile& tile = kRowTiles[static_cast<size_t>(d * kSequences + sequence)];
    if (tile.inner)
        PaintInner(height, d);
    else
        TrackBlockSegments(TrackSegments({0, 1, 2, 3, 4, 6, 7}));
    PaintFrameAndCar(*ride, height, tile.x, tile.y, d);
    TrackRaiseGeneralSupport(height, kClearance);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kTiles = TrackSameGroup(PaintTile);

constexpr auto kRide27PaintMap = TrackPaintMap<kTrackType + 1>().Draw(kTrackType, kTiles);
constexpr TrackImageRange kRide27Images[] = {
    {kFrameBehind, kFrameInFront + 1}, {kRails[0], kRails[1]}, kTrackPlateImages};

} // namespace

// The car's pictures belong to the ride's object; the frame, plate and rails
// are the sprite file's.
const TrackPieceTable kRide27PaintTable = kRide27PaintMap.Table(kRide27Images, std::size(kRide27Images));
