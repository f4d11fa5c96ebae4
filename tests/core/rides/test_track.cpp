// Track elements: walking a circuit, locating pieces, the marked run of a
// cable lift, the tile animations and the ride's start.
#include <gtest/gtest.h>

#include "tests/core/rides/track_fixture.h"

namespace {

constexpr int kGround = 112; // new land lies at height 14

using TrackWalkTest = TrackTest;

// A closed loop: a one-piece station, two small right turns, a level piece and
// two more turns back into the station.
void LayLoop()
{
    ASSERT_TRUE(TrackTest::Lay(20, 20, kGround, 0, {1, 43, 43, 0, 43, 43}));
}

TEST_F(TrackWalkTest, ForwardsAndBackwardsAroundACircuit)
{
    LayLoop();
    MapElement* start = TrackAt(20, 20, 1);
    ASSERT_NE(start, nullptr);

    int32_t x = T(20);
    int32_t y = T(20);
    MapElement* element = start;
    std::vector<int> forwards;
    for (int i = 0; i < 10; ++i) {
        int32_t z = 0;
        int direction = 0;
        MapElement* next = nullptr;
        ASSERT_TRUE(TrackGetNextPiece(x, y, element, &x, &y, &z, &direction, &next));
        forwards.push_back(next->track.trackType);
        element = next;
        if (element == start)
            break;
    }
    EXPECT_EQ(forwards, (std::vector<int>{43, 43, 0, 43, 43, 1}));

    x = T(20);
    y = T(20);
    element = start;
    std::vector<int> backwards;
    for (int i = 0; i < 10; ++i) {
        TrackPreviousPiece previous{};
        ASSERT_TRUE(TrackGetPreviousPiece(x, y, element, &previous));
        backwards.push_back(previous.element->track.trackType);
        // From the last block of the previous piece back to its block 0.
        int32_t ox = 0;
        int32_t oy = 0;
        int32_t oz = 0;
        MapElement* origin = nullptr;
        ASSERT_TRUE(TrackPieceLocate(previous.tileX, previous.tileY, previous.element->BaseZ(),
                                     previous.element->track.trackType, previous.element->GetDirection(), 0, 0, &ox,
                                     &oy, &oz, &origin));
        x = ox;
        y = oy;
        element = origin;
        if (element == start)
            break;
    }
    EXPECT_EQ(backwards, (std::vector<int>{43, 43, 0, 43, 43, 1}));
}

TEST_F(TrackWalkTest, TheEndOfTheTrackGivesTheNextJoint)
{
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {0, 6}));
    int32_t x = T(19);
    int32_t y = T(20);
    int32_t z = 0;
    int direction = 0;
    MapElement* next = nullptr;
    EXPECT_FALSE(TrackGetNextPiece(x, y, TrackAt(19, 20, 6), &x, &y, &z, &direction, &next));
    EXPECT_EQ(next, nullptr);
    EXPECT_EQ(x, T(18));
    EXPECT_EQ(y, T(20));
    EXPECT_EQ(z, kGround + 8);
    EXPECT_EQ(direction, 0);

    TrackPreviousPiece previous{};
    EXPECT_FALSE(TrackGetPreviousPiece(T(20), T(20), TrackAt(20, 20, 0), &previous));
    EXPECT_EQ(previous.originX, T(21)); // where a piece leading in would end
    EXPECT_EQ(previous.originZ, kGround);
}

