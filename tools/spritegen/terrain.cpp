// Land tiles, their edge faces, tunnel mouths, water, and the markers and
// arrows drawn on the ground.
//
// Anchors, for the painters that add these images: land, overlay, water and
// tunnel images are anchored at the tile origin (the corner the view puts at
// the top of the tile diamond) at the face's or surface's base height. Edge
// faces are anchored where the surface painter adds them: side A at (30, 0),
// side B at (0, 30), side C at (0, -2), side D at (-2, 0), at the block's base.
// Face groups: +0 full block, +1 top piece whose second corner is lower, +2
// top piece whose second corner is higher, +3 bottom piece under a neighbour
// whose first corner is higher, +4 whose second corner is higher; sides B and
// C +5. Corners in side order: A (32, 32) then (32, 0); B (32, 32) then (0, 32);
// C (32, 0) then (0, 0); D (0, 0) then (0, 32).
//
// Tool selections use the primary remap range in four groups of three shades
// (202 + 3g .. 202 + 3g + 2): the selection palette maps show one group (a
// corner, an edge, a quarter) or all of them, each in its own colour.
#include "tools/spritegen/spritegen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/world/land.h"
#include "draw/palette.h"
#include "draw/terrain_paint.h"
#include "draw/tile_paint.h"

namespace {

// Corner heights in steps for slope s: corners 0 (+x +y), 1 (+x -y), 2 (-x -y), 3 (-x +y).
void CornerSteps(int slope, int h[4])
{
    for (int k = 0; k < 4; k++)
        h[k] = SurfaceCornerRise(static_cast<uint8_t>(slope), k) / 2;
}

// Map position of each corner in the tile's frame.
constexpr double kCornerX[4] = {32, 32, 0, 0};
constexpr double kCornerY[4] = {32, 0, 0, 32};

Point3 Corner(int k, const int h[4]) { return {kCornerX[k], kCornerY[k], h[k] * 16.0}; }

// Brightness of a face from its normal, about 2-11 (7 for level land), in
// fractions of a shade that the land tiles dither. The light comes from the
// upper left of the view, along -y, and gently: the two slopes of a hillside
// that climbs in steps across the grain (a slope rising along x beside one
// rising along y) then differ by about one shade whichever way the hillside
// faces, instead of reading as stripes.
double ShadeLevel(const Point3& a, const Point3& b, const Point3& c)
{
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    if (nz < 0) {
        nx = -nx;
        ny = -ny;
        nz = -nz;
    }
    constexpr double kLightY = -0.35, kLightZ = 0.937, kGain = 7;
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    const double light = (kLightY * ny + kLightZ * nz) / len;
    return std::clamp(7 + (light - kLightZ) * kGain, 2.0, 11.0);
}

// A fractional shade as whole shades, dithered by pixel.
int Dither(double shade, int sx, int sy)
{
    const double frac = shade - std::floor(shade);
    const uint32_t n = Hash(static_cast<uint32_t>(sx + 100), static_cast<uint32_t>(sy + 100), 0x5EED);
    return static_cast<int>(std::floor(shade)) + ((n & 0xFFFF) < frac * 65536.0 ? 1 : 0);
}

enum class Texture {
    Plain, Grid, GridOnly, Hatch, Dots, Checker, CheckerShifted,
    Blades, BladesGrid, TallBlades, TallBladesGrid, Mown, MownGrid,   // the grass's lengths
};

// The brightness of the plane that fits slope s's four corners best.
double FittedShadeLevel(int slope)
{
    int h[4];
    CornerSteps(slope, h);
    // The plane's rise along x and along y over the tile, in z units.
    const double riseX = (h[0] + h[1] - h[2] - h[3]) * 8.0, riseY = (h[0] + h[3] - h[1] - h[2]) * 8.0;
    return ShadeLevel({0, 0, 0}, {32, 0, riseX}, {0, 32, riseY});
}

// Calls fn(sx, sy, x, y, shade) for every pixel of the land tile of slope s
// (the pixels LandTile fills), with the point of the tile under the pixel's
// centre and its brightness (ShadeLevel).
//
// The tile is two triangles split along the diagonal whose corners differ
// least; a saddle (two opposite corners raised) splits along its low
// diagonal, a valley between the raised corners, as the painter's edge
// variants and support heights have it. The brightness is the tile's, from
// the plane that fits its four corners best, so that the one- and
// three-corner tiles of a diagonal hillside (each a flat and a sloped half)
// shade as the hillside does instead of in stripes of flat and steep. Only a
// saddle, whose fitted plane is level, shades its two halves apart.
template <typename Fn>
void ForEachSurfacePixel(int slope, Fn fn)
{
    int h[4];
    CornerSteps(slope, h);
    const int across02 = std::abs(h[0] - h[2]), across13 = std::abs(h[1] - h[3]);
    const bool saddle = across02 == 0 && across13 == 0 && h[0] != h[1];
    const bool splitOneThree = across13 != across02 ? across13 < across02 : h[1] + h[3] < h[0] + h[2];
    const int tri[2][3] = {{0, 1, 2}, {0, 2, 3}};
    const int triAlt[2][3] = {{1, 2, 3}, {1, 3, 0}};
    const double tileShade = FittedShadeLevel(slope);
    struct Plane {
        double a, b, c;
        double shade;
    } planes[2];
    Raster which;
    for (int t = 0; t < 2; t++) {
        const int* c = splitOneThree ? triAlt[t] : tri[t];
        const Point3 p = Corner(c[0], h), q = Corner(c[1], h), r = Corner(c[2], h);
        const double ux = q.x - p.x, uy = q.y - p.y, uz = q.z - p.z;
        const double vx = r.x - p.x, vy = r.y - p.y, vz = r.z - p.z;
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        planes[t].a = -nx / nz;
        planes[t].b = -ny / nz;
        planes[t].c = p.z - planes[t].a * p.x - planes[t].b * p.y;
        planes[t].shade = saddle ? ShadeLevel(p, q, r) : tileShade;
        which.FillPolygon({p, q, r}, static_cast<uint8_t>(t + 1), 1);
    }
    for (int sy = -80; sy < 40; sy++)
        for (int sx = -40; sx < 40; sx++) {
            const int t = which.Get(sx, sy);
            if (t == 0)
                continue;
            const Plane& pl = planes[t - 1];
            const double screenX = sx + 0.5, screenY = sy + 0.5;
            const double den = 1 - pl.a - pl.b;
            double x = 16, y = 16;
            if (std::fabs(den) > 1e-9) {
                x = (screenY + pl.c + pl.b * screenX - screenX / 2) / den;
                y = x + screenX;
            }
            fn(sx, sy, std::clamp(x, 0.0, 32.0), std::clamp(y, 0.0, 32.0), pl.shade);
        }
}

// One land tile of slope s, shaded as ForEachSurfacePixel says, then textured.
SpriteImage LandTile(int slope, const uint8_t* ramp, Texture texture, uint32_t seed, int noise)
{
    Raster out;
    // Grass textures share the plain grass's speckle, as often lighter as
    // darker, gathered into shapes: upright blades (taller in longer grass)
    // or runs along the mower's stripes. The shades are the plain grass's in
    // the same proportions, so the grass is as bright at every length.
    const bool blades = texture == Texture::Blades || texture == Texture::BladesGrid;
    const bool tall = texture == Texture::TallBlades || texture == Texture::TallBladesGrid;
    const bool mown = texture == Texture::Mown || texture == Texture::MownGrid;
    ForEachSurfacePixel(slope, [&](int sx, int sy, double x, double, double shade) {
        int s = Dither(shade, sx, sy);
        uint32_t cellX = static_cast<uint32_t>(sx + 100), cellY = static_cast<uint32_t>(sy + 100);
        if (blades || tall) {
            const int length = tall ? 3 : 2;
            cellY = static_cast<uint32_t>((sy + 100 + static_cast<int>(Hash(cellX, 7, seed) % length)) / length);
        } else if (mown) {
            cellX = static_cast<uint32_t>(x / 2.0);
        }
        const uint32_t n = Hash(cellX, cellY, seed);
        if (noise > 0 && n % 100 < static_cast<uint32_t>(noise))
            s += (n >> 8) & 1 ? 1 : -1;
        const int square = (((sx + 64) / 8) + ((sy + 64) / 4)) & 1;
        if ((texture == Texture::Checker && square) || (texture == Texture::CheckerShifted && !square))
            s -= 4;
        if (texture == Texture::Hatch && ((sx + sy + 256) % 4) != 0)
            return;
        // Scattered dots: any regular grid of them turns into stripes in a zoomed-out view,
        // which shows one pixel of each block of the picture.
        if (texture == Texture::Dots && (n >> 16) % 16 != 0)
            return;
        out.Set(sx, sy, ramp[std::clamp(s, 0, 11)]);
    });
    if (texture == Texture::Grid || texture == Texture::GridOnly || texture == Texture::BladesGrid ||
        texture == Texture::TallBladesGrid || texture == Texture::MownGrid) {
        int h[4];
        CornerSteps(slope, h);
        Raster edges;
        for (int k = 0; k < 4; k++)
            edges.Line(Corner(k, h), Corner((k + 1) & 3, h), 1);
        for (int sy = -80; sy < 40; sy++)
            for (int sx = -40; sx < 40; sx++) {
                if (edges.Get(sx, sy) == 0)
                    continue;
                out.Set(sx, sy, texture == Texture::GridOnly ? static_cast<uint8_t>(3) : ramp[1]);
            }
        if (texture == Texture::GridOnly)
            for (int sy = -80; sy < 40; sy++)
                for (int sx = -40; sx < 40; sx++)
                    if (edges.Get(sx, sy) == 0)
                        out.Set(sx, sy, 0);
    }
    return out.ToSprite();
}

void PutSlopeSet(ImageList& images, uint32_t base, const uint8_t* ramp, Texture texture, uint32_t seed, int noise)
{
    for (int o = 0; o < 19; o++)
        images.Put(base + o, LandTile(kImageSlope[o], ramp, texture, seed + o, noise));
}

// A face in the plane of one side, between heights lo(t) and hi(t) along the
// side (t from the first corner, 0, to the second, 1), anchored as the
// surface painter adds it.
SpriteImage Face(int side, int shape, const uint8_t* ramp)
{
    static const double anchor[4][2] = {{30, 0}, {0, 30}, {0, -2}, {-2, 0}};
    static const int firstCorner[4] = {0, 0, 1, 2};
    static const int secondCorner[4] = {1, 3, 2, 3};
    const double fx = kCornerX[firstCorner[side]] - anchor[side][0];
    const double fy = kCornerY[firstCorner[side]] - anchor[side][1];
    const double gx = kCornerX[secondCorner[side]] - anchor[side][0];
    const double gy = kCornerY[secondCorner[side]] - anchor[side][1];
    // Heights at the first and second corner of the face's bottom and top
    // edges. The bottom reaches one unit further down, under the rim that a
    // land image shows beyond its edge: a face drawn in front of lower land
    // (the wall of water over a lake bed) then covers that rim.
    double b1 = -1, b2 = -1, t1 = 16, t2 = 16;
    switch (shape) {
    case 1: t2 = 0; break;           // top piece, second corner lower
    case 2: t1 = 0; break;           // top piece, second corner higher
    case 3: b1 = 15; break;          // bottom piece under a higher first corner
    case 4: b2 = 15; break;          // bottom piece under a higher second corner
    default: break;
    }
    Raster r;
    const int shade = side == 0 || side == 3 ? 7 : 4;
    r.FillPolygon({{fx, fy, b1}, {gx, gy, b2}, {gx, gy, t2}, {fx, fy, t1}}, ramp[shade]);
    // Courses of stone every 4 units make the face read as a wall.
    for (int z = 4; z < 16; z += 4)
        r.Line({fx, fy, static_cast<double>(z)}, {gx, gy, static_cast<double>(z)}, 0);
    Raster clipped;
    Raster mask;
    mask.FillPolygon({{fx, fy, b1}, {gx, gy, b2}, {gx, gy, t2}, {fx, fy, t1}}, 1);
    for (int sy = -60; sy < 60; sy++)
        for (int sx = -60; sx < 60; sx++)
            if (mask.Get(sx, sy) != 0)
                clipped.Set(sx, sy, r.Get(sx, sy) != 0 ? r.Get(sx, sy) : ramp[shade - 2]);
    return clipped.ToSprite();
}

void PutFaceGroup(ImageList& images, uint32_t base, const uint8_t* ramp, bool farSides)
{
    for (int shape = 0; shape < 5; shape++) {
        images.Put(base + shape, Face(farSides ? 3 : 0, shape, ramp));
        images.Put(base + 5 + shape, Face(farSides ? 2 : 1, shape, ramp));
    }
}

// The rim line of a far side, attached to the land image: D +0..+2 and C
// +3..+5 for a second corner one step lower, level, one step higher.
SpriteImage Cap(int side, int rise)
{
    Raster r;
    const Point3 a = side == 3 ? Point3{0, 0, 0} : Point3{32, 0, 0};
    const Point3 b = side == 3 ? Point3{0, 32, rise * 16.0} : Point3{0, 0, rise * 16.0};
    r.Line(a, b, 3);
    return r.ToSprite();
}

// A tunnel mouth on side A (x = 32) or B (y = 32), anchored at the tile origin
// at the tunnel's base: the dark inside (back) or the arch around it (front).
SpriteImage Tunnel(int side, bool front, int heightSteps, int widthUnits, const uint8_t* rim)
{
    Raster r;
    const double half = widthUnits / 2.0;
    const double top = heightSteps * 16.0 - 2;
    const int segments = 12;
    std::vector<Point3> arch;
    auto at = [&](double along, double z) { return side == 0 ? Point3{32, along, z} : Point3{along, 32, z}; };
    arch.push_back(at(16 - half, 0));
    for (int i = 0; i <= segments; i++) {
        const double a = M_PI * i / segments;
        arch.push_back(at(16 - half * std::cos(a), top - half + half * std::sin(a) * 0.9));
    }
    arch.push_back(at(16 + half, 0));
    if (!front) {
        r.FillPolygon(arch, 2);
        return r.ToSprite();
    }
    for (size_t i = 0; i + 1 < arch.size(); i++) {
        r.Line(arch[i], arch[i + 1], rim[8]);
        Point3 a = arch[i], b = arch[i + 1];
        a.z += 1;
        b.z += 1;
        r.Line(a, b, rim[5]);
    }
    return r.ToSprite();
}

constexpr uint8_t SelectionIndex(int group, int level)
{
    return static_cast<uint8_t>(kPalettePrimaryRemapFirst + 3 * group + std::clamp(level, 0, 2));
}

// Selection shapes: the group of a tile point (-1 for none) and whether the
// pixel is always drawn (a rim) or only every other one.
enum class SelectionShape { Corners, Edges, Quarters };

SpriteImage SelectionTile(int slope, SelectionShape shape)
{
    Raster out;
    ForEachSurfacePixel(slope, [&](int sx, int sy, double x, double y, double shade) {
        const int level = (static_cast<int>(std::lround(shade)) - 2) / 3;
        const bool rim = x < 1.5 || y < 1.5 || x > 30.5 || y > 30.5;
        const bool dither = ((sx + sy) & 1) == 0;
        int group = -1;
        bool solid = false;
        switch (shape) {
        case SelectionShape::Corners:
            // Corners in slope order: 0 (+x +y), 1 (+x -y), 2 (-x -y), 3 (-x +y).
            group = x >= 16 ? (y >= 16 ? 0 : 1) : (y >= 16 ? 3 : 2);
            solid = rim;
            break;
        case SelectionShape::Edges: {
            // The edge of view direction d (0 -x, 1 +y, 2 +x, 3 -y) in group d + 1.
            const double distance[4] = {x, 32 - y, 32 - x, y};
            int d = 0;
            for (int k = 1; k < 4; k++)
                if (distance[k] < distance[d])
                    d = k;
            if (distance[d] < 3)
                group = (d + 1) & 3;
            solid = true;
            break;
        }
        case SelectionShape::Quarters: {
            // Quarters with their centres at (7, 7), (7, 23), (23, 23), (23, 7).
            group = x < 16 ? (y < 16 ? 0 : 1) : (y < 16 ? 3 : 2);
            const double qx = x < 16 ? x : x - 16, qy = y < 16 ? y : y - 16;
            solid = qx < 1.5 || qy < 1.5 || qx > 14.5 || qy > 14.5;
            break;
        }
        }
        if (group >= 0 && (solid || dither))
            out.Set(sx, sy, SelectionIndex(group, level));
    });
    return out.ToSprite();
}

// The band of the land along one side (A +x, B +y, C -y, D -x) that takes the
// neighbour's terrain, thinning out away from the edge.
SpriteImage BlendMask(int slope, int side)
{
    Raster out;
    ForEachSurfacePixel(slope, [&](int sx, int sy, double x, double y, double) {
        const double distance = side == 0 ? 32 - x : side == 1 ? 32 - y : side == 2 ? y : x;
        const uint32_t n = Hash(static_cast<uint32_t>(sx + 100), static_cast<uint32_t>(sy + 100), 31);
        const bool on = distance < 1.5 || (distance < 3.5 && n % 2 == 0) || (distance < 5.5 && n % 4 == 0);
        if (on)
            out.Set(sx, sy, 1);
    });
    return out.ToSprite();
}

// A terrain's texture over the whole area a land tile can cover, shaded for
// the neighbour's edge variant: as a slope of that edge's shape, the one
// corner raised towards the view's right, its bottom, its top and its left
// for variants 0, 1, 3 and 5, level for 2, and a straight slope for 4.
SpriteImage BlendColour(const uint8_t* ramp, int variant, uint32_t seed, int noise)
{
    static const int kVariantSlope[6] = {8, 1, 0, 4, 3, 2};
    const double level = FittedShadeLevel(kVariantSlope[variant]);
    Raster out;
    for (int sy = -40; sy < 40; sy++)
        for (int sx = -33; sx < 33; sx++) {
            int shade = Dither(level, sx, sy);
            const uint32_t n = Hash(static_cast<uint32_t>(sx + 100), static_cast<uint32_t>(sy + 100), seed);
            if (noise > 0 && n % 100 < static_cast<uint32_t>(noise))
                shade += (n >> 8) & 1 ? 1 : -1;
            out.Set(sx, sy, ramp[std::clamp(shade, 0, 11)]);
        }
    return out.ToSprite();
}

// A height label on a plate of the primary remap range (the painter's colour).
SpriteImage HeightLabel(const std::string& text)
{
    return TextPlate(text, kPalettePrimaryRemapFirst + 7, kPalettePrimaryRemapFirst + 2);
}

// A for-sale sign on a post, its foot at the anchor.
SpriteImage SaleSign(int boardColour)
{
    Raster r;
    const uint8_t* post = ColourRamp(23);
    const uint8_t* board = ColourRamp(boardColour);
    for (int y = -14; y <= 0; y++)
        r.Set(0, y, post[4]);
    for (int y = -19; y <= -12; y++)
        for (int x = -5; x <= 5; x++) {
            const bool edge = y == -19 || y == -12 || x == -5 || x == 5;
            r.Set(x, y, edge ? board[2] : board[8]);
        }
    // A cross, its bar high for land and low for rights.
    for (int y = -18; y <= -13; y++)
        r.Set(0, y, board[0]);
    for (int x = -2; x <= 2; x++)
        r.Set(x, boardColour == 17 ? -17 : -15, board[0]);
    return r.ToSprite();
}

// One park fence piece: posts and two rails from the anchor along x (or y)
// for 30 units, on ground that rises by `rise` units over the tile.
SpriteImage FencePiece(bool alongY, int riseDirection)
{
    Raster r;
    const uint8_t* ramp = ColourRamp(22);
    auto ground = [&](double u) {
        if (riseDirection > 0)
            return 16.0 * (u + 1) / 32;
        if (riseDirection < 0)
            return 16.0 * (31 - u) / 32;
        return 0.0;
    };
    auto at = [&](double u, double z) { return alongY ? Point3{0, u, z} : Point3{u, 0, z}; };
    for (double rail : {4.0, 8.0}) {
        r.Line(at(0, ground(0) + rail), at(30, ground(30) + rail), ramp[7]);
        r.Line(at(0, ground(0) + rail - 1), at(30, ground(30) + rail - 1), ramp[4]);
    }
    for (double u : {0.0, 10.0, 20.0, 30.0})
        for (double z = 0; z <= 10; z += 0.5)
            r.Line(at(u, ground(u) + z), at(u, ground(u) + z), z > 9.5 ? ramp[10] : ramp[2]);
    return r.ToSprite();
}

// The map directions 0-3: -x, +y, +x, -y.
constexpr double kDirection[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

// A flat arrow on the ground of the tile pointing along (fx, fy), a unit
// vector; remapped by the painter's colour.
SpriteImage GroundArrow(double fx, double fy)
{
    const uint8_t* ramp = RemapRamp();
    Raster r;
    const double sx = -fy, sy = fx; // sideways
    auto p = [&](double f, double s) { return Point3{16 + fx * f + sx * s, 16 + fy * f + sy * s, 0}; };
    r.FillPolygon({p(-12, -3), p(2, -3), p(2, 3), p(-12, 3)}, ramp[8]);
    r.FillPolygon({p(2, -9), p(13, 0), p(2, 9)}, ramp[10]);
    return r.ToSprite();
}

// Marker images: the maze cursor (75-78) and the diagonal arrows (79-82).
void DrawLandMarkers(ImageList& images)
{
    const uint8_t* ramp = RemapRamp();
    for (int d = 0; d < 4; d++) {
        // A ring round the tile's middle with a notch towards direction d.
        Raster r;
        for (double t = 6; t <= 26; t += 0.5) {
            r.Line({6, t, 0}, {6, t, 0}, ramp[9]);
            r.Line({26, t, 0}, {26, t, 0}, ramp[9]);
            r.Line({t, 6, 0}, {t, 6, 0}, ramp[9]);
            r.Line({t, 26, 0}, {t, 26, 0}, ramp[9]);
        }
        const double fx = kDirection[d][0], fy = kDirection[d][1];
        r.FillPolygon({{16 + fx * 14 - fy * 4, 16 + fy * 14 + fx * 4, 0}, {16 + fx * 14 + fy * 4, 16 + fy * 14 - fx * 4, 0},
                       {16 + fx * 19, 16 + fy * 19, 0}},
                      ramp[11]);
        images.Put(75 + static_cast<uint32_t>(d), r.ToSprite());
    }
    const double diagonal[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    for (int d = 0; d < 4; d++)
        images.Put(79 + static_cast<uint32_t>(d),
                   GroundArrow(diagonal[d][0] / std::sqrt(2.0), diagonal[d][1] / std::sqrt(2.0)));
}

} // namespace

void DrawTerrain(ImageList& images)
{
    struct StyleRow {
        uint32_t plain, grid, overlay;
        int colour;          // -1: the primary remap range
        Texture texture;
        int noise;
    };
    const StyleRow rows[] = {
        {1947, 1966, 1985, 11, Texture::Plain, 30},   // 0 grass
        {2118, 2137, 2156, 18, Texture::Plain, 40},   // 1 sand
        {2517, 2536, 2555, 23, Texture::Plain, 45},   // 2 dirt
        {2574, 2593, 2612, 1, Texture::Plain, 50},    // 3 rock
        {2346, 2365, 2384, 27, Texture::Plain, 40},   // 4 martian
        {2403, 2422, 2441, 2, Texture::Checker, 0},   // 5 checkerboard
        {2232, 2251, 2270, 12, Texture::Plain, 60},   // 6 grass clumps
        {2175, 2194, 2213, 8, Texture::Plain, 20},    // 7 ice
        {2289, 2308, 2327, -1, Texture::Plain, 25},   // 8-11 grid styles, remapped per style
        {2061, 2080, 2099, 22, Texture::Plain, 45},   // 12
        {2004, 2023, 2042, 21, Texture::Plain, 40},   // 13
        {2460, 2479, 2498, 2, Texture::CheckerShifted, 0}, // 14: style 5 in views of odd rotation
    };
    uint32_t seed = 1;
    for (const StyleRow& row : rows) {
        const uint8_t* ramp = row.colour < 0 ? RemapRamp() : ColourRamp(row.colour);
        const bool checker = row.texture == Texture::Checker || row.texture == Texture::CheckerShifted;
        PutSlopeSet(images, row.plain, ramp, row.texture, seed, row.noise);
        PutSlopeSet(images, row.grid, ramp, checker ? row.texture : Texture::Grid, seed, row.noise);
        PutSlopeSet(images, row.overlay, ramp, Texture::GridOnly, seed, 0);
        seed += 100;
    }
    // Grass by length: 4-5, 6 and 0 (just mown), each an 8- or 4-entry table
    // of slope sets. Every length is the plain grass's green: the land keeps
    // its colour however long the grass grows (the painter shows the lengths
    // of the tiles side by side, and a park's grass grows for years), and
    // only the texture tells them apart: more blades in longer grass, the
    // mower's stripes on mown grass, each shading as much up as down.
    const uint32_t grassBases[] = {2771, 2790, 2809, 2828, 2847, 2866, 2885, 2904, 2923, 2942, 2961,
                                   2980, 2999, 3018, 3037, 3056, 2733, 2752, 2695, 2714};
    const uint8_t* grass = ColourRamp(rows[0].colour);
    for (size_t i = 0; i < std::size(grassBases); i++) {
        const bool grid = (i & 1) != 0;
        const Texture texture = i < 8    ? (grid ? Texture::BladesGrid : Texture::Blades)
                                : i < 16 ? (grid ? Texture::TallBladesGrid : Texture::TallBlades)
                                         : (grid ? Texture::MownGrid : Texture::Mown);
        const int noise = rows[0].noise;
        PutSlopeSet(images, grassBases[i], grass, texture, 5000 + static_cast<uint32_t>(i), noise);
    }
    // Overlays: editor land, patrol areas, ownership, construction rights, selections.
    PutSlopeSet(images, kEditorLandImage, ColourRamp(1), Texture::Grid, 6000, 0);
    PutSlopeSet(images, 2631, RemapRamp(), Texture::Hatch, 0, 0);
    PutSlopeSet(images, 2657, ColourRamp(2), Texture::Dots, 0, 0);
    PutSlopeSet(images, 2676, ColourRamp(18), Texture::Hatch, 0, 0);
    for (int o = 0; o < 19; o++) {
        images.Put(3075 + static_cast<uint32_t>(o), SelectionTile(kImageSlope[o], SelectionShape::Corners));
        images.Put(3094 + static_cast<uint32_t>(o), SelectionTile(kImageSlope[o], SelectionShape::Edges));
        images.Put(3113 + static_cast<uint32_t>(o), SelectionTile(kImageSlope[o], SelectionShape::Quarters));
    }

    // Edge styles: near, underground, water faces, far caps, tunnels.
    struct EdgeRow {
        uint32_t near, underground, water, cap, tunnels;
        int colour;
    };
    const EdgeRow edges[] = {
        {1611, 1631, 1621, 1641, 1647, 1},    // 0 rock
        {1779, 1799, 1789, 1809, 1815, 23},   // 1 wood
        {1695, 1715, 1705, 1725, 1731, 26},   // 2 brick
        {1863, 1883, 1873, 1893, 1899, 22},   // 3 earth
    };
    // Tunnel type heights (steps) and widths (units) for the 12 distinct images.
    const int tunnelHeight[12] = {2, 3, 3, 3, 4, 4, 2, 3, 3, 3, 2, 2};
    const int tunnelWidth[12] = {20, 24, 24, 24, 28, 28, 20, 24, 24, 24, 20, 20};
    for (const EdgeRow& e : edges) {
        PutFaceGroup(images, e.near, ColourRamp(e.colour), false);
        PutFaceGroup(images, e.underground, ColourRamp(24), true);
        PutFaceGroup(images, e.water, ColourRamp(6), true);
        for (int rise = -1; rise <= 1; rise++) {
            images.Put(e.cap + 1 + rise, Cap(3, rise));
            images.Put(e.cap + 4 + rise, Cap(2, rise));
        }
        // Each type: side A inside and arch, then side B inside and arch.
        for (int t = 0; t < 12; t++)
            for (int k = 0; k < 4; k++)
                images.Put(e.tunnels + 4 * t + k,
                           Tunnel(k >> 1, (k & 1) != 0, tunnelHeight[t], tunnelWidth[t], ColourRamp(e.colour)));
    }
    // The vertical shaft's four walls (1607-1610).
    {
        const uint8_t* ramp = ColourRamp(1);
        Raster a, b, c, d;
        a.FillPolygon({{-2, 1, -40}, {-2, 31, -40}, {-2, 31, 0}, {-2, 1, 0}}, ramp[5]);
        b.FillPolygon({{1, 31, -1}, {31, 31, -1}, {31, 31, 1}, {1, 31, 1}}, ramp[8]);
        c.FillPolygon({{31, 1, -1}, {31, 31, -1}, {31, 31, 1}, {31, 1, 1}}, ramp[8]);
        d.FillPolygon({{1, -2, -40}, {31, -2, -40}, {31, -2, 0}, {1, -2, 0}}, ramp[3]);
        images.Put(1607, a.ToSprite());
        images.Put(1608, b.ToSprite());
        images.Put(1609, c.ToSprite());
        images.Put(1610, d.ToSprite());
    }

    // Blending at tile borders: the band of each side (masks 28932 D, 28951 B,
    // 28970 A, 28989 C, + slope image) and each style's texture in six edge
    // variants.
    const uint32_t maskBase[4] = {28970, 28951, 28989, 28932};   // A, B, C, D
    for (int side = 0; side < 4; side++)
        for (int o = 0; o < 19; o++)
            images.Put(maskBase[side] + static_cast<uint32_t>(o), BlendMask(kImageSlope[o], side));
    struct BlendRow {
        uint32_t base;
        int colour;
        int noise;
    };
    const BlendRow blends[] = {
        {29008, 11, 30}, {29014, 21, 40}, {29020, 22, 45}, {29026, 23, 45}, {29032, 18, 40},
        {29038, 1, 50},  {29044, 27, 40}, {29050, 12, 60}, {29056, 8, 20},
    };
    for (const BlendRow& row : blends)
        for (int n = 0; n < 6; n++)
            images.Put(row.base + static_cast<uint32_t>(n), BlendColour(ColourRamp(row.colour), n, row.base, row.noise));

    // Park fence pieces (22911 + 0-6): along x, along y, then rising towards
    // -x, -y, +x, +y; 6 stands for slopes no fence meets.
    images.Put(22911, FencePiece(false, 0));
    images.Put(22912, FencePiece(true, 0));
    images.Put(22913, FencePiece(false, -1));
    images.Put(22914, FencePiece(true, -1));
    images.Put(22915, FencePiece(false, 1));
    images.Put(22916, FencePiece(true, 1));
    images.Put(22917, FencePiece(false, 0));
    // For-sale signs: land (22994) and construction rights (22995).
    images.Put(22994, SaleSign(17));
    images.Put(22995, SaleSign(7));

    // Height labels: first + unit + n for n from -7, in height units (unit 0),
    // feet (256) and metres (512).
    for (int n = -7; n <= 248; n++) {
        char text[16];
        const uint32_t id = kHeightLabelImage + n;
        images.Put(id, HeightLabel(std::to_string(n)));
        std::snprintf(text, sizeof text, "%dft", n * 5);
        images.Put(id + 256, HeightLabel(text));
        std::snprintf(text, sizeof text, "%d%sm", n * 3 / 2, (n & 1) != 0 ? ".5" : "");
        images.Put(id + 512, HeightLabel(text));
    }
    DrawLandMarkers(images);
}

void DrawWater(ImageList& images)
{
    // Variant 0 the whole tile; 1-4 the part of a three-corner slope under
    // water, lying flat at the raised corners' height: the triangle of the low
    // corner (1 for slope 13, 3 for 7, 2 for 11, 0 for 14).
    const int lowCorner[5] = {-1, 1, 3, 2, 0};
    const int flat[4] = {0, 0, 0, 0};
    for (int v = 0; v < 5; v++) {
        // Unlike land, water is not widened: neighbouring surfaces meet
        // without overlap, so the see-through tint never doubles at a border.
        Raster surface;
        if (lowCorner[v] < 0) {
            surface.FillPolygon({Corner(0, flat), Corner(1, flat), Corner(2, flat), Corner(3, flat)}, 240);
        } else {
            const int k = lowCorner[v];
            surface.FillPolygon({Corner((k + 3) & 3, flat), Corner(k, flat), Corner((k + 1) & 3, flat)}, 240);
        }
        images.Put(5083 + static_cast<uint32_t>(v), surface.ToSprite());
        // Sparkles in the animated colours over the same shape.
        Raster sparkle;
        for (int sy = -60; sy < 40; sy++)
            for (int sx = -40; sx < 40; sx++) {
                if (surface.Get(sx, sy) == 0)
                    continue;
                const uint32_t n = Hash(static_cast<uint32_t>(sx + 99), static_cast<uint32_t>(sy + 99), 77 + v);
                if (n % 23 == 0)
                    sparkle.Set(sx, sy, static_cast<uint8_t>(243 + (n >> 8) % 4));
            }
        images.Put(5088 + static_cast<uint32_t>(v), sparkle.ToSprite());
    }
}

void DrawArrows(ImageList& images)
{
    for (int d = 0; d < 4; d++) {
        const SpriteImage image = GroundArrow(kDirection[d][0], kDirection[d][1]);
        images.Put(kConstructionArrowImage + d, image);
        images.Put(3143 + d, image);
    }
    // The guest arrival marker under the arrow: a ring on the ground.
    Raster ring;
    for (int i = 0; i < 48; i++) {
        const double a = i * 2 * M_PI / 48, b = (i + 1) * 2 * M_PI / 48;
        ring.Line({16 + 13 * std::cos(a), 16 + 13 * std::sin(a), 0}, {16 + 13 * std::cos(b), 16 + 13 * std::sin(b), 0},
                  PaletteRampIndex(17, 4));
    }
    images.Put(2656, ring.ToSprite());
}
