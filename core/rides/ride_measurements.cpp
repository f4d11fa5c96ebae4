// Ride tests: while a ride is testing, its first train to leave the station
// is measured until it is back at that station; the statistics go to the
// ride record, in the units of ride_scale.h, and the samples (one per tick,
// up to 4,800) to a measurement record for the graphs.
//
// Our own rules:
// - The run from one station to the next is that station's stretch: its
//   length and time are written when the train's first car comes to the end
//   of a station's front piece (stopping or running through) or stops on a
//   station piece; the test ends at the first station whose stretch is
//   already measured, so a circuit is measured over one lap. A flat ride's
//   ride is station 0's stretch. Samples are taken while the train moves,
//   not while it stands at a station (or at a shuttle's far end).
// - The forces come from the car's turning: its heading (in 32nds of a turn,
//   weighed by the cosine of its pitch) and its pitch (in 256ths) change
//   along the motion path; how fast each turns is smoothed over most of a
//   second, and the force is the speed times that rate (TurnForce), so a
//   bend that the track pieces make within a tile reads what a rider feels
//   through it rather than its sharpest step. Vertical: gravity's share
//   across the car plus the pitch's turn (reversed for a car running
//   backwards, and the whole turned over for riders upside down); lateral:
//   the heading's turn. On banked track both are leaned with the car
//   (Banked). g is the vehicles' own gravity, 1 g.
// - A drop runs from where the first car tips down to where it levels out
//   and counts when it falls at least 16 units, its height counted in steps
//   of 8 units.
// - A sample is sheltered when anything but the land lies 16 units or more
//   above the first car (a pole's or a tower's own sections over its car are
//   no roof). The word kept after the sheltered length is the longest
//   sheltered section in whole seconds, at most 30; the sheltered sections
//   byte's flags mark a drop begun (bit 6) and a turn made (bit 5) under
//   shelter.
// - The design statistic is how far below the station it left the first car
//   went, in steps of 8 units (0 or less).
// - On ride type 67 the pieces counted in the inversions byte are its holes
//   (track types 201-205).
// - Every ride's test is measured each tick; the eight records only hold
//   the graphs. A test that begins takes a free record, else that of a ride
//   whose test is over, else goes without one.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/park_state.h"
#include "core/rides/ride_scale.h"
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
constexpr uint8_t kShelteredTurn = 0x20;  // sheltered sections byte: a turn under shelter
constexpr uint8_t kShelteredDrop = 0x40;  // a drop begun under shelter
constexpr uint16_t kShelteredWordLimit = 30;
constexpr int kHeightStep = 8;
constexpr uint8_t kSpecialSplash = 0x20;   // special elements byte: the splash element
constexpr uint8_t kRideTypeWaterCoaster = 74;
constexpr int kHoleFirst = 201;            // ride type 67's holes
constexpr int kHoleLast = 205;
constexpr uint32_t kRunLimit = 0x7FFFFFFFu;
constexpr int32_t kForceLimit = 2500;
constexpr int kForceTicks = 16;            // 0.4 s, twice: the while a bend's force is felt over

RideMeasurement* MeasurementOf(int ride)
{
    for (RideMeasurement& m : g_ParkState.park.measurements)
        if (m.rideIndex == ride)
            return &m;
    return nullptr;
}

