// Piece layouts that ride type 88 shares with ride types 0 and 87, light
// tracks laid low on single posts: the tiles of the turns as rows, the
// turns onto the diagonal plain and banked, the S-bends, the seven-tile and four-tile quarter turns plain and banked (the
// banked ones stand their direction-2 images in edge boxes or lids 27 above
// the track, with a front layer on the last tile of direction 1 and the
// first of direction 3), the quarters of the two-quarter pieces, the
// four-tile diagonals and track type 114's device. Each ride type gives its images.
#pragma once

#include <array>
#include <cstddef>

#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride7_shapes.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace light_track_layout {

using T = TrackColour;

constexpr uint8_t kClearance = 32;    // every multi-tile piece
constexpr uint8_t kPostExtra = 6;     // the posts' usual extra
constexpr int8_t kNo = -1;

constexpr uint8_t PostType(int direction) { return (direction & 1) != 0 ? 2 : 1; }

// An image in the edge box in front of the track, L high.
constexpr TrackImage EdgeImage(bool alongY, uint16_t image, uint8_t lz)
{
    return alongY ? TrackBoxImage(T::Track, image, 1, 32, lz, 27, 0, 0) : TrackBoxImage(T::Track, image, 32, 1, lz, 0, 27, 0);
}
constexpr TrackImage TrackBox(bool alongY, uint16_t image)
{
    return alongY ? TrackBoxImage(T::Track, image, 20, 32, 4, 6, 0, 0) : TrackBoxImage(T::Track, image, 32, 20, 4, 0, 6, 0);
}

// ---- The tiles of the turns ----------------------------------------------------------------

// One tile of a piece: the image (0 none), its lengths and box offset, the
// post's segment (kNo none), its support type and extra, the tunnel side
// (kNo none) and the segments it blocks.
struct Tile {
    uint16_t image;
    uint8_t lx, ly, lz;
    int8_t bx, by, bz;
    int8_t post;
    uint8_t postType;
    int8_t side;
    TrackSegmentList blocked;
};
constexpr TrackTileRow TileRow(const Tile& t, uint8_t extra, bool plainAtOrigin)
{
    TrackTileRow row{};
    if (t.image != 0) {
        row.images[0] = TrackBoxImage(T::Track, t.image, t.lx, t.ly, t.lz, t.bx, t.by, t.bz);
        if (plainAtOrigin && t.bx == 0 && t.by == 0 && t.bz == 0)
            row.images[0].call = TrackImageCall::Plain;
    }
    if (t.post != kNo)
        row.supports[0] = TrackPost(static_cast<uint8_t>(t.post), t.postType, extra);
    row.blocked = t.blocked.mask;
    if (t.side != kNo)
        row.tunnels[0] = TrackTn(static_cast<uint8_t>(t.side), 6, 0);
    row.tunnels[1] = kNoTunnel;
    row.clearance = kClearance;
    return row;
}
template <size_t N>
constexpr TrackPieceRows<N> TilePiece(const std::array<Tile, 4 * N>& tiles)
{
    TrackPieceRows<N> piece{};
    for (size_t i = 0; i < tiles.size(); ++i)
        piece.rows[i] = TileRow(tiles[i], kPostExtra, false);
    return piece;
}

