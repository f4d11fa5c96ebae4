// Feeds arbitrary bytes to the scenario records reader and the cloud package
// reader. The first byte picks: 0 the input is "records.idx"; 1 it is an
// incoming cloud package; 2 it is the records file inside a package that is
// whole (so that the merge reads it); 3 its 144-byte slices become records
// that the core's own writer saves with their check values and reads back.
// A "records.idx" the load cannot take must be kept aside whole.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/scenario_records.h"
#include "fuzz_env.h"

namespace {
std::filesystem::path s_Folder;

void SetUpOnce()
{
    if (g_pCoreFileSystem != nullptr)
        return;
    s_Folder = FuzzCoreSetUp("records").docs;
}

void Write(const char* name, const uint8_t* data, size_t size)
{
    FuzzWriteFile(s_Folder / name, data, size);
}

void ReadBack()
{
    ScenarioRecordsReset();
    ScenarioRecordsLoad();
    ScenarioRecordsHeader header;
    std::vector<ScenarioRecord> list;
    ScenarioRecordsRead(kScenarioRecordsFileName, CoreFolderDocuments, &header, &list);
    for (int i = 0; i < ScenarioRecordCount(); ++i)
        ScenarioRecordIndexOf(ScenarioRecordGet(i));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpOnce();
    if (size < 1 || size > (1u << 20))
        return 0;
    const uint8_t* body = data + 1;
    const size_t length = size - 1;
    std::filesystem::remove(s_Folder / kScenarioRecordsFileName);
    ScenarioRecordsReset();
    switch (data[0] % 4) {
    case 0: {
        Write(kScenarioRecordsFileName, body, length);
        ReadBack();
        // A file the load could not take is kept aside whole.
        const std::filesystem::path kept = s_Folder / (std::string(kScenarioRecordsFileName) + ".damaged");
        if (std::filesystem::exists(kept)) {
            std::FILE* file = std::fopen(kept.c_str(), "rb");
            std::vector<uint8_t> bytes(length + 1);
            const size_t got = file != nullptr ? std::fread(bytes.data(), 1, bytes.size(), file) : 0;
            if (file != nullptr)
                std::fclose(file);
            if (got != length || !std::equal(body, body + length, bytes.begin()))
                std::abort();
            std::filesystem::remove(kept);
        }
        ScenarioRecordsMerge(kScenarioRecordsFileName, CoreFolderDocuments);
        break;
    }
    case 1: {
        Write("incloud00.bin", body, length);
        ScenarioCloudImport("incloud00.bin");
        std::vector<uint8_t> package(body, body + length);
        const uint8_t* file = nullptr;
        uint32_t fileLength = 0;
        RecordPackageOpen(package.data(), package.size(), &file, &fileLength);
        break;
    }
    case 2: {
        const std::vector<uint8_t> package = RecordPackageBuild(body, static_cast<uint32_t>(length), 0);
        Write("incloud01.bin", package.data(), package.size());
        ScenarioCloudImport("incloud01.bin");
        break;
    }
    default: {
        char key[kScenarioKeySize] = {};
        for (size_t at = 0; at + sizeof(ScenarioRecord) <= length && at < 64 * sizeof(ScenarioRecord);
             at += sizeof(ScenarioRecord)) {
            ScenarioKeyMake(key, "fuzz.sc6", static_cast<int>(body[at] & 1));
            ScenarioRecordCreate(key);
            std::memcpy(ScenarioRecordGet(ScenarioRecordCount() - 1), body + at, sizeof(ScenarioRecord));
        }
        ScenarioRecordsSave(false);
        ReadBack();
        ScenarioRecordFindByKey(key);
        ScenarioRecordFind("fuzz.sc6", 0);
        break;
    }
    }
    return 0;
}
