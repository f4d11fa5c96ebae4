// The layouts ride types 68 and 51 share: their tall track's one-tile
// pieces (a main image in the flat box or, in some directions, in a thin
// upright box along the far edge, and a front image in that thin box; a
// checkered post on the centre), the seven-tile turns (on the layout of
// ride10_shapes.h), the S-bends and four-tile quarter turns,
// the stations on a base plate with two posts, track type 114 and the
// pieces 110 and 111. Ride type 51's pictures
// lie a fixed distance below ride type 68's, so every table here holds
// ride type 68's numbers and the builders take the distance.
#pragma once

#include <array>
#include <cstdint>

#include "core/world/map_element.h"
#include "draw/track/ride10_shapes.h"
#include "draw/track/track_kernel.h"

namespace ride68 {

constexpr uint8_t kPostType = 0;

// ---- One-tile pieces ---------------------------------------------------------------------

// A one-tile piece: the main images of directions 0 to 3 (first + d), the
// directions whose main image stands in the thin box (bit d), the front image
// of each direction (0 none) in the thin box, that box's height, the
// post's extra and the shape (tunnels and clearance).
struct OneTile {
    uint16_t first;
    uint8_t thin;
    std::array<uint16_t, 4> front;
    uint8_t thinHeight;
    uint8_t extra;
    const TrackStandardShape& shape;
};

constexpr TrackImage FlatBox(uint16_t image, int direction)
{
    return (direction & 1) ? TrackBoxImage(TrackColour::Track, image, 20, 32, 4, 6, 0, 0)
                           : TrackBoxImage(TrackColour::Track, image, 32, 20, 4, 0, 6, 0);
}
constexpr TrackImage ThinBox(uint16_t image, int direction, uint8_t lz, int16_t bz = 0)
{
    return (direction & 1) ? TrackBoxImage(TrackColour::Track, image, 1, 32, lz, 27, 0, bz)
                           : TrackBoxImage(TrackColour::Track, image, 32, 1, lz, 0, 27, bz);
}

// The piece's rows with every picture `shift` from the table's.
constexpr TrackPieceRows<1> OneTilePiece(const OneTile& p, int shift = 0)
{
    return TrackStandardPiece(p.shape, [&](int d) {
        TrackTileRow row{};
        const auto image = static_cast<uint16_t>(p.first + d + shift);
        row.images[0] = (p.thin >> d) & 1 ? ThinBox(image, d, p.thinHeight) : FlatBox(image, d);
        if (p.front[static_cast<size_t>(d)] != 0)
            row.images[1] = ThinBox(static_cast<uint16_t>(p.front[static_cast<size_t>(d)] + shift), d, p.thinHeight);
        row.supports[0] = TrackCheckeredPost(4, kPostType, p.extra);
        row.blocked = TrackSegmentsAlong(d);
        return row;
    });
}

// The same rows with every image shift[d] on in direction d (the lift
// chain's pictures lie too far on for a row's own chain offset).
constexpr TrackPieceRows<1> Shifted(TrackPieceRows<1> piece, const std::array<uint16_t, 4>& shift)
{
    for (int d = 0; d < 4; ++d)
        for (TrackImage& image : piece.rows[static_cast<size_t>(d)].images)
            if (image.call != TrackImageCall::None)
                image.image = static_cast<uint16_t>(image.image + shift[static_cast<size_t>(d)]);
    return piece;
}
// A one-tile piece with its lift chain's pictures: drawn whatever the sequence.
struct ChainPiece {
    TrackPieceRows<1> plain;
    TrackPieceRows<1> chained;
};
template <const ChainPiece& P>
void PaintChainPiece(const MapElement* element, int direction, int height, int)
{
    const bool chain = element != nullptr && element->TrackHasChainLift();
    TrackPaintRow((chain ? P.chained : P.plain).At(direction, 0), element, height);
}
template <const ChainPiece& P>
constexpr TrackPaintGroup kChainPieceGroup = TrackSameGroup(PaintChainPiece<P>);

// The slopes, banks and their transitions (track types 4 to 9, 18, 19, 24 to 27, 32).
inline constexpr OneTile kGentle = {18173, 0, {}, 0, 8, kTrackShapeGentleTunnel6};                      // 4
inline constexpr OneTile kSteep = {18189, 0b0110, {}, 99, 32, kTrackShapeSteepTunnel6};                 // 5
inline constexpr OneTile kLevelToGentle = {18165, 0, {}, 0, 3, kTrackShapeLevelToGentleTunnel6};        // 6
inline constexpr OneTile kGentleToSteep = {18177, 0, {0, 18181, 18182, 0}, 67, 12, kTrackShapeGentleSteepTunnel6}; // 7
inline constexpr OneTile kSteepToGentle = {18183, 0, {0, 18187, 18188, 0}, 67, 20, kTrackShapeGentleSteepTunnel6}; // 8
inline constexpr OneTile kGentleToLevel = {18169, 0, {}, 0, 6, kTrackShapeGentleToLevelTunnel6};        // 9
inline constexpr OneTile kLevelToLeftBank = {18125, 0, {18133, 18134, 0, 0}, 27, 0, kTrackShapeLevelTunnel6};  // 18
inline constexpr OneTile kLevelToRightBank = {18129, 0, {0, 0, 18135, 18136}, 27, 0, kTrackShapeLevelTunnel6}; // 19
inline constexpr OneTile kLeftBankToGentle = {18137, 0, {18141, 18142, 0, 0}, 35, 3, kTrackShapeLevelToGentleTunnel6};  // 24
inline constexpr OneTile kRightBankToGentle = {18143, 0, {0, 0, 18147, 18148}, 35, 3, kTrackShapeLevelToGentleTunnel6}; // 25
inline constexpr OneTile kGentleToLeftBank = {18149, 0, {18153, 18154, 0, 0}, 35, 6, kTrackShapeGentleToLevelTunnel6};  // 26
inline constexpr OneTile kGentleToRightBank = {18155, 0, {0, 0, 18159, 18160}, 35, 6, kTrackShapeGentleToLevelTunnel6}; // 27
inline constexpr OneTile kLeftBank = {18161, 0b0011, {}, 27, 0, kTrackShapeLevelTunnel6};               // 32

// The banked slopes and their transitions (track types 225 to 228, 233 to 236, 241 to 244).
inline constexpr OneTile kLeftBankedGentle = {18607, 0, {0, 18615, 0, 0}, 35, 8, kTrackShapeGentleTunnel6};   // 225
inline constexpr OneTile kRightBankedGentle = {18611, 0, {0, 0, 18616, 0}, 35, 8, kTrackShapeGentleTunnel6};  // 226
inline constexpr OneTile kLeftBankedGentleB = {18617, 0, {0, 18625, 0, 0}, 35, 8, kTrackShapeGentleTunnel6};  // 227
inline constexpr OneTile kRightBankedGentleB = {18621, 0, {0, 0, 18626, 0}, 35, 8, kTrackShapeGentleTunnel6}; // 228
inline constexpr OneTile kLevelToLeftBankedGentle = {18627, 0b0011, {}, 35, 3, kTrackShapeLevelToGentleTunnel6};  // 233
inline constexpr OneTile kLevelToRightBankedGentle = {18631, 0b0100, {}, 35, 3, kTrackShapeLevelToGentleTunnel6}; // 234
inline constexpr OneTile kLeftBankedGentleToLevel = {18635, 0b0011, {}, 35, 6, kTrackShapeGentleToLevelTunnel6};  // 235
inline constexpr OneTile kRightBankedGentleToLevel = {18639, 0b0100, {}, 35, 6, kTrackShapeGentleToLevelTunnel6}; // 236
inline constexpr OneTile kLeftBankToLeftGentle = {18579, 0, {0, 18587, 0, 0}, 35, 3, kTrackShapeLevelToGentleTunnel6};  // 241
inline constexpr OneTile kRightBankToRightGentle = {18583, 0, {0, 0, 18588, 0}, 35, 3, kTrackShapeLevelToGentleTunnel6}; // 242
inline constexpr OneTile kLeftGentleToLeftBank = {18589, 0, {0, 18597, 0, 0}, 35, 6, kTrackShapeGentleToLevelTunnel6};  // 243
inline constexpr OneTile kRightGentleToRightBank = {18593, 0, {0, 0, 18598, 0}, 35, 6, kTrackShapeGentleToLevelTunnel6}; // 244

// The one-tile pieces with painters of their own, and the track types drawn
// as one of them seen from its other end (turned by two).
struct OwnOneTile {
    uint8_t trackType;
    const OneTile& piece;
};
inline constexpr std::array<OwnOneTile, 25> kOneTilePieces = {{
    {4, kGentle}, {5, kSteep}, {6, kLevelToGentle}, {7, kGentleToSteep}, {8, kSteepToGentle}, {9, kGentleToLevel},
    {18, kLevelToLeftBank}, {19, kLevelToRightBank}, {24, kLeftBankToGentle}, {25, kRightBankToGentle},
    {26, kGentleToLeftBank}, {27, kGentleToRightBank}, {32, kLeftBank},
    {225, kLeftBankedGentle}, {226, kRightBankedGentle}, {227, kLeftBankedGentleB}, {228, kRightBankedGentleB},
    {233, kLevelToLeftBankedGentle}, {234, kLevelToRightBankedGentle}, {235, kLeftBankedGentleToLevel},
    {236, kRightBankedGentleToLevel}, {241, kLeftBankToLeftGentle}, {242, kRightBankToRightGentle},
    {243, kLeftGentleToLeftBank}, {244, kRightGentleToRightBank},
}};

// ---- Seven-tile turns ----------------------------------------------------------------------

// The seven-tile quarter turns on the layout of ride10_shapes.h (images,
// boxes, posts, segments, tunnel sides): the images numbered upwards (first
// + 5 d + k) or, for a turn that falls, downwards from the end of the block
// before (first + 5 ((d + 3) mod 4) + 4 - k); posts of `extra`, the tunnel
// of the first and of the last tile, the clearance (`middle` on tile 3).
struct LargeTurn {
    uint16_t first;
    bool falling;
    uint8_t extra;
    TrackTunnel firstTunnel, lastTunnel; // their sides come from the layout
    uint8_t clearance, middle;
};
constexpr TrackPieceRows<7> LargeTurnPiece(const LargeTurn& p, int shift = 0)
{
    TrackPieceRows<7> piece{};
    for (size_t i = 0; i < kPostTrackLargeTurn.size(); ++i) {
        const PostTrackTile& t = kPostTrackLargeTurn[i];
        const int d = static_cast<int>(i / 7);
        const int s = static_cast<int>(i % 7);
        TrackTileRow& row = piece.rows[i];
        if (t.k >= 0) {
            const int k = t.k - 5 * d;
            const int n = p.falling ? 5 * ((d + 3) & 3) + 4 - k : 5 * d + k;
            row.images[0] =
                TrackBoxImage(TrackColour::Track, static_cast<uint16_t>(p.first + n + shift), t.lx, t.ly, 4, t.x, t.y, 0);
        }
        if (t.segment >= 0)
            row.supports[0] = TrackPost(4, kPostType, p.extra);
        row.blocked = t.blocked;
        if (t.tunnel >= 0) {
            row.tunnels[0] = s == 0 ? p.firstTunnel : p.lastTunnel;
            row.tunnels[0].side = static_cast<uint8_t>(t.tunnel);
        }
        row.clearance = s == 3 ? p.middle : p.clearance;
    }
    return piece;
}

// A tile's image drawn in a box of its own: at the image offset (plain, the
// layout's lengths kept) or in the box given.
struct TurnTileBox {
    uint8_t direction, sequence;
    bool plain;
    uint8_t lx, ly, lz;
    int8_t bx, by;
    int16_t bz;
};
constexpr TurnTileBox PlainTile(uint8_t direction, uint8_t sequence) { return {direction, sequence, true, 0, 0, 0, 0, 0, 0}; }
constexpr TurnTileBox BoxTile(uint8_t direction, uint8_t sequence, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx,
                              int8_t by, int16_t bz = 0)
{
    return {direction, sequence, false, lx, ly, lz, bx, by, bz};
}
template <size_t N, size_t C>
constexpr TrackPieceRows<N> WithTileBoxes(TrackPieceRows<N> piece, const std::array<TurnTileBox, C>& boxes)
{
    for (const TurnTileBox& b : boxes) {
        TrackImage& image = piece.rows[b.direction * N + b.sequence].images[0];
        if (b.plain) {
            image = TrackPlainImage(TrackColour::Track, image.image, 0, 0, image.lx, image.ly, image.lz);
        } else {
            image = TrackBoxImage(TrackColour::Track, image.image, b.lx, b.ly, b.lz, b.bx, b.by, b.bz);
        }
    }
    return piece;
}

// The level turn (17) and the banked one (23), the climbing (35) and falling (37) ones.
inline constexpr LargeTurn kLargeTurn = {18219, false, 0, TrackTn(0, 6, 0), TrackTn(0, 6, 0), 32, 32};
inline constexpr LargeTurn kLargeBankedTurn = {18239, false, 0, TrackTn(0, 6, 0), TrackTn(0, 6, 0), 32, 32};
inline constexpr LargeTurn kLargeTurnUp = {18293, false, 8, TrackTn(0, 7, -8), TrackTn(0, 8, 8), 72, 64};
inline constexpr LargeTurn kLargeTurnDown = {18313, true, 8, TrackTn(0, 8, 8), TrackTn(0, 7, -8), 72, 64};
// The sloped turns draw the tiles whose box lies at the tile's origin at the image offset.
inline constexpr std::array<TurnTileBox, 5> kSlopedTurnPlainTiles = {{
    PlainTile(0, 3), PlainTile(1, 5), PlainTile(2, 2), PlainTile(2, 5), PlainTile(3, 2),
}};
// The banked turn: direction 2's images stand in thin upright boxes or lie
// in lids 27 above the track; the last tile of direction 1 and the first of
// direction 3 add a second image (11 and 6 on) in such a box.
constexpr TrackPieceRows<7> LargeBankedTurnPiece(const LargeTurn& turn, int shift = 0)
{
    TrackPieceRows<7> piece = WithTileBoxes(LargeTurnPiece(turn, shift), std::array<TurnTileBox, 5>{{
        BoxTile(2, 0, 32, 1, 27, 0, 27), BoxTile(2, 2, 32, 16, 2, 0, 0, 27), BoxTile(2, 3, 16, 16, 2, 16, 16, 27),
        BoxTile(2, 5, 16, 32, 2, 0, 0, 27), BoxTile(2, 6, 1, 32, 27, 27, 0),
    }});
    piece.rows[13].images[1] = ThinBox(static_cast<uint16_t>(piece.rows[13].images[0].image + 11), 0, 27);
    piece.rows[21].images[1] = ThinBox(static_cast<uint16_t>(piece.rows[21].images[0].image + 6), 1, 27);
    return piece;
}

// The banked climbing (222) and falling (224) turns: their far tiles in
// thin boxes 35 high (the middle ones of direction 2 in a post-thin box).
inline constexpr LargeTurn kLargeBankedTurnUp = {18643, false, 8, TrackTn(0, 7, -8), TrackTn(0, 8, 8), 72, 64};
inline constexpr LargeTurn kLargeBankedTurnDown = {18663, true, 8, TrackTn(0, 8, 8), TrackTn(0, 7, -8), 72, 64};
inline constexpr std::array<TurnTileBox, 9> kLargeBankedTurnUpBoxes = {{
    PlainTile(0, 3), BoxTile(1, 5, 32, 1, 35, 0, 27), BoxTile(1, 6, 32, 1, 35, 0, 27), BoxTile(2, 0, 32, 1, 35, 0, 27),
    BoxTile(2, 2, 1, 1, 35, 30, 30), BoxTile(2, 3, 1, 1, 35, 30, 30), BoxTile(2, 5, 1, 1, 35, 30, 30),
    BoxTile(2, 6, 1, 32, 35, 27, 0), PlainTile(3, 2),
}};
inline constexpr std::array<TurnTileBox, 9> kLargeBankedTurnDownBoxes = {{
    PlainTile(0, 3), PlainTile(1, 5), BoxTile(2, 0, 32, 1, 35, 0, 27), BoxTile(2, 2, 1, 1, 35, 30, 30),
    BoxTile(2, 3, 1, 1, 35, 30, 30), BoxTile(2, 5, 1, 1, 35, 30, 30), BoxTile(2, 6, 1, 32, 35, 27, 0),
    BoxTile(3, 0, 1, 32, 35, 27, 0), BoxTile(3, 2, 1, 32, 35, 27, 0),
}};

// ---- Four-tile S-bends and quarter turns -----------------------------------------------------

// The S-bends (track type 38 to the left, 39 to the right) on the kernel's
// S-bend layout (posts, segments, tunnel sides) with boxes of their own: the
// end tiles in the flat box, the step tiles 26 wide, the first step of the
// left bend and the second of the right drawn at the image offset alone;
// tunnels of type 6, clearance 32. Directions 2 and 3 read 0 and 1 backwards.
constexpr TrackPieceRows<4> SBendPiece(uint16_t first, bool right, int shift = 0)
{
    const auto& tiles = right ? kTrackSBendRightTiles : kTrackSBendLeftTiles;
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 4; ++s) {
            const TrackSBendTile& t = tiles[static_cast<size_t>(d * 4 + s)];
            const bool alongY = d == 1;
            const bool end = s == 0 || s == 3;
            const auto across = static_cast<uint8_t>(end ? 20 : 26);
            const uint8_t lx = alongY ? across : 32;
            const uint8_t ly = alongY ? 32 : across;
            const auto image = static_cast<uint16_t>(first + 4 * d + s + shift);
            TrackTileRow row{};
            row.images[0] = (right ? s == 2 : s == 1)
                ? TrackPlainImage(TrackColour::Track, image, 0, 0, lx, ly, 4)
                : TrackBoxImage(TrackColour::Track, image, lx, ly, 4, alongY ? 6 : 0, alongY ? 0 : 6, 0);
            if (t.post >= 0)
                row.supports[0] = TrackPost(static_cast<uint8_t>(t.post), kPostType, t.extra);
            row.blocked = t.blocked;
            if (t.tunnelSide != kTrackNoTunnel)
                row.tunnels[0] = TrackTn(t.tunnelSide, 6);
            row.clearance = 32;
            piece.rows[static_cast<size_t>(d * 4 + s)] = row;
        }
    return TrackPairDirectionsReversed(piece);
}
inline constexpr uint16_t kSBendLeft = 18277;    // 38
inline constexpr uint16_t kSBendRight = 18285;   // 39

