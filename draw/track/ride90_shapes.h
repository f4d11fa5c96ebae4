// Piece layouts that ride type 4 shares with ride types 90 and 15: the
// one-tile slopes and banks, the quarter turns, sloped turns and S-bends, the
// small and large half helices, the turns onto the diagonal and the diagonal
// pieces. Each table holds what both painter sets draw; a builder makes one
// set's rows from it (ride type 4: its own images, thinner track images,
// PaintAddImage on the unbanked pieces, support types by the track's axis).
// Ride type 44 draws most of ride type 90's pieces on these layouts too.
//
// Sections: painter sets and helpers; one-tile pieces; seven-tile turns and
// S-bends; four-tile turns and small helices; large helices; turns onto the
// diagonal; diagonal pieces; the multi-tile pieces both sets draw; the
// pieces ride types 90, 15 and 44 draw alike.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "draw/track/ride50_shapes.h"
#include "draw/track/track_kernel.h"

namespace ride90_shapes {

using T = TrackColour;

// ---- Painter sets and helpers ------------------------------------------------------------

// What tells ride type 4's painters from those of ride types 90 and 15.
struct PainterSet {
    bool rideType4;
    uint8_t lz;            // z length of the track images (thin and raised images keep theirs)
    uint8_t typeAlongX;    // support type under track that runs along x
    uint8_t typeAlongY;
    constexpr uint8_t SupportType(bool alongX) const { return alongX ? typeAlongX : typeAlongY; }
    constexpr uint8_t TypeOfDirection(int direction) const { return SupportType((direction & 1) == 0); }
    // A table's z length of 4 is the set's own; others (1, 2, 27, 35 ...) stay.
    constexpr uint8_t Z(uint8_t lz4) const { return lz4 == 4 ? lz : lz4; }
    // Ride type 44's set: ride type 90's rows with its pictures, posts and
    // tunnel types (the kernel's TrackRestyled); null for the tables' own.
    const TrackRestyle* restyle = nullptr;
};
inline constexpr PainterSet kSet90 = {false, 4, 0, 0};
inline constexpr PainterSet kSet4 = {true, 2, 1, 2};
// A piece of a set as the set draws it.
template <size_t N>
constexpr TrackPieceRows<N> Styled(const PainterSet& set, const TrackPieceRows<N>& piece)
{
    return set.restyle == nullptr ? piece : TrackRestyled(piece, *set.restyle);
}

constexpr uint16_t Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }
constexpr TrackTunnel Tn(uint8_t side, uint8_t type, int16_t offset = 0) { return TrackTn(side, type, offset); }

// The centre line's segments of a straight piece.
constexpr uint16_t AlongSegments(int direction) { return (direction & 1) ? Segs({4, 5, 8}) : Segs({4, 6, 7}); }

// An image standing up along the far edge of a tile whose track runs along x
// (32 x 1 at y 27) or along y (1 x 32 at x 27).
constexpr TrackImage EdgeImage(bool alongX, uint16_t image, uint8_t height)
{
    return alongX ? TrackBoxImage(T::Track, image, 32, 1, height, 0, 27, 0)
                  : TrackBoxImage(T::Track, image, 1, 32, height, 27, 0, 0);
}
// An image with its box, or added with PaintAddImage at the box's offset.
constexpr TrackImage BoxOrPlain(bool plain, uint16_t image, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx, int8_t by,
                                int8_t bz = 0)
{
    return plain ? TrackPlainImage(T::Track, image, bx, by, lx, ly, lz)
                 : TrackBoxImage(T::Track, image, lx, ly, lz, bx, by, bz);
}

// ---- One-tile pieces ---------------------------------------------------------------------

// One direction of a one-tile slope or bank piece: the image of ride types 90
// and 15 and of ride type 4 (0: ride type 4 has no such piece), each with the
// offset of its second image (0: none); the first image's edge box height
// (0: the track box), the second image's; the post's extra of each set.
struct OneTileRow {
    uint16_t image90;
    uint8_t next90;
    uint16_t image4;
    uint8_t next4;
    uint8_t edge;
    uint8_t nextEdge;
    uint8_t extra90, extra4;
    TrackTunnel tunnel;
};
struct OneTilePiece {
    uint8_t trackType;
    bool slope;          // a slope (lift-chain images; ride type 4 adds it plainly)
    uint8_t clearance;
    OneTileRow rows[4];
};
// image 90/15, next, image 4, next, edge, next edge, extra 90/15, extra 4, tunnel
inline constexpr std::array<OneTilePiece, 13> kOneTilePieces = {{
    {6, true, 48, {{15059, 0, 27858, 0, 0, 0, 3, 5, Tn(0, 0)},
                   {15060, 0, 27872, 0, 0, 0, 3, 3, Tn(1, 2)},
                   {15061, 0, 27862, 0, 0, 0, 3, 3, Tn(0, 2)},
                   {15062, 0, 27874, 0, 0, 0, 3, 3, Tn(1, 0)}}},
    {9, true, 40, {{15063, 0, 27866, 0, 0, 0, 6, 6, Tn(0, 0, -8)},
                   {15064, 0, 27878, 0, 0, 0, 6, 6, Tn(1, 12, 8)},
                   {15065, 0, 27864, 0, 0, 0, 6, 6, Tn(0, 12, 8)},
                   {15066, 0, 27876, 0, 0, 0, 6, 6, Tn(1, 0, -8)}}},
    {4, true, 56, {{15067, 0, 27856, 0, 0, 0, 8, 8, Tn(0, 1, -8)},
                   {15068, 0, 27868, 0, 0, 0, 8, 8, Tn(1, 2, 8)},
                   {15069, 0, 27860, 0, 0, 0, 8, 8, Tn(0, 2, 8)},
                   {15070, 0, 27870, 0, 0, 0, 8, 8, Tn(1, 1, -8)}}},
    {7, true, 72, {{15071, 0, 0, 0, 0, 0, 12, 0, Tn(0, 1, -8)},
                   {15072, 3, 0, 0, 0, 67, 12, 0, Tn(1, 2, 24)},
                   {15073, 3, 0, 0, 0, 67, 12, 0, Tn(0, 2, 24)},
                   {15074, 0, 0, 0, 0, 0, 12, 0, Tn(1, 1, -8)}}},
    {8, true, 72, {{15077, 0, 0, 0, 0, 0, 20, 0, Tn(0, 1, -8)},
                   {15078, 3, 0, 0, 0, 67, 20, 0, Tn(1, 2, 24)},
                   {15079, 3, 0, 0, 0, 67, 20, 0, Tn(0, 2, 24)},
                   {15080, 0, 0, 0, 0, 0, 20, 0, Tn(1, 1, -8)}}},
    {5, true, 104, {{15083, 0, 0, 0, 0, 0, 32, 0, Tn(0, 1, -8)},
                    {15084, 0, 0, 0, 99, 0, 32, 0, Tn(1, 2, 56)},
                    {15085, 0, 0, 0, 99, 0, 32, 0, Tn(0, 2, 56)},
                    {15086, 0, 0, 0, 0, 0, 32, 0, Tn(1, 1, -8)}}},
    {18, false, 32, {{15115, 12, 28044, 8, 0, 27, 0, 0, Tn(0, 0)},
                     {15116, 12, 28045, 8, 0, 27, 0, 0, Tn(1, 0)},
                     {15117, 0, 28046, 0, 0, 0, 0, 0, Tn(0, 0)},
                     {15118, 0, 28047, 0, 0, 0, 0, 0, Tn(1, 0)}}},
    {19, false, 32, {{15119, 0, 28048, 0, 0, 0, 0, 0, Tn(0, 0)},
                     {15120, 0, 28049, 0, 0, 0, 0, 0, Tn(1, 0)},
                     {15121, 8, 28050, 4, 0, 27, 0, 0, Tn(0, 0)},
                     {15122, 8, 28051, 4, 0, 27, 0, 0, Tn(1, 0)}}},
    {32, false, 32, {{15123, 0, 28080, 0, 27, 0, 0, 0, Tn(0, 0)},
                     {15124, 0, 28081, 0, 27, 0, 0, 0, Tn(1, 0)},
                     {15125, 0, 28082, 0, 0, 0, 0, 0, Tn(0, 0)},
                     {15126, 0, 28083, 0, 0, 0, 0, 0, Tn(1, 0)}}},
    {24, false, 48, {{15131, 16, 28056, 4, 0, 35, 3, 3, Tn(0, 0)},
                     {15132, 16, 28057, 4, 0, 35, 3, 3, Tn(1, 2)},
                     {15133, 0, 28058, 0, 0, 0, 3, 3, Tn(0, 2)},
                     {15134, 0, 28059, 0, 0, 0, 3, 3, Tn(1, 0)}}},
    {25, false, 48, {{15135, 0, 28062, 0, 0, 0, 3, 3, Tn(0, 0)},
                     {15136, 0, 28063, 0, 0, 0, 3, 3, Tn(1, 2)},
                     {15137, 12, 28064, 2, 0, 35, 3, 3, Tn(0, 2)},
                     {15138, 12, 28065, 2, 0, 35, 3, 3, Tn(1, 0)}}},
    {26, false, 40, {{15139, 12, 28068, 4, 0, 35, 6, 6, Tn(0, 0, -8)},
                     {15140, 12, 28069, 4, 0, 35, 6, 6, Tn(1, 12, 8)},
                     {15141, 0, 28070, 0, 0, 0, 6, 6, Tn(0, 12, 8)},
                     {15142, 0, 28071, 0, 0, 0, 6, 6, Tn(1, 0, -8)}}},
    {27, false, 40, {{15143, 0, 28074, 0, 0, 0, 6, 6, Tn(0, 0, -8)},
                     {15144, 0, 28075, 0, 0, 0, 6, 6, Tn(1, 12, 8)},
                     {15145, 8, 28076, 2, 0, 35, 6, 6, Tn(0, 12, 8)},
                     {15146, 8, 28077, 2, 0, 35, 6, 6, Tn(1, 0, -8)}}},
}};

