// The workspace save window and the ride design save window: the names
// they start with and the filter typed names pass, the chooser's rows (a
// tap picks, a hold offers delete and rename), the questions before a
// file is replaced, refusals, empty names, and the pooled rows of a long
// design list.
#include <string>
#include <vector>

#include "editor_files_test_env.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/huds/HudEditor.h"
#include "screens/controls/LoDialog.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/editors/LoEditorSave.h"
#include "screens/editors/LoSaveTrack.h"

namespace {
// Both Open helpers give null when the window did not open, so the tests assert on the pointer
// before using it.
class LoSaveWindowsTest : public EditorFilesTest {
protected:
    LoEditorSave* OpenWorkspaceSave()
    {
        layouts().Create(kLayoutEditorSave, false);
        Frame();
        return Open<LoEditorSave>(kLayoutEditorSave);
    }
    // The argument travels with the layout and decides the kind of save: with 1 the recorded
    // operation ends in "with scenery".
    LoSaveTrack* OpenDesignSave(int withScenery = 0)
    {
        layouts().CreateWithArg(kLayoutSaveTrack, withScenery, false);
        Frame();
        return Open<LoSaveTrack>(kLayoutSaveTrack);
    }
    std::string Shown(GUIButtonBar* bar) { return bar->GetLabel()->GetText(); }
    // The layout events queued and not yet delivered, by type.
    std::vector<int> QueuedLayoutEvents()
    {
        // This reads the queue without taking anything out of it. Call it before the next Frame,
        // because events that were delivered in the meantime no longer count.
        std::vector<int> types;
        for (int i = 0; i < g_pHudEventManager->GetCount(); ++i)
            if (g_pHudEventManager->GetSlot(i).category == kHudEventLayout)
                types.push_back(g_pHudEventManager->GetSlot(i).type);
        return types;
    }
    std::string DialogText()
    {
        // No dialog and a dialog without a text object both give "", so a match with a non-empty
        // text also proves that a dialog is open.
        auto* dialog = Open<LoDialog>(kLayoutDialog);
        return dialog != nullptr && dialog->GetText() != nullptr ? dialog->GetText()->GetText() : "";
    }
};
} // namespace

TEST_F(LoSaveWindowsTest, TheWorkspaceWindowStartsWithTheEditorsFileUpToItsDot)
{
    LoEditorSave* window = OpenWorkspaceSave();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(window->GetSaveName(), "coaster_lab");
    EXPECT_EQ(Shown(window->GetParts().nameBar), "coaster_lab");
    EXPECT_EQ(window->GetParts().cancel, nullptr);
}

TEST_F(LoSaveWindowsTest, TypedWorkspaceNamesKeepTheirCharactersAndTurnEveryOtherIntoAnUnderscore)
{
    LoEditorSave* window = OpenWorkspaceSave();
    ASSERT_NE(window, nullptr);
    // One underscore stands for one character, not one byte. In "Lab/1.5" the slash and the dot
    // are both replaced, giving "Lab_1_5". In the last case the four-byte character gives one
    // underscore and the "!" the second, so a filter working byte by byte would give five.
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Loop & Dip (v2) - A_b 'c'", "Loop & Dip (v2) - A_b 'c'"},
        {"Lab/1.5", "Lab_1_5"},
        {"Caf\xc3\xa9 \xe2\x82\xac", "Caf_ _"},   // a two-byte and a three-byte character: one "_" each
        {"\xf0\x9f\x8e\xa2!", "__"},
    };
    // The cases can share one window because a typed name replaces the whole save name and adds
    // nothing to the one before.
    for (const Case& c : cases) {
        window->OnTextEntered(3, "EditorSaveChangeName", c.typed);
        EXPECT_STREQ(window->GetSaveName(), c.kept) << c.typed;
    }
}

