// Ride type 24: a deep channel (12 units on the flat) drawn as a track image
// and a front edge image, on block supports. One-tile pieces only: the flat
// piece, the stations, the gentle slopes (each descending slope with images
// of its own), the one-tile turns, and four special flat pieces: two
// animated from the tick counter, one with an animated overlay and one with
// posts and a signal whose picture follows the passing vehicles.
#include <array>
#include <iterator>

#include "core/park_state.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;
constexpr TrackTunnel Tn(uint8_t side, uint8_t type, int8_t offset = 0) { return TrackTn(side, type, offset); }

// ---- Tables -------------------------------------------------------------------------------

// The deep track along x (32 x 24 x lz at (0, 4, 0)) or y (24 x 32 x lz at (4, 0, 0)).
constexpr TrackImage Channel(int direction, uint16_t image, uint8_t lz)
{
    return (direction & 1) ? TrackBoxImage(T::Track, image, 24, 32, lz, 4, 0, 0)
                           : TrackBoxImage(T::Track, image, 32, 24, lz, 0, 4, 0);
}
// The front edge: a slice one unit deep at the tile's front, height h, box z bz.
constexpr TrackImage FrontEdge(int direction, uint16_t image, uint8_t h, int8_t bz)
{
    return (direction & 1) ? TrackBoxImage(T::Track, image, 1, 32, h, 27, 0, bz)
                           : TrackBoxImage(T::Track, image, 32, 1, h, 0, 27, bz);
}

// A straight piece: its track image (lz high), the front edge image (+4, h
// high, box z bz), blocks of its axis with a top piece, every segment, a
// tunnel and the clearance.
struct Straight {
    std::array<uint16_t, 4> images;
    uint8_t lz, frontHeight;
    int8_t frontZ;
    uint8_t topPieces[4];
    TrackTunnel tunnels[4];
    uint8_t clearance;
};
constexpr TrackPieceRows<1> Piece(const Straight& p)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[d];
        row.images[0] = Channel(d, p.images[d], p.lz);
        row.images[1] = FrontEdge(d, static_cast<uint16_t>(p.images[d] + 4), p.frontHeight, p.frontZ);
        row.supports[0] = TrackBlocks(static_cast<uint8_t>(d & 1), p.topPieces[d]);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = p.tunnels[d];
        row.clearance = p.clearance;
    }
    return piece;
}
constexpr std::array<uint16_t, 4> Each(uint16_t first)
{
    return {first, uint16_t(first + 1), uint16_t(first + 2), uint16_t(first + 3)};
}
// A descending slope: the ascending piece turned by two, with its own images
// from first on, in the order of directions 2, 3, 0, 1.
constexpr TrackPieceRows<1> Descending(const TrackPieceRows<1>& ascending, uint16_t first)
{
    TrackPieceRows<1> piece = TrackReuse<1>(ascending, 2, {{0}});
    for (int d = 0; d < 4; ++d) {
        const uint16_t image = static_cast<uint16_t>(first + ((d + 2) & 3));
        piece.rows[d].images[0].image = image;
        piece.rows[d].images[1].image = static_cast<uint16_t>(image + 4);
    }
    return piece;
}

constexpr Straight kFlatPiece = {{21171, 21172, 21173, 21174}, 12, 4, 17, {},
                                 {Tn(0, 6), Tn(1, 6), Tn(0, 6), Tn(1, 6)}, 32};
constexpr auto kFlat = Piece(kFlatPiece);                                                             // 0
constexpr auto kFlatToGentle = Piece({Each(21179), 12, 27, 16, {1, 2, 3, 4},
                                      {Tn(0, 6), Tn(1, 8), Tn(0, 8), Tn(1, 6)}, 48});                // 6
constexpr auto kGentleToFlat = Piece({Each(21187), 5, 19, 16, {5, 6, 7, 8},
                                      {Tn(0, 6, -8), Tn(1, 14, 8), Tn(0, 14, 8), Tn(1, 6, -8)}, 40}); // 9
constexpr auto kGentle = Piece({Each(21195), 5, 35, 16, {9, 10, 11, 12},
                                {Tn(0, 7, -8), Tn(1, 8, 8), Tn(0, 8, 8), Tn(1, 7, -8)}, 56});          // 4
constexpr auto kGentleDownToFlat = Descending(kFlatToGentle, 21203);                                  // 15
constexpr auto kFlatToGentleDown = Descending(kGentleToFlat, 21211);                                  // 12
constexpr auto kGentleDown = Descending(kGentle, 21219);                                              // 10