// A one-tile piece of a set: its image (ride type 4 adds its slopes plainly
// at the track's offset), the second image in an edge box, a checkered post
// on the centre, the centre line's segments, one tunnel and the clearance.
// The slopes' images move on by the set's lift-chain offset.
constexpr TrackPieceRows<1> OneTile(const PainterSet& set, const OneTilePiece& p)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const OneTileRow& r = p.rows[d];
        const bool alongX = (d & 1) == 0;
        const uint16_t image = set.rideType4 ? r.image4 : r.image90;
        const uint8_t next = set.rideType4 ? r.next4 : r.next90;
        TrackTileRow& row = piece.rows[d];
        if (r.edge != 0)
            row.images[0] = EdgeImage(alongX, image, r.edge);
        else if (set.rideType4 && p.slope)
            row.images[0] = alongX ? TrackPlainImage(T::Track, image, 0, 6, 32, 20, 2)
                                   : TrackPlainImage(T::Track, image, 6, 0, 20, 32, 2);
        else
            row.images[0] = TrackAlongImage(d, image, set.lz);
        if (next != 0)
            row.images[1] = EdgeImage(alongX, static_cast<uint16_t>(image + next), r.nextEdge);
        row.supports[0] = TrackCheckeredPost(4, set.TypeOfDirection(d), set.rideType4 ? r.extra4 : r.extra90);
        row.blocked = AlongSegments(d);
        row.tunnels[0] = r.tunnel;
        row.clearance = p.clearance;
        row.chainOffset = p.slope ? (set.rideType4 ? 106 : 28) : 0;
    }
    return piece;
}
// The one-tile pieces of a set, those of the track types named, in their order.
template <size_t N>
constexpr std::array<TrackPieceRows<1>, N> OneTilesOf(const PainterSet& set, const std::array<uint8_t, N>& types)
{
    std::array<TrackPieceRows<1>, N> pieces{};
    for (size_t i = 0; i < N; ++i) {
        size_t p = 0;
        while (kOneTilePieces.at(p).trackType != types[i])
            ++p;
        pieces[i] = Styled(set, OneTile(set, kOneTilePieces[p]));
    }
    return pieces;
}

// A level piece of ride types 4 and 74 (0, 99, 100, 216): the image set in
// 6 across the tile, a checkered post, the centre line's segments, a tunnel
// of type 0, clearance 32; directions 2 and 3 draw as 0 and 1.
constexpr TrackPieceRows<1> LevelPiece(uint16_t imageX, uint16_t imageY, uint8_t chainOffset, uint8_t altOffset)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 2; ++d) {
        TrackTileRow& row = piece.rows[d];
        row.images[0] = d == 0 ? TrackPlainImage(T::Track, imageX, 0, 6, 32, 20, 2)
                               : TrackPlainImage(T::Track, imageY, 6, 0, 20, 32, 2);
        row.supports[0] = TrackCheckeredPost(4, kSet4.TypeOfDirection(d));
        row.blocked = AlongSegments(d);
        row.tunnels[0] = Tn(static_cast<uint8_t>(d), 0);
        row.clearance = 32;
        row.chainOffset = chainOffset;
        row.altOffset = altOffset;
    }
    return TrackPairDirections(piece);
}

// ---- Seven-tile turns and S-bends --------------------------------------------------------

// A tile of a turn: its image's lengths and box offset (no image on the
// tiles the curve only clips), the segments it covers, a post on the centre
// and the side of its tunnel mouth.
struct TurnTile {
    uint8_t lx, ly;         // 0: no image
    int8_t bx, by;
    uint16_t blocked;
    bool post;
    uint8_t tunnelSide;     // kTrackNoTunnel: none
    constexpr bool AlongX() const { return lx == 32; }
};
constexpr uint8_t NT = kTrackNoTunnel;
inline constexpr TurnTile kClipped = {0, 0, 0, 0, 0, false, NT};

// The seven-tile quarter turn to the left (track type 16; its slopes and banks
// lie the same way), by direction and tile 0-6.
inline constexpr std::array<TurnTile, 28> kLargeTurnTiles = {{
    {32, 20, 0, 6, Segs({0, 4, 6, 7}), true, 0}, kClipped,                     // direction 0
    {32, 16, 0, 0, Segs({0, 1, 4, 5, 6, 7}), false, NT},
    {16, 16, 0, 16, Segs({2, 4, 6, 8}), false, NT}, kClipped,
    {16, 32, 16, 0, Segs({1, 3, 4, 5, 7, 8}), false, NT},
    {20, 32, 6, 0, Segs({3, 4, 5, 8}), true, NT},
    {20, 32, 6, 0, Segs({2, 4, 5, 8}), true, NT}, kClipped,                    // direction 1
    {16, 32, 0, 0, Segs({0, 2, 4, 5, 6, 8}), false, NT},
    {16, 16, 16, 16, Segs({3, 4, 7, 8}), false, NT}, kClipped,
    {32, 16, 0, 0, Segs({0, 1, 4, 5, 6, 7}), false, NT},
    {32, 20, 0, 6, Segs({1, 4, 6, 7}), true, NT},
    {32, 20, 0, 6, Segs({3, 4, 6, 7}), true, NT}, kClipped,                    // direction 2
    {32, 16, 0, 16, Segs({2, 3, 4, 6, 7, 8}), false, NT},
    {16, 16, 16, 0, Segs({1, 4, 5, 7}), false, NT}, kClipped,
    {16, 32, 0, 0, Segs({0, 2, 4, 5, 6, 8}), false, NT},
    {20, 32, 6, 0, Segs({0, 4, 5, 8}), true, 1},
    {20, 32, 6, 0, Segs({1, 4, 5, 8}), true, 1}, kClipped,                     // direction 3
    {16, 32, 16, 0, Segs({1, 3, 4, 5, 7, 8}), false, NT},
    {16, 16, 0, 0, Segs({0, 4, 5, 6}), false, NT}, kClipped,
    {32, 16, 0, 16, Segs({2, 3, 4, 6, 7, 8}), false, NT},
    {32, 20, 0, 6, Segs({2, 4, 6, 7}), true, 0},
}};
// Track type 16's images of ride types 90 and 15 (0 on the clipped tiles);
// ride type 4's are 12671 further on, the banked turn's 20 (ride type 4: 204).
inline constexpr std::array<uint16_t, 28> kLargeTurnImages = {{
    15218, 0, 15217, 15216, 0, 15215, 15214,    // direction 0
    15223, 0, 15222, 15221, 0, 15220, 15219,    // 1
    15228, 0, 15227, 15226, 0, 15225, 15224,    // 2
    15213, 0, 15212, 15211, 0, 15210, 15209,    // 3
}};

// The level seven-tile turn (16) or the banked one (22) of a set. Ride type 4
// adds its level turn plainly, and asks for two of its posts one unit low.
// The banked turn raises every box of direction 1 (an upright wall on the end
// tiles) and adds a wall behind the first tile of direction 0 and the last of
// direction 2.
constexpr TrackPieceRows<7> LargeTurn(const PainterSet& set, bool banked)
{
    TrackPieceRows<7> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s) {
            const size_t i = static_cast<size_t>(d * 7 + s);
            const TurnTile& t = kLargeTurnTiles[i];
            TrackTileRow& row = piece.rows[i];
            row.clearance = 32;
            if (t.lx == 0)
                continue;
            const uint16_t image = static_cast<uint16_t>(kLargeTurnImages[i] + (set.rideType4 ? 12671 : 0)
                                                         + (banked ? (set.rideType4 ? 204 : 20) : 0));
            row.images[0] = BoxOrPlain(set.rideType4 && !banked, image, t.lx, t.ly, set.lz, t.bx, t.by);
            if (banked && d == 1) {
                if (t.post)
                    row.images[0] = EdgeImage(t.AlongX(), image, 27);
                else
                    row.images[0] = TrackBoxImage(T::Track, image, t.lx, t.ly, 2, t.bx, t.by, 27);
            }
            if (banked && d == 0 && s == 0)
                row.images[1] = EdgeImage(true, static_cast<uint16_t>(image + 11), 27);
            if (banked && d == 2 && s == 6)
                row.images[1] = EdgeImage(false, static_cast<uint16_t>(image + 6), 27);
            if (t.post) {
                const bool low = set.rideType4 && !banked && ((d == 0 && s == 6) || (d == 3 && s == 0));
                row.supports[0] = TrackPost(4, set.SupportType(t.AlongX()), 0, low ? -1 : 0);
            }
            row.blocked = t.blocked;
            if (t.tunnelSide != NT)
                row.tunnels[0] = Tn(t.tunnelSide, 0);
        }
    return piece;
}

// The sloped seven-tile turns 34 (left, rising) and 36 (left, falling) by
// direction and tile, on the layout of track type 16: the images of ride
// types 90 and 15 (ride type 4's are 12593 further on), those that ride types
// 90 and 15 add plainly, and ride type 4's post extras.
struct SlopedTurnTile {
    uint16_t image34, image36;
    bool plain;
    uint8_t extra34, extra36;    // ride type 4's posts
};
constexpr SlopedTurnTile kSlopedClipped = {0, 0, false, 0, 0};
inline constexpr std::array<SlopedTurnTile, 28> kSlopedTurnTiles = {{
    {15331, 15320, false, 10, 8}, kSlopedClipped, {15332, 15319, true, 0, 0}, {15333, 15318, false, 0, 0},
    kSlopedClipped, {15334, 15317, false, 0, 0}, {15335, 15316, false, 8, 8},                     // direction 0
    {15336, 15325, false, 8, 8}, kSlopedClipped, {15337, 15324, true, 0, 0}, {15338, 15323, false, 0, 0},
    kSlopedClipped, {15339, 15322, true, 0, 0}, {15340, 15321, false, 8, 8},                      // 1
    {15341, 15330, false, 8, 8}, kSlopedClipped, {15342, 15329, false, 0, 0}, {15343, 15328, false, 0, 0},
    kSlopedClipped, {15344, 15327, true, 0, 0}, {15345, 15326, false, 8, 7},                      // 2
    {15346, 15315, false, 10, 8}, kSlopedClipped, {15347, 15314, false, 0, 0}, {15348, 15313, true, 0, 0},
    kSlopedClipped, {15349, 15312, false, 0, 0}, {15350, 15311, false, 3, 11},                    // 3
}};

