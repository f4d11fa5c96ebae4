// Banners: the record table, the place and remove commands, removal above a
// path, colours, the tile animation and the painter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/glyphs.h"
#include "core/world/banner.h"
#include "core/world/map.h"
#include "draw/element_paint.h"
#include "draw/paint_recorder.h"
#include "draw/sign_images.h"
#include "draw/sprite.h"
#include "tests/core/world_fixture.h"
#include "tests/engine/log_capture.h"

namespace {

constexpr int32_t kPrice = 250;

class BannerTest : public OwnedWorldTest {
protected:
    void SetUp() override
    {
        OwnedWorldTest::SetUp();
        // Slot 3 is the object that Place asks for. Its image base 30000 returns in the painting
        // tests, and the colour flag lets the colour test start with changes allowed.
        g_aBannerObjects[3] = {3600, 30000, 5, kBannerObjectFlagColour, static_cast<int16_t>(kPrice), 255};
    }

    // Places a banner on edge of the path at base 14 of tile (10, 10).
    static int32_t Place(GameCommandFlags flags, int edge = 0, int32_t z = 112, uint8_t colour = 7)
    {
        // Placing takes z in units of an eighth of a base height step: 112 / 8 = 14, the base of
        // the path. The 3 is the object slot filled in SetUp.
        return Run(kCommandPlaceBanner, T(10), T(10), flags, z, 3, edge, colour);
    }
    static std::vector<MapElement> Banners(int tx, int ty)
    {
        // The result holds copies, so it stays usable after later commands change the tile, but
        // writing to it does not alter the map.
        std::vector<MapElement> banners;
        for (const MapElement& element : Run(T(tx), T(ty)))
            if (element.GetType() == MapElementType::Banner)
                banners.push_back(element);
        return banners;
    }
};

TEST_F(BannerTest, AllocateTakesTheLowestFreeRecord)
{
    EXPECT_EQ(BannerAllocate(0), 0);
    EXPECT_EQ(g_aBanners[0].objectSlot, kBannerFree); // a query only finds it
    EXPECT_EQ(BannerAllocate(kCommandFlagApply), 0);
    // The tile fields are copied from the record under test, so the comparison cannot fail on
    // them. PlacingStandsABannerOnThePathEdge checks the coordinates instead.
    const BannerRecord expected = {0, 0, kTextBannerDefaultName, 2, 2, g_aBanners[0].tileX, g_aBanners[0].tileY};
    EXPECT_EQ(std::memcmp(&g_aBanners[0], &expected, sizeof expected), 0);
    EXPECT_EQ(BannerAllocate(kCommandFlagApply), 1);
    // Record 1 is still in use, so getting 0 back shows that the search restarts from the lowest
    // record and does not carry on after the last one given out.
    g_aBanners[0].objectSlot = kBannerFree;
    EXPECT_EQ(BannerAllocate(0), 0);

    for (BannerRecord& banner : g_aBanners)
        banner.objectSlot = 1;
    EXPECT_EQ(BannerAllocate(kCommandFlagApply), kBannerNone);
    BannerTableReset();
    EXPECT_EQ(BannerAllocate(0), 0);
}

TEST_F(BannerTest, PlacingStandsABannerOnThePathEdge)
{
    // Edge mask 0x05 has bits 0 and 2 set, so edge 2 is a legal place. The first call has no apply
    // flag: it must quote the price and leave the tile without a banner.
    PutPath(10, 10, 14, 0x05);
    EXPECT_EQ(Place(0, 2), kPrice);
    EXPECT_TRUE(Banners(10, 10).empty());

    EXPECT_EQ(Place(kCommandFlagApply, 2), kPrice);
    EXPECT_EQ(g_iParkCash, 1000000 - kPrice);
    EXPECT_EQ(g_bExpenditureCategory, 3);
    const std::vector<MapElement> banners = Banners(10, 10);
    ASSERT_EQ(banners.size(), 1u);
    const MapElement& banner = banners[0];
    // The element type sits above the two direction bits: 0x1C >> 2 = 7, with direction 0. The
    // chosen edge 2 is held in data[1], not in the direction.
    EXPECT_EQ(banner.typeAndDirection, 0x1C);
    EXPECT_EQ(banner.flags & 0x1F, 0);
    // The banner stands two steps above the requested height: z 112 gives 14, so its base is 16
    // and its clearance height 18.
    EXPECT_EQ(banner.baseHeight, 16);
    EXPECT_EQ(banner.clearanceHeight, 18);
    EXPECT_EQ(banner.data[0], 0);
    EXPECT_EQ(banner.data[1], 2);
    EXPECT_EQ(banner.data[2], 255);
    EXPECT_EQ(banner.data[3], 0);
    const BannerRecord& record = g_aBanners[0];
    EXPECT_EQ(record.objectSlot, 3);
    EXPECT_EQ(record.colour, 7);
    EXPECT_EQ(record.textId, kTextBannerDefaultName);
    EXPECT_EQ(record.tileX, 10);
    EXPECT_EQ(record.tileY, 10);
    ASSERT_GE(g_uMapAnimationCount, 1);
    const MapAnimation& animation = g_aMapAnimations[g_uMapAnimationCount - 1];
    EXPECT_EQ(animation.kind, kBannerAnimationKind);
    EXPECT_EQ(animation.baseHeight, 16);
    ASSERT_NE(g_pLastPlacedSign, nullptr);
    EXPECT_EQ(g_pLastPlacedSign->GetType(), MapElementType::Banner);
    EXPECT_EQ(g_bLastPlacedSignType, 0x1C);
    // 112 + 32 = 144 = 18 * 8, the height of the banner's top.
    EXPECT_EQ(g_CommandPosition.z, 112 + 32);
}

TEST_F(BannerTest, ABannerMayStandOnAPathOneStepLower)
{
    // The path is at 12 while z still asks for 14. The banner's base remains 16, so it follows the
    // requested z and not the path's own height.
    PutPath(10, 10, 12, 0x01);
    EXPECT_EQ(Place(kCommandFlagApply, 0, 112), kPrice);
    EXPECT_EQ(Banners(10, 10).at(0).baseHeight, 16);
}

TEST_F(BannerTest, GhostBannersAreMarkedAsPreviews)
{
    PutPath(10, 10, 14, 0x01);
    // The free flag stops the booking but not the quote: the command still returns the full price.
    EXPECT_EQ(Place(kCommandFlagApply | kCommandFlagGhost | kCommandFlagFree), kPrice);
    EXPECT_EQ(g_iParkCash, 1000000); // free: nothing booked
    EXPECT_TRUE(Banners(10, 10).at(0).IsPreview());
}

TEST_F(BannerTest, PlacementRefusals)
{
    // Each row departs from a legal placement in one respect, so the expected error can be traced
    // to that one cause. "Not a path edge", for example, has only bit 1 set in the path's mask
    // while the banner asks for edge 0.
    struct Case {
        const char* name;
        uint8_t pathEdges;   // 0: no path
        int edge;
        int32_t x;
        uint8_t ownership;
        uint8_t paused;
        bool taken;          // a banner already on that edge
        bool tableFull;
        uint16_t error;
    };
    const Case cases[] = {
        {"no path", 0, 0, T(10), kOwnershipOwned, 0, false, false, kTextBannerNoPath},
        {"not a path edge", 0x02, 0, T(10), kOwnershipOwned, 0, false, false, kTextBannerNoPath},
        {"taken", 0x01, 0, T(10), kOwnershipOwned, 0, true, false, kTextBannerAlreadyHere},
        {"paused", 0x01, 0, T(10), kOwnershipOwned, 1, false, false, kTextLandGamePaused},
        {"not owned", 0x01, 0, T(10), 0, 0, false, false, kTextLandNotOwned},
        {"table full", 0x01, 0, T(10), kOwnershipOwned, 0, false, true, kTextIdNone},
        {"edge ring", 0x01, 0, 0, kOwnershipOwned, 0, false, false, kTextLandOffMap},
        {"beyond the map", 0x01, 0, T(149), kOwnershipOwned, 0, false, false, kTextLandOffMap},
    };
    for (const Case& c : cases) {
        Reset();
        const int tx = c.x / 32;
        if (c.pathEdges != 0)
            PutPath(tx, 10, 14, c.pathEdges);
        if (c.taken) {
            // Base 16 and clearance 18 are where a placement at z 112 would end up, so the two
            // banners compete for the same edge at the same height.
            MapElement* other = Put(T(tx), T(10), MapElementType::Banner, 16, 18);
            other->data[1] = static_cast<uint8_t>(c.edge);
        }
        if (c.tableFull)
            for (BannerRecord& banner : g_aBanners)
                banner.objectSlot = 1;
        Surface(tx, 10).data[3] = c.ownership;
        g_bGamePaused = c.paused;
        // Counted after the set-up, so the path and any banner put there beforehand are included.
        // A refused command must leave exactly this many elements.
        const size_t before = Run(T(tx), T(10)).size();
        EXPECT_EQ(Run(kCommandPlaceBanner, c.x, T(10), kCommandFlagApply, 112, 3, c.edge, 7), g_iMoneyFail) << c.name;
        EXPECT_EQ(g_uErrorMessageId, c.error) << c.name;
        EXPECT_EQ(Run(T(tx), T(10)).size(), before) << c.name;
    }
}

TEST_F(BannerTest, AFullTileStoreFailsThePlacementCleanly)
{
    g_bScreenMode = kScreenModeScenarioEditor;
    // Every slot in use: each tile a surface and footpaths at 16 and 18 with edge 0.
    FillStore([](int) { return 3; });
    ASSERT_EQ(SlotsInUse(), kMapElementStoreSlots);
    LogCapture log;
    // z 128 matches the footpath at 16 (16 * 8), so the placement has a path to stand on and fails
    // for want of a free element slot.
    EXPECT_EQ(Run(kCommandPlaceBanner, T(10), T(10), kCommandFlagApply, 128, 3, 0, 7), g_iMoneyFail);
    EXPECT_TRUE(log.Contains("element store full"));
    // The failure must not leave a banner record taken, or repeated attempts would use up the
    // table. The nesting count below must likewise return to zero after the failed command.
    EXPECT_EQ(g_aBanners[0].objectSlot, kBannerFree);
    EXPECT_EQ(Run(T(10), T(10)).size(), 3u);
    EXPECT_EQ(g_bCommandNesting, 0);
}

TEST_F(BannerTest, RemovingRefundsThreeQuartersOfThePrice)
{
    PutPath(10, 10, 14, 0x01);
    Place(kCommandFlagApply);
    g_aBanners[0].textId = 0x8003;
    const ParkMoney cash = g_iParkCash;
    // A refund is a negative cost: 250 * 3 / 4 = 750 / 4 = 187 after truncation. Removal takes the
    // banner's base height, 16, where placing takes z in the finer units. Without the apply flag
    // the banner stays.
    EXPECT_EQ(Run(kCommandRemoveBanner, T(10), T(10), 0, 16, 0), -(kPrice * 3 / 4));
    EXPECT_EQ(Banners(10, 10).size(), 1u);
    EXPECT_EQ(Run(kCommandRemoveBanner, T(10), T(10), kCommandFlagApply, 16, 0), -187);
    EXPECT_EQ(g_iParkCash, cash + 187);
    EXPECT_TRUE(Banners(10, 10).empty());
    EXPECT_EQ(g_aBanners[0].objectSlot, kBannerFree);
    // 16 * 8 + 16 = 144, the same height that placing reports.
    EXPECT_EQ(g_CommandPosition.z, 16 * 8 + 16);

    // Nothing there any more.
    EXPECT_EQ(Run(kCommandRemoveBanner, T(10), T(10), kCommandFlagApply, 16, 0), g_iMoneyFail);
}

TEST_F(BannerTest, GhostRemovalTakesOnlyPreviewsAndWorksWhilePaused)
{
    PutPath(10, 10, 14, 0x03);
    Place(kCommandFlagApply, 0);
    Place(kCommandFlagApply | kCommandFlagGhost, 1);
    g_bGamePaused = 1;
    constexpr GameCommandFlags kGhost = kCommandFlagApply | kCommandFlagGhost | kCommandFlagFree;
    // Edge 0 holds a real banner, so a ghost removal has to refuse it. The preview on edge 1 goes
    // even though the game is paused, while the ordinary removal afterwards is stopped by the
    // pause.
    EXPECT_EQ(Run(kCommandRemoveBanner, T(10), T(10), kGhost, 16, 0), g_iMoneyFail);
    EXPECT_EQ(Run(kCommandRemoveBanner, T(10), T(10), kGhost, 16, 1), -187);
    EXPECT_EQ(Run(kCommandRemoveBanner, T(10), T(10), kCommandFlagApply, 16, 0), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTextLandGamePaused);
    ASSERT_EQ(Banners(10, 10).size(), 1u);
    EXPECT_FALSE(Banners(10, 10)[0].IsPreview());
}

TEST_F(BannerTest, RemovalAbovePathStopsAtTheNextPath)
{
    MapElement* path = PutPath(10, 10, 14, 0x03);
    (void)path;
    Place(kCommandFlagApply, 0);
    Place(kCommandFlagApply, 1);
    // The tile now holds a path at 14 with two banners at 16, then a path at 20 with a banner at
    // 22. Clearing above the lower path must end at 20 and so spare the banner at 22.
    PutPath(10, 10, 20, 0x01);
    Put(T(10), T(10), MapElementType::Banner, 22, 24);
    ASSERT_EQ(Banners(10, 10).size(), 3u);

    // The tile's first element is the surface, so the next one is the lower path. The assert
    // checks that order before the pointer is used.
    MapElement* first = MapGetFirstElement(T(10), T(10)) + 1;
    ASSERT_EQ(first->GetType(), MapElementType::Footpath);
    BannersRemoveAbovePath(first, T(10), T(10));
    const std::vector<MapElement> left = Banners(10, 10);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].baseHeight, 22);
}

