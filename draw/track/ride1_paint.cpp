// Ride type 1: a steel track on single posts, each tile one image 4 high
// beside a checkered post; the largest piece set of the single-post tracks.
// Level track, slopes and banks with their chain-lift pictures, stations,
// seven-tile and four-tile quarter turns (level, banked, climbing and
// falling), S-bends, vertical loops, half loops, steep three-tile turns,
// U-turns over two quarter turns, the turns onto the diagonal and two sets
// of diagonal pieces, and track type 114 on its plate with its signal. The
// banked turns stand their direction-2 images in thin upright boxes or flat
// lids 27 above the track. Falling pieces, left turns and pieces run from
// their far end are drawn as their twins.
//
// Sections: helpers; one-tile pieces; stations and track type 114; quarter
// turns and S-bends; loops, half loops and steep turns; U-turns; turns onto
// the diagonal; diagonal pieces; the map. The layouts of the seven-tile and
// four-tile turns, the S-bends and the turns onto the diagonal are those of
// ride10_shapes.h.
#include <array>
#include <iterator>

#include "core/world/map.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride10_shapes.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/tunnels.h"

namespace {

using T = TrackColour;

constexpr int kTrackTypes = 217;
constexpr uint8_t kPostType = 0;
constexpr uint8_t kClearance = 32;
constexpr int kNoPost = -1;

// ---- Helpers -----------------------------------------------------------------------------

constexpr uint16_t S(std::initializer_list<int> segments) { return TrackSegments(segments); }
constexpr uint16_t kAll = kSegmentsAll;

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

// Plain images 4 high along the axes (boxed ones where `boxed`), posts of
// type 0, tunnels of type 0.
constexpr PostTrackStyle Style(uint16_t base, bool boxed = false)
{
    return {base, boxed, 4, kPostType, kPostType, 0};
}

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

// ---- One-tile pieces ---------------------------------------------------------------------

// A one-tile piece: images and chain-lift offsets by direction, the
// checkered post's extra, tunnels and clearance from the shape, the offset
// while element byte 1 bit 5 is set.
struct OneTile {
    uint16_t images[4];
    std::array<uint8_t, 4> chain;
    uint8_t extra;
    const TrackStandardShape& shape;
    uint8_t alt = 0;
};
constexpr TrackPieceRows<1> OneTilePiece(const OneTile& p)
{
    return TrackStandardPiece(p.shape, [&](int d) {
        const bool alongY = (d & 1) != 0;
        TrackTileRow row{};
        row.images[0] = alongY ? Img(p.images[d], 6, 0, 20, 32, 4) : Img(p.images[d], 0, 6, 32, 20, 4);
        row.supports[0] = TrackCheckeredPost(4, kPostType, p.extra);
        row.blocked = TrackSegmentsAlong(d);
        row.chainOffset = p.chain[d];
        row.altOffset = p.alt;
        return row;
    });
}

constexpr uint8_t kSlopeChain = 154;
constexpr std::array<uint8_t, 4> kSlopeChains = {kSlopeChain, kSlopeChain, kSlopeChain, kSlopeChain};
constexpr std::array<uint8_t, 4> kNoChain = {0, 0, 0, 0};

// images by direction, chain-lift offsets, the post's extra, the shape (tunnels and clearance);
// the level piece's chain-lift pictures of directions 2 and 3 lie at the end of the block
constexpr auto kLevel = OneTilePiece({{25276, 25277, 25276, 25277}, {154, 154, 224, 224}, 0, kTrackShapeLevel});  // 0
constexpr auto kGentle = OneTilePiece({{25278, 25290, 25282, 25292}, kSlopeChains, 8, kTrackShapeGentle});         // 4
constexpr auto kLevelToGentle =
    OneTilePiece({{25280, 25294, 25284, 25296}, kSlopeChains, 3, kTrackShapeLevelToGentle});                       // 6
constexpr auto kGentleToLevel =
    OneTilePiece({{25288, 25300, 25286, 25298}, kSlopeChains, 6, kTrackShapeGentleToLevel});                       // 9
constexpr auto kBankLeft = OneTilePiece({{25328, 25333, 25327, 25330}, kNoChain, 0, kTrackShapeLevel});            // 18
constexpr auto kBankRight = OneTilePiece({{25326, 25331, 25329, 25332}, kNoChain, 0, kTrackShapeLevel});           // 19
constexpr auto kLeftBankToGentle =
    OneTilePiece({{25362, 25363, 25364, 25365}, kNoChain, 3, kTrackShapeLevelToGentle});                           // 24
constexpr auto kRightBankToGentle =
    OneTilePiece({{25366, 25367, 25368, 25369}, kNoChain, 3, kTrackShapeLevelToGentle});                           // 25
constexpr auto kGentleToLeftBank =
    OneTilePiece({{25358, 25359, 25360, 25361}, kNoChain, 6, kTrackShapeGentleToLevel});                           // 26
constexpr auto kGentleToRightBank =
    OneTilePiece({{25354, 25355, 25356, 25357}, kNoChain, 6, kTrackShapeGentleToLevel});                           // 27
constexpr auto kBanked = OneTilePiece({{25370, 25371, 25372, 25373}, kNoChain, 0, kTrackShapeLevel});              // 32
constexpr auto kLevel99 = OneTilePiece({{25616, 25617, 25616, 25617}, kNoChain, 0, kTrackShapeLevel});             // 99
// The stations' end track, two on while the trains set element byte 1 bit 5.
constexpr auto kLevel216 = OneTilePiece({{25618, 25619, 25618, 25619}, kNoChain, 0, kTrackShapeLevel, 2});        // 216

// The steep slope stands in a thin box across the tile in directions 1 and 2.
constexpr TrackPieceRows<1> Steep()
{
    TrackPieceRows<1> piece =
        OneTilePiece({{25279, 25291, 25283, 25293}, kSlopeChains, 32, kTrackShapeSteep});                   // 5
    piece.rows[1].images[0] = TrackAt(Box(25291, 10, 1, 76, 10, 29, 0), 6, 0);
    piece.rows[2].images[0] = TrackAt(Box(25283, 1, 10, 76, 29, 10, 0), 0, 6);
    return piece;
}
constexpr auto kSteep = Steep();

// The transitions between the gentle and the steep slope draw two images in
// directions 1 and 2, a front one and the rail behind it, whose chain-lift
// pictures lie at different offsets (134 and 154): the piece keeps its rows
// without the lift chain and with it, the pictures' numbers added.
struct ChainSplitPiece {
    TrackPieceRows<1> plain;
    TrackPieceRows<1> chained;
};
constexpr uint8_t kFrontChain = 134;
constexpr ChainSplitPiece SteepTransition(const OneTile& p, uint16_t front1, uint16_t front2)
{
    ChainSplitPiece piece{OneTilePiece(p), {}};
    TrackTileRow& d1 = piece.plain.rows[1];
    d1.images[0] = TrackAt(Box(front1, 10, 32, 44, 10, 0, 0), 6, 0);
    d1.images[1] = TrackAt(Box(p.images[1], 2, 32, 44, 4, 0, 0), 6, 0);
    TrackTileRow& d2 = piece.plain.rows[2];
    d2.images[0] = TrackAt(Box(front2, 32, 10, 44, 0, 10, 0), 0, 6);
    d2.images[1] = TrackAt(Box(p.images[2], 32, 2, 44, 0, 4, 0), 0, 6);
    piece.chained = piece.plain;
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.chained.rows[static_cast<size_t>(d)];
        row.chainOffset = 0;
        const bool two = row.images[1].call != TrackImageCall::None;
        row.images[0].image = static_cast<uint16_t>(row.images[0].image + (two ? kFrontChain : kSlopeChain));
        if (two)
            row.images[1].image = static_cast<uint16_t>(row.images[1].image + kSlopeChain);
    }
    return piece;
}
template <const ChainSplitPiece& P>
void PaintChainSplit(const MapElement* element, int direction, int height, int sequence)
{
    const bool chain = element != nullptr && element->TrackHasChainLift();
    TrackPaintPieceRows(chain ? P.chained : P.plain, element, direction, height, sequence);
}
template <const ChainSplitPiece& P>
constexpr TrackPaintGroup kChainSplitGroup = TrackSameGroup(PaintChainSplit<P>);

