// The footpath painter: the surface or bridge deck of a path or queue line,
// its railings and posts, the queue banner with the ride's scrolling name,
// path additions by their draw type, box or pole supports, tunnel mouths and
// the height marker; then the support slots the path takes.
//
// Index: tables; colours and scratch; railings, banners and additions;
// supports; the painter.
#include <cstring>

#include "core/base/config.h"
#include "core/base/screen_mode.h"
#include "core/park_state.h"
#include "core/rides/ride_record.h"
#include "core/text/glyphs.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "draw/element_paint.h"
#include "draw/paint_session.h"
#include "draw/sign_images.h"
#include "draw/sprite.h"
#include "draw/supports.h"
#include "draw/terrain_paint.h"
#include "draw/tile_paint.h"
#include "draw/tunnels.h"

namespace {

// ---- Tables --------------------------------------------------------------------------------------

// Surface bounding box by rotated edges: box x, box y, x length, y length.
struct SurfaceBox {
    int8_t x, y, xLength, yLength;
};
// Bits 0-3 of the index stand for the joined sides low x, high y, high x and low y. An unjoined
// side keeps an inset of 3 units and a joined one reaches the tile's edge, so edges 5 (both x
// sides) give x 0, length 32, while y stays at 3, length 26.
constexpr SurfaceBox kSurfaceBoxes[16] = {
    {3, 3, 26, 26}, {0, 3, 29, 26}, {3, 3, 26, 29}, {0, 3, 29, 29}, // 0-3
    {3, 3, 29, 26}, {0, 3, 32, 26}, {3, 3, 29, 29}, {0, 3, 32, 29}, // 4-7
    {3, 0, 26, 29}, {0, 0, 29, 29}, {3, 0, 26, 32}, {0, 0, 29, 32}, // 8-11
    {3, 0, 29, 29}, {0, 0, 32, 29}, {3, 0, 29, 32}, {0, 0, 32, 32}, // 12-15
};

// Surface image of a flat path by rotated corners (row) and edges (column);
// a row lists only where it differs from its column number.
struct CornerImage {
    uint8_t edges;
    // The shorter rows are filled up with zeros, so an image of 0 marks an unused entry and
    // PathPaint skips it.
    uint8_t image;
};
// With corners 1 and edges 3 the image is 20; with corners 1 and edges 5 no entry matches and the
// image stays 5. The replacements start at 20 because 16-19 are the sloped surfaces.
constexpr CornerImage kCornerImages[16][4] = {
    {},                                        // 0
    {{3, 20}, {7, 22}, {11, 26}, {15, 36}},    // 1
    {{6, 21}, {7, 23}, {14, 33}, {15, 37}},    // 2
    {{7, 24}, {15, 38}},                       // 3
    {{12, 29}, {13, 30}, {14, 34}, {15, 39}},  // 4
    {{15, 40}},                                // 5
    {{14, 35}, {15, 41}},                      // 6
    {{15, 42}},                                // 7
    {{9, 25}, {11, 27}, {13, 31}, {15, 43}},   // 8
    {{11, 28}, {15, 44}},                      // 9
    {{15, 45}},                                // 10
    {{15, 46}},                                // 11
    {{13, 32}, {15, 47}},                      // 12
    {{15, 48}},                                // 13
    {{15, 49}},                                // 14
    {{15, 50}},                                // 15
};
// Indexed by rotated edges. The result, 0 or 1, picks the flat deck image of a box-supported path
// and the set of support blocks under it, so deck and supports turn together.
constexpr uint8_t kTurnTable[16] = {0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0, 1, 0};
// Land slopes a sloped path lies on, by slope direction.
constexpr uint8_t kMatchingLandSlope[4] = {12, 9, 3, 6};
// Pole segment and side: rotated side 0-3 -> segment.
constexpr uint8_t kPoleSegmentOfSide[4] = {6, 8, 7, 5};
// Queue banner boxes (first image, second image) by turned banner direction.
constexpr int8_t kBannerBoxes[4][4] = {{1, 2, 1, 29}, {2, 32, 29, 32}, {32, 2, 32, 29}, {2, 1, 29, 1}};
// Box support block by the 5-bit slope of the land under it.
constexpr uint8_t BoxSupportSlopeImage(uint8_t slope)
{
    // Slopes 2-14 map to images 1-13; 0, 1 and 15 fall through to image 0.
    if (slope >= 2 && slope <= 14)
        return static_cast<uint8_t>(slope - 1);
    // These four slopes have bit 4 set and need a base two steps high. Their images fill 14-17,
    // and the caller adds 4 for the upper block, which lands in 18-21.
    switch (slope) {
    case 23: return 14;
    case 27: return 17;
    case 29: return 16;
    case 30: return 15;
    default: return 0;
    }
}
constexpr uint8_t PoleFootImage(uint8_t slope)
{
    // Unlike the box version the slope is the image number itself up to 14; the four slopes with
    // bit 4 set follow at 15-18.
    if (slope <= 14)
        return slope;
    switch (slope) {
    case 23: return 15;
    case 27: return 16;
    case 29: return 17;
    case 30: return 18;
    default: return 0;
    }
}

constexpr uint32_t kDesignSelectionColour = 0x21700000;
constexpr uint32_t kPathHeightMarkerImage = 0x200816AC;
constexpr uint32_t kPatrolFlatImage = 2650;
// First of four images, one for each rotated slope direction.
constexpr uint32_t kPatrolSlopedImage = 2651;

// Turns a four-bit side mask with the view by a cyclic left shift: bits 1001 with rotation 1
// become 0011. Rotation 0 shifts the second term right by 4, which leaves nothing of it.
uint8_t Rotate4(uint8_t bits, int rotation)
{
    bits &= 0x0F;
    return static_cast<uint8_t>(((bits << (rotation & 3)) | (bits >> (4 - (rotation & 3)))) & 0x0F);
}

// A colour of 0 leaves the image word untouched, with any bits it has above the index. Any other
// colour replaces all those bits.
uint32_t Coloured(uint32_t image, uint32_t colour)
{
    return colour != 0 ? (image & kImageIndexMask) | colour : image;
}

// ---- Colours and scratch ---------------------------------------------------------------------

struct PathPaintState {
    const MapElement* element;
    const PathObject* object;
    // 0 draws the path in its own colours. A nonzero word also keeps the scrolling name off the
    // queue banner.
    uint32_t pathColour;
    // Kept apart from the path's colour because a ghost addition can stand on a finished path, and
    // a highlight can colour either one alone.
    uint32_t additionColour;
    bool offLand;          // the path does not lie directly on matching land
    // View rotation, 0-3, added to map directions to get directions as seen on screen.
    int rotation;
};

// Without a draw target the test passes, so detail is left out only when a target is known to be
// zoomed too far out.
bool AtZoom(int maxZoom) { return g_pDrawTarget == nullptr || g_pDrawTarget->zoomShift <= maxZoom; }

// ---- Railings, banners and additions -----------------------------------------------------------

void AddRail(uint32_t image, int z, bool alongX, int at, int length, int height, int boxStart = 0)
{
    // The box is one unit thick across the rail and runs along it from boxStart. Its base is 2
    // above z, clear of the surface, whose box starts at 1 and is 1 high. The image offset along
    // the rail stays 0 whatever boxStart is.
    if (alongX)
        PaintAddImageWithBox(image, static_cast<uint16_t>(z), 0, static_cast<int16_t>(at), static_cast<int16_t>(length),
                             1, static_cast<int16_t>(height), boxStart, at, 2);
    else
        PaintAddImageWithBox(image, static_cast<uint16_t>(z), static_cast<int16_t>(at), 0, 1,
                             static_cast<int16_t>(length), static_cast<int16_t>(height), at, boxStart, 2);
}

void AddPost(uint32_t image, int z, int x, int y)
{
    PaintAddImageWithBox(image, static_cast<uint16_t>(z), 0, 0, 4, 4, 8, x, y, 2);
}

// Rails at 4 and 28 flank the walkway; both use the same image.
void AddRailPair(uint32_t image, int z, bool alongX, int length, int height)
{
    AddRail(image, z, alongX, 4, length, height);
    AddRail(image, z, alongX, 28, length, height);
}

// Expects edges already rotated to the view, and handles at most two joined sides. A flat queue
// tile with none, three or four joined sides gets no railings.
void PaintQueueRailings(uint32_t b, int z, const MapElement& path, int rotation, uint8_t sides)
{
    if (PathIsSloped(path)) {
        // An even rotated direction slopes along x, so its rails run along x too. The box is 24
        // high instead of 8 to take in the rise of the slope.
        const int s = (PathSlopeDirection(path) + rotation) & 3;
        static constexpr uint8_t kImage[4] = {95, 94, 96, 93};
        AddRailPair(b + kImage[s], z, (s & 1) == 0, 32, 24);
        return;
    }
    switch (sides) {
    case 1: AddRailPair(b + 90, z, true, 28, 8); break;
    case 2: AddRailPair(b + 91, z, false, 28, 8); break;
    // Sides 0 and 1 joined make a bend: the two rails close the far sides, and the post stands at
    // (0, 28), the inner corner between the joined sides. The other bends follow the same pattern.
    case 3:
        AddRail(b + 90, z, true, 4, 28, 8);
        AddRail(b + 91, z, false, 28, 28, 8);
        AddPost(b + 98, z, 0, 28);
        break;
    case 4: AddRailPair(b + 92, z, true, 28, 8); break;
    case 5: AddRailPair(b + 88, z, true, 32, 8); break;
    case 6:
        AddRail(b + 91, z, false, 4, 28, 8);
        AddRail(b + 92, z, true, 4, 28, 8);
        AddPost(b + 99, z, 28, 28);
        break;
    case 8: AddRailPair(b + 89, z, false, 28, 8); break;
    case 9:
        AddRail(b + 89, z, false, 28, 28, 8);
        AddRail(b + 90, z, true, 28, 28, 8);
        AddPost(b + 97, z, 0, 0);
        break;
    case 10: AddRailPair(b + 87, z, false, 32, 8); break;
    case 12:
        AddRail(b + 89, z, false, 4, 28, 8);
        // The box starts at x 4, where the crossing rail stands, and ends at 32, the joined side.
        AddRail(b + 92, z, true, 28, 28, 8, 4);
        AddPost(b + 100, z, 28, 0);
        break;
    default: break;
    }
}

// r holds the rotated edges in its low four bits and the rotated corners in its high four. Slopes
// get railings wherever they lie; flat paths only when they are off the land.
void PaintPlainRailings(const PathPaintState& state, uint32_t b, int z, uint8_t r)
{
    const MapElement& path = *state.element;
    if (PathIsSloped(path)) {
        const int s = (PathSlopeDirection(path) + state.rotation) & 3;
        static constexpr uint8_t kImage[4] = {81, 80, 82, 79};
        AddRailPair(b + kImage[s], z, (s & 1) == 0, 32, 24);
        return;
    }
    if (!state.offLand)
        return;
    // A set corner bit suppresses that corner's post. Objects without the flag use a mask of 0, so
    // they get a post at every inner corner the edges call for.
    const uint8_t corners = (state.object->flags & kPathObjectFlagCornerPosts) != 0 ? (r >> 4) : 0;
    // Corner n lies between sides n and n + 1, with corner 3 between sides 3 and 0.
    const auto post = [&](int corner, uint32_t image, int x, int y) {
        if ((corners & (1 << corner)) == 0)
            AddPost(b + image, z, x, y);
    };
    switch (r & 0x0F) {
    case 1: AddRailPair(b + 76, z, true, 28, 8); break;
    case 2: AddRailPair(b + 77, z, false, 28, 8); break;
    case 3:
        AddRail(b + 76, z, true, 4, 28, 8);
        AddRail(b + 77, z, false, 28, 28, 8);
        post(0, 84, 0, 28);
        break;
    case 4: AddRailPair(b + 78, z, true, 28, 8); break;
    case 5: AddRailPair(b + 74, z, true, 32, 8); break;
    case 6:
        AddRail(b + 77, z, false, 4, 28, 8);
        AddRail(b + 78, z, true, 4, 28, 8);
        post(1, 85, 28, 28);
        break;
    // With three sides joined one rail closes the fourth, at y 4. If the object has the corner
    // flag and only corner bit 0 is set, the post at (0, 28) is left out and the one at (28, 28)
    // stays.
    case 7:
        AddRail(b + 74, z, true, 4, 32, 8);
        post(0, 84, 0, 28);
        post(1, 85, 28, 28);
        break;
    case 8: AddRailPair(b + 75, z, false, 28, 8); break;
    case 9:
        AddRail(b + 75, z, false, 28, 28, 8);
        AddRail(b + 76, z, true, 28, 28, 8);
        post(3, 83, 0, 0);
        break;
    case 10: AddRailPair(b + 73, z, false, 32, 8); break;
    case 11:
        AddRail(b + 73, z, false, 28, 32, 8);
        post(0, 84, 0, 28);
        post(3, 83, 0, 0);
        break;
    case 12:
        AddRail(b + 75, z, false, 4, 28, 8);
        AddRail(b + 78, z, true, 28, 28, 8, 4);
        post(2, 86, 28, 0);
        break;
    case 13:
        AddRail(b + 74, z, true, 28, 32, 8);
        post(2, 86, 28, 0);
        post(3, 83, 0, 0);
        break;
    case 14:
        AddRail(b + 73, z, false, 4, 32, 8);
        post(1, 85, 28, 28);
        post(2, 86, 28, 0);
        break;
    // A crossing joined on all sides has no rail, just a post at each corner that is not
    // suppressed.
    case 15:
        post(0, 84, 0, 28);
        post(1, 85, 28, 28);
        post(2, 86, 28, 0);
        post(3, 83, 0, 0);
        break;
    default: break;
    }
}

// Changes the interaction kind to the addition's, so the caller has to set it back before painting
// anything else of the path.
void PaintAddition(const PathPaintState& state, int z, uint8_t r)
{
    const MapElement& path = *state.element;
    // The path stores its addition as slot + 1; 0 means none and gives -1 here, which the next
    // test turns away.
    const int slot = PathAddition(path) - 1;
    if (slot < 0 || slot >= kPathAdditionObjectSlots || !g_aPathAdditionObjects[slot].loaded)
        return;
    const PathAdditionObject& object = g_aPathAdditionObjects[slot];
    const bool broken = (path.flags & kPathFlagAdditionBroken) != 0;
    // Read from the colour rather than the path's flags, since the caller gives the ghost colour
    // both for a ghost addition and for a path that is itself a preview.
    const bool ghostColour = state.additionColour == kGhostColours[0] || state.additionColour == kGhostColours[1];
    g_PaintSession.interaction.kind = static_cast<uint8_t>(kInteractionPathAddition | (ghostColour ? kInteractionGhost : 0));
    const uint32_t a = Coloured(object.imageBase + 1, state.additionColour);
    // Draw types 0 and 1 stand at the middle of their side, so on a slope they are lifted by half
    // its 16-unit rise. Types 2 and 3 are drawn at the path's own height.
    const int raised = (object.drawType <= 1 && PathIsSloped(path)) ? z + 8 : z;
    // Additions of types 0-2 are placed on sides without a connection, where nobody walks through.
    const auto open = [r](int side) { return (r & (1 << side)) == 0; };
    switch (object.drawType) {
    case 0: {
        // The four broken images follow the four whole ones, in the same order of sides.
        const uint32_t first = a + (broken ? 4 : 0);
        if (open(0))
            PaintAddImageWithBox(first, static_cast<uint16_t>(raised), 2, 16, 1, 1, 24, 3, 16, 2);
        if (open(1))
            PaintAddImageWithBox(first + 1, static_cast<uint16_t>(raised), 16, 30, 1, 0, 24, 16, 29, 2);
        if (open(2))
            PaintAddImageWithBox(first + 2, static_cast<uint16_t>(raised), 30, 16, 0, 1, 24, 29, 16, 2);
        if (open(3))
            PaintAddImageWithBox(first + 3, static_cast<uint16_t>(raised), 16, 2, 1, 1, 24, 16, 3, 2);
        break;
    }
    case 1: {
        static constexpr int8_t kAt[4][2] = {{7, 16}, {16, 25}, {25, 16}, {16, 7}};
        const uint8_t status = path.data[3];
        const int turn = (2 * state.rotation) & 7;
        // The status byte holds two bits a side, so a quarter turn of the view shifts it by two.
        // With rotation 1 a status of 00000011 becomes 00001100: side 0 is now seen as side 1. At
        // turn 0 both shifts are 0 and the byte is unchanged.
        const uint8_t rotated = static_cast<uint8_t>((status << turn) | (status >> ((8 - turn) & 7)));
        for (int side = 0; side < 4; ++side) {
            if (!open(side))
                continue;
            uint32_t image = a + static_cast<uint32_t>(side) + (broken ? 4 : 0);
            // Images 0-3 show a side whose status bits are nonzero, 4-7 a broken addition and 8-11
            // a side whose status is 0. Broken goes first, so the status does not matter then.
            if (!broken && ((rotated >> (2 * side)) & 3) == 0)
                image += 8;
            PaintAddImageWithBox(image, static_cast<uint16_t>(raised), kAt[side][0], kAt[side][1], 1, 1, 8,
                                 kAt[side][0], kAt[side][1], 2);
        }
        break;
    }
    case 2: {
        const uint32_t first = a + (broken ? 4 : 0);
        if (open(0))
            PaintAddImageWithBox(first, static_cast<uint16_t>(z), 7, 16, 0, 16, 8, 6, 8, 2);
        if (open(1))
            PaintAddImageWithBox(first + 1, static_cast<uint16_t>(z), 16, 25, 16, 0, 8, 8, 23, 2);
        if (open(2))
            PaintAddImageWithBox(first + 2, static_cast<uint16_t>(z), 25, 16, 0, 16, 8, 23, 8, 2);
        if (open(3))
            PaintAddImageWithBox(first + 3, static_cast<uint16_t>(z), 16, 8, 16, 0, 8, 8, 6, 2);
        break;
    }
    case 3: {
        // This type is drawn at the four corners whatever sides are joined, and at the closest
        // zoom only, though the caller lets additions through one zoom step further out.
        if (!AtZoom(0))
            break;
        static constexpr int8_t kBox[4][2] = {{3, 3}, {3, 29}, {29, 29}, {29, 3}};
        for (int i = 0; i < 4; ++i)
            PaintAddImageWithBox(a + static_cast<uint32_t>(i), static_cast<uint16_t>(z), 0, 0, 1, 1, 3, kBox[i][0],
                                 kBox[i][1], 2);
        break;
    }
    default: break;
    }
}

void PaintQueueBanner(const PathPaintState& state, uint32_t b, int z)
{
    const MapElement& path = *state.element;
    g_PaintSession.interaction.kind = static_cast<uint8_t>(kInteractionRide | (path.IsPreview() ? kInteractionGhost : 0));
    const int bannerDirection = path.typeAndDirection >> 6;
    const int w = (bannerDirection + state.rotation) & 3;
    // Both directions are unrotated map directions. When they agree the banner is on the high edge
    // of the slope, 16 units above its base.
    const int at = PathIsSloped(path) && PathSlopeDirection(path) == bannerDirection ? z + 16 : z;
    const int8_t* box = kBannerBoxes[w];
    // Each turned direction has two images, drawn with separate boxes: direction 0 uses 101 and
    // 102, direction 3 uses 107 and 108.
    PaintAddImageWithBox(b + 101 + 2 * static_cast<uint32_t>(w), static_cast<uint16_t>(at), 0, 0, 1, 1, 22, box[0],
                         box[1], 2);
    PaintAddImageWithBox(b + 102 + 2 * static_cast<uint32_t>(w), static_cast<uint16_t>(at), 0, 0, 1, 1, 22, box[2],
                         box[3], 2);
    const uint8_t rideIndex = path.data[3];
    // The name is shown for two of the four turned directions, on a path with a ride index in
    // range and no colour override; ghosts and highlighted paths keep a bare banner.
    if ((w != 1 && w != 2) || rideIndex >= kRideCapacity || state.pathColour != 0)
        return;
    const RideRecord& ride = g_ParkState.park.rides[rideIndex];
    if (!RideExists(ride))
        return;
    // Direction 1 gives the object's own scrolling mode and direction 2 the one after it, kept to
    // a byte.
    const uint16_t mode = static_cast<uint16_t>((w + state.object->scrollingMode - 1) & 0xFF);
    const uint32_t image = PaintRideSignImage(ride, mode);
    // The sign stands 7 units above its banner and keeps the banner's box.
    constexpr int kSignRise = 7;
    // The box offset is 2 - 7 = -5, which from at + 7 comes back to at + 2, the base of the
    // banner's box.
    if (image != kImageScrollingSignTooFar)
        PaintAddImageAsChild(image, static_cast<uint16_t>(at + kSignRise), 0, 0, 1, 1, 22, box[2], box[3],
                             2 - kSignRise);
}

// ---- Supports ------------------------------------------------------------------------------------

bool SupportsShown()
{
    // Both support painters ask this first. Besides the view's setting, the general slot has to be
    // marked as holding a surface.
    return (g_PaintSession.viewFlags & kViewFlagHideSupports) == 0
           && (g_aSupportSlots[kSupportSlotGeneral].flags & kSupportFlagSurface) != 0;
}

// Builds from the ground up: a base that levels out the land, then blocks 16 or 32 units high,
// then a wedge under a sloped deck. turned is 0 or 1, and slope is 0 for flat or 1-4 for the
// rotated direction plus one.
void PathPaintBoxSupports(const PathObject& object, int z, int turned, uint32_t colour, int slope)
{
    if (!SupportsShown())
        return;
    const SupportHeightSlot& general = g_aSupportSlots[kSupportSlotGeneral];
    // Blocks start on multiples of 16, so the ground is rounded up: 40 becomes 48, and 48 stays.
    const int g = (general.height + 15) & ~15;
    if (z < g)
        return;
    int n = (z - g) / 16;
    const uint32_t second = object.secondImageBase;
    // Each turn has 24 images: 0-21 for bases on sloping land, 22 the tall block and 23 the short
    // one. The flat base at 48 comes after both sets and is shared.
    const uint32_t k = 24 * static_cast<uint32_t>(turned);
    const auto block = [&](uint32_t image, int at, int zLength, int boxZ) {
        PaintAddImageWithBox(Coloured(image, colour), static_cast<uint16_t>(at), 0, 0, 32, 32,
                             static_cast<int16_t>(zLength), 0, 0, boxZ);
    };
    int i = g;
    const uint8_t landSlope = general.slope;
    if (landSlope == kSupportSlopeFlat) {
        PaintAddImage(Coloured(second + 48, colour), static_cast<uint16_t>(g - 2), 0, 0, 32, 32, 1);
    } else if ((landSlope & 0x10) != 0) {
        // The two base blocks take up 32 units. With less room nothing is drawn, the wedge
        // included.
        if (z - g < 32)
            return;
        const uint32_t image = second + k + BoxSupportSlopeImage(landSlope & 0x1F);
        block(image, g, 12, 2);
        block(image + 4, g + 16, 12, 2);
        i = g + 32;
        n -= 2;
    } else if ((landSlope & 0x0F) != 0) {
        if (n == 0)
            return;
        block(second + k + BoxSupportSlopeImage(landSlope & 0x1F), g, 12, 0);
        i = g + 16;
        n -= 1;
    }
    const int waterHeight = g_aSupportSlots[kSupportSlotWater].height;
    while (n > 0) {
        // Tall blocks start on multiples of 32, so a short one fills in when the height is off
        // that grid or one step is left. From 48 to 112: short at 48, tall at 64, short at 96. The
        // last block's box is 5 units lower than usual, which keeps it below the deck.
        if ((i & 16) != 0 || n < 2) {
            block(second + k + 23, i, n == 1 ? 7 : 12, 0);
            i += 16;
            n -= 1;
        } else if (i + 16 == waterHeight) {
            block(second + k + 23, i + 16, 12, 0);
            i += 16;
            n -= 1;
        } else {
            block(second + k + 22, i, n == 2 ? 23 : 28, 0);
            i += 32;
            n -= 2;
        }
    }
    // Directions 1-4 use images 55-58, set on top of the finished column.
    if (slope != 0)
        PaintAddImageWithBox(Coloured(second + 55 + static_cast<uint32_t>(slope - 1), colour), static_cast<uint16_t>(i),
                             0, 0, 1, 1, 5, 0, 0, 0);
}

// z is the path's height and extra how far the pole goes on above it under a slope. If supports
// are hidden or the ground is higher than z, the segment's slot is left as it was.
void PathPaintPoleSupport(const PathObject& object, int z, int segment, uint32_t colour, int extra)
{
    if (!SupportsShown())
        return;
    SupportHeightSlot& slot = g_aSupportSlots[segment];
    const int d = slot.height;
    if (d > z)
        return;
    const SupportSegmentPoint point = kSupportSegmentPoints[segment];
    const uint32_t second = object.secondImageBase;
    int bottom = d;
    // A foot is 6 units high, so it needs sloping land, at least that much room and an object that
    // has feet. Otherwise the pole starts straight from the ground.
    if ((slot.slope & kSupportSlopeFlat) == 0 && ((z - d) & ~1) >= 6 && (object.flags & kPathObjectFlagPoleFeet) != 0) {
        PaintAddImageWithBox(Coloured(second + 37 + PoleFootImage(slot.slope & 0x1F), colour), static_cast<uint16_t>(d),
                             point.x, point.y, 0, 0, 6, point.x, point.y, 0);
        bottom = d + 6;
    }
    int pieces = 0;
    while (bottom < z) {
        // Pieces end at the next multiple of 16 or at the path, and the image is picked by length.
        // From 22 to 56 the lengths are 10, 16 and 8, images 29, 35 and 27.
        const int end = ((bottom + 16) & ~15) < z ? (bottom + 16) & ~15 : z;
        const int length = end - bottom;
        uint32_t image = second + 19 + static_cast<uint32_t>(length);
        // Of the pieces counted from 0, numbers 4, 8 and so on use another image when they are a
        // full 16 units long.
        if (pieces > 0 && length == 16 && pieces % 4 == 0)
            image = second + 36;
        PaintAddImageWithBox(Coloured(image, colour), static_cast<uint16_t>(bottom), point.x, point.y, 0, 0,
                             static_cast<int16_t>(length), point.x, point.y, 0);
        ++pieces;
        bottom = end;
    }
    // Claims the segment even if the pole had no length. The part above z works from z alone and
    // no longer needs the slot.
    slot.height = kSupportHeightNone;
    slot.slope = kSupportSlopeFlat;
    int top = z;
    const int limit = z + extra;
    while (top < limit) {
        const int next = ((top + 16) & ~15) < limit ? (top + 16) & ~15 : limit;
        // The image has the piece's full length, but the box is just 1 high.
        PaintAddImageWithBox(Coloured(second + 19 + static_cast<uint32_t>(next - top), colour), static_cast<uint16_t>(top),
                             point.x, point.y, 0, 0, 1, point.x, point.y, 0);
        top = next;
    }
}

} // namespace

