// Ride type 52: a complete coaster of timber. Every piece is drawn as image
// pairs: the timber structure (the track colour word with the supports colour
// as its primary colour), then the rails as its child (+ 870, the track
// colour word). Every tile stands on block supports; the slopes hang a top
// piece on the blocks, chained behind the track on the steep pieces'
// directions 1 and 2. The gentle pieces seen side on (directions 1 and 2)
// add a second pair for the near timber; the lift chain moves the level
// track, the gentle pieces and the plain diagonals onto pictures of their
// own. The turns, S-bends, diagonals and helices are tables of tiles over a
// few layouts; the helices stand on blocks where the ground lies below them
// and on posts elsewhere; the loops are single pictures on posts; the water
// section shows the terrain's water over its track.
#include <array>
#include <iterator>

#include "core/world/map.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/terrain_paint.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;

// The rails of a pair are the timber's picture + 870.
constexpr uint16_t kRails = 870;
constexpr uint8_t kChain = 34;    // the gentle pieces' chain pictures

// ---- Tables -------------------------------------------------------------------------------

constexpr TrackImage Pair(uint16_t image, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx, int8_t by, int16_t bz,
                          int8_t ox = 0, int8_t oy = 0)
{
    return TrackPairImage(image, kRails, ox, oy, lx, ly, lz, bx, by, bz);
}
// The first pair of a one-tile piece along x (directions 0, 2) or y (1, 3),
// and the second pair (the near timber) across its far side.
constexpr TrackImage First(int d, uint16_t image)
{
    return (d & 1) ? Pair(image, 25, 32, 3, 3, 0, 0) : Pair(image, 32, 25, 3, 0, 3, 0);
}
constexpr TrackImage Second(int d, uint16_t image)
{
    return (d & 1) ? Pair(image, 1, 32, 10, 26, 0, 5) : Pair(image, 32, 1, 10, 0, 26, 5);
}
constexpr TrackSupportCall Blocks(int d, uint8_t top = 0)
{
    return TrackBlocks(static_cast<uint8_t>(d & 1), top);
}
constexpr uint8_t kNoBlocks = kTrackNoBlocks;   // a tile without block supports
constexpr uint16_t S(std::initializer_list<int> segments) { return TrackSegments(segments); }

// The level pieces: one pair set in by 2 across the track.
struct LevelPiece {
    uint16_t images[4];
    uint8_t altOffset;    // added while element byte 1 bit 5 is set
};
constexpr TrackPieceRows<1> Level(const LevelPiece& p)
{
    return TrackStandardPiece(kTrackShapeLevelTunnel6, [&](int d) {
        TrackTileRow row{};
        row.images[0] = (d & 1) ? Pair(p.images[d], 25, 32, 3, 3, 0, 0, 2, 0) : Pair(p.images[d], 32, 25, 3, 0, 3, 0, 0, 2);
        row.supports[0] = Blocks(d);
        row.blocked = kSegmentsAll;
        row.altOffset = p.altOffset;
        return row;
    });
}
constexpr auto kFlat = Level({{23792, 23793, 23792, 23793}, 0});        // 0
constexpr auto kFlatChain = Level({{23788, 23789, 23790, 23791}, 0});   // 0 on a lift chain
constexpr auto kFlat99 = Level({{23794, 23795, 23794, 23795}, 0});      // 99
constexpr auto kFlat216 = Level({{23796, 23797, 23796, 23797}, 2});     // 216

// A straight one-tile piece: the first pair, the second where given, the
// block supports with the top piece top + d (none when top is 0), the shape's
// tunnel and clearance.
struct OneTilePiece {
    uint16_t first[4];
    uint16_t second[4];   // 0: none
    uint8_t top;          // the top piece in direction 0 (direction d takes top + d); 0: none
    TrackStandardShape shape;
    uint8_t chain;
};
constexpr TrackPieceRows<1> OneTile(const OneTilePiece& p)
{
    return TrackStandardPiece(p.shape, [&](int d) {
        TrackTileRow row{};
        row.images[0] = First(d, p.first[d]);
        if (p.second[d] != 0)
            row.images[1] = Second(d, p.second[d]);
        row.supports[0] = Blocks(d, p.top != 0 ? static_cast<uint8_t>(p.top + d) : 0);
        row.blocked = kSegmentsAll;
        row.chainOffset = p.chain;
        return row;
    });
}

// The steep pieces in directions 1 and 2 stand upright before the viewer:
// the first pair hangs the top piece, the second (7 and 8) is the timber
// behind it.
struct SteepSide {
    TrackImage first[2];    // directions 1, 2
    TrackImage second[2];
};
constexpr TrackPieceRows<1> Steep(const OneTilePiece& p, const SteepSide& side)
{
    TrackPieceRows<1> piece = OneTile(p);
    for (int d : {1, 2}) {
        TrackTileRow& row = piece.rows[d];
        row.images[0] = side.first[d - 1];
        row.images[0].flags = kTrackImageTopParent;
        row.images[1] = side.second[d - 1];
    }
    return piece;
}

// Slopes: track type, first pairs, second pairs, top pieces, shape.
constexpr auto kLevelUp = OneTile({{23576, 23577, 23578, 23579}, {0, 23604, 23605, 0}, 1,
                                   kTrackShapeLevelToGentleTunnel6, kChain});     // 6
constexpr auto kUpLevel = OneTile({{23580, 23581, 23582, 23583}, {0, 23606, 23607, 0}, 5,
                                   kTrackShapeGentleToLevelTunnel6, kChain});     // 9
constexpr auto kUp = OneTile({{23584, 23585, 23586, 23587}, {0, 23608, 23609, 0}, 9, kTrackShapeGentleTunnel6,
                              kChain});                                          // 4
constexpr auto kUpSteep = Steep({{23588, 0, 0, 23593}, {}, 13, kTrackShapeGentleSteepTunnel6, 0},
                                {{Pair(23590, 24, 2, 44, 4, 28, 2), Pair(23592, 2, 24, 44, 28, 4, 2)},
                                 {Pair(23589, 2, 32, 44, 4, 0, 0), Pair(23591, 32, 2, 44, 0, 4, 0)}});   // 7
constexpr auto kSteepUp = Steep({{23594, 0, 0, 23599}, {}, 17, kTrackShapeGentleSteepTunnel6, 0},
                                {{Pair(23596, 1, 24, 62, 28, 4, -16), Pair(23598, 24, 1, 62, 4, 28, -16)},
                                 {Pair(23595, 2, 32, 44, 4, 0, 0), Pair(23597, 32, 2, 44, 0, 4, 0)}});   // 8
constexpr auto kSteep = Steep({{23600, 0, 0, 23603}, {}, 21, kTrackShapeSteepTunnel6, 0},
                              {{Pair(23601, 24, 2, 94, 4, 28, -16), Pair(23602, 2, 24, 94, 28, 4, -16)}, {}});  // 5

// Banks: the level pieces that roll into a bank and the banked level piece
// (no top piece), and the banked slopes with the supports of the unbanked
// slope of their family.
constexpr auto kToBankA = OneTile({{23536, 23537, 23538, 23539}, {0, 23564, 0, 23565}, 0,
                                   kTrackShapeLevelTunnel6, 0});                   // 18
constexpr auto kToBankB = OneTile({{23540, 23541, 23542, 23543}, {23575, 0, 23566, 0}, 0,
                                   kTrackShapeLevelTunnel6, 0});                   // 19
