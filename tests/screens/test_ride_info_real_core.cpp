// The ride window over a real core: the title park played as a park game,
// the window opened on one of its coasters, and the player's presses on the
// window: its design saved with scenery, the ride closed, its mode and
// circuits changed, tested, renamed, and demolished. What the presses did is
// read back from the game's record of the ride. Frames are driven by the
// test with a fixed dt.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/base/file_system.h"
#include "core/rides/rides.h"
#include "core/world/entity_pool.h"
#include "core/world/picking.h"
#include "draw/sprite.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/AppManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/huds/HudGame.h"
#include "real_core_env.h"
#include "screens/editors/LoRideDesign.h"
#include "screens/editors/LoSaveTrack.h"
#include "screens/info/LoInfoRide.h"

namespace fs = std::filesystem;

namespace {

class RideWindowOnARealCore : public testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::path(QUARNBY_TEST_TMP) / "screens" / "ride-window";
        fs::remove_all(m_root);
        fs::create_directories(m_root / "docs");
        m_engine = std::make_unique<DocsFolderEngine>(HudTestConfig(640, 480), (m_root / "docs").string());
        m_frames.engine = m_engine.get();
        AppManagerConfig config;
        config.createHud = &HudManagerCreate;
        m_app = std::make_unique<AppManager>(config);
        m_app->OnBecomeActive();
        ASSERT_TRUE(RunUntil([] { return g_pGameManager->GetStatus()->state == kTarnelStateTitlePark; }));
        g_pHudManager->StartScenario("Quarnby Vale.sc6", CoreFolderGameData);
        ASSERT_TRUE(RunUntil([] { return g_pGameManager->GetStatus()->state == kTarnelStateParkGame; }));
        Frames(10);
        // A new player's first park says that no cloud store can be reached: a tap dismisses it.
        if (HudLayout* dialog = g_pHudManager->GetLayoutManager()->FindType(kLayoutDialog)) {
            Vector2 min;
            Vector2 max;
            dialog->GetRootObject()->GetBounds(min, max, false);
            const Vector2 at{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
            const int slot = m_engine->TouchAddPosition(&at, -1);
            Frame();
            m_engine->TouchRemovePosition(slot);
            Frames(30);
        }
        g_pGameManager->SetGameSpeed(0);
    }
    void TearDown() override
    {
        m_app.reset();
        SpriteFileUnload();
        m_engine.reset();
    }

    void Frame() { m_frames.Frame(); }
    void Frames(int count) { m_frames.Frames(count); }
    bool RunUntil(const std::function<bool()>& done) { return m_frames.RunUntil(done); }
    static void Event(GUIObject* object, int type) { g_pHudManager->OnGUIEvent(object, type); }
    static void Press(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        Event(object, kGUIEventPressed);
        Event(object, kGUIEventReleased);
    }
    // A reply of a selector or dialog named for the window, as the toolkit posts it.
    void Reply(LoInfoRide* window, const char* prefix, const std::string& rest)
    {
        char name[96];
        window->OwnName(name, sizeof name, prefix);
        GUIView* reply = GUIView::Cast(m_engine->SpawnGUIView(2));
        reply->SetID((std::string(name) + rest).c_str());
        Event(reply, kGUIEventReleased);
        m_engine->DestroyGUIObject(reply);
    }
    // The record of a ride as the facade gives it.
    static ObjectInfoRecord Record(int ride)
    {
        const ThingRecord thing = RideThing(ride);
        // The facade keeps the records it fills on a list until they are released.
        ObjectInfoRecord info;
        g_pGameManager->GetObjectInfo(thing, &info, -1);
        const ObjectInfoRecord copy = info;
        g_pGameManager->ReleaseObjectInfo(&info);
        return copy;
    }
    static int RatedCoaster()
    {
        for (int index = 0; index < 255; ++index) {
            const ObjectInfoRecord info = Record(index);
            if (info.kind == kThingRide && info.ride.gone == 0 && info.ride.isShop == 0 &&
                info.ride.designSavePossible != 0 && ModeEntry(info, 1) >= 0)
                return index;
        }
        return -1;
    }
    static ThingRecord RideThing(int ride)
    {
        ThingRecord thing;
        thing.code = MakeThingRef(kThingRide, ride);
        return thing;
    }
    // The ride's open window; null when none.
    static LoInfoRide* Window(int ride)
    {
        return static_cast<LoInfoRide*>(g_pHudManager->GetLayoutManager()->FindWindowByOwner(
            kLayoutClassInfo, static_cast<uint32_t>(RideThing(ride).code)));
    }
    // The ride's window opened by the HUD, a few frames on.
    LoInfoRide* OpenWindow(int ride)
    {
        const ThingRecord thing = RideThing(ride);
        g_pHudGame->OpenRideInfoById(&thing);
        Frames(3);
        return Window(ride);
    }
    static int ModeEntry(const ObjectInfoRecord& info, uint32_t mode)
    {
        for (int i = 0; i < info.ride.operatingModes.count; ++i)
            if (info.ride.operatingModes.entries[i].value == mode)
                return i;
        return -1;
    }

