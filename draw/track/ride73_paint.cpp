// Ride type 73: a slim track carried 29 units above the element on posts of
// support type 11: flat track and a second level piece, every one-tile slope
// up to the steep one with lift chain pictures, level and sloped pieces that
// raise one edge, the seven-tile and four-tile turns level, rising and
// falling, the S-bends, the ten-tile loop pieces, the three- and four-tile
// pieces that climb over and round themselves, the whole-tile pieces, the
// seven-tile turns that bank, the trackside device of track type 114, the
// pieces that climb into and out of a vertical shaft, the five-tile turns to
// the diagonal and the two-by-two diagonal pieces. Every post but the
// stations' and the low ends' stands on a segment the piece has already
// blocked, so it braces across from a free neighbour. The stations lay a
// floor under the raised track, with the tall fences of the station style.
#include <array>
#include <iterator>

#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride3_shapes.h"
#include "draw/track/ride7_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;
constexpr auto Tn = TrackTn;
constexpr TrackTunnel kNone = kNoTunnel;

constexpr int8_t kRailZ = 29;
constexpr uint8_t kPostType = 11;
constexpr RaisedTrack kTrack = {kRailZ, {kPostType, kPostType}};

// ---- One-tile pieces ----------------------------------------------------------------------

constexpr TrackPieceRows<1> OneTile(const RaisedOneTile& p) { return RaisedOneTilePiece(kTrack, p); }

constexpr int8_t kOwnEdge = 0;     // the edge by direction
constexpr int8_t kOtherEdge = 2;   // the edge across from it

// track type: images, second images, box z, post segments and height, chain, tall height, shape, edge
// 99 and 216
constexpr auto kFlat99 =
    OneTile({{26606, 26607, 26606, 26607}, {}, 0, {4, 4, 4, 4}, 38, 0, 0, kRaisedShapeLevel});
constexpr auto kOneTiles = TrackTypePieces<TrackPieceRows<1>>({
    {0, OneTile({{26602, 26603, 26602, 26603}, {}, 0, {4, 4, 4, 4}, 38, 2, 0, kRaisedShapeLevel})},
    {4, OneTile({{26616, 26617, 26618, 26619}, {}, 16, {6, 8, 7, 5}, 56, 52, 0, kRaisedShapeGentle})},
    {5, OneTile({{26632, 26633, 26634, 26635}, {}, 64, {-1, -1, -1, -1}, 0, 52, 82, kRaisedShapeSteep})},
    {6, OneTile({{26608, 26609, 26610, 26611}, {}, 8, {6, 8, 7, 5}, 48, 52, 0, kRaisedShapeLevelToGentle})},
    {7, OneTile({{26620, 26624, 26625, 26623}, {0, 26621, 26622, 0}, 32, {-1, -1, -1, -1}, 0, 52, 50,
                kRaisedShapeGentleSteep})},
    {8, OneTile({{26626, 26630, 26631, 26629}, {0, 26627, 26628, 0}, 32, {6, 8, 7, 5}, 70, 52, 50,
                kRaisedShapeGentleSteep})},
    {9, OneTile({{26612, 26613, 26614, 26615}, {}, 8, {6, 8, 7, 5}, 46, 52, 0, kRaisedShapeGentleToLevel})},
});
// The pieces that raise one edge: level, level to gentle and gentle to level.
constexpr auto kEdges = TrackTypePieces<TrackPieceRows<1>>({
    {18, OneTile({{26704, 26705, 26706, 26707}, {}, 0, {4, 4, 4, 4}, 38, 0, 0, kRaisedShapeLevel, kOwnEdge})},
    {19, OneTile({{26708, 26709, 26710, 26711}, {}, 0, {4, 4, 4, 4}, 38, 0, 0, kRaisedShapeLevel, kOtherEdge})},
    {24, OneTile({{26712, 26713, 26714, 26715}, {}, 8, {6, 8, 7, 5}, 46, 0, 0, kRaisedShapeLevelToGentle, kOwnEdge})},
    {25, OneTile({{26716, 26717, 26718, 26719}, {}, 8, {6, 8, 7, 5}, 46, 0, 0, kRaisedShapeLevelToGentle, kOtherEdge})},
    {26, OneTile({{26720, 26721, 26722, 26723}, {}, 8, {6, 8, 7, 5}, 46, 0, 0, kRaisedShapeGentleToLevel, kOwnEdge})},
    {27, OneTile({{26724, 26725, 26726, 26727}, {}, 8, {6, 8, 7, 5}, 46, 0, 0, kRaisedShapeGentleToLevel, kOtherEdge})},
    {32, OneTile({{26728, 26729, 26730, 26731}, {}, 0, {4, 4, 4, 4}, 38, 0, 0, kRaisedShapeLevel, kOwnEdge})},
});

