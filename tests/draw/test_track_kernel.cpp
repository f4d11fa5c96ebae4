// The track painter kernel: support helpers, row painting in its three
// orders, the map with its pieces drawn as others, the bounded sequence
// dispatch, and the properties every ride type's table keeps (one table of
// ride types: a row per ride type with its own painters).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/rides/track_tables.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using TrackKernelTest = TrackPainterFixture;
using Lines = std::vector<std::string>;

TEST_F(TrackKernelTest, GeneralSupportRisesToHeightPlusClearanceAndSaturates)
{
    struct Case {
        uint16_t before;
        int height;
        int clearance;
        uint16_t after;
    };
    const Case cases[] = {
        {0, 48, 32, 80},            // raised, slope byte flat
        {200, 48, 32, 200},         // already higher: kept
        {200, 0xFFDF, 32, 0xFFFF},  // the sum is 0xFFFF: set whatever it held
        {0xFFFF, 0xFFDF, 32, 0xFFFF},
    };
    for (const Case& c : cases) {
        g_aSupportSlots[kSupportSlotGeneral] = {c.before, 0, 0};
        TrackRaiseGeneralSupport(c.height, c.clearance);
        EXPECT_EQ(g_aSupportSlots[kSupportSlotGeneral].height, c.after) << c.before << " " << c.height;
    }
    g_aSupportSlots[kSupportSlotGeneral] = {0, 0, 0};
    TrackRaiseGeneralSupport(48, 32);
    EXPECT_EQ(g_aSupportSlots[kSupportSlotGeneral].slope, kSupportSlopeFlat);
}

TEST_F(TrackKernelTest, SegmentHelpersBlockAndFlatten)
{
    for (auto& slot : g_aSupportSlots)
        slot = {10, 0, 0};
    TrackBlockSegments(TrackSegments({0, 4, 8}));
    TrackSetSegmentsFlat(TrackSegments({1, 2}), 50);
    TrackSetSegmentsFlat(TrackSegments({3}), 0xFFFF);
    EXPECT_EQ(g_aSupportSlots[0].height, 0xFFFF);
    EXPECT_EQ(g_aSupportSlots[4].height, 0xFFFF);
    EXPECT_EQ(g_aSupportSlots[8].height, 0xFFFF);
    EXPECT_EQ(g_aSupportSlots[1].height, 50);
    EXPECT_EQ(g_aSupportSlots[1].slope, kSupportSlopeFlat);
    EXPECT_EQ(g_aSupportSlots[3].height, 0xFFFF);
    EXPECT_EQ(g_aSupportSlots[5].height, 10);
    EXPECT_EQ(g_aSupportSlots[kSupportSlotGeneral].height, 10); // slot 9 is not a segment
}

// A two-sequence piece whose rows say which (direction, sequence) they are.
constexpr TrackPieceRows<2> MarkedPiece()
{
    TrackPieceRows<2> piece{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 2; ++s)
            piece.rows[d * 2 + s].images[0] = TrackBoxImage(0, static_cast<uint16_t>(100 + 10 * d + s), 1, 1, 1, 0, 0, 0);
    return piece;
}
constexpr auto kMarked = MarkedPiece();

TEST_F(TrackKernelTest, ReuseBuildersTurnAndPermute)
{
    constexpr auto reversed = TrackReuse<2>(kMarked, 3, {{1, 0}});
    static_assert(reversed.At(0, 0).images[0].image == 131);
    static_assert(reversed.At(0, 1).images[0].image == 130);
    static_assert(reversed.At(2, 0).images[0].image == 111);
    constexpr auto paired = TrackPairDirections(kMarked);
    static_assert(paired.At(2, 1).images[0].image == 101);
    static_assert(paired.At(3, 0).images[0].image == 110);
    static_assert(paired.At(1, 0).images[0].image == 110);
    constexpr auto backwards = TrackPairDirectionsReversed(kMarked);
    static_assert(backwards.At(2, 0).images[0].image == 101);
    static_assert(backwards.At(3, 1).images[0].image == 110);
    static_assert(backwards.At(0, 1).images[0].image == 101);

    // Half turn from quarter runs of two: direction d is run d then run d + 1;
    // reversed, run d + 1 then run d, each read in the order given.
    std::array<std::array<TrackTileRow, 2>, 4> runs{};
    for (int q = 0; q < 4; ++q)
        for (int s = 0; s < 2; ++s)
            runs[q][s].clearance = static_cast<uint8_t>(10 * q + s);
    const auto half = TrackHalfTurn<2>(runs, false, {{0, 1}});
    EXPECT_EQ(half.At(3, 0).clearance, 30);
    EXPECT_EQ(half.At(3, 2).clearance, 0);
    const auto back = TrackHalfTurn<2>(runs, true, {{1, 0}});
    EXPECT_EQ(back.At(0, 0).clearance, 11);
    EXPECT_EQ(back.At(0, 3).clearance, 0);
}

// A map of the marked piece drawn as itself (1, 6, 9), turned (2), in another
// order (3), turned on top of that (4), as a piece drawn as another (10), and
// the standard descents of 4, 6 and 9 (10 stays as it was drawn).
constexpr std::array<uint8_t, 2> kSwapped = {{1, 0}};
constexpr auto kMarkedMap = [] {
    TrackPaintMap<16> map;
    map.Draw(1, kTrackRowGroup<kMarked>)
        .DrawAs(2, 1, 1)
        .DrawAs(3, 1, 2, kSwapped)
        .DrawAs(4, 3, 1)
        .Draw(6, kTrackRowGroup<kMarked>)
        .Draw(9, kTrackRowGroup<kMarked>)
        .DrawAs(10, 2, 0)
        .StandardDescents();
    return map;
}();
constexpr TrackPieceTable kMarkedTable = kMarkedMap.Table(nullptr, 0);

