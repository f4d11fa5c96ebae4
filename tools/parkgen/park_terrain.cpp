// The land of a park before it is laid: noise, water, plateaus, level sites,
// the settling of the corners and the water's flood.
//
//   1. Noise
//   2. Shaping: relief and its weathering, lakes, rivers, the sea, plateaus, sites
//   3. Settling and reading out
#include "tools/parkgen/park_terrain.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLowestStep = 1;     // the land tool's floor: height 2
constexpr int kHighestStep = 28;   // well under the land's ceiling (62) with a plateau on top
constexpr float kShoreBelow = 0.6f; // a lake's shore lies this far under its water
constexpr float kGatherMost = 4.0f;  // gentle land's rise gathered into no less than a quarter of its hillsides
constexpr int kGatherReach = 3;      // its gentleness judged over boxes this many tiles each way of a corner,
constexpr int kGatherPasses = 2;     // this many times over

// ---- 1. Noise ------------------------------------------------------------------------

uint32_t Hash(uint32_t seed, int32_t x, int32_t y)
{
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

float Lattice(uint32_t seed, int32_t x, int32_t y) { return static_cast<float>(Hash(seed, x, y) & 0xFFFF) / 32767.5f - 1.0f; }

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// The mean over the square reach corners each way round every corner of an
// n x n field (fewer at the edges).
std::vector<float> BoxBlur(const std::vector<float>& field, int n, int reach)
{
    std::vector<float> blurred(field.size());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float sum = 0.0f;
            int count = 0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (x + dx >= 0 && x + dx < n && y + dy >= 0 && y + dy < n) {
                        sum += field[static_cast<size_t>((y + dy) * n + x + dx)];
                        ++count;
                    }
            blurred[static_cast<size_t>(y * n + x)] = sum / static_cast<float>(count);
        }
    return blurred;
}

// A point's distance from the segment (ax, ay)-(bx, by).
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by)
{
    const float dx = bx - ax;
    const float dy = by - ay;
    const float length = dx * dx + dy * dy;
    float t = length > 0.0f ? ((px - ax) * dx + (py - ay) * dy) / length : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// A ragged radius: the radius at the point's angle round the centre wanders
// by up to a third.
float RaggedRadius(uint32_t seed, float dx, float dy, float radius)
{
    const float angle = std::atan2(dy, dx);
    return radius * (1.0f + 0.33f * TerrainFractal(seed, 1.6f * std::cos(angle), 1.6f * std::sin(angle), 3));
}

} // namespace

