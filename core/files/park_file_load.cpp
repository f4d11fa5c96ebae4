// Park file loaders: scenario start, editor and game loads, quick saves.
//
// At its header step a load reads the whole file (already in memory) into a
// staging copy of the park state block: every chunk must decode to exactly
// the length the layout gives, counts are bounded by the file's size, and the
// staged park is checked before anything of the running park changes. The
// object steps follow; the staged block is copied over the running park at
// the last step, where the repairs run.
//
//   1. Chunks, widening and the checks of a staged park
//   2. Load state, failure and the objects of the running park
//   3. Reading a file into the staging block
//   4. After the load: repairs, fixes, the editor's clean-up
//   5. The step machines
//   6. Object reload of a running park
#include "core/files/park_file_load.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <strings.h>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/MemoryManager.h"

#include "core/base/config.h"
#include "core/base/file_system.h"
#include "core/base/park_chunks.h"
#include "core/constants.h"
#include "core/files/park_file_info.h"
#include "core/files/park_file_save.h"
#include "core/files/quick_save.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park/finance.h"
#include "core/park/news.h"
#include "core/park/park.h"
#include "core/park/research.h"
#include "core/park/weather.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/people/staff.h"
#include "core/rides/rides.h"
#include "core/rides/track_commands.h"
#include "core/rides/track_design.h"
#include "core/sim/game_modes.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "core/world/map_new.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"

// ---- 1. Chunks, widening and the checks of a staged park -----------------------------------

namespace {

constexpr uint16_t kReserveRecords = 5000;
constexpr uint32_t kStateElementBytes = kParkStateElements.size;
constexpr uint32_t kPackedObjectMinimum = sizeof(ObjectHeader) + 5; // a header and an empty chunk
constexpr uint8_t kRideTypeLast = 90;
constexpr uint16_t kMapSizeMax = 256;

// Moves `moved` bytes that were read just after record 9,999 up to their
// 15,000-record places and makes records 10,000-14,999 free.
void WidenEntities(ParkState& state, uint32_t moved)
{
    uint8_t* base = reinterpret_cast<uint8_t*>(&state);
    const size_t from = offsetof(ParkState, entities) + kEntityReserveFirst * sizeof(Entity);
    std::memmove(base + from + kParkFileEntityReserveBytes, base + from, moved);
    std::memset(base + from, 0, kParkFileEntityReserveBytes);
    for (size_t i = kEntityReserveFirst; i < kEntityPoolSize; ++i) {
        Entity& entity = state.entities[i];
        entity.type = static_cast<uint8_t>(EntityType::Free);
        entity.index = static_cast<uint16_t>(i);
        entity.listId = static_cast<uint8_t>(EntityList::Free);
    }
    state.tail.listCounts[0] = static_cast<uint16_t>(state.tail.listCounts[0] + kReserveRecords);
}

bool Refuse(const char** reason, const char* why)
{
    if (reason != nullptr)
        *reason = why;
    return false;
}

bool ObjectListed(const ObjectHeader* list, int type, int slot)
{
    if (list == nullptr)
        return true;
    static const ObjectHeader kEmpty = [] {
        ObjectHeader empty;
        std::memset(&empty, 0xFF, sizeof empty);
        return empty;
    }();
    return std::memcmp(&list[ObjectSlotBase(type) + slot], &kEmpty, sizeof kEmpty) != 0;
}

// Every tile's run ends within the elements the file gave.
bool ElementRunsValid(const ParkState& state, uint32_t count)
{
    uint32_t index = 0;
    for (int tile = 0; tile < kMapTileCount; ++tile) {
        for (;;) {
            if (index >= count)
                return false;
            if (state.elementStore[index++].IsLastOfTile())
                break;
        }
    }
    return true;
}

// Each list is a chain of distinct records of its own list and kind, linked
// both ways, as long as its count. Records the free list does not hold are
// the reserve (10,000-14,999, while it was never linked in) or in use.
bool EntitiesValid(const ParkState& state, const char** reason)
{
    const EntityBlockTail& tail = state.tail;
    uint32_t total = 0;
    for (size_t list = 0; list < kEntityListCount; ++list) {
        if (tail.listCounts[list] > kEntityPoolSize)
            return Refuse(reason, "an entity count exceeds the pool");
        total += tail.listCounts[list];
    }
    if (total != kEntityPoolSize)
        return Refuse(reason, "the entity counts do not add up to the pool");

    static uint8_t s_aVisited[kEntityPoolSize];
    std::memset(s_aVisited, 0, sizeof s_aVisited);
    uint32_t freeLength = 0;
    for (size_t list = 0; list < kEntityListCount; ++list) {
        uint16_t index = tail.listHeads[list];
        uint16_t previous = kEntityIndexNull;
        uint32_t length = 0;
        while (index != kEntityIndexNull) {
            if (index >= kEntityPoolSize || s_aVisited[index] != 0)
                return Refuse(reason, "an entity list leaves the pool or loops");
            s_aVisited[index] = 1;
            const Entity& entity = state.entities[index];
            const bool free = entity.type == static_cast<uint8_t>(EntityType::Free);
            if (entity.listId != list * 2 || entity.index != index || entity.previousInList != previous
                || (list == 0) != free || (!free && entity.type > static_cast<uint8_t>(EntityType::Litter)))
                return Refuse(reason, "an entity does not belong to its list");
            ++length;
            previous = index;
            index = entity.nextInList;
        }
        if (list == 0)
            freeLength = length;
        else if (length != tail.listCounts[list])
            return Refuse(reason, "an entity list is not as long as its count");
    }
    const bool reserveLinked = (tail.parkFlags & kParkFlagEntityReserveLinked) != 0;
    const uint32_t freeCount = tail.listCounts[0];
    if (reserveLinked ? freeLength != freeCount : freeLength > freeCount || freeLength + kReserveRecords < freeCount)
        return Refuse(reason, "the free list is not as long as its count");
    for (size_t i = 0; i < kEntityPoolSize; ++i) {
        if (s_aVisited[i] != 0)
            continue;
        if (reserveLinked || i < kEntityReserveFirst || state.entities[i].type != static_cast<uint8_t>(EntityType::Free))
            return Refuse(reason, "an entity is on no list");
    }
    return true;
}

bool RidesValid(const ParkState& state, const ObjectHeader* objectList, const char** reason)
{
    for (const RideRecord& ride : state.park.rides) {
        if (ride.type == kRideTypeNull)
            continue;
        if (ride.type > kRideTypeLast)
            return Refuse(reason, "a ride of an unknown type");
        if (ride.objectIndex != kRideObjectNone
            && (ride.objectIndex >= kObjectSlotCounts[kObjectTypeRide]
                || !ObjectListed(objectList, kObjectTypeRide, ride.objectIndex)))
            return Refuse(reason, "a ride names an empty object slot");
        if (ride.stationCount > kRideStationCount || ride.trainCount > kRideTrainCount
            || ride.requestedTrainCount > kRideTrainCount)
            return Refuse(reason, "a ride's station or train count is out of range");
        // A station, its entrance or its exit off the map would send the
        // guests and the ride's own steps to land the park does not have.
        for (size_t s = 0; s < kRideStationCount; ++s)
            for (const uint16_t tile : {ride.stationStarts[s], ride.stationEntrances[s], ride.stationExits[s]})
                if (tile != kRideTileNull
                    && ((tile & 0xFF) >= state.park.mapSizeTiles || (tile >> 8) >= state.park.mapSizeTiles))
                    return Refuse(reason, "a ride's station lies off the map");
    }
    for (const RideMeasurement& measurement : state.park.measurements) {
        if (measurement.rideIndex != 255
            && (measurement.sampleCount > kRideMeasurementSamples || measurement.currentSample > kRideMeasurementSamples))
            return Refuse(reason, "a ride measurement holds too many samples");
    }
    return true;
}

} // namespace

