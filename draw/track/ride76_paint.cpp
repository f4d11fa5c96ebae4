// Ride type 76: rails drawn 24 units above the element's height, carried by
// single posts of support type 11 (on alternate tiles only under the flat
// piece and the gentle slopes; none under the steepest pieces). Stations lay
// their platform at the element's height under the raised rails and stand on
// two posts. The flat piece and the slopes have lift-chain pictures. The
// descending slopes and the left turns are drawn as their twins.
#include <array>
#include <iterator>

#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;
constexpr TrackTunnel Tn(uint8_t side, uint8_t type, int8_t offset = 0) { return TrackTn(side, type, offset); }
constexpr uint16_t S(std::initializer_list<int> segments) { return TrackSegments(segments); }
constexpr int8_t kRails = 24;     // the rails' height above the element
constexpr uint8_t kPostType = 11;

// ---- Flat and one-tile slope pieces ---------------------------------------------------------

// An image of the rails, 24 above the height.
constexpr TrackImage Rails(uint16_t image, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx, int8_t by, int8_t bz)
{
    return TrackRaised(TrackBoxImage(T::Track, image, lx, ly, lz, bx, by, bz), kRails);
}
constexpr TrackImage kNoImage = {};

enum class Post : uint8_t { None, Checkered, Every };
// One direction of a piece: one or two images, the post (segment and its
// height above the element), the tunnel.
struct Direction {
    TrackImage images[2];
    Post post;
    uint8_t segment;
    int8_t postZ;
    TrackTunnel tunnel;
};
// Images, then the segments of the track's axis, then the post, the tunnel, the clearance.
constexpr TrackPieceRows<1> Piece(const std::array<Direction, 4>& directions, uint8_t clearance,
                                  const std::array<uint8_t, 4>& chain)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const Direction& x = directions[d];
        TrackTileRow& row = piece.rows[d];
        row.images[0] = x.images[0];
        row.images[1] = x.images[1];
        if (x.post == Post::Checkered)
            row.supports[0] = TrackCheckeredPost(x.segment, kPostType, 0, x.postZ);
        else if (x.post == Post::Every)
            row.supports[0] = TrackPost(x.segment, kPostType, 0, x.postZ);
        row.blocked = (d & 1) ? S({4, 5, 8}) : S({4, 6, 7});
        row.tunnels[0] = x.tunnel;
        row.clearance = clearance;
        row.chainOffset = chain[d];
        row.order = TrackRowOrder::SegmentsFirst;
    }
    return piece;
}
constexpr std::array<uint8_t, 4> Chain(uint8_t amount) { return {amount, amount, amount, amount}; }

