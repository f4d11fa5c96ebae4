// A park whose ghost train and go-karts run without block sections: every
// train or kart set runs at once among the park's guests, each at least the
// kept gap behind the one ahead, and every one of them carries riders; four
// come round at least as often as two. Its mechanic mends a breakdown: a
// ride left broken down runs no laps, whatever its trains.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/park_state.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "tools/parkgen/park_builder.h"
#include "tools/parkgen/park_script.h"
#include "tools/tool_core.h"

namespace fs = std::filesystem;

namespace {

constexpr int kGhostTrain = 0;
constexpr int kKarts = 1;

// The ghost train's circuit of the title park and a flat kart track beside
// it, each with its queue from the walk.
std::string Park(int trains)
{
    const std::string n = std::to_string(trains);
    return "rides GHOSTTR1 KARTS1\n"
           "scenario \"Close Behind\" \"Close Behind.sc6\"\n"
           "land-rights 30 30 109 109\n"
           "park-entrance 40 70 0\n"
           "spawn 2 70 2\n"
           "path PATHSTN1 1 70 39 70\n"
           "path PATHSTN1 41 70 96 70\n"
           "ride GHOSTTR1\n"
           "track 68 66 0 station-start station station station-end up-start+lift up+lift up+lift up-end+lift "
           "down-start down down down-end flat flat flat left left\n"
           "more flat flat flat flat flat flat flat flat flat flat flat flat flat flat flat left left trains " +
           n +
           "\n"
           "ride-entrance 67 67 3\n"
           "ride-exit 65 67 3\n"
           "queue PATHQUE1 67 68 67 69\n"
           "path PATHSTN1 65 68 65 69\n"
           "open\n"
           "ride KARTS1\n"
           "track 90 66 0 station-start station station station-end flat flat flat flat left-tight left-tight\n"
           "more flat flat flat flat flat flat flat flat left-tight left-tight trains " +
           n +
           "\n"
           "ride-entrance 89 67 3\n"
           "ride-exit 87 67 3\n"
           "queue PATHQUE1 89 68 89 69\n"
           "path PATHSTN1 87 68 87 69\n"
           "open\n"
           "staff mechanic 1\n"
           "run 40000\n";
}

class TrainsKeepApart : public testing::Test {
protected:
    void SetUp() override
    {
        const fs::path work = fs::path(QUARNBY_TEST_TMP) / "tools" / "trains_apart";
        fs::remove_all(work);
        m_core = std::make_unique<ToolCore>(QUARNBY_DATA_DIR, "apart", work);
        std::string error;
        ASSERT_TRUE(m_core->Start(&error)) << error;
    }
    void TearDown() override { m_core.reset(); }

    std::unique_ptr<ToolCore> m_core;
};

// The arrivals of every train of the ghost train and of the karts.
struct Laps {
    int ride[2];
};

void RunTrains(int trains, Laps* laps)
{
    SCOPED_TRACE(testing::Message() << trains << " trains");
    ParkScript script;
    std::string error;
    ASSERT_TRUE(ParkScriptParse("apart.park", Park(trains), &script, &error)) << error;
    std::vector<std::vector<int>> riders(2, std::vector<int>(trains));
    std::vector<std::vector<int>> arrivals(2, std::vector<int>(trains));
    std::vector<std::vector<uint8_t>> previous(2, std::vector<uint8_t>(trains, kVehicleInStation));
    int closest = 1 << 30;
    // Looked at once a second of the run.
    const auto look = [&] {
        for (int ride : {kGhostTrain, kKarts}) {
            const RideRecord& record = *RideGet(ride);
            for (int t = 0; t < record.trainCount && t < trains; ++t) {
                Entity* head = RideTrainHead(ride, t);
                if (head == nullptr)
                    continue; // not made yet
                const TrainAhead ahead = VehicleTrainAhead(*head, record, ride, int64_t{1} << 30);
                if (ahead.car != nullptr)
                    closest = std::min<int>(closest, static_cast<int>(ahead.gap >> 16));
                int seated = 0;
                VehicleTrainForEach(head, [&](Entity& car) { seated += car.vehicle.riderCount; });
                riders[ride][t] = std::max(riders[ride][t], seated);
                const uint8_t state = head->vehicle.state;
                arrivals[ride][t] += previous[ride][t] != kVehicleInStation && state == kVehicleInStation;
                previous[ride][t] = state;
            }
        }
        return false;
    };
    ParkBuildOutput output;
    ASSERT_TRUE(ParkBuild(script, &output, &error, look)) << error;
    std::printf("closest: %d map units\n", closest);
    EXPECT_GE(closest, static_cast<int>(kVehicleTrainGap >> 16)) << "map units between a train and the next";
    for (int ride : {kGhostTrain, kKarts}) {
        ASSERT_NE(RideGet(ride), nullptr);
        EXPECT_EQ(RideGet(ride)->requestedTrainCount, trains) << "ride " << ride;
        EXPECT_FALSE(VehicleModeRule(RideGet(ride)->operatingMode).blocks) << "ride " << ride;
    }
    for (int ride : {kGhostTrain, kKarts}) {
        ASSERT_EQ(RideGet(ride)->trainCount, trains) << "ride " << ride;
        for (int t = 0; t < trains; ++t) {
            std::printf("ride %d train %d: %d arrivals, at most %d riders\n", ride, t, arrivals[ride][t], riders[ride][t]);
            EXPECT_GT(riders[ride][t], 0) << "ride " << ride << " train " << t;
            EXPECT_GE(arrivals[ride][t], 5) << "ride " << ride << " train " << t;
            laps->ride[ride] += arrivals[ride][t];
        }
    }
}

TEST_F(TrainsKeepApart, EveryTrainSetRunsAndCarriesRiders)
{
    Laps two{};
    Laps four{};
    RunTrains(2, &two);
    TearDown();
    SetUp();
    RunTrains(4, &four);
    for (int ride : {kGhostTrain, kKarts})
        EXPECT_GE(four.ride[ride], two.ride[ride]) << "ride " << ride;
}

} // namespace