bool ParkStateValidate(const ParkState& state, uint32_t elementCount, const ObjectHeader* objectList,
                       const char** reason)
{
    if (elementCount > kMapElementStoreSlots || !ElementRunsValid(state, elementCount))
        return Refuse(reason, "the map elements do not cover the map");
    if (state.park.mapSizeTiles == 0 || state.park.mapSizeTiles > kMapSizeMax)
        return Refuse(reason, "the map size is out of range");
    if (state.park.mapAnimationCount > kMapAnimationCapacity)
        return Refuse(reason, "too many tile animations");
    if (!EntitiesValid(state, reason))
        return false;
    return RidesValid(state, objectList, reason);
}

void ParkFileWidenEntities()
{
    WidenEntities(g_ParkState, kParkFileAfterEntities);
}

// ---- 2. Load state, failure and the objects of the running park -------------------------

namespace {

enum class Stage : uint8_t {
    Checksum,
    Header,     // reads and checks the whole file into the staging block
    Info,
    Objects,    // spans several steps
    Head,
    Elements,
    Entities,
    Region,
    Trails,
    EditorFixup,
    Finish,
};

// The steps of each load, as many as the progress counts.
constexpr Stage kScenarioStages[] = {
    Stage::Checksum, Stage::Header, Stage::Info, Stage::Objects, Stage::Objects, Stage::Objects, Stage::Objects,
    Stage::Head, Stage::Elements, Stage::Entities, Stage::Region, Stage::Region, Stage::Region, Stage::Region,
    Stage::Region, Stage::Region, Stage::Region, Stage::Finish,
};
constexpr Stage kEditorStages[] = {
    Stage::Checksum, Stage::Header, Stage::Info, Stage::Objects, Stage::Objects, Stage::Objects, Stage::Objects,
    Stage::Head, Stage::Elements, Stage::Entities, Stage::Region, Stage::Region, Stage::Region, Stage::Region,
    Stage::Region, Stage::Region, Stage::Region, Stage::EditorFixup, Stage::Finish,
};
constexpr Stage kGameStages[] = {
    Stage::Checksum, Stage::Header, Stage::Objects, Stage::Objects, Stage::Objects, Stage::Objects,
    Stage::Head, Stage::Elements, Stage::Entities, Stage::Trails, Stage::Finish,
};
constexpr Stage kQuickStages[] = {
    Stage::Objects, Stage::Objects, Stage::Head, Stage::Elements, Stage::Entities, Stage::Trails, Stage::Finish,
};
static_assert(std::size(kScenarioStages) == 18 && std::size(kEditorStages) == 19);
static_assert(std::size(kGameStages) == 11 && std::size(kQuickStages) == 7);
constexpr int kScenarioProgressTotal = 49;
constexpr int kEditorProgressTotal = 50;
constexpr int kGameProgressTotal = 42;
constexpr int kQuickProgressTotal = 38;
constexpr int kObjectProgressReserve = 31;
constexpr int kObjectsPerStep = 24;

enum class ObjectPhase : uint8_t { Install, Rebuild, List, Load, Done };

struct LoadState {
    char name[kCoreFileNameMax + 1];
    int folder;
    bool quick;
    QuickSaveHeader quickHeader;
    ParkFileHeader header;
    ScenarioInfo info;          // from the file, or made up for a saved park in the editor
    ParkState* pStaging;        // s_Staging while a load runs
    bool scanned;
    uint32_t elementCount;
    ObjectHeader objectList[kObjectSlotTotal];
    int32_t packedStart;
    int32_t objectListStart;
    bool trails;                // a trail block to read at the end
    int32_t trailStart;         // its first chunk
    uint32_t trailChunkMax;
    ObjectPhase objectPhase;
    int objectCount;
    int objectsLoaded;
    bool objectsTouched;
    ObjectHeader runningObjects[kObjectSlotTotal]; // the running park's, to load back on failure
};
LoadState s_Load = {};

// The staging block of the one load that can run at a time. It holds what a
// file stores and nothing else: a region the file leaves out is never read
// from it (the checks read the stored regions, the commit copies them), so
// it needs no copy of the running park, and a load costs what its file holds.
ParkState s_Staging;

const Stage* StagesOf(ParkFileJob job, bool quick, int* count)
{
    if (quick) {
        *count = static_cast<int>(std::size(kQuickStages));
        return kQuickStages;
    }
    switch (job) {
    case ParkFileJob::LoadScenario:
        *count = static_cast<int>(std::size(kScenarioStages));
        return kScenarioStages;
    case ParkFileJob::LoadEditor:
        *count = static_cast<int>(std::size(kEditorStages));
        return kEditorStages;
    default:
        *count = static_cast<int>(std::size(kGameStages));
        return kGameStages;
    }
}

bool IsLoadJob(ParkFileJob job)
{
    return job == ParkFileJob::LoadScenario || job == ParkFileJob::LoadEditor || job == ParkFileJob::LoadGame;
}

void SnapshotRunningObjects()
{
    if (s_Load.objectsTouched)
        return;
    s_Load.objectsTouched = true;
    for (int i = 0; i < kObjectSlotTotal; ++i) {
        if (g_apObjectData[i] != nullptr)
            s_Load.runningObjects[i] = g_aObjectSlots[i].header;
        else
            std::memset(&s_Load.runningObjects[i], 0xFF, sizeof(ObjectHeader));
    }
}

// A load that failed after the object steps began puts the running park's
// objects back into their slots.
void RestoreRunningObjects()
{
    ObjectsUnloadAll();
    int slotBase = 0;
    for (int type = 0; type < kObjectTypeCount; ++type) {
        for (int slot = 0; slot < kObjectSlotCounts[type]; ++slot) {
            const ObjectHeader& header = s_Load.runningObjects[slotBase + slot];
            if (header.flags == 0xFF)
                continue;
            g_ObjectLoad.requestedSlot = slot;
            if (!ObjectLoad(header))
                DebugLog("ParkFile: an object of the running park could not be loaded back (type %d, slot %d)", type,
                         slot);
        }
        slotBase += kObjectSlotCounts[type];
    }
    g_ObjectLoad.requestedSlot = -1;
    ObjectsReloadAll();
}

void FreeStaging() { s_Load.pStaging = nullptr; }

void LoadEnd()
{
    if (g_ParkFile.stream != nullptr)
        FileClose(g_pCoreFileSystem, g_ParkFile.stream);
    FreeStaging();
    g_ParkFile = {nullptr, ParkFileJob::None, 0, 0, 0, 0};
    g_ParkChunk.stream = nullptr;
    FileSystemBusyLeave(g_pCoreFileSystem);
}

void LoadFail(const char* why)
{
    DebugLog("ParkFile: %s is refused: %s", s_Load.name, why);
    if (s_Load.objectsTouched)
        RestoreRunningObjects();
    s_Load.objectsTouched = false;
    LoadEnd();
}

// ---- 3. Reading a file into the staging block ---------------------------------------------

uint8_t* StagingBytes(uint32_t offset) { return reinterpret_cast<uint8_t*>(s_Load.pStaging) + offset; }

bool ReadRegion(CoreFileStream* stream, uint32_t offset, uint32_t size)
{
    return ParkChunkReadWhole(stream, StagingBytes(offset), size) == size;
}

// The regions the file stores after its elements, the first read short and
// widened in the 10,000-record layout.
bool ReadStoredRegions(CoreFileStream* stream, bool scenario, bool full, const char** why)
{
    const ParkStateRegion* regions = nullptr;
    const int count = ParkFileStoredRegions(scenario, &regions);
    for (int i = 0; i < count; ++i) {
        const bool shortened = i == 0 && !full;
        const uint32_t size = shortened ? regions[i].size - kParkFileEntityReserveBytes : regions[i].size;
        if (!ReadRegion(stream, regions[i].offset, size))
            return Refuse(why, i == 0 && scenario ? "the entity block is damaged" : "the park state is damaged");
        // What follows record 14,999 was read 5,000 records low; a scenario
        // file stores only the tail there, the rest of the state in chunks of its own.
        if (shortened)
            WidenEntities(*s_Load.pStaging, ParkFileBytesAfterEntities(regions[0]));
    }
    return true;
}

// The elements of the staged store that the commit copies: the file's, and
// at least one a tile (cleared first, as a fresh load expects); the running
// park's store keeps what lies past them.
uint32_t StagedElementCount() { return std::max<uint32_t>(s_Load.elementCount, kMapTileCount); }

bool ReadElements(CoreFileStream* stream)
{
    std::memset(s_Load.pStaging->elementStore, 0, kMapTileCount * sizeof(MapElement));
    if (ParkChunkReadWhole(stream, s_Load.pStaging->elementStore, kStateElementBytes) == 0)
        return false;
    const uint32_t bytes = g_ParkChunk.lastLength;
    s_Load.elementCount = bytes / sizeof(MapElement);
    return bytes % sizeof(MapElement) == 0;
}

// A trail block of chunks that together fill the trail buffer exactly; each
// is decoded into a work block here and read again into the buffer at the end.
bool TrailsValid(CoreFileStream* stream, uint32_t chunkMax)
{
    uint8_t* work = g_pMemoryManager != nullptr ? static_cast<uint8_t*>(g_pMemoryManager->Alloc(static_cast<int32_t>(chunkMax)))
                                                : nullptr;
    if (work == nullptr)
        return false;
    bool ok = true;
    for (uint32_t done = 0; ok && done < kPeepTrailBufferSize;) {
        const uint32_t piece = std::min<uint32_t>(chunkMax, static_cast<uint32_t>(kPeepTrailBufferSize) - done);
        ok = ParkChunkReadWhole(stream, work, piece) == piece;
        done += piece;
    }
    g_pMemoryManager->Free(work);
    return ok;
}

// The trail block of a saved park: only when the footer carries the tag and
// its offset leads to the marker. Anything missing leaves fresh trails.
bool FindTrails(CoreFileStream* stream, const char** why)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    const int32_t size = stream->size;
    ParkFileFooter footer = {};
    if (size < kParkFileFooterSize || FileSeek(fs, stream, size - kParkFileFooterSize) != 0
        || FileRead(fs, stream, sizeof footer, &footer) != static_cast<int32_t>(sizeof footer)
        || std::memcmp(footer.tag, kParkFileTag, sizeof footer.tag) != 0) {
        DebugLog("ParkFile: %s has no footer tag; the person trails start afresh", s_Load.name);
        return true;
    }
    const int64_t position = int64_t{size} + footer.trailOffset;
    uint32_t marker = 0;
    if (position < 0 || position + 4 > size - kParkFileFooterSize || FileSeek(fs, stream, static_cast<int32_t>(position)) != 0
        || FileRead(fs, stream, sizeof marker, &marker) != static_cast<int32_t>(sizeof marker)
        || marker != kParkFileTrailMarker) {
        DebugLog("ParkFile: %s has no person trails; they start afresh", s_Load.name);
        return true;
    }
    if (!TrailsValid(stream, kParkFileTrailChunkMax)) {
        *why = "the person trails are damaged";
        return false;
    }
    s_Load.trails = true;
    s_Load.trailStart = static_cast<int32_t>(position + 4);
    s_Load.trailChunkMax = kParkFileTrailChunkMax;
    return true;
}