// A level piece on checkered centre posts 30 up.
constexpr TrackPieceRows<1> Level(uint16_t alongX, const std::array<uint8_t, 4>& chain)
{
    const uint16_t alongY = static_cast<uint16_t>(alongX + 1);
    const Direction x = {{Rails(alongX, 32, 20, 2, 0, 6, -2), kNoImage}, Post::Checkered, 4, 30, Tn(0, 0)};
    const Direction y = {{Rails(alongY, 20, 32, 2, 6, 0, -2), kNoImage}, Post::Checkered, 4, 30, Tn(1, 0)};
    return Piece({x, y, x, y}, 32, chain);
}
// A gentle piece: its four images from first on, lengths 32 x 20 x 4 raised
// by bz in the box, checkered posts in the side segments, the tunnels.
constexpr TrackPieceRows<1> Gentle(uint16_t first, int8_t bz, int8_t postZ, const std::array<TrackTunnel, 4>& tunnels,
                                   uint8_t clearance)
{
    constexpr uint8_t kSides[4] = {6, 8, 7, 5};
    std::array<Direction, 4> directions{};
    for (int d = 0; d < 4; ++d) {
        const uint16_t image = static_cast<uint16_t>(first + d);
        directions[d] = {{(d & 1) ? Rails(image, 20, 32, 4, 6, 0, bz) : Rails(image, 32, 20, 4, 0, 6, bz), kNoImage},
                         Post::Checkered, kSides[d], postZ, tunnels[d]};
    }
    return Piece(directions, clearance, Chain(28));
}
// A piece toward the steep slope: flat images in directions 0 and 3, two tall
// images in 1 and 2 (the second set back towards the track's side).
struct Steepening {
    uint16_t images[6];       // direction 0; 1 (two); 2 (two); 3
    uint8_t flatX;            // x length of direction 0's image (y length of 3's)
    int8_t flatZ;             // box z of the flat images
    uint8_t tall;             // z length of the tall images
    Post post;
    int8_t postZ;
    TrackTunnel tunnels[4];
    uint8_t clearance;
    uint8_t chain;
};
constexpr TrackPieceRows<1> Steep(const Steepening& p)
{
    constexpr uint8_t kSides[4] = {6, 8, 7, 5};
    const std::array<Direction, 4> directions = {{
        {{Rails(p.images[0], p.flatX, 20, 4, 0, 6, p.flatZ), kNoImage}, p.post, kSides[0], p.postZ, p.tunnels[0]},
        {{Rails(p.images[1], 10, 32, p.tall, 10, 0, -18), Rails(p.images[2], 2, 32, p.tall, 4, 0, -18)}, p.post,
         kSides[1], p.postZ, p.tunnels[1]},
        {{Rails(p.images[3], 32, 10, p.tall, 0, 10, -18), Rails(p.images[4], 32, 2, p.tall, 0, 4, -18)}, p.post,
         kSides[2], p.postZ, p.tunnels[2]},
        {{Rails(p.images[5], 20, p.flatX, 4, 6, 0, p.flatZ), kNoImage}, p.post, kSides[3], p.postZ, p.tunnels[3]},
    }};
    return Piece(directions, p.clearance, Chain(p.chain));
}

constexpr auto kFlat = Level(17061, {4, 4, 6, 6});                                             // 0: chain 17065-17068
constexpr auto kFlatBrakes = Level(17063, Chain(0));                                           // 99, 216
constexpr auto kFlatToGentle = Gentle(17069, 8, 40, {Tn(0, 0), Tn(1, 2), Tn(0, 2), Tn(1, 0)}, 48);              // 6
constexpr auto kGentleToFlat = Gentle(17073, 8, 38, {Tn(0, 0, -8), Tn(1, 12, 8), Tn(0, 12, 8), Tn(1, 0, -8)}, 40); // 9
constexpr auto kGentleUp = Gentle(17077, 16, 48, {Tn(0, 1, -8), Tn(1, 2, 8), Tn(0, 2, 8), Tn(1, 1, -8)}, 56);    // 4
constexpr TrackTunnel kSteepTunnels[4] = {Tn(0, 1, -8), Tn(1, 2, 24), Tn(0, 2, 24), Tn(1, 1, -8)};
constexpr auto kGentleToSteep = Steep({{17081, 17085, 17082, 17086, 17083, 17084}, 32, 32, 50, Post::None, 0,
                                       {kSteepTunnels[0], kSteepTunnels[1], kSteepTunnels[2], kSteepTunnels[3]},
                                       72, 28});                                               // 7
constexpr auto kSteepToGentle = Steep({{17087, 17091, 17088, 17092, 17089, 17090}, 32, 32, 50, Post::Checkered, 62,
                                       {kSteepTunnels[0], kSteepTunnels[1], kSteepTunnels[2], kSteepTunnels[3]},
                                       72, 28});                                               // 8
constexpr auto kFlatToSteep = Steep({{17125, 17129, 17126, 17130, 17127, 17128}, 30, 32, 50, Post::None, 0,
                                     {Tn(0, 0), Tn(1, 2, 24), Tn(0, 2, 24), Tn(1, 0)}, 64, 12});      // 62
