// The handlers of the object types built so far: banners, footpaths and
// path additions, the park entrance, water and the scenario text. Each validate handler walks the
// type's whole layout, so that a slot only ever holds data whose tables lie
// within it and whose images are sound; the load handlers then read through
// bounded cursors all the same. Besides fixing up the data in place, the
// banner and water handlers fill the records the world's painters and
// commands read (g_aBannerObjects, g_WaterObject).
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/draw_seam.h"
#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "core/world/banner.h"
#include "core/world/large_scenery.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"
#include "core/world/water.h"

namespace {

// ---- Layout checks ------------------------------------------------------------------------

struct ObjectLayout {
    const char* what;
    // Size of the type's packed struct, which is also the offset at which the first string table
    // starts.
    uint32_t fixedSize;
    // Tables that follow the fixed part back to back. The scenario text has three, the other
    // layouts below have one.
    int stringTables;
    bool groupHeader;      // a 16-byte object header after the string tables
    bool images;
    uint32_t minImages;    // the images the type's painters reach
};

// The result is fixed at false, so a check can end with "return Refuse(...)", or with "test ||
// Refuse(...)", where the message is logged just when the test fails.
bool Refuse(const ObjectLayout& layout, const char* why)
{
    DebugLog("Objects: %s object refused: %s", layout.what, why);
    return false;
}

// Walks the data in file order: fixed part, string tables, group header, image table. Each step
// moves the same cursor to where the next part starts, so the steps cannot be reordered. Bytes
// left over after the last part are accepted.
bool LayoutCheck(uint8_t* data, uint32_t length, const ObjectLayout& layout)
{
    // Comes first because the cursor starts at fixedSize, and because the validate handlers cast
    // the data to the type's struct once this check has passed.
    if (length < layout.fixedSize)
        return Refuse(layout, "shorter than its fixed part");
    ObjectCursor cursor = ObjectCursorAt(data, length, layout.fixedSize);
    for (int i = 0; i < layout.stringTables; i++)
        if (!ObjectStringTableSkip(&cursor))
            return Refuse(layout, "a string table runs past the data");
    if (layout.groupHeader) {
        // The header is stepped over, not interpreted: which scenery group it names makes no
        // difference here.
        if (cursor.Left() < sizeof(ObjectHeader))
            return Refuse(layout, "its scenery group header runs past the data");
        cursor.position += sizeof(ObjectHeader);
    }
    // This also refuses a well-formed table with fewer than minImages images. The painters add
    // fixed offsets to the first image number, so a short table would lead them to another
    // object's images.
    if (layout.images && !ObjectImageTableCheck(&cursor, layout.minImages))
        return Refuse(layout, "its image table is damaged, too short or runs past the data");
    return true;
}

// Reads as: fixed part, one string table, a 16-byte group header, then the images. The flags have
// to agree with the cursor steps in BannerLoad.
constexpr ObjectLayout kBannerLayout = {"banner", sizeof(BannerObjectData), 1, true, true, kBannerObjectImageCount};
constexpr ObjectLayout kParkEntranceLayout = {"park entrance", sizeof(ParkEntranceObjectData), 1, false, true,
                                              kParkEntranceObjectImageCount};
constexpr ObjectLayout kWaterLayout = {"water", sizeof(WaterObjectData), 1, false, true, kWaterObjectImageCount};
constexpr ObjectLayout kFootpathLayout = {"footpath", sizeof(PathObjectData), 1, false, true, kPathObjectImageCount};
constexpr ObjectLayout kPathAdditionLayout = {"path addition", sizeof(PathAdditionObjectData), 1, true, true,
                                              kPathAdditionObjectImageCount};
// Three string tables and nothing behind them. With images false the minimum of 0 is never looked
// at.
constexpr ObjectLayout kScenarioTextLayout = {"scenario text", sizeof(ScenarioTextObjectData), 3, false, false, 0};

// Leaves an empty string for the caller. A null buffer or a capacity of 0 is passed over, so there
// is no byte written that the caller did not offer.
void ClearText(char* buffer, size_t capacity)
{
    if (buffer != nullptr && capacity > 0)
        buffer[0] = '\0';
}

// ---- Banner (type 4) --------------------------------------------------------------------------

BannerObject BannerRecordOf(const BannerObjectData& banner)
{
    BannerObject record;
    record.nameStringId = banner.nameStringId;
    // Image numbers are held as little-endian bytes within the object data, hence LoadLe32 here
    // and StoreLe32 in the load and unload handlers.
    record.imageBase = LoadLe32(banner.imageBase);
    record.scrollModeBase = banner.scrollModeBase;
    record.flags = banner.flags;
    record.price = banner.price;
    record.sceneryGroupSlot = banner.sceneryGroup;
    return record;
}

// Replaces the fields of the file with values of this run: a string id, the scenery group and the
// first image number. Because the data is changed in place, its checksum no longer has to match
// afterwards.
void BannerLoad(uint8_t* data, uint32_t length, int slot)
{
    if (length < sizeof(BannerObjectData))
        return;
    BannerObjectData* banner = reinterpret_cast<BannerObjectData*>(data);
    ObjectCursor cursor = ObjectCursorAt(data, length, sizeof(BannerObjectData));
    // ObjectStringLoad takes the cursor as const and leaves it at the start of the table, so the
    // skip on the next line is what moves on to the group header.
    banner->nameStringId = ObjectStringLoad(cursor, kObjectTypeBanner, slot, 0);
    ObjectStringTableSkip(&cursor);
    // The header lies between the string table and the images, so it has to be read before
    // ObjectImagesLoad.
    banner->sceneryGroup = ObjectSceneryGroupRead(&cursor);
    StoreLe32(banner->imageBase, ObjectImagesLoad(&cursor));
    ObjectDependenciesClear();
    // A preview borrows slot 0 without owning it: only the slot's own object fills its record.
    if (ObjectSlotData(kObjectTypeBanner, slot) == data)
        g_aBannerObjects[slot] = BannerRecordOf(*banner);
}

// Undoes BannerLoad within the data: the text is freed and the id, image base and group go back to
// 0. The data block itself is not freed here.
void BannerUnload(uint8_t* data, uint32_t length, int slot)
{
    if (length < sizeof(BannerObjectData))
        return;
    BannerObjectData* banner = reinterpret_cast<BannerObjectData*>(data);
    ObjectStringFree(banner->nameStringId);
    banner->nameStringId = 0;
    StoreLe32(banner->imageBase, 0);
    banner->sceneryGroup = 0;
    // The same ownership test as in the load: unloading data that slot does not hold must not wipe
    // the record of the banner that does live there.
    if (ObjectSlotData(kObjectTypeBanner, slot) == data)
        g_aBannerObjects[slot] = BannerObject{};
}

// The layout check goes first, since BannerRecordOf reads the whole fixed part. The record is
// built just for the test and thrown away; g_aBannerObjects stays untouched.
bool BannerValidate(uint8_t* data, uint32_t length)
{
    if (!LayoutCheck(data, length, kBannerLayout))
        return false;
    if (!BannerObjectIsValid(BannerRecordOf(*reinterpret_cast<const BannerObjectData*>(data))))
        return Refuse(kBannerLayout, "its price is not above 0");
    return true;
}

// One handler serves two requests: with text set it fills the buffer, otherwise it draws. Banners
// have no detail text, so the buffer ends up empty.
void BannerPaintPreview(uint8_t* data, uint32_t length, int x, int y, DrawTarget* target, bool text, char* buffer,
                        size_t capacity)
{
    if (text) {
        ClearText(buffer, capacity);
        return;
    }
    if (length < sizeof(BannerObjectData) || target == nullptr)
        return;
    // Uses the image base that BannerLoad stored, so the data must have been loaded first.
    g_DrawSeam.paintObjectPreview(target, kObjectTypeBanner, data,
                                  LoadLe32(reinterpret_cast<const BannerObjectData*>(data)->imageBase), x, y);
}

// ---- Park entrance (type 8) ------------------------------------------------------------------

void ParkEntranceLoad(uint8_t* data, uint32_t length, int slot)
{
    if (length < sizeof(ParkEntranceObjectData))
        return;
    ParkEntranceObjectData* entrance = reinterpret_cast<ParkEntranceObjectData*>(data);
    ObjectCursor cursor = ObjectCursorAt(data, length, sizeof(ParkEntranceObjectData));
    entrance->nameStringId = ObjectStringLoad(cursor, kObjectTypeParkEntrance, slot, 0);
    ObjectStringTableSkip(&cursor);
    // ObjectImagesLoad returns an image number even if it added no images, so imageBase is written
    // in either case.
    StoreLe32(entrance->imageBase, ObjectImagesLoad(&cursor));
    ObjectDependenciesClear();
}

void ParkEntranceUnload(uint8_t* data, uint32_t length, int)
{
    if (length < sizeof(ParkEntranceObjectData))
        return;
    ParkEntranceObjectData* entrance = reinterpret_cast<ParkEntranceObjectData*>(data);
    ObjectStringFree(entrance->nameStringId);
    entrance->nameStringId = 0;
    StoreLe32(entrance->imageBase, 0);
}

bool ParkEntranceValidate(uint8_t* data, uint32_t length) { return LayoutCheck(data, length, kParkEntranceLayout); }

void ParkEntrancePaintPreview(uint8_t* data, uint32_t length, int x, int y, DrawTarget* target, bool text,
                              char* buffer, size_t capacity)
{
    if (text) {
        ClearText(buffer, capacity);
        return;
    }
    if (length < sizeof(ParkEntranceObjectData) || target == nullptr)
        return;
    const uint32_t first = LoadLe32(reinterpret_cast<const ParkEntranceObjectData*>(data)->imageBase);
    // Three images are drawn on a slanting line, each 32 to the right of and 16 below the one
    // before. For x = 100 and y = 50 they land at (68, 62), (100, 78) and (132, 94). Later images
    // cover earlier ones, so the order matters.
    g_DrawSeam.drawImage(target, first + 1, x - 32, y + 12, 0, false);
    g_DrawSeam.drawImage(target, first, x, y + 28, 0, false);
    g_DrawSeam.drawImage(target, first + 2, x + 32, y + 44, 0, false);
}

// ---- Water (type 9) ----------------------------------------------------------------------------

void WaterLoad(uint8_t* data, uint32_t length, int slot)
{
    if (length < sizeof(WaterObjectData))
        return;
    WaterObjectData* water = reinterpret_cast<WaterObjectData*>(data);
    ObjectCursor cursor = ObjectCursorAt(data, length, sizeof(WaterObjectData));
    water->nameStringId = ObjectStringLoad(cursor, kObjectTypeWater, slot, 0);
    ObjectStringTableSkip(&cursor);
    // The three stored numbers all derive from this one: a base of 1000 gives 1000, 1001 and 1004.
    const uint32_t base = ObjectImagesLoad(&cursor);
    StoreLe32(water->imageBase, base);
    StoreLe32(water->imageBase1, base + 1);
    StoreLe32(water->imageBase4, base + 4);
    ObjectDependenciesClear();
    // Index builds and previews load objects without applying them.
    if (!g_ObjectLoad.indexMode) {
        // The world reads this copy rather than the object data. Only the low 8 bits of the flags
        // are carried over.
        g_WaterObject = {water->nameStringId, base, base + 1, base + 4, static_cast<uint8_t>(water->flags)};
        // Remembers which water object is in effect; WaterUnload compares against it.
        g_uWaterObjectImageBase = base;
        g_DrawSeam.applyWaterPalette();
    }
}

void WaterUnload(uint8_t* data, uint32_t length, int)
{
    if (length < sizeof(WaterObjectData))
        return;
    WaterObjectData* water = reinterpret_cast<WaterObjectData*>(data);
    ObjectStringFree(water->nameStringId);
    // Clears the world's water only if this object is the one in effect. If water with base 1000
    // was followed by water with base 2000, unloading the first leaves the second in place. The
    // test reads imageBase, so it must run before the fields are zeroed below.
    if (!g_ObjectLoad.indexMode && g_uWaterObjectImageBase == LoadLe32(water->imageBase)) {
        g_WaterObject = WaterObject{};
        // Marks that no water object is in effect. The palette is applied after the record is
        // emptied, so that it is worked out from the empty state.
        g_uWaterObjectImageBase = 0xFFFFFFFF;
        g_DrawSeam.applyWaterPalette();
    }
    water->nameStringId = 0;
    StoreLe32(water->imageBase, 0);
    StoreLe32(water->imageBase1, 0);
    StoreLe32(water->imageBase4, 0);
}

bool WaterValidate(uint8_t* data, uint32_t length) { return LayoutCheck(data, length, kWaterLayout); }

// Water has neither a preview picture nor detail text: a drawing request does nothing and a text
// request gives an empty string.
void WaterPaintPreview(uint8_t*, uint32_t, int, int, DrawTarget*, bool text, char* buffer, size_t capacity)
{
    if (text)
        ClearText(buffer, capacity);
}

// ---- Scenario text (type 10) ---------------------------------------------------------------------

void ScenarioTextLoad(uint8_t* data, uint32_t length, int slot)
{
    if (length < sizeof(ScenarioTextObjectData))
        return;
    ScenarioTextObjectData* texts = reinterpret_cast<ScenarioTextObjectData*>(data);
    ObjectCursor cursor = ObjectCursorAt(data, length, sizeof(ScenarioTextObjectData));
    // ObjectStringLoad reads the table at the cursor and the skip moves to the next one, so pass i
    // works on table i.
    for (int i = 0; i < 3; i++) {
        // The index i selects both the string id and the entry within the table. In a table with
        // one entry per language there is no entry 1 or 2 for the language, and ObjectStringLoad
        // falls back to the language's first entry.
        texts->stringIds[i] = ObjectStringLoad(cursor, kObjectTypeScenarioText, slot, i);
        ObjectStringTableSkip(&cursor);
    }
    texts->scratch[0] = 0;
    texts->scratch[1] = 0;
    ObjectDependenciesClear();
}

void ScenarioTextUnload(uint8_t* data, uint32_t length, int)
{
    if (length < sizeof(ScenarioTextObjectData))
        return;
    ScenarioTextObjectData* texts = reinterpret_cast<ScenarioTextObjectData*>(data);
    // The loop variable is a reference, so each id is zeroed in the data as well, and a later
    // unload cannot free an id that has been given to another text.
    for (uint16_t& id : texts->stringIds) {
        ObjectStringFree(id);
        id = 0;
    }
}

bool ScenarioTextValidate(uint8_t* data, uint32_t length) { return LayoutCheck(data, length, kScenarioTextLayout); }

// With the text flag: the scenario details.
void ScenarioTextPaintPreview(uint8_t* data, uint32_t length, int, int, DrawTarget*, bool text, char* buffer,
                              size_t capacity)
{
    // Only the text request is answered; there is nothing to draw.
    if (!text || buffer == nullptr || capacity == 0)
        return;
    // Emptied before the length test, so data that is too short yields an empty string instead of
    // whatever the buffer held.
    ClearText(buffer, capacity);
    if (length >= sizeof(ScenarioTextObjectData))
        TextFormat(reinterpret_cast<const ScenarioTextObjectData*>(data)->stringIds[2], buffer, capacity, nullptr);
}

// ---- Footpaths (type 5) and path additions (type 6): handlers in core/world/paths.cpp ----------

bool FootpathValidate(uint8_t* data, uint32_t length)
{
    // PathObjectValidate gets just those bytes that have passed the layout check.
    if (!LayoutCheck(data, length, kFootpathLayout))
        return false;
    return PathObjectValidate(data, length) || Refuse(kFootpathLayout, "its support type is not 0 or 1");
}

bool PathAdditionValidate(uint8_t* data, uint32_t length)
{
    // As for footpaths, the layout is settled before the type's own rule is tested.
    if (!LayoutCheck(data, length, kPathAdditionLayout))
        return false;
    return PathAdditionObjectValidate(data, length) || Refuse(kPathAdditionLayout, "its price is 0");
}

} // namespace