// The five-tile turns onto the diagonal: tiles 0 and 1 straight, 2 and 3
// beside the corner tiles 1 and 4 share (3 draws nothing), 4 on the diagonal.
// An image 1 marks a tile that draws; EighthPiece numbers them in order.
constexpr std::array<Tile, 20> kEighthLeftTiles = {{
    {1, 32, 20, 4, 0, 6, 0, 4, 1, 0, {4, 6, 7}},  // 0 0
    {1, 32, 16, 4, 0, 0, 0, -1, 0, -1, {0, 1, 4, 5, 6, 7}},  // 0 1
    {1, 16, 16, 4, 0, 16, 0, -1, 0, -1, {2, 3, 4, 6, 8}},  // 0 2
    {0, 0, 0, 0, 0, 0, 0, -1, 0, -1, {1, 4, 5, 7}},  // 0 3
    {1, 16, 16, 4, 16, 16, 0, 3, 1, -1, {3, 4, 5, 6, 7, 8}},  // 0 4
    {1, 20, 32, 4, 6, 0, 0, 4, 2, -1, {4, 5, 8}},  // 1 0
    {1, 16, 34, 4, 0, 0, 0, -1, 0, -1, {0, 2, 4, 5, 6, 8}},  // 1 1
    {1, 16, 16, 4, 16, 16, 0, -1, 0, -1, {1, 3, 4, 7, 8}},  // 1 2
    {0, 0, 0, 0, 0, 0, 0, -1, 0, -1, {0, 4, 5, 6}},  // 1 3
    {1, 18, 16, 4, 16, 0, 0, 1, 2, -1, {1, 4, 5, 6, 7, 8}},  // 1 4
    {1, 32, 20, 4, 0, 6, 0, 4, 1, -1, {4, 6, 7}},  // 2 0
    {1, 32, 16, 4, 0, 16, 0, -1, 0, -1, {2, 3, 4, 6, 7, 8}},  // 2 1
    {1, 16, 16, 4, 16, 0, 0, -1, 0, -1, {0, 1, 4, 5, 7}},  // 2 2
    {0, 0, 0, 0, 0, 0, 0, -1, 0, -1, {2, 4, 6, 8}},  // 2 3
    {1, 16, 16, 4, 0, 0, 0, 0, 1, -1, {0, 4, 5, 6, 7, 8}},  // 2 4
    {1, 20, 32, 4, 6, 0, 0, 4, 2, 1, {4, 5, 8}},  // 3 0
    {1, 16, 32, 4, 16, 0, 0, -1, 0, -1, {1, 3, 4, 5, 7, 8}},  // 3 1
    {1, 16, 16, 4, 0, 0, 0, -1, 0, -1, {0, 2, 4, 5, 6}},  // 3 2
    {0, 0, 0, 0, 0, 0, 0, -1, 0, -1, {3, 4, 7, 8}},  // 3 3
    {1, 16, 16, 4, 0, 16, 0, 2, 2, -1, {2, 4, 5, 6, 7, 8}},  // 3 4
}};
constexpr std::array<Tile, 20> kEighthRightTiles = {{
    {1, 32, 20, 4, 0, 6, 0, 4, 1, 0, {4, 6, 7}},  // 0 0
    {1, 32, 16, 4, 0, 16, 0, -1, 0, -1, {2, 3, 4, 6, 7, 8}},  // 0 1
    {1, 16, 16, 4, 0, 0, 0, -1, 0, -1, {0, 1, 4, 5, 6}},  // 0 2
    {0, 0, 0, 0, 0, 0, 0, -1, 0, -1, {3, 4, 7, 8}},  // 0 3
    {1, 16, 16, 4, 16, 0, 0, 1, 1, -1, {1, 4, 5, 6, 7, 8}},  // 0 4
    {1, 20, 32, 4, 6, 0, 0, 4, 2, -1, {4, 5, 8}},  // 1 0
    {1, 16, 32, 4, 16, 0, 0, -1, 0, -1, {1, 3, 4, 5, 7, 8}},  // 1 1
    {1, 16, 16, 4, 0, 16, 0, -1, 0, -1, {0, 2, 4, 6, 8}},  // 1 2
    {0, 0, 0, 0, 0, 0, 0, -1, 0, -1, {1, 4, 5, 7}},  // 1 3
    {1, 16, 16, 4, 0, 0, 0, 0, 2, -1, {0, 4, 5, 6, 7, 8}},  // 1 4
    {1, 32, 20, 4, 0, 6, 0, 4, 1, -1, {4, 6, 7}},  // 2 0
    {1, 34, 16, 4, 0, 0, 0, -1, 0, -1, {0, 1, 4, 5, 6, 7}},  // 2 1
    {1, 28, 28, 4, 4, 4, 0, -1, 0, -1, {2, 3, 4, 7, 8}},  // 2 2
    {0, 0, 0, 0, 0, 0, 0, -1, 0, -1, {0, 4, 5, 6}},  // 2 3
    {1, 16, 18, 4, 0, 16, 0, 2, 1, -1, {2, 4, 5, 6, 7, 8}},  // 2 4
    {1, 20, 32, 4, 6, 0, 0, 4, 2, 1, {4, 5, 8}},  // 3 0
    {1, 16, 32, 4, 0, 0, 0, -1, 0, -1, {0, 2, 4, 5, 6, 8}},  // 3 1
    {1, 16, 16, 4, 16, 0, 0, -1, 0, -1, {1, 3, 4, 5, 7}},  // 3 2
    {0, 0, 0, 0, 0, 0, 0, -1, 0, -1, {2, 4, 6, 8}},  // 3 3
    {1, 16, 16, 4, 16, 16, 0, 3, 2, -1, {3, 4, 5, 6, 7, 8}},  // 3 4
}};
// The same turns banked: the walls stand in edge boxes or above the track.
constexpr std::array<Tile, 20> kBankedEighthLeftTiles = {{
    {1, 32, 1, 27, 0, 27, 0, 4, 1, 0, {4, 6, 7}},  // 0 0
    {1, 32, 16, 4, 0, 0, 0, -1, 0, -1, {0, 1, 4, 5, 6, 7}},  // 0 1
    {1, 16, 16, 4, 0, 16, 0, -1, 0, -1, {2, 3, 4, 6, 8}},  // 0 2
    {0, 0, 0, 0, 0, 0, 0, -1, 0, -1, {1, 4, 5, 7}},  // 0 3
    {1, 16, 16, 4, 16, 16, 0, 3, 1, -1, {3, 4, 5, 6, 7, 8}},  // 0 4
    {1, 1, 32, 27, 27, 0, 0, 4, 2, -1, {4, 5, 8}},  // 1 0
    {1, 16, 34, 1, 0, 0, 27, -1, 0, -1, {0, 2, 4, 5, 6, 8}},  // 1 1
    {1, 16, 16, 1, 16, 16, 27, -1, 0, -1, {1, 3, 4, 7, 8}},  // 1 2
    {0, 0, 0, 0, 0, 0, 0, -1, 0, -1, {0, 4, 5, 6}},  // 1 3
    {1, 18, 16, 1, 16, 0, 27, 1, 2, -1, {1, 4, 5, 6, 7, 8}},  // 1 4
    {1, 32, 20, 4, 0, 6, 0, 4, 1, -1, {4, 6, 7}},  // 2 0
    {1, 32, 16, 4, 0, 16, 0, -1, 0, -1, {2, 3, 4, 6, 7, 8}},  // 2 1
    {1, 16, 16, 4, 16, 0, 0, -1, 0, -1, {0, 1, 4, 5, 7}},  // 2 2
    {0, 0, 0, 0, 0, 0, 0, -1, 0, -1, {2, 4, 6, 8}},  // 2 3
    {1, 16, 16, 4, 0, 0, 0, 0, 1, -1, {0, 4, 5, 6, 7, 8}},  // 2 4
    {1, 20, 32, 4, 6, 0, 0, 4, 2, 1, {4, 5, 8}},  // 3 0
    {1, 16, 32, 4, 16, 0, 0, -1, 0, -1, {1, 3, 4, 5, 7, 8}},  // 3 1
    {1, 16, 16, 4, 0, 0, 0, -1, 0, -1, {0, 2, 4, 5, 6}},  // 3 2
    {0, 0, 0, 0, 0, 0, 0, -1, 0, -1, {3, 4, 7, 8}},  // 3 3
    {1, 16, 16, 4, 0, 16, 0, 2, 2, -1, {2, 4, 5, 6, 7, 8}},  // 3 4
}};
constexpr std::array<Tile, 20> kBankedEighthRightTiles = {{
    {1, 32, 20, 4, 0, 6, 0, 4, 1, 0, {4, 6, 7}},  // 0 0
    {1, 32, 16, 4, 0, 16, 0, -1, 0, -1, {2, 3, 4, 6, 7, 8}},  // 0 1
    {1, 16, 16, 4, 0, 0, 0, -1, 0, -1, {0, 1, 4, 5, 6}},  // 0 2
    {0, 0, 0, 0, 0, 0, 0, -1, 0, -1, {3, 4, 7, 8}},  // 0 3
    {1, 16, 16, 4, 16, 0, 0, 1, 1, -1, {1, 4, 5, 6, 7, 8}},  // 0 4
    {1, 20, 32, 4, 6, 0, 0, 4, 2, -1, {4, 5, 8}},  // 1 0
    {1, 16, 32, 4, 16, 0, 0, -1, 0, -1, {1, 3, 4, 5, 7, 8}},  // 1 1
    {1, 16, 16, 4, 0, 16, 0, -1, 0, -1, {0, 2, 4, 6, 8}},  // 1 2
    {0, 0, 0, 0, 0, 0, 0, -1, 0, -1, {1, 4, 5, 7}},  // 1 3
    {1, 16, 16, 4, 0, 0, 0, 0, 2, -1, {0, 4, 5, 6, 7, 8}},  // 1 4
    {1, 32, 1, 27, 0, 27, 0, 4, 1, -1, {4, 6, 7}},  // 2 0
    {1, 34, 16, 1, 0, 0, 27, -1, 0, -1, {0, 1, 4, 5, 6, 7}},  // 2 1
    {1, 28, 28, 1, 4, 4, 27, -1, 0, -1, {2, 3, 4, 7, 8}},  // 2 2
    {0, 0, 0, 0, 0, 0, 0, -1, 0, -1, {0, 4, 5, 6}},  // 2 3
    {1, 16, 18, 1, 0, 16, 27, 2, 1, -1, {2, 4, 5, 6, 7, 8}},  // 2 4
    {1, 1, 32, 27, 27, 0, 0, 4, 2, 1, {4, 5, 8}},  // 3 0
    {1, 16, 32, 4, 0, 0, 0, -1, 0, -1, {0, 2, 4, 5, 6, 8}},  // 3 1
    {1, 16, 16, 4, 16, 0, 0, -1, 0, -1, {1, 3, 4, 5, 7}},  // 3 2
    {0, 0, 0, 0, 0, 0, 0, -1, 0, -1, {2, 4, 6, 8}},  // 3 3
    {1, 16, 16, 4, 16, 16, 0, 3, 2, -1, {3, 4, 5, 6, 7, 8}},  // 3 4
}};
// A turn onto the diagonal from its first image: its drawing tiles' images
// in order, direction by direction.
constexpr TrackPieceRows<5> EighthPiece(std::array<Tile, 20> tiles, uint16_t first)
{
    for (Tile& t : tiles)
        if (t.image != 0)
            t.image = first++;
    return TilePiece<5>(tiles);
}

