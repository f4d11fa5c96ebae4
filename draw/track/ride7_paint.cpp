// Ride type 7: a thin track carried 24 units above the element on posts:
// flat track, the gentle slope and its two transitions (with lift chain
// pictures), the seven-tile and four-tile turns, the S-bends, the five-tile
// turns to the diagonal and the two-by-two diagonal pieces. The one-tile
// pieces stand on posts on alternate tiles only. The stations lay a floor
// at the element's height with the raised track over it on two posts.
#include <array>
#include <iterator>

#include "draw/track/ride_paint_tables.h"
#include "draw/track/ride7_shapes.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;
constexpr auto Tn = TrackTn;

// Every track image hangs this far above the element; its posts reach 6 higher.
constexpr int8_t kRailZ = 24;
constexpr int8_t kPostZ = 30;
constexpr uint8_t kChainOffset = 50;
// Posts of support type 1 under track along x, 2 along y.
constexpr RaisedTrack kTrack = {kRailZ, {1, 2}};

// ---- One-tile pieces ----------------------------------------------------------------------

// The standard pieces' tunnels; the raised track clears 16 more than the standard.
constexpr uint8_t kRaisedClearance = 16;

struct OneTilePiece {
    uint16_t images[4];
    int8_t boxZ;            // -1: a plain image (box at the image offset)
    uint8_t postSegments[4];
    int8_t postZ;
    const TrackStandardShape& shape;
};

// Image, segments, then the checkered post, tunnel and clearance.
constexpr TrackPieceRows<1> OneTile(const OneTilePiece& p)
{
    TrackPieceRows<1> piece = TrackStandardPiece(p.shape, [&](int d) {
        const bool alongY = (d & 1) != 0;
        TrackTileRow row{};
        row.images[0] = p.boxZ < 0
            ? TrackPlainImage(T::Track, p.images[d], alongY ? 6 : 0, alongY ? 0 : 6, alongY ? 20 : 32,
                              alongY ? 32 : 20, 2)
            : TrackAt(TrackBoxImage(T::Track, p.images[d], alongY ? 20 : 32, alongY ? 32 : 20, 2, alongY ? 6 : 0,
                                    alongY ? 0 : 6, p.boxZ),
                      alongY ? 6 : 0, alongY ? 0 : 6);
        row.images[0].z = kRailZ;
        row.supports[0] = TrackCheckeredPost(p.postSegments[d], kTrack.PostType(d), 0, p.postZ);
        row.blocked = TrackSegmentsAlong(d);
        row.tunnels[1] = kNoTunnel;
        row.chainOffset = kChainOffset;
        row.order = TrackRowOrder::SegmentsFirst;
        return row;
    });
    for (TrackTileRow& row : piece.rows)
        row.clearance = static_cast<uint8_t>(row.clearance + kRaisedClearance);
    return piece;
}

// track type: images by direction, box z, post segments and height, tunnels
constexpr auto kOneTiles = TrackTypePieces<TrackPieceRows<1>>({
    {0, OneTile({{28432, 28433, 28432, 28433}, -1, {4, 4, 4, 4}, kPostZ, kTrackShapeLevel})},
    {4, OneTile({{28434, 28440, 28436, 28441}, 16, {6, 8, 7, 5}, 46, kTrackShapeGentle})},
    {6, OneTile({{28435, 28442, 28437, 28443}, 8, {6, 8, 7, 5}, 38, kTrackShapeLevelToGentle})},
    {9, OneTile({{28439, 28445, 28438, 28444}, 8, {6, 8, 7, 5}, 38, kTrackShapeGentleToLevel})},
});

// ---- Turns and S-bends --------------------------------------------------------------------

// A tile of a level piece drawn with a plain image (the box at the image
// offset): image, offset, lengths, segments, the post on its segment (-1
// none) and the tunnel's side (-1 none). The post is of type 1 under an
// image along x, of type 2 under one along y.
constexpr RaisedTile Tile(uint16_t image, int8_t ox, int8_t oy, uint8_t lx, uint8_t ly, uint8_t lz,
                          TrackSegmentList blocked, int8_t post, int8_t tunnel, uint8_t clearance)
{
    return {TrackPlainImage(T::Track, image, ox, oy, lx, ly, lz), blocked, post, kTrack.PostType(lx == 32 ? 0 : 1),
            kPostZ, tunnel < 0 ? kNoTunnel : Tn(static_cast<uint8_t>(tunnel), 0, 0), clearance};
}
constexpr RaisedTile T48(uint16_t image, int8_t ox, int8_t oy, uint8_t lx, uint8_t ly, TrackSegmentList blocked,
                         int8_t post = -1, int8_t tunnel = -1)
{
    return Tile(image, ox, oy, lx, ly, 2, blocked, post, tunnel, 48);
}
constexpr RaisedTile T32(uint16_t image, int8_t ox, int8_t oy, uint8_t lx, uint8_t ly, TrackSegmentList blocked,
                         int8_t post = -1, int8_t tunnel = -1)
{
    return Tile(image, ox, oy, lx, ly, 4, blocked, post, tunnel, 32);
}
constexpr RaisedTile kClear48 = RaisedClearance(48);
constexpr RaisedTile kClear32 = RaisedClearance(32);

