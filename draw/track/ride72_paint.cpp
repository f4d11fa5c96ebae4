// Ride type 72: a thin level track on single posts: the flat piece, the
// stations on two posts, the seven-tile and four-tile quarter turns and the
// S-bends. Track types 16, 42 and directions 2 and 3 of 38 and 39 are drawn
// as their twins; every other track type draws nothing.
#include <array>
#include <iterator>

#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;
constexpr uint16_t kNone = 0xFFFF; // post extra -1: one unit of post below the height

// ---- Tables -------------------------------------------------------------------------------

// One tile: the image (0: an empty tile), its lengths and box offset (plain:
// PaintAddImage, whose box starts at the image offset), the post (segment -1
// none) with its support type, extra and height below the track, the tunnel
// side (-1 none) and the segments it covers. Every tile ends with clearance 32.
struct Tile {
    uint16_t image;
    uint8_t lx, ly, lz;
    int8_t bx, by;
    bool plain;
    int8_t post;
    uint8_t postType;
    uint16_t extra;
    int8_t postBelow;
    int8_t tunnel;
    uint16_t blocked;
};
constexpr Tile kEmpty = {0, 0, 0, 0, 0, 0, false, -1, 0, 0, 0, -1, 0};

constexpr TrackTileRow Row(const Tile& t)
{
    TrackTileRow row{};
    if (t.image != 0)
        row.images[0] = t.plain ? TrackPlainImage(T::Track, t.image, 0, 0, t.lx, t.ly, t.lz)
                                : TrackBoxImage(T::Track, t.image, t.lx, t.ly, t.lz, t.bx, t.by, 0);
    if (t.post >= 0)
        row.supports[0] = TrackPost(static_cast<uint8_t>(t.post), t.postType, t.extra, static_cast<int8_t>(-t.postBelow));
    row.blocked = t.blocked;
    if (t.tunnel >= 0)
        row.tunnels[0] = TrackTn(static_cast<uint8_t>(t.tunnel), 0);
    row.clearance = 32;
    return row;
}
template <size_t N>
constexpr TrackPieceRows<N> Piece(const std::array<Tile, 4 * N>& tiles)
{
    TrackPieceRows<N> piece{};
    for (size_t i = 0; i < tiles.size(); ++i)
        piece.rows[i] = Row(tiles[i]);
    return piece;
}

constexpr uint16_t S(std::initializer_list<int> segments) { return TrackSegments(segments); }

// Flat piece (0): directions 2 and 3 draw as 0 and 1.
constexpr auto kFlat = TrackPairDirections(Piece<1>({{
    {16855, 32, 20, 4, 0, 6, false, 4, 4, kNone, 0, 0, S({4, 6, 7})},   // direction 0
    {16856, 20, 32, 4, 6, 0, false, 4, 5, kNone, 0, 1, S({4, 5, 8})},   // 1
    {}, {},
}}));

