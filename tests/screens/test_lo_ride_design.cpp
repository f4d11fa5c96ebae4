// The ride design window: the manager's 48 pooled rows over a long list,
// rename and delete on the selected design only, their refusals, the last
// design deleted, the keyboard's bare name, and in the select mode the
// preview's rotation and the scenery toggle's cost.
#include <functional>
#include <string>
#include <vector>

#include "editor_files_test_env.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIKeyboard.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "help_rows.h"
#include "screens/controls/LoDialog.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/controls/LoKeyboard.h"
#include "screens/editors/LoRideDesign.h"

namespace {
// Drives the ride design window against the `files` fake, whose design list the tests fill before
// the window opens. Actions go through posted button presses and clicks on pooled rows, or
// straight into the window's own handlers where typing or a lookup would get in the way. The
// outcome is then read from two sides: what reached the fake (`ops`, `listedFor`,
// `previewRotations`) and what the window now holds (selection, rows, preview area, dialogs).
class LoRideDesignTest : public EditorFilesTest {
protected:
    LoRideDesign* OpenDesigns(int vehicle = -1, int rideType = -1)
    {
        // The defaults of -1 open the manager, and the fake then sees each of them as 255, which
        // is -1 cut to a byte. Real values such as 3 and 17 open the select mode and arrive
        // unchanged.
        layouts().CreateWithTwoArgs(kLayoutRideDesign, vehicle, rideType, false);
        Frame();
        return Open<LoRideDesign>(kLayoutRideDesign);
    }
    void Designs(int count)
    {
        // Only the fake's list changes here; no open window is told. Each name carries its own
        // index, which is what lets ExpectRowsInOrder work out the expected text from an entry
        // number.
        files->designs.clear();
        for (int i = 0; i < count; ++i)
            files->designs.push_back("Design " + std::to_string(i));
    }
    void ScrollTo(LoRideDesign* window, int row)
    {
        // The offset is a whole number of row heights, so row 0 is the top of the list. The two
        // frames after it let the pooled rows take up their new entries before a test reads them.
        window->GetList()->GetContentView()->SetPositionXY(0.0f, static_cast<float>(row) * kRideDesignRowHeight);
        Frames(2);
    }
    std::string DialogText()
    {
        // No dialog and a dialog without text both give an empty string, so a missing refusal
        // fails the comparison instead of crashing the test.
        auto* dialog = Open<LoDialog>(kLayoutDialog);
        return dialog != nullptr && dialog->GetText() != nullptr ? dialog->GetText()->GetText() : "";
    }
    // The pooled rows show consecutive designs, in quotes.
    void ExpectRowsInOrder(LoRideDesign* window)
    {
        // The first pooled row sets the base: if it shows entry 118, the next must read "Design
        // 119". This proves the rows are consecutive, not that the scroll reached a given entry,
        // and it holds only while the names from Designs are unchanged.
        const int first = window->GetRows().EntryOf(0);
        for (int i = 0; i < window->GetRows().InUse(); ++i)
            EXPECT_STREQ(window->GetRows().Text(i)->GetText(), ("\"Design " + std::to_string(first + i) + "\"").c_str())
                << i;
    }
};
} // namespace

TEST_F(LoRideDesignTest, TheManagerHasNoCloseBackOrCustomButton)
{
    Designs(2);
    LoRideDesign* window = OpenDesigns();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsManager());
    EXPECT_EQ(files->listedFor, (std::pair<int, int>{255, 255})) << "the designs of the manager's own vehicle";
    EXPECT_EQ(window->GetWindow().parts[kWindowClose], nullptr);
    EXPECT_EQ(window->GetWindow().parts[kWindowBack], nullptr);
    EXPECT_EQ(window->GetCustomButton(), nullptr);
    EXPECT_EQ(window->GetSelectedDesign(), 0);
    EXPECT_STREQ(window->GetNameText()->GetText(), "\"Design 0\"");
    EXPECT_TRUE(window->ShowsFigure(("6.55 " + Text("HUD_RIDE_APPROX")).c_str()));
    EXPECT_TRUE(window->ShowsFigure(("6 x 9 " + Text("HUD_RIDE_BLOCKS")).c_str()));
    EXPECT_TRUE(window->ShowsFigure("3"));
    EXPECT_TRUE(files->previewsOpen);
    Frame();
    EXPECT_TRUE(window->GetRenameButton()->IsEnabled());
    EXPECT_TRUE(window->GetDeleteButton()->IsEnabled());
    // Opening the window opened the previews, so closing it must end them too.
    window->CloseNow();
    Frames(2);
    EXPECT_FALSE(files->previewsOpen);
}

