// Ride type 1: a steel track on single posts, each tile one image 4 high
// beside a checkered post; the largest piece set of the single-post tracks.
// Level track, slopes and banks with their chain-lift pictures, stations,
// seven-tile and four-tile quarter turns (level, banked, climbing and
// falling), S-bends, vertical loops, half loops, steep three-tile turns,
// U-turns over two quarter turns, the turns onto the diagonal and two sets
// of diagonal pieces, and track type 114 on its plate with its signal. The
// banked turns stand their direction-2 images in thin upright boxes or flat
// lids 27 above the track. Falling pieces, left turns and pieces run from
// their far end are drawn as their twins.
//
// Sections: one-tile pieces; stations and track type 114; quarter turns and
// S-bends; loops, half loops and steep turns; U-turns; turns onto the
// diagonal; diagonal pieces; the map. The layouts of the seven-tile and
// four-tile turns, the S-bends and the turns onto the diagonal are those of
// ride10_shapes.h; the station, the banked and sloped turns, the steep turns,
// the U-turns' quarters and the diagonal pieces those of ride1_shapes.h,
// which ride type 19 shares.
#include <array>
#include <iterator>

#include "core/world/map.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride10_shapes.h"
#include "draw/track/ride1_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using namespace single_post;

constexpr int kTrackTypes = 217;

// ---- One-tile pieces ---------------------------------------------------------------------

// A one-tile piece: images and chain-lift offsets by direction, the
// checkered post's extra, tunnels and clearance from the shape, the offset
// while element byte 1 bit 5 is set.
struct OneTile {
    uint16_t images[4];
    std::array<uint8_t, 4> chain;
    uint8_t extra;
    const TrackStandardShape& shape;
    uint8_t alt = 0;
};
constexpr TrackPieceRows<1> OneTilePiece(const OneTile& p)
{
    return TrackStandardPiece(p.shape, [&](int d) {
        const bool alongY = (d & 1) != 0;
        TrackTileRow row{};
        row.images[0] = alongY ? Img(p.images[d], 6, 0, 20, 32, 4) : Img(p.images[d], 0, 6, 32, 20, 4);
        row.supports[0] = TrackCheckeredPost(4, kPostType, p.extra);
        row.blocked = TrackSegmentsAlong(d);
        row.chainOffset = p.chain[d];
        row.altOffset = p.alt;
        return row;
    });
}

constexpr uint8_t kSlopeChain = 154;
constexpr std::array<uint8_t, 4> kSlopeChains = {kSlopeChain, kSlopeChain, kSlopeChain, kSlopeChain};
constexpr std::array<uint8_t, 4> kNoChain = {0, 0, 0, 0};

// The steep slope stands in a thin box across the tile in directions 1 and 2.
constexpr TrackPieceRows<1> Steep()
{
    TrackPieceRows<1> piece = OneTilePiece({{25279, 25291, 25283, 25293}, kSlopeChains, 32, kTrackShapeSteep});
    piece.rows[1].images[0] = TrackAt(Box(25291, 10, 1, 76, 10, 29, 0), 6, 0);
    piece.rows[2].images[0] = TrackAt(Box(25283, 1, 10, 76, 29, 10, 0), 0, 6);
    return piece;
}