constexpr auto kGentleToSteep =
    SteepTransition({{25281, 25295, 25285, 25297}, kSlopeChains, 12, kTrackShapeGentleSteep}, 25324, 25322);   // 7
constexpr auto kSteepToGentle =
    SteepTransition({{25289, 25301, 25287, 25299}, kSlopeChains, 20, kTrackShapeGentleSteep}, 25325, 25323);   // 8

// ---- Stations and track type 114 ---------------------------------------------------------

// The level track over a floor in the third colour word, on two posts;
// edges 9 and platform 11 above the track, the shared edge images. The end
// piece's track is two on while element byte 1 bit 5 is set.
constexpr TrackStationScheme Station()
{
    TrackStationScheme scheme{};
    for (int d = 0; d < 4; ++d) {
        const bool alongY = (d & 1) != 0;
        for (bool end : {false, true}) {
            TrackTileRow& row = end ? scheme.endFront.rows[d] : scheme.front.rows[d];
            const uint16_t track = static_cast<uint16_t>((end ? 25618 : 25614) + (alongY ? 1 : 0));
            row.images[0] = alongY ? TrackAt(Box(track, 20, 32, 2, 6, 0, 3), 6, 0)
                                   : TrackAt(Box(track, 32, 20, 2, 0, 6, 3), 0, 6);
            row.images[1] = TrackPlainImage(T::Third, alongY ? 22466 : 22465, 0, 0, 32, 32, 2);
            row.supports[0] = TrackPost(alongY ? 6 : 5, kPostType);
            row.supports[1] = TrackPost(alongY ? 7 : 8, kPostType);
            row.blocked = kAll;
            row.tunnels[0] = TrackTn(alongY ? 1 : 0, 6);
            row.altOffset = end ? 2 : 0;
        }
    }
    scheme.images = &kTrackStationImages;
    scheme.railZ = 9;
    scheme.platformZ = 11;
    scheme.endBit7 = true;
    scheme.clearance = kClearance;
    return scheme;
}
constexpr TrackStationScheme kStation = Station();

