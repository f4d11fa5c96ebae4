// The staff windows and the ride list over a real core: a built-in scenario
// played as a park game, a handyman hired from the staff list, placed on the
// park's walk with a tap and the move button, given a patrol area and
// sacked; and the ride list opening every shop while the rides stay shut.
// Frames are driven by the test with a fixed dt.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "../hud/hud_test_env.h"
#include "core/base/file_system.h"
#include "core/park_state.h"
#include "core/people/person_info.h"
#include "core/people/staff.h"
#include "core/people/staff_patrol.h"
#include "core/rides/rides.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/map_element.h"
#include "draw/sprite.h"
#include "draw/terrain_paint.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIText.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelInterface.h"
#include "hud/framework/AppManager.h"
#include "hud/framework/HudManager.h"
#include "hud/huds/HudGame.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/controls/LoTextSelector.h"
#include "screens/info/LoInfoStaff.h"
#include "screens/info/LoListRide.h"
#include "screens/info/LoListStaff.h"
#include "screens/info/LoMap.h"

namespace fs = std::filesystem;

namespace {
constexpr int kFrameLimit = 20000;
constexpr int32_t kWalkY = 70;        // the park's main walk runs along this row of tiles
constexpr int32_t kWalkX = 30;

class ParkWindowsEngine : public HudTestEngine {
public:
    ParkWindowsEngine(const BEConfig& config, std::string docs) : HudTestEngine(config), m_sDocs(std::move(docs)) {}
    std::string GetDocumentPath() override { return m_sDocs + "/"; }
    std::string GetSavePath() override { return m_sDocs + "/"; }

private:
    std::string m_sDocs;
};

class ParkWindowsOnARealCore : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(QUARNBY_TEST_TMP) / "screens" / "park-windows" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root / "docs");
        m_engine = std::make_unique<ParkWindowsEngine>(HudTestConfig(), (m_root / "docs").string());
        AppManagerConfig config;
        config.createHud = &HudManagerCreate;
        m_app = std::make_unique<AppManager>(config);
        m_app->OnBecomeActive();
        ASSERT_TRUE(RunUntil([] { return g_pGameManager->GetStatus()->state == kTarnelStateTitlePark; }));
        StartPark();
        Frames(10);
        // A new player's cloud saving is on, and no cloud store can be
        // reached: the dialog that says so goes at a tap.
        if (HudLayout* dialog = Open(kLayoutDialog))
            Tap(Centre(dialog->GetRootObject()));
        ASSERT_EQ(Open(kLayoutDialog), nullptr);
        // The main bars take the touches near them on this small screen.
        if (g_pHudGame != nullptr)
            g_pHudGame->CloseMainBars();
        Frames(30);
        g_pGameManager->SetTouchScreenUIOn(true);
        g_pHudManager->SetPointerInterface(false);
        g_pGameManager->SetGamePaused(true);
    }
    // The empty common with a walk, or the title park with its rides and stalls.
    virtual const char* ParkFile() const { return "Quarnby Common.sea"; }
    virtual void StartPark()
    {
        g_pHudManager->StartScenario(ParkFile(), CoreFolderGameData);
        ASSERT_TRUE(RunUntil([] { return g_pGameManager->GetStatus()->state == kTarnelStateParkGame; }));
    }
    void TearDown() override
    {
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
    static HudLayoutManager* Layouts() { return g_pHudManager->GetLayoutManager(); }
    static HudLayout* Open(int type)
    {
        HudLayout* layout = Layouts()->FindType(type);
        return layout != nullptr && !layout->IsClosed() ? layout : nullptr;
    }
    static Vector2 Centre(GUIObject* object)
    {
        Vector2 min;
        Vector2 max;
        object->GetBounds(min, max, false);
        return {(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
    }
    void Tap(const Vector2& at)
    {
        const int slot = m_engine->TouchAddPosition(&at, -1);
        Frame();
        m_engine->TouchRemovePosition(slot);
        Frame();
    }
    // A press and a release on an object, as the toolkit reports a click; a
    // toggle flips first, as the toolkit flips it.
    void Click(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        if (auto* button = dynamic_cast<GUIButton*>(object); button != nullptr && button->GetCanToggle())
            button->SetToggleState(!button->GetToggleState());
        g_pHudManager->OnGUIEvent(object, kGUIEventPressed);
        g_pHudManager->OnGUIEvent(object, kGUIEventReleased);
        Frame();
    }
    // Looks at a tile of the walk and gives its screen point.
    Vector2 ShowWalkTile(int32_t tileX)
    {
        int32_t x = 0, y = 0, z = 0;
        g_pGameManager->GetTileCentre(tileX, kWalkY, &x, &y, &z);
        g_pGameManager->ScrollViewportTo(0, x, y, z, 0);
        Frames(3);
        float sx = 0.0f, sy = 0.0f;
        g_pGameManager->MapToScreen(0, x, y, z, &sx, &sy);
        return {sx, sy};
    }
    void ChooseEntry(int n)
    {
        auto* selector = static_cast<LoTextSelector*>(Open(kLayoutTextSelector));
        ASSERT_NE(selector, nullptr);
        Click(selector->GetEntry(n));
    }
    // The staff list open and a handyman hired from it, the new member's
    // window open: both are handed back (null when one did not open).
    void HireHandyman(LoListStaff** list, LoInfoStaff** window)
    {
        *list = static_cast<LoListStaff*>(Layouts()->Create(kLayoutListStaff, false));
        ASSERT_NE(*list, nullptr);
        Frame();
        Click((*list)->GetSlot(kStaffListHire));
        Frames(2);
        *window = static_cast<LoInfoStaff*>(Open(kLayoutInfoStaff));
        ASSERT_NE(*window, nullptr);
    }

    fs::path m_root;
    LogCapture m_log;
    std::unique_ptr<ParkWindowsEngine> m_engine;
    std::unique_ptr<AppManager> m_app;
};

class RideListOnARealCore : public ParkWindowsOnARealCore {
protected:
    const char* ParkFile() const override { return "Quarnby Vale.sc6"; }
};

// A new scenario in the editor, its map window open with the map tools.
class MapToolsOnARealCore : public ParkWindowsOnARealCore {
protected:
    void StartPark() override
    {
        g_pHudManager->StartEditorModeA();
        ASSERT_TRUE(RunUntil([] { return g_pGameManager->GetStatus()->state == kTarnelStateScenarioEditor; }));
    }
    // A tile the main view is brought to, over no window, with its screen point.
    bool FindTile(int32_t& tileX, int32_t& tileY, Vector2& at)
    {
        int32_t x = 0, y = 0, z = 0;
        g_pGameManager->GetTileCentre(64, 64, &x, &y, &z);
        g_pGameManager->ScrollViewportTo(0, x, y, z, 0);
        Frames(3);
        for (int32_t ty = 56; ty < 72; ++ty)
            for (int32_t tx = 56; tx < 72; ++tx) {
                g_pGameManager->GetTileCentre(tx, ty, &x, &y, &z);
                float sx = 0.0f, sy = 0.0f;
                g_pGameManager->MapToScreen(0, x, y, z, &sx, &sy);
                const PickResult* pick = g_pGameManager->PickAtScreenPoint(0, sx, sy, 0x80001);
                if (Layouts()->IsPointOverLayout({sx, sy}) ||
                    pick == nullptr || pick->state < 1 || pick->x / 32 != tx || pick->y / 32 != ty ||
                    (tx == m_iTakenX && ty == m_iTakenY))
                    continue;
                tileX = m_iTakenX = tx;
                tileY = m_iTakenY = ty;
                at = {sx, sy};
                return true;
            }
        return false;
    }
    int32_t m_iTakenX = -1;
    int32_t m_iTakenY = -1;
};
} // namespace

TEST_F(ParkWindowsOnARealCore, AHandymanIsHiredPlacedGivenAPatrolAreaAndSacked)
{
    auto* list = static_cast<LoListStaff*>(Layouts()->Create(kLayoutListStaff, false));
    ASSERT_NE(list, nullptr);
    Frame();
    const int before = list->GetRowsBuilt();
    Click(list->GetSlot(kStaffListHire));
    Frames(2);
    EXPECT_EQ(list->GetRowsBuilt(), before + 1);
    ASSERT_NE(list->GetRowValue(0), nullptr);
    EXPECT_STRNE(list->GetRowValue(0)->GetText(), "") << "each row says what the member is doing";
    auto* window = static_cast<LoInfoStaff*>(Open(kLayoutInfoStaff));
    ASSERT_NE(window, nullptr);
    const uint16_t index = static_cast<uint16_t>(ThingRefIndex(window->GetThing().code));
    ASSERT_NE(EntityGet(index), nullptr);
    EXPECT_EQ(EntityGet(index)->person.staffType, 0) << "a handyman";

    // Out of the way of the park; the handyman, who starts inside the gate, in
    // hand; then a tap on the walk and the move button.
    list->CloseNow();
    Frames(2);
    if (PersonPickedUp() != index)
        Click(window->GetSlot(kStaffSlotMove));
    EXPECT_EQ(PersonPickedUp(), index) << "the new handyman is in hand";
    const Vector2 walk = ShowWalkTile(kWalkX);
    ASSERT_FALSE(Layouts()->IsPointOverLayout(walk));
    Tap(walk);
    Click(window->GetSlot(kStaffSlotMove));
    Frames(2);
    const Entity* handyman = EntityGet(index);
    ASSERT_NE(handyman, nullptr);
    EXPECT_NE(handyman->x, kEntityLocationNull) << "placed on the park";
    EXPECT_EQ(handyman->x / 32, kWalkX);
    EXPECT_EQ(handyman->y / 32, kWalkY);
    EXPECT_EQ(PersonPickedUp(), 0xFFFF);

    // The patrol tool and a tap on the walk: the handyman has a patrol area there.
    Click(window->GetSlot(kStaffSlotPatrol));
    ASSERT_TRUE(window->IsPatrolOn());
    Tap(ShowWalkTile(kWalkX + 2));
    const StaffPatrolData& patrols = g_ParkState.park.staffPatrols;
    const uint8_t number = handyman->person.staffNumber;
    EXPECT_NE(patrols.staffFlags[number] & kStaffFlagHasPatrol, 0);
    EXPECT_TRUE(StaffPatrolMapTest(patrols.staff[number], (kWalkX + 2) * 32 + 16, kWalkY * 32 + 16));
    Click(window->GetSlot(kStaffSlotPatrol));
    EXPECT_FALSE(window->IsPatrolOn());

    // Sacked after the question: the window goes with the person.
    Click(window->GetSlot(kStaffSlotSack));
    auto* question = static_cast<LoDialogYesNo*>(Open(kLayoutDialogYesNo));
    ASSERT_NE(question, nullptr);
    Click(question->GetYesButton());
    Frames(3);
    const Entity* gone = EntityGet(index);
    EXPECT_TRUE(gone == nullptr || gone->type != static_cast<uint8_t>(EntityType::Person));
    EXPECT_EQ(Open(kLayoutInfoStaff), nullptr);
}

TEST_F(ParkWindowsOnARealCore, TheStaffListRowFollowsTheMembersOrdersAndPatrolAtOnce)
{
    LoListStaff* list = nullptr;
    LoInfoStaff* window = nullptr;
    HireHandyman(&list, &window);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(list->GetRowsBuilt(), 1);
    EXPECT_NE(list->GetRowIcon(0, "ListWork4"), nullptr) << "a new handyman mows";
    EXPECT_EQ(list->GetRowIcon(0, "ListPatrol"), nullptr) << "and goes anywhere";

    // Mowing off on the orders page: the row drops the mowing icon in the
    // next frames, with the game paused and nothing else changed.
    Click(window->GetSlot(kStaffSlotTab0 + 1));
    GUIObject* mow = window->GetSlot(kStaffSlotDuty0 + 3 * 3);
    ASSERT_NE(mow, nullptr);
    Click(mow);
    Frames(2);
    const uint16_t index = static_cast<uint16_t>(ThingRefIndex(window->GetThing().code));
    ASSERT_NE(EntityGet(index), nullptr);
    EXPECT_EQ(EntityGet(index)->person.staffOrders & 0x08, 0) << "the handyman no longer mows";
    ASSERT_EQ(list->GetRowsBuilt(), 1);
    EXPECT_EQ(list->GetRowIcon(0, "ListWork4"), nullptr);
    EXPECT_NE(list->GetRowIcon(0, "ListWork1"), nullptr) << "the other duties stay";

    // A block of patrol area given and taken back: the row marks it and unmarks it.
    g_pGameManager->BeginStaffPatrolToolForThing(window->GetThing());
    g_pGameManager->ToggleStaffPatrolArea(kWalkX * 32 + 16, kWalkY * 32 + 16);
    Frames(2);
    EXPECT_NE(list->GetRowIcon(0, "ListPatrol"), nullptr);
    g_pGameManager->ToggleStaffPatrolArea(kWalkX * 32 + 16, kWalkY * 32 + 16);
    Frames(2);
    EXPECT_EQ(list->GetRowIcon(0, "ListPatrol"), nullptr);
    g_pGameManager->EndStaffAreaTool();
}

TEST_F(ParkWindowsOnARealCore, TheStaffListsPatrolButtonShowsTheAreasOfItsType)
{
    LoListStaff* list = nullptr;
    LoInfoStaff* window = nullptr;
    HireHandyman(&list, &window);
    if (HasFatalFailure())
        return;
    g_pGameManager->BeginStaffPatrolToolForThing(window->GetThing());
    g_pGameManager->ToggleStaffPatrolArea(kWalkX * 32 + 16, kWalkY * 32 + 16);
    g_pGameManager->EndStaffAreaTool();
    window->CloseNow();
    Frames(2);
    ASSERT_EQ(PatrolAreaColour(kWalkX * 32 + 16, kWalkY * 32 + 16), 0u) << "no area shown";

    // The handymen's areas are drawn while the button is down, and go with it.
    Click(list->GetSlot(kStaffListPatrol));
    EXPECT_EQ(g_uStaffPatrolDisplay, kStaffPatrolDisplayType + 0);
    EXPECT_NE(PatrolAreaColour(kWalkX * 32 + 16, kWalkY * 32 + 16), 0u);
    EXPECT_EQ(PatrolAreaColour((kWalkX + 8) * 32 + 16, kWalkY * 32 + 16), 0u) << "outside the area";
    Click(list->GetSlot(kStaffListPatrol));
    EXPECT_EQ(g_uStaffPatrolDisplay, kStaffPatrolDisplayNone);
    EXPECT_EQ(PatrolAreaColour(kWalkX * 32 + 16, kWalkY * 32 + 16), 0u);
}

TEST_F(RideListOnARealCore, OpenAllOnTheShopsTabOpensOnlyTheShops)
{
    auto* list = static_cast<LoListRide*>(Layouts()->Create(kLayoutListRide, false));
    ASSERT_NE(list, nullptr);
    Frame();
    // Everything of the rides and the shops tabs closed first.
    for (int tab : {0, 1}) {
        Click(list->GetSlot(kRideListTab0 + tab));
        Click(list->GetSlot(kRideListOpenClose));
        ChooseEntry(1);
    }
    auto statuses = [&](int tab) {
        std::vector<uint8_t> out;
        const RideList* rides = g_pGameManager->SelectRideListTab(tab);
        for (int i = 0; i < rides->count; ++i)
            out.push_back(g_ParkState.park.rides[rides->rides[rides->order[i]]].status);
        return out;
    };
    const std::vector<uint8_t> ridesBefore = statuses(0);
    ASSERT_FALSE(ridesBefore.empty());
    const std::vector<uint8_t> shopsBefore = statuses(1);
    ASSERT_FALSE(shopsBefore.empty());
    for (uint8_t status : shopsBefore)
        EXPECT_EQ(status, kRideStatusClosed);

    Click(list->GetSlot(kRideListTab0 + 1));
    Click(list->GetSlot(kRideListOpenClose));
    ChooseEntry(0);
    for (uint8_t status : statuses(1))
        EXPECT_EQ(status, kRideStatusOpen) << "every shop opened";
    EXPECT_EQ(statuses(0), ridesBefore) << "the rides kept their states";
}

TEST_F(MapToolsOnARealCore, TheMapToolsSetASquaresOwnershipAndPlaceAParkEntrance)
{
    auto* map = static_cast<LoMap*>(Layouts()->Create(kLayoutMap, false));
    ASSERT_NE(map, nullptr);
    Frames(2);
    ASSERT_TRUE(map->ToolsShown());
    ASSERT_EQ(map->GetSubTool(), kMapToolLand);
    // "Land owned" from the drop-down, then a tap to place the square and a second to apply.
    Click(map->GetSlot(kMapSlotOwnership));
    ChooseEntry(1);
    int32_t tileX = 0, tileY = 0;
    Vector2 at;
    ASSERT_TRUE(FindTile(tileX, tileY, at));
    const MapElement* surface = MapGetSurfaceElement(tileX * 32, tileY * 32);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->data[3] & kOwnershipOwned, 0) << "a new map owns nothing";
    Tap(at);
    EXPECT_TRUE(map->HasPosition());
    EXPECT_EQ(surface->data[3] & kOwnershipOwned, 0) << "a single tap only places the square";
    Tap(at);
    EXPECT_NE(surface->data[3] & kOwnershipOwned, 0) << "the second tap applies it";

    // The entrance tool: a tap shows the ghost, the place button builds it.
    Click(map->GetSlot(kMapSlotToolEntrance));
    ASSERT_EQ(map->GetSubTool(), kMapToolEntrance);
    const ParkEntranceTable& entrances = g_ParkState.park.parkEntrances;
    int before = 0;
    for (int i = 0; i < 4; ++i)
        before += entrances.x[i] != kEntityLocationNull ? 1 : 0;
    ASSERT_TRUE(FindTile(tileX, tileY, at));
    Tap(at);
    ASSERT_TRUE(map->HasPosition());
    Click(map->GetSlot(kMapSlotPlaceEntrance));
    int after = 0;
    for (int i = 0; i < 4; ++i)
        after += entrances.x[i] != kEntityLocationNull ? 1 : 0;
    EXPECT_EQ(after, before + 1);
}
