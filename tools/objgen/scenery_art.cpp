// Scenery and path additions as their painters read them from the objects:
// trees (a broad oak, a tiered pine, a slim poplar, a willow hung with curtains
// of leaves, a palm's ringed trunk under its fronds) with trunks and leafy
// crowns, a cairn of piled field stones, a weathered standing stone, crab pots
// stacked on a shore, a whitewashed tower mill with its lattice sails, a
// keeper's cottage of whitewash and slate, a braced timber lookout, stepping
// stones across a brook, the spans and ends of a packhorse bridge, the two
// pieces of a stone slipway, a round barrow and the two ends of a long one, a
// clipped shrub, a bed of tulips in the item's colour and a pot of daisies,
// each also withered and dead; a garden clock's pedestal; benches, litter bins
// (full and broken too) and lamp posts by the side of the path they stand on;
// the corner basins of jumping fountains; walls: a picket fence, a dry stone
// wall, a glass screen's frame, a message board and a sliding door. Shapes are in map units
// about the item's middle, which the caller places where the painter anchors
// the image.
#include <cmath>
#include <functional>
#include <string>

#include "draw/palette.h"
#include "tools/spritegen/art_colours.h"
#include "tools/objgen/object_compiler.h"
#include "tools/spritegen/sculpt.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Leaves: each small clump of the crown a shade lighter or darker, some
// speckled with a second colour.
Surface Leaves(int colour, int speckle, uint32_t seed)
{
    // Two shades down: a sunlit crown stays green instead of going pale.
    Surface s = Paint(colour, -2);
    s.pattern = [speckle, seed](const Vec3& p, const Vec3&, int, int, const uint8_t** ramp, int* shift) {
        const uint32_t h = Hash(static_cast<uint32_t>(std::floor(p.x * 0.8 + 100)),
                                static_cast<uint32_t>(std::floor(p.y * 0.8 + 100)),
                                static_cast<uint32_t>(std::floor(p.z * 0.8 + 100)) + seed);
        *shift += static_cast<int>(h % 3) - 1;
        if (h % 11 == 0)
            *ramp = ColourRamp(speckle);
    };
    return s;
}

// Bark: darker furrows up the trunk.
Surface Bark(int colour)
{
    Surface s = Paint(colour);
    s.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* shift) {
        if (Hash(static_cast<uint32_t>(std::floor((p.x - p.y) * 1.5 + 100)), static_cast<uint32_t>(p.z / 3), 7) % 3 == 0)
            *shift -= 2;
    };
    return s;
}

// ---- Trees and plants -------------------------------------------------------------------------

// The state of a plant: flourishing, withered or dead.
enum class Growth { Fresh, Withered, Dead };

// Where a plant stands: its middle, and the quarter turns the view sees it
// turned by (a quarter turn takes (x, y) to (y, -x)).
struct Place {
    Vec3 c;
    int turns = 0;
    Vec3 operator+(const Vec3& offset) const
    {
        double x = offset.x, y = offset.y;
        for (int i = 0; i < (turns & 3); i++) {
            const double old = x;
            x = y;
            y = -old;
        }
        return c + Vec3{x, y, offset.z};
    }
};

void Oak(Sculpt& s, const Place& c, Growth)
{
    const Surface bark = Bark(kSaturatedBrown);
    s.Cylinder(c + Vec3{}, c + Vec3{0, 0, 22}, 2.6, bark, 1.9);
    s.Capsule(c + Vec3{0, 0, 17}, c + Vec3{-6, 4, 28}, 1.3, bark);
    s.Capsule(c + Vec3{0, 0, 18}, c + Vec3{6, -3, 29}, 1.3, bark);
    const Surface leaves = Leaves(kSaturatedGreen, kBrightGreen, 1);
    struct Clump {
        double x, y, z, r;
    };
    static constexpr Clump kClumps[] = {
        {0, 0, 38, 11.0}, {-8, 4, 33, 8.0}, {7, -5, 34, 8.0}, {4, 8, 34, 7.5},  {-5, -7, 35, 7.5},
        {1, 1, 47, 7.5},  {-6, 5, 43, 6.5}, {6, -3, 43, 6.5}, {-1, -8, 41, 6.0}, {8, 4, 40, 6.0},
    };
    for (const Clump& k : kClumps)
        s.Sphere(c + Vec3{k.x, k.y, k.z}, k.r, leaves);
}

void Pine(Sculpt& s, const Place& c, Growth)
{
    s.Cylinder(c + Vec3{}, c + Vec3{0, 0, 16}, 2.0, Bark(kDarkBrown), 1.5);
    Surface needles = Leaves(kDarkGreen, kSaturatedGreen, 2);
    needles.shift += 1;
    for (int tier = 0; tier < 5; tier++) {
        const double base = 10 + tier * 12;
        const double radius = 13.5 - tier * 2.4;
        s.Cylinder(c + Vec3{0.4 * (tier % 2), -0.4 * (tier % 2), base},
                   c + Vec3{0, 0, base + 17 - tier * 1.5}, radius, needles, 0);
    }
}

void Poplar(Sculpt& s, const Place& c, Growth)
{
    s.Cylinder(c + Vec3{}, c + Vec3{0, 0, 12}, 1.8, Bark(kLightBrown), 1.4);
    const Surface leaves = Leaves(kBrightGreen, kSaturatedGreen, 3);
    s.Ellipsoid(c + Vec3{0, 0, 38}, {7.0, 0, 0}, {0, 7.0, 0}, {0, 0, 29}, leaves);
    s.Ellipsoid(c + Vec3{2, -1.5, 29}, {5.0, 0, 0}, {0, 5.0, 0}, {0, 0, 15}, leaves);
    s.Ellipsoid(c + Vec3{-2, 2, 47}, {4.5, 0, 0}, {0, 4.5, 0}, {0, 0, 13}, leaves);
}

// A willow: a stout, forked trunk under a low dome of pale leaves, from
// whose rim long curtains hang almost to the ground, each leaning a little
// outward as it falls.
void Willow(Sculpt& s, const Place& c, Growth)
{
    const Surface bark = Bark(kDarkBrown);
    s.Cylinder(c + Vec3{}, c + Vec3{1, -1, 19}, 3.0, bark, 2.2);
    s.Capsule(c + Vec3{1, -1, 16}, c + Vec3{-6, 5, 29}, 1.4, bark);
    s.Capsule(c + Vec3{1, -1, 17}, c + Vec3{7, -4, 30}, 1.4, bark);
    s.Capsule(c + Vec3{1, -1, 18}, c + Vec3{2, 7, 31}, 1.2, bark);
    const Surface leaves = Leaves(kBrightGreen, kOliveGreen, 5);
    s.Ellipsoid(c + Vec3{0, 0, 35}, {11.5, 0, 0}, {0, 11.5, 0}, {0, 0, 8.5}, leaves);
    s.Sphere(c + Vec3{-1, 1, 41}, 6.5, leaves);
    constexpr int kCurtains = 19;
    for (int k = 0; k < kCurtains; k++) {
        const double a = (k + 0.3 * (k % 2)) * 2 * kPi / kCurtains;
        const double r = 11.0 + (k % 3) * 0.9;
        const Vec3 out{std::cos(a), std::sin(a), 0};
        const Vec3 along{-std::sin(a), std::cos(a), 0};
        // Turned about the curtain's own tangent so that its foot hangs out.
        const Vec3 down = TurnedAbout(Vec3{0, 0, 1}, along, -0.18);
        const Vec3 side = TurnedAbout(out, along, -0.18);
        const double length = 13.0 - (k % 4) * 1.3;
        const Vec3 centre = c + Vec3{r * out.x, r * out.y, 34 - length};
        s.Ellipsoid(centre, side * 2.4, along * 3.0, down * length, leaves);
    }
}

// A palm: a slender trunk, ringed where old fronds fell, curving up to a
// crown of long fronds that arch out and droop, a few nuts beneath them.
void Palm(Sculpt& s, const Place& c, Growth)
{
    Surface bark = Paint(kLightBrown, -1);
    bark.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* shift) {
        if (std::fmod(p.z + 100, 3.2) < 1.1)
            *shift -= 2;
    };
    // The trunk's bend: out toward +x a little more the higher it climbs.
    const auto trunk = [&c](double t) { return c + Vec3{5.5 * t * t, -2.0 * t * t, 46 * t}; };
    constexpr int kTrunkPieces = 7;
    for (int k = 0; k < kTrunkPieces; k++) {
        const double t0 = static_cast<double>(k) / kTrunkPieces, t1 = static_cast<double>(k + 1) / kTrunkPieces;
        s.Capsule(trunk(t0), trunk(t1), 2.5 - 0.9 * t1, bark);
    }
    const Vec3 top = trunk(1.0);
    const Surface nut = Paint(kSaturatedBrown, -1);
    for (int k = 0; k < 3; k++) {
        const double a = k * 2 * kPi / 3 + 0.5;
        s.Sphere(top + Vec3{1.8 * std::cos(a), 1.8 * std::sin(a), -2.0}, 1.3, nut);
    }
    const Surface fronds = Leaves(kSaturatedGreen, kOliveGreen, 7);
    constexpr int kFronds = 9;
    for (int k = 0; k < kFronds; k++) {
        const double a = (k + 0.35 * (k % 2)) * 2 * kPi / kFronds;
        const Vec3 out{std::cos(a), std::sin(a), 0};
        const Vec3 across{-std::sin(a), std::cos(a), 0};
        const double reach = 17.0 - (k % 3) * 1.5;
        // Each frond a row of leaflets along an arch: up from the crown, then
        // drooping well below it at its tip.
        constexpr int kLeaflets = 6;
        for (int j = 0; j < kLeaflets; j++) {
            const double t = (j + 0.5) / kLeaflets;
            const Vec3 at = top + out * (reach * t) + Vec3{0, 0, 4.0 * t - 14.0 * t * t + 1.0};
            const Vec3 along = Unit(out * reach + Vec3{0, 0, 4.0 - 28.0 * t});
            const double wide = 3.1 - 1.8 * t;
            s.Ellipsoid(at, along * (reach / kLeaflets * 0.75), across * wide, Unit(Cross(along, across)) * 0.6,
                        fronds);
        }
    }
    s.Sphere(top + Vec3{0, 0, 1.0}, 2.6, fronds);
}

