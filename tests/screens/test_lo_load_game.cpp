// The load park screen: the list and the chosen park's details, the long
// press that offers delete and rename, renaming onto a taken name, a
// missing position, the cap of the list, its close button in a park and
// the reach of its black back.
#include <string>
#include <utility>
#include <vector>

#include "front_test_env.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/framework/HudScreen.h"
#include "hud/huds/HudGame.h"
#include "screens/controls/LoDialog.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/controls/LoMain01.h"
#include "screens/common/ScreenParts.h"
#include "screens/front/LoLoadGame.h"

namespace {
class LoLoadGameTest : public FrontTest {
protected:
    LoLoadGame* OpenLoad()
    {
        hud->ShowFrontend();
        layouts().CreateWithArg(kLayoutLoadGame, 0, false);
        Frame();
        return Open<LoLoadGame>(kLayoutLoadGame);
    }
    LoLoadGame* OpenInAPark()
    {
        front->parkNames = {"Cliffside"};
        StartParkGame();
        layouts().CreateWithArg(kLayoutLoadGame, 0, false);
        Frame();
        return Open<LoLoadGame>(kLayoutLoadGame);
    }
    bool Drawn(GUIObject* object) { return object != nullptr && object->GetCanDraw(); }
    // Load pressed in a park for a file the check refuses: the reason is
    // told at once, the park is not offered up, the list stays.
    void ExpectToldAtOnce(const std::string& told)
    {
        LoLoadGame* load = OpenInAPark();
        ASSERT_NE(load, nullptr);
        Frame();
        Post(load->GetLoadButton());
        EXPECT_EQ(Open<LoDialogYesNo>(kLayoutDialogYesNo), nullptr);
        auto* message = Open<LoDialog>(kLayoutDialog);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(std::string(message->GetText()->GetText()), told);
        ASSERT_NE(hud->GetGameHud(), nullptr);
        EXPECT_EQ(hud->GetGameHud()->GetLeaveRequest(), kLeaveNone);
        // Another park can still be chosen.
        EXPECT_EQ(Open<LoLoadGame>(kLayoutLoadGame), load);
        EXPECT_TRUE(load->GetLoadButton()->IsEnabled());
    }
};
} // namespace

TEST_F(LoLoadGameTest, AParkWithoutAPreviewShowsTheBracketedTextAndItsFileName)
{
    front->parkNames = {"Cliffside", "Harbour Lights"};
    ParkFileInfo withPreview{};
    withPreview.hasPreview = 1;
    withPreview.previewWidth = 128;
    withPreview.previewHeight = 96;
    std::snprintf(withPreview.parkName, sizeof withPreview.parkName, "%s", "Lantern Quay");
    front->infos["Harbour Lights"] = withPreview;
    LoLoadGame* load = OpenLoad();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->GetRowCount(), 2);
    EXPECT_EQ(load->GetSelection(), 0);
    EXPECT_TRUE(Drawn(load->GetUnavailableText()));
    EXPECT_EQ(std::string(load->GetUnavailableText()->GetText()),
              "(" + Text("HUD_LOADSAVE_PREVIEW_UNAVAILABLE") + ")");
    EXPECT_EQ(std::string(load->GetNameText()->GetText()), "Cliffside");
    EXPECT_EQ(std::string(load->GetDateText()->GetText()),
              Text("HUD_LOADSAVE_FILE_SAVED_ON") + " 4 " + Text("HUD_DATE_MONTH6") + " 2026 09:05:07");
    ClickObject(load->GetRow(1));
    EXPECT_EQ(load->GetSelection(), 1);
    EXPECT_FALSE(Drawn(load->GetUnavailableText()));
    EXPECT_EQ(std::string(load->GetNameText()->GetText()), "Lantern Quay");
    EXPECT_EQ(front->previews, (std::vector<std::string>{"Harbour Lights.sv6"}));
}

TEST_F(LoLoadGameTest, TheGameDateReadsMonthDayAndYear)
{
    front->parkNames = {"Cliffside"};
    ParkFileInfo info{};
    info.hasDate = 1;
    info.month = 2;
    info.day = 0;
    info.year = 3;
    front->infos["Cliffside"] = info;
    LoLoadGame* load = OpenLoad();
    ASSERT_NE(load, nullptr);
    const std::string expected = Text("HUD_DATE_MONTH2") + " 1, " + Text("HUD_DATE_YEAR") + " 3";
    EXPECT_TRUE(load->ShowsStatistic(expected.c_str()));
}