// The sloped turn 34 (rising) or 36 (falling) of a set: a tunnel of type 1
// at the low end and of type 2 at the high end; clearance 72, 64 on the
// centre tile. Ride type 4 adds every image plainly and moves it on by 86
// on a lift chain.
constexpr TrackPieceRows<7> SlopedTurn(const PainterSet& set, bool falling)
{
    TrackPieceRows<7> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s) {
            const size_t i = static_cast<size_t>(d * 7 + s);
            const TurnTile& t = kLargeTurnTiles[i];
            const SlopedTurnTile& p = kSlopedTurnTiles[i];
            TrackTileRow& row = piece.rows[i];
            row.clearance = s == 3 ? 64 : 72;
            if (t.lx == 0)
                continue;
            const uint16_t own = falling ? p.image36 : p.image34;
            const uint16_t image = static_cast<uint16_t>(own + (set.rideType4 ? 12593 : 0));
            row.images[0] = BoxOrPlain(set.rideType4 || p.plain, image, t.lx, t.ly, set.lz, t.bx, t.by);
            if (t.post) {
                const uint8_t extra = set.rideType4 ? (falling ? p.extra36 : p.extra34) : 8;
                row.supports[0] = TrackPost(4, set.SupportType(t.AlongX()), extra);
            }
            row.blocked = t.blocked;
            if (t.tunnelSide != NT)
                row.tunnels[0] = (s == 0) != falling ? Tn(t.tunnelSide, 1, -8) : Tn(t.tunnelSide, 2, 8);
            row.chainOffset = set.rideType4 ? 86 : 0;
        }
    return piece;
}

// The S-bends 38 and 39 in directions 0 and 1 (2 and 3 read them backwards):
// the images of both sets, whether ride types 90 and 15 add it plainly, the
// box, the segments, the post's segment and extra (ride types 90 and 15; ride
// type 4 passes 0), the tunnel side.
struct SBendTile {
    uint16_t image90, image4;
    bool plain;
    int8_t bx, by;
    uint8_t lx, ly;
    uint16_t blocked;
    uint8_t postSegment;     // 0xFF none
    uint8_t extra90;
    uint8_t tunnelSide;
};
constexpr uint8_t kNoPost = 0xFF;
inline constexpr std::array<SBendTile, 8> kSBendLeftTiles = {{
    {15295, 27948, false, 0, 6, 32, 20, Segs({0, 4, 6, 7}), 4, 0, 0},          // direction 0
    {15296, 27949, true, 0, 0, 32, 26, Segs({0, 1, 4, 5, 6, 7}), 5, 0, NT},
    {15297, 27950, false, 0, 6, 32, 26, Segs({2, 3, 4, 6, 7, 8}), kNoPost, 0, NT},
    {15298, 27951, false, 0, 6, 32, 20, Segs({3, 4, 6, 7}), 4, 0, NT},
    {15299, 27955, false, 6, 0, 20, 32, Segs({2, 4, 5, 8}), 4, 0, NT},         // direction 1
    {15300, 27954, true, 0, 0, 26, 32, Segs({0, 2, 4, 5, 6, 8}), 6, 1, NT},
    {15301, 27953, false, 6, 0, 26, 32, Segs({1, 3, 4, 5, 7, 8}), kNoPost, 0, NT},
    {15302, 27952, false, 6, 0, 20, 32, Segs({1, 4, 5, 8}), 4, 0, 1},
}};
inline constexpr std::array<SBendTile, 8> kSBendRightTiles = {{
    {15303, 27944, false, 0, 6, 32, 20, Segs({2, 4, 6, 7}), 4, 0, 0},          // direction 0
    {15304, 27945, false, 0, 6, 32, 26, Segs({2, 3, 4, 6, 7, 8}), 8, 0, NT},
    {15305, 27946, true, 0, 0, 32, 26, Segs({0, 1, 4, 5, 6, 7}), kNoPost, 0, NT},
    {15306, 27947, false, 0, 6, 32, 20, Segs({1, 4, 6, 7}), 4, 0, NT},
    {15307, 27959, false, 6, 0, 20, 32, Segs({3, 4, 5, 8}), 4, 0, NT},         // direction 1
    {15308, 27958, false, 6, 0, 26, 32, Segs({1, 3, 4, 5, 7, 8}), 7, 0, NT},
    {15309, 27957, true, 0, 0, 26, 32, Segs({0, 2, 4, 5, 6, 8}), kNoPost, 0, NT},
    {15310, 27956, false, 6, 0, 20, 32, Segs({0, 4, 5, 8}), 4, 0, 1},
}};
constexpr TrackPieceRows<4> SBend(const PainterSet& set, const std::array<SBendTile, 8>& tiles)
{
    TrackPieceRows<4> piece{};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const SBendTile& t = tiles[i];
        TrackTileRow& row = piece.rows[i];
        row.images[0] = BoxOrPlain(set.rideType4 || t.plain, set.rideType4 ? t.image4 : t.image90, t.lx, t.ly, set.lz,
                                   t.bx, t.by);
        if (t.postSegment != kNoPost)
            row.supports[0] = TrackPost(t.postSegment, set.SupportType(t.lx == 32), set.rideType4 ? 0 : t.extra90);
        row.blocked = t.blocked;
        if (t.tunnelSide != NT)
            row.tunnels[0] = Tn(t.tunnelSide, 0);
        row.clearance = 32;
    }
    return TrackPairDirectionsReversed(piece);
}

// ---- Four-tile turns and small helices ---------------------------------------------------

// The images of the banked four-tile quarter (track type 45, and the quarters
// of the small half helices) in quarter q, tile s: the track box of the
// layout, but upright walls and a raised box in quarter 2 and a wall behind
// the last tile of quarter 1 (the image + 7) and the first of quarter 3 (+ 4).
constexpr void BankedQuarterImages(TrackTileRow& row, int q, int s, uint16_t image, uint8_t lz)
{
    const TrackQuarterTile& t = kTrackQuarterTurnTiles[static_cast<size_t>(q * 4 + s)];
    row.images[0] = TrackBoxImage(T::Track, image, t.lx, t.ly, lz, t.bx, t.by, 0);
    if (q == 1 && s == 3)
        row.images[1] = EdgeImage(true, static_cast<uint16_t>(image + 7), 27);
    else if (q == 2 && s == 0)
        row.images[0] = EdgeImage(true, image, 27);
    else if (q == 2 && s == 2)
        row.images[0] = TrackBoxImage(T::Track, image, 16, 16, 2, 0, 0, 27);
    else if (q == 2 && s == 3)
        row.images[0] = EdgeImage(false, image, 27);
    else if (q == 3 && s == 0)
        row.images[1] = EdgeImage(false, static_cast<uint16_t>(image + 4), 27);
}

// The kinds of four-tile turn: level (43, 45), rising (47, 218), falling (49, 220).
enum class TurnSlope : uint8_t { Level, Rising, Falling };
// A four-tile turn to the right on the layout of track type 43: its first
// image (base + 3 direction + 0, 1, 2 on tiles 0, 2, 3 when level; base + 2
// direction + 0, 1 on tiles 0 and 3 when sloped), the kind, and how it adds
// its images.
enum class TurnImages : uint8_t {
    Box,          // with their boxes
    Plain,        // with PaintAddImage at the box's offset
    Banked,       // the banked quarter's images
    BankedSloped, // plainly, but upright walls 35 high on three tiles
};
struct FourTileTurn {
    uint16_t base;
    TurnSlope slope;
    TurnImages images;
    uint8_t walls[3][2];       // BankedSloped: (direction, tile) of the walls
    uint8_t chainOffset;
    uint8_t raisedExtra;       // the post's extra in direction 2, tile 3 of a rising turn
};
constexpr TrackPieceRows<4> FourTileTurnRows(const PainterSet& set, const FourTileTurn& p)
{
    TrackPieceRows<4> piece{};
    const bool sloped = p.slope != TurnSlope::Level;
    for (int d = 0; d < 4; ++d) {
        int k = 0;
        for (int s = 0; s < 4; ++s) {
            const TrackQuarterTile& t = kTrackQuarterTurnTiles[static_cast<size_t>(d * 4 + s)];
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 4 + s)];
            const bool end = s == 0 || s == 3;
            row.clearance = !sloped ? 32 : end ? 72 : 56;
            if (t.lx == 0 || (sloped && !end))
                continue;
            const uint16_t image = static_cast<uint16_t>(p.base + (sloped ? 2 : 3) * d + k++);
            switch (p.images) {
            case TurnImages::Box:
                row.images[0] = TrackBoxImage(T::Track, image, t.lx, t.ly, set.lz, t.bx, t.by, 0);
                break;
            case TurnImages::Plain:
                row.images[0] = TrackPlainImage(T::Track, image, t.bx, t.by, t.lx, t.ly, set.lz);
                break;
            case TurnImages::Banked:
                BankedQuarterImages(row, d, s, image, set.lz);
                break;
            case TurnImages::BankedSloped:
                row.images[0] = TrackPlainImage(T::Track, image, t.bx, t.by, t.lx, t.ly, set.lz);
                for (const auto& wall : p.walls)
                    if (wall[0] == d && wall[1] == s) {
                        row.images[0] = EdgeImage(t.lx == 32, image, 35);
                        row.images[0].ox = t.bx;
                        row.images[0].oy = t.by;
                    }
                break;
            }
            const uint8_t extra = !sloped ? 0 : (p.slope == TurnSlope::Rising && d == 2 && s == 3) ? p.raisedExtra : 8;
            if (t.post)
                row.supports[0] = TrackPost(4, set.SupportType(t.lx == 32), extra);
            row.blocked = t.blocked;
            if (t.tunnelSide != NT) {
                const bool low = (p.slope == TurnSlope::Rising) == (s == 0);
                row.tunnels[0] = !sloped ? Tn(t.tunnelSide, 0) : low ? Tn(t.tunnelSide, 1, -8) : Tn(t.tunnelSide, 2, 8);
            }
            row.chainOffset = p.chainOffset;
        }
    }
    return piece;
}

