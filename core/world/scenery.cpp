// Small scenery: the object handlers of type 1, the place and remove
// commands, colours, ageing and the tile animation. The painter is
// draw/scenery_paint.cpp; the tabs are scenery_groups.cpp.
//
// Index: the object; quarters; the commands; colours; ageing; animation.
#include "core/world/scenery.h"

#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/draw_seam.h"
#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park/finance.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/text/text.h"
#include "core/world/clearance.h"
#include "core/world/effects.h"
#include "core/world/entity_pool.h"
#include "core/world/land.h"
#include "core/world/land_internal.h"
#include "core/world/map.h"
#include "core/world/scenery_internal.h"
#include "core/world/walls.h"

// Places, removes, recolours, ages and animates small scenery on the map, and loads, checks and
// unloads the objects that describe it. Both commands start with the failure cost and replace it
// on their last line, so an early return reports failure. Without the apply flag they run the same
// checks and give a price, but change no element. Placement hands a callback to the clearance
// check; the two share g_SceneryClearing, which must be reset first. In an element, data[0] is the
// object's slot, data[1] its age, and data[2] and data[3] hold the colours.
MapElement* g_pSceneryLastPlaced = nullptr;
uint8_t g_bSceneryLastClearance = 0;

namespace {

constexpr int kTallSceneryHeight = 64;     // park flag bit 3 keeps items above this
constexpr uint8_t kPersonStateWalking = 5;
// Lower action numbers count as an action in progress; SmallSceneryAnimate leaves such a person
// alone.
constexpr uint8_t kPersonActionNone = 254;
constexpr uint8_t kPersonActionLookAtClock = 0;
constexpr uint32_t kClockTicks = 1024;     // a clock calls a passer-by this often
constexpr int kWetWeather = 3;
constexpr uint8_t kAgeWatered = 5;         // younger items are not watered

bool IsSmallScenery(const MapElement& e) { return e.GetType() == MapElementType::SmallScenery; }


// The images the painters reach for an object of these flags.
uint32_t MinImages(uint32_t flags, int maxFrame)
{
    // Each feature can only raise the minimum, so the order of the tests does not matter and
    // combined flags end with the largest need.
    uint32_t images = kSmallSceneryObjectMinImages;
    auto atLeast = [&images](uint32_t n) { images = images > n ? images : n; };
    if (flags & (kSmallSceneryWithers))
        atLeast(12);
    if (flags & (kSmallSceneryGlass | kSmallSceneryPreviewOverlay))
        atLeast((flags & kSmallSceneryWithers) ? 16 : 8); // the glass of a dead item lies at base + 3 + 8 + 4
    if (flags & kSmallSceneryAnimCycle)
        atLeast(20);
    if (flags & kSmallSceneryAnimLayers)
        atLeast(40);
    if (flags & kSmallSceneryAnimPhased)
        atLeast(16);
    if (flags & kSmallSceneryClock)
        atLeast(116); // the hour hands end at base + 68 + 47
    // The need depends on the data here: a list whose largest frame is 5 needs 4 * 5 + 8 = 28
    // images.
    if (flags & kSmallSceneryFrameList)
        atLeast(static_cast<uint32_t>(4 * maxFrame + 8));
    return images;
}

// Moves the cursor past the frame list (ended by 0xFF); the largest frame in it.
bool SkipFrameList(ObjectCursor* cursor, int* maxFrame)
{
    *maxFrame = 0;
    // The cursor steps past each byte before testing it, so on success it rests just after the
    // 0xFF, where the image table starts.
    while (cursor->Left() > 0) {
        const uint8_t frame = *cursor->At();
        cursor->position++;
        if (frame == 0xFF)
            return true;
        *maxFrame = frame > *maxFrame ? frame : *maxFrame;
    }
    // The data ended without a 0xFF. SmallSceneryObjectValidate refuses such an object.
    cursor->failed = true;
    return false;
}

} // namespace

// ---- Shared with walls and large scenery ------------------------------------------------

bool SceneryRefuseObject(const char* what, const char* why)
{
    DebugLog("Objects: %s object refused: %s", what, why);
    return false;
}

