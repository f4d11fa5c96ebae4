// Ride types 0 and 87: a light track on single posts. Level track, slopes
// and banks (some with a rail in front in a tall edge box, and the level and
// sloped pieces with their chain-lift pictures) on posts that stand on every
// other tile, stations on a floor with two posts, and the seven- and
// four-tile quarter turns, plain and banked, and the S-bends, whose layouts
// are ride type 88's (ride88_shapes.h). Both ride types draw
// the same pieces through one map; ride type 87's table leaves out the two
// pieces only ride type 0 builds. Falling pieces and the banks' partners are
// drawn as their twins turned by two.
#include <array>
#include <iterator>

#include "core/world/map.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride88_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;

using namespace light_track_layout;

constexpr int kTrackTypes = 249;

// ---- Tables: one-tile pieces ---------------------------------------------------------------

// Direction bits of a piece's rows.
constexpr uint8_t kD01 = 0x3;
constexpr uint8_t kD12 = 0x6;
constexpr uint8_t kD23 = 0xC;

// A one-tile piece: the track image by direction; the directions whose track
// image stands in the tall box and its height; the chain-lift offset of
// directions 0 and 1 and of 2 and 3; the second image (image + step) in the
// tall box, its directions and height; the checkered post's extra; the
// offset element byte 1 bit 5 adds.
struct OneTile {
    uint16_t track[4];
    uint8_t tallDirections, tallZ;
    uint16_t chain01, chain23;
    uint8_t secondDirections, secondStep, secondZ;
    uint8_t extra;
    uint8_t alt;
};
constexpr TrackPieceRows<1> OnePiece(const TrackStandardShape& shape, const OneTile& t)
{
    return TrackStandardPiece(shape, [&t](int d) {
        const bool y = (d & 1) != 0;
        const uint8_t bit = static_cast<uint8_t>(1u << d);
        TrackTileRow row{};
        row.images[0] = (t.tallDirections & bit) != 0 ? EdgeImage(y, t.track[d], t.tallZ) : TrackBox(y, t.track[d]);
        if ((t.secondDirections & bit) != 0)
            row.images[1] = EdgeImage(y, static_cast<uint16_t>(t.track[d] + t.secondStep), t.secondZ);
        row.supports[0] = TrackCheckeredPost(4, PostType(d), t.extra);
        row.blocked = TrackSegmentsAlong(d);
        row.chainOffset = d < 2 ? t.chain01 : t.chain23;
        row.altOffset = t.alt;
        return row;
    });
}
constexpr auto kOneTiles = TrackTypePieces<TrackPieceRows<1>>({
    {0, OnePiece(kTrackShapeLevelTunnel6, {{18777, 18778, 18777, 18778}, 0, 0, 306, 308, 0, 0, 0, 6, 0})},
    {4, OnePiece(kTrackShapeGentleTunnel6, {{18835, 18836, 18837, 18838}, 0, 0, 260, 260, 0, 0, 0, 14, 0})},
    {5, OnePiece(kTrackShapeSteepTunnel6, {{18851, 18852, 18853, 18854}, kD12, 99, 0, 0, 0, 0, 0, 38, 0})},
    {6, OnePiece(kTrackShapeLevelToGentleTunnel6, {{18827, 18828, 18829, 18830}, 0, 0, 260, 260, 0, 0, 0, 9, 0})},
    {7, OnePiece(kTrackShapeGentleSteepTunnel6, {{18839, 18840, 18841, 18842}, 0, 0, 0, 0, kD12, 3, 67, 18, 0})},
    {8, OnePiece(kTrackShapeGentleSteepTunnel6, {{18845, 18846, 18847, 18848}, 0, 0, 0, 0, kD12, 3, 67, 26, 0})},
    {9, OnePiece(kTrackShapeGentleToLevelTunnel6, {{18831, 18832, 18833, 18834}, 0, 0, 260, 260, 0, 0, 0, 12, 0})},
    {18, OnePiece(kTrackShapeLevelTunnel6, {{18787, 18788, 18789, 18790}, 0, 0, 0, 0, kD01, 8, 27, 6, 0})},
    {19, OnePiece(kTrackShapeLevelTunnel6, {{18791, 18792, 18793, 18794}, 0, 0, 0, 0, kD23, 4, 27, 6, 0})},
    {24, OnePiece(kTrackShapeLevelToGentleTunnel6, {{18799, 18800, 18801, 18802}, 0, 0, 0, 0, kD01, 4, 35, 9, 0})},
    {25, OnePiece(kTrackShapeLevelToGentleTunnel6, {{18805, 18806, 18807, 18808}, 0, 0, 0, 0, kD23, 2, 35, 9, 0})},
    {26, OnePiece(kTrackShapeGentleToLevelTunnel6, {{18811, 18812, 18813, 18814}, 0, 0, 0, 0, kD01, 4, 35, 12, 0})},
    {27, OnePiece(kTrackShapeGentleToLevelTunnel6, {{18817, 18818, 18819, 18820}, 0, 0, 0, 0, kD23, 2, 35, 12, 0})},
    {32, OnePiece(kTrackShapeLevelTunnel6, {{18823, 18824, 18825, 18826}, kD01, 27, 0, 0, 0, 0, 0, 6, 0})},
    {99, OnePiece(kTrackShapeLevelTunnel6, {{18779, 18780, 18779, 18780}, 0, 0, 0, 0, 0, 0, 0, 6, 0})},
    {216, OnePiece(kTrackShapeLevelTunnel6, {{18781, 18782, 18781, 18782}, 0, 0, 0, 0, 0, 0, 0, 6, 2})},
});

