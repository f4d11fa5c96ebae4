// Shops, stalls and facilities as their painter reads them from the object:
// per facing (toward -x, +y, +x, -y) the stall drawn whole, or for the two
// facings toward the viewer split into the half nearer the tile's back and
// the half nearer its front, images V + 0 to V + 5 in the painter's order;
// and a preview of the stall facing the viewer. Each trade has its own
// counter, goods and sign: a griddle and a giant bun, cups and a giant cup,
// gifts with balloons, a round booth with its "i", restrooms with two doors,
// a care hut under a green cross, a money booth under a gold coin.
// The awnings and roofs take the ride's main colour (the primary remap
// range), the trim its additional colour (the secondary range).
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "draw/palette.h"
#include "tools/spritegen/art_colours.h"
#include "tools/objgen/object_compiler.h"
#include "tools/spritegen/person_model.h"
#include "tools/spritegen/sculpt.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Upright planks: every third unit along the wall a darker seam.
Surface Planks(int colour)
{
    Surface s = Paint(colour);
    s.pattern = [](const Vec3& p, const Vec3& n, int, int, const uint8_t**, int* shift) {
        const double along = std::fabs(n.x) > std::fabs(n.y) ? p.y : p.x;
        if (std::fabs(n.z) < 0.5 && std::fmod(along + 64, 3.0) < 0.55)
            *shift -= 2;
    };
    return s;
}

// Bricks in courses of two units with mortar between them.
Surface Bricks(int colour)
{
    Surface s = Paint(colour);
    s.pattern = [](const Vec3& p, const Vec3& n, int, int, const uint8_t** ramp, int*) {
        if (std::fabs(n.z) > 0.5)
            return;
        const double along = std::fabs(n.x) > std::fabs(n.y) ? p.y : p.x;
        const int course = static_cast<int>(std::floor(p.z / 2.2));
        const double joint = std::fmod(along + 64 + (course % 2) * 2.5, 5.0);
        if (std::fmod(p.z, 2.2) < 0.45 || joint < 0.5)
            *ramp = ColourRamp(kLightBrown);
    };
    return s;
}

// Stripes of the main colour and white across the awning, by the side axis.
Surface Stripes(Vec3 centre, Vec3 side, double width)
{
    Surface s = Paint(RemapRamp());
    s.pattern = [centre, side, width](const Vec3& p, const Vec3&, int, int, const uint8_t** ramp, int*) {
        if (static_cast<int>(std::floor(Dot(p - centre, side) / width + 64)) % 2 == 1)
            *ramp = ColourRamp(kWhite);
    };
    return s;
}

// The stall's own frame: centred on the tile, facing the way it serves.
struct StallFrame {
    Vec3 centre;
    Vec3 f, s, u = {0, 0, 1};
    Vec3 At(double a, double b, double c) const { return centre + f * a + s * b + u * c; }
    Vec3 F(double k) const { return f * k; }
    Vec3 S(double k) const { return s * k; }
    Vec3 U(double k) const { return u * k; }
};

