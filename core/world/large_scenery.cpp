// Large scenery: the object handlers of type 2, the place and remove
// commands, colours, highlighting and the tile animation. The painter is
// draw/large_scenery_paint.cpp; scenery groups are scenery_groups.cpp.
//
// Index: the object; pieces; placing; removing; colours and highlighting;
// animation.
#include "core/base/draw_seam.h"
#include "core/rides/rides.h"
#include "core/view/view_state.h"
#include "core/world/large_scenery.h"

#include <cstring>

#include "core/base/game_clock.h"
#include "core/base/hud_bridge.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park/finance.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/text/text.h"
#include "core/world/banner.h"
#include "core/world/clearance.h"
#include "core/world/effects.h"
#include "core/world/land.h"
#include "core/world/land_internal.h"
#include "core/world/map.h"
#include "core/world/scenery.h"
#include "core/world/scenery_internal.h"
#include "core/world/walls.h"

namespace {

// Stored in signOffset when an object has no sign block. LargeScenerySignOf treats 0, the value
// left by unloading, as no sign too.
constexpr uint32_t kNoSign = 0xFFFFFFFF;
// Low byte of the item number in LargeSceneryRemove, with the banner above it: banner 5 gives 5 <<
// 8 | 6 = 1286.
constexpr int kSubjectSign = 6;
constexpr uint8_t kBannerFlagLargeScenery = 0x02;
// With this flag set, the record's colour field holds a ride number.
constexpr uint8_t kBannerFlagRideName = 0x04;
constexpr uint8_t kPendingSignLargeScenery = 24;
constexpr uint16_t kHighlightModeLargeScenery = 4;

bool IsLargeScenery(const MapElement& e) { return e.GetType() == MapElementType::LargeScenery; }

// Moves the cursor past the tile list; the number of pieces, or -1.
int SkipTileList(ObjectCursor* cursor)
{
    // The bound is inclusive because the end marker needs a round of its own: a list of exactly
    // kLargeSceneryMaxPieces entries passes, one more entry fails.
    for (int pieces = 0; pieces <= kLargeSceneryMaxPieces; ++pieces) {
        // The marker is only two bytes and may be the last thing in the data, so a whole entry is
        // asked for only once the marker is ruled out.
        if (cursor->Left() < 2)
            break;
        if (LoadLe16(cursor->At()) == 0xFFFF) {
            cursor->position += 2;
            return pieces;
        }
        if (cursor->Left() < kLargeSceneryTileEntrySize)
            break;
        cursor->position += kLargeSceneryTileEntrySize;
    }
    // The flag matters as well as the -1: LargeSceneryObjectLoad ignores the return value and
    // hands the same cursor on to the image loading.
    cursor->failed = true;
    return -1;
}

// Number of glyph images a sign block calls for: two per glyph on a vertical sign, else four, so
// 40 glyphs take 80 or 160. Bytes 12 and 13 are the flags and glyph count that LargeScenerySignOf
// reads. The caller must have checked that the whole block is there.
uint32_t GlyphImages(const uint8_t* sign)
{
    const uint8_t flags = sign[12];
    const uint32_t count = sign[13];
    return (flags & kLargeScenerySignVertical) ? count * 2 : count * 4;
}

} // namespace

// ---- The object ---------------------------------------------------------------------------

const LargeSceneryObjectData* LargeSceneryObjectOf(int slot)
{
    // A slot holding less than the fixed part counts as having no object, so callers must handle
    // null.
    if (ObjectSlotLength(kObjectTypeLargeScenery, slot) < sizeof(LargeSceneryObjectData))
        return nullptr;
    return reinterpret_cast<const LargeSceneryObjectData*>(ObjectSlotData(kObjectTypeLargeScenery, slot));
}

// Each call of LargeSceneryPiece walks the list from its start again, and an object without a tile
// list counts 0.
int LargeSceneryPieceCount(const LargeSceneryObjectData& object)
{
    int count = 0;
    LargeSceneryTile tile;
    while (count < kLargeSceneryMaxPieces && LargeSceneryPiece(object, count, &tile))
        ++count;
    return count;
}