// ---- Turns, S-bends and the ten-tile pieces -------------------------------------------------

// The seven-tile turns level, banked, climbing, falling and banking; the
// S-bends and the four-tile turns.
constexpr auto kLargeTurns = TrackTypePieces<TrackPieceRows<7>>({
    {17, RaisedLevelTurnPiece(kTrack, 26732, 38)},
    {23, RaisedLevelTurnPiece(kTrack, 26776, 38)},
    {35, RaisedSlopedTurnPiece(kTrack, 26976, false, 48)},
    {37, RaisedSlopedTurnPiece(kTrack, 26996, true, 48)},
    {103, RaisedBankTurnPiece(kTrack, 27136, {{6, 14}, {44, 56}, {0, 16}})},
    {105, RaisedBankTurnPiece(kTrack, 27156, {{14, 6}, {56, 44}, {16, 0}})},
});
constexpr auto kFourTiles = TrackTypePieces<TrackPieceRows<4>>({
    {38, RaisedSBendPiece(kTrack, kRaisedSBendLeftTiles, 26688, 38)},
    {39, RaisedSBendPiece(kTrack, kRaisedSBendRightTiles, 26696, 38)},
    {43, RaisedLevelQuarterPiece(kTrack, 26752, 38, false)},
    {45, RaisedLevelQuarterPiece(kTrack, 26764, 38, true)},
    {47, RaisedSlopedQuarterPiece(kTrack, 26960, false, 46)},
    {49, RaisedSlopedQuarterPiece(kTrack, 26968, true, 46)},
});
constexpr auto kTenLeft = RaisedTenTilePiece(kTrack, kRaisedTallLeftTiles, 27064, false, 49);     // 40
constexpr auto kTenRight = RaisedTenTilePiece(kTrack, kRaisedTallRightTiles, 27095, true, 49);    // 41

// ---- Three- and four-tile pieces ----------------------------------------------------------

// Track types 52 to 55: three tiles along one edge of the track, one end
// low on the element; directions 2 and 3 are the partner's from its far end.
constexpr auto kOwn52 = RaisedSmallRisePiece(kTrack, 27040, kRaisedRiseEdges[0], true, 38);
constexpr auto kOwn54 = RaisedSmallRisePiece(kTrack, 27043, kRaisedRiseEdges[1], false, 38);
constexpr auto kOwn53 = RaisedSmallRisePiece(kTrack, 27052, kRaisedRiseEdges[1], true, 38);
constexpr auto kOwn55 = RaisedSmallRisePiece(kTrack, 27055, kRaisedRiseEdges[0], false, 38);
constexpr auto kSide52 = RaisedWithPartner(kOwn52, kOwn54);
constexpr auto kSide54 = RaisedWithPartner(kOwn54, kOwn52);
constexpr auto kSide53 = RaisedWithPartner(kOwn53, kOwn55);
constexpr auto kSide55 = RaisedWithPartner(kOwn55, kOwn53);
// Track type 56 (57 is it from the other end): up and over; 58 and 59 (61
// and 60): three tiles turning while they climb over themselves.
constexpr auto kOverTheTop = RaisedOverTopPiece(kTrack, 27120, 56);
constexpr auto kCurlLeft = RaisedHumpPiece(kTrack, 27096, kRaisedHumpLeftEnds, 44, 28);
constexpr auto kCurlRight = RaisedHumpPiece(kTrack, 27108, kRaisedHumpRightEnds, 44, 28);

// ---- Whole-tile pieces --------------------------------------------------------------------

