// The entrance painter: ride entrances with their scrolling sign, ride exits,
// and the three pieces of the park entrance with the footpath under its arch.
#include <cstring>

#include "core/base/screen_mode.h"
#include "core/objects/object_slots.h"
#include "core/byte_order.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/rides/ride_record.h"
#include "core/text/glyphs.h"
#include "core/text/text_format.h"
#include "core/world/entrances.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "draw/element_paint.h"
#include "draw/paint_session.h"
#include "draw/sign_images.h"
#include "draw/sprite.h"
#include "draw/supports.h"
#include "draw/tile_paint.h"
#include "draw/tunnels.h"

namespace {

// Paints an entrance element as images in the paint session and then records in the support slots
// the room it takes. EntrancePaint sets the interaction, adds the height label if wanted, and
// hands over by kind to PaintRideEntrance or PaintParkEntrance, which replace the interaction kind
// with their own. Signs go through PaintSignImage, which formats and measures the text before
// asking for the scrolling image, and are hung on the last image added, so the order of the image
// calls matters. RideEntranceImages gives the same ride images to callers outside the tile paint.
constexpr uint32_t kSupportColour = 0x20B80000;
constexpr uint32_t kGlassColour = 0x43980000;
constexpr uint16_t kTextRideSignClosed = 1171;
constexpr uint16_t kTextRideSign = 1172;
constexpr uint16_t kTextParkSignClosed = 1730;
constexpr uint16_t kTextParkSign = 1731;

// Replaces the colour bits rather than adding to them, so an image that already carries a colour
// can be given another, as the glass images are.
uint32_t Coloured(uint32_t image, uint32_t colour) { return (image & kImageIndexMask) | colour; }

// A ride's entrances and exits are in its first track colours, their glass
// see-through in the main one.
uint32_t EntranceColour(const RideRecord& ride)
{
    // Main colour 3 and additional colour 5 give 0x00180000 | 0x05000000 | 0xA0000000 =
    // 0xA5180000.
    return static_cast<uint32_t>(ride.trackColourMain[0]) << 19
         | static_cast<uint32_t>(ride.trackColourAdditional[0]) << 24 | 0xA0000000;
}
uint32_t EntranceGlassColour(const RideRecord& ride)
{
    // The sum matters, since the constant already has bits set from bit 19 up: main colour 3 gives
    // 0x43B00000, while an OR would leave 0x43980000.
    return (static_cast<uint32_t>(ride.trackColourMain[0]) << 19) + kGlassColour;
}
const EntranceStyle& StyleOf(const RideRecord& ride)
{
    // A style number past the table falls back to the first style, so the reference is valid for
    // any ride.
    return kEntranceStyles[ride.stationStyle < kEntranceStyleCount ? ride.stationStyle : 0];
}

// A scrolling sign as a child of the last image.
void AddSign(uint32_t image, int z, int zLength)
{
    // PaintSignImage returns this marker when there is nothing to show; it is not an image and
    // must not be painted.
    if (image != kImageScrollingSignTooFar)
        PaintAddImageAsChild(image, static_cast<uint16_t>(z), 0, 0, 28, 28, static_cast<int16_t>(zLength), 2, 2, z);
}

void BlockSegments(int count)
{
    for (int segment = 0; segment < count; ++segment)
        g_aSupportSlots[segment].height = kSupportHeightNone;
}

// Only ever raises the general height, so a taller element painted earlier on the tile keeps its
// height and slope.
void RaiseGeneral(int top)
{
    SupportHeightSlot& general = g_aSupportSlots[kSupportSlotGeneral];
    if (general.height < top) {
        general.height = static_cast<uint16_t>(top);
        general.slope = kSupportSlopeFlat;
    }
}

void PaintRideEntrance(const MapElement& element, int v, int height)
{
    const uint8_t rideIndex = element.data[3];
    // Nothing is painted for a ride that is not there, and the support slots stay as they were.
    if (rideIndex >= kRideCapacity || !RideExists(g_ParkState.park.rides[rideIndex]))
        return;
    const RideRecord& ride = g_ParkState.park.rides[rideIndex];
    const bool exit = element.data[0] == kEntranceKindExit;
    const bool preview = element.IsPreview();
    // Only the kind changes; the tile and element set by EntrancePaint stay, and the ghost bit
    // marks a preview.
    g_PaintSession.interaction.kind = static_cast<uint8_t>(kInteractionRide | (preview ? kInteractionGhost : 0));
    const EntranceStyle& style = StyleOf(ride);
    const uint32_t colour = preview ? PaintGhostColour() : EntranceColour(ride);
    const uint32_t glass = preview ? PaintGhostColour() : EntranceGlassColour(ride);
    // From the style's base: entrance backs at 0 to 3, fronts at 4 to 7, exits 8 further on, and
    // glass 16 after its part. An exit at v 2 uses 10 and 14, with glass 26 and 30.
    const uint32_t image = Coloured(style.imageBase + static_cast<uint32_t>(v) + (exit ? 8 : 0), colour);
    const int16_t zLength = exit ? 36 : 52;
    // The two parts are slabs 2 thick and 28 long, one at 2 and one at 28 on the thin axis. Odd
    // views swap the axes.
    const bool odd = (v & 1) != 0;
    const int16_t xLength = odd ? 2 : 28;
    const int16_t yLength = odd ? 28 : 2;
    PaintAddImageWithBox(image, static_cast<uint16_t>(height), 0, 0, xLength, yLength, zLength, 2, 2, height);
    // Added straight after its part, because a child attaches to the last image.
    if (style.glass)
        PaintAddImageAsChild(Coloured(image + 16, glass), static_cast<uint16_t>(height), 0, 0, xLength, yLength,
                             zLength, 2, 2, height);
    PaintAddImageWithBox(image + 4, static_cast<uint16_t>(height), 0, 0, xLength, yLength, zLength, odd ? 28 : 2,
                         odd ? 2 : 28, height);
    if (style.glass)
        PaintAddImageAsChild(Coloured(image + 20, glass), static_cast<uint16_t>(height), 0, 0, xLength, yLength,
                             zLength, odd ? 28 : 2, odd ? 2 : 28, height);
    PaintPushTunnel(v & 1, static_cast<uint16_t>(height), 6, 0);

    // Must follow the front part and its glass, which the sign hangs on. Exits and ghosts carry no
    // sign.
    if (!exit && !preview)
        AddSign(PaintRideSignImage(ride, style.scrollingMode), height + style.signHeight, 52);
    PaintSupportBlocks(static_cast<uint16_t>(height), static_cast<uint32_t>(v & 1),
                       preview ? PaintGhostColour() : kSupportColour, 0);
    BlockSegments(kSupportSegmentCount);
    // The height taken ends 4 above the image boxes, which are 36 high for an exit and 52 for an
    // entrance.
    RaiseGeneral(height + (exit ? 40 : 56));
}

} // namespace

