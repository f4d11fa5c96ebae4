// The guest list through the real GUI toolkit with the guest fake: the
// count, the virtual rows and their rebuilding on scrolling and changes,
// following the end of the list, filters, the search type, opening a
// guest, and the summary of groups.
#include <cstdio>
#include <string>
#include <vector>

#include "guest_fake.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFaceListView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "help_rows.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/huds/HudGame.h"
#include "screens/common/ScreenParts.h"
#include "screens/info/LoInfoVisitor.h"
#include "screens/info/LoListGuest.h"

namespace {
class LoListGuestTest : public GuestScreenTest {
protected:
    // The count goes into the fake before the window is made, so the list finds it on opening.
    // Kind 0 opens the plain list, while another kind passes kind and value on as the window's two
    // arguments, which become its filter.
    LoListGuest* OpenList(int guests, int kind = 0, int value = 0)
    {
        guest->list->count = guests;
        auto* list = static_cast<LoListGuest*>(kind == 0 ? layouts().Create(kLayoutListGuest, false)
                                                         : layouts().CreateWithTwoArgs(kLayoutListGuest, kind, value,
                                                                                       false));
        Frame();
        return list;
    }
    // Looks through the row's direct children, not deeper. A slot without a row and a name that is
    // not found both give null, so a test that reads the result at once relies on the row being
    // there.
    static GUIText* RowText(LoListGuest* list, int slot, const char* name)
    {
        GUIView* row = list->GetRow(slot);
        for (GUIObject* child = row != nullptr ? row->GetFirstChild() : nullptr; child != nullptr;
             child = child->GetNextSibling())
            if (IsNamed(child, name))
                return GUIText::Cast(child);
        return nullptr;
    }
    // The same walk without the cast to a text, for faces and tracking marks. Null is a useful
    // answer here: it shows that a row lacks a child.
    static GUIObject* RowChild(LoListGuest* list, int slot, const char* name)
    {
        GUIView* row = list->GetRow(slot);
        for (GUIObject* child = row != nullptr ? row->GetFirstChild() : nullptr; child != nullptr;
             child = child->GetNextSibling())
            if (IsNamed(child, name))
                return child;
        return nullptr;
    }
    std::string Title(LoListGuest* list)
    {
        return GUIText::Cast(list->GetParts().Get(kWindowTitleText))->GetText();
    }
    // Scrolls the list so that its top lies the given number of units down.
    void ScrollTo(LoListGuest* list, float units)
    {
        // The content's lowest position is the top of the list, and limits are in scaled units, so
        // the offset is multiplied by the GUI scale and added to min.y. The closing frame gives
        // the list the chance to notice the move and rebuild its rows.
        GUIContentView* content = list->GetList()->GetContentView();
        Vector2 min;
        Vector2 max;
        content->GetLimits(min, max);
        Vector2 at;
        content->GetPosition(at);
        at.y = min.y + units * HudGUIScale();
        content->SetPosition(at);
        Frame();
    }
    // Thirty groups of 60 guests down to 31, largest first.
    static std::vector<int> ThirtyGroups()
    {
        std::vector<int> sizes;
        // g = 0 gives 60 and g = 29 gives 31. No two sizes are equal, so the order by size is
        // unambiguous and a row's key tells which group it shows.
        for (int g = 0; g < 30; ++g)
            sizes.push_back(60 - g);
        return sizes;
    }
    // The list of 900 guests on its summary of these groups.
    LoListGuest* OpenSummary(const std::vector<int>& sizes)
    {
        // The groups are in the fake before the summary tab is tapped, so the tab finds them. A
        // list that failed to open is returned as null without a tap, and the test's own assertion
        // reports it.
        guest->SetGroups(sizes);
        LoListGuest* list = OpenList(900);
        if (list != nullptr)
            Tap(list, list->GetTabButton(kGuestListTabSummary));
        return list;
    }
    // Sends both events straight to the window's handler and runs no frame. What a test checks
    // right after a tap must therefore have been done inside the event; anything later needs a
    // Frame.
    void Tap(HudLayout* window, GUIObject* object)
    {
        window->OnGUIEvent(object, kGUIEventPressed);
        window->OnGUIEvent(object, kGUIEventReleased);
    }
};
} // namespace

