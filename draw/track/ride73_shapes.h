// Piece layouts of the raised tracks whose images stand 29 above the
// element on posts that brace across from a free segment: ride type 73's,
// and ride type 3's, which lays the same pieces out alike with posts of
// another support type standing higher. Each layout is the tiles' boxes and
// covered segments; a ride type gives its image numbers, its post type and
// the height its posts reach above this layout's.
#pragma once

#include <array>

#include "draw/track/ride7_shapes.h"
#include "draw/track/track_kernel.h"

// A raised track set with its posts postLift higher than the layouts give.
struct RaisedSet {
    RaisedTrack track;
    int8_t postLift;
    constexpr TrackSupportCall Post(int direction, int segment, int z) const
    {
        return TrackPost(static_cast<uint8_t>(segment), track.PostType(direction), 0, static_cast<int8_t>(z + postLift));
    }
};

// ---- One-tile pieces ----------------------------------------------------------------------

// The standard pieces' tunnels three types on (the level track's type 3,
// 12 becoming 13) and 16 more clearance under the raised track.
constexpr TrackStandardShape RaisedShape(const TrackStandardShape& standard)
{
    TrackStandardShape shape = standard;
    for (TrackTunnel& tunnel : shape.tunnels)
        tunnel.type = tunnel.type == 12 ? 13 : static_cast<uint8_t>(tunnel.type + 3);
    shape.clearance = static_cast<uint8_t>(shape.clearance + 16);
    return shape;
}

// The image of a one-tile piece along the axis, its box z offset bz.
constexpr TrackImage RaisedAlong(const RaisedTrack& track, int direction, uint16_t image, int16_t bz)
{
    return TrackRaised((direction & 1) ? TrackBoxImage(TrackColour::Track, image, 20, 32, 4, 6, 0, bz)
                                       : TrackBoxImage(TrackColour::Track, image, 32, 20, 4, 0, 6, bz),
                       track.railZ);
}
// The tall images of the steep pieces' directions 1 and 2, across the axis.
constexpr TrackImage RaisedTall(const RaisedTrack& track, int direction, uint16_t image, uint8_t width, int8_t at,
                                uint8_t height)
{
    return TrackRaised((direction & 1) ? TrackBoxImage(TrackColour::Track, image, width, 32, height, at, 0, -18)
                                       : TrackBoxImage(TrackColour::Track, image, 32, width, height, 0, at, -18),
                       track.railZ);
}

// The segments a one-tile piece with one raised edge covers: the middle
// line along the track and the three segments of one edge beside it
// (edge 0 towards +y, 1 towards +x, 2 towards -y, 3 towards -x).
constexpr uint16_t RaisedEdgeSegments(int edge)
{
    constexpr uint16_t kEdges[4] = {TrackSegments({2, 3, 4, 6, 7, 8}), TrackSegments({1, 3, 4, 5, 7, 8}),
                                    TrackSegments({0, 1, 4, 5, 6, 7}), TrackSegments({0, 2, 4, 5, 6, 8})};
    return kEdges[edge & 3];
}

// A one-tile piece: its images by direction (a second one for the tall
// directions, 0 none), the box z offset of the images along the axis, the
// checkered post's segment (-1 none) and height above the layout's, the
// lift chain offset, the height of the tall directions' images (0: every
// direction along the axis), and the edge it covers beside the middle line
// (-1: the middle line alone; 0: the edge by direction, 2: the other one).
struct RaisedOneTilePiece {
    uint16_t images[4];
    uint16_t second[4];
    int16_t boxZ;
    int8_t postSegments[4];
    int8_t postZ;
    uint8_t chain;
    uint8_t tallHeight;
    int8_t edge;
    const TrackStandardShape& shape;
};
constexpr TrackPieceRows<1> RaisedOneTile(const RaisedSet& set, const RaisedOneTilePiece& p)
{
    return TrackStandardPiece(p.shape, [&](int d) {
        TrackTileRow row{};
        const bool tall = p.tallHeight != 0 && (d == 1 || d == 2);
        if (!tall) {
            row.images[0] = RaisedAlong(set.track, d, p.images[d], p.boxZ);
        } else if (p.second[d] != 0) {
            row.images[0] = RaisedTall(set.track, d, p.images[d], 10, 10, p.tallHeight);
            row.images[1] = RaisedTall(set.track, d, p.second[d], 2, 4, p.tallHeight);
        } else {
            row.images[0] = RaisedTall(set.track, d, p.images[d], 2, 4, p.tallHeight);
        }
        if (p.postSegments[d] >= 0) {
            row.supports[0] = set.Post(d, p.postSegments[d], p.postZ);
            row.supports[0].kind = TrackSupport::PostCheckered;
        }
        row.blocked = p.edge < 0 ? TrackSegmentsAlong(d) : RaisedEdgeSegments(d + p.edge);
        row.tunnels[1] = kNoTunnel;
        row.chainOffset = p.chain;
        row.order = TrackRowOrder::SegmentsFirst;
        return row;
    });
}

