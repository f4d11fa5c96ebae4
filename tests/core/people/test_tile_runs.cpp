// The word-at-a-time run reads of a guest's tile centre give what the
// element-by-element finds give: on runs of every length and make-up,
// previews, heights at the window's edges, byte 0's and byte 1's other bits,
// element types the load drops, a run that reaches the store's end without
// its last-of-tile flag, and tiles at the map's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <vector>

#include "core/people/people_internal.h"
#include "tests/core/map_fixture.h"

namespace {

class TileRunsTest : public MapTest {
protected:
    // The reads as the tile centre made them before, element by element.
    static const MapElement* SlowFindNear(int32_t x, int32_t y, MapElementType type, int height)
    {
        return MapTileFind(x, y, [type, height](const MapElement& m) {
            return m.GetType() == type && !m.IsPreview() && std::abs(m.baseHeight - height) <= 2;
        });
    }
    static int SlowSceneryCount(int32_t x, int32_t y)
    {
        int count = 0;
        MapTileFind(x, y, [&count](const MapElement& m) {
            const MapElementType type = m.GetType();
            count += !m.IsPreview() && (type == MapElementType::SmallScenery || type == MapElementType::LargeScenery);
            return false;
        });
        return count;
    }

    // A run of length elements from slot, of random make-up, tile (x, y) pointing at it;
    // its last element carries the last-of-tile flag unless open.
    static void RandomRun(std::mt19937& random, size_t slot, int length, int height, bool open, int32_t x, int32_t y)
    {
        for (int i = 0; i < length; ++i) {
            MapElement& m = g_pElementStoreBase[slot + i];
            m.typeAndDirection = static_cast<uint8_t>(random());
            if (random() % 2 == 0) // the types a tile centre asks about, often
                m.SetType(static_cast<MapElementType>(2 + random() % 5));
            m.flags = static_cast<uint8_t>(random() & 0x7F);
            m.baseHeight = static_cast<uint8_t>(random() % 3 == 0 ? random() : height - 4 + static_cast<int>(random() % 9));
            m.clearanceHeight = static_cast<uint8_t>(random());
            for (uint8_t& byte : m.data)
                byte = static_cast<uint8_t>(random());
            m.SetLastOfTile(!open && i == length - 1);
        }
        g_apMapTiles[MapTileIndex(x, y)] = g_pElementStoreBase + slot;
    }
};

TEST_F(TileRunsTest, TypeNearAndSceneryCountMatchTheElementByElementFinds)
{
    std::mt19937 random(86);
    const int32_t x = T(40);
    const int32_t y = T(40);
    const MapElement* const end = RunStoreEnd();
    for (int round = 0; round < 4000; ++round) {
        const int length = 1 + round % 9;
        const int height = round % 5 == 0 ? static_cast<int>(random() % 4) : (round % 7 == 0 ? 253 + static_cast<int>(random() % 3) : 2 + static_cast<int>(random() % 250));
        // Every third run lies at the store's very end without its last flag: the store's end ends it.
        const bool open = round % 3 == 0;
        const size_t slot = open ? kMapElementStoreSlots - static_cast<size_t>(length) : 1000 + static_cast<size_t>(round % 2);
        RandomRun(random, slot, length, height, open, x, y);
        const MapElement* first = MapGetFirstElement(x, y);
        for (int type = 0; type < 8; ++type) {
            const auto kind = static_cast<MapElementType>(type);
            EXPECT_EQ(RunFindTypeNear(first, end, RunHeadOfType(kind), height), SlowFindNear(x, y, kind, height))
                << "round " << round << " type " << type << " height " << height;
        }
        EXPECT_EQ(RunSceneryCount(first, end), SlowSceneryCount(x, y)) << "round " << round;
    }
    EXPECT_EQ(RunSceneryCount(nullptr, end), 0);
}

// The reader by four bytes and by eight stops where the element-by-element
// find stops, asking its test of the same elements in the same order.
TEST_F(TileRunsTest, TheReadersByFourAndEightBytesAskAsTheFindAsks)
{
    std::mt19937 random(14);
    const int32_t x = T(40);
    const int32_t y = T(40);
    const MapElement* const end = RunStoreEnd();
    for (int round = 0; round < 3000; ++round) {
        const int length = 1 + round % 9;
        const bool open = round % 3 == 0;
        const size_t slot = open ? kMapElementStoreSlots - static_cast<size_t>(length) : 2000 + static_cast<size_t>(round % 2);
        RandomRun(random, slot, length, 100, open, x, y);
        MapElement* first = MapGetFirstElement(x, y);
        // A test on a byte of each half of the element, and the elements it was asked of.
        const uint8_t low = static_cast<uint8_t>(random() % 8);
        const uint8_t high = static_cast<uint8_t>(random() % 8);
        std::vector<const MapElement*> slowAsked;
        const MapElement* slow = MapTileFind(x, y, [&](const MapElement& m) {
            slowAsked.push_back(&m);
            return (m.typeAndDirection & 7) == low && (m.data[2] & 7) == high;
        });
        std::vector<uint64_t> asked;
        MapElement* byEight = RunFind<uint64_t>(first, end, [&](uint64_t word) {
            asked.push_back(word);
            return (word & 7) == low && (word >> 48 & 7) == high;
        });
        EXPECT_EQ(byEight, slow) << "round " << round;
        ASSERT_EQ(asked.size(), slowAsked.size()) << "round " << round;
        for (size_t i = 0; i < asked.size(); ++i) {
            const MapElement element = RunElementOf(asked[i]);
            EXPECT_EQ(std::memcmp(&element, slowAsked[i], sizeof element), 0) << "round " << round << " element " << i;
        }
        const MapElement* slowByHead = MapTileFind(x, y, [&](const MapElement& m) { return (m.typeAndDirection & 7) == low; });
        EXPECT_EQ(RunFindHead(first, end, [&](uint32_t head) { return (head & 7) == low; }), slowByHead) << "round " << round;
    }
}

// The look-around from a tile centre, with its quick compares, finds on
// every side what the one-side-at-a-time find finds, and says the way is
// the element stood on after the step exactly when no walkable element
// comes before it in its run, and a plain path (no queue) exactly when it
// is one: over random runs of paths flat and sloped at
// and near the edge's height, entrances, ghosts, other types, and runs the
// store's end cuts off.
TEST_F(TileRunsTest, TheLookAroundIsTheFindOneSideAtATime)
{
    std::mt19937 random(1406);
    const int32_t x = T(40);
    const int32_t y = T(40);
    const auto walkable = [](const MapElement& m) {
        return !m.IsPreview() && (m.GetType() == MapElementType::Footpath || m.GetType() == MapElementType::Entrance);
    };
    for (int round = 0; round < 3000; ++round) {
        const int height = 20 + static_cast<int>(random() % 8);
        MapElement& here = g_pElementStoreBase[3000];
        here = MapElement{};
        here.SetType(round % 7 == 0 ? MapElementType::Entrance : MapElementType::Footpath);
        here.typeAndDirection = static_cast<uint8_t>(here.typeAndDirection | (random() & 3));
        here.baseHeight = static_cast<uint8_t>(height);
        here.data[0] = static_cast<uint8_t>(random() % 3 == 0 ? kPathSloped | (random() & 3) : 0);
        here.data[1] = static_cast<uint8_t>(random());
        here.data[2] = static_cast<uint8_t>(random() % 2 == 0 ? 0x0F : random());
        here.SetLastOfTile(true);
        g_apMapTiles[MapTileIndex(x, y)] = &here;
        for (int d = 0; d < 4; ++d) {
            const int length = 1 + static_cast<int>(random() % 4);
            // The last side's run lies at the store's very end, every third round without its last flag.
            const bool open = d == 3 && round % 3 == 0;
            const size_t slot = d == 3 ? kMapElementStoreSlots - static_cast<size_t>(length) : 3100 + 16 * static_cast<size_t>(d);
            const int32_t nx = x + kMapDirectionStepX[d];
            const int32_t ny = y + kMapDirectionStepY[d];
            RandomRun(random, slot, length, height, open, nx, ny);
            for (int i = 0; i < length; ++i) {
                MapElement& m = g_pElementStoreBase[slot + static_cast<size_t>(i)];
                const uint32_t pick = random() % 8;
                if (pick < 4)
                    m.SetType(pick == 0 ? MapElementType::Surface : (pick == 3 ? MapElementType::Entrance : MapElementType::Footpath));
                if (pick < 4 && random() % 4 != 0)
                    m.SetPreview(false);
                if (pick < 4)
                    m.baseHeight = static_cast<uint8_t>(height - 2 + static_cast<int>(random() % 5));
                if (m.GetType() == MapElementType::Footpath && random() % 3 != 0)
                    m.data[0] = static_cast<uint8_t>(random() % 3 == 0 ? kPathSloped | (random() & 3) : 0);
                if (m.GetType() == MapElementType::Entrance)
                    m.data[0] = static_cast<uint8_t>(random() % 4);
            }
        }
        Entity walker{};
        walker.type = static_cast<uint8_t>(EntityType::Person);
        walker.person.tileX = static_cast<int16_t>(x);
        walker.person.tileY = static_cast<int16_t>(y);
        walker.person.tileHeight = static_cast<uint8_t>(height);
        PersonAround around;
        PersonLookAround(walker, &here, &around);
        for (int d = 0; d < 4; ++d) {
            const MapElement* way = PersonNeighbour(walker, &here, d);
            ASSERT_EQ(around.way[d], way) << "round " << round << " direction " << d;
            EXPECT_EQ((around.ways >> d & 1) != 0, way != nullptr) << "round " << round << " direction " << d;
            const bool plain = way != nullptr && way->GetType() == MapElementType::Footpath && !PathIsQueue(*way);
            EXPECT_EQ((around.plainPaths >> d & 1) != 0, plain) << "round " << round << " direction " << d;
            if (way == nullptr)
                continue;
            bool before = false;
            for (const MapElement* m = MapGetFirstElement(x + kMapDirectionStepX[d], y + kMapDirectionStepY[d]); m < way; ++m)
                before = before || walkable(*m);
            EXPECT_EQ((around.wayIsCurrent >> d & 1) != 0, !before) << "round " << round << " direction " << d;
        }
    }
}

TEST_F(TileRunsTest, TheRunsBesideAndAroundAreTheTileTablesOwn)
{
    // Each tile of the table its own marker pointer; the edges of the map and off it.
    for (int i = 0; i < kMapTileCount; ++i)
        g_apMapTiles[i] = g_pElementStoreBase + i;
    const int32_t kPlaces[][2] = {{T(40), T(40)},       {0, 0},           {T(255), T(255)}, {0, T(255)},
                                  {T(255), 0},          {T(1), T(254)},   {T(40) + 17, T(3) + 5},
                                  {-32, T(5)},          {T(5), kMapUnitsEnd}, {-1, -1}};
    for (const auto& place : kPlaces) {
        const int32_t x = place[0];
        const int32_t y = place[1];
        const MapElement* beside[4];
        TileRunsBesideRead(x, y, beside);
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(beside[d], MapGetFirstElement(x + kMapDirectionStepX[d], y + kMapDirectionStepY[d]))
                << x << "," << y << " direction " << d;
        TileRunsAround around;
        TileRunsAroundRead(x, y, &around);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                EXPECT_EQ(around.run[dy + 1][dx + 1], MapGetFirstElement(x + dx * 32, y + dy * 32))
                    << x << "," << y << " at " << dx << "," << dy;
    }
}

TEST_F(TileRunsTest, TheTracksBesideAreFoundAsTheElementByElementFindFindsThem)
{
    // Tiles inside the map and on its edges, runs of one to five elements of
    // random make-up, one of them now and then at the store's very end
    // without its last-of-tile flag.
    std::mt19937 random(14);
    const int32_t kPlaces[][2] = {{T(40), T(40)}, {0, 0}, {T(255), T(255)}, {0, T(100)}, {T(100), T(255)},
                                  {T(1), T(1)},   {T(254), T(254)}};
    for (int round = 0; round < 3000; ++round) {
        const int32_t x = kPlaces[round % std::size(kPlaces)][0];
        const int32_t y = kPlaces[round % std::size(kPlaces)][1];
        const int height = 2 + static_cast<int>(random() % 250);
        const int openSide = round % 5 == 0 ? static_cast<int>(random() % 4) : -1;
        unsigned expected = 0;
        for (int d = 0; d < 4; ++d) {
            const int32_t nx = x + kMapDirectionStepX[d];
            const int32_t ny = y + kMapDirectionStepY[d];
            if (!MapIsOnGrid(nx, ny))
                continue;
            const int length = 1 + static_cast<int>(random() % 5);
            const bool open = d == openSide;
            const size_t slot = open ? kMapElementStoreSlots - static_cast<size_t>(length) : 2000 + static_cast<size_t>(d) * 8;
            RandomRun(random, slot, length, height, open, nx, ny);
            if (SlowFindNear(nx, ny, MapElementType::Track, height) != nullptr)
                expected |= 1u << d;
        }
        EXPECT_EQ(GuestTracksBeside(x, y, height), expected) << "round " << round << " at " << x << "," << y;
    }
}

// The four runs beside read side by side: the cases that read splits on, a
// track first or second in a run of one, two or three, behind a first
// element that ends its tile, at the height window's edges and at the
// heights' ends, a tile with no run, and runs that end at the store's end.
TEST_F(TileRunsTest, TheTracksBesideReadSideBySideAreTheElementByElementFinds)
{
    struct Case {
        int height;
        int length[4]; // 0: the tile has no run
        bool atStoreEnd; // the south run ends at the store's end, without its last flag
    };
    const Case kCases[] = {
        {100, {1, 1, 1, 1}, false}, {100, {2, 2, 2, 2}, false}, {100, {3, 3, 3, 3}, false},
        {100, {1, 2, 3, 2}, false}, {0, {2, 2, 1, 3}, false},   {1, {2, 1, 2, 2}, false},
        {2, {2, 2, 2, 2}, false},   {254, {2, 3, 2, 1}, false}, {255, {1, 2, 2, 2}, false},
        {100, {0, 2, 2, 2}, false}, {100, {2, 2, 0, 1}, false}, {100, {2, 1, 2, 2}, true},
        {100, {2, 2, 2, 2}, true},  {3, {3, 1, 2, 2}, true},
    };
    std::mt19937 random(15);
    const int32_t x = T(40);
    const int32_t y = T(40);
    for (int round = 0; round < 400; ++round) {
        for (const Case& c : kCases) {
            unsigned expected = 0;
            for (int d = 0; d < 4; ++d) {
                const int32_t nx = x + kMapDirectionStepX[d];
                const int32_t ny = y + kMapDirectionStepY[d];
                const int length = c.length[d];
                if (length == 0) {
                    g_apMapTiles[MapTileIndex(nx, ny)] = nullptr;
                    continue;
                }
                const bool open = c.atStoreEnd && d == 1;
                const size_t slot = open ? kMapElementStoreSlots - static_cast<size_t>(length) : 4000 + static_cast<size_t>(d) * 8;
                RandomRun(random, slot, length, c.height, open, nx, ny);
                // Often a track near the height, first or second.
                if (random() % 2 == 0) {
                    MapElement& m = g_pElementStoreBase[slot + random() % static_cast<size_t>(length)];
                    m.SetType(MapElementType::Track);
                    m.baseHeight = static_cast<uint8_t>(std::clamp(c.height - 3 + static_cast<int>(random() % 7), 0, 255));
                }
                if (SlowFindNear(nx, ny, MapElementType::Track, c.height) != nullptr)
                    expected |= 1u << d;
            }
            ASSERT_EQ(GuestTracksBeside(x, y, c.height), expected)
                << "round " << round << " height " << c.height << " lengths " << c.length[0] << c.length[1]
                << c.length[2] << c.length[3];
        }
    }
}

TEST_F(TileRunsTest, TheSceneryAroundIsCountedAsElementByElement)
{
    // The nine tiles' runs of one to five elements, inside the map and on its
    // edges; now and then one at the store's very end without its last flag.
    std::mt19937 random(9);
    const int32_t kPlaces[][2] = {{T(40), T(40)}, {0, 0}, {T(255), T(255)}, {T(255), T(7)}, {T(7), 0},
                                  {T(1), T(1)},   {T(254), T(254)}};
    for (int round = 0; round < 3000; ++round) {
        const int32_t x = kPlaces[round % std::size(kPlaces)][0];
        const int32_t y = kPlaces[round % std::size(kPlaces)][1];
        const int openTile = round % 4 == 0 ? static_cast<int>(random() % 9) : -1;
        int expected = 0;
        for (int k = 0; k < 9; ++k) {
            const int32_t tx = x + (k % 3 - 1) * 32;
            const int32_t ty = y + (k / 3 - 1) * 32;
            if (!MapIsOnGrid(tx, ty))
                continue;
            const int length = 1 + static_cast<int>(random() % 5);
            const bool open = k == openTile;
            const size_t slot = open ? kMapElementStoreSlots - static_cast<size_t>(length) : 3000 + static_cast<size_t>(k) * 8;
            RandomRun(random, slot, length, 100, open, tx, ty);
            expected += SlowSceneryCount(tx, ty);
        }
        EXPECT_EQ(GuestSceneryAround(x, y), expected) << "round " << round << " at " << x << "," << y;
    }
}

} // namespace