constexpr auto kSteepToFlat = Steep({{17131, 17135, 17132, 17136, 17133, 17134}, 30, 24, 42, Post::Every, 54,
                                     {Tn(0, 1, -8), Tn(1, 0, 24), Tn(0, 0, 24), Tn(1, 1, -8)}, 56, 12}); // 63
// The steep slope (5): one image a direction, tall and thin in directions 1 and 2.
constexpr auto kSteepUp = Piece({{
    {{Rails(17093, 32, 20, 4, 0, 6, 64), kNoImage}, Post::None, 0, 0, Tn(0, 1, -8)},
    {{Rails(17094, 2, 32, 82, 4, 0, -18), kNoImage}, Post::None, 0, 0, Tn(1, 2, 56)},
    {{Rails(17095, 32, 2, 82, 0, 4, -18), kNoImage}, Post::None, 0, 0, Tn(0, 2, 56)},
    {{Rails(17096, 20, 32, 4, 6, 0, 64), kNoImage}, Post::None, 0, 0, Tn(1, 1, -8)},
}}, 104, Chain(28));

// ---- Turns ---------------------------------------------------------------------------------

// A tile of a turn: the image (0 none), plain (PaintAddImage at the offset)
// or with its box, lengths, a centre post at z + postZ (0 none), the tunnels,
// the segments and the clearance.
struct Tile {
    uint16_t image;
    bool plain;
    int8_t x, y;           // plain: the image offset; else the box offset
    uint8_t lx, ly;
    int8_t bz;
    int8_t postZ;
    TrackTunnel tunnels[2];
    uint16_t blocked;
    uint8_t clearance;
};
constexpr TrackTileRow TurnRow(const Tile& t)
{
    TrackTileRow row{};
    if (t.image != 0)
        row.images[0] = TrackRaised(t.plain ? TrackPlainImage(T::Track, t.image, t.x, t.y, t.lx, t.ly, 4)
                                            : TrackBoxImage(T::Track, t.image, t.lx, t.ly, 4, t.x, t.y, t.bz),
                                    kRails);
    if (t.postZ != 0)
        row.supports[0] = TrackPost(4, kPostType, 0, t.postZ);
    row.tunnels[0] = t.tunnels[0];
    row.tunnels[1] = t.tunnels[1];
    row.blocked = t.blocked;
    row.clearance = t.clearance;
    return row;
}
template <size_t N>
constexpr TrackPieceRows<N> Turn(const std::array<Tile, 4 * N>& tiles)
{
    TrackPieceRows<N> piece{};
    for (size_t i = 0; i < tiles.size(); ++i)
        piece.rows[i] = TurnRow(tiles[i]);
    return piece;
}

// One-tile quarter turn (50).
constexpr auto kTightTurn = Turn<1>({{
    {17149, false, 6, 2, 26, 24, 0, 30, {Tn(0, 0), kNoTunnel}, S({1, 4, 5, 7}), 32},   // direction 0
    {17150, false, 0, 0, 26, 26, 0, 30, {kNoTunnel, kNoTunnel}, S({0, 4, 5, 6}), 32},  // 1
    {17151, false, 2, 6, 24, 26, 0, 30, {Tn(1, 0), kNoTunnel}, S({2, 4, 6, 8}), 32},   // 2
    {17152, false, 6, 6, 24, 24, 0, 30, {Tn(1, 0), Tn(0, 0)}, S({3, 4, 7, 8}), 32},    // 3
}});

