// Tunnel mouth lists of the tile being painted.
#include "draw/tunnels.h"

#include "draw/paint_recorder.h"

// Pushes append tunnel mouths to the current tile's lists, moving the end marker along each time,
// until a reset empties them for the next tile.
constinit thread_local TunnelList g_TunnelList{};

void TunnelListReset()
{
    // A marker in slot 0 is enough to end a list; older entries stay behind it.
    for (int side = 0; side < 2; side++) {
        g_TunnelList.aCount[side] = 0;
        g_TunnelList.aSides[side][0] = TunnelEntry{kTunnelNone, kTunnelNone};
    }
    g_TunnelList.vertical = TunnelEntry{kTunnelNone, kTunnelNone};
}

void PaintPushTunnel(int side, uint16_t height, uint8_t tunnelType, int16_t heightOffset)
{
    PaintRoutineRecord record(PaintOp::PushTunnel, {side, height, tunnelType, heightOffset});
    // The sum wraps to 16 bits before the shift: height 100 with offset -16 gives 84, stored as 5.
    const TunnelEntry entry{static_cast<uint8_t>(static_cast<uint16_t>(height + heightOffset) >> 4), tunnelType};
    if (side == 2) {
        g_TunnelList.vertical = entry;
        return;
    }
    if (side != 0 && side != 1)
        return;
    uint8_t& count = g_TunnelList.aCount[side];
    // The last slot is kept for the end marker, so the count stops at 64.
    if (count >= kTunnelListCapacity - 1)
        return;
    g_TunnelList.aSides[side][count++] = entry;
    g_TunnelList.aSides[side][count] = TunnelEntry{kTunnelNone, kTunnelNone};
}