StallFrame FrameFacing(int facing)
{
    static constexpr double kForward[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    StallFrame frame;
    frame.centre = {16, 16, 0};
    frame.f = {kForward[facing & 3][0], kForward[facing & 3][1], 0};
    frame.s = Cross(frame.u, frame.f);
    return frame;
}

// A box of the frame: from (a0, b0, c0) to (a1, b1, c1) along f, s, u.
int FrameBox(Sculpt& sculpt, const StallFrame& fr, double a0, double b0, double c0, double a1, double b1, double c1,
             const Surface& surface)
{
    return sculpt.OrientedBox(fr.At((a0 + a1) / 2, (b0 + b1) / 2, (c0 + c1) / 2), fr.F((a1 - a0) / 2),
                              fr.S((b1 - b0) / 2), fr.U((c1 - c0) / 2), surface);
}

// The stallholder behind the counter, in a white coat.
void Stallholder(Sculpt& sculpt, const StallFrame& fr, double at)
{
    BodyFrame body;
    body.origin = fr.At(at, 0, 0);
    body.forward = fr.f;
    body.left = fr.s;
    body.up = fr.u;
    Pose pose;
    pose.reach[0] = pose.reach[1] = true;
    pose.reachAt[0] = {3.4, 2.2, 12.8};
    pose.reachAt[1] = {3.4, -2.2, 12.8};
    Look look{ColourRamp(kWhite), ColourRamp(kDarkBlue), SkinRamp(), ColourRamp(kDarkBrown), ShiftedRamp(kBlack, -3)};
    look.cap = true;
    PersonBuild(sculpt, body, pose, look);
}

// The booth every counter stall shares: a plinth, the back room, the
// counter with its window framed by side panels, the roof in the main colour
// and a striped awning over the counter. Returns the roof's top height.
double Booth(Sculpt& sculpt, const StallFrame& fr, int wall)
{
    FrameBox(sculpt, fr, -13, -13, 0, 13, 13, 1.5, Paint(kGrey, 1));
    FrameBox(sculpt, fr, -13, -13, 1.5, 3, 13, 30, Planks(wall));
    for (int side : {1, -1})
        FrameBox(sculpt, fr, 3, side * 10.5, 1.5, 11.5, side * 13, 30, Planks(wall));
    FrameBox(sculpt, fr, 8, -10.5, 1.5, 11.5, 10.5, 11, Planks(wall));
    FrameBox(sculpt, fr, 11.5, -10.5, 3, 11.8, 10.5, 9.5, Paint(SecondaryRemapRamp(), 1));
    FrameBox(sculpt, fr, 7, -11, 11, 12.5, 11, 12, Paint(kLightBrown, 2));
    FrameBox(sculpt, fr, -14.5, -14.5, 29.5, 13, 14.5, 31, Paint(SecondaryRemapRamp(), 1));
    FrameBox(sculpt, fr, -14, -14, 31, 12.5, 14, 33, Paint(RemapRamp()));
    // The awning slopes gently down from the roof's front edge, a striped
    // valance along its edge.
    const Surface stripes = Stripes(fr.centre, fr.s, 3.6);
    sculpt.OrientedBox(fr.At(14.4, 0, 30.3), fr.F(2.0) - fr.U(0.8), fr.S(14.2), Unit(fr.F(0.4) + fr.U(1)) * 0.35,
                       stripes);
    FrameBox(sculpt, fr, 16.2, -14.2, 28, 16.6, 14.2, 29.6, stripes);
    Stallholder(sculpt, fr, 5.0);
    return 33;
}

void FoodStall(Sculpt& sculpt, const StallFrame& fr)
{
    const double roof = Booth(sculpt, fr, kLightBrown);
    // A griddle with a row of patties, and buns waiting beside it.
    FrameBox(sculpt, fr, 8, 1, 12, 11.5, 9.5, 12.8, Paint(ShiftedRamp(kBlack, -3)));
    for (int k = 0; k < 3; k++)
        sculpt.Ellipsoid(fr.At(9.8, 2.8 + k * 2.7, 13.1), fr.F(1.1), fr.S(1.1), fr.U(0.45), Paint(kDarkBrown, 1));
    for (int k = 0; k < 3; k++) {
        const Vec3 bun = fr.At(10, -3 - k * 2.6, 12.4);
        sculpt.Ellipsoid(bun, fr.F(1.2), fr.S(1.2), fr.U(0.5), Paint(kLightOrange, 1));
        sculpt.Ellipsoid(bun + fr.U(0.8), fr.F(1.2), fr.S(1.2), fr.U(0.9), Paint(kLightOrange, 2));
    }
    // The sign: a giant bun with its filling, standing on the roof.
    const Vec3 c = fr.At(-2, 0, roof);
    sculpt.Cylinder(c, c + fr.U(2.5), 1.0, Paint(kGrey));
    sculpt.Ellipsoid(c + fr.U(4.2), fr.F(5.6), fr.S(5.6), fr.U(1.8), Paint(kLightOrange, 1));
    sculpt.Ellipsoid(c + fr.U(5.9), fr.F(6.0), fr.S(6.0), fr.U(1.2), Paint(kDarkBrown, 1));
    sculpt.Ellipsoid(c + fr.U(6.9), fr.F(6.3), fr.S(6.3), fr.U(0.5), Paint(kBrightGreen, 1));
    const int top = sculpt.Ellipsoid(c + fr.U(7.1), fr.F(5.8), fr.S(5.8), fr.U(4.2), Paint(kLightOrange, 2));
    sculpt.Cut(top, fr.u, Dot(fr.u, c + fr.U(7.1)));
    for (int k = 0; k < 7; k++) {
        const double a = k * 2 * kPi / 7;
        const Vec3 on = c + fr.U(7.1) + fr.F(3.4 * std::cos(a)) + fr.S(3.4 * std::sin(a));
        sculpt.Mark(on + fr.U(3.4), ColourRamp(kWhite)[10]);
    }
}

void DrinksStall(Sculpt& sculpt, const StallFrame& fr)
{
    const double roof = Booth(sculpt, fr, kWhite);
    // Cups of every colour along the counter.
    static constexpr int kCups[] = {kSaturatedRed, kYellow, kBrightGreen, kLightBlue, kBrightPink, kDarkOrange};
    for (int k = 0; k < 6; k++) {
        const Vec3 base = fr.At(10, -8.5 + k * 3.4, 12);
        sculpt.Cylinder(base, base + fr.U(3.2), 0.9, Paint(kCups[k], 1), 1.2);
        sculpt.Cylinder(base + fr.U(3.2), base + fr.U(3.6), 1.25, Paint(kWhite, 2));
    }
    // The sign: a giant cup with its lid and a striped straw.
    const Vec3 c = fr.At(-2, 0, roof);
    sculpt.Cylinder(c, c + fr.U(11), 3.8, Paint(RemapRamp(), 1), 5.0);
    sculpt.Cylinder(c + fr.U(4), c + fr.U(6.5), 4.45, Paint(kWhite, 1), 4.75);
    sculpt.Cylinder(c + fr.U(11), c + fr.U(12.2), 5.3, Paint(kWhite, 2), 4.6);
    Surface straw = Paint(kSaturatedRed, 1);
    straw.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t** ramp, int*) {
        if (static_cast<int>(std::floor(p.z / 1.4)) % 2 == 0)
            *ramp = ColourRamp(kWhite);
    };
    sculpt.Capsule(c + fr.U(11) + fr.S(1.2), c + fr.U(17.5) + fr.S(2.8) - fr.F(1.5), 0.6, straw);
}