    fs::path m_root;
    std::unique_ptr<DocsFolderEngine> m_engine;
    CoreFrames m_frames;
    std::unique_ptr<AppManager> m_app;
};

TEST_F(RideWindowOnARealCore, TheWindowRunsABuiltCoaster)
{
    // A rated coaster that keeps designs and can go round a circuit.
    const int ride = RatedCoaster();
    ASSERT_GE(ride, 0) << "the title park has no rated coaster";
    LoInfoRide* window = OpenWindow(ride);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetRecord().ride.rideIndex, ride);

    // Its design saved with the scenery near it, while it is rated as built.
    window->ShowPage(6);
    Frame();
    ASSERT_TRUE(window->GetSlot(kSlotSaveDesign)->GetCanDraw());
    Press(window->GetSlot(kSlotSaveDesign));
    ASSERT_TRUE(window->IsSelectingScenery());
    Press(window->GetSlot(kSlotSelectNearby));
    EXPECT_EQ(window->GetSceneryCount(), g_pGameManager->GetDesignObjectCount());
    Press(window->GetSlot(kSlotSaveSelection));
    Frame();
    // The design save window: the design saved under a typed name, then its notice to the windows.
    auto* save = static_cast<LoSaveTrack*>(g_pHudManager->GetLayoutManager()->FindType(kLayoutSaveTrack));
    ASSERT_NE(save, nullptr);
    save->OnTextEntered(3, "TrackChangeName", "Harbour Hopper");
    Press(save->GetParts().save);
    EXPECT_TRUE(fs::exists(m_root / "docs" / "Harbour Hopper.td6"));
    Frame();
    EXPECT_FALSE(window->IsSelectingScenery());
    EXPECT_NE(window->GetSlot(kSlotSaveDesign), nullptr);
    g_pHudManager->CloseDialogs();

    // Closed first (an open ride goes to closed with one press), then the mode and circuits.
    window->ShowPage(0);
    Frame();
    while (Record(ride).ride.status != 0) {
        Press(window->GetSlot(kSlotState));
        Frame();
        ASSERT_NE(Record(ride).ride.status, 1) << "the state button did not close the ride";
    }
    window->ShowPage(2);
    Frame();
    Reply(window, "InfoRideSettingsMode", "TextSelector" + std::to_string(ModeEntry(Record(ride), 1)));
    Frame();
    EXPECT_EQ(Record(ride).ride.operatingMode, 1);
    const int circuits = Record(ride).ride.circuits.current;
    ASSERT_NE(window->GetSlot(kSlotCircuitsRow + 3), nullptr);
    Press(window->GetSlot(kSlotCircuitsRow + 3));
    Frame();
    EXPECT_EQ(Record(ride).ride.circuits.current, circuits + 1);
    EXPECT_EQ(GUIText::Cast(window->GetSlot(kSlotCircuitsRow + 1))->GetText(), std::to_string(circuits + 1));

    // Tested: closed goes to testing.
    window->ShowPage(0);
    Frame();
    Press(window->GetSlot(kSlotState));
    Frames(5);
    EXPECT_EQ(Record(ride).ride.status, 2);

    // Renamed through the keyboard's answer.
    char name[64];
    window->OwnName(name, sizeof name, "InfoRideText");
    g_pHudManager->GetLayoutManager()->BroadcastTextResult(3, name, "Harbour Hopper");
    EXPECT_STREQ(Record(ride).name, "Harbour Hopper");
    EXPECT_STREQ(GUIText::Cast(window->GetSlot(kWindowTitleText))->GetText(), "Harbour Hopper");

    // Demolished: "no" keeps it, "yes" takes it away and closes the window.
    window->ShowPage(0);
    Frame();
    Press(window->GetSlot(kSlotDemolish));
    Frame();
    ASSERT_NE(g_pHudManager->GetLayoutManager()->FindType(kLayoutDialogYesNo), nullptr);
    Reply(window, "DemolishRide", "DialogNo");
    Frame();
    EXPECT_EQ(Record(ride).ride.gone, 0);
    EXPECT_FALSE(window->IsClosed());
    Reply(window, "DemolishRide", "DialogYes");
    EXPECT_TRUE(window->IsClosed());
    EXPECT_NE(Record(ride).ride.gone, 0);
    Frames(3);
    EXPECT_EQ(Window(ride), nullptr);
}

