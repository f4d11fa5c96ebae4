// Guests and rides: choosing a ride, queuing, paying, riding through the
// boarding seam, and buying at stalls and facilities beside the path.
//
// Choosing is cheap and flat: once per tick the open rides are listed, and a
// guest without a goal looks at one of them, at random, on one tile in four.
#include <algorithm>

#include "core/base/random.h"
#include "core/people/guests.h"
#include "core/people/people_internal.h"
#include "core/park/finance.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/rides/ride_record.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/world/entity_pool.h"
#include "core/world/entrances.h"
#include "core/world/map.h"
#include "core/world/paths.h"

namespace {

constexpr uint8_t kVoucherFreeRide = 1;
constexpr uint8_t kVoucherFreeFood = 3;
constexpr uint8_t kNeedHigh = 128;   // hunger or thirst that sends a guest to a stall
constexpr uint8_t kToiletHigh = 160;
constexpr uint16_t kBuyingTicks = 24;
constexpr uint16_t kUnratedExcitement = 400;
constexpr uint16_t kUnratedIntensity = 300;
constexpr uint16_t kUnratedNausea = 200;
constexpr uint8_t kLitterAfterSteps = 2;

uint8_t s_aOpenRides[kRideCapacity];
int s_iOpenRideCount = 0;

int32_t TileXOf(uint16_t packed) { return (packed & 0xFF) * 32; }
int32_t TileYOf(uint16_t packed) { return (packed >> 8) * 32; }

bool RideUsable(const RideRecord& ride)
{
    return RideExists(ride) && ride.status == kRideStatusOpen && (ride.lifecycleFlags & kRideFlagBrokenDown) == 0;
}

int StationWithEntrance(const RideRecord& ride)
{
    for (int s = 0; s < static_cast<int>(kRideStationCount); ++s)
        if (ride.stationEntrances[s] != kRideTileNull)
            return s;
    return -1;
}

bool IsDrink(uint8_t item)
{
    return item == 5 || item == 22 || item == 25 || item == 36 || item == 37 || (item >= 44 && item <= 46);
}

// What a stall sells (its object's item, or one of the kind's when it has no object).
uint8_t StallItem(const RideRecord& ride, RideStallKind kind)
{
    const uint8_t item = RideObjectSoldItem(ride.objectIndex);
    if (item != 255)
        return item;
    switch (kind) {
    case RideStallKind::Food: return 6;
    case RideStallKind::Drink: return 5;
    case RideStallKind::Souvenir: return 0;
    default: return 255;
    }
}

bool GuestNeedsStall(const Entity& e, RideStallKind kind, uint8_t item)
{
    const EntityPerson& p = e.person;
    switch (kind) {
    case RideStallKind::Food: return !IsDrink(item) && p.hunger >= kNeedHigh;
    case RideStallKind::Drink: return IsDrink(item) && p.thirst >= kNeedHigh;
    case RideStallKind::Toilets: return p.toilet >= kToiletHigh;
    case RideStallKind::FirstAid: return p.nausea >= kNeedHigh;
    case RideStallKind::Souvenir: return item < 32 && (p.itemsCarried & (1u << item)) == 0 && p.cash > 200;
    default: return false;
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
    int32_t price = (g_uParkFlags & kParkFlagNoMoney) != 0 ? 0 : ride.price;
    const bool food = kind == RideStallKind::Food || kind == RideStallKind::Drink;
    if (food && p.voucherKind == kVoucherFreeFood) {
        price = 0;
        p.voucherKind = 255;
    }
    if (price > p.cash) {
        GuestThink(e, kThoughtCantAffordItem, item);
        return false;
    }
    switch (kind) {
    case RideStallKind::Food:
        GuestPay(e, price, kExpenditureFoodDrinkSales, &EntityPerson::paidOnFood);
        p.hunger = 0;
        p.litterCountdown = kLitterAfterSteps;
        GuestThink(e, kThoughtDelicious, item);
        break;
    case RideStallKind::Drink:
        GuestPay(e, price, kExpenditureFoodDrinkSales, &EntityPerson::paidOnDrink);
        p.thirst = 0;
        p.toilet = static_cast<uint8_t>(std::min(255, p.toilet + 48));
        p.litterCountdown = kLitterAfterSteps;
        GuestThink(e, kThoughtRefreshing, item);
        break;
    case RideStallKind::Souvenir:
        GuestPay(e, price, kExpenditureShopSales, &EntityPerson::paidOnSouvenirs);
        p.itemsCarried |= 1u << item;
        break;
    default:
        GuestPay(e, price, kExpenditureRideTickets, &EntityPerson::paidOnRides);
        p.toilet = 0;
        if (kind == RideStallKind::FirstAid)
            p.nausea = 0;
        break;
    }
    if (item < 32 && kind != RideStallKind::Souvenir)
        p.itemsCarried |= 1u << item;
    ++ride.totalCustomers;
    ++ride.weeklyCustomers;
    if (p.goalRide == rideIndex)
        p.goalRide = kNoRide;
    p.stepsToGoal = 0;
    p.lost = 0;
    p.state = kStateBuying;
    p.stateTimer = kBuyingTicks;
    return true;
}

bool IntensityFits(const EntityPerson& p, const RideRecord& ride)
{
    if (ride.intensity == 0xFFFF)
        return true; // not rated yet: any guest gives it a try
    const int intensity = ride.intensity / 100;
    return intensity >= (p.intensityPreference & 15) && intensity <= (p.intensityPreference >> 4);
}

} // namespace

bool GuestRideStillOpen(uint8_t rideIndex)
{
    return rideIndex < kRideCapacity && RideUsable(g_ParkState.park.rides[rideIndex]);
}

void GuestRidesPrepare()
{
    s_iOpenRideCount = 0;
    for (size_t i = 0; i < kRideCapacity; ++i)
        if (RideUsable(g_ParkState.park.rides[i]))
            s_aOpenRides[s_iOpenRideCount++] = static_cast<uint8_t>(i);
}

bool GuestRideGoalTile(uint8_t rideIndex, int32_t* x, int32_t* y)
{
    if (rideIndex == kNoRide)
        return false;
    const RideRecord& ride = g_ParkState.park.rides[rideIndex];
    const int station = StationWithEntrance(ride);
    const uint16_t tile = station >= 0 ? ride.stationEntrances[station] : ride.stationStarts[0];
    if (tile == kRideTileNull)
        return false;
    *x = TileXOf(tile);
    *y = TileYOf(tile);
    return true;
}

void GuestChooseGoal(Entity& e)
{
    EntityPerson& p = e.person;
    if (p.goalRide != kNoRide || s_iOpenRideCount == 0)
        return;
    const uint32_t r = RandomNext();
    if ((r & 3) != 0)
        return;
    const uint8_t index = s_aOpenRides[(r >> 2) % static_cast<uint32_t>(s_iOpenRideCount)];
    const RideRecord& ride = g_ParkState.park.rides[index];
    const RideTypeRow& row = RideTypeRowGet(ride.type);
    if (row.rideClass != kRideClassRide) {
        if (!GuestNeedsStall(e, row.stall, StallItem(ride, row.stall)))
            return;
    } else {
        if (StationWithEntrance(ride) < 0)
            return;
        const bool free = p.voucherKind == kVoucherFreeRide && p.voucherTarget == index;
        if (!free && (g_uParkFlags & kParkFlagNoMoney) == 0 && ride.price > p.cash) {
            GuestThink(e, kThoughtTooExpensive, index);
            return;
        }
        if (!IntensityFits(p, ride)) {
            GuestThink(e, ride.intensity / 100 > (p.intensityPreference >> 4) ? kThoughtTooIntense
                                                                              : kThoughtMoreThrilling,
                       index);
            return;
        }
    }
    p.goalRide = index;
    p.stepsToGoal = 0;
}

bool GuestTryStallsAround(Entity& e)
{
    EntityPerson& p = e.person;
    if (p.hunger < kNeedHigh && p.thirst < kNeedHigh && p.toilet < kToiletHigh && p.nausea < kNeedHigh &&
        p.goalRide == kNoRide && (p.cash <= 200 || (RandomNext() & 15) != 0))
        return false;
    const int height = p.tileHeight;
    for (int d = 0; d < 4; ++d) {
        const int32_t x = p.tileX + kMapDirectionStepX[d];
        const int32_t y = p.tileY + kMapDirectionStepY[d];
        if (!MapIsOnGrid(x, y))
            continue;
        const MapElement* track = MapTileFind(x, y, [height](const MapElement& m) {
            return m.GetType() == MapElementType::Track && !m.IsPreview() && m.baseHeight >= height - 2 &&
                   m.baseHeight <= height + 2;
        });
        if (track == nullptr)
            continue;
        const uint8_t rideIndex = track->track.rideIndex;
        const RideRecord& ride = g_ParkState.park.rides[rideIndex];
        if (!RideUsable(ride) || RideTypeRowGet(ride.type).rideClass == kRideClassRide)
            continue;
        if (Buy(e, rideIndex))
            return true;
    }
    return false;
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
    RideRecord& ride = g_ParkState.park.rides[rideIndex];
    ++ride.stationQueueLengths[p.currentStation];
}

void GuestArriveAtRide(Entity& e, const MapElement& entrance)
{
    EntityPerson& p = e.person;
    const uint8_t rideIndex = entrance.data[3];
    PersonQueueRemove(&e);
    RideRecord& ride = g_ParkState.park.rides[rideIndex];
    p.goalRide = kNoRide;
    p.lost = 0;
    if (!RideUsable(ride)) {
        GuestThink(e, kThoughtBrokenDown, rideIndex);
        p.state = kStateWalking;
        return;
    }
    int32_t price = (g_uParkFlags & kParkFlagNoMoney) != 0 ? 0 : ride.price;
    if (p.voucherKind == kVoucherFreeRide && p.voucherTarget == rideIndex) {
        price = 0;
        p.voucherKind = 255;
    }
    if (price > p.cash) {
        GuestThink(e, kThoughtTooExpensive, rideIndex);
        p.state = kStateWalking;
        return;
    }
    GuestPay(e, price, kExpenditureRideTickets, &EntityPerson::paidOnRides);
    GuestBoardRide(&e, rideIndex, (entrance.data[1] >> 4) & 7);
}

uint16_t GuestRideDuration(int rideIndex)
{
    // Our own rule until trains carry guests: a ride lasts 200 ticks and
    // 40 more per station piece.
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
    p.currentRide = static_cast<uint8_t>(rideIndex);
    p.currentStation = static_cast<uint8_t>(station & 3);
    p.stateTimer = GuestRideDuration(rideIndex);
    EntityMoveTo(guest, kEntityLocationNull, kEntityLocationNull, 0);
    RideRecord& ride = g_ParkState.park.rides[rideIndex];
    ++ride.totalCustomers;
    ++ride.weeklyCustomers;
}

void GuestRideTick(Entity& e)
{
    EntityPerson& p = e.person;
    if (p.stateTimer > 0) {
        --p.stateTimer;
        return;
    }
    GuestLeaveRide(&e);
}

void GuestLeaveRide(Entity* guest)
{
    if (guest == nullptr)
        return;
    EntityPerson& p = guest->person;
    const uint8_t rideIndex = p.currentRide;
    RideRecord* found = RideGet(rideIndex);
    if (found == nullptr) {
        GuestRemove(*guest);
        return;
    }
    RideRecord& ride = *found;
    // How the ride felt.
    const int excitement = ride.excitement == 0xFFFF ? kUnratedExcitement : ride.excitement;
    const int intensity = ride.intensity == 0xFFFF ? kUnratedIntensity : ride.intensity;
    const int nausea = ride.nausea == 0xFFFF ? kUnratedNausea : ride.nausea;
    int happiness = p.happiness + std::min(excitement / 20, 40);
    if (intensity / 100 > (p.intensityPreference >> 4))
        happiness -= 30;
    p.happiness = static_cast<uint8_t>(std::clamp(happiness, 0, 255));
    p.nausea = static_cast<uint8_t>(std::min(255, p.nausea + nausea / (8 * (p.nauseaTolerance + 1))));
    if (p.nausea >= 200)
        GuestThink(*guest, kThoughtSickAfter, rideIndex);
    else if (excitement >= 500)
        GuestThink(*guest, kThoughtWasGreat, rideIndex);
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

    // Set down at the station's exit, or its entrance when it has none.
    const int station = p.currentStation;
    uint16_t tile = ride.stationExits[station];
    uint8_t kind = kEntranceKindExit;
    if (tile == kRideTileNull) {
        tile = ride.stationEntrances[station];
        kind = kEntranceKindRide;
    }
    const MapElement* door = nullptr;
    if (tile != kRideTileNull)
        door = MapTileFind(TileXOf(tile), TileYOf(tile), [kind, rideIndex](const MapElement& m) {
            return m.GetType() == MapElementType::Entrance && m.data[0] == kind && m.data[3] == rideIndex;
        });
    if (door == nullptr) {
        GuestRemove(*guest);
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
    guest->spriteDirection = static_cast<uint8_t>(p.direction * 8);
    p.state = kStateLeavingRide;
    EntityMoveTo(guest, p.destinationX, p.destinationY, door->BaseZ());
}

// ---- Operations the other rooms call ----------------------------------------------------

void PersonQueueRemove(Entity* person)
{
    if (person == nullptr || person->person.state != kStateQueuing)
        return;
    RideRecord* ride = RideGet(person->person.currentRide);
    if (ride == nullptr)
        return;
    uint16_t& length = ride->stationQueueLengths[person->person.currentStation & 3];
    if (length > 0)
        --length;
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
