// Ride vehicles: the trains of track rides and the cars of flat rides, their
// motion over the track, the rides' tests and measurements, and breakdowns.
//
// A train is a chain of car entities linked by nextCar; its first car is on
// the list of first cars (EntityList::TrainHeads) and in the ride's
// trainVehicles, the others stay on the new-entity list. Every car runs the
// motion path of the piece under it (motion_data.h) and keeps its place on
// the track in its own fields, so a saved park carries the trains as they
// were.
#pragma once

#include <cstdint>

#include "core/rides/ride_record.h"
#include "core/rides/ride_scale.h"

struct Entity;

// Vehicle states (EntityVehicle::state).
enum VehicleState : uint8_t {
    kVehicleTravelling = 0, // running the track
    kVehicleInStation = 1,  // stopped at the station: riders leave and board
    kVehicleWaiting = 2,    // held before a block section that is occupied
    kVehicleFlatIdle = 3,   // a flat ride's car between rides
    kVehicleFlatRunning = 4,
    kVehicleCrashed = 5,    // ran off the end of open track; stays until the ride closes
};

// EntityVehicle::carFlags: what the piece under the car does to it.
constexpr uint8_t kCarOnChain = 0x01;
constexpr uint8_t kCarOnStation = 0x02;
constexpr uint8_t kCarOnBrakes = 0x04;
constexpr uint8_t kCarOnBlockBrakes = 0x08;
constexpr uint8_t kCarUpsideDown = 0x10;
constexpr uint8_t kCarOnCableLift = 0x20;  // track type 123: its cable pulls the car at a fixed speed

// EntityVehicle::trainFlags (first car).
constexpr uint8_t kTrainUnderTest = 0x01;  // measured by RideMeasurementsUpdate
constexpr uint8_t kTrainTestDone = 0x02;   // RideInvalidateTestResults clears it
constexpr uint8_t kTrainStuck = 0x04;      // ran to the end of open track
constexpr uint8_t kTrainBrokenDown = 0x40; // the train of the ride's vehicle fault or brakes failure

// Lifecycle flag of a ride whose train has crashed (with the broken-down
// flag, it keeps the ride out of the park's counts).
constexpr uint32_t kRideFlagCrashed = kRideFlagNotCounted;

// The flat rides whose cars roam a floor (ride type 70), each car drawn where
// it stands rather than by the ride's structure.
bool RideCarsRoamTheFloor(int rideType);

// Ticks per second of game time.
constexpr int kVehicleTicksPerSecond = kRideTicksPerSecond;

void VehiclesUpdate(); // once per unpaused simulation tick

// Puts the ride's requested trains (or its flat-ride car) on the track, at
// its first station; false when the ride has no vehicle object, no station
// or no free entities. Done by VehiclesUpdate for every open or testing ride
// that has no vehicles.
bool RideCreateTrains(int ride);

// Clears the block flags the ride's trains hold, before they are taken off
// the track (RideRemoveTrains).
void RideReleaseBlocks(int ride);

// The train's first car (trainVehicles[train]); null when none.
Entity* RideTrainHead(int ride, int train);

// Calls visit(car) for each car of the train that starts at head.
template <typename Visit>
void VehicleTrainForEach(Entity* head, Visit visit);

// ---- Seams for the guests, the staff and the walls ------------------------------------------

// Boarding. A train standing at a station (or a flat ride's car between
// rides) first opens its doors, lets its riders off and then loads: a guest
// at the front of the queue takes a seat (VehicleFindSeat, then
// VehicleReserveSeat), walks to the car and sits down (VehicleAddRider).
// The train leaves by the ride's departure flags (below) once nobody is on
// the way to a seat.

// Departure flags (RideRecord::departureFlags).
constexpr uint8_t kDepartureLoadMask = 0x07;        // the load waited for, with kDepartureWaitForLoad
constexpr uint8_t kDepartureWaitForLoad = 0x08;
constexpr uint8_t kDepartureLeaveIfAnother = 0x10; // leave when another train waits to come in
constexpr uint8_t kDepartureSynchronise = 0x20;
constexpr uint8_t kDepartureMinimumWait = 0x40;    // minWaitingTime applies
constexpr uint8_t kDepartureMaximumWait = 0x80;    // maxWaitingTime applies
// The loads waited for (departure flags bits 0-2).
enum DepartureLoad : uint8_t {
    kLoadQuarter = 0,
    kLoadHalf = 1,
    kLoadThreeQuarters = 2,
    kLoadFull = 3,
    kLoadAny = 4, // at least one rider
};
constexpr int kStationMinimumTicks = 2 * kVehicleTicksPerSecond; // every stop lasts at least this

