// Ride type 54: ride type 50's station scheme and turn layouts with its own
// images, a lift-chain image set, steep slopes with tall boxes, sloped
// transitions and four-sequence sloped turns.
#include <array>
#include <iterator>

#include "draw/paint_session.h"
#include "draw/track/ride50_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;
constexpr auto Tn = TrackTn;

// ---- Tables -------------------------------------------------------------------------------

struct OneTilePiece {
    // The entries are full image numbers, not steps from a first one, so a piece that looks alike
    // from both ends repeats its pair: type 99 lists 16937, 16938, 16937, 16938.
    uint16_t images[4];
    uint8_t chain[4];        // chain-lift offsets by direction
    uint16_t extra[4];       // post extras by direction (16-bit)
    // Held by reference, so the shape passed in must still exist when OneTile reads it; the
    // tunnels and clearance of the table rows come from here.
    const TrackStandardShape& shape;
    // Only type 216 sets this: 16939 + 2 = 16941 and 16940 + 2 = 16942, the pair just before type
    // 100's 16943.
    uint8_t altOffset;
    uint8_t tall;            // 0 none; 67: a second image (+3) in directions 1 and 2; 99: one tall box there
};

constexpr TrackPieceRows<1> OneTile(const OneTilePiece& p)
{
    return TrackStandardPiece(p.shape, [&](int d) {
        TrackTileRow row{};
        row.images[0] = TrackAlongImage(d, p.images[d]);
        const bool tallSide = d == 1 || d == 2;
        if (p.tall != 0 && tallSide) {
            // The wall is built with image number 0 and numbered below, since the two forms differ
            // in the number and the slot it goes to. It is 1 thick and p.tall high, at x = 27 in
            // direction 1 and at y = 27 in direction 2.
            const TrackImage wall = d == 1 ? TrackBoxImage(T::Track, 0, 1, 32, p.tall, 27, 0, 0)
                                           : TrackBoxImage(T::Track, 0, 32, 1, p.tall, 0, 27, 0);
            // At 99 the wall takes the place of the track image, so one image remains. At 67 the
            // track image stays and the wall is added: type 7 in direction 1 draws 16962 and
            // 16965, in direction 2 16963 and 16966, and type 8 starts at 16967.
            if (p.tall == 99) {
                row.images[0] = wall;
                row.images[0].image = p.images[d];
            } else {
                row.images[1] = wall;
                row.images[1].image = static_cast<uint16_t>(p.images[d] + 3);
            }
        }
        row.supports[0] = TrackCheckeredPost(4, 0, p.extra[d]);
        row.blocked = TrackSegmentsAlong(d);
        row.tunnels[1] = kNoTunnel;
        // The flat piece gives 16935 + 10 = 16945 in direction 0 but 16935 + 12 = 16947 in
        // direction 2, so its chain images differ where its plain ones do not. The slopes' 28 is
        // the size of their plain set 16949 to 16976, which puts their chain images at 16977 to
        // 17004.
        row.chainOffset = p.chain[d];
        row.altOffset = p.altOffset;
        return row;
    });
}

// Wraps to 16 bits, so Neg(1) is 65535. The cast is required: a braced list of uint16_t rejects a
// plain negative constant as narrowing.
constexpr uint16_t Neg(int n) { return static_cast<uint16_t>(-n); }
#define CH28 {28, 28, 28, 28}
// Macros rather than functions, because the members they fill are C arrays, which a function
// cannot return.
#define EX(n) {Neg(n), Neg(n), Neg(n), Neg(n)}