// Track type 114: the tunnel first, a base plate in colours of its own (it
// keeps them on a preview), two posts, the level track raised onto the plate
// and the signal beside it.
constexpr uint32_t kBasePlate = 0x20000000u | 22471;
void PaintType114(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence != 0)
        return;
    const bool alongY = (direction & 1) != 0;
    const uint16_t h = static_cast<uint16_t>(height);
    const uint32_t supports = g_aTrackColours[T::Supports];
    PaintPushTunnel(alongY ? 1 : 0, h, 0, 0);
    PaintAddImage(kBasePlate, h, 0, 0, 32, 32, 2);
    PaintSupportPost(h, alongY ? 6 : 5, kPostType, supports, 0);
    PaintSupportPost(h, alongY ? 7 : 8, kPostType, supports, 0);
    TrackBlockSegments(kAll);
    const uint32_t track = g_aTrackColours[T::Track];
    if (alongY)
        PaintAddImageWithBox(track | 25277, h, 6, 0, 20, 32, 2, 6, 0, 3);
    else
        PaintAddImageWithBox(track | 25276, h, 0, 6, 32, 20, 2, 0, 6, 3);
    TrackPaintSignal(kTrackSignalImages[static_cast<size_t>(direction & 3)], element, height + 3);
    TrackRaiseGeneralSupport(height, 48);
}
constexpr TrackPaintGroup kType114 = TrackSameGroup(PaintType114);

// ---- Quarter turns and S-bends -----------------------------------------------------------

constexpr auto kLargeTurn = PostTrackPiece<7>(kPostTrackLargeTurn, Style(25302));                          // 17
constexpr auto kLargeBankedTurn = Banked(PostTrackPiece<7>(kPostTrackLargeTurn, Style(25502, true)), 11, 6); // 23
constexpr auto kSmallTurn = PostTrackPiece<4>(kPostTrackSmallTurn, Style(25556));                          // 43
constexpr auto kSmallBankedTurn = Banked(PostTrackPiece<4>(kPostTrackSmallTurn, Style(25568, true)), 7, 4);  // 45

// The seven-tile turns that climb or fall 64: the level turn's layout with
// posts of extra 8, the chain-lift pictures 86 on, tunnel type 1 at -8 on the
// lower end and type 2 at +8 on the higher, clearance 72 (64 on tile 3).
// The falling turn numbers its images downwards within each direction.
constexpr uint8_t kSlopedTurnChain = 86;
constexpr uint16_t kFallingTurnFirst[4] = {25409, 25394, 25399, 25404};
constexpr TrackPieceRows<7> SlopedLargeTurn(uint16_t base, bool climbing)
{
    TrackPieceRows<7> piece = PostTrackPiece<7>(kPostTrackLargeTurn, Style(base));
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s) {
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 7 + s)];
            row.clearance = s == 3 ? 64 : 72;
            if (row.images[0].call == TrackImageCall::None)
                continue;
            row.chainOffset = kSlopedTurnChain;
            if (!climbing) {
                const int k = row.images[0].image - base;
                row.images[0].image = static_cast<uint16_t>(kFallingTurnFirst[d] + 4 - k % 5);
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
constexpr auto kLargeTurnUp = SlopedLargeTurn(25374, true);      // 35
constexpr auto kLargeTurnDown = SlopedLargeTurn(25394, false);   // 37

// The four-tile turns that climb or fall 16: only the end tiles draw (two
// images a direction, the chain-lift pictures 16 on), posts of extra 8,
// tunnels as the seven-tile sloped turns', clearance 72; the two tiles
// between clear 56.
constexpr TrackPieceRows<4> SlopedSmallTurn(uint16_t base, bool climbing)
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
            row.chainOffset = 16;
            row.supports[0].extra = 8;
            row.clearance = 72;
            if (row.tunnels[0].side != kTrackNoTunnel) {
                const bool low = (s == 0) == climbing;
                row.tunnels[0] = low ? TrackTn(row.tunnels[0].side, 1, -8) : TrackTn(row.tunnels[0].side, 2, 8);
            }
        }
    return piece;
}
constexpr TrackPieceRows<4> SmallTurnUp()
{
    TrackPieceRows<4> piece = SlopedSmallTurn(25582, true);
    piece.rows[2 * 4 + 3].supports[0].extra = 10;   // the one longer post
    return piece;
}
constexpr auto kSmallTurnUp = SmallTurnUp();                      // 47
constexpr auto kSmallTurnDown = SlopedSmallTurn(25590, false);    // 49

