// Ride types 90 and 15: steel track of rails on thin posts, one painter set
// for both. Ride type 15 draws a subset of ride type 90's pieces with the
// very same painters, and its own stations, loops and level pieces 99, 100
// and 216. The pieces both share with ride type 4 are built from the layouts
// of ride90_shapes.h; here are those only these two draw: the level track and
// stations, the steep turning pieces, the level pieces with images of their
// own, the banked one-tile slopes, the loops, the pieces that turn the track
// over, the vertical pieces and the banked sloped turns.
//
// The banked one-tile slopes, the loops' tiles, the banked sloped turns and
// the builders of the steep turning and the vertical pieces are
// ride90_shapes.h's: ride type 44 draws them too.
//
// Sections: level track and stations; one-tile special pieces; loops;
// pieces that turn the track over; vertical pieces; the shared layouts; the
// maps.
#include <array>
#include <iterator>

#include "core/world/map.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride90_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using namespace ride90_shapes;
constexpr uint16_t kAll = kSegmentsAll;

// ---- Level track and stations ------------------------------------------------------------

// Level track: one image an axis, but four lift-chain images, one a direction.
constexpr TrackPieceRows<1> Level()
{
    constexpr uint8_t kChain[4] = {2, 2, 4, 4};
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[d];
        row.images[0] = TrackAlongImage(d, (d & 1) ? 15040 : 15039);
        row.supports[0] = TrackCheckeredPost(4, 0);
        row.blocked = AlongSegments(d);
        row.tunnels[0] = Tn(static_cast<uint8_t>(d & 1), 0);
        row.clearance = 32;
        row.chainOffset = kChain[d];
    }
    return piece;
}
constexpr auto kLevel = Level();

// A station: the track in a box 3 up, the floor under it (third colour word),
// two posts of type 0, every segment blocked, a tunnel of type 6; the shared
// edges, fence and platform. The end piece (track type 1) draws its own track
// image, which moves on by altOffset while element byte 1 bit 5 is set.
constexpr TrackStationScheme Station(const uint16_t (&track)[2], const uint16_t (&endTrack)[2], uint8_t endAlt)
{
    return TrackStationSchemeFrom(
        [&](TrackTileRow& row, int, bool alongY, bool end) {
            const uint16_t image = end ? endTrack[alongY] : track[alongY];
            row.images[0] = alongY ? TrackBoxImage(T::Track, image, 20, 32, 2, 6, 0, 3)
                                   : TrackBoxImage(T::Track, image, 32, 20, 2, 0, 6, 3);
            row.images[1] = TrackPlainImage(T::Third, kTrackStationFloors[alongY], 0, 0, 32, 32, 2);
            row.supports[0] = TrackPost(alongY ? 6 : 5, 0);
            row.supports[1] = TrackPost(alongY ? 7 : 8, 0);
            row.blocked = kAll;
            row.tunnels[0] = Tn(alongY ? 1 : 0, 6);
            row.altOffset = end ? endAlt : 0;
        },
        5, 7, 32);
}
constexpr TrackStationScheme kStation90 = Station({15053, 15054}, {15055, 15056}, 2);
constexpr TrackStationScheme kStation15 = Station({15051, 15052}, {15051, 15052}, 0);

// ---- One-tile special pieces ---------------------------------------------------------------

constexpr auto kSteepTurnRight = SteepTurnRows({{
    {15367, {Tn(0, 1, -8), Tn(1, 1, 56)}},
    {15368, {Tn(0, 2, 56), kNoTunnel}},
    {15369, {kNoTunnel, kNoTunnel}},
    {15370, {Tn(1, 1, -8), kNoTunnel}},
}}, true);   // 96
constexpr auto kSteepTurnLeft = SteepTurnRows({{
    {15376, {Tn(0, 2, -8), kNoTunnel}},
    {15377, {kNoTunnel, kNoTunnel}},
    {15378, {Tn(1, 1, 56), kNoTunnel}},
    {15375, {Tn(0, 1, 56), Tn(1, 1, -8)}},
}}, false);  // 95

