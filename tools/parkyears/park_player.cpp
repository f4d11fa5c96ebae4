// The steady player of park_player.h: its first build, its monthly round and
// the figures it reads off the park.
#include "tools/parkyears/park_player.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>

#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/base/file_system.h"
#include "core/files/park_file_save.h"
#include "core/objects/object_slots.h"
#include "core/park/date.h"
#include "core/park/finance.h"
#include "core/park/objectives.h"
#include "core/park/park.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/rides/ride_object.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track_tables.h"
#include "core/sim/game_modes.h"
#include "core/sim/tick.h"
#include "core/world/effects.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "tools/parkgen/park_builder.h"

namespace {

constexpr int kFlatKind = 2;                 // the construction kind of a ride placed whole
constexpr int kStaffHandyman = 0;
constexpr int kStaffMechanic = 1;
constexpr int32_t kBuildCashAbove = 15000;   // tenths: what the player keeps in hand before it builds
constexpr int kGuestsPerHandyman = 50;
constexpr int32_t kAdvertiseCashAbove = 50000; // tenths
constexpr int kAdvertiseWeeks = 6;
constexpr int kRidesPerMechanic = 5;
constexpr int kMostFlatRides = 24;           // the avenue fills well before
constexpr int kFlatRidesPerStallRound = 3;   // food and drink again after so many rides
constexpr int kFramesPerMonth = 65536 / kMonthProgressPerTick / 10; // a due tick runs ten at the top speed

std::string ObjectName(int slot)
{
    const ObjectHeader& header = g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + slot].header;
    std::string name(header.name, sizeof header.name);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

const RideObjectData* RideObject(int slot)
{
    return reinterpret_cast<const RideObjectData*>(ObjectSlotData(kObjectTypeRide, slot));
}

// The ride objects invented so far, in the invention list's order.
std::vector<int> InventedRideSlots()
{
    std::vector<int> slots;
    for (const ResearchItem& entry : g_ParkState.park.researchList) {
        if (entry.item == kResearchMarkerEnd || entry.item == kResearchMarkerInvented)
            break;
        if (entry.item >= 0 && (entry.item & kResearchItemRide) != 0 && RideObject(entry.item & 0xFF) != nullptr)
            slots.push_back(entry.item & 0xFF);
    }
    return slots;
}

// The first invented object of a stall kind that sells something (toilets sell nothing).
std::string InventedStall(RideStallKind kind)
{
    for (const int slot : InventedRideSlots()) {
        const int type = RideObject(slot)->rideTypes[0];
        if (RideTypeRowGet(type).stall == kind &&
            (kind == RideStallKind::Toilets || RideObjectSoldItem(slot) != kRideObjectNone))
            return ObjectName(slot);
    }
    return {};
}

bool HasMoney() { return (g_uParkFlags & kParkFlagNoMoney) == 0; }

} // namespace

int ParkWalkFromGate()
{
    const ParkEntranceTable& gates = g_ParkState.park.parkEntrances;
    if (static_cast<uint16_t>(gates.x[0]) == 0x8000)
        return 0;
    const int inward = (gates.direction[0] + 2) & 3;
    const int32_t gx = gates.x[0] + kMapDirectionStepX[inward];
    const int32_t gy = gates.y[0] + kMapDirectionStepY[inward];
    const auto pathAt = [](int32_t x, int32_t y, int edge, int height) -> const MapElement* {
        return MapTileFind(x, y, [edge, height](const MapElement& m) {
            return !m.IsPreview() && m.GetType() == MapElementType::Footpath &&
                   (edge < 0 || ((PathEdges(m) >> edge & 1) != 0 && PathEdgeHeight(m, edge) == height));
        });
    };
    const MapElement* first = MapTileFind(gx, gy, [&gates](const MapElement& m) {
        return !m.IsPreview() && m.GetType() == MapElementType::Footpath &&
               std::abs(m.baseHeight - gates.z[0] / 8) <= 2;
    });
    if (first == nullptr)
        return 0;
    std::set<std::pair<int32_t, int32_t>> seen = {{gx, gy}};
    std::vector<std::pair<std::pair<int32_t, int32_t>, const MapElement*>> open = {{{gx, gy}, first}};
    while (!open.empty()) {
        const auto [at, path] = open.back();
        open.pop_back();
        for (int d = 0; d < 4; ++d) {
            if ((PathEdges(*path) >> d & 1) == 0)
                continue;
            const int32_t nx = at.first + kMapDirectionStepX[d], ny = at.second + kMapDirectionStepY[d];
            if (!MapIsOnGrid(nx, ny) || seen.count({nx, ny}) != 0)
                continue;
            if (const MapElement* next = pathAt(nx, ny, d ^ 2, PathEdgeHeight(*path, d)); next != nullptr) {
                seen.insert({nx, ny});
                open.push_back({{nx, ny}, next});
            }
        }
    }
    return static_cast<int>(seen.size());
}

