// Piece layouts that ride types 2, 3 and 73 share with ride type 7, whose
// track runs raised above the element on posts: the tiles of level pieces
// written as lists, the one-tile pieces, the seven-tile turns' tiles and the banking
// turns, the five-tile turns to the diagonal, the two-by-two diagonal pieces
// and the station with its floor under the raised track.
#pragma once

#include <array>
#include <initializer_list>

#include "draw/track/track_kernel.h"

// A set of segments written as a list in the tables.
struct TrackSegmentList {
    uint16_t mask = 0;
    constexpr TrackSegmentList() = default;
    constexpr TrackSegmentList(std::initializer_list<int> segments)
        : mask(TrackSegments(segments))
    {
    }
};

// How a raised track set draws: its images this far above the element, its
// posts' support types under track along x and along y.
struct RaisedTrack {
    int8_t railZ;
    uint8_t postType[2];
    constexpr uint8_t PostType(int direction) const { return postType[direction & 1]; }
};

// ---- Level tiles ---------------------------------------------------------------------------

// One tile: the image (call None: none) raised to the rails, the segments
// blocked, the post's segment (-1 none), support type and height, one
// tunnel and the clearance. Segments first, then the post: a post on a blocked segment
// braces across from a free one.
struct RaisedTile {
    TrackImage image;
    TrackSegmentList blocked;
    int8_t post;
    uint8_t postType;
    int8_t postZ;
    TrackTunnel tunnel;
    uint8_t clearance;
};
template <size_t N>
constexpr TrackPieceRows<N> RaisedPiece(const RaisedTrack& track, const std::array<RaisedTile, 4 * N>& tiles)
{
    TrackPieceRows<N> piece{};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const RaisedTile& t = tiles[i];
        TrackTileRow row{};
        row.images[0] = t.image;
        row.images[0].z = track.railZ;
        row.blocked = t.blocked.mask;
        if (t.post >= 0)
            row.supports[0] = TrackPost(static_cast<uint8_t>(t.post), t.postType, 0, t.postZ);
        row.tunnels[0] = t.tunnel;
        row.tunnels[1] = kNoTunnel;
        row.clearance = t.clearance;
        row.order = TrackRowOrder::SegmentsFirst;
        piece.rows[i] = row;
    }
    return piece;
}
// A tile that only clears.
constexpr RaisedTile RaisedClearance(uint8_t clearance) { return {{}, {}, -1, 0, 0, kNoTunnel, clearance}; }

// ---- One-tile pieces ------------------------------------------------------------------------

// The standard pieces' tunnels three types on (the level track's type 3),
// and 16 more clearance under the raised track.
constexpr uint8_t RaisedTunnelType(uint8_t type) { return type == 12 ? 13 : static_cast<uint8_t>(type + 3); }
constexpr TrackStandardShape RaisedShape(const TrackStandardShape& standard)
{
    TrackStandardShape shape = standard;
    for (TrackTunnel& tunnel : shape.tunnels)
        tunnel.type = RaisedTunnelType(tunnel.type);
    shape.clearance = static_cast<uint8_t>(shape.clearance + 16);
    return shape;
}
inline constexpr TrackStandardShape kRaisedShapeLevel = RaisedShape(kTrackShapeLevel);
inline constexpr TrackStandardShape kRaisedShapeGentle = RaisedShape(kTrackShapeGentle);
inline constexpr TrackStandardShape kRaisedShapeSteep = RaisedShape(kTrackShapeSteep);
inline constexpr TrackStandardShape kRaisedShapeLevelToGentle = RaisedShape(kTrackShapeLevelToGentle);
inline constexpr TrackStandardShape kRaisedShapeGentleSteep = RaisedShape(kTrackShapeGentleSteep);
inline constexpr TrackStandardShape kRaisedShapeGentleToLevel = RaisedShape(kTrackShapeGentleToLevel);

// The segments of a one-tile piece that covers one edge of the tile and the
// centre: the edge by direction (0: the high-y side, then round).
constexpr uint16_t RaisedEdgeSegments(int direction)
{
    constexpr uint16_t kEdges[4] = {TrackSegments({2, 3, 4, 6, 7, 8}), TrackSegments({1, 3, 4, 5, 7, 8}),
                                    TrackSegments({0, 1, 4, 5, 6, 7}), TrackSegments({0, 2, 4, 5, 6, 8})};
    return kEdges[direction & 3];
}

