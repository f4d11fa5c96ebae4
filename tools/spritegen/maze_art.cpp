// The maze's wall pieces, each style with a look of its own: brick walls,
// clipped hedges, ice blocks and wooden fences. Each piece fills the box its
// painter gives it.
// The walls keep their own colours: the painter draws them in a plain word.
#include "tools/spritegen/spritegen.h"

#include <algorithm>
#include <cmath>

#include "draw/track/track_paint.h"
#include "tools/spritegen/art_colours.h"
#include "tools/spritegen/sculpt.h"

namespace {

constexpr int kBrick = 0;
constexpr int kHedge = 1;
constexpr int kIce = 2;

int Cell(double v, double size) { return static_cast<int>(std::floor(v / size)) + 1000; }

// Where a point lies among blocks laid in courses, each course shifted half a
// block along the wall: whether it is on a joint, and which block it is in.
bool OnJoint(const Vec3& p, bool alongY, double course, double block, double joint, uint32_t* which)
{
    const double a = alongY ? p.y : p.x;
    const int row = Cell(p.z, course);
    const double inRow = p.z - std::floor(p.z / course) * course;
    const double shifted = a + (row % 2) * block / 2;
    const double inBlock = shifted - std::floor(shifted / block) * block;
    *which = Hash(static_cast<uint32_t>(row), static_cast<uint32_t>(Cell(shifted, block)), 3);
    return inRow < joint || inBlock < joint;
}

// Bricks in grey mortar, each brick a shade apart from its neighbours, under
// a coping of bricks laid flat along the top.
Surface Bricks(bool alongY)
{
    Surface s = Paint(kBordeauxRed, -1);
    s.pattern = [alongY](const Vec3& p, const Vec3& n, int, int, const uint8_t** ramp, int* d) {
        if (n.z > 0.5) {
            *d -= 1;
            return;
        }
        uint32_t brick = 0;
        if (OnJoint(p, alongY, 3, 6, 0.6, &brick))
            *ramp = ColourRamp(kGrey);
        else
            *d += static_cast<int>(brick % 3) - 1;
    };
    return s;
}

// Clipped leaves: small clumps a shade lighter or darker, a few deeper gaps.
Surface Leaves()
{
    Surface s = Paint(kSaturatedGreen, -1);
    s.pattern = [](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* d) {
        const uint32_t h = Hash(static_cast<uint32_t>(Cell(p.x, 1.2)), static_cast<uint32_t>(Cell(p.y, 1.2)),
                                static_cast<uint32_t>(Cell(p.z, 1.2)));
        *d += static_cast<int>(h % 3) - 1;
        if (h % 7 == 0)
            *d -= 3;
    };
    return s;
}

// Blocks of ice laid in courses, darker at the joints, with white glints.
Surface IceBlocks(bool alongY)
{
    Surface s = Paint(kIcyBlue, 2);
    s.pattern = [alongY](const Vec3& p, const Vec3&, int px, int py, const uint8_t** ramp, int* d) {
        uint32_t block = 0;
        if (OnJoint(p, alongY, 5, 5, 0.6, &block))
            *d -= 2;
        else if (Hash(static_cast<uint32_t>(px + 500), static_cast<uint32_t>(py + 500), 11) % 13 == 0)
            *ramp = ColourRamp(kWhite);
    };
    return s;
}

// Wood with its grain: boards across the run of a, a shade apart.
Surface Boards(double width, bool alongY, int shift = 0)
{
    Surface s = Paint(kLightOrange, shift - 1);
    s.pattern = [width, alongY](const Vec3& p, const Vec3&, int, int, const uint8_t**, int* d) {
        const int board = Cell(alongY ? p.y : p.x, width);
        *d += static_cast<int>(Hash(static_cast<uint32_t>(board), static_cast<uint32_t>(Cell(p.z, 1)), 5) % 2);
    };
    return s;
}

// A wooden fence: upright boards with gaps between them along a run, posts
// where the piece is a post, a stack of boards where it is a square.
void Fence(Sculpt& s, Vec3 lo, Vec3 hi)
{
    const double lx = hi.x - lo.x, ly = hi.y - lo.y;
    if (std::max(lx, ly) <= 2) {
        s.Box(lo, hi, Paint(kDarkBrown));
        return;
    }
    if (std::min(lx, ly) > 4) {
        s.Box(lo, hi, Boards(2.5, lx > ly, -1));
        return;
    }
    const bool alongY = ly > lx;
    const double run = alongY ? ly : lx;
    const double a0 = alongY ? lo.y : lo.x;
    constexpr double kBoard = 2.5, kGap = 0.5;
    const int boards = std::max(1, static_cast<int>(std::lround(run / kBoard)));
    const double step = run / boards;
    for (int b = 0; b < boards; ++b) {
        const double b0 = a0 + b * step, b1 = b0 + step - kGap;
        // Every other board a little shorter: a ragged top.
        const double top = hi.z - (b % 2 == 0 ? 0 : 0.8);
        const Vec3 bl = alongY ? Vec3{lo.x, b0, lo.z} : Vec3{b0, lo.y, lo.z};
        const Vec3 bh = alongY ? Vec3{hi.x, b1, top} : Vec3{b1, hi.y, top};
        s.Box(bl, bh, Boards(step, alongY));
    }
}

} // namespace

int MazeWallStyleOf(uint32_t id)
{
    for (size_t style = 0; style < kMazeWallStyles.size(); ++style)
        if (id >= kMazeWallStyles[style] && id < static_cast<uint32_t>(kMazeWallStyles[style] + kMazeWallImages))
            return static_cast<int>(style);
    return -1;
}

SpriteImage MazeWallPiece(int style, const Point3& low, const Point3& high)
{
    const Vec3 lo{low.x, low.y, low.z}, hi{high.x, high.y, high.z};
    Sculpt s;
    const bool alongY = hi.y - lo.y > hi.x - lo.x;
    if (style == kBrick)
        s.Box(lo, hi, Bricks(alongY));
    else if (style == kHedge)
        s.Box(lo, hi, Leaves());
    else if (style == kIce)
        s.Box(lo, hi, IceBlocks(alongY));
    else
        Fence(s, lo, hi);
    return s.Render();
}
