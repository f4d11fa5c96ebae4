// Stand-in until the sound glue exists: nothing plays yet.
#include "core/audio.h"

void AudioApplySoundOptions() {}
