// Ride type 10: a light track on single posts. Level track, one-tile
// slopes, stations on two posts, seven-tile and four-tile quarter turns,
// lateral shifts, turns onto and off the diagonal and diagonal pieces, level
// and sloped. The level track, the slopes and the diagonals have chain-lift
// pictures; the descending slopes, the left turns, directions 2 and 3 of the
// shifts and the turns off the diagonal are drawn as their twins.
//
// Sections: one-tile pieces and stations; multi-tile pieces; the map. The
// layouts of the multi-tile pieces are shared with ride type 6
// (ride10_shapes.h).
#include <array>
#include <iterator>

#include "draw/track/ride10_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;
constexpr uint8_t kTunnelType = 0;
// Posts stand in type 4 under track along x, type 5 along y.
constexpr uint8_t kPostAlongX = 4;
constexpr uint8_t kPostAlongY = 5;

// ---- One-tile pieces and stations --------------------------------------------------------------

// The one-tile pieces: images by direction, the chain-lift offset, the post's
// extra by direction, tunnels and clearance from the shape.
struct OneTile {
    uint16_t images[4];
    uint8_t chain;
    uint8_t extra[4];
    const TrackStandardShape& shape;
};
constexpr TrackPieceRows<1> OneTilePiece(const OneTile& p)
{
    return TrackStandardPiece(p.shape, [&](int d) {
        const bool alongY = (d & 1) != 0;
        TrackTileRow row{};
        row.images[0] = alongY ? TrackPlainImage(T::Track, p.images[d], 6, 0, 20, 32, 4)
                               : TrackPlainImage(T::Track, p.images[d], 0, 6, 32, 20, 4);
        row.supports[0] = TrackPost(4, alongY ? kPostAlongY : kPostAlongX, p.extra[d]);
        row.blocked = TrackSegmentsAlong(d);
        row.chainOffset = p.chain;
        return row;
    });
}
constexpr auto kLevel = OneTilePiece({{28682, 28683, 28682, 28683}, 2, {0, 0, 0, 0}, kTrackShapeLevel});        // 0
constexpr auto kGentle = OneTilePiece({{28686, 28692, 28688, 28693}, 12, {8, 8, 8, 8}, kTrackShapeGentle});     // 4
constexpr auto kLevelToGentle =
    OneTilePiece({{28687, 28694, 28689, 28695}, 12, {3, 2, 2, 2}, kTrackShapeLevelToGentle});                   // 6
constexpr auto kGentleToLevel =
    OneTilePiece({{28691, 28697, 28690, 28696}, 12, {6, 6, 5, 5}, kTrackShapeGentleToLevel});                   // 9
// 99 and 216 share one level piece without a chain-lift picture.
constexpr auto kLevelPlain = OneTilePiece({{28684, 28685, 28684, 28685}, 0, {0, 0, 0, 0}, kTrackShapeLevel});

constexpr TrackStationScheme kStation = TrackStationSchemeOnPosts({4, {28684, 28685}, {28684, 28685}, 0, true, 6});

// ---- Multi-tile pieces -----------------------------------------------------------------------

