// The map of 256 x 256 tiles: the element store and the tile animations.
#pragma once

void MapElementsCompactStep(); // one tile of the incremental compaction
void MapAnimationsUpdate();    // runs every listed tile animation once