constexpr std::array<PostTrackPostChange, 1> kShiftLeftPosts = {{{1, 1, 0, 1}}};
constexpr auto kShiftLeft =
    TrackPairDirectionsReversed(PostTrackPiece<4>(kPostTrackShiftLeft, Style(25418), kShiftLeftPosts));     // 38
constexpr auto kShiftRight = TrackPairDirectionsReversed(PostTrackPiece<4>(kPostTrackShiftRight, Style(25414))); // 39

// ---- Loops, half loops and steep turns ---------------------------------------------------

constexpr TrackTunnel kNo = kNoTunnel;
constexpr TrackTunnel kLow0 = TrackTn(0, 1, -8);
constexpr TrackTunnel kLow1 = TrackTn(1, 1, -8);

// The vertical loops (40 to the left, 41 its mirror) in directions 0 and 1;
// tiles 4 and 5 draw nothing.
constexpr auto kLoopLeft = ReadBackwards<10>({{
    Row(Img(25524, 0, 6, 32, 20, 4), 8, S({0, 1, 4, 5, 6, 7}), kLow0, 56),            // direction 0
    Row(Img(25525, 0, 0, 32, 26, 4), 20, S({0, 1, 4, 5, 6, 7}), kNo, 72),
    Row(Img(25526, 16, 0, 5, 16, 120), kNoPost, S({1, 4, 5, 7}), kNo, 168),
    Row(Img(25527, 0, 0, 32, 16, 4, 32), kNoPost, S({0, 1, 4, 5, 6, 7}), kNo, 48),
    Clear(48),
    Clear(48),
    Row(Img(25528, 0, 16, 32, 16, 4, 32), kNoPost, S({2, 3, 4, 6, 7, 8}), kNo, 48),
    Row(Img(25529, 10, 16, 4, 16, 120), kNoPost, S({2, 4, 6, 8}), kNo, 168),
    Row(Img(25530, 0, 6, 32, 26, 4), 16, S({2, 3, 4, 6, 7, 8}), kNo, 72),
    Row(Img(25531, 0, 6, 32, 20, 4), 8, S({2, 3, 4, 6, 7, 8}), kNo, 56),
    Row(Img(25532, 6, 0, 20, 32, 4), 8, S({0, 2, 4, 5, 6, 8}), kNo, 56),              // direction 1
    Row(Img(25533, 14, 0, 2, 32, 64), 15, S({0, 2, 4, 5, 6, 8}), kNo, 72),
    Row(Img(25534, 0, 12, 16, 3, 120), kNoPost, S({0, 4, 5, 6}), kNo, 168),
    Row(Img(25535, 0, 0, 16, 32, 4, 32), kNoPost, S({0, 2, 4, 5, 6, 8}), kNo, 48),
    Clear(48),
    Clear(48),
    Row(Img(25536, 16, 0, 16, 32, 4, 32), kNoPost, S({1, 3, 4, 5, 7, 8}), kNo, 48),
    Row(Img(25537, 16, 16, 16, 4, 120), kNoPost, S({3, 4, 7, 8}), kNo, 168),
    Row(Img(25538, 6, 0, 26, 32, 4), 16, S({1, 3, 4, 5, 7, 8}), kNo, 72),
    Row(Img(25539, 6, 0, 20, 32, 8), 8, S({1, 3, 4, 5, 7, 8}), kLow1, 56),
}});
constexpr auto kLoopRight = ReadBackwards<10>({{
    Row(Img(25555, 0, 6, 32, 20, 8), 8, S({0, 2, 4, 6, 7}), kLow0, 56),               // direction 0
    Row(Img(25554, 0, 6, 32, 26, 4), 16, S({0, 2, 4, 6, 7}), kNo, 72),
    Row(Img(25553, 16, 16, 4, 16, 120), kNoPost, S({1, 4, 5, 7}), kNo, 168),
    Row(Img(25552, 0, 16, 32, 16, 4, 32), kNoPost, S({2, 3, 4, 6, 7, 8}), kNo, 48),
    Clear(48),
    Clear(48),
    Row(Img(25551, 0, 0, 32, 16, 4, 32), kNoPost, S({0, 1, 4, 5, 6, 7}), kNo, 48),
    Row(Img(25550, 12, 0, 3, 16, 120), kNoPost, S({0, 4, 5, 6}), kNo, 168),
    Row(Img(25549, 0, 14, 32, 2, 64), 15, S({0, 1, 4, 5, 6, 7}), kNo, 72),
    Row(Img(25548, 0, 6, 32, 20, 4), 8, S({0, 1, 4, 5, 6, 7}), kNo, 56),
    Row(Img(25547, 6, 0, 20, 32, 4), 8, S({1, 3, 4, 5, 7, 8}), kNo, 56),              // direction 1
    Row(Img(25546, 6, 0, 26, 32, 4), 16, S({1, 3, 4, 5, 7, 8}), kNo, 72),
    Row(Img(25545, 16, 10, 16, 4, 120), kNoPost, S({1, 4, 5, 7}), kNo, 168),
    Row(Img(25544, 16, 0, 16, 32, 4, 32), kNoPost, S({1, 3, 4, 5, 7, 8}), kNo, 48),
    Clear(48),
    Clear(48),
    Row(Img(25543, 0, 0, 16, 32, 4, 32), kNoPost, S({0, 2, 4, 5, 6, 8}), kNo, 48),
    Row(Img(25542, 0, 16, 16, 5, 120), kNoPost, S({2, 4, 6, 8}), kNo, 168),
    Row(Img(25541, 0, 0, 26, 32, 4), 20, S({0, 2, 4, 5, 6, 8}), kNo, 72),
    Row(Img(25540, 6, 0, 20, 32, 4), 8, S({0, 2, 4, 5, 6, 8}), kLow1, 56),
}});