// A cairn: a pile of dark field stones as tall as a man, laid in rings
// that narrow to a standing stone at the top, each stone its own shade
// and lie, some of them mossed.
void Cairn(Sculpt& s, const Place& c, Growth)
{
    constexpr int kRings = 6;
    for (int ring = 0; ring < kRings; ring++) {
        const double z = 3.0 + ring * 5.0;
        const double radius = 10.5 * (1.0 - ring / 6.2);
        const int stones = std::max(3, static_cast<int>(2 * kPi * radius / 5.5));
        for (int k = 0; k < stones; k++) {
            const uint32_t h = Hash(static_cast<uint32_t>(ring), static_cast<uint32_t>(k), 13);
            const double a = (k + 0.5 * (ring % 2)) * 2 * kPi / stones + (h % 7) * 0.06;
            Surface stone = Paint(kGrey, static_cast<int>(h % 4) - 4);
            const bool mossed = h % 4 == 0;
            stone.pattern = [mossed](const Vec3& p, const Vec3& n, int, int, const uint8_t** ramp, int* shift) {
                const uint32_t g = Hash(static_cast<uint32_t>(std::floor(p.x * 1.3 + 100)),
                                        static_cast<uint32_t>(std::floor(p.y * 1.3 + 100)),
                                        static_cast<uint32_t>(std::floor(p.z * 1.3 + 100)));
                *shift += static_cast<int>(g % 3) - 1;
                if (mossed && n.z > 0.3 && g % 3 == 0)
                    *ramp = ColourRamp(kDarkOliveGreen);
            };
            const double size = 3.9 - ring * 0.25 + (h % 3) * 0.35;
            // Each stone turned a little about the upright and tipped.
            const double yaw = a + ((h >> 4) % 5 - 2) * 0.25;
            const Vec3 out{std::cos(yaw), std::sin(yaw), 0};
            const Vec3 across{-std::sin(yaw), std::cos(yaw), 0};
            const Vec3 up = TurnedAbout(Vec3{0, 0, 1}, across, ((h >> 8) % 5 - 2) * 0.12);
            const Vec3 at = c + Vec3{radius * std::cos(a), radius * std::sin(a), z};
            s.Ellipsoid(at, TurnedAbout(out, across, ((h >> 8) % 5 - 2) * 0.12) * (size * 0.9), across * (size * 1.2),
                        up * (size * 0.7), stone);
        }
    }
    // The pile's heart, so that no light shows between the rings, and the
    // standing stone on top, a little askew.
    s.Cylinder(c + Vec3{}, c + Vec3{0, 0, 30}, 10.5, Paint(kGrey, -4), 1.5);
    const Vec3 face = Unit(Vec3{1, 0.35, 0});
    s.OrientedBox(c + Vec3{0, 0, 36}, face * 2.4, Vec3{-face.y, face.x, 0} * 1.1, Vec3{0, 0, 6.5}, Paint(kGrey, -2));
}

// A standing stone: a tall weathered slab leaning a little, its top worn
// round and slanting, grey with patches of lichen, small stones at its foot.
void StandingStone(Sculpt& s, const Place& c, Growth)
{
    Surface stone = Paint(kGrey, -1);
    stone.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t** ramp, int* shift) {
        const uint32_t h = Hash(static_cast<uint32_t>(std::floor(p.x * 0.9 + 100)), static_cast<uint32_t>(std::floor(p.y * 0.9 + 100)),
                                static_cast<uint32_t>(std::floor(p.z * 0.7 + 100)) + 31);
        *shift += static_cast<int>(h % 3) - 1;
        if (h % 9 == 0)
            *ramp = ColourRamp(h % 2 == 0 ? kOliveGreen : kDarkYellow);
    };
    const Vec3 up = Unit(Vec3{0.08, -0.05, 1});
    const Vec3 wide = Unit(Cross(up, Vec3{0.3, 1, 0}));
    const Vec3 thick = Unit(Cross(wide, up));
    const int slab = s.OrientedBox(c + up * 21, wide * 6.0, thick * 2.8, up * 21, stone);
    s.Cut(slab, -Unit(up * 2.5 + wide), -Dot(Unit(up * 2.5 + wide), c + up * 38));
    s.Ellipsoid(c + up * 37 - wide * 1.8, wide * 4.6, thick * 2.7, up * 3.8, stone);
    s.Ellipsoid(c + up * 2, wide * 7.0, thick * 3.6, up * 2.5, Paint(kGrey, -3));
    for (int k = 0; k < 3; k++) {
        const double a = 1.0 + k * 2.1;
        s.Ellipsoid(c + Vec3{9.0 * std::cos(a), 9.0 * std::sin(a), 1.0}, {2.4, 0, 0}, {0, 1.9, 0}, {0, 0, 1.4}, Paint(kGrey, k - 2));
    }
}

// Crab pots stacked on the shore: round pots of wicker, each with its
// mouth of netting on top, a coil of rope and a float beside them.
void CrabPots(Sculpt& s, const Place& c, Growth)
{
    Surface wicker = Paint(kLightBrown, -1);
    wicker.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* shift) {
        if ((static_cast<int>(std::floor(p.z / 1.2 + 100)) + static_cast<int>(std::floor((p.x - p.y) / 1.4 + 100))) % 2 != 0)
            *shift -= 2;
    };
    const Surface net = Paint(kDarkBrown, -2);
    static constexpr double kPots[5][3] = {{-5, -4, 0}, {4, -5, 0}, {-4, 5, 0}, {5, 4, 0}, {0, 0, 6.4}};
    for (const auto& pot : kPots) {
        const Vec3 foot = c + Vec3{pot[0], pot[1], pot[2]};
        s.Cylinder(foot, foot + Vec3{0, 0, 6}, 4.2, wicker, 3.4);
        s.Cylinder(foot + Vec3{0, 0, 6}, foot + Vec3{0, 0, 6.3}, 2.0, net);
    }
    const Surface rope = Paint(kDarkYellow, 1);
    for (int k = 0; k < 3; k++)
        s.Cylinder(c + Vec3{10, -9, 0.5 + k * 0.9}, c + Vec3{10, -9, 1.3 + k * 0.9}, 3.0 - k * 0.3, rope, 3.0 - k * 0.3);
    s.Sphere(c + Vec3{-10, 10, 2.2}, 2.2, Paint(kBrightRed, 1));
}