TEST_F(BannerTest, RemovalAbovePathEndsWhenTheBannersStay)
{
    PutPath(10, 10, 14, 0x03);
    Place(kCommandFlagApply, 0);
    Place(kCommandFlagApply, 1);
    g_bGamePaused = 1; // the removal command refuses
    // A refused removal leaves the same banner in place, so a loop that simply tried again would
    // never end. Returning at all is part of what is tested here.
    BannersRemoveAbovePath(MapGetFirstElement(T(10), T(10)) + 1, T(10), T(10));
    EXPECT_EQ(Banners(10, 10).size(), 2u);
}

TEST_F(BannerTest, ColourChangesOnlyWhenTheObjectAllowsIt)
{
    PutPath(10, 10, 14, 0x01);
    Place(kCommandFlagApply);
    // Surface, path, banner: the banner is the third element of the tile.
    MapElement* banner = MapGetFirstElement(T(10), T(10)) + 2;
    EXPECT_EQ(BannerSetColour(T(10), T(10), banner, 12), 1);
    EXPECT_EQ(g_aBanners[0].colour, 12);
    // Colour 255 is accepted with result 1 yet leaves the stored colour at 12. Only a null banner
    // gives 0 here.
    EXPECT_EQ(BannerSetColour(T(10), T(10), banner, 255), 1);
    EXPECT_EQ(g_aBanners[0].colour, 12);
    g_aBannerObjects[3].flags = 0;
    BannerSetColour(T(10), T(10), banner, 4);
    EXPECT_EQ(g_aBanners[0].colour, 12);
    EXPECT_EQ(BannerSetColour(T(10), T(10), nullptr, 4), 0);
}

