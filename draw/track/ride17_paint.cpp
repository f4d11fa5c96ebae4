// Ride type 17: one-tile pieces, stations, multi-tile turns and helices, the
// level eighth turns 137 to 140 and the 27 diagonal pieces, each from
// constant rows; the pieces drawn as another piece turned or mirrored name
// that piece in the map.
#include <array>
#include <iterator>

#include "core/world/map.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;

// ---- One-tile pieces ------------------------------------------------------------------------

struct OneTilePiece {
    uint16_t image;         // directions 0-3 from here on
    uint8_t chainOffset;    // 0: no lift-chain images
    uint8_t rise;           // height of the image's box
    const TrackStandardShape& shape;
    uint8_t altOffset;
};

constexpr TrackPieceRows<1> OneTile(const OneTilePiece& p)
{
    return TrackStandardPiece(p.shape, [&](int d) {
        TrackTileRow row{};
        const uint16_t image = static_cast<uint16_t>(p.image + d);
        row.images[0] = (d & 1) ? TrackBoxImage(T::Track, image, 20, 32, p.rise, 6, 0, 0)
                                : TrackBoxImage(T::Track, image, 32, 20, p.rise, 0, 6, 0);
        row.supports[0] = TrackBlocks(static_cast<uint8_t>((d & 1) ? 7 : 6));
        row.blocked = kSegmentsAll;
        row.chainOffset = p.chainOffset;
        row.altOffset = p.altOffset;
        return row;
    });
}

constexpr auto Tn = TrackTn;
constexpr const TrackStandardShape& kLevel = kTrackShapeLevel;
constexpr const TrackStandardShape& kHalf = kTrackShapeLevelToGentle;
// image, chain offset, box height, tunnels and clearance, alternate offset
constexpr auto kFlat = OneTile({20091, 4, 2, kLevel, 0});   // track type 114 draws it too
constexpr auto kOneTiles = TrackTypePieces<TrackPieceRows<1>>({
    {0, kFlat},
    {4, OneTile({20099, 4, 16, kTrackShapeGentle, 0})},
    {5, OneTile({20107, 4, 64, kTrackShapeSteep, 0})},
    {6, OneTile({20115, 4, 8, kHalf, 0})},
    {7, OneTile({20123, 4, 32, kTrackShapeGentleSteep, 0})},
    {8, OneTile({20131, 4, 32, kTrackShapeGentleSteep, 0})},
    {9, OneTile({20139, 4, 8, kTrackShapeGentleToLevel, 0})},
    {18, OneTile({20147, 0, 2, kLevel, 0})},
    {19, OneTile({20151, 0, 2, kLevel, 0})},
    {24, OneTile({20155, 0, 8, kHalf, 0})},
    {25, OneTile({20159, 0, 8, kHalf, 0})},
    {26, OneTile({20163, 0, 8, kHalf, 0})},
    {27, OneTile({20167, 0, 8, kHalf, 0})},
    {32, OneTile({20171, 0, 2, kLevel, 0})},
    {99, TrackPairDirections(OneTile({20175, 0, 2, kLevel, 0}))},
    {216, TrackPairDirections(OneTile({20177, 0, 2, kLevel, 2}))},
});
// ---- Multi-tile pieces ---------------------------------------------------------------------

// Supports of a multi-tile piece, given per tile for direction 0: a whole
// block along the track (kWhole: style 6, or 7 in directions 1 and 3), a
// quarter block of the second family at the corner the track clips (8 at
// x 0 y 0, 9 at x 0 y 16, 10 at x 16 y 16, 11 at x 16 y 0; the corner turns
// with the direction), a post at the tile's centre (kPost), or none (0).
// Sloped turns take the first family's quarter at x 0 y 16 (style 3) in place
// of 9: the rule is our own; the two families are drawn alike.
constexpr uint8_t kWhole = 6;
constexpr uint8_t kPost = 0xFF;
constexpr uint8_t kPostSupportType = 3;

constexpr uint8_t TileStyle(uint8_t style0, int d, bool firstFamily)
{
    if (style0 == kWhole)
        return static_cast<uint8_t>((d & 1) ? 7 : 6);
    const uint8_t quarter = static_cast<uint8_t>(8 + ((style0 - 8 + d) & 3));
    return firstFamily && quarter == 9 ? 3 : quarter;
}

