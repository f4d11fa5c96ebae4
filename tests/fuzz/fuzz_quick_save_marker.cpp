// Feeds arbitrary bytes to the quick-save marker: the choice of the newest
// quick save that may be offered and the load stamps written into a quick
// save's header. The first byte picks: bit 0 "gtbg.qds" or "auto.qds", bit 1
// both files, bit 2 a check value that fits appended (so that the input
// reaches the choice instead of failing its check).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "core/base/config.h"
#include "core/files/park_file_save.h"
#include "core/files/quick_save.h"
#include "fuzz_env.h"

namespace {
std::filesystem::path s_Folder;

void WriteQuickSave(const char* name, const uint8_t* data, size_t size, bool fitting)
{
    std::FILE* file = std::fopen((s_Folder / name).c_str(), "wb");
    if (file == nullptr)
        return;
    std::fwrite(data, 1, size, file);
    if (fitting) {
        uint32_t sum = 0;
        for (size_t i = kQuickSaveHeaderSize; i < size; ++i)
            sum += data[i];
        const uint32_t check = QuickSaveCheckValue(sum);
        std::fwrite(&check, 1, sizeof check, file);
    }
    std::fclose(file);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (s_Folder.empty()) {
        s_Folder = FuzzCoreSetUp("quicksave").docs;
        ParkFileSystemReset();
        DeviceIdHashSet("FUZZ");
    }
    if (size < 1 || size > (1u << 20))
        return 0;
    const char* names[2] = {"auto.qds", "gtbg.qds"};
    const bool both = (data[0] & 2) != 0;
    const bool fitting = (data[0] & 4) != 0;
    for (int i = 0; i < 2; ++i) {
        if (both || i == (data[0] & 1))
            WriteQuickSave(names[i], data + 1, size - 1, fitting);
        else
            std::filesystem::remove(s_Folder / names[i]);
    }
    // Each load marks the file; a background save is offered a few times only.
    for (int load = 0; load < kQuickSaveLoadStamps + 1; ++load) {
        const uint8_t newest = ParkFileQuickSaveNewest();
        if (newest == kQuickSaveNone)
            break;
        ParkFileQuickSaveMarkLoaded(names[(newest & kQuickSaveNewestBackground) ? 1 : 0], CoreFolderDocuments);
    }
    return 0;
}