// False past the last piece, which is what ends the loops that count piece up from 0. The tile is
// written only on success, so after such a loop it still holds the last piece.
bool LargeSceneryPiece(const LargeSceneryObjectData& object, int piece, LargeSceneryTile* tile)
{
    // An offset of 0 means the object is unloaded or its data broke off before the list; it then
    // has no pieces.
    const uint32_t offset = LoadLe32(object.tileListOffset);
    if (offset == 0 || piece < 0 || piece >= kLargeSceneryMaxPieces)
        return false;
    // The loader checked that the list ends within the data.
    const uint8_t* entry = reinterpret_cast<const uint8_t*>(&object) + offset;
    // Entries are stepped over one at a time so that a piece number beyond the marker stops at the
    // marker instead of reading what follows the list.
    for (int i = 0; i < piece; ++i, entry += kLargeSceneryTileEntrySize)
        if (LoadLe16(entry) == 0xFFFF)
            return false;
    if (LoadLe16(entry) == 0xFFFF)
        return false;
    // Offsets are signed: the stored value 0xFFE0 is -32, one tile back.
    tile->x = static_cast<int16_t>(LoadLe16(entry));
    tile->y = static_cast<int16_t>(LoadLe16(entry + 2));
    tile->z = static_cast<int16_t>(LoadLe16(entry + 4));
    tile->height = entry[6];
    // The top four bits are the tile quarters the piece fills, see RotatedQuarters.
    tile->flags = LoadLe16(entry + 7);
    return true;
}

bool LargeScenerySignOf(const LargeSceneryObjectData& object, LargeScenerySign* sign)
{
    const uint32_t offset = LoadLe32(object.signOffset);
    // The flag alone is not enough: an object can ask for 3D text and still have had no room for
    // the block, which leaves kNoSign.
    if ((object.flags & kLargeSceneryFlag3dText) == 0 || offset == kNoSign || offset == 0)
        return false;
    const uint8_t* block = reinterpret_cast<const uint8_t*>(&object) + offset;
    // Two x, y pairs of four bytes each, at bytes 0 and 4 of the block.
    for (int i = 0; i < 2; ++i) {
        sign->offsetX[i] = static_cast<int16_t>(LoadLe16(block + 4 * i));
        sign->offsetY[i] = static_cast<int16_t>(LoadLe16(block + 4 * i + 2));
    }
    sign->maxWidth = LoadLe16(block + 8);
    sign->slope = LoadLe16(block + 10);
    sign->flags = block[12];
    sign->glyphImageCount = block[13];
    std::memcpy(sign->glyphs, block + 14, sizeof sign->glyphs);
    return true;
}

// The parts after the fixed one have no stored positions; each begins where the last ended. So the
// order of strings, group, sign, tile list and images is fixed, and the offsets found on the way
// are written into the object itself, counted from its start.
void LargeSceneryObjectLoad(uint8_t* data, uint32_t length, int slot)
{
    if (length < sizeof(LargeSceneryObjectData))
        return;
    auto* object = reinterpret_cast<LargeSceneryObjectData*>(data);
    ObjectCursor cursor = ObjectCursorAt(data, length, sizeof(LargeSceneryObjectData));
    object->nameStringId = ObjectStringLoad(cursor, kObjectTypeLargeScenery, slot, 0);
    ObjectStringTableSkip(&cursor);
    object->sceneryGroup = ObjectSceneryGroupRead(&cursor);
    uint32_t glyphImages = 0;
    // Set before the flag is looked at, so that both an object without 3D text and one whose block
    // is cut short end up without a sign.
    StoreLe32(object->signOffset, kNoSign);
    if (object->flags & kLargeSceneryFlag3dText) {
        if (cursor.Left() >= kLargeScenerySignBlockSize) {
            // The position and the glyph count must be taken before the cursor moves past the
            // block.
            StoreLe32(object->signOffset, cursor.position);
            glyphImages = GlyphImages(cursor.At());
            cursor.position += kLargeScenerySignBlockSize;
        } else {
            cursor.failed = true;
        }
    }
    // Stored before the walk, which moves the cursor to the end of the list. After an earlier
    // failure 0 is stored, and LargeSceneryPiece then finds no pieces.
    StoreLe32(object->tileListOffset, cursor.failed ? 0 : cursor.position);
    SkipTileList(&cursor);
    const uint32_t first = ObjectImagesLoad(&cursor);
    StoreLe32(object->glyphImageBase, first);
    // Glyph images come first in the table. With first = 1000 and 160 glyph images, the glyphs
    // start at 1000 and the scenery at 1160.
    StoreLe32(object->imageBase, first + glyphImages);
    ObjectDependenciesClear();
}

