// Ride entrances and exits of the twelve entrance styles, each of its own
// look (plain, timber, canvas, fortress, starship, haunted, frontier, jungle,
// log cabin, temple, snow, bare): per view direction the two side walls of
// the gateway (the painter places them at the tile's two sides), each with
// its half of the roof, for the entrance and the lower exit; the glass style
// adds its panes. The walls take the ride's additional colour (secondary
// remap) and the frames its main colour (primary remap); stone, logs,
// bamboo, thatch and snow keep their own colours.
#include "tools/spritegen/spritegen.h"

#include <algorithm>
#include <cmath>

#include "core/world/entrances.h"
#include "draw/palette.h"
#include "tools/spritegen/art_colours.h"
#include "tools/spritegen/sculpt.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Where one side of the gateway stands: a runs along the passage, b across
// it, the wall between b0 and b1 (side 0 at the low edge, side 1 at the
// high), out the way away from the passage, top the height of its lintel.
struct Side {
    bool alongY;
    int side;
    double top;
    double b0, b1, out;
    Side(bool y, int s, double t) : alongY(y), side(s), top(t), b0(s == 0 ? 2 : 28), b1(b0 + 2), out(s == 0 ? -1 : 1) {}
    Vec3 At(double a, double b, double z) const { return alongY ? Vec3{b, a, z} : Vec3{a, b, z}; }
    Vec3 Along() const { return alongY ? Vec3{0, 1, 0} : Vec3{1, 0, 0}; }
    Vec3 Across() const { return alongY ? Vec3{1, 0, 0} : Vec3{0, 1, 0}; }
    double Mid() const { return (b0 + b1) / 2; }
    double Eave() const { return side == 0 ? 0.5 : 31.5; }
    // A level box between two corners given along and across the passage.
    int Block(Sculpt& s, double a0, double bA, double z0, double a1, double bB, double z1, const Surface& surface) const
    {
        const Vec3 lo = At(a0, bA, z0), hi = At(a1, bB, z1);
        return s.Box({std::min(lo.x, hi.x), std::min(lo.y, hi.y), lo.z}, {std::max(lo.x, hi.x), std::max(lo.y, hi.y), hi.z},
                     surface);
    }
    // Half of a pitched roof from the eave up to the ridge over the passage,
    // rise units higher there, a board of thickness 2 x half.
    int Roof(Sculpt& s, double z, double rise, const Surface& surface, double half = 0.8) const
    {
        const Vec3 a0 = At(16, Eave(), z), a1 = At(16, 16, z + rise);
        const Vec3 down = a1 - a0;
        return s.OrientedBox((a0 + a1) * 0.5, Along() * 15.5, down * 0.5, Unit(Cross(Along(), down)) * half, surface);
    }
};

Surface Frame(int shift = 0) { return Paint(RemapRamp(), shift); }
Surface Wall(int shift = 0) { return Paint(SecondaryRemapRamp(), shift); }

// Stripes of the surface's ramp and another across the run of a.
Surface Striped(const Surface& base, const uint8_t* other, double width, bool alongY)
{
    Surface s = base;
    s.pattern = [other, width, alongY](const Vec3& p, const Vec3&, int, int, const uint8_t** ramp, int*) {
        const double a = alongY ? p.y : p.x;
        if (static_cast<int>(std::floor(a / width)) % 2 != 0)
            *ramp = other;
    };
    return s;
}

// Courses of stone or brick: a darker joint between blocks.
Surface Masonry(int colour, int shift, double course, double block, bool alongY)
{
    Surface s = Paint(colour, shift);
    s.pattern = [course, block, alongY](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* d) {
        const double a = alongY ? p.y : p.x;
        const int row = static_cast<int>(std::floor(p.z / course));
        const double inRow = std::fmod(p.z + 100 * course, course);
        const double inBlock = std::fmod(a + (row % 2) * block / 2 + 100 * block, block);
        if (inRow < 0.6 || inBlock < 0.6)
            *d -= 2;
        *d += static_cast<int>(Hash(static_cast<uint32_t>(row + 50), static_cast<uint32_t>((a + 100) / block), 3) % 2);
    };
    return s;
}

