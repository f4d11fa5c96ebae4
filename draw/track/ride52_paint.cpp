// Ride type 52: a complete coaster of timber. Every piece is drawn as image
// pairs: the timber structure (the track colour word with the supports colour
// as its primary colour), then the rails as its child (+ 870, the track
// colour word). Every tile stands on block supports; the slopes hang a top
// piece on the blocks, chained behind the track on the steep pieces'
// directions 1 and 2. The gentle pieces seen side on (directions 1 and 2)
// add a second pair for the near timber; the lift chain moves the level
// track and the gentle pieces onto pictures of their own.
#include <array>
#include <iterator>

#include "core/world/map.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;

// The rails of a pair are the timber's picture + 870.
constexpr uint16_t kRails = 870;
constexpr uint8_t kChain = 34;    // the gentle pieces' chain pictures

// ---- Tables -------------------------------------------------------------------------------

constexpr TrackImage Pair(uint16_t image, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx, int8_t by, int16_t bz,
                          int8_t ox = 0, int8_t oy = 0)
{
    return TrackPairImage(image, kRails, ox, oy, lx, ly, lz, bx, by, bz);
}
// The first pair of a one-tile piece along x (directions 0, 2) or y (1, 3),
// and the second pair (the near timber) across its far side.
constexpr TrackImage First(int d, uint16_t image)
{
    return (d & 1) ? Pair(image, 25, 32, 3, 3, 0, 0) : Pair(image, 32, 25, 3, 0, 3, 0);
}
constexpr TrackImage Second(int d, uint16_t image)
{
    return (d & 1) ? Pair(image, 1, 32, 10, 26, 0, 5) : Pair(image, 32, 1, 10, 0, 26, 5);
}
constexpr TrackSupportCall Blocks(int d, uint8_t top = 0)
{
    return TrackBlocks(static_cast<uint8_t>(d & 1), top);
}

// The level pieces: one pair set in by 2 across the track.
struct LevelPiece {
    uint16_t images[4];
    uint8_t altOffset;    // added while element byte 1 bit 5 is set
};
constexpr TrackPieceRows<1> Level(const LevelPiece& p)
{
    return TrackStandardPiece(kTrackShapeLevelTunnel6, [&](int d) {
        TrackTileRow row{};
        row.images[0] = (d & 1) ? Pair(p.images[d], 25, 32, 3, 3, 0, 0, 2, 0) : Pair(p.images[d], 32, 25, 3, 0, 3, 0, 0, 2);
        row.supports[0] = Blocks(d);
        row.blocked = kSegmentsAll;
        row.altOffset = p.altOffset;
        return row;
    });
}
constexpr auto kFlat = Level({{23792, 23793, 23792, 23793}, 0});        // 0
constexpr auto kFlatChain = Level({{23788, 23789, 23790, 23791}, 0});   // 0 on a lift chain
constexpr auto kFlat99 = Level({{23794, 23795, 23794, 23795}, 0});      // 99
constexpr auto kFlat216 = Level({{23796, 23797, 23796, 23797}, 2});     // 216

// A straight one-tile piece: the first pair, the second where given, the
// block supports with the top piece top + d (none when top is 0), the shape's
// tunnel and clearance.
struct OneTilePiece {
    uint16_t first[4];
    uint16_t second[4];   // 0: none
    uint8_t top;          // the top piece of direction 0 less 1; 0: none
    TrackStandardShape shape;
    uint8_t chain;
};
constexpr TrackPieceRows<1> OneTile(const OneTilePiece& p)
{
    return TrackStandardPiece(p.shape, [&](int d) {
        TrackTileRow row{};
        row.images[0] = First(d, p.first[d]);
        if (p.second[d] != 0)
            row.images[1] = Second(d, p.second[d]);
        row.supports[0] = Blocks(d, p.top != 0 ? static_cast<uint8_t>(p.top + d) : 0);
        row.blocked = kSegmentsAll;
        row.chainOffset = p.chain;
        return row;
    });
}

// The steep pieces in directions 1 and 2 stand upright before the viewer:
// the first pair hangs the top piece, the second (7 and 8) is the timber
// behind it.
struct SteepSide {
    TrackImage first[2];    // directions 1, 2
    TrackImage second[2];
};
constexpr TrackPieceRows<1> Steep(const OneTilePiece& p, const SteepSide& side)
{
    TrackPieceRows<1> piece = OneTile(p);
    for (int d : {1, 2}) {
        TrackTileRow& row = piece.rows[d];
        row.images[0] = side.first[d - 1];
        row.images[0].flags = kTrackImageTopParent;
        row.images[1] = side.second[d - 1];
    }
    return piece;
}

