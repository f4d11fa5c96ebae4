// Feeds arbitrary bytes to the scenario information readers and the import
// classifiers. The first byte picks: 0 the information of a scenario in the
// documents, 1 of a shipped ".sea" of the game data (read unscrambled),
// 2-5 the import of a scenario, saved park, track design or object file,
// 6 the scan of both folders into the scenario lists. The park file checksum
// is appended, so that the input reaches the headers and the information.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "core/base/config.h"
#include "core/files/park_file_save.h"
#include "core/files/scenario_list.h"
#include "core/files/scenario_records.h"
#include "core/objects/object_slots.h"
#include "core/text/text.h"
#include "fuzz_env.h"

namespace {
FuzzFolders s_Folders;

void WriteParkFile(const std::filesystem::path& path, const uint8_t* data, size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return;
    std::fwrite(data, 1, size, file);
    uint32_t sum = 0;
    for (size_t i = 0; i < size; ++i)
        sum += data[i];
    std::fwrite(&sum, 1, sizeof sum, file);
    std::fclose(file);
}

void EmptyFolders()
{
    for (const auto& folder : {s_Folders.data, s_Folders.docs})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(entry.path());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (s_Folders.data.empty()) {
        s_Folders = FuzzCoreSetUp("scenario", true);
        ParkFileSystemReset();
        LanguageSet(0);
        ObjectsReset();
        ScenarioRecordsReset();
    }
    if (size < 1 || size > (4u << 20))
        return 0;
    const uint8_t* body = data + 1;
    const size_t length = size - 1;
    EmptyFolders();
    const int mode = data[0] % 7;
    switch (mode) {
    case 0:
        WriteParkFile(s_Folders.docs / "fuzz.sc6", body, length);
        ScenarioReadInfo("fuzz.sc6", CoreFolderDocuments);
        break;
    case 1:
        FuzzWriteFile(s_Folders.data / "fuzz.sea", body, length);
        ScenarioReadInfo("fuzz.sea", CoreFolderGameData);
        break;
    case 6:
        WriteParkFile(s_Folders.docs / "fuzz.sc6", body, length);
        FuzzWriteFile(s_Folders.data / "fuzz.sea", body, length);
        ScenarioListScan();
        for (int i = 0; i < ScenarioListCount(); ++i)
            ScenarioListEntryGet(i);
        break;
    default: {
        const char* names[] = {"fuzz.sc_", "fuzz.sv_", "fuzz.td_", "fuzz.da_"};
        const char* name = names[mode - 2];
        WriteParkFile(s_Folders.docs / name, body, length);
        ParkFileImportRecord record = {};
        ParkFileClassifyImport(&record, name);
        break;
    }
    }
    return 0;
}
