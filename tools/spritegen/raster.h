// A small software rasteriser for the sprite generator: flat-shaded 3D
// polygons in the game's isometric projection, cropped into sprites whose
// offsets place them at their anchor point.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "draw/sprite_file.h"

struct Point3 {
    double x, y, z;
};

// Screen position of a map point relative to the anchor: x = y - x,
// y = (x + y) / 2 - z, as the views project rotation 0.
inline void Project(const Point3& p, double* sx, double* sy)
{
    *sx = p.y - p.x;
    *sy = (p.x + p.y) / 2 - p.z;
}

class Raster {
public:
    Raster();
    ~Raster(); // hands its buffer, cleared, to the next raster
    Raster(const Raster&) = default;
    Raster(Raster&&) = default;
    Raster& operator=(const Raster&) = default;
    Raster& operator=(Raster&&) = default;
    // Fills a convex polygon of map points with one palette index. grow
    // widens every scanline by that many pixels on each side: land tiles use 1
    // so that a flat tile is the full 64 x 32 diamond.
    void FillPolygon(const std::vector<Point3>& points, uint8_t colour, double grow = 0);
    // Fills a polygon given in screen coordinates.
    void FillScreenPolygon(const std::vector<std::pair<double, double>>& points, uint8_t colour, double grow = 0);
    // The same with each pixel's colour from its screen position (0 leaves it).
    void FillScreenPolygon(const std::vector<std::pair<double, double>>& points,
                           const std::function<uint8_t(int sx, int sy)>& colour, double grow = 0);
    void FillPolygon(const std::vector<Point3>& points, const std::function<uint8_t(int sx, int sy)>& colour,
                     double grow = 0);
    // A line of map points, one pixel wide.
    void Line(const Point3& a, const Point3& b, uint8_t colour);
    // The visible faces of a box (top, the +x face and the +y face), shaded by ramp.
    void Box(double x0, double y0, double z0, double x1, double y1, double z1, const uint8_t* ramp12);
    // A box facing map direction 0-3 (0 = -x, 1 = +y, 2 = +x, 3 = -y), centred
    // `along` that direction and `across` it, with half sizes ha along and hb across.
    void DirectedBox(int direction, double along, double across, double ha, double hb, double z0, double z1,
                     const uint8_t* ramp12);
    void Set(int sx, int sy, uint8_t colour);
    uint8_t Get(int sx, int sy) const;
    // The drawn pixels as a sprite anchored at the map origin.
    SpriteImage ToSprite() const;

    static constexpr int kSize = 384;
    static constexpr int kAnchorX = 192;
    static constexpr int kAnchorY = 256;

private:
    std::vector<uint8_t> m_pixels;
    // The rows and columns every pixel ever set lies within (empty while
    // right < left), so that cropping looks at those alone.
    int m_left = kSize, m_top = kSize, m_right = -1, m_bottom = -1;
};

// The 12 shades of a palette ramp: the primary remap range, or a colour ramp.
const uint8_t* RemapRamp();
const uint8_t* SecondaryRemapRamp(); // the secondary remap range
const uint8_t* ColourRamp(int colour);
// A colour ramp moved by shift shades (-4 to 4), held at its ends: a dark
// colour's ramp moved down keeps its lit faces dark.
const uint8_t* ShiftedRamp(int colour, int shift);
// A deterministic hash for texture noise.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c);
