// The editor's file picker and the workspace picker: the tabs and their
// lists, the press held on a row, delete and rename on the player's own
// files only, the load and conversion questions and the requests they make,
// the statistics panel, and lists longer than a thousand files.
#include <cstdio>
#include <string>
#include <vector>

#include "editor_files_test_env.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/huds/HudEditor.h"
#include "screens/common/ScreenParts.h"
#include "screens/controls/LoDialog.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/editors/LoEditorLoad.h"
#include "screens/editors/LoEditorLoadLandscape.h"

namespace {
// These tests fill the fake game manager's file lists, open one of the two pickers over them, and
// send it taps, holds or entered text. They then read back what the picker shows, the file
// operations the fake recorded in ops, and the load request left with the editor HUD. A list has
// to be filled before the picker opens or before its tab is entered. The workspace picker passes
// for a landscape picker, so the helpers and most getters serve both. Frames between steps matter,
// because the Load button's state is brought up to date by a later frame.
class LoEditorLoadTest : public EditorFilesTest {
protected:
    // Creates the layout and runs one frame before looking it up by type. The tests assert the
    // result against null before using it.
    LoEditorLoadLandscape* OpenLoader()
    {
        layouts().Create(kLayoutEditorLoadLandscape, false);
        Frame();
        return Open<LoEditorLoadLandscape>(kLayoutEditorLoadLandscape);
    }
    LoEditorLoad* OpenWorkspaces()
    {
        layouts().Create(kLayoutEditorLoad, false);
        Frame();
        return Open<LoEditorLoad>(kLayoutEditorLoad);
    }
    // A missing button counts as disabled, so a false result alone does not show that the button
    // exists.
    bool LoadEnabled(LoEditorLoadLandscape* screen)
    {
        return screen->GetLoadButton() != nullptr && screen->GetLoadButton()->IsEnabled();
    }
    // Returns a std::string, so comparing with a literal compares the characters and not the
    // pointers.
    std::string Caption(LoEditorLoadLandscape* screen) { return screen->GetCaption()->GetText(); }
    // The tab number is the button's index: 0 lists landscapes, 1 saved parks, 2 exported
    // scenarios, and 3 the saved parks again, for conversion.
    void SwitchTab(LoEditorLoadLandscape* screen, int tab) { Post(screen->GetTabButton(tab)); }
};
} // namespace

TEST_F(LoEditorLoadTest, AnEmptyTabSaysSoAndKeepsLoadDisabled)
{
    // No list was filled, so the first tab opens with zero rows and the selection stays at -1, the
    // value for no row.
    LoEditorLoadLandscape* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->GetTab(), 0);
    EXPECT_EQ(loader->GetRowCount(), 0);
    EXPECT_EQ(loader->GetSelection(), -1);
    ASSERT_NE(loader->GetEmptyText(), nullptr);
    EXPECT_EQ(std::string(loader->GetEmptyText()->GetText()), Text("HUD_LOADSAVE_NO_SAVES"));
    EXPECT_EQ(Caption(loader), Text("HUD_EDITOR_SELECT_A_LANDSCAPE"));
    // The button can be enabled by a later frame, so a check straight after opening would prove
    // less.
    Frames(3);
    EXPECT_FALSE(LoadEnabled(loader));
    // At least one clear is required, not an exact number: how often opening clears the preview is
    // left open.
    EXPECT_GE(files->previewClears, 1);
}

