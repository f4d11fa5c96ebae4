// The paths the cars follow over the track pieces, with their frames.
//
//   1. Paths: the motion data
//   2. Frames: heading and pitch from the path, the bank rolled in along it
//   3. The paths, turned and kept
#include "draw/track_path.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/rides/motion_data.h"
#include "core/rides/track_tables.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- 1. Paths: the motion data ----------------------------------------------------------

// A heading's step (0 along -x, 1 +y, 2 +x, 3 -y, 4-7 the diagonals), as the
// track pieces number them.
Vec3 HeadingStep(int heading)
{
    static constexpr int kSteps[8][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    return {static_cast<double>(kSteps[heading & 7][0]), static_cast<double>(kSteps[heading & 7][1]), 0};
}

// The motion data's entries, after the piece's way in (the edge of its tile
// it comes over, or straight under or over its first entry where it comes up
// or down a shaft); the entries are whole map units, so the curve is smoothed
// (its ends held).
std::vector<Vec3> MotionPoints(const TrackPieceEnds& ends, const TrackPieceShape& shape, int trackType)
{
    if (MotionDataGetTrackPath(0) == nullptr)
        MotionDataInit();
    const uint8_t* path = MotionDataGetTrackPath(trackType);
    std::vector<Vec3> points;
    if (path == nullptr)
        return points;
    const int count = MotionDataGetPathLength(path);
    constexpr uint8_t kUpVertical = 10, kDownVertical = 18; // the pieces' slopes
    const bool shaft = shape.startSlope == kUpVertical || shape.startSlope == kDownVertical;
    for (int i = 0; i < count; ++i) {
        MotionEntry e;
        std::memcpy(&e, path + static_cast<size_t>(i) * kMotionEntrySize, sizeof e);
        const Vec3 p = {static_cast<double>(e.x), static_cast<double>(e.y), static_cast<double>(e.z)};
        if (points.empty()) {
            const Vec3 in = HeadingStep(ends.startDirection) * -16;
            points.push_back(shaft ? Vec3{p.x, p.y, static_cast<double>(ends.startZ)}
                                   : Vec3{16 + in.x, 16 + in.y, static_cast<double>(ends.startZ)});
        }
        if (Length(p - points.back()) > 0.01)
            points.push_back(p);
    }
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<Vec3> smooth = points;
        for (size_t i = 1; i + 1 < points.size(); ++i)
            smooth[i] = (points[i - 1] + points[i] * 2 + points[i + 1]) * 0.25;
        points = smooth;
    }
    return points;
}

// ---- 2. Frames: heading and pitch from the path, the bank rolled in along it ---------------

// The roll of a bank about the way ahead (a positive roll lowers the right side).
double BankRoll(uint8_t bank)
{
    switch (bank) {
    case 2: return -kTrackBankRadians;   // left: the left side lower
    case 4: return kTrackBankRadians;
    case 15: return kPi;          // upside down
    default: return 0;
    }
}

// The up of a track upright along forward, its left across the heading
// (used where forward is vertical), rolled by roll.
Vec3 UprightUp(Vec3 forward, Vec3 heading, double roll)
{
    Vec3 left = Cross({0, 0, 1}, forward);
    if (Length(left) < 0.2)
        left = Cross({0, 0, 1}, heading);
    left = Unit(left - forward * Dot(forward, left));
    return TurnedAbout(Cross(forward, left), forward, roll);
}

