// The track place and remove commands.
#pragma once

#include <cstdint>

#include "core/base/game_command.h"

// 3: place one track piece; 4: remove one.
void GameCommandPlaceTrack(int32_t x, int32_t y, GameCommandFlags flags, int32_t a, int32_t b, int32_t c, int32_t d,
                           int32_t* cost, int32_t* extra1, int32_t* extra2);
void GameCommandRemoveTrack(int32_t x, int32_t y, GameCommandFlags flags, int32_t a, int32_t b, int32_t c, int32_t d,
                            int32_t* cost, int32_t* extra1, int32_t* extra2);

// Load-time repairs of the track: doubled pieces and lost links, then the
// special-piece counts of every ride.
void TrackRepairAfterLoad();
void RideRecountSpecialPieces();
