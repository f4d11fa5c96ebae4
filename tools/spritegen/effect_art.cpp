// Effects and litter: steam puffs, tumbling crash debris (primary and
// secondary remap), explosion clouds and flares, splashes, the water and snow
// jets for each view direction and step of their hop, balloons (primary remap)
// rising and popping, water birds swimming, drinking and flying, and the
// twelve kinds of litter, at the ids and frame counts the effect painters read.
// Small pictures are drawn in screen pixels around the anchor; jets, birds and
// litter in map units so that they turn with the view.
#include "tools/spritegen/spritegen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "draw/palette.h"

namespace {

constexpr double kPi = 3.14159265358979;

// ---- Ids and frame counts ------------------------------------------------------------------------

constexpr uint32_t kDebrisFirst = 22616;   // 5 pieces x 12 frames
constexpr uint32_t kSteamPuffFirst = 22676; // 14 frames
constexpr uint32_t kBalloonFirst = 22690;  // 8 frames, then 4 popping
constexpr uint32_t kCloudFirst = 22917;    // 18 frames
constexpr uint32_t kFlareFirst = 22935;    // 31 frames
constexpr uint32_t kSplashFirst = 22966;   // 28 frames
constexpr uint32_t kWaterJetFirst = 23012; // 4 directions x 16 steps
constexpr uint32_t kSnowJetFirst = 23076;  // 4 directions x 16 steps
constexpr uint32_t kLitterFirst = 23140;   // 8 kinds x 2 turns, then 4 large kinds x 4 turns
constexpr uint32_t kBirdFirst = 23172;     // 14 frames x 4 directions

constexpr int kDebrisFrames = 12;
constexpr int kSteamPuffFrames = 14;
constexpr int kBalloonFrames = 8;
constexpr int kBalloonPopFrames = 4;
constexpr int kCloudFrames = 18;
constexpr int kFlareFrames = 31;
constexpr int kSplashFrames = 28;
constexpr int kJetSteps = 16;
constexpr int kBirdFrames = 14;

// Colour numbers of the palette's ramps.
constexpr int kBlack = 0;
constexpr int kGrey = 1;
constexpr int kWhite = 2;
constexpr int kIcyBlue = 8;
constexpr int kBrightGreen = 14;
constexpr int kOliveGreen = 15;
constexpr int kBrightYellow = 17;
constexpr int kYellow = 18;
constexpr int kDarkYellow = 19;
constexpr int kLightOrange = 20;
constexpr int kDarkOrange = 21;
constexpr int kLightBrown = 22;
constexpr int kSaturatedBrown = 23;
constexpr int kSaturatedRed = 27;
constexpr int kBrightPink = 30;
constexpr uint8_t kWater[5] = {238, 239, 240, 241, 242};

uint8_t Shade(int colour, int shade)
{
    return PaletteRampIndex(colour, std::clamp(shade, 0, kColourRampShades - 1));
}

// ---- Screen-space shapes ---------------------------------------------------------------------------

// A round blob lit from the upper left: shades[0] is the darkest of count.
// fade (0-1) leaves that share of its pixels out, scattered, for smoke and
// steam thinning away.
void Blob(Raster& r, double cx, double cy, double radius, const uint8_t* shades, int count, double fade = 0,
          uint32_t seed = 0)
{
    const int reach = static_cast<int>(std::ceil(radius));
    for (int dy = -reach; dy <= reach; dy++)
        for (int dx = -reach; dx <= reach; dx++) {
            const int x = static_cast<int>(std::floor(cx)) + dx;
            const int y = static_cast<int>(std::floor(cy)) + dy;
            const double ox = x + 0.5 - cx;
            const double oy = y + 0.5 - cy;
            if (ox * ox + oy * oy > radius * radius)
                continue;
            if (fade > 0 && (Hash(static_cast<uint32_t>(x + 512), static_cast<uint32_t>(y + 512), seed) % 1000) < fade * 1000)
                continue;
            const double light = radius > 0.5 ? -(ox * 0.7 + oy * 0.7) / radius : 1; // -1 to 1
            const int index = static_cast<int>((light + 1) / 2 * count);
            r.Set(x, y, shades[std::clamp(index, 0, count - 1)]);
        }
}

// Points of a polygon turned by angle about (cx, cy), flattened vertically by squash.
std::vector<std::pair<double, double>> Turned(const std::vector<std::pair<double, double>>& shape, double cx,
                                              double cy, double angle, double squash, double scale = 1.5)
{
    std::vector<std::pair<double, double>> out;
    for (const auto& [x, y] : shape)
        out.push_back({cx + scale * (x * std::cos(angle) - y * std::sin(angle)),
                       cy + scale * (x * std::sin(angle) + y * std::cos(angle)) * squash});
    return out;
}

// ---- Steam, smoke, fire, water ----------------------------------------------------------------------

SpriteImage SteamPuff(int frame)
{
    Raster r;
    const double t = static_cast<double>(frame) / (kSteamPuffFrames - 1);
    const uint8_t shades[4] = {Shade(kWhite, 2), Shade(kWhite, 3), Shade(kWhite, 4), Shade(kWhite, 5)};
    const double radius = 2 + 3.5 * t;
    const double fade = std::max(0.0, (t - 0.45) * 1.5);
    const double cy = -3 - 5 * t;
    Blob(r, -radius * 0.5, cy + 1, radius * 0.8, shades, 4, fade, frame);
    Blob(r, radius * 0.6, cy + 0.5, radius * 0.7, shades, 4, fade, frame + 50);
    Blob(r, 0, cy - radius * 0.4, radius, shades, 4, fade, frame + 100);
    return r.ToSprite();
}

SpriteImage Cloud(int frame)
{
    Raster r;
    const double t = static_cast<double>(frame) / (kCloudFrames - 1);
    const uint8_t fire[4] = {Shade(kDarkOrange, 2), Shade(kDarkOrange, 4), Shade(kLightOrange, 4),
                             Shade(kBrightYellow, 5)};
    const uint8_t smoke[4] = {Shade(kBlack, 3), Shade(kGrey, 1), Shade(kGrey, 2), Shade(kGrey, 4)};
    const uint8_t* shades = frame < 3 ? fire : smoke;
    const double radius = 3 + 8 * t;
    const double fade = std::max(0.0, (t - 0.55) * 2);
    const double cy = -radius - 6 * t;
    for (int i = 0; i < 5; i++) {
        const double a = i * 2 * kPi / 5 + frame * 0.08;
        Blob(r, std::cos(a) * radius * 0.6, cy + std::sin(a) * radius * 0.4, radius * 0.6, shades, 4, fade,
             static_cast<uint32_t>(frame * 8 + i));
    }
    Blob(r, 0, cy - radius * 0.2, radius * 0.7, shades, 4, fade, static_cast<uint32_t>(frame * 8 + 7));
    return r.ToSprite();
}

SpriteImage Flare(int frame)
{
    Raster r;
    const double t = static_cast<double>(frame) / (kFlareFrames - 1);
    // Swells fast to its full size, then burns down and reddens.
    const double radius = t < 0.2 ? 2 + 40 * t : 10 - 9 * (t - 0.2) / 0.8;
    const int heat = t < 0.4 ? 2 : t < 0.7 ? 1 : 0;
    const uint8_t outer[3] = {Shade(kSaturatedRed, 1), Shade(kSaturatedRed, 3), Shade(kDarkOrange, 3)};
    const uint8_t middle[3] = {Shade(kDarkOrange, 3), Shade(kLightOrange, 3), Shade(kLightOrange, 5)};
    const uint8_t core[3] = {Shade(kLightOrange, 5), Shade(kBrightYellow, 4), kPaletteWhite};
    const double cy = -radius - 1;
    Blob(r, 0, cy, radius, outer, 3, 0);
    // Tongues of flame licking up round the rim.
    for (int i = 0; i < 5; i++) {
        const double a = -kPi / 2 + (i - 2) * 0.55 + 0.2 * std::sin(frame + i);
        Blob(r, std::cos(a) * radius * 0.9, cy + std::sin(a) * radius * 0.9, radius * 0.35, outer, 3, 0);
    }
    if (heat >= 1)
        Blob(r, -radius * 0.1, cy - radius * 0.1, radius * 0.7, middle, 3, 0);
    if (heat >= 2)
        Blob(r, -radius * 0.15, cy - radius * 0.15, radius * 0.4, core, 3, 0);
    // Sparks thrown out on eight rays.
    for (int i = 0; i < 8 && t < 0.8; i++) {
        const double a = i * kPi / 4 + 0.3;
        const double d = radius + 2 + 10 * t;
        r.Set(static_cast<int>(std::lround(std::cos(a) * d)), static_cast<int>(std::lround(cy + std::sin(a) * d * 0.8)),
              Shade(kBrightYellow, 5 - static_cast<int>(t * 5)));
    }
    return r.ToSprite();
}

SpriteImage Splash(int frame)
{
    Raster r;
    const double t = static_cast<double>(frame) / (kSplashFrames - 1);
    // A ring spreading on the water.
    const double ring = 2 + 10 * t;
    for (int i = 0; i < 64; i++) {
        const double a = i * 2 * kPi / 64;
        if (t > 0.6 && (i + frame) % 3 != 0)
            continue;
        r.Set(static_cast<int>(std::lround(std::cos(a) * ring)), static_cast<int>(std::lround(std::sin(a) * ring * 0.5)),
              i < 32 ? kWater[4] : kPaletteWhite);
    }
    // A spout of water that leaps up and falls back into the ring.
    if (t < 0.45) {
        const double height = 11 * std::sin(kPi * t / 0.45);
        for (int y = 0; y < static_cast<int>(height); y++)
            for (int x = -1; x <= 1; x++)
                if (std::abs(x) + (y > height - 2 ? 1 : 0) <= 1)
                    r.Set(x, -y, x < 0 ? kPaletteWhite : x == 0 ? kWater[4] : kWater[3]);
    }
    // Drops thrown up in a crown that fall back by the end.
    for (int i = 0; i < 12; i++) {
        const double vx = (static_cast<double>(Hash(i, 1, 7) % 200) / 100 - 1) * 0.5;
        const double vy = 1.0 + static_cast<double>(Hash(i, 2, 7) % 100) / 100 * 0.8;
        const double s = frame * 0.5;
        const double y = -(vy * s - 0.085 * s * s);
        if (y > 0)
            continue;
        const int px = static_cast<int>(std::lround(vx * s * 1.4));
        const int py = static_cast<int>(std::lround(y));
        r.Set(px, py, i % 3 == 0 ? kPaletteWhite : kWater[3]);
        if (i % 2 == 0)
            r.Set(px, py + 1, kWater[2]);
    }
    return r.ToSprite();
}

// ---- Jets ------------------------------------------------------------------------------------------

// One hop of a jet towards map direction d: a slug of water (or snow) at the
// head of its arc with a thinning tail behind it, rising 14 units over the 32.
SpriteImage Jet(int direction, int step, bool snow)
{
    Raster r;
    const double ax = direction == 0 ? -1 : direction == 2 ? 1 : 0;
    const double ay = direction == 1 ? 1 : direction == 3 ? -1 : 0;
    const uint8_t water[3] = {kWater[2], kWater[4], kPaletteWhite};
    const uint8_t snowy[3] = {Shade(kIcyBlue, 4), Shade(kWhite, 4), kPaletteWhite};
    const uint8_t* shades = snow ? snowy : water;
    const double head = (step + 1.0) / kJetSteps;
    for (int k = 5; k >= 0; k--) {
        const double u = head - k * 0.035;
        if (u < 0)
            continue;
        const Point3 p{ax * 32 * u, ay * 32 * u, 56 * u * (1 - u)};
        double sx, sy;
        Project(p, &sx, &sy);
        Blob(r, sx, sy, 1.8 - k * 0.25, shades, 3);
    }
    return r.ToSprite();
}

// ---- Balloons -------------------------------------------------------------------------------------

// The body: an upright oval about (cx, cy) with a highlight and the knot.
void BalloonBody(Raster& r, int cx, int cy)
{
    const uint8_t* remap = RemapRamp();
    const uint8_t shades[4] = {remap[3], remap[6], remap[8], remap[10]};
    for (int dy = -5; dy <= 4; dy++)
        for (int dx = -4; dx <= 4; dx++) {
            const double ox = dx + 0.5;
            const double oy = dy + 0.5;
            if (ox * ox / 12.0 + oy * oy / 20.0 > 1)
                continue;
            const double light = -(ox * 0.6 + oy * 0.5) / 4;
            const int index = static_cast<int>((light + 1) / 2 * 4);
            r.Set(cx + dx, cy + dy, shades[std::clamp(index, 0, 3)]);
        }
    r.Set(cx - 1, cy - 2, kPaletteWhite);
    r.Set(cx, cy + 5, remap[4]);
}

SpriteImage Balloon(int frame)
{
    Raster r;
    const double sway = std::sin(frame * 2 * kPi / kBalloonFrames);
    BalloonBody(r, static_cast<int>(std::lround(sway)), -13);
    // The string swings the other way below it.
    for (int y = -7; y <= 0; y++) {
        const double k = (y + 7) / 7.0;
        r.Set(static_cast<int>(std::lround(sway * (1 - k) - sway * k * std::sin(k * kPi))), y, Shade(kGrey, 4));
    }
    return r.ToSprite();
}

SpriteImage BalloonPopping(int frame)
{
    Raster r;
    const uint8_t* remap = RemapRamp();
    if (frame == 0) {
        // The skin tears: the body with a ragged edge.
        BalloonBody(r, 0, -13);
        for (int i = 0; i < 10; i++) {
            const double a = i * 2 * kPi / 10;
            r.Set(static_cast<int>(std::lround(std::cos(a) * 5)), static_cast<int>(std::lround(-13 + std::sin(a) * 6)),
                  remap[7]);
        }
        return r.ToSprite();
    }
    const double d = 2.5 + frame * 2.5;
    for (int i = 0; i < 8; i++) {
        const double a = i * 2 * kPi / 8 + frame * 0.3;
        const double x = std::cos(a) * d;
        const double y = -13 + std::sin(a) * d * 0.8 + frame;
        const uint8_t colour = remap[i % 2 == 0 ? 8 : 5];
        r.Set(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), colour);
        if (frame < 3)
            r.Set(static_cast<int>(std::lround(x + std::cos(a + 1.5))), static_cast<int>(std::lround(y)), colour);
    }
    // The string drops away.
    for (int y = -7 + frame * 2; y <= frame * 2 && frame < 3; y++)
        r.Set(0, y, Shade(kGrey, 4));
    return r.ToSprite();
}

