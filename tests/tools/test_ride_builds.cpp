// Every ride type with painters of its own and an object of our own is built
// the way a park maker would (the park script's statements over the
// construction commands of a real core): a small circuit with its station,
// entrance, exit and queue (a flat ride placed whole, a maze cut path by
// path), tested until it is rated, opened, and run until guests have ridden
// it. Its ratings are what its type's rating function makes of what the test
// run measured, and the ride selection lists it under its object's category.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "core/park/research.h"
#include "core/park_state.h"
#include "core/rides/ride_object.h"
#include "core/rides/rides.h"
#include "core/world/picker_lists.h"
#include "tools/objgen/object_compiler.h"
#include "tools/parkgen/park_builder.h"
#include "tools/parkgen/park_script.h"
#include "tools/tool_core.h"

namespace fs = std::filesystem;

namespace {

// One ride type: its object and the pieces of its circuit after the
// station, as the park scripts name them ("more" starts a new line of them);
// a flat ride (no pieces) is placed whole beside the walk.
struct RideBuild {
    int rideType;
    const char* object;
    const char* pieces;
    const char* land = "";   // statements that shape the land first (a lake for a ride on water)
    const char* place = "place 66 73 0\n";   // a flat ride's centre tile, beside the walk's entrance and exit
    bool oneStationExcites = true;   // false: its type's ratings give a ride of one station no excitement
    const char* maze = nullptr;   // a maze: its first tile, then the half-tile steps of its path
    // A flat ride's or maze's entrance and exit on the walk's edge, each facing a tile of the ride.
    const char* doors = "ride-entrance 67 71 1\nride-exit 65 71 1\n";
};

// A square of 2 x 2 tiles south of the walk, and its doors.
constexpr const char* kSquareOfFour = "place 66 72 0\n";
constexpr const char* kSquareOfFourDoors = "ride-entrance 67 71 1\nride-exit 66 71 1\n";

// A maze south of the walk, over tiles 65-67 and 72-73: a path in a U from
// the exit's tile round to the entrance's.
constexpr const char* kMazeU = "65 72 1 1 1 2 2 2 2 2 3 3 3";

// The station lies along the park's walk; the pieces run away from it and
// back. Ride types without the small turns turn on one tile.
constexpr const char* kHillAndBack =
    "up-start up up up-end down-start down down down-end flat flat flat left left\n"
    "more flat flat flat flat flat flat flat flat flat flat flat flat flat flat left left";
constexpr const char* kLevelAndBack =
    "flat flat flat flat flat flat flat flat flat flat flat left left\n"
    "more flat flat flat flat flat flat flat flat flat flat flat flat flat flat left left";
constexpr const char* kHillAndTightTurns =
    "up-start up-end down-start down-end flat flat flat flat left-tight left-tight\n"
    "more flat flat flat flat flat flat flat flat flat flat flat left-tight left-tight";

// Level track with the large turns.
constexpr const char* kLevelAndLargeTurns =
    "flat flat flat flat flat flat flat flat flat flat flat left-large left-large\n"
    "more flat flat flat flat flat flat flat flat flat flat flat flat flat flat left-large left-large";
// Level track with the one-tile turns.
constexpr const char* kLevelAndTightTurns =
    "flat flat flat flat flat flat flat flat flat flat flat left-tight left-tight\n"
    "more flat flat flat flat flat flat flat flat flat flat flat flat flat flat left-tight left-tight";

// Over a small hill, with the large turns.
constexpr const char* kHillAndLargeTurns =
    "up-start up-end down-start down-end flat flat flat flat flat flat flat left-large left-large\n"
    "more flat flat flat flat flat flat flat flat flat flat flat flat flat flat left-large left-large";

// Out of the station and up a tower: the car shuttles, launched.
constexpr const char* kTower = "flat tower-up tower";
// Out of the station and up a sheer spike: the train shuttles, launched.
constexpr const char* kSpike = "flat flat up-start steep-start steep vertical-start";

// A pole or tower whose base is its station, two sections stacked on it.
constexpr const char* kPoleOnBase = "place 66 73 0\nmore pole pole\n";

const RideBuild kRideBuilds[] = {
    {2, "HILLFLY1", kHillAndBack},
    {3, "CANOPYR1", kHillAndBack},
    {7, "LARKRUN1", kHillAndBack},
    {61, "MOLETRK1", kHillAndBack},
    {4, "BRAMBLE1", kHillAndBack},
    {5, "MEADTRN1", kHillAndBack},
    {15, "HOOPLA1", kHillAndBack},
    {16, "DINGHY1", kHillAndBack},
    {24, "TUMBRFT1", kHillAndTightTurns},
    {65, "BACKRUN1", kHillAndBack},
    {72, "PEDALRL1", kLevelAndBack},
    {42, "STEEPLE1", kTower},
    {76, "SWALLOW1", kHillAndBack},
    {90, "SKYLARK1", kHillAndBack},
    {44, "SHRIKE1", kHillAndBack},
    {52, "TIMBRJK1", kHillAndBack},
    {22, "KARTS1", kHillAndTightTurns},
    {78, "SUBMRN1", kLevelAndBack, "lake 46 58 70 66 2\n"},
    {79, "REEDRFT1", kLevelAndLargeTurns},
    {49, "MARQUEE1", nullptr},
    {18, "HILLCHR1", kHillAndTightTurns, "", "", false},
    {26, "ROCKBRG1", nullptr, "", "place 66 72 0\n"},   // a row of five tiles along the walk
    {39, "PICDOME1", nullptr},
    {46, "WHIRLIG1", nullptr},
    {60, "MILLRCE1", kLevelAndLargeTurns},
    {59, "CUBETRK1", kHillAndBack},
    {9, "JACKDAW1", kHillAndBack},
    {23, "STILTRN1", kHillAndBack},
    {38, "LANTERN1", nullptr, "", kSquareOfFour, true, nullptr, kSquareOfFourDoors},
    {21, "BELLTWR1", nullptr, "", kSquareOfFour, true, nullptr, kSquareOfFourDoors},
    {41, "TUBSPIN1", nullptr},
    {47, "LOOKOUT1", nullptr},
    {33, "PLATTER1", nullptr},
    {25, "TOPSYHL1", nullptr, "", "place 65 72 0\n"},   // a square of 4 x 4 tiles
    {20, "YEWMAZE1", nullptr, "", "", true, kMazeU},
    {1, "TIPTOE1", kHillAndBack},
    {73, "HARRIER1", kHillAndBack},
    {68, "OSPREY1", kHillAndBack},
    {27, "KEELOVR1", nullptr, "", "place 66 72 0\n"},   // a row of four tiles along the walk
    {12, "KESTREL1", nullptr, "", kPoleOnBase},
    {14, "SPINDLE1", nullptr, "", kPoleOnBase},
    {43, "HOISTCG1", nullptr, "", kPoleOnBase},
    {69, "THISTLE1", nullptr, "", kPoleOnBase},
    {6, "THRUSHL1", kHillAndBack},
    {10, "GALLOPR1", kHillAndBack},
    {88, "ORESEAM1", kHillAndBack},
    {13, "FROSTSL1", kHillAndBack},
    {53, "GORSEWL1", kHillAndBack},
    {67, "PUTTGRN1", kHillAndTightTurns},
    {75, "CHIMNEY1", kTower},
    {86, "HAWKSPR1", kSpike},
    {70, "HOVRDSC1", nullptr, "", "place 65 72 0\n"},   // a square of 4 x 4 tiles
    {71, "SKEWHSE1", nullptr},
    {74, "BROOKSP1", kHillAndBack},
    {62, "GLIDEWG1", kHillAndLargeTurns},
    {64, "BATROST1", kHillAndLargeTurns},
    {19, "WAGTAIL1", kHillAndBack},
    {51, "NIGHTJR1", kHillAndBack},
    {8, "LILYPAD1", kLevelAndTightTurns, "lake 46 58 70 66 2\n"},
    {0, "FENWHIP1", kHillAndBack},
    {87, "COPSEDR1", kHillAndBack},
    {55, "GANNETR1", kHillAndBack},
    {56, "PETRELH1", kHillAndBack},
    {57, "SWIFTLN1", kHillAndLargeTurns},
    {58, "KITEDRF1", kHillAndLargeTurns},
};

// The most a run takes; it ends as soon as the ride is rated, open and ridden.
constexpr long kRunTicks = 12000;

int RideOfType(int rideType)
{
    int index = -1;
    for (int r = 0; r < static_cast<int>(kRideCapacity); ++r)
        if (RideExists(g_ParkState.park.rides[r]) && g_ParkState.park.rides[r].type == rideType)
            index = r;
    return index;
}

bool RatedOpenAndRidden(int rideType)
{
    const int index = RideOfType(rideType);
    if (index < 0)
        return false;
    const RideRecord& ride = g_ParkState.park.rides[index];
    return (ride.lifecycleFlags & kRideFlagTested) != 0 && ride.status == kRideStatusOpen && ride.totalCustomers > 0
        && ride.excitement != 0xFFFF;
}

std::string Script(const RideBuild& build)
{
    const std::string object = build.object;
    // A circuit north of the walk, its entrance and exit joined to it by a
    // queue and a path; a flat ride's square south of it, its entrance and
    // exit on the walk's edge, a maze's tiles where the square would stand.
    const std::string ride = build.pieces != nullptr
        ? "track 68 66 0 station-start station station-end " + std::string(build.pieces) + "\n"
          "ride-entrance 68 67 3\n"
          "ride-exit 66 67 3\n"
          "queue PATHQUE1 68 68 68 69\n"
          "path PATHSTN1 66 68 66 69\n"
        : (build.maze != nullptr ? "maze " + std::string(build.maze) + "\n" : std::string(build.place)) +
          build.doors;
    return "select " + object + "\n"
           "scenario \"Ride Test\" \"Ride Test.sc6\"\n"
           "park \"Ride Test\"\n"
           "money 10000 0 100000\n"
           "land-rights 30 30 109 109\n"
           "park-entrance 40 70 0\n"
           "spawn 2 70 2\n" + std::string(build.land) +
           "path PATHSTN1 1 70 39 70\n"
           "path PATHSTN1 41 70 96 70\n"
           "ride " + object + "\n" + ride +
           // Free, so that the guests judge a small test circuit by its thrills, not its price.
           "price 0\n"
           "test\n"
           "run " + std::to_string(kRunTicks) + "\n";
}

// Names a failing row by its ride type and object.
void PrintTo(const RideBuild& build, std::ostream* out)
{
    *out << "ride type " << build.rideType << " (" << build.object << ")";
}

// One core for every row: each script starts a new scenario of its own from
// the same random start and tick count.
class RideBuilds : public ::testing::TestWithParam<RideBuild> {
protected:
    static void SetUpTestSuite()
    {
        const fs::path work = fs::path(QUARNBY_TEST_TMP) / "tools" / "ride_builds";
        fs::remove_all(work);
        s_core = std::make_unique<ToolCore>(QUARNBY_DATA_DIR, "ridebuilds", work);
        s_started = s_core->Start(&s_error);
    }
    static void TearDownTestSuite() { s_core.reset(); }
    void SetUp() override { ASSERT_TRUE(s_started) << s_error; }