// A file whose format words are above ours was written by a later version
// of the game, whose format this one cannot know: it is refused, not read
// as if it were ours. (Lower words are older files of the same layout.)
bool MadeByNewerVersion(const ParkFileHeader& header)
{
    return header.version1 > kParkFileVersion1 || header.version2 > kParkFileVersion2;
}

bool KindFits(uint8_t kind)
{
    switch (g_ParkFile.job) {
    case ParkFileJob::LoadScenario: return kind == kParkFileKindScenario;
    case ParkFileJob::LoadGame: return kind == kParkFileKindGame;
    default: return kind == kParkFileKindGame || kind == kParkFileKindScenario;
    }
}

bool ScanParkFile(CoreFileStream* stream, const char** why)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    FileSeek(fs, stream, 0);
    if (ParkChunkReadWhole(stream, &s_Load.header, sizeof s_Load.header) != sizeof s_Load.header)
        return Refuse(why, "the header is damaged");
    const ParkFileHeader& header = s_Load.header;
    if (MadeByNewerVersion(header))
        return Refuse(why, kParkFileNewerReason);
    if (!KindFits(header.kind))
        return Refuse(why, "the file is of the wrong kind");
    if (header.kind == kParkFileKindScenario
        && ParkChunkReadWhole(stream, &s_Load.info, sizeof s_Load.info) != sizeof s_Load.info)
        return Refuse(why, "the scenario information is damaged");

    // Each packed object needs at least a header and a chunk header.
    s_Load.packedStart = FileTell(fs, stream);
    if (uint64_t{header.packedObjectCount} * kPackedObjectMinimum > static_cast<uint64_t>(stream->size - s_Load.packedStart))
        return Refuse(why, "more packed objects than the file can hold");
    for (uint32_t i = 0; i < header.packedObjectCount; ++i)
        if (FileSkip(fs, stream, sizeof(ObjectHeader)) != 0 || ParkFileSkipChunk(stream) == 0)
            return Refuse(why, "a packed object is cut short");
    s_Load.objectListStart = FileTell(fs, stream);
    if (ParkChunkReadWhole(stream, s_Load.objectList, kParkFileObjectListSize) != kParkFileObjectListSize)
        return Refuse(why, "the object list is damaged");

    if (!ReadRegion(stream, kParkStateHead.offset, kParkStateHead.size))
        return Refuse(why, "the date part is damaged");
    if (!ReadElements(stream))
        return Refuse(why, "the map elements are damaged");
    if (!ReadStoredRegions(stream, header.kind == kParkFileKindScenario,
                           (header.flags & kParkFileFlagEntities15000) != 0, why))
        return false;
    if (g_ParkFile.job == ParkFileJob::LoadGame && (header.flags & kParkFileFlagTrails) != 0 && !FindTrails(stream, why))
        return false;
    return true;
}

