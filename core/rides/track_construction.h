// Track construction: building one ride's track piece by piece.
#pragma once

void TrackConstructionDrawPreview(); // every simulation tick, also when paused
