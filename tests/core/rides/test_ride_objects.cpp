/*
 * Checks how ride objects are loaded into slots, listed by ride type, validated, described and
 * summarised. Each test starts from a data directory holding three shipped objects and one
 * compiled from JSON, with the object index rebuilt over them. Objects then go through the real
 * loader, and the tests read back the per-type lists, the object data or the preview text. The
 * last test walks the whole index instead, loading each ride object temporarily to compare what it
 * sells with its stall kind. Loader state and lists are global, so the fixture resets the lists
 * around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/byte_order.h"
#include "core/rides/items.h"
#include "core/rides/rides.h"
#include "core/text/text_format.h"
#include "draw/sprite.h"
#include "tests/core/object_test_env.h"

namespace {

class RideObjects : public ObjectTest {
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        RideObjectListsReset();
        for (const char* name : {"minetrn1.pob", "foodst1.pob", "ghosttr1.pob"})
            std::filesystem::copy_file(std::filesystem::path(QUARNBY_DATA_DIR) / name, DataDir() / name,
                                       std::filesystem::copy_options::overwrite_existing);
        // The index is rebuilt only after this last file is written, so that all four objects can
        // be found by name.
        PutObject(DataDir(), Compile(RideJson("TWOTYPES", "[17, 50]", 0, true)));
        RebuildIndex();
    }
    void TearDown() override
    {
        ObjectTest::TearDown();
        RideObjectListsReset();
    }

    // Splices `types` in as raw JSON, so it must be a bracketed list such as "[17, 50]". The three
    // strings are the name, the description and the capacity, in that order.
    static std::string RideJson(const std::string& name, const std::string& types, int modifier, bool ownName)
    {
        std::string images;
        for (int i = 0; i < 3; i++)
            images += std::string(i ? "," : "") + R"({"shapes": [{"box": [0, 0, 0, 2, 2, 4], "colour": 1}]})";
        return R"({"type": "ride", "name": ")" + name + R"(", "strings": [{"english": "Ride )" + name +
               R"("}, {"english": "About )" + name + R"("}, {"english": "2 riders"}],
                  "fields": {"ride_types": )" + types + R"(, "vehicle_images": false, "own_name": )" +
               (ownName ? "true" : "false") + R"(, "excitement_modifier": )" + std::to_string(modifier) +
               R"(}, "images": [)" + images + "]}";
    }
    // The slot travels in the global load state, so it is set before the load call. A failed
    // assertion here leaves only this helper; the calling test runs on.
    void Load(int slot, const char* name)
    {
        g_ObjectLoad.requestedSlot = slot;
        ASSERT_TRUE(ObjectLoad(Header(kObjectTypeRide, name))) << name;
        ObjectsReloadAll();
    }
    // Copies the list up to its 255 terminator; a type with no objects gives an empty vector.
    static std::vector<int> List(int rideType)
    {
        std::vector<int> slots;
        for (const uint8_t* entry = RideTypeObjectList(rideType); *entry != 255; ++entry)
            slots.push_back(*entry);
        return slots;
    }
};

// An object with two ride types must appear in both lists under the same slot: slot 5 is found
// under 17 and 50.
TEST_F(RideObjects, LoadListsTheSlotUnderEachRideTypeAndUnloadTakesItBack)
{
    Load(3, "MINETRN1");
    Load(5, "TWOTYPES");
    Load(6, "FOODST1");
    EXPECT_EQ(List(17), (std::vector<int>{3, 5}));
    EXPECT_EQ(List(50), (std::vector<int>{5}));
    EXPECT_EQ(List(28), (std::vector<int>{6}));
    EXPECT_TRUE(List(40).empty());

    const RideObjectData* mine = RideObjectGet(3);
    ASSERT_NE(mine, nullptr);
    EXPECT_STREQ(ObjectText(mine->nameStringId), "Copper Run Train");
    EXPECT_NE(mine->descriptionStringId, 0);
    EXPECT_NE(mine->capacityStringId, 0);
    EXPECT_EQ(LoadLe32(mine->vehicleImageBase), LoadLe32(mine->imageBase) + 3) << "the vehicle's images follow the previews";
    EXPECT_EQ(LoadLe32(RideObjectGet(5)->vehicleImageBase), 0u) << "an object without vehicle images";
    EXPECT_EQ(RideObjectSoldItem(6), 6) << "a burger";
    EXPECT_EQ(RideObjectRideType(5, 1), 50);
    // Index 2 is the third type entry, which an object with two types leaves at 255.
    EXPECT_EQ(RideObjectRideType(5, 2), 255);

    ObjectSlotUnload(kObjectTypeRide, 3);
    EXPECT_EQ(List(17), (std::vector<int>{5}));
    EXPECT_FALSE(RideObjectIsLoaded(3));
}

TEST_F(RideObjects, ValidationRefusesModifiersAbove75)
{
    // The two objects differ only in name and modifier, so 75 passing and 76 failing pins the
    // limit itself.
    CompiledObject ok = Compile(RideJson("OK", "[17]", 75, true));
    CompiledObject high = Compile(RideJson("HIGH", "[17]", 76, true));
    EXPECT_TRUE(ObjectTypeValidate(ok.data.data(), static_cast<uint32_t>(ok.data.size()), kObjectTypeRide));
    EXPECT_FALSE(ObjectTypeValidate(high.data.data(), static_cast<uint32_t>(high.data.size()), kObjectTypeRide));
    EXPECT_FALSE(ObjectTypeValidate(ok.data.data(), 100, kObjectTypeRide)) << "shorter than the fixed part";
    EXPECT_FALSE(ObjectTypeValidate(ok.data.data(), sizeof(RideObjectData) + 4, kObjectTypeRide)) << "tables cut off";
}

TEST_F(RideObjects, PreviewTextIsTheObjectsOwnDescriptionOrTheRideTypes)
{
    Load(0, "TWOTYPES");
    Load(1, "MINETRN1");
    char own[256];
    char typed[256];
    ObjectTypePaintPreview(ObjectSlotData(kObjectTypeRide, 0), ObjectSlotLength(kObjectTypeRide, 0), kObjectTypeRide,
                           0, 0, nullptr, true, own, sizeof own);
    ObjectTypePaintPreview(ObjectSlotData(kObjectTypeRide, 1), ObjectSlotLength(kObjectTypeRide, 1), kObjectTypeRide,
                           0, 0, nullptr, true, typed, sizeof typed);
    EXPECT_STREQ(own, "About TWOTYPES");
    char typeText[256];
    // Ride type descriptions are looked up at 512 plus the type, so type 17 uses string 529.
    TextFormat(512 + 17, typeText, sizeof typeText, nullptr);
    EXPECT_STREQ(typed, typeText) << "an object without its own name is described by its ride type";
    EXPECT_STRNE(typed, "Ore wagons rattle along a rocky track of drops and tight turns.");
}

TEST_F(RideObjects, IndexModeGivesTheRideSummary)
{
    CompiledObject object = Compile(RideJson("SUMMARY", "[17, 50]", 0, true));
    // The flag is global and must be cleared again, or later loads would also run in index mode.
    g_ObjectLoad.indexMode = true;
    ObjectTypeLoad(object.data.data(), static_cast<uint32_t>(object.data.size()), kObjectTypeRide, 0);
    g_ObjectLoad.indexMode = false;
    // One ride type per byte from the lowest: 17 is 0x11, 50 is 0x32 and the unused third is 0xFF.
    // With bit 24 set for this object the whole is 0x01FF3211.
    EXPECT_EQ(g_ObjectLoad.rideSummary, 17u | 50u << 8 | 255u << 16 | 1u << 24);
    EXPECT_TRUE(List(17).empty()) << "an index load lists nothing";
}

// Every shipped ride object that sells something sells what a shop may: a
// food, a drink, a souvenir or a service, never litter; and what its shop
// kind serves.
TEST_F(RideObjects, EveryShippedShopSellsAFoodDrinkSouvenirOrService)
{
    for (const auto& file : std::filesystem::directory_iterator(QUARNBY_DATA_DIR))
        if (file.path().extension() == ".pob")
            std::filesystem::copy_file(file.path(), DataDir() / file.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    RebuildIndex();
    int sellers = 0;
    for (const uint8_t* entry = ObjectIndexFirst(); entry != nullptr; entry = ObjectIndexNext(entry)) {
        ObjectIndexEntryView view;
        ASSERT_TRUE(ObjectIndexEntryRead(entry, &view));
        if (ObjectHeaderType(*view.header) != kObjectTypeRide)
            continue;
        // The header name is a fixed-width array, so its length is passed rather than relying on a
        // terminator.
        const std::string name(view.header->name, sizeof view.header->name);
        ASSERT_TRUE(ObjectLoadTemporary(*view.header)) << name;
        // This refers into the temporary object's memory, so it must not be used after the free at
        // the end of the pass.
        const auto& object = *reinterpret_cast<const RideObjectData*>(g_ObjectTemporary.pData);
        // Only the first ride type decides which kind of shop the object is judged as.
        const RideStallKind stall = RideTypeRowGet(object.rideTypes[0]).stall;
        for (const uint8_t item : {object.soldItem, object.secondaryItem}) {
            if (item == kItemNone)
                continue;
            ++sellers;
            EXPECT_TRUE(ItemIsSold(item)) << name << " sells item " << int(item);
            const ItemKind kind = ItemKindOf(item);
            // A stall kind outside these four matches nothing, so an object of such a type fails
            // if it sells any item.
            const bool fits = (stall == RideStallKind::Food && kind == ItemKind::Food) ||
                              (stall == RideStallKind::Drink && kind == ItemKind::Drink) ||
                              (stall == RideStallKind::Souvenir && kind == ItemKind::Souvenir) ||
                              (stall == RideStallKind::Information && kind == ItemKind::Service);
            EXPECT_TRUE(fits) << name << " sells item " << int(item) << " at a shop of another kind";
        }
        ObjectTemporaryFree();
    }
    // Counts items, not objects: a shop with a secondary item adds two. Without this check the
    // test would pass if the walk found no sellers at all.
    EXPECT_GE(sellers, 4) << "the food and drinks stalls, the souvenir shop and the information kiosk";
}

} // namespace
