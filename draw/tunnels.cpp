// Tunnel mouth lists of the tile being painted.
#include "draw/tunnels.h"

TunnelList g_TunnelList;

void PaintPushTunnel(int, uint16_t, uint8_t, int16_t) {}
void TunnelListReset() {}
