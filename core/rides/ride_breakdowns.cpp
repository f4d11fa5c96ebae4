// Reliability, breakdowns and inspections. Every 256 ticks of an open or
// testing ride with vehicles its reliability falls by its unreliability
// factor and a breakdown may happen; mechanics (the staff's code) fix broken
// rides with RideFixBreakdown and inspect them with RideInspect.
//
// Our own rules: the chance of a breakdown per 256 ticks is
// (100% - reliability) / 8 out of 65,536 (reliability in percent x 256),
// doubled when the inspection is overdue; the kind is RandomNext() mod 5
// (mod 4 for a flat ride, whose brakes cannot fail); a
// fix restores 30 points of reliability; the down time is the broken share of
// the last 4,096 ticks. The player is told of an overdue inspection when it
// falls due, and again each further interval, while no mechanic is on the
// way to the ride.
#include <algorithm>
#include <iterator>

#include "core/base/invalidate.h"
#include "core/base/random.h"
#include "core/base/screen_mode.h"
#include "core/park/news.h"
#include "core/park_state.h"
#include "core/people/staff.h"
#include "core/rides/ride_scale.h"
#include "core/rides/rides.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "core/text/text_format.h"
#include "core/world/entity.h"

namespace {

constexpr int kReliabilityFull = 100 << 8;
constexpr int kReliabilityRestored = 30 << 8;
constexpr uint16_t kDowntimePeriod = 4096;
constexpr int kStepTicks = 256;
// Inspection intervals 0-5 in 1,024-tick steps (10, 20, 30, 45, 60 and 120
// minutes of 2,400 ticks); 6 never.
constexpr uint16_t kInspectionSteps[7] = {23, 47, 70, 105, 141, 281, 0xFFFF};
constexpr uint32_t kInspectionStepTicks = 1024;
constexpr uint32_t kInspectionMinutesShown = 240;

bool InspectionOverdue(const RideRecord& ride)
{
    return ride.sinceInspection >= kInspectionSteps[std::min<int>(ride.inspectionInterval, 6)];
}

// A broken-down ride, and one whose inspection is overdue, calls a mechanic
// until one answers; a ride whose mechanic was taken off the job (fired, or
// sent elsewhere) calls again.
void CallMechanic(int index, RideRecord& ride)
{
    if (ride.mechanicStatus != kMechanicNone && ride.mechanicStatus != kMechanicCalled
        && !StaffMechanicIsOnRide(ride.mechanicEntity, index))
        ride.mechanicStatus = (ride.lifecycleFlags & kRideFlagBrokenDown) != 0 ? kMechanicCalled : kMechanicNone;
    const bool inspect = ride.mechanicStatus == kMechanicNone && InspectionOverdue(ride);
    if (ride.mechanicStatus != kMechanicCalled && !inspect)
        return;
    const uint16_t mechanic = StaffCallMechanic(index, inspect);
    if (mechanic == kEntityIndexNull)
        return;
    ride.mechanicStatus = kMechanicHeading;
    ride.mechanicEntity = mechanic;
}

void InspectionDueNews(int index, const RideRecord& ride)
{
    const uint16_t interval = kInspectionSteps[std::min<int>(ride.inspectionInterval, 6)];
    if (interval == 0xFFFF || ride.sinceInspection == 0 || ride.sinceInspection % interval != 0)
        return;
    if ((ride.lifecycleFlags & kRideFlagBrokenDown) != 0
        || (ride.mechanicStatus != kMechanicNone && ride.mechanicStatus != kMechanicCalled))
        return;
    RideNews(index, kTextNewsInspection);
}

void Step(int index, RideRecord& ride)
{
    const bool due = ride.sinceInspection < 0xFFFF && (ride.periodTicks & (kInspectionStepTicks - 1)) == 0;
    if (due)
        ++ride.sinceInspection;
    CallMechanic(index, ride);
    if (due)
        InspectionDueNews(index, ride);
    if ((ride.lifecycleFlags & kRideFlagBrokenDown) != 0)
        return;
    ride.reliability = static_cast<uint16_t>(std::max(0, ride.reliability - ride.unreliabilityFactor));
    uint32_t chance = static_cast<uint32_t>(kReliabilityFull - std::min<int>(ride.reliability, kReliabilityFull)) >> 3;
    if (InspectionOverdue(ride))
        chance *= 2;
    if ((RandomNext() & 0xFFFF) < chance)
        RideBreakDown(index, static_cast<uint8_t>(RandomNext() % static_cast<uint32_t>(RideBreakdownKinds(ride))));
}

// The train a vehicle fault or a brakes failure takes: a moving one, the
// first of them from a random start, else the first train.
Entity* BreakdownTrain(int ride, const RideRecord& record)
{
    const int trains = std::max<int>(record.trainCount, 1);
    const int first = static_cast<int>(RandomNext() % static_cast<uint32_t>(trains));
    Entity* any = nullptr;
    for (int i = 0; i < trains; ++i) {
        Entity* head = RideTrainHead(ride, (first + i) % trains);
        if (head == nullptr)
            continue;
        if (any == nullptr)
            any = head;
        if (head->vehicle.state == kVehicleTravelling || head->vehicle.state == kVehicleFlatRunning)
            return head;
    }
    return any;
}

} // namespace

