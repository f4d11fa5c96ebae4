// Ride type 68: a very tall steel track, each tile one image in a flat box
// over a checkered post, the banks and steep pieces standing a second image
// (or their own) in a thin upright box along the far edge. Level track and
// the slopes have two sets of alternate pictures: the lift chain's and,
// winning over it, those of a piece placed with element byte 6 bit 3. The
// stations lay the track on a base plate between two posts. The layouts of
// the one-tile pieces, the S-bends and quarter turns, the stations, track
// type 114 and the pieces 110 and 111 are ride68_shapes.h's, which ride type
// 51 shares.
//
// Sections: the placed pictures; one-tile pieces; stations, straight pieces
// and track type 114; seven-tile turns; S-bends and quarter turns; half
// helices and steep one-tile turns; turns onto the diagonal and the
// diagonal pieces; four-tile transitions; the map.
#include <array>
#include <iterator>
#include <utility>

#include "core/world/map.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride68_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using namespace ride68;

constexpr int kTrackTypes = 249;

// ---- The placed pictures -------------------------------------------------------------------

// A piece with two sets of alternate pictures, each a shift of its own on
// by direction: the lift chain's (none where the shift is 0) and those of an
// element placed with byte 6 bit 3, which win over the lift chain's.
struct PlacedPiece {
    TrackPieceRows<1> plain;
    TrackPieceRows<1> chained;
    TrackPieceRows<1> placed;
};
constexpr PlacedPiece Placed(const TrackPieceRows<1>& plain, const std::array<uint16_t, 4>& chain, uint16_t placed)
{
    return {plain, Shifted(plain, chain), Shifted(plain, {placed, placed, placed, placed})};
}
// The one-tile pieces never read their sequence: every sequence draws the same.
template <const PlacedPiece& P>
void PaintPlaced(const MapElement* element, int direction, int height, int)
{
    const TrackPieceRows<1>* rows = &P.plain;
    if (element != nullptr && (element->track.colour & 0x08) != 0)
        rows = &P.placed;
    else if (element != nullptr && element->TrackHasChainLift())
        rows = &P.chained;
    TrackPaintRow(rows->At(direction, 0), element, height);
}
template <const PlacedPiece& P>
constexpr TrackPaintGroup kPlacedGroup = TrackSameGroup(PaintPlaced<P>);

// ---- One-tile pieces ---------------------------------------------------------------------

// The level track: lift chain pictures 310 on along directions 0 and 1, 312
// along 2 and 3; the placed pictures 620 on.
constexpr TrackPieceRows<1> Level()
{
    TrackPieceRows<1> piece = TrackStandardPiece(kTrackShapeLevelTunnel6, [](int d) {
        TrackTileRow row{};
        row.images[0] = FlatBox(static_cast<uint16_t>(18111 + (d & 1)), d);
        row.supports[0] = TrackCheckeredPost(4, kPostType);
        row.blocked = TrackSegmentsAlong(d);
        return row;
    });
    return piece;
}
constexpr PlacedPiece kLevel = Placed(Level(), {310, 310, 312, 312}, 620);                 // 0

// The slopes' placed pictures lie 568 on; only 4, 6 and 9 have lift chain pictures (260 on).
constexpr uint16_t kSlopePlaced = 568;
constexpr std::array<uint16_t, 4> kSlopeChain = {260, 260, 260, 260};
constexpr std::array<uint16_t, 4> kNoChain = {0, 0, 0, 0};
constexpr PlacedPiece kGentlePiece = Placed(OneTilePiece(kGentle), kSlopeChain, kSlopePlaced);                 // 4
constexpr PlacedPiece kSteepPiece = Placed(OneTilePiece(kSteep), kNoChain, kSlopePlaced);                      // 5
constexpr PlacedPiece kLevelToGentlePiece = Placed(OneTilePiece(kLevelToGentle), kSlopeChain, kSlopePlaced);   // 6
constexpr PlacedPiece kGentleToSteepPiece = Placed(OneTilePiece(kGentleToSteep), kNoChain, kSlopePlaced);      // 7
constexpr PlacedPiece kSteepToGentlePiece = Placed(OneTilePiece(kSteepToGentle), kNoChain, kSlopePlaced);      // 8
constexpr PlacedPiece kGentleToLevelPiece = Placed(OneTilePiece(kGentleToLevel), kSlopeChain, kSlopePlaced);   // 9