TEST_F(LoRideDesignTest, BeyondFortyEightDesignsTheRowsStayFortyEightWithTheRightNamesAtAnyScroll)
{
    Designs(300);
    LoRideDesign* window = OpenDesigns();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetRows().InUse(), kRideDesignPoolSize);
    // Pooled row 4 is entry 4 only because the list has not been scrolled yet.
    ClickObject(window->GetRows().Row(4));
    EXPECT_EQ(window->GetSelectedDesign(), 4);
    // The jumps go down, close to the end, back up and to the top, so rows are reused in both
    // directions. At 290 only ten designs are left from there on, and the pool must still be full.
    for (int row : {120, 290, 60, 0}) {
        ScrollTo(window, row);
        EXPECT_EQ(window->GetRows().InUse(), kRideDesignPoolSize) << row;
        ExpectRowsInOrder(window);
        EXPECT_EQ(window->GetSelectedDesign(), 4) << row;
        // The selected design is an entry index and survives scrolling; the selected row is
        // whichever pooled row shows that entry now, or -1 when none does.
        EXPECT_EQ(window->GetSelectedRow(), window->GetRows().RowShowing(4)) << row;
    }
    // Far down, rename and delete still act on design 4.
    ScrollTo(window, 250);
    EXPECT_EQ(window->GetSelectedRow(), -1);
    Post(window->GetRenameButton());
    auto* keyboard = Open<LoKeyboard>(kLayoutKeyboard);
    ASSERT_NE(keyboard, nullptr);
    // The keyboard starts with the bare name, without the quotes.
    ASSERT_NE(keyboard->GetKeyboard(), nullptr);
    EXPECT_STREQ(keyboard->GetKeyboard()->GetText(), "Design 4");
    layouts().CloseType(kLayoutKeyboard);
    // The text is handed to the window directly, as if the keyboard had returned it. The recorded
    // operation must name design 4 although no row shows it.
    window->OnTextEntered(3, "RideDesignRenameRide", "Looper");
    EXPECT_EQ(files->ops, (std::vector<std::string>{"rename design 4>Looper"}));
    EXPECT_EQ(window->GetSelectedDesign(), -1);
    EXPECT_EQ(window->GetPreviewArea(), nullptr);
    Frames(3);   // the rebuilt list settles at its scroll position first
    // RowShowing turns the entry number into a pooled row, since after scrolling the two no longer
    // match.
    ClickObject(window->GetRows().Row(window->GetRows().RowShowing(260)));
    EXPECT_EQ(window->GetSelectedDesign(), 260);
    // Scrolling away first puts 260 outside the pool, so the delete has to rely on the selection
    // and not on a visible row.
    ScrollTo(window, 0);
    Post(window->GetDeleteButton());
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    Post(question->GetYesButton());
    EXPECT_EQ(files->ops.back(), "delete design 260");
    EXPECT_EQ(window->GetRows().Count(), 299);
    // Designs remain: the first is selected and shown.
    EXPECT_EQ(window->GetSelectedDesign(), 0);
}