TEST_F(LoEditorLoadTest, EachTabListsItsFilesWithItsPromptAndLoadLabel)
{
    files->landscapes = {EditorFilesGameManager::File("dune", "Dune Basin")};
    files->parkNames = {"Fernhollow", "Grey Quay"};
    files->exports = {EditorFilesGameManager::File("reed", "Reed Marsh", 0)};
    LoEditorLoadLandscape* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    // Tabs 1 and 3 both read parkNames, so both expect two rows starting with Fernhollow, and only
    // the load label tells them apart.
    struct Case {
        int tab;
        int rows;
        const char* caption;   // the first row's, without a preview
        const char* loadKey;
    } cases[] = {
        {0, 1, "Dune Basin", "HUD_LOAD_1"},
        {1, 2, "Fernhollow", "HUD_LOAD_1"},
        {2, 1, "Reed Marsh", "HUD_LOAD_1"},
        {3, 2, "Fernhollow", "HUD_LOADSAVE_CONVERT_GAME_BUTTON"},
    };
    for (const Case& c : cases) {
        // Tab 0 is current from the start and its button is disabled, so there is nothing to press
        // for the first case.
        if (c.tab != 0)
            SwitchTab(loader, c.tab);
        EXPECT_EQ(loader->GetTab(), c.tab);
        EXPECT_EQ(loader->GetRowCount(), c.rows) << c.tab;
        EXPECT_EQ(loader->GetSelection(), 0) << c.tab;
        EXPECT_EQ(Caption(loader), c.caption) << c.tab;
        EXPECT_EQ(std::string(loader->GetLoadButton()->GetLabel()->GetText()), Text(c.loadKey)) << c.tab;
        // The current tab's button is off and disabled, the others on and enabled.
        for (int k = 0; k < kEditorLoadTabs; ++k) {
            EXPECT_EQ(loader->GetTabButton(k)->IsEnabled(), k != c.tab) << c.tab << " " << k;
            EXPECT_EQ(loader->GetTabButton(k)->GetToggleState(), k != c.tab) << c.tab << " " << k;
        }
    }
}

// A landscape is listed and asked about under the name it was saved as: its
// scenario name is still the new scenario's until the objective step, and two
// landscapes would read alike. A scenario keeps its display name.
TEST_F(LoEditorLoadTest, ALandscapeGoesByItsSavedNameAndAScenarioByItsDisplayName)
{
    files->landscapes = {EditorFilesGameManager::File("Hollow Meadow", "New Scenario"),
                         EditorFilesGameManager::File("Kettle Marsh", "New Scenario")};
    files->exports = {EditorFilesGameManager::File("reed", "Reed Marsh", 0)};
    LoEditorLoadLandscape* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    EXPECT_STREQ(loader->GetRowText(0), "Hollow Meadow");
    EXPECT_STREQ(loader->GetRowText(1), "Kettle Marsh");
    // Load must be enabled before it can be pressed, and that takes a frame.
    Frame();
    Post(loader->GetLoadButton());
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    // The question mark is part of the searched text, so the saved name has to stand directly
    // before it. "New Scenario?" would not match.
    EXPECT_NE(std::string(question->GetText()->GetText()).find("Hollow Meadow?"), std::string::npos);
    // Answering No leaves the picker open, so the same loader can go on to the scenarios tab.
    Post(question->GetNoButton());
    Frame();
    SwitchTab(loader, 2);
    EXPECT_STREQ(loader->GetRowText(0), "Reed Marsh");
}

TEST_F(LoEditorLoadTest, ATabSwitchClearsPreviewPanelAndTextsAndSelectsTheFirstRow)
{
    ScenarioListEntry dune = EditorFilesGameManager::File("dune", "Dune Basin");
    // With a preview the caption comes from the park name in the file's info, here "Dune Basin
    // Park". Without one it would be the row's own name, so the two are made different.
    dune.info.hasPreview = 1;
    dune.info.previewWidth = 64;
    dune.info.previewHeight = 48;
    std::snprintf(dune.info.parkName, sizeof dune.info.parkName, "%s", "Dune Basin Park");
    files->landscapes = {dune};
    LoEditorLoadLandscape* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->GetPreview()->IsPreviewActive());
    EXPECT_EQ(Caption(loader), "Dune Basin Park");
    // The lead text and the month are looked up by key, so the expectation follows the language
    // table instead of repeating its wording.
    EXPECT_EQ(std::string(loader->GetDateText()->GetText()),
              Text("HUD_LOADSAVE_FILE_SAVED_ON") + " 2 " + Text("HUD_DATE_MONTH4") + " 2026 08:30:00");
    ASSERT_NE(loader->GetDescription(), nullptr);
    EXPECT_EQ(std::string(loader->GetDescription()->GetText()), "About Dune Basin");
    SwitchTab(loader, 2);   // no scenarios
    // Everything the landscape put up has to go: the panel no longer exists at all, while the date
    // text stays as an object and turns empty.
    EXPECT_FALSE(loader->GetPreview()->IsPreviewActive());
    EXPECT_EQ(loader->GetPanel(), nullptr);
    EXPECT_EQ(std::string(loader->GetDateText()->GetText()), "");
    EXPECT_EQ(Caption(loader), Text("HUD_EDITOR_SELECT_A_SCENARIO"));
    EXPECT_EQ(loader->GetSelection(), -1);
    // The list is filled while tab 2 is current, and a current tab's button is disabled. Going to
    // tab 0 and back makes the picker read the exports anew.
    files->exports = {EditorFilesGameManager::File("reed", "Reed Marsh", 0)};
    SwitchTab(loader, 0);
    SwitchTab(loader, 2);
    EXPECT_EQ(loader->GetSelection(), 0);
    // A scenario shows no saved-on date.
    EXPECT_EQ(std::string(loader->GetDateText()->GetText()), "");
    EXPECT_TRUE(Drawn(loader->GetUnavailableText()));
}