TEST_F(TrackKernelTest, MapDrawsPiecesAsOthersTurnedAndReorderedWithinTheirTiles)
{
    static_assert(!kMarkedMap.Drawn(0) && kMarkedMap.Drawn(4) && !kMarkedMap.Drawn(11) && !kMarkedMap.Drawn(13));
    // trackType, direction, sequence, the marked image drawn (0 none)
    const int cases[][4] = {
        {1, 1, 0, 110}, {1, 3, 1, 131}, {1, 0, 2, 0},   // its own rows, bounded by the tile count
        {2, 0, 1, 111}, {2, 3, 0, 100},                 // turned by one
        {3, 0, 0, 121}, {3, 3, 1, 110}, {3, 0, 2, 0},   // turned by two, sequences swapped; bounded by the order
        {4, 0, 0, 131}, {4, 2, 1, 110},                 // turned by one more, in the same order
        {10, 0, 0, 110},                                // drawn as 2 before the descents were added
        {12, 0, 0, 120}, {15, 1, 1, 131},               // the descents of 9 and 6: turned by two
        {0, 0, 0, 0}, {11, 0, 0, 0},                    // empty
    };
    for (const auto& c : cases) {
        PaintRecorder recorder;
        const MapElement e = Element(c[0], c[2]);
        TrackPaintEntryRun(kMarkedTable.entries[c[0]], &e, c[1], 48, c[2]);
        if (c[3] == 0) {
            EXPECT_TRUE(recorder.calls.empty()) << c[0] << " " << c[1] << " " << c[2];
        } else {
            ASSERT_EQ(recorder.calls.size(), 1u) << c[0] << " " << c[1] << " " << c[2];
            EXPECT_EQ(recorder.calls[0].imageId & 0x7FFFF, static_cast<uint32_t>(c[3])) << c[0] << " " << c[1];
        }
    }
}

TEST_F(TrackKernelTest, StandardDescentsAreTheirAscendingPiecesTurnedByTwo)
{
    constexpr auto map = [] {
        TrackPaintMap<81> m;
        m.Draw(4, kTrackRowGroup<kMarked>).Draw(9, kTrackRowGroup<kMarked>);
        m.Draw(63, kTrackRowGroup<kMarked>).Draw(71, kTrackRowGroup<kMarked>);
        return m.StandardDescents();
    }();
    for (const TrackDescent& d : kTrackStandardDescents) {
        const bool drawn = d.ascending == 4 || d.ascending == 9 || d.ascending == 63 || d.ascending == 71;
        EXPECT_EQ(map.Drawn(d.descending), drawn) << static_cast<int>(d.descending);
        if (drawn) {
            EXPECT_EQ(map.entries[d.descending].group, map.entries[d.ascending].group);
            EXPECT_EQ(map.entries[d.descending].turn, 2);
        }
    }
}

// The standard mirrors: a mirror is drawn as its owner turned, in the
// table's order, once; a mirror with painters of its own keeps them; either
// of a pair may be the owner.
TEST_F(TrackKernelTest, StandardMirrorsDrawEachUndrawnMirrorAsItsDrawnOwner)
{
    constexpr auto map = [] {
        TrackPaintMap<253> m;
        m.Draw(17, kTrackRowGroup<kMarked>).Draw(22, kTrackRowGroup<kMarked>).Draw(23, kTrackRowGroup<kMarked>);
        m.Draw(95, kTrackRowGroup<kMarked>).Draw(228, kTrackRowGroup<kMarked>).Draw(43, kTrackRowGroup<kMarked>);
        return m.StandardMirrors();
    }();
    constexpr auto reversed = [] {
        TrackPaintMap<253> m;
        m.Draw(16, kTrackRowGroup<kMarked>);
        return m.StandardMirrors();
    }();
    struct Case {
        const TrackPaintMap<253>& map;
        int trackType;
        int turn;               // -1: not drawn
        const uint8_t* order;   // null: the sequence passes unchanged
    };
    const Case cases[] = {
        {map, 16, 1, kTrackOrderSeven.data()},      // the five-tile turn's mirror
        {map, 22, 0, nullptr},                      // painters of its own: kept
        {map, 98, 3, nullptr},                      // 95 owns 98 here (98 usually owns 95)
        {map, 229, 2, nullptr},                     // the falling banked slope
        {map, 42, 1, kTrackOrderQuarter.data()},
        {map, 44, -1, nullptr},                     // its owner 45 is not drawn
        {map, 135, -1, nullptr},
        {reversed, 17, 3, kTrackOrderSeven.data()}, // the other of the pair owns it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.map.Drawn(c.trackType), c.turn >= 0) << c.trackType;
        if (c.turn < 0)
            continue;
        const TrackPaintEntry& e = c.map.entries[static_cast<size_t>(c.trackType)];
        EXPECT_EQ(e.group, &kTrackRowGroup<kMarked>) << c.trackType;
        EXPECT_EQ(e.turn, c.turn) << c.trackType;
        EXPECT_EQ(e.order, c.order) << c.trackType;
    }
}

// Every row of the standard mirrors turns a piece into another of the same
// tile count: the order, where there is one, covers the owner's tiles once.
TEST_F(TrackKernelTest, StandardMirrorsPairPiecesOfOneTileCount)
{
    for (const TrackMirror& m : kTrackStandardMirrors) {
        const int tiles = TrackBlockCount(TrackBlocksOf(0, m.owner));
        EXPECT_EQ(TrackBlockCount(TrackBlocksOf(0, m.piece)), tiles) << static_cast<int>(m.piece);
        if (m.order != nullptr) {
            EXPECT_EQ(m.sequences, tiles) << static_cast<int>(m.piece);
            std::set<int> owners(m.order, m.order + m.sequences);
            EXPECT_EQ(owners.size(), static_cast<size_t>(m.sequences)) << static_cast<int>(m.piece);
        }
    }
}

