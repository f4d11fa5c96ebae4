// Ride entrances and exits of the twelve entrance styles: per view direction
// the two side walls of the gateway (the painter places them at the tile's
// two sides), each with its half of the roof, for the entrance and the lower
// exit; the glass style adds its panes. The walls take the ride's additional
// colour (secondary remap) and the frames its main colour (primary remap).
#include "tools/spritegen/spritegen.h"


#include "core/world/entrances.h"
#include "draw/palette.h"

namespace {

// One side wall with its half roof: side 0 the wall at the low edge across
// the passage, side 1 the one at the high edge.
SpriteImage Half(int style, bool alongY, int side, double wallTop, bool glass)
{
    Raster r;
    const auto box = [&](double a0, double b0, double z0, double a1, double b1, double z1, const uint8_t* ramp) {
        // a runs along the passage, b across it.
        if (alongY)
            r.Box(b0, a0, z0, b1, a1, z1, ramp);
        else
            r.Box(a0, b0, z0, a1, b1, z1, ramp);
    };
    const double b0 = side == 0 ? 2 : 28;
    const double b1 = b0 + 2;
    if (glass) {
        box(6, b0 + 0.5, 4, 26, b1 - 0.5, wallTop - 4, ColourRamp(8));
        return r.ToSprite();
    }
    const uint8_t* frame = RemapRamp();
    const uint8_t* wall = SecondaryRemapRamp();
    box(2, b0, 0, 5, b1, wallTop, frame);   // posts at both ends
    box(27, b0, 0, 30, b1, wallTop, frame);
    if (style != 8)
        box(5, b0, 0, 27, b1, wallTop - 6, wall);
    // Half of the roof, shaped by the style: flat, stepped or peaked.
    const double roofB0 = side == 0 ? 1 : 16;
    const double roofB1 = side == 0 ? 16 : 31;
    const double lift = (style % 3) * 2.0;
    box(1, roofB0, wallTop, 31, roofB1, wallTop + 3, frame);
    if (style % 3 != 0)
        box(3, side == 0 ? 8 : 16, wallTop + 3, 29, side == 0 ? 16 : 24, wallTop + 3 + lift, wall);
    return r.ToSprite();
}

} // namespace

void DrawRideEntrances(ImageList& images)
{
    for (int style = 0; style < kEntranceStyleCount; ++style) {
        const EntranceStyle& info = kEntranceStyles[style];
        for (int exit = 0; exit < 2; ++exit) {
            const double top = exit ? 28 : 40;
            const uint32_t base = info.imageBase + (exit ? 8 : 0);
            for (int v = 0; v < 4; ++v) {
                const bool alongY = (v & 1) != 0;
                images.Put(base + v, Half(style, alongY, 0, top, false));
                images.Put(base + 4 + v, Half(style, alongY, 1, top, false));
                if (info.glass) {
                    images.Put(base + 16 + v, Half(style, alongY, 0, top, true));
                    images.Put(base + 20 + v, Half(style, alongY, 1, top, true));
                }
            }
        }
    }
}
