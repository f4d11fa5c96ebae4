// Guests and rides: choosing a ride, queuing, boarding and riding the
// ride's vehicles, and buying at stalls and facilities beside the path.
//
// Choosing is cheap and flat: once per tick the open rides are listed, and a
// guest without a goal looks at one of them, at random, on one tile in four;
// it goes for a ride it can afford and bear as often as the ride appeals
// (RideAppealPercent: its satisfaction and its popularity), half as often
// when the ride is gentler than it likes.
//
// Boarding (the vehicles' side is core/rides/vehicle_station.cpp): a guest at
// the front of the queue stands on the entrance (state 3, sub-state 0) until
// a car at its station loads with a seat free, keeps that seat, walks onto
// the platform in front of the entrance (1) and along it to the car (2),
// sits down and pays (state 4, off the map: the car draws its riders). When
// the doors open at the end of the run the car hands its riders back; they
// feel the ride, step out at the car, walk onto the platform in front of
// the exit (state 7, sub-state 0) and to the exit (1), and walk off it onto
// the path (state 6). Our own rules: a guest pays when it sits down, so one
// that turns back pays nothing; it waits for a seat at most kSeatPatience
// ticks; a rider whose car is taken off the track is set down
// at the exit without feeling the ride; the riders of a crashed train do not
// come back. Rides without vehicles (mazes, rides without a vehicle object)
// keep the timed ride: GuestRideDuration ticks off the map. A ride of type 21
// holds one guest at a time in its place instead (its occupant fields, which
// its painter draws): the guest at the entrance takes the place when it is
// free and is handed back after the place's 48 steps.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <iterator>

#include "core/base/hud_bridge.h"
#include "core/base/random.h"
#include "core/people/guests.h"
#include "core/people/people_internal.h"
#include "core/park/finance.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/rides/items.h"
#include "core/rides/ride_figures.h"
#include "core/rides/ride_record.h"
#include "core/rides/ride_scale.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/vehicles.h"
#include "core/world/entity_pool.h"
#include "core/world/entrances.h"
#include "core/world/map.h"
#include "core/world/paths.h"