constexpr auto kBankA = OneTile({{23544, 23545, 23546, 23547}, {}, 0, kTrackShapeLevelTunnel6, 0});   // 32
struct BankedSlope {
    uint8_t trackType;
    uint16_t first;       // direction 0's; the others follow
    uint16_t second;      // direction 1's, then 2's; 0 none
    uint8_t family;       // the unbanked slope it is drawn like: 6, 9 or 4
};
constexpr std::array<BankedSlope, 16> kBankedSlopes = {{
    {24, 23556, 23571, 6}, {25, 23560, 23573, 6}, {26, 23548, 23567, 9}, {27, 23552, 23569, 9},
    {241, 24268, 24284, 6}, {242, 24272, 24286, 6}, {243, 24276, 24288, 9}, {244, 24280, 24290, 9},
    {233, 24320, 24336, 6}, {234, 24324, 24338, 6}, {235, 24328, 24340, 9}, {236, 24332, 24342, 9},
    {225, 24304, 0, 4}, {226, 24308, 0, 4}, {227, 24312, 0, 4}, {228, 24316, 0, 4},
}};
constexpr std::array<TrackPieceRows<1>, 16> MakeBankedSlopes()
{
    std::array<TrackPieceRows<1>, 16> pieces{};
    for (size_t i = 0; i < kBankedSlopes.size(); ++i) {
        const BankedSlope& b = kBankedSlopes[i];
        OneTilePiece p{};
        for (int d = 0; d < 4; ++d)
            p.first[d] = static_cast<uint16_t>(b.first + d);
        if (b.second != 0) {
            p.second[1] = b.second;
            p.second[2] = static_cast<uint16_t>(b.second + 1);
        }
        p.top = b.family == 6 ? 1 : b.family == 9 ? 5 : 9;
        p.shape = b.family == 6   ? kTrackShapeLevelToGentleTunnel6
                  : b.family == 9 ? kTrackShapeGentleToLevelTunnel6
                                  : kTrackShapeGentleTunnel6;
        pieces[i] = OneTile(p);
    }
    return pieces;
}
constexpr auto kBankedSlopePieces = MakeBankedSlopes();

// Stations: the pair set across the piece, blocks, every segment, tunnel
// type 6; the end piece (track type 1) moves on by 2 while element byte 1
// bit 5 is set. The edges are the shared ones, at 9 and 11 up.
constexpr TrackPieceRows<1> StationFront(uint16_t along, uint16_t across, uint8_t altOffset)
{
    return TrackStandardPiece(kTrackShapeLevelTunnel6, [&](int d) {
        TrackTileRow row{};
        row.images[0] = (d & 1) ? Pair(across, 27, 32, 3, 2, 0, 0, 2, 0) : Pair(along, 32, 27, 3, 0, 2, 0, 0, 2);
        row.supports[0] = Blocks(d);
        row.blocked = kSegmentsAll;
        row.altOffset = altOffset;
        return row;
    });
}
constexpr TrackStationScheme kStation =
    TrackStationSchemeOf(StationFront(24016, 24017, 0), StationFront(23800, 23801, 2), 9, 11, 32);

// The banked one-tile slopes 110 and 111: track type 4's rows with other
// pictures, the top piece hung from the first pair in directions 1 and 2.
constexpr TrackPieceRows<1> BankedGentle(uint16_t first, uint16_t second)
{
    TrackPieceRows<1> piece = OneTile({{first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2),
                                        static_cast<uint16_t>(first + 3)},
                                       {0, second, static_cast<uint16_t>(second + 1), 0}, 9, kTrackShapeGentleTunnel6, 0});
    piece.rows[1].images[0].flags = kTrackImageTopParent;
    piece.rows[2].images[0].flags = kTrackImageTopParent;
    return piece;
}
constexpr auto kBankedUpA = BankedGentle(24292, 24300);   // 110
constexpr auto kBankedUpB = BankedGentle(24296, 24302);   // 111

// The one-tile steep turns 96 and 98: two pairs over the tile, the second 99
// up, no supports, a tunnel at each end that meets a tile side 0 or 1 (the
// low end 8 down, the high end 56 up).
struct SteepTurn {
    uint16_t images[4];
    TrackTunnel tunnels[4][2];
};
constexpr TrackPieceRows<1> SteepOneTileTurn(const SteepTurn& t)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[d];
        row.images[0] = Pair(t.images[d], 28, 28, 4, 2, 2, 0);
        row.images[1] = Pair(static_cast<uint16_t>(t.images[d] + 8), 28, 28, 2, 2, 2, 99);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = t.tunnels[d][0];
        row.tunnels[1] = t.tunnels[d][1];
        row.clearance = 104;
    }
    return piece;
}
constexpr auto kSteepTurnRight = SteepOneTileTurn({{24256, 24257, 24258, 24259},
                                                   {{TrackTn(0, 7, -8), TrackTn(1, 7, 56)},
                                                    {TrackTn(0, 8, 56), kNoTunnel},
                                                    {kNoTunnel, kNoTunnel},
                                                    {TrackTn(1, 7, -8), kNoTunnel}}});   // 96
constexpr auto kSteepTurnLeftDown = SteepOneTileTurn({{24255, 24252, 24253, 24254},
                                                      {{TrackTn(0, 7, 56), TrackTn(1, 7, -8)},
                                                       {TrackTn(0, 8, -8), kNoTunnel},
                                                       {kNoTunnel, kNoTunnel},
                                                       {TrackTn(1, 7, 56), kNoTunnel}}});   // 98

// Track type 114: the level track whatever the lift chain, tunnel type 9,
// then the device beside it (third colour word, 16 up) and clearance 48.
constexpr TrackPieceRows<1> MakeSignalTrack()
{
    TrackPieceRows<1> piece = kFlat;
    for (int d = 0; d < 4; ++d) {
        piece.rows[d].tunnels[0].type = 9;
        piece.rows[d].clearance = 0;
    }
    return piece;
}
constexpr auto kSignalTrack = MakeSignalTrack();
constexpr std::array<TrackSignalImages, 4> MakeSignals()
{
    std::array<TrackSignalImages, 4> signals = kTrackSignalImages;
    constexpr uint16_t kSignal[4] = {23526, 23527, 23524, 23525};
    for (int d = 0; d < 4; ++d) {
        signals[d].post = static_cast<uint16_t>(23532 + d);
        signals[d].signal = kSignal[d];
    }
    return signals;
}
constexpr auto kSignals = MakeSignals();

// ---- Diagonal pieces ----------------------------------------------------------------------

// A diagonal piece over 2 x 2 tiles: the image tile draws the whole piece from
// the block's shared corner (first picture base + d, and in directions 0 and
// 2, where it is a side tile, an upper picture base + 4 or + 5 at upperZ);
// the side tiles stand on block supports of styles 2 to 5, at the element's
// height or 16 above on the pieces that climb from their start; every tile
// sets every segment and the clearance.
struct DiagonalPiece {
    uint8_t trackType;
    uint16_t base;
    int16_t upperZ;
    bool aboveBase;
    uint8_t clearance;
    uint8_t chain;        // added on a lift chain
};
constexpr TrackPieceRows<4> Diagonal(const DiagonalPiece& p)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackTileRow& row = piece.rows[d * 4 + s];
            int style = -1;
            if (s == 1)
                style = 2 + d;
            if (s == 2)
                style = 2 + ((d + 2) & 3);
            if (s == kTrackDiagonalImageTile[d]) {
                row.images[0] = Pair(static_cast<uint16_t>(p.base + d), 32, 32, 3, -16, -16, 0, -16, -16);
                if ((d & 1) == 0)
                    row.images[1] = Pair(static_cast<uint16_t>(p.base + 4 + d / 2), 32, 32, 1, -16, -16, p.upperZ, -16, -16);
            }
            if (style >= 0)
                row.supports[0] = p.aboveBase ? TrackBlocksAboveBase(static_cast<uint8_t>(style), 16)
                                              : TrackBlocks(static_cast<uint8_t>(style));
            row.blocked = kSegmentsAll;
            row.clearance = p.clearance;
            row.chainOffset = p.chain;
        }
    return piece;
}
// The pieces with pictures of their own; the others are these run the other way.
constexpr std::array<DiagonalPiece, 14> kDiagonals = {{
    {141, 24048, 27, false, 32, 42}, {142, 24066, 43, true, 56, 42}, {143, 24084, 91, true, 104, 0},
    {144, 24054, 35, false, 48, 42}, {145, 24072, 59, true, 72, 0},  {146, 24078, 59, true, 72, 0},
    {147, 24060, 35, true, 56, 42},
    {170, 24114, 27, false, 32, 0},  {158, 24120, 27, false, 32, 0}, {159, 24126, 27, false, 32, 0},
    {162, 24144, 35, false, 48, 0},  {163, 24150, 35, false, 48, 0}, {164, 24132, 35, true, 56, 0},
    {165, 24138, 35, true, 56, 0},
}};
constexpr std::array<TrackPieceRows<4>, 14> MakeDiagonals()
{
    std::array<TrackPieceRows<4>, 14> pieces{};
    for (size_t i = 0; i < kDiagonals.size(); ++i)
        pieces[i] = Diagonal(kDiagonals[i]);
    // 146's picture in direction 1 sits in a box of its own at the tile's origin.
    pieces[5].rows[1 * 4 + 3].images[0] = Pair(24079, 16, 16, 3, 0, 0, 0, -16, -16);
    return pieces;
}
constexpr auto kDiagonalPieces = MakeDiagonals();