// ---- The painter --------------------------------------------------------------------------------------

void PathPaint(const MapElement* element, int, int height)
{
    const MapElement& path = *element;
    const int slot = PathObjectSlot(path);
    if (!g_aPathObjects[slot].loaded)
        return;
    const bool queue = PathIsQueue(path);
    // This mode drops queue lines only; other paths are still painted.
    if (queue && (g_bPaintMode & kPaintModeSuppressed) != 0)
        return;
    const bool designSelection = (g_bPaintMode & kPaintModeDesignCapture) != 0;
    PathPaintState state = {element, &g_aPathObjects[slot], 0, 0, false, g_uViewRotation & 3};
    // Names the tile and element for everything painted below; later steps change only the kind.
    g_PaintSession.interaction = {kInteractionFootpath, g_PaintSession.mapX, g_PaintSession.mapY,
                                  const_cast<MapElement*>(element)};
    if (designSelection) {
        if (queue)
            return;
        // In a design capture the paths that are not in the highlight set take the selection
        // colour, and those in it keep their own unless set below.
        if (!PaintHighlightContains(element))
            state.pathColour = kDesignSelectionColour;
    }

    // Colours.
    if ((path.data[1] & kPathAdditionGhost) != 0 || path.IsPreview())
        state.additionColour = PaintGhostColour();
    // A preview colours path and addition alike and takes precedence over any highlight.
    if (path.IsPreview()) {
        g_PaintSession.interaction.kind = kInteractionFootpath | kInteractionGhost;
        state.pathColour = PaintGhostColour();
    } else if (g_PaintHighlight.count > 0 && PaintHighlightContains(element)) {
        const uint32_t word = PaintHighlightColourWord();
        // Mode bit 0 colours the addition and bit 1 the path; both may be set.
        if ((g_PaintHighlight.mode & 0x01) != 0)
            state.additionColour = word;
        if ((g_PaintHighlight.mode & 0x02) != 0)
            state.pathColour = word;
    }

    // Does the path lie directly on matching land?
    const MapElement* surface = g_pPaintSurfaceElement != nullptr
                                    ? g_pPaintSurfaceElement
                                    : MapGetSurfaceElement(g_PaintSession.mapX, g_PaintSession.mapY);
    const bool sloped = PathIsSloped(path);
    // Stays true when there is no surface or its height differs. Heights here are 8 units to a
    // step of baseHeight, so a path at 112 matches a base of 14.
    state.offLand = true;
    if (surface != nullptr && surface->baseHeight == height / 8) {
        const uint8_t landSlope = surface->data[0] & 0x1F;
        state.offLand = sloped ? landSlope != kMatchingLandSlope[PathSlopeDirection(path)] : landSlope != 0;
    }
    const bool surfacePainted = (g_uPaintTileFlags & kPaintTileSurfacePainted) != 0;

    // The staff patrol area the path lies in.
    const uint32_t patrol = PatrolAreaColour(g_PaintSession.mapX, g_PaintSession.mapY);
    if (patrol != 0) {
        const uint32_t image = sloped ? kPatrolSlopedImage + ((state.rotation + PathSlopeDirection(path)) & 3)
                                      : kPatrolFlatImage;
        PaintAddImage(image | patrol, static_cast<uint16_t>(height + (sloped ? 18 : 2)), 16, 16, 1, 1, 1);
    }

    // Height marker.
    if ((g_PaintSession.viewFlags & kViewFlagPathHeights) != 0 && AtZoom(0) && (g_bScreenMode & 1) == 0) {
        const int h = height + (sloped ? 8 : 0);
        // The helper takes an image relative to the height labels' base, so that base is
        // subtracted first.
        PaintAddImage(PaintHeightLabelImage(kPathHeightMarkerImage - kHeightLabelImage, h),
                      static_cast<uint16_t>(h + 3), 16, 16, 1, 1, 1);
    }

    const uint8_t edges = Rotate4(path.data[2] & 0x0F, state.rotation);
    const uint8_t corners = Rotate4(path.data[2] >> 4, state.rotation);
    const uint8_t r = static_cast<uint8_t>(edges | corners << 4);
    // Where the surface was not painted the box stays inset on all sides, joined or not.
    const SurfaceBox box = surfacePainted ? kSurfaceBoxes[edges] : SurfaceBox{3, 3, 26, 26};
    const PathObject& object = *state.object;
    const int rotatedSlope = (PathSlopeDirection(path) + state.rotation) & 3;

    uint32_t offset = 0;
    if (sloped) {
        offset = 16 + static_cast<uint32_t>(rotatedSlope);
    } else {
        offset = edges;
        for (const CornerImage& change : kCornerImages[corners])
            if (change.image != 0 && change.edges == edges)
                offset = change.image;
    }
    // The queue images repeat the layout 51 further on: a straight queue with edges 10 uses 61,
    // and a sloped one in rotated direction 1 uses 68.
    if (queue)
        offset += 51;
    const uint32_t surfaceImage = Coloured(object.imageBase + offset, state.pathColour);
    if (!state.offLand || !surfacePainted) {
        PaintAddImageWithBox(surfaceImage, static_cast<uint16_t>(height), 0, 0, box.xLength, box.yLength, 1, box.x,
                             box.y, 1);
    } else {
        // Pole objects have a deck for each of the 16 edge combinations, then four slopes at
        // 16-19. Box objects have two flat decks at 49 and 50, then slopes at 51-54.
        uint32_t deck = 0;
        if (object.supportType == kPathObjectSupportPoles)
            deck = object.secondImageBase + (sloped ? 16 + static_cast<uint32_t>(rotatedSlope) : edges);
        else
            deck = object.secondImageBase + (sloped ? 51 + static_cast<uint32_t>(rotatedSlope) : 49 + kTurnTable[edges]);
        PaintAddImageWithBox(Coloured(deck, state.pathColour), static_cast<uint16_t>(height), 0, 0, box.xLength,
                             box.yLength, 1, box.x, box.y, 1);
        // The surface goes on the deck as its child with the same box position, so the two sort
        // together. Other objects show the deck alone.
        if (queue || (object.flags & kPathObjectFlagCornerPosts) != 0)
            PaintAddImageAsChild(surfaceImage, static_cast<uint16_t>(height), 0, 0, box.xLength, box.yLength, 0,
                                 box.x, box.y, 1);
    }

    // Railings, banners and additions.
    if (PathAddition(path) != 0 && AtZoom(1) && !designSelection)
        PaintAddition(state, height, r);
    // The addition may have changed the kind; railings count as the path again.
    g_PaintSession.interaction.kind =
        static_cast<uint8_t>(kInteractionFootpath | (path.IsPreview() ? kInteractionGhost : 0));
    const uint32_t b = Coloured(object.imageBase, state.pathColour);
    if (queue) {
        PaintQueueRailings(b, height, path, state.rotation, edges);
        if ((path.data[0] & kPathQueueBanner) != 0)
            PaintQueueBanner(state, b, height);
    } else {
        PaintPlainRailings(state, b, height, r);
    }
    // Undoes the ride kind set by the banner, so the supports belong to the path.
    g_PaintSession.interaction.kind =
        static_cast<uint8_t>(kInteractionFootpath | (path.IsPreview() ? kInteractionGhost : 0));

    // Tunnels.
    const int t = sloped ? rotatedSlope + 4 : rotatedSlope;
    // t is 5 only for a slope in rotated direction 1, whose high end is at this side, so the mouth
    // is pushed 16 higher. Flat paths give 0-3 and never match. The side at bit 2 works the same
    // way with 6.
    if ((edges & 0x02) != 0)
        PaintPushTunnel(1, static_cast<uint16_t>(height), (edges & 0x01) != 0 && t != 5 ? 0x0B : 0x0A,
                        static_cast<int16_t>(t == 5 ? 16 : 0));
    if ((edges & 0x04) != 0)
        PaintPushTunnel(0, static_cast<uint16_t>(height), (edges & 0x08) != 0 && t != 6 ? 0x0B : 0x0A,
                        static_cast<int16_t>(t == 6 ? 16 : 0));

    // Supports.
    if (object.supportType == kPathObjectSupportPoles) {
        // Poles stand at the sides that are not joined, so a crossing joined on all four has none.
        for (int side = 0; side < 4; ++side)
            if ((edges & (1 << side)) == 0)
                PathPaintPoleSupport(object, height, kPoleSegmentOfSide[side], state.pathColour, sloped ? 8 : 0);
    } else {
        PathPaintBoxSupports(object, height, kTurnTable[edges], state.pathColour, sloped ? rotatedSlope + 1 : 0);
    }

    // The support slots the path takes.
    SupportHeightSlot& general = g_aSupportSlots[kSupportSlotGeneral];
    const int top = height + (sloped ? 48 : 32);
    // Done after the supports, which read this slot as their ground: raised to 32 above a flat
    // path, or 48 above a slope, it would leave them no room. A higher value already there is
    // kept.
    if (general.height < top) {
        general.height = static_cast<uint16_t>(top);
        general.slope = kSupportSlopeFlat;
    }
    const auto block = [](int segment) { g_aSupportSlots[segment].height = kSupportHeightNone; };
    // All edges and corners joined: just the four side segments are closed, and the others stay as
    // they are.
    if (!queue && path.data[2] == 0xFF) {
        for (int segment = 5; segment <= 8; ++segment)
            block(segment);
    } else if (!queue && !state.offLand) {
        // On matching land segment 4 and the joined sides are closed. The unjoined sides are left
        // to the support painter, which closes a segment when it puts a pole there.
        block(4);
        for (int side = 0; side < 4; ++side)
            if ((edges & (1 << side)) != 0)
                block(kPoleSegmentOfSide[side]);
    } else {
        // Queues, and paths off the land that are not fully joined, close every segment.
        for (int segment = 0; segment < kSupportSegmentCount; ++segment)
            block(segment);
    }
}
