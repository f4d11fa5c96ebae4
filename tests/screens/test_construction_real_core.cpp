// The construction screens over a real core: the application manager with
// the HUD, a built-in scenario played as a park game, and the player's taps
// on the park and on the tools' windows: land raised and lowered, water
// raised, scenery placed and removed, footpaths and a queue laid. What the
// taps did is read back from the map. Frames are driven by the test with a
// fixed dt.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../hud/hud_test_env.h"
#include "core/base/draw_seam.h"
#include "core/base/draw_target.h"
#include "core/base/facade_calls.h"
#include "core/base/file_system.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park/research.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_construction.h"
#include "core/text/text_format.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/map_element.h"
#include "core/world/paths.h"
#include "draw/sprite.h"
#include "draw/viewport.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonText.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUIText.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelInterface.h"
#include "hud/framework/AppManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudScreen.h"
#include "hud/huds/HudGame.h"
#include "real_core_env.h"
#include "real_core_env.h"
#include "screens/common/ToolWidgets.h"
#include "screens/construction/HudPath.h"
#include "screens/construction/HudRide.h"
#include "screens/construction/HudScenery.h"
#include "screens/construction/LoPathConstruction.h"
#include "screens/construction/LoRideConstruction.h"
#include "screens/construction/LoRideDesignPlace.h"
#include "screens/construction/LoRideSelector.h"
#include "screens/construction/LoScenerySelector.h"
#include "screens/construction/LoTerraform.h"
#include "screens/controls/LoTextSelector.h"
#include "screens/controls/LoWarning.h"
#include "screens/editors/LoRideDesign.h"
#include "screens/info/LoInfoRide.h"

namespace fs = std::filesystem;

namespace {
constexpr int kFrameLimit = 20000;

// The elements of a tile that match, ghosts apart.
int CountOnTile(int32_t x, int32_t y, MapElementType type, bool ghosts)
{
    MapElement* element = MapGetFirstElement(x, y);
    int count = 0;
    for (; element != nullptr; ++element) {
        if (element->GetType() == type && element->IsPreview() == ghosts)
            ++count;
        if (element->IsLastOfTile())
            break;
    }
    return count;
}

// Every ghost on the map.
int GhostsOnMap()
{
    int ghosts = 0;
    for (int32_t y = 0; y < kMapUnitsEnd; y += kMapTileUnits)
        for (int32_t x = 0; x < kMapUnitsEnd; x += kMapTileUnits)
            for (MapElementType type : {MapElementType::Footpath, MapElementType::Track, MapElementType::SmallScenery,
                                        MapElementType::Entrance, MapElementType::Wall, MapElementType::LargeScenery,
                                        MapElementType::Banner})
                ghosts += CountOnTile(x, y, type, true);
    return ghosts;
}

class ConstructionOnARealCore : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(QUARNBY_TEST_TMP) / "screens" / "construction" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root / "docs");
        m_engine = std::make_unique<DocsFolderEngine>(Screen(), (m_root / "docs").string());
        AppManagerConfig config;
        config.createHud = &HudManagerCreate;
        m_app = std::make_unique<AppManager>(config);
        m_app->OnBecomeActive();
        ASSERT_TRUE(RunUntil([] { return g_pGameManager->GetStatus()->state == kTarnelStateTitlePark; }));
        g_pHudManager->StartScenario("Quarnby Common.sea", CoreFolderGameData);
        ASSERT_TRUE(RunUntil([] { return g_pGameManager->GetStatus()->state == kTarnelStateParkGame; }));
        Frames(10);
        // A new player's cloud saving is on, and no cloud store can be
        // reached: the dialog that says so goes at a tap.
        if (HudLayout* dialog = Open(kLayoutDialog)) {
            Vector2 min;
            Vector2 max;
            dialog->GetRootObject()->GetBounds(min, max, false);
            Tap({(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f});
        }
        ASSERT_EQ(Open(kLayoutDialog), nullptr);
        // The main bars take the touches near them, which on this small
        // screen is most of the park: the tools here are tested without them.
        g_pHudGame->CloseMainBars();
        ASSERT_TRUE(RunUntil([] {
            const HudLayoutManager* layouts = g_pHudManager->GetLayoutManager();
            return layouts->FindType(kLayoutMain01) == nullptr && layouts->FindType(kLayoutMain02) == nullptr;
        }));
        // The touch interface: taps select and a second tap on the same place builds.
        g_pGameManager->SetTouchScreenUIOn(true);
        g_pHudManager->SetPointerInterface(false);
    }
    void TearDown() override
    {
        m_app.reset();
        SpriteFileUnload();
        m_engine.reset();
    }

    // The test screen; a fixture may want room for larger windows.
    virtual BEConfig Screen() const { return HudTestConfig(); }

    void Frame(float dt = 1.0f / 60.0f) { m_engine->Update(dt); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    bool RunUntil(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < kFrameLimit && !done(); ++frame)
            Frame();
        return done();
    }
    static HudLayout* Open(int type)
    {
        HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
        HudLayout* layout = layouts != nullptr ? layouts->FindType(type) : nullptr;
        return layout != nullptr && !layout->IsClosed() ? layout : nullptr;
    }
    void Tap(const Vector2& at)
    {
        const int slot = m_engine->TouchAddPosition(&at, -1);
        Frame();
        m_engine->TouchRemovePosition(slot);
        Frame();
    }
    void Release(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        g_pHudManager->OnGUIEvent(object, kGUIEventPressed);
        g_pHudManager->OnGUIEvent(object, kGUIEventReleased);
        Frame();
    }
    // The screen point (pixels, y up) of the centre of a tile at its surface.
    static Vector2 TileOnScreen(int32_t tileX, int32_t tileY)
    {
        const MapElement* surface = MapGetSurfaceElement(tileX * 32, tileY * 32);
        const int32_t z = surface != nullptr ? surface->BaseZ() : 0;
        float x = 0.0f, y = 0.0f;
        g_pGameManager->MapToScreen(0, tileX * 32 + 16, tileY * 32 + 16, z, &x, &y);
        return {x, y};
    }
    // A tile holding its land and nothing else.
    static bool OnlyLand(int32_t x, int32_t y)
    {
        const MapElement* first = MapGetFirstElement(x * 32, y * 32);
        return first != nullptr && first == MapGetSurfaceElement(x * 32, y * 32) && first->IsLastOfTile();
    }
    // A tile of the park near the middle of the view whose land is bare,
    // flat and dry: nothing but its surface.
    bool FindBareTile(int32_t& tileX, int32_t& tileY)
    {
        const PickResult* centre = g_pGameManager->PickAtScreenPoint(0, 240.0f, 160.0f, 528393);
        if (centre == nullptr || centre->state <= 0)
            return false;
        for (int ring = 0; ring < 16; ++ring)
            for (int dy = -ring; dy <= ring; ++dy)
                for (int dx = -ring; dx <= ring; ++dx) {
                    const int32_t x = centre->x / 32 + dx;
                    const int32_t y = centre->y / 32 + dy;
                    const MapElement* surface = MapGetSurfaceElement(x * 32, y * 32);
                    if (!OnlyLand(x, y) || (surface->data[3] & kOwnershipOwned) == 0 || SurfaceSlope(*surface) != 0 ||
                        SurfaceWaterLevel(*surface) != 0 || m_aTaken.count(y * kMapTilesPerSide + x) != 0)
                        continue;
                    // Nor may a tree on the tiles in front of it stand over it on the screen.
                    bool clear = true;
                    for (int32_t front = 1; front <= 2; ++front)
                        clear = clear && OnlyLand(x + front, y) && OnlyLand(x, y + front) && OnlyLand(x + front, y + front);
                    if (!clear)
                        continue;
                    // The pick at its screen point must land on it.
                    const Vector2 at = TileOnScreen(x, y);
                    const PickResult* pick = g_pGameManager->PickAtScreenPoint(0, at.x, at.y, 528393);
                    if (pick != nullptr && pick->state > 0 && pick->x / 32 == x && pick->y / 32 == y &&
                        !g_pHudManager->GetLayoutManager()->IsPointOverLayout(at)) {
                        tileX = x;
                        tileY = y;
                        m_aTaken.insert(y * kMapTilesPerSide + x);
                        return true;
                    }
                }
        return false;
    }

    std::set<int32_t> m_aTaken;   // tiles a test has had already
    fs::path m_root;
    LogCapture m_log;
    std::unique_ptr<DocsFolderEngine> m_engine;
    std::unique_ptr<AppManager> m_app;
};
} // namespace