// ---- Turns to and from the diagonal -------------------------------------------------------

// A tile of track type 133 or 134: the picture and its box (0: none), the
// second picture 27 up and its box (0: none), the block style (kNoBlocks:
// none), the tunnel side at the axis end.
struct ToDiagonalTile {
    uint16_t first;
    uint8_t lx, ly;
    int8_t bx, by;
    uint16_t second;
    uint8_t sx, sy;
    int8_t sbx, sby;
    uint8_t style;
    uint8_t tunnelSide = kTrackNoTunnel;
};
constexpr uint8_t N = kNoBlocks;
constexpr ToDiagonalTile kToDiagonalLeft[4][5] = {   // 133
    {{24180, 32, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {24181, 32, 16, 0, 0, 0, 0, 0, 0, 0, 0},
     {24182, 16, 16, 0, 16, 0, 0, 0, 0, 0, 3}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, {24183, 16, 16, 16, 16, 0, 0, 0, 0, 0, N}},
    {{24184, 32, 32, 0, 0, 24196, 32, 32, 0, 0, 1}, {24185, 16, 34, 0, 0, 24197, 16, 32, 0, 0, 1},
     {24186, 16, 16, 16, 16, 24198, 16, 16, 16, 16, 4}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
     {24187, 18, 16, 16, 0, 24199, 16, 16, 16, 0, N}},
    {{24188, 32, 32, 0, 0, 0, 0, 0, 0, 0, 0}, {24189, 32, 16, 0, 16, 0, 0, 0, 0, 0, 0},
     {24190, 16, 16, 16, 0, 0, 0, 0, 0, 0, 5}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, {24191, 16, 16, 0, 0, 0, 0, 0, 0, 0, N}},
    {{24192, 32, 32, 0, 0, 24200, 32, 32, 0, 0, 1, 1}, {24193, 16, 32, 16, 0, 24201, 16, 32, 16, 0, 1},
     {24194, 16, 16, 0, 0, 24202, 16, 16, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4},
     {24195, 16, 16, 0, 16, 24203, 16, 16, 0, 16, N}},
};
constexpr ToDiagonalTile kToDiagonalRight[4][5] = {   // 134
    {{24156, 32, 32, 0, 0, 24172, 32, 32, 0, 0, 0, 0}, {24157, 32, 16, 0, 16, 24173, 32, 16, 0, 16, 0},
     {24158, 16, 16, 0, 0, 24174, 16, 16, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4},
     {24159, 16, 16, 16, 0, 24175, 16, 16, 16, 0, N}},
    {{24160, 32, 32, 0, 0, 0, 0, 0, 0, 0, 1}, {24161, 16, 32, 16, 0, 0, 0, 0, 0, 0, 1},
     {24162, 16, 16, 0, 16, 0, 0, 0, 0, 0, 3}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, {24163, 16, 16, 0, 0, 0, 0, 0, 0, 0, N}},
    {{24164, 32, 32, 0, 0, 24176, 32, 32, 0, 0, 0}, {24165, 34, 16, 0, 0, 24177, 32, 16, 0, 0, 0},
     {24166, 28, 28, 4, 4, 24178, 28, 28, 4, 4, 4}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
     {24167, 16, 18, 0, 16, 24179, 16, 16, 0, 16, N}},
    {{24168, 32, 32, 0, 0, 0, 0, 0, 0, 0, 1, 1}, {24169, 16, 32, 0, 0, 0, 0, 0, 0, 0, 1},
     {24170, 16, 16, 16, 0, 0, 0, 0, 0, 0, 5}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, {24171, 16, 16, 16, 16, 0, 0, 0, 0, 0, N}},
};
// The piece's rows, every picture offset more (137 and 138 draw 48 on).
constexpr TrackPieceRows<5> ToDiagonal(const ToDiagonalTile (&tiles)[4][5], uint16_t offset)
{
    TrackPieceRows<5> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 5; ++s) {
            const ToDiagonalTile& t = tiles[d][s];
            TrackTileRow& row = piece.rows[d * 5 + s];
            if (t.first != 0)
                row.images[0] = Pair(static_cast<uint16_t>(t.first + offset), t.lx, t.ly, 3, t.bx, t.by, 0);
            if (t.second != 0)
                row.images[1] = Pair(static_cast<uint16_t>(t.second + offset), t.sx, t.sy, 1, t.sbx, t.sby, 27);
            if (t.style != kNoBlocks)
                row.supports[0] = TrackBlocks(t.style);
            row.blocked = kSegmentsAll;
            if (t.tunnelSide != kTrackNoTunnel)
                row.tunnels[0] = TrackTn(t.tunnelSide, 6);
            row.clearance = 32;
        }
    return piece;
}
constexpr auto kToDiagonal133 = ToDiagonal(kToDiagonalLeft, 0);
constexpr auto kToDiagonal134 = ToDiagonal(kToDiagonalRight, 0);
constexpr auto kToDiagonal137 = ToDiagonal(kToDiagonalLeft, 48);
constexpr auto kToDiagonal138 = ToDiagonal(kToDiagonalRight, 48);

// ---- Loops --------------------------------------------------------------------------------

