// Ride type 44: steel track on posts of type 3 that stand on every other
// tile, with vertical pieces and loops. Most of its pieces lie as ride type
// 90's do (ride90_shapes.h) and show pictures of its own: its painter set
// draws ride type 90's tables restyled by the kernel (TrackRestyled), each run
// of ride type 90's image numbers moved to ride type 44's, every post of type
// 3 and the tunnel types of track that pushes type 6 on the level. The level
// track, the stations, the pieces that rise steeply from the
// level, the signal piece, the vertical pieces, the loops' middle posts, the
// banked turns that rise out of a bank and the diagonals are its own.
//
// Sections: the painter set; level track and stations;
// one-tile pieces; special one-tile pieces; vertical pieces; multi-tile
// pieces; diagonal pieces; the map.
#include <array>
#include <cstddef>
#include <cstdint>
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
constexpr uint8_t kPostType = 3;

// ---- The painter set ----------------------------------------------------------------------

// Ride type 44's painter set is ride type 90's restyled (the kernel's
// TrackRestyled): each run of ride type 90's image numbers moved to the first
// of ride type 44's pictures of the same pieces, in the same order; every
// post of type 3; the tunnel types of track that pushes type 6 on the level
// (ride type 90's level track pushes tunnel type 0, its slopes 1, 2 and 12;
// ride type 44's 6, 7, 8 and 14); the slopes' lift-chain pictures 294 on.
constexpr std::array<TrackImageRun, 22> kImageRuns = {{
    {15059, 15086, 17233},    // the slopes 6, 9, 4, 7, 8, 5 and the walls of 7 and 8
    {15115, 15122, 17193},    // the banks 18, 19
    {15123, 15126, 17229},    // the banked level 32
    {15127, 15130, 17201},    // the walls of 18 and 19
    {15131, 15134, 17205},    // 24
    {15135, 15138, 17211},    // 25
    {15139, 15142, 17217},    // 26
    {15143, 15146, 17223},    // 27
    {15147, 15148, 17209},    // the walls of 24
    {15149, 15150, 17215},    // 25
    {15151, 15152, 17221},    // 26
    {15153, 15154, 17227},    // 27
    {15155, 15180, 17261},    // the four-tile turns 43 and 45
    {15181, 15208, 17417},    // the small half helices 88 and 90
    {15209, 15250, 17287},    // the seven-tile turns 16 and 22
    {15251, 15294, 17445},    // the large half helices 92 and 94
    {15295, 15366, 17345},    // the S-bends, the sloped seven-tile and four-tile turns
    {15423, 15454, 17631},    // the loops
    {15545, 15608, 17567},    // the turns onto the diagonal, level and banked
    {15609, 15672, 17931},    // the banked one-tile slopes
    {15673, 15712, 17995},    // the banked seven-tile turns that rise 64
    {15713, 15728, 18051},    // the banked four-tile turns that rise 32
}};
constexpr TrackRestyle kRestyle44 = {kImageRuns.data(), kImageRuns.size(), kPostType,
                                     {{{0, 6}, {1, 7}, {2, 8}, {12, 14}}}, 294};
// The set: posts of type 3; what the set draws from ride type 90's tables, restyled.
constexpr PainterSet kSet44 = {false, 4, kPostType, kPostType, &kRestyle44};

// ---- Level track and stations --------------------------------------------------------------

// A level piece: the image by axis in the track box, a checkered post, the
// centre line, a tunnel of type 6, clearance 32; the plain track's lift-chain
// pictures are one a direction.
constexpr TrackPieceRows<1> Level(const std::array<uint16_t, 2>& images, std::array<uint16_t, 4> chain, uint8_t alt)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[d];
        row.images[0] = TrackAlongImage(d, images[static_cast<size_t>(d & 1)]);
        row.supports[0] = TrackCheckeredPost(4, kPostType);
        row.blocked = AlongSegments(d);
        row.tunnels[0] = Tn(static_cast<uint8_t>(d & 1), 6);
        row.clearance = 32;
        row.chainOffset = chain[static_cast<size_t>(d)];
        row.altOffset = alt;
    }
    return piece;
}
constexpr auto kLevel = Level(kTrackSteelLevel, {{342, 342, 344, 344}}, 0);   // 17523-17526 on a lift chain
constexpr auto kLevels = TrackTypePieces<TrackPieceRows<1>>({
    {99, Level(kTrackSteelLevel99, {}, 0)},
    {216, Level(kTrackSteelLevel216, {}, 2)},
});