// Plain images 4 high along the axes, boxed ones onto the diagonal; posts in
// type 4 under track along x, 5 along y; tunnels of type 0.
constexpr PostTrackStyle Style(uint16_t base, bool boxed = false)
{
    return {base, boxed, 4, kPostAlongX, kPostAlongY, kTunnelType};
}
// The posts that stand lower than the track (by direction and tile) or reach further.
constexpr std::array<PostTrackPostChange, 6> kLargeTurnPosts = {{
    {0, 0, -2, 0}, {1, 0, -3, 0}, {1, 6, 0, 1}, {2, 6, 0, 1}, {3, 0, 0, 1}, {3, 6, -3, 0},
}};
constexpr std::array<PostTrackPostChange, 1> kShiftLeftPosts = {{{1, 3, -2, 0}}};
constexpr std::array<PostTrackPostChange, 1> kShiftRightPosts = {{{0, 1, -2, 0}}};
constexpr std::array<PostTrackPostChange, 6> kSmallTurnPosts = {{
    {0, 0, -3, 0}, {0, 3, -3, 0}, {1, 3, 0, 3}, {2, 0, 0, 1}, {2, 3, 0, 1}, {3, 0, 0, 3},
}};
constexpr auto kLargeTurn = PostTrackPiece<7>(kPostTrackLargeTurn, Style(28738), kLargeTurnPosts);          // 17
constexpr auto kShiftLeft =
    TrackPairDirectionsReversed(PostTrackPiece<4>(kPostTrackShiftLeft, Style(28714), kShiftLeftPosts));     // 38
constexpr auto kShiftRight =
    TrackPairDirectionsReversed(PostTrackPiece<4>(kPostTrackShiftRight, Style(28710), kShiftRightPosts));   // 39
constexpr auto kSmallTurn = PostTrackPiece<4>(kPostTrackSmallTurn, Style(28726), kSmallTurnPosts);          // 43
constexpr auto kToDiagonalLeft = PostTrackPiece<5>(kPostTrackToDiagonalLeft, Style(28774, true));           // 133
constexpr auto kToDiagonalRight = PostTrackPiece<5>(kPostTrackToDiagonalRight, Style(28758, true));         // 134

// The diagonals' lift-chain images lie 16 on.
constexpr uint8_t kDiagonalChain = 16;
constexpr TrackPieceRows<4> Diagonal(const PostTrackDiagonal& p)
{
    return PostTrackDiagonalPiece(p, Style(0), kDiagonalChain);
}
constexpr auto kDiagonal = Diagonal({{28790, 28791, 28792, 28793}, false, 0, 32, false});                 // 141
constexpr auto kDiagonalGentleToLevel = Diagonal({{28794, 28795, 28796, 28797}, true, 0, 48, false});     // 144
constexpr auto kDiagonalLevelToGentle = Diagonal({{28798, 28799, 28800, 28801}, true, 4, 56, false});     // 147
constexpr auto kDiagonalGentle = Diagonal({{28802, 28803, 28804, 28805}, true, 6, 56, false});            // 142
constexpr auto kDiagonalLevelToGentleDown = Diagonal({{28796, 28797, 28794, 28795}, true, 0, 48, false}); // 153
constexpr auto kDiagonalGentleDownToLevel = Diagonal({{28800, 28801, 28798, 28799}, true, 4, 56, true});  // 150
constexpr auto kDiagonalGentleDown = Diagonal({{28804, 28805, 28802, 28803}, true, 6, 56, false});        // 148

// ---- The map -----------------------------------------------------------------------------------

constexpr int kTrackTypes = 217;   // the table runs to track type 216
constexpr PostTrackPieces kPieces = {
    kLevel, kGentle, kLevelToGentle, kGentleToLevel, kLargeTurn, kShiftLeft, kShiftRight, kSmallTurn,
    kToDiagonalLeft, kToDiagonalRight, kDiagonal, kDiagonalGentle, kDiagonalGentleToLevel, kDiagonalLevelToGentle,
    kDiagonalGentleDown, kDiagonalGentleDownToLevel, kDiagonalLevelToGentleDown,
};
constexpr auto kRide10PaintMap =
    PostTrackMap<kPieces, kTrackTypes>(kTrackStationGroup<kStation>).Draw({99, 216}, kTrackRowGroup<kLevelPlain>);
constexpr TrackImageRange kRide10Images[] = {
    {28682, 28821},              // the ride type's own pieces
    kTrackStationFloorImages,
    kTrackStationEdgeImages,
};

} // namespace

const TrackPieceTable kRide10PaintTable = kRide10PaintMap.Table(kRide10Images, std::size(kRide10Images));