// A tile of a loop in directions 0 and 1 (2 and 3 draw them backwards): one
// picture in the track colour word without rails of its own (0 none), the
// post on the centre segment (extra 0: none), the segments, a tunnel at the
// entry or exit, the clearance.
struct LoopTile {
    uint16_t image;
    int8_t ox, oy, z;
    uint8_t lx, ly, lz;
    uint8_t postExtra;
    uint16_t blocked;
    uint8_t clearance;
    uint8_t tunnelSide = kTrackNoTunnel;
};
constexpr TrackPieceRows<10> Loop(const LoopTile (&tiles)[2][10])
{
    TrackPieceRows<10> piece{};
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 10; ++s) {
            const LoopTile& t = tiles[d][s];
            TrackTileRow& row = piece.rows[d * 10 + s];
            if (t.image != 0)
                row.images[0] = TrackRaised(TrackPlainImage(T::Track, t.image, t.ox, t.oy, t.lx, t.ly, t.lz), t.z);
            if (t.postExtra != 0)
                row.supports[0] = TrackPost(4, 3, t.postExtra);
            row.blocked = t.blocked;
            if (t.tunnelSide != kTrackNoTunnel)
                row.tunnels[0] = TrackTn(t.tunnelSide, 7, -8);
            row.clearance = t.clearance;
        }
    return TrackPairDirectionsReversed(piece);
}
constexpr uint16_t kLoopX0 = S({0, 1, 4, 5, 6, 7});   // the four segment sets of a loop's tiles
constexpr uint16_t kLoopX1 = S({2, 3, 4, 6, 7, 8});
constexpr uint16_t kLoopY0 = S({0, 2, 4, 5, 6, 8});
constexpr uint16_t kLoopY1 = S({1, 3, 4, 5, 7, 8});
constexpr LoopTile kLoopTop = {0, 0, 0, 0, 0, 0, 0, 0, 0, 48};
constexpr LoopTile kLoopLeft[2][10] = {   // 40
    {{23492, 0, 6, 0, 32, 20, 4, 8, kLoopX0, 56, 0}, {23493, 0, 0, 0, 32, 26, 4, 20, kLoopX0, 72},
     {23494, 16, 0, 0, 5, 16, 120, 0, S({1, 4, 5, 7}), 168}, {23495, 0, 0, 32, 32, 16, 4, 0, kLoopX0, 48}, kLoopTop,
     kLoopTop, {23496, 0, 16, 32, 32, 16, 4, 0, kLoopX1, 48}, {23497, 10, 16, 0, 4, 16, 120, 0, S({2, 4, 6, 8}), 168},
     {23498, 0, 6, 0, 32, 26, 4, 16, kLoopX1, 72}, {23499, 0, 6, 0, 32, 20, 4, 8, kLoopX1, 56}},
    {{23500, 6, 0, 0, 20, 32, 4, 8, kLoopY0, 56}, {23501, 14, 0, 0, 2, 32, 64, 9, kLoopY0, 72},
     {23502, 0, 12, 0, 16, 3, 120, 0, S({0, 4, 5, 6}), 168}, {23503, 0, 0, 32, 16, 32, 4, 0, kLoopY0, 48}, kLoopTop,
     kLoopTop, {23504, 16, 0, 32, 16, 32, 4, 0, kLoopY1, 48}, {23505, 16, 16, 0, 16, 4, 120, 0, S({3, 4, 7, 8}), 168},
     {23506, 6, 0, 0, 26, 32, 4, 16, kLoopY1, 72}, {23507, 6, 0, 0, 20, 32, 8, 8, kLoopY1, 56, 1}},
};
constexpr LoopTile kLoopRight[2][10] = {   // 41
    {{23523, 0, 6, 0, 32, 20, 8, 8, kLoopX1, 56, 0}, {23522, 0, 6, 0, 32, 26, 4, 16, kLoopX1, 72},
     {23521, 16, 16, 0, 4, 16, 120, 0, S({3, 4, 7, 8}), 168}, {23520, 0, 16, 32, 32, 16, 4, 0, kLoopX1, 48}, kLoopTop,
     kLoopTop, {23519, 0, 0, 32, 32, 16, 4, 0, kLoopX0, 48}, {23518, 12, 0, 0, 3, 16, 120, 0, S({0, 4, 5, 6}), 168},
     {23517, 0, 14, 0, 32, 2, 64, 9, kLoopX0, 72}, {23516, 0, 6, 0, 32, 20, 4, 8, kLoopX0, 56}},
    {{23515, 6, 0, 0, 20, 32, 4, 8, kLoopY1, 56}, {23514, 6, 0, 0, 26, 32, 4, 16, kLoopY1, 72},
     {23513, 16, 10, 0, 16, 4, 120, 0, S({1, 4, 5, 7}), 168}, {23512, 16, 0, 32, 16, 32, 4, 0, kLoopY1, 48}, kLoopTop,
     kLoopTop, {23511, 0, 0, 32, 16, 32, 4, 0, kLoopY0, 48}, {23510, 0, 16, 0, 16, 5, 120, 0, S({2, 4, 6, 8}), 168},
     {23509, 0, 0, 0, 26, 32, 4, 20, kLoopY0, 72}, {23508, 6, 0, 0, 20, 32, 4, 8, kLoopY0, 56, 1}},
};
constexpr auto kLoop40 = Loop(kLoopLeft);
constexpr auto kLoop41 = Loop(kLoopRight);

// ---- Helices ------------------------------------------------------------------------------

// A helix tile: its pictures (first and upper pair, 0 none) and box; where
// the ground lies below the track, block supports with their segments set
// to none and at height; elsewhere a post on a segment (type 0: none) with
// its own segments; a tunnel at a half's end, 8 up off the ground where
// raised is set.
struct HelixTile {
    uint16_t first;
    uint8_t lx, ly;
    int8_t bx, by;
    uint16_t upper;
    uint8_t upperZ;
    uint8_t style;          // kNoBlocks: none
    uint16_t blocked;
    uint16_t atHeight;
    uint8_t postSegment, postType, postExtra;
    uint16_t postBlocked;
    uint8_t tunnelSide = kTrackNoTunnel;
    bool raised = false;
};
constexpr TrackTileRow HelixRow(const HelixTile& t, bool below, uint16_t offset)
{
    TrackTileRow row{};
    if (t.first != 0)
        row.images[0] = Pair(static_cast<uint16_t>(t.first + offset), t.lx, t.ly, 3, t.bx, t.by, 0);
    if (t.upper != 0)
        row.images[1] = Pair(static_cast<uint16_t>(t.upper + offset), t.lx, t.ly, 1, t.bx, t.by, t.upperZ);
    if (below) {
        if (t.style != kNoBlocks)
            row.supports[0] = TrackBlocks(t.style);
        row.blocked = t.blocked;
        row.atHeight = t.atHeight;
    } else {
        if (t.postType != 0)
            row.supports[0] = TrackPost(t.postSegment, t.postType, t.postExtra);
        row.blocked = t.postBlocked;
    }
    if (t.tunnelSide != kTrackNoTunnel)
        row.tunnels[0] = TrackTn(t.tunnelSide, 6, !below && t.raised ? 8 : 0);
    row.clearance = 32;
    return row;
}
// The four quarters of R tiles (tiles[q][k], an array of arrays).
template <size_t R, class Tiles>
constexpr TrackGroundPiece<R> HelixQuarters(const Tiles& tiles, uint16_t offset)
{
    TrackGroundPiece<R> piece{};
    for (int q = 0; q < 4; ++q)
        for (size_t k = 0; k < R; ++k) {
            piece.below.rows[q * R + k] = HelixRow(tiles[q][k], true, offset);
            piece.notBelow.rows[q * R + k] = HelixRow(tiles[q][k], false, offset);
        }
    return piece;
}
// The rising half helix of quarters of R tiles: in direction d quarter d, then quarter d + 1.
template <size_t R>
constexpr TrackGroundPiece<2 * R> HalfHelix(const TrackGroundPiece<R>& quarters)
{
    std::array<uint8_t, R> order{};
    return {TrackHalfTurn(TrackRuns(quarters.below), false, order),
            TrackHalfTurn(TrackRuns(quarters.notBelow), false, order)};
}
constexpr uint16_t kNo = 0;

