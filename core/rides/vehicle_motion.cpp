// Trains on the track: each car runs the motion path of its piece; the first
// car decides how far the train runs each tick (gravity, friction, chain
// lifts, brakes, stations and block sections) and the others follow it.
//
// Our own rules: a circuit train never rolls back (it keeps at least half a
// map unit per tick); station pieces bring trains in at one unit per tick
// (one running through keeps its speed, and at least that); a train stops
// with its first car at the end of a station's front piece (track type 1)
// once it has run the ride's circuits, and leaves by the ride's departure
// rules (vehicle_station.cpp) while the ride is open or testing and not
// broken down. In the launch modes a train gains an eighth of its launch
// speed (a quarter unit a tick per unit of the option) each tick while a car
// of it is on a station piece, on leaving and on each run through; a train
// running through a station keeps at least station speed. A cable lift piece
// moves its train at two units a tick. Shuttles run in vehicle_shuttle.cpp.
// In the block-sectioned modes block sections follow the block flag of the
// block pieces: a train's first car does not run onto a block piece whose
// flag is set by another train. In the other modes trains keep a gap
// instead: a train's first car runs no closer than kVehicleTrainGap to the
// nearest car ahead of it, slowing to that car's speed when it would, and a
// train leaves its station only with the gap and a tile of track clear
// ahead. A train that runs off the end of open track faster than
// 1.5 units a tick crashes; a closed ride's crashed trains are cleared away.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/base/invalidate.h"
#include "core/park/park.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_tables.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "core/world/effects.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "core/world/walls.h"

