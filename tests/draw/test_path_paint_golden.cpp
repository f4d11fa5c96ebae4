// Golden pictures of footpaths, queues and entrances drawn by the view
// renderer with the built sprite file and the starter path objects: a paved
// block with filled corners, additions, a path and a boardwalk raised off the
// land with their railings and supports, a sloped path, a queue line from a
// ride entrance with its banner, a ride exit and the park entrance, in two
// rotations.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/base/park_chunks.h"
#include "core/base/screen_mode.h"
#include "core/sim/tick.h"
#include "core/base/invalidate.h"
#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park_state.h"
#include "core/rides/ride_record.h"
#include "core/world/entrances.h"
#include "core/world/paths.h"
#include "draw/paint_session.h"
#include "draw/palette.h"
#include "draw/sprite.h"
#include "draw/sprite_file.h"
#include "draw/tile_paint.h"
#include "draw/view_render.h"
#include "draw/viewport.h"
#include "tests/draw/golden.h"
#include "tests/draw/sprite_map_fixture.h"

namespace {

constexpr int kParkTiles = 10;
constexpr int32_t kPictureWidth = 640;
constexpr int32_t kPictureHeight = 448;

MapElement Land(uint8_t height, uint8_t slope = 0)
{
    MapElement e = MakeSurface(height, 0x20);
    e.data[0] = slope;
    e.data[2] = 1;
    return e;
}

MapElement Path(uint8_t base, uint8_t slot, bool queue = false, uint8_t slope = 0, uint8_t addition = 0)
{
    MapElement e = MakeElement(MapElementType::Footpath, base);
    e.typeAndDirection = static_cast<uint8_t>(e.typeAndDirection | (queue ? kPathFlagQueue : 0));
    e.flags = 0x0F;
    e.clearanceHeight = static_cast<uint8_t>(base + ((slope & kPathSloped) != 0 ? 6 : 4));
    e.data[0] = static_cast<uint8_t>(slot << 4 | slope);
    e.data[1] = addition;
    e.data[3] = 255;
    return e;
}

MapElement Entrance(uint8_t base, uint8_t direction, uint8_t kind, uint8_t part = 0)
{
    MapElement e = MakeElement(MapElementType::Entrance, base);
    e.typeAndDirection = static_cast<uint8_t>(e.typeAndDirection | direction);
    e.flags = 0x0F;
    e.clearanceHeight = static_cast<uint8_t>(base + (kind == kEntranceKindPark ? 12 : 7));
    e.data[0] = kind;
    e.data[1] = part;
    e.data[2] = 0;
    e.data[3] = kind == kEntranceKindPark ? 0 : 1;
    return e;
}

class PathGolden : public SpriteMapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        ObjectsReset();
        g_ObjectLoad.imageLimit = kSpriteTableSize;
        for (const auto& [type, slot, file] : {std::tuple{kObjectTypeFootpath, 0, "pathstn1.pob"},
                                               {kObjectTypeFootpath, 1, "pathbrd1.pob"},
                                               {kObjectTypeFootpath, 2, "pathque1.pob"},
                                               {kObjectTypePathAddition, 0, "bench1.pob"},
                                               {kObjectTypePathAddition, 1, "bin1.pob"},
                                               {kObjectTypePathAddition, 2, "lamp1.pob"},
                                               {kObjectTypePathAddition, 3, "jetfnt1.pob"},
                                               {kObjectTypeParkEntrance, 0, "pkent1.pob"}})
            LoadObject(type, slot, file);
        g_uMapSize = kParkTiles;
        g_uMapSizeUnits = (kParkTiles - 1) * 32;
        m_savedScreenMode = g_bScreenMode;
        g_bScreenMode = 0;
        ViewsReset();
        RideRecord& ride = g_ParkState.park.rides[1];
        m_savedRide = ride;
        ride = RideRecord{};
        ride.type = 1;
        ride.objectIndex = 255;
        ride.stationStyle = 0;
        ride.trackColourMain[0] = 28;
        ride.trackColourAdditional[0] = 17;
        BuildPark();
    }
    void TearDown() override
    {
        g_ParkState.park.rides[1] = m_savedRide;
        std::fill(std::begin(g_aPathObjects), std::end(g_aPathObjects), PathObject{});
        std::fill(std::begin(g_aPathAdditionObjects), std::end(g_aPathAdditionObjects), PathAdditionObject{});
        ObjectsReset();
        m_objects.clear();
        g_bScreenMode = m_savedScreenMode;
        ViewsReset();
        MapFixture::TearDown();
    }

    // Reads a built object file and loads it into a slot as the object loader would.
    void LoadObject(int type, int slot, const char* file)
    {
        std::ifstream in(std::string(QUARNBY_DATA_DIR) + "/" + file, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GT(bytes.size(), 21u) << file;
        ObjectHeader header;
        std::memcpy(&header, bytes.data(), sizeof header);
        ASSERT_EQ(bytes[16], 1) << file; // run-length encoded
        const uint32_t stored = LoadLe32(bytes.data() + 17);
        std::vector<uint8_t>& data = m_objects.emplace_back(1 << 20);
        size_t decoded = 0;
        ASSERT_TRUE(RunLengthDecode(bytes.data() + 21, stored, data.data(), data.size(), &decoded)) << file;
        ObjectSlotStore(type, slot, header, data.data(), static_cast<uint32_t>(decoded));
        ASSERT_TRUE(ObjectTypeValidate(data.data(), static_cast<uint32_t>(decoded), type)) << file;
        ObjectTypeLoad(data.data(), static_cast<uint32_t>(decoded), type, slot);
    }

    void BuildPark()
    {
        std::vector<TileRun> tiles;
        for (int y = 0; y < kParkTiles; y++)
            for (int x = 0; x < kParkTiles; x++)
                tiles.push_back({x, y, {Land(x == 0 || y == 0 || x == kParkTiles - 1 || y == kParkTiles - 1 ? 2 : 14)}});
        auto put = [&](int x, int y, std::vector<MapElement> elements) { tiles.push_back({x, y, elements}); };
        // A paved 2 x 2 block and a path on from it with a bench, a bin and a lamp.
        for (int y = 1; y <= 2; ++y)
            for (int x = 1; x <= 2; ++x)
                put(x, y, {Land(14), Path(14, 0)});
        put(3, 2, {Land(14), Path(14, 0, false, 0, 1)});
        put(4, 2, {Land(14), Path(14, 0, false, 0, 3)});
        put(4, 1, {Land(14), Path(14, 0, false, 0, 2)});
        put(4, 3, {Land(14), Path(14, 0)});
        // A path raised two steps over the land, a boardwalk on poles higher still.
        put(6, 1, {Land(14), Path(18, 0)});
        put(6, 2, {Land(14), Path(18, 0)});
        put(7, 1, {Land(14), Path(20, 1)});
        put(7, 2, {Land(14), Path(20, 1, false, 0, 4)});
        // A sloped path on rising land between two flat ones.
        put(5, 4, {Land(14), Path(14, 0)});
        put(6, 4, {Land(14, 3), Path(14, 0, false, kPathSloped | 2)});
        put(7, 4, {Land(16), Path(16, 0)});
        // A ride entrance, its queue line, and the exit.
        put(1, 6, {Land(14), Entrance(14, 0, kEntranceKindRide)});
        put(2, 6, {Land(14), Path(14, 2, true)});
        put(3, 6, {Land(14), Path(14, 2, true)});
        put(3, 5, {Land(14), Path(14, 2, true)});
        put(3, 4, {Land(14), Path(14, 0)});
        put(1, 7, {Land(14), Entrance(14, 0, kEntranceKindExit)});
        // The park entrance facing -x, with the path in front of it.
        put(6, 7, {Land(14), Entrance(14, 0, kEntranceKindPark, 0)});
        put(6, 6, {Land(14), Entrance(14, 0, kEntranceKindPark, 1)});
        put(6, 8, {Land(14), Entrance(14, 0, kEntranceKindPark, 2)});
        put(5, 7, {Land(14), Path(14, 0)});
        SetTiles(tiles);

        RideRecord& ride = g_ParkState.park.rides[1];
        for (size_t s = 0; s < kRideStationCount; ++s)
            ride.stationStarts[s] = ride.stationEntrances[s] = ride.stationExits[s] = kRideTileNull;
        ride.stationEntrances[0] = RidePackTile(1, 6);
        ride.stationHeights[0] = 14;
        // Join everything as the commands would.
        PathTouchedRidesReset();
        for (int y = 1; y < kParkTiles - 1; ++y)
            for (int x = 1; x < kParkTiles - 1; ++x) {
                MapElement* first = MapGetFirstElement(x * 32, y * 32);
                for (int i = 0; i < MapTileElementCount(first); ++i)
                    if (first[i].GetType() == MapElementType::Footpath || first[i].GetType() == MapElementType::Entrance)
                        PathConnectEdges(&first[i], x * 32, y * 32, kCommandFlagApply);
            }
        PathTouchedRidesPush(1);
        PathRelinkTouchedRideQueues();
        // The bin is full on two sides.
        MapTileFind(4 * 32, 1 * 32, [](const MapElement& e) { return e.GetType() == MapElementType::Footpath; })
            ->data[3] = 0xF0;
    }

    std::vector<uint8_t> Render(int rotation)
    {
        int32_t cx, cy;
        ViewMapToScreen(kParkTiles * 16, kParkTiles * 16, 14 * 8, &cx, &cy, rotation);
        std::vector<uint8_t> pixels(static_cast<size_t>(kPictureWidth) * kPictureHeight, 0);
        DrawTarget target{pixels.data(), cx - kPictureWidth / 2, cy - kPictureHeight / 2 + 32, kPictureWidth,
                          kPictureHeight, 0, 0};
        g_aViews[0].rotation = static_cast<uint8_t>(rotation);
        ViewRequestFullRedraw(0);
        ViewportRender(&target, 0, rotation, 0);
        ViewsDirtyClear();
        return pixels;
    }

    std::vector<std::vector<uint8_t>> m_objects;
    RideRecord m_savedRide{};
    uint8_t m_savedScreenMode = 0;
};

} // namespace

TEST_F(PathGolden, PathsQueuesAdditionsAndEntrancesInTwoRotations)
{
    // The queue reached from the entrance is chained to the ride, its banner at the far end.
    const MapElement* end = MapTileFind(3 * 32, 5 * 32, [](const MapElement& e) {
        return e.GetType() == MapElementType::Footpath;
    });
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->data[3], 1);
    EXPECT_EQ(end->data[0] & kPathQueueBanner, kPathQueueBanner);
    for (int rotation : {0, 1}) {
        const std::vector<uint8_t> pixels = Render(rotation);
        ExpectGolden("paths_r" + std::to_string(rotation), pixels.data(), kPictureWidth, kPictureHeight);
    }
}
