// The 256-byte entity record of the entity pool, laid out as it is saved:
// the common header (bytes 0-35) and the views of its four types over bytes
// 36-255.
//
// Places that are fixed by the record format: the whole header; of a
// vehicle, heading 30, frame 31, subFrame 32, motionCounter 76, riderEntity
// 82, riderColours 146-161, riderCount 179, openingPhase 181; of a person,
// its two colours at 48 and 49.
// Places that are our own choice: every other field of the four views, and
// the use of the header's kind byte as a person's type (0 guest, 1 staff).
// Bytes named `reserved` are free for the owning module.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kEntityPoolSize = 15000;
constexpr uint16_t kEntityIndexNull = 0xFFFF;   // no entity, in every link field
constexpr int16_t kEntityLocationNull = -0x8000; // x of an entity that is not on the map

enum class EntityType : uint8_t {
    Vehicle = 0,
    Person = 1,
    Effect = 2,
    Litter = 3,
    Free = 255,
};

// List ids; list id / 2 selects the list's head and count in the block tail.
enum class EntityList : uint8_t {
    Free = 0,
    TrainHeads = 2, // the first car of every train
    Persons = 4,
    Effects = 6,
    Litter = 8,
    New = 10,       // new entities until their owner moves them; further train cars stay here
};
constexpr size_t kEntityListCount = 6;

// A ride vehicle (one car of a train).
struct EntityVehicle {
    int32_t velocity;            // 36: signed 16.16 map units per tick
    uint16_t nextCar;            // 40: next car of the train, 0xFFFF for the last
    uint16_t weight;             // 42: this car's weight value for the sound priority
    uint8_t ride;                // 44: ride index
    uint8_t rideObjectSlot;      // 45: loaded ride object (object type 0)
    uint8_t carType;             // 46: car type within the ride object
    uint8_t soundPitch;          // 47
    uint8_t runningSoundId;      // 48: 255 = none
    uint8_t runningSoundVolume;  // 49
    uint8_t screamSoundId;       // 50: 255 = none
    uint8_t screamSoundVolume;   // 51
    uint8_t screamState;         // 52
    int8_t angle;                // 53: swing position of swinging cars, 0 = at rest
    uint8_t state;               // 54: VehicleState
    uint8_t trainIndex;          // 55: the train's place in the ride's list
    int16_t trackX;              // 56: tile of the current piece's block 0, map units
    int16_t trackY;              // 58
    int16_t trackZ;              // 60: the piece's z (its block offsets are taken from it)
    uint8_t trackType;           // 62
    uint8_t trackDirection;      // 63
    uint16_t trackProgress;      // 64: entry of the piece's motion path
    uint16_t remainder;          // 66: fraction of a path entry still to run
    uint16_t waitTicks;          // 68: ticks waited at the station
    uint8_t stationIndex;        // 70
    uint8_t carFlags;            // 71: kCar... bits of the piece under the car
    uint8_t trackBaseHeight;     // 72: base height of the current piece's block 0
    uint8_t carIndex;            // 73: 0 for the first car
    uint8_t laps;                // 74: laps run since leaving the station
    uint8_t pitch;               // 75: signed, 256ths of a turn
    uint16_t motionCounter;      // 76
    uint8_t bank;                // 78: 0 none, 2 left, 4 right, 15 upside down
    uint8_t previousHeading;     // 79: the first car's heading a tick ago
    uint8_t previousPitch;       // 80
    uint8_t trainFlags;          // 81: first car: kTrain... bits
    uint16_t riderEntity;        // 82: entity index of the person riding in it
    int16_t blockX;              // 84: first car: the block piece this train holds, map units; 0x8000 none
    int16_t blockY;              // 86
    uint8_t blockBaseHeight;     // 88
    uint8_t brakeSetting;        // 89: the speed setting of the brakes under the car (track type 99)
    int16_t lastZ;               // 90: first car of a train under test: z a tick ago
    uint32_t testSpeedSum;       // 92: first car of a train under test: speeds summed
    uint32_t testTicks;          // 96: ticks summed
    int16_t dropTopZ;            // 100: height where the current drop began
    uint8_t dropState;           // 102: bit 0 falling, bit 6 sheltered, bit 7 on a lift
    // First car of a train under test: the stretch from the last station
    // left, and how fast the heading and the pitch turn (the forces are the
    // speed times the turning, felt over a short while).
    uint8_t stretchStation;      // 103: the station the stretch began at
    uint32_t stretchRun;         // 104: 16.16 map units run on the stretch
    uint16_t stretchTicks;       // 108: ticks of the stretch
    uint8_t stationsMeasured;    // 110: bit per station whose stretch is measured
    uint8_t reserved111;
    int32_t headingRate;         // 112: 16.16 256ths of a turn a tick, smoothed once
    int32_t pitchRate;           // 116: the same for the pitch
    int32_t headingFelt;         // 120: smoothed twice: the turning the riders feel
    int32_t pitchFelt;           // 124
    int16_t leanRate;            // 128: 8.8 256ths of a turn the car leans on banked track, smoothed once
    int16_t leanFelt;            // 130: smoothed twice, as the turning is
    uint16_t shelteredTicks;     // 132: ticks of the sheltered section it is in
    uint8_t turnRun;             // 134: the run of turning pieces it is in: 0 none, else kind 1-3 | 4 turning right
    uint8_t turnRunPieces;       // 135: pieces in that run so far
    uint8_t reserved136[10];
    uint8_t riderColours[16];    // 146-161: one remap colour per seat
    uint8_t reserved162[17];
    uint8_t riderCount;          // 179: persons on board
    uint8_t reserved180;
    uint8_t openingPhase;        // 181: restraints or doors, 0 closed to 255 open
    uint16_t seatPersons[16];    // 182: persons seated or walking to a seat; 0xFFFF free
    uint8_t boardingPhase;       // 214: first car at a station: 0 arriving and letting riders off, 1 loading
    uint8_t reserved215[41];
};