// Flat quarter turn over four tiles (42): sequence 1 only sets the clearance.
constexpr Tile kClearance32 = {0, false, 0, 0, 0, 0, 0, 0, {kNoTunnel, kNoTunnel}, 0, 32};
constexpr auto kFlatTurn = Turn<4>({{
    {17158, false, 0, 6, 32, 20, -2, 30, {Tn(0, 0), kNoTunnel}, S({0, 4, 6, 7, 8}), 32},   // direction 0
    kClearance32,
    {17157, false, 16, 0, 16, 16, -2, 0, {kNoTunnel, kNoTunnel}, S({1, 4, 5, 7}), 32},
    {17156, false, 6, 0, 20, 32, -2, 30, {kNoTunnel, kNoTunnel}, S({3, 4, 5, 6, 8}), 32},
    {17161, false, 6, 0, 20, 32, -2, 30, {kNoTunnel, kNoTunnel}, S({2, 4, 5, 7, 8}), 32},  // direction 1
    kClearance32,
    {17160, false, 0, 0, 16, 16, -2, 0, {kNoTunnel, kNoTunnel}, S({0, 4, 5, 6}), 32},
    {17159, false, 0, 6, 32, 20, -2, 30, {kNoTunnel, kNoTunnel}, S({1, 4, 6, 7, 8}), 32},
    {17164, false, 0, 6, 32, 20, -2, 30, {kNoTunnel, kNoTunnel}, S({3, 4, 5, 6, 7}), 32},  // direction 2
    kClearance32,
    {17163, false, 0, 16, 16, 16, -2, 0, {kNoTunnel, kNoTunnel}, S({2, 4, 6, 8}), 32},
    {17162, false, 6, 0, 20, 32, -2, 30, {Tn(1, 0), kNoTunnel}, S({0, 4, 5, 7, 8}), 32},
    {17155, false, 6, 0, 20, 32, -2, 30, {Tn(1, 0), kNoTunnel}, S({1, 4, 5, 6, 8}), 32},   // direction 3
    kClearance32,
    {17154, false, 16, 16, 16, 16, -2, 0, {kNoTunnel, kNoTunnel}, S({3, 4, 7, 8}), 32},
    {17153, false, 0, 6, 32, 20, -2, 30, {Tn(0, 0), kNoTunnel}, S({2, 4, 5, 6, 7}), 32},
}});

// Sloped quarter turns over four tiles (46 left up, 47 right up): the two end
// tiles draw; the middle two only set a clearance of 56.
constexpr Tile kClearance56 = {0, false, 0, 0, 0, 0, 0, 0, {kNoTunnel, kNoTunnel}, 0, 56};
constexpr Tile End(uint16_t image, bool alongY, TrackTunnel tunnel, uint16_t blocked)
{
    return alongY ? Tile{image, true, 6, 0, 20, 32, 0, 38, {tunnel, kNoTunnel}, blocked, 72}
                  : Tile{image, true, 0, 6, 32, 20, 0, 38, {tunnel, kNoTunnel}, blocked, 72};
}
constexpr auto kSlopedTurnLeft = Turn<4>({{
    End(17176, false, Tn(0, 1, -8), S({0, 4, 6, 7, 8})), kClearance56, kClearance56,            // direction 0
    End(17175, true, kNoTunnel, S({3, 4, 5, 6, 8})),
    End(17178, true, kNoTunnel, S({2, 4, 5, 7, 8})), kClearance56, kClearance56,                // 1
    End(17177, false, kNoTunnel, S({1, 4, 6, 7, 8})),
    End(17180, false, kNoTunnel, S({3, 4, 5, 6, 7})), kClearance56, kClearance56,               // 2
    End(17179, true, Tn(1, 2, 8), S({0, 4, 5, 7, 8})),
    End(17174, true, Tn(1, 1, -8), S({1, 4, 5, 6, 8})), kClearance56, kClearance56,             // 3
    End(17173, false, Tn(0, 2, 8), S({2, 4, 5, 6, 7})),
}});
constexpr auto kSlopedTurnRight = Turn<4>({{
    End(17165, false, Tn(0, 1, -8), S({2, 4, 5, 6, 7})), kClearance56, kClearance56,            // direction 0
    End(17166, true, Tn(1, 2, 8), S({1, 4, 5, 6, 8})),
    End(17167, true, kNoTunnel, S({3, 4, 5, 6, 8})), kClearance56, kClearance56,                // 1
    End(17168, false, Tn(0, 2, 8), S({0, 4, 6, 7, 8})),
    End(17169, false, kNoTunnel, S({1, 4, 6, 7, 8})), kClearance56, kClearance56,               // 2
    End(17170, true, kNoTunnel, S({2, 4, 5, 7, 8})),
    End(17171, true, Tn(1, 1, -8), S({0, 4, 5, 7, 8})), kClearance56, kClearance56,             // 3
    End(17172, false, kNoTunnel, S({3, 4, 5, 6, 7})),
}});