// ---- Turns and the pieces laid out as they are -----------------------------------------------

// One tile of a layout: the image's lengths (0: no image) and placement,
// the segments covered, the tile side of a tunnel at the piece's start or
// end (none elsewhere).
struct RaisedLayoutTile {
    uint8_t lx, ly;
    int8_t gx, gy;
    TrackSegmentList blocked;
    uint8_t tunnelSide = kTrackNoTunnel;
};
constexpr RaisedLayoutTile kRaisedNoTile = {0, 0, 0, 0, {}, kTrackNoTunnel};

// The seven-tile turn to the right (track type 17), by direction and
// sequence; tiles 1 and 4, which the track only grazes, have no image.
inline constexpr std::array<RaisedLayoutTile, 28> kRaisedLargeTurnTiles = {{
    {32, 20, 0, 6, {2, 4, 5, 6, 7}, 0},                          // direction 0
    kRaisedNoTile,
    {32, 16, 0, 16, {2, 3, 4, 6, 7, 8}},
    {16, 16, 0, 0, {0, 4, 5, 6}},
    kRaisedNoTile,
    {16, 32, 16, 0, {1, 3, 4, 5, 7, 8}},
    {20, 32, 6, 0, {1, 4, 5, 6, 8}, 1},
    {20, 32, 6, 0, {3, 4, 5, 6, 8}},                             // direction 1
    kRaisedNoTile,
    {16, 32, 16, 0, {1, 3, 4, 5, 7, 8}},
    {16, 16, 0, 16, {2, 4, 6, 8}},
    kRaisedNoTile,
    {32, 16, 0, 0, {0, 1, 4, 5, 6, 7}},
    {32, 20, 0, 6, {0, 4, 6, 7, 8}, 0},
    {32, 20, 0, 6, {1, 4, 6, 7, 8}},                             // direction 2
    kRaisedNoTile,
    {32, 16, 0, 0, {0, 1, 4, 5, 6, 7}},
    {16, 16, 16, 16, {3, 4, 7, 8}},
    kRaisedNoTile,
    {16, 32, 0, 0, {0, 2, 4, 5, 6, 8}},
    {20, 32, 6, 0, {2, 4, 5, 7, 8}},
    {20, 32, 6, 0, {0, 4, 5, 7, 8}, 1},                          // direction 3
    kRaisedNoTile,
    {16, 32, 0, 0, {0, 2, 4, 5, 6, 8}},
    {16, 16, 16, 0, {1, 4, 5, 7}},
    kRaisedNoTile,
    {32, 16, 0, 16, {2, 3, 4, 6, 7, 8}},
    {32, 20, 0, 6, {3, 4, 5, 6, 7}},
}};

// The four-tile turn to the right (track type 43); tile 1 has no image.
inline constexpr std::array<RaisedLayoutTile, 16> kRaisedQuarterTurnTiles = {{
    {32, 20, 0, 6, {2, 4, 5, 6, 7}, 0},                          // direction 0
    kRaisedNoTile,
    {16, 16, 16, 16, {3, 4, 7, 8}},
    {20, 32, 6, 0, {1, 4, 5, 6, 8}, 1},
    {20, 32, 6, 0, {3, 4, 5, 6, 8}},                             // direction 1
    kRaisedNoTile,
    {16, 16, 16, 0, {1, 4, 5, 7}},
    {32, 20, 0, 6, {0, 4, 6, 7, 8}, 0},
    {32, 20, 0, 6, {1, 4, 6, 7, 8}},                             // direction 2
    kRaisedNoTile,
    {16, 16, 0, 0, {0, 4, 5, 6}},
    {20, 32, 6, 0, {2, 4, 5, 7, 8}},
    {20, 32, 6, 0, {0, 4, 5, 7, 8}, 1},                          // direction 3
    kRaisedNoTile,
    {16, 16, 0, 16, {2, 4, 6, 8}},
    {32, 20, 0, 6, {3, 4, 5, 6, 7}},
}};

