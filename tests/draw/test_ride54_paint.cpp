// Ride type 54's painters through the recording session: lift-chain images,
// steep slopes, sloped transitions and sloped turns.
#include <gtest/gtest.h>

#include "core/rides/track_tables.h"
#include "draw/supports.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride54PaintTest = TrackPainterFixture;
using Lines = std::vector<std::string>;

// Chained flat track has a picture for each direction, 16945 to 16948, while plain track repeats
// after two: directions 2 and 3 show 16935 and 16936 again. The mask keeps the low 19 bits, so the
// comparison ignores whatever else is packed into the image id.
TEST_F(Ride54PaintTest, LiftChainFlatPieceShowsFourImages)
{
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(Paint(54, Chain(Element(0, 0)), d).images.at(0) & 0x7FFFF, 16945u + d);
        EXPECT_EQ(Paint(54, 0, d).images.at(0) & 0x7FFFF, 16935u + (d & 1));
    }
    EXPECT_EQ(Paint(54, 0, 0).calls, (Lines{"W 16935+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra-1",
                                            "Tunnel side0 type0 +0"}));
}

TEST_F(Ride54PaintTest, SlopesAndTheirReversesWithTallBoxes)
{
    // The calls must match in full and in order, so a changed box, support extra or tunnel height
    // fails a row as surely as a changed image.
    struct Case {
        int trackType, direction;
        bool chain;
        Lines calls;
    };
    const Case cases[] = {
        {5, 1, false, {"W 16974+0 1,32,99 @27,0,0", "Checkered seg4 type0 extra32", "Tunnel side1 type2 +56"}},
        {7, 2, true, {"W 16991+0 32,20,4 @0,6,0", "W 16994+0 32,1,67 @0,27,0", "Checkered seg4 type0 extra-13",
                      "Tunnel side0 type2 +24"}},
        {10, 0, true, {"W 16987+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra-9", "Tunnel side0 type2 +8"}},
        {216, 3, false, {"W 16940+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra0", "Tunnel side1 type0 +0"}},
    };
    for (const Case& c : cases) {
        const MapElement e = Element(c.trackType, 0);
        EXPECT_EQ(Paint(54, c.chain ? Chain(e) : e, c.direction).calls, c.calls) << c.trackType << " " << c.direction;
    }
    // A reversed piece is its partner turned by two directions: 14 in direction 3 is 7 in
    // direction (3 + 2) & 3 = 1, chain included.
    EXPECT_EQ(Paint(54, 10, 0).calls, Paint(54, 4, 2).calls);
    EXPECT_EQ(Paint(54, Chain(Element(14, 0)), 3).calls, Paint(54, Chain(Element(7, 0)), 1).calls);
    MapElement alt = Element(216, 0);
    alt.flags = 0x20;
    EXPECT_EQ(Paint(54, alt, 0).images.at(0) & 0x7FFFF, 16941u);
    // The end station piece with the same bit shows the same track image.
    EXPECT_EQ(Paint(54, alt, 0).images.at(0) & 0x7FFFF, Paint(54, [&] {
                  // A station records another picture before its track, hence index 1 here against
                  // index 0 for 216.
                  MapElement s = Element(1, 0);
                  s.flags = 0x20;
                  return s;
              }(), 0).images.at(1) & 0x7FFFF);
}

TEST_F(Ride54PaintTest, TransitionsHangTheBlockTopOnTheirFirstImage)
{
    const TrackPaintResult r = Paint(54, 62, 1);
    EXPECT_EQ(r.calls, (Lines{"W 17006+0 24,1,44 @4,29,2", "W 17009+0 2,32,44 @4,0,0",
                              "Checkered seg4 type0 extra-5", "Tunnel side1 type2 +24"}));
    // The pointer is a global left by the Paint above, so it is checked before it is followed and
    // read before the next Paint.
    ASSERT_NE(g_pSupportTopParent, nullptr);
    EXPECT_EQ(g_pSupportTopParent->imageId & 0x7FFFF, 17006u);
    EXPECT_EQ(Paint(54, 65, 3).calls, Paint(54, 62, 1).calls);
}

TEST_F(Ride54PaintTest, SlopedTurnsAndOneTileTurns)
{
    const TrackPaintResult middle = Paint(54, 47, 0, 1);
    EXPECT_TRUE(middle.calls.empty());
    // An empty tile still sets the general support height: base 48 plus a clearance of 56.
    EXPECT_EQ(middle.state.slots[kSupportSlotGeneral].height, 48 + 56);
    const TrackPaintResult end = Paint(54, 47, 2, 3);
    EXPECT_EQ(end.calls, (Lines{"P 17050+0 20,32,4 @6,0", "Post seg4 type0 extra-11"}));
    EXPECT_EQ(end.state.slots[kSupportSlotGeneral].height, 48 + 72);
    // The opposite turn counts its tiles from the other end: 48's tile 0 is 47's tile 3, one
    // direction on.
    EXPECT_EQ(Paint(54, 48, 0, 0).calls, Paint(54, 47, 1, 3).calls);
    EXPECT_EQ(Paint(54, 46, 3, 2).calls, Paint(54, 49, 0, 2).calls);
    // A one-tile turn blocks four segments only.
    const TrackPaintResult turn = Paint(54, 50, 0);
    int blocked = 0;
    for (int s = 0; s < 9; ++s)
        blocked += turn.state.slots[s].height == 0xFFFF;
    EXPECT_EQ(blocked, 4);
    EXPECT_EQ(Paint(54, 51, 1).calls, Paint(54, 50, 0).calls);
}

} // namespace