// The S-bends from their first image, directions 0 and 1 (an image whose
// box starts at its offset is added plain); directions 2 and 3 run them
// backwards. Each post has its own extra.
struct BendTile {
    uint8_t lx, ly, lz;
    int8_t bx, by;
    int8_t post;
    uint8_t postType, extra;
    int8_t side;
    TrackSegmentList blocked;
};
constexpr std::array<BendTile, 16> kBendTiles = {{
    {32, 20, 4, 0, 6, 4, 1, 6, 0, {0, 4, 6, 7}},  // 38 0 0
    {32, 26, 4, 0, 0, 5, 1, 3, -1, {0, 1, 4, 5, 6, 7}},  // 38 0 1
    {32, 26, 4, 0, 6, -1, 0, 0, -1, {2, 3, 4, 6, 7, 8}},  // 38 0 2
    {32, 20, 4, 0, 6, 4, 1, 6, -1, {3, 4, 6, 7}},  // 38 0 3
    {20, 32, 4, 6, 0, 4, 2, 6, -1, {2, 4, 5, 8}},  // 38 1 0
    {26, 32, 4, 0, 0, 6, 2, 6, -1, {0, 2, 4, 5, 6, 8}},  // 38 1 1
    {26, 32, 4, 6, 0, -1, 0, 0, -1, {1, 3, 4, 5, 7, 8}},  // 38 1 2
    {20, 32, 4, 6, 0, 4, 2, 6, 1, {1, 4, 5, 8}},  // 38 1 3
    {32, 20, 4, 0, 6, 4, 1, 6, 0, {2, 4, 6, 7}},  // 39 0 0
    {32, 26, 4, 0, 6, 8, 1, 6, -1, {2, 3, 4, 6, 7, 8}},  // 39 0 1
    {32, 26, 4, 0, 0, -1, 0, 0, -1, {0, 1, 4, 5, 6, 7}},  // 39 0 2
    {32, 20, 4, 0, 6, 4, 1, 6, -1, {1, 4, 6, 7}},  // 39 0 3
    {20, 32, 4, 6, 0, 4, 2, 6, -1, {3, 4, 5, 8}},  // 39 1 0
    {26, 32, 4, 6, 0, 7, 2, 6, -1, {1, 3, 4, 5, 7, 8}},  // 39 1 1
    {26, 32, 4, 0, 0, -1, 0, 0, -1, {0, 2, 4, 5, 6, 8}},  // 39 1 2
    {20, 32, 4, 6, 0, 4, 2, 6, 1, {0, 4, 5, 8}},  // 39 1 3
}};
constexpr TrackPieceRows<4> BendPiece(size_t first, uint16_t image)
{
    TrackPieceRows<4> piece{};
    for (size_t i = 0; i < 8; ++i) {
        const BendTile& b = kBendTiles[first + i];
        const uint16_t n = static_cast<uint16_t>(image + i);
        piece.rows[i] = TileRow({n, b.lx, b.ly, b.lz, b.bx, b.by, 0, b.post, b.postType, b.side, b.blocked}, b.extra, true);
    }
    return TrackPairDirectionsReversed(piece);
}

