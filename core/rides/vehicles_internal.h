// What the vehicle files share: the car's place on its motion path, the
// piece lookups and the constants of the motion.
#pragma once

#include <cstdint>

#include "core/rides/motion_data.h"

struct Entity;
struct MapElement;
struct RideRecord;

// Speeds are 16.16 map units per tick.
constexpr int32_t kVehicleGravity = 0x1800;         // acceleration on a vertical drop, per tick
constexpr int32_t kVehicleMinimumSpeed = 0x8000;    // trains never stall or roll back
constexpr int32_t kVehicleMaximumSpeed = 0xC0000;   // 12 units per tick
constexpr int32_t kVehicleStationSpeed = 0x10000;   // through and into stations
constexpr int32_t kVehicleLaunchSpeed = 0x14000;    // leaving a station
constexpr int32_t kVehicleBlockBrakeSpeed = 0x18000;
constexpr int32_t kVehicleBrakeSpeed = 0x20000;      // brakes (track type 99)
constexpr int32_t kVehicleCrashSpeed = 0x18000;      // off the end of open track faster than this
constexpr int32_t kVehicleChainSpeedStep = 0x4000;  // per unit of the ride's lift hill speed
constexpr int kVehicleDefaultCarSpacing = 24;
constexpr int kVehicleDefaultSeats = 2;
constexpr uint16_t kVehicleDefaultWeight = 200;
constexpr int16_t kVehicleBlockNone = -0x8000;
constexpr uint8_t kVehicleSoundRolling = 1;        // sound id of a train rolling on its track
constexpr uint8_t kVehicleSoundScream = 59;        // riders screaming; the sound code clears it when it ends
constexpr int kVehicleScreamPitch = -16;           // a first car pitched this far down makes its riders scream

// The motion path of a track type and its entry count.
struct VehiclePath {
    const MotionEntry* entries;
    int count;
};
VehiclePath VehiclePathOf(int trackType);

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

// Block pieces: their byte 1 bit 5 marks the block section after them held.
bool VehicleIsBlockPiece(const MapElement& element);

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

// The ride's test begins with the train whose first car is head: the
// measured values are cleared and a measurement record taken.
void RideTestBegin(int ride, Entity& head);

// Adds a news item about the ride (its name as the text's argument).
void RideNews(int ride, uint16_t text);

// Sine of an angle in 256ths of a turn, scaled by 16,384.
int32_t VehicleSine(int angle);

bool RideIsFlat(const RideRecord& ride);
// Rides that run vehicles: not shops, stalls, facilities or mazes.
bool RideHasVehicles(const RideRecord& ride);
constexpr uint8_t kMazeRideType = 20;

// The per-tick animations some ride types keep in their record: the station
// gate phase of ride type 18 and the occupant of ride type 21.
void RideAnimationsUpdate(int ride, RideRecord& record);
