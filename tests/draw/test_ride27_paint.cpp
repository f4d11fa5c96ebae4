// Ride type 27's painters through the recording session: one table of the
// row's tiles (the inner tiles' posts, plate, rail, segments and clearance,
// the outer tiles' segments, the frame and car drawn from every tile at the
// row's centre), the car's picture round its circle, its colours and its
// picking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride27PaintTest = FlatRidePainterFixture;
constexpr int kAll = kSegmentsAll;
const int kOuter = TrackSegments({0, 1, 2, 3, 4, 6, 7});

// The frame's far half, the car (no object: its pictures from 0) and the
// frame's near half drawn from (x, y), from every direction.
std::vector<std::string> Picture(int d, const std::string& from, uint32_t car = 0)
{
    const bool alongY = (d & 1) != 0;
    const std::string box = alongY ? " 16,32,128 @8,0,0" : " 32,16,128 @0,8,0";
    const auto image = [&](uint32_t id) { return std::to_string(id + (alongY ? 1 : 0)) + "+7" + box + from; };
    const std::string picture = std::to_string(car + (alongY ? 16 : 0)) + "+7" + box + from;
    return {"W " + image(22037), "C " + picture, "C " + image(22039)};
}
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Ride27PaintTest, WorkedExamples)
{
    const int h = 48 + 176;
    const TrackPaintCase cases[] = {
        {"an inner tile along x: posts, plate, the rail in front", 119, 0, 0, {},
         Join({"Post seg5 type0 extra0", "Post seg8 type0 extra0", "P 22471+0 32,32,2 @0,0", "P 22401+9 32,8,2 @0,24"},
              Picture(0, " from-16,0")),
         h, kAll},
        {"an outer tile: its segments, the picture from further off", 119, 0, 1, {}, Picture(0, " from48,0"), h,
         kOuter},
        {"direction 1: the rail along y", 119, 1, 2, {},
         Join({"Post seg6 type0 extra0", "Post seg7 type0 extra0", "P 22471+0 32,32,2 @0,0", "P 22402+9 8,32,2 @24,0"},
              Picture(1, " from0,-16")),
         h, kAll},
        {"direction 2: the rail chained to the plate", 119, 2, 2, {},
         Join({"Post seg5 type0 extra0", "Post seg8 type0 extra0", "P 22471+0 32,32,2 @0,0",
               "C 22401+9 32,8,2 @-2,0,0"},
              Picture(2, " from-16,0")),
         h, kAll},
        {"direction 3", 119, 3, 0, {},
         Join({"Post seg6 type0 extra0", "Post seg7 type0 extra0", "P 22471+0 32,32,2 @0,0",
               "C 22402+9 8,32,2 @0,-2,0"},
              Picture(3, " from0,-16")),
         h, kAll},
        {"... its outer tile", 119, 3, 3, {}, Picture(3, " from0,-48"), h, kOuter},
        {"a higher general support height stays", 119, 0, 3, {.generalBefore = 400}, Picture(0, " from-48,0"), 400,
         kOuter},
        {"a sequence beyond the row draws nothing", 119, 0, 4, {}, {}, 0, 0},
        {"no other track type draws", 118, 1, 0, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(27, c);
}

TEST_F(Ride27PaintTest, TheCarFollowsTheFirstVehiclesAngleRoundTheCircle)
{
    const auto car = [&](int d) { return Numbers(Paint(27, 119, d, 1))[1]; };
    EXPECT_EQ(car(0), 0u) << "no vehicle: at rest";
    EXPECT_EQ(car(1), 16u);
    Entity& v = AddVehicle(0);
    EXPECT_EQ(car(0), 0u) << "angle 0: at rest";
    v.vehicle.angle = -1;
    EXPECT_EQ(car(0), 172u);
    v.vehicle.angle = 1;
    EXPECT_EQ(car(2), 172u) << "seen from the other side";
    EXPECT_EQ(car(3), 173u);
    v.vehicle.angle = 5;
    EXPECT_EQ(car(1), 41u);
    v.vehicle.angle = 100;
    EXPECT_EQ(car(0), 86u) << "an angle beyond the circle goes round it again";
    v.vehicle.angle = -100;
    EXPECT_EQ(car(0), 118u);
    // Without the ride's vehicles made, the index is not looked at.
    g_ParkState.park.rides[kRide].lifecycleFlags &= ~kRideFlagHasVehicles;
    EXPECT_EQ(car(0), 0u);
}

TEST_F(Ride27PaintTest, TheCarTakesItsColoursOrThePreviewWordAndIsPickedAsTheVehicle)
{
    g_ParkState.park.rides[kRide].vehicleColours[0] = {11, 12};
    g_aTrackColours[TrackColour::Third] = kTrackColourThirdPlain;
    EXPECT_EQ(Paint(27, 119, 0, 1).images[1] & ~0x7FFFFu, FlatRideRiderPairColour(11, 12));
    g_aTrackColours[TrackColour::Third] = 0x21880000u;
    EXPECT_EQ(Paint(27, 119, 2, 1).images[1] & ~0x7FFFFu, 0x21880000u);

    const auto kinds = [&] {
        PaintSessionReset();
        PaintSessionBeginTile(64, 64);
        g_PaintSession.interaction.kind = kInteractionRide;
        PaintRecorder recorder;
        const MapElement e = Element(119, 0);
        TrackPaintEntryRun(RideTypePaintTable[27]->entries[119], &e, 0, 48, 0);
        std::vector<int> result;
        for (const auto& c : recorder.calls)
            result.push_back(c.kind);
        EXPECT_EQ(g_PaintSession.interaction.kind, kInteractionRide) << "restored after the picture";
        return result;
    };
    // The plate and rail are the track's; frame and car the vehicle's, when there is one.
    std::vector<int> none = kinds();
    ASSERT_GE(none.size(), 4u);
    EXPECT_EQ(none.back(), kInteractionRide);
    AddVehicle(0);
    std::vector<int> with = kinds();
    ASSERT_GE(with.size(), 5u);
    EXPECT_EQ(with[with.size() - 4], kInteractionRide);
    for (size_t i = with.size() - 3; i < with.size(); ++i)
        EXPECT_EQ(with[i], kInteractionEntity) << i;
}

} // namespace
