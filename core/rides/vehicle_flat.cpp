// Flat rides: one car stands on the ride's place and runs a ride of its own,
// then stops, opens its restraints and waits for the next riders. How it
// moves follows the operating mode: swinging rides swing to and fro, turning
// rides go round the motion data's circle, forward, backward or both.
//
// Our own rules: a ride lasts max(operation option, 1) swings or turns of 64
// ticks each (the option is the number of swings or rotations); a swing
// grows to three eighths of a turn either side over its first 64 ticks and
// dies away over its last 64; in the rotations mode the car turns forward for
// the first half of its turns and backward for the rest. Between rides the
// car opens, lets its riders off and loads as a train does at its station
// (vehicle_station.cpp). The frame that the ride's painter reads follows the
// swing (a circle of 32 frames, 48 for ride type 40; for ride type 26 the
// signed step of eight a side the swing has reached), the arms of ride type
// 40 going round (its gondola turning through 16 sub-frames), the wheel of
// ride type 81 tilting up a frame a tick and down again at the end, or else
// the frame run of list (ride type mod 9) of the motion data.
//
// Cars that roam a floor (ride type 70) go round the floor's middle, evenly
// spaced, a lap in 256 ticks, and stand where they stopped between rides.
//
// A pole or tower (its base its station) runs the same way, its ride being
// one trip up the pole and down: the car climbs a unit a tick from the foot
// to a cabin's height below the top of the last section stacked on the base,
// stays there for a while and comes down as it went up.
#include <algorithm>

#include "core/base/invalidate.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_tables.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"

