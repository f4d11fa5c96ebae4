// Piece layouts of ride type 3's raised track that other ride types of the
// same build (ride type 73) lay out alike: the geometry of each tile (image
// offsets, lengths, boxes, segments, tunnel sides) with the image numbers as
// a rule from the piece's first image and the post heights as arguments,
// since those are what differ from one ride type to the next.
//
// Sections: seven-tile turns; four-tile turns; S-bends; ten-tile pieces;
// small rises; the rise over the top; humps; turns to the diagonal; the
// two-by-two pieces of the second run.
#pragma once

#include <array>

#include "draw/track/ride7_shapes.h"
#include "draw/track/track_kernel.h"

// ---- Seven-tile turns ---------------------------------------------------------------------

// The level turns (track types 17 and 23): the image in a box of its own
// where the box does not start at the image offset, posts on the end tiles
// postZ up, tunnel type 3, clearance 48; images first + 5d + k.
constexpr TrackPieceRows<7> RaisedLevelTurnPiece(const RaisedTrack& track, uint16_t first, int8_t postZ)
{
    std::array<RaisedTile, 28> rows{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s) {
            const size_t i = static_cast<size_t>(d * 7 + s);
            const RaisedTurnTile& t = kRaisedLargeTurnTiles[i];
            if (t.lx == 0) {
                rows[i] = RaisedClearance(48);
                continue;
            }
            const uint16_t image = static_cast<uint16_t>(first + 5 * d + RaisedTurnImageStep(s));
            const TrackImage picture = t.bx == 0 && t.by == 0
                ? TrackPlainImage(TrackColour::Track, image, 0, 0, t.lx, t.ly, 4)
                : TrackBoxImage(TrackColour::Track, image, t.lx, t.ly, 4, t.bx, t.by, 0);
            const bool end = s == 0 || s == 6;
            rows[i] = {picture, t.blocked, static_cast<int8_t>(end ? 4 : -1), track.PostType(d), postZ,
                       t.tunnelSide < 0 ? kNoTunnel : TrackTn(static_cast<uint8_t>(t.tunnelSide), 3, 0), 48};
        }
    return RaisedPiece<7>(track, rows);
}
// The rising turns and the falling ones (falling: images first +
// 5((d + 3) & 3) + 4 - k, the ends' tunnels exchanged): every image at its
// offset, posts on the end tiles postZ up, the low end's tunnel type 4 at -8
// and the high end's type 5 at +8, clearance 88, 80 on the middle tile.
constexpr TrackPieceRows<7> RaisedSlopedTurnPiece(const RaisedTrack& track, uint16_t first, bool falling, int8_t postZ)
{
    std::array<RaisedTile, 28> rows{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s) {
            const size_t i = static_cast<size_t>(d * 7 + s);
            const RaisedTurnTile& t = kRaisedLargeTurnTiles[i];
            if (t.lx == 0) {
                rows[i] = RaisedClearance(88);
                continue;
            }
            const int k = RaisedTurnImageStep(s);
            const uint16_t image =
                static_cast<uint16_t>(falling ? first + 5 * ((d + 3) & 3) + 4 - k : first + 5 * d + k);
            const bool end = s == 0 || s == 6;
            const bool low = (s == 0) != falling;
            const uint8_t side = static_cast<uint8_t>(t.tunnelSide);
            const TrackTunnel tunnel = t.tunnelSide < 0 ? kNoTunnel : low ? TrackTn(side, 4, -8) : TrackTn(side, 5, 8);
            rows[i] = {TrackPlainImage(TrackColour::Track, image, t.bx, t.by, t.lx, t.ly, 4), t.blocked,
                       static_cast<int8_t>(end ? 4 : -1), track.PostType(d), postZ, tunnel,
                       static_cast<uint8_t>(s == 3 ? 80 : 88)};
        }
    return RaisedPiece<7>(track, rows);
}

// ---- Four-tile turns ----------------------------------------------------------------------