// One-tile quarter turns: the track image, one or two further images 8 high
// at 13 above the track, blocks of a style, every segment, the tunnels.
struct TurnTile {
    TrackImage track;
    TrackImage further[2];
    uint8_t style;
    TrackTunnel tunnels[2];
};
constexpr TrackImage Box(uint16_t image, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx, int8_t by, int8_t bz)
{
    return TrackBoxImage(T::Track, image, lx, ly, lz, bx, by, bz);
}
constexpr TrackPieceRows<1> Turn(const std::array<TurnTile, 4>& tiles)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const TurnTile& t = tiles[d];
        TrackTileRow& row = piece.rows[d];
        row.images[0] = t.track;
        row.images[1] = t.further[0];
        row.images[2] = t.further[1];
        row.supports[0] = TrackBlocks(t.style);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = t.tunnels[0];
        row.tunnels[1] = t.tunnels[1];
        row.clearance = 32;
    }
    return piece;
}
constexpr TrackImage kNoImage = {};
// The two inner edges of the corner that both turns draw in one direction.
constexpr TrackImage kInnerY = Box(21237, 1, 30, 8, 27, 1, 13);
constexpr TrackImage kInnerX = Box(21241, 30, 1, 8, 1, 27, 13);
constexpr auto kTurnLeft = Turn({{
    {Box(21232, 28, 26, 12, 4, 2, 0), {Box(21240, 2, 1, 8, 28, 27, 13), kNoImage}, 0, {Tn(0, 6), kNoTunnel}},
    {Box(21233, 28, 28, 12, 0, 0, 0), {kInnerY, kInnerX}, 1, {kNoTunnel, kNoTunnel}},
    {Box(21234, 26, 28, 12, 2, 4, 0), {Box(21242, 1, 2, 8, 27, 28, 13), kNoImage}, 0, {Tn(1, 6), kNoTunnel}},
    {Box(21231, 28, 28, 12, 4, 4, 0), {Box(21239, 1, 1, 8, 28, 28, 13), kNoImage}, 1, {Tn(0, 6), Tn(1, 6)}},
}}); // 50
constexpr auto kTurnRight = Turn({{
    {Box(21227, 28, 28, 12, 4, 4, 0), {Box(21235, 1, 1, 8, 28, 28, 13), kNoImage}, 1, {Tn(0, 6), Tn(1, 6)}},
    {Box(21228, 28, 26, 12, 4, 2, 0), {Box(21236, 2, 1, 8, 28, 27, 13), kNoImage}, 0, {Tn(0, 6), kNoTunnel}},
    {Box(21229, 28, 28, 12, 0, 0, 0), {kInnerY, kInnerX}, 1, {kNoTunnel, kNoTunnel}},
    {Box(21230, 26, 28, 12, 2, 4, 0), {Box(21238, 1, 28, 8, 27, 2, 13), kNoImage}, 0, {Tn(1, 6), kNoTunnel}},
}}); // 51

// The stations: the flat piece under the edges of stations whose pieces look
// alike, 12 and 14 above the track.
constexpr TrackStationScheme Station()
{
    TrackStationScheme scheme{};
    scheme.front = Piece(kFlatPiece);
    for (TrackTileRow& row : scheme.front.rows)
        row.clearance = 0;
    scheme.endFront = scheme.front;
    scheme.images = &kTrackStationImagesAlike;
    scheme.railZ = 12;
    scheme.platformZ = 14;
    scheme.endBit7 = false;
    scheme.clearance = 32;
    return scheme;
}
constexpr TrackStationScheme kStation = Station();

// The flat piece without its clearance: the special pieces end with their own.
constexpr auto kFlatUnder = [] {
    TrackPieceRows<1> piece = kFlat;
    for (TrackTileRow& row : piece.rows)
        row.clearance = 0;
    return piece;
}();

// ---- Painters with logic ----------------------------------------------------------------

uint32_t Frame8() { return (g_uGameTicks >> 1) & 7; }

// Track type 112: two animations over a static track, each frame of the
// first also drawn 32 images on as a slice at the back.
void PaintType112(const MapElement*, int direction, int height, int sequence)
{
    if (sequence != 0)
        return;
    const bool alongY = (direction & 1) != 0;
    const uint32_t track = g_aTrackColours[TrackColour::Track];
    const uint16_t z = static_cast<uint16_t>(height);
    const uint32_t f = Frame8();
    const uint32_t t = track | (21243u + static_cast<uint32_t>(direction));
    const uint32_t a = track | ((alongY ? 21259u : 21251u) + f);
    const uint32_t b = track | ((alongY ? 21275u : 21267u) + f);
    const int16_t lx = alongY ? 24 : 32;
    const int16_t ly = alongY ? 32 : 24;
    const int16_t bx = alongY ? 4 : 0;
    const int16_t by = alongY ? 0 : 4;
    PaintAddImageWithBox(t, z, 0, 0, lx, ly, 12, bx, by, 0);
    PaintAddImageAsChild(a, z, 0, 0, lx, ly, 12, bx, by, 0);
    PaintAddImageWithBox(a + 32, z, 0, 0, alongY ? 1 : 32, alongY ? 32 : 1, 28, bx, by, 17);
    PaintAddImageWithBox(t + 4, z, 0, 0, alongY ? 1 : 32, alongY ? 32 : 1, 28, alongY ? 27 : 0, alongY ? 0 : 27, 17);
    PaintAddImageAsChild(b, z, 0, 0, alongY ? 1 : 32, alongY ? 32 : 1, 28, alongY ? 27 : 0, alongY ? 0 : 27, 17);
    PaintSupportBlocks(z, alongY ? 1 : 0, g_aTrackColours[TrackColour::Supports], 0);
    TrackBlockSegments(kSegmentsAll);
    PaintPushTunnel(alongY ? 1 : 0, z, 9, 0);
    TrackRaiseGeneralSupport(height, 48);
}

