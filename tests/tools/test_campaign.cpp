// The campaign's scenarios as the data build makes them: every row of the
// scenario table opens, runs a minute of play with its gate open and draws
// guests; its details state its objective as the game checks it, a player
// can afford a first ride, finds bare level land for it by the gate and has
// land joined to the gate; and over the campaign every ride object is offered.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/base/config.h"
#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/files/park_file_info.h"
#include "core/files/park_file_save.h"
#include "core/files/scenario_list.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park/objectives.h"
#include "core/park/date.h"
#include "core/park/park.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/rides/ride_object.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track_design.h"
#include "core/rides/track_design_place.h"
#include "core/rides/track_tables.h"
#include "core/sim/game_modes.h"
#include "core/sim/tick.h"
#include "core/text/text.h"
#include "core/view/projection.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "draw/viewport.h"
#include "gui/GUIManager.h"
#include "platform/linux/LinuxWindowRun.h"
#include "screens/front/LoLoadingHint.h"
#include "tools/designgen/designs.h"
#include "tools/parkgen/park_builder.h"
#include "tools/parkyears/park_player.h"
#include "tools/tool_core.h"

namespace fs = std::filesystem;

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kMinuteOfFrames = 3600;
constexpr long kPathTiles = 20;            // a walk from the avenue to a first ride
constexpr int kWalkFromTheGate = 8;        // joined path tiles from the gate inwards: a gate's shortest avenue
constexpr long kJoinedTilesAtLeast = 400;  // owned land reachable from the gate
constexpr uint16_t kRunDownRating = 600;   // an old park to rescue starts below it
constexpr int kFinishedCoasters = 5;       // the rides the "finish the five" objective reads
constexpr int kCoastersAsked = 10;         // different coasters the ten-coaster objectives count
constexpr int kTenCoastersExcitement = 600; // in hundredths, each of the ten coasters at least
constexpr uint8_t kCoasterCategory = 2;    // a ride object's research category of the coasters
constexpr uint8_t kWaterRideCategory = 4;  // and of the water rides
constexpr long kWaterForBoatsAtLeast = 16; // tiles of water a player may build boats on
const char* const kMoltenWaters[] = {"LAVA1"}; // water objects no boat floats on
// The objectives the editor offers a scenario maker, with money and without.
constexpr uint8_t kOfferedObjectives[] = {kObjectiveGuestsByDate, kObjectiveParkValueByDate, kObjectiveHaveFun,
                                          kObjectiveTenCoasters,  kObjectiveGuestsAndRating, kObjectiveRideIncome,
                                          kObjectiveTenLongCoasters, kObjectiveFinishFiveCoasters,
                                          kObjectiveRepayLoan, kObjectiveShopProfit};

class CampaignTest : public testing::Test {
protected:
    void SetUp() override
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string folder = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : folder)
            c = c == '/' ? '-' : c;
        const fs::path work = fs::path(QUARNBY_TEST_TMP) / "tools" / "campaign" / folder;
        fs::remove_all(work);
        m_core = std::make_unique<ToolCore>(QUARNBY_DATA_DIR, "campaign", work);
        std::string error;
        ASSERT_TRUE(m_core->Start(&error)) << error;
    }
    void TearDown() override { m_core.reset(); }

    // Starts a built-in scenario as the front end does.
    static bool Start(const char* name)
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

    std::unique_ptr<ToolCore> m_core;
};