// A tower mill: a whitewashed tower tapering up from its plinth, a railed
// stage round its middle, a door and small windows, a tarred cap, and on
// the shaft out of the cap four lattice sails set as a cross leaning over.
void Windmill(Sculpt& s, const Place& c, Growth)
{
    constexpr double kTop = 78;   // the tower's height under its cap
    constexpr double kFoot = 14.5; // the tower's radius at its foot and under its cap
    constexpr double kHead = 10.0;
    constexpr double kStage = 31;
    Surface wash = Paint(kWhite, 0);
    wash.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* shift) {
        // Faint courses under the whitewash, the lowest weathered.
        const uint32_t h = Hash(static_cast<uint32_t>(std::floor(p.z / 2.5)), static_cast<uint32_t>(std::floor((p.x + p.y) / 3 + 100)), 41);
        if (h % 5 == 0)
            *shift -= 1;
        if (p.z < 8 && h % 3 == 0)
            *shift -= 1;
    };
    const Surface timber = Paint(kDarkBrown, -1);
    const Surface tar = Paint(kDarkBrown, -4);
    s.Cylinder(c + Vec3{}, c + Vec3{0, 0, 3}, kFoot + 1.5, Paint(kGrey, -1), kFoot + 1.0);
    s.Cylinder(c + Vec3{0, 0, 3}, c + Vec3{0, 0, kTop}, kFoot, wash, kHead);
    // The stage on its posts, with a rail.
    const double stageRadius = kFoot - (kStage - 3) / (kTop - 3) * (kFoot - kHead) + 3.0;
    s.Cylinder(c + Vec3{0, 0, kStage}, c + Vec3{0, 0, kStage + 1}, stageRadius, timber);
    for (int k = 0; k < 12; k++) {
        const double a = k * kPi / 6 + kPi / 12;
        const Vec3 post = c + Vec3{(stageRadius - 0.5) * std::cos(a), (stageRadius - 0.5) * std::sin(a), kStage + 1};
        s.Capsule(post, post + Vec3{0, 0, 4.5}, 0.35, timber);
    }
    s.Cylinder(c + Vec3{0, 0, kStage + 5}, c + Vec3{0, 0, kStage + 5.6}, stageRadius - 0.2, timber);
    s.Cylinder(c + Vec3{0, 0, kStage + 4.9}, c + Vec3{0, 0, kStage + 5.7}, stageRadius - 1.0, wash, stageRadius - 1.0);
    // The door under the sails and windows up the tower.
    const auto onWall = [&](double a, double z) {
        const double r = kFoot - (z - 3) / (kTop - 3) * (kFoot - kHead);
        return c + Vec3{r * std::cos(a), r * std::sin(a), z};
    };
    s.OrientedBox(onWall(0, 8), c + Vec3{0.8, 0, 0} - c.c, c + Vec3{0, 3.0, 0} - c.c, {0, 0, 7.0}, Paint(kDarkBrown, 1));
    static constexpr double kWindows[5][2] = {{0.5, 20}, {-0.9, 24}, {0.3, 44}, {-0.6, 56}, {0.9, 66}};
    for (const auto& w : kWindows)
        s.OrientedBox(onWall(w[0], w[1]), c + Vec3{std::cos(w[0]), std::sin(w[0]), 0} * 0.9 - c.c,
                      c + Vec3{-std::sin(w[0]), std::cos(w[0]), 0} * 1.7 - c.c, {0, 0, 2.4}, Paint(kBlack, 2));
    // The cap, like an upturned boat, and the shaft out to the sails.
    s.Cylinder(c + Vec3{0, 0, kTop - 1}, c + Vec3{0, 0, kTop + 1}, kHead + 1.2, timber);
    s.Ellipsoid(c + Vec3{0.8, 0, kTop + 1}, c + Vec3{kHead + 3, 0, 0} - c.c, c + Vec3{0, kHead + 1, 0} - c.c, {0, 0, 9.0}, tar);
    const Vec3 face = c + Vec3{1, 0, 0} - c.c; // +x and +y as the view turns them
    const Vec3 turn = c + Vec3{0, 1, 0} - c.c;
    const Vec3 hub = c + Vec3{kHead + 6, 0, kTop + 4};
    s.Cylinder(hub - face * 9, hub, 1.8, tar);
    s.Cylinder(hub, hub + face * 2, 2.8, timber);
    // The sails: a stock out from the hub, and on its one side a frame of
    // rails and bars, the lattice the cloths are spread on.
    const Surface bars = Paint(kLightBrown, 1);
    constexpr double kSail = 38;
    const Vec3 root = hub + face * 1.2;
    for (int k = 0; k < 4; k++) {
        const double a = kPi / 4 + k * kPi / 2 + 0.12;
        const Vec3 out = Unit(turn * std::cos(a) + Vec3{0, 0, std::sin(a)});
        const Vec3 side = Unit(Cross(face, out));
        s.Capsule(root, root + out * kSail, 0.75, timber);
        for (double off : {1.6, 7.0})
            s.Capsule(root + out * 8 + side * off, root + out * kSail + side * off, 0.4, bars);
        for (int bar = 0; bar <= 10; bar++) {
            const Vec3 at = root + out * (8 + bar * 3.0);
            s.Capsule(at, at + side * 7.0, 0.3, bars);
        }
    }
}

// A keeper's cottage: whitewashed walls on a stone footing under a pitched
// slate roof, a stone chimney at one gable, a blue door and small windows
// with white frames, front and back.
void Cottage(Sculpt& s, const Place& c, Growth)
{
    constexpr double kLength = 13, kDepth = 9; // the walls' half extents
    constexpr double kEaves = 20, kRidge = 33;
    const auto turned = [&c](double x, double y, double z) { return c + Vec3{x, y, z} - c.c; }; // a way, as the view turns it
    const auto at = [&c](double x, double y, double z) { return c + Vec3{x, y, z}; };            // a place
    Surface wash = Paint(kWhite, 0);
    wash.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* shift) {
        if (Hash(static_cast<uint32_t>(std::floor(p.x + 100)), static_cast<uint32_t>(std::floor(p.y + 100)), static_cast<uint32_t>(p.z / 2)) % 7 == 0)
            *shift -= 1;
    };
    s.OrientedBox(c + Vec3{0, 0, 1}, turned(kLength + 1, 0, 0), turned(0, kDepth + 1, 0), {0, 0, 1}, Paint(kGrey, -2));
    s.OrientedBox(c + Vec3{0, 0, (kEaves + 2) / 2}, turned(kLength, 0, 0), turned(0, kDepth, 0), {0, 0, (kEaves - 2) / 2}, wash);
    // The gables' white under the roof, then the roof's two slopes of slate
    // in courses, overhanging the walls.
    const double pitch = (kRidge - kEaves) / kDepth;
    const int gable = s.OrientedBox(c + Vec3{0, 0, (kEaves + kRidge) / 2}, turned(kLength, 0, 0), turned(0, kDepth, 0),
                                    {0, 0, (kRidge - kEaves) / 2}, wash);
    const Vec3 ridge = c + Vec3{0, 0, kRidge};
    for (int side : {-1, 1}) {
        const Vec3 n = turned(0, -side * pitch, -1);
        s.Cut(gable, n, Dot(n, ridge));
    }
    Surface slate = Paint(kGrey, -3);
    slate.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* shift) {
        // Courses of slates, here and there one darker.
        const int course = static_cast<int>(std::floor(p.z / 1.6 + 100));
        if (course % 2 == 0)
            *shift -= 1;
        if (Hash(static_cast<uint32_t>(course), static_cast<uint32_t>(std::floor((p.x - p.y) / 2 + 100)), 57) % 5 == 0)
            *shift -= 1;
    };
    for (int side : {-1, 1}) {
        const double run = kDepth + 1.5;
        const Vec3 down = turned(0, side * run / 2, -pitch * run / 2);
        const Vec3 out = Unit(turned(0, side * pitch, 1));
        s.OrientedBox(ridge + down + out * 0.7, turned(kLength + 1.5, 0, 0), down, out * 0.7, slate);
    }
    s.OrientedBox(ridge + Vec3{0, 0, 0.6}, turned(kLength + 1.5, 0, 0), turned(0, 0.9, 0), {0, 0, 0.6}, Paint(kGrey, -3));
    // The chimney with its pot.
    s.OrientedBox(at(kLength - 2.5, 0, kRidge), turned(2.0, 0, 0), turned(0, 2.6, 0), {0, 0, 5.5}, Paint(kGrey, -1));
    s.Cylinder(at(kLength - 2.5, 0, kRidge + 5.5), at(kLength - 2.5, 0, kRidge + 7.5), 0.9, Paint(kDarkOrange, -1), 0.8);
    // The door and the windows on both long walls.
    for (int side : {-1, 1}) {
        const double face = side * (kDepth + 0.3);
        if (side == 1) {
            s.OrientedBox(at(-1, face, 7.5), turned(2.6, 0, 0), turned(0, 0.5, 0), {0, 0, 5.5}, Paint(kWhite, 1));
            s.OrientedBox(at(-1, face + side * 0.2, 7), turned(2.0, 0, 0), turned(0, 0.5, 0), {0, 0, 5.0}, Paint(kDarkBlue, 0));
        }
        for (double x : {-8.5, 6.0}) {
            s.OrientedBox(at(x, face, 12), turned(2.5, 0, 0), turned(0, 0.5, 0), {0, 0, 2.8}, Paint(kWhite, 2));
            s.OrientedBox(at(x, face + side * 0.2, 12), turned(1.8, 0, 0), turned(0, 0.5, 0), {0, 0, 2.1}, Paint(kBlack, 2));
        }
    }
}

