// The scenario selection: the groups with their locks, rings and ticks, the
// toggle to the other scenarios and back, the completion record, the packs'
// lists, a missing scenario, the cap on buttons, and Play handing the
// scenario to the front end.
#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "core/files/scenario_list.h"
#include "core/files/scenario_records.h"
#include "front_test_env.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUICircularBar.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIPellmarkView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/framework/HudFormat.h"
#include "hud/huds/HudFrontend.h"
#include "screens/controls/LoDialog.h"
#include "screens/front/LoLoadScenarioProgression.h"
#include "screens/front/LoMainMenu.h"

namespace {
// Builds one list entry. The entry starts value-initialised, so pack, brand and folder stay zero
// unless a test sets them afterwards. The file name is the name plus ".sea", and later tests look
// for exactly that form in front->loaded and front->previews. The default record of -1 leaves the
// entry without a completion record.
ScenarioListEntry Scenario(const std::string& name, bool open, bool completed = false, int record = -1)
{
    ScenarioListEntry entry{};
    std::snprintf(entry.displayName, sizeof entry.displayName, "%s", name.c_str());
    std::snprintf(entry.fileName, sizeof entry.fileName, "%s.sea", name.c_str());
    std::snprintf(entry.details, sizeof entry.details, "About %s", name.c_str());
    std::snprintf(entry.objectiveText, sizeof entry.objectiveText, "Goal of %s", name.c_str());
    entry.unlocked = open ? 1 : 0;
    entry.completed = completed ? 1 : 0;
    entry.recordIndex = record;
    entry.info.hasPreview = 1;
    entry.info.previewWidth = 64;
    entry.info.previewHeight = 64;
    return entry;
}

// Fixture for the scenario list. A test first fills front->groups or front->folders, then calls
// OpenList, and then reads the window through its getters. Campaign overwrites the groups, so
// changes to single entries have to come after it.
class LoScenarioSelectionTest : public FrontTest {
protected:
    // Ten groups of ten scenarios and the final one, opened as the game
    // opens them: with K groups complete, groups below K + 3 offer their
    // completed scenarios and three more, the others only the completed.
    void Campaign(const int (&completed)[10])
    {
        // The complete groups are counted before any entry is built, because the number of groups
        // that offer new scenarios depends on the total. A group counts only with 10 of 10
        // completed.
        int complete = 0;
        for (int g = 0; g < 10; ++g)
            complete += completed[g] == 10 ? 1 : 0;
        for (int g = 0; g < 10; ++g) {
            front->groups[g].clear();
            // With {10, 5, 0, ...} one group is complete, so groups 0 to 3 offer new scenarios.
            // Group 0 has min(10, 13) = 10 open, group 1 has 8, groups 2 and 3 have 3 each, and
            // group 4 has 0.
            const int open = g < complete + 3 ? std::min(10, completed[g] + 3) : completed[g];
            // Completed scenarios are the first ones of a group and open is not below their count,
            // so a completed scenario is never built locked.
            for (int n = 0; n < 10; ++n)
                front->groups[g].push_back(Scenario("G" + std::to_string(g) + "S" + std::to_string(n), n < open,
                                                    n < completed[g]));
        }
        // The final scenario stands alone in an eleventh group and opens only when the ten others
        // are complete.
        front->groups[10] = {Scenario("Grand Final", complete == 10)};
    }
    // The argument picks what is listed: 0 gives the campaign groups with the toggle, 1 gives the
    // first pack without it. The result is null when no such window is open, so tests assert on it
    // before use.
    LoLoadScenarioProgression* OpenList(int argument)
    {
        hud->ShowFrontend();
        // The loading hint's strip would take the touches at the bottom.
        NoHints();
        layouts().CreateWithArg(kLayoutLoadScenarioProgression, argument, false);
        Frame();
        return Open<LoLoadScenarioProgression>(kLayoutLoadScenarioProgression);
    }
    // The two flags and the window are handled together: the flags turn tips and facts off, and
    // CloseType removes a hint that is already up. OpenList calls this after ShowFrontend, the
    // menu tests before it.
    void NoHints()
    {
        front->tips = false;
        front->facts = false;
        layouts().CloseType(kLayoutLoadingHint);
    }
    static std::string TextOf(GUIText* text) { return text != nullptr ? text->GetText() : "<none>"; }
    // A null object counts as not drawn, so EXPECT_FALSE(Drawn(...)) accepts both an object that
    // was not made and one that is hidden.
    static bool Drawn(GUIObject* object) { return object != nullptr && object->GetCanDraw(); }
};
} // namespace