void GiftShop(Sculpt& sculpt, const StallFrame& fr)
{
    const double roof = Booth(sculpt, fr, kSalmonPink);
    // A teddy, a pile of hats and wrapped boxes on the counter.
    const Vec3 teddy = fr.At(10, -7, 12);
    sculpt.Sphere(teddy + fr.U(1.8), 1.8, Paint(kSaturatedBrown, 2));
    sculpt.Sphere(teddy + fr.U(4.4), 1.3, Paint(kSaturatedBrown, 2));
    for (int side : {1, -1})
        sculpt.Sphere(teddy + fr.U(5.5) + fr.S(side * 1.0), 0.55, Paint(kSaturatedBrown, 1));
    for (int k = 0; k < 2; k++) {
        const Vec3 hat = fr.At(9.8, -1.5 + k * 3.2, 12 + k * 0.2);
        sculpt.Cylinder(hat, hat + fr.U(0.4), 1.9, Paint(k == 0 ? kBrightYellow : kBrightGreen, 1));
        sculpt.Cylinder(hat, hat + fr.U(2.0), 1.1, Paint(k == 0 ? kBrightYellow : kBrightGreen, 1));
    }
    FrameBox(sculpt, fr, 8.6, 5, 12, 11.4, 8.4, 14.6, Paint(kBrightPink, 1));
    FrameBox(sculpt, fr, 8.6, 6.4, 12, 11.4, 7.0, 14.7, Paint(kBrightYellow, 2));
    // The sign: a gift box with a ribbon and a bow.
    const Vec3 c = fr.At(-2, 0, roof);
    FrameBox(sculpt, fr, -6, -5, roof, 2, 5, roof + 8, Paint(RemapRamp(), 1));
    FrameBox(sculpt, fr, -6.2, -1, roof, 2.2, 1, roof + 8.2, Paint(SecondaryRemapRamp(), 2));
    FrameBox(sculpt, fr, -3, -5.2, roof, -1, 5.2, roof + 8.2, Paint(SecondaryRemapRamp(), 2));
    for (int side : {1, -1})
        sculpt.Ellipsoid(c + fr.U(9.3) + fr.S(side * 1.6), fr.F(1.0), fr.S(1.6), fr.U(1.1),
                         Paint(SecondaryRemapRamp(), 2));
    // Balloons on strings from the awning's corners.
    static constexpr int kBalloons[] = {kSaturatedRed, kBrightYellow, kLightBlue};
    for (int k = 0; k < 3; k++) {
        const Vec3 tie = fr.At(16.4, -12 + k * 12, 28);
        const Vec3 balloon = tie + fr.U(13 + (k % 2) * 2.5) + fr.S((k - 1) * 1.5) - fr.F(1.0);
        sculpt.MarkLine(tie, balloon - fr.U(2.2), ColourRamp(kGrey)[3]);
        sculpt.Ellipsoid(balloon, fr.F(2.0), fr.S(2.0), fr.U(2.5), Paint(kBalloons[k], 1));
    }
}

