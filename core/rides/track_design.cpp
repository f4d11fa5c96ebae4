// Track designs: stand-ins until the track design module is built.
#include "core/rides/track_design.h"

TrackDesign g_TrackDesign;
char g_szTrackDesignName[256];

void TrackDesignPlacementTick() {}

void GameCommandPlaceTrackDesign(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t,
                                 int32_t* cost, int32_t*, int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

void TrackDesignPlacementRidesReset() {}
int TrackDesignListBuild(int, int) { return 0; }
int TrackDesignListBuildUser() { return 0; }
void TrackDesignIndexRebuild(int) {}
const char* TrackDesignListGetName(int) { return kTrackDesignListNoEntry; }