TEST_F(ConstructionOnARealCore, TheTerraformWindowRaisesAndLowersLandAndRaisesWater)
{
    auto* window = static_cast<LoTerraform*>(g_pHudManager->GetLayoutManager()->Create(kLayoutTerraform, false));
    ASSERT_NE(window, nullptr);
    window->SetTab(kTerraLand, 0, 0);
    Frame();
    int32_t x = 0, y = 0;
    ASSERT_TRUE(FindBareTile(x, y));
    const int before = MapGetSurfaceElement(x * 32, y * 32)->baseHeight;
    const int64_t cash = g_pGameManager->GetStatus()->cash;
    Tap(TileOnScreen(x, y));
    ASSERT_TRUE(window->HasPosition());
    EXPECT_EQ(window->GetTileX(), x);
    EXPECT_EQ(window->GetTileY(), y);
    ASSERT_TRUE(ToolShown(window->GetSlot(kTerraSlotRaise)));
    Release(window->GetSlot(kTerraSlotRaise));
    EXPECT_EQ(MapGetSurfaceElement(x * 32, y * 32)->baseHeight, before + 2);
    EXPECT_LT(g_pGameManager->GetStatus()->cash, cash);
    Release(window->GetSlot(kTerraSlotLower));
    Release(window->GetSlot(kTerraSlotLower));
    EXPECT_EQ(MapGetSurfaceElement(x * 32, y * 32)->baseHeight, before - 2);

    // Water over the lowered tile.
    Release(window->GetTabButton(kTerraWater));
    ASSERT_EQ(window->GetTab(), kTerraWater);
    Tap(TileOnScreen(x, y));
    ASSERT_TRUE(window->HasPosition());
    Release(window->GetSlot(kTerraSlotRaise));
    EXPECT_GT(SurfaceWaterLevel(*MapGetSurfaceElement(x * 32, y * 32)), 0) << "no water on the tile";
    g_pHudManager->GetLayoutManager()->CloseType(kLayoutTerraform);
    Frame();
    EXPECT_EQ(Open(kLayoutTerraform), nullptr);
}

TEST_F(ConstructionOnARealCore, SceneryIsPlacedByTwoTapsAndRemovedInRemoveMode)
{
    int32_t x = 0, y = 0;
    ASSERT_TRUE(FindBareTile(x, y));
    g_pHudGame->OpenScenery();
    HudScenery* scenery = g_pHudScenery;
    ASSERT_NE(scenery, nullptr);
    auto* window = static_cast<LoScenerySelector*>(Open(kLayoutScenerySelector));
    ASSERT_NE(window, nullptr);
    ASSERT_GT(window->GetItemCount(), 0);
    // A small item of the first tab that stands on the ground.
    int item = -1;
    for (int tab = 0; tab < window->GetTabButtonCount() && item < 0; ++tab) {
        window->SwitchTab(tab);
        for (int i = 0; i < window->GetItemCount() && item < 0; ++i) {
            window->SelectItem(i);
            if (scenery->m_uKind == 0 && scenery->m_bQuarter == 0)
                item = i;
        }
    }
    ASSERT_GE(item, 0);
    const Vector2 at = TileOnScreen(x, y);
    Tap(at);
    ASSERT_TRUE(scenery->m_bValid) << "no ghost at tile " << x << ", " << y;
    EXPECT_EQ(CountOnTile(x * 32, y * 32, MapElementType::SmallScenery, true), 1);
    Tap(at);
    EXPECT_EQ(CountOnTile(x * 32, y * 32, MapElementType::SmallScenery, false), 1);

    // Remove mode: a tap picks the item, a second tap on it removes it.
    ToolToggle(window->GetSlot(kScenerySlotRemove), false);
    Release(window->GetSlot(kScenerySlotRemove));
    ASSERT_TRUE(scenery->m_bRemove);
    Tap(at);
    EXPECT_TRUE(scenery->m_bRemovalTarget);
    Tap(at);
    EXPECT_EQ(CountOnTile(x * 32, y * 32, MapElementType::SmallScenery, false), 0);

    // Back to placing: a ghost, then the tool ends and takes it away.
    ToolToggle(window->GetSlot(kScenerySlotRemove), true);
    Release(window->GetSlot(kScenerySlotRemove));
    Tap(at);
    EXPECT_EQ(CountOnTile(x * 32, y * 32, MapElementType::SmallScenery, true), 1);
    g_pHudGame->CloseScenery();
    Frame();
    EXPECT_EQ(GhostsOnMap(), 0);
}

TEST_F(ConstructionOnARealCore, APathAndAQueueAreLaidTileByTileWithThePointer)
{
    // The pointer: hovering moves the cursor, a click builds there.
    g_pGameManager->SetTouchScreenUIOn(false);
    g_pHudManager->SetPointerInterface(false);
    int32_t x = 0, y = 0;
    ASSERT_TRUE(FindBareTile(x, y));
    g_pHudGame->OpenPath();
    ASSERT_NE(g_pHudPath, nullptr);
    auto* window = static_cast<LoPathConstruction*>(Open(kLayoutPathConstruction));
    ASSERT_NE(window, nullptr);
    const Vector2 at = TileOnScreen(x, y);
    m_engine->SetPointer(at);
    Frames(2);
    EXPECT_EQ(CountOnTile(x * 32, y * 32, MapElementType::Footpath, true), 1);
    Tap(at);
    EXPECT_EQ(CountOnTile(x * 32, y * 32, MapElementType::Footpath, false), 1);

    // The queue kind, on the next bare tile. The kind's button also offers
    // the queue styles in a selector, which is left as it is.
    g_pHudManager->OnGUIEvent(window->GetSlot(kPathSlotQueueType), kGUIEventPressed);
    g_pHudManager->OnGUIEvent(window->GetSlot(kPathSlotQueueType), kGUIEventReleased);
    Frame();
    ASSERT_FALSE(window->IsFootpathKind());
    HudCloseType(kLayoutTarnelButtonSelector);
    ASSERT_TRUE(RunUntil([] { return g_pHudManager->GetLayoutManager()->FindType(kLayoutTarnelButtonSelector) == nullptr; }));
    int32_t qx = 0, qy = 0;
    ASSERT_TRUE(FindBareTile(qx, qy));
    const Vector2 queue = TileOnScreen(qx, qy);
    m_engine->SetPointer(queue);
    Frames(2);
    Tap(queue);
    MapElement* laid = MapTileFind(qx * 32, qy * 32, [](const MapElement& element) {
        return element.GetType() == MapElementType::Footpath && !element.IsPreview();
    });
    ASSERT_NE(laid, nullptr);
    EXPECT_NE(laid->typeAndDirection & kPathFlagQueue, 0) << "not a queue";
    // Away from the park the ghost goes; the tool's end leaves none.
    g_pHudGame->ClosePath();
    Frame();
    EXPECT_EQ(GhostsOnMap(), 0);
}