bool ScanQuickSave(CoreFileStream* stream, const char** why)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    if (ParkFileQuickSaveVerify(stream) == 0)
        return Refuse(why, "the quick save fails its check (damaged, or from another device)");
    FileSeek(fs, stream, kQuickSaveHeaderSize);
    s_Load.packedStart = kQuickSaveHeaderSize;
    s_Load.objectListStart = kQuickSaveHeaderSize;
    if (ParkChunkReadWhole(stream, s_Load.objectList, kParkFileObjectListSize) != kParkFileObjectListSize)
        return Refuse(why, "the object list is damaged");
    if (!ReadRegion(stream, kParkStateHead.offset, kParkStateHead.size) || !ReadElements(stream))
        return Refuse(why, "the park state is damaged");
    if (!ReadStoredRegions(stream, false, true, why))
        return false;
    const int32_t trailStart = FileTell(fs, stream);
    if (!TrailsValid(stream, kQuickSaveTrailChunkMax))
        return Refuse(why, "the person trails are damaged");
    if (FileTell(fs, stream) != stream->size - 4)
        return Refuse(why, "bytes follow the person trails");
    s_Load.trails = true;
    s_Load.trailStart = trailStart;
    s_Load.trailChunkMax = kQuickSaveTrailChunkMax;
    return true;
}

bool Scan(const char** why)
{
    CoreFileStream* stream = g_ParkFile.stream;
    bool ok = s_Load.quick ? ScanQuickSave(stream, why) : ScanParkFile(stream, why);
    if (ok && !ParkStateValidate(*s_Load.pStaging, s_Load.elementCount, s_Load.objectList, why))
        ok = false;
    s_Load.scanned = ok;
    return ok;
}

// ---- 4. After the load ----------------------------------------------------------------------

void CopyFromStaging(const ParkStateRegion& region)
{
    std::memcpy(reinterpret_cast<uint8_t*>(&g_ParkState) + region.offset, StagingBytes(region.offset), region.size);
}

constexpr bool ScenarioRegionsAscend()
{
    uint32_t from = kParkStateRest.offset;
    for (const ParkStateRegion& region : kScenarioStateRegions) {
        if (region.offset < from)
            return false;
        from = region.offset + region.size;
    }
    return from <= kParkStateRest.offset + kParkStateRest.size;
}
static_assert(ScenarioRegionsAscend());

// A scenario-format file carries only part of the rest of the state: the
// expenditure table, the money histories, the research under way, the ride
// types' prices and the invented sets are left out. Kept as the running park
// had them, a park entered after another would start with the other's
// accounts and research, and would not run as it runs in a fresh process:
// what the file leaves out starts as in a new park instead.
void UnstoredStateReset()
{
    uint8_t* state = reinterpret_cast<uint8_t*>(&g_ParkState);
    uint32_t from = kParkStateRest.offset;
    for (const ParkStateRegion& region : kScenarioStateRegions) {
        std::memset(state + from, 0, region.offset - from);
        from = region.offset + region.size;
    }
    std::memset(state + from, 0, kParkStateRest.offset + kParkStateRest.size - from);
    FinanceHistoriesClear();
    ResearchProgressReset();
}

