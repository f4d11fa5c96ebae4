// The core's allocator for large blocks. Every block is recorded in a fixed
// table so the facade can free them all at once; a 2 MB scratch arena serves
// short-lived pieces of the park-file code; a small byte-stream generator
// feeds the keyed transform of scrambled file streams.
#pragma once

#include <cstddef>
#include <cstdint>

struct MemoryBlockEntry {
    void* pointer;  // null = free entry
    int32_t size;   // the size asked for
};

class MemoryManager {
public:
    static constexpr int kBlockCount = 8192;
    static constexpr int32_t kScratchSize = 0x200000;

    static void Create();   // replaces any existing manager (freeing its blocks)
    static void Destroy();  // frees everything and clears g_pMemoryManager

    // Whoever keeps pointers into the blocks (the core's object slots) adds
    // a hook that forgets them: FreeAll (and so Destroy, and a Create that
    // replaces a manager) runs every hook before any block goes, so that
    // nothing points into freed memory afterwards, whoever frees it. A hook
    // added again is kept once; hooks stay for every later manager.
    using ReleaseHook = void (*)();
    static constexpr int kReleaseHookCount = 8;
    static bool AddReleaseHook(ReleaseHook hook);   // false when every place is taken

    void* Alloc(int32_t size);                  // null when the table is full, size <= 0 or out of memory
    // The Allocs of a positive size that found no room (the table full, or
    // out of memory) since the manager was made: what tells a failure for
    // want of memory from one of the data.
    int32_t GetFailedAllocCount() const { return m_iFailedAllocs; }
    void Free(void* pointer);                   // untracked pointers are left alone
    void* Realloc(void* pointer, int32_t size); // null (nothing changed) when untracked or out of memory
    void FreeAll();                             // the arena among them

    uint8_t* GetScratch() const { return m_pScratch; }
    int32_t GetScratchSize() const { return m_iScratchSize; }
    uint8_t* GetScratchBlock() const { return m_pScratch; }
    void ResetScratch() { m_iScratchUsed = 0; }
    void* ScratchAlloc(int32_t size);           // rounded up to 4 bytes; null when it does not fit
    static void EmptyHook() {}

    void SetStreamWord(int index, uint32_t value); // index 0 or 1; others ignored
    void FillStream(uint8_t* buffer, int32_t count);

    int32_t GetScratchUsed() const { return m_iScratchUsed; }
    const MemoryBlockEntry& GetEntry(int index) const { return m_aBlocks[index]; }

private:
    MemoryManager();
    int FindEntry(const void* pointer) const;

    uint8_t* m_pScratch = nullptr;
    int32_t m_iScratchSize = 0;
    int32_t m_iScratchUsed = 0;
    int32_t m_iFailedAllocs = 0;
    uint32_t m_aStreamWords[2] = {0, 0};
    MemoryBlockEntry m_aBlocks[kBlockCount];
};

extern MemoryManager* g_pMemoryManager;