// track type: images, chain offsets, post extras, tunnels and clearance, alternate offset, tall side
constexpr auto kOneTiles = TrackTypePieces<TrackPieceRows<1>>({
    {0, OneTile({{16935, 16936, 16935, 16936}, {10, 10, 12, 12}, EX(1), kTrackShapeLevel, 0, 0})},
    {4, OneTile({{16957, 16958, 16959, 16960}, CH28, EX(9), kTrackShapeGentle, 0, 0})},
    {5, OneTile({{16973, 16974, 16975, 16976}, CH28, {Neg(33), 32, 32, Neg(33)}, kTrackShapeSteep, 0, 99})},
    {6, OneTile({{16949, 16950, 16951, 16952}, CH28, EX(4), kTrackShapeLevelToGentle, 0, 0})},
    {7, OneTile({{16961, 16962, 16963, 16964}, CH28, EX(13), kTrackShapeGentleSteep, 0, 67})},
    {8, OneTile({{16967, 16968, 16969, 16970}, CH28, EX(21), kTrackShapeGentleSteep, 0, 67})},
    {9, OneTile({{16953, 16954, 16955, 16956}, CH28, EX(7), kTrackShapeGentleToLevel, 0, 0})},
    {99, OneTile({{16937, 16938, 16937, 16938}, {}, {}, kTrackShapeLevel, 0, 0})},
    {100, OneTile({{16943, 16944, 16943, 16944}, {}, {}, kTrackShapeLevel, 0, 0})},
    {216, OneTile({{16939, 16940, 16939, 16940}, {}, {}, kTrackShapeLevel, 2, 0})},
});
#undef CH28
#undef EX

// Sloped transitions 62 and 63: one image in directions 0 and 3, two in 1 and
// 2, the first of which the block supports' top piece hangs from.
constexpr TrackPieceRows<1> Transition(const uint16_t (&images)[6], const uint16_t (&extra)[4],
                                       const TrackTunnel (&tunnels)[4], uint8_t clearance)
{
    // The six images are ordered direction 0, the two of direction 1, the two of direction 2, then
    // direction 3. For type 62 direction 1 draws 17006 and 17009, and direction 2 draws 17007 and
    // 17010, the second always 3 after the first.
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[d];
        switch (d) {
        case 0: row.images[0] = TrackBoxImage(T::Track, images[0], 32, 27, 3, 0, 2, 0); break;
        case 1:
            row.images[0] = TrackBoxImage(T::Track, images[1], 24, 1, 44, 4, 29, 2);
            row.images[1] = TrackBoxImage(T::Track, images[2], 2, 32, 44, 4, 0, 0);
            break;
        // Direction 2 is direction 1 with x and y exchanged: the 24 x 1 box at (4, 29) becomes 1 x
        // 24 at (29, 4).
        case 2:
            row.images[0] = TrackBoxImage(T::Track, images[3], 1, 24, 44, 29, 4, 2);
            row.images[1] = TrackBoxImage(T::Track, images[4], 32, 2, 44, 0, 4, 0);
            break;
        default: row.images[0] = TrackBoxImage(T::Track, images[5], 27, 32, 3, 2, 0, 0); break;
        }
        // Has to follow the switch, which assigns the whole image and would overwrite a flag set
        // earlier.
        if (d == 1 || d == 2)
            row.images[0].flags = kTrackImageTopParent;
        row.supports[0] = TrackCheckeredPost(4, 0, extra[d]);
        row.blocked = TrackSegmentsAlong(d);
        row.tunnels[0] = tunnels[d];
        row.tunnels[1] = kNoTunnel;
        row.clearance = clearance;
        // Types 62 and 63 use twelve plain images between them, 17005 to 17016, so a step of 12
        // leads from either to 17017 to 17028, just short of the small turn's 17029.
        row.chainOffset = 12;
    }
    return piece;
}
constexpr auto kTransitionUp = Transition({17005, 17006, 17009, 17007, 17010, 17008}, {Neg(5), Neg(5), Neg(5), Neg(5)},
                                          {Tn(0, 0, 0), Tn(1, 2, 24), Tn(0, 2, 24), Tn(1, 0, 0)}, 64);   // 62
