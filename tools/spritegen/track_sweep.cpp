// Track pieces swept along their paths.
//
//   1. Sweeping a cross-section
//   2. Drawing with a depth test
// (The paths and their frames are in draw/track_path.cpp.)
#include "tools/spritegen/track_sweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Turns cross-section outlines into flat faces and draws those faces as shaded pixels. SweepParts
// thins the path to the frames that matter and sweeps each part along them, either without a break
// or as separate capped pieces; AddBeam puts straight beams into the same kind of list. Every face
// is built by AddQuad and keeps a bare pointer to its part, so the parts must outlive the faces.
// DrawSweptFaces projects the faces, settles which is nearest in a buffer kept between calls, and
// writes to the raster only after the last face is in.
constexpr double kPi = 3.14159265358979323846;

// ---- 1. Sweeping ------------------------------------------------------------------------

struct Outline {
    // Distances across the track and heights of the corners, with room for eight, so a part may
    // have no more corners than that.
    double a[8], h[8];
    int n;
    double ca, ch;   // the centre
};

Outline OutlineOf(const SectionPart& part, double lift, bool flip)
{
    Outline o{};
    o.n = part.corners;
    for (int k = 0; k < o.n; ++k) {
        // Mirrored in height the outline runs the other way round.
        const int j = flip ? o.n - 1 - k : k;
        o.a[k] = part.outline[2 * j];
        // The lift is added after the mirroring and so is never mirrored itself: height 2 with a
        // lift of 10 gives 12, or 8 when flipped.
        o.h[k] = (flip ? -part.outline[2 * j + 1] : part.outline[2 * j + 1]) + lift;
        o.ca += o.a[k] / o.n;
        o.ch += o.h[k] / o.n;
    }
    return o;
}

Vec3 At(const PathFrame& f, double a, double h) { return f.at + f.left * a + f.up * h; }

void AddQuad(std::vector<SweptFace>& out, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 normal, const SectionPart* part,
             Vec3 side)
{
    SweptFace f;
    f.corner[0] = p0;
    f.corner[1] = p1;
    f.corner[2] = p2;
    f.corner[3] = p3;
    f.normal = Unit(normal);
    // For a triangle the repeated last corner counts twice, so this point lies nearer to that
    // corner than the true centroid does.
    f.centre = (p0 + p1 + p2 + p3) * 0.25;
    f.part = part;
    f.side = side;
    out.push_back(f);
}

// The sides of an outline swept from frame a to frame b.
void SweepSides(std::vector<SweptFace>& out, const Outline& o, const PathFrame& a, const PathFrame& b,
                const SectionPart* part)
{
    // The faces between two frames are flat, so their normals are taken from the average of both
    // frames; the averaged axes need Unit again because the mean of two differing unit vectors is
    // shorter than one.
    const PathFrame mid = {(a.at + b.at) * 0.5, Unit(a.forward + b.forward), Unit(a.left + b.left),
                           Unit(a.up + b.up), 0};
    // A part whose centre is within 1.5 of the middle belongs to neither side and gets a zero side
    // vector.
    const double across = std::fabs(o.ca) > 1.5 ? (o.ca > 0 ? 1.0 : -1.0) : 0.0;
    for (int k = 0; k < o.n; ++k) {
        const int j = (k + 1) % o.n;
        // The outward normal of the edge k-j, away from the outline's centre.
        double na = o.h[j] - o.h[k], nh = -(o.a[j] - o.a[k]);
        if (na * (o.a[k] - o.ca) + nh * (o.h[k] - o.ch) < 0) {
            na = -na;
            nh = -nh;
        }
        // nh is not yet of unit length: its size is the edge's extent across the track.
        // Undersides, upright edges and upward edges at most 0.1 wide are therefore all dropped.
        if ((part->flags & kPartTopOnly) != 0 && nh <= 0.1)
            continue;
        AddQuad(out, At(a, o.a[k], o.h[k]), At(a, o.a[j], o.h[j]), At(b, o.a[j], o.h[j]), At(b, o.a[k], o.h[k]),
                mid.left * na + mid.up * nh, part, mid.left * across);
    }
}

