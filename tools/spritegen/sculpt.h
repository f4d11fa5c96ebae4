// A ray caster for the generators' pictures of rounded things (people,
// trees, stalls): solids in map units (ellipsoids, capsules, cylinders,
// cones, boxes), each cut by planes where asked, seen along the view's axis.
// Every pixel shows the nearest solid at its centre, shaded in the solid's
// colour ramp by how its surface faces the light (from above and the
// viewer's left, as the rasteriser's boxes are lit); where one solid stands
// in front of another the one behind is darkened along the edge, so that
// limbs and parts read apart. The picture comes out anchored at the map
// origin, like the rasteriser's.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "draw/sprite_file.h"
#include "draw/vec3.h"
#include "tools/spritegen/raster.h"

// How a solid is coloured: a 12-shade ramp and a shift of the lit shade. A
// pattern may change both at a surface point (stripes, leaves, a face); it
// gets the point, the surface's outward normal and the pixel.
struct Surface {
    const uint8_t* ramp = nullptr;
    int shift = 0;
    std::function<void(const Vec3& point, const Vec3& normal, int px, int py, const uint8_t** ramp, int* shift)>
        pattern;
};

class Sculpt {
public:
    // The solids; each returns its number for Cut.
    int Sphere(Vec3 centre, double radius, const Surface& surface);
    // Semi-axes as three orthogonal vectors.
    int Ellipsoid(Vec3 centre, Vec3 a, Vec3 b, Vec3 c, const Surface& surface);
    // Every point within radius of the segment a-b.
    int Capsule(Vec3 a, Vec3 b, double radius, const Surface& surface);
    // A closed cylinder from the centre of one end to the other's; with
    // radiusB the far end's radius differs (a cone when 0).
    int Cylinder(Vec3 a, Vec3 b, double radius, const Surface& surface, double radiusB = -1);
    // A level box between two corners.
    int Box(Vec3 low, Vec3 high, const Surface& surface);
    // A box about its centre with three orthogonal half extents.
    int OrientedBox(Vec3 centre, Vec3 a, Vec3 b, Vec3 c, const Surface& surface);
    // Keeps of a solid only the points p with Dot(normal, p) >= offset; the
    // cut face shows where the solid is open to the viewer.
    void Cut(int solid, Vec3 normal, double offset);
    // A pixel of colour at p when nothing stands in front of p: eyes,
    // buttons, stitches. Marks are drawn after the solids, in order.
    void Mark(Vec3 p, uint8_t colour);
    // A short line of marks from a to b.
    void MarkLine(Vec3 a, Vec3 b, uint8_t colour);

    struct Options {
        int contour = 2;             // shades darker where a nearer solid covers a neighbouring pixel
        double contourDepth = 1.5;   // how much nearer it must be
        int rim = 0;                 // shades darker along the picture's outline
        // When set, only the pixels whose visible point it accepts are drawn
        // (a picture split in two for the painter's boxes).
        std::function<bool(const Vec3& point)> keep;
    };
    // Draws into a raster (over what it holds).
    void RenderInto(Raster& raster, const Options& options) const;
    SpriteImage Render(const Options& options) const;
    SpriteImage Render() const { return Render(Options{}); }

    bool Empty() const { return m_solids.empty(); }

private:
    enum class Kind : uint8_t { Ellipsoid, Capsule, Cylinder, Box };
    struct Plane {
        Vec3 normal;
        double offset;
        double alongView = 0; // Dot(normal, view)
        Vec3 outward;         // the cut face's outward normal, -normal as a unit
    };
    struct Solid {
        Kind kind;
        Vec3 centre;      // ellipsoid and box centre; capsule and cylinder first end
        Vec3 axes[3];     // ellipsoid and box semi-axes; cylinder: axis to the far end
        double radius = 0, radiusB = 0;
        Surface surface;
        std::vector<Plane> cuts;
        Vec3 boundCentre;         // the solid's screen box: its middle and half sizes
        double extentX = 0, extentY = 0;
        // What Hit needs that is the same at every pixel, worked out once by
        // Add. Each is computed with the very expression Hit would use for it,
        // so a generated picture does not change by a bit.
        bool degenerate = false;  // a zero axis or extent: never hit
        Vec3 units[3] = {};       // ellipsoid: axes over their squared lengths; box: unit axes; cylinder: [0] unit axis
        Vec3 viewIn = {};         // ellipsoid: the view direction in the frame of the semi-axes
        double viewInSquared = 0; // ellipsoid: Dot(viewIn, viewIn)
        double lengths[3] = {};   // box: half extents; cylinder: [0] the axis's length
        double alongView[3] = {}; // Dot(view, units[i])
        double slope = 0;         // cylinder: radius change per unit of axis
        double quadratic = 0;     // cylinder: the side's s^2 coefficient
        Vec3 farEnd = {};         // capsule: centre + axes[0]
    };
    struct MarkPoint {
        Vec3 p;
        uint8_t colour;
    };
    int Add(Solid solid);
    // The visible (nearest) crossing of the view line through p0 along
    // (1, 1, 1): false when the line misses the solid.
    static bool Hit(const Solid& solid, const Vec3& p0, double* depth, Vec3* normal);

    std::vector<Solid> m_solids;
    std::vector<MarkPoint> m_marks;
};

// A ramp's shade for a lit surface normal, 0-11 (before the surface's shift).
int SculptShade(const Vec3& normal);