// Up a shaft: steep into the vertical, up it, a twist, up again and out
// steep the new way; then back down one: over the top onto level track upside
// down and back off it into a shaft, down it and out. Each vertical piece
// stacks on its tile over (or under) the last, and each one's previous piece
// is the one laid before it.
TEST_F(TrackWalkTest, TheVerticalPiecesStackInOneShaft)
{
    constexpr int kVerticalTrack = 90;
    constexpr int kTwoWayTrack = 55; // runs upright or hung: its own drop and climb
    const struct {
        int rideType;
        int ty;                    // the row the track starts on
        std::initializer_list<int> pieces;
        int firstUpright;          // the first piece of the shaft, in the list
        std::vector<int> rises;    // each shaft piece's base over the last's
    } cases[] = {
        {kVerticalTrack, 20, {0, 6, 4, 7, 5, 128, 126, 249, 126, 130}, 5, {56, 32, 96, 32}},
        {kVerticalTrack, 40, {0, 6, 4, 7, 5, 128, 126, 207, 0, 208, 127, 129}, 5, {56, 32}},
        {kTwoWayTrack, 60, {0, 6, 4, 7, 5, 128, 126, 253, 0, 206, 127, 129}, 5, {56, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ty);
        RideGet(kRide)->type = static_cast<uint8_t>(c.rideType);
        Invent(c.rideType);
        ASSERT_TRUE(Lay(20, c.ty, kGround, 0, c.pieces));
        std::vector<std::pair<int32_t, int32_t>> tiles;
        std::vector<MapElement*> elements;
        int32_t x = T(20);
        int32_t y = T(c.ty);
        MapElement* element = TrackAt(20, c.ty, *c.pieces.begin());
        ASSERT_NE(element, nullptr);
        tiles.push_back({x, y});
        elements.push_back(element);
        for (size_t i = 1; i < c.pieces.size(); ++i) {
            int32_t z = 0;
            int direction = 0;
            ASSERT_TRUE(TrackGetNextPiece(x, y, element, &x, &y, &z, &direction, &element)) << i;
            EXPECT_EQ(element->track.trackType, c.pieces.begin()[i]);
            tiles.push_back({x, y});
            elements.push_back(element);
        }
        const size_t first = static_cast<size_t>(c.firstUpright);
        for (size_t i = 0; i < c.rises.size(); ++i) {
            EXPECT_EQ(tiles[first + i + 1], tiles[first + i]) << "stacked, piece " << first + i + 1;
            EXPECT_EQ(elements[first + i + 1]->BaseZ() - elements[first + i]->BaseZ(), c.rises[i]) << first + i + 1;
        }
        for (size_t i = 1; i < elements.size(); ++i) {
            TrackPreviousPiece previous{};
            ASSERT_TRUE(TrackGetPreviousPiece(tiles[i].first, tiles[i].second, elements[i], &previous)) << i;
            EXPECT_EQ(previous.originX, tiles[i - 1].first) << i;
            EXPECT_EQ(previous.originY, tiles[i - 1].second) << i;
            EXPECT_EQ(previous.element->track.trackType, elements[i - 1]->track.trackType) << i;
        }
    }
}

TEST_F(TrackWalkTest, DiagonalJointsStayOnTheTile)
{
    // Onto the diagonal, one diagonal piece, back off it.
    ASSERT_TRUE(Lay(30, 30, kGround, 0, {134, 141, 135}));
    MapElement* diagonal = TrackAt(28, 31, 141);
    ASSERT_NE(diagonal, nullptr);
    EXPECT_EQ(diagonal->track.Sequence(), 0);
    int32_t x = T(28);
    int32_t y = T(31);
    int32_t z = 0;
    int direction = 0;
    MapElement* next = nullptr;
    ASSERT_TRUE(TrackGetNextPiece(x, y, diagonal, &x, &y, &z, &direction, &next));
    EXPECT_EQ(next->track.trackType, 135);
    EXPECT_EQ(direction, 4 | 0);
}

TEST_F(TrackWalkTest, LocateChangesEveryBlockAndStopsAtAGap)
{
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {17}));
    // Start from block 3 of the turn.
    MapElement* block3 = MapTileFind(T(19), T(21), [](const MapElement& e) {
        return e.GetType() == MapElementType::Track && e.track.Sequence() == 3;
    });
    ASSERT_NE(block3, nullptr);
    int32_t ox = 0;
    int32_t oy = 0;
    int32_t oz = 0;
    MapElement* origin = nullptr;
    ASSERT_TRUE(TrackPieceLocate(T(19), T(21), kGround, 17, 0, kLocateSetHighlight | kLocateSetColourScheme, 2, &ox,
                                 &oy, &oz, &origin));
    EXPECT_EQ(ox, T(20));
    EXPECT_EQ(oy, T(20));
    EXPECT_EQ(oz, kGround);
    EXPECT_EQ(origin->track.Sequence(), 0);
    int highlighted = 0;
    for (int tx = 17; tx <= 21; ++tx)
        for (int ty = 19; ty <= 23; ++ty)
            if (MapElement* e = TrackAt(tx, ty, 17)) {
                highlighted += (e->typeAndDirection & kTrackHighlight) != 0;
                EXPECT_EQ(e->track.ColourScheme(), 2);
            }
    EXPECT_EQ(highlighted, 7);

    // Take block 4 away: blocks 0-3 change, then the gap ends the visit.
    MapElementRemove(MapTileFind(T(19), T(22), [](const MapElement& e) {
        return e.GetType() == MapElementType::Track;
    }));
    EXPECT_FALSE(TrackPieceLocate(T(20), T(20), kGround, 17, 0, kLocateClearHighlight, 0, &ox, &oy, &oz, &origin));
    EXPECT_EQ(TrackAt(20, 20, 17)->typeAndDirection & kTrackHighlight, 0);
    EXPECT_NE(TrackAt(18, 22, 17)->typeAndDirection & kTrackHighlight, 0);
}

