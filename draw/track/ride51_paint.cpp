// Ride type 51: a slim track on centre posts that stand on one tile in two.
// Its pieces of several tiles draw a post on the tiles they cross whole; its
// one-tile pieces are a track image in the flat box, some with a front
// image (or the main image itself) in a thin box at the tile's front; the
// uprights are tall plates without posts over a vertical entry; the stations
// are the track on a base plate between two posts, with the edges of
// stations whose pieces look alike.
//
// Sections: the one-tile pieces; the straight and level pieces; the
// four-tile S-bends and quarter turns; the seven-tile turns, half helices
// and steep one-tile turns; the turns onto the diagonal and the level
// diagonal; the diagonal slopes and banks; the four-tile transitions; the
// tall pieces of ten and four tiles; the six-tile side shifts; the climbing
// turns, four-tile turns and piece 182; the tall seven-tile pieces; the
// stations and the signal; the uprights; the pieces without supports; the map.
#include <array>
#include <iterator>

#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride68_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;
using ride68::kPostType;
using ride68::OneTilePiece;

// Ride type 51's pictures of the pieces it shares with ride type 68 lie a
// fixed distance below that ride type's: the level, sloped and banked
// one-tile pieces, and from the banked slopes on.
constexpr int kOneTileShift = -932;
constexpr int kBankedShift = -648;

// A bit a direction.
constexpr uint8_t Dirs(std::initializer_list<int> directions)
{
    uint8_t mask = 0;
    for (int d : directions)
        mask = static_cast<uint8_t>(mask | 1u << d);
    return mask;
}
// A piece with its lift chain's pictures shift[d] on in direction d.
constexpr ride68::ChainPiece Chained(const TrackPieceRows<1>& plain, const std::array<uint16_t, 4>& shift)
{
    return {plain, ride68::Shifted(plain, shift)};
}

// ---- The one-tile pieces ------------------------------------------------------------------

// The slopes take their lift chain's pictures 294 on; the banks have none.
constexpr std::array<uint16_t, 4> kSlopeChain = {294, 294, 294, 294};
constexpr auto kGentle = Chained(OneTilePiece(ride68::kGentle, kOneTileShift), kSlopeChain);                // 4
constexpr auto kSteep = Chained(OneTilePiece(ride68::kSteep, kOneTileShift), kSlopeChain);                  // 5
constexpr auto kLevelToGentle = Chained(OneTilePiece(ride68::kLevelToGentle, kOneTileShift), kSlopeChain);  // 6
constexpr auto kGentleToSteep = Chained(OneTilePiece(ride68::kGentleToSteep, kOneTileShift), kSlopeChain);  // 7
constexpr auto kSteepToGentle = Chained(OneTilePiece(ride68::kSteepToGentle, kOneTileShift), kSlopeChain);  // 8
constexpr auto kGentleToLevel = Chained(OneTilePiece(ride68::kGentleToLevel, kOneTileShift), kSlopeChain);  // 9

// The pieces of the shared table drawn without a chain variant, by track
// type, and the distance of their pictures.
template <const ride68::OneTile& P, int Shift>
inline constexpr TrackPieceRows<1> kPlain = OneTilePiece(P, Shift);
template <const ride68::OneTile& P, int Shift>
constexpr const TrackPaintGroup& PlainGroup()
{
    return kTrackAnySequenceGroup<kPlain<P, Shift>>;
}

// ---- The straight and level pieces ----------------------------------------------------------

// A level piece of one image by axis (directions 2 and 3 draw as 0 and 1),
// with the block flag's offset.
constexpr TrackPieceRows<1> Level(const std::array<uint16_t, 2>& images, uint8_t alt)
{
    return TrackStandardPiece(kTrackShapeLevelTunnel6, [&](int d) {
        TrackTileRow row{};
        row.images[0] = ride68::FlatBox(images[static_cast<size_t>(d & 1)], d);
        row.supports[0] = TrackCheckeredPost(4, kPostType);
        row.blocked = TrackSegmentsAlong(d);
        row.altOffset = alt;
        return row;
    });
}
// The level track takes its lift chain's pictures 342 on in directions 0 and 1, 344 on in 2 and 3.
constexpr auto kFlat = Chained(Level(kTrackSteelLevel, 0), {342, 342, 344, 344});   // 0
constexpr auto kType99 = Level(kTrackSteelLevel99, 0);                                // 99
constexpr auto kType100 = Level({17189, 17190}, 0);                                   // 100
constexpr auto kType216 = Level(kTrackSteelLevel216, 2);                              // 216
constexpr auto kType110 = ride68::TallLevelPiece(ride68::kTallLevel110, 1, kBankedShift);  // 110
constexpr auto kType111 = ride68::TallLevelPiece(ride68::kTallLevel111, 2, kBankedShift);  // 111

// ---- The four-tile S-bends and quarter turns -------------------------------------------------

// The tall quarter turns' pictures lie nearer ride type 68's than the rest.
constexpr int kTallQuarterShift = -632;
constexpr auto kSBendLeft = ride68::SBendPiece(ride68::kSBendLeft, false, kOneTileShift);        // 38
constexpr auto kSBendRight = ride68::SBendPiece(ride68::kSBendRight, true, kOneTileShift);       // 39
constexpr auto kQuarterTurn = ride68::QuarterPiece(ride68::kQuarterTurn, kOneTileShift);         // 43
constexpr auto kBankedQuarterTurn = ride68::BankedQuarterPiece(ride68::kBankedQuarterTurn, kOneTileShift); // 45
constexpr auto kQuarterUp = ride68::SlopedQuarterPiece(ride68::kQuarterUp, true, 0, 10, kOneTileShift);     // 47
constexpr auto kQuarterDown = ride68::SlopedQuarterPiece(ride68::kQuarterDown, false, 0, 8, kOneTileShift); // 49
constexpr auto kTallQuarterUp = ride68::SlopedQuarterPiece(ride68::kTallQuarterUp, true, ride68::kTallQuarterUpThin,
                                                           10, kTallQuarterShift);               // 218
constexpr auto kTallQuarterDown = ride68::SlopedQuarterPiece(ride68::kTallQuarterDown, false,
                                                             ride68::kTallQuarterDownThin, 8, kTallQuarterShift); // 220

// ---- The seven-tile turns, the half helices and the steep one-tile turns ----------------------

constexpr auto kLargeTurn = ride68::LargeTurnPiece(ride68::kLargeTurn, kOneTileShift);                   // 17
constexpr auto kLargeBankedTurn = ride68::LargeBankedTurnPiece(ride68::kLargeBankedTurn, kOneTileShift); // 23
constexpr auto kLargeTurnUp = ride68::WithTileBoxes(ride68::LargeTurnPiece(ride68::kLargeTurnUp, kOneTileShift),
                                                    ride68::kSlopedTurnPlainTiles);                      // 35
