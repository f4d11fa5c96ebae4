// The swinging ride of four tiles in a line (ride 77): its two A-frames
// (22041-22044: back and front, along x then along y) and the arms that carry
// the car round its circle, one image per frame of the 32 and per axis, behind
// the car (22045 + 32 x axis + frame) and in front of it (22109 + ...). All
// take the track colour (primary remap). The anchor is the middle of the line
// at the structure's base, 7 units above the floor.
#include "tools/spritegen/spritegen.h"

#include <cmath>

namespace {

constexpr uint32_t kFrameFirst = 22041;
constexpr uint32_t kBackArmFirst = 22045;
constexpr uint32_t kFrontArmFirst = 22109;
constexpr int kFrames = 32;

constexpr double kPivotZ = 37.5;   // the middle of the car's circle
constexpr double kCarSwing = 32;   // the car's reach along the line
constexpr double kCarLift = 39.5;  // and up and down
constexpr double kFrameSpread = 36; // the feet of an A-frame along the line
constexpr double kFloorZ = -7;

// A map point on the ride's plane: `along` the line, `across` it, at height z.
Point3 OnPlane(bool alongY, double along, double across, double z)
{
    return alongY ? Point3{across, along, z} : Point3{along, across, z};
}

// A flat strip in the ride's plane from (a0, z0) to (a1, z1), width units wide.
void Strip(Raster& r, bool alongY, double across, double a0, double z0, double a1, double z1, double width,
           uint8_t colour)
{
    const double da = a1 - a0, dz = z1 - z0;
    const double length = std::sqrt(da * da + dz * dz);
    if (length <= 0)
        return;
    const double na = -dz / length * width / 2, nz = da / length * width / 2;
    r.FillPolygon({OnPlane(alongY, a0 + na, across, z0 + nz), OnPlane(alongY, a1 + na, across, z1 + nz),
                   OnPlane(alongY, a1 - na, across, z1 - nz), OnPlane(alongY, a0 - na, across, z0 - nz)},
                  colour, 0.3);
}

SpriteImage AFrame(bool alongY, bool front)
{
    Raster r;
    const uint8_t* ramp = RemapRamp();
    const double across = front ? 12 : -12;
    const uint8_t leg = ramp[front ? 8 : 5];
    Strip(r, alongY, across, -kFrameSpread, kFloorZ, 0, kPivotZ + 2, 3, leg);
    Strip(r, alongY, across, kFrameSpread, kFloorZ, 0, kPivotZ + 2, 3, leg);
    Strip(r, alongY, across, -kFrameSpread * 0.55, kPivotZ * 0.4, kFrameSpread * 0.55, kPivotZ * 0.4, 2, ramp[front ? 6 : 4]);
    return r.ToSprite();
}

// The arm from the pivot to the car at frame f, with the hub at the pivot.
// The car goes along -x on the x axis and +y on the y axis as it rises from
// the bottom.
SpriteImage Arm(bool alongY, bool front, int f)
{
    Raster r;
    const uint8_t* ramp = RemapRamp();
    const double angle = f * 2 * 3.14159265358979 / kFrames;
    const double reach = kCarSwing * std::sin(angle) * (alongY ? 1 : -1);
    const double carZ = kPivotZ - kCarLift * std::cos(angle) + 6;
    const double across = front ? 8 : -8;
    Strip(r, alongY, across, 0, kPivotZ, reach, carZ, 3, ramp[front ? 9 : 6]);
    const double h = 2.5;
    const Point3 hub = OnPlane(alongY, 0, across, kPivotZ);
    r.Box(hub.x - h, hub.y - h, hub.z - h, hub.x + h, hub.y + h, hub.z + h, ramp);
    return r.ToSprite();
}

} // namespace

void DrawSwingRide(ImageList& images)
{
    for (int axis = 0; axis < 2; axis++) {
        const bool alongY = axis == 1;
        images.Put(kFrameFirst + 2 * axis, AFrame(alongY, false));
        images.Put(kFrameFirst + 2 * axis + 1, AFrame(alongY, true));
        for (int f = 0; f < kFrames; f++) {
            const uint32_t offset = static_cast<uint32_t>(kFrames * axis + f);
            images.Put(kBackArmFirst + offset, Arm(alongY, false, f));
            images.Put(kFrontArmFirst + offset, Arm(alongY, true, f));
        }
    }
}