// The small helices' quarters A (87 and 88 climb, 89 and 90 fall; B draws 18
// on): entry, the first middle tile (blocks on the ground, else nothing),
// the second middle tile (no supports), exit. B swaps the entry's and the
// exit's posts and raised tunnels.
constexpr HelixTile kSmallHelix[4][4] = {
    {{23902, 32, 20, 0, 6, 23914, 27, 4, S({2, 4, 6, 7, 8}), S({0, 1, 3, 5}), 4, 1, 2, S({2, 4, 6, 7}), 0},
     {0, 0, 0, 0, 0, 0, 0, 2, kNo, kNo, 0, 0, 0, kNo},
     {23903, 16, 16, 16, 16, 23915, 27, kNoBlocks, S({3, 4, 7, 8}), kNo, 0, 0, 0, S({3, 4, 7, 8})},
     {23904, 20, 32, 6, 0, 23916, 27, 4, S({1, 4, 5, 7, 8}), S({0, 2, 3, 6}), 4, 2, 6, S({1, 4, 5, 8}), 1, true}},
    {{23905, 20, 32, 6, 0, 0, 0, 5, S({3, 4, 5, 7, 8}), S({0, 1, 2, 6}), 4, 2, 2, S({3, 4, 5, 8})},
     {0, 0, 0, 0, 0, 0, 0, 3, kNo, kNo, 0, 0, 0, kNo},
     {23906, 16, 16, 16, 0, 0, 0, kNoBlocks, S({1, 4, 5, 7}), kNo, 0, 0, 0, S({1, 4, 5, 7})},
     {23907, 32, 20, 0, 6, 0, 0, 5, S({0, 4, 5, 6, 7}), S({1, 2, 3, 8}), 4, 1, 6, S({0, 4, 6, 7}), 0, true}},
    {{23908, 32, 20, 0, 6, 23917, 27, 2, S({1, 4, 5, 6, 7}), S({0, 2, 3, 8}), 4, 1, 2, S({1, 4, 6, 7})},
     {0, 0, 0, 0, 0, 0, 0, 4, kNo, kNo, 0, 0, 0, kNo},
     {23909, 16, 16, 0, 0, 23918, 27, kNoBlocks, S({0, 4, 5, 6}), kNo, 0, 0, 0, S({0, 4, 5, 6})},
     {23910, 20, 32, 6, 0, 23919, 27, 2, S({2, 4, 5, 6, 8}), S({0, 1, 3, 7}), 4, 2, 6, S({2, 4, 5, 8})}},
    {{23911, 20, 32, 6, 0, 0, 0, 3, S({0, 4, 5, 6, 8}), S({1, 2, 3, 7}), 4, 2, 2, S({0, 4, 5, 8}), 1},
     {0, 0, 0, 0, 0, 0, 0, 5, kNo, kNo, 0, 0, 0, kNo},
     {23912, 16, 16, 0, 16, 0, 0, kNoBlocks, S({2, 4, 6, 8}), kNo, 0, 0, 0, S({2, 4, 6, 8})},
     {23913, 32, 20, 0, 6, 0, 0, 3, S({3, 4, 6, 7, 8}), S({0, 1, 2, 5}), 4, 1, 6, S({3, 4, 6, 7})}},
};
constexpr std::array<std::array<HelixTile, 4>, 4> SmallHelixB()
{
    std::array<std::array<HelixTile, 4>, 4> tiles{};
    for (int q = 0; q < 4; ++q) {
        for (int k = 0; k < 4; ++k)
            tiles[q][k] = kSmallHelix[q][k];
        HelixTile& entry = tiles[q][0];
        HelixTile& exit = tiles[q][3];
        entry.postExtra = 6;
        entry.raised = true;
        exit.postExtra = 2;
        exit.raised = false;
    }
    return tiles;
}
constexpr auto kSmallHelix88 = HalfHelix(HelixQuarters<4>(kSmallHelix, 0));
constexpr auto kSmallHelix90 = HalfHelix(HelixQuarters<4>(SmallHelixB(), 18));

// The large helices' quarters A (92 climbs, 93 falls) and B (94 falls, 91
// climbs): t0 to t6, the blank tiles t1 and t4 marking three segments at
// height on the ground.
constexpr HelixTile Blank(std::initializer_list<int> segments)
{
    return {0, 0, 0, 0, 0, 0, 0, kNoBlocks, kNo, S(segments), 0, 0, 0, kNo};
}
constexpr HelixTile kLargeHelixA[4][7] = {
    {{23704, 32, 20, 0, 6, 23724, 27, 0, S({2, 4, 6, 7, 8}), S({0, 1, 3, 5}), 4, 1, 1, S({2, 4, 6, 7, 8}), 0},
     Blank({0, 5, 6}),
     {23705, 32, 16, 0, 16, 23725, 27, 4, S({2, 3, 4, 6, 7, 8}), kNo, 8, 1, 3, S({2, 3, 4, 6, 7, 8})},
     {23706, 16, 16, 0, 0, 23726, 27, 2, S({0, 4, 5, 6}), S({1, 2, 7, 8}), 0, 0, 0, S({0, 4, 5, 6})},
     Blank({0, 5, 6}),
     {23707, 16, 32, 16, 0, 23727, 27, 4, S({1, 3, 4, 5, 7, 8}), kNo, 7, 2, 5, S({1, 3, 4, 5, 7, 8})},
     {23708, 20, 32, 6, 0, 23728, 27, 1, S({1, 4, 5, 7, 8}), S({0, 2, 3, 6}), 4, 2, 7, S({1, 4, 5, 7, 8}), 1, true}},
    {{23709, 20, 32, 6, 0, 0, 0, 1, S({3, 4, 5, 7, 8}), S({0, 1, 2, 6}), 4, 2, 1, S({3, 4, 5, 7, 8})},
     Blank({2, 6, 8}),
     {23710, 16, 32, 16, 0, 0, 0, 5, S({1, 3, 4, 5, 7, 8}), kNo, 7, 2, 3, S({1, 3, 4, 5, 7, 8})},
     {23711, 16, 16, 0, 16, 0, 0, 3, S({2, 4, 6, 8}), S({0, 3, 5, 7}), 0, 0, 0, S({2, 4, 6, 8})},
     Blank({2, 6, 8}),
     {23712, 32, 16, 0, 0, 0, 0, 5, S({0, 1, 4, 5, 6, 7}), kNo, 5, 1, 5, S({0, 1, 4, 5, 6, 7})},
     {23713, 32, 20, 0, 6, 0, 0, 0, S({0, 4, 5, 6, 7}), S({1, 2, 3, 8}), 4, 1, 7, S({0, 4, 5, 6, 7}), 0, true}},
    {{23714, 32, 27, 0, 2, 23729, 27, 0, S({1, 4, 5, 6, 7}), S({0, 2, 3, 8}), 4, 1, 1, S({1, 4, 5, 6, 7})},
     Blank({3, 7, 8}),
     {23715, 32, 16, 0, 0, 23730, 27, 2, S({0, 1, 4, 5, 6, 7}), kNo, 5, 1, 4, S({0, 1, 4, 5, 6, 7})},
     {23716, 16, 16, 16, 16, 23731, 29, 4, S({3, 4, 7, 8}), S({1, 2, 5, 6}), 0, 0, 0, S({3, 4, 7, 8})},
     Blank({3, 7, 8}),
     {23717, 16, 32, 0, 0, 23732, 33, 2, S({0, 2, 4, 5, 6, 8}), kNo, 6, 2, 6, S({0, 2, 4, 5, 6, 8})},
     {23718, 27, 32, 2, 0, 23733, 33, 1, S({2, 4, 5, 6, 8}), S({0, 1, 3, 7}), 4, 2, 7, S({2, 4, 5, 6, 8})}},
    {{23719, 20, 32, 6, 0, 0, 0, 1, S({0, 4, 5, 6, 8}), S({1, 2, 3, 7}), 4, 2, 1, S({0, 4, 5, 6, 8}), 1},
     Blank({1, 5, 6}),
     {23720, 16, 32, 0, 0, 0, 0, 3, S({0, 2, 4, 5, 6, 8}), kNo, 6, 2, 3, S({0, 2, 4, 5, 6, 8})},
     {23721, 16, 16, 16, 0, 0, 0, 5, S({1, 4, 5, 7}), S({0, 3, 6, 8}), 0, 0, 0, S({1, 4, 5, 7})},
     Blank({1, 5, 6}),
     {23722, 32, 16, 0, 16, 0, 0, 3, S({2, 3, 4, 6, 7, 8}), kNo, 8, 1, 5, S({2, 3, 4, 6, 7, 8})},
     {23723, 32, 20, 0, 6, 0, 0, 0, S({3, 4, 6, 7, 8}), S({0, 1, 2, 5}), 4, 1, 7, S({3, 4, 6, 7, 8})}},
};
// Group B runs from the high end: the post extras and upper boxes of the
// mirrored tile (t0 with t6, t2 with t5), the raised tunnels at the entry of
// B0 and B3, plain ones at the exit of B0 and B1, its pictures 30 on.
constexpr std::array<std::array<HelixTile, 7>, 4> LargeHelixB()
{
    std::array<std::array<HelixTile, 7>, 4> tiles{};
    constexpr int kMirror[7] = {6, 1, 5, 3, 4, 2, 0};
    for (int q = 0; q < 4; ++q)
        for (int k = 0; k < 7; ++k) {
            HelixTile t = kLargeHelixA[q][k];
            const HelixTile& m = kLargeHelixA[q][kMirror[k]];
            t.postExtra = m.postExtra;
            t.upperZ = m.upperZ;
            t.tunnelSide = kTrackNoTunnel;
            t.raised = false;
            tiles[q][k] = t;
        }
    tiles[0][0].tunnelSide = 0;
    tiles[0][0].raised = true;
    tiles[0][6].tunnelSide = 1;
    tiles[1][6].tunnelSide = 0;
    tiles[3][0].tunnelSide = 1;
    tiles[3][0].raised = true;
    return tiles;
}
constexpr auto kLargeHelix92 = HalfHelix(HelixQuarters<7>(kLargeHelixA, 0));
constexpr auto kLargeHelix94 = HalfHelix(HelixQuarters<7>(LargeHelixB(), 30));

