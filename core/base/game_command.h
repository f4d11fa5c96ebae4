// The one way a change reaches the park: GameCommandExecute looks the command
// up in the command table and runs its handler in a query pass (check and
// price) and, when asked, an apply pass (carry out and book the cost).
#pragma once

#include <array>
#include <cstdint>

// ---- Flags ------------------------------------------------------------------

using GameCommandFlags = uint8_t;
constexpr GameCommandFlags kCommandFlagApply = 0x01;      // without it the handler only checks and prices
constexpr GameCommandFlags kCommandFlagNoMoneyTest = 0x04; // skip the affordability test
constexpr GameCommandFlags kCommandFlagQuiet = 0x08;      // no error text; the error id is reset
constexpr GameCommandFlags kCommandFlagHandler10 = 0x10;  // handler-specific
constexpr GameCommandFlags kCommandFlagFree = 0x20;       // no affordability test, nothing booked
constexpr GameCommandFlags kCommandFlagGhost = 0x40;      // preview placement; handlers allow it while paused
constexpr GameCommandFlags kCommandFlagHandler80 = 0x80;  // handler-specific

// ---- Handlers and the table ---------------------------------------------------

// x, y, flags, four arguments whose meaning is the command's, the cost the
// handler must write (positive spent, negative received, g_iMoneyFail on
// failure) and two values some commands use as extra inputs or results. The
// handler sets g_bExpenditureCategory and, on failure, g_uErrorMessageId.
using GameCommandHandler = void (*)(int32_t x, int32_t y, GameCommandFlags flags, int32_t a, int32_t b, int32_t c,
                                    int32_t d, int32_t* cost, int32_t* extra1, int32_t* extra2);

constexpr int kGameCommandCount = 58;
// The handler of each command number (core/sim/command_table.cpp).
extern const std::array<GameCommandHandler, kGameCommandCount> kGameCommandTable;

// The command numbers, as the command table is indexed;
// numbers not named here hold no command.
enum GameCommandId : int {
    kCommandRideSetting = 0,
    kCommandSetLandHeight = 1,
    kCommandPlaceTrack = 3,
    kCommandRemoveTrack = 4,
    kCommandCreateRide = 6,
    kCommandDemolishRide = 7,
    kCommandSetRideStatus = 8,
    kCommandRideVehicleSetting = 9,
    kCommandRideOperatingSetting = 11,
    kCommandPlaceRideEntrance = 12,
    kCommandRemoveRideEntrance = 13,
    kCommandRemoveSmallScenery = 14,
    kCommandPlaceSmallScenery = 15,
    kCommandPlaceFootpath = 17,
    kCommandPlaceFootpathWithEdges = 18,
    kCommandRemoveFootpath = 19,
    kCommandSetLandStyle = 20,
    kCommandSetRidePrice = 21,
    kCommandRaiseLand = 23,
    kCommandLowerLand = 24,
    kCommandSmoothMountain = 25,
    kCommandRaiseWater = 26,
    kCommandLowerWater = 27,
    kCommandHireStaff = 29,
    kCommandFireStaff = 31,
    kCommandStaffSetting = 32,
    kCommandParkSetOption = 34,
    kCommandLandRights = 35,
    kCommandPlaceParkEntrance = 36,
    kCommandRemoveParkEntrance = 37,
    kCommandMaze = 38,
    kCommandPlaceWall = 41,
    kCommandRemoveWall = 42,
    kCommandPlaceLargeScenery = 43,
    kCommandRemoveLargeScenery = 44,
    kCommandSetLoan = 45,
    kCommandPlaceTrackDesign = 47,
    kCommandStartCampaign = 48,
    kCommandPlaceMazeDesignTile = 49,
    kCommandPlaceBanner = 50,
    kCommandRemoveBanner = 51,
    kCommandLandRightsArea = 56,
    kCommandClearScenery = 57,
};

constexpr uint16_t kTextIdNone = 0xFFFF;
constexpr uint16_t kTextIdCannotAfford = 827;
// Reason given by the commands whose handlers are not built yet; no other
// text uses this id.
constexpr uint16_t kTextIdNotYetAvailable = 3492;

constexpr int32_t kMoneyFail = INT32_MIN; // 0x80000000
constexpr int kCommandErrorSize = 128;

// ---- State of the last command --------------------------------------------------

extern int32_t g_iMoneyFail;              // the failure value; the application sets it at start
extern uint32_t g_uCommandFlags;          // flags of the command being executed
extern int32_t g_iCommandCost;            // query cost of the last command
extern uint8_t g_bCommandNesting;         // depth of commands in progress
extern uint16_t g_uErrorMessageId;        // reason of the last failure; 0xFFFF none
extern uint16_t g_uErrorTitleId;          // title of the action; set by the caller before the command
extern char g_szCommandError[kCommandErrorSize]; // "title\nreason" of the last failure; empty when none
extern uint8_t g_bExpenditureCategory;    // 0-13, set by each handler

// Where the last world command acted, for the cost display and its sound:
// usually (x + 16, y + 16, a height in z units).
struct CommandPosition {
    int32_t x;
    int32_t y;
    int32_t z;
};
extern CommandPosition g_CommandPosition;

// Runs command (0-57); returns the cost booked (apply) or that would be booked
// (query), or g_iMoneyFail. extra1 and extra2 may be null.
int32_t GameCommandExecute(int command, int32_t x, int32_t y, GameCommandFlags flags, int32_t a, int32_t b, int32_t c,
                           int32_t d, int32_t* extra1 = nullptr, int32_t* extra2 = nullptr);

// The handler of the numbers without a command: fails silently.
void GameCommandNoOp(int32_t x, int32_t y, GameCommandFlags flags, int32_t a, int32_t b, int32_t c, int32_t d,
                     int32_t* cost, int32_t* extra1, int32_t* extra2);
// Stand-in handler of a command whose module is not built yet: fails with
// kTextIdNotYetAvailable.
void GameCommandNotYetAvailable(int32_t x, int32_t y, GameCommandFlags flags, int32_t a, int32_t b, int32_t c,
                                int32_t d, int32_t* cost, int32_t* extra1, int32_t* extra2);
// The same failure for a handler's own body until it is written.
void GameCommandFailNotYetAvailable(int32_t* cost);

GameCommandHandler GameCommandGetHandler(int command); // null above 57

// Tests only: runs handler in place of a number without a command (a slot
// whose table entry is GameCommandNoOp). Null removes it. Returns false when
// the slot holds a command.
bool GameCommandInstallTestHandler(int command, GameCommandHandler handler);
