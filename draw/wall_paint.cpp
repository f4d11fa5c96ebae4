// The wall painter: plain, sloped and glass walls, doors (also across a
// ride's track) and the scrolling text of sign walls; the text of any sign
// that keeps a banner record; and the wall object preview.
#include <cstring>

#include "core/park_state.h"
#include "core/text/glyphs.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "core/world/banner.h"
#include "core/world/map.h"
#include "core/world/walls.h"
#include "draw/draw_target.h"
#include "draw/element_paint.h"
#include "draw/paint_session.h"
#include "draw/sign_images.h"
#include "draw/sprite.h"
#include "draw/supports.h"

namespace {

constexpr uint32_t kColourUnselected = 0x21700000;
constexpr uint32_t kGlassBlend = 0x40000000;
// Added to the wall's first colour to form the value in the primary colour field of the glass
// image, so colour 3 gives 118.
constexpr uint32_t kGlassMapFirst = 115;
constexpr uint16_t kHighlightModeWalls = 0x20;
constexpr uint16_t kTextSign = 1778;
constexpr uint8_t kBannerFlagRideName = 0x04;
constexpr uint8_t kSignStyleBack = 0x80;
constexpr uint8_t kSignArgStyle = 7;

// One row of painting data for a wall edge as seen after view rotation. The same offsets, lengths
// and box serve the plain wall, its glass, its sign text and a door that is not across track.
struct WallImagePlace {
    uint8_t index[3];          // image index when byte 0 bit 7 / bit 6 / neither is set
    bool secondSet;            // +6 with kWallFlagSecondSet
    int16_t offsetX, offsetY;
    int16_t lengthX, lengthY;
    int16_t boxX, boxY;
};
// Indexed by the view edge. Edge 1 picks image 2 for slope bit 7, 4 for bit 6 and 0 when level; a
// wall with the second set then uses 8, 10 and 6 there. Edges 0 and 3 ignore that flag.
constexpr WallImagePlace kWallPlaces[4] = {
    {{3, 5, 1}, false, 0, 0, 1, 28, 1, 1},   // view edge 0
    {{2, 4, 0}, true, 1, 31, 29, 1, 2, 30},  // 1
    {{5, 3, 1}, true, 31, 0, 1, 29, 30, 2},  // 2
    {{4, 2, 0}, false, 2, 1, 28, 1, 1, 1},   // 3
};

// A door across track: the frame (G) and the leaf above it (G + 1), by view edge.
struct DoorPart {
    int16_t lengthX, lengthY, lengthZ; // lengthZ relative to w = height x 8 - 2 when wRelative
    int16_t boxX, boxY, boxZ;
};
struct DoorAcross {
    DoorPart frame;
    DoorPart leaf;
};
// z lengths and box heights hold w - 4 as -4 and w - 3 as -3.
constexpr DoorAcross kDoorsAcross[4] = {
    {{1, 3, -4, 1, 1, 1}, {1, 28, 4, 1, 1, -4}},
    {{3, 3, -4, 1, 30, 1}, {29, 3, 3, 1, 30, -3}},
    {{3, 3, -4, 30, 1, 1}, {3, 29, 3, 30, 1, -3}},
    {{3, 1, -4, 1, 1, 1}, {28, 1, 4, 1, 1, -4}},
};
// Resolves a table entry against w, the door height: a negative entry counts down from it and
// others are absolute. For an object of height 4, w is 30, so -4 becomes 26 while 3 stays 3.
int16_t DoorValue(int16_t v, int w) { return static_cast<int16_t>(v < 0 ? w + v : v); }

} // namespace