// Grain: streaks along a timber, a shade darker here and there.
Surface Grain(const Surface& base, uint32_t seed)
{
    Surface s = base;
    s.pattern = [seed](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* d) {
        if (Hash(static_cast<uint32_t>(std::floor(p.z * 1.5 + 100)), static_cast<uint32_t>(std::floor((p.x + p.y) / 6 + 50)),
                 seed) % 4 == 0)
            *d -= 1;
    };
    return s;
}

// The first look, plain: a post at each end in the ride's main colour, a
// balustrade in its additional colour with a rail over it, a lintel, and the
// half roof sloping up to the ridge; the log cabin's glass panes fill the
// opening above its logs.
void Plain(Sculpt& s, const Side& w, double rise, bool balustrade)
{
    const Surface frame = Frame();
    w.Block(s, 2, w.b0, 0, 5, w.b1, w.top, frame);
    w.Block(s, 27, w.b0, 0, 30, w.b1, w.top, frame);
    if (balustrade) {
        w.Block(s, 5, w.b0 + 0.3, 0, 27, w.b1 - 0.3, 12, Wall());
        w.Block(s, 4.5, w.b0 - 0.2, 12, 27.5, w.b1 + 0.2, 13.5, frame);
    }
    w.Block(s, 4.5, w.b0 - 0.2, w.top - 4, 27.5, w.b1 + 0.2, w.top, frame);
    Surface roof = Wall(1);
    w.Roof(s, w.top + 1, rise, roof);
    w.Block(s, 0.5, std::min(w.Eave(), w.b0) - 0.5, w.top, 31.5, std::max(w.Eave(), w.b1) + 0.5, w.top + 1.5, frame);
}

// Timber: round posts, a fence of three planks, a lintel beam and a steep
// roof of shingles.
void Timber(Sculpt& s, const Side& w)
{
    const Surface frame = Grain(Frame(), 2);
    for (double a : {3.5, 28.5})
        s.Cylinder(w.At(a, w.Mid(), 0), w.At(a, w.Mid(), w.top + 1), 1.8, frame);
    for (double z : {2.0, 6.0, 10.0})
        w.Block(s, 5, w.b0 + 0.4, z, 27, w.b1 - 0.4, z + 2.6, Grain(Wall(), 3));
    s.Capsule(w.At(5, w.Mid(), 3), w.At(27, w.Mid(), 11.5), 0.6, frame);
    w.Block(s, 1.5, w.b0 - 0.4, w.top - 3, 30.5, w.b1 + 0.4, w.top, frame);
    Surface shingles = Wall(1);
    shingles.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* d) {
        if (std::fmod(p.z + 100, 2.2) < 0.7)
            *d -= 2;
    };
    w.Roof(s, w.top, 8, shingles, 1.0);
}

// Canvas: thin poles under a tall striped tent roof in the two colours,
// its scalloped valance hanging from the eave.
void Canvas(Sculpt& s, const Side& w)
{
    for (double a : {3.0, 29.0})
        s.Cylinder(w.At(a, w.Mid(), 0), w.At(a, w.Mid(), w.top + 2), 0.8, Frame(-1));
    w.Block(s, 3, w.b0 + 0.6, 8, 29, w.b1 - 0.6, 9, Frame(-1)); // a rope between the poles
    const Surface canvas = Striped(Wall(2), RemapRamp(), 4.0, w.alongY);
    w.Roof(s, w.top - 2, 12, canvas, 0.5);
    for (int k = 0; k < 8; k++) {
        const double a = 2 + k * 4;
        s.Ellipsoid(w.At(a + 2, w.Eave() - w.out * 0.3, w.top - 3.2), w.Along() * 2.1, w.Across() * 0.5,
                    Vec3{0, 0, 1.8}, k % 2 == 0 ? Frame(1) : Wall(2));
    }
    s.Sphere(w.At(16, 16, w.top + 10.5), 1.0, Frame(2)); // the knob at the tent's peak
}