// The second set's one-tile slopes and their banked transitions, on the
// first set's tunnels and clearances (gentle, level to gentle, gentle to
// level); a rail in the tall box 35 high behind some, or in its place.
constexpr uint8_t kD0 = 0x1, kD1 = 0x2, kD2 = 0x4;
constexpr auto kBankedSlopes = TrackTypePieces<TrackPieceRows<1>>({
    {225, OnePiece(kTrackShapeGentleTunnel6, {{19269, 19270, 19271, 19272}, 0, 0, 0, 0, kD1, 7, 35, 14, 0})},
    {226, OnePiece(kTrackShapeGentleTunnel6, {{19273, 19274, 19275, 19276}, 0, 0, 0, 0, kD2, 3, 35, 14, 0})},
    {227, OnePiece(kTrackShapeGentleTunnel6, {{19279, 19280, 19281, 19282}, 0, 0, 0, 0, kD1, 7, 35, 14, 0})},
    {228, OnePiece(kTrackShapeGentleTunnel6, {{19283, 19284, 19285, 19286}, 0, 0, 0, 0, kD2, 3, 35, 14, 0})},
    {233, OnePiece(kTrackShapeLevelToGentleTunnel6, {{19289, 19290, 19291, 19292}, kD0 | kD1, 35, 0, 0, 0, 0, 0, 9,
                   0})},
    {234, OnePiece(kTrackShapeLevelToGentleTunnel6, {{19293, 19294, 19295, 19296}, kD2, 35, 0, 0, 0, 0, 0, 9, 0})},
    {235, OnePiece(kTrackShapeGentleToLevelTunnel6, {{19297, 19298, 19299, 19300}, kD0 | kD1, 35, 0, 0, 0, 0, 0, 12,
                   0})},
    {236, OnePiece(kTrackShapeGentleToLevelTunnel6, {{19301, 19302, 19303, 19304}, kD2, 35, 0, 0, 0, 0, 0, 12, 0})},
    {241, OnePiece(kTrackShapeLevelToGentleTunnel6, {{19241, 19242, 19243, 19244}, 0, 0, 0, 0, kD1, 7, 35, 9, 0})},
    {242, OnePiece(kTrackShapeLevelToGentleTunnel6, {{19245, 19246, 19247, 19248}, 0, 0, 0, 0, kD2, 3, 35, 9, 0})},
    {243, OnePiece(kTrackShapeGentleToLevelTunnel6, {{19251, 19252, 19253, 19254}, 0, 0, 0, 0, kD1, 7, 35, 12, 0})},
    {244, OnePiece(kTrackShapeGentleToLevelTunnel6, {{19255, 19256, 19257, 19258}, 0, 0, 0, 0, kD2, 3, 35, 12, 0})},
});