// The pointer over land where no path may go says why, and offers no build.
TEST_F(ConstructionOnARealCore, APointerOverLandRefusedToAPathSaysWhy)
{
    g_pGameManager->SetTouchScreenUIOn(false);
    g_pHudManager->SetPointerInterface(false);
    int32_t x = 0, y = 0;
    ASSERT_TRUE(FindBareTile(x, y));
    MapGetSurfaceElement(x * 32, y * 32)->data[3] = 0;   // land the park has sold
    g_pHudGame->OpenPath();
    ASSERT_NE(g_pHudPath, nullptr);
    m_engine->SetPointer(TileOnScreen(x, y));
    Frames(2);
    auto* warning = static_cast<LoWarning*>(Open(kLayoutWarning));
    ASSERT_NE(warning, nullptr) << "the refusal is told";
    char notOwned[256];
    TextFormat(kTextLandNotOwned, notOwned, sizeof notOwned, nullptr);
    EXPECT_NE(std::string(warning->GetText()->GetText()).find(notOwned), std::string::npos)
        << warning->GetText()->GetText();
    EXPECT_FALSE(g_pHudPath->IsCursorValid());
    Tap(TileOnScreen(x, y));
    EXPECT_EQ(CountOnTile(x * 32, y * 32, MapElementType::Footpath, true), 0);
}

TEST_F(ConstructionOnARealCore, InTileModeTwoTapsLayAPathAndTwoMoreTakeItAway)
{
    int32_t x = 0, y = 0;
    ASSERT_TRUE(FindBareTile(x, y));
    g_pHudGame->OpenPath();
    auto* window = static_cast<LoPathConstruction*>(Open(kLayoutPathConstruction));
    ASSERT_NE(window, nullptr);
    const Vector2 at = TileOnScreen(x, y);
    auto paths = [&](bool ghosts) { return CountOnTile(x * 32, y * 32, MapElementType::Footpath, ghosts); };
    // The first tap selects the tile and shows the new path as a ghost,
    // which offers building it, not removing it.
    Tap(at);
    EXPECT_EQ(paths(true), 1);
    EXPECT_EQ(g_pHudPath->IsInputAvailable(kPathInputBuild), kPathOffered);
    EXPECT_EQ(g_pHudPath->IsInputAvailable(kPathInputRemove), 0);
    Tap(at);
    EXPECT_EQ(paths(false), 1) << "the second tap builds";
    // On a standing path the second tap removes it.
    Tap(at);
    EXPECT_EQ(g_pHudPath->IsInputAvailable(kPathInputRemove), kPathOffered);
    Tap(at);
    EXPECT_EQ(paths(false), 0);
    g_pHudGame->ClosePath();
    Frame();
    EXPECT_EQ(GhostsOnMap(), 0);
}

namespace {
// A coaster's circuit on the flat common south of the walk: the station runs
// west from tile (60, 78) and the turns go north, so the loop lies between
// rows 75 and 78; the entrance and exit stand south of the station.
constexpr int32_t kStationX = 60;
constexpr int32_t kStationY = 78;
constexpr int kMineTrainType = 17;   // "Mine Train Coaster", among the scenario's rides
constexpr int kMouseCoasterType = 54; // "Steel Mouse Coaster", with a built-in design
// The station's track types.
constexpr int kTrackStationFront = 1;
constexpr int kTrackStationRear = 2;
constexpr int kTrackStationMiddle = 3;

class CoasterOnARealCore : public ConstructionOnARealCore {
protected:
    // Room for the ride windows beside the park.
    BEConfig Screen() const override { return HudTestConfig(1280, 720); }
    void SetUp() override
    {
        ConstructionOnARealCore::SetUp();
        if (HasFatalFailure())
            return;
        // The scenario's research has not begun: the test invents its rides.
        for (int type = 0; type < kRideTypeTotal; ++type)
            for (const uint8_t* slot = RideTypeObjectList(type); slot != nullptr && *slot != 255; ++slot)
                ResearchMarkInvented(ResearchRideItem(type, *slot), 0);
        const MapElement* surface = MapGetSurfaceElement(kStationX * 32, kStationY * 32);
        g_pGameManager->ScrollViewportTo(0, (kStationX - 4) * 32, (kStationY - 2) * 32, surface->BaseZ(), 0);
        Frames(2);
    }

    LoRideConstruction* Construction() { return static_cast<LoRideConstruction*>(Open(kLayoutRideConstruction)); }
    // A button of the construction window, and the step it made.
    void Press(int control)
    {
        LoRideConstruction* window = Construction();
        ASSERT_NE(window, nullptr) << "control " << control;
        Release(window->GetControl(control));
        ASSERT_NE(g_pHudRide, nullptr);
        EXPECT_GE(g_pHudRide->Status().result, 0) << "control " << control << ": " << g_pHudRide->Status().errorText;
    }
    void Build(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            Press(kConsBuild);
    }
    // The ride tool's window for a ride type: its tab, then its entry.
    void ChooseRideType(int rideType)
    {
        auto* selector = static_cast<LoRideSelector*>(Open(kLayoutRideSelector));
        ASSERT_NE(selector, nullptr);
        for (int tab = 0; tab < selector->GetTabButtonCount(); ++tab) {
            Release(selector->GetSlot(kSelSlotTab0 + tab));
            for (int entry = 0; entry < selector->GetEntryCount(); ++entry) {
                Release(selector->GetEntryButton(entry));
                if (g_pHudRide->GetChosenRideType() == rideType)
                    return;
            }
        }
        FAIL() << "no entry of ride type " << rideType;
    }
    // The ride tool on a ride type, past its list of designs: the construction window of a new ride.
    void BuildCustom(int rideType)
    {
        g_pHudGame->OpenRide(1);
        Frame();
        ASSERT_NO_FATAL_FAILURE(ChooseRideType(rideType));
        Release(static_cast<LoRideSelector*>(Open(kLayoutRideSelector))->GetSlot(kSelSlotBuild));
        if (auto* designs = static_cast<LoRideDesign*>(Open(kLayoutRideDesign)))
            Release(designs->GetCustomButton());
        ASSERT_NE(Construction(), nullptr);
    }
    static MapElement* TrackOn(int32_t tileX, int32_t tileY, int trackType, bool ghost = false)
    {
        return MapTileFind(tileX * 32, tileY * 32, [&](const MapElement& element) {
            return element.GetType() == MapElementType::Track && element.IsPreview() == ghost &&
                   (trackType < 0 || element.track.trackType == trackType);
        });
    }
    // Footpath tiles laid with the pointer, one click a tile.
    void LayPath(const std::vector<std::pair<int32_t, int32_t>>& tiles)
    {
        for (const auto& [x, y] : tiles) {
            const Vector2 at = TileOnScreen(x, y);
            m_engine->SetPointer(at);
            Frames(2);
            Tap(at);
            ASSERT_NE(MapTileFind(x * 32, y * 32, [](const MapElement& element) {
                return element.GetType() == MapElementType::Footpath && !element.IsPreview();
            }), nullptr) << "no path on " << x << ", " << y;
        }
    }
};
} // namespace