// A quarter of a small half helix (base 88 rising, 90 falling): the banked
// quarter's images from its first image on (base + 3 quarter + 0, 1, 2), a
// post at each end (extra 2 at the low end, 6 at the high end), one segment
// more than the turn covers at the ends, tunnels of type 0 (+8 at the high end).
inline constexpr std::array<uint16_t, 8> kHelixEndSegments = {{
    Segs({2, 4, 6, 7, 8}), Segs({1, 4, 5, 7, 8}),      // quarter 0: tiles 0 and 3
    Segs({3, 4, 5, 7, 8}), Segs({0, 4, 5, 6, 7}),      // 1
    Segs({1, 4, 5, 6, 7}), Segs({2, 4, 5, 6, 8}),      // 2
    Segs({0, 4, 5, 6, 8}), Segs({3, 4, 6, 7, 8}),      // 3
}};
constexpr TrackPieceRows<4> SmallHelixQuarters(const PainterSet& set, uint16_t base, bool falling)
{
    TrackPieceRows<4> piece{};
    for (int q = 0; q < 4; ++q) {
        int k = 0;
        for (int s = 0; s < 4; ++s) {
            const TrackQuarterTile& t = kTrackQuarterTurnTiles[static_cast<size_t>(q * 4 + s)];
            TrackTileRow& row = piece.rows[static_cast<size_t>(q * 4 + s)];
            row.clearance = 32;
            if (t.lx == 0)
                continue;
            BankedQuarterImages(row, q, s, static_cast<uint16_t>(base + 3 * q + k++), set.lz);
            row.blocked = t.blocked;
            if (s == 1 || s == 2)
                continue;
            const bool high = (s == 3) != falling;
            row.supports[0] = TrackPost(4, set.SupportType(t.lx == 32), high ? 6 : 2);
            row.blocked = kHelixEndSegments[static_cast<size_t>(q * 2 + (s == 3 ? 1 : 0))];
            if (t.tunnelSide != NT)
                row.tunnels[0] = Tn(t.tunnelSide, 0, high ? 8 : 0);
        }
    }
    return piece;
}
// A half helix from its quarters: direction d draws quarter d, then quarter d + 1.
template <size_t N>
constexpr TrackPieceRows<2 * N> HalfHelix(const TrackPieceRows<N>& quarters)
{
    std::array<uint8_t, N> order{};
    for (size_t s = 0; s < N; ++s)
        order[s] = static_cast<uint8_t>(s);
    return TrackHalfTurn<N>(TrackRuns(quarters), false, order);
}

// ---- Large helices -----------------------------------------------------------------------

// A quarter tile of the large half helix 92 (rising; 94 falling draws the
// same with images 22 further on and the ends exchanged): the images of ride
// types 90 and 15 (ride type 4's are 12941 further on), the lengths and box,
// the second image (on two tiles), the ends' posts and tunnel sides.
struct HelixTile {
    uint16_t image;          // 0: none
    uint8_t lx, ly, lz;
    int8_t bx, by, bz;
    uint16_t second;         // 0: none
    uint8_t lx2, ly2;
    int8_t bx2, by2;
    uint16_t blocked;
    uint8_t tunnelSide;
};
constexpr HelixTile kHelixClipped = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NT};
inline constexpr std::array<HelixTile, 28> kLargeHelixTiles = {{
    {15251, 32, 20, 4, 0, 6, 0, 0, 0, 0, 0, 0, Segs({2, 4, 6, 7, 8}), 0},              // quarter 0
    kHelixClipped,
    {15252, 32, 16, 4, 0, 16, 0, 0, 0, 0, 0, 0, Segs({2, 3, 4, 6, 7, 8}), NT},
    {15253, 16, 16, 4, 0, 0, 0, 0, 0, 0, 0, 0, Segs({0, 4, 5, 6}), NT},
    kHelixClipped,
    {15254, 16, 32, 4, 16, 0, 0, 0, 0, 0, 0, 0, Segs({1, 3, 4, 5, 7, 8}), NT},
    {15255, 20, 32, 4, 6, 0, 0, 0, 0, 0, 0, 0, Segs({1, 4, 5, 7, 8}), 1},
    {15256, 20, 32, 4, 6, 0, 0, 0, 0, 0, 0, 0, Segs({3, 4, 5, 7, 8}), NT},             // quarter 1
    kHelixClipped,
    {15257, 16, 32, 4, 16, 0, 0, 0, 0, 0, 0, 0, Segs({1, 3, 4, 5, 7, 8}), NT},
    {15258, 16, 16, 4, 0, 16, 0, 0, 0, 0, 0, 0, Segs({2, 4, 6, 8}), NT},
    kHelixClipped,
    {15259, 32, 16, 4, 0, 0, 0, 0, 0, 0, 0, 0, Segs({0, 1, 4, 5, 6, 7}), NT},
    {15260, 32, 20, 4, 0, 6, 0, 15271, 32, 1, 0, 27, Segs({0, 4, 5, 6, 7}), 0},
    {15261, 32, 1, 27, 0, 27, 0, 0, 0, 0, 0, 0, Segs({1, 4, 5, 6, 7}), NT},           // quarter 2
    kHelixClipped,
    {15262, 32, 16, 2, 0, 0, 27, 0, 0, 0, 0, 0, Segs({0, 1, 4, 5, 6, 7}), NT},
    {15263, 16, 16, 2, 16, 16, 27, 0, 0, 0, 0, 0, Segs({3, 4, 7, 8}), NT},
    kHelixClipped,
    {15264, 16, 32, 2, 0, 0, 27, 0, 0, 0, 0, 0, Segs({0, 2, 4, 5, 6, 8}), NT},
    {15265, 1, 32, 27, 27, 0, 0, 0, 0, 0, 0, 0, Segs({2, 4, 5, 6, 8}), NT},
    {15266, 20, 32, 4, 6, 0, 0, 15272, 1, 32, 27, 0, Segs({0, 4, 5, 6, 8}), 1},      // quarter 3
    kHelixClipped,
    {15267, 16, 32, 4, 0, 0, 0, 0, 0, 0, 0, 0, Segs({0, 2, 4, 5, 6, 8}), NT},
    {15268, 16, 16, 4, 16, 0, 0, 0, 0, 0, 0, 0, Segs({1, 4, 5, 7}), NT},
    kHelixClipped,
    {15269, 32, 16, 4, 0, 16, 0, 0, 0, 0, 0, 0, Segs({2, 3, 4, 6, 7, 8}), NT},
    {15270, 32, 20, 4, 0, 6, 0, 0, 0, 0, 0, 0, Segs({3, 4, 6, 7, 8}), NT},
}};
// The quarters of the large half helix 92 (falling: 94) of a set: posts at
// the quarter's ends (extra 1 at the low end, 7 at the high end), tunnels of
// type 0 (+8 at the high end), clearance 32.
constexpr TrackPieceRows<7> LargeHelixQuarters(const PainterSet& set, bool falling)
{
    TrackPieceRows<7> piece{};
    const int shift = (set.rideType4 ? 12941 : 0) + (falling ? 22 : 0);
    for (size_t i = 0; i < kLargeHelixTiles.size(); ++i) {
        const HelixTile& t = kLargeHelixTiles[i];
        const int s = static_cast<int>(i % 7);
        TrackTileRow& row = piece.rows[i];
        row.clearance = 32;
        if (t.image == 0)
            continue;
        row.images[0] = TrackBoxImage(T::Track, static_cast<uint16_t>(t.image + shift), t.lx, t.ly, set.Z(t.lz), t.bx,
                                      t.by, t.bz);
        if (t.second != 0)
            row.images[1] = TrackBoxImage(T::Track, static_cast<uint16_t>(t.second + shift), t.lx2, t.ly2, 27, t.bx2,
                                          t.by2, 0);
        row.blocked = t.blocked;
        if (s != 0 && s != 6)
            continue;
        const bool high = (s == 6) != falling;
        row.supports[0] = TrackPost(4, set.SupportType(t.lx == 32), high ? 7 : 1);
        if (t.tunnelSide != NT)
            row.tunnels[0] = Tn(t.tunnelSide, 0, high ? 8 : 0);
    }
    return piece;
}

// ---- Turns onto the diagonal -------------------------------------------------------------