// A one-tile piece: its images by direction (a second one for the tall
// directions, 0 none), the box z offset of the images along the axis, the
// post's segment (-1 none) and height, the lift chain offset, the height of
// the tall images of directions 1 and 2 (0: every direction along the axis),
// the shape; with edgeTurn, the piece covers the edge of direction
// (d + edgeTurn) & 3 (RaisedEdgeSegments) instead of the axis.
struct RaisedOneTile {
    uint16_t images[4];
    uint16_t second[4];
    int16_t boxZ;
    int8_t postSegments[4];
    int8_t postZ;
    uint8_t chain;
    uint8_t tallHeight;
    const TrackStandardShape& shape;
    int8_t edgeTurn = -1;
};
// Segments first, then the checkered post: it braces across from a free segment.
constexpr TrackPieceRows<1> RaisedOneTilePiece(const RaisedTrack& track, const RaisedOneTile& p)
{
    return TrackStandardPiece(p.shape, [&](int d) {
        const auto along = [&](uint16_t image) {
            return TrackRaised((d & 1) ? TrackBoxImage(TrackColour::Track, image, 20, 32, 4, 6, 0, p.boxZ)
                                       : TrackBoxImage(TrackColour::Track, image, 32, 20, 4, 0, 6, p.boxZ),
                               track.railZ);
        };
        const auto tall = [&](uint16_t image, uint8_t width, int8_t at) {
            return TrackRaised((d & 1) ? TrackBoxImage(TrackColour::Track, image, width, 32, p.tallHeight, at, 0, -18)
                                       : TrackBoxImage(TrackColour::Track, image, 32, width, p.tallHeight, 0, at, -18),
                               track.railZ);
        };
        TrackTileRow row{};
        if (p.tallHeight == 0 || (d != 1 && d != 2)) {
            row.images[0] = along(p.images[d]);
        } else if (p.second[d] != 0) {
            row.images[0] = tall(p.images[d], 10, 10);
            row.images[1] = tall(p.second[d], 2, 4);
        } else {
            row.images[0] = tall(p.images[d], 2, 4);
        }
        if (p.postSegments[d] >= 0)
            row.supports[0] =
                TrackCheckeredPost(static_cast<uint8_t>(p.postSegments[d]), track.PostType(d), 0, p.postZ);
        row.blocked = p.edgeTurn < 0 ? TrackSegmentsAlong(d) : RaisedEdgeSegments(d + p.edgeTurn);
        row.tunnels[1] = kNoTunnel;
        row.chainOffset = p.chain;
        row.order = TrackRowOrder::SegmentsFirst;
        return row;
    });
}

// ---- Seven-tile turns ---------------------------------------------------------------------

