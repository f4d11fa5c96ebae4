// Ride type 51: a slim track on centre posts that stand on one tile in two.
// Its one-tile pieces are a track image in the flat box, some with a front
// image (or the main image itself) in a thin box at the tile's front; the
// uprights are tall plates without posts over a vertical entry; the stations
// are the track on a base plate between two posts, with the edges of
// stations whose pieces look alike.
//
// Sections: the one-tile pieces; the straight and level pieces; the
// stations and the signal; the uprights; the map.
#include <array>
#include <iterator>

#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;
constexpr uint8_t kPostType = 0;

// The flat box along the painter's axis, and the thin box at the tile's front, h high.
constexpr TrackImage FlatBox(int direction, uint16_t image)
{
    return (direction & 1) ? TrackBoxImage(T::Track, image, 20, 32, 4, 6, 0, 0)
                           : TrackBoxImage(T::Track, image, 32, 20, 4, 0, 6, 0);
}
constexpr TrackImage ThinBox(int direction, uint16_t image, uint8_t h)
{
    return (direction & 1) ? TrackBoxImage(T::Track, image, 1, 32, h, 27, 0, 0)
                           : TrackBoxImage(T::Track, image, 32, 1, h, 0, 27, 0);
}
// A bit a direction.
constexpr uint8_t Dirs(std::initializer_list<int> directions)
{
    uint8_t mask = 0;
    for (int d : directions)
        mask = static_cast<uint8_t>(mask | 1u << d);
    return mask;
}

// ---- The one-tile pieces ------------------------------------------------------------------

// A one-tile piece: its main images (first + direction), in the thin box in
// the thin directions; front images in the thin box after the main image in
// the directions that have one; a checkered centre post; the tunnels and the
// clearance of its shape; the chain variant's offset on every image.
struct FrontImage {
    int8_t direction;        // -1: none
    uint16_t image;
};
struct OneTile {
    const TrackStandardShape* shape;
    uint16_t main;
    FrontImage fronts[2];
    uint8_t thin;            // directions whose main image takes the thin box
    uint8_t thinHeight;
    uint16_t chain;
    uint16_t extra;          // the post's extra height
};
constexpr FrontImage kNoFront = {-1, 0};

constexpr TrackPieceRows<1> Piece(const OneTile& p)
{
    return TrackStandardPiece(*p.shape, [&](int d) {
        TrackTileRow row{};
        const uint16_t main = static_cast<uint16_t>(p.main + d);
        row.images[0] = (p.thin & 1u << d) ? ThinBox(d, main, p.thinHeight) : FlatBox(d, main);
        for (const FrontImage& f : p.fronts)
            if (f.direction == d)
                row.images[1] = ThinBox(d, f.image, p.thinHeight);
        row.supports[0] = TrackCheckeredPost(4, kPostType, p.extra);
        row.blocked = TrackSegmentsAlong(d);
        row.chainOffset = p.chain;
        return row;
    });
}

constexpr uint16_t kSlopeChain = 294;
constexpr OneTile kGentleTile = {&kTrackShapeGentleTunnel6, 17241, {kNoFront, kNoFront}, 0, 0, kSlopeChain, 8};
constexpr OneTile kSteepTile = {&kTrackShapeSteepTunnel6, 17257, {kNoFront, kNoFront}, Dirs({1, 2}), 99, kSlopeChain, 32};
constexpr OneTile kLevelToGentleTile = {&kTrackShapeLevelToGentleTunnel6, 17233, {kNoFront, kNoFront}, 0, 0,
                                        kSlopeChain, 3};
constexpr OneTile kGentleToSteepTile = {&kTrackShapeGentleSteepTunnel6, 17245, {{1, 17249}, {2, 17250}}, 0, 67,
                                        kSlopeChain, 12};