// A lookout: a timber tower of four splayed legs braced crosswise on every
// face, a railed platform at the top under a steep shingled roof on posts,
// and a ladder up one face.
void Lookout(Sculpt& s, const Place& c, Growth)
{
    constexpr double kDeck = 58;                // the platform's floor
    constexpr double kFootReach = 10, kTopReach = 5.5;
    const Surface timber = Bark(kSaturatedBrown);
    const Surface brace = Paint(kLightBrown, -1);
    const auto leg = [&](int corner, double z) {
        const double reach = kFootReach + (kTopReach - kFootReach) * z / kDeck;
        const double sx = (corner == 0 || corner == 3) ? -1 : 1, sy = corner < 2 ? -1 : 1;
        return c + Vec3{sx * reach, sy * reach, z};
    };
    for (int k = 0; k < 4; k++)
        s.Capsule(leg(k, 0), leg(k, kDeck), 0.9, timber);
    // On each face, the X of two braces between three girts.
    constexpr double kGirts[] = {2, 20, 39, kDeck - 1};
    for (int k = 0; k < 4; k++) {
        const int next = (k + 1) % 4;
        for (double z : kGirts)
            s.Capsule(leg(k, z), leg(next, z), 0.5, brace);
        for (int bay = 0; bay + 1 < 4; bay++) {
            s.Capsule(leg(k, kGirts[bay]), leg(next, kGirts[bay + 1]), 0.4, brace);
            s.Capsule(leg(next, kGirts[bay]), leg(k, kGirts[bay + 1]), 0.4, brace);
        }
    }
    // A ladder up the face toward +x.
    for (double side : {-1.5, 1.5})
        s.Capsule(c + Vec3{kFootReach + 1.2, side, 0}, c + Vec3{kTopReach + 1.0, side, kDeck}, 0.3, brace);
    for (int rung = 1; rung < 20; rung++) {
        const double z = rung * kDeck / 20;
        const double x = kFootReach + 1.2 + (kTopReach - kFootReach - 0.2) * z / kDeck;
        s.Capsule(c + Vec3{x, -1.5, z}, c + Vec3{x, 1.5, z}, 0.22, brace);
    }
    // The platform, its rail and the roof on its four posts.
    const Surface planks = Paint(kLightBrown, 1);
    s.OrientedBox(c + Vec3{0, 0, kDeck + 0.8}, c + Vec3{kTopReach + 2.5, 0, 0} - c.c, c + Vec3{0, kTopReach + 2.5, 0} - c.c,
                  {0, 0, 0.8}, planks);
    for (int k = 0; k < 4; k++) {
        const Vec3 post = c + Vec3{((k == 0 || k == 3) ? -1 : 1) * (kTopReach + 2), (k < 2 ? -1 : 1) * (kTopReach + 2), kDeck + 1.6};
        s.Capsule(post, post + Vec3{0, 0, 13}, 0.6, timber);
        const int next = (k + 1) % 4;
        const Vec3 other = c + Vec3{((next == 0 || next == 3) ? -1 : 1) * (kTopReach + 2), (next < 2 ? -1 : 1) * (kTopReach + 2), kDeck + 1.6};
        s.Capsule(post + Vec3{0, 0, 4.5}, other + Vec3{0, 0, 4.5}, 0.45, timber);
        s.Capsule(post + Vec3{0, 0, 2.2}, other + Vec3{0, 0, 2.2}, 0.3, brace);
    }
    Surface shingles = Paint(kDarkBrown, -1);
    shingles.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* shift) {
        if (static_cast<int>(std::floor(p.z / 1.4 + 100)) % 2 == 0)
            *shift -= 1;
    };
    const int roof = s.OrientedBox(c + Vec3{0, 0, kDeck + 20.5}, c + Vec3{kTopReach + 4, 0, 0} - c.c,
                                   c + Vec3{0, kTopReach + 4, 0} - c.c, {0, 0, 6.5}, shingles);
    const Vec3 apex = c + Vec3{0, 0, kDeck + 27};
    for (int k = 0; k < 4; k++) {
        const double a = k * kPi / 2;
        const Vec3 n = c + Vec3{-std::cos(a) * 6.5, -std::sin(a) * 6.5, -(kTopReach + 4)} - c.c;
        s.Cut(roof, n, Dot(n, apex));
    }
}

// Stepping stones across shallow water: two broad flat-topped stones along
// the item's x, unevenly spaced and each its own size and lie, worn pale on
// top, dark and mossed at the waterline, where the stream breaks pale round
// their upstream side. The item sits on the water's surface.
void SteppingStones(Sculpt& s, const Place& c, Growth)
{
    const auto way = [&c](double x, double y) { return c + Vec3{x, y, 0} - c.c; };
    static constexpr double kStones[2][6] = {
        // x, y, yaw, length, width, top
        {-8.5, 1.6, 0.35, 6.0, 4.8, 3.6},
        {6.5, -1.4, -0.25, 5.2, 5.4, 4.4},
    };
    for (const auto& k : kStones) {
        Surface stone = Paint(kGrey, -2);
        stone.pattern = [](const Vec3& p, const Vec3& n, int, int, const uint8_t** ramp, int* shift) {
            const uint32_t g = Hash(static_cast<uint32_t>(std::floor(p.x * 1.2 + 100)), static_cast<uint32_t>(std::floor(p.y * 1.2 + 100)),
                                    static_cast<uint32_t>(std::floor(p.z * 1.2 + 100)) + 17);
            *shift += static_cast<int>(g % 3) - 1;
            if (n.z > 0.8)
                *shift += 2; // the tops worn pale by feet
            else if (p.z < 1.6 && g % 3 != 0)
                *ramp = ColourRamp(kDarkOliveGreen);
        };
        const Vec3 at = c + Vec3{k[0], k[1], 0};
        const Vec3 along = Unit(way(std::cos(k[2]), std::sin(k[2])));
        const Vec3 across = Unit(way(-std::sin(k[2]), std::cos(k[2])));
        const int ripple = s.Ellipsoid(at - across * 1.2, along * (k[3] + 1.0), across * (k[4] + 1.6), {0, 0, 0.6}, Paint(kIcyBlue, 1));
        s.Cut(ripple, {0, 0, 1}, c.c.z);
        const int body = s.Ellipsoid(at, along * k[3], across * k[4], {0, 0, k[5] + 1.6}, stone);
        s.Cut(body, {0, 0, -1}, -(c.c.z + k[5]));
        s.Cut(body, {0, 0, 1}, c.c.z);
    }
}

// Dressed stone in courses: each course its own shade, its blocks broken
// joint to joint with the courses above and below, a few of them a browner
// stone.
Surface Ashlar(int shade)
{
    Surface stone = Paint(kGrey, shade);
    stone.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t** ramp, int* shift) {
        const int course = static_cast<int>(std::floor(p.z / 2.2 + 100));
        const double run = (p.x + p.y) / 4.5 + (course % 2) * 0.5;
        const int block = static_cast<int>(std::floor(run + 100));
        const uint32_t h = Hash(static_cast<uint32_t>(course), static_cast<uint32_t>(block), 63);
        *shift += static_cast<int>(h % 3) - 1;
        if (h % 7 == 0)
            *ramp = ColourRamp(kLightBrown);
        if (run - std::floor(run) < 0.12 || p.z / 2.2 - std::floor(p.z / 2.2) < 0.14)
            *shift -= 2; // the joints
    };
    return stone;
}

// The deck of a narrow stone bridge (a packhorse bridge), along the item's x.
constexpr double kBridgeDeck = 20;    // the deck's height over the water
constexpr double kBridgeHalf = 6.5;   // half the bridge's width
constexpr double kParapet = 4;        // the parapets' height over the deck

// A bridge's parapet along its side from a to b (points on the deck at the
// parapet's middle line), with a coping stone along its top.
void Parapet(Sculpt& s, Vec3 a, Vec3 b, Vec3 across, const Surface& stone, const Surface& coping)
{
    const Vec3 along = (b - a) * 0.5;
    const Vec3 up = Unit(Cross(Cross(along, Vec3{0, 0, 1}), along));
    const Vec3 rise = up * (Dot(up, Vec3{0, 0, 1}) > 0 ? 1 : -1);
    const Vec3 mid = (a + b) * 0.5;
    s.OrientedBox(mid + rise * (kParapet / 2), along, across * 0.75, rise * (kParapet / 2), stone);
    s.OrientedBox(mid + rise * (kParapet + 0.4), along, across * 1.05, rise * 0.45, coping);
}

// One span of a packhorse bridge: a round arch over the water between two
// piers, the walls in courses up to a level deck, a ring of arch stones, low
// parapets with their coping, and a pointed cutwater at each pier's foot
// upstream and down. Spans set end to end along x make the bridge.
void BridgeSpan(Sculpt& s, const Place& c, Growth)
{
    constexpr double kRadius = 9, kSpring = 3, kCourse = 2;
    const auto at = [&c](double x, double y, double z) { return c + Vec3{x, y, z}; };
    const auto way = [&c](double x, double y, double z) { return c + Vec3{x, y, z} - c.c; };
    const Surface stone = Ashlar(-1);
    // The walls, a course at a time, each on both sides of the opening.
    for (double z = 0; z < kBridgeDeck - 0.01; z += kCourse) {
        const double rise = z - kSpring;
        const double open = rise < 0 ? kRadius : rise < kRadius ? std::sqrt(kRadius * kRadius - rise * rise) : 0;
        const double top = std::min(z + kCourse, kBridgeDeck);
        if (open <= 0) {
            s.OrientedBox(at(0, 0, (z + top) / 2), way(16, 0, 0), way(0, kBridgeHalf, 0), {0, 0, (top - z) / 2}, stone);
            continue;
        }
        for (int side : {-1, 1})
            s.OrientedBox(at(side * (16 + open) / 2, 0, (z + top) / 2), way((16 - open) / 2, 0, 0), way(0, kBridgeHalf, 0),
                          {0, 0, (top - z) / 2}, stone);
    }
    // The ring of arch stones, a little proud of the walls.
    const Surface ring = Ashlar(-4);
    constexpr int kStones = 15;
    for (int k = 0; k < kStones; k++) {
        const double a = kPi * (k + 0.5) / kStones;
        const Vec3 out = way(-std::cos(a), 0, std::sin(a));
        const Vec3 tangent = way(std::sin(a), 0, std::cos(a));
        s.OrientedBox(at(-std::cos(a) * (kRadius + 1.3), 0, kSpring + std::sin(a) * (kRadius + 1.3)), out * 1.3,
                      way(0, kBridgeHalf + 0.3, 0), tangent * (kPi * kRadius / kStones / 2 * 1.05), ring);
    }
    // The cutwaters: a wedge at each pier's foot, up and down stream, each
    // tile drawing its half of it.
    for (int end : {-1, 1})
        for (int side : {-1, 1}) {
            const int wedge = s.OrientedBox(at(end * 16, side * kBridgeHalf, 4.5), Unit(way(1, 1, 0)) * 3.2,
                                            Unit(way(-1, 1, 0)) * 3.2, {0, 0, 4.5}, stone);
            const Vec3 inward = way(-end, 0, 0);
            s.Cut(wedge, inward, Dot(inward, at(end * 16, 0, 0)));
            const Vec3 cap = Unit(way(0, side * 0.8, 1));
            s.Cut(wedge, -cap, -Dot(cap, at(end * 16, side * kBridgeHalf, 9)));
        }
    // The parapets.
    const Surface coping = Paint(kGrey, 1);
    for (int side : {-1, 1})
        Parapet(s, at(-16, side * (kBridgeHalf - 0.75), kBridgeDeck), at(16, side * (kBridgeHalf - 0.75), kBridgeDeck),
                Unit(way(0, 1, 0)), stone, coping);
}

