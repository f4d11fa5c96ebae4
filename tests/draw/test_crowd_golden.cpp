// Golden pictures of a crowd drawn by the view renderer with the built sprite
// file and starter objects: guests walking both ways along a paved walk
// (some eating, drinking, with a balloon or in a hat) past every trade (an
// information booth, a food stall, a souvenir shop, a drinks stall and
// restrooms), buying at the food and the drinks stall, a handyman sweeping, a
// guard on its beat and an entertainer performing, at the closest zoom and
// one step out; and picking among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park_state.h"
#include "core/sim/tick.h"
#include "core/people/people_internal.h"
#include "core/world/entity_pool.h"
#include "core/world/paths.h"
#include "draw/draw_target.h"
#include "draw/view_render.h"
#include "draw/viewport.h"
#include "tests/draw/golden.h"
#include "tests/draw/golden_park_fixture.h"
#include "tests/draw/pick_search.h"
#include "tests/draw/starter_objects.h"

namespace {

constexpr int kParkTiles = 8;
constexpr int kWalkY = 4;          // the walk runs along x on this row of tiles
constexpr int32_t kPictureWidth = 320;
constexpr int32_t kPictureHeight = 208;
constexpr int kStalls = 5;         // rides 0-4, on the row behind the walk at x = 1 + ride

// A person as the people code leaves one: where it stands, what it does and
// which way it faces (0 toward -x, 1 +y, 2 +x, 3 -y), in its two colours.
struct Figure {
    int32_t x, y;
    uint8_t state;
    int direction;
    uint8_t shirt, trousers;
    uint8_t staffType = 255;    // 255: a guest
    uint8_t costume = 0;        // an entertainer's
    uint32_t items = 0;         // carried
    uint8_t thought = kThoughtNone; // with an item bought just now: eating or drinking it
    uint8_t bought = 0;
};

class CrowdGolden : public GoldenParkFixture {
protected:
    void SetUp() override
    {
        SetUpPark(kParkTiles);
        m_savedMapSizeUnits = g_uMapSizeUnits;
        g_uMapSizeUnits = (kParkTiles - 1) * 32; // entities are drawn inside the map's edge
        EntityPoolReset();
        for (int r = 0; r < kStalls; ++r)
            m_savedRides[r] = g_ParkState.park.rides[r];
        m_path = static_cast<uint8_t>(LoadStarterObject("footpath/PATHSTN1"));
        Stall(0, 35, LoadStarterObject("ride/INFOK1"), 7, 2);
        Stall(1, 28, LoadStarterObject("ride/FOODST1"), 28, 7);
        Stall(2, 32, LoadStarterObject("ride/SOUVEN1"), 5, 18);
        Stall(3, 30, LoadStarterObject("ride/DRINKS1"), 10, 2);
        Stall(4, 36, LoadStarterObject("ride/TOILET1"), 24, 1);
        BuildPark();
        PlaceCrowd();
    }
    void TearDown() override
    {
        EntityPoolReset();
        g_uMapSizeUnits = m_savedMapSizeUnits;
        for (int r = 0; r < kStalls; ++r)
            g_ParkState.park.rides[r] = m_savedRides[r];
        std::fill(std::begin(g_aPathObjects), std::end(g_aPathObjects), PathObject{});
        GoldenParkFixture::TearDown();
    }

    static void Stall(int index, uint8_t type, int object, uint8_t main, uint8_t additional)
    {
        RideRecord& ride = g_ParkState.park.rides[index];
        ride = RideRecord{};
        ride.type = type;
        ride.objectIndex = static_cast<uint8_t>(object);
        ride.trackColourMain[0] = main;
        ride.trackColourAdditional[0] = additional;
        ride.trackColourSupports[0] = 1;
    }

    // A stall's one-tile piece facing the walk (+y).
    static MapElement StallPiece(int ride)
    {
        MapElement e = MakeElement(MapElementType::Track, kGround);
        e.clearanceHeight = kGround + 4;
        e.SetDirection(1);
        e.track.trackType = 118;
        e.track.sequence = 0;
        e.track.rideIndex = static_cast<uint8_t>(ride);
        return e;
    }

    MapElement WalkPiece() const
    {
        MapElement e = MakeElement(MapElementType::Footpath, kGround);
        e.flags = 0x0F;
        e.clearanceHeight = kGround + 4;
        e.data[0] = static_cast<uint8_t>(m_path << 4);
        e.data[3] = 255;
        return e;
    }

    void BuildPark()
    {
        std::vector<TileRun> tiles;
        for (int y = 0; y < kParkTiles; y++)
            for (int x = 0; x < kParkTiles; x++) {
                std::vector<MapElement> elements = {Land()};
                if (y == kWalkY && x >= 1 && x <= 6)
                    elements.push_back(WalkPiece());
                if (y == kWalkY - 1 && x >= 1 && x <= kStalls)
                    elements.push_back(StallPiece(x - 1));
                tiles.push_back({x, y, elements});
            }
        SetTiles(tiles);
        // Join the walk and the stalls as the commands would.
        for (int x = 1; x <= 6; ++x) {
            MapElement* path = MapTileFind(x * 32, kWalkY * 32,
                                           [](const MapElement& e) { return e.GetType() == MapElementType::Footpath; });
            PathConnectEdges(path, x * 32, kWalkY * 32, kCommandFlagApply);
        }
    }