// Whether guests ride the ride's vehicles: it runs vehicles and has its
// vehicle object (a maze or a ride without its object has none to ride).
bool RideCarriesRiders(int ride);
// A car of the ride loading at the station with a seat free; null when none.
Entity* VehicleFindSeat(int ride, int station);
// Between these two calls (the persons' pass of a tick, when only guests
// change seats) a station where a search found no seat keeps none until a
// seat is given back or the ride's state changes, and its other waiting
// guests are answered without searching again: the answers are the same.
void VehicleSeatSearchesBegin();
void VehicleSeatSearchesEnd();
// Keeps a seat of the car for the person walking to it; false when full.
bool VehicleReserveSeat(Entity& car, uint16_t person);
// Gives up the seat the person kept or sat in (without riding).
void VehicleReleaseSeat(Entity& car, uint16_t person);
// Seats in the car (its object's, at most 16).
int VehicleSeats(const Entity& car);
// Whether the person holds a seat of the car.
bool VehicleHasSeatOf(const Entity& car, uint16_t person);
// A person boards the car: stores the rider in the next free seat with the
// colour the painter draws; false when the car is full.
bool VehicleAddRider(Entity& car, uint16_t person, uint8_t colour);
// Called for each car with riders or persons on the way to its seats when
// they are let off (the doors fully open at the station, or the ride no
// longer runs), before its seats are emptied; the guests' code connects it.
extern void (*g_pVehicleRidersArrive)(Entity& car);
// Called for each car of a crashed train before its seats are emptied: its
// riders died when struck (the car took the blow), else they are rescued.
extern void (*g_pVehicleRidersCrash)(Entity& car, bool struck);
// A ride of this type holds one guest at a time in its place (the ride's
// occupant fields) instead of carrying riders in its car.
constexpr uint8_t kOccupantRideType = 21;
// Called when the occupant of a ride of type 21 has had its 48 steps; the
// guests' code connects it to move the guest on.
extern void (*g_pRideOccupantLeaves)(int ride, uint16_t person);
// ---- Tests, measurements, breakdowns ----------------------------------------------------------

// The first car of a train under test entered a piece (called by the motion).
void RideMeasurementPieceEntered(int ride, Entity& head, int trackType, bool chain);

// Breakdown kinds (RideRecord::breakdownKind) and their status texts, and
// what each does to the cars (our own rules; a broken ride lets no train
// leave its station and no guest board):
constexpr uint8_t kBreakdownSafetyCutOut = 0;   // every train stops where it is, its riders aboard
constexpr uint8_t kBreakdownRestraintsStuck = 1; // at the station the doors open, the riders cannot get off
constexpr uint8_t kBreakdownDoorsStuck = 2;     // at the station the doors stay shut, the riders inside
constexpr uint8_t kBreakdownVehicleFault = 3;   // one train stops where it is; the others stop behind it
// One train's brakes fail: it runs through brakes, blocks and its station,
// and crashes into a train it runs into (a shuttle, into the buffers at
// speed). A flat ride has no brakes to fail.
constexpr uint8_t kBreakdownBrakesFailure = 4;
constexpr uint8_t kBreakdownKindCount = 5;
constexpr uint8_t kBreakdownNone = 255;
constexpr uint16_t kTextBreakdownFirst = 111; // + kind: the breakdown's name
constexpr uint16_t kTextMechanicStatusFirst = 107; // + status - kMechanicCalled: waiting, on the way, fixing, inspecting
constexpr uint16_t kTextNewsBrokenDown = 190;
constexpr uint16_t kTextNewsCrashed = 191;
constexpr uint16_t kTextNewsFixed = 193;
constexpr uint16_t kTextNewsInspection = 192;

// Mechanic status (RideRecord::mechanicStatus), which the staff's code advances.
constexpr uint8_t kMechanicNone = 0;
constexpr uint8_t kMechanicCalled = 1;   // broken down, waiting for a mechanic
constexpr uint8_t kMechanicHeading = 2;  // a mechanic is on the way (mechanicEntity)
constexpr uint8_t kMechanicFixing = 3;
constexpr uint8_t kMechanicInspecting = 4;

// Breaks the ride down with the kind (news, flags, mechanic called); a
// vehicle fault or a brakes failure takes one of its trains (a moving one
// when it has one).
void RideBreakDown(int ride, uint8_t kind);
// The kinds a ride can break down with: a flat ride's cars have no brakes to fail.
int RideBreakdownKinds(const RideRecord& ride);
// A mechanic has fixed the ride: running again, reliability partly restored.
void RideFixBreakdown(int ride);
// A mechanic has inspected the ride: its inspection timer restarts and a
// pending breakdown is cleared.
void RideInspect(int ride);
// Whole minutes of play since the ride's last inspection; 255 beyond four hours.
uint8_t RideMinutesSinceInspection(const RideRecord& ride);

// A ride's test results as the ride window shows them.
struct RideTestFigures {
    uint16_t maxSpeed;            // in the units speeds are shown in (RideSpeedShown)
    uint16_t averageSpeed;
    uint16_t rideTime[4];         // seconds by station; 0 none
    uint16_t rideLength[4];       // the whole part of each station's length; 0 none
    uint16_t airTime;             // hundredths of a second
    uint8_t drops;                // 0-63
    float highestDrop;            // metres (RideDropMetres)
    uint8_t inversions;           // 0-31 (holes for the mini golf)
};
void RideGetTestFigures(const RideRecord& ride, RideTestFigures* out);
// The live test record of a ride; null when it has none.
const RideMeasurement* RideFindMeasurement(int ride);

// ---- Implementation of the template above --------------------------------------------------

Entity* VehicleNextCar(const Entity& car);

template <typename Visit>
void VehicleTrainForEach(Entity* head, Visit visit)
{
    for (int guard = 0; head != nullptr && guard < 64; ++guard) {
        Entity* next = VehicleNextCar(*head);
        visit(*head);
        head = next;
    }
}
