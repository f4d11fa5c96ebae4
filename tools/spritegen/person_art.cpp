// Persons at the ids the person painter reads: for every animation group 6
// frames in 4 directions of a figure about 30 pixels tall at the closest
// zoom (person_model.h). Guests wear their shirt in the primary remap
// colour and their trousers in the secondary one, and walk, wait, sit, eat
// and drink, feel sick, carry balloons, wear hats or hold umbrellas; staff
// wear a cap of their uniform and sweep, empty bins, water, mow and fix, a
// guard a peaked hat; an entertainer wears a costume of its own colours,
// walking or performing (jumping with its arms waving).
#include "tools/spritegen/spritegen.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "core/people/guests.h"
#include "draw/palette.h"
#include "tools/spritegen/art_colours.h"
#include "tools/spritegen/person_model.h"

namespace {

// Builds each person image by choosing a Look and a Pose, letting PersonBuild add the body to a
// Sculpt, and adding props or costume parts where a figure has them. DrawPersons walks through the
// ids, and Figure picks the builder for each group and renders the result. Movement depends only
// on the frame number: the sine and cosine cycles use the angle 2 * kPi * k / kPersonFrames, so
// the frame after the last would equal frame 0 and the loop closes.
constexpr double kPi = 3.14159265358979323846;

// The first two ramps are remap ramps, so shirt and trousers can be recoloured when the image is
// drawn. The others are fixed. The order is shirt, trousers, skin, hair, shoes, and MakeCostume
// fills its Look in the same order.
Look GuestLook()
{
    return {RemapRamp(), SecondaryRemapRamp(), SkinRamp(), ColourRamp(kDarkBrown), ShiftedRamp(kBlack, -3)};
}

// Staff wear a cap of their uniform.
Look StaffLook()
{
    Look look = GuestLook();
    look.cap = true;
    return look;
}

// ---- Poses of the guests and staff ------------------------------------------------------------

// Waiting in a queue or at a counter: standing, shifting the weight and
// looking about.
Pose StandingPose(int frame)
{
    Pose pose;
    // The two tables are out of step: in frame 2 the head is turned with the weight still to one
    // side, and in frame 3 the weight is back while the head stays turned.
    static constexpr double kTurn[kPersonFrames] = {0, 0, 0.5, 0.5, 0, -0.5};
    static constexpr double kSway[kPersonFrames] = {0, 0.25, 0.25, 0, -0.25, -0.25};
    pose.headTurn = kTurn[frame];
    pose.sway = kSway[frame];
    pose.arms[0] = {0.05, 0.1, 0.2};
    pose.arms[1] = {0.05, 0.1, 0.2};
    // Only this frame uses reach targets in place of the arm angles set above. The hands meet
    // close to the middle, 0.5 to either side; a positive second coordinate is the figure's left.
    if (frame == 4) {
        // Hands clasped in front.
        pose.reach[0] = pose.reach[1] = true;
        pose.reachAt[0] = {2.6, 0.5, 11.5};
        pose.reachAt[1] = {2.6, -0.5, 11.5};
    }
    return pose;
}

// Seated, hands on the knees, feet on the ground in front.
Pose SittingPose(int frame)
{
    Pose pose;
    pose.sitting = true;
    pose.hipHeight = 7.2;
    pose.lean = -0.08;
    pose.headTurn = frame == 3 || frame == 4 ? 0.45 : 0;
    pose.reach[0] = pose.reach[1] = true;
    pose.reachAt[0] = {5.0, 1.6, 9.2};
    pose.reachAt[1] = {5.0, -1.6, 9.2};
    return pose;
}

// Sweeping: bent over a broom swung from side to side.
void Sweeper(Sculpt& sculpt, const BodyFrame& frame, int k)
{
    // Frames 0 to 5 give about 0, 1.9, 1.9, 0, -1.9 and -1.9, so the broom rests at each side for
    // two frames and the full 2.2 is never reached.
    const double sweep = 2.2 * std::sin(2 * kPi * k / kPersonFrames);
    Pose pose;
    pose.lean = 0.22;
    pose.hipHeight = 12.6;
    pose.legs[0] = {0.12, 0.05, 0.2};
    pose.legs[1] = {-0.12, 0.05, 0.1};
    const Vec3 head = {7.0, sweep, 0.5};     // the broom's head on the ground
    // The top end doesn't move with the sweep, so the handle pivots about it while the head
    // swings.
    const Vec3 top = {1.8, 0.6, 19.0};       // the handle's top end
    pose.reach[0] = pose.reach[1] = true;
    // Both hands are points on the line from top to head, at 8% and 45% of its length. In frame 0
    // the line runs (5.2, -0.6, -18.5), which puts the lower hand at about (4.1, 0.3, 10.7).
    // Moving either end carries the hands along.
    pose.reachAt[0] = top + (head - top) * 0.08;
    pose.reachAt[1] = top + (head - top) * 0.45;
    PersonBuild(sculpt, frame, pose, StaffLook());
    sculpt.Capsule(frame.At(top.x, top.y, top.z), frame.At(head.x, head.y, head.z + 1.0), 0.45, Paint(kLightBrown));
    sculpt.OrientedBox(frame.At(head.x, head.y, head.z + 0.7), frame.Dir(0.9, 0, 0), frame.Dir(0, 3.0, 0),
                       frame.Dir(0, 0, 0.7), Paint(kSaturatedBrown));
    // Five marks 1.2 apart reach 2.4 to each side, inside the head's half width of 3.0. The 0.9
    // forward equals the head's half depth, which puts them on its front face.
    for (int bristle = -2; bristle <= 2; bristle++)
        sculpt.Mark(frame.At(head.x + 0.9, head.y + bristle * 1.2, head.z), ColourRamp(kYellow)[6]);
}

// Walking under an umbrella of red and white panels held up in the right hand.
void UnderUmbrella(Sculpt& sculpt, const BodyFrame& frame, int k)
{
    Pose pose = WalkingPose(k, kPersonFrames);
    pose.reach[1] = true;
    pose.reachAt[1] = {1.8, -1.4, 20.0};
    const BodyPoints body = PersonBuild(sculpt, frame, pose, GuestLook());
    // The shaft starts from the hand that PersonBuild reports, while the canopy is placed from the
    // frame. The shaft therefore always joins the two, even if the pose is changed.
    const Vec3 hand = body.hands[1];
    const Vec3 rib = frame.At(0.4, -0.6, 29.5);
    const Vec3 tip = rib + frame.up * 3.6;
    sculpt.Capsule(hand - frame.up * 0.8, rib + frame.up * 0.5, 0.35, Paint(kBlack, -3));
    Surface canopy;
    canopy.ramp = ColourRamp(kSaturatedRed);
    // The frame and the rib point are captured by value, because Figure renders the sculpt only
    // after this function has returned and its locals are gone.
    canopy.pattern = [frame, rib](const Vec3& p, const Vec3&, int, int, const uint8_t** ramp, int*) {
        // The angle around the shaft is measured in the figure's own axes, so the panels turn with
        // the figure.
        const double angle = std::atan2(Dot(p - rib, frame.left), Dot(p - rib, frame.forward));
        // Splits the circle into eight panels of 45 degrees. The + 8 moves the range from -4..4 to
        // 4..12, above zero. An angle of 0.5 gives 8.64, panel 8, which is even and white; -0.5
        // gives 7.36, panel 7, which stays red.
        if (static_cast<int>(std::floor(angle / (kPi / 4) + 8)) % 2 == 0)
            *ramp = ColourRamp(kWhite);
    };
    // A cylinder with a second radius tapers: this one goes from 7.0 at the rib to 0.6 at the tip,
    // which makes the canopy a shallow cone.
    sculpt.Cylinder(rib, tip, 7.0, canopy, 0.6);
    sculpt.Sphere(tip, 0.6, Paint(kBlack, -2));
}

// What a guest eats or drinks from, held at the hand: a burger bun, a cone
// with its scoop, a carton of fries, a slice of pizza, a cup with a straw.
void HeldFood(Sculpt& sculpt, const BodyFrame& frame, Vec3 hand, int food)
{
    const Vec3 up = frame.up, forward = frame.forward, left = frame.left;
    switch (food) {
    case kPersonFoodBun: {
        const Vec3 c = hand + up * 1.1;
        const int top = sculpt.Sphere(c + up * 0.3, 1.6, Paint(kLightBrown, 2));
        // The plane passes through the ball's own centre, so half of it is left as the domed top
        // of the bun. It has to use the same offset of 0.3 as the sphere, or the cut would leave
        // more or less than half.
        sculpt.Cut(top, up, Dot(up, c + up * 0.3));
        sculpt.Ellipsoid(c + up * 0.15, forward * 1.8, left * 1.8, up * 0.4, Paint(kDarkBrown, 1));
        sculpt.Ellipsoid(c - up * 0.35, forward * 1.6, left * 1.6, up * 0.5, Paint(kLightBrown, 1));
        break;
    }
    case kPersonFoodCone:
        sculpt.Cylinder(hand + up * 1.8, hand - up * 1.4, 1.1, Paint(kLightOrange, 1), 0.1);
        sculpt.Sphere(hand + up * 2.5, 1.3, Paint(kLightPink, 2));
        break;
    case kPersonFoodCarton:
        sculpt.OrientedBox(hand + up * 0.9, forward * 1.0, left * 1.1, up * 1.3, Paint(kBrightRed, 1));
        // The three fries fan out: the outer ones lean sideways and one forward, one back, since i
        // changes the sign of both offsets.
        for (int i = -1; i <= 1; i++)
            sculpt.Capsule(hand + up * 2.0 + left * (0.55 * i), hand + up * 3.1 + left * (0.6 * i) + forward * (0.3 * i),
                           0.3, Paint(kBrightYellow, 2));
        break;
    case kPersonFoodSlice: {
        const Vec3 c = hand + forward * 1.2 + up * 0.6;
        sculpt.OrientedBox(c, forward * 1.8, left * 1.2, up * 0.3, Paint(kYellow, 2));
        sculpt.Capsule(c - forward * 1.8 + left * 1.2, c - forward * 1.8 - left * 1.2, 0.45, Paint(kDarkOrange, 1));
        // The spots lie 0.35 above the slice's centre, just clear of its top face at 0.3.
        for (const Vec3& spot : {forward * 0.8 + left * 0.4, forward * -0.6 - left * 0.5, forward * -0.4 + left * 0.6})
            sculpt.Mark(c + spot + up * 0.35, ColourRamp(kBrightRed)[7]);
        break;
    }
    default: // a cup
        sculpt.Cylinder(hand - up * 1.2, hand + up * 2.0, 1.0, Paint(kWhite, 1), 1.3);
        // The band has to be wider than the cup it goes round. The cup widens from 1.0 to 1.3 over
        // a height of 3.2, so it is about 1.21 wide at the band's upper edge, just under 1.22.
        sculpt.Cylinder(hand + up * 0.1, hand + up * 1.0, 1.22, Paint(kBrightRed, 1));
        sculpt.Capsule(hand + up * 2.0, hand + up * 3.4 - forward * 0.6, 0.25, Paint(kBrightYellow, 2));
        break;
    }
}

// Walking with something to eat or drink in the right hand, raised to the
// mouth for a bite or a sip once a stride.
void Eating(Sculpt& sculpt, const BodyFrame& frame, int k, int food)
{
    Pose pose = WalkingPose(k, kPersonFrames);
    // Two of the six frames are the bite, which lifts the hand from 16.6 to 22.6 and brings it
    // nearer to the middle. The food needs no case of its own, as it is drawn at the hand.
    const bool bite = k == 2 || k == 3;
    pose.reach[1] = true;
    pose.reachAt[1] = bite ? Vec3{3.0, -0.8, 22.6} : Vec3{3.8, -2.3, 16.6};
    const BodyPoints body = PersonBuild(sculpt, frame, pose, GuestLook());
    HeldFood(sculpt, frame, body.hands[1], food);
}

// Feeling sick: bent forward, a hand on the belly and one over the mouth,
// the face gone green.
void Sick(Sculpt& sculpt, const BodyFrame& frame, int k)
{
    Pose pose = WalkingPose(k, kPersonFrames);
    pose.lean = 0.3;
    pose.reach[0] = pose.reach[1] = true;
    pose.reachAt[0] = {3.0, 0.9, 15.4};
    pose.reachAt[1] = {6.2, -0.4, 23.0};
    Look look = GuestLook();
    // The look is a local copy, so the green stays with this figure. It replaces the whole skin
    // ramp, hands included.
    look.skin = ColourRamp(kMossGreen);
    PersonBuild(sculpt, frame, pose, look);
}

// Walking with a balloon on a string, bobbing above the head; the balloon
// takes the secondary remap colour.
void WithBalloon(Sculpt& sculpt, const BodyFrame& frame, int k)
{
    Pose pose = WalkingPose(k, kPersonFrames);
    pose.reach[1] = true;
    pose.reachAt[1] = {2.2, -3.6, 19.0};
    const BodyPoints body = PersonBuild(sculpt, frame, pose, GuestLook());
    // The bob is at most 0.5 either way; in frame 1 it is about 0.43, which puts the centre at
    // 37.43. It is added to the centre alone, and the knot and the string's upper end are derived
    // from that centre, so they rise and fall with it.
    const double bob = 0.5 * std::sin(2 * kPi * k / kPersonFrames);
    const Vec3 centre = frame.At(0.6, -4.6, 37.0 + bob);
    sculpt.Ellipsoid(centre, frame.forward * 3.0, frame.left * 3.0, frame.up * 3.6, Paint(SecondaryRemapRamp(), 1));
    // The knot starts 3.3 below the centre, inside the balloon's half height of 3.6, so no gap
    // shows between them. The string ends at the knot's lower end, 4.2 down.
    sculpt.Cylinder(centre - frame.up * 3.3, centre - frame.up * 4.2, 0.7, Paint(SecondaryRemapRamp()), 0.2);
    sculpt.MarkLine(body.hands[1], centre - frame.up * 4.2, ColourRamp(kGrey)[3]);
}

// Walking in a straw hat with a band of the shirt's colour.
void InHat(Sculpt& sculpt, const BodyFrame& frame, int k)
{
    const BodyPoints b = PersonBuild(sculpt, frame, WalkingPose(k, kPersonFrames), GuestLook());
    // The hat is built along the body's own up direction from the head point, so it tilts and
    // moves with the head instead of staying level.
    const Vec3 brim = b.head + b.bodyUp * 1.5;
    sculpt.Cylinder(brim, brim + b.bodyUp * 0.35, 4.6, Paint(kYellow, 1));
    sculpt.Cylinder(brim, brim + b.bodyUp * 2.6, 2.7, Paint(kYellow, 2), 2.3);
    // The band is a shade wider than the crown, 2.72 against 2.7 at the crown's foot, so that it
    // shows outside it. It uses the remap ramp, like the shirt.
    sculpt.Cylinder(brim + b.bodyUp * 0.3, brim + b.bodyUp * 1.0, 2.72, Paint(RemapRamp()));
}

// Emptying a bin: a full black sack lifted out in both hands and tied.
void BinEmptier(Sculpt& sculpt, const BodyFrame& frame, int k)
{
    // Runs smoothly from 0 up to 4 and back: frames 0 to 5 give 0, 1, 3, 4, 3 and 1.
    const double lift = 4.0 * (1 - std::cos(2 * kPi * k / kPersonFrames)) / 2;
    Pose pose;
    pose.lean = 0.15;
    pose.reach[0] = pose.reach[1] = true;
    pose.reachAt[0] = {4.4, 0.8, 13.0 + lift};
    pose.reachAt[1] = {4.4, -0.8, 13.0 + lift};
    const BodyPoints body = PersonBuild(sculpt, frame, pose, StaffLook());
    // The sack hangs from the midpoint of the two hands, so it is lifted with them and needs no
    // movement of its own.
    const Vec3 hands = (body.hands[0] + body.hands[1]) * 0.5;
    sculpt.Ellipsoid(hands - frame.up * 3.8 + frame.forward * 0.6, frame.forward * 2.8, frame.left * 2.8,
                     frame.up * 3.4, Paint(kBlack, 1));
    // The tied neck spans 0.6 below to 0.6 above the hands. The sack's top is 0.4 below them, so
    // the two overlap.
    sculpt.Cylinder(hands - frame.up * 0.6, hands + frame.up * 0.6, 0.6, Paint(kBlack, -1), 0.9);
}

// Watering a flower bed: a green can held out by its handle, water falling
// from the rose.
void Waterer(Sculpt& sculpt, const BodyFrame& frame, int k)
{
    // The same stance is used in all six frames, so the figure stands still and k moves only the
    // water.
    Pose pose = StandingPose(0);
    pose.reach[1] = true;
    pose.reachAt[1] = {4.6, -2.2, 15.2};
    const BodyPoints body = PersonBuild(sculpt, frame, pose, StaffLook());
    const Vec3 can = body.hands[1] - frame.up * 2.2 + frame.forward * 0.8;
    sculpt.Cylinder(can - frame.up * 1.6, can + frame.up * 1.4, 1.8, Paint(kSaturatedGreen, 1));
    sculpt.Capsule(body.hands[1] - frame.forward * 0.6, body.hands[1] + frame.forward * 1.6, 0.35,
                   Paint(kSaturatedGreen));
    // The rose is derived from the can, and the can from the hand, so moving the reach target
    // shifts can, spout and water together.
    const Vec3 rose = can + frame.forward * 4.6 - frame.up * 0.2;
    sculpt.Capsule(can + frame.forward * 1.5 - frame.up * 0.8, rose, 0.4, Paint(kSaturatedGreen, 1));
    sculpt.Sphere(rose, 0.7, Paint(kSaturatedGreen, 2));
    for (int drop = 0; drop < 5; drop++) {
        // Each drop starts 2.6 below the one before and falls 1.3 a frame, starting again at the
        // rose after 12. The fifth drop is at 10.4 in frame 0, 11.7 in frame 1 and back at 1.0 in
        // frame 2.
        const double fall = std::fmod(drop * 2.6 + k * 1.3, 12.0);
        for (int side : {-1, 0, 1})
            sculpt.Mark(rose + frame.forward * (0.5 + 0.05 * fall) + frame.left * (0.6 * side) - frame.up * (1.0 + fall),
                        ColourRamp(kIcyBlue)[9]);
    }
}

// Mowing: walking behind a red mower, both hands on its handle.
void Mower(Sculpt& sculpt, const BodyFrame& frame, int k)
{
    Pose pose = WalkingPose(k, kPersonFrames);
    pose.lean = 0.1;
    pose.reach[0] = pose.reach[1] = true;
    // The hands are held at fixed points while the legs walk. The mower is placed at fixed points
    // in the same frame, so hands and handle stay together through the stride.
    pose.reachAt[0] = {4.8, 1.7, 14.0};
    pose.reachAt[1] = {4.8, -1.7, 14.0};
    const BodyPoints body = PersonBuild(sculpt, frame, pose, StaffLook());
    const Surface handle = Paint(kGrey, -1);
    // The crossbar runs 0.8 past each hand, to about 2.5 from the middle, which covers the two
    // side bars at 2.2.
    sculpt.Capsule(body.hands[0] + frame.left * 0.8, body.hands[1] - frame.left * 0.8, 0.35, handle);
    for (int side : {1, -1})
        sculpt.Capsule(frame.At(4.8, 2.2 * side, 14.0), frame.At(9.6, 2.2 * side, 3.6), 0.35, handle);
    sculpt.OrientedBox(frame.At(11.4, 0, 2.4), frame.Dir(2.4, 0, 0), frame.Dir(0, 2.6, 0), frame.Dir(0, 0, 1.2),
                       Paint(kBrightRed, 1));
    sculpt.Cylinder(frame.At(11.4, 0, 3.4), frame.At(11.4, 0, 5.0), 1.4, Paint(kGrey, 1));
    for (int side : {1, -1})
        for (double along : {9.6, 13.2})
            sculpt.Cylinder(frame.At(along, 2.6 * side, 1.0), frame.At(along, 3.2 * side, 1.0), 1.0, Paint(kBlack, -2));
}

// Fixing a ride: kneeling on one knee by an open toolbox, a hand on the
// other knee, working a spanner at the ground in front.
void Fixer(Sculpt& sculpt, const BodyFrame& frame, int k)
{
    // Taking the absolute value gives two strokes per cycle: the frames give 0, 0.87, 0.87, 0,
    // 0.87 and 0.87. The right hand's target then moves between 6.0 and about 7.7.
    const double swing = std::fabs(std::sin(2 * kPi * k / kPersonFrames));
    Pose pose;
    pose.hipHeight = 7.3;
    pose.lean = 0.6;
    pose.legs[0] = {1.5, 0.1, 1.5};  // the knee up, the foot flat
    pose.legs[1] = {0.2, 0.05, 1.7}; // the knee on the ground, the shin back
    pose.reach[0] = pose.reach[1] = true;
    pose.reachAt[0] = {6.0, 1.6, 8.0};
    pose.reachAt[1] = {7.5, -1.8, 6.0 + 2.0 * swing};
    const BodyPoints body = PersonBuild(sculpt, frame, pose, StaffLook());
    const Vec3 hand = body.hands[1];
    // The spanner's jaw keeps a fixed offset from the hand, so the tool moves up and down with it
    // without turning.
    const Vec3 jaw = hand + frame.forward * 1.8 - frame.up * 1.6;
    sculpt.Capsule(hand, jaw, 0.4, Paint(kGrey, 3));
    sculpt.Sphere(jaw, 0.8, Paint(kGrey, 3));
    // The box's half height equals the height of its centre, so it stands on the ground. The
    // handle above it lies at 3.1, just over the top at 2.8.
    sculpt.OrientedBox(frame.At(3.0, 5.4, 1.4), frame.Dir(1.3, 0, 0), frame.Dir(0, 2.1, 0), frame.Dir(0, 0, 1.4),
                       Paint(kDarkOrange, 1));
    sculpt.Capsule(frame.At(3.0, 4.2, 3.1), frame.At(3.0, 6.6, 3.1), 0.3, Paint(kBlack, -1));
}

// A security guard on its beat: the uniform's shirt over dark trousers, a
// peaked hat with a badge, a badge on the chest.
void Guard(Sculpt& sculpt, const BodyFrame& frame, int k)
{
    // Starts from the guest's look and not from StaffLook, which would add the cap; the hat is
    // drawn below instead. The shirt still follows the remap colour, while trousers and hat keep a
    // fixed dark blue.
    Look look = GuestLook();
    look.trousers = ShiftedRamp(kDarkBlue, -2);
    look.longSleeves = true;
    const BodyPoints b = PersonBuild(sculpt, frame, WalkingPose(k, kPersonFrames), look);
    // Up crossed with forward gives the figure's left. It is taken from the body's own axes and
    // not the frame's, so the hat's peak and the badges stay lined up when the body leans or the
    // head turns. The costumes derive their left in the same way.
    const Vec3 left = Cross(b.bodyUp, b.faceForward);
    const Surface hat = Paint(ShiftedRamp(kDarkBlue, -3));
    sculpt.Cylinder(b.head + b.bodyUp * 1.0, b.head + b.bodyUp * 3.6, 2.9, hat, 3.4);
    sculpt.Ellipsoid(b.head + b.faceForward * 2.5 + b.bodyUp * 1.2, b.faceForward * 1.5, left * 2.2, b.bodyUp * 0.3,
                     Paint(kBlack, -2));
    sculpt.Mark(b.head + b.faceForward * 3.0 + b.bodyUp * 2.4, ColourRamp(kBrightYellow)[10]);
    sculpt.Mark(b.chest + b.faceForward * 2.0 + left * 1.2 + b.bodyUp * 0.8, ColourRamp(kBrightYellow)[10]);
}

// ---- Costumes ---------------------------------------------------------------------------------

// Each costume draws its own head on the posed body.
struct Costume {
    Look look;
    std::function<void(Sculpt&, const BodyFrame&, const BodyPoints&)> head;
    bool robe; // a long robe hides the legs
};

// All distances are measured from the head point, not from a costume's own head centre, which may
// be shifted from it. The pupil is a mark at the front of each eyeball.
void Eyes(Sculpt& sculpt, const BodyPoints& b, double forward, double apart, double up, double radius)
{
    const Vec3 left = Cross(b.bodyUp, b.faceForward);
    for (int side : {1, -1}) {
        const Vec3 eye = b.head + b.faceForward * forward + left * (apart * side) + b.bodyUp * up;
        sculpt.Sphere(eye, radius, Paint(kWhite, 2));
        sculpt.Mark(eye + b.faceForward * (radius * 0.95), EyeColour());
    }
}

// Numbers 0 to 6 have their own case and any other gives the pirate. None of the looks uses a
// remap ramp, so a costume keeps its colours however the person is recoloured.
Costume MakeCostume(int costume)
{
    const auto look = [](int shirt, int trousers, int hands, int shoes, bool longSleeves = true) {
        // Black is lit a few shades lower, so that it stays black.
        const auto ramp = [](int colour) { return ShiftedRamp(colour, colour == kBlack ? -3 : 0); };
        Look l{ramp(shirt), ramp(trousers), ramp(hands), ColourRamp(kDarkBrown), ramp(shoes)};
        l.longSleeves = longSleeves;
        return l;
    };
    switch (costume) {
    case 0: // owl: a round brown bird with a pale face, big eyes, a beak and ear tufts
        return {look(kSaturatedBrown, kSaturatedBrown, kSaturatedBrown, kDarkOrange),
                [](Sculpt& s, const BodyFrame&, const BodyPoints& b) {
                    const Vec3 left = Cross(b.bodyUp, b.faceForward);
                    const Vec3 c = b.head + b.bodyUp * 0.6;
                    s.Sphere(c, 4.3, Paint(kSaturatedBrown, 1));
                    // The pale face reaches 4.4 forward (2.6 + 1.8), just past the head ball's
                    // 4.3, so it shows at the front only.
                    s.Ellipsoid(c + b.faceForward * 2.6, b.faceForward * 1.8, left * 3.4, b.bodyUp * 3.0,
                                Paint(kLightBrown, 2));
                    s.Ellipsoid(b.chest + b.faceForward * 1.3, b.faceForward * 1.2, left * 2.4, b.bodyUp * 3.2,
                                Paint(kLightBrown, 2));
                    Eyes(s, b, 4.1, 1.5, 1.2, 1.1);
                    s.Cylinder(c + b.faceForward * 4.2 - b.bodyUp * 0.2, c + b.faceForward * 5.6 - b.bodyUp * 1.2, 0.7,
                               Paint(kDarkOrange, 1), 0.1);
                    for (int side : {1, -1})
                        s.Cylinder(c + left * (2.6 * side) + b.bodyUp * 2.8, c + left * (3.4 * side) + b.bodyUp * 5.6,
                                   0.9, Paint(kSaturatedBrown), 0.1);
                },
                false};
    case 1: // robot: grey panels, a box head with shining eyes and an aerial
        return {look(kGrey, kGrey, kGrey, kBlack),
                [](Sculpt& s, const BodyFrame&, const BodyPoints& b) {
                    const Vec3 left = Cross(b.bodyUp, b.faceForward);
                    const Vec3 c = b.head + b.bodyUp * 0.4;
                    s.OrientedBox(c, b.faceForward * 2.8, left * 3.0, b.bodyUp * 3.0, Paint(kGrey, 2));
                    s.OrientedBox(b.chest + b.faceForward * 2.0, b.faceForward * 0.3, left * 1.8, b.bodyUp * 1.6,
                                  Paint(kGrey, -1));
                    for (int side : {1, -1})
                        s.Sphere(c + b.faceForward * 2.8 + left * (1.3 * side) + b.bodyUp * 0.5, 0.8,
                                 Paint(kIcyBlue, 3));
                    // The chest panel's front face is 2.3 from the chest (2.0 + 0.3), so the two
                    // lights at 2.4 sit just in front of it.
                    s.Mark(b.chest + b.faceForward * 2.4 + left * 0.8 + b.bodyUp * 0.6, ColourRamp(kBrightRed)[9]);
                    s.Mark(b.chest + b.faceForward * 2.4 - left * 0.6 + b.bodyUp * 0.6, ColourRamp(kYellow)[10]);
                    s.Capsule(c + b.bodyUp * 3.0, c + b.bodyUp * 5.5, 0.3, Paint(kBlack, -1));
                    s.Sphere(c + b.bodyUp * 5.8, 0.8, Paint(kBrightRed, 2));
                },
                false};
    case 2: // dragon: green, a long snout, a yellow belly, spines down the back and a tail
        return {look(kSaturatedGreen, kSaturatedGreen, kSaturatedGreen, kSaturatedGreen),
                [](Sculpt& s, const BodyFrame& f, const BodyPoints& b) {
                    const Vec3 left = Cross(b.bodyUp, b.faceForward);
                    const Vec3 c = b.head + b.bodyUp * 0.4;
                    s.Sphere(c, 3.3, Paint(kSaturatedGreen, 1));
                    s.Ellipsoid(c + b.faceForward * 3.2 - b.bodyUp * 0.8, b.faceForward * 2.6, left * 2.0,
                                b.bodyUp * 1.5, Paint(kSaturatedGreen, 1));
                    s.Ellipsoid(b.chest + b.faceForward * 1.4, b.faceForward * 1.1, left * 2.2, b.bodyUp * 3.6,
                                Paint(kYellow, 1));
                    Eyes(s, b, 2.2, 1.4, 1.6, 0.8);
                    for (int side : {1, -1})
                        s.Mark(c + b.faceForward * 5.7 + left * (0.6 * side) - b.bodyUp * 0.4, EyeColour());
                    for (int spine = 0; spine < 4; spine++) {
                        // The spines step down the back by 2.8 each, from 0 to 8.4 below the
                        // head's centre. They follow the body's up direction, so the row leans
                        // with the back.
                        const Vec3 base = c - b.faceForward * 2.6 - b.bodyUp * (spine * 2.8);
                        s.Cylinder(base, base - b.faceForward * 1.8 + b.bodyUp * 0.8, 0.9, Paint(kDarkOrange, 1), 0.1);
                    }
                    // The tail's root follows the hip while its other two points are fixed in the
                    // frame. When the dragon hops, the tail stretches and its tip stays near the
                    // ground.
                    const Vec3 tail0 = b.hip - f.forward * 2.0, tail1 = f.At(-6.0, 0, 3.0), tail2 = f.At(-9.5, 0, 0.8);
                    s.Capsule(tail0, tail1, 1.4, Paint(kSaturatedGreen));
                    s.Capsule(tail1, tail2, 0.9, Paint(kSaturatedGreen));
                },
                false};
    case 3: // frog: bright green and squat, a wide head with eyes on top and a broad mouth
        return {look(kBrightGreen, kBrightGreen, kBrightGreen, kBrightGreen),
                [](Sculpt& s, const BodyFrame&, const BodyPoints& b) {
                    const Vec3 left = Cross(b.bodyUp, b.faceForward);
                    const Vec3 c = b.head - b.bodyUp * 0.6;
                    s.Ellipsoid(c, b.faceForward * 3.4, left * 4.0, b.bodyUp * 2.8, Paint(kBrightGreen, 1));
                    s.Ellipsoid(b.chest + b.faceForward * 1.3, b.faceForward * 1.2, left * 2.5, b.bodyUp * 3.4,
                                Paint(kYellow, 2));
                    for (int side : {1, -1}) {
                        // Each eye is built outwards from its green ball: the white ball is
                        // centred 0.9 ahead with radius 0.8, so its front is at 1.7, exactly where
                        // the pupil is marked.
                        const Vec3 eye = c + b.faceForward * 1.4 + left * (2.1 * side) + b.bodyUp * 2.6;
                        s.Sphere(eye, 1.4, Paint(kBrightGreen, 2));
                        s.Sphere(eye + b.faceForward * 0.9, 0.8, Paint(kWhite, 2));
                        s.Mark(eye + b.faceForward * 1.7, EyeColour());
                    }
                    s.MarkLine(c + b.faceForward * 3.3 + left * 2.2 - b.bodyUp * 0.6,
                               c + b.faceForward * 3.3 - left * 2.2 - b.bodyUp * 0.6, ColourRamp(kSaturatedGreen)[1]);
                },
                false};
    case 4: // wizard: a long starry robe, a white beard and a tall pointed hat
        return {look(kDarkBlue, kDarkBlue, kLightBrown, kBlack),
                [](Sculpt& s, const BodyFrame& f, const BodyPoints& b) {
                    const Vec3 left = Cross(b.bodyUp, b.faceForward);
                    Surface robe = Paint(kDarkBlue);
                    robe.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t** ramp, int* shift) {
                        // Space is divided into cells of about 0.77 and roughly one in 17 becomes
                        // a star. Points at 2.0 and 2.2 along an axis both round to 3, so they
                        // share a cell and a star is a small patch, not single points. The hash is
                        // fixed, so the stars are the same in each run.
                        if (Hash(static_cast<uint32_t>(std::lround(p.x * 1.3)), static_cast<uint32_t>(std::lround(p.y * 1.3)),
                                 static_cast<uint32_t>(std::lround(p.z * 1.3))) % 17 == 0) {
                            *ramp = ColourRamp(kBrightYellow);
                            *shift = 4;
                        }
                    };
                    // The robe's top follows the hip and its hem is fixed 0.2 above the ground, so
                    // a hop stretches the robe and doesn't uncover the missing stride of the legs.
                    s.Cylinder(b.hip + b.bodyUp * 5.0, f.At(0, 0, 0.2), 3.0, robe, 4.6);
                    s.Sphere(b.head, 2.8, Paint(kLightBrown, 3));
                    s.Ellipsoid(b.head + b.faceForward * 1.9 - b.bodyUp * 1.9, b.faceForward * 1.4, left * 2.1,
                                b.bodyUp * 2.6, Paint(kWhite, 1));
                    for (int side : {1, -1})
                        s.Mark(b.head + b.faceForward * 2.75 + left * (0.95 * side) + b.bodyUp * 0.5, EyeColour());
                    const Vec3 brim = b.head + b.bodyUp * 1.6;
                    s.Cylinder(brim, brim + b.bodyUp * 0.5, 4.2, robe);
                    s.Cylinder(brim + b.bodyUp * 0.4, brim + b.bodyUp * 8.0 - b.faceForward * 1.2, 2.9, robe, 0.2);
                },
                true};
    case 5: // penguin: black with a white front, an orange beak and orange feet
        return {look(kBlack, kBlack, kBlack, kDarkOrange),
                [](Sculpt& s, const BodyFrame&, const BodyPoints& b) {
                    const Vec3 left = Cross(b.bodyUp, b.faceForward);
                    s.Ellipsoid(b.chest - b.bodyUp * 1.5, b.faceForward * 2.8, left * 3.4, b.bodyUp * 6.0,
                                Paint(kBlack, -2));
                    // The white front reaches 3.1 forward against the black body's 2.8, but only
                    // 2.6 sideways against 3.4. White therefore shows in front and black remains
                    // at the sides and back. The face below works by the same overlap.
                    s.Ellipsoid(b.chest - b.bodyUp * 1.5 + b.faceForward * 1.2, b.faceForward * 1.9, left * 2.6,
                                b.bodyUp * 5.0, Paint(kWhite, 1));
                    const Vec3 c = b.head;
                    s.Sphere(c, 3.1, Paint(kBlack, -2));
                    s.Ellipsoid(c + b.faceForward * 1.4 - b.bodyUp * 0.5, b.faceForward * 1.9, left * 2.2,
                                b.bodyUp * 1.7, Paint(kWhite, 1));
                    for (int side : {1, -1})
                        s.Mark(c + b.faceForward * 3.0 + left * (1.0 * side) + b.bodyUp * 0.4, EyeColour());
                    s.Cylinder(c + b.faceForward * 2.6, c + b.faceForward * 5.0 - b.bodyUp * 0.4, 0.8,
                               Paint(kDarkOrange, 2), 0.1);
                },
                false};
    case 6: // jester: red and yellow, a ruff and a three-pointed hat with bells
        return {look(kBrightRed, kYellow, kLightBrown, kBrightPurple, false),
                [](Sculpt& s, const BodyFrame&, const BodyPoints& b) {
                    const Vec3 left = Cross(b.bodyUp, b.faceForward);
                    s.Sphere(b.head, 2.8, Paint(kLightBrown, 3));
                    for (int side : {1, -1})
                        s.Mark(b.head + b.faceForward * 2.75 + left * (0.95 * side) + b.bodyUp * 0.3, EyeColour());
                    s.MarkLine(b.head + b.faceForward * 2.6 + left * 0.8 - b.bodyUp * 1.1,
                               b.head + b.faceForward * 2.6 - left * 0.8 - b.bodyUp * 1.1, ColourRamp(kBrightRed)[4]);
                    s.Cylinder(b.head - b.bodyUp * 2.9, b.head - b.bodyUp * 2.1, 3.3, Paint(kWhite, 1));
                    const int cap = s.Sphere(b.head + b.bodyUp * 0.4, 3.0, Paint(kBrightPurple));
                    // The cut lies 1.0 above the head point, which is 0.6 above the cap's own
                    // centre, so less than half of the ball is left and the face stays free.
                    s.Cut(cap, b.bodyUp, Dot(b.bodyUp, b.head + b.bodyUp * 1.0));
                    // The first two points go out to the sides and the third goes up and back. The
                    // loop colours the second one yellow and hangs a bell on each end.
                    const Vec3 points[3] = {left * 4.2 + b.bodyUp * 1.2, -left * 4.2 + b.bodyUp * 1.2,
                                            -b.faceForward * 3.5 + b.bodyUp * 4.2};
                    for (int i = 0; i < 3; i++) {
                        const Vec3 end = b.head + points[i];
                        s.Cylinder(b.head + b.bodyUp * 2.2, end, 1.3, Paint(i == 1 ? kYellow : kBrightPurple), 0.3);
                        s.Sphere(end, 0.8, Paint(kBrightYellow, 3));
                    }
                },
                false};
    default: // pirate: a striped shirt, a black hat, an eye patch and tall boots
        Look l = look(kSaturatedRed, kBlack, kLightBrown, kBlack, false);
        return {l,
                [](Sculpt& s, const BodyFrame&, const BodyPoints& b) {
                    const Vec3 left = Cross(b.bodyUp, b.faceForward);
                    Surface stripes = Paint(kWhite, 1);
                    stripes.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t** ramp, int*) {
                        // Bands 1.5 high alternate by height: 16.0 falls in band 10, which is even
                        // and red, and 17.0 in band 11, which stays white. Height alone decides
                        // the colour, so the stripes remain level when the body leans.
                        if (static_cast<int>(std::floor(p.z / 1.5)) % 2 == 0)
                            *ramp = ColourRamp(kSaturatedRed);
                    };
                    s.Ellipsoid(b.chest, b.faceForward * 2.1, left * 3.1, b.bodyUp * 3.1, stripes);
                    s.Sphere(b.head, 2.8, Paint(kLightBrown, 3));
                    s.Ellipsoid(b.head + b.faceForward * 1.3 - b.bodyUp * 1.7, b.faceForward * 1.6, left * 2.3,
                                b.bodyUp * 1.4, Paint(kBlack, -3));
                    // Only the left eye is marked; the patch covers the place of the right one,
                    // and its cord runs across the forehead.
                    s.Mark(b.head + b.faceForward * 2.75 + left * 0.95 + b.bodyUp * 0.3, EyeColour());
                    s.Ellipsoid(b.head + b.faceForward * 2.55 - left * 0.95 + b.bodyUp * 0.3, b.faceForward * 0.35,
                                left * 0.8, b.bodyUp * 0.8, Paint(kBlack));
                    s.MarkLine(b.head + b.faceForward * 2.2 - left * 1.9 + b.bodyUp * 1.3,
                               b.head + b.faceForward * 1.9 + left * 1.9 + b.bodyUp * 1.6, ColourRamp(kBlack)[1]);
                    const Vec3 brim = b.head + b.bodyUp * 1.5;
                    s.Ellipsoid(brim, b.faceForward * 4.4, left * 4.0, b.bodyUp * 0.6, Paint(kBlack, -3));
                    const int crown = s.Sphere(brim, 3.0, Paint(kBlack, -3));
                    // The cut goes through the crown ball's centre, which is also the brim's, so a
                    // half ball rises from the middle of the brim.
                    s.Cut(crown, b.bodyUp, Dot(b.bodyUp, brim));
                    s.Mark(brim + b.faceForward * 2.9 + b.bodyUp * 1.0, ColourRamp(kWhite)[10]);
                },
                false};
    }
}

