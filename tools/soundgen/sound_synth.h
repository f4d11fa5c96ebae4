// The sound generator: the game's effects and music synthesized from a few
// building blocks (tones, filtered noise, resonant voices, bells, drums),
// deterministically: the same program gives the same samples every run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kEffectRate = 22050;
constexpr int kMusicRate = 22050;

// A deterministic random source (xorshift), one per sound.
class SynthRandom {
public:
    explicit SynthRandom(uint32_t seed) : m_state(seed * 2654435761u + 0x9E3779B9u) { Next(); }
    uint32_t Next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    float Uniform() { return float(Next() >> 8) / float(1 << 24); } // 0 to 1
    float Signed() { return Uniform() * 2.0f - 1.0f; }              // -1 to 1
    float Range(float low, float high) { return low + (high - low) * Uniform(); }

private:
    uint32_t m_state;
};

// Mono float samples at a rate, written into by the building blocks.
struct SynthBuffer {
    int rate;
    std::vector<float> samples;
    SynthBuffer(int sampleRate, float seconds) : rate(sampleRate), samples(size_t(seconds * float(sampleRate)), 0.0f) {}
    size_t At(float seconds) const { return size_t(seconds * float(rate)); }
};

// A two-pole resonant filter (the usual biquad), for formants and bands.
class Biquad {
public:
    static Biquad BandPass(float rate, float centre, float q);
    static Biquad LowPass(float rate, float cutoff, float q = 0.707f) { return Pass(rate, cutoff, q, false); }
    static Biquad HighPass(float rate, float cutoff, float q = 0.707f) { return Pass(rate, cutoff, q, true); }
    float Run(float x)
    {
        const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = x; y2 = y1; y1 = y;
        return y;
    }

private:
    static Biquad Pass(float rate, float cutoff, float q, bool high);
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Interleaved output of one sound.
struct SynthSound {
    int channels = 1;
    int rate = kEffectRate;
    std::vector<float> samples;
};

SynthSound SynthEffect(int id);   // 0-65
SynthSound SynthMusic(int track); // 0-47 (the filled ones)

// 16-bit conversion with the peak brought to `peak` (silence stays silence).
std::vector<int16_t> SynthToPcm16(const SynthSound& sound, float peak);
// An Ogg Vorbis file of the sound, at a fixed quality and stream serial.
std::vector<uint8_t> SynthEncodeOgg(const SynthSound& sound, float quality);
