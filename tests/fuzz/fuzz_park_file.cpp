// Feeds arbitrary bytes to the park file loaders and the file information
// readers, as a file held in memory. The first byte picks the reader; the
// checksum (or a quick save's check value) is appended here, so that the
// input reaches the chunks and the checks of the staged park instead of
// stopping at the checksum. A file that the check made before a load passes
// must load: a load that fails after its check passed would cost a player the
// park shown for nothing, so it is a finding, unless the load ran out of
// memory, which the check (holding one object at a time) cannot foresee.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/config.h"
#include "core/files/park_file_info.h"
#include "core/files/park_file_load.h"
#include "core/files/park_file_save.h"
#include "core/files/quick_save.h"
#include "core/world/entity_pool.h"
#include "core/world/map_new.h"
#include "fuzz_env.h"

namespace {
std::vector<uint8_t> s_File;

void SetUpOnce()
{
    if (g_pCoreFileSystem != nullptr)
        return;
    FuzzCoreSetUp("park");
    ParkFileSystemReset();
    DeviceIdHashSet("FUZZ");
    MapReset();
    EntityPoolReset();
}

// The input as the file of that name in the documents, with its check word.
void HoldFile(const char* name, const uint8_t* data, size_t size, uint32_t check)
{
    s_File.clear(); // keeps its room: no large allocation an input
    s_File.insert(s_File.end(), data, data + size);
    const uint8_t* tail = reinterpret_cast<const uint8_t*>(&check);
    s_File.insert(s_File.end(), tail, tail + sizeof check);
    FileSystemSetMemoryFile(g_pCoreFileSystem, name, CoreFolderDocuments, s_File.data(),
                            static_cast<int32_t>(s_File.size()));
}

uint32_t Sum(const uint8_t* data, size_t size)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < size; ++i)
        sum += data[i];
    return sum;
}

// The load's error: 0 when it ended well, 1 when it did not end.
int RunLoad(int (*begin)(const char*, int), int (*step)(int*, int*), const char* name)
{
    if (begin(name, CoreFolderDocuments) == 0)
        return kParkFileErrorNoFile;
    int progress = 0;
    int error = 0;
    for (int guard = 0; guard < 200; ++guard)
        if (step(&progress, &error) != 0 || error != 0)
            return error;
    ParkFileLoadAbort();
    return 1;
}
struct LoadOf {
    ParkFileJob job;
    int (*begin)(const char*, int);
    int (*step)(int*, int*);
};
constexpr LoadOf kLoads[] = {
    {ParkFileJob::LoadGame, ParkFileLoadGameBegin, ParkFileLoadGameStep},
    {ParkFileJob::LoadEditor, ParkFileLoadEditorBegin, ParkFileLoadEditorStep},
    {ParkFileJob::LoadScenario, ParkFileLoadScenarioBegin, ParkFileLoadScenarioStep},
};

// The check every way into a load makes, then that load when it passes.
// (The images of a park's objects cannot fill the image list during a load:
// the list's loads store the objects' data only, from an emptied list, and
// their images come after, where a table past the end is left out.)
void CheckThenLoad(uint8_t pick)
{
    const LoadOf& load = kLoads[(pick / 5) % std::size(kLoads)];
    if (ParkFileCheckBeforeLoad("fuzz.sv6", CoreFolderDocuments, load.job) != 0)
        return;
    const int failedAllocs = g_pMemoryManager->GetFailedAllocCount();
    const int error = RunLoad(load.begin, load.step, "fuzz.sv6");
    if (error != 0 && g_pMemoryManager->GetFailedAllocCount() == failedAllocs)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpOnce();
    if (size < 1 || size > (16u << 20))
        return 0;
    const uint8_t mode = data[0] % 5;
    const uint8_t* body = data + 1;
    const size_t length = size - 1;
    if (mode == 3) {
        uint32_t sum = length > static_cast<size_t>(kQuickSaveHeaderSize) ? Sum(body + kQuickSaveHeaderSize, length - kQuickSaveHeaderSize) : 0;
        HoldFile("fuzz.qds", body, length, QuickSaveCheckValue(sum));
        RunLoad(ParkFileLoadGameBegin, ParkFileLoadGameStep, "fuzz.qds");
        ParkFileQuickSaveNewest();
        return 0;
    }
    // Both checksum forms are accepted; the first byte's top bit picks one.
    const uint32_t addend = (data[0] & 0x80) != 0 ? 2 : 0;
    HoldFile("fuzz.sv6", body, length, Sum(body, length) + addend);
    switch (mode) {
    case 0: RunLoad(ParkFileLoadGameBegin, ParkFileLoadGameStep, "fuzz.sv6"); break;
    case 1: RunLoad(ParkFileLoadEditorBegin, ParkFileLoadEditorStep, "fuzz.sv6"); break;
    case 2: RunLoad(ParkFileLoadScenarioBegin, ParkFileLoadScenarioStep, "fuzz.sv6"); break;
    default: {
        ParkFileInfo info;
        uint8_t completed = 0;
        uint8_t failed = 0;
        ParkFileReadInfo("fuzz.sv6", CoreFolderDocuments, &info, &completed, &failed, data[0] & 1);
        ParkFileLoadPreview("fuzz.sv6", CoreFolderDocuments, &info);
        char key[256];
        ParkFileReadScenarioKey("fuzz.sv6", CoreFolderDocuments, key);
        CheckThenLoad(data[0]);
        break;
    }
    }
    return 0;
}