// A round booth under a round roof, with leaflets in racks and a big "i"
// on a drum over the roof.
void InformationBooth(Sculpt& sculpt, const StallFrame& fr)
{
    sculpt.Cylinder(fr.At(0, 0, 0), fr.At(0, 0, 1.5), 13.5, Paint(kGrey, 1));
    sculpt.Cylinder(fr.At(0, 0, 1.5), fr.At(0, 0, 11), 11, Paint(SecondaryRemapRamp(), 1));
    // The window all round, a counter before it.
    sculpt.Cylinder(fr.At(0, 0, 11), fr.At(0, 0, 24), 10.6, Paint(kIcyBlue, 1));
    sculpt.Cylinder(fr.At(0, 0, 24), fr.At(0, 0, 27), 11, Paint(SecondaryRemapRamp(), 1));
    sculpt.Cylinder(fr.At(0, 0, 10.5), fr.At(0, 0, 11.7), 12.6, Paint(kLightBrown, 2));
    for (int k = 0; k < 8; k++) {
        const double a = (k + 0.5) * kPi / 4;
        sculpt.Capsule(fr.At(10.8 * std::cos(a), 10.8 * std::sin(a), 11.5),
                       fr.At(10.8 * std::cos(a), 10.8 * std::sin(a), 24), 0.55, Paint(kWhite, 2));
    }
    sculpt.Cylinder(fr.At(0, 0, 27), fr.At(0, 0, 34), 14, Paint(RemapRamp()), 1.5);
    // Leaflets in a rack by the counter.
    static constexpr int kLeaflets[] = {kSaturatedRed, kBrightYellow, kBrightGreen, kLightBlue};
    for (int k = 0; k < 4; k++)
        FrameBox(sculpt, fr, 11.6, -7 + k * 1.8, 11.7, 12.2, -5.6 + k * 1.8, 14.2, Paint(kLeaflets[k], 2));
    // The drum of the "i" on its post, the letter on the side the views see.
    const Vec3 drum = fr.At(0, 0, 36);
    sculpt.Capsule(fr.At(0, 0, 33), drum, 0.6, Paint(kGrey, 1));
    sculpt.Cylinder(drum, drum + fr.U(6.5), 3.6, Paint(kWhite, 2));
    sculpt.Cylinder(drum - fr.U(0.3), drum, 3.9, Paint(kDarkBlue, 1));
    sculpt.Cylinder(drum + fr.U(6.5), drum + fr.U(6.8), 3.9, Paint(kDarkBlue, 1));
    const Vec3 face = drum + Unit({1, 1, 0}) * 3.7;
    const uint8_t ink = ColourRamp(kDarkBlue)[5];
    sculpt.MarkLine(face + fr.U(1.0), face + fr.U(3.6), ink);
    sculpt.MarkLine(face + fr.U(1.0) + Vec3{0.5, -0.5, 0}, face + fr.U(3.6) + Vec3{0.5, -0.5, 0}, ink);
    sculpt.Mark(face + fr.U(5.1), ink);
    sculpt.Mark(face + fr.U(5.1) + Vec3{0.5, -0.5, 0}, ink);
    Stallholder(sculpt, fr, 5.5);
}