// ---- Debris ---------------------------------------------------------------------------------------

// Five pieces of a wrecked car, each tumbling through twelve frames: a panel,
// a wheel, a shard, a box and a seat.
SpriteImage Debris(int piece, int frame)
{
    Raster r;
    const uint8_t* primary = RemapRamp();
    const uint8_t* secondary = SecondaryRemapRamp();
    const double a = frame * 2 * kPi / kDebrisFrames;
    const double face = std::cos(a);
    const uint8_t main = primary[static_cast<int>(7 + 3 * face)];
    const uint8_t detail = secondary[static_cast<int>(6 + 3 * face)];
    const double cy = -5;
    switch (piece) {
    case 0:
        r.FillScreenPolygon(Turned({{-4, -1}, {4, -1}, {4, 1}, {-4, 1}}, 0, cy, a, 0.7), main);
        r.FillScreenPolygon(Turned({{3, -1}, {4, -1}, {4, 1}, {3, 1}}, 0, cy, a, 0.7), detail);
        break;
    case 1:
        for (int i = 0; i < 16; i++) {
            const double b = i * 2 * kPi / 16;
            for (double radius : {3.5, 4.5})
                r.Set(static_cast<int>(std::lround(std::cos(b) * radius * std::max(0.3, std::fabs(face)))),
                      static_cast<int>(std::lround(cy + std::sin(b) * radius)), Shade(kBlack, 2));
        }
        r.Set(0, static_cast<int>(cy), detail);
        r.Set(0, static_cast<int>(cy) - 1, detail);
        break;
    case 2: r.FillScreenPolygon(Turned({{-3, 2}, {3, 2}, {0, -3}}, 0, cy, a, 0.8), main); break;
    case 3:
        r.FillScreenPolygon(Turned({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, 0, cy, a, 0.8), main);
        r.FillScreenPolygon(Turned({{-2, -2}, {2, -2}, {2, -1}, {-2, -1}}, 0, cy, a, 0.8), detail);
        break;
    default:
        r.FillScreenPolygon(Turned({{-3, 1}, {2, 1}, {2, 3}, {-3, 3}}, 0, cy, a, 0.8), main);
        r.FillScreenPolygon(Turned({{-3, -3}, {-1, -3}, {-1, 1}, {-3, 1}}, 0, cy, a, 0.8), detail);
        break;
    }
    return r.ToSprite();
}

// ---- Water birds ----------------------------------------------------------------------------------

// A white water bird facing map direction d. Frame 0 swims; 1-3 dip the head
// to drink; 4-7 upend, head under and tail up; 8-13 fly with a wing beat.
SpriteImage Bird(int direction, int frame)
{
    Raster r;
    const uint8_t* body = ColourRamp(kWhite);
    const uint8_t* dark = ColourRamp(kGrey);
    const uint8_t* beak = ColourRamp(kLightOrange);
    const bool flying = frame >= 8;
    double headDip = 0;  // how far the head goes down, 0-4
    double tailLift = 0; // how far the tail rises
    if (frame >= 1 && frame <= 3)
        headDip = frame * 1.0;
    if (frame >= 4 && frame <= 7) {
        headDip = 2 + (frame - 4) * 0.8;
        tailLift = 1 + (frame - 4) * 0.7;
    }
    const double base = flying ? 0 : -0.5;
    r.DirectedBox(direction, -2.8, 0, 0.8, 0.8, base + 1 + tailLift, base + 2.5 + tailLift, dark);
    r.DirectedBox(direction, 0, 0, 2.2, 1.3, base, base + 2.5, body);
    r.DirectedBox(direction, 1.8 + headDip * 0.3, 0, 0.5, 0.5, base + 2.5 - headDip, base + 4.5 - headDip, body);
    r.DirectedBox(direction, 2.2 + headDip * 0.3, 0, 0.8, 0.8, base + 4 - headDip, base + 5.5 - headDip, body);
    r.DirectedBox(direction, 3.4 + headDip * 0.3, 0, 0.6, 0.3, base + 4.3 - headDip, base + 4.9 - headDip, beak);
    if (flying) {
        // Wings from the body's sides, their tips rising and falling.
        const double beat = std::sin((frame - 8) * 2 * kPi / 6);
        const double ax = direction == 0 ? -1 : direction == 2 ? 1 : 0;
        const double ay = direction == 1 ? 1 : direction == 3 ? -1 : 0;
        const double cx = -ay, cy = ax; // across the body
        for (int side = -1; side <= 1; side += 2) {
            const double tipZ = 2 + 3.5 * beat;
            const double span = 5.5 - 1.5 * std::fabs(beat);
            const Point3 root0{ax * 1.2 + side * cx * 1.2, ay * 1.2 + side * cy * 1.2, 2.2};
            const Point3 root1{-ax * 1.2 + side * cx * 1.2, -ay * 1.2 + side * cy * 1.2, 2.2};
            const Point3 tip0{ax * 0.2 + side * cx * span, ay * 0.2 + side * cy * span, tipZ};
            const Point3 tip1{-ax * 1.4 + side * cx * span, -ay * 1.4 + side * cy * span, tipZ};
            r.FillPolygon({root0, root1, tip1, tip0}, beat > 0 ? body[9] : body[6], 0.3);
            r.Line(tip0, tip1, dark[3]);
        }
    }
    return r.ToSprite();
}

// ---- Litter ---------------------------------------------------------------------------------------

// A flat-lying box in map units, turned a quarter turn `turn` times about the anchor.
void LitterBox(Raster& r, int turn, double x0, double y0, double x1, double y1, double z0, double z1,
               const uint8_t* ramp)
{
    constexpr double kScale = 1.4;
    x0 *= kScale;
    y0 *= kScale;
    x1 *= kScale;
    y1 *= kScale;
    for (int i = 0; i < (turn & 3); i++) {
        const double nx0 = -y1, nx1 = -y0;
        y0 = x0;
        y1 = x1;
        x0 = nx0;
        x1 = nx1;
    }
    r.Box(x0, y0, z0, x1, y1, z1, ramp);
}

SpriteImage Litter(int kind, int turn)
{
    Raster r;
    const auto box = [&](double x0, double y0, double x1, double y1, double z1, int colour) {
        LitterBox(r, turn, x0, y0, x1, y1, 0, z1, ColourRamp(colour));
    };
    switch (kind) {
    case 0: // a pool of vomit, the sick guest's, with its flecks
        box(-2.5, -1.5, 2, 1.5, 0.1, kOliveGreen);
        box(-1.5, -2.5, 1, 2.5, 0.1, kOliveGreen);
        box(-0.8, -0.6, 0.4, 0.5, 0.2, kDarkYellow);
        break;
    case 1: // a paper cup on its side
        box(-1.5, -0.8, 1.5, 0.8, 1.5, kSaturatedRed);
        box(1.5, -0.8, 2, 0.8, 1.5, kWhite);
        break;
    case 2: // a drink can
        box(-1.5, -0.7, 1.5, 0.7, 1.3, kIcyBlue);
        box(1.5, -0.7, 1.9, 0.7, 1.3, kGrey);
        break;
    case 3: // a sweet wrapper
        box(-1.5, -1, 1.5, 1, 0.2, kYellow);
        box(-0.5, -1.5, 0.5, 1.5, 0.2, kYellow);
        break;
    case 4: // a paper napkin
        box(-1.5, -1.5, 1.5, 1.5, 0.2, kWhite);
        break;
    case 5: // a bottle
        box(-2, -0.7, 1.2, 0.7, 1.3, kBrightGreen);
        box(1.2, -0.4, 2.4, 0.4, 0.9, kBrightGreen);
        break;
    case 6: // a ticket
        box(-1.8, -0.9, 1.8, 0.9, 0.2, kBrightPink);
        break;
    case 7: // a paper bag
        box(-1.5, -1.2, 1.5, 1.2, 1.8, kLightBrown);
        break;
    case 8: // an open burger box, lid thrown back
        box(-1.5, -2, 1.5, 0, 1.5, kLightOrange);
        box(-1.5, 0, 1.5, 3, 0.3, kLightOrange);
        break;
    case 9: // a pizza box with its stripe
        box(-3, -3, 3, 3, 1, kSaturatedBrown);
        box(-3, 2, 3, 3, 1.1, kSaturatedRed);
        break;
    case 10: // a popcorn carton tipped over, popcorn spilt ahead of it
        box(-3, -1.2, 0.5, 1.2, 2.2, kSaturatedRed);
        box(0.8, -1.5, 2, -0.5, 0.6, kBrightYellow);
        box(1.2, 0.2, 2.8, 1.4, 0.6, kBrightYellow);
        break;
    default: // a drink carton with its straw
        box(-1.5, -1.5, 1.5, 1.5, 3.5, kWhite);
        box(-1.5, -1.5, 1.5, -0.5, 3.6, kSaturatedRed);
        box(0.5, 0.5, 0.9, 0.9, 5.5, kBrightYellow);
        break;
    }
    return r.ToSprite();
}

void Put(ImageList& images, uint32_t id, SpriteImage image)
{
    if (images.Drawn(id))
        std::fprintf(stderr, "spritegen: effect image %u drawn twice\n", id);
    images.Put(id, std::move(image));
}

} // namespace

