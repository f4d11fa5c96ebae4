// MemoryManager: tracked blocks, scratch arena, stream generator.
#include "Shared/BrannicEngine2/MemoryManager.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

// Large blocks come from malloc and are recorded in a fixed table, where a linear search finds
// both a given block and a free entry. The scratch arena is itself one of these blocks, so Create
// must allocate it through the new manager, and freeing it also clears the scratch fields. Scratch
// pieces are cut off by moving an offset and are not freed one by one. The stream generator shares
// nothing with the blocks; it only advances its own two words.
MemoryManager* g_pMemoryManager = nullptr;

namespace {
// The stream generator's fixed value. Scrambled files depend on it: never change.
constexpr uint32_t kStreamMix = 0x5A17C3E9;
}

MemoryManager::MemoryManager()
{
    for (MemoryBlockEntry& entry : m_aBlocks)
        entry = {nullptr, 0};
}

void MemoryManager::Create()
{
    Destroy();
    g_pMemoryManager = new MemoryManager();
    void* arena = g_pMemoryManager->Alloc(kScratchSize);
    g_pMemoryManager->m_pScratch = static_cast<uint8_t*>(arena);
    g_pMemoryManager->m_iScratchSize = arena != nullptr ? kScratchSize : 0;
}

void MemoryManager::Destroy()
{
    if (g_pMemoryManager == nullptr)
        return;
    g_pMemoryManager->FreeAll();
    delete g_pMemoryManager;
    g_pMemoryManager = nullptr;
}

// Searching for null yields the first free entry, which is how Alloc uses it; Free and Realloc
// therefore deal with a null pointer before they search.
int MemoryManager::FindEntry(const void* pointer) const
{
    for (int i = 0; i < kBlockCount; ++i) {
        if (m_aBlocks[i].pointer == pointer)
            return i;
    }
    return -1;
}

void* MemoryManager::Alloc(int32_t size)
{
    if (size <= 0)
        return nullptr;
    int index = FindEntry(nullptr);
    // The entry is found before malloc is called, so a full table cannot leave a block that
    // nothing records.
    void* block = index < 0 ? nullptr : std::malloc(static_cast<size_t>(size));
    if (block == nullptr) {
        ++m_iFailedAllocs;
        return nullptr;
    }
    m_aBlocks[index] = {block, size};
    return block;
}

void MemoryManager::Free(void* pointer)
{
    if (pointer == nullptr)
        return;
    int index = FindEntry(pointer);
    if (index < 0)
        return;
    std::free(pointer);
    m_aBlocks[index] = {nullptr, 0};
    if (pointer == m_pScratch) {
        m_pScratch = nullptr;
        m_iScratchSize = 0;
        m_iScratchUsed = 0;
    }
}

void* MemoryManager::Realloc(void* pointer, int32_t size)
{
    if (pointer == nullptr)
        return Alloc(size);
    if (size <= 0)
        return nullptr;
    int index = FindEntry(pointer);
    if (index < 0)
        return nullptr;
    void* block = std::malloc(static_cast<size_t>(size));
    if (block == nullptr)
        return nullptr;
    // Only the bytes both sizes share are copied: growing from 100 to 300 copies 100, shrinking to
    // 40 copies 40. The old block is freed after the copy, and the new one takes over its table
    // entry.
    std::memcpy(block, pointer, static_cast<size_t>(std::min(size, m_aBlocks[index].size)));
    std::free(pointer);
    m_aBlocks[index] = {block, size};
    return block;
}

namespace {
MemoryManager::ReleaseHook s_aReleaseHooks[MemoryManager::kReleaseHookCount] = {};
} // namespace

bool MemoryManager::AddReleaseHook(ReleaseHook hook)
{
    for (ReleaseHook& place : s_aReleaseHooks) {
        if (place == hook)
            return true;
        // Places fill from the front and are not emptied, so the first null one proves that the
        // hook is not further on.
        if (place == nullptr) {
            place = hook;
            return true;
        }
    }
    return false;
}

void MemoryManager::FreeAll()
{
    for (ReleaseHook hook : s_aReleaseHooks)
        if (hook != nullptr)
            hook();
    for (MemoryBlockEntry& entry : m_aBlocks) {
        std::free(entry.pointer);
        entry = {nullptr, 0};
    }
    m_pScratch = nullptr;
    m_iScratchSize = 0;
    m_iScratchUsed = 0;
}

void* MemoryManager::ScratchAlloc(int32_t size)
{
    // Comparing with the room left, instead of adding size to the used count, keeps a huge size
    // from overflowing.
    if (m_pScratch == nullptr || size < 0 || size > m_iScratchSize - m_iScratchUsed)
        return nullptr;
    uint8_t* piece = m_pScratch + m_iScratchUsed;
    // A size of 5 advances the offset by 8, so the next piece starts on a multiple of 4 within the
    // arena; a size of 0 returns the current position and advances nothing.
    int64_t rounded = (static_cast<int64_t>(size) + 3) & ~int64_t{3};
    m_iScratchUsed = static_cast<int32_t>(std::min<int64_t>(m_iScratchUsed + rounded, m_iScratchSize));
    return piece;
}

void MemoryManager::SetStreamWord(int index, uint32_t value)
{
    if (index == 0 || index == 1)
        m_aStreamWords[index] = value;
}

void MemoryManager::FillStream(uint8_t* buffer, int32_t count)
{
    uint32_t& a = m_aStreamWords[0];
    uint32_t& b = m_aStreamWords[1];
    // Each step makes four bytes, low byte first. A count of 6 takes two steps and drops the last
    // two bytes, so filling in several calls matches one long call only if every piece but the
    // last is a multiple of 4.
    for (int32_t done = 0; done < count; done += 4) {
        uint32_t out = a ^ std::rotl(b, 11);
        for (int i = 0; i < 4 && done + i < count; ++i)
            buffer[done + i] = static_cast<uint8_t>(out >> (8 * i));
        // The new first word is held aside because the second word's update needs both it and the
        // old first word.
        uint32_t nextA = std::rotr(b ^ kStreamMix, 7) + a;
        b = std::rotl(a, 13) ^ (nextA + 0x3C6EF372u);
        a = nextA;
    }
}
