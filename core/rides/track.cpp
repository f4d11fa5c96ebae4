// Track elements: stand-ins until the track module is built. A ride is taken
// to have track, so nothing is demolished on its account.
#include "core/rides/track.h"

int TrackAnimateTile112(int32_t, int32_t, int32_t) { return 1; }
int TrackAnimateTile113(int32_t, int32_t, int32_t) { return 1; }
int TrackAnimateTile114(int32_t, int32_t, int32_t) { return 1; }
int TrackAnimateTile120(int32_t, int32_t, int32_t) { return 1; }
int TrackAnimateTile173(int32_t, int32_t, int32_t) { return 1; }
bool TrackFindRideStart(int, int32_t*, int32_t*, MapElement**) { return true; }
