// Ride entrances and exits of the twelve entrance styles: per view direction
// the two side walls of the gateway (the painter places them at the tile's
// two sides), each with its half of the roof, for the entrance and the lower
// exit; the glass style adds its panes. The walls take the ride's additional
// colour (secondary remap) and the frames its main colour (primary remap).
#include "tools/spritegen/spritegen.h"

#include <algorithm>

#include "core/world/entrances.h"
#include "draw/palette.h"
#include "tools/spritegen/sculpt.h"

namespace {

// One side of the gateway with its half of the roof: side 0 at the low edge
// across the passage, side 1 at the high edge. A post at each end in the
// ride's main colour, a balustrade in its additional colour with a rail over
// it, a lintel, and the half roof sloping up to the ridge over the passage
// (flat, low or steep by the style); the glass style's panes fill the
// opening above the balustrade.
SpriteImage Half(int style, bool alongY, int side, double wallTop, bool glass)
{
    Sculpt sculpt;
    // a runs along the passage, b across it.
    const auto at = [alongY](double a, double b, double z) { return alongY ? Vec3{b, a, z} : Vec3{a, b, z}; };
    const auto block = [&](double a0, double b0, double z0, double a1, double b1, double z1, const Surface& surface) {
        const Vec3 lo = at(a0, b0, z0), hi = at(a1, b1, z1);
        return sculpt.Box({std::min(lo.x, hi.x), std::min(lo.y, hi.y), lo.z}, {std::max(lo.x, hi.x), std::max(lo.y, hi.y), hi.z},
                          surface);
    };
    Surface frame;
    frame.ramp = RemapRamp();
    Surface wall;
    wall.ramp = SecondaryRemapRamp();
    const double b0 = side == 0 ? 2 : 28;
    const double b1 = b0 + 2;
    if (glass) {
        Surface pane;
        pane.ramp = ColourRamp(8);
        block(5, b0 + 0.6, 13, 27, b1 - 0.6, wallTop - 4, pane);
        return sculpt.Render();
    }
    block(2, b0, 0, 5, b1, wallTop, frame);
    block(27, b0, 0, 30, b1, wallTop, frame);
    if (style != 8) {
        block(5, b0 + 0.3, 0, 27, b1 - 0.3, 12, wall);
        block(4.5, b0 - 0.2, 12, 27.5, b1 + 0.2, 13.5, frame);
    }
    block(4.5, b0 - 0.2, wallTop - 4, 27.5, b1 + 0.2, wallTop, frame);
    // Half of the roof: an eave along the wall, then a panel up to the ridge.
    const double rise = (style % 3) * 3.0;
    const double eave = side == 0 ? 0.5 : 31.5;
    const double ridge = 16;
    const Vec3 a0 = at(16, eave, wallTop + 1), a1 = at(16, ridge, wallTop + 1 + rise);
    const Vec3 down = a1 - a0;
    const Vec3 along = alongY ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    Surface roof;
    roof.ramp = SecondaryRemapRamp();
    roof.shift = 1;
    sculpt.OrientedBox((a0 + a1) * 0.5, along * 15.5, down * 0.5, Unit(Cross(along, down)) * 0.8, roof);
    block(0.5, std::min(eave, b0) - 0.5, wallTop, 31.5, std::max(eave, b1) + 0.5, wallTop + 1.5, frame);
    return sculpt.Render();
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