std::string ObjectName(int type, int slot)
{
    const ObjectHeader& header = g_aObjectSlots[ObjectSlotBase(type) + slot].header;
    std::string name(header.name, sizeof header.name);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// The ride objects of the park's invention list, invented or still to come.
std::set<std::string> OfferedRides(bool inventedOnly)
{
    std::set<std::string> names;
    bool invented = true;
    for (const ResearchItem& entry : g_ParkState.park.researchList) {
        if (entry.item == kResearchMarkerEnd)
            break;
        if (entry.item == kResearchMarkerInvented)
            invented = false;
        if (entry.item >= 0 && (entry.item & kResearchItemRide) != 0 && (invented || !inventedOnly))
            names.insert(ObjectName(kObjectTypeRide, entry.item & 0xFF));
    }
    return names;
}

// The ride object slots of the park's invention list, invented or still to
// come, in its order.
std::vector<int> OfferedRideSlots()
{
    std::vector<int> slots;
    for (const ResearchItem& entry : g_ParkState.park.researchList) {
        if (entry.item == kResearchMarkerEnd)
            break;
        if (entry.item >= 0 && (entry.item & kResearchItemRide) != 0)
            slots.push_back(entry.item & 0xFF);
    }
    return slots;
}

// Whether the park's invention list, invented or still to come, holds a
// shop or facility of the kind.
bool OffersStall(RideStallKind kind)
{
    for (const int slot : OfferedRideSlots()) {
        const auto* data = reinterpret_cast<const RideObjectData*>(ObjectSlotData(kObjectTypeRide, slot));
        if (data != nullptr && RideTypeRowGet(data->rideTypes[0]).stall == kind)
            return true;
    }
    return false;
}

// The first gate's inner tile.
void GateInside(int* x, int* y)
{
    const ParkEntranceTable& gates = g_ParkState.park.parkEntrances;
    const int inward = (gates.direction[0] + 2) & 3;
    *x = gates.x[0] / kMapTileUnits + kMapDirectionStepX[inward] / kMapTileUnits;
    *y = gates.y[0] / kMapTileUnits + kMapDirectionStepY[inward] / kMapTileUnits;
}

// Owned tiles joined to the first gate's inner side, walking between owned
// neighbours.
long OwnedTilesJoinedToGate()
{
    const ParkEntranceTable& gates = g_ParkState.park.parkEntrances;
    if (static_cast<uint16_t>(gates.x[0]) == 0x8000)
        return 0;
    const int size = g_uMapSize;
    int gx = 0, gy = 0;
    GateInside(&gx, &gy);
    std::vector<uint8_t> seen(static_cast<size_t>(size * size), 0);
    std::vector<int> open = {gy * size + gx};
    long count = 0;
    while (!open.empty()) {
        const int t = open.back();
        open.pop_back();
        const int x = t % size;
        const int y = t / size;
        if (x < 1 || y < 1 || x >= size - 1 || y >= size - 1 || seen[static_cast<size_t>(t)] != 0)
            continue;
        seen[static_cast<size_t>(t)] = 1;
        const MapElement* surface = MapGetSurfaceElement(x * kMapTileUnits, y * kMapTileUnits);
        if (surface == nullptr || !SurfaceIsOwned(*surface))
            continue;
        ++count;
        open.insert(open.end(), {t - 1, t + 1, t - size, t + size});
    }
    return count;
}

// What the cheapest invented ride or stall costs to build on an owned level
// tile near the gate, asked of the construction command (money units).
int32_t CheapestInventedRide()
{
    int32_t cheapest = INT32_MAX;
    const ParkEntranceTable& gates = g_ParkState.park.parkEntrances;
    const std::set<std::string> invented = OfferedRides(true);
    for (int slot = 0; slot < kObjectSlotCounts[kObjectTypeRide]; ++slot) {
        const auto* data = reinterpret_cast<const RideObjectData*>(ObjectSlotData(kObjectTypeRide, slot));
        if (data == nullptr || invented.count(ObjectName(kObjectTypeRide, slot)) == 0)
            continue;
        const int type = data->rideTypes[0];
        const int kind = kRideTypeBuildInfo[type].constructionKind;
        if (kind != 1 && kind != 2)
            continue;
        int32_t index = -1;
        if (GameCommandExecute(kCommandCreateRide, 0, 0, kCommandFlagApply, type, slot, 0, 0, &index) == g_iMoneyFail)
            continue;
        for (int d = 4; d < 40 && cheapest == INT32_MAX; ++d)
            for (int side = -6; side <= 6; ++side) {
                const int inward = (gates.direction[0] + 2) & 3;
                const int32_t x = gates.x[0] + kMapDirectionStepX[inward] * d + kMapDirectionStepY[inward] * side;
                const int32_t y = gates.y[0] + kMapDirectionStepY[inward] * d + kMapDirectionStepX[inward] * side;
                const MapElement* surface = MapGetSurfaceElement(x, y);
                if (surface == nullptr)
                    continue;
                int32_t extra1 = 0;
                int32_t extra2 = 0;
                const int32_t cost = GameCommandExecute(kCommandPlaceTrack, x, y, 0, surface->baseHeight * 8, 0, index,
                                                        kRideTypeBuildInfo[type].startPiece, &extra1, &extra2);
                if (cost != g_iMoneyFail && cost < cheapest)
                    cheapest = cost;
            }
        GameCommandExecute(kCommandDemolishRide, 0, 0, kCommandFlagApply, index, 0, 0, 0);
    }
    return cheapest;
}

// The open rides of the park as it starts that carry ratings: toilets by
// the gate, which have none, make no old park.
int OpenRatedRides()
{
    int open = 0;
    for (const RideRecord& ride : g_ParkState.park.rides)
        open += RideExists(ride) && ride.status == kRideStatusOpen && ride.excitement != 0xFFFF ? 1 : 0;
    return open;
}

bool IsCoasterObject(int slot)
{
    const auto* data = reinterpret_cast<const RideObjectData*>(ObjectSlotData(kObjectTypeRide, slot));
    return data != nullptr && (data->categories[0] == kCoasterCategory || data->categories[1] == kCoasterCategory);
}

// The coaster types a player's circuit brings to excitement 7.00, as the
// long-coaster objective asks (measured in the designer: the others top out
// at 6.9 or below).
constexpr uint8_t kTypesReachingSeven[] = {44, 62, 64, 68};

bool ReachesSeven(int slot)
{
    const auto* data = reinterpret_cast<const RideObjectData*>(ObjectSlotData(kObjectTypeRide, slot));
    return data != nullptr && std::find(std::begin(kTypesReachingSeven), std::end(kTypesReachingSeven),
                                        data->rideTypes[0]) != std::end(kTypesReachingSeven);
}

// Whether a built-in design is of the coaster type and rates at least the
// ten-coaster objective's 6.00 (the files hold tenths), as a player finds it
// in the designs list.
bool DesignReachesSix(const BuiltInDesign& design, int rideType)
{
    return design.rideType == rideType && TrackDesignLoad(CoreFolderGameData, design.fileName) == 1 &&
           g_TrackDesign.excitement * 10 >= kTenCoastersExcitement;
}
// Whether a built-in design for the object's coaster type reaches 6.00.
bool HasDesignReachingSix(int slot)
{
    const auto* data = reinterpret_cast<const RideObjectData*>(ObjectSlotData(kObjectTypeRide, slot));
    if (data == nullptr)
        return false;
    for (const BuiltInDesign& design : BuiltInDesigns())
        if (DesignReachesSix(design, data->rideTypes[0]))
            return true;
    return false;
}

// The different coaster objects the park's invention list holds, invented
// or still to come: all a player can ever build there (those that pass a
// filter, when one is given).
std::set<int> OfferedCoasterSlots(bool (*keep)(int slot) = nullptr)
{
    std::set<int> slots;
    for (const int slot : OfferedRideSlots())
        if (IsCoasterObject(slot) && (keep == nullptr || keep(slot)))
            slots.insert(slot);
    return slots;
}
int OfferedCoasters(bool (*keep)(int slot) = nullptr) { return static_cast<int>(OfferedCoasterSlots(keep).size()); }

// The land a player may build on or buy: owned, with construction rights,
// or for sale as land or as rights, above the water.
long BuildableTiles()
{
    long tiles = 0;
    for (int y = 1; y < static_cast<int>(g_uMapSize) - 1; ++y)
        for (int x = 1; x < static_cast<int>(g_uMapSize) - 1; ++x) {
            const MapElement* surface = MapGetSurfaceElement(x * kMapTileUnits, y * kMapTileUnits);
            tiles += surface != nullptr && SurfaceWaterLevel(*surface) * 2 <= surface->baseHeight &&
                     (SurfaceOwnership(*surface) &
                      (kOwnershipOwned | kOwnershipRights | kOwnershipForSale | kOwnershipRightsForSale)) != 0;
        }
    return tiles;
}

// The room a built-in design takes in a park: three fifths of the box its
// track spans. That holds its track, the paths to its entrance and exit and
// what its ring closes in, part of which another design's loops may fill.
// (Placed one by one, each where its entrance and exit keep a way to the
// gate, ten designs of about 1,450 tiles a box fit on 9,500 tiles of a
// valley, not on 7,600.)
long DesignRoom(const BuiltInDesign& design)
{
    if (TrackDesignLoad(CoreFolderGameData, design.fileName) != 1)
        return 0;
    g_uTrackDesignRotation = 0;
    const int32_t middle = static_cast<int32_t>(g_uMapSize / 2) * kMapTileUnits;
    TrackDesignPlaceRun(middle, middle, 0, kTrackDesignRunMark, 0, nullptr, nullptr);
    const TrackDesignRunState& run = g_TrackDesignRun;
    const long across = (run.maxX - run.minX) / kMapTileUnits + 1;
    const long along = (run.maxY - run.minY) / kMapTileUnits + 1;
    return across * along * 3 / 5;
}

// The room the ten largest of the park's coasters take, each coaster type
// the park offers built from its largest built-in design of 6.00.
long TenLargestCoastersRoom()
{
    std::set<int> types;
    for (const int slot : OfferedCoasterSlots(HasDesignReachingSix))
        types.insert(reinterpret_cast<const RideObjectData*>(ObjectSlotData(kObjectTypeRide, slot))->rideTypes[0]);
    std::vector<long> rooms;
    for (const int type : types) {
        long largest = 0;
        for (const BuiltInDesign& design : BuiltInDesigns())
            if (DesignReachesSix(design, type))
                largest = std::max(largest, DesignRoom(design));
        rooms.push_back(largest);
    }
    std::sort(rooms.rbegin(), rooms.rend());
    rooms.resize(std::min<size_t>(rooms.size(), kCoastersAsked));
    long room = 0;
    for (const long r : rooms)
        room += r;
    return room;
}

// Whether a tile takes a first ride as it is: owned, flat, dry and bare.
bool BareOwnedFlat(int x, int y, int* height)
{
    if (x < 1 || y < 1 || x >= static_cast<int>(g_uMapSize) - 1 || y >= static_cast<int>(g_uMapSize) - 1)
        return false;
    const MapElement* surface = MapGetSurfaceElement(x * kMapTileUnits, y * kMapTileUnits);
    if (surface == nullptr || !SurfaceIsOwned(*surface) || SurfaceSlope(*surface) != 0 ||
        SurfaceWaterLevel(*surface) * 2 > surface->baseHeight)
        return false;
    *height = surface->baseHeight;
    return MapTileFind(x * kMapTileUnits, y * kMapTileUnits, [](const MapElement& e) {
               return e.GetType() != MapElementType::Surface;
           }) == nullptr;
}

// Whether a square of bare, owned, flat land at one height, kFirstPlot tiles
// on a side, lies within kFirstPlotReach tiles of the gate's inner tile.
constexpr int kFirstPlot = 8;        // room for a small coaster's station and turns, or a flat ride and its queue
constexpr int kFirstPlotReach = 16;  // how far from the gate a first ride may stand
bool FirstPlotByTheGate()
{
    int gx = 0, gy = 0;
    GateInside(&gx, &gy);
    for (int y = gy - kFirstPlotReach - kFirstPlot + 1; y <= gy + kFirstPlotReach; ++y)
        for (int x = gx - kFirstPlotReach - kFirstPlot + 1; x <= gx + kFirstPlotReach; ++x) {
            int first = -1;
            bool fits = true;
            for (int ty = y; ty < y + kFirstPlot && fits; ++ty)
                for (int tx = x; tx < x + kFirstPlot && fits; ++tx) {
                    int height = 0;
                    fits = BareOwnedFlat(tx, ty, &height) && (first < 0 || height == first);
                    first = first < 0 ? height : first;
                }
            if (fits)
                return true;
        }
    return false;
}

class CampaignScenario : public CampaignTest, public testing::WithParamInterface<int> {
protected:
    const char* Name() const { return ScenarioTableGet(GetParam())->fileName; }
};

std::string RowName(const testing::TestParamInfo<int>& info)
{
    std::string name;
    for (const char* c = ScenarioTableGet(info.param)->fileName; *c != '\0' && *c != '.'; ++c)
        if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9'))
            name += *c;
    return name;
}

} // namespace