// Restrooms: a brick house with a door for each, a sign over each door.
void Restrooms(Sculpt& sculpt, const StallFrame& fr)
{
    FrameBox(sculpt, fr, -13, -13, 0, 13, 13, 1.5, Paint(kGrey, 1));
    FrameBox(sculpt, fr, -12.5, -12.5, 1.5, 12, 12.5, 27, Bricks(kSaturatedRed));
    FrameBox(sculpt, fr, -14, -14, 27, 13.5, 14, 28.2, Paint(SecondaryRemapRamp(), 1));
    FrameBox(sculpt, fr, -13.5, -13.5, 28.2, 13, 13.5, 30, Paint(RemapRamp()));
    FrameBox(sculpt, fr, -6, -3, 30, -2, 3, 33, Paint(kGrey, 1));
    static constexpr int kSigns[2] = {kLightBlue, kBrightRed};
    for (int door = 0; door < 2; door++) {
        const double s = door == 0 ? 5.8 : -5.8;
        FrameBox(sculpt, fr, 11.5, s - 3.8, 1.5, 12.6, s + 3.8, 19.2, Paint(kWhite, 2));
        FrameBox(sculpt, fr, 12.6, s - 3.0, 1.5, 12.9, s + 3.0, 18.4, Paint(SecondaryRemapRamp(), -1));
        sculpt.Mark(fr.At(13.2, s + 2.0, 9.5), ColourRamp(kBrightYellow)[10]);
        // A plate with a little figure over the door: a head, a body, legs or a skirt.
        FrameBox(sculpt, fr, 12, s - 2.6, 20, 12.6, s + 2.6, 26.2, Paint(kSigns[door], 1));
        const uint8_t ink = ColourRamp(kWhite)[11];
        const Vec3 head = fr.At(13.0, s, 24.6);
        sculpt.Mark(head, ink);
        sculpt.MarkLine(head - fr.U(1.2), head - fr.U(3.0), ink);
        sculpt.MarkLine(head - fr.U(1.4) - fr.S(1.2), head - fr.U(1.4) + fr.S(1.2), ink);
        if (door == 1)
            sculpt.MarkLine(head - fr.U(3.4) - fr.S(1.0), head - fr.U(3.4) + fr.S(1.0), ink);
        sculpt.MarkLine(head - fr.U(3.6) - fr.S(0.6), head - fr.U(4.8) - fr.S(0.6), ink);
        sculpt.MarkLine(head - fr.U(3.6) + fr.S(0.6), head - fr.U(4.8) + fr.S(0.6), ink);
    }
}

