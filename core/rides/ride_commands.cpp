// The ride commands: appearance (0), create (6), demolish (7), status (8),
// vehicles (9), operating settings (11) and prices (21), and the creation
// helper the construction screens call. Every setting is free; the commands
// check in the query pass and change the ride only in the apply pass.
//
// Rules that are our own: a new ride's name, colours, waits and price (its
// item's price throughout the park when the item has one, as the rides that
// sell it ask, else the ride type's); the
// settings' ranges (waits 0-250 seconds, circuits 1-20, inspection 0-6,
// prices 0-200 tenths); vehicles and the operating mode change only while
// the ride is closed; a new mode or vehicle forgets the test results.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/byte_order.h"
#include "core/park/finance.h"
#include "core/park/news.h"
#include "core/park_state.h"
#include "core/rides/ride_figures.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_checks.h"
#include "core/rides/track_design_place.h"
#include "core/rides/track_tables.h"
#include "core/text/text.h"
#include "core/text/text_ids.h"
#include "core/world/map.h"

namespace {

constexpr uint16_t kTextCloseRideFirst = 1006;

// The on-ride photos sell at one price: their same-price bits go together.
constexpr uint8_t kPhotoItems[] = {3, 32, 33, 34};
bool IsPhoto(uint8_t item)
{
    return std::find(std::begin(kPhotoItems), std::end(kPhotoItems), item) != std::end(kPhotoItems);
}
bool SameParkPrice(uint8_t a, uint8_t b)
{
    return a != kRideObjectNone && (a == b || (IsPhoto(a) && IsPhoto(b)));
}

// A new ride's price of an item: the price the item has throughout the park,
// as another ride that sells it asks, else the ride type's.
uint16_t ParkPriceOr(uint8_t item, uint16_t fallback, int self)
{
    if (!RideItemPricedThroughoutPark(item))
        return fallback;
    for (int i = 0; i < static_cast<int>(kRideCapacity); ++i) {
        const RideRecord& other = g_ParkState.park.rides[i];
        if (i == self || !RideExists(other))
            continue;
        for (int w = 0; w < 2; ++w)
            if (SameParkPrice(RideItem(other, w), item))
                return w == 0 ? other.price : other.secondaryPrice;
    }
    return fallback;
}
constexpr uint16_t kTextDefaultRideName = 175; // ride type name and number
constexpr int kMaxWait = 250;
constexpr int kMaxCircuits = 20;
constexpr int kColourCount = 32;

// The shared opening of every command on an existing ride: the category,
// the free cost, and the ride (null with the failure written).
RideRecord* CommandRide(int32_t ride, int32_t* cost)
{
    g_bExpenditureCategory = kExpenditureRideRunningCosts;
    RideRecord* record = RideGet(ride);
    *cost = record != nullptr ? 0 : g_iMoneyFail;
    if (record == nullptr)
        g_uErrorMessageId = kTextCannotChange;
    return record;
}

void Fail(int32_t* cost, uint16_t reason)
{
    g_uErrorMessageId = reason;
    *cost = g_iMoneyFail;
}

bool Apply(GameCommandFlags flags) { return (flags & kCommandFlagApply) != 0; }

void RefreshRide(int ride)
{
    g_ParkState.park.rides[ride].refreshRequest = 1;
    ScreenRefreshRequest(kRefreshRide, ride);
}

// A new ride is named after its ride type, or after its object when that
// has a name of its own (the ride picker and research name it so too).
uint16_t DefaultNameId(uint8_t rideType, uint8_t objectSlot)
{
    const RideObjectData* object = RideObjectGet(objectSlot);
    if (object != nullptr && (LoadLe32(object->flags) & kRideObjectFlagOwnName) != 0)
        return object->nameStringId;
    return static_cast<uint16_t>(kTextRideTypeNameFirst + rideType);
}

// The lowest number that no other ride carries with that name in its default name.
uint16_t FreeDefaultNameNumber(uint16_t nameId)
{
    for (uint16_t number = 1;; ++number) {
        const bool used = std::any_of(std::begin(g_ParkState.park.rides), std::end(g_ParkState.park.rides),
                                      [&](const RideRecord& r) {
                                          return RideExists(r) && r.name == kTextDefaultRideName &&
                                                 r.nameArguments[0] == nameId && r.nameArguments[1] == number;
                                      });
        if (!used)
            return number;
    }
}

bool ObjectServesType(int slot, int rideType)
{
    for (const uint8_t* entry = RideTypeObjectList(rideType); *entry != kRideObjectNone; ++entry)
        if (*entry == slot)
            return true;
    return false;
}

void InitialiseRide(int index, uint8_t rideType, uint8_t objectSlot)
{
    RideRecord& ride = g_ParkState.park.rides[index];
    ride = RideRecord{};
    const RideTypeRow& row = RideTypeRowGet(rideType);
    ride.type = rideType;
    RidesInUseNoteMade(index);
    ride.objectIndex = objectSlot;
    ride.operatingMode = row.defaultMode;
    ride.status = kRideStatusClosed;
    ride.name = kTextDefaultRideName;
    ride.nameArguments[0] = DefaultNameId(rideType, objectSlot);
    ride.nameArguments[1] = FreeDefaultNameNumber(ride.nameArguments[0]);
    ride.trackOrigin = kRideTileNull;
    ride.referenceTile = kRideTileNull;
    ride.specialPieceTile = kRideTileNull;
    ride.shuttleStartTile = kRideTileNull;
    ride.shuttleEndTile = kRideTileNull;
    std::fill(std::begin(ride.stationStarts), std::end(ride.stationStarts), kRideTileNull);
    std::fill(std::begin(ride.stationEntrances), std::end(ride.stationEntrances), kRideTileNull);
    std::fill(std::begin(ride.stationExits), std::end(ride.stationExits), kRideTileNull);
    std::fill(std::begin(ride.stationQueueHeads), std::end(ride.stationQueueHeads), uint16_t{0xFFFF});
    std::fill(std::begin(ride.trainVehicles), std::end(ride.trainVehicles), uint16_t{0xFFFF});
    const RideObjectData* object = RideObjectGet(objectSlot);
    const uint8_t cars = object != nullptr ? std::max<uint8_t>({object->defaultCarsPerTrain, object->minCarsPerTrain, 1})
                                           : uint8_t{1};
    // A flat ride's cars run as trains of one car each.
    const bool carsAreTrains = RideTypeCarsAreTrains(rideType);
    ride.trainCount = ride.requestedTrainCount = carsAreTrains ? cars : uint8_t{1};
    ride.carsPerTrain = ride.requestedCarsPerTrain = carsAreTrains ? uint8_t{1} : cars;
    ride.maxTrains = ride.trainCount;
    ride.minCarsPerTrain = ride.maxCarsPerTrain = ride.carsPerTrain;
    ride.minWaitingTime = 10;
    ride.maxWaitingTime = 60;
    ride.liftHillSpeed = RideTypeLiftSpeedsGet(rideType).defaultSpeed;
    ride.circuits = 1;
    ride.excitement = ride.intensity = ride.nausea = 0xFFFF;
    ride.value = 0xFFFF;
    ride.upkeep = 0xFFFF;
    ride.reliability = 100 << 8;
    ride.popularity = ride.satisfaction = 255;
    ride.profit = static_cast<int32_t>(0x80000000u);
    ride.buildMonth = ride.dateWord = g_GameDate.monthCounter;
    ride.awardRating = 255;
    ride.price = ParkPriceOr(RideItem(ride, 0), row.defaultPrice, index);
    ride.secondaryPrice = ParkPriceOr(RideItem(ride, 1), row.defaultSecondaryPrice, index);
    std::fill(std::begin(ride.trackColourMain), std::end(ride.trackColourMain), kNewRideColours.trackMain);
    std::fill(std::begin(ride.trackColourAdditional), std::end(ride.trackColourAdditional),
              kNewRideColours.trackAdditional);
    std::fill(std::begin(ride.trackColourSupports), std::end(ride.trackColourSupports), kNewRideColours.trackSupports);
    for (VehicleColour& colour : ride.vehicleColours)
        colour = {kNewRideColours.vehicleBody, kNewRideColours.vehicleTrim};
    std::fill(std::begin(ride.vehicleTertiaryColours), std::end(ride.vehicleTertiaryColours),
              kNewRideColours.vehicleTertiary);
    ride.inspectionInterval = 2;
    ride.refreshRequest = 1;
}

} // namespace

