// Ride vehicles: a car from its ride object's images, at the image direction
// (heading turned by the view), in its train's colours, with a rider image
// per seat row in that row's first rider's colour.
//
// The images of a vehicle (from the object's first vehicle image): per
// attitude (level, gentle climb, steep climb, gentle fall, steep fall, banked
// left, banked right, upside down) 32 cars by direction, then per seat row
// and attitude 32 rider images by direction; the rows are the object's seats
// two to a row. An object whose vehicle flags say so goes on with the car on
// end (climbing, falling straight) in the same order: 32 cars of each, then
// each row's riders.
//
// The car is drawn in the attitude nearest its own. Its pitch and heading
// give the way it runs; on its back, running at a pitch p, it stands as it
// would upright at half a turn less p, facing the other way, so a car on its
// back near the upright stands on end too. Over a piece that turns the car
// over the top (the loops, the climbs and drops over onto the other form),
// the car is on its back exactly while it runs back against the piece's way
// in (from wherever it started), whatever the piece's bank says, and on end
// it faces the piece's way in, as the piece's motion heading swings about
// where the car runs straight up or down.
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
//
// A car that hangs under its rail (its object gives the arm that reaches up
// to the rail) hangs from the rail wherever the track goes: the top of its
// arm is put where the rail lies over the car's path, along the path's up as
// the track's pictures are swept, whichever picture the car is drawn in. On
// the level, up the slopes and on the banks the picture stands as the track
// does and the car stays on its path; over a loop's top, through a roll or a
// corkscrew, where the nearest picture leans otherwise than the rail, the car
// swings under the rail by the difference.
#include <algorithm>
#include <cmath>

#include "core/byte_order.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/track_tables.h"
#include "core/rides/vehicles.h"
#include "core/world/entity.h"
#include "core/view/view_state.h"
#include "draw/car_pose.h"
#include "draw/element_paint.h"
#include "draw/track/track_paint.h"
#include "draw/paint_session.h"
#include "draw/track_paint_common.h"
#include "draw/track_path.h"

namespace {

constexpr uint32_t kVehicleDirections = kRideVehicleHeadings;
constexpr uint32_t kColourFlagsTwo = 0xA0000000;  // remap with a body and a trim colour
constexpr uint32_t kColourFlagsOne = 0x20000000;  // remap with one colour
constexpr uint32_t kAttitudes = kRideVehicleAttitudes;
constexpr uint32_t kBankedLeft = 5;
constexpr uint32_t kBankedRight = 6;
constexpr uint32_t kUpsideDown = 7;
constexpr uint32_t kOnEndClimbing = kAttitudes;     // the images after the first set's riders
constexpr uint32_t kOnEndFalling = kAttitudes + 1;
constexpr uint8_t kBankLeft = 2;
constexpr uint8_t kBankRight = 4;
constexpr uint8_t kBankInverted = 15;
// Pitches, 256ths of a turn: the slopes' pictures stand at 19 (gentle) and
// 45 (steep), on end at 64; a car is drawn in the nearest.
constexpr int kSloped = 10;
constexpr int kSteep = 32;
constexpr int kOnEnd = 55;
constexpr int kHalfTurnDirections = kVehicleDirections / 2;

// The flat rides whose cars roam their floor leave their cars to this
// painter (their track painters draw only the ground work); every other flat
// ride draws its cars (or its riders) with its structure, or hides them
// under its roof.
bool CarDrawnByRide(int rideType)
{
    return (RideTypeFlagsGet(rideType) & kRideTypeFlagsFlatSet) != 0 && !RideCarsRoamTheFloor(rideType);
}

} // namespace

CarAttitude VehicleAttitude(const CarRun& run, bool onEndDrawn)
{
    const int size = run.pitch < 0 ? -run.pitch : run.pitch;
    const uint32_t onEnd = run.pitch < 0 ? kOnEndFalling : kOnEndClimbing;
    if (run.onItsBack) {
        // On its back at pitch p it stands as upright at a half turn less p,
        // facing the other way: going over the top, on end from a quarter of
        // the way from the upright; elsewhere (rolled over) only near it.
        if (onEndDrawn && size >= (run.overTheTop ? kSteep + 1 : kOnEnd))
            return {onEnd, true};
        return {kUpsideDown, false};
    }
    if (onEndDrawn && size >= kOnEnd)
        return {onEnd, false};
    if (size >= kSloped)
        return {static_cast<uint32_t>((size < kSteep ? 1 : 2) + (run.pitch < 0 ? 2 : 0)), false};
    return {run.bank == kBankLeft ? kBankedLeft : run.bank == kBankRight ? kBankedRight : 0u, false};
}