namespace {

constexpr uint8_t kVoucherFreeRide = 1;
constexpr uint8_t kVoucherFreeFood = 3;
constexpr uint8_t kNeedHigh = 128;   // hunger or thirst that sends a guest to a stall
constexpr uint8_t kToiletHigh = 160;
// Needs steps (about 5,000 ticks) a guest keeps in mind a ride or stall it
// gave up: its line was full, or no way led to it.
constexpr uint8_t kGivenUpForgotten = 40;
constexpr int32_t kRidePriceMost = 2;  // times its value a guest pays at most for a ride
constexpr int32_t kItemPriceMost = 3;  // times its fair price a guest pays at most for an item
constexpr uint16_t kNewArrivalSteps = 32; // needs steps in which a guest without a map takes one at a kiosk

// A purchase count of a visit, held at 255.
uint8_t CountOne(uint8_t count)
{
    return count < 255 ? static_cast<uint8_t>(count + 1) : count;
}
constexpr int kPaidMoneyRise = 16;   // map units over a paying guest's feet where its money shows
constexpr uint16_t kBuyingTicks = 24;
constexpr uint16_t kUnratedExcitement = 400;
constexpr uint16_t kUnratedIntensity = 300;
constexpr uint16_t kUnratedNausea = 200;
constexpr uint8_t kLitterAfterSteps = 2;
constexpr uint16_t kSeatPatience = 2400;
constexpr uint8_t kSickAfterRide = 200; // nausea after a ride that the guest calls sick
constexpr uint8_t kVerdictGreat = 15;   // a verdict of 75% or more: the ride "was great"
constexpr uint8_t kRescuedHappiness = 30; // a guest helped out of a crash wants to go home

// Sub-states of state 3 (entering a ride; waiting for a seat is kSubWaitForSeat)
// and state 7 (stepping off).
constexpr uint8_t kSubToPlatform = 1;
constexpr uint8_t kSubToCar = 2;
constexpr uint8_t kSubRiding = 0;
constexpr uint8_t kSubOccupying = 1; // state 4 in a ride that holds one guest at a time
constexpr uint8_t kSubToExitPlatform = 0;
constexpr uint8_t kSubToExit = 1;

uint8_t s_aOpenRides[kRideCapacity];
int s_iOpenRideCount = 0;
// Per ride: an open shop or facility with a plain path beside it, where a
// guest can stand and buy (as GuestRidesPrepare found).
bool s_aStallServed[kRideCapacity];
// Per ride: its type's class is a shop's or a facility's (RideTypeClass of
// its type, whether it is open or not: a type changes only by building).
bool s_aRideIsStall[kRideCapacity];

bool NoMoney() { return (g_uParkFlags & kParkFlagNoMoney) != 0; }

int32_t TileXOf(uint16_t packed) { return (packed & 0xFF) * 32; }
int32_t TileYOf(uint16_t packed) { return (packed >> 8) * 32; }

bool RideUsable(const RideRecord& ride)
{
    return GuestRideUsable(ride);
}

int StationWithEntrance(const RideRecord& ride)
{
    for (int s = 0; s < static_cast<int>(kRideStationCount); ++s)
        if (ride.stationEntrances[s] != kRideTileNull)
            return s;
    return -1;
}

// What a shop sells: its object's item, or one of its kind's when it has none.
uint8_t StallItem(const RideRecord& ride, RideStallKind kind)
{
    const uint8_t item = RideItem(ride, 0);
    if (item != kItemNone)
        return item;
    switch (kind) {
    case RideStallKind::Food: return 6;     // a burger
    case RideStallKind::Drink: return 5;    // a soft drink
    case RideStallKind::Souvenir: return kItemBalloon;
    case RideStallKind::Information: return kItemParkMap;
    default: return kItemNone;
    }
}

// Whether the guest wants what the shop or facility offers: an item by its
// kind (a map when it is lost without one), else the facility's service.
bool GuestNeedsStall(const Entity& e, RideStallKind kind, uint8_t item)
{
    const EntityPerson& p = e.person;
    switch (ItemKindOf(item)) {
    case ItemKind::Food: return p.hunger >= kNeedHigh;
    case ItemKind::Drink: return p.thirst >= kNeedHigh;
    case ItemKind::Souvenir: return item < 32 && !Carries(p, item) && p.cash > 200;
    case ItemKind::Service:
        // A map for the guest that is lost, or new to the park.
        return item == kItemParkMap && !Carries(p, item) && (p.lost != 0 || p.timeInPark < kNewArrivalSteps);
    default: break;
    }
    switch (kind) {
    case RideStallKind::Toilets: return p.toilet >= kToiletHigh;
    case RideStallKind::FirstAid: return p.nausea >= kNeedHigh;
    case RideStallKind::CashMachine: return GuestLowOnCash(p) && (p.personFlags & kPersonFlagCashTaken) == 0;
    default: return false;
    }
}

// The park pays for the stock of what it sold, at the item's cost; returns what it paid.
int32_t PayForStock(uint8_t item)
{
    const int32_t cost = ItemRowGet(item).cost;
    if (cost == 0 || (g_uParkFlags & kParkFlagNoMoney) != 0)
        return 0;
    g_bExpenditureCategory = ItemIsFoodOrDrink(item) ? kExpenditureFoodDrinkStock : kExpenditureShopStock;
    FinanceSpend(cost);
    return cost;
}

// What a facility does for its customer.
void UseFacility(EntityPerson& p, RideStallKind kind)
{
    switch (kind) {
    case RideStallKind::Toilets: p.toilet = 0; break;
    case RideStallKind::FirstAid: p.nausea = 0; break;
    case RideStallKind::CashMachine:
        // The guest takes out as much again as a guest brings to the park, once a visit.
        p.cash += g_ParkState.newGuestCash != 0 ? g_ParkState.newGuestCash : kNewGuestCashReset;
        p.personFlags |= kPersonFlagCashTaken;
        break;
    default: break;
    }
}

bool Buy(Entity& e, int rideIndex)
{
    RideRecord& ride = g_ParkState.park.rides[rideIndex];
    const RideStallKind kind = RideTypeRowGet(ride.type).stall;
    const uint8_t item = StallItem(ride, kind);
    if (!GuestNeedsStall(e, kind, item))
        return false;
    EntityPerson& p = e.person;
    int32_t price = NoMoney() ? 0 : ride.price;
    const ItemKind itemKind = ItemKindOf(item);
    // A free-food voucher is for its own item only.
    const bool voucher = p.voucherKind == kVoucherFreeFood && p.voucherTarget == item && item != kItemNone;
    if (voucher)
        price = 0;
    const int32_t fair = item != kItemNone ? ItemFairPrice(item) : RideFairPrice(ride);
    if (fair > 0 && price > kItemPriceMost * fair) {
        GuestThink(e, kThoughtNotPayingForItem, item);
        return false;
    }
    if (price > p.cash) {
        GuestThink(e, kThoughtCantAffordItem, item);
        return false;
    }
    if (voucher)
        p.voucherKind = 255;
    switch (itemKind) {
    case ItemKind::Food:
        GuestPay(e, price, kExpenditureFoodDrinkSales, &EntityPerson::paidOnFood);
        p.foodBought = CountOne(p.foodBought);
        p.hunger = 0;
        p.litterCountdown = kLitterAfterSteps;
        GuestThink(e, kThoughtDelicious, item);
        break;
    case ItemKind::Drink:
        GuestPay(e, price, kExpenditureFoodDrinkSales, &EntityPerson::paidOnDrink);
        p.drinksBought = CountOne(p.drinksBought);
        p.thirst = 0;
        p.toilet = static_cast<uint8_t>(std::min(255, p.toilet + 48));
        p.litterCountdown = kLitterAfterSteps;
        GuestThink(e, kThoughtRefreshing, item);
        break;
    case ItemKind::Souvenir:
    case ItemKind::Service:
        GuestPay(e, price, kExpenditureShopSales, &EntityPerson::paidOnSouvenirs);
        p.souvenirsBought = CountOne(p.souvenirsBought);
        if (itemKind == ItemKind::Souvenir && price <= fair)
            GuestThink(e, kThoughtGoodValue, item);
        break;
    default:
        GuestPay(e, price, kExpenditureRideTickets, &EntityPerson::paidOnRides);
        UseFacility(p, kind);
        break;
    }
    if (item < 32)
        p.itemsCarried |= 1u << item;
    RideCountCustomer(ride, price, PayForStock(item));
    RideTakeVerdict(ride, ShopVerdict(fair < 0 ? 0 : price - fair));
    if (p.goalRide == rideIndex)
        p.goalRide = kNoRide;
    p.stepsToGoal = 0;
    p.lost = 0;
    p.state = kStateBuying;
    p.stateTimer = kBuyingTicks;
    return true;
}

// A ride not rated yet is neither: any guest gives it a try.
bool TooIntense(const EntityPerson& p, const RideRecord& ride)
{
    return ride.intensity != 0xFFFF && ride.intensity / 100 > (p.intensityPreference >> 4);
}

bool TooTame(const EntityPerson& p, const RideRecord& ride)
{
    return ride.intensity != 0xFFFF && ride.intensity / 100 < (p.intensityPreference & 15);
}

} // namespace

namespace {

// Whether a guest can ever buy at the shop or facility: a plain path on a tile
// beside its own, near enough its height for a guest there to reach it (the
// same reach as GuestTryStallsAround's). A stall placed off the path is never
// a guest's goal, so no one waits beside it until lost.
bool StallHasPathBeside(const RideRecord& ride, uint8_t rideIndex)
{
    const uint16_t tile = ride.stationStarts[0];
    if (tile == kRideTileNull)
        return false;
    const int32_t x = TileXOf(tile);
    const int32_t y = TileYOf(tile);
    const MapElement* stall = MapTileFind(x, y, [rideIndex](const MapElement& m) {
        return !m.IsPreview() && m.GetType() == MapElementType::Track && m.track.rideIndex == rideIndex;
    });
    if (stall == nullptr)
        return false;
    const int height = stall->baseHeight;
    for (int d = 0; d < 4; ++d) {
        const int32_t nx = x + kMapDirectionStepX[d];
        const int32_t ny = y + kMapDirectionStepY[d];
        if (MapIsOnGrid(nx, ny) && MapTileFind(nx, ny, [height](const MapElement& m) {
                return !m.IsPreview() && m.GetType() == MapElementType::Footpath && !PathIsQueue(m)
                    && std::abs(m.baseHeight - height) <= 2;
            }) != nullptr)
            return true;
    }
    return false;
}

} // namespace

