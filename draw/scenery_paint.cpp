// The small scenery painter: the item with its colours, withering and glass,
// its animation layers (cycles, clock hands, frame lists), support blocks
// under raised items and the tile's support heights; and the object preview.
#include "core/base/game_clock.h"
#include "core/world/map.h"
#include "core/world/scenery.h"
#include "draw/draw_target.h"
#include "draw/element_paint.h"
#include "draw/paint_session.h"
#include "draw/sprite.h"
#include "draw/supports.h"

namespace {

// Being non-zero, this word makes InColour drop the item's own colours and keep just the image
// index.
constexpr uint32_t kColourUnselected = 0x21700000; // design capture: scenery outside the selection
constexpr uint32_t kGlassBlend = 0x40000000;       // see-through through a palette map
constexpr uint32_t kGlassMapFirst = 115;
constexpr uint16_t kHighlightModeSmallScenery = 0x10;
// From zoom shift 2 on, the animation layers are left out, unless the item has nothing but layers.
constexpr uint8_t kLayerZoomLimit = 2;
// Both ages are compared with a strict greater-than, so 40 still looks fresh and 55 still looks
// withered.
constexpr uint8_t kAgeWithered = 40;
constexpr uint8_t kAgeDead = 55;

// Centres of the quadrants from the tile's corner.
constexpr int16_t kQuadrantCentres[4][2] = {{7, 7}, {7, 23}, {23, 23}, {23, 7}};
// The support segments a quarter item covers, by its turned quadrant.
constexpr int kQuadrantSegments[4][3] = {{0, 5, 6}, {2, 6, 8}, {3, 7, 8}, {1, 5, 7}};

// The painter passes x and y both as the image offset and as the start of the sorting box, so
// changing them moves the picture as well.
struct ItemBox {
    int16_t x, y;       // image offset and box start
    int16_t lengthX, lengthY;
};

// Full tile is tested first, and three-quarter wins over solid. Only full-tile items ignore the
// quadrant, and only three-quarter boxes depend on d.
ItemBox BoxOf(uint32_t flags, int d, int quadrant)
{
    if (flags & kSmallSceneryFullTile) {
        if (flags & kSmallSceneryThreeQuarter) {
            constexpr ItemBox kBoxes[4] = {{3, 3, 12, 26}, {3, 17, 26, 12}, {17, 3, 12, 26}, {3, 3, 26, 12}};
            return kBoxes[d & 3];
        }
        if (flags & kSmallScenerySolid)
            return (flags & kSmallSceneryRemovesWalls) ? ItemBox{1, 1, 30, 30} : ItemBox{3, 3, 26, 26};
        // A full-tile item that is neither three-quarter nor solid gets a thin 2 x 2 box in the
        // middle of the tile.
        return {15, 15, 2, 2};
    }
    // The quadrant is stored relative to the map, so the view rotation is added: quadrant 3 at
    // rotation 2 gives 5 & 3 = 1, the centre (7, 23).
    const int turned = (quadrant + g_uViewRotation) & 3;
    return {kQuadrantCentres[turned][0], kQuadrantCentres[turned][1], 2, 2};
}

// The image of a layer in the colour word m (0: the item's own colours).
uint32_t InColour(uint32_t image, uint32_t m) { return m != 0 ? (m | ImageIdIndex(image)) : image; }

// Overwrites whatever height the segments had, unlike the general slot in SmallSceneryPaint, which
// can only be raised.
void SetSegments(const int* segments, int count, uint16_t height)
{
    for (int i = 0; i < count; ++i) {
        g_aSupportSlots[segments[i]].height = height;
        g_aSupportSlots[segments[i]].slope = kSupportSlopeFlat;
    }
}

} // namespace

// Gives the offset SmallSceneryPaint uses, through the same BoxOf, so both stay in step. For
// quarter items the answer changes with g_uViewRotation.
void SmallSceneryImageAnchor(uint32_t flags, int direction, int quadrant, int16_t* x, int16_t* y)
{
    const ItemBox box = BoxOf(flags, direction, quadrant);
    *x = box.x;
    *y = box.y;
}

