// The sprite generator's rasteriser.
#include "tools/spritegen/raster.h"

#include <algorithm>
#include <cmath>

#include "draw/palette.h"

namespace {

// The cleared buffers of rasters gone, for the next ones: the generators make
// tens of thousands of rasters, and getting a fresh 147 KB of zeros for each
// was much of their time (most of it in the sanitizer build, whose allocator
// maps and unmaps a block that size every time).
constexpr size_t kSpareBuffers = 16;

// Buffers in this list must be full size and all zero, since the constructor hands them out
// without clearing them. Being thread_local, the list needs no lock.
std::vector<std::vector<uint8_t>>& SpareBuffers()
{
    thread_local std::vector<std::vector<uint8_t>> spare;
    return spare;
}

} // namespace

Raster::Raster()
{
    std::vector<std::vector<uint8_t>>& spare = SpareBuffers();
    if (spare.empty()) {
        m_pixels.assign(kSize * kSize, 0);
    } else {
        m_pixels = std::move(spare.back());
        spare.pop_back();
    }
}

// Gives the buffer back for reuse. One of another size, such as the empty one left by a move, or
// one beyond the limit is simply freed.
Raster::~Raster()
{
    std::vector<std::vector<uint8_t>>& spare = SpareBuffers();
    if (m_pixels.size() != static_cast<size_t>(kSize) * kSize || spare.size() >= kSpareBuffers)
        return;
    // Every pixel ever set lies within the rows and columns kept.
    for (int y = m_top; y <= m_bottom; y++)
        std::fill(m_pixels.begin() + y * kSize + m_left, m_pixels.begin() + y * kSize + m_right + 1, 0);
    spare.push_back(std::move(m_pixels));
}

// Takes coordinates relative to the anchor and drops those off the canvas. It must stay the one
// way to write pixels: the destructor clears just the bounds kept here, so a write around them
// would show up in a later raster.
void Raster::Set(int sx, int sy, uint8_t colour)
{
    const int x = sx + kAnchorX;
    const int y = sy + kAnchorY;
    if (x >= 0 && x < kSize && y >= 0 && y < kSize) {
        m_pixels[y * kSize + x] = colour;
        m_left = std::min(m_left, x);
        m_right = std::max(m_right, x);
        m_top = std::min(m_top, y);
        m_bottom = std::max(m_bottom, y);
    }
}

// Off the canvas reads as 0, the same as an unpainted pixel.
uint8_t Raster::Get(int sx, int sy) const
{
    const int x = sx + kAnchorX;
    const int y = sy + kAnchorY;
    return x >= 0 && x < kSize && y >= 0 && y < kSize ? m_pixels[y * kSize + x] : 0;
}

// Colour 0 paints nothing this way, because the general form skips zeros; it cannot be used to
// erase.
void Raster::FillScreenPolygon(const std::vector<std::pair<double, double>>& pts, uint8_t colour, double grow)
{
    FillScreenPolygon(pts, [colour](int, int) { return colour; }, grow);
}

// Fills by the even-odd rule, so areas a self-crossing outline covers twice stay empty. The
// callback may return 0 to leave a pixel alone, and must accept coordinates off the canvas, as Set
// drops those only afterwards. A positive grow widens each span at both ends but adds no rows.
void Raster::FillScreenPolygon(const std::vector<std::pair<double, double>>& pts,
                               const std::function<uint8_t(int sx, int sy)>& colour, double grow)
{
    if (pts.size() < 3)
        return;
    double minY = 1e9, maxY = -1e9;
    for (const auto& p : pts) {
        minY = std::min(minY, p.second);
        maxY = std::max(maxY, p.second);
    }
    // Scanlines through pixel centres; a pixel is filled when its centre lies inside.
    std::vector<double> xs;
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); y++) {
        const double cy = y + 0.5;
        xs.clear();
        for (size_t i = 0; i < pts.size(); i++) {
            const auto& a = pts[i];
            const auto& b = pts[(i + 1) % pts.size()];
            // One end counts and the other does not, so an outline passing through a vertex at
            // exactly cy is crossed once, keeping the crossings paired. Level edges fail both
            // tests, which also keeps the division below from a zero divisor.
            if ((a.second <= cy && b.second > cy) || (b.second <= cy && a.second > cy))
                xs.push_back(a.first + (cy - a.second) * (b.first - a.first) / (b.second - a.second));
        }
        std::sort(xs.begin(), xs.end());
        // Both ends are inclusive: a span from 2.3 to 5.5 with no grow fills x = 2 to 5, whose
        // centres run from 2.5 to 5.5. Shapes that meet on a pixel centre both paint it, and the
        // later one wins.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - grow - 0.5)); x + 0.5 <= xs[i + 1] + grow; x++)
                if (const uint8_t c = colour(x, y); c != 0)
                    Set(x, y, c);
    }
}

void Raster::FillPolygon(const std::vector<Point3>& points, uint8_t colour, double grow)
{
    FillPolygon(points, [colour](int, int) { return colour; }, grow);
}

void Raster::FillPolygon(const std::vector<Point3>& points, const std::function<uint8_t(int sx, int sy)>& colour,
                         double grow)
{
    std::vector<std::pair<double, double>> screen;
    for (const Point3& p : points) {
        double sx, sy;
        Project(p, &sx, &sy);
        screen.push_back({sx, sy});
    }
    // The points are already projected, so grow is in screen pixels, not map units.
    FillScreenPolygon(screen, colour, grow);
}

