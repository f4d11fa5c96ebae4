// Ride type 3: a slim track carried 29 units above the element on posts of
// support type 3: flat track and a second level piece, every one-tile slope
// up to the steep one and the one-edge level and sloped pieces, the
// seven-tile and four-tile turns level, rising and falling, the S-bends, the
// tall ten-tile pieces, the small rises and dips, the turns over the top,
// the banking turns, the turns to the diagonal and the two-by-two diagonal
// pieces, the tall seven-tile pieces. Almost every post stands on a segment
// its piece has already blocked, so it braces across from a free neighbour.
// The stations lay a floor under the raised track, with the tall fences of
// the station style; track type 114 carries a signal that shows a passing
// vehicle.
//
// Sections: one-tile pieces; seven-tile turns; ten-tile pieces; four-tile
// turns and S-bends; three- and four-tile pieces; the diagonal pieces; the tall
// seven-tile pieces; stations and track type 114; the map.
#include <array>
#include <iterator>

#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/tunnels.h"
#include "draw/track/ride3_shapes.h"
#include "draw/track/ride7_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;
constexpr auto Tn = TrackTn;
constexpr TrackTunnel kNone = kNoTunnel;

constexpr int8_t kRailZ = 29;
constexpr uint8_t kPostType = 3;
constexpr RaisedTrack kTrack = {kRailZ, {kPostType, kPostType}};

// ---- One-tile pieces ----------------------------------------------------------------------

constexpr TrackPieceRows<1> OneTile(const RaisedOneTile& p) { return RaisedOneTilePiece(kTrack, p); }

constexpr int8_t kAlongPosts[4] = {4, 4, 4, 4};
constexpr int8_t kSlopePosts[4] = {6, 8, 7, 5};

// track type: images, second images, box z, post segments and height, chain, tall height, shape[, edge]
// 99 and 216
constexpr auto kFlat99 =
    OneTile({{27384, 27385, 27384, 27385}, {}, 0, {4, 4, 4, 4}, 44, 0, 0, kRaisedShapeLevel});
constexpr auto kOneTiles = TrackTypePieces<TrackPieceRows<1>>({
    {0, OneTile({{27176, 27177, 27176, 27177}, {}, 0, {4, 4, 4, 4}, 44, 2, 0, kRaisedShapeLevel})},
    {4, OneTile({{27268, 27269, 27270, 27271}, {}, 16, {6, 8, 7, 5}, 62, 28, 0, kRaisedShapeGentle})},
    {5, OneTile({{27284, 27285, 27286, 27287}, {}, 64, {-1, -1, -1, -1}, 0, 0, 82, kRaisedShapeSteep})},
    {6, OneTile({{27260, 27261, 27262, 27263}, {}, 8, {6, 8, 7, 5}, 54, 28, 0, kRaisedShapeLevelToGentle})},
    {7, OneTile({{27272, 27276, 27277, 27275}, {0, 27273, 27274, 0}, 32, {-1, -1, -1, -1}, 0, 0, 50,
                kRaisedShapeGentleSteep})},
    {8, OneTile({{27278, 27282, 27283, 27281}, {0, 27279, 27280, 0}, 32, {6, 8, 7, 5}, 76, 0, 50,
                kRaisedShapeGentleSteep})},
    {9, OneTile({{27264, 27265, 27266, 27267}, {}, 8, {6, 8, 7, 5}, 52, 28, 0, kRaisedShapeGentleToLevel})},
});