// The level seven-tile turn's tiles (track type 17 and the turns laid out
// as it is), by direction and sequence: the image's lengths and box offset
// (lx 0: tiles 1 and 4, which draw nothing), the segments the track covers,
// the side of the tunnel mouth (-1 none). Sequences 0 and 6 carry posts.
struct RaisedTurnTile {
    uint8_t lx, ly;
    int8_t bx, by;
    TrackSegmentList blocked;
    int8_t tunnelSide;
};
inline constexpr RaisedTurnTile kRaisedNoTile = {0, 0, 0, 0, {}, -1};
inline constexpr std::array<RaisedTurnTile, 28> kRaisedLargeTurnTiles = {{
    {32, 20, 0, 6, {2, 4, 5, 6, 7}, 0},                          // direction 0
    kRaisedNoTile,
    {32, 16, 0, 16, {2, 3, 4, 6, 7, 8}, -1},
    {16, 16, 0, 0, {0, 4, 5, 6}, -1},
    kRaisedNoTile,
    {16, 32, 16, 0, {1, 3, 4, 5, 7, 8}, -1},
    {20, 32, 6, 0, {1, 4, 5, 6, 8}, 1},
    {20, 32, 6, 0, {3, 4, 5, 6, 8}, -1},                         // direction 1
    kRaisedNoTile,
    {16, 32, 16, 0, {1, 3, 4, 5, 7, 8}, -1},
    {16, 16, 0, 16, {2, 4, 6, 8}, -1},
    kRaisedNoTile,
    {32, 16, 0, 0, {0, 1, 4, 5, 6, 7}, -1},
    {32, 20, 0, 6, {0, 4, 6, 7, 8}, 0},
    {32, 20, 0, 6, {1, 4, 6, 7, 8}, -1},                         // direction 2
    kRaisedNoTile,
    {32, 16, 0, 0, {0, 1, 4, 5, 6, 7}, -1},
    {16, 16, 16, 16, {3, 4, 7, 8}, -1},
    kRaisedNoTile,
    {16, 32, 0, 0, {0, 2, 4, 5, 6, 8}, -1},
    {20, 32, 6, 0, {2, 4, 5, 7, 8}, -1},
    {20, 32, 6, 0, {0, 4, 5, 7, 8}, 1},                          // direction 3
    kRaisedNoTile,
    {16, 32, 0, 0, {0, 2, 4, 5, 6, 8}, -1},
    {16, 16, 16, 0, {1, 4, 5, 7}, -1},
    kRaisedNoTile,
    {32, 16, 0, 16, {2, 3, 4, 6, 7, 8}, -1},
    {32, 20, 0, 6, {3, 4, 5, 6, 7}, -1},
}};
// The image of a seven-tile turn's tile by its drawing order k (0-4 for the
// sequences 0, 2, 3, 5, 6).
constexpr int RaisedTurnImageStep(int sequence)
{
    return sequence == 0 ? 0 : sequence == 2 ? 1 : sequence == 3 ? 2 : sequence == 5 ? 3 : 4;
}

// The banking seven-tile turns: every image with a box of its own, 14 up on
// the middle tiles, the values of the two ends by end (sequences 0 and 6),
// posts of the track's type, tunnel type 3, clearance 48.
struct RaisedBankEnds {
    int16_t boxZ[2];
    int8_t postZ[2];
    int16_t tunnelOffset[2];
};
constexpr TrackPieceRows<7> RaisedBankTurnPiece(const RaisedTrack& track, uint16_t first, const RaisedBankEnds& ends)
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
            const int end = s == 0 ? 0 : s == 6 ? 1 : -1;
            const uint16_t image = static_cast<uint16_t>(first + 5 * d + RaisedTurnImageStep(s));
            const int16_t bz = end < 0 ? 14 : ends.boxZ[end];
            const TrackTunnel tunnel = t.tunnelSide < 0 || end < 0
                ? kNoTunnel
                : TrackTn(static_cast<uint8_t>(t.tunnelSide), 3, ends.tunnelOffset[end]);
            rows[i] = {TrackBoxImage(TrackColour::Track, image, t.lx, t.ly, 4, t.bx, t.by, bz), t.blocked,
                       static_cast<int8_t>(end < 0 ? -1 : 4), track.PostType(d),
                       static_cast<int8_t>(end < 0 ? 0 : ends.postZ[end]), tunnel, 48};
        }
    return RaisedPiece<7>(track, rows);
}

// ---- Five-tile turns to the diagonal -------------------------------------------------------

// A tile: the image (0 none) with its lengths and box offset, the segments,
// the post's segment (-1 none). Sequences 0 and 4 carry the posts.
struct RaisedEighthTile {
    uint16_t image;
    uint8_t lx, ly;
    int8_t bx, by;
    TrackSegmentList blocked;
    int8_t post;
};
struct RaisedEighth {
    uint8_t lz;
    int8_t postZ;
    uint8_t tunnelType;     // at the start in directions 0 (side 0) and 3 (side 1)
    uint8_t clearance;
};
constexpr TrackPieceRows<5> RaisedEighthPiece(const RaisedTrack& track, const RaisedEighth& p,
                                              const std::array<RaisedEighthTile, 20>& tiles)
{
    TrackPieceRows<5> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 5; ++s) {
            const RaisedEighthTile& t = tiles[static_cast<size_t>(d * 5 + s)];
            TrackTileRow row{};
            if (t.image != 0)
                row.images[0] =
                    TrackRaised(TrackBoxImage(TrackColour::Track, t.image, t.lx, t.ly, p.lz, t.bx, t.by, 0), track.railZ);
            row.blocked = t.blocked.mask;
            if (t.post >= 0)
                row.supports[0] = TrackPost(static_cast<uint8_t>(t.post), track.PostType(d), 0, p.postZ);
            row.tunnels[0] = s == 0 && d == 0   ? TrackTn(0, p.tunnelType, 0)
                : s == 0 && d == 3 ? TrackTn(1, p.tunnelType, 0)
                                   : kNoTunnel;
            row.tunnels[1] = kNoTunnel;
            row.clearance = p.clearance;
            row.order = TrackRowOrder::SegmentsFirst;
            piece.rows[static_cast<size_t>(d * 5 + s)] = row;
        }
    return piece;
}

