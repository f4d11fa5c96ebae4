// The game's sounds: which the park makes, how loud and where.
#pragma once

#include <cstdint>

void AudioUpdateVehicleSounds(); // once per unpaused simulation tick
void AudioUpdateCrowd();         // once per unpaused simulation tick
void AudioUpdateWeather();       // once per unpaused simulation tick
void AudioUpdateTitleMusic();    // once per frame in which ticks ran

// A one-shot sound effect at a map point (z in z units).
void AudioPlayEffectAt(int soundId, int32_t x, int32_t y, int32_t z);

// After a sound option changed: stops what the options now forbid.
void AudioApplySoundOptions();

void AudioReset();   // start-up: every handle free, rain and thunder off
void AudioStopAll(); // a park is left or a mode entered: every sound of the park stops