// The pieces that cover one edge of the tile: the edge of the direction
// itself, or (turn 2) the other one.
constexpr TrackPieceRows<1> Edge(uint16_t first, int16_t boxZ, bool sloped, int8_t postZ,
                                 const TrackStandardShape& shape, int8_t edgeTurn)
{
    const int8_t* posts = sloped ? kSlopePosts : kAlongPosts;
    return OneTile({{first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2),
                     static_cast<uint16_t>(first + 3)},
                    {},
                    boxZ,
                    {posts[0], posts[1], posts[2], posts[3]},
                    postZ,
                    0,
                    0,
                    shape,
                    edgeTurn});
}
// The pieces that raise one edge: level, level to gentle, gentle to level.
constexpr auto kEdges = TrackTypePieces<TrackPieceRows<1>>({
    {18, Edge(27316, 0, false, 44, kRaisedShapeLevel, 0)},
    {19, Edge(27320, 0, false, 44, kRaisedShapeLevel, 2)},
    {24, Edge(27324, 8, true, 52, kRaisedShapeLevelToGentle, 0)},
    {25, Edge(27328, 8, true, 52, kRaisedShapeLevelToGentle, 2)},
    {26, Edge(27332, 8, true, 52, kRaisedShapeGentleToLevel, 0)},
    {27, Edge(27336, 8, true, 52, kRaisedShapeGentleToLevel, 2)},
    {32, Edge(27340, 0, false, 44, kRaisedShapeLevel, 0)},
});

// The second run of one-tile pieces (track types 110, 111 and 225 to 244):
// three shapes of the slopes above, with their own images and no lift chain
// pictures.
constexpr TrackPieceRows<1> Slope(uint16_t first, int16_t boxZ, int8_t postZ, const TrackStandardShape& shape)
{
    return OneTile({{first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2),
                     static_cast<uint16_t>(first + 3)},
                    {},
                    boxZ,
                    {6, 8, 7, 5},
                    postZ,
                    0,
                    0,
                    shape});
}
// By shape: level to gentle, gentle to level, gentle.
constexpr TrackPieceRows<1> SlopeShape1(uint16_t first) { return Slope(first, 8, 54, kRaisedShapeLevelToGentle); }
constexpr TrackPieceRows<1> SlopeShape2(uint16_t first) { return Slope(first, 8, 52, kRaisedShapeGentleToLevel); }
constexpr TrackPieceRows<1> SlopeShape3(uint16_t first) { return Slope(first, 16, 62, kRaisedShapeGentle); }
constexpr auto kSlopes = TrackTypePieces<TrackPieceRows<1>>({
    {110, SlopeShape3(27758)},
    {111, SlopeShape3(27762)},
    {225, SlopeShape3(27766)},
    {226, SlopeShape3(27770)},
    {227, SlopeShape3(27774)},
    {228, SlopeShape3(27778)},
    {233, SlopeShape1(27782)},
    {234, SlopeShape1(27786)},
    {235, SlopeShape2(27790)},
    {236, SlopeShape2(27794)},
    {241, SlopeShape1(27742)},
    {242, SlopeShape1(27746)},
    {243, SlopeShape2(27750)},
    {244, SlopeShape2(27754)},
});

// ---- Seven-tile turns ---------------------------------------------------------------------

constexpr auto kLargeTurns = TrackTypePieces<TrackPieceRows<7>>({
    {17, RaisedLevelTurnPiece(kTrack, 27180, 44)},
    {23, RaisedLevelTurnPiece(kTrack, 27200, 44)},
    {35, RaisedSlopedTurnPiece(kTrack, 27344, false, 54)},
    {37, RaisedSlopedTurnPiece(kTrack, 27364, true, 54)},
    // The banking turns: 105 takes its ends' values from the other end.
    {103, RaisedBankTurnPiece(kTrack, 27220, {{6, 14}, {46, 58}, {0, 16}})},
    {105, RaisedBankTurnPiece(kTrack, 27240, {{14, 6}, {58, 46}, {16, 0}})},
    {222, RaisedSlopedTurnPiece(kTrack, 27814, false, 54)},
    {224, RaisedSlopedTurnPiece(kTrack, 27834, true, 54)},
});

// ---- Ten-tile pieces ----------------------------------------------------------------------

constexpr auto kTallLeft = RaisedTenTilePiece(kTrack, kRaisedTallLeftTiles, 27402, false, 55);  // 40
constexpr auto kTallRight = RaisedTenTilePiece(kTrack, kRaisedTallRightTiles, 27433, true, 55); // 41

// ---- Four-tile turns and S-bends ----------------------------------------------------------