// The pose is chosen first, then adjusted for a robe, then built, and the costume's own parts come
// last because they need the points PersonBuild returns.
void CostumeFigure(Sculpt& sculpt, const BodyFrame& frame, int costume, bool performing, int k)
{
    const Costume c = MakeCostume(costume);
    Pose pose;
    if (performing) {
        // A hop with both arms waving overhead.
        const double phase = 2 * kPi * k / kPersonFrames;
        // Gives two hops per cycle: the frames lift the hip by 0, 2.1, 2.1, 0, 2.1 and 2.1, so
        // both feet are down in frames 0 and 3.
        const double lift = 2.4 * std::fabs(std::sin(phase));
        pose.hipHeight = 12.6 + lift;
        pose.legs[0] = {0.15, 0.12, 0.3 + 0.2 * std::cos(phase)};
        pose.legs[1] = {0.15, 0.12, 0.3 + 0.2 * std::cos(phase)};
        // The arms take the sine with opposite signs, so they wave against each other: in frame 1
        // one is at about 2.63 and the other at 1.77.
        pose.arms[0] = {2.2 + 0.5 * std::sin(phase), 0.55, 0.3};
        pose.arms[1] = {2.2 - 0.5 * std::sin(phase), 0.55, 0.3};
    } else {
        pose = WalkingPose(k, kPersonFrames);
    }
    if (c.robe) {
        // This must come after the pose is chosen, since it replaces the legs of either one with
        // default limbs. The hop's height is kept, lowered by 0.5, but a walking robe glides at a
        // constant 13.
        pose.legs[0] = pose.legs[1] = Limb{};
        pose.hipHeight = performing ? pose.hipHeight - 0.5 : 13;
    }
    // The last argument leaves out the ordinary head, which the next call replaces with the
    // costume's own.
    const BodyPoints body = PersonBuild(sculpt, frame, pose, c.look, false);
    c.head(sculpt, frame, body);
}