// A guest or staff member.
struct EntityPerson {
    uint8_t staffType;           // 36: 0 handyman, 1 mechanic, 2 security, 3 entertainer
    uint8_t outsidePark;         // 37: 0 while in the park
    uint8_t state;               // 38
    uint8_t subState;            // 39
    int16_t destinationX;        // 40: map units
    int16_t destinationY;        // 42
    uint8_t destinationTolerance;// 44
    uint8_t direction;           // 45: 0-3
    uint8_t nextDirection;       // 46
    uint8_t spriteType;          // 47: an entertainer's costume is sprite type - 4
    uint8_t colour1;             // 48: shirt or uniform colour
    uint8_t colour2;             // 49: trousers or second uniform colour
    uint8_t currentRide;         // 50
    uint8_t currentStation;      // 51
    int16_t tileX;               // 52: the stored tile, map units
    int16_t tileY;               // 54
    uint8_t tileHeight;          // 56: with the half-step bit
    uint8_t happiness;           // 57
    uint8_t lost;                // 58: lost flag
    uint8_t lostCounter;         // 59
    uint8_t thoughtKind;         // 60: newest thought
    uint8_t thoughtArgument;     // 61
    uint8_t thoughtAge;          // 62
    uint8_t actionPrevious;      // 63: the byte kept before the action
    uint8_t action;              // 64: 254 or more = none
    uint8_t actionFrame;         // 65
    uint8_t voucherKind;         // 66
    uint8_t voucherTarget;       // 67
    uint8_t favouriteRide;       // 68
    uint8_t favouriteRideStrength; // 69
    uint16_t hireMonth;          // 70: staff: the date's month counter when hired
    uint16_t personFlags;        // 72: bit 3 guest summary mark, bit 9 park map list mark
    uint8_t staffOrders;         // 74: handymen bits 0-3, mechanics bits 0-1
    uint8_t staffNumber;         // 75: selects the patrol flags
    uint32_t listFlags[2];       // 76: copied into guest list entries
    uint8_t listFlagByte;        // 84: copied into guest list entries
    uint8_t refreshFlags;        // 85
    uint8_t queueTime;           // 86: needs steps spent in the current queue
    uint8_t cleanWalk;           // 87: tile centres walked in a row on clean paths
    uint32_t nameArgument;       // 88: argument of the name text id
    uint16_t evictCounters[2];   // 92: the paired counters a ride evacuation sets
    int32_t cash;                // 96: tenths of the currency unit
    uint8_t hunger;              // 100
    uint8_t thirst;              // 101
    uint8_t energy;              // 102: 0 exhausted, 255 fresh
    uint8_t nausea;              // 103: 0 well
    uint8_t toilet;              // 104: need of a toilet, 0 none
    uint8_t intensityPreference; // 105: bits 0-3 lowest, 4-7 highest ride intensity in whole points
    uint8_t nauseaTolerance;     // 106: 0-3
    uint8_t goalRide;            // 107: the ride the guest is heading for; 255 none
    uint16_t stateTimer;         // 108: ticks left in a timed state
    uint16_t timeInPark;         // 110: needs steps (128 ticks) since entering
    uint32_t itemsCarried;       // 112: bit k = item k (items 0-31)
    int32_t cashSpent;           // 116: tenths
    int32_t paidToEnter;         // 120
    int32_t paidOnRides;         // 124
    int32_t paidOnFood;          // 128
    int32_t paidOnDrink;         // 132
    int32_t paidOnSouvenirs;     // 136
    uint16_t nextInQueue;        // 140: unused link, kept 0xFFFF
    uint16_t ridesRidden;        // 142
    uint8_t ridesBeenOn[32];     // 144: bit per ride index
    uint8_t olderThoughts[3][3]; // 176: kind, argument, age; kind 255 none
    uint8_t newsThrottle;        // 185: the guests' news throttle counter
    uint16_t staffTally[4];      // 186: handymen litter, bins, gardens, lawns; mechanics fixes, inspections
    uint8_t staffTaskRide;       // 194: the ride a mechanic is called to; 255 none
    uint8_t pathByte4;           // 195: slope byte of the path the person walks on
    uint8_t stepsToGoal;         // 196: tiles walked toward the goal
    uint8_t litterCountdown;     // 197: ticks until a finished item is dropped, by 16
    uint16_t rideVehicle;        // 198: the car whose seat the guest holds; 0xFFFF none
    uint8_t foodBought;          // 200: items of food bought in this visit
    uint8_t drinksBought;        // 201
    uint8_t souvenirsBought;     // 202
    uint8_t reserved203[53];
};

