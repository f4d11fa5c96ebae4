// The images of flat rides whose painters draw the ride from its object:
// solid boxes turned freely in space (a tumbling gondola, a tilting wheel),
// drawn face by face with the faces toward the viewer, in the order the
// painters read them.
//
// Every drawing is centred on (16, 16) of the anchor tile, where the painters
// anchor the ride's middle. Colours follow the painters' colour words: the
// primary and secondary remap ranges take the structure's or the vehicle's
// two colours; riders are drawn in the remap ranges the painter fills with
// their colours.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "draw/palette.h"
#include "tools/objgen/object_compiler.h"
#include "tools/spritegen/person_model.h"
#include "tools/spritegen/art_colours.h"
#include "tools/spritegen/raster.h"
#include "tools/spritegen/rocking_pod.h"
#include "tools/spritegen/sculpt.h"
#include "tools/spritegen/swing_boat.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Vec {
    double x, y, z;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec Unit(Vec a)
{
    const double length = std::sqrt(Dot(a, a));
    return length > 0 ? a * (1 / length) : a;
}

// A frame in space: an origin and three axes, each point placed as
// origin + u a + v b + w c.
struct Frame {
    Vec origin;
    Vec a, b, c;
    Vec At(double u, double v, double w) const { return origin + a * u + b * v + c * w; }
};

// The frame turned by angle about its own a axis.
Frame Rolled(Frame f, double angle)
{
    const Vec b = f.b * std::cos(angle) + f.c * std::sin(angle);
    const Vec c = f.c * std::cos(angle) - f.b * std::sin(angle);
    f.b = b;
    f.c = c;
    return f;
}

// Rodrigues' turn of v about the unit axis k.
Vec Turned(Vec v, Vec k, double angle)
{
    return v * std::cos(angle) + Cross(k, v) * std::sin(angle) + k * (Dot(k, v) * (1 - std::cos(angle)));
}

// The faces of a box of the frame that look toward the viewer (who looks
// along -(1, 1, 1)), each shaded by where it faces: top faces light, faces
// toward +x lighter than those toward +y.
void SolidBox(Raster& raster, const Frame& f, double u0, double u1, double v0, double v1, double w0, double w1,
              const uint8_t* ramp)
{
    const double us[2] = {u0, u1}, vs[2] = {v0, v1}, ws[2] = {w0, w1};
    Vec corner[8];
    for (int i = 0; i < 8; i++)
        corner[i] = f.At(us[i & 1], vs[(i >> 1) & 1], ws[(i >> 2) & 1]);
    const Vec centre = f.At((u0 + u1) / 2, (v0 + v1) / 2, (w0 + w1) / 2);
    static constexpr std::array<std::array<int, 4>, 6> kFaces = {{
        {0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6},
    }};
    for (const auto& face : kFaces) {
        const Vec p0 = corner[face[0]], p1 = corner[face[1]], p2 = corner[face[2]], p3 = corner[face[3]];
        Vec normal = Unit(Cross(p1 - p0, p3 - p0));
        const Vec middle = (p0 + p1 + p2 + p3) * 0.25;
        if (Dot(normal, middle - centre) < 0)
            normal = normal * -1;
        if (Dot(normal, {1, 1, 1}) <= 1e-6)
            continue;
        const int shade = std::clamp(static_cast<int>(std::lround(4 + 3 * normal.x + 6 * normal.z)), 1, 11);
        raster.FillPolygon({{p0.x, p0.y, p0.z}, {p1.x, p1.y, p1.z}, {p2.x, p2.y, p2.z}, {p3.x, p3.y, p3.z}},
                           ramp[shade]);
    }
}

// A beam of square section from a to b.
void Beam(Raster& raster, Vec a, Vec b, double half, const uint8_t* ramp)
{
    const Vec along = b - a;
    const double length = std::sqrt(Dot(along, along));
    if (length <= 0)
        return;
    const Vec u = along * (1 / length);
    Vec side = Cross(u, {0, 0, 1});
    if (Dot(side, side) < 1e-6)
        side = {1, 0, 0};
    side = Unit(side);
    const Frame f{a, u, side, Cross(u, side)};
    SolidBox(raster, f, 0, length, -half, half, -half, half, ramp);
}

const Vec kCentre = {16, 16, 0};

Vec3 V3(Vec v) { return {v.x, v.y, v.z}; }

// The riders of these rides are the park's people made small: the seats are
// set close.
constexpr double kRiderScale = 0.45;

// A box of the frame that hides the riders behind it without being drawn.
void Occluder(Sculpt& sculpt, const Frame& f, double u0, double u1, double v0, double v1, double w0, double w1)
{
    sculpt.OrientedBox(V3(f.At((u0 + u1) / 2, (v0 + v1) / 2, (w0 + w1) / 2)), V3(f.a * ((u1 - u0) / 2)),
                       V3(f.b * ((v1 - v0) / 2)), V3(f.c * ((w1 - w0) / 2)), Surface{});
}

