// Ride type 88: a light track laid low on single posts, with no chain lift.
// Flat track and its one-tile slopes and banks (some with a rail in front in
// an edge box), stations on a floor, seven- and four-tile quarter turns and
// their banked twins, S-bends, two-quarter pieces whose halves step up or
// down, the five-tile turns onto the diagonal and back, and the four-tile
// diagonal pieces whose one image spans the corner their tiles share.
#include <array>
#include <iterator>

#include "core/world/map.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride7_shapes.h"
#include "draw/track/ride88_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;

using namespace light_track_layout;

constexpr int kTrackTypes = 172;

// ---- Tables: flat track, slopes and banks ---------------------------------------------------

// A one-tile piece: the track image by direction, the front layer (0 none)
// by direction and its height, the checkered post's extra; the track image
// sits in the edge box in directions 0 and 1 where edgeTrack is set.
struct OneTile {
    uint16_t track[4];
    uint16_t layer[4];
    uint8_t layerZ;
    uint8_t extra;
    bool edgeTrack;
};
constexpr TrackPieceRows<1> OnePiece(const TrackStandardShape& shape, const OneTile& t)
{
    return TrackStandardPiece(shape, [&t](int d) {
        const bool y = (d & 1) != 0;
        TrackTileRow row{};
        row.images[0] = t.edgeTrack && d < 2 ? EdgeImage(y, t.track[d], 27) : TrackBox(y, t.track[d]);
        if (t.layer[d] != 0)
            row.images[1] = EdgeImage(y, t.layer[d], t.layerZ);
        row.supports[0] = TrackCheckeredPost(4, PostType(d), t.extra);
        row.blocked = TrackSegmentsAlong(d);
        return row;
    });
}
constexpr auto kOneTiles = TrackTypePieces<TrackPieceRows<1>>({
    {0, OnePiece(kTrackShapeLevelTunnel6, {{19377, 19378, 19377, 19378}, {}, 0, 6, false})},
    {4, OnePiece(kTrackShapeGentleTunnel6, {{19427, 19428, 19429, 19430}, {}, 0, 14, false})},
    {6, OnePiece(kTrackShapeLevelToGentleTunnel6, {{19419, 19420, 19421, 19422}, {}, 0, 9, false})},
    {9, OnePiece(kTrackShapeGentleToLevelTunnel6, {{19423, 19424, 19425, 19426}, {}, 0, 12, false})},
    {18, OnePiece(kTrackShapeLevelTunnel6, {{19379, 19380, 19381, 19382}, {19387, 19388, 0, 0}, 27, 6, false})},
    {19, OnePiece(kTrackShapeLevelTunnel6, {{19383, 19384, 19385, 19386}, {0, 0, 19389, 19390}, 27, 6, false})},
    {24, OnePiece(kTrackShapeLevelToGentleTunnel6, {{19391, 19392, 19393, 19394}, {19395, 19396, 0, 0}, 35, 9, false})},
    {25, OnePiece(kTrackShapeLevelToGentleTunnel6, {{19397, 19398, 19399, 19400}, {0, 0, 19401, 19402}, 35, 9, false})},
    {26, OnePiece(kTrackShapeGentleToLevelTunnel6, {{19403, 19404, 19405, 19406}, {19407, 19408, 0, 0}, 35, 12,
                  false})},
    {27, OnePiece(kTrackShapeGentleToLevelTunnel6, {{19409, 19410, 19411, 19412}, {0, 0, 19413, 19414}, 35, 12,
                  false})},
    {32, OnePiece(kTrackShapeLevelTunnel6, {{19415, 19416, 19417, 19418}, {}, 0, 6, true})},
});

// ---- Tables: stations ------------------------------------------------------------------------

// Under the station's furniture: the track 3 up, the floor (third colour
// word), two posts, every segment, a tunnel of type 6. The shared edges at
// 9 above the element, the platform edge and platform at 11.
constexpr TrackPieceRows<1> StationFront()
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const bool y = (d & 1) != 0;
        TrackTileRow& row = piece.rows[d];
        row.images[0] = y ? TrackBoxImage(T::Track, 19378, 20, 32, 2, 6, 0, 3) : TrackBoxImage(T::Track, 19377, 32, 20, 2, 0, 6, 3);
        row.images[1] = TrackPlainImage(T::Third, kTrackStationPlates[y], 0, 0, 32, 32, 2);
        row.supports[0] = TrackPost(y ? 6 : 5, 0);
        row.supports[1] = TrackPost(y ? 7 : 8, 0);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = TrackTn(y ? 1 : 0, 6, 0);
    }
    return piece;
}
constexpr TrackStationScheme kStation = {StationFront(), StationFront(), &kTrackStationImages, 0, 9, 11, true, kClearance, {}};

// ---- Tables: the tiles of the turns --------------------------------------------------------

constexpr auto kEighths = TrackTypePieces<TrackPieceRows<5>>({
    {133, EighthPiece(kEighthLeftTiles, 19603)},
    {134, EighthPiece(kEighthRightTiles, 19587)},
    {137, EighthPiece(kBankedEighthLeftTiles, 19635)},
    {138, EighthPiece(kBankedEighthRightTiles, 19619)},
});
constexpr auto kBends = TrackTypePieces<TrackPieceRows<4>>({{38, BendPiece(0, 19499)}, {39, BendPiece(8, 19507)}});

