// Ride type 16: a channel drawn as two images a tile, the track and a front
// image with a box of its own (a slice one unit deep at the front edge of
// straight and sloped pieces, a layer one unit high 27 above turns and
// S-bends), on single posts at the tile's centre (alternate tiles only under
// straight and sloped pieces). The same shapes come in two picture sets
// (track types 0 and 4 to 43, and 68 to 86); the first set's flat piece and
// gentle slopes have chain pictures. Descending pieces, left turns and
// directions 2 and 3 of the S-bends are drawn as their twins.
#include <array>
#include <iterator>

#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;

// ---- Straight and sloped pieces --------------------------------------------------------

// The slope's values shared by both sets: the front image's height, the post's
// extra, the tunnels by direction and the clearance.
struct Slope {
    uint8_t frontHeight;
    uint16_t postExtra;
    TrackTunnel tunnels[4];
    uint8_t clearance;
};
constexpr TrackTunnel Tn(uint8_t side, uint8_t type, int8_t offset = 0) { return TrackTn(side, type, offset); }
constexpr Slope kLevel = {27, 0, {Tn(0, 0), Tn(1, 0), Tn(0, 0), Tn(1, 0)}, 32};
constexpr Slope kFlatToGentle = {43, 3, {Tn(0, 0), Tn(1, 2), Tn(0, 2), Tn(1, 0)}, 48};
constexpr Slope kGentleToFlat = {35, 6, {Tn(0, 0, -8), Tn(1, 12, 8), Tn(0, 12, 8), Tn(1, 0, -8)}, 40};
constexpr Slope kGentle = {51, 8, {Tn(0, 1, -8), Tn(1, 2, 8), Tn(0, 2, 8), Tn(1, 1, -8)}, 56};
constexpr Slope kGentleToSteep = {67, 12, {Tn(0, 1, -8), Tn(1, 2, 24), Tn(0, 2, 24), Tn(1, 1, -8)}, 72};
constexpr Slope kSteepToGentle = {67, 20, {Tn(0, 1, -8), Tn(1, 2, 24), Tn(0, 2, 24), Tn(1, 1, -8)}, 72};
constexpr Slope kSteep = {99, 32, {Tn(0, 1, -8), Tn(1, 2, 56), Tn(0, 2, 56), Tn(1, 1, -8)}, 104};

// Track image, front image (image + front, a slice at the front edge),
// checkered centre post, segments, tunnel, clearance. images: by direction;
// chain: added by direction on a chain-lift element.
constexpr TrackPieceRows<1> Straight(const Slope& slope, const std::array<uint16_t, 4>& images, uint8_t front,
                                     const std::array<uint8_t, 4>& chain)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[d];
        const bool alongY = (d & 1) != 0;
        const uint16_t image = images[d];
        const uint16_t frontImage = static_cast<uint16_t>(image + front);
        row.images[0] = alongY ? TrackBoxImage(T::Track, image, 20, 32, 3, 6, 0, 0)
                               : TrackBoxImage(T::Track, image, 32, 20, 3, 0, 6, 0);
        row.images[1] = alongY ? TrackBoxImage(T::Track, frontImage, 1, 32, slope.frontHeight, 27, 0, 0)
                               : TrackBoxImage(T::Track, frontImage, 32, 1, slope.frontHeight, 0, 27, 0);
        row.supports[0] = TrackCheckeredPost(4, 0, slope.postExtra);
        row.blocked = alongY ? TrackSegments({4, 5, 8}) : TrackSegments({4, 6, 7});
        row.tunnels[0] = slope.tunnels[d];
        row.clearance = slope.clearance;
        row.chainOffset = chain[d];
    }
    return piece;
}
constexpr std::array<uint16_t, 4> Each(uint16_t first)
{
    return {first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 3)};
}
constexpr std::array<uint16_t, 4> Axes(uint16_t alongX) { return {alongX, uint16_t(alongX + 1), alongX, uint16_t(alongX + 1)}; }
constexpr std::array<uint8_t, 4> kNoChain = {};
constexpr std::array<uint8_t, 4> kSlopeChain = {48, 48, 48, 48};

