// Piece layouts that ride type 6 shares with ride type 10, two light tracks
// on single posts: the seven-tile and four-tile quarter turns, the lateral
// shifts and the turns onto the diagonal (where each tile's image lies, its
// post's segment, its tunnel side and the segments it blocks), and the four
// diagonal tiles. Each ride type gives its images, its posts' support types,
// heights and extras, and its tunnel type.
#pragma once

#include <array>
#include <cstddef>

#include "draw/track/track_kernel.h"

// One tile: its image's place in the piece's run of images (-1: none),
// the image offset (a plain image) or box offset (a boxed one), the lengths,
// the post's segment (-1: none) and whether the post stands under track
// along y, the tunnel side (-1: none) and the blocked segments.
struct PostTrackTile {
    int8_t k;
    int8_t x, y;
    uint8_t lx, ly;
    int8_t segment;
    bool postAlongY;
    int8_t tunnel;
    uint16_t blocked;
};
// A post that stands lower or reaches further than the others: by direction and tile.
struct PostTrackPostChange {
    uint8_t direction, tile;
    int8_t z;
    uint8_t extra;
};
// What a ride type gives a layout.
struct PostTrackStyle {
    uint16_t base;           // the piece's first image
    bool boxed;              // PaintAddImageWithBox at (0, 0), else PaintAddImage at the offset
    uint8_t lz;              // the images' height
    uint8_t postAlongX;      // support types
    uint8_t postAlongY;
    uint8_t tunnelType;
};

namespace post_track_layout {

constexpr uint16_t S(std::initializer_list<int> segments) { return TrackSegments(segments); }
constexpr PostTrackTile I(int k, int x, int y, int lx, int ly, uint16_t blocked)
{
    return {static_cast<int8_t>(k), static_cast<int8_t>(x), static_cast<int8_t>(y), static_cast<uint8_t>(lx),
            static_cast<uint8_t>(ly), -1, false, -1, blocked};
}
// ... with a post (along y: the post under track along y) and a tunnel side.
constexpr PostTrackTile IP(int k, int x, int y, int lx, int ly, int segment, bool alongY, int tunnel,
                           uint16_t blocked)
{
    PostTrackTile t = I(k, x, y, lx, ly, blocked);
    t.segment = static_cast<int8_t>(segment);
    t.postAlongY = alongY;
    t.tunnel = static_cast<int8_t>(tunnel);
    return t;
}
constexpr PostTrackTile Blocked(uint16_t blocked) { return {-1, 0, 0, 0, 0, -1, false, -1, blocked}; }
constexpr PostTrackTile kNothing = Blocked(0);
constexpr bool X = false;
constexpr bool Y = true;

} // namespace post_track_layout

// The seven-tile quarter turn right (17): tiles 1 and 4 only clear.
inline constexpr std::array<PostTrackTile, 28> kPostTrackLargeTurn = [] {
    using namespace post_track_layout;
    return std::array<PostTrackTile, 28>{{
        IP(0, 0, 6, 32, 20, 4, X, 0, S({2, 4, 6, 7})), kNothing, I(1, 0, 16, 32, 16, S({2, 3, 4, 6, 7, 8})),
        I(2, 0, 0, 16, 16, S({0, 4, 5, 6})), kNothing, I(3, 16, 0, 16, 32, S({1, 3, 4, 5, 7, 8})),
        IP(4, 6, 0, 20, 32, 4, Y, 1, S({1, 4, 5, 8})),                                              // direction 0
        IP(5, 6, 0, 20, 32, 4, Y, -1, S({3, 4, 5, 8})), kNothing, I(6, 16, 0, 16, 32, S({1, 3, 4, 5, 7, 8})),
        I(7, 0, 16, 16, 16, S({2, 4, 6, 8})), kNothing, I(8, 0, 0, 32, 16, S({0, 1, 4, 5, 6, 7})),
        IP(9, 0, 6, 32, 20, 4, X, 0, S({0, 4, 6, 7})),                                              // 1
        IP(10, 0, 6, 32, 20, 4, X, -1, S({1, 4, 6, 7})), kNothing, I(11, 0, 0, 32, 16, S({0, 1, 4, 5, 6, 7})),
        I(12, 16, 16, 16, 16, S({3, 4, 7, 8})), kNothing, I(13, 0, 0, 16, 32, S({0, 2, 4, 5, 6, 8})),
        IP(14, 6, 0, 20, 32, 4, Y, -1, S({2, 4, 5, 8})),                                            // 2
        IP(15, 6, 0, 20, 32, 4, Y, 1, S({0, 4, 5, 8})), kNothing, I(16, 0, 0, 16, 32, S({0, 2, 4, 5, 6, 8})),
        I(17, 16, 0, 16, 16, S({1, 4, 5, 7})), kNothing, I(18, 0, 16, 32, 16, S({2, 3, 4, 6, 7, 8})),
        IP(19, 0, 6, 32, 20, 4, X, -1, S({3, 4, 6, 7})),                                            // 3
    }};
}();

