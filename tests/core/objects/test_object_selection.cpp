/*
 * Drives the object selection through its calls: it indexes a data folder, begins a selection on
 * that index and checks what toggling, completeness, limits and sorted lists make of it. A type
 * and a name become a header, the header becomes an entry number, and the flags of that entry tell
 * whether the object is selected. The screen mode is shared state that decides the defaults and
 * limits, so tests set it before the selection begins. The later tests build a track design in
 * memory and check which objects are in the slots once its objects have been loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/base/game_command.h"
#include "core/base/screen_mode.h"
#include "core/objects/object_selection.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/track_design.h"
#include "core/text/text_format.h"
#include "core/world/map.h"
#include "tests/core/object_test_env.h"

// The selection over the index of our starter objects, on a park with no map
// and no rides.
class ObjectSelectionTest : public ObjectTest {
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        CopyBuiltObjectsAndEnglish();
        RideResetAll();
        // No map: an earlier test's tiles may still point into a store since cleared.
        std::fill(std::begin(g_apMapTiles), std::end(g_apMapTiles), nullptr);
        // The scenario editor is the mode tests get unless they choose another. The tests of the
        // designs manager overwrite it before Begin, because the starting selection depends on the
        // mode in force at that moment.
        g_bScreenMode = kScreenModeScenarioEditor;
    }
    void TearDown() override
    {
        // The selection goes first, while the index it was built on still exists; the base
        // teardown frees that index at the end. The language is unloaded because the list test
        // loads one, and the screen mode returns to the park so that a later test does not inherit
        // an editor mode.
        ObjectSelectionFree();
        RideResetAll();
        LanguageUnload();
        LanguageSet(0);
        g_bScreenMode = kScreenModePark;
        ObjectTest::TearDown();
    }
    // The index has to be rebuilt before the selection begins, since the selection is made over
    // its entries. A file added to or removed from the data folder therefore has to be changed
    // before this call to have an effect.
    void Begin()
    {
        RebuildIndex();
        ObjectSelectionBegin(0);
    }
    static int Entry(int type, const char* name)
    {
        // A negative entry means that the index has no such object. The check prints the name, so
        // a misspelt or absent fixture is reported here and not merely as a puzzling flag later.
        const int entry = ObjectSelectionEntryOf(Header(type, name));
        EXPECT_GE(entry, 0) << name;
        return entry;
    }
    static bool Selected(int type, const char* name)
    {
        return (ObjectSelectionFlags(Entry(type, name)) & kSelectionSelected) != 0;
    }
    // Toggles and returns the message (0 on success).
    static uint16_t Toggle(int type, const char* name, bool select)
    {
        uint16_t title = 0;
        // The global message is read only after a refusal, because after a success it may still
        // hold the text of an earlier failure. Callers can so compare one number: 0 for done, a
        // text id for the reason.
        return ObjectSelectionToggle(Entry(type, name), select, &title) ? 0 : g_uErrorMessageId;
    }
};

TEST_F(ObjectSelectionTest, TheScenarioEditorStartsWithItsDefaultsAndTheAlwaysRequired)
{
    Begin();
    EXPECT_TRUE(Selected(kObjectTypeRide, "CARPET1"));
    EXPECT_TRUE(Selected(kObjectTypeParkEntrance, "PKENT1"));
    EXPECT_TRUE(Selected(kObjectTypeWater, "WATER1"));
    EXPECT_TRUE(Selected(kObjectTypeSmallScenery, "TREEPIN1")); // a member of an always-required group
    EXPECT_FALSE(Selected(kObjectTypeSceneryGroup, "SGORNAM"));
    EXPECT_NE(ObjectSelectionFlags(Entry(kObjectTypeSceneryGroup, "SGGARDEN")) & kSelectionAlwaysRequired, 0);
    int missing = -1;
    EXPECT_TRUE(ObjectSelectionCheck(&missing));
    EXPECT_EQ(ObjectSelectionSelectedCount(kObjectTypeRide), 11);
    EXPECT_EQ(ObjectSelectionAllowed(kObjectTypeSmallScenery), 252);
}

TEST_F(ObjectSelectionTest, AGroupBringsItsMembersAndTakesThemAway)
{
    Begin();
    // The image count is kept as the reference for both directions: it must rise when the group
    // brings its members in and return to exactly this number when the group goes, which shows
    // that each member's images are given back once.
    const int32_t before = ObjectSelectionImagesUsed();
    EXPECT_EQ(Toggle(kObjectTypeSceneryGroup, "SGORNAM", true), 0);
    for (const char* member : {"CLOCK1", "SPIN1"})
        EXPECT_TRUE(Selected(kObjectTypeSmallScenery, member)) << member;
    EXPECT_TRUE(Selected(kObjectTypeLargeScenery, "LSKEEP1"));
    EXPECT_GT(ObjectSelectionImagesUsed(), before);
    EXPECT_EQ(Toggle(kObjectTypeSceneryGroup, "SGORNAM", false), 0);
    EXPECT_FALSE(Selected(kObjectTypeSmallScenery, "CLOCK1"));
    EXPECT_FALSE(Selected(kObjectTypeLargeScenery, "LSKEEP1"));
    EXPECT_EQ(ObjectSelectionImagesUsed(), before);
}

TEST_F(ObjectSelectionTest, AMemberMissingFromTheIndexDoesNotStopTheGroup)
{
    // The file has to go before Begin indexes the folder. The group is still expected to return 0,
    // not the partial-selection message that the test of circular groups gets.
    std::filesystem::remove(DataDir() / "lsign1.pob");
    Begin();
    EXPECT_EQ(Toggle(kObjectTypeSceneryGroup, "SGORNAM", true), 0);
    EXPECT_TRUE(Selected(kObjectTypeSceneryGroup, "SGORNAM"));
    EXPECT_TRUE(Selected(kObjectTypeSmallScenery, "CLOCK1"));
}

TEST_F(ObjectSelectionTest, DeselectingIsRefusedWithItsReason)
{
    Begin();
    EXPECT_EQ(Toggle(kObjectTypeSmallScenery, "TREEOAK1", false), kTextDeselectAlways);
    EXPECT_TRUE(Selected(kObjectTypeSmallScenery, "TREEOAK1"));
    EXPECT_EQ(Toggle(kObjectTypeRide, "TOPSPIN1", false), 0);
    EXPECT_FALSE(Selected(kObjectTypeRide, "TOPSPIN1"));

    // A ride of the park keeps its vehicle in use.
    ASSERT_TRUE(ObjectLoad(Header(kObjectTypeRide, "MOUSE1")));
    // The lookup uses the header stored in the first ride slot, where the load above is expected
    // to have put MOUSE1, and turns it into a type and a slot number within that type. The ride
    // below needs that slot number, not the overall slot index.
    int type = 0;
    int slot = 0;
    ASSERT_TRUE(ObjectFindLoaded(&g_aObjectSlots[ObjectSlotBase(kObjectTypeRide)].header, &type, &slot));
    g_ParkState.park.rides[0].type = 0;
    g_ParkState.park.rides[0].objectIndex = static_cast<uint8_t>(slot);
    // Beginning again lets the selection see the ride just added; the flags from the first Begin
    // were made while the park had none. The index is unchanged, so it needs no rebuild.
    ObjectSelectionBegin(0);
    EXPECT_NE(ObjectSelectionFlags(Entry(kObjectTypeRide, "MOUSE1")) & kSelectionInUse, 0);
    EXPECT_EQ(Toggle(kObjectTypeRide, "MOUSE1", false), kTextDeselectInUse);
}

TEST_F(ObjectSelectionTest, CompletenessNamesTheMissingType)
{
    g_bScreenMode = kScreenModeTrackDesignsManager; // nothing selected to start with
    Begin();
    int missing = -1;
    // The check reports in two ways: the type goes to the out parameter, and the message for the
    // player goes to the global error id. Starting missing at -1 shows that the call really wrote
    // it.
    EXPECT_FALSE(ObjectSelectionCheck(&missing));
    EXPECT_EQ(missing, kObjectTypeRide);
    EXPECT_EQ(g_uErrorMessageId, kTextNeedRide);
    // A design selection needs no footpath, park entrance or water.
    EXPECT_EQ(Toggle(kObjectTypeRide, "MINETRN1", true), 0);
    EXPECT_TRUE(ObjectSelectionCheck(&missing));
}

TEST_F(ObjectSelectionTest, TheDesignsManagerKeepsOneVehicle)
{
    g_bScreenMode = kScreenModeTrackDesignsManager;
    Begin();
    EXPECT_EQ(ObjectSelectionAllowed(kObjectTypeRide), 1);
    EXPECT_EQ(ObjectSelectionAllowed(kObjectTypeFootpath), 0);
    EXPECT_EQ(Toggle(kObjectTypeRide, "MINETRN1", true), 0);
    // With room for one ride, a second choice replaces the first instead of being refused, so both
    // toggles return 0 and the count stays at 1.
    EXPECT_EQ(Toggle(kObjectTypeRide, "MOUSE1", true), 0);
    EXPECT_FALSE(Selected(kObjectTypeRide, "MINETRN1"));
    EXPECT_TRUE(Selected(kObjectTypeRide, "MOUSE1"));
    EXPECT_EQ(ObjectSelectionSelectedCount(kObjectTypeRide), 1);
}

TEST_F(ObjectSelectionTest, TheImageBudgetRefusesAnObjectThatWouldExceedIt)
{
    // Begin is not used here because it would rebuild the index and wipe out the counts patched
    // below. The order is rebuild, patch, then begin the selection.
    RebuildIndex();
    // Index entries of the rides that claim 30,000 images each: eight fit.
    constexpr size_t kImageCountPlace = 22; // of an index entry
    for (const uint8_t* raw = ObjectIndexFirst(); raw != nullptr; raw = ObjectIndexNext(raw))
        if (ObjectHeaderType(*reinterpret_cast<const ObjectHeader*>(raw)) == kObjectTypeRide) {
            uint8_t* count = const_cast<uint8_t*>(raw) + kImageCountPlace;
            // The count is stored low byte first: 30,000 is 0x7530, so the bytes are 0x30 and
            // 0x75.
            count[0] = 30000 & 0xFF;
            count[1] = 30000 >> 8;
        }
    ObjectSelectionBegin(0);
    // Eight rides take 240,000 images and a ninth would make 270,000, above the budget of 262,144.
    // The defaults stop there, although 11 rides are selected when their real counts are used.
    EXPECT_EQ(ObjectSelectionSelectedCount(kObjectTypeRide), 8);
    EXPECT_LE(ObjectSelectionImagesUsed(), kObjectImageBudget);
    // Which rides fit depends on the order in which the defaults are taken, so the test picks one
    // of two candidates at run time. The assertion then makes sure that the toggle really asks for
    // a new ride.
    const char* unselected = Selected(kObjectTypeRide, "TOPSPIN1") ? "CARPET1" : "TOPSPIN1";
    ASSERT_FALSE(Selected(kObjectTypeRide, unselected));
    EXPECT_EQ(Toggle(kObjectTypeRide, unselected, true), kTextSelectTooManyImages);
}

TEST_F(ObjectSelectionTest, TheListsAreSortedByNameWithTabTitles)
{
    LanguageLoad();
    Begin();
    ObjectSelectionRecord record{};
    ObjectSelectionListBuild(&record);
    // Every ride object of the data folder is listed.
    int rides = 0;
    for (const uint8_t* raw = ObjectIndexFirst(); raw != nullptr; raw = ObjectIndexNext(raw))
        rides += ObjectHeaderType(*reinterpret_cast<const ObjectHeader*>(raw)) == kObjectTypeRide;
    EXPECT_GE(rides, 11);
    EXPECT_EQ(record.listedCount[kObjectTypeRide], rides);
    // Each list holds entry numbers, so names are reached through record.entries. Comparing
    // neighbours is enough to prove the whole order, and starting at 1 skips lists with no entry
    // or just one. Equal names are allowed, as the comparison may give 0.
    for (int type = 0; type < kObjectTypeCount; ++type)
        for (int i = 1; i < record.listedCount[type]; ++i)
            EXPECT_LE(TextCompareNatural(record.entries[record.listed[type][i - 1]].name,
                                         record.entries[record.listed[type][i]].name),
                      0);
    EXPECT_EQ(record.imageBudget, 262144);
    // Entry numbers from the header lookup index record.entries directly; both use the same
    // numbering.
    EXPECT_EQ(record.entries[Entry(kObjectTypeRide, "CARPET1")].selected, 1);
    EXPECT_EQ(record.entries[Entry(kObjectTypeSmallScenery, "TREEOAK1")].alwaysRequired, 1);
}

TEST_F(ObjectSelectionTest, GroupsThatListEachOtherDoNotSelectWithoutEnd)
{
    // Builds a scenery group whose sole member is another scenery group, which lets two calls with
    // swapped names form a circle.
    const auto group = [](const char* name, const char* member) {
        return std::string(R"({"type": "scenery_group", "name": ")") + name +
               R"(", "strings": [{"english": "Loop"}], "fields": {"members": [{"type": "scenery_group", "name": ")" +
               member + R"("}]}, "images": [{"shapes": [{"box": [0, 0, 0, 2, 2, 4], "colour": 1}]}]})";
    };
    PutObject(DataDir(), Compile(group("LOOPA", "LOOPB")));
    PutObject(DataDir(), Compile(group("LOOPB", "LOOPA")));
    Begin();
    // The circle is cut where it closes: both are selected, the group reported as partly selected.
    EXPECT_EQ(Toggle(kObjectTypeSceneryGroup, "LOOPA", true), kTextGroupPartialMessage);
    EXPECT_TRUE(Selected(kObjectTypeSceneryGroup, "LOOPA"));
    EXPECT_TRUE(Selected(kObjectTypeSceneryGroup, "LOOPB"));
    EXPECT_EQ(Toggle(kObjectTypeSceneryGroup, "LOOPA", false), 0);
    EXPECT_FALSE(Selected(kObjectTypeSceneryGroup, "LOOPA"));
}

// ---- Track designs ---------------------------------------------------------------------------------

class DesignObjectsTest : public ObjectSelectionTest {
protected:
    static bool Loaded(int type, const char* name)
    {
        const ObjectHeader header = Header(type, name);
        int t = 0;
        int slot = 0;
        return ObjectFindLoaded(&header, &t, &slot);
    }
    static void Load(int type, const char* name)
    {
        // -1 asks for any free slot. It is set on each load so that a slot number left by an
        // earlier one cannot steer this one.
        g_ObjectLoad.requestedSlot = -1;
        ASSERT_TRUE(ObjectLoad(Header(type, name))) << name;
    }
    // A design with no track, no entrance and two scenery items: a clock and a stone path.
    static void DesignWithScenery()
    {
        // The area is a run of lists, each closed by an end marker. With no pieces and no
        // entrances, bytes 0 and 1 are both markers and the scenery starts at byte 2. The two
        // entries follow back to back, and the last marker lands at 2 plus twice the entry size.
        // The entries are copied with memcpy because such an offset need not suit the alignment of
        // the structure.
        std::memset(&g_TrackDesign, 0, sizeof g_TrackDesign);
        g_TrackDesign.rideType = 52;
        g_TrackDesign.area[0] = kTrackDesignListEnd; // the pieces
        g_TrackDesign.area[1] = kTrackDesignListEnd; // the entrances
        size_t at = 2;
        for (const ObjectHeader& header :
             {Header(kObjectTypeSmallScenery, "CLOCK1"), Header(kObjectTypeFootpath, "PATHSTN1")}) {
            TrackDesignSceneryEntry entry{};
            entry.object = header;
            std::memcpy(g_TrackDesign.area + at, &entry, sizeof entry);
            at += sizeof entry;
        }
        g_TrackDesign.area[at] = kTrackDesignListEnd;
    }
};

TEST_F(DesignObjectsTest, TheEntryEndHoldsTheRideSummary)
{
    RebuildIndex();
    const uint8_t* mine = ObjectSelectionFindEntryEnd(Header(kObjectTypeRide, "MINETRN1"));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine[0], 17) << "the mine train's first ride type";
    EXPECT_EQ(mine[1], 255);
    EXPECT_EQ(mine[3] & 1, 0) << "named after its ride type";
    const uint8_t* path = ObjectSelectionFindEntryEnd(Header(kObjectTypeFootpath, "PATHSTN1"));
    ASSERT_NE(path, nullptr);
    // Joining the four bytes with OR gives 0 only when each of them is 0.
    EXPECT_EQ(path[0] | path[1] | path[2] | path[3], 0) << "other types carry no summary";
    EXPECT_EQ(ObjectSelectionFindEntryEnd(Header(kObjectTypeRide, "NOSUCH1")), nullptr);
}

TEST_F(DesignObjectsTest, ADesignLoadsItsSceneryInTheParkAndOnlyItsPathsInTheManager)
{
    struct Case {
        const char* what;
        uint8_t screenMode;
        bool clock;
        bool otherPath;
    };
    const Case cases[] = {
        {"the park", kScreenModePark, true, true},
        {"the designs manager", kScreenModeTrackDesignsManager, false, false},
    };
    for (const Case& c : cases) {
        // Each case starts with empty slots, so that objects loaded for the park cannot pass for
        // ones the designs manager loaded.
        ObjectsUnloadAll();
        RebuildIndex();
        g_bScreenMode = c.screenMode;
        Load(kObjectTypeRide, "MOUSE1");
        Load(kObjectTypeFootpath, "PATHBRD1");
        DesignWithScenery();
        // The design and the screen mode must both be in place by now. In the park PATHBRD1 stays
        // and CLOCK1 is added; in the manager PATHBRD1 is gone and CLOCK1 is left out. PATHSTN1
        // and MOUSE1 are expected in both.
        ObjectsLoadForTrackDesign();
        EXPECT_TRUE(Loaded(kObjectTypeFootpath, "PATHSTN1")) << c.what;
        EXPECT_EQ(Loaded(kObjectTypeSmallScenery, "CLOCK1"), c.clock) << c.what;
        EXPECT_EQ(Loaded(kObjectTypeFootpath, "PATHBRD1"), c.otherPath) << c.what;
        EXPECT_TRUE(Loaded(kObjectTypeRide, "MOUSE1")) << c.what;
        if (c.screenMode == kScreenModeTrackDesignsManager) {
            EXPECT_EQ(g_iTrackDesignVehicleSlot, 0) << "the vehicle alone, in the first slot";
            EXPECT_EQ(g_iTrackDesignVehicleTypeIndex, 0);
            // Slot 0 holds MOUSE1, so the search for leftover rides starts at 1.
            for (int slot = 1; slot < kObjectSlotCounts[kObjectTypeRide]; ++slot)
                EXPECT_EQ(ObjectSlotData(kObjectTypeRide, slot), nullptr) << slot;
        }
        ObjectSelectionFree();
    }
    ObjectsUnloadAll();
}
