// What the vehicle files share: the car's place on its motion path, the
// piece lookups and the constants of the motion.
#pragma once

#include <cstdint>

#include "core/rides/maze.h"
#include "core/rides/motion_data.h"
#include "core/rides/ride_scale.h"
#include "core/rides/rides.h"
#include "core/rides/vehicles.h"
#include "core/world/entity.h"
#include "core/world/map_element.h"

struct Entity;
struct MapElement;
struct RideRecord;

// Speeds are 16.16 map units per tick, along the track (a map unit is a
// tenth of a metre, a tick a 40th of a second: ride_scale.h); gravity is
// kVehicleGravity (ride_scale.h).
constexpr int32_t kVehicleMinimumSpeed = 0x8000;    // 2 m/s: trains never stall or roll back
constexpr int32_t kVehicleMaximumSpeed = 0xC0000;   // 12 units per tick, 48 m/s
constexpr int32_t kVehicleStationSpeed = 0x10000;   // 4 m/s: through and into stations
constexpr int32_t kVehicleLaunchSpeed = 0x14000;    // 5 m/s: leaving a station
constexpr int32_t kVehicleBlockBrakeSpeed = 0x18000; // 6 m/s
constexpr int32_t kVehicleBrakeSpeed = 0x20000;      // 8 m/s: brakes (track type 99)
constexpr int32_t kVehicleCrashSpeed = 0x18000;      // 6 m/s: off the end of open track faster than this
constexpr int32_t kVehicleChainSpeedStep = 0x4000;  // 1 m/s per unit of the ride's lift hill speed
constexpr int32_t kVehicleCableLiftSpeed = 0x20000;  // 8 m/s: the cable's pull, whatever the train's speed
constexpr int32_t kVehicleLaunchStep = 0x4000;       // launch speed per unit of the mode's option
constexpr int kVehicleDefaultCarSpacing = 24;
constexpr uint16_t kVehicleDefaultWeight = 200;
constexpr int16_t kVehicleBlockNone = -0x8000;
constexpr uint8_t kVehicleSoundRolling = 1;        // sound id of a train rolling on its track
constexpr uint8_t kVehicleSoundScream = 59;        // riders screaming; the sound code clears it when it ends
constexpr int kVehicleScreamPitch = -16;           // a first car pitched this far down makes its riders scream

// EntityVehicle::trainFlags of the motion (first car), beside the public ones.
constexpr uint8_t kTrainDeparting = 0x08;  // leaving the station, its stop not yet passed
constexpr uint8_t kTrainReversing = 0x10;  // a shuttle running backwards, its last car leading
constexpr uint8_t kTrainLaunching = 0x20;  // launched while a car of it is on a station piece

// How an operating mode runs a ride's trains.
enum class TrainRun : uint8_t {
    Circuit,         // round the circuit, through the station circuits times
    Shuttle,         // powered along open track to its far end and back, stopping at both
    LaunchedShuttle, // launched out of the station, rolling to and fro until its passes are run
};
struct TrainModeRule {
    TrainRun run;
    bool launch;   // leaves the station at the option's launch speed
    bool relaunch; // and is launched again each time it runs forward through the station
    bool blocks = false; // trains keep apart by block sections; otherwise by the gap ahead
};
TrainModeRule VehicleModeRule(uint8_t operatingMode);

// Without block sections a train keeps this far (16.16 map units) behind the
// nearest car of another train ahead of it on the track, from its first car.
constexpr int64_t kVehicleTrainGap = int64_t{2 * kVehicleDefaultCarSpacing} << 16;
struct TrainAhead {
    const Entity* car; // the nearest car of another train ahead within reach; null when none
    int64_t gap;       // 16.16 map units from the first car to it (reach when none)
    int room;          // path entries the first car may run and still keep kVehicleTrainGap
};
// Walks the track ahead of the train's first car up to reach.
TrainAhead VehicleTrainAhead(const Entity& head, const RideRecord& ride, int rideIndex, int64_t reach);
int32_t VehicleLaunchSpeed(const RideRecord& ride);
// Speed of the trains of a powered shuttle.
int32_t VehiclePoweredSpeed(const RideRecord& ride);

