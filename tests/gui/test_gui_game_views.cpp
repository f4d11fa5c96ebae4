// Game views, graph views and icon widgets drawing through a fake game facade.
#include <algorithm>

#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "fake_game_facade.h"
#include "gui_test_env.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUICarryingView.h"
#include "gui/GUICustomDraw.h"
#include "gui/GUIFaceListView.h"
#include "gui/GUIGraphView.h"
#include "gui/GUIGraphViewFinance.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIMultiViewTarnel.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUITrailView.h"

namespace {

// Runs the views that show game content against FakeGameFacade and the recording engine. Work
// handed to the game is checked as lines in game.calls, and what the views draw themselves as
// vertex lists or draws. A frame comes before the first DrawAll, and later changes are often drawn
// straight away. Positions reach the game in pixels, so at content scale 2 a view at 10, 20
// appears at 20, 40.
class GUIGameViewTest : public GUITest {
protected:
    // A view of the given type and size with its lower-left corner at (10, 20).
    template <typename T> T* View(int type, float width, float height)
    {
        auto* view = Spawn<T>(type);
        view->SetSize(width, height);
        view->SetPositionXY(10 + width / 2, 20 + height / 2);
        return view;
    }
    // Looks for the whole line anywhere in the log, so it says nothing about order; tests that
    // care about order compare calls itself.
    bool Called(const std::string& line) const
    {
        return std::find(game.calls.begin(), game.calls.end(), line) != game.calls.end();
    }
    // Built before SetUp makes the engine and destroyed after TearDown drops it, so g_pGUIGame is
    // valid for the engine's whole life.
    FakeGameFacade game;
};

} // namespace

TEST_F(GUIGameViewTest, MiniViewOpensASizedViewportAndClosesIt)
{
    MakeEngine(GUITestConfig(1, 2.0f));
    auto* view = Spawn<GUIMiniView>(kGUITypeMiniView);
    view->SetSize(103, 70);
    // At scale 2 the height 70 becomes 140, while 103 gives 206 and is cut to 204. The rotation of
    // 2 comes from the fake, and the scroll comes last.
    view->Setup(100, 200, 30, 1);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"open 1", "resize 3 204 140", "zoom 3 1", "rotate 3 2",
                                                    "scroll 3 100 200 30 0"}));
    // The viewport is closed when the view is removed, which takes the following frame.
    gui().DestroyObject(view);
    Frame();
    EXPECT_TRUE(Called("close 3"));
    game.calls.clear();
    auto* detached = Spawn<GUIMiniView>(kGUITypeMiniView);
    detached->Setup(0, 0, 0, 0);
    detached->Refresh();
    EXPECT_EQ(game.calls.back(), "rotate 3 2");   // a centre of 0, 0, 0 only turns
    // With -1 the view lets go of its viewport, so removing it closes nothing.
    detached->SetDrawView(-1);
    gui().DestroyObject(detached);
    Frame();
    EXPECT_FALSE(Called("close 3"));
    // A viewport number of -1 counts as a failed open and is logged.
    game.nextViewport = -1;
    Spawn<GUIMiniView>(kGUITypeMiniView)->Setup(1, 1, 1, 0);
    EXPECT_TRUE(log.Contains("GUIMiniView: Unable to allocate draw view"));
}

TEST_F(GUIGameViewTest, SimpleMiniViewFitsAndCentres)
{
    auto* view = View<GUISimpleMiniView>(kGUITypeSimpleMiniView, 100, 50);
    // The square image is scaled to the longer side, 100 * 1.12 = 112, and centred: (100 - 112) /
    // 2 = -6 across and (50 - 112) / 2 = -31 down.
    view->FitImage(true, false, 96, 96, 1.12f);
    EXPECT_NEAR(view->GetFittedSize().x, 112.0f, 1e-3f);
    EXPECT_NEAR(view->GetFitOffset().x, -6.0f, 1e-3f);
    EXPECT_NEAR(view->GetFitOffset().y, -31.0f, 1e-3f);
    view->SetDrawView(4);
    view->SetActive(true);
    view->FitImageById(true, false, 96, 96);
    Frame();
    gui().DrawAll();
    EXPECT_TRUE(game.calls.empty());   // region mode without a region: only the base view
    view->SetRegion(1);
    gui().DrawAll();
    // This fit has no extra factor: 100 x 100, with y at 20 + (50 - 100) / 2 = -5.
    EXPECT_TRUE(Called("region 4 1 10 -5 100 100"));
}

