// The building blocks the effects and the music are made of. Times are in
// seconds from the start of the buffer, frequencies in hertz.
#pragma once

#include <initializer_list>

#include "tools/soundgen/sound_synth.h"

enum class Wave { Sine, Square, Saw, Triangle };

constexpr float kPi = 3.14159265358979f;

float WaveAt(Wave wave, float phase); // phase in turns

// A tone sweeping exponentially from f0 to f1, rising over `attack` and
// fading over `release` at its end; optional vibrato.
void AddTone(SynthBuffer& b, float start, float length, float f0, float f1, float amp, Wave wave,
             float attack = 0.005f, float release = 0.02f, float vibratoHz = 0.0f, float vibratoDepth = 0.0f);
// Noise through a filter, with a linear attack and an exponential decay
// (time constant `decay`; 0 holds it until a short fade at the end).
void AddNoise(SynthBuffer& b, SynthRandom& r, float start, float length, float amp, Biquad filter, float attack,
              float decay);
// A struck bell or metal bar: inharmonic partials, each decaying.
void AddBell(SynthBuffer& b, float start, float freq, float amp, float decay,
             std::initializer_list<float> ratios = {1.0f, 2.76f, 5.40f, 8.93f});
// A short click: a burst of filtered noise and a ringing tone.
void AddClick(SynthBuffer& b, SynthRandom& r, float start, float amp, float tone);
// A voice: a buzzing source at a gliding pitch through three formant bands.
void AddVoice(SynthBuffer& b, SynthRandom& r, float start, float length, float f0, float f1, float amp,
              std::initializer_list<float> formants, float vibratoHz = 5.0f, float vibratoDepth = 0.02f,
              float breath = 0.1f);
// Drums for the music.
void AddKick(SynthBuffer& b, float start, float amp);
void AddSnare(SynthBuffer& b, SynthRandom& r, float start, float amp);
void AddHat(SynthBuffer& b, SynthRandom& r, float start, float amp);
// A plucked string (Karplus-Strong): the music's guitars and banjos.
void AddPluck(SynthBuffer& b, SynthRandom& r, float start, float length, float freq, float amp);

void Reverse(SynthBuffer& b);