// ---- Tables: quarter turns ---------------------------------------------------------------
constexpr Quarter kPlain7 = {19457, false, 0, 0, false, {}, 0, 0};
constexpr Quarter kBanked7 = {19477, true, 19497, 19498, false, {}, 0, 0};
constexpr Quarter kUp7 = {19543, true, 19563, 19564, true, {{7, 13}, {7, 13}, {7, 13}, {7, 13}}, 0, 8};
constexpr Quarter kDown7 = {19565, true, 19585, 19586, true, {{13, 7}, {13, 7}, {13, 7}, {13, 7}}, 8, 0};
constexpr Quarter kPlain4 = {19431, false, 0, 0, false, {}, 0, 0};
constexpr Quarter kBanked4 = {19443, true, 19455, 19456, false, {}, 0, 0};
constexpr Quarter kUp4 = {19515, true, 19527, 19528, true, {{8, 12}, {8, 15}, {9, 14}, {11, 12}}, 0, 8};
constexpr Quarter kDown4 = {19529, true, 19541, 19542, true, {{12, 8}, {12, 8}, {12, 8}, {15, 8}}, 8, 0};

constexpr auto kSevenTileTurns = TrackTypePieces<TrackPieceRows<7>>({
    {17, SevenQuarter(kPlain7)},
    {23, SevenQuarter(kBanked7)},
});
constexpr auto kFourTileTurns = TrackTypePieces<TrackPieceRows<4>>({
    {43, FourQuarter(kPlain4)},
    {45, FourQuarter(kBanked4)},
});
// The two-quarter pieces: quarter d then quarter d + 1.
constexpr auto kSmallHalfTurns = TrackTypePieces<TrackPieceRows<8>>({
    {88, TrackHalfTurn(TrackRuns(FourQuarter(kUp4)), false, kTrackOrderQuarter)},
    {90, TrackHalfTurn(TrackRuns(FourQuarter(kDown4)), false, kTrackOrderQuarter)},
});
constexpr auto kLargeHalfTurns = TrackTypePieces<TrackPieceRows<14>>({
    {92, TrackHalfTurn(TrackRuns(SevenQuarter(kUp7)), false, kTrackOrderSeven)},
    {94, TrackHalfTurn(TrackRuns(SevenQuarter(kDown7)), false, kTrackOrderSeven)},
});

// ---- Tables: the four-tile diagonals --------------------------------------------------------

constexpr std::array<Diagonal, 21> kDiagonals = {{
    {141, {19651, 19652, 19653, 19654}, 0, 0, 0, kNo, false, 6, 32, 32},
    {142, {19663, 19664, 19665, 19666}, 0, 0, 0, kNo, true, 14, 56, 56},
    {148, {19665, 19666, 19663, 19664}, 0, 0, 0, kNo, true, 14, 56, 56},
    {144, {19655, 19656, 19657, 19658}, 0, 0, 0, kNo, true, 6, 48, 48},
    {153, {19657, 19658, 19655, 19656}, 0, 0, 0, kNo, true, 6, 48, 48},
    {147, {19659, 19660, 19661, 19662}, 0, 0, 0, kNo, true, 10, 56, 56},
    {150, {19661, 19662, 19659, 19660}, 0, 0, 0, kNo, true, 10, 56, 48},
    {170, {19667, 19668, 19669, 19670}, 0, 0, 0, 0, false, 6, 32, 32},
    {171, {19669, 19670, 19667, 19668}, 0, 0, 0, 2, false, 6, 32, 32},
    {158, {19671, 19672, 19673, 19674}, 19675, 0, 27, kNo, false, 6, 32, 32},
    {161, {19673, 19674, 19671, 19672}, 19675, 2, 27, kNo, false, 6, 32, 32},
    {159, {19676, 19677, 19678, 19679}, 19680, 2, 27, kNo, false, 6, 32, 32},
    {160, {19678, 19679, 19676, 19677}, 19680, 0, 27, kNo, false, 6, 32, 32},
    {164, {19681, 19682, 19683, 19684}, 19685, 0, 35, kNo, true, 10, 56, 56},
    {167, {19683, 19684, 19681, 19682}, 19685, 2, 35, kNo, true, 10, 56, 48},
    {165, {19686, 19687, 19688, 19689}, 19690, 2, 35, kNo, true, 10, 56, 56},
    {166, {19688, 19689, 19686, 19687}, 19690, 0, 35, kNo, true, 10, 56, 48},
    {162, {19691, 19692, 19693, 19694}, 19695, 0, 35, kNo, true, 6, 48, 48},
    {169, {19693, 19694, 19691, 19692}, 19695, 2, 35, kNo, true, 6, 48, 48},
    {163, {19696, 19697, 19698, 19699}, 19700, 2, 35, kNo, true, 6, 48, 48},
    {168, {19698, 19699, 19696, 19697}, 19700, 0, 35, kNo, true, 6, 48, 48},
}};
constexpr auto kDiagonalPieces = DiagonalPieces(kDiagonals);

// ---- Code painters --------------------------------------------------------------------------

constexpr TrackSignalTrack kTrackside = Trackside(19377);

// ---- The map -----------------------------------------------------------------------------------

template <const auto& Piece>
constexpr const TrackPaintGroup& Rows = kTrackRowGroup<Piece>;

constexpr TrackPaintMap<kTrackTypes> MakeMap()
{
    TrackPaintMap<kTrackTypes> map;
    map.DrawPieces<kOneTiles, kEighths, kBends, kSevenTileTurns, kFourTileTurns, kSmallHalfTurns, kLargeHalfTurns,
                   kDiagonalPieces>()
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(114, kTrackSignalGroup<kTrackside>)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide88PaintMap = MakeMap();

constexpr TrackImageRange kRide88Images[] = {
    {19377, 19700},              // the ride type's own pieces
    kTrackStationEdgeImages,
    kTrackStationPlateImages,    // the station floor
    kTrackPlateImages,           // the floor under track type 114
    kTrackSignalImageRange,      // its trackside images
};

} // namespace

const TrackPieceTable kRide88PaintTable = kRide88PaintMap.Table(kRide88Images, std::size(kRide88Images));
