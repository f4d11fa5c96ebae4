// The generators' ray caster: every view line is p0 + s (1, 1, 1), p0 the
// point of height 0 that a pixel's centre shows; s grows toward the viewer,
// so a solid's visible point is the largest s of the part of the line inside
// it, and s is that point's height.
#include "tools/spritegen/sculpt.h"

#include <algorithm>
#include <limits>

namespace {

// Marks both a span that is never left and a pixel where nothing has been seen; a finite depth
// beats it.
constexpr double kNone = -std::numeric_limits<double>::infinity();
// Deliberately not a unit vector: with p0 at height 0, adding s (1, 1, 1) makes s the height
// itself. Its squared length, 3, therefore turns up in the quadratics below.
const Vec3 kView = {1, 1, 1};
// The light: from above, and from the +x side more than the +y side.
const Vec3 kLight = {0.436, -0.218, 0.873};

// A stretch of the view line inside a solid: from `in` to `out`, with the
// outward normal at `out`.
struct Span {
    // The defaults are a reversed span, so a default Span is empty. A span with in == out, a line
    // that just touches, is not.
    double in = std::numeric_limits<double>::infinity(), out = kNone;
    Vec3 normal;
    // Written as a negation so that a NaN bound also counts as empty.
    bool Empty() const { return !(out >= in); }
};

// The normal stays zero, which must not reach the shading: Hit rejects a span whose `out` is still
// infinite.
Span Everything()
{
    return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), {}};
}

// The span within lo <= t0 + s dt <= hi (a slab across an axis with unit u,
// whose end normals are -u and +u).
Span Slab(double t0, double dt, double lo, double hi, Vec3 u)
{
    // A line parallel to the slab would divide by nearly zero below; it lies wholly within the
    // slab or wholly outside it.
    if (std::fabs(dt) < 1e-12)
        return t0 >= lo && t0 <= hi ? Everything() : Span{};
    // With t0 = 1, dt = -0.5, lo = 0 and hi = 2 this gives a = 2 and b = -2. Swapped, the span is
    // -2 to 2, and the line leaves through the low face, hence the normal -u.
    double a = (lo - t0) / dt, b = (hi - t0) / dt;
    Vec3 nb = u;
    if (a > b) {
        std::swap(a, b);
        nb = -u;
    }
    return {a, b, nb};
}

// The overlap of two spans, with the normal of whichever ends first. On a tie a's normal wins, so
// a cut that just touches a solid's surface keeps the solid's own shading. The result may be
// reversed, so callers test Empty.
Span Both(const Span& a, const Span& b)
{
    Span r;
    r.in = std::max(a.in, b.in);
    if (a.out <= b.out) {
        r.out = a.out;
        r.normal = a.normal;
    } else {
        r.out = b.out;
        r.normal = b.normal;
    }
    return r;
}

// The roots of a s^2 + b s + c = 0, low first; `real` is false when there
// are none. Returned by value, so that the callers' locals stay in registers
// (in the sanitizer build a local whose address is taken gets a guarded
// stack slot, set up anew on each of the millions of calls).
struct Roots {
    bool real = false;
    double low = 0, high = 0;
};

// Needs a != 0. A double root counts as real, with low == high.
Roots RootsOf(double a, double b, double c)
{
    const double disc = b * b - 4 * a * c;
    if (disc < 0)
        return {};
    // Adds numbers of the same sign, so no digits cancel when b * b is much larger than 4ac. For a
    // = 1, b = -3, c = 2: disc = 1, q = 2, the roots are 2 / 1 and 2 / 2, and sorting gives 1 and
    // 2.
    const double q = -0.5 * (b + (b >= 0 ? std::sqrt(disc) : -std::sqrt(disc)));
    double x1 = q / a, x2 = q != 0 ? c / q : x1;
    if (x1 > x2)
        std::swap(x1, x2);
    return {true, x1, x2};
}

Span SphereSpan(const Vec3& p0, const Vec3& centre, double radius)
{
    const Vec3 w = p0 - centre;
    const Roots r = RootsOf(Dot(kView, kView), 2 * Dot(w, kView), Dot(w, w) - radius * radius);
    if (!r.real)
        return {};
    return {r.low, r.high, Unit(w + kView * r.high)};
}

