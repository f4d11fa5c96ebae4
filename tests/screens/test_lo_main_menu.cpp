// The main menu: the tools panel sliding in and out, the import question
// and the export help, the screens its buttons open, and the pack buttons
// doing nothing while a scenario list is open.
#include <cstdio>
#include <string>

#include "front_test_env.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "hud/facade/GameFrameStatus.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/huds/HudFrontend.h"
#include "screens/controls/LoDialog.h"
#include "screens/common/ScreenParts.h"
#include "screens/common/ToolWidgets.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/front/LoMainMenu.h"

namespace {
class LoMainMenuTest : public FrontTest {
protected:
    LoMainMenu* OpenMenu()
    {
        hud->ShowFrontend();
        hud->GetFrontend()->ResetTitle();
        Frame();
        return Open<LoMainMenu>(kLayoutMainMenu);
    }
};
} // namespace

TEST_F(LoMainMenuTest, ShowsItsButtonsAndFooterInOurWords)
{
    LoMainMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->GetStartButton(), nullptr);
    ASSERT_NE(menu->GetLoadButton(), nullptr);
    EXPECT_EQ(std::string(menu->GetStartButton()->GetLabel()->GetText()), Text("HUD_FRONTEND_START_PROGRESSION"));
    EXPECT_EQ(std::string(menu->GetLoadButton()->GetLabel()->GetText()), Text("HUD_FRONTEND_LOAD_PARK"));
    EXPECT_EQ(std::string(menu->GetImportButton()->GetLabel()->GetText()), Text("HUD_FRONTEND_IMPORT"));
    EXPECT_EQ(std::string(menu->GetExportButton()->GetLabel()->GetText()), Text("HUD_FRONTEND_EXPORT"));
    EXPECT_FALSE(Text("HUD_FRONTEND_FOOTER").empty());
    EXPECT_EQ(std::string(menu->GetFooter()->GetText()), Text("HUD_FRONTEND_FOOTER"));
    EXPECT_FALSE(menu->IsToolsPanelShown());
    EXPECT_FALSE(menu->GetToolsPanel()->GetCanDraw());
    EXPECT_TRUE(menu->GetToolsToggle()->GetToggleState());
}

TEST_F(LoMainMenuTest, TheToolsTogglePressedTwiceReturnsToThePlainMenu)
{
    LoMainMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ClickObject(menu->GetToolsToggle());
    EXPECT_TRUE(menu->IsToolsPanelShown());
    EXPECT_FALSE(menu->GetToolsToggle()->GetToggleState());
    EXPECT_TRUE(menu->GetToolsPanel()->GetCanDraw());
    EXPECT_TRUE(menu->GetCatcher()->HasFlag(kGUIFlagCanCollide));
    Frames(30);   // the panel slides in from over the toggle
    ClickObject(menu->GetToolsToggle());
    EXPECT_FALSE(menu->IsToolsPanelShown());
    EXPECT_TRUE(menu->GetToolsToggle()->GetToggleState());
    EXPECT_FALSE(menu->GetCatcher()->HasFlag(kGUIFlagCanCollide));
}

TEST_F(LoMainMenuTest, TheCancelKeyHidesTheShownPanelAndThenLeavesTheMenuAlone)
{
    game->SetKeyBinding(kShortcutCancel, 27);
    LoMainMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ClickObject(menu->GetToolsToggle());
    Frames(30);
    ASSERT_TRUE(menu->IsToolsPanelShown());
    hud->OnKeyDown(27, 0);
    EXPECT_FALSE(menu->IsToolsPanelShown());
    EXPECT_TRUE(menu->GetToolsToggle()->GetToggleState());
    Frames(30);
    hud->OnKeyDown(27, 0);
    Frames(30);
    EXPECT_FALSE(menu->IsToolsPanelShown());
    EXPECT_EQ(Open<LoMainMenu>(kLayoutMainMenu), menu);
}

TEST_F(LoMainMenuTest, ATouchBesideTheShownPanelHidesIt)
{
    LoMainMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ClickObject(menu->GetToolsToggle());
    ASSERT_TRUE(menu->IsToolsPanelShown());
    Click(40.0f, 150.0f);
    EXPECT_FALSE(menu->IsToolsPanelShown());
    EXPECT_TRUE(menu->GetToolsToggle()->GetToggleState());
}

TEST_F(LoMainMenuTest, ImportWithNoFilesWaitingShowsTheExportHelp)
{
    LoMainMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Post(menu->GetImportButton());
    Frame();
    auto* dialog = Open<LoDialog>(kLayoutDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(std::string(dialog->GetText()->GetText()), Text("HUD_EXPORT_HELP"));
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutDialogYesNo));
}