// An effect (steam, debris, clouds, splashes, jets, balloons, birds).
struct EntityEffect {
    uint16_t frame;              // 36: high byte is the image step
    uint16_t riseAccumulator;    // 38: steam puff
    uint16_t lifetime;           // 40: crash debris
    uint8_t colour1;             // 42: crash debris
    uint8_t colour2;             // 43
    uint8_t debrisType;          // 44: 0-4
    uint8_t balloonColour;       // 45
    uint16_t fractionX;          // 46: crash debris position fractions
    uint16_t fractionY;          // 48
    uint16_t fractionZ;          // 50
    int32_t velocityX;           // 52: 16.16 map units per tick
    int32_t velocityY;           // 56
    int32_t velocityZ;           // 60
    uint16_t stepCounter;        // 64: jets: low byte accumulator, high byte step 0-16
    uint16_t directionAndFlags;  // 66: jets: direction low byte, pattern flags high byte
    uint16_t generation;         // 68: jets
    uint16_t popping;            // 70: balloon
    uint8_t birdState;           // 72: 0-4
    int8_t birdFrameIndex;       // 73: -1 before the first frame
    int16_t birdTargetX;         // 74
    int16_t birdTargetY;         // 76
    uint8_t reserved78[178];
};

struct EntityLitter {
    uint32_t creationTick;       // 36: game ticks when dropped
    uint8_t reserved40[216];
};

