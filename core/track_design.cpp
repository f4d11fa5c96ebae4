// Track designs: stand-ins until the track design module is built.
#include "core/track_design.h"

void TrackDesignPlacementTick() {}

void GameCommandPlaceTrackDesign(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t,
                                 int32_t* cost, int32_t*, int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

void TrackDesignPlacementRidesReset() {}
