// The engine's random generator: the published 32-bit Mersenne Twister
// (MT19937). The simulation never uses it; it has RandomNext of its own.
#pragma once

#include <cstdint>

class MTRandom {
public:
    static constexpr int kStateWords = 624;

    MTRandom() { Seed(12345); }
    void Seed(uint32_t seed);
    uint32_t NextUInt32();
    int32_t NextInt31() { return static_cast<int32_t>(NextUInt32() >> 1); }

private:
    void Regenerate();

    uint32_t m_aState[kStateWords];
    int m_iLeft = 0;   // words left before the next regeneration
    int m_iNext = 0;   // position of the next word
};

extern MTRandom g_Random;

void MthRandomSeed(uint32_t seed);
int32_t MthRandomInt();   // 0 to 2^31 - 1
float MthRandomUnit();    // 0.000 to 1.000 in steps of 0.001
