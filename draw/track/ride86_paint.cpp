// Ride type 86: track carried high, its images drawn 29 above the element,
// on posts braced in from beside the track. Flat track, stations, the
// one-tile slopes, and pieces that lead the track down into the ground
// through a vertical entry.
#include <array>

#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;

constexpr int kTrackTypes = 253;
constexpr int8_t kTrackZ = 29;           // the track's images above the element
constexpr uint8_t kPostType = 11;
constexpr uint8_t kFlatClearance = 48;

constexpr TrackImage Raised(uint16_t image, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx, int8_t by, int16_t bz)
{
    return TrackRaised(TrackBoxImage(T::Track, image, lx, ly, lz, bx, by, bz), kTrackZ);
}

// ---- Tables: flat track and the stations --------------------------------------------------

// Flat track: the segments along it blocked before its post is asked for,
// so the post stands braced in from beside it.
constexpr TrackPieceRows<1> FlatPiece()
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const bool y = (d & 1) != 0;
        TrackTileRow& row = piece.rows[d];
        row.images[0] = y ? Raised(19702, 20, 32, 4, 6, 0, 0) : Raised(19701, 32, 20, 4, 0, 6, 0);
        row.blocked = TrackSegmentsAlong(d);
        row.supports[0] = TrackCheckeredPost(4, kPostType, 0, 44);
        row.order = TrackRowOrder::SegmentsFirst;
        row.tunnels[0] = TrackTn(y ? 1 : 0, 3, 0);
        row.clearance = kFlatClearance;
    }
    return piece;
}

// Under the station's furniture: the floor, the raised track with its deck
// chained to it, posts at the height, every segment blocked, a tunnel of type 9.
constexpr TrackPieceRows<1> StationFront()
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const bool y = (d & 1) != 0;
        TrackTileRow& row = piece.rows[d];
        row.images[0] = y ? TrackBoxImage(T::Third, kTrackStationNarrowFloors[1], 28, 32, 2, 2, 0, 0)
                          : TrackBoxImage(T::Third, kTrackStationNarrowFloors[0], 32, 28, 2, 0, 2, 0);
        row.images[1] = y ? Raised(19702, 20, 32, 4, 6, 0, 0) : Raised(19701, 32, 20, 4, 0, 6, 0);
        TrackImage deck = TrackAt(TrackRaised(TrackBoxImage(T::Supports, y ? 22464 : 22463, y ? 20 : 32, y ? 32 : 20,
                                                            4, 0, 0, 0),
                                              kTrackZ),
                                  y ? 6 : 0, y ? 0 : 6);
        deck.call = TrackImageCall::Child;
        deck.flags = kTrackImageKeepBox;
        row.images[2] = deck;
        row.supports[0] = TrackPost(y ? 6 : 5, kPostType);
        row.supports[1] = TrackPost(y ? 7 : 8, kPostType);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = TrackTn(y ? 1 : 0, 9, 0);
    }
    return piece;
}
// The shared station edges with platform edges of their own.
constexpr TrackStationImageTable StationImages()
{
    constexpr uint16_t kPlatformEdges[3][4] = {
        {22431, 22436, 22435, 22432},   // end piece
        {22433, 22432, 22431, 22434},   // begin piece
        {22431, 22432, 22431, 22432},   // middle piece
    };
    TrackStationImageTable images = kTrackStationImages;
    for (int t = 0; t < 3; ++t)
        for (int d = 0; d < 4; ++d)
            images[t][d].platformEdge = kPlatformEdges[t][d];
    return images;
}
constexpr TrackStationImageTable kStationImages = StationImages();
constexpr uint8_t kStationTall = 3;   // the station structures' tall and taller variant
constexpr TrackStationScheme kStation = {StationFront(), StationFront(), &kStationImages, kStationTall, 6, 8, true,
                                         kFlatClearance, {}};

// ---- Tables: slopes -----------------------------------------------------------------------

// One direction of a slope or a special piece: up to two images (number,
// lengths, box) at the track's height, a post (height above the element,
// segment; checkered or not), the tunnel (side, type, offset), the vertical
// entry's offset and the clearance.
struct RaisedImage {
    uint16_t image;
    uint8_t lx, ly, lz;
    int8_t bx, by;
    int8_t bz;
};
constexpr uint8_t kNone = 0xFF;
struct RaisedTile {
    RaisedImage images[2];
    uint8_t postZ;            // 0: no post
    uint8_t postSegment;
    bool checkered;
    uint8_t side, type;       // side kNone: no tunnel
    int8_t offset;
    uint8_t entry;            // the vertical entry's offset; 0 none
    uint8_t clearance;
};