// Track types 96 and 98 (97 and 95 are them turned): two images over the
// whole tile, the second 99 up; every segment; their tunnels.
constexpr TrackPieceRows<1> WholeTile(uint16_t first, const std::array<std::array<TrackTunnel, 2>, 4>& tunnels)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[static_cast<size_t>(d)];
        const uint16_t image = static_cast<uint16_t>(first + d);
        row.images[0] = TrackRaised(TrackBoxImage(T::Track, image, 28, 28, 4, 2, 2, 0), 5);
        row.images[1] = TrackRaised(TrackBoxImage(T::Track, static_cast<uint16_t>(image - 4), 28, 28, 2, 2, 2, 99), 5);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = tunnels[static_cast<size_t>(d)][0];
        row.tunnels[1] = tunnels[static_cast<size_t>(d)][1];
        row.clearance = 104;
    }
    return piece;
}
constexpr auto kWhole96 = WholeTile(26948, {{{Tn(0, 4, -8), Tn(1, 4, 56)}, {Tn(0, 5, 56), kNone}, {kNone, kNone},
                                             {Tn(1, 4, -8), kNone}}});
constexpr auto kWhole98 = WholeTile(26956, {{{Tn(0, 4, 56), Tn(1, 4, -8)}, {Tn(0, 5, -8), kNone}, {kNone, kNone},
                                             {Tn(1, 4, 56), kNone}}});

// ---- The vertical shaft -------------------------------------------------------------------

// Track types 126, 129 and 130 (127, 128 and 131 are them from the other
// end): one image whose box takes one of four shapes, its lift chain
// picture chain on; the vertical entry at the rails' height + z (none with
// 0), the segments along the axis, a further tunnel, the clearance.
constexpr TrackImage ShaftImage(int shape, uint16_t image, uint8_t z)
{
    switch (shape) {
    case 0: return TrackRaised(TrackBoxImage(T::Track, image, 32, 20, 4, 0, 6, z), kRailZ);
    case 1: return TrackRaised(TrackBoxImage(T::Track, image, 2, 32, z, 4, 0, -18), kRailZ);
    case 2: return TrackRaised(TrackBoxImage(T::Track, image, 32, 2, z, 0, 4, -18), kRailZ);
    default: return TrackRaised(TrackBoxImage(T::Track, image, 20, 32, 4, 6, 0, z), kRailZ);
    }
}
struct ShaftPiece {
    uint16_t images[4];
    uint8_t shapes[4];
    uint8_t z;
    uint8_t chain;
    bool entry;
    TrackTunnel tunnels[4];
    uint8_t clearance;
};
constexpr TrackPieceRows<1> Shaft(const ShaftPiece& p)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[static_cast<size_t>(d)];
        row.images[0] = ShaftImage(p.shapes[d], p.images[d], p.z);
        row.blocked = TrackSegmentsAlong(d);
        row.tunnels[0] = p.entry ? Tn(2, 6, p.z) : p.tunnels[d];
        row.tunnels[1] = p.entry ? p.tunnels[d] : kNone;
        row.chainOffset = p.chain;
        row.order = TrackRowOrder::ImagesFirst;
        row.clearance = p.clearance;
    }
    return piece;
}
constexpr auto kShaft126 =
    Shaft({{26652, 26653, 26654, 26655}, {0, 1, 2, 3}, 32, 4, true, {kNone, kNone, kNone, kNone}, 32});
constexpr auto kShaft129 = Shaft(
    {{26638, 26639, 26636, 26637}, {2, 3, 0, 1}, 56, 8, true, {kNone, Tn(1, 4, -8), Tn(0, 4, -8), kNone}, 72});
constexpr auto kShaft130 = Shaft(
    {{26640, 26641, 26642, 26643}, {0, 1, 2, 3}, 56, 8, false, {kNone, Tn(1, 5, 48), Tn(0, 5, 48), kNone}, 96});
constexpr auto kShaft128 = TrackReuse<1>(kShaft129, 2, {{0}});
constexpr auto kShaft131 = TrackReuse<1>(kShaft130, 2, {{0}});

// ---- Five-tile pieces ---------------------------------------------------------------------