// Adding the same s to all three coordinates changes neither result, which is why a view line
// along (1, 1, 1) falls on a single screen point.
void Project(const Vec3& p, double* sx, double* sy)
{
    *sx = p.y - p.x;
    *sy = (p.x + p.y) / 2 - p.z;
}

// The screen's two axes as map directions: sx = Dot(p, kAcross), sy = Dot(p, kDown).
const Vec3 kAcross = {-1, 1, 0};
// These axes are not unit vectors: their lengths are sqrt(2) and sqrt(1.5), so a ball of radius 1
// reaches about 1.41 pixels sideways and 1.22 up and down. The extents below rely on this.
const Vec3 kDown = {0.5, 0.5, -1};

} // namespace

// Expects a unit normal. A face turned straight up gets 4.6 + 6.2 * 0.873 = 10.01, shade 10; a +x
// face gets 7 and a +y face 3. The clamp catches faces turned away from the light, whose value
// falls below 0.
int SculptShade(const Vec3& normal)
{
    return std::clamp(static_cast<int>(std::lround(4.6 + 6.2 * Dot(normal, kLight))), 0, 11);
}

// Works out the per-solid terms that Hit reads, so a change to Hit's formulas must be matched
// here. The number returned is the index in m_solids, which stays valid because solids are only
// appended.
int Sculpt::Add(Solid solid)
{
    switch (solid.kind) {
    case Kind::Ellipsoid: {
        double* view[3] = {&solid.viewIn.x, &solid.viewIn.y, &solid.viewIn.z};
        for (int i = 0; i < 3; i++) {
            // Dividing by the squared length makes a dot product with this vector read 1 at the
            // tip of the semi-axis: for (4, 0, 0) it is (0.25, 0, 0), and 4 * 0.25 = 1.
            solid.units[i] = solid.axes[i] * (1 / Dot(solid.axes[i], solid.axes[i]));
            *view[i] = Dot(kView, solid.units[i]);
        }
        solid.viewInSquared = Dot(solid.viewIn, solid.viewIn);
        break;
    }
    case Kind::Capsule:
    case Kind::Cylinder: {
        const double length = Length(solid.axes[0]);
        // Without a length there is no axis direction to divide out. The solid is still stored, so
        // the numbering of the others holds.
        solid.degenerate = length < 1e-9;
        if (solid.degenerate)
            break;
        const Vec3 u = solid.axes[0] * (1 / length);
        const double du = Dot(kView, u);
        // From radius 4 to 0 over a length of 8, k is -0.5, so the radius t along the axis is 4 -
        // 0.5 t.
        const double k = (solid.radiusB - solid.radius) / length;
        solid.units[0] = u;
        solid.lengths[0] = length;
        solid.alongView[0] = du;
        solid.slope = k;
        // Positive when the line crosses the side like a cylinder's, negative when it runs closer
        // to the axis direction than the cone's side does. An upright solid has du = 1: k = 0
        // gives 2, k = -2 gives 3 - 1 - 4 = -2.
        solid.quadratic = Dot(kView, kView) - du * du - k * k * du * du;
        solid.farEnd = solid.centre + solid.axes[0];
        break;
    }
    case Kind::Box:
        for (int i = 0; i < 3; i++) {
            const double h = Length(solid.axes[i]);
            if (h < 1e-9) {
                solid.degenerate = true;
                break;
            }
            solid.lengths[i] = h;
            solid.units[i] = solid.axes[i] * (1 / h);
            solid.alongView[i] = Dot(kView, solid.units[i]);
        }
        break;
    }
    m_solids.push_back(std::move(solid));
    return static_cast<int>(m_solids.size()) - 1;
}

int Sculpt::Sphere(Vec3 centre, double radius, const Surface& surface)
{
    return Ellipsoid(centre, {radius, 0, 0}, {0, radius, 0}, {0, 0, radius}, surface);
}