// A minute of play at the top speed with the gate open: the park loads,
// nothing it holds is refused by the core's checks, and guests come.
TEST_P(CampaignScenario, OpensAndDrawsGuests)
{
    ASSERT_TRUE(Start(Name())) << Name();
    const bool noMoney = (g_uParkFlags & kParkFlagNoMoney) != 0;
    const uint32_t admitted = g_ParkState.guestTotals[0];
    // The option is the command's second word, as the park window sends it.
    ASSERT_NE(GameCommandExecute(kCommandParkSetOption, 0, 0, kCommandFlagApply, 0, kParkOptionOpen, 0, 0),
              g_iMoneyFail)
        << Name();
    ASSERT_NE(g_uParkFlags & kParkFlagOpen, 0u) << Name();
    g_bGameSpeed = 3;
    for (int frame = 0; frame < kMinuteOfFrames; ++frame)
        SimulationFrameUpdate(kFrameSeconds);
    // Guests walked in through the gate.
    EXPECT_GT(g_ParkState.guestTotals[0], admitted) << Name() << ": no guest came in";
    EXPECT_NE(g_uParkFlags & kParkFlagOpen, 0u) << Name() << ": the park closed";
    EXPECT_NE(g_ParkState.park.objectiveStatus, kObjectiveStatusFailed) << Name();
    EXPECT_EQ((g_uParkFlags & kParkFlagNoMoney) != 0, noMoney) << Name();
}

