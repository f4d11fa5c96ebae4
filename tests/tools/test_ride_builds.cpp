// Every ride object of ours is built the way a park maker would (the park
// script's statements over the construction commands of a real core): a
// small circuit with its station, entrance, exit and queue (a flat ride
// placed whole, a maze cut path by path, a stall or facility facing the
// walk), and each coaster with a built-in design placed from it as well, its
// doors joined to the walk, tested until it is rated, opened, and run until
// guests have ridden it or bought there. Its ratings are what its type's rating function makes
// of what the test run measured; a ride with cars breaks down and the park's
// mechanic mends it; a month open brings customers and the figures the ride
// window shows, and income where guests pay; and the ride selection lists it
// under its object's category. The rides that go up a pole or tower are built
// the same way by the gate's walk of campaign parks, among the parks' own
// rides and guests, where a month open at their own price brings riders too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/base/game_clock.h"
#include "core/base/file_system.h"
#include "core/base/game_command.h"
#include "core/files/park_file_save.h"
#include "core/objects/object_slots.h"
#include "core/base/screen_mode.h"
#include "core/park/park.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/rides/ride_figures.h"
#include "core/rides/ride_object.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track_design.h"
#include "core/rides/track_design_place.h"
#include "core/byte_order.h"
#include "core/text/text_format.h"
#include "core/rides/vehicles.h"
#include "core/sim/game_modes.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/picker_lists.h"
#include "draw/view_render.h"
#include "hud/facade/RideInfo.h"
#include "tools/objgen/object_compiler.h"
#include "tools/parkgen/park_builder.h"
#include "tools/parkgen/park_script.h"
#include "tools/tool_core.h"

namespace fs = std::filesystem;

