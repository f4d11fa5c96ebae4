// A closed ride for the path and entrance tests: no object, station 0 at
// tile (20, 20) and base 14, no entrances or exits yet.
#pragma once

#include <cstring>

#include "core/base/game_command.h"
#include "core/park_state.h"
#include "core/rides/ride_record.h"
#include "core/world/map.h"

inline RideRecord& MakeTestRide(int index)
{
    RideRecord& ride = g_ParkState.park.rides[index];
    std::memset(&ride, 0, sizeof ride);
    ride.type = 1;
    ride.objectIndex = 255;
    for (size_t s = 0; s < kRideStationCount; ++s) {
        ride.stationStarts[s] = kRideTileNull;
        ride.stationEntrances[s] = kRideTileNull;
        ride.stationExits[s] = kRideTileNull;
    }
    ride.stationStarts[0] = RidePackTile(20, 20);
    ride.stationHeights[0] = 14;
    return ride;
}

// The fixtures' rides have no track, and the place command refuses a door that
// opens onto no platform. This lays a one-piece platform on the tile the door
// faces, places the door through the command (a = direction) and takes the
// platform away again, so the fixture's map and ride are as they were.
inline int32_t PlaceDoorOfTracklessRide(int tx, int ty, GameCommandFlags flags, int direction, int ride, int exit,
                                        int station = 0)
{
    constexpr int kStepX[4] = {-1, 0, 1, 0};
    constexpr int kStepY[4] = {0, 1, 0, -1};
    RideRecord& record = g_ParkState.park.rides[ride];
    const int px = tx + kStepX[direction & 3];
    const int py = ty + kStepY[direction & 3];
    const uint16_t start = record.stationStarts[station];
    const int base = record.stationHeights[station];
    record.stationStarts[station] = RidePackTile(px, py);
    MapElement* platform = MapElementInsert(px * 32, py * 32, base, 0x0F);
    platform->typeAndDirection = static_cast<uint8_t>(static_cast<uint8_t>(MapElementType::Track) << 2
                                                      | ((direction + 1) & 3));
    platform->clearanceHeight = static_cast<uint8_t>(base + 2);
    platform->track.trackType = 1;
    platform->track.sequence = static_cast<uint8_t>((station & 7) << 4);
    platform->track.rideIndex = static_cast<uint8_t>(ride);
    const int32_t cost = GameCommandExecute(kCommandPlaceRideEntrance, tx * 32, ty * 32, flags, direction, ride,
                                            exit, station);
    MapElementRemove(platform);
    record.stationStarts[station] = start;
    return cost;
}