constexpr RaisedEighth kEighth = {4, 38, 3, 48};
// Track types 133 and 134 (136 and 135 are them reversed), and 137 and 138
// (140 and 139): the same turns with images of their own whose first and
// last tiles each cover one segment more.
constexpr auto kEighthLeftWiderTiles =
    RaisedEighthWider(RaisedEighthNumbered(kRaisedEighthLeftTiles, 26900), kRaisedEighthLeftWider);
constexpr auto kEighthRightWiderTiles =
    RaisedEighthWider(RaisedEighthNumbered(kRaisedEighthRightTiles, 26884), kRaisedEighthRightWider);
constexpr auto kEighths = TrackTypePieces<TrackPieceRows<5>>({
    {133, RaisedEighthPiece(kTrack, kEighth, RaisedEighthNumbered(kRaisedEighthLeftTiles, 26812))},
    {134, RaisedEighthPiece(kTrack, kEighth, RaisedEighthNumbered(kRaisedEighthRightTiles, 26796))},
    {137, RaisedEighthPiece(kTrack, kEighth, kEighthLeftWiderTiles)},
    {138, RaisedEighthPiece(kTrack, kEighth, kEighthRightWiderTiles)},
});

// ---- Two-by-two diagonal pieces -----------------------------------------------------------

constexpr auto kPost = TrackSupport::Post;
constexpr auto kLimited = TrackSupport::PostLimited;
// images by direction, box z, the post, its height and extra by axis, clearance, chain offset
constexpr RaisedDiagonal kDiagFlat = {{26828, 26829, 26830, 26831}, 0, kPost, 38, {0, 0}, 48, 28};
constexpr RaisedDiagonal kDiagGentle = {{26832, 26833, 26834, 26835}, 8, kPost, 42, {0, 0}, 64, 28};
constexpr RaisedDiagonal kDiagFlatToGentle = {{26836, 26837, 26838, 26839}, 8, kPost, 44, {0, 0}, 72, 28};
constexpr RaisedDiagonal kDiagGentleToFlat = {{26840, 26841, 26842, 26843}, 16, kPost, 50, {0, 0}, 72, 28};
constexpr RaisedDiagonal kDiagGentleToSteep = {{26844, 26845, 26846, 26847}, 32, kLimited, 38, {16, 16}, 88, 0};
constexpr RaisedDiagonal kDiagSteepToGentle = {{26848, 26849, 26850, 26851}, 32, kLimited, 38, {21, 21}, 88, 0};
constexpr RaisedDiagonal kDiagSteep = {{26852, 26853, 26854, 26855}, 64, kLimited, 38, {32, 36}, 120, 0};

// Two images keep boxes of their own wherever they are drawn.
constexpr TrackPieceRows<4> Diagonal(RaisedDiagonal p) { return RaisedDiagonalOwnBoxesPiece(kTrack, p, {26849,
                                     26853}); }
constexpr auto kDiagonals =
    RaisedDiagonalGentlePieces({kDiagFlat, kDiagGentle, kDiagFlatToGentle, kDiagGentleToFlat}, Diagonal);
// The steep pieces' partners' posts: extras 8, 17 and 24 (28 along y).
constexpr auto kSteepDiagonals = RaisedDiagonalSteepPieces(
    {kDiagGentleToSteep, kDiagSteepToGentle, kDiagSteep, {{{8, 8}}, {{17, 17}}, {{24, 28}}}}, Diagonal);

