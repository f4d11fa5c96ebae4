// Piece layouts that ride type 19 shares with ride type 1, two steel tracks
// on single posts: the station over its floor, track type 114's plate and
// signal, the banked turns' thin boxes, the sloped quarter turns, the steep
// three-tile turns, the U-turns' quarters, the banked turns onto the
// diagonal and the two sets of diagonal pieces. Each ride type gives its
// images (and, where their pictures differ, whether its images are boxed
// and where its chain-lift pictures lie); the boxes, posts, segments,
// tunnels and clearances are the same. The quarter turns, shifts and turns
// onto the diagonal themselves are ride10_shapes.h's.
#pragma once

#include <array>
#include <cstddef>

#include "core/world/map.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride10_shapes.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace single_post {

using T = TrackColour;

constexpr uint8_t kPostType = 0;
constexpr int kNoPost = -1;

constexpr uint16_t S(std::initializer_list<int> segments) { return TrackSegments(segments); }
constexpr uint16_t kAll = kSegmentsAll;
constexpr TrackTunnel kNo = kNoTunnel;

// A plain image (its box at the image offset), z above the height.
constexpr TrackImage Img(uint16_t n, int8_t ox, int8_t oy, uint8_t lx, uint8_t ly, uint8_t lz, int8_t z = 0)
{
    return TrackRaised(TrackPlainImage(T::Track, n, ox, oy, lx, ly, lz), z);
}
// A boxed image at image offset (0, 0).
constexpr TrackImage Box(uint16_t n, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx, int8_t by, int16_t bz)
{
    return TrackBoxImage(T::Track, n, lx, ly, lz, bx, by, bz);
}
// A tile: its image, a post on the centre (its extra; kNoPost none), the
// blocked segments, a tunnel and the clearance.
constexpr TrackTileRow Row(TrackImage image, int extra, uint16_t blocked, TrackTunnel tunnel, uint8_t clearance)
{
    TrackTileRow row{};
    row.images[0] = image;
    if (extra != kNoPost)
        row.supports[0] = TrackPost(4, kPostType, static_cast<uint16_t>(extra));
    row.blocked = blocked;
    row.tunnels[0] = tunnel;
    row.clearance = clearance;
    return row;
}
// A tile the track only grazes: it raises the general support height alone.
constexpr TrackTileRow Clear(uint8_t clearance)
{
    TrackTileRow row{};
    row.clearance = clearance;
    return row;
}
// The post drawn after the segments are blocked, z above the height: the
// support finds its own segment blocked and braces from a free one.
constexpr TrackTileRow Late(TrackTileRow row, int8_t z = 0)
{
    row.supports[0].z = z;
    row.order = TrackRowOrder::SegmentsFirst;
    return row;
}
// A piece given in directions 0 and 1; directions 2 and 3 read them backwards.
template <size_t N>
constexpr TrackPieceRows<N> ReadBackwards(const std::array<TrackTileRow, 2 * N>& rows)
{
    TrackPieceRows<N> piece{};
    for (size_t i = 0; i < rows.size(); ++i)
        piece.rows[i] = rows[i];
    return TrackPairDirectionsReversed(piece);
}

// Images 4 high along the axes (boxed ones where `boxed`), posts of type 0,
// tunnels of type 0.
constexpr PostTrackStyle Style(uint16_t base, bool boxed = false)
{
    return {base, boxed, 4, kPostType, kPostType, 0};
}

// ---- Stations and track type 114 ---------------------------------------------------------

// The level track over a floor in the third colour word, on two posts;
// edges 9 and platform 11 above the track, the shared edge images. The end
// piece's track (track type 1) is two on while element byte 1 bit 5 is set.
// The track images by axis: directions 0 and 2, then 1 and 3; the track's
// image offset across the piece (its box lies 6 in).
constexpr TrackStationScheme Station(uint16_t track, uint16_t endTrack, int8_t inset)
{
    return TrackStationSchemeFrom(
        [&](TrackTileRow& row, int, bool alongY, bool end) {
            const uint16_t image = static_cast<uint16_t>((end ? endTrack : track) + (alongY ? 1 : 0));
            row.images[0] = alongY ? TrackAt(Box(image, 20, 32, 2, 6, 0, 3), inset, 0)
                                   : TrackAt(Box(image, 32, 20, 2, 0, 6, 3), 0, inset);
            row.images[1] = TrackPlainImage(T::Third, kTrackStationPlates[alongY], 0, 0, 32, 32, 2);
            row.supports[0] = TrackPost(alongY ? 6 : 5, kPostType);
            row.supports[1] = TrackPost(alongY ? 7 : 8, kPostType);
            row.blocked = kAll;
            row.tunnels[0] = TrackTn(alongY ? 1 : 0, 6);
            row.altOffset = end ? 2 : 0;
        },
        9, 11, 32);
}

