/*
 * Checks the object slots from loading to unloading: which slot an object lands in, how its images
 * are numbered, and how the list of loaded objects is written to a chunk and read back. Writing
 * and reading go through one shared chunk state, whose stream must be set before a list call and
 * closed afterwards. Reading a list and loading its objects are separate: the read empties the
 * slots and counts the records, then repeated steps load a limited number each. The last tests
 * check that no slot keeps its object after an unload or after the memory manager is gone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/byte_order.h"
#include "tests/core/object_test_env.h"
#include "tests/engine/log_capture.h"

namespace {

class ObjectSlotsTest : public ObjectTest {
protected:
    void SetUp() override
    {
        // The two banners and the starter files have to be in the data folder before the index is
        // rebuilt, because ObjectLoad is given just a header and finds the object through the
        // index.
        ObjectTest::SetUp();
        for (const char* name : {"BANA", "BANB"})
            PutObject(DataDir(), Compile(BannerJson(name)));
        CopyStarters();
        RebuildIndex();
    }

    void LoadInto(int slot, const ObjectHeader& header)
    {
        // A slot number counts within the object's own type, and -1 takes any free slot. A failed
        // assertion leaves this helper but not the test that called it.
        g_ObjectLoad.requestedSlot = slot;
        ASSERT_TRUE(ObjectLoad(header)) << std::string(header.name, 8);
    }

    // Writes one chunk through the chunk layer as a park writer would.
    void WriteChunkFile(const char* name, const std::function<void()>& write)
    {
        CoreFileStream* out = FileOpenWrite(fs, name, CoreFolderDocuments, 1);
        ASSERT_NE(out, nullptr);
        // The list writer takes no stream and uses the one in g_ParkChunk, so it is set before the
        // callback runs. It is cleared after closing so that the shared state does not keep a
        // closed stream.
        g_ParkChunk.stream = out;
        g_ParkChunk.encoding = ParkChunkRotated;
        write();
        FileClose(fs, out);
        g_ParkChunk.stream = nullptr;
    }

    CoreFileStream* OpenForReading(const char* name)
    {
        // The stream is also left in g_ParkChunk, since ObjectListRead takes no argument. The
        // caller closes it.
        g_ParkChunk.stream = FileOpenRead(fs, name, CoreFolderDocuments, 1);
        return g_ParkChunk.stream;
    }
};

TEST(ObjectTypeTableTest, SlotCountsAndHandlers)
{
    EXPECT_EQ(ObjectSlotBase(kObjectTypeBanner), 128 + 252 + 128 + 128);
    EXPECT_EQ(ObjectSlotBase(kObjectTypeScenarioText), 720);
    for (int type = 0; type < kObjectTypeCount; type++) {
        const bool built = type != 11; // every object type loads
        EXPECT_EQ(ObjectTypeIsSupported(type), built) << type;
    }
    EXPECT_FALSE(ObjectTypeIsSupported(11));
    // Sixteen zero bytes are enough, as type 11 has no handler to look at them.
    uint8_t data[16] = {};
    EXPECT_FALSE(ObjectTypeValidate(data, sizeof data, 11));
    // Type 15 is the largest that fits in the low four bits of a header's flags, below the source
    // group.
    ObjectTypeLoad(data, sizeof data, 15, 0); // nothing happens
}

TEST_F(ObjectSlotsTest, ObjectListRoundTripKeepsSlotNumbers)
{
    LoadInto(3, Header(kObjectTypeBanner, "BANA"));
    LoadInto(7, Header(kObjectTypeBanner, "BANB"));
    LoadInto(-1, Header(kObjectTypeWater, "WATER1"));
    LoadInto(-1, Header(kObjectTypeParkEntrance, "PKENT1"));
    LoadInto(-1, Header(kObjectTypeScenarioText, "SCTXT1"));
    ObjectsReloadAll();
    ObjectsReloadAll(); // fixing up twice changes nothing
    EXPECT_STREQ(ObjectText(ObjectGetNameStringId(kObjectTypeBanner, 7)), "Banner BANB");
    // Images are numbered in slot order. BANA in slot 3 takes the first 8, so BANB in slot 7
    // starts at 8. The second reload must give the same number, not add to the one already stored.
    EXPECT_EQ(LoadLe32(reinterpret_cast<const BannerObjectData*>(ObjectSlotData(kObjectTypeBanner, 7))->imageBase),
              kSpriteObjectImageBase + 8);

    WriteChunkFile("list.bin", [] { ObjectListWrite(); });
    // The chunk: 721 records in overall slot order, 0xFF where a slot is empty.
    CoreFileStream* in = OpenForReading("list.bin");
    // The buffer has room for one record more than the list, so the length check can tell a chunk
    // that is too long from one that fits.
    std::vector<uint8_t> list(kObjectListSize + 16);
    ASSERT_EQ(ParkChunkRead(in, list.data(), static_cast<uint32_t>(list.size())), kObjectListSize);
    FileClose(fs, in);
    const ObjectHeader* records = reinterpret_cast<const ObjectHeader*>(list.data());
    int listed = 0;
    for (int index = 0; index < kObjectSlotTotal; index++) {
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&records[index]);
        if (std::all_of(bytes, bytes + 16, [](uint8_t b) { return b == 0xFF; }))
            continue;
        listed++;
        EXPECT_EQ(std::memcmp(&records[index], &g_aObjectSlots[index].header, 16), 0) << index;
    }
    EXPECT_EQ(listed, 5);
    // The banner slots start at 636, so slot 3 is record 639 of the list.
    EXPECT_EQ(std::memcmp(records[ObjectSlotBase(kObjectTypeBanner) + 3].name, "BANA    ", 8), 0);

    in = OpenForReading("list.bin");
    EXPECT_EQ(ObjectListRead(), 5);
    FileClose(fs, in);
    EXPECT_EQ(ObjectSlotData(kObjectTypeBanner, 3), nullptr); // reading unloads everything first
    // The argument limits how many objects one step loads, and the result is the number it did
    // load: 2 of the 5, then the remaining 3, then 0 for finished.
    EXPECT_EQ(ObjectListLoadStep(2), 2);
    EXPECT_EQ(ObjectListLoadStep(kObjectReadsPerListStep), 3);
    EXPECT_EQ(ObjectListLoadStep(kObjectReadsPerListStep), 0);
    // Slots 0 to 2 and 4 to 6 have to stay empty; the objects must not be packed together, because
    // rides and tiles may refer to them by slot number.
    for (int slot = 0; slot < 8; slot++)
        EXPECT_EQ(ObjectSlotData(kObjectTypeBanner, slot) != nullptr, slot == 3 || slot == 7) << slot;
    int type = 0, slot = 0;
    const ObjectHeader wanted = Header(kObjectTypeBanner, "BANB");
    ASSERT_TRUE(ObjectFindLoaded(&wanted, &type, &slot));
    EXPECT_EQ(slot, 7);
    EXPECT_NE(ObjectSlotData(kObjectTypeScenarioText, 0), nullptr);
}

TEST_F(ObjectSlotsTest, ObjectListEdgeCases)
{
    // Nothing loaded: every record 0xFF, nothing to load.
    WriteChunkFile("empty.bin", [] { ObjectListWrite(); });
    CoreFileStream* in = OpenForReading("empty.bin");
    // An empty list is valid and gives 0, whereas the chunk of the wrong length below gives -1.
    EXPECT_EQ(ObjectListRead(), 0);
    EXPECT_EQ(ObjectListLoadStep(kObjectReadsPerListStep), 0);
    FileClose(fs, in);

    // A chunk of the wrong length.
    WriteChunkFile("short.bin", [] {
        // One record short of a full list.
        std::vector<uint8_t> bytes(kObjectListSize - 16, 0xFF);
        ParkChunkWrite(bytes.data(), static_cast<uint32_t>(bytes.size()));
    });
    in = OpenForReading("short.bin");
    LogCapture log;
    EXPECT_EQ(ObjectListRead(), -1);
    FileClose(fs, in);
    EXPECT_TRUE(log.Contains("object list"));

    // A listed object the index lacks, and one named in a slot of another type.
    struct Case {
        const char* what;
        int index;
        ObjectHeader header;
    };
    // The first case fills record 640 with a name that is not in the index. In the second BANA
    // does exist, but the record belongs to a wall slot.
    for (const Case& c : {Case{"missing", ObjectSlotBase(kObjectTypeBanner) + 4, Header(kObjectTypeBanner, "GONE")},
                          Case{"wrong type", ObjectSlotBase(kObjectTypeWall) + 0, Header(kObjectTypeBanner, "BANA")}}) {
        WriteChunkFile("bad.bin", [&] {
            std::vector<ObjectHeader> list(kObjectSlotTotal);
            // Empty records are all 0xFF, so the list, which the vector fills with zeros, has to
            // be overwritten before the one record is set.
            std::memset(list.data(), 0xFF, kObjectListSize);
            list[c.index] = c.header;
            ParkChunkWrite(list.data(), kObjectListSize);
        });
        in = OpenForReading("bad.bin");
        // Reading merely counts the records in use, so both lists pass with 1. The fault appears
        // when the step tries to load the object, and its name is then kept for the error message.
        EXPECT_EQ(ObjectListRead(), 1) << c.what;
        FileClose(fs, in);
        EXPECT_EQ(ObjectListLoadStep(kObjectReadsPerListStep), -1) << c.what;
        EXPECT_EQ(g_ObjectLoad.errorCode, -1) << c.what;
        EXPECT_EQ(std::memcmp(g_ObjectLoad.errorName, c.header.name, 8), 0) << c.what;
    }
}

TEST_F(ObjectSlotsTest, ParkWithoutUserObjectsPacksNothing)
{
    LoadInto(-1, Header(kObjectTypeBanner, "BANA"));
    LoadInto(-1, Header(kObjectTypeWater, "WATER1"));
    EXPECT_EQ(ObjectsCountPacked(), 0);
    WriteChunkFile("packed.bin", [] { ObjectsWritePacked(g_ParkChunk.stream); });
    // The file has to be empty to the last byte: with nothing to pack, not even a chunk header is
    // written.
    EXPECT_EQ(std::filesystem::file_size(DocsDir() / "packed.bin"), 0u);
}

TEST_F(ObjectSlotsTest, UnloadAllEmptiesEverySlotAndItsImages)
{
    LoadInto(-1, Header(kObjectTypeBanner, "BANA"));
    LoadInto(-1, Header(kObjectTypeParkEntrance, "PKENT1"));
    ObjectsReloadAll();
    // The counter stands one past the last image in use: 8 for the banner and 12 for the park
    // entrance make 20. It is saved before unloading so that the loop below still knows the range
    // to check.
    const uint32_t end = g_ObjectLoad.imageCounter;
    EXPECT_EQ(end, kSpriteObjectImageBase + 20);
    ObjectsUnloadAll();
    for (int type = 0; type < kObjectTypeCount; type++)
        EXPECT_EQ(ObjectFirstFreeSlot(type), 0) << type;
    for (uint32_t id = kSpriteObjectImageBase; id < end; id++)
        EXPECT_EQ(g_aSpriteElements[id].pData, nullptr) << id;
    // The slot record keeps its old header.
    EXPECT_EQ(std::memcmp(g_aObjectSlots[ObjectSlotBase(kObjectTypeBanner) + 0].header.name, "BANA    ", 8), 0);
}

// The loaded objects live in the memory manager's blocks: however that
// memory goes (a test's teardown, an application that did not make it), no
// slot and no index entry goes on pointing at it.
TEST_F(ObjectSlotsTest, SlotsAreEmptiedWhenTheirMemoryGoes)
{
    LoadInto(-1, Header(kObjectTypeBanner, "BANA"));
    const int slot = ObjectSlotBase(kObjectTypeBanner);
    ASSERT_NE(g_apObjectData[slot], nullptr);
    ASSERT_GT(ObjectIndexCount(), 0);
    MemoryManager::Destroy();
    EXPECT_EQ(g_apObjectData[slot], nullptr);
    EXPECT_EQ(ObjectIndexCount(), 0);
    EXPECT_EQ(ObjectIndexFirst(), nullptr);
    // The teardown still unloads objects and frees the index, so it is given a memory manager
    // again.
    MemoryManager::Create();
}

} // namespace
