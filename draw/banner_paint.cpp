// The banner painter: the two halves of a banner across its path edge and,
// on the side that faces the viewer, its scrolling text; and the preview of a
// banner object.
#include <cstring>

#include "core/park_state.h"
#include "core/text/glyphs.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "core/world/banner.h"
#include "core/world/map.h"
#include "draw/draw_target.h"
#include "draw/element_paint.h"
#include "draw/paint_session.h"
#include "draw/sign_images.h"
#include "draw/sprite.h"

namespace {

// Turns a banner element into up to three images in the paint session. PaintBanner finds the
// element's record in g_aBanners, then the record's object, and paints nothing if the index is out
// of range or there is no object. The edge as turned by the view picks the image pair, the boxes
// and the scroll mode, so the three have to agree on it. The text goes in as a child image, so the
// front half must be the last image added before it. BannerObjectPaintPreview draws straight to a
// target instead.
constexpr uint8_t kPreviewFlagBanners = 0x08; // preview list mode: banners in it are highlighted
constexpr int kBannerBoxHeight = 22;
constexpr uint8_t kMaxSignZoom = 1;

// Bounding box offsets of the back and front image, by view-relative edge.
struct BannerBoxOffsets {
    int16_t backX;
    int16_t backY;
    int16_t frontX;
    int16_t frontY;
};

} // namespace

// In each row the back and front boxes lie 27 units apart along one axis: edge 1 goes from x 2 to
// x 29 at y 32.
constexpr BannerBoxOffsets BannerViewOffsets[4] = {
    {1, 2, 1, 29},   // edge 0
    {2, 32, 29, 32}, // edge 1
    {32, 2, 32, 29}, // edge 2
    {2, 1, 29, 1},   // edge 3
};

void BannerObjectPaintPreview(DrawTarget* target, uint32_t imageBase, int32_t x, int32_t y)
{
    constexpr uint32_t kPreviewColours = 0x20D00000; // primary remap colour 26
    SpriteDraw(target, imageBase + kPreviewColours, x, y);
    SpriteDraw(target, imageBase + 1 + kPreviewColours, x, y);
}

void PaintBanner(const MapElement* element, int direction, int height)
{
    if ((g_bPaintMode & (kPaintModeDesignCapture | kPaintModeSuppressed)) != 0)
        return;
    // Zoom shifts 0 and 1 paint the banner, 2 and up leave it out. Without a draw target the test
    // is passed over.
    if (g_pDrawTarget != nullptr && g_pDrawTarget->zoomShift > kMaxSignZoom)
        return;
    const uint8_t index = element->data[0];
    if (index >= kBannerCapacity)
        return;
    const BannerRecord& banner = g_aBanners[index];
    const BannerObject* object = BannerObjectOf(banner.objectSlot);
    if (object == nullptr)
        return;

    const bool preview = element->IsPreview();
    g_PaintSession.interaction = {static_cast<uint8_t>(kInteractionBanner | (preview ? kInteractionGhost : 0)),
                                  g_PaintSession.mapX, g_PaintSession.mapY, const_cast<MapElement*>(element)};
    const int edge = (BannerEdge(*element) + direction) & 3;
    uint32_t image = object->imageBase + 2 * static_cast<uint32_t>(edge);
    uint32_t colourWord = ImageIdWithPrimary(0, banner.colour & kImageColourMask);
    if (preview)
        colourWord = PaintGhostColour();
    else if ((g_PaintHighlight.mode & kPreviewFlagBanners) != 0 && PaintHighlightContains(element))
        colourWord = PaintHighlightColourWord();
    // The image's own colour bits are cleared first, so a single colour source applies: ghost,
    // else highlight, else the banner's colour.
    image = (image & kImageIndexMask) | colourWord;

    const BannerBoxOffsets& box = BannerViewOffsets[edge];
    const uint16_t z = static_cast<uint16_t>(height - 16);
    PaintAddImageWithBox(image, z, 0, 0, 1, 1, kBannerBoxHeight, box.backX, box.backY, 2);
    PaintAddImageWithBox(image + 1, z, 0, 0, 1, 1, kBannerBoxHeight, box.frontX, box.frontY, 2);

    // Only the side that faces the viewer shows the scrolling text.
    if (preview || ((BannerEdge(*element) + direction - 1) & 2) == 0)
        return;
    // Edges 0 and 3 get here: less 1, both have bit 1 set, while edges 1 and 2 give 0 and 1. A
    // no-entry banner keeps zeroed arguments.
    uint16_t textId = kTextBannerNoEntry;
    TextFormatArgs args = {};
    if ((banner.flags & kBannerFlagNoEntry) == 0) {
        textId = kTextBannerText;
        std::memcpy(args.bytes, &banner.textId, sizeof banner.textId);
    }
    char text[kScrollingSignTextSize];
    TextFormatBanner(textId, text, sizeof text, &args);
    g_aTextArgs = args;
    g_uTextFontSize = kFontSizeSign;
    const int width = TextGetWidth(text);
    if (width < 0)
        return;
    const uint32_t half = g_uScenarioTicks / 2;
    // The text moves one step every two ticks and wraps at its width: tick 500 with width 120
    // gives 250 % 120 = 10. A zero width must not reach the modulo.
    const uint16_t position = static_cast<uint16_t>(width == 0 ? half : half % static_cast<uint32_t>(width));
    // Edge 3 takes the object's base mode (3 ^ 2 is 1, less 1) and edge 0 the one after it.
    const uint16_t mode = static_cast<uint16_t>((object->scrollModeBase + (edge ^ 2) - 1) & 0xFF);
    const uint32_t textImage = TextScrollingPrepare(text, textId, position, mode);
    if (textImage == kImageScrollingSignTooFar)
        return;
    PaintAddImageAsChild(textImage, static_cast<uint16_t>(z + kBannerBoxHeight), 0, 0, 1, 1, kBannerBoxHeight,
                         box.frontX, box.frontY, 2);
}

