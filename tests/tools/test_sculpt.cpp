// The generators' ray caster: where solids land on the screen, which of two
// is seen, how faces are lit, cuts, hidden solids, marks and split pictures.
#include <gtest/gtest.h>

#include <cmath>

#include "draw/palette.h"
#include "tools/spritegen/person_model.h"
#include "tools/spritegen/sculpt.h"

namespace {

constexpr int kRed = 27;
constexpr int kBlue = 7;

Surface Paint(int colour)
{
    Surface s;
    s.ramp = ColourRamp(colour);
    return s;
}

// The pixel of a raster at a screen point from the anchor.
uint8_t At(const Raster& raster, int sx, int sy) { return raster.Get(sx, sy); }

bool InRamp(uint8_t pixel, int colour)
{
    return pixel >= PaletteRampIndex(colour, 0) && pixel <= PaletteRampIndex(colour, kColourRampShades - 1);
}

TEST(Sculpt, ASphereIsADiscAroundItsProjectedCentre)
{
    Sculpt sculpt;
    sculpt.Sphere({0, 0, 10}, 6, Paint(kRed));
    const SpriteImage image = sculpt.Render();
    // Seen along (1, 1, 1) a sphere of radius r spans 2r sqrt(2) across the
    // screen and 2r sqrt(1.5) down it, centred on its projection (0, -10).
    EXPECT_NEAR(image.width, 2 * 6 * std::sqrt(2.0), 2);
    EXPECT_NEAR(image.height, 2 * 6 * std::sqrt(1.5), 2);
    EXPECT_NEAR(image.xOffset + image.width / 2.0, 0, 1);
    EXPECT_NEAR(image.yOffset + image.height / 2.0, -10, 1);
}

TEST(Sculpt, TheNearerSolidIsSeen)
{
    // Two boxes on the same view line; the one at larger x + y + z is nearer.
    for (bool nearFirst : {true, false}) {
        Sculpt sculpt;
        const auto nearBox = [&] { sculpt.Box({4, 4, 0}, {8, 8, 4}, Paint(kRed)); };
        const auto farBox = [&] { sculpt.Box({-8, -8, -12}, {-4, -4, -8}, Paint(kBlue)); };
        if (nearFirst) {
            nearBox();
            farBox();
        } else {
            farBox();
            nearBox();
        }
        Raster raster;
        sculpt.RenderInto(raster, {});
        EXPECT_TRUE(InRamp(At(raster, 0, 4), kRed)) << nearFirst;
    }
}

TEST(Sculpt, FacesAreLitAsTheRasterisersBoxes)
{
    Sculpt sculpt;
    sculpt.Box({0, 0, 0}, {16, 16, 16}, Paint(kRed));
    Raster raster;
    Sculpt::Options flat;
    flat.contour = 0;
    sculpt.RenderInto(raster, flat);
    const uint8_t* ramp = ColourRamp(kRed);
    // The top, the +x face (left on the screen) and the +y face (right).
    EXPECT_EQ(At(raster, 0, -8), ramp[SculptShade({0, 0, 1})]);
    EXPECT_EQ(At(raster, -8, 8), ramp[SculptShade({1, 0, 0})]);
    EXPECT_EQ(At(raster, 8, 8), ramp[SculptShade({0, 1, 0})]);
    EXPECT_GT(SculptShade({0, 0, 1}), SculptShade({1, 0, 0}));
    EXPECT_GT(SculptShade({1, 0, 0}), SculptShade({0, 1, 0}));
}

TEST(Sculpt, ACutOpensTheSolidAlongItsPlane)
{
    // The lower half of a sphere seen from above shows its flat cut face,
    // lit as a top face, where the whole sphere shows its dome.
    Sculpt whole, half;
    whole.Sphere({}, 8, Paint(kRed));
    const int s = half.Sphere({}, 8, Paint(kRed));
    half.Cut(s, {0, 0, -1}, 0);
    Raster a, b;
    whole.RenderInto(a, {});
    half.RenderInto(b, {});
    const uint8_t* ramp = ColourRamp(kRed);
    EXPECT_EQ(At(b, 0, 0), ramp[SculptShade({0, 0, 1})]);
    EXPECT_NE(At(a, 0, -8), 0);
    EXPECT_EQ(At(b, 0, -8), 0);
}

TEST(Sculpt, AnUnpaintedSolidHidesWithoutBeingDrawn)
{
    Sculpt sculpt;
    sculpt.Box({-10, -10, -14}, {-2, -2, -6}, Paint(kBlue));
    sculpt.Box({4, 4, 0}, {8, 8, 4}, Surface{});
    Raster raster;
    sculpt.RenderInto(raster, {});
    EXPECT_EQ(At(raster, 0, 4), 0);
    EXPECT_TRUE(InRamp(At(raster, 6, 4), kBlue)) << "beside the hiding box the blue one shows";
}

TEST(Sculpt, MarksShowOnlyWhereNothingStandsInFront)
{
    Sculpt sculpt;
    sculpt.Box({-4, -4, 0}, {4, 4, 8}, Paint(kBlue));
    sculpt.Mark({4.1, 0, 4}, 255);   // on the +x face
    sculpt.Mark({-4.1, 0, 4}, 255);  // behind the box, on the same pixel as the front face's point
    Raster raster;
    sculpt.RenderInto(raster, {});
    EXPECT_EQ(At(raster, -5, -2), 255);
    EXPECT_TRUE(InRamp(At(raster, 4, -7), kBlue));
}

TEST(Sculpt, TwoKeptHalvesMakeTheWholePicture)
{
    const auto draw = [](Sculpt& s) {
        s.Box({0, 0, 0}, {32, 32, 20}, Paint(kRed));
        s.Sphere({16, 16, 24}, 6, Paint(kBlue));
    };
    Sculpt sculpt;
    draw(sculpt);
    Raster whole, halves;
    sculpt.RenderInto(whole, {});
    sculpt.RenderInto(halves, {.keep = [](const Vec3& p) { return p.y < 16; }});
    sculpt.RenderInto(halves, {.keep = [](const Vec3& p) { return p.y >= 16; }});
    for (int y = -60; y < 40; y++)
        for (int x = -40; x < 40; x++)
            ASSERT_EQ(At(whole, x, y), At(halves, x, y)) << x << ", " << y;
}

// A person stands about 30 pixels tall at the closest zoom, feet on its anchor.
TEST(PersonModel, AFigureIsThirtyPixelsTallOnItsFeet)
{
    for (int direction = 0; direction < 4; direction++) {
        Sculpt sculpt;
        const Look look{ColourRamp(kRed), ColourRamp(kBlue), SkinRamp(), ColourRamp(24), ColourRamp(0)};
        PersonBuild(sculpt, FacingFrame(direction), WalkingPose(0, 6), look);
        const SpriteImage image = sculpt.Render();
        EXPECT_GE(image.height, 28) << direction;
        EXPECT_LE(image.height, 34) << direction;
        EXPECT_NEAR(image.yOffset + image.height, 1, 2) << direction;
        EXPECT_LE(image.width, 14) << direction;
    }
}

} // namespace
