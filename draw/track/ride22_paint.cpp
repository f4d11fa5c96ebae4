// Ride type 22: a tracked ride of one-tile pieces only. Every tile is a thin
// track plate 28 units across on block supports with a thin edge along its
// far side (4 high on the level, 12 on the slopes); the one-tile turns trade
// the edge for short edge pieces and a corner post, and the stations add the
// fence, the platform and, on the end piece, a pair of posts.
#include <array>
#include <iterator>

#include "core/world/map.h"
#include "draw/paint_session.h"
#include "draw/station.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;
constexpr TrackTunnel Tn(uint8_t side, uint8_t type, int16_t offset = 0) { return TrackTn(side, type, offset); }

// ---- Tables -------------------------------------------------------------------------------

// The track plate and the far edge of a piece along x (directions 0, 2) or y (1, 3).
constexpr TrackImage Plate(int direction, uint16_t image)
{
    return (direction & 1) ? TrackBoxImage(T::Track, image, 28, 32, 2, 2, 0, 0)
                           : TrackBoxImage(T::Track, image, 32, 28, 2, 0, 2, 0);
}
constexpr TrackImage Edge(int direction, uint16_t image, uint8_t height)
{
    return (direction & 1) ? TrackBoxImage(T::Track, image, 1, 32, height, 29, 0, 2)
                           : TrackBoxImage(T::Track, image, 32, 1, height, 0, 29, 2);
}
constexpr TrackSupportCall Blocks(int direction, uint8_t top = 0)
{
    return TrackBlocks(static_cast<uint8_t>(direction & 1), top);
}

// A one-tile straight or slope: plate, edge, blocks (with the top piece hung
// from the plate in directions 1 and 2 on the slopes), every segment, the
// tunnel and the clearance.
struct OneTilePiece {
    uint16_t plates[4];
    uint16_t edges[4];
    uint8_t edgeHeight;
    uint8_t tops[4];            // the block supports' top pieces; 0 none
    TrackStandardShape shape;
};

constexpr TrackPieceRows<1> OneTile(const OneTilePiece& p)
{
    return TrackStandardPiece(p.shape, [&](int d) {
        TrackTileRow row{};
        row.images[0] = Plate(d, p.plates[d]);
        if (p.tops[d] != 0 && (d == 1 || d == 2))
            row.images[0].flags = kTrackImageTopParent;
        row.images[1] = Edge(d, p.edges[d], p.edgeHeight);
        row.supports[0] = Blocks(d, p.tops[d]);
        row.blocked = kSegmentsAll;
        return row;
    });
}

// track type: plates, edges, edge height, top pieces, tunnels and clearance
constexpr auto kFlat = OneTile({{20791, 20792, 20791, 20792}, {20793, 20794, 20793, 20794}, 4, {},
                                kTrackShapeLevelTunnel6});                                               // 0
constexpr auto kLevelUp = OneTile({{20811, 20812, 20813, 20814}, {20823, 20824, 20825, 20826}, 12, {1, 2, 3, 4},
                                   kTrackShapeLevelToGentleTunnel6});                                       // 6
constexpr auto kUpLevel = OneTile({{20815, 20816, 20817, 20818}, {20827, 20828, 20829, 20830}, 12, {5, 6, 7, 8},
                                   kTrackShapeGentleToLevelTunnel6});                                       // 9
constexpr auto kUp = OneTile({{20819, 20820, 20821, 20822}, {20831, 20832, 20833, 20834}, 12, {9, 10, 11, 12},
                              kTrackShapeGentleTunnel6});                                                   // 4

// The one-tile turn (track type 50): the plate, then a corner post and the
// short edge pieces its direction shows.
constexpr TrackImage Box(uint16_t image, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx, int8_t by, int8_t bz)
{
    return TrackBoxImage(T::Track, image, lx, ly, lz, bx, by, bz);
}
constexpr TrackTileRow Turn(TrackImage plate, TrackImage second, TrackImage third, int d, TrackTunnel first,
                            TrackTunnel other)
{
    TrackTileRow row{};
    row.images[0] = plate;
    row.images[1] = second;
    row.images[2] = third;
    row.supports[0] = Blocks(d);
    row.blocked = kSegmentsAll;
    row.tunnels[0] = first;
    row.tunnels[1] = other;
    row.clearance = 32;
    return row;
}
constexpr TrackPieceRows<1> kTurn = {{{
    Turn(Box(20836, 32, 28, 2, 0, 2, 0), Box(20840, 1, 1, 4, 29, 2, 2), Box(20844, 16, 1, 4, 14, 29, 2), 0,
         Tn(0, 6), kNoTunnel),                                                                   // direction 0
    Turn(Box(20837, 30, 30, 2, 0, 0, 0), Box(20841, 16, 1, 4, 2, 29, 2), Box(20845, 1, 16, 4, 29, 2, 2), 1,
         kNoTunnel, kNoTunnel),                                                                  // 1
    Turn(Box(20838, 28, 32, 2, 2, 0, 0), Box(20842, 1, 1, 4, 2, 2, 2), Box(20846, 1, 16, 4, 29, 14, 2), 2,
         Tn(1, 6), kNoTunnel),                                                                   // 2
    Turn(Box(20835, 32, 32, 2, 0, 0, 0), Box(20839, 1, 1, 4, 29, 29, 2), TrackImage{}, 3,
         Tn(0, 6), Tn(1, 6)),                                                                    // 3
}}};

