// Shared pieces of the track painters.
#include "draw/track_paint_common.h"

uint32_t g_aTrackColours[kTrackColourCount];

void TrackPaintEmpty(const MapElement*, int, int, int) {}
bool TrackPaintHasAdjacentPiece(const MapElement*, int) { return false; }