// Seven-tile quarter turn right (17).
constexpr auto kLargeTurn = Piece<7>({{
    {16857, 32, 20, 2, 0, 6, false, 4, 4, 0, 2, 0, S({2, 4, 6, 7})},          // direction 0
    kEmpty,
    {16858, 32, 16, 2, 0, 16, false, 8, 4, 0, 2, -1, S({2, 3, 4, 6, 7, 8})},
    {16859, 16, 16, 2, 0, 0, false, -1, 0, 0, 0, -1, S({0, 4, 5, 6})},
    kEmpty,
    {16860, 16, 32, 2, 16, 0, false, 7, 5, 0, 3, -1, S({1, 3, 4, 5, 7, 8})},
    {16861, 20, 32, 2, 6, 0, false, 4, 5, 0, 1, 1, S({1, 4, 5, 8})},
    {16862, 20, 32, 2, 6, 0, false, 4, 5, 0, 3, -1, S({3, 4, 5, 8})},         // direction 1
    kEmpty,
    {16863, 16, 32, 2, 16, 0, false, 7, 5, 0, 0, -1, S({1, 3, 4, 5, 7, 8})},
    {16864, 16, 16, 2, 0, 16, false, -1, 0, 0, 0, -1, S({2, 4, 6, 8})},
    kEmpty,
    {16865, 32, 16, 2, 0, 0, false, 5, 4, 0, 0, -1, S({0, 1, 4, 5, 6, 7})},
    {16866, 32, 20, 2, 0, 6, false, 4, 4, 1, 0, 0, S({0, 4, 6, 7})},
    {16867, 32, 20, 2, 0, 6, false, 4, 4, 0, 0, -1, S({1, 4, 6, 7})},         // direction 2
    kEmpty,
    {16868, 32, 16, 2, 0, 0, false, 5, 4, 1, 0, -1, S({0, 1, 4, 5, 6, 7})},
    {16869, 16, 16, 2, 16, 16, false, -1, 0, 0, 0, -1, S({3, 4, 7, 8})},
    kEmpty,
    {16870, 16, 32, 2, 0, 0, false, 6, 5, 1, 0, -1, S({0, 2, 4, 5, 6, 8})},
    {16871, 20, 32, 2, 6, 0, false, 4, 5, 1, 0, -1, S({2, 4, 5, 8})},
    {16872, 20, 32, 2, 6, 0, false, 4, 5, 1, 0, 1, S({0, 4, 5, 8})},          // direction 3
    kEmpty,
    {16873, 16, 32, 2, 0, 0, false, 6, 5, 0, 0, -1, S({0, 2, 4, 5, 6, 8})},
    {16874, 16, 16, 2, 16, 0, false, -1, 0, 0, 0, -1, S({1, 4, 5, 7})},
    kEmpty,
    {16875, 32, 16, 2, 0, 16, false, 8, 4, 0, 2, -1, S({2, 3, 4, 6, 7, 8})},
    {16876, 32, 20, 2, 0, 6, false, 4, 4, 0, 3, -1, S({3, 4, 6, 7})},
}});

// S-bends (38 left, 39 right) in directions 0 and 1; 2 and 3 read them backwards.
constexpr auto kSBendLeft = TrackPairDirectionsReversed(Piece<4>({{
    {16889, 32, 20, 2, 0, 6, false, 4, 4, 0, 0, 0, S({0, 4, 6, 7})},         // direction 0
    {16890, 32, 26, 2, 0, 0, true, 4, 4, 0, 0, -1, S({0, 1, 4, 5, 6, 7})},
    {16891, 32, 26, 2, 0, 6, false, 4, 4, 0, 0, -1, S({2, 3, 4, 6, 7, 8})},
    {16892, 32, 20, 2, 0, 6, false, 4, 4, 0, 0, -1, S({3, 4, 6, 7})},
    {16893, 20, 32, 2, 6, 0, false, 4, 5, 0, 0, -1, S({2, 4, 5, 8})},         // direction 1
    {16894, 26, 32, 2, 0, 0, true, 4, 5, 0, 0, -1, S({0, 2, 4, 5, 6, 8})},
    {16895, 26, 32, 2, 6, 0, false, -1, 0, 0, 0, -1, S({1, 3, 4, 5, 7, 8})},
    {16896, 20, 32, 2, 6, 0, false, 4, 5, 0, 2, 1, S({1, 4, 5, 8})},
    {}, {}, {}, {}, {}, {}, {}, {},
}}));
constexpr auto kSBendRight = TrackPairDirectionsReversed(Piece<4>({{
    {16897, 32, 20, 2, 0, 6, false, 4, 4, 0, 0, 0, S({2, 4, 6, 7})},         // direction 0
    {16898, 32, 26, 2, 0, 6, false, 4, 4, 0, 2, -1, S({2, 3, 4, 6, 7, 8})},
    {16899, 32, 26, 2, 0, 0, true, -1, 0, 0, 0, -1, S({0, 1, 4, 5, 6, 7})},
    {16900, 32, 20, 2, 0, 6, false, 4, 4, 0, 0, -1, S({1, 4, 6, 7})},
    {16901, 20, 32, 2, 6, 0, false, 4, 5, 0, 0, -1, S({3, 4, 5, 8})},         // direction 1
    {16902, 26, 32, 2, 6, 0, false, 4, 5, 0, 0, -1, S({1, 3, 4, 5, 7, 8})},
    {16903, 26, 32, 2, 0, 0, true, -1, 0, 0, 0, -1, S({0, 2, 4, 5, 6, 8})},
    {16904, 20, 32, 2, 6, 0, false, 4, 5, 0, 0, 1, S({0, 4, 5, 8})},
    {}, {}, {}, {}, {}, {}, {}, {},
}}));