TEST_F(LoLoadGameTest, HoldingARowOpensDeleteAndRenameAndTheReleaseSelectsNothing)
{
    front->parkNames = {"Cliffside", "Harbour Lights", "Mossy Bank"};
    LoLoadGame* load = OpenLoad();
    ASSERT_NE(load, nullptr);
    Frame();
    const Vector2 at = Centre(load->GetRow(2));
    const int slot = Touch(at.x, at.y);
    Frames(12, 0.03f);
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutTextSelector));
    EXPECT_EQ(std::string(load->GetLongPressName()), "Mossy Bank");
    EXPECT_EQ(load->GetSelection(), 2);
    ListeningLayout* listener = Listen();
    Lift(slot);
    Frame();
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutTextSelector));
    for (const std::string& name : listener->released)
        EXPECT_NE(name, "LoadGameView2");
}

TEST_F(LoLoadGameTest, AQuickTapSelectsWithoutTheMenu)
{
    front->parkNames = {"Cliffside", "Harbour Lights"};
    LoLoadGame* load = OpenLoad();
    ASSERT_NE(load, nullptr);
    ClickObject(load->GetRow(1));
    EXPECT_EQ(load->GetSelection(), 1);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutTextSelector));
}

// A mouse click whose press and release come in one batch of events: the
// row is chosen, and no hold is left running to open the menu later.
TEST_F(LoLoadGameTest, APressAndReleaseInOneFrameSelectsWithoutTheMenu)
{
    front->parkNames = {"Cliffside", "Harbour Lights"};
    LoLoadGame* load = OpenLoad();
    ASSERT_NE(load, nullptr);
    Frame();
    const Vector2 at = Centre(load->GetRow(1));
    Lift(Touch(at.x, at.y));
    Frames(30, 0.03f);
    EXPECT_EQ(load->GetSelection(), 1);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutTextSelector));
}

TEST_F(LoLoadGameTest, RenamingOntoAnExistingParkShowsTheDialogAndKeepsTheName)
{
    front->parkNames = {"Cliffside", "Harbour Lights"};
    LoLoadGame* load = OpenLoad();
    ASSERT_NE(load, nullptr);
    Frame();
    const Vector2 at = Centre(load->GetRow(0));
    const int slot = Touch(at.x, at.y);
    Frames(12, 0.03f);
    Lift(slot);
    Frame();
    load->OnTextEntered(3, "LoadRenameName", "Harbour Lights");
    Frame();
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutDialog));
    EXPECT_TRUE(front->renamed.empty());
    EXPECT_EQ(front->parkNames[0], "Cliffside");
    // A name that sanitises to nothing, or to the same name, changes nothing.
    for (const char* text : {"???", "Cliffside"}) {
        load->OnTextEntered(3, "LoadRenameName", text);
        EXPECT_TRUE(front->renamed.empty()) << text;
    }
    load->OnTextEntered(3, "LoadRenameName", "Windy Pier");
    EXPECT_EQ(front->renamed, (std::vector<std::string>{"Cliffside>Windy Pier"}));
    EXPECT_EQ(load->GetSelection(), -1);
    EXPECT_EQ(load->GetLoadButton(), nullptr);
}

TEST_F(LoLoadGameTest, AMissingPositionIsLoggedAndSelectsNothing)
{
    front->parkNames = {"Cliffside"};
    LoLoadGame* load = OpenLoad();
    ASSERT_NE(load, nullptr);
    log.Clear();
    Frame();
    // The list shrank under the open screen: its second row no longer has a park.
    front->parkNames.clear();
    ClickObject(load->GetRow(0));
    EXPECT_TRUE(log.Contains("LoLoadGame ERROR Save game not found 0"));
    EXPECT_EQ(load->GetSelection(), -1);
    Frame();
    EXPECT_FALSE(load->GetLoadButton() != nullptr && load->GetLoadButton()->IsEnabled());
}

TEST_F(LoLoadGameTest, RowsPast1024AreNotShown)
{
    // Two objects a row: the layer needs room for all of them.
    BEConfig config = HudTestConfig();
    config.iGUISlotsPerLayer = 4096;
    MakeHud(config);
    auto frontGame = std::make_unique<FrontGameManager>();
    front = frontGame.get();
    facade = front;
    game = std::move(frontGame);
    for (int i = 0; i < kLoadGameRows + 5; ++i)
        front->parkNames.push_back("Park " + std::to_string(i));
    LoLoadGame* load = OpenLoad();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->GetRowCount(), kLoadGameRows);
    EXPECT_EQ(load->GetRow(kLoadGameRows), nullptr);
}

