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

constexpr auto kLevel = LevelPiece(27854, 27855, 106, 0);
constexpr auto kLevel99 = LevelPiece(28238, 28239, 0, 0);
constexpr auto kLevel100 = LevelPiece(28244, 28245, 0, 0);
constexpr auto kLevel216 = LevelPiece(28240, 28241, 0, 2);

// The station on two posts of type 3, its track set in 6 across the floor;
// the end piece's track moves on by two while element byte 1 bit 5 is set.
constexpr TrackStationScheme kStation = TrackStationSchemeOnPosts({2, {28236, 28237}, {28240, 28241}, 2, true, 6});

// ---- The shared layouts ----------------------------------------------------------------------

// The one-tile pieces ride type 4 draws: no steep slopes.
constexpr std::array<uint8_t, 10> kOneTileTypes = {{4, 6, 9, 18, 19, 24, 25, 26, 27, 32}};
constexpr auto kOneTiles = OneTilesOf(kSet4, kOneTileTypes);
constexpr MultiTilePieces kMultiTile = MultiTilePiecesOf(kSet4);
// The diagonal pieces ride type 4 draws: all but those that touch the steep slope.
constexpr std::array<uint8_t, 21> kDiagonalTypes = {{141, 142, 144, 147, 148, 150, 153, 158, 159, 160, 161,
                                                     162, 163, 164, 165, 166, 167, 168, 169, 170, 171}};
constexpr auto kDiagonals = DiagonalsOf(kSet4, kDiagonalTypes);

// ---- The map ---------------------------------------------------------------------------------

template <const auto& Piece>
constexpr const TrackPaintGroup& Rows = kTrackRowGroup<Piece>;

constexpr int kRide4TrackTypes = 217;
constexpr TrackPaintMap<kRide4TrackTypes> MakeMap()
{
    TrackPaintMap<kRide4TrackTypes> map;
    DrawMultiTilePieces<kMultiTile>(map);
    map.DrawEach<kOneTiles>(kOneTileTypes)
        .DrawEach<kDiagonals>(kDiagonalTypes)
        .Draw(0, Rows<kLevel>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(99, Rows<kLevel99>)
        .Draw(100, Rows<kLevel100>)
        .Draw(216, Rows<kLevel216>)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide4PaintMap = MakeMap();
constexpr TrackImageRange kRide4Images[] = {
    {27854, 28431},              // the ride type's own pieces
    kTrackStationEdgeImages,
    kTrackStationFloorImages,
};

} // namespace

const TrackPieceTable kRide4PaintTable = kRide4PaintMap.Table(kRide4Images, std::size(kRide4Images));
