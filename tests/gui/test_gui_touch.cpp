// Touches turned into GUI events: press and release, double tap, move off,
// release on move, overlapping views, drags and swipes.
#include <algorithm>
#include <vector>

#include "gui_test_env.h"
#include "gui/GUIView.h"

namespace {

class GUITouchTest : public GUITest {
protected:
    // A touchable 100 x 100 view with its lower-left corner at (x, y).
    GUIView* Button(float x, float y, int layer = 0)
    {
        auto* view = Spawn<GUIView>(kGUITypeView, layer);
        view->SetSize(100, 100);
        view->SetPositionXY(x + 50, y + 50);
        view->SetCanCollide(true);
        return view;
    }
    void Settle() { Frame(); }
    void Press(int touch, float x, float y)
    {
        gui().SetTouchBegan(touch, Vector2{x, y});
        Frame(0.1f);
    }
    void Move(int touch, float fromX, float fromY, float x, float y, float dt = 0.1f)
    {
        gui().SetTouchMoved(touch, Vector2{fromX, fromY}, Vector2{x, y});
        Frame(dt);
    }
    void Release(int touch, float x, float y, float dt = 0.1f)
    {
        gui().SetTouchEnded(touch, Vector2{x, y});
        Frame(dt);
    }
    std::vector<int> Events(const GUIObject* object) const { return engine->journal.TypesOf(object); }
};

} // namespace

TEST_F(GUITouchTest, PressReleaseAndDoubleTap)
{
    GUIView* view = Button(0, 0);
    Settle();
    Press(0, 50, 50);
    Release(0, 50, 50);
    EXPECT_EQ(Events(view), (std::vector<int>{21, 23, 24, 22}));
    engine->journal.events.clear();
    Press(0, 50, 50);
    Release(0, 50, 50);
    EXPECT_EQ(Events(view), (std::vector<int>{21, 23, 24, 26, 22}));
}

// A view spawned under a touch that began before it, in the same frame (a
// quick click whose release opened a window there), takes no press from that
// touch; the next touch presses it.
TEST_F(GUITouchTest, AViewSpawnedAfterATouchBeganTakesNoPressFromIt)
{
    GUIView* before = Button(200, 0);
    Settle();
    gui().SetTouchBegan(0, Vector2{50, 50});
    GUIView* after = Button(0, 0, 1);
    after->UpdateTransform();   // placed at once, as a window's layout places its parts
    gui().SetTouchEnded(0, Vector2{50, 50});
    Frame(0.1f);
    EXPECT_EQ(Events(after), (std::vector<int>{21, 22}));
    engine->journal.events.clear();
    // The view there before the touch is pressed by it as ever.
    gui().SetTouchBegan(0, Vector2{250, 50});
    gui().SetTouchEnded(0, Vector2{250, 50});
    Frame(0.1f);
    EXPECT_EQ(Events(before), (std::vector<int>{21, 23, 24, 22}));
    engine->journal.events.clear();
    Press(0, 50, 50);
    Release(0, 50, 50);
    EXPECT_EQ(Events(after), (std::vector<int>{21, 23, 24, 22}));
}

TEST_F(GUITouchTest, MovingOffLeavesWithoutRelease)
{
    GUIView* view = Button(0, 0);
    Settle();
    Press(0, 50, 50);
    Move(0, 50, 50, 300, 50);
    EXPECT_EQ(Events(view), (std::vector<int>{21, 23, 22}));
    Release(0, 300, 50);
    EXPECT_EQ(Events(view), (std::vector<int>{21, 23, 22}));
}

TEST_F(GUITouchTest, ReleaseOnMoveNeedsMoreThanTheTapDistance)
{
    struct Case {
        float move;
        bool released;
    };
    const Case cases[] = {{5.0f, true}, {3.0f, false}};
    for (const Case& c : cases) {
        SetUp();
        GUIView* view = Button(0, 0);
        view->SetReleaseOnMove(true);
        Settle();
        Press(0, 50, 50);
        Move(0, 50, 50, 50 + c.move, 50);
        const std::vector<int> events = Events(view);
        const bool released = std::find(events.begin(), events.end(), 25) != events.end();
        EXPECT_EQ(released, c.released) << c.move;
    }
}

