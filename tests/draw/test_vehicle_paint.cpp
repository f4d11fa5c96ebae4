// The vehicle painter: a car image by direction in its train's colours, and a
// rider image per occupied seat row in that row's colour; on flat rides only
// the cars that their ride's structure does not draw.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/track_tables.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "core/view/projection.h"
#include "core/view/view_state.h"
#include "core/world/entity.h"
#include "draw/car_pose.h"
#include "draw/element_paint.h"
#include "draw/paint_recorder.h"
#include "draw/track/track_paint.h"
#include "draw/track_path.h"
#include "tests/draw/paint_fixture.h"
#include "tools/spritegen/spritegen.h"

namespace {

constexpr int kSlot = 5;
constexpr int kRide = 3;
constexpr uint32_t kBase = 20000;

class VehiclePaintTest : public PaintFixture {
protected:
    void SetUp() override
    {
        PaintFixture::SetUp();
        m_object.assign(sizeof(RideObjectData), 0);
        auto& object = *reinterpret_cast<RideObjectData*>(m_object.data());
        StoreLe32(object.vehicleImageBase, kBase);
        StoreLe16(object.vehicleFlags, kRideVehicleFlagHasImages);
        object.carSeats = 4;
        g_apObjectData[ObjectSlotBase(kObjectTypeRide) + kSlot] = m_object.data();
        g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + kSlot].length = sizeof(RideObjectData);
        m_saved = g_ParkState.park.rides[kRide];
        RideRecord& ride = g_ParkState.park.rides[kRide];
        ride = RideRecord{};
        ride.type = 52;
        ride.objectIndex = kSlot;
        ride.vehicleColourMode = 1;
        ride.vehicleColours[2] = {7, 9};
        std::memset(&m_car, 0, sizeof m_car);
        m_car.vehicle.ride = kRide;
        m_car.vehicle.rideObjectSlot = kSlot;
        m_car.vehicle.trainIndex = 2;
    }
    void TearDown() override
    {
        g_apObjectData[ObjectSlotBase(kObjectTypeRide) + kSlot] = nullptr;
        g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + kSlot].length = 0;
        g_ParkState.park.rides[kRide] = m_saved;
        PaintFixture::TearDown();
    }

    // Puts the car at entry i of the piece's motion, as the vehicles place it
    // (its bank left to the caller), and turns the view; returns the entry.
    const MotionEntry& PlaceCar(const VehiclePath& motion, int trackType, int trackDirection, int i, int rotation)
    {
        const MotionEntry& e = motion.entries[i];
        EntityVehicle& v = m_car.vehicle;
        v.trackType = static_cast<uint8_t>(trackType);
        v.trackDirection = static_cast<uint8_t>(trackDirection);
        v.trackProgress = static_cast<uint16_t>(i);
        v.pitch = e.orientation[1];
        m_car.heading = static_cast<uint8_t>((e.orientation[0] + 8 * trackDirection) & 31);
        g_uViewRotation = static_cast<uint8_t>(rotation);
        return e;
    }

    std::vector<uint8_t> m_object;
    RideRecord m_saved{};
    Entity m_car{};
};

TEST_F(VehiclePaintTest, TheCarInItsTrainsColoursAtItsDirection)
{
    PaintRecorder recorder;
    VehiclePaint(&m_car, 120, 13);
    ASSERT_EQ(recorder.calls.size(), 1u) << "no riders, no rider images";
    EXPECT_EQ(recorder.calls[0].imageId, (7u << 19 | 9u << 24 | 0xA0000000) + kBase + 13);
    EXPECT_EQ(recorder.calls[0].z, 120);
}