// Returns true for a text request, which tells the caller that there is nothing to draw. The
// buffer is then made an empty string, provided it exists and has room for the terminator.
bool SceneryPreviewIsText(bool text, char* buffer, size_t capacity)
{
    if (text && buffer != nullptr && capacity > 0)
        buffer[0] = '\0';
    return text;
}

// Carries the running command's flags, position and summed cost to the clearing callbacks, whose
// one argument is the element.
SceneryClearing g_SceneryClearing = {};

// Call this before each clearance check that uses a clearing callback; otherwise the cost of the
// previous command's cleared items would be added to the new one.
void SceneryClearingBegin(GameCommandFlags flags, int32_t x, int32_t y)
{
    g_SceneryClearing = {flags, x, y, 0};
}

// Returns 1 when the item gives way and 0 when it stays. After a real removal the caller's pointer
// is set one element back, so a walk that then advances by one reads the freed position again
// instead of skipping what moved there.
int SceneryClearSmall(MapElement** element)
{
    MapElement* e = *element;
    const SmallSceneryObjectData* object = SmallSceneryObjectOf(SmallScenerySlot(*e));
    // Tested before any cost is added, so a kept item is not charged for. The limit is exclusive:
    // height 64 may go, 65 stays.
    if ((g_uParkFlags & kParkFlagTallSceneryKept) != 0 && object != nullptr && object->height > kTallSceneryHeight)
        return 0;
    SceneryClearing& clearing = g_SceneryClearing;
    // Added for queries and ghosts too, so that the quoted price includes the clearing. An item
    // without object data clears at no cost.
    clearing.cost += (object != nullptr ? object->removalPrice : 0) * 10;
    if ((clearing.flags & kCommandFlagApply) != 0 && (clearing.flags & kCommandFlagGhost) == 0) {
        MapInvalidateTileHeights(clearing.x, clearing.y, e->BaseZ(), e->BaseZ() + 255, ZoomFilter::Any);
        MapElementRemove(e);
        *element = e - 1;
    }
    return 1;
}

bool SceneryRemovalBegins(int32_t x, int32_t y, GameCommandFlags flags, int32_t baseHeight, int32_t* cost)
{
    g_bExpenditureCategory = kExpenditureLandscaping;
    // The base height counts steps of 8 units: base 14 puts the command's position at 14 * 8 + 16
    // = 128, over the tile's centre.
    LandSetCommandPosition(x + 16, y + 16, baseHeight * 8 + 16);
    *cost = g_iMoneyFail;
    // Ghosts may still be taken away while the game is paused.
    if ((flags & kCommandFlagGhost) == 0 && g_bGamePaused != 0) {
        g_uErrorMessageId = kTextLandGamePaused;
        return false;
    }
    return true;
}

// ---- The object -------------------------------------------------------------------------

const SmallSceneryObjectData* SmallSceneryObjectOf(int slot)
{
    // Data shorter than the fixed part gives null, so a caller must test the result before reading
    // any field.
    if (ObjectSlotLength(kObjectTypeSmallScenery, slot) < sizeof(SmallSceneryObjectData))
        return nullptr;
    return reinterpret_cast<const SmallSceneryObjectData*>(ObjectSlotData(kObjectTypeSmallScenery, slot));
}

uint8_t SmallSceneryFrame(const SmallSceneryObjectData& object, int index)
{
    const uint32_t offset = LoadLe32(object.frameListOffset);
    // Offset 0 can stand for "no list" because a real list lies behind the fixed part. Frame 0 is
    // the answer for every index without an entry.
    if (offset == 0 || index < 0 || index >= object.frameCount)
        return 0;
    const uint8_t* list = reinterpret_cast<const uint8_t*>(&object) + offset;
    // The loader checked the list ends with 0xFF; never read past that end.
    for (int i = 0; i < index; ++i)
        if (list[i] == 0xFF)
            return 0;
    // With the list 3, 7, 0xFF and a frameCount of 4, index 1 gives 7, index 2 meets the end mark
    // here and gives 0, and index 3 is stopped by the loop above.
    return list[index] == 0xFF ? 0 : list[index];
}