// Track type 113: an animated track under a static front edge; directions 0
// and 2 draw alike, as do 1 and 3.
void PaintType113(const MapElement*, int direction, int height, int sequence)
{
    if (sequence != 0)
        return;
    const bool alongY = (direction & 1) != 0;
    const uint32_t track = g_aTrackColours[TrackColour::Track];
    const uint16_t z = static_cast<uint16_t>(height);
    if (alongY) {
        PaintAddImageWithBox(track | (21308u + Frame8()), z, 0, 0, 24, 32, 12, 4, 0, 0);
        PaintAddImageWithBox(track | 21316u, z, 0, 0, 1, 32, 12, 27, 0, 17);
    } else {
        PaintAddImageWithBox(track | (21299u + Frame8()), z, 0, 0, 32, 24, 12, 0, 4, 0);
        PaintAddImageWithBox(track | 21307u, z, 0, 0, 32, 1, 12, 0, 27, 17);
    }
    PaintSupportBlocks(z, alongY ? 1 : 0, g_aTrackColours[TrackColour::Supports], 0);
    TrackBlockSegments(kSegmentsAll);
    PaintPushTunnel(alongY ? 1 : 0, z, 6, 0);
    TrackRaiseGeneralSupport(height, 32);
}

// Track type 120: the flat track with an overlay of 16 frames, the same in
// every direction, chained to the track image.
void PaintType120(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence != 0)
        return;
    const TrackTileRow& flat = kFlat.At(direction, 0);
    TrackTileRow track = {};
    track.images[0] = flat.images[0];
    track.images[1] = flat.images[0];
    track.images[1].call = TrackImageCall::Child;
    track.images[1].image = static_cast<uint16_t>(21317u + ((g_uGameTicks >> 2) & 15));
    TrackPaintRow(track, element, height);
    TrackTileRow rest = flat;
    rest.images[0] = flat.images[1];
    rest.images[1] = {};
    TrackPaintRow(rest, element, height);
}

// Track type 114: the flat track with two posts and a signal in the third
// colour word; the signal shows its second picture while element byte 5 is
// 16 or more (a vehicle passed not long ago).
void PaintType114(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence != 0)
        return;
    TrackPaintRow(kFlatUnder.At(direction, 0), element, height);
    TrackPaintSignal(kTrackSignalImages[static_cast<size_t>(direction & 3)], element, height + 13);
    TrackRaiseGeneralSupport(height, 48);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kType112 = TrackSameGroup(PaintType112);
constexpr TrackPaintGroup kType113 = TrackSameGroup(PaintType113);
constexpr TrackPaintGroup kType114 = TrackSameGroup(PaintType114);
constexpr TrackPaintGroup kType120 = TrackSameGroup(PaintType120);

constexpr int kRide24TrackTypes = 121;
constexpr TrackPaintMap<kRide24TrackTypes> MakeMap()
{
    TrackPaintMap<kRide24TrackTypes> map;
    map.Draw(0, kTrackRowGroup<kFlat>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(4, kTrackRowGroup<kGentle>)
        .Draw(6, kTrackRowGroup<kFlatToGentle>)
        .Draw(9, kTrackRowGroup<kGentleToFlat>)
        .Draw(10, kTrackRowGroup<kGentleDown>)
        .Draw(12, kTrackRowGroup<kFlatToGentleDown>)
        .Draw(15, kTrackRowGroup<kGentleDownToFlat>)
        .Draw(50, kTrackRowGroup<kTurnLeft>)
        .Draw(51, kTrackRowGroup<kTurnRight>)
        .Draw(112, kType112)
        .Draw(113, kType113)
        .Draw(114, kType114)
        .Draw(120, kType120);
    return map;
}
constexpr auto kRide24PaintMap = MakeMap();
constexpr TrackImageRange kRide24Images[] = {
    {21171, 21332},              // the ride type's own pieces
    kTrackSignalImageRange,      // posts and signal
    kTrackPlatformEdgeImages,    // station platform edges
    kTrackStationAlikeEdgeImages,
};

} // namespace

const TrackPieceTable kRide24PaintTable = kRide24PaintMap.Table(kRide24Images, std::size(kRide24Images));