int Sculpt::Ellipsoid(Vec3 centre, Vec3 a, Vec3 b, Vec3 c, const Surface& surface)
{
    // The initialisers follow the order of Solid's fields up to boundCentre, so a field inserted
    // before that one must be added in each of these lists.
    Solid s{Kind::Ellipsoid, centre, {a, b, c}, 0, 0, surface, {}, centre};
    // An ellipsoid's outline reaches sqrt(sum of the semi-axes' squared reach) along a screen axis.
    s.extentX = std::sqrt(Dot(a, kAcross) * Dot(a, kAcross) + Dot(b, kAcross) * Dot(b, kAcross) +
                          Dot(c, kAcross) * Dot(c, kAcross));
    s.extentY = std::sqrt(Dot(a, kDown) * Dot(a, kDown) + Dot(b, kDown) * Dot(b, kDown) + Dot(c, kDown) * Dot(c, kDown));
    return Add(std::move(s));
}

int Sculpt::Capsule(Vec3 a, Vec3 b, double radius, const Surface& surface)
{
    Solid s{Kind::Capsule, a, {b - a, {}, {}}, radius, radius, surface, {}, (a + b) * 0.5};
    // Half the axis's reach plus the ball's. From (0, 0, 0) to (0, 0, 10) with radius 3, extentX
    // is 0 + 4.24 and extentY 5 + 3.67.
    s.extentX = std::fabs(Dot(b - a, kAcross)) / 2 + radius * Length(kAcross);
    s.extentY = std::fabs(Dot(b - a, kDown)) / 2 + radius * Length(kDown);
    return Add(std::move(s));
}

int Sculpt::Cylinder(Vec3 a, Vec3 b, double radius, const Surface& surface, double radiusB)
{
    // Negative stands for "same as the near end"; 0 is a real value and gives a tip.
    if (radiusB < 0)
        radiusB = radius;
    Solid s{Kind::Cylinder, a, {b - a, {}, {}}, radius, radiusB, surface, {}, (a + b) * 0.5};
    // Takes the larger radius for both ends, so a cone's rectangle may be bigger than its outline.
    // That only costs extra tests, whereas one too small would clip the picture.
    s.extentX = std::fabs(Dot(b - a, kAcross)) / 2 + std::max(radius, radiusB) * Length(kAcross);
    s.extentY = std::fabs(Dot(b - a, kDown)) / 2 + std::max(radius, radiusB) * Length(kDown);
    return Add(std::move(s));
}

int Sculpt::Box(Vec3 low, Vec3 high, const Surface& surface)
{
    const Vec3 half = (high - low) * 0.5;
    return OrientedBox(low + half, {half.x, 0, 0}, {0, half.y, 0}, {0, 0, half.z}, surface);
}

int Sculpt::OrientedBox(Vec3 centre, Vec3 a, Vec3 b, Vec3 c, const Surface& surface)
{
    Solid s{Kind::Box, centre, {a, b, c}, 0, 0, surface, {}, centre};
    s.extentX = std::fabs(Dot(a, kAcross)) + std::fabs(Dot(b, kAcross)) + std::fabs(Dot(c, kAcross));
    s.extentY = std::fabs(Dot(a, kDown)) + std::fabs(Dot(b, kDown)) + std::fabs(Dot(c, kDown));
    return Add(std::move(s));
}

void Sculpt::Cut(int solid, Vec3 normal, double offset)
{
    // Throws std::out_of_range for a number that is no solid's. The normal need not be a unit, but
    // offset is on its scale: (0, 0, 2) with offset 10 keeps z >= 5. Several cuts of one solid all
    // apply.
    m_solids.at(static_cast<size_t>(solid)).cuts.push_back({normal, offset, Dot(normal, kView), Unit(-normal)});
}

void Sculpt::Mark(Vec3 p, uint8_t colour)
{
    m_marks.push_back({p, colour});
}

void Sculpt::MarkLine(Vec3 a, Vec3 b, uint8_t colour)
{
    double ax, ay, bx, by;
    Project(a, &ax, &ay);
    Project(b, &bx, &by);
    // One step moves at most a pixel along either screen axis, so the line has no gaps: a reach of
    // 3.2 by 1 pixels takes 4 steps and 5 marks. At least 1 step avoids dividing by zero when both
    // ends project to the same point.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::max(std::fabs(bx - ax), std::fabs(by - ay)))));
    for (int i = 0; i <= steps; i++)
        Mark(a + (b - a) * (static_cast<double>(i) / steps), colour);
}

