// Ride type 20: one tile (track type 101) on block supports whose element
// holds a mask of sixteen short wall pieces on a 4 x 4 grid of places; the
// tiles of a ride together form walls with corners, junctions and centre
// posts. The ride's first supports colour picks one of four wall styles.
#include <array>

#include "core/park_state.h"
#include "core/rides/maze.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/track/track_paint.h"

namespace {

// ---- Tables -------------------------------------------------------------------------------

constexpr int kTrackTypes = 122;   // the map: track types 0-121
constexpr uint32_t kFloor = 2517;
constexpr int kWallZ = 2;

// One wall piece: drawn when any bit of `bits` is set in the mask as the
// view sees it, image base + image, at an offset with its lengths and box.
struct WallPiece {
    uint16_t bits;
    uint8_t image;
    int8_t ox, oy;
    uint8_t lx, ly, lz;
    int8_t bx, by;
};
constexpr uint16_t Bits(std::initializer_list<int> bits)
{
    uint16_t mask = 0;
    for (int b : bits)
        mask = static_cast<uint16_t>(mask | 1u << b);
    return mask;
}
// In drawing order; the last is the centre post.
constexpr std::array<WallPiece, 25> kPieces = {{
    {Bits({3}), 0, 2, 2, 10, 10, 10, 3, 3},
    {Bits({7}), 0, 2, 18, 10, 10, 10, 3, 19},
    {Bits({11}), 0, 18, 18, 10, 10, 10, 19, 19},
    {Bits({15}), 0, 18, 2, 10, 10, 10, 19, 3},
    {Bits({0}), 3, 2, 0, 10, 1, 10, 3, 1},
    {Bits({13}), 3, 18, 0, 10, 1, 10, 19, 1},
    {Bits({5}), 5, 2, 30, 10, 1, 10, 3, 30},
    {Bits({8}), 5, 18, 30, 10, 1, 10, 19, 30},
    {Bits({1}), 4, 0, 2, 1, 10, 10, 1, 3},
    {Bits({4}), 4, 0, 18, 1, 10, 10, 1, 19},
    {Bits({12}), 6, 30, 2, 1, 10, 10, 30, 3},
    {Bits({9}), 6, 30, 18, 1, 10, 10, 30, 19},
    {Bits({2}), 1, 2, 14, 10, 4, 10, 3, 14},
    {Bits({10}), 1, 18, 14, 10, 4, 10, 19, 14},
    {Bits({14}), 2, 14, 2, 4, 10, 10, 14, 3},
    {Bits({6}), 2, 14, 18, 4, 10, 10, 14, 19},
    {Bits({0, 1}), 12, 0, 0, 1, 1, 10, 1, 1},
    {Bits({4, 5}), 12, 0, 30, 1, 1, 10, 1, 30},
    {Bits({8, 9}), 12, 30, 30, 1, 1, 10, 30, 30},
    {Bits({12, 13}), 12, 30, 0, 1, 1, 10, 30, 1},
    {Bits({0, 13, 14}), 9, 14, 0, 2, 1, 10, 15, 1},
    {Bits({5, 6, 8}), 11, 14, 30, 2, 1, 10, 15, 30},
    {Bits({1, 2, 4}), 8, 0, 14, 1, 2, 10, 1, 15},
    {Bits({9, 10, 12}), 10, 30, 14, 1, 2, 10, 30, 15},
    {Bits({2, 6, 10, 14}), 7, 14, 14, 2, 2, 9, 15, 15},   // the centre post
}};
constexpr size_t kCentrePost = kPieces.size() - 1;

// ---- Painters -----------------------------------------------------------------------------

// The wall mask (element bytes 5 and 6) as the view sees it: turned by four
// places a step of the direction.
uint16_t ViewMask(const MapElement& element, int direction)
{
    const uint32_t mask = element.track.sequence | static_cast<uint32_t>(element.track.colour) << 8;
    const uint32_t m = mask << (4 * (direction & 3));
    return static_cast<uint16_t>((m | m >> 16) & 0xFFFF);
}

uint32_t WallBase(const MapElement* element)
{
    const RideRecord* ride = TrackElementRide(element);
    const uint8_t style = ride != nullptr ? ride->trackColourSupports[0] : 0;
    return style < kMazeWallStyles.size() ? kMazeWallStyles[style] : kMazeWallStyles[0];
}

// The sequence bits are part of the mask: the tile is drawn whatever they hold.
void PaintWalls(const MapElement* element, int direction, int height, int)
{
    if (element == nullptr)
        return;
    const uint16_t h = static_cast<uint16_t>(height);
    const uint32_t third = g_aTrackColours[TrackColour::Third];
    PaintAddImage(third | kFloor, h, 0, 0, 32, 32, 1);
    PaintSupportBlocks(h, (g_uViewRotation & 1) == 0 ? 1 : 0, g_aTrackColours[TrackColour::Fourth], 0);
    TrackBlockSegments(static_cast<uint16_t>(kSegmentsAll & ~TrackSegments({4})));
    const uint16_t m = ViewMask(*element, direction);
    const uint32_t base = third | WallBase(element);
    for (size_t p = 0; p < kPieces.size(); ++p) {
        const WallPiece& w = kPieces[p];
        if ((m & w.bits) == 0)
            continue;
        PaintAddImageWithBox(base + w.image, h, w.ox, w.oy, w.lx, w.ly, w.lz, w.bx, w.by, kWallZ);
        if (p == kCentrePost)
            TrackSetSegmentsFlat(TrackSegments({4}), height);
    }
    TrackRaiseGeneralSupport(height, MazeClearanceSteps() * 8);
}

// ---- The map ------------------------------------------------------------------------------

constexpr TrackPaintGroup kWalls = TrackSameGroup(PaintWalls);

constexpr auto kRide20PaintMap = TrackPaintMap<kTrackTypes>().Draw(kMazeTrackType, kWalls);
constexpr TrackImageRange kRide20Images[] = {{kFloor, kFloor},
                                             {kMazeWallStyles[1], kMazeWallStyles[3] + kMazeWallImages - 1}};

} // namespace

const TrackPieceTable kRide20PaintTable = kRide20PaintMap.Table(kRide20Images, std::size(kRide20Images));
