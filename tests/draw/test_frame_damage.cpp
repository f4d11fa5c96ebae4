// The tiles of a window that a frame draws anew.
#include <gtest/gtest.h>

#include <vector>

#include "draw/frame_damage.h"

namespace {

bool SameRect(const DamageRect& a, const DamageRect& b)
{
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

} // namespace

TEST(FrameDamage, MarksTheTilesARectangleTouchesClippedToTheWindow)
{
    struct Case {
        DamageRect rect;
        int tileX0, tileY0, tileX1, tileY1;   // the tiles marked, inclusive; x1 < x0: none
    };
    const Case cases[] = {
        {{0, 0, 1, 1}, 0, 0, 0, 0},          // one pixel
        {{31, 31, 33, 33}, 0, 0, 1, 1},      // across a corner of four tiles
        {{32, 0, 64, 32}, 1, 0, 1, 0},       // exactly one tile
        {{-50, -50, 10, 10}, 0, 0, 0, 0},    // off the window to the bottom left
        {{90, 60, 500, 500}, 2, 1, 3, 2},    // off to the top right (window 100 x 70)
        {{20, 20, 20, 40}, 1, 0, 0, 0},      // empty
        {{200, 10, 300, 20}, 1, 0, 0, 0},    // wholly outside
    };
    for (const Case& c : cases) {
        FrameDamage damage;
        damage.Reset(100, 70);
        damage.Mark(c.rect);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool inside = x >= c.tileX0 && x <= c.tileX1 && y >= c.tileY0 && y <= c.tileY1;
                EXPECT_EQ(damage.IsMarked(x, y), inside)
                    << c.rect.x0 << "," << c.rect.y0 << " " << c.rect.x1 << "," << c.rect.y1 << " tile " << x << "," << y;
            }
    }
}

TEST(FrameDamage, TellsOnlyTheTilesMarkedNowAsRectanglesInTheWindow)
{
    FrameDamage damage;
    damage.Reset(100, 70);
    std::vector<DamageRect> newly;
    damage.Mark({0, 0, 40, 10}, &newly);   // tiles (0,0) and (1,0)
    ASSERT_EQ(newly.size(), 1u);
    EXPECT_TRUE(SameRect(newly[0], {0, 0, 64, 32}));
    newly.clear();
    damage.Mark({10, 10, 99, 69}, &newly);   // all but the two already marked
    // Row 0: tiles 2-3 (the last one clipped at 100); rows 1-2: all four, joined.
    ASSERT_EQ(newly.size(), 2u);
    EXPECT_TRUE(SameRect(newly[0], {64, 0, 100, 32}));
    EXPECT_TRUE(SameRect(newly[1], {0, 32, 100, 70}));
    newly.clear();
    damage.MarkAll(&newly);
    EXPECT_TRUE(newly.empty());
    std::vector<DamageRect> all;
    damage.GetRects(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(SameRect(all[0], {0, 0, 100, 70}));
}

TEST(FrameDamage, AddsAnotherSetAndClears)
{
    FrameDamage a, b;
    a.Reset(64, 64);
    b.Reset(64, 64);
    EXPECT_TRUE(a.IsEmpty());
    a.Mark({0, 0, 1, 1});
    b.Mark({40, 40, 41, 41});
    a.Add(b);
    EXPECT_TRUE(a.IsMarked(0, 0));
    EXPECT_TRUE(a.IsMarked(1, 1));
    EXPECT_FALSE(a.IsMarked(1, 0));
    std::vector<DamageRect> rects;
    a.GetRects(rects);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_TRUE(SameRect(rects[0], {0, 0, 32, 32}));
    EXPECT_TRUE(SameRect(rects[1], {32, 32, 64, 64}));
    a.Clear();
    EXPECT_TRUE(a.IsEmpty());
    // A set of another size is not added.
    FrameDamage other;
    other.Reset(10, 10);
    other.MarkAll();
    a.Add(other);
    EXPECT_TRUE(a.IsEmpty());
}
