// Support posts, feet, braces, block supports and their top pieces. Posts,
// braces and blocks are in the primary remap range, so that the supports
// colour word paints them; feet are concrete. Posts are round columns; block
// supports are timber trestles: bents across the track with cross braces (a
// lattice) for the first family of styles, heavier frames with one brace a
// storey for the second. Posts, feet and braces are anchored at their
// segment's point at the piece's base; blocks, plates and top pieces at the
// tile origin at their base.
#include "tools/spritegen/spritegen.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/world/land.h"
#include "draw/palette.h"
#include "draw/supports.h"
#include "draw/terrain_paint.h"
#include "tools/spritegen/art_colours.h"
#include "tools/spritegen/track_sweep.h"

namespace {

// The supports colour, and a darker cut of it for the braces.
constexpr SectionPart kColumn = SectionBox(0, 0, 0, 0, PartColour::Supports, kGrey);
constexpr SectionPart kBrace = SectionBox(0, 0, 0, 0, PartColour::Supports, kGrey, -1);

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

SpriteImage Post(double length, double radius, bool banded)
{
    std::vector<SweptFace> faces;
    AddBeam(faces, {0, 0, 0}, {0, 0, length}, radius, true, &kColumn);
    if (banded)
        AddBeam(faces, {0, 0, length - 3}, {0, 0, length - 1}, radius + 0.6, true, &kBrace);
    return SweptFacesInRemap(faces);
}

// A trestle over a footprint, from the ground (floor, at a point of the
// tile) up to top: bents across the track (it runs along y when alongY) at
// every pitch, each two posts under a cap with its braces, and ledgers along
// the track under the caps.
SpriteImage Trestle(double x0, double y0, double x1, double y1, const std::function<double(double, double)>& floor,
                    double top, bool alongY, bool timber)
{
    std::vector<SweptFace> faces;
    const double r = timber ? 0.95 : 0.6;
    const double a0 = alongY ? y0 : x0, a1 = alongY ? y1 : x1;   // along the track
    const double c0 = alongY ? x0 : y0, c1 = alongY ? x1 : y1;   // across it
    const double inset = std::min(3.0, (c1 - c0) / 4);
    const double left = c0 + inset, right = c1 - inset;
    const auto at = [alongY](double along, double across, double z) {
        return alongY ? Vec3{across, along, z} : Vec3{along, across, z};
    };
    const double pitch = timber ? 16 : 8;
    for (double s = a0 + pitch / 2; s < a1; s += pitch) {
        const double fl = floor(alongY ? left : s, alongY ? s : left), fr = floor(alongY ? right : s, alongY ? s : right);
        AddBeam(faces, at(s, left, fl), at(s, left, top), r, !timber, &kColumn);
        AddBeam(faces, at(s, right, fr), at(s, right, top), r, !timber, &kColumn);
        AddBeam(faces, at(s, left - r, top - r), at(s, right + r, top - r), r, false, &kBrace);
        // Braces storey by storey from the higher foot.
        const double ground = std::max(fl, fr);
        for (double z = ground; z + 4 < top; z += 16) {
            const double z1 = std::min(top - r, z + 16);
            AddBeam(faces, at(s, left, z), at(s, right, z1), r * 0.7, false, &kBrace);
            if (!timber)
                AddBeam(faces, at(s, right, z), at(s, left, z1), r * 0.7, false, &kBrace);
            else if (z1 < top - r)
                AddBeam(faces, at(s, left, z1), at(s, right, z1), r * 0.8, false, &kBrace);
        }
    }
    for (double c : {left, right})
        AddBeam(faces, at(a0, c, top - r), at(a1, c, top - r), r, false, &kBrace);
    return SweptFacesInRemap(faces);
}

SpriteImage FittedTrestle(const SupportBlockFootprint& f, int slope, double top, bool alongY, bool timber)
{
    return Trestle(f.x, f.y, f.x + f.xLength, f.y + f.yLength,
                   [slope](double x, double y) { return slope < 0 ? 0.0 : SlopeHeight(slope, x, y); }, top, alongY,
                   timber);
}

} // namespace

