// Ride type 18: a thin rail whose pictures are boxed 28 units above the
// element, one-tile pieces only. Level track and the steady slope need no
// support; the pieces between level and slope and the one-tile turn stand on
// towers over support posts. A station tile draws a floor, fences and a
// platform under the rail where track of the ride goes on beyond it, and a
// closed end with a small turning figure where it does not.
#include <array>
#include <iterator>

#include "core/park_state.h"
#include "core/world/map.h"
#include "draw/paint_session.h"
#include "draw/station.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/track_paint_common.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;

// ---- Tables -------------------------------------------------------------------------------

constexpr uint8_t kPostType = 10;

// The rail along x (directions 0, 2) or y (1, 3), boxed 28 above the element.
constexpr TrackImage Rail(int direction, uint16_t image)
{
    return (direction & 1) ? TrackBoxImage(T::Track, image, 6, 32, 3, 13, 0, 28)
                           : TrackBoxImage(T::Track, image, 32, 6, 3, 0, 13, 28);
}
// A tower at the tile's centre, standing on the post of segment 4.
constexpr TrackImage Tower(uint16_t image) { return TrackBoxImage(T::Supports, image, 4, 4, 26, 14, 14, 1); }

// Level track and the steady slope: the rail only, every segment, the tunnel and clearance.
constexpr TrackPieceRows<1> RailPiece(const TrackStandardShape& shape, std::array<uint16_t, 4> rails)
{
    return TrackStandardPiece(shape, [&](int d) {
        TrackTileRow row{};
        row.images[0] = Rail(d, rails[static_cast<size_t>(d)]);
        row.blocked = kSegmentsAll;
        return row;
    });
}
constexpr auto kFlat = RailPiece(kTrackShapeLevelTunnel6, {20539, 20540, 20539, 20540});   // 0
constexpr auto kUp = RailPiece(kTrackShapeGentleTunnel6, {20555, 20556, 20557, 20558});    // 4

// A piece on towers: its images, the segments its posts stand on, then what
// follows the posts (every segment, the tunnel and the clearance).
struct TowerPiece {
    TrackPieceRows<1> images;
    std::array<std::array<uint8_t, 2>, 4> posts; // by direction; the second 0xFF when one post
    TrackPieceRows<1> after;
};
constexpr uint8_t kNoPost = 0xFF;
constexpr TrackPieceRows<1> After(const TrackStandardShape& shape)
{
    return TrackStandardPiece(shape, [](int) {
        TrackTileRow row{};
        row.blocked = kSegmentsAll;
        return row;
    });
}
// A slope transition: the rail and one tower a direction, the post on the centre.
constexpr TowerPiece Transition(const TrackStandardShape& shape, uint16_t rail, uint16_t tower)
{
    TowerPiece piece{};
    for (int d = 0; d < 4; ++d) {
        piece.images.rows[d].images[0] = Rail(d, static_cast<uint16_t>(rail + d));
        piece.images.rows[d].images[1] = Tower(static_cast<uint16_t>(tower + d));
        piece.posts[static_cast<size_t>(d)] = {4, kNoPost};
    }
    piece.after = After(shape);
    return piece;
}
constexpr auto kLevelUp = Transition(kTrackShapeLevelToGentleTunnel6, 20547, 20559);  // 6
constexpr auto kUpLevel = Transition(kTrackShapeGentleToLevelTunnel6, 20551, 20563);  // 9