// The details end with the objective as the lists state it from the
// objective the game checks; the objective can be met: money for the
// cheapest ride and a walk to it, owned land joined to the gate.
TEST_P(CampaignScenario, StatesAReachableObjective)
{
    ASSERT_EQ(ScenarioReadInfo(Name(), CoreFolderGameData), 1) << Name();
    // In the currency of the game's own language, as a player first sees the lists.
    const uint8_t currency = g_ConfigRecord.currency;
    ConfigUnitsForLanguage(kLanguageOfTheGame, nullptr, nullptr, &g_ConfigRecord.currency);
    const std::string objectiveText = ParkObjectiveInWords(g_ScenarioInfo);
    g_ConfigRecord.currency = currency;
    // As the lists show the details: the game's text codes read out (UTF-8).
    char plain[256];
    TextToPlain(g_ScenarioInfo.details, plain, sizeof plain);
    const std::string details = plain;
    // A full stop ends the objective unless it ends with its own mark.
    const bool ownMark = !objectiveText.empty() && objectiveText.back() == '!';
    const std::string stated = objectiveText + (ownMark ? "" : ".");
    ASSERT_GE(details.size(), stated.size()) << Name();
    EXPECT_EQ(details.substr(details.size() - stated.size()), stated) << Name() << ": " << details;
    EXPECT_NE(g_ScenarioInfo.objectiveType, kObjectiveBuildBest) << Name();

    ASSERT_TRUE(Start(Name())) << Name();
    EXPECT_EQ(g_ParkState.objectiveType, g_ScenarioInfo.objectiveType) << Name();
    EXPECT_GE(OwnedTilesJoinedToGate(), kJoinedTilesAtLeast) << Name();
    if (g_ParkState.objectiveType == kObjectiveTenCoasters || g_ParkState.objectiveType == kObjectiveTenLongCoasters) {
        // Ten different coasters are asked for: the park must offer as many.
        EXPECT_GE(OfferedCoasters(), kCoastersAsked) << Name();
    }
    if (g_ParkState.objectiveType == kObjectiveTenCoasters) {
        // A player can start each of the ten from a built-in design.
        EXPECT_GE(OfferedCoasters(HasDesignReachingSix), kCoastersAsked)
            << Name() << ": too few coaster types with a built-in design of 6.00";
        // And the land to build the ten on, owned or for sale.
        const long room = TenLargestCoastersRoom();
        EXPECT_GE(BuildableTiles(), room) << Name() << ": too little land for ten coasters of " << room << " tiles";
    }
    if (g_ParkState.objectiveType == kObjectiveTenLongCoasters) {
        // And each of the ten at excitement 7.00: types that can get there.
        EXPECT_GE(OfferedCoasters(ReachesSeven), kCoastersAsked) << Name() << ": too few coaster types reach 7.00";
    }
    if (g_ParkState.objectiveType == kObjectiveFinishFiveCoasters) {
        // Five coasters stand unfinished, each with its station, entrance and
        // exit, for the player to close and open.
        for (int r = 0; r < kFinishedCoasters; ++r) {
            const RideRecord& ride = g_ParkState.park.rides[r];
            ASSERT_TRUE(RideExists(ride)) << Name() << ": ride " << r;
            EXPECT_TRUE(IsCoasterObject(ride.objectIndex)) << Name() << ": ride " << r;
            EXPECT_NE(ride.stationStarts[0], 0xFFFF) << Name() << ": ride " << r << " has no station";
            EXPECT_EQ(ride.status, kRideStatusClosed) << Name() << ": ride " << r;
            EXPECT_EQ(RideCheckEntrancesAndExits(r), 1) << Name() << ": ride " << r;
        }
    } else if (OpenRatedRides() > 0 && (g_uParkFlags & kParkFlagNoMoney) == 0) {
        // An old park to rescue: it starts run down.
        EXPECT_LT(g_ParkState.parkRating, kRunDownRating) << Name();
    }
    if ((g_uParkFlags & kParkFlagNoMoney) == 0) {
        const int32_t ride = CheapestInventedRide();
        ASSERT_NE(ride, INT32_MAX) << Name() << ": no invented ride or stall can be built near the gate";
        int32_t path = GameCommandExecute(kCommandPlaceFootpath, 0, 0, 0, 0, 0, 0, 0);
        path = path == g_iMoneyFail ? 100 : path;
        EXPECT_GE(g_ParkState.tail.cash, ride + kPathTiles * path) << Name();
    }
}

// A fair start: bare, owned, level land near the gate for a first ride, and
// a walk from the gate that guests can follow (Canyon Echo's avenue met a
// plateau's cliff one tile in, and its guests stood there for good).
TEST_P(CampaignScenario, HasLevelOwnedLandByTheGateForAFirstRide)
{
    ASSERT_TRUE(Start(Name())) << Name();
    EXPECT_TRUE(FirstPlotByTheGate()) << Name() << ": no bare, owned, level " << kFirstPlot << " x " << kFirstPlot
                          << " tiles within " << kFirstPlotReach << " of the gate";
    EXPECT_GE(ParkWalkFromGate(), kWalkFromTheGate) << Name() << ": the paths from the gate end at once";
}

// The water rides fit the park's water: a park whose water is molten rock
// offers none, and a ride that floats on the park's own water (boats on a
// pond, submarines) is offered only where there is water for it on land the
// player owns or may buy. Water rides in a channel of their own go anywhere.
TEST_P(CampaignScenario, OffersWaterRidesOnlyWhereTheyFitItsWater)
{
    ASSERT_TRUE(Start(Name())) << Name();
    const std::string water = ObjectSlotData(kObjectTypeWater, 0) != nullptr ? ObjectName(kObjectTypeWater, 0) : "";
    const bool molten = std::find(std::begin(kMoltenWaters), std::end(kMoltenWaters), water) != std::end(kMoltenWaters);
    long wet = 0;
    for (int y = 1; y < static_cast<int>(g_uMapSize) - 1; ++y)
        for (int x = 1; x < static_cast<int>(g_uMapSize) - 1; ++x) {
            const MapElement* surface = MapGetSurfaceElement(x * kMapTileUnits, y * kMapTileUnits);
            wet += surface != nullptr && SurfaceWaterLevel(*surface) * 2 > surface->baseHeight &&
                   (SurfaceOwnership(*surface) & (kOwnershipOwned | kOwnershipForSale)) != 0;
        }
    for (const int slot : OfferedRideSlots()) {
        const auto* data = reinterpret_cast<const RideObjectData*>(ObjectSlotData(kObjectTypeRide, slot));
        ASSERT_NE(data, nullptr) << Name();
        const std::string ride = ObjectName(kObjectTypeRide, slot);
        EXPECT_FALSE(molten && (data->categories[0] == kWaterRideCategory || data->categories[1] == kWaterRideCategory))
            << Name() << ": " << ride << " on " << water;
        if ((RideTypeFlagsGet(data->rideTypes[0]) & kRideTypeOnWater) != 0) {
            EXPECT_TRUE(!molten && wet >= kWaterForBoatsAtLeast) << Name() << ": " << ride << " with " << wet << " tiles of water";
        }
    }
}

