// The data of a ride object (object type 0): a ride, vehicle or stall that
// the player can build. The fixed part, then three string tables (name,
// description, capacity text), then the image table: three preview images
// (one per ride type of the object) and the vehicle's images from index 3.
#pragma once

#include <cstddef>
#include <cstdint>

struct RideObjectData {
    uint16_t nameStringId;        // 0: set on load
    uint16_t descriptionStringId; // 2: set on load
    uint16_t capacityStringId;    // 4: set on load
    uint8_t reserved6[2];
    uint8_t flags[4];             // 8: 32-bit, kRideObjectFlag... (byte 9 holds bits 8-15)
    uint8_t rideTypes[3];         // 12: 255 none
    uint8_t minCarsPerTrain;      // 15: raised to after a load
    uint8_t maxCarsPerTrain;      // 16
    uint8_t defaultCarsPerTrain;  // 17
    uint8_t reserved18[2];
    uint8_t trackFeatures[2][4];  // 20: two 32-bit words, ANDed with the researched features
    uint8_t heightLimit;          // 28: track height limit in 16-unit steps; 0 = the ride type's
    uint8_t soldItem;             // 29: 255 none
    uint8_t secondaryItem;        // 30: 255 none
    uint8_t reserved31;
    uint8_t imageBase[4];         // 32: first image id of the object, set on load
    uint8_t reserved36[14];
    uint8_t vehicleImageBase[4];  // 50: first image of the first vehicle (imageBase + 3), set on load
    uint8_t vehicleFlags[2];      // 54: 16-bit; bit 0 the vehicle has images, bit 1 also upright ones
    uint8_t carSpacing;           // 56: map units from one car to the next; 0 = 24
    uint8_t carSeats;             // 57: riders per car; 0 = 2
    uint8_t carTypeFlags;         // 58: bit 0 doubles the velocity term of the running sound
    uint8_t carArm;               // 59: map units up a hanging car's arm to its rail; 0 = the car rides on its track
    uint8_t carWeight[2];         // 60: 16-bit weight of one car, for the sound priority; 0 = 200
    uint8_t reserved62[372];
    uint8_t excitementModifier;   // 434: the ratings add (rating x modifier) >> 7
    uint8_t intensityModifier;    // 435
    uint8_t nauseaModifier;       // 436
    uint8_t reserved437[9];
    uint8_t categories[2];        // 446: research categories; 255 none
};
static_assert(sizeof(RideObjectData) == 448);
static_assert(offsetof(RideObjectData, flags) == 8);
static_assert(offsetof(RideObjectData, rideTypes) == 12);
static_assert(offsetof(RideObjectData, minCarsPerTrain) == 15);
static_assert(offsetof(RideObjectData, vehicleImageBase) == 50);
static_assert(offsetof(RideObjectData, excitementModifier) == 434);
static_assert(offsetof(RideObjectData, categories) == 446);

// Flag word bits.
constexpr uint32_t kRideObjectFlagCovered = 0x0400;         // byte 9 bit 2: the vehicles are covered
constexpr uint32_t kRideObjectFlagLimitedAirtime = 0x0800;  // byte 9 bit 3: the airtime bonus is limited
constexpr uint32_t kRideObjectFlagOwnName = 0x1000;         // byte 9 bit 4: named after the object, not its type
constexpr uint32_t kRideObjectFlagSeparate = 0x2000;        // byte 9 bit 5: invented alone, own designs only
constexpr uint32_t kRideObjectFlagNoDoorWall = 0x10000;     // byte 10 bit 0: no door wall across the track

// A car's seats, and the seat rows its art draws them in (two riders a row).
constexpr uint8_t kRideDefaultCarSeats = 2; // an object that gives none
constexpr int kRideCarSeatsMost = 16;       // a car's record keeps 16 seats and 16 rider colours
constexpr int kRideCarSeatsPerRow = 2;
constexpr int kRideCarRowsMost = 4;
inline int RideObjectCarSeats(const RideObjectData& object)
{
    return object.carSeats != 0 ? object.carSeats : kRideDefaultCarSeats;
}
inline int RideObjectCarRows(const RideObjectData& object)
{
    const int rows = (RideObjectCarSeats(object) + kRideCarSeatsPerRow - 1) / kRideCarSeatsPerRow;
    return rows < kRideCarRowsMost ? rows : kRideCarRowsMost;
}

constexpr uint16_t kRideVehicleFlagHasImages = 0x0001;
// The vehicle's images go on after its riders' with the car standing on end
// (climbing and falling straight up and down), as the first ones do: the car
// at each heading, then each seat row's riders.
constexpr uint16_t kRideVehicleFlagVerticalImages = 0x0002;
constexpr uint32_t kRideVehicleHeadings = 32;         // images of one attitude, one per heading
constexpr uint32_t kRideVehicleAttitudes = 8;         // the first images' attitudes
constexpr uint32_t kRideVehicleVerticalAttitudes = 2; // on end: climbing, falling
constexpr uint32_t kRideObjectPreviewImages = 3; // the images before the vehicle's
constexpr uint8_t kRideObjectModifierLimit = 75; // excitement and intensity at most, nausea below 76
