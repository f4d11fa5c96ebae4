// The paint session: placement, the sticky box, depth order, children and
// attachments, culling, the arena's limit, picking and the per-tile reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/world/entity.h"
#include "draw/paint_recorder.h"
#include "draw/palette.h"
#include "tests/draw/paint_fixture.h"

namespace {

using PaintSessionTest = PaintFixture;

constexpr uint32_t kImageA = 1001, kImageB = 1002, kImageC = 1003, kImageD = 1004;

TEST_F(PaintSessionTest, ImagesArePlacedFromTheTileOriginTurnedByTheViewRotation)
{
    // Painter offset (4, 8) at z 16 on the tile at map (64, 32): the offset
    // turns as (+x, +y), (-y, +x), (-x, -y), (+y, -x) from the tile's origin
    // corner, and the map point is projected for the rotation.
    struct Row {
        int rotation;
        int32_t mapX, mapY;     // where the image's anchor lies on the map
        int32_t screenX, screenY;
    };
    const Row rows[] = {
        {0, 68, 40, 40 - 68, (68 + 40) / 2 - 16},
        {1, 96 - 8, 32 + 4, -88 - 36, -26 - 16},     // (y - x) / 2 = -26
        {2, 96 - 4, 64 - 8, 92 - 56, -74 - 16},      // (-x - y) / 2 = -74
        {3, 64 + 8, 64 - 4, 72 + 60, 6 - 16},        // (x - y) / 2 = 6
    };
    for (const Row& row : rows) {
        g_uViewRotation = static_cast<uint8_t>(row.rotation);
        PaintSessionReset();
        PaintSessionBeginTile(64, 32);
        ASSERT_EQ(PaintAddImage(kImageA, 16, 4, 8, 10, 20, 5), 1);
        const PaintStruct* ps = g_pLastPaintStruct;
        ASSERT_NE(ps, nullptr);
        EXPECT_EQ(ps->screenX, row.screenX) << row.rotation;
        EXPECT_EQ(ps->screenY, row.screenY) << row.rotation;
        // The box is kept in the painter's (view) frame: it starts at the
        // offset and spans the lengths, ends inclusive.
        EXPECT_EQ(ps->boxXEnd - ps->boxX, 9);
        EXPECT_EQ(ps->boxYEnd - ps->boxY, 19);
        EXPECT_EQ(ps->boxZ, 16);
        EXPECT_EQ(ps->boxZEnd, 20);
    }
}

TEST_F(PaintSessionTest, PerTileResetSetsTheOriginAndClearsWhatPaintersLeft)
{
    const int16_t originX[4] = {64, 96, 96, 64}, originY[4] = {32, 32, 64, 64};
    for (int rotation = 0; rotation < 4; rotation++) {
        g_uViewRotation = static_cast<uint8_t>(rotation);
        PaintAddImage(kImageA, 0, 0, 0, 1, 1, 1);
        PaintPushParent();
        g_pSupportTopParent = g_pLastPaintStruct;
        g_aSupportSlots[3] = {48, 0x20, 0};
        g_aSupportSlots[kSupportSlotGeneral].flags = kSupportFlagSurface | kSupportFlagPreview;
        PaintPushTunnel(0, 64, 1, 0);
        g_uPaintTileFlags = kPaintTileSurfacePainted;
        g_pPaintSurfaceElement = reinterpret_cast<const MapElement*>(&g_uPaintTileFlags);
        PaintAddImageWithBox(kImageB, 40, 0, 0, 1, 1, 1, 7, 8, 9);

        PaintSessionBeginTile(64, 32);
        EXPECT_EQ(g_PaintSession.mapX, 64);
        EXPECT_EQ(g_PaintSession.mapY, 32);
        EXPECT_EQ(g_PaintSession.originX, originX[rotation]);
        EXPECT_EQ(g_PaintSession.originY, originY[rotation]);
        EXPECT_EQ(g_pLastPaintStruct, nullptr);
        EXPECT_EQ(g_pSupportTopParent, nullptr);
        EXPECT_EQ(g_PaintSession.parentDepth, 0);
        EXPECT_EQ(g_uPaintTileFlags, 0);
        EXPECT_EQ(g_pPaintSurfaceElement, nullptr);
        // A box kept before this tile gives one is the tile's corner at the
        // ground, whatever the tile before left.
        EXPECT_EQ(g_PaintSession.boxX, 0);
        EXPECT_EQ(g_PaintSession.boxY, 0);
        EXPECT_EQ(g_PaintSession.boxZ, 0);
        for (const SupportHeightSlot& slot : g_aSupportSlots) {
            EXPECT_EQ(slot.height, kSupportHeightNone);
            EXPECT_EQ(slot.slope, 0);
            EXPECT_EQ(slot.flags, 0);
        }
        EXPECT_EQ(g_TunnelList.aCount[0], 0);
        EXPECT_EQ(g_TunnelList.aSides[0][0].height, kTunnelNone);
        EXPECT_EQ(g_TunnelList.vertical.height, kTunnelNone);
    }
}

TEST_F(PaintSessionTest, SessionResetClearsTheSupportTopAnchor)
{
    PaintAddImage(kImageA, 0, 0, 0, 1, 1, 1);
    g_pSupportTopParent = g_pLastPaintStruct;
    PaintSessionReset();
    EXPECT_EQ(g_pSupportTopParent, nullptr);
    EXPECT_EQ(g_pLastPaintStruct, nullptr);
    EXPECT_EQ(PaintArenaUsed(), 0);
}

TEST_F(PaintSessionTest, StickyBoxIsKeptByWithBoxAndChildrenButNotByPlainImages)
{
    PaintRecorder recorder;
    PaintAddImageWithBox(kImageA, 40, 0, 0, 32, 32, 2, 3, 4, -8);             // sets 3, 4, 32
    PaintAddImageWithBox(kImageB, 48, 0, 0, 1, 1, 1, kPaintKeepBox, 9, kPaintKeepBox);
    PaintAddImage(kImageC, 100, 5, 6, 1, 1, 1);                               // box at its offset
    PaintAddImageAsChild(kImageD, 60, 0, 0, 1, 1, 1, kPaintKeepBox, kPaintKeepBox, 5);
    g_PaintSession.boxX = 1000;                                               // set directly, as markers do
    PaintAddImageWithBox(kImageA, 8, 16, 16, 1, 1, 1, kPaintKeepBox, kPaintKeepBox, kPaintKeepBox);

    const std::vector<PaintCall> calls = recorder.Images();
    ASSERT_EQ(calls.size(), 5u);
    const int32_t expected[5][3] = {{3, 4, 32}, {3, 9, 32}, {5, 6, 100}, {3, 9, 65}, {1000, 9, 65}};
    for (size_t i = 0; i < 5; i++) {
        EXPECT_EQ(calls[i].boxX, expected[i][0]) << i;
        EXPECT_EQ(calls[i].boxY, expected[i][1]) << i;
        EXPECT_EQ(calls[i].boxZ, expected[i][2]) << i;
    }
}

// Two boxes in the painter's frame, added in a given order; which is drawn first.
struct BoxPairCase {
    const char* what;
    int16_t a[6];          // x, y, z offset; x, y, z length
    int16_t b[6];
    bool addBFirst;
    char first;            // 'A' or 'B'
};

TEST_F(PaintSessionTest, SortOrderOfBoxPairs)
{
    SetWideSprite(kImageA);
    SetWideSprite(kImageB);
    const BoxPairCase cases[] = {
        {"floor under a post", {0, 0, 0, 32, 32, 0}, {4, 4, 0, 0, 0, 10}, true, 'A'},
        {"behind along x", {0, 0, 0, 10, 32, 10}, {10, 0, 0, 10, 32, 10}, true, 'A'},
        {"behind along y", {0, 20, 0, 32, 12, 10}, {0, 0, 0, 32, 10, 10}, false, 'B'},
        {"lower box first", {0, 0, 30, 32, 32, 4}, {0, 0, 10, 32, 32, 4}, false, 'B'},
        {"far fence before the floor over it", {0, 0, 8, 32, 32, 1}, {1, 0, 1, 30, 1, 6}, false, 'B'},
        {"intersecting boxes keep the order of adding", {0, 0, 0, 20, 20, 20}, {10, 10, 10, 20, 20, 20}, true, 'B'},
        {"side by side across the diagonal keep the order", {0, 20, 0, 10, 10, 10}, {20, 0, 0, 10, 10, 10}, true,
         'B'},
    };
    for (const BoxPairCase& c : cases) {
        PaintSessionReset();
        m_drawn.clear();
        auto add = [](uint32_t id, const int16_t* box) {
            PaintAddImageWithBox(id, 0, 0, 0, box[3], box[4], box[5], box[0], box[1], box[2]);
        };
        if (c.addBFirst) {
            add(kImageB, c.b);
            add(kImageA, c.a);
        } else {
            add(kImageA, c.a);
            add(kImageB, c.b);
        }
        const std::vector<uint32_t> expected =
            c.first == 'A' ? std::vector<uint32_t>{kImageA, kImageB} : std::vector<uint32_t>{kImageB, kImageA};
        EXPECT_EQ(SortAndDraw(), expected) << c.what;
    }
}

TEST_F(PaintSessionTest, NearerTileIsDrawnLastInEveryRotation)
{
    SetWideSprite(kImageA);
    SetWideSprite(kImageB);
    // Image A on the tile at map (0, 0), B on (32, 0), same box on each; the
    // tile nearer the viewer is drawn last: +x for rotation 0 and 3.
    const bool aFirst[4] = {true, false, false, true};
    for (int rotation = 0; rotation < 4; rotation++) {
        g_uViewRotation = static_cast<uint8_t>(rotation);
        PaintSessionReset();
        m_drawn.clear();
        PaintSessionBeginTile(32, 0);
        PaintAddImage(kImageB, 0, 0, 0, 32, 32, 4);
        PaintSessionBeginTile(0, 0);
        PaintAddImage(kImageA, 0, 0, 0, 32, 32, 4);
        const std::vector<uint32_t> expected =
            aFirst[rotation] ? std::vector<uint32_t>{kImageA, kImageB} : std::vector<uint32_t>{kImageB, kImageA};
        EXPECT_EQ(SortAndDraw(4000), expected) << "rotation " << rotation;
    }
}

TEST_F(PaintSessionTest, StructMovedForwardKeepsItsFollowersBehindIt)
{
    SetWideSprite(kImageA);
    SetWideSprite(kImageB);
    SetWideSprite(kImageC);
    // Added A, B, C: C (a tall block under A) must come before A, and A
    // (ending before B along x) before B; B and C intersect.
    PaintAddImageWithBox(kImageA, 0, 0, 0, 10, 32, 4, 0, 0, 30);
    PaintAddImageWithBox(kImageB, 0, 0, 0, 22, 32, 26, 10, 0, 10);
    PaintAddImageWithBox(kImageC, 0, 0, 0, 32, 32, 21, 0, 0, 0);
    EXPECT_EQ(SortAndDraw(), (std::vector<uint32_t>{kImageC, kImageA, kImageB}));
}

TEST_F(PaintSessionTest, CycleOfConstraintsStillDrawsEveryStructOnce)
{
    SetWideSprite(kImageA);
    SetWideSprite(kImageB);
    SetWideSprite(kImageC);
    // A ends before B along x, B before C along y, C before A along z.
    PaintAddImageWithBox(kImageA, 0, 0, 0, 10, 30, 10, 0, 0, 10);
    PaintAddImageWithBox(kImageB, 0, 0, 0, 10, 10, 30, 10, 0, 0);
    PaintAddImageWithBox(kImageC, 0, 0, 0, 20, 20, 10, 0, 10, 0);
    std::vector<uint32_t> ids = SortAndDraw();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<uint32_t>{kImageA, kImageB, kImageC}));
}