TEST_F(VehiclePaintTest, RidersByRowInTheirColours)
{
    m_car.vehicle.riderCount = 3;
    const uint8_t colours[3] = {4, 5, 6};
    std::memcpy(m_car.vehicle.riderColours, colours, 3);
    PaintRecorder recorder;
    VehiclePaint(&m_car, 120, 40); // directions wrap at 32
    ASSERT_EQ(recorder.calls.size(), 3u);
    EXPECT_EQ(recorder.calls[0].imageId & 0x7FFFF, kBase + 8);
    EXPECT_EQ(recorder.calls[1].imageId, (4u << 19 | 0x20000000) + kBase + 256 + 8);
    EXPECT_EQ(recorder.calls[2].imageId, (6u << 19 | 0x20000000) + kBase + 512 + 8);
    EXPECT_EQ(recorder.calls[2].op, PaintOp::AddImageAsChild);
}

// Climbing or falling, the pitch picks the image set; level, the bank does;
// upside down always shows the hanging car. The object has no pictures of
// its car on end, so in a shaft the car shows its steep climb.
TEST_F(VehiclePaintTest, PitchAndBankPickTheImageSet)
{
    m_car.vehicle.riderCount = 1;
    struct Row {
        int pitch;
        uint8_t bank;
        uint32_t group;
    } rows[] = {
        {0, 0, 0},   {9, 0, 0},   {19, 0, 1}, {45, 0, 2},   {64, 0, 2},  {-19, 0, 3}, {-45, 0, 4},
        {-9, 0, 0},  {0, 2, 5},   {0, 4, 6},  {-9, 2, 5},   {19, 4, 1},  {0, 15, 7},  {45, 15, 7},
    };
    for (const Row& row : rows) {
        m_car.vehicle.pitch = static_cast<uint8_t>(row.pitch);
        m_car.vehicle.bank = row.bank;
        PaintRecorder recorder;
        VehiclePaint(&m_car, 120, 3);
        ASSERT_EQ(recorder.calls.size(), 2u);
        EXPECT_EQ(recorder.calls[0].imageId & 0x7FFFF, kBase + 32 * row.group + 3) << row.pitch << " " << int{row.bank};
        EXPECT_EQ(recorder.calls[1].imageId & 0x7FFFF, kBase + 256 + 32 * row.group + 3) << row.pitch;
    }
}

