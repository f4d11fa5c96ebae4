// BrannicEngine: the 512 data slots. One owner per resource, lookup by file
// name, and a deletion that waits while an asynchronous load is in flight.
#include <cstring>
#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DataTypes/DataAnimSet.h"
#include "Shared/BrannicEngine2/DataTypes/DataBase.h"
#include "Shared/BrannicEngine2/DataTypes/DataMLT.h"
#include "Shared/BrannicEngine2/DataTypes/DataObjectAnimSet.h"
#include "Shared/BrannicEngine2/DebugLog.h"

// Keeps resources in a fixed array of atomic pointers in which null marks a free slot. Creation
// looks for a free slot first and stores the finished object there afterwards; the search reserves
// nothing, so the store has to come before the next search. Lookups by index or name read the same
// array. Destroying an object empties its slot at once, or only marks it while its load is
// running, and then PurgePendingDeletes has to run later to release it.
int BrannicEngine::FindFreeDataSlot()
{
    for (int slot = 0; slot < kDataSlotCount; ++slot)
        if (m_apData[slot].load(std::memory_order_relaxed) == nullptr)
            return slot;
    DebugLog("No Free Data Slots left!");
    return -1;
}

// Returns the slot index, or -1 when the array is full; in that case the object is not stored and
// stays with the caller.
int BrannicEngine::DataStore(DataBase* data)
{
    const int slot = FindFreeDataSlot();
    // The release store pairs with the acquire load in GetDataSlot, so a thread that sees the
    // pointer there also sees the object's earlier writes.
    if (slot >= 0)
        m_apData[slot].store(data, std::memory_order_release);
    return slot;
}

DataBase* BrannicEngine::GetDataSlot(int slot) const
{
    if (slot < 0 || slot >= kDataSlotCount)
        return nullptr;
    return m_apData[slot].load(std::memory_order_acquire);
}

// The FromBundle forms find the resource in the game data and load it by path.

DataTexture* BrannicEngine::DataLoadTextureFromBundle(const char* name, const char* extension, int width, int height,
                                                      bool variants, int format)
{
    if (name == nullptr || extension == nullptr)
        return nullptr;
    // If GetResourcePath returns a temporary, it lives until this full expression ends, so the
    // pointer from c_str() holds during the call but not after it.
    return DataLoadTexture(GetResourcePath(name, extension).c_str(), width, height, variants, format);
}

DataTexture* BrannicEngine::DataLoadTexture(const char*, int, int, bool, int)
{
    return nullptr;
}

DataTexture* BrannicEngine::DataLoadTextureAsyncFromBundle(const char* name, const char* extension, int width,
                                                           int height, bool variants, int format)
{
    if (name == nullptr || extension == nullptr)
        return nullptr;
    return DataLoadTextureAsync(GetResourcePath(name, extension).c_str(), width, height, variants, format);
}

DataTexture* BrannicEngine::DataLoadTextureAsync(const char*, int, int, bool, int)
{
    return nullptr;
}

DataTexture* BrannicEngine::DataCreateTexture(const void*, int, float, float)
{
    return nullptr;
}

DataSound* BrannicEngine::DataLoadSoundFromBundle(const char* name, const char* extension)
{
    if (name == nullptr || extension == nullptr)
        return nullptr;
    return DataLoadSound(GetResourcePath(name, extension).c_str());
}

DataSound* BrannicEngine::DataLoadSound(const char*)
{
    return nullptr;
}

DataAnimSet* BrannicEngine::DataLoadAnimSetFromBundle(const char* name, const char* extension)
{
    if (name == nullptr || extension == nullptr)
        return nullptr;
    return DataLoadAnimSet(GetResourcePath(name, extension).c_str());
}

DataAnimSet* BrannicEngine::DataLoadAnimSet(const char*)
{
    return nullptr;
}

DataAnimSet* BrannicEngine::DataCreateAnimSet()
{
    const int slot = FindFreeDataSlot();
    // Checked before the allocation, so a full array leaves nothing to free.
    if (slot < 0)
        return nullptr;
    auto* set = new DataAnimSet();
    m_apData[slot].store(set, std::memory_order_release);
    return set;
}

DataObjectAnimSet* BrannicEngine::DataLoadObjectAnimSetFromBundle(const char* name, const char* extension)
{
    if (name == nullptr || extension == nullptr)
        return nullptr;
    return DataLoadObjectAnimSet(GetResourcePath(name, extension).c_str());
}

DataObjectAnimSet* BrannicEngine::DataLoadObjectAnimSet(const char*)
{
    return nullptr;
}