// The level quarter turn (track type 43) on the kernel's quarter-turn
// layout: images first + 3 d, + 1 and + 2 on tiles 0, 2 and 3, posts of
// extra 0, tunnels of type 6, clearance 32 on every tile.
constexpr TrackPieceRows<4> QuarterPiece(uint16_t first, int shift = 0)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            const TrackQuarterTile& q = kTrackQuarterTurnTiles[static_cast<size_t>(d * 4 + s)];
            TrackTileRow row{};
            if (q.lx != 0) {
                const auto image = static_cast<uint16_t>(first + 3 * d + (s == 0 ? 0 : s - 1) + shift);
                row.images[0] = TrackBoxImage(TrackColour::Track, image, q.lx, q.ly, 4, q.bx, q.by, 0);
            }
            if (q.post)
                row.supports[0] = TrackPost(4, kPostType);
            row.blocked = q.blocked;
            if (q.tunnelSide != kTrackNoTunnel)
                row.tunnels[0] = TrackTn(q.tunnelSide, 6);
            row.clearance = 32;
            piece.rows[static_cast<size_t>(d * 4 + s)] = row;
        }
    return piece;
}
inline constexpr uint16_t kQuarterTurn = 18193;   // 43

// The banked quarter turn (track type 45): the level turn's layout with its
// own images, the far ones standing in thin boxes 27 high (or, on the corner
// tile of direction 2, a lid 27 above the track), two tiles adding a front
// image in such a box.
inline constexpr uint16_t kBankedQuarterTurn = 18205;   // 45
constexpr TrackPieceRows<4> BankedQuarterPiece(uint16_t first, int shift = 0)
{
    TrackPieceRows<4> piece = QuarterPiece(first, shift);
    const auto at = [&](int n) { return static_cast<uint16_t>(first + n + shift); };
    piece.rows[7].images[1] = ThinBox(at(12), 0, 27);                                // direction 1, tile 3
    piece.rows[8].images[0] = ThinBox(at(6), 0, 27);                                 // direction 2, tile 0
    piece.rows[10].images[0] = TrackBoxImage(TrackColour::Track, at(7), 16, 16, 2, 0, 0, 27); // tile 2
    piece.rows[11].images[0] = ThinBox(at(8), 1, 27);                                // tile 3
    piece.rows[12].images[1] = ThinBox(at(13), 1, 27);                               // direction 3, tile 0
    return piece;
}

