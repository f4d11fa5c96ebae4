// Walls: the slope table, edges and obstructions, doors across track, door
// frames, removal, sign walls and the operations other builders call.
#include <gtest/gtest.h>

#include "core/world/banner.h"
#include "core/world/map.h"
#include "tests/core/scenery_fixture.h"

namespace {

// The tests run the place and remove wall commands on tile (10, 10), then read the stored elements
// back. Slots 1 to 4 hold a plain wall, a door, a wall that cannot slope and a sign. Commands take
// heights as z while elements store z / 8, so z 112 is base 14, the height of the land here. A
// door keeps its frame in its own element, so the door tests set the tick counter and step the
// animation by hand.
constexpr uint8_t kDoor = kWallFlagPrimary | kWallFlagDoor;

class WallTest : public SceneryTest {
protected:
    void SetUp() override
    {
        SceneryTest::SetUp();
        InstallWall(1, kWallFlagPrimary, 4);
        InstallWall(2, kDoor, 4);
        InstallWall(3, kWallFlagPrimary | kWallFlagNoSlope, 4);
        InstallWall(4, kWallFlagPrimary, 2, 6, 9); // a sign
    }
    // Returns the price or g_iMoneyFail. With z 0 the wall takes its base from the land; another z
    // sets it directly. The last argument packs two colours, the first in the low byte: 0x0102
    // reads back as colour 1 = 2 and colour 2 = 1.
    static int32_t Place(GameCommandFlags flags, int slot, int edge, int32_t z = 0, int tx = 10, int ty = 10)
    {
        return Run(kCommandPlaceWall, T(tx), T(ty), flags, z, slot, edge, 0x0102);
    }
};

TEST_F(WallTest, TheLandsSlopeRaisesAndTiltsAWall)
{
    struct Case {
        uint8_t slope;
        int edge;
        uint8_t slopeBits;
        int base;
    };
    // Edge 0 lies between the land corners 0x04 and 0x08. One raised corner tilts the wall towards
    // it, and both lift the base by 2 without a tilt. In 0x1D the 0x08 corner stands a step above
    // the 0x04 corner, so the wall is both lifted to 16 and tilted.
    const Case cases[] = {
        {0x00, 0, 0x00, 14}, // flat land: flat at the surface
        {0x04, 0, 0x80, 14},
        {0x08, 0, 0x40, 14},
        {0x0C, 0, 0x00, 16}, // the whole edge raised: flat, 16 higher
        {0x1D, 0, 0x40, 16},
        {0x01, 1, 0x40, 14},
        {0x03, 2, 0x00, 16},
    };
    for (const Case& c : cases) {
        // Each row needs a bare tile, or FindOfType could return the wall of the row before.
        Reset();
        InstallWall(1, kWallFlagPrimary, 4);
        Shape(10, 10, 14, c.slope);
        ASSERT_EQ(Place(kCommandFlagApply, 1, c.edge), 30) << int{c.slope};
        const MapElement* wall = FindOfType(10, 10, MapElementType::Wall);
        // One byte holds the type, the edge in its low bits and the tilt in its top two bits.
        EXPECT_EQ(wall->typeAndDirection, kWallElementType | c.edge | c.slopeBits) << int{c.slope};
        EXPECT_EQ(wall->baseHeight, c.base) << int{c.slope};
        // A tilted wall needs 2 more units of clearance for its high end: row 0x1D gives 16 + 4 +
        // 2 = 22.
        EXPECT_EQ(wall->clearanceHeight, c.base + 4 + (c.slopeBits != 0 ? 2 : 0)) << int{c.slope};
    }
}

TEST_F(WallTest, SlopedWallsOfObjectsThatCannotSlopeAreRefused)
{
    Shape(10, 10, 14, 0x04);
    // Flags 0 only ask for the price, and the refusal already comes at that stage. The same slope
    // and edge are accepted for slot 1 in the table above.
    EXPECT_EQ(Place(0, 3, 0), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextWallCannotSlope);
}

TEST_F(WallTest, OneWallPerEdgeAndHeight)
{
    ASSERT_EQ(Place(kCommandFlagApply, 1, 0), 30);
    // The first wall fills 14 to 18. z 128 is base 16, inside that span, while z 144 below is base
    // 18 and only touches its top, which is allowed.
    EXPECT_EQ(Place(kCommandFlagApply, 1, 0, 128), g_iMoneyFail) << "overlapping heights";
    EXPECT_EQ(Place(kCommandFlagApply, 1, 2), 30) << "the opposite edge";
    EXPECT_EQ(Place(kCommandFlagApply, 1, 0, 144), 30) << "above the first";
    EXPECT_EQ(OfType(10, 10, MapElementType::Wall).size(), 3u);
    EXPECT_TRUE(WallExistsAt(T(10), T(10), 14, 15, 0));
    EXPECT_FALSE(WallExistsAt(T(10), T(10), 14, 15, 1));
}

TEST_F(WallTest, UnderWaterAndPathsRefuse)
{
    // Water level 9 stands at height 18, above the land at 14.
    SetWater(10, 10, 9);
    EXPECT_EQ(Place(0, 1, 0), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextWallUnderWater);
    SetWater(10, 10, 0);
    // Bit n of the path's edges stands for edge n, so 0x01 blocks edge 0 and leaves edge 1 free.
    PutPath(10, 10, 14, 0x01);
    EXPECT_EQ(Place(0, 1, 0), g_iMoneyFail) << "the path leaves by edge 0";
    EXPECT_EQ(Place(0, 1, 1), 30);
}

TEST_F(WallTest, ADoorStandsAcrossTheStartOfATrackPiece)
{
    constexpr int kGhostTrain = 50; // a ride type whose trains run through doors
    RideRecord& ride = g_ParkState.park.rides[0];
    ride = RideRecord{};
    ride.type = kGhostTrain;
    ride.objectIndex = 255;
    // The track starts at base 14 and runs between edges 0 and 2, so edges 1 and 3 lie beside it.
    MapElement* track = Put(T(10), T(10), MapElementType::Track, 14, 16, 0x0F, 0);
    track->track.rideIndex = 0;
    EXPECT_EQ(Place(kCommandFlagApply, 1, 2), g_iMoneyFail) << "a plain wall across the track";
    EXPECT_EQ(Place(kCommandFlagApply, 1, 1), 30) << "beside the track";
    // z 120 is base 15, and a door must have the same base as the track, 14.
    EXPECT_EQ(Place(kCommandFlagApply, 2, 0, 120), g_iMoneyFail) << "a door one step higher";
    // The ride type is looked up through the track's ride index when the door is placed, so
    // changing the record is enough to turn the same request from refused to accepted.
    ride.type = 52;
    EXPECT_EQ(Place(kCommandFlagApply, 2, 2, 112), g_iMoneyFail) << "a wooden coaster's track takes no doors";
    ride.type = kGhostTrain;
    EXPECT_EQ(Place(kCommandFlagApply, 2, 2, 112), 30);
    const std::vector<MapElement> walls = OfType(10, 10, MapElementType::Wall);
    ASSERT_EQ(walls.size(), 2u);
    // Both walls have base 14 and the later one comes second, so walls[1] is the door. The mark
    // shares data[3] with the door's frame, hence the mask.
    EXPECT_EQ(walls[1].data[3] & kWallDoorAcrossTrack, kWallDoorAcrossTrack);
    EXPECT_EQ(walls[0].data[3] & kWallDoorAcrossTrack, 0);
}

// A train crossing the edge of a door across its track opens it with its
// first car and closes it behind its last.
TEST_F(WallTest, TrainsSwingTheDoorsAcrossTheirTrack)
{
    RideRecord& ride = g_ParkState.park.rides[0];
    ride = RideRecord{};
    ride.type = 50; // a ghost train
    ride.objectIndex = 255;
    MapElement* track = Put(T(10), T(10), MapElementType::Track, 14, 16, 0x0F, 0);
    track->track.rideIndex = 0;
    ASSERT_EQ(Place(kCommandFlagApply, 2, 2, 112), 30);
    const auto door = [] {
        return MapTileFind(T(10), T(10), [](const MapElement& e) { return e.GetType() == MapElementType::Wall; });
    };
    ASSERT_NE(door(), nullptr);
    // Moves one car from tile (10, 10) to a neighbour at z 112. Going to x + 1 crosses edge 2,
    // where the door stands; going to y + 1 crosses a different edge.
    const auto cross = [](int32_t toX, int32_t toY, bool lastCar) {
        WallDoorsVehicleCrossing(T(10) + 16, T(10) + 16, toX + 16, toY + 16, 112, lastCar);
    };

    cross(T(10), T(11), false);
    EXPECT_EQ(WallDoorFrame(*door()), 0) << "another edge";
    cross(T(11), T(10), false);
    EXPECT_EQ(WallDoorFrame(*door()), 1) << "the first car opens it";
    // Frames advance on even ticks only, so 16 ticks give 8 steps: 1 goes to 5 in four of them and
    // the other four leave it there.
    for (int tick = 0; tick < 16; ++tick) {
        g_uScenarioTicks = static_cast<uint32_t>(tick);
        WallAnimateDoors(T(10), T(10), 14);
    }
    EXPECT_EQ(WallDoorFrame(*door()), 5) << "held open";
    cross(T(11), T(10), false);
    EXPECT_EQ(WallDoorFrame(*door()), 5) << "the middle cars pass";
    // Frame 6 begins the closing sequence. Only the last car may start it, or the door would shut
    // on the cars still to come.
    cross(T(11), T(10), true);
    EXPECT_EQ(WallDoorFrame(*door()), 6) << "the last car closes it";
}

TEST(WallDoor, FrameSequences)
{
    // Feeds each frame back in eight times, which is enough to show where a sequence comes to
    // rest.
    auto run = [](uint8_t frame, bool longSequence) {
        std::vector<int> seen;
        for (int i = 0; i < 8; ++i) {
            frame = WallDoorNextFrame(frame, longSequence);
            seen.push_back(frame);
        }
        return seen;
    };
    // Opening rests at 5 until a car moves it on. Closing runs from 6 to 0, and the short sequence
    // jumps from 12 to 15 where the long one also shows 13 and 14. Frame 0 stays 0.
    EXPECT_EQ(run(1, false), (std::vector<int>{2, 3, 4, 5, 5, 5, 5, 5}));
    EXPECT_EQ(run(6, false), (std::vector<int>{7, 8, 9, 10, 11, 12, 15, 0}));
    EXPECT_EQ(run(10, true), (std::vector<int>{11, 12, 13, 14, 15, 0, 0, 0}));
    EXPECT_EQ(run(0, true), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(WallTest, DoorAnimationKeepsItsRecordWhileADoorMoves)
{
    ASSERT_EQ(Place(kCommandFlagApply, 2, 0), 30);
    MapElement* door = FindOfType(10, 10, MapElementType::Wall);
    // The frame is stored from bit 3 upwards, so this sets frame 3 and clears the bits around it.
    door->data[3] = 3 << 3;
    g_uScenarioTicks = 1;
    // The result tells whether the animation must go on: 1 even on a tick that changes nothing, 0
    // once no door here is moving.
    EXPECT_EQ(WallAnimateDoors(T(10), T(10), 14), 1) << "odd ticks keep it unchanged";
    EXPECT_EQ(WallDoorFrame(*door), 3);
    g_uScenarioTicks = 2;
    EXPECT_EQ(WallAnimateDoors(T(10), T(10), 14), 1);
    EXPECT_EQ(WallDoorFrame(*door), 4);
    door->data[3] = 0;
    EXPECT_EQ(WallAnimateDoors(T(10), T(10), 14), 0) << "a closed door ends it";
}

TEST_F(WallTest, PreviewsAreRemovedOnlyByGhostRemovals)
{
    ASSERT_EQ(Place(kCommandFlagApply | kCommandFlagGhost, 1, 0), 30);
    // The range 0 to 255 covers every height, so the preview is skipped for being a ghost and not
    // for its position.
    EXPECT_FALSE(WallExistsAt(T(10), T(10), 0, 255, 0)) << "a preview is no wall";
    EXPECT_EQ(Run(kCommandRemoveWall, T(10), T(10), kCommandFlagApply, 0, 14), g_iMoneyFail);
    EXPECT_EQ(Run(kCommandRemoveWall, T(10), T(10), kCommandFlagApply | kCommandFlagGhost, 0, 14), 0);
    ASSERT_EQ(Place(kCommandFlagApply, 1, 0), 30);
    // The ghost flag has to match in both directions: clearing a preview must not take a real wall
    // that stands on the same edge.
    EXPECT_EQ(Run(kCommandRemoveWall, T(10), T(10), kCommandFlagApply | kCommandFlagGhost, 0, 14), g_iMoneyFail);
    EXPECT_EQ(Run(kCommandRemoveWall, T(10), T(10), kCommandFlagApply, 0, 14), 0);
    EXPECT_TRUE(OfType(10, 10, MapElementType::Wall).empty());
}

TEST_F(WallTest, ASignWallKeepsABannerRecordUntilRemoved)
{
    ASSERT_EQ(Place(kCommandFlagApply, 4, 0), 60);
    const MapElement* sign = FindOfType(10, 10, MapElementType::Wall);
    // data[1] holds the index of the banner record, here the first one.
    EXPECT_EQ(sign->data[1], 0);
    EXPECT_EQ(g_aBanners[0].flags & 0x08, 0x08);
    EXPECT_EQ(g_aBanners[0].tileX, 10);
    EXPECT_EQ(g_pLastPlacedSign, sign);
    // Record 0 is taken, so the next free one is 1. Removing the wall must give record 0 back, or
    // the table would fill up with signs that are gone.
    EXPECT_EQ(BannerAllocate(0), 1);
    ASSERT_EQ(Run(kCommandRemoveWall, T(10), T(10), kCommandFlagApply, 0, 14), 0);
    EXPECT_EQ(g_aBanners[0].objectSlot, kBannerFree);
    EXPECT_EQ(BannerAllocate(0), 0);
}

TEST_F(WallTest, ColoursAndRemovalByRange)
{
    ASSERT_EQ(Place(kCommandFlagApply, 1, 1), 30);
    MapElement* wall = FindOfType(10, 10, MapElementType::Wall);
    EXPECT_EQ(WallColour1(*wall), 2);
    EXPECT_EQ(WallColour2(*wall), 1);
    // 255 leaves a colour as it is: colour 1 stays 2 and only colour 2 changes, to 27.
    EXPECT_EQ(WallSetColours(T(10), T(10), wall, 255, 27, 255), 1);
    EXPECT_EQ(WallColour1(*wall), 2);
    EXPECT_EQ(WallColour2(*wall), 27);
    ASSERT_EQ(Place(kCommandFlagApply, 1, 3), 30);
    // Takes only the wall on edge 3; the one on edge 1 has the same heights and stays.
    WallsRemoveAtEdge(T(10), T(10), 14, 15, 3);
    EXPECT_EQ(OfType(10, 10, MapElementType::Wall).size(), 1u);
    // The wall ends at height 18, which is z 144, so a range starting at z 200 misses it.
    WallsRemoveInHeightRange(T(10), T(10), 200, 48);
    EXPECT_EQ(OfType(10, 10, MapElementType::Wall).size(), 1u) << "above it";
    WallsRemoveAround(T(10), T(10), 112);
    EXPECT_TRUE(OfType(10, 10, MapElementType::Wall).empty());
}

} // namespace
