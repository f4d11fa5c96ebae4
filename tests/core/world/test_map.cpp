// The tile store: insertion order, removal, compaction, the full store,
// handles, finding, the load repair and the tile animation list.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/park_state.h"
#include "core/world/map.h"
#include "tests/core/map_fixture.h"
#include "tests/engine/log_capture.h"

namespace {

// The tile most tests work on. In a fresh map its run is a single surface element at base 14,
// which is why 14 appears in the expected runs.
constexpr int32_t kX = T(10);
constexpr int32_t kY = T(20);

// ---- Insertion and removal ------------------------------------------------------------

TEST_F(MapTest, InsertionKeepsTheRunOrderedByBaseHeight)
{
    struct Case {
        const char* name;
        std::vector<int> inserted;   // after the surface at 14
        std::vector<int> expected;   // bases in run order
        size_t newIndex;             // where the last insertion landed
    };
    const Case cases[] = {
        {"above the surface is appended", {20}, {14, 20}, 1},
        {"equal to a base goes behind it", {14}, {14, 14}, 1},
        {"below the surface goes in front", {10}, {10, 14}, 0},
        {"between two elements", {20, 16}, {14, 16, 20}, 1},
        {"equal to a middle base goes behind it", {16, 20, 16}, {14, 16, 16, 20}, 2},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh map, because the earlier insertions would stay in the run. The
        // framework's own SetUp and TearDown still run around the loop.
        SetUp();
        MapElement* inserted = nullptr;
        // Only the pointer from the last insertion may be used afterwards, since each insertion
        // moves the whole run to new slots.
        for (int height : c.inserted)
            inserted = MapElementInsert(kX, kY, height, 0x03);
        ASSERT_NE(inserted, nullptr) << c.name;
        EXPECT_EQ(Bases(kX, kY), c.expected) << c.name;
        const MapElement* first = MapGetFirstElement(kX, kY);
        // For the case {20, 16} the run grows from 14 to 14, 20 and then 14, 16, 20, so the last
        // insertion lands at index 1.
        EXPECT_EQ(inserted, first + c.newIndex) << c.name;
        EXPECT_EQ(inserted->clearanceHeight, c.inserted.back()) << c.name;
        // Bit 0x80 is masked out because it marks the last element of a run, and the new element
        // may or may not be that one. The loop below checks it.
        EXPECT_EQ(inserted->flags & 0x7F, 0x03) << c.name;
        // The four bytes ORed together are 0 only if each of them is 0, so a new element carries
        // nothing over from the slot's earlier use.
        EXPECT_EQ(inserted->data[0] | inserted->data[1] | inserted->data[2] | inserted->data[3], 0) << c.name;
        // Exactly one last flag, on the run's last element.
        const std::vector<MapElement> run = Run(kX, kY);
        for (size_t i = 0; i < run.size(); ++i)
            EXPECT_EQ(run[i].IsLastOfTile(), i + 1 == run.size()) << c.name << " element " << i;
        TearDown();
    }
}

TEST_F(MapTest, InsertionMovesTheRunToTheFreeEnd)
{
    // Kept to look at the old slot after the move. It no longer belongs to the tile once the
    // insertion has run.
    MapElement* old = MapGetFirstElement(kX, kY);
    const size_t end = SlotsInUse();
    ASSERT_NE(MapElementInsert(kX, kY, 20, 0), nullptr);
    EXPECT_EQ(old->baseHeight, kMapElementFreeSlot);
    EXPECT_EQ(SlotOf(MapGetFirstElement(kX, kY)), end);
    // One surface plus one new element take two slots at the free end. The slot left behind stays
    // a hole until compaction, so the end rises by 2 and not by 1.
    EXPECT_EQ(SlotsInUse(), end + 2);
}

TEST_F(MapTest, RemovalMovesTheLastFlagAndLowersTheFreeEnd)
{
    Put(kX, kY, MapElementType::Footpath, 20, 24);
    Put(kX, kY, MapElementType::Footpath, 30, 34);
    const size_t end = SlotsInUse();

    // The run fills the last three slots below the free end, so dropping its last element frees
    // slot end - 1 and the end can fall at once. The element before it must take over the last
    // flag.
    MapElementRemove(MapGetFirstElement(kX, kY) + 2); // the last, just below the free end
    EXPECT_EQ(Bases(kX, kY), (std::vector<int>{14, 20}));
    EXPECT_TRUE(Run(kX, kY).back().IsLastOfTile());
    EXPECT_EQ(SlotsInUse(), end - 1);

    // Removing the front shifts the rest of the run down by one. The slot that becomes free is
    // again the one just below the free end.
    MapElementRemove(MapGetFirstElement(kX, kY)); // the surface at the front
    EXPECT_EQ(Bases(kX, kY), (std::vector<int>{20}));
    EXPECT_EQ(SlotsInUse(), end - 2);
}

TEST_F(MapTest, RemovalRefusesATilesOnlyElement)
{
    LogCapture log;
    MapElement* surface = MapGetFirstElement(kX, kY);
    // A tile must keep at least one element, or its pointer would lead to a run that is not its
    // own. In a fresh map the next slot already belongs to the neighbouring tile, hence the check
    // on tile 11.
    MapElementRemove(surface);
    EXPECT_EQ(Bases(kX, kY), (std::vector<int>{14}));
    EXPECT_EQ(Run(T(11), kY).size(), 1u); // the neighbour's run is untouched
    EXPECT_TRUE(log.Contains("Map: "));
}

TEST_F(MapTest, PositionsOffTheGridFindAndInsertNothing)
{
    // The grid is 256 tiles of 32 units, so 8192 is the first position past it and 8191 the last
    // one inside. Negative values must be refused before they turn into an index.
    const int32_t positions[][2] = {{-1, 0}, {0, -32}, {8192, 0}, {0, 8192}, {-32768, 100}, {40000, 40000}};
    for (const auto& p : positions) {
        EXPECT_EQ(MapGetFirstElement(p[0], p[1]), nullptr) << p[0] << ", " << p[1];
        EXPECT_EQ(MapGetSurfaceElement(p[0], p[1]), nullptr) << p[0] << ", " << p[1];
        EXPECT_EQ(MapElementAtPoint(p[0], p[1], 112), nullptr) << p[0] << ", " << p[1];
        EXPECT_EQ(MapElementInsert(p[0], p[1], 20, 0), nullptr) << p[0] << ", " << p[1];
    }
    EXPECT_NE(MapGetSurfaceElement(8191, 8191), nullptr);
}

TEST_F(MapTest, InsertionRefusesTheFreeSlotHeight)
{
    LogCapture log;
    const size_t end = SlotsInUse();
    // A base of 255 would mark the element as a free slot, and -1 becomes 255 when cut to a byte.
    // The highest base that can be stored is 254.
    EXPECT_EQ(MapElementInsert(kX, kY, 255, 0), nullptr);
    EXPECT_EQ(MapElementInsert(kX, kY, -1, 0), nullptr);
    EXPECT_EQ(SlotsInUse(), end);
    EXPECT_NE(MapElementInsert(kX, kY, 254, 0), nullptr);
}

// ---- Compaction -----------------------------------------------------------------------

TEST_F(MapTest, CompactionStepMovesTheNextTileDownOverFreeSlots)
{
    ASSERT_NE(MapElementInsert(T(5), 0, 20, 0), nullptr); // tile 5 leaves a hole at slot 5
    const size_t end = SlotsInUse();
    // The step advances the cursor first and then treats the tile it names, so a cursor of 5 works
    // on tile 6. Its run drops from slot 6 into the hole at slot 5, and the hole moves up to slot
    // 6.
    g_uCompactCursor = 5;
    MapElementsCompactStep();
    EXPECT_EQ(g_uCompactCursor, 6u);
    EXPECT_EQ(SlotOf(MapGetFirstElement(T(6), 0)), 5u);
    EXPECT_EQ(g_pElementStoreBase[6].baseHeight, kMapElementFreeSlot);
    // The hole only changed places, so the free end stays until a run at the very end moves down.
    EXPECT_EQ(SlotsInUse(), end);

    // Tile 5 sits directly above used slots: nothing changes.
    g_uCompactCursor = 4;
    MapElementsCompactStep();
    EXPECT_EQ(SlotOf(MapGetFirstElement(T(5), 0)), end - 2);
    EXPECT_EQ(SlotsInUse(), end);
}

TEST_F(MapTest, CompactionStepLowersTheFreeEndOverTheHolesItLeaves)
{
    ASSERT_NE(MapElementInsert(T(5), 0, 20, 0), nullptr);
    ASSERT_NE(MapElementInsert(T(5), 0, 30, 0), nullptr); // the run moves again: two free slots below it
    // If the slots before the two holes number N, the run of three fills N + 2 to N + 4. The step
    // moves it to N to N + 2, and the free end falls from N + 5 to N + 3, which is runStart + 1.
    const size_t runStart = SlotOf(MapGetFirstElement(T(5), 0));
    g_uCompactCursor = 4;
    MapElementsCompactStep();
    EXPECT_EQ(SlotOf(MapGetFirstElement(T(5), 0)), runStart - 2);
    EXPECT_EQ(SlotsInUse(), runStart + 1);
    EXPECT_EQ(Bases(T(5), 0), (std::vector<int>{2, 20, 30}));
}

TEST_F(MapTest, CompactionStepWaitsDuringDesignCaptureAndWrapsItsCursor)
{
    g_bPaintMode = kPaintModeDesignCapture;
    // The last tile's number, so the next step has to wrap to tile 0. While a design is being
    // captured neither the cursor nor the elements may move.
    g_uCompactCursor = 65535;
    MapElementsCompactStep();
    EXPECT_EQ(g_uCompactCursor, 65535u);
    g_bPaintMode = 0;
    MapElementsCompactStep();
    EXPECT_EQ(g_uCompactCursor, 0u);
}

TEST_F(MapTest, NearlyFullStoreRunsCompactionStepsFirst)
{
    // 196,094 slots packed; tile 65535's run then moves to the end (196,097).
    FillStore([](int tile) { return tile < 65022 ? 3 : 2; });
    ASSERT_EQ(SlotsInUse(), 196094u);
    // The last tile's two elements become three at slots 196,094 to 196,096. Slots 196,092 and
    // 196,093 are left as the only holes in the store.
    ASSERT_NE(MapElementInsert(T(255), T(255), 40, 0), nullptr);
    ASSERT_EQ(SlotsInUse(), 196097u);
    // Tiles 0 and 1 swapped: a full compaction would put them back in order.
    std::swap_ranges(g_pElementStoreBase, g_pElementStoreBase + 3, g_pElementStoreBase + 3);
    // The pointers are exchanged along with the elements, so both tiles keep their runs and only
    // their order in the store is unusual. Tile 1 now starts at slot 0, which a full compaction
    // would undo.
    std::swap(g_apMapTiles[0], g_apMapTiles[1]);

    // The first step then treats tile 65535 and lowers its run by two, from 196,097 slots in use
    // to 196,095. That is below the limit of 196,096, so the steps suffice.
    g_uCompactCursor = 65534;
    ASSERT_NE(MapElementInsert(T(7), 0, 40, 0), nullptr);
    // All 1000 steps run even though the first one made enough room: 66,534 wraps to 998.
    EXPECT_EQ(g_uCompactCursor, (65534u + 1000u) & 0xFFFF);
    EXPECT_EQ(SlotOf(MapGetFirstElement(T(255), T(255))), 196092u);
    EXPECT_EQ(SlotOf(g_apMapTiles[1]), 0u); // no full compaction
    // Tile 7 held three elements, so its new run of four goes above the 196,095 slots in use.
    EXPECT_EQ(SlotsInUse(), 196095u + 4);
}

TEST_F(MapTest, NearlyFullStoreWithoutHolesIsCompactedWhole)
{
    // 65,024 tiles of three and 512 tiles of two make 196,096 slots, exactly the limit. Reaching
    // the limit is already enough to start compaction.
    FillStore([](int tile) { return tile < 65024 ? 3 : 2; });
    ASSERT_EQ(SlotsInUse(), kMapElementsNearlyFull);
    std::swap_ranges(g_pElementStoreBase, g_pElementStoreBase + 3, g_pElementStoreBase + 3);
    std::swap(g_apMapTiles[0], g_apMapTiles[1]);

    g_uCompactCursor = 0;
    MapElement* inserted = MapElementInsert(T(100), 0, 40, 0);
    ASSERT_NE(inserted, nullptr);
    // The steps are tried first and find no hole to close. As the store is still at the limit, the
    // full compaction follows and brings tiles 0 and 1 back into order.
    EXPECT_EQ(g_uCompactCursor, 1000u);
    EXPECT_EQ(SlotOf(g_apMapTiles[0]), 0u);
    EXPECT_EQ(SlotOf(g_apMapTiles[1]), 3u);
    EXPECT_EQ(SlotOf(MapGetFirstElement(T(100), 0)), kMapElementsNearlyFull);
    EXPECT_EQ(SlotsInUse(), kMapElementsNearlyFull + 4);
}

TEST_F(MapTest, FullStoreRefusesAnInsertionAndWritesNothing)
{
    // 196,600 slots packed: 8 remain. Tile 0's run of 10 cannot move; tile 1's of 3 can.
    FillStore([](int tile) { return tile == 0 ? 10 : tile <= 65520 ? 3 : 2; });
    // 10 + 65,520 * 3 + 15 * 2 = 196,600.
    ASSERT_EQ(SlotsInUse(), 196600u);
    LogCapture log;
    const std::vector<MapElement> before = Run(0, 0);
    MapElement* const first = MapGetFirstElement(0, 0);

    // The longer run would need 11 slots at the free end, where 8 are left. The check has to come
    // before the first write, so the tile keeps its pointer and its old run.
    EXPECT_EQ(MapElementInsert(0, 0, 40, 0), nullptr);
    EXPECT_TRUE(log.Contains("Map: element store full"));
    EXPECT_EQ(MapGetFirstElement(0, 0), first);
    EXPECT_EQ(SlotsInUse(), 196600u);
    EXPECT_EQ(Run(0, 0).size(), before.size());

    // A refusal depends on the length of the run and not on the store as such: this tile needs
    // only 4 of the 8 slots.
    EXPECT_NE(MapElementInsert(T(1), 0, 40, 0), nullptr);
    EXPECT_EQ(SlotsInUse(), kMapElementStoreSlots - 4);
}

TEST_F(MapTest, FullCompactionKeepsEveryTilesRun)
{
    // Churn: insertions scatter runs over the store, removals leave holes.
    uint32_t seed = 12345;
    // A small generator with a fixed start value, so the same churn happens on each run and a
    // failure can be repeated. The product wraps as unsigned arithmetic, and the low 8 bits are
    // thrown away.
    auto next = [&seed]() { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    for (int i = 0; i < 4000; ++i) {
        const int32_t x = T(next() % 150);
        const int32_t y = T(next() % 150);
        const int count = MapTileElementCount(MapGetFirstElement(x, y));
        // Removal needs a count above 1, because a tile's only element is refused. The last
        // element is the one taken, which also exercises the moving of the last flag.
        if (count > 1 && next() % 3 == 0)
            MapElementRemove(MapGetFirstElement(x, y) + count - 1);
        else
            Put(x, y, MapElementType::Footpath, 20 + next() % 40, 70, static_cast<uint8_t>(next() & 0x0F));
        // Single steps are mixed in, so the full compaction later meets holes that have already
        // been shifted about.
        if (i % 7 == 0)
            MapElementsCompactStep();
    }
    // Copies of the elements by tile, each 8-byte element as one word. Pointers would not do,
    // since compaction overwrites the slots they point to.
    std::map<int, std::vector<uint64_t>> runs;
    size_t total = 0;
    for (int tile = 0; tile < kMapTileCount; ++tile) {
        std::vector<uint64_t>& bytes = runs[tile];
        const MapElement* first = g_apMapTiles[tile];
        for (int i = 0; i < MapTileElementCount(first); ++i) {
            uint64_t word;
            std::memcpy(&word, first + i, sizeof word);
            bytes.push_back(word);
        }
        total += bytes.size();
    }

    MapElementsCompact();
    size_t slot = 0;
    for (int tile = 0; tile < kMapTileCount; ++tile) {
        // Each run must begin exactly where the one before it ended. That proves at once that the
        // tiles are in order and that no hole remains.
        ASSERT_EQ(SlotOf(g_apMapTiles[tile]), slot) << "tile " << tile;
        for (uint64_t word : runs[tile]) {
            uint64_t stored;
            std::memcpy(&stored, g_pElementStoreBase + slot++, sizeof stored);
            ASSERT_EQ(stored, word) << "tile " << tile;
        }
    }
    EXPECT_EQ(SlotsInUse(), total);
    // The slot after the last element has to be zeroed, not left with an old element in it.
    EXPECT_EQ(g_pElementStoreBase[total].baseHeight, 0);
}

TEST_F(MapTest, FullCompactionBeforeTheTableIsBuiltLeavesTheStore)
{
    LogCapture log;
    MapElement* const saved = g_apMapTiles[300];
    // One empty pointer is enough to stand for a table that is not built yet. Compaction must
    // notice it before it moves a single element.
    g_apMapTiles[300] = nullptr;
    MapElementsCompact();
    // Put back first, so the fixture gets its table as it was.
    g_apMapTiles[300] = saved;
    EXPECT_EQ(Run(T(10), T(20)).size(), 1u);
    EXPECT_EQ(g_pElementStoreBase[0].baseHeight, 2);
    EXPECT_TRUE(log.Contains("Map: tile pointers"));
}

TEST_F(MapTest, FullCompactionWithoutMemoryLeavesTheStore)
{
    // Leaves a hole, so a compaction that did go through would lower the free end and the
    // comparison below would show it.
    ASSERT_NE(MapElementInsert(kX, kY, 20, 0), nullptr);
    const size_t end = SlotsInUse();
    // Without the memory manager the compaction cannot get its working memory. It must give up and
    // log this while the store is still whole.
    MemoryManager::Destroy();
    LogCapture log;
    MapElementsCompact();
    EXPECT_EQ(SlotsInUse(), end);
    EXPECT_TRUE(log.Contains("Map: "));
}

// ---- Handles and finding ------------------------------------------------------------------

TEST_F(MapTest, ElementRefFindsItsElementAfterTheRunMoved)
{
    struct Case {
        const char* name;
        MapElementType type;
        uint8_t byte4[2];   // the two candidates' byte 4
        uint8_t byte5[2];   // and byte 5
        size_t expected;    // which of the two the handle finds
    };
    const Case cases[] = {
        {"footpath needs an equal byte 4", MapElementType::Footpath, {1, 2}, {0, 0}, 1},
        {"wall needs an equal byte 4", MapElementType::Wall, {7, 8}, {0, 0}, 1},
        {"large scenery needs bytes 4 and 5", MapElementType::LargeScenery, {3, 3}, {4, 8}, 1},
        {"track needs nothing more", MapElementType::Track, {5, 6}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        // Both candidates share type, base and clearance, so only bytes 4 and 5 can tell them
        // apart. The bytes are written at once, before the next Put moves the run.
        for (int i = 0; i < 2; ++i) {
            MapElement* element = Put(kX, kY, c.type, 30, 34);
            element->data[0] = c.byte4[i];
            element->data[1] = c.byte5[i];
        }
        // Index 0 is the surface, so this is the second candidate.
        MapElement* wanted = MapGetFirstElement(kX, kY) + 2;
        MapElementRef ref;
        MapElementRefInit(&ref, wanted, kX, kY);
        // Base 10 sorts in front of the surface, so the candidates move on to indexes 2 and 3 as
        // well as to other slots.
        Put(kX, kY, MapElementType::Footpath, 10, 12); // moves the run
        ASSERT_NE(MapGetFirstElement(kX, kY) + 3, wanted) << c.name;

        MapElement* found = MapElementRefFind(&ref);
        EXPECT_EQ(found, ref.pElement) << c.name;
        // For track nothing beyond the common fields is compared, so the handle settles for the
        // first candidate although it was made from the second.
        EXPECT_EQ(found, MapGetFirstElement(kX, kY) + 2 + c.expected) << c.name;
        TearDown();
    }
}

TEST_F(MapTest, ElementRefOfARemovedElementFindsNothing)
{
    MapElement* element = Put(kX, kY, MapElementType::Footpath, 30, 34);
    element->data[0] = 9;
    MapElementRef ref;
    MapElementRefInit(&ref, element, kX, kY);
    MapElementRemove(element);
    // The search also clears the pointer in the handle, so a caller cannot go on using the stale
    // one.
    EXPECT_EQ(MapElementRefFind(&ref), nullptr);
    EXPECT_EQ(ref.pElement, nullptr);
}

TEST_F(MapTest, ElementFindMatchesByType)
{
    Put(kX, kY, MapElementType::LargeScenery, 30, 40);
    Put(kX, kY, MapElementType::Banner, 36, 38);
    // Both pointers are fetched after the second Put, which moved the run.
    MapElement* large = MapGetFirstElement(kX, kY) + 1;
    MapElement* banner = MapGetFirstElement(kX, kY) + 2;
    large->data[1] = 0x09; // piece 2, bits 0-1 = 1
    banner->data[1] = 2;
    struct Case {
        const char* name;
        int z;
        uint8_t byte0;
        uint8_t extra;
        const MapElement* expected;
    };
    // The z values are heights times 8: 240 is base 30 and 288 is base 36. In byte 5 of large
    // scenery the piece sits above bits 0-1, so 0x09 and 0x0A are both piece 2, while 0x05 is
    // piece 1.
    const Case cases[] = {
        {"large scenery: the same piece", 240, large->typeAndDirection, 0x09, large},
        {"large scenery: bits 0-1 ignored", 240, large->typeAndDirection, 0x0A, large},
        {"large scenery: another piece", 240, large->typeAndDirection, 0x05, nullptr},
        {"banner: the same byte 5", 288, banner->typeAndDirection, 2, banner},
        {"banner: another byte 5", 288, banner->typeAndDirection, 3, nullptr},
        {"another height", 232, large->typeAndDirection, 0x09, nullptr},
        {"surface", 112, 0x00, 0, MapGetFirstElement(kX, kY)},
    };
    for (const Case& c : cases) {
        // The added 5 and 30 stay inside the tile, so the key has to match by tile and not by
        // exact position.
        const MapElementKey key = {static_cast<int16_t>(kX + 5), static_cast<int16_t>(kY + 30), static_cast<int16_t>(c.z),
                                   c.byte0, c.extra};
        EXPECT_EQ(MapElementFind(key), c.expected) << c.name;
    }
}

TEST_F(MapTest, ElementAtPointLooksInTheQuarterOfThePoint)
{
    Put(kX, kY, MapElementType::Track, 20, 24, 0x01); // quarter +x +y
    Put(kX, kY, MapElementType::Track, 20, 24, 0x08); // quarter -x -y
    const MapElement* first = MapGetFirstElement(kX, kY);
    struct Case {
        int dx, dy, z;
        const MapElement* expected;
    };
    // The quarter comes from bit 4 of x and y, so 20 is in the upper half of the tile and 2 in the
    // lower. Heights 20 to 24 cover z 160 up to but not including 192.
    const Case cases[] = {
        {20, 20, 160, first + 1}, // both bits 4 set: quarter 1
        {2, 2, 160, first + 2},   // neither: quarter 8
        {20, 2, 160, nullptr},    // only x: quarter 2
        {2, 20, 191, nullptr},    // only y: quarter 4
        {20, 20, 192, nullptr},   // at the clearance
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapElementAtPoint(kX + c.dx, kY + c.dy, c.z), c.expected) << c.dx << ", " << c.dy << " z " << c.z;
}

// ---- Load repair --------------------------------------------------------------------------

TEST_F(MapTest, DropInvalidRemovesTypes8To15AndRepairsTheRuns)
{
    FillStore([](int tile) { return tile < 3 ? 3 : 1; });
    // The type is held in bits 2 to 5, so 0x20 reads as 8 and 0x3C as 15.
    g_pElementStoreBase[1].typeAndDirection = 0x20; // tile 0: type 8 in the middle
    g_pElementStoreBase[5].typeAndDirection = 0x3C; // tile 1: type 15 at the end
    for (int slot = 6; slot < 8; ++slot)             // tile 2: nothing valid
        g_pElementStoreBase[slot].typeAndDirection = 0x24;
    g_pElementStoreBase[8].baseHeight = kMapElementFreeSlot; // reads as a free slot

    // Dropping elements shifts the runs behind them, so the tile pointers are rebuilt before
    // anything is looked up by tile.
    MapElementsDropInvalid();
    MapRebuildTilePointers();
    EXPECT_EQ(g_bMapRepaired, 1);
    EXPECT_EQ(Bases(0, 0), (std::vector<int>{14, 18}));
    EXPECT_EQ(Bases(T(1), 0), (std::vector<int>{14, 16}));
    // The dropped element carried the last flag, which must pass to the one before it or the run
    // would continue into tile 2.
    EXPECT_TRUE(Run(T(1), 0).back().IsLastOfTile());
    const std::vector<MapElement> repaired = Run(T(2), 0);
    // A tile left with nothing valid receives a new surface at 14, because no tile may be without
    // a run.
    ASSERT_EQ(repaired.size(), 1u);
    EXPECT_EQ(repaired[0].GetType(), MapElementType::Surface);
    EXPECT_EQ(repaired[0].baseHeight, 14);
    EXPECT_TRUE(repaired[0].IsLastOfTile());
    EXPECT_EQ(SlotOf(g_apMapTiles[65535]), 65536u + 2 - 1);
    // Tiles 0 and 1 keep two elements and all others one, which makes two more than the number of
    // tiles.
    EXPECT_EQ(SlotsInUse(), 65536u + 2);
    EXPECT_EQ(g_pElementStoreBase[SlotsInUse()].baseHeight, 0);
}

TEST_F(MapTest, DropInvalidOfAValidStoreChangesNothing)
{
    FillStore([](int tile) { return 1 + tile % 3; });
    // Runs of one, two and three elements alternate here, and the comparison covers every byte in
    // use. A valid store must not even be rewritten in another order.
    const size_t end = SlotsInUse();
    std::vector<MapElement> before(g_pElementStoreBase, g_pElementStoreBase + end);
    MapElementsDropInvalid();
    EXPECT_EQ(g_bMapRepaired, 0);
    EXPECT_EQ(std::memcmp(before.data(), g_pElementStoreBase, end * sizeof(MapElement)), 0);
}

TEST_F(MapTest, DropInvalidGivesEveryTileARunEvenWithoutLastFlags)
{
    // With neither a last flag nor a free slot, the whole store reads as one endless run. The
    // repair has to cut it so that each of the 65,536 tiles gets a share without passing the end
    // of the store.
    for (size_t slot = 0; slot < kMapElementStoreSlots; ++slot)
        g_pElementStoreBase[slot] = {0x04, 0x0F, 20, 24, {{0, 0, 0, 0}}}; // footpaths, no run ends
    MapElementsDropInvalid();
    MapRebuildTilePointers();
    EXPECT_EQ(g_bMapRepaired, 1);
    for (int tile : {0, 1, 30000, 65535})
        EXPECT_GE(MapTileElementCount(g_apMapTiles[tile]), 1) << tile;
    EXPECT_LE(SlotsInUse(), kMapElementStoreSlots);
}

// ---- Tile animations ----------------------------------------------------------------------

class MapAnimationTest : public MapTest {
protected:
    // Reads only the records below the count, in list order, so a test can see which ones were
    // dropped and which moved up.
    static std::vector<int> Kinds()
    {
        std::vector<int> kinds;
        for (int i = 0; i < g_uMapAnimationCount; ++i)
            kinds.push_back(g_aMapAnimations[i].kind);
        return kinds;
    }
};

TEST_F(MapAnimationTest, AddCutsToTheTileCornerAndListsOnce)
{
    MapAnimationAdd(kX + 17, kY + 5, 14, 9);
    // The first call is cut down to this same corner, so the second is a duplicate and adds
    // nothing. Position, height and kind together decide whether a record is new.
    MapAnimationAdd(kX, kY, 14, 9);
    ASSERT_EQ(g_uMapAnimationCount, 1);
    EXPECT_EQ(g_aMapAnimations[0].x, kX);
    EXPECT_EQ(g_aMapAnimations[0].y, kY);
    MapAnimationAdd(kX, kY, 16, 9); // another height
    MapAnimationAdd(kX, kY, 14, 2); // another kind
    EXPECT_EQ(g_uMapAnimationCount, 3);
}

TEST_F(MapAnimationTest, AddStopsAt2000Records)
{
    // The 2001 positions are all different, so none is dropped as a duplicate. The last one, tile
    // (0, 8), finds the list full and is ignored, while record 1999 on tile 249 is kept.
    for (int i = 0; i < 2001; ++i)
        MapAnimationAdd(T(i % 250), T(i / 250), 14, 9);
    EXPECT_EQ(g_uMapAnimationCount, kMapAnimationCapacity);
    EXPECT_EQ(g_aMapAnimations[1999].x, T(1999 % 250));
}

TEST_F(MapAnimationTest, UpdateDropsEndedRecordsAndTheNextOneWaits)
{
    // Kind 9 stays listed; a kind no handler knows ends at once.
    for (int kind : {99, 98, 9, 97})
        g_aMapAnimations[g_uMapAnimationCount++] = {14, static_cast<uint8_t>(kind), 0, 0};
    MapAnimationsUpdate();
    // Record 99 ends and 98 moves into its place, but the loop goes on to the next index, so 98
    // waits for the next update. Then 9 stays and 97 ends.
    EXPECT_EQ(Kinds(), (std::vector<int>{98, 9}));
    MapAnimationsUpdate();
    EXPECT_EQ(Kinds(), (std::vector<int>{9}));
    MapAnimationsUpdate();
    EXPECT_EQ(Kinds(), (std::vector<int>{9}));
}

TEST_F(MapAnimationTest, UpdateCutsADamagedCount)
{
    LogCapture log;
    // All records are filled with a kind that stays listed, so the count after the update shows
    // the cut alone.
    for (auto& record : g_aMapAnimations)
        record = {14, 9, 0, 0};
    // Far more than the list can hold. The count must be cut before the loop, which would
    // otherwise read past the array.
    g_uMapAnimationCount = 60000;
    MapAnimationsUpdate();
    EXPECT_EQ(g_uMapAnimationCount, kMapAnimationCapacity);
    EXPECT_TRUE(log.Contains("Map: "));
}

TEST(MapTabImageTest, ImageBySubKindAndFrame)
{
    struct Case {
        int subKind;
        bool animate;
        uint32_t frame;
        uint32_t expected;
    };
    // The frame matters only when the tab is animated: sub-kind 0 ignores frame 100 but moves one
    // image on at frame 36. Sub-kind 2 and the unknown -1 both give 5235.
    const Case cases[] = {
        {0, false, 100, 5603}, {0, true, 4 * 9, 5603 + 1}, {1, false, 7, 5477},
        {1, true, 4 * 17, 5477 + 1}, {2, true, 40, 5235}, {-1, false, 0, 5235},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapTabImageId(c.subKind, c.animate, c.frame), c.expected) << c.subKind << " " << c.frame;
}

} // namespace
