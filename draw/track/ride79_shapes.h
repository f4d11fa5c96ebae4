// Ride type 79's pieces, which ride type 60 draws as well (and ride type 74
// its straight and quarter turns): every tile a low track plate with a
// second picture, a tall wall along one edge of the straight, a thin lid
// high above the turns and S-bends; the stations draw the plate on a floor
// with the edges of stations whose pieces look alike.
#pragma once

#include <array>
#include <initializer_list>

#include "draw/track/track_kernel.h"

namespace ride79 {

using T = TrackColour;
constexpr TrackTunnel Tn(uint8_t side) { return TrackTn(side, 6, 0); }
inline constexpr uint16_t All = kSegmentsAll;

// ---- Tables -------------------------------------------------------------------------------

// The straight: the plate and the wall along the far edge.
inline constexpr auto kStraight = TrackStandardPiece(kTrackShapeLevelTunnel6, [](int d) {
    TrackTileRow row{};
    const uint16_t image = static_cast<uint16_t>(20859 + d);
    const bool alongY = (d & 1) != 0;
    row.images[0] = alongY ? TrackBoxImage(T::Track, image, 20, 32, 3, 6, 0, 0)
                           : TrackBoxImage(T::Track, image, 32, 20, 3, 0, 6, 0);
    row.images[1] = alongY ? TrackBoxImage(T::Track, image + 4, 1, 32, 27, 27, 0, 0)
                           : TrackBoxImage(T::Track, image + 4, 32, 1, 27, 0, 27, 0);
    row.supports[0] = TrackBlocks(alongY ? 1 : 0);
    row.blocked = kSegmentsAll;
    return row;
});

// A tile of a turn or an S-bend: the plate, the lid 27 above it in the same
// box, one unit high, the blocks, the segments, the tunnel; every tile clears
// 32. A tile without a plate (image 0) only sets its segments.
struct CurveTile {
    uint16_t image;
    uint8_t lx, ly;
    int8_t bx, by;
    uint8_t style;
    uint16_t blocked;
    uint8_t tunnel;         // kTrackNoTunnel: none
};
inline constexpr uint8_t N = kTrackNoTunnel;

template <size_t S>
constexpr TrackPieceRows<S> Curve(const std::array<CurveTile, 4 * S>& tiles, uint16_t lidOffset)
{
    TrackPieceRows<S> piece{};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const CurveTile& t = tiles[i];
        TrackTileRow& row = piece.rows[i];
        if (t.image != 0) {
            row.images[0] = TrackBoxImage(T::Track, t.image, t.lx, t.ly, 3, t.bx, t.by, 0);
            row.images[1] = TrackBoxImage(T::Track, static_cast<uint16_t>(t.image + lidOffset), t.lx, t.ly, 1, t.bx,
                                          t.by, 27);
            row.supports[0] = TrackBlocks(t.style);
        }
        row.blocked = t.blocked;
        if (t.tunnel != N)
            row.tunnels[0] = Tn(t.tunnel);
        row.clearance = 32;
    }
    return piece;
}

// Moves the plates of a piece's rows on by offset and leaves their lids: the
// pieces drawn as another take plates of their own and its lids.
template <size_t S>
constexpr TrackPieceRows<S> OwnPlates(TrackPieceRows<S> piece, int directions, uint16_t offset)
{
    for (int d = 0; d < 4; ++d)
        for (size_t s = 0; s < S; ++s) {
            TrackImage& plate = piece.rows[d * S + s].images[0];
            if ((directions & 1 << d) != 0 && plate.call == TrackImageCall::WithBox && plate.lx != 0)
                plate.image = static_cast<uint16_t>(plate.image + offset);
        }
    return piece;
}

// Segments of the quarter turn's half tiles.
constexpr uint16_t Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }

// The tiles of a turn on the kernel's five-tile quarter turn on blocks
// (kTrackBlockLargeTurnTiles), the plates numbered first + 5 d + k.
constexpr std::array<CurveTile, 28> BlockTurnTiles(uint16_t first)
{
    std::array<CurveTile, 28> tiles{};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const TrackBlockTurnTile& t = kTrackBlockLargeTurnTiles[i];
        const int k = kTrackLargeTurnImageIndex[i % 7];
        if (k < 0)
            tiles[i] = {0, 0, 0, 0, 0, 0, t.blocked, N};
        else
            tiles[i] = {static_cast<uint16_t>(first + 5 * (i / 7) + k), t.lx, t.ly, t.bx, t.by, t.style, t.blocked,
                        t.tunnelSide};
    }
    return tiles;
}
// The seven-tile quarter turn to the right (track type 17); the lid is the plate + 20.
inline constexpr auto kQuarterRight = Curve<7>(BlockTurnTiles(20927), 20);
// Track type 16 is 17 from its other end, one direction on, with plates 40 on.
inline constexpr auto kQuarterLeft = OwnPlates(TrackReuse<7>(kQuarterRight, 1, kTrackOrderSeven), 0xF, 40);

