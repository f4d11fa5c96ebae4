// The paths the cars follow over the track pieces, one frame about every map
// unit: where the car is, the way it runs and its up. The track's pictures
// are swept along them, and the painters of cars that hang from their rail
// read the rail's place from them.
//
// Paths are in direction 0, in map units from the origin tile's corner, z
// from the piece's z, as the motion data keeps them.
#pragma once

#include <vector>

#include "draw/vec3.h"

struct PathFrame {
    Vec3 at;
    Vec3 forward;  // unit tangent, the way the cars run
    Vec3 left;     // unit, across the running surface
    Vec3 up;       // unit, out of the running surface (toward the cars)
    double along;  // map units from the piece's start
};

// The path over a track type of the main set, one frame about every map
// unit; empty for a track type without one.
std::vector<PathFrame> TrackPiecePath(int rideType, int trackType);

// A direction turned by quarter turns (0-3) as the pieces' directions turn
// it, and as the view's rotation does.
Vec3 TurnedDirection(Vec3 v, int turns);

// The same path turned to a direction (0-3) about the origin tile's centre,
// as the vehicles turn it.
std::vector<PathFrame> TurnedPath(const std::vector<PathFrame>& path, int direction);

// The frame at a distance along a path, between the two nearest.
PathFrame FrameAt(const std::vector<PathFrame>& path, double along);

// The path of a track type of the main set in direction 0, made once and
// kept (for the painters, every frame).
constexpr int kTrackCarPathRideType = 0; // any ride type of the main set
const std::vector<PathFrame>& TrackCarPath(int trackType);