// A tile of the turns 133 (to the left) and 134 (to the right) onto the
// diagonal: the image of ride types 90 and 15 (ride type 4's is 12789 further
// on), lengths and box, the post's segment and ride type 4's support type,
// the segments, the tunnel side. Tile 3 draws no image.
struct DiagonalTurnTile {
    uint16_t image;          // 0: none
    uint8_t lx, ly, lz;
    int8_t bx, by, bz;
    uint8_t postSegment;     // kNoPost: none
    uint8_t type4;
    uint16_t blocked;
    uint8_t tunnelSide;
};
inline constexpr std::array<DiagonalTurnTile, 20> kToDiagonalLeftTiles = {{
    {15561, 32, 20, 4, 0, 6, 0, 4, 1, Segs({4, 6, 7}), 0},                        // direction 0
    {15562, 32, 16, 4, 0, 0, 0, kNoPost, 0, Segs({0, 1, 4, 5, 6, 7}), NT},
    {15563, 16, 16, 4, 0, 16, 0, kNoPost, 0, Segs({2, 3, 4, 6, 8}), NT},
    {0, 0, 0, 0, 0, 0, 0, kNoPost, 0, Segs({1, 4, 5, 7}), NT},
    {15564, 16, 16, 4, 16, 16, 0, 3, 2, Segs({3, 4, 5, 6, 7, 8}), NT},
    {15565, 20, 32, 4, 6, 0, 0, 4, 2, Segs({4, 5, 8}), NT},                        // direction 1
    {15566, 16, 34, 4, 0, 0, 0, kNoPost, 0, Segs({0, 2, 4, 5, 6, 8}), NT},
    {15567, 16, 16, 4, 16, 16, 0, kNoPost, 0, Segs({1, 3, 4, 7, 8}), NT},
    {0, 0, 0, 0, 0, 0, 0, kNoPost, 0, Segs({0, 4, 5, 6}), NT},
    {15568, 18, 16, 4, 16, 0, 0, 1, 1, Segs({1, 4, 5, 6, 7, 8}), NT},
    {15569, 32, 20, 4, 0, 6, 0, 4, 1, Segs({4, 6, 7}), NT},                        // direction 2
    {15570, 32, 16, 4, 0, 16, 0, kNoPost, 0, Segs({2, 3, 4, 6, 7, 8}), NT},
    {15571, 16, 16, 4, 16, 0, 0, kNoPost, 0, Segs({0, 1, 4, 5, 7}), NT},
    {0, 0, 0, 0, 0, 0, 0, kNoPost, 0, Segs({2, 4, 6, 8}), NT},
    {15572, 16, 16, 4, 0, 0, 0, 0, 2, Segs({0, 4, 5, 6, 7, 8}), NT},
    {15573, 20, 32, 4, 6, 0, 0, 4, 2, Segs({4, 5, 8}), 1},                         // direction 3
    {15574, 16, 32, 4, 16, 0, 0, kNoPost, 0, Segs({1, 3, 4, 5, 7, 8}), NT},
    {15575, 16, 16, 4, 0, 0, 0, kNoPost, 0, Segs({0, 2, 4, 5, 6}), NT},
    {0, 0, 0, 0, 0, 0, 0, kNoPost, 0, Segs({3, 4, 7, 8}), NT},
    {15576, 16, 16, 4, 0, 16, 0, 2, 1, Segs({2, 4, 5, 6, 7, 8}), NT},
}};
inline constexpr std::array<DiagonalTurnTile, 20> kToDiagonalRightTiles = {{
    {15545, 32, 20, 4, 0, 6, 0, 4, 1, Segs({4, 6, 7}), 0},                        // direction 0
    {15546, 32, 16, 4, 0, 16, 0, kNoPost, 0, Segs({2, 3, 4, 6, 7, 8}), NT},
    {15547, 16, 16, 4, 0, 0, 0, kNoPost, 0, Segs({0, 1, 4, 5, 6}), NT},
    {0, 0, 0, 0, 0, 0, 0, kNoPost, 0, Segs({3, 4, 7, 8}), NT},
    {15548, 16, 16, 4, 16, 0, 0, 1, 2, Segs({1, 4, 5, 6, 7, 8}), NT},
    {15549, 20, 32, 4, 6, 0, 0, 4, 2, Segs({4, 5, 8}), NT},                        // direction 1
    {15550, 16, 32, 4, 16, 0, 0, kNoPost, 0, Segs({1, 3, 4, 5, 7, 8}), NT},
    {15551, 16, 16, 4, 0, 16, 0, kNoPost, 0, Segs({0, 2, 4, 6, 8}), NT},
    {0, 0, 0, 0, 0, 0, 0, kNoPost, 0, Segs({1, 4, 5, 7}), NT},
    {15552, 16, 16, 4, 0, 0, 0, 0, 1, Segs({0, 4, 5, 6, 7, 8}), NT},
    {15553, 32, 20, 4, 0, 6, 0, 4, 1, Segs({4, 6, 7}), NT},                        // direction 2
    {15554, 34, 16, 4, 0, 0, 0, kNoPost, 0, Segs({0, 1, 4, 5, 6, 7}), NT},
    {15555, 28, 28, 4, 4, 4, 0, kNoPost, 0, Segs({2, 3, 4, 7, 8}), NT},
    {0, 0, 0, 0, 0, 0, 0, kNoPost, 0, Segs({0, 4, 5, 6}), NT},
    {15556, 16, 18, 4, 0, 16, 0, 2, 2, Segs({2, 4, 5, 6, 7, 8}), NT},
    {15557, 20, 32, 4, 6, 0, 0, 4, 2, Segs({4, 5, 8}), 1},                         // direction 3
    {15558, 16, 32, 4, 0, 0, 0, kNoPost, 0, Segs({0, 2, 4, 5, 6, 8}), NT},
    {15559, 16, 16, 4, 16, 0, 0, kNoPost, 0, Segs({1, 3, 4, 5, 7}), NT},
    {0, 0, 0, 0, 0, 0, 0, kNoPost, 0, Segs({2, 4, 6, 8}), NT},
    {15560, 16, 16, 4, 16, 16, 0, 3, 1, Segs({3, 4, 5, 6, 7, 8}), NT},
}};
// The banked turns 137 (of 133) and 138 (of 134) draw images 32 further on,
// ride type 4's last post with the other support type, and these boxes:
// (direction, tile, lengths and box).
struct BankedTurnBox {
    uint8_t direction, tile;
    uint8_t lx, ly, lz;
    int8_t bx, by, bz;
};
using BankedTurnBoxes = std::array<BankedTurnBox, 5>;
inline constexpr BankedTurnBoxes kBankedToDiagonalLeftBoxes = {{
    {0, 0, 32, 1, 27, 0, 27, 0},
    {1, 0, 1, 32, 27, 27, 0, 0}, {1, 1, 16, 34, 1, 0, 0, 27}, {1, 2, 16, 16, 1, 16, 16, 27},
    {1, 4, 18, 16, 1, 16, 0, 27},
}};
inline constexpr BankedTurnBoxes kBankedToDiagonalRightBoxes = {{
    {2, 0, 32, 1, 27, 0, 27, 0}, {2, 1, 34, 16, 1, 0, 0, 27}, {2, 2, 28, 28, 1, 4, 4, 27},
    {2, 4, 16, 18, 1, 0, 16, 27},
    {3, 0, 1, 32, 27, 27, 0, 0},
}};
// The turn onto the diagonal of a set, or (banked, with its boxes) its banked form.
constexpr TrackPieceRows<5> ToDiagonal(const PainterSet& set, const std::array<DiagonalTurnTile, 20>& tiles,
                                       bool banked = false, const BankedTurnBoxes& boxes = {})
{
    TrackPieceRows<5> piece{};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const DiagonalTurnTile& t = tiles[i];
        const int d = static_cast<int>(i / 5);
        const int s = static_cast<int>(i % 5);
        TrackTileRow& row = piece.rows[i];
        if (t.image != 0) {
            const uint16_t image = static_cast<uint16_t>(t.image + (set.rideType4 ? 12789 : 0) + (banked ? 32 : 0));
            row.images[0] = TrackBoxImage(T::Track, image, t.lx, t.ly, set.Z(t.lz), t.bx, t.by, t.bz);
            if (banked)
                for (const BankedTurnBox& b : boxes)
                    if (b.direction == d && b.tile == s)
                        row.images[0] = TrackBoxImage(T::Track, image, b.lx, b.ly, b.lz, b.bx, b.by, b.bz);
        }
        if (t.postSegment != kNoPost) {
            // Ride type 4's last post takes the other type on the banked turns.
            uint8_t type = set.rideType4 ? t.type4 : 0;
            if (set.rideType4 && banked && s == 4)
                type = static_cast<uint8_t>(3 - type);
            row.supports[0] = TrackPost(t.postSegment, type);
        }
        row.blocked = t.blocked;
        if (t.tunnelSide != NT)
            row.tunnels[0] = Tn(t.tunnelSide, 0);
        row.clearance = 32;
    }
    return piece;
}

// ---- Diagonal pieces ---------------------------------------------------------------------