// The quarter turns that climb (low end first) or fall: only the end tiles
// draw, at the image offset with the box there (or, on the tiles of
// `thinTiles`, bit 2 d + k for tile 0 or 3 (k 0 or 1), in a thin box 35 high),
// posts of extra 8 (lastExtra on direction 2's tile 3), tunnels of type 7 at
// -8 on the low end and 8 at +8 on the high end, clearance 72; the middle
// tiles only raise the general support height, by 56.
constexpr TrackPieceRows<4> SlopedQuarterPiece(uint16_t first, bool lowFirst, uint8_t thinTiles, uint16_t lastExtra,
                                               int shift = 0)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackTileRow row{};
            row.clearance = 56;
            if (s == 0 || s == 3) {
                const TrackQuarterTile& q = kTrackQuarterTurnTiles[static_cast<size_t>(d * 4 + s)];
                const int k = s == 3 ? 1 : 0;
                const bool alongY = q.lx < q.ly;
                const auto image = static_cast<uint16_t>(first + 2 * d + k + shift);
                const auto ox = static_cast<int8_t>(alongY ? 6 : 0);
                const auto oy = static_cast<int8_t>(alongY ? 0 : 6);
                row.images[0] = (thinTiles >> (2 * d + k)) & 1
                    ? TrackAt(ThinBox(image, alongY ? 1 : 0, 35), ox, oy)
                    : TrackPlainImage(TrackColour::Track, image, ox, oy, q.lx, q.ly, 4);
                row.supports[0] = TrackPost(4, kPostType, d == 2 && s == 3 ? lastExtra : 8);
                row.blocked = q.blocked;
                if (q.tunnelSide != kTrackNoTunnel)
                    row.tunnels[0] = (s == 0) == lowFirst ? TrackTn(q.tunnelSide, 7, -8) : TrackTn(q.tunnelSide, 8, 8);
                row.clearance = 72;
            }
            piece.rows[static_cast<size_t>(d * 4 + s)] = row;
        }
    return piece;
}
// Track types 47 and 49, and 218 and 220 whose far tiles stand in thin boxes.
inline constexpr uint16_t kQuarterUp = 18333;       // 47
inline constexpr uint16_t kQuarterDown = 18341;     // 49
inline constexpr uint16_t kTallQuarterUp = 18683;   // 218
inline constexpr uint16_t kTallQuarterDown = 18691; // 220
inline constexpr uint8_t kTallQuarterUpThin = 0b111000;     // direction 1's tile 3, direction 2's tiles
inline constexpr uint8_t kTallQuarterDownThin = 0b1110000;  // direction 2's tiles, direction 3's tile 0