    static void Place(const Figure& f)
    {
        Entity* e = EntityCreate(0);
        ASSERT_NE(e, nullptr);
        e->type = static_cast<uint8_t>(EntityType::Person);
        e->personType = f.staffType == 255 ? kPersonGuest : kPersonStaff;
        e->halfWidth = 16;
        e->extentAbove = 38;
        e->extentBelow = 8;
        e->spriteDirection = static_cast<uint8_t>(f.direction * 8);
        EntityPerson& p = e->person;
        p.state = f.state;
        p.colour1 = f.shirt;
        p.colour2 = f.trousers;
        p.staffType = f.staffType == 255 ? 0 : f.staffType;
        p.spriteType = static_cast<uint8_t>(4 + f.costume);
        p.stateTimer = 9;
        p.itemsCarried = f.items;
        p.thoughtKind = f.thought;
        p.thoughtArgument = f.bought;
        p.litterCountdown = f.thought == kThoughtNone ? 0 : 2;
        p.destinationX = static_cast<int16_t>(f.x);
        p.destinationY = static_cast<int16_t>(f.y);
        EntityMoveTo(e, f.x, f.y, kGround * 8);
        EntityMoveToList(e, EntityList::Persons);
    }

    void PlaceCrowd()
    {
        const int32_t walk = kWalkY * 32;
        const Figure figures[] = {
            // Buying at the counters, facing the stalls.
            {2 * 32 + 12, walk + 4, kStateBuying, 3, 14, 6},
            {2 * 32 + 21, walk + 5, kStateBuying, 3, 27, 24},
            {4 * 32 + 16, walk + 4, kStateBuying, 3, 17, 1},
            // Waiting behind them.
            {2 * 32 + 17, walk + 12, kStateQueuing, 3, 5, 12},
            {4 * 32 + 10, walk + 11, kStateQueuing, 2, 20, 7},
            // Walking along the walk both ways.
            // Walking along the walk both ways: eating an ice cream, with a
            // balloon, drinking, in a hat.
            {1 * 32 + 10, walk + 20, kStateWalking, 2, 28, 8, 255, 0, 0, kThoughtDelicious, 8},
            {1 * 32 + 26, walk + 13, kStateWalking, 0, 7, 28, 255, 0, 1u << kItemBalloon},
            {3 * 32 + 6, walk + 22, kStateWalking, 2, 11, 2, 255, 0, 0, kThoughtRefreshing, 5},
            {3 * 32 + 22, walk + 18, kStateWalking, 0, 30, 6},
            {5 * 32 + 3, walk + 24, kStateWalking, 2, 18, 23, 255, 0, 1u << kItemHat},
            {5 * 32 + 19, walk + 9, kStateWalking, 0, 2, 0},
            {6 * 32 + 8, walk + 21, kStateWalking, 1, 9, 26},
            {6 * 32 + 24, walk + 14, kStateWalking, 3, 25, 12},
            // Staff: a handyman sweeping, a guard on its beat, an entertainer performing.
            {4 * 32 + 28, walk + 26, kStateStaffWorking, 2, 7, 7, kStaffHandyman},
            {3 * 32 + 12, walk + 28, kStateStaffWalking, 0, 9, 9, kStaffSecurity},
            {1 * 32 + 20, walk + 27, kStateStaffWorking, 1, 0, 0, kStaffEntertainer, 3},
        };
        for (const Figure& f : figures)
            Place(f);
    }

    std::vector<uint8_t> Render(int zoom)
    {
        int32_t cx, cy;
        ViewMapToScreen(3 * 32 + 16, kWalkY * 32, kGround * 8, &cx, &cy, 0);
        const int32_t width = kPictureWidth << zoom, height = kPictureHeight << zoom;
        std::vector<uint8_t> pixels(static_cast<size_t>(kPictureWidth) * kPictureHeight, 0);
        DrawTarget target{pixels.data(), (cx - width / 2) & ~((1 << zoom) - 1), (cy - height / 2) & ~((1 << zoom) - 1),
                          width, height, 0, static_cast<uint8_t>(zoom)};
        g_aViews[0].rotation = 0;
        ViewRequestFullRedraw(0);
        ViewportRender(&target, 0, 0, 0);
        ViewsDirtyClear();
        return pixels;
    }

    uint8_t m_path = 0;
    uint16_t m_savedMapSizeUnits = 0;
    RideRecord m_savedRides[kStalls];
};

} // namespace

TEST_F(CrowdGolden, ACrowdOnAWalkAndAtTwoStallsAtTwoZooms)
{
    for (int zoom : {0, 1}) {
        const std::vector<uint8_t> pixels = Render(zoom);
        EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](uint8_t p) { return p != 0; }), 1000);
        ExpectGolden("crowd_z" + std::to_string(zoom), pixels.data(), kPictureWidth, kPictureHeight);
    }
}

TEST_F(CrowdGolden, PickingInTheCrowdAnswersAsEveryPointInTurnWould)
{
    // Over the walkers, the stalls and the land about them, at the zooms that show people.
    int32_t cx, cy;
    ViewMapToScreen(3 * 32 + 16, kWalkY * 32, kGround * 8, &cx, &cy, 0);
    for (int zoom = 0; zoom < 3; zoom++) {
        const int32_t width = kPictureWidth << zoom, height = kPictureHeight << zoom;
        const ViewportView view = {{nullptr, (cx - width / 2) & ~((1 << zoom) - 1),
                                    (cy - height / 2) & ~((1 << zoom) - 1), width, height, 0,
                                    static_cast<uint8_t>(zoom)},
                                   0};
        for (const uint32_t mask : {kSearchMasks[0], kSearchMasks[4]})
            for (int32_t y = 64; y <= 144; y += 20)
                for (int32_t x = 40 + 5 * zoom; x <= 280; x += 24) {
                    const std::string differs = SearchDiffers(view, 0, x, y, mask);
                    EXPECT_TRUE(differs.empty()) << differs;
                }
    }
}
