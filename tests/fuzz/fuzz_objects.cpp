// Feeds arbitrary bytes to the object reader: as a whole object file, or as
// the data of an object whose header and checksum are made to fit (so that
// the table checks and the type handlers are reached), through the index
// rebuild, the loads into slots, the fix-up, the previews, the temporary
// load and the install from a park file; then as the entries of the index
// cache behind a header that matches.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/base/park_chunks.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/text/text.h"
#include "draw/draw_target.h"
#include "fuzz_env.h"

namespace {
std::filesystem::path s_DataFolder;
std::filesystem::path s_DocsFolder;

void SetUpOnce()
{
    if (g_pCoreFileSystem != nullptr)
        return;
    const FuzzFolders folders = FuzzCoreSetUp("objects", true);
    s_DataFolder = folders.data;
    s_DocsFolder = folders.docs;
    LanguageSet(0);
    ObjectsReset();
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    FuzzWriteFile(path, bytes.data(), bytes.size());
}

void EmptyFolders()
{
    for (const auto& folder : {s_DataFolder, s_DocsFolder})
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove(entry.path());
}

void Rebuild()
{
    ObjectIndexRebuildBegin();
    for (int step = 0; step < 100 && !ObjectIndexRebuildStep(); step++) {
    }
}

void PutLe32(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; i++)
        out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

constexpr uint8_t kTypes[] = {kObjectTypeBanner, kObjectTypeParkEntrance, kObjectTypeWater, kObjectTypeScenarioText};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    SetUpOnce();
    if (size < 2 || size > (1u << 20))
        return 0;
    const uint8_t mode = input[0];
    const std::vector<uint8_t> body(input + 1, input + size);
    EmptyFolders();
    ObjectsReset();

    std::vector<uint8_t> file;
    if (mode & 1) {
        file = body;
    } else {
        ObjectHeader header = {};
        header.flags = static_cast<uint8_t>(kTypes[(mode >> 1) & 3] | ((mode & 8) ? 0x80 : 0x00));
        std::memcpy(header.name, "FUZZ    ", 8);
        header.checksum = ObjectChecksumCompute(header, body.data(), body.size());
        file.resize(sizeof header + 5);
        std::memcpy(file.data(), &header, sizeof header);
        file[16] = ParkChunkStored;
        PutLe32(file, 17, static_cast<uint32_t>(body.size()));
        file.insert(file.end(), body.begin(), body.end());
    }
    WriteFile(s_DataFolder / "fuzz.pob", file);

    // Index, load, fix up, preview, unload.
    Rebuild();
    for (const uint8_t* entry = ObjectIndexFirst(); entry != nullptr; entry = ObjectIndexNext(entry)) {
        ObjectIndexEntryView view;
        if (!ObjectIndexEntryRead(entry, &view))
            break;
        g_ObjectLoad.requestedSlot = -1;
        ObjectLoad(*view.header);
        ObjectLoadTemporary(*view.header);
        ObjectTemporaryFree();
    }
    ObjectsReloadAll();
    std::vector<uint8_t> pixels(96 * 96);
    DrawTarget target = {pixels.data(), -48, -48, 96, 96, 0, 0};
    char text[256];
    for (int type = 0; type < kObjectTypeCount; type++)
        for (int slot = 0; slot < kObjectSlotCounts[type]; slot++)
            if (uint8_t* data = ObjectSlotData(type, slot)) {
                ObjectTypePaintPreview(data, ObjectSlotLength(type, slot), type, 0, 0, &target, false, text, sizeof text);
                ObjectTypePaintPreview(data, ObjectSlotLength(type, slot), type, 0, 0, &target, true, text, sizeof text);
            }
    ObjectsUnloadAll();

    // The same file as a packed object of a park file.
    CoreFileStream stream{};
    stream.flags = kStreamInUse | kStreamRead | kStreamBinary | kStreamMemory;
    stream.buffer = file.data();
    stream.size = static_cast<int32_t>(file.size());
    g_ParkChunk.stream = &stream;
    ObjectInstallFromPark();
    g_ParkChunk.stream = nullptr;
    ObjectsUnloadAll();

    // The input as the entries of an index cache whose header matches.
    std::filesystem::remove(s_DataFolder / "fuzz.pob");
    for (const auto& entry : std::filesystem::directory_iterator(s_DocsFolder))
        if (entry.path().extension() == ".pob")
            std::filesystem::remove(entry.path());
    Rebuild();
    std::vector<uint8_t> cache(20, 0);
    if (std::FILE* built = std::fopen((s_DocsFolder / "plugin.idx").c_str(), "rb")) {
        if (std::fread(cache.data(), 1, 12, built) != 12)
            cache.assign(20, 0);
        std::fclose(built);
    }
    PutLe32(cache, 12, static_cast<uint32_t>(body.size()));
    PutLe32(cache, 16, mode >> 4);
    cache.insert(cache.end(), body.begin(), body.end());
    WriteFile(s_DocsFolder / "plugin.idx", cache);
    ObjectIndexFree();
    if (ObjectIndexIsCurrent()) {
        ObjectHeader wanted = {};
        wanted.flags = kObjectTypeWater | 0x80;
        std::memcpy(wanted.name, "FUZZ    ", 8);
        ObjectIndexFind(wanted);
        for (const uint8_t* entry = ObjectIndexFirst(); entry != nullptr; entry = ObjectIndexNext(entry)) {
            ObjectIndexEntryView view;
            ObjectIndexEntryRead(entry, &view);
        }
    }
    ObjectIndexFree();
    return 0;
}
