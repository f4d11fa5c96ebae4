// Flat rides, stalls, facilities and mazes claim the room above their tiles: a
// path, a tree or another ride's track cannot be built through them.
#include <gtest/gtest.h>

#include <cstring>

#include "core/world/paths.h"
#include "tests/core/rides/track_fixture.h"
#include "tests/core/scenery_fixture.h"

namespace {

constexpr int kGround = 112;    // the fixture's flat land, units
constexpr int kGroundBase = 14; // the same in height steps
constexpr int kFlatRide = 21;   // a 2 x 2 flat ride
constexpr int kStall = 28;      // a one-tile shop
constexpr int kMaze = 20;
constexpr int kTree = 1;        // small scenery slot

class FlatRideRoomTest : public SceneryTest {
protected:
    void SetUp() override
    {
        SceneryTest::SetUp();
        std::memset(g_aPathObjects, 0, sizeof g_aPathObjects);
        g_aPathObjects[0] = {true, 3600, 40000, 40109, kPathObjectSupportBoxes, 0, 1};
        InstallSmall(kTree, kSmallSceneryFullTile | kSmallScenerySolid, 48);
        g_bTrackBuildingDesignPreview = false;
        for (int type : {kFlatRide, kStall, TrackTest::kCoaster, kMaze})
            TrackTest::Invent(type);
        TrackTest::MakeRide(0, kFlatRide);
        TrackTest::MakeRide(1, kStall);
        TrackTest::MakeRide(2, TrackTest::kCoaster);
        TrackTest::MakeRide(3, kMaze);
    }

    // A first maze tile, laid by the maze command as construction lays it.
    static int32_t PlaceMazeTile(int tx, int ty)
    {
        return GameCommandExecute(kCommandMaze, T(tx), T(ty), kCommandFlagApply, kGround, 3, 4, 0);
    }
};

TEST_F(FlatRideRoomTest, NothingIsBuiltThroughAFlatRideAStallOrAMaze)
{
    ASSERT_NE(TrackTest::Place(20, 20, kGround, 0, 110, kCommandFlagApply, 0), g_iMoneyFail) << g_uErrorMessageId;
    ASSERT_NE(TrackTest::Place(30, 20, kGround, 0, 118, kCommandFlagApply, 1), g_iMoneyFail) << g_uErrorMessageId;
    ASSERT_NE(PlaceMazeTile(40, 20), g_iMoneyFail) << g_uErrorMessageId;
    ASSERT_NE(TrackTest::Place(42, 20, kGround, 0, 101, kCommandFlagApply, 3), g_iMoneyFail) << g_uErrorMessageId;
    struct Case {
        const char* what;
        int tx, ty;
    };
    const Case cases[] = {
        {"the flat ride's origin tile", 20, 20},
        {"the flat ride's far tile", 21, 21},
        {"the stall's tile", 30, 20},
        {"the maze's tile", 40, 20},
        {"the maze's tile laid as a piece", 42, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run(kCommandPlaceFootpath, T(c.tx), T(c.ty), kCommandFlagApply, kGroundBase, 0, 0, 0), g_iMoneyFail)
            << "a path";
        EXPECT_EQ(Run(kCommandPlaceSmallScenery, T(c.tx), T(c.ty), kCommandFlagApply, kGround, kTree, 0, 0x0305),
                  g_iMoneyFail)
            << "a tree";
        EXPECT_EQ(TrackTest::Place(c.tx, c.ty, kGround, 1, 0, kCommandFlagApply, 2), g_iMoneyFail)
            << "another ride's straight";
        EXPECT_EQ(TrackTest::Place(c.tx, c.ty, kGround + 16, 1, 0, kCommandFlagApply, 2), g_iMoneyFail)
            << "another ride's straight a little above";
    }
    // Beside them the same things are built.
    EXPECT_NE(Run(kCommandPlaceFootpath, T(22), T(20), kCommandFlagApply, kGroundBase, 0, 0, 0), g_iMoneyFail);
    EXPECT_NE(Run(kCommandPlaceSmallScenery, T(31), T(20), kCommandFlagApply, kGround, kTree, 0, 0x0305),
              g_iMoneyFail);
    EXPECT_NE(TrackTest::Place(25, 25, kGround, 1, 0, kCommandFlagApply, 2), g_iMoneyFail);
    EXPECT_NE(Run(kCommandPlaceFootpath, T(41), T(20), kCommandFlagApply, kGroundBase, 0, 0, 0), g_iMoneyFail);
}

} // namespace

// Laid through the place commands, each has its station: the stall opens at
// once, the flat ride and the maze then want their entrances.
TEST_F(FlatRideRoomTest, EachHasAStationOnceItsPieceIsBuilt)
{
    struct Case {
        const char* what;
        int ride;
        uint16_t refusal; // once built; 0 opens
    };
    const Case cases[] = {
        {"the flat ride", 0, kTextNoEntrance},
        {"the stall", 1, 0},
        {"the maze", 3, kTextNoEntrance},
    };
    const auto open = [](int ride) {
        g_uErrorMessageId = 0;
        return Run(kCommandSetRideStatus, 0, 0, kCommandFlagApply, ride, kRideStatusOpen, 0, 0);
    };
    for (const Case& c : cases) {
        EXPECT_EQ(open(c.ride), g_iMoneyFail) << c.what;
        EXPECT_EQ(g_uErrorMessageId, kTextRideNotBuilt) << c.what << " before it is built";
    }
    ASSERT_NE(TrackTest::Place(20, 20, kGround, 0, 110, kCommandFlagApply, 0), g_iMoneyFail) << g_uErrorMessageId;
    ASSERT_NE(TrackTest::Place(30, 20, kGround, 0, 118, kCommandFlagApply, 1), g_iMoneyFail) << g_uErrorMessageId;
    ASSERT_NE(PlaceMazeTile(40, 20), g_iMoneyFail) << g_uErrorMessageId;
    for (const Case& c : cases) {
        if (c.refusal == 0) {
            EXPECT_EQ(open(c.ride), 0) << c.what;
            EXPECT_EQ(g_ParkState.park.rides[c.ride].status, kRideStatusOpen) << c.what;
        } else {
            EXPECT_EQ(open(c.ride), g_iMoneyFail) << c.what;
            EXPECT_EQ(g_uErrorMessageId, c.refusal) << c.what << " once built";
        }
    }
}