// Tiles 0, 2 and 3 of the four-tile turn by direction (tile 1 draws
// nothing): the image's lengths and box offset (the image offset of the
// turns whose images start at their box), the segments, the side of the
// tunnel mouth (-1 none).
inline constexpr std::array<RaisedTurnTile, 12> kRaisedQuarterTiles = {{
    {32, 20, 0, 6, {2, 4, 5, 6, 7}, 0},                          // direction 0
    {16, 16, 16, 16, {3, 4, 7, 8}, -1},
    {20, 32, 6, 0, {1, 4, 5, 6, 8}, 1},
    {20, 32, 6, 0, {3, 4, 5, 6, 8}, -1},                         // direction 1
    {16, 16, 16, 0, {1, 4, 5, 7}, -1},
    {32, 20, 0, 6, {0, 4, 6, 7, 8}, 0},
    {32, 20, 0, 6, {1, 4, 6, 7, 8}, -1},                         // direction 2
    {16, 16, 0, 0, {0, 4, 5, 6}, -1},
    {20, 32, 6, 0, {2, 4, 5, 7, 8}, -1},
    {20, 32, 6, 0, {0, 4, 5, 7, 8}, 1},                          // direction 3
    {16, 16, 0, 16, {2, 4, 6, 8}, -1},
    {32, 20, 0, 6, {3, 4, 5, 6, 7}, -1},
}};
// The level turns (track types 43 and 45): images first + 3d + j, the one
// whose box starts at the image offset drawn there unless boxEverywhere,
// posts on the end tiles postZ up, tunnel type 3, clearance 48.
constexpr TrackPieceRows<4> RaisedLevelQuarterPiece(const RaisedTrack& track, uint16_t first, int8_t postZ,
                                                    bool boxEverywhere)
{
    std::array<RaisedTile, 16> rows{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            const size_t i = static_cast<size_t>(d * 4 + s);
            if (s == 1) {
                rows[i] = RaisedClearance(48);
                continue;
            }
            const int j = s == 0 ? 0 : s - 1;
            const RaisedTurnTile& t = kRaisedQuarterTiles[static_cast<size_t>(d * 3 + j)];
            const uint16_t image = static_cast<uint16_t>(first + 3 * d + j);
            const TrackImage picture = !boxEverywhere && t.bx == 0 && t.by == 0
                ? TrackPlainImage(TrackColour::Track, image, 0, 0, t.lx, t.ly, 4)
                : TrackBoxImage(TrackColour::Track, image, t.lx, t.ly, 4, t.bx, t.by, 0);
            rows[i] = {picture, t.blocked, static_cast<int8_t>(s == 2 ? -1 : 4), track.PostType(d), postZ,
                       t.tunnelSide < 0 ? kNoTunnel : TrackTn(static_cast<uint8_t>(t.tunnelSide), 3, 0), 48};
        }
    return RaisedPiece<4>(track, rows);
}
// The rising and falling turns (track types 47 and 49; falling: the ends'
// tunnels exchanged): images first + 2d (+ 1 on tile 3) at their offsets
// on the end tiles only, posts postZ up, the low end's tunnel type 4 at -8
// and the high end's type 5 at +8, clearance 88, 72 on the middle tiles.
constexpr TrackPieceRows<4> RaisedSlopedQuarterPiece(const RaisedTrack& track, uint16_t first, bool falling,
                                                     int8_t postZ)
{
    std::array<RaisedTile, 16> rows{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            const size_t i = static_cast<size_t>(d * 4 + s);
            if (s == 1 || s == 2) {
                rows[i] = RaisedClearance(72);
                continue;
            }
            const RaisedTurnTile& t = kRaisedQuarterTiles[static_cast<size_t>(d * 3 + (s == 0 ? 0 : 2))];
            const uint16_t image = static_cast<uint16_t>(first + 2 * d + (s == 3 ? 1 : 0));
            const bool low = (s == 0) != falling;
            const uint8_t side = static_cast<uint8_t>(t.tunnelSide);
            const TrackTunnel tunnel = t.tunnelSide < 0 ? kNoTunnel : low ? TrackTn(side, 4, -8) : TrackTn(side, 5, 8);
            rows[i] = {TrackPlainImage(TrackColour::Track, image, t.bx, t.by, t.lx, t.ly, 4), t.blocked, 4,
                       track.PostType(d), postZ, tunnel, 88};
        }
    return RaisedPiece<4>(track, rows);
}

// ---- S-bends ------------------------------------------------------------------------------

