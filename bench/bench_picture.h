// A checksum of a drawn picture, printed by the benchmarks so that two builds
// can be compared for identical output.
#pragma once

#include <cstdint>
#include <vector>

// FNV-1a over the picture's bytes.
inline uint64_t BenchPictureChecksum(const std::vector<uint8_t>& pixels)
{
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t pixel : pixels)
        hash = (hash ^ pixel) * 1099511628211ull;
    return hash;
}