void LargeSceneryObjectUnload(uint8_t* data, uint32_t length, int)
{
    if (length < sizeof(LargeSceneryObjectData))
        return;
    auto* object = reinterpret_cast<LargeSceneryObjectData*>(data);
    ObjectStringFree(object->nameStringId);
    // The fields the loader filled are zeroed, so LargeSceneryPiece and LargeScenerySignOf find
    // nothing in the data from here on.
    object->nameStringId = 0;
    StoreLe32(object->imageBase, 0);
    StoreLe32(object->glyphImageBase, 0);
    StoreLe32(object->tileListOffset, 0);
    StoreLe32(object->signOffset, 0);
    object->sceneryGroup = 0;
}

// Walks the parts in the loader's order but changes nothing in the data; the first part that does
// not fit refuses the object.
bool LargeSceneryObjectValidate(uint8_t* data, uint32_t length)
{
    constexpr const char* kWhat = "large scenery";
    if (length < sizeof(LargeSceneryObjectData))
        return SceneryRefuseObject(kWhat, "shorter than its fixed part");
    const auto* object = reinterpret_cast<const LargeSceneryObjectData*>(data);
    // A negative removal price is a refund and may at most equal the price: with price 50, -50
    // passes and -51 is refused. Otherwise building and removing would earn money.
    if (object->price <= 0 || object->removalPrice < -object->price)
        return SceneryRefuseObject(kWhat, "its prices are out of range");
    ObjectCursor cursor = ObjectCursorAt(data, length, sizeof(LargeSceneryObjectData));
    if (!ObjectStringTableSkip(&cursor))
        return SceneryRefuseObject(kWhat, "its string table runs past the data");
    if (cursor.Left() < sizeof(ObjectHeader))
        return SceneryRefuseObject(kWhat, "its scenery group header runs past the data");
    cursor.position += sizeof(ObjectHeader);
    uint32_t glyphImages = 0;
    if (object->flags & kLargeSceneryFlag3dText) {
        if (cursor.Left() < kLargeScenerySignBlockSize)
            return SceneryRefuseObject(kWhat, "its sign block runs past the data");
        glyphImages = GlyphImages(cursor.At());
        cursor.position += kLargeScenerySignBlockSize;
    }
    const int pieces = SkipTileList(&cursor);
    // Catches both the -1 of a damaged list and an empty list, which would make an item without
    // any element on the map.
    if (pieces <= 0)
        return SceneryRefuseObject(kWhat, "its tile list is empty, too long or runs past the data");
    // The table must hold the glyph images, four more, and four for each piece: three pieces
    // without a sign need 16, with 160 glyph images 176.
    if (!ObjectImageTableCheck(&cursor, glyphImages + 4 + 4 * static_cast<uint32_t>(pieces)))
        return SceneryRefuseObject(kWhat, "its image table is damaged, too short or runs past the data");
    return true;
}