// Stations: by direction, the plate and edge of the end piece (track type 1)
// and of the others (2 and 3), and the end piece's two posts (element byte 5
// bit 7 adds one to both in directions 0 and 3).
struct StationPosts {
    uint16_t first;
    int8_t fx, fy;
    uint16_t second;
    int8_t sx, sy;
};
constexpr std::array<StationPosts, 4> kPosts = {{
    {20847, 1, 1, 20853, 1, 28},     // direction 0
    {20849, 1, 28, 20855, 28, 28},   // 1
    {20850, 28, 1, 20856, 28, 28},   // 2
    {20851, 1, 1, 20857, 28, 1},     // 3
}};
constexpr TrackPieceRows<1> PostRows(bool bit7)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const StationPosts& p = kPosts[d];
        const uint16_t b = bit7 && (d == 0 || d == 3) ? 1 : 0;
        piece.rows[d].images[0] = Box(static_cast<uint16_t>(p.first + b), 3, 3, 14, p.fx, p.fy, 4);
        piece.rows[d].images[1] = Box(static_cast<uint16_t>(p.second + b), 3, 3, 14, p.sx, p.sy, 4);
    }
    return piece;
}
constexpr auto kEndPosts = PostRows(false);
constexpr auto kEndPostsMoved = PostRows(true);

constexpr TrackPieceRows<1> StationRows(uint16_t plate, uint16_t edge, bool plates)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d)
        piece.rows[d].images[0] = plates ? Plate(d, static_cast<uint16_t>(plate + d))
                                         : Edge(d, static_cast<uint16_t>(edge + d), 4);
    return piece;
}
constexpr auto kEndPlates = StationRows(20795, 0, true);
constexpr auto kEndEdges = StationRows(0, 20799, false);
constexpr auto kStationPlates = StationRows(20803, 0, true);
constexpr auto kStationEdges = StationRows(0, 20807, false);
// What every station tile ends with: blocks, every segment, the tunnel, the clearance.
constexpr auto kStationBase = TrackStandardPiece(kTrackShapeLevelTunnel6, [](int d) {
    TrackTileRow row{};
    row.supports[0] = Blocks(d);
    row.blocked = kSegmentsAll;
    return row;
});

// ---- Painters with logic -----------------------------------------------------------------

// Track types 1 to 3: the style, the plate, the fence (its next image unless
// the tile beyond the near edge is the station's entrance or exit), the edge,
// the platform on every tile, the end piece's posts, then what lies under.
void PaintStation(const MapElement* element, int direction, int height, int)
{
    direction &= 3;
    const bool end = element->track.trackType == 1;
    const bool alongY = (direction & 1) != 0;
    StationPaintSetStyle(element->track.rideIndex, 0);
    TrackPaintRow((end ? kEndPlates : kStationPlates).At(direction, 0), element, height);
    if (!TrackStationBesideEntrance(element, alongY ? g_uViewRotation & 3 : (g_uViewRotation + 1) & 3))
        StationPaintNextImage();
    const uint16_t h = static_cast<uint16_t>(height);
    StationPaintFence(h, alongY ? 1 : 0, 0);
    TrackPaintRow((end ? kEndEdges : kStationEdges).At(direction, 0), element, height);
    StationPaintPlatform(h, alongY ? 2 : 3, 0);
    if (end)
        TrackPaintRow(((element->track.sequence & 0x80) != 0 ? kEndPostsMoved : kEndPosts).At(direction, 0), element,
                      height);
    TrackPaintRow(kStationBase.At(direction, 0), element, height);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kStationGroup = TrackSameGroup(PaintStation);

constexpr int kRide22TrackTypes = 52;
constexpr TrackPaintMap<kRide22TrackTypes> MakeMap()
{
    TrackPaintMap<kRide22TrackTypes> map;
    map.Draw(0, kTrackRowGroup<kFlat>)
        .Draw({1, 2, 3}, kStationGroup)
        .Draw(4, kTrackRowGroup<kUp>)
        .Draw(6, kTrackRowGroup<kLevelUp>)
        .Draw(9, kTrackRowGroup<kUpLevel>)
        .StandardDescents()
        .Draw(50, kTrackRowGroup<kTurn>);
    map.StandardMirrors();
    return map;
}
constexpr auto kRide22PaintMap = MakeMap();
constexpr TrackImageRange kRide22Images[] = {
    {20791, 20858},              // the ride type's own pieces
};

} // namespace

const TrackPieceTable kRide22PaintTable = kRide22PaintMap.Table(kRide22Images, std::size(kRide22Images));
