// The 608-byte ride record (255 of them in the park state block) and the
// live measurement record of a ride under test (8 of them), laid out as they
// are saved.
//
// Places fixed by the record format: type 0, objectIndex 1, vehicleColourMode
// 5, vehicleColours 6-69, stationStarts 82, stationEntrances 106,
// stationExits 114, trainVehicles 134-197, bytes 199 and 200, the occupant
// fields 349, 350, 366 and 374, bytes 396 and 428, the track colours 444,
// 448 and 452, stationStyle 457 and lifecycleFlags 464; of the measurement
// record, the free marker in its first byte.
// Places that are our own choice: every other field (secondaryPrice to
// music at 520-529 came with ride management, customersPerHour and
// totalProfit at 530-535 with the income figures). The meanings given to
// bytes 199, 396 and 428 (only their places and the tests made on them are
// fixed) are ours too. The ride's "length value" that the park's guest limit
// reads is station 0's stationLength.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kRideCapacity = 255;
constexpr uint8_t kRideTypeNull = 255;    // type of a free record
constexpr uint16_t kRideTileNull = 0xFFFF; // no tile in a packed tile field
constexpr size_t kRideStationCount = 4;
constexpr size_t kRideTrainCount = 32;

// Packed tile fields hold tile x in the low byte and tile y in the high byte.
constexpr uint16_t RidePackTile(int tileX, int tileY) { return static_cast<uint16_t>((tileX & 0xFF) | (tileY & 0xFF) << 8); }

// Lifecycle flag bits named by their users.
constexpr uint32_t kRideFlagHasVehicles = 1u << 0;
constexpr uint32_t kRideFlagTested = 1u << 1;
constexpr uint32_t kRideFlagTestResults = 1u << 2;
constexpr uint32_t kRideFlagBrokenDown = 1u << 7;
constexpr uint32_t kRideFlagNotCounted = 1u << 10; // left out of the guest arrival counts and the awards
constexpr uint32_t kRideFlagPrebuilt = 1u << 15;
constexpr uint32_t kRideFlagFromDesign = 1u << 18;

struct VehicleColour {
    uint8_t body;
    uint8_t trim;
};