constexpr auto kLargeTurnDown = ride68::WithTileBoxes(ride68::LargeTurnPiece(ride68::kLargeTurnDown, kOneTileShift),
                                                      ride68::kSlopedTurnPlainTiles);                    // 37
constexpr auto kLargeBankedTurnUp = ride68::WithTileBoxes(
    ride68::LargeTurnPiece(ride68::kLargeBankedTurnUp, kBankedShift), ride68::kLargeBankedTurnUpBoxes);   // 222
constexpr auto kLargeBankedTurnDown = ride68::WithTileBoxes(
    ride68::LargeTurnPiece(ride68::kLargeBankedTurnDown, kBankedShift), ride68::kLargeBankedTurnDownBoxes); // 224

// A half helix is two quarters, the second a direction on; drawn from its
// other end, the quarters swap and each runs backwards.
constexpr auto kHelixSmallUpRuns = TrackRuns(ride68::HelixQuarterSmall(ride68::kHelixSmallUp, kOneTileShift));
constexpr auto kHelixSmallDownRuns = TrackRuns(ride68::HelixQuarterSmall(ride68::kHelixSmallDown, kOneTileShift));
constexpr auto kHelixLargeUpRuns = TrackRuns(ride68::HelixQuarterLarge(ride68::kHelixLargeUp, kOneTileShift));
constexpr auto kHelixLargeDownRuns = TrackRuns(ride68::HelixQuarterLarge(ride68::kHelixLargeDown, kOneTileShift));
constexpr auto kSmallHelices = TrackHalfTurns(kHelixSmallUpRuns, kHelixSmallDownRuns);
constexpr auto kLargeHelices = TrackHalfTurns(kHelixLargeUpRuns, kHelixLargeDownRuns);
constexpr auto kSteepTurnUp = ride68::SteepTurnPiece(ride68::kSteepTurnUp, true, kOneTileShift);      // 96
constexpr auto kSteepTurnDown = ride68::SteepTurnPiece(ride68::kSteepTurnDown, false, kOneTileShift); // 98

// ---- The turns onto the diagonal and the level diagonal --------------------------------------

// Their pictures lie 870 below ride type 68's; the level diagonal's have a
// place of their own, its lift chain's 70 on.
constexpr int kToDiagonalShift = -870;
constexpr int kDiagonalShift = 17825 - ride68::kDiagonal;
constexpr auto kToDiagonalLeft = PostTrackPiece<5>(kPostTrackToDiagonalLeft,
                                                   ride68::ToDiagonalStyle(ride68::kToDiagonalLeft, kToDiagonalShift));   // 133
constexpr auto kToDiagonalRight = PostTrackPiece<5>(kPostTrackToDiagonalRight,
                                                    ride68::ToDiagonalStyle(ride68::kToDiagonalRight, kToDiagonalShift)); // 134
constexpr auto kBankedToDiagonalLeft = ride68::WithTileBoxes(
    PostTrackPiece<5>(kPostTrackToDiagonalLeft, ride68::ToDiagonalStyle(ride68::kBankedToDiagonalLeft, kToDiagonalShift)),
    ride68::kBankedToDiagonalLeftBoxes);                                                                                  // 137
constexpr auto kBankedToDiagonalRight = ride68::WithTileBoxes(
    PostTrackPiece<5>(kPostTrackToDiagonalRight,
                      ride68::ToDiagonalStyle(ride68::kBankedToDiagonalRight, kToDiagonalShift)),
    ride68::kBankedToDiagonalRightBoxes);                                                                                 // 138
constexpr auto kDiagonal = ride68::DiagonalPiece(ride68::kDiagonal, 70, kDiagonalShift);                                  // 141

// ---- The diagonal slopes and banks -------------------------------------------------------------

// The corner-triangle pieces: the slopes' pictures (142 to 153) lie with the
// level diagonal's, every one with its lift chain's pictures 70 on; the
// banks' (158 to 171) 668 below ride type 68's, without a chain variant.
constexpr int kDiagonalBankShift = -668;
constexpr TrackPieceRows<4> CornerRows(const ride68::CornerTrackType& c)
{
    if (c.trackType >= 158)
        return ride68::CornerTrianglePiece(c.piece, kDiagonalBankShift);
    TrackPieceRows<4> piece = ride68::CornerTrianglePiece(c.piece, kDiagonalShift);
    for (TrackTileRow& row : piece.rows)
        row.chainOffset = 70;
    return piece;
}
template <size_t... I>
constexpr std::array<TrackPieceRows<4>, sizeof...(I)> CornerPieces(std::index_sequence<I...>)
{
    return {{CornerRows(ride68::kCornerPieces[I])...}};
}
constexpr auto kCornerRows = CornerPieces(std::make_index_sequence<ride68::kCornerPieces.size()>());

// ---- The four-tile transitions to and from the steep ----------------------------------------

// Ride type 68's transitions with posts of their own, pictures 632 below that ride type's.
constexpr int kTransitionShift = -632;
constexpr ride68::Transition WithExtras(ride68::Transition t, const std::array<uint8_t, 4>& extra)
{
    t.extra = extra;
    return t;
}
constexpr auto kLevelToSteep = ride68::TransitionPiece(WithExtras(ride68::kLevelToSteep, {3, 7, 9, 18}),
                                                       kTransitionShift);   // 118
constexpr auto kSteepToLevel = ride68::TransitionPiece(WithExtras(ride68::kSteepToLevel, {20, 16, 13, 5}),
                                                       kTransitionShift);   // 119

// ---- The tall pieces of ten and four tiles ----------------------------------------------------

constexpr uint16_t S(std::initializer_list<int> segments) { return TrackSegments(segments); }