TEST_F(LoRideDesignTest, RenameResultsShowTheirReasonsAndAChangedListRefuses)
{
    Designs(3);
    LoRideDesign* window = OpenDesigns();
    ASSERT_NE(window, nullptr);
    struct Case {
        int result;
        const char* typed;
        const char* shownName;
        const char* reasonKey;
    } cases[] = {
        {-1, "Design 1", "Design 1", "HUD_LOADSAVE_FILENAME_ALREADY_EXISTS"},
        {-2, "Other", "Other", "HUD_RIDE_INTERNAL_DATA"},
        {-3, "???", "___", "HUD_RIDE_FILENAME_UNSUITABLE"},
    };
    // All cases share one window, which works because a refusal leaves design 0 selected for the
    // next try. In the last case the dialog shows each question mark as an underscore.
    for (const Case& c : cases) {
        files->renameResult = c.result;
        window->OnTextEntered(3, "RideDesignRenameRide", c.typed);
        Frame();
        EXPECT_EQ(DialogText(), Text("HUD_RIDE_UNABLE_TO_RENAME_TO") + " " + c.shownName + "\n" + Text(c.reasonKey))
            << c.result;
        EXPECT_EQ(window->GetSelectedDesign(), 0) << c.result;
        layouts().CloseType(kLayoutDialog);
    }
    EXPECT_EQ(files->designs[0], "Design 0");
    // The list changed under the selection: index 0 now names another design.
    files->renameResult = 0;
    // With the result back at 0 the fake would accept a rename, so an empty `ops` from here on
    // means the window itself refused before calling it.
    files->ops.clear();
    files->designs[0] = "Somebody Else";
    window->OnTextEntered(3, "RideDesignRenameRide", "Looper");
    EXPECT_TRUE(files->ops.empty());
    // A stale entry does not stop the question from opening; the refusal comes after Yes, with
    // nothing recorded and all three designs kept.
    window->OnGUIEvent(window->GetDeleteButton(), kGUIEventReleased);
    Frame();
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    Post(question->GetYesButton());
    EXPECT_TRUE(files->ops.empty());
    EXPECT_EQ(files->designs.size(), 3u);
}

TEST_F(LoRideDesignTest, DeletingTheLastDesignLeavesNothingSelected)
{
    Designs(1);
    LoRideDesign* window = OpenDesigns();
    ASSERT_NE(window, nullptr);
    Post(window->GetDeleteButton());
    Post(Open<LoDialogYesNo>(kLayoutDialogYesNo)->GetYesButton());
    EXPECT_TRUE(files->designs.empty());
    EXPECT_EQ(window->GetRows().InUse(), 0);
    EXPECT_EQ(window->GetSelectedDesign(), -1);
    EXPECT_EQ(window->GetPreviewArea(), nullptr);
    // With nothing selected the button is gone, not just disabled, so a pointer to it must not be
    // kept across a delete.
    EXPECT_EQ(window->GetRenameButton(), nullptr);
}

TEST_F(LoRideDesignTest, DeleteRefusalsShowTheirReasonsAndKeepTheSelection)
{
    Designs(2);
    LoRideDesign* window = OpenDesigns();
    ASSERT_NE(window, nullptr);
    // Result -1 adds a second line with the reason, while -2 has only the line naming the design.
    struct Case {
        int result;
        std::string shown;
    } cases[] = {
        {-1, Text("HUD_RIDE_UNABLE_TO_DELETE") + " \"Design 0\"!\n" + Text("HUD_RIDE_INTERNAL_DATA")},
        {-2, Text("HUD_RIDE_FAILED_TO_DELETE") + " \"Design 0\"!"},
    };
    for (const Case& c : cases) {
        files->deleteResult = c.result;
        Post(window->GetDeleteButton());
        Post(Open<LoDialogYesNo>(kLayoutDialogYesNo)->GetYesButton());
        EXPECT_EQ(DialogText(), c.shown) << c.result;
        EXPECT_EQ(window->GetSelectedDesign(), 0) << c.result;
        // The dialog is closed so that the next round reads its own message and not this one.
        layouts().CloseType(kLayoutDialog);
        Frame();
    }
    EXPECT_EQ(files->designs.size(), 2u);
}