// The saved-on line of a landscape and of a saved park stands inside the
// preview's frame, clear of the panel below it, in both pickers.
TEST_F(LoEditorLoadTest, TheSavedOnLineStandsInsideThePreviewClearOfThePanel)
{
    files->landscapes = {EditorFilesGameManager::File("dune", "Dune Basin")};
    files->parkNames = {"Fernhollow"};
    files->workspaces = {EditorFilesGameManager::File("loops", "loops")};
    const float scale = engine->GetGUIScale();
    // Takes the landscape picker's type, so it serves both pickers. An ASSERT that fails in here
    // leaves only the lambda, and the test goes on with the next picker; the label tells which one
    // failed.
    auto check = [&](LoEditorLoadLandscape* screen, const char* what) {
        Frame();
        ASSERT_NE(screen->GetDateText(), nullptr) << what;
        // An empty line could stand clear of the panel without proving anything, so there must be
        // text before the boxes are compared.
        ASSERT_NE(std::string(screen->GetDateText()->GetText()), "") << what;
        ASSERT_NE(screen->GetPanel(), nullptr) << what;
        const UnitBox date = UnitBoundsOf(screen->GetDateText(), scale);
        // The preview's parent is the frame. Only the top and bottom edges are compared with it,
        // not the sides.
        const UnitBox frame = UnitBoundsOf(screen->GetPreview()->GetParent(), scale);
        EXPECT_FALSE(date.Meets(UnitBoundsOf(screen->GetPanel(), scale))) << what;
        EXPECT_GE(date.y0, frame.y0) << what;
        EXPECT_LE(date.y1, frame.y1) << what;
    };
    LoEditorLoadLandscape* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    check(loader, "landscape");
    SwitchTab(loader, 1);
    check(loader, "saved park");
    // The first picker is closed before the workspace picker opens, and loader is not used after
    // this.
    layouts().CloseType(kLayoutEditorLoadLandscape);
    Frame();
    check(OpenWorkspaces(), "workspace");
}

TEST_F(LoEditorLoadTest, StatisticsRowsFollowTheSummarysFlags)
{
    files->parkNames = {"Fernhollow", "Grey Quay"};
    // Only Fernhollow gets an info entry. Grey Quay has none, which makes it the row without
    // statistics.
    ParkFileInfo figures{};
    figures.hasSummary = 1;
    figures.guests = 1234;
    figures.rides = 7;
    figures.hasDate = 1;
    figures.parkRating = 640;
    files->infos["Fernhollow"] = figures;
    LoEditorLoadLandscape* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    // Entering the tab selects row 0, so Fernhollow's figures show without a click. The 1234
    // guests are expected as "1,234", with the thousands separated.
    SwitchTab(loader, 1);
    EXPECT_TRUE(loader->ShowsStatistic("1,234"));
    EXPECT_TRUE(loader->ShowsStatistic("640"));
    EXPECT_TRUE(loader->ShowsStatistic("7"));
    EXPECT_FALSE(loader->ShowsNoStatistics());
    // Choosing the other row must replace the panel: the notice appears and the old guest figure
    // is gone.
    ClickObject(loader->GetRow(1));
    EXPECT_EQ(loader->GetSelection(), 1);
    EXPECT_TRUE(loader->ShowsNoStatistics());
    EXPECT_FALSE(loader->ShowsStatistic("1,234"));
}

