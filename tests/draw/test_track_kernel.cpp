// The track painter kernel: support helpers, row painting, the reuse
// builders, the bounded sequence dispatch and the range checks of the entry.
#include <gtest/gtest.h>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using TrackKernelTest = TrackPainterFixture;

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

constexpr TrackPaintGroup kMarkedGroup = kTrackRowGroup<kMarked>;

TEST_F(TrackKernelTest, RowPieceDrawsItsSequenceAndNothingBeyondTheTileCount)
{
    for (int seq = 0; seq < 4; ++seq) {
        PaintRecorder recorder;
        const MapElement e = Element(0, seq);
        kMarkedGroup.painters[1](&e, 1, 48, seq);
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

TEST_F(TrackKernelTest, ChainLiftAndAlternateBitAddTheirImageOffsets)
{
    TrackTileRow row{};
    row.images[0] = TrackBoxImage(TrackColour::Track, 1000, 32, 20, 4, 0, 6, 0);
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
        ASSERT_EQ(recorder.calls.size(), 1u);
        EXPECT_EQ(recorder.calls[0].imageId, 0xA0000000u | c.image);
    }
}

TEST_F(TrackKernelTest, EveryRideTypeTableHasAGroupPerTrackTypeAndFourPainters)
{
    for (int rideType = 0; rideType < kRideTypePaintTableSize; ++rideType) {
        const TrackPieceTable* table = RideTypePaintTable[rideType];
        if (table == nullptr)
            continue;
        for (int t = 0; t < table->count; ++t) {
            ASSERT_NE(table->groups[t], nullptr) << rideType << " " << t;
            for (TrackPiecePainter painter : table->groups[t]->painters)
                ASSERT_NE(painter, nullptr) << rideType << " " << t;
        }
    }
}

} // namespace