// Fortress: thick walls of grey stone, battlements along the top and a
// banner in the ride's colour on the outer face.
void Fortress(Sculpt& s, const Side& w)
{
    const Surface stone = Masonry(kGrey, 0, 3.0, 6.0, w.alongY);
    w.Block(s, 1.5, w.b0 - 1, 0, 30.5, w.b1 + 1, w.top, stone);
    for (int k = 0; k < 4; k++) {
        const double a = 1.5 + k * 8;
        w.Block(s, a, w.b0 - 1, w.top, a + 4.5, w.b1 + 1, w.top + 5, stone);
    }
    const double face = w.side == 0 ? w.b0 - 1.3 : w.b1 + 1.3;
    w.Block(s, 12.5, face - 0.2, w.top - 20, 19.5, face + 0.2, w.top - 3, Frame());
    w.Block(s, 12.5, face - 0.3, w.top - 4, 19.5, face + 0.3, w.top - 3, Wall());
}

// Starship: rounded pillars, a curved shell of a roof with a lit strip
// along its edge, a round port in each wall and an aerial on the far side.
void Starship(Sculpt& s, const Side& w)
{
    for (double a : {3.5, 28.5})
        s.Capsule(w.At(a, w.Mid(), 1.5), w.At(a, w.Mid(), w.top - 1), 1.9, Frame(1));
    w.Block(s, 5, w.b0 + 0.4, 0, 27, w.b1 - 0.4, 14, Wall(1));
    s.Cylinder(w.At(16, w.b0 - 0.3, 8), w.At(16, w.b1 + 0.3, 8), 3.0, Paint(kIcyBlue, 2));
    // The shell: its own half of a flattened dome over the passage.
    const int shell = s.Ellipsoid(w.At(16, 16, w.top - 1), w.Along() * 16.5, w.Across() * 16.5, Vec3{0, 0, 9}, Wall(2));
    s.Cut(shell, {0, 0, 1}, w.top - 1);
    const Vec3 outward = w.Across() * w.out;
    s.Cut(shell, outward, Dot(outward, w.At(16, 16, 0)));
    for (int k = 0; k < 7; k++)
        s.Mark(w.At(5 + k * 3.7, w.Eave() - w.out * 0.5, w.top), ColourRamp(kBrightYellow)[10]);
    if (w.side == 1) {
        s.Capsule(w.At(16, 20, w.top + 5), w.At(16, 20, w.top + 13), 0.35, Paint(kGrey, 2));
        s.Sphere(w.At(16, 20, w.top + 13.5), 0.9, Paint(kBrightRed, 3));
    }
}

// Haunted: crooked dark posts, a broken paling fence of uneven pickets, a
// sagging lintel and a tall spiked roof, cobwebs in the corner.
void Haunted(Sculpt& s, const Side& w)
{
    const Surface post = Frame(-3);
    s.OrientedBox(w.At(3.5, w.Mid(), w.top / 2), Unit(w.Along() + Vec3{0, 0, 9}) * (w.top / 2 + 0.5), w.Across() * 1.2,
                  Unit(Cross(w.Across(), Unit(w.Along() + Vec3{0, 0, 9}))) * 1.3, post);
    s.OrientedBox(w.At(28.5, w.Mid(), w.top / 2), Unit(w.Along() * -0.6 + Vec3{0, 0, 9}) * (w.top / 2 + 0.5),
                  w.Across() * 1.2, Unit(Cross(w.Across(), Unit(w.Along() * -0.6 + Vec3{0, 0, 9}))) * 1.3, post);
    for (int k = 0; k < 7; k++) {
        const double a = 6.5 + k * 3.1;
        const double h = 8.0 + (Hash(static_cast<uint32_t>(k), 5, 17) % 5) * 1.1;
        if (k == 4)
            continue; // a missing picket
        w.Block(s, a, w.b0 + 0.5, 0, a + 1.6, w.b1 - 0.5, h, Wall(-3));
    }
    w.Block(s, 5, w.b0 + 0.6, 5, 27, w.b1 - 0.6, 6.2, Wall(-3));
    const Vec3 l0 = w.At(2, w.Mid(), w.top - 1.5), l1 = w.At(30, w.Mid(), w.top - 3.5);
    s.OrientedBox((l0 + l1) * 0.5, Unit(l1 - l0) * (Length(l1 - l0) / 2), w.Across() * 1.4,
                  Unit(Cross(Unit(l1 - l0), w.Across())) * 1.6, post);
    w.Roof(s, w.top - 1, 12, Wall(1), 0.9);
    s.Cylinder(w.At(16, 16, w.top + 10), w.At(16, 16, w.top + 17), 0.9, post, 0);
    const uint8_t web = ColourRamp(kWhite)[8];
    const Vec3 corner = w.At(5, w.Mid() - w.out * 1.3, w.top - 4.5);
    for (int k = 0; k < 3; k++)
        s.MarkLine(corner, corner + w.Along() * (3.5 - k) + Vec3{0, 0, -1.0 - k * 1.2}, web);
}

