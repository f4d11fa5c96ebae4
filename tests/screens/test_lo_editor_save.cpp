// The editor's save window through the GUI toolkit with the fake facade:
// its first name, the files each mode lists, the replace question, empty
// names, the player's files alone deleted or renamed, the saving caption,
// the pause screen, and a list longer than its row objects.
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/files/scenario_list.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIContentView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/huds/HudEditor.h"
#include "screen_test_env.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/controls/LoTextSelector.h"
#include "screens/editors/LoEditorSaveLandscape.h"

namespace {
// The scenario index of the test: five category lists the test fills.
class SaveFacade : public ScreenGameManager {
public:
    ScenarioFileEntry* GetScenarioFolderList(int category) override
    {
        return category >= 0 && category < 5 && !lists[category].empty() ? &lists[category].front() : nullptr;
    }
    const char* GetEditorFileName() override { return editorName.c_str(); }
    bool ScenarioFileExists(const char* name) override { return Has(name); }
    void DeleteScenarioFile(const char* name) override { changes.push_back(std::string("delete ") + name); }
    bool RenameScenarioFile(const char* from, const char* to) override
    {
        changes.push_back(std::string("rename scenario ") + from + " " + to);
        return true;
    }
    bool RenameLandscapeFile(const char* from, const char* to) override
    {
        changes.push_back(std::string("rename landscape ") + from + " " + to);
        return true;
    }
    // An entry: a landscape (unfinished), a workspace (marker) or a scenario, in a folder (0 the game's own).
    void Add(int category, const char* name, bool landscape, bool workspace, int folder)
    {
        ScenarioListEntry entry = {};
        std::snprintf(entry.baseName, sizeof entry.baseName, "%s", name);
        std::snprintf(entry.fileName, sizeof entry.fileName, "%s.sc6", name);
        entry.unfinished = landscape ? 1 : 0;
        entry.marker = workspace ? 1 : 0;
        entry.folder = static_cast<uint8_t>(folder);
        entry.category = static_cast<uint8_t>(category);
        std::deque<ScenarioListEntry>& list = lists[category];
        list.push_back(entry);
        for (size_t i = 0; i + 1 < list.size(); ++i)
            list[i].next = &list[i + 1];
    }
    bool Has(const char* name) const
    {
        for (const auto& list : lists)
            for (const ScenarioListEntry& entry : list)
                if (std::strcmp(entry.baseName, name) == 0)
                    return true;
        return false;
    }

    std::deque<ScenarioListEntry> lists[5];
    std::string editorName = "Fenwick Hollow";
    std::vector<std::string> changes;
};

class EditorSaveTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        auto fake = std::make_unique<SaveFacade>();
        files = fake.get();
        facade = fake.get();
        game = std::move(fake);
        files->Add(0, "Brackenfold", true, false, 0);         // the game's own landscape
        files->Add(0, "Copperwick Marsh", false, false, 0);   // the game's own scenario
        files->Add(1, "Dapple Reach", false, false, 1);       // the player's scenario
        files->Add(1, "Elder Slope", true, false, 1);         // the player's landscape
        files->Add(2, "Gorse Workshop", false, true, 1);      // a workspace
        files->Add(3, "Hazel Rise", false, false, 1);         // the player's scenario
    }
    // The scenario editor at a step (5 opens the scenario's save window itself).
    void StartEditor(int step)
    {
        facade->GetStatus()->state = kTarnelStateScenarioEditor;
        facade->editor.step = step;
        facade->editor.result = 1;
        hud->ShowEditorHud();
        Frame();
    }
    LoEditorSaveLandscape* Window() { return Open<LoEditorSaveLandscape>(kLayoutEditorSaveLandscape); }
    LoEditorSaveLandscape* OpenWindow(int mode)
    {
        layouts().CreateWithArg(kLayoutEditorSaveLandscape, mode, false);
        Frame();
        return Window();
    }
    void Release(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        gui().PostEvent(object, kGUIEventReleased);
        Frame();
    }
    void Press(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        gui().PostEvent(object, kGUIEventPressed);
    }
    std::vector<std::string> Names(LoEditorSaveLandscape* window)
    {
        std::vector<std::string> names;
        for (int i = 0; i < window->GetRowCount(); ++i) {
            GUIView* row = window->GetRowAt(i);
            GUIText* text = row != nullptr ? GUIText::Cast(row->FindChild("SaveLandscapeText", false)) : nullptr;
            names.push_back(text != nullptr ? text->GetText() : "?");
        }
        return names;
    }
    // The open question answered with its yes or no button.
    void Reply(bool yes)
    {
        auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
        ASSERT_NE(question, nullptr);
        Release(yes ? question->GetYesButton() : question->GetNoButton());
        Frame();
    }

    SaveFacade* files = nullptr;
};
} // namespace