// Each image starts from an empty Sculpt. The two ranges are tested first, and the switch handles
// the remaining groups one by one.
SpriteImage Figure(int group, int frame, int direction)
{
    Sculpt sculpt;
    const BodyFrame body = FacingFrame(direction);
    if (group >= kPersonGroupEatingFirst && group < kPersonGroupEatingFirst + kPersonFoods) {
        Eating(sculpt, body, frame, group - kPersonGroupEatingFirst);
    } else if (group >= kPersonGroupCostumeFirst && group < kPersonGroupUmbrella) {
        // Each costume takes two groups in a row, walking and then performing: offset 5 is costume
        // 2, the dragon, performing. The range ends where the umbrella group starts, so a new
        // costume needs two more groups before it.
        const int costume = (group - kPersonGroupCostumeFirst) / 2;
        CostumeFigure(sculpt, body, costume, (group - kPersonGroupCostumeFirst) % 2 == 1, frame);
    } else {
        switch (group) {
        case kPersonGroupWalking: PersonBuild(sculpt, body, WalkingPose(frame, kPersonFrames), GuestLook()); break;
        case kPersonGroupStanding: PersonBuild(sculpt, body, StandingPose(frame), GuestLook()); break;
        case kPersonGroupSitting: PersonBuild(sculpt, body, SittingPose(frame), GuestLook()); break;
        case kPersonGroupStaffWalking: PersonBuild(sculpt, body, WalkingPose(frame, kPersonFrames), StaffLook()); break;
        case kPersonGroupStaffWorking: Sweeper(sculpt, body, frame); break;
        case kPersonGroupUmbrella: UnderUmbrella(sculpt, body, frame); break;
        case kPersonGroupSick: Sick(sculpt, body, frame); break;
        case kPersonGroupBalloon: WithBalloon(sculpt, body, frame); break;
        case kPersonGroupHat: InHat(sculpt, body, frame); break;
        case kPersonGroupEmptyingBin: BinEmptier(sculpt, body, frame); break;
        case kPersonGroupWatering: Waterer(sculpt, body, frame); break;
        case kPersonGroupMowing: Mower(sculpt, body, frame); break;
        case kPersonGroupFixing: Fixer(sculpt, body, frame); break;
        // Any group without a case lands here, so a group added to the header but not to this
        // switch is drawn as a guard.
        default: Guard(sculpt, body, frame); break;
        }
    }
    return sculpt.Render();
}

} // namespace

void DrawPersons(ImageList& images)
{
    for (int group = 0; group < kPersonGroupCount; ++group)
        for (int frame = 0; frame < kPersonFrames; ++frame)
            for (int direction = 0; direction < 4; ++direction) {
                // Directions vary fastest, then frames, then groups: frame 2 in direction 3 is
                // image 11 of its group. The painter must use the same order, and a group needs
                // room for kPersonFrames * 4 images so that it doesn't run into the next one.
                const uint32_t id = kPersonImageFirst + static_cast<uint32_t>(group * kPersonImagesPerGroup +
                                                                              frame * 4 + direction);
                // An id that is already taken is reported but doesn't stop the run, and Put is
                // still called for it.
                if (images.Drawn(id))
                    std::fprintf(stderr, "spritegen: person image %u drawn twice\n", id);
                images.Put(id, Figure(group, frame, direction));
            }
}