TEST_F(TrackWalkTest, RideStartPrefersTheRightStationKind)
{
    struct Row {
        int stationType;
        bool startAtStation;
        bool designStartAtStation;
    };
    for (const Row& row : {Row{2, false, true}, Row{1, true, false}}) {
        Reset();
        // A level piece first in the scan (lower x), then the station.
        ASSERT_NE(Place(20, 20, kGround, 0, 0), g_iMoneyFail);
        ASSERT_NE(Place(24, 20, kGround, 1, 99), g_iMoneyFail);
        MapElement* station = TrackAt(24, 20, 99);
        station->track.trackType = static_cast<uint8_t>(row.stationType);
        int32_t x = 0;
        int32_t y = 0;
        MapElement* found = nullptr;
        ASSERT_TRUE(TrackFindRideStart(kRide, &x, &y, &found));
        EXPECT_EQ(found == station, row.startAtStation) << row.stationType;
        ASSERT_TRUE(TrackFindRideStartForDesign(kRide, &x, &y, &found));
        EXPECT_EQ(found == station, row.designStartAtStation) << row.stationType;
    }
    MakeRide(1, kCoaster);
    int32_t x = 0;
    int32_t y = 0;
    MapElement* found = nullptr;
    EXPECT_FALSE(TrackFindRideStart(1, &x, &y, &found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(TrackWalkTest, MarkedRunFromTheCableLiftToTheStation)
{
    constexpr int kHigh = 240;
    constexpr int kLow = kHigh - 96;
    constexpr int kCableLifts = 68; // a ride type that draws the cable lift hill
    MakeRide(kRide, kCableLifts);
    Invent(kCableLifts);
    // The first station (slot 0) at the foot of the lift hill, then the
    // track: a station front, level track, the cable lift hill, level track.
    ASSERT_NE(Place(33, 20, kLow, 0, 1), g_iMoneyFail);
    ASSERT_TRUE(Lay(40, 20, kHigh, 0, {1, 0, 123, 0}));
    ASSERT_TRUE(TrackMarkStationRun(1, kRide));
    EXPECT_NE(TrackAt(39, 20, 0)->track.colour & kTrackMarkedRun, 0);
    EXPECT_NE(TrackAt(38, 20, 123)->track.colour & kTrackMarkedRun, 0);
    EXPECT_NE(TrackAt(35, 20, 123)->track.colour & kTrackMarkedRun, 0);
    EXPECT_EQ(TrackAt(34, 20, 0)->track.colour & kTrackMarkedRun, 0);
    EXPECT_EQ(TrackAt(40, 20, 1)->track.colour & kTrackMarkedRun, 0);

    // Brakes between the station and the hill break the run.
    TrackAt(39, 20, 0)->track.trackType = 99;
    g_uErrorMessageId = 0;
    EXPECT_FALSE(TrackMarkStationRun(0, kRide));
    EXPECT_EQ(g_uErrorMessageId, 3142);

    MakeRide(1, kCoaster);
    EXPECT_FALSE(TrackMarkStationRun(0, 1));
    EXPECT_EQ(g_uErrorMessageId, 3142);
}

TEST_F(TrackWalkTest, PhotoSectionCountsDown)
{
    ASSERT_NE(Place(20, 20, kGround, 0, 114), g_iMoneyFail);
    MapElement* photo = TrackAt(20, 20, 114);
    photo->track.sequence = 0x30;
    const int base = photo->baseHeight;
    EXPECT_EQ(TrackAnimateTile114(T(20), T(20), base), 1);
    EXPECT_EQ(TrackAnimateTile114(T(20), T(20), base), 1);
    EXPECT_EQ(TrackAnimateTile114(T(20), T(20), base), 1);
    EXPECT_EQ(TrackAnimateTile114(T(20), T(20), base), 0);
    EXPECT_EQ(TrackAnimateTile112(T(20), T(20), base), 0); // no piece of that type there
}

} // namespace