// A piece drawn as another in another order lays each of its tiles where
// the owner's tile it draws lies, the owner turned, all moved alike: else the
// owner's track is drawn in pieces over the wrong tiles (as the half loop down
// once was, its two middle tiles numbered the other way).
TEST_F(TrackKernelTest, StandardMirrorsDrawTheOwnersTilesWhereThePiecesTilesLie)
{
    for (const TrackMirror& m : kTrackStandardMirrors) {
        if (m.order == nullptr)
            continue;
        const TrackBlock* piece = TrackBlocksOf(0, m.piece);
        const TrackBlock* owner = TrackBlocksOf(0, m.owner);
        int32_t shift[3] = {0, 0, 0};
        for (int s = 0; s < m.sequences; ++s) {
            const TrackBlock* mine = TrackBlockFind(piece, s);
            const TrackBlock* drawn = TrackBlockFind(owner, m.order[s]);
            ASSERT_TRUE(mine != nullptr && drawn != nullptr) << static_cast<int>(m.piece) << " tile " << s;
            int32_t x = 0, y = 0;
            TrackRotateOffset(m.turn, drawn->x, drawn->y, &x, &y);
            const int32_t gap[3] = {mine->x - x, mine->y - y, mine->z - drawn->z};
            if (s == 0)
                std::copy(gap, gap + 3, shift);
            EXPECT_TRUE(std::equal(gap, gap + 3, shift))
                << "track type " << static_cast<int>(m.piece) << " tile " << s << " draws track type "
                << static_cast<int>(m.owner) << "'s tile " << static_cast<int>(m.order[s]) << " off by ("
                << gap[0] - shift[0] << ", " << gap[1] - shift[1] << ", " << gap[2] - shift[2] << ")";
        }
    }
}

// A table of pieces draws each at its track type; an array beside a list of
// track types the same; the four half turns of two quarters come in the
// order of their track types, the reversed ones from the far end.
constexpr auto kTypedPieces = TrackTypePieces<TrackPieceRows<2>>({{7, kMarked}, {3, kMarked}});
constexpr std::array<TrackPieceRows<2>, 2> kMarkedPair = {{kMarked, kMarked}};
constexpr std::array<uint8_t, 2> kPairTypes = {{12, 5}};
TEST_F(TrackKernelTest, TablesOfPiecesDrawTheirTrackTypes)
{
    constexpr auto map = [] {
        TrackPaintMap<16> m;
        m.DrawPieces<kTypedPieces>().DrawEach<kMarkedPair>(kPairTypes).DrawRun<kMarkedPair>(13);
        return m;
    }();
    static_assert(kTypedPieces.size() == 2);
    EXPECT_EQ(map.entries[7].group, &(kTrackTablePieceGroup<kTypedPieces, 0>));
    EXPECT_EQ(map.entries[3].group, &(kTrackTablePieceGroup<kTypedPieces, 1>));
    for (int t : {12, 5, 13, 14})
        EXPECT_TRUE(map.Drawn(t)) << t;
    for (int t : {0, 4, 6, 8, 11, 15})
        EXPECT_FALSE(map.Drawn(t)) << t;
    PaintRecorder recorder;
    const MapElement e = Element(3, 1);
    TrackPaintEntryRun(map.entries[3], &e, 2, 48, 1);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].imageId & 0x7FFFF, 121u);

    std::array<std::array<TrackTileRow, 4>, 4> climbing{}, falling{};
    for (int q = 0; q < 4; ++q)
        for (int s = 0; s < 4; ++s) {
            climbing[q][s].clearance = static_cast<uint8_t>(10 * q + s);
            falling[q][s].clearance = static_cast<uint8_t>(100 + 10 * q + s);
        }
    const auto halves = TrackHalfTurns(climbing, falling);
    const int expected[4][3] = {{87, 113, 100}, {88, 0, 13}, {89, 13, 0}, {90, 100, 113}};   // type, first, last tile
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(halves[i].trackType, expected[i][0]);
        EXPECT_EQ(halves[i].piece.At(0, 0).clearance, expected[i][1]) << expected[i][0];
        EXPECT_EQ(halves[i].piece.At(0, 7).clearance, expected[i][2]) << expected[i][0];
    }
}

// Rows restyled: images moved by their run, every post of the new type, the
// sides' tunnel types moved (the vertical entry and an unlisted type keep
// theirs), a lift chain's offset replaced where there is one.
constexpr TrackImageRun kRuns[] = {{100, 109, 500}, {120, 121, 700}};
constexpr TrackRestyle kStyle = {kRuns, 2, 9, {{{0, 6}, {1, 7}, {2, 8}, {12, 14}}}, 30};
TEST_F(TrackKernelTest, RestyledRowsTakeTheOtherRideTypesPicturesPostsAndTunnels)
{
    TrackPieceRows<1> piece{};
    TrackTileRow& row = piece.rows[0];
    row.images[0] = TrackBoxImage(TrackColour::Track, 104, 32, 20, 4, 0, 6, 0);
    row.images[1] = TrackBoxImage(TrackColour::Track, 121, 32, 20, 4, 0, 6, 0);
    row.supports[0] = TrackCheckeredPost(4, 0, 8);
    row.tunnels[0] = TrackTn(1, 12, 8);
    row.tunnels[1] = TrackTn(2, 1);
    row.chainOffset = 4;
    piece.rows[1].tunnels[0] = TrackTn(0, 3);
    const TrackPieceRows<1> styled = TrackRestyled(piece, kStyle);
    EXPECT_EQ(styled.rows[0].images[0].image, 504);
    EXPECT_EQ(styled.rows[0].images[1].image, 701);
    EXPECT_EQ(styled.rows[0].images[2].call, TrackImageCall::None);
    EXPECT_EQ(styled.rows[0].supports[0].type, 9);
    EXPECT_EQ(styled.rows[0].supports[0].extra, 8);
    EXPECT_EQ(styled.rows[0].supports[1].kind, TrackSupport::None);
    EXPECT_EQ(styled.rows[0].tunnels[0].type, 14);
    EXPECT_EQ(styled.rows[0].tunnels[0].offset, 8);
    EXPECT_EQ(styled.rows[0].tunnels[1].type, 1);
    EXPECT_EQ(styled.rows[0].chainOffset, 30);
    EXPECT_EQ(styled.rows[1].tunnels[0].type, 3);
    EXPECT_EQ(styled.rows[1].chainOffset, 0);
}