// Level pieces with images of their own (99, 100, 216): directions 2 and 3
// draw as 0 and 1; a checkered post, tunnel type 0, clearance 32. Ride type
// 15's 99 and 216 add the image + 2 in an edge box 27 high.
constexpr TrackPieceRows<1> LevelPiece(uint16_t imageX, uint16_t imageY, uint8_t altOffset, bool edge)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 2; ++d) {
        TrackTileRow& row = piece.rows[d];
        const uint16_t image = d == 0 ? imageX : imageY;
        row.images[0] = TrackAlongImage(d, image);
        if (edge)
            row.images[1] = EdgeImage(d == 0, static_cast<uint16_t>(image + 2), 27);
        row.supports[0] = TrackCheckeredPost(4, 0);
        row.blocked = AlongSegments(d);
        row.tunnels[0] = Tn(static_cast<uint8_t>(d), 0);
        row.clearance = 32;
        row.altOffset = altOffset;
    }
    return TrackPairDirections(piece);
}
constexpr auto kLevels = TrackTypePieces<TrackPieceRows<1>>({
    {99, LevelPiece(15053, 15054, 0, false)},
    {216, LevelPiece(15055, 15056, 2, false)},
});
constexpr auto kLevel99Of15 = LevelPiece(15047, 15048, 0, true);
constexpr auto kLevel100Of15 = LevelPiece(15045, 15046, 0, false);

// Track type 114, the kernel's: the tunnel first, a floor over the tile
// (third colour word), two posts, every segment, the track thin and 3 up,
// then the signal posts and the signal 3 up. The vehicles write the
// countdown into the sequence's byte whole, so the painter draws whatever
// sequence its low bits give.
constexpr TrackSignalTrack kSignalTrack = {
    .track = {15039, 15040}, .postType = {0, 0}, .tunnelType = 0, .plateInThird = true};

constexpr auto kBankedSlopeRows = BankedSlopeRows();

// ---- Loops ---------------------------------------------------------------------------------

// Ride type 15's hung supports by direction 0 and 1, tiles 2 and 7.
constexpr std::array<HungSupport, 4> kHungLeft = {{{1, 6, 15399}, {2, 7, 15400}, {0, 9, 15401}, {3, 8, 15402}}};
constexpr std::array<HungSupport, 4> kHungRight = {{{3, 7, 15419}, {0, 6, 15420}, {1, 8, 15421}, {2, 9, 15422}}};

constexpr auto kLoopLeft = Loop(kLoopLeftTiles, 0);
constexpr auto kLoopRight = Loop(kLoopRightTiles, 0);
constexpr auto kLoopLeftOf15 = Loop(kLoopLeftTiles, 15383 - 15423, true, kHungLeft);
constexpr auto kLoopRightOf15 = Loop(kLoopRightTiles, 15418 - 15454, true, kHungRight);

// Ride type 15's loop tiles: a tall tile draws its track image, hangs its
// post (pushing the track image as parent around it), chains its second image
// to the track image only when the post stood, then marks its segments.
template <const TrackPieceRows<10>& Piece>
void PaintLoopOf15(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence < 0 || sequence >= 10)
        return;
    const TrackTileRow& row = Piece.At(direction, sequence);
    if (row.images[1].call != TrackImageCall::Child) {
        TrackPaintRow(row, element, height);
        return;
    }
    TrackTileRow track{};
    track.images[0] = row.images[0];
    TrackPaintRow(track, element, height);
    const TrackSupportCall& post = row.supports[0];
    PaintPushParent();
    const int stood = PaintSupportPost(static_cast<uint16_t>(height + post.z), post.arg, post.type,
                                       g_aTrackColours[TrackColour::Track], post.extra);
    PaintPopParent();
    if (stood != 0) {
        TrackTileRow child{};
        child.images[0] = row.images[1];
        TrackPaintRow(child, element, height);
    }
    TrackBlockSegments(row.blocked);
    TrackRaiseGeneralSupport(height, row.clearance);
}
template <const TrackPieceRows<10>& Piece>
constexpr TrackPaintGroup kLoopOf15Group = TrackSameGroup(PaintLoopOf15<Piece>);