TEST_F(GUITouchTest, OverlapPressesTheLaterSlotOnly)
{
    GUIView* below = Button(0, 0);
    GUIView* above = Button(50, 50);
    Settle();
    Press(0, 75, 75);
    EXPECT_EQ(Events(below), (std::vector<int>{21}));
    EXPECT_EQ(Events(above), (std::vector<int>{21, 23}));
    EXPECT_EQ(below->GetTouchLevel(0), 1);
    EXPECT_EQ(above->GetTouchLevel(0), 2);
}

TEST_F(GUITouchTest, ChildOverParentAndCollideFromBelow)
{
    GUIView* parent = Button(0, 0);
    auto* child = Spawn<GUIView>(kGUITypeView);
    child->SetParent(parent);
    child->SetSize(20, 20);
    child->SetCanCollide(true);
    auto* sibling = Spawn<GUIView>(kGUITypeView);
    sibling->SetParent(parent);
    sibling->SetSize(20, 20);
    sibling->SetCanCollide(true);
    child->SetCanCollideFromBelow(true);
    Settle();
    Press(0, 0, 0);   // the parent's lower-left corner holds both children
    EXPECT_EQ(Events(parent), (std::vector<int>{21}));
    EXPECT_EQ(Events(sibling), (std::vector<int>{21, 23}));
    EXPECT_EQ(Events(child), (std::vector<int>{21, 23}));
}

TEST_F(GUITouchTest, CheckParentCollisionKeepsHitsInsideTheParent)
{
    GUIView* parent = Button(0, 0);
    auto* child = Spawn<GUIView>(kGUITypeView);
    child->SetParent(parent);
    child->SetSize(20, 20);
    child->SetPositionXY(150, 50);
    child->SetCanCollide(true);
    child->SetCheckParentCollision(true);
    Settle();
    Press(0, 150, 50);
    EXPECT_TRUE(Events(child).empty());
}

TEST_F(GUITouchTest, DragStaysInItsAreaAndIsExclusive)
{
    GUIView* view = Button(0, 0);
    view->SetCanDrag(true);
    view->SetDragArea(0, 0, 100, 100);
    GUIView* other = Button(200, 0);
    other->SetCanDrag(true);
    Settle();
    Press(0, 50, 50);
    Press(1, 250, 50);
    EXPECT_EQ(gui().GetDragObject(), view);
    Move(0, 50, 50, 120, 80);
    Move(0, 120, 80, 400, 400);
    Vector2 position;
    view->GetPosition(position);
    EXPECT_FLOAT_EQ(position.x, 100.0f);
    EXPECT_FLOAT_EQ(position.y, 100.0f);
    Release(0, 400, 400);
    const std::vector<int> events = Events(view);
    EXPECT_EQ(std::count(events.begin(), events.end(), 31), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), 32), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), 33), 1);
    const std::vector<int> others = Events(other);
    EXPECT_EQ(std::count(others.begin(), others.end(), 31), 0);
    EXPECT_EQ(gui().GetDragObject(), nullptr);
}

TEST_F(GUITouchTest, SwipeNeedsAFreshFastMove)
{
    struct Case {
        int restingFrames;   // of 0.1 s each between the last move and the release
        bool swipe;
    };
    const Case cases[] = {{0, true}, {3, false}};
    for (const Case& c : cases) {
        SetUp();
        GUIView* view = Button(0, 0);
        Settle();
        Press(0, 50, 50);
        Move(0, 50, 50, 52, 52.5f, 0.01f);   // 3.2 units, mostly up
        for (int i = 0; i < c.restingFrames; ++i)
            Frame(0.1f);
        Release(0, 52, 52.5f);
        const std::vector<int> events = Events(view);
        EXPECT_EQ(std::count(events.begin(), events.end(), 27), c.swipe ? 1 : 0) << c.restingFrames;
    }
}

