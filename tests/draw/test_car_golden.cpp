// Golden pictures of cars on the track of the ride types whose cars hang
// from their rail: the inverted variants (ride types 55, 57 and 62, and 56,
// 58 and 64, which are always inverted), whose cars hang upside down under
// the rail hung over them, and the suspended rides, whose cars hang from a
// rail above them. Each ride is a short climb with a car on its level, its
// climbing and its top piece, placed on the track as the vehicles place
// themselves; the pictures at rotations 0 and 1. And cars on end, round a
// vertical loop and up a shaft; and hanging cars over the top of a loop,
// through rolls and up a half loop; and cars of inverted track on pieces
// drawn in one form only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/objects/object_slots.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/track_tables.h"
#include "core/rides/vehicles.h"
#include "core/rides/vehicles_internal.h"
#include "core/sim/tick.h"
#include "core/view/view_state.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "draw/draw_target.h"
#include "draw/view_render.h"
#include "draw/viewport.h"
#include "tests/draw/golden.h"
#include "tests/draw/golden_park_fixture.h"
#include "tests/draw/starter_objects.h"

namespace {

constexpr int kTiles = 12;
constexpr int32_t kWidth = 640;
constexpr int32_t kHeight = 400;

// The pieces of a ride, in direction 0 (toward -x) from its first tile:
// tiles toward -x from the first, base steps above the ground, and where
// along each piece (in hundredths of its path) its cars stand.
struct ClimbPiece {
    uint8_t trackType;
    int8_t back;
    int8_t step;
    std::vector<int> cars;
};
// The climb: level track, up onto the gentle slope, the slope, off it and
// level again, with a car halfway along the level, the climbing and the top piece.
const std::vector<ClimbPiece> kClimb = {
    {0, 0, 0, {50}}, {6, 1, 0, {}}, {4, 2, 1, {50}}, {9, 3, 3, {}}, {0, 4, 4, {50}},
};

// A ride of a scene, whether its pieces are the inverted variant, and its pieces.
struct HangingRide {
    uint8_t rideType;
    const char* object;
    bool inverted;
    std::vector<ClimbPiece> pieces = kClimb;
};
struct CarScene {
    const char* name;
    std::vector<HangingRide> rides;   // two to a row, rows 2 tiles apart
    int firstRow = 1;
};

const std::vector<CarScene>& CarScenes()
{
    static const std::vector<CarScene> scenes = {
        {"cars_inverted",
         {{55, "ride/GANNETR1", true}, {56, "ride/PETRELH1", true}, {57, "ride/SWIFTLN1", true},
          {58, "ride/KITEDRF1", true}, {62, "ride/GLIDEWG1", true}, {64, "ride/BATROST1", true},
          {62, "ride/GLIDEWG1", false}}},
        {"cars_suspended",
         {{2, "ride/HILLFLY1", false}, {3, "ride/CANOPYR1", false}, {7, "ride/LARKRUN1", false},
          {18, "ride/HILLCHR1", false}, {73, "ride/HARRIER1", false}, {76, "ride/SWALLOW1", false},
          {86, "ride/HAWKSPR1", false}}},
        // Cars on end: round a vertical loop, and up a shaft from a steep
        // climb and out of it onto a steep climb again.
        {"cars_on_end",
         {{52, "ride/TIMBRJK1", false, {{0, 0, 0, {}}, {40, 1, 0, {12, 24, 32, 50, 68, 76, 88}}}},
          {51, "ride/NIGHTJR1", false, {{128, 0, 1, {20, 80}}, {126, 0, 8, {50}}, {130, 0, 12, {30, 90}}}}},
         5},
        // Cars hanging from their rail over the top: round a loop, through
        // two half rolls and up a half loop.
        {"cars_hung_over_the_top",
         {{3, "ride/CANOPYR1", false, {{0, 0, 0, {}}, {40, 1, 0, {12, 24, 32, 50, 68, 76, 88}}}},
          {3, "ride/CANOPYR1", false, {{52, 0, 1, {30, 60, 90}}, {54, 3, 3, {30, 60}}}},
          {3, "ride/CANOPYR1", false, {{56, 0, 0, {20, 40, 60, 80}}}}},
         3},
        // Cars of inverted track where the piece draws one form whatever the
        // element says: round an always-inverted coaster's loop and up a
        // climbing half turn on the upright track, and round the banked
        // gentle turns that come hung only, under their rail.
        {"cars_inverted_one_form",
         {{64, "ride/BATROST1", true, {{0, 0, 0, {}}, {40, 1, 0, {12, 24, 32, 50, 68, 76, 88}}}},
          {62, "ride/GLIDEWG1", true, {{191, 0, 0, {15, 45, 75, 95}}}},
          {57, "ride/SWIFTLN1", true, {{103, 0, 0, {10, 40, 70, 95}}}},
          {58, "ride/KITEDRF1", true, {{105, 0, 2, {10, 40, 70, 95}}}}},
         4},
    };
    return scenes;
}

class CarGolden : public GoldenParkFixture, public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override
    {
        SetUpPark(kTiles);
        m_savedMapSizeUnits = g_uMapSizeUnits;
        g_uMapSizeUnits = (kTiles - 1) * 32; // entities are drawn inside the map's edge
        EntityPoolReset();
        VehicleMotionDataEnsure();
        const CarScene& scene = CarScenes()[GetParam()];
        std::vector<TileRun> tiles;
        for (int y = 0; y < kTiles; y++)
            for (int x = 0; x < kTiles; x++)
                tiles.push_back({x, y, {Land()}});
        for (size_t r = 0; r < scene.rides.size(); ++r) {
            m_saved.push_back(g_ParkState.park.rides[r]);
            SetRide(static_cast<int>(r), scene.rides[r]);
            for (const ClimbPiece& p : scene.rides[r].pieces)
                Place(tiles, static_cast<int>(r), scene.rides[r], p);
        }
        SetTiles(tiles);
        for (size_t r = 0; r < scene.rides.size(); ++r)
            for (const ClimbPiece& p : scene.rides[r].pieces)
                for (int along : p.cars)
                    AddCar(static_cast<int>(r), p, along);
    }
    void TearDown() override
    {
        EntityPoolReset();
        g_uMapSizeUnits = m_savedMapSizeUnits;
        for (size_t r = 0; r < m_saved.size(); ++r)
            g_ParkState.park.rides[r] = m_saved[r];
        GoldenParkFixture::TearDown();
    }