// ---- 0: appearance --------------------------------------------------------------------------

void GameCommandRideSetAppearance(int32_t, int32_t, GameCommandFlags flags, int32_t ride, int32_t setting,
                                  int32_t value, int32_t index, int32_t* cost, int32_t*, int32_t*)
{
    RideRecord* record = CommandRide(ride, cost);
    if (record == nullptr)
        return;
    const bool colour = setting <= kRideAppearanceTrackSupports || setting == kRideAppearanceVehicleTertiary;
    const bool scheme = setting == kRideAppearanceTrackMain || setting == kRideAppearanceTrackAdditional ||
                        setting == kRideAppearanceTrackSupports;
    const bool train = setting == kRideAppearanceVehicleBody || setting == kRideAppearanceVehicleTrim ||
                       setting == kRideAppearanceVehicleTertiary;
    bool valid = setting >= 0 && setting <= kRideAppearanceVehicleTertiary;
    valid = valid && (!colour || (value >= 0 && value < kColourCount));
    valid = valid && (!scheme || (index >= 0 && index < 4));
    valid = valid && (!train || (index >= 0 && index < static_cast<int>(kRideTrainCount)));
    valid = valid && (setting != kRideAppearanceVehicleColourMode || (value >= 0 && value < kRideColourModeCount));
    valid = valid && (setting != kRideAppearanceEntranceStyle || (value >= 0 && value < kRideStationStyles));
    if (!valid)
        return Fail(cost, kTextCannotChange);
    if (!Apply(flags))
        return;
    const uint8_t v = static_cast<uint8_t>(value);
    switch (setting) {
    case kRideAppearanceTrackMain: record->trackColourMain[index] = v; break;
    case kRideAppearanceTrackAdditional: record->trackColourAdditional[index] = v; break;
    case kRideAppearanceTrackSupports: record->trackColourSupports[index] = v; break;
    case kRideAppearanceVehicleBody: record->vehicleColours[index].body = v; break;
    case kRideAppearanceVehicleTrim: record->vehicleColours[index].trim = v; break;
    case kRideAppearanceVehicleTertiary: record->vehicleTertiaryColours[index] = v; break;
    case kRideAppearanceVehicleColourMode: record->vehicleColourMode = v; break;
    case kRideAppearanceEntranceStyle: record->stationStyle = v; break;
    }
    ViewDirtyAllColumns();
    RefreshRide(ride);
}

