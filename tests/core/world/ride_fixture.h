// A closed ride for the path and entrance tests: no object, station 0 at
// tile (20, 20) and base 14, no entrances or exits yet.
#pragma once

#include <cstring>

#include "core/park_state.h"
#include "core/rides/ride_record.h"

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