void Raster::Line(const Point3& a, const Point3& b, uint8_t colour)
{
    double ax, ay, bx, by;
    Project(a, &ax, &ay);
    Project(b, &bx, &by);
    // Adding 1 keeps steps above zero even for a single point and each step under one pixel, so
    // the line has no gaps. A longest side of 3.7 gives 4 steps of 0.925.
    const int steps = static_cast<int>(std::max(std::fabs(bx - ax), std::fabs(by - ay))) + 1;
    for (int i = 0; i <= steps; i++) {
        const double t = static_cast<double>(i) / steps;
        Set(static_cast<int>(std::floor(ax + (bx - ax) * t)), static_cast<int>(std::floor(ay + (by - ay) * t)), colour);
    }
}

// Draws just the three faces turned to the viewer, with no depth test, so boxes that overlap must
// be drawn from back to front. The ramp is read up to entry 10.
void Raster::Box(double x0, double y0, double z0, double x1, double y1, double z1, const uint8_t* ramp)
{
    // +y face (lower right, darkest), +x face (lower left), then the top.
    FillPolygon({{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}}, ramp[4]);
    FillPolygon({{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}, ramp[7]);
    FillPolygon({{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, ramp[10]);
}

void Raster::DirectedBox(int direction, double along, double across, double ha, double hb, double z0, double z1,
                         const uint8_t* ramp)
{
    // The direction must be 0 to 3, as it is not wrapped here; any other value leaves both parts
    // zero and loses the offsets. For direction 1 with along 5, across 2, ha 3 and hb 1, the
    // centre is (-2, 5) and the box spans x -3 to -1 and y 2 to 8.
    const double ax = direction == 0 ? -1 : direction == 2 ? 1 : 0;
    const double ay = direction == 1 ? 1 : direction == 3 ? -1 : 0;
    const double cx = ax * along - ay * across;
    const double cy = ay * along + ax * across;
    const bool alongX = ax != 0;
    const double hx = alongX ? ha : hb;
    const double hy = alongX ? hb : ha;
    Box(cx - hx, cy - hy, z0, cx + hx, cy + hy, z1, ramp);
}

SpriteImage Raster::ToSprite() const
{
    // The kept bounds may be too wide, since setting a pixel to 0 widens them too, so the scan
    // finds the tight box of nonzero pixels.
    int left = kSize, top = kSize, right = -1, bottom = -1;
    for (int y = m_top; y <= m_bottom; y++)
        for (int x = m_left; x <= m_right; x++)
            if (m_pixels[y * kSize + x] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Still -1 when no pixel had a colour; without this the width below would be negative.
    if (right < 0)
        return SpriteImageEmpty();
    const int w = right - left + 1;
    const int h = bottom - top + 1;
    std::vector<uint8_t> crop(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            crop[y * w + x] = m_pixels[(top + y) * kSize + left + x];
    // Taking the anchor off again makes the offsets relative to it, so cropping does not move the
    // picture.
    return SpriteImageFromPixels(crop.data(), w, h, left - kAnchorX, top - kAnchorY);
}

// Each call writes the same values into one static array, so the pointer stays valid for the whole
// run.
const uint8_t* RemapRamp()
{
    static uint8_t ramp[kRemapShades];
    for (int k = 0; k < kRemapShades; k++)
        ramp[k] = static_cast<uint8_t>(kPalettePrimaryRemapFirst + k);
    return ramp;
}

const uint8_t* SecondaryRemapRamp()
{
    static uint8_t ramp[kRemapShades];
    for (int k = 0; k < kRemapShades; k++)
        ramp[k] = static_cast<uint8_t>(kPaletteSecondaryRemapFirst + k);
    return ramp;
}

const uint8_t* ColourRamp(int colour)
{
    static uint8_t ramps[kColourCount][kRemapShades];
    // Multiplying before dividing spreads the entries over the palette ramp's shades; the other
    // order would lose the fraction. The colour is not checked and must be below kColourCount.
    for (int k = 0; k < kRemapShades; k++)
        ramps[colour][k] = PaletteRampIndex(colour, k * kColourRampShades / kRemapShades);
    return ramps[colour];
}

const uint8_t* ShiftedRamp(int colour, int shift)
{
    // One row per colour and shift, so ramps already handed out are not overwritten by a call for
    // another pair.
    static uint8_t ramps[kColourCount][9][kRemapShades];
    shift = std::clamp(shift, -4, 4);
    uint8_t* ramp = ramps[colour][shift + 4];
    // Shades pushed past an end repeat the end one: with shift -3, entries 0 to 3 all take shade 0
    // and entry 4 takes shade 1.
    for (int k = 0; k < kRemapShades; k++)
        ramp[k] = ColourRamp(colour)[std::clamp(k + shift, 0, kRemapShades - 1)];
    return ramp;
}

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c)
{
    // Unsigned arithmetic wraps, so equal inputs give equal results on every run. The separate
    // multipliers make the order of the arguments matter.
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    // Multiplication carries only upward, so the shifts bring high bits down to where a caller
    // taking a small remainder will see them.
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}