TEST_F(TrackKernelTest, RowPieceDrawsItsSequenceAndNothingBeyondTheTileCount)
{
    for (int seq = 0; seq < 4; ++seq) {
        PaintRecorder recorder;
        const MapElement e = Element(0, seq);
        kTrackRowGroup<kMarked>.painters[1](&e, 1, 48, seq);
        if (seq < 2) {
            ASSERT_EQ(recorder.calls.size(), 1u);
            EXPECT_EQ(recorder.calls[0].imageId & 0x7FFFF, 110u + seq);
        } else {
            EXPECT_TRUE(recorder.calls.empty()) << seq;
        }
    }
}

int g_dispatched = -1;
void MarkA(const MapElement*, int, int, int sequence) { g_dispatched = 100 + sequence; }
void MarkB(const MapElement*, int, int, int sequence) { g_dispatched = 200 + sequence; }
constexpr std::array<TrackPiecePainter, 2> kDispatchTable = {{MarkA, MarkB}};

TEST_F(TrackKernelTest, SequenceDispatcherPassesArgumentsOnAndIgnoresSequencesBeyondItsTable)
{
    const int cases[][2] = {{0, 100}, {1, 201}, {2, -1}, {15, -1}, {-1, -1}};
    for (const auto& c : cases) {
        g_dispatched = -1;
        TrackSequenceDispatcher<kDispatchTable>(nullptr, 0, 0, c[0]);
        EXPECT_EQ(g_dispatched, c[1]) << c[0];
    }
}

TEST_F(TrackKernelTest, ChainLiftAndAlternateBitAddTheirOffsetsToTrackImages)
{
    TrackTileRow row{};
    row.images[0] = TrackBoxImage(TrackColour::Track, 1000, 32, 20, 4, 0, 6, 0);
    row.images[1] = TrackBoxImage(TrackColour::Supports, 2000, 32, 20, 4, 0, 6, 0);
    row.chainOffset = 10;
    row.altOffset = 2;
    struct Case {
        uint8_t byte0;
        uint8_t byte1;
        uint32_t image;
    };
    for (const Case& c : {Case{0, 0, 1000}, Case{0x80, 0, 1010}, Case{0, 0x20, 1002}, Case{0x80, 0x20, 1012}}) {
        MapElement e = Element(0, 0);
        e.typeAndDirection = static_cast<uint8_t>(e.typeAndDirection | c.byte0);
        e.flags = c.byte1;
        PaintRecorder recorder;
        TrackPaintRow(row, &e, 48);
        ASSERT_EQ(recorder.calls.size(), 2u);
        EXPECT_EQ(recorder.calls[0].imageId, 0xA0000000u | c.image);
        EXPECT_EQ(recorder.calls[1].imageId, 0x20000000u | 2000u) << "an image in another colour word keeps its number";
    }
}

// The three orders of a row, and images drawn on what the blocks drew.
TEST_F(TrackKernelTest, RowOrdersAndImagesOnTheBlocks)
{
    TrackTileRow row{};
    row.images[0] = TrackBoxImage(TrackColour::Track, 1000, 32, 20, 3, 0, 6, 0);
    row.images[0].call = TrackImageCall::OnSupports;
    row.images[0].plate = 3427;
    row.images[1] = TrackBoxImage(TrackColour::Supports, 3433, 16, 16, 1, 0, 0, 0);
    row.images[1].z = 8;
    row.images[1].flags = kTrackImageSupported;
    row.images[2] = TrackBoxImage(TrackColour::Track, 1001, 1, 1, 1, 0, 0, 0);
    row.images[2].call = TrackImageCall::Child;
    row.images[2].flags = kTrackImageKeepBox;
    row.supports[0] = TrackBlocks(0, 0, 8);
    row.blocked = TrackSegments({4});
    row.tunnels[0] = TrackTn(0, 6);
    row.clearance = 32;
    row.order = TrackRowOrder::SupportsFirst;
    const TrackPaintResult on = [&] {
        PaintSessionReset();
        PaintSessionBeginTile(64, 64);
        g_aSupportSlots[kSupportSlotGeneral] = {0, kSupportSlopeFlat, kSupportFlagSurface};
        PaintRecorder recorder;
        const MapElement e = Element(0, 0);
        TrackPaintRow(row, &e, 48);
        TrackPaintResult r;
        for (const PaintCall& c : recorder.calls)
            if (c.depth == 0)
                r.calls.push_back(TrackCallShort(c, 48));
        return r;
    }();
    // The child keeps the box of the struct before it (the quarter plate's).
    EXPECT_EQ(on.calls, (Lines{"Blocks style0 +8", "S 1000+0 plate 3427 drew", "W 3433+8 16,16,1 @0,0,0",
                               "C 1001+0 1,1,1 @0,0,8", "Tunnel side0 type6 +0"}))
        << ::testing::PrintToString(on.calls);
    // Nothing drawn under it: the image alone, the plate left out.
    m_surfaceFlags = 0;
    PaintSessionReset();
    PaintSessionBeginTile(64, 64);
    g_aSupportSlots[kSupportSlotGeneral] = {0, kSupportSlopeFlat, 0};
    {
        PaintRecorder recorder;
        const MapElement e = Element(0, 0);
        TrackPaintRow(row, &e, 48);
        std::vector<std::string> calls;
        for (const PaintCall& c : recorder.calls)
            if (c.depth == 0)
                calls.push_back(TrackCallShort(c, 48));
        EXPECT_EQ(calls, (Lines{"Blocks style0 +8", "S 1000+0 plate 3427", "C 1001+0 1,1,1 @0,6,0",
                                "Tunnel side0 type6 +0"}))
            << ::testing::PrintToString(calls);
    }
    // Segments first: the post finds its own segment blocked and braces from a neighbour.
    TrackTileRow post{};
    post.images[0] = TrackBoxImage(TrackColour::Track, 1000, 32, 20, 3, 0, 6, 0);
    post.supports[0] = TrackPost(4, 11, 0, 30);
    post.blocked = TrackSegments({4, 6, 7});
    post.order = TrackRowOrder::SegmentsFirst;
    for (TrackRowOrder order : {TrackRowOrder::SegmentsFirst, TrackRowOrder::ImagesFirst}) {
        post.order = order;
        PaintSessionReset();
        PaintSessionBeginTile(64, 64);
        for (int s = 0; s < 9; ++s)
            g_aSupportSlots[s] = {0, kSupportSlopeFlat, 0};
        g_aSupportSlots[kSupportSlotGeneral] = {0, kSupportSlopeFlat, kSupportFlagSurface};
        const MapElement e = Element(0, 0);
        TrackPaintRow(post, &e, 48);
        // Drawn on its own segment, the post leaves it marked; braced, a neighbour takes the post's height.
        const bool braced = order == TrackRowOrder::SegmentsFirst;
        EXPECT_EQ(g_aSupportSlots[5].height == 48 + 30 || g_aSupportSlots[8].height == 48 + 30, braced);
    }
}