constexpr auto kFourTiles = TrackTypePieces<TrackPieceRows<4>>({
    {38, RaisedSBendPiece(kTrack, kRaisedSBendLeftTiles, 27300, 44)},
    {39, RaisedSBendPiece(kTrack, kRaisedSBendRightTiles, 27308, 44)},
    {43, RaisedLevelQuarterPiece(kTrack, 27434, 44, false)},
    {45, RaisedLevelQuarterPiece(kTrack, 27446, 44, true)},
    {47, RaisedSlopedQuarterPiece(kTrack, 27458, false, 52)},
    {49, RaisedSlopedQuarterPiece(kTrack, 27466, true, 52)},
    {218, RaisedSlopedQuarterPiece(kTrack, 27798, false, 52)},
    {220, RaisedSlopedQuarterPiece(kTrack, 27806, true, 52)},
});

// ---- Three- and four-tile pieces ----------------------------------------------------------

// The small rises and dips (track types 52 to 55), the rise over the top
// (56; 57 is it backwards), the humps round a corner (58 and 59; 61 and 60
// draw them from the other end).
constexpr auto kOwn52 = RaisedSmallRisePiece(kTrack, 27474, kRaisedRiseEdges[0], true, 44);
constexpr auto kOwn54 = RaisedSmallRisePiece(kTrack, 27477, kRaisedRiseEdges[1], false, 44);
constexpr auto kOwn53 = RaisedSmallRisePiece(kTrack, 27486, kRaisedRiseEdges[1], true, 44);
constexpr auto kOwn55 = RaisedSmallRisePiece(kTrack, 27489, kRaisedRiseEdges[0], false, 44);
constexpr auto kRise52 = RaisedWithPartner(kOwn52, kOwn54);
constexpr auto kRise54 = RaisedWithPartner(kOwn54, kOwn52);
constexpr auto kRise53 = RaisedWithPartner(kOwn53, kOwn55);
constexpr auto kRise55 = RaisedWithPartner(kOwn55, kOwn53);
constexpr auto kOverTop = RaisedOverTopPiece(kTrack, 27498, 62);
constexpr auto kHump58 = RaisedHumpPiece(kTrack, 27514, kRaisedHumpLeftEnds, 50, 28);
constexpr auto kHump59 = RaisedHumpPiece(kTrack, 27526, kRaisedHumpRightEnds, 50, 28);

// Track types 96 and 98, one tile with a high cap: the image N, then N - 4
// 99 up in a box 2 high, every segment, the tunnels as listed.
constexpr TrackPieceRows<1> Cap(uint16_t first, const std::array<std::array<TrackTunnel, 2>, 4>& tunnels)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow row{};
        const uint16_t image = static_cast<uint16_t>(first + d);
        row.images[0] = TrackBoxImage(T::Track, image, 28, 28, 4, 2, 2, 0);
        row.images[1] = TrackBoxImage(T::Track, static_cast<uint16_t>(image - 4), 28, 28, 2, 2, 2, 99);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = tunnels[static_cast<size_t>(d)][0];
        row.tunnels[1] = tunnels[static_cast<size_t>(d)][1];
        row.clearance = 104;
        piece.rows[static_cast<size_t>(d)] = row;
    }
    return piece;
}
constexpr auto kCap96 = Cap(27390, {{{Tn(0, 4, -8), Tn(1, 4, 56)}, {Tn(0, 5, 56), kNone}, {kNone, kNone},
                                     {Tn(1, 4, -8), kNone}}});
constexpr auto kCap98 = Cap(27398, {{{Tn(0, 4, 56), Tn(1, 4, -8)}, {Tn(0, 5, -8), kNone}, {kNone, kNone},
                                     {Tn(1, 4, 56), kNone}}});

// ---- The diagonal pieces ------------------------------------------------------------------

// The five-tile turns to the diagonal: post 44 up, tunnel type 3, clearance 48.
constexpr RaisedEighth kEighth = {4, 44, 3, 48};
constexpr auto kEighthLeftTiles = RaisedEighthNumbered(kRaisedEighthLeftTiles, 27554);
constexpr auto kEighthRightTiles = RaisedEighthNumbered(kRaisedEighthRightTiles, 27538);
constexpr auto kEighthLeftWiderTiles =
    RaisedEighthWider(RaisedEighthNumbered(kRaisedEighthLeftTiles, 27586), kRaisedEighthLeftWider);