TEST_F(PaintSessionTest, ChildrenAndAttachmentsAreDrawnRightAfterTheirParent)
{
    SetWideSprite(kImageA);
    SetWideSprite(kImageD);
    PaintAddImage(kImageA, 0, 0, 0, 32, 32, 2);
    const int32_t px = g_pLastPaintStruct->screenX, py = g_pLastPaintStruct->screenY;
    ASSERT_NE(PaintAttachImage(2001, 1, 2), nullptr);
    ASSERT_NE(PaintAttachImage(2002, 3, 4), nullptr);        // at the head: drawn before 2001
    AttachedPaintStruct* pMasked = PaintAttachImageAfter(2003, 5, 6); // behind 2002
    ASSERT_NE(pMasked, nullptr);
    pMasked->colourImageId = 2004;
    pMasked->flags = kAttachedFlagMask;
    PaintPushParent();
    PaintAddImage(kImageD, 0, 0, 0, 32, 32, 40);              // another sorted struct, added after A
    PaintPopParent();
    ASSERT_EQ(PaintAddImageAsChild(3001, 0, 0, 0, 1, 1, 1, 0, 0, 0), 1);
    ASSERT_NE(PaintAttachImage(2005, 0, 0), nullptr);         // attaches to the child
    ASSERT_EQ(PaintAddImageAsChild(3002, 0, 0, 0, 1, 1, 1, 0, 0, 0), 1);
    EXPECT_EQ(SortAndDraw(), (std::vector<uint32_t>{kImageA, 2002, 2003, 2001, 3001, 2005, 3002, kImageD}));
    EXPECT_EQ(m_drawn[1], (DrawnImage{2002, px + 3, py + 4, 0}));
    EXPECT_EQ(m_drawn[2], (DrawnImage{2003, px + 5, py + 6, 2004}));
}

