// Benchmarks of the tile store and the entity pool: the hot lookups and the
// churn of insertions and removals that building causes.
#include <benchmark/benchmark.h>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/entity_pool.h"
#include "core/map.h"
#include "core/map_new.h"

namespace {

uint32_t Step(uint32_t& seed)
{
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

void BM_SurfaceLookup(benchmark::State& state)
{
    MapReset();
    uint32_t seed = 1;
    for (auto _ : state) {
        const int32_t x = static_cast<int32_t>(Step(seed) % 4768);
        const int32_t y = static_cast<int32_t>(Step(seed) % 4768);
        benchmark::DoNotOptimize(MapGetSurfaceElement(x, y));
    }
}
BENCHMARK(BM_SurfaceLookup);

// Insert and remove on random tiles; the store fills up with holes that the
// compaction steps and, rarely, a full compaction pay back.
void BM_InsertRemoveChurn(benchmark::State& state)
{
    MemoryManager::Create();
    MapReset();
    uint32_t seed = 7;
    for (auto _ : state) {
        const int32_t x = static_cast<int32_t>(32 + Step(seed) % 4700);
        const int32_t y = static_cast<int32_t>(32 + Step(seed) % 4700);
        MapElement* element = MapElementInsert(x, y, 20 + static_cast<int32_t>(Step(seed) % 40), 0x0F);
        if (element == nullptr)
            continue;
        element->typeAndDirection = 0x04;
        element->clearanceHeight = 70;
        if (Step(seed) % 2 == 0)
            MapElementRemove(element);
        MapElementsCompactStep();
    }
    MemoryManager::Destroy();
}
BENCHMARK(BM_InsertRemoveChurn);

void BM_FullCompaction(benchmark::State& state)
{
    MemoryManager::Create();
    MapReset();
    for (auto _ : state)
        MapElementsCompact();
    MemoryManager::Destroy();
}
BENCHMARK(BM_FullCompaction);

void BM_EntityMoves(benchmark::State& state)
{
    MapReset();
    EntityPoolReset();
    Entity* entities[1000];
    for (Entity*& entity : entities) {
        entity = EntityCreate(0);
        entity->type = static_cast<uint8_t>(EntityType::Person);
    }
    uint32_t seed = 3;
    for (auto _ : state) {
        Entity* entity = entities[Step(seed) % 1000];
        EntityMoveTo(entity, static_cast<int32_t>(Step(seed) % 4768), static_cast<int32_t>(Step(seed) % 4768), 112);
    }
}
BENCHMARK(BM_EntityMoves);

} // namespace
