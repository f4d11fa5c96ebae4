// Benchmarks of the tile store and the entity pool: the hot lookups and the
// churn of insertions and removals that building causes.
#include <benchmark/benchmark.h>

#include <vector>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "core/world/map_new.h"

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

// Insert and remove on random tiles with a steady population: every element
// lives for 1,024 insertions, so the store keeps its holes in balance with
// what the compaction steps give back instead of filling up.
void BM_InsertRemoveChurn(benchmark::State& state)
{
    MemoryManager::Create();
    MapReset();
    constexpr size_t kLiving = 1024;
    std::vector<MapElementRef> living(kLiving);
    std::vector<bool> used(kLiving, false);
    size_t next = 0;
    uint32_t seed = 7;
    for (auto _ : state) {
        if (used[next]) {
            if (MapElement* old = MapElementRefFind(&living[next]))
                MapElementRemove(old);
            used[next] = false;
        }
        const int32_t x = static_cast<int32_t>(32 + Step(seed) % 4700) & ~31;
        const int32_t y = static_cast<int32_t>(32 + Step(seed) % 4700) & ~31;
        MapElement* element = MapElementInsert(x, y, 20 + static_cast<int32_t>(Step(seed) % 40), 0x0F);
        if (element != nullptr) {
            element->typeAndDirection = 0x04;
            element->clearanceHeight = 70;
            MapElementRefInit(&living[next], element, x, y);
            used[next] = true;
        }
        next = (next + 1) % kLiving;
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