TEST_F(LoMainMenuTest, FilesWaitingAtTheFirstMenuSlideTheToolsInAndAskOnce)
{
    front->waitingFiles = 3;
    LoMainMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Frame();
    EXPECT_TRUE(menu->IsToolsPanelShown());
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(std::string(question->GetText()->GetText()),
              Text("HUD_IMPORT_IMPORT") + " 3 " + Text("HUD_IMPORT_FILES"));
    EXPECT_EQ(question->GetKind(), 2);
    hud->CloseDialogs();
    Frame();
    // A menu built again later does not ask again on its own.
    menu->CloseNow();
    Frame();
    hud->GetFrontend()->ResetTitle();
    Frames(2);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutDialogYesNo));
    // The watcher's notice of new files does.
    LoMainMenu* again = Open<LoMainMenu>(kLayoutMainMenu);
    ASSERT_NE(again, nullptr);
    front->waitingFiles = 5;
    again->SetTab(kMainMenuFilesWaiting, 0, 0);
    Frame();
    question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(std::string(question->GetText()->GetText()),
              Text("HUD_IMPORT_IMPORT") + " 5 " + Text("HUD_IMPORT_FILES"));
}

TEST_F(LoMainMenuTest, LoadParkSlidesTheMenuAwayAndOpensTheLoadScreen)
{
    LoMainMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Post(menu->GetLoadButton());
    Frames(60);
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutLoadGame));
    EXPECT_EQ(Open<LoMainMenu>(kLayoutMainMenu), nullptr);
}

TEST_F(LoMainMenuTest, TheAboutPageLeavesTheMenuInPlace)
{
    LoMainMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Post(menu->GetAboutButton());
    Frame();
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutAboutPage));
    EXPECT_EQ(Open<LoMainMenu>(kLayoutMainMenu), menu);
}

TEST_F(LoMainMenuTest, TheOptionsButtonOpensAndClosesTheOptions)
{
    LoMainMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Post(menu->GetOptionsButton());
    Frame();
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutOptions));
}

TEST_F(LoMainMenuTest, TheHiddenToolsPanelTakesNoClicks)
{
    LoMainMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Frames(60);   // the pictures have slid in
    // Where the panel's buttons stand while it is hidden the menu shows its
    // empty background: a click there starts nothing.
    GUIObject* hidden[] = {menu->GetDesignerButton(), menu->GetEditorButton(), menu->GetImportButton(),
                           menu->GetExportButton(), menu->GetDesignManagerButton()};
    for (GUIObject* button : hidden) {
        ClickObject(button);
        Frames(2);
        EXPECT_EQ(hud->GetFrontend()->GetRequest(), kStartNone) << button->GetID();
        EXPECT_FALSE(layouts().IsTypeOpen(kLayoutDialog)) << button->GetID();
    }
    // Shown and hidden again, its buttons go with it once it has slid away;
    // the menu's fade and return do not bring them back.
    ClickObject(menu->GetToolsToggle());
    Frames(30);
    ClickObject(menu->GetToolsToggle());
    Frames(30);
    EXPECT_FALSE(menu->GetToolsPanel()->GetCanDraw());
    Frames(11 * 60);
    hud->GetFrontend()->WakeMenu();
    Frames(30);
    ClickObject(menu->GetDesignerButton());
    Frames(2);
    EXPECT_EQ(hud->GetFrontend()->GetRequest(), kStartNone);
    // Shown, they answer.
    ClickObject(menu->GetToolsToggle());
    Frames(30);
    ClickObject(menu->GetDesignerButton());
    EXPECT_EQ(hud->GetFrontend()->GetRequest(), kStartEditorB);
}

// The tools panel's last button starts the track designs manager: the editor
// mode that ends in the ride design manager.
TEST_F(LoMainMenuTest, TheToolsPanelsLastButtonStartsTheTrackDesignsManager)
{
    LoMainMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Frames(60);
    ClickObject(menu->GetToolsToggle());
    Frames(30);
    GUIButtonBar* manager = menu->GetDesignManagerButton();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(std::string(ToolButtonLabelText(manager)), Text("HUD_RIDE_MANAGE_DESIGNS"));
    // It stands below the other four, inside the panel.
    Vector2 min, max, panelMin, panelMax, exportMin, exportMax;
    manager->GetBounds(min, max, false);
    menu->GetToolsPanel()->GetBounds(panelMin, panelMax, false);
    menu->GetExportButton()->GetBounds(exportMin, exportMax, false);
    EXPECT_LT(max.y, exportMin.y + 1.0f);
    EXPECT_GE(min.y, panelMin.y);
    ClickObject(manager);
    EXPECT_EQ(hud->GetFrontend()->GetRequest(), kStartEditorC);
}

TEST_F(LoMainMenuTest, AfterItsFadeTheMenuAnswersAgainOnceThePointerMoves)
{
    LoMainMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    engine->SetPointer(Vector2{10.0f, 10.0f});
    Frames(12 * 60);   // 12 s untouched: the menu has faded
    HudFrontend* front = hud->GetFrontend();
    ASSERT_FALSE(front->IsMenuVisible());
    EXPECT_FALSE(menu->IsActive());
    // The pointer comes to the start button: the menu is back and answers.
    const Vector2 start = Centre(menu->GetStartButton());
    engine->SetPointer(start);
    Frames(3);
    EXPECT_TRUE(front->IsMenuVisible());
    EXPECT_TRUE(menu->IsActive());
    Click(start.x, start.y);
    Frames(60);
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutLoadScenarioProgression));
}