// The flat piece's chain pictures are one per direction: 19763, 19764, 19767, 19768.
constexpr auto kFlat = Straight(kLevel, Axes(19759), 2, {4, 4, 8, 8});                       // 0
constexpr auto kFlatToGentleUp = Straight(kFlatToGentle, Each(19779), 4, kSlopeChain);       // 6
constexpr auto kGentleToFlatUp = Straight(kGentleToFlat, Each(19787), 4, kSlopeChain);       // 9
constexpr auto kGentleUp = Straight(kGentle, Each(19795), 4, kSlopeChain);                   // 4
constexpr auto kGentleToSteepUp = Straight(kGentleToSteep, Each(19803), 4, kNoChain);        // 7
constexpr auto kSteepToGentleUp = Straight(kSteepToGentle, Each(19811), 4, kNoChain);        // 8
constexpr auto kSteepUp = Straight(kSteep, Each(19819), 4, kNoChain);                        // 5
constexpr auto kFlat2 = Straight(kLevel, Axes(19775), 2, kNoChain);                          // 68
constexpr auto kFlatToGentleUp2 = Straight(kFlatToGentle, Each(19851), 4, kNoChain);         // 71
constexpr auto kGentleToFlatUp2 = Straight(kGentleToFlat, Each(19859), 4, kNoChain);         // 74
constexpr auto kGentleUp2 = Straight(kGentle, Each(19867), 4, kNoChain);                     // 69
constexpr auto kGentleToSteepUp2 = Straight(kGentleToSteep, Each(19875), 4, kNoChain);       // 72
constexpr auto kSteepToGentleUp2 = Straight(kSteepToGentle, Each(19883), 4, kNoChain);       // 73
constexpr auto kSteepUp2 = Straight(kSteep, Each(19891), 4, kNoChain);                       // 70

// ---- Turns and S-bends -------------------------------------------------------------------

// One tile of a turn or S-bend: n (from the piece's base image; -1 an empty
// tile that only sets the clearance), image offset, lengths, box offset, post
// segment (-1 none) with its extra, the segments, the tunnel side (-1 none).
struct Tile {
    int8_t n;
    int8_t ox, oy;
    uint8_t lx, ly;
    int8_t bx, by;
    int8_t post;
    uint16_t extra;
    uint16_t blocked;
    int8_t tunnel;
};
constexpr Tile kClearanceOnly = {-1, 0, 0, 0, 0, 0, 0, -1, 0, 0, -1};

// The track image and the front image (front images further on, 1 high at
// 27 above the track, frontLy its y length when given).
constexpr TrackTileRow Turn(const Tile& t, uint16_t base, uint8_t front, bool offsets, uint8_t frontLy = 0)
{
    TrackTileRow row{};
    row.clearance = 32;
    if (t.n < 0)
        return row;
    const uint16_t image = static_cast<uint16_t>(base + t.n);
    const int8_t ox = offsets ? t.ox : 0;
    const int8_t oy = offsets ? t.oy : 0;
    row.images[0] = TrackAt(TrackBoxImage(T::Track, image, t.lx, t.ly, 3, t.bx, t.by, 0), ox, oy);
    row.images[1] = TrackAt(TrackBoxImage(T::Track, static_cast<uint16_t>(image + front), t.lx,
                                          frontLy != 0 ? frontLy : t.ly, 1, t.bx, t.by, 27), ox, oy);
    if (t.post >= 0)
        row.supports[0] = TrackPost(static_cast<uint8_t>(t.post), 0, t.extra);
    row.blocked = t.blocked;
    if (t.tunnel >= 0)
        row.tunnels[0] = Tn(static_cast<uint8_t>(t.tunnel), 0);
    return row;
}

constexpr uint16_t S(std::initializer_list<int> segments) { return TrackSegments(segments); }