// By track type: images by direction, chain-lift offsets, the post's extra,
// the shape (tunnels and clearance); the level piece's chain-lift pictures of
// directions 2 and 3 lie at the end of the block.
constexpr auto kOneTiles = TrackTypePieces<TrackPieceRows<1>>({
    {0, OneTilePiece({{25276, 25277, 25276, 25277}, {154, 154, 224, 224}, 0, kTrackShapeLevel})},
    {4, OneTilePiece({{25278, 25290, 25282, 25292}, kSlopeChains, 8, kTrackShapeGentle})},
    {5, Steep()},
    {6, OneTilePiece({{25280, 25294, 25284, 25296}, kSlopeChains, 3, kTrackShapeLevelToGentle})},
    {9, OneTilePiece({{25288, 25300, 25286, 25298}, kSlopeChains, 6, kTrackShapeGentleToLevel})},
    {18, OneTilePiece({{25328, 25333, 25327, 25330}, kNoChain, 0, kTrackShapeLevel})},
    {19, OneTilePiece({{25326, 25331, 25329, 25332}, kNoChain, 0, kTrackShapeLevel})},
    {24, OneTilePiece({{25362, 25363, 25364, 25365}, kNoChain, 3, kTrackShapeLevelToGentle})},
    {25, OneTilePiece({{25366, 25367, 25368, 25369}, kNoChain, 3, kTrackShapeLevelToGentle})},
    {26, OneTilePiece({{25358, 25359, 25360, 25361}, kNoChain, 6, kTrackShapeGentleToLevel})},
    {27, OneTilePiece({{25354, 25355, 25356, 25357}, kNoChain, 6, kTrackShapeGentleToLevel})},
    {32, OneTilePiece({{25370, 25371, 25372, 25373}, kNoChain, 0, kTrackShapeLevel})},
    {99, OneTilePiece({{25616, 25617, 25616, 25617}, kNoChain, 0, kTrackShapeLevel})},
    // The stations' end track, two on while the trains set element byte 1 bit 5.
    {216, OneTilePiece({{25618, 25619, 25618, 25619}, kNoChain, 0, kTrackShapeLevel, 2})},
});

// The transitions between the gentle and the steep slope draw two images in
// directions 1 and 2, a front one and the rail behind it, whose chain-lift
// pictures lie at different offsets (134 and 154): the piece keeps its rows
// without the lift chain and with it, the pictures' numbers added.
struct ChainSplitPiece {
    TrackPieceRows<1> plain;
    TrackPieceRows<1> chained;
};
constexpr uint8_t kFrontChain = 134;
constexpr ChainSplitPiece SteepTransition(const OneTile& p, uint16_t front1, uint16_t front2)
{
    ChainSplitPiece piece{OneTilePiece(p), {}};
    TrackTileRow& d1 = piece.plain.rows[1];
    d1.images[0] = TrackAt(Box(front1, 10, 32, 44, 10, 0, 0), 6, 0);
    d1.images[1] = TrackAt(Box(p.images[1], 2, 32, 44, 4, 0, 0), 6, 0);
    TrackTileRow& d2 = piece.plain.rows[2];
    d2.images[0] = TrackAt(Box(front2, 32, 10, 44, 0, 10, 0), 0, 6);
    d2.images[1] = TrackAt(Box(p.images[2], 32, 2, 44, 0, 4, 0), 0, 6);
    piece.chained = piece.plain;
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.chained.rows[static_cast<size_t>(d)];
        row.chainOffset = 0;
        const bool two = row.images[1].call != TrackImageCall::None;
        row.images[0].image = static_cast<uint16_t>(row.images[0].image + (two ? kFrontChain : kSlopeChain));
        if (two)
            row.images[1].image = static_cast<uint16_t>(row.images[1].image + kSlopeChain);
    }
    return piece;
}
template <const ChainSplitPiece& P>
void PaintChainSplit(const MapElement* element, int direction, int height, int sequence)
{
    const bool chain = element != nullptr && element->TrackHasChainLift();
    TrackPaintPieceRows(chain ? P.chained : P.plain, element, direction, height, sequence);
}
template <const ChainSplitPiece& P>
constexpr TrackPaintGroup kChainSplitGroup = TrackSameGroup(PaintChainSplit<P>);

constexpr auto kGentleToSteep =
    SteepTransition({{25281, 25295, 25285, 25297}, kSlopeChains, 12, kTrackShapeGentleSteep}, 25324, 25322);   // 7
constexpr auto kSteepToGentle =
    SteepTransition({{25289, 25301, 25287, 25299}, kSlopeChains, 20, kTrackShapeGentleSteep}, 25325, 25323);   // 8

// ---- Stations and track type 114 ---------------------------------------------------------

constexpr TrackStationScheme kStation = Station(25614, 25618, 6);
constexpr TrackSignalTrack kSignalTrack = SignalTrack(25276, 2, 6);

// ---- Quarter turns and S-bends -----------------------------------------------------------

