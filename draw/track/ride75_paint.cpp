// Ride type 75: flat track on block supports, a station whose pieces look
// alike, seven-tile quarter turns in two styles, and pieces that lead from
// the flat track into tall structures: a run of seven tiles rising in ever
// taller boxes to a tall tower on a base plate, a short tower and a raised
// section between two towers, each with a vertical entry into the ground.
// The structures take the combined colour word.
#include <array>

#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;
constexpr uint8_t kCombined = kTrackColourCombined;

constexpr int kTrackTypes = 216;
constexpr uint8_t kClearance = 32;
constexpr uint8_t kTunnel = 6;

constexpr TrackImage Box(uint8_t colour, uint16_t image, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx, int8_t by,
                         int16_t bz = 0)
{
    return TrackBoxImage(colour, image, lx, ly, lz, bx, by, bz);
}
constexpr TrackImage Child(TrackImage image)
{
    image.call = TrackImageCall::Child;
    return image;
}

// ---- Tables: straight track and the station ----------------------------------------------

// A flat tile along the direction's axis on blocks: the image by axis.
constexpr TrackPieceRows<1> Straight(uint16_t alongX, uint16_t alongY)
{
    return TrackStandardPiece(kTrackShapeLevelTunnel6, [=](int d) {
        const bool y = (d & 1) != 0;
        TrackTileRow row{};
        row.images[0] = y ? Box(T::Track, alongY, 20, 32, 2, 6, 0) : Box(T::Track, alongX, 32, 20, 2, 0, 6);
        row.supports[0] = TrackBlocks(y ? 1 : 0);
        row.blocked = kSegmentsAll;
        return row;
    });
}
constexpr auto kFlat = Straight(22265, 22266);
constexpr auto kFlat99 = Straight(22269, 22270);

// The station: the floor, the track chained to it, blocks; the tunnel comes
// after the platform.
constexpr TrackPieceRows<1> StationFront()
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const bool y = (d & 1) != 0;
        TrackTileRow& row = piece.rows[d];
        row.images[0] = TrackRaised(y ? Box(T::Third, kTrackStationFloors[1], 28, 32, 2, 2, 0, 2) : Box(T::Third, kTrackStationFloors[0], 32, 28, 2, 0, 2, 2),
                                    -2);
        row.images[1] = Child(y ? Box(T::Track, 22268, 20, 32, 2, 6, 0) : Box(T::Track, 22267, 32, 20, 2, 0, 6));
        row.supports[0] = TrackBlocks(y ? 1 : 0);
        row.blocked = kSegmentsAll;
    }
    return piece;
}
constexpr TrackPieceRows<1> StationAfter()
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d)
        piece.rows[d].tunnels[0] = TrackTn(d & 1, kTunnel, 0);
    return piece;
}
constexpr TrackStationScheme kStation = {StationFront(), StationFront(), &kTrackStationImagesAlike, 0, 5, 7, false,
                                         kClearance, StationAfter()};

// ---- Tables: the tall pieces --------------------------------------------------------------

// Track type 124 by tile: the box of each direction (lengths, offset) and the
// clearance; tile 5 is the tower on its base plate, tile 6 the upright
// section with the vertical entry.
struct TallBox {
    uint8_t lx, ly, lz;
    int8_t bx, by;
    int16_t bz;
};
struct TallTile {
    TallBox box[4];
    uint8_t clearance;
};
constexpr std::array<TallTile, 7> kRiseTiles = {{
    {{{32, 20, 2, 0, 6, 0}, {32, 20, 2, 6, 0, 0}, {32, 20, 2, 0, 6, 0}, {32, 20, 2, 6, 0, 0}}, 48},
    {{{32, 20, 7, 0, 6, 0}, {20, 32, 7, 6, 0, 0}, {32, 20, 7, 0, 6, 0}, {20, 32, 7, 6, 0, 0}}, 64},
    {{{32, 20, 15, 0, 6, 0}, {20, 32, 15, 6, 0, 0}, {32, 20, 15, 0, 6, 0}, {20, 32, 15, 6, 0, 0}}, 128},
    {{{32, 20, 38, 0, 6, 0}, {20, 32, 28, 6, 0, 0}, {32, 20, 28, 0, 6, 0}, {20, 32, 38, 6, 0, 0}}, 176},
    {{{32, 20, 77, 0, 6, 0}, {20, 32, 60, 6, 0, 0}, {32, 20, 60, 0, 6, 0}, {20, 32, 77, 6, 0, 0}}, 208},
    {{{26, 26, 127, 3, 3, 0}, {26, 26, 127, 3, 3, 0}, {26, 26, 127, 3, 3, 0}, {26, 26, 127, 3, 3, 0}}, 240},
    {{{5, 20, 80, 0, 6, 128}, {20, 1, 127, 6, 27, 0}, {1, 20, 127, 27, 6, 0}, {20, 5, 80, 6, 0, 128}}, 240},
}};
constexpr int kTowerTile = 5;
constexpr int kUprightTile = 6;
constexpr int16_t kRiseEntry = 240;