TEST_F(LoSaveWindowsTest, AnEmptyWorkspaceNameCannotBeSaved)
{
    // The editor is started because its HUD holds the file state read below, which has to stay
    // idle when the save is refused.
    StartEditor(6, kTarnelStateDesignWorkspace);
    LoEditorSave* window = OpenWorkspaceSave();
    ASSERT_NE(window, nullptr);
    Frame();
    // Save is on for the proposed name, so finding it off later can be put down to the empty name.
    EXPECT_TRUE(window->GetParts().save->IsEnabled());
    window->OnTextEntered(3, "EditorSaveChangeName", "");
    Frame();
    EXPECT_FALSE(window->GetParts().save->IsEnabled());
    // The event goes straight to the window's handler. The window therefore has to refuse the
    // empty name itself and cannot rely on the disabled button to hold the event back.
    window->OnGUIEvent(window->GetParts().save, kGUIEventReleased);
    EXPECT_EQ(hud->GetEditorHud()->GetFileState(), kEditorIdle);
    EXPECT_FALSE(window->IsClosed());
}

TEST_F(LoSaveWindowsTest, UnderTheSavingBadgeTheWorkspaceWindowTakesNoEvents)
{
    StartEditor(6, kTarnelStateDesignWorkspace);
    LoEditorSave* window = OpenWorkspaceSave();
    ASSERT_NE(window, nullptr);
    g_pHudResourceManager->ShowSavingIndicator();
    ASSERT_TRUE(g_pHudResourceManager->IsSavingShown());
    // Calling the handler directly leaves out the route through the button, so it is the window
    // that must ignore both events while the badge is up.
    window->OnGUIEvent(window->GetParts().nameBar, kGUIEventReleased);
    window->OnGUIEvent(window->GetParts().save, kGUIEventReleased);
    EXPECT_FALSE(window->IsChooserOpen());
    EXPECT_FALSE(window->IsClosed());
    EXPECT_EQ(hud->GetEditorHud()->GetFileState(), kEditorIdle);
}

TEST_F(LoSaveWindowsTest, ATakenWorkspaceNameAsksNoKeepsBothAndYesSavesWithoutDeletingFirst)
{
    StartEditor(6, kTarnelStateDesignWorkspace);
    // The taken name equals the one the window proposes, so pressing Save collides without a name
    // being typed.
    files->workspaces = {EditorFilesGameManager::File("coaster_lab", "coaster_lab")};
    LoEditorSave* window = OpenWorkspaceSave();
    ASSERT_NE(window, nullptr);
    Post(window->GetParts().save);
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetKind(), 7);
    Post(question->GetNoButton());
    // After No the window is still the same object and the editor is still idle, so the player can
    // choose another name or press Save again.
    EXPECT_TRUE(files->ops.empty());
    EXPECT_EQ(Open<LoEditorSave>(kLayoutEditorSave), window);
    EXPECT_EQ(hud->GetEditorHud()->GetFileState(), kEditorIdle);
    Post(window->GetParts().save);
    // The second press opens a new question, so the pointer is looked up again; the one from the
    // answered dialog must not be used.
    question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    Post(question->GetYesButton());
    EXPECT_TRUE(files->ops.empty());   // the writer replaces the old file after a good write
    EXPECT_EQ(Open(kLayoutEditorSave), nullptr);
    // A workspace save leaves no entry in the recorded operations. It shows in the name handed to
    // the editor HUD.
    EXPECT_STREQ(hud->GetEditorHud()->GetSaveName(), "coaster_lab");
}

