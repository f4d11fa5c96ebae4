// The table of the 58 game commands: the handler of each command number, from
// every room of the core. The dispatcher (core/base/game_command.cpp) runs them.
#include "core/base/game_command.h"

#include "core/park/finance.h"
#include "core/park/park.h"
#include "core/rides/maze.h"
#include "core/rides/track_commands.h"
#include "core/rides/track_design.h"
#include "core/world/banner.h"
#include "core/world/land.h"
#include "core/world/large_scenery.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"
#include "core/world/water.h"

// Commands whose handler has no name yet (their modules are not built) hold
// GameCommandNotYetAvailable; numbers without a command hold GameCommandNoOp.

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