TEST_F(LoEditorLoadTest, HoldingARowOffersDeleteAndRenameButNotOnTheScenariosTab)
{
    files->landscapes = {EditorFilesGameManager::File("dune", "Dune Basin"),
                         EditorFilesGameManager::File("fell", "Fell Top")};
    // The last argument marks the file as the player's own, so when no popup opens on this tab the
    // tab is the reason, not a bundled file.
    files->exports = {EditorFilesGameManager::File("reed", "Reed Marsh", 1)};
    LoEditorLoadLandscape* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    ListeningLayout* listener = Listen();
    // 0.4 seconds is long enough to open the popup and the 0.2 further down is not, so the hold
    // time lies between them.
    Hold(loader->GetRow(1), 0.4f);
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutTextSelector));
    // The pressed name is the file's base name "fell", not the display name "Fell Top". Delete and
    // rename work from it.
    EXPECT_EQ(std::string(loader->GetPressedName()), "fell");
    EXPECT_EQ(loader->GetSelection(), 1);
    // The release that ended the hold is no click of the row.
    for (const std::string& name : listener->released)
        EXPECT_NE(name, "EditorLoadLandscapeView1");
    layouts().CloseType(kLayoutTextSelector);
    Frame();
    // A hold shorter than the time opens nothing.
    Hold(loader->GetRow(0), 0.2f);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutTextSelector));
    EXPECT_EQ(loader->GetSelection(), 0);
    SwitchTab(loader, 2);
    // Held longer than the 0.4 seconds that opened the popup on the landscapes tab, so a short
    // press cannot explain its absence.
    Hold(loader->GetRow(0), 0.6f);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutTextSelector));
}

TEST_F(LoEditorLoadTest, ADragBeyondTheDragDistanceCancelsTheHold)
{
    files->landscapes = {EditorFilesGameManager::File("dune", "Dune Basin")};
    LoEditorLoadLandscape* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    Frame();
    const Vector2 at = Centre(loader->GetRow(0));
    const int slot = Touch(at.x, at.y);
    Frame(0.05f);
    MoveTouch(slot, at.x, at.y - 60.0f);
    // Ten frames of 0.05 add half a second to the 0.05 before the move. That is more than the 0.4
    // that opens the popup elsewhere, so only the drag can have stopped it.
    Frames(10, 0.05f);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutTextSelector));
    // The touch is lifted after the check, since the popup would have opened while the finger was
    // still down.
    Lift(slot);
    Frame();
}

TEST_F(LoEditorLoadTest, BundledFilesOfferNeitherDeleteNorRename)
{
    // The last argument, 0, makes this a bundled file. The row can still be selected, but holding
    // it offers nothing.
    files->landscapes = {EditorFilesGameManager::File("dune", "Dune Basin", 0)};
    LoEditorLoadLandscape* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    Hold(loader->GetRow(0), 0.5f);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutTextSelector));
    EXPECT_EQ(loader->GetSelection(), 0);
    // Even an answer that arrives regardless acts on nothing.
    loader->OnTextEntered(3, "EditorLoadLandscapeRename", "Sand Flats");
    EXPECT_TRUE(files->ops.empty());
}

TEST_F(LoEditorLoadTest, RenameActsOnTheFilesOwnNameAndRefusesTakenSameOrEmptyNames)
{
    // The display name differs from the file's base name: the file is what is renamed.
    files->landscapes = {EditorFilesGameManager::File("dune2", "Dune Basin"),
                         EditorFilesGameManager::File("fell", "Fell Top")};
    LoEditorLoadLandscape* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    // The hold sets which file a rename acts on. That name outlives the popup and the refused
    // attempts below, so the last call still renames dune2 without a new hold.
    Hold(loader->GetRow(0), 0.4f);
    ASSERT_EQ(std::string(loader->GetPressedName()), "dune2");
    layouts().CloseType(kLayoutTextSelector);
    Frame();
    for (const char* text : {"", "???", "dune2"}) {
        loader->OnTextEntered(3, "EditorLoadLandscapeRename", text);
        Frame();
        EXPECT_TRUE(files->ops.empty()) << text;
        EXPECT_FALSE(layouts().IsTypeOpen(kLayoutDialog)) << text;
    }
    // "fell" belongs to the other landscape, so this refusal does get a message, and still no
    // operation.
    loader->OnTextEntered(3, "EditorLoadLandscapeRename", "fell");
    Frame();
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutDialog));
    EXPECT_TRUE(files->ops.empty());
    layouts().CloseType(kLayoutDialog);
    loader->OnTextEntered(3, "EditorLoadLandscapeRename", "Sand Flats");
    Frame();
    // The whole list is compared, so this also shows that none of the four refused names reached
    // the file operations.
    EXPECT_EQ(files->ops, (std::vector<std::string>{"rename landscape dune2>Sand Flats"}));
    // After a rename no row is selected, so Load goes off and the caption returns to the tab's
    // prompt.
    EXPECT_EQ(loader->GetSelection(), -1);
    EXPECT_FALSE(LoadEnabled(loader));
    EXPECT_EQ(Caption(loader), Text("HUD_EDITOR_SELECT_A_LANDSCAPE"));
}