// How the images of a layout are placed.
enum class RaisedPlacement : uint8_t {
    BoxAtPlacement,  // at image offset 0 with the box at the placement; a box at 0, 0 as PaintAddImage
    AlwaysBox,       // at image offset 0 with the box at the placement, always with a box of its own
    AtPlacement,     // PaintAddImage at the placement (the box starts there)
};

// A turn laid out as a layout: the image of direction d and image tile k
// (k counts the tiles with an image) is first + stride d + k, or with
// countDown first + stride ((d + 3) & 3) + (images - 1) - k; the posts on
// the first and last tiles (segment 4, postZ above the layout's), their box
// z offsets, the tunnels at the start and at the end, the clearance of a
// tile with an image, of the middle tile, of a tile without one. The
// sequences in the noImage mask draw nothing, though the layout gives them an image.
struct RaisedTurn {
    uint16_t first;
    uint8_t stride;
    bool countDown;
    RaisedPlacement placement;
    int8_t postZ[2];          // first and last tile
    int16_t boxZ[3];          // first tile, last tile, the others
    uint8_t tunnelType[2];
    int16_t tunnelOffset[2];
    uint8_t clearance;
    uint8_t middleClearance;  // the middle tile's (sequence N / 2)
    uint8_t emptyClearance;
    uint8_t noImage = 0;
};
template <size_t N>
constexpr TrackPieceRows<N> RaisedTurnPiece(const RaisedSet& set, const std::array<RaisedLayoutTile, 4 * N>& tiles,
                                            const RaisedTurn& p)
{
    TrackPieceRows<N> piece{};
    const auto drawn = [&](const RaisedLayoutTile& t, size_t s) { return t.lx != 0 && ((p.noImage >> s) & 1) == 0; };
    int images = 0;
    for (size_t s = 0; s < N; ++s)
        images += drawn(tiles[s], s) ? 1 : 0;
    for (int d = 0; d < 4; ++d) {
        int k = 0;
        for (size_t s = 0; s < N; ++s) {
            const RaisedLayoutTile& t = tiles[static_cast<size_t>(d) * N + s];
            TrackTileRow row{};
            row.tunnels[0] = row.tunnels[1] = kNoTunnel;
            row.order = TrackRowOrder::SegmentsFirst;
            if (!drawn(t, s)) {
                row.clearance = p.emptyClearance;
                piece.rows[static_cast<size_t>(d) * N + s] = row;
                continue;
            }
            const int end = s == 0 ? 0 : s == N - 1 ? 1 : -1;
            const uint16_t image = static_cast<uint16_t>(
                p.countDown ? p.first + p.stride * ((d + 3) & 3) + (images - 1) - k : p.first + p.stride * d + k);
            const int16_t bz = end < 0 ? p.boxZ[2] : p.boxZ[end];
            TrackImage& im = row.images[0];
            if (p.placement == RaisedPlacement::AtPlacement)
                im = TrackPlainImage(TrackColour::Track, image, t.gx, t.gy, t.lx, t.ly, 4);
            else if (p.placement == RaisedPlacement::BoxAtPlacement && t.gx == 0 && t.gy == 0 && bz == 0)
                im = TrackPlainImage(TrackColour::Track, image, 0, 0, t.lx, t.ly, 4);
            else
                im = TrackBoxImage(TrackColour::Track, image, t.lx, t.ly, 4, t.gx, t.gy, bz);
            im.z = set.track.railZ;
            row.blocked = t.blocked.mask;
            if (end >= 0)
                row.supports[0] = set.Post(d, 4, p.postZ[end]);
            if (end >= 0 && t.tunnelSide != kTrackNoTunnel)
                row.tunnels[0] = TrackTn(t.tunnelSide, p.tunnelType[end], p.tunnelOffset[end]);
            row.clearance = s == N / 2 ? p.middleClearance : p.clearance;
            piece.rows[static_cast<size_t>(d) * N + s] = row;
            ++k;
        }
    }
    return piece;
}

// ---- S-bends --------------------------------------------------------------------------------

