// Trains saved in the middle of a run come back where they were, and the run
// goes on as it would have without the save.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/park/finance.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides_internal.h"
#include "core/rides/track.h"
#include "core/rides/track_tables.h"
#include "core/rides/vehicles.h"
#include "core/world/land.h"
#include "tests/core/park_file_fixture.h"
#include "tests/core/rides/vehicle_helpers.h"

namespace {

constexpr int32_t T(int tile) { return tile * 32; }
constexpr int kGround = 112;
constexpr int kCoaster = 52;
constexpr int kSlot = 2;

// Puts a vehicle object in slot kSlot around each test. Its bytes are a member, so they last as
// long as the fixture does.
class VehicleSaveTest : public ParkFileTest {
protected:
    void SetUp() override
    {
        ParkFileTest::SetUp();
        PutVehicleObject(m_object, kSlot, kCoaster);
    }
    // The test body empties the slot itself before saving, so after a full run this is the second
    // removal; after an early ASSERT failure it is the first.
    void TearDown() override
    {
        RemoveVehicleObject(kSlot);
        ParkFileTest::TearDown();
    }
    static void Run(int ticks) { RunVehicleTicks(ticks); }
    static std::vector<int> Cars() { return VehicleTrace(0); }

private:
    std::vector<uint8_t> m_object;
};

TEST_F(VehicleSaveTest, TrainsSavedMidRunGoOnIdentically)
{
    // Tiles 10 to 39 both ways, a square wide enough for the circuit that starts at tile 20.
    for (int32_t x = T(10); x < T(40); x += 32)
        for (int32_t y = T(10); y < T(40); y += 32)
            MapGetSurfaceElement(x, y)->data[3] = kOwnershipOwned;
    g_bGamePaused = 0;
    g_bCommandNesting = 0;
    g_iParkCash = 1000000;
    RideRecord& ride = g_ParkState.park.rides[0];
    ride = RideRecord{};
    ride.type = kCoaster;
    ride.operatingMode = RideTypeRowGet(kCoaster).defaultMode;
    ride.objectIndex = kRideObjectNone;
    ride.trackOrigin = kRideTileNull;
    for (int i = 0; i < 4; ++i)
        ride.stationStarts[i] = ride.stationEntrances[i] = ride.stationExits[i] = kRideTileNull;

    // Station, lift, U-turn, drop, block brakes, U-turn.
    int32_t x = T(20);
    int32_t y = T(20);
    int z = kGround;
    int direction = 0;
    int index = 0;
    for (int type : {2, 3, 1, 6, 4, 4, 9, 43, 43, 12, 10, 10, 15, 99, 216, 0, 43, 43}) {
        // z is the height at which the track has to join, and a piece may start above its own
        // base: with a startZ of 16, z 112 places it at 96.
        const int32_t pieceZ = z - kTrackPieceEndsMain[type].startZ;
        int32_t e1 = 0;
        // Indices 3 to 6 are the pieces 6, 4, 4 and 9, the climb that carries the chain.
        int32_t e2 = (index >= 3 && index <= 6) ? 0x10000 : 0;
        ++index;
        ASSERT_NE(GameCommandExecute(3, x, y, kCommandFlagApply, pieceZ, direction, 0, type, &e1, &e2), g_iMoneyFail)
            << type;
        // Matching the first block's height as well as the tile picks out the piece just placed,
        // even where other track shares the tile.
        MapElement* element = MapTileFind(x, y, [&](const MapElement& e) {
            return e.GetType() == MapElementType::Track && e.track.Sequence() == 0
                && e.BaseZ() == pieceZ + TrackBlocksOf(kCoaster, type)[0].z;
        });
        ASSERT_NE(element, nullptr);
        MapElement* next = nullptr;
        // Moves x, y, z and direction on to where this piece ends, which is where the next turn of
        // the loop builds.
        TrackGetNextPiece(x, y, element, &x, &y, &z, &direction, &next);
    }
    ride.objectIndex = kSlot;
    ride.carsPerTrain = 3;
    ride.requestedTrainCount = 2;
    ride.maxTrains = 4;
    ride.minWaitingTime = 2;
    ride.liftHillSpeed = 5;
    ride.circuits = 1;
    ride.testTrain = 255;
    ride.status = kRideStatusOpen;
    Run(900);
    ASSERT_EQ(ride.trainCount, 2);

    // The stand-in object has no file a load could find: the ride lets go of
    // it before the save (its trains need it only to be made).
    ride.objectIndex = kRideObjectNone;
    RemoveVehicleObject(kSlot);
    ASSERT_EQ(SaveGame("Trains.sv6"), 0);
    // No tick runs between the save and this trace, so it describes the state in the file.
    const std::vector<int> saved = Cars();
    Run(700);
    const std::vector<int> expected = Cars();

    ResetPark();
    ASSERT_EQ(LoadFile(Load::Game, "Trains.sv6"), 0);
    // This compares the trains as loaded; the trace after 700 more ticks also catches lost state
    // that shows only once they move.
    EXPECT_EQ(Cars(), saved);
    Run(700);
    EXPECT_EQ(Cars(), expected);
}

} // namespace
