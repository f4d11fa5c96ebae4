// Track designs: the placement tool and the design command.
#pragma once

#include <cstdint>

#include "core/base/game_command.h"

void TrackDesignPlacementTick(); // every simulation tick, also when paused

// 47: place the current design; the new ride's index comes back in the first extra value.
void GameCommandPlaceTrackDesign(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t, int32_t, int32_t,
                                 int32_t* cost, int32_t* rideIndex, int32_t*);

// The two rides the design placement remembers are forgotten (after a park is loaded).
void TrackDesignPlacementRidesReset();

// ---- The design list (the designs of one ride type, or the player's own) ------------------
constexpr const char* kTrackDesignListNoEntry = "<<NO TRACK DESIGN AT THIS INDEX";
constexpr int kTrackDesignRideTypeRebuildIfStale = 253; // TrackDesignListBuild: refresh the index only

int TrackDesignListBuild(int rideType, int rideObjectSlot); // the count; 252 and 253 leave it empty
int TrackDesignListBuildUser();                              // the designs of the documents folder
void TrackDesignIndexRebuild(int force);
const char* TrackDesignListGetName(int index);   // kTrackDesignListNoEntry past the end