// Track type 114, the kernel's: the tunnel first, a base plate in colours of
// its own (it keeps them on a preview), two posts, the level track (images
// track and track + 1 by axis, lz high, at image offset inset across the
// piece) raised onto the plate and the signal beside it; only sequence 0.
constexpr TrackSignalTrack SignalTrack(uint16_t track, uint8_t lz, int8_t inset)
{
    return {.track = {track, static_cast<uint16_t>(track + 1)}, .postType = {kPostType, kPostType}, .lz = lz,
            .inset = inset, .tunnelType = 0, .firstOnly = true};
}

// ---- Banked turns --------------------------------------------------------------------------

// The thin boxes of the banked pieces: the end tiles' image in an upright
// wall 27 high along the far edge, the other tiles' in a lid 27 above the
// track.
constexpr bool EndTileImage(const TrackImage& i) { return (i.lx == 32 && i.ly == 20) || (i.lx == 20 && i.ly == 32); }
constexpr TrackImage Wall(TrackImage i)
{
    const bool alongY = i.lx < i.ly;
    i.lx = alongY ? 1 : 32;
    i.ly = alongY ? 32 : 1;
    i.lz = 27;
    i.bx = alongY ? 27 : 0;
    i.by = alongY ? 0 : 27;
    i.bz = 0;
    return i;
}
constexpr TrackImage Lifted(TrackImage i, uint8_t lidHeight)
{
    if (EndTileImage(i))
        return Wall(i);
    i.lz = lidHeight;
    i.bz = 27;
    return i;
}
// The banked turns (and the turns of the U-turns laid out as them): direction
// 2's images lifted; the last tile of direction 1 and the first of direction 3
// add a second image (first + step) in the wall.
template <size_t N>
constexpr TrackPieceRows<N> Banked(TrackPieceRows<N> piece, uint16_t stepLast1, uint16_t stepFirst3)
{
    for (size_t s = 0; s < N; ++s) {
        TrackImage& image = piece.rows[2 * N + s].images[0];
        if (image.call != TrackImageCall::None)
            image = Lifted(image, 2);
    }
    const auto second = [](TrackTileRow& row, uint16_t step) {
        row.images[1] = Wall(row.images[0]);
        row.images[1].image = static_cast<uint16_t>(row.images[0].image + step);
    };
    second(piece.rows[N + N - 1], stepLast1);
    second(piece.rows[3 * N], stepFirst3);
    return piece;
}
// The banked seven-tile and four-tile quarter turns (boxed images).
constexpr TrackPieceRows<7> LargeBankedTurn(uint16_t base)
{
    return Banked(PostTrackPiece<7>(kPostTrackLargeTurn, Style(base, true)), 11, 6);
}
constexpr TrackPieceRows<4> SmallBankedTurn(uint16_t base)
{
    return Banked(PostTrackPiece<4>(kPostTrackSmallTurn, Style(base, true)), 7, 4);
}

// ---- Sloped quarter turns ------------------------------------------------------------------

// The seven-tile turns that climb or fall 64: the level turn's layout with
// posts of extra 8, the chain-lift pictures `chain` on (0 none), tunnel type
// 1 at -8 on the lower end and type 2 at +8 on the higher, clearance 72 (64
// on tile 3). The falling turn numbers its images downwards within each
// direction, direction 0's run last.
constexpr TrackPieceRows<7> SlopedLargeTurn(uint16_t base, bool climbing, bool boxed, uint8_t chain)
{
    TrackPieceRows<7> piece = PostTrackPiece<7>(kPostTrackLargeTurn, Style(base, boxed));
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s) {
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 7 + s)];
            row.clearance = s == 3 ? 64 : 72;
            if (row.images[0].call == TrackImageCall::None)
                continue;
            row.chainOffset = chain;
            if (!climbing) {
                const int k = row.images[0].image - base;
                row.images[0].image = static_cast<uint16_t>(base + 5 * ((d + 3) % 4) + 4 - k % 5);
            }
            if (row.supports[0].kind != TrackSupport::None)
                row.supports[0].extra = 8;
            if (row.tunnels[0].side != kTrackNoTunnel) {
                const bool low = (s == 0) == climbing;
                row.tunnels[0] = low ? TrackTn(row.tunnels[0].side, 1, -8) : TrackTn(row.tunnels[0].side, 2, 8);
            }
        }
    return piece;
}

