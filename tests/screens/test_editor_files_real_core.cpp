// The editor's file screens over a real core: a design workspace saved
// through its save window and loaded back through the workspace picker, and
// a saved park turned into a scenario through the file picker's last tab.
// Frames are driven by the test with a fixed dt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/files/park_file_info.h"
#include "core/files/park_file_save.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/huds/HudEditor.h"
#include "real_core_env.h"
#include "screens/editors/LoEditorLoad.h"
#include "screens/editors/LoEditorLoadLandscape.h"
#include "screens/controls/LoDialog.h"
#include "screens/editors/LoEditorSave.h"
#include "screens/editors/LoEditorSaveLandscape.h"

namespace fs = std::filesystem;

namespace {
class EditorFilesOnARealCore : public RealCoreScreenTest {
protected:
    // The application on its title park, its first dialog gone.
    void StartTitle(const char* folder)
    {
        m_root = fs::path(QUARNBY_TEST_TMP) / "screens" / folder;
        fs::remove_all(m_root);
        fs::create_directories(m_root / "docs");
        m_engine = std::make_unique<DocsFolderEngine>(HudTestConfig(), (m_root / "docs").string());
        m_frames.engine = m_engine.get();
        AppManagerConfig app;
        app.createHud = &HudManagerCreate;
        m_app = std::make_unique<AppManager>(app);
        m_app->OnBecomeActive();
        ASSERT_TRUE(RunUntil([] { return g_pGameManager->GetStatus()->state == kTarnelStateTitlePark; }));
    }
    int m_iRides = 0;
    static HudLayoutManager& Layouts() { return *g_pHudManager->GetLayoutManager(); }
    static void Event(GUIObject* object, int type) { g_pHudManager->OnGUIEvent(object, type); }
    static void Press(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        Event(object, kGUIEventPressed);
        Event(object, kGUIEventReleased);
    }
    // A dialog's answer by its element name, as the toolkit posts it.
    void Answer(const char* name)
    {
        GUIView* reply = GUIView::Cast(m_engine->SpawnGUIView(2));
        reply->SetID(name);
        Event(reply, kGUIEventReleased);
        m_engine->DestroyGUIObject(reply);
    }
    static bool EditorIdle(int state)
    {
        return g_pGameManager->GetStatus()->state == state && g_pHudEditor != nullptr &&
               g_pHudEditor->GetFileState() == kEditorIdle;
    }
    // The row of a picker whose text reads the name, or -1.
    static int RowNamed(LoEditorLoadLandscape* picker, const char* name)
    {
        for (int row = 0; row < picker->GetRowCount(); ++row)
            if (std::string(picker->GetRowText(row)) == name)
                return row;
        return -1;
    }
    // The landscape picker opened as its opener opens it, on one of its tabs;
    // null when it does not open there.
    LoEditorLoadLandscape* OpenLandscapePicker(int tab)
    {
        Layouts().Create(kLayoutEditorLoadLandscape, false);
        Frame();
        auto* picker = static_cast<LoEditorLoadLandscape*>(Open(kLayoutEditorLoadLandscape));
        if (picker != nullptr && tab != picker->GetTab())
            Press(picker->GetTabButton(tab));
        return picker != nullptr && picker->GetTab() == tab ? picker : nullptr;
    }
    // The row that reads the name chosen and the load pressed; false when no
    // row reads it.
    bool LoadRowNamed(LoEditorLoadLandscape* picker, const char* name)
    {
        const int row = RowNamed(picker, name);
        if (row < 0)
            return false;
        Event(picker->GetRow(row), kGUIEventReleased);
        Frame();
        Press(picker->GetLoadButton());
        Frame();
        return true;
    }
};
} // namespace

TEST_F(EditorFilesOnARealCore, AWorkspaceIsSavedAndLoadedBack)
{
    ASSERT_NO_FATAL_FAILURE(StartTitle("editor-files-workspace"));
    g_pHudManager->StartEditorModeB();
    ASSERT_TRUE(RunUntil([] { return EditorIdle(kTarnelStateDesignWorkspace); }));
    m_frames.Frames(3);

    Layouts().Create(kLayoutEditorSave, false);
    Frame();
    auto* save = static_cast<LoEditorSave*>(Open(kLayoutEditorSave));
    ASSERT_NE(save, nullptr);
    save->OnTextEntered(3, "EditorSaveChangeName", "Lab (one)");
    Press(save->GetParts().save);
    const fs::path file = m_root / "docs" / "Lab (one).rd6";
    ASSERT_TRUE(RunUntil([&] { return fs::exists(file) && EditorIdle(kTarnelStateDesignWorkspace); }));
    EXPECT_GT(fs::file_size(file), 1000u);
    EXPECT_EQ(Open(kLayoutEditorSave), nullptr);

    Layouts().Create(kLayoutEditorLoad, false);
    Frame();
    auto* picker = static_cast<LoEditorLoad*>(Open(kLayoutEditorLoad));
    ASSERT_NE(picker, nullptr);
    const int row = RowNamed(picker, "Lab (one)");
    ASSERT_GE(row, 0);
    Event(picker->GetRow(row), kGUIEventReleased);
    EXPECT_STREQ(picker->GetCaption()->GetText(), "Lab (one)");
    Frame();
    Press(picker->GetLoadButton());
    Frame();
    ASSERT_NE(Open(kLayoutDialogYesNo), nullptr);
    Answer("EditorLoadDialogYes");
    EXPECT_EQ(g_pHudEditor->GetFileState(), kEditorLoadWorkspace);
    ASSERT_TRUE(RunUntil([] { return EditorIdle(kTarnelStateDesignWorkspace); }));
    EXPECT_STREQ(g_pHudEditor->GetLoadName(), "Lab (one).rd6");
    EXPECT_EQ(Open(kLayoutDialog), nullptr) << "a failed load says so in a dialog";
}

