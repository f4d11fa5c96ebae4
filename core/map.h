// The map of 256 x 256 tiles: the element store and the tile animations.
#pragma once

#include <cstdint>

constexpr uint8_t kPaintModeDesignCapture = 0x01; // only the captured ride's track is drawn
constexpr uint8_t kPaintModeSuppressed = 0x02;    // front-end screens cover the park

extern uint8_t g_bPaintMode; // paint mode byte, read by the element and entity painters

void MapElementsCompactStep(); // one tile of the incremental compaction
void MapAnimationsUpdate();    // runs every listed tile animation once