// ---- Pieces that turn the track over --------------------------------------------------------

// The quarter-turn map of segments: a set of direction d turned to direction d + 1.
constexpr uint16_t TurnSegments(uint16_t mask, int times)
{
    constexpr uint8_t kTo[9] = {2, 0, 3, 1, 4, 6, 8, 5, 7};
    for (int n = 0; n < times; ++n) {
        uint16_t turned = 0;
        for (int s = 0; s < 9; ++s)
            if ((mask & (1u << s)) != 0)
                turned = static_cast<uint16_t>(turned | (1u << kTo[s]));
        mask = turned;
    }
    return mask;
}

// 52 and 53 rise 16 over three tiles and end upside down: each tile draws the
// track and, above it, the image 24 further on; a post on the first tile; the
// first tile's tunnel of type 0, the last tile's of type 3 at 32 below the
// track; clearance 32, 48 and 0 (the last tile raises the general support
// height to the track itself).
constexpr TrackPieceRows<3> InvertingStraight(uint16_t base, const std::array<uint16_t, 3>& blocked)
{
    TrackPieceRows<3> piece{};
    constexpr uint8_t kClearance[3] = {32, 48, 0};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 3; ++s) {
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 3 + s)];
            const uint16_t image = static_cast<uint16_t>(base + 3 * d + s);
            row.images[0] = TrackAlongImage(d, image);
            const bool alongY = (d & 1) != 0;
            const int8_t top = s == 2 ? 44 : 28;
            row.images[1] = alongY ? TrackBoxImage(T::Track, static_cast<uint16_t>(image + 24), 20, 32, 1, 6, 0, top)
                                   : TrackBoxImage(T::Track, static_cast<uint16_t>(image + 24), 32, 20, 1, 0, 6, top);
            if (s == 0)
                row.supports[0] = TrackPost(4, 0);
            row.blocked = TurnSegments(blocked[static_cast<size_t>(s)], d);
            if (s == 0 && (d == 0 || d == 3))
                row.tunnels[0] = Tn(d == 0 ? 0 : 1, 0);
            if (s == 2 && (d == 1 || d == 2))
                row.tunnels[0] = {static_cast<uint8_t>(d == 1 ? 1 : 0), 3, 0, -32};
            row.clearance = kClearance[s];
            row.raiseToHeight = s == 2;
        }
    return piece;
}
constexpr auto kInvertingLeft = InvertingStraight(15793, {Segs({2, 4, 6, 7, 8}), Segs({2, 3, 4, 6, 7, 8}),
                                                          Segs({3, 4, 6, 7, 8})});     // 52
constexpr auto kInvertingRight = InvertingStraight(15805, {Segs({0, 4, 5, 6, 7}), Segs({0, 1, 4, 5, 6, 7}),
                                                           Segs({1, 4, 5, 6, 7})});    // 53

