// The scenario editor on a real core through its bar and screens: a
// landscape loaded into the editor, stepped through to the last step with
// the bar, saved as a scenario from the save window, found in the scenario
// list and started.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/facade_calls.h"
#include "core/base/file_system.h"
#include "core/base/screen_mode.h"
#include "core/files/park_file_info.h"
#include "core/files/scenario_list.h"
#include "core/objects/object_selection.h"
#include "core/rides/track_design.h"
#include "core/rides/track_design_place.h"
#include "core/sim/editor.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "draw/viewport.h"
#include "hud/facade/TarnelInterface.h"
#include "hud/facade/TarnelState.h"
#include "hud/huds/HudEditor.h"
#include "real_core_env.h"
#include "screens/editors/LoEditorLandscape.h"
#include "screens/editors/LoEditorMain01.h"
#include "screens/editors/LoEditorSaveLandscape.h"
#include "screens/editors/LoRideDesign.h"

namespace {
class EditorOnARealCore : public RealCoreScreenTest {
protected:
    void SetUp() override { StartApp("editor-real-core"); }
    static int State() { return g_pGameManager->GetStatus()->state; }
    static int Step() { return g_pGameManager->GetEditorStepState()->step; }
    // A release as the toolkit gives it for a tap on the object.
    void Release(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        m_engine->GUI()->PostEvent(object, kGUIEventPressed);
        m_engine->GUI()->PostEvent(object, kGUIEventReleased);
        Frame();
    }
    // The editor, with a landscape that has its entrance, land and guests'
    // way in, from the game's own parks.
    void LoadLandscape()
    {
        g_pHudManager->StartEditorModeA();
        ASSERT_TRUE(RunUntil([] { return State() == kTarnelStateScenarioEditor && Open(kLayoutEditorMain01) != nullptr; }));
        ASSERT_NE(g_pHudEditor, nullptr);
        g_pHudEditor->RequestLoadLandscape("Quarnby Vale.sc6", CoreFolderGameData);
        ASSERT_TRUE(RunUntil([] {
            return State() == kTarnelStateScenarioEditor && g_pHudEditor != nullptr &&
                   g_pHudEditor->GetFileState() == kEditorIdle && Open(kLayoutEditorMain01) != nullptr;
        }));
        Frame();
    }
    // Forward with the bar's next button through every step to the save.
    void ForwardToTheSave()
    {
        for (int step = Step(); step < kEditorStepSave; ++step) {
            auto* bar = static_cast<LoEditorMain01*>(Open(kLayoutEditorMain01));
            ASSERT_NE(bar, nullptr);
            Frame();
            ASSERT_TRUE(bar->IsNextShown()) << step;
            Release(bar->GetNextButton());
            m_frames.Frames(2);
            ASSERT_EQ(Step(), step + 1) << g_pGameManager->GetEditorStepState()->errorText;
            if (Step() == kEditorStepLandscape) {
                EXPECT_NE(Open(kLayoutEditorLandscape), nullptr);
                EXPECT_NE(Open(kLayoutMap), nullptr);
            }
        }
        EXPECT_EQ(Open(kLayoutEditorLandscape), nullptr);
    }
    // Saves the scenario from the save window under the name, finds it in
    // the scenario list and starts it.
    void SaveAndStart(const char* name)
    {
        auto* save = static_cast<LoEditorSaveLandscape*>(Open(kLayoutEditorSaveLandscape));
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(save->GetLayoutArgument(), kEditorSaveScenarioMode);
        save->OnTextEntered(3, "LandscapeChangeName", name);
        Frame();
        Release(save->GetSaveButton());
        // The scenario is written, the editor is left for the front end.
        ASSERT_TRUE(RunUntil([] { return State() == kTarnelStateTitlePark && g_pHudEditor == nullptr; }));
        const std::string fileName = std::string(name) + ".sc6";
        EXPECT_TRUE(std::filesystem::exists(m_root / "docs" / fileName));
        EXPECT_FALSE(std::filesystem::exists(m_root / "docs" / (fileName + ".tmp")));
        ScenarioListScan();
        const ScenarioListEntry* made = FindScenario(name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->unfinished, 0);
        EXPECT_EQ(made->marker, 0);
        const std::string file = made->fileName;
        const int folder = made->folder;
        g_pHudManager->StartScenario(file.c_str(), folder);
        ASSERT_TRUE(RunUntil([] { return State() == kTarnelStateParkGame && Open(kLayoutMain01) != nullptr; }));
    }
    static const ScenarioListEntry* FindScenario(const char* baseName)
    {
        for (int category = 0; category < 5; ++category)
            for (const ScenarioListEntry* entry = g_pGameManager->GetScenarioFolderList(category); entry != nullptr;
                 entry = entry->next)
                if (std::string(entry->baseName) == baseName)
                    return entry;
        return nullptr;
    }
};
} // namespace