// ---- Two-by-two diagonal pieces ------------------------------------------------------------

// Each of the four tiles covers its corner at the corner the tiles share;
// one tile draws the image over all four, the last carries the post.
struct RaisedDiagonal {
    uint16_t images[4];     // by direction
    int8_t boxZ;
    TrackSupport post;      // None, Post or PostLimited
    int8_t postZ;
    uint16_t extra[2];      // by the direction's axis
    uint8_t clearance;
    uint8_t chainOffset;
};
constexpr TrackPieceRows<4> RaisedDiagonalPiece(const RaisedTrack& track, uint8_t lz, const RaisedDiagonal& p)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackTileRow row{};
            if (s == kTrackDiagonalImageTile[d])
                row.images[0] = TrackRaised(
                    TrackAt(TrackBoxImage(TrackColour::Track, p.images[d], 32, 32, lz, -16, -16, p.boxZ), -16, -16),
                    track.railZ);
            row.blocked = TrackDiagonalSegments(d, s);
            if (s == 3 && p.post != TrackSupport::None)
                row.supports[0] = {p.post, kTrackDiagonalCorner[d][s], track.PostType(d), p.postZ, p.extra[d & 1]};
            row.tunnels[0] = row.tunnels[1] = kNoTunnel;
            row.clearance = p.clearance;
            row.chainOffset = p.chainOffset;
            row.order = TrackRowOrder::SegmentsFirst;
            piece.rows[static_cast<size_t>(d * 4 + s)] = row;
        }
    return piece;
}
// The piece that draws, in direction d, the image the other draws in direction d + 2.
constexpr RaisedDiagonal RaisedDiagonalTurned(RaisedDiagonal p)
{
    const RaisedDiagonal from = p;
    for (int d = 0; d < 4; ++d)
        p.images[d] = from.images[(d + 2) & 3];
    return p;
}

// The two images of a raised set's diagonal pieces that keep boxes of their
// own wherever they are drawn: one (the steep-to-gentle piece's of direction
// 1) in a small box 32 up at the tile's corner, the other (the steep piece's
// of direction 1) in a box at the image's own height.
struct RaisedDiagonalBoxes {
    uint16_t small;
    uint16_t level;
};
constexpr TrackPieceRows<4> RaisedDiagonalOwnBoxesPiece(const RaisedTrack& track, const RaisedDiagonal& p,
                                                        const RaisedDiagonalBoxes& boxes)
{
    TrackPieceRows<4> piece = RaisedDiagonalPiece(track, 4, p);
    for (TrackTileRow& row : piece.rows) {
        TrackImage& image = row.images[0];
        if (image.call == TrackImageCall::None)
            continue;
        if (image.image == boxes.small) {
            image.lx = image.ly = 16;
            image.bx = image.by = 0;
            image.bz = 32;
        } else if (image.image == boxes.level) {
            image.bz = 0;
        }
    }
    return piece;
}