// Slopes: track type, first pairs, second pairs, top pieces, shape.
constexpr auto kLevelUp = OneTile({{23576, 23577, 23578, 23579}, {0, 23604, 23605, 0}, 1,
                                   kTrackShapeLevelToGentleTunnel6, kChain});     // 6
constexpr auto kUpLevel = OneTile({{23580, 23581, 23582, 23583}, {0, 23606, 23607, 0}, 5,
                                   kTrackShapeGentleToLevelTunnel6, kChain});     // 9
constexpr auto kUp = OneTile({{23584, 23585, 23586, 23587}, {0, 23608, 23609, 0}, 9, kTrackShapeGentleTunnel6,
                              kChain});                                          // 4
constexpr auto kUpSteep = Steep({{23588, 0, 0, 23593}, {}, 13, kTrackShapeGentleSteepTunnel6, 0},
                                {{Pair(23590, 24, 2, 44, 4, 28, 2), Pair(23592, 2, 24, 44, 28, 4, 2)},
                                 {Pair(23589, 2, 32, 44, 4, 0, 0), Pair(23591, 32, 2, 44, 0, 4, 0)}});   // 7
constexpr auto kSteepUp = Steep({{23594, 0, 0, 23599}, {}, 17, kTrackShapeGentleSteepTunnel6, 0},
                                {{Pair(23596, 1, 24, 62, 28, 4, -16), Pair(23598, 24, 1, 62, 4, 28, -16)},
                                 {Pair(23595, 2, 32, 44, 4, 0, 0), Pair(23597, 32, 2, 44, 0, 4, 0)}});   // 8
constexpr auto kSteep = Steep({{23600, 0, 0, 23603}, {}, 21, kTrackShapeSteepTunnel6, 0},
                              {{Pair(23601, 24, 2, 94, 4, 28, -16), Pair(23602, 2, 24, 94, 28, 4, -16)}, {}});  // 5

// Banks: the level pieces that roll into a bank and the banked level piece
// (no top piece), and the banked slopes with the supports of the unbanked
// slope of their family.
constexpr auto kToBankA = OneTile({{23536, 23537, 23538, 23539}, {0, 23564, 0, 23565}, 0,
                                   kTrackShapeLevelTunnel6, 0});                   // 18
constexpr auto kToBankB = OneTile({{23540, 23541, 23542, 23543}, {23575, 0, 23566, 0}, 0,
                                   kTrackShapeLevelTunnel6, 0});                   // 19
constexpr auto kBankA = OneTile({{23544, 23545, 23546, 23547}, {}, 0, kTrackShapeLevelTunnel6, 0});   // 32
struct BankedSlope {
    uint8_t trackType;
    uint16_t first;       // direction 0's; the others follow
    uint16_t second;      // direction 1's, then 2's; 0 none
    uint8_t family;       // the unbanked slope it is drawn like: 6, 9 or 4
};
constexpr std::array<BankedSlope, 16> kBankedSlopes = {{
    {24, 23556, 23571, 6}, {25, 23560, 23573, 6}, {26, 23548, 23567, 9}, {27, 23552, 23569, 9},
    {241, 24268, 24284, 6}, {242, 24272, 24286, 6}, {243, 24276, 24288, 9}, {244, 24280, 24290, 9},
    {233, 24320, 24336, 6}, {234, 24324, 24338, 6}, {235, 24328, 24340, 9}, {236, 24332, 24342, 9},
    {225, 24304, 0, 4}, {226, 24308, 0, 4}, {227, 24312, 0, 4}, {228, 24316, 0, 4},
}};
constexpr std::array<TrackPieceRows<1>, 16> MakeBankedSlopes()
{
    std::array<TrackPieceRows<1>, 16> pieces{};
    for (size_t i = 0; i < kBankedSlopes.size(); ++i) {
        const BankedSlope& b = kBankedSlopes[i];
        OneTilePiece p{};
        for (int d = 0; d < 4; ++d)
            p.first[d] = static_cast<uint16_t>(b.first + d);
        if (b.second != 0) {
            p.second[1] = b.second;
            p.second[2] = static_cast<uint16_t>(b.second + 1);
        }
        p.top = b.family == 6 ? 1 : b.family == 9 ? 5 : 9;
        p.shape = b.family == 6   ? kTrackShapeLevelToGentleTunnel6
                  : b.family == 9 ? kTrackShapeGentleToLevelTunnel6
                                  : kTrackShapeGentleTunnel6;
        pieces[i] = OneTile(p);
    }
    return pieces;
}
constexpr auto kBankedSlopePieces = MakeBankedSlopes();
// Banked slopes drawn as another turned by two: the descents and the
// unbanking forms of 225 to 244.
constexpr TrackDescent kBankedDescents[] = {
    {229, 228}, {230, 227}, {231, 226}, {232, 225}, {237, 236}, {238, 235},
    {239, 234}, {240, 233}, {245, 244}, {246, 243}, {247, 242}, {248, 241},
};

