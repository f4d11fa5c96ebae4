// GUI objects and views: tree links, flags, alpha, anchors, scale, quads,
// hit tests, culling, scissoring and drawing.
#include <cmath>
#include <limits>
#include <vector>

#include "gui_test_env.h"
#include "Shared/BrannicEngine2/DataTypes/DataObjectAnimSet.h"
#include "gui/GUIView.h"

namespace {

// Checks views from the tree they form to the quads and scissor boxes they hand to the draw. Most
// tests spawn views, set them up and run a frame that works out transforms, bounds and visibility;
// drawing is then asked for with DrawAll and read from the engine's records. Links, flags, alpha
// and anchor positions are read without a frame. Positions are a view's centre relative to its
// anchor, which lies at the lower left unless set otherwise.
class GUIViewTest : public GUITest {
protected:
    GUIView* View(int layer = 0) { return Spawn<GUIView>(kGUITypeView, layer); }
};

} // namespace

TEST_F(GUIViewTest, TreeLinksAndSearches)
{
    GUIView* root = View();
    GUIView* a = View();
    GUIView* inner = View();
    GUIView* b = View();
    a->SetParent(root);
    b->SetParent(root);
    inner->SetParent(a);
    a->SetID("a");
    inner->SetID("a");
    // Two views share the ID "a". The deep search goes into a child before it compares the child
    // itself, so the inner view wins; the flat search looks at direct children and finds the outer
    // one.
    EXPECT_EQ(root->FindChild("a", true), inner);
    EXPECT_EQ(root->FindChild("a", false), a);
    // A view that was never named answers to this text, so b is found by it.
    EXPECT_EQ(root->FindChild("NO ID SET!", false), b);
    EXPECT_EQ(b->GetPrevSibling(), a);
    // The call is refused with a log entry, and the links stay as they were, as the checks below
    // show.
    root->SetParent(root);
    EXPECT_TRUE(log.Contains("GUIObject: Cannot set parent to self!"));
    // Taking out the first child must mend both sides: the root's first child becomes b, and b no
    // longer has a sibling before it.
    a->SetParent(nullptr);
    EXPECT_EQ(root->GetFirstChild(), b);
    EXPECT_EQ(b->GetPrevSibling(), nullptr);
}

TEST_F(GUIViewTest, FlagsAndMasterAlpha)
{
    GUIView* parent = View();
    GUIView* child = View();
    child->SetParent(parent);
    EXPECT_EQ(parent->GetFlags(), kGUIFlagsAtConstruction);
    parent->SetCanDrag(true);
    parent->SetCanDrag(false);
    // Allowing drags also turns collision on, and forbidding them again leaves it on. Code that
    // wants the view untouchable must clear that flag itself.
    EXPECT_TRUE(parent->HasFlag(kGUIFlagCanCollide));
    EXPECT_FALSE(parent->HasFlag(kGUIFlagCanDrag));
    child->SetMasterAlpha(0.2f);
    parent->SetMasterAlpha(0.5f);
    // The parent's value replaces the child's own 0.2 and is not multiplied with it, which would
    // give 0.1.
    EXPECT_EQ(child->GetMasterAlpha(), 0.5f);
    parent->SetCanDraw(false);
    EXPECT_FALSE(child->GetCanDraw());
    parent->AddFlags(static_cast<int32_t>(kGUIFlagReleaseOnMove), true);
    EXPECT_TRUE(child->HasFlag(kGUIFlagReleaseOnMove));
    // The second argument says whether the change reaches the children: the flag was added with
    // true and is removed with false, so the child keeps it.
    parent->RemoveFlags(static_cast<int32_t>(kGUIFlagReleaseOnMove), false);
    EXPECT_TRUE(child->HasFlag(kGUIFlagReleaseOnMove));
    EXPECT_FALSE(parent->HasFlag(kGUIFlagReleaseOnMove));
}