bool g_bGuestCashMachineOpen = false;
int32_t g_iGuestCheapestPrice = -1;

void GuestRidesPrepare()
{
    s_iOpenRideCount = 0;
    std::fill(std::begin(s_aStallServed), std::end(s_aStallServed), false);
    g_bGuestCashMachineOpen = false;
    g_iGuestCheapestPrice = -1;
    const bool noneIsStall = RideTypeClass(kRideTypeNull) != kRideClassRide;
    std::fill(std::begin(s_aRideIsStall), std::end(s_aRideIsStall), noneIsStall);
    for (size_t i = RideNextInUse(0); i < kRideCapacity; i = RideNextInUse(static_cast<int>(i) + 1)) {
        const RideRecord& ride = g_ParkState.park.rides[i];
        s_aRideIsStall[i] = RideTypeClass(ride.type) != kRideClassRide;
        if (!RideUsable(ride))
            continue;
        s_aOpenRides[s_iOpenRideCount++] = static_cast<uint8_t>(i);
        const RideTypeRow& row = RideTypeRowGet(ride.type);
        s_aStallServed[i] = row.rideClass != kRideClassRide && StallHasPathBeside(ride, static_cast<uint8_t>(i));
        g_bGuestCashMachineOpen = g_bGuestCashMachineOpen || (row.stall == RideStallKind::CashMachine && s_aStallServed[i]);
        const ItemKind sells = ItemKindOf(StallItem(ride, row.stall));
        const bool keepsGoing = row.rideClass == kRideClassRide ? StationWithEntrance(ride) >= 0
                                                                 : sells == ItemKind::Food || sells == ItemKind::Drink;
        if (keepsGoing && (g_iGuestCheapestPrice < 0 || ride.price < g_iGuestCheapestPrice))
            g_iGuestCheapestPrice = ride.price;
    }
}

bool GuestCashMachineOpen()
{
    return g_bGuestCashMachineOpen;
}

bool GuestLowOnCash(const EntityPerson& p)
{
    return !NoMoney() && p.cash < kGuestCashLow;
}