// Large quarter turn right (17, 82): image offsets are those of 17; 82 draws every tile at (0, 0).
constexpr std::array<Tile, 28> kLargeTurnTiles = {{
    {0, 0, 2, 32, 20, 0, 6, 4, 0, S({2, 4, 6, 7}), 0},             // direction 0
    kClearanceOnly,
    {1, 0, 16, 32, 16, 0, 16, -1, 0, S({2, 3, 4, 6, 7, 8}), -1},
    {2, 0, 0, 16, 16, 0, 0, -1, 0, S({0, 4, 5, 6}), -1},
    kClearanceOnly,
    {3, 16, 0, 16, 32, 16, 0, -1, 0, S({1, 3, 4, 5, 7, 8}), -1},
    {4, 2, 0, 20, 32, 6, 0, 4, 0, S({1, 4, 5, 8}), 1},
    {5, 2, 0, 20, 32, 6, 0, 4, 0, S({3, 4, 5, 8}), -1},            // direction 1
    kClearanceOnly,
    {6, 16, 0, 16, 34, 16, 0, -1, 0, S({1, 3, 4, 5, 7, 8}), -1},
    {7, 0, 16, 16, 16, 0, 16, -1, 0, S({2, 4, 6, 8}), -1},
    kClearanceOnly,
    {8, 0, 0, 32, 16, 0, 0, -1, 0, S({0, 1, 4, 5, 6, 7}), -1},
    {9, 0, 2, 32, 20, 0, 6, 4, 0, S({0, 4, 6, 7}), 0},
    {10, 0, 2, 32, 20, 0, 6, 4, 0, S({1, 4, 6, 7}), -1},           // direction 2
    kClearanceOnly,
    {11, 0, 0, 32, 16, 0, 0, -1, 0, S({0, 1, 4, 5, 6, 7}), -1},
    {12, 16, 16, 16, 16, 16, 16, -1, 0, S({3, 4, 7, 8}), -1},
    kClearanceOnly,
    {13, 0, 0, 16, 32, 0, 0, -1, 0, S({0, 2, 4, 5, 6, 8}), -1},
    {14, 2, 0, 20, 32, 6, 0, 4, 0, S({2, 4, 5, 8}), -1},
    {15, 2, 0, 20, 32, 6, 0, 4, 0, S({0, 4, 5, 8}), 1},            // direction 3
    kClearanceOnly,
    {16, 0, 0, 16, 32, 0, 0, -1, 0, S({0, 2, 4, 5, 6, 8}), -1},
    {17, 16, 0, 16, 16, 16, 0, -1, 0, S({1, 4, 5, 7}), -1},
    kClearanceOnly,
    {18, 0, 16, 32, 16, 0, 16, -1, 0, S({2, 3, 4, 6, 7, 8}), -1},
    {19, 0, 2, 32, 20, 0, 6, 4, 0, S({3, 4, 6, 7}), -1},
}};
constexpr TrackPieceRows<7> LargeTurn(uint16_t base, bool offsets)
{
    TrackPieceRows<7> piece{};
    for (size_t i = 0; i < kLargeTurnTiles.size(); ++i)
        piece.rows[i] = Turn(kLargeTurnTiles[i], base, 20, offsets, i == 0 ? 30 : 0);
    return piece;
}

// Small quarter turn right (43, 86).
constexpr std::array<Tile, 16> kSmallTurnTiles = {{
    {0, 0, 0, 32, 20, 0, 6, 4, 0, S({2, 4, 6, 7}), 0},             // direction 0
    kClearanceOnly,
    {1, 0, 0, 16, 16, 16, 16, -1, 0, S({3, 4, 7, 8}), -1},
    {2, 0, 0, 20, 32, 6, 0, 4, 0, S({1, 4, 5, 8}), 1},
    {3, 0, 0, 20, 32, 6, 0, 4, 0, S({3, 4, 5, 8}), -1},            // direction 1
    kClearanceOnly,
    {4, 0, 0, 16, 16, 16, 0, -1, 0, S({1, 4, 5, 7}), -1},
    {5, 0, 0, 32, 20, 0, 6, 4, 0, S({0, 4, 6, 7}), 0},
    {6, 0, 0, 32, 20, 0, 6, 4, 0, S({1, 4, 6, 7}), -1},            // direction 2
    kClearanceOnly,
    {7, 0, 0, 16, 16, 0, 0, -1, 0, S({0, 4, 5, 6}), -1},
    {8, 0, 0, 20, 32, 6, 0, 4, 0, S({2, 4, 5, 8}), -1},
    {9, 0, 0, 20, 32, 6, 0, 4, 0, S({0, 4, 5, 8}), 1},             // direction 3
    kClearanceOnly,
    {10, 0, 0, 16, 16, 0, 16, -1, 0, S({2, 4, 6, 8}), -1},
    {11, 0, 0, 32, 20, 0, 6, 4, 0, S({3, 4, 6, 7}), -1},
}};
constexpr TrackPieceRows<4> SmallTurn(uint16_t base)
{
    TrackPieceRows<4> piece{};
    for (size_t i = 0; i < kSmallTurnTiles.size(); ++i)
        piece.rows[i] = Turn(kSmallTurnTiles[i], base, 12, false);
    return piece;
}