// With its car drawn on end too, the car is drawn in the attitude nearest
// its own: on end near the upright, climbing or falling; on its back near
// the upright it stands on end facing the other way (going over the top from
// a quarter of the way, elsewhere only near it).
TEST(VehicleAttitudeTest, TheNearestAttitudeDrawn)
{
    struct Row {
        int pitch;
        uint8_t bank;
        bool onItsBack, overTheTop, onEndDrawn;
        CarAttitude drawn;
    } rows[] = {
        {0, 0, false, false, true, {0, false}},    {19, 0, false, false, true, {1, false}},
        {45, 0, false, false, true, {2, false}},   {54, 0, false, false, true, {2, false}},
        {55, 0, false, false, true, {8, false}},   {64, 0, false, false, true, {8, false}},
        {-45, 0, false, false, true, {4, false}},  {-55, 0, false, false, true, {9, false}},
        {-64, 0, false, false, true, {9, false}},  {64, 0, false, false, false, {2, false}},
        {-64, 0, false, false, false, {4, false}}, {0, 2, false, false, true, {5, false}},
        {0, 4, false, false, true, {6, false}},    {19, 4, false, false, true, {1, false}},
        {0, 15, true, false, true, {7, false}},    {45, 15, true, false, true, {7, false}},
        {55, 15, true, false, true, {8, true}},    {-64, 15, true, false, true, {9, true}},
        {64, 15, true, false, false, {7, false}},  {32, 15, true, true, true, {7, false}},
        {33, 15, true, true, true, {8, true}},     {-33, 15, true, true, true, {9, true}},
        {33, 0, false, true, true, {2, false}},    {-60, 0, false, true, true, {9, false}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(VehicleAttitude({static_cast<int8_t>(r.pitch), r.bank, r.onItsBack, r.overTheTop}, r.onEndDrawn),
                  r.drawn)
            << "pitch " << r.pitch << " bank " << int{r.bank} << (r.onItsBack ? " on its back" : "")
            << (r.overTheTop ? " over the top" : "") << (r.onEndDrawn ? "" : " without on-end images");
}

// Over a loop and through the shafts, at every entry of the piece's motion
// path, in every direction and view, the car goes through the attitudes in
// turn (on its back only while it runs back over the top), and on end faces
// the way it stands in the shaft that joins it, whatever the motion heading
// does where the car runs straight up or down.
TEST_F(VehiclePaintTest, ThroughLoopsAndShaftsTheCarTurnsOverInStepWithItsTrack)
{
    auto& object = *reinterpret_cast<RideObjectData*>(m_object.data());
    StoreLe16(object.vehicleFlags, kRideVehicleFlagHasImages | kRideVehicleFlagVerticalImages);
    VehicleMotionDataEnsure();
    constexpr uint32_t kOnEndSets = 8 * 3; // after the car's and its two rows' first sets
    struct Piece {
        int rideType;
        int trackType;
        std::vector<uint32_t> attitudes; // in turn, each once
        int onEndFacing;                 // from the piece's way in, in 32nds
    } pieces[] = {
        {52, 40, {1, 2, 8, 7, 9, 4, 3}, 0}, // a vertical loop
        {52, 41, {1, 2, 8, 7, 9, 4, 3}, 0},
        {52, 56, {1, 2, 8, 7}, 0},          // half loops, up and down
        {52, 57, {7, 9, 4, 3}, 16},
        {55, 126, {8}, 0},                  // up and down the shafts
        {55, 127, {9}, 0},
        {55, 128, {2, 8}, 0},
        {55, 207, {8, 7}, 0},               // over onto the level upside down, and back
        {55, 208, {7, 9}, 16},
        {55, 206, {0, 3, 4, 9}, 0},         // the dive, upright
    };
    for (const Piece& piece : pieces) {
        g_ParkState.park.rides[kRide].type = static_cast<uint8_t>(piece.rideType);
        const VehiclePath path = VehiclePathOf(piece.trackType);
        ASSERT_GT(path.count, 0) << piece.trackType;
        for (int trackDirection = 0; trackDirection < 4; ++trackDirection)
            for (int rotation = 0; rotation < 4; ++rotation) {
                std::vector<uint32_t> seen;
                for (int i = 0; i < path.count; ++i) {
                    const MotionEntry& e = path.entries[i];
                    EntityVehicle& v = m_car.vehicle;
                    v.trackType = static_cast<uint8_t>(piece.trackType);
                    v.trackDirection = static_cast<uint8_t>(trackDirection);
                    v.trackProgress = static_cast<uint16_t>(i);
                    v.pitch = e.orientation[1];
                    v.bank = e.orientation[2];
                    m_car.heading = static_cast<uint8_t>((e.orientation[0] + 8 * trackDirection) & 31);
                    PaintRecorder recorder;
                    VehiclePaint(&m_car, 120, m_car.heading + 8 * rotation);
                    ASSERT_EQ(recorder.calls.size(), 1u);
                    const uint32_t image = (recorder.calls[0].imageId & 0x7FFFF) - kBase;
                    const uint32_t set = image / 32, direction = image % 32;
                    const uint32_t attitude = set >= kOnEndSets ? 8 + set - kOnEndSets : set;
                    ASSERT_LT(attitude, 10u) << piece.trackType << " entry " << i;
                    if (seen.empty() || seen.back() != attitude)
                        seen.push_back(attitude);
                    if (attitude >= 8) {
                        EXPECT_EQ(direction, static_cast<uint32_t>(8 * (trackDirection + rotation)
                                                                   + piece.onEndFacing) % 32)
                            << "track type " << piece.trackType << " entry " << i << " direction " << trackDirection
                            << " rotation " << rotation;
                    }
                }
                EXPECT_EQ(seen, piece.attitudes)
                    << "track type " << piece.trackType << " direction " << trackDirection << " rotation " << rotation;
            }
    }
}

// A car on inverted track hangs upside down from the top of the rail hung
// over its path, lifted along the track's up: straight up on the level,
// back from the heading on a climb, to the lower side on a bank; where the
// inverted track turns over, the car rides upright on the rail under it.
TEST_F(VehiclePaintTest, ACarOnInvertedTrackHangsFromItsRail)
{
    m_car.vehicle.carFlags = kCarUpsideDown;
    struct Row {
        int pitch;
        uint8_t bank;      // the car's, turned over from the track's
        int direction;
        uint32_t group;
        int x, y, z;       // the image's anchor from the car's place
    } rows[] = {
        {0, 15, 0, 7, 0, 0, 28},        // level: hangs straight under the rail
        {0, 15, 8, 7, 0, 0, 28},
        {19, 15, 0, 7, 13, 0, 25},      // climbing toward -x: the rail lies back, toward +x
        {19, 15, 8, 7, 0, -13, 25},     // climbing toward +y
        {0, 2, 0, 7, 0, -11, 26},       // banked left: still hanging, the rail leaning over
        {0, 0, 0, 0, 0, 0, -28},        // the inverted track upside down: upright, on the rail below
    };
    for (const Row& row : rows) {
        m_car.vehicle.pitch = static_cast<uint8_t>(row.pitch);
        m_car.vehicle.bank = row.bank;
        PaintRecorder recorder;
        VehiclePaint(&m_car, 120, row.direction);
        ASSERT_EQ(recorder.calls.size(), 1u);
        const PaintCall& c = recorder.calls[0];
        EXPECT_EQ(c.imageId & 0x7FFFF, kBase + 32 * row.group + row.direction) << row.pitch << " " << int{row.bank};
        EXPECT_EQ(c.xOffset, row.x) << row.pitch << " " << int{row.bank};
        EXPECT_EQ(c.yOffset, row.y) << row.pitch << " " << int{row.bank};
        EXPECT_EQ(c.z, 120 + row.z) << row.pitch << " " << int{row.bank};
    }
}

// A car that hangs from its rail on an arm keeps the arm's top on the rail
// wherever the track goes: on every piece that the ride types with hanging
// cars draw (slopes, turns, banks, loops, half loops, rolls, corkscrews), at
// every entry of its path, in every direction and view, the top of the arm
// of the picture drawn lies where the track's pictures sweep the rail, the
// rail's height along the path's up.
TEST_F(VehiclePaintTest, AHangingCarKeepsItsArmOnItsRailWhereverTheTrackGoes)
{
    auto& object = *reinterpret_cast<RideObjectData*>(m_object.data());
    StoreLe16(object.vehicleFlags, kRideVehicleFlagHasImages | kRideVehicleFlagVerticalImages);
    VehicleMotionDataEnsure();
    constexpr uint32_t kOnEndSets = 8 * 3; // after the car's and its two rows' first sets
    const uint8_t savedRotation = g_uViewRotation;
    for (int rideType : {2, 3, 7, 18, 73, 76, 86}) {
        const double rail = TrackRailHeight(rideType);
        ASSERT_GT(rail, 0) << "ride type " << rideType;
        object.carArm = static_cast<uint8_t>(std::lround(rail));
        g_ParkState.park.rides[kRide].type = static_cast<uint8_t>(rideType);
        for (int trackType = 0; trackType < 256; ++trackType) {
            const std::vector<PathFrame> path = TrackPiecePath(rideType, trackType);
            const VehiclePath motion = VehiclePathOf(trackType);
            if (!TrackPaintTableDraws(rideType, trackType, false) || path.empty() || motion.count == 0)
                continue;
            for (int trackDirection = 0; trackDirection < 4; ++trackDirection)
                for (int rotation = 0; rotation < 4; ++rotation)
                    for (int i = 0; i < motion.count; ++i) {
                        const MotionEntry& e = PlaceCar(motion, trackType, trackDirection, i, rotation);
                        m_car.vehicle.bank = e.orientation[2];
                        PaintRecorder recorder;
                        VehiclePaint(&m_car, 120, m_car.heading + 8 * rotation);
                        ASSERT_EQ(recorder.calls.size(), 1u);
                        const PaintCall& c = recorder.calls[0];
                        const uint32_t image = (c.imageId & 0x7FFFF) - kBase;
                        const uint32_t set = image / 32;
                        const uint32_t attitude = set >= kOnEndSets ? 8 + set - kOnEndSets : set;
                        ASSERT_LT(attitude, 10u);
                        const Vec3 arm = CarPosePoint(static_cast<int>(image % 32), kCarPoses[attitude], 0, 0,
                                                      object.carArm);
                        const Vec3 top = Vec3{static_cast<double>(c.xOffset), static_cast<double>(c.yOffset),
                                              static_cast<double>(c.z - 120)} + arm;
                        const double along = path.back().along * (i + 1.0) / motion.count;
                        const Vec3 onRail =
                            TurnedDirection(FrameAt(path, along).up, trackDirection + rotation) * rail;
                        ASSERT_LE(Length(top - onRail), 2.0)
                            << "ride type " << rideType << " track type " << trackType << " entry " << i << " of "
                            << motion.count << " direction " << trackDirection << " rotation " << rotation
                            << " attitude " << attitude;
                    }
        }
    }
    g_uViewRotation = savedRotation;
}

// A car on inverted track hangs under the rail hung over it wherever the
// inverted track goes, near where the track's pictures sweep that rail
// (within the steps of the motion's pitch and bank); and on a piece that has
// no inverted variant of its own (its painters draw the upright track in
// both forms: the loops, the pieces between the forms) it rides that track
// as a car on upright track does, not hung from a rail that is not there. A
// piece drawn alike in both forms with its rail hung keeps its cars hung.
TEST_F(VehiclePaintTest, ACarOnInvertedTrackFollowsTheTrackItsPieceDraws)
{
    auto& object = *reinterpret_cast<RideObjectData*>(m_object.data());
    StoreLe16(object.vehicleFlags, kRideVehicleFlagHasImages | kRideVehicleFlagVerticalImages);
    VehicleMotionDataEnsure();
    const uint8_t savedRotation = g_uViewRotation;
    // Which form carries the car on pieces drawn alike in both forms: the
    // upright track of the loops, the climbing half turns, the helices and
    // stations, and the hung track of the banked gentle turns that come hung
    // only.
    struct FormCase {
        int rideType, trackType;
        bool drawnUpright;
    };
    const FormCase cases[] = {{62, 40, true},   {64, 41, true},   {57, 191, true},  {58, 192, true},
                              {62, 191, true},  {64, 192, true},  {62, 87, true},   {57, 94, true},
                              {55, 1, true},    {56, 3, true},    {57, 102, false}, {57, 103, false},
                              {58, 104, false}, {58, 105, false}, {57, 17, false},  {62, 17, false}};
    for (const FormCase& c : cases)
        EXPECT_EQ(TrackPaintInvertedDrawnUpright(c.rideType, c.trackType), c.drawnUpright)
            << "ride type " << c.rideType << " track type " << c.trackType;
    for (int rideType : {55, 56, 57, 58, 62, 64}) {
        g_ParkState.park.rides[kRide].type = static_cast<uint8_t>(rideType);
        for (int trackType = 0; trackType < 256; ++trackType) {
            const VehiclePath motion = VehiclePathOf(trackType);
            const TrackPieceShape* shape = TrackPieceShapeOf(rideType, trackType);
            const std::vector<PathFrame>& path = TrackCarPath(trackType);
            // The pieces onto the other form move the car between the two rails.
            if (!TrackPaintTableDraws(rideType, trackType, true) || path.empty() || motion.count == 0
                || shape == nullptr || (shape->startBank == 15) != (shape->endBank == 15))
                continue;
            const bool drawnUpright = TrackPaintInvertedDrawnUpright(rideType, trackType);
            for (int trackDirection = 0; trackDirection < 4; ++trackDirection)
                for (int rotation = 0; rotation < 4; rotation += 3)
                    for (int i = 0; i < motion.count; ++i) {
                        const MotionEntry& e = PlaceCar(motion, trackType, trackDirection, i, rotation);
                        EntityVehicle& v = m_car.vehicle;
                        const auto paint = [&](uint8_t flags, uint8_t bank) {
                            v.carFlags = flags;
                            v.bank = bank;
                            PaintRecorder recorder;
                            VehiclePaint(&m_car, 120, m_car.heading + 8 * rotation);
                            return recorder.calls.empty() ? PaintCall{} : recorder.calls[0];
                        };
                        const uint8_t b = e.orientation[2];
                        // As the vehicles place a car of inverted track: its bank turned over.
                        const PaintCall c = paint(kCarUpsideDown, b == 15 ? 0 : b == 0 ? 15 : b);
                        const std::string where = "ride type " + std::to_string(rideType) + " track type " +
                                                  std::to_string(trackType) + " entry " + std::to_string(i) +
                                                  " direction " + std::to_string(trackDirection) + " rotation " +
                                                  std::to_string(rotation);
                        if (drawnUpright) {
                            const PaintCall plain = paint(0, b);
                            ASSERT_EQ(c.imageId, plain.imageId) << where;
                            ASSERT_EQ(c.xOffset, plain.xOffset) << where;
                            ASSERT_EQ(c.yOffset, plain.yOffset) << where;
                            ASSERT_EQ(c.z, plain.z) << where;
                        } else {
                            const Vec3 at{static_cast<double>(c.xOffset), static_cast<double>(c.yOffset),
                                          static_cast<double>(c.z - 120)};
                            const double along = path.back().along * (i + 1.0) / motion.count;
                            const Vec3 rail = TurnedDirection(FrameAt(path, along).up, trackDirection + rotation)
                                            * kTrackHungCarLift;
                            ASSERT_LE(Length(at - rail), 9.0) << where;
                        }
                    }
        }
    }
    m_car.vehicle.carFlags = 0;
    g_uViewRotation = savedRotation;
}

// Over the two-way coaster's climb and drop, which carry the track over onto
// its other form, the car moves with its rail from its place on the one form
// to its place on the other: at each end of the piece it stands where it
// stands on the piece that joins it there.
TEST_F(VehiclePaintTest, OverTheClimbAndTheDropTheCarMovesWithItsRail)
{
    g_ParkState.park.rides[kRide].type = 55;
    struct Car {
        int trackType;
        bool hung;
        bool atEnd;
        int pitch;
        uint8_t bank;
        int direction;
    };
    const struct {
        const char* what;
        Car on, joining;
    } rows[] = {
        {"the climb's top: as on the hung track after it", {253, false, true, 0, 15, 16}, {0, true, false, 0, 15, 16}},
        {"the climb's foot: as in the shaft before it", {253, false, false, 64, 15, 16}, {126, false, true, 64, 0, 0}},
        {"the dive's shaft: as in the hung shaft after it", {206, false, true, -64, 0, 0},
         {127, true, false, -64, 15, 16}},
        {"hung, the drop's shaft: as in the upright one after it", {206, true, true, -64, 15, 0},
         {127, false, false, -64, 0, 16}},
        {"hung, the drop's start: as on the hung track before it", {206, true, false, 0, 15, 0},
         {0, true, true, 0, 15, 0}},
        {"hung, the climb's top: as on the upright track after it", {253, true, true, 0, 0, 16},
         {0, false, false, 0, 0, 16}},
        {"hung, the climb's foot: as in the hung shaft before it", {253, true, false, 64, 0, 16},
         {126, true, true, 64, 15, 0}},
    };
    const auto anchor = [this](const Car& car) {
        EntityVehicle& v = m_car.vehicle;
        v.trackType = static_cast<uint8_t>(car.trackType);
        v.trackProgress = static_cast<uint16_t>(car.atEnd ? kTrackPieceLength[car.trackType] - 1 : 0);
        v.carFlags = car.hung ? kCarUpsideDown : 0;
        v.pitch = static_cast<uint8_t>(car.pitch);
        v.bank = car.bank;
        PaintRecorder recorder;
        VehiclePaint(&m_car, 120, car.direction);
        EXPECT_EQ(recorder.calls.size(), 1u);
        return recorder.calls.empty() ? std::vector<int>{}
                                      : std::vector<int>{recorder.calls[0].xOffset, recorder.calls[0].yOffset,
                                                         recorder.calls[0].z};
    };
    for (const auto& row : rows)
        EXPECT_EQ(anchor(row.on), anchor(row.joining)) << row.what;
    // Halfway over the top the car has come part of the way: off the rail's
    // line, but not yet hung the whole way under it.
    m_car.vehicle.trackType = 253;
    m_car.vehicle.trackProgress = static_cast<uint16_t>(kTrackPieceLength[253] / 2);
    m_car.vehicle.carFlags = 0;
    m_car.vehicle.pitch = 0;
    m_car.vehicle.bank = 15;
    PaintRecorder recorder;
    VehiclePaint(&m_car, 120, 16);
    ASSERT_EQ(recorder.calls.size(), 1u);
    const std::vector<int> hungAll = anchor({0, true, false, 0, 15, 16});
    EXPECT_GT(recorder.calls[0].z, 120);
    EXPECT_LT(recorder.calls[0].z, hungAll[2]);
}

TEST_F(VehiclePaintTest, NothingWithoutImagesOrRide)
{
    StoreLe16(reinterpret_cast<RideObjectData*>(m_object.data())->vehicleFlags, 0);
    {
        PaintRecorder recorder;
        VehiclePaint(&m_car, 120, 0);
        EXPECT_TRUE(recorder.calls.empty());
    }
    StoreLe16(reinterpret_cast<RideObjectData*>(m_object.data())->vehicleFlags, kRideVehicleFlagHasImages);
    g_ParkState.park.rides[kRide].type = kRideTypeNull;
    PaintRecorder recorder;
    VehiclePaint(&m_car, 120, 0);
    EXPECT_TRUE(recorder.calls.empty());
}

// A flat ride whose structure carries its cars or riders draws them itself:
// its car entity adds nothing here.
TEST_F(VehiclePaintTest, NoCarForAFlatRideWhoseStructureDrawsItsRiders)
{
    m_car.vehicle.riderCount = 2;
    for (uint8_t type : {21, 25, 26, 33, 38, 39, 40, 41, 46, 47, 49, 71, 77, 81}) {
        g_ParkState.park.rides[kRide].type = type;
        PaintRecorder recorder;
        VehiclePaint(&m_car, 120, 0);
        EXPECT_TRUE(recorder.calls.empty()) << "ride type " << int{type};
    }
}

// Ride type 70's floor carries free cars: each is drawn from the object's
// vehicle images where the car stands, with its riders.
TEST_F(VehiclePaintTest, ACarOnTheFloorOfRideType70IsDrawnWhereItStands)
{
    g_ParkState.park.rides[kRide].type = 70;
    m_car.vehicle.trainIndex = 0;
    g_ParkState.park.rides[kRide].vehicleColours[0] = {11, 3};
    m_car.vehicle.riderCount = 1;
    m_car.vehicle.riderColours[0] = 6;
    constexpr int32_t kX = 5 * 32 + 16, kY = 7 * 32 + 16, kZ = 48;
    // The entity painter paints each entity from the entity's own position.
    PaintSessionSetOrigin(kX, kY);
    SetSprite(kBase + 21, 20, 16, -10, -12);
    SetSprite(kBase + 256 + 21, 8, 8, -4, -10);
    PaintRecorder recorder;
    VehiclePaint(&m_car, kZ, 21);
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[0].imageId, (11u << 19 | 3u << 24 | 0xA0000000) + kBase + 21);
    EXPECT_EQ(recorder.calls[0].z, kZ);
    EXPECT_EQ(recorder.calls[1].imageId, (6u << 19 | 0x20000000) + kBase + 256 + 21);
    SortAndDraw();
    ASSERT_FALSE(m_drawn.empty());
    int32_t sx = 0, sy = 0;
    ViewMapToScreen(kX, kY, kZ, &sx, &sy, 0);
    EXPECT_EQ(m_drawn[0].imageId, recorder.calls[0].imageId);
    EXPECT_EQ(m_drawn[0].x, sx);
    EXPECT_EQ(m_drawn[0].y, sy);
}

} // namespace