void SmallSceneryObjectLoad(uint8_t* data, uint32_t length, int slot)
{
    if (length < sizeof(SmallSceneryObjectData))
        return;
    auto* object = reinterpret_cast<SmallSceneryObjectData*>(data);
    // The variable part is read in stored order: strings, scenery group, optional frame list,
    // images. Each read starts where the one before ended, so these steps cannot be swapped.
    ObjectCursor cursor = ObjectCursorAt(data, length, sizeof(SmallSceneryObjectData));
    object->nameStringId = ObjectStringLoad(cursor, kObjectTypeSmallScenery, slot, 0);
    ObjectStringTableSkip(&cursor);
    object->sceneryGroup = ObjectSceneryGroupRead(&cursor);
    // Cleared first, so that an object without the frame list flag does not keep whatever its data
    // held here.
    StoreLe32(object->frameListOffset, 0);
    if (object->Flags() & kSmallSceneryFrameList) {
        // Stored as a distance from the object's start, which is how SmallSceneryFrame uses it,
        // and taken before the skip moves the cursor off the list.
        StoreLe32(object->frameListOffset, cursor.position);
        int maxFrame = 0;
        // Called just to bring the cursor to the image table; the largest frame matters in
        // validation alone.
        SkipFrameList(&cursor, &maxFrame);
    }
    StoreLe32(object->imageBase, ObjectImagesLoad(&cursor));
    ObjectDependenciesClear();
}

void SmallSceneryObjectUnload(uint8_t* data, uint32_t length, int)
{
    if (length < sizeof(SmallSceneryObjectData))
        return;
    auto* object = reinterpret_cast<SmallSceneryObjectData*>(data);
    // The string id was obtained by SmallSceneryObjectLoad. It and the other fields filled there
    // are reset, so the data holds no stale ids or offsets.
    ObjectStringFree(object->nameStringId);
    object->nameStringId = 0;
    StoreLe32(object->imageBase, 0);
    StoreLe32(object->frameListOffset, 0);
    object->sceneryGroup = 0;
}

// Always valid as an object; the layout must still lie within the data.
bool SmallSceneryObjectValidate(uint8_t* data, uint32_t length)
{
    auto refuse = [](const char* why) { return SceneryRefuseObject("small scenery", why); };
    if (length < sizeof(SmallSceneryObjectData))
        return refuse("shorter than its fixed part");
    const auto* object = reinterpret_cast<const SmallSceneryObjectData*>(data);
    // Walks the same layout in the same order as SmallSceneryObjectLoad; a change to one must be
    // made in the other.
    ObjectCursor cursor = ObjectCursorAt(data, length, sizeof(SmallSceneryObjectData));
    if (!ObjectStringTableSkip(&cursor))
        return refuse("its string table runs past the data");
    if (cursor.Left() < sizeof(ObjectHeader))
        return refuse("its scenery group header runs past the data");
    cursor.position += sizeof(ObjectHeader);
    int maxFrame = 0;
    // Without the flag the skip does not run and maxFrame stays 0, which MinImages then ignores.
    if ((object->Flags() & kSmallSceneryFrameList) && !SkipFrameList(&cursor, &maxFrame))
        return refuse("its frame list does not end");
    // Has to come last: the cursor must be past the frame list, and the required image count
    // depends on the largest frame found there.
    if (!ObjectImageTableCheck(&cursor, MinImages(object->Flags(), maxFrame)))
        return refuse("its image table is damaged, too short or runs past the data");
    return true;
}

void SmallSceneryObjectPaintPreview(uint8_t* data, uint32_t length, int, int y, DrawTarget* target, bool text,
                                    char* buffer, size_t capacity)
{
    if (SceneryPreviewIsText(text, buffer, capacity) || length < sizeof(SmallSceneryObjectData) || target == nullptr)
        return;
    g_DrawSeam.paintObjectPreview(target, kObjectTypeSmallScenery, data, 0, 0, y);
}

uint8_t SmallSceneryObjectHeight(int slot)
{
    const SmallSceneryObjectData* object = SmallSceneryObjectOf(slot);
    return object != nullptr ? object->height : 0;
}