// Repeats the image sums of PaintRideEntrance, so the two must change together. Writes 2 images,
// or 4 with glass, so the array needs room for 4. The direction is masked here because callers may
// pass one beyond 3.
int RideEntranceImages(const RideRecord& ride, bool exit, int v, uint32_t images[4])
{
    const EntranceStyle& style = StyleOf(ride);
    const uint32_t first = style.imageBase + static_cast<uint32_t>(v & 3) + (exit ? 8 : 0);
    const uint32_t image = Coloured(first, EntranceColour(ride));
    int count = 0;
    for (const uint32_t part : {image, image + 4}) {
        images[count++] = part;
        if (style.glass)
            images[count++] = Coloured(part + 16, EntranceGlassColour(ride));
    }
    return count;
}

namespace {

// Side pieces by v: image offset and x, y lengths of parts 1 and 2.
struct SidePiece {
    uint8_t image;
    int8_t xLength;
    int8_t yLength;
};
// Image offsets 0, 3, 6 and 9 are absent because they are the arches, which are painted as 3 * v.
constexpr SidePiece kSidePieces[4][2] = {
    {{1, 26, 32}, {2, 26, 26}},
    {{4, 32, 26}, {5, 26, 26}},
    {{7, 26, 26}, {8, 26, 32}},
    {{10, 26, 26}, {11, 32, 26}},
};

void PaintParkEntrance(const MapElement& element, int v, int height)
{
    if ((g_bPaintMode & kPaintModeDesignCapture) != 0)
        return;
    // A slot with no object, or one too short for the header, is turned away before any of its
    // fields are read.
    const uint32_t length = ObjectSlotLength(kObjectTypeParkEntrance, 0);
    if (length < sizeof(ParkEntranceObjectData))
        return;
    const ParkEntranceObjectData& object =
        *reinterpret_cast<const ParkEntranceObjectData*>(ObjectSlotData(kObjectTypeParkEntrance, 0));
    const uint32_t first = LoadLe32(object.imageBase);
    const bool preview = element.IsPreview();
    g_PaintSession.interaction.kind =
        static_cast<uint8_t>(kInteractionParkEntrance | (preview ? kInteractionGhost : 0));
    const uint32_t colour = preview ? PaintGhostColour() : 0;
    // Colour 0 stands for the image's own colours; only a ghost recolours the pieces.
    const auto coloured = [colour](uint32_t image) { return colour != 0 ? Coloured(image, colour) : image; };
    // Part 0 is the arch, 1 and 2 the sides. Any other value paints no piece but still reaches the
    // supports below.
    const int part = element.data[1] & 0x0F;

    if (part == 0) {
        const uint8_t pathSlot = element.data[2] & 0x0F;
        // Without a loaded path object the arch is painted alone.
        const bool haveSurface = g_aPathObjects[pathSlot].loaded;
        const auto addPath = [&]() {
            if (!haveSurface)
                return;
            const bool alongY = (v & 1) != 0;
            const uint32_t pathImage = coloured(g_aPathObjects[pathSlot].imageBase + (alongY ? 10 : 5));
            PaintAddImageWithBox(pathImage, static_cast<uint16_t>(height), 0, 0, alongY ? 28 : 32, alongY ? 32 : 28,
                                 1, alongY ? 2 : 0, alongY ? 0 : 2, height);
        };
        const auto addArch = [&]() {
            PaintAddImageWithBox(coloured(first + 3 * static_cast<uint32_t>(v)), static_cast<uint16_t>(height), 0, 0,
                                 28, 28, 48, 2, 2, height + 32);
        };
        // In these two views the path goes first, so that the arch is the last image when AddSign
        // hangs the sign on it. The other two views show no sign and add the arch first.
        if (v == 0 || v == 3) {
            addPath();
            addArch();
            // The ghost carries the name too, so that the tool shows which side faces the park.
            if (object.scrollMode != 255) {
                const bool open = (g_uParkFlags & kParkFlagOpen) != 0;
                TextFormatArgs args = {};
                // The name's text id comes first and its arguments follow from byte 2, the same
                // layout as for ride names.
                std::memcpy(args.bytes, &g_ParkState.tail.parkName, sizeof g_ParkState.tail.parkName);
                std::memcpy(args.bytes + 2, g_ParkState.tail.parkNameArguments,
                            sizeof g_ParkState.tail.parkNameArguments);
                // View 3 uses the next scroll mode, and its sign sits 1 higher.
                const uint16_t mode = static_cast<uint16_t>(object.scrollMode + (v == 3 ? 1 : 0));
                AddSign(PaintSignImage(open ? kTextParkSign : kTextParkSignClosed, args, mode),
                        height + object.signHeight + (v == 3 ? 1 : 0), 48);
            }
        } else {
            addArch();
            addPath();
        }
    } else if (part <= 2) {
        // v must be 0 to 3 here, which the mask in EntrancePaint ensures, and part is 1 or 2.
        const SidePiece& piece = kSidePieces[v][part - 1];
        PaintAddImageWithBox(coloured(first + piece.image), static_cast<uint16_t>(height), 0, 0, piece.xLength,
                             piece.yLength, 80, 3, 3, height);
    }
    PaintSupportBlocks(static_cast<uint16_t>(height), static_cast<uint32_t>(v & 1),
                       preview ? PaintGhostColour() : kSupportColour, 0);
    BlockSegments(8);
    RaiseGeneral(height + 80);
}

} // namespace