// S-bends in the kernel's layout (38 and 83 to the left, 39 and 84 to the
// right); directions 2 and 3 read them backwards.
constexpr TrackPieceRows<4> SBend(const std::array<TrackSBendTile, 8>& tiles, uint16_t base)
{
    TrackPieceRows<4> piece{};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const TrackSBendTile& t = tiles[i];
        const int8_t tunnel = t.tunnelSide == kTrackNoTunnel ? int8_t{-1} : static_cast<int8_t>(t.tunnelSide);
        piece.rows[i] = Turn({static_cast<int8_t>(i), 0, 0, t.lx, t.ly, t.bx, t.by, t.post, t.extra, t.blocked, tunnel},
                             base, 16, false);
    }
    return TrackPairDirectionsReversed(piece);
}

constexpr auto kLargeTurn = LargeTurn(19947, true);          // 17
constexpr auto kLargeTurn2 = LargeTurn(19987, false);        // 82
constexpr auto kSmallTurn = SmallTurn(19899);                // 43
constexpr auto kSmallTurn2 = SmallTurn(19923);               // 86
constexpr auto kSBendLeft = SBend(kTrackSBendLeftTiles, 20027);   // 38
constexpr auto kSBendLeft2 = SBend(kTrackSBendLeftTiles, 20059);  // 83
constexpr auto kSBendRight = SBend(kTrackSBendRightTiles, 20035); // 39
constexpr auto kSBendRight2 = SBend(kTrackSBendRightTiles, 20067); // 84

// ---- Stations ----------------------------------------------------------------------------

// The station track over a floor in the third colour word, on two posts.
constexpr TrackStationScheme Station()
{
    TrackPieceRows<1> front{};
    for (int d = 0; d < 4; ++d) {
        const bool alongY = (d & 1) != 0;
        TrackTileRow& row = front.rows[d];
        row.images[0] = alongY ? TrackBoxImage(T::Track, 19772, 20, 32, 2, 6, 0, 3)
                               : TrackBoxImage(T::Track, 19771, 32, 20, 2, 0, 6, 3);
        row.images[1] = TrackPlainImage(T::Third, kTrackStationFloors[alongY], 0, 0, 32, 32, 2);
        row.supports[0] = TrackPost(alongY ? 6 : 5, 0);
        row.supports[1] = TrackPost(alongY ? 7 : 8, 0);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = Tn(alongY ? 1 : 0, 6);
    }
    return TrackStationSchemeOf(front, front, 5, 7, 32);
}
constexpr TrackStationScheme kStation = Station();

// ---- The map ------------------------------------------------------------------------------

constexpr int kRide16TrackTypes = 87;
constexpr TrackPaintMap<kRide16TrackTypes> MakeMap()
{
    TrackPaintMap<kRide16TrackTypes> map;
    map.Draw(0, kTrackRowGroup<kFlat>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(4, kTrackRowGroup<kGentleUp>)
        .Draw(5, kTrackRowGroup<kSteepUp>)
        .Draw(6, kTrackRowGroup<kFlatToGentleUp>)
        .Draw(7, kTrackRowGroup<kGentleToSteepUp>)
        .Draw(8, kTrackRowGroup<kSteepToGentleUp>)
        .Draw(9, kTrackRowGroup<kGentleToFlatUp>)
        .Draw(17, kTrackRowGroup<kLargeTurn>)
        .Draw(38, kTrackRowGroup<kSBendLeft>)
        .Draw(39, kTrackRowGroup<kSBendRight>)
        .Draw(43, kTrackRowGroup<kSmallTurn>)
        .Draw(68, kTrackRowGroup<kFlat2>)
        .Draw(69, kTrackRowGroup<kGentleUp2>)
        .Draw(70, kTrackRowGroup<kSteepUp2>)
        .Draw(71, kTrackRowGroup<kFlatToGentleUp2>)
        .Draw(72, kTrackRowGroup<kGentleToSteepUp2>)
        .Draw(73, kTrackRowGroup<kSteepToGentleUp2>)
        .Draw(74, kTrackRowGroup<kGentleToFlatUp2>)
        .Draw(82, kTrackRowGroup<kLargeTurn2>)
        .Draw(83, kTrackRowGroup<kSBendLeft2>)
        .Draw(84, kTrackRowGroup<kSBendRight2>)
        .Draw(86, kTrackRowGroup<kSmallTurn2>)
        .StandardDescents();
    map.StandardMirrors();
    return map;
}
constexpr auto kRide16PaintMap = MakeMap();
constexpr TrackImageRange kRide16Images[] = {
    {19759, 20090},              // the ride type's own pieces
    kTrackStationEdgeImages,
    kTrackStationFloorImages,
};

} // namespace

const TrackPieceTable kRide16PaintTable = kRide16PaintMap.Table(kRide16Images, std::size(kRide16Images));
