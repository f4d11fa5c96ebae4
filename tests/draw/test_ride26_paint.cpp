// Ride type 26's painters through the recording session: one table of the
// row's tiles (the platform's posts, floor, edges open beside the station's
// entrance or exit, fences, the end tiles' blocks, segments and clearance,
// the picture from every tile), and the vehicle's swing and its riders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride26PaintTest = FlatRidePainterFixture;
constexpr int kAll = kSegmentsAll;
// The tile painted is (2, 2): at view rotation 0 its -x neighbour is (1, 2),
// its -y neighbour (2, 1).
constexpr uint16_t kLowX = 2 << 8 | 1;
// Coordinates are packed with y in the high byte and x in the low one, so (2, 1) becomes 1 << 8 |
// 2 = 0x0102. Swapping the halves would give kLowX, which lies beyond the other edge.
constexpr uint16_t kLowY = 1 << 8 | 2;
// The end tiles block these segments whichever way the row runs: 5 and 8 stay out along y as well
// as along x.
const int kEnd = TrackSegments({0, 1, 2, 3, 4, 6, 7});

// The picture in direction 0 or 2 (along x) and 1 or 3 (along y), drawn
// from (x, y), without a vehicle.
std::vector<std::string> PictureX(const std::string& from)
{
    // The first entry opens a box and the two marked C are chained to it. The vehicle in the
    // middle is picture 0 because it hangs at rest. The offset comes with its own leading space,
    // such as " from64,0", and is empty on the row's centre tile.
    return {"W 22033+7 31,16,81 @1,8,0" + from, "C 0+7 31,16,81 @1,8,0" + from, "C 22034+7 31,16,81 @1,8,0" + from};
}
std::vector<std::string> PictureY(const std::string& from)
{
    // Along y the vehicle's pictures start 9 further on, since the vehicle and its eight rider
    // pairs take 9 pictures for one axis.
    return {"W 22035+7 16,31,81 @8,1,0" + from, "C 9+7 16,31,81 @8,1,0" + from, "C 22036+7 16,31,81 @8,1,0" + from};
}
// Takes its first list by value, so postsX and postsY stay unchanged and can start many rows.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The picture belongs to the centre of the row, so the tile at (-1, 0) draws it from 32,0 and the
// one at (+2, 0) from -64,0. The direction moves a sequence about: 3 is at (+1, 0) in direction 0
// and at (-1, 0) in direction 2, and its edges and fence follow its place, not its number.
TEST_F(Ride26PaintTest, WorkedExamples)
{
    // The element's height 48 plus a clearance of 112 gives 160. The general support height is
    // raised to it, never lowered, so 400 from before stays.
    const int h = 48 + 112;
    const std::vector<std::string> postsX = {"Post seg5 type0 extra0", "Post seg8 type0 extra0", "P 22465+0 32,32,2 @0,0"};
    const std::vector<std::string> postsY = {"Post seg6 type0 extra0", "Post seg7 type0 extra0", "P 22466+0 32,32,2 @0,0"};
    // A row reads: name, track type, direction, sequence, the setup that differs from the default,
    // the expected calls in order, then the general support height and the blocked segments
    // afterwards. The rows that draw nothing expect 0 for both of these too, so the painter has to
    // give up before it clears anything.
    const TrackPaintCase cases[] = {
        {"the centre along x: the near edge closed, the far one open, the fence", 116, 0, 0, {},
         Join(Join(postsX, {"C 22403+9 32,8,2 @-2,0,0", "P 22401+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31"}),
              PictureX("")),
         h, kAll},
        {"the exit beyond the near edge opens it", 116, 0, 0, {.exit = kLowY},
         Join(Join(postsX, {"C 22401+9 32,8,2 @-2,0,0", "P 22401+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31"}),
              PictureX("")),
         h, kAll},
        {"an entrance of another station does not", 116, 0, 0, {.entrance = kLowY, .station = 1},
         Join(Join(postsX, {"C 22403+9 32,8,2 @-2,0,0", "P 22401+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31"}),
              PictureX("")),
         h, kAll},
        {"an end tile: blocks, the middles of its long sides left alone", 116, 0, 1, {},
         Join({"Blocks style0"}, PictureX(" from64,0")), h, kEnd},
        {"(-1, 0): the edges of the row's first middle tile", 116, 0, 2, {},
         Join(Join(postsX, {"C 22409+9 32,8,2 @-2,0,0", "P 22407+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31"}),
              PictureX(" from32,0")),
         h, kAll},
        {"(+1, 0): the fence turns across the row's end", 116, 0, 3, {},
         Join(Join(postsX, {"C 22403+9 32,8,2 @-2,0,0", "P 22401+9 32,8,2 @0,24", "P 22411+11 32,1,8 @0,31",
                            "P 22413+11 1,8,8 @31,0"}),
              PictureX(" from-32,0")),
         h, kAll},
        {"the other end", 116, 0, 4, {}, Join({"Blocks style0"}, PictureX(" from-64,0")), h, kEnd},
        {"direction 2 turns the row: sequence 3 stands at (-1, 0)", 116, 2, 3, {},
         Join(Join(postsX, {"C 22409+9 32,8,2 @-2,0,0", "P 22407+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31"}),
              PictureX(" from32,0")),
         h, kAll},
        {"direction 1: sequence 3 stands at (0, -1), along y", 116, 1, 3, {},
         Join(Join(postsY, {"C 22410+9 8,32,2 @0,-2,0", "P 22408+9 8,32,2 @24,0", "P 22410+11 1,32,8 @31,0"}),
              PictureY(" from0,32")),
         h, kAll},
        {"along y the exit beyond the -x edge opens it", 116, 1, 0, {.exit = kLowX},
         Join(Join(postsY, {"C 22402+9 8,32,2 @0,-2,0", "P 22402+9 8,32,2 @24,0", "P 22410+11 1,32,8 @31,0"}),
              PictureY("")),
         h, kAll},
        {"direction 3: sequence 3 stands at (0, +1), its fence across the end", 116, 3, 3, {},
         Join(Join(postsY, {"C 22404+9 8,32,2 @0,-2,0", "P 22402+9 8,32,2 @24,0", "P 22412+11 1,32,8 @31,0",
                            "P 22414+11 8,1,8 @0,31"}),
              PictureY(" from0,-32")),
         h, kAll},
        {"direction 3: an end tile's blocks in the odd style, segments 5 and 8 still left", 116, 3, 4, {},
         Join({"Blocks style1"}, PictureY(" from0,-64")), h, kEnd},
        {"a higher general support height stays", 116, 1, 1, {.generalBefore = 400},
         Join({"Blocks style1"}, PictureY(" from0,-64")), 400, kEnd},
        {"a sequence beyond the row draws nothing", 116, 0, 5, {}, {}, 0, 0},
        {"no other track type draws", 0, 0, 0, {}, {}, 0, 0},
        {"... nor the one before the row", 115, 2, 0, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(26, c);
}

TEST_F(Ride26PaintTest, TheVehicleSwingsWithTheFirstVehicleAndItsRidersSitInPairs)
{
    // An end tile: blocks, then the frame, the vehicle, the riders, the frame in front.
    Entity& v = AddVehicle(3, 0);
    // A swing step is 18 pictures, so step 3 gives 3 * 18 = 54.
    EXPECT_EQ(Numbers(Paint(26, 116, 0, 1)), (std::vector<uint32_t>{22033, 54, 22034}));
    // The opposite side sees the swing mirrored, 3 as -3. Negative steps follow the positive ones,
    // -3 in slot 9 + 3 = 12, hence 12 * 18 = 216.
    EXPECT_EQ(Numbers(Paint(26, 116, 2, 1)), (std::vector<uint32_t>{22033, 216, 22034})) << "seen from the other side";
    EXPECT_EQ(Numbers(Paint(26, 116, 1, 1)), (std::vector<uint32_t>{22035, 9 + 54, 22036}));
    // The cast stores -3 as 253, which the painter has to read as signed again.
    v.frame = static_cast<uint8_t>(-3);
    EXPECT_EQ(Numbers(Paint(26, 116, 0, 1)), (std::vector<uint32_t>{22033, 216, 22034}));
    EXPECT_EQ(Numbers(Paint(26, 116, 3, 1)), (std::vector<uint32_t>{22035, 9 + 54, 22036}));
    // A swing beyond the eight steps to a side shows the furthest.
    v.frame = 20;
    // 20 is held to 8, and 8 * 18 = 144.
    EXPECT_EQ(Numbers(Paint(26, 116, 0, 1))[1], 144u);
    v.frame = static_cast<uint8_t>(-100);
    // -100 is held to -8, which is slot 9 + 8 = 17.
    EXPECT_EQ(Numbers(Paint(26, 116, 0, 1))[1], 18u * 17);

    // Three riders: two pairs, V + 1 and V + 2; from the other side V + 2 and V + 1.
    v.frame = 0;
    v.vehicle.riderCount = 3;
    const TrackPaintResult r = Paint(26, 116, 0, 1);
    EXPECT_EQ(Numbers(r), (std::vector<uint32_t>{22033, 0, 1, 2, 22034}));
    // The low 19 bits are the picture number, so the mask leaves the colour word. The second pair
    // has a single rider here and still carries two colours.
    EXPECT_EQ(r.images[3] & ~0x7FFFFu, FlatRideRiderPairColour(3, 4));
    EXPECT_EQ(Numbers(Paint(26, 116, 2, 1)), (std::vector<uint32_t>{22033, 0, 2, 1, 22034}));
    // Sixteen or more riders: eight pairs at most.
    v.vehicle.riderCount = 30;
    EXPECT_EQ(Numbers(Paint(26, 116, 0, 1)),
              (std::vector<uint32_t>{22033, 0, 1, 2, 3, 4, 5, 6, 7, 8, 22034}));
    // The pairs swap places two by two and are not reversed as a whole: 9 + 2 before 9 + 1, then 9
    // + 4 before 9 + 3.
    EXPECT_EQ(Numbers(Paint(26, 116, 3, 1)),
              (std::vector<uint32_t>{22035, 9, 11, 10, 13, 12, 15, 14, 17, 16, 22036}));
    // Riders at zoom 1 too, not at 2.
    v.vehicle.riderCount = 2;
    SetZoom(1);
    // Frame, vehicle and frame in front, plus one pair of riders; at zoom 2 the pair drops out.
    EXPECT_EQ(Paint(26, 116, 0, 1).images.size(), 4u);
    SetZoom(2);
    EXPECT_EQ(Paint(26, 116, 0, 1).images.size(), 3u);
}

TEST_F(Ride26PaintTest, TheVehicleTakesItsColoursOrThePreviewWordAndIsPickedAsTheVehicle)
{
    g_ParkState.park.rides[kRide].vehicleColours[0] = {11, 12};
    // The plain third colour stands for no override, so the vehicle takes the ride's own colours.
    // Another word there replaces them.
    g_aTrackColours[TrackColour::Third] = kTrackColourThirdPlain;
    EXPECT_EQ(Paint(26, 116, 0, 1).images[1] & ~0x7FFFFu, FlatRideRiderPairColour(11, 12));
    g_aTrackColours[TrackColour::Third] = 0x21880000u;
    EXPECT_EQ(Paint(26, 116, 0, 1).images[1] & ~0x7FFFFu, 0x21880000u);

    AddVehicle(0, 0);
    PaintSessionReset();
    // 64, 64 is the corner of tile (2, 2), at 32 units a tile.
    PaintSessionBeginTile(64, 64);
    // Set beforehand so that the last check can tell whether the painter put it back.
    g_PaintSession.interaction.kind = kInteractionRide;
    PaintRecorder recorder;
    const MapElement e = Element(116, 0);
    TrackPaintEntryRun(RideTypePaintTable[26]->entries[116], &e, 0, 48, 0);
    // Ends the test on a short recording, as calls[2] below would read past the end.
    ASSERT_GE(recorder.calls.size(), 3u);
    EXPECT_EQ(recorder.calls[2].kind, kInteractionRide) << "the floor is the track's";
    EXPECT_EQ(recorder.calls.back().kind, kInteractionEntity) << "the frame in front is the vehicle's";
    EXPECT_EQ(g_PaintSession.interaction.kind, kInteractionRide) << "restored after the picture";
}

} // namespace