// Frontier: square posts, a plank fence with a hitching rail before it,
// and a tall false front with a stepped top over the gateway.
void Frontier(Sculpt& s, const Side& w)
{
    const Surface frame = Grain(Frame(), 4);
    w.Block(s, 2, w.b0, 0, 4.5, w.b1, w.top, frame);
    w.Block(s, 27.5, w.b0, 0, 30, w.b1, w.top, frame);
    w.Block(s, 4.5, w.b0 + 0.4, 0, 27.5, w.b1 - 0.4, 11, Grain(Wall(-1), 5));
    const double rail = w.side == 0 ? w.b0 - 1.2 : w.b1 + 1.2;
    s.Cylinder(w.At(5, rail, 7), w.At(27, rail, 7), 0.55, frame);
    for (double a : {6.0, 26.0})
        w.Block(s, a - 0.5, rail - 0.5, 0, a + 0.5, rail + 0.5, 7, frame);
    w.Block(s, 1.5, w.b0 - 0.3, w.top - 6, 30.5, w.b1 + 0.3, w.top + 4, Grain(Wall(1), 6));
    w.Block(s, 7.5, w.b0 - 0.3, w.top + 4, 24.5, w.b1 + 0.3, w.top + 8, Grain(Wall(1), 6));
    w.Block(s, 12.5, w.b0 - 0.3, w.top + 8, 19.5, w.b1 + 0.3, w.top + 10, Grain(Wall(1), 6));
    w.Block(s, 0.5, w.b0 - 0.6, w.top + 4, 31.5, w.b1 + 0.6, w.top + 4.8, frame);
    w.Roof(s, w.top + 1, 0, Wall(1), 0.6);
}

// Jungle: bamboo poles bound in the ride's colour, a woven screen and a
// deep shaggy thatch, broad leaves at the poles' feet.
void Jungle(Sculpt& s, const Side& w)
{
    Surface bamboo = Paint(kDarkYellow, 1);
    bamboo.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* d) {
        if (std::fmod(p.z + 100, 5.0) < 0.6)
            *d -= 3;
    };
    for (double a : {3.0, 5.2, 26.8, 29.0})
        s.Cylinder(w.At(a, w.Mid(), 0), w.At(a, w.Mid(), w.top), 1.0, bamboo);
    for (double z : {6.0, w.top - 6})
        for (double a : {4.1, 27.9})
            s.Cylinder(w.At(a, w.Mid(), z), w.At(a, w.Mid(), z + 1.2), 2.4, Frame());
    Surface weave = Wall();
    weave.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* d) {
        if ((static_cast<int>(std::floor((p.x + p.y + p.z) / 1.5)) + static_cast<int>(std::floor((p.x + p.y - p.z) / 1.5))) % 2 != 0)
            *d -= 2;
    };
    w.Block(s, 6.2, w.b0 + 0.5, 0, 25.8, w.b1 - 0.5, 11, weave);
    w.Block(s, 2, w.b0 - 0.2, w.top - 3, 30, w.b1 + 0.2, w.top, bamboo);
    Surface thatch = Paint(kDarkYellow, -1);
    thatch.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t** ramp, int* d) {
        const uint32_t h = Hash(static_cast<uint32_t>(std::floor(p.x * 2 + 100)), static_cast<uint32_t>(std::floor(p.y * 2 + 100)),
                                static_cast<uint32_t>(std::floor(p.z + 100)));
        *d += static_cast<int>(h % 3) - 1;
        if (h % 7 == 0)
            *ramp = ColourRamp(kLightBrown);
    };
    w.Roof(s, w.top + 1.5, 7, thatch, 2.0);
    const Surface leaf = Paint(kSaturatedGreen, -1);
    for (double a : {1.0, 31.0}) {
        const Vec3 foot = w.At(a, w.Mid() + w.out * 1.5, 2.5);
        s.Ellipsoid(foot, Unit(w.Along() * (a < 16 ? -1 : 1) + Vec3{0, 0, 0.6}) * 4.0, w.Across() * 1.6, Vec3{0, 0, 0.5}, leaf);
        s.Ellipsoid(foot + Vec3{0, 0, 1}, Unit(w.Across() * w.out + Vec3{0, 0, 0.7}) * 3.5, w.Along() * 1.4, Vec3{0, 0, 0.5},
                    leaf);
    }
}