// Frames by the rotation-minimising rule (the double reflection), so that
// loops turn over as they should; then the difference between where that
// leaves the up at the end and the piece's end bank rolled in evenly along
// the whole piece (a roll, a bank coming in).
std::vector<PathFrame> Frames(const std::vector<Vec3>& points, const TrackPieceEnds& ends, const TrackPieceShape& shape)
{
    std::vector<PathFrame> frames(points.size());
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec3 a = points[i == 0 ? 0 : i - 1], b = points[std::min(i + 1, n - 1)];
        frames[i].at = points[i];
        frames[i].forward = Unit(b - a);
        frames[i].along = i == 0 ? 0 : frames[i - 1].along + Length(points[i] - points[i - 1]);
    }
    frames[0].up = UprightUp(frames[0].forward, HeadingStep(ends.startDirection), BankRoll(shape.startBank));
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vec3 v1 = points[i + 1] - points[i];
        const double c1 = Dot(v1, v1);
        if (c1 < 1e-12) {
            frames[i + 1].up = frames[i].up;
            continue;
        }
        const Vec3 r = frames[i].up - v1 * (2 / c1 * Dot(v1, frames[i].up));
        const Vec3 t = frames[i].forward - v1 * (2 / c1 * Dot(v1, frames[i].forward));
        const Vec3 v2 = frames[i + 1].forward - t;
        const double c2 = Dot(v2, v2);
        frames[i + 1].up = c2 < 1e-12 ? r : r - v2 * (2 / c2 * Dot(v2, r));
    }
    const PathFrame& last = frames.back();
    const Vec3 wanted = UprightUp(last.forward, HeadingStep(ends.endDirection), BankRoll(shape.endBank));
    double residual = std::atan2(Dot(last.forward, Cross(last.up, wanted)), Dot(last.up, wanted));
    // Half a turn either way: the way a piece rolls to turn over is the way
    // it turns, else to the left.
    if (std::fabs(residual) > kPi - 0.2) {
        const Vec3 h0 = HeadingStep(ends.startDirection), h1 = HeadingStep(ends.endDirection);
        residual = Cross(h0, h1).z < -0.1 ? std::fabs(residual) : -std::fabs(residual);
    }
    const double total = std::max(last.along, 1e-6);
    for (PathFrame& f : frames) {
        f.up = Unit(TurnedAbout(f.up, f.forward, residual * f.along / total));
        f.up = Unit(f.up - f.forward * Dot(f.forward, f.up));
        f.left = Cross(f.up, f.forward);
    }
    return frames;
}

Vec3 Lerp(Vec3 a, Vec3 b, double t) { return a + (b - a) * t; }

} // namespace

// ---- 3. The paths, turned and kept ------------------------------------------------------

std::vector<PathFrame> TrackPiecePath(int rideType, int trackType)
{
    const TrackPieceEnds* ends = TrackPieceEndsOf(rideType, trackType);
    const TrackPieceShape* shape = TrackPieceShapeOf(rideType, trackType);
    if (ends == nullptr || shape == nullptr || RideTypeUsesFlatSet(rideType))
        return {};
    const std::vector<Vec3> points = MotionPoints(*ends, *shape, trackType);
    if (points.size() < 2)
        return {};
    return Frames(points, *ends, *shape);
}

Vec3 TurnedDirection(Vec3 v, int turns)
{
    for (int d = 0; d < (turns & 3); ++d)
        v = {v.y, -v.x, v.z};
    return v;
}

std::vector<PathFrame> TurnedPath(const std::vector<PathFrame>& path, int direction)
{
    const auto turn = [direction](Vec3 v, bool point) {
        if (!point)
            return TurnedDirection(v, direction);
        const Vec3 centre = {16, 16, 0};
        return TurnedDirection(v - centre, direction) + centre;
    };
    std::vector<PathFrame> out = path;
    for (PathFrame& f : out) {
        f.at = turn(f.at, true);
        f.forward = turn(f.forward, false);
        f.left = turn(f.left, false);
        f.up = turn(f.up, false);
    }
    return out;
}

PathFrame FrameAt(const std::vector<PathFrame>& path, double along)
{
    auto it = std::lower_bound(path.begin(), path.end(), along,
                               [](const PathFrame& f, double s) { return f.along < s; });
    if (it == path.begin())
        return path.front();
    if (it == path.end())
        return path.back();
    const PathFrame& b = *it;
    const PathFrame& a = *(it - 1);
    const double t = (along - a.along) / std::max(b.along - a.along, 1e-9);
    PathFrame f;
    f.at = Lerp(a.at, b.at, t);
    f.forward = Unit(Lerp(a.forward, b.forward, t));
    f.up = Unit(Lerp(a.up, b.up, t));
    f.left = Unit(Lerp(a.left, b.left, t));
    f.along = along;
    return f;
}

const std::vector<PathFrame>& TrackCarPath(int trackType)
{
    // Made once, for every track type of the main set: the frames depend on
    // nothing but the motion data and the pieces' ends.
    static const std::array<std::vector<PathFrame>, 256> paths = [] {
        std::array<std::vector<PathFrame>, 256> all;
        for (int t = 0; t < 256; ++t)
            all[t] = TrackPiecePath(kTrackCarPathRideType, t);
        return all;
    }();
    return paths[static_cast<size_t>(trackType) & 255];
}