// ---- Tables: stations ------------------------------------------------------------------------

// Under the station's furniture: the track 3 up (the end piece's own images,
// 2 on with element byte 1 bit 5), the floor in the third colour word, two
// posts, every segment, a tunnel of type 6. The shared edges 9 above the
// element, the platform edge and platform 11 above.
constexpr TrackPieceRows<1> StationFront(uint16_t alongX, uint8_t alt)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const bool y = (d & 1) != 0;
        const uint16_t image = static_cast<uint16_t>(alongX + (y ? 1 : 0));
        TrackTileRow& row = piece.rows[d];
        row.images[0] = y ? TrackBoxImage(T::Track, image, 20, 32, 2, 6, 0, 3) : TrackBoxImage(T::Track, image, 32, 20, 2, 0, 6, 3);
        row.images[1] = TrackPlainImage(T::Third, kTrackStationPlates[y], 0, 0, 32, 32, 2);
        row.supports[0] = TrackPost(y ? 6 : 5, 0);
        row.supports[1] = TrackPost(y ? 7 : 8, 0);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = TrackTn(y ? 1 : 0, 6, 0);
        row.altOffset = alt;
    }
    return piece;
}
constexpr TrackStationScheme kStation = {StationFront(18785, 0), StationFront(18781, 2), &kTrackStationImages, 0, 9, 11,
                                         true, kClearance, {}};

// ---- Tables: turns and S-bends ------------------------------------------------------------

// The quarter turns from their first images; the banked ones with their
// front layers (the image of direction 1's last tile + 11 and of direction
// 3's first + 6 for seven tiles, + 7 and + 4 for four).
constexpr auto kLevelTurns = TrackTypePieces<TrackPieceRows<7>>({
    {17, SevenQuarter({18881, false, 0, 0, false, {}, 0, 0})},
    {23, SevenQuarter({18901, true, 18921, 18922, false, {}, 0, 0})},
});
constexpr auto kFourTileTurns = TrackTypePieces<TrackPieceRows<4>>({
    {43, FourQuarter({18855, false, 0, 0, false, {}, 0, 0})},
    {45, FourQuarter({18867, true, 18879, 18880, false, {}, 0, 0})},
    {38, BendPiece(0, 18939)},
    {39, BendPiece(8, 18947)},
});

