// Feeds arbitrary text to the reader of the local game service's store file.
// Whatever it reads is in range, and written out it reads back to the same
// text with no line refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/linux/LinuxGameService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GameServiceStore store;
    GameServiceStoreParse(std::string(reinterpret_cast<const char*>(data), size), store);
    for (const GameServiceStore::Achievement& entry : store.achievements)
        if (!(entry.percentComplete >= 0.0 && entry.percentComplete <= 100.0) || entry.playerID.empty())
            std::abort();
    const std::string text = GameServiceStoreText(store);
    GameServiceStore again;
    if (GameServiceStoreParse(text, again) != 0 || GameServiceStoreText(again) != text)
        std::abort();
    return 0;
}