// The tiles of the S-bends in directions 0 and 1 (directions 2 and 3 draw
// them from the other end): lengths, box offset (none: the box at the image
// offset), segments, the post's segment (-1 none), the tunnel side (-1 none).
struct RaisedSBendTile {
    uint8_t lx, ly;
    int8_t bx, by;
    TrackSegmentList blocked;
    int8_t post;
    int8_t tunnelSide;
};
inline constexpr std::array<RaisedSBendTile, 8> kRaisedSBendLeftTiles = {{
    {32, 20, 0, 6, {0, 4, 6, 7}, 4, 0},                          // direction 0
    {32, 26, 0, 0, {0, 1, 4, 5, 6, 7}, 5, -1},
    {32, 26, 0, 6, {2, 3, 4, 6, 7, 8}, -1, -1},
    {32, 20, 0, 6, {3, 4, 6, 7}, 4, -1},
    {20, 32, 6, 0, {2, 4, 5, 8}, 4, -1},                         // direction 1
    {26, 32, 0, 0, {0, 2, 4, 5, 6, 8}, 6, -1},
    {26, 32, 6, 0, {1, 3, 4, 5, 7, 8}, -1, -1},
    {20, 32, 6, 0, {1, 4, 5, 8}, 4, 1},
}};                                                              // 38
inline constexpr std::array<RaisedSBendTile, 8> kRaisedSBendRightTiles = {{
    {32, 20, 0, 6, {2, 4, 6, 7}, 4, 0},                          // direction 0
    {32, 26, 0, 6, {2, 3, 4, 6, 7, 8}, 8, -1},
    {32, 26, 0, 0, {0, 1, 4, 5, 6, 7}, -1, -1},
    {32, 20, 0, 6, {1, 4, 6, 7}, 4, -1},
    {20, 32, 6, 0, {3, 4, 5, 8}, 4, -1},                         // direction 1
    {26, 32, 6, 0, {1, 3, 4, 5, 7, 8}, 7, -1},
    {26, 32, 0, 0, {0, 2, 4, 5, 6, 8}, -1, -1},
    {20, 32, 6, 0, {0, 4, 5, 8}, 4, 1},
}};                                                              // 39
// Images first + 4d + s, posts postZ up, tunnel type 3, clearance 48.
constexpr TrackPieceRows<4> RaisedSBendPiece(const RaisedTrack& track, const std::array<RaisedSBendTile, 8>& tiles,
                                             uint16_t first, int8_t postZ)
{
    std::array<RaisedTile, 16> rows{};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const RaisedSBendTile& t = tiles[i];
        const uint16_t image = static_cast<uint16_t>(first + i);
        const TrackImage picture = t.bx == 0 && t.by == 0
            ? TrackPlainImage(TrackColour::Track, image, 0, 0, t.lx, t.ly, 4)
            : TrackBoxImage(TrackColour::Track, image, t.lx, t.ly, 4, t.bx, t.by, 0);
        rows[i] = {picture, t.blocked, t.post, track.PostType(static_cast<int>(i / 4)), postZ,
                   t.tunnelSide < 0 ? kNoTunnel : TrackTn(static_cast<uint8_t>(t.tunnelSide), 3, 0), 48};
    }
    for (size_t i = tiles.size(); i < rows.size(); ++i)
        rows[i] = RaisedClearance(48);
    return TrackPairDirectionsReversed(RaisedPiece<4>(track, rows));
}

// ---- Ten-tile pieces ----------------------------------------------------------------------

