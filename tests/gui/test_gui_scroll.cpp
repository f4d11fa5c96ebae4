// Scrolling lists: limits by order, spring-back, flicks, wheel steps, jumps
// to a child, automatic content size, arrows and scroll bars.
#include <algorithm>

#include "gui_test_env.h"
#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"

namespace {

// Checks how a list's content view scrolls inside the window of its multi view. The tests spawn a
// list, give its content a size, then move the content by drag, swipe, wheel or a jump and read
// back limits, position, power or posted events. Content positions are offsets inside the list: x
// runs from 0 down to a negative limit as later content comes into view. Limits after an explicit
// content size, wheel steps and swipe targets are read at once, while springing, fades, bars and
// automatic sizes need frames to run first.
class GUIScrollTest : public GUITest {
protected:
    GUIMultiView* List(float width, float height)
    {
        auto* list = Spawn<GUIMultiView>(kGUITypeMultiView);
        list->SetSize(width, height);
        list->SetPositionXY(200, 160);
        return list;
    }
    std::vector<int> Events(const GUIObject* object) const { return engine->journal.TypesOf(object); }
    static int Count(const std::vector<int>& events, int type) { return static_cast<int>(std::count(events.begin(), events.end(), type)); }
};

} // namespace

TEST_F(GUIScrollTest, LimitsFollowTheOrder)
{
    struct Case {
        int order;
        float contentHeight;
        float minY;
        float maxY;
    };
    // The range is the content height less the window height: 1000 - 300 = 700. Top order lets y
    // rise from 0 to 700, bottom order lets it fall from 0 to -700. Content of 200 fits in the
    // window of 300, so both limits are 0 and not -100.
    const Case cases[] = {{kMultiViewOrderTop, 1000, 0, 700}, {kMultiViewOrderBottom, 1000, -700, 0},
                          {kMultiViewOrderTop, 200, 0, 0}};
    for (const Case& c : cases) {
        GUIMultiView* list = List(100, 300);
        list->SetOrderType(c.order);
        list->SetContentSize(100, c.contentHeight);
        Vector2 min;
        Vector2 max;
        list->GetContentView()->GetLimits(min, max);
        EXPECT_FLOAT_EQ(min.y, c.minY) << c.order << " " << c.contentHeight;
        EXPECT_FLOAT_EQ(max.y, c.maxY) << c.order << " " << c.contentHeight;
        EXPECT_FLOAT_EQ(min.x, 0.0f);
    }
}

// Layout data may give a content size beyond any int: the limits are still
// worked out in floats (the sanitizer build reports any conversion to int).
TEST_F(GUIScrollTest, ContentLargerThanAnyIntGetsItsLimits)
{
    GUIMultiView* list = List(100, 300);
    list->SetOrderType(kMultiViewOrderTop);
    list->SetContentSize(4e30f, 4e30f);
    Vector2 min;
    Vector2 max;
    list->GetContentView()->GetLimits(min, max);
    // Taking 100 or 300 from 4e30 is far below the spacing of floats that large, so the expected
    // limit equals the content size itself.
    EXPECT_FLOAT_EQ(min.x, -4e30f);
    EXPECT_FLOAT_EQ(max.y, 4e30f);
}

TEST_F(GUIScrollTest, PulledContentSpringsBack)
{
    GUIMultiView* list = List(100, 100);
    list->SetContentSize(400, 100);
    GUIContentView* content = list->GetContentView();
    // With content of 400 in a window of 100, x may run from -300 to 0. At 40 the content lies
    // past its start, so ending the drag has to pull it back.
    content->SetPositionXY(40, 0);
    content->OnDragEnded();
    EXPECT_FLOAT_EQ(content->GetPower(), 2048.0f);
    EXPECT_FLOAT_EQ(content->GetSlowDownDistance(), 512.0f);
    // 120 frames of 1/60 s make two seconds, enough for the content to come to rest. The glide may
    // stop a little short, so the position is checked to within 4 units.
    for (int i = 0; i < 120; ++i)
        Frame(1.0f / 60.0f);
    Vector2 position;
    content->GetPosition(position);
    EXPECT_NEAR(position.x, 0.0f, 4.0f);
    const std::vector<int> events = Events(content);
    ASSERT_FALSE(events.empty());
    // Events are compared in the order posted. 33 comes first, from the end of the drag, and 51
    // follows as the return starts; 52 repeats on the way, and a single 53 closes the movement.
    EXPECT_EQ(events[0], 33);
    EXPECT_EQ(events[1], 51);
    EXPECT_EQ(Count(events, 51), 1);
    EXPECT_GT(Count(events, 52), 1);
    EXPECT_EQ(Count(events, 53), 1);
    EXPECT_EQ(events.back(), 53);
    EXPECT_FALSE(content->IsMoving());
}

TEST_F(GUIScrollTest, FlicksAimAheadAndAreCapped)
{
    struct Case {
        float length;
        float power;
        float target;
    };
    // Both rows fit 16 times the swipe length: 20 gives 320 and 500 gives 8000. The power stops at
    // 6000, but the target still lies the full 8000 ahead. Content of 10000 puts the lower limit
    // at -9900, so the target of -8100 is not cut by it.
    const Case cases[] = {{20, 320, -100 - 320}, {500, 6000, -100 - 8000}};
    for (const Case& c : cases) {
        GUIMultiView* list = List(100, 100);
        list->SetContentSize(10000, 100);
        GUIContentView* content = list->GetContentView();
        content->SetPositionXY(-100, 0);
        content->OnSwipe(c.length, Vector2{-1, 0});
        EXPECT_FLOAT_EQ(content->GetPower(), c.power) << c.length;
        EXPECT_FLOAT_EQ(content->GetTarget().x, c.target) << c.length;
    }
}