// The half loop up (56); the half loop down (57) is it run backwards.
constexpr TrackPieceRows<4> kHalfLoop = {{{
    Row(Img(25622, 0, 6, 32, 20, 4), 8, S({4, 6, 7}), kLow0, 56),                     // direction 0
    Row(Box(25623, 32, 20, 4, 0, 6, 0), 20, kAll, kNo, 72),
    Row(Img(25624, 16, 0, 2, 16, 120), kNoPost, S({1, 3, 4, 5, 7, 8}), kNo, 168),
    Row(Img(25625, 0, 0, 32, 16, 4, 32), kNoPost, S({4, 6, 7}), TrackTn(0, 0), 48),
    Row(Img(25630, 6, 0, 20, 32, 4), 8, S({4, 5, 8}), kNo, 56),                       // direction 1
    Row(Img(25631, 14, 0, 2, 32, 64), 15, kAll, kNo, 72),
    Row(Img(25632, 0, 12, 16, 3, 120), kNoPost, S({0, 4, 5, 6, 7}), kNo, 168),
    Row(Img(25633, 0, 0, 16, 32, 4, 32), kNoPost, S({4, 5, 8}), kNo, 48),
    Row(Img(25629, 0, 6, 32, 20, 10), 8, S({4, 6, 7}), kNo, 56),                      // direction 2
    Row(TrackAt(Box(25628, 32, 2, 4, 0, 20, 0), 0, 6), 16, kAll, kNo, 72),
    Row(Img(25627, 10, 16, 4, 12, 120), kNoPost, S({0, 2, 4, 5, 6, 8}), kNo, 168),
    Row(Img(25626, 0, 16, 32, 12, 4, 32), kNoPost, S({4, 6, 7}), kNo, 48),
    Row(Img(25637, 6, 0, 20, 32, 8), 8, S({4, 5, 8}), kLow1, 56),                     // direction 3
    Row(Img(25636, 6, 0, 20, 32, 4), 16, kAll, kNo, 72),
    Row(TrackAt(Box(25635, 16, 2, 120, 6, 15, 0), 16, 16), kNoPost, S({2, 3, 4, 6, 7, 8}), kNo, 168),
    Row(Img(25634, 16, 0, 12, 32, 4, 32), kNoPost, S({4, 5, 8}), TrackTn(1, 0), 48),
}}};

// The three-tile turns that climb 48 (58 to the left, 59 to the right): the
// middle tile has no post and blocks every segment; the last tile's post
// stands 35 up, drawn after the blocking.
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
constexpr bool X = false;
constexpr bool Y = true;
constexpr TrackPieceRows<3> kSteepTurnLeft = {{{
    SteepTurnFirst(25638, X, S({0, 4, 5, 6, 7}), TrackTn(0, 0)),                      // direction 0
    SteepTurnMiddle(25639),
    SteepTurnLast(25640, Y, S({1, 4, 5, 7, 8}), kNo),
    SteepTurnFirst(25641, Y, S({2, 4, 5, 6, 8}), kNo),                                // direction 1
    SteepTurnMiddle(25642),
    SteepTurnLast(25643, X, S({0, 4, 5, 6, 7}), kNo),
    Late(SteepTurnFirst(25644, X, S({3, 4, 6, 7, 8}), kNo)),                          // direction 2
    SteepTurnMiddle(25645),
    SteepTurnLast(25646, Y, S({2, 4, 5, 6, 8}), TrackTn(1, 0, 8)),
    SteepTurnFirst(25647, Y, S({1, 4, 5, 7, 8}), TrackTn(1, 0)),                      // direction 3
    SteepTurnMiddle(25648),
    SteepTurnLast(25649, X, S({3, 4, 6, 7, 8}), TrackTn(0, 0, 8)),
}}};
constexpr TrackPieceRows<3> kSteepTurnRight = {{{
    SteepTurnFirst(25650, X, S({2, 4, 6, 7, 8}), TrackTn(0, 0)),                      // direction 0
    SteepTurnMiddle(25651),
    SteepTurnLast(25652, Y, S({1, 4, 5, 7, 8}), TrackTn(1, 0, 8)),
    SteepTurnFirst(25653, Y, S({3, 4, 5, 7, 8}), kNo),                                // direction 1
    SteepTurnMiddle(25654),
    SteepTurnLast(25655, X, S({0, 4, 5, 6, 7}), TrackTn(0, 0, 8)),
    SteepTurnFirst(25656, X, S({1, 4, 5, 6, 7}), kNo),                                // direction 2
    SteepTurnMiddle(25657),
    SteepTurnLast(25658, Y, S({2, 4, 5, 6, 8}), kNo),
    SteepTurnFirst(25659, Y, S({0, 4, 5, 6, 8}), TrackTn(1, 0)),                      // direction 3
    SteepTurnMiddle(25660),
    SteepTurnLast(25661, X, S({3, 4, 6, 7, 8}), kNo),
}}};

