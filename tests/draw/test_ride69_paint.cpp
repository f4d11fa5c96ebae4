// Ride type 69's painters through the recording session: the square base's
// tiles by place (supports, floor, fences and their gaps beside the
// station's entrance or exit, segments), the pole over the centre, and the
// pole sections with and without a cap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/world/map.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride69PaintTest = TrackPainterFixture;
constexpr int kAll = kSegmentsAll;
// The tile painted is (2, 2): at view rotation 0 its -x neighbour is (1, 2),
// its -y neighbour (2, 1).
constexpr uint16_t kLowX = 2 << 8 | 1;
// Packed tile positions hold y in the high byte and x in the low one: 1 << 8 | 2 is 258, tile (2,
// 1), while kLowX is 513, tile (1, 2). Swapping the halves would put the entrance or exit beyond
// the other edge and test the wrong fence.
constexpr uint16_t kLowY = 1 << 8 | 2;
// Turns segment numbers into the mask form that kAll has, so a row can list the segments it
// expects to be blocked.
constexpr int Blocked(std::initializer_list<int> segments) { return TrackSegments(segments); }

// Each row gives track type, direction, sequence, extra set-up, the expected calls, the general
// support height and the blocked segments. Rows for direction 0 fix what each place P0 to P8 looks
// like; the later directions then only need to show which place a sequence turns into, such as
// sequence 1 becoming P3, P7 and P6.
TEST_F(Ride69PaintTest, WorkedExamples)
{
    // The number after the plus sign is a height above the painted tile, not an absolute one: the
    // tiles stand at 48, yet the floor is at +0.
    const std::string floor = "W 15024+0 32,32,2 @0,0,0";
    // A corner blocks the union of its two edges: P4 has {0, 1, 5} and P2 has {0, 2, 6}, so P1 has
    // {0, 1, 2, 5, 6}. Segments follow the place, not the fences drawn, so a fence dropped for an
    // entrance or exit leaves the mask unchanged. The general height is raised to 48 + 32 = 80 but
    // never lowered, hence the row that keeps 300. Rows ending in 0, 0 expect the tile's support
    // state to be untouched.
    const TrackPaintCase cases[] = {
        {"the centre: the pole in three parts, every segment blocked, the ground opened", 66, 0, 0, {},
         {"Blocks style0", floor, "W 14595+0 2,2,28 @8,8,3", "W 14596+32 2,2,31 @8,8,0", "W 14596+64 2,2,31 @8,8,0",
          "Tunnel side2 type6 +32 +64"},
         48 + 32, kAll},
        {"... along y the pole's other images and the blocks' other style", 66, 1, 0, {},
         {"Blocks style1", floor, "W 14597+0 2,2,28 @8,8,3", "W 14598+32 2,2,31 @8,8,0", "W 14598+64 2,2,31 @8,8,0",
          "Tunnel side2 type6 +32 +64"},
         48 + 32, kAll},
        {"P1: both near fences tested", 66, 0, 1, {},
         {"Blocks style0", floor, "C 15028+0 32,1,8 @0,2,2", "C 15025+0 1,32,8 @2,0,2"}, 48 + 32,
         Blocked({0, 1, 2, 5, 6})},
        {"P2: the near x fence", 66, 0, 2, {}, {"Blocks style0", floor, "C 15025+0 1,32,8 @2,0,2"}, 48 + 32,
         Blocked({0, 2, 6})},
        {"P3: near x, then the far y fence with a box of its own", 66, 0, 3, {},
         {"Blocks style0", floor, "C 15025+0 1,32,8 @2,0,2", "W 15026+0 32,1,8 @0,30,2"}, 48 + 32,
         Blocked({0, 2, 3, 6, 8})},
        {"P4", 66, 0, 4, {}, {"Blocks style0", floor, "C 15028+0 32,1,8 @0,2,2"}, 48 + 32, Blocked({0, 1, 5})},
        {"P5", 66, 0, 5, {}, {"Blocks style0", floor, "W 15026+0 32,1,8 @0,30,2"}, 48 + 32, Blocked({2, 3, 8})},
        {"P6", 66, 0, 6, {},
         {"Blocks style0", floor, "C 15028+0 32,1,8 @0,2,2", "W 15027+0 1,32,8 @30,0,2"}, 48 + 32,
         Blocked({0, 1, 3, 5, 7})},
        {"P7: the front corner's fences at full length, far x first", 66, 0, 7, {},
         {"Blocks style0", floor, "W 15027+0 1,32,8 @30,0,2", "W 15026+0 32,1,8 @0,30,2"}, 48 + 32,
         Blocked({1, 2, 3, 7, 8})},
        {"P8", 66, 0, 8, {}, {"Blocks style0", floor, "W 15027+0 1,32,8 @30,0,2"}, 48 + 32, Blocked({1, 3, 7})},
        {"direction 1 draws sequence 1 at P3, its blocks by the axis", 66, 1, 1, {},
         {"Blocks style1", floor, "C 15025+0 1,32,8 @2,0,2", "W 15026+0 32,1,8 @0,30,2"}, 48 + 32,
         Blocked({0, 2, 3, 6, 8})},
        {"direction 1 draws sequence 2 at P5: style 0 whatever the axis", 66, 1, 2, {},
         {"Blocks style0", floor, "W 15026+0 32,1,8 @0,30,2"}, 48 + 32, Blocked({2, 3, 8})},
        {"direction 2 draws sequence 1 at P7", 66, 2, 1, {},
         {"Blocks style0", floor, "W 15027+0 1,32,8 @30,0,2", "W 15026+0 32,1,8 @0,30,2"}, 48 + 32,
         Blocked({1, 2, 3, 7, 8})},
        {"direction 3 draws sequence 1 at P6", 66, 3, 1, {},
         {"Blocks style0", floor, "C 15028+0 32,1,8 @0,2,2", "W 15027+0 1,32,8 @30,0,2"}, 48 + 32,
         Blocked({0, 1, 3, 5, 7})},
        {"an entrance beyond the near x edge of P2 takes its fence away", 66, 0, 2, {.entrance = kLowX},
         {"Blocks style0", floor}, 48 + 32, Blocked({0, 2, 6})},
        {"an exit beyond the near y edge of P1 takes only that fence away", 66, 0, 1, {.exit = kLowY},
         {"Blocks style0", floor, "C 15025+0 1,32,8 @2,0,2"}, 48 + 32, Blocked({0, 1, 2, 5, 6})},
        {"the front fences stand whatever lies beyond", 66, 0, 7, {.entrance = kLowX, .exit = kLowY},
         {"Blocks style0", floor, "W 15027+0 1,32,8 @30,0,2", "W 15026+0 32,1,8 @0,30,2"}, 48 + 32,
         Blocked({1, 2, 3, 7, 8})},
        {"a higher general support height stays", 66, 0, 4, {.generalBefore = 300},
         {"Blocks style0", floor, "C 15028+0 32,1,8 @0,2,2"}, 300, Blocked({0, 1, 5})},
        {"a sequence beyond the square draws nothing", 66, 0, 9, {}, {}, 0, 0},
        {"the top pole section wears the cap and leaves the tile alone", 67, 0, 0, {.byte1 = kMapElementFlagLastOfTile},
         {"W 14593+0 2,2,31 @8,8,0", "C 14594+0 2,2,31 @8,8,0"}, 0, 0},
        {"a section painted without its tile's elements (a preview) only draws itself", 67, 2, 0,
         {.followingBase = 6},
         {"W 14593+0 2,2,31 @8,8,0"}, 0, 0},
        {"the section's second tile draws nothing", 67, 0, 1, {}, {}, 0, 0},
        {"no other track type draws", 0, 0, 0, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(69, c);
}

// Sections in a tile's run of elements: one with a section right on it
// closes the ground under it; one with a gap above it does not.
TEST_F(Ride69PaintTest, ASectionUnderAnotherBlocksTheTile)
{
    // The painted element and the one after it lie in the element store.
    m_tileInStore = true;
    MapElement section = Element(67, 0, 48);
    // Element heights count in steps of 8, so the section spans 48 to 80 and its clearance is
    // stored as 10.
    section.clearanceHeight = 80 / 8;
    // The next element's base is also 10, equal to the section's clearance, which is what counts
    // as right on it.
    m_followingBase = 80 / 8;
    TrackPaintResult r = Paint(69, section, 0, 48);
    // The tunnel sits at +32, the section's top at 80, and comes after the pole image. The cap
    // image 14594 is absent because another element follows.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"W 14593+0 2,2,31 @8,8,0", "Tunnel side2 type6 +32"}));
    EXPECT_EQ(r.state.slots[kSupportSlotGeneral].height, 48 + 32);
    // Every segment has to be closed, not just the one under the pole.
    for (int s = 0; s < kSupportSegmentCount; ++s)
        EXPECT_EQ(r.state.slots[s].height, kSupportHeightNone) << s;

    // A base of 12 against a clearance of 10 leaves a gap of 16 in height. Nothing else changes
    // between the two paints, so the difference in results comes from this gap alone.
    m_followingBase = 96 / 8;
    r = Paint(69, section, 0, 48);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"W 14593+0 2,2,31 @8,8,0"}));
    // The first paint left 80 in this slot, so 0 also shows that a paint does not inherit the
    // slots of the one before.
    EXPECT_EQ(r.state.slots[kSupportSlotGeneral].height, 0);
    m_followingBase = 0;
    m_tileInStore = false;
}

} // namespace
