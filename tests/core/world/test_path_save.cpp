// Paths, queues, additions and entrances built by their commands come back
// from a saved park as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/world/entrances.h"
#include "core/world/land.h"
#include "core/world/paths.h"
#include "tests/core/park_file_fixture.h"
#include "tests/core/world/ride_fixture.h"

namespace {

using PathSaveTest = ParkFileTest;

// Copies the tile's elements, in order, out of the map. A copy is needed because the map is reset
// and loaded again before the comparison, which would leave a pointer showing the new contents.
std::vector<MapElement> TileRun(int tx, int ty)
{
    const MapElement* first = MapGetFirstElement(tx * 32, ty * 32);
    return std::vector<MapElement>(first, first + MapTileElementCount(first));
}

TEST_F(PathSaveTest, PathsQueuesAdditionsAndEntrancesSurviveASave)
{
    ResetPark();
    std::memset(g_aPathObjects, 0, sizeof g_aPathObjects);
    std::memset(g_aPathAdditionObjects, 0, sizeof g_aPathAdditionObjects);
    // Addition slot 0 is filled in by hand so that the bench can be placed; the command names it
    // as 1, since 0 means no addition.
    g_aPathAdditionObjects[0] = {true, 3700, 42000, 0, 0, 150, 255};
    for (size_t i = 0; i < kParkEntranceCount; ++i)
        g_ParkState.park.parkEntrances.x[i] = static_cast<int16_t>(0x8000);
    RideRecord& ride = MakeTestRide(1);

    // The owned area takes in all tiles built on below, with a margin around them.
    for (int ty = 18; ty <= 22; ++ty)
        for (int tx = 18; tx <= 32; ++tx)
            MapGetSurfaceElement(tx * 32, ty * 32)->data[3] = kOwnershipOwned;
    // The editor builds for free.
    g_bScreenMode = kScreenModeScenarioEditor;
    const auto run = [](int command, int tx, int ty, int a, int b = 0, int c = 0, int d = 0) {
        return GameCommandExecute(command, tx * 32, ty * 32, kCommandFlagApply, a, b, c, d);
    };
    // The door faces no platform once the fixture's is taken away, as a door
    // in a park saved before doors had to face their station may: it loads
    // as it was saved.
    ASSERT_NE(PlaceDoorOfTracklessRide(20, 20, kCommandFlagApply, 0, 1, 0), g_iMoneyFail);
    // 0x80 makes these three tiles a queue running from the door at x 20; the plain path at x 24
    // then ends it.
    for (int tx = 21; tx <= 23; ++tx)
        ASSERT_NE(run(kCommandPlaceFootpath, tx, 20, 14, 0x80), g_iMoneyFail);
    ASSERT_NE(run(kCommandPlaceFootpath, 24, 20, 14, 0), g_iMoneyFail);
    ASSERT_NE(run(kCommandPlaceFootpath, 24, 21, 14, 0), g_iMoneyFail);
    ASSERT_NE(run(kCommandPlaceFootpath, 24, 21, 14, 0, 0, 1), g_iMoneyFail); // a bench
    ASSERT_NE(run(kCommandPlaceParkEntrance, 30, 20, 7, 0), g_iMoneyFail);
    g_bScreenMode = kScreenModePark;
    // Makes sure the queue's last tile really carries a banner, so that the comparison after
    // loading covers that bit too.
    ASSERT_EQ(MapTileFind(23 * 32, 20 * 32, [](const MapElement& e) { return e.GetType() == MapElementType::Footpath; })
                  ->data[0] & kPathQueueBanner,
              kPathQueueBanner);

    std::vector<std::vector<MapElement>> before;
    // The park entrance is placed on (30, 20) but its neighbours (30, 19) and (30, 21) are
    // recorded as well.
    for (const auto& [tx, ty] : {std::pair{20, 20}, {21, 20}, {22, 20}, {23, 20}, {24, 20}, {24, 21}, {30, 19},
                                 {30, 20}, {30, 21}})
        before.push_back(TileRun(tx, ty));
    const ParkEntranceTable entrances = g_ParkState.park.parkEntrances;
    // Taken by value, because ride refers to the live park that the load overwrites.
    const uint16_t entranceTile = ride.stationEntrances[0];

    ASSERT_EQ(SaveGame("Paths.sv6"), 0);
    // Clears the park first, so that whatever matches afterwards must have come from the file.
    ResetPark();
    ASSERT_EQ(LoadFile(Load::Game, "Paths.sv6"), 0);

    size_t i = 0;
    // Must list the same tiles in the same order as above, since i pairs each one with its earlier
    // copy.
    for (const auto& [tx, ty] : {std::pair{20, 20}, {21, 20}, {22, 20}, {23, 20}, {24, 20}, {24, 21}, {30, 19},
                                 {30, 20}, {30, 21}}) {
        const std::vector<MapElement> after = TileRun(tx, ty);
        // The sizes must agree before the bytes are compared, or memcmp could read past the
        // shorter copy.
        ASSERT_EQ(after.size(), before[i].size()) << tx << "," << ty;
        EXPECT_EQ(std::memcmp(after.data(), before[i].data(), after.size() * sizeof(MapElement)), 0) << tx << "," << ty;
        ++i;
    }
    EXPECT_EQ(std::memcmp(&g_ParkState.park.parkEntrances, &entrances, sizeof entrances), 0);
    EXPECT_EQ(g_ParkState.park.rides[1].stationEntrances[0], entranceTile);
}

} // namespace