// ---- U-turns -----------------------------------------------------------------------------

// A U-turn is two quarter turns laid out as the banked turns, at heights
// one step apart; a quarter's end tiles block one edge middle more than the
// turns' (the first tile its quarter's of kUTurnEndSegment, the last tile the
// next quarter's). A set of
// quarters: its first image, the posts' extras on the first and the last
// tile of a quarter, the tunnels' offsets there.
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
constexpr auto kSmallQuarters1 = TrackRuns(UTurnQuarters<4>(kPostTrackSmallTurn, {25886, 6, 2, 8, 0}, 7, 4));
constexpr auto kSmallQuarters2 = TrackRuns(UTurnQuarters<4>(kPostTrackSmallTurn, {25872, 2, 6, 0, 8}, 7, 4));
constexpr auto kLargeQuarters1 = TrackRuns(UTurnQuarters<7>(kPostTrackLargeTurn, {25828, 1, 7, 0, 8}, 11, 6));
constexpr auto kLargeQuarters2 = TrackRuns(UTurnQuarters<7>(kPostTrackLargeTurn, {25850, 7, 1, 8, 0}, 11, 6));
// A turn whose set runs forwards starts on its own direction's quarter; one
// whose set runs backwards on the next direction's, each quarter read from its far end.
constexpr auto kSmallUTurn87 = TrackHalfTurn(kSmallQuarters1, true, kTrackOrderQuarter);
constexpr auto kSmallUTurn88 = TrackHalfTurn(kSmallQuarters2, false, kTrackOrderQuarter);
constexpr auto kSmallUTurn89 = TrackHalfTurn(kSmallQuarters2, true, kTrackOrderQuarter);
constexpr auto kSmallUTurn90 = TrackHalfTurn(kSmallQuarters1, false, kTrackOrderQuarter);
constexpr auto kLargeUTurn91 = TrackHalfTurn(kLargeQuarters2, true, kTrackOrderSeven);
constexpr auto kLargeUTurn92 = TrackHalfTurn(kLargeQuarters1, false, kTrackOrderSeven);
constexpr auto kLargeUTurn93 = TrackHalfTurn(kLargeQuarters1, true, kTrackOrderSeven);
constexpr auto kLargeUTurn94 = TrackHalfTurn(kLargeQuarters2, false, kTrackOrderSeven);

// ---- Turns onto the diagonal -------------------------------------------------------------

constexpr auto kToDiagonalLeft = PostTrackPiece<5>(kPostTrackToDiagonalLeft, Style(25690, true));     // 133
constexpr auto kToDiagonalRight = PostTrackPiece<5>(kPostTrackToDiagonalRight, Style(25674, true));   // 134
// The banked turns onto the diagonal (137, 138): images of their own, some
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
constexpr TrackPieceRows<5> BankedToDiagonalLeft()
{
    TrackPieceRows<5> piece = LiftDirection(PostTrackPiece<5>(kPostTrackToDiagonalLeft, Style(25722, true)), 1);
    piece.rows[0].images[0] = Wall(piece.rows[0].images[0]);
    return piece;
}
constexpr TrackPieceRows<5> BankedToDiagonalRight()
{
    TrackPieceRows<5> piece = LiftDirection(PostTrackPiece<5>(kPostTrackToDiagonalRight, Style(25706, true)), 2);
    piece.rows[1].images[0] = Box(25707, 16, 16, 4, 0, 0, 0);
    piece.rows[3 * 5].images[0] = Wall(piece.rows[3 * 5].images[0]);
    return piece;
}
constexpr auto kBankedToDiagonalLeft = BankedToDiagonalLeft();     // 137
constexpr auto kBankedToDiagonalRight = BankedToDiagonalRight();   // 138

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

