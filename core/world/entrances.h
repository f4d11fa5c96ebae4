// Ride entrances and exits and the park entrance: their elements, the park's
// four entrance slots, the commands that place and remove them, the ride
// evacuation, the maze openings and the tile animations.
#pragma once

#include <cstdint>

#include "core/base/game_command.h"

struct MapElement;

// Entrance element (type 4): byte 0 bits 0-1 the direction (ride kinds: the
// side facing the station); data[0] the kind; data[1] bits 0-3 the park
// entrance part, bits 4-6 the station; data[2] the footpath type under a
// park entrance; data[3] the ride.
constexpr uint8_t kEntranceKindRide = 0;
constexpr uint8_t kEntranceKindExit = 1;
constexpr uint8_t kEntranceKindPark = 2;
constexpr int kRideEntranceHeight = 7;  // clearance steps
constexpr int kRideExitHeight = 5;
constexpr int kParkEntranceHeight = 12;
constexpr int kRideEntranceAnimation = 0; // tile animation kinds
constexpr int kParkEntranceAnimation = 3;

// Sides open to paths, relative to the element's direction (bit k: the side
// at direction + k).
uint8_t EntranceOpenings(const MapElement& entrance);

// 12: place a ride entrance (exit 0) or exit (1) at a station; with station
// 255 only checks a spot (the query form: a is then the direction, b the
// height in steps of 16 units).
void RideEntrancePlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t direction, int32_t ride, int32_t exit,
                       int32_t station, int32_t* cost, int32_t*, int32_t*);
// 13: remove the entrance or exit of a station at (x, y).
void RideEntranceRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t ride, int32_t station, int32_t, int32_t,
                        int32_t* cost, int32_t*, int32_t*);
// 36: place a park entrance; height in steps of 16 units.
void ParkEntrancePlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t height, int32_t direction, int32_t,
                       int32_t, int32_t* cost, int32_t*, int32_t*);
// 37: remove the park entrance whose centre is at (x, y, height).
void ParkEntranceRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t height, int32_t, int32_t, int32_t,
                        int32_t* cost, int32_t*, int32_t*);

// Moves everybody on the ride off it, to its exit.
void RideEvictPersons(int ride);
// Open or close the walls of the maze piece an entrance or exit faces.
void MazeOpenForEntrance(const MapElement* entrance, int32_t x, int32_t y);
void MazeCloseForEntrance(const MapElement* entrance, int32_t x, int32_t y);

int RideEntranceAnimate(int32_t x, int32_t y, int32_t baseHeight);         // tile animation kind 0
int ParkEntranceAnimate(int32_t x, int32_t y, int32_t baseHeight);         // tile animation kind 3
// Removes the whole park entrance that this piece belongs to.
void ParkEntranceRemoveAt(MapElement* element, int32_t x, int32_t y);
// The park entrance tool's height (steps of 16 units) and direction at a
// tile, seen in the view's rotation; the tile's surface, or null.
MapElement* ParkEntranceToolHeight(int32_t x, int32_t y, int direction, int32_t* height, int* outDirection);

// Ride entrance styles (a ride's stationStyle).
struct EntranceStyle {
    uint32_t imageBase;
    uint8_t signHeight;   // z units above the base
    uint8_t scrollingMode;
    bool glass;
};
constexpr int kEntranceStyleCount = 12;
extern const EntranceStyle kEntranceStyles[kEntranceStyleCount];