// A tile of the ten-tile pieces: the image at height + z, its offset,
// lengths and box, the segments, the post's segment (-1 none), the tunnel,
// the clearance.
struct RaisedTallTile {
    int8_t z;
    int8_t ox, oy;
    uint8_t lx, ly, lz;
    int8_t bx, by;
    int16_t bz;
    TrackSegmentList blocked;
    int8_t post;
    TrackTunnel tunnel;
    uint8_t clearance;
};
// Directions 0 and 1, sequences 0-3 and 6-9 (4 and 5 only clear, 64).
inline constexpr TrackSegmentList kRaisedAllSegments = {0, 1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr std::array<RaisedTallTile, 16> kRaisedTallLeftTiles = {{
    {29, 0, 6, 32, 2, 4, 0, 29, 0, {0, 1, 3, 4, 5, 6, 7, 8}, 6, TrackTn(0, 4, -8), 72},   // direction 0
    {29, 0, 0, 32, 2, 4, 0, 29, 0, kRaisedAllSegments, -1, kNoTunnel, 88},
    {2, 16, 0, 5, 2, 120, 16, 29, 0, {1, 4, 5, 7}, -1, kNoTunnel, 168},
    {34, 0, 0, 32, 2, 4, 0, 0, -40, {0, 1, 4, 5, 6, 7}, -1, kNoTunnel, 64},
    {34, 0, 16, 32, 2, 4, 0, 0, -40, {2, 3, 4, 6, 7, 8}, -1, kNoTunnel, 64},
    {2, 10, 16, 4, 2, 120, 10, 0, 0, {2, 4, 6, 8}, -1, kNoTunnel, 168},
    {29, 0, 6, 32, 2, 4, 0, 0, 0, kRaisedAllSegments, -1, kNoTunnel, 88},
    {29, 0, 6, 32, 2, 4, 0, 29, 0, {0, 2, 3, 4, 5, 6, 7, 8}, 7, kNoTunnel, 72},
    {29, 6, 0, 2, 32, 4, 29, 0, 0, {0, 1, 2, 4, 5, 6, 7, 8}, 8, kNoTunnel, 72},         // direction 1
    {29, 14, 0, 2, 32, 64, 29, 0, 0, kRaisedAllSegments, -1, kNoTunnel, 88},
    {2, 0, 12, 2, 32, 120, -6, 0, 0, {0, 4, 5, 6}, -1, kNoTunnel, 168},
    {34, 0, 0, 2, 2, 4, 0, 0, -40, {0, 2, 4, 5, 6, 8}, -1, kNoTunnel, 64},
    {34, 16, 0, 2, 2, 4, 0, 0, -40, {1, 3, 4, 5, 7, 8}, -1, kNoTunnel, 64},
    {2, 16, 16, 2, 2, 120, 29, 29, 0, {3, 4, 7, 8}, -1, kNoTunnel, 168},
    {29, 6, 0, 2, 2, 4, 20, 29, 0, kRaisedAllSegments, -1, kNoTunnel, 88},
    {29, 6, 0, 10, 32, 8, 6, 0, 16, {1, 2, 3, 4, 5, 6, 7, 8}, 5, TrackTn(1, 4, -8), 72},
}};                                                                                        // 40
inline constexpr std::array<RaisedTallTile, 16> kRaisedTallRightTiles = {{
    {29, 0, 6, 32, 10, 8, 0, 6, 16, {1, 2, 3, 4, 5, 6, 7, 8}, 6, TrackTn(0, 4, -8), 72},  // direction 0
    {29, 0, 6, 2, 2, 4, 29, 20, 0, kRaisedAllSegments, -1, kNoTunnel, 88},
    {2, 16, 16, 2, 2, 120, 29, 29, 0, {3, 4, 7, 8}, -1, kNoTunnel, 168},
    {34, 0, 16, 2, 2, 4, 0, 0, -40, {2, 3, 4, 6, 7, 8}, -1, kNoTunnel, 64},
    {34, 0, 0, 2, 2, 4, 0, 0, -40, {0, 1, 4, 5, 6, 7}, -1, kNoTunnel, 64},
    {2, 12, 0, 32, 2, 120, 0, -6, 0, {0, 4, 5, 6}, -1, kNoTunnel, 168},
    {29, 0, 14, 32, 2, 64, 0, 29, 0, kRaisedAllSegments, -1, kNoTunnel, 88},
    {29, 0, 6, 32, 2, 4, 0, 29, 0, {0, 1, 2, 4, 5, 6, 7, 8}, 7, kNoTunnel, 72},
    {29, 6, 0, 2, 32, 4, 29, 0, 0, {0, 1, 3, 4, 5, 6, 7, 8}, 8, kNoTunnel, 72},         // direction 1
    {29, 6, 0, 2, 32, 4, 0, 0, 0, kRaisedAllSegments, -1, kNoTunnel, 88},
    {2, 16, 10, 2, 4, 120, 0, 10, 0, {1, 4, 5, 7}, -1, kNoTunnel, 168},
    {34, 16, 0, 2, 32, 4, 0, 0, -40, {1, 3, 4, 5, 7, 8}, -1, kNoTunnel, 64},
    {34, 0, 0, 2, 32, 4, 0, 0, -40, {0, 2, 4, 5, 6, 8}, -1, kNoTunnel, 64},
    {2, 0, 16, 2, 5, 120, 29, 16, 0, {2, 4, 6, 8}, -1, kNoTunnel, 168},
    {29, 0, 0, 2, 32, 4, 29, 0, 0, kRaisedAllSegments, -1, kNoTunnel, 88},
    {29, 6, 0, 2, 32, 4, 29, 0, 0, {0, 2, 3, 4, 5, 6, 7, 8}, 5, TrackTn(1, 4, -8), 72},
}};                                                                                        // 41
// Images first + 8d + k, or first - 8d - k (countingDown; k = 0-7 over the
// tiles that draw), posts postZ up; directions 2 and 3 draw 0 and 1 from
// the other end.
constexpr TrackPieceRows<10> RaisedTenTilePiece(const RaisedTrack& track, const std::array<RaisedTallTile, 16>& tiles,
                                                uint16_t first, bool countingDown, int8_t postZ)
{
    TrackPieceRows<10> piece{};
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 10; ++s) {
            TrackTileRow row{};
            row.tunnels[0] = row.tunnels[1] = kNoTunnel;
            row.order = TrackRowOrder::SegmentsFirst;
            if (s == 4 || s == 5) {
                row.clearance = 64;
            } else {
                const int k = s < 4 ? s : s - 2;
                const RaisedTallTile& t = tiles[static_cast<size_t>(d * 8 + k)];
                const uint16_t image = static_cast<uint16_t>(countingDown ? first - 8 * d - k : first + 8 * d + k);
                row.images[0] = TrackRaised(
                    TrackAt(TrackBoxImage(TrackColour::Track, image, t.lx, t.ly, t.lz, t.bx, t.by, t.bz), t.ox, t.oy),
                    t.z);
                row.blocked = t.blocked.mask;
                if (t.post >= 0)
                    row.supports[0] = TrackPost(static_cast<uint8_t>(t.post), track.PostType(d), 0, postZ);
                row.tunnels[0] = t.tunnel;
                row.clearance = t.clearance;
            }
            piece.rows[static_cast<size_t>(d * 10 + s)] = row;
        }
    return TrackPairDirectionsReversed(piece);
}

// ---- Small rises --------------------------------------------------------------------------

