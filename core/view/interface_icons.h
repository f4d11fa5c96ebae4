// The sprite file's pictures of the interface that the core and the facade
// hand the HUD by id as tab faces: the park window's, the ride selector's
// (one per ride category) and the ride window's (one per page), some of them
// shared with other windows. The sprite generator draws each at its id.
#pragma once

#include <cstdint>

// Pictures several windows share (the first of each animation's frames).
constexpr uint32_t kIconDefaultTab = 5235;      // a folded card with lines of text
constexpr uint32_t kIconParkGate = 5280;        // 8 frames; drawn with its pennant and board
constexpr uint32_t kIconParkGatePennant = 23237;
constexpr uint32_t kIconParkGateBoard = 23236;
constexpr uint32_t kIconHeart = 5288;           // 8 frames, beating
constexpr uint32_t kIconTicket = 5312;          // 7 frames, rocking
constexpr uint32_t kIconCoin = 5546;            // 16 frames, turning
constexpr uint32_t kIconTrophy = 5562;
constexpr uint32_t kIconCoins = 5296;           // 8 frames, a growing pile
constexpr uint32_t kIconRideWheel = 5477;       // 16 frames, a turning observation wheel
constexpr uint32_t kIconShops = 5386;           // 16 frames
constexpr uint32_t kIconGraph = 5410;           // 16 frames, a line drawn on a chart
constexpr uint32_t kIconResearch = 5426;        // 16 frames
constexpr uint32_t kIconGuestBust = 5096;       // 28 frames, a guest turning its head

// Pictures of the ride categories and the ride window's pages.
constexpr uint32_t kIconTransportCar = 23238;   // a little train car
constexpr uint32_t kIconCoasterCar = 23239;     // a coaster car on its rails
constexpr uint32_t kIconDropTower = 23240;      // a tower with a ring of seats
constexpr uint32_t kIconBoat = 23241;           // a boat on the water
constexpr uint32_t kIconGear = 23242;           // operation
constexpr uint32_t kIconSpanner = 23243;        // maintenance
constexpr uint32_t kIconPaintPot = 23244;       // colours
constexpr uint32_t kIconNote = 23245;           // music
constexpr uint32_t kIconStopwatch = 23246;      // measurements
