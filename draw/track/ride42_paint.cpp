// Ride type 42: a short track on block supports that launches its train up
// an upright tower and lets it fall back: level track, the stations, the
// seven-tile piece that lifts the track into the tower beside its last tile,
// and the two-tile piece that carries the track on up beside the tower. Every
// tile blocks all nine segments; the only tunnel is type 6.
//
// Sections: level track and stations; the tower pieces; the map.
#include <array>
#include <iterator>

#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;
constexpr uint16_t kAll = kSegmentsAll;

// ---- Level track and stations ------------------------------------------------------------

// Level track on block supports of style 0 (along x) or 1 (along y);
// directions 2 and 3 draw as 0 and 1.
constexpr TrackPieceRows<1> Level()
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 2; ++d) {
        TrackTileRow& row = piece.rows[d];
        row.images[0] = d == 0 ? TrackBoxImage(T::Track, 22203, 32, 20, 2, 0, 6, 0)
                               : TrackBoxImage(T::Track, 22204, 20, 32, 2, 6, 0, 0);
        row.supports[0] = TrackBlocks(static_cast<uint8_t>(d));
        row.blocked = kAll;
        row.tunnels[0] = TrackTn(static_cast<uint8_t>(d), 6);
        row.clearance = 32;
    }
    return TrackPairDirections(piece);
}
constexpr auto kLevel = Level();

// The three station pieces alike, with edges of the kind that has no end
// piece: the floor two below the track (third colour word), the track
// chained to it, block supports, every segment; the tunnel of type 6 comes
// after the platform.
constexpr TrackStationScheme Station()
{
    TrackStationScheme scheme{};
    for (int d = 0; d < 4; ++d) {
        const bool alongY = (d & 1) != 0;
        TrackTileRow& row = scheme.front.rows[d];
        row.images[0] = TrackRaised(alongY ? TrackBoxImage(T::Third, kTrackStationFloors[1], 28, 32, 2, 2, 0, 2)
                                           : TrackBoxImage(T::Third, kTrackStationFloors[0], 32, 28, 2, 0, 2, 2), -2);
        row.images[1] = alongY ? TrackBoxImage(T::Track, 22202, 20, 32, 2, 6, 0, 0)
                               : TrackBoxImage(T::Track, 22201, 32, 20, 2, 0, 6, 0);
        row.images[1].call = TrackImageCall::Child;
        row.supports[0] = TrackBlocks(alongY ? 1 : 0);
        row.blocked = kAll;
        scheme.after.rows[d].tunnels[0] = TrackTn(alongY ? 1 : 0, 6);
    }
    scheme.endFront = scheme.front;
    scheme.images = &kTrackStationImagesAlike;
    scheme.railZ = 5;
    scheme.platformZ = 7;
    scheme.clearance = 32;
    return scheme;
}
constexpr TrackStationScheme kStation = Station();

// ---- The tower pieces ------------------------------------------------------------------------