// The four-tile turns that climb or fall 16: only the end tiles draw (two
// plain images a direction, the chain-lift pictures `chain` on), posts of
// extra 8 (10 on direction 2's last tile of the climbing turn), tunnels as
// the seven-tile sloped turns', clearance 72; the two tiles between clear 56.
constexpr TrackPieceRows<4> SlopedSmallTurn(uint16_t base, bool climbing, uint8_t chain)
{
    TrackPieceRows<4> piece = PostTrackPiece<4>(kPostTrackSmallTurn, Style(base));
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 4 + s)];
            if (s == 1 || s == 2) {
                row = Clear(56);
                continue;
            }
            row.images[0].image = static_cast<uint16_t>(base + d * 2 + (s == 3 ? 1 : 0));
            row.chainOffset = chain;
            row.supports[0].extra = 8;
            row.clearance = 72;
            if (row.tunnels[0].side != kTrackNoTunnel) {
                const bool low = (s == 0) == climbing;
                row.tunnels[0] = low ? TrackTn(row.tunnels[0].side, 1, -8) : TrackTn(row.tunnels[0].side, 2, 8);
            }
        }
    if (climbing)
        piece.rows[2 * 4 + 3].supports[0].extra = 10;   // the one longer post
    return piece;
}

// ---- Steep three-tile turns ----------------------------------------------------------------

// The three-tile turns that climb 48 (to the left and to the right), images
// base + 3d + tile: the middle tile has no post and blocks every segment;
// the last tile's post stands 35 up, drawn after the blocking.
constexpr TrackTileRow SteepTurnMiddle(uint16_t image)
{
    return Row(Box(image, 20, 20, 4, 6, 6, 10), kNoPost, kAll, kNo, 72);
}
constexpr TrackTileRow SteepTurnFirst(uint16_t image, bool alongY, uint16_t blocked, TrackTunnel tunnel)
{
    return Row(alongY ? Box(image, 20, 32, 4, 6, 0, 4) : Box(image, 32, 20, 4, 0, 6, 4), 0, blocked, tunnel, 48);
}
constexpr TrackTileRow SteepTurnLast(uint16_t image, bool alongY, uint16_t blocked, TrackTunnel tunnel)
{
    return Late(Row(alongY ? Box(image, 20, 32, 4, 6, 0, 24) : Box(image, 32, 20, 4, 0, 6, 24), 0, blocked, tunnel, 48),
                35);
}
constexpr TrackPieceRows<3> SteepTurnLeft(uint16_t b)
{
    constexpr bool X = false;
    constexpr bool Y = true;
    const auto n = [b](int k) { return static_cast<uint16_t>(b + k); };
    return {{{
        SteepTurnFirst(n(0), X, S({0, 4, 5, 6, 7}), TrackTn(0, 0)),                      // direction 0
        SteepTurnMiddle(n(1)),
        SteepTurnLast(n(2), Y, S({1, 4, 5, 7, 8}), kNo),
        SteepTurnFirst(n(3), Y, S({2, 4, 5, 6, 8}), kNo),                                // direction 1
        SteepTurnMiddle(n(4)),
        SteepTurnLast(n(5), X, S({0, 4, 5, 6, 7}), kNo),
        Late(SteepTurnFirst(n(6), X, S({3, 4, 6, 7, 8}), kNo)),                          // direction 2
        SteepTurnMiddle(n(7)),
        SteepTurnLast(n(8), Y, S({2, 4, 5, 6, 8}), TrackTn(1, 0, 8)),
        SteepTurnFirst(n(9), Y, S({1, 4, 5, 7, 8}), TrackTn(1, 0)),                      // direction 3
        SteepTurnMiddle(n(10)),
        SteepTurnLast(n(11), X, S({3, 4, 6, 7, 8}), TrackTn(0, 0, 8)),
    }}};
}
constexpr TrackPieceRows<3> SteepTurnRight(uint16_t b)
{
    constexpr bool X = false;
    constexpr bool Y = true;
    const auto n = [b](int k) { return static_cast<uint16_t>(b + k); };
    return {{{
        SteepTurnFirst(n(0), X, S({2, 4, 6, 7, 8}), TrackTn(0, 0)),                      // direction 0
        SteepTurnMiddle(n(1)),
        SteepTurnLast(n(2), Y, S({1, 4, 5, 7, 8}), TrackTn(1, 0, 8)),
        SteepTurnFirst(n(3), Y, S({3, 4, 5, 7, 8}), kNo),                                // direction 1
        SteepTurnMiddle(n(4)),
        SteepTurnLast(n(5), X, S({0, 4, 5, 6, 7}), TrackTn(0, 0, 8)),
        SteepTurnFirst(n(6), X, S({1, 4, 5, 6, 7}), kNo),                                // direction 2
        SteepTurnMiddle(n(7)),
        SteepTurnLast(n(8), Y, S({2, 4, 5, 6, 8}), kNo),
        SteepTurnFirst(n(9), Y, S({0, 4, 5, 6, 8}), TrackTn(1, 0)),                      // direction 3
        SteepTurnMiddle(n(10)),
        SteepTurnLast(n(11), X, S({3, 4, 6, 7, 8}), kNo),
    }}};
}