// The seven-tile quarter turns that climb or fall: the plain turn's tiles
// (an image whose box starts at its offset added plain), posts with extra 14,
// the tunnel at the lower end of type 7 and at the upper of type 8, the
// clearance 72 (64 on the middle tile). A climb's images run 5 by direction
// from its first image; a descent's run backwards in each five, directions
// 1, 2, 3 and 0 taking the four fives in turn. Some tiles of the second set
// stand in thin boxes of their own.
struct SlopedBox {
    uint8_t direction, sequence;
    uint8_t lx, ly, lz;
    int8_t bx, by;
};
constexpr uint8_t kSlopedExtra = 14;
constexpr uint8_t kSlopedClearance = 72;
constexpr uint8_t kSlopedMiddleClearance = 64;
template <size_t B>
constexpr TrackPieceRows<7> SlopedSevenQuarter(uint16_t first, bool descending, const std::array<SlopedBox, B>& boxes)
{
    TrackPieceRows<7> piece{};
    for (int d = 0; d < 4; ++d) {
        for (int s = 0; s < 7; ++s)
            piece.rows[d * 7 + s].clearance = kSlopedClearance;
        for (int j = 0; j < 5; ++j) {
            const QuarterTile& t = kSevenTiles[d * 5 + j];
            const uint16_t image = descending ? static_cast<uint16_t>(first + 5 * ((d + 3) & 3) + 4 - j)
                                              : static_cast<uint16_t>(first + 5 * d + j);
            const int s = kSevenDrawing[static_cast<size_t>(j)];
            TrackTileRow row = TileRow({image, t.lx, t.ly, 4, t.bx, t.by, 0, t.post, t.postType, t.side, t.blocked},
                                       kSlopedExtra, true);
            for (const SlopedBox& b : boxes)
                if (b.direction == d && b.sequence == s)
                    row.images[0] = TrackBoxImage(T::Track, image, b.lx, b.ly, b.lz, b.bx, b.by, 0);
            if (row.tunnels[0].side != kTrackNoTunnel) {
                const bool lower = descending ? s == 6 : s == 0;
                row.tunnels[0].type = lower ? 7 : 8;
                row.tunnels[0].offset = lower ? -8 : 8;
            }
            row.clearance = s == 3 ? kSlopedMiddleClearance : kSlopedClearance;
            piece.rows[d * 7 + s] = row;
        }
    }
    return piece;
}
constexpr std::array<SlopedBox, 0> kNoSlopedBoxes = {};
// The thin boxes of the second set's climb and descent (direction 2's alike).
constexpr std::array<SlopedBox, 7> kSecondClimbBoxes = {{
    {1, 5, 32, 1, 35, 0, 27}, {1, 6, 32, 1, 35, 0, 27},
    {2, 0, 32, 1, 35, 0, 27}, {2, 2, 1, 1, 35, 30, 30}, {2, 3, 1, 1, 35, 30, 30}, {2, 5, 1, 1, 35, 30, 30},
    {2, 6, 1, 32, 35, 27, 0},
}};
constexpr std::array<SlopedBox, 7> kSecondDescentBoxes = {{
    {2, 0, 32, 1, 35, 0, 27}, {2, 2, 1, 1, 35, 30, 30}, {2, 3, 1, 1, 35, 30, 30}, {2, 5, 1, 1, 35, 30, 30},
    {2, 6, 1, 32, 35, 27, 0},
    {3, 0, 1, 32, 35, 27, 0}, {3, 2, 1, 32, 35, 27, 0},
}};
constexpr auto kSlopedSevenTileTurns = TrackTypePieces<TrackPieceRows<7>>({
    {35, SlopedSevenQuarter(18955, false, kNoSlopedBoxes)},
    {37, SlopedSevenQuarter(18975, true, kNoSlopedBoxes)},
    {222, SlopedSevenQuarter(19305, false, kSecondClimbBoxes)},
    {224, SlopedSevenQuarter(19325, true, kSecondDescentBoxes)},
});

