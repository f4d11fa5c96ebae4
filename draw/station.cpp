// Station fences and platforms.
#include "draw/station.h"

#include "core/park_state.h"
#include "draw/paint_recorder.h"
#include "draw/paint_session.h"
#include "draw/sprite.h"
#include "draw/track_paint_common.h"

// Draws station fences and platform floors from a small per-thread state. Setting a style stores
// the image words and the fence height, and the fence and platform calls then turn these into
// sprites with boxes, as one layer or two. Stepping to the next image changes the fence word only.
// A style must be set on the same thread first, since the state starts zeroed and is kept from one
// call to the next.
constinit thread_local StationPaintState g_StationPaint{};

namespace {

constexpr uint32_t kTwoLayerFlag = 0x40000000;
// Palette map 115 + primary colour in bits 19-28, twelve images further on.
constexpr uint32_t kSecondLayerStep = 0x398000C;

uint32_t SecondLayer(uint32_t image)
{
    // The map number is added onto the colour bits, not ORed: primary colour 2 gives 2 + 115 = 117
    // from bit 19 up. The low part moves image 22556 to 22568. Bit 30 stays set in the result.
    return ((g_aTrackColours[TrackColour::Track] & 0xF80000) | image) + kSecondLayerStep;
}

// One station image with its box; two-layer styles add the see-through layer.
void AddStationImage(uint32_t image, uint16_t z, int16_t xLength, int16_t yLength, int16_t zLength, int32_t boxX,
                     int32_t boxY, int32_t boxZ, int32_t twoLayerBoxZ)
{
    if (!(image & kTwoLayerFlag)) {
        PaintAddImageWithBox(g_aTrackColours[TrackColour::Track] | image, z, 0, 0, xLength, yLength, zLength, boxX,
                             boxY, boxZ);
        return;
    }
    PaintAddImageWithBox(image & ~kTwoLayerFlag, z, 0, 0, xLength, yLength, zLength, boxX, boxY, twoLayerBoxZ);
    // The child hangs on the struct added just before it, so the plain layer has to come first.
    PaintAddImageAsChild(SecondLayer(image), z, 0, 0, xLength, yLength, zLength, boxX, boxY, twoLayerBoxZ);
}

} // namespace

uint8_t StationStyleOfRide(uint8_t rideIndex)
{
    if (rideIndex >= kRideCapacity)
        return 0;
    const uint8_t style = g_ParkState.park.rides[rideIndex].stationStyle;
    // Falling back to 0 keeps the result a valid index, which the table lookup in
    // StationPaintSetStyle relies on.
    return style < kStationStyleCount ? style : 0;
}

void StationPaintSetStyle(uint8_t rideIndex, uint32_t flags)
{
    PaintRoutineRecord record(PaintOp::StationSetStyle, {rideIndex, static_cast<int32_t>(flags)});
    uint32_t image = StationStyleTable[StationStyleOfRide(rideIndex)].imageWord;
    if (g_aTrackColours[TrackColour::Third] != kTrackColourThirdPlain)
        image &= kImageIndexMask;
    // For style 0 this gives image 6, still below the limits in the fence and platform calls, so
    // the tall variant of no furniture draws nothing either.
    if (flags & 1)
        image += 6;
    g_StationPaint.fenceImage = image;
    g_StationPaint.platformImage = image;
    // Flags 3 give 23 + 8 + 16 = 47, flags 1 give 39.
    g_StationPaint.fenceHeight = static_cast<uint16_t>(23 + (flags & 2 ? 8 : 0) + (flags & 1 ? 16 : 0));
}

void StationPaintNextImage()
{
    PaintRoutineRecord record(PaintOp::StationNextImage, {});
    // Steps add up until the style is set again.
    g_StationPaint.fenceImage++;
}

void StationPaintFence(uint16_t height, int alongY, uint16_t offset)
{
    PaintRoutineRecord record(PaintOp::StationFence, {height, alongY, offset});
    const uint32_t image = g_StationPaint.fenceImage;
    if (ImageIdIndex(image) <= 32)
        return;
    const uint16_t z = static_cast<uint16_t>(height - offset);
    const int16_t fenceHeight = static_cast<int16_t>(g_StationPaint.fenceHeight);
    if (!alongY)
        AddStationImage(image, z, 30, 1, fenceHeight, 1, 0, 1, 1);
    else
        AddStationImage(image + 3, z, 1, 30, fenceHeight, 0, 1, 0, 1);
}

void StationPaintPlatform(uint16_t height, int direction, uint16_t offset)
{
    PaintRoutineRecord record(PaintOp::StationPlatform, {height, direction, offset});
    const uint32_t image = g_StationPaint.platformImage;
    if (ImageIdIndex(image) < 32)
        return;
    const uint16_t z = static_cast<uint16_t>(height - offset);
    // The floor's box sits at fence height although its image is placed at z.
    const int32_t boxZ = g_StationPaint.fenceHeight;
    // Style 1 draws 22474 for direction 3 and 22477 for the others; the tall variant draws 22480
    // and 22483.
    AddStationImage(image + (direction == 3 ? 2 : 5), z, 32, 32, 1, 0, 0, boxZ, boxZ);
}
