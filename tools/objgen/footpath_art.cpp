// The 168 images of a footpath object, drawn from a few colours: the paved
// surface by its edges and filled corners (plain and queue), the previews,
// railings and posts, queue banners, bridge decks and the pole or box
// supports. The painter's image numbers are the ones in core/world/paths.h's
// object description; shapes are in map units of one tile at rotation 0.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/world/paths.h"
#include "draw/palette.h"
#include "tools/objgen/object_compiler.h"
#include "tools/spritegen/raster.h"

namespace {

// How a surface is laid: stone slabs in courses, or planks across the way.
enum class Paving : uint8_t { Slabs, Planks };

struct FootpathColours {
    const uint8_t* surface;
    const uint8_t* kerb;
    const uint8_t* queue;
    const uint8_t* rail;
    const uint8_t* support;
    bool poles;
    Paving paving;
};

// Edges and corners of the flat surface images 0-50 (the inverse of the
// painter's corner table: images 20-50 are the ones with filled corners).
struct SurfaceShape {
    uint8_t edges;
    uint8_t corners;
};
constexpr std::array<SurfaceShape, 31> kCornerShapes = {{
    {3, 1},   {6, 2},   {7, 1},   {7, 2},   {7, 3},   {9, 8},   {11, 1},  {11, 8},  {11, 9},  {12, 4},  {13, 4},
    {13, 8},  {13, 12}, {14, 2},  {14, 4},  {14, 6},  {15, 1},  {15, 2},  {15, 3},  {15, 4},  {15, 5},  {15, 6},
    {15, 7},  {15, 8},  {15, 9},  {15, 10}, {15, 11}, {15, 12}, {15, 13}, {15, 14}, {15, 15},
}};
// Where each corner lies: corner d sits between directions d and d + 1.
constexpr double kCornerAt[4][2] = {{0, 32}, {32, 32}, {32, 0}, {0, 0}};

void Rotate(double* x, double* y, int turns)
{
    for (int i = 0; i < (turns & 3); i++) {
        const double oldX = *x;
        *x = *y;
        *y = 32 - oldX;
    }
}

// A box given at rotation 0, turned about the tile's centre.
void TurnedBox(Raster& raster, double x0, double y0, double z0, double x1, double y1, double z1, int turns,
               const uint8_t* ramp)
{
    Rotate(&x0, &y0, turns);
    Rotate(&x1, &y1, turns);
    raster.Box(std::min(x0, x1), std::min(y0, y1), z0, std::max(x0, x1), std::max(y0, y1), z1, ramp);
}

// Height of the surface at a point: flat, or rising 16 units towards slope direction s.
double SurfaceZ(double x, double y, int slope)
{
    switch (slope) {
    case 0: return 16 - x / 2;
    case 1: return y / 2;
    case 2: return x / 2;
    case 3: return 16 - y / 2;
    default: return 0;
    }
}

// The map point (x, y) a pixel of a surface shows: the surface is the plane
// z = SurfaceZ(x, y, slope) raised by z.
void SurfacePoint(int sx, int sy, int slope, double z, double* x, double* y)
{
    const double z0 = z + SurfaceZ(0, 0, slope);
    const double gx = SurfaceZ(1, 0, slope) - SurfaceZ(0, 0, slope);
    const double gy = SurfaceZ(0, 1, slope) - SurfaceZ(0, 0, slope);
    const double d = sx + 0.5;
    const double sum = (2 * (sy + 0.5) + 2 * z0 + d * (gy - gx)) / (1 - gx - gy);
    *x = (sum - d) / 2;
    *y = (sum + d) / 2;
}

// The shade of a surface at (x, y): stone slabs of eight units laid in
// courses half a slab apart, each a shade of its own, with darker joints; or
// planks of four units across the x axis with their seams and nail heads.
uint8_t PavingAt(const uint8_t* ramp, Paving paving, double x, double y)
{
    if (paving == Paving::Planks) {
        const int plank = static_cast<int>(std::floor(x / 4));
        const double in = x - plank * 4;
        if (in < 0.6)
            return ramp[4];
        const uint32_t h = Hash(static_cast<uint32_t>(plank + 64), 3, 11);
        if ((in > 1.6 && in < 2.2) && std::fabs(std::fmod(y + 64, 8.0) - 4) < 0.4)
            return ramp[5];
        return ramp[6 + static_cast<int>(h % 3)];
    }
    const int course = static_cast<int>(std::floor(y / 8));
    const double along = x + (course % 2 != 0 ? 4 : 0);
    const int slab = static_cast<int>(std::floor(along / 8));
    if (y - course * 8 < 0.7 || along - slab * 8 < 0.7)
        return ramp[6];
    const uint32_t h = Hash(static_cast<uint32_t>(slab + 64), static_cast<uint32_t>(course + 64), 5);
    return ramp[7 + static_cast<int>(h % 3)];
}

void Surface(Raster& raster, const uint8_t* ramp, int slope, double z = 0, Paving paving = Paving::Slabs)
{
    raster.FillPolygon({{0, 0, z + SurfaceZ(0, 0, slope)},
                        {32, 0, z + SurfaceZ(32, 0, slope)},
                        {32, 32, z + SurfaceZ(32, 32, slope)},
                        {0, 32, z + SurfaceZ(0, 32, slope)}},
                       [&](int sx, int sy) {
                           double x, y;
                           SurfacePoint(sx, sy, slope, z, &x, &y);
                           return PavingAt(ramp, paving, std::clamp(x, 0.0, 31.99), std::clamp(y, 0.0, 31.99));
                       },
                       1);
}

// The kerb along an unconnected side of a flat or sloped surface: a raised
// stone edge, its top lit, a shadow line on the path beside it and, on the
// sides toward the viewer, its outer face.
void Kerb(Raster& raster, const uint8_t* ramp, int side, int slope)
{
    static constexpr double kSide[4][4] = {{0, 0, 2, 32}, {0, 30, 32, 32}, {30, 0, 32, 32}, {0, 0, 32, 2}};
    const double* s = kSide[side];
    const auto at = [slope](double x, double y, double up) { return Point3{x, y, SurfaceZ(x, y, slope) + up}; };
    if (side == 1)
        raster.FillPolygon({at(0, 32, 0), at(32, 32, 0), at(32, 32, 1), at(0, 32, 1)}, ramp[4]);
    if (side == 2)
        raster.FillPolygon({at(32, 0, 0), at(32, 32, 0), at(32, 32, 1), at(32, 0, 1)}, ramp[7]);
    raster.FillPolygon({at(s[0], s[1], 1), at(s[2], s[1], 1), at(s[2], s[3], 1), at(s[0], s[3], 1)}, ramp[10]);
    // The inner edge: the strip's side facing the path.
    const bool alongY = side == 0 || side == 2;
    const double inner = side == 0 || side == 3 ? 2 : 30;
    const Point3 a = alongY ? at(inner, 0, 0.5) : at(0, inner, 0.5);
    const Point3 b = alongY ? at(inner, 32, 0.5) : at(32, inner, 0.5);
    raster.Line(a, b, ramp[side == 0 || side == 3 ? 7 : 4]);
}

SpriteImage FlatPiece(const FootpathColours& c, const uint8_t* surface, uint8_t edges, uint8_t corners)
{
    Raster raster;
    Surface(raster, surface, -1, 0, c.paving);
    for (int side = 0; side < 4; ++side)
        if ((edges & (1 << side)) == 0)
            Kerb(raster, c.kerb, side, -1);
    // Between two joined sides an unfilled corner keeps a kerb stone.
    for (int corner = 0; corner < 4; ++corner) {
        const bool joined = (edges & (1 << corner)) != 0 && (edges & (1 << ((corner + 1) & 3))) != 0;
        if (!joined || (corners & (1 << corner)) != 0)
            continue;
        const double x = kCornerAt[corner][0] == 0 ? 0 : 29;
        const double y = kCornerAt[corner][1] == 0 ? 0 : 29;
        raster.Box(x, y, 0, x + 3, y + 3, 1, c.kerb);
    }
    return raster.ToSprite();
}

SpriteImage SlopedPiece(const FootpathColours& c, const uint8_t* surface, int slope)
{
    Raster raster;
    Surface(raster, surface, slope, 0, c.paving);
    Kerb(raster, c.kerb, (slope + 1) & 3, slope);
    Kerb(raster, c.kerb, (slope + 3) & 3, slope);
    return raster.ToSprite();
}

// The 51 surface images (flat by edges 0-15, sloped 16-19, corner shapes 20-50).
void SurfaceSet(const FootpathColours& c, const uint8_t* surface, std::vector<SpriteImage>* out, bool cornersToo)
{
    for (int edges = 0; edges < 16; ++edges)
        out->push_back(FlatPiece(c, surface, static_cast<uint8_t>(edges), 0));
    for (int slope = 0; slope < 4; ++slope)
        out->push_back(SlopedPiece(c, surface, slope));
    for (const SurfaceShape& shape : kCornerShapes)
        out->push_back(cornersToo ? FlatPiece(c, surface, shape.edges, shape.corners) : SpriteImageEmpty());
}

SpriteImage Preview(const FootpathColours& c, const uint8_t* surface)
{
    Raster raster;
    for (int i = 0; i < 2; ++i) {
        const double y = 32.0 * i;
        raster.FillPolygon({{0, y, 0}, {32, y, 0}, {32, y + 32, 0}, {0, y + 32, 0}}, surface[8], 1);
    }
    raster.FillPolygon({{0, 0, 1}, {2, 0, 1}, {2, 64, 1}, {0, 64, 1}}, c.kerb[10]);
    raster.FillPolygon({{30, 0, 1}, {32, 0, 1}, {32, 64, 1}, {30, 64, 1}}, c.kerb[10]);
    return raster.ToSprite();
}

// A rail image: along x (or y) from start to end, drawn at the line 0 of the
// other axis (the painter places it), rising by rise over its length.
SpriteImage Rail(const uint8_t* ramp, bool alongX, double start, double end, double height, int riseTowards = -1)
{
    Raster raster;
    const auto z = [&](double t) {
        if (riseTowards < 0)
            return 0.0;
        const bool up = riseTowards == 1 || riseTowards == 2;
        return up ? t / 2 : 16 - t / 2;
    };
    const auto p = [&](double t, double dz) { return alongX ? Point3{t, 0.5, z(t) + dz} : Point3{0.5, t, z(t) + dz}; };
    raster.FillPolygon({p(start, height - 2), p(end, height - 2), p(end, height), p(start, height)}, ramp[10]);
    raster.FillPolygon({p(start, height - 5), p(end, height - 5), p(end, height - 4), p(start, height - 4)}, ramp[7]);
    return raster.ToSprite();
}

SpriteImage Post(const uint8_t* ramp, double x, double y)
{
    Raster raster;
    raster.Box(x + 1, y + 1, 0, x + 3, y + 3, 9, ramp);
    return raster.ToSprite();
}

// Railings of plain paths (73-86) or queues (87-100): L32 y, L32 x, L28 rails by
// the joined side, four sloped rails, four posts.
void RailSet(const uint8_t* ramp, double height, std::vector<SpriteImage>* out)
{
    out->push_back(Rail(ramp, false, 0, 32, height)); // +0 y, both ends joined
    out->push_back(Rail(ramp, true, 0, 32, height));  // +1 x
    out->push_back(Rail(ramp, false, 0, 28, height)); // +2 y, joined towards -y
    out->push_back(Rail(ramp, true, 0, 28, height));  // +3 x, joined towards -x
    out->push_back(Rail(ramp, false, 4, 32, height)); // +4 y, joined towards +y
    out->push_back(Rail(ramp, true, 4, 32, height));  // +5 x, joined towards +x
    out->push_back(Rail(ramp, false, 0, 32, height, 3)); // +6 sloped along y, rising to -y
    out->push_back(Rail(ramp, false, 0, 32, height, 1)); // +7 rising to +y
    out->push_back(Rail(ramp, true, 0, 32, height, 0));  // +8 along x, rising to -x
    out->push_back(Rail(ramp, true, 0, 32, height, 2));  // +9 rising to +x
    out->push_back(Post(ramp, 0, 0));
    out->push_back(Post(ramp, 0, 28));
    out->push_back(Post(ramp, 28, 28));
    out->push_back(Post(ramp, 28, 0));
}

// Queue banners 101-108: per direction the near pole, then the far pole with the sign board.
void BannerSet(const FootpathColours& c, std::vector<SpriteImage>* out)
{
    for (int w = 0; w < 4; ++w) {
        Raster near;
        TurnedBox(near, 1, 2, 0, 2, 3, 22, w, c.rail);
        out->push_back(near.ToSprite());
        Raster far;
        TurnedBox(far, 1, 29, 0, 2, 30, 22, w, c.rail);
        TurnedBox(far, 1, 3, 13, 2, 29, 22, w, c.queue);
        out->push_back(far.ToSprite());
    }
}

// Decks, poles, feet, box blocks, the base plate and slope caps after the second base.
void SupportSet(const FootpathColours& c, std::vector<SpriteImage>* out)
{
    std::vector<SpriteImage> second(59);
    const auto deck = [&](int slope, uint8_t edges) {
        Raster raster;
        Surface(raster, c.surface, slope, 0, c.paving);
        raster.FillPolygon({{0, 32, SurfaceZ(0, 32, slope)}, {32, 32, SurfaceZ(32, 32, slope)},
                            {32, 32, SurfaceZ(32, 32, slope) - 3}, {0, 32, SurfaceZ(0, 32, slope) - 3}},
                           c.support[4]);
        raster.FillPolygon({{32, 0, SurfaceZ(32, 0, slope)}, {32, 32, SurfaceZ(32, 32, slope)},
                            {32, 32, SurfaceZ(32, 32, slope) - 3}, {32, 0, SurfaceZ(32, 0, slope) - 3}},
                           c.support[7]);
        for (int side = 0; side < 4; ++side)
            if ((edges & (1 << side)) == 0)
                Kerb(raster, c.kerb, side, slope);
        return raster.ToSprite();
    };
    if (c.poles) {
        for (int edges = 0; edges < 16; ++edges)
            second[edges] = deck(-1, static_cast<uint8_t>(edges));
        for (int slope = 0; slope < 4; ++slope)
            second[16 + slope] = deck(slope, static_cast<uint8_t>(0x0F & ~(1 << ((slope + 1) & 3)) & ~(1 << ((slope + 3) & 3))));
        for (int length = 1; length <= 16; ++length) {
            Raster raster;
            raster.Box(-1, -1, 0, 1, 1, length, c.support);
            second[19 + length] = raster.ToSprite();
        }
        Raster ringed;
        ringed.Box(-1, -1, 0, 1, 1, 16, c.support);
        ringed.Box(-1.5, -1.5, 7, 1.5, 1.5, 9, c.rail);
        second[36] = ringed.ToSprite();
        for (int foot = 0; foot < 19; ++foot) {
            Raster raster;
            raster.Box(-2, -2, 0, 2, 2, 6, c.support);
            second[37 + foot] = raster.ToSprite();
        }
    } else {
        // Blocks by land slope (0-21), the double and single blocks (22, 23), and the same turned (+24).
        for (int turned = 0; turned < 2; ++turned) {
            const uint32_t k = 24 * static_cast<uint32_t>(turned);
            const auto block = [&](double height) {
                Raster raster;
                raster.Box(0, 0, 0, 32, 32, height, c.support);
                for (double t : {8.0, 16.0, 24.0})
                    raster.Line(turned ? Point3{32, t, 0} : Point3{t, 32, 0},
                                turned ? Point3{32, t, height} : Point3{t, 32, height}, c.support[2]);
                return raster.ToSprite();
            };
            for (int slope = 0; slope < 22; ++slope)
                second[k + slope] = block(12);
            second[k + 22] = block(28);
            second[k + 23] = block(12);
        }
        Raster plate;
        plate.Box(0, 0, 0, 32, 32, 1, c.support);
        second[48] = plate.ToSprite();
        second[49] = deck(-1, 0x05);
        second[50] = deck(-1, 0x0A);
        for (int slope = 0; slope < 4; ++slope) {
            second[51 + slope] = deck(slope, 0x0F);
            Raster cap;
            TurnedBox(cap, 0, 0, 0, 32, 16, 5, slope, c.support);
            second[55 + slope] = cap.ToSprite();
        }
    }
    for (SpriteImage& image : second)
        out->push_back(image.data.empty() ? SpriteImageEmpty() : std::move(image));
}

bool ColourOf(int colour, const char* key, const uint8_t** ramp, std::string* error)
{
    if (colour < 0 || colour >= kColourCount) {
        *error = std::string("a footpath's \"") + key + "\" colour is not 0-31";
        return false;
    }
    *ramp = ColourRamp(colour);
    return true;
}

} // namespace