// ---- Helix quarters and the steep one-tile turns -------------------------------------------

// The quarters of the half helices, laid out as the banked turns (the
// four-tile one, 45, and the seven-tile one, 23) with images of their own:
// their end tiles cover one edge middle more, their posts' extras and their
// tunnels' offsets (type 6) differ at the entry and the exit, clearance 32.
struct HelixQuarter {
    uint16_t first;
    uint8_t entryExtra, exitExtra;
    uint8_t exitExtraDirection1;   // the exit post of direction 1
    int8_t entryOffset, exitOffset;
};
// By direction, the edge middle the entry tile and the exit tile cover besides the turn's.
inline constexpr uint8_t kHelixEndEdge[4][2] = {{8, 7}, {7, 5}, {5, 6}, {6, 8}};
template <size_t N>
constexpr TrackPieceRows<N> HelixEnds(TrackPieceRows<N> piece, const HelixQuarter& q)
{
    for (int d = 0; d < 4; ++d)
        for (int e = 0; e < 2; ++e) {
            TrackTileRow& row = piece.rows[d * N + (e == 0 ? 0 : N - 1)];
            row.blocked = static_cast<uint16_t>(row.blocked | 1u << kHelixEndEdge[d][e]);
            const uint8_t exitExtra = d == 1 ? q.exitExtraDirection1 : q.exitExtra;
            row.supports[0] = TrackPost(4, kPostType, e == 0 ? q.entryExtra : exitExtra);
            if (row.tunnels[0].side != kTrackNoTunnel)
                row.tunnels[0] = TrackTn(row.tunnels[0].side, 6, e == 0 ? q.entryOffset : q.exitOffset);
        }
    for (TrackTileRow& row : piece.rows)
        row.clearance = 32;
    return piece;
}
constexpr TrackPieceRows<4> HelixQuarterSmall(const HelixQuarter& q, int shift = 0)
{
    return HelixEnds(BankedQuarterPiece(q.first, shift), q);
}
constexpr TrackPieceRows<7> HelixQuarterLarge(const HelixQuarter& q, int shift = 0)
{
    return HelixEnds(LargeBankedTurnPiece({q.first, false, 0, kNoTunnel, kNoTunnel, 32, 32}, shift), q);
}
inline constexpr HelixQuarter kHelixSmallUp = {18349, 2, 6, 6, 0, 8};     // 88
inline constexpr HelixQuarter kHelixSmallDown = {18363, 6, 2, 2, 8, 0};   // 90
inline constexpr HelixQuarter kHelixLargeUp = {18377, 1, 7, 3, 0, 8};     // 92
inline constexpr HelixQuarter kHelixLargeDown = {18399, 7, 1, 1, 8, 0};   // 94