struct RideRecord {
    uint8_t type;                         // 0: ride type 0-90; 255 = free record
    uint8_t objectIndex;                  // 1: loaded ride object slot (object type 0); 255 none
    uint8_t operatingMode;                // 2
    uint8_t musicStyle;                   // 3: music selection
    uint8_t reserved4;
    uint8_t vehicleColourMode;            // 5: bits 0-1; 1 = one colour pair per train
    VehicleColour vehicleColours[32];     // 6: one pair per train
    uint8_t status;                       // 70: 0 closed, 1 open; other values the ride code's
    uint8_t reserved71;
    uint16_t name;                        // 72: text id
    uint16_t nameArguments[2];            // 74
    uint16_t trackOrigin;                 // 78: tile x + 256 x tile y; 0xFFFF none
    uint16_t referenceTile;               // 80: the tile the nearest-ride search measures from
    uint16_t stationStarts[4];            // 82: packed tile; 0xFFFF no station
    uint8_t stationHeights[4];            // 90: steps of 8 units
    uint8_t stationLengths[4];            // 94: pieces
    uint8_t stationCreated[4];            // 98: 1 once the station is created
    uint16_t specialPieceTile;            // 102: tile of the ride's track type 123 piece
    uint8_t specialPieceHeight;           // 104: its base height
    uint8_t stationCount;                 // 105
    uint16_t stationEntrances[4];         // 106: packed tile; 0xFFFF none
    uint16_t stationExits[4];             // 114: packed tile; 0xFFFF none
    uint16_t stationQueueHeads[4];        // 122: entity index; 0xFFFF none
    uint16_t shuttleStartTile;            // 130
    uint16_t shuttleEndTile;              // 132
    uint16_t trainVehicles[32];           // 134: first car of each train; 0xFFFF none
    uint8_t departureFlags;               // 198: bit 5 read by the ratings
    uint8_t trainCountLimited;            // 199: not 0: only the first trainCount trains run
    uint8_t trainCount;                   // 200: trains running
    uint8_t carsPerTrain;                 // 201
    uint8_t requestedTrainCount;          // 202
    uint8_t requestedCarsPerTrain;        // 203
    uint8_t maxTrains;                    // 204
    uint8_t minCarsPerTrain;              // 205
    uint8_t maxCarsPerTrain;              // 206
    uint8_t minWaitingTime;               // 207: seconds
    uint8_t maxWaitingTime;               // 208: seconds
    uint8_t operationOption;              // 209: the operating mode's setting
    uint8_t liftHillSpeed;                // 210: chain speed
    uint8_t circuits;                     // 211: at least 1
    uint8_t shuttleStartHeight;           // 212
    uint8_t shuttleEndHeight;             // 213
    uint16_t stationQueueLengths[4];      // 214: persons queuing
    uint16_t stationQueueTimes[4];        // 222
    uint16_t stationPersonCounts[4];      // 230: queuing or leaving persons, recounted after a load
    uint16_t stationTimes[4];             // 238: seconds of the stretch from the station to the next
    uint8_t reserved246[2];
    uint32_t stationLength[4];            // 248: 16.16 metres (ride_scale.h) of that stretch
    int32_t maxSpeed;                     // 264: 16.16 metres a second; the ratings read it unsigned
    int32_t averageSpeed;                 // 268: 16.16
    int16_t maxPositiveVerticalG;         // 272: hundredths of g
    int16_t maxNegativeVerticalG;         // 274
    int16_t maxLateralG;                  // 276
    uint16_t flatTurns;                   // 278: packed counts of turning runs
    uint16_t bankedTurns;                 // 280
    uint16_t slopedTurns;                 // 282
    uint8_t inversions;                   // 284: bits 0-4 count (max 31), 5-7 sheltered eighths
    uint8_t specialElements;              // 285: bits 0-4 count (max 31), 5-7 flags
    uint8_t drops;                        // 286: bits 0-5 drops (max 63), 6-7 lifts (max 3)
    uint8_t highestDropHeight;            // 287
    uint32_t shelteredLength;             // 288: 16.16 metres
    uint16_t shelteredWord;               // 292: seconds of the longest sheltered section, at most 30
    uint8_t shelteredSections;            // 294: bits 0-4 count, 5-6 flags
    uint8_t reserved295;
    uint16_t airTime;                     // 296: samples with vertical acceleration of 0 or less
    int16_t designStatistic;              // 298: copied into track designs: depth below the station, 8-unit steps
    uint16_t excitement;                  // 300: hundredths; 0xFFFF not rated
    uint16_t intensity;                   // 302
    uint16_t nausea;                      // 304
    uint16_t value;                       // 306: 0xFFFF none
    uint16_t price;                       // 308: tenths of the currency unit
    uint16_t upkeep;                      // 310: running cost; 0xFFFF none
    uint16_t reliability;                 // 312: percent x 256
    uint8_t unreliabilityFactor;          // 314
    uint8_t downtime;                     // 315: percent
    uint8_t popularity;                   // 316: 255 none
    uint8_t satisfaction;                 // 317: 255 none
    uint16_t favouriteCount;              // 318: guests whose favourite it is
    int32_t profit;                       // 320: tenths; 0x80000000 none
    uint16_t buildMonth;                  // 324: month counter when built
    uint16_t dateWord;                    // 326: a month counter, rebased at scenario start
    uint8_t awardCountdown;               // 328: decremented twice a month
    uint8_t awardRating;                  // 329: 255 none
    uint8_t awardSetting;                 // 330
    uint8_t refreshFlags;                 // 331: bit 1 upkeep changed, bit 4 operating mode changed by track type 216
    uint8_t refreshRequest;               // 332: set by the ride code, cleared by the list tick
    uint8_t reserved333[3];
    uint16_t mazeTileCount;               // 336
    uint16_t stationAnimationPhase;       // 338: top two bits pick the frame of the station-end object
    uint8_t reserved340[9];
    uint8_t occupantFlag;                 // 349: 1 while a guest occupies the ride's place
    uint16_t occupantEntity;              // 350: that guest's entity index
    uint8_t reserved352[14];
    uint8_t occupantColour;               // 366
    uint8_t reserved367[7];
    uint8_t occupantStep;                 // 374: animation step, 0-48
    uint8_t reserved375[21];
    uint8_t breakdownKind;                // 396: 7 with lifecycle bits 6-7 and breakdownFlags bit 7 makes ride type 33 bounce
    uint8_t mechanicStatus;               // 397: kMechanic... (vehicles.h)
    uint16_t mechanicEntity;              // 398: the mechanic called; 0xFFFF none
    uint16_t sinceInspection;             // 400: 1,024-tick steps since the last inspection
    uint16_t downtimeTicks;               // 402: broken-down ticks in the current period
    uint16_t periodTicks;                 // 404: ticks of the current downtime period
    uint8_t testTrain;                    // 406: the train under test; 255 none
    uint8_t reserved407[21];
    uint8_t breakdownFlags;               // 428
    uint8_t reserved429[15];
    uint8_t trackColourMain[4];           // 444: by colour scheme 0-3
    uint8_t trackColourAdditional[4];     // 448
    uint8_t trackColourSupports[4];       // 452
    uint8_t reserved456;
    uint8_t stationStyle;                 // 457: station and entrance style 0-11
    uint8_t specialPieceCount;            // 458
    uint8_t reserved459[5];
    uint32_t lifecycleFlags;              // 464: kRideFlag... bits
    uint8_t vehicleTertiaryColours[32];   // 468: one per train
    uint16_t costWords[10];               // 500: the ride's ten cost words (the park value sums them)
    uint16_t secondaryPrice;              // 520: tenths; the second item of a shop
    uint16_t weeklyCustomers;             // 522: cleared every week
    uint32_t totalCustomers;              // 524
    uint8_t inspectionInterval;           // 528: 0-6
    uint8_t music;                        // 529: 1 music plays
    uint16_t customersPerHour;            // 530: see ride_figures.h
    int32_t totalProfit;                  // 532: tenths, since it was built
    uint8_t reserved536[72];
};

