// The swinging rides' frames. The swinging boats (rides 26 and 27) and the
// rocking pod (38) are below. The swinging ride of four tiles in a line
// (ride 77): its two A-frames (22041-22044: back and front, along x then
// along y) and the arms that carry
// the car round its circle, one image per frame of the 32 and per axis, behind
// the car (22045 + 32 x axis + frame) and in front of it (22109 + ...). All
// take the track colour (primary remap). The anchor is the middle of the line
// at the structure's base, 7 units above the floor.
#include "tools/spritegen/spritegen.h"

#include <cmath>
#include <vector>

#include "tools/spritegen/art_colours.h"
#include "tools/spritegen/rocking_pod.h"
#include "tools/spritegen/swing_boat.h"
#include "tools/spritegen/track_sweep.h"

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

// ---- The swinging boats (ride types 26 and 27) ---------------------------------------------
// The frame their boat hangs in, drawn about the middle of a tile at the
// picture's base as the ride objects draw the boat: two A-frames astride the
// boat, their feet on the platform, and the axle between their tops that the
// boat's arms hang from. Both draw the far A-frame and the axle behind the
// boat and the near one in front of it: ride type 26 from 22033 (the back,
// + 1 the front, + 2 along y), ride type 27 from 22037 (the back, + 1 along
// y) and 22039 (the front, + 1 along y).
constexpr uint32_t kBoatFrameBack = 22033;
constexpr uint32_t kLooperFrameBack = 22037;
constexpr uint32_t kLooperFrameFront = 22039;
constexpr double kBoatFrameFeet = 30;   // the feet of an A-frame along the boat, from its middle
constexpr double kBoatFrameFoot = 3;    // the platform's top over the picture's base

constexpr SectionPart kBoatFramePart = SectionBox(0, 0, 0, 0, PartColour::Main, kGrey);

Vec3 OnBoat(bool alongY, double along, double across, double z)
{
    return alongY ? Vec3{16 + across, 16 + along, z} : Vec3{16 + along, 16 + across, z};
}

void AddBoatAFrame(std::vector<SweptFace>& faces, bool alongY, double across)
{
    const Vec3 top = OnBoat(alongY, 0, across, kSwingBoatPivotZ + 2);
    for (double end : {-kBoatFrameFeet, kBoatFrameFeet})
        AddBeam(faces, OnBoat(alongY, end, across, kBoatFrameFoot), top, 1.4, true, &kBoatFramePart);
    const double braceZ = kBoatFrameFoot + (kSwingBoatPivotZ - kBoatFrameFoot) * 0.4;
    const double braceReach = kBoatFrameFeet * (1 - (braceZ - kBoatFrameFoot) / (kSwingBoatPivotZ + 2 - kBoatFrameFoot));
    AddBeam(faces, OnBoat(alongY, -braceReach, across, braceZ), OnBoat(alongY, braceReach, across, braceZ), 1, false,
            &kBoatFramePart);
}

void AddBoatAxle(std::vector<SweptFace>& faces, bool alongY)
{
    AddBeam(faces, OnBoat(alongY, 0, -kSwingBoatFrameSide - 1.5, kSwingBoatPivotZ),
            OnBoat(alongY, 0, kSwingBoatFrameSide + 1.5, kSwingBoatPivotZ), 1.6, true, &kBoatFramePart);
}

SpriteImage BoatFrame(bool alongY, bool back, bool front)
{
    std::vector<SweptFace> faces;
    if (back) {
        AddBoatAFrame(faces, alongY, -kSwingBoatFrameSide);
        AddBoatAxle(faces, alongY);
    }
    if (front)
        AddBoatAFrame(faces, alongY, kSwingBoatFrameSide);
    return SweptFacesInRemap(faces);
}

// ---- The rocking pod (ride type 38) --------------------------------------------------------
// Its frame in the structure's colour (22193-22196, one a direction, alike
// as the frame is square): four legs leaning in from the middles of the
// square's sides, two cross beams over the cabin and the hub between them.
// The thin side parts (22197-22200) are left empty: the frame needs nothing
// in front of the cabin or behind it.
constexpr uint32_t kPodFrameFirst = 22193;
constexpr uint32_t kPodSideFirst = 22197;

SpriteImage PodFrame()
{
    static constexpr SectionPart kPart = SectionBox(0, 0, 0, 0, PartColour::Main, kGrey);
    std::vector<SweptFace> faces;
    const Vec3 middle = {16, 16, 0};
    const Vec3 sides[4] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    for (const Vec3& side : sides) {
        AddBeam(faces, middle + side * kPodLegFoot, middle + side * kPodLegTop + Vec3{0, 0, kPodPivotZ}, 1.2, false,
                &kPart);
        AddBeam(faces, middle + side * (kPodLegFoot + 1.5) + Vec3{0, 0, 1},
                middle + side * (kPodLegFoot - 1.5) + Vec3{0, 0, 1}, 1, false, &kPart);   // the foot's pad
    }
    for (int axis = 0; axis < 2; axis++)
        AddBeam(faces, middle + sides[axis] * (kPodLegTop + 1.5) + Vec3{0, 0, kPodPivotZ + 1},
                middle + sides[axis + 2] * (kPodLegTop + 1.5) + Vec3{0, 0, kPodPivotZ + 1}, 1.3, false, &kPart);
    AddBeam(faces, middle + Vec3{0, 0, kPodPivotZ - 1.5}, middle + Vec3{0, 0, kPodPivotZ + 3.5}, 2.2, true, &kPart);
    return SweptFacesInRemap(faces);
}

} // namespace

void DrawRockingPodFrame(ImageList& images)
{
    const SpriteImage frame = PodFrame();
    for (uint32_t d = 0; d < 4; d++) {
        images.Put(kPodFrameFirst + d, frame);
        images.Put(kPodSideFirst + d, SpriteImageEmpty());
    }
}

void DrawSwingBoatFrames(ImageList& images)
{
    for (int axis = 0; axis < 2; axis++) {
        const bool alongY = axis == 1;
        images.Put(kBoatFrameBack + 2 * axis, BoatFrame(alongY, true, false));
        images.Put(kBoatFrameBack + 2 * axis + 1, BoatFrame(alongY, false, true));
        images.Put(kLooperFrameBack + axis, BoatFrame(alongY, true, false));
        images.Put(kLooperFrameFront + axis, BoatFrame(alongY, false, true));
    }
}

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
