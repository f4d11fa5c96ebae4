// The large scenery painter: each piece's image and box, the text of signs
// (three-dimensional glyphs laid along the sign, or a scrolling text), the
// support blocks under a piece and the tile's support heights; and the
// large scenery object preview.
#include <cstring>

#include "core/park_state.h"
#include "core/text/glyphs.h"
#include "core/text/text_format.h"
#include "core/world/banner.h"
#include "core/world/large_scenery.h"
#include "core/world/map.h"
#include "draw/draw_target.h"
#include "draw/element_paint.h"
#include "draw/paint_session.h"
#include "draw/sign_images.h"
#include "draw/sprite.h"
#include "draw/supports.h"

namespace {

constexpr uint32_t kColourUnselected = 0x21700000;
constexpr uint16_t kHighlightModeLargeScenery = 0x04;
constexpr uint8_t kMaxSignZoom = 1;
constexpr uint8_t kBannerFlagRideName = 0x04;
constexpr uint8_t kSignStyleBack = 0x80;
constexpr uint8_t kSignHighlightColour = 14;
constexpr uint32_t kGlyphColour = 0x20000000;
constexpr uint32_t kGlyphHighlightColour = 0x20700000;
constexpr size_t kSignTextSize = 256;

// The tile's quarters occupied by a piece, as one box: x and y are its corner, the lengths its
// extent. The mask bits follow one another round the tile (1 is the corner at 17,17; 2 at 17,3; 4
// at 3,3; 8 at 3,17), so turning a piece by one direction is a rotation of the mask by one bit.
// Two opposite quarters, masks 5 and 10, take the same box as all four, since one box cannot leave
// the other corners out.
struct QuarterBox {
    int16_t x, y, lengthX, lengthY;
};
// By quarter mask 0-15; entry 16 the whole tile.
constexpr QuarterBox kQuarterBoxes[17] = {
    {3, 3, 26, 26},  {17, 17, 12, 12}, {17, 3, 12, 12}, {17, 3, 12, 26}, {3, 3, 12, 12},  {3, 3, 26, 26},
    {3, 3, 28, 12},  {3, 3, 26, 26},   {3, 17, 12, 12}, {3, 17, 26, 12}, {3, 3, 26, 26},  {3, 3, 26, 26},
    {3, 3, 12, 28},  {3, 3, 26, 26},   {3, 3, 26, 26},  {3, 3, 26, 26},  {1, 1, 30, 30},
};

// The sign's text as the glyphs show it.
void SignText(const BannerRecord& banner, char* text, size_t size)
{
    TextFormatArgs args = {};
    uint16_t id = banner.textId;
    // With the ride name flag set, the banner's colour field holds a ride index. The bound is
    // checked before the ride array is read; an index out of range falls back to the banner's own
    // text with zeroed arguments.
    if ((banner.flags & kBannerFlagRideName) && banner.colour < kRideCapacity) {
        const RideRecord& ride = g_ParkState.park.rides[banner.colour];
        id = ride.name;
        std::memcpy(args.bytes, ride.nameArguments, sizeof ride.nameArguments);
    }
    TextFormat(id, text, size, &args);
}

// The glyphs of one line (the text's bytes from begin to end), centred on
// the sign's offsets at a vertical lift.
void LayLine(const LargeScenerySign& sign, uint32_t glyphBase, uint32_t colour, const char* begin, const char* end,
             int d, int lift)
{
    const bool vertical = (sign.flags & kLargeScenerySignVertical) != 0;
    const int side = d == 0 ? 0 : 1;
    int total = 0;
    for (const char* c = begin; c < end; ++c) {
        // The cast keeps bytes of 128 and above from becoming negative indices where char is
        // signed.
        const LargeScenerySignGlyph& glyph = sign.glyphs[static_cast<uint8_t>(*c)];
        total += vertical ? glyph.height : glyph.width;
    }
    const int w = total < sign.maxWidth ? total : sign.maxWidth;
    // Text wider than the sign is centred by maxWidth, so it starts at the sign's edge and loses
    // its tail. A total of 100 with a maxWidth of 60 starts at -30 and lays glyphs until 60 is
    // used.
    int budget = w;
    int along = -w / 2;
    const int slope = static_cast<int16_t>(sign.slope);
    // The cross offset starts at half the width times the slope and each glyph moves it back the
    // other way, so it passes zero at the sign's middle. With d 0, w 40 and slope 64 it starts at
    // -1280, which is -5 pixels, reaches 0 after 20 pixels and ends near +5.
    int across = (d == 0 ? -1 : 1) * (w / 2) * slope; // 1/256 pixel
    for (const char* c = begin; c < end; ++c) {
        const LargeScenerySignGlyph& glyph = sign.glyphs[static_cast<uint8_t>(*c)];
        const int size = vertical ? glyph.height : glyph.width;
        // The line ends at the first glyph that does not fit, even if a narrower one follows.
        if (size > budget)
            break;
        // A glyph entry naming an image the object does not have takes its
        // room but draws nothing (the object's check counts only its images).
        if (glyph.image >= sign.glyphImageCount) {
            budget -= size;
            along += size;
            across += (d == 0 ? 1 : -1) * slope * size;
            continue;
        }
        budget -= size;
        // A vertical sign has two images a glyph, one for each visible direction. A horizontal one
        // has four: the second pair is for a cross offset whose fraction is half a pixel or more,
        // so an offset of 384 draws at pixel 1 with that pair.
        uint32_t image = glyphBase + (vertical ? 2u : 4u) * glyph.image;
        if (!vertical && (across & 0x80))
            image += 2;
        if (d == 3)
            image += 1;
        const int offAcross = across >> 8;
        const int16_t x = static_cast<int16_t>(sign.offsetX[side] + (vertical ? offAcross : along));
        const int16_t y = static_cast<int16_t>(sign.offsetY[side] + (vertical ? along : offAcross) + lift);
        if (d == 0)
            PaintAttachImageAfter(image | colour, x, y);
        else
            PaintAttachImage(image | colour, x, y);
        along += size;
        across += (d == 0 ? 1 : -1) * slope * size;
    }
}

void Paint3dText(const LargeSceneryObjectData& object, const BannerRecord& banner, int d, bool highlighted,
                 uint8_t colour2)
{
    // The sign's data is copied out of the object first; when the object yields none, nothing is
    // drawn.
    LargeScenerySign sign;
    if (!LargeScenerySignOf(object, &sign))
        return;
    char raw[kSignTextSize];
    SignText(banner, raw, sizeof raw);
    // Control bytes 255 with their two arguments carry nothing to draw.
    char text[kSignTextSize];
    size_t n = 0;
    for (size_t i = 0; raw[i] != '\0' && n + 1 < sizeof text; ++i) {
        if (static_cast<uint8_t>(raw[i]) == 255) {
            // Skipping two here and one in the loop's step passes the code and both arguments. If
            // the text ends before the second argument, the index goes to the last character
            // instead, so the step lands on the terminator and never beyond it.
            i += (raw[i + 1] != '\0' && raw[i + 2] != '\0') ? 2 : std::strlen(raw + i) - 1;
            continue;
        }
        text[n++] = raw[i];
    }
    text[n] = '\0';
    const uint32_t colour = highlighted ? kGlyphHighlightColour : (kGlyphColour | uint32_t{colour2} << kImagePrimaryShift);
    const uint32_t glyphBase = object.GlyphImageBase();
    const char* end = text + n;
    if (!(sign.flags & kLargeScenerySignTwoLines)) {
        LayLine(sign, glyphBase, colour, text, end, d, 0);
        return;
    }
    // Two lines: cut at the last space that keeps the first within the width.
    int width = 0;
    const char* cut = end;
    const char* lastSpace = nullptr;
    for (const char* c = text; c < end; ++c) {
        // The space is noted before its width is added, so a space that itself overflows the line
        // becomes the cut. With glyphs 10 wide and a maxWidth of 50, "AB CDEF" overflows at E and
        // is cut into "AB" and "CDEF"; without a space, the overflowing glyph starts the second
        // line.
        if (*c == ' ')
            lastSpace = c;
        width += sign.glyphs[static_cast<uint8_t>(*c)].width;
        if (width > sign.maxWidth) {
            cut = lastSpace != nullptr ? lastSpace : c;
            break;
        }
    }
    if (cut == end) {
        LayLine(sign, glyphBase, colour, text, end, d, 0);
        return;
    }
    // The two lifts are always one line apart, odd heights included: a space 10 high gives a line
    // of 11, and lifts of -5 and 6.
    const int line = sign.glyphs[static_cast<uint8_t>(' ')].height + 1;
    LayLine(sign, glyphBase, colour, text, cut, d, -line / 2);
    const char* second = (*cut == ' ') ? cut + 1 : cut;
    LayLine(sign, glyphBase, colour, second, end, d, line - line / 2);
}

} // namespace

