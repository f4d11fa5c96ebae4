// The table of the 58 game commands: the handler of each command number, from
// every room of the core. The dispatcher (core/base/game_command.cpp) runs them.
#include "core/base/game_command.h"

#include "core/park/finance.h"
#include "core/park/park.h"
#include "core/people/staff.h"
#include "core/rides/maze.h"
#include "core/rides/rides.h"
#include "core/rides/track_commands.h"
#include "core/rides/track_design.h"
#include "core/world/banner.h"
#include "core/world/entrances.h"
#include "core/world/land.h"
#include "core/world/large_scenery.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"
#include "core/world/water.h"

// Commands whose handler has no name yet (their modules are not built) hold
// GameCommandNotYetAvailable; numbers without a command hold GameCommandNoOp.

constexpr std::array<GameCommandHandler, kGameCommandCount> kGameCommandTable = {{
    GameCommandRideSetAppearance,   // 0 ride setting
    LandSetHeight,                  // 1 change land height
    GameCommandNoOp,                // 2
    GameCommandPlaceTrack,          // 3 place track piece
    GameCommandRemoveTrack,         // 4 remove track piece
    GameCommandNoOp,                // 5
    GameCommandCreateRide,          // 6 create ride
    GameCommandDemolishRide,        // 7 demolish ride
    GameCommandSetRideStatus,       // 8 set ride status
    GameCommandRideSetVehicles,     // 9 vehicle setting
    GameCommandNoOp,                // 10
    GameCommandRideSetOperating,    // 11 ride operating setting
    RideEntrancePlace,              // 12 place ride entrance or exit
    RideEntranceRemove,             // 13 remove ride entrance or exit
    SmallSceneryRemove,             // 14 remove small scenery
    SmallSceneryPlace,              // 15 place small scenery
    GameCommandNoOp,                // 16
    PathPlace,                      // 17 place footpath
    PathPlaceWithEdges,             // 18 place footpath from construction
    PathRemove,                     // 19 remove footpath
    LandSetStyleArea,               // 20 land style over an area
    GameCommandSetRidePrice,        // 21 set ride price
    GameCommandNoOp,                // 22
    LandRaiseArea,                  // 23 raise land
    LandLowerArea,                  // 24 lower land
    LandSmoothMountain,             // 25 smooth a mountain (issues 23 and 24)
    WaterRaiseArea,                 // 26 raise water
    WaterLowerArea,                 // 27 lower water
    GameCommandNoOp,                // 28
    StaffHire,                      // 29 hire staff
    GameCommandNoOp,                // 30
    StaffFire,                      // 31 fire staff member
    StaffSetting,                   // 32 staff setting
    GameCommandNoOp,                // 33
    ParkSetOption,                  // 34 park option
    LandRights,                     // 35 land rights
    ParkEntrancePlace,              // 36 place park entrance
    ParkEntranceRemove,             // 37 remove park entrance
    GameCommandMaze,                // 38 maze
    GameCommandNoOp,                // 39
    GameCommandNoOp,                // 40
    WallPlace,                      // 41 place wall
    WallRemove,                     // 42 remove wall
    LargeSceneryPlace,              // 43 place large scenery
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

