// Progress bars: the loading bar's three parts and the circular bar's segments.
#include <tinyxml.h>

#include <cmath>

#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "gui_test_env.h"
#include "gui/GUICircularBar.h"
#include "gui/GUILoadingBar.h"

namespace {

// Adds to the usual test engine a small three-region texture, used for the loading bar's left cap,
// middle and right cap, and a helper that turns the circular bar's vertices back into angles.
class GUIProgressTest : public GUITest {
protected:
    void SetUp() override
    {
        GUITest::SetUp();
        // Three regions of 8 pixels side by side: caps and middle.
        MakeGridTexture(texture, 24, 8, 3, 1);
    }
    // The angle in degrees of a segment vertex around the bar's position.
    static float AngleOf(const GUICircularBar* bar, int vertex, const Vector2& center)
    {
        // Vertices are x, y pairs. Dividing by pi / 180 turns radians into degrees, with 0
        // pointing right and 90 up, so an angle that shrinks from vertex to vertex runs clockwise.
        const float* v = bar->GetSegmentVertices();
        return std::atan2(v[2 * vertex + 1] - center.y, v[2 * vertex] - center.x) / 0.017453292f;
    }
    DataTexture texture;
};

} // namespace

TEST_F(GUIProgressTest, LoadingBarPartsFromTheLeftEdge)
{
    struct Case {
        float coef;
        float edges[4];
    };
    // Half of 200 is 100 wide: two caps of 8 with 84 between them. At 0.05 the bar is 10 wide,
    // less than two caps, so each cap shrinks to 5 and the middle has no width.
    const Case cases[] = {{0.5f, {0, 8, 92, 100}}, {0.05f, {0, 5, 5, 10}}};
    for (const Case& c : cases) {
        auto* bar = Spawn<GUILoadingBar>(kGUITypeLoadingBar);
        bar->SetSize(200, 20);
        bar->SetSegmentTexture(&texture, 0, 1, 2);
        bar->SetBarCoef(c.coef);
        Frame();
        // Each part takes four vertices, or eight floats, so the right edges of the three parts
        // are at 4, 12 and 20.
        const float* v = bar->GetBarVertices();
        // Strip corners per part: x of (left, lower) at 0 and of (right, lower) at 4, offset by the pivot 100.
        const float edges[4] = {v[0] + 100, v[4] + 100, v[12] + 100, v[20] + 100};
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(edges[i], c.edges[i]) << c.coef << " " << i;
    }
}

TEST_F(GUIProgressTest, LoadingBarCoefficientIsClamped)
{
    auto* bar = Spawn<GUILoadingBar>(kGUITypeLoadingBar);
    bar->SetSize(200, 20);
    bar->SetSegmentTexture(&texture, 0, 1, 2);
    bar->SetBarCoef(1.7f);
    EXPECT_FLOAT_EQ(bar->GetBarCoef(), 1.0f);
    bar->SetBarCoef(-0.2f);
    EXPECT_FLOAT_EQ(bar->GetBarCoef(), 0.0f);
    // NaN fails every comparison, so it needs a defined result of its own, which is 0.
    bar->SetBarCoef(std::nanf(""));
    EXPECT_FLOAT_EQ(bar->GetBarCoef(), 0.0f);
    Frame();
    gui().DrawAll();
    // An empty bar makes no draw call at all, while at 0.5 the three parts go out in one strip of
    // 12 vertices.
    EXPECT_TRUE(engine->draws.empty());
    bar->SetBarCoef(0.5f);
    Frame();
    gui().DrawAll();
    ASSERT_EQ(engine->draws.size(), 1u);
    EXPECT_EQ(engine->draws[0].vertexCount, 12);
    EXPECT_EQ(engine->draws[0].primitive, kPrimTriangleStrip);
}

TEST_F(GUIProgressTest, CircularSegmentsAndGaps)
{
    struct Case {
        float arc;
        float segment;
        float gap;
    };
    // A gap is 0.2 of a segment. A full circle has ten gaps for ten segments, so a segment is 360
    // / 12 = 30 degrees. An open arc has no gap after its last segment, which leaves nine and
    // gives 180 / 11.8.
    const Case cases[] = {{360, 30, 6}, {180, 180 / 11.8f, 0.2f * 180 / 11.8f}};
    for (const Case& c : cases) {
        auto* bar = Spawn<GUICircularBar>(kGUITypeCircularBar);
        bar->SetPositionXY(200, 150);
        bar->SetSegmentMaxCount(10);
        bar->SetRadius(50, 40);
        bar->SetArc(0, c.arc);
        bar->SetGapRatio(0.2f);
        Frame();
        // Ten segments of two triangles make 60 vertices, so vertex 6 is the first of the second
        // segment.
        ASSERT_EQ(bar->GetBuiltVertexCount(), 60);
        const Vector2 center{200, 150};
        EXPECT_NEAR(AngleOf(bar, 0, center), 90.0f, 1e-3f);                        // starts straight up
        EXPECT_NEAR(AngleOf(bar, 1, center), 90.0f - c.segment, 1e-3f);            // runs clockwise
        EXPECT_NEAR(AngleOf(bar, 6, center), 90.0f - c.segment - c.gap, 1e-3f);   // after the first gap
    }
}

TEST_F(GUIProgressTest, CircularLitCounts)
{
    auto* bar = Spawn<GUICircularBar>(kGUITypeCircularBar);
    bar->SetSegmentMaxCount(10);
    bar->SetBarCoef(0.55f);
    // 0.55 of ten segments is 5.5, and the part segment isn't lit.
    EXPECT_EQ(bar->GetSegmentCount(), 5);
    // A layout's coefficient out of range, however far, is clamped.
    const struct { float coef; int lit; } clamped[] = {
        {1e30f, 10}, {INFINITY, 10}, {1.5f, 10}, {-INFINITY, 0}, {-2.0f, 0}, {NAN, 0}};
    for (const auto& c : clamped) {
        // Set back to five lit segments first, so that a value that was simply ignored would show
        // up as a wrong count.
        bar->SetBarCoef(0.55f);
        bar->SetBarCoef(c.coef);
        EXPECT_EQ(bar->GetSegmentCount(), c.lit) << c.coef;
    }
    TiXmlDocument document;
    document.Parse("<o><segmentMaxCount>10</segmentMaxCount><segmentCount>12</segmentCount>"
                   "<radius>20</radius><segmentTexture>none,0</segmentTexture></o>");
    bar->LoadFromXML(document.RootElement());
    // A count of 12 in the layout is held to the maximum of 10.
    EXPECT_EQ(bar->GetSegmentCount(), 10);
    EXPECT_TRUE(log.Contains("Can't find texture while loading GUI! none"));
    Frame();
    gui().DrawAll();
    EXPECT_TRUE(engine->draws.empty());   // radii 0: no ring
    EXPECT_EQ(GUICircularBar::Cast(Spawn<GUIObject>(kGUITypeLoadingBar)), nullptr);
}