// The order in each of these tables is load, unload, validate, paint preview. Footpaths and path
// additions take their handlers from paths.cpp except for validate, where the wrapper above adds
// the layout check.
const ObjectTypeHandlers kObjectHandlersFootpath = {PathObjectLoad, PathObjectUnload, FootpathValidate,
                                                    PathObjectPaintPreview};
const ObjectTypeHandlers kObjectHandlersPathAddition = {PathAdditionObjectLoad, PathAdditionObjectUnload,
                                                        PathAdditionValidate, PathAdditionObjectPaintPreview};
const ObjectTypeHandlers kObjectHandlersBanner = {BannerLoad, BannerUnload, BannerValidate, BannerPaintPreview};
const ObjectTypeHandlers kObjectHandlersParkEntrance = {ParkEntranceLoad, ParkEntranceUnload, ParkEntranceValidate,
                                                        ParkEntrancePaintPreview};
const ObjectTypeHandlers kObjectHandlersWater = {WaterLoad, WaterUnload, WaterValidate, WaterPaintPreview};
const ObjectTypeHandlers kObjectHandlersScenarioText = {ScenarioTextLoad, ScenarioTextUnload, ScenarioTextValidate,
                                                        ScenarioTextPaintPreview};
// From here on the four handlers come straight from the type's own module, and LayoutCheck has no
// part in them.
const ObjectTypeHandlers kObjectHandlersSmallScenery = {SmallSceneryObjectLoad, SmallSceneryObjectUnload,
                                                        SmallSceneryObjectValidate, SmallSceneryObjectPaintPreview};
const ObjectTypeHandlers kObjectHandlersLargeScenery = {LargeSceneryObjectLoad, LargeSceneryObjectUnload,
                                                        LargeSceneryObjectValidate, LargeSceneryObjectPaintPreview};
const ObjectTypeHandlers kObjectHandlersWall = {WallObjectLoad, WallObjectUnload, WallObjectValidate,
                                                WallObjectPaintPreview};
const ObjectTypeHandlers kObjectHandlersSceneryGroup = {SceneryGroupObjectLoad, SceneryGroupObjectUnload,
                                                        SceneryGroupObjectValidate, SceneryGroupObjectPaintPreview};
