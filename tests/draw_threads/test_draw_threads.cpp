// Drawing on several threads: a render of the busy hilly park drawn by
// several drawing threads holds exactly the bytes one thread draws, for full
// and partial redraws at every zoom and rotation; the threads take the
// calling thread's paint settings; the thread count setting. The suite runs
// under ThreadSanitizer too (make test-tsan), so it draws with a small sprite
// file of its own instead of the built one.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench/hilly_park.h"
#include "core/byte_order.h"
#include "core/base/invalidate.h"
#include "core/sim/tick.h"
#include "draw/paint_session.h"
#include "draw/paint_threads.h"
#include "draw/palette.h"
#include "draw/sign_images.h"
#include "draw/sprite.h"
#include "draw/sprite_file.h"
#include "draw/view_render.h"
#include "draw/viewport.h"

namespace {

// Every id of the sprite file shows one of these shapes: boxes of many
// sizes, with holes and with pixels of the remap ranges, so that the images
// of neighbouring tiles overlap and cover each other as the real ones do.
constexpr int kShapes = 61;

SpriteImage Shape(int s)
{
    const int width = 12 + (s * 7) % 53, height = 6 + (s * 11) % 67;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            const bool hole = (x * 3 + y * 5 + s) % 17 == 0 || (s % 5 == 0 && x < y / 2);
            // Every seventh shape is drawn in the primary remap range.
            const int colour = s % 7 == 0 ? kPalettePrimaryRemapFirst + (x + y) % kRemapShades
                                          : 1 + (s * 37 + x / 3 + y / 2) % 200;
            pixels[static_cast<size_t>(y) * width + x] = hole ? 0 : static_cast<uint8_t>(colour);
        }
    return SpriteImageFromPixels(pixels.data(), width, height, -width / 2, 16 - height);
}

// A sprite file of every id, the ids sharing the shapes' pixel data.
std::string WriteSpriteFile()
{
    std::vector<SpriteImage> shapes;
    for (int s = 0; s < kShapes; s++)
        shapes.push_back(Shape(s));
    const std::vector<uint8_t> table = SpriteImageTableBuild(shapes);
    const size_t shapeData = kSpriteTableHeaderSize + kSpriteTableEntrySize * kShapes;
    std::vector<uint8_t> file(kSpriteTableHeaderSize);
    StoreLe32(file.data(), kSpriteFileImageCount);
    StoreLe32(file.data() + 4, static_cast<uint32_t>(table.size() - shapeData));
    for (uint32_t id = 0; id < kSpriteFileImageCount; id++) {
        const auto entry = table.begin() + static_cast<std::ptrdiff_t>(kSpriteTableHeaderSize +
                                                                        kSpriteTableEntrySize * (id % kShapes));
        file.insert(file.end(), entry, entry + kSpriteTableEntrySize);
    }
    file.insert(file.end(), table.begin() + static_cast<std::ptrdiff_t>(shapeData), table.end());
    const std::string path = QUARNBY_TEST_TMP "/draw_threads_g1.dat";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr)
        return {};
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    return std::fclose(out) == 0 && written ? path : std::string();
}

// The picture's size in pixels at every zoom.
constexpr int32_t kWidth = 480, kHeight = 270;

class DrawThreads : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::string path = WriteSpriteFile();
        ASSERT_FALSE(path.empty());
        ASSERT_NE(SpriteFileLoadFrom(path.c_str()), 0);
        PaletteRemapsBuild();
        hilly_park::Build(true);
    }
    static void TearDownTestSuite()
    {
        SpriteFileUnload();
        ViewRenderSetThreads(0);
        ViewsReset();
    }
    void SetUp() override { ViewsReset(); }
    void TearDown() override
    {
        ViewRenderSetThreads(0);
        ViewsReset();
    }

    static DrawTarget Target(int rotation, uint8_t zoom, std::vector<uint8_t>& pixels)
    {
        const int32_t units = 1 << zoom;
        int32_t cx, cy;
        ViewMapToScreen(hilly_park::kSide * 16, hilly_park::kSide * 16, 18 * 8, &cx, &cy, rotation);
        return DrawTarget{pixels.data(), (cx - kWidth * units / 2) & -units, (cy - kHeight * units / 2) & -units,
                          kWidth * units, kHeight * units, 0, zoom};
    }

    // The picture drawn over `start` by the given number of threads: every
    // column, or (partial) the columns c with c % 7 == 0 or c % 11 in 3-5,
    // single strips and runs of three.
    static std::vector<uint8_t> Render(int threads, int rotation, uint8_t zoom, uint16_t viewFlags, bool partial,
                                       std::vector<uint8_t> pixels)
    {
        ViewRenderSetThreads(threads);
        DrawTarget target = Target(rotation, zoom, pixels);
        g_aViews[0].rotation = static_cast<uint8_t>(rotation);
        ViewsDirtyClear();
        if (partial) {
            for (int c = 0; c < kViewColumnCount; c++)
                if (c % 7 == 0 || (c % 11 >= 3 && c % 11 <= 5))
                    g_aViews[0].dirtyColumns[c / 32] |= 1u << (c % 32);
        } else {
            ViewRequestFullRedraw(0);
        }
        ViewportRender(&target, 0, rotation, viewFlags);
        ViewsDirtyClear();
        return pixels;
    }
    static std::vector<uint8_t> Blank() { return std::vector<uint8_t>(static_cast<size_t>(kWidth) * kHeight, 0); }
};

} // namespace