constexpr TrackPieceRows<7> RisePiece()
{
    TrackPieceRows<7> piece{};
    for (int d = 0; d < 4; ++d) {
        const uint16_t m = static_cast<uint16_t>(22303 + 7 * d);   // the combined colour word's images
        const uint16_t t = static_cast<uint16_t>(22279 + 6 * d);   // the track colour word's
        const bool alongY = (d & 1) != 0;
        for (int s = 0; s < 7; ++s) {
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 7 + s)];
            const TallBox& b = kRiseTiles[static_cast<size_t>(s)].box[d];
            row.blocked = kSegmentsAll;
            row.clearance = kRiseTiles[static_cast<size_t>(s)].clearance;
            row.supports[0] = TrackBlocks(alongY && s > 0 ? 1 : 0);
            if (s == kTowerTile) {
                row.images[0] = Box(kCombined, static_cast<uint16_t>(m + 6), b.lx, b.ly, b.lz, b.bx, b.by, b.bz);
                row.images[0].call = TrackImageCall::OnSupports;
                row.images[0].plate = alongY ? 3428 : 3427;
                row.order = TrackRowOrder::SupportsFirst;
                continue;
            }
            // Tiles 4 and 6 are m + 4 and m + 5 (the upright's picture); in directions 1 and 2 the
            // track colour word's image comes first.
            const int k = s == kUprightTile ? 5 : s;
            const bool trackFirst = (d == 1 || d == 2) && (s == 4 || s == kUprightTile);
            const TrackImage combined = Box(kCombined, static_cast<uint16_t>(m + k), b.lx, b.ly, b.lz, b.bx, b.by, b.bz);
            const TrackImage track = Box(T::Track, static_cast<uint16_t>(t + k), b.lx, b.ly, b.lz, b.bx, b.by, b.bz);
            row.images[0] = trackFirst ? track : combined;
            row.images[1] = Child(trackFirst ? combined : track);
            if (s == 0 && !alongY)
                row.tunnels[0] = TrackTn(0, kTunnel, 0);
            if (s == kUprightTile)
                row.tunnels[0] = TrackTn(2, kTunnel, kRiseEntry);
        }
    }
    return piece;
}
constexpr auto kRise = RisePiece();
constexpr std::array<uint8_t, 7> kRiseBackwards = {{6, 5, 4, 3, 2, 1, 0}};

// Track type 125: a short tower and the upright beside it.
constexpr int16_t kTowerEntry = 80;
constexpr uint8_t kTowerClearance = 80;
constexpr std::array<TallBox, 4> kTowerUpright = {{
    {2, 20, 80, 0, 6, 0}, {20, 2, 80, 6, 30, 0}, {2, 20, 80, 30, 6, 0}, {20, 2, 80, 6, 0, 0},
}};
constexpr TrackPieceRows<2> TowerPiece()
{
    TrackPieceRows<2> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& tower = piece.rows[static_cast<size_t>(d * 2)];
        tower.images[0] = Box(kCombined, static_cast<uint16_t>(22275 + d), 26, 26, 80, 3, 3);
        TrackTileRow& upright = piece.rows[static_cast<size_t>(d * 2 + 1)];
        const TallBox& b = kTowerUpright[static_cast<size_t>(d)];
        upright.images[0] = Box(T::Track, static_cast<uint16_t>(22271 + d), b.lx, b.ly, b.lz, b.bx, b.by);
        upright.tunnels[0] = TrackTn(2, kTunnel, kTowerEntry);
        for (TrackTileRow* row : {&tower, &upright}) {
            row->blocked = kSegmentsAll;
            row->clearance = kTowerClearance;
        }
    }
    return piece;
}
constexpr auto kTower = TowerPiece();
constexpr std::array<uint8_t, 2> kTowerBackwards = {{1, 0}};

