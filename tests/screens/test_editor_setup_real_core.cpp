// The scenario editor's set-up windows over a real core: a new scenario in
// the editor, each window opened as the editor HUD opens its step, reading
// the core's editor record and changing it by one facade call (a step of
// the initial cash, a starting hunger the core refuses, another objective
// and its guests, an item moved out of the invented part). Frames are
// driven by the test with a fixed dt.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/park/research_item.h"
#include "core/park_state.h"
#include "core/sim/editor.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/huds/HudEditor.h"
#include "real_core_env.h"
#include "screens/controls/LoTextSelector.h"
#include "screens/controls/LoWarning.h"
#include "screens/editors/LoEditorInvention.h"
#include "screens/editors/LoEditorObjective.h"
#include "screens/editors/LoEditorOptions.h"

namespace {

class EditorSetupOnARealCore : public RealCoreScreenTest {
protected:
    void SetUp() override
    {
        StartApp("editor-setup", HudTestConfig(960, 640));
        ASSERT_FALSE(HasFatalFailure());
        g_pHudManager->StartEditorModeA();
        ASSERT_TRUE(RunUntil([] { return g_pGameManager->GetStatus()->state == kTarnelStateScenarioEditor; }));
        m_frames.Frames(10);
        DismissCloudDialog();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(g_pHudEditor, nullptr);
        g_pGameManager->SetTouchScreenUIOn(true);
        g_pHudManager->SetPointerInterface(false);
    }
    // The editor at a step, its own set-up done, and the step's window as
    // the editor HUD opens it (the checks of the steps before are not these
    // windows' business).
    void AtStep(int step)
    {
        g_EditorState.step = step;
        EditorSetupStep();
        if (step == kEditorStepObjective)
            EditorSetupObjectiveLists();
        g_pHudEditor->KeepSetupRecord(g_pGameManager->GetEditorStepState());
        g_pHudEditor->CloseEditorScreens();
        g_pHudEditor->OpenStepScreen();
        m_frames.Frames(3);
    }
    void Event(GUIObject* object, int type)
    {
        ASSERT_NE(object, nullptr);
        g_pHudManager->OnGUIEvent(object, type);
    }
    void Tap(GUIObject* object)
    {
        Event(object, kGUIEventPressed);
        Event(object, kGUIEventReleased);
    }
    static std::string TextOf(GUIObject* object)
    {
        auto* text = GUIText::Cast(object);
        return text != nullptr ? text->GetText() : "<none>";
    }
    static std::string Money(int32_t amount)
    {
        char text[64];
        FormatMoney(text, sizeof text, amount);
        return text;
    }
    static std::string WarningText()
    {
        auto* warning = static_cast<LoWarning*>(Open(kLayoutWarning));
        return warning != nullptr && warning->GetText() != nullptr ? warning->GetText()->GetText() : "";
    }
};

TEST_F(EditorSetupOnARealCore, TheOptionsWindowStepsTheCashAndShowsARefusedHunger)
{
    AtStep(kEditorStepOptions);
    auto* window = static_cast<LoEditorOptions*>(Open(kLayoutEditorOptions));
    ASSERT_NE(window, nullptr);
    const EditorOptions& record = *g_pGameManager->GetEditorStepState();
    const int32_t cash = record.cash.current;
    EXPECT_EQ(TextOf(window->GetSlot(kOptionsRowCash + kEditorRowValue)), Money(cash));
    GUIObject* plus = window->GetSlot(kOptionsRowCash + kEditorRowPlus);
    GUIObject* minus = window->GetSlot(kOptionsRowCash + kEditorRowMinus);
    Tap(cash < record.cash.maximum ? plus : minus);
    const int32_t stepped = cash < record.cash.maximum ? std::min(cash + record.cash.step, record.cash.maximum)
                                                       : std::max(cash - record.cash.step, record.cash.minimum);
    EXPECT_EQ(g_pGameManager->GetEditorStepState()->cash.current, stepped);
    EXPECT_EQ(TextOf(window->GetSlot(kOptionsRowCash + kEditorRowValue)), Money(stepped));

    // The guests' page: the core reports hunger from 20 but refuses below 40.
    Tap(window->GetSlot(kOptionsTab0 + 1));
    m_frames.Frames(2);
    g_pGameManager->SetEditorFinanceOption(kEditorOptionGuestHunger, 40);
    Tap(window->GetSlot(kOptionsTab0));
    Tap(window->GetSlot(kOptionsTab0 + 1));
    ASSERT_EQ(window->GetTabIndex(), 1);
    EXPECT_EQ(TextOf(window->GetSlot(kOptionsRowHunger + kEditorRowValue)), "15%");
    Tap(window->GetSlot(kOptionsRowHunger + kEditorRowMinus));
    m_frames.Frames(2);
    EXPECT_EQ(g_pGameManager->GetEditorStepState()->guestHunger.current, 40);
    EXPECT_EQ(TextOf(window->GetSlot(kOptionsRowHunger + kEditorRowValue)), "15%");
    EXPECT_NE(WarningText(), "") << "the core's reason shows";
    EXPECT_EQ(WarningText(), std::string(g_pGameManager->GetEditorStepState()->errorText));
}

TEST_F(EditorSetupOnARealCore, TheObjectiveWindowChoosesAnObjectiveAndStepsItsGuests)
{
    AtStep(kEditorStepObjective);
    auto* window = static_cast<LoEditorObjective*>(Open(kLayoutEditorObjective));
    ASSERT_NE(window, nullptr);
    const ListModel& objectives = g_pGameManager->GetEditorStepState()->objectiveType;
    ASSERT_GT(objectives.count, 0);
    auto* selector = dynamic_cast<GUIButtonBar*>(window->GetSlot(kObjectiveSelector));
    ASSERT_NE(selector, nullptr);
    ASSERT_LT(objectives.selected, objectives.count);
    EXPECT_EQ(std::string(selector->GetLabel()->GetText()), objectives.entries[objectives.selected].text);

    // The guests-by-a-date objective, through its text selector.
    int index = -1;
    for (int i = 0; i < objectives.count; ++i)
        if (objectives.entries[i].value == 1)
            index = i;
    ASSERT_GE(index, 0);
    Click(selector);
    auto* list = static_cast<LoTextSelector*>(Open(kLayoutTextSelector));
    ASSERT_NE(list, nullptr);
    Click(list->GetEntry(index));
    m_frames.Frames(2);
    EXPECT_EQ(g_ParkState.objectiveType, 1);
    ASSERT_NE(window->GetSlot(kObjectiveRowGuests), nullptr);
    ASSERT_NE(window->GetSlot(kObjectiveRowYear), nullptr);
    const int32_t guests = g_pGameManager->GetEditorStepState()->objectiveGuests.current;
    Tap(window->GetSlot(kObjectiveRowGuests + kEditorRowPlus));
    EXPECT_EQ(g_pGameManager->GetEditorStepState()->objectiveGuests.current,
              guests + g_pGameManager->GetEditorStepState()->objectiveGuests.step);
    EXPECT_EQ(g_ParkState.objectiveGuests, guests + g_pGameManager->GetEditorStepState()->objectiveGuests.step);
}

TEST_F(EditorSetupOnARealCore, TheInventionWindowMovesItemsBetweenItsParts)
{
    // The objects chosen (the research list follows them), then the list.
    const EditorOptions* stepped = g_pGameManager->EditorNextStep();
    ASSERT_EQ(stepped->step, kEditorStepLandscape);
    EXPECT_EQ(stepped->result, 1) << "a step made says so";
    AtStep(kEditorStepInventionList);
    auto* window = static_cast<LoEditorInvention*>(Open(kLayoutEditorInvention));
    ASSERT_NE(window, nullptr);
    const EditorOptions& record = *g_pGameManager->GetEditorStepState();
    EXPECT_EQ(window->GetList(true).count, record.inventionPreInvented);
    EXPECT_EQ(window->GetList(false).count, record.inventionToInvent);
    ASSERT_GT(record.inventionToInvent, 0);
    // The new scenario's default groups are invented from the start, and stay.
    for (int row = 0; row < record.inventionPreInvented; ++row)
        EXPECT_TRUE(window->IsFixed(true, row)) << row;

    // The first item to research goes up: the last of the invented part.
    const int top = record.inventionPreInvented;
    const std::string name = record.inventionEntries[record.inventionAfterMarker].name;
    Tap(window->GetRowView(false, 0));
    EXPECT_EQ(TextOf(window->GetSlot(kInventionItemName)), name);
    Tap(window->GetSlot(kInventionUp));
    EXPECT_EQ(g_pGameManager->GetEditorStepState()->inventionPreInvented, top + 1);
    EXPECT_EQ(std::string(g_pGameManager->GetEditorStepState()->inventionEntries[top].name), name);
    EXPECT_EQ(TextOf(window->GetRowView(true, top)->GetFirstChild()), name);
    EXPECT_FALSE(window->IsFixed(true, top));

    // And back down: the first of the part to research.
    Tap(window->GetRowView(true, top));
    Tap(window->GetSlot(kInventionDown));
    const EditorOptions& after = *g_pGameManager->GetEditorStepState();
    EXPECT_EQ(after.inventionPreInvented, top);
    EXPECT_EQ(std::string(after.inventionEntries[after.inventionAfterMarker].name), name);
    EXPECT_EQ(TextOf(window->GetRowView(false, 0)->GetFirstChild()), name);
}

} // namespace