// The end of a packhorse bridge on its bank: the deck falling from the
// span's height at -x to the ground at +x over walls in courses, the
// parapets following it down to a round-topped post at each foot.
void BridgeEnd(Sculpt& s, const Place& c, Growth)
{
    const auto at = [&c](double x, double y, double z) { return c + Vec3{x, y, z}; };
    const auto way = [&c](double x, double y, double z) { return c + Vec3{x, y, z} - c.c; };
    const Surface stone = Ashlar(-1);
    constexpr double kFoot = 1;       // the deck's height at the ramp's foot
    const int body = s.OrientedBox(at(0, 0, kBridgeDeck / 2), way(16, 0, 0), way(0, kBridgeHalf, 0), {0, 0, kBridgeDeck / 2}, stone);
    const Vec3 down = Unit(way(-(kBridgeDeck - kFoot) / 32, 0, -1));
    s.Cut(body, down, Dot(down, at(-16, 0, kBridgeDeck)));
    const Surface coping = Paint(kGrey, 1);
    for (int side : {-1, 1}) {
        const double y = side * (kBridgeHalf - 0.75);
        Parapet(s, at(-16, y, kBridgeDeck), at(13, y, kFoot + (kBridgeDeck - kFoot) * 3 / 32), Unit(way(0, 1, 0)), stone, coping);
        s.Cylinder(at(14, y, 0), at(14, y, kFoot + kParapet + 2), 1.6, stone);
        s.Sphere(at(14, y, kFoot + kParapet + 2), 1.6, coping);
    }
}

// A slipway over two tiles: a ramp of stone setts in rows, running down
// along the item's x from its head at -x into the water at +x, green with
// weed where the tide covers it, between tarred timber kerbs; the head's
// piece has an iron bollard and a coil of rope. Both pieces sit on the
// water's surface by the shore, the head's next to the land.
constexpr double kSlipwayHead = 5;   // the ramp's height at its head
void Slipway(Sculpt& s, const Place& c, bool head)
{
    constexpr double kHalf = 10;
    const double high = head ? kSlipwayHead : kSlipwayHead / 2, low = head ? kSlipwayHead / 2 : 0.2;
    const auto at = [&c](double x, double y, double z) { return c + Vec3{x, y, z}; };
    const auto way = [&c](double x, double y, double z) { return c + Vec3{x, y, z} - c.c; };
    const Vec3 seaward = Unit(way(1, 0, 0));
    const double start = head ? 0 : 32; // how far down the slipway this tile's -x edge lies
    Surface setts = Paint(kGrey, -1);
    setts.pattern = [seaward, start, origin = c.c](const Vec3& p, const Vec3& n, int, int, const uint8_t** ramp, int* shift) {
        const double along = Dot(p - origin, seaward) + 16 + start;
        const int row = static_cast<int>(std::floor(along / 2.4));
        const double across = Dot(p - origin, Cross(Vec3{0, 0, 1}, seaward)) / 3.2 + (row % 2) * 0.5;
        const uint32_t h = Hash(static_cast<uint32_t>(row), static_cast<uint32_t>(std::floor(across + 100)), 29);
        *shift += static_cast<int>(h % 3) - 1;
        if (n.z > 0.5 && (along / 2.4 - row < 0.15 || across - std::floor(across) < 0.12))
            *shift -= 2; // the joints
        if (along > 24 && h % 8 < static_cast<uint32_t>((along - 24) / 4))
            *ramp = ColourRamp(along > 44 ? kDarkOliveGreen : kMossGreen);
    };
    const int ramp = s.OrientedBox(at(0, 0, high / 2), way(16, 0, 0), way(0, kHalf, 0), {0, 0, high / 2}, setts);
    const Vec3 down = Unit(way(-(high - low) / 32, 0, -1));
    s.Cut(ramp, down, Dot(down, at(-16, 0, high)));
    // The kerbs, following the slope.
    const Surface timber = Paint(kDarkBrown, -2);
    const Vec3 slope = way(16, 0, (low - high) / 2);
    const Vec3 up = Unit(Cross(way(0, 1, 0), slope)) * (Dot(Cross(way(0, 1, 0), slope), Vec3{0, 0, 1}) > 0 ? 1 : -1);
    for (int side : {-1, 1})
        s.OrientedBox(at(0, side * (kHalf + 0.9), (high + low) / 2) + up * 0.4, slope, way(0, 0.9, 0), up * 1.2, timber);
    if (!head)
        return;
    const Surface iron = Paint(ShiftedRamp(kBlack, -2));
    s.Cylinder(at(-12, -13, 0), at(-12, -13, 6), 1.5, iron, 1.2);
    s.Sphere(at(-12, -13, 6.2), 1.7, iron);
    const Surface rope = Paint(kDarkYellow, 1);
    for (int k = 0; k < 2; k++)
        s.Cylinder(at(-12, 13, 0.4 + k * 0.9), at(-12, 13, 1.2 + k * 0.9), 2.4 - k * 0.3, rope, 2.4 - k * 0.3);
}
void SlipwayHead(Sculpt& s, const Place& c, Growth) { Slipway(s, c, true); }
void SlipwayFoot(Sculpt& s, const Place& c, Growth) { Slipway(s, c, false); }

// Turf: a mound's grass in clumps, chalk showing where it is worn on the
// steeper sides.
Surface Turf()
{
    Surface turf = Paint(kSaturatedGreen, -1);
    turf.pattern = [](const Vec3& p, const Vec3& n, int, int, const uint8_t** ramp, int* shift) {
        const uint32_t h = Hash(static_cast<uint32_t>(std::floor(p.x * 0.9 + 100)), static_cast<uint32_t>(std::floor(p.y * 0.9 + 100)),
                                static_cast<uint32_t>(std::floor(p.z * 0.9 + 100)) + 71);
        *shift += static_cast<int>(h % 3) - 1;
        if (n.z < 0.5 && h % 17 == 0)
            *ramp = ColourRamp(kWhite);
        else if (h % 7 == 0)
            *ramp = ColourRamp(kMossGreen);
    };
    return turf;
}

// A kerb stone at a mound's foot, its size and shade by its number.
void KerbStone(Sculpt& s, Vec3 at, int k)
{
    const uint32_t h = Hash(static_cast<uint32_t>(k), 3, 77);
    s.Ellipsoid(at + Vec3{0, 0, 0.8}, {1.6 + (h % 3) * 0.3, 0, 0}, {0, 1.4, 0}, {0, 0, 1.6}, Paint(kGrey, static_cast<int>(h % 4) - 3));
}

// A round barrow: a low mound of turf over the tile with a kerb of grey
// stones round its foot.
void Barrow(Sculpt& s, const Place& c, Growth)
{
    const int mound = s.Ellipsoid(c + Vec3{0, 0, -2}, {13.5, 0, 0}, {0, 13.5, 0}, {0, 0, 14}, Turf());
    s.Cut(mound, {0, 0, 1}, c.c.z);
    for (int k = 0; k < 16; k++) {
        const double a = k * 2 * kPi / 16 + 0.2;
        KerbStone(s, c + Vec3{14.0 * std::cos(a), 14.0 * std::sin(a), 0}, k);
    }
}