// Track type 213 in directions 0 and 1; 2 and 3 draw them from the other end.
constexpr TrackPieceRows<4> BridgePiece()
{
    TrackPieceRows<4> piece{};
    // The images of each tile; the rest of its row is the same for all.
    const TrackImage images[8][2] = {
        {Box(kCombined, 22397, 32, 20, 16, 0, 6), Child(Box(T::Track, 22390, 31, 20, 16, 1, 6))},
        {Box(T::Track, 22389, 2, 20, 16, 0, 6)},
        {Box(T::Track, 22392, 2, 20, 2, 33, 6)},
        {Box(kCombined, 22399, 5, 20, 2, 24, 6), Child(Box(T::Track, 22391, 5, 20, 2, 24, 6))},
        {Box(kCombined, 22398, 20, 5, 2, 6, 24), Child(Box(T::Track, 22394, 20, 5, 2, 6, 24))},
        {Box(T::Track, 22393, 20, 2, 2, 6, 33)},
        {Box(T::Track, 22396, 20, 2, 16, 6, 0)},
        {Box(kCombined, 22400, 20, 32, 16, 6, 0), Child(Box(T::Track, 22395, 20, 32, 16, 6, 0))},
    };
    for (size_t k = 0; k < 8; ++k) {
        TrackTileRow row{};
        row.images[0] = images[k][0];
        row.images[1] = images[k][1];
        row.blocked = kSegmentsAll;
        row.clearance = kTowerClearance;
        const size_t s = k % 4;
        if (s == 1 || s == 2)
            row.tunnels[0] = TrackTn(2, kTunnel, kTowerEntry);
        piece.rows[k] = row;
    }
    return TrackPairDirectionsReversed(piece);
}
constexpr auto kBridge = BridgePiece();

// ---- Tables: the quarter turns and the one-tile pieces ---------------------------------------

// One tile of a quarter turn: the image (0 none: a tile the track only
// clips, without supports), its offset, lengths and box; the block
// supports' style, the blocked segments, the tunnel side.
constexpr uint8_t kNone = 0xFF;
struct TurnTile {
    TrackImage image;
    uint8_t style;
    uint16_t blocked;
    uint8_t side;
};
constexpr TrackImage Plain(uint16_t n, int8_t ox, int8_t oy, uint8_t lx, uint8_t ly)
{
    return TrackPlainImage(T::Track, n, ox, oy, lx, ly, 3);
}
constexpr uint16_t kAll = kSegmentsAll;
constexpr uint16_t S(std::initializer_list<int> s) { return TrackSegments(s); }
constexpr TrackImage kNoImage = {};

