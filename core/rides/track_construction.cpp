// Track construction: a stand-in until construction is built.
#include "core/rides/track_construction.h"

void TrackConstructionDrawPreview() {}