// A landscape saved at the landscape step through its save window is listed
// in the file picker by the name it was saved as, and loads back into the
// editor with the land it owned.
TEST_F(EditorFilesOnARealCore, ALandscapeIsSavedListedByItsNameAndLoadedBack)
{
    ASSERT_NO_FATAL_FAILURE(StartTitle("editor-files-landscape"));
    g_pHudManager->StartEditorModeA();
    ASSERT_TRUE(RunUntil([] { return EditorIdle(kTarnelStateScenarioEditor); }));
    m_frames.Frames(3);
    g_pHudEditor->NextStep();
    m_frames.Frames(3);
    ASSERT_EQ(g_pHudEditor->GetEditorMode(), 1);
    ASSERT_TRUE(g_pGameManager->CanSaveLandscape());
    g_pGameManager->BeginLandOwnershipTool();
    g_pGameManager->SetLandOwnershipType(1);
    g_pGameManager->SetLandOwnershipArea(40 * 32, 40 * 32, 5);
    g_pGameManager->ApplyLandOwnership();
    g_pGameManager->EndLandOwnershipTool();
    ParkOwnedLandCount();
    const auto owned = g_ParkState.ownedLandCount;
    ASSERT_GT(owned, 0u);

    Layouts().CreateWithArg(kLayoutEditorSaveLandscape, 0, false);
    Frame();
    auto* save = static_cast<LoEditorSaveLandscape*>(Open(kLayoutEditorSaveLandscape));
    ASSERT_NE(save, nullptr);
    save->OnTextEntered(3, "LandscapeChangeName", "Hollow Meadow");
    Press(save->GetSaveButton());
    const fs::path file = m_root / "docs" / "Hollow Meadow.sc6";
    ASSERT_TRUE(RunUntil([&] { return fs::exists(file) && EditorIdle(kTarnelStateScenarioEditor); }));
    EXPECT_EQ(Open(kLayoutEditorSaveLandscape), nullptr);
    // Other land in the editor's park, which the load takes back.
    g_pGameManager->BeginLandOwnershipTool();
    g_pGameManager->SetLandOwnershipType(1);
    g_pGameManager->SetLandOwnershipArea(60 * 32, 60 * 32, 3);
    g_pGameManager->ApplyLandOwnership();
    g_pGameManager->EndLandOwnershipTool();

    auto* picker = OpenLandscapePicker(0);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(LoadRowNamed(picker, "Hollow Meadow"));
    ASSERT_NE(Open(kLayoutDialogYesNo), nullptr);
    Answer("EditorLoadLandscapeDialogYes");
    EXPECT_EQ(g_pHudEditor->GetFileState(), kEditorLoadLandscape);
    ASSERT_TRUE(RunUntil([] { return EditorIdle(kTarnelStateScenarioEditor); }));
    EXPECT_STREQ(g_pHudEditor->GetLoadName(), "Hollow Meadow.sc6");
    // (The editor's start may tell that no cloud store is there.)
    if (auto* dialog = static_cast<LoDialog*>(Open(kLayoutDialog))) {
        EXPECT_NE(std::string(dialog->GetText()->GetText()).rfind(HudText("HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILE"), 0),
                  0u)
            << dialog->GetText()->GetText();
    }
    ParkOwnedLandCount();
    EXPECT_EQ(g_ParkState.ownedLandCount, owned);
}