void LargeSceneryObjectPaintPreview(uint8_t* data, uint32_t length, int x, int y, DrawTarget* target, bool text,
                                    char* buffer, size_t capacity)
{
    // The text request is tried first, so it is answered even when there is no target to draw on.
    if (SceneryPreviewIsText(text, buffer, capacity) || length < sizeof(LargeSceneryObjectData) || target == nullptr)
        return;
    g_DrawSeam.paintObjectPreview(target, kObjectTypeLargeScenery, data,
                                  reinterpret_cast<const LargeSceneryObjectData*>(data)->ImageBase(), x, y);
}

// ---- Pieces -----------------------------------------------------------------------------------

void LargeSceneryRotate(int32_t dx, int32_t dy, int direction, int32_t* rx, int32_t* ry)
{
    // Quarter turns about the item's origin: the offset (32, 0) becomes (0, -32), (-32, 0) and (0,
    // 32) for directions 1, 2 and 3.
    switch (direction & 3) {
    case 0: *rx = dx; *ry = dy; break;
    case 1: *rx = dy; *ry = -dx; break;
    case 2: *rx = -dx; *ry = -dy; break;
    default: *rx = -dy; *ry = dx; break;
    }
}

namespace {

// Turns the four quarter bits with the item by rotating them left within four bits. Quarters 1001
// in direction 1 give 0011: the top bit comes round to the bottom.
uint8_t RotatedQuarters(uint16_t tileFlags, int direction)
{
    const unsigned q = (tileFlags >> 12) & 0x0F;
    const int r = direction & 3;
    return static_cast<uint8_t>(((q << r) | (q >> (4 - r))) & 0x0F);
}

// The element of a piece at its place; null when missing.
MapElement* FindPiece(int32_t x, int32_t y, int base, int direction, int slot, int piece, bool preview)
{
    // All five properties must match, as a tile can hold several large scenery pieces. The preview
    // state keeps a ghost from being taken for a built piece, and the other way round.
    return MapTileFind(x, y, [&](const MapElement& e) {
        return IsLargeScenery(e) && e.baseHeight == base && e.GetDirection() == direction
               && LargeScenerySlot(e) == slot && LargeSceneryPieceOf(e) == piece && e.IsPreview() == preview;
    });
}

// Walks every piece of the item that element belongs to: visit(x, y, base,
// piece) for each; false when the object or the given piece is unknown.
template <typename Visit>
bool ForEachPiece(int32_t x, int32_t y, const MapElement& element, Visit visit)
{
    // False also comes back when visit returns false, which ends the walk at once. Callers use
    // this to check that all pieces pass, or to stop early.
    const LargeSceneryObjectData* object = LargeSceneryObjectOf(LargeScenerySlot(element));
    LargeSceneryTile given;
    if (object == nullptr || !LargeSceneryPiece(*object, LargeSceneryPieceOf(element), &given))
        return false;
    const int direction = element.GetDirection();
    int32_t gx = 0;
    int32_t gy = 0;
    LargeSceneryRotate(given.x, given.y, direction, &gx, &gy);
    // Works back from the given piece to the origin. A piece with offset (32, 0) in direction 1
    // lies at (0, -32) from it, so found at (320, 288) it puts the origin at (320, 320).
    const int32_t originX = (x & ~(kMapTileUnits - 1)) - gx;
    const int32_t originY = (y & ~(kMapTileUnits - 1)) - gy;
    const int32_t originZ = element.BaseZ() - given.z;
    LargeSceneryTile tile;
    for (int piece = 0; LargeSceneryPiece(*object, piece, &tile); ++piece) {
        int32_t px = 0;
        int32_t py = 0;
        LargeSceneryRotate(tile.x, tile.y, direction, &px, &py);
        // Heights are summed in units and divided by 8 to give the base height that elements
        // store.
        if (!visit(originX + px, originY + py, (originZ + tile.z) / 8, piece))
            return false;
    }
    return true;
}

// Small scenery in the way of a placement is cleared and paid for, unless
// the command's flag 0x80 keeps it.
int LargeSceneryClearSmall(MapElement** element)
{
    // The clearance check passes only the element, so the command's flags are read from
    // g_SceneryClearing, which SceneryClearingBegin must have set. Returning 0 leaves the element
    // in the way.
    if ((*element)->GetType() != MapElementType::SmallScenery || (g_SceneryClearing.flags & kCommandFlagHandler80) != 0)
        return 0;
    return SceneryClearSmall(element);
}

// The lowest surface under the item's tiles on the map, in units.
int32_t LowestSurface(const LargeSceneryObjectData& object, int32_t x, int32_t y, int direction)
{
    int32_t lowest = 0x7FFFFFFF;
    LargeSceneryTile tile;
    for (int piece = 0; LargeSceneryPiece(object, piece, &tile); ++piece) {
        int32_t px = 0;
        int32_t py = 0;
        LargeSceneryRotate(tile.x, tile.y, direction, &px, &py);
        const MapElement* surface = MapGetSurfaceElement(x + px, y + py);
        if (surface == nullptr || x + px >= g_uMapSizeUnits || y + py >= g_uMapSizeUnits)
            continue;
        const uint8_t slope = SurfaceSlope(*surface);
        // A sloped tile counts 16 units higher, a steep one 32: a base of 112 gives 112 flat, 128
        // sloped and 144 steep.
        const int32_t z = surface->BaseZ() + ((slope & kSlopeCornersMask) ? 16 : 0) + ((slope & kSlopeSteep) ? 16 : 0);
        lowest = z < lowest ? z : lowest;
    }
    // With no piece over the map the starting value is still there, and 0 is given instead.
    return lowest == 0x7FFFFFFF ? 0 : lowest;
}

} // namespace