// ---- Quarter turns -------------------------------------------------------------------------

// The seven-tile quarter turn by direction and drawing tile (0, 2, 3, 5, 6):
// the track box, the box of the banked quarter where it differs (lengths 0:
// the same), the post (support type), the tunnel side, the segments.
struct QuarterTile {
    uint8_t lx, ly;
    int8_t bx, by;
    uint8_t bank[6];   // banked: lx, ly, lz, bx, by, bz
    int8_t post;
    uint8_t postType;
    int8_t side;
    TrackSegmentList blocked;
};
constexpr std::array<QuarterTile, 20> kSevenTiles = {{
    {32, 20, 0, 6, {0, 0, 0, 0, 0, 0}, 4, 1, 0, {2, 4, 6, 7}},  // 0 0
    {32, 16, 0, 16, {0, 0, 0, 0, 0, 0}, -1, 0, -1, {2, 3, 4, 6, 7, 8}},  // 0 2
    {16, 16, 0, 0, {0, 0, 0, 0, 0, 0}, -1, 0, -1, {0, 4, 5, 6}},  // 0 3
    {16, 32, 16, 0, {0, 0, 0, 0, 0, 0}, -1, 0, -1, {1, 3, 4, 5, 7, 8}},  // 0 5
    {20, 32, 6, 0, {0, 0, 0, 0, 0, 0}, 4, 2, 1, {1, 4, 5, 8}},  // 0 6
    {20, 32, 6, 0, {0, 0, 0, 0, 0, 0}, 4, 2, -1, {3, 4, 5, 8}},  // 1 0
    {16, 32, 16, 0, {0, 0, 0, 0, 0, 0}, -1, 0, -1, {1, 3, 4, 5, 7, 8}},  // 1 2
    {16, 16, 0, 16, {0, 0, 0, 0, 0, 0}, -1, 0, -1, {2, 4, 6, 8}},  // 1 3
    {32, 16, 0, 0, {0, 0, 0, 0, 0, 0}, -1, 0, -1, {0, 1, 4, 5, 6, 7}},  // 1 5
    {32, 20, 0, 6, {0, 0, 0, 0, 0, 0}, 4, 1, 0, {0, 4, 6, 7}},  // 1 6
    {32, 20, 0, 6, {32, 1, 27, 0, 27, 0}, 4, 1, -1, {1, 4, 6, 7}},  // 2 0
    {32, 16, 0, 0, {32, 16, 2, 0, 0, 27}, -1, 0, -1, {0, 1, 4, 5, 6, 7}},  // 2 2
    {16, 16, 16, 16, {16, 16, 2, 16, 16, 27}, -1, 0, -1, {3, 4, 7, 8}},  // 2 3
    {16, 32, 0, 0, {16, 32, 2, 0, 0, 27}, -1, 0, -1, {0, 2, 4, 5, 6, 8}},  // 2 5
    {20, 32, 6, 0, {1, 32, 27, 27, 0, 0}, 4, 2, -1, {2, 4, 5, 8}},  // 2 6
    {20, 32, 6, 0, {0, 0, 0, 0, 0, 0}, 4, 2, 1, {0, 4, 5, 8}},  // 3 0
    {16, 32, 0, 0, {0, 0, 0, 0, 0, 0}, -1, 0, -1, {0, 2, 4, 5, 6, 8}},  // 3 2
    {16, 16, 16, 0, {0, 0, 0, 0, 0, 0}, -1, 0, -1, {1, 4, 5, 7}},  // 3 3
    {32, 16, 0, 16, {0, 0, 0, 0, 0, 0}, -1, 0, -1, {2, 3, 4, 6, 7, 8}},  // 3 5
    {32, 20, 0, 6, {0, 0, 0, 0, 0, 0}, 4, 1, -1, {3, 4, 6, 7}},  // 3 6
}};
constexpr std::array<uint8_t, 5> kSevenDrawing = {{0, 2, 3, 5, 6}};