// An element names one of its ride's four stations; an index beyond them
// (a damaged park) names no entrance or exit, where its low two bits would
// have named another station's.
TEST_F(TrackKernelTest, AStationIndexBeyondTheFourNamesNoEntrance)
{
    PaintSessionBeginTile(64, 64);
    const uint16_t beyond = static_cast<uint16_t>((2 << 8 | 2) + g_aPackedTileSteps[0]);
    RideRecord& ride = g_ParkState.park.rides[kRide];
    ride.stationEntrances[1] = beyond;
    ride.stationExits[2] = beyond;
    const struct {
        int index;
        bool beside;
    } rows[] = {{0, false}, {1, true}, {2, true}, {3, false}, {5, false}, {6, false}};
    for (const auto& row : rows) {
        const MapElement e = Element(2, row.index << 4);
        EXPECT_EQ(TrackStationBesideEntrance(&e, 0), row.beside) << row.index;
    }
}

TEST_F(TrackKernelTest, EveryRideTypeTableHasAGroupPerTrackTypeAndFourPainters)
{
    for (int rideType = 0; rideType < kRideTypePaintTableSize; ++rideType) {
        const TrackPieceTable* table = RideTypePaintTable[rideType];
        if (table == nullptr)
            continue;
        for (int t = 0; t < table->count; ++t) {
            const TrackPaintEntry& entry = table->entries[t];
            ASSERT_NE(entry.group, nullptr) << rideType << " " << t;
            for (TrackPiecePainter painter : entry.group->painters)
                ASSERT_NE(painter, nullptr) << rideType << " " << t;
            EXPECT_LT(entry.turn, 4);
            EXPECT_TRUE(entry.order == nullptr || entry.sequences > 0);
        }
    }
}

// ---- What every ride type's table keeps --------------------------------------------------

// A ride type with painters of its own: the size of its table, the track
// types it draws and those whose first tile leaves the general support
// height alone (every other tile raises it). Its image runs are its table's own.
struct PaintedRideType {
    int rideType;
    int trackTypes;
    std::vector<int> drawn;
    std::vector<int> firstTileKeepsClearance = {};
    std::vector<int> lastTileDrawsNothing = {};   // a space holder tile: nothing at all
    std::vector<int> anySequence = {};            // one-tile pieces drawn whatever their sequence
    std::vector<int> pushNoTunnel = {};           // pieces that push no tunnel on any tile
    std::vector<int> sequenceIsData = {};         // one-tile pieces whose element keeps data in the sequence bits
};

std::vector<int> Span(int first, int last)
{
    std::vector<int> types;
    for (int t = first; t <= last; ++t)
        types.push_back(t);
    return types;
}
std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const std::vector<int>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
// Every track type below count but those of the parts.
std::vector<int> AllBut(int count, std::initializer_list<std::vector<int>> parts)
{
    const std::vector<int> left = Join(parts);
    std::vector<int> types;
    for (int t = 0; t < count; ++t)
        if (std::find(left.begin(), left.end(), t) == left.end())
            types.push_back(t);
    return types;
}

// The track types ride types 62 and 64 draw.
const std::vector<int> kRide57Drawn =
    Join({Span(0, 39), Span(42, 49), Span(87, 99), Span(102, 105), {110, 111}, Span(114, 116), Span(133, 153),
          Span(158, 171), Span(187, 192), Span(216, 248)});
// The rising one-tile slopes ride types 57 and 58 draw hung only.
const std::vector<int> kRide57HungOnly = Join({{110, 111}, Span(225, 228), Span(233, 236), Span(241, 244)});
const std::vector<int> kRide62Drawn = Join({Span(0, 49), Span(87, 99), {114}, Span(133, 153), Span(158, 171),
                                            Span(187, 196), {216}});