// ---- Placing ------------------------------------------------------------------------------------

void LargeSceneryPlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t slot, int32_t direction,
                       int32_t colours, int32_t* cost, int32_t*, int32_t*)
{
    // The cost starts out as failure, so each early return below refuses the command; only the
    // last line replaces it with a price.
    g_bExpenditureCategory = kExpenditureLandscaping;
    *cost = g_iMoneyFail;
    x &= ~(kMapTileUnits - 1);
    y &= ~(kMapTileUnits - 1);
    direction &= 3;
    // Called for g_iLandHeight, used on the next line. The position gets the item's real height
    // once that is known.
    LandHeightAt(x, y);
    LandSetCommandPosition(x + 16, y + 16, g_iLandHeight + 16);
    if (g_bGamePaused != 0) {
        g_uErrorMessageId = kTextLandGamePaused;
        return;
    }
    MapElementsEnsureSpace();
    const LargeSceneryObjectData* object = LargeSceneryObjectOf(slot);
    if (object == nullptr || z < 0) {
        g_uErrorMessageId = kTextIdNone;
        return;
    }
    if (!MapIsOnGrid(x, y) || x >= g_uMapSizeUnits || y >= g_uMapSizeUnits) {
        g_uErrorMessageId = kTextLandOffMap;
        return;
    }
    const bool apply = (flags & kCommandFlagApply) != 0;
    const bool ghost = (flags & kCommandFlagGhost) != 0;

    uint8_t banner = kBannerNone;
    // A text object cannot be placed without a banner record, so running out of them refuses the
    // command before any tile is checked.
    if (object->HasText()) {
        banner = BannerAllocate(flags);
        if (banner == kBannerNone)
            return;
    }
    // A z of 0 asks for the ground height. The result is the height of the whole item, to which
    // each piece adds its own z.
    const int32_t base = z != 0 ? z : LowestSurface(*object, x, y, direction);
    g_CommandPosition.z = base;

    // Must come before the first clearance check: the callback reads these flags, and the clearing
    // cost is added to the price at the end.
    SceneryClearingBegin(flags, x, y);
    bool firstAboveGround = false;
    LargeSceneryTile tile;
    for (int piece = 0; LargeSceneryPiece(*object, piece, &tile); ++piece) {
        int32_t px = 0;
        int32_t py = 0;
        LargeSceneryRotate(tile.x, tile.y, direction, &px, &py);
        px += x;
        py += y;
        // Units to height steps: base 112, piece z 0 and height 56 give 14 and 21.
        const int zLow = (base + tile.z) / 8;
        const int zHigh = zLow + tile.height / 8;
        const uint8_t quarters = RotatedQuarters(tile.flags, direction);
        g_SceneryClearing.x = px;
        g_SceneryClearing.y = py;
        if (!MapCheckClearanceWithCallback(px, py, zLow, zHigh, quarters, LargeSceneryClearSmall))
            return;
        // The flags describe the latest clearance check, so they are read before the next piece is
        // tested.
        const bool aboveGround = (g_bClearanceFlags & kClearanceAboveGround) != 0;
        if (g_bClearanceFlags & kClearanceInWater) {
            g_uErrorMessageId = kTextLargeSceneryInWater;
            return;
        }
        // Tested ahead of the plain underground case so that an item starting above ground and
        // running into a hillside gets its own message.
        if (piece > 0 && firstAboveGround && !aboveGround) {
            g_uErrorMessageId = kTextLargeSceneryPartlyUnderground;
            return;
        }
        if (g_bClearanceFlags & kClearanceUnderground) {
            g_uErrorMessageId = kTextLargeSceneryUnderground;
            return;
        }
        if (piece == 0)
            firstAboveGround = aboveGround;
        if (!IsScenarioEditor() && !LandCanBuildAt(px, py, zLow * 8))
            return;
        // The query pass only tests the pieces and sums the clearing cost.
        if (!apply)
            continue;

        // A preview must leave the tile as it was when it goes away, so litter and walls stay.
        if (!ghost) {
            LitterRemoveAtTile(px, py, zLow * 8);
            WallsRemoveInHeightRange(px, py, zLow * 8, (zHigh - zLow) * 8);
        }
        MapElement* element = MapElementInsert(px, py, zLow, quarters);
        if (element == nullptr) {
            g_uErrorMessageId = kTextIdNone;
            return;
        }
        // Without a banner the bits are 0, so the kBannerNone value does not spill into the
        // element.
        const uint8_t bannerBits = banner != kBannerNone ? banner : 0;
        // The banner number is split over three bytes. Banner 0x95 puts 0x80 here, 0x40 into
        // data[2] and 0xA0 into data[3], above the two five-bit colours.
        element->typeAndDirection =
            static_cast<uint8_t>(kLargeSceneryElementType | direction | (bannerBits & 0xC0));
        element->clearanceHeight = static_cast<uint8_t>(zHigh);
        element->data[0] = static_cast<uint8_t>(slot);
        // Slot bits 8 and 9 sit below the piece number: slot 300 with piece 5 gives 44 in data[0]
        // and 1 | 20 = 21 here.
        element->data[1] = static_cast<uint8_t>(((slot >> 8) & 3) | piece << 2);
        element->data[2] = static_cast<uint8_t>((colours & 0x1F) | (bannerBits & 0x38) << 2);
        element->data[3] = static_cast<uint8_t>(((colours >> 8) & 0x1F) | (bannerBits & 0x07) << 5);
        element->SetPreview(ghost);
        MapInvalidateTile(px, py);
        // Added whether or not the object is animated; LargeSceneryAnimate tests that flag.
        MapAnimationAdd(px, py, zLow, kMapAnimationLargeScenery);
        // A preview's sign opens no sign window.
        if (piece == 0 && banner != kBannerNone && !ghost) {
            g_pLastPlacedSign = element;
            g_bLastPlacedSignType = kPendingSignLargeScenery;
        }
    }

    if (apply) {
        if (banner != kBannerNone) {
            BannerRecord& record = g_aBanners[banner];
            // This is the field LargeSceneryRemove sets to kBannerFree to give the record back.
            record.objectSlot = 0;
            record.flags |= kBannerFlagLargeScenery;
            record.tileX = static_cast<uint8_t>(x / kMapTileUnits);
            record.tileY = static_cast<uint8_t>(y / kMapTileUnits);
            const auto ride = static_cast<uint8_t>(RideFindNearest(x, y, base));
            if (ride != kSceneryNoRide) {
                // A ride found near the sign is kept in the colour field, and the flag marks it as
                // such.
                record.colour = ride;
                record.flags |= kBannerFlagRideName;
            }
        }
        // The loop left tile at the last piece, so the first is read again to find its place.
        LargeSceneryPiece(*object, 0, &tile);
        int32_t px = 0;
        int32_t py = 0;
        LargeSceneryRotate(tile.x, tile.y, direction, &px, &py);
        g_pSceneryLastPlaced = FindPiece(x + px, y + py, (base + tile.z) / 8, direction, slot, 0, ghost);
    }
    *cost = LandCommandCost(object->price * 10 + g_SceneryClearing.cost);
}

