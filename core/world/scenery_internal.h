// What the scenery modules (small and large scenery, walls, groups and the
// tools) share and no other module uses.
#pragma once

#include <cstdint>

struct ObjectCursor;

// The scenery group slot named by the 16-byte object header at the cursor
// (255 none, or a group that is not loaded); moves past it.
uint8_t SceneryReadGroupHeader(ObjectCursor* cursor);
// Logs why an object of a scenery type is refused; returns false.
bool SceneryRefuseObject(const char* what, const char* why);

// The ride whose track lies on the 3 x 3 tiles around (x, y) near a base
// height, for a sign that shows a ride's name; kSceneryNoRide when none.
// The rides' own nearest-ride search takes this over once it exists.
constexpr uint8_t kSceneryNoRide = 255;
uint8_t SceneryFindRideNear(int32_t x, int32_t y, int32_t baseHeight);