// The flat end of a short piece (a tie, a post), a fan from its first corner.
void SweepCap(std::vector<SweptFace>& out, const Outline& o, const PathFrame& f, double facing, const SectionPart* part)
{
    if ((part->flags & kPartTopOnly) != 0)
        return;
    // Corners 0, k and k+1 form each triangle, with the last one repeated to fill the quadrangle;
    // four corners give two triangles. The normal comes from `facing`, -1 for the start of a piece
    // and 1 for its end, not from the corner order.
    for (int k = 1; k + 1 < o.n; ++k) {
        const Vec3 p0 = At(f, o.a[0], o.h[0]), p1 = At(f, o.a[k], o.h[k]), p2 = At(f, o.a[k + 1], o.h[k + 1]);
        AddQuad(out, p0, p1, p2, p2, f.forward * facing, part, {});
    }
}

// ---- 2. Drawing -------------------------------------------------------------------------

const Vec3 kViewer = {1, 1, 1};

// A null ramp marks a pixel that no face has covered, and the infinite negative depth lets the
// first face there win.
struct Pixel {
    float depth = -std::numeric_limits<float>::infinity();
    int shade = 0;
    const uint8_t* ramp = nullptr;
    const SectionPart* part = nullptr;
};

} // namespace

std::vector<SweptFace> SweepParts(const std::vector<PathFrame>& path, std::span<const SectionPart> parts, double lift,
                                  bool flip)
{
    std::vector<SweptFace> out;
    if (path.size() < 2)
        return out;
    const double total = path.back().along;
    // The frames a continuous part is swept between: every few units where
    // the path runs straight, every unit where it bends or rolls.
    std::vector<size_t> kept = {0};
    for (size_t i = 1; i < path.size(); ++i) {
        // Each frame is compared with the last one kept, not with its neighbour, so a slow bend
        // adds up until it passes the limit of about 4 degrees (cosine 0.9975). The first and last
        // frames are always kept, so the sweep reaches both ends.
        const PathFrame& a = path[kept.back()];
        const PathFrame& b = path[i];
        if (i + 1 == path.size() || b.along - a.along >= 4 || Dot(a.forward, b.forward) < 0.9975
            || Dot(a.up, b.up) < 0.9975)
            kept.push_back(i);
    }
    for (const SectionPart& part : parts) {
        const Outline o = OutlineOf(part, lift, flip);
        if (part.pitch <= 0) {
            for (size_t k = 0; k + 1 < kept.size(); ++k)
                SweepSides(out, o, path[kept[k]], path[kept[k + 1]], &part);
            continue;
        }
        // Repeated pieces, evenly over the path: as many as fit at about the pitch.
        const int count = std::max(1, static_cast<int>(std::lround(total / part.pitch)));
        const double pitch = total / count;
        for (int k = 0; k < count; ++k) {
            const double s0 = k * pitch + part.phase * pitch / part.pitch;
            // The last piece is cut off at the end of the path. One that would start there is
            // dropped, and all later ones with it, since s0 only grows.
            const double s1 = std::min(total, s0 + part.length);
            if (s0 >= total)
                break;
            const PathFrame a = FrameAt(path, s0), b = FrameAt(path, s1);
            SweepSides(out, o, a, b, &part);
            SweepCap(out, o, a, -1, &part);
            SweepCap(out, o, b, 1, &part);
        }
    }
    return out;
}