// The one-tile turn (track type 50): a quarter of rail and two thin towers,
// each boxed on the segment of its post.
constexpr TrackImage Quarter(uint16_t image, int8_t bx, int8_t by) { return TrackBoxImage(T::Track, image, 16, 16, 3, bx, by, 28); }
constexpr TrackImage Pole(uint16_t image, int8_t bx, int8_t by) { return TrackBoxImage(T::Supports, image, 2, 2, 28, bx, by, 0); }
constexpr TowerPiece MakeTurn()
{
    TowerPiece piece{};
    const std::array<std::array<TrackImage, 3>, 4> images = {{
        {Quarter(20567, 16, 0), Pole(20571, 16, 4), Pole(20575, 28, 16)},    // direction 0
        {Quarter(20568, 0, 0), Pole(20572, 16, 4), Pole(20576, 4, 16)},      // 1
        {Quarter(20569, 0, 16), Pole(20573, 4, 16), Pole(20577, 16, 28)},    // 2
        {Quarter(20570, 16, 16), Pole(20574, 28, 16), Pole(20578, 16, 28)},  // 3
    }};
    piece.posts = {{{5, 7}, {5, 6}, {6, 8}, {7, 8}}};
    const std::array<std::array<TrackTunnel, 2>, 4> tunnels = {{
        {TrackTn(0, 6), kNoTunnel}, {kNoTunnel, kNoTunnel}, {TrackTn(1, 6), kNoTunnel}, {TrackTn(0, 6), TrackTn(1, 6)},
    }};
    for (int d = 0; d < 4; ++d) {
        for (int i = 0; i < 3; ++i)
            piece.images.rows[d].images[i] = images[static_cast<size_t>(d)][static_cast<size_t>(i)];
        TrackTileRow& after = piece.after.rows[d];
        after.blocked = kSegmentsAll;
        after.tunnels[0] = tunnels[static_cast<size_t>(d)][0];
        after.tunnels[1] = tunnels[static_cast<size_t>(d)][1];
        after.clearance = 32;
    }
    return piece;
}
constexpr auto kTurn = MakeTurn();

// Stations. The images of the platform's parts, the rail through a middle
// tile (+ direction) and the end's turning figure (+ frame) on its stand
// (+ direction).
constexpr uint32_t kStationFloor = 14602;
constexpr uint32_t kEdgeAlongY = 14603;   // the low edges: along y, and along x
constexpr uint32_t kEdgeAlongX = 14606;
constexpr uint32_t kWallAlongX = 14604;   // the tall far walls
constexpr uint32_t kWallAlongY = 14605;
constexpr uint32_t kStationRail = 20541;
constexpr uint32_t kPostAlongX = 20545;   // the rail's posts, along x and along y
constexpr uint32_t kPostAlongY = 20546;
constexpr uint32_t kFigure = 20579;
constexpr uint32_t kFigureStand = 20583;
constexpr int kStationClearance = 32;
constexpr uint8_t kStationTunnel = 6;

// The closed end of an end picture by direction: the low end edge (0 none,
// a child), the tall wall before the platform and the one after it (0 none).
struct EndImage {
    uint32_t image;
    uint8_t lx, ly;
    int8_t bx, by;
};
struct StationEnd {
    EndImage low, wall, after;
    uint8_t platformDirection;
    int8_t postX, postY;
    uint8_t tunnelSide;   // kTrackNoTunnel: none
};
constexpr std::array<StationEnd, 4> kStationEnds = {{
    {{}, {kWallAlongX, 32, 1, 0, 30}, {kWallAlongY, 1, 28, 30, 2}, 3, 0, 16, 0},
    {{kEdgeAlongX, 28, 1, 2, 2}, {kWallAlongY, 1, 32, 30, 0}, {}, 2, 16, 30, kTrackNoTunnel},
    {{kEdgeAlongY, 1, 28, 2, 2}, {kWallAlongX, 32, 1, 0, 30}, {}, 3, 30, 16, kTrackNoTunnel},
    {{}, {kWallAlongY, 1, 32, 30, 0}, {kWallAlongX, 28, 1, 2, 30}, 2, 16, 0, 1},
}};

// ---- Painters with logic -----------------------------------------------------------------

void AddBoxed(uint32_t image, int z, int ox, int oy, int lx, int ly, int lz, int bx, int by, int bz, bool child = false)
{
    (child ? PaintAddImageAsChild : PaintAddImageWithBox)(image, static_cast<uint16_t>(z), static_cast<int16_t>(ox),
                                                          static_cast<int16_t>(oy), static_cast<int16_t>(lx),
                                                          static_cast<int16_t>(ly), static_cast<int16_t>(lz),
                                                          static_cast<int16_t>(bx), static_cast<int16_t>(by),
                                                          static_cast<int16_t>(bz));
}