// Each tile: one image at its offset (a box of its own where `boxed`), 32 up
// on a raised tile; a centre post where it has an extra; the segments; a
// mouth; the clearance (from the height, a raised tile's too). A blank tile
// (no image) only raises the general support height.
struct TallTile {
    uint16_t image;          // 0: a blank tile
    bool raised;
    int8_t ox, oy;
    uint8_t lx, ly, lz;
    bool boxed;
    int8_t bx, by;
    int16_t extra;           // -1: no post
    uint16_t blocked;
    TrackTunnel mouth;
    uint8_t clearance;
};
constexpr TallTile Low(uint16_t image, int8_t ox, int8_t oy, uint8_t lx, uint8_t ly, uint8_t lz, int16_t extra,
                       uint16_t blocked, TrackTunnel mouth, uint8_t clearance)
{
    return {image, false, ox, oy, lx, ly, lz, false, 0, 0, extra, blocked, mouth, clearance};
}
constexpr TallTile Boxed(TallTile t, int8_t bx, int8_t by)
{
    t.boxed = true;
    t.bx = bx;
    t.by = by;
    return t;
}
constexpr TallTile Tall(uint16_t image, int8_t ox, int8_t oy, uint8_t lx, uint8_t ly, uint16_t blocked)
{
    return {image, false, ox, oy, lx, ly, 120, false, 0, 0, -1, blocked, kNoTunnel, 168};
}
constexpr TallTile Raised(uint16_t image, int8_t ox, int8_t oy, uint8_t lx, uint8_t ly, uint16_t blocked,
                          TrackTunnel mouth = kNoTunnel)
{
    return {image, true, ox, oy, lx, ly, 4, false, 0, 0, -1, blocked, mouth, 48};
}
constexpr TallTile kBlankTile = {0, false, 0, 0, 0, 0, 0, false, 0, 0, -1, 0, kNoTunnel, 48};
constexpr TrackTileRow TallRow(const TallTile& t)
{
    TrackTileRow row{};
    if (t.image != 0) {
        TrackImage& image = row.images[0];
        image = t.boxed ? TrackAt(TrackBoxImage(T::Track, t.image, t.lx, t.ly, t.lz, t.bx, t.by, 0), t.ox, t.oy)
                        : TrackPlainImage(T::Track, t.image, t.ox, t.oy, t.lx, t.ly, t.lz);
        image.z = t.raised ? 32 : 0;
    }
    if (t.extra >= 0)
        row.supports[0] = TrackPost(4, kPostType, static_cast<uint16_t>(t.extra));
    row.blocked = t.blocked;
    row.tunnels[0] = t.mouth;
    row.clearance = t.clearance;
    return row;
}
template <size_t N>
constexpr TrackPieceRows<N> TallPiece(const std::array<TallTile, 4 * N>& tiles)
{
    TrackPieceRows<N> piece{};
    for (size_t i = 0; i < tiles.size(); ++i)
        piece.rows[i] = TallRow(tiles[i]);
    return piece;
}
// The ten-tile pieces (40, 41) by direction 0 and 1; 2 and 3 walk them backwards.
constexpr TrackPieceRows<10> TenTilePiece(const std::array<TallTile, 20>& tiles)
{
    std::array<TallTile, 40> all{};
    for (size_t i = 0; i < tiles.size(); ++i)
        all[i] = tiles[i];
    return TrackPairDirectionsReversed(TallPiece<10>(all));
}
constexpr auto kTallLoopLeft = TenTilePiece({{
    Low(17631, 0, 6, 32, 20, 4, 8, S({0, 1, 4, 5, 6, 7}), TrackTn(0, 7, -8), 56),
    Low(17632, 0, 0, 32, 26, 4, 20, S({0, 1, 4, 5, 6, 7}), kNoTunnel, 72),
    Boxed(Tall(17633, 16, 0, 3, 16, S({1, 4, 5, 7})), 16, 0),
    Raised(17634, 0, 0, 32, 16, S({0, 1, 4, 5, 6, 7})),
    kBlankTile, kBlankTile,
    Raised(17635, 0, 16, 32, 16, S({2, 3, 4, 6, 7, 8})),
    Boxed(Tall(17636, 10, 16, 4, 16, S({2, 4, 6, 8})), 10, 16),
    Low(17637, 0, 6, 32, 26, 4, 16, S({2, 3, 4, 6, 7, 8}), kNoTunnel, 72),
    Low(17638, 0, 6, 32, 20, 4, 8, S({2, 3, 4, 6, 7, 8}), kNoTunnel, 56),
    Low(17639, 6, 0, 20, 32, 4, 8, S({0, 2, 4, 5, 6, 8}), kNoTunnel, 56),
    Low(17640, 14, 0, 2, 32, 64, 11, S({0, 2, 4, 5, 6, 8}), kNoTunnel, 72),
    Boxed(Tall(17641, 0, 12, 16, 3, S({0, 4, 5, 6})), 0, 12),
    Raised(17642, 0, 0, 16, 32, S({0, 2, 4, 5, 6, 8})),
    kBlankTile, kBlankTile,
    Raised(17643, 16, 0, 16, 32, S({1, 3, 4, 5, 7, 8})),
    Boxed(Tall(17644, 16, 16, 16, 2, S({3, 4, 7, 8})), 16, 16),
    Low(17645, 6, 0, 26, 32, 4, 10, S({1, 3, 4, 5, 7, 8}), kNoTunnel, 72),
    Low(17646, 6, 0, 20, 32, 8, 6, S({1, 3, 4, 5, 7, 8}), TrackTn(1, 7, -8), 56),
}});   // 40
constexpr auto kTallLoopRight = TenTilePiece({{
    Low(17662, 0, 6, 32, 20, 8, 8, S({0, 2, 4, 6, 7}), TrackTn(0, 7, -8), 56),
    Low(17661, 0, 6, 32, 26, 4, 8, S({0, 2, 4, 6, 7}), kNoTunnel, 72),
    Boxed(Tall(17660, 16, 16, 2, 16, S({1, 4, 5, 7})), 16, 16),
    Raised(17659, 0, 16, 32, 16, S({2, 3, 4, 6, 7, 8})),
    kBlankTile, kBlankTile,
    Raised(17658, 0, 0, 32, 16, S({0, 1, 4, 5, 6, 7})),
    Boxed(Tall(17657, 12, 0, 3, 16, S({0, 4, 5, 6})), 12, 0),
    Low(17656, 0, 14, 32, 2, 64, 10, S({0, 1, 4, 5, 6, 7}), kNoTunnel, 72),
    Low(17655, 0, 6, 32, 20, 4, 8, S({0, 1, 4, 5, 6, 7}), kNoTunnel, 56),
    Low(17654, 6, 0, 20, 32, 4, 8, S({1, 3, 4, 5, 7, 8}), kNoTunnel, 56),
    Low(17653, 6, 0, 26, 32, 4, 16, S({1, 3, 4, 5, 7, 8}), kNoTunnel, 72),
    Boxed(Tall(17652, 16, 10, 16, 4, S({1, 4, 5, 7})), 16, 10),
    Raised(17651, 16, 0, 16, 32, S({1, 3, 4, 5, 7, 8})),
    kBlankTile, kBlankTile,
    Raised(17650, 0, 0, 16, 32, S({0, 2, 4, 5, 6, 8})),
    Boxed(Tall(17649, 0, 16, 16, 2, S({2, 4, 6, 8})), 0, 16),
    Low(17648, 0, 0, 26, 32, 4, 20, S({0, 2, 4, 5, 6, 8}), kNoTunnel, 72),
    Low(17647, 6, 0, 20, 32, 4, 8, S({0, 2, 4, 5, 6, 8}), TrackTn(1, 7, -8), 56),
}});   // 41
// Track type 56, every direction: its first tile and its last push the
// mouths in directions 0 and 3.
constexpr auto kTallRise = TallPiece<4>({{
    Low(17663, 0, 6, 32, 20, 4, 8, S({4, 6, 7}), TrackTn(0, 7, -8), 56),
    Boxed(Low(17664, 0, 0, 32, 20, 4, 20, kSegmentsAll, kNoTunnel, 72), 0, 6),
    Tall(17665, 16, 0, 2, 16, S({1, 3, 4, 5, 7, 8})),
    Raised(17666, 0, 0, 32, 16, S({4, 6, 7}), TrackTn(0, 6, 0)),
    Low(17671, 6, 0, 20, 32, 12, 8, S({4, 5, 8}), kNoTunnel, 56),
    Boxed(Low(17672, 14, 0, 20, 3, 64, 15, kSegmentsAll, kNoTunnel, 72), 6, 28),
    Boxed(Tall(17673, 0, 12, 16, 3, S({0, 4, 5, 6, 7})), 0, 12),
    Raised(17674, 0, 0, 16, 32, S({4, 5, 8})),
    Low(17670, 0, 6, 32, 20, 10, 8, S({4, 6, 7}), kNoTunnel, 56),
    Boxed(Low(17669, 0, 6, 3, 20, 64, 16, kSegmentsAll, kNoTunnel, 72), 28, 6),
    Tall(17668, 10, 16, 4, 12, S({0, 2, 4, 5, 6, 8})),
    Raised(17667, 0, 16, 32, 12, S({4, 6, 7})),
    Low(17678, 6, 0, 20, 32, 8, 8, S({4, 5, 8}), TrackTn(1, 7, -8), 56),
    Low(17677, 6, 0, 20, 32, 4, 16, kSegmentsAll, kNoTunnel, 72),
    Boxed(Tall(17676, 16, 16, 16, 2, S({2, 3, 4, 6, 7, 8})), 6, 15),
    Raised(17675, 16, 0, 12, 32, S({4, 5, 8}), TrackTn(1, 6, 0)),
}});   // 56