namespace {

// Hunger, thirst and nausea at kNeedHigh or more are the top bits of three
// of the four bytes from hunger on, read as one word.
static_assert(kNeedHigh == 0x80 && std::endian::native == std::endian::little);
static_assert(offsetof(EntityPerson, thirst) == offsetof(EntityPerson, hunger) + 1
              && offsetof(EntityPerson, nausea) == offsetof(EntityPerson, hunger) + 3);
constexpr uint32_t kNeedsHighBits = 0x80008080u; // hunger, thirst and nausea (byte 2 is the energy)

[[gnu::always_inline]] inline bool HasPressingNeed(const EntityPerson& p)
{
    uint32_t needs;
    __builtin_memcpy(&needs, &p.hunger, sizeof needs);
    return (needs & kNeedsHighBits) != 0 || p.toilet >= kToiletHigh || (g_bGuestCashMachineOpen && GuestLowOnCash(p));
}

bool CanPay(const EntityPerson& p, const RideRecord& stall)
{
    return NoMoney() || stall.price <= p.cash;
}

// Whether the guest still has in mind that it gave the ride up: its line was
// full, or no way by the paths led to it. One of its recent thoughts says so
// and is not yet kGivenUpForgotten steps old.
bool RemembersGivingUp(const EntityPerson& p, uint8_t ride)
{
    const auto gaveUp = [ride](uint8_t kind, uint8_t argument, uint8_t age) {
        return (kind == kThoughtLineTooLong || kind == kThoughtCantFind) && argument == ride
            && age < kGivenUpForgotten;
    };
    if (gaveUp(p.thoughtKind, p.thoughtArgument, p.thoughtAge))
        return true;
    for (const auto& thought : p.olderThoughts)
        if (gaveUp(thought[0], thought[1], thought[2]))
            return true;
    return false;
}

// The nearest open shop or facility beside a path that has what the guest
// needs at a price it can pay, and that it has not just given up (else it
// would walk back to a full line and be turned away again, or make again for a
// stall whose side path does not join its own); kNoRide when none.
uint8_t NearestRemedy(const Entity& e)
{
    const EntityPerson& p = e.person;
    uint8_t best = kNoRide;
    int bestDistance = 0x7FFFFFFF;
    for (int i = 0; i < s_iOpenRideCount; ++i) {
        const uint8_t index = s_aOpenRides[i];
        const RideRecord& ride = g_ParkState.park.rides[index];
        const RideTypeRow& row = RideTypeRowGet(ride.type);
        int32_t x = 0;
        int32_t y = 0;
        if (!s_aStallServed[index] || !GuestNeedsStall(e, row.stall, StallItem(ride, row.stall))
            || !CanPay(p, ride) || RemembersGivingUp(p, index) || !GuestRideGoalTile(index, &x, &y))
            continue;
        const int distance = std::abs(x - p.tileX) + std::abs(y - p.tileY);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    return best;
}

} // namespace

namespace {

// GuestChooseGoal past its first questions, out of line (most tile centres
// end before): a guest heading for a ride whom a need calls away, or one
// without a goal whose draw r came up.
[[gnu::noinline]] void ChooseGoalAfterDraw(Entity& e, bool heading, bool needy, uint32_t r)
{
    EntityPerson& p = e.person;
    // A hungry, thirsty or otherwise needy guest makes for the nearest place that helps.
    if (!heading)
        needy = HasPressingNeed(p);
    if (needy) {
        const uint8_t remedy = NearestRemedy(e);
        if (remedy != kNoRide) {
            p.goalRide = remedy;
            p.stepsToGoal = 0;
            return;
        }
    }
    if (heading)
        return;
    // Now and then the guest thinks of its favourite ride rather than any.
    const bool favourite = p.favouriteRide != kNoRide && GuestRideStillOpen(p.favouriteRide)
                        && ((r >> 16) & 0xFF) < p.favouriteRideStrength / 2u;
    const uint8_t index = favourite ? p.favouriteRide : s_aOpenRides[(r >> 2) % static_cast<uint32_t>(s_iOpenRideCount)];
    const RideRecord& ride = g_ParkState.park.rides[index];
    const RideTypeRow& row = RideTypeRowGet(ride.type);
    if (RemembersGivingUp(p, index))
        return;
    if (row.rideClass != kRideClassRide) {
        if (!s_aStallServed[index] || !GuestNeedsStall(e, row.stall, StallItem(ride, row.stall)) || !CanPay(p, ride))
            return;
    } else {
        if (StationWithEntrance(ride) < 0)
            return;
        const bool free = p.voucherKind == kVoucherFreeRide && p.voucherTarget == index;
        // Short of the price it is short of money, whatever the ride is worth.
        if (!free && !NoMoney() && ride.price > p.cash) {
            GuestThink(e, kThoughtRunningOutOfMoney, 0);
            return;
        }
        // Not at any price: at most twice what a rated ride is worth.
        if (!free && !NoMoney() && ride.excitement != 0xFFFF && ride.value != 0xFFFF
            && ride.price > kRidePriceMost * ride.value) {
            GuestThink(e, kThoughtTooExpensive, index);
            return;
        }
        if (TooIntense(p, ride)) {
            GuestThink(e, kThoughtTooIntense, index);
            return;
        }
        if (favourite) {
            const bool ridden = (p.ridesBeenOn[index >> 3] >> (index & 7) & 1) != 0;
            GuestThink(e, ridden ? kThoughtGoOnAgain : kThoughtGoOn, index);
        } else {
            // What the guests think of it and how many go on it draws the
            // guest; a ride gentler than it likes draws it half as often.
            const bool tame = TooTame(p, ride);
            if (static_cast<int>(RandomNext() % 100) >= RideAppealPercent(ride) / (tame ? 2 : 1)) {
                if (tame)
                    GuestThink(e, kThoughtMoreThrilling, index);
                return;
            }
        }
    }
    p.goalRide = index;
    p.stepsToGoal = 0;
}

} // namespace

void GuestChooseGoal(Entity& e)
{
    EntityPerson& p = e.person;
    if (s_iOpenRideCount == 0)
        return;
    // A guest on its way to a shop that no path reaches any more looks elsewhere.
    if (p.goalRide != kNoRide && s_aRideIsStall[p.goalRide] && !s_aStallServed[p.goalRide])
        p.goalRide = kNoRide;
    // A guest on its way to a ride goes on, unless a need comes first.
    const bool heading = p.goalRide != kNoRide;
    bool needy = false;
    if (heading) {
        needy = HasPressingNeed(p);
        if (!needy || s_aRideIsStall[p.goalRide])
            return;
    }
    const uint32_t r = RandomNext();
    if ((r & 3) != 0)
        return;
    ChooseGoalAfterDraw(e, heading, needy, r);
}

namespace {

// The directions (bit d as kMapDirectionStepX/Y give them) in which a tile
// beside (x, y) holds a track element within two height steps of height
// that is not a preview, as RunFindTypeNear finds one, each run read to its
// end. Out of line: the map's outer ring, a damaged store, a long run.
[[gnu::noinline]] unsigned TracksBesideByRuns(int32_t x, int32_t y, int height)
{
    const MapElement* const end = RunStoreEnd();
    const MapElement* beside[4];
    TileRunsBesideRead(x, y, beside);
    unsigned found = 0;
    for (int d = 0; d < 4; ++d)
        if (beside[d] != nullptr && RunFindTypeNear(beside[d], end, RunHeadOfType(MapElementType::Track), height) != nullptr)
            found |= 1u << d;
    return found;
}

// The same, the runs of one or two elements (most of them) read side by side.
[[gnu::always_inline]] inline unsigned TracksBeside(int32_t x, int32_t y, int height)
{
#if !defined(__SSE2__)
    return TracksBesideByRuns(x, y, height);
#else
    // Off the outer ring each tile beside lies at a fixed offset in the tile table.
    if (x < kMapTileUnits || y < kMapTileUnits || x >= kMapUnitsEnd - kMapTileUnits || y >= kMapUnitsEnd - kMapTileUnits)
        return TracksBesideByRuns(x, y, height);
    MapElement* const* const at = &g_apMapTiles[MapTileIndex(x, y)];
    static_assert(kMapDirectionStepX[0] == -32 && kMapDirectionStepY[1] == 32 && kMapDirectionStepX[2] == 32
                  && kMapDirectionStepY[3] == -32);
    const MapElement* const west = at[-1];
    const MapElement* const south = at[kMapTilesPerSide];
    const MapElement* const east = at[1];
    const MapElement* const north = at[-kMapTilesPerSide];
    // Each run's first two elements lie in the store (null wraps past it);
    // else a tile with no run, or a run at the store's end, of a damaged store.
    const uintptr_t store = reinterpret_cast<uintptr_t>(g_pElementStoreBase);
    constexpr uintptr_t kSpan = (kMapElementStoreSlots - 1) * sizeof(MapElement);
    const auto outside = [store](const MapElement* r) { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(r) - store >= kSpan); };
    if (outside(west) | outside(south) | outside(east) | outside(north))
        return TracksBesideByRuns(x, y, height);
    // The four runs' first two elements side by side, the second read
    // whatever the first holds and counted only where the run goes on to
    // it: no branch hangs on what the tiles hold, which a guest's walk makes
    // no predictor learn.
    const auto two = [](const MapElement* r) { return _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r))); };
    const __m128 heads01 = _mm_shuffle_ps(two(west), two(south), _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 heads23 = _mm_shuffle_ps(two(east), two(north), _MM_SHUFFLE(2, 0, 2, 0));
    const __m128i first = _mm_castps_si128(_mm_shuffle_ps(heads01, heads23, _MM_SHUFFLE(2, 0, 2, 0)));
    const __m128i second = _mm_castps_si128(_mm_shuffle_ps(heads01, heads23, _MM_SHUFFLE(3, 1, 3, 1)));
    const __m128i kindMask = _mm_set1_epi32(static_cast<int>(kRunHeadTypeMask | kRunHeadPreview));
    const __m128i track = _mm_set1_epi32(static_cast<int>(RunHeadOfType(MapElementType::Track)));
    const __m128i below = _mm_set1_epi32(height - 3);
    const __m128i above = _mm_set1_epi32(height + 3);
    // All ones where a head is a track within two steps of the height, as RunFindTypeNear takes it.
    const auto stop = [&](__m128i head) {
        const __m128i base = _mm_and_si128(_mm_srli_epi32(head, 16), _mm_set1_epi32(0xFF));
        return _mm_and_si128(_mm_cmpeq_epi32(_mm_and_si128(head, kindMask), track),
                             _mm_and_si128(_mm_cmpgt_epi32(base, below), _mm_cmpgt_epi32(above, base)));
    };
    const __m128i lastBit = _mm_set1_epi32(static_cast<int>(kRunHeadLastOfTile));
    const __m128i goesOn = _mm_cmpeq_epi32(_mm_and_si128(first, lastBit), _mm_setzero_si128());
    const __m128i near = _mm_or_si128(stop(first), _mm_and_si128(goesOn, stop(second)));
    // A run that goes on past two elements with no track in them is read to its end.
    const __m128i secondLast = _mm_cmpeq_epi32(_mm_and_si128(second, lastBit), lastBit);
    const __m128i longer = _mm_andnot_si128(near, _mm_andnot_si128(secondLast, goesOn));
    if (_mm_movemask_ps(_mm_castsi128_ps(longer)) != 0)
        return TracksBesideByRuns(x, y, height);
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(near)));
#endif
}