TEST_F(GUITouchTest, ToolTipsFollowTheRestingPointer)
{
    GUIView* view = Button(0, 0);
    view->SetHasToolTip(true);
    Settle();
    engine->Hover(Vector2{50, 50}, 0.1f);
    Frame();
    EXPECT_EQ(Events(view), (std::vector<int>{21}));
    engine->Hover(Vector2{50, 50}, 0.6f);
    Frame();
    EXPECT_TRUE(view->IsToolTipShown());
    EXPECT_EQ(Events(view).back(), 28);
    EXPECT_EQ(gui().FindToolTipObject(), view);
    engine->Hover(Vector2{50, 50}, 0.0f);   // the pointer moved on
    Frame();
    EXPECT_EQ(Events(view).back(), 29);
    engine->hovering = false;
}

// A control under another touchable view (a full-screen window over the bar
// that holds it) shows no tool tip there, as a press there would not reach
// it; a touchable part of its own (its icon) does not hide its tip.
TEST_F(GUITouchTest, ACoveredControlShowsNoToolTip)
{
    GUIView* covered = Button(0, 0, 0);
    covered->SetHasToolTip(true);
    GUIView* own = Button(200, 0, 0);
    own->SetHasToolTip(true);
    GUIView* icon = Button(0, 0, 0);
    icon->SetParent(own);
    icon->SetPositionXY(50, 50);
    Button(0, 0, 1);   // the window over the first control
    Settle();
    const auto shown = [&](GUIView* view) {
        const std::vector<int> events = Events(view);
        return std::count(events.begin(), events.end(), 28);
    };
    struct Case {
        float x;
        GUIView* view;
        bool tip;
    } cases[] = {{50, covered, false}, {250, own, true}};
    for (const Case& c : cases) {
        engine->Hover(Vector2{c.x, 50}, 0.1f);
        Frame();
        engine->Hover(Vector2{c.x, 50}, 0.6f);
        Frame();
        EXPECT_EQ(shown(c.view), c.tip ? 1 : 0) << c.x;
        EXPECT_EQ(gui().FindToolTipObject(), c.tip ? c.view : nullptr) << c.x;
        engine->Hover(Vector2{c.x, 50}, 0.0f);
        Frame();
    }
    engine->hovering = false;
}

TEST_F(GUITouchTest, FadesDriveTheMasterAlphaOfTheSubtree)
{
    GUIView* parent = Button(0, 0);
    auto* child = Spawn<GUIView>(kGUITypeView);
    child->SetParent(parent);
    parent->StartFade(false, 0.0f, 1.0f, false);
    EXPECT_EQ(child->GetMasterAlpha(), 1.0f);
    Frame(0.5f);
    EXPECT_NEAR(parent->GetMasterAlpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(child->GetMasterAlpha(), 0.5f, 1e-4f);
    float colour[4];
    parent->GetColour(colour);
    EXPECT_EQ(colour[3], 1.0f);   // the colour itself is left alone
    Frame(0.5f);
    EXPECT_FALSE(parent->IsTouchable());
}

// A view holding its touch lets it go when another object is pressed: a
// second finger on another view ends the first view's hold, which then sees
// no release of its own.
TEST_F(GUITouchTest, TouchHoldEndsWhenAnotherIsPressed)
{
    GUIView* held = Button(0, 0);
    GUIView* other = Button(200, 0);
    held->SetTouchHold(true);
    Settle();
    Press(0, 50, 50);
    EXPECT_TRUE(held->GetCapturedTouch() == 0);
    Press(1, 250, 50);
    EXPECT_EQ(held->GetCapturedTouch(), -1);
    EXPECT_EQ(other->GetCapturedTouch(), 1);
    Release(0, 50, 50);
    EXPECT_EQ(Events(held), (std::vector<int>{21, 23, 22}));
}