// The diagonal track, level and sloped (141-153), with chain-lift pictures 62 on.
constexpr uint8_t kDiagonalChain = 62;
constexpr std::array<uint8_t, 4> Every(uint8_t extra) { return {extra, extra, extra, extra}; }
// A sloped diagonal: its images by direction, the limited post's extras, the
// clearance (48 on direction 0's tile 0 where lowFirstTile).
constexpr Diagonal Sloped(std::array<uint16_t, 4> images, std::array<uint8_t, 4> extra, uint8_t clearance,
                          bool lowFirstTile = false)
{
    return {images, kDiagonalChain, true, extra, clearance, lowFirstTile};
}
// ... with the image of one direction in a quarter box.
constexpr Diagonal QuarterBox(Diagonal p, int8_t direction)
{
    p.quarterBoxDirection = direction;
    return p;
}
constexpr std::array<TrackPieceRows<4>, 13> kDiagonals = {{
    DiagonalPiece({{25738, 25739, 25740, 25741}, kDiagonalChain, false, Every(0), 32}),    // 141
    DiagonalPiece(Sloped({25750, 25751, 25752, 25753}, Every(8), 56)),                     // 142
    DiagonalPiece(Sloped({25762, 25763, 25764, 25765}, {32, 36, 32, 36}, 104)),            // 143
    DiagonalPiece(Sloped({25742, 25743, 25744, 25745}, Every(0), 48)),                     // 144
    DiagonalPiece(Sloped({25754, 25755, 25756, 25757}, Every(16), 72)),                    // 145
    DiagonalPiece(QuarterBox(Sloped({25758, 25759, 25760, 25761}, Every(21), 72), 1)),     // 146
    DiagonalPiece(Sloped({25746, 25747, 25748, 25749}, Every(4), 56)),                     // 147
    DiagonalPiece(Sloped({25752, 25753, 25750, 25751}, Every(8), 56)),                     // 148
    DiagonalPiece(Sloped({25764, 25765, 25762, 25763}, {24, 28, 24, 28}, 104)),            // 149
    DiagonalPiece(Sloped({25748, 25749, 25746, 25747}, Every(4), 56, true)),               // 150
    DiagonalPiece(QuarterBox(Sloped({25760, 25761, 25758, 25759}, Every(17), 72), 3)),     // 151
    DiagonalPiece(Sloped({25756, 25757, 25754, 25755}, Every(8), 72)),                     // 152
    DiagonalPiece(Sloped({25744, 25745, 25742, 25743}, Every(0), 48)),                     // 153
}};

// The banked diagonal pieces (158-171): no chain-lift pictures; in one
// direction a second image in the thin box (27 above the track, 35 for the
// sloped ones), or the one image in it.
constexpr Diagonal Thin(std::array<uint16_t, 4> images, int8_t direction)
{
    return {images, 0, false, Every(0), 32, false, kNone, 0, direction};
}
constexpr Diagonal Second(std::array<uint16_t, 4> images, int8_t direction, uint16_t second, bool limited,
                          uint8_t extra, uint8_t clearance, bool lowFirstTile = false)
{
    return {images, 0, limited, Every(extra), clearance, lowFirstTile, direction, second, kNone,
            static_cast<int8_t>(limited ? 35 : 27)};
}
constexpr std::array<TrackPieceRows<4>, 14> kBankedDiagonals = {{
    DiagonalPiece(Second({25770, 25771, 25772, 25773}, 0, 25774, false, 0, 32)),            // 158
    DiagonalPiece(Second({25775, 25776, 25777, 25778}, 2, 25779, false, 0, 32)),            // 159
    DiagonalPiece(Second({25777, 25778, 25775, 25776}, 0, 25779, false, 0, 32)),            // 160
    DiagonalPiece(Second({25772, 25773, 25770, 25771}, 2, 25774, false, 0, 32)),            // 161
    DiagonalPiece(Second({25790, 25791, 25792, 25793}, 0, 25794, true, 0, 48)),             // 162
    DiagonalPiece(Second({25795, 25796, 25797, 25798}, 2, 25799, true, 0, 48)),             // 163
    DiagonalPiece(Second({25780, 25781, 25782, 25783}, 0, 25784, true, 4, 56)),             // 164
    DiagonalPiece(Second({25785, 25786, 25787, 25788}, 2, 25789, true, 4, 56)),             // 165
    DiagonalPiece(Second({25787, 25788, 25785, 25786}, 0, 25789, true, 4, 56, true)),       // 166
    DiagonalPiece(Second({25782, 25783, 25780, 25781}, 2, 25784, true, 4, 56, true)),       // 167
    DiagonalPiece(Second({25797, 25798, 25795, 25796}, 0, 25799, true, 0, 48)),             // 168
    DiagonalPiece(Second({25792, 25793, 25790, 25791}, 2, 25794, true, 0, 48)),             // 169
    DiagonalPiece(Thin({25766, 25767, 25768, 25769}, 0)),                                   // 170
    DiagonalPiece(Thin({25768, 25769, 25766, 25767}, 2)),                                   // 171
}};

// ---- The map -----------------------------------------------------------------------------