TEST_F(LoSaveWindowsTest, AHeldWorkspaceRowOpensTheSelectorWithoutPickingIt)
{
    files->workspaces = {EditorFilesGameManager::File("lab", "lab"), EditorFilesGameManager::File("yard", "yard")};
    LoEditorSave* window = OpenWorkspaceSave();
    ASSERT_NE(window, nullptr);
    Post(window->GetParts().nameBar);
    ASSERT_TRUE(window->IsChooserOpen());
    ASSERT_EQ(window->GetRowCount(), 2);
    // A press of 0.4 seconds counts as a hold. The held row's name is kept apart from the save
    // name, which is why "yard" is remembered while "coaster_lab" stays on offer.
    Hold(window->GetRow(1), 0.4f);
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutTextSelector));
    EXPECT_STREQ(window->GetPressedName(), "yard");
    EXPECT_STREQ(window->GetSaveName(), "coaster_lab");
    EXPECT_TRUE(window->IsChooserOpen());
    layouts().CloseType(kLayoutTextSelector);
    Frame();
    // Renaming to its own name does nothing and shows nothing; onto a taken name is refused.
    window->OnTextEntered(3, "EditorSaveRename", "yard");
    window->OnTextEntered(3, "EditorSaveRename", "lab");
    Frame();
    EXPECT_TRUE(files->ops.empty());
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutDialog));
    layouts().CloseType(kLayoutDialog);
    // The held name outlives the closed selector and the refused attempts, so this rename still
    // starts from "yard".
    window->OnTextEntered(3, "EditorSaveRename", "Yard two");
    EXPECT_EQ(files->ops, (std::vector<std::string>{"rename workspace yard>Yard two"}));
    // A quick tap picks a row: its name on the bar, and the chooser closes.
    ClickObject(window->GetRow(0));
    EXPECT_STREQ(window->GetSaveName(), "lab");
    EXPECT_EQ(Shown(window->GetParts().nameBar), "lab");
    EXPECT_FALSE(window->IsChooserOpen());
}

TEST_F(LoSaveWindowsTest, TheWorkspaceChooserListsEveryWorkspace)
{
    // This chooser builds a row for each of the 1030 workspaces, where the design chooser reuses a
    // small pool, so the GUI gets 4096 slots per layer before the HUD is made.
    BEConfig config = HudTestConfig();
    config.iGUISlotsPerLayer = 4096;
    MakeHud(config);
    auto editorGame = std::make_unique<EditorFilesGameManager>();
    // The plain pointer is taken before the move, which leaves editorGame empty. From then on game
    // owns the object, and files and facade point to it without owning it.
    files = editorGame.get();
    facade = files;
    game = std::move(editorGame);
    for (int i = 0; i < 1030; ++i) {
        const std::string name = "Lab " + std::to_string(i);
        files->workspaces.push_back(EditorFilesGameManager::File(name.c_str(), name.c_str()));
    }
    LoEditorSave* window = OpenWorkspaceSave();
    ASSERT_NE(window, nullptr);
    Post(window->GetParts().nameBar);
    EXPECT_EQ(window->GetRowCount(), 1030);
    // Row 1029 is the last one, counting from 0. Sending the event directly saves scrolling it
    // into view first.
    window->OnGUIEvent(window->GetRow(1029), kGUIEventReleased);
    EXPECT_STREQ(window->GetSaveName(), "Lab 1029");
}

TEST_F(LoSaveWindowsTest, AFreeRideSlotProposesNoRideName)
{
    LoSaveTrack* window = OpenDesignSave();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(window->GetSaveName(), "NoRideName");
    EXPECT_EQ(Shown(window->GetParts().nameBar), "NoRideName");
    // This window has a cancel button, while the workspace window's cancel part is null.
    EXPECT_NE(window->GetParts().cancel, nullptr);
}

TEST_F(LoSaveWindowsTest, ABuiltInDesignsNameIsRefusedAndTheWindowStays)
{
    // The ride's own name becomes the proposed save name, so it meets the built-in design of that
    // name as soon as Save is pressed.
    files->rideName = "Corkscrew Run";
    files->builtInDesigns = {"Corkscrew Run"};
    LoSaveTrack* window = OpenDesignSave();
    ASSERT_NE(window, nullptr);
    Post(window->GetParts().save);
    EXPECT_EQ(DialogText(), Text("HUD_RIDE_UNABLE_TO_SAVE_RIDE") + "\n" + Text("HUD_RIDE_CANNOT_OVERWRITE_INTERNAL"));
    EXPECT_TRUE(files->ops.empty());
    EXPECT_EQ(Open<LoSaveTrack>(kLayoutSaveTrack), window);
}

