// Ride type 9: a low track at the element's height on block supports that
// fill the tile. The flat piece closes only the segments under its rails and
// lays the others at its own height; the slopes end their block columns in a
// top piece of their own (hung from the first image in directions 1 and 2,
// where the steeper slopes stand tall rails in edge boxes) and have lift-chain
// pictures. The one-tile turn covers a corner of its tile, the flat quarter
// turn stands on blocks and the quarter turns that climb or fall stand on
// posts. The station lays its track over a base plate. The descents, the left
// turns and the mirrored one-tile turn are drawn as their twins.
#include <array>
#include <iterator>

#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;

constexpr int kTrackTypes = 66;
constexpr uint8_t kClearance = 32;
constexpr uint8_t kChain = 40;         // the one-tile pieces' lift-chain pictures
constexpr uint8_t kTurnChain = 16;     // the climbing and falling quarter turns'

// ---- Tables ---------------------------------------------------------------------------------

// A one-tile slope: its first image by direction, the second image of the
// tall rails in directions 1 and 2 (0: the standard image alone), the first
// of its four top pieces, and whether directions 1 and 2 stand one tall image
// instead (the steep slope).
struct Slope {
    uint16_t images[4];
    uint16_t second[2];
    uint8_t top;
    bool steep;
};
constexpr Slope kGentle = {{28586, 28598, 28590, 28600}, {}, 9, false};                     // 4
constexpr Slope kSteep = {{28587, 28599, 28591, 28601}, {}, 21, true};                      // 5
constexpr Slope kLevelToGentle = {{28588, 28602, 28592, 28604}, {}, 1, false};              // 6
constexpr Slope kGentleToSteep = {{28589, 28612, 28610, 28605}, {28603, 28593}, 13, false}; // 7
constexpr Slope kSteepToGentle = {{28597, 28613, 28611, 28607}, {28609, 28595}, 17, false}; // 8
constexpr Slope kGentleToLevel = {{28596, 28608, 28594, 28606}, {}, 5, false};              // 9
constexpr Slope kLevelToSteep = {{28614, 28615, 28616, 28617}, {28618, 28619}, 29, false};  // 62
constexpr Slope kSteepToLevel = {{28620, 28621, 28622, 28623}, {28624, 28625}, 33, false};  // 63

// The one-tile turn (50) by direction: its image, the call, image offset,
// lengths and box offset, the block style and its tunnel sides.
struct CornerTile {
    uint16_t image;
    bool plain;
    int8_t ox, oy;
    uint8_t lx, ly;
    int8_t bx, by;
    uint8_t style;
    TrackTunnel tunnels[2];
};
constexpr std::array<CornerTile, 4> kCornerTiles = {{
    {28666, false, 6, 0, 26, 24, 6, 2, 5, {TrackTn(0, 0), kNoTunnel}},
    {28667, true, 0, 0, 26, 26, 0, 0, 2, {kNoTunnel, kNoTunnel}},
    {28668, false, 0, 6, 24, 26, 2, 6, 3, {TrackTn(1, 0), kNoTunnel}},
    {28669, true, 6, 6, 24, 24, 0, 0, 4, {TrackTn(0, 0), TrackTn(1, 0)}},
}};

// ---- Builders -------------------------------------------------------------------------------

// The standard rails: 32 x 25 x 2 two in from the tile's edge, the box three in.
constexpr TrackImage Rails(int direction, uint16_t image)
{
    return (direction & 1) ? TrackAt(TrackBoxImage(T::Track, image, 25, 32, 2, 3, 0, 0), 2, 0)
                           : TrackAt(TrackBoxImage(T::Track, image, 32, 25, 2, 0, 3, 0), 0, 2);
}