// The steep one-tile turns (96 and 98): two images over the whole tile, the
// second 99 above the first, no post, every segment blocked, the tunnels of
// both ends (at -8 and at 56, type 8 at the end along x seen from
// direction 1), clearance 104.
constexpr TrackPieceRows<1> SteepTurnPiece(uint16_t first, bool up, int shift = 0)
{
    TrackPieceRows<1> piece{};
    const auto low = static_cast<int16_t>(up ? -8 : 56);
    const auto high = static_cast<int16_t>(up ? 56 : -8);
    const std::array<std::array<TrackTunnel, 2>, 4> tunnels = {{
        {TrackTn(0, 7, low), TrackTn(1, 7, high)},
        {TrackTn(0, 8, high), kNoTunnel},
        {kNoTunnel, kNoTunnel},
        {TrackTn(1, 7, low), kNoTunnel},
    }};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[static_cast<size_t>(d)];
        const auto image = static_cast<uint16_t>(first + d + shift);
        row.images[0] = TrackBoxImage(TrackColour::Track, image, 28, 28, 4, 2, 2, 0);
        row.images[1] = TrackBoxImage(TrackColour::Track, static_cast<uint16_t>(image + 4), 28, 28, 2, 2, 2, 99);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = tunnels[static_cast<size_t>(d)][0];
        row.tunnels[1] = tunnels[static_cast<size_t>(d)][1];
        row.clearance = 104;
    }
    return piece;
}
inline constexpr uint16_t kSteepTurnUp = 18261;     // 96
inline constexpr uint16_t kSteepTurnDown = 18269;   // 98