// The four-tile quarter turns that climb or fall draw only their end tiles:
// plain images set in across the track, posts with extra 14 (16 on the last
// tile of a climb's direction 2), the tunnels as the seven-tile slopes', the
// clearance 72; the middle tiles only clear 56. Images two by direction from
// the first; some tiles of the second set stand in thin boxes.
struct SlopedEnd {
    bool alongY;
    TrackSegmentList blocked;
    int8_t side;
};
constexpr std::array<SlopedEnd, 8> kSlopedEnds = {{
    {false, {2, 4, 6, 7}, 0}, {true, {1, 4, 5, 8}, 1},    // direction 0: first, last tile
    {true, {3, 4, 5, 8}, kNo}, {false, {0, 4, 6, 7}, 0},  // 1
    {false, {1, 4, 6, 7}, kNo}, {true, {2, 4, 5, 8}, kNo}, // 2
    {true, {0, 4, 5, 8}, 1}, {false, {3, 4, 6, 7}, kNo},   // 3
}};
constexpr uint8_t kSlopedQuarterMiddleClearance = 56;
constexpr uint8_t kSlopedClimbLastExtra = 16;
template <size_t B>
constexpr TrackPieceRows<4> SlopedFourQuarter(uint16_t first, bool descending, const std::array<SlopedBox, B>& boxes)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackTileRow& row = piece.rows[d * 4 + s];
            if (s == 1 || s == 2) {
                row.clearance = kSlopedQuarterMiddleClearance;
                continue;
            }
            const bool last = s == 3;
            const SlopedEnd& e = kSlopedEnds[static_cast<size_t>(d * 2 + (last ? 1 : 0))];
            const uint16_t image = static_cast<uint16_t>(first + 2 * d + (last ? 1 : 0));
            row.images[0] = e.alongY ? TrackPlainImage(T::Track, image, 6, 0, 20, 32, 4)
                                     : TrackPlainImage(T::Track, image, 0, 6, 32, 20, 4);
            for (const SlopedBox& b : boxes)
                if (b.direction == d && b.sequence == s)
                    row.images[0] = TrackAt(TrackBoxImage(T::Track, image, b.lx, b.ly, b.lz, b.bx, b.by, 0),
                                            e.alongY ? 6 : 0, e.alongY ? 0 : 6);
            const uint16_t extra = !descending && d == 2 && last ? kSlopedClimbLastExtra : kSlopedExtra;
            row.supports[0] = TrackPost(4, e.alongY ? 2 : 1, extra);
            row.blocked = e.blocked.mask;
            if (e.side != kNo) {
                const bool lower = descending ? last : !last;
                row.tunnels[0] = TrackTn(static_cast<uint8_t>(e.side), lower ? 7 : 8, lower ? -8 : 8);
            }
            row.clearance = kSlopedClearance;
        }
    return piece;
}
constexpr std::array<SlopedBox, 3> kSecondQuarterClimbBoxes = {{
    {1, 3, 32, 1, 35, 0, 27}, {2, 0, 32, 1, 35, 0, 27}, {2, 3, 1, 32, 35, 27, 0},
}};
constexpr std::array<SlopedBox, 3> kSecondQuarterDescentBoxes = {{
    {2, 0, 32, 1, 35, 0, 27}, {2, 3, 1, 32, 35, 27, 0}, {3, 0, 1, 32, 35, 27, 0},
}};
constexpr auto kSlopedFourTileTurns = TrackTypePieces<TrackPieceRows<4>>({
    {47, SlopedFourQuarter(18995, false, kNoSlopedBoxes)},
    {49, SlopedFourQuarter(19003, true, kNoSlopedBoxes)},
    {218, SlopedFourQuarter(19345, false, kSecondQuarterClimbBoxes)},
    {220, SlopedFourQuarter(19353, true, kSecondQuarterDescentBoxes)},
});

// The half turns: two quarters, the second 8 above or below the first, on
// the banked quarters' boxes with their front layers; each quarter's ends
// block one segment more, their posts' extras and tunnels' offsets by end.
constexpr auto kSmallHalfTurns = TrackTypePieces<TrackPieceRows<8>>({
    {88, TrackHalfTurn(TrackRuns(FourQuarter({19011, true, 19023, 19024, true, {{8, 12}, {8, 15}, {9, 14}, {11, 12}},
                       0, 8})), false, kTrackOrderQuarter)},
    {90, TrackHalfTurn(TrackRuns(FourQuarter({19025, true, 19037, 19038, true, {{12, 8}, {12, 8}, {12, 8}, {15, 8}},
                       8, 0})), false, kTrackOrderQuarter)},
});
constexpr auto kLargeHalfTurns = TrackTypePieces<TrackPieceRows<14>>({
    {92, TrackHalfTurn(TrackRuns(SevenQuarter({19039, true, 19059, 19060, true, {{7, 13}, {7, 13}, {7, 13}, {7, 13}},
                       0, 8})), false, kTrackOrderSeven)},
    {94, TrackHalfTurn(TrackRuns(SevenQuarter({19061, true, 19081, 19082, true, {{13, 7}, {13, 7}, {13, 7}, {13, 7}},
                       8, 0})), false, kTrackOrderSeven)},
});