// A piece of N tiles per direction: each tile draws the next image of the
// piece's run as a plate (tiles in emptyMask draw none) on the supports of
// its style, blocks every segment and clears the piece's height; the end
// tiles push their tunnels.
template <size_t N>
constexpr TrackPieceRows<N> MultiTile(uint16_t firstImage, uint32_t emptyMask, uint8_t clearance,
                                      const std::array<uint8_t, N>& styles, bool firstFamily = false)
{
    TrackPieceRows<N> piece{};
    uint16_t image = firstImage;
    for (int d = 0; d < 4; ++d)
        for (size_t s = 0; s < N; ++s) {
            TrackTileRow& row = piece.rows[d * N + s];
            if ((emptyMask & (1u << s)) == 0)
                row.images[0] = TrackBoxImage(T::Track, image++, 32, 32, 2, 0, 0, 0);
            if (styles[s] == kPost)
                row.supports[0] = TrackPost(4, kPostSupportType);
            else if (styles[s] != 0)
                row.supports[0] = TrackBlocks(TileStyle(styles[s], d, firstFamily));
            row.blocked = kSegmentsAll;
            if (s == 0 || s == N - 1)
                row.tunnels[0] = Tn(static_cast<uint8_t>(d & 1), 0, 0);
            row.clearance = clearance;
        }
    return piece;
}
constexpr uint32_t kSevenEmpty = 1u << 2 | 1u << 4;
constexpr std::array<uint8_t, 7> kSevenTurn = {kWhole, kWhole, 8, kWhole, 8, kWhole, kWhole};
constexpr std::array<uint8_t, 7> kSevenHelix = {kPost, kPost, 0, kPost, 0, kPost, kPost};
constexpr auto kLargeTurns = TrackTypePieces<TrackPieceRows<7>>({
    {17, MultiTile<7>(20185, kSevenEmpty, 32, kSevenTurn)},
    {23, MultiTile<7>(20205, kSevenEmpty, 32, kSevenTurn)},
    {35, MultiTile<7>(20225, kSevenEmpty, 96, kSevenTurn, true)},
    {37, MultiTile<7>(20245, kSevenEmpty, 96, kSevenTurn, true)},
});
constexpr std::array<uint8_t, 4> kFourWhole = {kWhole, kWhole, kWhole, kWhole};
constexpr uint32_t kFourEmpty = 1u << 1;
constexpr std::array<uint8_t, 4> kFourTurn = {kWhole, 8, kWhole, kWhole};
constexpr std::array<uint8_t, 4> kFourHelix = {kPost, 0, kPost, kPost};
constexpr auto kFourTiles = TrackTypePieces<TrackPieceRows<4>>({
    {38, TrackPairDirectionsReversed(MultiTile<4>(20265, 0, 32, kFourWhole))},
    {39, TrackPairDirectionsReversed(MultiTile<4>(20273, 0, 32, kFourWhole))},
    {43, MultiTile<4>(20281, kFourEmpty, 32, kFourTurn)},
    {45, MultiTile<4>(20293, kFourEmpty, 32, kFourTurn)},
    {47, MultiTile<4>(20305, kFourEmpty, 64, kFourTurn, true)},
    {49, MultiTile<4>(20317, kFourEmpty, 64, kFourTurn, true)},
});
// Half helices from quarter runs, on posts; the reverse pieces read their twin's runs backwards.
constexpr auto kSmallHelixRuns = TrackRuns(MultiTile<4>(20329, kFourEmpty, 48, kFourHelix));         // of 88
constexpr auto kSmallHelixRuns90 = TrackRuns(MultiTile<4>(20341, kFourEmpty, 48, kFourHelix));       // of 90
constexpr auto kSmallHelices = TrackHalfTurns(kSmallHelixRuns, kSmallHelixRuns90);
constexpr auto kLargeHelixRuns = TrackRuns(MultiTile<7>(20353, kSevenEmpty, 48, kSevenHelix));       // of 92
constexpr auto kLargeHelixRuns94 = TrackRuns(MultiTile<7>(20373, kSevenEmpty, 48, kSevenHelix));     // of 94
constexpr auto kLargeHelices = TrackHalfTurns(kLargeHelixRuns, kLargeHelixRuns94);

