// The selector pop-ups: their rows and names, placement beside the button,
// the choice reaching the opener, hold release in the pointer interface,
// and the colour grid of each mode.
#include <cstdio>

#include "gui/GUIButton.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/framework/HudSelectorList.h"
#include "screen_test_env.h"
#include "screens/controls/LoColourSelector.h"
#include "screens/controls/LoSpeedSelector.h"
#include "screens/controls/LoTarnelButtonSelector.h"
#include "screens/controls/LoTextSelector.h"

namespace {
// Tests open a selector through the layout manager or the HUD and then look it up by its layout
// type. Where the reported choice matters, Listen comes before the opening, so that the listening
// layout is there as the opener when the choice is made.
class LoSelectorTest : public ScreenTest {
protected:
    // A 60 x 20 button at a point (GUI units, from the bottom left) to open beside.
    GUIView* Button(float x, float y)
    {
        GUIView* button = GUIView::Cast(engine->SpawnGUIView(15));
        button->SetHorzAnchor(kAnchorLeft);
        button->SetVertAnchor(kAnchorBottom);
        button->SetSize(60.0f, 20.0f);
        button->SetPositionXY(x, y);
        button->SetCanCollide(true);
        Frame();
        return button;
    }
    // The count and the current row are narrowed to uint8_t, so arguments must stay within 0 to
    // 255; 200 passes through unchanged and tests the selector's own clamping.
    HudSelectorList List(int count, int selected = kHudSelectorNone)
    {
        HudSelectorList list;
        list.count = static_cast<uint8_t>(count);
        list.selected = static_cast<uint8_t>(selected);
        // Naming runs over the whole fixed array and not up to count, so a count of 200 cannot
        // write past the entries here.
        for (int i = 0; i < kHudSelectorEntryCount; ++i)
            std::snprintf(list.entries[i].text, sizeof list.entries[i].text, "Entry %d", i);
        return list;
    }
    // A hold other than 0 opens the selector as held. The list is a local that ends with this
    // call, one frame after the opening; a selector that kept the pointer would read a dead object
    // in later frames.
    LoTextSelector* OpenList(int count, int selected = kHudSelectorNone, int hold = 0)
    {
        const HudSelectorList list = List(count, selected);
        layouts().OpenTextSelector(Button(100.0f, 80.0f), "Pick", &list, hold);
        Frame();
        return Open<LoTextSelector>(kLayoutTextSelector);
    }
};
} // namespace

TEST_F(LoSelectorTest, TextEntriesAreNamedAndTheListShowsElevenRowsAtMost)
{
    struct Case {
        int count;
        float frameHeight;
        float listHeight;   // with its 4-unit margin while the entries fit
    };
    // Rows are 16 units high with a 4-unit margin: 10 entries give 10 * 16 + 4 = 164. At 11 the
    // frame reaches 11 * 16 + 4 = 180 around a list of 176, and a twelfth entry changes neither.
    for (const Case& c : {Case{1, 20.0f, 20.0f}, Case{10, 164.0f, 164.0f}, Case{11, 180.0f, 176.0f},
                          Case{12, 180.0f, 176.0f}}) {
        // Nothing closes the selector of the pass before, so the count check below also shows that
        // the new opening replaced it.
        LoTextSelector* selector = OpenList(c.count);
        ASSERT_NE(selector, nullptr) << c.count;
        EXPECT_EQ(selector->GetCount(), c.count);
        EXPECT_FLOAT_EQ(selector->GetFrame()->GetHeight(), c.frameHeight) << c.count;
        EXPECT_FLOAT_EQ(selector->GetList()->GetHeight(), c.listHeight) << c.count;
        // A row's ID is the opener's prefix, "TextSelector" and the zero-based index, so the last
        // of 12 rows is PickTextSelector11. The opener tells rows apart by this ID.
        EXPECT_STREQ(selector->GetEntry(c.count - 1)->GetID(), ("PickTextSelector" + std::to_string(c.count - 1)).c_str());
        EXPECT_STREQ(selector->GetBackground()->GetID(), "PickTextSelectorNone");
        EXPECT_FLOAT_EQ(selector->GetFrame()->GetWidth(), 60.0f);   // the button's width
    }
}