// A quarter turn: its first image, whether it is banked (boxes, and the
// front layers on the last tile of direction 1 and tile 0 of direction 3),
// and for the quarters of the two-quarter pieces the extra segment each end
// blocks, the posts' extras at each end and the tunnels' offsets at each end.
struct Quarter {
    uint16_t base;
    bool banked;
    uint16_t layerLast1, layerFirst3;
    bool half;                 // a quarter of a two-quarter piece
    uint8_t extras[4][2];      // first tile, last tile by direction
    int16_t offsetFirst, offsetLast;
};
// The segment the ends of a two-quarter piece's quarter block beside their own.
constexpr uint8_t kHalfExtraSegment[4][2] = {{8, 7}, {7, 5}, {5, 6}, {6, 8}};

constexpr TrackTileRow QuarterRow(const Quarter& q, int d, int tile, int last, TrackTileRow row)
{
    const bool first = tile == 0;
    const bool end = tile == last;
    if (q.banked && d == 1 && end)
        row.images[1] = EdgeImage(false, q.layerLast1, 27);
    if (q.banked && d == 3 && first)
        row.images[1] = EdgeImage(true, q.layerFirst3, 27);
    if (q.half && (first || end)) {
        row.blocked = static_cast<uint16_t>(row.blocked | 1u << kHalfExtraSegment[d][end ? 1 : 0]);
        row.supports[0].extra = q.extras[d][end ? 1 : 0];
        if (row.tunnels[0].side != kTrackNoTunnel)
            row.tunnels[0].offset = end ? q.offsetLast : q.offsetFirst;
    }
    return row;
}

