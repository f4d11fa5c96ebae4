// The core's mute switch of the park's sounds, read for the facade's tests.
#include "tests/hud/core_sound_probe.h"

#include "core/base/sound_glue.h"

bool CoreParkSoundMuted() { return g_bSoundMuted != 0; }
