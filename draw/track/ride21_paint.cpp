// Flat ride 21: a 2 x 2 square of track type 110 on block supports, its floor
// fenced round, and a tower 109 units high on the square's centre, each of
// the three tiles other than the back one drawing its quarter. While a guest
// occupies the ride, the front tile adds the guest's figure, in 46 frames a
// direction, at the closest zoom only.
#include <array>

#include "core/park_state.h"
#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;

constexpr int kTrackType = 110;
constexpr int kTableSize = 122;
constexpr int kSequences = 4;
constexpr int kClearance = 128;
constexpr uint16_t kFloorX = 20601;    // directions 0 and 2; + 1 for 1 and 3
constexpr uint8_t kTowerHeight = 109;
constexpr int kTowerBoxZ = 3;
constexpr uint16_t kFigures = 20607;   // + 46 x direction + frame
constexpr uint32_t kFigureFrames = 46;

// One tower image: its number, lengths and box offset within the tile.
struct TowerImage {
    uint16_t image;   // 0: none
    uint8_t lx, ly;
    int8_t bx, by;
};
using TowerImages = std::array<TowerImage, 2>;
// The tower at the tile (0, 1), (1, 0) and (1, 1), by direction.
constexpr std::array<TowerImages, 4> kTowerBesideY = {{
    {{{20589, 16, 16, 16, 0}}}, {{{20592, 16, 16, 16, 0}}}, {{{20595, 16, 16, 16, 0}}}, {{{20598, 16, 16, 16, 0}}},
}};
constexpr std::array<TowerImages, 4> kTowerBesideX = {{
    {{{20587, 16, 16, 0, 16}}}, {{{20590, 16, 16, 0, 16}}}, {{{20593, 16, 16, 0, 16}}}, {{{20596, 16, 16, 0, 16}}},
}};
constexpr std::array<TowerImages, 4> kTowerFront = {{
    {{{20588, 16, 8, 0, 8}}},                              // 0
    {{{20599, 2, 16, -12, 0}, {20591, 2, 16, 14, 0}}},     // 1
    {{{20600, 16, 2, 0, -12}, {20594, 16, 2, 0, 14}}},     // 2
    {{{20597, 8, 16, 8, 0}}},                              // 3
}};

// The guest's frame from the ride's occupant step: steps 0 and 1 both show
// the first frame, 46 and 47 the last; -1 once the step has run out.
int FigureFrame(uint8_t step)
{
    int frame = step == 0 ? 0 : step - 1;
    if (frame == static_cast<int>(kFigureFrames))
        frame = kFigureFrames - 1;
    return frame < static_cast<int>(kFigureFrames) ? frame : -1;
}

// The tower images of a tile, then on the front tile the occupant's figure
// chained to the last of them, in the occupant's own colour.
void PaintTower(const TowerImages& images, bool front, int direction, int height, const RideRecord* ride)
{
    const uint32_t track = g_aTrackColours[T::Track];
    const uint16_t h = static_cast<uint16_t>(height);
    const TowerImage* last = nullptr;
    for (const TowerImage& t : images) {
        if (t.image == 0)
            continue;
        PaintAddImageWithBox(track | t.image, h, 16, 16, t.lx, t.ly, kTowerHeight, t.bx, t.by, kTowerBoxZ);
        last = &t;
    }
    if (!front || last == nullptr || ride == nullptr || TrackPaintZoom() != 0 || ride->occupantFlag == 0)
        return;
    const int frame = FigureFrame(ride->occupantStep);
    if (frame < 0)
        return;
    const uint32_t figure = kFigures + kFigureFrames * static_cast<uint32_t>(direction) + static_cast<uint32_t>(frame);
    PaintAddImageAsChild(0x20000000u | static_cast<uint32_t>(ride->occupantColour & 0x1F) << 19 | figure, h, 16, 16,
                         last->lx, last->ly, kTowerHeight, last->bx, last->by, kTowerBoxZ);
}

// Every tile: blocks, the floor, the fences of its outer edges, its quarter
// of the tower (none at the back tile), every segment blocked.
void PaintTile(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence < 0 || sequence >= kSequences)
        return;
    direction &= 3;
    const FlatRideTile tile = FlatRideSmallSquareTile(sequence, direction);
    const uint16_t h = static_cast<uint16_t>(height);
    PaintSupportBlocks(h, static_cast<uint8_t>(direction & 1), g_aTrackColours[T::Third], 0);
    PaintAddImageWithBox(g_aTrackColours[T::Supports] | (kFloorX + (direction & 1)), h, 0, 0, 32, 32, 2, 0, 0, 0);
    FlatRidePaintFences(element, height, tile, 0, 1, kFlatRideSmallSquareFences);
    const size_t d = static_cast<size_t>(direction);
    if (tile.i == 0 && tile.j == 1)
        PaintTower(kTowerBesideY[d], false, direction, height, nullptr);
    else if (tile.i == 1 && tile.j == 0)
        PaintTower(kTowerBesideX[d], false, direction, height, nullptr);
    else if (tile.i == 1 && tile.j == 1)
        PaintTower(kTowerFront[d], true, direction, height, TrackElementRide(element));
    TrackBlockSegments(kSegmentsAll);
    TrackRaiseGeneralSupport(height, kClearance);
}

constexpr TrackPaintGroup kSquare = TrackSameGroup(PaintTile);

constexpr auto kRide21PaintMap = TrackPaintMap<kTableSize>().Draw(kTrackType, kSquare);

} // namespace

// The tower, floors and fences, then the occupant's figures.
constexpr TrackImageRange kRide21Images[] = {{20587, 20606}, {kFigures, kFigures + 4 * kFigureFrames - 1}};
const TrackPieceTable kRide21PaintTable = kRide21PaintMap.Table(kRide21Images, std::size(kRide21Images));
