// The track painter entry: what it hands the painters (colour words, the
// element, direction, height and sequence), when it draws nothing, the
// height marker, the temporary piece and the generic painter.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "core/base/config.h"
#include "core/base/screen_mode.h"
#include "core/park_state.h"
#include "core/rides/ride_types.h"
#include "core/rides/track.h"
#include "core/rides/track_tables.h"
#include "draw/paint_recorder.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_paint.h"
#include "draw/track_paint_common.h"
#include "tests/draw/map_fixture.h"

namespace {

// One painter invocation as RecordingPainter saw it. The arguments sit beside copies of the
// globals in force at that moment, so a test can check after the paint call what was set up before
// the painter ran.
struct PainterCall {
    // Tests compare this address and do not follow it, because the element may no longer exist
    // once the paint call returns.
    const MapElement* element;
    int direction;
    int height;
    int sequence;
    uint32_t colours[4];
    uint8_t kind;
    const MapElement* current;
    bool chainLift;   // of the element when painted (a temporary piece is gone after)
    bool inverted;
};
// Filled in call order and shared by the whole file, so it has to be emptied before each
// measurement; SetUp does it per test and the table-driven tests do it again per row.
std::vector<PainterCall> g_calls;

// Stands in for a real painter and draws nothing itself, so whatever a PaintRecorder catches while
// it is installed comes from the track entry, such as the height marker.
void RecordingPainter(const MapElement* element, int direction, int height, int sequence)
{
    // The colour words and interaction kind are copied by value because they live in globals that
    // the next painted element can overwrite. The chain lift and inverted bits are read here while
    // the element is still alive.
    g_calls.push_back({element, direction, height, sequence,
                       {g_aTrackColours[0], g_aTrackColours[1], g_aTrackColours[2], g_aTrackColours[3]},
                       g_PaintSession.interaction.kind, g_pTrackCurrentElement, element->TrackHasChainLift(),
                       element->track.IsInverted()});
}

// The same function fills all four places, so a call is recorded whichever of them is picked; the
// direction is checked through the recorded argument instead.
constexpr TrackPaintGroup kRecordingGroup = {{RecordingPainter, RecordingPainter, RecordingPainter, RecordingPainter}};
// Built at compile time by a lambda called on the spot. Every track type gets the same entry, so
// no test can miss the recorder because of the type it paints.
constexpr auto kRecordingEntries = [] {
    std::array<TrackPaintEntry, kTrackTypeCount> entries{};
    for (TrackPaintEntry& entry : entries)
        entry = {&kRecordingGroup, 0, 0, nullptr};
    return entries;
}();
// Points into kRecordingEntries, which has static storage, so the pointer stays valid for the
// whole run.
constexpr TrackPieceTable kRecordingTable = {kRecordingEntries.data(), kTrackTypeCount, nullptr, 0};

// Puts the paint globals and one ride record into a known state around each test, with the
// recording table in place of the ride type's own. Tests that need the real tables set the
// override back to null.
class TrackPaintTest : public MapFixture {
protected:
    static constexpr int kRide = 3;

    void SetUp() override
    {
        MapFixture::SetUp();
        g_calls.clear();
        // While this is set, painters come from the recording table, though the ride type still
        // decides whether anything is drawn, as WhatDrawsNothing shows.
        g_pTrackPaintTableOverride = &kRecordingTable;
        m_savedTarget = g_pDrawTarget;
        // With no draw target the height marker still appears; the marker test sets a zoomed-out
        // one to make it vanish.
        g_pDrawTarget = nullptr;
        g_bPaintMode = 0;
        g_bScreenMode = kScreenModePark;
        g_uViewRotation = 0;
        g_PaintSession.viewFlags = 0;
        g_PaintSession.ghostColourIndex = 0;
        PaintArenaSetLimit(0);
        PaintSessionReset();
        PaintSessionBeginTile(0, 0);
        // Saved before the record is overwritten below, since the park state is global and
        // outlives the test.
        m_savedRide = g_ParkState.park.rides[kRide];
        RideRecord& ride = g_ParkState.park.rides[kRide];
        ride = RideRecord{};
        ride.type = 52;
        // Index 2 matches the colour scheme that Track() puts in its elements. The values 5, 7 and
        // 9 all differ, so a swapped colour would show up in the expected words.
        ride.trackColourMain[2] = 5;
        ride.trackColourAdditional[2] = 7;
        ride.trackColourSupports[2] = 9;
    }
    void TearDown() override
    {
        g_pTrackPaintTableOverride = nullptr;
        g_pDrawTarget = m_savedTarget;
        g_bPaintMode = 0;
        g_PaintSession.viewFlags = 0;
        g_ParkState.park.rides[kRide] = m_savedRide;
        PaintSessionReset();
        MapFixture::TearDown();
    }

