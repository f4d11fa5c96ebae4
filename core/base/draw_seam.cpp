// The draw seam's table as it stands before the drawing core fills it: every
// call does nothing and answers the neutral value (see draw_seam.h).
#include "core/base/draw_seam.h"

constinit DrawSeam g_DrawSeam = {
    [] {},
    [] { return 0; },
    [] {},
    [] {},
    [](uint32_t) { return ImageSize{}; },
    [](DrawTarget*, uint32_t, int32_t, int32_t, uint8_t, bool) {},
    [](DrawTarget*, int, const void*, uint32_t, int32_t, int32_t) {},
    [](const uint8_t*, const uint8_t*, uint32_t, uint32_t) { return false; },
    [](const uint8_t*, const uint8_t*, uint32_t, uint32_t) {},
    [](uint32_t, uint32_t) {},
    [] {},
    [](DrawTarget*, int, int, uint16_t) { return 1; },
    [](uint8_t*, int32_t, int32_t, uint8_t (*)[3]) {},
    [](DrawTarget*, uint16_t, uint32_t, PaintInteraction*) { return false; },
    [](DrawTarget*, uint16_t, uint32_t, PickImageRect*, int) { return -1; },
    [](DrawTarget*, int32_t, int32_t, int32_t, int, int, int, uint32_t) {},
    [] {},
    [] {},
    [](int, int, bool) { return true; },
};