void AddBeam(std::vector<SweptFace>& faces, Vec3 a, Vec3 b, double r, bool round, const SectionPart* paint)
{
    const Vec3 along = Unit(b - a);
    if (Length(b - a) < 1e-9)
        return;
    // Across the beam: horizontal where it can be, so that square beams stand square.
    Vec3 side = Cross(along, {0, 0, 1});
    // Within about 6 degrees of upright the cross product with the vertical is too short to give a
    // steady direction, so another axis takes its place.
    if (Length(side) < 0.1)
        side = Cross(along, {0, 1, 0});
    side = Unit(side);
    const Vec3 up = Cross(side, along);
    const int n = round ? 6 : 4;
    Vec3 ring[6];
    for (int k = 0; k < n; ++k) {
        // The square starts half a step round, at 45 degrees, and its corners lie at r times the
        // root of 2, which puts them at (r, r) and its sides at distance r. The tube's corners lie
        // at r itself.
        const double angle = 2 * kPi * (k + (round ? 0.0 : 0.5)) / n;
        ring[k] = side * (std::cos(angle) * r * (round ? 1 : std::sqrt(2.0))) + up * (std::sin(angle) * r * (round ? 1 : std::sqrt(2.0)));
    }
    for (int k = 0; k < n; ++k) {
        const int j = (k + 1) % n;
        // The sum of two neighbouring corner offsets points out through the middle of the side
        // between them.
        AddQuad(faces, a + ring[k], a + ring[j], b + ring[j], b + ring[k], ring[k] + ring[j], paint, {});
    }
    for (int k = 1; k + 1 < n; ++k) {
        AddQuad(faces, a + ring[0], a + ring[k + 1], a + ring[k], a + ring[k], -along, paint, {});
        AddQuad(faces, b + ring[0], b + ring[k], b + ring[k + 1], b + ring[k + 1], along, paint, {});
    }
}

