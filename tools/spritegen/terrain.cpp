// Land tiles, their edge faces, tunnel mouths and water.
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
#include "tools/spritegen/spritegen.h"

#include <algorithm>
#include <cmath>

#include "draw/palette.h"

namespace {

// Slope of each of the 19 slope images: the inverse of the land painter's
// slope-to-image table.
constexpr uint8_t kImageSlope[19] = {0, 2, 1, 3, 8, 10, 9, 11, 4, 6, 5, 7, 12, 14, 13, 0x1E, 0x1B, 0x17, 0x1D};

// Corner heights in steps for slope s: corners 0 (+x +y), 1 (+x -y), 2 (-x -y), 3 (-x +y).
void CornerSteps(int slope, int h[4])
{
    static const int steepTop[4] = {0x1B, 0x17, 0x1E, 0x1D};
    for (int k = 0; k < 4; k++)
        h[k] = (slope >> k) & 1;
    if (slope & 0x10)
        for (int k = 0; k < 4; k++)
            if (slope == steepTop[k])
                h[k] = 2;
}

// Map position of each corner in the tile's frame.
constexpr double kCornerX[4] = {32, 32, 0, 0};
constexpr double kCornerY[4] = {32, 0, 0, 32};

Point3 Corner(int k, const int h[4]) { return {kCornerX[k], kCornerY[k], h[k] * 16.0}; }

// Brightness 0-11 of a face from its normal: light from the upper left.
int Shade(const Point3& a, const Point3& b, const Point3& c)
{
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    if (nz < 0) {
        nx = -nx;
        ny = -ny;
        nz = -nz;
    }
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    const double light = (0.45 * nx - 0.35 * ny + 0.82 * nz) / len;
    return std::clamp(static_cast<int>(std::lround(7 + (light - 0.82) * 8)), 2, 11);
}

enum class Texture { Plain, Grid, GridOnly, Hatch, Dots, Checker, CheckerShifted };

// One land tile of slope s: two triangles split along the diagonal whose
// corners differ least, each flat-shaded, then textured.
SpriteImage LandTile(int slope, const uint8_t* ramp, Texture texture, uint32_t seed, int noise)
{
    int h[4];
    CornerSteps(slope, h);
    const bool splitOneThree = std::abs(h[1] - h[3]) < std::abs(h[0] - h[2]);
    const int tri[2][3] = {{0, 1, 2}, {0, 2, 3}};
    const int triAlt[2][3] = {{1, 2, 3}, {1, 3, 0}};
    Raster lit;
    for (int t = 0; t < 2; t++) {
        const int* c = splitOneThree ? triAlt[t] : tri[t];
        const Point3 a = Corner(c[0], h), b = Corner(c[1], h), d = Corner(c[2], h);
        lit.FillPolygon({a, b, d}, static_cast<uint8_t>(1 + Shade(a, b, d)), 1);
    }
    Raster out;
    for (int sy = -80; sy < 40; sy++)
        for (int sx = -40; sx < 40; sx++) {
            const int level = lit.Get(sx, sy);
            if (level == 0)
                continue;
            int s = level - 1;
            const uint32_t n = Hash(static_cast<uint32_t>(sx + 100), static_cast<uint32_t>(sy + 100), seed);
            if (noise > 0 && n % 100 < static_cast<uint32_t>(noise))
                s += (n >> 8) & 1 ? 1 : -1;
            const int square = (((sx + 64) / 8) + ((sy + 64) / 4)) & 1;
            if ((texture == Texture::Checker && square) || (texture == Texture::CheckerShifted && !square))
                s -= 4;
            if (texture == Texture::Hatch && ((sx + sy + 256) % 4) != 0)
                continue;
            if (texture == Texture::Dots && (((sx + 64) % 4) != 0 || ((sy + 64) % 2) != 0))
                continue;
            out.Set(sx, sy, ramp[std::clamp(s, 0, 11)]);
        }
    if (texture == Texture::Grid || texture == Texture::GridOnly) {
        Raster edges;
        for (int k = 0; k < 4; k++)
            edges.Line(Corner(k, h), Corner((k + 1) & 3, h), 1);
        for (int sy = -80; sy < 40; sy++)
            for (int sx = -40; sx < 40; sx++) {
                if (edges.Get(sx, sy) == 0)
                    continue;
                out.Set(sx, sy, texture == Texture::Grid ? ramp[1] : static_cast<uint8_t>(3));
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
    // Heights at the first and second corner of the face's bottom and top edges.
    double b1 = 0, b2 = 0, t1 = 16, t2 = 16;
    switch (shape) {
    case 1: t2 = 0; break;           // top piece, second corner lower
    case 2: t1 = 0; break;           // top piece, second corner higher
    case 3: b1 = 16; break;          // bottom piece under a higher first corner
    case 4: b2 = 16; break;          // bottom piece under a higher second corner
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
    // Grass by length: 4-5, 6 and 0, each an 8- or 4-entry table of slope sets.
    const uint32_t grassBases[] = {2771, 2790, 2809, 2828, 2847, 2866, 2885, 2904, 2923, 2942, 2961,
                                   2980, 2999, 3018, 3037, 3056, 2733, 2752, 2695, 2714};
    for (size_t i = 0; i < std::size(grassBases); i++) {
        const bool grid = (i & 1) != 0;
        const int colour = i < 8 ? 11 : i < 16 ? 12 : 14;   // longer grass darker, cut grass bright
        PutSlopeSet(images, grassBases[i], ColourRamp(colour), grid ? Texture::Grid : Texture::Plain,
                    5000 + static_cast<uint32_t>(i), 35);
    }
    // Overlays: editor land, patrol areas, ownership, construction rights, selections.
    PutSlopeSet(images, 2655, ColourRamp(1), Texture::Grid, 6000, 0);
    PutSlopeSet(images, 2631, RemapRamp(), Texture::Hatch, 0, 0);
    PutSlopeSet(images, 2657, ColourRamp(2), Texture::Dots, 0, 0);
    PutSlopeSet(images, 2676, ColourRamp(18), Texture::Hatch, 0, 0);
    PutSlopeSet(images, 3075, RemapRamp(), Texture::Dots, 0, 0);
    PutSlopeSet(images, 3094, RemapRamp(), Texture::GridOnly, 0, 0);
    PutSlopeSet(images, 3113, RemapRamp(), Texture::GridOnly, 0, 0);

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
        for (int t = 0; t < 12; t++) {
            const uint32_t base = e.tunnels + 4 * t;
            images.Put(base + 0, Tunnel(0, false, tunnelHeight[t], tunnelWidth[t], ColourRamp(e.colour)));
            images.Put(base + 1, Tunnel(0, true, tunnelHeight[t], tunnelWidth[t], ColourRamp(e.colour)));
            images.Put(base + 2, Tunnel(1, false, tunnelHeight[t], tunnelWidth[t], ColourRamp(e.colour)));
            images.Put(base + 3, Tunnel(1, true, tunnelHeight[t], tunnelWidth[t], ColourRamp(e.colour)));
        }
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
}

void DrawWater(ImageList& images)
{
    // Variant 0 flat, 1-4 the surfaces over slopes 13, 7, 11 and 14.
    const int slopes[5] = {0, 13, 7, 11, 14};
    for (int v = 0; v < 5; v++) {
        int h[4];
        CornerSteps(slopes[v], h);
        Raster surface;
        surface.FillPolygon({Corner(0, h), Corner(1, h), Corner(2, h), Corner(3, h)}, 240, 1);
        images.Put(5083 + v, surface.ToSprite());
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
        images.Put(5088 + v, sparkle.ToSprite());
    }
}
