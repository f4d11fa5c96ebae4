/*
 * Checks the tabs that the scenery and ride pickers are built from. The fixture loads objects from
 * the index into their slots, links the scenery groups to their members, sets up research and
 * marks all scenery as invented. Each test then changes the invented bits or group priorities if
 * it needs to, calls a list builder and reads the global list that it fills. The lists depend on
 * the screen mode, which is the scenario editor throughout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/base/screen_mode.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/world/large_scenery.h"
#include "core/world/picker_lists.h"
#include "core/world/scenery.h"
#include "tests/core/object_test_env.h"

// Every starter object loaded (of a type a park holds one of, the first),
// everything invented.
class PickerLists : public ObjectTest {
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        CopyBuiltObjectsAndEnglish();
        LanguageLoad();
        RebuildIndex();
        // Counts the objects met of each type, so that no type is loaded beyond the number of
        // slots it has.
        int loaded[kObjectTypeCount] = {};
        for (const uint8_t* raw = ObjectIndexFirst(); raw != nullptr; raw = ObjectIndexNext(raw)) {
            ObjectIndexEntryView view{};
            ASSERT_TRUE(ObjectIndexEntryRead(raw, &view));
            const int type = ObjectHeaderType(*view.header);
            // The scenario text test comes first and skips the count for that type. For a type
            // with one slot the first object passes as 0 < 1, and the next fails as 1 < 1.
            if (type != kObjectTypeScenarioText && loaded[type]++ < kObjectSlotCounts[type]) {
                // Asks for no particular slot, and is set again before every load so that no
                // earlier request carries over.
                g_ObjectLoad.requestedSlot = -1;
                EXPECT_TRUE(ObjectLoad(*view.header)) << view.fileName;
            }
        }
        ObjectsReloadAll(); // the groups find their members
        ResearchListClear();
        ResearchListBuild(2);
        ResearchReset(0);
        SceneryMarkAllInvented();
        g_bScreenMode = kScreenModeScenarioEditor;
    }
    void TearDown() override
    {
        // The mode and the invented bits are globals that outlive the fixture, so they are put
        // back before the base class tears down.
        g_bScreenMode = kScreenModePark;
        std::memset(g_ParkState.inventedScenery, 0, sizeof g_ParkState.inventedScenery);
        LanguageUnload();
        LanguageSet(0);
        ObjectTest::TearDown();
    }
    // Points into the global list, so the result holds only until the list is built again. Gives
    // nullptr if no tab has the name.
    static const SceneryPickerTab* TabNamed(const char* name)
    {
        for (int i = 0; i < g_SceneryPickerList.tabCount; ++i)
            if (std::string(g_SceneryPickerList.tabs[i].header.name) == name)
                return &g_SceneryPickerList.tabs[i];
        return nullptr;
    }
};

TEST_F(PickerLists, EveryGroupWithItsItemsGetsATab)
{
    SceneryPickerListBuild();
    EXPECT_EQ(g_SceneryPickerList.tabCount, 4); // three groups, then the items of no group
    const SceneryPickerTab* garden = TabNamed("Trees and Gardens");
    ASSERT_NE(garden, nullptr);
    EXPECT_EQ(garden->header.entryCount, 8); // five trees, the shrub and two kinds of flowers
    EXPECT_EQ(garden->header.kind, kPickerKindScenery);
    for (int i = 0; i < garden->header.entryCount; ++i) {
        const SceneryPickerEntry& entry = garden->entries[i];
        EXPECT_EQ(entry.kind, 0);
        EXPECT_EQ(entry.flags[4], 1) << entry.name; // the scenario editor's flag
        EXPECT_GT(entry.price, 0) << entry.name;
        EXPECT_NE(entry.name[0], '\0');
        EXPECT_EQ(entry.images.frameCount, kImageSetFrames);
    }
    const SceneryPickerTab* other = TabNamed("Other Scenery");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other, &g_SceneryPickerList.tabs[3]);
    // For a group tabIndex holds the slot of the group; the items of no group get this special
    // value instead.
    EXPECT_EQ(other->header.tabIndex, kPickerTabUngrouped);
    EXPECT_EQ(other->header.image, kImageSceneryPickerOther);
}

TEST_F(PickerLists, AGroupWithAnItemNotInventedGivesNoTab)
{
    // Clearing and marking everything again gives a known start, in which the bit cleared below is
    // the only one that differs.
    std::memset(g_ParkState.inventedScenery, 0, sizeof g_ParkState.inventedScenery);
    SceneryMarkAllInvented();
    const uint16_t first = SceneryTab(0)[0];
    // The id is used below to index the bits, so an empty group has to stop the test here.
    ASSERT_NE(first, kSceneryIdNone);
    // Each word holds the bits of 32 items: item 37 would be bit 5 of word 1.
    g_ParkState.inventedScenery[first / 32] &= ~(1u << (first % 32));
    SceneryPickerListBuild();
    // One missing item takes away the whole tab of group 0. The other two groups and the ungrouped
    // tab remain.
    EXPECT_EQ(g_SceneryPickerList.tabCount, 3);
    for (int i = 0; i < g_SceneryPickerList.tabCount; ++i)
        EXPECT_NE(g_SceneryPickerList.tabs[i].header.tabIndex, 0);
}

TEST_F(PickerLists, GroupsAreListedByPriorityThenSlot)
{
    struct Case {
        uint8_t priorities[3];
        int order[3];
    };
    // Lower numbers come first: priorities 5, 1, 3 give slots 1, 2, 0. In the last case slots 0
    // and 2 share priority 2 and stay in slot order behind slot 1.
    const Case cases[] = {
        {{0, 0, 0}, {0, 1, 2}},
        {{5, 1, 3}, {1, 2, 0}},
        {{2, 1, 2}, {1, 0, 2}},
    };
    for (const Case& c : cases) {
        for (int slot = 0; slot < 3; ++slot) {
            uint8_t* data = ObjectSlotData(kObjectTypeSceneryGroup, slot);
            ASSERT_NE(data, nullptr) << slot;
            // Written straight into the data of the loaded object, where SceneryGroupPriority
            // reads it, so the list has to be built again afterwards.
            data[kSceneryGroupPriorityOffset] = c.priorities[slot];
            EXPECT_EQ(SceneryGroupPriority(slot), c.priorities[slot]);
        }
        SceneryPickerListBuild();
        // The fourth tab is the one for items of no group, which the order below leaves out.
        ASSERT_EQ(g_SceneryPickerList.tabCount, 4);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(g_SceneryPickerList.tabs[i].header.tabIndex, c.order[i])
                << "tab " << i << " with priorities " << int(c.priorities[0]) << " " << int(c.priorities[1]) << " "
                << int(c.priorities[2]);
    }
}

TEST_F(PickerLists, TheRidePickerAlwaysHasSevenTabsTheLastEmpty)
{
    RidePickerListBuild();
    EXPECT_EQ(g_RidePickerList.tabCount, 7);
    EXPECT_EQ(g_RidePickerList.tabs[6].header.entryCount, 0);
    int entries = 0;
    for (int i = 0; i < 6; ++i) {
        const RidePickerTab& tab = g_RidePickerList.tabs[i];
        EXPECT_EQ(tab.header.kind, kPickerKindRides);
        for (int e = 0; e < tab.header.entryCount; ++e) {
            EXPECT_NE(tab.entries[e].name[0], '\0');
            EXPECT_EQ(tab.entries[e].estimatedCost, 0); // only the park game estimates
        }
        entries += tab.header.entryCount;
    }
    // Makes sure that the checks in the loops above ran on at least one ride.
    EXPECT_GT(entries, 0);
}