namespace {

int DirectionsApart(int a, int b)
{
    const int d = ((a - b) % static_cast<int>(kVehicleDirections) + kVehicleDirections) % kVehicleDirections;
    return std::min<int>(d, kVehicleDirections - d);
}

// A piece that takes its cars over the top, turning them over as they go
// past the upright: a loop (out the way it came in, as it came in) or a
// half of one (out the other way, turned over). A roll or a corkscrew turns
// its cars over by rolling them instead.
bool TakesCarsOverTheTop(int rideType, int trackType)
{
    if ((TrackTypeFlagsOf(rideType, trackType) & kTrackTypeInverts) == 0)
        return false;
    const TrackPieceShape* shape = TrackPieceShapeOf(rideType, trackType);
    const TrackPieceEnds* ends = TrackPieceEndsOf(rideType, trackType);
    if (shape == nullptr || ends == nullptr || ((ends->startDirection | ends->endDirection) & 4) != 0)
        return false;
    const bool turnsOver = (shape->startBank == kBankInverted) != (shape->endBank == kBankInverted);
    const int turn = (ends->endDirection - ends->startDirection) & 3;
    return (turn == 0 && !turnsOver) || (turn == 2 && turnsOver);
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

// Where a car hanging from its rail on an arm of that length is drawn from
// its path's point, its picture facing the drawn direction in a pose: the
// arm's top at the rail, which lies the arm's length along the path's up
// (in the view's frame).
Offset RailHangOffset(const EntityVehicle& v, int arm, int drawnDirection, const CarPose& pose)
{
    const std::vector<PathFrame>& path = TrackCarPath(v.trackType);
    if (path.empty())
        return {0, 0, 0};
    const int length = std::max<int>(kTrackPieceLength[v.trackType], 1);
    const double share = std::clamp((v.trackProgress + 1.0) / length, 0.0, 1.0);
    const Vec3 up = TurnedDirection(FrameAt(path, path.back().along * share).up, v.trackDirection + g_uViewRotation);
    const Vec3 hang = (up - CarPosePoint(drawnDirection, pose, 0, 0, 1)) * arm;
    return {static_cast<int>(std::lround(hang.x)), static_cast<int>(std::lround(hang.y)),
            static_cast<int>(std::lround(hang.z))};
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
    // On inverted track the car's bank was turned over from the track's
    // (level 0 and upside down 15 swapped): it hangs unless the track turns
    // it upright, and on a bank it hangs too. A piece that has no inverted
    // variant of its own (its painters draw the upright track whatever the
    // element says) carries the car as upright track does, on its track's
    // own bank.
    const bool onInverted = (v.carFlags & kCarUpsideDown) != 0;
    const bool hung = onInverted
                      && (TowardTheOtherForm(ride->type, v) >= 0
                          || !TrackPaintInvertedDrawnUpright(ride->type, v.trackType));
    const uint8_t bank = onInverted && !hung ? (v.bank == kBankInverted ? 0 : v.bank == 0 ? kBankInverted : v.bank)
                                             : v.bank;
    CarRun run{static_cast<int8_t>(v.pitch), bank, hung ? bank != 0 : bank == kBankInverted, false};
    // On end the car faces the way it runs, or over the top the piece's way
    // in (or out of it, running back).
    int facing = static_cast<int>(direction);
    if (TakesCarsOverTheTop(ride->type, v.trackType)) {
        const TrackPieceShape* shape = TrackPieceShapeOf(ride->type, v.trackType);
        const TrackPieceEnds* ends = TrackPieceEndsOf(ride->type, v.trackType);
        const int wayIn = static_cast<int>(kVehicleDirections / 4) * ((v.trackDirection + ends->startDirection) & 3);
        const bool runsBack = DirectionsApart(entity->heading, wayIn) > kHalfTurnDirections / 2;
        run.onItsBack = ((shape->startBank == kBankInverted) != hung) != runsBack;
        run.overTheTop = true;
        facing += wayIn - entity->heading + (runsBack ? kHalfTurnDirections : 0);
    }
    const CarAttitude pose =
        VehicleAttitude(run, (LoadLe16(object->vehicleFlags) & kRideVehicleFlagVerticalImages) != 0);
    const uint32_t drawnDirection =
        static_cast<uint32_t>((pose.attitude >= kAttitudes ? facing : static_cast<int>(direction))
                              + (pose.turnedAbout ? kHalfTurnDirections : 0) + 2 * kVehicleDirections)
        % kVehicleDirections;
    Offset at{0, 0, 0};
    int boxZ = 2;
    if (hung) {
        const uint8_t trackBank = bank == kBankInverted ? 0 : bank == 0 ? kBankInverted : bank;
        at = HungCarOffset(static_cast<int>(direction), static_cast<int8_t>(v.pitch), trackBank);
        if (bank != 0)
            boxZ = -14;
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
    if (object->carArm != 0 && !hung)
        at = RailHangOffset(v, object->carArm, static_cast<int>(drawnDirection), kCarPoses[pose.attitude]);
    const uint32_t carColour = VehicleTrainColourBits(*ride, v.trainIndex);
    const uint16_t height = static_cast<uint16_t>(std::max(z + at.z, 0));
    const int16_t x = static_cast<int16_t>(at.x), y = static_cast<int16_t>(at.y);
    const int rows = RideObjectCarRows(*object);
    // The image of the car (row -1) or of a seat row's riders.
    const auto image = [&](int row) {
        const bool onEnd = pose.attitude >= kAttitudes;
        const uint32_t count = onEnd ? kRideVehicleVerticalAttitudes : kAttitudes;
        const uint32_t first = onEnd ? kAttitudes * (1 + rows) : 0;
        const uint32_t set = first + count * static_cast<uint32_t>(1 + row) + pose.attitude - (onEnd ? kAttitudes : 0);
        return base + kVehicleDirections * set + drawnDirection;
    };
    PaintAddImageWithBox(carColour | image(-1), height, x, y, 12, 12, 12, x - 6, y - 6, boxZ);
    const int seats = std::min<int>(v.riderCount, 16);
    for (int row = 0; row * kRideCarSeatsPerRow < seats && row < rows; ++row) {
        const uint32_t riderColour = static_cast<uint32_t>(v.riderColours[row * kRideCarSeatsPerRow]) << 19
                                   | kColourFlagsOne;
        PaintAddImageAsChild(riderColour | image(row), height, x, y, 12, 12, 12, x - 6, y - 6, boxZ);
    }
}