TEST_F(PaintSessionTest, ParentStackHoldsTwoEntries)
{
    PaintAddImage(kImageA, 0, 0, 0, 1, 1, 1);
    PaintStruct* a = g_pLastPaintStruct;
    PaintPushParent();
    PaintAddImage(kImageB, 0, 0, 0, 1, 1, 1);
    PaintStruct* b = g_pLastPaintStruct;
    PaintPushParent();
    PaintAddImage(kImageC, 0, 0, 0, 1, 1, 1);
    PaintPushParent();                   // full: ignored
    PaintPopParent();
    EXPECT_EQ(g_pLastPaintStruct, b);
    PaintPopParent();
    EXPECT_EQ(g_pLastPaintStruct, a);
    PaintPopParent();                    // empty: ignored
    EXPECT_EQ(g_pLastPaintStruct, a);
}

TEST_F(PaintSessionTest, CulledParentLeavesNoLastStructAndItsChildStandsAlone)
{
    SetSprite(kImageA, 10, 10, -5, -5);
    SetSprite(kImageB, 10, 10, -5, -5);
    DrawTarget target{nullptr, -50, -50, 100, 100, 0, 0};
    g_pDrawTarget = &target;
    // Far off the target: culled.
    PaintSessionBeginTile(3200, 0);
    EXPECT_EQ(PaintAddImage(kImageA, 0, 0, 0, 1, 1, 1), 0);
    EXPECT_EQ(g_pLastPaintStruct, nullptr);
    PaintSessionBeginTile(0, 0);
    EXPECT_EQ(PaintAddImageAsChild(kImageB, 0, 0, 0, 1, 1, 1, 0, 0, 0), 1);
    ASSERT_NE(g_pLastPaintStruct, nullptr);
    PaintStruct* standalone = g_pLastPaintStruct;
    // A culled child chains nothing and leaves the last struct in place.
    PaintSessionBeginTile(3200, 0);
    g_pLastPaintStruct = standalone;
    EXPECT_EQ(PaintAddImageAsChild(kImageA, 0, 0, 0, 1, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(g_pLastPaintStruct, standalone);
    EXPECT_EQ(standalone->pChild, nullptr);
    PaintSortAll();
    PaintDrawAll();
    EXPECT_EQ(DrawnIds(), (std::vector<uint32_t>{kImageB}));
    g_pDrawTarget = nullptr;
}

TEST_F(PaintSessionTest, SeparablePaintsHoldOnlyStructsStandingOnTheirOwn)
{
    struct Case {
        const char* name;
        void (*paint)();
        bool separable;
    };
    const Case cases[] = {
        {"images and attachments",
         [] {
             PaintAddImage(kImageA, 0, 0, 0, 1, 1, 1);
             PaintAttachImage(2001, 0, 0);
             PaintAddImageWithBox(kImageB, 0, 0, 0, 1, 1, 1, 0, 0, 0);
         },
         true},
        {"a box kept on its own tile",
         [] {
             PaintAddImageWithBox(kImageA, 0, 0, 0, 1, 1, 1, 2, 2, 0);
             PaintAddImageWithBox(kImageB, 0, 0, 0, 1, 1, 1, kPaintKeepBox, kPaintKeepBox, kPaintKeepBox);
         },
         true},
        {"a chained child",
         [] {
             PaintAddImage(kImageA, 0, 0, 0, 1, 1, 1);
             PaintAddImageAsChild(kImageB, 0, 0, 0, 1, 1, 1, 0, 0, 0);
         },
         false},
        {"the parent stack",
         [] {
             PaintAddImage(kImageA, 0, 0, 0, 1, 1, 1);
             PaintPushParent();
             PaintPopParent();
         },
         false},
        {"a box kept before the tile gave one",
         [] { PaintAddImageWithBox(kImageA, 0, 0, 0, 1, 1, 1, kPaintKeepBox, 0, 0); }, true},
        {"a full arena",
         [] {
             PaintArenaSetLimit(1);
             PaintAddImage(kImageA, 0, 0, 0, 1, 1, 1);
             PaintAddImage(kImageB, 0, 0, 0, 1, 1, 1);
         },
         false},
    };
    for (const Case& c : cases) {
        PaintArenaSetLimit(0);
        PaintSessionReset();
        PaintSessionBeginTile(0, 0);
        c.paint();
        EXPECT_EQ(PaintStructsSeparable(), c.separable) << c.name;
    }
}

TEST_F(PaintSessionTest, PartsAreDrawnAsPaintsOfTheirOwnWouldDrawThem)
{
    SetSprite(kImageA, 40, 10, -20, -5);   // meets both parts
    SetSprite(kImageB, 10, 10, 5, -5);     // the right part only
    SetSprite(kImageC, 10, 10, -15, -5);   // the left part only
    DrawTarget parts[2] = {{nullptr, -32, -16, 32, 32, 0, 0}, {nullptr, 0, -16, 32, 32, 0, 0}};
    auto paint = [] {
        PaintSessionReset();
        PaintSessionBeginTile(0, 0);
        PaintAddImage(kImageB, 0, 0, 0, 1, 1, 1);
        PaintAddImage(kImageA, 0, 0, 0, 32, 32, 1);
        PaintAttachImage(2001, 0, 0);
        PaintAddImage(kImageC, 0, 0, 0, 1, 1, 1);
    };
    for (DrawTarget& part : parts) {
        g_pDrawTarget = &part;
        paint();
        PaintSortAll();
        PaintDrawAll();
    }
    const std::vector<uint32_t> byParts = DrawnIds();
    m_drawn.clear();
    DrawTarget whole{nullptr, -32, -16, 64, 32, 0, 0};
    g_pDrawTarget = &whole;
    paint();
    ASSERT_TRUE(PaintStructsSeparable());
    PaintSortAndDrawParts(parts, 2);
    EXPECT_EQ(DrawnIds(), byParts);
    EXPECT_EQ(byParts.size(), 6u);
    g_pDrawTarget = nullptr;
}

// Fills an image's rectangle with the low byte of its id, clipped to the
// target (zoom 0): enough to see which image a pixel shows last.
void FillRectDraw(DrawTarget* pTarget, uint32_t imageId, int32_t x, int32_t y, uint8_t)
{
    const SpriteElement& sprite = g_aSpriteElements[ImageIdIndex(imageId)];
    const int32_t stride = pTarget->width + pTarget->pitch;
    for (int32_t sy = std::max(y + sprite.yOffset, pTarget->y);
         sy < std::min(y + sprite.yOffset + sprite.height, pTarget->y + pTarget->height); sy++)
        for (int32_t sx = std::max(x + sprite.xOffset, pTarget->x);
             sx < std::min(x + sprite.xOffset + sprite.width, pTarget->x + pTarget->width); sx++)
            pTarget->pBits[(sy - pTarget->y) * stride + (sx - pTarget->x)] = static_cast<uint8_t>(imageId);
}

TEST_F(PaintSessionTest, PartsDrawnTogetherShowWhatEachPartShowsAlone)
{
    g_pfnPaintDrawImage = FillRectDraw;
    // Three parts side by side. A spans all three, B the first two, C the last
    // two, and their boxes make a cycle (A before B along x, B before C along
    // y, C before A along z), so the parts do not all agree on an order. D
    // stands in the first part only, with an attachment reaching into the
    // second, where D is not drawn.
    SetSprite(kImageA, 90, 8, -45, -4);
    SetSprite(kImageB, 50, 8, -45, -2);
    SetSprite(kImageC, 50, 8, -5, -6);
    SetSprite(kImageD, 6, 6, -44, -3);
    SetSprite(2005, 40, 2, -44, 0);
    auto paint = [] {
        PaintSessionReset();
        PaintSessionBeginTile(0, 0);
        PaintAddImageWithBox(kImageA, 0, 0, 0, 10, 30, 10, 0, 0, 10);
        PaintAddImageWithBox(kImageB, 0, 0, 0, 10, 10, 30, 10, 0, 0);
        PaintAddImageWithBox(kImageC, 0, 0, 0, 20, 20, 10, 0, 10, 0);
        PaintAddImageWithBox(kImageD, 0, 0, 0, 4, 4, 40, 24, 24, 0);
        PaintAttachImage(2005, 0, 0);
    };
    constexpr int32_t kWidth = 96, kHeight = 16;
    auto partsOver = [](std::vector<uint8_t>& pixels, DrawTarget* parts) {
        for (int p = 0; p < 3; p++)
            parts[p] = {pixels.data() + 32 * p, -48 + 32 * p, -8, 32, kHeight, kWidth - 32, 0};
    };
    std::vector<uint8_t> alone(kWidth * kHeight, 0), together(kWidth * kHeight, 0);
    DrawTarget parts[3];
    partsOver(alone, parts);
    for (DrawTarget& part : parts) {
        g_pDrawTarget = &part;
        paint();
        PaintSortAll();
        PaintDrawAll();
    }
    partsOver(together, parts);
    DrawTarget whole{together.data(), -48, -8, kWidth, kHeight, 0, 0};
    g_pDrawTarget = &whole;
    paint();
    ASSERT_TRUE(PaintStructsSeparable());
    PaintSortAndDrawParts(parts, 3);
    EXPECT_EQ(together, alone);
    // Every image shows somewhere, and the attachment stops at D's part.
    for (uint32_t id : {kImageA, kImageB, kImageC, kImageD, 2005u})
        EXPECT_NE(std::count(alone.begin(), alone.end(), static_cast<uint8_t>(id)), 0) << id;
    for (int32_t row = 0; row < kHeight; row++)
        for (int32_t column = 32; column < kWidth; column++)
            EXPECT_NE(alone[row * kWidth + column], static_cast<uint8_t>(2005)) << row << ", " << column;
    g_pDrawTarget = nullptr;
}

TEST_F(PaintSessionTest, PartsThatAPaintOfTheirOwnWouldPaintDifferentlyStandAlone)
{
    SetSprite(kImageA, 20, 8, -60, -4);   // tile (0, 0): screen x -60 .. -40
    SetSprite(kImageB, 20, 8, -32, -4);   // tile (0, 32): 0 .. 20
    SetSprite(kImageC, 30, 8, -22, -4);   // its child: 10 .. 40
    SetSprite(kImageD, 10, 8, -30, -4);   // tile (0, 0) again: -30 .. -20
    DrawTarget parts[5];
    for (int p = 0; p < 5; p++)
        parts[p] = {nullptr, -64 + 32 * p, -16, 32, 32, 0, 0};
    PaintSessionReset();
    PaintSessionBeginTile(0, 0);
    PaintAddImage(kImageA, 0, 0, 0, 1, 1, 1);
    PaintSessionBeginTile(0, 32);
    PaintAddImage(kImageB, 0, 0, 0, 1, 1, 1);
    PaintAddImageAsChild(kImageC, 0, 0, 0, 1, 1, 1, 0, 0, 0);
    EXPECT_FALSE(PaintStructsSeparable());
    // The part meeting both images of the chain draws it as a paint of its
    // own would; the part meeting the child alone would make the child a
    // struct of its own.
    const bool withChain[5] = {true, true, true, false, true};
    for (int p = 0; p < 5; p++)
        EXPECT_EQ(PaintPartSeparable(parts[p]), withChain[p]) << "part " << p;

    // A tile using the parent stack stands alone wherever its images lie.
    PaintSessionBeginTile(0, 0);
    PaintAddImage(kImageD, 0, 0, 0, 1, 1, 1);
    PaintPushParent();
    PaintPopParent();
    const bool withStack[5] = {true, false, true, false, true};
    for (int p = 0; p < 5; p++)
        EXPECT_EQ(PaintPartSeparable(parts[p]), withStack[p]) << "part " << p;

    // A full arena leaves no part standing alone.
    PaintArenaSetLimit(1);
    PaintSessionReset();
    PaintSessionBeginTile(0, 0);
    PaintAddImage(kImageA, 0, 0, 0, 1, 1, 1);
    PaintAddImage(kImageA, 0, 0, 0, 1, 1, 1);
    for (const DrawTarget& part : parts)
        EXPECT_FALSE(PaintPartSeparable(part));
}

// A tile painter may paint an entity's image (a flat ride its car) with the
// entity as the image's record: only the entity painter's own images follow
// where that painter paints the entity.
TEST_F(PaintSessionTest, EntityImagesOfTilePaintersAreDrawnWhereTheyLie)
{
    SetSprite(kImageA, 40, 10, -20, -5);   // meets both parts
    Entity car{};
    car.screenLeft = 10;                   // the entity's own rectangle: the right part only
    car.screenRight = 20;
    car.screenTop = -5;
    car.screenBottom = 5;
    DrawTarget parts[2] = {{nullptr, -32, -16, 32, 32, 0, 0}, {nullptr, 0, -16, 32, 32, 0, 0}};
    const auto paint = [&](bool entityPass) {
        PaintSessionReset();
        PaintSessionBeginTile(0, 0);
        g_PaintSession.entityPass = entityPass;
        g_PaintSession.interaction = {kInteractionEntity, 0, 0, &car};
        PaintAddImage(kImageA, 0, 0, 0, 1, 1, 1);
        g_PaintSession.entityPass = false;
    };
    DrawTarget whole{nullptr, -32, -16, 64, 32, 0, 0};
    const bool passes[2] = {false, true};
    for (bool entityPass : passes) {
        m_drawn.clear();
        g_pDrawTarget = &whole;
        paint(entityPass);
        PaintSortAndDrawParts(parts, 2);
        EXPECT_EQ(m_drawn.size(), entityPass ? 1u : 2u) << "entity pass " << entityPass;
    }
    g_pDrawTarget = nullptr;
}

TEST_F(PaintSessionTest, EntityImageCoveredByTheNextOnItsSpotGivesWayToIt)
{
    // Two people of a crowd painted on one tile, the second as a case makes
    // it: where its image lands exactly on the first and writes every pixel
    // the first one can, only the second is drawn, in its own place.
    PaletteRemapsBuild();
    SetSprite(kImageA, 10, 20, -5, -20);
    SetSprite(kImageB, 10, 20, -5, -20);
    SetSprite(kImageC, 12, 20, -6, -20);
    const uint32_t kClothes = ImageIdWithColours(kImageA, 4, 9), kOtherClothes = ImageIdWithColours(kImageA, 11, 2);
    struct Row {
        const char* name;
        uint32_t first, second;
        int16_t secondX;        // offset of the second image
        int16_t secondZLength;
        bool entityPass;
        bool attachToFirst;
        bool otherRect;         // the second entity keeps another screen rectangle
        bool between;           // an image in the same depth bucket painted between them
        bool covered;
    };
    const Row rows[] = {
        {"same spot, other clothes", kClothes, kOtherClothes, 0, 11, true, false, false, false, true},
        {"same spot, plain image", kImageA, kImageA, 0, 11, true, false, false, false, true},
        {"see-through second", kImageA, ImageIdBlended(kImageA, 1), 0, 11, true, false, false, false, false},
        {"first through another map", ImageIdWithPrimary(kImageA, 3), kImageA, 0, 11, true, false, false, false,
         true},
        {"second through another map", kImageA, ImageIdWithPrimary(kImageA, 3), 0, 11, true, false, false, false,
         false},
        {"other sprite of one size", kImageA, kImageB, 0, 11, true, false, false, false, false},
        {"one unit aside", kImageA, kImageA, 1, 11, true, false, false, false, false},
        {"other box", kImageA, kImageA, 0, 12, true, false, false, false, false},
        {"not an entity pass", kImageA, kImageA, 0, 11, false, false, false, false, false},
        {"first has an attachment", kImageA, kImageA, 0, 11, true, true, false, false, false},
        {"other entity rectangle", kImageA, kImageA, 0, 11, true, false, true, false, false},
        {"an image between", kImageA, kImageA, 0, 11, true, false, false, true, true},
    };
    for (const Row& row : rows) {
        Entity people[2] = {};
        for (Entity& person : people) {
            person.screenLeft = -5;
            person.screenRight = 5;
            person.screenTop = -20;
            person.screenBottom = 0;
        }
        if (row.otherRect)
            people[1].screenTop = -21;
        m_drawn.clear();
        PaintSessionReset();
        PaintSessionBeginTile(0, 0);
        g_PaintSession.entityPass = row.entityPass;
        g_PaintSession.interaction = {kInteractionEntity, 0, 0, &people[0]};
        PaintAddImageWithBox(row.first, 0, 0, 0, 1, 1, 11, -5, -5, 0);
        if (row.attachToFirst)
            PaintAttachImage(kImageD, 0, 0);
        if (row.between)
            PaintAddImageWithBox(kImageC, 0, 0, 0, 1, 1, 11, -5, -5, 0);
        g_PaintSession.interaction = {kInteractionEntity, 0, 0, &people[1]};
        PaintAddImageWithBox(row.second, 0, row.secondX, 0, 1, 1, row.secondZLength, -5, -5, 0);
        const PaintStruct* last = g_pLastPaintStruct;
        g_PaintSession.entityPass = false;
        ASSERT_NE(last, nullptr) << row.name;
        EXPECT_EQ(last->imageId, row.second) << row.name;
        EXPECT_EQ(last->interaction.pThing, &people[1]) << row.name;
        const std::vector<uint32_t> drawn = SortAndDraw();
        const size_t others = (row.attachToFirst ? 1 : 0) + (row.between ? 1 : 0);
        EXPECT_EQ(drawn.size(), (row.covered ? 1 : 2) + others) << row.name;
        EXPECT_EQ(drawn.back(), row.second) << row.name;
    }
}

TEST_F(PaintSessionTest, FullArenaRefusesCleanly)
{
    PaintArenaSetLimit(3);
    EXPECT_EQ(PaintAddImage(kImageA, 0, 0, 0, 1, 1, 1), 1);
    EXPECT_NE(PaintAttachImage(2001, 0, 0), nullptr);
    EXPECT_EQ(PaintAddImageAsChild(kImageB, 0, 0, 0, 1, 1, 1, 0, 0, 0), 1);
    PaintStruct* child = g_pLastPaintStruct;
    EXPECT_EQ(PaintAddImageAsChild(kImageC, 0, 0, 0, 1, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(g_pLastPaintStruct, child);
    EXPECT_EQ(PaintAttachImage(2002, 0, 0), nullptr);
    EXPECT_EQ(PaintAttachImageAfter(2003, 0, 0), nullptr);
    EXPECT_EQ(PaintAddImageWithBox(kImageC, 0, 0, 0, 1, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(g_pLastPaintStruct, nullptr);
    EXPECT_EQ(PaintArenaUsed(), 3);

    // The whole arena: every entry is taken once, then every add is refused.
    PaintArenaSetLimit(0);
    PaintSessionReset();
    int added = 0;
    for (int i = 0; i < kPaintArenaCapacity + 10; i++) {
        PaintSessionBeginTile(static_cast<int16_t>(i % 200 * 32), static_cast<int16_t>(i / 200 % 200 * 32));
        added += PaintAddImage(kImageA, static_cast<uint16_t>(i % 64), 0, 0, 1, 1, 1);
    }
    EXPECT_EQ(added, kPaintArenaCapacity);
    EXPECT_EQ(PaintArenaUsed(), kPaintArenaCapacity);
    PaintSortAll();
    int sorted = 0;
    for (const PaintStruct* ps = g_PaintSession.pSortedFirst; ps; ps = ps->pNext)
        sorted++;
    EXPECT_EQ(sorted, kPaintArenaCapacity);
}

TEST_F(PaintSessionTest, PickFindsTheTopmostStructWhoseKindIsInTheMask)
{
    const uint32_t kLand = 1010, kTrack = 1011, kGhost = 1012, kHollow = 1013, kAway = 1014;
    for (uint32_t id : {kLand, kTrack, kGhost, kHollow})
        SetSprite(id, 40, 40, -20, -20);
    SetSprite(kAway, 4, 4, 100, 100);
    SetHollow(kHollow);
    int element = 0;
    auto add = [&](uint32_t id, uint8_t kind, int16_t z) {
        g_PaintSession.interaction = PaintInteraction{kind, 32, 64, &element};
        PaintAddImageWithBox(id, 0, 0, 0, 32, 32, 1, 0, 0, z);
    };
    add(kLand, kInteractionTerrain, 0);
    add(kTrack, kInteractionRide, 8);
    add(kGhost, kInteractionRide | kInteractionGhost, 16);
    add(kHollow, kInteractionFootpath, 24);       // topmost, but no opaque pixel here
    add(kAway, kInteractionFootpath, 32);         // elsewhere on the screen
    PaintSortAll();

    const PaintStruct* land = g_PaintSession.pSortedFirst;
    uint8_t pixel = 0;
    DrawTarget target{&pixel, land->screenX, land->screenY, 1, 1, 0, 0};
    g_pDrawTarget = &target;
    struct Row {
        uint32_t mask;
        uint32_t expectedImage;   // 0: nothing
    };
    const Row rows[] = {
        {0x1, kLand},
        {0x4, kGhost},                     // previews are picked unless left out
        {0x4 | kPickSkipGhosts, kTrack},
        {0x4 | kPickGhostsOnly, kGhost},
        {0x5 | kPickSkipGhosts, kTrack},
        {0x20, 0},                         // the footpaths do not cover the pixel
        {0x80000 | 0x40000 | 0x2, 0},      // caller's bits alone select nothing
    };
    for (const Row& row : rows) {
        PaintInteraction picked{};
        const PaintStruct* ps = PaintPickTopmost(row.mask, &picked);
        if (row.expectedImage == 0) {
            EXPECT_EQ(ps, nullptr) << std::hex << row.mask;
            EXPECT_EQ(picked.kind, 0);
            continue;
        }
        ASSERT_NE(ps, nullptr) << std::hex << row.mask;
        EXPECT_EQ(ps->imageId, row.expectedImage) << std::hex << row.mask;
        EXPECT_EQ(picked.kind, ps->interaction.kind);
        EXPECT_EQ(picked.mapX, 32);
        EXPECT_EQ(picked.mapY, 64);
        EXPECT_EQ(picked.pThing, &element);
        EXPECT_EQ(g_PaintSession.pPicked, ps);
    }
    g_pDrawTarget = nullptr;
}

TEST_F(PaintSessionTest, PickReachesChainedChildren)
{
    SetSprite(kImageA, 40, 40, -20, -20);
    SetSprite(kImageB, 40, 40, -20, -20);
    g_PaintSession.interaction.kind = kInteractionTerrain;
    PaintAddImage(kImageA, 0, 0, 0, 32, 32, 1);
    g_PaintSession.interaction.kind = kInteractionWater;
    PaintAddImageAsChild(kImageB, 0, 0, 0, 32, 32, 1, 0, 0, 0);
    PaintSortAll();
    uint8_t pixel = 0;
    DrawTarget target{&pixel, g_PaintSession.pSortedFirst->screenX, g_PaintSession.pSortedFirst->screenY, 1, 1, 0, 0};
    g_pDrawTarget = &target;
    const PaintStruct* ps = PaintPickTopmost(0x9, nullptr);
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->imageId, kImageB);
    EXPECT_EQ(g_PaintSession.picked.kind, kInteractionWater);
    g_pDrawTarget = nullptr;
}

TEST_F(PaintSessionTest, ImageOnSupportsAddsTheBaseThenTheImageAsItsChild)
{
    PaintRecorder recorder;
    g_aTrackColours[TrackColour::Supports] = 0x20380000;
    PaintAddImageOnSupports(1, 99, 0xA0000000 | 5000, 64, 2, 3, 26, 26, 12, 3, 3, 0, 3427, 0x7FFFFFFF, 0x7FFFFFFF);
    PaintAddImageOnSupports(1, 0, 5001, 64, 2, 3, 26, 26, 12, 3, 3, 0, 3428, 0x20100000, 8);
    PaintAddImageOnSupports(0, 0, 5002, 64, 2, 3, 26, 26, 12, 3, 3, 0, 3428, 0x20100000, 8);
    const std::vector<PaintCall> images = recorder.Images();
    ASSERT_EQ(images.size(), 5u);
    EXPECT_EQ(images[0].imageId, 0x20380000u | 3427);
    EXPECT_EQ(images[0].z, 64);
    EXPECT_EQ(images[0].xOffset, 0);
    EXPECT_EQ(images[1].op, PaintOp::AddImageAsChild);
    EXPECT_EQ(images[1].imageId, 0xA0000000u | 5000);
    EXPECT_EQ(images[1].xOffset, 2);
    EXPECT_EQ(images[1].yOffset, 3);
    EXPECT_EQ(images[2].imageId, 0x20100000u | 3428);
    EXPECT_EQ(images[2].z, 72);
    EXPECT_EQ(images[2].boxZ, 72);
    EXPECT_EQ(images[3].z, 64);
    EXPECT_EQ(images[4].op, PaintOp::AddImageWithBox);
    EXPECT_EQ(images[4].imageId, 5002u);
    // The child hangs from its base.
    EXPECT_EQ(recorder.calls[static_cast<size_t>(images[1].parent)].imageId, images[0].imageId);
}

TEST_F(PaintSessionTest, RecorderKeepsThePainterFrameAndNesting)
{
    PaintRecorder recorder;
    g_uViewRotation = 2;
    PaintSessionBeginTile(96, 160);
    g_PaintSession.interaction.kind = kInteractionRide;
    g_aSupportSlots[kSupportSlotGeneral] = {32, kSupportSlopeFlat, kSupportFlagSurface};
    g_aSupportSlots[4] = {32, kSupportSlopeFlat, 0};
    PaintAddImageWithBox(0xA0000000 | 6000, 48, 0, 6, 32, 20, 3, 0, 6, 0);
    PaintSupportPost(48, 4, 0, 0x20000000, 0);
    PaintAttachImage(7000, 1, -2);
    const std::vector<std::string> lines = recorder.Lines();
    const std::vector<std::string> expected = {
        "AddImageWithBox 0xA0001770 z48 off(0,6) len(32,20,3) box(0,6,48) kind3 parent-1",
        "SupportPost(h48, seg4, type0, 0x20000000, extra0) -> 1",
        "  AddImage 0x20000CB8 z32 off(16,16) len(0,0,16) box(16,16,32) kind3 parent-1",
        // The post piece became the last struct: painters bracket supports
        // with PaintPushParent / PaintPopParent to attach to their own image.
        "AttachImage 0x00001B58 at(1,-2) parent2",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(recorder.PainterCalls().size(), 3u);
    const PaintTileState state = PaintTileStateRead();
    EXPECT_EQ(state.slots[4].height, kSupportHeightNone);
}

TEST_F(PaintSessionTest, GhostAndHighlightColours)
{
    g_PaintSession.ghostColourIndex = 0;
    EXPECT_EQ(PaintGhostColour(), 0x21780000u);
    g_PaintSession.ghostColourIndex = 1;
    EXPECT_EQ(PaintGhostColour(), 0x42A80000u);
    g_PaintSession.ghostColourIndex = 0;

    const int elements[3] = {};
    const MapElement* first = reinterpret_cast<const MapElement*>(&elements[0]);
    const MapElement* second = reinterpret_cast<const MapElement*>(&elements[1]);
    g_PaintHighlight.apElements[0] = first;
    g_PaintHighlight.count = 1;
    g_PaintHighlight.colour = 48;
    EXPECT_TRUE(PaintHighlightContains(first));
    EXPECT_FALSE(PaintHighlightContains(second));
    EXPECT_EQ(PaintHighlightColourWord(), 0x21800000u);
    g_PaintHighlight.count = 0;
    EXPECT_FALSE(PaintHighlightContains(first));
}

} // namespace
