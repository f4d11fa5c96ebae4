// Benchmarks of the screen-refresh queue: one frame's requests, queued with
// their repeats folded, as the simulation makes them between the batch's
// begin and its flush.
#include <benchmark/benchmark.h>

#include "core/base/invalidate.h"

namespace {

// A frame of today's callers: a handful of kinds, each asked for a few times.
void BM_RefreshQueueFewKinds(benchmark::State& state)
{
    const int kinds[] = {kRefreshPark, kRefreshFinance, kRefreshResearch, kRefreshMessages,
                         kRefreshGuestList, kRefreshStaffList, kRefreshScenery};
    for (auto _ : state) {
        ScreenRefreshBatchBegin();
        for (int repeat = 0; repeat < 4; ++repeat)
            for (int kind : kinds)
                ScreenRefreshRequest(kind, 0);
        benchmark::DoNotOptimize(g_RefreshQueue.count);
    }
    g_RefreshQueue.batching = false;
}
BENCHMARK(BM_RefreshQueueFewKinds);

// Per-entity requests: n different persons, each asked for twice in the frame.
void BM_RefreshQueuePersons(benchmark::State& state)
{
    const int persons = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ScreenRefreshBatchBegin();
        for (int repeat = 0; repeat < 2; ++repeat)
            for (int person = 0; person < persons; ++person)
                ScreenRefreshRequest(kRefreshPerson, person);
        benchmark::DoNotOptimize(g_RefreshQueue.count);
    }
    g_RefreshQueue.batching = false;
    state.SetItemsProcessed(state.iterations() * persons * 2);
}
BENCHMARK(BM_RefreshQueuePersons)->Arg(16)->Arg(128)->Arg(1024);

} // namespace