    // Builds a free-standing element that is not placed in the map. Its default direction of 1
    // gives a typeAndDirection of 0x09.
    static MapElement Track(int trackType, int sequence = 0, int direction = 1)
    {
        MapElement e{};
        e.typeAndDirection = static_cast<uint8_t>(0x08 | direction);
        e.flags = 0x8F;
        e.baseHeight = 20;
        e.clearanceHeight = 24;
        e.track.trackType = static_cast<uint8_t>(trackType);
        e.track.sequence = static_cast<uint8_t>(sequence);
        e.track.colour = 2; // colour scheme 2
        e.track.rideIndex = kRide;
        return e;
    }

    DrawTarget* m_savedTarget = nullptr;
    RideRecord m_savedRide{};
};

// The element itself has direction 1 but 3 is passed in, so the recorded 3 proves that painters
// get the argument and not the element's own direction.
TEST_F(TrackPaintTest, PaintersGetTheElementAndTheColourWords)
{
    const MapElement e = Track(17, 4);
    TrackPaintElement(&e, 3, 160);
    ASSERT_EQ(g_calls.size(), 1u);
    const PainterCall& call = g_calls[0];
    EXPECT_EQ(call.element, &e);
    EXPECT_EQ(call.direction, 3);
    EXPECT_EQ(call.height, 160);
    EXPECT_EQ(call.sequence, 4);
    EXPECT_EQ(call.current, &e);
    EXPECT_EQ(call.kind, kInteractionRide);
    // The main colour goes in at bit 19 and the additional one at bit 24: 5 << 19 is 0x00280000
    // and 7 << 24 is 0x07000000, which with the top bits gives 0xA7280000.
    EXPECT_EQ(call.colours[0], 5u << 19 | 7u << 24 | 0xA0000000u);
    // The supports colour 9 lands at bit 19 as 0x00480000, giving 0x20480000.
    EXPECT_EQ(call.colours[1], 9u << 19 | 0x20000000u);
    EXPECT_EQ(call.colours[2], 0x20000000u);
    EXPECT_EQ(call.colours[3], 0x20C00000u);
}

// A ghost or highlighted piece has all four colour words replaced by a single one. The first row
// sets both flags and expects the ghost's colour, which fixes the precedence.
TEST_F(TrackPaintTest, GhostBeforeHighlight)
{
    struct Row {
        bool ghost;
        bool highlight;
        uint8_t markerStyle;
        uint32_t colour;
        uint8_t kind;
    };
    // The second row changes only the ghost colour index, from 0 to 1, and the colour moves from
    // 0x21780000 to 0x42A80000. Kind 131 is 3 with the 0x80 bit added, and only the ghost rows
    // expect it.
    for (const Row& row : {Row{true, true, 0, 0x21780000, 131}, Row{true, false, 1, 0x42A80000, 131},
                           Row{false, true, 0, 0x21880000, 3}}) {
        g_calls.clear();
        g_PaintSession.ghostColourIndex = row.markerStyle;
        MapElement e = Track(0);
        if (row.ghost)
            e.flags |= kMapElementFlagPreview;
        if (row.highlight)
            e.typeAndDirection |= kTrackHighlight;
        TrackPaintElement(&e, 0, 160);
        ASSERT_EQ(g_calls.size(), 1u);
        for (uint32_t colour : g_calls[0].colours)
            EXPECT_EQ(colour, row.colour);
        EXPECT_EQ(g_calls[0].kind, row.kind);
    }
}

TEST_F(TrackPaintTest, WhatDrawsNothing)
{
    const MapElement e = Track(0);
    g_bPaintMode = kPaintModeSuppressed;
    TrackPaintElement(&e, 0, 160);
    g_bPaintMode = kPaintModeDesignCapture;
    // Any ride other than the element's own will do: capture mode paints just the captured ride.
    g_uTrackDesignCaptureRide = kRide + 1;
    // Heights are switched on so that the empty recorder below also rules out the marker, which is
    // drawn apart from the painter.
    g_PaintSession.viewFlags = kViewFlagTrackHeights;
    {
        PaintRecorder recorder;
        TrackPaintElement(&e, 0, 160);
        EXPECT_TRUE(recorder.calls.empty()); // not even the marker
    }
    g_uTrackDesignCaptureRide = kRide;
    TrackPaintElement(&e, 0, 160);
    // The count covers all three calls so far, so exactly 1 also proves that the suppressed call
    // and the one for another ride reached no painter.
    EXPECT_EQ(g_calls.size(), 1u);
    // Back to normal mode, so that the ride type or ride index is the only reason left for drawing
    // nothing.
    g_bPaintMode = 0;
    g_calls.clear();
    // 85 and 89 are the two types with a null entry in RideTypePaintTable. The recording table is
    // still installed, so it does not make up for a ride type that cannot be drawn.
    for (int rideType : {85, 89, 255}) {
        g_ParkState.park.rides[kRide].type = static_cast<uint8_t>(rideType);
        TrackPaintElement(&e, 0, 160);
    }
    MapElement noRide = Track(0);
    noRide.track.rideIndex = 255; // beyond the ride records
    TrackPaintElement(&noRide, 0, 160);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(TrackPaintTest, HeightMarkerOnTheMarkedBlocks)
{
    g_PaintSession.viewFlags = kViewFlagTrackHeights;
    // The label number is the height plus 8, shifted right by 4: (160 + 8) >> 4 is 10. The unit
    // setting shifts the image index and the label base is taken off it.
    const uint32_t expected = kTrackHeightMarkerImage + g_ConfigRecord.heightLabelUnit + ((160 + 8) >> 4)
        - g_uHeightLabelBase;
    for (int sequence = 0; sequence < 7; ++sequence) {
        PaintRecorder recorder;
        const MapElement e = Track(16, sequence);
        TrackPaintElement(&e, 0, 160);
        // Of the seven blocks of track type 16 tried here, just the first and the last carry a
        // marker.
        const bool marked = sequence == 0 || sequence == 6;
        ASSERT_EQ(recorder.calls.size(), marked ? 1u : 0u) << sequence;
        if (marked) {
            EXPECT_EQ(recorder.calls[0].imageId, expected);
            EXPECT_EQ(recorder.calls[0].kind, kInteractionNone);
            EXPECT_EQ(recorder.calls[0].z, 160 + RideTypeTrackInfoOf(52).markerOffset + 3);
        }
    }
    DrawTarget zoomedOut{};
    // Sequence 0 had a marker above, so the zoom shift of 1 is what removes it here. TearDown puts
    // the saved target back in place of this local one.
    zoomedOut.zoomShift = 1;
    g_pDrawTarget = &zoomedOut;
    PaintRecorder recorder;
    const MapElement e = Track(16, 0);
    TrackPaintElement(&e, 0, 160);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(TrackPaintTest, TemporaryPieceUsesTheRideTypesSet)
{
    struct Row {
        int rideType;
        int tiles;
    };
    // The same track type 111 covers 16 tiles for ride type 70 and one for 52, so the tile count
    // depends on the ride type as well as the piece.
    for (const Row& row : {Row{70, 16}, Row{52, 1}}) {
        g_calls.clear();
        g_ParkState.park.rides[kRide].type = static_cast<uint8_t>(row.rideType);
        // The last argument, 0x30000, is what makes each temporary element report both chain lift
        // and inverted below.
        TrackPaintTemporaryPiece(32, 32, 128, kRide, 0, 111, 0x30000);
        ASSERT_EQ(static_cast<int>(g_calls.size()), row.tiles) << row.rideType;
        for (size_t i = 0; i < g_calls.size(); ++i) {
            // Tiles must be painted in sequence order, starting from 0.
            EXPECT_EQ(g_calls[i].sequence, static_cast<int>(i));
            EXPECT_TRUE(g_calls[i].chainLift);
            EXPECT_TRUE(g_calls[i].inverted);
        }
    }
    // The map is as it was: the tiles hold their surfaces again.
    EXPECT_EQ(MapGetFirstElement(32, 32)->GetType(), MapElementType::Surface);
}

TEST_F(TrackPaintTest, EveryRideTypeButTwoHasATable)
{
    // Ride types with painters of their own end their tables at their last drawn track type;
    // the shops, stalls and facilities share one table.
    const std::map<int, int> own = {{4, 217},  {5, 154},  {15, 249}, {16, 87},  {17, 217}, {22, 52},  {24, 121},
                                    {40, 124}, {42, 126}, {43, 68},  {49, 124}, {50, 174}, {52, 253}, {54, 217}, {65, 213},
                                    {72, 44},  {76, 217}, {77, 96},  {78, 52},  {79, 40},  {81, 112}, {90, 253},
                                    {13, 217}, {20, 122}, {25, 124}, {33, 124}, {41, 124}, {47, 124}, {69, 68}, {75, 216}, {86, 253},
                                    {2, 217}, {7, 154}, {12, 68}, {61, 52},
                                    {9, 66},
                                    {6, 154}, {10, 217}, {67, 206}, {70, 124}, {71, 124},
                                    {18, 52}, {26, 117}, {39, 124}, {46, 124}, {60, 50},
                                    {14, 68}, {21, 122}, {23, 173}, {38, 124}, {59, 52}, {53, 154}, {88, 172}, {74, 217}, {1, 217}, {3, 253}, {73, 217},
                                    {44, 253}, {62, 217}, {64, 217}, {19, 217}, {68, 249}, {27, 120},
                                    {51, 253}, {8, 52}, {0, 249}, {87, 249}, {57, 249}, {58, 249}};
    // The checks run from the most special case down: null entries, then the shared stall table,
    // then the expected count. The null assertion has to come before table->count is read.
    for (int rideType = 0; rideType < kRideTypePaintTableSize; ++rideType) {
        const TrackPieceTable* table = RideTypePaintTable[rideType];
        if (rideType == 85 || rideType == 89) {
            EXPECT_EQ(table, nullptr);
            continue;
        }
        ASSERT_NE(table, nullptr) << rideType;
        const auto found = own.find(rideType);
        if (RideTypeIsShopOrFacility(rideType)) {
            EXPECT_EQ(table, &kStallPaintTable) << rideType;
            continue;
        }
        // A listed count wins over the flat and full defaults. Ride type 52, for example, must
        // have 253 entries, which covers track types 0 to 252.
        const int count = found != own.end() ? found->second
            : RideTypeUsesFlatSet(rideType)   ? kTrackTypeCountFlat
                                              : kTrackTypeCount;
        EXPECT_EQ(table->count, count) << rideType;
    }
}

// A ride type of the main track set still drawn by the generic painter.
int GenericRideType()
{
    for (int t = 0; t < kRideTypePaintTableSize; ++t) {
        const TrackPieceTable* table = RideTypePaintTable[t];
        // The null test comes first because some ride types have no table.
        if (table != nullptr && table->count == kTrackTypeCount && table->entries[0].group->painters[0] == TrackPaintGeneric)
            return t;
    }
    return -1;
}

TEST_F(TrackPaintTest, GenericPainterLeavesTheSlotsOfAPiece)
{
    // The real table is needed here, since the recording painter would leave the support slots
    // untouched.
    g_pTrackPaintTableOverride = nullptr;
    ASSERT_GE(GenericRideType(), 0);
    g_ParkState.park.rides[kRide].type = static_cast<uint8_t>(GenericRideType());
    const MapElement e = Track(0);
    // Starts at height 0 with the surface flag, so the values checked below must have been written
    // by the track painter.
    g_aSupportSlots[kSupportSlotGeneral] = {0, 0, kSupportFlagSurface}; // as the surface painter leaves it
    PaintRecorder recorder;
    TrackPaintElement(&e, 1, 160);
    ASSERT_EQ(recorder.calls.size(), 1u);
    // Each segment slot ends with no height, while the general slot rises to 160 + 32 = 192 and
    // becomes flat.
    for (int segment = 0; segment < kSupportSegmentCount; ++segment)
        EXPECT_EQ(g_aSupportSlots[segment].height, kSupportHeightNone);
    EXPECT_EQ(g_aSupportSlots[kSupportSlotGeneral].height, 160 + 32);
    EXPECT_EQ(g_aSupportSlots[kSupportSlotGeneral].slope, kSupportSlopeFlat);
}

TEST_F(TrackPaintTest, GenericPainterDrawsOnlyTheTilesThePieceHas)
{
    g_pTrackPaintTableOverride = nullptr;
    ASSERT_GE(GenericRideType(), 0);
    g_ParkState.park.rides[kRide].type = static_cast<uint8_t>(GenericRideType());
    struct Case {
        int trackType;
        int sequence;
        size_t calls;
    };
    const int quarterTurn = 42;   // four tiles
    // Sequences count from 0, so the four-tile turn draws at 3 and not at 4, and the one-tile type
    // 0 draws at 0 alone. A sequence past the end must be ignored and not read beyond the piece's
    // tiles.
    for (const Case& c : {Case{0, 0, 1}, Case{0, 1, 0}, Case{quarterTurn, 3, 1}, Case{quarterTurn, 4, 0},
                          Case{0, 15, 0}}) {
        MapElement e = Track(c.trackType);
        e.track.sequence = static_cast<uint8_t>(c.sequence);
        PaintRecorder recorder;
        TrackPaintElement(&e, 0, 160);
        EXPECT_EQ(recorder.calls.size(), c.calls) << c.trackType << " " << c.sequence;
    }
}

} // namespace