// The banks and the banked slopes draw the same whatever the element's flags.
template <size_t... I>
constexpr std::array<TrackPieceRows<1>, sizeof...(I)> PlainPieces(std::index_sequence<I...>)
{
    return {{OneTilePiece(kOneTilePieces[I].piece)...}};
}
constexpr size_t kFirstPlain = 6; // kOneTilePieces' slopes come first
constexpr auto kAllOneTile = PlainPieces(std::make_index_sequence<kOneTilePieces.size()>());
template <size_t I>
void PaintOneTile(const MapElement* element, int direction, int height, int)
{
    TrackPaintRow(kAllOneTile[I].At(direction, 0), element, height);
}
template <size_t... I>
constexpr std::array<TrackPaintGroup, sizeof...(I)> OneTileGroups(std::index_sequence<I...>)
{
    return {{TrackSameGroup(PaintOneTile<I>)...}};
}
constexpr auto kOneTileGroups = OneTileGroups(std::make_index_sequence<kOneTilePieces.size()>());

// ---- Stations, straight pieces and track type 114 ------------------------------------------

constexpr TrackStationScheme kStation = StationScheme({18123, 18124}, {18113, 18114}, kTrackStationImages, true);
void PaintStation(const MapElement* element, int direction, int height, int)
{
    TrackPaintStation(kStation, element, direction, height);
}

// The straight pieces look alike from either end: a flat box, and a second
// image 4 on in the thin box 12 high, 5 above the track, where there is one;
// track type 216's two on while element byte 1 bit 5 is set.
constexpr TrackPieceRows<1> Straight(uint16_t first, bool second, uint8_t alt)
{
    return TrackStandardPiece(kTrackShapeLevelTunnel6, [&](int d) {
        TrackTileRow row{};
        const auto image = static_cast<uint16_t>(first + (d & 1));
        row.images[0] = FlatBox(image, d);
        if (second)
            row.images[1] = ThinBox(static_cast<uint16_t>(image + 4), d, 12, 5);
        row.supports[0] = TrackCheckeredPost(4, kPostType);
        row.blocked = TrackSegmentsAlong(d);
        row.altOffset = alt;
        return row;
    });
}
constexpr auto kStraight99 = Straight(18115, true, 0);     // 99
constexpr auto kStraight100 = Straight(18121, false, 0);   // 100
constexpr auto kStraight216 = Straight(18113, true, 2);    // 216

constexpr auto kTall110 = TallLevelPiece(kTallLevel110, 1);   // 110
constexpr auto kTall111 = TallLevelPiece(kTallLevel111, 2);   // 111

constexpr TrackSignalTrack kSignalTrack = SignalTrack({18111, 18112});
constexpr TrackPaintGroup kStationGroup = TrackSameGroup(PaintStation);

// ---- Seven-tile turns ----------------------------------------------------------------------

constexpr auto kLargeTurnPiece = LargeTurnPiece(kLargeTurn);                                            // 17
constexpr auto kLargeBankedTurnPiece = LargeBankedTurnPiece(kLargeBankedTurn);                                          // 23
constexpr auto kLargeTurnUpPiece = WithTileBoxes(LargeTurnPiece(kLargeTurnUp), kSlopedTurnPlainTiles);     // 35
constexpr auto kLargeTurnDownPiece = WithTileBoxes(LargeTurnPiece(kLargeTurnDown), kSlopedTurnPlainTiles); // 37
constexpr auto kLargeBankedTurnUpPiece = WithTileBoxes(LargeTurnPiece(kLargeBankedTurnUp), kLargeBankedTurnUpBoxes);       // 222
constexpr auto kLargeBankedTurnDownPiece = WithTileBoxes(LargeTurnPiece(kLargeBankedTurnDown), kLargeBankedTurnDownBoxes); // 224