namespace {

constexpr uint8_t kTrackBlockFlag = 0x20; // element byte 1 bit 5

struct PathTable {
    VehiclePath paths[kTrackTypeCount];
};

uint64_t SquareRoot(uint64_t value)
{
    uint64_t root = 0;
    for (uint64_t bit = uint64_t{1} << 62; bit != 0; bit >>= 2) {
        if (value >= root + bit) {
            value -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
    return root;
}

// The entries lie a whole map unit apart in x, y and z, so the distance
// between two is measured over chords of several: the rounding of each
// entry's place then adds little to the length.
constexpr int kPathChord = 8;
constexpr int32_t kShortestEntry = 0x1000; // a sixteenth of a unit: no path stands still

int32_t UnitsPerEntry(const MotionEntry* entries, int count)
{
    if (count < 2)
        return 0x10000;
    uint64_t length = 0; // 16.16 map units
    for (int from = 0; from < count - 1;) {
        const int to = std::min(from + kPathChord, count - 1);
        const int64_t dx = entries[to].x - entries[from].x;
        const int64_t dy = entries[to].y - entries[from].y;
        const int64_t dz = entries[to].z - entries[from].z;
        length += SquareRoot(static_cast<uint64_t>(dx * dx + dy * dy + dz * dz) << 32);
        from = to;
    }
    return std::max(static_cast<int32_t>(length / static_cast<uint64_t>(count - 1)), kShortestEntry);
}

const PathTable& Paths()
{
    static const PathTable table = [] {
        PathTable t{};
        VehicleMotionDataEnsure();
        for (int type = 0; type < kTrackTypeCount; ++type) {
            const uint8_t* path = MotionDataGetTrackPath(type);
            if (path != nullptr) {
                const auto* entries = reinterpret_cast<const MotionEntry*>(path);
                const int count = MotionDataGetPathLength(path);
                t.paths[type] = {entries, count, UnitsPerEntry(entries, count)};
            }
            if (t.paths[type].count == 0)
                t.paths[type] = {nullptr, 0, 0x10000};
        }
        return t;
    }();
    return table;
}

bool HoldsBlock(const Entity& head, int32_t x, int32_t y, const MapElement& element)
{
    return head.vehicle.blockX == x && head.vehicle.blockY == y && head.vehicle.blockBaseHeight == element.baseHeight;
}

bool MayLeaveStation(const RideRecord& ride)
{
    return (ride.status == kRideStatusOpen || ride.status == kRideStatusTesting)
        && (ride.lifecycleFlags & kRideFlagBrokenDown) == 0;
}

// The last car ran onto a block piece: the train holds it and lets go of the
// one it held.
void TakeBlock(Entity& head, const Entity& last)
{
    MapElement* piece = VehiclePieceElement(last);
    if (piece == nullptr || !TrackIsBlockPiece(*piece) || HoldsBlock(head, last.vehicle.trackX, last.vehicle.trackY, *piece))
        return;
    EntityVehicle& v = head.vehicle;
    VehicleReleaseBlock(head);
    piece->flags |= kTrackBlockFlag;
    MapInvalidateTile(last.vehicle.trackX, last.vehicle.trackY);
    v.blockX = last.vehicle.trackX;
    v.blockY = last.vehicle.trackY;
    v.blockBaseHeight = last.vehicle.trackBaseHeight;
}

// Brakes hold a train to their setting (twice the nibble kept in the
// element's byte 5, in quarters of a unit per tick), at least one unit a
// tick; a setting of 0 gives the default.
int32_t BrakeSpeed(uint8_t setting)
{
    return setting == 0 ? kVehicleBrakeSpeed : std::max(kVehicleStationSpeed, setting * 2 * 0x4000);
}

// The train passes through the station at the front end of the piece its
// first car is on, rather than stopping there: it has laps to run, the
// ride's circuits or, in the laps mode, the laps of the mode's option.
bool PassesStation(const EntityVehicle& v, const RideRecord& ride)
{
    const int laps = ride.operatingMode == kRideModeLaps ? ride.operationOption : ride.circuits;
    return v.laps + 1 < std::max(laps, 1);
}

// A launched train gains an eighth of its launch speed a tick while a car of
// it is on a station piece; off the station the launch is over.
int32_t Launch(EntityVehicle& v, const RideRecord& ride, uint8_t flags, int32_t speed)
{
    if ((v.trainFlags & kTrainLaunching) == 0)
        return speed;
    if ((flags & kCarOnStation) == 0) {
        v.trainFlags &= static_cast<uint8_t>(~kTrainLaunching);
        return speed;
    }
    const int32_t launch = VehicleLaunchSpeed(ride);
    return std::max(speed, std::min(std::max(speed, kVehicleStationSpeed) + launch / 8, launch));
}

int32_t NewSpeed(Entity& head, const RideRecord& ride, const TrainForces& forces)
{
    EntityVehicle& hv = head.vehicle;
    const VehicleRolling& rolling = VehicleRollingOf(ride.type);
    int32_t v = hv.velocity;
    v += forces.pull / std::max(forces.cars, 1) - VehicleRollingLoss(rolling, v);
    if (rolling.drive == VehicleDrive::Flow)
        v = std::max(v, VehiclePoweredSpeed(ride));
    else if (rolling.drive == VehicleDrive::Motor)
        v = VehiclePoweredSpeed(ride);
    if ((forces.flags & kCarOnChain) != 0)
        v = std::max(v, std::max<int32_t>(ride.liftHillSpeed, 3) * kVehicleChainSpeedStep);
    if ((forces.flags & kCarOnCableLift) != 0)
        v = kVehicleCableLiftSpeed;
    // Failed brakes hold it nowhere: not at its station, its blocks or its brakes.
    if (VehicleBrakesFailed(head, ride))
        return std::clamp(std::max(v, kVehicleStationSpeed), kVehicleMinimumSpeed, kVehicleMaximumSpeed);
    // Stations bring a train in at their own speed; one that runs through
    // keeps its speed, and at least theirs.
    if ((hv.carFlags & kCarOnStation) != 0)
        v = PassesStation(hv, ride) ? std::max(v, kVehicleStationSpeed) : kVehicleStationSpeed;
    v = Launch(hv, ride, forces.flags, v);
    if ((forces.flags & kCarOnBlockBrakes) != 0)
        v = std::min(v, kVehicleBlockBrakeSpeed);
    v = std::min(v, forces.brakes);
    return std::clamp(v, kVehicleMinimumSpeed, kVehicleMaximumSpeed);
}

// Runs the first car up to steps entries, stopping at the station's front end
// or before an occupied block; returns the entries run.
int RunHead(Entity& head, RideRecord& ride, int rideIndex, int steps)
{
    EntityVehicle& v = head.vehicle;
    const bool brakesFailed = VehicleBrakesFailed(head, ride);
    const bool blocks = VehicleModeRule(ride.operatingMode).blocks;
    const auto atEnd = [&] {
        if (v.trackType != 1 || (v.trainFlags & kTrainDeparting) != 0)
            return false;
        RideTestStationReached(rideIndex, head);
        if (brakesFailed)
            return false; // nothing stops it at its station
        if (!PassesStation(v, ride) || !MayLeaveStation(ride)) {
            v.state = kVehicleInStation;
            v.waitTicks = 0;
            v.velocity = 0;
            v.trainFlags &= static_cast<uint8_t>(~kTrainLaunching);
            return true;
        }
        ++v.laps;
        if (VehicleModeRule(ride.operatingMode).relaunch)
            v.trainFlags |= kTrainLaunching;
        return false;
    };
    const auto before = [&](bool found, int32_t x, int32_t y, const MapElement* next) {
        if (!found) {
            if (v.velocity > kVehicleCrashSpeed)
                v.state = kVehicleCrashed;
            v.trainFlags |= kTrainStuck;
            v.velocity = 0;
            return true;
        }
        if (!brakesFailed && blocks && TrackIsBlockPiece(*next) && (next->flags & kTrackBlockFlag) != 0
            && !HoldsBlock(head, x, y, *next)) {
            v.state = kVehicleWaiting;
            v.velocity = 0;
            return true;
        }
        return false;
    };
    return VehicleRunFirstCar(head, rideIndex, steps, atEnd, before);
}

// Without block sections the first car runs no closer than the gap to the
// car ahead: it runs only the entries that leave the gap, at the speed of
// that car at most, or waits.
int KeepApart(Entity& head, const RideRecord& ride, int rideIndex, int steps)
{
    EntityVehicle& v = head.vehicle;
    if (ride.trainCount < 2 || VehicleModeRule(ride.operatingMode).blocks || VehicleBrakesFailed(head, ride))
        return steps;
    const int64_t reach = kVehicleTrainGap + 2 * (int64_t{std::abs(v.velocity)} + 0x40000);
    const TrainAhead ahead = VehicleTrainAhead(head, ride, rideIndex, reach);
    if (ahead.car == nullptr || steps <= ahead.room)
        return steps;
    v.velocity = ahead.room == 0 ? 0 : std::min(v.velocity, std::max(ahead.car->vehicle.velocity, 0));
    v.remainder = 0;
    if (ahead.room == 0)
        v.state = kVehicleWaiting;
    return ahead.room;
}

// A shuttle's far end of open track is no station: its test goes on.
void StationStop(Entity& head, int rideIndex)
{
    if ((head.vehicle.carFlags & kCarOnStation) != 0)
        RideTestStationReached(rideIndex, head);
}

void Depart(Entity& head, RideRecord& ride, int rideIndex)
{
    EntityVehicle& v = head.vehicle;
    v.state = kVehicleTravelling;
    v.laps = 0;
    v.velocity = kVehicleLaunchSpeed;
    v.trainFlags |= kTrainDeparting;
    VehicleTrainForEach(&head, [](Entity& car) { car.vehicle.openingPhase = 0; });
    if (RideTestDueOnDeparture(ride) && (v.trainFlags & kTrainTestDone) == 0) {
        ride.testTrain = v.trainIndex;
        v.trainFlags |= kTrainUnderTest;
        RideTestBegin(rideIndex, head);
    }
}

} // namespace

// ---- Operating modes ----------------------------------------------------------------------------

namespace {

constexpr std::array<TrainModeRule, 256> BuildModeRules()
{
    std::array<TrainModeRule, 256> rules{};
    for (TrainModeRule& rule : rules)
        rule = {TrainRun::Circuit, false, false};
    rules[kRideModeShuttle] = {TrainRun::Shuttle, false, false};
    rules[kRideModeInclineShuttle] = {TrainRun::LaunchedShuttle, true, false};
    rules[kRideModePoweredShuttle] = {TrainRun::LaunchedShuttle, true, true};
    rules[kRideModeUpwardLaunch] = {TrainRun::LaunchedShuttle, true, true};
    rules[kRideModeLinearLaunch] = {TrainRun::Circuit, true, true};
    rules[kRideModePoweredLaunch] = {TrainRun::Circuit, true, true};
    rules[kRideModePoweredLaunchBlocks] = {TrainRun::Circuit, true, true, true};
    rules[kRideModeCircuitBlocks] = {TrainRun::Circuit, false, false, true};
    return rules;
}
constexpr std::array<TrainModeRule, 256> kModeRules = BuildModeRules();

} // namespace

TrainModeRule VehicleModeRule(uint8_t operatingMode)
{
    return kModeRules[operatingMode];
}

// Our own scale: a quarter of a unit a tick per unit of the option, at least
// the speed a train leaves any station with.
int32_t VehicleLaunchSpeed(const RideRecord& ride)
{
    return std::clamp(ride.operationOption * kVehicleLaunchStep, kVehicleLaunchSpeed, kVehicleMaximumSpeed);
}

// The ride type's speed of powered track, in steps of the chain's.
int32_t VehiclePoweredSpeed(const RideRecord& ride)
{
    return std::max<int32_t>(RideTypeLiftSpeedsGet(ride.type).poweredSpeed, 3) * kVehicleChainSpeedStep;
}

void VehicleModeDepart(Entity& head, const RideRecord& ride)
{
    EntityVehicle& v = head.vehicle;
    const TrainModeRule rule = VehicleModeRule(ride.operatingMode);
    if (rule.launch)
        v.trainFlags |= kTrainLaunching;
    if (rule.run == TrainRun::Circuit)
        v.trainFlags &= static_cast<uint8_t>(~kTrainReversing);
    else if ((v.trainFlags & kTrainReversing) != 0)
        v.velocity = -v.velocity;
}

// ---- How trains roll ----------------------------------------------------------------------------

namespace {

// Steel wheels on steel track roll easily; a train of a few cars meets the
// air's drag of a car or two. Wooden track, and the heavier trains on it,
// hold more back. Boats float in a flow that carries them at the type's
// powered speed and water drags hard on them, so a splash-down slows them
// within a few metres. Powered cars and trains (rubber tyres, motors)
// drive at their powered speed, held to it down a slope as well. At 20 m/s
// a steel train loses about 1.5 m/s over 100 m of level track, a wooden one
// about 3.5 m/s: a wooden train off a 30 m drop runs some 500 m of level
// track and turns before it comes home at half its speed.
constexpr VehicleRolling kSteel = {10, 2000, VehicleDrive::None};
constexpr VehicleRolling kWooden = {25, 900, VehicleDrive::None};
constexpr VehicleRolling kWater = {30, 60, VehicleDrive::Flow};
constexpr VehicleRolling kPowered = {20, 500, VehicleDrive::Motor};

enum : uint8_t { S, W, B, P }; // steel, wooden, boats, powered
constexpr const VehicleRolling* kRollingKinds[] = {&kSteel, &kWooden, &kWater, &kPowered};

// Rides without trains on a circuit (flat rides, shops, towers) read steel.
constexpr uint8_t kRideTypeRolling[kRideTypeTotal] = {
    S, S, S, S, S, P, P, S, B, W, // 0-9: railway 5, monorail 6, rowing boats 8, timber zigzag 9
    S, P, S, S, S, S, B, S, P, S, // 10-19: vintage cars 11, water slide 16, cable chairs 18
    S, S, P, B, B, S, S, S, S, S, // 20-29: go-karts 22, log flume 23, river rapids 24
    S, S, S, S, S, S, S, S, S, S, // 30-39
    S, S, S, S, S, S, S, S, S, S, // 40-49
    P, S, W, W, S, S, S, S, S, S, // 50-59: ghost train 50, wooden 52, walled trough 53
    B, P, S, P, S, W, S, P, S, S, // 60-69: plunge boats 60, flying cars 61, suspended monorail 63, switchback 65, mini golf 67
    S, S, P, S, S, S, S, S, P, B, // 70-79: monorail cycles 72, submarine 78, river rafts 79
    S, S, S, S, S, S, S, S, S, S, // 80-89
    S,                            // 90
};

} // namespace

const VehicleRolling& VehicleRollingOf(int rideType)
{
    const uint8_t kind = rideType >= 0 && rideType < kRideTypeTotal ? kRideTypeRolling[rideType] : uint8_t{S};
    return *kRollingKinds[kind];
}

// Friction takes a steady share of gravity, drag the square of the speed
// over its run: a = v^2 / L slows a train to 1/e of its speed over L.
int32_t VehicleRollingLoss(const VehicleRolling& rolling, int32_t speed)
{
    const int64_t v = speed;
    const int64_t drag = v * v / (int64_t{rolling.dragMetres} * kMapUnitsPerMetre * 65536);
    return rolling.rolling * kVehicleGravity / 1000 + static_cast<int32_t>(drag);
}

// ---- The motion ---------------------------------------------------------------------------------

TrainForces VehicleTrainForces(Entity& head)
{
    TrainForces forces{0, 0, kVehicleMaximumSpeed, 0};
    VehicleTrainForEach(&head, [&](Entity& car) {
        forces.pull -= (kVehicleGravity * VehicleSine(static_cast<int8_t>(car.vehicle.pitch))) >> 14;
        forces.flags |= car.vehicle.carFlags;
        if ((car.vehicle.carFlags & kCarOnBrakes) != 0)
            forces.brakes = std::min(forces.brakes, BrakeSpeed(car.vehicle.brakeSetting));
        ++forces.cars;
    });
    return forces;
}

bool VehicleNextPiece(const Entity& car, int32_t* x, int32_t* y, MapElement** next)
{
    MapElement* element = VehiclePieceElement(car);
    if (element == nullptr)
        return false;
    int32_t z = 0;
    int direction = 0;
    return TrackGetNextPiece(car.vehicle.trackX, car.vehicle.trackY, element, x, y, &z, &direction, next);
}

bool VehicleAdvance(Entity& car, int steps)
{
    int progress = car.vehicle.trackProgress + steps;
    for (int guard = 0; guard < 64; ++guard) {
        const int count = VehiclePathOf(car.vehicle.trackType).count;
        if (count == 0)
            return false;
        if (progress < count)
            break;
        int32_t x = 0;
        int32_t y = 0;
        MapElement* next = nullptr;
        if (!VehicleNextPiece(car, &x, &y, &next)) {
            car.vehicle.trackProgress = static_cast<uint16_t>(count - 1);
            return false;
        }
        progress -= count;
        VehicleEnterPiece(car, x, y, next);
    }
    car.vehicle.trackProgress = static_cast<uint16_t>(progress);
    return true;
}

// The first car carries the train's sounds: rolling while it moves (either
// way), a scream while riders drop.
void VehiclePlaceTrain(Entity& head)
{
    const int32_t velocity = head.vehicle.velocity;
    const int32_t speed = std::abs(velocity);
    int riders = 0;
    VehicleTrainForEach(&head, [&](Entity& car) {
        VehiclePlaceOnPath(car);
        car.vehicle.velocity = velocity;
        riders += car.vehicle.riderCount;
    });
    EntityVehicle& v = head.vehicle;
    v.runningSoundId = speed >= kVehicleMinimumSpeed ? kVehicleSoundRolling : 255;
    v.runningSoundVolume = static_cast<uint8_t>(std::min(speed >> 11, 255));
    v.soundPitch = static_cast<uint8_t>(std::min(speed >> 12, 255));
    const bool dropping = static_cast<int8_t>(v.pitch) <= kVehicleScreamPitch && riders != 0;
    if (dropping && v.screamSoundId == 255) {
        v.screamSoundId = kVehicleSoundScream;
        v.screamSoundVolume = 255;
        v.screamState = 0;
    }
}

TrainAhead VehicleTrainAhead(const Entity& head, const RideRecord& ride, int rideIndex, int64_t reach)
{
    struct Span {
        int entries;
        int64_t perEntry;
    };
    std::array<Span, 64> spans{};
    TrainAhead ahead{nullptr, reach, 0x7FFFFFFF};
    const EntityVehicle& v = head.vehicle;
    int32_t x = v.trackX;
    int32_t y = v.trackY;
    MapElement* piece = VehiclePieceElement(head);
    int from = v.trackProgress;
    int64_t run = 0;
    size_t walked = 0;
    for (; piece != nullptr && run < reach && walked < spans.size(); ++walked) {
        const VehiclePath path = VehiclePathOf(piece->track.trackType);
        int nearest = 0x7FFFFFFF;
        for (int t = 0; t < ride.trainCount; ++t) {
            const Entity* other = RideTrainHead(rideIndex, t);
            if (other == nullptr || other == &head)
                continue;
            for (const Entity* car = other; car != nullptr; car = VehicleNextCar(*car)) {
                const EntityVehicle& c = car->vehicle;
                if (c.trackX == x && c.trackY == y && c.trackBaseHeight == piece->baseHeight
                    && c.trackType == piece->track.trackType && c.trackProgress >= from && c.trackProgress < nearest) {
                    nearest = c.trackProgress;
                    ahead.car = car;
                }
            }
        }
        if (ahead.car != nullptr) {
            spans[walked] = {nearest - from, path.unitsPerEntry};
            ahead.gap = run + int64_t{nearest - from} * path.unitsPerEntry;
            ++walked;
            break;
        }
        spans[walked] = {path.count - from, path.unitsPerEntry};
        run += int64_t{path.count - from} * path.unitsPerEntry;
        from = 0;
        int32_t z = 0;
        int direction = 0;
        MapElement* next = nullptr;
        int32_t nx = 0;
        int32_t ny = 0;
        if (!TrackGetNextPiece(x, y, piece, &nx, &ny, &z, &direction, &next))
            break;
        x = nx;
        y = ny;
        piece = next;
    }
    if (ahead.car == nullptr || ahead.gap >= reach)
        return {nullptr, reach, 0x7FFFFFFF};
    // The entries the first car may run, piece by piece, before it is the gap behind.
    int64_t allowed = ahead.gap - kVehicleTrainGap;
    ahead.room = 0;
    for (size_t i = 0; i < walked && allowed > 0; ++i) {
        const int64_t whole = int64_t{spans[i].entries} * spans[i].perEntry;
        if (allowed < whole) {
            ahead.room += static_cast<int>(allowed / spans[i].perEntry);
            break;
        }
        ahead.room += spans[i].entries;
        allowed -= whole;
    }
    return ahead;
}

void VehicleReleaseBlock(Entity& head)
{
    EntityVehicle& v = head.vehicle;
    if (v.blockX == kVehicleBlockNone)
        return;
    MapElement* held = MapTileFind(v.blockX, v.blockY, [&](const MapElement& e) {
        return e.GetType() == MapElementType::Track && e.track.rideIndex == v.ride && e.baseHeight == v.blockBaseHeight
            && TrackIsBlockPiece(e);
    });
    if (held != nullptr) {
        held->flags &= static_cast<uint8_t>(~kTrackBlockFlag);
        MapInvalidateTile(v.blockX, v.blockY);
    }
    v.blockX = kVehicleBlockNone;
}

void VehicleMotionDataEnsure()
{
    if (MotionDataGetTrackPath(0) == nullptr)
        MotionDataInit(); // not yet done by the start-up (tests, tools)
}

VehiclePath VehiclePathOf(int trackType)
{
    return Paths().paths[trackType & 0xFF];
}

int64_t VehiclePathLength(int trackType)
{
    const VehiclePath path = VehiclePathOf(trackType);
    return int64_t{path.count} * path.unitsPerEntry;
}

// The train's leading car runs its piece's path at the train's speed, so
// many of the piece's entries a tick; the other cars follow it entry for
// entry.
int VehicleEntriesToRun(EntityVehicle& v, int leadingTrackType, int32_t speed)
{
    const uint64_t distance = static_cast<uint64_t>(std::abs(int64_t{speed}));
    const uint64_t entries = (distance << 16) / static_cast<uint64_t>(VehiclePathOf(leadingTrackType).unitsPerEntry)
        + v.remainder;
    v.remainder = static_cast<uint16_t>(entries & 0xFFFF);
    return static_cast<int>(entries >> 16);
}

int32_t VehicleSine(int angle)
{
    static const auto table = [] {
        std::array<int16_t, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[i] = static_cast<int16_t>(std::lround(std::sin(i * 2 * 3.14159265358979323846 / 256) * 16384));
        return t;
    }();
    return table[angle & 0xFF];
}

MapElement* VehiclePieceElement(const Entity& car)
{
    const EntityVehicle& v = car.vehicle;
    return MapTileFind(v.trackX, v.trackY, [&](const MapElement& e) {
        return e.GetType() == MapElementType::Track && e.track.rideIndex == v.ride && e.track.trackType == v.trackType
            && e.baseHeight == v.trackBaseHeight && e.track.Sequence() == 0;
    });
}

void VehicleEnterPiece(Entity& car, int32_t tileX, int32_t tileY, MapElement* element)
{
    EntityVehicle& v = car.vehicle;
    TrackPieceOrigin origin{tileX, tileY, element->BaseZ()};
    TrackElementPieceOrigin(tileX, tileY, element, &origin);
    v.trackX = static_cast<int16_t>(tileX);
    v.trackY = static_cast<int16_t>(tileY);
    v.trackZ = static_cast<int16_t>(origin.z);
    v.trackType = element->track.trackType;
    v.trackDirection = element->GetDirection();
    v.trackBaseHeight = element->baseHeight;
    v.trackProgress = 0;
    uint8_t flags = 0;
    switch (v.trackType) {
    case 1: case 2: case 3: flags |= kCarOnStation; break;
    case 99:
        flags |= kCarOnBrakes;
        v.brakeSetting = static_cast<uint8_t>(element->track.sequence >> 4);
        break;
    case 216: flags |= kCarOnBlockBrakes; break;
    case 123: flags |= kCarOnCableLift; break;
    case 114:
        // The photo section's countdown: its animation redraws it until 0.
        element->track.sequence = static_cast<uint8_t>((element->track.sequence & 0x0F) | 0x30);
        MapAnimationAdd(tileX, tileY, element->baseHeight, 6);
        break;
    default: break;
    }
    if (element->TrackHasChainLift())
        flags |= kCarOnChain;
    if ((element->track.colour & kTrackInverted) != 0)
        flags |= kCarUpsideDown;
    v.carFlags = flags;
}

bool VehicleMoveBack(Entity& car, int distance)
{
    int progress = car.vehicle.trackProgress - distance;
    for (int guard = 0; progress < 0 && guard < 64; ++guard) {
        MapElement* element = VehiclePieceElement(car);
        TrackPreviousPiece previous{};
        if (element == nullptr || !TrackGetPreviousPiece(car.vehicle.trackX, car.vehicle.trackY, element, &previous))
            return false;
        int32_t ox = 0;
        int32_t oy = 0;
        int32_t oz = 0;
        MapElement* origin = nullptr;
        if (!TrackPieceLocate(previous.tileX, previous.tileY, previous.element->BaseZ(),
                              previous.element->track.trackType, previous.element->GetDirection(), 0, 0, &ox, &oy,
                              &oz, &origin))
            return false;
        VehicleEnterPiece(car, ox, oy, origin);
        progress += VehiclePathOf(car.vehicle.trackType).count;
    }
    if (progress < 0)
        return false;
    car.vehicle.trackProgress = static_cast<uint16_t>(progress);
    return true;
}

void VehiclePlaceOnPath(Entity& car)
{
    EntityVehicle& v = car.vehicle;
    const VehiclePath path = VehiclePathOf(v.trackType);
    if (path.count == 0)
        return;
    const MotionEntry& e = path.entries[std::min<int>(v.trackProgress, path.count - 1)];
    int32_t rx = e.x - 16;
    int32_t ry = e.y - 16;
    for (int d = 0; d < (v.trackDirection & 3); ++d) {
        const int32_t t = rx;
        rx = ry;
        ry = -t;
    }
    const uint8_t heading = static_cast<uint8_t>((e.orientation[0] + 8 * v.trackDirection) & 31);
    v.pitch = e.orientation[1];
    v.bank = e.orientation[2];
    if ((v.carFlags & kCarUpsideDown) != 0)
        v.bank = v.bank == 15 ? 0 : v.bank == 0 ? 15 : v.bank;
    const int32_t x = v.trackX + rx + 16;
    const int32_t y = v.trackY + ry + 16;
    const int32_t z = v.trackZ + e.z;
    if (x == car.x && y == car.y && z == car.z && heading == car.heading)
        return;
    if (((x ^ car.x) & ~31) + ((y ^ car.y) & ~31) != 0)
        WallDoorsVehicleCrossing(car.x, car.y, x, y, z, v.nextCar == kEntityIndexNull);
    EntityInvalidate(car);
    car.heading = heading;
    EntityMoveTo(&car, x, y, z);
    EntityInvalidate(car);
}

void VehicleTrainUpdate(Entity& head, RideRecord& ride, int rideIndex)
{
    EntityVehicle& v = head.vehicle;
    if (v.state == kVehicleCrashed)
        return;
    v.previousHeading = head.heading;
    v.previousPitch = v.pitch;
    if (v.state == kVehicleInStation) {
        if (v.waitTicks == 0)
            StationStop(head, rideIndex);
        if (!VehicleStationUpdate(head, ride, rideIndex))
            return;
        Depart(head, ride, rideIndex);
        VehicleModeDepart(head, ride);
    }
    if (VehicleTrainStopped(head, ride) || VehicleBehindFaultyTrain(head, ride, rideIndex)) {
        v.velocity = 0;
        VehiclePlaceTrain(head);
        return;
    }
    v.state = kVehicleTravelling;
    if (VehicleModeRule(ride.operatingMode).run != TrainRun::Circuit)
        return VehicleShuttleRun(head, ride, rideIndex);
    v.velocity = NewSpeed(head, ride, VehicleTrainForces(head));
    const int steps = KeepApart(head, ride, rideIndex, VehicleEntriesToRun(v, v.trackType, v.velocity));
    const int moved = RunHead(head, ride, rideIndex, steps);
    if (moved < steps)
        v.remainder = 0;
    v.motionCounter = static_cast<uint16_t>(v.motionCounter + moved);
    // A train that reaches the end of open track exactly at a tick's start
    // crashes without moving; it must still burst (the wreck was left whole
    // and the ride never marked crashed).
    if (moved == 0) {
        VehiclePlaceTrain(head);
        if (v.state == kVehicleCrashed)
            VehicleTrainCrash(head, ride, rideIndex, &head);
        return;
    }
    Entity* last = &head;
    for (Entity* car = VehicleNextCar(head); car != nullptr; car = VehicleNextCar(*car)) {
        VehicleAdvance(*car, moved);
        car->vehicle.motionCounter = v.motionCounter;
        last = car;
    }
    // The last car's progress restarts on each piece it runs onto.
    if (last->vehicle.trackProgress < moved && VehicleModeRule(ride.operatingMode).blocks)
        TakeBlock(head, *last);
    VehiclePlaceTrain(head);
    if (v.state == kVehicleCrashed) {
        VehicleTrainCrash(head, ride, rideIndex, &head);
        return;
    }
    // A train whose brakes have failed runs into the one ahead of it: both crash.
    if (VehicleBrakesFailed(head, ride)) {
        if (Entity* struck = VehicleTrainRunInto(head, ride, rideIndex)) {
            Entity* other = RideTrainHead(rideIndex, struck->vehicle.trainIndex);
            VehicleTrainCrash(head, ride, rideIndex, &head);
            if (other != nullptr)
                VehicleTrainCrash(*other, ride, rideIndex, struck);
        }
    }
}

// ---- Breakdowns on the track ---------------------------------------------------------------------

namespace {

constexpr int kCrashReach = 12;   // map units between a first car and a car it has run into (a tick's run at most)
constexpr int kCrashHeight = 16;
constexpr int kFaultGap = kVehicleDefaultCarSpacing; // a train stops this close behind the faulty one
constexpr uint16_t kUnsafeHalfMonths = 16;          // a crash keeps the park from being the safest for a year

bool Broken(const RideRecord& ride, uint8_t kind)
{
    return (ride.lifecycleFlags & kRideFlagBrokenDown) != 0 && ride.breakdownKind == kind;
}

// The first car of another train of the ride within reach of the point; null when none.
template <typename Near>
Entity* CarOfAnotherTrain(const Entity& head, const RideRecord& ride, int rideIndex, Near near)
{
    Entity* found = nullptr;
    for (int t = 0; t < ride.trainCount && found == nullptr; ++t) {
        Entity* other = RideTrainHead(rideIndex, t);
        if (other == nullptr || other == &head || other->vehicle.state == kVehicleCrashed)
            continue;
        VehicleTrainForEach(other, [&](Entity& car) {
            if (found == nullptr && near(*other, car))
                found = &car;
        });
    }
    return found;
}

bool Within(const Entity& a, const Entity& b, int reach)
{
    return std::abs(a.x - b.x) <= reach && std::abs(a.y - b.y) <= reach && std::abs(a.z - b.z) <= kCrashHeight;
}

} // namespace

bool VehicleTrainStopped(const Entity& head, const RideRecord& ride)
{
    return Broken(ride, kBreakdownSafetyCutOut)
        || (Broken(ride, kBreakdownVehicleFault) && (head.vehicle.trainFlags & kTrainBrokenDown) != 0);
}

bool VehicleBrakesFailed(const Entity& head, const RideRecord& ride)
{
    return Broken(ride, kBreakdownBrakesFailure) && (head.vehicle.trainFlags & kTrainBrokenDown) != 0;
}

bool VehicleBehindFaultyTrain(const Entity& head, const RideRecord& ride, int rideIndex)
{
    if (!Broken(ride, kBreakdownVehicleFault) || (head.vehicle.trainFlags & kTrainBrokenDown) != 0)
        return false;
    return CarOfAnotherTrain(head, ride, rideIndex, [&](const Entity& other, const Entity& car) {
               return (other.vehicle.trainFlags & kTrainBrokenDown) != 0 && Within(head, car, kFaultGap);
           }) != nullptr;
}

Entity* VehicleTrainRunInto(const Entity& head, const RideRecord& ride, int rideIndex)
{
    return CarOfAnotherTrain(head, ride, rideIndex,
                             [&](const Entity&, const Entity& car) { return Within(head, car, kCrashReach); });
}

void VehicleTrainCrash(Entity& head, RideRecord& ride, int rideIndex, const Entity* struck)
{
    const VehicleColour colour = ride.vehicleColours[std::min<int>(head.vehicle.trainIndex, kRideTrainCount - 1)];
    VehicleTrainForEach(&head, [&](Entity& car) {
        car.vehicle.state = kVehicleCrashed;
        car.vehicle.velocity = 0;
        EffectEntityCreateKind3(car.x, car.y, car.z);
        EffectEntityCreateKind5(car.x, car.y, car.z);
        for (int piece = 0; piece < 4; ++piece)
            EffectEntityCreateKind2(car.x, car.y, car.z, colour.body, colour.trim);
        if (g_pVehicleRidersCrash != nullptr)
            g_pVehicleRidersCrash(car, &car == struck);
        car.vehicle.riderCount = 0;
        car.vehicle.riderEntity = kEntityIndexNull;
        std::fill(std::begin(car.vehicle.seatPersons), std::end(car.vehicle.seatPersons), kEntityIndexNull);
    });
    ride.awardCountdown = kUnsafeHalfMonths;
    if ((ride.lifecycleFlags & kRideFlagCrashed) != 0)
        return; // the other train of the same crash
    ride.lifecycleFlags |= kRideFlagCrashed;
    ParkRatingPenaltyCrash();
    RideNews(rideIndex, kTextNewsCrashed);
    // A train that ran off open track leaves the ride broken down too: a
    // mechanic comes to clear the wreck.
    if ((ride.lifecycleFlags & kRideFlagBrokenDown) == 0) {
        ride.lifecycleFlags |= kRideFlagBrokenDown;
        ride.breakdownKind = kBreakdownVehicleFault;
        ride.mechanicStatus = kMechanicCalled;
        ride.mechanicEntity = kEntityIndexNull;
    }
    // The ride closes; its wreck is cleared once a mechanic has seen to it.
    if (ride.status != kRideStatusClosed) {
        ride.status = kRideStatusClosed;
        ride.popularity = 255;
        ScreenRefreshRequest(kRefreshRideList, 0);
    }
    ScreenRefreshRequest(kRefreshRide, rideIndex);
}
