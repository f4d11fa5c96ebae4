// Ride vehicles: a car from its ride object's images, at the image direction
// (heading turned by the view), in its train's colours, with a rider image
// per seat row in that row's first rider's colour.
//
// The images of a vehicle (from the object's first vehicle image): per
// attitude (level, gentle climb, steep climb, gentle fall, steep fall, banked
// left, banked right, upside down) 32 cars by direction, then per seat row
// and attitude 32 rider images by direction; the rows are the object's seats
// two to a row.
//
// On a flat ride the ride's structure draws its cars, except on the floors
// whose cars roam free (RideCarsRoamTheFloor): those are drawn here like any
// other car, where each stands.
#include <algorithm>

#include "core/byte_order.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/vehicles.h"
#include "core/world/entity.h"
#include "draw/element_paint.h"
#include "draw/paint_session.h"

namespace {

constexpr uint32_t kVehicleDirections = 32;
constexpr uint32_t kColourFlagsTwo = 0xA0000000;  // remap with a body and a trim colour
constexpr uint32_t kColourFlagsOne = 0x20000000;  // remap with one colour
constexpr uint32_t kAttitudes = 8;
constexpr uint32_t kBankedLeft = 5;
constexpr uint32_t kBankedRight = 6;
constexpr uint32_t kUpsideDown = 7;
constexpr uint8_t kBankLeft = 2;
constexpr uint8_t kBankRight = 4;
constexpr uint8_t kBankInverted = 15;

// The flat rides whose cars roam their floor leave their cars to this
// painter (their track painters draw only the ground work); every other flat
// ride draws its cars (or its riders) with its structure, or hides them
// under its roof.
bool CarDrawnByRide(int rideType)
{
    return (RideTypeFlagsGet(rideType) & kRideTypeFlagsFlatSet) != 0 && !RideCarsRoamTheFloor(rideType);
}

// The drawn attitude nearest to the car's: upside down whatever its pitch;
// else its pitch (256ths of a turn, positive climbing) when it climbs or
// falls, else its bank.
uint32_t Attitude(int8_t pitch, uint8_t bank)
{
    if (bank == kBankInverted)
        return kUpsideDown;
    const int steep = pitch < 0 ? 2 : 0;
    const int size = pitch < 0 ? -pitch : pitch;
    if (size >= 10)
        return static_cast<uint32_t>((size < 32 ? 1 : 2) + steep);
    return bank == kBankLeft ? kBankedLeft : bank == kBankRight ? kBankedRight : 0;
}

} // namespace

void VehiclePaint(Entity* entity, int z, int imageDirection)
{
    if (entity == nullptr)
        return;
    const EntityVehicle& v = entity->vehicle;
    const RideRecord* ride = RideGet(v.ride);
    const RideObjectData* object = RideObjectGet(v.rideObjectSlot);
    if (ride == nullptr || object == nullptr || (LoadLe16(object->vehicleFlags) & kRideVehicleFlagHasImages) == 0)
        return;
    if (CarDrawnByRide(ride->type))
        return;
    const uint32_t base = LoadLe32(object->vehicleImageBase);
    if (base == 0)
        return;
    const uint32_t direction = static_cast<uint32_t>(imageDirection) % kVehicleDirections;
    const uint32_t attitude = Attitude(static_cast<int8_t>(v.pitch), v.bank);
    const int train = std::min<int>(v.trainIndex, static_cast<int>(kRideTrainCount) - 1);
    const VehicleColour colour = ride->vehicleColours[(ride->vehicleColourMode & 3) == 1 ? train : 0];
    const uint32_t carColour = static_cast<uint32_t>(colour.body) << 19 | static_cast<uint32_t>(colour.trim) << 24
                             | kColourFlagsTwo;
    const uint16_t height = static_cast<uint16_t>(std::max(z, 0));
    PaintAddImageWithBox(carColour | (base + kVehicleDirections * attitude + direction), height, 0, 0, 12, 12, 12, -6, -6, 2);
    const int seats = std::min<int>(v.riderCount, 16);
    const int rows = RideObjectCarRows(*object);
    for (int row = 0; row * kRideCarSeatsPerRow < seats && row < rows; ++row) {
        const uint32_t riderColour = static_cast<uint32_t>(v.riderColours[row * kRideCarSeatsPerRow]) << 19
                                   | kColourFlagsOne;
        const uint32_t image = base + kVehicleDirections * (kAttitudes * (1 + row) + attitude) + direction;
        PaintAddImageAsChild(riderColour | image, height, 0, 0, 12, 12, 12, -6, -6, 2);
    }
}