// ---- The six-tile side shifts -----------------------------------------------------------------

// Each tile: the main image in the flat box and the upper one (24 on) in a
// lid 28 up, or 44 on the two middle tiles; a post with extra 2 in a corner
// on the end tiles; the segments it covers; a mouth (offset 0); clearance
// 32 on the end tiles, 48 between. By direction 0 and 1 and tile; directions
// 2 and 3 walk them backwards.
struct ShiftTile {
    uint16_t image;
    int8_t post;             // corner segment, -1 none
    uint16_t blocked;
    TrackTunnel mouth;
};
using ShiftTiles = std::array<ShiftTile, 12>;
constexpr TrackPieceRows<6> ShiftPiece(const ShiftTiles& tiles)
{
    TrackPieceRows<6> piece{};
    for (int d = 0; d < 2; ++d)
        for (int t = 0; t < 6; ++t) {
            const ShiftTile& tile = tiles[static_cast<size_t>(d * 6 + t)];
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 6 + t)];
            const bool y = d == 1;
            const int8_t u = (t == 2 || t == 3) ? 44 : 28;
            row.images[0] = ride68::FlatBox(tile.image, d);
            row.images[1] = y ? TrackBoxImage(T::Track, static_cast<uint16_t>(tile.image + 24), 20, 32, 1, 6, 0, u)
                              : TrackBoxImage(T::Track, static_cast<uint16_t>(tile.image + 24), 32, 20, 1, 0, 6, u);
            if (tile.post >= 0)
                row.supports[0] = TrackPost(static_cast<uint8_t>(tile.post), kPostType, 2);
            row.blocked = tile.blocked;
            row.tunnels[0] = tile.mouth;
            row.clearance = (t == 0 || t == 5) ? 32 : 48;
        }
    return TrackPairDirectionsReversed(piece);
}
constexpr auto kShiftLeft = ShiftPiece({{
    {17679, 2, S({2, 4, 6, 7, 8}), TrackTn(0, 6)}, {17680, -1, S({2, 3, 4, 6, 7, 8}), kNoTunnel},
    {17681, -1, S({3, 4, 6, 7, 8}), kNoTunnel}, {17687, -1, S({0, 4, 5, 6, 7}), TrackTn(0, 9)},
    {17686, -1, S({0, 1, 4, 5, 6, 7}), kNoTunnel}, {17685, 1, S({1, 4, 5, 6, 7}), kNoTunnel},
    {17682, 3, S({3, 4, 5, 7, 8}), kNoTunnel}, {17683, -1, S({1, 3, 4, 5, 7, 8}), kNoTunnel},
    {17684, -1, S({1, 4, 5, 7, 8}), TrackTn(1, 9)}, {17690, -1, S({2, 4, 5, 6, 8}), kNoTunnel},
    {17689, -1, S({0, 2, 4, 5, 6, 8}), kNoTunnel}, {17688, 0, S({0, 4, 5, 6, 8}), TrackTn(1, 6)},
}});   // 174
constexpr auto kShiftRight = ShiftPiece({{
    {17691, 0, S({0, 4, 5, 6, 7}), TrackTn(0, 6)}, {17692, -1, S({0, 1, 4, 5, 6, 7}), kNoTunnel},
    {17693, -1, S({1, 4, 5, 6, 7}), kNoTunnel}, {17699, -1, S({2, 4, 6, 7, 8}), TrackTn(0, 9)},
    {17698, -1, S({2, 3, 4, 6, 7, 8}), kNoTunnel}, {17697, 3, S({2, 3, 4, 7, 8}), kNoTunnel},
    {17694, 2, S({2, 4, 5, 6, 8}), kNoTunnel}, {17695, -1, S({0, 2, 4, 5, 6, 8}), kNoTunnel},
    {17696, -1, S({0, 4, 5, 6, 8}), TrackTn(1, 9)}, {17702, -1, S({3, 4, 5, 7, 8}), kNoTunnel},
    {17701, -1, S({1, 3, 4, 5, 7, 8}), kNoTunnel}, {17700, 1, S({1, 4, 5, 7, 8}), TrackTn(1, 6)},
}});   // 175
// The right shift's tile 4 in direction 0 covers the side its neighbours
// cover (2, 3 and 8), not the far side, where no track lies.
// The half shifts (176, 177): the second half of each direction's tiles.
constexpr TrackPieceRows<3> SecondHalf(const TrackPieceRows<6>& shift)
{
    TrackPieceRows<3> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 3; ++s)
            piece.rows[static_cast<size_t>(d * 3 + s)] = shift.At(d, s + 3);
    return piece;
}
constexpr auto kHalfShiftLeft = SecondHalf(kShiftLeft);     // 176
constexpr auto kHalfShiftRight = SecondHalf(kShiftRight);   // 177

// ---- The climbing turns, the four-tile turns and piece 182 -------------------------------------

