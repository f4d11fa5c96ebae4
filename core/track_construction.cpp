// Track construction: a stand-in until construction is built.
#include "core/track_construction.h"

void TrackConstructionDrawPreview() {}
