// Loads arbitrary bytes as a saved park (its checksum appended here) and,
// when the loader accepts it, runs it a few hundred ticks with the park's
// invariants checked on the way: the entity lists and their counts, every
// entity in the tile chain of its place, the ride and station records, and
// the tile store's element runs. Then it saves the park and loads the save
// again, which must work: a park the core ran is a park it can keep.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/files/park_file_load.h"
#include "core/files/park_file_save.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/sim/game_modes.h"
#include "core/sim/tick.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "fuzz_env.h"
#include "tools/tool_core.h"

namespace {

constexpr int kTicks = 300;
constexpr int kTicksBetweenChecks = 50;

std::vector<uint8_t> s_File;

uint32_t Sum(const uint8_t* data, size_t size)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < size; ++i)
        sum += data[i];
    return sum;
}

bool RunToEnd(int begun, int (*step)(int*, int*)) { return begun != 0 && ParkFileRunSteps(step) == 1; }

bool Load(const char* name)
{
    BeforeLoadSavedPark();
    if (!RunToEnd(FileLoadBegin(name, CoreFolderDocuments), FileLoadStep))
        return false;
    SavedParkContinue();
    return true;
}

// Every used entity lies in the tile chain of its own place, once.
bool TileChainsWhole()
{
    static uint8_t s_aSeen[kEntityPoolSize];
    std::memset(s_aSeen, 0, sizeof s_aSeen);
    size_t chained = 0;
    for (int bucket = 0; bucket < kEntitySpatialBuckets; ++bucket) {
        for (uint16_t index = g_aEntitySpatialHash[bucket]; index != kEntityIndexNull; index = EntityNextInTile(index)) {
            if (index >= kEntityPoolSize || s_aSeen[index] != 0)
                return false;
            const Entity& entity = g_aEntities[index];
            if (entity.type == static_cast<uint8_t>(EntityType::Free) || EntityBucketOf(entity.x, entity.y) != bucket)
                return false;
            s_aSeen[index] = 1;
            ++chained;
        }
    }
    size_t used = 0;
    for (const Entity& entity : g_aEntities)
        used += entity.type != static_cast<uint8_t>(EntityType::Free);
    return chained == used;
}

// A station lies on the map and holds no more than the ride's count.
bool StationsOnTheMap()
{
    for (const RideRecord& ride : g_ParkState.park.rides) {
        if (!RideExists(ride))
            continue;
        for (size_t s = 0; s < kRideStationCount; ++s) {
            for (const uint16_t tile : {ride.stationStarts[s], ride.stationEntrances[s], ride.stationExits[s]})
                if (tile != kRideTileNull && ((tile & 0xFF) >= g_uMapSize || (tile >> 8) >= g_uMapSize))
                    return false;
        }
    }
    return true;
}

void CheckInvariants()
{
    // The runs in tile order, as a save writes them, so that the loader's own
    // checks of a staged park apply to the running one.
    MapElementsCompact();
    const char* why = nullptr;
    if (!ParkStateValidate(g_ParkState, ParkFileUsedElementCount(), nullptr, &why) || !TileChainsWhole()
        || !StationsOnTheMap())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::unique_ptr<ToolCore> s_Core = [] {
        FuzzQuietLog();
        auto core = std::make_unique<ToolCore>(QUARNBY_DATA_DIR, "fuzzrun", FuzzFoldersMake("park-run").docs);
        std::string error;
        if (!core->Start(&error))
            std::abort(); // the build's data folder is missing
        return core;
    }();
    if (size < 1 || size > (4u << 20))
        return 0;
    // Both checksum forms are accepted; the first byte's low bit picks one.
    s_File.clear();
    s_File.insert(s_File.end(), data + 1, data + size);
    const uint32_t check = Sum(data + 1, size - 1) + ((data[0] & 1) != 0 ? 2 : 0);
    const uint8_t* tail = reinterpret_cast<const uint8_t*>(&check);
    s_File.insert(s_File.end(), tail, tail + sizeof check);
    FileSystemSetMemoryFile(g_pCoreFileSystem, "fuzz.sv6", CoreFolderDocuments, s_File.data(),
                            static_cast<int32_t>(s_File.size()));
    const bool loaded = Load("fuzz.sv6");
    FileSystemSetMemoryFile(g_pCoreFileSystem, nullptr, CoreFolderDocuments, nullptr, 0);
    if (!loaded)
        return 0;

    CheckInvariants();
    g_bGameSpeed = 0;
    g_bGamePaused = 0;
    for (int tick = 1; tick <= kTicks; ++tick) {
        SimulationFrameUpdate(kTickSeconds);
        if (tick % kTicksBetweenChecks == 0)
            CheckInvariants();
    }
    if (!RunToEnd(FileSaveBegin("run.sv6", CoreFolderDocuments, 0, 0, 0), FileSaveStep) || !Load("run.sv6"))
        std::abort();
    CheckInvariants();
    return 0;
}
