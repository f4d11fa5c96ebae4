// What the footpath, path tool and entrance code share about the elements
// beside a path: the flat-ride track pieces paths may join and the clearing of
// small scenery. Not for other modules.
#pragma once

#include <cstdint>

#include "core/base/game_command.h"

struct MapElement;

// The piece belongs to a ride whose type has the flat-ride property.
bool TrackIsFlatRide(const MapElement& track);

// The clearance callback of paths and ride entrances: small scenery in the
// way is removed (in a real apply pass) and its removal price added to a
// running cost, unless it is tall and the park keeps tall scenery.
void PathClearSmallSceneryBegin(int32_t x, int32_t y, GameCommandFlags flags);
int PathClearSmallScenery(MapElement** element);
int32_t PathClearSmallSceneryCost();
void PathClearSmallScenerySetCost(int32_t cost);