// The four-tile S-bends to the left (track type 38) and to the right (39)
// in directions 0 and 1; directions 2 and 3 read them from the other end.
// By tile: the layout tile and the post's segment (-1 none).
struct RaisedSBendTile {
    RaisedLayoutTile tile;
    int8_t post;
};
inline constexpr std::array<RaisedSBendTile, 8> kRaisedSBendLeftTiles = {{
    {{32, 20, 0, 6, {0, 4, 6, 7}, 0}, 4},                        // direction 0
    {{32, 26, 0, 0, {0, 1, 4, 5, 6, 7}}, 5},
    {{32, 26, 0, 6, {2, 3, 4, 6, 7, 8}}, -1},
    {{32, 20, 0, 6, {3, 4, 6, 7}}, 4},
    {{20, 32, 6, 0, {2, 4, 5, 8}}, 4},                           // direction 1
    {{26, 32, 0, 0, {0, 2, 4, 5, 6, 8}}, 6},
    {{26, 32, 6, 0, {1, 3, 4, 5, 7, 8}}, -1},
    {{20, 32, 6, 0, {1, 4, 5, 8}, 1}, 4},
}};
inline constexpr std::array<RaisedSBendTile, 8> kRaisedSBendRightTiles = {{
    {{32, 20, 0, 6, {2, 4, 6, 7}, 0}, 4},                        // direction 0
    {{32, 26, 0, 6, {2, 3, 4, 6, 7, 8}}, 8},
    {{32, 26, 0, 0, {0, 1, 4, 5, 6, 7}}, -1},
    {{32, 20, 0, 6, {1, 4, 6, 7}}, 4},
    {{20, 32, 6, 0, {3, 4, 5, 8}}, 4},                           // direction 1
    {{26, 32, 6, 0, {1, 3, 4, 5, 7, 8}}, 7},
    {{26, 32, 0, 0, {0, 2, 4, 5, 6, 8}}, -1},
    {{20, 32, 6, 0, {0, 4, 5, 8}, 1}, 4},
}};
// The S-bend's image of direction d and tile s is first + 4d + s; the posts
// postZ above the layout's, a level tunnel of tunnelType at both ends.
constexpr TrackPieceRows<4> RaisedSBend(const RaisedSet& set, const std::array<RaisedSBendTile, 8>& tiles,
                                        uint16_t first, int8_t postZ, uint8_t tunnelType, uint8_t clearance)
{
    TrackPieceRows<4> piece{};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const int d = static_cast<int>(i / 4);
        const RaisedLayoutTile& t = tiles[i].tile;
        TrackTileRow row{};
        const uint16_t image = static_cast<uint16_t>(first + i);
        row.images[0] = t.gx == 0 && t.gy == 0 ? TrackPlainImage(TrackColour::Track, image, 0, 0, t.lx, t.ly, 4)
                                               : TrackBoxImage(TrackColour::Track, image, t.lx, t.ly, 4, t.gx, t.gy, 0);
        row.images[0].z = set.track.railZ;
        row.blocked = t.blocked.mask;
        if (tiles[i].post >= 0)
            row.supports[0] = set.Post(d, tiles[i].post, postZ);
        row.tunnels[0] = t.tunnelSide == kTrackNoTunnel ? kNoTunnel : TrackTn(t.tunnelSide, tunnelType, 0);
        row.tunnels[1] = kNoTunnel;
        row.clearance = clearance;
        row.order = TrackRowOrder::SegmentsFirst;
        piece.rows[i] = row;
    }
    for (size_t i = 8; i < 16; ++i)
        piece.rows[i] = piece.rows[i - 8];
    return TrackPairDirectionsReversed(piece);
}

// ---- Free-standing tiles ---------------------------------------------------------------------