// A rider seated at (u, v) of the frame on a seat at height w, facing the
// frame's direction `facing`, hands on the restraint in front, its shirt in
// the given remap range.
void SeatedRider(Sculpt& sculpt, const Frame& f, double u, double v, double w, Vec facing, const uint8_t* shirt)
{
    BodyFrame body;
    body.scale = kRiderScale;
    body.forward = V3(Unit(facing));
    body.up = V3(f.c);
    body.left = Cross(body.up, body.forward);
    body.origin = V3(f.At(u, v, w)) - body.up * (kRiderHipHeight * kRiderScale);
    PersonBuild(sculpt, body, RiderPose(), RiderLook(shirt, SkinRamp(), ColourRamp(24)));
}
const uint8_t* Dark() { return ColourRamp(0); }

// ---- The tumbler: a row of seats turning between two arms that swing round a high axle ---------

// The painter's offsets of the gondola (sideways, height) for each of the 48
// frames of the arms' circle; the arms are drawn to the gondola's axle.
constexpr int kTumblerFrames = 48;
constexpr int8_t kTumblerHeight[kTumblerFrames] = {
    -10, -10, -9, -7, -4, -1, 2, 6, 11, 16, 21, 26, 31, 37, 42, 47, 52, 57, 61, 64, 67, 70, 72, 73,
    73, 73, 72, 70, 67, 64, 61, 57, 52, 47, 42, 37, 31, 26, 21, 16, 11, 6, 2, -1, -4, -7, -9, -10,
};
constexpr int8_t kTumblerSide[kTumblerFrames] = {
    0, 4, 9, 13, 17, 21, 24, 27, 29, 31, 33, 34, 34, 34, 33, 31, 29, 27, 24, 21, 17, 13, 9, 4,
    0, -3, -8, -12, -16, -20, -23, -26, -28, -30, -32, -33, -33, -33, -32, -30, -28, -26, -23, -20, -16, -12, -8, -3,
};
constexpr double kGondolaAxle = 10;   // the gondola's axle above its anchor
constexpr double kTumblerAxle = 41.5; // the arms' axle above the structure's anchor
constexpr double kArmOffset = 12;     // the arms either side of the middle
constexpr int kTumblerSeatPairs = 4;

// The gondola's frame for direction d (its axle along y for 0 and 2, along x
// for 1 and 3) turned by angle about its axle.
Frame GondolaFrame(int d, double angle)
{
    const bool alongY = (d & 1) != 0;
    const double sense = d >= 2 ? -1 : 1;
    const Vec axle = alongY ? Vec{sense, 0, 0} : Vec{0, sense, 0};
    const Vec facing = alongY ? Vec{0, -sense, 0} : Vec{sense, 0, 0};
    return Rolled(Frame{{16, 16, kGondolaAxle}, axle, facing, {0, 0, 1}}, angle);
}

// The gondola: its floor frame, the seat row, seat backs and the restraints
// (raised by opening 0-3), in the vehicle's two colours.
void DrawGondola(Raster& raster, const Frame& f, int opening)
{
    SolidBox(raster, f, -12, 12, -5, 5, -7, -5, Dark());
    SolidBox(raster, f, -13, -11, -5, 5, -7, 6, RemapRamp());
    SolidBox(raster, f, 11, 13, -5, 5, -7, 6, RemapRamp());
    SolidBox(raster, f, -11, 11, -1, 4, -5, 0, RemapRamp());
    SolidBox(raster, f, -11, 11, 3, 5, -5, 8, SecondaryRemapRamp());
    for (int i = 0; i < kTumblerSeatPairs; i++) {
        const double u = -8.25 + 5.5 * i;
        const double lift = 3.0 * opening;
        SolidBox(raster, f, u - 1, u + 1, -2 + lift / 2, 0 + lift / 2, 2 + lift, 6 + lift, SecondaryRemapRamp());
    }
}

// Seat pair k of the gondola: two riders, the first in the primary range,
// the second in the secondary.
void DrawTumblerRiders(Raster& raster, const Frame& f, int k)
{
    Sculpt sculpt;
    Occluder(sculpt, f, -12, 12, -5, 5, -7, -5);
    Occluder(sculpt, f, -11, 11, -1, 4, -5, 0);
    Occluder(sculpt, f, -11, 11, 3, 5, -5, 8);
    const double u = -8.25 + 5.5 * k;
    for (int r = 0; r < 2; r++)
        SeatedRider(sculpt, f, u + (r == 0 ? -1.4 : 1.4), 1.6, 0, f.b * -1, r == 0 ? RemapRamp() : SecondaryRemapRamp());
    sculpt.RenderInto(raster, {});
}