bool FootpathImagesDraw(const FootpathArt& art, bool poles, std::vector<SpriteImage>* out, std::string* error)
{
    FootpathColours c = {};
    c.poles = poles;
    const std::string& paving = art.paving;
    if (paving != "slabs" && paving != "planks") {
        *error = "a footpath's \"paving\" is \"slabs\" or \"planks\"";
        return false;
    }
    c.paving = paving == "planks" ? Paving::Planks : Paving::Slabs;
    if (!ColourOf(art.surface, "surface", &c.surface, error) || !ColourOf(art.kerb, "kerb", &c.kerb, error)
        || !ColourOf(art.queue, "queue", &c.queue, error) || !ColourOf(art.rail, "rail", &c.rail, error)
        || !ColourOf(art.support, "support", &c.support, error))
        return false;
    const size_t first = out->size();
    SurfaceSet(c, c.surface, out, true);     // 0-50
    SurfaceSet(c, c.queue, out, false);      // 51-101 (queues have no corners)
    (*out)[first + 71] = Preview(c, c.surface);
    (*out)[first + 72] = Preview(c, c.queue);
    out->resize(first + 73);
    RailSet(c.rail, 8, out);                 // 73-86
    RailSet(c.queue, 8, out);                // 87-100
    BannerSet(c, out);                       // 101-108
    SupportSet(c, out);                      // 109-167
    return out->size() - first == kPathObjectImageCount;
}