// A long barrow over two tiles along the item's x, its mound one long
// ellipse reaching over their shared edge: the mouth (at +x) the higher,
// blunter end, with a forecourt of upright stones round the dark entrance of
// its passage under a lintel; the tail (at -x) slumping low into the turf.
// Kerb stones stand here and there along both long sides. Each piece draws
// its own tile's part.
void LongBarrow(Sculpt& s, const Place& c, bool mouth)
{
    constexpr double kHigh = 16, kHalf = 12, kLength = 30, kFace = 10;
    const auto at = [&c](double x, double y, double z) { return c + Vec3{x, y, z}; };
    const auto way = [&c](double x, double y, double z) { return c + Vec3{x, y, z} - c.c; };
    const double middle = mouth ? -8 : 24;  // the mound's middle, in this tile's x
    const double edge = mouth ? -16 : 16;   // the shared edge
    const int mound = s.Ellipsoid(at(middle, 0, -2), way(kLength, 0, 0), way(0, kHalf, 0), {0, 0, kHigh + 2}, Turf());
    s.Cut(mound, {0, 0, 1}, c.c.z);
    const Vec3 inward = Unit(way(mouth ? 1 : -1, 0, 0));
    s.Cut(mound, inward, Dot(inward, at(edge, 0, 0)));
    if (mouth) {
        // The mouth's face, leaning back from the forecourt.
        const Vec3 face = Unit(way(-1, 0, -0.45));
        s.Cut(mound, face, Dot(face, at(kFace, 0, 0)));
    } else {
        const Vec3 slump = Unit(way(-0.3, 0, -1));
        s.Cut(mound, slump, Dot(slump, at(16, 0, kHigh - 3)));
    }
    for (int k = 0; k < 6; k++)
        for (int side : {-1, 1}) {
            const uint32_t h = Hash(static_cast<uint32_t>(k * 2 + (side > 0)), mouth ? 5u : 6u, 19);
            const double x = -13 + k * 5.2 + (h % 3) * 0.8;
            const double t = (x - middle) / kLength;
            if (t * t >= 0.85 || (mouth && x > kFace - 1) || h % 4 == 0)
                continue;
            KerbStone(s, at(x, side * (kHalf * std::sqrt(1 - t * t) + 0.6), 0), static_cast<int>(h % 16));
        }
    if (!mouth)
        return;
    // The forecourt: uprights in a shallow curve across the mouth, then the
    // entrance between its two door stones under the lintel.
    for (int k = -3; k <= 3; k++) {
        if (k == 0)
            continue;
        const double y = k * 3.0;
        const double x = kFace + 1.8 - 0.05 * y * y;
        const uint32_t h = Hash(static_cast<uint32_t>(k + 3), 9, 41);
        const double tall = 3.6 + (h % 3) * 0.6 - std::abs(k) * 0.35;
        s.OrientedBox(at(x, y, tall), way(0.9, 0, 0), way(0, 1.2, 0), {0, 0, tall}, Paint(kGrey, static_cast<int>(h % 3) - 1));
    }
    s.OrientedBox(at(kFace + 0.4, 0, 3.2), way(0.8, 0, 0), way(0, 1.6, 0), {0, 0, 3.2}, Paint(kBlack, 1));
    s.OrientedBox(at(kFace + 1.2, 0, 7.2), way(1.3, 0, 0), way(0, 3.6, 0), {0, 0, 0.8}, Paint(kGrey, -1));
}
void LongBarrowMouth(Sculpt& s, const Place& c, Growth) { LongBarrow(s, c, true); }
void LongBarrowTail(Sculpt& s, const Place& c, Growth) { LongBarrow(s, c, false); }

// A clipped shrub of a few round clumps; withered it goes yellow-brown,
// dead it is bare twigs.
void Shrub(Sculpt& s, const Place& c, Growth growth)
{
    if (growth == Growth::Dead) {
        const Surface twig = Paint(kSaturatedBrown, -1);
        for (int k = 0; k < 7; k++) {
            const double a = k * 2 * kPi / 7;
            s.Capsule(c + Vec3{0, 0, 1}, c + Vec3{4.5 * std::cos(a), 4.5 * std::sin(a), 9.0 + (k % 3) * 2}, 0.45, twig);
        }
        return;
    }
    const Surface leaves =
        growth == Growth::Fresh ? Leaves(kSaturatedGreen, kBrightGreen, 4) : Leaves(kOliveGreen, kDarkYellow, 4);
    s.Sphere(c + Vec3{0, 0, 6.5}, 6.0, leaves);
    s.Sphere(c + Vec3{-2.5, 2, 5}, 4.5, leaves);
    s.Sphere(c + Vec3{2.5, -1.5, 5}, 4.5, leaves);
    s.Sphere(c + Vec3{0.5, 0.5, 11}, 3.8, leaves);
}

// A raised bed of soil with rows of tulips, their heads in the item's colour.
void Tulips(Sculpt& s, const Place& c, Growth growth)
{
    s.Box(c + Vec3{-13, -13, 0}, c + Vec3{13, 13, 2.5}, Paint(kGrey, 1));
    Surface soil = Paint(kDarkBrown, -1);
    soil.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* shift) {
        *shift += static_cast<int>(Hash(static_cast<uint32_t>(p.x * 2 + 99), static_cast<uint32_t>(p.y * 2 + 99), 5) % 3) - 1;
    };
    s.Box(c + Vec3{-12, -12, 2.5}, c + Vec3{12, 12, 3.2}, soil);
    const Surface stem = Paint(growth == Growth::Dead ? kSaturatedBrown : growth == Growth::Withered ? kOliveGreen : kBrightGreen);
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 5; j++) {
            if (growth != Growth::Fresh && Hash(i, j, 9) % 3 == 0)
                continue;
            const Vec3 root = c + Vec3{-9.6 + i * 4.8, -9.6 + j * 4.8, 3};
            const double droop = growth == Growth::Fresh ? 0 : growth == Growth::Withered ? 1.6 : 2.6;
            const Vec3 top = root + Vec3{droop, 0, 6.5 - droop * 1.3};
            s.Capsule(root, top, 0.4, stem);
            s.Ellipsoid(root + Vec3{0.6, 0.4, 1.5}, {1.1, 0, 0}, {0, 0.4, 0}, {0, 0, 1.6}, stem);
            if (growth == Growth::Dead)
                continue;
            s.Ellipsoid(top + Vec3{0, 0, 1.0}, {1.1, 0, 0}, {0, 1.1, 0}, {0, 0, 1.5},
                        Paint(RemapRamp(), growth == Growth::Fresh ? 1 : -2));
        }
}

// A terracotta pot of daisies: white heads with yellow hearts.
void Daisies(Sculpt& s, const Place& c, Growth growth)
{
    s.Cylinder(c + Vec3{}, c + Vec3{0, 0, 5.5}, 2.6, Paint(kDarkOrange, -1), 3.4);
    s.Cylinder(c + Vec3{0, 0, 5.5}, c + Vec3{0, 0, 6.5}, 3.7, Paint(kDarkOrange, 1));
    s.Cylinder(c + Vec3{0, 0, 6.2}, c + Vec3{0, 0, 6.6}, 3.2, Paint(kDarkBrown, -1));
    const int leaf = growth == Growth::Fresh ? kBrightGreen : growth == Growth::Withered ? kOliveGreen : kSaturatedBrown;
    s.Sphere(c + Vec3{0, 0, 8}, 2.8, Leaves(leaf, leaf, 6));
    if (growth == Growth::Dead)
        return;
    static constexpr double kHeads[5][3] = {{0, 0, 11.5}, {1.8, 1.2, 10.2}, {-1.6, 1.4, 10.6}, {1.2, -1.9, 10.4},
                                            {-1.5, -1.3, 10.0}};
    for (const auto& h : kHeads) {
        const Vec3 head = c + Vec3{h[0], h[1], h[2] - (growth == Growth::Withered ? 1.5 : 0)};
        s.Capsule(c + Vec3{0, 0, 8}, head, 0.3, Paint(leaf));
        s.Ellipsoid(head, {1.3, 0, 0}, {0, 1.3, 0}, {0, 0, 0.5},
                    Paint(growth == Growth::Fresh ? kWhite : kDarkYellow, growth == Growth::Fresh ? 2 : 0));
        s.Mark(head + Vec3{0, 0, 0.6}, ColourRamp(kBrightYellow)[9]);
    }
}

// The pedestal of a garden clock: a stone column carrying a round white dial
// with its hour marks, level, where the painter turns the hands.
void ClockPedestal(Sculpt& s, const Place& c, Growth)
{
    s.Box(c + Vec3{-5, -5, 0}, c + Vec3{5, 5, 2}, Paint(kGrey, 1));
    s.Cylinder(c + Vec3{0, 0, 2}, c + Vec3{0, 0, 28}, 2.2, Paint(kGrey, 2), 1.8);
    s.Cylinder(c + Vec3{0, 0, 28}, c + Vec3{0, 0, 31}, 3.0, Paint(kGrey, 2), 8.5);
    s.Cylinder(c + Vec3{0, 0, 31}, c + Vec3{0, 0, 33}, 9.2, Paint(kDarkGreen, 1));
    s.Cylinder(c + Vec3{0, 0, 32}, c + Vec3{0, 0, 33.3}, 8.2, Paint(kWhite, 2));
    for (int h = 0; h < 12; h++) {
        const double a = h * 2 * kPi / 12;
        s.Mark(c + Vec3{7.0 * std::cos(a), 7.0 * std::sin(a), 33.4}, ColourRamp(kBlack)[2]);
    }
}

using PlantDrawer = void (*)(Sculpt&, const Place&, Growth);
struct Plant {
    const char* name;
    PlantDrawer draw;
    bool withers; // also drawn withered and dead
};
constexpr Plant kPlants[] = {
    {"oak", Oak, false},       {"pine", Pine, false},       {"poplar", Poplar, false},  {"willow", Willow, false},
    {"palm", Palm, false},     {"cairn", Cairn, false},     {"standing stone", StandingStone, false},
    {"crab pots", CrabPots, false}, {"windmill", Windmill, false},
    {"cottage", Cottage, false},   {"lookout", Lookout, false},   {"stepping stones", SteppingStones, false},
    {"bridge span", BridgeSpan, false}, {"bridge end", BridgeEnd, false},
    {"slipway head", SlipwayHead, false}, {"slipway foot", SlipwayFoot, false},
    {"barrow", Barrow, false}, {"long barrow mouth", LongBarrowMouth, false}, {"long barrow tail", LongBarrowTail, false},
    {"shrub", Shrub, true},    {"tulips", Tulips, true},    {"daisies", Daisies, true}, {"clock", ClockPedestal, false},
};

// ---- Path additions ---------------------------------------------------------------------------