// Stations: the pair set across the piece, blocks, every segment, tunnel
// type 6; the end piece (track type 1) moves on by 2 while element byte 1
// bit 5 is set. The edges are the shared ones, at 9 and 11 up.
constexpr TrackPieceRows<1> StationFront(uint16_t along, uint16_t across, uint8_t altOffset)
{
    return TrackStandardPiece(kTrackShapeLevelTunnel6, [&](int d) {
        TrackTileRow row{};
        row.images[0] = (d & 1) ? Pair(across, 27, 32, 3, 2, 0, 0, 2, 0) : Pair(along, 32, 27, 3, 0, 2, 0, 0, 2);
        row.supports[0] = Blocks(d);
        row.blocked = kSegmentsAll;
        row.altOffset = altOffset;
        return row;
    });
}
constexpr TrackStationScheme MakeStation()
{
    TrackStationScheme scheme{};
    scheme.front = StationFront(24016, 24017, 0);
    scheme.endFront = StationFront(23800, 23801, 2);
    scheme.images = &kTrackStationImages;
    scheme.railZ = 9;
    scheme.platformZ = 11;
    scheme.endBit7 = true;
    scheme.clearance = 32;
    return scheme;
}
constexpr TrackStationScheme kStation = MakeStation();

// ---- Painters with logic -----------------------------------------------------------------

// The level track shows the lift chain with a picture a direction.
void PaintFlat(const MapElement* element, int direction, int height, int sequence)
{
    TrackPaintPieceRows(element->TrackHasChainLift() ? kFlatChain : kFlat, element, direction, height, sequence);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kFlatGroup = TrackSameGroup(PaintFlat);

constexpr int kRide52TrackTypes = 253;
constexpr TrackPaintMap<kRide52TrackTypes> MakeMap()
{
    TrackPaintMap<kRide52TrackTypes> map;
    map.Draw(0, kFlatGroup)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(99, kTrackRowGroup<kFlat99>)
        .Draw(216, kTrackRowGroup<kFlat216>)
        .Draw(4, kTrackRowGroup<kUp>)
        .Draw(5, kTrackRowGroup<kSteep>)
        .Draw(6, kTrackRowGroup<kLevelUp>)
        .Draw(7, kTrackRowGroup<kUpSteep>)
        .Draw(8, kTrackRowGroup<kSteepUp>)
        .Draw(9, kTrackRowGroup<kUpLevel>)
        .Draw(18, kTrackRowGroup<kToBankA>)
        .Draw(19, kTrackRowGroup<kToBankB>)
        .Draw(32, kTrackRowGroup<kBankA>);
    for (size_t i = 0; i < kBankedSlopes.size(); ++i)
        map.Draw(kBankedSlopes[i].trackType, *kTrackRowGroups<kBankedSlopePieces>[i]);
    for (const TrackDescent& d : kBankedDescents)
        map.DrawAs(d.descending, d.ascending, 2);
    map.StandardDescents();
    return map;
}
constexpr auto kRide52PaintMap = MakeMap();
constexpr TrackImageRange kRide52Images[] = {
    kTrackStationEdgeImages,
    {23536, 23643}, {23788, 23803}, {24016, 24017}, {24268, 24343},              // the timber
    {24406, 24513}, {24658, 24673}, {24886, 24887}, {25138, 25213},              // the rails
};

} // namespace

const TrackPieceTable kRide52PaintTable = kRide52PaintMap.Table(kRide52Images, std::size(kRide52Images));