// The staged park replaces the running one, region by region as the file
// stored them. (A quick save opened in the editor claims kind 1 but stores
// the whole state.)
void CommitState()
{
    CopyFromStaging(kParkStateHead);
    CopyFromStaging({kParkStateElements.offset, StagedElementCount() * static_cast<uint32_t>(sizeof(MapElement))});
    const bool scenario = !s_Load.quick && s_Load.header.kind == kParkFileKindScenario;
    const ParkStateRegion* regions = nullptr;
    const int count = ParkFileStoredRegions(scenario, &regions);
    for (int i = 0; i < count; ++i)
        CopyFromStaging(regions[i]);
    FreeStaging();
    if (scenario)
        UnstoredStateReset();
}

void ReadTrails()
{
    PeepTrailStartAll();
    if (!s_Load.trails)
        return;
    CoreFileStream* stream = g_ParkFile.stream;
    FileSeek(g_pCoreFileSystem, stream, s_Load.trailStart);
    uint8_t* bytes = reinterpret_cast<uint8_t*>(g_aPeepTrails);
    for (uint32_t done = 0; done < kPeepTrailBufferSize;) {
        const uint32_t piece = std::min<uint32_t>(s_Load.trailChunkMax, static_cast<uint32_t>(kPeepTrailBufferSize) - done);
        ParkChunkReadWhole(stream, bytes + done, piece); // checked at the header step
        done += piece;
    }
    PeepTrailClearEmpty();
}

void TakeParkNameAsSaveName()
{
    const TextFormatArgs args = ParkNameArgs();
    char name[256];
    char plain[256];
    TextFormat(g_ParkState.tail.parkName, name, sizeof name, &args);
    TextToPlain(name, plain, sizeof plain);
    ParkFileSetSaveName(plain);
}

// The header's name field need not be terminated.
const char* QuickSaveName()
{
    static char s_szName[sizeof s_Load.quickHeader.saveName + 1];
    std::memcpy(s_szName, s_Load.quickHeader.saveName, sizeof s_Load.quickHeader.saveName);
    s_szName[sizeof s_szName - 1] = '\0';
    return s_szName;
}

void MapAfterLoad()
{
    ObjectsReloadAll();
    MapElementsDropInvalid();
    MapRebuildTilePointers();
    TrackDesignPlacementRidesReset();
}

int EditorStepOf(uint8_t marker)
{
    if (marker == kEditorMarkerFinished)
        return 1;
    return (marker & kEditorMarkerFlag) != 0 ? marker & 0x7F : marker;
}

void MakeUpScenarioInfo(ScenarioInfo* info)
{
    *info = {};
    info->editorMarker = kEditorMarkerFinished;
    info->category = kScenarioCategoryCount - 1;
    TextFormat(kTextScenarioDetailsDefault, info->details, sizeof info->details, nullptr);
    std::snprintf(info->name, sizeof info->name, "%s", kScenarioNameDefault);
    std::memset(&info->textObject, 0xFF, sizeof info->textObject);
}

// Takes the rides, their track and entrances, the persons and the guests'
// counters out of a park that the editor opens as a scenario to be made.
void EditorStripPark(bool savedPark)
{
    for (int tile = 0; tile < kMapTileCount; ++tile) {
        MapElement* first = g_apMapTiles[tile];
        if (first == nullptr)
            continue;
        const int32_t x = (tile % kMapTilesPerSide) * kMapTileUnits;
        const int32_t y = (tile / kMapTilesPerSide) * kMapTileUnits;
        MapElement* element = first;
        for (size_t guard = 0; guard < kMapElementStoreSlots; ++guard) {
            const bool last = element->IsLastOfTile();
            const MapElementType type = element->GetType();
            if (type == MapElementType::Footpath && (element->typeAndDirection & 1) != 0) {
                element->data[0] &= static_cast<uint8_t>(~0x08);
                element->data[3] = 255;
            }
            const bool rideElement = type == MapElementType::Track || (type == MapElementType::Entrance && element->data[0] != 2);
            if (rideElement && !(element == first && last)) {
                PathUnlinkNeighbours(x, y, element);
                MapElementRemove(element); // the next element moves into this slot
                if (last)
                    break;
                continue;
            }
            if (last)
                break;
            ++element;
        }
    }
    constexpr uint8_t kBannerFlagCleared = 0x04;
    for (BannerRecord& banner : g_ParkState.park.banners)
        if (banner.objectSlot != kBannerFree)
            banner.flags &= static_cast<uint8_t>(~kBannerFlagCleared);
    for (const RideRecord& ride : g_ParkState.park.rides)
        if (ride.type != kRideTypeNull)
            UserStringFree(ride.name);
    for (const Entity& entity : g_ParkState.entities)
        if (entity.type != static_cast<uint8_t>(EntityType::Free))
            UserStringFree(entity.name);
    RideResetAll();
    EntityPoolReset();
    StaffResetAll();
    g_ParkState.guestsInPark = 0;
    g_ParkState.guestsHeadingForPark = 0;
    g_ParkState.guestTotals[0] = 0;
    g_ParkState.tail.furtherParkBytes[0] = 0;
    g_uParkFlags &= ~kParkFlagScenarioStarted;
    if (!savedPark)
        return;
    ResearchReset(0);
    g_uParkFlags = (g_uParkFlags & ~kParkFlagNoMoneyRequested) | ((g_uParkFlags & kParkFlagNoMoney) != 0 ? kParkFlagNoMoneyRequested : 0);
    if (g_ParkState.tail.entryFee == 0)
        g_uParkFlags |= kParkFlagCampaignsRestricted;
    else
        g_uParkFlags &= ~kParkFlagCampaignsRestricted;
    g_ParkState.newGuestCash = std::clamp<uint16_t>(g_ParkState.newGuestCash, 100, 1000);
    g_iParkCash = std::min<ParkMoney>(g_iParkCash, 100000);
    g_iParkLoan = std::min<ParkMoney>(g_iParkLoan, 50000000);
    g_ParkState.maximumLoan = std::min<ParkMoney>(g_ParkState.maximumLoan, 50000000);
    g_ParkState.park.interestRate = std::clamp<uint8_t>(g_ParkState.park.interestRate, 5, 80);
}