// ---- Turns onto the diagonal and the diagonal pieces ---------------------------------------

// The turns from an edge onto the diagonal (133 to the left, 134 to the
// right) on the layouts of ride10_shapes.h, boxed images 4 high; the banked
// ones (137 and 138) raise some of theirs into thin boxes or lids 27 up.
inline constexpr PostTrackStyle ToDiagonalStyle(uint16_t first, int shift = 0)
{
    return {static_cast<uint16_t>(first + shift), true, 4, kPostType, kPostType, 6};
}
inline constexpr uint16_t kToDiagonalLeft = 18453;        // 133
inline constexpr uint16_t kToDiagonalRight = 18437;       // 134
inline constexpr uint16_t kBankedToDiagonalLeft = 18485;  // 137
inline constexpr uint16_t kBankedToDiagonalRight = 18469; // 138
inline constexpr std::array<TurnTileBox, 5> kBankedToDiagonalLeftBoxes = {{
    BoxTile(0, 0, 32, 1, 27, 0, 27), BoxTile(1, 0, 1, 32, 27, 27, 0), BoxTile(1, 1, 16, 34, 1, 0, 0, 27),
    BoxTile(1, 2, 16, 16, 1, 16, 16, 27), BoxTile(1, 4, 18, 16, 1, 16, 0, 27),
}};
inline constexpr std::array<TurnTileBox, 5> kBankedToDiagonalRightBoxes = {{
    BoxTile(2, 0, 32, 1, 27, 0, 27), BoxTile(2, 1, 34, 16, 1, 0, 0, 27), BoxTile(2, 2, 28, 28, 1, 4, 4, 27),
    BoxTile(2, 4, 16, 18, 1, 0, 16, 27), BoxTile(3, 0, 1, 32, 27, 27, 0),
}};

// The level diagonal (141) on the kernel's diagonal layout: its image
// (first + d, the lift chain's 62 on) half a tile back over the shared
// corner, a post in the last tile's corner, no tunnel, clearance 32.
constexpr TrackPieceRows<4> DiagonalPiece(uint16_t first, uint8_t chain, int shift = 0)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int t = 0; t < 4; ++t) {
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 4 + t)];
            if (kTrackDiagonalImageTile[static_cast<size_t>(d)] == t)
                row.images[0] = TrackAt(TrackBoxImage(TrackColour::Track, static_cast<uint16_t>(first + d + shift), 32,
                                                      32, 4, -16, -16, 0),
                                        -16, -16);
            if (t == 3)
                row.supports[0] = TrackPost(kTrackDiagonalCorner[d][3], kPostType);
            row.blocked = TrackDiagonalSegments(d, t);
            row.chainOffset = chain;
            row.clearance = 32;
        }
    return piece;
}
inline constexpr uint16_t kDiagonal = 18501;   // 141

// The corner-triangle pieces (142 to 153, 158 to 171) on the diagonal
// layout: one picture half a tile back over the shared corner (a main image,
// a square one a quarter the size, or a lid; the top image, its block's
// fifth, in one direction), a post of its own kind in the last tile's
// corner, no tunnel. A reverse piece shows its partner's pictures turned by
// two.
enum class CornerBox : uint8_t { Main, Small, Lid };
struct CornerPictures {
    uint16_t first;
    std::array<CornerBox, 4> boxes;
    int8_t topDirection;     // -1 none
    int8_t topZ;
    uint8_t chain;
};
struct CornerPiece {
    const CornerPictures& pictures;
    bool reverse;
    TrackSupport post;
    std::array<uint16_t, 4> extra;
    uint8_t clearance;
    uint8_t firstClearance;  // direction 0, tile 0
};
constexpr TrackImage CornerImage(uint16_t image, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx, int8_t by, int16_t bz)
{
    return TrackAt(TrackBoxImage(TrackColour::Track, image, lx, ly, lz, bx, by, bz), -16, -16);
}
constexpr TrackPieceRows<4> CornerTrianglePiece(const CornerPiece& p, int shift = 0)
{
    TrackPieceRows<4> piece{};
    const CornerPictures& pic = p.pictures;
    for (int d = 0; d < 4; ++d) {
        const int pd = p.reverse ? (d + 2) & 3 : d;
        const auto image = static_cast<uint16_t>(pic.first + pd + shift);
        for (int t = 0; t < 4; ++t) {
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 4 + t)];
            if (kTrackDiagonalImageTile[static_cast<size_t>(d)] == t) {
                switch (pic.boxes[static_cast<size_t>(pd)]) {
                case CornerBox::Main: row.images[0] = CornerImage(image, 32, 32, 4, -16, -16, 0); break;
                case CornerBox::Small: row.images[0] = CornerImage(image, 16, 16, 4, 0, 0, 0); break;
                case CornerBox::Lid: row.images[0] = CornerImage(image, 32, 32, 1, -16, -16, 27); break;
                }
                if (pic.topDirection == pd)
                    row.images[1] = CornerImage(static_cast<uint16_t>(pic.first + 4 + shift), 32, 32, 1, -16, -16, pic.topZ);
            }
            if (t == 3)
                row.supports[0] = {p.post, kTrackDiagonalCorner[d][3], kPostType, 0, p.extra[static_cast<size_t>(d)]};
            row.blocked = TrackDiagonalSegments(d, t);
            row.chainOffset = pic.chain;
            row.clearance = d == 0 && t == 0 ? p.firstClearance : p.clearance;
        }
    }
    return piece;
}
constexpr std::array<uint16_t, 4> CornerExtras(uint16_t extra) { return {extra, extra, extra, extra}; }
constexpr std::array<CornerBox, 4> kCornerMain = {CornerBox::Main, CornerBox::Main, CornerBox::Main, CornerBox::Main};
constexpr TrackSupport kLimited = TrackSupport::PostLimited;
constexpr TrackSupport kPlain = TrackSupport::Post;

