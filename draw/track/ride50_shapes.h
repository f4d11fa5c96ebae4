// Piece layouts that ride types 54, 61 and 78 share with ride type 50: the
// four-sequence quarter turn.
#pragma once

#include "draw/track/track_kernel.h"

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

// The quarter turn of track type 43 with its twelve images from base on
// (base + 3 direction + 0, 1, 2 on tiles 0, 2 and 3); sequence 1 draws
// nothing but still raises the general support height.
constexpr TrackPieceRows<4> TrackQuarterTurnRows(uint16_t base, uint8_t supportType, uint16_t extra)
{
    TrackPieceRows<4> piece{};
    uint16_t image = base;
    for (int i = 0; i < 16; ++i) {
        const TrackQuarterTile& t = kTrackQuarterTurnTiles[i];
        const TrackImage track = t.lx == 0
            ? TrackImage{}
            : TrackBoxImage(TrackColour::Track, image++, t.lx, t.ly, 4, t.bx, t.by, 0);
        const TrackTunnel tunnel = t.tunnelSide == kTrackNoTunnel ? kNoTunnel : TrackTn(t.tunnelSide, 0, 0);
        piece.rows[i] = TrackTurnTile(track, t.post, supportType, extra, tunnel, t.blocked);
    }
    return piece;
}