bool Sculpt::Hit(const Solid& solid, const Vec3& p0, double* depth, Vec3* normal)
{
    if (solid.degenerate)
        return false;
    Span span;
    switch (solid.kind) {
    case Kind::Ellipsoid: {
        // In the frame of the semi-axes the ellipsoid is the unit sphere.
        const Vec3 w = p0 - solid.centre;
        const Vec3* scaled = solid.units;
        const Vec3& qd = solid.viewIn;
        const Vec3 q0 = {Dot(w, scaled[0]), Dot(w, scaled[1]), Dot(w, scaled[2])};
        const Roots r = RootsOf(solid.viewInSquared, 2 * Dot(q0, qd), Dot(q0, q0) - 1);
        if (!r.real)
            return false;
        const Vec3 q = q0 + qd * r.high;
        // The normal is the gradient of the unit-sphere equation taken back to map axes. On a
        // stretched ellipsoid it differs from the direction out of the centre.
        span = {r.low, r.high, Unit(scaled[0] * q.x + scaled[1] * q.y + scaled[2] * q.z)};
        break;
    }
    case Kind::Capsule:
    case Kind::Cylinder: {
        const double length = solid.lengths[0];
        const Vec3& u = solid.units[0];
        const Vec3 w = p0 - solid.centre;
        const double wu = Dot(w, u), du = solid.alongView[0];
        const double k = solid.slope;
        // The radius, extended along the axis, at the point level with p0. The terms a, b and c
        // come from setting the squared distance from the axis equal to the squared radius, (r0 +
        // k du s)^2; the line is inside where a s^2 + b s + c <= 0.
        const double r0 = solid.radius + k * wu;
        const double a = solid.quadratic;
        const double b = 2 * (Dot(w, kView) - wu * du) - 2 * r0 * k * du;
        const double c = Dot(w, w) - wu * wu - r0 * r0;
        const Span slab = Slab(wu, du, 0, length, u);
        const double inf = std::numeric_limits<double>::infinity();
        double sideIn = inf, sideOut = -inf;
        const Roots r = std::fabs(a) < 1e-12 ? Roots{} : RootsOf(a, b, c);
        const double s1 = r.low, s2 = r.high;
        if (std::fabs(a) < 1e-12) {
            // Along the axis: inside everywhere or nowhere (a cone's line
            // through its tip is left to the ends).
            if (std::fabs(b) < 1e-12 && c <= 0)
                sideIn = -inf, sideOut = inf;
        } else if (a > 0) {
            // If there are no roots the line misses the side, and sideIn and sideOut keep their
            // reversed infinities, which makes the span empty.
            if (r.real)
                sideIn = s1, sideOut = s2;
        } else if (!r.real) {
            // With a negative a and no roots the quadratic is below zero everywhere, so the side
            // never bounds the line and the ends alone do.
            sideIn = -inf, sideOut = inf;
        } else {
            // A cone's two nappes: keep the piece where the radius is positive.
            const double lowerOut = std::min(s1, slab.out), upperIn = std::max(s2, slab.in);
            // The line is inside up to s1 and again from s2. The squared equation cannot tell the
            // real cone from its mirror image beyond the tip, so the sign of the radius halfway
            // along the lower piece decides.
            if (slab.in <= lowerOut && r0 + k * du * (slab.in + lowerOut) / 2 >= 0)
                sideIn = -inf, sideOut = s1;
            else if (upperIn <= slab.out)
                sideIn = s2, sideOut = inf;
        }
        span.in = std::max(sideIn, slab.in);
        // Whichever is left first, side or end face, is what the viewer sees.
        if (sideOut < slab.out) {
            span.out = sideOut;
            const Vec3 p = w + kView * sideOut;
            // The outward direction from the axis, tilted along it by the slope: for k = -0.5 and
            // an upright axis, (1, 0, 0) becomes (1, 0, 0.5) before scaling, so a narrowing cone
            // catches more light.
            span.normal = Unit(Unit(p - u * Dot(p, u)) - u * k);
        } else {
            span.out = slab.out;
            span.normal = slab.normal;
        }
        if (span.Empty())
            span = {};
        if (solid.kind == Kind::Capsule) {
            // The round ends; the capsule is convex, so the parts make one span.
            for (const Vec3* end : {&solid.centre, &solid.farEnd}) {
                const Span ball = SphereSpan(p0, *end, solid.radius);
                if (ball.Empty())
                    continue;
                if (span.Empty()) {
                    span = ball;
                    continue;
                }
                span.in = std::min(span.in, ball.in);
                // The normal changes only when the ball reaches nearer to the viewer than what has
                // been found so far.
                if (ball.out > span.out) {
                    span.out = ball.out;
                    span.normal = ball.normal;
                }
            }
        }
        break;
    }
    case Kind::Box: {
        const Vec3 w = p0 - solid.centre;
        span = Everything();
        for (int i = 0; i < 3; i++) {
            const double h = solid.lengths[i];
            const Vec3& u = solid.units[i];
            span = Both(span, Slab(Dot(w, u), solid.alongView[i], -h, h, u));
            if (span.Empty())
                return false;
        }
        break;
    }
    }
    if (span.Empty())
        return false;
    for (const Plane& cut : solid.cuts) {
        // Dot(n, p0) + s Dot(n, view) >= offset; the half-space's outward normal is -n.
        const double dn = cut.alongView, pn = Dot(cut.normal, p0);
        Span half = Everything();
        if (std::fabs(dn) < 1e-12) {
            if (pn < cut.offset)
                return false;
        } else if (dn > 0) {
            // The plane removes the part farther from the viewer, so the visible surface stays as
            // it was unless nothing is left.
            half.in = (cut.offset - pn) / dn;
        } else {
            // The plane removes the nearer part and its face becomes the visible surface. Normal
            // (0, 0, -1) with offset -5 keeps z <= 5: dn = -1, pn = 0, so out = 5, and the face is
            // shaded as pointing up.
            half.out = (cut.offset - pn) / dn;
            half.normal = cut.outward;
        }
        span = Both(span, half);
        if (span.Empty())
            return false;
    }
    if (!std::isfinite(span.out))
        return false;
    *depth = span.out;
    *normal = span.normal;
    return true;
}