TEST_F(LoSaveWindowsTest, APlayersDesignOfTheNameAsksFirstThenSavesPostsTheEventAndCloses)
{
    files->rideName = "Corkscrew Run";
    files->designs = {"Corkscrew Run"};
    LoSaveTrack* window = OpenDesignSave(1);
    ASSERT_NE(window, nullptr);
    Post(window->GetParts().save);
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(files->ops.empty());
    EXPECT_EQ(Open<LoSaveTrack>(kLayoutSaveTrack), window);
    GUIObject* yes = question->GetYesButton();
    // The answer is passed directly to the window so that the event it posts is still queued when
    // the next lines read it. The result dialog is checked after the Frame that follows.
    window->OnGUIEvent(yes, kGUIEventReleased);
    // Nothing deleted first: the writer replaces the file after a good write.
    EXPECT_EQ(files->ops, (std::vector<std::string>{"save design Corkscrew Run with scenery"}));
    EXPECT_EQ(QueuedLayoutEvents(), (std::vector<int>{kLayoutEventDesignSaved}));
    EXPECT_TRUE(window->IsClosed());
    Frame();
    EXPECT_EQ(DialogText(), "Corkscrew Run\n" + Text("HUD_RIDE_HAS_BEEN_SAVED"));
}

TEST_F(LoSaveWindowsTest, AFailedSaveShowsTheGamesReasonAndStillPostsTheEvent)
{
    files->saveFails = true;
    LoSaveTrack* window = OpenDesignSave();
    ASSERT_NE(window, nullptr);
    Frame();
    window->OnGUIEvent(window->GetParts().save, kGUIEventReleased);
    // A failed save posts the same event and closes the window just as a good one does; the dialog
    // text is what tells the two apart.
    EXPECT_EQ(QueuedLayoutEvents(), (std::vector<int>{kLayoutEventDesignSaved}));
    EXPECT_TRUE(window->IsClosed());
    Frame();
    EXPECT_EQ(DialogText(), "Can't save\nThe ride is not tested");
}

TEST_F(LoSaveWindowsTest, AnEmptyDesignNameCannotBeSaved)
{
    LoSaveTrack* window = OpenDesignSave();
    ASSERT_NE(window, nullptr);
    window->OnTextEntered(3, "TrackChangeName", "");
    Frame();
    EXPECT_FALSE(window->GetParts().save->IsEnabled());
    window->OnGUIEvent(window->GetParts().save, kGUIEventReleased);
    EXPECT_TRUE(files->ops.empty());
    // An empty name stops before the save is tried: even a failed attempt would have queued the
    // saved event.
    EXPECT_TRUE(QueuedLayoutEvents().empty());
    EXPECT_FALSE(window->IsClosed());
}

TEST_F(LoSaveWindowsTest, ATouchBesideTheWindowClosesItUnsavedAndBesideTheChooserOnlyTheChooser)
{
    files->designs = {"Alpha"};
    LoSaveTrack* window = OpenDesignSave();
    ASSERT_NE(window, nullptr);
    Post(window->GetParts().nameBar);
    ASSERT_TRUE(window->IsChooserOpen());
    // The point lies outside both the chooser and the window. The first touch there is used up by
    // closing the chooser, and it takes a second one to close the window.
    Click(2.0f, 2.0f);
    EXPECT_FALSE(window->IsChooserOpen());
    EXPECT_EQ(Open<LoSaveTrack>(kLayoutSaveTrack), window);
    Click(2.0f, 2.0f);
    EXPECT_EQ(Open(kLayoutSaveTrack), nullptr);
    EXPECT_TRUE(files->ops.empty());
}