// The arm on one side at a frame: from the axle to the gondola's axle.
void DrawTumblerArm(Raster& raster, bool alongY, double offset, int frame)
{
    const double side = kTumblerSide[frame];
    const double height = kTumblerHeight[frame] + kGondolaAxle;
    const Vec axle = alongY ? Vec{16 + offset, 16, kTumblerAxle} : Vec{16, 16 + offset, kTumblerAxle};
    const Vec end = alongY ? Vec{16 + offset, 16 + side, height} : Vec{16 - side, 16 + offset, height};
    Beam(raster, axle, end, 1.6, SecondaryRemapRamp());
    Beam(raster, axle + Vec{-1, -1, 0}, axle + Vec{1, 1, 0}, 2.5, Dark());
}

// An A-shaped support standing across the axle's end.
void DrawTumblerSupport(Raster& raster, bool alongY, double offset)
{
    const auto at = [&](double along, double z) {
        return alongY ? Vec{16 + offset, 16 + along, z} : Vec{16 + along, 16 + offset, z};
    };
    Beam(raster, at(-16, 0), at(0, kTumblerAxle + 2), 1.8, RemapRamp());
    Beam(raster, at(16, 0), at(0, kTumblerAxle + 2), 1.8, RemapRamp());
    Beam(raster, at(-9, 18), at(9, 18), 1.2, SecondaryRemapRamp());
}

// 576 images: the gondola by direction (4) and turn (16); opened by direction
// (4) and stage (3); for each of those 76, four seat pairs of riders; the back
// arm and the front arm by axle (along y, along x) and frame (48); the back
// and front supports by axle.
void TumblerImages(std::vector<SpriteImage>* out)
{
    std::vector<Frame> gondolas;
    std::vector<int> openings;
    for (int d = 0; d < 4; d++)
        for (int s = 0; s < 16; s++) {
            gondolas.push_back(GondolaFrame(d, 2 * kPi * s / 16));
            openings.push_back(0);
        }
    for (int d = 0; d < 4; d++)
        for (int stage = 0; stage < 3; stage++) {
            gondolas.push_back(GondolaFrame(d, 0));
            openings.push_back(stage + 1);
        }
    for (size_t i = 0; i < gondolas.size(); i++) {
        Raster raster;
        DrawGondola(raster, gondolas[i], openings[i]);
        out->push_back(raster.ToSprite());
    }
    for (int k = 0; k < kTumblerSeatPairs; k++)
        for (const Frame& f : gondolas) {
            Raster raster;
            DrawTumblerRiders(raster, f, k);
            out->push_back(raster.ToSprite());
        }
    for (double offset : {-kArmOffset, kArmOffset})
        for (bool alongY : {false, true})
            for (int frame = 0; frame < kTumblerFrames; frame++) {
                Raster raster;
                DrawTumblerArm(raster, alongY, offset, frame);
                out->push_back(raster.ToSprite());
            }
    for (bool alongY : {false, true})
        for (double offset : {-kArmOffset - 3, kArmOffset + 3}) {
            Raster raster;
            DrawTumblerSupport(raster, alongY, offset);
            out->push_back(raster.ToSprite());
        }
}

// ---- The carpet: a long platform of seats that swings level on its arms ------------------------

constexpr int kCarpetRiderPairs = 5;

Frame CarpetFrame(int d)
{
    const bool alongY = (d & 1) != 0;
    return Frame{kCentre, alongY ? Vec{0, 1, 0} : Vec{1, 0, 0}, alongY ? Vec{1, 0, 0} : Vec{0, 1, 0}, {0, 0, 1}};
}

// 24 images: the platform by direction, then five rider pairs by direction.
void CarpetImages(std::vector<SpriteImage>* out)
{
    for (int d = 0; d < 4; d++) {
        const Frame f = CarpetFrame(d);
        Raster raster;
        SolidBox(raster, f, -17, 17, -7, 7, -2, 0, Dark());
        SolidBox(raster, f, -16, 16, -6.5, 6.5, 0, 2, RemapRamp());
        for (double v : {-6.5, 5.5})
            SolidBox(raster, f, -16, 16, v, v + 1, 2, 4, SecondaryRemapRamp());
        for (int k = 0; k < kCarpetRiderPairs; k++)
            SolidBox(raster, f, -13 + 6.5 * k - 1, -13 + 6.5 * k + 1, -5, 5, 2, 5, SecondaryRemapRamp());
        out->push_back(raster.ToSprite());
    }
    for (int k = 0; k < kCarpetRiderPairs; k++)
        for (int d = 0; d < 4; d++) {
            const Frame f = CarpetFrame(d);
            Raster raster;
            Sculpt sculpt;
            Occluder(sculpt, f, -17, 17, -7, 7, -2, 2);
            for (int seat = 0; seat < kCarpetRiderPairs; seat++)
                Occluder(sculpt, f, -13 + 6.5 * seat - 1, -13 + 6.5 * seat + 1, -5, 5, 2, 5);
            const double u = -13 + 6.5 * k + 2.0;
            for (int r = 0; r < 2; r++)
                SeatedRider(sculpt, f, u, r == 0 ? -2.5 : 2.5, 2.5, f.a, r == 0 ? RemapRamp() : SecondaryRemapRamp());
            sculpt.RenderInto(raster, {});
            out->push_back(raster.ToSprite());
        }
}