// ---- 6: create --------------------------------------------------------------------------------

void GameCommandCreateRide(int32_t, int32_t, GameCommandFlags flags, int32_t rideType, int32_t objectSlot, int32_t,
                           int32_t, int32_t* cost, int32_t* rideIndex, int32_t*)
{
    g_bExpenditureCategory = kExpenditureRideConstruction;
    *cost = 0;
    if (rideType < 0 || rideType >= kRideTypeTotal ||
        (objectSlot != kRideObjectNone && !ObjectServesType(objectSlot, rideType)))
        return Fail(cost, kTextCannotChange);
    const auto free = std::find_if(std::begin(g_ParkState.park.rides), std::end(g_ParkState.park.rides),
                                   [](const RideRecord& r) { return !RideExists(r); });
    if (free == std::end(g_ParkState.park.rides))
        return Fail(cost, kTextTooManyRides);
    const int index = static_cast<int>(free - std::begin(g_ParkState.park.rides));
    if (rideIndex != nullptr)
        *rideIndex = index;
    if (!Apply(flags))
        return;
    InitialiseRide(index, static_cast<uint8_t>(rideType), static_cast<uint8_t>(objectSlot));
    ScreenRefreshRequest(kRefreshRideList, 0);
}

int RideCreate(int objectSlot, int rideType)
{
    if (objectSlot == kRideObjectNone) {
        // The first object of the type that the park has invented; the
        // editors build with every loaded object.
        for (const uint8_t* entry = RideTypeObjectList(rideType); *entry != kRideObjectNone; ++entry)
            if (IsEditorMode() || (g_ParkState.inventedRideObjects[*entry / 8] >> (*entry % 8) & 1) != 0) {
                objectSlot = *entry;
                break;
            }
    }
    g_uErrorTitleId = kTextCannotCreateRide;
    int32_t index = kRideObjectNone;
    if (GameCommandExecute(kCommandCreateRide, 0, 0, kCommandFlagApply, rideType, objectSlot, -1, -1, &index) ==
        g_iMoneyFail)
        return kRideObjectNone;
    return index;
}

