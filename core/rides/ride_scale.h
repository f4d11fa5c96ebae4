// The scale between the vehicles' units and the units a ride's test results
// are kept in (the ratings, the ride window and the track designs read them).
//
// The vehicles run in map units and ticks: a map unit is a tenth of a metre
// (a tile of 32 units is 3.2 m, a height step of 8 units 0.8 m) and a tick a
// 40th of a second, so one map unit a tick is 4 m/s. A test keeps speeds in
// metres a second and lengths in metres (both 16.16) and times in seconds:
// the scale the ratings' thresholds are written for (a coaster slower than
// 10 m/s is slow). A lift hill speed or a launch speed of n (n chain steps of
// a quarter of a unit a tick) is n m/s, and every speed is shown as 9/4 mph
// (about 1 m/s) a unit.
#pragma once

#include <cstdint>

constexpr int32_t kMapUnitsPerMetre = 10;
constexpr int32_t kRideTicksPerSecond = 40;
constexpr int32_t kRideTicksPerMinute = 60 * kRideTicksPerSecond; // a minute of play (inspections, queue times)
// Metres a second per map unit a tick: the one factor between the two.
constexpr int32_t kRatingsSpeedPerVehicleSpeed = kRideTicksPerSecond / kMapUnitsPerMetre;
static_assert(kRatingsSpeedPerVehicleSpeed * kMapUnitsPerMetre == kRideTicksPerSecond);

// The vehicles' acceleration (16.16 map units a tick, each tick) of one in
// millimetres a second squared, to the nearest.
constexpr int32_t VehicleAccelerationOf(int32_t millimetresPerSecondSquared)
{
    constexpr int64_t kPerTickSquared = int64_t{1000} * kRideTicksPerSecond * kRideTicksPerSecond;
    return static_cast<int32_t>((int64_t{millimetresPerSecondSquared} * kMapUnitsPerMetre * 65536 + kPerTickSquared / 2)
                                / kPerTickSquared);
}
// Gravity on Earth, 9.807 m/s^2: about 0.061 map units a tick each tick.
constexpr int32_t kVehicleGravity = VehicleAccelerationOf(9807);
static_assert(kVehicleGravity == 4017);

// A vehicle's speed (16.16 map units a tick, either way) in 16.16 metres a second.
constexpr uint32_t RatingsSpeedOf(int32_t velocity)
{
    const uint32_t speed = velocity < 0 ? 0u - static_cast<uint32_t>(velocity) : static_cast<uint32_t>(velocity);
    return speed * static_cast<uint32_t>(kRatingsSpeedPerVehicleSpeed);
}
// A distance run (16.16 map units) in 16.16 metres.
constexpr uint32_t RatingsLengthOf(uint64_t mapUnits)
{
    return static_cast<uint32_t>(mapUnits / kMapUnitsPerMetre);
}
// Ticks in whole seconds, to the nearest.
constexpr uint16_t RatingsSecondsOf(uint32_t ticks)
{
    const uint32_t seconds = (ticks + kRideTicksPerSecond / 2) / kRideTicksPerSecond;
    return static_cast<uint16_t>(seconds > 0xFFFF ? 0xFFFF : seconds);
}

// A test's figures in the units they are shown in: the whole part of a speed
// in miles an hour, and a drop's steps of 8 map units in metres. A drop is
// kept to its tenth of a metre (2 steps are 1.6 m), so that shown in feet it
// is not a whole metre short (5 ft, not the 3 ft of 1 m).
constexpr int32_t kRideDropStepUnits = 8;
constexpr uint16_t RideSpeedShown(uint32_t speedWhole) { return static_cast<uint16_t>(speedWhole * 9 / 4); }
constexpr float RideDropMetres(uint8_t steps)
{
    return static_cast<float>(steps * kRideDropStepUnits) / static_cast<float>(kMapUnitsPerMetre);
}