const std::vector<PaintedRideType>& PaintedRideTypes()
{
    static const std::vector<PaintedRideType> rows = {
        {2, 217, Join({Span(0, 17), Span(34, 39), {42, 43}, Span(46, 49), {99}, Span(106, 109), Span(133, 136),
                       Span(141, 153), {216}})},
        {3, 253, Join({Span(0, 49), Span(52, 61), Span(95, 99), Span(102, 105), {110, 111, 114, 115, 116},
                       Span(133, 153), Span(158, 171), Span(183, 186), Span(216, 248)}),
         {}, {}, {}, Join({Span(141, 153), Span(158, 171)})},
        {5, 154, {0, 1, 2, 3, 4, 6, 9, 10, 12, 15, 16, 17, 38, 39, 42, 43, 133, 134, 135, 136, 141, 142, 144, 147, 148,
                  150, 153},
         {135, 136, 141, 142, 144, 147, 148, 150, 153}},
        {7, 154, {0, 1, 2, 3, 4, 6, 9, 10, 12, 15, 16, 17, 38, 39, 42, 43, 133, 134, 135, 136, 141, 142, 144, 147, 148,
                  150, 153}},
        {9, 66, Join({Span(0, 15), {42, 43}, Span(46, 51), Span(62, 65)})},
        {12, 68, {66, 67}, {}, {67}},
        {6, 154, Join({Span(0, 4), {6, 9, 10, 12, 15, 16, 17, 38, 39, 42, 43}, Span(133, 136),
                       {141, 142, 144, 147, 148, 150, 153}}), {}, {}, {}, {141, 142, 144, 147, 148, 150, 153}},
        {10, 217, Join({Span(0, 4), {6, 9, 10, 12, 15, 16, 17, 38, 39, 42, 43, 99}, Span(133, 136),
                        {141, 142, 144, 147, 148, 150, 153, 216}}), {}, {}, {}, {141, 142, 144, 147, 148, 150, 153}},
        {14, 68, {66, 67}, {}, {67}, {}, {66, 67}},
        {16, 87, Join({Span(0, 17), {38, 39, 42, 43}, Span(68, 86)})},
        {17, 217, Join({Span(0, 39), {42, 43, 44, 45, 46, 47, 48, 49}, Span(87, 94), {99, 114}, Span(133, 153),
                        Span(158, 171), {216}}),
         {}, {}, {}, Join({Span(141, 153), Span(158, 171)})},
        {21, 122, {110}, {}, {}, {}, {110}},
        {23, 173, {0, 1, 2, 3, 4, 6, 9, 10, 12, 15, 38, 39, 42, 43, 114, 172}},
        {24, 121, {0, 1, 2, 3, 4, 6, 9, 10, 12, 15, 50, 51, 112, 113, 114, 120}},
        {50, 174, {0, 1, 2, 3, 4, 6, 9, 10, 12, 15, 42, 43, 50, 51, 99, 173}},
        {54, 217, Join({Span(0, 15), {42, 43}, Span(46, 51), Span(62, 65), {99, 100, 216}})},
        {61, 52, {0, 1, 2, 3, 4, 6, 9, 10, 12, 15, 42, 43, 50, 51}},
        {59, 52, {0, 1, 2, 3, 4, 6, 9, 10, 12, 15, 42, 43, 50, 51}},
        {65, 213, {0, 1, 2, 3, 4, 6, 9, 10, 12, 15, 16, 17, 38, 39, 42, 43, 99, 211, 212}},
        {67, 206, Join({{0, 1, 2, 3, 4, 6, 9, 10, 12, 15, 50, 51}, Span(201, 205)})},
        {72, 44, {0, 1, 2, 3, 16, 17, 38, 39, 42, 43}},
        {76, 217, Join({Span(0, 15), {42, 43, 46, 47, 48, 49, 50, 51}, Span(62, 65), {99, 216}})},
        {90, 253,
         AllBut(253, {{50, 51, 56, 57}, Span(62, 86), Span(100, 109), {112, 113}, Span(117, 125), {132},
                      Span(154, 157), Span(172, 206), Span(209, 215)}),
         {}, {126, 127, 128, 131, 208, 249, 250, 251, 252}, {114, 129, 130}},
        {15, 249,
         AllBut(249, {Span(50, 86), Span(101, 109), {112, 113}, Span(117, 132), Span(154, 157), Span(172, 215)}),
         {}, {}, {114}},
        {4, 217,
         AllBut(217, {{5, 7, 8, 11, 13, 14, 40, 41}, Span(50, 86), Span(95, 98), Span(101, 132),
                      {143, 145, 146, 149, 151, 152}, Span(154, 157), Span(172, 215)})},
        {74, 217,
         AllBut(217, {{40, 41}, Span(50, 67), Span(69, 80), Span(83, 86), Span(95, 98), Span(100, 132),
                      Span(154, 157), Span(172, 215)})},
        {42, 126, {0, 1, 2, 3, 124, 125}},
        {22, 52, {0, 1, 2, 3, 4, 6, 9, 10, 12, 15, 50, 51}, {}, {}, {1, 2, 3}},
        {79, 40, {0, 1, 2, 3, 16, 17, 38, 39}},
        {78, 52, {0, 1, 2, 3, 42, 43, 50, 51}},
        {52, 253, Join({Span(0, 49), Span(87, 99), {110, 111}, Span(114, 117), Span(133, 153),
                        Span(158, 171), Span(178, 181), {216}, Span(217, 248)}),
         {}, {}, {}, Join({Span(141, 153), Span(158, 171)})},
        {13, 217, Join({Span(0, 4), {6, 9, 10, 12, 15}, Span(16, 33), {38, 39}, Span(42, 45), Span(87, 94), {99, 216}})},
        {20, 122, {101}, {}, {}, {}, {}, {101}},
        {53, 154, {0, 1, 2, 3, 4, 6, 9, 10, 12, 15, 16, 17, 38, 39, 42, 43, 99, 133, 134, 135, 136, 141, 142, 144, 147,
                   148, 150, 153}},
        {69, 68, {66, 67}, {67}, {67}},
        {75, 216, Join({Span(0, 3), Span(16, 23), {32, 33, 99, 124, 125, 213, 214, 215}})},
        {86, 253, Join({Span(0, 15), Span(126, 131), Span(249, 252)}), {}, {126, 127, 128, 131, 249, 250, 251, 252},
         {129, 130}},
        {18, 52, {0, 1, 2, 3, 4, 6, 9, 10, 12, 15, 50, 51}, {}, {}, {1, 2, 3}},
        {60, 50, Join({Span(0, 17), {38, 39}})},
        {88, 172,
         Join({Span(0, 4), {6, 9, 10, 12, 15}, Span(16, 33), {38, 39}, Span(42, 45), Span(87, 94), {114},
               Span(133, 142), {144, 147, 148, 150, 153}, Span(158, 171)}),
         {}, {}, {114}, Join({Span(141, 142), {144, 147, 148, 150, 153}, Span(158, 171)})},
        {1, 217, Join({Span(0, 49), Span(56, 61), Span(87, 94), {99, 114}, Span(133, 153), Span(158, 171), {216}}),
         {}, {}, {}, Join({Span(141, 153), Span(158, 171)})},
        {68, 249, Join({Span(0, 39), Span(42, 49), Span(87, 100), {110, 111, 114, 115, 116, 118, 119, 121, 122, 123}, Span(133, 153),
                        Span(158, 171), Span(216, 248)}),
         {}, {},
         Join({Span(0, 15), Span(18, 21), Span(24, 33), Span(95, 100), {110, 111, 114, 115, 116, 216},
               Span(225, 248)}),
         Join({Span(141, 153), Span(158, 171)})},
        {0, 249,
         Join({Span(0, 39), Span(42, 49), Span(87, 99), {110, 111}, Span(114, 116), Span(133, 153), Span(158, 171),
               {209, 210, 216}, Span(217, 248)}),
         {}, {}, {114}, Join({Span(141, 153), Span(158, 171)})},
        {87, 249,
         Join({Span(0, 39), Span(42, 49), Span(87, 99), {110, 111}, Span(114, 116), Span(133, 153), Span(158, 171),
               {216}, Span(217, 248)}),
         {}, {}, {114}, Join({Span(141, 153), Span(158, 171)})},
        {73, 217,
         Join({Span(0, 49), Span(52, 61), Span(95, 99), Span(102, 105), {114}, Span(126, 131), Span(133, 153),
               Span(158, 171), {216}}),
         {}, {126, 127, 128, 131}, {95, 96, 97, 98, 114, 129, 130}, Join({Span(141, 153), Span(158, 171)})},
        {44, 253,
         AllBut(253, {Span(50, 61), Span(66, 86), Span(100, 109), {112, 113}, Span(117, 125), Span(172, 177),
                      Span(182, 215)}),
         {}, {126, 127, 128, 131, 249, 250, 251, 252}, {114, 129, 130}, Span(141, 171)},
        {62, 217, kRide62Drawn},
        {64, 217, kRide62Drawn},   // ride type 62's table
        {19, 217,
         Join({Span(0, 49), Span(56, 61), Span(87, 99), {114, 118, 119, 121, 122}, Span(133, 153), Span(158, 171),
               {216}}),
         {}, {}, {}, Join({Span(141, 153), Span(158, 171)})},
        {51, 253, Join({Span(0, 49), Span(56, 61), Span(87, 100), Span(110, 111), Span(114, 116), {118, 119, 121, 122},
                        Span(126, 131), Span(133, 153), Span(158, 171), Span(174, 186), {207, 208, 216},
                        Span(217, 252)}),
         {}, {126, 127, 128, 131, 208, 249, 250, 251, 252},
         Join({{0}, Span(4, 15), Span(18, 21), Span(24, 33), Span(95, 100), {110, 111, 114, 115, 116, 129, 130, 182, 216},
                       Span(225, 248)}),
         Join({Span(141, 153), Span(158, 171)})},
        {8, 52, {0, 1, 2, 3, 50, 51}, {}, {}, {0, 1, 2, 3, 50, 51}, {0, 50, 51}},
        {55, 256,
         Join({Span(0, 33), {38, 39}, Span(42, 45), Span(87, 94), {99, 114}, Span(126, 131), Span(133, 153), Span(158, 171),
               Span(187, 190), {206, 216}, Span(253, 255)}),
         {}, {126, 127, 128, 131, 206, 254}, {129, 130}, Join({Span(141, 153), Span(158, 171)}), {114}},
        {57, 249, kRide57Drawn, kRide57HungOnly, {}, {114}, Join({Span(141, 153), Span(158, 171)})},
        {58, 249, kRide57Drawn, kRide57HungOnly, {}, {114}, Join({Span(141, 153), Span(158, 171)})},   // 57's table
    };
    return rows;
}

