// People as the generators draw them: a figure of rounded solids (legs,
// hips, body, arms, hands, neck, head with hair and eyes, shoes) about 29
// map units tall, posed by the angles of its joints and placed in a frame
// (feet at the origin, facing `forward`). The guests and staff of the sprite
// file, the riders in ride cars and the costumed entertainers share it.
#pragma once

#include <cstdint>

#include "tools/spritegen/sculpt.h"

// Where a figure stands: its origin between its feet and three orthonormal
// axes (a rider's frame tilts with its car).
// A frame of scale below 1 draws a smaller figure (riders of small cars),
// every size and every point given in the frame shrunk alike.
struct BodyFrame {
    Vec3 origin;
    Vec3 forward = {1, 0, 0};
    Vec3 left = {0, 1, 0};
    Vec3 up = {0, 0, 1};
    double scale = 1;
    Vec3 At(double f, double l, double u) const { return origin + Dir(f, l, u); }
    Vec3 Dir(double f, double l, double u) const { return (forward * f + left * l + up * u) * scale; }
};

// The frame of a figure standing at the anchor facing map direction 0-3
// (0 toward -x, 1 toward +y, 2 toward +x, 3 toward -y).
BodyFrame FacingFrame(int direction, Vec3 origin = {});

// One limb's angles: swing forward from hanging down, spread out to the
// side, and the bend of its middle joint (a knee bends backward, an elbow
// forward).
struct Limb {
    double swing = 0, spread = 0, bend = 0;
};

struct Pose {
    Limb legs[2];          // left, right
    Limb arms[2];
    double hipHeight = 13; // above the frame's origin
    double lean = 0;       // of the body forward, radians
    double headTurn = 0;   // to the left, radians
    double sway = 0;       // of the hips to the left
    // A hand placed at a point of the frame (f, l, u) instead of by its arm's
    // angles, reached by bending the elbow outward.
    bool reach[2] = {false, false};
    Vec3 reachAt[2];
    bool sitting = false;  // thighs level forward from the seat
};

// The colours of a figure: ramps of 12 shades.
struct Look {
    const uint8_t* shirt;
    const uint8_t* trousers;
    const uint8_t* skin;
    const uint8_t* hair;
    const uint8_t* shoes;
    bool longSleeves = false;
    bool cap = false;      // a peaked cap in the shirt's colour
    bool shortLegs = false; // shorts: the shins show skin
};

// The points a costume or a tool hangs on, as the figure was posed.
struct BodyPoints {
    Vec3 head;           // the head's centre
    double headRadius;
    Vec3 chest;          // the middle of the chest
    Vec3 hands[2];
    Vec3 shoulders[2];
    Vec3 hip;
    Vec3 feet[2];
    Vec3 faceForward;    // the way the face looks
    Vec3 bodyUp;         // the body's axis, leaning with it
};

// Adds the figure's solids to the sculpt and returns its points. With
// drawHead false the neck and head are left for a costume to draw.
BodyPoints PersonBuild(Sculpt& sculpt, const BodyFrame& frame, const Pose& pose, const Look& look,
                       bool drawHead = true);

// A walking pose at frame k of n (a full stride), with the arms swinging.
Pose WalkingPose(int frame, int frames);

// A rider in a car or on a ride: seated with its hips kRiderHipHeight above
// the frame's origin, its hands on the bar in front; a shirt of the given
// ramp over dark blue trousers.
constexpr double kRiderHipHeight = 7.2;
Pose RiderPose();
Look RiderLook(const uint8_t* shirt, const uint8_t* skin, const uint8_t* hair);

// The figure's light skin and its darker palette colour for marks.
const uint8_t* SkinRamp();
uint8_t EyeColour();
