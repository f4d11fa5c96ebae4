// MTRandom: reference MT19937 initialisation, regeneration and tempering.
#include "Shared/BrannicEngine2/MTRandom.h"

// Draws are tempered words from a 624-word state that g_Random shares among the free functions;
// Seed marks it empty, so the first draw regenerates it.
MTRandom g_Random;

void MTRandom::Seed(uint32_t seed)
{
    m_aState[0] = seed;
    for (int i = 1; i < kStateWords; ++i)
        m_aState[i] = 1812433253u * (m_aState[i - 1] ^ (m_aState[i - 1] >> 30)) + static_cast<uint32_t>(i);
    m_iLeft = 0;
    m_iNext = 0;
}

void MTRandom::Regenerate()
{
    constexpr int kM = 397;
    constexpr uint32_t kMatrixA = 0x9908B0DFu;
    // The state is renewed in place: from i = 227 on, the word 397 places ahead wraps round to one
    // already renewed in this pass, so the loop must run upwards.
    for (int i = 0; i < kStateWords; ++i) {
        uint32_t y = (m_aState[i] & 0x80000000u) | (m_aState[(i + 1) % kStateWords] & 0x7FFFFFFFu);
        uint32_t next = m_aState[(i + kM) % kStateWords] ^ (y >> 1);
        if (y & 1u)
            next ^= kMatrixA;
        m_aState[i] = next;
    }
    m_iLeft = kStateWords;
    m_iNext = 0;
}

uint32_t MTRandom::NextUInt32()
{
    if (m_iLeft == 0)
        Regenerate();
    --m_iLeft;
    uint32_t y = m_aState[m_iNext++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

void MthRandomSeed(uint32_t seed)
{
    g_Random.Seed(seed);
}

int32_t MthRandomInt()
{
    return g_Random.NextInt31();
}

// The remainder is 0 to 1000, so both ends can occur: a draw of 2500 leaves 498 and gives 0.498.
float MthRandomUnit()
{
    return static_cast<float>(MthRandomInt() % 1001) * 0.001f;
}