// A park whose details name its water (the sea, a harbour, a lake, a river)
// opens on it: its first view shows water, as the details promise; one that
// names a quay, a wharf, a pier or a jetty shows path at the water's edge;
// one that names walls (not land "walled by" or "with" something else) shows
// walls; one that names a bridge shows one over the water (path or scenery
// standing on tiles under water) that the walk from the gate crosses.
TEST_P(CampaignScenario, OpensOnTheWaterItsDetailsName)
{
    const char* const kWaterWords[] = {"water", "sea",    "harbour", "quay", "lake",  "river", "lagoon",
                                       "bay",   "cove",   "marina",  "canal", "shore", "beach", "reef"};
    // Words for a made edge where people walk by the water.
    const char* const kLandingWords[] = {"quay", "quays", "wharf", "pier", "jetty"};
    const char* const kWallWords[] = {"wall", "walls", "walled"};
    const char* const kBridgeWords[] = {"bridge"};
    constexpr int32_t kHalfWidth = 512, kHalfHeight = 384;   // the view the park opens in, at its zoom
    constexpr long kWaterTilesAtLeast = 12;
    constexpr long kWalkedEdgeAtLeast = 4;
    constexpr long kWallsAtLeast = 6;
    constexpr long kBridgeTilesAtLeast = 3;
    ASSERT_EQ(ScenarioReadInfo(Name(), CoreFolderGameData), 1) << Name();
    char plain[256];
    TextToPlain(g_ScenarioInfo.details, plain, sizeof plain);
    std::string named, landing, walls, bridge;
    std::string word, before;
    for (const char* c = plain;; ++c) {
        if (*c >= 'A' && *c <= 'Z')
            word += static_cast<char>(*c - 'A' + 'a');
        else if (*c >= 'a' && *c <= 'z')
            word += *c;
        else {
            for (const char* w : kWaterWords)
                named = named.empty() && word == w ? word : named;
            for (const char* w : kLandingWords)
                landing = landing.empty() && word == w ? word : landing;
            if (before == "walled" && (word == "by" || word == "with"))
                walls.clear();
            for (const char* w : kWallWords)
                walls = walls.empty() && word == w ? word : walls;
            for (const char* w : kBridgeWords)
                bridge = bridge.empty() && word == w ? word : bridge;
            if (!word.empty())
                before = word;
            word.clear();
        }
        if (*c == '\0' || *c == '.')
            break;
    }
    if (named.empty() && landing.empty() && walls.empty() && bridge.empty())
        return;
    ASSERT_TRUE(Start(Name())) << Name();
    const SavedMainView& view = g_ParkState.park.savedView;
    const int zoom = view.rotationZoom & 0xFF;
    const int rotation = (view.rotationZoom >> 8) & 3;
    const auto wetAt = [](int x, int y) {
        const MapElement* surface = MapGetSurfaceElement(x * kMapTileUnits, y * kMapTileUnits);
        return surface != nullptr && SurfaceWaterLevel(*surface) * 2 > surface->baseHeight;
    };
    const auto inView = [&](int x, int y, int32_t z) {
        int32_t sx = 0, sy = 0;
        ViewMapToScreen(x * kMapTileUnits + kMapTileUnits / 2, y * kMapTileUnits + kMapTileUnits / 2, z, &sx, &sy,
                        rotation);
        return std::abs(sx - view.x) < (kHalfWidth << zoom) && std::abs(sy - view.y) < (kHalfHeight << zoom);
    };
    long wet = 0, walkedEdge = 0, wallTiles = 0, bridgeTiles = 0;
    for (int y = 1; y < static_cast<int>(g_uMapSize) - 1; ++y)
        for (int x = 1; x < static_cast<int>(g_uMapSize) - 1; ++x) {
            const MapElement* surface = MapGetSurfaceElement(x * kMapTileUnits, y * kMapTileUnits);
            if (surface == nullptr || !inView(x, y, surface->baseHeight * 8))
                continue;
            wet += wetAt(x, y);
            const bool path = MapTileFind(x * kMapTileUnits, y * kMapTileUnits, [](const MapElement& e) {
                                  return e.GetType() == MapElementType::Footpath;
                              }) != nullptr;
            walkedEdge += path && (wetAt(x + 1, y) || wetAt(x - 1, y) || wetAt(x, y + 1) || wetAt(x, y - 1));
            wallTiles += MapTileFind(x * kMapTileUnits, y * kMapTileUnits, [](const MapElement& e) {
                             return e.GetType() == MapElementType::Wall;
                         }) != nullptr;
            bridgeTiles += wetAt(x, y) && MapTileFind(x * kMapTileUnits, y * kMapTileUnits, [](const MapElement& e) {
                                              return e.GetType() == MapElementType::Footpath ||
                                                     e.GetType() == MapElementType::SmallScenery;
                                          }) != nullptr;
        }
    if (!named.empty()) {
        EXPECT_GE(wet, kWaterTilesAtLeast) << Name() << ": its details name the " << named
                                           << ", its first view shows " << wet << " tiles of water";
    }
    if (!landing.empty()) {
        EXPECT_GE(walkedEdge, kWalkedEdgeAtLeast) << Name() << ": its details name the " << landing
                                                  << ", its first view shows " << walkedEdge
                                                  << " tiles of path at the water's edge";
    }
    if (!walls.empty()) {
        EXPECT_GE(wallTiles, kWallsAtLeast) << Name() << ": its details name " << walls << ", its first view shows "
                                            << wallTiles << " tiles with walls";
    }
    if (!bridge.empty()) {
        EXPECT_GE(bridgeTiles, kBridgeTilesAtLeast) << Name() << ": its details name a " << bridge
                                                    << ", its first view shows " << bridgeTiles
                                                    << " tiles of water with path or scenery over them";
        // And guests walk over it from the gate.
        long walkedOver = 0;
        for (const ParkWalkTile& tile : ParkWalkTiles())
            walkedOver += wetAt(tile.first.first / kMapTileUnits, tile.first.second / kMapTileUnits);
        EXPECT_GE(walkedOver, kBridgeTilesAtLeast) << Name() << ": its details name a " << bridge << ", the walk from "
                                                   << "its gate crosses " << walkedOver << " tiles of water";
        // Past the water, on the park's land, the walk leads somewhere: round
        // a loop, or to a ride's door, not into the grass at a dead end (a
        // way on to land for sale is the player's to carry on). The tiles past
        // it are those the walk reaches from the gate only over water.
        const std::vector<ParkWalkTile> walk = ParkWalkTiles();
        std::map<std::pair<int, int>, const MapElement*> paths;
        for (const ParkWalkTile& tile : walk)
            paths[{tile.first.first / kMapTileUnits, tile.first.second / kMapTileUnits}] = tile.second;
        std::map<std::pair<int, int>, bool> overWater;   // reached, and whether only over water
        std::deque<std::pair<int, int>> open;
        const auto first = walk.empty() ? std::make_pair(0, 0)
                                        : std::make_pair(walk[0].first.first / kMapTileUnits, walk[0].first.second / kMapTileUnits);
        if (!walk.empty()) {
            overWater[first] = false;
            open.push_back(first);
        }
        while (!open.empty()) {
            const auto at = open.front();
            open.pop_front();
            for (int d = 0; d < 4; ++d) {
                const std::pair<int, int> next = {at.first + kMapDirectionStepX[d] / kMapTileUnits,
                                                  at.second + kMapDirectionStepY[d] / kMapTileUnits};
                if ((PathEdges(*paths[at]) >> d & 1) == 0 || paths.count(next) == 0 || overWater.count(next) != 0)
                    continue;
                overWater[next] = overWater[at] || wetAt(next.first, next.second);
                open.push_back(next);
            }
        }
        long past = 0, joins = 0, doors = 0;
        for (const auto& [at, over] : overWater) {
            const MapElement* ground = MapGetSurfaceElement(at.first * kMapTileUnits, at.second * kMapTileUnits);
            if (!over || wetAt(at.first, at.second) || !SurfaceIsOwned(*ground))
                continue;
            ++past;
            for (int d = 0; d < 4; ++d) {
                const int nx = at.first + kMapDirectionStepX[d] / kMapTileUnits;
                const int ny = at.second + kMapDirectionStepY[d] / kMapTileUnits;
                if ((PathEdges(*paths[at]) >> d & 1) == 0)
                    continue;
                const auto beside = overWater.find({nx, ny});
                joins += beside != overWater.end() && beside->second && !wetAt(nx, ny);
                doors += MapTileFind(nx * kMapTileUnits, ny * kMapTileUnits, [](const MapElement& e) {
                             return e.GetType() == MapElementType::Entrance;
                         }) != nullptr;
            }
        }
        // Each join between two tiles past the water is counted from both;
        // a loop among them has as many joins as tiles.
        EXPECT_TRUE(past == 0 || joins / 2 >= past || doors > 0)
            << Name() << ": past the water the walk runs " << past << " tiles to a dead end";
    }
}