// ---- 7: demolish ------------------------------------------------------------------------------

void GameCommandDemolishRide(int32_t, int32_t, GameCommandFlags flags, int32_t ride, int32_t, int32_t, int32_t,
                             int32_t* cost, int32_t*, int32_t*)
{
    RideRecord* record = CommandRide(ride, cost);
    g_bExpenditureCategory = kExpenditureRideConstruction;
    if (record == nullptr || !Apply(flags))
        return;
    RideRemoveTrains(ride);
    *cost = RideRemoveAllTrack(ride);
    // With no track left no entrance or exit finds its station: the links
    // take every one of them off the map, so that the next ride in this slot
    // inherits none.
    TrackDesignLinkStations(ride);
    RideInvalidateTestResults(ride);
    UserStringFree(record->name);
    for (uint8_t& target : g_ParkState.campaignTargets)
        if (target == ride)
            target = kRideObjectNone;
    // Its news no longer lead to it (nor to the next ride of its slot).
    NewsItemDisableSubject(kNewsTypeRide, static_cast<uint32_t>(ride));
    record->type = kRideTypeNull;
    ScreenRefreshRequest(kRefreshRideList, 0);
    ScreenRefreshRequest(kRefreshRide, ride);
}

// ---- 8: status ----------------------------------------------------------------------------------

uint16_t RideStatusErrorTitle(int status)
{
    return status == kRideStatusOpen ? kTextCannotOpenRide : status == kRideStatusTesting ? kTextCannotTestRide
                                                                                          : kTextCannotCloseRide;
}

void GameCommandSetRideStatus(int32_t, int32_t, GameCommandFlags flags, int32_t ride, int32_t status, int32_t,
                              int32_t, int32_t* cost, int32_t*, int32_t*)
{
    RideRecord* record = CommandRide(ride, cost);
    if (record == nullptr)
        return;
    if (status < kRideStatusClosed || status > kRideStatusTesting)
        return Fail(cost, kTextCannotChange);
    if (status != kRideStatusClosed && record->status != status) {
        if ((record->lifecycleFlags & kRideFlagBrokenDown) != 0)
            return Fail(cost, kTextBrokenDown);
        // The entrance check looks only at the stations there are: a ride
        // created and never built (by a park's maker, a damaged save, a
        // player's script) would pass it with none.
        if (!RideHasStation(*record))
            return Fail(cost, kTextRideNotBuilt);
        if (RideCheckEntrancesAndExits(ride) == 0 || !RideTrackCircuitChecks(ride))
            return Fail(cost, g_uErrorMessageId);
    }
    if (!Apply(flags) || record->status == status)
        return;
    record->status = static_cast<uint8_t>(status);
    if (status == kRideStatusClosed)
        record->popularity = 255;
    else
        RideUpdateMaxTrains(ride); // a park kept from before its track's last change
    ScreenRefreshRequest(kRefreshRideList, 0);
    RefreshRide(ride);
}

// ---- 9: vehicles ------------------------------------------------------------------------------