static_assert(sizeof(RideRecord) == 608);
static_assert(alignof(RideRecord) == 4);
static_assert(offsetof(RideRecord, objectIndex) == 1);
static_assert(offsetof(RideRecord, vehicleColourMode) == 5);
static_assert(offsetof(RideRecord, vehicleColours) == 6);
static_assert(offsetof(RideRecord, stationStarts) == 82);
static_assert(offsetof(RideRecord, stationEntrances) == 106);
static_assert(offsetof(RideRecord, stationExits) == 114);
static_assert(offsetof(RideRecord, trainVehicles) == 134);
static_assert(offsetof(RideRecord, trainCountLimited) == 199);
static_assert(offsetof(RideRecord, trainCount) == 200);
static_assert(offsetof(RideRecord, occupantFlag) == 349);
static_assert(offsetof(RideRecord, occupantEntity) == 350);
static_assert(offsetof(RideRecord, occupantColour) == 366);
static_assert(offsetof(RideRecord, occupantStep) == 374);
static_assert(offsetof(RideRecord, breakdownKind) == 396);
static_assert(offsetof(RideRecord, breakdownFlags) == 428);
static_assert(offsetof(RideRecord, trackColourMain) == 444);
static_assert(offsetof(RideRecord, trackColourAdditional) == 448);
static_assert(offsetof(RideRecord, trackColourSupports) == 452);
static_assert(offsetof(RideRecord, stationStyle) == 457);
static_assert(offsetof(RideRecord, lifecycleFlags) == 464);

inline bool RideExists(const RideRecord& ride)
{
    return ride.type != kRideTypeNull;
}

// The ratings scan (core/rides/ride_scan.cpp) walks one ride's track a few
// map rows a tick; its progress is part of the park, so that a loaded park
// rates its rides on the ticks the saved one would have.
constexpr int kRideScanCounterCount = 27;
// The counters of the ride being scanned: 0-26 as the scan fills them, then
// the pieces of track types 211 and 212 (with the runs of 100 on the types
// that count them) and the runs of track type 99.
struct RideRatingsScanCounters {
    uint16_t counts[kRideScanCounterCount];
    uint16_t specialPieces;
    uint16_t speedRuns;
};
static_assert(sizeof(RideRatingsScanCounters) == 58);

constexpr uint8_t kRideScanActive = 0x01;   // a ride's scan is under way
constexpr uint8_t kRideScanCounting = 0x02; // its pieces are counted (it has the entrance it needs)

struct RideScanState {
    RideRatingsScanCounters counters;       // 0
    uint16_t row;                           // 58: the next map row (tile x) of the scan
    uint8_t ride;                           // 60: the ride scanned, or the first to try next
    uint8_t flags;                          // 61: kRideScan... bits
};
static_assert(sizeof(RideScanState) == 62);

constexpr size_t kRideMeasurementCount = 8;
constexpr size_t kRideMeasurementSamples = 4800;

// One ride's live test: the graphs read the samples of the lap in progress
// up to currentSample and those of the lap before after it.
struct RideMeasurement {
    uint8_t rideIndex;                    // 0: 255 = free record
    uint8_t reserved1[7];
    uint16_t sampleCount;                 // 8: samples recorded, up to 4,800
    uint16_t currentSample;               // 10: the one written next; 0 again when a lap starts
    int8_t verticalG[4800];               // 12
    int8_t lateralG[4800];                // 4,812
    uint8_t velocity[4800];               // 9,612
    uint8_t altitude[4800];               // 14,412
};

static_assert(sizeof(RideMeasurement) * kRideMeasurementCount == 153696);