void DrawSupports(ImageList& images)
{
    for (int length = 1; length <= kSupportPostPieceMax; length++) {
        images.Put(kSupportPostBase + length - 1, Post(length, 1.5, false));
        images.Put(kSupportPostSecondBase + length - 1, Post(length, 1.0, false));
    }
    images.Put(kSupportPostAlternate16, Post(16, 1.5, true));
    const uint8_t* concrete = ShiftedRamp(kGrey, -1);
    for (int o = 0; o < kSupportSlopeShapes; o++) {
        // A concrete foot fitted to the slope under the segment: its bottom
        // follows the slope's gradient around the post.
        Raster r;
        const int slope = kImageSlope[o];
        const double base = SlopeHeight(slope, 16, 16);
        auto g = [&](double dx, double dy) { return SlopeHeight(slope, 16 + dx * 4, 16 + dy * 4) - base; };
        r.FillPolygon({{-2.5, 2.5, g(-2.5, 2.5)}, {2.5, 2.5, g(2.5, 2.5)}, {2.5, 2.5, 5}, {-2.5, 2.5, 5}}, concrete[4]);
        r.FillPolygon({{2.5, -2.5, g(2.5, -2.5)}, {2.5, 2.5, g(2.5, 2.5)}, {2.5, 2.5, 5}, {2.5, -2.5, 5}}, concrete[7]);
        r.FillPolygon({{-2.5, -2.5, 5}, {2.5, -2.5, 5}, {2.5, 2.5, 5}, {-2.5, 2.5, 5}}, concrete[10]);
        r.FillPolygon({{-2, 2, 5}, {2, 2, 5}, {2, 2, 6}, {-2, 2, 6}}, concrete[3]);
        r.FillPolygon({{2, -2, 5}, {2, 2, 5}, {2, 2, 6}, {2, -2, 6}}, concrete[6]);
        r.FillPolygon({{-2, -2, 6}, {2, -2, 6}, {2, 2, 6}, {-2, 2, 6}}, concrete[9]);
        images.Put(kSupportFootBase + o, r.ToSprite());
    }
    for (int t = 0; t < kSupportTypeCount; t++) {
        const uint32_t base = kSupportTypes[t].braceBase;
        if (images.Drawn(base))
            continue;
        const double lengths[4] = {12, 12, 24, 24};
        for (int i = 0; i < 4; i++) {
            std::vector<SweptFace> faces;
            const bool alongY = (i & 1) != 0;
            AddBeam(faces, {0, 0, 1}, alongY ? Vec3{0, lengths[i], 1} : Vec3{lengths[i], 0, 1}, 0.9, true, &kBrace);
            images.Put(base + i, SweptFacesInRemap(faces));
        }
    }
    for (int s = 0; s < kSupportBlockStyleCount; s++) {
        const SupportBlockStyle& style = kSupportBlockStyles[s];
        const SupportBlockFootprint& f = kSupportBlockFootprints[s % 6];
        const bool alongY = (s % 6) == 1;
        const bool timber = s >= 6;
        images.Put(style.block32, FittedTrestle(f, -1, 32, alongY, timber));
        images.Put(style.block16, FittedTrestle(f, -1, 16, alongY, timber));
        // The flat plate under a piece that rests on flat ground draws
        // nothing: the track's own sleepers and the trestles' posts stand on
        // the ground, and beams there showed beside the track on its turns
        // and diagonals, and beside the buildings set on the plate.
        images.Put(style.basePlate, SpriteImageEmpty());
        if (!images.Drawn(style.fittedBase))
            for (int o = 0; o < kSupportSlopeShapes; o++) {
                const int slope = kImageSlope[o];
                const double top = (slope & 0x10) ? 32 : 16;
                images.Put(style.fittedBase + o, FittedTrestle(f, slope, top, alongY, timber));
            }
        if (style.topPieceBase != 0 && !images.Drawn(style.topPieceBase))
            for (int k = 1; k <= kSupportTopPieceCount; k++) {
                const SupportTopPiece& piece = kSupportTopPieces[k];
                const auto ground = [](double, double) { return 0.0; };
                if (piece.xLength <= 1 && piece.yLength <= 1) {
                    // A cap over the whole tile; its box is only for sorting.
                    images.Put(style.topPieceBase + k - 1,
                               Trestle(0, 0, 32, 32, ground, 3 + (k % 4), alongY, timber));
                } else {
                    const double z0 = piece.zOffset;
                    images.Put(style.topPieceBase + k - 1,
                               Trestle(piece.boxX, piece.boxY, piece.boxX + piece.xLength, piece.boxY + piece.yLength,
                                       [z0](double, double) { return z0; }, z0 + piece.zLengthMinus1 + 1,
                                       piece.yLength > piece.xLength, timber));
                }
            }
    }
}