// Track types 52 to 55: three tiles along the axis covering one edge each
// (blocked by direction 0 and 1), images first + 6d + s at (0, 6) or (6, 0).
// Rising pieces: the post on the first tile postZ up after its segments,
// the low last tile at the element's own height with its post first;
// falling pieces the other way round. Tunnels at direction 0's first tile
// and direction 1's last. Directions 2 and 3 are the partner's (WithPartner).
constexpr TrackPieceRows<3> RaisedSmallRisePiece(const RaisedTrack& track, uint16_t first, const uint16_t (&blocked)[2],
                                                 bool rising, int8_t postZ)
{
    TrackPieceRows<3> piece{};
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 3; ++s) {
            TrackTileRow row{};
            const bool low = s == (rising ? 2 : 0);
            const bool high = s == (rising ? 0 : 2);
            const uint16_t image = static_cast<uint16_t>(first + 6 * d + s);
            row.images[0] = TrackRaised(TrackPlainImage(TrackColour::Track, image, static_cast<int8_t>(d ? 6 : 0),
                                                        static_cast<int8_t>(d ? 0 : 6), static_cast<uint8_t>(d ? 20 : 32),
                                                        static_cast<uint8_t>(d ? 32 : 20), 4),
                                        static_cast<int8_t>(low ? 0 : track.railZ));
            row.blocked = blocked[d];
            if (low || high)
                row.supports[0] = TrackPost(4, track.PostType(d), 0, static_cast<int8_t>(low ? 0 : postZ));
            row.order = low ? TrackRowOrder::ImagesFirst : TrackRowOrder::SegmentsFirst;
            row.tunnels[0] = (d == 0 && s == 0) ? TrackTn(0, 3, 0) : (d == 1 && s == 2) ? TrackTn(1, 3, 0) : kNoTunnel;
            row.tunnels[1] = kNoTunnel;
            row.clearance = 48;
            piece.rows[static_cast<size_t>(d * 3 + s)] = row;
        }
    return piece;
}
// Directions 2 and 3 draw the partner's directions 0 and 1 from the other end.
constexpr TrackPieceRows<3> RaisedWithPartner(const TrackPieceRows<3>& own, const TrackPieceRows<3>& partner)
{
    TrackPieceRows<3> piece = own;
    for (int d = 2; d < 4; ++d)
        for (int s = 0; s < 3; ++s)
            piece.rows[static_cast<size_t>(d * 3 + s)] = partner.At(d - 2, 2 - s);
    return piece;
}
// The edges the small rises cover: the high-y side, then round.
inline constexpr uint16_t kRaisedRiseEdges[2][2] = {
    {TrackSegments({2, 3, 4, 6, 7, 8}), TrackSegments({1, 3, 4, 5, 7, 8})},   // 52, 55
    {TrackSegments({0, 1, 4, 5, 6, 7}), TrackSegments({0, 2, 4, 5, 6, 8})},   // 54, 53
};

// ---- The rise over the top ----------------------------------------------------------------