namespace {

// One ride type: its object and the pieces of its circuit after the
// station, as the park scripts name them ("more" starts a new line of them);
// a flat ride (no pieces) is placed whole beside the walk.
struct RideBuild {
    int rideType;
    const char* object;
    const char* pieces;
    const char* land = "";   // statements that shape the land first (a lake for a ride on water)
    const char* place = "place 66 73 0\n";   // a flat ride's centre tile, beside the walk's entrance and exit
    bool oneStationExcites = true;   // false: its type's ratings give a ride of one station no excitement
    const char* maze = nullptr;   // a maze: its first tile, then the half-tile steps of its path
    // A flat ride's or maze's entrance and exit on the walk's edge, each facing a tile of the ride.
    const char* doors = "ride-entrance 67 71 1\nride-exit 65 71 1\n";
    // A built-in design placed whole north of the walk, as a player places
    // one, its entrance and exit joined to the walk by a queue and a path.
    const char* design = nullptr;
};

// A square of 2 x 2 tiles south of the walk, and its doors.
constexpr const char* kSquareOfFour = "place 66 72 0\n";
constexpr const char* kSquareOfFourDoors = "ride-entrance 67 71 1\nride-exit 66 71 1\n";

// A maze south of the walk, over tiles 65-67 and 72-73: a path in a U from
// the exit's tile round to the entrance's.
constexpr const char* kMazeU = "65 72 1 1 1 2 2 2 2 2 3 3 3";

// The station lies along the park's walk; the pieces run away from it and
// back. Ride types without the small turns turn on one tile.
constexpr const char* kHillAndBack =
    "up-start up up up-end down-start down down down-end flat flat flat left left\n"
    "more flat flat flat flat flat flat flat flat flat flat flat flat flat flat left left";
constexpr const char* kLevelAndBack =
    "flat flat flat flat flat flat flat flat flat flat flat left left\n"
    "more flat flat flat flat flat flat flat flat flat flat flat flat flat flat left left";
constexpr const char* kHillAndTightTurns =
    "up-start up-end down-start down-end flat flat flat flat left-tight left-tight\n"
    "more flat flat flat flat flat flat flat flat flat flat flat left-tight left-tight";

// Level track with the large turns.
constexpr const char* kLevelAndLargeTurns =
    "flat flat flat flat flat flat flat flat flat flat flat left-large left-large\n"
    "more flat flat flat flat flat flat flat flat flat flat flat flat flat flat left-large left-large";
// Level track with the one-tile turns.
constexpr const char* kLevelAndTightTurns =
    "flat flat flat flat flat flat flat flat flat flat flat left-tight left-tight\n"
    "more flat flat flat flat flat flat flat flat flat flat flat flat flat flat left-tight left-tight";

// Over a small hill, with the large turns.
constexpr const char* kHillAndLargeTurns =
    "up-start up-end down-start down-end flat flat flat flat flat flat flat left-large left-large\n"
    "more flat flat flat flat flat flat flat flat flat flat flat flat flat flat left-large left-large";

// Out of the station and up a tower: the car shuttles, launched.
constexpr const char* kTower = "flat tower-up tower";
// Out of the station and up a sheer spike: the train shuttles, launched.
constexpr const char* kSpike = "flat flat up-start steep-start steep vertical-start";

// A stall or facility on the walk's north edge, facing it.
constexpr const char* kStall = "place 66 69 1\n";

constexpr int kDrinksStall = 30;
// A stall's park has a flat ride and a drinks stall as well, as a player's
// would: the ride draws the guests who buy there (the title park's, laid out
// as there), the drinks send them to the toilets.
constexpr const char* kStallsDraw =
    "ride TOPSPIN1\nplace 56 73 0\nride-entrance 58 74 0\nride-exit 55 71 1\nqueue PATHQUE1 59 71 59 74\ntest\n"
    "ride DRINKS1\nplace 56 69 1\nopen\n";

// A pole or tower whose base is its station, two sections stacked on it.
constexpr const char* kPoleOnBase = "place 66 73 0\nmore pole pole\n";

const RideBuild kRideBuilds[] = {
    {2, "HILLFLY1", kHillAndBack},
    {3, "CANOPYR1", kHillAndBack},
    {7, "LARKRUN1", kHillAndBack},
    {61, "MOLETRK1", kHillAndBack},
    {4, "BRAMBLE1", kHillAndBack},
    {5, "MEADTRN1", kHillAndBack},
    {15, "HOOPLA1", kHillAndBack},
    {16, "DINGHY1", kHillAndBack},
    {24, "TUMBRFT1", kHillAndTightTurns},
    {65, "BACKRUN1", nullptr, "", "", true, nullptr, "", "Dovecote Dodge.td6"},
    {72, "PEDALRL1", kLevelAndBack},
    {42, "STEEPLE1", kTower},
    {76, "SWALLOW1", kHillAndBack},
    {90, "SKYLARK1", kHillAndBack},
    {44, "SHRIKE1", kHillAndBack},
    {52, "TIMBRJK1", kHillAndBack},
    {22, "KARTS1", kHillAndTightTurns},
    {78, "SUBMRN1", kLevelAndBack, "lake 46 58 70 66 2\n"},
    {79, "REEDRFT1", kLevelAndLargeTurns},
    {49, "MARQUEE1", nullptr},
    {18, "HILLCHR1", kHillAndTightTurns, "", "", false},
    {26, "ROCKBRG1", nullptr, "", "place 66 72 0\n"},   // a row of five tiles along the walk
    {39, "PICDOME1", nullptr},
    {46, "WHIRLIG1", nullptr},
    {60, "MILLRCE1", kLevelAndLargeTurns},
    {59, "CUBETRK1", kHillAndBack},
    {9, "JACKDAW1", kHillAndBack},
    {23, "STILTRN1", kHillAndBack},
    {38, "LANTERN1", nullptr, "", kSquareOfFour, true, nullptr, kSquareOfFourDoors},
    {21, "BELLTWR1", nullptr, "", kSquareOfFour, true, nullptr, kSquareOfFourDoors},
    {41, "TUBSPIN1", nullptr},
    {47, "LOOKOUT1", nullptr},
    {33, "PLATTER1", nullptr},
    {25, "TOPSYHL1", nullptr, "", "place 65 72 0\n"},   // a square of 4 x 4 tiles
    {20, "YEWMAZE1", nullptr, "", "", true, kMazeU},
    {1, "TIPTOE1", kHillAndBack},
    {73, "HARRIER1", kHillAndBack},
    {68, "OSPREY1", kHillAndBack},
    {27, "KEELOVR1", nullptr, "", "place 66 72 0\n"},   // a row of four tiles along the walk
    {12, "KESTREL1", nullptr, "", kPoleOnBase},
    {14, "SPINDLE1", nullptr, "", kPoleOnBase},
    {43, "HOISTCG1", nullptr, "", kPoleOnBase},
    {69, "THISTLE1", nullptr, "", kPoleOnBase},
    {6, "THRUSHL1", kHillAndBack},
    {10, "GALLOPR1", kHillAndBack},
    {88, "ORESEAM1", kHillAndBack},
    {13, "FROSTSL1", kHillAndBack},
    {53, "GORSEWL1", kHillAndBack},
    {67, "PUTTGRN1", kHillAndTightTurns},
    {75, "CHIMNEY1", kTower},
    {86, "HAWKSPR1", kSpike},
    {70, "HOVRDSC1", nullptr, "", "place 65 72 0\n"},   // a square of 4 x 4 tiles
    {71, "SKEWHSE1", nullptr},
    {74, "BROOKSP1", kHillAndBack},
    {62, "GLIDEWG1", kHillAndLargeTurns},
    {64, "BATROST1", kHillAndLargeTurns},
    {19, "WAGTAIL1", kHillAndBack},
    {51, "NIGHTJR1", kHillAndBack},
    {8, "LILYPAD1", kLevelAndTightTurns, "lake 46 58 70 66 2\n"},
    {0, "FENWHIP1", kHillAndBack},
    {87, "COPSEDR1", kHillAndBack},
    {55, "GANNETR1", kHillAndBack},
    {56, "PETRELH1", kHillAndBack},
    {57, "SWIFTLN1", kHillAndLargeTurns},
    {58, "KITEDRF1", kHillAndLargeTurns},
    {17, "MINETRN1", kHillAndBack},
    {54, "MOUSE1", kHillAndTightTurns},
    {50, "GHOSTTR1", kLevelAndBack},
    // The flat rides of the title park, laid out as there: a queue from the
    // walk turns in at the gateway.
    {40, "TOPSPIN1", nullptr, "", "place 66 73 0\n", true, nullptr,
     "ride-entrance 68 74 0\nride-exit 65 71 1\nqueue PATHQUE1 69 71 69 74\n"},
    {81, "PINWHL1", nullptr, "", "place 66 72 0\n", true, nullptr,
     "ride-entrance 70 75 0\nride-exit 67 71 1\nqueue PATHQUE1 71 71 71 75\n"},
    {77, "CARPET1", nullptr, "", "place 66 73 1\n", true, nullptr,
     "ride-entrance 67 75 0\nride-exit 66 71 1\nqueue PATHQUE1 68 71 68 75\n"},
    // Stalls and facilities north of the walk, facing it.
    {28, "FOODST1", nullptr, "", kStall, true, nullptr, ""},
    {30, "DRINKS1", nullptr, "", kStall, true, nullptr, ""},
    {32, "SOUVEN1", nullptr, "", kStall, true, nullptr, ""},
    {35, "INFOK1", nullptr, "", kStall, true, nullptr, ""},
    {36, "TOILET1", nullptr, "", kStall, true, nullptr, ""},
    {45, "MONEYBT1", nullptr, "", kStall, true, nullptr, ""},
    {48, "CAREHUT1", nullptr, "", kStall, true, nullptr, ""},
    // The coasters that come with built-in designs, built from them.
    {17, "MINETRN1", nullptr, "", "", true, nullptr, "", "Copper Hollow Run.td6"},
    {54, "MOUSE1", nullptr, "", "", true, nullptr, "", "Whisker Twist.td6"},
    {68, "OSPREY1", nullptr, "", "", true, nullptr, "", "Fernbrake Plunge.td6"},
    {0, "FENWHIP1", nullptr, "", "", true, nullptr, "", "Kettle Ridge Flyer.td6"},
    {52, "TIMBRJK1", nullptr, "", "", true, nullptr, "", "Sawmill Stampede.td6"},
    {17, "MINETRN1", nullptr, "", "", true, nullptr, "", "Tinderbox Shaft.td6"},
    {44, "SHRIKE1", nullptr, "", "", true, nullptr, "", "Thornback Dive.td6"},
    {15, "HOOPLA1", nullptr, "", "", true, nullptr, "", "Hoopwood Loops.td6"},
    {19, "WAGTAIL1", nullptr, "", "", true, nullptr, "", "Pennant Looper.td6"},
    {62, "GLIDEWG1", nullptr, "", "", true, nullptr, "", "Glassmoor Glide.td6"},
    {51, "NIGHTJR1", nullptr, "", "", true, nullptr, "", "Nightfall Streak.td6"},
    {73, "HARRIER1", nullptr, "", "", true, nullptr, "", "Bellrope Swing.td6"},
    {3, "CANOPYR1", nullptr, "", "", true, nullptr, "", "Canopy Weave.td6"},
    {1, "TIPTOE1", nullptr, "", "", true, nullptr, "", "Tiptoe Tearaway.td6"},
    {64, "BATROST1", nullptr, "", "", true, nullptr, "", "Rafter Swoop.td6"},
    {58, "KITEDRF1", nullptr, "", "", true, nullptr, "", "Kite Tail Drift.td6"},
    {57, "SWIFTLN1", nullptr, "", "", true, nullptr, "", "Swiftreed Skim.td6"},
    {90, "SKYLARK1", nullptr, "", "", true, nullptr, "", "Skylark Sling.td6"},
    {86, "HAWKSPR1", nullptr, "", "", true, nullptr, "", "Hawkspire Rebound.td6"},
    {76, "SWALLOW1", nullptr, "", "", true, nullptr, "", "Barnroof Hairpins.td6"},
    {55, "GANNETR1", nullptr, "", "", true, nullptr, "", "Saddleback Tumble.td6"},
    {56, "PETRELH1", nullptr, "", "", true, nullptr, "", "Petrel Turnover.td6"},
    {53, "GORSEWL1", nullptr, "", "", true, nullptr, "", "Thornhedge Tumble.td6"},
    {13, "FROSTSL1", nullptr, "", "", true, nullptr, "", "Rimefall Chute.td6"},
    {9, "JACKDAW1", nullptr, "", "", true, nullptr, "", "Crowstep Zigzag.td6"},
    {87, "COPSEDR1", nullptr, "", "", true, nullptr, "", "Hazelnut Hurry.td6"},
    {7, "LARKRUN1", nullptr, "", "", true, nullptr, "", "Thistledown Flit.td6"},
    {10, "GALLOPR1", nullptr, "", "", true, nullptr, "", "Hayrick Derby.td6"},
    {74, "BROOKSP1", nullptr, "", "", true, nullptr, "", "Otterbank Splash.td6"},
    {75, "CHIMNEY1", nullptr, "", "", true, nullptr, "", "Soot Stack Shot.td6"},
    {50, "GHOSTTR1", nullptr, "", "", true, nullptr, "", "Lantern Lane.td6"},
    {19, "WAGTAIL1", nullptr, "", "", true, nullptr, "", "Wrenwing Loop.td6"},
    {44, "SHRIKE1", nullptr, "", "", true, nullptr, "", "Hawthorn Stoop.td6"},
    {87, "COPSEDR1", nullptr, "", "", true, nullptr, "", "Acorn Hop.td6"},
};

// The most a run takes; it ends as soon as the ride is rated, open and ridden.
constexpr long kRunTicks = 12000;

int RideOfType(int rideType)
{
    int index = -1;
    for (int r = 0; r < static_cast<int>(kRideCapacity); ++r)
        if (RideExists(g_ParkState.park.rides[r]) && g_ParkState.park.rides[r].type == rideType)
            index = r;
    return index;
}

bool RatedOpenAndRidden(int rideType)
{
    const int index = RideOfType(rideType);
    if (index < 0)
        return false;
    const RideRecord& ride = g_ParkState.park.rides[index];
    if (RideTypeIsShopOrFacility(rideType))
        return ride.status == kRideStatusOpen && ride.totalCustomers > 0;
    return (ride.lifecycleFlags & kRideFlagTested) != 0 && ride.status == kRideStatusOpen && ride.totalCustomers > 0
        && ride.excitement != 0xFFFF;
}

// The statements that build the ride (not a design's): a circuit north of
// the walk, its entrance and exit joined to it by a queue and a path; a flat
// ride's square south of it, its entrance and exit on the walk's edge, a
// maze's tiles where the square would stand; a stall facing the walk.
std::string RideStatements(const RideBuild& build)
{
    return "ride " + std::string(build.object) + "\n" +
           (build.pieces != nullptr
                ? "track 68 66 0 station-start station station-end " + std::string(build.pieces) + "\n"
                  "ride-entrance 68 67 3\n"
                  "ride-exit 66 67 3\n"
                  "queue PATHQUE1 68 68 68 69\n"
                  "path PATHSTN1 66 68 66 69\n"
                : (build.maze != nullptr ? "maze " + std::string(build.maze) + "\n" : std::string(build.place)) +
                      build.doors);
}

std::string Script(const RideBuild& build)
{
    const std::string object = build.object;
    const bool stall = RideTypeIsShopOrFacility(build.rideType);
    // A design is placed once the park runs (PlaceDesign). A stall opens at
    // once, its prices as they come; a ride is free while its test run is
    // done, so that the guests judge a small circuit by its thrills, not its
    // price.
    const std::string ride =
        build.design == nullptr ? RideStatements(build) + (stall ? "open\n" : "price 0\ntest\n") : std::string();
    return "select " + object + (stall && build.rideType != kDrinksStall ? " TOPSPIN1 DRINKS1" : stall ? " TOPSPIN1" : "") + "\n"
           "scenario \"Ride Test\" \"Ride Test.sc6\"\n"
           "park \"Ride Test\"\n"
           "money 10000 0 100000\n"
           "land-rights " + (build.design != nullptr ? "10 10" : "30 30") + " 109 109\n"
           "park-entrance 40 70 0\n"
           "spawn 2 70 2\n" + std::string(build.land) +
           "path PATHSTN1 1 70 39 70\n"
           "path PATHSTN1 41 70 96 70\n" +
           (stall ? kStallsDraw : "") + ride +
           "staff mechanic 1\n"
           "run " + std::to_string(build.design != nullptr ? 1 : kRunTicks) + "\n";
}

// ---- A built-in design, placed and joined to the walk ----

int32_t Execute(int command, int32_t x, int32_t y, int32_t a, int32_t b = 0, int32_t c = 0, int32_t d = 0,
                GameCommandFlags flags = kCommandFlagApply, int32_t* extra = nullptr)
{
    return GameCommandExecute(command, x, y, flags, a, b, c, d, extra, nullptr);
}

int32_t Units(int tile) { return tile * kMapTileUnits; }

int LoadedPathSlot(const char* name)
{
    for (int s = 0; s < kObjectSlotCounts[kObjectTypeFootpath]; ++s) {
        if (ObjectSlotData(kObjectTypeFootpath, s) == nullptr)
            continue;
        const ObjectHeader& header = g_aObjectSlots[ObjectSlotBase(kObjectTypeFootpath) + s].header;
        if (std::string(header.name, sizeof header.name).rfind(name, 0) == 0)
            return s;
    }
    return -1;
}

// A design's park owns more land, to the north: the first and last tiles of it within its fence.
constexpr int kLandFirst = 11, kLandLast = 108;

// What stands on a tile besides its ground: nothing, a path of the walk, or something else.
enum class TileUse { Free, Walk, Taken };
TileUse UseOf(int tx, int ty)
{
    if (tx < kLandFirst || tx > kLandLast || ty < kLandFirst || ty > kLandLast)
        return TileUse::Taken;
    TileUse use = TileUse::Free;
    for (const MapElement* e = MapGetFirstElement(Units(tx), Units(ty)); e != nullptr; ++e) {
        if (e->GetType() == MapElementType::Footpath)
            use = PathIsQueue(*e) || use == TileUse::Taken ? TileUse::Taken : TileUse::Walk;
        else if (e->GetType() != MapElementType::Surface)
            return TileUse::Taken;
        if (e->IsLastOfTile())
            break;
    }
    return use;
}

bool HasTrackOf(int ride, int tx, int ty)
{
    for (const MapElement* e = MapGetFirstElement(Units(tx), Units(ty)); e != nullptr; ++e) {
        if (e->GetType() == MapElementType::Track && e->track.rideIndex == ride)
            return true;
        if (e->IsLastOfTile())
            break;
    }
    return false;
}

constexpr int32_t kMostLoan = 1000000; // tenths: the most the scripts' bank lends
constexpr int kQueuePathType = 0x80;   // the footpath command's path type: a queue
constexpr int kStepX[4] = {-1, 0, 1, 0};
constexpr int kStepY[4] = {0, 1, 0, -1};

// Lays a path (a queue) from the tile in front of the ride's entrance or exit
// on packed tile `door` to the nearest tile of the walk, over free ground.
bool JoinDoor(int ride, uint16_t door, int slot, int flags, std::string* error)
{
    const int dx = door & 0xFF, dy = door >> 8;
    // The door's front is the side away from its station.
    int front = -1;
    for (int d = 0; d < 4; ++d)
        if (HasTrackOf(ride, dx + kStepX[d], dy + kStepY[d]))
            front = d ^ 2;
    if (front < 0 || UseOf(dx + kStepX[front], dy + kStepY[front]) == TileUse::Taken) {
        *error = "no free tile in front of the door at " + std::to_string(dx) + "," + std::to_string(dy);
        return false;
    }
    const int sx = dx + kStepX[front], sy = dy + kStepY[front];
    // The nearest walk tile over free ground, then the way back to the door.
    std::map<std::pair<int, int>, std::pair<int, int>> from = {{{sx, sy}, {dx, dy}}};
    std::deque<std::pair<int, int>> open = {{sx, sy}};
    while (!open.empty()) {
        const auto [x, y] = open.front();
        open.pop_front();
        if (UseOf(x, y) == TileUse::Walk) {
            for (std::pair<int, int> at = from[{x, y}]; at != std::make_pair(dx, dy); at = from[at]) {
                const int ground = MapGetSurfaceElement(Units(at.first), Units(at.second))->baseHeight;
                if (Execute(kCommandPlaceFootpath, Units(at.first), Units(at.second), ground, slot | flags) ==
                    g_iMoneyFail) {
                    *error = "the path at " + std::to_string(at.first) + "," + std::to_string(at.second);
                    return false;
                }
            }
            return true;
        }
        for (int d = 0; d < 4; ++d) {
            const std::pair<int, int> next = {x + kStepX[d], y + kStepY[d]};
            if (from.count(next) == 0 && UseOf(next.first, next.second) != TileUse::Taken) {
                from[next] = {x, y};
                open.push_back(next);
            }
        }
    }
    *error = "no way to the walk";
    return false;
}

// Places the design north of the walk, turned the first way that fits the
// park's land, through the design command a player's placement tool runs
// (asked first, then built), and joins its doors to the walk.
bool PlaceDesign(const char* fileName, std::string* error)
{
    if (TrackDesignLoad(CoreFolderGameData, fileName) != 1) {
        *error = std::string("cannot load ") + fileName;
        return false;
    }
    // A big coaster costs more than the park's cash: the player borrows all the bank lends.
    if (Execute(kCommandSetLoan, 0, 0, kMostLoan) == g_iMoneyFail) {
        *error = "the bank would not lend";
        return false;
    }
    constexpr int kAtX = 70, kAtY = 58;
    const int ground = MapGetSurfaceElement(Units(kAtX), Units(kAtY))->BaseZ();
    for (int rotation = 0; rotation < 4; ++rotation) {
        g_uTrackDesignRotation = static_cast<uint8_t>(rotation);
        TrackDesignPlaceRun(Units(kAtX), Units(kAtY), ground, kTrackDesignRunMark, 0, nullptr, nullptr);
        const TrackDesignRunState& run = g_TrackDesignRun;
        if (run.minX < Units(kLandFirst) || run.maxX > Units(kLandLast) || run.minY < Units(kLandFirst) ||
            run.maxY > Units(kAtY + 8))
            continue;
        for (int z = ground; z < ground + 8 * 16; z += 8) {
            int32_t ride = -1;
            if (Execute(kCommandPlaceTrackDesign, Units(kAtX), Units(kAtY), z, 0, 0, 0, 0, &ride) == g_iMoneyFail)
                continue;
            if (Execute(kCommandPlaceTrackDesign, Units(kAtX), Units(kAtY), z, 0, 0, 0, kCommandFlagApply, &ride) ==
                    g_iMoneyFail ||
                ride < 0) {
                *error = "the design command refused what it had priced";
                return false;
            }
            const RideRecord& record = g_ParkState.park.rides[ride];
            return JoinDoor(ride, record.stationEntrances[0], LoadedPathSlot("PATHQUE1"), kQueuePathType, error) &&
                   JoinDoor(ride, record.stationExits[0], LoadedPathSlot("PATHSTN1"), 0, error);
        }
    }
    *error = "no turn of the design fits north of the walk";
    return false;
}

// Where the rows' scripts are kept (the work folder goes with the core).
fs::path ScriptFolder() { return fs::path(QUARNBY_TEST_TMP) / "tools" / "ride_build_scripts"; }

// Names a failing row by its ride type and object.
void PrintTo(const RideBuild& build, std::ostream* out)
{
    *out << "ride type " << build.rideType << " (" << build.object << ")";
}

// One core for every row: each script starts a new scenario of its own from
// the same random start and tick count.
class RideBuilds : public ::testing::TestWithParam<RideBuild> {
protected:
    static void SetUpTestSuite()
    {
        const fs::path work = fs::path(QUARNBY_TEST_TMP) / "tools" / "ride_builds";
        fs::remove_all(work);
        fs::remove_all(ScriptFolder());
        fs::create_directories(ScriptFolder());
        s_core = std::make_unique<ToolCore>(QUARNBY_DATA_DIR, "ridebuilds", work);
        s_started = s_core->Start(&s_error);
    }
    static void TearDownTestSuite() { s_core.reset(); }
    void SetUp() override { ASSERT_TRUE(s_started) << s_error; }

