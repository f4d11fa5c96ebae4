// Ride type 4: steel track on thin posts, laid out as ride types 90 and 15
// lay theirs (ride90_shapes.h) with images of its own, thinner track images,
// the unbanked pieces added with PaintAddImage, and posts of type 1 under
// track along x and 2 along y. It has no steep slopes, loops, steep turns or
// pieces that turn the track over; its stations stand on two posts.
//
// Sections: level track and stations; the shared layouts; the map.
#include <array>
#include <iterator>

#include "draw/track/ride90_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using namespace ride90_shapes;

// ---- Level track and stations ------------------------------------------------------------

// A level piece (0, 99, 100, 216): the image set in 6 across the tile, a
// checkered post, the centre line's segments, a tunnel of type 0, clearance
// 32; directions 2 and 3 draw as 0 and 1.
constexpr TrackPieceRows<1> LevelPiece(uint16_t imageX, uint16_t imageY, uint8_t chainOffset, uint8_t altOffset)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 2; ++d) {
        TrackTileRow& row = piece.rows[d];
        row.images[0] = d == 0 ? TrackPlainImage(T::Track, imageX, 0, 6, 32, 20, 2)
                               : TrackPlainImage(T::Track, imageY, 6, 0, 20, 32, 2);
        row.supports[0] = TrackCheckeredPost(4, kSet4.TypeOfDirection(d));
        row.blocked = AlongSegments(d);
        row.tunnels[0] = Tn(static_cast<uint8_t>(d), 0);
        row.clearance = 32;
        row.chainOffset = chainOffset;
        row.altOffset = altOffset;
    }
    return TrackPairDirections(piece);
}
constexpr auto kLevel = LevelPiece(27854, 27855, 106, 0);
constexpr auto kLevel99 = LevelPiece(28238, 28239, 0, 0);
constexpr auto kLevel100 = LevelPiece(28244, 28245, 0, 0);
constexpr auto kLevel216 = LevelPiece(28240, 28241, 0, 2);

// The station on two posts of type 3, its track set in 6 across the floor;
// the end piece's track moves on by two while element byte 1 bit 5 is set.
constexpr TrackStationScheme kStation = TrackStationSchemeOnPosts({2, {28236, 28237}, {28240, 28241}, 2, true, 6});

// ---- The shared layouts ----------------------------------------------------------------------

// The one-tile pieces ride type 4 draws, in the order of kOneTilePieces.
constexpr std::array<uint8_t, 10> kOneTileTypes = {{6, 9, 4, 18, 19, 32, 24, 25, 26, 27}};
constexpr std::array<TrackPieceRows<1>, 10> OwnOneTiles()
{
    std::array<TrackPieceRows<1>, 10> pieces{};
    for (size_t i = 0; i < pieces.size(); ++i)
        pieces[i] = OneTile(kSet4, kOneTilePieces[OneTileIndex(kOneTileTypes[i])]);
    return pieces;
}
constexpr auto kOneTiles = OwnOneTiles();
constexpr auto kLargeTurn = LargeTurn(kSet4, false);
constexpr auto kLargeBankedTurn = LargeTurn(kSet4, true);
constexpr auto kSlopedTurnUp = SlopedTurn(kSet4, false);      // 34
constexpr auto kSlopedTurnDown = SlopedTurn(kSet4, true);     // 36
constexpr auto kSBendLeft = SBend(kSet4, kSBendLeftTiles);
constexpr auto kSBendRight = SBend(kSet4, kSBendRightTiles);
constexpr auto kSmallTurn = FourTileTurnRows(kSet4, {28106, TurnSlope::Level, TurnImages::Plain, {}, 0, 0});
constexpr auto kSmallBankedTurn = FourTileTurnRows(kSet4, {28118, TurnSlope::Level, TurnImages::Banked, {}, 0, 0});
constexpr auto kSmallTurnUp = FourTileTurnRows(kSet4, {28132, TurnSlope::Rising, TurnImages::Plain, {}, 16, 8});
constexpr auto kSmallTurnDown = FourTileTurnRows(kSet4, {28140, TurnSlope::Falling, TurnImages::Plain, {}, 16, 8});
constexpr auto kSmallHelixUp = HalfHelix(SmallHelixQuarters(kSet4, 28164, false));    // 88
constexpr auto kSmallHelixDown = HalfHelix(SmallHelixQuarters(kSet4, 28178, true));   // 90
constexpr auto kLargeHelixUp = HalfHelix(LargeHelixQuarters(kSet4, false));           // 92
constexpr auto kLargeHelixDown = HalfHelix(LargeHelixQuarters(kSet4, true));          // 94
constexpr auto kToDiagonalLeft = ToDiagonal(kSet4, kToDiagonalLeftTiles);
constexpr auto kToDiagonalRight = ToDiagonal(kSet4, kToDiagonalRightTiles);
constexpr auto kBankedToDiagonalLeft = ToDiagonal(kSet4, kToDiagonalLeftTiles, &kBankedToDiagonalLeftBoxes);
constexpr auto kBankedToDiagonalRight = ToDiagonal(kSet4, kToDiagonalRightTiles, &kBankedToDiagonalRightBoxes);
// The diagonal pieces ride type 4 draws: all but those that touch the steep slope.
constexpr std::array<uint8_t, 21> kDiagonalTypes = {{141, 142, 144, 147, 148, 150, 153, 158, 159, 160, 161,
                                                     162, 163, 164, 165, 166, 167, 168, 169, 170, 171}};