// The view chosen for the preview stays through the window's refills: a
// train chosen on the view bar is still chosen two frames on, locate follows
// that train, and a car tapped in the park opens the window on its train.
TEST_F(RideWindowOnARealCore, TheChosenTrainViewHoldsAndLocateFollowsIt)
{
    const int ride = RatedCoaster();
    ASSERT_GE(ride, 0) << "the title park has no rated coaster";
    const ThingRecord thing = RideThing(ride);
    LoInfoRide* window = OpenWindow(ride);
    ASSERT_NE(window, nullptr);
    const auto selectedValue = [&] {
        const ListModel& views = window->GetRecord().ride.views;
        return views.entries[views.selected].value;
    };
    int train = -1;
    const ListModel& views = window->GetRecord().ride.views;
    for (int i = 0; i < views.count; ++i)
        if (views.entries[i].value == static_cast<uint32_t>(kThingRideVehicleBase))
            train = i;
    ASSERT_GT(train, 0) << "the coaster runs a train";
    Reply(window, "InfoRideMainViewOption", "TextSelector" + std::to_string(train));
    for (int frame = 0; frame < 2; ++frame) {
        Frame();
        EXPECT_EQ(selectedValue(), static_cast<uint32_t>(kThingRideVehicleBase)) << "frame " << frame;
    }
    window->Refresh();
    EXPECT_EQ(selectedValue(), static_cast<uint32_t>(kThingRideVehicleBase));
    Press(window->GetSlot(kSlotLocate));
    Frame();
    const ThingRef target = g_pGameManager->GetFollowTarget(thing, kThingRideVehicleBase);
    ASSERT_NE(target, kThingRefNone);
    EXPECT_EQ(g_pGameManager->GetViewportTargetInfo(0, false)->followed, target) << "the main view follows the train";
    Frames(2);
    EXPECT_EQ(g_pGameManager->GetViewportTargetInfo(0, false)->followed, target);

    // A car of the train tapped in the park, with the window closed: it opens on the train.
    window->CloseNow();
    Frames(2);
    const RideRecord* record = RideGet(ride);
    ASSERT_NE(record, nullptr);
    const Entity* car = EntityGet(record->trainVehicles[0]);
    ASSERT_NE(car, nullptr);
    PickResult pick{};
    pick.state = 1;
    pick.subjectCode = static_cast<int32_t>(thing.code); // a car's pick names its ride
    pick.subjectKind = kThingRide;
    pick.pThing = const_cast<Entity*>(car);
    pick.x = car->x;
    pick.y = car->y;
    pick.z = car->z;
    g_pHudGame->OpenRideInfo(&pick);
    Frames(2);
    window = Window(ride);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(selectedValue(), static_cast<uint32_t>(kThingRideVehicleBase));
}