constexpr TrackPieceRows<1> RaisedPiece(const std::array<RaisedTile, 4>& tiles)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const RaisedTile& t = tiles[static_cast<size_t>(d)];
        TrackTileRow& row = piece.rows[d];
        for (int i = 0; i < 2; ++i) {
            const RaisedImage& im = t.images[i];
            if (im.image != 0)
                row.images[i] = Raised(im.image, im.lx, im.ly, im.lz, im.bx, im.by, im.bz);
        }
        row.blocked = TrackSegmentsAlong(d);
        if (t.postZ != 0)
            row.supports[0] = t.checkered ? TrackCheckeredPost(t.postSegment, kPostType, 0, static_cast<int8_t>(t.postZ))
                                          : TrackPost(t.postSegment, kPostType, 0, static_cast<int8_t>(t.postZ));
        row.order = TrackRowOrder::SegmentsFirst;
        int n = 0;
        if (t.entry != 0)
            row.tunnels[n++] = TrackTn(2, 6, t.entry);
        if (t.side != kNone)
            row.tunnels[n] = TrackTn(t.side, t.type, t.offset);
        row.clearance = t.clearance;
    }
    return piece;
}

constexpr RaisedImage AlongX(uint16_t n, int8_t bz) { return {n, 32, 20, 4, 0, 6, bz}; }
constexpr RaisedImage AlongY(uint16_t n, int8_t bz) { return {n, 20, 32, 4, 6, 0, bz}; }
constexpr RaisedImage WallAlongY(uint16_t n, uint8_t lz) { return {n, 2, 32, lz, 4, 0, -18}; }
constexpr RaisedImage WallAlongX(uint16_t n, uint8_t lz) { return {n, 32, 2, lz, 0, 4, -18}; }

// 7 and 8 climb steeper by their tall sides: two images along the view.
constexpr std::array<RaisedTile, 4> SteeperTiles(uint16_t first)
{
    const auto n = [=](int k) { return static_cast<uint16_t>(first + k); };
    return {{
        {{AlongX(n(0), 32)}, 0, 0, false, 0, 4, -8, 0, 88},
        {{{n(4), 10, 32, 50, 10, 0, -18}, {n(1), 2, 32, 50, 4, 0, -18}}, 0, 0, false, 1, 5, 24, 0, 88},
        {{{n(5), 32, 10, 50, 0, 10, -18}, {n(2), 32, 2, 50, 0, 4, -18}}, 0, 0, false, 0, 5, 24, 0, 88},
        {{AlongY(n(3), 32)}, 0, 0, false, 1, 4, -8, 0, 88},
    }};
}
constexpr auto kOneTiles = TrackTypePieces<TrackPieceRows<1>>({
    {0, FlatPiece()},
    {4, RaisedPiece({{
        {{AlongX(19711, 16)}, 62, 6, true, 0, 4, -8, 0, 72},
        {{AlongY(19712, 16)}, 62, 8, true, 1, 5, 8, 0, 72},
        {{AlongX(19713, 16)}, 62, 7, true, 0, 5, 8, 0, 72},
        {{AlongY(19714, 16)}, 62, 5, true, 1, 4, -8, 0, 72},
    }})},
    {5, RaisedPiece({{
        {{AlongX(19727, 64)}, 0, 0, false, 0, 4, -8, 0, 120},
        {{WallAlongY(19728, 82)}, 0, 0, false, 1, 5, 56, 0, 120},
        {{WallAlongX(19729, 82)}, 0, 0, false, 0, 5, 56, 0, 120},
        {{AlongY(19730, 64)}, 0, 0, false, 1, 4, -8, 0, 120},
    }})},
    {6, RaisedPiece({{
        {{AlongX(19703, 8)}, 54, 6, false, 0, 3, 0, 0, 64},
        {{AlongY(19704, 8)}, 54, 8, false, 1, 5, 0, 0, 64},
        {{AlongX(19705, 8)}, 54, 7, false, 0, 5, 0, 0, 64},
        {{AlongY(19706, 8)}, 54, 5, false, 1, 3, 0, 0, 64},
    }})},
    {7, RaisedPiece(SteeperTiles(19715))},
    {8, RaisedPiece(SteeperTiles(19721))},
    {9, RaisedPiece({{
        {{AlongX(19707, 8)}, 52, 6, false, 0, 3, -8, 0, 56},
        {{AlongY(19708, 8)}, 52, 8, false, 1, 13, 8, 0, 56},
        {{AlongX(19709, 8)}, 52, 7, false, 0, 13, 8, 0, 56},
        {{AlongY(19710, 8)}, 52, 5, false, 1, 3, -8, 0, 56},
    }})},
});