void EditorScenarioTextClear()
{
    if (const uint8_t* text = ObjectSlotData(kObjectTypeScenarioText, 0); text != nullptr)
        ObjectUnload(g_aObjectSlots[ObjectSlotBase(kObjectTypeScenarioText)].header);
    std::memset(&g_ScenarioInfo.textObject, 0xFF, sizeof g_ScenarioInfo.textObject);
    g_ScenarioInfo.category = kScenarioCategoryCount - 1;
    TextFormat(kTextScenarioDetailsDefault, g_ScenarioInfo.details, sizeof g_ScenarioInfo.details, nullptr);
    std::snprintf(g_ScenarioInfo.name, sizeof g_ScenarioInfo.name, "%s", kScenarioNameDefault);
}

void EditorResearchAndScenery()
{
    ResearchListBuild(1);
    NewsReset();
    SceneryMarkAllInvented();
    SceneryTabsRefresh();
}

int s_iEditorStep = 0;

void FinishScenario()
{
    CommitState();
    g_ScenarioInfo = s_Load.info;
    MapAfterLoad();
    ParkFileRepairAfterLoad();
    EntitySpatialRestore();
    PeepTrailStartAll();
    char base[sizeof s_Load.name];
    std::memcpy(base, s_Load.name, sizeof base);
    if (char* dot = std::strrchr(base, '.'))
        *dot = '\0';
    ParkFileSetEditorName(base);
    TakeParkNameAsSaveName();
}

void FinishGame()
{
    CommitState();
    ReadTrails();
    MapAfterLoad();
    ParkFileRepairAfterLoad();
    if (!s_Load.quick)
        ParkFileBuiltinScenarioFixes();
    EntitySpatialRestore();
    ParkFileSetSaveName(s_Load.quick ? QuickSaveName() : s_Load.name);
}

void EditorFixup()
{
    const uint8_t fileMarker = s_Load.info.editorMarker;
    s_iEditorStep = EditorStepOf(fileMarker);
    CommitState();
    const uint8_t editorMarker = g_ScenarioInfo.editorMarker;
    g_ScenarioInfo = s_Load.info;
    g_ScenarioInfo.editorMarker = editorMarker;
    PeepTrailClearAll();
    MapAfterLoad();
    ResearchListValidate();
    // A marker file keeps its rides and persons; a finished scenario or a
    // saved park (both 255) is stripped.
    const bool markerFile = (fileMarker & kEditorMarkerFlag) != 0 && fileMarker != kEditorMarkerFinished;
    if (!markerFile)
        EditorStripPark(s_Load.header.kind == kParkFileKindGame);
    WeatherReset(g_ParkState.park.weather.climate);
    EditorScenarioTextClear();
    EditorResearchAndScenery();
}

void FinishEditor()
{
    char name[sizeof s_Load.name];
    std::memcpy(name, s_Load.name, sizeof name);
    name[std::strlen(name) > 4 ? std::strlen(name) - 4 : 0] = '\0';
    ParkFileSetEditorName(name);
    EntitySpatialRestore();
    EditorStartAtStep(s_iEditorStep);
    ParkFileSetSaveName(g_ScenarioInfo.name);
    EditorAfterLoad();
}

void FinishEditorQuick()
{
    const uint8_t marker = g_ScenarioInfo.editorMarker;
    CommitState();
    g_ScenarioInfo.editorMarker = marker;
    PeepTrailClearAll();
    MapAfterLoad();
    ParkFileRepairAfterLoad();
    EditorResearchAndScenery();
    EntitySpatialRestore();
    EditorStartAtStep(EditorStepOf(marker));
    ParkFileSetSaveName(QuickSaveName());
}

} // namespace

void ParkFileRepairAfterLoad()
{
    ResearchFeaturesAfterLoad();
    RideCheckOptionsAfterLoad();
    TrackRepairAfterLoad();
    RideRecountSpecialPieces();
    RideApplyVehicleMinimums();
    MapRemovePreviewsAfterLoad();
}

void ParkFileBuiltinScenarioFixes()
{
    const char* key = g_ParkState.park.scenarioKey;
    ParkEntranceTable& entrances = g_ParkState.park.parkEntrances;
    if (strncasecmp(key, kScenarioFixTitle1, sizeof kScenarioFixTitle1 - 1) == 0) {
        GuestSpawnPoint& spawn = g_ParkState.tail.guestSpawnPoints[0];
        if (entrances.x[0] == 5024 && entrances.y[0] == 2112 && spawn.x == 5087 && spawn.y == 2864 && spawn.z == 4) {
            spawn.y = 2128;
            spawn.z = 7;
            spawn.direction = 2;
        }
    }
    if (strncasecmp(key, kScenarioFixTitle2, sizeof kScenarioFixTitle2 - 1) == 0) {
        constexpr int16_t kNone = static_cast<int16_t>(0x8000);
        const int16_t xs[4] = {kNone, 3232, kNone, 3232};
        const int16_t ys[4] = {1824, 1920, 1920, 1824};
        if (std::equal(xs, xs + 4, entrances.x) && std::equal(ys, ys + 4, entrances.y)) {
            constexpr uint8_t kOwned = 0x20;
            for (int32_t y : {2208, 2240})
                if (MapElement* surface = MapGetSurfaceElement(2752, y); surface != nullptr && (surface->data[3] & kOwned) == 0)
                    surface->data[3] |= kOwned;
        }
    }
}

// ---- 5. The step machines ---------------------------------------------------------------------