// One tile written out: the image (call None: none) with its height above
// the element, the segments, the post (-1 none: segment, height above the
// layout's), whether the post stands before the segments are covered, the
// tunnels and the clearance.
struct RaisedFreeTile {
    TrackImage image;
    TrackSegmentList blocked;
    int8_t post = -1;
    int8_t postZ = 0;
    bool postFirst = false;
    TrackTunnel tunnels[2] = {kNoTunnel, kNoTunnel};
    uint8_t clearance = 0;
};
template <size_t N>
constexpr TrackPieceRows<N> RaisedFreePiece(const RaisedSet& set, const std::array<RaisedFreeTile, 4 * N>& tiles)
{
    TrackPieceRows<N> piece{};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const RaisedFreeTile& t = tiles[i];
        TrackTileRow row{};
        row.images[0] = t.image;
        row.blocked = t.blocked.mask;
        if (t.post >= 0)
            row.supports[0] = set.Post(static_cast<int>(i / N), t.post, t.postZ);
        row.tunnels[0] = t.tunnels[0];
        row.tunnels[1] = t.tunnels[1];
        row.clearance = t.clearance;
        row.order = t.postFirst ? TrackRowOrder::ImagesFirst : TrackRowOrder::SegmentsFirst;
        piece.rows[i] = row;
    }
    return piece;
}
// A piece whose directions 0 and 1 are its own and whose directions 2 and 3
// are the other piece's 0 and 1 read from the far end.
template <size_t N>
constexpr TrackPieceRows<N> RaisedJoinReversed(const TrackPieceRows<N>& own, const TrackPieceRows<N>& other)
{
    TrackPieceRows<N> piece = own;
    for (size_t s = 0; s < N; ++s) {
        piece.rows[2 * N + s] = other.At(0, static_cast<int>(N - 1 - s));
        piece.rows[3 * N + s] = other.At(1, static_cast<int>(N - 1 - s));
    }
    return piece;
}

// ---- Two-by-two pieces -----------------------------------------------------------------------

// The corner a two-by-two piece's last tile also covers, beyond its corner
// at the shared corner, by direction: the far end of the edge that tile
// shares with tile 1 (first kind) or with tile 2 (second kind).
inline constexpr uint8_t kRaisedSideCorner[2][4] = {{3, 1, 0, 2}, {0, 2, 3, 1}};
constexpr TrackPieceRows<4> RaisedWithSideCorner(TrackPieceRows<4> piece, int kind)
{
    for (int d = 0; d < 4; ++d)
        piece.rows[static_cast<size_t>(d * 4 + 3)].blocked |= static_cast<uint16_t>(1u << kRaisedSideCorner[kind][d]);
    return piece;
}

// ---- The ten-tile pieces ---------------------------------------------------------------------

