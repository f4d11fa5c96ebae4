// What ride management knows of each of the 91 ride types beyond the track
// tables: its class (ride, shop or facility), the guests it adds to the
// park's capacity, its flag bytes, its place in the display order, its
// prices, its lift hill speeds, its operating modes and the track features
// it can build and draw.
#pragma once

#include <cstdint>

constexpr int kRideTypeTotal = 91;

// The class byte: rides, shops and stalls, facilities.
constexpr uint8_t kRideClassRide = 0;
constexpr uint8_t kRideClassShop = 1;
constexpr uint8_t kRideClassFacility = 2;

// What a shop or facility offers, for the park map's colours.
enum class RideStallKind : uint8_t { None, Food, Drink, Souvenir, Information, Toilets, CashMachine, FirstAid };

// First flag byte.
constexpr uint8_t kRideTypeFlag0Stall = 0x80;        // a shop or stall
constexpr uint8_t kRideTypeFlag0Designer = 0x01;     // offered in the track designer
// Second flag byte.
constexpr uint8_t kRideTypeFlag1Thrill = 0x10;       // counted as a thrill ride by the awards
// The 16-bit flag word (kCampaignRideTypeExcluded = 0x382 tests bits 1, 7, 8, 9).
constexpr uint16_t kRideTypeWordUnused = 0x0002;     // a type no ride object serves
constexpr uint16_t kRideTypeWordShop = 0x0080;
constexpr uint16_t kRideTypeWordFacility = 0x0100;

// Operating modes (the ride's operating mode byte).
constexpr uint8_t kRideModeNormal = 0;             // flat rides, shops and facilities
constexpr uint8_t kRideModeCircuit = 1;            // trains go round and round
constexpr uint8_t kRideModeInclineShuttle = 2;     // launched up a reverse incline and back
constexpr uint8_t kRideModePoweredShuttle = 3;     // powered launch through the station, option = launch speed
constexpr uint8_t kRideModeShuttle = 4;            // there and back between two stations
constexpr uint8_t kRideModeUpwardLaunch = 6;       // launched out of the station and back, option = launch speed
constexpr uint8_t kRideModeLaps = 12;              // option = laps (go-karts)
constexpr uint8_t kRideModeSwing = 14;             // option = swings
constexpr uint8_t kRideModeRotations = 16;         // option = rotations, forward then backward
constexpr uint8_t kRideModeForwardRotations = 17;  // option = rotations
constexpr uint8_t kRideModeBackwardRotations = 18; // option = rotations
constexpr uint8_t kRideModeLinearLaunch = 23;      // linear motors, option = launch speed
constexpr uint8_t kRideModeCircuitBlocks = 34;     // circuit with block brakes (a track type 216 piece exists)
constexpr uint8_t kRideModePoweredLaunch = 35;     // powered launch on a circuit
constexpr uint8_t kRideModePoweredLaunchBlocks = 36;

struct RideTypeRow {
    uint8_t rideClass;       // kRideClass...
    RideStallKind stall;
    uint8_t guestCapacity;   // guests the type adds to the park's capacity
    uint8_t flags0;
    uint8_t flags1;
    uint16_t flagWord;
    uint16_t priceFactor;    // price of the ride relative to 256
    uint8_t defaultMode;
    uint64_t modes;          // bit m: mode m is offered
    uint16_t defaultPrice;   // tenths: a new ride's price, unless its item has one price throughout the park
    uint16_t defaultSecondaryPrice;
};

const RideTypeRow& RideTypeRowGet(int rideType); // a neutral row outside 0-90

// Lift hill chain speeds: byte 0 the default, 1 the lowest, 2 the highest,
// 3 the speed of a lift that is not a chain (cable lifts, powered trains).
struct RideTypeLiftSpeeds {
    uint8_t defaultSpeed;
    uint8_t lowest;
    uint8_t highest;
    uint8_t poweredSpeed;
};
const RideTypeLiftSpeeds& RideTypeLiftSpeedsGet(int rideType);

// The ride types in the order the new-ride lists show them, ended by 255.
extern const uint8_t kRideTypeDisplayOrder[kRideTypeTotal + 1];

// The two track feature words a ride type can build and draw: the defaults
// research copies into the park's per-ride-type values when it invents the
// type (0 outside 0-90).
uint32_t RideTypeDefaultFeatures(int rideType, int word);

bool RideTypeIsShopOrFacility(int rideType);
bool RideTypeNeedsEntrances(int rideType); // rides have entrances and exits; shops and facilities none
bool RideTypeOffersMode(int rideType, int mode);
bool RideTypeAllowedInDesigner(int rideType);
uint16_t RideTypePriceFactor(int rideType);