class TrackTableProperties : public TrackPainterFixture, public ::testing::WithParamInterface<size_t> {
protected:
    bool InRanges(const TrackPieceTable& table, uint32_t n) const
    {
        for (int r = 0; r < table.imageRanges; ++r)
            if (n >= table.images[r].first && n <= table.images[r].last)
                return true;
        return false;
    }
    // Every image number the painter of (trackType, direction, sequence)
    // adds under each variant of the element and the ride: the lift chain,
    // element byte 1 bit 5, byte 5 bit 7, an entrance beside the station,
    // the first and the last frame of an animation (with the inverted
    // variant, element byte 6 bit 2, which no animated piece reads). The
    // sanitizer build, where this is most of the suite's time, paints a
    // quarter of the variants for each direction, the four directions of a
    // tile all 32 between them.
    std::set<uint32_t> Images(int rideType, int trackType, int direction, int sequence)
    {
#if defined(QUARNBY_ASAN)
        constexpr int kVariantStep = 4;
#else
        constexpr int kVariantStep = 1;
#endif
        std::set<uint32_t> numbers;
        RideRecord& ride = g_ParkState.park.rides[kRide];
        for (int variant = direction % kVariantStep; variant < 32; variant += kVariantStep) {
            MapElement e = Element(trackType, sequence | ((variant & 4) ? 0x80 : 0));
            if (variant & 1)
                e = Chain(e);
            e.flags = static_cast<uint8_t>((variant & 2) ? 0x20 : 0);
            e.track.colour = static_cast<uint8_t>((variant & 16) ? 0x04 : 0);
            // The tile painted is (2, 2): entrances beyond both of its edges.
            const uint16_t beside = (variant & 8) ? static_cast<uint16_t>(1 << 8 | 2) : 0xFFFF;
            const uint16_t besideY = (variant & 8) ? static_cast<uint16_t>(2 << 8 | 1) : 0xFFFF;
            for (int s = 0; s < 4; ++s) {
                ride.stationEntrances[s] = beside;
                ride.stationExits[s] = besideY;
            }
            g_uTickCount = (variant & 16) ? 0xFFFFFFFFu : 0;
            for (uint32_t id : Paint(rideType, e, direction).images)
                numbers.insert(id & 0x7FFFF);
        }
        for (int s = 0; s < 4; ++s)
            ride.stationEntrances[s] = ride.stationExits[s] = 0xFFFF;
        g_uTickCount = 0;
        return numbers;
    }
};