// The ten-tile pieces (track types 40 and 41) in directions 0 and 1, by
// tile: the image's offset, lengths and box offset, the segments, the
// post's segment (-1 none), the tunnel side (at the ends). Tiles 4 and 5
// have no image; directions 2 and 3 read 0 and 1 from the other end.
struct RaisedTenTile {
    int8_t ox, oy;
    uint8_t lx, ly, lz;
    int8_t bx, by;
    int16_t bz;
    TrackSegmentList blocked;
    int8_t post = -1;
    uint8_t tunnelSide = kTrackNoTunnel;
};
constexpr RaisedTenTile kRaisedTenGap = {0, 0, 0, 0, 0, 0, 0, 0, {}};
inline constexpr std::array<RaisedTenTile, 20> kRaisedTenLeftTiles = {{
    {0, 6, 32, 2, 4, 0, 29, 0, {0, 1, 3, 4, 5, 6, 7, 8}, 6, 0},             // direction 0
    {0, 0, 32, 2, 4, 0, 29, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {16, 0, 5, 2, 120, 16, 29, 0, {1, 4, 5, 7}},
    {0, 0, 32, 2, 4, 0, 0, -40, {0, 1, 4, 5, 6, 7}},
    kRaisedTenGap,
    kRaisedTenGap,
    {0, 16, 32, 2, 4, 0, 0, -40, {2, 3, 4, 6, 7, 8}},
    {10, 16, 4, 2, 120, 10, 0, 0, {2, 4, 6, 8}},
    {0, 6, 32, 2, 4, 0, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {0, 6, 32, 2, 4, 0, 29, 0, {0, 2, 3, 4, 5, 6, 7, 8}, 7},
    {6, 0, 2, 32, 4, 29, 0, 0, {0, 1, 2, 4, 5, 6, 7, 8}, 8},                // direction 1
    {14, 0, 2, 32, 64, 29, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {0, 12, 2, 32, 120, -6, 0, 0, {0, 4, 5, 6}},
    {0, 0, 2, 2, 4, 0, 0, -40, {0, 2, 4, 5, 6, 8}},
    kRaisedTenGap,
    kRaisedTenGap,
    {16, 0, 2, 2, 4, 0, 0, -40, {1, 3, 4, 5, 7, 8}},
    {16, 16, 2, 2, 120, 29, 29, 0, {3, 4, 7, 8}},
    {6, 0, 2, 2, 4, 20, 29, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {6, 0, 10, 32, 8, 6, 0, 16, {1, 2, 3, 4, 5, 6, 7, 8}, 5, 1},
}};
inline constexpr std::array<RaisedTenTile, 20> kRaisedTenRightTiles = {{
    {0, 6, 32, 10, 8, 0, 6, 16, {1, 2, 3, 4, 5, 6, 7, 8}, 6, 0},            // direction 0
    {0, 6, 2, 2, 4, 29, 20, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {16, 16, 2, 2, 120, 29, 29, 0, {3, 4, 7, 8}},
    {0, 16, 2, 2, 4, 0, 0, -40, {2, 3, 4, 6, 7, 8}},
    kRaisedTenGap,
    kRaisedTenGap,
    {0, 0, 2, 2, 4, 0, 0, -40, {0, 1, 4, 5, 6, 7}},
    {12, 0, 32, 2, 120, 0, -6, 0, {0, 4, 5, 6}},
    {0, 14, 32, 2, 64, 0, 29, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {0, 6, 32, 2, 4, 0, 29, 0, {0, 1, 2, 4, 5, 6, 7, 8}, 7},
    {6, 0, 2, 32, 4, 29, 0, 0, {0, 1, 3, 4, 5, 6, 7, 8}, 8},                // direction 1
    {6, 0, 2, 32, 4, 0, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {16, 10, 2, 4, 120, 0, 10, 0, {1, 4, 5, 7}},
    {16, 0, 2, 32, 4, 0, 0, -40, {1, 3, 4, 5, 7, 8}},
    kRaisedTenGap,
    kRaisedTenGap,
    {0, 0, 2, 32, 4, 0, 0, -40, {0, 2, 4, 5, 6, 8}},
    {0, 16, 2, 5, 120, 29, 16, 0, {2, 4, 6, 8}},
    {0, 0, 2, 32, 4, 29, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {6, 0, 2, 32, 4, 29, 0, 0, {0, 2, 3, 4, 5, 6, 7, 8}, 5, 1},
}};
// The images' heights above the element and the clearances by tile: the
// ends at the rails, the tall tiles from just above the element, the tiles
// under the loop's top 34 up with their boxes reaching down.
inline constexpr int8_t kRaisedTenImageZ[10] = {29, 29, 2, 34, 0, 0, 34, 2, 29, 29};
inline constexpr uint8_t kRaisedTenClearance[10] = {72, 88, 168, 64, 64, 64, 64, 168, 88, 72};
// The image of direction d (0 or 1) and image tile k (k counting the tiles
// with an image) is first + 8d + k, or first - 8d - k with countDown; the
// posts postZ above the layout's, the tunnels at the ends of tunnelType and
// tunnelOffset.
constexpr TrackPieceRows<10> RaisedTenPiece(const RaisedSet& set, const std::array<RaisedTenTile, 20>& tiles,
                                            uint16_t first, bool countDown, int8_t postZ, uint8_t tunnelType,
                                            int16_t tunnelOffset)
{
    TrackPieceRows<10> piece{};
    for (int d = 0; d < 2; ++d) {
        int k = 0;
        for (int s = 0; s < 10; ++s) {
            const RaisedTenTile& t = tiles[static_cast<size_t>(d * 10 + s)];
            TrackTileRow row{};
            row.tunnels[0] = row.tunnels[1] = kNoTunnel;
            row.order = TrackRowOrder::SegmentsFirst;
            row.clearance = kRaisedTenClearance[s];
            if (t.lx != 0) {
                const uint16_t image = static_cast<uint16_t>(countDown ? first - 8 * d - k : first + 8 * d + k);
                row.images[0] = TrackRaised(
                    TrackAt(TrackBoxImage(TrackColour::Track, image, t.lx, t.ly, t.lz, t.bx, t.by, t.bz), t.ox, t.oy),
                    kRaisedTenImageZ[s]);
                row.blocked = t.blocked.mask;
                if (t.post >= 0)
                    row.supports[0] = set.Post(d, t.post, postZ);
                if (t.tunnelSide != kTrackNoTunnel)
                    row.tunnels[0] = TrackTn(t.tunnelSide, tunnelType, tunnelOffset);
                ++k;
            }
            piece.rows[static_cast<size_t>(d * 10 + s)] = row;
        }
    }
    return TrackPairDirectionsReversed(piece);
}