TEST_F(GUIViewTest, AnchoredRootAtScaleTwo)
{
    MakeEngine(GUITestConfig(1, 2.0f));
    GUIView* view = View();
    view->SetHorzAnchor(kAnchorHorzCenter);
    view->SetVertAnchor(kAnchorTop);
    view->SetPositionXY(0, -10);
    view->SetSize(100, 50);
    Frame();
    Vector2 origin;
    MthMatrix34_GetTranslation2(view->GetWorldTransform(), origin);
    // The view is centred across the screen. Its offset of -10 counts double at scale 2, so it
    // sits 20 pixels below the top edge, which is at 320.
    EXPECT_FLOAT_EQ(origin.x, 240.0f);
    EXPECT_FLOAT_EQ(origin.y, 300.0f);
    Vector2 min;
    Vector2 max;
    view->GetQuadBounds(min, max);
    EXPECT_FLOAT_EQ(max.x - min.x, 200.0f);
    EXPECT_FLOAT_EQ(max.y - min.y, 100.0f);
    // The centre is given in layout units, half of 100, although the quad is 200 pixels wide.
    EXPECT_FLOAT_EQ(view->GetCenter().x, 50.0f);
    // The two flags choose the scaling for each axis: the width stays 100 pixels while the height
    // of 50 still doubles to 100.
    view->SetSizeEx(100, 50, false, true);
    Frame();
    view->GetQuadBounds(min, max);
    EXPECT_FLOAT_EQ(max.x - min.x, 100.0f);
    EXPECT_FLOAT_EQ(max.y - min.y, 100.0f);
    Vector2 screen;
    view->GetScreenPosition(screen);
    // The screen position is in layout units again: 240 pixels / 2 = 120.
    EXPECT_FLOAT_EQ(screen.x, 120.0f);
}

TEST_F(GUIViewTest, AnchorsTable)
{
    struct Case {
        int horz;
        int vert;
        float x;
        float y;
    };
    // A child of a 100 x 60 parent centred at the screen's lower left.
    const Case cases[] = {
        {kAnchorLeft, kAnchorBottom, -50, -30}, {kAnchorHorzCenter, kAnchorVertCenter, 0, 0},
        {kAnchorRight, kAnchorTop, 50, 30},     {7, 7, 0, 0},
    };
    GUIView* parent = View();
    parent->SetSize(100, 60);
    GUIView* child = View();
    child->SetParent(parent);
    for (const Case& c : cases) {
        child->SetHorzAnchor(c.horz);
        child->SetVertAnchor(c.vert);
        const Vector2 anchor = child->GetAnchorPosition();
        EXPECT_FLOAT_EQ(anchor.x, c.x);
        EXPECT_FLOAT_EQ(anchor.y, c.y);
    }
}

TEST_F(GUIViewTest, TurnedQuadIsHitByShapeNotByBox)
{
    GUIView* view = View();
    view->SetPositionXY(100, 100);
    view->SetSize(100, 10);
    view->SetAngle(static_cast<float>(M_PI) / 4.0f);
    Frame();
    // Turned by 45 degrees, the bar has a box reaching about 39 units from its centre, so an
    // offset of 30 is inside. The point lies about 42 units across from the bar's axis, though,
    // and the bar is just 5 thick on either side. The offset (20, 20) below runs along the axis
    // and hits.
    const Vector2 corner{100 + 30, 100 - 30};   // in the box, off the turned bar
    EXPECT_TRUE(view->IsPointInside(corner));
    EXPECT_FALSE(view->IsPointInShape(corner));
    EXPECT_TRUE(view->IsPointInShape(Vector2{120, 120}));
}

TEST_F(GUIViewTest, DragAreaClamps)
{
    GUIView* view = View();
    view->SetDragArea(0, 0, 100, 100);
    Vector2 point{150, -5};
    // Each axis is clamped on its own, and the point is changed in place.
    view->ClampToDragArea(point);
    EXPECT_FLOAT_EQ(point.x, 100.0f);
    EXPECT_FLOAT_EQ(point.y, 0.0f);
}

