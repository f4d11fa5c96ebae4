// Station fences and platforms.
#include "draw/station.h"

StationPaintState g_StationPaint;

void StationPaintSetStyle(uint8_t, uint32_t) {}
void StationPaintNextImage() {}
void StationPaintFence(uint16_t, int, uint16_t) {}
void StationPaintPlatform(uint16_t, int, uint16_t) {}