// ---- The pinwheel: a ring of cars on a wheel that spins and tilts up on its tower --------------

constexpr int kWheelFrames = 49;      // tilt 0 (flat) to 48 (steepest)
constexpr int kWheelCars = 16;
constexpr int kWheelRiderFrames = 3;  // riders are drawn on the flattest frames only
constexpr double kWheelRadius = 44;
constexpr double kWheelHeight = 14;
constexpr double kWheelTilt = 1.05;   // radians at frame 48

struct Wheel {
    Vec hub;
    Vec axis;  // the wheel's own up
    Vec first; // toward car 0
};

// The wheel at tilt frame t, its tilt leaning toward quarter q.
Wheel WheelAt(int t, int q)
{
    const double tilt = kWheelTilt * t / (kWheelFrames - 1);
    const double phi = kPi / 2 * q;
    const Vec hinge = {std::cos(phi), std::sin(phi), 0};
    Wheel w;
    w.hub = kCentre + Vec{0, 0, kWheelHeight + 18 * tilt};
    w.axis = Turned({0, 0, 1}, hinge, tilt);
    w.first = Turned({-std::sin(phi), std::cos(phi), 0}, hinge, tilt);
    return w;
}

// The frame of car c: its length along the rim, its side toward the hub.
Frame WheelCar(const Wheel& w, int c)
{
    const double angle = 2 * kPi * c / kWheelCars;
    const Vec out = Turned(w.first, w.axis, angle);
    const Vec along = Cross(w.axis, out);
    return Frame{w.hub + out * kWheelRadius, along, out, w.axis};
}

double Depth(Vec p) { return p.x + p.y + p.z; }

// One image: the tower, then the wheel's arms and cars from the farthest to
// the nearest.
void DrawWheel(Raster& raster, const Wheel& w)
{
    Beam(raster, kCentre + Vec{0, 0, 0}, w.hub, 4, Dark());
    std::vector<int> order(kWheelCars);
    for (int c = 0; c < kWheelCars; c++)
        order[c] = c;
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return Depth(WheelCar(w, a).origin) < Depth(WheelCar(w, b).origin); });
    SolidBox(raster, Frame{w.hub, Unit(w.first), Cross(w.axis, w.first), w.axis}, -7, 7, -7, 7, -2, 2,
             SecondaryRemapRamp());
    for (int c : order) {
        const Frame car = WheelCar(w, c);
        Beam(raster, w.hub, car.origin, 1, SecondaryRemapRamp());
        SolidBox(raster, car, -4, 4, -3.5, 3.5, 0, 2, Dark());
        SolidBox(raster, car, -3.5, 3.5, -3, 3, 2, 6, RemapRamp());
        SolidBox(raster, car, -3.5, 3.5, 2, 3, 2, 8, SecondaryRemapRamp());
    }
}

// 244 images: the wheel by tilt frame (49) and quarter (4); then, for the
// three flattest frames, the rider of each car (16, car 4 j + m at 4 j + m),
// drawn in the primary range.
void PinwheelImages(std::vector<SpriteImage>* out)
{
    for (int t = 0; t < kWheelFrames; t++)
        for (int q = 0; q < 4; q++) {
            Raster raster;
            DrawWheel(raster, WheelAt(t, q));
            out->push_back(raster.ToSprite());
        }
    for (int t = 0; t < kWheelRiderFrames; t++)
        for (int c = 0; c < kWheelCars; c++) {
            const Frame car = WheelCar(WheelAt(t, 0), c);
            Raster raster;
            Sculpt sculpt;
            Occluder(sculpt, car, -4, 4, -3.5, 3.5, 0, 6);
            Occluder(sculpt, car, -3.5, 3.5, 2, 3, 2, 8);
            SeatedRider(sculpt, car, 0, 0.4, 6, car.b * -1, RemapRamp());
            sculpt.RenderInto(raster, {});
            out->push_back(raster.ToSprite());
        }
}

// ---- The whirl: nine two-seat cars on arms round a turning hub ----------------------------------

constexpr int kWhirlPositions = 216;   // the riders' positions round the hub
constexpr int kWhirlCars = 9;          // one car every 24 positions
constexpr double kWhirlHub = 14;       // the hub's height
constexpr double kWhirlReach = 12;     // the cars' distance from the hub

// The frame of the car at position p: its length across the arm, its side toward the hub.
Frame WhirlCar(int p)
{
    const double angle = 2 * kPi * p / kWhirlPositions;
    const Vec out = {std::cos(angle), std::sin(angle), 0};
    return Frame{kCentre + Vec{0, 0, kWhirlHub} + out * kWhirlReach, {-out.y, out.x, 0}, out, {0, 0, 1}};
}

void DrawWhirlCar(Raster& raster, const Frame& car)
{
    SolidBox(raster, car, -3.5, 3.5, -2.5, 2.5, -2, 0, Dark());
    SolidBox(raster, car, -3.5, 3.5, -2.5, 2.5, 0, 3, RemapRamp());
    SolidBox(raster, car, -3.5, 3.5, 1.5, 2.5, 3, 6, SecondaryRemapRamp());
}