// The way toward the path's middle from the side s (0 -x, 1 +y, 2 +x, 3 -y).
Vec3 Inward(int side)
{
    static constexpr double kIn[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    return {kIn[side & 3][0], kIn[side & 3][1], 0};
}

// A lamp post: a dark iron post on a foot, a lantern with lit panes under a
// cap; broken, the post leans and the lantern is dark.
void Lamp(Sculpt& s, Vec3 at, int side, bool broken)
{
    const Vec3 in = Inward(side);
    const Surface iron = Paint(ShiftedRamp(kBlack, -2));
    s.Cylinder(at, at + Vec3{0, 0, 3}, 1.5, iron, 1.0);
    const Vec3 top = at + (broken ? in * 5 + Vec3{0, 0, 30} : Vec3{0, 0, 33});
    s.Capsule(at + Vec3{0, 0, 3}, top, 0.6, iron);
    s.Cylinder(top, top + Vec3{0, 0, 1}, 1.7, iron);
    s.Cylinder(top + Vec3{0, 0, 1}, top + Vec3{0, 0, 5}, 1.9, Paint(broken ? kGrey : kBrightYellow, broken ? -2 : 4), 2.3);
    s.Cylinder(top + Vec3{0, 0, 5}, top + Vec3{0, 0, 7}, 2.7, iron, 0.5);
    s.Sphere(top + Vec3{0, 0, 7.4}, 0.6, iron);
}

// A litter bin: a green drum with a rim and a lid; full, litter heaps over
// its rim; broken, it lies on its side with its litter spilt.
enum class BinState { Empty, Full, Broken };
void Bin(Sculpt& s, Vec3 at, int side, BinState state)
{
    const Surface drum = Paint(kDarkGreen, 1);
    if (state == BinState::Broken) {
        const Vec3 along = Unit(Cross(Inward(side), {0, 0, 1}));
        s.Cylinder(at - along * 3.5 + Vec3{0, 0, 2.6}, at + along * 3.5 + Vec3{0, 0, 2.6}, 2.6, drum);
        static constexpr int kLitter[] = {kWhite, kSalmonPink, kYellow};
        for (int k = 0; k < 3; k++)
            s.Ellipsoid(at + along * (5 + k * 1.6) + Inward(side) * (k - 1) * 1.5 + Vec3{0, 0, 0.5}, {0.9, 0, 0},
                        {0, 0.7, 0}, {0, 0, 0.5}, Paint(kLitter[k], 1));
        return;
    }
    s.Cylinder(at, at + Vec3{0, 0, 8}, 2.6, drum, 2.9);
    s.Cylinder(at + Vec3{0, 0, 7.2}, at + Vec3{0, 0, 8.2}, 3.2, Paint(kDarkGreen, 3));
    if (state == BinState::Full) {
        static constexpr int kLitter[] = {kWhite, kSalmonPink, kYellow, kWhite};
        for (int k = 0; k < 4; k++) {
            const double a = k * kPi / 2 + 0.4;
            s.Sphere(at + Vec3{1.3 * std::cos(a), 1.3 * std::sin(a), 8.8 + (k % 2) * 0.6}, 1.1, Paint(kLitter[k], 1));
        }
        return;
    }
    s.Cylinder(at + Vec3{0, 0, 8.2}, at + Vec3{0, 0, 9.2}, 2.9, Paint(kGrey, 1), 2.2);
    s.Sphere(at + Vec3{0, 0, 9.6}, 0.6, Paint(kGrey, 2));
}

// A bench along the side, facing the path: slatted seat and back on iron
// ends; broken, its slats hang split.
void Bench(Sculpt& s, Vec3 at, int side, bool broken)
{
    const Vec3 in = Inward(side);
    const Vec3 along = Cross({0, 0, 1}, in);
    const Surface iron = Paint(ShiftedRamp(kBlack, -2));
    const Surface wood = Paint(kLightBrown, 1);
    for (int end : {1, -1}) {
        const Vec3 foot = at + along * (6.5 * end);
        s.OrientedBox(foot + Vec3{0, 0, 3.5}, in * 2.2, along * 0.4, Vec3{0, 0, 3.5}, iron);
        s.OrientedBox(foot - in * 2.4 + Vec3{0, 0, 8}, in * 0.4, along * 0.4, Vec3{0, 0, 5}, iron);
    }
    for (int slat = 0; slat < 3; slat++) {
        const double tilt = broken && slat == 1 ? 1.6 : 0;
        s.OrientedBox(at + in * (1.4 - slat * 1.3) + Vec3{0, 0, 6.6 - tilt}, in * 0.55, along * 7.5,
                      Unit(Vec3{0, 0, 1} + along * (tilt * 0.2)) * 0.35, wood);
    }
    for (int slat = 0; slat < 2; slat++) {
        if (broken && slat == 0)
            continue;
        s.OrientedBox(at - in * 2.5 + Vec3{0, 0, 9.5 + slat * 2.3}, in * 0.3, along * 7.5, Vec3{0, 0, 0.8}, wood);
    }
}

// The stone basin of a jumping fountain at a corner of the tile, its water
// and its nozzle.
void FountainCorner(Sculpt& s, Vec3 at, int snow)
{
    s.Cylinder(at, at + Vec3{0, 0, 2}, 2.6, Paint(kGrey, 2));
    s.Cylinder(at + Vec3{0, 0, 1.6}, at + Vec3{0, 0, 2.1}, 2.0, Paint(snow ? kWhite : kIcyBlue, snow ? 2 : 1));
    s.Cylinder(at + Vec3{0, 0, 2}, at + Vec3{0, 0, 3}, 0.5, Paint(kDarkYellow, 2));
}

// A fountain for the previews: a round basin with a jet rising from it.
void FountainPreview(Sculpt& s, int snow)
{
    s.Cylinder({0, 0, 0}, {0, 0, 4}, 8, Paint(kGrey, 2));
    s.Cylinder({0, 0, 3.4}, {0, 0, 4.2}, 6.8, Paint(snow ? kWhite : kIcyBlue, snow ? 2 : 1));
    s.Capsule({0, 0, 4}, {0, 0, 18}, 0.8, Paint(snow ? kWhite : kIcyBlue, 3));
    s.Sphere({0, 0, 19}, 1.6, Paint(snow ? kWhite : kIcyBlue, 4));
}

// The 13 images of a path addition by its draw type: the preview, then per
// side (anchored where the painter places each side's item, relative to the
// tile for the fountains' corners).
bool AdditionImages(const std::string& kind, std::vector<SpriteImage>* out, std::string* error)
{
    const auto one = [&](const std::function<void(Sculpt&)>& draw) {
        Sculpt s;
        draw(s);
        out->push_back(s.Render());
    };
    const size_t first = out->size();
    if (kind == "lamp") {
        one([](Sculpt& s) { Lamp(s, {}, 0, false); });
        for (int broken = 0; broken < 2; broken++)
            for (int side = 0; side < 4; side++)
                one([=](Sculpt& s) { Lamp(s, {}, side, broken == 1); });
    } else if (kind == "bin") {
        one([](Sculpt& s) { Bin(s, {}, 0, BinState::Empty); });
        for (BinState state : {BinState::Empty, BinState::Broken, BinState::Full})
            for (int side = 0; side < 4; side++)
                one([=](Sculpt& s) { Bin(s, {}, side, state); });
    } else if (kind == "bench") {
        one([](Sculpt& s) { Bench(s, {}, 1, false); });
        for (int broken = 0; broken < 2; broken++)
            for (int side = 0; side < 4; side++)
                one([=](Sculpt& s) { Bench(s, {}, side, broken == 1); });
    } else if (kind == "fountain" || kind == "snow fountain") {
        const int snow = kind == "snow fountain";
        one([=](Sculpt& s) { FountainPreview(s, snow); });
        static constexpr double kCorners[4][2] = {{3, 3}, {3, 29}, {29, 29}, {29, 3}};
        for (const auto& corner : kCorners)
            one([=](Sculpt& s) { FountainCorner(s, {corner[0], corner[1], 0}, snow); });
    } else {
        *error = "a path addition's art is none of lamp, bin, bench, fountain, snow fountain";
        return false;
    }
    while (out->size() - first < 13)
        out->push_back(SpriteImageEmpty());
    return true;
}

// ---- Walls -------------------------------------------------------------------------------------

// Where a wall's parts stand: along x (or y) from 0 to 29 at the line
// `across` of the other axis, on ground that is level (fall 0), falls 16
// units toward +x (or +y) (1) or rises (-1).
struct WallRun {
    bool alongY;
    int fall;
    double Base(double t) const { return fall == 0 ? 0.0 : fall > 0 ? 16 - 16 * t / 29 : 16 * t / 29; }
    Vec3 At(double t, double across, double z) const { return alongY ? Vec3{across, t, z} : Vec3{t, across, z}; }
    Vec3 Along() const { return alongY ? Vec3{0, 1, 0} : Vec3{1, 0, 0}; }
    Vec3 Across() const { return alongY ? Vec3{1, 0, 0} : Vec3{0, 1, 0}; }
    // A bar from t0 to t1 at height z over the ground, following its slope.
    void Rail(Sculpt& s, double t0, double t1, double across, double z, double halfAcross, double halfUp,
              const Surface& surface) const
    {
        const Vec3 a = At(t0, across, Base(t0) + z), b = At(t1, across, Base(t1) + z);
        const Vec3 run = Unit(b - a);
        s.OrientedBox((a + b) * 0.5, run * (Length(b - a) / 2), Across() * halfAcross, Unit(Cross(run, Across())) * halfUp,
                      surface);
    }
};

// A picket fence in the wall's colour: pointed pickets on two rails.
SpriteImage PicketFence(const WallRun& run)
{
    Sculpt s;
    const Vec3 along = run.Along(), across = run.Across();
    const Surface wood = Paint(RemapRamp());
    for (int k = 0; k < 9; k++) {
        const double t = 1.4 + k * 3.3;
        const double z0 = run.Base(t);
        s.OrientedBox(run.At(t, 0.5, z0 + 6), along * 0.8, across * 0.35, Vec3{0, 0, 6}, wood);
        s.Cylinder(run.At(t, 0.5, z0 + 12), run.At(t, 0.5, z0 + 14), 0.85, wood, 0);
    }
    for (double height : {4.0, 9.5})
        run.Rail(s, 0, 29, 1.1, height, 0.3, 0.8, Paint(RemapRamp(), -2));
    return s.Render();
}

// A dry stone wall of grey field stone: a body of rough courses following
// the ground, each stone its own shade with dark gaps between them, a few
// browner or mossy, under a coping of stones set on edge.
SpriteImage DryStoneWall(const WallRun& run)
{
    Sculpt s;
    Surface stone = Paint(kGrey, -1);
    stone.pattern = [run](const Vec3& p, const Vec3&, int, int, const uint8_t** ramp, int* shift) {
        const double t = run.alongY ? p.y : p.x;
        const double up = (p.z - run.Base(t)) / 1.9;
        const int course = static_cast<int>(std::floor(up + 100));
        const double along = (t + (run.alongY ? p.x : p.y) * 0.3) / 2.6 + Hash(static_cast<uint32_t>(course), 5, 91) % 5 * 0.2;
        const int block = static_cast<int>(std::floor(along + 100));
        const uint32_t h = Hash(static_cast<uint32_t>(course), static_cast<uint32_t>(block), 77);
        *shift += static_cast<int>(h % 4) - 1;
        if (h % 9 == 0)
            *ramp = ColourRamp(kLightBrown);
        else if (h % 13 == 0 && up < 2.0)
            *ramp = ColourRamp(kDarkOliveGreen); // moss low on the wall
        if (along - std::floor(along) < 0.16 || up - std::floor(up) < 0.2)
            *shift -= 3; // the gaps between the stones
    };
    run.Rail(s, 0, 29, 1.7, 4.6, 1.5, 4.6, stone);
    // The coping: narrow stones on edge along the top, leaning a little.
    for (int k = 0; k < 12; k++) {
        const double t = 1.2 + k * 2.42;
        const uint32_t h = Hash(static_cast<uint32_t>(k), 3, 29);
        const double lean = (static_cast<int>(h % 5) - 2) * 0.12;
        const Vec3 tip = run.Along() * lean + Vec3{0, 0, 1.5 + (h % 3) * 0.2};
        s.OrientedBox(run.At(t, 1.7, run.Base(t) + 10.6), run.Along() * 0.95, run.Across() * 1.35, tip,
                      Paint(kGrey, static_cast<int>(h % 3) - 1));
    }
    return s.Render();
}

// A glass screen's frame in the wall's colour: a sill and a head rail with
// a post at each end; the pane between them is the wall's glass image.
SpriteImage GlassFrame(const WallRun& run)
{
    Sculpt s;
    const Surface metal = Paint(RemapRamp(), 1);
    run.Rail(s, 0, 29, 0.5, 1.0, 0.6, 1.0, metal);
    run.Rail(s, 0, 29, 0.5, 31.0, 0.6, 1.0, metal);
    for (double t : {0.8, 28.2})
        s.OrientedBox(run.At(t, 0.5, run.Base(t) + 16), run.Along() * 0.8, run.Across() * 0.6, Vec3{0, 0, 15.5},
                      Paint(RemapRamp(), -1));
    return s.Render();
}

// A message board in the wall's colour on two timber posts; its face is
// left dark for the scrolling text.
SpriteImage MessageBoard(const WallRun& run)
{
    Sculpt s;
    for (double t : {3.0, 26.0})
        s.OrientedBox(run.At(t, 1.0, run.Base(t) + 7.5), run.Along() * 0.9, run.Across() * 0.9, Vec3{0, 0, 7.5},
                      Paint(kDarkBrown, 1));
    run.Rail(s, 0, 29, 1.0, 9.5, 1.0, 5.5, Paint(RemapRamp(), -1));
    run.Rail(s, 1.2, 27.8, 1.1, 9.5, 1.0, 4.2, Paint(kBlack, -2));
    run.Rail(s, 0, 29, 1.0, 15.5, 1.3, 0.5, Paint(RemapRamp(), 1));
    return s.Render();
}

// A sliding door in a grey steel frame (two posts and a lintel), and its
// leaf in the wall's colour from a to b along the wall: a panelled leaf
// with a window, shortened as it slides aside.
SpriteImage DoorFrame(const WallRun& run)
{
    Sculpt s;
    const Surface steel = Paint(kGrey, 1);
    for (double t : {1.0, 28.0})
        s.OrientedBox(run.At(t, 1.0, 15), run.Along() * 1.0, run.Across() * 1.0, Vec3{0, 0, 15}, steel);
    s.OrientedBox(run.At(14.5, 1.0, 28.5), run.Along() * 14.5, run.Across() * 1.0, Vec3{0, 0, 1.5}, steel);
    return s.Render();
}

SpriteImage DoorLeaf(const WallRun& run, double a, double b)
{
    Sculpt s;
    Surface leaf = Paint(RemapRamp());
    const bool alongY = run.alongY;
    leaf.pattern = [alongY, a, b](const Vec3& p, const Vec3&, int, int, const uint8_t** ramp, int* shift) {
        const double t = alongY ? p.y : p.x;
        if (t < a + 0.8 || t > b - 0.8 || p.z < 1.0 || p.z > 26.0 || std::fabs(p.z - 12.0) < 0.6)
            *shift -= 2; // the leaf's edges and its middle rail
        else if (p.z > 16.0 && p.z < 24.0 && t > a + 2.0 && t < b - 2.0)
            *ramp = ColourRamp(kIcyBlue);
    };
    s.OrientedBox(run.At((a + b) / 2, 0.5, 13.5), run.Along() * ((b - a) / 2), run.Across() * 0.5, Vec3{0, 0, 13.5},
                  leaf);
    if (b - a > 5)
        s.Sphere(run.At(b - 2.0, -0.1, 12.5), 0.6, Paint(kGrey, 3)); // the handle, while it shows
    return s.Render();
}

// A wall's images: for a fence, a glass frame or a board six (level along
// x and along y, then along x falling and along y falling, along x rising
// and along y rising); for a sliding door 36, per step of its slide (closed,
// four steps open toward +x, four toward 0) the frame and the leaf along x,
// then along y.
bool WallImages(const std::string& kind, std::vector<SpriteImage>* out, std::string* error)
{
    if (kind == "door") {
        constexpr double kLeafFrom[9] = {2, 8, 14, 20, 26, 2, 2, 2, 2};
        constexpr double kLeafTo[9] = {27, 27, 27, 27, 27, 21, 15, 9, 3};
        for (int step = 0; step < 9; step++)
            for (bool alongY : {false, true}) {
                out->push_back(DoorFrame({alongY, 0}));
                out->push_back(DoorLeaf({alongY, 0}, kLeafFrom[step], kLeafTo[step]));
            }
        return true;
    }
    SpriteImage (*draw)(const WallRun&) = nullptr;
    if (kind == "picket")
        draw = PicketFence;
    else if (kind == "stone")
        draw = DryStoneWall;
    else if (kind == "glass")
        draw = GlassFrame;
    else if (kind == "board")
        draw = MessageBoard;
    if (draw == nullptr) {
        *error = "a wall's art is \"picket\", \"stone\", \"glass\", \"board\" or \"door\"";
        return false;
    }
    for (int fall : {0, 1, -1})
        for (bool alongY : {false, true})
            out->push_back(draw({alongY, fall}));
    return true;
}

} // namespace