// The lateral shifts in directions 0 and 1 (38 left, 39 right): directions 2
// and 3 read them backwards.
inline constexpr std::array<PostTrackTile, 16> kPostTrackShiftLeft = [] {
    using namespace post_track_layout;
    return std::array<PostTrackTile, 16>{{
        IP(0, 0, 6, 32, 20, 4, X, 0, S({0, 4, 6, 7})), IP(1, 0, 0, 32, 26, 5, X, -1, S({0, 1, 4, 5, 6, 7})),
        I(2, 0, 6, 32, 26, S({2, 3, 4, 6, 7, 8})), IP(3, 0, 6, 32, 20, 4, X, -1, S({3, 4, 6, 7})),  // direction 0
        IP(7, 6, 0, 20, 32, 4, Y, -1, S({2, 4, 5, 8})), IP(6, 0, 0, 26, 32, 6, Y, -1, S({0, 2, 4, 5, 6, 8})),
        I(5, 6, 0, 26, 32, S({1, 3, 4, 5, 7, 8})), IP(4, 6, 0, 20, 32, 4, Y, 1, S({1, 4, 5, 8})),   // 1
        kNothing, kNothing, kNothing, kNothing, kNothing, kNothing, kNothing, kNothing,
    }};
}();
inline constexpr std::array<PostTrackTile, 16> kPostTrackShiftRight = [] {
    using namespace post_track_layout;
    return std::array<PostTrackTile, 16>{{
        IP(0, 0, 6, 32, 20, 4, X, 0, S({2, 4, 6, 7})), IP(1, 0, 6, 32, 26, 8, X, -1, S({2, 3, 4, 6, 7, 8})),
        I(2, 0, 0, 32, 26, S({0, 1, 4, 5, 6, 7})), IP(3, 0, 6, 32, 20, 4, X, -1, S({1, 4, 6, 7})),  // direction 0
        IP(15, 6, 0, 20, 32, 4, Y, -1, S({3, 4, 5, 8})), IP(14, 6, 0, 26, 32, 7, Y, -1, S({1, 3, 4, 5, 7, 8})),
        I(13, 0, 0, 26, 32, S({0, 2, 4, 5, 6, 8})), IP(12, 6, 0, 20, 32, 4, Y, 1, S({0, 4, 5, 8})), // 1
        kNothing, kNothing, kNothing, kNothing, kNothing, kNothing, kNothing, kNothing,
    }};
}();

// The four-tile quarter turn right (43): tile 1 only clears.
inline constexpr std::array<PostTrackTile, 16> kPostTrackSmallTurn = [] {
    using namespace post_track_layout;
    return std::array<PostTrackTile, 16>{{
        IP(0, 0, 6, 32, 20, 4, X, 0, S({2, 4, 6, 7})), kNothing, I(1, 16, 16, 16, 16, S({3, 4, 7, 8})),
        IP(2, 6, 0, 20, 32, 4, Y, 1, S({1, 4, 5, 8})),                                              // direction 0
        IP(3, 6, 0, 20, 32, 4, Y, -1, S({3, 4, 5, 8})), kNothing, I(4, 16, 0, 16, 16, S({1, 4, 5, 7})),
        IP(5, 0, 6, 32, 20, 4, X, 0, S({0, 4, 6, 7})),                                              // 1
        IP(6, 0, 6, 32, 20, 4, X, -1, S({1, 4, 6, 7})), kNothing, I(7, 0, 0, 16, 16, S({0, 4, 5, 6})),
        IP(8, 6, 0, 20, 32, 4, Y, -1, S({2, 4, 5, 8})),                                             // 2
        IP(9, 6, 0, 20, 32, 4, Y, 1, S({0, 4, 5, 8})), kNothing, I(10, 0, 16, 16, 16, S({2, 4, 6, 8})),
        IP(11, 0, 6, 32, 20, 4, X, -1, S({3, 4, 6, 7})),                                            // 3
    }};
}();