void WhirlRiders(Raster& raster, const Frame& car, const uint8_t* shirt);

// The hub with its nine cars from position f round it, the farthest first;
// with a shirt colour, each car's riders in it.
void DrawWhirl(Raster& raster, int f, const uint8_t* shirt)
{
    Beam(raster, kCentre, kCentre + Vec{0, 0, kWhirlHub + 2}, 3, Dark());
    std::vector<int> cars;
    for (int m = 0; m < kWhirlCars; m++)
        cars.push_back(f + m * kWhirlPositions / kWhirlCars);
    std::sort(cars.begin(), cars.end(), [](int a, int b) { return Depth(WhirlCar(a).origin) < Depth(WhirlCar(b).origin); });
    for (int p : cars) {
        const Frame car = WhirlCar(p);
        Beam(raster, kCentre + Vec{0, 0, kWhirlHub}, car.origin, 0.8, SecondaryRemapRamp());
        DrawWhirlCar(raster, car);
        if (shirt != nullptr)
            WhirlRiders(raster, car, shirt);
    }
}

// 240 images: the hub with its nine cars at each of the 24 positions that
// repeat round it, then the two riders of a car at each of the 216 positions.
void WhirlImages(std::vector<SpriteImage>* out)
{
    for (int f = 0; f < kWhirlPositions / kWhirlCars; f++) {
        Raster raster;
        DrawWhirl(raster, f, nullptr);
        out->push_back(raster.ToSprite());
    }
    for (int p = 0; p < kWhirlPositions; p++) {
        const Frame car = WhirlCar(p);
        Raster raster;
        Sculpt sculpt;
        Occluder(sculpt, car, -3.5, 3.5, -2.5, 2.5, -2, 3);
        Occluder(sculpt, car, -3.5, 3.5, 1.5, 2.5, 3, 6);
        for (int r = 0; r < 2; r++)
            SeatedRider(sculpt, car, r == 0 ? -1.6 : 1.6, -0.5, 2.5, car.b * -1, r == 0 ? RemapRamp() : SecondaryRemapRamp());
        sculpt.RenderInto(raster, {});
        out->push_back(raster.ToSprite());
    }
}

// ---- The barge: a long boat of benches swinging from a high pivot ------------------------------

constexpr int kBargeSwings = 18;       // at rest, eight steps to one side, then eight to the other
constexpr int kBargeBenches = 8;
constexpr double kBargePivot = kSwingBoatPivotZ;
constexpr double kBargeArm = kSwingBoatArm;
constexpr double kBargeStep = 0.16;    // radians a swing step

// The boat's frame swung by angle (radians), swinging along y (alongY) or x.
Frame BoatFrameAt(double angle, bool alongY)
{
    const Vec along = alongY ? Vec{0, std::cos(angle), std::sin(angle)} : Vec{std::cos(angle), 0, std::sin(angle)};
    const Vec down = alongY ? Vec{0, std::sin(angle), -std::cos(angle)} : Vec{std::sin(angle), 0, -std::cos(angle)};
    const Vec side = alongY ? Vec{1, 0, 0} : Vec{0, 1, 0};
    return Frame{kCentre + Vec{0, 0, kBargePivot} + down * kBargeArm, along, side, down * -1};
}

// The boat's frame at swing position i, swinging along y (alongY) or x.
Frame BargeFrame(int i, bool alongY)
{
    return BoatFrameAt(i == 0 || i == 9 ? 0 : i < 9 ? i * kBargeStep : -(i - 9) * kBargeStep, alongY);
}

double BenchAt(int j) { return -21 + 6 * j; }

void DrawBarge(Raster& raster, const Frame& f)
{
    SolidBox(raster, f, -30, 30, -7, 7, -6, -2, Dark());
    SolidBox(raster, f, -32, 32, -7, 7, -2, 2, RemapRamp());
    for (double v : {-7.0, 6.0})
        SolidBox(raster, f, -30, 30, v, v + 1, 2, 5, SecondaryRemapRamp());
    for (int j = 0; j < kBargeBenches; j++)
        SolidBox(raster, f, BenchAt(j) - 1, BenchAt(j) + 1, -6, 6, 2, 4, SecondaryRemapRamp());
}

// The boat on the arms it hangs from, from the axle between the frames' tops.
SpriteImage BoatOnArms(const Frame& f)
{
    Raster raster;
    for (double v : {-1.0, 1.0})
        Beam(raster, kCentre + Vec{0, 0, kBargePivot} + f.b * (v * kSwingBoatFrameSide), f.At(0, 7 * v, 0), 1.2,
             SecondaryRemapRamp());
    DrawBarge(raster, f);
    return raster.ToSprite();
}