// How a ride type's trains roll: what holds them back, and whether motors
// drive them.
enum class VehicleDrive : uint8_t {
    None,  // gravity alone, with lifts and launches
    Flow,  // the water's flow carries the boats at the type's powered speed at least
    Motor, // motors hold the cars at the type's powered speed, up and down
};
struct VehicleRolling {
    int32_t rolling;     // the wheels' and the track's friction, thousandths of g
    int32_t dragMetres;  // air (or water) drag: the run over which it alone takes a train's speed down to 1/e
    VehicleDrive drive;
};
const VehicleRolling& VehicleRollingOf(int rideType);
// The speed a train running at speed (16.16 map units a tick, its way)
// loses to friction and drag this tick.
int32_t VehicleRollingLoss(const VehicleRolling& rolling, int32_t speed);

// What the pieces under a train do to it this tick.
struct TrainForces {
    int32_t pull;     // gravity along the track over the whole train, per tick
    uint8_t flags;    // kCar... bits of all its cars
    int32_t brakes;   // the lowest brake speed under it (kVehicleMaximumSpeed with none)
    int cars;
};
TrainForces VehicleTrainForces(Entity& head);

// Moves a following car forward by steps path entries; false when the track ends.
bool VehicleAdvance(Entity& car, int steps);
// The piece after the car's; false when the track ends there.
bool VehicleNextPiece(const Entity& car, int32_t* x, int32_t* y, MapElement** next);
// Every car at its new place with the train's speed, and the train's sounds.
void VehiclePlaceTrain(Entity& head);
// Runs the first car forward up to steps path entries, piece after piece,
// and returns the entries run. Where it reaches the end of a piece,
// atEnd() may stop it there (returning true); then before it runs onto the
// next piece, before(found, x, y, next) may, and it stops anyway where the
// track ends (found false). A train under test has every piece it enters
// measured.
template <typename AtEnd, typename Before>
int VehicleRunFirstCar(Entity& head, int rideIndex, int steps, AtEnd atEnd, Before before);
// Runs a shuttle's train one tick (TrainRun::Shuttle and LaunchedShuttle).
void VehicleShuttleRun(Entity& head, RideRecord& ride, int rideIndex);
// The train leaves its station: the mode's launch, and the way a shuttle goes.
void VehicleModeDepart(Entity& head, const RideRecord& ride);

// The motion path of a track type, its entry count and the distance
// between two of its entries (the entries are spaced evenly along it).
struct VehiclePath {
    const MotionEntry* entries;
    int count;
    int32_t unitsPerEntry; // 16.16 map units
};
VehiclePath VehiclePathOf(int trackType);
// The length of a track type's path, 16.16 map units.
int64_t VehiclePathLength(int trackType);
// The path entries a train whose leading car is on the given piece runs this
// tick at its speed (16.16 map units a tick, either way), carrying the
// fraction of an entry over in v.remainder.
int VehicleEntriesToRun(EntityVehicle& v, int leadingTrackType, int32_t speed);
// The built-in motion data, loaded on first use where the start-up has not.
void VehicleMotionDataEnsure();

// How far a car's pictures reach on the screen from its place (its
// entity's half width and extents), by its ride object.
void VehicleSizeOnScreen(Entity& car, const RideObjectData* object);

// The car's position and orientation from its piece and path entry; its
// screen area is redrawn when it moved or turned.
void VehiclePlaceOnPath(Entity& car);

// The car's current piece element (block 0); null when it is gone.
MapElement* VehiclePieceElement(const Entity& car);

// Sets the car on the piece whose block 0 element is given (progress 0) and
// reads the piece's flags into carFlags.
void VehicleEnterPiece(Entity& car, int32_t tileX, int32_t tileY, MapElement* element);

// Moves the car back along the track by distance units from where it is;
// false when the track behind ends.
bool VehicleMoveBack(Entity& car, int distance);

// Lets go of the block the train holds (its flag cleared).
void VehicleReleaseBlock(Entity& head);

// Runs the train one tick.
void VehicleTrainUpdate(Entity& head, RideRecord& ride, int rideIndex);
// One tick of a train (or a flat ride's car) standing at its station: doors,
// riders off, loading and the departure rule; true when it leaves now.
bool VehicleStationUpdate(Entity& head, RideRecord& ride, int rideIndex);
// The station the train's first car stands at (by the piece under it).
int VehicleStationOf(const Entity& head, const RideRecord& ride);
// Runs the flat ride's car one tick.
void VehicleFlatUpdate(Entity& car, RideRecord& ride);
// A car that roams its floor goes round the floor's middle: its place on
// the circle (kVehicleFloorCircle places a lap) is its trackProgress.
constexpr int kVehicleFloorCircle = 256;
void VehicleFloorPlace(Entity& car, int place);