// A station: the track in a box 3 up, the base plate (third colour word), two
// posts, every segment, a tunnel of type 6; the strips beside the track, the
// fence, the edge and platform 9 and 11 up. The end piece draws the track of
// 216, two on while element byte 1 bit 5 is set.
constexpr TrackStationScheme Station()
{
    TrackStationScheme scheme{};
    for (int d = 0; d < 4; ++d) {
        const bool alongY = (d & 1) != 0;
        for (bool end : {false, true}) {
            TrackTileRow& row = end ? scheme.endFront.rows[d] : scheme.front.rows[d];
            const uint16_t image = (end ? kTrackSteelLevel216 : kTrackSteelStation)[alongY];
            row.images[0] = alongY ? TrackBoxImage(T::Track, image, 20, 32, 2, 6, 0, 3)
                                   : TrackBoxImage(T::Track, image, 32, 20, 2, 0, 6, 3);
            row.images[1] = TrackPlainImage(T::Third, kTrackStationPlates[alongY], 0, 0, 32, 32, 2);
            row.supports[0] = TrackPost(alongY ? 6 : 5, kPostType);
            row.supports[1] = TrackPost(alongY ? 7 : 8, kPostType);
            row.blocked = kSegmentsAll;
            row.tunnels[0] = Tn(alongY ? 1 : 0, 6);
            row.altOffset = end ? 2 : 0;
        }
    }
    scheme.images = &kTrackStationImagesAlike;
    scheme.railZ = 9;
    scheme.platformZ = 11;
    scheme.clearance = 32;
    return scheme;
}
constexpr TrackStationScheme kStation = Station();

// ---- One-tile pieces -----------------------------------------------------------------------

// The slopes and banks ride type 90 draws.
constexpr std::array<uint8_t, 13> kOneTileTypes = {{4, 5, 6, 7, 8, 9, 18, 19, 24, 25, 26, 27, 32}};
constexpr auto kOneTiles = OneTilesOf(kSet44, kOneTileTypes);
constexpr auto kBankedSlopes44 = BankedSlopeRows(kSet44);

// ---- Special one-tile pieces ---------------------------------------------------------------

// The pieces that rise steeply from the level (62, 63; 132 falls into the
// level): the image and, where the piece stands up, a second one whose box
// the first one's struct anchors; a post on every tile, the centre line, one
// tunnel. 62 and 63 show lift-chain pictures 12 on.
struct SteepStartRow {
    UprightImage images[2];
    TrackTunnel tunnel;
};
struct SteepStart {
    uint8_t extra;
    uint8_t clearance;
    uint8_t chain;
    std::array<SteepStartRow, 4> rows;
};
constexpr TrackPieceRows<1> SteepStartRows(const SteepStart& p)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const SteepStartRow& r = p.rows[static_cast<size_t>(d)];
        TrackTileRow& row = piece.rows[d];
        for (int i = 0; i < 2; ++i) {
            const UprightImage& u = r.images[i];
            if (u.image != 0)
                row.images[i] = TrackBoxImage(T::Track, u.image, u.lx, u.ly, u.lz, u.bx, u.by, u.bz);
        }
        if (r.images[1].image != 0)
            row.images[0].flags = kTrackImageTopParent;
        row.supports[0] = TrackPost(4, kPostType, p.extra);
        row.blocked = AlongSegments(d);
        row.tunnels[0] = r.tunnel;
        row.clearance = p.clearance;
        row.chainOffset = p.chain;
    }
    return piece;
}
constexpr UprightImage FlatAlongX(uint16_t image) { return {image, 32, 27, 5, 0, 2, 0}; }
constexpr UprightImage FlatAlongY(uint16_t image) { return {image, 27, 32, 5, 2, 0, 0}; }
constexpr UprightImage UpAlongY(uint16_t image) { return {image, 24, 1, 44, 4, 29, 2}; }
constexpr UprightImage UpAlongX(uint16_t image) { return {image, 1, 24, 44, 29, 4, 2}; }
constexpr UprightImage WallAlongY(uint16_t image) { return {image, 2, 32, 44, 4, 0, 0}; }
constexpr UprightImage WallAlongX(uint16_t image) { return {image, 32, 2, 44, 0, 4, 0}; }
constexpr auto kLevelToSteep = SteepStartRows({1, 64, 12, {{
    {{FlatAlongX(17489), kNone}, Tn(0, 6)},
    {{UpAlongY(17490), WallAlongY(17493)}, Tn(1, 8, 24)},
    {{UpAlongX(17491), WallAlongX(17494)}, Tn(0, 8, 24)},
    {{FlatAlongY(17492), kNone}, Tn(1, 6)},
}}});  // 62
constexpr auto kGentleToSteep = SteepStartRows({16, 72, 12, {{
    {{FlatAlongX(17495), kNone}, Tn(0, 7, -8)},
    {{UpAlongY(17496), WallAlongY(17499)}, Tn(1, 6, 24)},
    {{UpAlongX(17497), WallAlongX(17500)}, Tn(0, 6, 24)},
    {{FlatAlongY(17498), kNone}, Tn(1, 7, -8)},
}}});  // 63
constexpr auto kSteepToGentle = SteepStartRows({16, 72, 0, {{
    {{UpAlongX(17519), WallAlongX(17522)}, Tn(0, 6, 24)},
    {{FlatAlongY(17520), kNone}, Tn(1, 7, -8)},
    {{FlatAlongX(17517), kNone}, Tn(0, 7, -8)},
    {{UpAlongY(17518), WallAlongY(17521)}, Tn(1, 6, 24)},
}}});  // 132