// The seven-tile quarter turns: level, banked, climbing and falling (the
// sloped turns' chain-lift pictures lie 86 on).
constexpr uint8_t kSlopedTurnChain = 86;
constexpr auto kLargeTurns = TrackTypePieces<TrackPieceRows<7>>({
    {17, PostTrackPiece<7>(kPostTrackLargeTurn, Style(25302))},
    {23, LargeBankedTurn(25502)},
    {35, SlopedLargeTurn(25374, true, false, kSlopedTurnChain)},
    {37, SlopedLargeTurn(25394, false, false, kSlopedTurnChain)},
});

// The four-tile quarter turns (the sloped turns' chain-lift pictures lie 16
// on) and the S-bends.
constexpr std::array<PostTrackPostChange, 1> kShiftLeftPosts = {{{1, 1, 0, 1}}};
constexpr auto kFourTileTurns = TrackTypePieces<TrackPieceRows<4>>({
    {43, PostTrackPiece<4>(kPostTrackSmallTurn, Style(25556))},
    {45, SmallBankedTurn(25568)},
    {47, SlopedSmallTurn(25582, true, 16)},
    {49, SlopedSmallTurn(25590, false, 16)},
    {38, TrackPairDirectionsReversed(PostTrackPiece<4>(kPostTrackShiftLeft, Style(25418), kShiftLeftPosts))},
    {39, TrackPairDirectionsReversed(PostTrackPiece<4>(kPostTrackShiftRight, Style(25414)))},
});

// ---- Loops, half loops and steep turns ---------------------------------------------------

constexpr TrackTunnel kLow0 = TrackTn(0, 1, -8);
constexpr TrackTunnel kLow1 = TrackTn(1, 1, -8);

// The vertical loops (40 to the left, 41 its mirror) in directions 0 and 1;
// tiles 4 and 5 draw nothing.
constexpr auto kLoopLeft = ReadBackwards<10>({{
    Row(Img(25524, 0, 6, 32, 20, 4), 8, S({0, 1, 4, 5, 6, 7}), kLow0, 56),            // direction 0
    Row(Img(25525, 0, 0, 32, 26, 4), 20, S({0, 1, 4, 5, 6, 7}), kNo, 72),
    Row(Img(25526, 16, 0, 5, 16, 120), kNoPost, S({1, 4, 5, 7}), kNo, 168),
    Row(Img(25527, 0, 0, 32, 16, 4, 32), kNoPost, S({0, 1, 4, 5, 6, 7}), kNo, 48),
    Clear(48),
    Clear(48),
    Row(Img(25528, 0, 16, 32, 16, 4, 32), kNoPost, S({2, 3, 4, 6, 7, 8}), kNo, 48),
    Row(Img(25529, 10, 16, 4, 16, 120), kNoPost, S({2, 4, 6, 8}), kNo, 168),
    Row(Img(25530, 0, 6, 32, 26, 4), 16, S({2, 3, 4, 6, 7, 8}), kNo, 72),
    Row(Img(25531, 0, 6, 32, 20, 4), 8, S({2, 3, 4, 6, 7, 8}), kNo, 56),
    Row(Img(25532, 6, 0, 20, 32, 4), 8, S({0, 2, 4, 5, 6, 8}), kNo, 56),              // direction 1
    Row(Img(25533, 14, 0, 2, 32, 64), 15, S({0, 2, 4, 5, 6, 8}), kNo, 72),
    Row(Img(25534, 0, 12, 16, 3, 120), kNoPost, S({0, 4, 5, 6}), kNo, 168),
    Row(Img(25535, 0, 0, 16, 32, 4, 32), kNoPost, S({0, 2, 4, 5, 6, 8}), kNo, 48),
    Clear(48),
    Clear(48),
    Row(Img(25536, 16, 0, 16, 32, 4, 32), kNoPost, S({1, 3, 4, 5, 7, 8}), kNo, 48),
    Row(Img(25537, 16, 16, 16, 4, 120), kNoPost, S({3, 4, 7, 8}), kNo, 168),
    Row(Img(25538, 6, 0, 26, 32, 4), 16, S({1, 3, 4, 5, 7, 8}), kNo, 72),
    Row(Img(25539, 6, 0, 20, 32, 8), 8, S({1, 3, 4, 5, 7, 8}), kLow1, 56),
}});
constexpr auto kLoopRight = ReadBackwards<10>({{
    Row(Img(25555, 0, 6, 32, 20, 8), 8, S({0, 2, 4, 6, 7}), kLow0, 56),               // direction 0
    Row(Img(25554, 0, 6, 32, 26, 4), 16, S({0, 2, 4, 6, 7}), kNo, 72),
    Row(Img(25553, 16, 16, 4, 16, 120), kNoPost, S({1, 4, 5, 7}), kNo, 168),
    Row(Img(25552, 0, 16, 32, 16, 4, 32), kNoPost, S({2, 3, 4, 6, 7, 8}), kNo, 48),
    Clear(48),
    Clear(48),
    Row(Img(25551, 0, 0, 32, 16, 4, 32), kNoPost, S({0, 1, 4, 5, 6, 7}), kNo, 48),
    Row(Img(25550, 12, 0, 3, 16, 120), kNoPost, S({0, 4, 5, 6}), kNo, 168),
    Row(Img(25549, 0, 14, 32, 2, 64), 15, S({0, 1, 4, 5, 6, 7}), kNo, 72),
    Row(Img(25548, 0, 6, 32, 20, 4), 8, S({0, 1, 4, 5, 6, 7}), kNo, 56),
    Row(Img(25547, 6, 0, 20, 32, 4), 8, S({1, 3, 4, 5, 7, 8}), kNo, 56),              // direction 1
    Row(Img(25546, 6, 0, 26, 32, 4), 16, S({1, 3, 4, 5, 7, 8}), kNo, 72),
    Row(Img(25545, 16, 10, 16, 4, 120), kNoPost, S({1, 4, 5, 7}), kNo, 168),
    Row(Img(25544, 16, 0, 16, 32, 4, 32), kNoPost, S({1, 3, 4, 5, 7, 8}), kNo, 48),
    Clear(48),
    Clear(48),
    Row(Img(25543, 0, 0, 16, 32, 4, 32), kNoPost, S({0, 2, 4, 5, 6, 8}), kNo, 48),
    Row(Img(25542, 0, 16, 16, 5, 120), kNoPost, S({2, 4, 6, 8}), kNo, 168),
    Row(Img(25541, 0, 0, 26, 32, 4), 20, S({0, 2, 4, 5, 6, 8}), kNo, 72),
    Row(Img(25540, 6, 0, 20, 32, 4), 8, S({0, 2, 4, 5, 6, 8}), kLow1, 56),
}});