// 58 and 59 rise 80 while they turn a quarter and end upside down: one image
// a tile, a post on the first tile, all nine segments on the middle tile, and
// on the last tile the segments first, then a post 35 up (which braces from a
// free segment); clearance 48, 72, 48.
struct InvertingTurn {
    uint16_t base;
    uint16_t first, last;                   // blocked segments of tiles 0 and 2, direction 0
    std::array<TrackTunnel, 8> tunnels;     // tiles 0 and 2 by direction
};
constexpr TrackPieceRows<3> InvertingTurnRows(const InvertingTurn& p)
{
    TrackPieceRows<3> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 3; ++s) {
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 3 + s)];
            const uint16_t image = static_cast<uint16_t>(p.base + 3 * d + s);
            const bool alongX = (d & 1) == 0;
            if (s == 0)
                row.images[0] = alongX ? TrackBoxImage(T::Track, image, 32, 20, 4, 0, 6, 4)
                                       : TrackBoxImage(T::Track, image, 20, 32, 4, 6, 0, 4);
            else if (s == 1)
                row.images[0] = TrackBoxImage(T::Track, image, 20, 20, 4, 6, 6, 10);
            else
                row.images[0] = alongX ? TrackBoxImage(T::Track, image, 20, 32, 4, 6, 0, 24)
                                       : TrackBoxImage(T::Track, image, 32, 20, 4, 0, 6, 24);
            if (s != 1)
                row.supports[0] = TrackPost(4, 0, 0, s == 2 ? 35 : 0);
            row.blocked = s == 1 ? kAll : TurnSegments(s == 0 ? p.first : p.last, d);
            row.order = s == 2 ? TrackRowOrder::SegmentsFirst : TrackRowOrder::ImagesFirst;
            if (s != 1)
                row.tunnels[0] = p.tunnels[static_cast<size_t>(d * 2 + (s == 2 ? 1 : 0))];
            row.clearance = s == 1 ? 72 : 48;
        }
    return piece;
}
constexpr auto kInvertingTurnLeft = InvertingTurnRows({15769, Segs({0, 4, 5, 6, 7}), Segs({1, 4, 5, 7, 8}), {{
    Tn(0, 0), kNoTunnel, kNoTunnel, kNoTunnel, kNoTunnel, Tn(1, 0, 8), Tn(1, 0), Tn(0, 0, 8),
}}});  // 58
constexpr auto kInvertingTurnRight = InvertingTurnRows({15781, Segs({2, 4, 6, 7, 8}), Segs({1, 4, 5, 7, 8}), {{
    Tn(0, 0), Tn(1, 0, 8), kNoTunnel, Tn(0, 0, 8), kNoTunnel, kNoTunnel, Tn(1, 0), kNoTunnel,
}}});  // 59

// ---- Vertical pieces -------------------------------------------------------------------------

constexpr auto kVertical129 = Upright({{
    {{{15731, 2, 20, 56, 24, 6, 0}, kNone}, Shaft(56), kNoTunnel},
    {{{15732, 20, 32, 4, 6, 0, 0}, kNone}, Shaft(56), Tn(1, 1, -8)},
    {{{15729, 32, 20, 4, 0, 6, 0}, kNone}, Shaft(56), Tn(0, 1, -8)},
    {{{15730, 20, 2, 56, 6, 24, 0}, kNone}, Shaft(56), kNoTunnel},
}}, 56);
constexpr auto kVertical130 = Upright({{
    {{{15733, 6, 20, 4, 0, 6, 2}, kNone}, kNoTunnel, kNoTunnel},
    {{{15734, 20, 2, 32, 6, 39, 8}, kNone}, kNoTunnel, Tn(1, 2, 48)},
    {{{15735, 2, 20, 32, 39, 6, 8}, kNone}, kNoTunnel, Tn(0, 2, 48)},
    {{{15736, 20, 6, 4, 6, 0, 2}, kNone}, kNoTunnel, kNoTunnel},
}}, 80);
constexpr auto kVerticals = TrackTypePieces<TrackPieceRows<1>>({
    {126, Upright({{
        {{{15737, 2, 20, 32, 4, 6, 8}, kNone}, Shaft(32), kNoTunnel},
        {{{15738, 20, 2, 32, 6, 24, 8}, kNone}, Shaft(32), kNoTunnel},
        {{{15739, 2, 20, 32, 24, 6, 8}, kNone}, Shaft(32), kNoTunnel},
        {{{15740, 20, 2, 32, 6, 4, 8}, kNone}, Shaft(32), kNoTunnel},
    }}, 32)},
    {249, Upright({{
        {{{15741, 2, 20, 64, 4, 6, 8}, kNone}, Shaft(96), kNoTunnel},
        {{{15742, 20, 2, 64, 6, 4, 8}, {15750, 20, 2, 64, 6, 24, 8}}, Shaft(96), kNoTunnel},
        {{{15751, 2, 2, 64, 24, 24, 8}, kNone}, Shaft(96), kNoTunnel},
        {{{15744, 20, 2, 64, 6, 4, 8}, {15752, 20, 2, 64, 6, 24, 8}}, Shaft(96), kNoTunnel},
    }}, 96)},
    {250, Upright({{
        {{{15745, 2, 20, 64, 4, 6, 8}, {15753, 2, 20, 64, 24, 6, 8}}, Shaft(96), kNoTunnel},
        {{{15754, 2, 2, 64, 24, 24, 8}, kNone}, Shaft(96), kNoTunnel},
        {{{15747, 2, 20, 64, 4, 6, 8}, {15755, 2, 20, 64, 24, 6, 8}}, Shaft(96), kNoTunnel},
        {{{15748, 20, 2, 64, 6, 4, 8}, kNone}, Shaft(96), kNoTunnel},
    }}, 96)},
});
// 128 and 131 end on a space holder tile: their first tile is 129 or 130
// turned by two, their second draws nothing.
constexpr auto kVertical128 = TrackReuse<1>(kVertical129, 2, {{0}});
constexpr auto kVertical131 = TrackReuse<1>(kVertical130, 2, {{0}});
// 129 and 130 are one tile: their painters draw whatever sequence they get.