void DrawSweptFaces(Raster& raster, const std::vector<const SweptFace*>& faces, const Vec3& anchor,
                    const std::function<const uint8_t*(const SweptFace&)>& ramp)
{
    struct Screen {
        double x, y, depth;
    };
    const auto project = [&](Vec3 p) {
        p = p - anchor;
        // Parallel projection with screen y growing downward. Moving a point by (1,1,1) leaves x
        // and y alone and adds 3 to the depth, so a greater depth is nearer to the viewer.
        return Screen{p.y - p.x, (p.x + p.y) / 2 - p.z, p.x + p.y + p.z};
    };
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const SweptFace* f : faces)
        for (const Vec3& c : f->corner) {
            const Screen s = project(c);
            left = std::min(left, s.x);
            right = std::max(right, s.x);
            top = std::min(top, s.y);
            bottom = std::max(bottom, s.y);
        }
    if (faces.empty() || right < left)
        return;
    // Leaves a margin round the picture. From -3.5 to 4.2 across, x0 is -5 and w is 12, which
    // covers columns -5 to 6.
    const int x0 = static_cast<int>(std::floor(left)) - 1, y0 = static_cast<int>(std::floor(top)) - 1;
    const int w = static_cast<int>(std::ceil(right)) - x0 + 2, h = static_cast<int>(std::ceil(bottom)) - y0 + 2;
    // One buffer for every picture: the generator draws thousands.
    static std::vector<Pixel> buffer;
    if (buffer.size() < static_cast<size_t>(w) * h)
        buffer.resize(static_cast<size_t>(w) * h);
    // The buffer never shrinks and still holds the previous picture, so the part used now has to
    // be cleared.
    std::fill(buffer.begin(), buffer.begin() + static_cast<ptrdiff_t>(w) * h, Pixel{});
    Pixel* pixels = buffer.data();
    for (const SweptFace* f : faces) {
        // Faces turned away or seen edge-on are dropped by their stored normal, so the order of
        // the corners on screen does not matter.
        if (Dot(f->normal, kViewer) <= 1e-6)
            continue;
        const uint8_t* shades = ramp(*f);
        if (shades == nullptr)
            continue;
        // The part is read for every face drawn, so it must not be null here. The clamp keeps the
        // index within the ramp's 12 shades.
        const int shade = std::clamp(SculptShade(f->normal) + f->part->shift, 0, 11);
        const Screen s[4] = {project(f->corner[0]), project(f->corner[1]), project(f->corner[2]),
                             project(f->corner[3])};
        for (int tri = 0; tri < 2; ++tri) {
            const Screen& a = s[0];
            const Screen& b = s[tri == 0 ? 1 : 2];
            const Screen& c = s[tri == 0 ? 2 : 3];
            // Twice the signed area. Dividing by it cancels the sign, so weights inside are
            // positive for either winding. The second half of a face with a repeated last corner
            // has no area and is skipped.
            const double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            if (std::fabs(area) < 1e-9)
                continue;
            // Barycentric weights and depth as planes over the screen, stepped along each row.
            const double k = 1 / area;
            const double wax = (b.y - c.y) * k, way = (c.x - b.x) * k;
            const double wbx = (c.y - a.y) * k, wby = (a.x - c.x) * k;
            const double wa0 = ((b.x - x0) * (c.y - y0) - (b.y - y0) * (c.x - x0)) * k;
            const double wb0 = ((c.x - x0) * (a.y - y0) - (c.y - y0) * (a.x - x0)) * k;
            const int px0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))) - x0);
            const int px1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))) - x0);
            const int py0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))) - y0);
            const int py1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))) - y0);
            for (int py = py0; py <= py1; ++py) {
                const double cy = py + 0.5;
                // The row's pixels inside all three edges: each weight is
                // value + slope * x along the row (x the pixel centre's column).
                double from = px0, to = px1;
                const double values[3] = {wa0 + way * cy, wb0 + wby * cy, 1 - wa0 - wb0 - (way + wby) * cy};
                const double slopes[3] = {wax, wbx, -wax - wbx};
                for (int e = 0; e < 3 && from <= to; ++e) {
                    // A weight that does not change along the row either rules out the whole row,
                    // by emptying the span, or sets no limit.
                    if (std::fabs(slopes[e]) < 1e-9) {
                        if (values[e] < -1e-9)
                            to = from - 1;
                        continue;
                    }
                    // Solves for the pixel whose centre lies on the edge. With corners (0,0),
                    // (4,0), (0,4) and the buffer's origin at 0, the first row has value 0.875 and
                    // slope -0.25, which gives 3: its centre 3.5 is the last one inside.
                    const double at = std::clamp((-1e-9 - values[e]) / slopes[e] - 0.5, -1e6, 1e6);
                    if (slopes[e] > 0) {
                        from = std::max(from, std::ceil(at));
                    } else {
                        to = std::min(to, std::floor(at));
                    }
                }
                Pixel* row = &pixels[static_cast<size_t>(py) * w];
                for (int px = static_cast<int>(from); px <= static_cast<int>(to); ++px) {
                    const double cx = px + 0.5;
                    const double wa = values[0] + wax * cx, wb = values[1] + wbx * cx, wc = 1 - wa - wb;
                    // The span's ends were rounded, so each pixel is tested again with its exact
                    // weights.
                    if (wa < -1e-9 || wb < -1e-9 || wc < -1e-9)
                        continue;
                    const float depth = static_cast<float>(wa * a.depth + wb * b.depth + wc * c.depth);
                    Pixel& p = row[px];
                    // On equal depth the earlier face stays, so the order of `faces` decides
                    // between coplanar ones.
                    if (depth <= p.depth)
                        continue;
                    p = {depth, shade, shades, f->part};
                }
            }
        }
    }
    // Where one part stands in front of another, the one behind is darker
    // along the edge, so that the rails and ties read apart.
    static constexpr int kNeighbours[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const Pixel& p = pixels[static_cast<size_t>(py) * w + px];
            if (p.ramp == nullptr)
                continue;
            int shade = p.shade;
            for (const auto& n : kNeighbours) {
                const int qx = px + n[0], qy = py + n[1];
                if (qx < 0 || qy < 0 || qx >= w || qy >= h)
                    continue;
                const Pixel& q = pixels[static_cast<size_t>(qy) * w + qx];
                // Depths are final only now, hence the separate pass. The darkening goes to the
                // raster and not back into the buffer, so it cannot spread, and it applies once
                // however many neighbours are in front.
                if (q.ramp != nullptr && q.part != p.part && q.depth > p.depth + 1.5) {
                    shade -= 2;
                    break;
                }
            }
            raster.Set(px + x0, py + y0, p.ramp[std::clamp(shade, 0, 11)]);
        }
}

SpriteImage SweptFacesInRemap(const std::vector<SweptFace>& faces)
{
    std::vector<const SweptFace*> all;
    for (const SweptFace& f : faces)
        all.push_back(&f);
    Raster r;
    // The ramp is never null here, so all faces turned to the viewer are drawn; their parts supply
    // only the shade shift and the edges between parts.
    DrawSweptFaces(r, all, {0, 0, 0}, [](const SweptFace&) { return RemapRamp(); });
    return r.ToSprite();
}