// Supports, segments and tunnels (the same for both styles), by direction and tile.
struct TurnFoot {
    uint8_t style;
    uint16_t blocked;
    uint8_t side;
};
constexpr std::array<TurnFoot, 28> kTurnFeet = {{
    {0, kAll, 0}, {kNone, S({0, 5, 6}), kNone}, {4, S({2, 3, 4, 6, 7, 8}), kNone},
    {2, S({0, 1, 2, 4, 5, 6, 7, 8}), kNone}, {kNone, S({0, 5, 6}), kNone}, {4, S({1, 3, 4, 5, 7, 8}), kNone},
    {1, kAll, 1},
    {1, kAll, kNone}, {kNone, S({2, 6, 8}), kNone}, {5, S({1, 3, 4, 5, 7, 8}), kNone},
    {3, S({0, 2, 3, 4, 5, 6, 7, 8}), kNone}, {kNone, S({2, 6, 8}), kNone}, {5, S({0, 1, 4, 5, 6, 7}), kNone},
    {0, kAll, 0},
    {0, kAll, kNone}, {kNone, S({3, 7, 8}), kNone}, {2, S({0, 1, 4, 5, 6, 7}), kNone},
    {4, S({1, 2, 3, 4, 5, 6, 7, 8}), kNone}, {kNone, S({3, 7, 8}), kNone}, {2, S({0, 2, 4, 5, 6, 8}), kNone},
    {1, kAll, kNone},
    {1, kAll, 1}, {kNone, S({1, 5, 6}), kNone}, {3, S({0, 2, 4, 5, 6, 8}), kNone},
    {5, S({0, 1, 3, 4, 5, 6, 7, 8}), kNone}, {kNone, S({1, 5, 6}), kNone}, {3, S({2, 3, 4, 6, 7, 8}), kNone},
    {0, kAll, kNone},
}};

// Track type 17's images (every one with the box at its offset), by
// direction and tile; tiles 1 and 4 draw none.
constexpr std::array<TrackImage, 28> kTurnFlatImages = {{
    Plain(22331, 0, 2, 32, 32), kNoImage, Plain(22332, 0, 16, 32, 16), Plain(22333, 0, 0, 16, 16), kNoImage,
    Plain(22334, 16, 0, 16, 32), Plain(22335, 2, 0, 32, 32),
    Plain(22336, 2, 0, 32, 32), kNoImage, Plain(22337, 16, 0, 16, 34), Plain(22338, 0, 16, 16, 16), kNoImage,
    Plain(22339, 0, 0, 32, 16), Plain(22340, 0, 2, 32, 27),
    Plain(22341, 0, 2, 32, 27), kNoImage, Plain(22342, 0, 0, 32, 16), Plain(22343, 16, 16, 16, 16), kNoImage,
    Plain(22344, 0, 0, 16, 32), Plain(22345, 2, 0, 27, 32),
    Plain(22346, 2, 0, 27, 32), kNoImage, Plain(22347, 0, 0, 16, 32), Plain(22348, 16, 0, 16, 16), kNoImage,
    Plain(22349, 0, 16, 32, 16), Plain(22350, 0, 2, 32, 32),
}};
// Track type 23's, each with its box; two tiles add a tall thin rail image.
constexpr std::array<TrackImage, 28> kTurnTallImages = {{
    Box(T::Track, 22351, 32, 20, 4, 0, 6), kNoImage, Box(T::Track, 22352, 32, 16, 4, 0, 16),
    Box(T::Track, 22353, 16, 16, 4, 0, 0), kNoImage, Box(T::Track, 22354, 16, 32, 4, 16, 0),
    Box(T::Track, 22355, 20, 32, 4, 6, 0),
    Box(T::Track, 22356, 20, 32, 4, 6, 0), kNoImage, Box(T::Track, 22357, 16, 32, 4, 16, 0),
    Box(T::Track, 22358, 16, 16, 4, 0, 16), kNoImage, Box(T::Track, 22359, 32, 16, 4, 0, 0),
    Box(T::Track, 22360, 32, 20, 4, 0, 6),
    Box(T::Track, 22361, 32, 1, 27, 0, 27), kNoImage, Box(T::Track, 22362, 32, 16, 2, 0, 0, 27),
    Box(T::Track, 22363, 16, 16, 2, 16, 16, 27), kNoImage, Box(T::Track, 22364, 16, 32, 2, 0, 0, 27),
    Box(T::Track, 22365, 1, 32, 27, 27, 0),
    Box(T::Track, 22366, 20, 32, 4, 6, 0), kNoImage, Box(T::Track, 22367, 16, 32, 4, 0, 0),
    Box(T::Track, 22368, 16, 16, 4, 16, 0), kNoImage, Box(T::Track, 22369, 32, 16, 4, 0, 16),
    Box(T::Track, 22370, 32, 20, 4, 0, 6),
}};
// The thin rail images: (direction, tile) and the image.
struct Rail {
    uint8_t place;
    TrackImage image;
};
constexpr std::array<Rail, 2> kTurnTallRails = {{
    {13, Box(T::Track, 22371, 32, 1, 27, 0, 27)},   // direction 1, tile 6
    {21, Box(T::Track, 22372, 1, 32, 27, 27, 0)},   // direction 3, tile 0
}};