constexpr TrackPaintMap<kTrackTypes> MakeMap()
{
    TrackPaintMap<kTrackTypes> map;
    map.Draw(0, kTrackRowGroup<kLevel>)
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(4, kTrackRowGroup<kGentle>)
        .Draw(5, kTrackRowGroup<kSteep>)
        .Draw(6, kTrackRowGroup<kLevelToGentle>)
        .Draw(7, kChainSplitGroup<kGentleToSteep>)
        .Draw(8, kChainSplitGroup<kSteepToGentle>)
        .Draw(9, kTrackRowGroup<kGentleToLevel>)
        .Draw(18, kTrackRowGroup<kBankLeft>)
        .Draw(19, kTrackRowGroup<kBankRight>)
        .Draw(24, kTrackRowGroup<kLeftBankToGentle>)
        .Draw(25, kTrackRowGroup<kRightBankToGentle>)
        .Draw(26, kTrackRowGroup<kGentleToLeftBank>)
        .Draw(27, kTrackRowGroup<kGentleToRightBank>)
        .Draw(32, kTrackRowGroup<kBanked>)
        .StandardDescents()
        .Draw(17, kTrackRowGroup<kLargeTurn>)
        .DrawAs(16, 17, 1, kTrackOrderSeven)
        .Draw(23, kTrackRowGroup<kLargeBankedTurn>)
        .DrawAs(22, 23, 1, kTrackOrderSeven)
        .Draw(35, kTrackRowGroup<kLargeTurnUp>)
        .DrawAs(36, 35, 1, kTrackOrderSeven)
        .Draw(37, kTrackRowGroup<kLargeTurnDown>)
        .DrawAs(34, 37, 1, kTrackOrderSeven)
        .Draw(38, kTrackRowGroup<kShiftLeft>)
        .Draw(39, kTrackRowGroup<kShiftRight>)
        .Draw(40, kTrackRowGroup<kLoopLeft>)
        .Draw(41, kTrackRowGroup<kLoopRight>)
        .Draw(43, kTrackRowGroup<kSmallTurn>)
        .DrawAs(42, 43, 1, kTrackOrderQuarter)
        .Draw(45, kTrackRowGroup<kSmallBankedTurn>)
        .DrawAs(44, 45, 1, kTrackOrderQuarter)
        .Draw(47, kTrackRowGroup<kSmallTurnUp>)
        .DrawAs(48, 47, 1, kTrackOrderQuarter)
        .Draw(49, kTrackRowGroup<kSmallTurnDown>)
        .DrawAs(46, 49, 1, kTrackOrderQuarter)
        .Draw(56, kTrackRowGroup<kHalfLoop>)
        .DrawAs(57, 56, 0, kTrackOrderBackwards4)
        .Draw(58, kTrackRowGroup<kSteepTurnLeft>)
        .Draw(59, kTrackRowGroup<kSteepTurnRight>)
        .DrawAs(60, 59, 1, kTrackOrderBackwards3)
        .DrawAs(61, 58, 3, kTrackOrderBackwards3)
        .Draw(87, kTrackRowGroup<kSmallUTurn87>)
        .Draw(88, kTrackRowGroup<kSmallUTurn88>)
        .Draw(89, kTrackRowGroup<kSmallUTurn89>)
        .Draw(90, kTrackRowGroup<kSmallUTurn90>)
        .Draw(91, kTrackRowGroup<kLargeUTurn91>)
        .Draw(92, kTrackRowGroup<kLargeUTurn92>)
        .Draw(93, kTrackRowGroup<kLargeUTurn93>)
        .Draw(94, kTrackRowGroup<kLargeUTurn94>)
        .Draw(99, kTrackRowGroup<kLevel99>)
        .Draw(114, kType114)
        .Draw(133, kTrackRowGroup<kToDiagonalLeft>)
        .Draw(134, kTrackRowGroup<kToDiagonalRight>)
        .DrawAs(135, 134, 2, kTrackOrderEighth)
        .DrawAs(136, 133, 3, kTrackOrderEighth)
        .Draw(137, kTrackRowGroup<kBankedToDiagonalLeft>)
        .Draw(138, kTrackRowGroup<kBankedToDiagonalRight>)
        .DrawAs(139, 138, 2, kTrackOrderEighth)
        .DrawAs(140, 137, 3, kTrackOrderEighth)
        .Draw(216, kTrackRowGroup<kLevel216>);
    constexpr auto diagonals = kTrackRowGroups<kDiagonals>;
    for (size_t i = 0; i < diagonals.size(); ++i)
        map.Draw(141 + static_cast<int>(i), *diagonals[i]);
    constexpr auto banked = kTrackRowGroups<kBankedDiagonals>;
    for (size_t i = 0; i < banked.size(); ++i)
        map.Draw(158 + static_cast<int>(i), *banked[i]);
    return map;
}
constexpr auto kRide1PaintMap = MakeMap();
constexpr TrackImageRange kRide1Images[] = {
    {25276, 25899},              // the ride type's own pieces, 114's posts and signal among them
    kTrackStationEdgeImages,     // station edges, platform edges and end pieces
    {22465, 22466},              // the station floors
    {22471, 22471},              // 114's base plate
};

} // namespace

const TrackPieceTable kRide1PaintTable = kRide1PaintMap.Table(kRide1Images, std::size(kRide1Images));