// The level and gentle two-by-two pieces, each a diagonal of the set or its
// partner (the diagonal turned, RaisedDiagonalTurned): 141 level, 144 gentle
// and 153 its partner, 147 level to gentle and 150, 142 gentle to level and
// 148; make turns a diagonal into its piece.
struct RaisedDiagonalGentle {
    RaisedDiagonal level, gentle, levelToGentle, gentleToLevel;
};
template <class Make>
constexpr std::array<TrackTypePiece<TrackPieceRows<4>>, 7> RaisedDiagonalGentlePieces(const RaisedDiagonalGentle& p,
                                                                                      Make make)
{
    return {{
        {141, make(p.level)},
        {144, make(p.gentle)},
        {153, make(RaisedDiagonalTurned(p.gentle))},
        {147, make(p.levelToGentle)},
        {150, make(RaisedDiagonalTurned(p.levelToGentle))},
        {142, make(p.gentleToLevel)},
        {148, make(RaisedDiagonalTurned(p.gentleToLevel))},
    }};
}
// The steep ones: 145 gentle to steep and 152 its partner, 146 steep to
// gentle and 151, 143 steep and 149, each partner with its post's extras by
// axis of its own, or without a post.
struct RaisedSteepPartner {
    uint16_t extra[2];
    bool post = true;
};
struct RaisedDiagonalSteep {
    RaisedDiagonal gentleToSteep, steepToGentle, steep;
    RaisedSteepPartner partners[3];   // of 152, 151 and 149
};
constexpr RaisedDiagonal RaisedDiagonalPartner(const RaisedDiagonal& p, const RaisedSteepPartner& partner)
{
    RaisedDiagonal turned = RaisedDiagonalTurned(p);
    if (!partner.post) {
        turned.post = TrackSupport::None;
        return turned;
    }
    turned.extra[0] = partner.extra[0];
    turned.extra[1] = partner.extra[1];
    return turned;
}
template <class Make>
constexpr std::array<TrackTypePiece<TrackPieceRows<4>>, 6> RaisedDiagonalSteepPieces(const RaisedDiagonalSteep& p,
                                                                                     Make make)
{
    return {{
        {145, make(p.gentleToSteep)},
        {152, make(RaisedDiagonalPartner(p.gentleToSteep, p.partners[0]))},
        {146, make(p.steepToGentle)},
        {151, make(RaisedDiagonalPartner(p.steepToGentle, p.partners[1]))},
        {143, make(p.steep)},
        {149, make(RaisedDiagonalPartner(p.steep, p.partners[2]))},
    }};
}

// ---- The station -----------------------------------------------------------------------------

// A floor at the element's height (third colour word), the raised track over
// it with an image in the supports colour chained to it, two posts up to the
// element's height, every segment blocked and one tunnel; the fences and
// platform of the tall variants of the station style, with the lowered
// platform edges.
struct RaisedStation {
    TrackImage track[2];        // by the direction's axis, at the element's height
    uint16_t chained[2];        // the same offset and lengths, chained in the supports colour word
    uint8_t postType;
    uint8_t tunnelType;
    uint8_t styleFlags;
    uint8_t clearance;
};
constexpr TrackStationScheme RaisedStationScheme(const RaisedTrack& track, const RaisedStation& p)
{
    TrackStationScheme scheme{};
    for (int d = 0; d < 4; ++d) {
        const bool alongY = (d & 1) != 0;
        TrackTileRow& row = scheme.front.rows[d];
        row.images[0] = alongY ? TrackBoxImage(TrackColour::Third, kTrackStationNarrowFloors[1], 28, 32, 2, 2, 0, 0)
                               : TrackBoxImage(TrackColour::Third, kTrackStationNarrowFloors[0], 32, 28, 2, 0, 2, 0);
        row.images[1] = TrackRaised(p.track[alongY], track.railZ);
        row.images[2] = TrackAt(row.images[1], alongY ? 6 : 0, alongY ? 0 : 6);
        row.images[2].image = p.chained[alongY];
        row.images[2].colour = TrackColour::Supports;
        row.images[2].call = TrackImageCall::Child;
        row.images[2].flags = kTrackImageKeepBox;
        row.supports[0] = TrackPost(alongY ? 6 : 5, p.postType);
        row.supports[1] = TrackPost(alongY ? 7 : 8, p.postType);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = TrackTn(alongY ? 1 : 0, p.tunnelType, 0);
        row.tunnels[1] = kNoTunnel;
    }
    scheme.endFront = scheme.front;
    scheme.images = &kTrackStationImagesRaised;
    scheme.styleFlags = p.styleFlags;
    scheme.railZ = 6;
    scheme.platformZ = 8;
    scheme.endBit7 = true;
    scheme.clearance = p.clearance;
    return scheme;
}
