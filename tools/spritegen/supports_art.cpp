// Support posts, feet, braces, block supports and their top pieces, all in
// the primary remap range so that the supports colour word paints them.
// Posts, feet and braces are anchored at their segment's point at the piece's
// base; blocks, plates and top pieces at the tile origin at their base.
#include "tools/spritegen/spritegen.h"

#include <algorithm>
#include <cmath>

#include "core/world/land.h"
#include "draw/palette.h"
#include "draw/supports.h"
#include "draw/terrain_paint.h"

namespace {

// Height in units of slope s at map point (x, y) of the tile (bilinear over the corners).
double SlopeHeight(int slope, double x, double y)
{
    double h[4];
    for (int k = 0; k < 4; k++)
        h[k] = SurfaceCornerRise(static_cast<uint8_t>(slope), k) / 2 * 16.0;
    const double u = x / 32, v = y / 32;
    // Corners: 0 (32, 32), 1 (32, 0), 2 (0, 0), 3 (0, 32).
    return h[2] * (1 - u) * (1 - v) + h[1] * u * (1 - v) + h[0] * u * v + h[3] * (1 - u) * v;
}

SpriteImage Post(double length, double halfWidth, const uint8_t* ramp, bool banded)
{
    Raster r;
    r.Box(-halfWidth, -halfWidth, 0, halfWidth, halfWidth, length, ramp);
    if (banded)
        r.Box(-halfWidth - 0.5, -halfWidth - 0.5, length - 3, halfWidth + 0.5, halfWidth + 0.5, length - 1, ramp);
    return r.ToSprite();
}

// A block of the footprint from the slope's surface (or floor 0) up to top.
SpriteImage FittedBlock(const SupportBlockFootprint& f, int slope, double top, const uint8_t* ramp, bool alongY)
{
    Raster r;
    const double x0 = f.x, y0 = f.y, x1 = f.x + f.xLength, y1 = f.y + f.yLength;
    auto ground = [&](double x, double y) { return slope < 0 ? 0.0 : SlopeHeight(slope, x, y); };
    // +y face, +x face, top.
    r.FillPolygon({{x0, y1, ground(x0, y1)}, {x1, y1, ground(x1, y1)}, {x1, y1, top}, {x0, y1, top}}, ramp[4]);
    r.FillPolygon({{x1, y0, ground(x1, y0)}, {x1, y1, ground(x1, y1)}, {x1, y1, top}, {x1, y0, top}}, ramp[7]);
    r.FillPolygon({{x0, y0, top}, {x1, y0, top}, {x1, y1, top}, {x0, y1, top}}, ramp[10]);
    // Planks on the top along the style's axis tell the two orientations apart.
    for (double p = 4; p < (alongY ? f.xLength : f.yLength); p += 8) {
        if (alongY)
            r.Line({x0 + p, y0, top}, {x0 + p, y1, top}, ramp[8]);
        else
            r.Line({x0, y0 + p, top}, {x1, y0 + p, top}, ramp[8]);
    }
    return r.ToSprite();
}

} // namespace

void DrawSupports(ImageList& images)
{
    const uint8_t* ramp = RemapRamp();
    for (int length = 1; length <= kSupportPostPieceMax; length++) {
        images.Put(kSupportPostBase + length - 1, Post(length, 1.5, ramp, false));
        images.Put(kSupportPostSecondBase + length - 1, Post(length, 1.0, ramp, false));
    }
    images.Put(kSupportPostAlternate16, Post(16, 1.5, ramp, true));
    for (int o = 0; o < kSupportSlopeShapes; o++) {
        // A foot fitted to the slope under the segment: its bottom follows the
        // slope's gradient around the post.
        Raster r;
        const int slope = kImageSlope[o];
        const double base = SlopeHeight(slope, 16, 16);
        auto g = [&](double dx, double dy) { return SlopeHeight(slope, 16 + dx * 4, 16 + dy * 4) - base; };
        r.FillPolygon({{-2.5, 2.5, g(-2.5, 2.5)}, {2.5, 2.5, g(2.5, 2.5)}, {2.5, 2.5, 6}, {-2.5, 2.5, 6}}, ramp[4]);
        r.FillPolygon({{2.5, -2.5, g(2.5, -2.5)}, {2.5, 2.5, g(2.5, 2.5)}, {2.5, 2.5, 6}, {2.5, -2.5, 6}}, ramp[7]);
        r.FillPolygon({{-2.5, -2.5, 6}, {2.5, -2.5, 6}, {2.5, 2.5, 6}, {-2.5, 2.5, 6}}, ramp[10]);
        images.Put(kSupportFootBase + o, r.ToSprite());
    }
    for (int t = 0; t < kSupportTypeCount; t++) {
        const uint32_t base = kSupportTypes[t].braceBase;
        if (images.Drawn(base))
            continue;
        const double lengths[4] = {12, 12, 24, 24};
        for (int i = 0; i < 4; i++) {
            Raster r;
            const bool alongY = (i & 1) != 0;
            if (alongY)
                r.Box(-0.5, 0, 0, 0.5, lengths[i], 2, ramp);
            else
                r.Box(0, -0.5, 0, lengths[i], 0.5, 2, ramp);
            images.Put(base + i, r.ToSprite());
        }
    }
    for (int s = 0; s < kSupportBlockStyleCount; s++) {
        const SupportBlockStyle& style = kSupportBlockStyles[s];
        const SupportBlockFootprint& f = kSupportBlockFootprints[s % 6];
        const bool alongY = (s % 6) == 1;
        images.Put(style.block32, FittedBlock(f, -1, 32, ramp, alongY));
        images.Put(style.block16, FittedBlock(f, -1, 16, ramp, alongY));
        images.Put(style.basePlate, FittedBlock(f, -1, 2, ramp, alongY));
        if (!images.Drawn(style.fittedBase))
            for (int o = 0; o < kSupportSlopeShapes; o++) {
                const int slope = kImageSlope[o];
                const double top = (slope & 0x10) ? 32 : 16;
                images.Put(style.fittedBase + o, FittedBlock(f, slope, top, ramp, alongY));
            }
        if (style.topPieceBase != 0 && !images.Drawn(style.topPieceBase))
            for (int k = 1; k <= kSupportTopPieceCount; k++) {
                const SupportTopPiece& piece = kSupportTopPieces[k];
                Raster r;
                if (piece.xLength <= 1 && piece.yLength <= 1) {
                    // A cap over the whole tile; its box is only for sorting.
                    r.Box(0, 0, 0, 32, 32, 3 + (k % 4), ramp);
                } else {
                    r.Box(piece.boxX, piece.boxY, piece.zOffset, piece.boxX + piece.xLength,
                          piece.boxY + piece.yLength, piece.zOffset + piece.zLengthMinus1 + 1, ramp);
                }
                images.Put(style.topPieceBase + k - 1, r.ToSprite());
            }
    }
}