bool ParkPlayer::Start(const char* fileName)
{
    // The random words a front end hands on to a scenario it starts.
    g_aRandomState[0] = 0x2C0FFEEu;
    g_aRandomState[1] = 0x5EED17u;
    BeforeLoadScenario();
    if (ScenarioLoadBegin(fileName, CoreFolderGameData) == 0 || ParkFileRunSteps(ScenarioLoadStep) != 1)
        return false;
    ScenarioStart(fileName, CoreFolderGameData);
    // Nothing is drawn: no view takes the repaint marks of years of moves.
    for (int view = 0; view < kViewCount; ++view)
        ViewSetView(view, nullptr);
    g_fTickAccumulator = 0.0f;
    g_bGameSpeed = 3;
    return true;
}

bool ParkPlayer::Build(const std::vector<std::string>& objects)
{
    std::vector<std::string> named;
    for (const std::string& object : objects)
        if (!object.empty())
            named.push_back(object);
    if (named.empty())
        return false;
    std::string error;
    if (ParkAddAttractions(named, &error))
        return true;
    m_refusal = error;
    return false;
}

void ParkPlayer::Hire(int staffType, int wanted)
{
    for (int have = StaffCountOfType(staffType); have < std::min(wanted, 20); ++have)
        if (GameCommandExecute(kCommandHireStaff, 0, 0, kCommandFlagApply, staffType, 0, 0, 0) == g_iMoneyFail)
            return;
}

void ParkPlayer::FirstBuild()
{
    std::string flat;
    for (const int slot : InventedRideSlots())
        if (kRideTypeBuildInfo[RideObject(slot)->rideTypes[0]].constructionKind == kFlatKind && flat.empty())
            flat = ObjectName(slot);
    if (!flat.empty() && Build({flat})) {
        m_flatRidesBuilt.push_back(flat);
        ++m_flatRides;
    }
    Build({InventedStall(RideStallKind::Food), InventedStall(RideStallKind::Drink),
           InventedStall(RideStallKind::Toilets)});
    Hire(kStaffHandyman, 1);
    Hire(kStaffMechanic, 1);
    if ((g_uParkFlags & kParkFlagOpen) == 0)
        GameCommandExecute(kCommandParkSetOption, 0, 0, kCommandFlagApply, 0, kParkOptionOpen, 0, 0);
}

void ParkPlayer::MonthlyRound()
{
    // A ride closed after a crash or an inspection is opened again once it can be.
    for (int i = 0; i < static_cast<int>(kRideCapacity); ++i) {
        const RideRecord& ride = g_ParkState.park.rides[i];
        if (RideExists(ride) && ride.status == kRideStatusClosed)
            GameCommandExecute(kCommandSetRideStatus, 0, 0, kCommandFlagApply, i, kRideStatusOpen, 0, 0);
    }

    if (m_careless)
        return;
    const bool cash = !HasMoney() || FinanceGetCash() > kBuildCashAbove;
    const bool crowded = m_flatRides < 4 || 10 * g_ParkState.guestsInPark > 7 * g_ParkState.suggestedGuestMaximum;
    if (cash && crowded && m_flatRides < kMostFlatRides) {
        // The invented flat ride built fewest times, the newest of them first.
        std::string next;
        size_t fewest = SIZE_MAX;
        const std::vector<int> invented = InventedRideSlots();
        for (auto it = invented.rbegin(); it != invented.rend(); ++it) {
            if (kRideTypeBuildInfo[RideObject(*it)->rideTypes[0]].constructionKind != kFlatKind)
                continue;
            const std::string name = ObjectName(*it);
            const size_t built = static_cast<size_t>(std::count(m_flatRidesBuilt.begin(), m_flatRidesBuilt.end(), name));
            if (built < fewest) {
                fewest = built;
                next = name;
            }
        }
        if (!next.empty() && Build({next})) {
            m_flatRidesBuilt.push_back(next);
            ++m_flatRides;
            if (m_flatRides / kFlatRidesPerStallRound > m_stallRounds) {
                ++m_stallRounds;
                Build({InventedStall(RideStallKind::Food), InventedStall(RideStallKind::Drink)});
                if (m_stallRounds == 1 && HasMoney())
                    Build({InventedStall(RideStallKind::CashMachine)});
                if (m_stallRounds % 2 == 0)
                    Build({InventedStall(RideStallKind::Toilets)});
            }
        }
    }
    if (m_advertise && HasMoney() && FinanceGetCash() > kAdvertiseCashAbove &&
        g_ParkState.campaignWeeks[kCampaignParkAdvertising] == 0)
        GameCommandExecute(kCommandStartCampaign, 0, 0, kCommandFlagApply, kCampaignParkAdvertising, 0, kAdvertiseWeeks,
                           0);
    int rides = 0;
    for (const RideRecord& ride : g_ParkState.park.rides)
        rides += RideExists(ride) ? 1 : 0;
    Hire(kStaffHandyman, 1 + g_ParkState.guestsInPark / kGuestsPerHandyman);
    Hire(kStaffMechanic, 1 + rides / kRidesPerMechanic);
}

