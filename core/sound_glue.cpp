// Sound glue: stand-ins until the sound glue is built; nothing plays yet.
#include "core/sound_glue.h"

void AudioUpdateVehicleSounds() {}
void AudioUpdateCrowd() {}
void AudioUpdateWeather() {}
void AudioUpdateTitleMusic() {}
void AudioApplySoundOptions() {}