// Paints one piece in a fixed sequence: the piece's image and box, then any sign text, then the
// supports. The early returns for suppressed painting, an absent object or an unknown piece come
// before anything is painted, and leave the tile's support slots as they were.
void LargeSceneryPaint(const MapElement* element, int d, int height)
{
    if (g_bPaintMode & kPaintModeSuppressed)
        return;
    const LargeSceneryObjectData* object = LargeSceneryObjectOf(LargeScenerySlot(*element));
    LargeSceneryTile tile;
    const int piece = LargeSceneryPieceOf(*element);
    if (object == nullptr || !LargeSceneryPiece(*object, piece, &tile))
        return;
    const bool ghost = element->IsPreview();
    g_PaintSession.interaction = {static_cast<uint8_t>(kInteractionLargeScenery | (ghost ? kInteractionGhost : 0)),
                                  g_PaintSession.mapX, g_PaintSession.mapY, const_cast<MapElement*>(element)};
    // The image offset and the mask's shifts below need a direction from 0 to 3.
    d &= 3;
    uint32_t colour = ImageIdWithColours(0, LargeSceneryColour1(*element), LargeSceneryColour2(*element));
    bool highlighted = false;
    // The first case that holds wins: design capture, then highlight, then ghost. Only a highlight
    // sets the flag that also recolours the text and the support blocks.
    if (g_bPaintMode & kPaintModeDesignCapture) {
        colour = kColourUnselected;
    } else if ((g_PaintHighlight.mode & kHighlightModeLargeScenery) && PaintHighlightContains(element)) {
        colour = PaintHighlightColourWord();
        highlighted = true;
    } else if (ghost) {
        colour = PaintGhostColour();
    }

    // Piece images start four after the object's base, four to a piece and one for each direction:
    // piece 2 at d 1 is base + 13.
    const uint32_t image = (object->ImageBase() + 4 + 4 * static_cast<uint32_t>(piece) + static_cast<uint32_t>(d)) | colour;
    const unsigned q = (tile.flags >> 12) & 0x0F;
    // Rotates the four quarter bits left by the direction, the top bit coming round to the bottom:
    // mask 8 at d 1 becomes 1.
    const unsigned turned = ((q << d) | (q >> (4 - d))) & 0x0F;
    const QuarterBox& box = (tile.flags & 0x0F00) == 0 ? kQuarterBoxes[16] : kQuarterBoxes[turned];
    const int16_t lengthZ = static_cast<int16_t>(tile.height >= 128 ? 126 : tile.height - 2);
    const uint16_t z = static_cast<uint16_t>(height);
    PaintAddImageWithBox(image, z, box.x, box.y, box.lengthX, box.lengthY, lengthZ, box.x, box.y, 0);

    const bool zoomedIn = g_pDrawTarget == nullptr || g_pDrawTarget->zoomShift <= kMaxSignZoom;
    const uint8_t bannerIndex = LargeSceneryBanner(*element);
    // The index is checked against the capacity before the banner array is read, and a free banner
    // has no text to show.
    if (object->HasText() && (d == 0 || d == 3) && zoomedIn && bannerIndex < kBannerCapacity
        && g_aBanners[bannerIndex].objectSlot != kBannerFree) {
        const BannerRecord& banner = g_aBanners[bannerIndex];
        // Picks the piece that carries the text, so that its neighbours do not draw it again:
        // piece 1 at d 0, piece 0 at d 3. A sign of a single piece fails this at d 0, which is why
        // the three-dimensional text below also accepts a piece count of 1.
        const bool facing = ((piece + 3) & 3) == d;
        if (object->flags & kLargeSceneryFlag3dText) {
            if (facing || LargeSceneryPieceCount(*object) == 1)
                Paint3dText(*object, banner, d, highlighted, LargeSceneryColour2(*element));
        } else if (facing) {
            const uint8_t style = static_cast<uint8_t>((d == 3 ? kSignStyleBack : 0)
                                                       | (highlighted ? kSignHighlightColour : LargeSceneryColour2(*element)));
            // Starts as the too-far image so that the test below also rejects a call that leaves
            // it unset.
            uint32_t textImage = kImageScrollingSignTooFar;
            if (SignTextWidthAndImage(banner, style, static_cast<uint16_t>(object->scrollMode + ((d + 1) & 3)), &textImage) > 0
                && textImage != kImageScrollingSignTooFar)
                PaintAddImageAsChild(textImage, static_cast<uint16_t>(height + 25), box.x, box.y, 1, 1, 22, box.x,
                                     box.y, 0);
        }
    }

    if (tile.flags & kLargeSceneryTileNoSupports)
        return;
    const bool whole = (height & 15) == 0;
    // Supports rise in steps of 16, with a half block making up a height between two steps: a
    // height of 40 gives a base of 32 and the half block, 48 gives 48 and no top piece.
    PaintSupportBlocksAboveBase(static_cast<uint16_t>(height & ~15), static_cast<uint32_t>(d & 1),
                                highlighted ? PaintHighlightColourWord() : 0x20000000u,
                                whole ? 0 : kSupportTopPieceHalfBlock);
    // Rounded up to a multiple of 16, so a clearance of 40 gives 48.
    const uint16_t top = static_cast<uint16_t>((element->ClearanceZ() + 15) & ~15);
    for (int segment = 0; segment < kSupportSegmentCount; ++segment) {
        g_aSupportSlots[segment].height = (tile.flags & kLargeSceneryTileFlatTop) ? top : kSupportHeightNone;
        g_aSupportSlots[segment].slope = kSupportSlopeFlat;
    }
    // The general height is only ever raised, so a taller value already set for this tile stays.
    if (g_aSupportSlots[kSupportSlotGeneral].height < top) {
        g_aSupportSlots[kSupportSlotGeneral].height = top;
        g_aSupportSlots[kSupportSlotGeneral].slope = kSupportSlopeFlat;
    }
}

void LargeSceneryPaintObjectPreview(DrawTarget* target, uint32_t imageBase, int x, int y)
{
    // One image stands for the whole object, however many pieces it has. It is drawn straight to
    // the target, without the paint session.
    SpriteDraw(target, imageBase | 0xB2D00000, x, y - 39);
}