int16_t SmallSceneryObjectRemovalPrice(int slot)
{
    const SmallSceneryObjectData* object = SmallSceneryObjectOf(slot);
    return object != nullptr ? object->removalPrice : 0;
}

// ---- Quarters -------------------------------------------------------------------------------

uint8_t SmallSceneryQuarters(uint32_t flags, int quadrant, int direction)
{
    // Returns a mask of four bits, one for each quarter of the tile that the item covers. The
    // diagonal flag counts for full tile items alone.
    const bool fullTile = (flags & kSmallSceneryFullTile) != 0;
    const int b = fullTile ? quadrant : quadrant ^ 2;
    const bool diagonal = fullTile && (flags & kSmallSceneryDiagonal) != 0;
    if ((flags & kSmallSceneryThreeQuarter) || (diagonal && (flags & kSmallSceneryHalfPattern))) {
        // Pattern 0x3 covers two quarters and 0xB three.
        const unsigned pattern = (flags & kSmallSceneryThreeQuarter) ? 0x3 : 0xB;
        const int turn = ((b ^ 2) + direction) & 3;
        // Rotates the pattern within four bits; the right shift brings back the bits pushed out at
        // the top. A full tile item with quadrant 0 and direction 1 has turn 3: 0x3 becomes 0x18 |
        // 0x1, masked to 0x9.
        return static_cast<uint8_t>(((pattern << turn) | (pattern >> (4 - turn))) & 0x0F);
    }
    if (diagonal)
        return static_cast<uint8_t>(10 >> ((b + direction) & 1));
    // The bit number is the quadrant with its bit 1 flipped: quadrants 0, 1, 2, 3 give masks 4, 8,
    // 1, 2.
    return fullTile ? 0x0F : static_cast<uint8_t>(1 << ((quadrant ^ 2) & 3));
}

// ---- Commands ---------------------------------------------------------------------------------

namespace {

int SmallSceneryClearOther(MapElement** element)
{
    // Only with the command's clearing flag does other small scenery give way.
    if (!IsSmallScenery(**element) || (g_SceneryClearing.flags & kCommandFlagHandler80) == 0)
        return 0;
    return SceneryClearSmall(element);
}

} // namespace

void SmallSceneryPlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t slot, int32_t placement,
                       int32_t colours, int32_t* cost, int32_t*, int32_t*)
{
    g_bExpenditureCategory = kExpenditureLandscaping;
    *cost = g_iMoneyFail;
    if (g_bGamePaused != 0) {
        g_uErrorMessageId = kTextLandGamePaused;
        return;
    }
    // Done before any element pointer is taken, so none is held across it.
    MapElementsEnsureSpace();
    if (x < 0 || y < 0 || x > g_uMapSizeMaxUnits || y > g_uMapSizeMaxUnits) {
        g_uErrorMessageId = kTextIdNone;
        return;
    }
    const SmallSceneryObjectData* object = SmallSceneryObjectOf(slot);
    // A height of 0 is valid and means "stand on the land or water found here"; negative heights
    // are refused.
    if (object == nullptr || z < 0) {
        g_uErrorMessageId = kTextIdNone;
        return;
    }
    // Rounds down to the tile's corner, because the offsets below are counted from there.
    x &= ~(kMapTileUnits - 1);
    y &= ~(kMapTileUnits - 1);
    const uint32_t objectFlags = object->Flags();
    // The placement word holds the direction in bits 8-9 and the quadrant in bits 0-1: 0x0203 is
    // direction 2, quadrant 3.
    const int direction = (placement >> 8) & 3;
    int quadrant = placement & 3;

    // Leaves its results in g_iLandHeight and g_iWaterHeight. It runs again below for the item's
    // own point, where sloped land can have another height.
    LandHeightAt(x, y);
    const int32_t shownZ = z != 0 ? z : g_iWaterHeight != 0 ? g_iWaterHeight : g_iLandHeight;
    LandSetCommandPosition(x + 16, y + 16, shownZ + 16);

    // The point the item stands at: the tile's centre, or its quadrant's.
    int32_t px = x + 16;
    int32_t py = y + 16;
    // The quadrant also turns the pattern in SmallSceneryQuarters and is stored in the element.
    // For these shapes it is set to 0, so that the direction alone decides the coverage.
    if (objectFlags & kSmallSceneryFullTile) {
        if (objectFlags & (kSmallSceneryDiagonal | kSmallSceneryThreeQuarter | kSmallSceneryHalfPattern))
            quadrant = 0;
    } else {
        if ((objectFlags & (kSmallSceneryThreeQuarter | kSmallSceneryHalfPattern)) && !(objectFlags & kSmallSceneryDiagonal))
            quadrant = 0;
        constexpr int32_t kCentres[4][2] = {{6, 6}, {6, 22}, {22, 22}, {22, 6}};
        // For a tile whose corner is at (64, 96), quadrant 2 gives the point (86, 118).
        px = x + kCentres[quadrant][0];
        py = y + kCentres[quadrant][1];
    }

    // Must be noted before z is filled in below, since later rules differ between a requested
    // height and one taken from the land or water.
    const bool requested = z != 0;
    LandHeightAt(px, py);
    const bool onWater = g_iWaterHeight != 0 && !requested;
    if (!requested)
        z = onWater ? g_iWaterHeight : g_iLandHeight;
    // The scenario editor may build anywhere, so it skips this test.
    if (!IsScenarioEditor() && !LandCanBuildAt(px, py, z))
        return;

    const MapElement* surface = MapGetSurfaceElement(px, py);
    if (surface == nullptr) {
        g_uErrorMessageId = kTextLandOffMap;
        return;
    }
    const int waterLevel = SurfaceWaterLevel(*surface);
    // Water levels are steps of 16 units. At level 3 a z of 46 or less is refused, while 48, the
    // water's surface, passes.
    if (waterLevel != 0 && waterLevel * 16 - 1 > z) {
        g_uErrorMessageId = kTextSceneryNotOnWater;
        return;
    }
    if (onWater && !(objectFlags & kSmallSceneryStackable)) {
        g_uErrorMessageId = kTextSceneryNotOnWater;
        return;
    }
    // Concerns items put straight on the land; the next test deals with requested heights.
    if ((objectFlags & kSmallSceneryNeedsFlatLand) && !onWater && !requested && SurfaceSlope(*surface) != 0) {
        g_uErrorMessageId = kTextSceneryLevelLandRequired;
        return;
    }
    // An item that cannot be stacked may have a requested height only if it equals the base of
    // flat land, which is the same as standing on the ground.
    if (requested && !(objectFlags & kSmallSceneryStackable)
        && (SurfaceSlope(*surface) != 0 || surface->BaseZ() != z)) {
        g_uErrorMessageId = kTextSceneryLevelLandRequired;
        return;
    }

    const uint8_t quarters = SmallSceneryQuarters(objectFlags, quadrant, direction);
    const int zLow = z / 8;
    // The top is rounded up and the base down, so the whole item is covered: z 112 with height 20
    // gives steps 14 to 17.
    const int zHigh = (z + object->height + 7) / 8;
    SceneryClearingBegin(flags, px, py);
    // The upper four bits are set when the item stands on the land or water itself: quarters 0x09
    // become 0xF9.
    const uint32_t clearanceQuarters = quarters | (requested ? 0 : 0xF0);
    if (!MapCheckClearanceWithCallback(px, py, zLow, zHigh, clearanceQuarters, SmallSceneryClearOther))
        return;
    // Set by a query as well, while g_pSceneryLastPlaced below changes only when an element was
    // really inserted.
    g_bSceneryLastClearance = g_bClearanceFlags & (kClearanceAboveGround | kClearanceUnderground);

    const bool ghost = (flags & kCommandFlagGhost) != 0;
    if (flags & kCommandFlagApply) {
        // Litter and walls in the way go only once the placement is sure to
        // happen, so that a refused item takes nothing away.
        if (!ghost) {
            LitterRemoveAtTile(px, py, z);
            if (objectFlags & kSmallSceneryRemovesWalls)
                WallsRemoveInHeightRange(px, py, z, object->height);
        }
        MapElement* element = MapElementInsert(px, py, zLow, quarters);
        if (element == nullptr) {
            g_uErrorMessageId = kTextIdNone;
            return;
        }
        g_pSceneryLastPlaced = element;
        // Direction 2 in quadrant 3 adds 0xC2 to the type bits. SmallSceneryRemove compares this
        // whole byte to find the item again.
        element->typeAndDirection = static_cast<uint8_t>(kSmallSceneryElementType | direction | quadrant << 6);
        element->clearanceHeight = static_cast<uint8_t>(zHigh);
        element->data[0] = static_cast<uint8_t>(slot);
        element->data[1] = 0;
        // The raised mark shares its byte with the primary colour. A colours value of 0x0512 puts
        // 0x12 here and 0x05 in data[3].
        element->data[2] = static_cast<uint8_t>((colours & 0xFF) | (requested ? kSmallSceneryRaised : 0));
        element->data[3] = static_cast<uint8_t>(colours >> 8);
        element->SetPreview(ghost);
        MapInvalidateTile(px, py);
        // Registered with the item's base height, which SmallSceneryAnimate uses to find the
        // element again.
        if (objectFlags & kSmallSceneryAnimated)
            MapAnimationAdd(px, py, zLow, kMapAnimationSmallScenery);
    }
    *cost = LandCommandCost(object->price * 10 + g_SceneryClearing.cost);
}

void SmallSceneryRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t baseHeight, int32_t slot,
                        int32_t elementByte0, int32_t, int32_t* cost, int32_t*, int32_t*)
{
    if (!SceneryRemovalBegins(x, y, flags, baseHeight, cost))
        return;
    const bool ghost = (flags & kCommandFlagGhost) != 0;
    const SmallSceneryObjectData* object = SmallSceneryObjectOf(slot);
    // Removing a ghost skips the permission tests, since it takes nothing real from the park.
    if (!ghost) {
        if (!IsScenarioEditor()) {
            if ((g_uParkFlags & kParkFlagTallSceneryKept) != 0 && object != nullptr
                && object->height > kTallSceneryHeight) {
                g_uErrorMessageId = kTextLandForbidden;
                return;
            }
            // Tested 16 units below the item's base: base 14 asks about 112 - 16 = 96.
            if (!LandCanBuildAt(x, y, baseHeight * 8 - 16))
                return;
        }
    }
    if (!MapIsOnGrid(x, y)) {
        g_uErrorMessageId = kTextIdNone;
        return;
    }
    // Several items can share a tile and a base height, so type, direction, quadrant and slot must
    // match as well. Comparing the preview state keeps a ghost's removal from taking a real item,
    // and the reverse.
    MapElement* found = MapTileFind(x, y, [&](const MapElement& e) {
        return IsSmallScenery(e) && e.typeAndDirection == static_cast<uint8_t>(elementByte0)
               && e.baseHeight == baseHeight && e.data[0] == slot && e.IsPreview() == ghost;
    });
    if (found == nullptr) {
        g_uErrorMessageId = kTextIdNone;
        return;
    }
    // A query stops short of this and still reports the price. The found pointer must not be used
    // after the removal.
    if (flags & kCommandFlagApply) {
        MapInvalidateTileHeights(x, y, baseHeight * 8, baseHeight * 8 + 72, ZoomFilter::Zoom0Or1);
        MapElementRemove(found);
    }
    *cost = LandCommandCost((object != nullptr ? object->removalPrice : 0) * 10);
}

// ---- Colours ----------------------------------------------------------------------------------

bool SmallScenerySetColours(int32_t x, int32_t y, MapElement* element, uint8_t primary, uint8_t secondary)
{
    if (element == nullptr)
        return false;
    // 255 keeps the present colour. Just the low five bits are replaced, as the top three hold
    // other marks: 0xA9 with colour 5 becomes 0xA5.
    if (primary != 255)
        element->data[2] = static_cast<uint8_t>((element->data[2] & 0xE0) | (primary & 0x1F));
    if (secondary != 255)
        element->data[3] = static_cast<uint8_t>((element->data[3] & 0xE0) | (secondary & 0x1F));
    MapInvalidateTileHeights(x, y, element->BaseZ(), element->BaseZ() + 72, ZoomFilter::Zoom0Or1);
    return true;
}