// The steep pieces that turn a quarter while they climb (96, 98), on ride
// type 90's layout but without its wall in direction 2.
constexpr auto kSteepTurnRight = SteepTurnRows({{
    {17329, {Tn(0, 7, -8), Tn(1, 7, 56)}},
    {17330, {Tn(0, 8, 56), kNoTunnel}},
    {17331, {kNoTunnel, kNoTunnel}},
    {17332, {Tn(1, 7, -8), kNoTunnel}},
}}, false);  // 96
constexpr auto kSteepTurnLeft = SteepTurnRows({{
    {17337, {Tn(0, 7, 56), Tn(1, 7, -8)}},
    {17338, {Tn(0, 8, -8), kNoTunnel}},
    {17339, {kNoTunnel, kNoTunnel}},
    {17340, {Tn(1, 7, 56), kNoTunnel}},
}}, false);  // 98

// Track type 114: the kernel's, on posts of type 3.
constexpr TrackSignalTrack kSignalTrack = TrackSignalTrackOnPosts(kPostType);

// ---- Vertical pieces -----------------------------------------------------------------------

constexpr auto kVertical128 = Upright({{
    {{{17555, 32, 20, 4, 0, 6, 0}, kNone}, Shaft(56), Tn(0, 7, -8)},
    {{{17556, 20, 2, 56, 6, 24, 0}, kNone}, Shaft(56), kNoTunnel},
    {{{17557, 2, 20, 56, 24, 6, 0}, kNone}, Shaft(56), kNoTunnel},
    {{{17558, 20, 32, 4, 6, 0, 0}, kNone}, Shaft(56), Tn(1, 7, -8)},
}}, 56);
constexpr auto kVertical129 = TrackReuse<1>(kVertical128, 2, {{0}});
constexpr auto kVertical130 = Upright({{
    {{{17559, 32, 20, 4, 0, 6, 8}, kNone}, kNoTunnel, kNoTunnel},
    {{{17560, 20, 2, 32, 6, 24, 8}, kNone}, kNoTunnel, Tn(1, 8, 48)},
    {{{17561, 2, 20, 32, 24, 6, 8}, kNone}, kNoTunnel, Tn(0, 8, 48)},
    {{{17562, 20, 32, 4, 6, 0, 8}, kNone}, kNoTunnel, kNoTunnel},
}}, 80);
constexpr auto kVertical131 = TrackReuse<1>(kVertical130, 2, {{0}});
constexpr auto kVerticals = TrackTypePieces<TrackPieceRows<1>>({
    // One-tile pieces in thin upright boxes, without supports (ride type 90's
    // builder). 126, 128, 249 and 250 are two tiles long and draw on their first
    // only; 129 and 130 draw whatever sequence they get.
    {126, Upright({{
        {{{17563, 2, 20, 32, 4, 6, 8}, kNone}, Shaft(32), kNoTunnel},
        {{{17564, 20, 2, 32, 6, 24, 8}, kNone}, Shaft(32), kNoTunnel},
        {{{17565, 2, 20, 32, 24, 6, 8}, kNone}, Shaft(32), kNoTunnel},
        {{{17566, 20, 2, 32, 6, 4, 8}, kNone}, Shaft(32), kNoTunnel},
    }}, 32)},
    {249, Upright({{
        {{{18035, 2, 20, 64, 4, 6, 8}, kNone}, Shaft(96), kNoTunnel},
        {{{18036, 20, 2, 64, 6, 4, 8}, {18044, 20, 2, 64, 6, 24, 8}}, Shaft(96), kNoTunnel},
        {{{18045, 2, 20, 64, 24, 6, 8}, kNone}, Shaft(96), kNoTunnel},
        {{{18038, 20, 2, 64, 6, 4, 8}, {18046, 20, 2, 64, 6, 24, 8}}, Shaft(96), kNoTunnel},
    }}, 96)},
    {250, Upright({{
        {{{18039, 2, 20, 64, 4, 6, 8}, {18047, 2, 20, 64, 24, 6, 8}}, Shaft(96), kNoTunnel},
        {{{18048, 20, 2, 64, 6, 24, 8}, kNone}, Shaft(96), kNoTunnel},
        {{{18041, 2, 20, 64, 4, 6, 8}, {18049, 2, 20, 64, 24, 6, 8}}, Shaft(96), kNoTunnel},
        {{{18042, 20, 2, 64, 6, 4, 8}, kNone}, Shaft(96), kNoTunnel},
    }}, 96)},
});

