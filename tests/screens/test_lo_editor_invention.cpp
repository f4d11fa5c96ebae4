// The scenario editor's research set-up window on the fake facade: fixed
// items, moves between the parts and within one, the shuffle, the preview
// and its buttons, and long lists of which only the rows near the visible
// part are built.
#include <string>
#include <vector>

#include "editor_setup_fake.h"
#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "help_rows.h"
#include "hud/framework/HudScreen.h"
#include "screens/common/ToolWidgets.h"
#include "screens/editors/LoEditorInvention.h"

namespace {

// Four items lie in the top list and three in the bottom one, with the top rows 0 and 2 fixed. The
// calls logged by the fake number the items through both lists with one number between them: top 0
// to 3, bottom 5 to 7.
class EditorInventionTest : public EditorSetupTest {
protected:
    void SetUp() override
    {
        EditorSetupTest::SetUp();
        fake->SetResearch({"Carousel", "Tea Cups", "Gardens", "Swing Boats"}, {"Log Flume", "Ghost Train", "Big Wheel"},
                          {0, 2});
    }
    LoEditorInvention* Window() { return Open<LoEditorInvention>(kLayoutEditorInvention); }
    LoEditorInvention* Enter()
    {
        EnterEditor(2);
        return Window();
    }
    GUIObject* Slot(int slot) { return Window()->GetSlot(slot); }
    void Select(bool top, int row)
    {
        // GetRowView() gives null for a row that is not built, so in a long list a row has to be
        // scrolled near before it can be selected.
        GUIView* view = Window()->GetRowView(top, row);
        ASSERT_NE(view, nullptr) << row;
        Tap(view);
    }
    bool Shown(int slot) { return ToolShown(Slot(slot)); }
    std::string RowText(bool top, int row)
    {
        GUIView* view = Window()->GetRowView(top, row);
        auto* text = view != nullptr ? GUIText::Cast(view->GetFirstChild()) : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    bool Lit(bool top, int row)
    {
        GUIView* view = Window()->GetRowView(top, row);
        // The colour starts at zero, so a row that is not built counts as not lit.
        float colour[4] = {};
        if (view != nullptr)
            view->GetColour(colour);
        return colour[0] == 1.0f && colour[1] == 0.85f;
    }
    // Every child that is not a text counts as a lock. A row that is not built also gives 0, so a
    // test for no lock needs a row known to exist.
    int Locks(bool top, int row)
    {
        GUIView* view = Window()->GetRowView(top, row);
        int count = 0;
        for (GUIObject* child = view != nullptr ? view->GetFirstChild() : nullptr; child != nullptr;
             child = child->GetNextSibling())
            count += GUIText::Cast(child) == nullptr ? 1 : 0;
        return count;
    }
};

using Names = std::vector<std::string>;

TEST_F(EditorInventionTest, BothPartsShowTheirItemsAndFixedOnesAreGreyedWithALock)
{
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(Window()->GetList(true).count, 4);
    EXPECT_EQ(Window()->GetList(false).count, 3);
    EXPECT_EQ(RowText(true, 1), "Tea Cups");
    EXPECT_EQ(RowText(false, 0), "Log Flume");
    // The number in the name is the row within its own list, not the item's number across both.
    EXPECT_STREQ(Window()->GetRowView(true, 3)->GetID(), "EditorInventionListViewTop3");
    EXPECT_STREQ(Window()->GetRowView(false, 2)->GetID(), "EditorInventionListViewBottom2");
    EXPECT_TRUE(Window()->IsFixed(true, 0));
    EXPECT_EQ(Locks(true, 0), 1);
    EXPECT_EQ(Locks(true, 1), 0);
    auto* fixedText = GUIText::Cast(Window()->GetRowView(true, 0)->GetFirstChild());
    ASSERT_NE(fixedText, nullptr);
    EXPECT_FLOAT_EQ(fixedText->GetTextColor()[3], 0.5f);
    // Nothing is selected yet, so there is nothing for the four move buttons to act on.
    for (int slot : {kInventionDown, kInventionUp, kInventionMoveUp, kInventionMoveDown})
        EXPECT_FALSE(Shown(slot)) << slot;
}

TEST_F(EditorInventionTest, AFixedItemPreviewsWithoutHighlightOrMoveButtons)
{
    ASSERT_NE(Enter(), nullptr);
    // Calls() empties the log as it returns it, so this drops what opening the window has logged.
    Calls();
    Select(true, 0);
    EXPECT_EQ(Calls(), Names{"preview 0"});
    EXPECT_FALSE(Lit(true, 0));
    EXPECT_EQ(GUIText::Cast(Slot(kInventionItemName))->GetText(), std::string("Carousel"));
    EXPECT_EQ(GUIText::Cast(Slot(kInventionGroupLabel))->GetText(), Text("HUD_EDITOR_RESEARCH_GROUP") + ":");
    EXPECT_EQ(GUIText::Cast(Slot(kInventionNoImage))->GetText(), "(" + Text("HUD_EDITOR_NO_IMAGE") + ")");
    for (int slot : {kInventionDown, kInventionUp, kInventionMoveUp, kInventionMoveDown})
        EXPECT_FALSE(Shown(slot)) << slot;
    // A movable one is lit, with down and the order buttons (up: its row above is fixed).
    Select(true, 1);
    EXPECT_TRUE(Lit(true, 1));
    EXPECT_TRUE(Shown(kInventionDown));
    EXPECT_FALSE(Shown(kInventionUp));
    EXPECT_FALSE(Shown(kInventionMoveUp)) << "the row above is fixed";
    EXPECT_TRUE(Shown(kInventionMoveDown)) << "a fixed row below does not hide it";
    // Row 3 has the fixed Gardens above it and nothing below, so neither order button shows.
    Select(true, 3);
    EXPECT_FALSE(Shown(kInventionMoveUp)) << "the row above is fixed";
    EXPECT_FALSE(Shown(kInventionMoveDown)) << "the last row";
    Select(false, 1);
    EXPECT_TRUE(Shown(kInventionMoveUp));
    EXPECT_TRUE(Shown(kInventionMoveDown));
    EXPECT_TRUE(Shown(kInventionUp));
    EXPECT_FALSE(Shown(kInventionDown));
}

TEST_F(EditorInventionTest, DownPutsATopItemFirstBelowAndUpABottomItemLastAbove)
{
    ASSERT_NE(Enter(), nullptr);
    Select(true, 1);
    Calls();
    Tap(Slot(kInventionDown));
    // The preview is cleared before the move. Item 1 goes in front of item 5, Log Flume, which was
    // first in the bottom list.
    EXPECT_EQ(Calls(), (Names{"preview -1", "move 1 5"}));
    EXPECT_EQ(fake->Names(true), (Names{"Carousel", "Gardens", "Swing Boats"}));
    EXPECT_EQ(fake->Names(false), (Names{"Tea Cups", "Log Flume", "Ghost Train", "Big Wheel"}));
    EXPECT_EQ(RowText(false, 0), "Tea Cups");
    EXPECT_EQ(Window()->GetList(true).selected, -1);
    EXPECT_FALSE(Shown(kInventionDown));

    Select(false, 2);
    EXPECT_TRUE(Shown(kInventionUp));
    EXPECT_FALSE(Lit(true, 1));
    Calls();
    Tap(Slot(kInventionUp));
    // The top list now holds items 0 to 2, so number 3 is the gap between the lists and Ghost
    // Train is item 6. Moving 6 to 3 puts it last in the top list.
    EXPECT_EQ(Calls(), (Names{"preview -1", "move 6 3"}));
    EXPECT_EQ(fake->Names(true), (Names{"Carousel", "Gardens", "Swing Boats", "Ghost Train"}));
    EXPECT_EQ(RowText(true, 3), "Ghost Train");
    EXPECT_EQ(Window()->GetList(false).selected, -1);
    EXPECT_EQ(GUIText::Cast(Slot(kInventionItemName))->GetText(), std::string(""));
}

TEST_F(EditorInventionTest, OrderButtonsMoveAnItemWithItsHighlightAndPreview)
{
    ASSERT_NE(Enter(), nullptr);
    Select(false, 0);
    Calls();
    Tap(Slot(kInventionMoveDown));
    // Log Flume, item 5, goes in front of item 7 and so becomes item 6. No preview call is logged,
    // because the item stays selected and its preview stays as it was.
    EXPECT_EQ(Calls(), Names{"move 5 7"});
    EXPECT_EQ(fake->Names(false), (Names{"Ghost Train", "Log Flume", "Big Wheel"}));
    EXPECT_EQ(Window()->GetList(false).selected, 1);
    EXPECT_TRUE(Lit(false, 1));
    EXPECT_EQ(GUIText::Cast(Slot(kInventionItemName))->GetText(), std::string("Log Flume"));
    Tap(Slot(kInventionMoveUp));
    // Now item 6 goes in front of item 5, which restores the first order.
    EXPECT_EQ(Calls(), Names{"move 6 5"});
    EXPECT_EQ(fake->Names(false), (Names{"Log Flume", "Ghost Train", "Big Wheel"}));
    EXPECT_TRUE(Lit(false, 0));
    EXPECT_FALSE(Shown(kInventionMoveUp)) << "now the first row";
}

TEST_F(EditorInventionTest, ShuffleLeavesTheTopListAndClearsTheSelection)
{
    ASSERT_NE(Enter(), nullptr);
    Select(true, 3);
    Calls();
    Tap(Slot(kInventionShuffle));
    EXPECT_EQ(Calls(), (Names{"preview -1", "shuffle"}));
    EXPECT_EQ(fake->Names(true), (Names{"Carousel", "Tea Cups", "Gardens", "Swing Boats"}));
    // The fake's shuffle brings Big Wheel, last before, to the front, so the rows can be seen to
    // have been read again.
    EXPECT_EQ(RowText(false, 0), "Big Wheel");
    EXPECT_EQ(Window()->GetList(true).selected, -1);
    EXPECT_FALSE(Lit(true, 3));
}

TEST_F(EditorInventionTest, SelectingInOneListClearsTheOther)
{
    ASSERT_NE(Enter(), nullptr);
    Select(true, 1);
    Select(false, 1);
    // The lists share one preview and one set of move buttons, so at most one row in the two may
    // be selected.
    EXPECT_EQ(Window()->GetList(true).selected, -1);
    EXPECT_FALSE(Lit(true, 1));
    EXPECT_TRUE(Lit(false, 1));
    Select(true, 3);
    EXPECT_EQ(Window()->GetList(false).selected, -1);
    EXPECT_FALSE(Lit(false, 1));
}

TEST_F(EditorInventionTest, EveryItemOfALongListIsReachable)
{
    std::vector<std::string> bottom;
    for (int i = 0; i < 300; ++i)
        bottom.push_back("Item " + std::to_string(i));
    fake->SetResearch({"Carousel"}, bottom);
    ASSERT_NE(Enter(), nullptr);
    const LoEditorInvention::RowList& list = Window()->GetList(false);
    EXPECT_EQ(list.count, 300);
    // The count covers all 300 items while the views are limited to a fixed number of slots, used
    // for the rows near the visible part.
    EXPECT_LE(list.built, kInventionRowSlots);
    auto* view = GUIMultiView::Cast(Slot(kInventionBottomList));
    ASSERT_NE(view, nullptr);
    // Scrolled to the end: the last rows are built, the first ones gone.
    GUIContentView* content = view->GetContentView();
    Vector2 min;
    Vector2 max;
    content->GetLimits(min, max);
    Vector2 at;
    // The position is read first so that only its vertical part changes.
    content->GetPosition(at);
    at.y = max.y;
    content->SetPosition(at);
    // The window needs frames to notice the new position and build the rows there.
    Frames(2);
    ASSERT_NE(Window()->GetRowView(false, 299), nullptr);
    EXPECT_EQ(Window()->GetRowView(false, 0), nullptr);
    EXPECT_EQ(RowText(false, 299), "Item 299");
    Calls();
    Select(false, 299);
    // One top item takes number 0 and the gap number 1, so the bottom list starts at 2 and its row
    // 299 is item 301.
    EXPECT_EQ(Calls(), Names{"preview 301"});
    EXPECT_TRUE(Lit(false, 299));
    Tap(Slot(kInventionUp));
    // The move works from the row's place in the whole list and not from the slot that shows it.
    EXPECT_EQ(fake->Names(true), (Names{"Carousel", "Item 299"}));
}

} // namespace

// Every help row of the research set-up window names one of its controls.
TEST_F(EditorInventionTest, HelpRowsOfTheResearchWindowNameItsControls)
{
    // One look is enough here, as the window does not rename its controls by step like the
    // editor's bar.
    std::set<std::string> seen;
    ASSERT_NE(Enter(), nullptr);
    CollectNames(gui(), seen);
    EXPECT_EQ(ListedNames(MissingHelpRows({"EdtInvention"}, seen)), "");
}