// A four-tile diagonal piece: its track image by direction, drawn by the
// image tile at (-16, -16) in a box 16 to each side of the shared corner; in
// one direction a thin image over it, or the track image itself thin; the
// post on tile 3's corner; every tile's segments and the piece's clearance.
struct DiagonalPiece {
    uint16_t images90[4];
    uint16_t images4[4];        // 0: ride type 4 has no such piece
    TrackSupport support;       // Post or PostLimited
    uint8_t extra;
    uint8_t clearance;
    bool chain;                 // lift-chain images (+28; ride type 4: +36)
    int8_t thinDirection;       // the track image lies thin 27 up; -1 none
    int8_t upperDirection;      // a thin image over the track; -1 none
    uint16_t upper90, upper4;
    int8_t upperZ;
    int8_t smallDirection;      // the image in a 16 x 16 box at the corner; -1 none
};
constexpr TrackImage DiagonalImage(uint16_t image, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx, int8_t by, int8_t bz)
{
    TrackImage i = TrackBoxImage(T::Track, image, lx, ly, lz, bx, by, bz);
    i.ox = -16;
    i.oy = -16;
    return i;
}
constexpr TrackPieceRows<4> Diagonal(const PainterSet& set, const DiagonalPiece& p)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 4 + s)];
            if (s == kTrackDiagonalImageTile[d]) {
                const uint16_t image = set.rideType4 ? p.images4[d] : p.images90[d];
                if (p.thinDirection == d)
                    row.images[0] = DiagonalImage(image, 32, 32, 1, -16, -16, 27);
                else if (p.smallDirection == d)
                    row.images[0] = DiagonalImage(image, 16, 16, set.lz, 0, 0, 0);
                else
                    row.images[0] = DiagonalImage(image, 32, 32, set.lz, -16, -16, 0);
                if (p.upperDirection == d)
                    row.images[1] = DiagonalImage(set.rideType4 ? p.upper4 : p.upper90, 32, 32, 1, -16, -16, p.upperZ);
                row.chainOffset = !p.chain ? 0 : set.rideType4 ? 36 : 28;
            }
            if (s == 3)
                row.supports[0] = {p.support, kTrackDiagonalCorner[d][3], set.TypeOfDirection(d), 0, p.extra};
            row.blocked = TrackDiagonalSegments(d, s);
            row.clearance = p.clearance;
        }
    return piece;
}
// The diagonal pieces of both sets, by track type (141-153 level and sloped,
// 158-165 banking, 166-171 banked and falling out of a bank).
constexpr TrackSupport kPost = TrackSupport::Post;
constexpr TrackSupport kLimited = TrackSupport::PostLimited;
struct DiagonalEntry {
    uint8_t trackType;
    DiagonalPiece piece;
};
// images 90/15, images 4, support, extra, clearance, chain, thin, upper (direction, 90/15, 4, z), small
inline constexpr std::array<DiagonalEntry, 27> kDiagonalPieces = {{
    {141, {{15455, 15456, 15457, 15458}, {28246, 28247, 28248, 28249}, kPost, 0, 32, true, -1, -1, 0, 0, 0, -1}},
    {142, {{15467, 15468, 15469, 15470}, {28258, 28259, 28260, 28261}, kLimited, 8, 56, true, -1, -1, 0, 0, 0, -1}},
    {143, {{15479, 15480, 15481, 15482}, {}, kLimited, 36, 104, true, -1, -1, 0, 0, 0, -1}},
    {144, {{15459, 15460, 15461, 15462}, {28250, 28251, 28252, 28253}, kLimited, 0, 48, true, -1, -1, 0, 0, 0, -1}},
    {145, {{15471, 15472, 15473, 15474}, {}, kLimited, 16, 72, true, -1, -1, 0, 0, 0, -1}},
    {146, {{15475, 15476, 15477, 15478}, {}, kLimited, 21, 72, true, -1, -1, 0, 0, 0, 1}},
    {147, {{15463, 15464, 15465, 15466}, {28254, 28255, 28256, 28257}, kLimited, 4, 56, true, -1, -1, 0, 0, 0, -1}},
    {148, {{15469, 15470, 15467, 15468}, {28260, 28261, 28258, 28259}, kLimited, 8, 56, true, -1, -1, 0, 0, 0, -1}},
    {149, {{15481, 15482, 15479, 15480}, {}, kLimited, 28, 104, true, -1, -1, 0, 0, 0, -1}},
    {150, {{15465, 15466, 15463, 15464}, {28256, 28257, 28254, 28255}, kLimited, 4, 56, true, -1, -1, 0, 0, 0, -1}},
    {151, {{15477, 15478, 15475, 15476}, {}, kLimited, 17, 72, true, -1, -1, 0, 0, 0, 3}},
    {152, {{15473, 15474, 15471, 15472}, {}, kLimited, 8, 72, true, -1, -1, 0, 0, 0, -1}},
    {153, {{15461, 15462, 15459, 15460}, {28252, 28253, 28250, 28251}, kLimited, 0, 48, true, -1, -1, 0, 0, 0, -1}},
    {158, {{15535, 15536, 15537, 15538}, {28402, 28403, 28404, 28405}, kPost, 0, 32, false, -1, 0, 15539, 28406, 27, -1}},
    {159, {{15540, 15541, 15542, 15543}, {28407, 28408, 28409, 28410}, kPost, 0, 32, false, -1, 2, 15544, 28411, 27, -1}},
    {160, {{15542, 15543, 15540, 15541}, {28409, 28410, 28407, 28408}, kPost, 0, 32, false, -1, 0, 15544, 28411, 27, -1}},
    {161, {{15537, 15538, 15535, 15536}, {28404, 28405, 28402, 28403}, kPost, 0, 32, false, -1, 2, 15539, 28406, 27, -1}},
    {162, {{15525, 15526, 15527, 15528}, {28422, 28423, 28424, 28425}, kLimited, 0, 48, false, -1, 0, 15529, 28426, 35, -1}},
    {163, {{15530, 15531, 15532, 15533}, {28427, 28428, 28429, 28430}, kLimited, 0, 48, false, -1, 2, 15534, 28431, 35, -1}},
    {164, {{15515, 15516, 15517, 15518}, {28412, 28413, 28414, 28415}, kLimited, 4, 56, false, -1, 0, 15519, 28416, 35, -1}},
    {165, {{15520, 15521, 15522, 15523}, {28417, 28418, 28419, 28420}, kLimited, 4, 56, false, -1, 2, 15524, 28421, 35, -1}},
    {166, {{15522, 15523, 15520, 15521}, {28419, 28420, 28417, 28418}, kLimited, 4, 56, false, -1, 0, 15524, 28421, 35, -1}},
    {167, {{15517, 15518, 15515, 15516}, {28414, 28415, 28412, 28413}, kLimited, 4, 56, false, -1, 2, 15519, 28416, 35, -1}},
    {168, {{15532, 15533, 15530, 15531}, {28429, 28430, 28427, 28428}, kLimited, 0, 48, false, -1, 0, 15534, 28431, 35, -1}},
    {169, {{15527, 15528, 15525, 15526}, {28424, 28425, 28422, 28423}, kLimited, 0, 48, false, -1, 2, 15529, 28426, 35, -1}},
    {170, {{15511, 15512, 15513, 15514}, {28398, 28399, 28400, 28401}, kPost, 0, 32, false, 0, -1, 0, 0, 0, -1}},
    {171, {{15513, 15514, 15511, 15512}, {28400, 28401, 28398, 28399}, kPost, 0, 32, false, 2, -1, 0, 0, 0, -1}},
}};
// The diagonal pieces of a set, those of the track types named, in their order.
template <size_t N>
constexpr std::array<TrackPieceRows<4>, N> DiagonalsOf(const PainterSet& set, const std::array<uint8_t, N>& types)
{
    std::array<TrackPieceRows<4>, N> pieces{};
    for (size_t i = 0; i < N; ++i) {
        size_t p = 0;
        while (kDiagonalPieces.at(p).trackType != types[i])
            ++p;
        pieces[i] = Diagonal(set, kDiagonalPieces[p].piece);
    }
    return pieces;
}

// ---- The multi-tile pieces both sets draw -------------------------------------------------

// A set's multi-tile pieces with painters of their own; the others are drawn
// as these, turned or in another tile order (DrawMultiTilePieces).
struct MultiTilePieces {
    TrackPieceRows<7> largeTurn, largeBankedTurn, slopedTurnUp, slopedTurnDown;   // 16, 22, 34, 36
    TrackPieceRows<4> sBendLeft, sBendRight;                                       // 38, 39
    TrackPieceRows<4> smallTurn, smallBankedTurn, smallTurnUp, smallTurnDown;     // 43, 45, 47, 49
    TrackPieceRows<8> smallHelixUp, smallHelixDown;                                // 88, 90
    TrackPieceRows<14> largeHelixUp, largeHelixDown;                               // 92, 94
    TrackPieceRows<5> toDiagonalLeft, toDiagonalRight;                             // 133, 134
    TrackPieceRows<5> bankedToDiagonalLeft, bankedToDiagonalRight;                 // 137, 138
};
// The pieces of a set: ride types 90 and 15 add their level four-tile turn
// with its boxes and raise one post of the rising one to 10; ride type 4 adds
// its level four-tile turn plainly and moves its sloped ones on by 16 on a
// lift chain.
constexpr MultiTilePieces MultiTilePiecesOf(const PainterSet& set)
{
    const bool four = set.rideType4;
    const TurnImages level = four ? TurnImages::Plain : TurnImages::Box;
    const uint8_t chain = four ? 16 : 0;
    const uint8_t raised = four ? 8 : 10;
    const MultiTilePieces p = {
        LargeTurn(set, false), LargeTurn(set, true), SlopedTurn(set, false), SlopedTurn(set, true),
        SBend(set, kSBendLeftTiles), SBend(set, kSBendRightTiles),
        FourTileTurnRows(set, {four ? uint16_t{28106} : uint16_t{15155}, TurnSlope::Level, level, {}, 0, 0}),
        FourTileTurnRows(set, {four ? uint16_t{28118} : uint16_t{15167}, TurnSlope::Level, TurnImages::Banked, {}, 0, 0}),
        FourTileTurnRows(set, {four ? uint16_t{28132} : uint16_t{15351}, TurnSlope::Rising, TurnImages::Plain, {},
                               chain, raised}),
        FourTileTurnRows(set, {four ? uint16_t{28140} : uint16_t{15359}, TurnSlope::Falling, TurnImages::Plain, {},
                               chain, 8}),
        HalfHelix(SmallHelixQuarters(set, four ? 28164 : 15181, false)),
        HalfHelix(SmallHelixQuarters(set, four ? 28178 : 15195, true)),
        HalfHelix(LargeHelixQuarters(set, false)), HalfHelix(LargeHelixQuarters(set, true)),
        ToDiagonal(set, kToDiagonalLeftTiles), ToDiagonal(set, kToDiagonalRightTiles),
        ToDiagonal(set, kToDiagonalLeftTiles, true, kBankedToDiagonalLeftBoxes),
        ToDiagonal(set, kToDiagonalRightTiles, true, kBankedToDiagonalRightBoxes),
    };
    return {Styled(set, p.largeTurn), Styled(set, p.largeBankedTurn), Styled(set, p.slopedTurnUp),
            Styled(set, p.slopedTurnDown), Styled(set, p.sBendLeft), Styled(set, p.sBendRight),
            Styled(set, p.smallTurn), Styled(set, p.smallBankedTurn), Styled(set, p.smallTurnUp),
            Styled(set, p.smallTurnDown), Styled(set, p.smallHelixUp), Styled(set, p.smallHelixDown),
            Styled(set, p.largeHelixUp), Styled(set, p.largeHelixDown), Styled(set, p.toDiagonalLeft),
            Styled(set, p.toDiagonalRight), Styled(set, p.bankedToDiagonalLeft), Styled(set, p.bankedToDiagonalRight)};
}
// Draws a set's multi-tile pieces into a ride type's map: each with painters
// of its own, its mirror image or reverse as it turned or in another order.
template <const MultiTilePieces& P, size_t Count>
constexpr void DrawMultiTilePieces(TrackPaintMap<Count>& map)
{
    map.Draw(16, kTrackMemberRowGroup<P, &MultiTilePieces::largeTurn>)
        .Draw(22, kTrackMemberRowGroup<P, &MultiTilePieces::largeBankedTurn>)
        .Draw(34, kTrackMemberRowGroup<P, &MultiTilePieces::slopedTurnUp>)
        .Draw(36, kTrackMemberRowGroup<P, &MultiTilePieces::slopedTurnDown>)
        .Draw(38, kTrackMemberRowGroup<P, &MultiTilePieces::sBendLeft>)
        .Draw(39, kTrackMemberRowGroup<P, &MultiTilePieces::sBendRight>)
        .Draw(43, kTrackMemberRowGroup<P, &MultiTilePieces::smallTurn>)
        .Draw(45, kTrackMemberRowGroup<P, &MultiTilePieces::smallBankedTurn>)
        .Draw(47, kTrackMemberRowGroup<P, &MultiTilePieces::smallTurnUp>)
        .Draw(49, kTrackMemberRowGroup<P, &MultiTilePieces::smallTurnDown>)
        .Draw(88, kTrackMemberRowGroup<P, &MultiTilePieces::smallHelixUp>)
        .Draw(90, kTrackMemberRowGroup<P, &MultiTilePieces::smallHelixDown>)
        .Draw(92, kTrackMemberRowGroup<P, &MultiTilePieces::largeHelixUp>)
        .Draw(94, kTrackMemberRowGroup<P, &MultiTilePieces::largeHelixDown>)
        .Draw(133, kTrackMemberRowGroup<P, &MultiTilePieces::toDiagonalLeft>)
        .Draw(134, kTrackMemberRowGroup<P, &MultiTilePieces::toDiagonalRight>)
        .Draw(137, kTrackMemberRowGroup<P, &MultiTilePieces::bankedToDiagonalLeft>)
        .Draw(138, kTrackMemberRowGroup<P, &MultiTilePieces::bankedToDiagonalRight>);
}

