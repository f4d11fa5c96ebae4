// The figure of a person: sizes in map units (one unit is a pixel of height
// at the closest zoom), joints placed from the pose's angles.
#include "tools/spritegen/person_model.h"

#include <algorithm>
#include <cmath>

#include "draw/palette.h"

namespace {

// Turns a pose, which is a set of joint angles or hand targets, into rounded solids added to a
// sculpt. A frame gives place, facing and scale, a pose the joints, a look the colour ramps, and
// the builder works outward from the hips: legs, trunk, arms, then head. Frame axes are of unit
// length, while the builder's own body axes carry the scale, so offsets along them are written in
// body units. The points it returns let a caller hang further parts on the posed figure.
constexpr double kPi = 3.14159265358979323846;

// Sizes of the figure.
constexpr double kHipSpread = 1.3;     // each hip joint from the middle
// With the ankle height these add up to 6.2 + 5.8 + 1.0 = 13, the default hip height of a pose, so
// a straight-legged figure stands on the ground.
constexpr double kThigh = 6.2, kShin = 5.8;
constexpr double kThighRadius = 1.45, kShinRadius = 1.25;
constexpr double kAnkleHeight = 1.0;
constexpr double kShoulderHeight = 7.9; // above the hips, along the body
constexpr double kShoulderSpread = 2.75;
constexpr double kUpperArm = 4.5, kForearm = 4.0, kHandReach = 0.6;
constexpr double kUpperArmRadius = 1.0, kForearmRadius = 0.85, kHandRadius = 1.0;
constexpr double kHeadHeight = 12.4;   // the head's centre above the hips
constexpr double kHeadRadius = 2.75;

constexpr int kSkinColour = 20;    // light orange
constexpr int kEyeColour = 0;      // black

// A limb's direction from its angles: hanging down, swung forward about the
// side axis, spread outward on side `side` (+1 left, -1 right).
Vec3 LimbDirection(const BodyFrame& f, double swing, double spread, int side)
{
    // Dir multiplies by the frame's scale and Unit takes it out again, so callers must scale the
    // limb's length themselves.
    return Unit(f.Dir(std::sin(swing) * std::cos(spread), side * std::sin(spread),
                      -std::cos(swing) * std::cos(spread)));
}

// The elbow of an arm from shoulder s reaching t with segments a and b,
// bent toward hint.
Vec3 ElbowFor(Vec3 s, Vec3 t, double a, double b, Vec3 hint)
{
    // The law of cosines gives the angle at the shoulder. For a rider's arm a = 4.5, b = 4.6 and d
    // is about 5.13, so cosA is about 0.55 and the elbow lies 2.48 along the axis and 3.76 to the
    // side of it.
    Vec3 axis = t - s;
    double d = Length(axis);
    axis = d > 1e-9 ? axis * (1 / d) : Vec3{0, 0, -1};
    // A target too near or too far would make no triangle; the clamp keeps one that is barely
    // folded or barely bent, and d well above zero for the division.
    d = std::clamp(d, std::fabs(a - b) + 0.01, a + b - 0.01);
    const double cosA = std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0, 1.0);
    // Just the part of hint square to the axis is kept, so the elbow ends up at distance a from
    // the shoulder.
    Vec3 h = hint - axis * Dot(hint, axis);
    if (Length(h) < 1e-6)
        h = Cross(axis, {0, 0, 1});
    return s + axis * (a * cosA) + Unit(h) * (a * std::sqrt(1 - cosA * cosA));
}

Surface Plain(const uint8_t* ramp, int shift = 0)
{
    Surface s;
    s.ramp = ramp;
    s.shift = shift;
    return s;
}

} // namespace

const uint8_t* SkinRamp()
{
    return ColourRamp(kSkinColour);
}

uint8_t EyeColour()
{
    return ColourRamp(kEyeColour)[1];
}