    static int FirstX(int ride) { return ride % 2 == 0 ? 10 : 5; }
    static int RowY(int ride) { return CarScenes()[GetParam()].firstRow + 2 * (ride / 2); }

    static void SetRide(int index, const HangingRide& r)
    {
        RideRecord& ride = g_ParkState.park.rides[index];
        ride = RideRecord{};
        ride.type = r.rideType;
        ride.objectIndex = static_cast<uint8_t>(LoadStarterObject(r.object));
        ride.vehicleColours[0] = {8, 20};
        ride.trackColourMain[0] = 8;
        ride.trackColourAdditional[0] = 20;
        ride.trackColourSupports[0] = 24;
        for (int s = 0; s < 4; ++s)
            ride.stationEntrances[s] = ride.stationExits[s] = 0xFFFF;
    }

    // Every tile of the piece from its block table.
    static void Place(std::vector<TileRun>& tiles, int ride, const HangingRide& r, const ClimbPiece& p)
    {
        const TrackBlock* b = TrackBlocksOf(r.rideType, p.trackType);
        ASSERT_NE(b, nullptr) << "ride type " << int{r.rideType} << " track type " << int{p.trackType};
        for (; b->sequence != 0xFF; ++b) {
            MapElement e = MakeElement(MapElementType::Track, static_cast<uint8_t>(kGround + p.step + b->z / 8));
            e.clearanceHeight = static_cast<uint8_t>(e.baseHeight + 4);
            e.track.trackType = p.trackType;
            e.track.sequence = b->sequence;
            e.track.rideIndex = static_cast<uint8_t>(ride);
            e.track.colour = static_cast<uint8_t>(r.inverted ? 4 : 0);
            const int tx = FirstX(ride) - p.back + b->x / 32, ty = RowY(ride) + b->y / 32;
            tiles[static_cast<size_t>(ty * kTiles + tx)].elements.push_back(e);
        }
    }