TEST_F(LoListGuestTest, TheCountReadsWithSeparatorsAndTheRightWord)
{
    struct Case {
        int guests;
        std::string shown;
    };
    StartParkGame();
    // 1 takes the singular word, 0 the plural one like larger numbers, and 1234 is long enough to
    // need a separator.
    const Case cases[] = {
        {1234, "1,234 " + Text("HUD_GUEST_GUESTS")},
        {1, "1 " + Text("HUD_GUEST_GUEST")},
        {0, "0 " + Text("HUD_GUEST_GUESTS")},
    };
    for (const Case& c : cases) {
        LoListGuest* list = OpenList(c.guests);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetCountText()->GetText(), c.shown);
        EXPECT_EQ(Title(list), Text("HUD_GUEST_ALL_GUESTS"));
        // The window is closed and given a frame to go, so the next case opens a new list with its
        // own count.
        list->CloseNow();
        Frame();
    }
    EXPECT_EQ(guest->calls.back(), "close");
}

TEST_F(LoListGuestTest, TwoThousandGuestsMakeAtMostTwelveRowViews)
{
    StartParkGame();
    LoListGuest* list = OpenList(2000);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->CountRowViews(), kGuestListGuestRows);
    EXPECT_STREQ(RowText(list, 0, "ListDesc")->GetText(), "Guest 1");
    // Row keys are the fake's guest numbers, which start at 100, while the names start at 1.
    EXPECT_EQ(list->GetRowKey(0), 100);
    // The content is as tall as all the rows together: it scrolls that far less the list's height.
    Vector2 min;
    Vector2 max;
    list->GetList()->GetContentView()->GetLimits(min, max);
    // 2000 rows of 12 units are 24000, less the 96 units in view, so the scroll range is 23904. It
    // has to match the full count even though few rows exist, or the end of the list could not be
    // reached.
    EXPECT_NEAR((max.y - min.y) / HudGUIScale(), 2000 * 12.0f - 96.0f, 1.0f);
    // Stops at rows 0, 37, 74, 111, 148 and 185. The jumps are longer than the set of built rows,
    // so at each stop the old rows have to make way for new ones instead of adding to them.
    for (int row = 0; row < 200; row += 37) {
        ScrollTo(list, 12.0f * static_cast<float>(row));
        EXPECT_LE(list->CountRowViews(), kGuestListGuestRows);
    }
    EXPECT_LE(guest->fetches.back().count, kGuestListGuestRows);
}

TEST_F(LoListGuestTest, AOneRowScrollRebuildsTheRowsASmallerOneDoesNot)
{
    StartParkGame();
    LoListGuest* list = OpenList(100);
    ASSERT_NE(list, nullptr);
    const int fills = list->GetFills();
    // 5 units is less than a row's 12, so the first visible row is still 0 and nothing needs
    // rebuilding.
    ScrollTo(list, 5.0f);
    EXPECT_EQ(list->GetFills(), fills);
    // 12.5 / 12 rounds down to 1. The extra half unit keeps the position off the exact edge
    // between two rows, where rounding could go either way.
    ScrollTo(list, 12.5f);
    EXPECT_EQ(list->GetFirstVisibleRow(), 1);
    EXPECT_EQ(list->GetFills(), fills + 1);
    // Rows from two above the first visible one.
    ScrollTo(list, 12.0f * 10.0f + 1.0f);
    // 121 units down is row 10, and two rows above it is 8. Rows count from 0 and names from 1, so
    // slot 0 reads "Guest 9".
    EXPECT_EQ(guest->fetches.back().first, 8);
    EXPECT_STREQ(RowText(list, 0, "ListDesc")->GetText(), "Guest 9");
}

TEST_F(LoListGuestTest, AListAtItsEndFollowsArrivingGuestsOneScrolledElsewhereStaysPut)
{
    StartParkGame();
    LoListGuest* list = OpenList(100);
    ASSERT_NE(list, nullptr);
    GUIContentView* content = list->GetList()->GetContentView();
    // Scrolled to the end.
    content->ScrollToChild(list->GetRow(list->GetRowsShown() - 1), true);
    // 100 rows of 12 units less the 96 in view put the end at 1104.
    ScrollTo(list, 100 * 12.0f - 96.0f);
    Frames(3);
    // A precondition, hence ASSERT: if the list were not at its end here, the check after the new
    // guests arrive would prove nothing.
    ASSERT_FALSE(content->CanScrollDown(true, 16.0f));
    guest->list->count = 110;
    // The count alone is not the signal; this flag tells the list that its entries have changed.
    // With 110 guests the end moves from 1104 to 1224 units, so the list has to scroll by itself
    // to stay there.
    guest->list->entriesUpdated = 1;
    Frames(5);
    EXPECT_FALSE(content->CanScrollDown(true, 16.0f));
    EXPECT_EQ(list->GetCountText()->GetText(), "110 " + Text("HUD_GUEST_GUESTS"));
    // Scrolled elsewhere: it stays where it is.
    ScrollTo(list, 120.0f);
    Frames(3);
    // 120 units is row 10. It is remembered instead of written out, since what matters is that ten
    // more guests do not move it.
    const int first = list->GetFirstVisibleRow();
    guest->list->count = 120;
    guest->list->entriesUpdated = 1;
    Frames(5);
    EXPECT_EQ(list->GetFirstVisibleRow(), first);
    EXPECT_TRUE(content->CanScrollDown(true, 16.0f));
}