float TerrainNoise(uint32_t seed, float x, float y)
{
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto ix = static_cast<int32_t>(fx);
    const auto iy = static_cast<int32_t>(fy);
    const float tx = Smooth(x - fx);
    const float ty = Smooth(y - fy);
    const float top = Lattice(seed, ix, iy) + (Lattice(seed, ix + 1, iy) - Lattice(seed, ix, iy)) * tx;
    const float bottom = Lattice(seed, ix, iy + 1) + (Lattice(seed, ix + 1, iy + 1) - Lattice(seed, ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

float TerrainFractal(uint32_t seed, float x, float y, int octaves)
{
    float sum = 0.0f;
    float amplitude = 1.0f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * TerrainNoise(seed + static_cast<uint32_t>(i) * 101u, x, y);
        total += amplitude;
        amplitude *= 0.5f;
        x *= 2.03f;
        y *= 2.03f;
    }
    return sum / total;
}

// ---- 2. Shaping ------------------------------------------------------------------------

Terrain::Terrain(int tiles)
    : m_tiles(tiles), m_corner(static_cast<size_t>((tiles + 1) * (tiles + 1)), 7.0f),
      m_lift(static_cast<size_t>(tiles * tiles), 0), m_pin(m_corner.size(), -1.0f), m_waterSeed(m_corner.size(), 0)
{
}

void Terrain::Relief(uint32_t seed, float base, float relief, float scale, int level)
{
    // Hills rise from a level floor and follow the field's own contours: each
    // corner takes the field's height rounded to a step, so that a hillside
    // is a run of slopes lying the way the land falls, one, two or three
    // corners raised as the contour crosses the tile.
    const int n = m_tiles + 1;
    std::vector<float> field(m_corner.size());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // A warped field, so that the hills' flanks wander as they do.
            const float wx = x / scale + 0.45f * TerrainFractal(seed + 17u, x / (scale * 1.3f), y / (scale * 1.3f), 2);
            const float wy = y / scale + 0.45f * TerrainFractal(seed + 29u, x / (scale * 1.3f), y / (scale * 1.3f), 2);
            field[Corner(x, y)] = TerrainFractal(seed, wx, wy, 3);
        }
    // Blurred, so that no ripple a tile or two across crosses a step and
    // leaves a ragged contour of lone slopes.
    for (int pass = 0; pass < 3; ++pass)
        field = BoxBlur(field, n, 1);
    // The floor takes the level share of the land; the highest hundredth
    // reaches the top. The rise of steeper land eases in at the foot and out
    // at the crown, so that hills read round and meet the floor without a step.
    std::vector<float> sorted = field;
    std::sort(sorted.begin(), sorted.end());
    const float floor = sorted[sorted.size() * static_cast<size_t>(std::clamp(level, 0, 99)) / 100];
    const float top = std::max(sorted[sorted.size() * 99 / 100], floor + 1e-3f);
    // Gentle land (a low relief over wide hills) would climb less than a step
    // a tile: its steps would lie apart as rings round flat bands, terraced.
    // Where the land is gentle its rise is gathered into the middle of the
    // hillsides instead, evenly, so that they climb a step a tile from foot
    // to crown and the land round them lies level. climb: the steps a tile
    // the land would rise by the field as it is, over a few tiles round.
    std::vector<float> climb(field.size(), 0.0f);
    for (int y = 0; y + 1 < n; ++y)
        for (int x = 0; x + 1 < n; ++x) {
            const float here = field[Corner(x, y)];
            const float dx = field[Corner(x + 1, y)] - here;
            const float dy = field[Corner(x, y + 1)] - here;
            climb[Corner(x, y)] = relief * std::hypot(dx, dy) / (top - floor);
        }
    for (int pass = 0; pass < kGatherPasses; ++pass)
        climb = BoxBlur(climb, n, kGatherReach);
    for (size_t c = 0; c < field.size(); ++c) {
        const float g = std::clamp(1.0f / std::max(climb[c], 1e-3f), 1.0f, kGatherMost);
        const float t = std::clamp(((field[c] - floor) / (top - floor) - 0.5f) * g + 0.5f, 0.0f, 1.0f);
        const float even = std::min(1.0f, g - 1.0f);
        m_corner[c] = base + relief * (Smooth(t) + (t - Smooth(t)) * even);
    }
}

void Terrain::Carve(int corner, float height, uint8_t water)
{
    if (height < m_corner[corner])
        m_corner[corner] = height;
    m_waterSeed[corner] |= water;
}

void Terrain::Lake(uint32_t seed, float cx, float cy, float radius, int depth)
{
    const int reach = static_cast<int>(radius * 1.5f) + 2;
    for (int y = std::max(0, static_cast<int>(cy) - reach); y <= std::min(m_tiles, static_cast<int>(cy) + reach); ++y)
        for (int x = std::max(0, static_cast<int>(cx) - reach); x <= std::min(m_tiles, static_cast<int>(cx) + reach);
             ++x) {
            const float dx = x - cx;
            const float dy = y - cy;
            // The shore wanders with the angle, and bays and points come and
            // go along it.
            const float bays = 0.25f * TerrainFractal(seed + 5u, x / (0.7f * radius), y / (0.7f * radius), 3);
            const float t = std::hypot(dx, dy) / (RaggedRadius(seed, dx, dy, radius) * (1.0f + bays));
            if (t >= 1.0f)
                continue;
            const float bed = (depth - kShoreBelow) * (1.0f - t * t);
            Carve(Corner(x, y), m_waterLevel - kShoreBelow - bed, 1);
        }
}

void Terrain::River(uint32_t seed, float x1, float y1, float x2, float y2, float width, int depth)
{
    const float length = std::hypot(x2 - x1, y2 - y1);
    if (length < 1.0f)
        return;
    const float nx = -(y2 - y1) / length; // across the river's course
    const float ny = (x2 - x1) / length;
    const int samples = static_cast<int>(length) + 1;
    const float swing = std::min(30.0f, length * 0.18f);
    std::vector<float> px(static_cast<size_t>(samples) + 1);
    std::vector<float> py(px.size());
    for (int i = 0; i <= samples; ++i) {
        const float t = static_cast<float>(i) / samples;
        // Meanders: the course swings across on a slow wave, fading at the ends.
        const float offset = swing * TerrainFractal(seed, t * length / 40.0f, 0.5f, 3) * std::sin(t * 3.14159265f);
        px[static_cast<size_t>(i)] = x1 + (x2 - x1) * t + nx * offset;
        py[static_cast<size_t>(i)] = y1 + (y2 - y1) * t + ny * offset;
    }
    const int reach = static_cast<int>(width) + 2;
    for (int i = 0; i < samples; ++i) {
        const auto a = static_cast<size_t>(i);
        const float half = 0.5f * width * (1.0f + 0.3f * TerrainNoise(seed + 3u, i / 9.0f, 0.0f));
        for (int y = std::max(0, static_cast<int>(py[a]) - reach); y <= std::min(m_tiles, static_cast<int>(py[a]) + reach); ++y)
            for (int x = std::max(0, static_cast<int>(px[a]) - reach);
                 x <= std::min(m_tiles, static_cast<int>(px[a]) + reach); ++x) {
                const float d = SegmentDistance(x, y, px[a], py[a], px[a + 1], py[a + 1]);
                if (d >= half)
                    continue;
                const float t = d / half;
                Carve(Corner(x, y), m_waterLevel - kShoreBelow - (depth - kShoreBelow) * (1.0f - t * t), 1);
            }
    }
}

void Terrain::Sea(uint32_t seed, int side, float width)
{
    const int n = m_tiles + 1;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int fromEdge = side == 0 ? x : side == 1 ? m_tiles - y : side == 2 ? m_tiles - x : y;
            const int along = side == 0 || side == 2 ? y : x;
            const float coast = width * (1.0f + 0.35f * TerrainFractal(seed, along / 22.0f, 0.25f, 4));
            const float out = coast - static_cast<float>(fromEdge);
            if (out > 0.0f)
                Carve(Corner(x, y), m_waterLevel - kShoreBelow - std::min(4.0f, out * 0.4f), 1);
        }
}