// The posts under a piece's towers: each from its segment; when any of them
// finds no segment low enough to brace from, all are drawn again from the
// tile's base.
template <const TowerPiece& Piece>
void PaintTowerPiece(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence != 0)
        return;
    direction &= 3;
    TrackPaintRow(Piece.images.At(direction, 0), element, height);
    const uint16_t h = static_cast<uint16_t>(height);
    const uint32_t supports = g_aTrackColours[T::Supports];
    const auto& posts = Piece.posts[static_cast<size_t>(direction)];
    bool braceless = false;
    for (uint8_t segment : posts)
        if (segment != kNoPost)
            braceless = PaintSupportPost(h, segment, kPostType, supports, 0) == 0 || braceless;
    if (braceless)
        for (uint8_t segment : posts)
            if (segment != kNoPost)
                PaintSupportPostFromBase(h, segment, kPostType, supports, 0);
    TrackPaintRow(Piece.after.At(direction, 0), element, height);
}

// What both station pictures begin with: the style, the blocks and (the
// middle's rail between) the floor.
void BeginStation(const MapElement* element, bool alongY, int height)
{
    StationPaintSetStyle(element->track.rideIndex, 2);
    PaintSupportBlocks(static_cast<uint16_t>(height), alongY ? 1 : 0, g_aTrackColours[T::Third], 0);
}
void AddFloor(int height)
{
    AddBoxed(g_aTrackColours[T::Supports] | kStationFloor, height, 0, 0, 32, 32, 2, 0, 0, 0);
}
// The low edge on the station's side, left out beside its entrance or exit,
// then the fence.
void AddSideEdgeAndFence(const MapElement* element, bool alongY, int height, int boxZ)
{
    const uint32_t track = g_aTrackColours[T::Track];
    if (!TrackStationBesideEntrance(element, alongY ? g_uViewRotation : g_uViewRotation + 1)) {
        if (alongY)
            AddBoxed(track | kEdgeAlongY, height, 0, 0, 1, 32, 8, 2, 0, boxZ, true);
        else
            AddBoxed(track | kEdgeAlongX, height, 0, 0, 32, 1, 8, 0, 2, boxZ, true);
        StationPaintNextImage();
    }
    StationPaintFence(static_cast<uint16_t>(height), alongY ? 1 : 0, 0);
}
// The platform's tall wall and the platform are drawn only on a drawn
// surface or in the construction preview.
bool PlatformShown()
{
    return (g_aSupportSlots[kSupportSlotGeneral].flags & (kSupportFlagSurface | kSupportFlagPreview)) != 0;
}
// Every segment, the tunnel (kTrackNoTunnel: none) and the clearance.
void EndStation(int height, int tunnelSide)
{
    TrackBlockSegments(kSegmentsAll);
    if (tunnelSide != kTrackNoTunnel)
        PaintPushTunnel(tunnelSide, static_cast<uint16_t>(height), kStationTunnel, 0);
    TrackRaiseGeneralSupport(height, kStationClearance);
}

// A station tile with the rail passing through.
void PaintMiddle(const MapElement* element, int direction, int height)
{
    const bool alongY = (direction & 1) != 0;
    const uint32_t track = g_aTrackColours[T::Track];
    BeginStation(element, alongY, height);
    if (alongY)
        AddBoxed(track | (kStationRail + direction), height, 0, 0, 6, 32, 3, 13, 0, 28);
    else
        AddBoxed(track | (kStationRail + direction), height, 0, 0, 32, 6, 3, 0, 13, 28);
    AddFloor(height);
    AddSideEdgeAndFence(element, alongY, height, 2);
    if (PlatformShown()) {
        if (alongY)
            AddBoxed(track | kWallAlongY, height, 0, 0, 1, 32, 28, 30, 0, 2);
        else
            AddBoxed(track | kWallAlongX, height, 0, 0, 32, 1, 28, 0, 30, 2);
        StationPaintPlatform(static_cast<uint16_t>(height), alongY ? 2 : 3, 0);
    }
    // Two posts under the rail; the second keeps the first's box.
    if (alongY) {
        AddBoxed(track | kPostAlongY, height + 2, 16, 0, 1, 1, 8, 16, 1, 0);
        AddBoxed(track | kPostAlongY, height + 2, 16, 30, 1, 1, 8, 16, 1, 0);
    } else {
        AddBoxed(track | kPostAlongX, height + 2, 0, 16, 1, 1, 8, 1, 16, 0);
        AddBoxed(track | kPostAlongX, height + 2, 30, 16, 1, 1, 8, 1, 16, 0);
    }
    EndStation(height, alongY ? 1 : 0);
}