TEST_F(GUIGameViewTest, PreviewAndCustomDraw)
{
    DataTexture texture;
    auto* custom = View<GUICustomDraw>(kGUITypeCustomDraw, 20, 20);
    custom->SetTexture(&texture, 0, false, true);
    auto* preview = View<GUIPreviewView>(kGUITypePreviewView, 64, 32);
    preview->SetPreview(true, 0, 0);
    preview->SetMasterAlpha(0.0f);
    Frame();
    gui().DrawAll();
    EXPECT_TRUE(engine->draws.empty());
    // The game is asked to draw the preview even at master alpha 0; the alpha is passed on as the
    // last number.
    EXPECT_EQ(game.calls, (std::vector<std::string>{"preview 10 20 64 32 64 32 0"}));
}

TEST_F(GUIGameViewTest, RideGraphGridAndCurve)
{
    // The graph gets pointers to count and current and reads them at each draw, so the changes
    // further down show without another SetData. These locals must outlive the draws.
    uint16_t count = 100;
    uint16_t current = 40;
    // The arrays are filled to full capacity because the later draw reads that many samples.
    std::vector<uint8_t> velocity(kGraphSampleCapacity, 50);
    std::vector<int8_t> none(kGraphSampleCapacity, 0);
    std::vector<uint8_t> altitude(kGraphSampleCapacity, 0);
    GUIRideMeasurement data{&count, &current, none.data(), none.data(), velocity.data(), altitude.data()};
    auto* graph = View<GUIGraphView>(kGUITypeGraphView, 160, 100);
    graph->SetData(&data);
    // 160 / 16 + 1 = 11 vertical lines and 100 / 100 + 1 = 2 horizontal ones.
    graph->SetGridSpacing(16, 100);
    graph->SetKind(-1);
    Frame();
    gui().DrawAll();
    EXPECT_TRUE(engine->draws.size() <= 1u);
    EXPECT_TRUE(engine->vertLists.empty());
    graph->SetKind(kGraphVelocity);
    gui().DrawAll();
    // 11 vertical and 2 horizontal grid lines, then 99 segments.
    ASSERT_EQ(engine->vertLists.size(), 11u + 2u + 99u);
    EXPECT_EQ(engine->vertColours[0][1], GUIGraphView::kBrightGridColour[1]);
    EXPECT_EQ(engine->vertColours[1][1], GUIGraphView::kGridColour[1]);
    // Entries 0 to 12 are the grid, so 13 is the curve's first segment; its y is measured from the
    // view's lower edge at 20.
    const std::vector<float>& first = engine->vertLists[13];
    EXPECT_NEAR(first[1] - 20.0f, 22.3694f, 1e-3f);
    EXPECT_EQ(engine->vertColours[13 + 40][0], 1.0f);   // segment 40 white
    EXPECT_EQ(engine->vertColours[13 + 41][0], 0.5f);   // segment 41 grey
    EXPECT_EQ(graph->GetCurrentX(), 40);
    // A record past its room is read within it: 4,800 samples, the index at most 4,800.
    count = 65535;
    current = 65535;
    // vertColours is not cleared, so from here its indices no longer match those of vertLists.
    engine->vertLists.clear();
    gui().DrawAll();
    EXPECT_EQ(engine->vertLists.size(), 11u + 2u + 4799u);
    EXPECT_EQ(graph->GetCurrentX(), kGraphSampleCapacity);
}

TEST_F(GUIGameViewTest, FinanceHistoryLinesShadowsAndMarker)
{
    int32_t values[kGraphSamples];
    // Entries without a value hold kGraphMoneyNone, so five values make four segments.
    std::fill(values, values + kGraphSamples, kGraphMoneyNone);
    for (int i = 0; i < 5; ++i)
        values[i] = 100 * i;
    auto* graph = View<GUIGraphViewFinance>(kGUITypeGraphViewFinance, 200, 100);
    graph->SetValueHistory(values);
    graph->SetValueRange(0, 1000);
    Frame();
    gui().DrawAll();
    // 4 shadow segments, the black marker, 4 white segments, the white marker.
    ASSERT_EQ(engine->vertLists.size(), 10u);
    EXPECT_EQ(engine->vertColours[0][0], 0.0f);
    // Index 4 is the black marker, after the four shadows; the white segments start at 5.
    EXPECT_EQ(engine->vertLists[4].size(), 12u);
    EXPECT_EQ(engine->vertColours[5][0], 1.0f);
    // 10 + 200 = 210: the history runs from right to left.
    EXPECT_FLOAT_EQ(engine->vertLists[0][0], 210.0f);   // entry 0 at the right end
    // One remaining value makes no segment, and the marker is dropped along with the lines.
    values[1] = kGraphMoneyNone;
    values[2] = kGraphMoneyNone;
    values[3] = kGraphMoneyNone;
    values[4] = kGraphMoneyNone;
    engine->vertLists.clear();
    gui().DrawAll();
    EXPECT_TRUE(engine->vertLists.empty());
}

