// The footpath and path addition objects: the starter set loads through the
// core, the handlers fill the records the commands and painters read, the
// default path type, and objects the handlers refuse.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/byte_order.h"
#include "core/world/paths.h"
#include "tests/core/object_test_env.h"

namespace {

// Takes footpath and path addition objects from file to slot to record, using both shipped files
// and objects compiled from text in the tests. Files must be in the data folder before
// RebuildIndex, and only then is each object loaded by type and name. The tests call
// ObjectsReloadAll before they read the global path and addition tables, whose entries are indexed
// by slot. The refusal test goes another way and hands compiled bytes straight to the validator,
// with no index or slot involved.
class PathObjectTest : public ObjectTest {
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        PaletteRemapsBuild();
        PaletteResetWorking();
    }

    void CopyFiles(std::initializer_list<const char*> names)
    {
        // Overwriting keeps the copy from throwing when a file of that name is already in the
        // folder.
        for (const char* name : names)
            std::filesystem::copy_file(std::filesystem::path(QUARNBY_DATA_DIR) / name, DataDir() / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    static void Load(int type, const char* name)
    {
        // No slot is asked for, so objects fill the slots in the order they are loaded; the table
        // indexes in the tests count on that order.
        g_ObjectLoad.requestedSlot = -1;
        EXPECT_TRUE(ObjectLoad(Header(type, name))) << name;
    }

    // A footpath of our own with a given support byte and editor-only flag.
    static CompiledObject Footpath(const std::string& name, bool editorOnly)
    {
        // The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
        return Compile(R"({"type": "footpath", "name": ")" + name + R"(", "strings": [{"english": "Path"}],
            "fields": {"support": "boxes", "editor_only": )" + (editorOnly ? "true" : "false") +
                       R"(}, "images": {"surface": 3}})");
    }
};

TEST_F(PathObjectTest, StarterFootpathsAndAdditionsLoad)
{
    CopyFiles({"pathstn1.pob", "pathbrd1.pob", "pathque1.pob", "bench1.pob", "bin1.pob", "lamp1.pob", "jetfnt1.pob",
               "snowfnt1.pob"});
    RebuildIndex();
    for (const char* name : {"PATHSTN1", "PATHBRD1", "PATHQUE1"})
        Load(kObjectTypeFootpath, name);
    for (const char* name : {"BENCH1", "BIN1", "LAMP1", "JETFNT1", "SNOWFNT1"})
        Load(kObjectTypePathAddition, name);
    ObjectsReloadAll();

    EXPECT_STREQ(ObjectText(g_aPathObjects[0].nameStringId), "Sandstone Paving");
    EXPECT_EQ(g_aPathObjects[0].supportType, kPathObjectSupportBoxes);
    EXPECT_EQ(g_aPathObjects[1].supportType, kPathObjectSupportPoles);
    EXPECT_EQ(g_aPathObjects[1].flags & kPathObjectFlagPoleFeet, kPathObjectFlagPoleFeet);
    EXPECT_EQ(g_aPathObjects[0].secondImageBase, g_aPathObjects[0].imageBase + kPathSecondImageOffset);
    // The second footpath's images start right after the first one's, so a footpath takes
    // kPathObjectImageCount images.
    EXPECT_EQ(g_aPathObjects[1].imageBase, g_aPathObjects[0].imageBase + kPathObjectImageCount);
    // Three footpaths were loaded, so slots 0 to 2 are filled and slot 3 is the first empty one.
    EXPECT_TRUE(g_aPathObjects[2].loaded);
    EXPECT_FALSE(g_aPathObjects[3].loaded);
    EXPECT_EQ(g_uPathSelectedType, 0);

    EXPECT_STREQ(ObjectText(g_aPathAdditionObjects[0].nameStringId), "Park Bench");
    EXPECT_EQ(g_aPathAdditionObjects[0].drawType, 2);
    EXPECT_EQ(g_aPathAdditionObjects[1].flags & kPathAdditionFlagStatus, kPathAdditionFlagStatus);
    // Slots follow the load order above: JETFNT1 came fourth and sits in slot 3, SNOWFNT1 in slot
    // 4.
    EXPECT_EQ(PathAdditionObjectFlags(3) & kPathAdditionFlagJets, kPathAdditionFlagJets);
    EXPECT_EQ(PathAdditionObjectFlags(4) & kPathAdditionFlagSnowJets, kPathAdditionFlagSnowJets);
    EXPECT_EQ(g_aPathAdditionObjects[2].sceneryGroupSlot, 255);
    EXPECT_GT(g_aPathAdditionObjects[2].price, 0);

    ObjectSlotUnload(kObjectTypeFootpath, 1);
    EXPECT_FALSE(g_aPathObjects[1].loaded);
    EXPECT_EQ(ObjectGetNameStringId(kObjectTypeFootpath, 1), 0);
}

TEST_F(PathObjectTest, DefaultPathTypeSkipsEditorOnlySurfaces)
{
    PutObject(DataDir(), Footpath("PATHEDA", true));
    PutObject(DataDir(), Footpath("PATHPLN", false));
    PutObject(DataDir(), Footpath("PATHEDB", true));
    RebuildIndex();
    Load(kObjectTypeFootpath, "PATHEDA");
    ObjectsReloadAll();
    EXPECT_EQ(g_uPathSelectedType, 0); // only editor-only surfaces: the last loaded stays
    Load(kObjectTypeFootpath, "PATHPLN");
    Load(kObjectTypeFootpath, "PATHEDB");
    ObjectsReloadAll();
    // PATHEDA holds slot 0, PATHPLN slot 1 and PATHEDB slot 2; only slot 1 is not editor-only, so
    // neither the first nor the last slot is chosen.
    EXPECT_EQ(g_uPathSelectedType, 1);
    // Once unloaded, the objects must not come back through a reload, although their files are
    // still in the index.
    ObjectsUnloadAll();
    ObjectsReloadAll();
    for (const PathObject& path : g_aPathObjects)
        EXPECT_FALSE(path.loaded);
}

TEST_F(PathObjectTest, RefusedObjects)
{
    CompiledObject path = Footpath("PATHBAD", false);
    path.data[offsetof(PathObjectData, supportType)] = 2;
    EXPECT_FALSE(ObjectTypeValidate(path.data.data(), static_cast<uint32_t>(path.data.size()), kObjectTypeFootpath));
    // A valid support byte goes back in first, so that the refusal of the shortened data below can
    // come only from its size.
    path.data[offsetof(PathObjectData, supportType)] = 1;
    EXPECT_TRUE(ObjectTypeValidate(path.data.data(), static_cast<uint32_t>(path.data.size()), kObjectTypeFootpath));
    // Too few images for the painter.
    EXPECT_FALSE(ObjectTypeValidate(path.data.data(), static_cast<uint32_t>(path.data.size() - 64), kObjectTypeFootpath));

    std::string images;
    // The separator goes before each entry but the first, as JSON allows no trailing comma.
    for (uint32_t i = 0; i < kPathAdditionObjectImageCount; ++i)
        images += std::string(i ? ", " : "") + R"({"empty": true})";
    CompiledObject addition = Compile(R"({"type": "path_addition", "name": "ADDBAD", "strings": [{"english": "Thing"}],
        "fields": {"draw_type": 0, "price": 10}, "images": [)" + images + "]}");
    // The object is accepted unchanged first, which pins the later refusal on the price alone.
    EXPECT_TRUE(ObjectTypeValidate(addition.data.data(), static_cast<uint32_t>(addition.data.size()),
                                   kObjectTypePathAddition));
    StoreLe16(addition.data.data() + offsetof(PathAdditionObjectData, price), 0);
    EXPECT_FALSE(ObjectTypeValidate(addition.data.data(), static_cast<uint32_t>(addition.data.size()),
                                    kObjectTypePathAddition));
}

} // namespace