// ---- S-bends and quarter turns ------------------------------------------------------------

constexpr auto kSBendLeftPiece = SBendPiece(kSBendLeft, false);                               // 38
constexpr auto kSBendRightPiece = SBendPiece(kSBendRight, true);                              // 39
constexpr auto kQuarterTurnPiece = QuarterPiece(kQuarterTurn);                                // 43
constexpr auto kBankedQuarterTurnPiece = BankedQuarterPiece(kBankedQuarterTurn);                                // 45
constexpr auto kQuarterUpPiece = SlopedQuarterPiece(kQuarterUp, true, 0, 10);                 // 47
constexpr auto kQuarterDownPiece = SlopedQuarterPiece(kQuarterDown, false, 0, 8);             // 49
constexpr auto kTallQuarterUpPiece = SlopedQuarterPiece(kTallQuarterUp, true, kTallQuarterUpThin, 10);       // 218
constexpr auto kTallQuarterDownPiece = SlopedQuarterPiece(kTallQuarterDown, false, kTallQuarterDownThin, 8); // 220

// ---- Half helices and steep one-tile turns -------------------------------------------------

// A half helix is two quarters, the second a direction on; drawn from its
// other end, it walks them the other way round, each from its exit.
constexpr auto kHelixSmallUpRuns = TrackRuns(HelixQuarterSmall(kHelixSmallUp));
constexpr auto kHelixSmallDownRuns = TrackRuns(HelixQuarterSmall(kHelixSmallDown));
constexpr auto kHelixLargeUpRuns = TrackRuns(HelixQuarterLarge(kHelixLargeUp));
constexpr auto kHelixLargeDownRuns = TrackRuns(HelixQuarterLarge(kHelixLargeDown));
constexpr auto kSmallHelices = TrackHalfTurns(kHelixSmallUpRuns, kHelixSmallDownRuns);
constexpr auto kLargeHelices = TrackHalfTurns(kHelixLargeUpRuns, kHelixLargeDownRuns);

constexpr auto kSteepTurnUpPiece = SteepTurnPiece(kSteepTurnUp, true);        // 96
constexpr auto kSteepTurnDownPiece = SteepTurnPiece(kSteepTurnDown, false);   // 98

// ---- Turns onto the diagonal and the diagonal -----------------------------------------------

constexpr auto kToDiagonalLeftPiece = PostTrackPiece<5>(kPostTrackToDiagonalLeft, ToDiagonalStyle(kToDiagonalLeft));     // 133
constexpr auto kToDiagonalRightPiece = PostTrackPiece<5>(kPostTrackToDiagonalRight, ToDiagonalStyle(kToDiagonalRight)); // 134
constexpr auto kBankedToDiagonalLeftPiece = WithTileBoxes(
    PostTrackPiece<5>(kPostTrackToDiagonalLeft, ToDiagonalStyle(kBankedToDiagonalLeft)), kBankedToDiagonalLeftBoxes);    // 137
constexpr auto kBankedToDiagonalRightPiece = WithTileBoxes(
    PostTrackPiece<5>(kPostTrackToDiagonalRight, ToDiagonalStyle(kBankedToDiagonalRight)), kBankedToDiagonalRightBoxes); // 138
constexpr auto kDiagonalPiece = DiagonalPiece(kDiagonal, 62);                                                           // 141

// The corner-triangle pieces, by their place in kCornerPieces.
template <size_t... I>
constexpr std::array<TrackPieceRows<4>, sizeof...(I)> CornerPieces(std::index_sequence<I...>)
{
    return {{CornerTrianglePiece(kCornerPieces[I].piece)...}};
}
constexpr auto kCornerRows = CornerPieces(std::make_index_sequence<kCornerPieces.size()>());

// ---- Four-tile transitions ----------------------------------------------------------------