DataObjectAnimSet* BrannicEngine::DataCreateObjectAnimSet()
{
    const int slot = FindFreeDataSlot();
    if (slot < 0)
        return nullptr;
    auto* set = new DataObjectAnimSet();
    m_apData[slot].store(set, std::memory_order_release);
    return set;
}

// Loads a text table and falls back to US English when another language fails. Language 0 selects
// the result of GetLanguage().
DataMLT* BrannicEngine::DataLoadMLT(const char* name, int language)
{
    const int slot = FindFreeDataSlot();
    if (slot < 0)
        return nullptr;
    if (language == 0)
        language = GetLanguage();
    auto* table = new DataMLT();
    const bool loaded = table->Load(name, "mlt", language);
    if (language != kLanguageEnglishUS && !loaded) {
        // The fallback starts from a new object, so nothing left by the failed load can mix with
        // the English text.
        delete table;
        table = new DataMLT();
        DebugLog("MLT Auto-Switching to EnglishUS");
        if (!table->Load(name, "mlt", kLanguageEnglishUS)) {
            delete table;
            return nullptr;
        }
    }
    // Stored only after loading, so the slot stays null until then and the failure path above has
    // no slot to clear.
    m_apData[slot].store(table, std::memory_order_release);
    return table;
}

// Matches the start of the file name without its directory, and the lowest matching slot wins. The
// comparison is case sensitive, and a file name without a dot is never matched.
DataBase* BrannicEngine::DataFind(const char* name)
{
    if (name == nullptr)
        return nullptr;
    const size_t length = std::strlen(name);
    for (std::atomic<DataBase*>& slot : m_apData) {
        DataBase* data = slot.load(std::memory_order_relaxed);
        if (data == nullptr)
            continue;
        const char* fileName = data->GetFileName();
        const char* last = std::strrchr(fileName, '/');
        last = last != nullptr ? last + 1 : fileName;
        // Searching after the last slash keeps dots in directory names out, and the first dot ends
        // the base name: "gfx/hero.en.png" gives "hero".
        const char* dot = std::strchr(last, '.');
        if (dot == nullptr)
            continue;
        const size_t baseLength = static_cast<size_t>(dot - last);
        // A prefix is enough: "hero" (length 4) also finds "gfx/hero_big.png", whose base length
        // is 8.
        if (baseLength >= length && std::strncmp(last, name, length) == 0)
            return data;
    }
    return nullptr;
}

void BrannicEngine::DataDestroy(DataBase* data)
{
    if (data == nullptr)
        return;
    for (std::atomic<DataBase*>& slot : m_apData) {
        // Only the pointer value is compared here; the object is not touched until it is known to
        // be in a slot.
        if (slot.load(std::memory_order_relaxed) != data)
            continue;
        if (data->IsLoadInFlight()) {
            // A repeated request during the same load must not raise the counter again, since the
            // purge lowers it once per object. The slot keeps its pointer so that the purge can
            // find it.
            if (!data->IsDeletePending()) {
                data->SetDeletePending(true);
                ++m_iPendingDeletes;
            }
        } else {
            // Emptied before the delete, so the array no longer holds the pointer when the object
            // goes away.
            slot.store(nullptr, std::memory_order_release);
            delete data;
        }
        return;
    }
    DebugLog("Data is not NULL but could not be found in Data List");
}

// Objects still loading outlast this call; they are only marked and need PurgePendingDeletes
// afterwards.
void BrannicEngine::DataDestroyAll()
{
    for (std::atomic<DataBase*>& slot : m_apData) {
        DataBase* data = slot.load(std::memory_order_relaxed);
        if (data != nullptr)
            DataDestroy(data);
    }
}

void BrannicEngine::PurgePendingDeletes()
{
    for (std::atomic<DataBase*>& slot : m_apData) {
        DataBase* data = slot.load(std::memory_order_relaxed);
        if (data == nullptr || !data->IsDeletePending())
            continue;
        const int32_t state = data->GetLoadState();
        // A marked object in any other state is left for a later call, which keeps it alive until
        // its load has ended either way.
        if (state != kLoadFailed && state != kLoadLoaded)
            continue;
        slot.store(nullptr, std::memory_order_release);
        delete data;
        --m_iPendingDeletes;
    }
}

// A null table gives an empty string, not a null pointer.
const char* BrannicEngine::GetMLTText(DataMLT* table, const char* key)
{
    if (table == nullptr)
        return "";
    return table->GetText(key);
}