// The dial has 48 hand positions, four per hour and twelve per quarter turn, in images 68 to 115.
// The minute term rounds to the nearest quarter hour: 9 minutes give 0, 10 give 1, and 55 give 4,
// the next hour. For d = 1 at 15:30, c = 12 + 60 + 2 - 48 = 26, image 94.
uint32_t SmallSceneryClockHourImage(int d, int hour, int minute)
{
    int c = 12 * d + (hour < 12 ? 48 : 0) + 4 * hour + (17 * minute + 102) / 256 - 48;
    // With hours 0 to 23 and d 0 to 3, c is at most 84, so one subtraction is enough.
    if (c > 47)
        c -= 48;
    return static_cast<uint32_t>(68 + c);
}

// Sixty positions in images 8 to 67, with 15 positions per quarter turn. For d = 1 and minute 50,
// k = 65 wraps to position 5, image 13.
uint32_t SmallSceneryClockMinuteImage(int d, int minute)
{
    const int k = minute + 15 * d;
    return static_cast<uint32_t>(k < 60 ? k - 52 + 60 : k - 52);
}

void SmallSceneryPaint(const MapElement* element, int d, int z)
{
    // Without an object nothing is changed: neither the interaction record nor the support heights
    // are touched.
    const SmallSceneryObjectData* object = SmallSceneryObjectOf(SmallScenerySlot(*element));
    if (object == nullptr)
        return;
    const uint32_t flags = object->Flags();
    const uint32_t base = object->ImageBase();
    const bool ghost = element->IsPreview();
    g_PaintSession.interaction = {static_cast<uint8_t>(kInteractionSmallScenery | (ghost ? kInteractionGhost : 0)),
                                  g_PaintSession.mapX, g_PaintSession.mapY, const_cast<MapElement*>(element)};

    // One word recolours every part of the item. The design capture wins over the ghost, and the
    // ghost over the highlight; 0 keeps the item's own colours.
    uint32_t m = 0;
    if (g_bPaintMode & kPaintModeDesignCapture)
        m = kColourUnselected;
    else if (ghost)
        m = PaintGhostColour();
    else if ((g_PaintHighlight.mode & kHighlightModeSmallScenery) && PaintHighlightContains(element))
        m = PaintHighlightColourWord();

    const ItemBox box = BoxOf(flags, d, SmallSceneryQuadrant(*element));
    // Heights from 4 to 132 give a box 4 lower, so 40 becomes 36. Any other height falls back to
    // 128.
    const int16_t boxHeight = static_cast<int16_t>(object->height >= 4 && object->height <= 132 ? object->height - 4 : 128);

    uint32_t image = base + static_cast<uint32_t>(d);
    // Each age stage has four images, one per direction. The two tests add up: at age 60 and d = 2
    // the image is base + 10, at age 50 it is base + 6.
    if (flags & kSmallSceneryWithers) {
        if (SmallSceneryAgeOf(*element) > kAgeWithered)
            image += 4;
        if (SmallSceneryAgeOf(*element) > kAgeDead)
            image += 4;
    }
    uint32_t colours = 0;
    if (flags & kSmallSceneryPrimaryColour) {
        colours = (flags & kSmallScenerySecondaryColour)
                      ? ImageIdWithColours(0, SmallSceneryPrimary(*element), SmallScenerySecondary(*element))
                      : ImageIdWithPrimary(0, SmallSceneryPrimary(*element));
    }
    const uint16_t uz = static_cast<uint16_t>(z);
    if (!(flags & kSmallSceneryLayersOnly))
        PaintAddImageWithBox(InColour(image | colours, m), uz, box.x, box.y, box.lengthX, box.lengthY, boxHeight,
                             box.x, box.y, 0);
    // The glass is a second image over the frame, four further on, with the primary colour
    // choosing the palette map. It is skipped when m is set, as a recoloured item is drawn without
    // the blend.
    if ((flags & kSmallSceneryGlass) && m == 0) {
        const uint32_t glass = (image + 4) | (kGlassMapFirst + SmallSceneryPrimary(*element)) << kImagePrimaryShift | kGlassBlend;
        PaintAddImageAsChild(glass, uz, box.x, box.y, box.lengthX, box.lengthY, boxHeight, box.x, box.y, 0);
    }

    // With no draw target the item counts as zoomed in.
    const bool zoomedIn = g_pDrawTarget == nullptr || g_pDrawTarget->zoomShift < kLayerZoomLimit;
    // Layers-only items pass at any zoom, since they have no base image to stand in for them.
    if ((flags & kSmallSceneryAnimated) && ((flags & kSmallSceneryLayersOnly) || zoomedIn)) {
        const int16_t layerHeight = static_cast<int16_t>(boxHeight - 1);
        const uint32_t t = g_PaintSession.tickCounter;
        // Children hang on the image added before them instead of getting a sorting place of their
        // own, so the base image has to be added first.
        auto child = [&](uint32_t layer) {
            PaintAddImageAsChild(InColour(layer, m), uz, box.x, box.y, box.lengthX, box.lengthY, layerHeight, box.x,
                                 box.y, 0);
        };
        // Sixteen images, two ticks each, so the loop takes 32 ticks: t = 37 gives 18 % 16 = 2,
        // image base + 6.
        if (flags & kSmallSceneryAnimCycle)
            child(base + 4 + (t / 2) % 16);
        // Two loops run in step around a still image that depends on the direction. At t = 10 the
        // moving images are base + 13 and base + 29.
        if (flags & kSmallSceneryAnimLayers) {
            child(base + 8 + (t / 2) % 16);
            child(base + static_cast<uint32_t>(d) + 4);
            child(base + 24 + (t / 2) % 16);
        }
        if (flags & kSmallSceneryClock) {
            child(base + SmallSceneryClockHourImage(d, g_uClockHour, g_uClockMinute));
            child(base + SmallSceneryClockMinuteImage(d, g_uClockMinute));
        }
        const uint32_t tileX = static_cast<uint16_t>(g_PaintSession.mapX);
        const uint32_t tileY = static_cast<uint16_t>(g_PaintSession.mapY);
        // The tile position shifts the phase so that neighbours don't move together: 32 map units
        // further along one axis is 8 ticks, or two frames.
        if (flags & kSmallSceneryAnimPhased)
            child(base + ((t + tileX / 4 + tileY / 4) / 4) % 16);
        // The shifted and masked clock picks an entry of the frame list. With shift 2 and mask 7,
        // v = 45 gives 11 & 7 = 3. The entry then counts in sets of four images, one per
        // direction.
        if (flags & kSmallSceneryFrameList) {
            uint32_t v = t;
            // The quadrant adds 4 ticks per step, so equal items sharing a tile also run out of
            // phase.
            if (!(flags & kSmallSceneryFrameUnphased))
                v += tileX / 4 + tileY / 4 + 4u * SmallSceneryQuadrant(*element);
            const uint32_t p = object->frameMask & (v >> object->frameShift);
            const uint32_t frame = SmallSceneryFrame(*object, static_cast<int>(p));
            uint32_t layer = base + static_cast<uint32_t>(d) + 4 * frame;
            if (flags & (kSmallSceneryFrameOffset4 | kSmallSceneryLayersOnly))
                layer += 4;
            // The colours are applied here because the layers-only branch bypasses child. When m
            // is 0, the second InColour inside child passes the word through unchanged.
            layer = InColour(layer | colours, m);
            // A layers-only item has no base image to hang on, so its layer gets a sorting box
            // itself.
            if (flags & kSmallSceneryLayersOnly)
                PaintAddImageWithBox(layer, uz, box.x, box.y, box.lengthX, box.lengthY, layerHeight, box.x, box.y, 0);
            else
                child(layer);
        }
    }

    if (SmallSceneryIsRaised(*element) && !(flags & kSmallSceneryNoSupports)) {
        // Support blocks are 16 units high. An item at z = 40 has its blocks counted from 32, with
        // the half block piece filling the other 8.
        const bool whole = (z & 15) == 0;
        const uint32_t colour = m != 0 ? m
                                       : ImageIdWithPrimary(0, (flags & kSmallScenerySupportsColoured)
                                                                   ? SmallSceneryPrimary(*element)
                                                                   : 0);
        PaintSupportBlocksAboveBase(static_cast<uint16_t>(z & ~15), static_cast<uint32_t>(d & 1), colour,
                                    whole ? 0 : kSupportTopPieceHalfBlock);
    }

    const int top = z + object->height;
    // Rounds the top up to a multiple of 8: 37 becomes 40. The slot is shared by the whole tile,
    // so a lower item must not reduce a height already set.
    const uint16_t general = static_cast<uint16_t>((top + 7) & ~7);
    if (g_aSupportSlots[kSupportSlotGeneral].height < general) {
        g_aSupportSlots[kSupportSlotGeneral].height = general;
        g_aSupportSlots[kSupportSlotGeneral].slope = kSupportSlopeFlat;
    }
    const bool full = (flags & kSmallSceneryFullTile) != 0;
    const bool solid = (flags & kSmallScenerySolid) != 0;
    const int* quarter = kQuadrantSegments[(SmallSceneryQuadrant(*element) + g_uViewRotation) & 3];
    constexpr int kCentre[1] = {4};
    constexpr int kAround[8] = {0, 1, 2, 3, 5, 6, 7, 8};
    // Items with this flag offer their exact, unrounded top to supports; the others block the
    // segments they cover. A quarter item that isn't solid leaves the segments alone, unless it
    // blocks the centre.
    if (flags & kSmallScenerySetsSegments) {
        const uint16_t height = static_cast<uint16_t>(top);
        if (full) {
            SetSegments(kCentre, 1, height);
            if (solid)
                SetSegments(kAround, 8, kSupportHeightNone);
        } else if (solid) {
            SetSegments(quarter, 3, height);
        }
    } else {
        // The centre flag makes a solid quarter item block all nine segments, not just its own
        // three.
        if (full || (flags & kSmallSceneryBlocksCentre)) {
            SetSegments(kCentre, 1, kSupportHeightNone);
            if (solid)
                SetSegments(kAround, 8, kSupportHeightNone);
        } else if (solid) {
            SetSegments(quarter, 3, kSupportHeightNone);
        }
    }
}

