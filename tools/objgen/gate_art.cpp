// The park gate as its painter reads it from the object: per view the arch
// of the middle tile (two timber posts on stone feet, a crossbeam and, high
// over the whole gate, the board the park's name scrolls across) and the
// ticket booths of the two side tiles, with a turnstile rail toward the
// arch and a pennant on each roof. Outside, where the guests come from, the
// booths have their ticket windows under striped awnings and lanterns hang
// from the crossbeam; inside, the booths have their doors and flower boxes
// and the board shows its planked back where the name is not drawn.
#include <cmath>

#include "draw/palette.h"
#include "tools/spritegen/art_colours.h"
#include "tools/objgen/object_compiler.h"
#include "tools/spritegen/sculpt.h"

namespace {

// Timber: a darker seam every few units across its length.
Surface Timber(int colour)
{
    Surface s = Paint(colour);
    s.pattern = [](const Vec3& p, const Vec3& n, int, int, const uint8_t**, int* shift) {
        if (std::fabs(n.z) > 0.5 && std::fmod(p.x + p.y + 64, 4.0) < 0.6)
            *shift -= 1;
    };
    return s;
}

// The frame of one tile of the gate in view v: along the passage (a), across
// the gate (b), up (c), about the tile's centre.
struct GateFrame {
    Vec3 centre, a, b, c = {0, 0, 1};
    Vec3 At(double x, double y, double z) const { return centre + a * x + b * y + c * z; }
};

GateFrame FrameOf(int view, double across)
{
    static constexpr double kPassage[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    GateFrame f;
    f.a = {kPassage[view & 3][0], kPassage[view & 3][1], 0};
    f.b = Cross(f.c, f.a);
    f.centre = Vec3{16, 16, 0} + f.b * across;
    return f;
}

void Block(Sculpt& s, const GateFrame& f, double a0, double b0, double c0, double a1, double b1, double c1,
           const Surface& surface)
{
    s.OrientedBox(f.At((a0 + a1) / 2, (b0 + b1) / 2, (c0 + c1) / 2), f.a * ((a1 - a0) / 2), f.b * ((b1 - b0) / 2),
                  f.c * ((c1 - c0) / 2), surface);
}

// The arch: its board's middle is where the painter puts the park's name
// (the sign height above the tile's middle, which is 16 units above its
// corner in the view).
SpriteImage Arch(int view, double signHeight)
{
    Sculpt s;
    const GateFrame f = FrameOf(view, 0);
    const double boardMiddle = 16 + signHeight;
    for (double b : {-13.5, 13.5}) {
        Block(s, f, -4, b - 2.5, 0, 4, b + 2.5, 5, Paint(kGrey, 1));
        Block(s, f, -2.5, b - 1.8, 5, 2.5, b + 1.8, boardMiddle - 4, Timber(kSaturatedBrown));
        s.Sphere(f.At(0, b, boardMiddle + 8.5), 1.6, Paint(kBrightYellow, 1));
        s.Cylinder(f.At(0, b, boardMiddle - 4), f.At(0, b, boardMiddle + 7), 0.8, Paint(kDarkBrown));
    }
    Block(s, f, -2.0, -16, 38, 2.0, 16, 42, Timber(kSaturatedBrown));
    Block(s, f, -1.5, -12, 34, 1.5, -10, 38, Paint(kDarkBrown));
    Block(s, f, -1.5, 10, 34, 1.5, 12, 38, Paint(kDarkBrown));
    // The board, wide enough for the scrolling name, framed in dark timber:
    // its white face (-a) is the one the name is shown on; its back is
    // planks on two braces.
    Block(s, f, -1.2, -31, boardMiddle - 7, 1.2, 31, boardMiddle + 7, Paint(kDarkBrown, -1));
    Block(s, f, -1.5, -29.5, boardMiddle - 5.5, 0, 29.5, boardMiddle + 5.5, Paint(kWhite, 1));
    Surface planks = Paint(kSaturatedBrown, -1);
    planks.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* shift) {
        if (std::fmod(p.z + 64, 3.0) < 0.6)
            *shift -= 2;
    };
    Block(s, f, 0, -29.5, boardMiddle - 5.5, 1.4, 29.5, boardMiddle + 5.5, planks);
    for (double b : {-18.0, 18.0})
        Block(s, f, 1.4, b - 1.2, boardMiddle - 6.5, 2.2, b + 1.2, boardMiddle + 6.5, Timber(kDarkBrown));
    // Outside (+a), a lantern hung under each end of the crossbeam.
    for (double b : {-8.0, 8.0}) {
        s.Cylinder(f.At(2.4, b, 38), f.At(2.4, b, 35), 0.3, Paint(kDarkBrown));
        s.Cylinder(f.At(2.4, b, 35), f.At(2.4, b, 31.5), 1.1, Paint(kBrightYellow, 3), 1.3);
        s.Cylinder(f.At(2.4, b, 35.6), f.At(2.4, b, 35), 1.5, Paint(kDarkBrown));
    }
    return s.Render();
}

// A ticket booth on a side tile, its rail toward the arch (on the side
// `toArch`, +1 or -1 across the gate).
SpriteImage Booth(int view, int toArch)
{
    Sculpt s;
    const GateFrame f = FrameOf(view, 0);
    Block(s, f, -9, -7 - 2 * toArch, 0, 9, 7 - 2 * toArch, 1.5, Paint(kGrey, 1));
    Block(s, f, -8, -6 - 2 * toArch, 1.5, 8, 6 - 2 * toArch, 24, Timber(kLightBrown));
    // Outside (+a), where the guests come from, the ticket window: a white
    // frame, a dark opening, a counter and a striped awning over it.
    Block(s, f, 8 - 0.3, -4 - 2 * toArch, 11, 8 + 0.3, 4 - 2 * toArch, 19, Paint(kWhite, 2));
    Block(s, f, 8 - 0.45, -3 - 2 * toArch, 12, 8 + 0.45, 3 - 2 * toArch, 18, Paint(kDarkBrown, -3));
    Block(s, f, 8.5 - 1.5, -4.5 - 2 * toArch, 10.5, 8.5 + 1.5, 4.5 - 2 * toArch, 11.3, Paint(kLightBrown, 2));
    for (int k = 0; k < 5; k++) {
        const double b0 = -5 - 2 * toArch + k * 2;
        const Vec3 top = f.At(8.2, b0 + 1, 21.5), low = f.At(11.2, b0 + 1, 19.2);
        s.OrientedBox((top + low) * 0.5, Unit(low - top) * (Length(low - top) / 2), f.b * 1.0,
                      Unit(Cross(low - top, f.b)) * 0.3, Paint(k % 2 == 0 ? kSaturatedRed : kWhite, 1));
    }
    // Inside (-a), the staff's plank door with its handle.
    Block(s, f, -8.45, -2.5 - 2 * toArch, 1.5, -7.7, 2.5 - 2 * toArch, 17, Timber(kDarkBrown));
    s.Sphere(f.At(-8.6, 1.5 - 2 * toArch, 9), 0.5, Paint(kBrightYellow, 1));
    // A pitched roof, its ridge along the passage.
    const Vec3 ridge = f.At(0, -2 * toArch, 31);
    for (int side : {1, -1}) {
        const Vec3 eave = f.At(0, -2 * toArch + side * 8.5, 23);
        s.OrientedBox((ridge + eave) * 0.5, f.a * 9.5, (eave - ridge) * 0.5, Unit(Cross(f.a, eave - ridge)) * 0.6,
                      Paint(kSaturatedRed, side == 1 ? 0 : 1));
    }
    s.Cylinder(ridge, ridge + f.c * 13, 0.45, Paint(kGrey, 2));
    s.OrientedBox(ridge + f.c * 11 + f.a * 2.6, f.a * 2.4, f.b * 0.2, f.c * 1.6, Paint(kBrightYellow, 1));
    // The turnstile rail from the booth to the arch's post.
    const double rail = 7 * toArch;
    Block(s, f, -1, rail - 0.6, 0, 1, rail + 0.6, 10, Paint(kGrey, 2));
    Block(s, f, -0.5, rail, 8, 0.5, 16 * toArch, 9.2, Paint(kGrey, 3));
    Block(s, f, -0.5, rail, 4.5, 0.5, 16 * toArch, 5.5, Paint(kGrey, 3));
    // A box of flowers by the door.
    Block(s, f, -11, -7 - 2 * toArch, 0, -8.5, -3.5 - 2 * toArch, 3, Timber(kDarkBrown));
    for (int k = 0; k < 3; k++)
        s.Sphere(f.At(-9.8, -6.3 - 2 * toArch + k * 1.2, 3.6), 0.9, Paint(k == 1 ? kBrightYellow : kSaturatedRed, 1));
    s.Sphere(f.At(-9.8, -4.6 - 2 * toArch, 3.2), 0.8, Paint(kDarkGreen, 1));
    return s.Render();
}

} // namespace

bool GateImagesDraw(const std::string& gate, int signHeight, std::vector<SpriteImage>* out, std::string* error)
{
    if (gate != "timber") {
        *error = "a park entrance's images are {\"gate\": \"timber\"}";
        return false;
    }
    if (signHeight < 20 || signHeight > 120) {
        *error = "a gate's sign height is not 20-120";
        return false;
    }
    // Per view: the arch, then the side pieces of parts 1 and 2; the arch
    // lies across the gate's b axis from part 1 (+b) and from part 2 (-b).
    for (int view = 0; view < 4; view++) {
        out->push_back(Arch(view, signHeight));
        out->push_back(Booth(view, -1));
        out->push_back(Booth(view, 1));
    }
    return true;
}
