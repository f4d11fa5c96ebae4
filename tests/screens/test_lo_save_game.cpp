// The save park screen: a new name saves at once, an existing one asks
// first and is replaced without being deleted beforehand, a full list
// saves nothing, a name that sanitises to nothing is refused, the chooser
// of saved parks with its held rows, and no events under the saving badge.
#include <string>
#include <vector>

#include "front_test_env.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/framework/HudLoadSaveScreen.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/huds/HudGame.h"
#include "screens/controls/HudPause.h"
#include "screens/controls/LoDialog.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/front/LoSaveGame.h"

namespace {
class LoSaveGameTest : public FrontTest {
protected:
    LoSaveGame* OpenSave()
    {
        StartParkGame();
        g_pHudGame->OpenPause();
        Frame();
        g_pHudPause->OpenSaveGame();
        Frame();
        return Open<LoSaveGame>(kLayoutSaveGame);
    }
    void Type(const char* element, const char* text) { hud->DispatchLayoutEvent(3, element, text); }
    std::string BarText(LoSaveGame* save) { return save->GetNameBar()->GetLabel()->GetText(); }
};
} // namespace

TEST_F(LoSaveGameTest, ANewNameSavesAtOnce)
{
    LoSaveGame* save = OpenSave();
    ASSERT_NE(save, nullptr);
    EXPECT_STREQ(save->GetSaveName(), "Harbour Lights");
    EXPECT_EQ(BarText(save), "Harbour Lights");
    Type("SaveChangeName", "Cliff Top!");
    EXPECT_STREQ(save->GetSaveName(), "Cliff Top");
    EXPECT_EQ(BarText(save), "Cliff Top");
    Post(save->GetSaveButton());
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutDialogYesNo));
    Frames(2);
    EXPECT_EQ(front->saved, (std::vector<std::string>{"Cliff Top"}));
    EXPECT_TRUE(g_pHudResourceManager->IsSavingShown());
    EXPECT_EQ(Open<LoSaveGame>(kLayoutSaveGame), nullptr);
}

TEST_F(LoSaveGameTest, AnExistingNameAsksFirstAndIsReplacedWithoutDeletingItBeforehand)
{
    front->parkNames = {"Cliffside", "Harbour Lights"};
    LoSaveGame* save = OpenSave();
    ASSERT_NE(save, nullptr);
    Post(save->GetSaveButton());
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(std::string(question->GetText()->GetText()),
              Text("HUD_LOADSAVE_REPLACE_EXISTING_FILE") + " \"Harbour Lights\"?");
    EXPECT_EQ(question->GetKind(), 7);
    EXPECT_TRUE(front->saved.empty());
    Post(question->GetYesButton());
    Frames(2);
    EXPECT_EQ(front->saved, (std::vector<std::string>{"Harbour Lights"}));
    // The old file is replaced by the finished new one, never deleted first.
    EXPECT_TRUE(front->deleted.empty());
}