constexpr TrackPieceRows<7> SevenQuarter(const Quarter& q)
{
    TrackPieceRows<7> piece{};
    for (int d = 0; d < 4; ++d) {
        for (int s = 0; s < 7; ++s)
            piece.rows[d * 7 + s].clearance = kClearance;
        for (int j = 0; j < 5; ++j) {
            const QuarterTile& t = kSevenTiles[d * 5 + j];
            const uint16_t image = static_cast<uint16_t>(q.base + 5 * d + j);
            Tile tile = {image, t.lx, t.ly, 4, t.bx, t.by, 0, t.post, t.postType, t.side, t.blocked};
            if (q.banked && t.bank[0] != 0)
                tile = {image, t.bank[0], t.bank[1], t.bank[2], static_cast<int8_t>(t.bank[3]), static_cast<int8_t>(t.bank[4]),
                        static_cast<int8_t>(t.bank[5]), t.post, t.postType, t.side, t.blocked};
            const int s = kSevenDrawing[static_cast<size_t>(j)];
            piece.rows[d * 7 + s] = QuarterRow(q, d, s, 6, TileRow(tile, kPostExtra, false));
        }
    }
    return piece;
}

// The four-tile quarter turn: the kernel's layout, with the banked boxes of
// direction 2.
constexpr TrackPieceRows<4> FourQuarter(const Quarter& q)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0, j = 0; s < 4; ++s) {
            const TrackQuarterTile& t = kTrackQuarterTurnTiles[static_cast<size_t>(d * 4 + s)];
            if (t.lx == 0) {
                piece.rows[d * 4 + s].clearance = kClearance;
                continue;
            }
            const uint16_t image = static_cast<uint16_t>(q.base + 3 * d + j++);
            Tile tile = {image, t.lx, t.ly, 4, t.bx, t.by, 0, t.post ? int8_t{4} : kNo,
                         static_cast<uint8_t>(t.lx == 32 ? 1 : 2),
                         t.tunnelSide == kTrackNoTunnel ? kNo : static_cast<int8_t>(t.tunnelSide), {}};
            tile.blocked.mask = t.blocked;
            TrackTileRow row = TileRow(tile, kPostExtra, false);
            if (q.banked && d == 2)
                row.images[0] = s == 0 ? EdgeImage(false, image, 27)
                              : s == 3 ? EdgeImage(true, image, 27)
                                       : TrackBoxImage(T::Track, image, 16, 16, 2, 0, 0, 27);
            piece.rows[d * 4 + s] = QuarterRow(q, d, s, 3, row);
        }
    return piece;
}