// Log cabin: walls of round logs to sill height, their ends crossing at
// the corners, the glass above, and a gable roof.
void LogCabin(Sculpt& s, const Side& w)
{
    Surface log = Grain(Paint(kSaturatedBrown), 7);
    for (int k = 0; k < 5; k++) {
        const double z = 1.3 + k * 2.5;
        s.Cylinder(w.At(1, w.Mid(), z), w.At(31, w.Mid(), z), 1.3, log);
        for (double a : {3.0, 29.0})
            s.Cylinder(w.At(a, w.b0 - 1.5, z + 1.25), w.At(a, w.b1 + 1.5, z + 1.25), 1.2, log);
    }
    w.Block(s, 2, w.b0, 12.5, 5, w.b1, w.top, Frame());
    w.Block(s, 27, w.b0, 12.5, 30, w.b1, w.top, Frame());
    w.Block(s, 4.5, w.b0 - 0.2, w.top - 4, 27.5, w.b1 + 0.2, w.top, Frame());
    w.Roof(s, w.top, 7, Wall(), 1.0);
    w.Block(s, 0.5, std::min(w.Eave(), w.b0) - 0.5, w.top, 31.5, std::max(w.Eave(), w.b1) + 0.5, w.top + 1, Grain(Paint(kSaturatedBrown, 1), 8));
}

// Temple: pale stone columns with bases and capitals on a stepped plinth,
// a frieze in the ride's colour and a low pediment.
void Temple(Sculpt& s, const Side& w)
{
    const Surface stone = Paint(kWhite, -2);
    w.Block(s, 0.5, w.b0 - 1.5, 0, 31.5, w.b1 + 1.5, 1.5, stone);
    w.Block(s, 1.5, w.b0 - 0.8, 1.5, 30.5, w.b1 + 0.8, 3, stone);
    Surface fluted = stone;
    fluted.pattern = [](const Vec3& p, const Vec3& n, int, int, const uint8_t**, int* d) {
        if (static_cast<int>(std::floor((std::atan2(n.y, n.x) + kPi) * 4)) % 2 != 0)
            *d -= 1;
        (void)p;
    };
    for (double a : {4.0, 12.0, 20.0, 28.0}) {
        s.Cylinder(w.At(a, w.Mid(), 3), w.At(a, w.Mid(), w.top - 5), 1.6, fluted);
        w.Block(s, a - 2.2, w.Mid() - 2.2, w.top - 5, a + 2.2, w.Mid() + 2.2, w.top - 3.8, stone);
    }
    w.Block(s, 1, w.b0 - 1, w.top - 3.8, 31, w.b1 + 1, w.top, Frame());
    w.Block(s, 0.5, w.b0 - 1.3, w.top, 31.5, w.b1 + 1.3, w.top + 1, stone);
    w.Roof(s, w.top + 1, 6, Wall(1), 1.0);
}