// Directions 1 and 2 take a positive extra of 16 where 0 and 3 take -17, the same split as in the
// steep type 5.
constexpr auto kTransitionUp2 = Transition({17011, 17012, 17015, 17013, 17016, 17014}, {Neg(17), 16, 16, Neg(17)},
                                           {Tn(0, 1, -8), Tn(1, 0, 24), Tn(0, 0, 24), Tn(1, 1, -8)}, 72); // 63

// Turns: the quarter turn of ride type 50 with these images and post; the
// one-tile turns block only four segments.
constexpr auto kQuarterTurn = TrackQuarterTurnRows(17033, 0, Neg(1));             // 43
constexpr TrackTileRow SmallTurn(uint16_t image, uint8_t lx, uint8_t ly, int8_t bx, int8_t by, TrackTunnel first,
                                 TrackTunnel second, uint16_t blocked)
{
    TrackTileRow row = TrackTurnTile(TrackBoxImage(T::Track, image, lx, ly, 3, bx, by, 0), true, 0, Neg(1), first,
                                     blocked);
    // TrackTurnTile is given one tunnel only, so the second is stored afterwards.
    row.tunnels[1] = second;
    return row;
}
// The tunnels depend on the direction: 3 pushes one on both sides, 1 pushes none. Each row blocks
// the centre (4), one corner and the two edge middles beside that corner.
constexpr TrackPieceRows<1> kSmallTurn = {{{
    SmallTurn(17029, 26, 24, 6, 2, Tn(0, 0, 0), kNoTunnel, TrackSegments({1, 4, 5, 7})),   // direction 0
    SmallTurn(17030, 26, 26, 0, 0, kNoTunnel, kNoTunnel, TrackSegments({0, 4, 5, 6})),     // 1
    SmallTurn(17031, 24, 26, 2, 6, Tn(1, 0, 0), kNoTunnel, TrackSegments({2, 4, 6, 8})),   // 2
    SmallTurn(17032, 24, 24, 6, 6, Tn(1, 0, 0), Tn(0, 0, 0), TrackSegments({3, 4, 7, 8})), // 3
}}};