TEST_F(EditorSaveTest, TheScenarioStepOpensTheWindowWithTheEditorsFileName)
{
    StartEditor(5);
    LoEditorSaveLandscape* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetLayoutArgument(), kEditorSaveScenarioMode);
    EXPECT_STREQ(window->GetSaveName(), "Fenwick Hollow");
    EXPECT_EQ(std::string(window->GetTitle()->GetText()), Text("HUD_LOADSAVE_SAVE_SCENARIO"));
    EXPECT_TRUE(window->GetSaveButton()->IsEnabled());
}

TEST_F(EditorSaveTest, EachModeListsItsOwnKindOfFile)
{
    struct Case {
        int mode;
        std::vector<std::string> names;
    } cases[] = {
        // No landscape, no workspace, none of the game's own scenarios.
        {kEditorSaveScenarioMode, {"Dapple Reach", "Hazel Rise"}},
        // Every landscape, the game's own too.
        {kEditorSaveLandscapeMode, {"Brackenfold", "Elder Slope"}},
    };
    for (const Case& c : cases) {
        LoEditorSaveLandscape* window = OpenWindow(c.mode);
        ASSERT_NE(window, nullptr);
        Release(window->GetNameButton());
        ASSERT_TRUE(window->IsPopUpOpen());
        EXPECT_EQ(Names(window), c.names) << c.mode;
        // A picked row gives its name and closes the pop-up.
        Release(window->GetRowAt(1));
        EXPECT_STREQ(window->GetSaveName(), c.names[1].c_str());
        EXPECT_FALSE(window->IsPopUpOpen());
        // Tapping beside the pop-up closes it too.
        Release(window->GetNameButton());
        Release(window->GetCover());
        EXPECT_FALSE(window->IsPopUpOpen());
        layouts().CloseType(kLayoutEditorSaveLandscape);
        Frame();
    }
}

TEST_F(EditorSaveTest, AnExistingNameIsAskedAboutAndNeverDeletedFirst)
{
    StartEditor(5);
    files->editorName = "Hazel Rise";
    layouts().CloseType(kLayoutEditorSaveLandscape);
    Frame();
    LoEditorSaveLandscape* window = OpenWindow(kEditorSaveScenarioMode);
    Release(window->GetSaveButton());
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(std::string(question->GetText()->GetText()),
              Text("HUD_LOADSAVE_REPLACE_EXISTING_FILE") + " \"Hazel Rise\"?");
    EXPECT_EQ(hud->GetEditorHud()->GetFileState(), kEditorIdle);
    // "No" leaves everything as it was.
    Reply(false);
    EXPECT_EQ(Window(), window);
    EXPECT_EQ(hud->GetEditorHud()->GetFileState(), kEditorIdle);
    // "Yes" asks the editor to save the scenario: nothing is deleted.
    Release(window->GetSaveButton());
    Reply(true);
    EXPECT_TRUE(files->changes.empty());
    EXPECT_EQ(Window(), nullptr);
    // Once the window has gone the scenario is written (with the finished mark).
    EXPECT_EQ(facade->files, std::vector<std::string>{"save marked Hazel Rise"});
}

TEST_F(EditorSaveTest, AnEmptyNameCannotBeSaved)
{
    StartEditor(1);
    LoEditorSaveLandscape* window = OpenWindow(kEditorSaveLandscapeMode);
    window->OnTextEntered(3, "LandscapeChangeName", "");
    Frame();
    EXPECT_STREQ(window->GetSaveName(), "");
    EXPECT_FALSE(window->GetSaveButton()->IsEnabled());
    window->OnGUIEvent(window->GetSaveButton(), kGUIEventReleased);
    EXPECT_EQ(hud->GetEditorHud()->GetFileState(), kEditorIdle);
    EXPECT_EQ(Window(), window);
    // A real name enables it again and saves the landscape.
    window->OnTextEntered(3, "LandscapeChangeName", "Ivy Terrace");
    Frame();
    EXPECT_TRUE(window->GetSaveButton()->IsEnabled());
    Release(window->GetSaveButton());
    EXPECT_EQ(hud->GetEditorHud()->GetFileState(), kEditorSaveLandscape);
    EXPECT_STREQ(hud->GetEditorHud()->GetSaveName(), "Ivy Terrace");
}

