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
//
// A car on inverted track (its piece's element byte 6 bit 2) hangs from the
// rail hung over its path: it is drawn upside down from the rail's top,
// lifted along the track's up at the car's pitch and bank, so that it stays
// under its rail on slopes and banks too. Where the inverted track itself
// turns over (the car's motion bank upside down) the car rides upright on it.
// Over a piece that carries the track onto its other form the car moves
// between its places on the two along the piece, as the rail does.
#include <algorithm>
#include <cmath>

#include "core/byte_order.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/track_tables.h"
#include "core/rides/vehicles.h"
#include "core/world/entity.h"
#include "draw/element_paint.h"
#include "draw/paint_session.h"
#include "draw/track_paint_common.h"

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

struct Offset {
    int x, y, z;
};

// The hang point of a car heading in the image direction (0 along -x, 8
// along +y of the view) at its pitch, on track whose own bank (that of the
// motion data, before the car was turned over for the inverted track) leans
// it left or right or turns it over.
Offset HungCarOffset(int imageDirection, int8_t pitch, uint8_t trackBank)
{
    constexpr double kPi = 3.14159265358979323846;
    const double heading = imageDirection * 2 * kPi / kVehicleDirections;
    const double fx = -std::cos(heading), fy = std::sin(heading);
    const double p = pitch * 2 * kPi / 256;
    // Up at the pitch (tilted back from the heading), left across the track.
    const double ux = -fx * std::sin(p), uy = -fy * std::sin(p), uz = std::cos(p);
    const double lx = -fy, ly = fx;
    const double roll = trackBank == kBankLeft       ? kTrackBankRadians
                      : trackBank == kBankRight    ? -kTrackBankRadians
                      : trackBank == kBankInverted ? kPi
                                                   : 0;
    const double c = std::cos(roll), s = std::sin(roll);
    return {static_cast<int>(std::lround(kTrackHungCarLift * (ux * c + lx * s))),
            static_cast<int>(std::lround(kTrackHungCarLift * (uy * c + ly * s))),
            static_cast<int>(std::lround(kTrackHungCarLift * uz * c))};
}

// How far a car on a piece that carries the track over onto its ride type's
// other form (the two-way coasters' drop and climb) has come toward that form:
// 0 to 1 along the piece, eased as the track's pictures move the rail between
// the two forms' heights; -1 on any other piece.
double TowardTheOtherForm(int rideType, const EntityVehicle& v)
{
    if ((RideTypeInfoOf(rideType).flags & kRideTypeInfoInverted) == 0)
        return -1;
    const TrackPieceShape* shape = TrackPieceShapeOf(rideType, v.trackType);
    if (shape == nullptr || (shape->startBank == kBankInverted) == (shape->endBank == kBankInverted))
        return -1;
    const int length = static_cast<int>(kTrackPieceLength[v.trackType]);
    const double t = length > 1 ? std::clamp(v.trackProgress / static_cast<double>(length - 1), 0.0, 1.0) : 1.0;
    const double eased = t * t * (3 - 2 * t);
    return shape->endBank == kBankInverted ? eased : 1 - eased;
}

} // namespace

uint32_t VehicleTrainColourBits(const RideRecord& ride, int train)
{
    train = std::clamp<int>(train, 0, static_cast<int>(kRideTrainCount) - 1);
    const VehicleColour colour = ride.vehicleColours[(ride.vehicleColourMode & 3) == 1 ? train : 0];
    return static_cast<uint32_t>(colour.body) << 19 | static_cast<uint32_t>(colour.trim) << 24 | kColourFlagsTwo;
}

uint32_t VehicleLevelCarImage(const RideRecord& ride, int train, int imageDirection)
{
    const RideObjectData* object = RideObjectGet(ride.objectIndex);
    if (object == nullptr || (LoadLe16(object->vehicleFlags) & kRideVehicleFlagHasImages) == 0
        || CarDrawnByRide(ride.type))
        return 0;
    const uint32_t base = LoadLe32(object->vehicleImageBase);
    if (base == 0)
        return 0;
    return VehicleTrainColourBits(ride, train) | (base + static_cast<uint32_t>(imageDirection) % kVehicleDirections);
}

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
    uint32_t attitude = Attitude(static_cast<int8_t>(v.pitch), v.bank);
    // On inverted track the car's bank was turned over from the track's
    // (level 0 and upside down 15 swapped): it hangs unless the track turns it upright.
    Offset at{0, 0, 0};
    int boxZ = 2;
    if ((v.carFlags & kCarUpsideDown) != 0) {
        const uint8_t trackBank = v.bank == kBankInverted ? 0 : v.bank == 0 ? kBankInverted : v.bank;
        at = HungCarOffset(static_cast<int>(direction), static_cast<int8_t>(v.pitch), trackBank);
        if (v.bank != 0) {
            attitude = kUpsideDown;
            boxZ = -14;
        }
    }
    // Over a piece onto the other form the car moves with its rail from its
    // place on the one to its place on the other.
    if (const double other = TowardTheOtherForm(ride->type, v); other >= 0) {
        if ((v.carFlags & kCarUpsideDown) == 0) {
            const uint8_t hungBank = v.bank == kBankInverted ? 0 : v.bank == 0 ? kBankInverted : v.bank;
            at = HungCarOffset(static_cast<int>(direction), static_cast<int8_t>(v.pitch), hungBank);
        }
        const double share = (v.carFlags & kCarUpsideDown) != 0 ? 1 - other : other;
        at = {static_cast<int>(std::lround(at.x * share)), static_cast<int>(std::lround(at.y * share)),
              static_cast<int>(std::lround(at.z * share))};
    }
    const uint32_t carColour = VehicleTrainColourBits(*ride, v.trainIndex);
    const uint16_t height = static_cast<uint16_t>(std::max(z + at.z, 0));
    const int16_t x = static_cast<int16_t>(at.x), y = static_cast<int16_t>(at.y);
    PaintAddImageWithBox(carColour | (base + kVehicleDirections * attitude + direction), height, x, y, 12, 12, 12,
                         x - 6, y - 6, boxZ);
    const int seats = std::min<int>(v.riderCount, 16);
    const int rows = RideObjectCarRows(*object);
    for (int row = 0; row * kRideCarSeatsPerRow < seats && row < rows; ++row) {
        const uint32_t riderColour = static_cast<uint32_t>(v.riderColours[row * kRideCarSeatsPerRow]) << 19
                                   | kColourFlagsOne;
        const uint32_t image = base + kVehicleDirections * (kAttitudes * (1 + row) + attitude) + direction;
        PaintAddImageAsChild(riderColour | image, height, x, y, 12, 12, 12, x - 6, y - 6, boxZ);
    }
}
