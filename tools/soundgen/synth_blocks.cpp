// The sound generator's building blocks.
#include "tools/soundgen/synth_blocks.h"

#include <algorithm>
#include <cmath>

// Provides the filters and sound makers that effects and music are layered from. Each maker adds
// to what the buffer already holds, so calls can overlap. Times are in seconds, turned into sample
// positions and cut off at the buffer's end. Kick, snare, hat and click are built from the basic
// tone, noise and bell, and noisy sounds advance the caller's random source, so call order affects
// later sounds.
Biquad Biquad::BandPass(float rate, float centre, float q)
{
    Biquad f;
    const float w = 2.0f * kPi * std::min(centre, rate * 0.45f) / rate;
    const float alpha = std::sin(w) / (2.0f * q);
    const float a0 = 1.0f + alpha;
    f.b0 = alpha / a0;
    f.b1 = 0.0f;
    f.b2 = -alpha / a0;
    f.a1 = -2.0f * std::cos(w) / a0;
    f.a2 = (1.0f - alpha) / a0;
    return f;
}

// The low and high passes differ only in the sign of their odd tap.
Biquad Biquad::Pass(float rate, float cutoff, float q, bool high)
{
    Biquad f;
    // The cutoff is held under half the sample rate, where the filter formula stops working; at
    // 22050 Hz the limit is 9922.5 Hz.
    const float w = 2.0f * kPi * std::min(cutoff, rate * 0.45f) / rate;
    const float alpha = std::sin(w) / (2.0f * q);
    const float c = std::cos(w);
    const float a0 = 1.0f + alpha;
    const float side = high ? 1.0f + c : 1.0f - c;
    f.b0 = side / 2.0f / a0;
    // For the high pass the three input taps sum to zero, so a constant level is removed; for the
    // low pass they sum to a gain of 1 at zero frequency.
    f.b1 = (high ? -side : side) / a0;
    f.b2 = f.b0;
    f.a1 = -2.0f * c / a0;
    f.a2 = (1.0f - alpha) / a0;
    return f;
}

float WaveAt(Wave wave, float phase)
{
    // Keeps just the fraction, so callers may let the phase grow; -0.25 becomes 0.75.
    phase -= std::floor(phase);
    switch (wave) {
    case Wave::Sine: return std::sin(2.0f * kPi * phase);
    case Wave::Square: return phase < 0.5f ? 0.7f : -0.7f;
    case Wave::Saw: return 2.0f * phase - 1.0f;
    case Wave::Triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    }
    return 0.0f;
}

namespace {

// Linear rise over `attack`, linear fall over the last `release` seconds.
float Edges(float t, float length, float attack, float release)
{
    // A zero attack starts at full level without dividing by zero. If attack and release overlap,
    // the two gains multiply.
    float g = attack > 0.0f ? std::min(t / attack, 1.0f) : 1.0f;
    if (release > 0.0f && t > length - release)
        g *= std::max((length - t) / release, 0.0f);
    return g;
}

} // namespace

void AddTone(SynthBuffer& b, float start, float length, float f0, float f1, float amp, Wave wave, float attack,
             float release, float vibratoHz, float vibratoDepth)
{
    const size_t first = b.At(start);
    // The inner min keeps the unsigned subtraction from wrapping when the start lies past the end:
    // start 120 in a buffer of 100 gives count 0.
    const size_t count = std::min(b.At(length), b.samples.size() - std::min(first, b.samples.size()));
    float phase = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) / float(b.rate);
        // The glide covers equal pitch ratios in equal times: from 140 to 45 Hz the halfway point
        // is about 79 Hz. Neither frequency may be zero.
        float f = f0 * std::pow(f1 / f0, t / length);
        if (vibratoHz > 0.0f)
            f *= 1.0f + vibratoDepth * std::sin(2.0f * kPi * vibratoHz * t);
        // Adding up the phase keeps the wave continuous while the pitch moves.
        phase += f / float(b.rate);
        b.samples[first + i] += amp * Edges(t, length, attack, release) * WaveAt(wave, phase);
    }
}

// The filter is taken by value, so its memory changes here without touching the caller's copy.
void AddNoise(SynthBuffer& b, SynthRandom& r, float start, float length, float amp, Biquad filter, float attack,
              float decay)
{
    const size_t first = b.At(start);
    const size_t count = std::min(b.At(length), b.samples.size() - std::min(first, b.samples.size()));
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) / float(b.rate);
        // With a decay the exponential does the fading; without one, a 0.02 second release avoids
        // a click at the end.
        float g = Edges(t, length, attack, decay > 0.0f ? 0.0f : 0.02f);
        if (decay > 0.0f && t > attack)
            g *= std::exp(-(t - attack) / decay);
        b.samples[first + i] += amp * g * filter.Run(r.Signed());
    }
}