// Four-sequence sloped turns 47 and 49: the end tiles draw, the middle two
// only raise the general support height.
struct SlopedTurnEnd {
    uint16_t image;
    bool alongY;
    TrackTunnel tunnel;
    uint16_t blocked;
};
// The ends stand on a plain post, not the checkered one of the one-tile pieces, so a post is asked
// for whichever tile the turn lies on.
constexpr TrackTileRow SlopedEnd(const SlopedTurnEnd& e, uint16_t extra)
{
    TrackTileRow row{};
    row.images[0] = e.alongY ? TrackPlainImage(T::Track, e.image, 6, 0, 20, 32, 4)
                             : TrackPlainImage(T::Track, e.image, 0, 6, 32, 20, 4);
    row.supports[0] = TrackPost(4, 0, extra);
    row.blocked = e.blocked;
    row.tunnels[0] = e.tunnel;
    row.tunnels[1] = kNoTunnel;
    row.clearance = 72;
    return row;
}
// The ends come in pairs by direction, tile 0 then tile 3: direction 2 takes ends[4] and ends[5]
// into rows 8 and 11. Only its last tile can have a post extra of its own; the other ends use -9.
constexpr TrackPieceRows<4> SlopedTurn(const SlopedTurnEnd (&ends)[8], uint16_t lastExtraDirection2)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d) {
        piece.rows[d * 4 + 0] = SlopedEnd(ends[d * 2], Neg(9));
        piece.rows[d * 4 + 1].clearance = 56;
        piece.rows[d * 4 + 2].clearance = 56;
        piece.rows[d * 4 + 3] = SlopedEnd(ends[d * 2 + 1], d == 2 ? lastExtraDirection2 : Neg(9));
        for (int s = 0; s < 4; ++s)
            piece.rows[d * 4 + s].tunnels[1] = kNoTunnel;
        // Limited to tiles 1 and 2, because the first slot of tiles 0 and 3 holds the tunnel given
        // for that end.
        piece.rows[d * 4 + 1].tunnels[0] = piece.rows[d * 4 + 2].tunnels[0] = kNoTunnel;
    }
    return piece;
}
constexpr uint16_t kXRow = TrackSegmentsAlong(0);
constexpr uint16_t kYRow = TrackSegmentsAlong(1);
// Segment n is bit n, and the shift binds before the or: With(kXRow, 2) adds the value 4 to the
// row along x. The corners are 0 to 3.
constexpr uint16_t With(uint16_t row, int corner) { return static_cast<uint16_t>(row | 1u << corner); }
constexpr auto kSlopedTurnUp = SlopedTurn({
    {17045, false, Tn(0, 1, -8), With(kXRow, 2)}, {17046, true, Tn(1, 2, 8), With(kYRow, 1)},   // direction 0
    {17047, true, kNoTunnel, With(kYRow, 3)},     {17048, false, Tn(0, 2, 8), With(kXRow, 0)},  // 1
    {17049, false, kNoTunnel, With(kXRow, 1)},    {17050, true, kNoTunnel, With(kYRow, 2)},     // 2
    {17051, true, Tn(1, 1, -8), With(kYRow, 0)},  {17052, false, kNoTunnel, With(kXRow, 3)},    // 3
}, Neg(11)); // 47
// The tunnels are those of 47 with the ends exchanged: direction 0 starts with type 2 at 8 and
// finishes with type 1 at -8. The last argument equals the usual -9, so direction 2 is no
// exception here.
constexpr auto kSlopedTurnDown = SlopedTurn({
    {17053, false, Tn(0, 2, 8), With(kXRow, 2)},  {17054, true, Tn(1, 1, -8), With(kYRow, 1)},  // direction 0
    {17055, true, kNoTunnel, With(kYRow, 3)},     {17056, false, Tn(0, 1, -8), With(kXRow, 0)}, // 1
    {17057, false, kNoTunnel, With(kXRow, 1)},    {17058, true, kNoTunnel, With(kYRow, 2)},     // 2
    {17059, true, Tn(1, 2, 8), With(kYRow, 0)},   {17060, false, kNoTunnel, With(kXRow, 3)},    // 3
}, Neg(9)); // 49

// The two image pairs are those of the one-tile types 99 and 216, so a change to those images
// concerns the stations too.
constexpr TrackStationScheme kStation = TrackStationSchemeOnPosts({3, {16937, 16938}, {16939, 16940}, 2, true});

// ---- The map ------------------------------------------------------------------------------

constexpr int kRide54TrackTypes = 217;
constexpr TrackPaintMap<kRide54TrackTypes> MakeMap()
{
    TrackPaintMap<kRide54TrackTypes> map;
    // The one-tile pieces bring their type numbers with them in kOneTiles, while the calls below
    // name theirs. The highest number is 216, which is why the map has 217 places.
    map.DrawPieces<kOneTiles>()
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(62, kTrackRowGroup<kTransitionUp>)
        .Draw(63, kTrackRowGroup<kTransitionUp2>)
        .Draw(43, kTrackRowGroup<kQuarterTurn>)
        .Draw(47, kTrackRowGroup<kSlopedTurnUp>)
        .Draw(49, kTrackRowGroup<kSlopedTurnDown>)
        .Draw(50, kTrackRowGroup<kSmallTurn>)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide54PaintMap = MakeMap();
// The first range has to reach from the flat piece's 16935 to 17060, the last image of turn 49,
// and takes in the chain-lift images between them; a piece with images beyond it needs the range
// widened.
constexpr TrackImageRange kRide54Images[] = {
    {16935, 17060},              // the ride type's own pieces
    kTrackStationEdgeImages,
    kTrackStationFloorImages,
};

} // namespace

const TrackPieceTable kRide54PaintTable = kRide54PaintMap.Table(kRide54Images, std::size(kRide54Images));
