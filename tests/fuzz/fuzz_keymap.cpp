// Feeds arbitrary bytes to the key map reader as "keymap.cfg", then saves
// and reads the map back: every slot it keeps must come back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "fuzz_env.h"
#include "hud/facade/GameManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path s_KeyMapPath = FuzzCoreSetUp("keymap").docs / kKeyMapFileName;
    static GameManager s_Manager;
    FuzzWriteFile(s_KeyMapPath, data, size);
    s_Manager.LoadKeyMap();
    int32_t keys[kKeyMapSlots];
    for (int slot = 0; slot < kKeyMapSlots; ++slot)
        keys[slot] = s_Manager.GetKeyBinding(slot);
    s_Manager.SetKeyBinding(0, s_Manager.GetKeyBinding(0)); // marks the map changed
    if (!s_Manager.SaveKeyMap())
        std::abort();
    s_Manager.LoadKeyMap();
    for (int slot = 0; slot < kKeyMapSlots; ++slot)
        if (s_Manager.GetKeyBinding(slot) != keys[slot])
            std::abort();
    return 0;
}
