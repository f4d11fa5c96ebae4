// The scenario editor's objective window on the fake facade: its rows and
// height by objective, the value formats, choosing from the text selectors,
// steps that stop at the range and repeat while held, a clamped value's
// warning, the names typed in the keyboard, and lists with nothing to choose.
#include <cstdio>
#include <string>
#include <vector>

#include "editor_setup_fake.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "help_rows.h"
#include "hud/framework/HudEventManager.h"
#include "gui/GUIKeyboard.h"
#include "screens/controls/LoKeyboard.h"
#include "screens/controls/LoTextSelector.h"
#include "screens/editors/LoEditorObjective.h"

namespace {

// Drives the fourth step of the scenario editor against a fake game that logs the calls it gets,
// and checks what the window sends, what it then shows and which controls it builds. A test may
// first set the fake's editor fields; it then enters the step, sends events to controls found by
// slot number and compares the log as text such as "number 22 1600". Calls() hands over the log
// and empties it, so tests also call it beforehand to drop older entries. Where a test changes
// fields behind an open window, picking an objective again refreshes what is shown.
class EditorObjectiveTest : public EditorSetupTest {
protected:
    LoEditorObjective* Window() { return Open<LoEditorObjective>(kLayoutEditorObjective); }
    LoEditorObjective* Enter()
    {
        EnterEditor(4);
        return Window();
    }
    // Looks the window up on each call and goes straight through the pointer, so the tests that
    // use it assert Enter() first. A control the present objective leaves out comes back as null.
    GUIObject* Slot(int slot) { return Window()->GetSlot(slot); }
    std::string TextOf(int slot)
    {
        auto* text = GUIText::Cast(Slot(slot));
        return text != nullptr ? text->GetText() : "<none>";
    }
    std::string Caption(int slot)
    {
        auto* bar = dynamic_cast<GUIButtonBar*>(Slot(slot));
        return bar != nullptr && bar->GetLabel() != nullptr ? bar->GetLabel()->GetText() : "<none>";
    }
    // False for a disabled button and for an empty slot alike. The tests for disabled selectors
    // therefore also compare the caption, which proves that the selector is there.
    bool Enabled(int slot)
    {
        auto* button = dynamic_cast<GUIButton*>(Slot(slot));
        return button != nullptr && button->IsEnabled();
    }
    // The answer of a text selector, as its entry reports it.
    void Choose(const char* name, int index)
    {
        // The view's ID carries the answer: the selector's name, "TextSelector", then the index or
        // "None", as in "EditorObjectiveClimateTextSelectorNone". No list has to be open for it.
        // The function has to stay void, because a failed ASSERT_NE returns from it without a
        // value; that ends Choose() but not the test that called it.
        GUIView* entry = GUIView::Cast(engine->SpawnGUIView(15));
        ASSERT_NE(entry, nullptr);
        entry->SetID((std::string(name) + "TextSelector" + (index < 0 ? "None" : std::to_string(index))).c_str());
        Event(entry, kGUIEventReleased);
        engine->DestroyGUIObject(entry);
    }
};

TEST_F(EditorObjectiveTest, StepFourOpensTheWindowWithTheObjectiveItsRowsAndTexts)
{
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(Caption(kObjectiveSelector), "Objective 1");
    EXPECT_EQ(TextOf(kObjectiveRowGuests + kEditorRowLabel), Text("HUD_EDITOR_NUMBER_OF_GUESTS") + ":");
    EXPECT_EQ(TextOf(kObjectiveRowGuests + kEditorRowValue), "1,500");
    EXPECT_EQ(TextOf(kObjectiveRowYear + kEditorRowValue),
              Text("HUD_DATE_MONTHLONG9") + ", " + Text("HUD_DATE_YEAR") + " 3");
    EXPECT_EQ(Slot(kObjectiveRowAmount), nullptr);
    // 172 is this window's height with two value rows and no details, so whatever lies above it
    // comes from the details text.
    EXPECT_GT(Window()->GetContentHeight(), 172.0f) << "the details add their lines";
    EXPECT_EQ(Caption(kObjectiveClimate), "Mild");
    EXPECT_EQ(Caption(kObjectiveGroup), "Coasts");
    EXPECT_EQ(TextOf(kObjectiveParkName), "Tolverne Gardens");
    EXPECT_EQ(TextOf(kObjectiveScenarioName), "Summer at Tolverne");
    EXPECT_EQ(TextOf(kObjectiveDetails), "Bring the crowds to the gardens.");
    EXPECT_EQ(Text("HUD_EDITOR_OBJECTIVE_SELECTION"),
              GUIText::Cast(Slot(kWindowTitleText))->GetText());
}

TEST_F(EditorObjectiveTest, RowsAndHeightFollowTheObjectiveChosen)
{
    // The choice sends the index, while the code at that place decides the rows: index 3 picks
    // code 9 out of this list, which brings the excitement row.
    fake->SetObjectives({1, 3, 5, 9, 7, 8});
    ASSERT_NE(Enter(), nullptr);
    struct Case {
        int index;
        int row;                  // the one value row shown, -1 none
        // Null skips the text check, as for the length row. The empty strings are never compared,
        // since their cases have no row.
        const char* value;
        // One row adds 22: 128 without rows, 150 with one.
        float height;             // without the details' own lines
    } cases[] = {
        {1, -1, "", 128.0f},                                   // code 3: no rows
        {2, -1, "", 128.0f},                                   // code 5
        {3, kObjectiveRowExcitement, "6.70", 150.0f},          // code 9: the excitement rating
        {5, kObjectiveRowLength, nullptr, 150.0f},             // code 8: a length
    };
    for (const Case& c : cases) {
        Choose("EditorObjectiveObjective", c.index);
        // back() reads the newest entry and leaves the log as it is, so the choice must be the
        // last call made: a further call sent by the refresh would fail here.
        EXPECT_EQ(fake->calls.back(), "value 21 " + std::to_string(c.index));
        ASSERT_NE(Window(), nullptr);
        int rows = 0;
        // Rows lie kEditorRowParts slots apart, so stepping by that number lands on the first slot
        // of each one. A row whose slots lie outside guests to excitement would not be counted.
        for (int row = kObjectiveRowGuests; row <= kObjectiveRowExcitement; row += kEditorRowParts)
            rows += Slot(row) != nullptr ? 1 : 0;
        EXPECT_EQ(rows, c.row < 0 ? 0 : 1) << c.index;
        if (c.row >= 0 && c.value != nullptr) {
            EXPECT_EQ(TextOf(c.row + kEditorRowValue), c.value);
        }
        // The details add the height of their text.
        const float details = Window()->GetContentHeight() - c.height;
        // The text's own height is only bounded here; the exact heights are checked below, once
        // the details are empty.
        EXPECT_GE(details, 0.0f) << c.index;
        EXPECT_LT(details, 40.0f) << c.index;
    }
    // Without details the height is the rows' alone.
    fake->editor.details[0] = '\0';
    // The emptied details reach the window through the refresh that follows a choice.
    Choose("EditorObjectiveObjective", 1);
    EXPECT_FLOAT_EQ(Window()->GetContentHeight(), 128.0f);
    Choose("EditorObjectiveObjective", 0);
    // 172 is 128 plus two rows of 22.
    EXPECT_FLOAT_EQ(Window()->GetContentHeight(), 172.0f);
    // The amount row's label follows the objective.
    Choose("EditorObjectiveObjective", 4);
    EXPECT_EQ(TextOf(kObjectiveRowAmount + kEditorRowLabel), Text("HUD_EDITOR_TICKET_INCOME") + ":");
}

// Guests run from 500 to 5000 in steps of 100. From 4950 a step would reach 5050 and is cut to
// 5000; from 550 it would reach 450 and is raised to 500. At a limit the step would change
// nothing, so no call is made.
TEST_F(EditorObjectiveTest, AStepSendsOneStepAndNeverPassesTheRange)
{
    ASSERT_NE(Enter(), nullptr);
    struct Case {
        int32_t value;
        int button;
        std::vector<std::string> sent;
    } cases[] = {
        {1500, kEditorRowPlus, {"number 22 1600"}},
        {1500, kEditorRowMinus, {"number 22 1400"}},
        {5000, kEditorRowPlus, {}},                       // at the maximum: no call
        {500, kEditorRowMinus, {}},                       // at the minimum
        {4950, kEditorRowPlus, {"number 22 5000"}},       // a step beyond sends the limit
        {550, kEditorRowMinus, {"number 22 500"}},
    };
    for (const Case& c : cases) {
        fake->editor.objectiveGuests.current = c.value;
        // Drops what entering the window or the case before has logged, so that the comparison
        // sees this tap alone.
        Calls();
        Tap(Slot(kObjectiveRowGuests + c.button));
        EXPECT_EQ(Calls(), c.sent) << c.value;
    }
    // The year moves by one, not by a hundred, and the month in front of it stays as it was.
    fake->editor.objectiveYear.current = 3;
    Tap(Slot(kObjectiveRowYear + kEditorRowPlus));
    EXPECT_EQ(Calls(), std::vector<std::string>{"number 24 4"});
    EXPECT_EQ(TextOf(kObjectiveRowYear + kEditorRowValue),
              Text("HUD_DATE_MONTHLONG9") + ", " + Text("HUD_DATE_YEAR") + " 4");
}

TEST_F(EditorObjectiveTest, AHeldPlusRepeatsAfterHalfASecondAndNotAgainOnRelease)
{
    ASSERT_NE(Enter(), nullptr);
    GUIObject* plus = Slot(kObjectiveRowGuests + kEditorRowPlus);
    Calls();
    // Only the press is sent, so the button counts as held over the frames that follow, until a
    // release or a leave event ends it.
    Event(plus, kGUIEventPressed);
    Frames(5, 0.1f);   // 0.5 s: not yet past the delay
    EXPECT_TRUE(Calls().empty());
    Frame(0.05f);      // past it: the first repeat
    EXPECT_EQ(Calls(), std::vector<std::string>{"number 22 1600"});
    Frame(0.05f);
    EXPECT_TRUE(Calls().empty());
    Frame(0.06f);      // a further 0.1 s has run down
    EXPECT_EQ(Calls(), std::vector<std::string>{"number 22 1700"});
    // The two repeats have already moved the value from 1500 to 1700. A step on this release would
    // log "number 22 1800", which is what the separate tap below sends.
    Event(plus, kGUIEventReleased);
    EXPECT_TRUE(Calls().empty()) << "the release of a repeated press steps no more";
    EXPECT_EQ(TextOf(kObjectiveRowGuests + kEditorRowValue), "1,700");
    // A short tap steps once, on release; a cancelled press not at all.
    Event(plus, kGUIEventPressed);
    // 0.2 s stays under the half second before the first repeat, so the step can only come from
    // the release.
    Frame(0.2f);
    Event(plus, kGUIEventReleased);
    EXPECT_EQ(Calls(), std::vector<std::string>{"number 22 1800"});
    Event(plus, kGUIEventPressed);
    Event(plus, kGUIEventTouchLeave);
    // A full second, twice the delay, so a repeat still running after the touch left would show in
    // the log.
    Frames(10, 0.1f);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(EditorObjectiveTest, AValueTheGameClampsShowsItsTextForTwoSeconds)
{
    ASSERT_NE(Enter(), nullptr);
    // The game keeps a floor of its own above the range it reports.
    fake->floors[kEditorOptionObjectiveGuests] = 1500;
    Calls();
    // 1500 less one step is 1400, which lies inside the reported range from 500 to 5000. The
    // window therefore sends it, and learns only from the game's answer that the value did not
    // hold.
    Tap(Slot(kObjectiveRowGuests + kEditorRowMinus));
    EXPECT_EQ(Calls(), std::vector<std::string>{"number 22 1400"});
    EXPECT_EQ(Warning(), "That value is out of bounds");
    EXPECT_FLOAT_EQ(WarningSeconds(), 2.0f);
    EXPECT_EQ(TextOf(kObjectiveRowGuests + kEditorRowValue), "1,500") << "the stored value shows";
}

TEST_F(EditorObjectiveTest, SelectorsOpenTheirListsAndStoreAChoice)
{
    ASSERT_NE(Enter(), nullptr);
    ClickObject(Slot(kObjectiveClimate));
    auto* selector = Open<LoTextSelector>(kLayoutTextSelector);
    ASSERT_NE(selector, nullptr) << "in touch mode the list opens on release";
    EXPECT_EQ(selector->GetCount(), 3);
    Calls();
    // The place in the list is the value sent: entry 2 gives "value 25 2", and its name becomes
    // the caption.
    ClickObject(selector->GetEntry(2));
    EXPECT_EQ(Calls(), std::vector<std::string>{"value 25 2"});
    EXPECT_EQ(Caption(kObjectiveClimate), "Cold");
    Choose("EditorObjectiveScenarioGroup", 0);
    EXPECT_EQ(Calls(), std::vector<std::string>{"value 28 0"});
    EXPECT_EQ(Caption(kObjectiveGroup), "Meadows");
    // The none entry changes nothing.
    Choose("EditorObjectiveClimate", -1);
    // The log was emptied by the check on the scenario group, so any entry found here would come
    // from the none choice.
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Caption(kObjectiveClimate), "Cold");
}

TEST_F(EditorObjectiveTest, InPointerModeTheListOpensOnThePress)
{
    ASSERT_NE(Enter(), nullptr);
    UsePointer(true);
    // No release follows yet: the list has to be open after the press alone, unlike in touch mode.
    Event(Slot(kObjectiveGroup), kGUIEventPressed);
    Frame();
    EXPECT_NE(Open<LoTextSelector>(kLayoutTextSelector), nullptr);
    EXPECT_EQ(Window()->GetHeldSelector(), kObjectiveGroup);
    // The release lets the list stay open for a click; the selector looks
    // pressed while the touch lasts.
    Event(Slot(kObjectiveGroup), kGUIEventReleased);
    Frame();
    EXPECT_NE(Open<LoTextSelector>(kLayoutTextSelector), nullptr);
    // The end of the touch is a call of its own, apart from the button's release event. It clears
    // the held selector, and -1 stands for none.
    Window()->OnTouchEnded(0, Vector2{0.0f, 0.0f});
    EXPECT_EQ(Window()->GetHeldSelector(), -1);
}

TEST_F(EditorObjectiveTest, EmptyListsReadNoEntriesOnADisabledSelector)
{
    // Two different cases, both set before the window is built: the climate has no entries at all,
    // while the scenario group keeps its list and has only its selection changed. Each disables
    // its selector, with a caption of its own.
    fake->editor.climate = {};
    fake->editor.scenarioGroup.selected = 255;
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(Caption(kObjectiveClimate), Text("HUD_EDITOR_NO_ENTRIES"));
    EXPECT_FALSE(Enabled(kObjectiveClimate));
    EXPECT_EQ(Caption(kObjectiveGroup), Text("HUD_EDITOR_NO_SELECTED_ENTRY"));
    EXPECT_FALSE(Enabled(kObjectiveGroup));
    // The objective's own selector is still enabled, so the disabling goes selector by selector
    // and not for the whole window.
    EXPECT_TRUE(Enabled(kObjectiveSelector));
}

TEST_F(EditorObjectiveTest, NamesAreTypedInTheKeyboardAndFixedTextsHaveNoButtons)
{
    ASSERT_NE(Enter(), nullptr);
    struct Case {
        int button;
        const char* name;
        int option;
    } cases[] = {
        {kObjectiveParkNameButton, "EditorObjectiveParkName", kEditorOptionParkName},
        {kObjectiveScenarioNameButton, "EditorObjectiveScenarioName", kEditorOptionScenarioName},
        {kObjectiveDetailsButton, "EditorObjectiveScenarioDescription", kEditorOptionDetails},
    };
    for (const Case& c : cases) {
        Tap(Slot(c.button));
        Frame();
        EXPECT_NE(Open(kLayoutKeyboard), nullptr) << c.name;
        // Closed within its own case, since a keyboard left open would satisfy the next case's
        // check without its button doing anything.
        layouts().CloseType(kLayoutKeyboard);
        Frame();
        Calls();
        // The answer goes to the window directly, without typing. The name alone tells it which of
        // the three options to store, so these names must match the ones the window knows.
        Window()->OnTextEntered(kLayoutEventTextEntered, c.name, "Brackenfold");
        EXPECT_EQ(Calls(), std::vector<std::string>{"text " + std::to_string(c.option) + " Brackenfold"});
    }
    EXPECT_EQ(TextOf(kObjectiveParkName), "Brackenfold");
    EXPECT_EQ(TextOf(kObjectiveDetails), "Brackenfold");
    // An answer under a name the window does not know is ignored and sends nothing.
    Window()->OnTextEntered(kLayoutEventTextEntered, "SomethingElse", "x");
    EXPECT_TRUE(Calls().empty());

    // With the flags cleared the refresh leaves the three buttons out, while the texts beside them
    // stay on show.
    fake->editor.parkNameEditable = fake->editor.scenarioNameEditable = fake->editor.detailsEditable = 0;
    Choose("EditorObjectiveObjective", 0);
    EXPECT_EQ(Slot(kObjectiveParkNameButton), nullptr);
    EXPECT_EQ(Slot(kObjectiveScenarioNameButton), nullptr);
    EXPECT_EQ(Slot(kObjectiveDetailsButton), nullptr);
    EXPECT_EQ(TextOf(kObjectiveScenarioName), "Brackenfold");
}

// The keyboard starts from the text it changes; details that are still a
// new scenario's placeholder are no text of the player's: it starts empty.
TEST_F(EditorObjectiveTest, TheDetailsKeyboardStartsEmptyOverThePlaceholder)
{
    // Only the exact placeholder counts as empty. The third case begins with the same words but
    // goes on, so the keyboard keeps it whole.
    struct Case {
        const char* details;
        const char* typed;   // what the keyboard's field holds
    } cases[] = {
        {"No details yet.", ""},
        {"Bring the crowds to the gardens.", "Bring the crowds to the gardens."},
        {"No details yet. Or some.", "No details yet. Or some."},
    };
    for (const Case& c : cases) {
        std::snprintf(fake->editor.details, sizeof fake->editor.details, "%s", c.details);
        // Entering again on each round makes the window take up the details just written.
        ASSERT_NE(Enter(), nullptr);
        Tap(Slot(kObjectiveDetailsButton));
        Frame();
        auto* keyboard = Open<LoKeyboard>(kLayoutKeyboard);
        ASSERT_NE(keyboard, nullptr) << c.details;
        ASSERT_NE(keyboard->GetKeyboard(), nullptr);
        EXPECT_STREQ(keyboard->GetKeyboard()->GetText(), c.typed) << c.details;
        // The window itself still shows the placeholder; only the keyboard's field starts without
        // it.
        EXPECT_EQ(TextOf(kObjectiveDetails), c.details);
        layouts().CloseType(kLayoutKeyboard);
        Frame();
    }
    // The names keep theirs, whatever they say.
    std::snprintf(fake->editor.parkName, sizeof fake->editor.parkName, "%s", "No details yet.");
    // Refreshes the open window, so that it takes up the new park name before the keyboard is
    // opened.
    Choose("EditorObjectiveObjective", 0);
    Tap(Slot(kObjectiveParkNameButton));
    Frame();
    auto* keyboard = Open<LoKeyboard>(kLayoutKeyboard);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_STREQ(keyboard->GetKeyboard()->GetText(), "No details yet.");
}

TEST_F(EditorObjectiveTest, TheWindowGoesWhenTheEditorStepsOn)
{
    ASSERT_NE(Enter(), nullptr);
    // The window belongs to its step: going on closes it by the next frame, and coming back opens
    // it again.
    hud->GetEditorHud()->NextStep();
    Frame();
    EXPECT_EQ(Window(), nullptr);
    hud->GetEditorHud()->PreviousStep();
    Frame();
    EXPECT_NE(Window(), nullptr);
}

} // namespace

// Every help row of the objective window names one of its controls.
TEST_F(EditorObjectiveTest, HelpRowsOfTheObjectiveWindowNameItsControls)
{
    std::set<std::string> seen;
    EnterEditor(4);
    ASSERT_NE(Open<LoEditorObjective>(kLayoutEditorObjective), nullptr);
    CollectNames(gui(), seen);
    // Comparing the joined names with an empty text makes a failure print the rows that match no
    // control.
    EXPECT_EQ(ListedNames(MissingHelpRows({"EdtObjective"}, seen)), "");
}