// The turns onto the diagonal, 133 to the left and 134 to the right (boxes
// at the given offsets): tile 3 draws nothing, tile 4 ends on a corner with
// the post there.
inline constexpr std::array<PostTrackTile, 20> kPostTrackToDiagonalLeft = [] {
    using namespace post_track_layout;
    return std::array<PostTrackTile, 20>{{
        IP(0, 0, 6, 32, 20, 4, X, 0, S({4, 6, 7})), I(1, 0, 0, 32, 16, S({0, 1, 4, 5, 6, 7})),
        I(2, 0, 16, 16, 16, S({2, 3, 4, 6, 8})), Blocked(S({1, 4, 5, 7})),
        IP(3, 16, 16, 16, 16, 3, X, -1, S({3, 4, 5, 6, 7, 8})),                                     // direction 0
        IP(4, 6, 0, 20, 32, 4, Y, -1, S({4, 5, 8})), I(5, 0, 0, 16, 34, S({0, 2, 4, 5, 6, 8})),
        I(6, 16, 16, 16, 16, S({1, 3, 4, 7, 8})), Blocked(S({0, 4, 5, 6})),
        IP(7, 16, 0, 18, 16, 1, Y, -1, S({1, 4, 5, 6, 7, 8})),                                      // 1
        IP(8, 0, 6, 32, 20, 4, X, -1, S({4, 6, 7})), I(9, 0, 16, 32, 16, S({2, 3, 4, 6, 7, 8})),
        I(10, 16, 0, 16, 16, S({0, 1, 4, 5, 7})), Blocked(S({2, 4, 6, 8})),
        IP(11, 0, 0, 16, 16, 0, X, -1, S({0, 4, 5, 6, 7, 8})),                                      // 2
        IP(12, 6, 0, 20, 32, 4, Y, 1, S({4, 5, 8})), I(13, 16, 0, 16, 32, S({1, 3, 4, 5, 7, 8})),
        I(14, 0, 0, 16, 16, S({0, 2, 4, 5, 6})), Blocked(S({3, 4, 7, 8})),
        IP(15, 0, 16, 16, 16, 2, Y, -1, S({2, 4, 5, 6, 7, 8})),                                     // 3
    }};
}();
inline constexpr std::array<PostTrackTile, 20> kPostTrackToDiagonalRight = [] {
    using namespace post_track_layout;
    return std::array<PostTrackTile, 20>{{
        IP(0, 0, 6, 32, 20, 4, X, 0, S({4, 6, 7})), I(1, 0, 16, 32, 16, S({2, 3, 4, 6, 7, 8})),
        I(2, 0, 0, 16, 16, S({0, 1, 4, 5, 6})), Blocked(S({3, 4, 7, 8})),
        IP(3, 16, 0, 16, 16, 1, X, -1, S({1, 4, 5, 6, 7, 8})),                                      // direction 0
        IP(4, 6, 0, 20, 32, 4, Y, -1, S({4, 5, 8})), I(5, 16, 0, 16, 32, S({1, 3, 4, 5, 7, 8})),
        I(6, 0, 16, 16, 16, S({0, 2, 4, 6, 8})), Blocked(S({1, 4, 5, 7})),
        IP(7, 0, 0, 16, 16, 0, Y, -1, S({0, 4, 5, 6, 7, 8})),                                       // 1
        IP(8, 0, 6, 32, 20, 4, X, -1, S({4, 6, 7})), I(9, 0, 0, 34, 16, S({0, 1, 4, 5, 6, 7})),
        I(10, 4, 4, 28, 28, S({2, 3, 4, 7, 8})), Blocked(S({0, 4, 5, 6})),
        IP(11, 0, 16, 16, 18, 2, X, -1, S({2, 4, 5, 6, 7, 8})),                                     // 2
        IP(12, 6, 0, 20, 32, 4, Y, 1, S({4, 5, 8})), I(13, 0, 0, 16, 32, S({0, 2, 4, 5, 6, 8})),
        I(14, 16, 0, 16, 16, S({1, 3, 4, 5, 7})), Blocked(S({2, 4, 6, 8})),
        IP(15, 16, 16, 16, 16, 3, Y, -1, S({3, 4, 5, 6, 7, 8})),                                    // 3
    }};
}();

// A piece of N tiles from its layout, in a ride type's style, with the posts
// that stand lower or reach further; every tile clears 32.
template <size_t N, size_t C = 0>
constexpr TrackPieceRows<N> PostTrackPiece(const std::array<PostTrackTile, 4 * N>& layout, const PostTrackStyle& style,
                                           const std::array<PostTrackPostChange, C>& changes = {})
{
    TrackPieceRows<N> piece{};
    for (size_t i = 0; i < layout.size(); ++i) {
        const PostTrackTile& t = layout[i];
        TrackTileRow& row = piece.rows[i];
        if (t.k >= 0) {
            const uint16_t image = static_cast<uint16_t>(style.base + t.k);
            row.images[0] = style.boxed ? TrackBoxImage(TrackColour::Track, image, t.lx, t.ly, style.lz, t.x, t.y, 0)
                                        : TrackPlainImage(TrackColour::Track, image, t.x, t.y, t.lx, t.ly, style.lz);
        }
        if (t.segment >= 0) {
            int8_t z = 0;
            uint16_t extra = 0;
            for (const PostTrackPostChange& c : changes)
                if (c.direction * N + c.tile == i) {
                    z = c.z;
                    extra = c.extra;
                }
            row.supports[0] = TrackPost(static_cast<uint8_t>(t.segment), t.postAlongY ? style.postAlongY : style.postAlongX,
                                        extra, z);
        }
        row.blocked = t.blocked;
        if (t.tunnel >= 0)
            row.tunnels[0] = TrackTn(static_cast<uint8_t>(t.tunnel), style.tunnelType, 0);
        row.clearance = 32;
    }
    return piece;
}

