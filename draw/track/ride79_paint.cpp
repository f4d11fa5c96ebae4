// Ride type 79: a tracked ride of level pieces only. Every tile is a low
// track plate with a second picture: a tall wall along one edge of the
// straight, a thin lid high above the turns and S-bends. The stations draw
// the plate on a floor with the edges of stations whose pieces look alike.
#include <array>
#include <iterator>

#include "draw/track/ride79_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using namespace ride79_shapes;

// The S-bends in directions 0 and 1; directions 2 and 3 read them backwards
// with plates 32 on. The lid is the plate + 16.
constexpr auto kSBendLeft = OwnPlates(TrackPairDirectionsReversed(Curve<4>({{
    {20987, 32, 27, 0, 2, 0, All, 0}, {20988, 32, 26, 0, 0, 5, Segs({0, 1, 4, 5, 6, 7}), N},
    {20989, 32, 26, 0, 6, 3, Segs({2, 3, 4, 6, 7, 8}), N}, {20990, 32, 27, 0, 2, 0, All, N},    // direction 0
    {20991, 27, 32, 2, 0, 1, All, N}, {20992, 26, 32, 0, 0, 2, Segs({0, 2, 4, 5, 6, 8}), N},
    {20993, 26, 32, 6, 0, 4, Segs({1, 3, 4, 5, 7, 8}), N}, {20994, 27, 32, 2, 0, 1, All, 1},    // 1
    {}, {}, {}, {}, {}, {}, {}, {},
}}, 16)), 0xC, 32); // 38
constexpr auto kSBendRight = OwnPlates(TrackPairDirectionsReversed(Curve<4>({{
    {20995, 32, 27, 0, 2, 0, All, 0}, {20996, 32, 26, 0, 6, 4, Segs({2, 3, 4, 6, 7, 8}), N},
    {20997, 32, 26, 0, 0, 2, Segs({0, 1, 4, 5, 6, 7}), N}, {20998, 32, 27, 0, 2, 0, All, N},    // direction 0
    {20999, 27, 32, 2, 0, 1, All, N}, {21000, 26, 32, 6, 0, 5, Segs({1, 3, 4, 5, 7, 8}), N},
    {21001, 26, 32, 0, 0, 3, Segs({0, 2, 4, 5, 6, 8}), N}, {21002, 27, 32, 2, 0, 1, All, 1},    // 1
    {}, {}, {}, {}, {}, {}, {}, {},
}}, 16)), 0xC, 32); // 39

// The stations: the straight's plate set 3 up on the floor, with the edges
// of stations whose pieces look alike, 7 and 9 above the track.
constexpr TrackStationScheme Station()
{
    TrackStationScheme scheme{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = scheme.front.rows[d];
        const bool alongY = (d & 1) != 0;
        const uint16_t image = static_cast<uint16_t>(20859 + d);
        row.images[0] = alongY ? TrackBoxImage(T::Track, image, 20, 32, 2, 6, 0, 3)
                               : TrackBoxImage(T::Track, image, 32, 20, 2, 0, 6, 3);
        row.images[1] = TrackPlainImage(T::Third, alongY ? 22468 : 22467, 0, 0, 32, 32, 2);
        row.supports[0] = TrackBlocks(alongY ? 1 : 0);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = Tn(alongY ? 1 : 0);
    }
    scheme.endFront = scheme.front;
    scheme.images = &kTrackStationImagesAlike;
    scheme.railZ = 7;
    scheme.platformZ = 9;
    scheme.endBit7 = false;
    scheme.clearance = 32;
    return scheme;
}
constexpr TrackStationScheme kStation = Station();

// ---- The map ------------------------------------------------------------------------------

constexpr int kRide79TrackTypes = 40;
constexpr TrackPaintMap<kRide79TrackTypes> MakeMap()
{
    TrackPaintMap<kRide79TrackTypes> map;
    map.Draw(0, kTrackRowGroup<kStraight>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(16, kTrackRowGroup<kQuarterLeft>)
        .Draw(17, kTrackRowGroup<kQuarterRight>)
        .Draw(38, kTrackRowGroup<kSBendLeft>)
        .Draw(39, kTrackRowGroup<kSBendRight>);
    return map;
}
constexpr auto kRide79PaintMap = MakeMap();
constexpr TrackImageRange kRide79Images[] = {
    {20859, 21034},              // the ride type's own pieces
    kTrackStationEdgeImages,
    kTrackStationAlikeEdgeImages,
    kTrackStationFloorImages,
};

} // namespace

const TrackPieceTable kRide79PaintTable = kRide79PaintMap.Table(kRide79Images, std::size(kRide79Images));
