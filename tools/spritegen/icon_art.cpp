// The interface's icons in the sprite file, at the ids the core's icon
// choosers give the HUD (window tabs, awards, the terraforming styles, the
// scenery picker's last tab), each frame of the animated ones; and the
// patrol-area markers the path painter puts on a staff member's paths. Icons
// are small pictures of solids centred on their anchor.
#include "tools/spritegen/spritegen.h"

#include <cmath>
#include <functional>

#include "core/park/objectives.h"
#include "core/park/park.h"
#include "core/view/interface_icons.h"
#include "core/world/land.h"
#include "core/world/picker_lists.h"
#include "draw/palette.h"
#include "tools/spritegen/art_colours.h"
#include "tools/spritegen/person_model.h"
#include "tools/spritegen/sculpt.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The ids the icons take (the core's choosers give them to the HUD).
// (The tab faces the core names are in core/view/interface_icons.h.)
constexpr uint32_t kDefaultTab = kIconDefaultTab;
// The frame counts noted beside these ids are repeated as arguments to PutFrames in DrawIcons, and
// it is those arguments that decide how many consecutive ids get filled: kFinanceLoan with 4
// frames takes 5362 to 5365. Change both together.
constexpr uint32_t kParkGate = kIconParkGate;      // 8 frames, with the two pieces below drawn over it
constexpr uint32_t kParkGatePennant = kIconParkGatePennant;
constexpr uint32_t kParkGateBoard = kIconParkGateBoard;
constexpr uint32_t kParkRating = kIconHeart;       // 8 frames
constexpr uint32_t kParkPrice = kIconTicket;       // 7 frames
constexpr uint32_t kParkStats = kIconCoin;         // 16 frames
constexpr uint32_t kParkObjective = kIconTrophy;
constexpr uint32_t kFinanceCoins = kIconCoins;     // 8 frames
constexpr uint32_t kFinanceLoan = 5362;   // 4 frames
constexpr uint32_t kRidesWheel = kIconRideWheel;   // 16 frames
constexpr uint32_t kRidesShops = kIconShops;       // 16 frames
constexpr uint32_t kRidesFacilities = 5402; // 7 frames
constexpr uint32_t kFinanceGraph = kIconGraph;     // 16 frames
constexpr uint32_t kFinanceResearch = kIconResearch; // 16 frames
constexpr uint32_t kFinanceMarketing = 5442; // 16 frames
constexpr uint32_t kFinanceBag = 5458;    // 19 frames
constexpr uint32_t kEditorMap = 5501;
constexpr uint32_t kThoughts = 5603;      // 8 frames
constexpr uint32_t kGuestIcons = kIconGuestBust;   // the interface's guest pictures, 28
constexpr uint32_t kStaffIcons = 5124;    // and its staff pictures, 28
constexpr uint32_t kItemIcons = 5493;     // icons of category 10 by item, 11
constexpr uint32_t kPlainIcon = 23264;    // the interface's default icon
constexpr uint32_t kNoGuest = 29345;      // no guest to show
constexpr uint32_t kPatrolFlat = 2650;
constexpr uint32_t kPatrolSloped = 2651;  // by slope direction

// A picture drawn about the origin, then moved so that its middle lies on
// the anchor.
SpriteImage Centred(const std::function<void(Sculpt&)>& draw, const Sculpt::Options& options = {})
{
    // The offsets are overwritten after rendering, from the finished image's size: a width of 17
    // gives an xOffset of -8, since the integer division drops the half. Where the drawing lies
    // relative to the origin therefore has no effect on its placement; only the parts' positions
    // relative to each other matter.
    Sculpt sculpt;
    draw(sculpt);
    SpriteImage image = sculpt.Render(options);
    image.xOffset = static_cast<int16_t>(-image.width / 2);
    image.yOffset = static_cast<int16_t>(-image.height / 2);
    return image;
}

// Passes draw a phase of f / frames, which starts at 0 and stays below 1, so a motion with period
// 1 loops without showing its first position twice. With 8 frames the phases are 0, 0.125 and so
// on up to 0.875. Callbacks that need the frame number get it back by multiplying the phase by the
// same count, so that factor must change with the count.
void PutFrames(ImageList& images, uint32_t first, int frames, const std::function<void(Sculpt&, double)>& draw)
{
    for (int f = 0; f < frames; f++)
        images.Put(first + static_cast<uint32_t>(f), Centred([&](Sculpt& s) { draw(s, static_cast<double>(f) / frames); }));
}

// A coin standing on its edge, turned by angle about its upright axis.
void Coin(Sculpt& s, Vec3 at, double angle, double radius)
{
    // The coin's axis lies in the horizontal plane, which is what keeps it on its edge at any
    // angle.
    const Vec3 face = {std::cos(angle), std::sin(angle), 0};
    s.Cylinder(at - face * 0.6, at + face * 0.6, radius, Paint(kBrightYellow, 1));
    // The inner disc is 0.1 longer than the coin at each end, so its caps stand out from the
    // coin's faces instead of being buried inside.
    s.Cylinder(at - face * 0.7, at + face * 0.7, radius * 0.6, Paint(kDarkYellow, 2));
}

