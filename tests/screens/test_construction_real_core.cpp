// The construction screens over a real core: the application manager with
// the HUD, a built-in scenario played as a park game, and the player's taps
// on the park and on the tools' windows: land raised and lowered, water
// raised, scenery placed and removed, footpaths and a queue laid. What the
// taps did is read back from the map. Frames are driven by the test with a
// fixed dt.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "../hud/hud_test_env.h"
#include "core/base/file_system.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/map_element.h"
#include "core/world/paths.h"
#include "draw/sprite.h"
#include "hud/AppManager.h"
#include "hud/GameManager.h"
#include "hud/HudGame.h"
#include "hud/HudManager.h"
#include "hud/HudObject.h"
#include "hud/TarnelInterface.h"
#include "screens/HudPath.h"
#include "screens/HudScenery.h"
#include "screens/LoPathConstruction.h"
#include "screens/LoScenerySelector.h"
#include "screens/LoTerraform.h"
#include "screens/ToolWidgets.h"
#include "real_core_env.h"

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
        m_engine = std::make_unique<DocsFolderEngine>(HudTestConfig(), (m_root / "docs").string());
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
        if (g_pHudManager != nullptr)
            g_pHudManager->SetParkControls(nullptr);
        m_scenery.reset();
        m_path.reset();
        m_app.reset();
        SpriteFileUnload();
        m_engine.reset();
    }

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
                    MapElement* first = MapGetFirstElement(x * 32, y * 32);
                    const MapElement* surface = MapGetSurfaceElement(x * 32, y * 32);
                    if (first == nullptr || surface == nullptr || first != surface || !first->IsLastOfTile() ||
                        (surface->data[3] & kOwnershipOwned) == 0 || SurfaceSlope(*surface) != 0 ||
                        SurfaceWaterLevel(*surface) != 0 || m_aTaken.count(y * kMapTilesPerSide + x) != 0)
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
    std::unique_ptr<HudScenery> m_scenery;
    std::unique_ptr<HudPath> m_path;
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
    m_scenery = std::make_unique<HudScenery>();
    g_pHudManager->SetParkControls(m_scenery.get());
    auto* window = static_cast<LoScenerySelector*>(Open(kLayoutScenerySelector));
    ASSERT_NE(window, nullptr);
    ASSERT_GT(window->GetItemCount(), 0);
    // A small item of the first tab that stands on the ground.
    int item = -1;
    for (int tab = 0; tab < window->GetTabButtonCount() && item < 0; ++tab) {
        window->SwitchTab(tab);
        for (int i = 0; i < window->GetItemCount() && item < 0; ++i) {
            window->SelectItem(i);
            if (m_scenery->m_uKind == 0 && m_scenery->m_bQuarter == 0)
                item = i;
        }
    }
    ASSERT_GE(item, 0);
    const Vector2 at = TileOnScreen(x, y);
    Tap(at);
    ASSERT_TRUE(m_scenery->m_bValid) << "no ghost at tile " << x << ", " << y;
    EXPECT_EQ(CountOnTile(x * 32, y * 32, MapElementType::SmallScenery, true), 1);
    Tap(at);
    EXPECT_EQ(CountOnTile(x * 32, y * 32, MapElementType::SmallScenery, false), 1);

    // Remove mode: a tap picks the item, a second tap on it removes it.
    ToolToggle(window->GetSlot(kScenerySlotRemove), false);
    Release(window->GetSlot(kScenerySlotRemove));
    ASSERT_TRUE(m_scenery->m_bRemove);
    Tap(at);
    EXPECT_TRUE(m_scenery->m_bRemovalTarget);
    Tap(at);
    EXPECT_EQ(CountOnTile(x * 32, y * 32, MapElementType::SmallScenery, false), 0);

    // Back to placing: a ghost, then the tool ends and takes it away.
    ToolToggle(window->GetSlot(kScenerySlotRemove), true);
    Release(window->GetSlot(kScenerySlotRemove));
    Tap(at);
    EXPECT_EQ(CountOnTile(x * 32, y * 32, MapElementType::SmallScenery, true), 1);
    g_pHudManager->SetParkControls(nullptr);
    m_scenery.reset();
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
    m_path = std::make_unique<HudPath>();
    g_pHudManager->SetParkControls(m_path.get());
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
    g_pHudManager->SetParkControls(nullptr);
    m_path.reset();
    Frame();
    EXPECT_EQ(GhostsOnMap(), 0);
}