constexpr auto kEighthRightWiderTiles =
    RaisedEighthWider(RaisedEighthNumbered(kRaisedEighthRightTiles, 27570), kRaisedEighthRightWider);
constexpr auto kEighths = TrackTypePieces<TrackPieceRows<5>>({
    {133, RaisedEighthPiece(kTrack, kEighth, kEighthLeftTiles)},
    {134, RaisedEighthPiece(kTrack, kEighth, kEighthRightTiles)},
    // 137 and 138: 133 and 134 with their own images and one segment more at each end.
    {137, RaisedEighthPiece(kTrack, kEighth, kEighthLeftWiderTiles)},
    {138, RaisedEighthPiece(kTrack, kEighth, kEighthRightWiderTiles)},
});

// The two-by-two diagonal pieces.
constexpr auto kPost = TrackSupport::Post;
constexpr auto kLimited = TrackSupport::PostLimited;
// images by direction, box z, the post, its height and extra by axis, clearance, chain offset
constexpr RaisedDiagonal kDiagFlat = {{27602, 27603, 27604, 27605}, 0, kPost, 44, {0, 0}, 48, 56};
constexpr RaisedDiagonal kDiagGentle = {{27606, 27607, 27608, 27609}, 8, kPost, 48, {0, 0}, 64, 56};
constexpr RaisedDiagonal kDiagFlatToGentle = {{27610, 27611, 27612, 27613}, 8, kPost, 50, {0, 0}, 72, 56};
constexpr RaisedDiagonal kDiagGentleToFlat = {{27614, 27615, 27616, 27617}, 16, kPost, 56, {0, 0}, 72, 56};
constexpr RaisedDiagonal kDiagGentleToSteep = {{27618, 27619, 27620, 27621}, 32, kLimited, 44, {16, 16}, 88, 0};
constexpr RaisedDiagonal kDiagSteepToGentle = {{27622, 27623, 27624, 27625}, 32, kLimited, 44, {21, 21}, 88, 0};
constexpr RaisedDiagonal kDiagSteep = {{27626, 27627, 27628, 27629}, 64, kLimited, 44, {32, 36}, 120, 0};

// Two images keep boxes of their own wherever they are drawn.
constexpr TrackPieceRows<4> Diagonal(RaisedDiagonal p)
{
    return RaisedDiagonalOwnBoxesPiece(kTrack, p, {27623, 27627});
}
constexpr auto kDiagonals =
    RaisedDiagonalGentlePieces({kDiagFlat, kDiagGentle, kDiagFlatToGentle, kDiagGentleToFlat}, Diagonal);
// The steep pieces' partners' posts: extras 8, 17 and 24 (28 along y).
constexpr auto kSteepDiagonals = RaisedDiagonalSteepPieces(
    {kDiagGentleToSteep, kDiagSteepToGentle, kDiagSteep, {{{8, 8}}, {{17, 17}}, {{24, 28}}}}, Diagonal);