// The turns onto the diagonal, plain and banked, from their first images.
constexpr auto kEighths = TrackTypePieces<TrackPieceRows<5>>({
    {133, EighthPiece(kEighthLeftTiles, 19115)},
    {134, EighthPiece(kEighthRightTiles, 19099)},
    {137, EighthPiece(kBankedEighthLeftTiles, 19147)},
    {138, EighthPiece(kBankedEighthRightTiles, 19131)},
});

// ---- Tables: the four-tile diagonals ---------------------------------------------------------

// The level and sloped diagonals (some with chain-lift pictures 62 on), then
// the banked ones and their transitions, whose upper layers stand 27 or 35
// above; a piece's partner draws its images turned by two.
constexpr std::array<Diagonal, 27> kDiagonals = {{
    {141, {19163, 19164, 19165, 19166}, 0, 0, 0, kNo, false, 6, 32, 32, 62},
    {142, {19175, 19176, 19177, 19178}, 0, 0, 0, kNo, true, 14, 56, 56, 62},
    {143, {19187, 19188, 19189, 19190}, 0, 0, 0, kNo, true, 38, 104, 104, 0, 42},
    {144, {19167, 19168, 19169, 19170}, 0, 0, 0, kNo, true, 6, 48, 48, 62},
    {145, {19179, 19180, 19181, 19182}, 0, 0, 0, kNo, true, 22, 72, 72},
    {146, {19183, 19184, 19185, 19186}, 0, 0, 0, kNo, true, 27, 72, 72, 0, 0, 19184},
    {147, {19171, 19172, 19173, 19174}, 0, 0, 0, kNo, true, 10, 56, 56, 62},
    {148, {19177, 19178, 19175, 19176}, 0, 0, 0, kNo, true, 14, 56, 56, 62},
    {149, {19189, 19190, 19187, 19188}, 0, 0, 0, kNo, true, 30, 104, 104, 0, 34},
    {150, {19173, 19174, 19171, 19172}, 0, 0, 0, kNo, true, 10, 56, 48, 62},
    {151, {19185, 19186, 19183, 19184}, 0, 0, 0, kNo, true, 23, 72, 72, 0, 0, 19184},
    {152, {19181, 19182, 19179, 19180}, 0, 0, 0, kNo, true, 14, 72, 72},
    {153, {19169, 19170, 19167, 19168}, 0, 0, 0, kNo, true, 6, 48, 48, 62},
    {170, {19191, 19192, 19193, 19194}, 0, 0, 0, 0, false, 6, 32, 32},
    {171, {19193, 19194, 19191, 19192}, 0, 0, 0, 2, false, 6, 32, 32},
    {158, {19195, 19196, 19197, 19198}, 19199, 0, 27, kNo, false, 6, 32, 32},
    {161, {19197, 19198, 19195, 19196}, 19199, 2, 27, kNo, false, 6, 32, 32},
    {159, {19200, 19201, 19202, 19203}, 19204, 2, 27, kNo, false, 6, 32, 32},
    {160, {19202, 19203, 19200, 19201}, 19204, 0, 27, kNo, false, 6, 32, 32},
    {164, {19205, 19206, 19207, 19208}, 19209, 0, 35, kNo, true, 10, 56, 56},
    {167, {19207, 19208, 19205, 19206}, 19209, 2, 35, kNo, true, 10, 56, 48},
    {165, {19210, 19211, 19212, 19213}, 19214, 2, 35, kNo, true, 10, 56, 56},
    {166, {19212, 19213, 19210, 19211}, 19214, 0, 35, kNo, true, 10, 56, 48},
    {162, {19215, 19216, 19217, 19218}, 19219, 0, 35, kNo, true, 6, 48, 48},
    {169, {19217, 19218, 19215, 19216}, 19219, 2, 35, kNo, true, 6, 48, 48},
    {163, {19220, 19221, 19222, 19223}, 19224, 2, 35, kNo, true, 6, 48, 48},
    {168, {19222, 19223, 19220, 19221}, 19224, 0, 35, kNo, true, 6, 48, 48},
}};
constexpr auto kDiagonalPieces = DiagonalPieces(kDiagonals);