// ---- Removing -----------------------------------------------------------------------------------

void LargeSceneryRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t baseHeight, int32_t piece,
                        int32_t direction, int32_t, int32_t* cost, int32_t*, int32_t*)
{
    if (!SceneryRemovalBegins(x, y, flags, baseHeight, cost))
        return;
    const bool ghost = (flags & kCommandFlagGhost) != 0;
    if (!MapIsOnGrid(x, y)) {
        g_uErrorMessageId = kTextIdNone;
        return;
    }
    x &= ~(kMapTileUnits - 1);
    y &= ~(kMapTileUnits - 1);
    const MapElement* found = MapTileFind(x, y, [&](const MapElement& e) {
        return IsLargeScenery(e) && e.baseHeight == baseHeight && e.GetDirection() == (direction & 3)
               && LargeSceneryPieceOf(e) == piece && e.IsPreview() == ghost;
    });
    // Set ahead of the search, so a piece that is not there fails without a particular message.
    g_uErrorMessageId = kTextIdNone;
    if (found == nullptr)
        return;
    // A copy, because removing elements changes the store found points into, while the second walk
    // still needs the slot, direction and piece.
    const MapElement given = *found;
    const int slot = LargeScenerySlot(given);
    // The first walk only checks. One missing piece, or one on land that may not be built on,
    // refuses the command while the item is still whole. Ghosts skip the land test.
    const bool allFound = ForEachPiece(x, y, given, [&](int32_t px, int32_t py, int base, int i) {
        if (!IsScenarioEditor() && !ghost && !LandCanBuildAt(px, py, base * 8))
            return false;
        return FindPiece(px, py, base, given.GetDirection(), slot, i, ghost) != nullptr;
    });
    if (!allFound)
        return;
    const LargeSceneryObjectData* object = LargeSceneryObjectOf(slot);
    if (flags & kCommandFlagApply) {
        if (object != nullptr && object->HasText()) {
            const uint8_t banner = LargeSceneryBanner(given);
            if (banner < kBannerCapacity) {
                // The sign's window is closed while its banner record is still in use; only then
                // are the record and its text given up.
                HudBridgeCloseInfoForItem(g_pHudBridgeHandle, banner << 8 | kSubjectSign);
                g_aBanners[banner].objectSlot = kBannerFree;
                UserStringFree(g_aBanners[banner].textId);
            }
        }
        ForEachPiece(x, y, given, [&](int32_t px, int32_t py, int base, int i) {
            MapElement* e = FindPiece(px, py, base, given.GetDirection(), slot, i, ghost);
            if (e != nullptr) {
                // The redraw covers 72 units up from the piece's base and is asked for before the
                // element goes.
                MapInvalidateTileHeights(px, py, base * 8, base * 8 + 72, ZoomFilter::Zoom0Or1);
                MapElementRemove(e);
            }
            return true;
        });
    }
    *cost = LandCommandCost((object != nullptr ? object->removalPrice : 0) * 10);
}