// ---- Turns onto the diagonal and eighth turns ---------------------------------------------

// Image, box lengths and offset, block support style (0 none), tunnel side (0xFF none).
struct EighthTile {
    uint16_t image;
    uint8_t lx, ly, lz;
    int8_t bx, by, bz;
    uint8_t style;
    uint8_t tunnel;
};
constexpr uint8_t N = kTrackNoTunnel;

constexpr TrackPieceRows<5> Eighth(const std::array<EighthTile, 20>& tiles)
{
    TrackPieceRows<5> piece{};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const EighthTile& t = tiles[i];
        TrackTileRow& row = piece.rows[i];
        if (t.image != 0)
            row.images[0] = TrackBoxImage(T::Track, t.image, t.lx, t.ly, t.lz, t.bx, t.by, t.bz);
        if (t.style != 0)
            row.supports[0] = TrackBlocks(t.style);
        row.blocked = kSegmentsAll;
        if (t.tunnel != N)
            row.tunnels[0] = Tn(t.tunnel, 6, 0);
        row.clearance = 32;
    }
    return piece;
}

constexpr uint32_t kFiveEmpty = 1u << 3;
constexpr auto kEighths = TrackTypePieces<TrackPieceRows<5>>({
    // The turns onto the diagonal stand as the eighth turns 137 and 138 do.
    {133, MultiTile<5>(20475, kFiveEmpty, 32, {kWhole, kWhole, 9, 11, 0})},
    {134, MultiTile<5>(20491, kFiveEmpty, 32, {kWhole, kWhole, 8, 10, 0})},
    {137, Eighth({{
        {20523, 32, 1, 27, 0, 27, 0, 6, 0}, {20524, 32, 16, 2, 0, 0, 0, 6, N}, {20525, 16, 16, 2, 0, 16, 0, 9, N},
        {0, 0, 0, 0, 0, 0, 0, 11, N}, {20526, 16, 16, 2, 16, 16, 0, 0, N},                                      // direction 0
        {20527, 1, 32, 27, 27, 0, 0, 7, N}, {20528, 16, 34, 1, 0, 0, 27, 7, N}, {20529, 16, 16, 1, 16, 16, 27, 10, N},
        {0, 0, 0, 0, 0, 0, 0, 8, N}, {20530, 18, 16, 1, 16, 0, 27, 0, N},                                       // 1
        {20531, 32, 32, 2, 0, 0, 0, 6, N}, {20532, 32, 16, 2, 0, 16, 0, 6, N}, {20533, 16, 16, 2, 16, 0, 0, 11, N},
        {0, 0, 0, 0, 0, 0, 0, 9, N}, {20534, 16, 16, 2, 0, 0, 0, 0, N},                                         // 2
        {20535, 32, 32, 2, 0, 0, 0, 7, 1}, {20536, 16, 32, 2, 16, 0, 0, 7, N}, {20537, 16, 16, 2, 0, 0, 0, 8, N},
        {0, 0, 0, 0, 0, 0, 0, 10, N}, {20538, 16, 16, 2, 0, 16, 0, 0, N},                                       // 3
    }})},
    {138, Eighth({{
        {20507, 32, 32, 2, 0, 0, 0, 6, 0}, {20508, 32, 16, 2, 0, 16, 0, 6, N}, {20509, 16, 16, 2, 0, 0, 0, 8, N},
        {0, 0, 0, 0, 0, 0, 0, 10, N}, {20510, 16, 16, 2, 16, 0, 0, 0, N},                                       // direction 0
        {20511, 32, 32, 2, 0, 0, 0, 7, N}, {20512, 16, 32, 2, 16, 0, 0, 7, N}, {20513, 16, 16, 2, 0, 16, 0, 9, N},
        {0, 0, 0, 0, 0, 0, 0, 11, N}, {20514, 16, 16, 2, 0, 0, 0, 0, N},                                        // 1
        {20515, 32, 1, 27, 0, 27, 0, 6, N}, {20516, 34, 16, 1, 0, 0, 27, 6, N}, {20517, 28, 28, 1, 4, 4, 27, 10, N},
        {0, 0, 0, 0, 0, 0, 0, 8, N}, {20518, 16, 18, 1, 0, 16, 27, 0, N},                                       // 2
        {20519, 1, 32, 27, 27, 0, 0, 7, 1}, {20520, 16, 32, 2, 0, 0, 0, 7, N}, {20521, 16, 16, 2, 16, 0, 0, 11, N},
        {0, 0, 0, 0, 0, 0, 0, 9, N}, {20522, 16, 16, 2, 16, 16, 0, 0, N},                                       // 3
    }})},
});