// Track type 118 has placed pictures 62 on.
struct PlacedTransition {
    TrackPieceRows<4> plain;
    TrackPieceRows<4> placed;
};
constexpr PlacedTransition kLevelToSteepPiece = {TransitionPiece(kLevelToSteep), TransitionPiece(kLevelToSteep, 62)};
void PaintLevelToSteep(const MapElement* element, int direction, int height, int sequence)
{
    const bool placed = element != nullptr && (element->track.colour & 0x08) != 0;
    TrackPaintPieceRows(placed ? kLevelToSteepPiece.placed : kLevelToSteepPiece.plain, element, direction, height,
                        sequence);
}
constexpr TrackPaintGroup kLevelToSteepGroup = TrackSameGroup(PaintLevelToSteep);   // 118
constexpr auto kSteepToLevelPiece = TransitionPiece(kSteepToLevel);                // 119

// Track type 123, the level to the steep over four tiles that each push a
// tunnel: its images by direction and tile (the front image 3 on in the thin
// box 67 high), the images in the thin box 99 high, posts, tunnels and
// clearances by tile; its first two tiles from the far end are the near
// end's two turned round.
struct RiseTile {
    uint16_t image;
    bool thin;
    bool front;
    TrackTunnel tunnel;
};
constexpr std::array<uint8_t, 4> kRiseExtra = {6, 6, 20, 32};
constexpr std::array<uint8_t, 4> kRiseClearance = {40, 40, 72, 104};
constexpr std::array<RiseTile, 16> kRiseTiles = {{
    {18737, false, false, TrackTn(0, 6, -8)}, {18739, false, false, TrackTn(0, 6, 8)},
    {18753, false, true, TrackTn(0, 8, 24)}, {18759, true, false, TrackTn(0, 8, 56)},     // direction 0
    {18738, false, false, TrackTn(1, 6, 8)}, {18740, false, false, TrackTn(1, 6, -8)},
    {18754, false, false, TrackTn(1, 7, -8)}, {18760, false, false, TrackTn(1, 7, -8)},   // 1
    {18739, false, false, TrackTn(0, 6, 8)}, {18737, false, false, TrackTn(0, 6, -8)},
    {18751, false, false, TrackTn(0, 7, -8)}, {18757, false, false, TrackTn(0, 7, -8)},   // 2
    {18740, false, false, TrackTn(1, 6, -8)}, {18738, false, false, TrackTn(1, 6, 8)},
    {18752, false, true, TrackTn(1, 8, 24)}, {18758, true, false, TrackTn(1, 8, 56)},     // 3
}};
constexpr TrackPieceRows<4> RisePiece()
{
    TrackPieceRows<4> piece{};
    for (size_t i = 0; i < kRiseTiles.size(); ++i) {
        const RiseTile& t = kRiseTiles[i];
        const int d = static_cast<int>(i / 4);
        const size_t s = i % 4;
        TrackTileRow& row = piece.rows[i];
        row.images[0] = t.thin ? ThinBox(t.image, d, 99) : FlatBox(t.image, d);
        if (t.front)
            row.images[1] = ThinBox(static_cast<uint16_t>(t.image + 3), d, 67);
        row.supports[0] = TrackCheckeredPost(4, kPostType, kRiseExtra[s]);
        row.blocked = TrackSegmentsAlong(d);
        row.tunnels[0] = t.tunnel;
        row.clearance = kRiseClearance[s];
    }
    return piece;
}
constexpr auto kRisePiece = RisePiece();   // 123

// ---- The map -------------------------------------------------------------------------------