TEST(DrawThreadCount, OneThreadWhereACoreIsScarceElseAllCoresButOne)
{
    const struct {
        unsigned cores;
        int threads;
    } kCases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 3}, {8, 7}, {9, 8}, {64, 8}};
    for (const auto& c : kCases)
        EXPECT_EQ(ViewRenderDefaultThreads(c.cores), c.threads) << c.cores << " cores";
}

TEST(DrawThreadCount, SettingIsClampedAndZeroRestoresTheDefault)
{
    const int byDefault = ViewRenderThreads();
    EXPECT_GE(byDefault, 1);
    ViewRenderSetThreads(3);
    EXPECT_EQ(ViewRenderThreads(), 3);
    ViewRenderSetThreads(40);
    EXPECT_EQ(ViewRenderThreads(), kViewRenderThreadsMax);
    ViewRenderSetThreads(0);
    EXPECT_EQ(ViewRenderThreads(), byDefault);
    ViewRenderSetThreads(-2);
    EXPECT_EQ(ViewRenderThreads(), byDefault);
}

// Each body runs once, on its own thread, with the caller's view flags, ghost
// colour and tick counter in its own session, and sees the highlight list the
// caller set.
TEST(DrawThreadCount, EveryThreadTakesTheCallersPaintSettings)
{
    struct Seen {
        int runs = 0;
        uint16_t viewFlags = 0;
        uint8_t ghost = 0;
        uint32_t ticks = 0;
        uint16_t highlightCount = 0, highlightMode = 0;
        uint32_t highlightColour = 0;
        const MapElement* lastHighlight = nullptr;
    };
    constexpr int kThreads = 5;
    static Seen s_seen[kThreads];
    static const MapElement s_elements[3] = {};
    const PaintSession saved = g_PaintSession;
    const PaintHighlightList savedHighlight = g_PaintHighlight;
    g_PaintSession.viewFlags = kViewFlagGridLines | kViewFlagUnderground;
    g_PaintSession.ghostColourIndex = 1;
    g_PaintHighlight.count = 3;
    g_PaintHighlight.mode = 16;
    g_PaintHighlight.colour = 49;
    for (int i = 0; i < 3; i++)
        g_PaintHighlight.apElements[i] = &s_elements[i];
    // A second round with another tick counter: the threads take it anew.
    for (uint32_t ticks : {4321u, 8765u}) {
        g_PaintSession.tickCounter = ticks;
        for (Seen& seen : s_seen)
            seen = Seen{};
        PaintThreadsRun(kThreads, [](int thread, void*) {
            Seen& seen = s_seen[thread];
            seen.runs++;
            seen.viewFlags = g_PaintSession.viewFlags;
            seen.ghost = g_PaintSession.ghostColourIndex;
            seen.ticks = g_PaintSession.tickCounter;
            seen.highlightCount = g_PaintHighlight.count;
            seen.highlightMode = g_PaintHighlight.mode;
            seen.highlightColour = g_PaintHighlight.colour;
            seen.lastHighlight = g_PaintHighlight.apElements[2];
        }, nullptr);
        for (int t = 0; t < kThreads; t++) {
            const Seen& seen = s_seen[t];
            EXPECT_EQ(seen.runs, 1) << "thread " << t;
            EXPECT_EQ(seen.viewFlags, kViewFlagGridLines | kViewFlagUnderground) << "thread " << t;
            EXPECT_EQ(seen.ghost, 1) << "thread " << t;
            EXPECT_EQ(seen.ticks, ticks) << "thread " << t;
            EXPECT_EQ(seen.highlightCount, 3) << "thread " << t;
            EXPECT_EQ(seen.highlightMode, 16) << "thread " << t;
            EXPECT_EQ(seen.highlightColour, 49u) << "thread " << t;
            EXPECT_EQ(seen.lastHighlight, &s_elements[2]) << "thread " << t;
        }
    }
    g_PaintSession = saved;
    g_PaintHighlight = savedHighlight;
}