// A station tile that closes the line on its side behind direction d, with
// the turning figure in its middle.
void PaintEnd(const MapElement* element, int direction, int height)
{
    const bool alongY = (direction & 1) != 0;
    const uint32_t track = g_aTrackColours[T::Track];
    const StationEnd& end = kStationEnds[static_cast<size_t>(direction)];
    BeginStation(element, alongY, height);
    AddFloor(height);
    AddSideEdgeAndFence(element, alongY, height, 4);
    if (end.low.image != 0)
        AddBoxed(track | end.low.image, height, 0, 0, end.low.lx, end.low.ly, 8, end.low.bx, end.low.by, 4, true);
    if (PlatformShown()) {
        AddBoxed(track | end.wall.image, height, 0, 0, end.wall.lx, end.wall.ly, 28, end.wall.bx, end.wall.by, 4);
        StationPaintPlatform(static_cast<uint16_t>(height), end.platformDirection, 0);
        if (end.after.image != 0)
            AddBoxed(track | end.after.image, height, 0, 0, end.after.lx, end.after.ly, 28, end.after.bx, end.after.by,
                     4);
    }
    const RideRecord* ride = TrackElementRide(element);
    const uint32_t frame = ride != nullptr ? ride->stationAnimationPhase >> 14 : 0;
    AddBoxed(track | (kFigure + frame), height, 0, 0, 4, 4, 27, 14, 14, 4);
    AddBoxed(track | (kFigureStand + direction), height, 0, 0, 4, 4, 27, 14, 14, 4, true);
    const bool post = alongY;
    AddBoxed(track | (post ? kPostAlongY : kPostAlongX), height + 2, end.postX, end.postY, 1, 1, 8, post ? 16 : 1,
             post ? 1 : 16, 0);
    EndStation(height, end.tunnelSide);
}

// Track types 1 to 3: the end piece (1) closes the line when no track of the
// ride lies ahead of it, the start piece (2) when none lies behind it; the
// middle piece (3) always lets the rail pass.
void PaintStation(const MapElement* element, int direction, int height, int)
{
    direction &= 3;
    switch (element->track.trackType) {
    case 1:
        if (TrackPaintHasAdjacentPiece(element, 1))
            PaintMiddle(element, direction, height);
        else
            PaintEnd(element, (direction + 2) & 3, height);
        break;
    case 2:
        if (TrackPaintHasAdjacentPiece(element, 0))
            PaintMiddle(element, direction, height);
        else
            PaintEnd(element, direction, height);
        break;
    default:
        PaintMiddle(element, direction, height);
        break;
    }
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kStation = TrackSameGroup(PaintStation);
constexpr TrackPaintGroup kLevelUpGroup = TrackSameGroup(PaintTowerPiece<kLevelUp>);
constexpr TrackPaintGroup kUpLevelGroup = TrackSameGroup(PaintTowerPiece<kUpLevel>);
constexpr TrackPaintGroup kTurnGroup = TrackSameGroup(PaintTowerPiece<kTurn>);

constexpr int kRide18TrackTypes = 52;
constexpr TrackPaintMap<kRide18TrackTypes> MakeMap()
{
    TrackPaintMap<kRide18TrackTypes> map;
    map.Draw(0, kTrackRowGroup<kFlat>)
        .Draw({1, 2, 3}, kStation)
        .Draw(4, kTrackRowGroup<kUp>)
        .Draw(6, kLevelUpGroup)
        .Draw(9, kUpLevelGroup)
        .StandardDescents()
        .Draw(50, kTurnGroup);
    map.StandardMirrors();
    return map;
}
constexpr auto kRide18PaintMap = MakeMap();
constexpr TrackImageRange kRide18Images[] = {
    {kStationFloor, kEdgeAlongX},   // the station's floor, edges and walls
    {20539, 20586},                 // the rail, towers, posts and the end's figure
};

} // namespace

const TrackPieceTable kRide18PaintTable = kRide18PaintMap.Table(kRide18Images, std::size(kRide18Images));