namespace {

bool EndsWith(const char* text, const char* ending)
{
    size_t length = std::strlen(text);
    size_t endingLength = std::strlen(ending);
    return length >= endingLength && std::strcmp(text + length - endingLength, ending) == 0;
}

int LoadBegin(ParkFileJob job, const char* name, int folder)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    ParkFileFailureBegin();
    const int cannotOpen = job == ParkFileJob::LoadGame ? kParkFileErrorNoFile : kParkFileErrorNoFileLoad;
    if (ParkFileIsBusy() || fs == nullptr || name == nullptr || g_pMemoryManager == nullptr) {
        ParkFileFailureNote(cannotOpen);
        return 0;
    }
    FileSystemBusyEnter(fs);
    CoreFileStream* stream = ParkFileOpenRead(name, folder);
    if (stream == nullptr || FileLoadToMemory(fs, stream) == 0) {
        ParkFileFailureNote(cannotOpen);
        DebugLog("ParkFile: cannot read %s", name);
        FileClose(fs, stream);
        FileSystemBusyLeave(fs);
        return 0;
    }
    s_Load = {};
    std::snprintf(s_Load.name, sizeof s_Load.name, "%s", name);
    s_Load.folder = folder;
    s_Load.pStaging = &s_Staging;
    s_Load.quick = ParkFileIsQuickSaveName(name);
    s_Load.objectPhase = s_Load.quick ? ObjectPhase::List : ObjectPhase::Install;
    if (s_Load.quick) {
        FileRead(fs, stream, sizeof s_Load.quickHeader, &s_Load.quickHeader);
        FileSeek(fs, stream, 0);
        s_Load.header.kind = job == ParkFileJob::LoadEditor ? kParkFileKindScenario : kParkFileKindGame;
        s_Load.header.version1 = kParkFileVersion1;
        s_Load.header.version2 = kParkFileVersion2;
        s_Load.header.appVersion = g_uAppVersion;
    }
    int stageCount = 0;
    StagesOf(job, s_Load.quick, &stageCount);
    int total = s_Load.quick ? kQuickProgressTotal
                : job == ParkFileJob::LoadScenario ? kScenarioProgressTotal
                : job == ParkFileJob::LoadEditor  ? kEditorProgressTotal
                                                  : kGameProgressTotal;
    g_ParkFile = {stream, job, 0, stageCount, total, 0};
    g_ParkChunk.stream = stream;
    return 1;
}

// One call of the object steps; false with the error set on failure.
bool ObjectsStep(int* error, const char** why, bool* done)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    CoreFileStream* stream = g_ParkFile.stream;
    const bool scenarioJob = g_ParkFile.job != ParkFileJob::LoadGame && !s_Load.quick;
    *done = false;
    switch (s_Load.objectPhase) {
    case ObjectPhase::Install: {
        SnapshotRunningObjects();
        bool installed = false;
        FileSeek(fs, stream, s_Load.packedStart);
        for (uint32_t i = 0; i < s_Load.header.packedObjectCount; ++i)
            installed = ObjectInstallFromPark() || installed;
        if (installed || !ObjectIndexIsCurrent()) {
            ObjectIndexRebuildBegin();
            s_Load.objectPhase = ObjectPhase::Rebuild;
        } else {
            g_ParkFile.stepsDone += 2;
            s_Load.objectPhase = ObjectPhase::List;
        }
        return true;
    }
    case ObjectPhase::Rebuild:
        if (ObjectIndexRebuildStep())
            s_Load.objectPhase = ObjectPhase::List;
        return true;
    case ObjectPhase::List: {
        if (s_Load.quick && !s_Load.scanned && !Scan(why)) {
            *error = kParkFileErrorBadFile;
            return false;
        }
        SnapshotRunningObjects();
        FileSeek(fs, stream, s_Load.objectListStart);
        const int count = ObjectListRead();
        if (count < 0) {
            *error = kParkFileErrorBadFile;
            *why = "the object list cannot be read";
            return false;
        }
        s_Load.objectCount = count;
        s_Load.objectsLoaded = 0;
        if (!s_Load.quick)
            g_ParkFile.progressTotal += (count + kObjectsPerStep - 1) / kObjectsPerStep - kObjectProgressReserve;
        s_Load.objectPhase = ObjectPhase::Load;
        return true;
    }
    case ObjectPhase::Load: {
        const int loaded = ObjectListLoadStep(s_Load.quick ? kObjectSlotTotal : kObjectsPerStep);
        if (loaded < 0) {
            *error = scenarioJob ? kParkFileErrorObject : kParkFileErrorObjectGame;
            ParkFileFailureNote(*error); // keeps the object's name
            static char s_szObjectWhy[64];
            std::snprintf(s_szObjectWhy, sizeof s_szObjectWhy, "its object \"%s\" could not be loaded",
                          ParkFileLastFailure().objectName);
            *why = s_szObjectWhy;
            return false;
        }
        s_Load.objectsLoaded += loaded;
        if (loaded == 0 || s_Load.objectsLoaded >= s_Load.objectCount) {
            s_Load.objectPhase = ObjectPhase::Done;
            *done = true;
        }
        return true;
    }
    case ObjectPhase::Done:
        *done = true;
        return true;
    }
    return true;
}

int LoadStep(ParkFileJob job, int* progress, int* error)
{
    ParkFileStepOutputs(progress, error);
    if (!ParkFileIsBusy() || g_ParkFile.job != job) {
        *error = job == ParkFileJob::LoadGame ? kParkFileErrorNoFile : kParkFileErrorNoFileLoad;
        *progress = 0;
        return 0;
    }
    int stageCount = 0;
    const Stage* stages = StagesOf(job, s_Load.quick, &stageCount);
    const char* why = "the file is damaged";
    bool ok = true;
    bool advance = true;
    const bool savedPark = s_Load.header.kind == kParkFileKindGame;

    switch (stages[g_ParkFile.step]) {
    case Stage::Checksum:
        ok = ParkFileVerifyChecksum(g_ParkFile.stream) != 0;
        why = "the checksum is wrong";
        break;
    case Stage::Header:
        ok = Scan(&why);
        if (!ok && why == kParkFileNewerReason)
            *error = kParkFileErrorNewer;
        break;
    case Stage::Info:
        if (savedPark)
            MakeUpScenarioInfo(&s_Load.info);
        break;
    case Stage::Objects: {
        // Once the objects are in, the stages left for them pass at once.
        while (g_ParkFile.step < stageCount && stages[g_ParkFile.step] == Stage::Objects
               && s_Load.objectPhase == ObjectPhase::Done) {
            ++g_ParkFile.step;
            advance = false;
        }
        if (!advance)
            break;
        bool done = false;
        ok = ObjectsStep(error, &why, &done);
        // The object work keeps this step until the last object is in.
        advance = done;
        break;
    }
    case Stage::EditorFixup:
        EditorFixup();
        break;
    case Stage::Finish:
        if (job == ParkFileJob::LoadScenario)
            FinishScenario();
        else if (job == ParkFileJob::LoadGame)
            FinishGame();
        else if (s_Load.quick)
            FinishEditorQuick();
        else
            FinishEditor();
        break;
    default:
        break; // read and checked at the header step
    }

    if (!ok) {
        if (*error == 0)
            *error = kParkFileErrorBadFile;
        ParkFileFailureNote(*error);
        LoadFail(why);
        if (s_Load.quick)
            ParkFileQuickSaveKeepAside(s_Load.name, s_Load.folder);
        *progress = 0;
        return 0;
    }
    ++g_ParkFile.stepsDone;
    if (advance)
        ++g_ParkFile.step;
    *progress = ParkFileProgress();
    if (g_ParkFile.step < stageCount)
        return 0;
    s_Load.objectsTouched = false;
    LoadEnd();
    *progress = 100;
    return 1;
}

} // namespace