// 324 images: for each swing position the boat swinging along x on its
// arms and its eight benches of riders, then the same along y.
void BargeImages(std::vector<SpriteImage>* out)
{
    for (int i = 0; i < kBargeSwings; i++)
        for (bool alongY : {false, true}) {
            const Frame f = BargeFrame(i, alongY);
            out->push_back(BoatOnArms(f));
            for (int j = 0; j < kBargeBenches; j++) {
                Raster riders;
                Sculpt sculpt;
                Occluder(sculpt, f, -32, 32, -7, 7, -6, 2);
                for (int r = 0; r < 2; r++)
                    SeatedRider(sculpt, f, BenchAt(j) + 1.5, r == 0 ? -2.5 : 2.5, 4, f.a * -1,
                                r == 0 ? RemapRamp() : SecondaryRemapRamp());
                sculpt.RenderInto(riders, {});
                out->push_back(riders.ToSprite());
            }
        }
}

// ---- The looper: the boat swung right round its pivot -------------------------------------------

constexpr int kLooperPositions = 72;       // round the circle
constexpr uint32_t kLooperRestAlongY = 16;  // the boat at rest swinging along y; along x it is image 0
constexpr uint32_t kLooperCircle = 30;      // + 2 p (+ 1 along y): the boat at position p of the circle
constexpr uint32_t kLooperImages = kLooperCircle + 2 * kLooperPositions;

// 174 images: the boat at rest along x (0) and along y (16), and at each
// position round the circle along x and along y (30 + 2 p, + 1); the images
// between are empty.
void LooperImages(std::vector<SpriteImage>* out)
{
    const size_t first = out->size();
    out->resize(first + kLooperImages, SpriteImageEmpty());
    for (bool alongY : {false, true}) {
        (*out)[first + (alongY ? kLooperRestAlongY : 0)] = BoatOnArms(BoatFrameAt(0, alongY));
        for (int p = 0; p < kLooperPositions; p++)
            (*out)[first + kLooperCircle + 2 * static_cast<uint32_t>(p) + (alongY ? 1 : 0)] =
                BoatOnArms(BoatFrameAt(p * 2 * 3.14159265358979 / kLooperPositions, alongY));
    }
}

// ---- The rocking pod: a round cabin hung from the hub of a squat frame ------------------------

constexpr int kPodFrames = 4;
constexpr int kPodSides = 8;

// The cabin hung from the hub for direction d at frame f: turned a sixteenth
// of a turn a frame, rocked out and back about the direction's axis, its door
// facing the direction at rest.
Frame PodCabinFrame(int d, int f)
{
    static constexpr double kRock[kPodFrames] = {0, 0.12, 0, -0.12};
    const double spin = d * kPi / 2 + f * kPi / 8;
    const Vec axis = (d & 1) != 0 ? Vec{0, 1, 0} : Vec{1, 0, 0};
    const double rock = kRock[f];
    return Frame{Vec{16, 16, kPodPivotZ}, Turned({std::cos(spin), std::sin(spin), 0}, axis, rock),
                 Turned({-std::sin(spin), std::cos(spin), 0}, axis, rock), Turned({0, 0, 1}, axis, rock)};
}

// A ring of kPodSides faces about the frame's c axis from radius r0 at height
// w0 to r1 at w1 (a drum, or a roof when r1 is smaller), side i in side(i),
// the top closed in `top` when it has one; only the faces toward the viewer.
void PodRing(Raster& raster, const Frame& f, double r0, double w0, double r1, double w1,
             const std::function<const uint8_t*(int)>& side, const uint8_t* top)
{
    const auto at = [&](double r, int i, double w) {
        const double t = (i + 0.5) * 2 * kPi / kPodSides;
        return f.At(r * std::cos(t), r * std::sin(t), w);
    };
    const auto fill = [&](const std::vector<Vec>& p, Vec outward, const uint8_t* ramp) {
        const Vec n = Unit(Cross(p[1] - p[0], p[p.size() - 1] - p[0]));
        const Vec normal = Dot(n, outward) < 0 ? n * -1 : n;
        if (Dot(normal, {1, 1, 1}) <= 1e-6)
            return;
        const int shade = std::clamp(static_cast<int>(std::lround(4 + 3 * normal.x + 6 * normal.z)), 1, 11);
        std::vector<Point3> points;
        for (const Vec& v : p)
            points.push_back({v.x, v.y, v.z});
        raster.FillPolygon(points, ramp[shade]);
    };
    for (int i = 0; i < kPodSides; i++) {
        const Vec middle = (at(r0, i, w0) + at(r0, i + 1, w0) + at(r1, i, w1) + at(r1, i + 1, w1)) * 0.25;
        fill({at(r0, i, w0), at(r0, i + 1, w0), at(r1, i + 1, w1), at(r1, i, w1)}, middle - f.At(0, 0, (w0 + w1) / 2),
             side(i));
    }
    if (top != nullptr && r1 > 0) {
        std::vector<Vec> cap;
        for (int i = 0; i < kPodSides; i++)
            cap.push_back(at(r1, i, w1));
        fill(cap, f.c, top);
    }
}