TEST_F(GUIViewTest, CastChecksTheExactType)
{
    GUIView* view = View();
    EXPECT_EQ(GUIView::Cast(view), view);
    EXPECT_EQ(GUIView::Cast(nullptr), nullptr);
    GUIObject plain;
    plain.SetTag(false);
    // A plain base object is not a view, so the cast gives null and logs it. Callers have to check
    // the result; a null input also gives null.
    EXPECT_EQ(GUIView::Cast(&plain), nullptr);
    EXPECT_TRUE(log.Contains("GUIView: Can't convert from GUIObject!"));
    EXPECT_TRUE(log.Contains("GUIObject: Deleting GUIObject without using GUIObjectDestroy()!") == false);
}

TEST_F(GUIViewTest, CheckDrawBoundsCullsChildrenOutsideTheParent)
{
    GUIView* parent = View();
    parent->SetPositionXY(100, 100);
    parent->SetSize(50, 50);
    GUIView* inside = View();
    GUIView* outside = View();
    inside->SetParent(parent);
    outside->SetParent(parent);
    inside->SetSize(10, 10);
    outside->SetSize(10, 10);
    // The parent reaches from 75 to 125, and this child is 200 units to the right of its
    // lower-left corner, well outside.
    outside->SetPositionXY(200, 0);
    inside->SetCheckDrawBounds(true);
    outside->SetCheckDrawBounds(true);
    Frame();
    EXPECT_TRUE(inside->GetVisible());
    EXPECT_FALSE(outside->GetVisible());
    engine->draws.clear();
    gui().DrawAll();
    EXPECT_EQ(engine->draws.size(), 2u);   // parent and the inside child
    outside->SetCheckDrawBounds(false);
    outside->SetPositionXY(201, 0);
    Frame();
    // At 201 the child is still outside its parent, so it is visible because the check is off and
    // not because of where it is.
    EXPECT_TRUE(outside->GetVisible());
}

TEST_F(GUIViewTest, DrawMultipliesAlphaAndScissorsNest)
{
    GUIView* parent = View();
    parent->SetPositionXY(100, 100);
    parent->SetSize(50, 40);
    parent->SetCanScissor(true);
    parent->SetColourRGBA(1, 0, 0, 0.5f);
    GUIView* child = View();
    child->SetParent(parent);
    child->SetSize(200, 10);
    child->SetCanScissor(true);
    Frame();
    parent->SetMasterAlpha(0.5f);
    gui().DrawAll();
    ASSERT_EQ(engine->draws.size(), 2u);
    EXPECT_EQ(engine->draws[0].primitive, kPrimTriangleStrip);
    // The colour's alpha and the master alpha multiply: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(engine->draws[0].colour, (std::vector<float>{1, 0, 0, 0.25f}));
    // The strip runs lower left, lower right, upper left, upper right, 25 and 20 units around
    // (100, 100).
    EXPECT_EQ(engine->draws[0].positions, (std::vector<float>{75, 80, 125, 80, 75, 120, 125, 120}));
    ASSERT_GE(engine->scissors.size(), 2u);
    EXPECT_EQ(engine->scissors[0], (std::vector<int>{75, 80, 50, 40}));
    // A box is x, y, width, height. The child is centred on the parent's lower-left corner (75,
    // 80), so it covers y from 75 to 85 and reaches beyond the parent on both sides. Cut to the
    // parent's box, 50 x 5 remains.
    EXPECT_EQ(engine->scissors[1], (std::vector<int>{75, 80, 50, 5}));
    engine->draws.clear();
    parent->SetColourRGBA(1, 0, 0, 0);
    gui().DrawAll();
    EXPECT_EQ(engine->draws.size(), 1u);   // the child still draws
}