// ---- Multi-tile pieces ---------------------------------------------------------------------

constexpr MultiTilePieces kMultiTile = MultiTilePiecesOf(kSet44);

// The loops on ride type 90's layout, with posts under the second and the
// second-last tile too: their extras by loop and direction.
constexpr uint8_t kLoopMiddleExtras[2][2][2] = {{{20, 16}, {11, 10}}, {{8, 10}, {16, 20}}};   // 40, 41
constexpr TrackPieceRows<10> Loop44(std::array<LoopTile, 20> tiles, int loop)
{
    for (int d = 0; d < 2; ++d) {
        tiles[static_cast<size_t>(d * 10 + 1)].extra = kLoopMiddleExtras[loop][d][0];
        tiles[static_cast<size_t>(d * 10 + 8)].extra = kLoopMiddleExtras[loop][d][1];
    }
    return Styled(kSet44, Loop(tiles, 0));
}
constexpr auto kLoopLeft = Loop44(kLoopLeftTiles, 0);
constexpr auto kLoopRight = Loop44(kLoopRightTiles, 1);

constexpr auto kBankedSlopedTurnLeft44 = Styled(kSet44, kBankedSlopedTurnLeft);     // 221
constexpr auto kBankedSlopedTurnRight44 = Styled(kSet44, kBankedSlopedTurnRight);   // 222
constexpr auto kSmallBankedTurnUp44 = Styled(kSet44, kSmallBankedTurnUp);           // 218
constexpr auto kSmallBankedTurnDown44 = Styled(kSet44, kSmallBankedTurnDown);       // 220

// The four-tile turns that rise 24 out of a bank (179) or fall 24 into one
// (181), on the layout of track type 43: images on the end tiles only (base
// + 2 direction + 0, 1), added plainly; a post without extra (but for one);
// tunnels of type 6 at the level end and 8 at the sloped end; in one
// direction a wall 27 high behind an end tile, where the track is banked.
struct BankTurn {
    uint16_t base;
    bool falling;
    uint8_t wallTile;          // in direction 2
    uint16_t wall;
    uint8_t raisedExtra;       // the post's extra in direction 2, tile 3
};
constexpr TrackPieceRows<4> BankTurnRows(const BankTurn& p)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            const TrackQuarterTile& t = kTrackQuarterTurnTiles[static_cast<size_t>(d * 4 + s)];
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 4 + s)];
            const bool end = s == 0 || s == 3;
            row.clearance = end ? 64 : 48;
            if (!end)
                continue;
            const uint16_t image = static_cast<uint16_t>(p.base + 2 * d + (s == 3 ? 1 : 0));
            row.images[0] = TrackPlainImage(T::Track, image, t.bx, t.by, t.lx, t.ly, 4);
            if (d == 2 && s == p.wallTile)
                row.images[1] = TrackAt(EdgeImage(t.lx == 32, p.wall, 27), t.bx, t.by);
            row.supports[0] = TrackPost(4, kPostType, d == 2 && s == 3 ? p.raisedExtra : 0);
            row.blocked = t.blocked;
            if (t.tunnelSide != NT)
                row.tunnels[0] = Tn(t.tunnelSide, (s == 0) != p.falling ? 6 : 8);
        }
    return piece;
}
constexpr auto kBankTurnUp = BankTurnRows({17751, false, 0, 17767, 2});      // 179
constexpr auto kBankTurnDown = BankTurnRows({17759, true, 3, 17768, 0});     // 181