// 207 turns vertical track over onto level track upside down, facing back:
// image 15757 + 3 direction + tile, segments 4, 5 and 8 in every direction,
// clearance 88, 64, 48; 208 draws it backwards, its fourth tile nothing.
struct OverRow {
    uint8_t lx, ly, lz;
    int8_t bx, by, bz;
};
constexpr std::array<OverRow, 12> kOverTiles = {{
    {2, 20, 32, 4, 6, 8}, {2, 20, 32, -8, 6, 0}, {32, 20, 4, 0, 6, 24},      // direction 0
    {20, 2, 32, 6, 24, 8}, {20, 2, 64, 6, 24, 8}, {20, 2, 32, 6, 24, 8},     // 1
    {2, 20, 32, 24, 6, 8}, {2, 20, 64, 24, 6, 8}, {2, 20, 32, 24, 6, 8},     // 2
    {20, 2, 32, 6, 4, 8}, {20, 2, 32, 6, -8, 0}, {20, 32, 4, 6, 0, 24},      // 3
}};
constexpr TrackPieceRows<3> OverRows()
{
    constexpr uint8_t kClearance[3] = {88, 64, 48};
    TrackPieceRows<3> piece{};
    for (size_t i = 0; i < kOverTiles.size(); ++i) {
        const OverRow& t = kOverTiles[i];
        TrackTileRow& row = piece.rows[i];
        row.images[0] = TrackBoxImage(T::Track, static_cast<uint16_t>(15757 + i), t.lx, t.ly, t.lz, t.bx, t.by, t.bz);
        row.blocked = Segs({4, 5, 8});
        if (i == 2)
            row.tunnels[0] = Tn(0, 0, 16);
        if (i == 11)
            row.tunnels[0] = Tn(1, 0, 16);
        row.clearance = kClearance[i % 3];
    }
    return piece;
}
constexpr auto kOver = OverRows();
constexpr std::array<uint8_t, 4> kOverBackwards = {{2, 1, 0, 3}};   // tile 3: beyond the piece, nothing

// ---- The shared layouts ----------------------------------------------------------------------

constexpr std::array<uint8_t, 13> kOneTileTypes = {{4, 5, 6, 7, 8, 9, 18, 19, 24, 25, 26, 27, 32}};
constexpr auto kOneTiles = OneTilesOf(kSet90, kOneTileTypes);
constexpr MultiTilePieces kMultiTile = MultiTilePiecesOf(kSet90);
constexpr std::array<uint8_t, 27> kDiagonalTypes = {{141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153,
                                                     158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170,
                                                     171}};