// ---- The pieces ride types 90, 15 and 44 draw alike -------------------------------------

// Ride type 44 draws these with its own pictures, posts and tunnel types
// (ride44_paint.cpp); the tables hold ride type 90's.

// The steep pieces that turn a quarter while they climb 64 (95, 96): the image
// and, 99 above it, the image + 4 in a thin box (96 in direction 2: a wall
// beside it); no post, every segment, up to two tunnels, clearance 104.
struct SteepTurn {
    uint16_t image;
    TrackTunnel tunnels[2];
};
constexpr TrackPieceRows<1> SteepTurnRows(const std::array<SteepTurn, 4>& rows, bool wallInDirection2)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const SteepTurn& r = rows[static_cast<size_t>(d)];
        TrackTileRow& row = piece.rows[d];
        row.images[0] = TrackBoxImage(T::Track, r.image, 28, 28, 4, 2, 2, 0);
        const uint16_t second = static_cast<uint16_t>(r.image + 4);
        row.images[1] = wallInDirection2 && d == 2 ? TrackBoxImage(T::Track, second, 2, 28, 60, 28, 2, 2)
                                                   : TrackBoxImage(T::Track, second, 28, 28, 2, 2, 2, 99);
        row.blocked = kSegmentsAll;
        row.tunnels[0] = r.tunnels[0];
        row.tunnels[1] = r.tunnels[1];
        row.clearance = 104;
    }
    return piece;
}

// The banked one-tile slopes that rise 8 or 16 (110, 111, 225-228, 233-236,
// 241-244; their falling twins draw them turned by two): image + direction in
// the track box, or in an edge box 35 high in the directions named; in one
// direction a second image in an edge box (direction 1: the image + 7,
// direction 2: + 3); a checkered post; one tunnel of the piece's set.
inline constexpr std::array<std::array<TrackTunnel, 4>, 3> kBankedSlopeTunnels = {{
    {Tn(0, 1, -8), Tn(1, 2, 8), Tn(0, 2, 8), Tn(1, 1, -8)},
    {Tn(0, 0), Tn(1, 2), Tn(0, 2), Tn(1, 0)},
    {Tn(0, 0, -8), Tn(1, 12, 8), Tn(0, 12, 8), Tn(1, 0, -8)},
}};
struct BankedSlope {
    uint8_t trackType;
    uint16_t image;
    uint8_t edgeDirections;     // bit d: direction d in the edge box
    int8_t secondDirection;     // -1 none
    uint8_t extra;
    uint8_t tunnels;            // row of kBankedSlopeTunnels
    uint8_t clearance;
};
inline constexpr std::array<BankedSlope, 14> kBankedSlopes = {{
    {110, 15629, 1 << 1, -1, 8, 0, 56},
    {111, 15633, 1 << 2, -1, 8, 0, 56},
    {225, 15637, 0, 1, 8, 0, 56},
    {226, 15641, 0, 2, 8, 0, 56},
    {227, 15647, 0, 1, 8, 0, 56},
    {228, 15651, 0, 2, 8, 0, 56},
    {233, 15657, 1 << 0 | 1 << 1, -1, 3, 1, 48},
    {234, 15661, 1 << 2, -1, 3, 1, 48},
    {235, 15665, 1 << 0 | 1 << 1, -1, 6, 2, 40},
    {236, 15669, 1 << 2, -1, 6, 2, 40},
    {241, 15609, 0, 1, 3, 1, 48},
    {242, 15613, 0, 2, 3, 1, 48},
    {243, 15619, 0, 1, 6, 2, 40},
    {244, 15623, 0, 2, 6, 2, 40},
}};
constexpr std::array<TrackPieceRows<1>, 14> BankedSlopeRows(const PainterSet& set = kSet90)
{
    std::array<TrackPieceRows<1>, 14> pieces{};
    for (size_t i = 0; i < pieces.size(); ++i) {
        const BankedSlope& p = kBankedSlopes[i];
        for (int d = 0; d < 4; ++d) {
            TrackTileRow& row = pieces[i].rows[d];
            const uint16_t image = static_cast<uint16_t>(p.image + d);
            row.images[0] = (p.edgeDirections & (1 << d)) != 0 ? EdgeImage((d & 1) == 0, image, 35)
                                                                : TrackAlongImage(d, image);
            if (p.secondDirection == d)
                row.images[1] = EdgeImage((d & 1) == 0, static_cast<uint16_t>(image + (d == 1 ? 7 : 3)), 35);
            row.supports[0] = TrackCheckeredPost(4, 0, p.extra);
            row.blocked = AlongSegments(d);
            row.tunnels[0] = kBankedSlopeTunnels[p.tunnels][static_cast<size_t>(d)];
            row.clearance = p.clearance;
        }
    }
    for (TrackPieceRows<1>& piece : pieces)
        piece = Styled(set, piece);
    return pieces;
}

// One tile of the loops 40 and 41 in directions 0 and 1 (2 and 3 read them
// backwards): the image (PaintAddImage, or with its box on the tall tiles 2
// and 7) at its offset, raised 32 on the top tiles; a post on the end tiles
// (extra; 0 none), its tunnel, segments and clearance. Tiles 4 and 5 only
// raise the general support height.
struct LoopTile {
    uint16_t image;          // 0: none
    bool box;
    int8_t z;
    int8_t ox, oy;
    uint8_t lx, ly, lz;
    uint8_t extra;
    uint8_t tunnelSide;
    uint16_t blocked;
    uint8_t clearance;
};
inline constexpr LoopTile kLoopHolder = {0, false, 0, 0, 0, 0, 0, 0, 0, NT, 0, 48};
inline constexpr std::array<LoopTile, 20> kLoopLeftTiles = {{
    {15423, false, 0, 0, 6, 32, 20, 4, 8, 0, Segs({0, 1, 4, 5, 6, 7}), 56},          // direction 0
    {15424, false, 0, 0, 0, 32, 26, 4, 0, NT, Segs({0, 1, 4, 5, 6, 7}), 72},
    {15425, true, 0, 16, 0, 3, 16, 120, 0, NT, Segs({1, 4, 5, 7}), 168},
    {15426, false, 32, 0, 0, 32, 16, 4, 0, NT, Segs({0, 1, 4, 5, 6, 7}), 48},
    kLoopHolder, kLoopHolder,
    {15427, false, 32, 0, 16, 32, 16, 4, 0, NT, Segs({2, 3, 4, 6, 7, 8}), 48},
    {15428, true, 0, 10, 16, 4, 16, 120, 0, NT, Segs({2, 4, 6, 8}), 168},
    {15429, false, 0, 0, 6, 32, 26, 4, 0, NT, Segs({2, 3, 4, 6, 7, 8}), 72},
    {15430, false, 0, 0, 6, 32, 20, 4, 8, NT, Segs({2, 3, 4, 6, 7, 8}), 56},
    {15431, false, 0, 6, 0, 20, 32, 4, 8, NT, Segs({0, 2, 4, 5, 6, 8}), 56},         // direction 1
    {15432, false, 0, 14, 0, 2, 32, 64, 0, NT, Segs({0, 2, 4, 5, 6, 8}), 72},
    {15433, true, 0, 0, 12, 16, 3, 120, 0, NT, Segs({0, 4, 5, 6}), 168},
    {15434, false, 32, 0, 0, 16, 32, 4, 0, NT, Segs({0, 2, 4, 5, 6, 8}), 48},
    kLoopHolder, kLoopHolder,
    {15435, false, 32, 16, 0, 16, 32, 4, 0, NT, Segs({1, 3, 4, 5, 7, 8}), 48},
    {15436, true, 0, 16, 16, 16, 2, 120, 0, NT, Segs({3, 4, 7, 8}), 168},
    {15437, false, 0, 6, 0, 26, 32, 4, 0, NT, Segs({1, 3, 4, 5, 7, 8}), 72},
    {15438, false, 0, 6, 0, 20, 32, 8, 6, 1, Segs({1, 3, 4, 5, 7, 8}), 56},
}};  // 40
inline constexpr std::array<LoopTile, 20> kLoopRightTiles = {{
    {15454, false, 0, 0, 6, 32, 20, 8, 8, 0, Segs({0, 2, 4, 6, 7}), 56},             // direction 0
    {15453, false, 0, 0, 6, 32, 26, 4, 0, NT, Segs({0, 2, 4, 6, 7}), 72},
    {15452, true, 0, 16, 16, 2, 16, 120, 0, NT, Segs({1, 4, 5, 7}), 168},
    {15451, false, 32, 0, 16, 32, 16, 4, 0, NT, Segs({2, 3, 4, 6, 7, 8}), 48},
    kLoopHolder, kLoopHolder,
    {15450, false, 32, 0, 0, 32, 16, 4, 0, NT, Segs({0, 1, 4, 5, 6, 7}), 48},
    {15449, true, 0, 12, 0, 3, 16, 120, 0, NT, Segs({0, 4, 5, 6}), 168},
    {15448, false, 0, 0, 14, 32, 2, 64, 0, NT, Segs({0, 1, 4, 5, 6, 7}), 72},
    {15447, false, 0, 0, 6, 32, 20, 4, 8, NT, Segs({0, 1, 4, 5, 6, 7}), 56},
    {15446, false, 0, 6, 0, 20, 32, 4, 8, NT, Segs({1, 3, 4, 5, 7, 8}), 56},         // direction 1
    {15445, false, 0, 6, 0, 26, 32, 4, 0, NT, Segs({1, 3, 4, 5, 7, 8}), 72},
    {15444, true, 0, 16, 10, 16, 4, 120, 0, NT, Segs({1, 4, 5, 7}), 168},
    {15443, false, 32, 16, 0, 16, 32, 4, 0, NT, Segs({1, 3, 4, 5, 7, 8}), 48},
    kLoopHolder, kLoopHolder,
    {15442, false, 32, 0, 0, 16, 32, 4, 0, NT, Segs({0, 2, 4, 5, 6, 8}), 48},
    {15441, true, 0, 0, 16, 16, 2, 120, 0, NT, Segs({2, 4, 6, 8}), 168},
    {15440, false, 0, 0, 0, 26, 32, 4, 0, NT, Segs({0, 2, 4, 5, 6, 8}), 72},
    {15439, false, 0, 6, 0, 20, 32, 4, 8, 1, Segs({0, 2, 4, 5, 6, 8}), 56},
}};  // 41