struct Entity {
    uint8_t type;                // 0: EntityType
    union {
        uint8_t kind;            // 1: effect or litter kind
        uint8_t personType;      // 1: 0 guest, 1 staff
    };
    uint16_t savedNextInTile;    // 2: spatial bucket chain as saved (the pool's own: EntityNextInTile)
    uint16_t nextInList;         // 4
    uint16_t previousInList;     // 6: 0xFFFF for the head
    uint8_t listId;              // 8: EntityList
    uint8_t extentAbove;         // 9: screen pixels above the position
    uint16_t index;              // 10: the record's own index
    uint16_t typeWord12;         // 12: type-specific, 0 at creation
    int16_t x;                   // 14: map units; 0x8000 = not on the map
    int16_t y;                   // 16
    int16_t z;                   // 18
    uint8_t halfWidth;           // 20: screen pixels
    uint8_t extentBelow;         // 21
    int16_t screenLeft;          // 22: for the current view rotation; 0x8000 = not on the map
    int16_t screenTop;           // 24
    int16_t screenRight;         // 26
    int16_t screenBottom;        // 28
    union {
        uint8_t spriteDirection; // 30: 0-31
        uint8_t heading;         // 30: a vehicle's heading; / 8 is a quarter direction
    };
    union {
        uint8_t typeByte31;      // 31: type-specific
        uint8_t frame;           // 31: a vehicle's animation frame
    };
    union {
        uint16_t typeWord32;     // 32: type-specific
        uint8_t subFrame;        // 32: a vehicle's secondary image offset
    };
    uint16_t name;               // 34: user string id, 0 = none
    union {
        EntityVehicle vehicle;
        EntityPerson person;
        EntityEffect effect;
        EntityLitter litter;
        uint8_t typeData[220];
    };
};

static_assert(sizeof(EntityVehicle) == 220 && sizeof(EntityPerson) == 220);
static_assert(sizeof(EntityEffect) == 220 && sizeof(EntityLitter) == 220);
static_assert(sizeof(Entity) == 256);
static_assert(alignof(Entity) == 4);

static_assert(offsetof(Entity, kind) == 1);
static_assert(offsetof(Entity, savedNextInTile) == 2);
static_assert(offsetof(Entity, nextInList) == 4);
static_assert(offsetof(Entity, previousInList) == 6);
static_assert(offsetof(Entity, listId) == 8);
static_assert(offsetof(Entity, extentAbove) == 9);
static_assert(offsetof(Entity, index) == 10);
static_assert(offsetof(Entity, typeWord12) == 12);
static_assert(offsetof(Entity, x) == 14);
static_assert(offsetof(Entity, y) == 16);
static_assert(offsetof(Entity, z) == 18);
static_assert(offsetof(Entity, halfWidth) == 20);
static_assert(offsetof(Entity, extentBelow) == 21);
static_assert(offsetof(Entity, screenLeft) == 22);
static_assert(offsetof(Entity, screenBottom) == 28);
static_assert(offsetof(Entity, heading) == 30);
static_assert(offsetof(Entity, frame) == 31);
static_assert(offsetof(Entity, subFrame) == 32);
static_assert(offsetof(Entity, name) == 34);
static_assert(offsetof(Entity, vehicle) == 36);

static_assert(offsetof(Entity, vehicle.motionCounter) == 76);
static_assert(offsetof(Entity, vehicle.riderEntity) == 82);
static_assert(offsetof(Entity, vehicle.riderColours) == 146);
static_assert(offsetof(Entity, vehicle.riderCount) == 179);
static_assert(offsetof(Entity, vehicle.openingPhase) == 181);
static_assert(offsetof(Entity, person.colour1) == 48);
static_assert(offsetof(Entity, person.colour2) == 49);
static_assert(offsetof(Entity, person.rideVehicle) == 198);
static_assert(offsetof(Entity, person.foodBought) == 200);