// ---- Stations ----------------------------------------------------------------------------

// A base at the height, the rails 24 up with an image in the supports colour
// chained to them, and two posts up to the element's height.
constexpr TrackStationScheme Station()
{
    TrackStationScheme scheme{};
    for (int d = 0; d < 4; ++d) {
        const bool alongY = (d & 1) != 0;
        TrackTileRow& row = scheme.front.rows[d];
        row.images[0] = alongY ? TrackBoxImage(T::Third, kTrackStationNarrowFloors[1], 28, 32, 2, 2, 0, 0)
                               : TrackBoxImage(T::Third, kTrackStationNarrowFloors[0], 32, 28, 2, 0, 2, 0);
        row.images[1] = alongY ? Rails(17064, 20, 32, 4, 6, 0, 0) : Rails(17063, 32, 20, 4, 0, 6, 0);
        row.images[2] = alongY ? TrackAt(Rails(22460, 20, 32, 2, 0, 0, 0), 6, 0)
                               : TrackAt(Rails(22459, 32, 20, 2, 0, 0, 0), 0, 6);
        row.images[2].colour = T::Supports;
        row.images[2].call = TrackImageCall::Child;
        row.images[2].flags = kTrackImageKeepBox;
        row.supports[0] = TrackPost(alongY ? 6 : 5, kPostType);
        row.supports[1] = TrackPost(alongY ? 7 : 8, kPostType);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = Tn(alongY ? 1 : 0, 6);
    }
    scheme.endFront = scheme.front;
    scheme.images = &kTrackStationImagesRaised;
    scheme.styleFlags = 2;
    scheme.railZ = 6;
    scheme.platformZ = 8;
    scheme.endBit7 = true;
    scheme.clearance = 32;
    return scheme;
}
constexpr TrackStationScheme kStation = Station();

// ---- The map ------------------------------------------------------------------------------

constexpr int kRide76TrackTypes = 217;
constexpr TrackPaintMap<kRide76TrackTypes> MakeMap()
{
    TrackPaintMap<kRide76TrackTypes> map;
    map.Draw(0, kTrackRowGroup<kFlat>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(4, kTrackRowGroup<kGentleUp>)
        .Draw(5, kTrackRowGroup<kSteepUp>)
        .Draw(6, kTrackRowGroup<kFlatToGentle>)
        .Draw(7, kTrackRowGroup<kGentleToSteep>)
        .Draw(8, kTrackRowGroup<kSteepToGentle>)
        .Draw(9, kTrackRowGroup<kGentleToFlat>)
        .Draw(62, kTrackRowGroup<kFlatToSteep>)
        .Draw(63, kTrackRowGroup<kSteepToFlat>)
        .StandardDescents()
        .Draw(42, kTrackRowGroup<kFlatTurn>)
        .Draw(46, kTrackRowGroup<kSlopedTurnLeft>)
        .Draw(47, kTrackRowGroup<kSlopedTurnRight>)
        .Draw(50, kTrackRowGroup<kTightTurn>)
        .Draw({99, 216}, kTrackRowGroup<kFlatBrakes>);
    map.StandardMirrors();
    return map;
}
constexpr auto kRide76PaintMap = MakeMap();
constexpr TrackImageRange kRide76Images[] = {
    {17061, 17180},              // the ride type's own pieces
    kTrackStationEdgeImages,
    {22459, 22460},              // the station image chained to the raised rails
    kTrackStationNarrowFloorImages,  // station bases
};

} // namespace

const TrackPieceTable kRide76PaintTable = kRide76PaintMap.Table(kRide76Images, std::size(kRide76Images));