// There is no placed element to ask, so the colours are fixed and the image is that of direction
// 0. With height 40 and y = 0, a full solid item is drawn at 20 and any other at 32.
void SmallSceneryPaintObjectPreview(DrawTarget* target, const SmallSceneryObjectData& object, int y)
{
    const uint32_t flags = object.Flags();
    const uint32_t base = object.ImageBase();
    const bool fullSolid = (flags & kSmallSceneryFullTile) && (flags & kSmallScenerySolid);
    const int32_t top = (fullSolid ? 10 : 22) + object.height / 4 + y;
    uint32_t image = base;
    if (flags & kSmallSceneryPrimaryColour)
        image |= (flags & kSmallScenerySecondaryColour) ? 0xB2D00000 : 0x20D00000;
    SpriteDraw(target, image, 0, top);
    // Glass and overlay share the image at base + 4 and must be drawn after the base image, at the
    // same spot, to lie on top of it.
    if (flags & kSmallSceneryGlass)
        SpriteDraw(target, (base + 4) | 0x44680000, 0, top);
    if (flags & kSmallSceneryPreviewOverlay)
        SpriteDraw(target, base + 4, 0, top);
}

void SceneryGroupPaintObjectPreview(DrawTarget* target, uint32_t image, int x, int y)
{
    SpriteDraw(target, image | 0x20600000, x - 15, y - 13);
}