// The seven-tile turn (track type 17); 16 is it mirrored.
constexpr auto kLargeTurn = RaisedPiece<7>(kTrack, {{
    T48(28446, 0, 6, 32, 20, {2, 4, 5, 6, 7}, 4, 0),            // direction 0
    kClear48,
    T48(28447, 0, 16, 32, 16, {2, 3, 4, 6, 7, 8}),
    T48(28448, 0, 0, 16, 16, {0, 4, 5, 6}),
    kClear48,
    T48(28449, 16, 0, 16, 32, {1, 3, 4, 5, 7, 8}),
    T48(28450, 6, 0, 20, 32, {1, 4, 5, 6, 8}, 4, 1),
    T48(28451, 6, 0, 20, 32, {3, 4, 5, 6, 8}, 4),               // direction 1
    kClear48,
    T48(28452, 16, 0, 16, 32, {1, 3, 4, 5, 7, 8}),
    T48(28453, 0, 16, 16, 16, {2, 4, 6, 8}),
    kClear48,
    T48(28454, 0, 0, 32, 16, {0, 1, 4, 5, 6, 7}),
    T48(28455, 0, 6, 32, 20, {0, 4, 6, 7, 8}, 4, 0),
    T48(28456, 0, 6, 32, 20, {1, 4, 6, 7, 8}, 4),               // direction 2
    kClear48,
    T48(28457, 0, 0, 32, 16, {0, 1, 4, 5, 6, 7}),
    T48(28458, 16, 16, 16, 16, {3, 4, 7, 8}),
    kClear48,
    T48(28459, 0, 0, 16, 32, {0, 2, 4, 5, 6, 8}),
    T48(28460, 6, 0, 20, 32, {2, 4, 5, 7, 8}, 4),
    T48(28461, 6, 0, 20, 32, {0, 4, 5, 7, 8}, 4, 1),            // direction 3
    kClear48,
    T48(28462, 0, 0, 16, 32, {0, 2, 4, 5, 6, 8}),
    T48(28463, 16, 0, 16, 16, {1, 4, 5, 7}),
    kClear48,
    T48(28464, 0, 16, 32, 16, {2, 3, 4, 6, 7, 8}),
    T48(28465, 0, 6, 32, 20, {3, 4, 5, 6, 7}, 4),
}});

// The S-bends (track types 38 and 39): directions 2 and 3 draw 0 and 1 from the other end.
constexpr auto kSBendLeft = TrackPairDirectionsReversed(RaisedPiece<4>(kTrack, {{
    T48(28470, 0, 6, 32, 20, {0, 4, 6, 7}, 4, 0),                // direction 0
    T48(28471, 0, 0, 32, 26, {0, 1, 4, 5, 6, 7}, 5),
    T48(28472, 0, 6, 32, 26, {2, 3, 4, 6, 7, 8}),
    T48(28473, 0, 6, 32, 20, {3, 4, 6, 7}, 4),
    T48(28477, 6, 0, 20, 32, {2, 4, 5, 8}, 4),                   // direction 1
    T48(28476, 0, 0, 26, 32, {0, 2, 4, 5, 6, 8}, 6),
    T48(28475, 6, 0, 26, 32, {1, 3, 4, 5, 7, 8}),
    T48(28474, 6, 0, 20, 32, {1, 4, 5, 8}, 4, 1),
    kClear48, kClear48, kClear48, kClear48, kClear48, kClear48, kClear48, kClear48,
}}));
constexpr auto kSBendRight = TrackPairDirectionsReversed(RaisedPiece<4>(kTrack, {{
    T48(28466, 0, 6, 32, 20, {2, 4, 6, 7}, 4, 0),                // direction 0
    T48(28467, 0, 6, 32, 26, {2, 3, 4, 6, 7, 8}, 8),
    T48(28468, 0, 0, 32, 26, {0, 1, 4, 5, 6, 7}),
    T48(28469, 0, 6, 32, 20, {1, 4, 6, 7}, 4),
    T48(28481, 6, 0, 20, 32, {3, 4, 5, 8}, 4),                   // direction 1
    T48(28480, 6, 0, 26, 32, {1, 3, 4, 5, 7, 8}, 7),
    T48(28479, 0, 0, 26, 32, {0, 2, 4, 5, 6, 8}),
    T48(28478, 6, 0, 20, 32, {0, 4, 5, 8}, 4, 1),
    kClear48, kClear48, kClear48, kClear48, kClear48, kClear48, kClear48, kClear48,
}}));