TEST_F(EditorOnARealCore, AScenarioMadeThroughEveryStepIsSavedListedAndStarted)
{
    ASSERT_NO_FATAL_FAILURE(LoadLandscape());
    // Back with the bar's back button to the first step.
    for (int guard = 0; guard < 8 && Step() > kEditorStepObjectSelection; ++guard) {
        auto* bar = static_cast<LoEditorMain01*>(Open(kLayoutEditorMain01));
        ASSERT_NE(bar, nullptr);
        Frame();
        ASSERT_TRUE(bar->IsBackShown()) << Step();
        const int before = Step();
        Release(bar->GetBackButton());
        m_frames.Frames(2);
        ASSERT_LT(Step(), before) << g_pGameManager->GetEditorStepState()->errorText;
    }
    ASSERT_EQ(Step(), kEditorStepObjectSelection);
    EXPECT_NE(Open(kLayoutEditorObject), nullptr);

    ASSERT_NO_FATAL_FAILURE(ForwardToTheSave());
    ASSERT_NO_FATAL_FAILURE(SaveAndStart("Thistledown Reach"));
}

// A saved scenario starts with the view the editor's main view had when it
// was saved: the save keeps the view as it stands, and a scenario's start
// takes the view its file keeps, its centre, rotation and zoom.
TEST_F(EditorOnARealCore, AScenarioStartsWhereTheEditorsViewWasWhenItWasSaved)
{
    ASSERT_NO_FATAL_FAILURE(LoadLandscape());
    ASSERT_NO_FATAL_FAILURE(ForwardToTheSave());
    ViewportSet& views = *g_pTarnelInterface->GetViewports();
    g_pGameManager->RotateViewport(0, 1);
    views.ScrollTo(0, 1504, 3808, 0, 0);
    m_frames.Frames(2);
    int32_t x = 0, y = 0, z = 0;
    views.GetPosition(0, &x, &y, &z);
    const int rotation = views.GetViewRotation(0);
    const int zoom = views.GetZoomShift(0);
    const int fineZoom = views.GetFineZoom(0);
    ASSERT_EQ(rotation, 1);
    ASSERT_NEAR(x, 1504, 2);
    ASSERT_NEAR(y, 3808, 2);
    ASSERT_NO_FATAL_FAILURE(SaveAndStart("Harebell Knoll"));
    int32_t startX = 0, startY = 0, startZ = 0;
    views.GetPosition(0, &startX, &startY, &startZ);
    EXPECT_NEAR(startX, x, 2);
    EXPECT_NEAR(startY, y, 2);
    EXPECT_EQ(views.GetViewRotation(0), rotation);
    EXPECT_EQ(views.GetZoomShift(0), zoom);
    EXPECT_EQ(views.GetFineZoom(0), fineZoom);
}

// The save window offers the editor's file name, which may be longer than
// the scenario lists take: it offers the longest they show, and a save
// under it is listed.
TEST_F(EditorOnARealCore, ALongEditorNameIsOfferedAsTheLongestTheListsShow)
{
    g_pHudManager->StartEditorModeA();
    ASSERT_TRUE(RunUntil([] { return State() == kTarnelStateScenarioEditor && Open(kLayoutEditorMain01) != nullptr; }));
    g_pHudEditor->RequestLoadLandscape("Quarnby Vale.sc6", CoreFolderGameData);
    ASSERT_TRUE(RunUntil([] {
        return State() == kTarnelStateScenarioEditor && g_pHudEditor != nullptr &&
               g_pHudEditor->GetFileState() == kEditorIdle && Open(kLayoutEditorMain01) != nullptr;
    }));
    ParkFileSetSaveName(std::string(kSavedParkNameMax, 'L').c_str());
    g_pHudLayoutManager->CreateWithArg(kLayoutEditorSaveLandscape, kEditorSaveLandscapeMode, false);
    Frame();
    auto* save = static_cast<LoEditorSaveLandscape*>(Open(kLayoutEditorSaveLandscape));
    ASSERT_NE(save, nullptr);
    const std::string longest(kScenarioFileNameMax - 4, 'L');
    EXPECT_EQ(std::string(save->GetSaveName()), longest);
    Release(save->GetSaveButton());
    const std::filesystem::path file = m_root / "docs" / (longest + ".sc6");
    EXPECT_TRUE(RunUntil([&] {
        return std::filesystem::exists(file) && g_pHudEditor != nullptr && g_pHudEditor->GetFileState() == kEditorIdle;
    }));
    ScenarioListScan();
    EXPECT_NE(FindScenario(longest.c_str()), nullptr) << "a scenario the lists do not show is lost to the player";
}