// The half loop up (56); the half loop down (57) is it run backwards.
constexpr TrackPieceRows<4> kHalfLoop = {{{
    Row(Img(25622, 0, 6, 32, 20, 4), 8, S({4, 6, 7}), kLow0, 56),                     // direction 0
    Row(Box(25623, 32, 20, 4, 0, 6, 0), 20, kAll, kNo, 72),
    Row(Img(25624, 16, 0, 2, 16, 120), kNoPost, S({1, 3, 4, 5, 7, 8}), kNo, 168),
    Row(Img(25625, 0, 0, 32, 16, 4, 32), kNoPost, S({4, 6, 7}), TrackTn(0, 0), 48),
    Row(Img(25630, 6, 0, 20, 32, 4), 8, S({4, 5, 8}), kNo, 56),                       // direction 1
    Row(Img(25631, 14, 0, 2, 32, 64), 15, kAll, kNo, 72),
    Row(Img(25632, 0, 12, 16, 3, 120), kNoPost, S({0, 4, 5, 6, 7}), kNo, 168),
    Row(Img(25633, 0, 0, 16, 32, 4, 32), kNoPost, S({4, 5, 8}), kNo, 48),
    Row(Img(25629, 0, 6, 32, 20, 10), 8, S({4, 6, 7}), kNo, 56),                      // direction 2
    Row(TrackAt(Box(25628, 32, 2, 4, 0, 20, 0), 0, 6), 16, kAll, kNo, 72),
    Row(Img(25627, 10, 16, 4, 12, 120), kNoPost, S({0, 2, 4, 5, 6, 8}), kNo, 168),
    Row(Img(25626, 0, 16, 32, 12, 4, 32), kNoPost, S({4, 6, 7}), kNo, 48),
    Row(Img(25637, 6, 0, 20, 32, 8), 8, S({4, 5, 8}), kLow1, 56),                     // direction 3
    Row(Img(25636, 6, 0, 20, 32, 4), 16, kAll, kNo, 72),
    Row(TrackAt(Box(25635, 16, 2, 120, 6, 15, 0), 16, 16), kNoPost, S({2, 3, 4, 6, 7, 8}), kNo, 168),
    Row(Img(25634, 16, 0, 12, 32, 4, 32), kNoPost, S({4, 5, 8}), TrackTn(1, 0), 48),
}}};