// Works in two passes, because the contour needs the finished depths of all four neighbours: first
// the nearest solid at each pixel, then the colours, then the marks on top.
void Sculpt::RenderInto(Raster& raster, const Options& options) const
{
    // The screen rectangle that the solids' bounding balls cover.
    int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
    struct Rect {
        int l, t, r, b;
    };
    // Runs parallel to m_solids: the same index is used for both.
    std::vector<Rect> rects;
    for (const Solid& s : m_solids) {
        double cx, cy;
        Project(s.boundCentre, &cx, &cy);
        const Rect rect = {static_cast<int>(std::floor(cx - s.extentX)) - 1, static_cast<int>(std::floor(cy - s.extentY)) - 1,
                           static_cast<int>(std::ceil(cx + s.extentX)) + 1, static_cast<int>(std::ceil(cy + s.extentY)) + 1};
        rects.push_back(rect);
        left = std::min(left, rect.l);
        top = std::min(top, rect.t);
        right = std::max(right, rect.r);
        bottom = std::max(bottom, rect.b);
    }
    // Marks alone therefore draw nothing, and the starting bounds never reach the size
    // calculation.
    if (rects.empty())
        return;
    const int width = right - left + 1, height = bottom - top + 1;
    struct Pixel {
        double depth = kNone;
        int solid = -1;
        int shade = 0;
        const uint8_t* ramp = nullptr;
        Vec3 point;
    };
    std::vector<Pixel> pixels(static_cast<size_t>(width) * height);
    // The painted solids, then those that only hide: these matter only where
    // a painted one was seen.
    std::vector<size_t> order;
    for (bool painted : {true, false})
        for (size_t i = 0; i < m_solids.size(); i++)
            if ((m_solids[i].surface.ramp != nullptr) == painted)
                order.push_back(i);
    for (size_t i : order) {
        const Solid& s = m_solids[i];
        const Rect& rect = rects[i];
        const bool hides = s.surface.ramp == nullptr;
        for (int py = rect.t; py <= rect.b; py++)
            for (int px = rect.l; px <= rect.r; px++) {
                Pixel& pixel = pixels[static_cast<size_t>(py - top) * width + (px - left)];
                // A hiding solid with nothing painted behind it leaves the pixel as background, so
                // it makes no outline of its own.
                if (hides && pixel.solid < 0)
                    continue;
                const double cx = px + 0.5, cy = py + 0.5;
                // Project undone at height 0: centre (2.5, 4.5) gives (3.25, 5.75, 0), whose y - x
                // is 2.5 and half sum 4.5.
                const Vec3 p0 = {cy - cx / 2, cy + cx / 2, 0};
                double depth;
                Vec3 normal;
                if (!Hit(s, p0, &depth, &normal))
                    continue;
                // On equal depth the solid visited first stays: a painted one before a hiding one,
                // then the lower number.
                if (depth <= pixel.depth)
                    continue;
                pixel.depth = depth;
                pixel.solid = static_cast<int>(i);
                pixel.point = p0 + kView * depth;
                const uint8_t* ramp = s.surface.ramp;
                int shift = s.surface.shift;
                // Runs each time a solid becomes the nearest so far, so possibly for a surface
                // that is covered later and more than once per pixel. px and py are relative to
                // the anchor, not to the buffer.
                if (s.surface.pattern)
                    s.surface.pattern(pixel.point, normal, px, py, &ramp, &shift);
                pixel.ramp = ramp;
                // May lie outside 0-11 here; it is clamped only after contour and rim have been
                // taken off.
                pixel.shade = SculptShade(normal) + shift;
            }
    }
    const auto at = [&](int x, int y) -> const Pixel* {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return nullptr;
        return &pixels[static_cast<size_t>(y) * width + x];
    };
    static constexpr int kNeighbours[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            const Pixel& pixel = *at(x, y);
            if (pixel.solid < 0 || pixel.ramp == nullptr)
                continue;
            // The neighbours below still come from the whole picture, so a picture split by keep
            // gets no contour or rim along the split.
            if (options.keep && !options.keep(pixel.point))
                continue;
            int shade = pixel.shade;
            bool covered = false, edge = false;
            for (const auto& n : kNeighbours) {
                const Pixel* other = at(x + n[0], y + n[1]);
                // Beyond the buffer counts as background. With contourDepth 1.5, a pixel at depth
                // 10 is darkened by another solid at 12 but not by one at 11.4; a solid never
                // darkens itself.
                if (other == nullptr || other->solid < 0)
                    edge = true;
                else if (other->solid != pixel.solid && other->depth > pixel.depth + options.contourDepth)
                    covered = true;
            }
            if (covered)
                shade -= options.contour;
            if (edge)
                shade -= options.rim;
            raster.Set(x + left, y + top, pixel.ramp[std::clamp(shade, 0, 11)]);
        }
    for (const MarkPoint& mark : m_marks) {
        if (options.keep && !options.keep(mark.p))
            continue;
        double sx, sy;
        Project(mark.p, &sx, &sy);
        // floor rather than a plain cast, which would round negative positions toward the anchor:
        // -0.3 belongs to pixel -1.
        const int px = static_cast<int>(std::floor(sx)), py = static_cast<int>(std::floor(sy));
        const Pixel* pixel = at(px - left, py - top);
        // Heights along one view line compare as nearness. The 0.9 lets a mark on the surface
        // survive the difference between its own position and the pixel's centre: a mark at 10
        // shows against a depth of 10.8 but not 11. Over background it is drawn as well.
        if (pixel != nullptr && pixel->solid >= 0 && mark.p.z < pixel->depth - 0.9)
            continue;
        raster.Set(px, py, mark.colour);
    }
}

SpriteImage Sculpt::Render(const Options& options) const
{
    Raster raster;
    RenderInto(raster, options);
    return raster.ToSprite();
}