// 209 and 210, ride type 0's alone: a quarter turn over a square whose first
// and last tiles draw plain images set in across the track, posts with
// extra 14 and 17, a tunnel of type 6 at the first end and of type 8 16 up
// at the other (where the direction has them), the clearance 72; the
// middle tiles only clear 56. By direction, the first then the last tile.
struct SquareEnd {
    uint16_t image;
    bool alongY;
    TrackSegmentList blocked;
    int8_t side;
};
constexpr TrackPieceRows<4> SquareTurn(const std::array<SquareEnd, 8>& ends)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackTileRow& row = piece.rows[d * 4 + s];
            if (s == 1 || s == 2) {
                row.clearance = kSlopedQuarterMiddleClearance;
                continue;
            }
            const bool last = s == 3;
            const SquareEnd& e = ends[static_cast<size_t>(d * 2 + (last ? 1 : 0))];
            row.images[0] = e.alongY ? TrackPlainImage(T::Track, e.image, 6, 0, 20, 32, 4)
                                     : TrackPlainImage(T::Track, e.image, 0, 6, 32, 20, 4);
            row.supports[0] = TrackPost(4, e.alongY ? 2 : 1, last ? 17 : 14);
            row.blocked = e.blocked.mask;
            if (e.side != kNo)
                row.tunnels[0] = TrackTn(static_cast<uint8_t>(e.side), last ? 8 : 6, last ? 16 : 0);
            row.clearance = kSlopedClearance;
        }
    return piece;
}
constexpr auto kSquareTurn210 = SquareTurn({{
    {19361, false, {2, 4, 6, 7}, 0}, {19362, true, {1, 4, 5, 8}, 1},
    {19363, true, {3, 4, 5, 8}, kNo}, {19364, false, {0, 4, 6, 7}, 0},
    {19365, false, {1, 4, 6, 7}, kNo}, {19366, true, {2, 4, 5, 8}, kNo},
    {19367, true, {0, 4, 5, 8}, 1}, {19368, false, {3, 4, 6, 7}, kNo},
}});
constexpr auto kSquareTurn209 = SquareTurn({{
    {19372, false, {0, 4, 6, 7}, 0}, {19371, true, {3, 4, 5, 8}, kNo},
    {19374, true, {2, 4, 5, 8}, kNo}, {19373, false, {1, 4, 6, 7}, kNo},
    {19376, false, {3, 4, 6, 7}, kNo}, {19375, true, {0, 4, 5, 8}, 1},
    {19370, true, {1, 4, 5, 8}, 1}, {19369, false, {2, 4, 6, 7}, 0},
}});

// ---- Tables: the tall pieces and the kinked slopes ----------------------------------------------

// 96 and 98 fill the tile: the image and image + 4 in a flat box 99 above,
// every segment, no post, up to two tunnels, the clearance 104.
struct TallTile {
    uint16_t image;
    TrackTunnel tunnels[2];
};
constexpr TrackPieceRows<1> TallPiece(const std::array<TallTile, 4>& tiles)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const TallTile& t = tiles[static_cast<size_t>(d)];
        TrackTileRow& row = piece.rows[d];
        row.images[0] = TrackBoxImage(T::Track, t.image, 28, 28, 4, 2, 2, 0);
        row.images[1] = TrackBoxImage(T::Track, static_cast<uint16_t>(t.image + 4), 28, 28, 2, 2, 2, 99);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = t.tunnels[0];
        row.tunnels[1] = t.tunnels[1];
        row.clearance = 104;
    }
    return piece;
}
constexpr auto kTall96 = TallPiece({{
    {18923, {TrackTn(0, 7, -8), TrackTn(1, 7, 56)}},
    {18924, {TrackTn(0, 8, 56), kNoTunnel}},
    {18925, {kNoTunnel, kNoTunnel}},
    {18926, {TrackTn(1, 7, -8), kNoTunnel}},
}});
constexpr auto kTall98 = TallPiece({{
    {18931, {TrackTn(0, 7, 56), TrackTn(1, 7, -8)}},
    {18932, {TrackTn(0, 8, -8), kNoTunnel}},
    {18933, {kNoTunnel, kNoTunnel}},
    {18934, {TrackTn(1, 7, 56), kNoTunnel}},
}});

