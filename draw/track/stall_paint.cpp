// Shops, stalls and facilities: one tile whose pictures come from the ride's
// own object, so that each looks like its trade. The tile stands on block
// supports and is drawn as one or two thin upright walls of images on a
// base plate: images V + 0 to V + 5 of the object's first vehicle (V), by
// the drawn direction. Every shop and facility ride type shares the table;
// shops are built as track type 118 and facilities as 121, both one tile.
#include <array>

#include "draw/paint_session.h"
#include "draw/supports.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

constexpr int kShopTrackType = 118;
constexpr int kFacilityTrackType = 121;
constexpr int kClearance = 32;
constexpr int kWallHeight = 30;
constexpr uint32_t kPlateAlongX = 3427; // directions 0 and 2
constexpr uint32_t kPlateAlongY = 3428; // directions 1 and 3

// One wall image: its offset from V, lengths and box offset.
struct StallWall {
    bool drawn;
    uint8_t image;
    int8_t xLength, yLength;
    int8_t boxX, boxY;
};
constexpr std::array<StallWall, 4> kFirstWall = {{
    {true, 2, 28, 2, 2, 28},
    {true, 3, 2, 28, 2, 2},
    {true, 0, 28, 2, 2, 2},
    {true, 1, 2, 28, 28, 2},
}};
constexpr std::array<StallWall, 4> kSecondWall = {{
    {false, 0, 0, 0, 0, 0},
    {true, 5, 2, 28, 28, 2},
    {true, 4, 28, 2, 2, 28},
    {false, 0, 0, 0, 0, 0},
}};

void PaintStall(const MapElement* element, int direction, int height, int)
{
    const uint16_t h = static_cast<uint16_t>(height);
    const uint32_t fourth = g_aTrackColours[TrackColour::Fourth];
    const bool supported = PaintSupportBlocks(h, 0, fourth, 0);
    TrackBlockSegments(kSegmentsAll);
    const RideRecord* ride = TrackElementRide(element);
    // Without its object (a damaged park) the stall has no pictures.
    const uint32_t base = ride != nullptr ? FlatRideImageBase(*ride) : 0;
    if (base != 0) {
        const uint32_t track = g_aTrackColours[TrackColour::Track];
        const StallWall& first = kFirstWall[direction & 3];
        PaintAddImageOnSupports(supported ? 1 : 0, 0, track | (base + first.image), h, 0, 0, first.xLength,
                                first.yLength, kWallHeight, first.boxX, first.boxY, 0,
                                (direction & 1) != 0 ? kPlateAlongY : kPlateAlongX, fourth, 0);
        if (const StallWall& second = kSecondWall[direction & 3]; second.drawn)
            PaintAddImageWithBox(track | (base + second.image), h, 0, 0, second.xLength, second.yLength, kWallHeight,
                                 second.boxX, second.boxY, 0);
    }
    TrackRaiseGeneralSupport(height, kClearance);
}

constexpr TrackPaintGroup kStall = TrackSameGroup(PaintStall);

constexpr auto kStallPaintMap =
    TrackPaintMap<kFacilityTrackType + 1>().Draw(kShopTrackType, kStall).Draw(kFacilityTrackType, kStall);
constexpr TrackImageRange kStallImages[] = {{kPlateAlongX, kPlateAlongY}};

} // namespace

const TrackPieceTable kStallPaintTable = kStallPaintMap.Table(kStallImages, std::size(kStallImages));
