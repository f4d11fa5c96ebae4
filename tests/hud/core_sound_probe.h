// Whether the core has the park's sounds muted, for the facade's tests: the
// core's sound header and the engine's name the same sound tables, so a test
// batch cannot include both.
#pragma once

bool CoreParkSoundMuted();