// ---- Colours and highlighting -------------------------------------------------------------------

bool LargeScenerySetColours(int32_t x, int32_t y, MapElement* element, uint8_t colour1, uint8_t colour2)
{
    if (element == nullptr || element->IsPreview())
        return false;
    const MapElement given = *element;
    const int slot = LargeScenerySlot(given);
    // Checks all pieces before the second walk paints any, so an item never ends up in mixed
    // colours.
    const bool allFound = ForEachPiece(x, y, given, [&](int32_t px, int32_t py, int base, int i) {
        if (!IsScenarioEditor() && !LandCanBuildAt(px, py, base * 8))
            return false;
        return FindPiece(px, py, base, given.GetDirection(), slot, i, false) != nullptr;
    });
    if (!allFound)
        return false;
    ForEachPiece(x, y, given, [&](int32_t px, int32_t py, int base, int i) {
        // Used without a null test: the first walk found this very piece and nothing has changed
        // the map since.
        MapElement* e = FindPiece(px, py, base, given.GetDirection(), slot, i, false);
        // 255 keeps the present colour. The mask 0xE0 preserves the banner bits above it, without
        // which the sign would lose its record.
        if (colour1 != 255)
            e->data[2] = static_cast<uint8_t>((e->data[2] & 0xE0) | (colour1 & 0x1F));
        if (colour2 != 255)
            e->data[3] = static_cast<uint8_t>((e->data[3] & 0xE0) | (colour2 & 0x1F));
        MapInvalidateTile(px, py);
        return true;
    });
    return true;
}