// ---- U-turns -----------------------------------------------------------------------------

// A U-turn is two quarter turns laid out as the banked turns, at heights
// one step apart; a quarter's end tiles block one edge middle more than the
// turns' (the first tile its quarter's of kUTurnEndSegment, the last tile the
// next quarter's). A set of quarters: its first image, the posts' extras on
// the first and the last tile of a quarter, the tunnels' offsets there.
struct UTurnSet {
    uint16_t base;
    uint16_t firstExtra, lastExtra;
    int16_t firstTunnel, lastTunnel;
};
constexpr uint8_t kUTurnEndSegment[4] = {8, 7, 5, 6};
template <size_t N>
constexpr TrackPieceRows<N> UTurnQuarters(const std::array<PostTrackTile, 4 * N>& layout, const UTurnSet& set,
                                          uint16_t stepLast1, uint16_t stepFirst3)
{
    TrackPieceRows<N> piece = Banked(PostTrackPiece<N>(layout, Style(set.base, true)), stepLast1, stepFirst3);
    for (size_t d = 0; d < 4; ++d)
        for (size_t s = 0; s < N; ++s) {
            TrackTileRow& row = piece.rows[d * N + s];
            const bool first = s == 0;
            if (first || s == N - 1)
                row.blocked = static_cast<uint16_t>(row.blocked | 1u << kUTurnEndSegment[(d + (first ? 0 : 1)) & 3]);
            if (row.supports[0].kind != TrackSupport::None)
                row.supports[0].extra = first ? set.firstExtra : set.lastExtra;
            if (row.tunnels[0].side != kTrackNoTunnel)
                row.tunnels[0].offset = first ? set.firstTunnel : set.lastTunnel;
        }
    return piece;
}
// The quarters of the small (four-tile) and the large (seven-tile) U-turns.
constexpr auto SmallQuarters(const UTurnSet& set)
{
    return TrackRuns(UTurnQuarters<4>(kPostTrackSmallTurn, set, 7, 4));
}
constexpr auto LargeQuarters(const UTurnSet& set)
{
    return TrackRuns(UTurnQuarters<7>(kPostTrackLargeTurn, set, 11, 6));
}

// ---- Turns onto the diagonal -------------------------------------------------------------

