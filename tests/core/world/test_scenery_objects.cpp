// The scenery objects of the starter set load through the core: names,
// groups, frame and tile lists, sign glyphs, the members the groups list,
// and the tabs built from them; a damaged scenery object is refused.
#include <gtest/gtest.h>

#include <string>

#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park_state.h"
#include "core/text/text.h"
#include "core/world/large_scenery.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"
#include "draw/palette.h"
#include "tests/core/object_test_env.h"

namespace {

// Loads real object files from a data folder through the object index and checks what the core
// makes of them. Slots follow the order of loading, so the load lists in the first test decide
// which slot number each later check uses. Groups are loaded, unloaded and loaded again around
// their members, and the tabs are then built from the finished lists. The second test needs no
// files: it hands broken byte buffers straight to the validators.
class SceneryObjectTest : public ObjectTest {
protected:
    // Must run before RebuildIndex, which can index just the files already in the folder.
    // Overwriting lets the copy succeed when an earlier run left its files behind.
    void CopyScenery()
    {
        for (const char* name : kFiles)
            std::filesystem::copy_file(std::filesystem::path(QUARNBY_DATA_DIR) / name, DataDir() / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // Three groups and 13 items; the tab count at the end of the first test rests on that 13.
    static constexpr const char* kFiles[] = {
        "sggarden.pob", "sgornam.pob", "sgwalls.pob", "treeoak1.pob", "treepin1.pob", "shrub1.pob", "flower1.pob",
        "flower2.pob", "clock1.pob", "spin1.pob", "wallfen1.pob", "wallgls1.pob", "walldor1.pob", "wallsgn1.pob",
        "lskeep1.pob", "lsign1.pob"};
    // The requested slot is global state, so it is reset before each load. With -1 no particular
    // slot is asked for, and objects of a type fill theirs in turn from 0.
    bool Load(int type, const char* name)
    {
        g_ObjectLoad.requestedSlot = -1;
        return ObjectLoad(Header(type, name));
    }
};

TEST_F(SceneryObjectTest, TheStarterSceneryLoadsAndFillsItsTabs)
{
    CopyScenery();
    RebuildIndex();
    PaletteRemapsBuild();
    PaletteResetWorking();
    // Groups first, so that their members find them.
    for (const char* name : {"SGGARDEN", "SGORNAM", "SGWALLS"})
        ASSERT_TRUE(Load(kObjectTypeSceneryGroup, name)) << name;
    for (const char* name : {"TREEOAK1", "TREEPIN1", "SHRUB1", "FLOWER1", "FLOWER2", "CLOCK1", "SPIN1"})
        ASSERT_TRUE(Load(kObjectTypeSmallScenery, name)) << name;
    for (const char* name : {"WALLFEN1", "WALLGLS1", "WALLDOR1", "WALLSGN1"})
        ASSERT_TRUE(Load(kObjectTypeWall, name)) << name;
    for (const char* name : {"LSKEEP1", "LSIGN1"})
        ASSERT_TRUE(Load(kObjectTypeLargeScenery, name)) << name;
    // The groups list their members once these are loaded.
    for (const char* name : {"SGGARDEN", "SGORNAM", "SGWALLS"})
        ObjectUnload(Header(kObjectTypeSceneryGroup, name));
    // The same order as the first time brings the groups back to slots 0, 1 and 2, which the
    // checks below rely on.
    for (const char* name : {"SGGARDEN", "SGORNAM", "SGWALLS"})
        ASSERT_TRUE(Load(kObjectTypeSceneryGroup, name)) << name;
    ObjectsReloadAll();

    EXPECT_STREQ(ObjectText(ObjectGetNameStringId(kObjectTypeSmallScenery, 0)), "Round Oak");
    EXPECT_STREQ(ObjectText(ObjectGetNameStringId(kObjectTypeSceneryGroup, 1)), "Ornaments and Follies");
    EXPECT_EQ(SceneryGroupItemCount(0), 5);
    EXPECT_EQ(SceneryGroupItemCount(1), 4);
    // A member is stored as the base id of its kind plus its slot. LSKEEP1 was the first large
    // object loaded, hence base + 0.
    EXPECT_EQ(SceneryGroupItem(1, 2), kSceneryIdLargeBase + 0);
    EXPECT_EQ(SceneryGroupItem(2, 0), kSceneryIdWallBase + 0);

    // CLOCK1 is the sixth small object in the load list, so it sits in slot 5; in the same way
    // WALLDOR1 is wall 2.
    const SmallSceneryObjectData* clock = SmallSceneryObjectOf(5);
    ASSERT_NE(clock, nullptr);
    EXPECT_NE(clock->Flags() & kSmallSceneryClock, 0u);
    const WallObjectData* door = WallObjectOf(2);
    ASSERT_NE(door, nullptr);
    EXPECT_NE(door->flags & kWallFlagDoor, 0);
    const LargeSceneryObjectData* keep = LargeSceneryObjectOf(0);
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(LargeSceneryPieceCount(*keep), 4);
    const LargeSceneryObjectData* sign = LargeSceneryObjectOf(1);
    ASSERT_NE(sign, nullptr);
    LargeScenerySign block;
    ASSERT_TRUE(LargeScenerySignOf(*sign, &block));
    // A sign's glyph images come first, four for each glyph image, and the images of its pieces
    // start right after them.
    EXPECT_EQ(sign->ImageBase(), sign->GlyphImageBase() + 4u * block.glyphImageCount);
    EXPECT_EQ(block.glyphs[uint8_t{'B'}].image, 1);

    SceneryMarkAllInvented();
    SceneryTabsBuild();
    // 7 small items, 4 walls and 2 large ones make 13. A higher count would mean a repeated item,
    // a lower one a lost item.
    int listed = 0;
    for (int tab = 0; tab < kSceneryTabCount; ++tab)
        for (const uint16_t* cell = SceneryTab(tab); *cell != kSceneryIdNone; ++cell)
            ++listed;
    EXPECT_EQ(listed, 13) << "every item once, in its group's tab";
    EXPECT_EQ(SceneryTab(kSceneryTabMisc)[0], kSceneryIdNone);
}

TEST_F(SceneryObjectTest, DamagedSceneryObjectsAreRefused)
{
    // One byte short of the fixed part fails on size alone; the full size gets past that but
    // leaves no bytes for the strings.
    uint8_t small[sizeof(SmallSceneryObjectData)] = {};
    EXPECT_FALSE(SmallSceneryObjectValidate(small, sizeof small - 1));
    EXPECT_FALSE(SmallSceneryObjectValidate(small, sizeof small)) << "no string table";
    uint8_t wall[sizeof(WallObjectData) + 4] = {};
    EXPECT_FALSE(WallObjectValidate(wall, sizeof wall)) << "price 0";
    uint8_t large[sizeof(LargeSceneryObjectData) + 40] = {};
    large[8] = 10;
    large[sizeof(LargeSceneryObjectData)] = 0xFF; // an empty string table; then a tile list that never ends
    EXPECT_FALSE(LargeSceneryObjectValidate(large, sizeof large));
    // The 0xFF ends the string table at once, which leaves a single zero byte where the member
    // list should be.
    uint8_t group[kSceneryGroupFixedSize + 2] = {};
    group[kSceneryGroupFixedSize] = 0xFF;
    EXPECT_FALSE(SceneryGroupObjectValidate(group, sizeof group)) << "its member list does not end";
}

} // namespace