TEST_F(BannerTest, AnimationLastsWhileTheBannerStands)
{
    PutPath(10, 10, 14, 0x01);
    Place(kCommandFlagApply);
    EXPECT_EQ(BannerAnimate(T(10), T(10), 16), 1);
    // The height must equal the banner's base of 16. Its clearance height, 18, does not count as a
    // match.
    EXPECT_EQ(BannerAnimate(T(10), T(10), 18), 0);
    Run(kCommandRemoveBanner, T(10), T(10), kCommandFlagApply, 16, 0);
    EXPECT_EQ(BannerAnimate(T(10), T(10), 16), 0);
}

TEST_F(BannerTest, ObjectChecks)
{
    EXPECT_TRUE(BannerObjectIsValid(g_aBannerObjects[3]));
    EXPECT_FALSE(BannerObjectIsValid(g_aBannerObjects[4]));
}

// ---- Painting ----------------------------------------------------------------------------------

class BannerPaintTest : public WorldPaintTest<BannerTest> {
protected:
    void SetUp() override
    {
        WorldPaintTest::SetUp();
        // All four edges are open, so one path carries both a real banner on edge 0 and a preview
        // on edge 1. Both end up at base 16, which is why the tests paint at height 128 = 16 * 8.
        PutPath(10, 10, 14, 0x0F);
        Place(kCommandFlagApply, 0, 112, 5);
        Place(kCommandFlagApply | kCommandFlagGhost, 1, 112, 5);
    }
    static const MapElement* BannerOnEdge(int edge)
    {
        // Returns the element in the map itself, not a copy. The highlight test relies on this, as
        // it stores the pointer and then paints the same element.
        return MapTileFind(T(10), T(10), [edge](const MapElement& element) {
            return element.GetType() == MapElementType::Banner && (element.data[1] & 3) == edge;
        });
    }
};

