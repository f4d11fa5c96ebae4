// Piece layouts that ride type 54 shares with ride type 50: the track image
// along one axis and the four-sequence quarter turn.
#pragma once

#include "draw/track/track_kernel.h"

// The track image of a piece along the painter's x axis (directions 0, 2) or y axis (1, 3).
constexpr TrackImage TrackAlongImage(int direction, uint16_t image, uint8_t lz = 4)
{
    return (direction & 1) ? TrackBoxImage(TrackColour::Track, image, 20, 32, lz, 6, 0, 0)
                           : TrackBoxImage(TrackColour::Track, image, 32, 20, lz, 0, 6, 0);
}

// One tile of a turn: image, an optional post on the centre, one tunnel,
// blocked segments and clearance 32.
constexpr TrackTileRow TrackTurnTile(TrackImage image, bool post, uint8_t supportType, uint16_t extra,
                                     TrackTunnel tunnel, uint16_t blocked)
{
    TrackTileRow row{};
    row.images[0] = image;
    if (post)
        row.supports[0] = TrackPost(4, supportType, extra);
    row.blocked = blocked;
    row.tunnels[0] = tunnel;
    row.tunnels[1] = kNoTunnel;
    row.clearance = 32;
    return row;
}

// The quarter turn of track type 43 with its twelve images from base on;
// sequence 1 draws nothing but still raises the general support height.
constexpr TrackPieceRows<4> TrackQuarterTurnRows(uint16_t base, uint8_t supportType, uint16_t extra)
{
    struct Tile {
        uint8_t image;  // from base; 0xFF none
        uint8_t lx, ly;
        int8_t bx, by;
        bool post;
        TrackTunnel tunnel;
        uint16_t blocked;
    };
    constexpr Tile kNothing = {0xFF, 0, 0, 0, 0, false, kNoTunnel, 0};
    const Tile tiles[16] = {
        {0, 32, 20, 0, 6, true, TrackTn(0, 0, 0), TrackSegments({2, 4, 6, 7})},   // direction 0
        kNothing,
        {1, 16, 16, 16, 16, false, kNoTunnel, TrackSegments({3, 4, 7, 8})},
        {2, 20, 32, 6, 0, true, TrackTn(1, 0, 0), TrackSegments({1, 4, 5, 8})},
        {3, 20, 32, 6, 0, true, kNoTunnel, TrackSegments({3, 4, 5, 8})},          // direction 1
        kNothing,
        {4, 16, 16, 16, 0, false, kNoTunnel, TrackSegments({1, 4, 5, 7})},
        {5, 32, 20, 0, 6, true, TrackTn(0, 0, 0), TrackSegments({0, 4, 6, 7})},
        {6, 32, 20, 0, 6, true, kNoTunnel, TrackSegments({1, 4, 6, 7})},          // direction 2
        kNothing,
        {7, 16, 16, 0, 0, false, kNoTunnel, TrackSegments({0, 4, 5, 6})},
        {8, 20, 32, 6, 0, true, kNoTunnel, TrackSegments({2, 4, 5, 8})},
        {9, 20, 32, 6, 0, true, TrackTn(1, 0, 0), TrackSegments({0, 4, 5, 8})},   // direction 3
        kNothing,
        {10, 16, 16, 0, 16, false, kNoTunnel, TrackSegments({2, 4, 6, 8})},
        {11, 32, 20, 0, 6, true, kNoTunnel, TrackSegments({3, 4, 6, 7})},
    };
    TrackPieceRows<4> piece{};
    for (int i = 0; i < 16; ++i) {
        const Tile& t = tiles[i];
        const TrackImage image = t.image == 0xFF
            ? TrackImage{}
            : TrackBoxImage(TrackColour::Track, static_cast<uint16_t>(base + t.image), t.lx, t.ly, 4, t.bx, t.by, 0);
        piece.rows[i] = TrackTurnTile(image, t.post, supportType, extra, t.tunnel, t.blocked);
    }
    return piece;
}