TEST_F(LoListGuestTest, NoRefreshWhileARowIsHeld)
{
    StartParkGame();
    LoListGuest* list = OpenList(30);
    ASSERT_NE(list, nullptr);
    const int fills = list->GetFills();
    // Touching a row blocks the list. A rebuild at this point would replace the row under the
    // player's finger.
    list->OnGUIEvent(list->GetRow(2), kGUIEventTouchEnter);
    EXPECT_TRUE(list->IsBlocked());
    guest->list->entriesUpdated = 1;
    Frames(3);
    EXPECT_EQ(list->GetFills(), fills);
    list->OnGUIEvent(list->GetRow(2), kGUIEventTouchLeave);
    Frame();
    // The flag was raised once, during the block, and is not raised again. Exactly one more fill
    // shows that the change was kept waiting and not lost.
    EXPECT_EQ(list->GetFills(), fills + 1);
}

TEST_F(LoListGuestTest, AFilterFromARideShowsItsTitleAndTheGuestsTabClearsIt)
{
    StartParkGame();
    LoListGuest* list = OpenList(12, 4, 7);
    ASSERT_NE(list, nullptr);
    // The search type is set before the filter, and the filter carries the window's two arguments,
    // kind 4 and value 7.
    EXPECT_EQ(guest->calls[1], "search 0");
    EXPECT_EQ(guest->calls[2], "filter 4 7");
    EXPECT_EQ(Title(list), " On ride 7");
    // The open list is filtered anew (as a ride window's guest buttons do).
    list->SetTab(5, 3, 0);
    // A new filter reaches the list that is already open, without closing it. The title is taken
    // from the new value, so ride 3 replaces ride 7.
    EXPECT_EQ(guest->calls.back(), "filter 5 3");
    EXPECT_EQ(guest->list->summaryKind, 1);
    EXPECT_EQ(Title(list), " On ride 3");
    // Tapping the tab that is already showing still has an effect: it sets filter 0 0, which
    // stands for all guests.
    Tap(list, list->GetTabButton(kGuestListTabGuests));
    EXPECT_EQ(guest->calls.back(), "filter 0 0");
    EXPECT_EQ(Title(list), Text("HUD_GUEST_ALL_GUESTS"));
}

TEST_F(LoListGuestTest, ARideWindowsGuestButtonsFilterTheOpenListOrOpenOne)
{
    StartParkGame();
    // Set here because this test does not go through OpenList: ShowForRide makes the window
    // itself.
    guest->list->count = 8;
    LoListGuest::ShowForRide(3, 9);
    ASSERT_EQ(OpenCount(kLayoutListGuest), 1);
    EXPECT_EQ(guest->calls.back(), "filter 3 9");
    auto* list = Open<LoListGuest>(kLayoutListGuest);
    LoListGuest::ShowForRide(5, 2);
    EXPECT_EQ(OpenCount(kLayoutListGuest), 1);
    // The count alone would also be 1 if the window had been closed and opened anew. The same
    // pointer shows that the open one was filtered again.
    EXPECT_EQ(Open<LoListGuest>(kLayoutListGuest), list);
    EXPECT_EQ(guest->calls.back(), "filter 5 2");
    EXPECT_EQ(Title(list), " On ride 2");
}

TEST_F(LoListGuestTest, AThoughtFromTheMessagesFiltersWithThePrefix)
{
    StartParkGame();
    LoListGuest* list = OpenList(5);
    ASSERT_NE(list, nullptr);
    list->FilterListByThought(16);
    EXPECT_EQ(guest->calls.back(), "thought 16");
    // The title is put together with a space before the prefix and one before the thought, so the
    // leading space belongs to the expected text.
    EXPECT_EQ(Title(list), " " + Text("HUD_GUEST_THINKING") + " I'm lost!");
}

