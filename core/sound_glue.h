// The game's sounds: which the park makes, how loud and where.
#pragma once

void AudioUpdateVehicleSounds(); // once per unpaused simulation tick
void AudioUpdateCrowd();         // once per unpaused simulation tick
void AudioUpdateWeather();       // once per unpaused simulation tick
void AudioUpdateTitleMusic();    // once per frame in which ticks ran

// After a sound option changed: stops what the options now forbid.
void AudioApplySoundOptions();