TEST_F(EditorFilesOnARealCore, ASavedParkIsTurnedIntoAScenario)
{
    // A park saved from the first session, then the editor started from the title park.
    {
        ASSERT_NO_FATAL_FAILURE(StartPark("editor-files-convert", "Quarnby Vale.sc6"));
        for (const RideRecord& ride : g_ParkState.park.rides)
            m_iRides += RideExists(ride) ? 1 : 0;
        ASSERT_GT(m_iRides, 0);
        g_pGameManager->SavePark("Harbour Test");
        ASSERT_TRUE(RunUntil([&] {
            const uint8_t state = g_pGameManager->GetStatus()->state;
            return fs::exists(m_root / "docs" / "Harbour Test.sv6") && state >= kTarnelStateRunningFirst &&
                   state <= kTarnelStateRunningLast;
        }));
        const fs::path kept = fs::path(QUARNBY_TEST_TMP) / "screens" / "Harbour Test.sv6";
        fs::copy_file(m_root / "docs" / "Harbour Test.sv6", kept, fs::copy_options::overwrite_existing);
        TearDown();
        ASSERT_NO_FATAL_FAILURE(StartTitle("editor-files-convert"));
        fs::copy_file(kept, m_root / "docs" / "Harbour Test.sv6");
        fs::remove(kept);
        SavedGameListRefresh();   // as after a file comes in from outside
    }
    const int rides = m_iRides;
    g_pHudManager->StartEditorModeA();
    ASSERT_TRUE(RunUntil([] { return EditorIdle(kTarnelStateScenarioEditor); }));
    m_frames.Frames(3);

    auto* picker = OpenLandscapePicker(3);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(LoadRowNamed(picker, "Harbour Test"));
    ASSERT_NE(Open(kLayoutDialogYesNo), nullptr);
    Answer("EditorLoadLandscapeDialogYes");
    EXPECT_EQ(g_pHudEditor->GetFileState(), kEditorLoadPark);
    ASSERT_TRUE(RunUntil([] { return EditorIdle(kTarnelStateScenarioEditor); }));
    EXPECT_STREQ(g_pHudEditor->GetLoadName(), "Harbour Test.sv6");
    int kept = 0;
    for (const RideRecord& ride : g_ParkState.park.rides)
        kept += RideExists(ride) ? 1 : 0;
    EXPECT_EQ(kept, rides) << "the park's rides come into the scenario";
}

// A saved park damaged past its header (its first half, under a checksum
// that fits), picked in the editor's file picker to become a scenario: the
// picker says why at once and asks nothing, the editor keeps its park, its
// screens and its state, and a sound file still loads from the same picker.
TEST_F(EditorFilesOnARealCore, ADamagedFileIsToldAndTheEditorStaysWhereItWas)
{
    ASSERT_NO_FATAL_FAILURE(StartTitle("editor-files-damaged"));
    ASSERT_EQ(ParkFileSaveGameBegin("Harbour.sv6", CoreFolderDocuments), 1);
    ASSERT_EQ(ParkFileRunSteps(ParkFileSaveGameStep), 1);
    std::ifstream in(m_root / "docs" / "Harbour.sv6", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    bytes.resize(bytes.size() / 2);
    uint32_t sum = 0;
    for (const char c : bytes)
        sum += static_cast<uint8_t>(c);
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>(sum >> (8 * i));
    std::ofstream(m_root / "docs" / "Harbour cut.sv6", std::ios::binary) << bytes;
    SavedGameListRefresh();   // as after a file comes in from outside
    g_pHudManager->StartEditorModeA();
    ASSERT_TRUE(RunUntil([] { return EditorIdle(kTarnelStateScenarioEditor); }));
    m_frames.Frames(3);

    auto* picker = OpenLandscapePicker(3);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(LoadRowNamed(picker, "Harbour cut"));
    EXPECT_EQ(Open(kLayoutDialogYesNo), nullptr) << "the editor's park is not offered up";
    auto* dialog = static_cast<LoDialog*>(Open(kLayoutDialog));
    ASSERT_NE(dialog, nullptr);
    const std::string told = dialog->GetText()->GetText();
    EXPECT_EQ(told.rfind(HudText("HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILE"), 0), 0u) << told;
    EXPECT_NE(told.find("damaged"), std::string::npos) << told;
    EXPECT_TRUE(m_log.Contains("ParkFile: Harbour cut.sv6 cannot be loaded: "));
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        ASSERT_TRUE(EditorIdle(kTarnelStateScenarioEditor)) << "no load began";
    }
    EXPECT_EQ(Open(kLayoutEditorLoadLandscape), picker);

    Press(dialog->GetRootObject());
    Frame();
    ASSERT_TRUE(LoadRowNamed(picker, "Harbour"));
    ASSERT_NE(Open(kLayoutDialogYesNo), nullptr);
    Answer("EditorLoadLandscapeDialogYes");
    ASSERT_TRUE(RunUntil([] { return EditorIdle(kTarnelStateScenarioEditor); }));
    EXPECT_STREQ(g_pHudEditor->GetLoadName(), "Harbour.sv6");
    EXPECT_FALSE(m_log.Contains("ParkFile: Harbour.sv6 is refused"));
}