TEST_F(LoRideDesignTest, TheSelectModesRotateButtonCyclesAndTheSceneryToggleChangesTheCost)
{
    Designs(2);
    LoRideDesign* window = OpenDesigns(3, 17);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsManager());
    EXPECT_EQ(files->listedFor, (std::pair<int, int>{3, 17}));
    EXPECT_NE(window->GetCustomButton(), nullptr);
    EXPECT_NE(window->GetWindow().parts[kWindowClose], nullptr);
    EXPECT_NE(window->GetWindow().parts[kWindowBack], nullptr);
    ASSERT_NE(window->GetRotateButton(), nullptr);
    // It shows the turning arrow of every rotate button, not a
    // button's bare back.
    ASSERT_NE(window->GetRotateButton()->GetIcon(), nullptr);
    EXPECT_EQ(window->GetRotateButton()->GetIcon()->GetDisplayedRegion(), kRotateIconImage);
    // Rotation starts at 0 and wraps after 3, so five presses record 1, 2, 3, 0, 1.
    for (int i = 0; i < 5; ++i)
        Post(window->GetRotateButton());
    EXPECT_EQ(files->previewRotations, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(window->GetRotation(), 1);
    ASSERT_NE(window->GetCostText(), nullptr);
    // Copied into a string so the first price outlives any change to the text object; the text is
    // looked up anew after each toggle.
    const std::string withScenery = window->GetCostText()->GetText();
    Post(window->GetSceneryToggle());
    EXPECT_FALSE(window->IncludesScenery());
    ASSERT_NE(window->GetCostText(), nullptr);
    EXPECT_NE(std::string(window->GetCostText()->GetText()), withScenery);
    Post(window->GetSceneryToggle());
    EXPECT_EQ(std::string(window->GetCostText()->GetText()), withScenery);
}

// The note that the design includes scenery shows while the scenery is
// included, and only for a design that carries some.
TEST_F(LoRideDesignTest, TheSceneryNoteShowsOnlyForADesignWithScenery)
{
    Designs(2);
    const std::string note = Text("HUD_RIDE_DESIGN_INCLUDES_SCENERY");
    // A std::function, because the lambda has to call itself by name. It searches depth first
    // below the given object, which must not be null, and matches only a text equal to the whole
    // note.
    const std::function<bool(GUIObject*)> holdsNote = [&](GUIObject* object) {
        for (GUIObject* child = object->GetFirstChild(); child != nullptr; child = child->GetNextSibling()) {
            const GUIText* text = GUIText::Cast(child);
            if ((text != nullptr && note == text->GetText()) || holdsNote(child))
                return true;
        }
        return false;
    };
    const auto noteShown = [&](LoRideDesign* window) { return holdsNote(window->GetPreviewArea()); };
    struct Case {
        bool hasScenery;
        bool shownWith, shownWithout; // with the scenery toggle on, then off
    };
    for (const Case& c : {Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(c.hasScenery ? "a design with scenery" : "a design without");
        files->previewHasScenery = c.hasScenery;
        LoRideDesign* window = OpenDesigns(3, 17);
        ASSERT_NE(window, nullptr);
        // A new window starts with scenery included, even though the round before ended with it
        // switched off.
        ASSERT_TRUE(window->IncludesScenery());
        EXPECT_EQ(noteShown(window), c.shownWith);
        Post(window->GetSceneryToggle());
        ASSERT_FALSE(window->IncludesScenery());
        EXPECT_EQ(noteShown(window), c.shownWithout);
        layouts().CloseType(kLayoutRideDesign);
        Frame();
    }
}

// Every help row of the ride designs names one of their controls.
TEST_F(LoRideDesignTest, HelpRowsOfTheRideDesignsNameTheirControls)
{
    std::set<std::string> seen;
    Designs(2);
    ASSERT_NE(OpenDesigns(), nullptr);
    CollectNames(gui(), seen);
    // Comparing the listed names as text makes a failure print them.
    EXPECT_EQ(ListedNames(MissingHelpRows({"ToggleScenery"}, seen)), "");
}