// Ride type 15's tall tiles hang a support off the track image: the post
// (its segment and type, drawn 8 below the track in the track colour word)
// and the image chained to the track image when the post stood.
struct HungSupport {
    uint8_t segment, type;
    uint16_t child;
};

// A loop's rows: ride type 90 draws the table's images with posts on the end
// tiles; ride type 15 draws images shift numbers on, no posts, and holds its
// hung supports in the tall tiles' rows (a post 8 down, the child image).
constexpr TrackPieceRows<10> Loop(const std::array<LoopTile, 20>& tiles, int shift, bool hangs = false,
                                  const std::array<HungSupport, 4>& hung = {})
{
    TrackPieceRows<10> piece{};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const LoopTile& t = tiles[i];
        TrackTileRow& row = piece.rows[i];
        row.clearance = t.clearance;
        if (t.image == 0)
            continue;
        const uint16_t image = static_cast<uint16_t>(t.image + shift);
        row.images[0] = t.box ? TrackAt(TrackBoxImage(T::Track, image, t.lx, t.ly, t.lz, t.ox, t.oy, 0), t.ox, t.oy)
                              : TrackPlainImage(T::Track, image, t.ox, t.oy, t.lx, t.ly, t.lz);
        row.images[0].z = t.z;
        if (t.extra != 0 && !hangs)
            row.supports[0] = TrackPost(4, 0, t.extra);
        if (t.box && hangs) {
            const HungSupport& h = hung[(i / 10) * 2 + (i % 10 == 7 ? 1 : 0)];
            row.supports[0] = TrackPost(h.segment, h.type, 0, -8);
            row.images[1] = row.images[0];
            row.images[1].call = TrackImageCall::Child;
            row.images[1].image = h.child;
        }
        row.blocked = t.blocked;
        if (t.tunnelSide != NT)
            row.tunnels[0] = Tn(t.tunnelSide, 1, -8);
    }
    return TrackPairDirectionsReversed(piece);
}

// One-tile pieces in thin upright boxes: up to two images, no support, the
// vertical tunnel (side 2, type 6) and a tunnel on side 0 or 1, the centre
// line's segments.
struct UprightImage {
    uint16_t image;          // 0: none
    uint8_t lx, ly, lz;
    int8_t bx, by, bz;
};
struct UprightRow {
    UprightImage images[2];
    TrackTunnel vertical;
    TrackTunnel side;
};
constexpr TrackPieceRows<1> Upright(const std::array<UprightRow, 4>& rows, uint8_t clearance)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        const UprightRow& r = rows[static_cast<size_t>(d)];
        TrackTileRow& row = piece.rows[d];
        for (int i = 0; i < 2; ++i) {
            const UprightImage& u = r.images[i];
            if (u.image != 0)
                row.images[i] = TrackBoxImage(T::Track, u.image, u.lx, u.ly, u.lz, u.bx, u.by, u.bz);
        }
        row.blocked = AlongSegments(d);
        row.tunnels[0] = r.vertical;
        row.tunnels[1] = r.side;
        row.clearance = clearance;
    }
    return piece;
}
inline constexpr UprightImage kNone = {0, 0, 0, 0, 0, 0, 0};
constexpr TrackTunnel Shaft(int8_t offset) { return Tn(2, 6, offset); }

// The banked turns that rise 64 over seven tiles: 221 to the left on the
// layout of track type 16, 222 to the right on its mirror image; images base
// + 5 direction + 0-4 on the drawn tiles; some added plainly at (0, 0); some
// as upright walls 35 high (along the track's edge, or a post's width on the
// tiles within the turn); posts of type 0 with extra 8 at the ends; tunnels
// of type 1 at the low end and 2 at the high end; clearance 72, 64 on the
// centre tile.
enum class TurnImage : uint8_t {
    Box,       // the layout's box
    Plain,     // PaintAddImage at (0, 0)
    Wall,      // along the track's far edge
    Column,    // a post's width at (30, 30)
};
struct BankedSlopedTurn {
    uint16_t base;
    bool right;
    std::array<TurnImage, 28> kinds;
};
constexpr const TurnTile& TurnLayout(bool right, int d, int s)
{
    return right ? kLargeTurnTiles[static_cast<size_t>(((d + 3) & 3) * 7 + kTrackOrderSeven[static_cast<size_t>(s)])]
                 : kLargeTurnTiles[static_cast<size_t>(d * 7 + s)];
}
constexpr TrackPieceRows<7> BankedSlopedTurnRows(const BankedSlopedTurn& p)
{
    TrackPieceRows<7> piece{};
    for (int d = 0; d < 4; ++d) {
        int k = 0;
        for (int s = 0; s < 7; ++s) {
            const TurnTile& t = TurnLayout(p.right, d, s);
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 7 + s)];
            row.clearance = s == 3 ? 64 : 72;
            if (t.lx == 0)
                continue;
            const uint16_t image = static_cast<uint16_t>(p.base + 5 * d + k++);
            switch (p.kinds[static_cast<size_t>(d * 7 + s)]) {
            case TurnImage::Box:
                row.images[0] = TrackBoxImage(T::Track, image, t.lx, t.ly, 4, t.bx, t.by, 0);
                break;
            case TurnImage::Plain:
                row.images[0] = TrackPlainImage(T::Track, image, 0, 0, t.lx, t.ly, 4);
                break;
            case TurnImage::Wall:
                row.images[0] = EdgeImage(t.AlongX(), image, 35);
                break;
            case TurnImage::Column:
                row.images[0] = TrackBoxImage(T::Track, image, 1, 1, 35, 30, 30, 0);
                break;
            }
            if (t.post)
                row.supports[0] = TrackPost(4, 0, 8);
            row.blocked = t.blocked;
            if (t.tunnelSide != NT)
                row.tunnels[0] = s == 0 ? Tn(t.tunnelSide, 1, -8) : Tn(t.tunnelSide, 2, 8);
        }
    }
    return piece;
}
constexpr TurnImage Bx = TurnImage::Box, Pl = TurnImage::Plain, Wl = TurnImage::Wall, Cl = TurnImage::Column;
inline constexpr auto kBankedSlopedTurnLeft = BankedSlopedTurnRows({15693, false, {{
    Bx, Bx, Pl, Bx, Bx, Bx, Bx,       // direction 0
    Wl, Bx, Cl, Cl, Bx, Cl, Wl,       // 1
    Bx, Bx, Bx, Bx, Bx, Wl, Wl,       // 2
    Bx, Bx, Bx, Pl, Bx, Bx, Bx,       // 3
}}});  // 221
inline constexpr auto kBankedSlopedTurnRight = BankedSlopedTurnRows({15673, true, {{
    Bx, Bx, Bx, Pl, Bx, Bx, Bx,       // direction 0
    Bx, Bx, Bx, Bx, Bx, Wl, Wl,       // 1
    Wl, Bx, Cl, Cl, Bx, Cl, Wl,       // 2
    Bx, Bx, Pl, Bx, Bx, Bx, Bx,       // 3
}}});  // 222

// The banked four-tile turns that rise or fall (not ride type 4's):
// added plainly but for upright walls 35 high on three tiles.
inline constexpr auto kSmallBankedTurnUp = FourTileTurnRows(
    kSet90, {15713, TurnSlope::Rising, TurnImages::BankedSloped, {{1, 3}, {2, 0}, {2, 3}}, 0, 10});   // 218
inline constexpr auto kSmallBankedTurnDown = FourTileTurnRows(
    kSet90, {15721, TurnSlope::Falling, TurnImages::BankedSloped, {{2, 0}, {2, 3}, {3, 0}}, 0, 8});   // 220

} // namespace ride90_shapes