void Terrain::Plateau(uint32_t seed, float cx, float cy, float radius, int steps)
{
    const int reach = static_cast<int>(radius * 1.5f) + 2;
    for (int y = std::max(1, static_cast<int>(cy) - reach); y <= std::min(m_tiles - 2, static_cast<int>(cy) + reach); ++y)
        for (int x = std::max(1, static_cast<int>(cx) - reach); x <= std::min(m_tiles - 2, static_cast<int>(cx) + reach);
             ++x) {
            const float dx = x + 0.5f - cx;
            const float dy = y + 0.5f - cy;
            if (std::hypot(dx, dy) < RaggedRadius(seed, dx, dy, radius))
                m_lift[static_cast<size_t>(y * m_tiles + x)] = static_cast<int8_t>(steps);
        }
}

void Terrain::Level(int x1, int y1, int x2, int y2, int height)
{
    x1 = std::clamp(x1, 0, m_tiles - 1);
    x2 = std::clamp(x2, 0, m_tiles - 1);
    y1 = std::clamp(y1, 0, m_tiles - 1);
    y2 = std::clamp(y2, 0, m_tiles - 1);
    float level = static_cast<float>(height);
    if (height <= 0) {
        float sum = 0.0f;
        for (int y = y1; y <= y2 + 1; ++y)
            for (int x = x1; x <= x2 + 1; ++x)
                sum += m_corner[Corner(x, y)];
        level = std::round(sum / static_cast<float>((x2 - x1 + 2) * (y2 - y1 + 2)));
    }
    level = std::clamp(level, static_cast<float>(m_waterLevel), static_cast<float>(kHighestStep));
    for (int y = y1; y <= y2 + 1; ++y)
        for (int x = x1; x <= x2 + 1; ++x) {
            m_pin[Corner(x, y)] = level;
            m_corner[Corner(x, y)] = level;
        }
}

void Terrain::LiftAs(int x1, int y1, int x2, int y2, int x, int y)
{
    const int8_t lift = m_lift[static_cast<size_t>(std::clamp(y, 0, m_tiles - 1) * m_tiles + std::clamp(x, 0, m_tiles - 1))];
    for (int ty = std::clamp(y1, 0, m_tiles - 1); ty <= std::clamp(y2, 0, m_tiles - 1); ++ty)
        for (int tx = std::clamp(x1, 0, m_tiles - 1); tx <= std::clamp(x2, 0, m_tiles - 1); ++tx)
            m_lift[static_cast<size_t>(ty * m_tiles + tx)] = lift;
}

// ---- 3. Settling and reading out --------------------------------------------------------