TEST_F(GUIScrollTest, WheelStaysInsideTheLimits)
{
    GUIMultiView* list = List(100, 100);
    list->SetContentSize(300, 100);
    GUIContentView* content = list->GetContentView();
    // The limits are -200 to 0, so 100 steps stop at -200. Five steps back then move 80 units, 16
    // a step, to -120.
    content->ScrollBy(Vector2{-1, 0}, 100);
    Vector2 position;
    content->GetPosition(position);
    EXPECT_FLOAT_EQ(position.x, -200.0f);
    content->ScrollBy(Vector2{1, 0}, 5);
    content->GetPosition(position);
    EXPECT_FLOAT_EQ(position.x, -120.0f);
    // One 27 is posted per call, whatever the number of steps, and also when the limit cut the
    // movement short.
    EXPECT_EQ(Events(content), (std::vector<int>{27, 27}));
}

TEST_F(GUIScrollTest, JumpToAChildPostsOnlyTheStart)
{
    GUIMultiView* list = List(100, 100);
    list->SetContentSize(1000, 100);
    GUIContentView* content = list->GetContentView();
    auto* row = Spawn<GUIView>(kGUITypeView);
    row->SetParent(content);
    row->SetSize(50, 50);
    row->SetPositionXY(300, 0);
    // The test sets neither flag itself: a row is expected to carry both once it hangs under the
    // content.
    EXPECT_TRUE(row->HasFlag(kGUIFlagCheckDrawBounds));
    EXPECT_TRUE(row->HasFlag(kGUIFlagReleaseOnMove));
    content->ScrollToChild(row, true);
    Frame();
    Vector2 position;
    content->GetPosition(position);
    // The content moves by the opposite of the row's position, 300 to -300, well inside the lower
    // limit of -900.
    EXPECT_FLOAT_EQ(position.x, -300.0f);
    const std::vector<int> events = Events(content);
    // Nothing glides in a jump, so neither 52 nor 53 follows the 51. Code that waits for 53 to
    // learn that the content has stopped would not hear of it here.
    EXPECT_EQ(Count(events, 51), 1);
    EXPECT_EQ(Count(events, 52), 0);
    EXPECT_EQ(Count(events, 53), 0);
    content->ScrollToChild(list, true);   // not a child: ignored
}

TEST_F(GUIScrollTest, AutomaticContentSizeWaitsForTheUpdate)
{
    GUIMultiView* list = List(100, 100);
    list->SetAutoContentSize(true);
    Frame();
    GUIContentView* content = list->GetContentView();
    auto* row = Spawn<GUIView>(kGUITypeView);
    row->SetSize(400, 20);
    row->SetParent(content);
    // The row is placed by its centre, so it covers x from 0 to 400. Content of 400 in a window of
    // 100 gives the limit of -300 expected once the frames have run; until then the old limit of 0
    // stands.
    row->SetPositionXY(200, 10);
    Vector2 min;
    Vector2 max;
    content->GetLimits(min, max);
    EXPECT_FLOAT_EQ(min.x, 0.0f);
    Frame();
    Frame();
    content->GetLimits(min, max);
    EXPECT_FLOAT_EQ(min.x, -300.0f);
}

TEST_F(GUIScrollTest, ArrowsFadeByTheirConditions)
{
    GUIMultiView* list = List(100, 100);
    list->SetOrderType(kMultiViewOrderTop);
    list->SetContentSize(100, 100);
    list->AddVertScrollArrows(nullptr, 0, 1, 1, 1, 10, 0, -1);
    // Half a second lets any fade finish. Content as tall as the window leaves nothing to scroll
    // to, so the arrow must be fully clear.
    for (int i = 0; i < 30; ++i)
        Frame(1.0f / 60.0f);
    EXPECT_EQ(list->GetArrow(1)->GetAlpha(), 0.0f);
    list->SetContentSize(100, 1000);
    for (int i = 0; i < 15; ++i)
        Frame(1.0f / 60.0f);
    EXPECT_NEAR(list->GetArrow(1)->GetAlpha(), 1.0f, 1e-4f);   // a quarter of a second
    // The content still stands at its start, so there is nothing to reach on this arrow's side and
    // it stays clear.
    EXPECT_EQ(list->GetArrow(0)->GetAlpha(), 0.0f);
}

TEST_F(GUIScrollTest, VerticalBarShowsTheWindowOfTheContent)
{
    GUIMultiView* list = List(100, 100);
    list->SetOrderType(kMultiViewOrderTop);
    list->SetContentSize(100, 400);
    list->AddVertScrollBar(1, 1, 1, 1, kAnchorRight, 4, -2);
    Frame();
    GUIView* bar = list->GetVertScrollBar();
    ASSERT_NE(bar, nullptr);
    Vector2 position;
    bar->GetPosition(position);
    // The window shows 100 of 400 units, so the bar takes the same quarter of the list's height.
    // Its position is its centre, so -12.5 puts its upper end level with the anchor.
    EXPECT_FLOAT_EQ(bar->GetHeight(), 25.0f);
    EXPECT_FLOAT_EQ(position.y, -12.5f);   // at the upper end
    // In top order y may not go below 0, so -20 is past the start. The bar gets shorter, and its
    // centre moves with its height so that the upper end stays where it was.
    list->GetContentView()->SetPositionXY(0, -20);   // pulled beyond the start
    Frame();
    bar->GetPosition(position);
    EXPECT_LT(bar->GetHeight(), 25.0f);
    EXPECT_FLOAT_EQ(position.y, -bar->GetHeight() / 2.0f);
}