void GameCommandRideSetVehicles(int32_t, int32_t, GameCommandFlags flags, int32_t ride, int32_t setting,
                                int32_t value, int32_t, int32_t* cost, int32_t*, int32_t*)
{
    RideRecord* record = CommandRide(ride, cost);
    if (record == nullptr)
        return;
    if (record->status != kRideStatusClosed)
        return Fail(cost, kTextCloseRideFirst);
    if ((record->lifecycleFlags & kRideFlagBrokenDown) != 0)
        return Fail(cost, kTextBrokenDown);
    bool valid = false;
    switch (setting) {
    case kRideVehicleTrains: valid = value >= 1 && value <= std::max<int>(record->maxTrains, 1); break;
    case kRideVehicleCars:
        valid = value >= std::max<int>(record->minCarsPerTrain, 1) &&
                value <= std::max<int>(record->maxCarsPerTrain, record->minCarsPerTrain);
        break;
    case kRideVehicleObject: valid = value >= 0 && value < kRideObjectSlots && ObjectServesType(value, record->type); break;
    }
    if (!valid)
        return Fail(cost, kTextCannotChange);
    if (!Apply(flags))
        return;
    RideRemoveTrains(ride);
    switch (setting) {
    case kRideVehicleTrains: record->trainCount = record->requestedTrainCount = static_cast<uint8_t>(value); break;
    case kRideVehicleCars: record->carsPerTrain = record->requestedCarsPerTrain = static_cast<uint8_t>(value); break;
    case kRideVehicleObject:
        record->objectIndex = static_cast<uint8_t>(value);
        RideRefreshOperatingSettings(ride);
        break;
    }
    RideInvalidateTestResults(ride);
    RefreshRide(ride);
}

// ---- 11: operating settings ----------------------------------------------------------------------

void GameCommandRideSetOperating(int32_t, int32_t, GameCommandFlags flags, int32_t ride, int32_t setting,
                                 int32_t value, int32_t, int32_t* cost, int32_t*, int32_t*)
{
    RideRecord* record = CommandRide(ride, cost);
    if (record == nullptr)
        return;
    const RideTypeLiftSpeeds& lift = RideTypeLiftSpeedsGet(record->type);
    const int highestOption = RideTypeHighestOperationValue(record->type);
    bool valid = false;
    switch (setting) {
    case kRideOperatingMode:
        if (record->status != kRideStatusClosed)
            return Fail(cost, kTextCloseRideFirst);
        valid = RideTypeOffersMode(record->type, value);
        break;
    case kRideOperatingDepartureFlags: valid = value >= 0 && value <= 0xFF; break;
    case kRideOperatingMinWait:
    case kRideOperatingMaxWait: valid = value >= 0 && value <= kMaxWait; break;
    case kRideOperatingOption: valid = value >= 0 && value <= highestOption; break;
    case kRideOperatingInspection: valid = value >= 0 && value < kRideInspectionIntervals; break;
    case kRideOperatingMusic: valid = value == 0 || value == 1; break;
    case kRideOperatingMusicStyle: valid = value >= 0 && value < kRideMusicStyles; break;
    case kRideOperatingLiftSpeed: valid = value >= lift.lowest && value <= lift.highest; break;
    case kRideOperatingCircuits: valid = value >= 1 && value <= kMaxCircuits; break;
    }
    if (!valid)
        return Fail(cost, kTextCannotChange);
    if (!Apply(flags))
        return;
    const uint8_t v = static_cast<uint8_t>(value);
    switch (setting) {
    case kRideOperatingMode:
        record->operatingMode = v;
        RideRefreshOperatingSettings(ride); // the trains limit follows the mode
        RideInvalidateTestResults(ride);
        break;
    case kRideOperatingDepartureFlags: record->departureFlags = v; break;
    case kRideOperatingMinWait:
        record->minWaitingTime = v;
        record->maxWaitingTime = std::max(record->maxWaitingTime, v);
        break;
    case kRideOperatingMaxWait:
        record->maxWaitingTime = v;
        record->minWaitingTime = std::min(record->minWaitingTime, v);
        break;
    case kRideOperatingOption: record->operationOption = v; break;
    case kRideOperatingInspection: record->inspectionInterval = v; break;
    case kRideOperatingMusic: record->music = v; break;
    case kRideOperatingMusicStyle: record->musicStyle = v; break;
    case kRideOperatingLiftSpeed: record->liftHillSpeed = v; break;
    case kRideOperatingCircuits: record->circuits = v; break;
    }
    RefreshRide(ride);
}

// ---- 21: prices ---------------------------------------------------------------------------------

