// Banners: stand-ins until the banner module is built.
#include "core/banner.h"

// Gives the banner commands and hooks bodies that touch no map data: placing and removing both
// report failure through the cost pointer, and painting draws nothing.
void BannerPlace(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                 int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

void BannerRemove(int32_t, int32_t, GameCommandFlags, int32_t, int32_t, int32_t, int32_t, int32_t* cost, int32_t*,
                  int32_t*)
{
    GameCommandFailNotYetAvailable(cost);
}

// Answers 1 for every tile.
int BannerAnimate(int32_t, int32_t, int32_t) { return 1; }

void PaintBanner(const MapElement*, int, int) {}
