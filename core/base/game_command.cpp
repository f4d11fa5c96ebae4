// The game-command dispatcher and its table of 58 handlers.
//
// Index: the command table; the dispatcher's state; the placeholder
// handlers; GameCommandExecute.
#include "core/base/game_command.h"

#include <array>
#include <cstdlib>

#include "core/world/banner.h"
#include "core/park/finance.h"
#include "core/sim/game_modes.h"
#include "core/world/land.h"
#include "core/world/large_scenery.h"
#include "core/rides/maze.h"
#include "core/park/park.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"
#include "core/text/text_format.h"
#include "core/rides/track_commands.h"
#include "core/rides/track_design.h"
#include "core/world/walls.h"
#include "core/world/water.h"

// ---- The command table ----------------------------------------------------------
// Commands whose handler has no name yet (their modules are not built) hold
// GameCommandNotYetAvailable; numbers without a command hold GameCommandNoOp.

namespace {
constexpr std::array<GameCommandHandler, kGameCommandCount> kGameCommandTable = {{
    GameCommandNotYetAvailable,     // 0 ride setting
    LandSetHeight,                  // 1 change land height
    GameCommandNoOp,                // 2
    GameCommandPlaceTrack,          // 3 place track piece
    GameCommandRemoveTrack,         // 4 remove track piece
    GameCommandNoOp,                // 5
    GameCommandNotYetAvailable,     // 6 create ride
    GameCommandNotYetAvailable,     // 7 demolish ride
    GameCommandNotYetAvailable,     // 8 set ride status
    GameCommandNotYetAvailable,     // 9 vehicle setting
    GameCommandNoOp,                // 10
    GameCommandNotYetAvailable,     // 11 ride operating setting
    GameCommandNotYetAvailable,     // 12 place ride entrance or exit
    GameCommandNotYetAvailable,     // 13 remove ride entrance or exit
    SmallSceneryRemove,             // 14 remove small scenery
    SmallSceneryPlace,              // 15 place small scenery
    GameCommandNoOp,                // 16
    PathPlace,                      // 17 place footpath
    PathPlaceWithEdges,             // 18 place footpath from construction
    PathRemove,                     // 19 remove footpath
    LandSetStyleArea,               // 20 land style over an area
    GameCommandNotYetAvailable,     // 21 set ride price
    GameCommandNoOp,                // 22
    LandRaiseArea,                  // 23 raise land
    LandLowerArea,                  // 24 lower land
    LandSmoothMountain,             // 25 smooth a mountain (issues 23 and 24)
    WaterRaiseArea,                 // 26 raise water
    WaterLowerArea,                 // 27 lower water
    GameCommandNoOp,                // 28
    GameCommandNotYetAvailable,     // 29 hire staff
    GameCommandNoOp,                // 30
    GameCommandNotYetAvailable,     // 31 fire staff member
    GameCommandNotYetAvailable,     // 32 staff setting
    GameCommandNoOp,                // 33
    ParkSetOption,                  // 34 park option
    LandRights,                     // 35 land rights
    GameCommandNotYetAvailable,     // 36 place park entrance
    GameCommandNotYetAvailable,     // 37 remove park entrance
    GameCommandMaze,                // 38 maze
    GameCommandNoOp,                // 39
    GameCommandNoOp,                // 40
    GameCommandNotYetAvailable,     // 41 place wall
    WallRemove,                     // 42 remove wall
    GameCommandNotYetAvailable,     // 43 place large scenery
    LargeSceneryRemove,             // 44 remove large scenery
    SetLoan,                        // 45 set loan
    GameCommandNoOp,                // 46
    GameCommandPlaceTrackDesign,    // 47 place track design
    StartCampaign,                  // 48 start marketing campaign
    GameCommandPlaceMazeDesignTile, // 49 maze design
    BannerPlace,                    // 50 place banner
    BannerRemove,                   // 51 remove banner
    GameCommandNoOp,                // 52
    GameCommandNoOp,                // 53
    GameCommandNoOp,                // 54
    GameCommandNoOp,                // 55
    LandRightsArea,                 // 56 buy land rights over an area
    ClearSceneryArea,               // 57 clear scenery from an area
}};
static_assert(kGameCommandTable.size() == 58);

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