// The three-tile climbing turns (58, 59): the first tile along the axis on a
// post, the corner tile raised 10 over every segment, the last tile across
// 24 up with its post asked for 35 up; some tiles block their segments
// before asking for the post, which then finds its segment taken.
struct ClimbEnd {
    bool alongY;
    bool postAfter;
    uint16_t blocked;
    TrackTunnel mouth;
};
constexpr TrackPieceRows<3> ClimbingTurn(uint16_t first, const std::array<ClimbEnd, 8>& ends)
{
    TrackPieceRows<3> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 3; ++s) {
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 3 + s)];
            const auto image = static_cast<uint16_t>(first + 3 * d + s);
            if (s == 1) {
                row.images[0] = TrackBoxImage(T::Track, image, 20, 20, 4, 6, 6, 10);
                row.blocked = kSegmentsAll;
                row.clearance = 72;
                continue;
            }
            const ClimbEnd& e = ends[static_cast<size_t>(d * 2 + s / 2)];
            const int8_t bz = s == 0 ? 4 : 24;
            row.images[0] = e.alongY ? TrackBoxImage(T::Track, image, 20, 32, 4, 6, 0, bz)
                                     : TrackBoxImage(T::Track, image, 32, 20, 4, 0, 6, bz);
            row.supports[0] = TrackPost(4, kPostType, 0, s == 0 ? 0 : 35);
            row.order = e.postAfter ? TrackRowOrder::SegmentsFirst : TrackRowOrder::ImagesFirst;
            row.blocked = e.blocked;
            row.tunnels[0] = e.mouth;
            row.clearance = 48;
        }
    return piece;
}
constexpr auto kClimbingTurnLeft = ClimbingTurn(17727, {{
    {false, false, S({0, 4, 5, 6, 7}), TrackTn(0, 6)}, {true, true, S({1, 4, 5, 7, 8}), kNoTunnel},
    {true, false, S({2, 4, 5, 6, 8}), kNoTunnel}, {false, true, S({0, 4, 5, 6, 7}), kNoTunnel},
    {false, true, S({3, 4, 6, 7, 8}), kNoTunnel}, {true, true, S({2, 4, 5, 6, 8}), TrackTn(1, 6, 8)},
    {true, false, S({1, 4, 5, 7, 8}), TrackTn(1, 6)}, {false, true, S({3, 4, 6, 7, 8}), TrackTn(0, 6, 8)},
}});   // 58
constexpr auto kClimbingTurnRight = ClimbingTurn(17739, {{
    {false, false, S({2, 4, 6, 7, 8}), TrackTn(0, 6)}, {true, true, S({1, 4, 5, 7, 8}), TrackTn(1, 6, 8)},
    {true, false, S({3, 4, 5, 7, 8}), kNoTunnel}, {false, true, S({0, 4, 5, 6, 7}), TrackTn(0, 6, 8)},
    {false, false, S({1, 4, 5, 6, 7}), kNoTunnel}, {true, true, S({2, 4, 5, 6, 8}), kNoTunnel},
    {true, false, S({0, 4, 5, 6, 8}), TrackTn(1, 6)}, {false, true, S({3, 4, 6, 7, 8}), kNoTunnel},
}});   // 59

// The four-tile turns (179, 181): their end tiles (first + 2 d and + 1) at
// the image offset on a post, two middle tiles blank; one tile of each adds
// a front image in a thin box; the two turn the other way round in their
// tunnels.
constexpr TrackPieceRows<4> FourTileTurn(uint16_t first, std::array<uint8_t, 2> kinds, int frontTile, uint16_t front)
{
    TrackPieceRows<4> piece{};
    constexpr std::array<uint16_t, 8> kBlocked = {S({2, 4, 6, 7}), S({1, 4, 5, 8}), S({3, 4, 5, 8}), S({0, 4, 6, 7}),
                                                  S({1, 4, 6, 7}), S({2, 4, 5, 8}), S({0, 4, 5, 8}), S({3, 4, 6, 7})};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 4 + s)];
            if (s == 1 || s == 2) {
                row.clearance = 48;
                continue;
            }
            const int k = s == 3 ? 1 : 0;
            const bool alongY = ((d + k) & 1) != 0;
            const auto image = static_cast<uint16_t>(first + 2 * d + k);
            row.images[0] = alongY ? TrackPlainImage(T::Track, image, 6, 0, 20, 32, 4)
                                   : TrackPlainImage(T::Track, image, 0, 6, 32, 20, 4);
            if (d == 2 && s == frontTile)
                row.images[1] = alongY ? TrackAt(TrackBoxImage(T::Track, front, 1, 32, 27, 27, 0, 0), 6, 0)
                                       : TrackAt(TrackBoxImage(T::Track, front, 32, 1, 27, 0, 27, 0), 0, 6);
            row.supports[0] = TrackPost(4, kPostType, 0);
            row.blocked = kBlocked[static_cast<size_t>(d * 2 + k)];
            // The mouths: direction 0 at both ends, direction 1 at its last tile, direction 3 at its first.
            if (d == 0 || (d == 1 && k == 1) || (d == 3 && k == 0))
                row.tunnels[0] = TrackTn(static_cast<uint8_t>((d + k) & 1), kinds[((d + k) & 1) == (d & 1) ? 0 : 1]);
            row.clearance = 64;
        }
    return piece;
}
constexpr auto kFourTileTurnRight = [] {
    TrackPieceRows<4> piece = FourTileTurn(17751, {6, 8}, 0, 17767);
    piece.rows[2 * 4 + 3].supports[0].extra = 2;
    return piece;
}();   // 179
constexpr auto kFourTileTurnLeft = FourTileTurn(17759, {8, 6}, 3, 17768);   // 181

// Track type 182: one image in the flat box on a post of extra 8, the
// gentle slope's tunnels and clearance.
constexpr auto kType182 = TrackStandardPiece(kTrackShapeGentleTunnel6, [](int d) {
    TrackTileRow row{};
    row.images[0] = ride68::FlatBox(static_cast<uint16_t>(17513 + d), d);
    row.supports[0] = TrackPost(4, kPostType, 8);
    row.blocked = TrackSegmentsAlong(d);
    return row;
});

// ---- The tall seven-tile pieces ---------------------------------------------------------------