// Snow: the plain gateway under a rounded cap of snow, icicles along its
// eave and snow on the posts and the rail.
void Snow(Sculpt& s, const Side& w)
{
    Plain(s, w, 3, true);
    const Surface snow = Paint(kWhite, 2);
    const Vec3 e0 = w.At(16, w.Eave(), w.top + 2.2), e1 = w.At(16, 16, w.top + 5.2);
    const Vec3 down = e1 - e0;
    s.Ellipsoid((e0 + e1) * 0.5 + Vec3{0, 0, 0.6}, w.Along() * 16.0, down * 0.55, Unit(Cross(w.Along(), down)) * 1.6, snow);
    for (double a : {3.5, 28.5})
        s.Sphere(w.At(a, w.Mid(), w.top + 2.5), 1.9, snow);
    w.Block(s, 4.5, w.b0 - 0.1, 13.5, 27.5, w.b1 + 0.1, 14.3, snow);
    const Surface ice = Paint(kIcyBlue, 2);
    for (int k = 0; k < 9; k++) {
        const double a = 2.5 + k * 3.4;
        const double length = 2.5 + (Hash(static_cast<uint32_t>(k), 9, 21) % 3) * 1.2;
        s.Cylinder(w.At(a, w.Eave() - w.out * 0.3, w.top + 0.6), w.At(a, w.Eave() - w.out * 0.3, w.top + 0.6 - length), 0.55,
                   ice, 0);
    }
}

// Bare: two slim posts and the lintel, nothing else.
void Bare(Sculpt& s, const Side& w)
{
    w.Block(s, 2.5, w.b0 + 0.2, 0, 4.5, w.b1 - 0.2, w.top, Frame());
    w.Block(s, 27.5, w.b0 + 0.2, 0, 29.5, w.b1 - 0.2, w.top, Frame());
    w.Block(s, 2.5, w.b0 + 0.2, w.top - 3, 29.5, w.b1 - 0.2, w.top, Frame(1));
}

// One side of the gateway in a style, with its half of the roof; or, for
// the glass style, its panes.
SpriteImage Half(int style, bool alongY, int side, double wallTop, bool glass)
{
    Sculpt sculpt;
    const Side w(alongY, side, wallTop);
    if (glass) {
        w.Block(sculpt, 5, w.b0 + 0.6, 13, 27, w.b1 - 0.6, wallTop - 4, Paint(kIcyBlue));
        return sculpt.Render();
    }
    switch (style) {
    case 1: Timber(sculpt, w); break;
    case 2: Canvas(sculpt, w); break;
    case 3: Fortress(sculpt, w); break;
    case 4: Starship(sculpt, w); break;
    case 5: Haunted(sculpt, w); break;
    case 6: Frontier(sculpt, w); break;
    case 7: Jungle(sculpt, w); break;
    case 8: LogCabin(sculpt, w); break;
    case 9: Temple(sculpt, w); break;
    case 10: Snow(sculpt, w); break;
    case 11: Bare(sculpt, w); break;
    default: Plain(sculpt, w, 0, true); break;
    }
    return sculpt.Render();
}

} // namespace

void DrawRideEntrances(ImageList& images)
{
    for (int style = 0; style < kEntranceStyleCount; ++style) {
        const EntranceStyle& info = kEntranceStyles[style];
        for (int exit = 0; exit < 2; ++exit) {
            const double top = exit ? 28 : 40;
            const uint32_t base = info.imageBase + (exit ? 8 : 0);
            for (int v = 0; v < 4; ++v) {
                const bool alongY = (v & 1) != 0;
                images.Put(base + v, Half(style, alongY, 0, top, false));
                images.Put(base + 4 + v, Half(style, alongY, 1, top, false));
                if (info.glass) {
                    images.Put(base + 16 + v, Half(style, alongY, 0, top, true));
                    images.Put(base + 20 + v, Half(style, alongY, 1, top, true));
                }
            }
        }
    }
}
