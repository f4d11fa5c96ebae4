/*
 * Drives GameCommandExecute with a scripted handler and checks what it returns, books and reports.
 * A test fills g_script with costs and errors and issues command 2; RecordingCommand then runs as
 * a query and, if the apply bit is set and the query succeeded, again as an apply. It answers from
 * the script and notes each pass in g_script.passes, while the outcome also shows in globals such
 * as g_iParkCash, g_uErrorMessageId and g_szCommandError. Since this state is shared, the
 * fixture's SetUp has to run before each scripted case. The plain TEST cases check the command
 * table and the text formatter without that handler.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/park/finance.h"
#include "core/park_state.h"
#include "core/text/text_format.h"

namespace {
// GameCommandInstallTestHandler refuses the slot of a real command, so this has to be one of the
// spare numbers listed in the table test below.
constexpr int kTestCommand = 2; // a number without a command
constexpr uint16_t kTitle = 1000;
constexpr uint8_t kCategory = 3;

// A command whose passes do what the test sets and note what they saw.
struct Pass {
    GameCommandFlags flags;
    uint8_t nesting;
    // Run passes 5 here, so another value would mean the arguments were shifted on their way to
    // the handler.
    int32_t a;
};
struct Script {
    int32_t queryCost = 0;
    int32_t applyCost = 0;
    uint16_t queryError = kTextIdNone; // set with a failing query cost (none: left as it is)
    uint16_t applyError = kTextIdNone;
    // The outermost pass issues the command again (at nesting 2 the handler
    // answers with nestedCost) with these flags; its result lands in nestedResult.
    bool nest = false;
    GameCommandFlags nestedFlags = 0;
    int32_t nestedCost = 0;
    uint16_t nestedError = kTextIdNone;
    // Holds only the latest nested result: an outer apply pass that nests overwrites what the
    // outer query pass stored.
    int32_t nestedResult = 0;
    uint32_t commandFlagsAfterNested = 0;
    char errorTextDuringNested[kCommandErrorSize] = {};
    std::vector<Pass> passes;
};
Script g_script;

void RecordingCommand(int32_t, int32_t, GameCommandFlags flags, int32_t a, int32_t, int32_t, int32_t, int32_t* cost,
                      int32_t* extra1, int32_t*)
{
    Script& s = g_script;
    // Recorded before any nested command is issued, so passes lists the handler calls in order of
    // entry: an outer pass comes before the nested passes it causes.
    s.passes.push_back({flags, g_bCommandNesting, a});
    // The booking takes its category from this global, which is how the apply test can expect the
    // cost under kCategory.
    g_bExpenditureCategory = kCategory;
    // Stops the recursion: without this early return a nested pass would reach the nest branch and
    // issue the command again without end.
    if (g_bCommandNesting >= 2) {
        *cost = s.nestedCost;
        if (s.nestedCost == g_iMoneyFail)
            g_uErrorMessageId = s.nestedError;
        return;
    }
    if (s.nest) {
        s.nestedResult = GameCommandExecute(kTestCommand, 0, 0, s.nestedFlags, 0, 0, 0, 0);
        s.commandFlagsAfterNested = g_uCommandFlags;
        // Copied while the outer handler is still running, before a failure of the outer command
        // can write its own text into the buffer.
        std::memcpy(s.errorTextDuringNested, g_szCommandError, sizeof s.errorTextDuringNested);
    }
    // The same function serves both passes, and only the apply bit tells them apart.
    bool apply = (flags & kCommandFlagApply) != 0;
    *cost = apply ? s.applyCost : s.queryCost;
    uint16_t error = apply ? s.applyError : s.queryError;
    // With kTextIdNone the global keeps its value, which lets a failing outer pass hand on the
    // reason a nested command left there.
    if (*cost == g_iMoneyFail && error != kTextIdNone)
        g_uErrorMessageId = error;
    if (extra1 != nullptr)
        *extra1 = 77;
}

class GameCommand : public ::testing::Test {
protected:
    // Besides the framework's call before each test, the table-driven tests call this by hand for
    // each case, so that cash, script and error state from one case cannot leak into the next.
    void SetUp() override
    {
        g_script = Script{};
        ASSERT_TRUE(GameCommandInstallTestHandler(kTestCommand, RecordingCommand));
        g_bScreenMode = kScreenModePark;
        g_bCommandNesting = 0;
        g_uParkFlags = 0;
        // The baseline for the cash checks: a cost of 150 leaves 250, and a cost of 500 is more
        // than the park can pay.
        g_iParkCash = 400;
        std::memset(g_ParkState.expenditure, 0, sizeof g_ParkState.expenditure);
        g_ParkState.dayIncome = 0;
        std::memset(&g_aTextArgs, 0, sizeof g_aTextArgs);
        // A leftover text, so that a later check for an empty string proves the buffer was cleared
        // and not merely never written.
        std::strcpy(g_szCommandError, "stale");
        g_uErrorTitleId = kTitle;
        // Starts with an empty queue and holds requests back, so a test can count the refreshes a
        // command asked for.
        ScreenRefreshBatchBegin();
    }
    // The table tests expect GameCommandNoOp in this slot, so the recording handler must not
    // outlast the test.
    void TearDown() override { GameCommandInstallTestHandler(kTestCommand, nullptr); }

    // The arguments are all different and nonzero, which makes a swapped or dropped one visible in
    // the recorded pass.
    static int32_t Run(GameCommandFlags flags, int32_t* extra1 = nullptr)
    {
        return GameCommandExecute(kTestCommand, 32, 64, flags, 5, 6, 7, 8, extra1, nullptr);
    }
    static int32_t TextArg0()
    {
        int32_t value;
        // Copying the bytes reads the number without assuming that the byte buffer is aligned for
        // an int32_t.
        std::memcpy(&value, g_aTextArgs.bytes, sizeof value);
        return value;
    }
};
} // namespace

// ---- The table -------------------------------------------------------------------------

TEST(GameCommandTable, FiftyEightHandlersAndSpareSlots)
{
    // Spare slots hold GameCommandNoOp and not null, so a lookup inside the table yields a
    // callable handler; only numbers outside it, such as 58 and -1, give null.
    const int spare[] = {2, 5, 10, 16, 22, 28, 30, 33, 39, 40, 46, 52, 53, 54, 55};
    for (int command = 0; command < kGameCommandCount; ++command) {
        ASSERT_NE(GameCommandGetHandler(command), nullptr) << command;
        bool isSpare = std::find(std::begin(spare), std::end(spare), command) != std::end(spare);
        EXPECT_EQ(GameCommandGetHandler(command) == GameCommandNoOp, isSpare) << command;
    }
    EXPECT_EQ(GameCommandGetHandler(58), nullptr);
    EXPECT_EQ(GameCommandGetHandler(-1), nullptr);
    EXPECT_FALSE(GameCommandInstallTestHandler(1, GameCommandNoOp)); // a real command's slot
}

TEST(GameCommandTable, StaffCommandsRefuseWhatIsNotThere)
{
    // Hiring a type past the four, firing or setting a staff member who is not there.
    g_bCommandNesting = 0;
    g_uErrorTitleId = kTitle;
    for (int command : {29, 31, 32}) {
        EXPECT_EQ(GameCommandExecute(command, 0, 0, kCommandFlagApply, 0xFFFF, 0, 0, 0), g_iMoneyFail) << command;
        EXPECT_EQ(g_bCommandNesting, 0) << command;
    }
}

TEST(GameCommandTable, NoCommandFailsSilentlyAndClearsTheExtras)
{
    g_bCommandNesting = 0;
    int32_t extra1 = 5;
    int32_t extra2 = 6;
    // Both extras start nonzero, so the zeros below must have been written by the call although no
    // command stands behind the number.
    EXPECT_EQ(GameCommandExecute(2, 0, 0, kCommandFlagApply, 0, 0, 0, 0, &extra1, &extra2), g_iMoneyFail);
    EXPECT_EQ(extra1, 0);
    EXPECT_EQ(extra2, 0);
    EXPECT_EQ(g_uErrorMessageId, kTextIdNone);
    EXPECT_STREQ(g_szCommandError, "");
    EXPECT_EQ(g_bCommandNesting, 0);
}

TEST(GameCommandTable, NumbersOutsideTheTableTouchNothing)
{
    // Unlike a spare slot, a number outside the table is turned away before any state changes: the
    // extra stays 9, and the old error and flags survive.
    for (int command : {58, 255, -1}) {
        g_bCommandNesting = 0;
        g_uErrorMessageId = 1234;
        g_uCommandFlags = 0x55;
        int32_t extra = 9;
        EXPECT_EQ(GameCommandExecute(command, 0, 0, kCommandFlagApply, 0, 0, 0, 0, &extra), g_iMoneyFail);
        EXPECT_EQ(extra, 9);
        EXPECT_EQ(g_uErrorMessageId, 1234);
        EXPECT_EQ(g_uCommandFlags, 0x55u);
        EXPECT_EQ(g_bCommandNesting, 0);
    }
}

// ---- Query, apply and booking ----------------------------------------------------------

TEST_F(GameCommand, QueryAloneChecksAndBooksNothing)
{
    g_script.queryCost = 150;
    EXPECT_EQ(Run(0), 150);
    // One recorded pass shows that without the apply bit the handler is asked for the cost and not
    // called again.
    ASSERT_EQ(g_script.passes.size(), 1u);
    EXPECT_EQ(g_script.passes[0].flags, 0);
    EXPECT_EQ(g_script.passes[0].nesting, 1);
    EXPECT_EQ(g_script.passes[0].a, 5);
    EXPECT_EQ(g_iCommandCost, 150);
    EXPECT_EQ(g_iParkCash, 400);
    EXPECT_EQ(g_bCommandNesting, 0);
}

TEST_F(GameCommand, ApplyRunsQueryThenApplyAndBooksInTheHandlersCategory)
{
    g_script.queryCost = 150;
    g_script.applyCost = 150;
    int32_t extra = 0;
    EXPECT_EQ(Run(kCommandFlagApply | kCommandFlagGhost, &extra), 150);
    ASSERT_EQ(g_script.passes.size(), 2u);
    EXPECT_EQ(g_script.passes[0].flags, kCommandFlagGhost); // query without the apply bit
    EXPECT_EQ(g_script.passes[1].flags, kCommandFlagApply | kCommandFlagGhost);
    EXPECT_EQ(extra, 77);
    EXPECT_EQ(g_iParkCash, 250);
    // Expenses are stored as negative amounts: a cost of 150 lowers cash from 400 to 250 and adds
    // -150 to both the category and the day's income.
    EXPECT_EQ(g_ParkState.expenditure[0][kCategory], -150);
    EXPECT_EQ(g_ParkState.dayIncome, -150);
    EXPECT_EQ(g_bCommandNesting, 0);
    EXPECT_EQ(g_uErrorMessageId, kTextIdNone);
    ASSERT_EQ(g_RefreshQueue.count, 1); // the finance windows
    EXPECT_EQ(g_RefreshQueue.requests[0].kind, kRefreshFinance);
}

TEST_F(GameCommand, TheLargerMagnitudeOfQueryAndApplyIsBooked)
{
    struct Case {
        int32_t query;
        int32_t apply;
        int32_t booked;
    };
    // The amount with the larger absolute value wins, whichever pass gave it: for -100 and -200
    // the result is -200, and cash rises from 1000 to 1200.
    const Case cases[] = {
        {500, 300, 500},   // a smaller apply cost keeps the query's
        {-100, -200, -200}, // a larger refund is taken
        {300, 500, 500},
        {-200, -100, -200},
        {0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        // Raised from the fixture's 400, because a cost of 500 would otherwise fail the
        // affordability test.
        g_iParkCash = 1000;
        g_script.queryCost = c.query;
        g_script.applyCost = c.apply;
        EXPECT_EQ(Run(kCommandFlagApply), c.booked) << c.query << " " << c.apply;
        EXPECT_EQ(g_iParkCash, 1000 - c.booked) << c.query << " " << c.apply;
        // g_iCommandCost keeps the query's figure even when the apply figure is the one booked, as
        // with 300 and 500.
        EXPECT_EQ(g_iCommandCost, c.query);
    }
}

// ---- Free modes and affordability ----------------------------------------------------

TEST_F(GameCommand, AffordabilityAndFreeFlags)
{
    struct Case {
        GameCommandFlags flags;
        int32_t cost;
        uint32_t parkFlags;
        int32_t result;
        int32_t cashAfter;
        uint16_t error;
    };
    const int32_t fail = kMoneyFail;
    // Cash is 400 in each row. Bit 0x01 applies, 0x04 skips the affordability test but still
    // books, and 0x20 skips both. So 500 with 0x05 leaves 400 - 500 = -100, while with 0x21 cash
    // stays at 400.
    const Case cases[] = {
        {0x00, 500, 0, fail, 400, kTextIdCannotAfford},
        {0x01, 500, 0, fail, 400, kTextIdCannotAfford},
        {0x04, 500, 0, 500, 400, kTextIdNone},   // query without the test
        {0x20, 500, 0, 500, 400, kTextIdNone},
        {0x05, 500, 0, 500, -100, kTextIdNone},  // booked without the test
        {0x21, 500, 0, 500, 400, kTextIdNone},   // free: nothing booked
        {0x01, 400, 0, 400, 0, kTextIdNone},     // exactly affordable
        {0x01, -500, 0, -500, 900, kTextIdNone}, // income needs no money
        {0x01, 100, kParkFlagNoMoneySpending, fail, 400, kTextIdCannotAfford},
        {0x01, 0, kParkFlagNoMoneySpending, 0, 400, kTextIdNone},
    };
    for (const Case& c : cases) {
        SetUp();
        g_uParkFlags = c.parkFlags;
        g_script.queryCost = c.cost;
        g_script.applyCost = c.cost;
        EXPECT_EQ(Run(c.flags), c.result) << int(c.flags) << " " << c.cost;
        EXPECT_EQ(g_iParkCash, c.cashAfter) << int(c.flags) << " " << c.cost;
        EXPECT_EQ(g_uErrorMessageId, c.error) << int(c.flags) << " " << c.cost;
        EXPECT_EQ(g_bCommandNesting, 0);
        if (c.result == fail) {
            // The money test comes between the passes, so an unaffordable command never reaches
            // its apply pass.
            EXPECT_EQ(g_script.passes.size(), 1u); // nothing applied
            EXPECT_EQ(TextArg0(), c.cost);          // the amount for the reason text
            EXPECT_STREQ(g_szCommandError, "\n");   // title, line break, reason
        }
    }
}

TEST_F(GameCommand, EditorModesMakeEveryCommandFree)
{
    for (uint8_t mode : {kScreenModeScenarioEditor, kScreenModeTrackDesigner, kScreenModeTrackDesignsManager,
                         uint8_t{20}}) {
        SetUp();
        g_bScreenMode = mode;
        g_script.queryCost = 5000; // more than the cash
        g_script.applyCost = 5000;
        // The handler asks for 5000 against 400 in cash, so a result of 0 shows that the cost was
        // dropped before the affordability test.
        EXPECT_EQ(Run(kCommandFlagApply), 0) << int(mode);
        EXPECT_EQ(g_iCommandCost, 0);
        EXPECT_EQ(g_iParkCash, 400);
        EXPECT_EQ(g_RefreshQueue.count, 1); // a zero booking still refreshes the finances
    }
    SetUp();
    g_bScreenMode = kScreenModeTitle; // the title park pays like a park
    g_script.queryCost = 100;
    g_script.applyCost = 100;
    EXPECT_EQ(Run(kCommandFlagApply), 100);
    EXPECT_EQ(g_iParkCash, 300);
}

// ---- Nesting ----------------------------------------------------------------------------

TEST_F(GameCommand, NestedCommandIsNeitherTestedNorBooked)
{
    // With no cash at all, a nested cost of 100 would be refused if it were tested, so its success
    // shows that the test is left to the outermost command.
    g_iParkCash = 0;
    g_script.nest = true;
    g_script.nestedFlags = kCommandFlagApply;
    g_script.nestedCost = 100;
    g_script.queryCost = -50; // the outer action pays for nothing itself
    g_script.applyCost = -50;
    EXPECT_EQ(Run(kCommandFlagApply | kCommandFlagHandler80), -50);
    EXPECT_EQ(g_script.nestedResult, 100);
    EXPECT_EQ(g_iParkCash, 50); // only the outer cost is booked
    EXPECT_EQ(g_bCommandNesting, 0);
    // The nested command's passes ran at depth 2, between the outer passes.
    ASSERT_EQ(g_script.passes.size(), 6u);
    // The six passes are outer query, nested query, nested apply, outer apply, nested query and
    // nested apply.
    EXPECT_EQ(g_script.passes[1].nesting, 2);
    EXPECT_EQ(g_script.passes[2].nesting, 2);
    // Only the flags given to the nested call appear here; the outer command's
    // kCommandFlagHandler80 is not inherited.
    EXPECT_EQ(g_script.passes[2].flags, kCommandFlagApply);
    // The outer flags are back after the outer passes.
    EXPECT_EQ(g_uCommandFlags, uint32_t{kCommandFlagApply | kCommandFlagHandler80});
}

TEST_F(GameCommand, NestedFailureFormatsTextOnlyAtTheOutermostLevel)
{
    g_script.nest = true;
    g_script.nestedFlags = kCommandFlagApply;
    g_script.nestedCost = kMoneyFail;
    g_script.nestedError = 1234;
    g_script.queryCost = kMoneyFail; // the outer command fails with the inner reason left in place
    g_script.queryError = kTextIdNone;
    EXPECT_EQ(Run(kCommandFlagApply), g_iMoneyFail);
    EXPECT_EQ(g_script.nestedResult, g_iMoneyFail);
    // The fixture's "stale" is gone too, so the outer command had cleared the buffer before its
    // handler ran.
    EXPECT_STREQ(g_script.errorTextDuringNested, ""); // the inner failure wrote no text
    EXPECT_EQ(g_uErrorMessageId, 1234);
    EXPECT_STREQ(g_szCommandError, "\n");            // the outer one did
    EXPECT_EQ(g_bCommandNesting, 0);
    // Outer query and nested query: each failed, so neither command went on to its apply pass.
    EXPECT_EQ(g_script.passes.size(), 2u);
}

// ---- Failures ----------------------------------------------------------------------------

TEST_F(GameCommand, FailureTextAndQuietFailure)
{
    struct Case {
        GameCommandFlags flags;
        uint16_t title;
        uint16_t error;
        uint16_t errorAfter;
        const char* text; // the texts themselves come with the language files
    };
    // A line break appears only when there is both a title and a reason. The quiet flag suppresses
    // the text and also resets the error id, with or without the apply bit.
    const Case cases[] = {
        {kCommandFlagApply, kTitle, 1500, 1500, "\n"},         // title, line break, reason
        {kCommandFlagApply, 0xFFFF, 1500, 1500, ""},           // the reason alone
        {kCommandFlagApply, kTitle, kTextIdNone, kTextIdNone, ""}, // no reason: no text
        {kCommandFlagApply | kCommandFlagQuiet, kTitle, 1500, kTextIdNone, ""},
        {kCommandFlagQuiet, kTitle, 1500, kTextIdNone, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        g_uErrorTitleId = c.title;
        g_script.queryCost = kMoneyFail;
        g_script.queryError = c.error;
        EXPECT_EQ(Run(c.flags), g_iMoneyFail);
        EXPECT_EQ(g_uErrorMessageId, c.errorAfter) << int(c.flags) << " " << c.error;
        EXPECT_STREQ(g_szCommandError, c.text) << int(c.flags) << " " << c.error;
        EXPECT_EQ(g_bCommandNesting, 0);
        EXPECT_EQ(g_script.passes.size(), 1u);
        EXPECT_EQ(g_iCommandCost, g_iMoneyFail);
    }
}

TEST_F(GameCommand, ApplyFailureAfterASuccessfulQueryReportsItsReason)
{
    g_script.queryCost = 100;
    // The failure value must not be weighed against the query's 100 as if it were an amount; the
    // command fails and cash stays at 400.
    g_script.applyCost = kMoneyFail;
    g_script.applyError = 1600;
    EXPECT_EQ(Run(kCommandFlagApply), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 1600);
    EXPECT_STREQ(g_szCommandError, "\n"); // title and reason, like any failure
    EXPECT_EQ(g_iParkCash, 400);          // nothing booked
    EXPECT_EQ(g_bCommandNesting, 0);

    // Brings "stale" and the cash back, so the quiet run is judged on its own results and not on
    // those of the run above.
    SetUp();
    g_script.queryCost = 100;
    g_script.applyCost = kMoneyFail;
    g_script.applyError = 1600;
    EXPECT_EQ(Run(kCommandFlagApply | kCommandFlagQuiet), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextIdNone);
    EXPECT_STREQ(g_szCommandError, "");
}

TEST_F(GameCommand, EachCommandStartsWithoutAnError)
{
    // The handler succeeds and sets no error, so the old 999 can only disappear if the command
    // resets it at the start.
    g_uErrorMessageId = 999;
    g_script.queryCost = 10;
    g_script.applyCost = 10;
    EXPECT_EQ(Run(kCommandFlagApply), 10);
    EXPECT_EQ(g_uErrorMessageId, kTextIdNone);
}

// ---- Title and message --------------------------------------------------------------------

TEST(TextFormatTitleAndMessage, StructureAndRoom)
{
    struct Case {
        uint16_t title;
        uint16_t message;
        size_t capacity;
        const char* text;
    };
    // Both texts are empty here, so only the line break shows. A capacity of 3 still gets it,
    // while 2 gives an empty string.
    const Case cases[] = {
        {10, 20, 128, "\n"},
        {0xFFFF, 20, 128, ""},
        {10, 0xFFFF, 128, ""},
        {10, 20, 3, "\n"},
        {10, 20, 2, ""}, // no room for the line break and a message
    };
    for (const Case& c : cases) {
        char buffer[128];
        // Filled with a nonzero byte so that the empty results also prove that a terminator was
        // written.
        std::memset(buffer, 'x', sizeof buffer);
        TextFormatTitleAndMessage(c.title, c.message, buffer, c.capacity);
        EXPECT_STREQ(buffer, c.text) << c.title << " " << c.message << " " << c.capacity;
    }
}
