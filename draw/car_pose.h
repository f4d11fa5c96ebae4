// How a ride car stands in each attitude its pictures are drawn in, and the
// points of its own frame so turned: the car's art is drawn from these, and
// the vehicle painter reads them to hang a car from its rail.
#pragma once

#include <array>
#include <cmath>

#include "core/rides/ride_object.h"
#include "core/rides/track_tables.h"
#include "draw/vec3.h"

// A car's pitch (nose up for a positive angle), its roll about its length
// (positive lowers its left side) and whether it hangs upside down (drawn
// mirrored in height).
struct CarPose {
    double pitch;
    double roll;
    bool inverted;
};

// The attitudes drawn, in the order of the car's images: level, gentle and
// steep climbs, gentle and steep falls (a gentle slope rises 16 in 32, a
// steep one 64 in 32), banked to the left and to the right (as far as banked
// track leans), upside down; then on end, climbing and falling straight.
constexpr double kCarPoseQuarterTurn = 3.14159265358979323846 / 2;
constexpr std::array<CarPose, kRideVehicleAttitudes + kRideVehicleVerticalAttitudes> kCarPoses = {{
    {0, 0, false},                    // level
    {0.4636476, 0, false},            // gentle climb
    {1.1071487, 0, false},            // steep climb
    {-0.4636476, 0, false},           // gentle fall
    {-1.1071487, 0, false},           // steep fall
    {0, kTrackBankRadians, false},    // banked left
    {0, -kTrackBankRadians, false},   // banked right
    {0, 0, true},                     // upside down
    {kCarPoseQuarterTurn, 0, false},  // on end, climbing
    {-kCarPoseQuarterTurn, 0, false}, // on end, falling
}};

// A point of the car's own frame (u along its heading, across it, up, from
// the car's centre on its path) for a car heading in an image direction (0
// along -x, 8 along +y) in a pose: roll turns it about the car's length,
// then pitch tilts it about its centre.
inline Vec3 CarPosePoint(int heading, const CarPose& pose, double u, double across, double up)
{
    constexpr double kPi = 3.14159265358979323846;
    if (pose.inverted)
        up = -up;
    const double a = heading * 2 * kPi / kRideVehicleHeadings;
    const double fx = -std::cos(a), fy = std::sin(a);
    const double sx = -fy, sy = fx;
    const double cp = std::cos(pose.pitch), sp = std::sin(pose.pitch);
    const double cr = std::cos(pose.roll), sr = std::sin(pose.roll);
    const double v = across * cr - up * sr;
    const double z = across * sr + up * cr;
    const double along = u * cp - z * sp;
    return {fx * along + sx * v, fy * along + sy * v, u * sp + z * cp};
}