// A record for a test about to begin: a free one, else the record of a ride
// whose test is over (the graphs of the newest test matter more than an old
// one's); none while every record's ride is under test.
RideMeasurement* FreeMeasurement()
{
    RideMeasurement* done = nullptr;
    for (RideMeasurement& m : g_ParkState.park.measurements) {
        if (m.rideIndex == 255)
            return &m;
        const RideRecord* ride = RideGet(m.rideIndex);
        if (done == nullptr && (ride == nullptr || ride->testTrain == 255))
            done = &m;
    }
    return done;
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

// The track pieces bend within a tile, far tighter than a real track does;
// a rider feels a bend's force over the while the body takes to follow it,
// not the jolt of each step of the path. So how fast the heading or the
// pitch turns is smoothed twice over kForceTicks (each time a rate that
// moves that share of the way to the one before it each tick), and the force
// is the speed times the rate felt: a = v x angle a tick, where
// 2 pi / 256 x 100 = 2.454 turns 256ths of a turn into hundredths of g. A
// bend taken in less than about twice kForceTicks gives its whole turn over
// about that while; a longer one its own force.
int32_t TurnForce(int32_t& rate, int32_t& felt, int change, int32_t velocity)
{
    rate += (change * 65536 - rate) / kForceTicks;
    felt += (rate - felt) / kForceTicks;
    const int64_t speed = std::abs(int64_t{velocity});
    const int64_t force = speed * felt * 2454 / (int64_t{1000} * 65536 * kVehicleGravity);
    return static_cast<int32_t>(std::clamp<int64_t>(force, -kForceLimit, kForceLimit));
}

// The forces across the car (into the seat) and to its side on track banked
// by kTrackBankAngle: the car leans into the turn, so part of the turn's
// push goes into the seat and gravity takes part of the rest, as a rider on
// banked track feels it. A right turn turns the heading up and leans on the
// right bank (the left a left turn). The lean is felt over the same while as
// the turn (smoothed twice over kForceTicks), so that a banked turn's force
// and its lean come and go together rather than the turn's force being felt
// on the level track after it.
struct BankedForces {
    int32_t lateral;
    int32_t across;
};
BankedForces Banked(EntityVehicle& v, int32_t lateral, int32_t across)
{
    const int lean = v.bank == kTrackBankRight ? kTrackBankAngle : v.bank == kTrackBankLeft ? -kTrackBankAngle : 0;
    v.leanRate = static_cast<int16_t>(v.leanRate + (lean * 256 - v.leanRate) / kForceTicks);
    v.leanFelt = static_cast<int16_t>(v.leanFelt + (v.leanRate - v.leanFelt) / kForceTicks);
    const int felt = (v.leanFelt + (v.leanFelt >= 0 ? 128 : -128)) / 256;
    const int64_t cos16 = VehicleSine(felt + 64);
    const int64_t sin16 = VehicleSine(felt);
    return {static_cast<int32_t>((lateral * cos16 - across * sin16) / 16384),
            static_cast<int32_t>((across * cos16 + lateral * sin16) / 16384)};
}

void Sample(RideRecord& ride, RideMeasurement* m, Entity& head)
{
    EntityVehicle& v = head.vehicle;
    if (v.state == kVehicleInStation)
        return;
    const uint32_t run = static_cast<uint32_t>(std::abs(v.velocity));
    const uint32_t speed = RatingsSpeedOf(v.velocity); // a shuttle runs backwards too
    ride.maxSpeed = static_cast<int32_t>(std::max(static_cast<uint32_t>(ride.maxSpeed), speed));
    v.testSpeedSum += speed >> 8;
    ++v.testTicks;
    v.stretchRun = std::min(v.stretchRun + run, kRunLimit);
    v.stretchTicks = Saturated(v.stretchTicks, 0xFFFF);

    const bool backwards = v.velocity < 0;
    const bool inverted = (v.carFlags & kCarUpsideDown) != 0 ? v.bank == 0 : v.bank == 15;
    const int headingChange = (((head.heading - v.previousHeading + 48) & 31) - 16) * 8;
    const int pitchChange = static_cast<int8_t>(static_cast<uint8_t>(v.pitch - v.previousPitch));
    // A car climbing steeply turns across the track by the heading's turn
    // times the cosine of its pitch: straight up, the heading means nothing.
    const int across16 = VehicleSine(static_cast<int8_t>(v.pitch) + 64);
    const int32_t lateral = TurnForce(v.headingRate, v.headingFelt, headingChange * across16 / 16384, v.velocity);
    const int32_t pitchTurn =
        TurnForce(v.pitchRate, v.pitchFelt, backwards ? -pitchChange : pitchChange, v.velocity);
    const int32_t across = (across16 * 100 >> 14) + pitchTurn;
    const BankedForces banked = Banked(v, lateral, across);
    const int32_t vertical = std::clamp(inverted ? -banked.across : banked.across, -kForceLimit, kForceLimit);
    ride.maxPositiveVerticalG = static_cast<int16_t>(std::max<int32_t>(ride.maxPositiveVerticalG, vertical));
    ride.maxNegativeVerticalG = static_cast<int16_t>(std::min<int32_t>(ride.maxNegativeVerticalG, vertical));
    ride.maxLateralG = static_cast<int16_t>(std::max<int32_t>(ride.maxLateralG, std::abs(banked.lateral)));
    if (vertical <= 0)
        ride.airTime = Saturated(ride.airTime, 0xFFFF);
    const int depth = (head.z - ride.stationHeights[v.stretchStation & 3] * kHeightStep) / kHeightStep;
    ride.designStatistic = static_cast<int16_t>(std::min<int>(ride.designStatistic, depth));

    const bool sheltered = Sheltered(head, ride);
    // Drops: from where the first car tips down to where it levels out. A
    // train running backwards falls nose up: a shuttle rolling back down its
    // tower or climb drops as much as one diving forwards.
    const int8_t pitch = static_cast<int8_t>(v.pitch);
    if (backwards ? pitch > 0 : pitch < 0) {
        if ((v.dropState & kDropFalling) == 0) {
            v.dropTopZ = v.lastZ;
            if (sheltered)
                ride.shelteredSections |= kShelteredDrop;
        }
        v.dropState |= kDropFalling;
    } else if ((v.dropState & kDropFalling) != 0) {
        v.dropState &= static_cast<uint8_t>(~kDropFalling);
        const int height = v.dropTopZ - head.z;
        if (height >= kDropMinimum) {
            ride.drops = static_cast<uint8_t>((ride.drops & 0xC0) | std::min((ride.drops & 0x3F) + 1, 63));
            ride.highestDropHeight =
                static_cast<uint8_t>(std::max<int>(ride.highestDropHeight, std::min(height / kRideDropStepUnits, 255)));
        }
    }
    v.lastZ = head.z;

    if (sheltered) {
        if ((v.dropState & kDropSheltered) == 0) {
            const int sections = std::min((ride.shelteredSections & 0x1F) + 1, 31);
            ride.shelteredSections = static_cast<uint8_t>((ride.shelteredSections & 0xE0) | sections);
        }
        if (headingChange != 0)
            ride.shelteredSections |= kShelteredTurn;
        v.dropState |= kDropSheltered;
        ride.shelteredLength += RatingsLengthOf(run);
        v.shelteredTicks = Saturated(v.shelteredTicks, 0xFFFF);
        const uint16_t seconds = static_cast<uint16_t>(v.shelteredTicks / kRideTicksPerSecond);
        ride.shelteredWord = std::max(ride.shelteredWord, std::min(seconds, kShelteredWordLimit));
    } else {
        v.dropState &= static_cast<uint8_t>(~kDropSheltered);
        v.shelteredTicks = 0;
    }

    if (m != nullptr && m->currentSample < kRideMeasurementSamples) {
        const uint16_t i = m->currentSample++;
        m->verticalG[i] = static_cast<int8_t>(std::clamp(vertical / 10, -128, 127));
        m->lateralG[i] = static_cast<int8_t>(std::clamp(banked.lateral / 10, -128, 127));
        m->velocity[i] = static_cast<uint8_t>(std::min<uint32_t>(speed >> 16, 255));
        m->altitude[i] = static_cast<uint8_t>(std::clamp(head.z / kHeightStep, 0, 255));
        m->sampleCount = std::max(m->sampleCount, m->currentSample);
    }
}

// A turning run: the pieces one after another that turn the same way and are
// all level (kind 1), all banked (2) or sloped (3); 0 for a piece that does
// not turn. Bit 2 marks a right turn, so an S-bend is two runs.
constexpr uint8_t kTurnLevel = 1;
constexpr uint8_t kTurnBanked = 2;
constexpr uint8_t kTurnSloped = 3;
constexpr uint8_t kTurnRight = 4;

int TurnRunOf(int trackType)
{
    const TrackPieceEnds& ends = kTrackPieceEndsMain[trackType & 0xFF];
    if (ends.startDirection == ends.endDirection)
        return 0;
    const TrackPieceShape& shape = kTrackPieceShapeMain[trackType & 0xFF];
    const int kind = shape.startSlope != 0 || shape.endSlope != 0 ? kTurnSloped
                   : shape.startBank != 0 || shape.endBank != 0   ? kTurnBanked
                                                                  : kTurnLevel;
    const bool right = ((ends.endDirection - ends.startDirection) & 3) == 1;
    return kind | (right ? kTurnRight : 0);
}

// One more in a packed count's field of `bits` bits at `shift`, which holds at its top.
uint16_t CountInField(uint16_t word, int shift, int bits)
{
    const int top = (1 << bits) - 1;
    return ((word >> shift) & top) == top ? word : static_cast<uint16_t>(word + (1 << shift));
}

// Counts the run the train has just left in its kind's turn word: level and
// banked runs of one piece in bits 0-4, of two in bits 5-7, of three or more
// in bits 8-10; sloped runs the same but of exactly three in bits 8-10 and
// of four or more in bits 11-15.
void EndTurnRun(RideRecord& ride, EntityVehicle& v)
{
    const int pieces = v.turnRunPieces;
    const int kind = v.turnRun & 3;
    v.turnRun = v.turnRunPieces = 0;
    if (kind == 0 || pieces == 0)
        return;
    uint16_t& word = kind == kTurnSloped ? ride.slopedTurns : kind == kTurnBanked ? ride.bankedTurns : ride.flatTurns;
    if (pieces == 1)
        word = CountInField(word, 0, 5);
    else if (pieces == 2)
        word = CountInField(word, 5, 3);
    else if (pieces == 3 || kind != kTurnSloped)
        word = CountInField(word, 8, 3);
    else
        word = CountInField(word, 11, 5);
}

// The stretch of the station the train left is measured.
void EndStretch(RideRecord& ride, EntityVehicle& v)
{
    const int station = v.stretchStation & 3;
    ride.stationLength[station] = RatingsLengthOf(v.stretchRun);
    ride.stationTimes[station] = RatingsSecondsOf(v.stretchTicks);
    v.stationsMeasured = static_cast<uint8_t>(v.stationsMeasured | 1 << station);
}

void BeginStretch(EntityVehicle& v, int station)
{
    v.stretchStation = static_cast<uint8_t>(station);
    v.stretchRun = 0;
    v.stretchTicks = 0;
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
    ride->shelteredWord = 0;
    ride->shelteredSections = 0;
    ride->airTime = 0;
    ride->designStatistic = 0;
    std::fill(std::begin(ride->stationLength), std::end(ride->stationLength), 0u);
    std::fill(std::begin(ride->stationTimes), std::end(ride->stationTimes), uint16_t{0});
    EntityVehicle& v = head.vehicle;
    v.testSpeedSum = 0;
    v.testTicks = 0;
    v.dropState = 0;
    v.dropTopZ = head.z;
    v.lastZ = head.z;
    v.stationsMeasured = 0;
    BeginStretch(v, VehicleStationOf(head, *ride));
    v.headingRate = v.pitchRate = v.headingFelt = v.pitchFelt = 0;
    v.leanRate = v.leanFelt = 0;
    v.turnRun = v.turnRunPieces = 0;
    v.shelteredTicks = 0;
    RideMeasurement* m = MeasurementOf(rideIndex);
    if (m == nullptr)
        m = FreeMeasurement();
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
    out->highestDrop = RideDropMetres(ride.highestDropHeight);
    out->inversions = ride.inversions & 0x1F;
}

void RideTestStationReached(int rideIndex, Entity& head)
{
    RideRecord* ride = RideGet(rideIndex);
    EntityVehicle& v = head.vehicle;
    if (ride == nullptr || (v.trainFlags & kTrainUnderTest) == 0 || ride->testTrain != v.trainIndex)
        return;
    // A train that came to a station's front end stops there next: its new
    // stretch has not begun.
    if (v.stretchTicks == 0)
        return;
    EndStretch(*ride, v);
    const int station = VehicleStationOf(head, *ride);
    if ((v.stationsMeasured & 1 << station) == 0)
        return BeginStretch(v, station);
    // The test is over: the tested flags set, the measurement record kept
    // for the graphs and the ratings left to the scan.
    v.trainFlags = static_cast<uint8_t>((v.trainFlags & ~kTrainUnderTest) | kTrainTestDone);
    if (v.testTicks != 0)
        ride->averageSpeed = static_cast<int32_t>((v.testSpeedSum / v.testTicks) << 8);
    EndTurnRun(*ride, v);
    ride->testTrain = 255;
    ride->lifecycleFlags |= kRideFlagTested | kRideFlagTestResults;
    ScreenRefreshRequest(kRefreshRide, rideIndex);
}


void RideMeasurementPieceEntered(int rideIndex, Entity& head, int trackType, bool chain)
{
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr)
        return;
    const uint16_t flags = TrackTypeFlagsOf(ride->type, trackType);
    const bool counted = ride->type == kRideTypeMiniGolf ? trackType >= kHoleFirst && trackType <= kHoleLast
                                                         : (flags & kTrackTypeInverts) != 0;
    if (counted)
        ride->inversions = static_cast<uint8_t>((ride->inversions & 0xE0) | std::min((ride->inversions & 0x1F) + 1, 31));
    // Our own rule: a water coaster's splash is its boat running into the
    // water channel, the other track of its level pieces and large turns.
    if (ride->type == kRideTypeWaterCoaster
        && (trackType == kTrackAlternativePiece[0] || trackType == kTrackAlternativePiece[16]
            || trackType == kTrackAlternativePiece[17]))
        ride->specialElements |= kSpecialSplash;
    if ((flags & kTrackTypeHelix) != 0)
        ride->specialElements =
            static_cast<uint8_t>((ride->specialElements & 0xE0) | std::min((ride->specialElements & 0x1F) + 1, 31));
    Entity& train = head;
    const int run = TurnRunOf(trackType);
    EntityVehicle& v = train.vehicle;
    if (run != 0 && run == v.turnRun) {
        v.turnRunPieces = static_cast<uint8_t>(std::min(v.turnRunPieces + 1, 255));
    } else {
        EndTurnRun(*ride, v);
        v.turnRun = static_cast<uint8_t>(run);
        v.turnRunPieces = run != 0 ? 1 : 0;
    }
    if (chain && (train.vehicle.dropState & kDropOnLift) == 0 && (ride->drops >> 6) < 3)
        ride->drops = static_cast<uint8_t>(ride->drops + 0x40);
    train.vehicle.dropState = static_cast<uint8_t>(chain ? train.vehicle.dropState | kDropOnLift
                                                         : train.vehicle.dropState & ~kDropOnLift);
}

void RideMeasurementsUpdate()
{
    if (IsScenarioEditor())
        return;
    for (RideMeasurement& m : g_ParkState.park.measurements)
        if (m.rideIndex != 255 && RideGet(m.rideIndex) == nullptr)
            m.rideIndex = 255;
    // Every test is measured, whether or not its ride holds a record for
    // the graphs.
    for (int index = RideNextInUse(0); index < static_cast<int>(kRideCapacity); index = RideNextInUse(index + 1)) {
        RideRecord& ride = g_ParkState.park.rides[index];
        if (ride.testTrain == 255)
            continue;
        Entity* head = RideTrainHead(index, ride.testTrain);
        if (head != nullptr && (head->vehicle.trainFlags & kTrainUnderTest) != 0)
            Sample(ride, MeasurementOf(index), *head);
    }
}
