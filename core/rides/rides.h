// Ride management: the ride records and what is done to them (creation,
// settings, resets and load repairs, the dated updates), the ride types'
// tables as other modules read them, and the loaded ride objects.
//
// Index: per-tick updates; dated work; ride types; ride objects; resets and
// load repairs; one ride; commands (ride_commands.cpp); the ratings scan
// (ride_scan.cpp); the seams to the track module.
#pragma once

#include <array>
#include <cstdint>

#include "core/base/game_command.h"
#include "core/rides/items.h"
#include "core/rides/ride_object.h"
#include "core/rides/ride_record.h"
#include "core/rides/ride_types.h"

// ---- Per-tick updates ---------------------------------------------------------------

void RideReliabilityUpdate();  // once per unpaused tick: breakdowns, inspections, reliability
void RideScanUpdate();         // once per unpaused tick: the incremental scan and rating
void RideMeasurementsUpdate(); // once per unpaused tick: the 8 live test records

// The records in use, listed once a tick for the tick's loops over the rides
// (the guests' open rides, the trains, reliability, measurements), which
// would otherwise each read a line of all 255 records. While the list is held
// a ride made (InitialiseRide, the one place a free record becomes a ride)
// joins it at once and one freed is passed over, so a loop visits what a
// loop over every record would; without it every record is read.
void RidesInUseList();                 // at the start of the tick's loops
void RidesInUseDrop();                 // after the last of them
void RidesInUseNoteMade(int index);    // from InitialiseRide
int RideNextInUse(int from);           // the first ride record in use from index `from` on; kRideCapacity: none

// ---- The rides' dated work, driven by the date ------------------------------------------

void RidesWeeklyUpdate();
void RidesWeeklyClear();       // clears the weekly customer count of every ride
void RidesHalfMonthlyUpdate(); // dated values and the twice-monthly countdown

// ---- Ride types -------------------------------------------------------------------------

constexpr uint32_t kRideTypeFlagsGuestLimitDouble = 0x10000200; // both: counts double under the guest limit
constexpr uint32_t kRideTypeFlagsFlatSet = 1u << 19;             // the flat-ride set of track tables

uint16_t RideTypeFlagWord(int rideType);     // bits 1, 7, 8, 9 keep a type out of ride campaigns
uint8_t RideTypeGuestCapacity(int rideType); // guests the type adds to the park's capacity
uint32_t RideTypeFlagsGet(int rideType);     // the type's 32-bit flag word
bool RideTypeIsStall(int rideType);          // bit 7 of the type's first flag byte
bool RideTypeIsThrill(int rideType);         // bit 4 of the type's second flag byte
// 1 shops and stalls, 2 facilities, 0 every other ride type.
uint8_t RideTypeClass(int rideType);
// A flat ride's cars are its trains, one car each, as many as its object's
// car counts give (its number of trains); every other ride runs trains of
// the object's cars.
bool RideTypeCarsAreTrains(int rideType);
// Copies the type's two default values (the track feature words it can build
// and draw) into the park's per-ride-type values, when the type is invented.
void RideTypeCopyDefaultValues(int rideType);

// The colours a new ride gets (colour ramps 0-31), which the ride picker's
// previews show too.
struct NewRideColours {
    uint8_t trackMain, trackAdditional, trackSupports, vehicleBody, vehicleTrim, vehicleTertiary;
};
constexpr NewRideColours kNewRideColours = {7, 0, 24, 18, 2, 2};

// ---- Loaded ride objects (object type 0), by slot -----------------------------------------

constexpr uint8_t kRideObjectNone = 255; // ride type, category, item or slot: none
constexpr int kRideObjectSlots = 128;

void RideObjectListsReset(); // the 91 lists of ride objects by ride type, all empty
// The slots of the loaded ride objects serving the type, ended by 255.
const uint8_t* RideTypeObjectList(int rideType);
bool RideObjectIsLoaded(int slot);
const RideObjectData* RideObjectGet(int slot);   // null when not loaded
// The loaded object's own picture (the ride picker's), for the first ride type it names.
uint32_t RideObjectPreviewImage(const RideObjectData& object);
uint32_t RideObjectFlags(int slot);              // the flag word; 0 when not loaded
uint8_t RideObjectRideType(int slot, int which); // which 0-2
uint8_t RideObjectCategory(int slot, int which); // which 0-1
uint8_t RideObjectSoldItem(int objectSlot);      // the item the ride object sells; 255 none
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
void RideApplyVehicleMinimums();  // each ride's cars per train raised to its vehicle object's minimum