TEST_F(LoEditorLoadTest, DeleteAsksThenDeletesTheHeldFileAndSelectsNothing)
{
    files->parkNames = {"Fernhollow", "Grey Quay"};
    LoEditorLoadLandscape* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    SwitchTab(loader, 1);
    // Row 1 is held because row 0 is the one selected on entering the tab; this way the delete has
    // to follow the held row.
    Hold(loader->GetRow(1), 0.4f);
    auto* selector = Open(kLayoutTextSelector);
    ASSERT_NE(selector, nullptr);
    // Entry 0 of the popup is delete and entry 1 is rename. The entry's name starts with the
    // picker's own prefix, which differs for workspaces.
    Post(Named(selector, "EditorLoadLandscapePopUpTextSelector0"));
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    Post(question->GetYesButton());
    EXPECT_EQ(files->ops, (std::vector<std::string>{"delete park Grey Quay"}));
    EXPECT_EQ(loader->GetRowCount(), 1);
    EXPECT_EQ(loader->GetSelection(), -1);
    Frame();
    EXPECT_FALSE(LoadEnabled(loader));
}

TEST_F(LoEditorLoadTest, LoadAsksAndNoEnablesTheButtonAgainNextFrame)
{
    // A confirmed load is handed to the editor HUD, which the checks at the end read, so the
    // editor is started first. Tests that never confirm a load do without it.
    StartEditor();
    files->landscapes = {EditorFilesGameManager::File("dune", "Dune Basin")};
    LoEditorLoadLandscape* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    Frame();
    ASSERT_TRUE(LoadEnabled(loader));
    Post(loader->GetLoadButton());
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    // Load is off while its question is open, so a second press cannot ask again.
    EXPECT_FALSE(LoadEnabled(loader));
    EXPECT_STREQ(question->GetNoButton()->GetID(), "EditorLoadLandscapeDialogNo");
    Post(question->GetNoButton());
    Frame();
    EXPECT_TRUE(LoadEnabled(loader));
    Post(loader->GetLoadButton());
    question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    Post(question->GetYesButton());
    // Yes leaves the request with the editor HUD and closes the picker. The row was listed as
    // "dune", but the request carries the full file name, "dune.sc6".
    EXPECT_EQ(hud->GetEditorHud()->GetFileState(), kEditorLoadLandscape);
    EXPECT_EQ(std::string(hud->GetEditorHud()->GetLoadName()), "dune.sc6");
    EXPECT_EQ(Open(kLayoutEditorLoadLandscape), nullptr);
}

TEST_F(LoEditorLoadTest, TheConversionTabAsksWithItsTextAndRequestsTheConversion)
{
    StartEditor();
    files->parkNames = {"Fernhollow"};
    LoEditorLoadLandscape* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    SwitchTab(loader, 3);
    Frame();
    Post(loader->GetLoadButton());
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetKind(), 10);
    Post(question->GetYesButton());
    // The conversion makes its own kind of request, for a park and not a landscape. parkNames
    // holds bare names, so the ".sv6" is added on the way.
    EXPECT_EQ(hud->GetEditorHud()->GetFileState(), kEditorLoadPark);
    EXPECT_EQ(std::string(hud->GetEditorHud()->GetLoadName()), "Fernhollow.sv6");
}