TEST_F(CoasterOnARealCore, ACoasterIsBuiltThroughTheScreensTestedOpenedAndRidden)
{
    const int64_t cash = g_pGameManager->GetStatus()->cash;
    // The tool bar's rides button: the ride tool with its selector.
    g_pHudGame->OpenRide(1);
    Frame();
    ASSERT_NO_FATAL_FAILURE(ChooseRideType(kMineTrainType));
    auto* selector = static_cast<LoRideSelector*>(Open(kLayoutRideSelector));
    Release(selector->GetSlot(kSelSlotBuild));
    // An entry with designs first opens their list, whose custom-design
    // button builds the player's own.
    if (Construction() == nullptr) {
        auto* designs = static_cast<LoRideDesign*>(Open(kLayoutRideDesign));
        ASSERT_NE(designs, nullptr);
        EXPECT_FALSE(designs->IsManager());
        Release(designs->GetCustomButton());
        EXPECT_EQ(Open(kLayoutRideDesign), nullptr);
    }
    ASSERT_NE(Construction(), nullptr);
    EXPECT_EQ(Construction()->GetLayoutKind(), kLayoutKindFullTrack);
    const int ride = g_pHudRide->Status().rideIndex;

    // A tap chooses where the station begins: its front, as a ghost.
    Tap(TileOnScreen(kStationX, kStationY));
    ASSERT_NE(TrackOn(kStationX, kStationY, kTrackStationFront, true), nullptr);
    ASSERT_EQ(TrackOn(kStationX, kStationY, -1), nullptr) << "only a ghost so far";
    // Three platform pieces, a chained lift over one tile's rise, the drop,
    // two turns to the north (the ride type's turns over two tiles: it draws
    // no turn within one), the straight back and two turns home.
    Build(3);
    Press(kConsStraight);
    Press(kConsUp1);
    Press(kConsChain);
    Build();
    Press(kConsFlat);
    Build();
    Press(kConsDown1);
    Build();
    Press(kConsFlat);
    Build();
    Press(kConsLeft1);
    Build(2);
    Press(kConsStraight);
    // While pieces are chosen the special pieces are offered.
    Frame();
    EXPECT_GT(g_pHudRide->Status().specialPieces.count, 0);
    EXPECT_TRUE(ToolShown(Construction()->GetSlot(kConsSlotSpecialBar)));
    Build(7);
    Press(kConsLeft1);
    Build(2);
    EXPECT_NE(TrackOn(kStationX, kStationY, kTrackStationRear), nullptr);
    EXPECT_NE(TrackOn(kStationX - 1, kStationY, kTrackStationMiddle), nullptr);
    EXPECT_NE(TrackOn(kStationX - 2, kStationY, kTrackStationFront), nullptr);
    const MapElement* lift = TrackOn(kStationX - 3, kStationY, -1);
    ASSERT_NE(lift, nullptr);
    EXPECT_TRUE(lift->TrackHasChainLift()) << "the climb has its chain";
    EXPECT_LT(g_pGameManager->GetStatus()->cash, cash);

    // The entrance and the exit beside the station.
    Press(kConsEntrance);
    ASSERT_TRUE(g_pHudRide->IsPlacingEntranceOrExit());
    Tap(TileOnScreen(kStationX, kStationY + 1));
    Build();
    Tap(TileOnScreen(kStationX - 2, kStationY + 1));
    Build();
    const RideRecord* record = RideGet(ride);
    ASSERT_NE(record, nullptr);
    EXPECT_NE(record->stationEntrances[0], kRideTileNull);
    EXPECT_NE(record->stationExits[0], kRideTileNull);
    // With the circuit closed there is no piece to choose: no special bar.
    Frame();
    EXPECT_EQ(g_pHudRide->Status().specialPieces.count, 0);
    EXPECT_FALSE(ToolShown(Construction()->GetSlot(kConsSlotSpecialBar)));
    // Closing the window ends the tool and takes the last ghost away.
    Release(Construction()->GetSlot(kWindowClose));
    Frame();
    EXPECT_EQ(g_pHudRide, nullptr);
    EXPECT_EQ(g_pHudManager->GetToolMode(), kToolModeNone);
    EXPECT_EQ(GhostsOnMap(), 0);

    // The ride's window opens as the tool ends; its state button starts the
    // test run, and once the run is done it opens the ride.
    auto* window = static_cast<LoInfoRide*>(Open(kLayoutInfoRide));
    ASSERT_NE(window, nullptr) << "the ride's window did not open";
    Frame();
    Release(window->GetSlot(kSlotState));
    EXPECT_EQ(RideGet(ride)->status, kRideStatusTesting);
    ASSERT_TRUE(RunUntil([&] { return (RideGet(ride)->lifecycleFlags & kRideFlagTested) != 0; }))
        << "the test run never came round";
    Release(window->GetSlot(kSlotState));
    EXPECT_EQ(RideGet(ride)->status, kRideStatusOpen);
    HudCloseType(kLayoutInfoRide);
    Frame();

    // A walk from the park's path round the west of the circuit to the
    // station's south side, past the exit, and a queue to the entrance.
    g_pGameManager->SetTouchScreenUIOn(false);
    g_pHudManager->SetPointerInterface(false);
    g_pHudGame->OpenPath();
    auto* paths = static_cast<LoPathConstruction*>(Open(kLayoutPathConstruction));
    ASSERT_NE(paths, nullptr);
    std::vector<std::pair<int32_t, int32_t>> walk;
    for (int32_t y = 71; y <= kStationY + 2; ++y)
        walk.emplace_back(51, y);
    for (int32_t x = 52; x < kStationX; ++x)
        walk.emplace_back(x, kStationY + 2);
    ASSERT_NO_FATAL_FAILURE(LayPath(walk));
    g_pHudManager->OnGUIEvent(paths->GetSlot(kPathSlotQueueType), kGUIEventPressed);
    g_pHudManager->OnGUIEvent(paths->GetSlot(kPathSlotQueueType), kGUIEventReleased);
    Frame();
    ASSERT_FALSE(paths->IsFootpathKind());
    HudCloseType(kLayoutTarnelButtonSelector);
    ASSERT_TRUE(RunUntil([] { return Open(kLayoutTarnelButtonSelector) == nullptr; }));
    ASSERT_NO_FATAL_FAILURE(LayPath({{kStationX, kStationY + 2}}));
    Release(paths->GetSlot(kWindowClose));
    Frame();
    EXPECT_EQ(g_pHudPath, nullptr);
    EXPECT_EQ(GhostsOnMap(), 0);

    // The park opens, as its window opens it, and runs on until guests have
    // ridden the new coaster.
    ThingRecord park;
    park.code = MakeThingRef(kThingPark, 0);
    ObjectInfoRecord parkInfo;
    g_pGameManager->GetObjectInfo(park, &parkInfo, -1);
    g_pGameManager->ApplyParkInfoCommand(park, &parkInfo, kParkSettingOpen, 1);
    g_pGameManager->ReleaseObjectInfo(&parkInfo);
    // So small a circuit is worth next to nothing: at its first price no
    // guest would pay for it, so the player makes it free.
    ThingRecord coaster;
    coaster.code = MakeThingRef(kThingRide, static_cast<uint32_t>(ride));
    ObjectInfoRecord rideInfo;
    g_pGameManager->GetObjectInfo(coaster, &rideInfo, -1);
    g_pGameManager->ApplyRideInfoChange(coaster, &rideInfo, kRideSettingPrice, 0);
    g_pGameManager->ReleaseObjectInfo(&rideInfo);
    EXPECT_EQ(RideGet(ride)->price, 0);
    // So gentle a ride suits only the guests who like the gentlest: the
    // player runs the park at its top speed until one of them comes.
    g_pGameManager->SetGameSpeed(3);
    EXPECT_TRUE(RunUntil([&] { return RideGet(ride)->totalCustomers > 0; })) << "nobody rode the coaster";
    g_pGameManager->SetGameSpeed(0);
}