// ---- The four-tile diagonals ---------------------------------------------------------------

// One image for the whole piece, centred on the corner its tiles share,
// drawn by the tile at that corner's origin; the post on tile 3; each tile
// blocks its corner. By piece: the images by direction, the upper image
// (0 none) with its direction and height, the direction whose image lies in
// a raised box (kNo none), the post (limited brace or plain), its extra, the
// clearance and the clearance of tile 0 in direction 0; then the chain-lift
// pictures' offset, the posts' extra in directions 1 and 3 where it differs
// (0 the same) and an image drawn in the quarter box at the corner's origin
// (0 none).
struct Diagonal {
    uint8_t trackType;
    uint16_t images[4];
    uint16_t upper;
    uint8_t upperDirection;
    int8_t upperZ;
    int8_t raised;
    bool limited;
    uint8_t extra;
    uint8_t clearance, firstClearance;
    uint8_t chain = 0;
    uint8_t extraAlongY = 0;
    uint16_t quarterBoxImage = 0;
};
constexpr TrackImage CornerImage(uint16_t image, uint8_t lz, int16_t bz)
{
    return TrackAt(TrackBoxImage(T::Track, image, 32, 32, lz, -16, -16, bz), -16, -16);
}
// The pieces of a table of diagonals, each drawing its track type.
template <size_t N>
constexpr std::array<TrackTypePiece<TrackPieceRows<4>>, N> DiagonalPieces(const std::array<Diagonal, N>& diagonals)
{
    std::array<TrackTypePiece<TrackPieceRows<4>>, N> pieces{};
    for (size_t i = 0; i < N; ++i) {
        const Diagonal& p = diagonals[i];
        pieces[i].trackType = p.trackType;
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 4; ++s) {
                TrackTileRow& row = pieces[i].piece.rows[d * 4 + s];
                if (s == kTrackDiagonalImageTile[d]) {
                    row.images[0] = p.raised == d ? CornerImage(p.images[d], 1, 27) : CornerImage(p.images[d], 4, 0);
                    if (p.quarterBoxImage != 0 && p.images[d] == p.quarterBoxImage)
                        row.images[0] = TrackAt(TrackBoxImage(T::Track, p.images[d], 16, 16, 4, 0, 0, 0), -16, -16);
                    if (p.upper != 0 && p.upperDirection == d)
                        row.images[1] = CornerImage(p.upper, 1, p.upperZ);
                    row.chainOffset = p.chain;
                }
                if (s == 3) {
                    const auto segment = kTrackDiagonalCorner[d][3];
                    const uint8_t extra = (d & 1) != 0 && p.extraAlongY != 0 ? p.extraAlongY : p.extra;
                    row.supports[0] = p.limited ? TrackLimitedPost(segment, PostType(d), extra)
                                                : TrackPost(segment, PostType(d), extra);
                }
                row.blocked = TrackDiagonalSegments(d, s);
                row.clearance = d == 0 && s == 0 ? p.firstClearance : p.clearance;
            }
    }
    return pieces;
}

// ---- Track type 114 ------------------------------------------------------------------------

// The kernel's: the tunnel first, a fixed floor over the tile, two posts,
// every segment, the thin track 3 up (alongX, and the next image along y),
// then the trackside device 3 up.
constexpr TrackSignalTrack Trackside(uint16_t alongX)
{
    return {.track = {alongX, static_cast<uint16_t>(alongX + 1)}, .postType = {PostType(0), PostType(1)},
            .postExtra = kPostExtra};
}

} // namespace light_track_layout