// The four-tile turn (track type 43); 42 is it mirrored.
constexpr auto kQuarterTurn = RaisedPiece<4>(kTrack, {{
    T32(28496, 0, 6, 32, 20, {2, 4, 5, 6, 7}, 4, 0),             // direction 0
    kClear32,
    T32(28497, 16, 16, 16, 16, {3, 4, 7, 8}),
    T32(28498, 6, 0, 20, 32, {1, 4, 5, 6, 8}, 4, 1),
    T32(28499, 6, 0, 20, 32, {3, 4, 5, 6, 8}, 4),                // direction 1
    kClear32,
    T32(28500, 16, 0, 16, 16, {1, 4, 5, 7}),
    T32(28501, 0, 6, 32, 20, {0, 4, 6, 7, 8}, 4, 0),
    T32(28502, 0, 6, 32, 20, {1, 4, 6, 7, 8}, 4),                // direction 2
    kClear32,
    T32(28503, 0, 0, 16, 16, {0, 4, 5, 6}),
    T32(28504, 6, 0, 20, 32, {2, 4, 5, 7, 8}, 4),
    T32(28505, 6, 0, 20, 32, {0, 4, 5, 7, 8}, 4, 1),             // direction 3
    kClear32,
    T32(28506, 0, 16, 16, 16, {2, 4, 6, 8}),
    T32(28507, 0, 6, 32, 20, {3, 4, 5, 6, 7}, 4),
}});

// ---- Five-tile pieces ---------------------------------------------------------------------

constexpr RaisedEighth kEighth = {2, kPostZ, 0, 48};
// Track type 133, the turn to the diagonal on the left; 136 is it reversed.
constexpr auto kEighthLeft = RaisedEighthPiece(kTrack, kEighth, {{
    {28524, 32, 20, 0, 6, {4, 6, 7, 8}, 4},                      // direction 0
    {28525, 32, 16, 0, 0, {0, 1, 4, 5, 6, 7}, -1},
    {28526, 16, 16, 0, 16, {2, 3, 4, 6, 8}, -1},
    {0, 0, 0, 0, 0, {1, 4, 5, 7}, -1},
    {28527, 16, 16, 16, 16, {2, 3, 4, 5, 6, 7, 8}, 3},
    {28528, 20, 32, 6, 0, {4, 5, 7, 8}, 4},                      // direction 1
    {28529, 16, 34, 0, 0, {0, 2, 4, 5, 6, 8}, -1},
    {28530, 16, 16, 16, 16, {1, 3, 4, 7, 8}, -1},
    {0, 0, 0, 0, 0, {0, 4, 5, 6}, -1},
    {28531, 18, 16, 16, 0, {1, 3, 4, 5, 6, 7, 8}, 1},
    {28532, 32, 20, 0, 6, {4, 5, 6, 7}, 4},                      // direction 2
    {28533, 32, 16, 0, 16, {2, 3, 4, 6, 7, 8}, -1},
    {28534, 16, 16, 16, 0, {0, 1, 4, 5, 7}, -1},
    {0, 0, 0, 0, 0, {2, 4, 6, 8}, -1},
    {28535, 16, 16, 0, 0, {0, 1, 4, 5, 6, 7, 8}, 0},
    {28536, 20, 32, 6, 0, {4, 5, 6, 8}, 4},                      // direction 3
    {28537, 16, 32, 16, 0, {1, 3, 4, 5, 7, 8}, -1},
    {28538, 16, 16, 0, 0, {0, 2, 4, 5, 6}, -1},
    {0, 0, 0, 0, 0, {3, 4, 7, 8}, -1},
    {28539, 16, 16, 0, 16, {0, 2, 4, 5, 6, 7, 8}, 2},
}});
// Track type 134, the turn to the diagonal on the right; 135 is it reversed.
constexpr auto kEighthRight = RaisedEighthPiece(kTrack, kEighth, {{
    {28508, 32, 20, 0, 6, {4, 5, 6, 7}, 4},                      // direction 0
    {28509, 32, 16, 0, 16, {2, 3, 4, 6, 7, 8}, -1},
    {28510, 16, 16, 0, 0, {0, 1, 4, 5, 6}, -1},
    {0, 0, 0, 0, 0, {3, 4, 7, 8}, -1},
    {28511, 16, 16, 16, 0, {0, 1, 4, 5, 6, 7, 8}, 1},
    {28512, 20, 32, 6, 0, {4, 5, 6, 8}, 4},                      // direction 1
    {28513, 16, 32, 16, 0, {1, 3, 4, 5, 7, 8}, -1},
    {28514, 16, 16, 0, 16, {0, 2, 4, 6, 8}, -1},
    {0, 0, 0, 0, 0, {1, 4, 5, 7}, -1},
    {28515, 16, 16, 0, 0, {0, 2, 4, 5, 6, 7, 8}, 0},
    {28516, 32, 20, 0, 6, {4, 6, 7, 8}, 4},                      // direction 2
    {28517, 34, 16, 0, 0, {0, 1, 4, 5, 6, 7}, -1},
    {28518, 28, 28, 4, 2, {2, 3, 4, 7, 8}, -1},
    {0, 0, 0, 0, 0, {0, 4, 5, 6}, -1},
    {28519, 16, 18, 0, 16, {1, 2, 4, 5, 6, 7, 8}, 2},
    {28520, 20, 32, 6, 0, {4, 5, 7, 8}, 4},                      // direction 3
    {28521, 16, 32, 0, 0, {0, 2, 4, 5, 6, 8}, -1},
    {28522, 16, 16, 16, 0, {1, 3, 4, 5, 7}, -1},
    {0, 0, 0, 0, 0, {2, 4, 6, 8}, -1},
    {28523, 16, 16, 16, 16, {1, 3, 4, 5, 6, 7, 8}, 3},
}});