// The diagonal slopes and banks (142 to 153): the pictures of the forward pieces.
inline constexpr CornerPictures kDiagonalLevelToGentle = {18505, kCornerMain, -1, 0, 62};        // 144
inline constexpr CornerPictures kDiagonalGentleToLevel = {18509, kCornerMain, -1, 0, 62};        // 147
inline constexpr CornerPictures kDiagonalGentle = {18513, kCornerMain, -1, 0, 62};               // 142
inline constexpr CornerPictures kDiagonalGentleToSteep = {18517, kCornerMain, -1, 0, 0};         // 145
inline constexpr CornerPictures kDiagonalSteepToGentle = {
    18521, {CornerBox::Main, CornerBox::Small, CornerBox::Main, CornerBox::Main}, -1, 0, 0};      // 146
inline constexpr CornerPictures kDiagonalSteep = {18525, kCornerMain, -1, 0, 0};                 // 143
// ... and of the diagonal banks (158 to 171).
inline constexpr CornerPictures kDiagonalBanked = {
    18529, {CornerBox::Lid, CornerBox::Main, CornerBox::Main, CornerBox::Main}, -1, 0, 0};        // 170
inline constexpr CornerPictures kDiagonalLevelToLeftBank = {18533, kCornerMain, 0, 27, 0};       // 158
inline constexpr CornerPictures kDiagonalLevelToRightBank = {18538, kCornerMain, 2, 27, 0};      // 159
inline constexpr CornerPictures kDiagonalLeftBankToGentle = {18543, kCornerMain, 0, 35, 0};      // 164
inline constexpr CornerPictures kDiagonalRightBankToGentle = {18548, kCornerMain, 2, 35, 0};     // 165
inline constexpr CornerPictures kDiagonalGentleToLeftBank = {18553, kCornerMain, 0, 35, 0};      // 162
inline constexpr CornerPictures kDiagonalGentleToRightBank = {18558, kCornerMain, 2, 35, 0};     // 163

// By track type from 142: its pictures, whether it shows them from the
// other end, its post and extras, its clearance.
struct CornerTrackType {
    uint8_t trackType;
    CornerPiece piece;
};
inline constexpr std::array<CornerTrackType, 26> kCornerPieces = {{
    {142, {kDiagonalGentle, false, kLimited, CornerExtras(8), 56, 56}},
    {143, {kDiagonalSteep, false, kLimited, {32, 36, 32, 36}, 104, 104}},
    {144, {kDiagonalLevelToGentle, false, kLimited, CornerExtras(0), 48, 48}},
    {145, {kDiagonalGentleToSteep, false, kLimited, CornerExtras(16), 72, 72}},
    {146, {kDiagonalSteepToGentle, false, kLimited, CornerExtras(21), 72, 72}},
    {147, {kDiagonalGentleToLevel, false, kLimited, CornerExtras(4), 56, 56}},
    {148, {kDiagonalGentle, true, kLimited, CornerExtras(8), 56, 56}},
    {149, {kDiagonalSteep, true, kLimited, {24, 28, 24, 28}, 104, 104}},
    {150, {kDiagonalGentleToLevel, true, kLimited, CornerExtras(4), 56, 48}},
    {151, {kDiagonalSteepToGentle, true, kLimited, CornerExtras(17), 72, 72}},
    {152, {kDiagonalGentleToSteep, true, kLimited, CornerExtras(8), 72, 72}},
    {153, {kDiagonalLevelToGentle, true, kLimited, CornerExtras(0), 48, 48}},
    {158, {kDiagonalLevelToLeftBank, false, kPlain, CornerExtras(0), 32, 32}},
    {159, {kDiagonalLevelToRightBank, false, kPlain, CornerExtras(0), 32, 32}},
    {160, {kDiagonalLevelToRightBank, true, kPlain, CornerExtras(0), 32, 32}},
    {161, {kDiagonalLevelToLeftBank, true, kPlain, CornerExtras(0), 32, 32}},
    {162, {kDiagonalGentleToLeftBank, false, kLimited, CornerExtras(0), 48, 48}},
    {163, {kDiagonalGentleToRightBank, false, kLimited, CornerExtras(0), 48, 48}},
    {164, {kDiagonalLeftBankToGentle, false, kLimited, CornerExtras(4), 56, 56}},
    {165, {kDiagonalRightBankToGentle, false, kLimited, CornerExtras(4), 56, 56}},
    {166, {kDiagonalRightBankToGentle, true, kLimited, CornerExtras(4), 56, 48}},
    {167, {kDiagonalLeftBankToGentle, true, kLimited, CornerExtras(4), 56, 48}},
    {168, {kDiagonalGentleToRightBank, true, kLimited, CornerExtras(0), 48, 48}},
    {169, {kDiagonalGentleToLeftBank, true, kLimited, CornerExtras(0), 48, 48}},
    {170, {kDiagonalBanked, false, kPlain, CornerExtras(0), 32, 32}},
    {171, {kDiagonalBanked, true, kPlain, CornerExtras(0), 32, 32}},
}};

