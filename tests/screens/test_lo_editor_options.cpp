// The scenario editor's options window on the fake facade: the three pages
// with and without money, the value formats, the park charges and the entry
// price, the check boxes and their options, the held plus, and a value the
// game refuses.
#include <string>
#include <vector>

#include "editor_setup_fake.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "help_rows.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudShortcuts.h"
#include "screens/common/ToolWidgets.h"
#include "screens/controls/LoTextSelector.h"
#include "screens/editors/LoEditorOptions.h"

namespace {

// Drives the third step of the scenario editor against the fake game, page by page, and checks the
// calls sent, the values shown and the height of each page. A page is built when its tab is opened
// and reads the fake's fields then, so tests set fields before entering or switch away and back to
// have them read again. Controls are looked up by slot number, and a slot whose page is not built,
// or which the page leaves out, gives null.
class EditorOptionsTest : public EditorSetupTest {
protected:
    LoEditorOptions* Window() { return Open<LoEditorOptions>(kLayoutEditorOptions); }
    LoEditorOptions* Enter()
    {
        EnterEditor(3);
        return Window();
    }
    GUIObject* Slot(int slot) { return Window()->GetSlot(slot); }
    std::string TextOf(int slot)
    {
        auto* text = GUIText::Cast(Slot(slot));
        return text != nullptr ? text->GetText() : "<none>";
    }
    std::string Value(int row) { return TextOf(row + kEditorRowValue); }
    // Uses the interface's own formatter, so the expected text follows the money format in use and
    // no currency text is written into the tests.
    std::string Money(int32_t amount)
    {
        char text[64];
        FormatMoney(text, sizeof text, amount);
        return text;
    }
    // The tabs' slots follow one another from kOptionsTab0. A press on the tab already open builds
    // nothing, so this alone does not refresh a page.
    void ToTab(int tab) { Tap(Slot(kOptionsTab0 + tab)); }
    // False for a cleared box and for an empty slot alike, so a check for false proves little
    // unless the box is also known to be there.
    bool Checked(int slot)
    {
        auto* box = dynamic_cast<GUIButton*>(Slot(slot));
        return box != nullptr && box->GetToggleState();
    }
    void Choose(const char* name, int index)
    {
        GUIView* entry = GUIView::Cast(engine->SpawnGUIView(15));
        ASSERT_NE(entry, nullptr);
        // Only for real entries: the index is written as a plain number, with no spelling for a
        // none entry.
        entry->SetID((std::string(name) + "TextSelector" + std::to_string(index)).c_str());
        Event(entry, kGUIEventReleased);
        engine->DestroyGUIObject(entry);
    }
};

TEST_F(EditorOptionsTest, PagesTakeTheHeightOfWhatTheyShowWithAndWithoutMoney)
{
    struct Case {
        bool noMoney;
        int tab;
        // Without money the guest page loses its cash row and falls from 138 to 116, one row of
        // 22; the first page falls from 136 to 28.
        float height;
        int firstRow;            // a row the page has, or -1 for none
    } cases[] = {
        {false, 0, 136.0f, kOptionsRowCash}, {false, 1, 138.0f, kOptionsRowGuestCash},
        {false, 2, 182.0f, kOptionsRowLandPrice},
        {true, 0, 28.0f, -1},               {true, 1, 116.0f, kOptionsRowHappiness},
        {true, 2, 116.0f, -1},
    };
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(Window()->GetTabIndex(), 0);
    EXPECT_EQ(GUIText::Cast(Slot(kWindowTitleText))->GetText(), Text("HUD_EDITOR_OPTIONS_FINANCIAL"));
    for (const Case& c : cases) {
        fake->editor.noMoney = c.noMoney ? 1 : 0;
        // Leaves the page first, because a press on the open tab would keep the controls built
        // under the previous case's money setting.
        ToTab(c.tab == 0 ? 1 : 0);
        ToTab(c.tab);
        ASSERT_EQ(Window()->GetTabIndex(), c.tab);
        EXPECT_FLOAT_EQ(Window()->GetContentHeight(), c.height) << c.noMoney << " " << c.tab;
        if (c.firstRow >= 0) {
            EXPECT_NE(Slot(c.firstRow), nullptr);
        }
    }
    // Without money: no cash per guest, no prices, no charges.
    EXPECT_EQ(Slot(kOptionsRowLandPrice), nullptr);
    // These checks rest on the loop's last case, which leaves the third page open without money. A
    // case added after it would change what they look at.
    EXPECT_EQ(Slot(kOptionsCharges), nullptr);
    EXPECT_NE(Slot(kOptionsHarderGuests), nullptr);
    ToTab(1);
    EXPECT_EQ(Slot(kOptionsRowGuestCash), nullptr);
}

TEST_F(EditorOptionsTest, TheNoMoneyBoxBuildsThePageAgainWithoutItsRows)
{
    ASSERT_NE(Enter(), nullptr);
    EXPECT_FALSE(Checked(kOptionsNoMoney));
    Calls();
    Check(Slot(kOptionsNoMoney));
    EXPECT_EQ(Calls(), std::vector<std::string>{"flag 0 1"});
    EXPECT_TRUE(Checked(kOptionsNoMoney));
    EXPECT_EQ(Slot(kOptionsRowCash), nullptr);
    EXPECT_FLOAT_EQ(Window()->GetContentHeight(), 28.0f);
    // The slot is looked up again, since the first check built the page anew. The second one
    // clears the flag and brings back the rows and the full height.
    Check(Slot(kOptionsNoMoney));
    EXPECT_NE(Slot(kOptionsRowCash), nullptr);
    EXPECT_FLOAT_EQ(Window()->GetContentHeight(), 136.0f);
}

TEST_F(EditorOptionsTest, ValuesShowAsMoneySharesOrPercent)
{
    // Set before the window opens, as the first page reads its values while it is built.
    fake->editor.interestRate.current = 10;
    fake->editor.loan.current = 250000;
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(Value(kOptionsRowInterest), "10%");
    EXPECT_EQ(Value(kOptionsRowLoan), Money(250000));
    EXPECT_EQ(TextOf(kOptionsRowLoan + kEditorRowLabel), Text("HUD_EDITOR_INITAL_LOAN") + ":");
    struct Case {
        int32_t happiness;
        const char* shown;
    } cases[] = {{40, "15%"}, {252, "98%"}, {128, "50%"}, {255, "100%"}};
    // The share is of 255 and cut, not rounded: 40 * 100 / 255 is 15.7 and shows 15%, and 252
    // gives 98.8 and shows 98%. Only 255 itself reaches 100%.
    for (const Case& c : cases) {
        fake->editor.guestHappiness.current = c.happiness;
        ToTab(0);
        ToTab(1);
        EXPECT_EQ(Value(kOptionsRowHappiness), c.shown) << c.happiness;
    }
}

TEST_F(EditorOptionsTest, AHeldPlusOnInitialCashStepsUpToTheMaximum)
{
    fake->editor.cash.current = 80000;
    ASSERT_NE(Enter(), nullptr);
    GUIObject* plus = Slot(kOptionsRowCash + kEditorRowPlus);
    Calls();
    Event(plus, kGUIEventPressed);
    // Four steps of 5000 lead from 80000 to 100000. With a first repeat just after 0.5 s and
    // others about 0.1 s apart they are done well before 1.5 s; the rest of the hold sends
    // nothing, because the value is at its maximum.
    Frames(30, 0.05f);   // 1.5 s held
    EXPECT_EQ(Calls(), (std::vector<std::string>{"number 2 85000", "number 2 90000", "number 2 95000",
                                                 "number 2 100000"}));
    Event(plus, kGUIEventReleased);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Value(kOptionsRowCash), Money(100000));
}

