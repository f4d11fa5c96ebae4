// Track commands: stand-ins until the track commands are built.
#include "core/rides/track_commands.h"

void GameCommandPlaceTrack(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost,
                           int32_t*, int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

void GameCommandRemoveTrack(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost,
                            int32_t*, int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

void TrackRepairAfterLoad() {}
void RideRecountSpecialPieces() {}