// The stalls of the tracks found beside the guest (bit d of found for
// direction d), in the order of the directions: it buys at the first that
// serves it. Out of line: most tile centres have none.
[[gnu::noinline]] bool BuyBeside(Entity& e, unsigned found)
{
    EntityPerson& p = e.person;
    // Buying changes no element: the runs beside are read once.
    const MapElement* beside[4];
    TileRunsBesideRead(p.tileX, p.tileY, beside);
    const MapElement* const end = RunStoreEnd();
    const int height = p.tileHeight;
    for (; found != 0; found &= found - 1) {
        const MapElement* track =
            RunFindTypeNear(beside[__builtin_ctz(found)], end, RunHeadOfType(MapElementType::Track), height);
        const uint8_t rideIndex = track->track.rideIndex;
        if (rideIndex >= kRideCapacity)
            continue;   // a damaged store's track of no ride
        const RideRecord& ride = g_ParkState.park.rides[rideIndex];
        if (!RideUsable(ride) || RideTypeRowGet(ride.type).rideClass == kRideClassRide)
            continue;
        if (Buy(e, rideIndex))
            return true;
        // Refused at the stall it came for: it looks elsewhere rather than
        // wait in front of it until it is lost.
        if (rideIndex == p.goalRide)
            p.goalRide = kNoRide;
    }
    return false;
}

} // namespace

unsigned GuestTracksBeside(int32_t x, int32_t y, int height)
{
    return TracksBeside(x, y, height);
}

bool GuestTryStallsAround(Entity& e)
{
    const EntityPerson& p = e.person;
    if (!HasPressingNeed(p) && p.goalRide == kNoRide && (p.cash <= 200 || (RandomNext() & 15) != 0))
        return false;
    // Most tile centres have no track beside: nothing to buy.
    const unsigned found = TracksBeside(p.tileX, p.tileY, p.tileHeight);
    return found != 0 && BuyBeside(e, found);
}

void GuestPay(Entity& e, int32_t price, uint8_t category, int32_t EntityPerson::*breakdown)
{
    EntityPerson& p = e.person;
    if (price <= 0)
        return;
    p.cash -= price;
    p.cashSpent += price;
    p.*breakdown += price;
    g_ParkState.park.guestSpendingTotal += price;
    g_bExpenditureCategory = category;
    FinanceSpend(-price);
    // The money floats up over the guest's head in the park view.
    HudBridgeShowFloatingMoney(g_pHudBridgeHandle, price, e.x, e.y, e.z + kPaidMoneyRise);
    if (p.cash <= 0)
        GuestThink(e, kThoughtNoMoney, 0);
}

// ---- Queues and boarding ------------------------------------------------------------------

void GuestJoinQueue(Entity& e, uint8_t rideIndex, int station)
{
    EntityPerson& p = e.person;
    p.state = kStateQueuing;
    p.currentRide = rideIndex;
    p.currentStation = static_cast<uint8_t>(station & 3);
    p.stepsToGoal = 0;
    p.queueTime = 0;
    RideRecord& ride = g_ParkState.park.rides[rideIndex];
    ++ride.stationQueueLengths[p.currentStation];
    GuestLineMark(e);
}