// ---- Tables: the pieces into the ground ------------------------------------------------------

constexpr auto kDown126 = RaisedPiece({{
    {{AlongX(19739, 32)}, 0, 0, false, kNone, 0, 0, 32, 32},
    {{WallAlongY(19740, 32)}, 0, 0, false, kNone, 0, 0, 32, 32},
    {{WallAlongX(19741, 32)}, 0, 0, false, kNone, 0, 0, 32, 32},
    {{AlongY(19742, 32)}, 0, 0, false, kNone, 0, 0, 32, 32},
}});
constexpr auto kDown128 = RaisedPiece({{
    {{AlongX(19731, 56)}, 0, 0, false, 0, 4, -8, 56, 72},
    {{WallAlongY(19732, 56)}, 0, 0, false, kNone, 0, 0, 56, 72},
    {{WallAlongX(19733, 56)}, 0, 0, false, kNone, 0, 0, 56, 72},
    {{AlongY(19734, 56)}, 0, 0, false, 1, 4, -8, 56, 72},
}});
constexpr auto kDown129 = TrackReuse<1>(kDown128, 2, {{0}});
constexpr auto kDown130 = RaisedPiece({{
    {{AlongX(19735, 56)}, 0, 0, false, kNone, 0, 0, 0, 96},
    {{WallAlongY(19736, 56)}, 0, 0, false, 1, 5, 48, 0, 96},
    {{WallAlongX(19737, 56)}, 0, 0, false, 0, 5, 48, 0, 96},
    {{AlongY(19738, 56)}, 0, 0, false, kNone, 0, 0, 0, 96},
}});
constexpr auto kDown131 = TrackReuse<1>(kDown130, 2, {{0}});
constexpr auto kDown249 = RaisedPiece({{
    {{AlongX(19747, 96)}, 0, 0, false, kNone, 0, 0, 96, 96},
    {{AlongY(19748, 96), WallAlongX(19756, 32)}, 0, 0, false, kNone, 0, 0, 96, 96},
    {{AlongX(19749, 96), WallAlongX(19757, 32)}, 0, 0, false, kNone, 0, 0, 96, 96},
    {{AlongY(19750, 96), WallAlongY(19758, 32)}, 0, 0, false, kNone, 0, 0, 96, 96},
}});
constexpr auto kDown250 = RaisedPiece({{
    {{AlongX(19743, 96), WallAlongX(19751, 32)}, 0, 0, false, kNone, 0, 0, 96, 96},
    {{AlongY(19744, 96), WallAlongY(19752, 32)}, 0, 0, false, kNone, 0, 0, 96, 96},
    {{AlongX(19745, 96), WallAlongX(19753, 32)}, 0, 0, false, kNone, 0, 0, 96, 96},
    {{AlongY(19746, 96)}, 0, 0, false, kNone, 0, 0, 96, 96},
}});

// ---- The map ------------------------------------------------------------------------------

// Pieces of two tiles draw on their first (their rows stop there); 129 and
// 130 are one tile and draw whatever sequence they get.
constexpr auto kRide86PaintMap = TrackPaintMap<kTrackTypes>()
                                     .DrawPieces<kOneTiles>()
                                     .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
                                     .StandardDescents()
                                     .Draw(126, kTrackRowGroup<kDown126>)
                                     .Draw(128, kTrackRowGroup<kDown128>)
                                     .Draw(129, kTrackAnySequenceGroup<kDown129>)
                                     .Draw(130, kTrackAnySequenceGroup<kDown130>)
                                     .Draw(131, kTrackRowGroup<kDown131>)
                                     .Draw(249, kTrackRowGroup<kDown249>)
                                     .Draw(250, kTrackRowGroup<kDown250>)
                                     .StandardMirrors();

constexpr TrackImageRange kRide86Images[] = {
    {19701, 19758}, kTrackStationEdgeImages, {22463, 22464}, kTrackStationNarrowFloorImages};

} // namespace

const TrackPieceTable kRide86PaintTable = kRide86PaintMap.Table(kRide86Images, std::size(kRide86Images));