int ParkFileLoadScenarioBegin(const char* name, int folder) { return LoadBegin(ParkFileJob::LoadScenario, name, folder); }
int ParkFileLoadScenarioStep(int* progress, int* error) { return LoadStep(ParkFileJob::LoadScenario, progress, error); }
int ParkFileLoadEditorBegin(const char* name, int folder) { return LoadBegin(ParkFileJob::LoadEditor, name, folder); }
int ParkFileLoadEditorStep(int* progress, int* error) { return LoadStep(ParkFileJob::LoadEditor, progress, error); }
int ParkFileLoadGameBegin(const char* name, int folder) { return LoadBegin(ParkFileJob::LoadGame, name, folder); }
int ParkFileLoadGameStep(int* progress, int* error) { return LoadStep(ParkFileJob::LoadGame, progress, error); }

void ParkFileLoadAbort()
{
    if (!ParkFileIsBusy() || !IsLoadJob(g_ParkFile.job))
        return;
    LoadFail("the load was abandoned");
}

namespace {

// The object steps give up the running park's objects before they load the
// file's; an object they cannot load is found here first, with nothing of
// the running park touched: every listed object must be in the object
// folders, sound, or packed sound in the file (its load installs those).
int CheckStagedObjects(int objectError)
{
    std::vector<ObjectHeader> packed;
    if (!s_Load.quick) {
        FileSeek(g_pCoreFileSystem, g_ParkFile.stream, s_Load.packedStart);
        for (uint32_t i = 0; i < s_Load.header.packedObjectCount; ++i) {
            ObjectHeader header;
            if (ObjectPackedCheck(&header))
                packed.push_back(header);
        }
    }
    const int result = ObjectListCheck(s_Load.objectList, packed.data(), static_cast<int>(packed.size()));
    if (result == 0)
        return 0;
    ParkFileFailureNote(objectError);
    DebugLog("ParkFile: %s cannot be loaded: its object \"%s\" is %s", s_Load.name, ParkFileLastFailure().objectName,
             result == -1 ? "missing from the object folders" : "damaged");
    return objectError;
}

} // namespace

int ParkFileLoadCheckStaged(const char* name, int folder, ParkFileJob job)
{
    if (ParkFileIsBusy())
        return 0;
    const bool game = job == ParkFileJob::LoadGame;
    if (!IsLoadJob(job) || LoadBegin(job, name, folder) == 0)
        return game ? kParkFileErrorNoFile : kParkFileErrorNoFileLoad;
    const char* why = "the checksum is wrong";
    // A quick save carries a check value of its own, which its scan reads.
    const bool ok = (s_Load.quick || ParkFileVerifyChecksum(g_ParkFile.stream) != 0) && Scan(&why);
    int error = ok ? 0 : why == kParkFileNewerReason ? kParkFileErrorNewer : kParkFileErrorBadFile;
    if (!ok) {
        DebugLog("ParkFile: %s cannot be loaded: %s", s_Load.name, why);
        ParkFileFailureNote(error);
    } else {
        // The object error the load would end with (see ObjectsStep).
        error = CheckStagedObjects(game || s_Load.quick ? kParkFileErrorObjectGame : kParkFileErrorObject);
    }
    LoadEnd();
    return error;
}

bool ParkFileIsQuickSaveName(const char* name)
{
    return name != nullptr && std::strlen(name) > 4 && EndsWith(name, "qds");
}

int ParkFileLoadIsQuickSave()
{
    return ParkFileIsBusy() && g_ParkFile.job == ParkFileJob::LoadGame && s_Load.quick ? 1 : 0;
}

// ---- 6. Object reload of a running park ---------------------------------------------------------

namespace {
constexpr int kReloadSteps = 10;
struct ReloadState {
    bool running;
    int step;
    bool rebuilding;
};
ReloadState s_Reload = {};
} // namespace

int ParkFileObjectsReloadBegin()
{
    if (ParkFileIsBusy())
        return 0;
    s_Reload = {true, 0, false};
    return 1;
}

int ParkFileObjectsReloadStep(int* progress, int* error)
{
    ParkFileStepOutputs(progress, error);
    if (!s_Reload.running) {
        *error = kParkFileErrorNoFile;
        return 0;
    }
    if (s_Reload.step == 0) {
        if (!ObjectIndexIsCurrent()) {
            ObjectIndexRebuildBegin();
            s_Reload.rebuilding = true;
            s_Reload.step = 1;
        } else {
            ObjectsReloadAll();
            s_Reload.step = 3; // nothing to load: two steps are skipped
        }
    } else if (s_Reload.step == 1) {
        if (!s_Reload.rebuilding || ObjectIndexRebuildStep()) {
            s_Reload.rebuilding = false;
            ObjectsReloadAll();
            s_Reload.step = 2;
        }
    } else {
        ++s_Reload.step;
    }
    *progress = std::min(100, s_Reload.step * 100 / kReloadSteps);
    if (s_Reload.step < kReloadSteps)
        return 0;
    s_Reload.running = false;
    return 1;
}