TEST_F(GUIGameViewTest, IconButtonsAnimateAndMeasureTheirFrame)
{
    MakeEngine(GUITestConfig(1, 2.0f));
    // The fake ignores icon pointers, so any non-null address will do as a handle; it must not be
    // read as a GameIcon.
    const GameIcon* icon = reinterpret_cast<const GameIcon*>(&game);
    auto* button = View<GUIButtonTarnelDraw>(kGUITypeButtonTarnelDraw, 40, 40);
    button->SetImageList(icon, false);
    // The index wraps around the icon's frame count: 5 % 4 = 1.
    button->SetImageIndex(5);   // frame 1 of 4
    button->SetSelected(true);
    // Animation time comes from the game's frame time and not from Frame's dt; 0.2 moves it on by
    // 0.05, and clearing the selection takes it back to 0.
    game.frameTime = 0.2f;
    Frame();
    EXPECT_FLOAT_EQ(button->GetAnimationTime(), 0.05f);
    button->SetSelected(false);
    Frame();
    EXPECT_FLOAT_EQ(button->GetAnimationTime(), 0.0f);
    game.calls.clear();
    gui().DrawAll();
    // Frame 1 is 50 x 20: 50 x 20 pixels at S = 2, centred across the 80-pixel button at x 20.
    EXPECT_EQ(game.calls, (std::vector<std::string>{"background 0", "opacity 255", "icon 0 35 40 50 20"}));
    button->SetImageList(icon, true);
    button->SetLayoutStyle(2);
    game.calls.clear();
    gui().DrawAll();
    // Style 2 draws from the button's corner at 1.5 times its 80 pixels.
    EXPECT_EQ(game.calls.back(), "icon 0 20 40 120 120");
}

TEST_F(GUIGameViewTest, SpriteViewsDrawThroughTheGame)
{
    MakeEngine(GUITestConfig(1, 2.0f));
    auto* tarnel = View<GUIMultiViewTarnel>(kGUITypeMultiViewTarnel, 10, 10);
    // The game takes the frame as a byte, so 258 arrives as 258 - 256 = 2.
    tarnel->SetImageIndex(258);
    tarnel->SetRemapColours(3, 40, 5);
    auto* carrying = View<GUICarryingView>(kGUITypeCarryingView, 10, 10);
    carrying->SetItem(7, 4, 2);   // style 2: base view only
    auto* trail = View<GUITrailView>(kGUITypeTrailView, 20, 20);
    trail->SetImage(9, 1, 6);
    trail->SetMasterAlpha(0.5f);
    Frame();
    gui().DrawAll();
    EXPECT_TRUE(Called("frame 2"));
    EXPECT_TRUE(Called("remap 3 40 5"));
    EXPECT_FALSE(Called("itemPlain 7 4 20 40 32 20"));
    // 0.5 * 255 = 127.5, cut to 127.
    EXPECT_TRUE(Called("opacity 127"));
    EXPECT_TRUE(Called("marker 9 1 18 42 48 30"));
}

TEST_F(GUIGameViewTest, FaceListOverlapsFaces)
{
    MakeEngine(GUITestConfig(1, 2.0f));
    DataTexture ui;
    MakeGridTexture(ui, 64, 64, 8, 8);
    // The fake hands this texture out as resource set 3, which is where the face list gets its
    // images.
    game.uiTexture = &ui;
    auto* faces = View<GUIFaceListView>(kGUITypeFaceListView, 20, 20);
    // A clear view colour hides the view's own image but not the faces, so each recorded origin
    // belongs to a face.
    faces->SetColourRGBA(1, 1, 1, 0);
    faces->SetFaceCount(3);
    // The list has room for 64 faces, 0 to 63, so index 64 is one past the end.
    faces->SetFace(64, 1);   // ignored
    Frame();
    gui().DrawAll();
    ASSERT_EQ(engine->faceOrigins.size(), 3u);
    EXPECT_FLOAT_EQ(engine->faceOrigins[0], 20.0f);
    // The faces start 22 pixels apart: 20, 42, 64.
    EXPECT_FLOAT_EQ(engine->faceOrigins[1], 42.0f);
    EXPECT_FLOAT_EQ(engine->faceOrigins[2], 64.0f);
    faces->SetFaceCount(99);
    EXPECT_EQ(faces->GetFaceCount(), 64);
}