void AddBell(SynthBuffer& b, float start, float freq, float amp, float decay, std::initializer_list<float> ratios)
{
    float weight = 1.0f;
    for (float ratio : ratios) {
        // Higher partials die sooner, and each runs for five time constants, by when under 1
        // percent is left. Ratio 4 with decay 0.6 has a constant of 0.3 and lasts 1.5 seconds.
        const float length = std::min(decay * 5.0f / std::sqrt(ratio), float(b.samples.size()) / float(b.rate));
        const size_t first = b.At(start);
        const size_t count = std::min(b.At(length), b.samples.size() - std::min(first, b.samples.size()));
        const float d = decay / std::sqrt(ratio);
        for (size_t i = 0; i < count; ++i) {
            const float t = float(i) / float(b.rate);
            b.samples[first + i] += amp * weight * std::min(t / 0.002f, 1.0f) * std::exp(-t / d) *
                                    std::sin(2.0f * kPi * freq * ratio * t);
        }
        weight *= 0.6f;
    }
}

void AddClick(SynthBuffer& b, SynthRandom& r, float start, float amp, float tone)
{
    // A very short noise burst gives the knock, and the brief bell under it gives the pitch.
    AddNoise(b, r, start, 0.012f, amp, Biquad::BandPass(float(b.rate), tone * 1.5f, 1.2f), 0.0005f, 0.003f);
    AddBell(b, start, tone, amp * 0.5f, 0.01f, {1.0f, 2.3f});
}

void AddVoice(SynthBuffer& b, SynthRandom& r, float start, float length, float f0, float f1, float amp,
              std::initializer_list<float> formants, float vibratoHz, float vibratoDepth, float breath)
{
    // Each formant needs its own filter, as each remembers past samples. They run side by side on
    // one source, and later ones count less: 1, 0.7, 0.49.
    std::vector<Biquad> bands;
    for (float f : formants)
        bands.push_back(Biquad::BandPass(float(b.rate), f, 6.0f));
    const size_t first = b.At(start);
    const size_t count = std::min(b.At(length), b.samples.size() - std::min(first, b.samples.size()));
    float phase = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) / float(b.rate);
        float f = f0 * std::pow(f1 / f0, t / length);
        // The random term shifts the pitch by up to 1 percent on every sample, which roughens the
        // otherwise even saw.
        f *= 1.0f + vibratoDepth * std::sin(2.0f * kPi * vibratoHz * t) + 0.01f * r.Signed();
        phase += f / float(b.rate);
        const float source = WaveAt(Wave::Saw, phase) + breath * r.Signed();
        float out = 0.0f;
        float weight = 1.0f;
        for (Biquad& band : bands) {
            out += weight * band.Run(source);
            weight *= 0.7f;
        }
        b.samples[first + i] += amp * 3.0f * Edges(t, length, 0.03f, 0.08f) * out;
    }
}

void AddKick(SynthBuffer& b, float start, float amp)
{
    // The fast fall in pitch makes the thump.
    AddTone(b, start, 0.25f, 140.0f, 45.0f, amp, Wave::Sine, 0.002f, 0.2f);
}

void AddSnare(SynthBuffer& b, SynthRandom& r, float start, float amp)
{
    AddNoise(b, r, start, 0.2f, amp, Biquad::HighPass(float(b.rate), 1500.0f), 0.001f, 0.05f);
    AddTone(b, start, 0.08f, 220.0f, 180.0f, amp * 0.4f, Wave::Triangle, 0.001f, 0.06f);
}

void AddHat(SynthBuffer& b, SynthRandom& r, float start, float amp)
{
    AddNoise(b, r, start, 0.05f, amp, Biquad::HighPass(float(b.rate), 7000.0f), 0.0005f, 0.015f);
}

void AddPluck(SynthBuffer& b, SynthRandom& r, float start, float length, float freq, float amp)
{
    // The length of the noise loop sets the pitch, rounded down to whole samples: 440 Hz at 22050
    // gives 50 samples, or 441 Hz. At least 2 are needed so that a sample has a neighbour.
    const size_t period = std::max<size_t>(2, size_t(float(b.rate) / freq));
    std::vector<float> line(period);
    for (float& x : line)
        x = r.Signed();
    const size_t first = b.At(start);
    const size_t count = std::min(b.At(length), b.samples.size() - std::min(first, b.samples.size()));
    for (size_t i = 0; i < count; ++i) {
        const size_t at = i % period;
        const float out = line[at];
        // Averaging neighbours dulls the noise into a string-like tone, high parts first. Twice
        // 0.498 is just under 1, so even a constant level dies away.
        line[at] = 0.498f * (out + line[(at + 1) % period]);
        b.samples[first + i] += amp * out;
    }
}

void Reverse(SynthBuffer& b)
{
    // Turns the whole buffer around, so trailing silence moves to the front; layers added
    // afterwards still play forwards.
    std::reverse(b.samples.begin(), b.samples.end());
}