namespace {

constexpr int kFlatTurnTicks = 64;
constexpr uint8_t kStationPhaseRideType = 18;
constexpr uint8_t kOccupantSteps = 48;
constexpr uint32_t kPhaseHeldFlags = (1u << 6) | (1u << 7) | (1u << 10);
constexpr int32_t kFlatSpeed = 0x20000;

constexpr int kSwingFrames = 32;
constexpr int kSpinnerRideType = 40; // its arms turn through 48 frames, its gondola through 16
constexpr int kSpinnerFrames = 48;
constexpr int kSwingAmplitude = 96;  // 256ths of a turn
constexpr int kTiltingRideType = 81; // its wheel tilts up through 48 frames as it turns
constexpr int kSwingStepsRideType = 26; // its painter reads the frame as a signed swing of up to 8 steps a side
constexpr int kSwingSteps = 8;
constexpr int kTiltFrames = 48;

constexpr int kTowerCabinHeight = 32;  // the car stops this far below the pole's top
constexpr int kTowerTopTicks = 64;     // ticks it stays at the top
constexpr int kTowerPieceGuard = 256;  // more sections than any tower may stack
constexpr int32_t kTowerSpeed = 0x10000; // a unit a tick

// How far the car climbs: from its foot to a cabin's height below the end
// of the last piece stacked on the base under it.
int TowerClimb(const Entity& car)
{
    const EntityVehicle& v = car.vehicle;
    int32_t x = v.trackX;
    int32_t y = v.trackY;
    int32_t z = v.trackZ;
    MapElement* element = MapTileFind(x, y, [&](const MapElement& e) {
        return e.GetType() == MapElementType::Track && e.track.rideIndex == v.ride && e.BaseZ() == v.trackZ
            && e.track.Sequence() == 0;
    });
    for (int guard = 0; element != nullptr && guard < kTowerPieceGuard; ++guard) {
        int direction = 0;
        MapElement* next = nullptr;
        if (!TrackGetNextPiece(x, y, element, &x, &y, &z, &direction, &next))
            break;
        element = next;
    }
    return std::max(z - v.trackZ - kTowerCabinHeight, 0);
}

int TowerRideTicks(const EntityVehicle& v) { return 2 * v.trackProgress + kTowerTopTicks; }

// One tick of the trip: the car's height over its foot follows the tick.
void TowerMove(Entity& car)
{
    EntityVehicle& v = car.vehicle;
    const int t = v.motionCounter;
    const int climb = v.trackProgress;
    const int height = std::clamp(std::min(t, TowerRideTicks(v) - t), 0, climb);
    v.velocity = t < climb || t > climb + kTowerTopTicks ? kTowerSpeed : 0;
    EntityMoveTo(&car, car.x, car.y, v.trackZ + height);
}

constexpr int kFloorRideType = 70;
constexpr int kFloorRadius = 40;        // map units from the floor's middle, inside its fences
constexpr int32_t kFloorSpeed = 0x10000; // a lap of 2 pi x 40 units in 256 ticks: about a unit a tick

// The middle of the ride's square, from the tile of its first piece.
bool FloorMiddle(const EntityVehicle& v, int32_t* x, int32_t* y)
{
    const MapElement* element = MapTileFind(v.trackX, v.trackY, [&](const MapElement& e) {
        return e.GetType() == MapElementType::Track && e.track.rideIndex == v.ride && e.BaseZ() == v.trackZ;
    });
    if (element == nullptr)
        return false;
    TrackPieceOrigin origin{v.trackX, v.trackY, v.trackZ};
    const TrackBlock* blocks = TrackBlocksOf(TrackElementRideType(element), element->track.trackType);
    if (blocks == nullptr || !TrackElementPieceOrigin(v.trackX, v.trackY, element, &origin))
        return false;
    int32_t lowX = 0, highX = 0, lowY = 0, highY = 0;
    for (int b = 0; b < TrackBlockCount(blocks); ++b) {
        lowX = std::min<int32_t>(lowX, blocks[b].x);
        highX = std::max<int32_t>(highX, blocks[b].x);
        lowY = std::min<int32_t>(lowY, blocks[b].y);
        highY = std::max<int32_t>(highY, blocks[b].y);
    }
    int32_t dx = 0;
    int32_t dy = 0;
    TrackRotateOffset(element->GetDirection(), (lowX + highX) / 2, (lowY + highY) / 2, &dx, &dy);
    *x = origin.x + dx + kMapTileUnits / 2;
    *y = origin.y + dy + kMapTileUnits / 2;
    return true;
}

// The car's angle in a swinging ride, t ticks into a ride of length ticks.
int8_t SwingAngle(int t, int length)
{
    const int ramp = std::clamp(std::min(t, length - t), 0, kFlatTurnTicks);
    const int amplitude = kSwingAmplitude * ramp / kFlatTurnTicks;
    return static_cast<int8_t>(amplitude * VehicleSine(t * 256 / kFlatTurnTicks) >> 14);
}

// The frame of a circle of frames at an angle in 256ths of a turn.
uint8_t CircleFrame(int angle, int frames)
{
    return static_cast<uint8_t>(((angle * frames / 256) % frames + frames) % frames);
}

// A flat ride's car is drawn by the ride's painter over its whole square of
// tiles, wider than the car's own screen rectangle: each tick repaints the
// square around the car (ours: the car's rectangle alone left the swinging
// and turning parts, and the riders taking their seats, standing in the views).
constexpr int32_t kFlatPaintHeight = 128;
void FlatInvalidate(const Entity& car)
{
    EntityInvalidate(car);
    if (car.x == static_cast<int16_t>(0x8000))
        return;
    for (int dy = -32; dy <= 32; dy += 32)
        for (int dx = -32; dx <= 32; dx += 32)
            MapInvalidateTileHeights(car.x + dx, car.y + dy, car.z, car.z + kFlatPaintHeight, ZoomFilter::Any);
}

// One tick of the car's ride: its angle, place on the circle, heading and frames.
void FlatMove(Entity& car, const RideRecord& ride, int length)
{
    EntityVehicle& v = car.vehicle;
    const int t = v.motionCounter;
    VehicleMotionDataEnsure();
    const uint8_t* circle = MotionDataGetPath(kMotionFlatGroup, 0);
    const int count = circle != nullptr ? MotionDataGetPathLength(circle) : 0;
    if (ride.operatingMode == kRideModeSwing) {
        v.angle = SwingAngle(t, length);
        if (ride.type == kSwingStepsRideType)
            car.frame = static_cast<uint8_t>(static_cast<int8_t>(v.angle * kSwingSteps / kSwingAmplitude));
        else
            car.frame = CircleFrame(v.angle, ride.type == kSpinnerRideType ? kSpinnerFrames : kSwingFrames);
        car.subFrame = static_cast<uint8_t>((t / 4) & 15);
        return;
    }
    const bool backward = ride.operatingMode == kRideModeBackwardRotations
        || (ride.operatingMode == kRideModeRotations && 2 * t > length);
    if (count != 0) {
        v.trackProgress = static_cast<uint16_t>((v.trackProgress + (backward ? count - 1 : 1)) % count);
        const auto* entries = reinterpret_cast<const MotionEntry*>(circle);
        car.heading = entries[v.trackProgress].orientation[0];
    }
    v.angle = static_cast<int8_t>(VehicleSine(t * 2) >> 8);
    if (ride.type == kSpinnerRideType) {
        car.frame = static_cast<uint8_t>(t * kSpinnerFrames / kFlatTurnTicks % kSpinnerFrames);
        car.subFrame = static_cast<uint8_t>((v.trackProgress / 4) & 15);
        return;
    }
    car.subFrame = static_cast<uint8_t>(v.trackProgress);
    if (ride.type == kTiltingRideType) {
        car.frame = static_cast<uint8_t>(std::clamp(std::min(t, length - t), 0, kTiltFrames));
        return;
    }
    if (const uint8_t* list = MotionDataGetList(ride.type % kMotionListCount); list != nullptr && list[-1] != 0)
        car.frame = list[(t / 4) % list[-1]];
}

} // namespace