constexpr TrackPieceRows<7> TurnPiece(const std::array<TrackImage, 28>& images, bool rails)
{
    TrackPieceRows<7> piece{};
    for (size_t k = 0; k < 28; ++k) {
        TrackTileRow& row = piece.rows[k];
        const TurnFoot& f = kTurnFeet[k];
        row.images[0] = images[k];
        if (f.style != kNone)
            row.supports[0] = TrackBlocks(f.style);
        row.blocked = f.blocked;
        if (f.side != kNone)
            row.tunnels[0] = TrackTn(f.side, kTunnel, 0);
        row.clearance = kClearance;
    }
    if (rails)
        for (const Rail& r : kTurnTallRails)
            piece.rows[r.place].images[1] = r.image;
    return piece;
}
constexpr auto kTurnFlat = TurnPiece(kTurnFlatImages, false);
constexpr auto kTurnTall = TurnPiece(kTurnTallImages, true);

// The one-tile pieces: each direction's flat image, thin image, or both.
struct OneTileImages {
    uint16_t flat[4];   // 0: none
    uint16_t thin[4];   // 0: none
};
constexpr TrackPieceRows<1> OneTile(const OneTileImages& p)
{
    return TrackStandardPiece(kTrackShapeLevelTunnel6, [&](int d) {
        const bool y = (d & 1) != 0;
        TrackTileRow row{};
        int i = 0;
        if (p.flat[d] != 0)
            row.images[i++] = y ? Box(T::Track, p.flat[d], 20, 32, 4, 6, 0) : Box(T::Track, p.flat[d], 32, 20, 4, 0, 6);
        if (p.thin[d] != 0)
            row.images[i] = y ? Box(T::Track, p.thin[d], 1, 32, 27, 27, 0) : Box(T::Track, p.thin[d], 32, 1, 27, 0, 27);
        row.supports[0] = TrackBlocks(y ? 1 : 0);
        row.blocked = kSegmentsAll;
        return row;
    });
}
constexpr auto kPiece18 = OneTile({{22373, 22374, 22375, 22376}, {22381, 22382, 0, 0}});
constexpr auto kPiece19 = OneTile({{22377, 22378, 22379, 22380}, {0, 0, 22383, 22384}});
constexpr auto kPiece32 = OneTile({{0, 0, 22387, 22388}, {22385, 22386, 0, 0}});

// ---- The map ------------------------------------------------------------------------------

constexpr auto kRide75PaintMap = TrackPaintMap<kTrackTypes>()
                                     .Draw(0, kTrackRowGroup<kFlat>)
                                     .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
                                     .Draw(99, kTrackRowGroup<kFlat99>)
                                     .Draw(18, kTrackRowGroup<kPiece18>)
                                     .Draw(19, kTrackRowGroup<kPiece19>)
                                     .Draw(32, kTrackRowGroup<kPiece32>)
                                     .StandardDescents()
                                     .Draw(17, kTrackRowGroup<kTurnFlat>)
                                     .Draw(23, kTrackRowGroup<kTurnTall>)
                                     .Draw(124, kTrackRowGroup<kRise>)
                                     .DrawAs(215, 124, 2, kRiseBackwards)
                                     .Draw(125, kTrackRowGroup<kTower>)
                                     .DrawAs(214, 125, 2, kTowerBackwards)
                                     .Draw(213, kTrackRowGroup<kBridge>)
                                     .StandardMirrors();

constexpr TrackImageRange kRide75Images[] = {
    {3427, 3428}, {22265, 22400}, kTrackStationAlikeEdgeImages, kTrackPlatformEdgeImages, kTrackStationFloorImages};

} // namespace

const TrackPieceTable kRide75PaintTable = kRide75PaintMap.Table(kRide75Images, std::size(kRide75Images));