TEST_F(LoSelectorTest, CountsPastTheNamesAreClampedAndACurrentPastTheCountMarksNothing)
{
    LoTextSelector* selector = OpenList(200, 70);
    EXPECT_EQ(selector->GetCount(), kHudSelectorEntryCount);
    for (int i = 0; i < kHudSelectorEntryCount; ++i)
        EXPECT_EQ(selector->GetTick(i), nullptr) << i;
    // With five rows the indices are 0 to 4, so 5 is the first value past the end and must mark
    // nothing.
    selector = OpenList(5, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(selector->GetTick(i), nullptr) << i;
    // A current within range does get its tick, which proves that the null checks above do not
    // pass merely because ticks are never made.
    selector = OpenList(5, 2);
    EXPECT_NE(selector->GetTick(2), nullptr);
    // An empty list closes the open selector and opens none.
    HudSelectorList empty = List(0);
    layouts().OpenTextSelector(Button(10.0f, 10.0f), "Pick", &empty, 0);
    EXPECT_EQ(Open(kLayoutTextSelector), nullptr);
}

TEST_F(LoSelectorTest, TheCurrentEntrySevenScrollsTheListToEntryFour)
{
    LoTextSelector* selector = OpenList(20, 7);
    // The extra frames let the scroll come to rest before positions are measured.
    Frames(30);
    Vector2 min;
    Vector2 max;
    selector->GetEntry(4)->GetBounds(min, max, false);
    Vector2 listMin;
    Vector2 listMax;
    selector->GetList()->GetBounds(listMin, listMax, false);
    Vector2 min3;
    Vector2 max3;
    selector->GetEntry(3)->GetBounds(min3, max3, false);
    // Entry 4 is the row at the list's top edge; entry 3 lies above the list.
    EXPECT_LT(min.y, listMax.y);
    // GUI y grows upward, so max.y is a top edge. Entry 4 has its bottom below the list's top and
    // its own top at or above it.
    EXPECT_GE(max.y, listMax.y);
    // The bottom of entry 3 may dip less than one unit into the list, a tolerance for where the
    // scroll settles.
    EXPECT_GT(min3.y, listMax.y - 1.0f);
}

TEST_F(LoSelectorTest, AChoiceReachesTheOpenerAndClosesTheSelector)
{
    ListeningLayout* opener = Listen();
    LoTextSelector* selector = OpenList(3);
    ClickObject(selector->GetEntry(1));
    EXPECT_EQ(opener->released, (std::vector<std::string>{"PickTextSelector1"}));
    EXPECT_EQ(HudLayoutManager::GetTextSelectorIndex(selector->GetEntry(1), "Pick"), 1);
    EXPECT_TRUE(selector->IsClosed());
    selector = OpenList(3);
    Click(2.0f, 300.0f);   // outside: the background
    // The opener still holds the first choice from above, so the newest report is read with
    // back().
    EXPECT_EQ(opener->released.back(), "PickTextSelectorNone");
    EXPECT_TRUE(selector->IsClosed());
}

// Side 1 asks for above the button and side 2 for below. A button 12 units from the screen edge
// leaves too little room on that side, so the frame must land on the other one.
TEST_F(LoSelectorTest, ASideThatWouldLeaveTheScreenFlips)
{
    struct Case {
        float buttonY;     // GUI units from the bottom
        int side;
        bool above;        // the frame ends up above the button
    };
    // The screen is 320 pixels high, while button positions are in GUI units, hence the division
    // by the scale.
    const float screenHeight = 320.0f / engine->GetGUIScale();
    for (const Case& c : {Case{80.0f, 1, true}, Case{screenHeight - 12.0f, 1, false}, Case{80.0f, 2, false},
                          Case{12.0f, 2, true}}) {
        GUIView* button = Button(100.0f, c.buttonY);
        hud->OpenSpeedSelector(button, "Speed", 0);
        LoSpeedSelector* selector = Open<LoSpeedSelector>(kLayoutSpeedSelector);
        ASSERT_NE(selector, nullptr);
        // OpenSpeedSelector takes no side, so the selector is placed a second time with the side
        // under test.
        selector->ShowAtObject(button, c.side, 0.0f);
        Frame();
        EXPECT_EQ(Centre(selector->GetFrame()).y > Centre(button).y, c.above) << c.buttonY << " " << c.side;
        selector->CloseNow();
        Frame();
    }
}

TEST_F(LoSelectorTest, TheSpeedPopUpMarksTheSpeedAndItsGapAreasCountAsTheEntry)
{
    // The speed is set before the opening so that the pop-up already finds 2 as the current one
    // when it is built.
    game->speed = 2;
    ListeningLayout* opener = Listen();
    hud->OpenSpeedSelector(Button(200.0f, 80.0f), "GameSpeedPopUp", 0);
    LoSpeedSelector* selector = Open<LoSpeedSelector>(kLayoutSpeedSelector);
    ASSERT_NE(selector, nullptr);
    EXPECT_STREQ(selector->GetButton(3)->GetID(), "GameSpeedPopUpSpeedSelector3");
    EXPECT_STREQ(selector->GetArea(3)->GetID(), "GameSpeedPopUpSpeedSelectorFake3");
    EXPECT_EQ(HudLayoutManager::GetSpeedSelectorIndex(selector->GetArea(3), "GameSpeedPopUp"), 3);
    ASSERT_NE(selector->GetButton(2)->GetLook(kButtonNormal), nullptr);
    // The third colour component tells the marked icon from a plain one: 0.25 for speed 2, 0.85
    // for speed 1.
    EXPECT_FLOAT_EQ(selector->GetButton(2)->GetLook(kButtonNormal)->colour[2], 0.25f);   // gold
    EXPECT_FLOAT_EQ(selector->GetButton(1)->GetLook(kButtonNormal)->colour[2], 0.85f);
    // The gap beside the last icon chooses it.
    Frame();
    Vector2 min;
    Vector2 max;
    selector->GetArea(3)->GetBounds(min, max, false);
    // One unit inside the area's right edge misses the icon but still hits the area. The opener
    // then receives the area's "Fake" ID, which the index lookup above also resolves to 3.
    Click(max.x - 1.0f, (min.y + max.y) / 2.0f);
    EXPECT_EQ(opener->released, (std::vector<std::string>{"GameSpeedPopUpSpeedSelectorFake3"}));
    EXPECT_TRUE(selector->IsClosed());
}

TEST_F(LoSelectorTest, AHoldReleasedOutsideReportsTheBackgroundAndClosesTwoUpdatesLater)
{
    ListeningLayout* opener = Listen();
    LoTextSelector* selector = OpenList(4, kHudSelectorNone, 1);
    ASSERT_TRUE(selector->IsHeld());
    selector->OnTouchEnded(0, {2.0f, 300.0f});
    EXPECT_EQ(opener->released, (std::vector<std::string>{"PickTextSelectorNone"}));
    // The background resolves to -2, which keeps a cancelled choice apart from the rows counted
    // from 0.
    EXPECT_EQ(HudLayoutManager::GetTextSelectorIndex(selector->GetBackground(), "Pick"), -2);
    EXPECT_FALSE(selector->IsClosed());   // a held selector does not close on the event itself
    // The release needs two updates to take effect: the selector must survive the first and be
    // gone after the second.
    Frame();
    EXPECT_FALSE(selector->IsClosed());
    Frame();
    EXPECT_EQ(Open(kLayoutTextSelector), nullptr);
}

TEST_F(LoSelectorTest, AHoldReleasedOnTheHoveredEntryChoosesIt)
{
    hud->SetPointerInterface(false);   // the fake's options say pointer interface
    ListeningLayout* opener = Listen();
    LoTextSelector* selector = OpenList(4, kHudSelectorNone, 1);
    // The enter event is sent by hand because no real finger moves here; it sets the hovered row
    // that the release then reports.
    selector->OnGUIEvent(selector->GetEntry(2), kGUIEventTouchEnter);
    EXPECT_EQ(selector->GetHoveredIndex(), 2);
    selector->OnTouchEnded(0, Centre(selector->GetEntry(2)));
    EXPECT_EQ(opener->released, (std::vector<std::string>{"PickTextSelector2"}));
    Frames(2);
    EXPECT_EQ(Open(kLayoutTextSelector), nullptr);
}

TEST_F(LoSelectorTest, TheColourModesOfferTheirColours)
{
    struct Case {
        int mode;
        int first, last;
        float width, height;
    };
    // Both frames fit cells of 20 units plus a 4-unit margin: 8 by 4 cells give 164 x 84, and 7 by
    // 2 give 144 x 44, where 13 colours leave one cell empty.
    for (const Case& c : {Case{0, 0, 31, 164.0f, 84.0f}, Case{1, 1, 13, 144.0f, 44.0f}}) {
        GUIView* button = Button(100.0f, 150.0f);
        if (c.mode == 0)
            layouts().OpenColourSelector(button, "Paint", 5, 0);
        else
            layouts().OpenColourSelectorWide(button, "Paint", 5, 0);
        LoColourSelector* selector = Open<LoColourSelector>(kLayoutColourSelector);
        ASSERT_NE(selector, nullptr);
        EXPECT_FLOAT_EQ(selector->GetFrame()->GetWidth(), c.width);
        EXPECT_FLOAT_EQ(selector->GetFrame()->GetHeight(), c.height);
        int offered = 0;
        // GetSwatch gives null for a colour the mode leaves out, so counting the non-null ones and
        // checking their range proves that the offered set has no gaps: 31 - 0 + 1 = 32, or 13 - 1
        // + 1 = 13.
        for (int colour = 0; colour < kColourSelectorMaxColours; ++colour)
            if (GUIButton* swatch = selector->GetSwatch(colour)) {
                ++offered;
                EXPECT_GE(colour, c.first);
                EXPECT_LE(colour, c.last);
                EXPECT_EQ(HudLayoutManager::GetColourSelectorIndex(swatch, "Paint"), colour);
            }
        EXPECT_EQ(offered, c.last - c.first + 1);
        ASSERT_NE(selector->GetMarker(), nullptr);
        // The marker is a child of the current colour's swatch. Colour 5 is used because both
        // modes offer it.
        EXPECT_EQ(selector->GetMarker()->GetParent(), selector->GetSwatch(5));
    }
    layouts().OpenColourSelectorWide(Button(10.0f, 10.0f), "Paint", 0, 0);
    EXPECT_EQ(Open<LoColourSelector>(kLayoutColourSelector)->GetMarker(), nullptr);   // colour 0 is not offered
}

TEST_F(LoSelectorTest, TheImageGridTakesATableOrASource)
{
    HudImageTable table;
    table.count = 9;
    layouts().CreateTarnelSelector(kLayoutTarnelButtonSelector, "Path", &table, 0, 4, false);
    auto* grid = Open<LoTarnelButtonSelector>(kLayoutTarnelButtonSelector);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCount(), 9);
    // Nine entries take three rows of 25 units plus 6 for the frame, 81 in all.
    EXPECT_FLOAT_EQ(grid->GetFrame()->GetHeight(), 3.0f * 25.0f + 6.0f);
    EXPECT_STREQ(grid->GetEntry(8)->GetID(), "PathTarnelButtonSelector8");
    EXPECT_NE(grid->GetHighlight(), nullptr);
    grid->CloseNow();
    HudImageSource source;
    source.count = 14;
    layouts().CreateTarnelSelectorFromSource(kLayoutTarnelButtonSelector, "Land", &source, 1, 0, false);
    grid = Open<LoTarnelButtonSelector>(kLayoutTarnelButtonSelector);
    // The source's own count of 14 is not used for this variant, which yields four entries.
    EXPECT_EQ(grid->GetCount(), 4);   // two columns of two for the variant
    EXPECT_FLOAT_EQ(grid->GetFrame()->GetWidth(), 58.0f);
}

TEST_F(LoSelectorTest, ClosingAHeldSelectorOnlyLetsGoOfItsHold)
{
    LoTextSelector* text = OpenList(4, kHudSelectorNone, 1);
    ASSERT_TRUE(text->IsHeld());
    layouts().CloseTextSelector();
    // Three frames are more than the two a released hold needs to close, so a selector still open
    // afterwards has merely lost its hold. Comparing the pointer shows that it is the same one and
    // not a reopened copy.
    Frames(3);
    EXPECT_FALSE(text->IsHeld());
    EXPECT_EQ(Open(kLayoutTextSelector), text);
    layouts().OpenColourSelector(Button(100.0f, 150.0f), "Paint", 5, 1);
    auto* colours = Open<LoColourSelector>(kLayoutColourSelector);
    ASSERT_NE(colours, nullptr);
    ASSERT_TRUE(colours->IsHeld());
    layouts().CloseColourSelector();
    Frames(3);
    EXPECT_FALSE(colours->IsHeld());
    EXPECT_EQ(Open(kLayoutColourSelector), colours);
}