std::vector<TerrainTile> Terrain::Finish() const
{
    const int n = m_tiles + 1;
    constexpr int kFar = 1 << 20;
    std::vector<int> height(m_corner.size());
    std::vector<int> upper(m_corner.size(), kFar);
    std::vector<int> lower(m_corner.size(), -kFar);
    for (size_t c = 0; c < m_corner.size(); ++c) {
        height[c] = std::clamp(static_cast<int>(std::lround(m_corner[c])), kLowestStep, kHighestStep);
        if (m_pin[c] >= 0.0f)
            upper[c] = lower[c] = static_cast<int>(m_pin[c]);
    }
    // Min-plus (and max-minus) sweeps over the eight neighbours, forward and
    // back: exact for the one-step-a-corner distance.
    const auto sweep = [&](std::vector<int>& field, bool lowest) {
        const auto relax = [&](int c, int o) {
            field[static_cast<size_t>(c)] = lowest ? std::min(field[static_cast<size_t>(c)], field[static_cast<size_t>(o)] + 1)
                                                   : std::max(field[static_cast<size_t>(c)], field[static_cast<size_t>(o)] - 1);
        };
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const int c = Corner(x, y);
                if (x > 0)
                    relax(c, c - 1);
                if (y > 0) {
                    relax(c, c - n);
                    if (x > 0)
                        relax(c, c - n - 1);
                    if (x < n - 1)
                        relax(c, c - n + 1);
                }
            }
        for (int y = n - 1; y >= 0; --y)
            for (int x = n - 1; x >= 0; --x) {
                const int c = Corner(x, y);
                if (x < n - 1)
                    relax(c, c + 1);
                if (y < n - 1) {
                    relax(c, c + n);
                    if (x < n - 1)
                        relax(c, c + n + 1);
                    if (x > 0)
                        relax(c, c + n - 1);
                }
            }
    };
    // The level sites bound the land round them (it meets them one step a
    // tile), then the land settles: a corner no higher than a step above any
    // neighbour. Settling only lowers, and never below the sites' bound.
    sweep(upper, true);
    sweep(lower, false);
    for (size_t c = 0; c < height.size(); ++c)
        height[c] = std::clamp(height[c], lower[c], upper[c]);
    sweep(height, true);

    std::vector<TerrainTile> tiles(static_cast<size_t>(m_tiles * m_tiles));
    std::vector<int> lowestCorner(tiles.size());
    for (int y = 0; y < m_tiles; ++y)
        for (int x = 0; x < m_tiles; ++x) {
            const int lift = m_lift[static_cast<size_t>(y * m_tiles + x)];
            const int corners[4] = {height[static_cast<size_t>(Corner(x + 1, y + 1))] + lift,
                                    height[static_cast<size_t>(Corner(x + 1, y))] + lift,
                                    height[static_cast<size_t>(Corner(x, y))] + lift,
                                    height[static_cast<size_t>(Corner(x, y + 1))] + lift};
            const int low = *std::min_element(corners, corners + 4);
            TerrainTile& tile = tiles[static_cast<size_t>(y * m_tiles + x)];
            tile.height = static_cast<uint8_t>(2 * low);
            for (int k = 0; k < 4; ++k)
                if (corners[k] > low)
                    tile.slope |= static_cast<uint8_t>(1u << k);
            lowestCorner[static_cast<size_t>(y * m_tiles + x)] = low;
        }
    // Water floods out from the carved beds over the land below its surface.
    std::vector<int> open;
    const auto seeded = [&](int x, int y) {
        return m_waterSeed[static_cast<size_t>(Corner(x, y))] | m_waterSeed[static_cast<size_t>(Corner(x + 1, y))] |
               m_waterSeed[static_cast<size_t>(Corner(x, y + 1))] | m_waterSeed[static_cast<size_t>(Corner(x + 1, y + 1))];
    };
    for (int y = 1; y < m_tiles - 1; ++y)
        for (int x = 1; x < m_tiles - 1; ++x) {
            const size_t t = static_cast<size_t>(y * m_tiles + x);
            if (seeded(x, y) != 0 && lowestCorner[t] < m_waterLevel && m_lift[t] == 0) {
                tiles[t].water = static_cast<uint8_t>(2 * m_waterLevel);
                open.push_back(static_cast<int>(t));
            }
        }
    while (!open.empty()) {
        const int t = open.back();
        open.pop_back();
        const int x = t % m_tiles;
        const int y = t / m_tiles;
        constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& step : kSteps) {
            const int ox = x + step[0];
            const int oy = y + step[1];
            if (ox < 1 || oy < 1 || ox >= m_tiles - 1 || oy >= m_tiles - 1)
                continue;
            const size_t o = static_cast<size_t>(oy * m_tiles + ox);
            if (tiles[o].water == 0 && lowestCorner[o] < m_waterLevel) {
                tiles[o].water = static_cast<uint8_t>(2 * m_waterLevel);
                open.push_back(static_cast<int>(o));
            }
        }
    }
    return tiles;
}