namespace {

// The ride's price for the guest: 0 with a free-ride voucher for it.
int32_t RidePriceFor(const EntityPerson& p, const RideRecord& ride, uint8_t rideIndex)
{
    if ((g_uParkFlags & kParkFlagNoMoney) != 0)
        return 0;
    if (p.voucherKind == kVoucherFreeRide && p.voucherTarget == rideIndex)
        return 0;
    return ride.price;
}

// Pays for the ride, using up a free-ride voucher for it: the ride has one
// customer more.
void PayForRide(Entity& e, RideRecord& ride, uint8_t rideIndex)
{
    EntityPerson& p = e.person;
    const int32_t price = RidePriceFor(p, ride, rideIndex);
    if (p.voucherKind == kVoucherFreeRide && p.voucherTarget == rideIndex)
        p.voucherKind = 255;
    GuestPay(e, price, kExpenditureRideTickets, &EntityPerson::paidOnRides);
    RideCountCustomer(ride, price, 0);
}

// The door of the guest's station: its exit (or its entrance), or the entrance
// itself; null when it is gone.
const MapElement* StationDoor(uint8_t rideIndex, int station, bool exit, uint16_t* tileOut)
{
    const RideRecord& ride = g_ParkState.park.rides[rideIndex];
    uint16_t tile = exit ? ride.stationExits[station] : ride.stationEntrances[station];
    uint8_t kind = exit ? kEntranceKindExit : kEntranceKindRide;
    if (exit && tile == kRideTileNull) {
        tile = ride.stationEntrances[station];
        kind = kEntranceKindRide;
    }
    if (tile == kRideTileNull)
        return nullptr;
    *tileOut = tile;
    return MapTileFind(TileXOf(tile), TileYOf(tile), [kind, rideIndex](const MapElement& m) {
        return m.GetType() == MapElementType::Entrance && m.data[0] == kind && m.data[3] == rideIndex;
    });
}

// Walks the guest toward (x, y) inside the station, at the given height.
void WalkInside(Entity& e, int32_t x, int32_t y)
{
    EntityPerson& p = e.person;
    p.destinationX = static_cast<int16_t>(x);
    p.destinationY = static_cast<int16_t>(y);
    p.destinationTolerance = 0;
    p.pathByte4 = 0;
    const int dx = x - e.x;
    const int dy = y - e.y;
    if (dx != 0 || dy != 0) {
        const int direction = std::abs(dx) >= std::abs(dy) ? (dx < 0 ? 0 : 2) : (dy < 0 ? 3 : 1);
        p.direction = static_cast<uint8_t>(direction);
        e.spriteDirection = static_cast<uint8_t>(direction * 8);
    }
}

// Toward the platform in front of the door (the station tile its front faces).
bool WalkToDoorPlatform(Entity& e, bool exit)
{
    EntityPerson& p = e.person;
    uint16_t tile = kRideTileNull;
    const MapElement* door = StationDoor(p.currentRide, p.currentStation & 3, exit, &tile);
    if (door == nullptr)
        return false;
    const int d = door->GetDirection();
    p.tileHeight = door->baseHeight;
    WalkInside(e, TileXOf(tile) + kTileCentre + kMapDirectionStepX[d], TileYOf(tile) + kTileCentre + kMapDirectionStepY[d]);
    return true;
}

// The car whose seat the guest holds; null when it is gone.
Entity* CarOf(const Entity& e)
{
    Entity* car = EntityGet(e.person.rideVehicle);
    if (car == nullptr || car->type != static_cast<uint8_t>(EntityType::Vehicle) || car->vehicle.ride != e.person.currentRide
        || !VehicleHasSeatOf(*car, e.index))
        return nullptr;
    return car;
}

// How the ride felt: happiness, nausea, the guest's verdict with its
// thought, the rides ridden and the favourite.
void FeelTheRide(Entity& e, RideRecord& ride, uint8_t rideIndex)
{
    EntityPerson& p = e.person;
    const int excitement = ride.excitement == 0xFFFF ? kUnratedExcitement : ride.excitement;
    const int intensity = ride.intensity == 0xFFFF ? kUnratedIntensity : ride.intensity;
    const int nausea = ride.nausea == 0xFFFF ? kUnratedNausea : ride.nausea;
    const bool tooIntense = intensity / 100 > (p.intensityPreference >> 4);
    int happiness = p.happiness + std::min(excitement / 20, 40);
    if (tooIntense)
        happiness -= 30;
    p.happiness = static_cast<uint8_t>(std::clamp(happiness, 0, 255));
    p.nausea = static_cast<uint8_t>(std::min(255, p.nausea + nausea / (8 * (p.nauseaTolerance + 1))));
    const bool sick = p.nausea >= kSickAfterRide;
    const int32_t fair = RideFairPrice(ride);
    const int32_t price = RidePriceFor(p, ride, rideIndex);
    const uint8_t verdict = RideVerdict(excitement, tooIntense, sick, fair < 0 ? 0 : price - fair);
    RideTakeVerdict(ride, verdict);
    if (sick)
        GuestThink(e, kThoughtSickAfter, rideIndex);
    else if (verdict >= kVerdictGreat)
        GuestThink(e, kThoughtWasGreat, rideIndex);
    else if (fair > 0 && price > 0 && 2 * price <= fair)
        GuestThink(e, kThoughtRideGoodValue, rideIndex); // at most half what it is worth
    ++p.ridesRidden;
    p.ridesBeenOn[rideIndex >> 3] = static_cast<uint8_t>(p.ridesBeenOn[rideIndex >> 3] | 1 << (rideIndex & 7));
    // The most exciting ride so far becomes the favourite.
    const RideRecord* favourite = RideGet(p.favouriteRide);
    if (favourite == nullptr || (favourite->excitement != 0xFFFF && excitement > favourite->excitement)) {
        if (favourite != nullptr && favourite->favouriteCount > 0)
            --g_ParkState.park.rides[p.favouriteRide].favouriteCount;
        p.favouriteRide = rideIndex;
        p.favouriteRideStrength = 128;
        ++ride.favouriteCount;
    }
}

// Sets the guest down on the station's exit (or its entrance when it has
// none), facing the path: it walks off as after any ride. A guest whose
// station has no door left goes home.
void SetDownAtExit(Entity& e)
{
    EntityPerson& p = e.person;
    uint16_t tile = kRideTileNull;
    const MapElement* door = StationDoor(p.currentRide, p.currentStation & 3, true, &tile);
    if (door == nullptr) {
        GuestRemove(e);
        return;
    }
    p.tileX = static_cast<int16_t>(TileXOf(tile));
    p.tileY = static_cast<int16_t>(TileYOf(tile));
    p.tileHeight = door->baseHeight;
    p.pathByte4 = 0;
    p.destinationX = static_cast<int16_t>(p.tileX + kTileCentre);
    p.destinationY = static_cast<int16_t>(p.tileY + kTileCentre);
    p.destinationTolerance = 0;
    p.direction = static_cast<uint8_t>((door->GetDirection() + 2) & 3);
    e.spriteDirection = static_cast<uint8_t>(p.direction * 8);
    p.state = kStateLeavingRide;
    p.subState = 0;
    p.rideVehicle = kEntityIndexNull;
    EntityMoveTo(&e, p.destinationX, p.destinationY, door->BaseZ());
}

// The guest gets out where it stands (or at the car it rode) and walks to the exit.
void StepOff(Entity& e, const Entity* car)
{
    EntityPerson& p = e.person;
    if (e.x == kEntityLocationNull && car != nullptr)
        EntityMoveTo(&e, car->x, car->y, car->z);
    p.state = kStateStepOffRide;
    p.subState = kSubToExitPlatform;
    p.rideVehicle = kEntityIndexNull;
    if (e.x == kEntityLocationNull || !WalkToDoorPlatform(e, true))
        SetDownAtExit(e);
}

void GuestSitDown(Entity& e, Entity& car)
{
    EntityPerson& p = e.person;
    const uint8_t rideIndex = p.currentRide;
    RideRecord& ride = g_ParkState.park.rides[rideIndex];
    if (RidePriceFor(p, ride, rideIndex) > p.cash || !VehicleAddRider(car, e.index, p.colour1)) {
        VehicleReleaseSeat(car, e.index);
        StepOff(e, nullptr);
        return;
    }
    PayForRide(e, ride, rideIndex);
    p.state = kStateOnRide;
    p.subState = kSubRiding;
    EntityMoveTo(&e, kEntityLocationNull, kEntityLocationNull, 0);
}

// Takes the place of a ride that holds one guest at a time; false while it is taken.
bool Occupy(Entity& e, RideRecord& ride)
{
    if (ride.occupantFlag != 0)
        return false;
    EntityPerson& p = e.person;
    PayForRide(e, ride, p.currentRide);
    ride.occupantFlag = 1;
    ride.occupantEntity = e.index;
    ride.occupantColour = p.colour1;
    ride.occupantStep = 0;
    p.state = kStateOnRide;
    p.subState = kSubOccupying;
    p.rideVehicle = kEntityIndexNull;
    EntityMoveTo(&e, kEntityLocationNull, kEntityLocationNull, 0);
    return true;
}

// A guest who waits for a seat waits on while its timer runs, then backs
// out through the queue, tired of waiting: it gives the ride up as one
// whose line stood still does (GuestOutOfPatience), thinking the line too
// long, and does not choose it again while the thought is fresh.
void WaitOn(Entity& e)
{
    EntityPerson& p = e.person;
    if (p.stateTimer > 0) {
        --p.stateTimer;
        return;
    }
    p.state = kStateWalking;
    GuestThink(e, kThoughtLineTooLong, p.currentRide);
}

[[gnu::noinline]] void GiveUpBrokenDown(Entity& e)
{
    GuestThink(e, kThoughtBrokenDown, e.person.currentRide);
    e.person.state = kStateWalking;
}

[[gnu::noinline]] void OccupyOrWait(Entity& e, RideRecord& ride)
{
    if (!Occupy(e, ride))
        WaitOn(e);
}

// A car with a free seat was found: the guest holds the seat and walks to it.
[[gnu::noinline]] void TakeSeat(Entity& e, Entity& car)
{
    EntityPerson& p = e.person;
    if (!VehicleReserveSeat(car, e.index)) {
        WaitOn(e);
        return;
    }
    p.rideVehicle = car.index;
    p.subState = kSubToPlatform;
    if (!WalkToDoorPlatform(e, false))
        WalkInside(e, car.x, car.y);
}

// On the way to the seat it holds, or sitting down.
[[gnu::noinline]] void WalkToSeatTick(Entity& e)
{
    EntityPerson& p = e.person;
    Entity* car = CarOf(e);
    if (car == nullptr) {
        StepOff(e, nullptr);
        return;
    }
    if (!PersonStep(e))
        return;
    if (p.subState == kSubToPlatform) {
        p.subState = kSubToCar;
        WalkInside(e, car->x, car->y);
        return;
    }
    GuestSitDown(e, *car);
}

// Most guests at a ride wait for a seat, tick after tick: what is not
// waiting is out of line.
[[gnu::always_inline]] inline void EnteringRideTick(Entity& e)
{
    EntityPerson& p = e.person;
    if (p.subState != kSubWaitForSeat) {
        WalkToSeatTick(e);
        return;
    }
    // Waiting, it stands where it stood: its square is marked for the tick.
    GuestLineMark(e);
    if (!GuestRideStillOpen(p.currentRide)) {
        GiveUpBrokenDown(e);
        return;
    }
    RideRecord& ride = g_ParkState.park.rides[p.currentRide];
    if (ride.type == kOccupantRideType) {
        OccupyOrWait(e, ride);
        return;
    }
    Entity* car = VehicleFindSeat(p.currentRide, p.currentStation & 3);
    if (car == nullptr)
        WaitOn(e);
    else
        TakeSeat(e, *car);
}

[[gnu::noinline]] void OnRideTick(Entity& e)
{
    EntityPerson& p = e.person;
    if (p.subState == kSubOccupying) {
        // The ride's animation hands the occupant back (GuestOccupantLeaves).
        const RideRecord* ride = RideGet(p.currentRide);
        if (ride == nullptr || ride->occupantFlag == 0 || ride->occupantEntity != e.index)
            StepOff(e, nullptr);
        return;
    }
    if (p.rideVehicle == kEntityIndexNull) {
        // A ride without vehicles: its time off the map.
        if (p.stateTimer > 0)
            --p.stateTimer;
        else
            GuestLeaveRide(&e);
        return;
    }
    if (CarOf(e) == nullptr)
        StepOff(e, nullptr); // the car was taken off the track
}

[[gnu::noinline]] void StepOffTick(Entity& e)
{
    EntityPerson& p = e.person;
    if (!PersonStep(e))
        return;
    if (p.subState == kSubToExitPlatform) {
        uint16_t tile = kRideTileNull;
        if (StationDoor(p.currentRide, p.currentStation & 3, true, &tile) != nullptr) {
            p.subState = kSubToExit;
            WalkInside(e, TileXOf(tile) + kTileCentre, TileYOf(tile) + kTileCentre);
            return;
        }
    }
    SetDownAtExit(e);
}

} // namespace