constexpr OneTile kSteepToGentleTile = {&kTrackShapeGentleSteepTunnel6, 17251, {{1, 17255}, {2, 17256}}, 0, 67,
                                        kSlopeChain, 20};
constexpr OneTile kGentleToLevelTile = {&kTrackShapeGentleToLevelTunnel6, 17237, {kNoFront, kNoFront}, 0, 0,
                                        kSlopeChain, 6};

constexpr auto kGentle = Piece(kGentleTile);                                                                       // 4
constexpr auto kSteep = Piece(kSteepTile);                                                                         // 5
constexpr auto kLevelToGentle = Piece(kLevelToGentleTile);                                                         // 6
constexpr auto kGentleToSteep = Piece(kGentleToSteepTile);                                                         // 7
constexpr auto kSteepToGentle = Piece(kSteepToGentleTile);                                                         // 8
constexpr auto kGentleToLevel = Piece(kGentleToLevelTile);                                                         // 9
constexpr auto kLevelToLeftBank = Piece({&kTrackShapeLevelTunnel6, 17193, {{0, 17201}, {1, 17202}}, 0, 27, 0, 0}); // 18
constexpr auto kLevelToRightBank = Piece({&kTrackShapeLevelTunnel6, 17197, {{2, 17203}, {3, 17204}}, 0, 27, 0, 0});// 19
constexpr auto kLeftBankToGentle = Piece({&kTrackShapeLevelToGentleTunnel6, 17205, {{0, 17209}, {1, 17210}}, 0, 35,
                                          0, 3});                                                                  // 24
constexpr auto kRightBankToGentle = Piece({&kTrackShapeLevelToGentleTunnel6, 17211, {{2, 17215}, {3, 17216}}, 0, 35,
                                           0, 3});                                                                 // 25
constexpr auto kGentleToLeftBank = Piece({&kTrackShapeGentleToLevelTunnel6, 17217, {{0, 17221}, {1, 17222}}, 0, 35,
                                          0, 6});                                                                  // 26
constexpr auto kGentleToRightBank = Piece({&kTrackShapeGentleToLevelTunnel6, 17223, {{2, 17227}, {3, 17228}}, 0, 35,
                                           0, 6});                                                                 // 27
constexpr auto kLeftBank = Piece({&kTrackShapeLevelTunnel6, 17229, {kNoFront, kNoFront}, Dirs({0, 1}), 27, 0, 0}); // 32

// The banked slopes and their transitions (track types 225 to 244): the
// same layout without a chain variant, every thin box 35 high.
constexpr OneTile Banked(const TrackStandardShape& shape, uint16_t main, FrontImage front, uint8_t thin, uint16_t extra)
{
    return {&shape, main, {front, kNoFront}, thin, 35, 0, extra};
}
constexpr auto kLeftBankedGentle = Piece(Banked(kTrackShapeGentleTunnel6, 17959, {1, 17967}, 0, 8));               // 225
constexpr auto kRightBankedGentle = Piece(Banked(kTrackShapeGentleTunnel6, 17963, {2, 17968}, 0, 8));              // 226
constexpr auto kLeftBankedGentleTwist = Piece(Banked(kTrackShapeGentleTunnel6, 17969, {1, 17977}, 0, 8));          // 227
constexpr auto kRightBankedGentleTwist = Piece(Banked(kTrackShapeGentleTunnel6, 17973, {2, 17978}, 0, 8));         // 228
constexpr auto kLeftBankedLevelToGentle = Piece(Banked(kTrackShapeLevelToGentleTunnel6, 17979, kNoFront,
                                                       Dirs({0, 1}), 3));                                          // 233
constexpr auto kRightBankedLevelToGentle = Piece(Banked(kTrackShapeLevelToGentleTunnel6, 17983, kNoFront,
                                                        Dirs({2}), 3));                                            // 234
constexpr auto kLeftBankedGentleToLevel = Piece(Banked(kTrackShapeGentleToLevelTunnel6, 17987, kNoFront,
                                                       Dirs({0, 1}), 6));                                          // 235