TEST_F(EditorOptionsTest, TheIntensityBoxesExcludeEachOther)
{
    ASSERT_NE(Enter(), nullptr);
    ToTab(1);
    Calls();
    Check(Slot(kOptionsLessIntense));
    EXPECT_TRUE(Checked(kOptionsLessIntense));
    EXPECT_FALSE(Checked(kOptionsMoreIntense));
    Check(Slot(kOptionsMoreIntense));
    EXPECT_FALSE(Checked(kOptionsLessIntense)) << "the refresh turns the other off";
    EXPECT_TRUE(Checked(kOptionsMoreIntense));
    // No "flag 6 0" is among the calls: the window sends only the box that was pressed, and takes
    // the other's state from the game.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"flag 6 1", "flag 7 1"}));
}

TEST_F(EditorOptionsTest, PaidEntryShowsTheEntryPriceTheGameSet)
{
    ASSERT_NE(Enter(), nullptr);
    ToTab(2);
    auto* charges = dynamic_cast<GUIButtonBar*>(Slot(kOptionsCharges));
    ASSERT_NE(charges, nullptr);
    EXPECT_EQ(std::string(charges->GetLabel()->GetText()), "Free entry");
    // The row is built but hidden, so this asks whether it is drawn and not whether its slot is
    // null.
    EXPECT_FALSE(ToolShown(Slot(kOptionsRowEntryPrice + kEditorRowValue))) << "free entry hides the price";
    ClickObject(Slot(kOptionsCharges));
    auto* selector = Open<LoTextSelector>(kLayoutTextSelector);
    ASSERT_NE(selector, nullptr);
    Calls();
    ClickObject(selector->GetEntry(1));
    EXPECT_EQ(Calls(), std::vector<std::string>{"value 17 1"});
    EXPECT_TRUE(ToolShown(Slot(kOptionsRowEntryPrice + kEditorRowValue)));
    // The test sets no price itself; the 100 comes from the fake, and the row must show it as soon
    // as paid entry is chosen.
    EXPECT_EQ(Value(kOptionsRowEntryPrice), Money(100));
    Choose("EditorOptionsParkEntryType", 0);
    EXPECT_FALSE(ToolShown(Slot(kOptionsRowEntryPrice + kEditorRowValue)));
}