TEST_F(LoLoadGameTest, NoSavesShowsTheTextAndLoadingFromTheFrontEndHandsTheFileOn)
{
    LoLoadGame* load = OpenLoad();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->GetRowCount(), 0);
    EXPECT_EQ(load->GetSelection(), -1);
    load->CloseNow();
    Frame();
    front->parkNames = {"Cliffside"};
    load = OpenLoad();
    ASSERT_NE(load, nullptr);
    Frame();
    ASSERT_NE(load->GetLoadButton(), nullptr);
    EXPECT_TRUE(load->GetLoadButton()->IsEnabled());
    Post(load->GetLoadButton());
    // The front end carries the request out once the screen has gone.
    Frame();
    EXPECT_EQ(front->GetStatus()->state, kTarnelStateSavedParkLoading);
    EXPECT_EQ(Open<LoLoadGame>(kLayoutLoadGame), nullptr);
}

TEST_F(LoLoadGameTest, InAParkLoadAsksFirstAndHandsTheFileToTheParkHud)
{
    LoLoadGame* load = OpenInAPark();
    ASSERT_NE(load, nullptr);
    Frame();
    Post(load->GetLoadButton());
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(hud->GetGameHud()->GetLeaveRequest(), kLeaveNone);
    Post(question->GetYesButton());
    ASSERT_NE(hud->GetGameHud(), nullptr);
    EXPECT_EQ(hud->GetGameHud()->GetLeaveRequest(), kLeaveToSavedPark);
    EXPECT_EQ(std::string(hud->GetGameHud()->GetLeaveName()), "Cliffside.sv6");
}

TEST_F(LoLoadGameTest, InAParkADamagedFileIsToldAtOnceAndThePlayGoesOn)
{
    front->damagedFiles = {"Cliffside.sv6"};
    ExpectToldAtOnce(Text("HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILE") + " It is damaged.");
}

// From the front end a file the load would refuse is told at once, as in a
// park: the screen stays on it and no load is asked for, so the title park
// stays behind the menu.
TEST_F(LoLoadGameTest, FromTheFrontEndADamagedFileIsToldAtOnceAndNothingIsLoaded)
{
    front->parkNames = {"Cliffside"};
    front->damagedFiles = {"Cliffside.sv6"};
    LoLoadGame* load = OpenLoad();
    ASSERT_NE(load, nullptr);
    Frame();
    Post(load->GetLoadButton());
    Frame();
    EXPECT_EQ(front->checkedKinds, std::vector<FileLoadKind>{FileLoadKind::SavedPark});
    auto* message = Open<LoDialog>(kLayoutDialog);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(std::string(message->GetText()->GetText()), Text("HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILE") + " It is damaged.");
    EXPECT_EQ(Open<LoLoadGame>(kLayoutLoadGame), load);
    EXPECT_NE(front->GetStatus()->state, kTarnelStateSavedParkLoading);
    EXPECT_EQ(front->loaded, "");
}

TEST_F(LoLoadGameTest, InAParkAnObjectTheFileCannotLoadIsNamedAtOnceAndThePlayGoesOn)
{
    front->missingObjects["Cliffside.sv6"] = "TEAPOT";
    ExpectToldAtOnce(Text("HUD_ERROR_LOADSAVE_SAVEGAMEUSESMISSINGPLUGINOBJECT") + ": TEAPOT");
}

TEST_F(LoLoadGameTest, InAParkItsOwnButtonClosesIt)
{
    LoLoadGame* load = OpenInAPark();
    ASSERT_NE(load, nullptr);
    ASSERT_NE(load->GetCloseButton(), nullptr);
    Post(load->GetCloseButton());
    Frame();
    EXPECT_EQ(Open<LoLoadGame>(kLayoutLoadGame), nullptr);
    EXPECT_EQ(hud->GetGameHud()->GetLeaveRequest(), kLeaveNone);
}