// The two-by-two pieces of the second run (track types 158 to 171).
constexpr auto kFirstKind = kRaisedSideCornerFirstKind;
constexpr auto kSecondKind = kRaisedSideCornerSecondKind;
constexpr auto kNoSide = kRaisedNoSideCorner;
constexpr TrackPieceRows<4> DiagonalPiece(const RaisedDiagonalRun& r) { return RaisedDiagonalRunPiece(kTrack, r); }
// 171: in direction 3 the tile of sequence 2 covers corner 1, not the post's tile.
constexpr TrackPieceRows<4> Diagonal171()
{
    TrackPieceRows<4> piece = DiagonalPiece({27630, true, 0, 44, 48, kSecondKind});
    piece.rows[3 * 4 + 3].blocked &= static_cast<uint16_t>(~TrackSegments({1}));
    piece.rows[3 * 4 + 2].blocked |= TrackSegments({1});
    return piece;
}
// 166 and 167: the first tile of direction 0 clears less.
constexpr TrackPieceRows<4> LowerStart(TrackPieceRows<4> piece)
{
    piece.rows[0].clearance = 64;
    return piece;
}
// first image, turned, box z, post height, clearance, side corner
constexpr auto kSecondDiagonals = TrackTypePieces<TrackPieceRows<4>>({
    {158, DiagonalPiece({27634, false, 0, 44, 48, kFirstKind})},
    {159, DiagonalPiece({27638, false, 0, 44, 48, kSecondKind})},
    {160, DiagonalPiece({27638, true, 0, 44, 48, kFirstKind})},
    {161, DiagonalPiece({27634, true, 0, 44, 48, kSecondKind})},
    {162, DiagonalPiece({27650, false, 8, 48, 64, kNoSide})},
    {163, DiagonalPiece({27654, false, 8, 48, 64, kNoSide})},
    {164, DiagonalPiece({27642, false, 8, 50, 72, kNoSide})},
    {165, DiagonalPiece({27646, false, 8, 50, 72, kNoSide})},
    {166, LowerStart(DiagonalPiece({27646, true, 8, 50, 72, kNoSide}))},
    {167, LowerStart(DiagonalPiece({27642, true, 8, 50, 72, kNoSide}))},
    {168, DiagonalPiece({27654, true, 8, 48, 64, kNoSide})},
    {169, DiagonalPiece({27650, true, 8, 48, 64, kNoSide})},
    {170, DiagonalPiece({27630, false, 0, 44, 48, kFirstKind})},
    {171, Diagonal171()},
});

// ---- The tall seven-tile pieces -----------------------------------------------------------

