// Ride type 25: a roofed square of 4 x 4 tiles (track type 111) on block
// supports: every tile a floor, walls along the square's outer edges (the
// back ones left out beside the station's entrance or exit), a roof plate
// with a picture laid over it, and its segments taken up to the roof.
#include <array>

#include "core/park_state.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;

// ---- Tables -------------------------------------------------------------------------------

constexpr int kTrackType = 111;
constexpr int kTrackTypes = 124;   // the map: track types 0-123
constexpr int kSide = 4;
constexpr int kSequences = kSide * kSide;
constexpr int kClearance = 48;
constexpr int kSegmentsZ = 36;
constexpr int kRoofZ = 30;

constexpr uint32_t kFloor = 21964;
constexpr uint32_t kWallLowX = 21973;
constexpr uint32_t kWallHighY = 21974;
constexpr uint32_t kWallHighX = 21975;
constexpr uint32_t kWallLowY = 21976;

// The roof of a tile and the picture over it, by the square's axis (along x:
// directions 0 and 2) and whether the tile's place across the roof's ridges
// is even. The pictures carry fixed colour flags of their own.
struct Roof {
    uint32_t plate;
    uint32_t picture;
};
constexpr uint32_t kRoofPictureFlags = 0x41900000;
constexpr Roof kRoofs[2][2] = {
    {{21965, kRoofPictureFlags | 21969}, {21967, kRoofPictureFlags | 21971}},   // along x: odd, even column
    {{21968, kRoofPictureFlags | 21972}, {21966, kRoofPictureFlags | 21970}},   // along y: odd, even row
};

// ---- Painters -----------------------------------------------------------------------------

// The tile of sequence s = 4i + j in the view: column a from the low x edge,
// row b from the low y edge.
struct Place {
    int a, b;
};
constexpr Place PlaceOf(int direction, int sequence)
{
    const int i = sequence / kSide;
    const int j = sequence % kSide;
    switch (direction & 3) {
    case 0: return {i, j};
    case 1: return {j, kSide - 1 - i};
    case 2: return {kSide - 1 - i, kSide - 1 - j};
    default: return {kSide - 1 - j, i};
    }
}

void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence < 0 || sequence >= kSequences)
        return;
    const Place p = PlaceOf(direction, sequence);
    const bool alongY = (direction & 1) != 0;
    const uint16_t h = static_cast<uint16_t>(height);
    const uint32_t supports = g_aTrackColours[T::Supports];
    PaintSupportBlocks(h, alongY ? 1 : 0, g_aTrackColours[T::Third], 0);
    PaintAddImageWithBox(supports | kFloor, h, 0, 0, 30, 30, 2, 1, 1, 0);
    if (p.b == 0 && !TrackStationBesideEntrance(element, (g_uViewRotation + 1) & 3))
        PaintAddImageAsChild(supports | kWallLowY, h, 0, 0, 32, 1, 8, 0, 2, 2);
    if (p.a == 0 && !TrackStationBesideEntrance(element, g_uViewRotation & 3))
        PaintAddImageAsChild(supports | kWallLowX, h, 0, 0, 1, 32, 8, 2, 0, 2);
    if (p.b == kSide - 1)
        PaintAddImageWithBox(supports | kWallHighY, h, 0, 0, 32, 1, 8, 0, 30, 2);
    if (p.a == kSide - 1)
        PaintAddImageWithBox(supports | kWallHighX, h, 0, 0, 1, 32, 8, 30, 0, 2);
    const bool even = ((alongY ? p.b : p.a) & 1) == 0;
    const Roof& roof = kRoofs[alongY][even];
    PaintAddImage(g_aTrackColours[T::Track] | roof.plate, static_cast<uint16_t>(height + kRoofZ), 0, 0, 32, 32, 3);
    PaintAttachImage(roof.picture, 0, 0);
    TrackSetSegmentsFlat(kSegmentsAll, height + kSegmentsZ);
    TrackRaiseGeneralSupport(height, kClearance);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kSquare = TrackSameGroup(PaintTile);

constexpr auto kRide25PaintMap = TrackPaintMap<kTrackTypes>().Draw(kTrackType, kSquare);
constexpr TrackImageRange kRide25Images[] = {{kFloor, kWallLowY}};

} // namespace

const TrackPieceTable kRide25PaintTable = kRide25PaintMap.Table(kRide25Images, std::size(kRide25Images));