// ---- Two-by-two diagonal pieces -----------------------------------------------------------

// images by direction, box z, the plain post, its height, no extra, clearance, chain offset
constexpr RaisedDiagonal kDiagFlat = {{28540, 28541, 28542, 28543}, 0, TrackSupport::Post, 30, {0, 0}, 48, 16};
constexpr RaisedDiagonal kDiagGentle = {{28544, 28545, 28546, 28547}, 8, TrackSupport::Post, 34, {0, 0}, 64, 16};
constexpr RaisedDiagonal kDiagFlatToGentle = {{28548, 28549, 28550, 28551}, 8, TrackSupport::Post, 36, {0, 0}, 72, 16};
constexpr RaisedDiagonal kDiagGentleToFlat = {{28552, 28553, 28554, 28555}, 16, TrackSupport::Post, 42, {0, 0}, 72, 16};
// The images stand in boxes 2 high.
constexpr TrackPieceRows<4> Diagonal(RaisedDiagonal p) { return RaisedDiagonalPiece(kTrack, 2, p); }
constexpr auto kDiagonals =
    RaisedDiagonalGentlePieces({kDiagFlat, kDiagGentle, kDiagFlatToGentle, kDiagGentleToFlat}, Diagonal);

// ---- Stations -----------------------------------------------------------------------------

// The flat track's lift chain pictures over the floor, on posts of type 3.
constexpr TrackStationScheme kStation = RaisedStationScheme(
    kTrack, {{TrackPlainImage(T::Track, 28482, 0, 6, 32, 20, 2), TrackPlainImage(T::Track, 28483, 6, 0, 20, 32, 2)},
             {22441, 22442}, 3, 6, 2, 32});

// ---- The map ------------------------------------------------------------------------------

constexpr int kRide7TrackTypes = 154;
constexpr TrackPaintMap<kRide7TrackTypes> MakeMap()
{
    TrackPaintMap<kRide7TrackTypes> map;
    map.DrawPieces<kOneTiles, kDiagonals>()
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(17, kTrackRowGroup<kLargeTurn>)
        .Draw(38, kTrackRowGroup<kSBendLeft>)
        .Draw(39, kTrackRowGroup<kSBendRight>)
        .Draw(43, kTrackRowGroup<kQuarterTurn>)
        .Draw(133, kTrackRowGroup<kEighthLeft>)
        .Draw(134, kTrackRowGroup<kEighthRight>)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide7PaintMap = MakeMap();
constexpr TrackImageRange kRide7Images[] = {
    {28432, 28571},              // the ride type's own pieces and their lift chain pictures
    kTrackStationEdgeImages,
    {22441, 22442},              // chained to the station track
    kTrackStationNarrowFloorImages,  // the station floors
};

} // namespace

const TrackPieceTable kRide7PaintTable = kRide7PaintMap.Table(kRide7Images, std::size(kRide7Images));
