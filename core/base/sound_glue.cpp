// Sound glue: stand-ins until the sound glue is built; nothing plays yet.
#include "core/base/sound_glue.h"

void AudioUpdateVehicleSounds() {}
void AudioUpdateCrowd() {}
void AudioUpdateWeather() {}
void AudioUpdateTitleMusic() {}
void AudioApplySoundOptions() {}

void AudioPlayEffectAt(int, int32_t, int32_t, int32_t) {}
void AudioReset() {}
void AudioStopAll() {}