// Track types 183 and 184 (186 and 185 draw them backwards): one image a tile
// at the tile's origin in a box of its own (183's pictures by direction, 184's
// by direction counted down); centre posts on the first two tiles, the
// fourth's on an edge; mouths at both ends in directions 0 and 3 only; the
// clearances by tile.
struct TallSevenTile {
    uint8_t lx, ly, lz;
    int8_t bx, by;
    int16_t bz;
    uint16_t blocked;
};
constexpr uint8_t kTallSevenClearance[7] = {56, 72, 88, 224, 128, 224, 40};
// The fourth tile's post by direction: its edge segment and its extra.
struct TallSevenPost {
    std::array<uint8_t, 4> segment;
    std::array<uint8_t, 4> extra;
};
constexpr TrackPieceRows<7> TallSevenPiece(uint16_t first, bool countDown, const TallSevenPost& post,
                                           const std::array<TallSevenTile, 28>& tiles)
{
    TrackPieceRows<7> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s) {
            const TallSevenTile& t = tiles[static_cast<size_t>(d * 7 + s)];
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 7 + s)];
            const auto image = static_cast<uint16_t>(first + 7 * (countDown ? 3 - d : d) + s);
            row.images[0] = TrackBoxImage(T::Track, image, t.lx, t.ly, t.lz, t.bx, t.by, t.bz);
            if (s == 0 || s == 1)
                row.supports[0] = TrackPost(4, kPostType, static_cast<uint16_t>(8 + s));
            else if (s == 3)
                row.supports[0] = TrackPost(post.segment[static_cast<size_t>(d)], kPostType,
                                            post.extra[static_cast<size_t>(d)]);
            row.blocked = t.blocked;
            if ((d == 0 || d == 3) && (s == 0 || s == 6))
                row.tunnels[0] = s == 0 ? TrackTn(d == 0 ? 0 : 1, 7, -8) : TrackTn(d == 0 ? 0 : 1, 6);
            row.clearance = kTallSevenClearance[s];
        }
    return piece;
}
constexpr uint16_t kAlongX = S({4, 6, 7});
constexpr uint16_t kAlongY = S({4, 5, 8});
constexpr uint16_t kNear = S({0, 1, 4, 5, 6, 7});    // the half y < 16
constexpr uint16_t kFar = S({2, 3, 4, 6, 7, 8});     // the half y > 16
constexpr uint16_t kLeft = S({0, 2, 4, 5, 6, 8});    // the half x < 16
constexpr uint16_t kRight = S({1, 3, 4, 5, 7, 8});   // the half x > 16
// lengths, box offset, segments
constexpr auto kTallSevenLeft = TallSevenPiece(17769, false, {{5, 6, 8, 7}, {20, 22, 20, 20}}, {{
    {32, 20, 4, 0, 6, 0, kAlongX}, {32, 20, 4, 0, 6, 0, kAlongX},              // direction 0
    {32, 16, 4, 0, 0, 0, kNear}, {32, 16, 4, 0, 0, 0, kNear},
    {16, 16, 4, 16, 16, 0, S({3, 4, 7, 8})},
    {32, 16, 4, 0, 16, 0, kFar}, {32, 16, 1, 0, 16, 32, kFar},
    {20, 32, 4, 6, 0, 0, kAlongY}, {20, 32, 10, 6, 0, 0, kAlongY},             // direction 1
    {16, 32, 1, 0, 0, 70, kLeft}, {16, 32, 1, 0, 0, 200, kLeft},
    {16, 16, 1, 16, 0, 110, S({1, 4, 5, 7})},
    {16, 32, 1, 16, 0, 200, kRight}, {16, 32, 1, 16, 0, 32, kRight},
    {32, 20, 4, 0, 6, 0, kAlongX}, {32, 20, 4, 0, 6, 0, kAlongX},              // direction 2
    {32, 16, 1, 0, 16, 70, kFar}, {32, 16, 1, 0, 16, 200, kFar},
    {16, 16, 1, 0, 0, 100, S({0, 4, 5, 6})},
    {32, 16, 1, 0, 0, 200, kNear}, {32, 16, 1, 0, 0, 32, kNear},
    {20, 32, 4, 6, 0, 0, kAlongY}, {20, 32, 4, 6, 0, 0, kAlongY},              // direction 3
    {16, 32, 4, 16, 0, 0, kRight}, {16, 32, 4, 16, 0, 0, kRight},
    {16, 16, 4, 0, 16, 0, S({2, 4, 6, 8})},
    {16, 32, 4, 0, 0, 0, kLeft}, {16, 32, 1, 0, 0, 32, kLeft},
}});   // 183
constexpr auto kTallSevenRight = TallSevenPiece(17797, true, {{8, 7, 5, 6}, {20, 20, 22, 20}}, {{
    {32, 20, 4, 0, 6, 0, kAlongX}, {32, 20, 4, 0, 6, 0, kAlongX},              // direction 0
    {32, 16, 4, 0, 16, 0, kFar}, {32, 16, 4, 0, 16, 0, kFar},
    {16, 16, 4, 16, 0, 0, S({1, 4, 5, 7})},
    {32, 16, 4, 0, 0, 0, kNear}, {32, 16, 1, 0, 0, 32, kNear},
    {20, 32, 4, 6, 0, 0, kAlongY}, {20, 32, 4, 6, 0, 0, kAlongY},              // direction 1
    {16, 32, 1, 16, 0, 70, kRight}, {16, 32, 1, 16, 0, 200, kRight},
    {16, 16, 1, 0, 0, 100, S({0, 4, 5, 6})},
    {16, 32, 1, 0, 0, 200, kLeft}, {16, 32, 1, 0, 0, 32, kLeft},
    {32, 20, 4, 0, 6, 0, kAlongX}, {32, 20, 10, 0, 6, 0, kAlongX},             // direction 2
    {32, 16, 1, 0, 0, 70, kNear}, {32, 16, 1, 0, 0, 200, kNear},
    {16, 16, 1, 0, 16, 110, S({2, 4, 6, 8})},
    {32, 16, 1, 0, 16, 200, kFar}, {32, 16, 1, 0, 16, 32, kFar},
    {20, 32, 4, 6, 0, 0, kAlongY}, {20, 32, 4, 6, 0, 0, kAlongY},              // direction 3
    {16, 32, 4, 0, 0, 0, kLeft}, {16, 32, 4, 0, 0, 0, kLeft},
    {16, 16, 4, 16, 16, 0, S({3, 4, 7, 8})},
    {16, 32, 4, 16, 0, 0, kRight}, {16, 32, 1, 16, 0, 32, kRight},
}});   // 184

// ---- The stations and the signal ------------------------------------------------------------

// The track on its base plate between two posts, with the edges of stations whose pieces look alike.
constexpr TrackStationScheme kStation =
    ride68::StationScheme(kTrackSteelStation, kTrackSteelLevel216, kTrackStationImagesAlike, false);

// Track type 114: the kernel's on the ride type's own level track.
constexpr TrackSignalTrack kSignalTrack = TrackSignalTrackOnPosts(kPostType);

// ---- The uprights ----------------------------------------------------------------------------

