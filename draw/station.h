// Station fences and platform floors that the station pieces of every ride
// type share, drawn in the ride's station style.
#pragma once

#include <array>
#include <cstdint>

// Image word (sprite base with flag bits) and style flags, by station style.
// Bit 30 of the image word marks a style drawn in two layers, the second
// see-through in palette map 115 + the track's primary colour.
struct StationStyle {
    uint32_t imageWord;
    uint32_t flags;
};
constexpr int kStationStyleCount = 12;
constexpr std::array<StationStyle, kStationStyleCount> StationStyleTable = {{
    {0, 0},                       // 0 no station furniture
    {22472, 0},                   // 1
    {22484 | 0x80000000u, 3},     // 2
    {22496, 0},                   // 3
    {22508, 0},                   // 4
    {22520, 0},                   // 5
    {22532, 0},                   // 6
    {22544, 0},                   // 7
    {22556 | 0x40000000u, 1},     // 8 two layers
    {22580, 0},                   // 9
    {22592, 0},                   // 10
    {22604, 0},                   // 11
}};

// The selected station images and fence height, kept until the next set.
struct StationPaintState {
    uint32_t fenceImage;
    uint32_t platformImage;
    uint16_t fenceHeight;   // 23, 31, 39 or 47
};
extern constinit thread_local StationPaintState g_StationPaint; // per drawing thread

// The station style byte of the ride's record; 0 (no furniture) for ride 255
// and for a byte outside the table.
uint8_t StationStyleOfRide(uint8_t rideIndex);

// Selects the images of the ride's station style. Flags bit 0: the tall variant
// (+6, heights 39 / 47); bit 1: fence height 31 (47 with bit 0). The colour
// bits of the style stay only while the third colour word (index 2 of
// g_aTrackColours, the word after the supports word) is 0x20000000.
void StationPaintSetStyle(uint8_t rideIndex, uint32_t flags);
// Steps the fence image to the next one (not the platform image).
void StationPaintNextImage();
// A fence along x (alongY 0: lengths 30 x 1, box (1, 0, 1)) or along y (image
// + 3: 1 x 30, box (0, 1, 0)) at height - offset, fence height tall, in the
// track colour word; nothing for image numbers 32 or below. A two-layer style
// adds its image without bit 30 and without colour word (box (1, 0, 1) or
// (0, 1, 1)) and chains ((track & 0xF80000) | image) + 0x398000C (+ 3) to it.
void StationPaintFence(uint16_t height, int alongY, uint16_t offset);
// The 32 x 32 x 1 platform floor at height - offset, box at (0, 0, fence height):
// image + 2 for direction 3, else + 5, in the track colour word; nothing for
// image numbers below 32. Two-layer styles as the fence.
void StationPaintPlatform(uint16_t height, int direction, uint16_t offset);
