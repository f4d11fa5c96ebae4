// A small park for the park file tests, built in code over a fresh file
// layer: a 150-tile map with raised land, water and a banner, a few
// entities with trails, a ride and the park's money; and helpers that run
// the save and load step machines to their end and take files apart.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>
#include <vector>
#include <sys/resource.h>

#include "core/base/config.h"
#include "core/base/game_clock.h"
#include "core/base/park_chunks.h"
#include "core/base/screen_mode.h"
#include "core/files/park_file_info.h"
#include "core/files/park_file_load.h"
#include "core/files/park_file_save.h"
#include "core/files/quick_save.h"
#include "core/objects/object_slots.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/rides/rides.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "core/world/map_new.h"
#include "tests/core/file_test_env.h"

using Bytes = std::vector<uint8_t>;

class ParkFileTest : public FileTest {
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        // As at start-up: the object slots and index of an earlier test
        // point into the memory manager that test destroyed.
        ObjectsReset();
        AppVersionSet("1.2.3");
        DeviceIdHashSet("TEST-DEVICE");
        ResetPark();
    }
    void TearDown() override
    {
        ParkFileLoadAbort();
        ParkFileQuickSaveFinish();
        FileTest::TearDown();
    }

    static void ResetPark()
    {
        std::memset(&g_ParkState, 0, sizeof g_ParkState);
        g_bPaintMode = 0;
        g_bMapRepaired = 0;
        g_bScreenMode = kScreenModePark;
        g_bGamePaused = 0;
        ParkFileSystemReset();
        MapReset();
        EntityPoolReset();
        RideResetAll();
        for (BannerRecord& banner : g_aBanners)
            banner.objectSlot = kBannerFree;
        PeepTrailClearAll();
        g_ScenarioInfo = {};
        std::strcpy(g_ScenarioInfo.name, "Unnamed");
        std::memset(&g_ScenarioInfo.textObject, 0xFF, sizeof g_ScenarioInfo.textObject);
    }

    static MapElement* Put(int32_t x, int32_t y, MapElementType type, int base, int clearance)
    {
        MapElement* element = MapElementInsert(x, y, base, 0x0F);
        element->typeAndDirection = 0;
        element->SetType(type);
        element->clearanceHeight = static_cast<uint8_t>(clearance);
        return element;
    }

    static Entity* AddEntity(EntityType type, EntityList list, int32_t x, int32_t y)
    {
        Entity* entity = EntityCreate(0);
        entity->type = static_cast<uint8_t>(type);
        EntityMoveToList(entity, list);
        EntityMoveTo(entity, x, y, 112);
        return entity;
    }

    // Takes the pool below the reserve's threshold, so that records
    // 10,000-14,999 are linked in as play would, and gives them back.
    static void LinkEntityReserve()
    {
        std::vector<Entity*> taken;
        while (g_ParkState.tail.listCounts[0] >= kEntityReserveThreshold) {
            Entity* entity = EntityCreate(0);
            entity->type = static_cast<uint8_t>(EntityType::Litter);
            taken.push_back(entity);
        }
        EntityCreate(0)->type = static_cast<uint8_t>(EntityType::Litter);
        for (Entity* entity : taken)
            EntityRemove(entity);
    }

    // Land raised and lowered, a lake, a banner on a path, two guests with
    // trails, litter, a ride, money, a date and a name.
    static void BuildPark()
    {
        for (int32_t x = 320; x < 480; x += 32) {
            MapElement* surface = MapGetSurfaceElement(x, 640);
            surface->baseHeight = surface->clearanceHeight = 18;
        }
        for (int32_t y = 960; y < 1120; y += 32) {
            MapElement* surface = MapGetSurfaceElement(1280, y);
            surface->baseHeight = surface->clearanceHeight = 10;
            surface->data[1] = 7; // water level 7
        }
        MapElement* path = Put(2048, 2048, MapElementType::Footpath, 14, 16);
        path->data[0] = 0x20;
        MapElement* banner = Put(2048, 2048, MapElementType::Banner, 16, 18);
        banner->data[0] = 3;  // banner record
        banner->data[1] = 2;  // edge
        g_aBanners[3] = {0, 1, 0, 5, 2, 64, 64};

        for (int i = 0; i < 2; ++i) {
            Entity* guest = AddEntity(EntityType::Person, EntityList::Persons, 2048 + 8 * i, 2056);
            guest->person.state = 2;
            guest->person.currentRide = 2;
            PeepTrailRecord& trail = g_aPeepTrails[guest->index];
            trail.readIndex = 0;
            trail.writeIndex = 3;
            trail.positions[0] = static_cast<uint8_t>(10 + i);
            trail.positions[1] = 20;
            trail.positions[2] = 30;
        }
        AddEntity(EntityType::Litter, EntityList::Litter, 2100, 2100)->kind = 2;

        RideRecord& ride = g_ParkState.park.rides[2];
        ride = RideRecord{};
        ride.type = 5;
        ride.objectIndex = kRideObjectNone;
        ride.operatingMode = kRideModeCircuit; // one the type offers: the load keeps it
        ride.stationCount = 1;
        ride.excitement = 456;

        g_iParkCash = 123456;
        g_iParkLoan = 50000;
        g_ParkState.maximumLoan = 200000;
        g_ParkState.park.interestRate = 10;
        g_ParkState.date = {17, 32768};
        g_ParkState.randomState[0] = 0x12345678;
        g_ParkState.randomState[1] = 0x9ABCDEF0;
        g_ParkState.tail.parkName = kTextParkNameDefault;
        g_ParkState.guestsInPark = 2;
        g_ParkState.parkRating = 640;
        g_ParkState.parkValue = 700000;
        g_ParkState.park.companyValue = 773456;
        g_ParkState.park.objectiveStatus = static_cast<int32_t>(0x80000000u);
        std::strcpy(g_ParkState.park.scenarioKey, "Pine Ridge.sc6");
    }

    static Bytes StateBytes()
    {
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&g_ParkState);
        return Bytes(bytes, bytes + sizeof g_ParkState);
    }

    // A run's result as the error output: 0 when it finished.
    static int ErrorOf(int result) { return result == 1 ? 0 : result; }

    // Runs a save to its end; the error output (0 on success).
    static int SaveGame(const char* name, int folder = CoreFolderDocuments)
    {
        if (ParkFileSaveGameBegin(name, folder) == 0)
            return 1;
        return ErrorOf(ParkFileRunSteps(ParkFileSaveGameStep));
    }
    static int SaveScenario(const char* name, int finished = 0, int marker = 0)
    {
        if (ParkFileSaveScenarioBegin(name, CoreFolderDocuments, finished, marker) == 0)
            return 1;
        return ErrorOf(ParkFileRunSteps(ParkFileSaveScenarioStep));
    }

    enum class Load { Scenario, Editor, Game };
    // Runs a load to its end; the error output (0 on success, 1 when the begin failed).
    static int LoadFile(Load kind, const char* name, int folder = CoreFolderDocuments)
    {
        using Begin = int (*)(const char*, int);
        using Step = int (*)(int*, int*);
        Begin begin = kind == Load::Scenario ? ParkFileLoadScenarioBegin
                      : kind == Load::Editor ? ParkFileLoadEditorBegin
                                             : ParkFileLoadGameBegin;
        Step step = kind == Load::Scenario ? ParkFileLoadScenarioStep
                    : kind == Load::Editor ? ParkFileLoadEditorStep
                                           : ParkFileLoadGameStep;
        if (begin(name, folder) == 0)
            return 1;
        return ErrorOf(ParkFileRunSteps(step));
    }

    // Runs `write` under a file size limit of `bytes`, so that a write past
    // it fails; false when the limit cannot be set (nothing was run).
    template <typename Write>
    static bool WithFileSizeLimit(rlim_t bytes, Write write)
    {
        struct rlimit saved {};
        getrlimit(RLIMIT_FSIZE, &saved);
        auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = bytes;
        const bool limited = setrlimit(RLIMIT_FSIZE, &small) == 0;
        if (limited)
            write();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        return limited;
    }

    Bytes FileBytes(const char* name) const { return ReadBytes(DocsDir() / name); }
    void WriteFile(const char* name, const Bytes& bytes) const { WriteBytes(DocsDir() / name, bytes); }