TEST_F(DrawThreads, FullRedrawsAreTheSameOnEveryThreadCount)
{
    for (int rotation = 0; rotation < 4; rotation++)
        for (uint8_t zoom = 0; zoom <= 3; zoom++) {
            const std::vector<uint8_t> one = Render(1, rotation, zoom, 0, false, Blank());
            ASSERT_NE(one, Blank()) << "rotation " << rotation << " zoom " << int(zoom);
            for (int threads : {2, 5})
                EXPECT_EQ(Render(threads, rotation, zoom, 0, false, Blank()), one)
                    << threads << " threads, rotation " << rotation << " zoom " << int(zoom);
        }
}

// Only some columns dirty, over a picture drawn before: single strips and
// short runs, each thread taking a few.
TEST_F(DrawThreads, PartialRedrawsAreTheSameOnEveryThreadCount)
{
    for (int rotation : {0, 3})
        for (uint8_t zoom : {uint8_t{0}, uint8_t{2}}) {
            std::vector<uint8_t> before = Blank();
            std::fill(before.begin(), before.end(), uint8_t{77});
            const std::vector<uint8_t> one = Render(1, rotation, zoom, 0, true, before);
            ASSERT_NE(one, before) << "rotation " << rotation << " zoom " << int(zoom);
            EXPECT_EQ(Render(4, rotation, zoom, 0, true, before), one)
                << "rotation " << rotation << " zoom " << int(zoom);
        }
}

// The view flags the caller renders with reach every drawing thread.
TEST_F(DrawThreads, ViewFlagsReachEveryThread)
{
    constexpr uint16_t kFlags = kViewFlagGridLines | kViewFlagLandOwnership | kViewFlagHideEntities;
    const std::vector<uint8_t> plain = Render(1, 1, 1, 0, false, Blank());
    const std::vector<uint8_t> one = Render(1, 1, 1, kFlags, false, Blank());
    ASSERT_NE(one, plain);
    EXPECT_EQ(Render(6, 1, 1, kFlags, false, Blank()), one);
}

// Drawing threads ask for more signs in one render than the cache has slots,
// each drawing the images it was handed as soon as it has asked for all (a
// run drawn while others still paint), then looking at their slots again
// once every thread has asked: each sign handed out still holds its own
// image, those past the slots show none, and the next render's signs take
// the slots anew.
TEST(DrawThreadSigns, ASignHandedOutInARenderIsNotBuiltAgainForAnotherSign)
{
    constexpr int kThreads = 4, kSignsEach = 9;
    static_assert(kThreads * kSignsEach > kScrollingSignSlots);
    struct Asked {
        uint16_t textId = 0;
        uint32_t image = 0;
        bool blank = false;   // a text of no glyphs builds a blank image
        bool same = false;    // the slot still held the sign when all had asked
    };
    static Asked s_asked[kThreads][kSignsEach];
    static std::atomic<int> s_asking;
    TextScrollingReset();
    for (uint16_t render = 0; render < 3; render++) {
        s_asking = kThreads;
        TextScrollingRenderBegin();
        PaintThreadsRun(kThreads, [](int thread, void* user) {
            const uint16_t position = *static_cast<const uint16_t*>(user);
            const auto slotOf = [](const Asked& asked) -> const ScrollingSignSlot& {
                return g_aScrollingSigns[asked.image - kImageScrollingSignFirst];
            };
            for (int k = 0; k < kSignsEach; k++) {
                Asked& asked = s_asked[thread][k];
                asked.textId = static_cast<uint16_t>(thread * kSignsEach + k);
                asked.image = TextScrollingPrepare("", asked.textId, position, 0);
            }
            for (Asked& asked : s_asked[thread])
                if (asked.image != kImageScrollingSignTooFar) {
                    const uint8_t* pixels = g_aSpriteElements[asked.image].pData;
                    asked.blank = pixels == slotOf(asked).image &&
                                  std::all_of(pixels, pixels + sizeof slotOf(asked).image,
                                              [](uint8_t p) { return p == 0; });
                }
            s_asking.fetch_sub(1);
            while (s_asking.load() > 0)
                std::this_thread::yield();
            for (Asked& asked : s_asked[thread])
                if (asked.image != kImageScrollingSignTooFar)
                    asked.same = slotOf(asked).textId == asked.textId && slotOf(asked).scrollPosition == position;
        }, &render);
        TextScrollingRenderEnd();
        int blank = 0;
        for (int t = 0; t < kThreads; t++)
            for (const Asked& asked : s_asked[t]) {
                if (asked.image == kImageScrollingSignTooFar) {
                    blank++;
                    continue;
                }
                EXPECT_TRUE(asked.blank) << "render " << render << ", sign " << asked.textId;
                EXPECT_TRUE(asked.same) << "render " << render << ", sign " << asked.textId;
            }
        EXPECT_EQ(blank, kThreads * kSignsEach - kScrollingSignSlots) << "render " << render;
    }
    TextScrollingReset();
}