// Layout data can put a view at infinity or make its size infinite or NaN:
// its scissor box stays within 2^24 pixels instead of overflowing an int
// (which the sanitizer build reports as undefined).
TEST_F(GUIViewTest, ScissorOfAViewBeyondAnyNumberStaysWithinBounds)
{
    constexpr int kLimit = 1 << 24;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float x, y, width, height;
    } cases[] = {
        {-inf, 0, 10, 10}, {0, inf, 10, 10}, {0, 0, inf, 10}, {0, 0, nan, nan}, {1e30f, -1e30f, 1e30f, 1e30f},
    };
    for (const auto& c : cases) {
        GUIView* view = View();
        view->SetPositionXY(c.x, c.y);
        view->SetSize(c.width, c.height);
        view->SetCanScissor(true);
        // Without the bounds check, a view far off the screen is not culled and still gets as far
        // as setting its scissor.
        view->SetCheckDrawBounds(false);
        Frame();
        // Clearing the record makes entry 0 belong to the DrawAll below.
        engine->scissors.clear();
        gui().DrawAll();
        ASSERT_FALSE(engine->scissors.empty());
        for (int value : engine->scissors[0]) {
            EXPECT_GE(value, -kLimit) << c.x << " " << c.y << " " << c.width << " " << c.height;
            EXPECT_LE(value, kLimit) << c.x << " " << c.y << " " << c.width << " " << c.height;
        }
        // The view is destroyed and purged before the next case, so that it cannot set a scissor
        // ahead of the next view.
        gui().DestroyObject(view);
        gui().PurgeDestroyedObjects();
    }
}

TEST_F(GUIViewTest, InvalidateAllRecomputesAtOnce)
{
    GUIView* view = View();
    view->SetSize(10, 10);
    engine->GetConfig()->iScreenWidth = 1000;
    view->SetHorzAnchor(kAnchorRight);
    gui().InvalidateAll(true);
    // No frame runs after the width is changed: InvalidateAll has to have updated the corners
    // itself. The centre is on the right edge at 1000, and half the width of 10 puts the left
    // corner at 995.
    EXPECT_FLOAT_EQ(view->GetWorldCorners()[0], 995.0f);
}

// An object animation moves a view from where its layout put it, as it
// moves a sprite from its position; a second play starts from the same place.
TEST_F(GUIViewTest, AnObjectAnimationMovesAViewFromItsLayoutPosition)
{
    DataObjectAnimSet set;
    set.AddAnim("Slide", 0, 0);
    // SetStatePosition takes no index and so belongs to the state added just before it; the order
    // of these calls matters. The result is a slide of 100 units in half a second.
    set.AddState(kTweenLinear, 0.0f);
    set.SetStatePosition(0, 0);
    set.AddState(kTweenLinear, 0.5f);
    set.SetStatePosition(100, 0);
    GUIView* view = View();
    view->SetPositionXY(40, 30);
    Vector2 placed;
    view->GetPosition(placed);
    view->SetObjectAnimSet(&set);
    ASSERT_TRUE(view->PlayObjectAnim("Slide"));
    const struct {
        float dt;
        // Expected offset from the placed position, not from the last step: a quarter of a second
        // is half of the slide, 50.
        float dx;
    } steps[] = {{0.25f, 50.0f}, {0.25f, 100.0f}}; // even steps: the manager smooths them
    for (const auto& step : steps) {
        Frame(step.dt);
        Vector2 now;
        view->GetPosition(now);
        EXPECT_FLOAT_EQ(now.x, placed.x + step.dx) << "after " << step.dt;
        EXPECT_FLOAT_EQ(now.y, placed.y) << "after " << step.dt;
    }
    view->PlayObjectAnim("Slide");
    Frame(0.25f);
    Vector2 again;
    view->GetPosition(again);
    // The first play left the view 100 units along. Starting from there would give 150; starting
    // from the layout position gives 50.
    EXPECT_FLOAT_EQ(again.x, placed.x + 50.0f);
}