constexpr TrackPieceRows<5> ToDiagonalLeft(uint16_t base)
{
    return PostTrackPiece<5>(kPostTrackToDiagonalLeft, Style(base, true));
}
constexpr TrackPieceRows<5> ToDiagonalRight(uint16_t base)
{
    return PostTrackPiece<5>(kPostTrackToDiagonalRight, Style(base, true));
}
// The banked turns onto the diagonal: images of their own, some
// directions' in walls and lids 1 high.
constexpr TrackPieceRows<5> LiftDirection(TrackPieceRows<5> piece, int direction)
{
    for (size_t s = 0; s < 5; ++s) {
        TrackImage& image = piece.rows[static_cast<size_t>(direction) * 5 + s].images[0];
        if (image.call != TrackImageCall::None)
            image = Lifted(image, 1);
    }
    return piece;
}
constexpr TrackPieceRows<5> BankedToDiagonalLeft(uint16_t base)
{
    TrackPieceRows<5> piece = LiftDirection(ToDiagonalLeft(base), 1);
    piece.rows[0].images[0] = Wall(piece.rows[0].images[0]);
    return piece;
}
constexpr TrackPieceRows<5> BankedToDiagonalRight(uint16_t base)
{
    TrackPieceRows<5> piece = LiftDirection(ToDiagonalRight(base), 2);
    piece.rows[1].images[0] = Box(static_cast<uint16_t>(base + 1), 16, 16, 4, 0, 0, 0);
    piece.rows[3 * 5].images[0] = Wall(piece.rows[3 * 5].images[0]);
    return piece;
}

// ---- Diagonal pieces ---------------------------------------------------------------------

// A diagonal piece: its image by direction (drawn by the image tile, in a
// box 32 x 32 x 4 centred on the corner the four tiles share), the chain-lift
// offset, the post under that corner on tile 3 (limited: no long braces) and
// its extra by direction, the clearance (48 on direction 0's tile 0 where
// lowFirstTile). Some pieces add, in one direction, a second image in a thin
// box above the track, or draw their one image in it; one image of the
// first set stands in a box of a quarter tile.
constexpr int8_t kNone = -1;
struct Diagonal {
    std::array<uint16_t, 4> images;
    uint8_t chain;
    bool limited;
    std::array<uint8_t, 4> extra;
    uint8_t clearance;
    bool lowFirstTile = false;
    int8_t secondDirection = kNone;
    uint16_t second = 0;
    int8_t thinDirection = kNone;
    int8_t thinZ = 27;
    int8_t quarterBoxDirection = kNone;
};
constexpr TrackImage DiagonalImage(uint16_t image, uint8_t lz, int16_t bz)
{
    return TrackAt(Box(image, 32, 32, lz, -16, -16, bz), -16, -16);
}
constexpr TrackPieceRows<4> DiagonalPiece(const Diagonal& p)
{
    TrackPieceRows<4> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 4 + s)];
            if (s == kTrackDiagonalImageTile[d]) {
                const uint16_t image = p.images[d];
                if (d == p.thinDirection)
                    row.images[0] = DiagonalImage(image, 1, p.thinZ);
                else if (d == p.quarterBoxDirection)
                    row.images[0] = TrackAt(Box(image, 16, 16, 4, 0, 0, 0), -16, -16);
                else
                    row.images[0] = DiagonalImage(image, 4, 0);
                if (d == p.secondDirection)
                    row.images[1] = DiagonalImage(p.second, 1, p.thinZ);
                row.chainOffset = p.chain;
            }
            if (s == 3) {
                const uint8_t segment = kTrackDiagonalCorner[d][3];
                row.supports[0] = p.limited ? TrackLimitedPost(segment, kPostType, p.extra[static_cast<size_t>(d)])
                                            : TrackPost(segment, kPostType, p.extra[static_cast<size_t>(d)]);
            }
            row.blocked = TrackDiagonalSegments(d, s);
            row.clearance = p.lowFirstTile && d == 0 && s == 0 ? 48 : p.clearance;
        }
    return piece;
}

// The images of the level and sloped diagonal pieces (141 to 153) by
// direction; the falling pieces' are their climbing twins' turned by two.
struct DiagonalImages {
    std::array<uint16_t, 4> level, gentle, steep, levelToGentle, gentleToSteep, steepToGentle, gentleToLevel;
};
constexpr std::array<uint16_t, 4> Turned2(const std::array<uint16_t, 4>& i) { return {i[2], i[3], i[0], i[1]}; }
constexpr std::array<uint8_t, 4> Every(uint8_t extra) { return {extra, extra, extra, extra}; }