// 110 and 111: tunnels 8 below the height at one end and 8 above at the
// other, a checkered post with extra 14, the clearance 56; some directions'
// images stand in the tall box 35 high.
constexpr TrackPieceRows<1> KinkPiece(uint16_t first, uint8_t tallDirections)
{
    constexpr TrackTunnel kTunnels[4] = {TrackTn(0, 7, -8), TrackTn(1, 8, 8), TrackTn(0, 8, 8), TrackTn(1, 7, -8)};
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const bool y = (d & 1) != 0;
        const uint16_t image = static_cast<uint16_t>(first + d);
        TrackTileRow& row = piece.rows[d];
        row.images[0] = (tallDirections & (1u << d)) != 0 ? EdgeImage(y, image, 35) : TrackBox(y, image);
        row.supports[0] = TrackCheckeredPost(4, PostType(d), 14);
        row.blocked = TrackSegmentsAlong(d);
        row.tunnels[0] = kTunnels[d];
        row.clearance = 56;
    }
    return piece;
}
constexpr auto kKink110 = KinkPiece(19261, 0x2);
constexpr auto kKink111 = KinkPiece(19265, 0x4);

constexpr TrackSignalTrack kTrackside = Trackside(18777);

// ---- The map -----------------------------------------------------------------------------------

template <const auto& Piece>
constexpr const TrackPaintGroup& Rows = kTrackRowGroup<Piece>;

constexpr TrackPaintMap<kTrackTypes> MakeMap()
{
    TrackPaintMap<kTrackTypes> map;
    map.DrawPieces<kOneTiles, kBankedSlopes, kLevelTurns, kFourTileTurns, kSlopedSevenTileTurns, kSlopedFourTileTurns,
                   kSmallHalfTurns, kLargeHalfTurns, kEighths, kDiagonalPieces>()
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(96, Rows<kTall96>)
        .Draw(98, Rows<kTall98>)
        .Draw(110, Rows<kKink110>)
        .Draw(111, Rows<kKink111>)
        .Draw(114, kTrackSignalGroup<kTrackside>)
        .Draw(209, Rows<kSquareTurn209>)
        .Draw(210, Rows<kSquareTurn210>)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide0PaintMap = MakeMap();
// Ride type 87 draws all of ride type 0's pieces but its two own.
constexpr auto kRide87PaintMap = TrackPaintMap<kTrackTypes>().DrawAsIn(kRide0PaintMap).Erase({209, 210});

constexpr TrackImageRange kRide0Images[] = {
    {18777, 19240},              // the pieces and the diagonals' chain-lift pictures
    {19241, 19376},              // the second set's pieces, the kinked slopes, 209 and 210
    {19083, 19098},              // their chain-lift pictures
    kTrackStationEdgeImages,
    kTrackStationPlateImages,    // the station floor
    kTrackPlateImages,           // the floor under track type 114
    kTrackSignalImageRange,      // its trackside images
};

} // namespace

const TrackPieceTable kRide0PaintTable = kRide0PaintMap.Table(kRide0Images, std::size(kRide0Images));
const TrackPieceTable kRide87PaintTable = kRide87PaintMap.Table(kRide0Images, std::size(kRide0Images));