uint32_t PaintSignImage(uint16_t textId, const TextFormatArgs& args, uint16_t mode)
{
    char text[kScrollingSignTextSize];
    TextFormatBanner(textId, text, sizeof text, &args);
    g_aTextArgs = args;
    // Set before the measuring, since TextGetWidth is given no size of its own.
    g_uTextFontSize = kFontSizeSign;
    const int width = TextGetWidth(text);
    if (width < 0)
        return kImageScrollingSignTooFar;
    const uint32_t half = g_uGameTicks / 2;
    // One step every two ticks, wrapped at the width: tick 1000 with width 90 gives 500 % 90 = 50.
    // A width of 0 skips the modulo, which would divide by zero.
    const uint16_t position = static_cast<uint16_t>(width == 0 ? half : half % static_cast<uint32_t>(width));
    return TextScrollingPrepare(text, textId, position, mode);
}

uint32_t PaintRideSignImage(const RideRecord& ride, uint16_t mode)
{
    // Any status other than 1 reads as closed, and so does an open ride that has broken down.
    const bool open = ride.status == 1 && (ride.lifecycleFlags & kRideFlagBrokenDown) == 0;
    TextFormatArgs args = {};
    std::memcpy(args.bytes, &ride.name, sizeof ride.name);
    std::memcpy(args.bytes + 2, ride.nameArguments, sizeof ride.nameArguments);
    return PaintSignImage(open ? kTextRideSign : kTextRideSignClosed, args, mode);
}

void EntrancePaint(const MapElement* element, int direction, int height)
{
    // The label below is added under this kind, before the ride or park painter changes it.
    g_PaintSession.interaction = {kInteractionEntrance, g_PaintSession.mapX, g_PaintSession.mapY,
                                  const_cast<MapElement*>(element)};
    const uint8_t kind = element->data[0];
    const bool centre = (element->data[1] & 0x0F) == 0;
    const bool closest = g_pDrawTarget == nullptr || g_pDrawTarget->zoomShift == 0;
    if ((g_PaintSession.viewFlags & kViewFlagPathHeights) != 0 && closest && (g_bScreenMode & 1) == 0 && centre
        && kind <= kEntranceKindPark) {
        // Base height 14 gives a label for 112, placed at 115.
        const int labelZ = element->baseHeight * 8;
        PaintAddImageWithBox(PaintHeightLabelImage(ImageIdWithPrimary(0, 1), labelZ), static_cast<uint16_t>(labelZ + 3),
                             16, 16, 1, 1, 1, 31, 31, labelZ + 67);
    }
    // The tile painter passes the element's direction already turned by the view.
    const int v = direction & 3;
    // Entrance and exit share one painter, which tells them apart by the kind again; an unknown
    // kind paints nothing.
    if (kind == kEntranceKindRide || kind == kEntranceKindExit)
        PaintRideEntrance(*element, v, height);
    else if (kind == kEntranceKindPark)
        PaintParkEntrance(*element, v, height);
}