// The diagonal track, level and sloped (141-153), with the chain-lift
// pictures `chain` on.
constexpr std::array<TrackPieceRows<4>, 13> Diagonals(const DiagonalImages& i, uint8_t chain)
{
    const auto sloped = [chain](std::array<uint16_t, 4> images, std::array<uint8_t, 4> extra, uint8_t clearance,
                                bool lowFirstTile = false, int8_t quarterBox = kNone) {
        Diagonal p{images, chain, true, extra, clearance, lowFirstTile};
        p.quarterBoxDirection = quarterBox;
        return DiagonalPiece(p);
    };
    return {{
        DiagonalPiece({i.level, chain, false, Every(0), 32}),                            // 141
        sloped(i.gentle, Every(8), 56),                                                  // 142
        sloped(i.steep, {32, 36, 32, 36}, 104),                                          // 143
        sloped(i.levelToGentle, Every(0), 48),                                           // 144
        sloped(i.gentleToSteep, Every(16), 72),                                          // 145
        sloped(i.steepToGentle, Every(21), 72, false, 1),                                // 146
        sloped(i.gentleToLevel, Every(4), 56),                                           // 147
        sloped(Turned2(i.gentle), Every(8), 56),                                         // 148
        sloped(Turned2(i.steep), {24, 28, 24, 28}, 104),                                 // 149
        sloped(Turned2(i.gentleToLevel), Every(4), 56, true),                            // 150
        sloped(Turned2(i.steepToGentle), Every(17), 72, false, 3),                       // 151
        sloped(Turned2(i.gentleToSteep), Every(8), 72),                                  // 152
        sloped(Turned2(i.levelToGentle), Every(0), 48),                                  // 153
    }};
}

// The images of the banked diagonal pieces that are not turned: by
// direction, and the second image in the thin box above the track.
struct BankedDiagonalImages {
    std::array<uint16_t, 4> images;
    uint16_t second;
};
struct BankedDiagonalSet {
    BankedDiagonalImages toLeft, toRight;                      // 158, 159
    BankedDiagonalImages levelToGentleFromLeft, levelToGentleFromRight;   // 162, 163
    BankedDiagonalImages gentleToLevelToLeft, gentleToLevelToRight;       // 164, 165
    std::array<uint16_t, 4> left;                              // 170
};
// The banked diagonal pieces (158-171): no chain-lift pictures; in one
// direction a second image in the thin box (27 above the track, 35 for the
// sloped ones), or the one image in it.
constexpr std::array<TrackPieceRows<4>, 14> BankedDiagonals(const BankedDiagonalSet& b)
{
    const auto second = [](const BankedDiagonalImages& i, bool turned, int8_t direction, bool limited, uint8_t extra,
                           uint8_t clearance, bool lowFirstTile = false) {
        return DiagonalPiece({turned ? Turned2(i.images) : i.images, 0, limited, Every(extra), clearance, lowFirstTile,
                              direction, i.second, kNone, static_cast<int8_t>(limited ? 35 : 27)});
    };
    const auto thin = [](std::array<uint16_t, 4> images, int8_t direction) {
        return DiagonalPiece({images, 0, false, Every(0), 32, false, kNone, 0, direction});
    };
    return {{
        second(b.toLeft, false, 0, false, 0, 32),                                        // 158
        second(b.toRight, false, 2, false, 0, 32),                                       // 159
        second(b.toRight, true, 0, false, 0, 32),                                        // 160
        second(b.toLeft, true, 2, false, 0, 32),                                         // 161
        second(b.levelToGentleFromLeft, false, 0, true, 0, 48),                          // 162
        second(b.levelToGentleFromRight, false, 2, true, 0, 48),                         // 163
        second(b.gentleToLevelToLeft, false, 0, true, 4, 56),                            // 164
        second(b.gentleToLevelToRight, false, 2, true, 4, 56),                           // 165
        second(b.gentleToLevelToRight, true, 0, true, 4, 56, true),                      // 166
        second(b.gentleToLevelToLeft, true, 2, true, 4, 56, true),                       // 167
        second(b.levelToGentleFromRight, true, 0, true, 0, 48),                          // 168
        second(b.levelToGentleFromLeft, true, 2, true, 0, 48),                           // 169
        thin(b.left, 0),                                                                 // 170
        thin(Turned2(b.left), 2),                                                        // 171
    }};
}

} // namespace single_post