bool SceneryImagesDraw(const SceneryArt& art, const ItemAnchors& anchors, std::vector<SpriteImage>* out,
                       std::string* error)
{
    if (art.addition)
        return AdditionImages(*art.addition, out, error);
    if (art.wall)
        return WallImages(*art.wall, out, error);
    const Plant* plant = nullptr;
    for (const Plant& p : kPlants)
        if (art.plant == p.name)
            plant = &p;
    if (plant == nullptr) {
        *error = "a scenery art's \"plant\" is none of oak, pine, poplar, willow, palm, cairn, standing stone, crab pots, windmill, cottage, lookout, stepping stones, bridge span, bridge end, slipway head, slipway foot, barrow, long barrow mouth, long barrow tail, shrub, tulips, daisies, clock";
        return false;
    }
    // One view for a tab or a preview, else every view, withered and dead
    // after them for a plant that withers.
    const int views = art.views;
    if (views != 1 && views != 4) {
        *error = "a scenery art's \"views\" is 1 or 4";
        return false;
    }
    for (Growth growth : {Growth::Fresh, Growth::Withered, Growth::Dead}) {
        if (growth != Growth::Fresh && (!plant->withers || views == 1))
            break;
        for (int view = 0; view < views; view++) {
            Sculpt s;
            plant->draw(s, {{anchors.x[view], anchors.y[view], 0}, view}, growth);
            out->push_back(s.Render());
        }
    }
    return true;
}
