// Banners: the record table, the place and remove commands, colours and the
// tile animation. Their painter is draw/banner_paint.cpp.
//
// Index: the table; the banner objects; finding banners; commands; colour and
// removal above paths; animation.
#include "core/world/banner.h"

#include <cstring>

#include "core/base/game_clock.h"
#include "core/base/hud_bridge.h"
#include "core/base/invalidate.h"
#include "core/park/finance.h"
#include "core/park_state.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "core/world/land.h"
#include "core/world/land_internal.h"
#include "core/world/map.h"

// Keeps a banner as two linked halves: a map element whose data[0] holds the index of a record in
// g_aBanners. Placing claims the record first, then inserts the element and fills both; removing
// finds the element, reads the price through its record and frees both. The two commands write the
// failure value to the cost at the start, so an early return is a refusal, and they change map and
// table only under kCommandFlagApply. Clearing above a path goes through the remove command, so
// its pause and land checks apply there too.
BannerObject g_aBannerObjects[kBannerObjectSlots] = {};
MapElement* g_pLastPlacedSign = nullptr;
uint8_t g_bLastPlacedSignType = 0;

namespace {
// Low byte of the key that BannerRemove passes to the HUD; the record index sits above it, so
// record 3 gives 0x305.
constexpr uint8_t kSubjectBanner = 5;

bool IsBanner(const MapElement& element)
{
    return element.GetType() == MapElementType::Banner;
}

} // namespace

// ---- The table ------------------------------------------------------------------------------

void BannerTableReset()
{
    // Only the slot marks a record as free. The other fields keep their old values until
    // BannerAllocate fills the record again.
    for (BannerRecord& banner : g_aBanners)
        banner.objectSlot = kBannerFree;
}

uint8_t BannerAllocate(GameCommandFlags flags)
{
    for (size_t i = 0; i < kBannerCapacity; ++i) {
        BannerRecord& banner = g_aBanners[i];
        if (banner.objectSlot != kBannerFree)
            continue;
        // Without the apply flag nothing is claimed, so a price query gets an index but leaves the
        // record free, and the next call can return the same one.
        if ((flags & kCommandFlagApply) != 0) {
            // Any slot other than kBannerFree claims the record; BannerPlace overwrites this 0
            // with the real object slot.
            banner.objectSlot = 0;
            banner.flags = 0;
            banner.textId = kTextBannerDefaultName;
            banner.colour = kBannerNewColour;
            banner.textColour = kBannerNewColour;
        }
        // The cast loses nothing: indexes end at 249, which also keeps them apart from
        // kBannerNone.
        return static_cast<uint8_t>(i);
    }
    return kBannerNone;
}

// ---- The banner objects ------------------------------------------------------------------------

bool BannerObjectIsValid(const BannerObject& object)
{
    return object.price > 0;
}

// ---- Commands ----------------------------------------------------------------------------------

void BannerPlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t slot, int32_t edge, int32_t colour,
                 int32_t* cost, int32_t*, int32_t*)
{
    g_bExpenditureCategory = kExpenditureLandscaping;
    LandSetCommandPosition(x + 16, y + 16, z + 32);
    *cost = g_iMoneyFail;
    if (g_bGamePaused != 0) {
        g_uErrorMessageId = kTextLandGamePaused;
        return;
    }
    // The map's own size: nothing may stand on the edge ring or beyond it.
    if (x < kMapTileUnits || y < kMapTileUnits || x >= g_uMapSizeUnits || y >= g_uMapSizeUnits) {
        g_uErrorMessageId = kTextLandOffMap;
        return;
    }
    // The slot later indexes g_aBannerObjects and is stored in a byte, so it must be in range
    // before either use.
    if (slot < 0 || slot >= kBannerObjectSlots || z < 0) {
        g_uErrorMessageId = kTextIdNone;
        return;
    }
    // Rounds down to the tile's corner, so x = 100 becomes 96 with 32-unit tiles. The range test
    // above has already run on the unrounded values.
    x &= ~(kMapTileUnits - 1);
    y &= ~(kMapTileUnits - 1);
    edge &= 3;

    bool onPath = false;
    bool taken = false;
    // One pass over the tile answers both questions. For z = 112 the path may have base 14 or 12
    // and must have the bit of this edge set in data[2]; a banner with base 14 or 16 on the same
    // edge makes the place taken.
    LandForEachElement(x, y, [&](MapElement& element) {
        if (element.GetType() == MapElementType::Footpath
            && (element.baseHeight == z / 8 || element.baseHeight == (z - 16) / 8)
            && (element.data[2] & (1 << edge)) != 0)
            onPath = true;
        if (IsBanner(element) && (element.baseHeight == z / 8 || element.baseHeight == (z + 16) / 8)
            && BannerEdge(element) == edge)
            taken = true;
    });
    if (!onPath) {
        g_uErrorMessageId = kTextBannerNoPath;
        return;
    }
    if (!IsScenarioEditor() && !LandCanBuildAt(x, y, z))
        return;
    if (taken) {
        g_uErrorMessageId = kTextBannerAlreadyHere;
        return;
    }
    // The record is claimed before the element exists because the element has to store its index.
    // From here on, a failure under the apply flag must release it.
    const uint8_t index = BannerAllocate(flags);
    if (index == kBannerNone)
        return;

    if ((flags & kCommandFlagApply) != 0) {
        // The banner's base lies two height units above z / 8: z = 112 gives base 16 and clearance
        // height 18. BannerRemove and BannerAnimate expect this base, not z.
        const int base = (z + 16) / 8;
        const bool ghost = (flags & kCommandFlagGhost) != 0;
        MapElement* element = MapElementInsert(x, y, base, ghost ? kMapElementFlagPreview : 0);
        if (element == nullptr) {
            // The store is full: give the record back and fail like any refusal.
            g_aBanners[index].objectSlot = kBannerFree;
            g_uErrorMessageId = kTextIdNone;
            return;
        }
        // IsBanner goes by the type in this byte, so the searches in this code find the element
        // only once it is set.
        element->typeAndDirection = kBannerElementByte0;
        element->clearanceHeight = static_cast<uint8_t>(base + kBannerElementHeight);
        // BannerRemove and BannerSetColour get back to the record through data[0], and BannerEdge
        // reads the edge from data[1].
        element->data[0] = index;
        element->data[1] = static_cast<uint8_t>(edge);
        element->data[2] = 255;
        element->data[3] = 0;
        BannerRecord& banner = g_aBanners[index];
        // Replaces the placeholder slot and colour from BannerAllocate; the default text, text
        // colour and cleared flags stay.
        banner.objectSlot = static_cast<uint8_t>(slot);
        banner.colour = static_cast<uint8_t>(colour);
        banner.tileX = static_cast<uint8_t>(x / kMapTileUnits);
        banner.tileY = static_cast<uint8_t>(y / kMapTileUnits);
        MapInvalidateTile(x, y);
        MapAnimationAdd(x, y, base, kBannerAnimationKind);
        g_pLastPlacedSign = element;
        g_bLastPlacedSignType = kBannerElementByte0;
    }
    *cost = LandCommandCost(g_aBannerObjects[slot].price);
}

void BannerRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t baseHeight, int32_t edge, int32_t, int32_t,
                  int32_t* cost, int32_t*, int32_t*)
{
    g_bExpenditureCategory = kExpenditureLandscaping;
    LandSetCommandPosition(x + 16, y + 16, baseHeight * 8 + 16);
    *cost = g_iMoneyFail;
    const bool ghost = (flags & kCommandFlagGhost) != 0;
    // Previews skip the pause and land checks, so a tool can take its ghost away even while the
    // game is paused.
    if (!ghost) {
        if (g_bGamePaused != 0) {
            g_uErrorMessageId = kTextLandGamePaused;
            return;
        }
        // Undoes the offset added on placing: base 16 gives 16 * 8 - 16 = 112, the z that
        // BannerPlace checked.
        if (!IsScenarioEditor() && !LandCanBuildAt(x, y, baseHeight * 8 - 16))
            return;
    }
    // The edge clearing removes banners from the edge ring too, so only the
    // grid bounds the tile here.
    if (!MapIsOnGrid(x, y)) {
        g_uErrorMessageId = kTextLandOffMap;
        return;
    }
    x &= ~(kMapTileUnits - 1);
    y &= ~(kMapTileUnits - 1);
    // The preview state must match the ghost flag, so removing a ghost never takes a real banner
    // on the same edge, nor the other way round.
    MapElement* found = MapTileFind(x, y, [&](const MapElement& element) {
        return IsBanner(element) && element.baseHeight == baseHeight && BannerEdge(element) == (edge & 3)
               && element.IsPreview() == ghost;
    });
    if (found == nullptr)
        return;

    const uint8_t index = found->data[0];
    // The price has to be read before the record is freed below, since the object is reached
    // through its slot. An index or slot past its table gives a price of 0 and so no refund.
    const BannerObject* object = index < kBannerCapacity ? BannerObjectOf(g_aBanners[index].objectSlot) : nullptr;
    const int32_t price = object != nullptr ? object->price : 0;
    if ((flags & kCommandFlagApply) != 0) {
        if (index < kBannerCapacity) {
            HudBridgeCloseInfoForItem(g_pHudBridgeHandle, index << 8 | kSubjectBanner);
            // Freeing changes only the slot, so textId is still there for UserStringFree on the
            // next line.
            g_aBanners[index].objectSlot = kBannerFree;
            UserStringFree(g_aBanners[index].textId);
        }
        MapInvalidateTileHeights(x, y, baseHeight * 8, baseHeight * 8 + 72, ZoomFilter::Any);
        // Comes last because found points into the element store and must not be used after the
        // removal.
        MapElementRemove(found);
    }
    // A removed banner refunds three quarters of its price.
    *cost = LandCommandCost(-(price * 3 / 4));
}

// ---- Colour and removal above paths ----------------------------------------------------------

int BannerSetColour(int32_t x, int32_t y, MapElement* element, uint8_t colour)
{
    if (element == nullptr)
        return 0;
    const uint8_t index = element->data[0];
    // Colour 255 leaves the record as it is, and so does an object without the colour flag. The
    // tile is redrawn and 1 returned in these cases too.
    if (colour != 255 && index < kBannerCapacity) {
        const BannerObject* object = BannerObjectOf(g_aBanners[index].objectSlot);
        if (object != nullptr && (object->flags & kBannerObjectFlagColour) != 0)
            g_aBanners[index].colour = colour;
    }
    MapInvalidateTileHeights(x, y, element->BaseZ(), element->BaseZ() + 36, ZoomFilter::Any);
    return 1;
}

void BannersRemoveAbovePath(MapElement* pathElement, int32_t x, int32_t y)
{
    MapElement* first = MapGetFirstElement(x, y);
    const int count = MapTileElementCount(first);
    // Refuses an element outside this tile's run, for which the index below would be meaningless.
    if (pathElement < first || pathElement >= first + count)
        return;
    // The position is kept as an index and the run is fetched again on each pass, because a
    // removal changes the run that a pointer would refer to.
    int index = static_cast<int>(pathElement - first);
    for (;;) {
        first = MapGetFirstElement(x, y);
        const int length = MapTileElementCount(first);
        // In a run of path, banner, banner, path the index stays 0 while both banners go, as each
        // removal brings the next element to index 1. The second path then ends the walk, so
        // banners after it stay.
        if (index + 1 >= length)
            return;
        const MapElement& next = first[index + 1];
        if (next.GetType() == MapElementType::Footpath)
            return;
        if (!IsBanner(next)) {
            ++index;
            continue;
        }
        GameCommandExecute(kCommandRemoveBanner, x, y, kCommandFlagApply, next.baseHeight, BannerEdge(next), 0, 0);
        // A banner its command left in place (a preview, or land the park may
        // not build on) is stepped over instead of tried again forever.
        if (MapTileElementCount(MapGetFirstElement(x, y)) >= length)
            ++index;
    }
}

// ---- Animation ----------------------------------------------------------------------

int BannerAnimate(int32_t x, int32_t y, int32_t baseHeight)
{
    const auto isBannerAtHeight = [baseHeight](const MapElement& element) {
        return IsBanner(element) && element.baseHeight == baseHeight;
    };
    // Any edge will do: one banner at this height is enough to redraw the tile. A result of 0
    // tells the caller that none is there.
    if (MapTileFind(x, y, isBannerAtHeight) == nullptr)
        return 0;
    MapInvalidateTileHeights(x, y, baseHeight * 8, baseHeight * 8 + 16, ZoomFilter::Any);
    return 1;
}