// A platform longer than the three pieces construction suggests: the special
// bar names the station piece while it is built, and choosing it again from
// the bar's list lengthens the platform.
TEST_F(CoasterOnARealCore, AStationIsMadeLongerByChoosingItsPieceFromTheSpecialBar)
{
    ASSERT_NO_FATAL_FAILURE(BuildCustom(kMineTrainType));
    const int ride = g_pHudRide->Status().rideIndex;
    Tap(TileOnScreen(kStationX, kStationY));
    ASSERT_NE(TrackOn(kStationX, kStationY, kTrackStationFront, true), nullptr);
    GUIObject* bar = Construction()->GetSlot(kConsSlotSpecialBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_STREQ(ToolButtonLabelText(bar), "Station platform");
    Build(3);
    ASSERT_EQ(RideGet(ride)->stationLengths[0], 3);
    // Straight track is suggested now; the list still holds the station piece,
    // which the bar no longer names.
    EXPECT_FALSE(g_pHudRide->IsSelected(kConsSpecialPiece));
    EXPECT_STREQ(ToolButtonLabelText(bar), "Special");
    for (int length = 4; length <= 5; ++length) {
        Release(bar);
        auto* list = static_cast<LoTextSelector*>(Open(kLayoutTextSelector));
        ASSERT_NE(list, nullptr) << "the bar opens its list";
        const SpecialPieceList& specials = g_pHudRide->Status().specialPieces;
        int station = -1;
        for (int i = 0; i < specials.count; ++i)
            if (specials.entries[i].pieceType == kTrackStationFront)
                station = i;
        ASSERT_GE(station, 0) << "the station piece is offered";
        Release(list->GetEntry(station));
        Frame();
        EXPECT_TRUE(g_pHudRide->IsSelected(kConsSpecialPiece));
        EXPECT_STREQ(ToolButtonLabelText(bar), "Station platform");
        Build();
        EXPECT_EQ(RideGet(ride)->stationLengths[0], length);
    }
    EXPECT_NE(TrackOn(kStationX - 4, kStationY, kTrackStationFront), nullptr);
    Release(Construction()->GetSlot(kWindowClose));
    Frame();
}

// A piece chosen from the special bar stands at the joint as the ghost at
// once, with its own price, as a turn or slope chosen from the buttons does.
TEST_F(CoasterOnARealCore, AChosenSpecialPieceIsTheGhostAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(BuildCustom(kMineTrainType));
    Tap(TileOnScreen(kStationX, kStationY));
    Build(3);
    Frames(2);
    const int32_t joint = kStationX - 3;
    ASSERT_EQ(TrackOn(joint, kStationY, kTrackStationFront, true), nullptr) << "straight track is suggested";
    const int64_t straightPrice = g_pHudRide->Status().piecePrice;
    Release(Construction()->GetSlot(kConsSlotSpecialBar));
    auto* list = static_cast<LoTextSelector*>(Open(kLayoutTextSelector));
    ASSERT_NE(list, nullptr);
    const SpecialPieceList& specials = g_pHudRide->Status().specialPieces;
    int station = -1;
    for (int i = 0; i < specials.count; ++i)
        if (specials.entries[i].pieceType == kTrackStationFront)
            station = i;
    ASSERT_GE(station, 0);
    Release(list->GetEntry(station));
    Frames(2);
    EXPECT_NE(TrackOn(joint, kStationY, kTrackStationFront, true), nullptr) << "the ghost is the chosen piece";
    EXPECT_NE(g_pHudRide->Status().piecePrice, straightPrice) << "the price is the chosen piece's";
    Release(Construction()->GetSlot(kWindowClose));
    Frame();
}

// The build button offers the next piece with its price straight after each
// piece is built, the first station piece too, with no frame in between.
TEST_F(CoasterOnARealCore, TheBuildButtonShowsThePriceOfTheNextPieceAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(BuildCustom(kMineTrainType));
    Tap(TileOnScreen(kStationX, kStationY));
    for (int piece = 0; piece < 3; ++piece) {
        SCOPED_TRACE(piece);
        Build();
        LoRideConstruction* window = Construction();
        ASSERT_NE(window, nullptr);
        EXPECT_GT(g_pHudRide->Status().piecePrice, 0);
        auto* price = GUIText::Cast(window->GetSlot(kConsSlotPrice));
        ASSERT_NE(price, nullptr);
        EXPECT_STRNE(price->GetText(), "") << "the price of the next piece";
        EXPECT_TRUE(price->GetCanDraw());
        const std::string label = ToolButtonLabelText(window->GetControl(kConsBuild));
        EXPECT_EQ(label.back(), ':') << label;
    }
    Release(Construction()->GetSlot(kWindowClose));
    Frame();
}

// The tip that comes with the first piece leaves the construction window's
// build button, with the next piece's price, in sight: it stands beside the
// window, whole on the screen and above the bottom bars, in the window at
// its first size (4:3) and in a wide one.
namespace {
// The window's screens at its first size and on a wide one, in the units
// the window lays them out in (320 units high).
class CoasterInTheWindow : public CoasterOnARealCore {
protected:
    BEConfig Screen() const override { return HudTestConfig(1024, 768, 768.0f / 320.0f); }

    // With the tips on, the first piece built and the tip's animation run,
    // the tip leaves the build button in sight.
    void BuildTheFirstPieceAndLookAtTheTip();
};
class CoasterInAWideWindow : public CoasterInTheWindow {
protected:
    BEConfig Screen() const override { return HudTestConfig(1600, 900, 900.0f / 320.0f); }
};

void ExpectTipClearOfTheBuildButton(HudLayout* construction, HudLayout* tip)
{
    ASSERT_NE(construction, nullptr);
    ASSERT_NE(tip, nullptr) << "a tip comes with the first piece";
    GUIObject* button = static_cast<LoRideConstruction*>(construction)->GetControl(kConsBuild);
    ASSERT_NE(button, nullptr);
    Vector2 b0, b1, t0, t1;
    button->GetBounds(b0, b1, false);
    tip->GetRootObject()->GetBounds(t0, t1, false);
    const bool meets = b0.x < t1.x && t0.x < b1.x && b0.y < t1.y && t0.y < b1.y;
    EXPECT_FALSE(meets) << "button " << b0.x << "-" << b1.x << " x " << b0.y << "-" << b1.y << ", tip " << t0.x
                        << "-" << t1.x << " x " << t0.y << "-" << t1.y;
    const float scale = HudGUIScale();
    EXPECT_GE(t0.x, 0.0f);
    EXPECT_LE(t1.x, HudScreenWidth() + 0.5f);
    EXPECT_GE(t0.y / scale, kHudBottomBarsHeight - 0.5f);
}
} // namespace

void CoasterInTheWindow::BuildTheFirstPieceAndLookAtTheTip()
{
    g_pGameManager->SetTutorialHintsOn(true);
    ASSERT_NO_FATAL_FAILURE(BuildCustom(kMineTrainType));
    Frame();   // the tip that came with the designs comes down as their window goes
    Tap(TileOnScreen(kStationX, kStationY));
    Build();
    Frames(60);   // the tip's animation has run
    ExpectTipClearOfTheBuildButton(Construction(), Open(kLayoutTutorialHint));
    Release(Construction()->GetSlot(kWindowClose));
    Frame();
}

TEST_F(CoasterInAWideWindow, TheTipAfterTheFirstPieceLeavesTheBuildButtonInSight)
{
    BuildTheFirstPieceAndLookAtTheTip();
}

TEST_F(CoasterInTheWindow, TheTipAfterTheFirstPieceLeavesTheBuildButtonInSight)
{
    BuildTheFirstPieceAndLookAtTheTip();
}

// The tip that comes with the list of designs leaves both of the window's
// buttons in reach: the window is as wide as the screen at its first size,
// with build and a track of one's own in its bottom corners, where the tip
// would stand; the tip rises over the window, whole on the screen and below
// the top bar, covering none of its buttons, on a wide screen too, where
// there is no room beside the window either.
namespace {
void ExpectTipClearOfTheDesignButtons(LoRideDesign* designs, HudLayout* tip)
{
    ASSERT_NE(designs, nullptr) << "the ride has designs";
    ASSERT_NE(tip, nullptr) << "a tip comes with the designs";
    Vector2 t0, t1;
    tip->GetRootObject()->GetBounds(t0, t1, false);
    GUIObject* const buttons[] = {designs->GetCustomButton(), designs->GetBuildButton(), designs->GetSceneryToggle(),
                                  designs->GetRotateButton()};
    for (GUIObject* button : buttons) {
        ASSERT_NE(button, nullptr);
        Vector2 b0, b1;
        button->GetBounds(b0, b1, true);
        const bool meets = b0.x < t1.x && t0.x < b1.x && b0.y < t1.y && t0.y < b1.y;
        EXPECT_FALSE(meets) << "button " << b0.x << "-" << b1.x << " x " << b0.y << "-" << b1.y << ", tip " << t0.x
                            << "-" << t1.x << " x " << t0.y << "-" << t1.y;
    }
    // The scenery check box's label, which tells what it checks, stays in sight too.
    GUIText* label = nullptr;
    for (GUIObject* part = designs->GetSceneryToggle()->GetParent()->GetFirstChild(); part != nullptr;
         part = part->GetNextSibling())
        if (part->GetType() == kGUITypeText && std::string(static_cast<GUIText*>(part)->GetText()) == "Include scenery")
            label = static_cast<GUIText*>(part);
    ASSERT_NE(label, nullptr);
    ASSERT_GT(label->GetVertexCount(), 0);
    const float* letters = label->GetWorldVertices();
    for (int v = 0; v < label->GetVertexCount(); ++v) {
        const float x = letters[2 * v], y = letters[2 * v + 1];
        EXPECT_FALSE(t0.x < x && x < t1.x && t0.y < y && y < t1.y)
            << "a letter of the label at " << x << ", " << y << " under the tip";
    }
    // Over the window, not the park.
    Vector2 w0, w1;
    designs->GetFrameObject()->GetBounds(w0, w1, false);
    EXPECT_TRUE(w0.x <= t0.x + 0.5f && t1.x <= w1.x + 0.5f && w0.y <= t0.y + 0.5f && t1.y <= w1.y + 0.5f)
        << "window " << w0.x << "-" << w1.x << " x " << w0.y << "-" << w1.y;
    const float scale = HudGUIScale();
    EXPECT_GE(t0.x, 0.0f);
    EXPECT_LE(t1.x, HudScreenWidth() + 0.5f);
    EXPECT_GE(t0.y / scale, kHudBottomBarsHeight - 0.5f);
    EXPECT_LE(t1.y / scale, HudScreenHeight() / scale - kHudTopBarHeight + 0.5f);
}
} // namespace

class DesignsInTheWindow : public CoasterInTheWindow {
protected:
    void OpenTheDesignsAndLookAtTheTip()
    {
        g_pGameManager->SetTutorialHintsOn(true);
        g_pHudGame->OpenRide(1);
        Frame();
        ASSERT_NO_FATAL_FAILURE(ChooseRideType(kMineTrainType));
        Release(static_cast<LoRideSelector*>(Open(kLayoutRideSelector))->GetSlot(kSelSlotBuild));
        Frames(60);   // the tip's animation has run
        auto* designs = static_cast<LoRideDesign*>(Open(kLayoutRideDesign));
        ExpectTipClearOfTheDesignButtons(designs, Open(kLayoutTutorialHint));
        if (designs != nullptr)
            Release(designs->GetWindow().parts[kWindowClose]);
        Frame();
    }
};
class DesignsInAWideWindow : public DesignsInTheWindow {
protected:
    BEConfig Screen() const override { return HudTestConfig(1600, 900, 900.0f / 320.0f); }
};

TEST_F(DesignsInTheWindow, TheTipWithTheDesignsRisesClearOfTheWindowsButtons)
{
    OpenTheDesignsAndLookAtTheTip();
}

TEST_F(DesignsInAWideWindow, TheTipWithTheDesignsRisesClearOfTheWindowsButtons)
{
    OpenTheDesignsAndLookAtTheTip();
}

// A cost floats up only for what a step built: the first piece's ghost and
// a control that only chooses leave the record with no cost to show.
TEST_F(CoasterOnARealCore, OnlyAStepThatBuildsHasACostToFloat)
{
    ASSERT_NO_FATAL_FAILURE(BuildCustom(kMineTrainType));
    Tap(TileOnScreen(kStationX, kStationY));
    ASSERT_NE(TrackOn(kStationX, kStationY, kTrackStationFront, true), nullptr);
    EXPECT_EQ(g_pHudRide->Status().lastCost, 0) << "the ghost's price is no cost";
    Press(kConsRotate);
    EXPECT_EQ(g_pHudRide->Status().lastCost, 0) << "turning the ghost costs nothing";
    Build();
    EXPECT_GT(g_pHudRide->Status().lastCost, 0);
    Press(kConsLeft1);
    EXPECT_EQ(g_pHudRide->Status().lastCost, 0) << "choosing a curve builds nothing";
    Build();
    EXPECT_GT(g_pHudRide->Status().lastCost, 0);
    Release(Construction()->GetSlot(kWindowClose));
    Frame();
}

// The construction window of a ride type with few pieces offers those alone:
// the direction and slope controls its painters draw pieces for, and special
// pieces that it draws, each with a name (the rafts' S-bends among them).
TEST_F(CoasterOnARealCore, TheConstructionWindowOffersOnlyThePiecesItsRideTypeDraws)
{
    struct Row {
        int rideType;
        std::set<int> shown;    // of the direction and slope controls and the chain lift
        std::set<int> specials; // among the special pieces at the first piece
    };
    // Their ride objects are not among the scenario's: loaded as a scenario
    // maker's selection would have them, then invented.
    for (const char* name : {"STEEPLE1", "SUBMRN1 ", "REEDRFT1"}) {
        const ObjectHeader* header = nullptr;
        for (const uint8_t* entry = ObjectIndexFirst(); entry != nullptr && header == nullptr;
             entry = ObjectIndexNext(entry)) {
            ObjectIndexEntryView view{};
            if (ObjectIndexEntryRead(entry, &view) && std::memcmp(view.header->name, name, 8) == 0)
                header = view.header;
        }
        ASSERT_NE(header, nullptr) << name;
        g_ObjectLoad.requestedSlot = -1; // the type's first free slot
        ASSERT_TRUE(ObjectLoad(*header)) << name;
    }
    ObjectsReloadAll();
    for (const int type : {42, 78, 79})
        for (const uint8_t* slot = RideTypeObjectList(type); *slot != 255; ++slot)
            ResearchMarkInvented(ResearchRideItem(type, *slot), 0);
    const Row rows[] = {
        {42, {}, {124}}, // the launched shuttle's tower, and its tower sections from the special list
        {78, {kConsStraight, kConsLeft0, kConsLeft1, kConsRight0, kConsRight1}, {}}, // the submarines' turns
        {79, {kConsStraight, kConsLeft2, kConsRight2}, {38, 39}},                    // the rafts' wide turns, S-bends
    };
    for (const Row& row : rows) {
        g_pHudGame->OpenRide(1);
        Frame();
        ASSERT_NO_FATAL_FAILURE(ChooseRideType(row.rideType));
        Release(static_cast<LoRideSelector*>(Open(kLayoutRideSelector))->GetSlot(kSelSlotBuild));
        if (auto* designs = static_cast<LoRideDesign*>(Open(kLayoutRideDesign)))
            Release(designs->GetCustomButton());
        LoRideConstruction* window = Construction();
        ASSERT_NE(window, nullptr) << row.rideType;
        for (int control = kConsStraight; control <= kConsChain; ++control)
            EXPECT_EQ(ToolShown(window->GetControl(control)), row.shown.count(control) == 1)
                << "ride type " << row.rideType << ", control " << control;
        const SpecialPieceList& specials = g_pHudRide->Status().specialPieces;
        std::set<int> offered;
        for (int i = 0; i < specials.count; ++i) {
            EXPECT_TRUE(g_DrawSeam.trackPieceDrawn(row.rideType, specials.entries[i].pieceType, false))
                << "ride type " << row.rideType << ", special piece " << specials.entries[i].pieceType;
            offered.insert(specials.entries[i].pieceType);
            EXPECT_NE(specials.entries[i].name[0], '\0') << specials.entries[i].pieceType;
        }
        for (const int piece : row.specials)
            EXPECT_EQ(offered.count(piece), 1u) << "ride type " << row.rideType << ", special piece " << piece;
        Release(window->GetSlot(kWindowClose));
        Frames(2);
        ASSERT_EQ(g_pHudRide, nullptr);
    }
}

TEST_F(CoasterOnARealCore, ABuiltInDesignIsPlacedThroughTheDesignPlacementScreen)
{
    g_pHudGame->OpenRide(1);
    Frame();
    ASSERT_NO_FATAL_FAILURE(ChooseRideType(kMouseCoasterType));
    const uint8_t vehicle = g_pHudRide->GetChosenVehicle();
    // The entry has designs, which the design list offers. That list is not
    // a screen of this game yet: the test chooses the first built-in design
    // as the list would, through the facade, and opens its placement.
    ASSERT_GT(g_pGameManager->RefreshTrackDesignList(vehicle, kMouseCoasterType), 0);
    const std::string name = g_pGameManager->GetTrackDesignName(0);
    g_pHudRide->CloseSelector();
    g_pHudRide->SetChosenDesign(0);
    g_pHudRide->OpenDesignPlacement(name.c_str());
    Frame();
    auto* place = static_cast<LoRideDesignPlace*>(Open(kLayoutRideDesignPlace));
    ASSERT_NE(place, nullptr);

    // A tap moves the design's ghost there, with its price; the build button places it.
    const Vector2 at = TileOnScreen(kStationX, kStationY + 4);
    Tap(at);
    ASSERT_TRUE(g_pHudRide->IsPlaced()) << "the design does not fit there";
    EXPECT_GT(g_pHudRide->GetDesignPrice(), 0);
    EXPECT_GT(GhostsOnMap(), 0);
    const int64_t cash = g_pGameManager->GetStatus()->cash;
    Release(place->GetSlot(kDesignSlotBuild));
    Frame();
    int built = -1;
    for (int ride = 0; ride < static_cast<int>(kRideCapacity); ++ride)
        if (RideGet(ride) != nullptr && RideGet(ride)->type == kMouseCoasterType)
            built = ride;
    ASSERT_GE(built, 0) << "no ride of the design";
    EXPECT_LT(g_pGameManager->GetStatus()->cash, cash);
    // The design brings its entrance and exit: the ride is whole, the tool
    // ends and no ghost stays.
    EXPECT_NE(RideGet(built)->stationEntrances[0], kRideTileNull);
    EXPECT_NE(RideGet(built)->stationExits[0], kRideTileNull);
    EXPECT_EQ(g_pHudRide, nullptr);
    EXPECT_EQ(g_pHudManager->GetToolMode(), kToolModeNone);
    EXPECT_EQ(Open(kLayoutRideDesignPlace), nullptr);
    EXPECT_NE(Open(kLayoutInfoRide), nullptr) << "the new ride's window opens";
    EXPECT_EQ(GhostsOnMap(), 0);
    int pieces = 0;
    for (int32_t y = 0; y < kMapTilesPerSide; ++y)
        for (int32_t x = 0; x < kMapTilesPerSide; ++x)
            pieces += CountOnTile(x * 32, y * 32, MapElementType::Track, false);
    EXPECT_GT(pieces, 10) << "the design's track is on the map";
}

// The hanging coaster's construction window offers the large half loops up
// at the top of a gentle climb, both hands by name, and builds the one chosen
// whole, its seven tiles up to its top; on its back there, it offers those
// down, and the one chosen comes back down beside it.
TEST_F(CoasterOnARealCore, TheLargeHalfLoopsAreOfferedAtTheirJointsAndBuiltWhole)
{
    constexpr int kHangingCoasterType = 3;
    if (*RideTypeObjectList(kHangingCoasterType) == 255) {
        const ObjectHeader* header = nullptr;
        for (const uint8_t* entry = ObjectIndexFirst(); entry != nullptr && header == nullptr;
             entry = ObjectIndexNext(entry)) {
            ObjectIndexEntryView view{};
            if (ObjectIndexEntryRead(entry, &view) && std::memcmp(view.header->name, "CANOPYR1", 8) == 0)
                header = view.header;
        }
        ASSERT_NE(header, nullptr);
        g_ObjectLoad.requestedSlot = -1;
        ASSERT_TRUE(ObjectLoad(*header));
        ObjectsReloadAll();
        for (const uint8_t* slot = RideTypeObjectList(kHangingCoasterType); *slot != 255; ++slot)
            ResearchMarkInvented(ResearchRideItem(kHangingCoasterType, *slot), 0);
    }
    ASSERT_NO_FATAL_FAILURE(BuildCustom(kHangingCoasterType));
    const int ride = g_pHudRide->Status().rideIndex;
    Tap(TileOnScreen(kStationX, kStationY));
    Build(3);
    Press(kConsUp1);
    Build(2);   // onto the gentle climb and up it: the joint is on tile 55
    const SpecialPieceList& specials = g_pHudRide->Status().specialPieces;
    // The special pieces offered and enabled at the joint, by track type.
    const auto enabled = [&specials] {
        std::map<int, std::string> names;
        for (int i = 0; i < specials.count; ++i)
            if (specials.entries[i].unavailable == 0)
                names[specials.entries[i].pieceType] = specials.entries[i].name;
        return names;
    };
    const auto choose = [&](int trackType) {
        Release(Construction()->GetSlot(kConsSlotSpecialBar));
        auto* list = static_cast<LoTextSelector*>(Open(kLayoutTextSelector));
        ASSERT_NE(list, nullptr);
        int entry = -1;
        for (int i = 0; i < specials.count; ++i)
            if (specials.entries[i].pieceType == trackType)
                entry = i;
        ASSERT_GE(entry, 0) << trackType;
        Release(list->GetEntry(entry));
        Frames(2);
        Build();
    };
    std::map<int, std::string> offered = enabled();
    EXPECT_EQ(offered[183], "Large half loop up (left)");
    EXPECT_EQ(offered[184], "Large half loop up (right)");
    EXPECT_EQ(offered.count(185) + offered.count(186), 0u) << "the loops down start on their backs";
    const int station = TrackOn(kStationX, kStationY, -1)->baseHeight;
    ASSERT_NO_FATAL_FAILURE(choose(183));
    // Its tiles, up to the top a row to the north heading back east.
    const struct {
        int x, y, rise;
    } up[] = {{55, 78, 0}, {54, 78, 16}, {53, 78, 16}, {52, 78, 32}, {52, 77, 72}, {53, 77, 32}, {54, 77, 168}};
    const int pieceBase = station + 3;   // the climb rose 8, then 16
    for (const auto& t : up) {
        const MapElement* e = TrackOn(t.x, t.y, 183);
        ASSERT_NE(e, nullptr) << t.x << ", " << t.y;
        EXPECT_EQ(e->baseHeight, pieceBase + t.rise / 8) << t.x << ", " << t.y;
        EXPECT_EQ(e->track.rideIndex, ride);
    }
    offered = enabled();
    EXPECT_EQ(offered[185], "Large half loop down (left)");
    EXPECT_EQ(offered[186], "Large half loop down (right)");
    EXPECT_EQ(offered.count(183) + offered.count(184), 0u);
    ASSERT_NO_FATAL_FAILURE(choose(186));
    // Back down east of it, a row further north, heading west again.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{55, 77}, {56, 77}, {57, 77}, {57, 76}, {56, 76},
                                                               {55, 76}, {54, 76}})
        EXPECT_NE(TrackOn(x, y, 186), nullptr) << x << ", " << y;
    Release(Construction()->GetSlot(kWindowClose));
    Frame();
}