    // A car the given hundredths along the piece, placed on its path as a running train's cars are.
    void AddCar(int ride, const ClimbPiece& p, int along)
    {
        const int32_t x = (FirstX(ride) - p.back) * 32, y = RowY(ride) * 32;
        MapElement* element = MapTileFind(x, y, [&](const MapElement& e) {
            return e.GetType() == MapElementType::Track && e.track.rideIndex == ride &&
                   e.track.trackType == p.trackType && e.track.sequence == 0;
        });
        ASSERT_NE(element, nullptr);
        Entity* car = EntityCreate(0);
        ASSERT_NE(car, nullptr);
        car->type = static_cast<uint8_t>(EntityType::Vehicle);
        EntityVehicle& v = car->vehicle;
        v.ride = static_cast<uint8_t>(ride);
        v.rideObjectSlot = g_ParkState.park.rides[ride].objectIndex;
        v.nextCar = kEntityIndexNull;
        VehicleSizeOnScreen(*car, RideObjectGet(v.rideObjectSlot));
        VehicleEnterPiece(*car, x, y, element);
        v.trackProgress = static_cast<uint16_t>(VehiclePathOf(p.trackType).count * along / 100);
        VehiclePlaceOnPath(*car);
        EntityMoveToList(car, EntityList::TrainHeads);
        m_cars.push_back(car);
    }

    std::vector<uint8_t> Render(int rotation, int zoom = 0)
    {
        int32_t cx, cy;
        ViewMapToScreen(kTiles * 16, kTiles * 16, kGround * 8, &cx, &cy, rotation);
        std::vector<uint8_t> pixels(static_cast<size_t>(kWidth >> zoom) * (kHeight >> zoom), 0);
        DrawTarget target{pixels.data(), (cx - kWidth / 2) & -(1 << zoom), (cy - kHeight / 2 - 24) & -(1 << zoom),
                          kWidth, kHeight, 0, static_cast<uint8_t>(zoom)};
        g_aViews[0].rotation = static_cast<uint8_t>(rotation);
        // The cars' places on the screen follow the rotation they were moved in.
        g_uViewRotation = static_cast<uint8_t>(rotation);
        for (Entity* car : m_cars)
            EntityMoveTo(car, car->x, car->y, car->z);
        ViewRequestFullRedraw(0);
        ViewportRender(&target, 0, rotation, 0);
        ViewsDirtyClear();
        return pixels;
    }

    std::vector<RideRecord> m_saved;
    std::vector<Entity*> m_cars;
    uint16_t m_savedMapSizeUnits = 0;
};

} // namespace

// With QUARNBY_GOLDEN_VIEWS naming a folder, every scene is written there
// too in all four rotations at zooms 0 and 1, to be looked at.
TEST_P(CarGolden, CarsHangUnderTheirRail)
{
    const CarScene& scene = CarScenes()[GetParam()];
    for (int rotation : {0, 1}) {
        const std::vector<uint8_t> pixels = Render(rotation);
        ExpectGolden(std::string(scene.name) + "_r" + std::to_string(rotation), pixels.data(), kWidth, kHeight);
    }
    GoldenWriteViews(scene.name, kWidth, kHeight,
                     [this](int rotation, int zoom) { return Render(rotation, zoom); });
}

INSTANTIATE_TEST_SUITE_P(HangingRides, CarGolden, ::testing::Range<size_t>(0, CarScenes().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return CarScenes()[info.param].name; });