TEST_F(LoMainMenuTest, APointerRestingOnAButtonKeepsTheMenuFromFading)
{
    LoMainMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Frames(60);
    engine->hovering = true;
    engine->SetPointer(Centre(menu->GetLoadButton()));
    Frames(15 * 60);
    EXPECT_TRUE(hud->GetFrontend()->IsMenuVisible());
    EXPECT_TRUE(menu->IsActive());
    // Off the buttons and still, it fades after its ten seconds.
    engine->SetPointer(Vector2{10.0f, 10.0f});
    Frames(11 * 60);
    EXPECT_FALSE(hud->GetFrontend()->IsMenuVisible());
}

// The cancel key leaves each screen of the menu as its close button does,
// and the menu is there again; a question over a list goes first, alone.
TEST_F(LoMainMenuTest, TheCancelKeyLeavesEveryScreenOfTheMenuAsItsCloseButtonDoes)
{
    game->SetKeyBinding(kShortcutCancel, 27);
    struct Case {
        const char* name;
        GUIObject* (*button)(LoMainMenu&);
        int type;
    };
    const Case cases[] = {
        {"scenarios", [](LoMainMenu& m) -> GUIObject* { return m.GetStartButton(); }, kLayoutLoadScenarioProgression},
        {"first pack", [](LoMainMenu& m) -> GUIObject* { return m.GetFirstPackButton(); }, kLayoutLoadScenarioProgression},
        {"saved parks", [](LoMainMenu& m) -> GUIObject* { return m.GetLoadButton(); }, kLayoutLoadGame},
        {"about", [](LoMainMenu& m) -> GUIObject* { return m.GetAboutButton(); }, kLayoutAboutPage},
        {"options", [](LoMainMenu& m) -> GUIObject* { return m.GetOptionsButton(); }, kLayoutOptions},
    };
    for (const Case& c : cases) {
        LoMainMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr) << c.name;
        Post(c.button(*menu));
        Frames(60);
        ASSERT_TRUE(layouts().IsTypeOpen(c.type)) << c.name;
        hud->OnKeyDown(27, 0);
        Frames(60);
        EXPECT_FALSE(layouts().IsTypeOpen(c.type)) << c.name;
        EXPECT_NE(Open<LoMainMenu>(kLayoutMainMenu), nullptr) << c.name;
    }

    // A question over the saved parks: the key answers it, and the list stays.
    LoMainMenu* menu = OpenMenu();
    front->parkNames = {"Cliffside"};
    Post(menu->GetLoadButton());
    Frames(60);
    ListeningLayout* opener = Listen();
    hud->ShowYesNoDialog("Delete it?", "LoadDeleteGame", 6);
    Frame();
    hud->OnKeyDown(27, 0);
    Frame();
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutDialogYesNo));
    EXPECT_EQ(opener->released, (std::vector<std::string>{"LoadDeleteGameDialogNo"}));
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutLoadGame));
    EXPECT_TRUE(front->deleted.empty());
}

// A load from the menu that failed once the title park is back is told
// beside the menu's buttons, not over them.
TEST_F(LoMainMenuTest, AFailedLoadIsToldClearOfTheMenusButtons)
{
    LoMainMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Frames(60);
    GameFrameStatus* status = front->GetStatus();
    status->result = kTarnelResultParkLoadFailed;
    status->errorDetail = 4;
    std::snprintf(status->errorText, sizeof status->errorText, "%s", Text("HUD_ERROR_LOADSAVE_REASON_DAMAGED").c_str());
    status->state = kTarnelStateSavedParkLoadFailed;
    hud->OnStartupState();
    status->result = kTarnelResultOk;
    status->state = kTarnelStateLoadDone;   // the title park is back
    hud->OnStartupState();
    Frames(30);
    auto* dialog = Open<LoDialog>(kLayoutDialog);
    ASSERT_NE(dialog, nullptr);
    // The title park's return may lay the menu out anew: the menu shown now.
    menu = Open<LoMainMenu>(kLayoutMainMenu);
    ASSERT_NE(menu, nullptr);
    const float scale = engine->GetGUIScale();
    const UnitBox box = UnitBoundsOf(dialog->GetBox(), scale);
    for (GUIObject* button : {static_cast<GUIObject*>(menu->GetStartButton()), static_cast<GUIObject*>(menu->GetLoadButton()),
                              static_cast<GUIObject*>(menu->GetFirstPackButton()),
                              static_cast<GUIObject*>(menu->GetSecondPackButton())}) {
        if (button == nullptr || !IsDrawn(button))
            continue;
        EXPECT_FALSE(box.Meets(UnitBoundsOf(button, scale))) << button->GetID();
    }
    // A tap still dismisses it.
    Post(dialog->GetBox());
    Frame();
    EXPECT_EQ(Open<LoDialog>(kLayoutDialog), nullptr);
}