TEST_F(LoListGuestTest, TheSearchTypeChangesTheTextColumnAndTheLabel)
{
    StartParkGame();
    LoListGuest* list = OpenList(5);
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(RowText(list, 0, "ListVal")->GetText(), "Walking");
    Tap(list, list->GetTypeButton());
    HudLayout* choice = Open(kLayoutTextSelector);
    ASSERT_NE(choice, nullptr);
    // The second entry: thoughts.
    char name[96];
    // The list tells a choice by the ID of the released object: a fixed part, its own owner data
    // in upper-case hex, then the entry's number counted from 0. A different number format here
    // would make the event go unrecognised.
    std::snprintf(name, sizeof name, "GuestListGuestsSearchType%llXTextSelector1",
                  static_cast<unsigned long long>(list->GetOwnerData()));
    // The test makes a view with that ID and sends its release directly, without going through the
    // selector's own entries. It also has to destroy the view once the event has been handled.
    GUIView* entry = GUIView::Cast(SpawnScreenObject(kGUITypeView, 0));
    entry->SetID(name);
    list->OnGUIEvent(entry, kGUIEventReleased);
    DestroyScreenObject(entry);
    EXPECT_EQ(guest->list->summaryKind, 1);
    EXPECT_STREQ(RowText(list, 0, "ListVal")->GetText(), "I'm hungry");
}

TEST_F(LoListGuestTest, ARowOpensItsGuestOrHighlightsTheOpenWindow)
{
    StartParkGame();
    // Set before the list opens, as the mark is added when the rows are built. Row 1 then has a
    // ListTracking child and row 0 has none.
    guest->trackedRow = 1;
    LoListGuest* list = OpenList(5);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(RowChild(list, 1, "ListTracking"), nullptr);
    EXPECT_EQ(RowChild(list, 0, "ListTracking"), nullptr);
    EXPECT_NE(RowChild(list, 0, "ListFace"), nullptr);
    Tap(list, list->GetRow(2));
    EXPECT_EQ(list->GetSelectedSlot(), 2);
    // An element is asked for by guest number and type in one value: the number shifted up by 8
    // bits, the type in the low 8. Slot 2 holds guest 102 because the keys start at 100.
    EXPECT_EQ(guest->elementsAsked.back(), 102 << 8 | kThingPerson);
    EXPECT_EQ(OpenCount(kLayoutInfoVisitor), 1);
    Tap(list, list->GetRow(2));
    EXPECT_EQ(OpenCount(kLayoutInfoVisitor), 1);
}

// ---- The summary ----------------------------------------------------------------------------------

TEST_F(LoListGuestTest, TheSummaryShowsTheLargestGroupFirstWith39FacesAtMost)
{
    StartParkGame();
    guest->SetGroups({12, 100, 3});
    LoListGuest* list = OpenList(115);
    ASSERT_NE(list, nullptr);
    Tap(list, list->GetTabButton(kGuestListTabSummary));
    Frame();
    EXPECT_EQ(list->GetTabIndex(), kGuestListTabSummary);
    EXPECT_EQ(Title(list), Text("HUD_GUEST_ALL_GUESTS_SUMMARIZED"));
    // The summary has no count text, so GetCountText gives null on this tab and must be checked
    // before use there.
    EXPECT_EQ(list->GetCountText(), nullptr);
    ASSERT_EQ(list->GetRowsShown(), 3);
    // The sizes were given as 12, 100, 3, so this order comes from sorting and not from the input.
    EXPECT_STREQ(RowText(list, 0, "ListDesc")->GetText(), "Group of 100");
    EXPECT_STREQ(RowText(list, 0, "ListVal")->GetText(), "(100)");
    EXPECT_STREQ(RowText(list, 1, "ListDesc")->GetText(), "Group of 12");
    auto* faces = dynamic_cast<GUIFaceListView*>(RowChild(list, 0, "ListFaces"));
    ASSERT_NE(faces, nullptr);
    // A group of 100 stops at 39 faces, while the group of 3 below shows 3: the limit is a cap and
    // not a fixed number.
    EXPECT_EQ(faces->GetFaceCount(), 39);
    EXPECT_EQ(dynamic_cast<GUIFaceListView*>(RowChild(list, 2, "ListFaces"))->GetFaceCount(), 3);
    // Switching to thoughts regroups.
    char name[96];
    // The summary's selector has another fixed part in its ID than the one on the guests' tab, so
    // the two choices cannot be mixed up.
    std::snprintf(name, sizeof name, "GuestListAllSearchType%llXTextSelector1",
                  static_cast<unsigned long long>(list->GetOwnerData()));
    // Changed before the choice is sent. The two rows and "Group of 9" can then come only from
    // grouping again, not from rows built earlier.
    guest->SetGroups({7, 9});
    GUIView* entry = GUIView::Cast(SpawnScreenObject(kGUITypeView, 0));
    entry->SetID(name);
    list->OnGUIEvent(entry, kGUIEventReleased);
    DestroyScreenObject(entry);
    EXPECT_EQ(guest->calls.back(), "search 1");
    EXPECT_EQ(list->GetRowsShown(), 2);
    EXPECT_STREQ(RowText(list, 0, "ListDesc")->GetText(), "Group of 9");
}