// Formats the banner's text, measures it in the sign font and asks for the scrolled image. A
// return of 0 means there is nothing to draw, and then the image is left untouched. The call also
// overwrites the global text arguments and font size.
int SignTextWidthAndImage(const BannerRecord& banner, uint8_t style, uint16_t scrollMode, uint32_t* image)
{
    TextFormatArgs args = {};
    // With this flag the banner's colour field is read as a ride index. An index at or beyond the
    // ride capacity falls back to the banner's own text.
    if ((banner.flags & kBannerFlagRideName) && banner.colour < kRideCapacity) {
        const RideRecord& ride = g_ParkState.park.rides[banner.colour];
        std::memcpy(args.bytes, &ride.name, sizeof ride.name);
        std::memcpy(args.bytes + 2, ride.nameArguments, sizeof ride.nameArguments);
    } else {
        std::memcpy(args.bytes, &banner.textId, sizeof banner.textId);
    }
    char text[kScrollingSignTextSize];
    TextFormatBanner(kTextSign, text, sizeof text, &args);
    // Written after the banner text is formatted, so the style byte takes no part in that
    // formatting but is in the global arguments before the image is prepared.
    args.bytes[kSignArgStyle] = style;
    g_aTextArgs = args;
    // Set before the measurement, so that the width belongs to the sign font.
    g_uTextFontSize = kFontSizeSign;
    const int width = TextGetWidth(text);
    if (width <= 0)
        return 0;
    // Advances one step every two ticks and wraps at the text width: at tick 230 and width 50 it
    // is 115 % 50 = 15. The width test above also keeps this from dividing by zero.
    const uint16_t position = static_cast<uint16_t>((g_PaintSession.tickCounter / 2) % static_cast<uint32_t>(width));
    *image = TextScrollingPrepare(text, kTextSign, position, static_cast<uint16_t>(scrollMode & 0xFF));
    return width;
}