// ---- Diagonal pieces -----------------------------------------------------------------------

// The diagonals on ride type 90's layout with ride type 44's pictures, posts
// and heights; the pieces that climb or fall show lift-chain pictures 70 on.
// The steep diagonals' posts reach further in directions 1 and 3 (extraOdd),
// and the pieces between the level and the steep slope stand 5 high.
struct Diagonal44 {
    uint8_t trackType;
    DiagonalPiece piece;
    uint8_t extraOdd;       // 0: the piece's extra
    uint8_t lz;
};
constexpr Diagonal44 Dg(uint8_t type, std::array<uint16_t, 4> images, TrackSupport support, uint8_t extra,
                        uint8_t clearance, bool chain, int8_t small = -1, uint8_t extraOdd = 0, uint8_t lz = 4)
{
    return {type, {{images[0], images[1], images[2], images[3]}, {0, 0, 0, 0}, support, extra, clearance, chain, -1, -1,
                   0, 0, 0, small},
            extraOdd, lz};
}
// A banked diagonal: an image over the track in one direction (or the track thin, 27 up).
constexpr Diagonal44 Bk(uint8_t type, std::array<uint16_t, 4> images, TrackSupport support, uint8_t extra,
                        uint8_t clearance, int8_t thin, int8_t upperDirection, uint16_t upper, int8_t upperZ)
{
    return {type, {{images[0], images[1], images[2], images[3]}, {0, 0, 0, 0}, support, extra, clearance, false, thin,
                   upperDirection, upper, 0, upperZ, -1},
            0, 4};
}
constexpr std::array<Diagonal44, 31> kDiagonalPieces44 = {{
    Dg(141, {{17825, 17826, 17827, 17828}}, kPost, 0, 32, true),
    Dg(142, {{17837, 17838, 17839, 17840}}, kLimited, 8, 56, true),
    Dg(143, {{17849, 17850, 17851, 17852}}, kLimited, 32, 104, true, -1, 36),
    Dg(144, {{17829, 17830, 17831, 17832}}, kLimited, 0, 48, true),
    Dg(145, {{17841, 17842, 17843, 17844}}, kLimited, 16, 72, true),
    Dg(146, {{17845, 17846, 17847, 17848}}, kLimited, 21, 72, true, 1),
    Dg(147, {{17833, 17834, 17835, 17836}}, kLimited, 4, 56, true),
    Dg(148, {{17839, 17840, 17837, 17838}}, kLimited, 8, 56, true),
    Dg(149, {{17851, 17852, 17849, 17850}}, kLimited, 24, 104, true, -1, 28),
    Dg(150, {{17835, 17836, 17833, 17834}}, kLimited, 4, 56, true),
    Dg(151, {{17847, 17848, 17845, 17846}}, kLimited, 17, 72, true, 3),
    Dg(152, {{17843, 17844, 17841, 17842}}, kLimited, 8, 72, true),
    Dg(153, {{17831, 17832, 17829, 17830}}, kLimited, 0, 48, true),
    Dg(154, {{17853, 17854, 17855, 17856}}, kLimited, 5, 64, true, -1, 0, 5),
    Dg(155, {{17857, 17858, 17859, 17860}}, kLimited, 16, 72, true, -1, 0, 5),
    Dg(156, {{17859, 17860, 17857, 17858}}, kLimited, 16, 72, true, -1, 0, 5),
    Dg(157, {{17855, 17856, 17853, 17854}}, kLimited, 5, 64, true, -1, 0, 5),
    Bk(158, {{17865, 17866, 17867, 17868}}, kPost, 0, 32, -1, 0, 17869, 27),
    Bk(159, {{17870, 17871, 17872, 17873}}, kPost, 0, 32, -1, 2, 17874, 27),
    Bk(160, {{17872, 17873, 17870, 17871}}, kPost, 0, 32, -1, 0, 17874, 27),
    Bk(161, {{17867, 17868, 17865, 17866}}, kPost, 0, 32, -1, 2, 17869, 27),
    Bk(162, {{17885, 17886, 17887, 17888}}, kLimited, 0, 48, -1, 0, 17889, 35),
    Bk(163, {{17890, 17891, 17892, 17893}}, kLimited, 0, 48, -1, 2, 17894, 35),
    Bk(164, {{17875, 17876, 17877, 17878}}, kLimited, 4, 56, -1, 0, 17879, 35),
    Bk(165, {{17880, 17881, 17882, 17883}}, kLimited, 4, 56, -1, 2, 17884, 35),
    Bk(166, {{17882, 17883, 17880, 17881}}, kLimited, 4, 56, -1, 0, 17884, 35),
    Bk(167, {{17877, 17878, 17875, 17876}}, kLimited, 4, 56, -1, 2, 17879, 35),
    Bk(168, {{17892, 17893, 17890, 17891}}, kLimited, 0, 48, -1, 0, 17894, 35),
    Bk(169, {{17887, 17888, 17885, 17886}}, kLimited, 0, 48, -1, 2, 17889, 35),
    Bk(170, {{17861, 17862, 17863, 17864}}, kPost, 0, 32, 0, -1, 0, 0),
    Bk(171, {{17863, 17864, 17861, 17862}}, kPost, 0, 32, 2, -1, 0, 0),
}};
constexpr std::array<TrackPieceRows<4>, 31> Diagonals()
{
    std::array<TrackPieceRows<4>, 31> pieces{};
    for (size_t i = 0; i < kDiagonalPieces44.size(); ++i) {
        const Diagonal44& p = kDiagonalPieces44[i];
        TrackPieceRows<4> piece = Diagonal(kSet44, p.piece);
        for (size_t r = 0; r < piece.rows.size(); ++r) {
            TrackTileRow& row = piece.rows[r];
            const bool odd = ((r / 4) & 1) != 0;
            if (p.extraOdd != 0 && odd && row.supports[0].kind != TrackSupport::None)
                row.supports[0].extra = p.extraOdd;
            if (row.chainOffset != 0)
                row.chainOffset = 70;
            if (row.images[0].call != TrackImageCall::None && row.images[0].lz == 4)
                row.images[0].lz = p.lz;
        }
        pieces[i] = piece;
    }
    return pieces;
}
constexpr auto kDiagonals = Diagonals();

