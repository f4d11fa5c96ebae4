// Ride type 6: a light track on single posts, laid out as ride type 10's
// (ride10_shapes.h) with pictures of its own and no lift-chain pictures.
// Level track and one-tile slopes on a post every second tile, stations on
// two posts, seven-tile and four-tile quarter turns, lateral shifts, turns
// onto and off the diagonal and diagonal pieces, level and sloped. The
// descending slopes, the left turns, directions 2 and 3 of the shifts and the
// turns off the diagonal are drawn as their twins.
#include <array>
#include <iterator>

#include "draw/track/ride10_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;
constexpr uint8_t kPostType = 3;

// ---- One-tile pieces and stations --------------------------------------------------------------

// Images by direction, the post's extra; tunnels and clearance from the shape.
constexpr TrackPieceRows<1> OneTilePiece(const uint16_t (&images)[4], uint16_t extra,
                                         const TrackStandardShape& shape)
{
    return TrackStandardPiece(shape, [&](int d) {
        TrackTileRow row{};
        row.images[0] = (d & 1) ? TrackPlainImage(T::Track, images[d], 6, 0, 20, 32, 4)
                                : TrackPlainImage(T::Track, images[d], 0, 6, 32, 20, 4);
        row.supports[0] = TrackCheckeredPost(4, kPostType, extra);
        row.blocked = TrackSegmentsAlong(d);
        return row;
    });
}
constexpr auto kLevel = OneTilePiece({23270, 23271, 23270, 23271}, 0, kTrackShapeLevelTunnel6);                 // 0
constexpr auto kGentle = OneTilePiece({23292, 23298, 23294, 23299}, 8, kTrackShapeGentleTunnel6);               // 4
constexpr auto kLevelToGentle = OneTilePiece({23293, 23300, 23295, 23301}, 3, kTrackShapeLevelToGentleTunnel6); // 6
constexpr auto kGentleToLevel = OneTilePiece({23297, 23303, 23296, 23302}, 6, kTrackShapeGentleToLevelTunnel6); // 9

constexpr TrackStationScheme kStation = TrackStationSchemeOnPosts({3, {23270, 23271}, {23270, 23271}, 0, true, 6});

// ---- Multi-tile pieces -----------------------------------------------------------------------

// The turns and shifts: plain images 4 high, tunnels of type 6; the turns
// onto the diagonal: boxed images 3 high, tunnels of type 0.
constexpr PostTrackStyle Level(uint16_t base) { return {base, false, 4, kPostType, kPostType, 6}; }
constexpr PostTrackStyle ToDiagonal(uint16_t base) { return {base, true, 3, kPostType, kPostType, 0}; }
constexpr auto kLargeTurn = PostTrackPiece<7>(kPostTrackLargeTurn, Level(23272));                                 // 17
constexpr auto kShiftLeft = TrackPairDirectionsReversed(PostTrackPiece<4>(kPostTrackShiftLeft, Level(23308)));    // 38
constexpr auto kShiftRight = TrackPairDirectionsReversed(PostTrackPiece<4>(kPostTrackShiftRight, Level(23304)));  // 39
constexpr auto kSmallTurn = PostTrackPiece<4>(kPostTrackSmallTurn, Level(23320));                                 // 43
constexpr auto kToDiagonalLeft = PostTrackPiece<5>(kPostTrackToDiagonalLeft, ToDiagonal(23348));                  // 133
constexpr auto kToDiagonalRight = PostTrackPiece<5>(kPostTrackToDiagonalRight, ToDiagonal(23332));                // 134

constexpr TrackPieceRows<4> Diagonal(const PostTrackDiagonal& p)
{
    return PostTrackDiagonalPiece(p, ToDiagonal(0), 0);
}
constexpr auto kDiagonal = Diagonal({{23364, 23365, 23366, 23367}, false, 0, 32, false});                 // 141
constexpr auto kDiagonalGentleToLevel = Diagonal({{23368, 23369, 23370, 23371}, true, 0, 48, false});     // 144
constexpr auto kDiagonalLevelToGentle = Diagonal({{23372, 23373, 23374, 23375}, true, 4, 56, false});     // 147
constexpr auto kDiagonalGentle = Diagonal({{23376, 23377, 23378, 23379}, true, 8, 56, false});            // 142
constexpr auto kDiagonalLevelToGentleDown = Diagonal({{23370, 23371, 23368, 23369}, true, 0, 48, false}); // 153
constexpr auto kDiagonalGentleDownToLevel = Diagonal({{23374, 23375, 23372, 23373}, true, 4, 56, true});  // 150
constexpr auto kDiagonalGentleDown = Diagonal({{23378, 23379, 23376, 23377}, true, 8, 56, false});        // 148

// ---- The map -----------------------------------------------------------------------------------

constexpr int kTrackTypes = 154;   // the table runs to track type 153
constexpr PostTrackPieces kPieces = {
    kLevel, kGentle, kLevelToGentle, kGentleToLevel, kLargeTurn, kShiftLeft, kShiftRight, kSmallTurn,
    kToDiagonalLeft, kToDiagonalRight, kDiagonal, kDiagonalGentle, kDiagonalGentleToLevel, kDiagonalLevelToGentle,
    kDiagonalGentleDown, kDiagonalGentleDownToLevel, kDiagonalLevelToGentleDown,
};
constexpr auto kRide6PaintMap = PostTrackMap<kPieces, kTrackTypes>(kTrackStationGroup<kStation>);
constexpr TrackImageRange kRide6Images[] = {
    {23270, 23379},              // the ride type's own pieces
    kTrackStationFloorImages,
    kTrackStationEdgeImages,
};

} // namespace

const TrackPieceTable kRide6PaintTable = kRide6PaintMap.Table(kRide6Images, std::size(kRide6Images));
