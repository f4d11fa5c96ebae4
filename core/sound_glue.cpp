// Stand-in until the sound glue exists: nothing plays yet.
#include "core/sound_glue.h"

void AudioApplySoundOptions() {}