// A tile of track type 124: two images with one box, the second chained to
// the first (a structure image in the supports colour word and the track
// image, in either order), or on tile 5 the tower on the block supports with
// its plate under it when they drew; a tunnel on side 0 or, at the top, the
// vertical one (side 2) 240 up; the clearance.
struct TowerTile {
    uint8_t colour;
    uint16_t image;
    uint8_t childColour;
    uint16_t child;          // 0: the tower on supports
    uint8_t lx, ly, lz;
    int8_t bx, by;
    int16_t bz;
    uint8_t tunnelSide;      // kTrackNoTunnel: none
    uint8_t clearance;
};
constexpr uint8_t S = T::Supports;
constexpr uint8_t Tr = T::Track;
constexpr uint8_t NT = kTrackNoTunnel;
constexpr std::array<TowerTile, 28> kTowerTiles = {{
    {S, 22237, Tr, 22213, 32, 20, 2, 0, 6, 0, 0, 48},       // direction 0
    {S, 22238, Tr, 22214, 32, 20, 7, 0, 6, 0, NT, 64},
    {S, 22239, Tr, 22215, 32, 20, 15, 0, 6, 0, NT, 128},
    {S, 22240, Tr, 22216, 32, 20, 38, 0, 6, 0, NT, 176},
    {S, 22241, Tr, 22217, 32, 20, 65, 0, 6, 0, NT, 208},
    {S, 22243, S, 0, 26, 26, 127, 3, 3, 0, NT, 240},
    {S, 22242, Tr, 22218, 5, 20, 80, 0, 6, 128, 2, 240},
    {S, 22244, Tr, 22219, 20, 32, 2, 6, 0, 0, NT, 48},      // direction 1
    {S, 22245, Tr, 22220, 20, 32, 7, 6, 0, 0, NT, 64},
    {S, 22246, Tr, 22221, 20, 32, 15, 6, 0, 0, NT, 128},
    {S, 22247, Tr, 22222, 20, 32, 28, 6, 0, 0, NT, 176},
    {Tr, 22223, S, 22248, 20, 32, 60, 6, 0, 0, NT, 208},
    {S, 22250, S, 0, 26, 18, 127, 3, 11, 0, NT, 240},
    {Tr, 22224, S, 22249, 20, 1, 127, 6, 27, 0, 2, 240},
    {S, 22251, Tr, 22225, 32, 20, 2, 0, 6, 0, 0, 48},       // direction 2
    {S, 22252, Tr, 22226, 32, 20, 7, 0, 6, 0, NT, 64},
    {S, 22253, Tr, 22227, 32, 20, 15, 0, 6, 0, NT, 128},
    {S, 22254, Tr, 22228, 32, 20, 28, 0, 6, 0, NT, 176},
    {Tr, 22229, S, 22255, 32, 20, 60, 0, 6, 0, NT, 208},
    {S, 22257, S, 0, 18, 26, 127, 11, 3, 0, NT, 240},
    {Tr, 22230, S, 22256, 1, 20, 127, 27, 6, 0, 2, 240},
    {S, 22258, Tr, 22231, 20, 32, 2, 6, 0, 0, NT, 48},      // direction 3
    {S, 22259, Tr, 22232, 20, 32, 7, 6, 0, 0, NT, 64},
    {S, 22260, Tr, 22233, 20, 32, 15, 6, 0, 0, NT, 128},
    {S, 22261, Tr, 22234, 20, 32, 38, 6, 0, 0, NT, 176},
    {S, 22262, Tr, 22235, 20, 32, 65, 6, 0, 0, NT, 208},
    {S, 22264, S, 0, 26, 26, 127, 3, 3, 0, NT, 240},
    {S, 22263, Tr, 22236, 20, 5, 80, 6, 0, 128, 2, 240},
}};
constexpr TrackPieceRows<7> TowerRows()
{
    TrackPieceRows<7> piece{};
    for (size_t i = 0; i < kTowerTiles.size(); ++i) {
        const TowerTile& t = kTowerTiles[i];
        const uint8_t style = static_cast<uint8_t>((i / 7) & 1);
        TrackTileRow& row = piece.rows[i];
        row.images[0] = TrackBoxImage(t.colour, t.image, t.lx, t.ly, t.lz, t.bx, t.by, t.bz);
        if (t.child != 0) {
            row.images[1] = TrackBoxImage(t.childColour, t.child, t.lx, t.ly, t.lz, t.bx, t.by, t.bz);
            row.images[1].call = TrackImageCall::Child;
        } else {
            row.images[0].call = TrackImageCall::OnSupports;
            row.images[0].plate = style == 0 ? 3427 : 3428;
            row.order = TrackRowOrder::SupportsFirst;
        }
        row.supports[0] = TrackBlocks(style);
        row.blocked = kAll;
        if (t.tunnelSide != NT)
            row.tunnels[0] = TrackTn(t.tunnelSide, 6, t.tunnelSide == 2 ? 240 : 0);
        row.clearance = t.clearance;
    }
    return piece;
}
constexpr auto kTower = TowerRows();   // 124

// Track type 125: the tower on tile 0, the track as an upright wall on tile
// 1 with the vertical tunnel 80 up; no supports; clearance 80.
constexpr TrackPieceRows<2> TowerSectionRows()
{
    struct Wall {
        uint8_t lx, ly;
        int8_t bx, by;
    };
    constexpr Wall kWalls[4] = {{2, 20, 0, 6}, {20, 2, 6, 30}, {2, 20, 30, 6}, {20, 2, 6, 0}};
    TrackPieceRows<2> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& tower = piece.rows[static_cast<size_t>(d * 2)];
        tower.images[0] = TrackBoxImage(T::Supports, static_cast<uint16_t>(22209 + d), 26, 26, 80, 3, 3, 0);
        tower.blocked = kAll;
        tower.clearance = 80;
        TrackTileRow& track = piece.rows[static_cast<size_t>(d * 2 + 1)];
        const Wall& w = kWalls[d];
        track.images[0] = TrackBoxImage(T::Track, static_cast<uint16_t>(22205 + d), w.lx, w.ly, 80, w.bx, w.by, 0);
        track.blocked = kAll;
        track.tunnels[0] = TrackTn(2, 6, 80);
        track.clearance = 80;
    }
    return piece;
}
constexpr auto kTowerSection = TowerSectionRows();   // 125

// ---- The map ---------------------------------------------------------------------------------

constexpr int kRide42TrackTypes = 126;
constexpr TrackPaintMap<kRide42TrackTypes> MakeMap()
{
    TrackPaintMap<kRide42TrackTypes> map;
    map.Draw(0, kTrackRowGroup<kLevel>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(124, kTrackRowGroup<kTower>)
        .Draw(125, kTrackRowGroup<kTowerSection>);
    return map;
}
constexpr auto kRide42PaintMap = MakeMap();
constexpr TrackImageRange kRide42Images[] = {
    {22201, 22264},              // track, tower and structure
    kTrackPlatformEdgeImages,    // station platform edges
    kTrackStationAlikeEdgeImages,
    kTrackStationFloorImages,
    {3427, 3428},                // plates under the tower
};

} // namespace

const TrackPieceTable kRide42PaintTable = kRide42PaintMap.Table(kRide42Images, std::size(kRide42Images));