MapElement* LargeSceneryFindFirstPiece(int32_t x, int32_t y, MapElement* element)
{
    if (element == nullptr || !IsLargeScenery(*element))
        return nullptr;
    const MapElement given = *element;
    MapElement* first = nullptr;
    // Piece 0 is visited first and the visit then returns false, so the walk ends there. Its
    // result says nothing here; first stays null if the piece is missing.
    ForEachPiece(x, y, given, [&](int32_t px, int32_t py, int base, int i) {
        if (i == 0)
            first = FindPiece(px, py, base, given.GetDirection(), LargeScenerySlot(given), 0, given.IsPreview());
        return false;
    });
    return first;
}

void LargeSceneryHighlight(MapElement* element, int32_t x, int32_t y, bool append)
{
    PaintHighlightList& list = g_PaintHighlight;
    // Appending keeps both the entries and the mode already set. Without it the list is emptied
    // even for a null element, which clears the highlight.
    if (!append) {
        list.count = 0;
        list.mode = kHighlightModeLargeScenery;
    }
    if (element == nullptr || !IsLargeScenery(*element))
        return;
    const MapElement given = *element;
    ForEachPiece(x, y, given, [&](int32_t px, int32_t py, int base, int i) {
        MapElement* e = FindPiece(px, py, base, given.GetDirection(), LargeScenerySlot(given), i, given.IsPreview());
        // Pieces beyond the list's capacity are left out. The entries point into the map's
        // elements and are not copies.
        if (e != nullptr && list.count < kPaintHighlightCapacity)
            list.apElements[list.count++] = e;
        return true;
    });
}

// ---- Animation ------------------------------------------------------------------------------------

int LargeSceneryAnimate(int32_t x, int32_t y, int32_t baseHeight)
{
    // The object's flag is part of the match, so a piece at the same height that is not animated
    // does not hide an animated one.
    const MapElement* found = MapTileFind(x, y, [baseHeight](const MapElement& e) {
        if (!IsLargeScenery(e) || e.baseHeight != baseHeight)
            return false;
        const LargeSceneryObjectData* object = LargeSceneryObjectOf(LargeScenerySlot(e));
        return object != nullptr && (object->flags & kLargeSceneryFlagAnimated) != 0;
    });
    if (found == nullptr)
        return 0;
    // Only the 16 units above the base are redrawn, at the two zoom levels named.
    MapInvalidateTileHeights(x, y, baseHeight * 8, baseHeight * 8 + 16, ZoomFilter::Zoom0Or1);
    return 1;
}