TEST_F(EditorSaveTest, SavingClosesThePauseScreenAndUnpauses)
{
    StartEditor(1);
    layouts().Create(kLayoutPause, false);
    facade->paused = true;
    LoEditorSaveLandscape* window = OpenWindow(kEditorSaveLandscapeMode);
    Release(window->GetSaveButton());
    Frame();
    EXPECT_FALSE(facade->paused);
    EXPECT_EQ(Open(kLayoutPause), nullptr);
}

TEST_F(EditorSaveTest, NoEventIsTakenWhileTheSavingCaptionShows)
{
    StartEditor(1);
    LoEditorSaveLandscape* window = OpenWindow(kEditorSaveLandscapeMode);
    g_pHudResourceManager->ShowSavingIndicator();
    ASSERT_TRUE(g_pHudResourceManager->IsSavingShown());
    window->OnGUIEvent(window->GetSaveButton(), kGUIEventReleased);
    window->OnGUIEvent(window->GetNameButton(), kGUIEventReleased);
    EXPECT_FALSE(window->IsPopUpOpen());
    EXPECT_EQ(hud->GetEditorHud()->GetFileState(), kEditorIdle);
}

TEST_F(EditorSaveTest, OnlyThePlayersOwnFilesOfferDeleteAndRename)
{
    LoEditorSaveLandscape* window = OpenWindow(kEditorSaveLandscapeMode);
    Release(window->GetNameButton());
    // The game's own landscape: a long press opens nothing.
    Press(window->GetRowAt(0));
    Frame(0.0f);
    Frame(0.35f);
    EXPECT_EQ(Open(kLayoutTextSelector), nullptr);
    window->OnTextEntered(3, "LandscapeRename", "Juniper Flats");
    hud->ShowYesNoDialog("?", "DeleteLandscape", 6);   // an answer that reaches the window anyway
    Reply(true);
    EXPECT_TRUE(files->changes.empty());
    // The player's own: the selector opens, and its release picks nothing.
    Press(window->GetRowAt(1));
    Frame(0.0f);
    Frame(0.35f);
    EXPECT_NE(Open(kLayoutTextSelector), nullptr);
    EXPECT_STREQ(window->GetTargetName(), "Elder Slope");
    Release(window->GetRowAt(1));
    EXPECT_TRUE(window->IsPopUpOpen());
    EXPECT_STREQ(window->GetSaveName(), "Fenwick Hollow");
    // Renaming onto a taken name is refused with a message; a free name renames.
    window->OnTextEntered(3, "LandscapeRename", "Dapple Reach");
    EXPECT_NE(layouts().FindType(kLayoutDialog), nullptr);
    window->OnTextEntered(3, "LandscapeRename", "Juniper Flats");
    // Deleting (the selector's first entry, then yes) keeps the pop-up up, its rows built again.
    Press(window->GetRowAt(1));
    Frame(0.0f);
    Frame(0.35f);
    auto* menu = Open<LoTextSelector>(kLayoutTextSelector);
    ASSERT_NE(menu, nullptr);
    Release(menu->GetEntry(0));
    Reply(true);
    EXPECT_TRUE(window->IsPopUpOpen());
    EXPECT_EQ(files->changes,
              (std::vector<std::string>{"rename landscape Elder Slope Juniper Flats", "delete Elder Slope"}));
}

TEST_F(EditorSaveTest, EveryEntryOfALongListCanBeReachedAndPicked)
{
    for (int i = 0; i < 1500; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Knoll %04d", i);
        files->Add(4, name, false, false, 1);
    }
    LoEditorSaveLandscape* window = OpenWindow(kEditorSaveScenarioMode);
    Release(window->GetNameButton());
    EXPECT_EQ(window->GetRowCount(), 1502);
    EXPECT_EQ(window->GetRowAt(1501), nullptr);   // not built while out of sight
    // Scrolled to the end, the last rows are built and the last can be picked.
    GUIContentView* content = window->GetList()->GetContentView();
    Vector2 min;
    Vector2 max;
    content->GetLimits(min, max);
    Vector2 at;
    content->GetPosition(at);
    at.y = max.y;
    content->SetPosition(at);
    Frame();
    Frame();
    ASSERT_NE(window->GetRowAt(1501), nullptr);
    Release(window->GetRowAt(1501));
    EXPECT_STREQ(window->GetSaveName(), "Knoll 1499");
}
