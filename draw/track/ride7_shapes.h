// Piece layouts that ride type 2 shares with ride type 7, whose track runs
// raised above the element on posts: the tiles of level pieces written as
// lists, the five-tile turns to the diagonal, the two-by-two diagonal pieces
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
        row.images[0] = alongY ? TrackBoxImage(TrackColour::Third, 22470, 28, 32, 2, 2, 0, 0)
                               : TrackBoxImage(TrackColour::Third, 22469, 32, 28, 2, 0, 2, 0);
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