// A rosette: a disc on two ribbon tails, in the award's colours.
void Rosette(Sculpt& s, int colour, int centre, bool bad)
{
    // All parts are stacked along this direction, each reaching further than the one it has to
    // show over: ribbons 0.3, outer disc 0.5, centre 0.6, strike 0.8. The ribbons span z -11 to -3
    // and the disc reaches down to -6, so their upper ends are hidden inside it.
    const Vec3 face = Unit({1, 1, 0});
    for (int side : {1, -1})
        s.OrientedBox(Vec3{0, 0, -7} + Vec3{-1, 1, 0} * (side * 1.3), Vec3{-1, 1, 0} * (0.9 / std::sqrt(2.0)),
                      face * 0.3, Vec3{0, 0, 4}, Paint(colour, -1));
    s.Cylinder(face * -0.5, face * 0.5, 6, Paint(colour, 1));
    s.Cylinder(face * -0.6, face * 0.6, 4, Paint(centre, 2));
    // Both end offsets are perpendicular to face, so the strike runs parallel to the disc at a
    // constant 0.2 in front of the centre.
    if (bad)
        s.MarkLine(face * 0.8 + Vec3{-1.5, 1.5, 1.5}, face * 0.8 + Vec3{1.5, -1.5, -1.5}, ColourRamp(kBlack)[1]);
}

// The patrol marker: a small hatched diamond in the staff's colour, level or
// lying on a slope that rises toward direction d.
SpriteImage PatrolMarker(int d)
{
    // A negative d means level; otherwise d indexes kRise and must be 0 to 3. The rise is half a
    // unit of height per unit of ground, toward -x, +y, +x and -y in that order.
    Raster raster;
    static constexpr double kRise[4][2] = {{-0.5, 0}, {0, 0.5}, {0.5, 0}, {0, -0.5}};
    const double gx = d < 0 ? 0 : kRise[d][0], gy = d < 0 ? 0 : kRise[d][1];
    // A sloped marker has its middle at height -10. For d = 0 the edge at x = -5 is at -7.5 and
    // the edge at x = 5 at -12.5. This height counts because the sprite keeps the offsets ToSprite
    // gives it and does not go through Centred.
    const double z0 = d < 0 ? 0 : -10;
    const auto p = [&](double x, double y) { return Point3{x, y, z0 + gx * x + gy * y}; };
    // The hatch repeats every 4 pixels across and moves by 2 on each row: row 0 reads 5, 5, 9, 9
    // and row 1 reads 9, 9, 5, 5. It is computed from screen pixels, so the slope does not stretch
    // it, and the bit test also holds for negative coordinates, leaving no seam at zero.
    raster.FillPolygon({p(-5, -5), p(5, -5), p(5, 5), p(-5, 5)}, [](int sx, int sy) {
        return ((sx + 2 * sy) & 2) != 0 ? RemapRamp()[9] : RemapRamp()[5];
    });
    return raster.ToSprite();
}

} // namespace