// The designs manager lists the designs of the vehicle chosen for it, the
// game's and the player's, and previews each with its own trains; a design
// of another vehicle is not listed.
TEST_F(EditorOnARealCore, TheDesignsManagerListsTheDesignsOfItsChosenVehicle)
{
    const std::filesystem::path data(QUARNBY_DATA_DIR);
    std::filesystem::copy_file(data / "Copper Hollow Run.td6", m_root / "docs" / "Tinmine Dash.td6");
    std::filesystem::copy_file(data / "Whisker Twist.td6", m_root / "docs" / "Nibble Loop.td6");
    TrackDesignIndexRebuild(1);
    g_pHudManager->StartEditorModeC();
    ASSERT_TRUE(RunUntil([] {
        return g_bScreenMode == kScreenModeTrackDesignsManager && Open(kLayoutEditorMain01) != nullptr &&
               Step() == kEditorStepObjectSelection;
    }));
    ObjectHeader mineTrain = {};
    mineTrain.flags = static_cast<uint8_t>(kObjectTypeRide | 8 << 4);
    std::memset(mineTrain.name, ' ', sizeof mineTrain.name);
    std::memcpy(mineTrain.name, "MINETRN1", 8);
    const int entry = ObjectSelectionEntryOf(mineTrain);
    ASSERT_GE(entry, 0);
    g_pGameManager->ToggleEditorObject(entry);
    auto* bar = static_cast<LoEditorMain01*>(Open(kLayoutEditorMain01));
    Frame();
    ASSERT_TRUE(bar->IsNextShown());
    Release(bar->GetNextButton());
    ASSERT_TRUE(RunUntil([] { return Open(kLayoutRideDesign) != nullptr; }))
        << Step() << " " << g_pGameManager->GetEditorStepState()->errorText;
    auto* manager = static_cast<LoRideDesign*>(Open(kLayoutRideDesign));
    ASSERT_TRUE(manager->IsManager());
    Frame();
    std::vector<std::string> listed;
    for (int row = 0; row < manager->GetRows().InUse(); ++row)
        listed.emplace_back(manager->GetRows().Text(row)->GetText());
    EXPECT_EQ(listed, (std::vector<std::string>{"\"Copper Hollow Run\"", "\"Tinderbox Shaft\"", "\"Tinmine Dash\""}));
    for (int row = 0; row < manager->GetRows().InUse(); ++row) {
        const TrackDesignPreview* preview = g_pGameManager->LoadTrackDesignPreview(row, 0, 1);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->vehicleUnavailable, 0) << listed[static_cast<size_t>(row)];
    }
}

// Every design that comes with the game is previewed whole in each of its
// four views, in a view of the manager's shape: nothing of it reaches a
// view's edge (the scratch map's land is not drawn there).
TEST_F(EditorOnARealCore, EveryBuiltInDesignFitsItsPreviewWhole)
{
    ASSERT_TRUE(RunUntil([] { return State() != 0; }));
    const std::filesystem::path data(QUARNBY_DATA_DIR);
    int designs = 0;
    for (const auto& file : std::filesystem::directory_iterator(data)) {
        if (file.path().extension() != ".td6")
            continue;
        ++designs;
        const std::string name = file.path().filename().string();
        ASSERT_EQ(TrackDesignLoad(CoreFolderGameData, name.c_str()), 1) << name;
        TrackDesignPreviewViewportsOpen(614, 277);
        int32_t cost = 0;
        bool vehicle = false, scenery = false;
        ASSERT_TRUE(TrackDesignPreviewBuild(&cost, &vehicle, &scenery)) << name;
        for (int rotation = 0; rotation < 4; ++rotation) {
            const ViewportView* shown = FacadeGetViewportView(TrackDesignPreviewViewport(rotation));
            ASSERT_NE(shown, nullptr);
            const DrawTarget& t = shown->target;
            const int32_t w = t.width >> t.zoomShift, h = t.height >> t.zoomShift;
            ASSERT_EQ(w, 740);
            const auto at = [&](int32_t x, int32_t y) { return t.pBits[y * (w + t.pitch) + x]; };
            size_t drawn = 0, edge = 0;
            int32_t x0 = w, y0 = h, x1 = -1, y1 = -1;
            for (int32_t y = 0; y < h; ++y)
                for (int32_t x = 0; x < w; ++x)
                    if (at(x, y) != 0) {
                        ++drawn;
                        edge += x == 0 || y == 0 || x == w - 1 || y == h - 1 ? 1 : 0;
                        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                    }
            EXPECT_GT(drawn, 1000u) << name << " rotation " << rotation;
            EXPECT_EQ(edge, 0u) << name << " rotation " << rotation << " at zoom " << int{t.zoomShift};
            // No farther than it need be: one zoom closer it would not fit.
            EXPECT_TRUE(t.zoomShift == 0 || 2 * (x1 - x0 + 1) > w - 4 || 2 * (y1 - y0 + 1) > h - 4)
                << name << " rotation " << rotation << ": " << x1 - x0 + 1 << " x " << y1 - y0 + 1 << " at zoom "
                << int{t.zoomShift};
        }
    }
    TrackDesignPreviewViewportsClose();
    EXPECT_GE(designs, 3);
}