// The cabin: the rod from the hub, a skirt in the trim colour, the band of
// windows between panels of the body's colour (its door in the trim
// colour), the body's top band and the roof.
void DrawPodCabin(Raster& raster, const Frame& f)
{
    const double bottom = kPodCabinBottom - kPodPivotZ, top = kPodCabinTop - kPodPivotZ;
    Beam(raster, f.At(0, 0, top + 3.5), f.At(0, 0, -1.8), 0.6, Dark());
    const auto all = [](const uint8_t* ramp) { return [ramp](int) { return ramp; }; };
    PodRing(raster, f, kPodCabinRadius - 1, bottom, kPodCabinRadius, bottom + 3, all(SecondaryRemapRamp()), nullptr);
    PodRing(raster, f, kPodCabinRadius, bottom + 3, kPodCabinRadius, top - 2,
            [](int i) { return i == 0 ? SecondaryRemapRamp() : i % 2 == 0 ? RemapRamp() : ColourRamp(kIcyBlue); },
            nullptr);
    PodRing(raster, f, kPodCabinRadius, top - 2, kPodCabinRadius, top, all(RemapRamp()), RemapRamp());
    PodRing(raster, f, kPodCabinRadius + 0.8, top, 1.2, top + 4, all(SecondaryRemapRamp()), SecondaryRemapRamp());
}

// 16 images: the cabin by direction (4) at each of its frames (4), 4 f + d,
// as the painter reads them.
void PodImages(std::vector<SpriteImage>* out)
{
    for (int f = 0; f < kPodFrames; f++)
        for (int d = 0; d < 4; d++) {
            Raster raster;
            DrawPodCabin(raster, PodCabinFrame(d, f));
            out->push_back(raster.ToSprite());
        }
}

constexpr const char* kUnknownKind =
    "\"flat_ride\" is none of \"tumbler\", \"carpet\", \"pinwheel\", \"whirl\", \"barge\", \"looper\" or \"pod\"";

// ---- Previews: each ride whole, as it stands turning in the park ------------------------------

// A pair of riders on each seat row of a frame, in the preview's shirts.
void PreviewRiders(Raster& raster, const Frame& f, const std::vector<std::array<double, 3>>& seats, Vec facing,
                   const std::vector<std::array<double, 6>>& occluders, const uint8_t* shirt)
{
    Sculpt sculpt;
    for (const auto& o : occluders)
        Occluder(sculpt, f, o[0], o[1], o[2], o[3], o[4], o[5]);
    for (const auto& seat : seats)
        SeatedRider(sculpt, f, seat[0], seat[1], seat[2], facing, shirt);
    sculpt.RenderInto(raster, {});
}

// A whirl car's two riders.
void WhirlRiders(Raster& raster, const Frame& car, const uint8_t* shirt)
{
    PreviewRiders(raster, car, {{-1.6, -0.5, 2.5}, {1.6, -0.5, 2.5}}, car.b * -1,
                  {{-3.5, 3.5, -2.5, 2.5, -2, 3}, {-3.5, 3.5, 1.5, 2.5, 3, 6}}, shirt);
}

// The gondola high on its swing, its riders facing the viewer, between its
// arms and supports.
void TumblerPreview(Raster& raster, const uint8_t* shirt)
{
    constexpr int kFrame = 15;
    DrawTumblerSupport(raster, false, -kArmOffset - 3);
    DrawTumblerArm(raster, false, -kArmOffset, kFrame);
    Frame gondola = GondolaFrame(2, 0);
    gondola.origin = Vec{16.0 - kTumblerSide[kFrame], 16, kTumblerHeight[kFrame] + kGondolaAxle};
    DrawGondola(raster, gondola, 0);
    for (int k = 0; k < kTumblerSeatPairs; k++)
        PreviewRiders(raster, gondola, {{-8.25 + 5.5 * k - 1.4, 1.6, 0}, {-8.25 + 5.5 * k + 1.4, 1.6, 0}},
                      gondola.b * -1, {{-12, 12, -5, 5, -7, -5}, {-11, 11, -1, 4, -5, 0}, {-11, 11, 3, 5, -5, 8}},
                      shirt);
    DrawTumblerArm(raster, false, kArmOffset, kFrame);
    DrawTumblerSupport(raster, false, kArmOffset + 3);
}

// An A-frame at each end of a pivot along x, the arms down to what swings.
void SwingFrames(Raster& raster, double pivot, double reach, double spread, const Vec& low0, const Vec& low1)
{
    for (double y : {16.0 - spread, 16.0 + spread}) {
        Beam(raster, {16 - reach, y, 0}, {16, y, pivot + 2}, 1.6, RemapRamp());
        Beam(raster, {16 + reach, y, 0}, {16, y, pivot + 2}, 1.6, RemapRamp());
        Beam(raster, {16, y, pivot}, y < 16 ? low0 : low1, 1.2, SecondaryRemapRamp());
    }
    Beam(raster, {16, 16 - spread, pivot + 1}, {16, 16 + spread, pivot + 1}, 1.4, Dark());
}