// A tile with its image at height + z, offset, lengths and box.
struct RaisedBoxTile {
    int8_t z;
    int8_t ox, oy;
    uint8_t lx, ly, lz;
    int8_t bx, by;
    int16_t bz;
    TrackSegmentList blocked;
    int8_t post;             // segment, -1 none
    TrackTunnel tunnel;
    uint8_t clearance;
};
// Track type 56 by direction and tile: images first + s, first + 8 + s,
// first + 7 - s and first + 15 - s in directions 0 to 3; the first tile's
// post postZ up.
inline constexpr std::array<RaisedBoxTile, 16> kRaisedOverTopTiles = {{
    {29, 0, 6, 32, 20, 4, 0, 6, 16, {4, 6, 7}, 6, TrackTn(0, 4, -8), 72},               // direction 0
    {29, 0, 0, 32, 2, 4, 0, 29, 0, kRaisedAllSegments, -1, kNoTunnel, 88},
    {2, 16, 0, 5, 2, 120, 16, 29, 0, {1, 3, 4, 5, 7, 8}, -1, kNoTunnel, 168},
    {34, 0, 0, 32, 20, 4, 0, 6, 0, {4, 6, 7}, -1, TrackTn(0, 3, 32), 64},
    {29, 6, 0, 20, 32, 4, 6, 0, 16, {4, 5, 8}, 8, kNoTunnel, 72},                        // direction 1
    {29, 14, 0, 2, 32, 64, 29, 0, 0, kRaisedAllSegments, -1, kNoTunnel, 88},
    {2, 0, 12, 2, 32, 120, -6, 0, 0, {0, 4, 5, 6, 7}, -1, kNoTunnel, 168},
    {34, 0, 0, 2, 2, 4, 0, 0, -40, {4, 5, 8}, -1, kNoTunnel, 64},
    {29, 0, 6, 32, 20, 4, 0, 6, 16, {4, 6, 7}, 7, kNoTunnel, 72},                        // direction 2
    {29, 0, 6, 32, 2, 4, 0, 0, 0, kRaisedAllSegments, -1, kNoTunnel, 88},
    {2, 10, 16, 4, 2, 120, 10, 0, 0, {0, 2, 4, 5, 6, 8}, -1, kNoTunnel, 168},
    {34, 0, 16, 32, 2, 4, 0, 0, -40, {4, 6, 7}, -1, kNoTunnel, 64},
    {29, 6, 0, 20, 32, 4, 6, 0, 16, {4, 5, 8}, 5, TrackTn(1, 4, -8), 72},                // direction 3
    {29, 6, 0, 2, 2, 4, 20, 29, 0, kRaisedAllSegments, -1, kNoTunnel, 88},
    {2, 16, 16, 2, 2, 120, 29, 29, 0, {2, 3, 4, 6, 7, 8}, -1, kNoTunnel, 168},
    {34, 16, 0, 20, 32, 4, 6, 0, 0, {4, 5, 8}, -1, TrackTn(1, 3, 32), 64},
}};
// The rows of a table of box tiles (N tiles a direction), the posts postZ up
// after the segments, images as image(d, s) gives.
template <size_t N, class Image>
constexpr TrackPieceRows<N> RaisedBoxTilePiece(const RaisedTrack& track, const std::array<RaisedBoxTile, 4 * N>& tiles,
                                               int8_t postZ, Image image)
{
    TrackPieceRows<N> piece{};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const RaisedBoxTile& t = tiles[i];
        const int d = static_cast<int>(i / N);
        TrackTileRow row{};
        row.images[0] = TrackRaised(TrackAt(TrackBoxImage(TrackColour::Track, image(d, static_cast<int>(i % N)), t.lx,
                                                          t.ly, t.lz, t.bx, t.by, t.bz),
                                            t.ox, t.oy),
                                    t.z);
        row.blocked = t.blocked.mask;
        if (t.post >= 0)
            row.supports[0] = TrackPost(static_cast<uint8_t>(t.post), track.PostType(d), 0, postZ);
        row.order = TrackRowOrder::SegmentsFirst;
        row.tunnels[0] = t.tunnel;
        row.tunnels[1] = kNoTunnel;
        row.clearance = t.clearance;
        piece.rows[i] = row;
    }
    return piece;
}
constexpr TrackPieceRows<4> RaisedOverTopPiece(const RaisedTrack& track, uint16_t first, int8_t postZ)
{
    return RaisedBoxTilePiece<4>(track, kRaisedOverTopTiles, postZ, [first](int d, int s) {
        constexpr int kStart[4] = {0, 8, 7, 15};
        return static_cast<uint16_t>(first + kStart[d] + ((d == 2 || d == 3) ? -s : s));
    });
}

// ---- Humps --------------------------------------------------------------------------------

// Track types 58 and 59: three tiles round a corner over a small hump; by
// direction, the segments and tunnels of the first tile and the last.
struct RaisedHumpEnds {
    uint16_t blocked[4][2];
    TrackTunnel tunnels[4][2];
};
inline constexpr RaisedHumpEnds kRaisedHumpLeftEnds = {{
    {TrackSegments({0, 2, 3, 4, 6, 7, 8}), TrackSegments({0, 2, 3, 4, 5, 6, 8})},
    {TrackSegments({1, 2, 3, 4, 5, 7, 8}), TrackSegments({1, 2, 3, 4, 6, 7, 8})},
    {TrackSegments({0, 1, 3, 4, 5, 6, 7}), TrackSegments({0, 1, 3, 4, 5, 7, 8})},
    {TrackSegments({0, 1, 2, 4, 5, 6, 8}), TrackSegments({0, 1, 2, 4, 5, 6, 7})},
}, {
    {TrackTn(0, 3, 0), kNoTunnel}, {kNoTunnel, kNoTunnel}, {kNoTunnel, TrackTn(1, 3, 40)},
    {TrackTn(1, 3, 0), TrackTn(0, 3, 40)},
}};                                                              // 58
inline constexpr RaisedHumpEnds kRaisedHumpRightEnds = {{
    {TrackSegments({0, 1, 2, 4, 5, 6, 7}), TrackSegments({0, 1, 2, 4, 5, 6, 8})},
    {TrackSegments({0, 2, 3, 4, 5, 6, 8}), TrackSegments({0, 2, 3, 4, 6, 7, 8})},
    {TrackSegments({1, 2, 3, 4, 6, 7, 8}), TrackSegments({1, 2, 3, 4, 5, 7, 8})},
    {TrackSegments({0, 1, 3, 4, 5, 7, 8}), TrackSegments({0, 1, 3, 4, 5, 6, 7})},
}, {
    {TrackTn(0, 3, 0), TrackTn(1, 3, 40)}, {kNoTunnel, TrackTn(0, 3, 40)}, {kNoTunnel, kNoTunnel},
    {TrackTn(1, 3, 0), kNoTunnel},
}};                                                              // 59
// Images first + 3d + s; the first tile's post startPostZ up after its
// segments, the middle tile covers every segment, the last tile's post
// endPostZ up before its segments.
constexpr TrackPieceRows<3> RaisedHumpPiece(const RaisedTrack& track, uint16_t first, const RaisedHumpEnds& ends,
                                            int8_t startPostZ, int8_t endPostZ)
{
    TrackPieceRows<3> piece{};
    for (int d = 0; d < 4; ++d) {
        const bool alongY = (d & 1) != 0;
        const auto image = [&](int s) { return static_cast<uint16_t>(first + 3 * d + s); };
        TrackTileRow start{};
        start.images[0] = TrackRaised(alongY ? TrackBoxImage(TrackColour::Track, image(0), 20, 32, 4, 6, 0, 4)
                                             : TrackBoxImage(TrackColour::Track, image(0), 32, 20, 4, 0, 6, 4),
                                      track.railZ);
        start.blocked = ends.blocked[d][0];
        start.supports[0] = TrackPost(4, track.PostType(d), 0, startPostZ);
        start.order = TrackRowOrder::SegmentsFirst;
        start.tunnels[0] = ends.tunnels[d][0];
        start.tunnels[1] = kNoTunnel;
        start.clearance = 64;
        TrackTileRow middle{};
        middle.images[0] = TrackRaised(TrackBoxImage(TrackColour::Track, image(1), 20, 20, 4, 6, 6, 10), 14);
        middle.blocked = kSegmentsAll;
        middle.tunnels[0] = middle.tunnels[1] = kNoTunnel;
        middle.clearance = 88;
        TrackTileRow last{};
        last.images[0] = TrackRaised(alongY ? TrackBoxImage(TrackColour::Track, image(2), 32, 20, 4, 0, 6, 10)
                                            : TrackBoxImage(TrackColour::Track, image(2), 20, 32, 4, 6, 0, 10),
                                     track.railZ);
        last.blocked = ends.blocked[d][1];
        last.supports[0] = TrackPost(4, track.PostType(d), 0, endPostZ);
        last.order = TrackRowOrder::ImagesFirst;
        last.tunnels[0] = ends.tunnels[d][1];
        last.tunnels[1] = kNoTunnel;
        last.clearance = 64;
        piece.rows[static_cast<size_t>(d * 3)] = start;
        piece.rows[static_cast<size_t>(d * 3 + 1)] = middle;
        piece.rows[static_cast<size_t>(d * 3 + 2)] = last;
    }
    return piece;
}