// The build button's picture shows the piece the next build lays, in the
// middle of the picture, however the park is turned: the painters turn the
// piece with the park view.
TEST_F(CoasterOnARealCore, TheBuildButtonsPictureShowsTheNextPieceInEveryRotation)
{
    ASSERT_NO_FATAL_FAILURE(BuildCustom(kMineTrainType));
    Tap(TileOnScreen(kStationX, kStationY));
    Build();
    ASSERT_NE(g_pViewportSet, nullptr);
    for (int rotation = 0; rotation < 4; ++rotation) {
        SCOPED_TRACE(rotation);
        g_pGameManager->SetViewportRotation(0, rotation);
        Frames(2);
        const int view = g_pHudRide->Status().previewView;
        ASSERT_GE(view, 0);
        const ViewportView* shown = FacadeGetViewportView(view);
        ASSERT_NE(shown, nullptr);
        const DrawTarget* target = &shown->target;
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        ASSERT_TRUE(DrawTargetDrawnBox(*target, 0, &left, &top, &right, &bottom)) << "the picture is empty";
        const int32_t middleX = target->x + (target->width >> 1);
        const int32_t middleY = target->y + (target->height >> 1);
        EXPECT_LT(left, middleX);
        EXPECT_GT(right, middleX);
        EXPECT_LT(top, middleY);
        EXPECT_GT(bottom, middleY);
    }
    g_pGameManager->SetViewportRotation(0, 0);
    Release(Construction()->GetSlot(kWindowClose));
    Frame();
}