// ---- Turns and S-bends -------------------------------------------------------------------

// One tile of a turn's layout (the kernel's): the box of its pictures (0
// long: none), the block supports' style, the segments set to none and the
// side of the tunnel at a piece end.
using TurnTile = TrackBlockTurnTile;
// What a tile draws on its layout: its first and second pictures (0 none),
// the second's box height, the pictures at their box offset or at the tile's
// origin, the top piece, the tunnel at a piece end and the clearance.
struct TurnArt {
    uint16_t first, second;
    int16_t secondZ;
    bool atBox;
    uint8_t top;
    TrackTunnel tunnel;
    uint8_t clearance;
};
constexpr TrackTileRow TurnRow(const TurnTile& t, const TurnArt& a)
{
    TrackTileRow row{};
    const int8_t ox = a.atBox ? t.bx : 0;
    const int8_t oy = a.atBox ? t.by : 0;
    if (a.first != 0)
        row.images[0] = Pair(a.first, t.lx, t.ly, 3, t.bx, t.by, 0, ox, oy);
    if (a.second != 0)
        row.images[1] = Pair(a.second, t.lx, t.ly, 1, t.bx, t.by, a.secondZ, ox, oy);
    if (t.style != kNoBlocks)
        row.supports[0] = TrackBlocks(t.style, a.top);
    row.blocked = t.blocked;
    row.tunnels[0] = a.tunnel;
    row.clearance = a.clearance;
    return row;
}
constexpr uint16_t kBut7 = S({0, 1, 2, 3, 4, 5, 6, 8});

// The five-tile quarter turn (track type 17, and the sloped turns laid out as
// it is) is the kernel's on block supports (kTrackBlockLargeTurnTiles).
constexpr TurnTile kNone = {0, 0, 0, 0, kNoBlocks, 0};

// The level five-tile turns: first pictures first + 5 d + k, second pictures
// in directions 0 and 2 only, 27 up; track type 17 places its pictures at
// their boxes and has one box 34 wide, 23 at the tile's origin.
constexpr TrackPieceRows<7> LevelFiveTileTurn(uint16_t first, uint16_t second0, uint16_t second2, bool own17)
{
    TrackPieceRows<7> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s) {
            TurnTile t = kTrackBlockLargeTurnTiles[static_cast<size_t>(d * 7 + s)];
            if (!own17 && d == 1 && s == 2)
                t.ly = 32;
            const int k = kTrackLargeTurnImageIndex[static_cast<size_t>(s)];
            TurnArt a{};
            a.clearance = 32;
            if (k >= 0) {
                a.first = static_cast<uint16_t>(first + 5 * d + k);
                a.second = d == 0 ? static_cast<uint16_t>(second0 + k) : d == 2 ? static_cast<uint16_t>(second2 + k) : 0;
                a.secondZ = 27;
                a.atBox = own17;
                if (t.tunnelSide != kTrackNoTunnel)
                    a.tunnel = TrackTn(t.tunnelSide, 6);
            }
            piece.rows[d * 7 + s] = TurnRow(t, a);
        }
    return piece;
}
constexpr auto kTurn17 = LevelFiveTileTurn(23644, 23664, 23669, true);
constexpr auto kTurn23 = LevelFiveTileTurn(23674, 23694, 23699, false);

// The sloped five-tile turns: track type 35 rises, 37 falls; 222 and 224 are
// the same banked, their pictures 540 on. Second pictures 67 up (59 on the
// middle tile) where the tables give them; the end tiles' boxes are 27
// across the track, hang the top piece of the one-tile slope rising the way
// the tile rises, and push tunnel type 7 at the low end, 8 at the high end.
constexpr uint16_t kRisingSeconds[4][5] = {
    {0, 23844, 23845, 23846, 23847}, {0, 0, 0, 23848, 23849}, {23850, 23851, 23852, 23853, 23854}, {}};
constexpr uint16_t kFallingSeconds[4][5] = {
    {23865, 23864, 23863, 23862, 0}, {}, {23859, 23858, 23857, 23856, 23855}, {23861, 23860, 0, 0, 0}};
constexpr uint16_t kFallingFirst[4] = {23843, 23828, 23833, 23838};   // less k
constexpr TrackPieceRows<7> SlopedFiveTileTurn(bool rising, uint16_t banked)
{
    TrackPieceRows<7> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s) {
            TurnTile t = kTrackBlockLargeTurnTiles[static_cast<size_t>(d * 7 + s)];
            const bool end = s == 0 || s == 6;
            if (end && t.bx == 2)
                t.lx = 27;
            if (end && t.by == 2)
                t.ly = 27;
            if (d == 1 && s == 2)
                t.ly = 32;
            const int k = kTrackLargeTurnImageIndex[static_cast<size_t>(s)];
            TurnArt a{};
            a.clearance = s == 3 ? 64 : 72;
            if (k >= 0) {
                const uint16_t second = rising ? kRisingSeconds[d][k] : kFallingSeconds[d][k];
                a.first = static_cast<uint16_t>((rising ? 23804 + 5 * d + k : kFallingFirst[d] - k) + banked);
                a.second = second != 0 ? static_cast<uint16_t>(second + banked) : 0;
                a.secondZ = s == 3 ? 59 : 67;
                if (end) {
                    const int rise = rising ? (s == 0 ? d : d + 1) : (s == 0 ? d + 2 : d + 3);
                    a.top = static_cast<uint8_t>(9 + (rise & 3));
                }
                const bool low = (s == 0) == rising;
                if (t.tunnelSide != kTrackNoTunnel)
                    a.tunnel = low ? TrackTn(t.tunnelSide, 7, -8) : TrackTn(t.tunnelSide, 8, 8);
            }
            piece.rows[d * 7 + s] = TurnRow(t, a);
        }
    return piece;
}
constexpr auto kTurn35 = SlopedFiveTileTurn(true, 0);
constexpr auto kTurn37 = SlopedFiveTileTurn(false, 0);
constexpr auto kTurn222 = SlopedFiveTileTurn(true, 540);
constexpr auto kTurn224 = SlopedFiveTileTurn(false, 540);