// ---- Four-tile transitions -----------------------------------------------------------------

// The four-tile transitions between the level and the steep (118 up, 119
// down): images first + 4 d + s in the flat box, or, in directions 1 and 2
// on the tile `thinTile`, in the thin box 99 high; checkered posts of the
// tile's extra, the tunnel of the first tile (directions 0 and 3) or of the
// last (1 and 2), the tile's clearance.
struct Transition {
    uint16_t first;
    std::array<uint8_t, 4> extra;
    std::array<uint8_t, 4> clearance;
    int thinTile;
    TrackTunnel firstTunnel, lastTunnel;   // their sides follow the direction
};
constexpr TrackPieceRows<4> TransitionPiece(const Transition& p, int shift = 0)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d) {
        const bool far = d == 1 || d == 2;
        for (int s = 0; s < 4; ++s) {
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 4 + s)];
            const auto image = static_cast<uint16_t>(p.first + 4 * d + s + shift);
            row.images[0] = far && s == p.thinTile ? ThinBox(image, d, 99) : FlatBox(image, d);
            row.supports[0] = TrackCheckeredPost(4, kPostType, p.extra[static_cast<size_t>(s)]);
            row.blocked = TrackSegmentsAlong(d);
            if (!far && s == 0)
                row.tunnels[0] = p.firstTunnel;
            if (far && s == 3)
                row.tunnels[0] = p.lastTunnel;
            if (row.tunnels[0].side != kTrackNoTunnel)
                row.tunnels[0].side = static_cast<uint8_t>(d & 1);
            row.clearance = p.clearance[static_cast<size_t>(s)];
        }
    }
    return piece;
}
inline constexpr Transition kLevelToSteep = {18699, {3, 5, 7, 12}, {48, 48, 64, 80}, 3, TrackTn(0, 6, 0),
                                             TrackTn(0, 8, 24)};   // 118
inline constexpr Transition kSteepToLevel = {18715, {16, 12, 9, 5}, {80, 80, 56, 40}, 0, TrackTn(0, 7, 0),
                                             TrackTn(0, 6, 8)};    // 119

// ---- Stations, track type 114, the pieces 110 and 111 ----------------------------------

// The track over a base plate (third colour word) on two posts beside it,
// every segment blocked, a tunnel of type 6: the track of track types 2 and 3
// and of the end piece (two on while element byte 1 bit 5 is set) by axis;
// the fences 9 and the platform 11 above the height.
constexpr TrackStationScheme StationScheme(const std::array<uint16_t, 2>& track, const std::array<uint16_t, 2>& end,
                                           const TrackStationImageTable& images, bool endBit7)
{
    TrackStationScheme scheme{};
    for (int d = 0; d < 4; ++d) {
        const bool alongY = (d & 1) != 0;
        for (bool isEnd : {false, true}) {
            TrackTileRow& row = isEnd ? scheme.endFront.rows[d] : scheme.front.rows[d];
            const uint16_t image = (isEnd ? end : track)[alongY ? 1 : 0];
            row.images[0] = alongY ? TrackBoxImage(TrackColour::Track, image, 20, 32, 2, 6, 0, 3)
                                   : TrackBoxImage(TrackColour::Track, image, 32, 20, 2, 0, 6, 3);
            row.images[1] = TrackPlainImage(TrackColour::Third, kTrackStationPlates[alongY], 0, 0, 32, 32, 2);
            row.supports[0] = TrackPost(alongY ? 6 : 5, kPostType);
            row.supports[1] = TrackPost(alongY ? 7 : 8, kPostType);
            row.blocked = kSegmentsAll;
            row.tunnels[0] = TrackTn(alongY ? 1 : 0, 6);
            row.altOffset = isEnd ? 2 : 0;
        }
    }
    scheme.images = &images;
    scheme.railZ = 9;
    scheme.platformZ = 11;
    scheme.endBit7 = endBit7;
    scheme.clearance = 32;
    return scheme;
}

// Track type 114, the kernel's: the tunnel first, a base plate in colours of
// its own (kept on a preview), two posts beside the track, every segment
// blocked, the level track (its images by axis) on the plate and the signal
// beside it.
constexpr TrackSignalTrack SignalTrack(std::array<uint16_t, 2> track)
{
    return {.track = track, .postType = {kPostType, kPostType}};
}

// Track types 110 and 111 by direction: flat boxes but in one direction each,
// whose image stands in the thin box 35 high; a post of extra 8, the slope's
// tunnels (type 7 at -8, type 8 at +8), clearance 56.
constexpr TrackPieceRows<1> TallLevelPiece(uint16_t first, int thinDirection, int shift = 0)
{
    return TrackStandardPiece(kTrackShapeGentleTunnel6, [&](int d) {
        TrackTileRow row{};
        const auto image = static_cast<uint16_t>(first + d + shift);
        row.images[0] = d == thinDirection ? ThinBox(image, d, 35) : FlatBox(image, d);
        row.supports[0] = TrackCheckeredPost(4, kPostType, 8);
        row.blocked = TrackSegmentsAlong(d);
        return row;
    });
}
inline constexpr uint16_t kTallLevel110 = 18599;
inline constexpr uint16_t kTallLevel111 = 18603;

} // namespace ride68