// The diagonals that raise one edge and their partners: no lift chain
// pictures, a plain post; the level ones' post tile covers a side corner.
constexpr TrackPieceRows<4> Run(const RaisedDiagonalRun& r) { return RaisedDiagonalRunPiece(kTrack, r); }
constexpr auto kFirstKind = kRaisedSideCornerFirstKind;
constexpr auto kSecondKind = kRaisedSideCornerSecondKind;
constexpr auto kNoSide = kRaisedNoSideCorner;
// first image, turned, box z, post height, clearance, side corner
constexpr auto kSecondDiagonals = TrackTypePieces<TrackPieceRows<4>>({
    {158, Run({26920, false, 0, 38, 48, kFirstKind})},
    {159, Run({26924, false, 0, 38, 48, kSecondKind})},
    {160, Run({26924, true, 0, 38, 48, kFirstKind})},
    {161, Run({26920, true, 0, 38, 48, kSecondKind})},
    {162, Run({26936, false, 8, 42, 64, kNoSide})},
    {163, Run({26940, false, 8, 42, 64, kNoSide})},
    {164, Run({26928, false, 8, 44, 72, kNoSide})},
    {165, Run({26932, false, 8, 44, 72, kNoSide})},
    {166, Run({26932, true, 8, 44, 72, kNoSide})},
    {167, Run({26928, true, 8, 44, 72, kNoSide})},
    {168, Run({26940, true, 8, 42, 64, kNoSide})},
    {169, Run({26936, true, 8, 42, 64, kNoSide})},
    {170, Run({26916, false, 0, 38, 48, kFirstKind})},
    {171, Run({26916, true, 0, 38, 48, kSecondKind})},
});

// ---- Stations and the trackside device ------------------------------------------------------

// The station track (the flat track's lift chain pictures) over the floor, on posts of type 11.
constexpr TrackStationScheme kStation = RaisedStationScheme(
    kTrack, {{TrackBoxImage(T::Track, 26604, 32, 20, 4, 0, 6, 0), TrackBoxImage(T::Track, 26605, 20, 32, 4, 6, 0, 0)},
                 {22461, 22462}, kPostType, 9, 3, 48});

// Track type 114, the kernel's: a fixed floor over the tile (in its own
// colours, a preview's too) on two posts, every segment, the flat track, its
// tunnel, then the device 3 up.
constexpr TrackSignalTrack kSignalTrack = {.track = {26602, 26603}, .postType = {kPostType, kPostType}, .lz = 4,
                                           .trackZ = kRailZ, .boxZ = 0, .tunnelType = 3, .tunnelLast = true,
                                           .clearance = 64, .plate = kTrackColourThirdPlain | kTrackPlateImage};

// ---- The map ------------------------------------------------------------------------------

constexpr int kRide73TrackTypes = 217;
constexpr TrackPaintMap<kRide73TrackTypes> MakeMap()
{
    TrackPaintMap<kRide73TrackTypes> map;
    map.DrawPieces<kOneTiles, kEdges, kLargeTurns, kFourTiles, kEighths, kDiagonals, kSteepDiagonals,
                   kSecondDiagonals>()
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(40, kTrackRowGroup<kTenLeft>)
        .Draw(41, kTrackRowGroup<kTenRight>)
        .Draw(52, kTrackRowGroup<kSide52>)
        .Draw(53, kTrackRowGroup<kSide53>)
        .Draw(54, kTrackRowGroup<kSide54>)
        .Draw(55, kTrackRowGroup<kSide55>)
        .Draw(56, kTrackRowGroup<kOverTheTop>)
        .Draw(58, kTrackRowGroup<kCurlLeft>)
        .Draw(59, kTrackRowGroup<kCurlRight>)
        .Draw(96, kTrackAnySequenceGroup<kWhole96>)
        .Draw(98, kTrackAnySequenceGroup<kWhole98>)
        .Draw({99, 216}, kTrackRowGroup<kFlat99>)
        .Draw(114, kTrackSignalGroup<kSignalTrack>)
        .Draw(126, kTrackRowGroup<kShaft126>)
        .Draw(128, kTrackRowGroup<kShaft128>)
        .Draw(129, kTrackAnySequenceGroup<kShaft129>)
        .Draw(130, kTrackAnySequenceGroup<kShaft130>)
        .Draw(131, kTrackRowGroup<kShaft131>)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide73PaintMap = MakeMap();
constexpr TrackImageRange kRide73Images[] = {
    {26602, 27175},              // the ride type's own pieces and their lift chain pictures
    kTrackStationEdgeImages,
    {22461, 22462},              // chained to the station track
    kTrackStationNarrowFloorImages,  // the station floors
    kTrackPlateImages,           // the floor under track type 114
    kTrackSignalImageRange,      // 114's posts and device
};

} // namespace

const TrackPieceTable kRide73PaintTable = kRide73PaintMap.Table(kRide73Images, std::size(kRide73Images));