    static inline std::unique_ptr<ToolCore> s_core;
    static inline bool s_started = false;
    static inline std::string s_error;
};

// Runs the park a tick at a time, as the game's frames do, until done() holds
// or ticks have run; true when it held.
template <typename Done>
bool RunUntil(long ticks, Done done)
{
    g_bScreenMode = kScreenModePark;
    g_bGameSpeed = 0; // one tick a frame, whatever an earlier test of the binary left
    bool held = done();
    for (long i = 0; i < ticks && !held; ++i) {
        FrameUpdate(kTickSeconds);
        held = done();
    }
    g_bScreenMode = kScreenModeScenarioEditor;
    return held;
}

// A ride that breaks down calls the park's mechanic, who walks to it and
// mends it; this long at most.
constexpr long kMendTicks = 8000;
// A month of play: its progress word goes round once, 4 a tick.
constexpr long kMonthTicks = 65536 / 4;

TEST_P(RideBuilds, ABuiltRideIsTestedRatedOpenedRiddenMendedAndEarns)
{
    const RideBuild& build = GetParam();
    const bool stall = RideTypeIsShopOrFacility(build.rideType);
    // The script is kept, for parkgen to build the park again.
    const std::string text = Script(build);
    std::ofstream(ScriptFolder() / (std::string(build.object) + ".park")) << text;
    ParkScript script;
    std::string error;
    ASSERT_TRUE(ParkScriptParse("ride.park", text, &script, &error)) << error;
    ParkBuildOutput output;
    ASSERT_TRUE(ParkBuild(script, &output, &error, [&] { return RatedOpenAndRidden(build.rideType); })) << error;
    if (build.design != nullptr) {
        // In the open park, as a player would: placed, tested, opened once tested.
        ASSERT_TRUE(PlaceDesign(build.design, &error)) << error;
        const int placed = RideOfType(build.rideType);
        ASSERT_GE(placed, 0);
        ASSERT_NE(Execute(kCommandSetRideStatus, 0, 0, placed, kRideStatusTesting), g_iMoneyFail);
        RunUntil(kRunTicks, [&] {
            const RideRecord& ride = g_ParkState.park.rides[placed];
            if (ride.status == kRideStatusTesting && (ride.lifecycleFlags & kRideFlagTested) != 0)
                Execute(kCommandSetRideStatus, 0, 0, placed, kRideStatusOpen);
            return RatedOpenAndRidden(build.rideType);
        });
    }

    const int index = RideOfType(build.rideType);
    ASSERT_GE(index, 0) << "no ride of type " << build.rideType;
    RideRecord& ride = g_ParkState.park.rides[index];
    EXPECT_EQ(ride.status, kRideStatusOpen);
    // A facility waits for the guests' needs to grow; the month below counts its customers.
    if (!stall) {
        EXPECT_GT(ride.totalCustomers, 0u) << "guests have ridden it";
        EXPECT_NE(ride.lifecycleFlags & kRideFlagTested, 0u) << "the test run is done";
        ASSERT_NE(ride.excitement, 0xFFFF) << "rated";
        if (build.oneStationExcites) {
            EXPECT_GT(ride.excitement, 0);
        } else {
            EXPECT_EQ(ride.excitement, 0) << "one station: no excitement";
            EXPECT_GT(ride.intensity, 0);
        }
        // Sane figures: no ride of ours is rated past 15.00.
        EXPECT_LT(ride.excitement, 1500);
        EXPECT_LT(ride.intensity, 1500);
        EXPECT_LT(ride.nausea, 1500);
        ASSERT_NE(RideRatingsTable[build.rideType], nullptr);
        // The type's own rating function on what was measured gives the same.
        const uint16_t rated[3] = {ride.excitement, ride.intensity, ride.nausea};
        ride.excitement = ride.intensity = ride.nausea = 0xFFFF;
        RideScanWhole(index);
        EXPECT_EQ(ride.excitement, rated[0]);
        EXPECT_EQ(ride.intensity, rated[1]);
        EXPECT_EQ(ride.nausea, rated[2]);
    }

    // A ride with cars breaks down and the mechanic mends it.
    bool crashed = false;
    if ((ride.lifecycleFlags & kRideFlagHasVehicles) != 0) {
        RideBreakDown(index, static_cast<uint8_t>(build.rideType % RideBreakdownKinds(ride)));
        EXPECT_NE(ride.lifecycleFlags & kRideFlagBrokenDown, 0u);
        EXPECT_TRUE(RunUntil(kMendTicks, [&] { return (ride.lifecycleFlags & kRideFlagBrokenDown) == 0; }))
            << "not mended; mechanic status " << static_cast<int>(ride.mechanicStatus);
        // Brakes that fail on a circuit of several trains end in a crash,
        // which closes the ride: once the wreck is cleared it opens again.
        if (ride.status == kRideStatusClosed) {
            crashed = true;
            EXPECT_NE(Execute(kCommandSetRideStatus, 0, 0, index, kRideStatusOpen), g_iMoneyFail) << "reopened";
        }
    }

    // A month open at what the ride is worth: guests keep coming, and the
    // ride window's figures are real.
    const int32_t fair = RideFairPrice(ride);
    if (!stall) {
        ASSERT_NE(GameCommandExecute(kCommandSetRidePrice, 0, 0, kCommandFlagApply, index, 0, std::clamp(fair, 0, kRidePriceMaximum), 0,
                                     nullptr, nullptr),
                  g_iMoneyFail);
    }
    const uint32_t before = ride.totalCustomers;
    RunUntil(kMonthTicks, [] { return false; });
    const uint32_t month = ride.totalCustomers - before;
    EXPECT_GT(month, 0u) << "no customers in a month";
    EXPECT_EQ(ride.status, kRideStatusOpen);
    EXPECT_GT(ride.customersPerHour, 0);
    EXPECT_NE(ride.satisfaction, kRideFigureNone);
    EXPECT_NE(ride.popularity, kRideFigureNone);
    EXPECT_NE(RideRunningCostPerHour(ride), g_iMoneyFail);
    const int32_t income = RideIncomePerHour(ride);
    EXPECT_NE(income, g_iMoneyFail);
    // What guests pay for: a ride's ticket or a stall's item; a facility is free.
    // Guests pay where there is a price; a stall selling at its price pays
    // its running costs, which a small circuit rated low may not.
    const bool sells = RideItem(ride, 0) != kItemNone && RideItemPrice(ride, 0) > 0;
    if (sells || fair > 0 || ride.price > 0) {
        EXPECT_GT(income, 0);
    }
    if (sells) {
        EXPECT_GT(ride.totalProfit, 0);
    }
    std::printf("| %s | %d | %s | %d.%02d / %d.%02d / %d.%02d | %u | %d.%d | %d.%d |\n", build.object, build.rideType,
                stall ? "-" : ((ride.lifecycleFlags & kRideFlagTested) != 0 ? (crashed ? "tested, crashed" : "tested") : "NOT tested"),
                stall ? 0 : ride.excitement / 100, stall ? 0 : ride.excitement % 100,
                stall ? 0 : ride.intensity / 100, stall ? 0 : ride.intensity % 100,
                stall ? 0 : ride.nausea / 100, stall ? 0 : ride.nausea % 100, month,
                income == g_iMoneyFail ? -1 : income / 10, income == g_iMoneyFail ? 0 : std::abs(income % 10),
                ride.price / 10, ride.price % 10);

    // Once invented, the ride selection offers the ride type under its object's category.
    const RideObjectData* object = RideObjectGet(ride.objectIndex);
    ASSERT_NE(object, nullptr);
    ResearchMarkInvented(ResearchRideItem(build.rideType, ride.objectIndex), 0);
    RidePickerListBuild();
    const RidePickerTab& tab = g_RidePickerList.tabs[object->categories[0]];
    bool listed = false;
    for (int e = 0; e < tab.header.entryCount; ++e) {
        const RidePickerEntry& entry = tab.entries[e];
        if (entry.rideType != build.rideType || entry.vehicleSlot != ride.objectIndex)
            continue;
        listed = true;
        // One name for the ride wherever the player meets it: the picker's
        // is the new ride's and research's. The vehicle page lists the
        // object's name as the car type: the same name for an object with
        // a name of its own, else the name of its cars, not of a ride (its
        // last word the car its capacity text counts riders by, or a train).
        const auto text = [](uint16_t id) {
            const char* found = TextGetString(id, nullptr);
            return std::string(found != nullptr ? found : "");
        };
        const std::string name = entry.name;
        EXPECT_EQ(text(ride.nameArguments[0]), name);
        EXPECT_EQ(text(ResearchItemNameId(ResearchRideItem(build.rideType, ride.objectIndex))), name);
        const std::string cars = text(object->nameStringId);
        if ((LoadLe32(object->flags) & kRideObjectFlagOwnName) != 0) {
            EXPECT_EQ(cars, name);
        } else if (!stall) {
            EXPECT_NE(cars, name);
            auto lower = [](std::string word) {
                for (char& c : word)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                return word;
            };
            const std::string last = lower(cars.substr(cars.find_last_of(' ') + 1));
            const std::string capacity = text(object->capacityStringId);
            const size_t per = capacity.find(" per ");
            ASSERT_NE(per, std::string::npos) << capacity;
            const std::string car = lower(capacity.substr(per + 5, 3));
            EXPECT_TRUE(last.rfind(car, 0) == 0 || last.rfind("train", 0) == 0)
                << "\"" << cars << "\" beside the ride \"" << name << "\" (" << capacity << ")";
        }
        // Its picture is the object's preview, of the preview's size.
        EXPECT_EQ(entry.images.aWidth[0], kRidePreviewSide);
        EXPECT_EQ(entry.images.aHeight[0], kRidePreviewSide);
    }
    EXPECT_TRUE(listed) << "tab " << static_cast<int>(object->categories[0]);
}

INSTANTIATE_TEST_SUITE_P(RideTypes, RideBuilds, ::testing::ValuesIn(kRideBuilds),
                         [](const ::testing::TestParamInfo<RideBuild>& info) {
                             return "RideType" + std::to_string(info.param.rideType) +
                                    (info.param.design != nullptr ? "Design" + std::to_string(info.index) : "");
                         });

// ---- The same rides in the campaign's parks ----

// A real park's guests judge a ride among the park's others, at the price a
// player leaves it at: a ride built by the gate's paths of a started
// scenario, its doors joined to them as in the small park, opened, and a
// month of play. The small park's rows are laid out round its walk tile
// (68, 70); a site of a real park is a tile of its walk and a number of
// quarter turns.
constexpr long kWalkX = 68, kWalkY = 70;
struct Site {
    long x, y;
    int turn;
};

void TurnTile(const Site& site, long x, long y, long* tx, long* ty)
{
    long dx = x - kWalkX, dy = y - kWalkY;
    for (int i = 0; i < site.turn; ++i) {
        const long t = dx;
        dx = dy;
        dy = -t;
    }
    *tx = site.x + dx;
    *ty = site.y + dy;
}

// The statements turned onto the site, their queues and paths of the park's own objects.
ParkScript TurnStatements(const ParkScript& script, const Site& site, const std::string& queue, const std::string& path)
{
    ParkScript turned = script;
    for (ScriptLine& line : turned.lines) {
        const auto tile = [&](size_t i) {
            long tx = 0, ty = 0;
            TurnTile(site, std::stol(line.args[i]), std::stol(line.args[i + 1]), &tx, &ty);
            line.args[i] = std::to_string(tx);
            line.args[i + 1] = std::to_string(ty);
        };
        if (line.verb == "track" || line.verb == "place" || line.verb == "ride-entrance" || line.verb == "ride-exit") {
            tile(0);
            line.args[2] = std::to_string((std::stoi(line.args[2]) + site.turn) & 3);
        } else if (line.verb == "queue" || line.verb == "path") {
            line.args[0] = line.verb == "queue" ? queue : path;
            tile(1);
            tile(3);
        }
    }
    return turned;
}

const MapElement* PlainPathAt(long tx, long ty)
{
    return MapTileFind(Units(static_cast<int>(tx)), Units(static_cast<int>(ty)), [](const MapElement& e) {
        return e.GetType() == MapElementType::Footpath && !PathIsQueue(e) && !e.IsPreview();
    });
}

// The small park's tiles that the row's ride, doors, queue and path take.
struct Box {
    long x1, y1, x2, y2;
};
Box RideBox(const RideBuild& build)
{
    if (build.pieces == kTower)
        return {62, 64, 70, 69};
    if (build.pieces != nullptr)
        return {48, 60, 70, 69};
    return {63, 71, 72, 78};
}

bool OnMap(long tx, long ty) { return tx >= 1 && ty >= 1 && tx <= g_uMapSize - 2 && ty <= g_uMapSize - 2; }

// Whether the site takes the ride: its walk a level stretch of plain path on
// the ground, the ride's tiles owned, level land at the walk's height with
// nothing on it but scenery, which the player clears.
bool SiteFits(const RideBuild& build, const Site& site)
{
    const MapElement* walk = PlainPathAt(site.x, site.y);
    if (walk == nullptr)
        return false;
    const int height = walk->baseHeight;
    const auto level = [height](const MapElement* surface) {
        return surface != nullptr && SurfaceSlope(*surface) == 0 && surface->baseHeight == height &&
               SurfaceWaterLevel(*surface) * 2 <= surface->baseHeight;
    };
    for (long x = kWalkX - 4; x <= kWalkX + 3; ++x) {
        long tx = 0, ty = 0;
        TurnTile(site, x, kWalkY, &tx, &ty);
        const MapElement* path = OnMap(tx, ty) ? PlainPathAt(tx, ty) : nullptr;
        if (path == nullptr || path->baseHeight != height || PathIsSloped(*path) ||
            !level(MapGetSurfaceElement(Units(tx), Units(ty))))
            return false;
    }
    const Box box = RideBox(build);
    for (long y = box.y1; y <= box.y2; ++y)
        for (long x = box.x1; x <= box.x2; ++x) {
            long tx = 0, ty = 0;
            TurnTile(site, x, y, &tx, &ty);
            if (!OnMap(tx, ty))
                return false;
            const MapElement* surface = MapGetSurfaceElement(Units(tx), Units(ty));
            if (!level(surface) || !SurfaceIsOwned(*surface))
                return false;
            for (const MapElement* e = MapGetFirstElement(Units(tx), Units(ty)); e != nullptr; ++e) {
                const MapElementType type = e->GetType();
                if (type != MapElementType::Surface && type != MapElementType::SmallScenery &&
                    type != MapElementType::LargeScenery && type != MapElementType::Wall)
                    return false;
                if (e->IsLastOfTile())
                    break;
            }
        }
    return true;
}

// The plain path tiles joined to the first gate, nearest first.
std::vector<std::pair<long, long>> WalkFromGate()
{
    constexpr size_t kMostTiles = 600;
    const ParkEntranceTable& gates = g_ParkState.park.parkEntrances;
    const int inward = (gates.direction[0] + 2) & 3;
    const long gx = gates.x[0] / kMapTileUnits + kMapDirectionStepX[inward] / kMapTileUnits;
    const long gy = gates.y[0] / kMapTileUnits + kMapDirectionStepY[inward] / kMapTileUnits;
    std::vector<std::pair<long, long>> walk;
    std::set<std::pair<long, long>> seen = {{gx, gy}};
    std::deque<std::pair<long, long>> open = {{gx, gy}};
    while (!open.empty() && walk.size() < kMostTiles) {
        const auto at = open.front();
        open.pop_front();
        if (PlainPathAt(at.first, at.second) == nullptr)
            continue;
        walk.push_back(at);
        for (int d = 0; d < 4; ++d) {
            const std::pair<long, long> next = {at.first + kStepX[d], at.second + kStepY[d]};
            if (OnMap(next.first, next.second) && seen.insert(next).second)
                open.push_back(next);
        }
    }
    return walk;
}

std::string SlotName(int type, int slot)
{
    const ObjectHeader& header = g_aObjectSlots[ObjectSlotBase(type) + slot].header;
    std::string name(header.name, sizeof header.name);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// The park's footpath object of the kind: the small park's when the park has it, else its first.
std::string FootpathOfPark(bool queue, const std::string& preferred)
{
    std::string first;
    for (int s = 0; s < kObjectSlotCounts[kObjectTypeFootpath]; ++s) {
        if (ObjectSlotData(kObjectTypeFootpath, s) == nullptr)
            continue;
        const std::string name = SlotName(kObjectTypeFootpath, s);
        if (name == preferred)
            return name;
        if (first.empty() && (name.find("QUE") != std::string::npos) == queue)
            first = name;
    }
    return first;
}

bool StartScenario(const char* name)
{
    // The random words a front end hands on to a scenario it starts.
    g_aRandomState[0] = 0x2C0FFEEu;
    g_aRandomState[1] = 0x5EED17u;
    BeforeLoadScenario();
    if (ScenarioLoadBegin(name, CoreFolderGameData) == 0 || ParkFileRunSteps(ScenarioLoadStep) != 1)
        return false;
    ScenarioStart(name, CoreFolderGameData);
    return true;
}

// Starts the park and builds the row's ride at the first site by the gate's
// walk that takes it, its object invented; the ride's index, or -1 with the
// reason. A site the commands refuse is given up with the park started again.
int BuildInPark(const char* park, const RideBuild& build, std::string* error)
{
    ParkScript statements;
    if (!ParkScriptParse("ride", RideStatements(build), &statements, error))
        return -1;
    constexpr int kMostTries = 20;
    int tries = 0;
    for (bool started = false; tries < kMostTries; started = false) {
        if (!StartScenario(park)) {
            *error = "the park does not start";
            return -1;
        }
        int slot = -1;
        for (int s = 0; s < kObjectSlotCounts[kObjectTypeRide]; ++s)
            if (ObjectSlotData(kObjectTypeRide, s) != nullptr && SlotName(kObjectTypeRide, s) == build.object)
                slot = s;
        if (slot < 0) {
            *error = "the park does not offer it";
            return -1;
        }
        ResearchMarkInvented(ResearchRideItem(build.rideType, slot), 0);
        const std::vector<std::pair<long, long>> walk = WalkFromGate();
        int site = 0;
        for (size_t i = 0; i < walk.size() * 4 && !started; ++i) {
            const Site at = {walk[i / 4].first, walk[i / 4].second, static_cast<int>(i % 4)};
            if (!SiteFits(build, at) || site++ < tries)
                continue;
            started = true;
            ++tries;
            const Box box = RideBox(build);
            long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            TurnTile(at, box.x1, box.y1, &x1, &y1);
            TurnTile(at, box.x2, box.y2, &x2, &y2);
            Execute(kCommandClearScenery, Units(std::min(x1, x2)), Units(std::min(y1, y2)),
                    Units(std::max(x1, x2)), Units(std::max(y1, y2)));
            if (!ParkAddStatements(TurnStatements(statements, at, FootpathOfPark(true, "PATHQUE1"),
                                                  FootpathOfPark(false, "PATHSTN1")),
                                   error))
                break;
            int index = -1;
            for (int r = 0; r < static_cast<int>(kRideCapacity); ++r)
                if (RideExists(g_ParkState.park.rides[r]) && g_ParkState.park.rides[r].objectIndex == slot)
                    index = r;
            return index;
        }
        if (!started)
            break;
    }
    *error = "no site by the gate's walk takes it (" + std::to_string(tries) + " refused): " + *error;
    return -1;
}

struct RealParkRow {
    const char* object;
    const char* park;
};

// The rides that go up a pole or tower, each in parks of the campaign that
// offer it: old parks with guests in them and new ones whose gate opens,
// small and large.
const RealParkRow kRealParkRows[] = {
    {"KESTREL1", "Larkspur Vale.sea"},   {"KESTREL1", "Glacier Gate.sea"},
    {"SPINDLE1", "Cinder Quarry.sea"},   {"SPINDLE1", "Larkspur Vale.sea"},
    {"HOISTCG1", "Zenith Gardens.sea"},  {"HOISTCG1", "Sulphur Springs.sea"},
    {"THISTLE1", "Tumbleweed Trail.sea"}, {"THISTLE1", "Sulphur Springs.sea"},
    {"LOOKOUT1", "Zenith Gardens.sea"},  {"LOOKOUT1", "Firefly Swamp.sea"},
    {"STEEPLE1", "Zenith Gardens.sea"},  {"STEEPLE1", "Glacier Gate.sea"},
    {"CHIMNEY1", "Larkspur Vale.sea"},   {"CHIMNEY1", "Tidewater Terrace.sea"},
};

const RideBuild& BuildOf(const char* object)
{
    for (const RideBuild& build : kRideBuilds)
        if (build.design == nullptr && std::string(build.object) == object)
            return build;
    return kRideBuilds[0];
}

void PrintTo(const RealParkRow& row, std::ostream* out) { *out << row.object << " in " << row.park; }

// One core for every row; each starts its park anew.
class RealParkRides : public ::testing::TestWithParam<RealParkRow> {
protected:
    static void SetUpTestSuite()
    {
        const fs::path work = fs::path(QUARNBY_TEST_TMP) / "tools" / "real_park_rides";
        fs::remove_all(work);
        s_core = std::make_unique<ToolCore>(QUARNBY_DATA_DIR, "realparkrides", work);
        s_started = s_core->Start(&s_error);
    }
    static void TearDownTestSuite() { s_core.reset(); }
    void SetUp() override { ASSERT_TRUE(s_started) << s_error; }

    static inline std::unique_ptr<ToolCore> s_core;
    static inline bool s_started = false;
    static inline std::string s_error;
};

// Built by the gate's walk, tested, opened at the price it came with, the
// park open with a mechanic for it: a month brings riders, and the ride
// window shows what they did, its customers per hour those of the month's
// weeks and its income those customers at the ride's price.
TEST_P(RealParkRides, AMonthOpenInTheParkBringsRidersAndTheWindowShowsThem)
{
    const RealParkRow& row = GetParam();
    const RideBuild& build = BuildOf(row.object);
    ASSERT_EQ(std::string(build.object), row.object);
    std::string error;
    const int index = BuildInPark(row.park, build, &error);
    ASSERT_GE(index, 0) << error;
    RideRecord& ride = g_ParkState.park.rides[index];
    ASSERT_NE(Execute(kCommandHireStaff, 0, 0, 1), g_iMoneyFail);
    ASSERT_NE(Execute(kCommandParkSetOption, 0, 0, 0, kParkOptionOpen), g_iMoneyFail);
    ASSERT_NE(Execute(kCommandSetRideStatus, 0, 0, index, kRideStatusTesting), g_iMoneyFail);
    EXPECT_TRUE(RunUntil(kRunTicks, [&] { return (ride.lifecycleFlags & kRideFlagTested) != 0; })) << "not tested";
    ASSERT_NE(Execute(kCommandSetRideStatus, 0, 0, index, kRideStatusOpen), g_iMoneyFail);

    // The month's customers week by week, as the date's weekly work counts
    // them, and the customers per hour that the weeks make by its rule.
    const bool first = ride.profit == g_iMoneyFail;
    int perHour = ride.customersPerHour;
    int weeks = 0;
    uint32_t weekStart = ride.totalCustomers - ride.weeklyCustomers;
    const uint32_t monthStart = ride.totalCustomers;
    int quarter = g_GameDate.monthProgress >> 14;
    RunUntil(kMonthTicks, [&] {
        if (g_GameDate.monthProgress >> 14 != quarter) { // the week's work ran
            quarter = g_GameDate.monthProgress >> 14;
            const int week = static_cast<int>(ride.totalCustomers - ride.weeklyCustomers - weekStart);
            weekStart = ride.totalCustomers - ride.weeklyCustomers;
            perHour = first && weeks == 0 ? week * kRideWeeksPerHour : perHour + (week * kRideWeeksPerHour - perHour) / 2;
            ++weeks;
        }
        return false;
    });
    const uint32_t month = ride.totalCustomers - monthStart;
    EXPECT_GT(month, 0u) << "no riders in a month";
    EXPECT_EQ(ride.status, kRideStatusOpen);
    EXPECT_EQ(weeks, 4);

    // The window's figures, as the ride window's record is filled.
    ThingRecord thing;
    thing.code = MakeThingRef(kThingRide, index);
    auto info = std::make_unique<ObjectInfoRecord>();
    FacadeRideInfoFill(thing, info.get());
    const RideInfoPart& shown = info->ride;
    EXPECT_EQ(shown.totalCustomers, ride.totalCustomers);
    EXPECT_GT(shown.customersPerHour, 0);
    EXPECT_EQ(shown.customersPerHour, perHour);
    EXPECT_EQ(shown.incomePerHour, shown.customersPerHour * ride.price);
    if (ride.price > 0) {
        EXPECT_GT(shown.incomePerHour, 0);
    }
    std::printf("| %s | %s | %u | %d | %d.%d |\n", row.object, row.park, month, shown.customersPerHour,
                shown.incomePerHour / 10, shown.incomePerHour % 10);
}

INSTANTIATE_TEST_SUITE_P(TowersInCampaignParks, RealParkRides, ::testing::ValuesIn(kRealParkRows),
                         [](const ::testing::TestParamInfo<RealParkRow>& info) {
                             std::string name = info.param.object;
                             for (const char* c = info.param.park; *c != '\0' && *c != '.'; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

} // namespace