// The S-bends in directions 0 and 1 (2 and 3 draw them from the other end):
// by direction and sequence the picture, the second picture 27 up (0 none),
// the layout. The second picture of 38's last tile in direction 1 has a box of
// its own.
struct SBendTile {
    uint16_t first, second;
    TurnTile tile;
};
constexpr TrackPieceRows<4> SBend(const SBendTile (&tiles)[2][4])
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 4; ++s) {
            const SBendTile& b = tiles[d][s];
            TurnArt a{b.first, b.second, 27, false, 0, kNoTunnel, 32};
            if (b.tile.tunnelSide != kTrackNoTunnel)
                a.tunnel = TrackTn(b.tile.tunnelSide, 6);
            piece.rows[d * 4 + s] = TurnRow(b.tile, a);
        }
    return TrackPairDirectionsReversed(piece);
}
constexpr SBendTile kSBend38[2][4] = {
    {{23764, 0, {32, 25, 0, 3, 0, kSegmentsAll, 0}}, {23765, 0, {32, 26, 0, 0, 5, S({0, 1, 4, 5, 6, 7})}},
     {23766, 0, {32, 26, 0, 6, 3, S({2, 3, 4, 6, 7, 8})}}, {23767, 0, {32, 25, 0, 3, 0, kSegmentsAll}}},
    {{23768, 23780, {25, 32, 3, 0, 1, kSegmentsAll}}, {23769, 23781, {26, 32, 0, 0, 2, S({0, 2, 4, 5, 6, 8})}},
     {23770, 23782, {26, 32, 6, 0, 4, S({1, 3, 4, 5, 7, 8})}}, {23771, 0, {25, 32, 3, 0, 1, kSegmentsAll, 1}}},
};
constexpr SBendTile kSBend39[2][4] = {
    {{23772, 23784, {32, 25, 0, 3, 0, kSegmentsAll, 0}}, {23773, 23785, {32, 26, 0, 6, 4, S({2, 3, 4, 6, 7, 8})}},
     {23774, 23786, {32, 26, 0, 0, 2, S({0, 1, 4, 5, 6, 7})}}, {23775, 23787, {32, 25, 0, 3, 0, kSegmentsAll}}},
    {{23776, 0, {25, 32, 3, 0, 1, kSegmentsAll}}, {23777, 0, {26, 32, 6, 0, 5, S({1, 3, 4, 5, 7, 8})}},
     {23778, 0, {26, 32, 0, 0, 3, S({0, 2, 4, 5, 6, 8})}}, {23779, 0, {25, 32, 3, 0, 1, kSegmentsAll, 1}}},
};
constexpr TrackPieceRows<4> MakeSBend38()
{
    TrackPieceRows<4> piece = SBend(kSBend38);
    // The last tile's second picture in direction 1 (and so the first tile's in direction 3).
    const TrackImage second = Pair(23783, 27, 32, 1, 2, 0, 27);
    piece.rows[1 * 4 + 3].images[1] = second;
    piece.rows[3 * 4 + 0].images[1] = second;
    return piece;
}
constexpr auto kSBendLeft = MakeSBend38();
constexpr auto kSBendRight = SBend(kSBend39);

// The three-tile quarter turn (track type 43, and the sloped turns laid out as
// it is): sequence 1 grazes its tile, sequence 2 crosses a quarter of its tile
// without supports.
constexpr TurnTile kThreeTileTurn[4][4] = {
    {{32, 20, 0, 6, 4, kSegmentsAll, 0}, kNone, {16, 16, 16, 16, kNoBlocks, S({3, 4, 7, 8})},
     {20, 32, 6, 0, 4, kSegmentsAll, 1}},
    {{20, 32, 6, 0, 5, kBut7}, kNone, {16, 16, 16, 0, kNoBlocks, S({1, 4, 5, 7})}, {32, 20, 0, 6, 5, kSegmentsAll, 0}},
    {{32, 20, 0, 6, 2, kSegmentsAll}, kNone, {16, 16, 0, 0, kNoBlocks, S({0, 4, 5, 6})}, {20, 32, 6, 0, 2, kSegmentsAll}},
    {{20, 32, 6, 0, 3, kSegmentsAll, 1}, kNone, {16, 16, 0, 16, kNoBlocks, S({2, 4, 6, 8})},
     {32, 20, 0, 6, 3, kSegmentsAll}},
};
constexpr int kThreeTileDrawing[4] = {0, -1, 1, 2};

// The level three-tile turns: first pictures first + 3 d + k, second
// pictures in directions 0 and 2, 27 up; 43 at the boxes, 45 at the origin.
constexpr TrackPieceRows<4> LevelThreeTileTurn(uint16_t first, uint16_t second0, uint16_t second2, bool atBox)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            const TurnTile& t = kThreeTileTurn[d][s];
            const int k = kThreeTileDrawing[s];
            TurnArt a{};
            a.clearance = 32;
            if (k >= 0) {
                a.first = static_cast<uint16_t>(first + 3 * d + k);
                a.second = d == 0 ? static_cast<uint16_t>(second0 + k) : d == 2 ? static_cast<uint16_t>(second2 + k) : 0;
                a.secondZ = 27;
                a.atBox = atBox;
                if (t.tunnelSide != kTrackNoTunnel)
                    a.tunnel = TrackTn(t.tunnelSide, 6);
            }
            piece.rows[d * 4 + s] = TurnRow(t, a);
        }
    return piece;
}
constexpr auto kTurn43 = LevelThreeTileTurn(23866, 23878, 23881, true);
constexpr auto kTurn45 = LevelThreeTileTurn(23884, 23896, 23899, false);

// The sloped three-tile turns: only the end tiles draw, at their boxes, with
// second pictures 67 up where the tables give them. The tunnels at the piece
// ends by kind: a rising turn (47) pushes type 7 at its low start and 8 at its
// high end, a falling one (49) the other way round; 179 starts level (type 6)
// and ends on the slope (8, no offset), 181 the other way round.
enum class ThreeTileSlope : uint8_t { Rising, Falling, LevelToRising, FallingToLevel };
constexpr uint16_t kThreeTileSeconds[2][4][2] = {
    {{23954, 23955}, {0, 23956}, {23957, 23958}, {0, 0}},   // 47
    {{23959, 23960}, {0, 0}, {23961, 23962}, {23963, 0}},   // 49
};
constexpr TrackPieceRows<4> SlopedThreeTileTurn(ThreeTileSlope slope, uint16_t offset)
{
    const bool rises = slope == ThreeTileSlope::Rising || slope == ThreeTileSlope::LevelToRising;
    const bool flatEnd = slope == ThreeTileSlope::LevelToRising || slope == ThreeTileSlope::FallingToLevel;
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TurnTile t = kThreeTileTurn[d][s];
            TurnArt a{};
            a.clearance = static_cast<uint8_t>(flatEnd ? 64 : 72);
            if (s == 1 || s == 2) {
                t = {0, 0, 0, 0, kNoBlocks, s == 2 ? t.blocked : uint16_t{0}};
                a.clearance = static_cast<uint8_t>(flatEnd ? 48 : 56);
            } else {
                const int k = s == 0 ? 0 : 1;
                const uint16_t second = kThreeTileSeconds[rises ? 0 : 1][d][k];
                a.first = static_cast<uint16_t>((rises ? 23938 : 23946) + 2 * d + k + offset);
                a.second = second != 0 ? static_cast<uint16_t>(second + offset) : 0;
                a.secondZ = 67;
                a.atBox = true;
                // The start of a rising turn and the end of a falling one are its low ends.
                const bool start = s == 0;
                TrackTunnel tunnel = (start == rises) ? TrackTn(t.tunnelSide, 7, -8) : TrackTn(t.tunnelSide, 8, 8);
                if (flatEnd)
                    tunnel = (start == rises) ? TrackTn(t.tunnelSide, 6) : TrackTn(t.tunnelSide, 8);
                if (t.tunnelSide != kTrackNoTunnel)
                    a.tunnel = tunnel;
            }
            piece.rows[d * 4 + s] = TurnRow(t, a);
        }
    return piece;
}
constexpr auto kTurn47 = SlopedThreeTileTurn(ThreeTileSlope::Rising, 0);
constexpr auto kTurn49 = SlopedThreeTileTurn(ThreeTileSlope::Falling, 0);
constexpr auto kTurn218 = SlopedThreeTileTurn(ThreeTileSlope::Rising, 26);
constexpr auto kTurn220 = SlopedThreeTileTurn(ThreeTileSlope::Falling, 26);
constexpr auto kTurn179 = SlopedThreeTileTurn(ThreeTileSlope::LevelToRising, 52);
constexpr auto kTurn181 = SlopedThreeTileTurn(ThreeTileSlope::FallingToLevel, 52);

