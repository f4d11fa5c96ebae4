// Tunnel mouths that track painters record for the surface painter of the same
// tile: two side lists and the vertical-shaft entry.
#pragma once

#include <cstdint>

struct TunnelEntry {
    uint8_t height;   // (height + offset) / 16; 255 ends a list
    uint8_t type;     // tunnel type 0-15
};

// 64 entries and the end marker per side. A tile never holds that many
// pieces; a push onto a full list is dropped rather than written past it.
constexpr int kTunnelListCapacity = 65;
constexpr uint8_t kTunnelNone = 255;

// Side 0 is the tile's high-x edge and side 1 its high-y edge in the view frame
// (the two sides facing the viewer); the lists end with height 255.
struct TunnelList {
    TunnelEntry aSides[2][kTunnelListCapacity];
    uint8_t aCount[2];
    TunnelEntry vertical;   // the single vertical-shaft entry; height 255 = none
};
extern constinit thread_local TunnelList g_TunnelList; // per drawing thread

// Side 0 or 1 appends (((height + heightOffset) >> 4) & 0xFF, type) and ends the
// list with 255; side 2 sets the vertical entry (both bytes); other sides do
// nothing. No result: no caller reads one.
void PaintPushTunnel(int side, uint16_t height, uint8_t tunnelType, int16_t heightOffset);
// Empties both lists and the vertical entry; PaintSessionBeginTile calls it.
void TunnelListReset();