public:
    static uint32_t Le32(const Bytes& bytes, size_t at)
    {
        return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16
               | uint32_t{bytes[at + 3]} << 24;
    }
    static void PutLe32(Bytes& bytes, size_t at, uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
    static uint32_t Sum(const Bytes& bytes, size_t from, size_t to)
    {
        return std::accumulate(bytes.begin() + static_cast<ptrdiff_t>(from), bytes.begin() + static_cast<ptrdiff_t>(to),
                               0u, [](uint32_t sum, uint8_t byte) { return sum + byte; });
    }
    // Rewrites the trailing checksum of a park file after a change.
    static void FixChecksum(Bytes& bytes, uint32_t addend = 0)
    {
        PutLe32(bytes, bytes.size() - 4, Sum(bytes, 0, bytes.size() - 4) + addend);
    }

    struct ChunkAt {
        size_t start;      // the encoding byte
        uint8_t encoding;
        uint32_t stored;
    };
    // The first `count` chunks of a file from `from`; the packed objects are none here.
    static std::vector<ChunkAt> Chunks(const Bytes& bytes, size_t from, int count)
    {
        std::vector<ChunkAt> chunks;
        size_t at = from;
        for (int i = 0; i < count && at + 5 <= bytes.size(); ++i) {
            ChunkAt chunk = {at, bytes[at], Le32(bytes, at + 1)};
            chunks.push_back(chunk);
            at += 5 + chunk.stored;
        }
        return chunks;
    }
    // Decodes the chunk that starts at `at` of a file in memory.
    static Bytes DecodeChunkAt(const Bytes& file, size_t at, uint32_t capacity)
    {
        Bytes copy = file;
        CoreFileStream stream{};
        stream.flags = kStreamInUse | kStreamRead | kStreamBinary | kStreamMemory;
        stream.buffer = copy.data();
        stream.size = static_cast<int32_t>(copy.size());
        stream.position = static_cast<int32_t>(at);
        Bytes out(capacity);
        out.resize(ParkChunkRead(&stream, out.data(), capacity));
        return out;
    }
    // A stored chunk of the given bytes.
    static Bytes StoredChunk(const Bytes& data)
    {
        Bytes chunk = {0, 0, 0, 0, 0};
        PutLe32(chunk, 1, static_cast<uint32_t>(data.size()));
        chunk.insert(chunk.end(), data.begin(), data.end());
        return chunk;
    }
    // Replaces one chunk of a file by another; the footer offsets, counted
    // from the end, stay right.
    static Bytes ReplaceChunk(const Bytes& bytes, const ChunkAt& chunk, const Bytes& replacement)
    {
        Bytes out(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(chunk.start));
        out.insert(out.end(), replacement.begin(), replacement.end());
        out.insert(out.end(), bytes.begin() + static_cast<ptrdiff_t>(chunk.start + 5 + chunk.stored), bytes.end());
        return out;
    }
};