TEST_F(BannerPaintTest, BackAndFrontImagesWithTheTextFacingTheViewer)
{
    PaintRecorder recorder;
    PaintBanner(BannerOnEdge(0), 0, 128);
    const std::vector<std::string> lines = recorder.Lines();
    ASSERT_EQ(lines.size(), 3u);
    // The low part 0x7530 is 30000, the object's image base, and the front image is one higher.
    // Both images are drawn at 128 - 16 = 112, while the text is at 128 + 6 = 134 and hangs on
    // entry 1, the front image.
    EXPECT_EQ(lines[0], "AddImageWithBox 0x20287530 z112 off(0,0) len(1,1,22) box(1,2,114) kind12 parent-1");
    EXPECT_EQ(lines[1], "AddImageWithBox 0x20287531 z112 off(0,0) len(1,1,22) box(1,29,114) kind12 parent-1");
    const PaintCall& text = recorder.calls[2];
    EXPECT_EQ(text.op, PaintOp::AddImageAsChild);
    EXPECT_EQ(text.z, 134);
    EXPECT_NE(text.imageId, kImageScrollingSignTooFar);
    EXPECT_EQ(text.parent, 1);
}

TEST_F(BannerPaintTest, EdgeTurnsWithTheViewAndTheBackSideHasNoText)
{
    PaintRecorder recorder;
    PaintBanner(BannerOnEdge(0), 1, 128);
    const std::vector<PaintCall> images = recorder.Images();
    ASSERT_EQ(images.size(), 2u);
    // Each view direction has a pair of images, picked by edge plus rotation, modulo 4: (0 + 1) &
    // 3 = 1 gives 30000 + 2 * 1 = 30002.
    EXPECT_EQ(images[0].imageId & kImageIndexMask, 30002u);
    EXPECT_EQ(images[0].boxX, 2);
    EXPECT_EQ(images[0].boxY, 32);
    EXPECT_EQ(images[1].boxX, 29);
    EXPECT_EQ(images[1].boxY, 32);
}

