// Benchmark of the vehicles: 50 trains of three cars on 10 circuits (station,
// chain lift, drop, U-turns and six block brakes each), run tick after tick.
// One iteration is one tick of the vehicles, the measurements and the
// reliability; the time per iteration gives the ticks per second.
#include <benchmark/benchmark.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/game_command.h"
#include "core/base/screen_mode.h"
#include "core/objects/object_slots.h"
#include "core/park/finance.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/rides_internal.h"
#include "core/rides/track.h"
#include "core/rides/track_tables.h"
#include "core/rides/vehicles.h"
#include "core/world/entity_pool.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/map_new.h"

namespace {

constexpr int kCircuits = 10;
constexpr int kTrainsPerCircuit = 5;
constexpr int kTicks = 10000;
constexpr int kCoaster = 52;
constexpr int kObjectSlot = 0;
constexpr int kGround = 112;

std::vector<uint8_t> g_object(sizeof(RideObjectData), 0);

// The pieces one after the other from tile (tx, ty) toward -x; bit i of
// chains puts a chain lift on piece i.
bool LayCircuit(int ride, int tx, int ty, std::initializer_list<int> types, uint32_t chains)
{
    int32_t x = tx * 32;
    int32_t y = ty * 32;
    int32_t z = kGround;
    int direction = 0;
    int index = 0;
    for (int type : types) {
        const int32_t pieceZ = z - kTrackPieceEndsMain[type].startZ;
        int32_t e1 = 0;
        int32_t e2 = ((chains >> index++) & 1) != 0 ? 0x10000 : 0;
        if (GameCommandExecute(3, x, y, 1, pieceZ, direction, ride, type, &e1, &e2) == g_iMoneyFail)
            return false;
        MapElement* element = MapTileFind(x, y, [&](const MapElement& e) {
            return e.GetType() == MapElementType::Track && e.track.rideIndex == ride && e.track.Sequence() == 0
                && e.BaseZ() == pieceZ + TrackBlocksOf(kCoaster, type)[0].z;
        });
        MapElement* next = nullptr;
        if (element == nullptr)
            return false;
        TrackGetNextPiece(x, y, element, &x, &y, &z, &direction, &next);
    }
    return true;
}

bool BuildPark()
{
    MemoryManager::Create();
    std::memset(&g_ParkState, 0, sizeof g_ParkState);
    MapReset();
    EntityPoolReset();
    RideResetAll();
    RideObjectListsReset();
    g_bScreenMode = kScreenModePark;
    g_iParkCash = 100000000;
    for (int ty = 1; ty < 149; ++ty)
        for (int tx = 1; tx < 149; ++tx)
            MapGetSurfaceElement(tx * 32, ty * 32)->data[3] = kOwnershipOwned;
    auto& object = *reinterpret_cast<RideObjectData*>(g_object.data());
    object.rideTypes[0] = kCoaster;
    object.rideTypes[1] = object.rideTypes[2] = 255;
    object.minCarsPerTrain = 1;
    object.maxCarsPerTrain = 4;
    object.carSpacing = 20;
    g_apObjectData[ObjectSlotBase(kObjectTypeRide) + kObjectSlot] = g_object.data();
    g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + kObjectSlot].length = sizeof(RideObjectData);
    RideObjectListAdd(kCoaster, kObjectSlot);
    for (int r = 0; r < kCircuits; ++r) {
        RideRecord& ride = g_ParkState.park.rides[r];
        ride.type = kCoaster;
        ride.trackOrigin = kRideTileNull;
        for (int s = 0; s < 4; ++s)
            ride.stationStarts[s] = ride.stationEntrances[s] = ride.stationExits[s] = kRideTileNull;
        ride.objectIndex = kObjectSlot;
        // Two legs of 14 tiles joined by U-turns: the station, a lift, block
        // brakes, the drop and more block brakes.
        if (!LayCircuit(r, 30 + (r % 2) * 60, 10 + (r / 2) * 12,
                        {2, 3, 1, 6, 4, 9, 216, 0, 0, 216, 0, 0, 216, 0, 43, 43,
                         12, 10, 15, 216, 0, 0, 216, 0, 0, 216, 0, 0, 0, 0, 43, 43},
                        0x38))
            return false;
        ride.carsPerTrain = 3;
        ride.requestedTrainCount = kTrainsPerCircuit;
        ride.maxTrains = kTrainsPerCircuit;
        ride.minWaitingTime = 2;
        ride.liftHillSpeed = 5;
        ride.circuits = 1;
        ride.testTrain = 255;
        ride.reliability = 100 << 8;
        ride.status = kRideStatusOpen;
    }
    return true;
}

void Tick()
{
    VehiclesUpdate();
    RideReliabilityUpdate();
    RideMeasurementsUpdate();
    ++g_uGameTicks;
}

void BM_VehicleTicks(benchmark::State& state)
{
    if (!BuildPark()) {
        state.SkipWithError("the circuits could not be laid");
        return;
    }
    // Let every train onto the track first.
    for (int i = 0; i < 4000; ++i)
        Tick();
    int trains = 0;
    for (int r = 0; r < kCircuits; ++r)
        trains += g_ParkState.park.rides[r].trainCount;
    for (auto _ : state)
        Tick();
    state.counters["trains"] = trains;
    state.counters["ticks_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
    MemoryManager::Destroy();
}
BENCHMARK(BM_VehicleTicks)->Iterations(kTicks)->Unit(benchmark::kMicrosecond);

} // namespace