// ---- Ageing ---------------------------------------------------------------------------------

void SmallSceneryAge(int32_t x, int32_t y, MapElement* element)
{
    const SmallSceneryObjectData* object = SmallSceneryObjectOf(SmallScenerySlot(*element));
    // Wet weather makes a watered kind young again, but not before age 5.
    if (object != nullptr && (object->Flags() & kSmallSceneryWatered) && g_ParkState.park.weather.weather >= kWetWeather
        && element->data[1] >= kAgeWatered) {
        bool covered = false;
        // Looks at the elements after this one on the tile. The last-of-tile test comes before the
        // step, so the walk cannot run into the next tile's elements.
        for (const MapElement* next = element; !next->IsLastOfTile();) {
            ++next;
            const MapElementType type = next->GetType();
            if (type == MapElementType::Footpath || type == MapElementType::Entrance
                || type == MapElementType::LargeScenery) {
                covered = true;
                break;
            }
            if (type == MapElementType::SmallScenery) {
                const SmallSceneryObjectData* above = SmallSceneryObjectOf(SmallScenerySlot(*next));
                // Small scenery shelters what comes before it only when its object is solid.
                if (above != nullptr && (above->Flags() & kSmallScenerySolid)) {
                    covered = true;
                    break;
                }
            }
        }
        if (!covered)
            element->data[1] = 0;
        MapInvalidateTileHeights(x, y, element->BaseZ(), element->ClearanceZ(), ZoomFilter::Zoom0);
    }
    // Runs after watering too, so a watered item leaves with age 1. Stopping at 255 keeps the byte
    // from wrapping to 0, which would make the oldest items new again. Ghosts do not age.
    if (!element->IsPreview() && element->data[1] < 255)
        element->data[1]++;
}

// ---- Animation ------------------------------------------------------------------------------

int SmallSceneryAnimate(int32_t x, int32_t y, int32_t baseHeight)
{
    const SmallSceneryObjectData* object = nullptr;
    MapElement* element = MapTileFind(x, y, [&](const MapElement& e) {
        if (!IsSmallScenery(e) || e.baseHeight != baseHeight)
            return false;
        // Kept outside the lambda for use below; when an element is found, this is its object and
        // not null.
        object = SmallSceneryObjectOf(SmallScenerySlot(e));
        return object != nullptr && (object->Flags() & kSmallSceneryAnimationKinds) != 0;
    });
    // 0 reports that no animated item stands at this height; 1 that one was found and redrawn.
    if (element == nullptr)
        return 0;

    if ((object->Flags() & kSmallSceneryClock) && !element->IsPreview() && g_uScenarioTicks % kClockTicks == 0) {
        // A walking person one tile in front of the clock stops to read it.
        const int d = element->GetDirection();
        const int32_t tx = x - kMapDirectionStepX[d];
        const int32_t ty = y - kMapDirectionStepY[d];
        const int32_t z = baseHeight * 8;
        bool called = false;
        EntityTileForEach(tx, ty, [&](Entity& entity) {
            // The lambda cannot end the walk, so this flag makes it pass over everyone after the
            // first person called.
            if (called || entity.type != static_cast<uint8_t>(EntityType::Person))
                return;
            EntityPerson& person = entity.person;
            // The person may stand level with the clock's base or one step lower: for base 14 that
            // is z 112 or 104. Actions 254 and 255 leave them free to be called.
            if (person.state != kPersonStateWalking || (entity.z != z && entity.z != z - 8)
                || person.action < kPersonActionNone)
                return;
            person.action = kPersonActionLookAtClock;
            // Starts the new action from its first frame instead of the count left by an earlier
            // one.
            person.actionFrame = 0;
            EntityInvalidateNear(entity);
            called = true;
        });
    }
    // Every animated kind is redrawn on each call, whether or not a clock called someone.
    MapInvalidateTileHeights(x, y, element->BaseZ(), element->ClearanceZ(), ZoomFilter::Zoom0Or1);
    return 1;
}
