// A coaster as a player builds one, through the park script's statements
// over the construction commands of a real core: a wooden coaster with a
// chain lift of 33.6 m up a gentle slope (its painters draw no chain on a
// steep one, so construction builds none there), a steep drop, a hill to lift its riders from their
// seats, a second hill that turns on its crest, where the train has slowed,
// an S-bend and two large turns where the long level run has slowed it. Its
// test run measures a length, speeds and forces of such a ride, and its
// excitement lands where the formulas put a ride that passes every check of
// its type.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/park_state.h"
#include "core/rides/motion_data.h"
#include "core/rides/rides.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "core/world/map.h"
#include "tools/parkgen/park_builder.h"
#include "tools/parkgen/park_script.h"
#include "tools/tool_core.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWoodenCoaster = 52;

std::string Repeat(const char* piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += std::string(" ") + piece;
    return out;
}

// The station beside the walk heading -x; the lift (up 336 units: 8 +
// 20 x 16 + 8) and the drop straight after its crest, the hill, a U-turn to
// the north on the crest of a second hill (up 14.4 m), the back stretch east
// with its S-bend at the far end, a U-turn south and the run home.
std::string Script()
{
    const std::string track =
        "track 68 66 0 station-start station station-end up-start+lift" + Repeat("up+lift", 20) +
        " up-end down-start steep-down-start" + Repeat("steep-down", 3) + " steep-down-end" +
        Repeat("down", 4) + " down-end up-start" + Repeat("up", 3) + " up-end down-start" + Repeat("down", 3) +
        " down-end up-start" + Repeat("up", 8) + " up-end left-large left-large\n"
        "more down-start" + Repeat("down", 8) + " down-end flat flat" + Repeat("flat", 30) + "\n"
        "more" + Repeat("flat", 29) + " left right right left left-large left-large\n"
        "more" + Repeat("flat", 21) + "\n";
    return "select TIMBRJK1\n"
           "scenario \"Coaster Test\" \"Coaster Test.sc6\"\n"
           "park \"Coaster Test\"\n"
           "money 10000 0 100000\n"
           "land-rights 2 30 109 109\n"
           "park-entrance 40 70 0\n"
           "spawn 2 70 2\n"
           "path PATHSTN1 1 70 39 70\n"
           "path PATHSTN1 41 70 96 70\n"
           "ride TIMBRJK1\n" + track +
           "ride-entrance 68 67 3\n"
           "ride-exit 66 67 3\n"
           "queue PATHQUE1 68 68 68 69\n"
           "path PATHSTN1 66 68 66 69\n"
           "test\n"
           "run 12000\n";
}

int TheCoaster()
{
    for (int r = 0; r < static_cast<int>(kRideCapacity); ++r)
        if (RideExists(g_ParkState.park.rides[r]) && g_ParkState.park.rides[r].type == kWoodenCoaster)
            return r;
    return -1;
}

// The map units of the ride's track, along its pieces' motion paths.
double TrackUnits(int ride)
{
    int64_t units = 0;
    for (int tx = 0; tx < 256; ++tx)
        for (int ty = 0; ty < 256; ++ty)
            for (MapElement* e = MapGetFirstElement(tx * 32, ty * 32); e != nullptr; ++e) {
                if (e->GetType() == MapElementType::Track && e->track.rideIndex == ride && e->track.Sequence() == 0)
                    units += VehiclePathLength(e->track.trackType);
                if (e->IsLastOfTile())
                    break;
            }
    return units / 65536.0;
}

TEST(CoasterTestRun, AWellBuiltCoasterMeasuresAndRatesAsSuchARide)
{
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "tools" / "coaster_test_run";
    fs::remove_all(work);
    ToolCore core(QUARNBY_DATA_DIR, "coastertest", work);
    std::string error;
    ASSERT_TRUE(core.Start(&error)) << error;
    ParkScript script;
    ASSERT_TRUE(ParkScriptParse("coaster.park", Script(), &script, &error)) << error;
    ParkBuildOutput output;
    ASSERT_TRUE(ParkBuild(script, &output, &error, [] {
        const int r = TheCoaster();
        return r >= 0 && g_ParkState.park.rides[r].excitement != 0xFFFF;
    })) << error;
    const int index = TheCoaster();
    ASSERT_GE(index, 0);
    const RideRecord& ride = g_ParkState.park.rides[index];
    ASSERT_NE(ride.lifecycleFlags & kRideFlagTested, 0u);
    std::printf("The coaster: %.1f m in %u s, top %.1f m/s, average %.1f m/s, vertical %.2f/%.2f g, lateral %.2f g, "
                "air time %u ticks, excitement %.2f, intensity %.2f, nausea %.2f, value %d\n",
                ride.stationLength[0] / 65536.0, ride.stationTimes[0], static_cast<uint32_t>(ride.maxSpeed) / 65536.0,
                static_cast<uint32_t>(ride.averageSpeed) / 65536.0, ride.maxPositiveVerticalG / 100.0,
                ride.maxNegativeVerticalG / 100.0, ride.maxLateralG / 100.0, ride.airTime, ride.excitement / 100.0,
                ride.intensity / 100.0, ride.nausea / 100.0, ride.value);

    // The lap: its track's length in metres (a tenth of a metre a map unit),
    // run at the speeds of its lift, its drop and its long level runs home:
    // it comes home from the drop with speed to spare.
    const double length = ride.stationLength[0] / 65536.0;
    EXPECT_NEAR(length, TrackUnits(index) / 10.0, 2.0);
    EXPECT_GT(length, 370) << "long enough for its type";
    const double top = static_cast<uint32_t>(ride.maxSpeed) / 65536.0;
    const double average = static_cast<uint32_t>(ride.averageSpeed) / 65536.0;
    EXPECT_GT(top, 12.0) << "m/s";
    EXPECT_LT(top, 26.0) << "no faster than a fall of 33.6 m on Earth";
    EXPECT_GT(average, 9.0);
    EXPECT_LT(average, 15.0);
    EXPECT_NEAR(ride.stationTimes[0], length / average, 0.1 * ride.stationTimes[0]);
    EXPECT_EQ(ride.drops & 0x3F, 3) << "the drop and the two hills";
    EXPECT_EQ(ride.highestDropHeight, 42) << "33.6 m in steps of 0.8 m";
    EXPECT_EQ(ride.drops >> 6, 1) << "one lift";
    // Forces: pressed into the seats at the foot of the drop, lifted from
    // them over the hill, a steady push through the turns.
    EXPECT_GT(ride.maxPositiveVerticalG, 250);
    EXPECT_LT(ride.maxPositiveVerticalG, 400) << "a smooth drop";
    EXPECT_LE(ride.maxNegativeVerticalG, 10);
    EXPECT_GT(ride.maxNegativeVerticalG, -100);
    EXPECT_GT(ride.airTime, 0);
    EXPECT_GT(ride.maxLateralG, 30);
    EXPECT_LT(ride.maxLateralG, 280);

    // It passes every check of its type (a drop above 11 steps, 10 m/s, a
    // lowest vertical g of 0.10 at most, a first station's stretch of 370
    // and two drops), so nothing halves its ratings: a good coaster's
    // excitement, an intensity below the cut, and a value above its price.
    EXPECT_GE(ride.excitement, 500);
    EXPECT_LE(ride.excitement, 700);
    EXPECT_GE(ride.intensity, 500);
    EXPECT_LT(ride.intensity, 1000);
    EXPECT_GT(ride.nausea, 200);
    EXPECT_GT(ride.value, ride.price);
}

} // namespace