TEST_F(LoScenarioSelectionTest, WithNothingCompletedTheFirstThreeGroupsOfferThreeAndTheOthersALock)
{
    Campaign({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    LoLoadScenarioProgression* list = OpenList(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetViewMode(), kScenarioViewGroups);
    // Ten groups of ten give 100 buttons. The final scenario adds none here, which the check for
    // column 10 below confirms.
    EXPECT_EQ(list->GetButtonCount(), 100);
    for (int g = 0; g < 10; ++g) {
        EXPECT_TRUE(list->HasColumn(g)) << g;
        // The lock on a whole group is separate from the locks on its scenarios: groups 3 to 9
        // have one, while groups 0 to 2 have none although seven of their scenarios are locked.
        EXPECT_EQ(list->GetGroupLock(g) != nullptr, g >= 3) << g;
        for (int n = 0; n < 10; ++n) {
            // Button numbers run on through the groups instead of starting again in each, so
            // position 2 of group 1 is button 12. FindButton needs the group as well.
            GUIButtonFrame* button = list->FindButton(g * 10 + n, g);
            ASSERT_NE(button, nullptr) << g << " " << n;
            // Nine of the hundred buttons, the first three of groups 0 to 2, must be without a
            // lock mark. The other 91 must have one.
            EXPECT_EQ(button->FindChild(kScenarioLockMark, false) != nullptr, !(g < 3 && n < 3)) << g << " " << n;
        }
    }
    EXPECT_FALSE(list->HasColumn(10));
    // The first scenario of the first group is chosen and can be played.
    EXPECT_EQ(TextOf(list->GetNameText()), "G0S0");
    EXPECT_EQ(TextOf(list->GetDescription()), "About G0S0");
    EXPECT_EQ(TextOf(list->GetObjectiveHeading()), Text("HUD_LOADSAVE_OBJECTIVE") + ":");
    EXPECT_EQ(TextOf(list->GetObjectiveText()), "Goal of G0S0");
    EXPECT_FALSE(Drawn(list->GetLockOverlay()));
    EXPECT_TRUE(list->FindButton(0, 0)->GetToggleState());
    EXPECT_TRUE(list->GetPlayButton()->IsEnabled());
    EXPECT_EQ(TextOf(list->GetTitle()), Text("HUD_LOADSAVE_LOAD_SCENARIO"));
    EXPECT_NE(list->GetToggle(), nullptr);
}

// A click on a locked park chooses it to be looked at: the panel says what
// opens it, and Play stays off until an open park is chosen again.
TEST_F(LoScenarioSelectionTest, AClickOnALockedParkSaysWhatOpensIt)
{
    Campaign({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    LoLoadScenarioProgression* list = OpenList(0);
    ASSERT_NE(list, nullptr);
    struct Case {
        int button;
        int group;
        const char* key;
    };
    // The two locked parks get different texts. Button 5 is locked inside a group that has open
    // scenarios, as 5 is past the first three. Button 30 is the first of group 3, where nothing is
    // open.
    for (const Case& c : {Case{5, 0, "HUD_LOADSAVE_LOCKED_SCENARIO"}, Case{30, 3, "HUD_LOADSAVE_LOCKED_GROUP"}}) {
        SCOPED_TRACE(c.key);
        ClickObject(list->FindButton(c.button, c.group));
        Frame();
        EXPECT_EQ(list->GetSelectedList(), c.group);
        EXPECT_TRUE(list->FindButton(c.button, c.group)->GetToggleState());
        // The choice is exclusive: the first park, chosen when the list opened, must lose its
        // toggle when the locked one gains it.
        EXPECT_FALSE(list->FindButton(0, 0)->GetToggleState());
        EXPECT_EQ(TextOf(list->GetDescription()), Text(c.key));
        EXPECT_TRUE(Drawn(list->GetLockOverlay()));
        EXPECT_EQ(TextOf(list->GetObjectiveText()), "");
        EXPECT_FALSE(list->GetPlayButton()->IsEnabled());
    }
    // The locked park of the last case is still chosen here. Play must start nothing, and
    // front->loaded, which holds the file name after a successful start, stays empty.
    Post(list->GetPlayButton());
    Frames(3);
    EXPECT_EQ(front->loaded, "");
    // Button 1 is among the first three of group 0 and so is open. Choosing it must undo what the
    // locked choice did: the description returns, the overlay goes and Play is enabled.
    ClickObject(list->FindButton(1, 0));
    Frame();
    EXPECT_EQ(TextOf(list->GetDescription()), "About G0S1");
    EXPECT_FALSE(Drawn(list->GetLockOverlay()));
    EXPECT_TRUE(list->GetPlayButton()->IsEnabled());
}

// A press on a park's row that moves sideways drags the groups along and
// chooses nothing: the park chosen before stays chosen. A press that stays
// within the tap distance still chooses the row.
TEST_F(LoScenarioSelectionTest, ASidewaysDragOverTheGroupsChoosesNoPark)
{
    Campaign({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    struct Case {
        float move;
        bool chooses;
    };
    // Moves of 0 and 2 units count as a tap, and 60 counts as a drag. The tap distance itself lies
    // somewhere between and is not pinned down by this test.
    for (const Case& c : {Case{0.0f, true}, Case{2.0f, true}, Case{60.0f, false}}) {
        SCOPED_TRACE(c.move);
        // Each case opens its own list, so the choice starts at G0S0 again and a row chosen in the
        // case before cannot affect the result.
        LoLoadScenarioProgression* list = OpenList(0);
        ASSERT_NE(list, nullptr);
        GUIButtonFrame* row = list->FindButton(5, 0);   // a locked park of the first group
        ASSERT_NE(row, nullptr);
        Frame();
        const Vector2 at = Centre(row);
        const int touch = Touch(at.x, at.y);
        Frame();
        // The finger travels to the left in six equal steps with a frame after each, so the 60
        // unit case moves 10 units per frame and the list sees a drag, not one jump.
        for (int step = 1; step <= 6; ++step) {
            MoveTouch(touch, at.x - c.move * static_cast<float>(step) / 6.0f, at.y);
            Frame();
        }
        Lift(touch);
        Frames(2);
        EXPECT_EQ(row->GetToggleState(), c.chooses);
        // Exactly one of the two rows may be toggled. After a drag the first park must still be
        // chosen, not merely the pressed row left alone.
        EXPECT_EQ(list->FindButton(0, 0)->GetToggleState(), !c.chooses);
        EXPECT_EQ(TextOf(list->GetNameText()), c.chooses ? "G0S5" : "G0S0");
        list->CloseNow();
        Frames(2);
    }
}

// The first two groups show whole side by side; the third waits beyond
// the view's edge until the list is scrolled.
TEST_F(LoScenarioSelectionTest, TheFirstTwoGroupsShowWholeSideBySide)
{
    Campaign({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    LoLoadScenarioProgression* list = OpenList(0);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->GetGroupView(), nullptr);
    Frames(10);
    Vector2 view[2];
    // In x, element 0 is the left edge and element 1 the right edge. The columns and buttons below
    // are read in the same way, so their edges compare directly with the view's.
    list->GetGroupView()->GetBounds(view[0], view[1], false);
    for (int g = 0; g < 3; ++g) {
        ASSERT_NE(list->GetColumn(g), nullptr) << g;
        Vector2 column[2];
        list->GetColumn(g)->GetBounds(column[0], column[1], false);
        if (g < 2) {
            EXPECT_GE(column[0].x, view[0].x) << g;
            EXPECT_LE(column[1].x, view[1].x) << g;
            // The column's own box is not enough, as a button could reach past it. The right edge
            // of the group's first button is therefore checked against the view too.
            GUIButtonFrame* first = list->FindButton(g * 10, g);
            ASSERT_NE(first, nullptr) << g;
            Vector2 button[2];
            first->GetBounds(button[0], button[1], false);
            EXPECT_LE(button[1].x, view[1].x) << g;
        } else {
            // The third column has to begin at or past the view's right edge, so not even a strip
            // of it may show before scrolling.
            EXPECT_GE(column[0].x, view[1].x) << g;
        }
    }
}

// Each group's name, the longest too, stays clear of its ring: no drawn
// letter's box meets a segment's box of the full dark ring.
TEST_F(LoScenarioSelectionTest, AGroupsNameStaysClearOfItsRing)
{
    Campaign({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    LoLoadScenarioProgression* list = OpenList(0);
    ASSERT_NE(list, nullptr);
    Frames(10);
    // A box that grows around the points added to it. It starts inside out, with its minimum at
    // 1e9 and its maximum at -1e9, so the first point sets all four edges and a box without points
    // meets nothing.
    struct Box {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        void Add(float x, float y)
        {
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
        // The comparisons are strict, so boxes that only share an edge do not count as meeting.
        bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    for (int g = 0; g < 10; ++g) {
        SCOPED_TRACE(g);
        GUIText* name = list->GetGroupName(g);
        GUICircularBar* ring = list->GetRingBack(g);
        ASSERT_NE(name, nullptr);
        ASSERT_NE(ring, nullptr);
        // Without this check a name with no built vertices would run the letter loop zero times
        // and the test would pass without comparing anything.
        ASSERT_GT(name->GetVertexCount(), 0) << name->GetText();
        // The full ring has 24 segments of six vertices, 144 in all. The segment loop below reads
        // exactly that many, so a smaller buffer must stop the test here.
        ASSERT_EQ(ring->GetBuiltVertexCount(), 24 * 6);
        const float* letters = name->GetWorldVertices();
        const float* segments = ring->GetSegmentVertices();
        // Six vertices make one letter and each vertex is two floats, so a letter takes 12 floats.
        // Letter 2 starts at float 24, and its vertex 1 is floats 26 and 27. The segments are laid
        // out the same way.
        for (int l = 0; l < name->GetVertexCount() / 6; ++l) {
            Box letter;
            for (int i = 0; i < 6; ++i)
                letter.Add(letters[12 * l + 2 * i], letters[12 * l + 2 * i + 1]);
            for (int k = 0; k < 24; ++k) {
                Box segment;
                for (int i = 0; i < 6; ++i)
                    segment.Add(segments[12 * k + 2 * i], segments[12 * k + 2 * i + 1]);
                EXPECT_FALSE(letter.Meets(segment)) << name->GetText() << ": letter " << l << ", segment " << k;
            }
        }
    }
}

// The ring fills in proportion to the completed scenarios: 10 of 10 gives all 24 segments, and 5
// of 10 gives 24 * 5 / 10 = 12. The tick belongs to a full group only, so group 1 must go without
// it.
TEST_F(LoScenarioSelectionTest, AHalfCompletedGroupShowsAHalfRingAndNoTickAlsoAfterTheToggleTwice)
{
    Campaign({10, 5, 0, 0, 0, 0, 0, 0, 0, 0});
    LoLoadScenarioProgression* list = OpenList(0);
    ASSERT_NE(list, nullptr);
    // The checks run three times: on the fresh list and after each of two trips to the other
    // scenarios and back. The break leaves the last round after its checks. The rings are fetched
    // anew in each round instead of being kept across a toggle.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NE(list->GetProgressRing(0), nullptr);
        ASSERT_NE(list->GetProgressRing(1), nullptr);
        EXPECT_EQ(list->GetProgressRing(0)->GetSegmentCount(), 24);
        EXPECT_TRUE(Drawn(list->GetCompletedTick(0)));
        EXPECT_EQ(list->GetProgressRing(1)->GetSegmentCount(), 12);
        EXPECT_FALSE(Drawn(list->GetCompletedTick(1)));
        if (round == 2)
            break;
        // Twice over: to the other scenarios and back to the groups.
        ClickObject(list->GetToggle());
        EXPECT_EQ(list->GetViewMode(), kScenarioViewCategories);
        ClickObject(list->GetToggle());
        EXPECT_EQ(list->GetViewMode(), kScenarioViewGroups);
        Frame();
    }
}

TEST_F(LoScenarioSelectionTest, TheCompletionRecordNamesThePlayerOrSaysCompleted)
{
    Campaign({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ScenarioRecord named{};
    named.completionTime = 1767268800;   // 1 January 2026, midday UTC
    named.score = 1234560;
    std::snprintf(named.playerName, sizeof named.playerName, "%s", "Wren");
    ScenarioRecord nameless = named;
    // An empty player name is what selects the plain completed text, without "by" and a name. The
    // rest of the record is the same as the named one.
    nameless.playerName[0] = '\0';
    front->records = {named, nameless};
    front->groups[0][0].completed = 1;
    // recordIndex is the position in front->records, so scenario 0 shows the named record and
    // scenario 1 the nameless one. The entries are changed after Campaign, which would otherwise
    // clear them.
    front->groups[0][0].recordIndex = 0;
    front->groups[0][1].completed = 1;
    front->groups[0][1].recordIndex = 1;
    LoLoadScenarioProgression* list = OpenList(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(TextOf(list->GetCompletedBy()), Text("HUD_LOADSAVE_COMPLETED_BY") + " Wren!");
    const std::time_t when = 1767268800;
    std::tm local{};
    // The expected date is worked out in local time, as the list shows it, so the test holds in
    // whatever time zone it runs.
    localtime_r(&when, &local);
    // tm_mon counts from 0, so January uses the text HUD_DATE_MONTH0, and tm_year counts from
    // 1900, so 126 becomes 2026.
    EXPECT_EQ(TextOf(list->GetCompletedOn()), Text("HUD_LOADSAVE_ON") + " " + std::to_string(local.tm_mday) + " " +
                                                  Text(("HUD_DATE_MONTH" + std::to_string(local.tm_mon)).c_str()) +
                                                  " " + std::to_string(local.tm_year + 1900));
    char money[64];
    // The company value is the record's score. The expected text comes from FormatMoneyWhole, so
    // the test does not depend on the currency format.
    FormatMoneyWhole(money, sizeof money, 1234560);
    EXPECT_EQ(TextOf(list->GetCompanyValue()), Text("HUD_LOADSAVE_WITH_COMPANY_VALUE") + " " + money);
    ClickObject(list->FindButton(1, 0));
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_EQ(TextOf(list->GetCompletedBy()), Text("HUD_LOADSAVE_COMPLETED"));
    EXPECT_TRUE(list->FindButton(1, 0)->GetToggleState());
    EXPECT_FALSE(list->FindButton(0, 0)->GetToggleState());
    // Scenario 2 is open but not completed. Its empty texts show that the panel clears what the
    // record before it had written.
    ClickObject(list->FindButton(2, 0));
    EXPECT_EQ(TextOf(list->GetCompletedBy()), "");
    EXPECT_EQ(TextOf(list->GetCompanyValue()), "");
}

TEST_F(LoScenarioSelectionTest, ALockedScenarioShowsItsNameAGreyPreviewTheLockAndWhatOpensIt)
{
    Campaign({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Locking every entry of group 0 by hand makes the whole group locked, although Campaign had
    // opened three. That is why the group text is expected below, and not the scenario text that a
    // locked park gets in a group with open ones.
    for (ScenarioListEntry& entry : front->groups[0])
        entry.unlocked = 0;
    front->groups[0][0].brand = 1;
    LoLoadScenarioProgression* list = OpenList(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(TextOf(list->GetNameText()), "G0S0");
    EXPECT_EQ(TextOf(list->GetDescription()), Text("HUD_LOADSAVE_LOCKED_GROUP"));
    EXPECT_EQ(TextOf(list->GetObjectiveHeading()), "");
    EXPECT_EQ(TextOf(list->GetObjectiveText()), "");
    EXPECT_TRUE(Drawn(list->GetLockOverlay()));
    EXPECT_TRUE(Drawn(list->GetBrandBadge()));
    // The whole vector is compared, so exactly one preview may have been requested, and that one
    // in grey.
    EXPECT_EQ(front->previews, (std::vector<std::string>{"G0S0.sea grey"}));
    // It is not started: Play is off, and a release that reaches it anyway
    // leaves the list open.
    Frame();
    EXPECT_FALSE(list->GetPlayButton()->IsEnabled());
    Post(list->GetPlayButton());
    Frames(3);
    EXPECT_EQ(Open<LoLoadScenarioProgression>(kLayoutLoadScenarioProgression), list);
    EXPECT_EQ(front->loaded, "");
}

TEST_F(LoScenarioSelectionTest, APackListsOnlyItsScenariosByCategoryWithoutAToggle)
{
    // The index into front->folders is the category and the entry's pack field says which pack it
    // belongs to. Pack 1 is placed second in both folders, behind an entry that must be left out,
    // so that button numbers and positions differ.
    front->folders[0] = {Scenario("Plain Meadow", true), Scenario("Pack Pier", true)};
    front->folders[0][1].pack = 1;
    front->folders[2] = {Scenario("Other Pack Dunes", true), Scenario("Pack Peaks", true, true)};
    front->folders[2][0].pack = 2;
    front->folders[2][1].pack = 1;
    LoLoadScenarioProgression* list = OpenList(1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetToggle(), nullptr);
    EXPECT_EQ(list->GetViewMode(), kScenarioViewCategories);
    EXPECT_EQ(list->GetLayoutArgument(), 1);
    EXPECT_EQ(TextOf(list->GetTitle()),
              Text("HUD_LOADSAVE_LOAD_SCENARIO") + " - " + Text("HUD_LOADSAVE_FIRST_PACK"));
    // Two of the four entries belong to pack 1. "Plain Meadow" has pack 0 and "Other Pack Dunes"
    // has pack 2, so neither gets a button.
    EXPECT_EQ(list->GetButtonCount(), 2);
    ASSERT_NE(list->FindButton(0, 0), nullptr);
    // Button numbers count the listed scenarios across the categories, so the second one listed is
    // button 1 although it sits in category 2.
    ASSERT_NE(list->FindButton(1, 2), nullptr);
    EXPECT_EQ(std::string(list->FindButton(0, 0)->GetLabel()->GetText()), "Pack Pier");
    EXPECT_EQ(std::string(list->FindButton(1, 2)->GetLabel()->GetText()), "Pack Peaks");
    // The completed one is marked; no pack scenario carries a lock.
    EXPECT_NE(list->FindButton(1, 2)->FindChild(kScenarioDoneMark, false), nullptr);
    EXPECT_EQ(list->FindButton(0, 0)->FindChild(kScenarioDoneMark, false), nullptr);
    EXPECT_EQ(list->FindButton(0, 0)->FindChild(kScenarioLockMark, false), nullptr);
    // The first listed one is chosen: position 1 of category 0.
    EXPECT_EQ(list->GetSelectedList(), 0);
    // The selection is the position in the folder and not the button number. "Plain Meadow" keeps
    // position 0 without being listed, so button 0 stands for position 1.
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_EQ(TextOf(list->GetNameText()), "Pack Pier");
    ClickObject(list->FindButton(1, 2));
    EXPECT_EQ(TextOf(list->GetNameText()), "Pack Peaks");
}

TEST_F(LoScenarioSelectionTest, AnEmptyListKeepsTheInvitationAndPlayOff)
{
    // No folder is filled, so the second pack has nothing to list and no first scenario can be
    // chosen.
    LoLoadScenarioProgression* list = OpenList(2);
    ASSERT_NE(list, nullptr);
    Frame();
    EXPECT_EQ(list->GetButtonCount(), 0);
    EXPECT_EQ(TextOf(list->GetDescription()), Text("HUD_LOADSAVE_SELECT_A_SCENARIO"));
    EXPECT_FALSE(list->GetPlayButton()->IsEnabled());
}

// The toggle to the other scenarios when none is listed there: the park
// chosen in the groups is chosen no more, the panel invites a choice and Play
// is off; back in the groups the first park is chosen again.
TEST_F(LoScenarioSelectionTest, TheOtherScenariosWithNoneListedChooseNothingAndPlayIsOff)
{
    Campaign({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    LoLoadScenarioProgression* list = OpenList(0);
    ASSERT_NE(list, nullptr);
    Frame();
    EXPECT_TRUE(list->GetPlayButton()->IsEnabled());
    ClickObject(list->GetToggle());
    Frame();
    EXPECT_EQ(list->GetViewMode(), kScenarioViewCategories);
    EXPECT_EQ(list->GetButtonCount(), 0);
    // -1 means that nothing is chosen. The toggle must reset the selection, or Play could still
    // start the park picked in the groups.
    EXPECT_EQ(list->GetSelection(), -1);
    EXPECT_EQ(TextOf(list->GetDescription()), Text("HUD_LOADSAVE_SELECT_A_SCENARIO"));
    EXPECT_EQ(TextOf(list->GetNameText()), "");
    EXPECT_EQ(TextOf(list->GetObjectiveHeading()), "");
    EXPECT_FALSE(list->GetPlayButton()->IsEnabled());
    ClickObject(list->GetPlayButton());
    Frames(3);
    EXPECT_EQ(front->loaded, "");
    ClickObject(list->GetToggle());
    Frame();
    // Returning to the groups makes the same first choice as opening the list does, and with it
    // Play is enabled again.
    EXPECT_EQ(list->GetSelection(), 0);
    EXPECT_EQ(TextOf(list->GetNameText()), "G0S0");
    EXPECT_TRUE(list->GetPlayButton()->IsEnabled());
}

TEST_F(LoScenarioSelectionTest, AMissingScenarioIsLoggedAndPlayStaysOff)
{
    // Campaign is not called, so the list finds no scenario 0 in group 0 to choose at the start.
    // The log is cleared first, so the message can only come from what follows.
    log.Clear();
    LoLoadScenarioProgression* list = OpenList(0);
    ASSERT_NE(list, nullptr);
    Frame();
    EXPECT_TRUE(log.Contains("LoLoadScenario ERROR Scenario not found 0, Group 0"));
    EXPECT_EQ(list->GetSelection(), -1);
    EXPECT_FALSE(list->GetPlayButton()->IsEnabled());
}

TEST_F(LoScenarioSelectionTest, ButtonsBeyondTheTableAreNotMade)
{
    // Six more scenarios are added than there are buttons. The checks probe both ends of the
    // surplus: number kScenarioButtons is the first without a button and kScenarioButtons + 5 is
    // the last.
    for (int i = 0; i < kScenarioButtons + 6; ++i) {
        front->folders[0].push_back(Scenario("Extra " + std::to_string(i), true));
        // The documents folder marks the entry as the player's own. Without it these entries,
        // which are in no pack, would not be listed at all and the cap would not be reached.
        front->folders[0].back().folder = kFileFolderDocuments;
    }
    LoLoadScenarioProgression* list = OpenList(3);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->FindButton(0, 0), nullptr);
    EXPECT_EQ(list->FindButton(kScenarioButtons, 0), nullptr);
    EXPECT_EQ(list->FindButton(kScenarioButtons + 5, 0), nullptr);
}

// The title park and the landscape lie in the game's data folder in no pack:
// they are not listed, least of all as the player's own.
TEST_F(LoScenarioSelectionTest, TheGamesOwnFilesOutsideThePacksAreNotListed)
{
    // Scenario leaves folder and pack at zero, which makes the first and last entries the game's
    // own files outside the packs. Only the middle one is moved to the documents folder on the
    // next line.
    front->folders[4] = {Scenario("Title Vale", true), Scenario("Own Meadow", true), Scenario("Flat Landscape", true)};
    front->folders[4][1].folder = kFileFolderDocuments;
    front->folders[2] = {Scenario("Pack Dunes", true)};
    front->folders[2][0].pack = 1;
    LoLoadScenarioProgression* list = OpenList(3);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetButtonCount(), 2);
    // Categories are listed in the order of their index, so the pack scenario in folder 2 gets
    // button 0 and the player's own in folder 4 gets button 1, although folder 4 was filled first.
    ASSERT_NE(list->FindButton(0, 2), nullptr);
    ASSERT_NE(list->FindButton(1, 4), nullptr);
    EXPECT_EQ(std::string(list->FindButton(0, 2)->GetLabel()->GetText()), "Pack Dunes");
    EXPECT_EQ(std::string(list->FindButton(1, 4)->GetLabel()->GetText()), "Own Meadow");
}

TEST_F(LoScenarioSelectionTest, PlayHandsTheScenarioToTheFrontEnd)
{
    Campaign({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    LoLoadScenarioProgression* list = OpenList(0);
    ASSERT_NE(list, nullptr);
    // Button 12 is position 2 of group 1, as 12 = 1 * 10 + 2, and it is one of the three open
    // there. Its file is therefore "G1S2.sea".
    ClickObject(list->FindButton(12, 1));
    EXPECT_EQ(list->GetSelectedList(), 1);
    EXPECT_EQ(list->GetSelection(), 2);
    ClickObject(list->GetPlayButton());
    Frames(3);
    // A successful start closes the list, so the pointer in list must not be used from here on.
    EXPECT_EQ(Open<LoLoadScenarioProgression>(kLayoutLoadScenarioProgression), nullptr);
    EXPECT_EQ(front->loaded, "G1S2.sea");
    EXPECT_EQ(front->GetStatus()->state, kTarnelStateScenarioLoading);
}

TEST_F(LoScenarioSelectionTest, TheMenuOpensTheCampaignAndClosingTheListBringsTheMenuBack)
{
    Campaign({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    NoHints();
    hud->ShowFrontend();
    hud->GetFrontend()->ResetTitle();
    Frame();
    auto* menu = Open<LoMainMenu>(kLayoutMainMenu);
    ASSERT_NE(menu, nullptr);
    // The start button must open the list with argument 0, the campaign, which the layout argument
    // below confirms.
    Post(menu->GetStartButton());
    Frame();
    auto* list = Open<LoLoadScenarioProgression>(kLayoutLoadScenarioProgression);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetLayoutArgument(), 0);
    // Closing the list brings the menu back.
    Post(list->GetCloseButton());
    // The menu returns only after the list has gone, so several frames run before both are
    // checked.
    Frames(30);
    EXPECT_EQ(Open<LoLoadScenarioProgression>(kLayoutLoadScenarioProgression), nullptr);
    EXPECT_NE(Open<LoMainMenu>(kLayoutMainMenu), nullptr);
}

TEST_F(LoScenarioSelectionTest, ANewScreenSizeGivesANewWindowWithTheSameMode)
{
    LoLoadScenarioProgression* list = OpenList(2);
    ASSERT_NE(list, nullptr);
    hud->OnResize(640, 400);
    Frame();
    auto* again = Open<LoLoadScenarioProgression>(kLayoutLoadScenarioProgression);
    ASSERT_NE(again, nullptr);
    // The resize replaces the window instead of adjusting it. The old pointer is only compared
    // here, and everything else is read through the new one.
    EXPECT_NE(again, list);
    EXPECT_EQ(again->GetLayoutArgument(), 2);
    // A count of one shows that the old window was removed and not left beneath the new one.
    EXPECT_EQ(OpenCount(kLayoutLoadScenarioProgression), 1);
}

TEST_F(LoScenarioSelectionTest, APackButtonDoesNothingWhileAListIsOpen)
{
    NoHints();
    hud->ShowFrontend();
    hud->GetFrontend()->ResetTitle();
    Frame();
    auto* menu = Open<LoMainMenu>(kLayoutMainMenu);
    ASSERT_NE(menu, nullptr);
    // The list is opened directly, and not through the menu, so that the menu stays open beneath
    // it and its pack buttons can still be posted to.
    layouts().CreateWithArg(kLayoutLoadScenarioProgression, 2, false);
    Frame();
    auto* list = Open<LoLoadScenarioProgression>(kLayoutLoadScenarioProgression);
    ASSERT_NE(list, nullptr);
    Post(menu->GetFirstPackButton());
    Post(menu->GetSecondPackButton());
    EXPECT_EQ(Open<LoLoadScenarioProgression>(kLayoutLoadScenarioProgression), list);
    EXPECT_EQ(OpenCount(kLayoutLoadScenarioProgression), 1);
    // The argument still being 2 rules out that the first pack's button, whose list has argument
    // 1, changed the open list.
    EXPECT_EQ(list->GetLayoutArgument(), 2);
    EXPECT_EQ(Open<LoMainMenu>(kLayoutMainMenu), menu);
}

// Play on a scenario file the start would refuse (damaged, or using an object
// that cannot be loaded): the list says why at once and stays, and nothing is
// started, so the park behind it stays.
TEST_F(LoScenarioSelectionTest, PlayOnAFileTheStartWouldRefuseSaysWhyAndStartsNothing)
{
    const struct {
        bool object;
        std::string told;
    } cases[] = {
        {false, Text("HUD_ERROR_LOADSAVE_CANNOTOPENSCENARIOFILE") + " It is damaged."},
        {true, Text("HUD_ERROR_LOADSAVE_SCENARIOUSESMISSINGPLUGINOBJECT") + ": TEAPOT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        Campaign({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        // Both fakes are emptied in each round. Otherwise the damaged file of the first case would
        // still be refused in the second, and the wrong reason would be told.
        front->damagedFiles.clear();
        front->missingObjects.clear();
        if (c.object)
            front->missingObjects["G0S0.sea"] = "TEAPOT";
        else
            front->damagedFiles = {"G0S0.sea"};
        // Cleared so that the comparison below proves exactly one check in this round, made for a
        // scenario.
        front->checkedKinds.clear();
        LoLoadScenarioProgression* list = OpenList(0);
        ASSERT_NE(list, nullptr);
        Frame();
        // Play is enabled even for a file that will be refused, because the refusal comes only
        // when Play is pressed and not when the scenario is chosen.
        ASSERT_TRUE(list->GetPlayButton()->IsEnabled());
        Post(list->GetPlayButton());
        Frames(3);
        EXPECT_EQ(front->checkedKinds, std::vector<FileLoadKind>{FileLoadKind::Scenario});
        auto* message = Open<LoDialog>(kLayoutDialog);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(std::string(message->GetText()->GetText()), c.told);
        EXPECT_EQ(Open<LoLoadScenarioProgression>(kLayoutLoadScenarioProgression), list);
        EXPECT_EQ(front->loaded, "");
        // The message and the list both stay open after a refusal, so they are closed here to let
        // the next case start with a fresh list.
        layouts().CloseType(kLayoutDialog);
        layouts().CloseType(kLayoutLoadScenarioProgression);
        Frames(3);
    }
}