// Every track type: drawn or not as the ride type's list says; a drawn
// piece raises the general support height on each of its tiles in every
// direction (but for the first tiles the row names, and the space holder
// tiles, which draw nothing at all) and draws nothing beyond its tile count
// (but for the one-tile pieces drawn whatever their sequence, which draw
// there what they draw on their tile); its images lie in the table's runs;
// it never lowers the general support height; a piece and its mirror, a
// descent and its ascending piece, are drawn together; a piece drawn as
// another in its own order covers each of its tiles once; the pieces the
// row names push no tunnel.
TEST_P(TrackTableProperties, EveryTrackTypeOfTheTable)
{
    const PaintedRideType& row = PaintedRideTypes()[GetParam()];
    const TrackPieceTable* table = RideTypePaintTable[row.rideType];
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count, row.trackTypes);
    ASSERT_GT(table->imageRanges, 0);
    const std::set<int> drawn(row.drawn.begin(), row.drawn.end());
    const std::set<int> keeps(row.firstTileKeepsClearance.begin(), row.firstTileKeepsClearance.end());
    const std::set<int> holders(row.lastTileDrawsNothing.begin(), row.lastTileDrawsNothing.end());
    const std::set<int> anySequence(row.anySequence.begin(), row.anySequence.end());
    const std::set<int> noTunnel(row.pushNoTunnel.begin(), row.pushNoTunnel.end());
    const std::set<int> sequenceIsData(row.sequenceIsData.begin(), row.sequenceIsData.end());
    const auto isDrawn = [&](int t) { return t < table->count && table->entries[t].group != &kTrackEmptyGroup; };
    for (int t = 0; t < table->count; ++t) {
        ASSERT_EQ(isDrawn(t), drawn.count(t) == 1) << "track type " << t;
        const int sequences = TrackBlockCount(TrackBlocksOf(row.rideType, t));
        if (!isDrawn(t)) {
            const TrackPaintResult r = Paint(row.rideType, t, 0);
            EXPECT_TRUE(r.calls.empty()) << t;
            for (int s = 0; s <= kSupportSlotGeneral; ++s)
                EXPECT_EQ(r.state.slots[s].height, 0) << t << " slot " << s;
            continue;
        }
        // The flat rides' pieces have no mirrors.
        if (!RideTypeUsesFlatSet(row.rideType)) {
            EXPECT_TRUE(isDrawn(kTrackMirrorPiece[t])) << t << " is drawn but not its mirror";
        }
        for (const TrackDescent& d : kTrackStandardDescents) {
            if (d.ascending == t) {
                EXPECT_TRUE(isDrawn(d.descending)) << t << " is drawn but not its descent";
            }
        }
        ASSERT_GT(sequences, 0) << t;
        // A piece drawn as another in its own order covers each of its tiles once.
        const TrackPaintEntry& entry = table->entries[t];
        if (entry.order != nullptr) {
            EXPECT_EQ(entry.sequences, sequences) << t;
            std::set<int> owners(entry.order, entry.order + entry.sequences);
            EXPECT_EQ(owners.size(), static_cast<size_t>(entry.sequences)) << t;
            EXPECT_LT(*owners.rbegin(), sequences) << t;
        }
        for (int d = 0; d < 4; ++d) {
            for (int s = 0; s < sequences; ++s) {
                const TrackPaintResult r = Paint(row.rideType, t, d, s);
                const bool holder = s == sequences - 1 && holders.count(t) == 1;
                if (holder) {
                    EXPECT_TRUE(r.calls.empty()) << t << " " << d << " draws its space holder";
                }
                if (noTunnel.count(t) == 1) {
                    EXPECT_TRUE(r.state.sides[0].empty() && r.state.sides[1].empty())
                        << t << " " << d << " " << s << " pushes a tunnel";
                }
                const bool keep = (s == 0 && keeps.count(t) == 1) || holder;
                EXPECT_EQ(r.state.slots[kSupportSlotGeneral].height == 0, keep)
                    << t << " " << d << " " << s << (keep ? " raises" : " keeps") << " the general support height";
                for (uint32_t n : Images(row.rideType, t, d, s))
                    EXPECT_TRUE(InRanges(*table, n) && n < kSpriteFileImageCount)
                        << t << " " << d << " " << s << " draws " << n;
                m_generalHeight = 1000;
                EXPECT_EQ(Paint(row.rideType, t, d, s).state.slots[kSupportSlotGeneral].height, 1000)
                    << t << " " << d << " " << s;
                m_generalHeight = 0;
            }
            if (sequenceIsData.count(t) == 1)
                continue;
            const TrackPaintResult beyond = Paint(row.rideType, t, d, sequences);
            if (anySequence.count(t) == 1) {
                EXPECT_EQ(beyond.calls, Paint(row.rideType, t, d, 0).calls) << t << " " << d;
                continue;
            }
            EXPECT_TRUE(beyond.calls.empty()) << t << " " << d << " draws sequence " << sequences;
            EXPECT_EQ(beyond.state.slots[kSupportSlotGeneral].height, 0) << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RideTypes, TrackTableProperties, ::testing::Range<size_t>(0, PaintedRideTypes().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return "RideType" + std::to_string(PaintedRideTypes()[info.param].rideType);
                         });

} // namespace
