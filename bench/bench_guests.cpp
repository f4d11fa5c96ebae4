// The persons' tick on a large park: 2,000 guests and 20 staff on a grid of
// paths with 15 rides (queues, entrances and exits) and 45 stalls and
// facilities, for 10,000 ticks; reports ticks per second (aim: 10,000 on
// one core).
#include <benchmark/benchmark.h>

#include <cstring>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/base/screen_mode.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/people/staff.h"
#include "core/rides/ride_record.h"
#include "core/rides/rides.h"
#include "core/world/entity_pool.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/map_new.h"
#include "core/world/paths.h"

namespace {

// Path height in the units the map commands take. Entity heights are eight times finer, so guests
// stand at 14 * 8 = 112, while the park entrance command is given half of it, 7.
constexpr int kBase = 14;
constexpr int kGridFirst = 10;
constexpr int kGridLast = 70;
constexpr int kGuests = 2000;
constexpr int kStaff = 20;

int32_t T(int tile) { return tile * 32; }

void Path(int tx, int ty, int type = 0)
{
    GameCommandExecute(kCommandPlaceFootpath, T(tx), T(ty), kCommandFlagApply, kBase, type, 0, 0);
}

// Clears one slot of the park's ride table and returns it by reference, so the caller goes on
// filling the live record. The type must be set by the caller's argument, and status stays zero
// until the caller opens the ride.
RideRecord& NewRide(int index, uint8_t type, uint16_t price)
{
    RideRecord& ride = g_ParkState.park.rides[index];
    std::memset(&ride, 0, sizeof ride);
    ride.type = type;
    ride.objectIndex = 255;
    ride.price = price;
    ride.excitement = ride.intensity = ride.nausea = 0xFFFF;
    // Every station starts with null tiles; callers then give only station 0 a start, which leaves
    // a ride with one station.
    for (size_t s = 0; s < kRideStationCount; ++s)
        ride.stationStarts[s] = ride.stationEntrances[s] = ride.stationExits[s] = kRideTileNull;
    ride.stationHeights[0] = kBase;
    ride.stationLengths[0] = 4;
    return ride;
}

// Builds the whole park in dependency order: storage and map first, then owned land, paths, gate,
// rides, stalls and people. Resetting the map or the entity pool any later would discard what had
// been placed.
void BuildPark()
{
    MemoryManager::Create();
    MapReset();
    EntityPoolReset();
    g_bScreenMode = kScreenModePark;
    g_iParkCash = 100000000;
    g_uParkFlags = kParkFlagOpen;
    g_aPathObjects[0] = {true, 3600, 40000, 40109, kPathObjectSupportBoxes, 0, 1};
    g_uPathSelectedType = 0;
    // The outermost ring of tiles is left out. The assignment replaces the whole byte.
    for (int ty = 1; ty < g_uMapSize - 1; ++ty)
        for (int tx = 1; tx < g_uMapSize - 1; ++tx)
            MapGetSurfaceElement(T(tx), T(ty))->data[3] = kOwnershipOwned;
    for (RideRecord& ride : g_ParkState.park.rides)
        ride.type = kRideTypeNull;
    for (size_t i = 0; i < kParkEntranceCount; ++i)
        g_ParkState.park.parkEntrances.x[i] = static_cast<int16_t>(0x8000);

    // Lines run at 10, 14, ... 70, sixteen each way. A crossing is requested twice, once by each
    // direction.
    for (int k = kGridFirst; k <= kGridLast; k += 4)
        for (int t = kGridFirst; t <= kGridLast; ++t) {
            Path(t, k);
            Path(k, t);
        }
    for (int tx = 1; tx < kGridFirst - 1; ++tx)
        Path(tx, kGridFirst);
    GameCommandExecute(kCommandPlaceParkEntrance, T(kGridFirst - 1), T(kGridFirst), kCommandFlagApply, kBase / 2, 0,
                       0, 0);

    // Runs on through both loops: rides take slots 0 to 14, stalls 15 to 59.
    int index = 0;
    for (int k = 0; k < 15; ++k, ++index) {
        const int y = kGridFirst + 1 + 4 * k;
        NewRide(index, 1, 30).stationStarts[0] = RidePackTile(kGridLast + 5, y);
        GameCommandExecute(kCommandPlaceRideEntrance, T(kGridLast + 3), T(y), kCommandFlagApply, 2, index, 0, 0);
        GameCommandExecute(kCommandPlaceRideEntrance, T(kGridLast + 1), T(y + 2), kCommandFlagApply, 2, index, 1, 0);
        // Each queue starts afresh here, then is laid from the entrance at column 73 outward, tile
        // 72 before 71, to meet the path at column 70.
        PathForgetLastQueue();
        Path(kGridLast + 2, y, 0x80);
        Path(kGridLast + 1, y, 0x80);
        g_ParkState.park.rides[index].status = kRideStatusOpen;
    }
    const uint8_t stallTypes[3] = {28, 30, 36};
    for (int i = 0; i < 45; ++i, ++index) {
        const int tx = kGridFirst + 2 + 4 * (i % 15);
        // Rows 11, 27 and 43, each directly beside a path row (10, 26, 42).
        const int ty = kGridFirst + 1 + 4 * (i / 15) * 4;
        RideRecord& stall = NewRide(index, stallTypes[i % 3], 15);
        stall.stationStarts[0] = RidePackTile(tx, ty);
        MapElement* track = MapElementInsert(T(tx), T(ty), kBase, 0x0F);
        track->SetType(MapElementType::Track);
        track->clearanceHeight = kBase + 4;
        track->track.rideIndex = static_cast<uint8_t>(index);
        stall.status = kRideStatusOpen;
    }

    for (int i = 0; i < kGuests; ++i) {
        const int k = kGridFirst + 4 * (i % 16);
        // 7 shares no factor with the 61 columns, nor 16 with 61, so tiles repeat only after 976
        // guests: two or three stand on each.
        const int t = kGridFirst + (i * 7) % (kGridLast - kGridFirst + 1);
        Entity* guest = GuestCreateAt(T(t) + 16, T(k) + 16, kBase * 8);
        if (guest == nullptr)
            break;
        guest->person.outsidePark = 0;
        guest->person.state = 0;
        guest->person.cash = 100000;
    }
    g_ParkState.guestsInPark = static_cast<uint16_t>(kGuests);
    g_ParkState.guestsHeadingForPark = 0;
    for (int i = 0; i < kStaff; ++i)
        GameCommandExecute(kCommandHireStaff, 0x8000, 0, kCommandFlagApply, i % 4, -1, -1, 0);
}

// The park is built once, outside the timing, and the crowd's state carries over from tick to
// tick. Both clocks are advanced by hand because only the persons' update runs.
void BM_PersonsTick(benchmark::State& state)
{
    BuildPark();
    for (auto _ : state) {
        ++g_uScenarioTicks;
        ++g_uGameTicks;
        PersonsUpdate();
    }
    state.counters["ticks_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                            benchmark::Counter::kIsRate);
    // Counted from the list after the run: 2,020 if everyone was created and nobody left.
    state.counters["persons"] = EntityListCount(EntityList::Persons);
    MemoryManager::Destroy();
}
// A fixed count keeps runs comparable, since the cost of a tick depends on how far the crowd has
// evolved.
BENCHMARK(BM_PersonsTick)->Iterations(10000)->Unit(benchmark::kMicrosecond);

} // namespace