constexpr auto kDiagonals = DiagonalsOf(kSet90, kDiagonalTypes);

// ---- The maps --------------------------------------------------------------------------------

template <const auto& Piece>
constexpr const TrackPaintGroup& Rows = kTrackRowGroup<Piece>;

constexpr int kRide90TrackTypes = 253;
constexpr TrackPaintMap<kRide90TrackTypes> MakeMap90()
{
    TrackPaintMap<kRide90TrackTypes> map;
    DrawMultiTilePieces<kMultiTile>(map);
    map.DrawEach<kOneTiles>(kOneTileTypes)
        .DrawEach<kBankedSlopeRows>(kBankedSlopes)
        .DrawEach<kDiagonals>(kDiagonalTypes)
        .DrawPieces<kLevels, kVerticals>()
        .Draw(0, Rows<kLevel>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation90>)
        .Draw(40, Rows<kLoopLeft>)
        .Draw(41, Rows<kLoopRight>)
        .Draw(52, Rows<kInvertingLeft>)
        .Draw(53, Rows<kInvertingRight>)
        .Draw(58, Rows<kInvertingTurnLeft>)
        .Draw(59, Rows<kInvertingTurnRight>)
        .Draw(95, Rows<kSteepTurnLeft>)
        .Draw(96, Rows<kSteepTurnRight>)
        .Draw(114, kTrackSignalGroup<kSignalTrack>)
        .Draw(128, Rows<kVertical128>)
        .Draw(129, kTrackAnySequenceGroup<kVertical129>)
        .Draw(130, kTrackAnySequenceGroup<kVertical130>)
        .Draw(131, Rows<kVertical131>)
        .Draw(207, Rows<kOver>)
        .DrawAs(208, 207, 0, kOverBackwards)
        .Draw(218, Rows<kSmallBankedTurnUp>)
        .Draw(220, Rows<kSmallBankedTurnDown>)
        .Draw(221, Rows<kBankedSlopedTurnLeft>)
        .Draw(222, Rows<kBankedSlopedTurnRight>)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide90PaintMap = MakeMap90();

// Ride type 15: ride type 90's painters but for its own stations, loops and
// level pieces 99, 100 and 216 (216 drawn by its painters of 99), without the
// pieces that turn the track over or stand it upright.
constexpr int kRide15TrackTypes = 249;
constexpr TrackPaintMap<kRide15TrackTypes> MakeMap15()
{
    TrackPaintMap<kRide15TrackTypes> map;
    map.DrawAsIn(kRide90PaintMap)
        .Erase({52, 53, 54, 55, 58, 59, 60, 61, 126, 127, 128, 129, 130, 131, 207, 208})
        .Draw({1, 2, 3}, kTrackStationGroup<kStation15>)
        .Draw(40, kLoopOf15Group<kLoopLeftOf15>)
        .Draw(41, kLoopOf15Group<kLoopRightOf15>)
        .Draw({99, 216}, Rows<kLevel99Of15>)
        .Draw(100, Rows<kLevel100Of15>);
    map.StandardMirrors();
    return map;
}
constexpr auto kRide15PaintMap = MakeMap15();

constexpr TrackImageRange kRide90Images[] = {
    {15039, 15840},              // the ride types' own pieces
    kTrackStationEdgeImages,
    kTrackStationFloorImages,
    kTrackPlateImages,           // the floor under track type 114
    kTrackSignalImageRange,      // its trackside images
};

} // namespace

const TrackPieceTable kRide90PaintTable = kRide90PaintMap.Table(kRide90Images, std::size(kRide90Images));
const TrackPieceTable kRide15PaintTable = kRide15PaintMap.Table(kRide90Images, std::size(kRide90Images));
