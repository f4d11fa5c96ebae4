// The player's key shortcuts: 64 slots kept in "keymap.cfg" of the documents
// folder as 8-byte records (int32 slot, int32 key, little-endian), only the
// slots with a key, ended by a record of two -1.
#include <cstdint>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "core/base/file_system.h"
#include "core/byte_order.h"
#include "hud/facade/GameManager.h"

namespace {
constexpr int kRecordSize = 8;
constexpr const char* kKeyMapTemporary = "keymap.cfg.tmp";
} // namespace

const KeyBinding kDefaultKeyBindings[] = {
    {0, 8},                 // Backspace
    {1, 8 | kKeyShift},
    {2, 112},               // F1
    {3, 113},
    {4, 114},
    {5, 115},
    {6, 116},
    {7, 117},               // F6
    {8, 27},                // Escape
    {9, 19},                // Pause
    {10, 33},               // Page Up
    {11, 34},               // Page Down
    {12, 13},               // Enter
    {13, 'Z'},
    {14, '1'},
    {15, 'H'},
    {16, 'V'},
    {17, '3'},
    {18, '4'},
    {19, '5'},
    {20, '6'},
    {21, '8'},
    {22, '9'},
    {23, '0'},
    {24, 'F'},
    {25, 'D'},
    {26, 'R'},
    {27, 'P'},
    {28, 'G'},
    {29, 'S'},
    {30, 'M'},
    {31, 9},                // Tab
    {32, 'W'},
    {33, 'A'},
    {34, 'A' | kKeyShift},
    {35, 187},              // plus / equals
    {36, 189},              // minus
    {37, 'U' | kKeyCtrl},
    {38, 'U' | kKeyShift},
    {-1, kKeyNone},
};
const int kDefaultKeyBindingCount = static_cast<int>(sizeof kDefaultKeyBindings / sizeof kDefaultKeyBindings[0]) - 1;
static_assert(sizeof kDefaultKeyBindings / sizeof kDefaultKeyBindings[0] == 40);

void GameManager::LoadKeyMap()
{
    for (int32_t& key : m_aiKeys)
        key = kKeyNone;
    m_bKeyMapDirty = false;
    CoreFileSystem* fs = g_pCoreFileSystem;
    CoreFileStream* stream = fs != nullptr ? FileOpenRead(fs, kKeyMapFileName, CoreFolderDocuments, 1) : nullptr;
    if (stream == nullptr)
        return;
    uint8_t record[kRecordSize];
    bool ended = false;
    bool damaged = false;
    while (FileRead(fs, stream, kRecordSize, record) == kRecordSize) {
        const int32_t slot = static_cast<int32_t>(LoadLe32(record));
        const int32_t key = static_cast<int32_t>(LoadLe32(record + 4));
        if (slot == -1) {
            ended = true;
            break;
        }
        // The map has 64 slots: a record of another slot has no place (ours:
        // it used to be written past the slots).
        if (slot < 0 || slot >= kKeyMapSlots) {
            DebugLogWarning("GameManager: keymap.cfg slot %d skipped", slot);
            damaged = true;
            continue;
        }
        m_aiKeys[slot] = key;
    }
    // The writer ends the map with its end record and nothing after it.
    damaged = damaged || !ended || FileRead(fs, stream, 1, record) > 0;
    const int32_t size = FileGetSize(fs, stream);
    FileClose(fs, stream);
    if (!damaged || size <= 0)
        return;
    // The keys it gave are taken; the file itself is kept aside before a
    // whole one of them takes its place, so that nothing it held is lost.
    DebugLogWarning("GameManager: keymap.cfg is damaged; the keys it gives are kept, the file is set aside");
    char path[kCoreFolderPathSize + kCoreFileNameMax + 2];
    if (FileGetFullPath(fs, path, sizeof path, kKeyMapFileName, CoreFolderDocuments) == 0 ||
        !FileKeepUnread(path, "GameManager", "key map"))
        return;
    m_bKeyMapDirty = true;
    SaveKeyMap();
}

// Written into a temporary file and renamed into place, so that a failed
// write leaves the old map; the map stays marked changed until it is written
// (ours: the flag was cleared first and the file truncated in place).
bool GameManager::SaveKeyMap()
{
    if (!m_bKeyMapDirty)
        return true;
    CoreFileSystem* fs = g_pCoreFileSystem;
    CoreFileStream* stream = fs != nullptr ? FileOpenTemporary(fs, kKeyMapTemporary, CoreFolderDocuments) : nullptr;
    if (stream == nullptr) {
        DebugLogWarning("GameManager: keymap.cfg cannot be written");
        return false;
    }
    bool written = true;
    uint8_t record[kRecordSize];
    for (int slot = 0; slot < kKeyMapSlots && written; ++slot) {
        if (m_aiKeys[slot] == kKeyNone)
            continue;
        StoreLe32(record, static_cast<uint32_t>(slot));
        StoreLe32(record + 4, static_cast<uint32_t>(m_aiKeys[slot]));
        written = FileWrite(fs, stream, kRecordSize, record) == kRecordSize;
    }
    std::memset(record, 0xFF, sizeof record);
    written = written && FileWrite(fs, stream, kRecordSize, record) == kRecordSize;
    // The buffered writes succeed on a full disk; the flush and the close tell.
    if (FileCloseAndReplace(fs, stream, written, kKeyMapTemporary, kKeyMapFileName, CoreFolderDocuments, false) != 0) {
        DebugLogWarning("GameManager: keymap.cfg could not be written");
        return false;
    }
    m_bKeyMapDirty = false;
    return true;
}

void GameManager::ClearKeyMap()
{
    for (int32_t& key : m_aiKeys)
        key = kKeyNone;
    m_bKeyMapDirty = true;
}

bool GameManager::SetKeyBinding(int slot, int32_t key)
{
    if (slot < 0 || slot >= kKeyMapSlots)
        return false;
    m_aiKeys[slot] = key;
    m_bKeyMapDirty = true;
    return true;
}

int GameManager::SetKeyBindings(const KeyBinding* bindings)
{
    int stored = 0;
    for (const KeyBinding* binding = bindings; binding != nullptr && binding->slot != -1; ++binding)
        stored += SetKeyBinding(binding->slot, binding->key) ? 1 : 0;
    return stored;
}

int32_t GameManager::GetKeyBinding(int slot) const
{
    return static_cast<unsigned>(slot) < static_cast<unsigned>(kKeyMapSlots) ? m_aiKeys[slot] : kKeyNone;
}

int GameManager::CountKeyBindings() const
{
    int count = 0;
    for (int32_t key : m_aiKeys)
        count += key != kKeyNone ? 1 : 0;
    return count;
}
