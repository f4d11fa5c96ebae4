/*
 * Tests ViewportRender on a small pixel buffer that belongs to the fixture. Target fills the
 * buffer with a known old colour and describes it as a draw target; after rendering, Row reads
 * back the part of a line that covers a given screen range. Comparing the two shows which strips
 * were painted, filled or left alone. TickRecorder counts the paint calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "core/base/invalidate.h"
#include "core/sim/tick.h"
#include "draw/draw_target.h"
#include "draw/paint_session.h"
#include "draw/view_render.h"
#include "tests/core/tick_recorder.h"

namespace {

// Differs from 10 and 0, the colours expected from drawing, so an untouched pixel can be
// recognised.
constexpr uint8_t kOldPixel = 99;

// A view over columns -1 (outside the world), 0 and 1 in rotation 0: strips
// of 16, 32 and 32 screen units, two rows, with spare bytes after each row.
class Render : public ::testing::Test {
protected:
    void SetUp() override
    {
        ViewsReset();
        m_pixels.assign(static_cast<size_t>(Stride()) * 2, kOldPixel);
    }
    void TearDown() override { ViewsReset(); }

    DrawTarget Target(uint8_t zoomShift)
    {
        // Set first, because Stride and Row work from it: a row is 80 + 3 = 83 bytes at zoom 0 and
        // 40 + 3 = 43 at zoom 1. The returned target points into m_pixels, so a later call makes
        // an earlier target useless.
        m_zoom = zoomShift;
        m_pixels.assign(static_cast<size_t>(Stride()) * 2, kOldPixel);
        return DrawTarget{m_pixels.data(), -8192 - 16, 0, 80, 2 << zoomShift, kSpare, zoomShift};
    }
    int32_t Stride() const { return (80 >> m_zoom) + kSpare; }
    // The pixels of one row from screen x, width screen units.
    std::vector<uint8_t> Row(int row, int32_t from, int32_t width) const
    {
        // Turns a screen position into a pixel index. For -8160 the distance is 48 units, which is
        // pixel 48 at zoom 0 and 24 at zoom 1.
        const int32_t first = (from + 8192 + 16) >> m_zoom;
        auto begin = m_pixels.begin() + row * Stride() + first;
        return std::vector<uint8_t>(begin, begin + (width >> m_zoom));
    }
    static std::vector<uint8_t> Filled(int32_t width, uint8_t colour) { return std::vector<uint8_t>(width, colour); }

    static constexpr int32_t kSpare = 3;
    uint8_t m_zoom = 0;
    std::vector<uint8_t> m_pixels;
};

} // namespace

TEST_F(Render, PaintsOnlyDirtyColumnsAndFillsStripsOutsideTheWorld)
{
    for (uint8_t zoom : {uint8_t{0}, uint8_t{1}}) {
        DrawTarget target = Target(zoom);
        // Drops the marks of the previous zoom, so that column 1 is again the only dirty one.
        std::fill(std::begin(g_aViews[1].dirtyColumns), std::end(g_aViews[1].dirtyColumns), 0u);
        g_aViews[1].dirtyColumns[0] = 1u << 1; // column 1 only
        TickRecorder recorder;
        EXPECT_EQ(ViewportRender(&target, 1, 0, 0), 1);
        ASSERT_EQ(recorder.Count("ViewPaintRotation"), 1) << int(zoom);
        EXPECT_EQ(recorder.Calls()[0].a, 1);  // the column painted
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(Row(row, -8208, 16), Filled(16 >> zoom, 10)) << int(zoom);        // outside: background
            EXPECT_EQ(Row(row, -8192, 32), Filled(32 >> zoom, kOldPixel)) << int(zoom); // clean: kept
            EXPECT_EQ(Row(row, -8160, 32), Filled(32 >> zoom, 10)) << int(zoom);        // dirty: background, painted
            EXPECT_EQ(m_pixels[row * Stride() + (80 >> zoom)], kOldPixel);              // the spare bytes stay
        }
        // The global target must not go on pointing at a buffer that the next pass refills.
        EXPECT_EQ(g_pDrawTarget, nullptr);
    }
}

TEST_F(Render, FullRedrawPaintsEveryColumnAndHiddenEntitiesUseTheOwnBackground)
{
    DrawTarget target = Target(0);
    g_aViews[1].fullRedraw = 1;
    TickRecorder recorder;
    ViewportRender(&target, 1, 0, 0x4000);
    // Columns 0 and 1 are painted. The strip of column -1 lies outside the world and is filled
    // without a paint call.
    EXPECT_EQ(recorder.Count("ViewPaintRotation"), 2);
    EXPECT_EQ(g_PaintSession.viewFlags, 0x4000);
    // With this view flag the background is 0 instead of 10, in the outside strip as well.
    EXPECT_EQ(Row(1, -8208, 80), Filled(80, 0));
    // The mask stays for ViewsDirtyClear.
    EXPECT_TRUE(ViewColumnIsDirty(1, 511));
}

TEST_F(Render, KeepsTheMainViewAsLastDrawn)
{
    DrawTarget target = Target(1);
    ViewportRender(&target, 0, 2, 0x0080);
    EXPECT_EQ(g_uViewRotation, 2);
    EXPECT_EQ(g_iCurrentView, 0);
    EXPECT_EQ(g_MainViewLastDrawn.valid, 1);
    // The kept target refers to the caller's pixels and is no copy of them, so it is of use only
    // while that buffer lives.
    EXPECT_EQ(g_MainViewLastDrawn.target.pBits, m_pixels.data());
    EXPECT_EQ(g_MainViewLastDrawn.target.zoomShift, 1);
    EXPECT_EQ(g_MainViewLastDrawn.rotation, 2);
    EXPECT_EQ(g_MainViewLastDrawn.viewFlags, 0x0080);
    // The rotation is a global, so it is put back for later tests.
    g_uViewRotation = 0;
}
