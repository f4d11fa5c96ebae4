// Ride type 60: ride type 79's level pieces and stations (ride79_shapes.h)
// and one-tile slopes of its own. A slope draws its track plate and an
// upright wall along the far edge as tall as the slope climbs, on block
// supports that end in a top piece fitted to the slope; the falling pieces
// are the rising ones turned round with plates of their own.
#include <array>
#include <iterator>

#include "draw/track/ride79_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;

// ---- Tables -------------------------------------------------------------------------------

// A rising one-tile piece: the plates and walls by direction, the wall's
// height, the first of its four top pieces and its tunnels and clearance.
struct Slope {
    std::array<uint16_t, 4> plates;
    std::array<uint16_t, 4> walls;
    uint8_t wallHeight;
    uint8_t firstTop;
    TrackStandardShape shape;
};

// The plate hangs the blocks' top piece in directions 1 and 2.
constexpr TrackPieceRows<1> SlopePiece(const Slope& s)
{
    return TrackStandardPiece(s.shape, [&](int d) {
        TrackTileRow row{};
        const bool alongY = (d & 1) != 0;
        const size_t i = static_cast<size_t>(d);
        row.images[0] = alongY ? TrackBoxImage(T::Track, s.plates[i], 20, 32, 3, 6, 0, 0)
                               : TrackBoxImage(T::Track, s.plates[i], 32, 20, 3, 0, 6, 0);
        if (d == 1 || d == 2)
            row.images[0].flags = kTrackImageTopParent;
        row.images[1] = alongY ? TrackBoxImage(T::Track, s.walls[i], 1, 32, s.wallHeight, 27, 0, 0)
                               : TrackBoxImage(T::Track, s.walls[i], 32, 1, s.wallHeight, 0, 27, 0);
        row.supports[0] = TrackBlocks(alongY ? 1 : 0, static_cast<uint8_t>(s.firstTop + d));
        row.blocked = kSegmentsAll;
        return row;
    });
}

// A falling piece: the rising piece turned round, with plates of its own.
constexpr TrackPieceRows<1> Falling(const TrackPieceRows<1>& rising, std::array<uint16_t, 4> plates)
{
    TrackPieceRows<1> piece = TrackReuse<1>(rising, 2, {{0}});
    for (int d = 0; d < 4; ++d)
        piece.rows[d].images[0].image = plates[static_cast<size_t>(d)];
    return piece;
}

constexpr auto kUp = SlopePiece({{20883, 20884, 20885, 20886}, {20887, 20888, 20889, 20890}, 51, 9,
                                 kTrackShapeGentleTunnel6});                                          // 4
constexpr auto kSteepUp = SlopePiece({{20919, 20920, 20921, 20922}, {20923, 20924, 20925, 20926}, 99, 21,
                                      kTrackShapeSteepTunnel6});                                      // 5
constexpr auto kLevelUp = SlopePiece({{20867, 20868, 20869, 20870}, {20871, 20872, 20873, 20874}, 43, 1,
                                      kTrackShapeLevelToGentleTunnel6});                              // 6
constexpr auto kUpSteep = SlopePiece({{20903, 20904, 20905, 20906}, {20907, 20908, 20909, 20910}, 67, 13,
                                      kTrackShapeGentleSteepTunnel6});                                // 7
constexpr auto kSteepUpUp = SlopePiece({{20911, 20912, 20913, 20914}, {20915, 20916, 20917, 20918}, 67, 17,
                                        kTrackShapeGentleSteepTunnel6});                              // 8
constexpr auto kUpLevel = SlopePiece({{20875, 20876, 20877, 20878}, {20879, 20880, 20881, 20882}, 35, 5,
                                      kTrackShapeGentleToLevelTunnel6});                              // 9
constexpr auto kDown = Falling(kUp, {20901, 20902, 20899, 20900});                                    // 10
constexpr auto kDownLevel = Falling(kUpLevel, {20897, 20898, 20895, 20896});                          // 12
// The level-to-falling piece pushes tunnel type 7 where the rising one pushes 8 in direction 3.
constexpr TrackPieceRows<1> LevelDown()
{
    TrackPieceRows<1> piece = Falling(kLevelUp, {20893, 20894, 20891, 20892});                        // 15
    piece.rows[3].tunnels[0].type = 7;
    return piece;
}
constexpr auto kLevelDown = LevelDown();

// ---- The map ------------------------------------------------------------------------------

constexpr int kRide60TrackTypes = 50;
constexpr TrackPaintMap<kRide60TrackTypes> MakeMap()
{
    TrackPaintMap<kRide60TrackTypes> map;
    map.DrawAsIn(ride79::kPaintMap)
        .Draw(4, kTrackRowGroup<kUp>)
        .Draw(5, kTrackRowGroup<kSteepUp>)
        .Draw(6, kTrackRowGroup<kLevelUp>)
        .Draw(7, kTrackRowGroup<kUpSteep>)
        .Draw(8, kTrackRowGroup<kSteepUpUp>)
        .Draw(9, kTrackRowGroup<kUpLevel>)
        .Draw(10, kTrackRowGroup<kDown>)
        .Draw(12, kTrackRowGroup<kDownLevel>)
        .Draw(15, kTrackRowGroup<kLevelDown>)
        .StandardDescents();
    return map;
}
constexpr auto kRide60PaintMap = MakeMap();
constexpr TrackImageRange kRide60Images[] = {
    {20859, 21034},              // the ride type's own pieces, ride type 79's among them
    kTrackStationEdgeImages,
    kTrackStationAlikeEdgeImages,
    kTrackStationFloorImages,
};

} // namespace

const TrackPieceTable kRide60PaintTable = kRide60PaintMap.Table(kRide60Images, std::size(kRide60Images));
