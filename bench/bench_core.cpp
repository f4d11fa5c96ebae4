// Benchmarks of the simulation core.
#include <benchmark/benchmark.h>
