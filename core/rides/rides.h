// Ride management: the per-tick ride updates, and what other modules read of
// the ride types and of the loaded ride objects.
#pragma once

#include <cstdint>

void RideReliabilityUpdate();  // once per unpaused tick: breakdowns, inspections, reliability
void RideScanUpdate();         // once per unpaused tick: the incremental scan and rating
void RideMeasurementsUpdate(); // once per unpaused tick: the 8 live test records

// The rides' dated work, driven by the date.
void RidesWeeklyUpdate();
void RidesWeeklyClear();       // clears one weekly counter of every ride
void RidesHalfMonthlyUpdate(); // dated values and the twice-monthly countdown

// Ride-type and ride-object data the marketing window reads.
uint16_t RideTypeFlagWord(int rideType);    // bits 1, 7, 8, 9 keep a type out of ride campaigns
uint8_t RideObjectSoldItem(int objectSlot); // the item the ride object sells; 255 none
// ---- Ride types -------------------------------------------------------------------

constexpr uint32_t kRideTypeFlagsGuestLimitDouble = 0x10000200; // both: counts double under the guest limit

uint8_t RideTypeGuestCapacity(int rideType); // guests the type adds to the park's capacity
uint32_t RideTypeFlagsGet(int rideType);     // the type's 32-bit flag word
bool RideTypeIsStall(int rideType);          // bit 7 of the type's first flag byte
bool RideTypeIsThrill(int rideType);         // bit 4 of the type's second flag byte
// Copies the type's two default values (and those of a type that shares
// them) into the park's per-ride-type values, when the type is invented.
void RideTypeCopyDefaultValues(int rideType);

// ---- Loaded ride objects (object type 0), by slot -----------------------------------

constexpr uint32_t kRideObjectFlagOwnName = 0x1000;  // named after the object, not its ride type
constexpr uint32_t kRideObjectFlagSeparate = 0x2000; // invented alone, not with its ride type's others
constexpr uint8_t kRideObjectNone = 255;             // ride type, category or item: none

void RideObjectListsReset(); // the 91 lists of ride objects by ride type, all empty
bool RideObjectIsLoaded(int slot);
uint32_t RideObjectFlags(int slot);              // the flag word; 0 when not loaded
uint8_t RideObjectRideType(int slot, int which); // which 0-2
uint8_t RideObjectCategory(int slot, int which); // which 0-1
// Height units that the ride's supports may span: the ride object's limit, or
// the ride type's default when the object gives none.
int RideMaxSupportHeight(int ride);

// ---- Resets and load repairs ----------------------------------------------------------

void RideResetAll();              // every ride record and measurement record free
// Marks every track element and tracked ride as prebuilt when the objective
// is to finish the park's rides (kind 9), and clears the mark otherwise.
void ParkMarkPrebuiltRides();
void RideQueueCountsRebuild();    // the per-station queue counts from the persons queuing or leaving
void RideModuleReset();           // the ride module's scratch state
void RideScenarioDateReset();     // scenario start: every ride's date word less the month counter
void RideCheckOptionsAfterLoad(); // modes and music brought back to what this build offers
void RideApplyVehicleMinimums();  // each ride's setting raised to its vehicle object's minimum
// 1 shops and stalls, 2 facilities, 0 every other ride type.
uint8_t RideTypeClass(int rideType);