// Whether a train leaving its station now begins the ride's test: the ride
// has no test results and no train under test, and it is being tested or was
// opened before a test ran (then it is measured while it carries riders, so an
// open ride is never left unrated).
inline bool RideTestDueOnDeparture(const RideRecord& ride)
{
    return ride.status != kRideStatusClosed && (ride.lifecycleFlags & kRideFlagTested) == 0 && ride.testTrain == 255;
}
// The ride's test begins with the train whose first car is head: the
// measured values are cleared and a measurement record taken.
void RideTestBegin(int ride, Entity& head);
// The first car of the train under test has come to the end of a station's
// front piece or stopped on a station piece (a flat ride's car at the end of
// its ride): the stretch from the last station is measured, and the test
// ends at a station whose stretch is measured already.
void RideTestStationReached(int ride, Entity& head);

// Adds a news item about the ride (its name as the text's argument).
void RideNews(int ride, uint16_t text);

// The ride's breakdown as it acts on this train: every train stopped by a
// safety cut-out, the faulty train stopped, the brakes of the failing one gone.
bool VehicleTrainStopped(const Entity& head, const RideRecord& ride);
bool VehicleBrakesFailed(const Entity& head, const RideRecord& ride);
// A train close behind the ride's faulty train waits there.
bool VehicleBehindFaultyTrain(const Entity& head, const RideRecord& ride, int rideIndex);
// The car of another train of the ride that the train's first car has run
// into; null when none.
Entity* VehicleTrainRunInto(const Entity& head, const RideRecord& ride, int rideIndex);
// The train crashes: every car bursts into debris; the riders of the car
// that took the blow (struck; null: none) die, the others are rescued; the
// ride is marked crashed and closed, the news tells of it, the park's rating
// pays for it and the ride counts as unsafe for a year.
void VehicleTrainCrash(Entity& head, RideRecord& ride, int rideIndex, const Entity* struck);

// Sine of an angle in 256ths of a turn, scaled by 16,384.
int32_t VehicleSine(int angle);

bool RideIsFlat(const RideRecord& ride);
// A pole or tower whose base is its station: its one car rides up the pole
// and down again as a flat ride's car runs its ride.
bool RideIsTower(const RideRecord& ride);
// Rides that run vehicles: not shops, stalls, facilities or mazes.
bool RideHasVehicles(const RideRecord& ride);

// The per-tick animations some ride types keep in their record: the station
// gate phase of ride type 18 and the occupant of ride type 21.
void RideAnimationsUpdate(int ride, RideRecord& record);

// ---- Implementation of the template above --------------------------------------------------

template <typename AtEnd, typename Before>
int VehicleRunFirstCar(Entity& head, int rideIndex, int steps, AtEnd atEnd, Before before)
{
    EntityVehicle& v = head.vehicle;
    int moved = 0;
    while (steps > 0) {
        const int count = VehiclePathOf(v.trackType).count;
        if (count == 0) {
            before(false, 0, 0, nullptr);
            return moved;
        }
        const int room = count - 1 - v.trackProgress;
        if (steps <= room) {
            v.trackProgress = static_cast<uint16_t>(v.trackProgress + steps);
            return moved + steps;
        }
        v.trackProgress = static_cast<uint16_t>(count - 1);
        moved += room;
        steps -= room;
        if (atEnd())
            return moved;
        int32_t x = 0;
        int32_t y = 0;
        MapElement* next = nullptr;
        const bool found = VehicleNextPiece(head, &x, &y, &next);
        if (before(found, x, y, next) || !found)
            return moved;
        v.trainFlags &= static_cast<uint8_t>(~kTrainDeparting);
        VehicleEnterPiece(head, x, y, next);
        if ((v.trainFlags & kTrainUnderTest) != 0)
            RideMeasurementPieceEntered(rideIndex, head, next->track.trackType, next->TrackHasChainLift());
        --steps;
        ++moved;
    }
    return moved;
}