// The measurements page of every open ride that has been tested (or rated
// without a test) shows its results.
TEST_F(RideWindowOnARealCore, ATestedOpenRideShowsItsResults)
{
    g_pGameManager->SetGameSpeed(3);
    Frames(600);
    g_pGameManager->SetGameSpeed(0);
    int shown = 0;
    for (int ride = 0; ride < 255; ++ride) {
        const RideRecord* record = RideGet(ride);
        if (record == nullptr || record->status != 1 || record->excitement == 0xFFFF)
            continue;
        LoInfoRide* window = OpenWindow(ride);
        ASSERT_NE(window, nullptr) << ride;
        window->ShowPage(6);
        Frame();
        EXPECT_EQ(window->GetSlot(kSlotNoResults), nullptr) << "ride " << ride << " shows no test results";
        window->CloseNow();
        Frames(2);
        ++shown;
    }
    EXPECT_GE(shown, 4) << "the coaster and the flat rides";
}

TEST_F(RideWindowOnARealCore, ADesignSavedFromATestedRideIsRenamedAndDeletedInTheManager)
{
    const int ride = RatedCoaster();
    ASSERT_GE(ride, 0) << "the title park has no rated coaster";
    HudLayoutManager& layouts = *g_pHudManager->GetLayoutManager();
    g_pGameManager->SetTrackDesignRide(ride);
    g_pHudManager->OpenSaveTrack(0);
    Frame();
    auto* save = static_cast<LoSaveTrack*>(layouts.FindType(kLayoutSaveTrack));
    ASSERT_NE(save, nullptr);
    save->OnTextEntered(3, "TrackChangeName", "Quay Runner");
    Press(save->GetParts().save);
    ASSERT_TRUE(fs::exists(m_root / "docs" / "Quay Runner.td6"));
    g_pHudManager->CloseDialogs();
    Frames(2);

    // The manager lists it; renamed, then deleted, its file follows.
    layouts.CreateWithTwoArgs(kLayoutRideDesign, -1, -1, false);
    Frame();
    auto* manager = static_cast<LoRideDesign*>(layouts.FindType(kLayoutRideDesign));
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->IsManager());
    const auto rowOf = [&](const char* name) {
        for (int row = 0; row < manager->GetRows().InUse(); ++row)
            if (std::string(manager->GetRows().Text(row)->GetText()) == std::string("\"") + name + "\"")
                return row;
        return -1;
    };
    ASSERT_GE(rowOf("Quay Runner"), 0);
    Event(manager->GetRows().Row(rowOf("Quay Runner")), kGUIEventReleased);
    manager->OnTextEntered(3, "RideDesignRenameRide", "Quay Runner Two");
    EXPECT_FALSE(fs::exists(m_root / "docs" / "Quay Runner.td6"));
    EXPECT_TRUE(fs::exists(m_root / "docs" / "Quay Runner Two.td6"));
    ASSERT_GE(rowOf("Quay Runner Two"), 0);
    Event(manager->GetRows().Row(rowOf("Quay Runner Two")), kGUIEventReleased);
    GUIView* yes = GUIView::Cast(m_engine->SpawnGUIView(2));
    yes->SetID("RideDesignDeleteRideDialogYes");
    Event(yes, kGUIEventReleased);
    m_engine->DestroyGUIObject(yes);
    EXPECT_FALSE(fs::exists(m_root / "docs" / "Quay Runner Two.td6"));
    EXPECT_LT(rowOf("Quay Runner Two"), 0);
}

} // namespace