// ---- Painters with logic -----------------------------------------------------------------

// The level track shows the lift chain with a picture a direction.
void PaintFlat(const MapElement* element, int direction, int height, int sequence)
{
    TrackPaintPieceRows(element->TrackHasChainLift() ? kFlatChain : kFlat, element, direction, height, sequence);
}

// Track type 117 runs through water 16 above its elements: on each of its
// five tiles the track pair, the water surface at the joining level (the
// terrain's two pictures, in no colour word), the timber in the supports
// colour word and the near timber pair, every picture chained to the one
// before; blocks, a tunnel at the joining level on the end tiles. Directions
// 2 and 3 draw directions 0 and 1 backwards; direction 1 draws every picture
// one on.
struct WaterTile {
    uint16_t track, timber, near;
};
constexpr WaterTile kWater[5] = {
    {24032, 24040, 24036}, {24020, 24028, 24024}, {24042, 24046, 24044}, {24018, 24026, 24022}, {24030, 24038, 24034},
};
constexpr int kWaterSequences = 5;

void PaintWater(const MapElement*, int direction, int height, int sequence)
{
    if (sequence < 0 || sequence >= kWaterSequences)
        return;
    direction &= 3;
    const int tile = direction >= 2 ? kWaterSequences - 1 - sequence : sequence;
    const bool alongY = (direction & 1) != 0;
    const uint16_t step = alongY ? 1 : 0;
    const WaterTile& w = kWater[tile];
    const uint32_t track = g_aTrackColours[T::Track];
    const uint32_t supports = g_aTrackColours[T::Supports];
    const uint32_t timber = (track & ~(0x1Fu << 19)) | supports;
    const uint8_t lx = alongY ? 25 : 32;
    const uint8_t ly = alongY ? 32 : 25;
    const int8_t bx = alongY ? 3 : 0;
    const int8_t by = alongY ? 0 : 3;
    const uint16_t h = static_cast<uint16_t>(height);
    const uint16_t surface = static_cast<uint16_t>(height + 16);
    PaintAddImageWithBox(timber | (w.track + step), h, 0, 0, lx, ly, 3, bx, by, 0);
    PaintAddImageAsChild(track | (w.track + step + kRails), h, 0, 0, lx, ly, 3, bx, by, 0);
    PaintAddImageAsChild(kTerrainWaterImage, surface, 0, 0, lx, ly, 3, bx, by, 0);
    PaintAddImageAsChild(kTerrainWaterOverlayImage, surface, 0, 0, lx, ly, 3, bx, by, 0);
    PaintAddImageAsChild(supports | (w.timber + step), h, 0, 0, lx, ly, 3, bx, by, 0);
    PaintAddImageAsChild(supports | (w.timber + step + kRails), h, 0, 0, lx, ly, 3, bx, by, 0);
    PaintAddImageAsChild(timber | (w.near + step), h, 0, 0, lx, ly, 3, bx, by, 0);
    PaintAddImageAsChild(track | (w.near + step + kRails), h, 0, 0, lx, ly, 3, bx, by, 0);
    PaintSupportBlocks(h, alongY ? 1 : 0, supports, 0);
    if (sequence == 0 || sequence == kWaterSequences - 1)
        PaintPushTunnel(alongY ? 1 : 0, h, 6, 16);
    TrackBlockSegments(kSegmentsAll);
    TrackRaiseGeneralSupport(height, 48);
}

// Track type 114: the level track, then the device beside it.
void PaintSignalTrack(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence != 0)
        return;
    TrackPaintRow(kSignalTrack.At(direction, 0), element, height);
    TrackPaintSignal(kSignals[static_cast<size_t>(direction & 3)], element, height + 16);
    TrackRaiseGeneralSupport(height, 48);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kFlatGroup = TrackSameGroup(PaintFlat);
constexpr TrackPaintGroup kSignalGroup = TrackSameGroup(PaintSignalTrack);
constexpr TrackPaintGroup kWaterGroup = TrackSameGroup(PaintWater);

constexpr int kRide52TrackTypes = 253;
constexpr TrackPaintMap<kRide52TrackTypes> MakeMap()
{
    TrackPaintMap<kRide52TrackTypes> map;
    map.Draw(0, kFlatGroup)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(99, kTrackRowGroup<kFlat99>)
        .Draw(216, kTrackRowGroup<kFlat216>)
        .Draw(4, kTrackRowGroup<kUp>)
        .Draw(5, kTrackRowGroup<kSteep>)
        .Draw(6, kTrackRowGroup<kLevelUp>)
        .Draw(7, kTrackRowGroup<kUpSteep>)
        .Draw(8, kTrackRowGroup<kSteepUp>)
        .Draw(9, kTrackRowGroup<kUpLevel>)
        .Draw(18, kTrackRowGroup<kToBankA>)
        .Draw(19, kTrackRowGroup<kToBankB>)
        .Draw(32, kTrackRowGroup<kBankA>)
        .Draw(17, kTrackRowGroup<kTurn17>)
        .Draw(23, kTrackRowGroup<kTurn23>)
        .Draw(35, kTrackRowGroup<kTurn35>)
        .Draw(37, kTrackRowGroup<kTurn37>)
        .Draw(222, kTrackRowGroup<kTurn222>)
        .Draw(224, kTrackRowGroup<kTurn224>)
        .Draw(38, kTrackRowGroup<kSBendLeft>)
        .Draw(39, kTrackRowGroup<kSBendRight>)
        .Draw(43, kTrackRowGroup<kTurn43>)
        .Draw(45, kTrackRowGroup<kTurn45>)
        .Draw(47, kTrackRowGroup<kTurn47>)
        .Draw(49, kTrackRowGroup<kTurn49>)
        .Draw(218, kTrackRowGroup<kTurn218>)
        .Draw(220, kTrackRowGroup<kTurn220>)
        .Draw(179, kTrackRowGroup<kTurn179>)
        .Draw(181, kTrackRowGroup<kTurn181>);
    map.DrawEach<kBankedSlopePieces>(kBankedSlopes);
    map.Draw(110, kTrackRowGroup<kBankedUpA>)
        .Draw(111, kTrackRowGroup<kBankedUpB>)
        .Draw(96, kTrackRowGroup<kSteepTurnRight>)
        .Draw(98, kTrackRowGroup<kSteepTurnLeftDown>)
        .Draw(114, kSignalGroup);
    map.DrawEach<kDiagonalPieces>(kDiagonals);
    map.Draw(117, kWaterGroup)
        .Draw(133, kTrackRowGroup<kToDiagonal133>)
        .Draw(134, kTrackRowGroup<kToDiagonal134>)
        .Draw(137, kTrackRowGroup<kToDiagonal137>)
        .Draw(138, kTrackRowGroup<kToDiagonal138>)
        .Draw(40, kTrackRowGroup<kLoop40>)
        .Draw(41, kTrackRowGroup<kLoop41>)
        .Draw(88, kTrackGroundGroup<kSmallHelix88>)
        .Draw(90, kTrackGroundGroup<kSmallHelix90>)
        .Draw(92, kTrackGroundGroup<kLargeHelix92>)
        .Draw(94, kTrackGroundGroup<kLargeHelix94>);
    map.StandardDescents();
    map.StandardMirrors();
    return map;
}
constexpr auto kRide52PaintMap = MakeMap();
constexpr TrackImageRange kRide52Images[] = {
    kTrackStationEdgeImages,
    {5083, 5083}, {5088, 5088},                                  // the water's surface
    {23492, 23523},                                              // the loops
    {23524, 23535},                                              // the device beside 114
    {23536, 24405},                                              // the timber
    {24406, 25275},                                              // the rails
};

} // namespace

const TrackPieceTable kRide52PaintTable = kRide52PaintMap.Table(kRide52Images, std::size(kRide52Images));
