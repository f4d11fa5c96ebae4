/*
 * Checks the memory manager's table of tracked blocks and its scratch arena. The fixture creates
 * the global manager before each test and destroys it afterwards, so a test starts with the arena
 * in entry 0 and its first block goes to entry 1. Scratch requests are cut from the arena one
 * after another until a reset, and do not need freeing one by one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Shared/BrannicEngine2/MemoryManager.h"

class MemoryManagerTest : public testing::Test {
protected:
    void SetUp() override { MemoryManager::Create(); }
    void TearDown() override { MemoryManager::Destroy(); }
    // Reads the global pointer on each call, so it still finds the right manager after a test has
    // called Create again.
    MemoryManager& mm() { return *g_pMemoryManager; }
};

TEST_F(MemoryManagerTest, ArenaTakesEntryZero)
{
    ASSERT_NE(mm().GetScratch(), nullptr);
    EXPECT_EQ(mm().GetScratchSize(), 0x200000);
    EXPECT_EQ(mm().GetEntry(0).pointer, mm().GetScratch());
    void* block = mm().Alloc(16);
    EXPECT_EQ(mm().GetEntry(1).pointer, block);
}

TEST_F(MemoryManagerTest, TableOf8192EntriesAndReuse)
{
    std::vector<void*> blocks;
    // The arena holds one of the 8192 entries, which leaves 8191 for blocks.
    for (int i = 0; i < 8191; ++i) {
        void* block = mm().Alloc(4);
        ASSERT_NE(block, nullptr) << i;
        blocks.push_back(block);
    }
    EXPECT_EQ(mm().Alloc(4), nullptr);
    mm().Free(blocks[100]);
    // blocks[100] sat in entry 101 because the arena is in entry 0; the next allocation takes over
    // the freed entry.
    void* again = mm().Alloc(8);
    EXPECT_EQ(mm().GetEntry(101).pointer, again);
}

TEST_F(MemoryManagerTest, RefusesNonPositiveSizes)
{
    EXPECT_EQ(mm().Alloc(0), nullptr);
    EXPECT_EQ(mm().Alloc(-5), nullptr);
    void* block = mm().Alloc(8);
    // A refused resize does not free: the old block stays tracked and still belongs to the caller.
    EXPECT_EQ(mm().Realloc(block, 0), nullptr);
    EXPECT_EQ(mm().GetEntry(1).pointer, block);
    EXPECT_EQ(mm().ScratchAlloc(-1), nullptr);
}

TEST_F(MemoryManagerTest, ScratchRoundsToFourAndExhausts)
{
    uint8_t* start = mm().GetScratch();
    EXPECT_EQ(mm().ScratchAlloc(5), start);
    // The 5 bytes before it took 8, so this request starts at offset 8.
    EXPECT_EQ(mm().ScratchAlloc(1), start + 8);
    mm().ResetScratch();
    EXPECT_EQ(mm().ScratchAlloc(2097152), start);
    mm().ResetScratch();
    // One byte more than the whole arena is refused, and the used count stays at 0.
    EXPECT_EQ(mm().ScratchAlloc(2097153), nullptr);
    EXPECT_EQ(mm().GetScratchUsed(), 0);
}

TEST_F(MemoryManagerTest, FreeIgnoresUntrackedPointer)
{
    int local = 0;
    mm().Free(&local);
    EXPECT_EQ(mm().Realloc(&local, 10), nullptr);
}

TEST_F(MemoryManagerTest, ReallocKeepsSmallerSize)
{
    auto* block = static_cast<uint8_t*>(mm().Alloc(100));
    for (int i = 0; i < 100; ++i)
        block[i] = static_cast<uint8_t>(i);
    // The block may move, so only the returned pointer is used from here on; the entry follows it.
    auto* smaller = static_cast<uint8_t*>(mm().Realloc(block, 40));
    ASSERT_NE(smaller, nullptr);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(smaller[i], i);
    EXPECT_EQ(mm().GetEntry(1).pointer, smaller);
    EXPECT_EQ(mm().GetEntry(1).size, 40);
}

TEST_F(MemoryManagerTest, StreamFillsExactlyAndIgnoresBadIndex)
{
    uint8_t buffer[8];
    // The fill pattern shows whether a 6-byte request writes past its end.
    std::memset(buffer, 0xEE, sizeof buffer);
    mm().SetStreamWord(0, 1);
    mm().SetStreamWord(1, 2);
    mm().FillStream(buffer, 6);
    EXPECT_EQ(buffer[6], 0xEE);

    uint8_t first[16], second[16];
    mm().SetStreamWord(0, 7);
    mm().SetStreamWord(1, 9);
    mm().SetStreamWord(2, 12345); // ignored
    mm().FillStream(first, 16);
    // Setting both words again restarts the stream, so the second fill repeats the first.
    mm().SetStreamWord(0, 7);
    mm().SetStreamWord(1, 9);
    mm().FillStream(second, 16);
    EXPECT_EQ(std::memcmp(first, second, 16), 0);
}

TEST_F(MemoryManagerTest, CreateReplacesManager)
{
    mm().Alloc(10);
    MemoryManager::Create();
    EXPECT_EQ(mm().GetEntry(1).pointer, nullptr);
}

namespace {
int s_iReleases = 0;
void CountRelease() { ++s_iReleases; }
} // namespace

// Whoever keeps pointers into the blocks hears before they go, by whichever
// way they go, once per hook however often it was added.
TEST_F(MemoryManagerTest, ReleaseHooksRunBeforeTheBlocksGo)
{
    EXPECT_TRUE(MemoryManager::AddReleaseHook(&CountRelease));
    EXPECT_TRUE(MemoryManager::AddReleaseHook(&CountRelease));
    s_iReleases = 0;
    mm().FreeAll();
    EXPECT_EQ(s_iReleases, 1);
    MemoryManager::Create();   // replaces the manager: its blocks go
    EXPECT_EQ(s_iReleases, 2);
    MemoryManager::Destroy();
    EXPECT_EQ(s_iReleases, 3);
    MemoryManager::Destroy();  // no manager: nothing goes
    EXPECT_EQ(s_iReleases, 3);
    // Leaves a manager in place for TearDown, as after the other tests.
    MemoryManager::Create();
}
