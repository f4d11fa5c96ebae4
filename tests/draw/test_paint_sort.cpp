// The depth sort against a plain reading of its ordering rule: random heaps of
// boxes (with constraints that run against the bucket order, and cycles), and
// crowds (many images sharing a box on a few spots), sorted whole and split
// into strips as a run of strips is.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "core/base/invalidate.h"
#include "tests/draw/paint_fixture.h"

namespace {

using PaintSortTest = PaintFixture;

// Images with screen rectangles of several shapes, one of them empty.
constexpr uint32_t kFirstImage = 1101;
constexpr int kImages = 6;

// One add of a scene: the tile, then the box in the painter's frame.
struct SceneImage {
    int16_t tileX, tileY;
    uint32_t imageId;
    uint16_t z;
    int16_t x, y, xLength, yLength, zLength;
};

std::vector<SceneImage> RandomScene(std::mt19937& random, int count)
{
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<SceneImage> scene;
    for (int i = 0; i < count; i++) {
        SceneImage image;
        image.tileX = static_cast<int16_t>(pick(-2, 2) * 32);   // both ends of the clamped buckets
        image.tileY = static_cast<int16_t>(pick(-2, 2) * 32);
        image.imageId = kFirstImage + static_cast<uint32_t>(pick(0, kImages - 1));
        image.z = static_cast<uint16_t>(pick(0, 12) * 8);
        image.x = static_cast<int16_t>(pick(-8, 31));
        image.y = static_cast<int16_t>(pick(-8, 31));
        image.xLength = static_cast<int16_t>(pick(0, 48));
        image.yLength = static_cast<int16_t>(pick(0, 48));
        image.zLength = static_cast<int16_t>(pick(0, 64));
        scene.push_back(image);
    }
    return scene;
}

// A heap of long boxes (x and y lengths adding up to far more than 96), so
// that pairs more than three buckets apart overlap and the window of the
// rule decides whether they are compared.
std::vector<SceneImage> LongBoxScene(std::mt19937& random, int count)
{
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<SceneImage> scene = RandomScene(random, count);
    for (SceneImage& image : scene) {
        image.tileX = static_cast<int16_t>(pick(-1, 1) * 32);
        image.tileY = static_cast<int16_t>(pick(-1, 1) * 32);
        image.xLength = static_cast<int16_t>(pick(0, 160));
        image.yLength = static_cast<int16_t>(pick(0, 160));
    }
    return scene;
}

// Crowds on a few spots among a random heap: most of a spot's images share one
// box, some are flat (a box from the same start with a height of 0), and the
// spots' images are added interleaved, as a tile's people are.
std::vector<SceneImage> CrowdScene(std::mt19937& random, int count)
{
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<SceneImage> spots = RandomScene(random, 5);
    for (SceneImage& spot : spots) {
        spot.tileX = static_cast<int16_t>(pick(-1, 1) * 32);   // near each other, so the crowds meet
        spot.tileY = static_cast<int16_t>(pick(-1, 1) * 32);
        spot.xLength = static_cast<int16_t>(pick(0, 2));
        spot.yLength = static_cast<int16_t>(pick(0, 2));
        spot.zLength = static_cast<int16_t>(pick(0, 1) * 11);
    }
    std::vector<SceneImage> scene = RandomScene(random, count / 4);
    const int people = count - static_cast<int>(scene.size());
    for (int i = 0; i < people; i++) {
        SceneImage image = spots[static_cast<size_t>(pick(0, 4) == 0 ? pick(0, 4) : i % 2)];
        image.imageId = kFirstImage + static_cast<uint32_t>(pick(0, kImages - 1));
        if (pick(0, 7) == 0)
            image.zLength = 0;
        scene.insert(scene.begin() + pick(0, static_cast<int>(scene.size())), image);
    }
    return scene;
}

// Adds the scene; returns the structs made, in the order of adding.
std::vector<const PaintStruct*> PaintScene(const std::vector<SceneImage>& scene)
{
    std::vector<const PaintStruct*> made;
    PaintSessionReset();
    for (const SceneImage& image : scene) {
        PaintSessionBeginTile(image.tileX, image.tileY);
        if (PaintAddImageWithBox(image.imageId, image.z, 0, 0, image.xLength, image.yLength, image.zLength, image.x,
                                 image.y, image.z))
            made.push_back(g_pLastPaintStruct);
    }
    return made;
}

bool RectsMeet(const PaintStruct& a, const PaintStruct& b)
{
    const bool aDrawn = a.rectLeft < a.rectRight && a.rectTop < a.rectBottom;
    const bool bDrawn = b.rectLeft < b.rectRight && b.rectTop < b.rectBottom;
    return aDrawn && bDrawn && a.rectLeft < b.rectRight && b.rectLeft < a.rectRight && a.rectTop < b.rectBottom &&
           b.rectTop < a.rectBottom;
}

bool BoxBehind(const PaintStruct& a, const PaintStruct& b)
{
    return a.boxXEnd < b.boxX || a.boxYEnd < b.boxY || a.boxZEnd < b.boxZ;
}

// The drawing order the rule gives, straight from its words: bucket order
// (then the order of adding), every near overlapping pair tested, the
// earliest ready struct taken first, a cycle broken at the earliest left.
// Counts the constraints against the bucket order and the cycles broken.
struct RuleCounts {
    int backwards = 0;
    int cycles = 0;
};
std::vector<const PaintStruct*> RuleOrder(std::vector<const PaintStruct*> structs, RuleCounts* pCounts = nullptr)
{
    RuleCounts counts;
    std::stable_sort(structs.begin(), structs.end(),
                     [](const PaintStruct* a, const PaintStruct* b) { return a->bucket < b->bucket; });
    const size_t count = structs.size();
    std::vector<std::vector<size_t>> before(count);   // what must be drawn before each
    for (size_t i = 0; i < count; i++)
        for (size_t j = i + 1; j < count; j++) {
            const PaintStruct& a = *structs[i];
            const PaintStruct& b = *structs[j];
            if (b.bucket - a.bucket > 3 || !RectsMeet(a, b))
                continue;
            const bool aBehind = BoxBehind(a, b), bBehind = BoxBehind(b, a);
            if (aBehind && !bBehind)
                before[j].push_back(i);
            if (bBehind && !aBehind) {
                before[i].push_back(j);
                counts.backwards++;
            }
        }
    std::vector<bool> placed(count, false);
    std::vector<const PaintStruct*> order;
    while (order.size() < count) {
        size_t next = count;
        for (size_t i = 0; i < count && next == count; i++)
            if (!placed[i] && std::all_of(before[i].begin(), before[i].end(), [&](size_t k) { return placed[k]; }))
                next = i;
        if (next == count) {
            next = static_cast<size_t>(std::find(placed.begin(), placed.end(), false) - placed.begin());
            counts.cycles++;
        }
        placed[next] = true;
        order.push_back(structs[next]);
    }
    if (pCounts) {
        pCounts->backwards += counts.backwards;
        pCounts->cycles += counts.cycles;
    }
    return order;
}

class PaintSortScenes : public PaintSortTest {
protected:
    void SetUp() override
    {
        PaintSortTest::SetUp();
        SetSprite(kFirstImage + 0, 64, 40, -32, -20);    // a tile
        SetSprite(kFirstImage + 1, 24, 90, -12, -80);    // a post
        SetSprite(kFirstImage + 2, 120, 30, -60, -20);   // a long beam
        SetSprite(kFirstImage + 3, 10, 10, -5, -5);      // a speck
        SetSprite(kFirstImage + 4, 70, 70, -35, -50);    // a block
        SetSprite(kFirstImage + 5, 0, 0, 0, 0);          // nothing to draw
    }
};

using SceneMaker = std::vector<SceneImage> (*)(std::mt19937&, int);

// Scenes of count + growth * scene images, each sorted whole.
void ExpectWholePaintsFollowTheRule(SceneMaker make, uint32_t seed, int scenes, int count, int growth,
                                    RuleCounts* pCounts)
{
    std::mt19937 random(seed);
    for (int scene = 0; scene < scenes; scene++) {
        g_uViewRotation = static_cast<uint8_t>(scene & 3);
        const std::vector<SceneImage> images = make(random, count + scene * growth);
        const std::vector<const PaintStruct*> expected = RuleOrder(PaintScene(images), pCounts);
        PaintSortAll();
        std::vector<const PaintStruct*> sorted;
        for (const PaintStruct* ps = g_PaintSession.pSortedFirst; ps; ps = ps->pNext)
            sorted.push_back(ps);
        ASSERT_EQ(sorted, expected) << "scene " << scene;
    }
}

TEST_F(PaintSortScenes, WholePaintFollowsTheRule)
{
    RuleCounts counts;
    ExpectWholePaintsFollowTheRule(RandomScene, 1234, 60, 40, 4, &counts);
    // The scenes hold what makes the sort work hard.
    EXPECT_GT(counts.backwards, 100);
    EXPECT_GT(counts.cycles, 10);
}

TEST_F(PaintSortScenes, LongBoxesFollowTheRule)
{
    RuleCounts counts;
    ExpectWholePaintsFollowTheRule(LongBoxScene, 2024, 40, 40, 3, &counts);
    EXPECT_GT(counts.backwards, 100);
}

TEST_F(PaintSortScenes, CrowdsFollowTheRule)
{
    RuleCounts counts;
    ExpectWholePaintsFollowTheRule(CrowdScene, 77, 40, 100, 10, &counts);
    EXPECT_GT(counts.backwards, 100);
    EXPECT_GT(counts.cycles, 10);
}

// How strips lie in the whole target: its view columns, as a run's strips
// (a column that the target starts or ends inside gives a narrower one);
// those with some left out, as the strips of a run painted alone are; a
// piece of each column, from one pixel to all of it, some left out; or
// strips of any width from one pixel to more than a column, edge to edge
// but for some left out.
enum class StripLayout { Columns, ColumnsLeftOut, PiecesOfColumns, AnyWidths };

// The strips of the whole target laid out so, on its buffer if it has one.
std::vector<DrawTarget> StripsOf(const DrawTarget& whole, StripLayout layout, std::mt19937& random)
{
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const int32_t stride = whole.width + whole.pitch;
    std::vector<DrawTarget> strips;
    for (int32_t x = whole.x, end = whole.x + whole.width; x < end;) {
        const int32_t column = std::min(kViewColumnWidth - (x & (kViewColumnWidth - 1)), end - x);
        int32_t left = x, width = column, step = column;
        if (layout == StripLayout::AnyWidths)
            width = step = std::min(pick(1, kViewColumnWidth + kViewColumnWidth / 2), end - x);
        if (layout == StripLayout::PiecesOfColumns) {
            width = pick(1, column);
            left = x + pick(0, column - width);
        }
        if (layout == StripLayout::Columns || pick(0, 2) != 0)
            strips.push_back({whole.pBits ? whole.pBits + (left - whole.x) : nullptr, left, whole.y, width,
                              whole.height, whole.pBits ? stride - width : 0, 0});
        x += step;
    }
    return strips;
}

// Each strip is drawn in the order the rule gives a paint of that strip alone.
void ExpectStripsDrawnAsPaintsOfTheirOwn(SceneMaker make, uint32_t seed, int scenes, int count, int growth,
                                         std::vector<DrawnImage>& drawn, StripLayout layout = StripLayout::Columns)
{
    std::mt19937 random(seed);
    // The run starts and ends inside a column.
    DrawTarget whole{nullptr, -250, -400, 500, 800, 0, 0};
    std::vector<DrawTarget> strips;
    for (int scene = 0; scene < scenes; scene++) {
        if (strips.empty() || layout != StripLayout::Columns)
            strips = StripsOf(whole, layout, random);
        g_uViewRotation = static_cast<uint8_t>(scene & 3);
        const std::vector<SceneImage> images = make(random, count + scene * growth);
        drawn.clear();
        for (DrawTarget& strip : strips) {
            g_pDrawTarget = &strip;
            const std::vector<const PaintStruct*> order = RuleOrder(PaintScene(images));
            PaintStruct** ppLink = &g_PaintSession.pSortedFirst;
            for (const PaintStruct* ps : order) {
                *ppLink = const_cast<PaintStruct*>(ps);
                ppLink = &(*ppLink)->pNext;
            }
            *ppLink = nullptr;
            PaintDrawAll();
        }
        const std::vector<DrawnImage> byStrips = drawn;
        drawn.clear();
        g_pDrawTarget = &whole;
        PaintScene(images);
        ASSERT_TRUE(PaintStructsSeparable());
        PaintSortAndDrawParts(strips.data(), static_cast<int>(strips.size()));
        ASSERT_EQ(drawn, byStrips) << "scene " << scene;
    }
    g_pDrawTarget = nullptr;
}

// Strips laid side by side on one buffer, as a view's are: each pixel keeps a
// mark of the images drawn on it, in order. The run is wide, so that most of
// its strips hold no pair of structs that the rule orders against the bucket
// order, and those that hold one are sorted strip by strip among the others.
struct PixelHistory {
    const uint8_t* pBase = nullptr;
    std::vector<uint32_t> marks;   // by pixel of the buffer
};
PixelHistory* s_pHistory = nullptr;

void MarkDrawnPixels(DrawTarget* pTarget, uint32_t imageId, int32_t x, int32_t y, uint8_t)
{
    const SpriteElement& sprite = g_aSpriteElements[ImageIdIndex(imageId)];
    const int32_t left = std::max(x + sprite.xOffset, pTarget->x);
    const int32_t right = std::min(x + sprite.xOffset + sprite.width, pTarget->x + pTarget->width);
    const int32_t top = std::max(y + sprite.yOffset, pTarget->y);
    const int32_t bottom = std::min(y + sprite.yOffset + sprite.height, pTarget->y + pTarget->height);
    const ptrdiff_t origin = pTarget->pBits - s_pHistory->pBase;
    const int32_t stride = pTarget->width + pTarget->pitch;
    const uint32_t mark = imageId * 2654435761u ^ static_cast<uint32_t>(x * 40503 + y);
    for (int32_t py = top; py < bottom; py++)
        for (int32_t px = left; px < right; px++) {
            uint32_t& pixel = s_pHistory->marks[static_cast<size_t>(origin + (py - pTarget->y) * stride + (px - pTarget->x))];
            pixel = pixel * 16777619u + mark;
        }
}

void ExpectStripsOnABufferDrawnAsPaintsOfTheirOwn(SceneMaker make, uint32_t seed, int scenes, int count, int growth,
                                                  StripLayout layout = StripLayout::Columns)
{
    std::mt19937 random(seed);
    constexpr int32_t kWidth = 4096, kHeight = 800;
    std::vector<uint8_t> buffer(static_cast<size_t>(kWidth) * kHeight);
    PixelHistory history{buffer.data(), {}};
    s_pHistory = &history;
    const PaintDrawImageFn savedDraw = g_pfnPaintDrawImage;
    g_pfnPaintDrawImage = MarkDrawnPixels;
    DrawTarget whole{buffer.data(), -kWidth / 2, -400, kWidth, kHeight, 0, 0};
    std::vector<DrawTarget> strips;
    for (int scene = 0; scene < scenes; scene++) {
        if (strips.empty() || layout != StripLayout::Columns)
            strips = StripsOf(whole, layout, random);
        g_uViewRotation = static_cast<uint8_t>(scene & 3);
        const std::vector<SceneImage> images = make(random, count + scene * growth);
        history.marks.assign(buffer.size(), 0);
        for (DrawTarget& strip : strips) {
            g_pDrawTarget = &strip;
            const std::vector<const PaintStruct*> order = RuleOrder(PaintScene(images));
            PaintStruct** ppLink = &g_PaintSession.pSortedFirst;
            for (const PaintStruct* ps : order) {
                *ppLink = const_cast<PaintStruct*>(ps);
                ppLink = &(*ppLink)->pNext;
            }
            *ppLink = nullptr;
            PaintDrawAll();
        }
        const std::vector<uint32_t> byStrips = history.marks;
        history.marks.assign(buffer.size(), 0);
        g_pDrawTarget = &whole;
        PaintScene(images);
        ASSERT_TRUE(PaintStructsSeparable());
        PaintSortAndDrawParts(strips.data(), static_cast<int>(strips.size()));
        ASSERT_TRUE(history.marks == byStrips) << "scene " << scene;
    }
    g_pDrawTarget = nullptr;
    g_pfnPaintDrawImage = savedDraw;
    s_pHistory = nullptr;
}

TEST_F(PaintSortScenes, StripsOnOneBufferAreDrawnAsPaintsOfTheirOwn)
{
    ExpectStripsOnABufferDrawnAsPaintsOfTheirOwn(RandomScene, 41, 8, 40, 15);
    ExpectStripsOnABufferDrawnAsPaintsOfTheirOwn(CrowdScene, 43, 5, 80, 30);
}

TEST_F(PaintSortScenes, StripsOfARunAreDrawnAsPaintsOfTheirOwn)
{
    ExpectStripsDrawnAsPaintsOfTheirOwn(RandomScene, 99, 40, 60, 6, m_drawn);
}

TEST_F(PaintSortScenes, StripsOfARunOfLongBoxesAreDrawnAsPaintsOfTheirOwn)
{
    ExpectStripsDrawnAsPaintsOfTheirOwn(LongBoxScene, 31, 30, 40, 3, m_drawn);
}

TEST_F(PaintSortScenes, StripsOfACrowdedRunAreDrawnAsPaintsOfTheirOwn)
{
    ExpectStripsDrawnAsPaintsOfTheirOwn(CrowdScene, 5, 30, 100, 10, m_drawn);
}

// Strips that are not a run's whole columns: each is drawn as a paint of its
// own, apart (every draw recorded) and on one buffer (every pixel's images).
TEST_F(PaintSortScenes, StripsLaidOutOtherwiseAreDrawnAsPaintsOfTheirOwn)
{
    struct Case {
        SceneMaker make;
        uint32_t seed;
        StripLayout layout;
    };
    const Case cases[] = {
        {RandomScene, 61, StripLayout::ColumnsLeftOut},  {CrowdScene, 62, StripLayout::ColumnsLeftOut},
        {LongBoxScene, 63, StripLayout::ColumnsLeftOut}, {RandomScene, 64, StripLayout::PiecesOfColumns},
        {CrowdScene, 65, StripLayout::PiecesOfColumns},  {LongBoxScene, 66, StripLayout::PiecesOfColumns},
        {RandomScene, 67, StripLayout::AnyWidths},       {CrowdScene, 68, StripLayout::AnyWidths},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        ExpectStripsDrawnAsPaintsOfTheirOwn(c.make, c.seed, 20, 60, 6, m_drawn, c.layout);
        ExpectStripsOnABufferDrawnAsPaintsOfTheirOwn(c.make, c.seed, 6, 40, 15, c.layout);
    }
}

} // namespace