// Track types 183 and 184 (186 and 185 draw them backwards): every image at
// the element's height with a box of its own; the last tile's post before
// its segments, extra 27 (25 where given); tunnels in directions 0 and 3
// only; clearances by tile.
struct HighTile {
    uint16_t image;
    uint8_t lx, ly, lz;
    int8_t bx, by;
    int16_t bz;
    TrackSegmentList blocked;
};
constexpr uint8_t kHighClearance[7] = {56, 72, 88, 224, 128, 224, 40};
constexpr TrackPieceRows<7> HighPiece(const std::array<HighTile, 28>& tiles, int shortPostDirection)
{
    TrackPieceRows<7> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s) {
            const HighTile& t = tiles[static_cast<size_t>(d * 7 + s)];
            TrackTileRow row{};
            row.images[0] = TrackBoxImage(T::Track, t.image, t.lx, t.ly, t.lz, t.bx, t.by, t.bz);
            row.blocked = t.blocked.mask;
            if (s == 6)
                row.supports[0] = TrackPost(4, kPostType, d == shortPostDirection ? 25 : 27);
            row.order = TrackRowOrder::ImagesFirst;
            const bool tunnel = (d == 0 || d == 3) && (s == 0 || s == 6);
            row.tunnels[0] = !tunnel ? kNone : Tn(d == 0 ? 0 : 1, s == 0 ? 4 : 6,
                                                  static_cast<int16_t>(s == 0 ? -8 : 32));
            row.tunnels[1] = kNone;
            row.clearance = kHighClearance[s];
            piece.rows[static_cast<size_t>(d * 7 + s)] = row;
        }
    return piece;
}
constexpr TrackSegmentList kAlongXList = {4, 6, 7};
constexpr TrackSegmentList kAlongYList = {4, 5, 8};
// image, lengths, box, segments
constexpr auto kHigh183 = HighPiece({{
    {27686, 32, 20, 4, 0, 6, 29, kAlongXList},                   // direction 0
    {27687, 32, 20, 4, 0, 6, 29, kAlongXList},
    {27688, 24, 16, 4, 8, 0, 40, {0, 1, 4, 5, 6, 7}},
    {27689, 8, 16, 4, 24, 0, 29, {0, 1, 4, 5, 6, 7}},
    {27690, 2, 2, 4, 30, 30, 80, {3, 4, 7, 8}},
    {27691, 2, 16, 4, 30, 16, 0, {2, 3, 4, 6, 7, 8}},
    {27692, 32, 16, 1, 0, 16, 32, {2, 3, 4, 6, 7, 8}},
    {27693, 20, 32, 4, 6, 0, 29, kAlongYList},                   // direction 1
    {27694, 20, 32, 10, 6, 0, 29, kAlongYList},
    {27695, 16, 32, 1, 0, 0, 0, {0, 2, 4, 5, 6, 8}},
    {27696, 16, 32, 1, 0, 0, 0, {0, 2, 4, 5, 6, 8}},
    {27697, 16, 16, 1, 16, 0, 0, {1, 4, 5, 7}},
    {27698, 16, 32, 1, 16, 0, 0, {1, 3, 4, 5, 7, 8}},
    {27699, 16, 32, 1, 16, 0, 0, {1, 3, 4, 5, 7, 8}},
    {27700, 32, 20, 4, 0, 6, 29, kAlongXList},                   // direction 2
    {27701, 32, 20, 4, 0, 6, 29, kAlongXList},
    {27702, 32, 16, 1, 0, 16, 0, {2, 3, 4, 6, 7, 8}},
    {27703, 32, 16, 1, 0, 16, 0, {2, 3, 4, 6, 7, 8}},
    {27704, 16, 16, 1, 0, 0, 0, {0, 4, 5, 6}},
    {27705, 32, 16, 1, 0, 0, 0, {0, 1, 4, 5, 6, 7}},
    {27706, 32, 16, 1, 0, 0, 0, {0, 1, 4, 5, 6, 7}},
    {27707, 20, 32, 4, 6, 0, 29, kAlongYList},                   // direction 3
    {27708, 20, 32, 4, 6, 0, 29, kAlongYList},
    {27709, 16, 2, 4, 16, 30, 70, {1, 3, 4, 5, 7, 8}},
    {27710, 16, 2, 4, 16, 30, 100, {1, 3, 4, 5, 7, 8}},
    {27711, 16, 2, 4, 0, 30, 90, {2, 4, 6, 8}},
    {27712, 16, 2, 4, 0, 30, 140, {0, 2, 4, 5, 6, 8}},
    {27713, 16, 32, 1, 0, 0, 32, {0, 2, 4, 5, 6, 8}},
}}, 2);
constexpr auto kHigh184 = HighPiece({{
    {27735, 32, 20, 4, 0, 6, 29, kAlongXList},                   // direction 0
    {27736, 32, 20, 4, 0, 6, 29, kAlongXList},
    {27737, 32, 16, 4, 0, 16, 70, {2, 3, 4, 6, 7, 8}},
    {27738, 32, 16, 4, 0, 16, 100, {2, 3, 4, 6, 7, 8}},
    {27739, 16, 16, 4, 16, 0, 90, {1, 4, 5, 7}},
    {27740, 2, 16, 4, 30, 0, 140, {0, 1, 4, 5, 6, 7}},
    {27741, 32, 16, 1, 0, 0, 32, {0, 1, 4, 5, 6, 7}},
    {27728, 20, 32, 4, 6, 0, 29, kAlongYList},                   // direction 1
    {27729, 20, 32, 4, 6, 0, 29, kAlongYList},
    {27730, 16, 32, 1, 16, 0, 0, {1, 3, 4, 5, 7, 8}},
    {27731, 16, 32, 1, 16, 0, 0, {1, 3, 4, 5, 7, 8}},
    {27732, 16, 16, 1, 0, 0, 0, {0, 4, 5, 6}},
    {27733, 16, 32, 1, 0, 0, 0, {0, 2, 4, 5, 6, 8}},
    {27734, 16, 32, 1, 0, 0, 0, {0, 2, 4, 5, 6, 8}},
    {27721, 32, 20, 4, 0, 6, 29, kAlongXList},                   // direction 2
    {27722, 32, 20, 20, 0, 6, 29, kAlongXList},
    {27723, 32, 16, 1, 0, 0, 0, {0, 1, 4, 5, 6, 7}},
    {27724, 32, 16, 1, 0, 0, 0, {0, 1, 4, 5, 6, 7}},
    {27725, 16, 16, 1, 0, 16, 0, {2, 4, 6, 8}},
    {27726, 32, 16, 1, 0, 16, 0, {2, 3, 4, 6, 7, 8}},
    {27727, 32, 16, 1, 0, 16, 0, {2, 3, 4, 6, 7, 8}},
    {27714, 20, 32, 4, 6, 0, 29, kAlongYList},                   // direction 3
    {27715, 20, 32, 4, 6, 0, 29, kAlongYList},
    {27716, 16, 32, 4, 0, 0, 70, {0, 2, 4, 5, 6, 8}},
    {27717, 16, 32, 4, 0, 0, 100, {0, 2, 4, 5, 6, 8}},
    {27718, 16, 2, 4, 16, 30, 110, {3, 4, 7, 8}},
    {27719, 16, 2, 4, 16, 30, 140, {1, 3, 4, 5, 7, 8}},
    {27720, 16, 32, 1, 16, 0, 32, {1, 3, 4, 5, 7, 8}},
}}, 1);