// ---- One ride -------------------------------------------------------------------------------

RideRecord* RideGet(int ride); // null when out of range or free
// The train limit (one per station piece, at most 32; needs a station) and
// the car range of the vehicle object (a flat ride: the object's car limit
// and one car a train); refreshes the ride's screens on a change.
void RideUpdateMaxTrains(int ride);
// 1 when the type needs no entrances or every station has both; else 0 with
// error 1146 (no entrance) or 1147 (no exit).
int RideCheckEntrancesAndExits(int ride);
// Whether the ride has been built: a station (a flat ride's square, a stall's
// one piece, a coaster's platform), or for a maze at least one tile. A ride
// without one has nothing to open and is refused with kTextRideNotBuilt.
bool RideHasStation(const RideRecord& ride);
// Whether an entrance or exit on the tile at (x, y), facing `direction` (0-3,
// its element direction), opens onto the side of station `station` of the ride
// where guests and mechanics can step between it and the platform: the tile
// beside the platform's long side facing it, or beside a one-tile station's
// block that opens that way (construction_entrances.cpp).
bool RideEntranceFacesStation(int ride, int station, int32_t x, int32_t y, int direction);
void RideInvalidateTestResults(int ride);
void RideRemoveTrains(int ride);
// The stations' running state: no queue head, no queue and no queue time.
void RideStationsReset(int ride);
void RideRefreshOperatingSettings(int ride);
int RideFindNearest(int32_t x, int32_t y, int32_t z); // a ride index, or 255
void RideGetStatusText(int ride, uint16_t* textId, uint32_t* argument);
// The ride's value from its ratings (0xFFFF when not rated).
uint16_t RideComputeValue(const RideRecord& ride);

// ---- Commands (ride_commands.cpp) -------------------------------------------------------------

constexpr uint16_t kTextTooManyRides = 987;
constexpr uint16_t kTextCannotCreateRide = 988;
constexpr uint16_t kTextNoEntrance = 1146;
constexpr uint16_t kTextNoExit = 1147;
constexpr uint16_t kTextEntranceMustFaceStation = 3490;
constexpr uint16_t kTextRideNotBuilt = 3485;
constexpr uint16_t kTextBrokenDown = 1796;
constexpr uint16_t kTextCannotChange = 3359;
// The titles of a refused status change, by the status asked for: the
// command leaves the title to its caller, and a refusal told under the last
// command's title ("Can't build this here") says nothing of what was refused.
constexpr uint16_t kTextCannotCloseRide = 1007;
constexpr uint16_t kTextCannotTestRide = 1008;
constexpr uint16_t kTextCannotOpenRide = 1009;
uint16_t RideStatusErrorTitle(int status);

// Settings of command 0.
enum RideAppearanceSetting : int {
    kRideAppearanceTrackMain = 0,       // value colour, index colour scheme 0-3
    kRideAppearanceTrackAdditional = 1,
    kRideAppearanceVehicleBody = 2,     // index train 0-31
    kRideAppearanceVehicleTrim = 3,
    kRideAppearanceTrackSupports = 4,   // also the maze's style
    kRideAppearanceVehicleColourMode = 5,
    kRideAppearanceEntranceStyle = 6,
    kRideAppearanceVehicleTertiary = 7,
};
// Settings of command 9.
enum RideVehicleSetting : int { kRideVehicleTrains = 0, kRideVehicleCars = 1, kRideVehicleObject = 2 };
// Settings of command 11.
enum RideOperatingSetting : int {
    kRideOperatingMode = 0,
    kRideOperatingDepartureFlags = 1,
    kRideOperatingMinWait = 2,
    kRideOperatingMaxWait = 3,
    kRideOperatingOption = 4,
    kRideOperatingInspection = 5,
    kRideOperatingMusic = 6,
    kRideOperatingMusicStyle = 7,
    kRideOperatingLiftSpeed = 8,
    kRideOperatingCircuits = 9,
};
// The choices of the settings above.
constexpr int kRideInspectionIntervals = 7; // 10, 20, 30, 45, 60, 120 minutes, never
constexpr int kRideMusicStyles = 24;        // the styles a ride may be given
constexpr int kRideStationStyles = 12;      // entrance styles
constexpr int kRideColourModeCount = 3;     // one colour, by train, by car
constexpr int kRideMazeStyles = 4;          // a maze's style, kept as its supports colour
constexpr int kRideLoadKinds = 5;           // the departure flags' three low bits
constexpr int kRidePriceMaximum = 200;      // tenths: the highest price the price command takes
constexpr int kRideColourSchemes = 4;
constexpr uint8_t kRideStatusClosed = 0;
constexpr uint8_t kRideStatusOpen = 1;
constexpr uint8_t kRideStatusTesting = 2;