// A care hut: a white cabin with a door between two windows, a band of the
// additional colour round its foot, a flat roof in the main colour and a
// white board with a green cross standing on the roof.
void CareHut(Sculpt& sculpt, const StallFrame& fr)
{
    FrameBox(sculpt, fr, -13, -13, 0, 13, 13, 1.5, Paint(kGrey, 1));
    FrameBox(sculpt, fr, -12.5, -12.5, 1.5, 12, 12.5, 26, Paint(kWhite));
    FrameBox(sculpt, fr, -12.8, -12.8, 1.5, 12.3, 12.8, 4.5, Paint(SecondaryRemapRamp(), 1));
    FrameBox(sculpt, fr, -14, -14, 26, 13.5, 14, 27.2, Paint(SecondaryRemapRamp(), 1));
    const double roof = 29.5;
    FrameBox(sculpt, fr, -13.5, -13.5, 27.2, 13, 13.5, roof, Paint(RemapRamp()));
    // The door with a small cross on it, a step before it, a window each side.
    FrameBox(sculpt, fr, 12, -3.6, 1.5, 12.7, 3.6, 19.5, Paint(kLightBlue, 1));
    FrameBox(sculpt, fr, 12.7, -1.0, 12.5, 12.9, 1.0, 17.5, Paint(kBrightGreen, 2));
    FrameBox(sculpt, fr, 12.7, -2.5, 14.0, 12.9, 2.5, 16.0, Paint(kBrightGreen, 2));
    sculpt.Mark(fr.At(13.0, 2.6, 10.0), ColourRamp(kBrightYellow)[10]);
    FrameBox(sculpt, fr, 12, -5, 0, 15, 5, 1.5, Paint(kGrey, 2));
    for (int side : {1, -1}) {
        FrameBox(sculpt, fr, 12, side * 8.5 - 2.8, 9, 12.6, side * 8.5 + 2.8, 18.5, Paint(kWhite, 2));
        FrameBox(sculpt, fr, 12.6, side * 8.5 - 2.2, 9.6, 12.8, side * 8.5 + 2.2, 17.9, Paint(kIcyBlue, 1));
    }
    // The sign: the board on two legs, its cross on both faces.
    for (int side : {1, -1})
        FrameBox(sculpt, fr, -0.6, side * 4 - 0.6, roof, 0.6, side * 4 + 0.6, roof + 3, Paint(kGrey, 1));
    FrameBox(sculpt, fr, -0.8, -6, roof + 3, 0.8, 6, roof + 15, Paint(kWhite, 1));
    for (double face : {1.0, -1.0}) {
        const double a0 = face > 0 ? 0.8 : -1.1;
        FrameBox(sculpt, fr, a0, -1.5, roof + 4.5, a0 + 0.3, 1.5, roof + 13.5, Paint(kBrightGreen, 1));
        FrameBox(sculpt, fr, a0, -4.5, roof + 7.5, a0 + 0.3, 4.5, roof + 10.5, Paint(kBrightGreen, 1));
    }
}