// A park opens with a tip or fact over the bottom of the window the game
// first opens (the loading hint, between the tool bar and the date): a gate
// in that strip's columns stands above it in the first view, the front corner
// of its tile too (Gull Point's gate stood under it). A view that looks
// elsewhere, at the park's landmark, may leave the gate out of the window;
// one below the window's edge by less than the strip's height counts as
// under the strip, which its arch reaches up into.
TEST_P(CampaignScenario, OpensWithItsGateClearOfTheLoadingHint)
{
    ASSERT_TRUE(Start(Name())) << Name();
    const ParkEntranceTable& gates = g_ParkState.park.parkEntrances;
    ASSERT_NE(static_cast<uint16_t>(gates.x[0]), 0x8000) << Name();
    int32_t x = 0, y = 0;
    int zoom = 0, rotation = 0, fine = 0;
    MainViewRestore(&x, &y, &zoom, &rotation, &fine);
    int32_t centreX = 0, centreY = 0, gateX = 0, gateY = 0;
    ViewMapToScreen(x, y, 0, &centreX, &centreY, rotation);
    ViewMapToScreen(gates.x[0] + kMapTileUnits / 2, gates.y[0] + kMapTileUnits / 2, gates.z[0], &gateX, &gateY,
                    rotation);
    // The tile's corner nearest the viewer: its lowest point on the screen.
    int32_t frontScreenY = INT32_MIN;
    for (const int corner : {0, 1, 2, 3}) {
        int32_t sx = 0, sy = 0;
        ViewMapToScreen(gates.x[0] + (corner & 1) * (kMapTileUnits - 1), gates.y[0] + (corner >> 1) * (kMapTileUnits - 1),
                        gates.z[0], &sx, &sy, rotation);
        frontScreenY = std::max(frontScreenY, sy);
    }
    // Window pixels: at zoom shift z a pixel covers 2^z screen units, shown
    // magnified by the fine step's factor.
    const float perUnit = static_cast<float>(kFineZoomFactor[fine]) / static_cast<float>(1 << zoom);
    const float wx = kWindowWidth / 2.0f + static_cast<float>(gateX - centreX) * perUnit;
    const float wy = kWindowHeight / 2.0f + static_cast<float>(gateY - centreY) * perUnit;
    const float frontY = kWindowHeight / 2.0f + static_cast<float>(frontScreenY - centreY) * perUnit;
    const float scale = kWindowHeight / kGUIPointsHigh;
    const float hintTop = kWindowHeight - kLoadingHintHeight * scale;
    const float hintLeft = kLoadingHintInset * scale / 2.0f, hintRight = kWindowWidth - hintLeft;
    // Further below than the strip is high, it is out of the view.
    const bool belowTheWindow = wy >= kWindowHeight + (kWindowHeight - hintTop);
    EXPECT_FALSE(wx >= hintLeft && wx <= hintRight && frontY >= hintTop && !belowTheWindow)
        << Name() << ": its gate (" << wx << ", " << wy << ") lies under the loading hint (" << hintLeft << " to "
        << hintRight << " across, from " << hintTop << " down)";
}

INSTANTIATE_TEST_SUITE_P(Rows, CampaignScenario, testing::Range(0, kScenarioTableSize), RowName);