// Paints one wall for the view edge v with its base at the given height. The steps run from
// support height and colours to the wall or door images, and last the sign text. A wall without an
// object paints nothing.
void WallPaint(const MapElement* element, int v, int height)
{
    const WallObjectData* object = WallObjectOf(WallSlot(*element));
    if (object == nullptr)
        return;
    const bool ghost = element->IsPreview();
    g_PaintSession.interaction = {static_cast<uint8_t>(kInteractionWall | (ghost ? kInteractionGhost : 0)),
                                  g_PaintSession.mapX, g_PaintSession.mapY, const_cast<MapElement*>(element)};
    // Rounds the top of the wall up to a multiple of 16: 50 becomes 64 and 48 stays 48. The
    // general support slot is only ever raised to it, so a taller element painted earlier keeps
    // its value.
    const uint16_t general = static_cast<uint16_t>((element->ClearanceZ() + 15) & ~15);
    if (g_aSupportSlots[kSupportSlotGeneral].height < general) {
        g_aSupportSlots[kSupportSlotGeneral].height = general;
        g_aSupportSlots[kSupportSlotGeneral].slope = kSupportSlopeFlat;
    }

    const uint8_t c1 = WallColour1(*element);
    const uint8_t c2 = WallColour2(*element);
    uint32_t colour = 0;
    uint8_t tertiary = 0;
    // The second and third colours count only when the primary flag is set; otherwise the colour
    // word stays 0.
    if (object->flags & kWallFlagPrimary) {
        colour = (object->flags & kWallFlagSecondary) ? ImageIdWithColours(0, c1, c2) : ImageIdWithPrimary(0, c1);
        if (object->flags & kWallFlagTertiary) {
            colour &= ~kImageFlagPrimary;
            // This byte is the third colour here, while the sign text below reads the same byte as
            // a banner index.
            tertiary = element->data[1];
        }
    }
    uint32_t base = object->ImageBase();
    // Eight frames lie two images apart, so tick 13 gives frame 5 and adds 10.
    if (object->flags2 & kWallFlag2Animated)
        base += (g_PaintSession.tickCounter & 7) * 2;

    // Besides replacing the colour word, a highlight drops the glass overlay and gives the sign
    // text style colour 1. Design capture wins over a ghost, and a ghost over the highlight.
    bool highlighted = false;
    if (g_bPaintMode & kPaintModeDesignCapture) {
        colour = kColourUnselected;
        highlighted = true;
    } else if (ghost) {
        colour = PaintGhostColour();
        highlighted = true;
    } else if ((g_PaintHighlight.mode & kHighlightModeWalls) && PaintHighlightContains(element)) {
        colour = PaintHighlightColourWord();
        highlighted = true;
    }

    // Keeps the edge within the four rows of the tables.
    v &= 3;
    const WallImagePlace& place = kWallPlaces[v];
    const uint16_t z = static_cast<uint16_t>(height);
    const int16_t boxHeight = static_cast<int16_t>(object->height * 8 - 1);
    // Must run directly after each image is added, because it writes to the last paint struct,
    // which the next image replaces. There may be none, hence the null test.
    auto lastGetsTertiary = [tertiary]() {
        if (g_pLastPaintStruct != nullptr)
            g_pLastPaintStruct->tertiaryColour = tertiary;
    };

    if (object->flags & kWallFlagDoor) {
        // The upper five bits of the byte choose the image offset for the door's position: 0x1A
        // gives entry 3.
        const uint32_t g = (base + kWallDoorImageOffsets[v][element->data[3] >> 3]) | colour;
        const int w = object->height * 8 - 2;
        if (!(element->data[3] & kWallDoorAcrossTrack)) {
            for (uint32_t part = 0; part < 2; ++part) {
                PaintAddImageWithBox(g + part, z, place.offsetX, place.offsetY, place.lengthX, place.lengthY,
                                     static_cast<int16_t>(w + 1), place.boxX, place.boxY, 1);
                lastGetsTertiary();
            }
        } else {
            const DoorAcross& door = kDoorsAcross[v];
            const DoorPart* parts[2] = {&door.frame, &door.leaf};
            for (uint32_t part = 0; part < 2; ++part) {
                const DoorPart& p = *parts[part];
                // For each edge the leaf's box z and z length add up to w. With w = 30, edge 0
                // gives 26 + 4 and edge 1 gives 27 + 3.
                PaintAddImageWithBox(g + part, z, place.offsetX, place.offsetY, p.lengthX, p.lengthY,
                                     DoorValue(p.lengthZ, w), p.boxX, p.boxY, DoorValue(p.boxZ, w));
                lastGetsTertiary();
            }
        }
    } else {
        // Bit 7 is tested first, so it decides if both slope bits are set.
        const uint8_t slope = element->typeAndDirection & kWallSlopeBits;
        uint32_t index = place.index[(slope & 0x80) ? 0 : (slope & 0x40) ? 1 : 2];
        if (place.secondSet && (object->flags & kWallFlagSecondSet))
            index += 6;
        const uint32_t image = base + index;
        PaintAddImageWithBox(image | colour, z, place.offsetX, place.offsetY, place.lengthX, place.lengthY, boxHeight,
                             place.boxX, place.boxY, 1);
        lastGetsTertiary();
        // The glass image lies six after the wall image chosen above and is attached as its child.
        if ((object->flags & kWallFlagGlass) && !highlighted) {
            const uint32_t glass = (image + 6) | (kGlassMapFirst + c1) << kImagePrimaryShift | kGlassBlend;
            PaintAddImageAsChild(glass, z, place.offsetX, place.offsetY, place.lengthX, place.lengthY, boxHeight,
                                 place.boxX, place.boxY, 1);
        }
    }

    // Text is painted on view edges 0 and 3 only; edge 3 gets the back style.
    if (!object->HasText() || (v != 0 && v != 3))
        return;
    const uint8_t banner = element->data[1];
    // The range test comes first because the index is used on the banner table.
    if (banner >= kBannerCapacity || g_aBanners[banner].objectSlot == kBannerFree)
        return;
    const uint8_t style = static_cast<uint8_t>((v == 3 ? kSignStyleBack : 0) | (highlighted ? 1 : c2));
    uint32_t textImage = kImageScrollingSignTooFar;
    // Edge 0 adds 1 to the object's scroll mode and edge 3 adds 0.
    if (SignTextWidthAndImage(g_aBanners[banner], style, static_cast<uint16_t>(object->scrollMode + ((v + 1) & 3)),
                              &textImage) == 0
        || textImage == kImageScrollingSignTooFar)
        return;
    PaintAddImageAsChild(textImage, static_cast<uint16_t>(height + 8), place.offsetX, place.offsetY, 1, 1, 14,
                         place.boxX, place.boxY, 0);
}

// Draws the wall's level image at a fixed x, with y moved down by the object's height: height 4
// and y 10 give 34. The x argument is unused. Glass or the second door part is drawn afterwards,
// over the first image.
void WallPaintObjectPreview(DrawTarget* target, const WallObjectData& object, int, int y)
{
    const uint32_t base = object.ImageBase();
    const int32_t top = object.height * 2 + 16 + y;
    uint32_t colour = 0;
    if (object.flags & kWallFlagPrimary)
        colour = (object.flags & kWallFlagSecondary) ? 0xB2D00000 : 0x20D00000;
    constexpr int32_t kPreviewX = 14;
    SpriteDraw(target, base | colour, kPreviewX, top);
    if (object.flags & kWallFlagGlass)
        SpriteDraw(target, (base + 6) | 0x44680000, kPreviewX, top);
    if (object.flags & kWallFlagDoor)
        SpriteDraw(target, (base + 1) | colour, kPreviewX, top);
}