void GameCommandSetRidePrice(int32_t, int32_t, GameCommandFlags flags, int32_t ride, int32_t which, int32_t price,
                             int32_t, int32_t* cost, int32_t*, int32_t*)
{
    RideRecord* record = CommandRide(ride, cost);
    if (record == nullptr)
        return;
    if ((which != 0 && which != 1) || price < 0 || price > kRidePriceMaximum)
        return Fail(cost, kTextCannotChange);
    if (!Apply(flags))
        return;
    const uint16_t value = static_cast<uint16_t>(price);
    const uint8_t item = RideItem(*record, which);
    if (!RideItemPricedThroughoutPark(item)) {
        (which == 0 ? record->price : record->secondaryPrice) = value;
        RefreshRide(ride);
        return;
    }
    for (int i = 0; i < static_cast<int>(kRideCapacity); ++i) {
        RideRecord& other = g_ParkState.park.rides[i];
        if (!RideExists(other))
            continue;
        for (int w = 0; w < 2; ++w) {
            if (!SameParkPrice(RideItem(other, w), item))
                continue;
            (w == 0 ? other.price : other.secondaryPrice) = value;
            RefreshRide(i);
        }
    }
}

// ---- Prices throughout the park ---------------------------------------------------------------------

bool RideItemPricedThroughoutPark(uint8_t item)
{
    return item < 64 && (g_ParkState.itemPriceFlags[item / 32] >> (item % 32) & 1) != 0;
}

void RideItemPriceFlagsWith(uint8_t item, bool throughoutPark, uint32_t words[2])
{
    for (int bit = 0; bit < 64; ++bit) {
        if (!SameParkPrice(static_cast<uint8_t>(bit), item))
            continue;
        const uint32_t mask = 1u << (bit % 32);
        words[bit / 32] = throughoutPark ? words[bit / 32] | mask : words[bit / 32] & ~mask;
    }
}

// ---- The circuit checks before a ride opens ------------------------------------------------

namespace {
constexpr uint16_t kTextTrackNotComplete = 3237;
constexpr uint16_t kTextStationTooShort = 3238;
constexpr uint16_t kTextShuttleEndsNotStations = 3239;

bool IsShuttleMode(uint8_t mode)
{
    return mode == kRideModeShuttle || mode == kRideModeInclineShuttle || mode == kRideModePoweredShuttle;
}

bool CircuitFails(uint16_t text)
{
    g_uErrorMessageId = text;
    return false;
}
} // namespace

// Rides without a track (flat rides, shops, facilities) and those whose one
// piece is their station (a pole or tower on its base) pass. A shuttle's
// track runs there and back, so it need not close; a shuttle between two
// stations must end in a station at both ends. Every other tracked ride needs
// a complete circuit, stations of more than one piece and, with block
// brakes, block sections that do not follow a station, a chain lift or each
// other directly.
bool RideTrackCircuitChecks(int ride)
{
    const RideRecord& record = g_ParkState.park.rides[ride];
    if (RideTypeClass(record.type) != kRideClassRide || RideTypeUsesFlatSet(record.type)
        || RideTypeIsOnePieceStation(record.type))
        return true;
    int32_t x = 0;
    int32_t y = 0;
    MapElement* element = nullptr;
    if (!TrackFindRideStart(ride, &x, &y, &element))
        return CircuitFails(kTextTrackNotComplete);
    if (record.operatingMode == kRideModeShuttle) {
        if (!TrackFindShuttleEnds(x, y, element))
            return CircuitFails(kTextShuttleEndsNotStations);
    } else if (!IsShuttleMode(record.operatingMode)) {
        int32_t endX = x;
        int32_t endY = y;
        MapElement* end = element;
        if (!TrackCircuitCheckContinuity(&endX, &endY, &end))
            return CircuitFails(kTextTrackNotComplete);
    }
    if (!TrackCheckStationLengths(x, y, element))
        return CircuitFails(kTextStationTooShort);
    if (record.operatingMode == kRideModeCircuitBlocks && !TrackCheckSpecialPieceSpacing(x, y, element))
        return false; // the check names its own error
    return true;
}