// Track types 249 and 250: a back plate (first + direction) and a front plate
// 8 on, each only in the directions that show it; no posts, the vertical
// entry 96 up, the axis's segments and the clearance 96. Only the first tile draws.
struct Upright {
    uint16_t first;
    uint8_t back, front;     // the directions that draw each plate
};
constexpr TrackPieceRows<1> UprightPiece(const Upright& p)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const bool y = (d & 1) != 0;
        TrackTileRow& row = piece.rows[d];
        const uint16_t back = static_cast<uint16_t>(p.first + d);
        int n = 0;
        if (p.back & 1u << d)
            row.images[n++] = y ? TrackBoxImage(T::Track, back, 20, 2, 64, 6, 4, 8)
                                : TrackBoxImage(T::Track, back, 2, 20, 64, 4, 6, 8);
        if (p.front & 1u << d)
            row.images[n++] = y ? TrackBoxImage(T::Track, static_cast<uint16_t>(back + 8), 20, 2, 64, 6, 24, 8)
                                : TrackBoxImage(T::Track, static_cast<uint16_t>(back + 8), 2, 20, 64, 24, 6, 8);
        row.blocked = TrackSegmentsAlong(d);
        row.tunnels[0] = TrackTn(2, 6, 96);
        row.clearance = 96;
    }
    return piece;
}
constexpr auto kUprightUp = UprightPiece({18035, Dirs({0, 1, 3}), Dirs({1, 2, 3})});    // 249
constexpr auto kUprightDown = UprightPiece({18039, Dirs({0, 2, 3}), Dirs({0, 1, 2})});  // 250

// ---- The pieces without supports ------------------------------------------------------------

// One image in the track colour word, boxed; an entry of the vertical shaft
// (0 none) before the mouth; the segments; the clearance.
struct BareTile {
    uint16_t image;
    uint8_t lx, ly, lz;
    int8_t bx, by, bz;
    int16_t shaft;           // the shaft entry's offset, 0 none
    uint16_t blocked;
    TrackTunnel mouth;
    uint8_t clearance;
};
constexpr TrackTileRow BareRow(const BareTile& t)
{
    TrackTileRow row{};
    row.images[0] = TrackBoxImage(T::Track, t.image, t.lx, t.ly, t.lz, t.bx, t.by, t.bz);
    int n = 0;
    if (t.shaft != 0)
        row.tunnels[n++] = TrackTn(2, 6, t.shaft);
    row.tunnels[n] = t.mouth;
    row.blocked = t.blocked;
    row.clearance = t.clearance;
    return row;
}
template <size_t N>
constexpr TrackPieceRows<N> BarePiece(const std::array<BareTile, 4 * N>& tiles)
{
    TrackPieceRows<N> piece{};
    for (size_t i = 0; i < tiles.size(); ++i)
        piece.rows[i] = BareRow(tiles[i]);
    return piece;
}
constexpr uint16_t kX = TrackSegmentsAlong(0);
constexpr uint16_t kY = TrackSegmentsAlong(1);
// Track types 126, 128 and 130 by direction: plates into and out of the shaft.
constexpr auto kType126 = BarePiece<1>({{
    {17563, 2, 20, 32, 4, 6, 8, 32, kX, kNoTunnel, 32},
    {17564, 20, 2, 32, 6, 24, 8, 32, kY, kNoTunnel, 32},
    {17565, 2, 20, 32, 24, 6, 8, 32, kX, kNoTunnel, 32},
    {17566, 20, 2, 32, 6, 4, 8, 32, kY, kNoTunnel, 32},
}});
constexpr auto kType128 = BarePiece<1>({{
    {17555, 32, 20, 4, 0, 6, 0, 56, kX, TrackTn(0, 7, -8), 56},
    {17556, 20, 2, 56, 6, 24, 0, 56, kY, kNoTunnel, 56},
    {17557, 2, 20, 56, 24, 6, 0, 56, kX, kNoTunnel, 56},
    {17558, 20, 32, 4, 6, 0, 0, 56, kY, TrackTn(1, 7, -8), 56},
}});
// 130's plates stand just beyond the tile's far edge.
constexpr auto kType130 = BarePiece<1>({{
    {17559, 6, 20, 4, 0, 6, 2, 0, kX, kNoTunnel, 80},
    {17560, 20, 2, 32, 6, 39, 8, 0, kY, TrackTn(1, 8, 48), 80},
    {17561, 2, 20, 32, 39, 6, 8, 0, kX, TrackTn(0, 8, 48), 80},
    {17562, 20, 6, 4, 6, 0, 2, 0, kY, kNoTunnel, 80},
}});
// 129 and 131 are 128 and 130 seen from their other ends; 129 and 130 draw
// whatever their sequence, the others only on their first tile.
constexpr auto kType129 = TrackReuse<1>(kType128, 2, {{0}});
constexpr auto kType131 = TrackReuse<1>(kType130, 2, {{0}});
// Track type 207: three tiles a direction, every one over the segments along y.
constexpr auto kType207 = BarePiece<3>({{
    {18099, 2, 20, 32, 4, 6, 8, 0, kY, kNoTunnel, 88},
    {18100, 2, 20, 32, -8, 6, 0, 0, kY, kNoTunnel, 64},
    {18101, 32, 20, 4, 0, 6, 24, 0, kY, TrackTn(0, 6, 16), 48},
    {18102, 20, 2, 32, 6, 24, 8, 0, kY, kNoTunnel, 88},
    {18103, 20, 2, 64, 6, 24, 8, 0, kY, kNoTunnel, 64},
    {18104, 20, 2, 32, 6, 24, 8, 0, kY, kNoTunnel, 48},
    {18105, 2, 20, 32, 24, 6, 8, 0, kY, kNoTunnel, 88},
    {18106, 2, 20, 64, 24, 6, 8, 0, kY, kNoTunnel, 64},
    {18107, 2, 20, 32, 24, 6, 8, 0, kY, kNoTunnel, 48},
    {18108, 20, 2, 32, 6, 4, 8, 0, kY, kNoTunnel, 88},
    {18109, 20, 2, 32, 6, -8, 0, 0, kY, kNoTunnel, 64},
    {18110, 20, 32, 4, 6, 0, 24, 0, kY, TrackTn(1, 6, 16), 48},
}});
// 208 walks 207 from its last tile; its fourth tile draws nothing.
constexpr std::array<uint8_t, 4> kOrder208 = {{2, 1, 0, 3}};

// ---- The map ---------------------------------------------------------------------------------