// A money booth: a narrow white cabinet on a plinth, its front a panel of
// the additional colour with a dark screen, a keypad and a slot for the
// notes, a roof of the main colour, and a gold coin on a post above it.
void MoneyBooth(Sculpt& sculpt, const StallFrame& fr)
{
    FrameBox(sculpt, fr, -9, -9, 0, 9, 9, 1.5, Paint(kGrey, 1));
    FrameBox(sculpt, fr, -7.5, -7.5, 1.5, 7, 7.5, 23, Paint(kWhite));
    FrameBox(sculpt, fr, -8, -8, 1.5, 7.5, 8, 4, Paint(SecondaryRemapRamp(), 1));
    FrameBox(sculpt, fr, 7, -5.5, 5, 7.6, 5.5, 21, Paint(SecondaryRemapRamp(), 1));
    FrameBox(sculpt, fr, 7.6, -3.8, 14, 7.9, 3.8, 19.5, Paint(kDarkBlue, 1));
    FrameBox(sculpt, fr, 7.6, -3.8, 8.5, 8.4, -0.5, 12.5, Paint(kGrey, 2));
    FrameBox(sculpt, fr, 7.6, 0.8, 10.8, 8.2, 3.8, 11.6, Paint(kBlack));
    const uint8_t key = ColourRamp(kWhite)[11];
    for (int row = 0; row < 3; row++)
        for (int col = 0; col < 3; col++)
            sculpt.Mark(fr.At(8.5, -3.1 + col * 1.2, 9.2 + row * 1.2), key);
    sculpt.MarkLine(fr.At(8.0, -2.6, 17.8), fr.At(8.0, 2.6, 17.8), ColourRamp(kBrightGreen)[9]);
    const double roof = 25.5;
    FrameBox(sculpt, fr, -9, -9, 23, 8.5, 9, roof, Paint(RemapRamp()));
    // The coin, edge on to the booth's sides, a rim round its face.
    sculpt.Capsule(fr.At(0, 0, roof), fr.At(0, 0, roof + 5), 0.6, Paint(kGrey, 1));
    const Vec3 coin = fr.At(0, 0, roof + 11);
    sculpt.Cylinder(coin - fr.F(0.8), coin + fr.F(0.8), 6, Paint(kDarkYellow, 1));
    sculpt.Cylinder(coin - fr.F(1.0), coin + fr.F(1.0), 4.6, Paint(kBrightYellow, 2));
    sculpt.MarkLine(coin + fr.F(1.1) + fr.U(2.6), coin + fr.F(1.1) - fr.U(2.6), ColourRamp(kDarkYellow)[4]);
}

using StallDrawer = void (*)(Sculpt&, const StallFrame&);
struct Trade {
    const char* name;
    StallDrawer draw;
};
constexpr Trade kTrades[] = {
    {"food", FoodStall},         {"drinks", DrinksStall},    {"souvenirs", GiftShop},
    {"information", InformationBooth}, {"toilets", Restrooms}, {"care", CareHut},
    {"cash", MoneyBooth},
};

const Trade* TradeOf(const std::string& name, std::string* error)
{
    for (const Trade& t : kTrades)
        if (name == t.name)
            return &t;
    *error = "a stall's \"trade\" is none of food, drinks, souvenirs, information, toilets, care, cash";
    return nullptr;
}

} // namespace

bool StallPreviewInto(const std::string& trade, Raster& raster, std::string* error)
{
    const Trade* found = TradeOf(trade, error);
    if (found == nullptr)
        return false;
    Sculpt sculpt;
    found->draw(sculpt, FrameFacing(1));
    sculpt.RenderInto(raster, {});
    return true;
}

bool StallImagesDraw(const StallArt& art, std::vector<SpriteImage>* out, std::string* error)
{
    const Trade* found = TradeOf(art.trade, error);
    if (found == nullptr)
        return false;
    const auto render = [&](int facing, const std::function<bool(const Vec3&)>& keep) {
        Sculpt sculpt;
        found->draw(sculpt, FrameFacing(facing));
        Sculpt::Options options;
        options.keep = keep;
        return sculpt.Render(options);
    };
    // The painter's order: V + 0 and V + 4 facing +x, split across y; V + 1
    // facing -y; V + 2 facing -x; V + 3 and V + 5 facing +y, split across x.
    const auto low = [](double Vec3::*axis) { return [axis](const Vec3& p) { return p.*axis < 16; }; };
    const auto high = [](double Vec3::*axis) { return [axis](const Vec3& p) { return p.*axis >= 16; }; };
    out->push_back(render(2, low(&Vec3::y)));
    out->push_back(render(3, nullptr));
    out->push_back(render(0, nullptr));
    out->push_back(render(1, low(&Vec3::x)));
    out->push_back(render(2, high(&Vec3::y)));
    out->push_back(render(1, high(&Vec3::x)));
    return true;
}