TEST_F(LoEditorLoadTest, EveryFileGetsARowPastTheThousandAndTwentyFourth)
{
    BEConfig config = HudTestConfig();
    // Every row needs GUI objects of its own, so the HUD is built again with room for far more
    // than 1100 of them.
    config.iGUISlotsPerLayer = 4096;
    MakeHud(config);
    auto editorGame = std::make_unique<EditorFilesGameManager>();
    // The plain pointer is taken before the move below, which leaves editorGame empty. Both files
    // and facade must point at the new manager, or the test would fill lists the picker does not
    // read.
    files = editorGame.get();
    facade = files;
    game = std::move(editorGame);
    // 1100 files are 76 more than 1024, so a list cut off at that number would fail both the row
    // count and the lookup of row 1099.
    for (int i = 0; i < 1100; ++i) {
        const std::string name = "Land " + std::to_string(i);
        files->landscapes.push_back(EditorFilesGameManager::File(name.c_str(), name.c_str()));
    }
    LoEditorLoadLandscape* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->GetRowCount(), 1100);
    ASSERT_NE(loader->GetRow(1099), nullptr);
    // The event goes straight to the picker's handler, so the last row need not be scrolled into
    // view and touched.
    loader->OnGUIEvent(loader->GetRow(1099), kGUIEventReleased);
    EXPECT_EQ(loader->GetSelection(), 1099);
    EXPECT_EQ(Caption(loader), "Land 1099");
}

TEST_F(LoEditorLoadTest, TheWorkspaceCaptionNamesTheBaseNameWithOrWithoutAPreview)
{
    // Base name, display name and park name all differ, so the caption shows which one is used. It
    // is the base name even with a preview, where the landscape picker would show the park name.
    ScenarioListEntry shown = EditorFilesGameManager::File("coaster_lab", "Coaster Lab");
    shown.info.hasPreview = 1;
    shown.info.previewWidth = 64;
    shown.info.previewHeight = 48;
    std::snprintf(shown.info.parkName, sizeof shown.info.parkName, "%s", "Some Park");
    files->workspaces = {shown, EditorFilesGameManager::File("bare", "Bare Yard")};
    LoEditorLoad* picker = OpenWorkspaces();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->GetRowCount(), 2);
    EXPECT_EQ(Caption(picker), "coaster_lab");
    EXPECT_TRUE(picker->GetPreview()->IsPreviewActive());
    ClickObject(picker->GetRow(1));
    EXPECT_EQ(Caption(picker), "bare");
    EXPECT_FALSE(picker->GetPreview()->IsPreviewActive());
    // Unlike the landscape picker, this one has no text for a missing preview, and it asks for no
    // preview clear either.
    EXPECT_EQ(picker->GetUnavailableText(), nullptr);
    EXPECT_EQ(files->previewClears, 0);
}

TEST_F(LoEditorLoadTest, TheWorkspaceTabButtonNeverReacts)
{
    files->workspaces = {EditorFilesGameManager::File("lab", "lab")};
    LoEditorLoad* picker = OpenWorkspaces();
    ASSERT_NE(picker, nullptr);
    ASSERT_NE(picker->GetTabButton(0), nullptr);
    // This picker has a single tab, so index 1 gives null.
    EXPECT_EQ(picker->GetTabButton(1), nullptr);
    EXPECT_FALSE(picker->GetTabButton(0)->IsEnabled());
    // A disabled button would not pass on a touch, so the handler is called directly to show that
    // it ignores the event as well.
    picker->OnGUIEvent(picker->GetTabButton(0), kGUIEventReleased);
    EXPECT_EQ(picker->GetSelection(), 0);
    EXPECT_EQ(Caption(picker), "lab");
}

TEST_F(LoEditorLoadTest, AfterAWorkspaceDeleteOrRenameNothingIsSelected)
{
    StartEditor(6, kTarnelStateDesignWorkspace);
    files->workspaces = {EditorFilesGameManager::File("lab", "lab"), EditorFilesGameManager::File("yard", "yard")};
    LoEditorLoad* picker = OpenWorkspaces();
    ASSERT_NE(picker, nullptr);
    Hold(picker->GetRow(0), 0.4f);
    auto* selector = Open(kLayoutTextSelector);
    ASSERT_NE(selector, nullptr);
    // Entry 1 is rename, which opens the keyboard. The text is then given to the picker directly,
    // so the test closes the keyboard itself.
    Post(Named(selector, "EditorLoadWorkspacePopUpTextSelector1"));
    ASSERT_TRUE(layouts().IsTypeOpen(kLayoutKeyboard));
    picker->OnTextEntered(3, "EditorSaveRename", "Lab (old)");
    layouts().CloseType(kLayoutKeyboard);
    Frame();
    EXPECT_EQ(files->ops, (std::vector<std::string>{"rename workspace lab>Lab (old)"}));
    EXPECT_EQ(picker->GetSelection(), -1);
    EXPECT_EQ(Caption(picker), Text("HUD_EDITOR_SELECT_A_WORKSPACE"));
    EXPECT_FALSE(LoadEnabled(picker));
    Hold(picker->GetRow(1), 0.4f);
    ASSERT_EQ(std::string(picker->GetPressedName()), "yard");
    Post(Named(Open(kLayoutTextSelector), "EditorLoadWorkspacePopUpTextSelector0"));
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    Post(question->GetYesButton());
    // ops still holds the rename from before, so only its last entry is compared.
    EXPECT_EQ(files->ops.back(), "delete workspace yard");
    EXPECT_EQ(picker->GetSelection(), -1);
    Frame();
    EXPECT_FALSE(LoadEnabled(picker));
    // A confirmed load of a workspace asks the editor HUD for it.
    ClickObject(picker->GetRow(0));
    EXPECT_EQ(picker->GetSelection(), 0);
    Frame();
    Post(picker->GetLoadButton());
    auto* load = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(load, nullptr);
    Post(load->GetYesButton());
    EXPECT_EQ(hud->GetEditorHud()->GetFileState(), kEditorLoadWorkspace);
}