// ---- Stations and track type 114 ----------------------------------------------------------

// The flat track's lift chain pictures over the floor, on posts of type 3.
constexpr TrackStationScheme kStation = RaisedStationScheme(
    kTrack, {{TrackBoxImage(T::Track, 27178, 32, 20, 4, 0, 6, 0), TrackBoxImage(T::Track, 27179, 20, 32, 4, 6, 0, 0)},
             {22437, 22438}, kPostType, 9, 3, 48});

// Track type 114, the kernel's: a floor in its own colours, two posts at the
// element's height, every segment, the flat track, its tunnel, then the
// signal beside it 3 up.
constexpr TrackSignalTrack kSignalTrack = {.track = {27176, 27177}, .postType = {kPostType, kPostType}, .lz = 4,
                                           .trackZ = kRailZ, .boxZ = 0, .tunnelType = 3, .tunnelLast = true,
                                           .clearance = 64, .firstOnly = true};

// ---- The map ------------------------------------------------------------------------------

constexpr int kRide3TrackTypes = 253;
constexpr TrackPaintMap<kRide3TrackTypes> MakeMap()
{
    TrackPaintMap<kRide3TrackTypes> map;
    map.DrawPieces<kOneTiles, kEdges, kLargeTurns, kFourTiles, kSlopes, kEighths, kDiagonals, kSteepDiagonals,
                   kSecondDiagonals>()
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(40, kTrackRowGroup<kTallLeft>)
        .Draw(41, kTrackRowGroup<kTallRight>)
        .Draw(52, kTrackRowGroup<kRise52>)
        .Draw(53, kTrackRowGroup<kRise53>)
        .Draw(54, kTrackRowGroup<kRise54>)
        .Draw(55, kTrackRowGroup<kRise55>)
        .Draw(56, kTrackRowGroup<kOverTop>)
        .Draw(58, kTrackRowGroup<kHump58>)
        .Draw(59, kTrackRowGroup<kHump59>)
        .Draw(96, kTrackRowGroup<kCap96>)
        .Draw(98, kTrackRowGroup<kCap98>)
        .Draw({99, 216}, kTrackRowGroup<kFlat99>)
        .Draw(114, kTrackSignalGroup<kSignalTrack>)
        .Draw(183, kTrackRowGroup<kHigh183>)
        .Draw(184, kTrackRowGroup<kHigh184>)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide3PaintMap = MakeMap();
constexpr TrackImageRange kRide3Images[] = {
    {27176, 27853},              // the ride type's pieces and their lift chain pictures
    kTrackStationEdgeImages,
    {22437, 22438},              // chained to the station track
    kTrackStationNarrowFloorImages,  // the station floors
    kTrackPlateImages,           // the floor under track type 114
    kTrackSignalImageRange,      // the signal beside track type 114
};

} // namespace

const TrackPieceTable kRide3PaintTable = kRide3PaintMap.Table(kRide3Images, std::size(kRide3Images));