bool RideCarsRoamTheFloor(int rideType) { return rideType == kFloorRideType; }

void VehicleFloorPlace(Entity& car, int place)
{
    EntityVehicle& v = car.vehicle;
    v.trackProgress = static_cast<uint16_t>(place & (kVehicleFloorCircle - 1));
    int32_t x = 0;
    int32_t y = 0;
    if (!FloorMiddle(v, &x, &y))
        return;
    const int angle = v.trackProgress * 256 / kVehicleFloorCircle;
    x += VehicleSine(angle + 64) * kFloorRadius >> 14;
    y += VehicleSine(angle) * kFloorRadius >> 14;
    // Heading 0 runs along -x and 8 along +y: the way round is a quarter turn on from the angle.
    const uint8_t heading = static_cast<uint8_t>((8 - angle / 8) & 31);
    if (x == car.x && y == car.y && heading == car.heading)
        return;
    EntityInvalidate(car);
    car.heading = heading;
    EntityMoveTo(&car, x, y, v.trackZ);
    EntityInvalidate(car);
}

void VehicleFlatUpdate(Entity& car, RideRecord& ride)
{
    // Turning, swinging, opening or taking riders on: the picture changes each tick.
    FlatInvalidate(car);
    EntityVehicle& v = car.vehicle;
    const int rideIndex = v.ride;
    if (v.state != kVehicleFlatRunning) {
        v.state = kVehicleFlatIdle;
        v.velocity = 0;
        if (!VehicleStationUpdate(car, ride, rideIndex))
            return;
        v.state = kVehicleFlatRunning;
        v.waitTicks = 0;
        v.motionCounter = 0;
        v.openingPhase = 0;
        if (RideIsTower(ride))
            v.trackProgress = static_cast<uint16_t>(TowerClimb(car));
        if (RideTestDueOnDeparture(ride)) {
            ride.testTrain = v.trainIndex;
            v.trainFlags |= kTrainUnderTest;
            RideTestBegin(rideIndex, car);
        }
    }
    if (VehicleTrainStopped(car, ride))
        return; // a cut-out or a fault holds the car where it is, its riders aboard
    ++v.motionCounter;
    const bool tower = RideIsTower(ride);
    const bool floor = RideCarsRoamTheFloor(ride.type);
    v.velocity = floor ? kFloorSpeed : kFlatSpeed;
    const int length = tower ? TowerRideTicks(v) : std::max<int>(ride.operationOption, 1) * kFlatTurnTicks;
    if (tower)
        TowerMove(car);
    else if (floor)
        VehicleFloorPlace(car, v.trackProgress + 1);
    else
        FlatMove(car, ride, length);
    v.laps = static_cast<uint8_t>(std::min(v.motionCounter / kFlatTurnTicks, 255));
    if (v.motionCounter < length)
        return;
    // The riders stay seated until the restraints are open again.
    v.state = kVehicleFlatIdle;
    v.angle = 0;
    v.velocity = 0;
    RideTestStationReached(rideIndex, car);
}

// Our own choice: the phase also runs while a mechanic is at the ride.
void RideAnimationsUpdate(int index, RideRecord& ride)
{
    if (ride.type == kStationPhaseRideType && (ride.lifecycleFlags & kRideFlagHasVehicles) != 0
        && ((ride.lifecycleFlags & kPhaseHeldFlags) == 0 || ride.mechanicStatus != kMechanicNone)) {
        const int frame = ride.stationAnimationPhase >> 14;
        ride.stationAnimationPhase = static_cast<uint16_t>(ride.stationAnimationPhase + ride.operationOption * 2048);
        if ((ride.stationAnimationPhase >> 14) != frame) {
            for (uint16_t tile : {ride.stationStarts[0], ride.trackOrigin})
                if (tile != kRideTileNull)
                    MapInvalidateTileHeights((tile & 0xFF) * 32, (tile >> 8) * 32, ride.stationHeights[0] * 8,
                                             ride.stationHeights[0] * 8 + 32, ZoomFilter::Any);
        }
    }
    if (ride.type == kOccupantRideType && ride.occupantFlag != 0 && (g_uGameTicks & 3) == 0
        && ++ride.occupantStep >= kOccupantSteps) {
        ride.occupantFlag = 0;
        if (g_pRideOccupantLeaves != nullptr)
            g_pRideOccupantLeaves(index, ride.occupantEntity);
    }
}
