// Ride tests: while a ride is testing, its first train to leave the station
// is measured until it stops there again; the statistics go to the ride
// record and the samples (one per tick, up to 4,800) to a measurement record
// for the graphs.
//
// Our own rules: g-forces come from the change of the first car's pitch
// (vertical) and heading (lateral) over a tick at its speed, with gravity's
// share of the vertical; a drop runs from where the first car tips down
// to where it levels out and counts when it falls at least 16 units, its height
// counted in steps of 8 units; a sample is sheltered when anything but the
// land lies 16 units or more above the first car (a pole's or a tower's own
// sections over its car are no roof).
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/track_tables.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"

namespace {

constexpr uint8_t kDropFalling = 0x01;
constexpr uint8_t kDropSheltered = 0x40;
constexpr uint8_t kDropOnLift = 0x80;
constexpr int kDropMinimum = 16;

RideMeasurement* MeasurementOf(int ride)
{
    for (RideMeasurement& m : g_ParkState.park.measurements)
        if (m.rideIndex == ride)
            return &m;
    return nullptr;
}

// Hundredths of g of a turn of delta 256ths of a turn in one tick at speed v.
int32_t TurnG(int delta, int32_t v)
{
    // 2 pi / 256 x 100 = 2.454: the centripetal acceleration over gravity.
    return static_cast<int32_t>(static_cast<int64_t>(delta) * v * 2454 / (static_cast<int64_t>(kVehicleGravity) * 1000));
}

uint16_t Saturated(uint16_t value, uint16_t cap) { return static_cast<uint16_t>(std::min<int>(value + 1, cap)); }

bool Sheltered(const Entity& car, const RideRecord& ride)
{
    const bool tower = RideIsTower(ride);
    return MapTileFind(car.x, car.y, [&](const MapElement& e) {
               const bool ownPole = tower && e.GetType() == MapElementType::Track
                   && e.track.rideIndex == car.vehicle.ride;
               return e.GetType() != MapElementType::Surface && e.BaseZ() >= car.z + 16 && !ownPole;
           }) != nullptr;
}

void Sample(RideRecord& ride, RideMeasurement* m, Entity& head)
{
    EntityVehicle& v = head.vehicle;
    const int32_t speed = std::abs(v.velocity); // a shuttle runs backwards too
    ride.maxSpeed = std::max(ride.maxSpeed, speed);
    v.testSpeedSum += static_cast<uint32_t>(speed >> 8);
    ++v.testTicks;

    const int pitchChange = static_cast<int8_t>(static_cast<uint8_t>(v.pitch - v.previousPitch));
    const int headingChange = ((head.heading - v.previousHeading + 48) & 31) - 16;
    const int32_t vertical = std::clamp<int32_t>(
        (VehicleSine(static_cast<int8_t>(v.pitch) + 64) * 100 >> 14) + TurnG(pitchChange, speed), -2500, 2500);
    const int32_t lateral = std::clamp<int32_t>(TurnG(headingChange * 8, speed), -2500, 2500);
    ride.maxPositiveVerticalG = static_cast<int16_t>(std::max<int32_t>(ride.maxPositiveVerticalG, vertical));
    ride.maxNegativeVerticalG = static_cast<int16_t>(std::min<int32_t>(ride.maxNegativeVerticalG, vertical));
    ride.maxLateralG = static_cast<int16_t>(std::max<int32_t>(ride.maxLateralG, std::abs(lateral)));
    if (vertical <= 0)
        ride.airTime = Saturated(ride.airTime, 0xFFFF);

    // Drops: from where the first car tips down to where it levels out.
    if (static_cast<int8_t>(v.pitch) < 0) {
        if ((v.dropState & kDropFalling) == 0)
            v.dropTopZ = v.lastZ;
        v.dropState |= kDropFalling;
    } else if ((v.dropState & kDropFalling) != 0) {
        v.dropState &= static_cast<uint8_t>(~kDropFalling);
        const int height = v.dropTopZ - head.z;
        if (height >= kDropMinimum) {
            ride.drops = static_cast<uint8_t>((ride.drops & 0xC0) | std::min((ride.drops & 0x3F) + 1, 63));
            ride.highestDropHeight = static_cast<uint8_t>(std::max<int>(ride.highestDropHeight, std::min(height / 8, 255)));
        }
    }
    v.lastZ = head.z;

    if (Sheltered(head, ride)) {
        if ((v.dropState & kDropSheltered) == 0) {
            const int sections = std::min((ride.shelteredSections & 0x1F) + 1, 31);
            ride.shelteredSections = static_cast<uint8_t>((ride.shelteredSections & 0xE0) | sections);
        }
        v.dropState |= kDropSheltered;
        ride.shelteredLength += static_cast<uint32_t>(speed);
    } else {
        v.dropState &= static_cast<uint8_t>(~kDropSheltered);
    }

    if (m != nullptr && m->currentSample < kRideMeasurementSamples) {
        const uint16_t i = m->currentSample++;
        m->verticalG[i] = static_cast<int8_t>(std::clamp(vertical / 10, -128, 127));
        m->lateralG[i] = static_cast<int8_t>(std::clamp(lateral / 10, -128, 127));
        m->velocity[i] = static_cast<uint8_t>(std::min(speed >> 13, 255));
        m->altitude[i] = static_cast<uint8_t>(std::clamp(head.z / 8, 0, 255));
        m->sampleCount = std::max(m->sampleCount, m->currentSample);
    }
}

} // namespace