    static inline std::unique_ptr<ToolCore> s_core;
    static inline bool s_started = false;
    static inline std::string s_error;
};

TEST_P(RideBuilds, ACircuitIsBuiltTestedRatedOpenedAndRidden)
{
    const RideBuild& build = GetParam();
    ParkScript script;
    std::string error;
    ASSERT_TRUE(ParkScriptParse("ride.park", Script(build), &script, &error)) << error;
    ParkBuildOutput output;
    ASSERT_TRUE(ParkBuild(script, &output, &error, [&] { return RatedOpenAndRidden(build.rideType); })) << error;

    const int index = RideOfType(build.rideType);
    ASSERT_GE(index, 0) << "no ride of type " << build.rideType;
    RideRecord& ride = g_ParkState.park.rides[index];
    EXPECT_NE(ride.lifecycleFlags & kRideFlagTested, 0u) << "the test run is done";
    EXPECT_EQ(ride.status, kRideStatusOpen);
    EXPECT_GT(ride.totalCustomers, 0u) << "guests have ridden it";
    ASSERT_NE(ride.excitement, 0xFFFF) << "rated";
    if (build.oneStationExcites) {
        EXPECT_GT(ride.excitement, 0);
    } else {
        EXPECT_EQ(ride.excitement, 0) << "one station: no excitement";
        EXPECT_GT(ride.intensity, 0);
    }
    ASSERT_NE(RideRatingsTable[build.rideType], nullptr);
    // The type's own rating function on what was measured gives the same.
    const uint16_t rated[3] = {ride.excitement, ride.intensity, ride.nausea};
    ride.excitement = ride.intensity = ride.nausea = 0xFFFF;
    RideScanWhole(index);
    EXPECT_EQ(ride.excitement, rated[0]);
    EXPECT_EQ(ride.intensity, rated[1]);
    EXPECT_EQ(ride.nausea, rated[2]);

    // Once invented, the ride selection offers the ride type under its object's category.
    const RideObjectData* object = RideObjectGet(ride.objectIndex);
    ASSERT_NE(object, nullptr);
    ResearchMarkInvented(ResearchRideItem(build.rideType, ride.objectIndex), 0);
    RidePickerListBuild();
    const RidePickerTab& tab = g_RidePickerList.tabs[object->categories[0]];
    bool listed = false;
    for (int e = 0; e < tab.header.entryCount; ++e) {
        const RidePickerEntry& entry = tab.entries[e];
        if (entry.rideType != build.rideType || entry.vehicleSlot != ride.objectIndex)
            continue;
        listed = true;
        // Its picture is the object's preview, of the preview's size.
        EXPECT_EQ(entry.images.aWidth[0], kRidePreviewSide);
        EXPECT_EQ(entry.images.aHeight[0], kRidePreviewSide);
    }
    EXPECT_TRUE(listed) << "tab " << static_cast<int>(object->categories[0]);
}

INSTANTIATE_TEST_SUITE_P(RideTypes, RideBuilds, ::testing::ValuesIn(kRideBuilds),
                         [](const ::testing::TestParamInfo<RideBuild>& info) {
                             return "RideType" + std::to_string(info.param.rideType);
                         });

} // namespace