// ---- Diagonal pieces ------------------------------------------------------------------------

// The support styles of sequences 1 and 2 by direction.
constexpr uint8_t kSideStyles[4][2] = {{8, 10}, {9, 11}, {10, 8}, {11, 9}};

struct DiagonalPiece {
    uint16_t images[4];
    bool chain;
    bool aboveBase;
    uint8_t clearance;
    int8_t secondDirection;   // -1 none
    uint16_t secondImage;
    uint8_t secondZ;
    bool firstTileLower;      // direction 0, sequence 0 clears 48
};

constexpr TrackImage DiagonalImage(uint16_t image, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx, int8_t by, int8_t bz)
{
    TrackImage i = TrackBoxImage(T::Track, image, lx, ly, lz, bx, by, bz);
    i.ox = -16;
    i.oy = -16;
    return i;
}

constexpr TrackPieceRows<4> Diagonal(const DiagonalPiece& p)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackTileRow& row = piece.rows[d * 4 + s];
            if (s == kTrackDiagonalImageTile[d]) {
                const uint16_t image = p.images[d];
                row.images[0] = image == 20418 ? DiagonalImage(image, 16, 16, 2, 0, 0, 0)
                                               : DiagonalImage(image, 32, 32, 2, -16, -16, 0);
                if (p.secondDirection == d)
                    row.images[1] = DiagonalImage(p.secondImage, 32, 32, 1, -16, -16, static_cast<int8_t>(p.secondZ));
                row.chainOffset = p.chain ? 28 : 0;
            }
            if (s == 1 || s == 2)
                row.supports[0] = p.aboveBase ? TrackBlocksAboveBase(kSideStyles[d][s - 1], 16)
                                              : TrackBlocks(kSideStyles[d][s - 1]);
            row.blocked = kSegmentsAll;
            row.clearance = p.firstTileLower && d == 0 && s == 0 ? 48 : p.clearance;
        }
    return piece;
}

// images, chain, above base, clearance, second image (direction, id, z), lower first tile

