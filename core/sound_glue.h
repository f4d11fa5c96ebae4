// The game's sound glue between the simulation and the sound manager.
#pragma once

// After a sound option changed: stops what the options now forbid.
void AudioApplySoundOptions();