constexpr auto kRightBankedGentleToLevel = Piece(Banked(kTrackShapeGentleToLevelTunnel6, 17991, kNoFront,
                                                        Dirs({2}), 6));                                            // 236
constexpr auto kLevelToLeftBankedGentle = Piece(Banked(kTrackShapeLevelToGentleTunnel6, 17931, {1, 17939}, 0, 3)); // 241
constexpr auto kLevelToRightBankedGentle = Piece(Banked(kTrackShapeLevelToGentleTunnel6, 17935, {2, 17940}, 0, 3));// 242
constexpr auto kLeftBankedGentleToFlat = Piece(Banked(kTrackShapeGentleToLevelTunnel6, 17941, {1, 17949}, 0, 6));  // 243
constexpr auto kRightBankedGentleToFlat = Piece(Banked(kTrackShapeGentleToLevelTunnel6, 17945, {2, 17950}, 0, 6)); // 244

// ---- The straight and level pieces ----------------------------------------------------------

// A level piece of one image by axis (directions 2 and 3 draw as 0 and 1),
// with the chain variant's offsets by direction and the block flag's.
constexpr TrackPieceRows<1> Level(uint16_t alongX, uint16_t alongY, std::array<uint16_t, 4> chain, uint8_t alt)
{
    return TrackStandardPiece(kTrackShapeLevelTunnel6, [&](int d) {
        TrackTileRow row{};
        row.images[0] = FlatBox(d, (d & 1) ? alongY : alongX);
        row.supports[0] = TrackCheckeredPost(4, kPostType);
        row.blocked = TrackSegmentsAlong(d);
        row.chainOffset = chain[d];
        row.altOffset = alt;
        return row;
    });
}
constexpr auto kFlat = Level(17181, 17182, {342, 342, 344, 344}, 0);  // 0
constexpr auto kType99 = Level(17183, 17184, {}, 0);                   // 99
constexpr auto kType100 = Level(17189, 17190, {}, 0);                  // 100
constexpr auto kType216 = Level(17185, 17186, {}, 2);                  // 216

// Track types 110 and 111: one image a direction, one of them in a box 35
// high at the tile's front; the gentle slope's tunnels and clearance.
constexpr TrackPieceRows<1> Rise(uint16_t first, int tallDirection)
{
    return TrackStandardPiece(kTrackShapeGentleTunnel6, [&](int d) {
        TrackTileRow row{};
        const uint16_t image = static_cast<uint16_t>(first + d);
        row.images[0] = d == tallDirection ? ThinBox(d, image, 35) : FlatBox(d, image);
        row.supports[0] = TrackCheckeredPost(4, kPostType, 8);
        row.blocked = TrackSegmentsAlong(d);
        return row;
    });
}
constexpr auto kType110 = Rise(17951, 1);  // 110
constexpr auto kType111 = Rise(17955, 2);  // 111

// ---- The stations and the signal ------------------------------------------------------------

// Under the station furniture: the track in the station box (3 up, 2 high),
// the base plate (third colour word), posts beside the track, every segment
// and the level tunnel. The end piece's track shows the block flag.
constexpr TrackPieceRows<1> StationFront(uint16_t alongX, uint16_t alongY, uint8_t alt)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const bool y = (d & 1) != 0;
        TrackTileRow& row = piece.rows[d];
        row.images[0] = y ? TrackBoxImage(T::Track, alongY, 20, 32, 2, 6, 0, 3)
                          : TrackBoxImage(T::Track, alongX, 32, 20, 2, 0, 6, 3);
        row.images[1] = TrackPlainImage(T::Third, y ? 22466 : 22465, 0, 0, 32, 32, 2);
        row.supports[0] = TrackPost(y ? 6 : 5, kPostType);
        row.supports[1] = TrackPost(y ? 7 : 8, kPostType);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = TrackTn(y ? 1 : 0, 6, 0);
        row.altOffset = alt;
    }
    return piece;
}
constexpr TrackStationScheme kStation = {StationFront(17191, 17192, 0), StationFront(17185, 17186, 2),
                                         &kTrackStationImagesAlike, 0, 9, 11, false, 32, {}};