// 0: x, y 0; a ride; b setting; c value; d colour scheme or train.
void GameCommandRideSetAppearance(int32_t x, int32_t y, GameCommandFlags flags, int32_t ride, int32_t setting,
                                  int32_t value, int32_t index, int32_t* cost, int32_t*, int32_t*);
// 6: a ride type; b ride object slot or 255; the new ride's index in extra1.
void GameCommandCreateRide(int32_t x, int32_t y, GameCommandFlags flags, int32_t rideType, int32_t objectSlot,
                           int32_t, int32_t, int32_t* cost, int32_t* rideIndex, int32_t*);
// 7: a ride.
void GameCommandDemolishRide(int32_t x, int32_t y, GameCommandFlags flags, int32_t ride, int32_t, int32_t, int32_t,
                             int32_t* cost, int32_t*, int32_t*);
// 8: a ride; b status 0 closed, 1 open, 2 testing.
void GameCommandSetRideStatus(int32_t x, int32_t y, GameCommandFlags flags, int32_t ride, int32_t status, int32_t,
                              int32_t, int32_t* cost, int32_t*, int32_t*);
// 9: a ride; b setting; c value.
void GameCommandRideSetVehicles(int32_t x, int32_t y, GameCommandFlags flags, int32_t ride, int32_t setting,
                                int32_t value, int32_t, int32_t* cost, int32_t*, int32_t*);
// 11: a ride; b setting; c value.
void GameCommandRideSetOperating(int32_t x, int32_t y, GameCommandFlags flags, int32_t ride, int32_t setting,
                                 int32_t value, int32_t, int32_t* cost, int32_t*, int32_t*);
// 21: a ride; b 0 price, 1 secondary price; c the price in tenths. An item
// sold at one price throughout the park takes the price at every ride that
// sells it.
void GameCommandSetRidePrice(int32_t x, int32_t y, GameCommandFlags flags, int32_t ride, int32_t which,
                             int32_t price, int32_t, int32_t* cost, int32_t*, int32_t*);

// Prices throughout the park: a ride's price lives in its record; an item
// whose bit is set in the park's two item-flag words sells at one price at
// every ride that sells it. The on-ride photos (items 3, 32, 33 and 34) share
// one price and their bits go together.
bool RideItemPricedThroughoutPark(uint8_t item);
// The item-flag words with the item's bits (a photo's: all four) set or cleared.
void RideItemPriceFlagsWith(uint8_t item, bool throughoutPark, uint32_t words[2]);

// A ride through command 6 (error title 988); object 255 takes the first
// usable object of the type. The new ride's index, or 255 when refused.
int RideCreate(int objectSlot, int rideType);

// ---- The ratings scan (ride_scan.cpp) ------------------------------------------------------

// The scan's state and counters are the park's (RideScanState in
// ride_record.h, g_RideRatingsScanCounters in core/park_state.h).

using RideRatingFunction = void (*)(RideRecord& ride);
extern const std::array<RideRatingFunction, kRideTypeTotal> RideRatingsTable; // null: never rated

void RideCheckOperatingLimits(RideRecord& ride);
void RideComputeUpkeep(RideRecord& ride);
void RatingsCutExcitementByIntensity(uint32_t& excitement, uint32_t intensity);
void RatingsApplyVehicleModifiers(const RideRecord& ride, uint32_t& excitement, uint32_t& intensity,
                                  uint32_t& nausea);
void RideComputeShelteredEighths(const RideRecord& ride);
extern uint8_t g_uShelteredEighths;
extern uint8_t g_uShelteredEighthsMeasured;
// The whole scan of one ride at once (tests and tools): counters, rating, limits, value.
void RideScanWhole(int ride);

// The circuit checks the status command runs before a ride opens or tests:
// true when they pass (else the error text is set).
bool RideTrackCircuitChecks(int ride);
