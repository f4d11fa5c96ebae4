// The ride-type tables of ride management, one row per ride type. The kinds
// of row (coaster, gentle ride, flat ride, shop, facility) and the values in
// them are our own choice; the classes, the stall and thrill bits and the
// lift speed ranges are what the rest of the game reads.
#include "core/rides/ride_types.h"

#include <array>

namespace {

constexpr uint64_t Modes(std::initializer_list<uint8_t> modes)
{
    uint64_t mask = 0;
    for (uint8_t mode : modes)
        mask |= uint64_t{1} << mode;
    return mask;
}

constexpr uint64_t kCircuitModes = Modes({kRideModeCircuit, kRideModeCircuitBlocks});
// Coasters that may also run as a launched shuttle, out of the station and back.
constexpr uint64_t kShuttleLaunchModes = Modes({kRideModeCircuit, kRideModeCircuitBlocks, kRideModePoweredShuttle});
constexpr uint64_t kInclineShuttleModes = Modes({kRideModeCircuit, kRideModeCircuitBlocks, kRideModeInclineShuttle});
constexpr uint64_t kLaunchModes = Modes({kRideModeCircuit, kRideModeCircuitBlocks, kRideModePoweredLaunch,
                                         kRideModePoweredLaunchBlocks, kRideModeLinearLaunch});

// Guests a ride of each kind of row adds to the park's suggested maximum:
// about the guests it keeps busy at once, riding, queuing and on their way
// to it. A park of fifty-odd rides holds the 2,000 guests that the
// biggest campaign objectives ask for; arrivals slow to a quarter above it.
constexpr uint8_t kCoasterGuests = 150;
constexpr uint8_t kGentleGuests = 70;
constexpr uint8_t kFlatGuests = 50;
constexpr uint8_t kShopGuests = 20;
constexpr uint8_t kFacilityGuests = 10;

// Kinds of row.
constexpr RideTypeRow Coaster(bool thrill, uint64_t modes = kCircuitModes, uint8_t mode = kRideModeCircuit)
{
    return {kRideClassRide, RideStallKind::None, kCoasterGuests, kRideTypeFlag0Designer, thrill ? kRideTypeFlag1Thrill : uint8_t{0},
            0, static_cast<uint16_t>(thrill ? 384 : 320), mode, modes, static_cast<uint16_t>(thrill ? 50 : 40), 0};
}
constexpr RideTypeRow Gentle(uint8_t mode = kRideModeCircuit, uint64_t extra = 0)
{
    return {kRideClassRide, RideStallKind::None, kGentleGuests, kRideTypeFlag0Designer, 0, 0, 256, mode,
            Modes({mode}) | extra, 20, 0};
}
constexpr RideTypeRow Flat(bool thrill, uint8_t mode = kRideModeNormal)
{
    // A turning ride may turn one way, the other, or both in one ride.
    const uint64_t modes = mode == kRideModeRotations
        ? Modes({kRideModeRotations, kRideModeForwardRotations, kRideModeBackwardRotations})
        : Modes({mode});
    return {kRideClassRide, RideStallKind::None, kFlatGuests, 0, thrill ? kRideTypeFlag1Thrill : uint8_t{0}, 0, 256, mode,
            modes, static_cast<uint16_t>(thrill ? 25 : 15), 0};
}
constexpr RideTypeRow Shop(RideStallKind kind)
{
    return {kRideClassShop, kind, kShopGuests, kRideTypeFlag0Stall, 0, kRideTypeWordShop, 128, kRideModeNormal,
            Modes({kRideModeNormal}), 15, 0};
}
constexpr RideTypeRow Facility(RideStallKind kind, uint16_t price = 0)
{
    return {kRideClassFacility, kind, kFacilityGuests, 0, 0, kRideTypeWordFacility, 128, kRideModeNormal, Modes({kRideModeNormal}),
            price, 0};
}
constexpr RideTypeRow Unused()
{
    RideTypeRow row = Coaster(false);
    row.flagWord = kRideTypeWordUnused;
    row.flags0 = 0;
    return row;
}

constexpr std::array<RideTypeRow, kRideTypeTotal> kRideTypeRows = {{
    Coaster(false),                                   // 0 spiral lift coaster
    Coaster(true),                                    // 1 standing coaster
    Coaster(true),                                    // 2 swinging car coaster
    Coaster(true),                                    // 3 hanging coaster
    Coaster(false),                                   // 4 family coaster
    Gentle(kRideModeCircuit, Modes({kRideModeShuttle})), // 5 miniature railway
    Gentle(kRideModeCircuit, Modes({kRideModeShuttle})), // 6 monorail
    Coaster(false),                                   // 7 mini hanging coaster
    Gentle(),                                         // 8 rowing boats
    Coaster(false),                                   // 9 timber zigzag coaster
    Coaster(false),                                   // 10 racing horse coaster
    Gentle(),                                         // 11 vintage cars
    Flat(true, kRideModePoweredShuttle),              // 12 drop car on a mast
    Coaster(false),                                   // 13 trough coaster
    Gentle(kRideModeShuttle),                         // 14 observation tower
    Coaster(true, kShuttleLaunchModes),               // 15 looping coaster
    Gentle(),                                         // 16 water slide
    Coaster(false),                                   // 17 mine train coaster
    Gentle(),                                         // 18 cable chairs
    Coaster(true),                                    // 19 twisting steel coaster
    Flat(false),                                      // 20 hedge maze
    Flat(false),                                      // 21 helter-skelter
    Gentle(kRideModeLaps),                            // 22 go-karts
    Gentle(),                                         // 23 log flume
    Gentle(),                                         // 24 river rapids
    Flat(false),                                      // 25 bumper cars
    Flat(false, kRideModeSwing),                      // 26 swinging boat
    Flat(true, kRideModeSwing),                       // 27 swinging boat that loops
    Shop(RideStallKind::Food),                        // 28 food stall
    Shop(RideStallKind::Food),                        // 29 snack stall
    Shop(RideStallKind::Drink),                       // 30 drinks stall
    Shop(RideStallKind::Drink),                       // 31 treat stall
    Shop(RideStallKind::Souvenir),                    // 32 souvenir shop
    Flat(false, kRideModeRotations),                  // 33 carousel
    Shop(RideStallKind::Souvenir),                    // 34 gift kiosk
    Facility(RideStallKind::Information),             // 35 information kiosk
    Facility(RideStallKind::Toilets, 2),              // 36 toilets
    Flat(false, kRideModeRotations),                  // 37 big wheel
    Flat(false),                                      // 38 rocking pod
    Flat(false),                                      // 39 film dome
    Flat(true),                                       // 40 tumbling gondola
    Flat(true),                                       // 41 spinning rings
    Coaster(true, Modes({kRideModePoweredShuttle}), kRideModePoweredShuttle), // 42 launched shuttle up a tower
    Gentle(kRideModeShuttle),                         // 43 elevator
    Coaster(true),                                    // 44 vertical-drop coaster
    Facility(RideStallKind::CashMachine),             // 45 cash machine
    Flat(true, kRideModeRotations),                   // 46 spinning arms
    Flat(false),                                      // 47 haunted house
    Facility(RideStallKind::FirstAid),                // 48 first aid room
    Flat(false),                                      // 49 circus tent
    Gentle(),                                         // 50 ghost train
    Coaster(true),                                    // 51 tall twisting coaster
    Coaster(false),                                   // 52 wooden coaster
    Coaster(false),                                   // 53 walled-trough coaster
    Coaster(false),                                   // 54 steel zigzag coaster
    Coaster(true),                                    // 55 rolling-seat coaster
    Coaster(true),                                    // 56 rolling-seat coaster (hanging)
    Coaster(true),                                    // 57 lying-flat coaster
    Coaster(true),                                    // 58 lying-flat coaster (hanging)
    Coaster(false),                                   // 59 spinning tub coaster
    Gentle(),                                         // 60 plunge boats
    Gentle(),                                         // 61 small flying cars
    Coaster(true),                                    // 62 prone coaster
    Gentle(kRideModeCircuit, Modes({kRideModeShuttle})), // 63 suspended monorail
    Coaster(true),                                    // 64 prone coaster (hanging)
    Coaster(false),                                   // 65 switchback coaster
    Coaster(true),                                    // 66 barrel-roll coaster
    Gentle(),                                         // 67 mini golf
    Coaster(true, kLaunchModes),                      // 68 very tall coaster
    Flat(true, kRideModePoweredShuttle),              // 69 drop seats on a mast
    Flat(false),                                      // 70 hover cars
    Flat(false),                                      // 71 tilted house
    Gentle(),                                         // 72 monorail cycles
    Coaster(true, kInclineShuttleModes),              // 73 small hanging shuttle coaster
    Coaster(false),                                   // 74 water coaster
    Coaster(true, Modes({kRideModePoweredShuttle}), kRideModePoweredShuttle), // 75 launched tower coaster
    Coaster(false),                                   // 76 hairpin coaster
    Flat(false, kRideModeSwing),                      // 77 flying carpet
    Gentle(),                                         // 78 submarine ride
    Gentle(),                                         // 79 river rafts
    Shop(RideStallKind::Food),                        // 80 market stall
    Flat(false, kRideModeRotations),                  // 81 spinning wheel
    Shop(RideStallKind::Food),                        // 82 vending stall
    Shop(RideStallKind::Drink),                       // 83 snack kiosk
    Shop(RideStallKind::Souvenir),                    // 84 merchandise stand
    Unused(),                                         // 85 unused ride type A
    // Its pieces never turn, so its track cannot close: it is a spike the
    // train is launched up and falls back from, as a powered shuttle.
    Coaster(true, kLaunchModes | Modes({kRideModePoweredShuttle}), kRideModePoweredShuttle), // 86 hanging launched coaster
    Coaster(false),                                   // 87 compact coaster
    Coaster(false),                                   // 88 runaway mine ride
    Unused(),                                         // 89 unused ride type B
    Coaster(true, kLaunchModes, kRideModePoweredLaunch), // 90 launched looping coaster
}};
static_assert(kRideTypeRows.size() == kRideTypeTotal);

// The track features of each ride type (word 0, word 1): every feature whose
// pieces its painters draw, and no other. Made by tools/featuregen from the
// painter tables; the draw tests check it against them.
constexpr uint32_t kRideTypeFeatures[kRideTypeTotal][2] = {
    {0x0009BB02u, 0x000000DAu}, // 0 spiral lift coaster
    {0x0009AB1Au, 0x0000005Au}, // 1 standing coaster
    {0x0081AB02u, 0x0000001Au}, // 2 swinging car coaster
    {0x2009BB8Au, 0x000000DAu}, // 3 hanging coaster
    {0x0001E902u, 0x0000005Au}, // 4 family coaster
    {0x00018102u, 0x00000010u}, // 5 miniature railway
    {0x00018102u, 0x00000010u}, // 6 monorail
    {0x00018102u, 0x00000018u}, // 7 mini hanging coaster
    {0x00004002u, 0x00000000u}, // 8 rowing boats
    {0x0000CF12u, 0x00000008u}, // 9 timber zigzag coaster
    {0x0001A102u, 0x0000001Au}, // 10 racing horse coaster
    {0xB1FFFF8Au, 0x000002D3u}, // 11 vintage cars
    {0x00000000u, 0x00000000u}, // 12 drop car on a mast
    {0x0001A902u, 0x0000005Au}, // 13 trough coaster
    {0x00000000u, 0x00000000u}, // 14 observation tower
    {0x0009FB1Au, 0x000000DAu}, // 15 looping coaster
    {0x00018302u, 0x00000018u}, // 16 water slide
    {0x0009AB12u, 0x0000005Au}, // 17 mine train coaster
    {0x00004102u, 0x00000000u}, // 18 cable chairs
    {0x0029BB1Au, 0x0000015Au}, // 19 twisting steel coaster
    {0x00000000u, 0x00000000u}, // 20 hedge maze
    {0x00000000u, 0x00000000u}, // 21 helter-skelter
    {0x00004102u, 0x00000000u}, // 22 go-karts
    {0x00088102u, 0x00000010u}, // 23 log flume
    {0x004E4102u, 0x00000000u}, // 24 river rapids
    {0x00000000u, 0x00000000u}, // 25 bumper cars
    {0x00000000u, 0x00000000u}, // 26 swinging boat
    {0x00000000u, 0x00000000u}, // 27 swinging boat that loops
    {0x00000000u, 0x00000000u}, // 28 food stall
    {0x00000000u, 0x00000000u}, // 29 snack stall
    {0x00000000u, 0x00000000u}, // 30 drinks stall
    {0x00000000u, 0x00000000u}, // 31 treat stall
    {0x00000000u, 0x00000000u}, // 32 souvenir shop
    {0x00000000u, 0x00000000u}, // 33 carousel
    {0x00000000u, 0x00000000u}, // 34 gift kiosk
    {0x00000000u, 0x00000000u}, // 35 information kiosk
    {0x00000000u, 0x00000000u}, // 36 toilets
    {0x905E6280u, 0x00000012u}, // 37 big wheel
    {0x00000000u, 0x00000000u}, // 38 rocking pod
    {0x00000000u, 0x00000000u}, // 39 film dome
    {0x00000000u, 0x00000000u}, // 40 tumbling gondola
    {0x00000000u, 0x00000000u}, // 41 spinning rings
    {0x00000002u, 0x00000000u}, // 42 launched shuttle up a tower
    {0x00000000u, 0x00000000u}, // 43 elevator
    {0x11093F1Au, 0x000002DBu}, // 44 vertical-drop coaster
    {0x00000000u, 0x00000000u}, // 45 cash machine
    {0x00000000u, 0x00000000u}, // 46 spinning arms
    {0x00000000u, 0x00000000u}, // 47 haunted house
    {0x00000000u, 0x00000000u}, // 48 first aid room
    {0x00000000u, 0x00000000u}, // 49 circus tent
    {0x0000E102u, 0x00000000u}, // 50 ghost train
    {0x31297B1Au, 0x000003DBu}, // 51 tall twisting coaster
    {0x0019BB0Au, 0x000000DBu}, // 52 wooden coaster
    {0x0001A102u, 0x00000018u}, // 53 walled-trough coaster
    {0x0000EF12u, 0x0000000Au}, // 54 steel zigzag coaster
    {0x1109AB02u, 0x0000005Au}, // 55 rolling-seat coaster
    {0x1109AB02u, 0x0000005Au}, // 56 rolling-seat coaster (hanging)
    {0x8009BB12u, 0x000000DAu}, // 57 lying-flat coaster
    {0x8009BB12u, 0x000000DAu}, // 58 lying-flat coaster (hanging)
    {0x0000C102u, 0x00000008u}, // 59 spinning tub coaster
    {0x00010302u, 0x00000010u}, // 60 plunge boats
    {0x0000C102u, 0x00000000u}, // 61 small flying cars
    {0x8009BB1Au, 0x0000005Au}, // 62 prone coaster
    {0xB1FFFF8Au, 0x000002D3u}, // 63 suspended monorail
    {0x8009BB1Au, 0x0000005Au}, // 64 prone coaster (hanging)
    {0x0001A102u, 0x00000018u}, // 65 switchback coaster
    {0xB1FFFF8Au, 0x000002D3u}, // 66 barrel-roll coaster
    {0x00004102u, 0x00000000u}, // 67 mini golf
    {0x00A9FB02u, 0x000001DAu}, // 68 very tall coaster
    {0x00000000u, 0x00000000u}, // 69 drop seats on a mast
    {0x00000000u, 0x00000000u}, // 70 hover cars
    {0x00000000u, 0x00000000u}, // 71 tilted house
    {0x00018002u, 0x00000010u}, // 72 monorail cycles
    {0x1109BB9Au, 0x0000005Au}, // 73 small hanging shuttle coaster
    {0x0001AB02u, 0x0000005Au}, // 74 water coaster
    {0x00012102u, 0x00000040u}, // 75 launched tower coaster
    {0x0000EF12u, 0x0000000Au}, // 76 hairpin coaster
    {0x00000000u, 0x00000000u}, // 77 flying carpet
    {0x0000C002u, 0x00000000u}, // 78 submarine ride
    {0x00010002u, 0x00000010u}, // 79 river rafts
    {0x00000000u, 0x00000000u}, // 80 market stall
    {0x00000000u, 0x00000000u}, // 81 spinning wheel
    {0x00000000u, 0x00000000u}, // 82 vending stall
    {0x00000000u, 0x00000000u}, // 83 snack kiosk
    {0x00000000u, 0x00000000u}, // 84 merchandise stand
    {0x00000000u, 0x00000000u}, // 85 unused ride type A
    {0x11000302u, 0x00000200u}, // 86 hanging launched coaster
    {0x0009BB02u, 0x000000DAu}, // 87 compact coaster
    {0x00098902u, 0x00000050u}, // 88 runaway mine ride
    {0x00000000u, 0x00000000u}, // 89 unused ride type B
    {0x11093B9Au, 0x000002DAu}, // 90 launched looping coaster
};

// Lowest and highest chain speeds; the default is the lowest, the powered speed the highest.
constexpr uint8_t kLiftRanges[kRideTypeTotal][2] = {
    {7, 7}, {4, 6}, {4, 6}, {5, 7}, {4, 6}, {5, 5}, {5, 5}, {4, 5}, {5, 5}, {4, 5}, // 0-9
    {4, 5}, {5, 5}, {5, 5}, {4, 5}, {5, 5}, {4, 6}, {4, 5}, {4, 6}, {5, 5}, {4, 6}, // 10-19
    {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, // 20-29
    {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, // 30-39
    {5, 5}, {5, 5}, {5, 5}, {5, 5}, {4, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, // 40-49
    {5, 5}, {5, 8}, {5, 7}, {3, 4}, {4, 6}, {4, 6}, {4, 6}, {4, 6}, {4, 6}, {3, 4}, // 50-59
    {5, 5}, {5, 5}, {4, 6}, {5, 5}, {4, 6}, {3, 4}, {4, 6}, {5, 5}, {5, 8}, {5, 5}, // 60-69
    {5, 5}, {5, 5}, {5, 5}, {4, 6}, {4, 6}, {5, 5}, {4, 6}, {5, 5}, {5, 5}, {5, 5}, // 70-79
    {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {4, 7}, {4, 7}, {4, 6}, {5, 5}, {4, 6}, // 80-89
    {4, 6},                                                                         // 90
};

constexpr std::array<RideTypeLiftSpeeds, kRideTypeTotal> BuildLiftSpeeds()
{
    std::array<RideTypeLiftSpeeds, kRideTypeTotal> speeds{};
    for (int t = 0; t < kRideTypeTotal; ++t)
        speeds[t] = {kLiftRanges[t][0], kLiftRanges[t][0], kLiftRanges[t][1], kLiftRanges[t][1]};
    return speeds;
}
constexpr std::array<RideTypeLiftSpeeds, kRideTypeTotal> kLiftSpeeds = BuildLiftSpeeds();

constexpr RideTypeRow kNeutralRow = {kRideClassRide, RideStallKind::None, 0, 0, 0, kRideTypeWordUnused, 0,
                                     kRideModeNormal, 0, 0, 0};
constexpr RideTypeLiftSpeeds kNeutralLift = {0, 0, 0, 0};

bool ValidType(int rideType) { return rideType >= 0 && rideType < kRideTypeTotal; }

} // namespace

// Coasters first, then the gentle and transport rides, the flat rides, the
// water rides, the shops and the facilities.
const uint8_t kRideTypeDisplayOrder[kRideTypeTotal + 1] = {
    0,  1,  2,  3,  4,  7,  9,  10, 13, 15, 17, 19, 42, 44, 51, 52, 53, 54, 55, 56, 57, 58, 59, 62, 64, 65, 66,
    68, 73, 74, 75, 76, 86, 87, 88, 90, 5,  6,  63, 72, 18, 43, 11, 22, 61, 67, 50, 14, 20, 21, 25, 26, 27, 33,
    37, 38, 39, 40, 41, 46, 47, 49, 69, 70, 71, 77, 81, 12, 8,  16, 23, 24, 60, 78, 79, 28, 29, 80, 82, 30, 31,
    83, 32, 34, 84, 35, 36, 45, 48, 85, 89, 255,
};

const RideTypeRow& RideTypeRowGet(int rideType)
{
    return ValidType(rideType) ? kRideTypeRows[rideType] : kNeutralRow;
}

const RideTypeLiftSpeeds& RideTypeLiftSpeedsGet(int rideType)
{
    return ValidType(rideType) ? kLiftSpeeds[rideType] : kNeutralLift;
}

uint32_t RideTypeDefaultFeatures(int rideType, int word)
{
    return ValidType(rideType) && (word == 0 || word == 1) ? kRideTypeFeatures[rideType][word] : 0;
}

bool RideTypeIsShopOrFacility(int rideType)
{
    return RideTypeRowGet(rideType).rideClass != kRideClassRide;
}

bool RideTypeNeedsEntrances(int rideType)
{
    return ValidType(rideType) && !RideTypeIsShopOrFacility(rideType);
}

bool RideTypeOffersMode(int rideType, int mode)
{
    return mode >= 0 && mode < 64 && (RideTypeRowGet(rideType).modes & (uint64_t{1} << mode)) != 0;
}

bool RideTypeAllowedInDesigner(int rideType)
{
    return (RideTypeRowGet(rideType).flags0 & kRideTypeFlag0Designer) != 0;
}

uint16_t RideTypePriceFactor(int rideType)
{
    return RideTypeRowGet(rideType).priceFactor;
}