void RideTestBegin(int rideIndex, Entity& head)
{
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr)
        return;
    ride->maxSpeed = 0;
    ride->averageSpeed = 0;
    ride->maxPositiveVerticalG = 100;
    ride->maxNegativeVerticalG = 100;
    ride->maxLateralG = 0;
    ride->flatTurns = ride->bankedTurns = ride->slopedTurns = 0;
    ride->inversions &= 0xE0;
    ride->specialElements &= 0xE0;
    ride->drops = 0;
    ride->highestDropHeight = 0;
    ride->shelteredLength = 0;
    ride->shelteredSections &= 0xE0;
    ride->airTime = 0;
    EntityVehicle& v = head.vehicle;
    v.testSpeedSum = 0;
    v.testTicks = 0;
    v.dropState = 0;
    v.dropTopZ = head.z;
    v.lastZ = head.z;
    RideMeasurement* m = MeasurementOf(rideIndex);
    if (m == nullptr) {
        for (RideMeasurement& free : g_ParkState.park.measurements)
            if (free.rideIndex == 255) {
                m = &free;
                break;
            }
    }
    if (m != nullptr) {
        m->rideIndex = static_cast<uint8_t>(rideIndex);
        m->sampleCount = 0;
        m->currentSample = 0;
    }
}

const RideMeasurement* RideFindMeasurement(int ride) { return MeasurementOf(ride); }

void RideGetTestFigures(const RideRecord& ride, RideTestFigures* out)
{
    *out = {};
    out->maxSpeed = RideSpeedShown(static_cast<uint32_t>(ride.maxSpeed) >> 16);
    out->averageSpeed = RideSpeedShown(static_cast<uint32_t>(ride.averageSpeed) >> 16);
    for (size_t s = 0; s < kRideStationCount; ++s) {
        out->rideTime[s] = ride.stationTimes[s];
        out->rideLength[s] = static_cast<uint16_t>(ride.stationLength[s] >> 16);
    }
    // One sample a tick.
    out->airTime = static_cast<uint16_t>(std::min<uint32_t>(ride.airTime * 100u / kVehicleTicksPerSecond, 0xFFFF));
    out->drops = ride.drops & 0x3F;
    out->highestDrop = RideDropShown(ride.highestDropHeight);
    out->inversions = ride.inversions & 0x1F;
}

void RideTestFinish(int rideIndex)
{
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr)
        return;
    if (Entity* head = RideTrainHead(rideIndex, ride->testTrain); head != nullptr && head->vehicle.testTicks != 0)
        ride->averageSpeed = static_cast<int32_t>((head->vehicle.testSpeedSum / head->vehicle.testTicks) << 8);
    ride->testTrain = 255;
    ride->lifecycleFlags |= kRideFlagTested | kRideFlagTestResults;
    ScreenRefreshRequest(kRefreshRide, rideIndex);
}

void RideMeasurementPieceEntered(int rideIndex, const Entity& head, int trackType, bool chain)
{
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr)
        return;
    const uint16_t flags = TrackTypeFlagsOf(ride->type, trackType);
    if ((flags & kTrackTypeInverts) != 0)
        ride->inversions = static_cast<uint8_t>((ride->inversions & 0xE0) | std::min((ride->inversions & 0x1F) + 1, 31));
    if ((flags & kTrackTypeHelix) != 0)
        ride->specialElements =
            static_cast<uint8_t>((ride->specialElements & 0xE0) | std::min((ride->specialElements & 0x1F) + 1, 31));
    const TrackPieceEnds& ends = kTrackPieceEndsMain[trackType & 0xFF];
    if (ends.startDirection != ends.endDirection) {
        const TrackPieceShape& shape = kTrackPieceShapeMain[trackType & 0xFF];
        if (shape.startSlope != 0 || shape.endSlope != 0)
            ride->slopedTurns = Saturated(ride->slopedTurns, 0xFFFF);
        else if (shape.startBank != 0 || shape.endBank != 0)
            ride->bankedTurns = Saturated(ride->bankedTurns, 0xFFFF);
        else
            ride->flatTurns = Saturated(ride->flatTurns, 0xFFFF);
    }
    Entity& train = const_cast<Entity&>(head);
    if (chain && (train.vehicle.dropState & kDropOnLift) == 0 && (ride->drops >> 6) < 3)
        ride->drops = static_cast<uint8_t>(ride->drops + 0x40);
    train.vehicle.dropState = static_cast<uint8_t>(chain ? train.vehicle.dropState | kDropOnLift
                                                         : train.vehicle.dropState & ~kDropOnLift);
}

void RideMeasurementsUpdate()
{
    if (IsScenarioEditor())
        return;
    for (RideMeasurement& m : g_ParkState.park.measurements) {
        if (m.rideIndex == 255)
            continue;
        RideRecord* ride = RideGet(m.rideIndex);
        if (ride == nullptr) {
            m.rideIndex = 255;
            continue;
        }
        Entity* head = RideTrainHead(m.rideIndex, ride->testTrain);
        if (head != nullptr && (head->vehicle.trainFlags & kTrainUnderTest) != 0)
            Sample(*ride, &m, *head);
    }
}
