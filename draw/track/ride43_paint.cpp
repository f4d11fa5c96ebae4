// Flat ride 43: a 3 x 3 floor with fences round the foot of a tower (track
// type 66) and further tower levels of one tile each (track type 67). Every
// image is a fixed sprite-file number; no supports are drawn.
#include <array>

#include "draw/paint_session.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;

constexpr int kBaseType = 66;
constexpr int kLevelType = 67;
constexpr int kBaseSequences = static_cast<int>(kFlatRideSquareTiles.size());
constexpr int kClearance = 32;
constexpr uint8_t kTowerTunnel = 6;

constexpr uint32_t kFloor = 15024;
constexpr uint32_t kFenceLowX = 15025;
constexpr uint32_t kFenceHighY = 15026;
constexpr uint32_t kFenceHighX = 15027;
constexpr uint32_t kFenceLowY = 15028;
constexpr uint32_t kTowerLevel = 15029; // and + 1: the two posts of a level
constexpr uint32_t kTowerFoot = 15031;  // + 2 x direction, and + 1: the lowest level by direction

// The two posts of a tower level, at opposite corners of the tile.
void AddLevel(uint32_t image, int z)
{
    const uint32_t track = g_aTrackColours[T::Track];
    const uint16_t h = static_cast<uint16_t>(z);
    PaintAddImageWithBox(track | image, h, 0, 0, 2, 2, 31, 2, 2, 0);
    PaintAddImageWithBox(track | (image + 1), h, 0, 0, 2, 2, 31, 28, 28, 0);
}

void PaintTowerFoot(int direction, int height)
{
    AddLevel(kTowerFoot + 2 * static_cast<uint32_t>(direction & 3), height);
    AddLevel(kTowerLevel, height + 32);
    AddLevel(kTowerLevel, height + 64);
    TrackBlockSegments(kSegmentsAll);
    PaintPushTunnel(2, static_cast<uint16_t>(height + 64), kTowerTunnel, 32);
    TrackRaiseGeneralSupport(height, kClearance);
}

constexpr FlatRideFenceImages kFences = {T::Track, kFenceLowX, kFenceHighY, kFenceHighX, kFenceLowY, false, false, false};

// A sequence beyond the piece's tiles (a damaged park) draws nothing.
void PaintBase(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence < 0 || sequence >= kBaseSequences)
        return;
    const FlatRideTile tile = FlatRideRotate(kFlatRideSquareTiles[static_cast<size_t>(sequence)], direction, 0);
    if (tile.i == 0 && tile.j == 0) {
        PaintTowerFoot(direction, height);
        return;
    }
    // An outer tile: its fences left out beside the station's entrance or exit.
    FlatRidePaintFencedFloor(element, height, tile, -1, 1, kFloor, kFences);
    TrackRaiseGeneralSupport(height, kClearance);
}

// One tower level on the piece's first tile; the second tile draws nothing.
void PaintLevel(const MapElement*, int, int height, int sequence)
{
    if (sequence != 0)
        return;
    AddLevel(kTowerLevel, height);
    TrackBlockSegments(kSegmentsAll);
    PaintPushTunnel(2, static_cast<uint16_t>(height), kTowerTunnel, 32);
    TrackRaiseGeneralSupport(height, kClearance);
}

constexpr TrackPaintGroup kBase = TrackSameGroup(PaintBase);
constexpr TrackPaintGroup kLevel = TrackSameGroup(PaintLevel);

constexpr auto kRide43PaintMap = TrackPaintMap<kLevelType + 1>().Draw(kBaseType, kBase).Draw(kLevelType, kLevel);
constexpr TrackImageRange kRide43Images[] = {{kFloor, kTowerFoot + 7}};

} // namespace

const TrackPieceTable kRide43PaintTable = kRide43PaintMap.Table(kRide43Images, std::size(kRide43Images));
