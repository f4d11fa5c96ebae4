// What the scenery modules (small and large scenery, walls, groups and the
// tools) share and no other module uses.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/base/game_command.h"

struct MapElement;

// Logs why an object of a scenery type is refused; returns false.
bool SceneryRefuseObject(const char* what, const char* why);

constexpr uint8_t kSceneryNoRide = 255; // a sign that names no ride

// The preview handlers' text request: scenery objects have no description
// text, so the buffer is emptied. True when the call asked for text.
bool SceneryPreviewIsText(bool text, char* buffer, size_t capacity);

// The small scenery that a placement in progress clears out of its way:
// its command flags, the tile it clears on and the removal prices counted.
struct SceneryClearing {
    GameCommandFlags flags;
    int32_t x;
    int32_t y;
    int32_t cost;
};
extern SceneryClearing g_SceneryClearing;
void SceneryClearingBegin(GameCommandFlags flags, int32_t x, int32_t y);
// For the clearance callbacks: counts a small scenery element in the way and,
// in a real apply pass, removes it; 0 when tall scenery is kept and it is
// too tall.
int SceneryClearSmall(MapElement** element);

// The start of the removal commands: landscaping, the command position, a
// failed cost; false (error 2214) when the game is paused and the command
// is no ghost.
bool SceneryRemovalBegins(int32_t x, int32_t y, GameCommandFlags flags, int32_t baseHeight, int32_t* cost);
