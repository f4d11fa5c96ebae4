// The game-command dispatcher: it runs the handlers of the command table
// (core/sim/command_table.cpp) in their query and apply passes.
//
// Index: the dispatcher's state; the placeholder handlers; GameCommandExecute.
#include "core/base/game_command.h"

#include <cstdlib>

#include "core/base/screen_mode.h"
#include "core/park/finance.h"
#include "core/text/text_format.h"

namespace {

// A handler a test runs in place of a number without a command.
int s_iTestCommand = -1;
GameCommandHandler s_pTestHandler = nullptr;

GameCommandHandler HandlerOf(int command)
{
    if (command == s_iTestCommand && s_pTestHandler != nullptr)
        return s_pTestHandler;
    return kGameCommandTable[static_cast<size_t>(command)];
}

int64_t Magnitude(int32_t cost)
{
    return std::llabs(static_cast<int64_t>(cost));
}
} // namespace

// ---- The dispatcher's state ---------------------------------------------------

int32_t g_iMoneyFail = kMoneyFail;
uint32_t g_uCommandFlags = 0;
int32_t g_iCommandCost = 0;
uint8_t g_bCommandNesting = 0;
uint16_t g_uErrorMessageId = kTextIdNone;
uint16_t g_uErrorTitleId = kTextIdNone;
char g_szCommandError[kCommandErrorSize] = {};
uint8_t g_bExpenditureCategory = 0;
CommandPosition g_CommandPosition = {0, 0, 0};

// ---- Placeholder handlers -------------------------------------------------------

void GameCommandNoOp(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost,
                     int32_t* extra1, int32_t* extra2)
{
    *cost = g_iMoneyFail;
    *extra1 = 0;
    *extra2 = 0;
}

void GameCommandFailNotYetAvailable(int32_t* cost)
{
    g_uErrorMessageId = kTextIdNotYetAvailable;
    *cost = g_iMoneyFail;
}

void GameCommandNotYetAvailable(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t,
                                int32_t* cost, int32_t*, int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

GameCommandHandler GameCommandGetHandler(int command)
{
    if (command < 0 || command >= kGameCommandCount)
        return nullptr;
    return HandlerOf(command);
}

bool GameCommandInstallTestHandler(int command, GameCommandHandler handler)
{
    if (command < 0 || command >= kGameCommandCount || kGameCommandTable[static_cast<size_t>(command)] != GameCommandNoOp)
        return false;
    s_iTestCommand = handler != nullptr ? command : -1;
    s_pTestHandler = handler;
    return true;
}

// ---- GameCommandExecute ---------------------------------------------------------

namespace {
// Every failure ends here: quiet commands leave no error; otherwise the
// outermost command turns its title and reason into text.
int32_t CommandFail(GameCommandFlags flags)
{
    g_szCommandError[0] = '\0';
    --g_bCommandNesting;
    if ((flags & kCommandFlagQuiet) != 0) {
        g_uErrorMessageId = kTextIdNone;
        return g_iMoneyFail;
    }
    if (g_bCommandNesting == 0 && g_uErrorMessageId != kTextIdNone)
        TextFormatTitleAndMessage(g_uErrorTitleId, g_uErrorMessageId, g_szCommandError, kCommandErrorSize);
    return g_iMoneyFail;
}
} // namespace

int32_t GameCommandExecute(int command, int32_t x, int32_t y, GameCommandFlags flags, int32_t a, int32_t b, int32_t c,
                           int32_t d, int32_t* extra1, int32_t* extra2)
{
    if (command < 0 || command >= kGameCommandCount)
        return g_iMoneyFail;
    GameCommandHandler handler = HandlerOf(command);

    // Handlers may always write their extra values; a caller that wants none
    // passes null.
    int32_t scratch1 = 0;
    int32_t scratch2 = 0;
    if (extra1 == nullptr)
        extra1 = &scratch1;
    if (extra2 == nullptr)
        extra2 = &scratch2;

    g_uCommandFlags = flags;
    g_uErrorMessageId = kTextIdNone;
    ++g_bCommandNesting;

    int32_t cost = 0;
    handler(x, y, static_cast<GameCommandFlags>(flags & ~kCommandFlagApply), a, b, c, d, &cost, extra1, extra2);
    g_uCommandFlags = flags;
    if (IsEditorMode() && cost != g_iMoneyFail)
        cost = 0;
    g_iCommandCost = cost;

    if (cost != g_iMoneyFail && g_bCommandNesting == 1
        && (flags & (kCommandFlagNoMoneyTest | kCommandFlagFree)) == 0 && !FinanceCanAfford(cost)) {
        TextArgsSetInt32(g_aTextArgs, 0, cost);
        return CommandFail(flags);
    }
    if (cost == g_iMoneyFail)
        return CommandFail(flags);

    if ((flags & kCommandFlagApply) == 0) {
        --g_bCommandNesting;
        return cost;
    }

    uint32_t savedFlags = g_uCommandFlags;
    int32_t applyCost = 0;
    handler(x, y, flags, a, b, c, d, &applyCost, extra1, extra2);
    g_uCommandFlags = savedFlags;
    if (IsEditorMode() && applyCost != g_iMoneyFail)
        applyCost = 0;
    // A handler that priced the action but could not carry it out reports
    // its reason like any other failure.
    if (applyCost == g_iMoneyFail)
        return CommandFail(flags);
    // The query's own cost: commands nested in the apply pass have replaced
    // g_iCommandCost by theirs.
    if (Magnitude(cost) > Magnitude(applyCost))
        applyCost = cost;

    --g_bCommandNesting;
    if (g_bCommandNesting == 0 && (flags & kCommandFlagFree) == 0)
        FinanceSpend(applyCost);
    return applyCost;
}