BodyFrame FacingFrame(int direction, Vec3 origin)
{
    // Indexed with direction & 3, so directions wrap: 5 faces like 1, and -1 like 3.
    static constexpr double kForward[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    BodyFrame f;
    f.origin = origin;
    f.forward = {kForward[direction & 3][0], kForward[direction & 3][1], 0};
    f.up = {0, 0, 1};
    f.left = Cross(f.up, f.forward);
    return f;
}

Pose WalkingPose(int frame, int frames)
{
    // The product starts in double, so frame / frames is not cut to an integer; frames must not be
    // zero.
    const double phase = 2 * kPi * frame / frames;
    Pose pose;
    const double stride = 0.42;
    // The knee bends while the cosine is positive, which is while this leg swings forward, so the
    // foot lifts then and the leg is straight on its way back. The other leg runs half a cycle
    // later, and each arm swings against the leg on its side.
    pose.legs[0] = {stride * std::sin(phase), 0, 0.75 * std::max(0.0, std::cos(phase))};
    pose.legs[1] = {-stride * std::sin(phase), 0, 0.75 * std::max(0.0, -std::cos(phase))};
    pose.arms[0] = {-0.45 * std::sin(phase), 0.1, 0.35};
    pose.arms[1] = {0.45 * std::sin(phase), 0.1, 0.35};
    // The hips ride as high as the lower foot lets them.
    double reach = 0;
    for (const Limb& leg : pose.legs)
        reach = std::max(reach, kThigh * std::cos(leg.swing) + kShin * std::cos(leg.swing - leg.bend));
    // At phase 0 one leg is straight and upright, giving 1 + 12 = 13; at a quarter cycle both
    // swing 0.42 either way and the hips sink to about 11.96.
    pose.hipHeight = kAnkleHeight + reach;
    return pose;
}

Pose RiderPose()
{
    // Leg and arm angles stay at zero because sitting and reach override them.
    Pose pose;
    pose.sitting = true;
    pose.hipHeight = kRiderHipHeight;
    pose.reach[0] = pose.reach[1] = true;
    pose.reachAt[0] = {4.0, 1.9, kRiderHipHeight + 4.8};
    pose.reachAt[1] = {4.0, -1.9, kRiderHipHeight + 4.8};
    return pose;
}

Look RiderLook(const uint8_t* shirt, const uint8_t* skin, const uint8_t* hair)
{
    // The look holds the pointers it is given, so the ramps must outlive it. Its flags stay false,
    // which gives bare forearms, no cap and long trousers.
    return {shirt, ColourRamp(6), skin, hair, ShiftedRamp(0, -3)};
}

BodyPoints PersonBuild(Sculpt& sculpt, const BodyFrame& frame, const Pose& pose, const Look& look, bool drawHead)
{
    BodyPoints points;
    // Every size below is in body units, k map units each.
    const double k = frame.scale;
    const Vec3 left = frame.left * k;
    // Leaning turns up and forward together in their own plane, so the two stay square to each
    // other. The legs use the frame's axes instead and do not lean.
    const Vec3 bodyUp = Unit(frame.up * std::cos(pose.lean) + frame.forward * std::sin(pose.lean)) * k;
    const Vec3 bodyForward = Unit(frame.forward * std::cos(pose.lean) - frame.up * std::sin(pose.lean)) * k;
    const Vec3 hip = frame.At(0, pose.sway, pose.hipHeight);
    points.hip = hip;
    points.bodyUp = bodyUp;

    // Legs and shoes.
    for (int i = 0; i < 2; i++) {
        const int side = i == 0 ? 1 : -1;
        const Limb& leg = pose.legs[i];
        const Vec3 joint = hip + left * (kHipSpread * side);
        // Seated, the thigh swings to level and the equal knee bend brings the shin back to
        // hanging straight down; spread still applies.
        const double swing = pose.sitting ? kPi / 2 : leg.swing;
        const double bend = pose.sitting ? kPi / 2 : leg.bend;
        const Vec3 knee = joint + LimbDirection(frame, swing, leg.spread, side) * (kThigh * k);
        const Vec3 shinDirection = LimbDirection(frame, swing - bend, leg.spread, side);
        const Vec3 ankle = knee + shinDirection * (kShin * k);
        sculpt.Capsule(joint, knee, kThighRadius * k, Plain(look.trousers));
        sculpt.Capsule(knee, ankle, kShinRadius * k, Plain(look.shortLegs ? look.skin : look.trousers));
        // The toe direction is square to the shin, so the foot tips with the leg; the next line
        // flips it if it would point backward.
        const Vec3 toe = Unit(Cross(frame.left, shinDirection) * -1);
        const Vec3 footForward = Dot(toe, frame.forward) >= 0 ? toe : toe * -1;
        sculpt.Ellipsoid(ankle + (footForward * 0.7 - frame.up * 0.25) * k, footForward * (1.75 * k), left * 1.05,
                         Unit(Cross(footForward, frame.left)) * (0.9 * k), Plain(look.shoes));
        points.feet[i] = ankle;
    }

    // Hips, waist and chest.
    sculpt.Ellipsoid(hip + bodyUp * 0.4, bodyForward * 1.9, left * 2.75, bodyUp * 2.1, Plain(look.trousers));
    sculpt.Ellipsoid(hip + bodyUp * 3.0, bodyForward * 1.75, left * 2.55, bodyUp * 2.6, Plain(look.shirt));
    const Vec3 chest = hip + bodyUp * 5.9;
    sculpt.Ellipsoid(chest, bodyForward * 2.0, left * 3.0, bodyUp * 3.0, Plain(look.shirt));
    points.chest = chest;

    // Arms and hands.
    for (int i = 0; i < 2; i++) {
        const int side = i == 0 ? 1 : -1;
        const Limb& arm = pose.arms[i];
        const Vec3 shoulder = hip + bodyUp * kShoulderHeight + left * (kShoulderSpread * side);
        Vec3 elbow, hand;
        if (pose.reach[i]) {
            // The target is in the frame, not the body, so leaning or swaying moves the shoulder
            // but leaves the hand on its point.
            hand = frame.At(pose.reachAt[i].x, pose.reachAt[i].y, pose.reachAt[i].z);
            elbow = ElbowFor(shoulder, hand, kUpperArm * k, (kForearm + kHandReach) * k,
                             frame.left * (0.8 * side) - frame.up * 0.6);
        } else {
            elbow = shoulder + LimbDirection(frame, arm.swing, arm.spread, side) * (kUpperArm * k);
            hand = elbow + LimbDirection(frame, arm.swing + arm.bend, arm.spread, side) * ((kForearm + kHandReach) * k);
        }
        // The forearm stops at the wrist, 0.6 short of the hand's centre for an arm posed by
        // angles.
        const Vec3 wrist = elbow + Unit(hand - elbow) * (kForearm * k);
        sculpt.Capsule(shoulder, elbow, kUpperArmRadius * k, Plain(look.shirt));
        sculpt.Capsule(elbow, wrist, kForearmRadius * k, Plain(look.longSleeves ? look.shirt : look.skin, 1));
        sculpt.Sphere(hand, kHandRadius * k, Plain(look.skin, 1));
        points.hands[i] = hand;
        points.shoulders[i] = shoulder;
    }

    // Neck and head: skin, hair over the top and the back, or a cap; eyes.
    const Vec3 head = hip + bodyUp * kHeadHeight;
    const Vec3 face = Unit(TurnedAbout(Unit(bodyForward), Unit(bodyUp), pose.headTurn)) * k;
    const Vec3 faceLeft = Unit(Cross(bodyUp, face)) * k;
    // Set before the early return, so a costume that draws its own head still learns where it goes
    // and which way it faces.
    points.head = head;
    points.headRadius = kHeadRadius * k;
    points.faceForward = face;
    if (!drawHead)
        return points;
    sculpt.Capsule(hip + bodyUp * 8.6, hip + bodyUp * 10.2, 1.0 * k, Plain(look.skin));
    sculpt.Ellipsoid(head, face * kHeadRadius, faceLeft * 2.65, bodyUp * 3.05, Plain(look.skin, 1));
    const int hair = sculpt.Ellipsoid(head + bodyUp * 0.2 - face * 0.2, face * 2.95, faceLeft * 2.85,
                                      bodyUp * 3.15, Plain(look.hair));
    // The cutting plane tilts up toward the face: 2.75 in front of the head's centre it is about
    // 1.28 above it, and 3.15 behind it about 1.57 below. The eyes, 0.3 up, stay under it.
    const Vec3 hairline = bodyUp - face * 0.483;
    sculpt.Cut(hair, hairline, Dot(hairline, head - bodyUp * 0.05));
    if (look.cap) {
        const int crown = sculpt.Ellipsoid(head + bodyUp * 0.15, face * 3.0, faceLeft * 2.9, bodyUp * 3.25,
                                           Plain(look.shirt));
        sculpt.Cut(crown, bodyUp, Dot(bodyUp, head + bodyUp * 0.9));
        sculpt.Ellipsoid(head + face * 2.3 + bodyUp * 1.0, face * 2.1, faceLeft * 2.3, bodyUp * 0.3,
                         Plain(look.shirt, -1));
    }
    // Here the skin's surface is about 2.53 forward of the centre, so marks at 2.72 sit just in
    // front of it.
    for (int side : {1, -1})
        sculpt.Mark(head + face * 2.72 + faceLeft * (1.0 * side) + bodyUp * 0.3, EyeColour());
    return points;
}