constexpr TrackPaintMap<kTrackTypes> MakeMap()
{
    TrackPaintMap<kTrackTypes> map;
    map.Draw(0, kPlacedGroup<kLevel>)
        .Draw({1, 2, 3}, kStationGroup)
        .Draw(4, kPlacedGroup<kGentlePiece>)
        .Draw(5, kPlacedGroup<kSteepPiece>)
        .Draw(6, kPlacedGroup<kLevelToGentlePiece>)
        .Draw(7, kPlacedGroup<kGentleToSteepPiece>)
        .Draw(8, kPlacedGroup<kSteepToGentlePiece>)
        .Draw(9, kPlacedGroup<kGentleToLevelPiece>)
        .Draw(99, kTrackAnySequenceGroup<kStraight99>)
        .Draw(100, kTrackAnySequenceGroup<kStraight100>)
        .Draw(216, kTrackAnySequenceGroup<kStraight216>)
        .Draw(110, kTrackAnySequenceGroup<kTall110>)
        .Draw(111, kTrackAnySequenceGroup<kTall111>)
        .Draw(114, kTrackSignalGroup<kSignalTrack>)
        .Draw(17, kTrackRowGroup<kLargeTurnPiece>)
        .Draw(23, kTrackRowGroup<kLargeBankedTurnPiece>)
        .Draw(35, kTrackRowGroup<kLargeTurnUpPiece>)
        .Draw(37, kTrackRowGroup<kLargeTurnDownPiece>)
        .Draw(222, kTrackRowGroup<kLargeBankedTurnUpPiece>)
        .Draw(224, kTrackRowGroup<kLargeBankedTurnDownPiece>)
        .DrawPieces<kSmallHelices, kLargeHelices>()
        .Draw(96, kTrackAnySequenceGroup<kSteepTurnUpPiece>)
        .Draw(98, kTrackAnySequenceGroup<kSteepTurnDownPiece>)
        .Draw(133, kTrackRowGroup<kToDiagonalLeftPiece>)
        .Draw(134, kTrackRowGroup<kToDiagonalRightPiece>)
        .Draw(137, kTrackRowGroup<kBankedToDiagonalLeftPiece>)
        .Draw(138, kTrackRowGroup<kBankedToDiagonalRightPiece>)
        .Draw(141, kTrackRowGroup<kDiagonalPiece>)
        .Draw(118, kLevelToSteepGroup)
        .Draw(119, kTrackRowGroup<kSteepToLevelPiece>)
        .Draw(123, kTrackRowGroup<kRisePiece>)
        .Draw(38, kTrackRowGroup<kSBendLeftPiece>)
        .Draw(39, kTrackRowGroup<kSBendRightPiece>)
        .Draw(43, kTrackRowGroup<kQuarterTurnPiece>)
        .Draw(45, kTrackRowGroup<kBankedQuarterTurnPiece>)
        .Draw(47, kTrackRowGroup<kQuarterUpPiece>)
        .Draw(49, kTrackRowGroup<kQuarterDownPiece>)
        .Draw(218, kTrackRowGroup<kTallQuarterUpPiece>)
        .Draw(220, kTrackRowGroup<kTallQuarterDownPiece>);
    constexpr auto corners = kTrackRowGroups<kCornerRows>;
    for (size_t i = 0; i < kCornerPieces.size(); ++i)
        map.Draw(kCornerPieces[i].trackType, *corners[i]);
    for (size_t i = kFirstPlain; i < kOneTilePieces.size(); ++i)
        map.Draw(kOneTilePieces[i].trackType, kOneTileGroups[i]);
    map.StandardDescents();
    map.StandardMirrors();
    return map;
}
constexpr auto kRide68PaintMap = MakeMap();
constexpr TrackImageRange kRide68Images[] = {
    {18111, 18192},              // level track, stations, straight pieces, slopes and banks
    {18193, 18420},              // the turns, S-bends and half helices
    {18421, 18578},              // the lift chain pictures, the turns onto the diagonal, the diagonals
    {18579, 18776},              // the banked slopes, 110 and 111, the banked sloped turns, the
                                 // transitions to the steep, the placed pictures
    kTrackStationEdgeImages,     // station edges, platform edges and end pieces
    kTrackStationPlateImages,    // the base plates under the stations
    kTrackPlateImages,           // 114's base plate
    kTrackSignalImageRange,      // 114's posts and signal
};

} // namespace

const TrackPieceTable kRide68PaintTable = kRide68PaintMap.Table(kRide68Images, std::size(kRide68Images));