TEST_F(LoListGuestTest, AGroupTapShowsItsGuestsOnTheGuestsTabWithThePrefix)
{
    StartParkGame();
    guest->SetGroups({12, 100, 3});
    LoListGuest* list = OpenList(115);
    ASSERT_NE(list, nullptr);
    Tap(list, list->GetTabButton(kGuestListTabSummary));
    Tap(list, list->GetRow(1));
    // 1 is the place in the sorted summary, where 12 comes after 100. In the sizes given above the
    // same group was at place 0.
    EXPECT_EQ(guest->calls.back(), "group 1");
    EXPECT_EQ(list->GetTabIndex(), kGuestListTabGuests);
    EXPECT_EQ(Title(list), " " + Text("HUD_GUEST_GUESTS_C") + " Group of 12");
    // The guests' tab goes back to everyone.
    Tap(list, list->GetTabButton(kGuestListTabGuests));
    EXPECT_EQ(Title(list), Text("HUD_GUEST_ALL_GUESTS"));
}

TEST_F(LoListGuestTest, ASummaryAtItsEndStaysThereAsGroupsGo)
{
    StartParkGame();
    std::vector<int> sizes = ThirtyGroups();
    LoListGuest* list = OpenSummary(sizes);
    ASSERT_NE(list, nullptr);
    GUIContentView* content = list->GetList()->GetContentView();
    // Group rows are 24 units high, twice a guest's, so the end lies at 30 * 24 - 96 = 624.
    ScrollTo(list, 30 * 24.0f - 96.0f);
    Frames(3);
    ASSERT_FALSE(content->CanScrollDown(true, 16.0f));
    // With 20 groups the end moves up to 20 * 24 - 96 = 384, so the old position of 624 is now
    // past the content and the list has to come back to the new end.
    sizes.resize(20);
    guest->SetGroups(sizes);
    guest->list->groupsRebuilt = 1;
    Frames(5);
    EXPECT_FALSE(content->CanScrollDown(true, 16.0f));
    EXPECT_LE(list->CountRowViews(), kGuestListGroupRows);
    const int last = list->GetRowsShown() - 1;
    ASSERT_GE(last, 0);
    // Keys of groups count from 0, so 19 is the last of the 20. The last built row must show it,
    // or the list would end in empty space or in a group that is gone.
    EXPECT_EQ(list->GetRowKey(last), 19);
}

TEST_F(LoListGuestTest, AOneRowScrollDropsTheSummarySelectionARefreshKeepsIt)
{
    StartParkGame();
    std::vector<int> sizes = ThirtyGroups();
    LoListGuest* list = OpenSummary(sizes);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->CountRowViews(), kGuestListGroupRows);
    // Pressing selects the row, and leaving it ends the touch without a release. A release would
    // open the group on the guests' tab, as a full tap does.
    list->OnGUIEvent(list->GetRow(3), kGUIEventPressed);
    list->OnGUIEvent(list->GetRow(3), kGUIEventTouchLeave);
    EXPECT_EQ(list->GetSelectedSlot(), 3);
    guest->list->groupsRebuilt = 1;
    Frames(2);
    EXPECT_EQ(list->GetSelectedSlot(), 3);
    EXPECT_EQ(list->GetRowKey(3), 3);
    // Four rows of 24 units. The selection is a slot number, which means something for the rows
    // built at that moment; once scrolling rebuilds them from another start it is dropped and
    // reads -1.
    ScrollTo(list, 24.0f * 4.0f);
    EXPECT_EQ(list->GetSelectedSlot(), -1);
    EXPECT_LE(list->CountRowViews(), kGuestListGroupRows);
}

// Every help row of the guest list names one of its controls: both tabs.
TEST_F(LoListGuestTest, HelpRowsOfTheGuestListNameItsControls)
{
    std::set<std::string> seen;
    LoListGuest* list = OpenList(20);
    ASSERT_NE(list, nullptr);
    CollectNames(gui(), seen);
    // Some controls exist on one tab and not on the other, so the names of both are gathered in
    // the same set before the help rows are compared with it.
    Tap(list, list->GetTabButton(1));
    Frame();
    CollectNames(gui(), seen);
    // Compared as text with an empty string, so that a failure prints the names that are missing.
    EXPECT_EQ(ListedNames(MissingHelpRows({"GuestList"}, seen)), "");
}
