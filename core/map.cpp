// The map: stand-ins until the tile store is built.
#include "core/map.h"

void MapElementsCompactStep() {}
void MapAnimationsUpdate() {}