constexpr std::array<TrackPieceRows<4>, 21> OwnDiagonals()
{
    std::array<TrackPieceRows<4>, 21> pieces{};
    for (size_t i = 0; i < pieces.size(); ++i)
        pieces[i] = Diagonal(kSet4, kDiagonalPieces[DiagonalIndex(kDiagonalTypes[i])].piece);
    return pieces;
}
constexpr auto kDiagonals = OwnDiagonals();

// ---- The map ---------------------------------------------------------------------------------

template <const auto& Piece>
constexpr const TrackPaintGroup& Rows = kTrackRowGroup<Piece>;

constexpr int kRide4TrackTypes = 217;
constexpr TrackPaintMap<kRide4TrackTypes> MakeMap()
{
    TrackPaintMap<kRide4TrackTypes> map;
    map.Draw(0, Rows<kLevel>).Draw({1, 2, 3}, kTrackStationGroup<kStation>);
    for (size_t i = 0; i < kOneTileTypes.size(); ++i)
        map.Draw(kOneTileTypes[i], *kTrackRowGroups<kOneTiles>[i]);
    map.StandardDescents()
        .Draw(16, Rows<kLargeTurn>)
        .DrawAs(17, 16, 3, kTrackOrderSeven)
        .Draw(22, Rows<kLargeBankedTurn>)
        .DrawAs(23, 22, 3, kTrackOrderSeven)
        .Draw(34, Rows<kSlopedTurnUp>)
        .Draw(36, Rows<kSlopedTurnDown>)
        .DrawAs(35, 36, 3, kTrackOrderSeven)
        .DrawAs(37, 34, 3, kTrackOrderSeven)
        .Draw(38, Rows<kSBendLeft>)
        .Draw(39, Rows<kSBendRight>)
        .Draw(43, Rows<kSmallTurn>)
        .DrawAs(42, 43, 1, kTrackOrderQuarter)
        .Draw(45, Rows<kSmallBankedTurn>)
        .DrawAs(44, 45, 1, kTrackOrderQuarter)
        .Draw(47, Rows<kSmallTurnUp>)
        .DrawAs(48, 47, 1, kTrackOrderQuarter)
        .Draw(49, Rows<kSmallTurnDown>)
        .DrawAs(46, 49, 1, kTrackOrderQuarter)
        .Draw(88, Rows<kSmallHelixUp>)
        .Draw(90, Rows<kSmallHelixDown>)
        .DrawAs(89, 88, 0, kTrackOrderHalfHelixSmall)
        .DrawAs(87, 90, 0, kTrackOrderHalfHelixSmall)
        .Draw(92, Rows<kLargeHelixUp>)
        .Draw(94, Rows<kLargeHelixDown>)
        .DrawAs(93, 92, 0, kTrackOrderHalfHelixLarge)
        .DrawAs(91, 94, 0, kTrackOrderHalfHelixLarge)
        .Draw(99, Rows<kLevel99>)
        .Draw(100, Rows<kLevel100>)
        .Draw(133, Rows<kToDiagonalLeft>)
        .Draw(134, Rows<kToDiagonalRight>)
        .DrawAs(135, 134, 2, kTrackOrderEighth)
        .DrawAs(136, 133, 3, kTrackOrderEighth)
        .Draw(137, Rows<kBankedToDiagonalLeft>)
        .Draw(138, Rows<kBankedToDiagonalRight>)
        .DrawAs(139, 138, 2, kTrackOrderEighth)
        .DrawAs(140, 137, 3, kTrackOrderEighth)
        .Draw(216, Rows<kLevel216>);
    for (size_t i = 0; i < kDiagonalTypes.size(); ++i)
        map.Draw(kDiagonalTypes[i], *kTrackRowGroups<kDiagonals>[i]);
    return map;
}
constexpr auto kRide4PaintMap = MakeMap();
constexpr TrackImageRange kRide4Images[] = {
    {27854, 28431},              // the ride type's own pieces
    kTrackStationEdgeImages,
    {22467, 22468},              // station floors
};

} // namespace

const TrackPieceTable kRide4PaintTable = kRide4PaintMap.Table(kRide4Images, std::size(kRide4Images));