// ---- The map -------------------------------------------------------------------------------

template <const auto& Piece>
constexpr const TrackPaintGroup& Rows = kTrackRowGroup<Piece>;

constexpr int kRide44TrackTypes = 253;
constexpr TrackPaintMap<kRide44TrackTypes> MakeMap()
{
    TrackPaintMap<kRide44TrackTypes> map;
    DrawMultiTilePieces<kMultiTile>(map);
    map.DrawEach<kOneTiles>(kOneTileTypes)
        .DrawEach<kBankedSlopes44>(kBankedSlopes)
        .DrawEach<kDiagonals>(kDiagonalPieces44)
        .DrawPieces<kLevels, kVerticals>()
        .Draw(0, Rows<kLevel>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(40, Rows<kLoopLeft>)
        .Draw(41, Rows<kLoopRight>)
        .Draw(62, Rows<kLevelToSteep>)
        .Draw(63, Rows<kGentleToSteep>)
        .Draw(96, Rows<kSteepTurnRight>)
        .Draw(98, Rows<kSteepTurnLeft>)
        .Draw(114, kTrackSignalGroup<kSignalTrack>)
        .Draw(128, Rows<kVertical128>)
        .Draw(129, kTrackAnySequenceGroup<kVertical129>)
        .Draw(130, kTrackAnySequenceGroup<kVertical130>)
        .Draw(131, Rows<kVertical131>)
        .Draw(132, Rows<kSteepToGentle>)
        .Draw(179, Rows<kBankTurnUp>)
        .Draw(181, Rows<kBankTurnDown>)
        .Draw(218, Rows<kSmallBankedTurnUp44>)
        .Draw(220, Rows<kSmallBankedTurnDown44>)
        .Draw(221, Rows<kBankedSlopedTurnLeft44>)
        .Draw(222, Rows<kBankedSlopedTurnRight44>)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide44PaintMap = MakeMap();
constexpr TrackImageRange kRide44Images[] = {
    {17181, 18066},              // the ride type's own pieces
    kTrackStationPlateImages,    // the base plate under the station track
    kTrackStationAlikeEdgeImages,
    kTrackPlatformEdgeImages,    // the platform edges
    kTrackPlateImages,           // the plate under track type 114
    kTrackSignalImageRange,      // its signal posts and signals
};

} // namespace

const TrackPieceTable kRide44PaintTable = kRide44PaintMap.Table(kRide44Images, std::size(kRide44Images));
