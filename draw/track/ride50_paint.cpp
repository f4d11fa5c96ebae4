// Ride type 50: a small tracked ride with stations, flat track, gentle and
// middle slopes, quarter and one-tile turns, a second flat piece and an
// animated piece. Its station scheme is the kernel's station painter.
#include <array>
#include <iterator>

#include "core/park_state.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/ride50_shapes.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;

// ---- Tables -------------------------------------------------------------------------------

constexpr TrackImage Along(int direction, uint16_t image) { return TrackAlongImage(direction, image); }
// The side wall of a slope, L units high.
constexpr TrackImage SlopeSide(int direction, uint16_t image, uint8_t height)
{
    return (direction & 1) ? TrackBoxImage(T::Track, image, 1, 32, height, 27, 0, 0)
                           : TrackBoxImage(T::Track, image, 32, 1, height, 0, 27, 0);
}

struct OneTilePiece {
    uint16_t images[4];
    uint8_t sideHeight;     // 0: no side wall
    uint16_t postExtra;
    const TrackStandardShape& shape;
};

constexpr TrackPieceRows<1> OneTile(const OneTilePiece& p)
{
    return TrackStandardPiece(p.shape, [&](int d) {
        TrackTileRow row{};
        row.images[0] = Along(d, p.images[d]);
        if (p.sideHeight != 0)
            row.images[1] = SlopeSide(d, static_cast<uint16_t>(p.images[d] + 12), p.sideHeight);
        row.supports[0] = TrackCheckeredPost(4, 3, p.postExtra);
        row.blocked = TrackSegmentsAlong(d);
        row.tunnels[1] = kNoTunnel;
        return row;
    });
}

constexpr auto Tn = TrackTn;

// Track type 12 keeps the level tunnel type at both ends.
constexpr TrackStandardShape kFlatToGentleDownShape = {{Tn(0, 0, 8), Tn(1, 0, -8), Tn(0, 0, -8), Tn(1, 0, 8)}, 40};

// track type: images by direction, side wall, post extra, tunnels and clearance
constexpr auto kFlat = OneTile({{28870, 28871, 28870, 28871}, 0, 0, kTrackShapeLevel});                // 0
constexpr auto kFlat99 = OneTile({{28930, 28931, 28930, 28931}, 0, 0, kTrackShapeLevel});              // 99
constexpr auto kFlatToGentle = OneTile({{28872, 28873, 28874, 28875}, 16, 3, kTrackShapeLevelToGentle}); // 6
constexpr auto kGentleToFlat = OneTile({{28876, 28877, 28878, 28879}, 16, 6, kTrackShapeGentleToLevel}); // 9
constexpr auto kGentle = OneTile({{28880, 28881, 28882, 28883}, 24, 8, kTrackShapeGentle});            // 4
constexpr auto kFlatToGentleDown = OneTile({{28878, 28879, 28876, 28877}, 16, 6, kFlatToGentleDownShape}); // 12

// Quarter turn (track type 43) and its mirror 42.
constexpr auto kQuarterTurn = TrackQuarterTurnRows(28900, 3, 0);
constexpr TrackImage Box(uint16_t image, uint8_t lx, uint8_t ly, int8_t bx, int8_t by)
{
    return TrackBoxImage(T::Track, image, lx, ly, 4, bx, by, 0);
}

// One-tile turn (track type 50); 51 is it turned by three.
constexpr TrackTileRow SmallTurn(TrackImage image, TrackTunnel first, TrackTunnel second)
{
    TrackTileRow row = TrackTurnTile(image, true, 3, 0, first, kSegmentsAll);
    row.tunnels[1] = second;
    return row;
}
constexpr TrackPieceRows<1> kSmallTurn = {{{
    SmallTurn(Box(28896, 26, 24, 6, 2), Tn(0, 0, 0), kNoTunnel),     // direction 0
    SmallTurn(Box(28897, 26, 26, 0, 0), kNoTunnel, kNoTunnel),       // 1
    SmallTurn(Box(28898, 24, 26, 2, 6), Tn(1, 0, 0), kNoTunnel),     // 2
    SmallTurn(Box(28899, 24, 24, 6, 6), Tn(1, 0, 0), Tn(0, 0, 0)),   // 3
}}};

constexpr TrackStationScheme kStation = TrackStationSchemeOnPosts({4, {28870, 28871}, {28870, 28871}, 0, true});

// ---- Painters with logic -----------------------------------------------------------------

// Track type 173: the moving part steps through four frames, one every four ticks.
void PaintAnimated(const MapElement*, int direction, int height, int sequence)
{
    if (sequence != 0)
        return;
    const bool alongY = (direction & 1) != 0;
    const uint32_t track = g_aTrackColours[TrackColour::Track];
    const uint16_t h = static_cast<uint16_t>(height);
    const uint8_t lx = alongY ? 20 : 28;
    const uint8_t ly = alongY ? 28 : 20;
    const int8_t bx = alongY ? 6 : 2;
    const int8_t by = alongY ? 2 : 6;
    PaintAddImageWithBox(track | (alongY ? 28913u : 28912u), h, 0, 0, lx, ly, 4, bx, by, 0);
    const uint32_t frame = (g_uTickCount >> 2) & 3;
    uint32_t colour = g_aTrackColours[TrackColour::Supports];
    if ((track & 0x80000000u) != 0)
        colour |= track & 0x9F000000u;
    PaintAddImageAsChild(colour | ((alongY ? 28918u : 28914u) + frame), h, 0, 0, lx, ly, 4, bx, by, 0);
    if (alongY)
        PaintAddImageWithBox(colour | (28926u + frame), h, 0, 0, 1, 26, 24, 28, 4, 0);
    else
        PaintAddImageWithBox(colour | (28922u + frame), h, 0, 0, 26, 1, 24, 4, 28, 0);
    PaintSupportBlocks(h, alongY ? 1 : 0, g_aTrackColours[TrackColour::Third], 0);
    TrackBlockSegments(kSegmentsAll);
    PaintPushTunnel(alongY ? 1 : 0, h, 0, 0);
    TrackRaiseGeneralSupport(height, 32);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kAnimated = TrackSameGroup(PaintAnimated);

constexpr int kRide50TrackTypes = 174;
constexpr TrackPaintMap<kRide50TrackTypes> MakeMap()
{
    TrackPaintMap<kRide50TrackTypes> map;
    map.Draw(0, kTrackRowGroup<kFlat>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(4, kTrackRowGroup<kGentle>)
        .Draw(6, kTrackRowGroup<kFlatToGentle>)
        .Draw(9, kTrackRowGroup<kGentleToFlat>)
        .Draw(12, kTrackRowGroup<kFlatToGentleDown>)
        .StandardDescents()
        .Draw(43, kTrackRowGroup<kQuarterTurn>)
        .Draw(50, kTrackRowGroup<kSmallTurn>)
        .Draw(99, kTrackRowGroup<kFlat99>)
        .Draw(173, kAnimated);
    map.StandardMirrors();
    return map;
}
constexpr auto kRide50PaintMap = MakeMap();
constexpr TrackImageRange kRide50Images[] = {
    {28870, 28931},              // the ride type's own pieces
    kTrackStationEdgeImages,
    kTrackStationFloorImages,
};

} // namespace

const TrackPieceTable kRide50PaintTable = kRide50PaintMap.Table(kRide50Images, std::size(kRide50Images));