// A new player's first build, by the gate from the first day: the first
// flat ride the park offers, two stalls that sell something, a handyman.
// A park of the first group whose objective can close it before its year
// (the rating that may not sag) stays open with it through June: its rule
// leaves a player who has not yet learned the game the time to.
TEST_F(CampaignTest, AFirstBuildKeepsTheFirstGroupOpenThroughItsFirstMonths)
{
    constexpr uint16_t kJuneEnds = 4; // the month counter from 1 July
    int checked = 0;
    for (int row = 0; row < kScenarioTableSize; ++row) {
        const char* name = ScenarioTableGet(row)->fileName;
        if (ScenarioTableGet(row)->group != 1)
            continue;
        ASSERT_TRUE(Start(name)) << name;
        if (g_ParkState.objectiveType != kObjectiveGuestsAndRating)
            continue;
        std::vector<std::string> flat, stalls;
        for (const ResearchItem& entry : g_ParkState.park.researchList) {
            if (entry.item == kResearchMarkerEnd || entry.item == kResearchMarkerInvented)
                break;
            if (entry.item < 0 || (entry.item & kResearchItemRide) == 0)
                continue;
            const int slot = entry.item & 0xFF;
            const int type = reinterpret_cast<const RideObjectData*>(ObjectSlotData(kObjectTypeRide, slot))->rideTypes[0];
            if (kRideTypeBuildInfo[type].constructionKind == 2 && flat.empty())
                flat.push_back(ObjectName(kObjectTypeRide, slot));
            else if (RideTypeIsStall(type) && RideObjectSoldItem(slot) != kRideObjectNone && stalls.size() < 2)
                stalls.push_back(ObjectName(kObjectTypeRide, slot));
        }
        ASSERT_EQ(flat.size() + stalls.size(), 3u) << name;
        std::string error;
        ASSERT_TRUE(ParkAddAttractions(flat, &error) && ParkAddAttractions(stalls, &error)) << name << ": " << error;
        ASSERT_NE(GameCommandExecute(kCommandHireStaff, 0, 0, kCommandFlagApply, 0, 0, 0, 0), g_iMoneyFail) << name;
        ASSERT_NE(GameCommandExecute(kCommandParkSetOption, 0, 0, kCommandFlagApply, 0, kParkOptionOpen, 0, 0),
                  g_iMoneyFail)
            << name;
        g_bGameSpeed = 3;
        while (g_GameDate.monthCounter < kJuneEnds && g_ParkState.park.objectiveStatus == kObjectiveStatusInProgress)
            SimulationFrameUpdate(kFrameSeconds);
        EXPECT_EQ(g_ParkState.park.objectiveStatus, kObjectiveStatusInProgress) << name << ": lost in month "
                                                                                 << g_GameDate.monthCounter;
        EXPECT_NE(g_uParkFlags & kParkFlagOpen, 0u) << name;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no park of the first group sets a rating that may not sag";
}

// A player builds by the gate in turns: a flat ride added after the stalls
// stand finds a plot whose entrance and exit tiles are free, further along,
// and more of them fill the avenue until it has no room left, their doors
// never set on a path or another ride's tile.
TEST_F(CampaignTest, FlatRidesAddedAfterTheStallsFindFreeDoorsUntilTheAvenueIsFull)
{
    struct Case {
        const char* park;
        const char* ride;
    };
    for (const Case& c : {Case{"Buttercup Fields.sea", "CARPET1"}, Case{"Granite Gorge.sea", "BELLTWR1"},
                          Case{"Cloudberry Corner.sea", "PLATTER1"}}) {
        const char* name = c.park;
        ASSERT_TRUE(Start(name)) << name;
        std::string error;
        ASSERT_TRUE(ParkAddAttractions({"FOODST1", "DRINKS1", "TOILET1"}, &error)) << name << ": " << error;
        int added = 0;
        while (added < 40 && ParkAddAttractions({c.ride}, &error))
            ++added;
        EXPECT_GE(added, 2) << name;
        EXPECT_NE(error.find("no room"), std::string::npos) << name << ": " << error;
        int open = 0;
        for (const RideRecord& ride : g_ParkState.park.rides)
            open += RideExists(ride) && ride.status == kRideStatusOpen &&
                    ObjectName(kObjectTypeRide, ride.objectIndex) == c.ride;
        EXPECT_EQ(open, added) << name;
    }
}

// A player whose avenue is full lays a street off the walk to free, level
// land and builds there (a stall finds no room by the avenue either): the
// street joins the walk, and the new flat ride's entrance and exit and the
// stall open onto it.
TEST_F(CampaignTest, APlayerBuildsOffAFullAvenueAlongASideStreetJoinedToTheWalk)
{
    const char* name = "Buttercup Fields.sea";
    ASSERT_TRUE(Start(name)) << name;
    std::string error;
    for (const char* attraction : {"CARPET1", "FOODST1"}) {
        while (ParkAddAttractions({attraction}, &error)) {
        }
        ASSERT_NE(error.find("no room"), std::string::npos) << error;
    }
    const int walked = ParkWalkFromGate();
    std::set<int> before;
    for (int r = 0; r < static_cast<int>(kRideCapacity); ++r)
        if (RideExists(g_ParkState.park.rides[r]))
            before.insert(r);
    ParkPlayer player;
    ASSERT_TRUE(player.Build({"CARPET1", "DRINKS1"})) << player.LastRefusal();
    ASSERT_EQ(player.SideStreets().size(), 1u) << player.LastRefusal();
    const ParkSideStreet& street = player.SideStreets()[0];
    EXPECT_GT(ParkWalkFromGate(), walked) << "the street is not joined to the walk";
    std::set<std::pair<int, int>> onStreet;
    for (const ParkWalkTile& tile : ParkWalkTiles()) {
        const int x = tile.first.first / kMapTileUnits, y = tile.first.second / kMapTileUnits;
        if (x >= std::min(street.x1, street.x2) && x <= std::max(street.x1, street.x2) &&
            y >= std::min(street.y1, street.y2) && y <= std::max(street.y1, street.y2))
            onStreet.insert({x, y});
    }
    EXPECT_EQ(static_cast<int>(onStreet.size()), std::abs(street.x2 - street.x1) + std::abs(street.y2 - street.y1) + 1);
    const auto opensOntoStreet = [&](uint16_t tile) {
        const int x = tile & 0xFF, y = tile >> 8;
        return onStreet.count({x + 1, y}) + onStreet.count({x - 1, y}) + onStreet.count({x, y + 1}) +
                   onStreet.count({x, y - 1}) != 0;
    };
    int built = 0;
    for (int r = 0; r < static_cast<int>(kRideCapacity); ++r) {
        const RideRecord& ride = g_ParkState.park.rides[r];
        if (!RideExists(ride) || before.count(r) != 0)
            continue;
        ++built;
        EXPECT_EQ(ride.status, kRideStatusOpen) << ObjectName(kObjectTypeRide, ride.objectIndex);
        if (ride.stationEntrances[0] != kRideTileNull) {
            EXPECT_TRUE(opensOntoStreet(ride.stationEntrances[0]) && opensOntoStreet(ride.stationExits[0]))
                << ObjectName(kObjectTypeRide, ride.objectIndex) << ": its doors are not by the street";
        } else {
            EXPECT_TRUE(opensOntoStreet(ride.stationStarts[0]))
                << ObjectName(kObjectTypeRide, ride.objectIndex) << ": not by the street";
        }
    }
    EXPECT_EQ(built, 2);
}

// The steady player builds a cash machine once research invents one, and
// only one: a facility that sells nothing was no stall to it, so its guests
// never drew more money and went home broke after four or five months
// however well the park was run.
TEST_F(CampaignTest, TheSteadyPlayerBuildsACashMachineOnceOneIsInvented)
{
    ASSERT_TRUE(ParkPlayer::Start("Buttercup Fields.sea"));
    const auto machines = [] {
        int count = 0;
        for (const RideRecord& ride : g_ParkState.park.rides)
            count += RideExists(ride) && ride.status == kRideStatusOpen &&
                     RideTypeRowGet(ride.type).stall == RideStallKind::CashMachine;
        return count;
    };
    ParkPlayer player;
    player.FirstBuild();
    ASSERT_EQ(machines(), 0) << "none is invented at the start";
    int months = 0;
    for (; months < 4 && machines() == 0; ++months)
        player.PlayMonth();
    EXPECT_EQ(machines(), 1) << "after " << months << " months";
    player.PlayMonth();
    EXPECT_EQ(machines(), 1) << "one is enough";
}

// Every ride object (the shops among them) and every scenery group of the
// data folder is offered by a shipped scenario, at the start or by research;
// a park with money whose guests can buy food offers a cash machine too, for
// the guests who run short.
TEST_F(CampaignTest, EveryRideObjectAndSceneryGroupIsOffered)
{
    std::set<std::string> offered;
    std::string withoutCash;
    for (int row = 0; row < kScenarioTableSize; ++row) {
        ASSERT_TRUE(Start(ScenarioTableGet(row)->fileName)) << ScenarioTableGet(row)->fileName;
        if ((g_uParkFlags & kParkFlagNoMoney) == 0 && OffersStall(RideStallKind::Food) &&
            !OffersStall(RideStallKind::CashMachine))
            withoutCash += std::string(" ") + ScenarioTableGet(row)->fileName;
        const std::set<std::string> park = OfferedRides(false);
        offered.insert(park.begin(), park.end());
        for (int slot = 0; slot < kObjectSlotCounts[kObjectTypeSceneryGroup]; ++slot)
            if (ObjectSlotData(kObjectTypeSceneryGroup, slot) != nullptr)
                offered.insert(ObjectName(kObjectTypeSceneryGroup, slot));
    }
    std::string missing;
    for (const uint8_t* entry = ObjectIndexFirst(); entry != nullptr; entry = ObjectIndexNext(entry)) {
        ObjectIndexEntryView view{};
        if (!ObjectIndexEntryRead(entry, &view) || (ObjectHeaderType(*view.header) != kObjectTypeRide &&
                                                    ObjectHeaderType(*view.header) != kObjectTypeSceneryGroup))
            continue;
        std::string name(view.header->name, sizeof view.header->name);
        name.erase(name.find_last_not_of(' ') + 1);
        if (offered.count(name) == 0)
            missing += " " + name;
    }
    EXPECT_EQ(missing, "") << "ride objects and scenery groups no scenario offers";
    EXPECT_EQ(withoutCash, "") << "parks whose guests cannot draw more money";
}

// The picture the selection screen shows of each row is the park's land, as
// the scenario's view opens on it: many colours, and little of it black.
TEST_F(CampaignTest, EveryScenarioCarriesAPictureOfItsPark)
{
    constexpr size_t kColoursAtLeast = 16;
    constexpr size_t kPixels = static_cast<size_t>(kParkPreviewSide) * kParkPreviewSide;
    for (int row = 0; row < kScenarioTableSize; ++row) {
        const char* name = ScenarioTableGet(row)->fileName;
        ParkFileInfo info{};
        uint8_t completed = 0;
        uint8_t failed = 0;
        ASSERT_EQ(ParkFileReadInfo(name, CoreFolderGameData, &info, &completed, &failed, 1), 1) << name;
        ASSERT_EQ(info.hasPreview, 1) << name;
        ASSERT_EQ(ParkFileLoadPreview(name, CoreFolderGameData, &info), 1) << name;
        std::set<int> colours;
        size_t black = 0;
        for (size_t i = 0; i < kPixels; ++i) {
            const uint8_t* rgb = g_ParkFilePreview.palette[g_ParkFilePreview.pixels[i]];
            colours.insert(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
            black += rgb[0] + rgb[1] + rgb[2] == 0 ? 1 : 0;
        }
        EXPECT_GE(colours.size(), kColoursAtLeast) << name;
        EXPECT_LT(black, kPixels / 10) << name << ": the picture is mostly black";
    }
}

// Every objective the editor offers a scenario maker is some shipped
// scenario's, but the long-coaster kind while fewer than ten coaster types
// can reach its 7.00: no park that asked for it could be won.
TEST_F(CampaignTest, EveryOfferedObjectiveIsUsed)
{
    const bool longCoastersWinnable = std::size(kTypesReachingSeven) >= kCoastersAsked;
    std::set<int> used;
    for (int row = 0; row < kScenarioTableSize; ++row) {
        ASSERT_EQ(ScenarioReadInfo(ScenarioTableGet(row)->fileName, CoreFolderGameData), 1);
        used.insert(g_ScenarioInfo.objectiveType);
    }
    std::string missing;
    for (uint8_t kind : kOfferedObjectives)
        if (used.count(kind) == 0 && (kind != kObjectiveTenLongCoasters || longCoastersWinnable))
            missing += " " + std::to_string(kind);
    EXPECT_EQ(missing, "") << "objectives no scenario sets";
}
