// Ride types 36 and 48 through the recording session: their one-tile piece,
// drawn from the ride object's pictures as thin walls on a plate over block
// supports, in one table run for both ride types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/track/track_kernel.h"
#include "draw/track/track_paint.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride36PaintTest = TrackObjectPainterFixture;
constexpr int kAll = kSegmentsAll;

// The first wall is the object's picture (direction + 2) & 3: with pictures from 30000, direction
// 0 takes 30002 and direction 3 takes 30001. Directions 1 and 2 add a second wall, 30005 and
// 30004.
TEST_F(Ride36PaintTest, WorkedExamples)
{
    // Calls behind > are made inside the S call before them. If the blocks drew, the plate opens
    // the box and the wall is chained to it; if not, the wall has to open the box itself. The
    // height 80 is 48 plus a clearance of 32.
    const TrackPaintCase cases[] = {
        {"direction 0: one wall at the far y edge on its plate", 118, 0, 0, {},
         {"Blocks style0", "S 30002+0 plate 3427 drew", "> W 3427+0 28,2,30 @2,28,0", "> C 30002+0 28,2,30 @2,28,0"},
         80, kAll},
        {"direction 1: two walls across x, the second boxed alone", 118, 1, 0, {},
         {"Blocks style0", "S 30003+0 plate 3428 drew", "> W 3428+0 2,28,30 @2,2,0", "> C 30003+0 2,28,30 @2,2,0",
          "W 30005+0 2,28,30 @28,2,0"},
         80, kAll},
        {"direction 2: two walls across y", 118, 2, 0, {},
         {"Blocks style0", "S 30000+0 plate 3427 drew", "> W 3427+0 28,2,30 @2,2,0", "> C 30000+0 28,2,30 @2,2,0",
          "W 30004+0 28,2,30 @2,28,0"},
         80, kAll},
        {"direction 3: one wall at the far x edge", 118, 3, 0, {},
         {"Blocks style0", "S 30001+0 plate 3428 drew", "> W 3428+0 2,28,30 @28,2,0", "> C 30001+0 2,28,30 @28,2,0"},
         80, kAll},
        {"no surface: no blocks, the first wall alone without its plate", 118, 3, 0, {.surface = 0},
         {"Blocks style0", "S 30001+0 plate 3428", "> W 30001+0 2,28,30 @28,2,0"}, 80, kAll},
        {"... the second wall drawn all the same", 118, 2, 0, {.surface = 0},
         {"Blocks style0", "S 30000+0 plate 3427", "> W 30000+0 28,2,30 @2,2,0", "W 30004+0 28,2,30 @2,28,0"}, 80,
         kAll},
        {"a higher general support height stays; the segments are blocked", 118, 0, 0, {.generalBefore = 500},
         {"Blocks style0", "S 30002+0 plate 3427", "> W 30002+0 28,2,30 @2,28,0"}, 500, kAll},
        {"track type 117 draws nothing", 117, 0, 0, {}, {}, 0, 0},
        {"nor the level track", 0, 1, 0, {}, {}, 0, 0},
    };
    for (int rideType : {36, 48}) {
        // Adds the ride type to a failure message, as both types run the same rows.
        SCOPED_TRACE(rideType);
        for (const TrackPaintCase& c : cases)
            ExpectCase(rideType, c);
    }
}

// The table's run is the two plates the stall stands on (3427 and 3428),
// the sprite file's images it draws itself; nothing beyond them.
TEST_F(Ride36PaintTest, ItsImageRunIsItsTwoPlates)
{
    // Ride type 28 is held to the same run. The walls are not in it, since their numbers come from
    // the ride object.
    for (int rideType : {28, 36, 48}) {
        const TrackPieceTable* table = RideTypePaintTable[rideType];
        // Fatal, because the lines below go through the pointer.
        ASSERT_NE(table, nullptr) << rideType;
        ASSERT_EQ(table->imageRanges, 1) << rideType;
        EXPECT_EQ(table->images[0].first, 3427) << rideType;
        EXPECT_EQ(table->images[0].last, 3428) << rideType;
    }
}

TEST_F(Ride36PaintTest, AnotherObjectGivesOtherPictures)
{
    GiveRideObject(41000);
    // The walls follow the object's first picture, 41000 + 3 and 41000 + 5, while plate 3428 stays
    // the same.
    EXPECT_EQ(Paint(36, 118, 1).calls,
              (std::vector<std::string>{"Blocks style0", "S 41003+0 plate 3428 drew", "> W 3428+0 2,28,30 @2,2,0",
                                        "> C 41003+0 2,28,30 @2,2,0", "W 41005+0 2,28,30 @28,2,0"}));
}

} // namespace