TEST_F(EditorOptionsTest, TheParkBoxesSetTheirOptions)
{
    ASSERT_NE(Enter(), nullptr);
    ToTab(2);
    Calls();
    for (int slot : {kOptionsForbidTrees, kOptionsForbidLandscape, kOptionsForbidTall, kOptionsHarderRating,
                     kOptionsHarderGuests})
        Check(Slot(slot));
    // One call for each box, in the order pressed, with the options running from 12 to 16; a box
    // tied to a neighbour's option would break the sequence.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"flag 12 1", "flag 13 1", "flag 14 1", "flag 15 1", "flag 16 1"}));
    EXPECT_EQ(fake->editor.harderGuests, 1);
    EXPECT_TRUE(Checked(kOptionsForbidTall));
    // A box's label lies in the slot right after the box.
    EXPECT_EQ(TextOf(kOptionsForbidTall + 1), Text("HUD_EDITOR_FORBID_HIGH_CONSTRUCTION"));
}

TEST_F(EditorOptionsTest, TheCurrentTabPressedAgainBuildsNothing)
{
    ASSERT_NE(Enter(), nullptr);
    ToTab(1);
    GUIObject* row = Slot(kOptionsRowHunger);
    ToTab(1);
    // The same pointer means that the row was kept; a page built again would have made a new one.
    EXPECT_EQ(Slot(kOptionsRowHunger), row);
    EXPECT_EQ(Window()->GetTabIndex(), 1);
}

TEST_F(EditorOptionsTest, AValueTheGameRefusesShowsItsTextAndTheStoredValue)
{
    // The game takes no starting hunger below 40, though the row reports 20.
    fake->floors[kEditorOptionGuestHunger] = 40;
    // Starts right at the game's floor, so that the first step down already goes below it.
    fake->editor.guestHunger.current = 40;
    ASSERT_NE(Enter(), nullptr);
    ToTab(1);
    Calls();
    Tap(Slot(kOptionsRowHunger + kEditorRowMinus));
    // 36 is 40 less a step of 4. It is above the 20 the row reports as its minimum, so the window
    // has no reason to hold it back.
    EXPECT_EQ(Calls(), std::vector<std::string>{"number 10 36"});
    EXPECT_EQ(Warning(), "That value is out of bounds");
    // 40 of 255 shows as 15%, while the refused 36 would show as 14%, so the text tells the stored
    // value from the one sent.
    EXPECT_EQ(Value(kOptionsRowHunger), "15%");
}

} // namespace

// Every help row of the editor's options names one of its controls: its
// three pages built in turn.
TEST_F(EditorOptionsTest, HelpRowsOfTheEditorsOptionsNameTheirControls)
{
    std::set<std::string> seen;
    ASSERT_NE(Enter(), nullptr);
    for (int tab = 0; tab < kEditorOptionsTabs; ++tab) {
        ToTab(tab);
        Frame();
        // The names add up over the three rounds, because a page's controls exist only while that
        // page is open.
        CollectNames(gui(), seen);
    }
    EXPECT_EQ(ListedNames(MissingHelpRows({"EdtOptions"}, seen)), "");
}

namespace {
using EditorStepWindowsTest = EditorSetupTest;
} // namespace

// A step's window stays through Escape and the close shortcuts: without it
// the step would have no screen to go on with.
TEST_F(EditorStepWindowsTest, TheCloseKeysPassAStepsWindowBy)
{
    // Each shortcut gets a key of its own, so the loop below can try them one at a time.
    fake->SetKeyBinding(kShortcutCancel, 27);
    fake->SetKeyBinding(kShortcutCloseTopWindow, 8);
    fake->SetKeyBinding(kShortcutCloseAllWindows, 46);
    struct Case {
        int step;
        int type;
    };
    const Case cases[] = {{2, kLayoutEditorInvention}, {3, kLayoutEditorOptions}, {4, kLayoutEditorObjective}};
    for (const Case& c : cases) {
        EnterEditor(c.step);
        ASSERT_TRUE(layouts().IsTypeOpen(c.type)) << c.step;
        for (int key : {27, 8, 46}) {
            hud->OnKeyDown(key, 0);
            // Ten frames give a window that closes with a delay the time to go, so a late close is
            // caught too.
            Frames(10);
            EXPECT_TRUE(layouts().IsTypeOpen(c.type)) << c.step << " key " << key;
        }
    }
}