void GuestArriveAtRide(Entity& e, const MapElement& entrance)
{
    EntityPerson& p = e.person;
    const uint8_t rideIndex = entrance.data[3];
    // The station's queue time: the wait of the guest who reached its front last.
    if (RideRecord* queued = RideGet(p.currentRide); queued != nullptr && p.state == kStateQueuing)
        queued->stationQueueTimes[p.currentStation & 3] =
            static_cast<uint16_t>(p.queueTime * kNeedsStepTicks / kRideTicksPerMinute);
    PersonQueueRemove(&e);
    RideRecord& ride = g_ParkState.park.rides[rideIndex];
    p.goalRide = kNoRide;
    p.lost = 0;
    if (!RideUsable(ride)) {
        GuestThink(e, kThoughtBrokenDown, rideIndex);
        p.state = kStateWalking;
        return;
    }
    if (RidePriceFor(p, ride, rideIndex) > p.cash) {
        GuestThink(e, kThoughtRunningOutOfMoney, 0);
        p.state = kStateWalking;
        return;
    }
    const int station = (entrance.data[1] >> 4) & 3;
    if (ride.type != kOccupantRideType && !RideCarriesRiders(rideIndex)) {
        PayForRide(e, ride, rideIndex);
        GuestBoardRide(&e, rideIndex, station);
        return;
    }
    p.state = kStateEnteringRide;
    p.subState = kSubWaitForSeat;
    p.currentRide = rideIndex;
    p.currentStation = static_cast<uint8_t>(station);
    p.stateTimer = kSeatPatience;
    p.rideVehicle = kEntityIndexNull;
    GuestLineMark(e);
}