TEST_F(BannerPaintTest, PreviewsUseTheGhostColourAndShowNoText)
{
    PaintRecorder recorder;
    PaintBanner(BannerOnEdge(1), 3, 128);
    const std::vector<PaintCall> images = recorder.Images();
    ASSERT_EQ(images.size(), 2u);
    // Edge 1 seen at rotation 3 wraps round, (1 + 3) & 3 = 0, so the first image is the base
    // itself. The ghost colour takes the place of the record's colour 5.
    EXPECT_EQ(images[0].imageId, (30000u + 0) | PaintGhostColour());
    EXPECT_EQ(images[0].kind, kInteractionBanner | kInteractionGhost);
}

TEST_F(BannerPaintTest, HighlightedBannersTakeTheHighlightColour)
{
    g_PaintHighlight.mode = 0x08;
    g_PaintHighlight.colour = 20;
    g_PaintHighlight.apElements[0] = BannerOnEdge(0);
    g_PaintHighlight.count = 1;
    PaintRecorder recorder;
    PaintBanner(BannerOnEdge(0), 2, 128);
    ASSERT_GE(recorder.calls.size(), 2u);
    // Edge 0 at rotation 2 gives 30000 + 2 * 2 = 30004.
    EXPECT_EQ(recorder.calls[0].imageId, (30004u) | PaintHighlightColourWord());
}

TEST_F(BannerPaintTest, NothingFarOutOrUnderTheFrontEnd)
{
    DrawTarget target = {};
    target.width = 64;
    target.height = 64;
    target.zoomShift = 2;
    g_pDrawTarget = &target;
    PaintRecorder recorder;
    PaintBanner(BannerOnEdge(0), 0, 128);
    EXPECT_TRUE(recorder.calls.empty());
    // The target is a local variable, so the global pointer is cleared before the test ends. It
    // also takes the zoom out of play, leaving the paint mode as the setting under test in the
    // second call.
    g_pDrawTarget = nullptr;
    g_bPaintMode = kPaintModeSuppressed;
    PaintBanner(BannerOnEdge(0), 0, 128);
    EXPECT_TRUE(recorder.calls.empty());
}

} // namespace