void DrawEffects(ImageList& images)
{
    for (int piece = 0; piece < 5; piece++)
        for (int frame = 0; frame < kDebrisFrames; frame++)
            Put(images, kDebrisFirst + static_cast<uint32_t>(piece * kDebrisFrames + frame), Debris(piece, frame));
    for (int frame = 0; frame < kSteamPuffFrames; frame++)
        Put(images, kSteamPuffFirst + static_cast<uint32_t>(frame), SteamPuff(frame));
    for (int frame = 0; frame < kBalloonFrames; frame++)
        Put(images, kBalloonFirst + static_cast<uint32_t>(frame), Balloon(frame));
    for (int frame = 0; frame < kBalloonPopFrames; frame++)
        Put(images, kBalloonFirst + kBalloonFrames + static_cast<uint32_t>(frame), BalloonPopping(frame));
    // The cloud's first id is also the park fence's piece for slopes no fence
    // meets, which the land draws; the cloud starts on its second frame.
    for (int frame = 1; frame < kCloudFrames; frame++)
        Put(images, kCloudFirst + static_cast<uint32_t>(frame), Cloud(frame));
    for (int frame = 0; frame < kFlareFrames; frame++)
        Put(images, kFlareFirst + static_cast<uint32_t>(frame), Flare(frame));
    for (int frame = 0; frame < kSplashFrames; frame++)
        Put(images, kSplashFirst + static_cast<uint32_t>(frame), Splash(frame));
    for (int direction = 0; direction < 4; direction++)
        for (int step = 0; step < kJetSteps; step++) {
            const uint32_t offset = static_cast<uint32_t>(direction * kJetSteps + step);
            Put(images, kWaterJetFirst + offset, Jet(direction, step, false));
            Put(images, kSnowJetFirst + offset, Jet(direction, step, true));
        }
    for (int kind = 0; kind < 8; kind++)
        for (int turn = 0; turn < 2; turn++)
            Put(images, kLitterFirst + static_cast<uint32_t>(kind * 2 + turn), Litter(kind, turn));
    for (int kind = 8; kind < 12; kind++)
        for (int turn = 0; turn < 4; turn++)
            Put(images, kLitterFirst + 16 + static_cast<uint32_t>((kind - 8) * 4 + turn), Litter(kind, turn));
    for (int frame = 0; frame < kBirdFrames; frame++)
        for (int direction = 0; direction < 4; direction++)
            Put(images, kBirdFirst + static_cast<uint32_t>(frame * 4 + direction), Bird(direction, frame));
}