constexpr auto kSteepTurns =
    TrackTypePieces<TrackPieceRows<3>>({{58, SteepTurnLeft(25638)}, {59, SteepTurnRight(25650)}});

// ---- U-turns -----------------------------------------------------------------------------

constexpr auto kSmallQuarters1 = SmallQuarters({25886, 6, 2, 8, 0});
constexpr auto kSmallQuarters2 = SmallQuarters({25872, 2, 6, 0, 8});
constexpr auto kLargeQuarters1 = LargeQuarters({25828, 1, 7, 0, 8});
constexpr auto kLargeQuarters2 = LargeQuarters({25850, 7, 1, 8, 0});
// A turn whose set runs forwards starts on its own direction's quarter; one
// whose set runs backwards on the next direction's, each quarter read from its far end.
constexpr auto kSmallUTurns = TrackHalfTurns(kSmallQuarters2, kSmallQuarters1);
constexpr auto kLargeUTurns = TrackHalfTurns(kLargeQuarters1, kLargeQuarters2);

// ---- Turns onto the diagonal -------------------------------------------------------------

constexpr auto kToDiagonals = TrackTypePieces<TrackPieceRows<5>>({
    {133, ToDiagonalLeft(25690)},
    {134, ToDiagonalRight(25674)},
    {137, BankedToDiagonalLeft(25722)},
    {138, BankedToDiagonalRight(25706)},
});

// ---- Diagonal pieces ---------------------------------------------------------------------

// The level and sloped diagonals (141-153), their chain-lift pictures 62 on.
constexpr auto kDiagonals = Diagonals({{25738, 25739, 25740, 25741}, {25750, 25751, 25752, 25753},
                                       {25762, 25763, 25764, 25765}, {25742, 25743, 25744, 25745},
                                       {25754, 25755, 25756, 25757}, {25758, 25759, 25760, 25761},
                                       {25746, 25747, 25748, 25749}},
                                      62);
// The banked diagonals (158-171).
constexpr auto kBankedDiagonals = BankedDiagonals({{{25770, 25771, 25772, 25773}, 25774},
                                                   {{25775, 25776, 25777, 25778}, 25779},
                                                   {{25790, 25791, 25792, 25793}, 25794},
                                                   {{25795, 25796, 25797, 25798}, 25799},
                                                   {{25780, 25781, 25782, 25783}, 25784},
                                                   {{25785, 25786, 25787, 25788}, 25789},
                                                   {25766, 25767, 25768, 25769}});

// ---- The map -----------------------------------------------------------------------------

constexpr TrackPaintMap<kTrackTypes> MakeMap()
{
    TrackPaintMap<kTrackTypes> map;
    map.DrawPieces<kOneTiles, kLargeTurns, kFourTileTurns, kSteepTurns, kSmallUTurns, kLargeUTurns, kToDiagonals>()
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(7, kChainSplitGroup<kGentleToSteep>)
        .Draw(8, kChainSplitGroup<kSteepToGentle>)
        .Draw(40, kTrackRowGroup<kLoopLeft>)
        .Draw(41, kTrackRowGroup<kLoopRight>)
        .Draw(56, kTrackRowGroup<kHalfLoop>)
        .Draw(114, kTrackSignalGroup<kSignalTrack>)
        .DrawRun<kDiagonals>(141)
        .DrawRun<kBankedDiagonals>(158)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide1PaintMap = MakeMap();
constexpr TrackImageRange kRide1Images[] = {
    {25276, 25899},              // the ride type's own pieces, 114's posts and signal among them
    kTrackStationEdgeImages,     // station edges, platform edges and end pieces
    kTrackStationPlateImages,    // the station floors
    kTrackPlateImages,           // 114's base plate
};

} // namespace

const TrackPieceTable kRide1PaintTable = kRide1PaintMap.Table(kRide1Images, std::size(kRide1Images));