TEST_F(LoSaveWindowsTest, TwoThousandDesignsUseTwentyFourRowsAndKeepTheHighlight)
{
    for (int i = 0; i < 2000; ++i)
        files->designs.push_back("Design " + std::to_string(i));
    LoSaveTrack* window = OpenDesignSave();
    ASSERT_NE(window, nullptr);
    Post(window->GetParts().nameBar);
    GUIMultiView* list = window->GetChooserList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(window->GetRows().InUse(), kSaveTrackPoolSize);
    EXPECT_EQ(window->GetRows().Count(), 2000);
    // Press row 3 without lifting beyond a tap's time: it is marked and picked.
    const Vector2 at = Centre(window->GetRows().Row(3));
    const int slot = Touch(at.x, at.y);
    Frame();
    Lift(slot);
    Frames(2);
    ASSERT_FALSE(window->IsChooserOpen());   // the tap picked Design 3
    EXPECT_STREQ(window->GetSaveName(), "Design 3");
    Post(window->GetParts().nameBar);
    // The chooser was closed and opened again, so its list is fetched anew and the earlier pointer
    // is dropped.
    list = window->GetChooserList();
    // Mark a design without picking it: a press, then scroll far and back.
    window->OnGUIEvent(window->GetRows().Row(5), kGUIEventPressed);
    EXPECT_EQ(window->GetSelectedDesign(), 5);
    for (int far : {1500, 0}) {
        // The offset is the design index times the row height, so 1500 puts the view far past
        // design 5 and 0 brings it back to the top.
        list->GetContentView()->SetPositionXY(0.0f, static_cast<float>(far) * kChooserRowHeight);
        Frames(2);
        EXPECT_EQ(window->GetRows().InUse(), kSaveTrackPoolSize) << far;
        // The pool shows a run of neighbouring designs. If row 0 held design 1490, row 4 would
        // have to read "Design 1494"; a row that kept its old text after scrolling fails here.
        const int first = window->GetRows().EntryOf(0);
        for (int i = 0; i < kSaveTrackPoolSize; ++i)
            EXPECT_STREQ(window->GetRows().Text(i)->GetText(), ("Design " + std::to_string(first + i)).c_str());
        if (far == 0)
            EXPECT_EQ(window->GetSelectedRow(), window->GetRows().RowShowing(5));
        else
            EXPECT_EQ(window->GetSelectedRow(), -1);
    }
    // RowShowing could itself have given -1 and matched, so this makes sure that design 5 really
    // has a marked row again.
    EXPECT_NE(window->GetSelectedRow(), -1);
}

TEST_F(LoSaveWindowsTest, DesignDeleteAndRenameActOnlyOnTheDesignTheHeldRowNamed)
{
    files->designs = {"Alpha", "Beta", "Gamma"};
    LoSaveTrack* window = OpenDesignSave();
    ASSERT_NE(window, nullptr);
    Post(window->GetParts().nameBar);
    Hold(window->GetRows().Row(1), 0.4f);
    EXPECT_STREQ(window->GetPressedName(), "Beta");
    EXPECT_TRUE(window->IsChooserOpen());
    Post(Named(Open(kLayoutTextSelector), "SaveTrackPopUpTextSelector0"));
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    // The list changed under the held row: Beta is now at index 0, and index 1 names Gamma.
    files->designs = {"Beta", "Gamma"};
    Post(question->GetYesButton());
    window->OnTextEntered(3, "TrackRenameName", "Delta");
    // Beta is still in the list, but no longer at the held index 1. Neither the delete nor the
    // rename goes ahead, so Gamma is not hit by mistake and Beta is left alone too.
    EXPECT_TRUE(files->ops.empty());
    EXPECT_EQ(files->designs, (std::vector<std::string>{"Beta", "Gamma"}));
    // With the old order back, index 1 names Beta again and the held row is valid for the renames
    // below.
    files->designs = {"Alpha", "Beta", "Gamma"};
    // Rename results: taken and built-in show their reasons.
    struct Case {
        // The game's answer to the rename: 0 is success, -1 means the name is taken and -2 that it
        // belongs to a built-in design.
        int result;
        const char* reasonKey;
    } cases[] = {{-1, "HUD_LOADSAVE_FILENAME_ALREADY_EXISTS"}, {-2, "HUD_RIDE_INTERNAL_DATA"}};
    for (const Case& c : cases) {
        files->renameResult = c.result;
        window->OnTextEntered(3, "TrackRenameName", "Delta");
        Frame();
        EXPECT_EQ(DialogText(), Text("HUD_RIDE_UNABLE_TO_RENAME_TO") + " Delta\n" + Text(c.reasonKey)) << c.result;
        // Closing the dialog makes the next pass read its own message and not the one left from
        // this pass.
        layouts().CloseType(kLayoutDialog);
    }
    files->renameResult = 0;
    window->OnTextEntered(3, "TrackRenameName", "Delta");
    EXPECT_EQ(files->designs[1], "Delta");
    // The open chooser shows the new name at once, without being closed and opened again.
    EXPECT_STREQ(window->GetRows().Text(1)->GetText(), "Delta");
}