// The platform swung up on its arms, its riders seated.
void CarpetPreview(Raster& raster, const uint8_t* shirt)
{
    constexpr double kPivot = 44;
    const double angle = 0.6;
    Frame f = CarpetFrame(1);
    f.origin = Vec{16 + std::sin(angle) * 34, 16, kPivot - std::cos(angle) * 34};
    SwingFrames(raster, kPivot, 18, 12, f.At(0, -6, 0), f.At(0, 6, 0));
    SolidBox(raster, f, -17, 17, -7, 7, -2, 0, Dark());
    SolidBox(raster, f, -16, 16, -6.5, 6.5, 0, 2, RemapRamp());
    for (double v : {-6.5, 5.5})
        SolidBox(raster, f, -16, 16, v, v + 1, 2, 4, SecondaryRemapRamp());
    std::vector<std::array<double, 3>> seats;
    std::vector<std::array<double, 6>> occluders = {{-17, 17, -7, 7, -2, 2}};
    for (int k = 0; k < kCarpetRiderPairs; k++) {
        SolidBox(raster, f, -13 + 6.5 * k - 1, -13 + 6.5 * k + 1, -5, 5, 2, 5, SecondaryRemapRamp());
        occluders.push_back({-13 + 6.5 * k - 1, -13 + 6.5 * k + 1, -5, 5, 2, 5});
        seats.push_back({-13 + 6.5 * k + 2.0, -2.5, 2.5});
        seats.push_back({-13 + 6.5 * k + 2.0, 2.5, 2.5});
    }
    PreviewRiders(raster, f, seats, f.a, occluders, shirt);
}

// The boat swung out along x on its arms between two A-frames.
void BargePreview(Raster& raster, bool high, const uint8_t* shirt)
{
    const Frame f = BargeFrame(high ? 8 : 4, false);
    SwingFrames(raster, kBargePivot, 30, kSwingBoatFrameSide, f.At(0, -7, 0), f.At(0, 7, 0));
    DrawBarge(raster, f);
    std::vector<std::array<double, 3>> seats;
    for (int j = 0; j < kBargeBenches; j++) {
        seats.push_back({BenchAt(j) + 1.5, -2.5, 4});
        seats.push_back({BenchAt(j) + 1.5, 2.5, 4});
    }
    PreviewRiders(raster, f, seats, f.a * -1, {{-32, 32, -7, 7, -6, 2}}, shirt);
}

// The frame's far legs, the cabin rocked out a little, the cross beams, the
// hub and the near legs.
void PodPreview(Raster& raster)
{
    const Vec middle = {16, 16, 0};
    const Vec sides[4] = {{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 1, 0}};
    const auto leg = [&](const Vec& side) {
        Beam(raster, middle + side * kPodLegFoot, middle + side * kPodLegTop + Vec{0, 0, kPodPivotZ}, 1.2,
             SecondaryRemapRamp());
    };
    leg(sides[0]);
    leg(sides[1]);
    DrawPodCabin(raster, PodCabinFrame(0, 1));
    for (int axis = 0; axis < 2; axis++)
        Beam(raster, middle + sides[axis] * (kPodLegTop + 1.5) + Vec{0, 0, kPodPivotZ + 1},
             middle + sides[axis + 2] * (kPodLegTop + 1.5) + Vec{0, 0, kPodPivotZ + 1}, 1.3, SecondaryRemapRamp());
    Beam(raster, middle + Vec{0, 0, kPodPivotZ - 1.5}, middle + Vec{0, 0, kPodPivotZ + 3.5}, 2.2,
         SecondaryRemapRamp());
    leg(sides[2]);
    leg(sides[3]);
}

} // namespace

bool FlatRidePreviewInto(const std::string& kind, bool high, const uint8_t* shirt, Raster& raster, std::string* error)
{
    if (kind == "tumbler") {
        TumblerPreview(raster, shirt);
    } else if (kind == "carpet") {
        CarpetPreview(raster, shirt);
    } else if (kind == "pinwheel") {
        DrawWheel(raster, WheelAt(20, 0));
    } else if (kind == "whirl") {
        DrawWhirl(raster, 0, shirt);
    } else if (kind == "barge" || kind == "looper") {
        BargePreview(raster, high, shirt);
    } else if (kind == "pod") {
        PodPreview(raster);
    } else {
        *error = kUnknownKind;
        return false;
    }
    return true;
}

bool FlatRideImagesDraw(const std::string& kind, std::vector<SpriteImage>* out, std::string* error)
{
    if (kind == "tumbler")
        TumblerImages(out);
    else if (kind == "carpet")
        CarpetImages(out);
    else if (kind == "pinwheel")
        PinwheelImages(out);
    else if (kind == "whirl")
        WhirlImages(out);
    else if (kind == "barge")
        BargeImages(out);
    else if (kind == "looper")
        LooperImages(out);
    else if (kind == "pod")
        PodImages(out);
    else {
        *error = kUnknownKind;
        return false;
    }
    return true;
}