// The four-tile diagonal pieces: the image tile draws the piece's image (the
// lift chain's image chain on), tile 3 the post on its corner, every tile
// blocks its corner.
struct PostTrackDiagonal {
    uint16_t images[4];
    bool limited;           // the post takes no long braces
    uint8_t extra;
    uint8_t clearance;
    bool lowFirstTile;      // direction 0, tile 0 clears 48
};
constexpr TrackPieceRows<4> PostTrackDiagonalPiece(const PostTrackDiagonal& p, const PostTrackStyle& style,
                                                   uint8_t chain)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackTileRow& row = piece.rows[d * 4 + s];
            if (s == kTrackDiagonalImageTile[d]) {
                row.images[0] =
                    TrackAt(TrackBoxImage(TrackColour::Track, p.images[d], 32, 32, style.lz, -16, -16, 0), -16, -16);
                row.chainOffset = chain;
            }
            if (s == 3) {
                const uint8_t segment = kTrackDiagonalCorner[d][3];
                const uint8_t type = (d & 1) ? style.postAlongY : style.postAlongX;
                row.supports[0] = p.limited ? TrackLimitedPost(segment, type, p.extra) : TrackPost(segment, type, p.extra);
            }
            row.blocked = TrackDiagonalSegments(d, s);
            row.clearance = p.lowFirstTile && d == 0 && s == 0 ? 48 : p.clearance;
        }
    return piece;
}

// The pieces of a ride type on these layouts.
struct PostTrackPieces {
    TrackPieceRows<1> level, gentle, levelToGentle, gentleToLevel;                  // 0, 4, 6, 9
    TrackPieceRows<7> largeTurn;                                                    // 17
    TrackPieceRows<4> shiftLeft, shiftRight, smallTurn;                             // 38, 39, 43
    TrackPieceRows<5> toDiagonalLeft, toDiagonalRight;                              // 133, 134
    TrackPieceRows<4> diagonal, diagonalGentle, diagonalGentleToLevel;              // 141, 142, 144
    TrackPieceRows<4> diagonalLevelToGentle, diagonalGentleDown;                    // 147, 148
    TrackPieceRows<4> diagonalGentleDownToLevel, diagonalLevelToGentleDown;         // 150, 153
};

// The map of such a ride type: its pieces, the stations, the descents, the
// left turns and the turns off the diagonal drawn as their twins.
template <const PostTrackPieces& P, size_t Count>
constexpr TrackPaintMap<Count> PostTrackMap(const TrackPaintGroup& station)
{
    using S = PostTrackPieces;
    TrackPaintMap<Count> map;
    map.Draw(0, kTrackMemberRowGroup<P, &S::level>)
        .Draw({1, 2, 3}, station)
        .Draw(4, kTrackMemberRowGroup<P, &S::gentle>)
        .Draw(6, kTrackMemberRowGroup<P, &S::levelToGentle>)
        .Draw(9, kTrackMemberRowGroup<P, &S::gentleToLevel>)
        .StandardDescents()
        .Draw(17, kTrackMemberRowGroup<P, &S::largeTurn>)
        .Draw(38, kTrackMemberRowGroup<P, &S::shiftLeft>)
        .Draw(39, kTrackMemberRowGroup<P, &S::shiftRight>)
        .Draw(43, kTrackMemberRowGroup<P, &S::smallTurn>)
        .Draw(133, kTrackMemberRowGroup<P, &S::toDiagonalLeft>)
        .Draw(134, kTrackMemberRowGroup<P, &S::toDiagonalRight>)
        .Draw(141, kTrackMemberRowGroup<P, &S::diagonal>)
        .Draw(142, kTrackMemberRowGroup<P, &S::diagonalGentle>)
        .Draw(144, kTrackMemberRowGroup<P, &S::diagonalGentleToLevel>)
        .Draw(147, kTrackMemberRowGroup<P, &S::diagonalLevelToGentle>)
        .Draw(148, kTrackMemberRowGroup<P, &S::diagonalGentleDown>)
        .Draw(150, kTrackMemberRowGroup<P, &S::diagonalGentleDownToLevel>)
        .Draw(153, kTrackMemberRowGroup<P, &S::diagonalLevelToGentleDown>);
    map.StandardMirrors();
    return map;
}