// The S-bends in directions 0 and 1; directions 2 and 3 read them backwards
// with plates 32 on. The lid is the plate + 16.
inline constexpr auto kSBendLeft = OwnPlates(TrackPairDirectionsReversed(Curve<4>({{
    {20987, 32, 27, 0, 2, 0, All, 0}, {20988, 32, 26, 0, 0, 5, Segs({0, 1, 4, 5, 6, 7}), N},
    {20989, 32, 26, 0, 6, 3, Segs({2, 3, 4, 6, 7, 8}), N}, {20990, 32, 27, 0, 2, 0, All, N},    // direction 0
    {20991, 27, 32, 2, 0, 1, All, N}, {20992, 26, 32, 0, 0, 2, Segs({0, 2, 4, 5, 6, 8}), N},
    {20993, 26, 32, 6, 0, 4, Segs({1, 3, 4, 5, 7, 8}), N}, {20994, 27, 32, 2, 0, 1, All, 1},    // 1
    {}, {}, {}, {}, {}, {}, {}, {},
}}, 16)), 0xC, 32); // 38
inline constexpr auto kSBendRight = OwnPlates(TrackPairDirectionsReversed(Curve<4>({{
    {20995, 32, 27, 0, 2, 0, All, 0}, {20996, 32, 26, 0, 6, 4, Segs({2, 3, 4, 6, 7, 8}), N},
    {20997, 32, 26, 0, 0, 2, Segs({0, 1, 4, 5, 6, 7}), N}, {20998, 32, 27, 0, 2, 0, All, N},    // direction 0
    {20999, 27, 32, 2, 0, 1, All, N}, {21000, 26, 32, 6, 0, 5, Segs({1, 3, 4, 5, 7, 8}), N},
    {21001, 26, 32, 0, 0, 3, Segs({0, 2, 4, 5, 6, 8}), N}, {21002, 27, 32, 2, 0, 1, All, 1},    // 1
    {}, {}, {}, {}, {}, {}, {}, {},
}}, 16)), 0xC, 32); // 39

// The stations: the straight's plate set 3 up on the floor, with the edges
// of stations whose pieces look alike, 7 and 9 above the track.
inline constexpr TrackStationScheme Station()
{
    TrackStationScheme scheme{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = scheme.front.rows[d];
        const bool alongY = (d & 1) != 0;
        const uint16_t image = static_cast<uint16_t>(20859 + d);
        row.images[0] = alongY ? TrackBoxImage(T::Track, image, 20, 32, 2, 6, 0, 3)
                               : TrackBoxImage(T::Track, image, 32, 20, 2, 0, 6, 3);
        row.images[1] = TrackPlainImage(T::Third, kTrackStationFloors[alongY], 0, 0, 32, 32, 2);
        row.supports[0] = TrackBlocks(alongY ? 1 : 0);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = Tn(alongY ? 1 : 0);
    }
    scheme.endFront = scheme.front;
    scheme.images = &kTrackStationImagesAlike;
    scheme.railZ = 7;
    scheme.platformZ = 9;
    scheme.endBit7 = false;
    scheme.clearance = 32;
    return scheme;
}
inline constexpr TrackStationScheme kStation = Station();

// ---- The map ------------------------------------------------------------------------------

inline constexpr int kRide79TrackTypes = 40;
constexpr TrackPaintMap<kRide79TrackTypes> MakeMap()
{
    TrackPaintMap<kRide79TrackTypes> map;
    map.Draw(0, kTrackRowGroup<kStraight>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(16, kTrackRowGroup<kQuarterLeft>)
        .Draw(17, kTrackRowGroup<kQuarterRight>)
        .Draw(38, kTrackRowGroup<kSBendLeft>)
        .Draw(39, kTrackRowGroup<kSBendRight>);
    return map;
}
inline constexpr auto kPaintMap = MakeMap();

} // namespace ride79