// Track type 114: the level tunnel first, the base plate in the fixed colour
// (kept on a preview), two posts, every segment, the track on the plate and
// the posts and signal beside it.
constexpr uint32_t kBasePlate = 0x20000000u | 22471;
void PaintType114(const MapElement* element, int direction, int height, int)
{
    const bool alongY = (direction & 1) != 0;
    const uint16_t h = static_cast<uint16_t>(height);
    const uint32_t supports = g_aTrackColours[T::Supports];
    PaintPushTunnel(alongY ? 1 : 0, h, 6, 0);
    PaintAddImage(kBasePlate, h, 0, 0, 32, 32, 2);
    PaintSupportPost(h, alongY ? 6 : 5, kPostType, supports, 0);
    PaintSupportPost(h, alongY ? 7 : 8, kPostType, supports, 0);
    TrackBlockSegments(kSegmentsAll);
    const uint32_t track = g_aTrackColours[T::Track];
    if (alongY)
        PaintAddImageWithBox(track | 17182, h, 0, 0, 20, 32, 1, 6, 0, 3);
    else
        PaintAddImageWithBox(track | 17181, h, 0, 0, 32, 20, 1, 0, 6, 3);
    TrackPaintSignal(kTrackSignalImages[static_cast<size_t>(direction & 3)], element, height + 3);
    TrackRaiseGeneralSupport(height, 48);
}

// ---- The uprights ----------------------------------------------------------------------------

// Track types 249 and 250: a back plate (first + direction) and a front plate
// 8 on, each only in the directions that show it; no posts, the vertical
// entry 96 up, the axis's segments and the clearance 96. Only the first tile draws.
struct Upright {
    uint16_t first;
    uint8_t back, front;     // the directions that draw each plate
};
constexpr TrackPieceRows<1> UprightPiece(const Upright& p)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const bool y = (d & 1) != 0;
        TrackTileRow& row = piece.rows[d];
        const uint16_t back = static_cast<uint16_t>(p.first + d);
        int n = 0;
        if (p.back & 1u << d)
            row.images[n++] = y ? TrackBoxImage(T::Track, back, 20, 2, 64, 6, 4, 8)
                                : TrackBoxImage(T::Track, back, 2, 20, 64, 4, 6, 8);
        if (p.front & 1u << d)
            row.images[n++] = y ? TrackBoxImage(T::Track, static_cast<uint16_t>(back + 8), 20, 2, 64, 6, 24, 8)
                                : TrackBoxImage(T::Track, static_cast<uint16_t>(back + 8), 2, 20, 64, 24, 6, 8);
        row.blocked = TrackSegmentsAlong(d);
        row.tunnels[0] = TrackTn(2, 6, 96);
        row.clearance = 96;
    }
    return piece;
}
constexpr auto kUprightUp = UprightPiece({18035, Dirs({0, 1, 3}), Dirs({1, 2, 3})});    // 249
constexpr auto kUprightDown = UprightPiece({18039, Dirs({0, 2, 3}), Dirs({0, 1, 2})});  // 250

// ---- The map ---------------------------------------------------------------------------------

constexpr TrackPaintGroup kType114 = TrackSameGroup(PaintType114);