// Directions 1 and 2 of the slopes: the tall first image beside the far edge
// and the second along the track, or the steep slope's one tall image.
constexpr TrackImage TallFirst(int direction, uint16_t image, bool steep)
{
    const uint8_t lz = steep ? 94 : 44;
    const int16_t bz = steep ? -16 : 2;
    return direction == 1 ? TrackAt(TrackBoxImage(T::Track, image, 24, 2, lz, 4, 28, bz), 6, 0)
                          : TrackAt(TrackBoxImage(T::Track, image, 2, 24, lz, 28, 4, bz), 0, 6);
}
constexpr TrackImage TallSecond(int direction, uint16_t image)
{
    return direction == 1 ? TrackAt(TrackBoxImage(T::Track, image, 2, 32, 44, 4, 0, 0), 6, 0)
                          : TrackAt(TrackBoxImage(T::Track, image, 32, 2, 44, 0, 4, 0), 0, 6);
}

// A slope: its image (and in directions 1 and 2 the top piece's parent), the
// blocks of its axis with its top piece, every segment closed.
constexpr TrackPieceRows<1> SlopePiece(const TrackStandardShape& shape, const Slope& p)
{
    return TrackStandardPiece(shape, [&p](int d) {
        TrackTileRow row{};
        const bool middle = d == 1 || d == 2;
        const uint16_t second = middle ? p.second[d - 1] : 0;
        row.images[0] = middle && (p.steep || second != 0) ? TallFirst(d, p.images[d], p.steep) : Rails(d, p.images[d]);
        if (middle) {
            row.images[0].flags = kTrackImageTopParent;
            if (second != 0)
                row.images[1] = TallSecond(d, second);
        }
        row.supports[0] = TrackBlocks(static_cast<uint8_t>(d & 1), static_cast<uint8_t>(p.top + d));
        row.blocked = kSegmentsAll;
        row.chainOffset = kChain;
        return row;
    });
}

// The flat piece: the rails at their place, the blocks of its axis, the
// segments under the rails closed and the others at its own height.
constexpr TrackPieceRows<1> Flat()
{
    return TrackStandardPiece(kTrackShapeLevel, [](int d) {
        TrackTileRow row{};
        const bool alongY = (d & 1) != 0;
        row.images[0] = alongY ? TrackPlainImage(T::Track, 28585, 6, 0, 20, 32, 2)
                               : TrackPlainImage(T::Track, 28584, 0, 6, 32, 20, 2);
        row.supports[0] = TrackBlocks(alongY ? 1 : 0);
        row.blocked = TrackSegmentsAlong(d);
        row.atHeight = static_cast<uint16_t>(kSegmentsAll & ~TrackSegmentsAlong(d));
        return row;
    });
}

constexpr TrackPieceRows<1> CornerTurn()
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const CornerTile& t = kCornerTiles[static_cast<size_t>(d)];
        TrackTileRow& row = piece.rows[d];
        row.images[0] = t.plain ? TrackPlainImage(T::Track, t.image, t.ox, t.oy, t.lx, t.ly, 2)
                                : TrackAt(TrackBoxImage(T::Track, t.image, t.lx, t.ly, 2, t.bx, t.by, 0), t.ox, t.oy);
        row.supports[0] = TrackBlocks(t.style);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = t.tunnels[0];
        row.tunnels[1] = t.tunnels[1];
        row.clearance = kClearance;
    }
    return piece;
}

// The quarter turns that climb (47) or fall (49) 16: the kernel's layout, the
// images base + 2d on the two end tiles only, each at its box's place on a
// post (support type 0, extra 8), tunnel type 1 at -8 on the lower end and 2
// at +8 on the higher, clearance 72; the two tiles between clear 56.
constexpr TrackPieceRows<4> SlopedQuarterTurn(uint16_t base, bool climbing)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 4 + s)];
            row.clearance = 56;
            if (s == 1 || s == 2)
                continue;
            const TrackQuarterTile& t = kTrackQuarterTurnTiles[static_cast<size_t>(d * 4 + s)];
            const uint16_t image = static_cast<uint16_t>(base + 2 * d + (s == 3 ? 1 : 0));
            row.images[0] = TrackPlainImage(T::Track, image, t.bx, t.by, t.lx, t.ly, 2);
            row.supports[0] = TrackPost(4, 0, 8);
            row.blocked = t.blocked;
            if (t.tunnelSide != kTrackNoTunnel) {
                const bool low = (s == 0) == climbing;
                row.tunnels[0] = low ? TrackTn(t.tunnelSide, 1, -8) : TrackTn(t.tunnelSide, 2, 8);
            }
            row.clearance = 72;
            row.chainOffset = kTurnChain;
        }
    return piece;
}