TEST_F(LoLoadGameTest, TheBlackBackEndsJustPastThePreview)
{
    // Wider, it would cover the bars at the screen's right edge.
    LoLoadGame* load = OpenLoad();
    ASSERT_NE(load, nullptr);
    ASSERT_NE(load->GetBackdrop(), nullptr);
    ASSERT_NE(load->GetPreviewFrame(), nullptr);
    Frame();
    Vector2 back, preview;
    load->GetBackdrop()->GetScreenPosition(back);
    load->GetPreviewFrame()->GetScreenPosition(preview);
    const float backWidth = load->GetBackdrop()->GetWidth();
    const float previewWidth = load->GetPreviewFrame()->GetWidth();
    const float backRight = back.x + backWidth / 2.0f;
    const float previewRight = preview.x + previewWidth / 2.0f;
    EXPECT_LT(back.x - backWidth / 2.0f, preview.x - previewWidth / 2.0f);
    EXPECT_GE(backRight, previewRight);
    EXPECT_LE(backRight - previewRight, previewWidth / 10.0f);
}

TEST_F(LoLoadGameTest, OnAScreenOfFourByThreeItLeavesTheDateButtonClear)
{
    // At 3 by 2 the list is half of A wide; at 4 by 3 it narrows so that the
    // window's back stops short of the date and weather button.
    ASSERT_NE(OpenInAPark(), nullptr);
    for (const auto& [width, height] : {std::pair{480, 320}, std::pair{480, 360}}) {
        SCOPED_TRACE(height);
        hud->OnResize(width, height);
        Frame();
        auto* load = Open<LoLoadGame>(kLayoutLoadGame);
        auto* bar = Open<LoMain01>(kLayoutMain01);
        ASSERT_NE(load, nullptr);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->GetDateButton(), nullptr);
        Vector2 min, max, dateMin, dateMax;
        load->GetBackdrop()->GetBounds(min, max, false);
        bar->GetDateButton()->GetBounds(dateMin, dateMax, false);
        EXPECT_LT(max.x, dateMin.x);
        load->GetPreviewFrame()->GetBounds(min, max, false);
        EXPECT_LT(max.x, dateMin.x);
    }
}

// A long name shrinks to stay inside its row; a short one keeps its size.
TEST_F(LoLoadGameTest, ALongNameShrinksToStayInsideItsRow)
{
    front->parkNames = {"Cliffside", "Grandmother's Riverside Gardens and Boating Lake, the second"};
    LoLoadGame* load = OpenLoad();
    ASSERT_NE(load, nullptr);
    Frames(2);
    GUIText* shortName = GUIText::Cast(load->GetRow(0)->GetFirstChild());
    GUIText* longName = GUIText::Cast(load->GetRow(1)->GetFirstChild());
    ASSERT_NE(shortName, nullptr);
    ASSERT_NE(longName, nullptr);
    Vector2 min, max;
    load->GetRow(1)->GetBounds(min, max, false);
    const Vector2 size = HudMeasureText(longName);
    EXPECT_GT(size.x, 0.0f);
    EXPECT_LE(size.x, max.x - min.x);
    EXPECT_LT(longName->GetCharWidthScale(), shortName->GetCharWidthScale());
    EXPECT_LT(size.y, max.y - min.y) << "the long name stays on one line";
}

// "Load this park?" leaves in sight the park it asks about: the box covers
// neither the saved-on date nor a figure of the chosen park, nor a button.
TEST_F(LoLoadGameTest, TheLoadQuestionLeavesTheParksDatesAndFiguresInSight)
{
    LoLoadGame* load = OpenInAPark();
    ASSERT_NE(load, nullptr);
    Frame();
    Post(load->GetLoadButton());
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    Frame();
    const float scale = engine->GetGUIScale();
    const UnitBox box = UnitBoundsOf(question->GetBox(), scale);
    EXPECT_FALSE(box.Meets(UnitBoundsOf(load->GetDateText(), scale)));
    EXPECT_FALSE(box.Meets(UnitBoundsOf(load->GetLoadButton(), scale)));
    GUIObject* stats = load->GetLoadButton()->GetParent();
    ASSERT_NE(stats, nullptr);
    int figures = 0;
    for (GUIObject* child = stats->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
        if (auto* text = dynamic_cast<GUIText*>(child); text != nullptr && text->GetText() != nullptr &&
                                                        text->GetText()[0] != '\0') {
            ++figures;
            EXPECT_FALSE(box.Meets(UnitBoundsOf(text, scale))) << text->GetText();
        }
    EXPECT_GT(figures, 0);
    const Vector2 screen = ScreenSizeUnits();
    EXPECT_GE(box.x0, 0.0f);
    EXPECT_GE(box.y0, 0.0f);
    EXPECT_LE(box.x1, screen.x);
    EXPECT_LE(box.y1, screen.y);
}