// ---- Turns to the diagonal ----------------------------------------------------------------

// The five-tile turns to the diagonal by direction and tile (image 1: the
// tile draws, 0: it does not; RaisedEighthNumbered gives the images first +
// 4d + k): lengths, box, segments, post segment.
inline constexpr std::array<RaisedEighthTile, 20> kRaisedEighthLeftTiles = {{
    {1, 32, 20, 0, 6, {4, 6, 7}, 4},                             // direction 0
    {1, 32, 16, 0, 0, {0, 1, 4, 5, 6, 7}, -1},
    {1, 16, 16, 0, 16, {2, 3, 4, 6, 8}, -1},
    {0, 0, 0, 0, 0, {1, 4, 5, 7}, -1},
    {1, 16, 16, 16, 16, {3, 4, 5, 6, 7, 8}, 3},
    {1, 20, 32, 6, 0, {4, 5, 8}, 4},                             // direction 1
    {1, 16, 34, 0, 0, {0, 2, 4, 5, 6, 8}, -1},
    {1, 16, 16, 16, 16, {1, 3, 4, 7, 8}, -1},
    {0, 0, 0, 0, 0, {0, 4, 5, 6}, -1},
    {1, 18, 16, 16, 0, {1, 4, 5, 6, 7, 8}, 1},
    {1, 32, 20, 0, 6, {4, 6, 7}, 4},                             // direction 2
    {1, 32, 16, 0, 16, {2, 3, 4, 6, 7, 8}, -1},
    {1, 16, 16, 16, 0, {0, 1, 4, 5, 7}, -1},
    {0, 0, 0, 0, 0, {2, 4, 6, 8}, -1},
    {1, 16, 16, 0, 0, {0, 4, 5, 6, 7, 8}, 0},
    {1, 20, 32, 6, 0, {4, 5, 8}, 4},                             // direction 3
    {1, 16, 32, 16, 0, {1, 3, 4, 5, 7, 8}, -1},
    {1, 16, 16, 0, 0, {0, 2, 4, 5, 6}, -1},
    {0, 0, 0, 0, 0, {3, 4, 7, 8}, -1},
    {1, 16, 16, 0, 16, {2, 4, 5, 6, 7, 8}, 2},
}};                                                              // 133
inline constexpr std::array<RaisedEighthTile, 20> kRaisedEighthRightTiles = {{
    {1, 32, 20, 0, 6, {4, 6, 7}, 4},                             // direction 0
    {1, 32, 16, 0, 16, {2, 3, 4, 6, 7, 8}, -1},
    {1, 16, 16, 0, 0, {0, 1, 4, 5, 6}, -1},
    {0, 0, 0, 0, 0, {3, 4, 7, 8}, -1},
    {1, 16, 16, 16, 0, {1, 4, 5, 6, 7, 8}, 1},
    {1, 20, 32, 6, 0, {4, 5, 8}, 4},                             // direction 1
    {1, 16, 32, 16, 0, {1, 3, 4, 5, 7, 8}, -1},
    {1, 16, 16, 0, 16, {0, 2, 4, 6, 8}, -1},
    {0, 0, 0, 0, 0, {1, 4, 5, 7}, -1},
    {1, 16, 16, 0, 0, {0, 4, 5, 6, 7, 8}, 0},
    {1, 32, 20, 0, 6, {4, 6, 7}, 4},                             // direction 2
    {1, 34, 16, 0, 0, {0, 1, 4, 5, 6, 7}, -1},
    {1, 28, 28, 4, 4, {2, 3, 4, 7, 8}, -1},
    {0, 0, 0, 0, 0, {0, 4, 5, 6}, -1},
    {1, 16, 18, 0, 16, {2, 4, 5, 6, 7, 8}, 2},
    {1, 20, 32, 6, 0, {4, 5, 8}, 4},                             // direction 3
    {1, 16, 32, 0, 0, {0, 2, 4, 5, 6, 8}, -1},
    {1, 16, 16, 16, 0, {1, 3, 4, 5, 7}, -1},
    {0, 0, 0, 0, 0, {2, 4, 6, 8}, -1},
    {1, 16, 16, 16, 16, {3, 4, 5, 6, 7, 8}, 3},
}};                                                              // 134
// The segment more each end tile of the wider turns (track types 137 and
// 138) covers, by direction: sequence 0's, sequence 4's.
inline constexpr int kRaisedEighthLeftWider[4][2] = {{8, 2}, {7, 3}, {5, 1}, {6, 0}};   // 137
inline constexpr int kRaisedEighthRightWider[4][2] = {{5, 0}, {6, 2}, {8, 1}, {7, 1}};  // 138
// The tiles with their images first + 4d + k.
constexpr std::array<RaisedEighthTile, 20> RaisedEighthNumbered(std::array<RaisedEighthTile, 20> tiles, uint16_t first)
{
    for (int d = 0; d < 4; ++d)
        for (int s = 0, k = 0; s < 5; ++s) {
            RaisedEighthTile& t = tiles[static_cast<size_t>(d * 5 + s)];
            if (t.image != 0)
                t.image = static_cast<uint16_t>(first + 4 * d + k++);
        }
    return tiles;
}
// The same tiles with one segment more on the end tiles.
constexpr std::array<RaisedEighthTile, 20> RaisedEighthWider(std::array<RaisedEighthTile, 20> tiles,
                                                             const int (&more)[4][2])
{
    for (int d = 0; d < 4; ++d) {
        tiles[static_cast<size_t>(d * 5)].blocked.mask |= static_cast<uint16_t>(1u << more[d][0]);
        tiles[static_cast<size_t>(d * 5 + 4)].blocked.mask |= static_cast<uint16_t>(1u << more[d][1]);
    }
    return tiles;
}