// Track types 170 and 171: the high image lies 27 up alone; four segments blocked per tile.
constexpr TrackPieceRows<4> Diagonal170(const uint16_t (&images)[4])
{
    TrackPieceRows<4> piece = Diagonal({{images[0], images[1], images[2], images[3]}, false, false, 32, -1, 0, 0, false});
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackTileRow& row = piece.rows[d * 4 + s];
            row.blocked = TrackDiagonalSegments(d, s);
            if (s == kTrackDiagonalImageTile[d])
                row.images[0] = images[d] == 20441 ? DiagonalImage(20441, 32, 32, 1, -16, -16, 27)
                                                   : DiagonalImage(images[d], 32, 32, 4, -16, -16, 0);
        }
    return piece;
}
constexpr auto kDiagonals = TrackTypePieces<TrackPieceRows<4>>({
    {141, Diagonal({{20397, 20398, 20399, 20400}, true, false, 32, -1, 0, 0, false})},
    {142, Diagonal({{20409, 20410, 20411, 20412}, true, true, 56, -1, 0, 0, false})},
    {143, Diagonal({{20421, 20422, 20423, 20424}, false, true, 104, -1, 0, 0, false})},
    {144, Diagonal({{20401, 20402, 20403, 20404}, true, false, 48, -1, 0, 0, false})},
    {145, Diagonal({{20413, 20414, 20415, 20416}, false, true, 72, -1, 0, 0, false})},
    {146, Diagonal({{20417, 20418, 20419, 20420}, false, true, 72, -1, 0, 0, false})},
    {147, Diagonal({{20405, 20406, 20407, 20408}, true, true, 56, -1, 0, 0, false})},
    {148, Diagonal({{20411, 20412, 20409, 20410}, true, true, 56, -1, 0, 0, false})},
    {149, Diagonal({{20423, 20424, 20421, 20422}, false, true, 104, -1, 0, 0, false})},
    {150, Diagonal({{20407, 20408, 20405, 20406}, true, true, 56, -1, 0, 0, true})},
    {151, Diagonal({{20419, 20420, 20417, 20418}, false, true, 72, -1, 0, 0, false})},
    {152, Diagonal({{20415, 20416, 20413, 20414}, false, true, 72, -1, 0, 0, false})},
    {153, Diagonal({{20403, 20404, 20401, 20402}, true, false, 48, -1, 0, 0, false})},
    {158, Diagonal({{20445, 20446, 20447, 20448}, false, false, 32, 0, 20449, 27, false})},
    {159, Diagonal({{20450, 20451, 20452, 20453}, false, false, 32, 2, 20454, 27, false})},
    {160, Diagonal({{20452, 20453, 20450, 20451}, false, false, 32, 0, 20454, 27, false})},
    {161, Diagonal({{20447, 20448, 20445, 20446}, false, false, 32, 2, 20449, 27, false})},
    {162, Diagonal({{20465, 20466, 20467, 20468}, false, false, 48, 0, 20469, 35, false})},
    {163, Diagonal({{20470, 20471, 20472, 20473}, false, false, 48, 2, 20474, 35, false})},
    {164, Diagonal({{20455, 20456, 20457, 20458}, false, true, 56, 0, 20459, 35, false})},
    {165, Diagonal({{20460, 20461, 20462, 20463}, false, true, 56, 2, 20464, 35, false})},
    {166, Diagonal({{20462, 20463, 20460, 20461}, false, true, 56, 0, 20464, 35, true})},
    {167, Diagonal({{20457, 20458, 20455, 20456}, false, true, 56, 2, 20459, 35, true})},
    {168, Diagonal({{20472, 20473, 20470, 20471}, false, false, 48, 0, 20474, 35, false})},
    {169, Diagonal({{20467, 20468, 20465, 20466}, false, false, 48, 2, 20469, 35, false})},
    {170, Diagonal170({20441, 20442, 20443, 20444})},
    {171, Diagonal170({20443, 20444, 20441, 20442})},
});

// ---- Stations ---------------------------------------------------------------------------------

constexpr TrackStationScheme kStation = TrackStationSchemeOnPosts({4, {20091, 20092}, {20091, 20092}, 0, false});

// Track type 114: level track with two posts beside it and a third image in
// the third colour word, the other of its pair once element byte 5 reaches 16.
void PaintType114(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence != 0)
        return;
    TrackPaintRow(kFlat.At(direction, 0), element, height);
    const bool alongY = (direction & 1) != 0;
    const uint16_t h = static_cast<uint16_t>(height);
    const uint32_t supports = g_aTrackColours[TrackColour::Supports];
    PaintSupportPost(h, alongY ? 6 : 5, 0, supports, 0);
    PaintSupportPost(h, alongY ? 7 : 8, 0, supports, 0);
    const uint32_t image = 20393u + (alongY ? 1 : 0) + (element->track.sequence >= 16 ? 2 : 0);
    if (alongY)
        PaintAddImageWithBox(g_aTrackColours[TrackColour::Third] | image, h, 0, 0, 1, 32, 20, 30, 0, 0);
    else
        PaintAddImageWithBox(g_aTrackColours[TrackColour::Third] | image, h, 0, 0, 32, 1, 20, 0, 30, 0);
    TrackRaiseGeneralSupport(height, 48);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kType114 = TrackSameGroup(PaintType114);

constexpr int kRide17TrackTypes = 217;
constexpr TrackPaintMap<kRide17TrackTypes> MakeMap()
{
    TrackPaintMap<kRide17TrackTypes> map;
    map.DrawPieces<kOneTiles, kLargeTurns, kFourTiles, kSmallHelices, kLargeHelices, kEighths, kDiagonals>()
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(114, kType114)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide17PaintMap = MakeMap();
constexpr TrackImageRange kRide17Images[] = {
    {20091, 20538},              // the ride type's own pieces
    kTrackStationEdgeImages,
    kTrackStationFloorImages,
};

} // namespace

const TrackPieceTable kRide17PaintTable = kRide17PaintMap.Table(kRide17Images, std::size(kRide17Images));