void ParkPlayer::PlayMonth()
{
    const uint16_t month = g_GameDate.monthCounter;
    for (int frame = 0; frame < 2 * kFramesPerMonth && g_GameDate.monthCounter == month; ++frame)
        SimulationFrameUpdate(0.025f);
    MonthlyRound();
}

ParkPlayerFigures ParkPlayer::Figures() const
{
    ParkPlayerFigures f;
    f.month = g_GameDate.monthCounter;
    f.guests = g_ParkState.guestsInPark;
    f.rating = g_ParkState.parkRating;
    f.cash = FinanceGetCash() / 10.0;
    f.loan = g_iParkLoan / 10.0;
    for (const RideRecord& ride : g_ParkState.park.rides) {
        if (!RideExists(ride))
            continue;
        const bool stall = RideTypeClass(ride.type) != kRideClassRide;
        if (ride.status == kRideStatusOpen)
            ++(stall ? f.stalls : f.ridesOpen);
        f.ridesBroken += (ride.lifecycleFlags & kRideFlagBrokenDown) != 0 ? 1 : 0;
    }
    f.litter = EntityListCount(EntityList::Litter);
    f.oldLitter = LitterCountOlderThan(kLitterOldAge);
    f.happyPercent = g_ParkState.guestsInPark > 0 ? 100 * GuestsCountHappy() / g_ParkState.guestsInPark : 0;
    f.lost = GuestsCountLost();
    f.arrivalChance = g_ParkState.guestArrivalChance;
    f.suggestedMaximum = g_ParkState.suggestedGuestMaximum;
    f.heading = g_ParkState.guestsHeadingForPark;
    f.entryFee = g_ParkState.tail.entryFee;
    f.valueSum = g_ParkState.rideValueSum;
    f.penalty = g_ParkState.ratingPenalty;
    for (const AwardSlot& award : g_ParkState.awards) {
        if (award.monthsLeft == 0)
            continue;
        ++(award.type < 16 && (kAwardNegativeTypes >> award.type & 1) != 0 ? f.awardsBad : f.awardsGood);
    }
    f.handymen = StaffCountOfType(kStaffHandyman);
    f.mechanics = StaffCountOfType(kStaffMechanic);
    f.objectiveStatus = g_ParkState.park.objectiveStatus;
    f.weather = g_ParkState.park.weather.weather;
    f.rain = g_ParkState.park.weather.rainLevel;
    long happiness = 0, energy = 0, inPark = 0, lowCash = 0;
    std::array<int, 256> thoughts{};
    const int32_t cashLow = std::max<int32_t>(1, g_ParkState.newGuestCash / 10);
    EntityListForEach(EntityList::Persons, [&](Entity& e) {
        const EntityPerson& p = e.person;
        if (e.personType != 0 || p.outsidePark != 0)
            return;
        ++inPark;
        happiness += p.happiness;
        energy += p.energy;
        lowCash += p.cash < cashLow ? 1 : 0;
        if (p.happiness <= 128)
            ++thoughts[p.thoughtKind];
    });
    if (inPark > 0) {
        f.meanHappiness = static_cast<int>(happiness / inPark);
        f.meanEnergy = static_cast<int>(energy / inPark);
        f.lowCashPercent = static_cast<int>(100 * lowCash / inPark);
    }
    thoughts[255] = 0;
    const auto top = std::max_element(thoughts.begin(), thoughts.end());
    f.unhappyThought = *top > 0 ? static_cast<int>(top - thoughts.begin()) : 255;
    return f;
}