namespace {
int OpenViews()
{
    int open = 0;
    for (int view = 0; view < 32; ++view)
        open += g_pViewportSet->IsOpen(view) ? 1 : 0;
    return open;
}

// The view the construction window's build button shows, with the piece
// drawn in it.
void ExpectThePieceInTheBuildButton(LoRideConstruction* window)
{
    ASSERT_NE(window, nullptr);
    auto* preview = GUISimpleMiniView::Cast(window->GetSlot(kConsSlotPreview));
    ASSERT_NE(preview, nullptr);
    const int view = preview->GetDrawView();
    ASSERT_GE(view, 0) << "the build button shows no view";
    EXPECT_EQ(view, g_pHudRide->Status().previewView);
    const ViewportView* shown = FacadeGetViewportView(view);
    ASSERT_NE(shown, nullptr) << "the view is not open";
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    EXPECT_TRUE(DrawTargetDrawnBox(shown->target, 0, &left, &top, &right, &bottom)) << "the picture is empty";
}
} // namespace

// Construction begun again from the ride's own window shows the next piece
// and its price in the build button as a new ride's does; touching a piece
// of the ride, again and again, keeps to the one preview view.
TEST_F(CoasterOnARealCore, ConstructionFromTheRidesWindowShowsTheNextPiece)
{
    ASSERT_NO_FATAL_FAILURE(BuildCustom(kMineTrainType));
    const int ride = g_pHudRide->Status().rideIndex;
    Tap(TileOnScreen(kStationX, kStationY));
    Build(3);
    Press(kConsStraight);
    Build(2);
    Release(Construction()->GetSlot(kWindowClose));
    Frame();
    ASSERT_EQ(g_pHudRide, nullptr);
    const int views = OpenViews();
    auto* window = static_cast<LoInfoRide*>(Open(kLayoutInfoRide));
    ASSERT_NE(window, nullptr) << "the ride's window opens as the tool ends";
    Frame();
    Release(window->GetSlot(kSlotConstruction));
    Frames(2);
    ASSERT_NE(g_pHudRide, nullptr);
    ASSERT_EQ(g_pHudRide->Status().rideIndex, ride);
    ASSERT_NO_FATAL_FAILURE(ExpectThePieceInTheBuildButton(Construction()));
    EXPECT_EQ(OpenViews(), views + 1) << "one view for the picture";
    EXPECT_GT(g_pHudRide->Status().piecePrice, 0) << "the next piece's price";
    const std::string label = ToolButtonLabelText(Construction()->GetControl(kConsBuild));
    EXPECT_EQ(label.back(), ':') << label;
    for (int touch = 0; touch < 20; ++touch) {
        Tap(TileOnScreen(kStationX - 1, kStationY));
        Frame();
    }
    EXPECT_EQ(OpenViews(), views + 1) << "the touches keep to the one view";
    auto* preview = GUISimpleMiniView::Cast(Construction()->GetSlot(kConsSlotPreview));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetDrawView(), g_pHudRide->Status().previewView);
    Release(Construction()->GetSlot(kWindowClose));
    Frame();
    EXPECT_EQ(OpenViews(), views) << "closed with the window";
}
