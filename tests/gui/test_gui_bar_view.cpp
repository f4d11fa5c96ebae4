// Bar views: end widths per display, the middle part, texture units and alpha gating.
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "gui_test_env.h"
#include "gui/GUIBarView.h"

namespace {

// Checks the geometry and texture coordinates a bar view builds from its size, its end widths, the
// display and the texture variant. Bar spawns a view with two equal ends, a frame rebuilds it, and
// the tests then read the arrays directly; the last test looks at the recorded draws instead.
class GUIBarTest : public GUITest {
protected:
    GUIBarView* Bar(float width, float ends)
    {
        auto* bar = Spawn<GUIBarView>(kGUITypeBarView);
        bar->SetBarWidths(ends, ends);
        bar->SetBarSize(width, 20);
        return bar;
    }
    static float PartWidth(const GUIBarView* bar, int part)
    {
        // Each part takes 12 floats, six x, y vertices, so the parts start at 0, 12 and 24. The
        // second vertex's x minus the first's is the width.
        const float* v = bar->GetBarVertices() + part * 12;
        return v[2] - v[0];
    }
};

} // namespace

TEST_F(GUIBarTest, MiddleTakesTheRest)
{
    struct Case {
        float width;
        float middle;
        float drawn;
    };
    // 100 leaves 100 - 2 * 30 = 40 for the middle. 50 is less than the two ends, so the middle
    // stops at 0 and the bar is drawn 60 wide, more than was asked.
    const Case cases[] = {{100, 40, 100}, {50, 0, 60}};
    for (const Case& c : cases) {
        GUIBarView* bar = Bar(c.width, 30);
        Frame();
        EXPECT_FLOAT_EQ(PartWidth(bar, 0), 30.0f);
        EXPECT_FLOAT_EQ(PartWidth(bar, 1), c.middle);
        EXPECT_FLOAT_EQ(bar->GetBarVertices()[24 + 2] - bar->GetBarVertices()[0], c.drawn);
    }
}

TEST_F(GUIBarTest, EndsFollowTheDisplay)
{
    struct Case {
        int device;
        float content;
        float end;
    };
    // An end of 30 doubles to 60 for device type 2 at scale 2 and for type 1 at scale 3, but stays
    // 30 for type 1 at scales 1 and 2.
    const Case cases[] = {{1, 2.0f, 30}, {1, 3.0f, 60}, {2, 2.0f, 60}, {1, 1.0f, 30}};
    for (const Case& c : cases) {
        MakeEngine(GUITestConfig(c.device, c.content));
        GUIBarView* bar = Bar(100, 30);
        Frame();
        EXPECT_FLOAT_EQ(PartWidth(bar, 0), c.end) << c.device << " " << c.content;
    }
}

TEST_F(GUIBarTest, EndWidthsInTextureUnits)
{
    struct Case {
        int variant;
        float u;
    };
    // Variant 0 gives 16 / 256 = 0.0625; variant 1 doubles that and variant 3 makes it four times
    // as much.
    const Case cases[] = {{0, 0.0625f}, {1, 0.125f}, {3, 0.25f}};
    for (const Case& c : cases) {
        DataTexture texture;
        MakeGridTexture(texture, 256, 64, 1, 1);
        texture.SetFileVariant(c.variant);
        GUIBarView* bar = Bar(100, 16);
        bar->SetBarTexture(&texture, 0);
        Frame();
        const float* uv = bar->GetBarTexCoords();
        EXPECT_FLOAT_EQ(uv[2] - uv[0], c.u) << c.variant;
        // The texture lives for one pass of the loop, so the bar that points to it is removed
        // first, with a frame for the removal to take effect.
        gui().DestroyObject(bar);
        Frame();
    }
}

TEST_F(GUIBarTest, ColourAlphaHidesEverything)
{
    GUIBarView* bar = Bar(100, 10);
    // The view's own colour is opaque, so the empty draw list shows that the bar colour's alpha
    // hides the view's image as well.
    bar->SetColourRGBA(1, 1, 1, 1);
    const float clear[4] = {1, 1, 1, 0};
    bar->SetBarColor(clear);
    Frame();
    gui().DrawAll();
    EXPECT_TRUE(engine->draws.empty());
    EXPECT_EQ(GUIBarView::Cast(bar), bar);
}