// Four-tile quarter turn right (43).
constexpr auto kSmallTurn = Piece<4>({{
    {16877, 32, 20, 4, 0, 6, false, 4, 4, kNone, 0, 0, S({2, 4, 6, 7})},     // direction 0
    kEmpty,
    {16878, 16, 16, 4, 16, 16, false, -1, 0, 0, 0, -1, S({3, 4, 7, 8})},
    {16879, 20, 32, 4, 6, 0, false, 4, 4, kNone, 0, 1, S({1, 4, 5, 8})},
    {16880, 20, 32, 4, 6, 0, false, 4, 4, kNone, 0, -1, S({3, 4, 5, 8})},    // direction 1
    kEmpty,
    {16881, 16, 16, 4, 16, 0, false, -1, 0, 0, 0, -1, S({1, 4, 5, 7})},
    {16882, 32, 20, 4, 0, 6, false, 4, 4, kNone, 0, 0, S({0, 4, 6, 7})},
    {16883, 32, 20, 4, 0, 6, false, 4, 4, kNone, 0, -1, S({1, 4, 6, 7})},    // direction 2
    kEmpty,
    {16884, 16, 16, 4, 0, 0, false, -1, 0, 0, 0, -1, S({0, 4, 5, 6})},
    {16885, 20, 32, 4, 6, 0, false, 4, 4, kNone, 0, -1, S({2, 4, 5, 8})},
    {16886, 20, 32, 4, 6, 0, false, 4, 4, kNone, 0, 1, S({0, 4, 5, 8})},     // direction 3
    kEmpty,
    {16887, 16, 16, 4, 0, 16, false, -1, 0, 0, 0, -1, S({2, 4, 6, 8})},
    {16888, 32, 20, 4, 0, 6, false, 4, 4, kNone, 0, -1, S({3, 4, 6, 7})},
}});

constexpr TrackStationScheme kStation = TrackStationSchemeOnPosts({2, {16855, 16856}, {16855, 16856}, 0, true});

// ---- The map ------------------------------------------------------------------------------

constexpr int kRide72TrackTypes = 44;
constexpr TrackPaintMap<kRide72TrackTypes> MakeMap()
{
    TrackPaintMap<kRide72TrackTypes> map;
    map.Draw(0, kTrackRowGroup<kFlat>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(17, kTrackRowGroup<kLargeTurn>)
        .Draw(38, kTrackRowGroup<kSBendLeft>)
        .Draw(39, kTrackRowGroup<kSBendRight>)
        .Draw(43, kTrackRowGroup<kSmallTurn>);
    map.StandardMirrors();
    return map;
}
constexpr auto kRide72PaintMap = MakeMap();
constexpr TrackImageRange kRide72Images[] = {
    {16855, 16904},              // the ride type's own pieces
    kTrackStationEdgeImages,
    kTrackStationFloorImages,
};

} // namespace

const TrackPieceTable kRide72PaintTable = kRide72PaintMap.Table(kRide72Images, std::size(kRide72Images));