TEST_F(LoSaveGameTest, AFullListShowsTheLimitAndSavesNothing)
{
    front->parkNames = {"Cliffside"};
    front->parkCapacity = 1;
    LoSaveGame* save = OpenSave();
    ASSERT_NE(save, nullptr);
    Post(save->GetSaveButton());
    Frame();
    auto* dialog = Open<LoDialog>(kLayoutDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(std::string(dialog->GetText()->GetText()), Text("HUD_LOADSAVE_UNABLE_TO_SAVE_PARK_LIMIT"));
    Frames(2);
    EXPECT_TRUE(front->saved.empty());
    EXPECT_TRUE(front->deleted.empty());
    EXPECT_NE(Open<LoSaveGame>(kLayoutSaveGame), nullptr);
}

TEST_F(LoSaveGameTest, ANameThatSanitisesToNothingIsRefused)
{
    LoSaveGame* save = OpenSave();
    ASSERT_NE(save, nullptr);
    Type("SaveChangeName", "!?*");
    EXPECT_STREQ(save->GetSaveName(), "Harbour Lights");
    // A park without a name of its own offers none, and Save stays off.
    save->CloseNow();
    front->parkFileName = "";
    g_pHudPause->OpenSaveGame();
    Frame();
    save = Open<LoSaveGame>(kLayoutSaveGame);
    ASSERT_NE(save, nullptr);
    Frame();
    EXPECT_STREQ(save->GetSaveName(), "");
    EXPECT_FALSE(save->GetSaveButton()->IsEnabled());
    Post(save->GetSaveButton());
    Frames(2);
    EXPECT_TRUE(front->saved.empty());
}

TEST_F(LoSaveGameTest, PickingAChooserRowTakesItsNameAndATouchOutsideClosesIt)
{
    front->parkNames = {"Cliffside", "Mossy Bank"};
    LoSaveGame* save = OpenSave();
    ASSERT_NE(save, nullptr);
    ClickObject(save->GetNameBar());
    ASSERT_TRUE(save->IsChooserOpen());
    EXPECT_EQ(save->GetRowCount(), 2);
    ClickObject(save->GetRow(1));
    EXPECT_FALSE(save->IsChooserOpen());
    EXPECT_STREQ(save->GetSaveName(), "Mossy Bank");
    EXPECT_EQ(BarText(save), "Mossy Bank");
    ClickObject(save->GetNameBar());
    ASSERT_TRUE(save->IsChooserOpen());
    Click(30.0f, 30.0f);
    EXPECT_FALSE(save->IsChooserOpen());
    EXPECT_STREQ(save->GetSaveName(), "Mossy Bank");
}

TEST_F(LoSaveGameTest, HoldingAChooserRowOffersDeleteAndRenameAndTheReleasePicksNothing)
{
    front->parkNames = {"Cliffside", "Mossy Bank"};
    LoSaveGame* save = OpenSave();
    ASSERT_NE(save, nullptr);
    ClickObject(save->GetNameBar());
    ASSERT_TRUE(save->IsChooserOpen());
    Frame();
    const Vector2 at = Centre(save->GetRow(0));
    const int slot = Touch(at.x, at.y);
    Frames(12, 0.03f);
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutTextSelector));
    EXPECT_STREQ(save->GetLongPressName(), "Cliffside");
    Lift(slot);
    Frame();
    EXPECT_TRUE(save->IsChooserOpen());
    EXPECT_STREQ(save->GetSaveName(), "Harbour Lights");
    // Renaming onto a taken name is refused with a dialog.
    Type("SaveRenameName", "Mossy Bank");
    Frame();
    EXPECT_TRUE(front->renamed.empty());
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutDialog));
    Type("SaveRenameName", "Cliff Walk");
    EXPECT_EQ(front->renamed, (std::vector<std::string>{"Cliffside>Cliff Walk"}));
}

TEST_F(LoSaveGameTest, UnderTheSavingBadgeTheWindowTakesNoEvents)
{
    LoSaveGame* save = OpenSave();
    ASSERT_NE(save, nullptr);
    g_pHudResourceManager->ShowSavingIndicator();
    ASSERT_TRUE(g_pHudResourceManager->IsSavingShown());
    HudLoadSaveScreen* badge = g_pHudResourceManager->GetBusyScreen();
    ASSERT_NE(badge, nullptr);
    Post(save->GetSaveButton());
    Post(save->GetNameBar());
    Frames(2);
    EXPECT_TRUE(front->saved.empty());
    EXPECT_FALSE(save->IsChooserOpen());
    EXPECT_EQ(g_pHudPause->GetState(), kPauseSave);
}

// With no saved park to choose, the name field is for typing a name; an open
// chooser goes at the cancel key as at a touch beside it, and then the
// window goes at the key as at Cancel.
TEST_F(LoSaveGameTest, WithoutSavedParksTheNameFieldTakesANameAndTheCancelKeyClosesTheChooserThenTheWindow)
{
    LoSaveGame* save = OpenSave();
    ASSERT_NE(save, nullptr);
    ClickObject(save->GetNameBar());
    EXPECT_FALSE(save->IsChooserOpen());
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutKeyboard));
    Type("SaveChangeName", "Brook Side");
    EXPECT_STREQ(save->GetSaveName(), "Brook Side");
    layouts().CloseType(kLayoutKeyboard);
    Frame();

    front->parkNames = {"Cliffside"};
    game->SetKeyBinding(8, 27);
    ClickObject(save->GetNameBar());
    ASSERT_TRUE(save->IsChooserOpen());
    hud->OnKeyDown(27, 0);
    EXPECT_FALSE(save->IsChooserOpen());
    EXPECT_STREQ(save->GetSaveName(), "Brook Side");
    // The chooser shut, the key leaves the window as Cancel does.
    hud->OnKeyDown(27, 0);
    Frame();
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutSaveGame));
    EXPECT_NE(g_pHudPause->GetState(), kPauseSave);
    EXPECT_TRUE(front->saved.empty());
}