// Load on a file its load would refuse, in each picker and tab: the check is
// asked for that load, the picker says why at once and asks nothing, and no
// request is made, so the editor keeps its park and its screens.
TEST_F(LoEditorLoadTest, AFileTheLoadWouldRefuseIsToldAtOnceAndNothingIsRequested)
{
    // Each case names the picker, the tab, the one damaged file, the kind of check expected and
    // the message key. Only the conversion tab checks its file as a saved park.
    const struct {
        bool workspace;
        int tab;
        const char* file;
        FileLoadKind kind;
        const char* key;
    } cases[] = {
        {false, 0, "dune.sc6", FileLoadKind::EditorFile, "HUD_ERROR_LOADSAVE_CANNOTOPENSCENARIOFILE"},
        {false, 3, "Fernhollow.sv6", FileLoadKind::SavedPark, "HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILE"},
        {true, 0, "lab.rd6", FileLoadKind::EditorFile, "HUD_ERROR_LOADSAVE_CANNOTOPENSCENARIOFILE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        StartEditor();
        files->landscapes = {EditorFilesGameManager::File("dune", "Dune Basin")};
        files->parkNames = {"Fernhollow"};
        ScenarioListEntry lab = EditorFilesGameManager::File("lab", "Lab");
        // The file name is set by hand so that the entry carries "lab.rd6", the name the case
        // lists as damaged.
        std::snprintf(lab.fileName, sizeof lab.fileName, "lab.rd6");
        files->workspaces = {lab};
        files->damagedFiles = {c.file};
        // The same record serves all the cases. Without clearing it, the second case would find
        // two kinds where exactly one is expected.
        files->checkedKinds.clear();
        // Both results become a landscape picker pointer, so the rest of the loop need not know
        // which picker is open.
        LoEditorLoadLandscape* loader = c.workspace ? OpenWorkspaces() : OpenLoader();
        ASSERT_NE(loader, nullptr);
        if (c.tab != 0)
            SwitchTab(loader, c.tab);
        Frame();
        ASSERT_TRUE(LoadEnabled(loader));
        Post(loader->GetLoadButton());
        // One entry means the file was checked once, before any question. The next line confirms
        // that no question followed.
        EXPECT_EQ(files->checkedKinds, std::vector<FileLoadKind>{c.kind});
        EXPECT_EQ(Open<LoDialogYesNo>(kLayoutDialogYesNo), nullptr);
        auto* message = Open<LoDialog>(kLayoutDialog);
        ASSERT_NE(message, nullptr);
        // The message is the text for the kind of load with the check's own reason added behind
        // it.
        EXPECT_EQ(std::string(message->GetText()->GetText()), Text(c.key) + " It is damaged.");
        EXPECT_EQ(hud->GetEditorHud()->GetFileState(), kEditorIdle);
        EXPECT_TRUE(LoadEnabled(loader)) << "another file may still be chosen";
        layouts().CloseType(kLayoutDialog);
        // The picker stays open after a refusal, so it is closed here, and the next case starts
        // with a new one.
        layouts().CloseType(c.workspace ? kLayoutEditorLoad : kLayoutEditorLoadLandscape);
        Frames(3);
    }
}