uint16_t GuestRideDuration(int rideIndex)
{
    // A ride without vehicles lasts 200 ticks and 40 more per station piece.
    const RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr)
        return 0;
    return static_cast<uint16_t>(200 + 40 * ride->stationLengths[0]);
}

void GuestBoardRide(Entity* guest, int rideIndex, int station)
{
    if (guest == nullptr)
        return;
    EntityPerson& p = guest->person;
    p.state = kStateOnRide;
    p.subState = kSubRiding;
    p.currentRide = static_cast<uint8_t>(rideIndex);
    p.currentStation = static_cast<uint8_t>(station & 3);
    p.stateTimer = GuestRideDuration(rideIndex);
    p.rideVehicle = kEntityIndexNull;
    EntityMoveTo(guest, kEntityLocationNull, kEntityLocationNull, 0);
}

void GuestRideTick(Entity& e)
{
    switch (e.person.state) {
    case kStateEnteringRide: EnteringRideTick(e); break;
    case kStateOnRide: OnRideTick(e); break;
    default: StepOffTick(e); break;
    }
}

void GuestLeaveRide(Entity* guest)
{
    if (guest == nullptr)
        return;
    RideRecord* ride = RideGet(guest->person.currentRide);
    if (ride == nullptr) {
        GuestRemove(*guest);
        return;
    }
    FeelTheRide(*guest, *ride, guest->person.currentRide);
    SetDownAtExit(*guest);
}

bool GuestWalksToSeat(const Entity& person, uint16_t car)
{
    return IsGuest(person) && person.person.state == kStateEnteringRide && person.person.subState != kSubWaitForSeat
        && person.person.rideVehicle == car;
}

// The vehicles hand back the persons of a car whose doors opened (or whose
// ride stopped running): riders feel the ride and step off, guests on the way
// to a seat turn back.
namespace {

// Calls visit(guest) for each guest who holds a seat of the car.
template <typename Visit>
void ForEachSeatHolder(const Entity& car, Visit visit)
{
    for (const uint16_t index : car.vehicle.seatPersons) {
        Entity* guest = EntityGet(index);
        if (guest != nullptr && IsGuest(*guest) && guest->person.currentRide == car.vehicle.ride
            && guest->person.rideVehicle == car.index)
            visit(*guest);
    }
}

} // namespace

void GuestRidersArrive(Entity& car)
{
    ForEachSeatHolder(car, [&car](Entity& guest) {
        EntityPerson& p = guest.person;
        if (p.state == kStateOnRide) {
            FeelTheRide(guest, g_ParkState.park.rides[p.currentRide], p.currentRide);
            StepOff(guest, &car);
        } else if (p.state == kStateEnteringRide && p.subState != kSubWaitForSeat) {
            StepOff(guest, &car);
        }
    });
}

// A car of a crashed train: those aboard the car that took the blow die,
// the others are helped out at the station's exit, shaken, and think the
// ride unsafe; the guests on the way to its seats turn back.
void GuestRidersCrash(Entity& car, bool struck)
{
    ForEachSeatHolder(car, [struck](Entity& guest) {
        EntityPerson& p = guest.person;
        if (p.state == kStateEnteringRide) {
            StepOff(guest, nullptr);
        } else if (p.state == kStateOnRide && struck) {
            ParkRatingPenaltyDeath();
            GuestRemove(guest);
        } else if (p.state == kStateOnRide) {
            const uint8_t ride = p.currentRide;
            SetDownAtExit(guest);
            if (guest.type != static_cast<uint8_t>(EntityType::Person))
                return;
            p.happiness = std::min(p.happiness, kRescuedHappiness);
            p.nausea = 255;
            GuestThink(guest, kThoughtNotSafe, ride);
        }
    });
}

void GuestOccupantLeaves(int rideIndex, uint16_t person)
{
    Entity* guest = EntityGet(person);
    if (guest == nullptr || !IsGuest(*guest) || guest->person.currentRide != rideIndex
        || guest->person.state != kStateOnRide || guest->person.subState != kSubOccupying)
        return;
    GuestLeaveRide(guest);
}

// The vehicles' seams to the guests, connected here.
void (*g_pVehicleRidersArrive)(Entity& car) = GuestRidersArrive;
void (*g_pVehicleRidersCrash)(Entity& car, bool struck) = GuestRidersCrash;
void (*g_pRideOccupantLeaves)(int ride, uint16_t person) = GuestOccupantLeaves;

// ---- Operations the other rooms call ----------------------------------------------------

void PersonQueueRemove(Entity* person)
{
    if (person == nullptr || person->person.state != kStateQueuing)
        return;
    RideRecord* ride = RideGet(person->person.currentRide);
    if (ride == nullptr)
        return;
    const int station = person->person.currentStation & 3;
    uint16_t& length = ride->stationQueueLengths[station];
    if (length > 0)
        --length;
    if (length == 0)
        ride->stationQueueTimes[station] = 0; // nobody waits
}

void PeepRideCountLeave(Entity* person)
{
    if (person == nullptr)
        return;
    const uint8_t state = person->person.state;
    if (state != kStateEnteringRide && state != kStateStepOffRide && state != kStateOnRide)
        return;
    if (RideRecord* ride = RideGet(person->person.currentRide))
        ride->refreshRequest = static_cast<uint8_t>(ride->refreshRequest | 1);
}