constexpr int kRide51TrackTypes = 253;
constexpr TrackPaintMap<kRide51TrackTypes> MakeMap()
{
    TrackPaintMap<kRide51TrackTypes> map;
    map.Draw(0, kTrackAnySequenceGroup<kFlat>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(4, kTrackAnySequenceGroup<kGentle>)
        .Draw(5, kTrackAnySequenceGroup<kSteep>)
        .Draw(6, kTrackAnySequenceGroup<kLevelToGentle>)
        .Draw(7, kTrackAnySequenceGroup<kGentleToSteep>)
        .Draw(8, kTrackAnySequenceGroup<kSteepToGentle>)
        .Draw(9, kTrackAnySequenceGroup<kGentleToLevel>)
        .Draw(18, kTrackAnySequenceGroup<kLevelToLeftBank>)
        .Draw(19, kTrackAnySequenceGroup<kLevelToRightBank>)
        .Draw(24, kTrackAnySequenceGroup<kLeftBankToGentle>)
        .Draw(25, kTrackAnySequenceGroup<kRightBankToGentle>)
        .Draw(26, kTrackAnySequenceGroup<kGentleToLeftBank>)
        .Draw(27, kTrackAnySequenceGroup<kGentleToRightBank>)
        .Draw(32, kTrackAnySequenceGroup<kLeftBank>)
        .StandardDescents()
        .Draw(99, kTrackAnySequenceGroup<kType99>)
        .Draw(100, kTrackAnySequenceGroup<kType100>)
        .Draw(110, kTrackAnySequenceGroup<kType110>)
        .Draw(111, kTrackAnySequenceGroup<kType111>)
        .DrawAs(115, 111, 2)
        .DrawAs(116, 110, 2)
        .Draw(114, kType114)
        .Draw(216, kTrackAnySequenceGroup<kType216>)
        .Draw(225, kTrackAnySequenceGroup<kLeftBankedGentle>)
        .Draw(226, kTrackAnySequenceGroup<kRightBankedGentle>)
        .Draw(227, kTrackAnySequenceGroup<kLeftBankedGentleTwist>)
        .Draw(228, kTrackAnySequenceGroup<kRightBankedGentleTwist>)
        .Draw(233, kTrackAnySequenceGroup<kLeftBankedLevelToGentle>)
        .Draw(234, kTrackAnySequenceGroup<kRightBankedLevelToGentle>)
        .Draw(235, kTrackAnySequenceGroup<kLeftBankedGentleToLevel>)
        .Draw(236, kTrackAnySequenceGroup<kRightBankedGentleToLevel>)
        .Draw(241, kTrackAnySequenceGroup<kLevelToLeftBankedGentle>)
        .Draw(242, kTrackAnySequenceGroup<kLevelToRightBankedGentle>)
        .Draw(243, kTrackAnySequenceGroup<kLeftBankedGentleToFlat>)
        .Draw(244, kTrackAnySequenceGroup<kRightBankedGentleToFlat>)
        .Draw(249, kTrackRowGroup<kUprightUp>)
        .Draw(250, kTrackRowGroup<kUprightDown>)
        .DrawAs(251, 250, 1)
        .DrawAs(252, 249, 3);
    // The descending banked slopes: each the ascending piece seen from its other end.
    constexpr std::array<std::array<int, 2>, 12> kBankedDescents = {{
        {229, 228}, {230, 227}, {231, 226}, {232, 225}, {237, 236}, {238, 235},
        {239, 234}, {240, 233}, {245, 244}, {246, 243}, {247, 242}, {248, 241},
    }};
    for (const auto& [descending, ascending] : kBankedDescents)
        map.DrawAs(descending, ascending, 2);
    return map;
}
constexpr auto kRide51PaintMap = MakeMap();
constexpr TrackImageRange kRide51Images[] = {
    {17181, 18110},              // the ride type's own track
    {22465, 22466},              // station base plates
    {22471, 22471},              // the signal's base plate
    {25662, 25673},              // posts and signal
    {22409, 22410},              // station platform edges
    kTrackStationAlikeEdgeImages,
};

} // namespace

const TrackPieceTable kRide51PaintTable = kRide51PaintMap.Table(kRide51Images, std::size(kRide51Images));