// The station: the shared station on posts (the base plate two below, the
// track chained to it six in) standing on blocks of its axis instead.
constexpr TrackStationScheme Station()
{
    TrackStationScheme scheme = TrackStationSchemeOnPosts({2, {28584, 28585}, {28584, 28585}, 0, true, 6});
    for (TrackPieceRows<1>* front : {&scheme.front, &scheme.endFront})
        for (int d = 0; d < 4; ++d) {
            front->rows[d].supports[0] = TrackBlocks(static_cast<uint8_t>(d & 1));
            front->rows[d].supports[1] = {};
        }
    return scheme;
}

// ---- Pieces ---------------------------------------------------------------------------------

constexpr auto kFlat = Flat();                                                       // 0
constexpr TrackStationScheme kStation = Station();                                   // 1, 2, 3
constexpr auto kGentlePiece = SlopePiece(kTrackShapeGentle, kGentle);                // 4
constexpr auto kSteepPiece = SlopePiece(kTrackShapeSteep, kSteep);                   // 5
constexpr auto kLevelToGentlePiece = SlopePiece(kTrackShapeLevelToGentle, kLevelToGentle); // 6
constexpr auto kGentleToSteepPiece = SlopePiece(kTrackShapeGentleSteep, kGentleToSteep);   // 7
constexpr auto kSteepToGentlePiece = SlopePiece(kTrackShapeGentleSteep, kSteepToGentle);   // 8
constexpr auto kGentleToLevelPiece = SlopePiece(kTrackShapeGentleToLevel, kGentleToLevel); // 9
constexpr auto kQuarterTurn = TrackBlockQuarterTurn({28670, 2, true, 0, kClearance});      // 43
constexpr auto kQuarterTurnUp = SlopedQuarterTurn(25582, true);                      // 47
constexpr auto kQuarterTurnDown = SlopedQuarterTurn(25590, false);                   // 49
constexpr auto kCornerTurn = CornerTurn();                                           // 50
constexpr auto kLevelToSteepPiece = SlopePiece(kTrackShapeLevelToSteep, kLevelToSteep);   // 62
constexpr auto kSteepToLevelPiece = SlopePiece(kTrackShapeSteepToLevel, kSteepToLevel);   // 63

// ---- The map --------------------------------------------------------------------------------

constexpr TrackPaintMap<kTrackTypes> MakeMap()
{
    TrackPaintMap<kTrackTypes> map;
    map.Draw(0, kTrackRowGroup<kFlat>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(4, kTrackRowGroup<kGentlePiece>)
        .Draw(5, kTrackRowGroup<kSteepPiece>)
        .Draw(6, kTrackRowGroup<kLevelToGentlePiece>)
        .Draw(7, kTrackRowGroup<kGentleToSteepPiece>)
        .Draw(8, kTrackRowGroup<kSteepToGentlePiece>)
        .Draw(9, kTrackRowGroup<kGentleToLevelPiece>)
        .Draw(62, kTrackRowGroup<kLevelToSteepPiece>)
        .Draw(63, kTrackRowGroup<kSteepToLevelPiece>)
        .StandardDescents()
        .Draw(43, kTrackRowGroup<kQuarterTurn>)
        .Draw(47, kTrackRowGroup<kQuarterTurnUp>)
        .Draw(49, kTrackRowGroup<kQuarterTurnDown>)
        .Draw(50, kTrackRowGroup<kCornerTurn>);
    map.StandardMirrors();
    return map;
}
constexpr auto kRide9PaintMap = MakeMap();
constexpr TrackImageRange kRide9Images[] = {
    {28584, 28681},              // the ride type's own pieces and the one-tile pieces' lift-chain pictures
    {25582, 25613},              // the climbing and falling quarter turns and their lift-chain pictures
    kTrackStationEdgeImages,     // station edges, platform edges and end pieces
    kTrackStationFloorImages,    // the base plates
};

} // namespace

const TrackPieceTable kRide9PaintTable = kRide9PaintMap.Table(kRide9Images, std::size(kRide9Images));
