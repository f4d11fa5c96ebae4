// Banners on paths and the banner commands.
#pragma once

#include <cstdint>

#include "core/game_command.h"

struct MapElement;

// 50: place a banner on a path edge.
void BannerPlace(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t slot, int32_t edge, int32_t colour,
                 int32_t* cost, int32_t*, int32_t*);
// 51: remove the banner on an edge at a base height.
void BannerRemove(int32_t x, int32_t y, GameCommandFlags flags, int32_t baseHeight, int32_t edge, int32_t, int32_t,
                  int32_t* cost, int32_t*, int32_t*);

int BannerAnimate(int32_t x, int32_t y, int32_t baseHeight);            // tile animation kind 10
void PaintBanner(const MapElement* element, int direction, int height); // element painter of type 7