constexpr int kRide51TrackTypes = 253;
constexpr TrackPaintMap<kRide51TrackTypes> MakeMap()
{
    TrackPaintMap<kRide51TrackTypes> map;
    map.Draw(0, ride68::kChainPieceGroup<kFlat>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(4, ride68::kChainPieceGroup<kGentle>)
        .Draw(5, ride68::kChainPieceGroup<kSteep>)
        .Draw(6, ride68::kChainPieceGroup<kLevelToGentle>)
        .Draw(7, ride68::kChainPieceGroup<kGentleToSteep>)
        .Draw(8, ride68::kChainPieceGroup<kSteepToGentle>)
        .Draw(9, ride68::kChainPieceGroup<kGentleToLevel>)
        .Draw(18, PlainGroup<ride68::kLevelToLeftBank, kOneTileShift>())
        .Draw(19, PlainGroup<ride68::kLevelToRightBank, kOneTileShift>())
        .Draw(24, PlainGroup<ride68::kLeftBankToGentle, kOneTileShift>())
        .Draw(25, PlainGroup<ride68::kRightBankToGentle, kOneTileShift>())
        .Draw(26, PlainGroup<ride68::kGentleToLeftBank, kOneTileShift>())
        .Draw(27, PlainGroup<ride68::kGentleToRightBank, kOneTileShift>())
        .Draw(32, PlainGroup<ride68::kLeftBank, kOneTileShift>())
        .StandardDescents()
        .Draw(38, kTrackRowGroup<kSBendLeft>)
        .Draw(39, kTrackRowGroup<kSBendRight>)
        .Draw(43, kTrackRowGroup<kQuarterTurn>)
        .Draw(45, kTrackRowGroup<kBankedQuarterTurn>)
        .Draw(47, kTrackRowGroup<kQuarterUp>)
        .Draw(49, kTrackRowGroup<kQuarterDown>)
        .Draw(218, kTrackRowGroup<kTallQuarterUp>)
        .Draw(220, kTrackRowGroup<kTallQuarterDown>)
        .Draw(17, kTrackRowGroup<kLargeTurn>)
        .Draw(23, kTrackRowGroup<kLargeBankedTurn>)
        .Draw(35, kTrackRowGroup<kLargeTurnUp>)
        .Draw(37, kTrackRowGroup<kLargeTurnDown>)
        .Draw(222, kTrackRowGroup<kLargeBankedTurnUp>)
        .Draw(224, kTrackRowGroup<kLargeBankedTurnDown>)
        .DrawPieces<kSmallHelices, kLargeHelices>()
        .Draw(96, kTrackAnySequenceGroup<kSteepTurnUp>)
        .Draw(98, kTrackAnySequenceGroup<kSteepTurnDown>)
        .Draw(133, kTrackRowGroup<kToDiagonalLeft>)
        .Draw(134, kTrackRowGroup<kToDiagonalRight>)
        .Draw(137, kTrackRowGroup<kBankedToDiagonalLeft>)
        .Draw(138, kTrackRowGroup<kBankedToDiagonalRight>)
        .Draw(141, kTrackRowGroup<kDiagonal>)
        .Draw(118, kTrackRowGroup<kLevelToSteep>)
        .Draw(119, kTrackRowGroup<kSteepToLevel>)
        .Draw(126, kTrackRowGroup<kType126>)
        .Draw(128, kTrackRowGroup<kType128>)
        .Draw(129, kTrackAnySequenceGroup<kType129>)
        .Draw(130, kTrackAnySequenceGroup<kType130>)
        .Draw(131, kTrackRowGroup<kType131>)
        .Draw(207, kTrackRowGroup<kType207>)
        .DrawAs(208, 207, 0, kOrder208)
        .Draw(174, kTrackRowGroup<kShiftLeft>)
        .Draw(175, kTrackRowGroup<kShiftRight>)
        .Draw(176, kTrackRowGroup<kHalfShiftLeft>)
        .Draw(177, kTrackRowGroup<kHalfShiftRight>)
        .Draw(40, kTrackRowGroup<kTallLoopLeft>)
        .Draw(41, kTrackRowGroup<kTallLoopRight>)
        .Draw(56, kTrackRowGroup<kTallRise>)
        .Draw(58, kTrackRowGroup<kClimbingTurnLeft>)
        .Draw(59, kTrackRowGroup<kClimbingTurnRight>)
        .Draw(179, kTrackRowGroup<kFourTileTurnRight>)
        .Draw(181, kTrackRowGroup<kFourTileTurnLeft>)
        .Draw(182, kTrackAnySequenceGroup<kType182>)
        .Draw(183, kTrackRowGroup<kTallSevenLeft>)
        .Draw(184, kTrackRowGroup<kTallSevenRight>)
        .Draw(99, kTrackAnySequenceGroup<kType99>)
        .Draw(100, kTrackAnySequenceGroup<kType100>)
        .Draw(110, kTrackAnySequenceGroup<kType110>)
        .Draw(111, kTrackAnySequenceGroup<kType111>)
        .Draw(114, kTrackSignalGroup<kSignalTrack>)
        .Draw(216, kTrackAnySequenceGroup<kType216>)
        .Draw(225, PlainGroup<ride68::kLeftBankedGentle, kBankedShift>())
        .Draw(226, PlainGroup<ride68::kRightBankedGentle, kBankedShift>())
        .Draw(227, PlainGroup<ride68::kLeftBankedGentleB, kBankedShift>())
        .Draw(228, PlainGroup<ride68::kRightBankedGentleB, kBankedShift>())
        .Draw(233, PlainGroup<ride68::kLevelToLeftBankedGentle, kBankedShift>())
        .Draw(234, PlainGroup<ride68::kLevelToRightBankedGentle, kBankedShift>())
        .Draw(235, PlainGroup<ride68::kLeftBankedGentleToLevel, kBankedShift>())
        .Draw(236, PlainGroup<ride68::kRightBankedGentleToLevel, kBankedShift>())
        .Draw(241, PlainGroup<ride68::kLeftBankToLeftGentle, kBankedShift>())
        .Draw(242, PlainGroup<ride68::kRightBankToRightGentle, kBankedShift>())
        .Draw(243, PlainGroup<ride68::kLeftGentleToLeftBank, kBankedShift>())
        .Draw(244, PlainGroup<ride68::kRightGentleToRightBank, kBankedShift>())
        .Draw(249, kTrackRowGroup<kUprightUp>)
        .Draw(250, kTrackRowGroup<kUprightDown>);
    constexpr auto corners = kTrackRowGroups<kCornerRows>;
    for (size_t i = 0; i < ride68::kCornerPieces.size(); ++i)
        map.Draw(ride68::kCornerPieces[i].trackType, *corners[i]);
    map.StandardMirrors();
    return map;
}
constexpr auto kRide51PaintMap = MakeMap();
constexpr TrackImageRange kRide51Images[] = {
    {17181, 18110},              // the ride type's own track
    kTrackStationPlateImages,    // station base plates
    kTrackPlateImages,           // the signal's base plate
    kTrackSignalImageRange,      // posts and signal
    kTrackPlatformEdgeImages,    // station platform edges
    kTrackStationAlikeEdgeImages,
};

} // namespace

const TrackPieceTable kRide51PaintTable = kRide51PaintMap.Table(kRide51Images, std::size(kRide51Images));