void RideNews(int ride, uint16_t text)
{
    const RideRecord& record = g_ParkState.park.rides[ride];
    g_aTextArgs = {};
    TextArgsSetUInt16(g_aTextArgs, 0, record.name);
    TextArgsSetUInt16(g_aTextArgs, 2, record.nameArguments[0]);
    TextArgsSetUInt16(g_aTextArgs, 4, record.nameArguments[1]);
    NewsItemAdd(kNewsTypeRide, text, static_cast<uint32_t>(ride));
}

int RideBreakdownKinds(const RideRecord& ride)
{
    return RideIsFlat(ride) ? kBreakdownBrakesFailure : kBreakdownKindCount;
}

void RideBreakDown(int ride, uint8_t kind)
{
    RideRecord* record = RideGet(ride);
    if (record == nullptr || (record->lifecycleFlags & kRideFlagBrokenDown) != 0)
        return;
    record->lifecycleFlags |= kRideFlagBrokenDown;
    record->breakdownKind = kind;
    if (kind == kBreakdownVehicleFault || kind == kBreakdownBrakesFailure)
        if (Entity* train = BreakdownTrain(ride, *record))
            train->vehicle.trainFlags |= kTrainBrokenDown;
    record->mechanicStatus = kMechanicCalled;
    record->mechanicEntity = 0xFFFF;
    RideNews(ride, kTextNewsBrokenDown);
    ScreenRefreshRequest(kRefreshRide, ride);
}

void RideFixBreakdown(int ride)
{
    RideRecord* record = RideGet(ride);
    if (record == nullptr || (record->lifecycleFlags & kRideFlagBrokenDown) == 0)
        return;
    record->lifecycleFlags &= ~kRideFlagBrokenDown;
    record->breakdownKind = kBreakdownNone;
    for (int t = 0; t < record->trainCount; ++t)
        if (Entity* head = RideTrainHead(ride, t))
            head->vehicle.trainFlags &= static_cast<uint8_t>(~kTrainBrokenDown);
    record->mechanicStatus = kMechanicNone;
    record->mechanicEntity = 0xFFFF;
    record->sinceInspection = 0;
    record->reliability = static_cast<uint16_t>(std::min(kReliabilityFull, record->reliability + kReliabilityRestored));
    RideNews(ride, kTextNewsFixed);
    ScreenRefreshRequest(kRefreshRide, ride);
}

void RideInspect(int ride)
{
    RideRecord* record = RideGet(ride);
    if (record == nullptr)
        return;
    if ((record->lifecycleFlags & kRideFlagBrokenDown) != 0)
        return RideFixBreakdown(ride);
    record->sinceInspection = 0;
    record->mechanicStatus = kMechanicNone;
    record->mechanicEntity = 0xFFFF;
    ScreenRefreshRequest(kRefreshRide, ride);
}

uint8_t RideMinutesSinceInspection(const RideRecord& ride)
{
    const uint32_t minutes = ride.sinceInspection * kInspectionStepTicks / kRideTicksPerMinute;
    return minutes > kInspectionMinutesShown ? uint8_t{255} : static_cast<uint8_t>(minutes);
}

void RideReliabilityUpdate()
{
    if (IsScenarioEditor())
        return;
    for (int r = RideNextInUse(0); r < static_cast<int>(kRideCapacity); r = RideNextInUse(r + 1)) {
        RideRecord& ride = g_ParkState.park.rides[r];
        if ((ride.lifecycleFlags & kRideFlagHasVehicles) == 0)
            continue;
        const bool broken = (ride.lifecycleFlags & kRideFlagBrokenDown) != 0;
        if (ride.status == kRideStatusClosed && !broken)
            continue;
        ++ride.periodTicks;
        if (broken)
            ++ride.downtimeTicks;
        if (ride.periodTicks >= kDowntimePeriod) {
            ride.downtime = static_cast<uint8_t>(ride.downtimeTicks * 100u / kDowntimePeriod);
            ride.periodTicks = 0;
            ride.downtimeTicks = 0;
        }
        if ((ride.periodTicks & (kStepTicks - 1)) == 0)
            Step(r, ride);
    }
}
