// Feeds arbitrary bytes to the object reader, from memory: as a whole object
// file, or as the data of an object whose header and checksum are made to fit
// (so that the table checks and the type handlers are reached), through the
// index's reading of a file, the loads into slots, the fix-up, the previews,
// the temporary load and the install from a park file; then as the entries
// of the index cache behind a header that matches.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <vector>

#include "core/base/park_chunks.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/text/text.h"
#include "core/world/large_scenery.h"
#include "core/world/scenery.h"
#include "draw/draw_target.h"
#include "fuzz_env.h"

namespace {
std::filesystem::path s_DocsFolder;
uint8_t s_aCacheHeader[12]; // the index cache's first words for folders without object files

void SetUpOnce()
{
    if (g_pCoreFileSystem != nullptr)
        return;
    s_DocsFolder = FuzzCoreSetUp("objects", true).docs;
    LanguageSet(0);
    ObjectsReset();
    // A rebuild over the empty folders writes the cache whose first words match them.
    ObjectIndexRebuildBegin();
    for (int step = 0; step < 100 && !ObjectIndexRebuildStep(); step++) {
    }
    if (std::FILE* built = std::fopen((s_DocsFolder / kObjectIndexFileName).c_str(), "rb")) {
        if (std::fread(s_aCacheHeader, 1, sizeof s_aCacheHeader, built) != sizeof s_aCacheHeader)
            std::memset(s_aCacheHeader, 0, sizeof s_aCacheHeader);
        std::fclose(built);
    }
    std::filesystem::remove(s_DocsFolder / kObjectIndexFileName);
    ObjectIndexFree();
}

void Hold(const char* name, int folder, const std::vector<uint8_t>& bytes)
{
    FileSystemSetMemoryFile(g_pCoreFileSystem, name, folder, bytes.data(), static_cast<int32_t>(bytes.size()));
}

// An install from a park writes the object's file when the index lacks it.
void RemoveInstalledFiles()
{
    for (const auto& entry : std::filesystem::directory_iterator(s_DocsFolder))
        if (entry.path().extension() == ".pob")
            std::filesystem::remove(entry.path());
}

void PutLe32(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; i++)
        out[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

constexpr uint8_t kTypes[] = {kObjectTypeBanner,       kObjectTypeParkEntrance, kObjectTypeWater,
                              kObjectTypeScenarioText, kObjectTypeRide,         kObjectTypeFootpath,
                              kObjectTypePathAddition, kObjectTypeSmallScenery, kObjectTypeLargeScenery,
                              kObjectTypeWall,         kObjectTypeSceneryGroup};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    SetUpOnce();
    if (size < 2 || size > (1u << 20))
        return 0;
    const uint8_t mode = input[0];
    const std::vector<uint8_t> body(input + 1, input + size);
    ObjectsReset();

    std::vector<uint8_t> file;
    if (mode & 1) {
        file = body;
    } else {
        ObjectHeader header = {};
        header.flags = static_cast<uint8_t>(kTypes[(mode >> 4) % std::size(kTypes)] | ((mode & 8) ? 0x80 : 0x00));
        std::memcpy(header.name, "FUZZ    ", 8);
        header.checksum = ObjectChecksumCompute(header, body.data(), body.size());
        file.resize(sizeof header + 5);
        std::memcpy(file.data(), &header, sizeof header);
        file[16] = ParkChunkStored;
        PutLe32(file, 17, static_cast<uint32_t>(body.size()));
        file.insert(file.end(), body.begin(), body.end());
    }

    // Indexed as a rebuild takes each listed file, then loaded, fixed up, previewed, unloaded.
    Hold("fuzz.pob", CoreFolderGameData, file);
    ObjectIndexFree();
    ObjectIndexAddFile("fuzz.pob", CoreFolderGameData);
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
    // The tables the scenery painters and commands read.
    for (int slot = 0; slot < kObjectSlotCounts[kObjectTypeLargeScenery]; slot++)
        if (const LargeSceneryObjectData* large = LargeSceneryObjectOf(slot)) {
            LargeScenerySign sign;
            LargeScenerySignOf(*large, &sign);
            LargeSceneryPieceCount(*large);
        }
    for (int slot = 0; slot < kObjectSlotCounts[kObjectTypeSmallScenery]; slot++)
        if (const SmallSceneryObjectData* small = SmallSceneryObjectOf(slot))
            for (int frame = 0; frame < small->frameCount; frame++)
                SmallSceneryFrame(*small, frame);
    SceneryTabsBuild();
    ObjectsUnloadAll();

    // The same file as a packed object of a park file.
    CoreFileStream stream{};
    stream.flags = kStreamInUse | kStreamRead | kStreamBinary | kStreamMemory | kStreamBorrowed;
    stream.buffer = file.data();
    stream.size = static_cast<int32_t>(file.size());
    g_ParkChunk.stream = &stream;
    if (ObjectInstallFromPark())
        RemoveInstalledFiles();
    g_ParkChunk.stream = nullptr;
    ObjectsUnloadAll();

    // The input as the entries of an index cache whose header matches.
    std::vector<uint8_t> cache(s_aCacheHeader, s_aCacheHeader + sizeof s_aCacheHeader);
    cache.resize(20);
    PutLe32(cache, 12, static_cast<uint32_t>(body.size()));
    PutLe32(cache, 16, mode >> 4);
    cache.insert(cache.end(), body.begin(), body.end());
    Hold(kObjectIndexFileName, CoreFolderDocuments2, cache);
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
    FileSystemSetMemoryFile(g_pCoreFileSystem, nullptr, CoreFolderDocuments2, nullptr, 0);
    return 0;
}