// ---- The two-by-two pieces of the second run ----------------------------------------------

// Four tiles round their shared corner (RaisedDiagonalPiece) without lift
// chain pictures, a plain post; the lowest pieces' post tile covers one side
// corner more, the far end of the edge it shares with the tile of sequence
// 1 (the first kind) or of sequence 2 (the second), by direction.
struct RaisedDiagonalRun {
    uint16_t first;
    bool turned;                 // direction d draws first + ((d + 2) & 3)
    int8_t boxZ;
    int8_t postZ;
    uint8_t clearance;
    std::array<int8_t, 4> sideCorner;   // -1 none
};
inline constexpr std::array<int8_t, 4> kRaisedSideCornerFirstKind = {{3, 1, 0, 2}};
inline constexpr std::array<int8_t, 4> kRaisedSideCornerSecondKind = {{0, 2, 3, 1}};
inline constexpr std::array<int8_t, 4> kRaisedNoSideCorner = {{-1, -1, -1, -1}};
constexpr TrackPieceRows<4> RaisedDiagonalRunPiece(const RaisedTrack& track, const RaisedDiagonalRun& r)
{
    RaisedDiagonal p = {{}, r.boxZ, TrackSupport::Post, r.postZ, {0, 0}, r.clearance, 0};
    for (int d = 0; d < 4; ++d)
        p.images[d] = static_cast<uint16_t>(r.first + (r.turned ? (d + 2) & 3 : d));
    TrackPieceRows<4> piece = RaisedDiagonalPiece(track, 4, p);
    for (int d = 0; d < 4; ++d)
        if (r.sideCorner[static_cast<size_t>(d)] >= 0)
            piece.rows[static_cast<size_t>(d * 4 + 3)].blocked |=
                static_cast<uint16_t>(1u << r.sideCorner[static_cast<size_t>(d)]);
    return piece;
}