// Most pictures here are solids drawn by a lambda that Centred renders, either directly or once
// per frame through PutFrames. The land patches and patrol markers are instead polygons on a
// Raster and keep the offsets that ToSprite returns.
void DrawIcons(ImageList& images)
{
    // The default tab: a folded card with lines of text.
    const SpriteImage card = Centred([](Sculpt& s) {
        s.Box({-1, -7, -6}, {1, 7, 6}, Paint(kWhite, 1));
        for (int line = 0; line < 4; line++)
            s.MarkLine({1.2, -4, 3.5 - line * 2.4}, {1.2, 4.0 - (line % 2) * 2, 3.5 - line * 2.4}, ColourRamp(kDarkBlue)[5]);
    });
    // The staff tabs show it too (their walking frames, until they have pictures of their own).
    for (uint32_t frame = 0; frame <= 20; frame += 4)
        images.Put(kDefaultTab + frame, card);

    images.Put(kPlainIcon, card);
    // These ids run from 5493 to 5503 and so include kEditorMap (5501), which is put again further
    // down. The order of the two calls decides which picture goes in last.
    for (uint32_t item = 0; item < 11; item++)
        images.Put(kItemIcons + item, card);

    // Guests and staff in the interface: the head and shoulders of a figure
    // turned a little each picture, staff in their caps; greyed, no guest.
    const auto bust = [](Sculpt& s, double turn, bool staff, bool grey) {
        // The first two ramps are remap ramps, so those parts of the figure can be recoloured when
        // drawn. The grey look replaces all five with a fixed ramp.
        Look look{RemapRamp(), SecondaryRemapRamp(), SkinRamp(), ColourRamp(kDarkBrown), ShiftedRamp(kBlack, -3)};
        if (grey)
            look = {ColourRamp(kGrey), ColourRamp(kGrey), ColourRamp(kGrey), ColourRamp(kGrey), ColourRamp(kGrey)};
        // Must follow the grey assignment, which replaces the whole struct and would reset the
        // cap.
        look.cap = staff;
        // The -20 here belongs with the z > -8 limit in chest: together they keep what is more
        // than 12 units above the frame's origin. Moving one without the other changes how much of
        // the figure is left.
        BodyFrame frame = FacingFrame(1, {0, 0, -20});
        // Only forward is rotated; left is then derived again from up and the new forward. Done in
        // the other order, left would still belong to the old direction and the body would be
        // skewed.
        frame.forward = Unit(TurnedAbout(frame.forward, frame.up, turn));
        frame.left = Cross(frame.up, frame.forward);
        Pose pose;
        pose.arms[0] = pose.arms[1] = {0.1, 0.15, 0.3};
        PersonBuild(s, frame, pose, look);
    };
    Sculpt::Options chest;
    chest.keep = [](const Vec3& p) { return p.z > -8; };
    for (uint32_t k = 0; k < 28; k++) {
        // One full swing to both sides over the 28 pictures: straight ahead at k = 0 and 14, 0.6
        // radians (about 34 degrees) one way at k = 7 and the other way at k = 21. Picture 28
        // would equal picture 0, so the sequence loops.
        const double turn = 0.6 * std::sin(2 * kPi * k / 28);
        images.Put(kGuestIcons + k, Centred([&](Sculpt& s) { bust(s, turn, false, false); }, chest));
        images.Put(kStaffIcons + k, Centred([&](Sculpt& s) { bust(s, turn, true, false); }, chest));
    }
    images.Put(kNoGuest, Centred([&](Sculpt& s) { bust(s, 0, false, true); }, chest));

    // The park window's tabs.
    PutFrames(images, kParkGate, 8, [](Sculpt& s, double) {
        // The phase is ignored, so all eight gate frames hold the same picture.
        for (int side : {1, -1}) {
            s.Box(Vec3{-1, side * 6.0 - 1, -8}, Vec3{1, side * 6.0 + 1, 5}, Paint(kSaturatedBrown));
            s.Sphere({0, side * 6.0, 5.8}, 1.1, Paint(kBrightYellow, 1));
        }
        s.Box({-1, -7, 1}, {1, 7, 3}, Paint(kSaturatedBrown, 1));
    });
    images.Put(kParkGatePennant, Centred([](Sculpt& s) {
        s.Capsule({0, 0, 0}, {0, 0, 6}, 0.3, Paint(kGrey, 2));
        // The cloth is given by its centre and half-extents: centre y 1.6 with half-width 1.6
        // starts it on the pole's axis and ends it at 3.2, and its top is level with the pole's
        // tip at z = 6.
        s.OrientedBox({0, 1.6, 5}, {0, 1.6, 0}, {0.2, 0, 0}, {0, 0, 1}, Paint(kSaturatedRed, 1));
    }));
    images.Put(kParkGateBoard, Centred([](Sculpt& s) { s.Box({-0.6, -8, -2}, {0.6, 8, 2}, Paint(kWhite, 1)); }));
    PutFrames(images, kParkRating, 8, [](Sculpt& s, double t) {
        // The scale swings between 0.88 and 1.12, with the extremes at frames 6 and 2. It
        // multiplies positions as well as radii, so the lobes and the point stay joined as the
        // heart beats.
        const double beat = 1 + 0.12 * std::sin(2 * kPi * t);
        for (int side : {1, -1})
            s.Sphere(Vec3{0, side * 2.4, 2} * beat, 3.2 * beat, Paint(kBrightRed, 1));
        // The last argument of Cylinder is the radius at the second end, which turns this into a
        // cone narrowing to the heart's tip.
        s.Cylinder(Vec3{0, 0, 2.5} * beat, Vec3{0, 0, -6.5} * beat, 5.0 * beat, Paint(kBrightRed, 1), 0.2);
    });
    PutFrames(images, kParkPrice, 7, [](Sculpt& s, double t) {
        // The ticket rocks by up to 0.35 radians, about 20 degrees. along and up stay unit length
        // and perpendicular at any tilt, so it turns without shearing.
        const double tilt = 0.35 * std::sin(2 * kPi * t);
        const Vec3 along = {0, std::cos(tilt), std::sin(tilt)}, up = {0, -std::sin(tilt), std::cos(tilt)};
        s.OrientedBox({}, {0.4, 0, 0}, along * 8, up * 4.5, Paint(kYellow, 1));
        // The stripe reaches x = 0.5 against the ticket's 0.4, and 4.6 against 4.5 along up, so it
        // shows on the front and at both long edges.
        s.OrientedBox({0.2, 0, 0}, {0.3, 0, 0}, along * 2.5, up * 4.6, Paint(kSaturatedRed, 1));
    });
    PutFrames(images, kParkStats, 16, [](Sculpt& s, double t) { Coin(s, {}, 2 * kPi * t, 7); });
    images.Put(kParkObjective, Centred([](Sculpt& s) {
        s.Box({-4, -4, -9}, {4, 4, -7}, Paint(kDarkBrown));
        s.Cylinder({0, 0, -7}, {0, 0, -3}, 1.0, Paint(kBrightYellow, 1));
        s.Cylinder({0, 0, -3}, {0, 0, 5}, 2.0, Paint(kBrightYellow, 2), 5.0);
        // At z = 3 the cup's radius is 2 + 3 * 6 / 8 = 4.25, and a handle's inner side there is at
        // 4.6 - 0.6 = 4.0, so the handles are joined to the cup at the top and stand away from it
        // below.
        for (int side : {1, -1})
            s.Capsule({0, side * 4.6, 3}, {0, side * 5.6, -0.5}, 0.6, Paint(kBrightYellow, 1));
    }));

    // The finance and editor windows' tabs.
    PutFrames(images, kFinanceCoins, 8, [](Sculpt& s, double t) {
        // The cast applies before the division, so the halving is in whole numbers: frames 0 and 1
        // show 3 coins, 2 and 3 show 4, 4 and 5 show 5, 6 and 7 show 6. Coins are 1.2 thick at a
        // pitch of 1.6, leaving gaps of 0.4.
        const int coins = 3 + static_cast<int>(t * 8) / 2;
        for (int k = 0; k < coins; k++)
            s.Cylinder({0, 0, -8.0 + k * 1.6}, {0, 0, -6.8 + k * 1.6}, 5, Paint(kBrightYellow, k % 2));
    });
    PutFrames(images, kFinanceLoan, 4, [](Sculpt& s, double t) {
        s.Box({-6, -8, -9}, {6, 8, -7}, Paint(kGrey, 2));
        for (int k = 0; k < 4; k++)
            s.Cylinder({2, -6 + k * 4.0, -7}, {2, -6 + k * 4.0, 2}, 1.0, Paint(kWhite, 2));
        const int roof = s.OrientedBox({0, 0, 2}, Unit({1, 0, 1}) * 7.0, {0, 9, 0}, Unit({-1, 0, 1}) * 7.0,
                                       Paint(kGrey, 3));
        // The roof is a square bar turned by 45 degrees. Cut keeps the side where the point's
        // product with the normal is at least the given distance, here z >= 2, which leaves the
        // upper half as a gable on the beam.
        s.Cut(roof, {0, 0, 1}, 2);
        const int shift = static_cast<int>(t * 4) % 2;
        s.Box({-6, -9, 2}, {6, 9, 4}, Paint(kDarkYellow, 1 + shift));
    });
    PutFrames(images, kFinanceGraph, 16, [](Sculpt& s, double t) {
        s.Box({-0.5, -9, -8}, {0.5, 9, 8}, Paint(kWhite, 2));
        // Frames 0 to 5 show 2 to 7 points, then the count starts again at 2; the sixteenth frame
        // shows 5.
        const int points = 2 + static_cast<int>(t * 16) % 6;
        for (int k = 0; k + 1 < points; k++) {
            const auto y = [](int i) { return -7.0 + i * 2.8; };
            // A fixed zigzag with a rising trend: i * 5 % 7 gives 0, 5, 3, 1, 6, 4, 2 for points 0
            // to 6. It depends only on i, so the segments already drawn stay put as the graph
            // grows.
            const auto z = [](int i) { return -6.0 + (i * 5 % 7) * 1.1 + i * 0.8; };
            s.Capsule({0.8, y(k), z(k)}, {0.8, y(k + 1), z(k + 1)}, 0.6, Paint(kBrightGreen, 1));
        }
    });
    PutFrames(images, kFinanceResearch, 16, [](Sculpt& s, double t) {
        s.Cylinder({0, 0, -8}, {0, 0, 0}, 6, Paint(kIcyBlue, 2), 2.0);
        s.Cylinder({0, 0, 0}, {0, 0, 6}, 1.8, Paint(kIcyBlue, 3));
        // The liquid narrows by 0.4 per unit of height and the flask by 0.5, so they meet at z =
        // -6 and above that the liquid lies outside the glass: at its top, z = -3, its radius is
        // 3.8 against 3.5.
        s.Cylinder({0, 0, -8}, {0, 0, -3}, 5.8, Paint(kBrightGreen, 1), 3.8);
        // The bubble makes three trips per cycle. The factor has to be a whole number, or the
        // bubble would jump where the last frame meets the first.
        const double rise = std::fmod(t * 3, 1.0);
        s.Sphere({0, 1, -4 + rise * 9}, 0.9, Paint(kBrightGreen, 3));
    });
    PutFrames(images, kFinanceMarketing, 16, [](Sculpt& s, double t) {
        const Vec3 axis = Unit({0, 1, 0.3});
        s.Cylinder(axis * -6, axis * 4, 1.6, Paint(kBrightRed, 1), 5.0);
        s.Capsule(axis * -5, axis * -5 + Vec3{0, 0, -4}, 0.8, Paint(kGrey, 1));
        // The sound lines build up from 0 to 3 and start again every four frames. Each is 2 units
        // further out and reaches 1 unit more to either side than the one before: 2, 3, 4.
        const int wave = static_cast<int>(t * 16) % 4;
        for (int k = 0; k < wave; k++)
            s.MarkLine(axis * (6 + k * 2.0) + Vec3{0, 0, 2.0 + k}, axis * (6 + k * 2.0) + Vec3{0, 0, -2.0 - k},
                       ColourRamp(kWhite)[10]);
    });
    PutFrames(images, kFinanceBag, 19, [](Sculpt& s, double t) {
        const double bob = std::sin(2 * kPi * t) * 0.8;
        s.Sphere({0, 0, -2 + bob}, 6.5, Paint(kLightBrown, 1));
        s.Cylinder({0, 0, 3 + bob}, {0, 0, 6.5 + bob}, 2.0, Paint(kLightBrown, 1), 3.2);
        s.Cylinder({0, 0, 3.5 + bob}, {0, 0, 4.5 + bob}, 2.3, Paint(kSaturatedBrown));
        // At x = y = 5 the mark is 7.07 from the bag's axis, outside its radius of 6.5, and it
        // extends 2.5 above and below the bag's middle.
        s.MarkLine(Vec3{5, 5, 0.5 + bob}, Vec3{5, 5, -4.5 + bob}, ColourRamp(kSaturatedGreen)[4]);
    });
    images.Put(kEditorMap, Centred([](Sculpt& s) {
        s.Box({-9, -9, -1}, {9, 9, 0}, Paint(kLightBrown, 3));
        // This patch and the next overlap between x -5 and -2. Their different heights, 0.5 and
        // 0.4, settle which is on top, and the route at 0.8 clears both.
        s.Box({-5, -3, 0}, {2, 5, 0.5}, Paint(kSaturatedGreen));
        s.Box({-8, 3, 0}, {-2, 8, 0.4}, Paint(kLightBlue, 1));
        s.MarkLine({6, -8, 0.8}, {-6, 6, 0.8}, ColourRamp(kSaturatedRed)[6]);
    }));
    PutFrames(images, kThoughts, 8, [](Sculpt& s, double t) {
        const double bob = 0.8 * std::sin(2 * kPi * t);
        s.Ellipsoid({0, 0, 3 + bob}, {1, 0, 0}, {0, 7, 0}, {0, 0, 4.5}, Paint(kWhite, 2));
        s.Sphere({0, -3, -3.5 + bob}, 1.5, Paint(kWhite, 2));
        s.Sphere({0, -5, -6 + bob}, 0.9, Paint(kWhite, 2));
        for (int k = -1; k <= 1; k++)
            s.Mark({1.2, k * 2.5, 3 + bob}, ColourRamp(kDarkBlue)[4]);
    });

    // The ride list's tabs: a wheel turning, a balloon over a stall, a facility's sign.
    PutFrames(images, kRidesWheel, 16, [](Sculpt& s, double t) {
        const Vec3 axle = Unit({1, 1, 0}) * 0.8;
        const Vec3 a = Unit({-1, 1, 0}), b = {0, 0, 1};
        for (int k = 0; k < 8; k++) {
            // The cycle turns the wheel by an eighth, exactly the spacing of its spokes, so a
            // seventeenth frame would have the spokes back where the first has them.
            const double angle = 2 * kPi * (k / 8.0 + t / 8);
            const Vec3 rim = (a * std::cos(angle) + b * std::sin(angle)) * 8;
            s.Capsule({}, rim, 0.4, Paint(kWhite, 1));
            // The cars are boxes along the fixed axes, placed at the rim but not rotated with it,
            // so they stay upright as the wheel turns.
            s.Box(rim - Vec3{1, 1, 1.5}, rim + Vec3{1, 1, 0.5}, Paint(k % 2 ? kBrightRed : kBrightYellow, 1));
        }
        s.Cylinder(axle * -1, axle, 1.5, Paint(kGrey, 1));
    });
    PutFrames(images, kRidesShops, 16, [](Sculpt& s, double t) {
        s.Box({-5, -6, -9}, {5, 6, -1}, Paint(kLightBrown, 1));
        s.Box({-6, -7, -1}, {6, 7, 1}, Paint(kBrightRed, 1));
        const double rise = 2 * std::sin(2 * kPi * t);
        // The string's end and the balloon move by the same rise. The balloon's underside is at
        // 7.5 - 2.6 = 4.9 plus the rise, so the string at 5 reaches just inside it in each frame.
        s.MarkLine({0, 4, 1}, {0, 4, 5 + rise}, ColourRamp(kGrey)[4]);
        s.Ellipsoid({0, 4, 7.5 + rise}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2.6}, Paint(kLightBlue, 2));
    });
    PutFrames(images, kRidesFacilities, 7, [](Sculpt& s, double t) {
        s.Box({-1, -6, -7}, {1, 6, 7}, Paint(kDarkBlue, 1));
        const uint8_t ink = ColourRamp(kWhite)[static_cast<int>(t * 7) % 2 ? 9 : 11];
        // The marks lie at x = 1.3, in front of the board's face at 1, and form a standing figure:
        // head, trunk, arms and two legs.
        s.Mark({1.3, 0, 4}, ink);
        s.MarkLine({1.3, 0, 2.5}, {1.3, 0, -1.5}, ink);
        s.MarkLine({1.3, -2, 1.5}, {1.3, 2, 1.5}, ink);
        s.MarkLine({1.3, -1, -1.5}, {1.3, -1.5, -4.5}, ink);
        s.MarkLine({1.3, 1, -1.5}, {1.3, 1.5, -4.5}, ink);
    });

    // The ride categories: a train car, a coaster car on its rails, a tower
    // with a ring of seats, a boat on the water.
    images.Put(kIconTransportCar, Centred([](Sculpt& s) {
        s.Box({-3, -7, -4}, {3, 7, 3}, Paint(kLightBlue, 1));
        s.Box({-3.6, -7.6, 3}, {3.6, 7.6, 4.4}, Paint(kSaturatedRed, 1));
        for (int w = 0; w < 3; w++)
            s.Box({3, -5.8 + w * 4.2, -1}, {3.3, -3.2 + w * 4.2, 2}, Paint(kIcyBlue, 3));
        for (double y : {-4.5, 4.5})
            s.Cylinder({-3.8, y, -5}, {3.8, y, -5}, 1.8, Paint(kBlack, 3));
    }));
    images.Put(kIconCoasterCar, Centred([](Sculpt& s) {
        const Vec3 along = Unit({0, 1, 0.35});
        for (double x : {-3.5, 3.5})
            s.Capsule(Vec3{x, 0, -7} - along * 9, Vec3{x, 0, -7} + along * 9, 0.6, Paint(kGrey, 2));
        // The cross product of along with the x axis points downward here, hence the factor -1.
        // The result is perpendicular to the track, so the car body leans with the rails.
        const Vec3 up = Unit(Cross(along, {1, 0, 0})) * -1;
        s.OrientedBox(Vec3{0, 0, -4}, {3.4, 0, 0}, along * 5, up * 2.2, Paint(kBrightRed, 1));
        s.OrientedBox(Vec3{0, 0, -4} - along * 3.6 + up * 2.6, {3.4, 0, 0}, along * 0.8, up * 2.4, Paint(kBrightRed, 0));
        s.Sphere(Vec3{0, 0, -4} + along * 4.8, 2.2, Paint(kBrightYellow, 1));
    }));
    images.Put(kIconDropTower, Centred([](Sculpt& s) {
        s.Cylinder({0, 0, -10}, {0, 0, 8}, 1.3, Paint(kGrey, 2));
        s.Cylinder({0, 0, 8}, {0, 0, 10}, 2.2, Paint(kBrightRed, 1), 0.6);
        s.Cylinder({0, 0, -1}, {0, 0, 2}, 5.2, Paint(kBrightYellow, 1));
        for (int k = 0; k < 6; k++) {
            const double a = 2 * kPi * k / 6;
            s.Box(Vec3{5.2 * std::cos(a), 5.2 * std::sin(a), -1} - Vec3{0.9, 0.9, 2},
                  Vec3{5.2 * std::cos(a), 5.2 * std::sin(a), -1} + Vec3{0.9, 0.9, 0}, Paint(kDarkBlue, 1));
        }
        s.Cylinder({0, 0, -10}, {0, 0, -9}, 4, Paint(kDarkBrown, 1));
    }));
    images.Put(kIconBoat, Centred([](Sculpt& s) {
        s.Cylinder({0, 0, -6}, {0, 0, -5.4}, 9, Paint(kLightBlue, 1));
        const int hull = s.Ellipsoid({0, 0, -3}, {3.5, 0, 0}, {0, 8, 0}, {0, 0, 4}, Paint(kDarkOrange, 1));
        // With the normal pointing down this keeps z <= -2.5, which opens the hull at the top. The
        // seat, whose top is at -2, stands half a unit above the cut.
        s.Cut(hull, {0, 0, -1}, 2.5);
        s.Box({-2.6, -1, -3}, {2.6, 1, -2}, Paint(kLightBrown, 2));
        s.Capsule({0, 2, -3}, {0, 2, 5}, 0.4, Paint(kDarkBrown));
        s.OrientedBox({0, -0.5, 2.5}, {0.2, 0, 0}, {0, 2.4, 0}, {0, 0, 2.5}, Paint(kWhite, 2));
    }));

    // The ride window's pages: a gear (operation), a spanner (maintenance),
    // a paint pot (colours), notes (music) and a stopwatch (measurements).
    const Vec3 face = Unit({1, 1, 0});
    // face, across and up are perpendicular unit vectors. The lambdas below use face for depth and
    // the other two as the picture's plane, so parts meant to be seen in front need a larger
    // multiple of face.
    const Vec3 across = Unit({-1, 1, 0}), up = {0, 0, 1};
    images.Put(kIconGear, Centred([&](Sculpt& s) {
        s.Cylinder(face * -1.2, face * 1.2, 6, Paint(kGrey, 2));
        for (int k = 0; k < 8; k++) {
            const double a = 2 * kPi * k / 8;
            const Vec3 out = across * std::cos(a) + up * std::sin(a);
            const Vec3 side = across * -std::sin(a) + up * std::cos(a);
            // A tooth spans 7 - 1.6 = 5.4 to 8.6 from the centre, so it begins inside the disc of
            // radius 6 and leaves no gap.
            s.OrientedBox(out * 7, face * 1.1, out * 1.6, side * 1.3, Paint(kGrey, 2));
        }
        s.Cylinder(face * -1.5, face * 1.5, 2.2, Paint(kGrey, -1));
    }));
    images.Put(kIconSpanner, Centred([&](Sculpt& s) {
        const Vec3 handle = Unit(across + up);
        s.Capsule(handle * -7, handle * 4, 1.2, Paint(kGrey, 3));
        const int head = s.Cylinder(handle * 4 - face * 0.9, handle * 4 + face * 0.9, 3.4, Paint(kGrey, 3));
        // Keeps the part of the head up to 5.5 along the handle. Uncut it would reach 4 + 3.4 =
        // 7.4, so the round end becomes flat.
        s.Cut(head, handle * -1, -5.5);
        s.Cylinder(handle * -7 - face * 0.9, handle * -7 + face * 0.9, 2.2, Paint(kGrey, 3));
    }));
    images.Put(kIconPaintPot, Centred([&](Sculpt& s) {
        s.Cylinder({0, 0, -9}, {0, 0, 0}, 5, Paint(kLightBlue, 1));
        s.Cylinder({0, 0, -0.4}, {0, 0, 0.6}, 4.6, Paint(kBrightRed, 1));
        s.Capsule({-1, 1, 0}, {-3, 5, 9}, 0.8, Paint(kLightBrown, 1));
        s.Cylinder({-0.8, 0.6, -1}, {-1.3, 1.6, 1.5}, 1.3, Paint(kBrightYellow, 2));
    }));
    images.Put(kIconNote, Centred([&](Sculpt& s) {
        for (double y : {-4.0, 4.0}) {
            s.Ellipsoid(across * y + up * -6, face * 1, across * 2.4, up * 1.8, Paint(kDarkBlue, 2));
            s.Capsule(across * (y + 2.0) + up * -6, across * (y + 2.0) + up * 6, 0.5, Paint(kDarkBlue, 2));
        }
        s.OrientedBox(across * 0 + up * 6, face * 0.6, across * 4.5, up * 1.2, Paint(kDarkBlue, 2));
    }));
    images.Put(kIconStopwatch, Centred([&](Sculpt& s) {
        s.Cylinder(face * -1.2, face * 1.2, 7, Paint(kGrey, 2));
        // The dial's front at 1.4 stands out from the case at 1.2, and the hands at 1.5 clear the
        // dial.
        s.Cylinder(face * 1.0, face * 1.4, 5.8, Paint(kWhite, 2));
        s.Capsule(up * 7, up * 9.5, 1.0, Paint(kGrey, 2));
        s.Capsule(up * 9.5 - across * 1.5, up * 9.5 + across * 1.5, 0.8, Paint(kGrey, 2));
        s.MarkLine(face * 1.5, face * 1.5 + up * 4.5, ColourRamp(kBrightRed)[3]);
        s.MarkLine(face * 1.5, face * 1.5 + across * 3, ColourRamp(kBlack)[3]);
    }));

    // Awards: a rosette in each award's colours, the bad ones dark and struck through.
    static constexpr int kAwardColours[kAwardTypeCount][2] = {
        {kGrey, kBlack},          {kBrightRed, kBrightYellow}, {kLightBlue, kWhite},    {kBrightGreen, kYellow},
        {kBrightPurple, kWhite},  {kGrey, kBlack},             {kBrightYellow, kBrightRed}, {kSaturatedGreen, kWhite},
        {kDarkBlue, kBrightYellow}, {kGrey, kBlack},          {kBrightRed, kWhite},    {kGrey, kBlack},
        {kIcyBlue, kDarkBlue},    {kYellow, kSaturatedGreen}, {kBrightPurple, kBrightYellow}, {kGrey, kBlack},
        {kBrightYellow, kDarkBlue},
    };
    // The mask only adds the strike; the dark colours come from the grey and black rows of
    // kAwardColours at the same indices. An award that changes between good and bad needs both
    // edited.
    constexpr uint32_t kBadAwards = 0x8A21; // award types 0, 5, 9, 11 and 15
    for (int a = 0; a < kAwardTypeCount; a++) {
        const bool bad = (kBadAwards & (1u << a)) != 0;
        images.Put(kImageAwardFirst + static_cast<uint32_t>(a), Centred([&](Sculpt& s) {
            Rosette(s, kAwardColours[a][0], kAwardColours[a][1], bad);
        }));
    }

    // The terraforming screen: a patch of each land style, a block of each edge style.
    static constexpr int kTerrainColours[kTerrainStyleCount] = {11, 18, 23, 1, 27, 2, 12, 8, 28, 18, 5, 14, 22, 21};
    for (int style = 0; style < kTerrainStyleCount; style++) {
        Raster raster;
        const uint8_t* ramp = ColourRamp(kTerrainColours[style]);
        raster.FillPolygon({{0, 0, 0}, {16, 0, 0}, {16, 16, 0}, {0, 16, 0}}, [&](int sx, int sy) {
            // This style is a chequer of cells 4 pixels wide and 2 tall. The others get a speckle
            // of ramp entries 6 to 8 picked by hashing the pixel's position, so each run of the
            // tool gives the same picture.
            if (style == 5)
                return ramp[((sx / 4 + sy / 2) & 1) != 0 ? 4 : 9];
            return ramp[6 + static_cast<int>(Hash(static_cast<uint32_t>(sx + 99), static_cast<uint32_t>(sy + 99), 3) % 3)];
        }, 0.5);
        // The two side faces, 4 units deep, use different entries of the same ramp so that the
        // corner between them can be seen.
        raster.FillPolygon({{16, 0, 0}, {16, 16, 0}, {16, 16, -4}, {16, 0, -4}}, ColourRamp(kDarkBrown)[6]);
        raster.FillPolygon({{0, 16, 0}, {16, 16, 0}, {16, 16, -4}, {0, 16, -4}}, ColourRamp(kDarkBrown)[4]);
        images.Put(kImageTerrainStyleFirst + static_cast<uint32_t>(style), raster.ToSprite());
    }
    static constexpr int kEdgeColours[kEdgeStyleIconCount] = {1, 23, 26, 22};
    for (int style = 0; style < kEdgeStyleIconCount; style++)
        images.Put(kImageEdgeStyleFirst + static_cast<uint32_t>(style), Centred([&](Sculpt& s) {
            Surface face = Paint(kEdgeColours[style]);
            // Darkens a point by lowering its ramp shift. The added constants keep the values
            // positive over the block's -8 to 8: fmod of a negative number is negative and would
            // pass the "less than" tests, and converting a negative double to uint32_t is
            // undefined.
            face.pattern = [style](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* shift) {
                // Style 2 has joints 0.6 high every 3 units and upright ones 0.8 wide every 6,
                // moved by 3 on odd courses: z = 0 falls in course 6, z = 2 in course 7. Since x -
                // y varies along both the x and the y faces, one formula serves both. Points off
                // the joints fall through to the speckle, which darkens about a quarter of the
                // half-unit cells.
                if (style == 2 && (std::fmod(p.z + 20, 3.0) < 0.6 || std::fmod(p.x - p.y + 40 + (static_cast<int>((p.z + 20) / 3) % 2) * 3, 6.0) < 0.8))
                    *shift -= 3;
                else if (style == 1 && std::fmod(p.z + 20, 2.5) < 0.6)
                    *shift -= 2;
                else if (style != 1 && Hash(static_cast<uint32_t>(p.x * 2 + 99), static_cast<uint32_t>(p.y * 2 + 99),
                                            static_cast<uint32_t>(p.z * 2 + 99)) % 4 == 0)
                    *shift -= 1;
            };
            s.Box({-8, -8, -8}, {8, 8, 6}, face);
            s.Box({-8, -8, 6}, {8, 8, 8}, Paint(kSaturatedGreen, -1));
        }));

    // The scenery picker's tab of items in no group: a tree beside a bench.
    images.Put(kImageSceneryPickerOther, Centred([](Sculpt& s) {
        s.Capsule({-3, -3, -9}, {-3, -3, -2}, 0.8, Paint(kSaturatedBrown));
        // The crown's underside is at 1 - 4.5 = -3.5, below the trunk's end at -2, so the two
        // join.
        s.Sphere({-3, -3, 1}, 4.5, Paint(kSaturatedGreen, -1));
        s.Box({2, 0, -6}, {5, 8, -5}, Paint(kLightBrown, 1));
        s.Box({1.4, 0, -5}, {2, 8, -2}, Paint(kLightBrown, 1));
        for (double y : {0.5, 7.5})
            s.Box({2, y - 0.4, -9}, {5, y + 0.4, -6}, Paint(kBlack, -2));
    }));

    // Patrol markers on paths: level, and on slopes rising toward each direction.
    images.Put(kPatrolFlat, PatrolMarker(-1));
    // The index passed here is also the id offset, so the order of the rows in kRise fixes which
    // of the ids 2651 to 2654 shows which slope.
    for (int d = 0; d < 4; d++)
        images.Put(kPatrolSloped + static_cast<uint32_t>(d), PatrolMarker(d));
}
