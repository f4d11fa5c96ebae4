// Picking on a small rendered park: the land through the real terrain
// painter, and a footpath, a ride's track, a guest, a ghost, a banner on a
// path and a ride's exit through a test painter that draws an 8 x 8 block at
// the tile centre with the kind the real painters give them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "bench/hilly_park.h"
#include "core/base/config.h"
#include "core/park_state.h"
#include "core/view/projection.h"
#include "core/world/banner.h"
#include "core/world/entrances.h"
#include "core/world/picking.h"
#include "draw/paint_session.h"
#include "draw/palette.h"
#include "draw/sprite.h"
#include "draw/tile_paint.h"
#include "draw/viewport.h"
#include "tests/draw/sprite_map_fixture.h"
#include "tests/draw/pick_search.h"

namespace {

constexpr uint32_t kBlockImage = kSpritePreviewImageBase;   // a free id for the test's block
constexpr uint16_t kGuestIndex = 100;
constexpr uint8_t kRide = 5;
constexpr uint8_t kLand = 14;
constexpr uint8_t kBannerIndex = 12;
// Backing pixels of the test's sprite, 8 x 8 = 64 bytes. The sprite table keeps a bare pointer to
// them, so they must outlive every test that paints the block.
std::array<uint8_t, 64> s_aBlock;

// The test painter: land through the table, the rest as a block at the tile
// centre. Small scenery stands for a guest (the person painter's kind and entity).
void PaintBlocks(const MapElement* element, int direction, int height)
{
    uint8_t kind = 0;
    // The interaction record carries a plain pointer that may be an element or an entity, so the
    // const of the painter's argument is dropped here.
    void* thing = const_cast<MapElement*>(element);
    switch (element->GetType()) {
    case MapElementType::Surface:
        // Land returns early: the real painter deals with its own interaction, and the record
        // built below must not replace it.
        PaintElementThroughTable(element, direction, height);
        return;
    case MapElementType::Footpath: kind = kInteractionFootpath; break;
    case MapElementType::Track: kind = kInteractionRide; break;
    case MapElementType::Banner: kind = kInteractionBanner; break;
    case MapElementType::Entrance: kind = kInteractionEntrance; break;
    case MapElementType::SmallScenery:
        kind = kInteractionEntity;
        // Points at the entity and not at the element standing in for it, which is why a picked
        // guest comes back with isElement 0.
        thing = &g_aEntities[kGuestIndex];
        break;
    default: return;
    }
    // The ghost bit rides on top of the kind. A ghost track is still picked by the rides' mask as
    // kind 2, but it has no subject.
    if (element->IsPreview())
        kind |= kInteractionGhost;
    // The image call takes no interaction argument, so the record must be in the session before
    // the image is added. Swapping the two lines would tie the block to whatever was painted
    // before it.
    g_PaintSession.interaction = {kind, g_PaintSession.mapX, g_PaintSession.mapY, thing};
    // The block is lifted 8 units over the element's height; CentreOf adds the same 8, and the two
    // must change together.
    PaintAddImageWithBox(kBlockImage, static_cast<uint16_t>(height + 8), 16, 16, 1, 1, 1, 15, 15, height + 8);
}

// Sets up an 8 x 8 park of flat land with one thing on each chosen tile: path (2,2), track (4,2),
// guest (2,4), ghost track (4,4), path with banner (6,2), ride exit (6,4). Tile (6,6) stays bare
// for the land tests. Global state that is borrowed here is put back in TearDown.
class PickingTest : public SpriteMapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        m_savedImage = g_aSpriteElements[kBlockImage];
        s_aBlock.fill(PaletteRampIndex(3, 3));
        // Offsets of -4 centre the block on its draw point, so it covers -4 to 3 on both axes. The
        // pixel distances in the touch and land tests count from these edges.
        g_aSpriteElements[kBlockImage] = {s_aBlock.data(), 8, 8, -4, -4, kSpriteFlagRaw, 0};
        g_pfnPaintElement = PaintBlocks;
        m_savedTouch = ConfigGetTouchScreenUI();
        // Touch is the default for these tests, which lets a pick search outward from its point.
        // The mouse checks switch it off themselves.
        ConfigSetTouchScreenUI(true);
        m_savedMapUnits = g_uMapSizeUnits;
        g_uMapSize = 8;
        // One tile short of the full width: 7 * 32 = 224, not 256. The clamping test depends on
        // this, with tiles 1 to 6 as its allowed range.
        g_uMapSizeUnits = 7 * 32;
        MapElement path = MakeElement(MapElementType::Footpath, kLand);
        MapElement track = MakeElement(MapElementType::Track, kLand);
        track.track.rideIndex = kRide;
        MapElement guest = MakeElement(MapElementType::SmallScenery, kLand);
        MapElement ghost = MakeElement(MapElementType::Track, kLand);
        ghost.SetPreview(true);
        MapElement banner = MakeElement(MapElementType::Banner, kLand);
        banner.data[0] = kBannerIndex;
        MapElement rideExit = MakeElement(MapElementType::Entrance, kLand);
        rideExit.data[0] = kEntranceKindExit;
        rideExit.data[3] = kRide;
        std::vector<TileRun> tiles;
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++) {
                // Land always comes first in the run, so the things on a tile follow it at index 1
                // and up.
                TileRun run = {x, y, {MakeSurface(kLand, 0x20)}};
                if (x == 2 && y == 2)
                    run.elements.push_back(path);
                if (x == 4 && y == 2)
                    run.elements.push_back(track);
                if (x == 2 && y == 4)
                    run.elements.push_back(guest);
                if (x == 4 && y == 4)
                    run.elements.push_back(ghost);
                // Path and banner paint their blocks on the same spot, the banner after the path.
                // A mask with both bits yields the banner, while the footpath bit alone still
                // yields the path beneath.
                if (x == 6 && y == 2) {
                    run.elements.push_back(path);
                    run.elements.push_back(banner);
                }
                if (x == 6 && y == 4)
                    run.elements.push_back(rideExit);
                tiles.push_back(run);
            }
        SetTiles(tiles);
        Entity& e = g_aEntities[kGuestIndex];
        m_savedEntity = e;
        e.type = static_cast<uint8_t>(EntityType::Person);
        e.index = kGuestIndex;
        e.x = 2 * 32 + 16;
        e.y = 4 * 32 + 16;
        e.z = kLand * 8;
        // Only the rectangle, zoom and rotation of this view matter to the tests, so it has no
        // pixel buffer: 512 x 384 from (-256, -64), unzoomed.
        m_view.target = {nullptr, -256, -64, 512, 384, 0, 0};
        m_view.rotation = 0;
    }
    void TearDown() override
    {
        g_aEntities[kGuestIndex] = m_savedEntity;
        g_uMapSizeUnits = m_savedMapUnits;
        g_aSpriteElements[kBlockImage] = m_savedImage;
        // The hook is global; left alone, it would make later tests draw blocks in place of the
        // real elements.
        g_pfnPaintElement = PaintElementThroughTable;
        ConfigSetTouchScreenUI(m_savedTouch);
        PaintSessionReset();
        MapFixture::TearDown();
    }
    // The view pixel that shows the tile centre's block.
    std::pair<int32_t, int32_t> CentreOf(int tileX, int tileY) const
    {
        // Projects the tile's middle at 14 * 8 + 8 = 120, the height of the block and not of the
        // land. Tile (2, 4) starts from map point (80, 144, 120).
        int32_t sx = 0, sy = 0;
        MapToViewScreen(&m_view, 0, tileX * 32 + 16, tileY * 32 + 16, kLand * 8 + 8, &sx, &sy);
        return {sx, sy};
    }
    PickResult Pick(std::pair<int32_t, int32_t> at, uint32_t mask, int dx = 0, int dy = 0)
    {
        // Goes straight to MapPick with no view flags, so the viewport layer is left out;
        // ViewPickAt has its own test. dx and dy move the point in view pixels away from the
        // block's centre.
        PickResult result;
        MapPick(&m_view, 0, 0, at.first + dx, at.second + dy, mask, &result);
        return result;
    }

    ViewportView m_view = {};
    SpriteElement m_savedImage = {};
    Entity m_savedEntity = {};
    bool m_savedTouch = false;
    uint16_t m_savedMapUnits = 0;
};

} // namespace

TEST(PickOffsets, NearAndWideTablesRunOutwardWithoutRepeats)
{
    const PickOffset* near = PickOffsetTable(kPickOffsetsNear);
    const PickOffset* wide = PickOffsetTable(kPickOffsetsWide);
    EXPECT_EQ(PickOffsetTable(kPickOffsetsSingle)[0].dx, 0);
    std::set<std::pair<int, int>> seen;
    // Advances only past the near entries, so the outward order is checked from the first wide
    // entry on. The near part is only held to equal the near table.
    int lastRing = 0;
    for (int i = 0; i < kPickOffsetsWide; i++) {
        if (i < kPickOffsetsNear) {
            EXPECT_EQ(wide[i].dx, near[i].dx);
            EXPECT_EQ(wide[i].dy, near[i].dy);
        }
        EXPECT_TRUE(seen.insert({wide[i].dx, wide[i].dy}).second) << i;
        // A ring is the distance rounded to the nearest whole pixel: (3, 3) is 4.24 away and
        // belongs to ring 4, (5, 5) is 7.07 away and still counts as ring 7.
        const int ring = static_cast<int>(std::lround(std::sqrt(wide[i].dx * wide[i].dx + wide[i].dy * wide[i].dy)));
        EXPECT_LE(ring, 7);
        if (i >= kPickOffsetsNear) {
            EXPECT_GE(ring, lastRing) << i;
            lastRing = ring;
        }
    }
    EXPECT_EQ(wide[kPickOffsetsNear].dx, 4);   // ring 4 starts at its +x point
    EXPECT_EQ(wide[kPickOffsetsNear].dy, 0);
}

TEST_F(PickingTest, KnownScreenPointsGiveTheirThings)
{
    struct Case {
        int tileX, tileY;
        uint32_t mask;
        int32_t kind;
        int32_t subject;
        uint8_t isElement;
    };
    // A subject code holds the number above the low byte and the subject's kind in it: ride 5
    // gives 5 << 8 = 1280, or'ed with kSubjectRide.
    const Case cases[] = {
        {6, 6, kPickMaskTerrain, 0, kSubjectMap, 1},
        {2, 2, kPickMaskFootpath, 5, kSubjectFootpath, 1},
        {4, 2, kPickMaskRide, 2, kRide << 8 | kSubjectRide, 1},
        {2, 4, kPickMaskEntity, 1, kGuestIndex << 8 | kSubjectPerson, 0},
        {4, 4, kPickMaskRide, 2, kSubjectNone, 1},   // a ghost: its kind alone
    };
    for (const Case& c : cases) {
        const PickResult r = Pick(CentreOf(c.tileX, c.tileY), c.mask);
        EXPECT_EQ(r.state, 1) << c.tileX << "," << c.tileY;
        EXPECT_EQ(r.kind, c.kind) << c.tileX << "," << c.tileY;
        EXPECT_EQ(r.subjectCode, c.subject) << c.tileX << "," << c.tileY;
        EXPECT_EQ(r.isElement, c.isElement) << c.tileX << "," << c.tileY;
        // x and y are the tile's corner, for the guest too: it stands at x 80 but the pick reports
        // 64.
        EXPECT_EQ(r.x, c.tileX * 32) << c.tileX << "," << c.tileY;
        EXPECT_EQ(r.y, c.tileY * 32) << c.tileX << "," << c.tileY;
    }
    // Height comes from the guest itself, 14 * 8 = 112, not from the block drawn 8 higher.
    EXPECT_EQ(Pick(CentreOf(2, 4), kPickMaskEntity).z, kLand * 8);
    // Bare land under a mask that takes only rides is a miss, and a miss is state -1.
    EXPECT_EQ(Pick(CentreOf(6, 6), kPickMaskRide).state, -1);
}

TEST_F(PickingTest, EachMaskTakesItsKindsThroughTheViewPick)
{
    // The masks the callers pass: the park's tap and the pointer's hover
    // (0x800 adds the land unless the view is underground), the magnifier,
    // the scenery tool's removal and the colour painter.
    constexpr uint32_t kTap = 0x2800 | kPickMaskThings;
    // The tap's bits with 0x40000 added. Both hold 0x800 for the land and 0x2000, which lets a
    // thing nearby win over land found first.
    constexpr uint32_t kHover = 0x42800 | kPickMaskThings;
    constexpr int32_t kBannerCode = kBannerIndex << 8 | kSubjectBanner;
    constexpr int32_t kRideCode = kRide << 8 | kSubjectRide;
    struct Case {
        int tileX, tileY;
        uint32_t mask;
        uint16_t viewFlags;
        int32_t kind;      // 255: nothing picked
        int32_t subject;
    };
    // Kinds are written as numbers to pin the values callers see. The exit reports -1 instead of
    // the kind it was painted with, yet its subject is the ride it belongs to.
    const Case cases[] = {
        // The banner on a path.
        {6, 2, kPickMaskBanner, 0, 10, kBannerCode},
        {6, 2, kPickMaskFootpath, 0, 5, kSubjectFootpath},
        {6, 2, kPickMaskFootpath | kPickMaskBanner, 0, 10, kBannerCode},
        {6, 2, kTap, 0, 10, kBannerCode},
        {6, 2, kTap, kViewFlagUnderground, 10, kBannerCode},
        {6, 2, kHover, 0, 10, kBannerCode},
        {6, 2, 2047, 0, 10, kBannerCode},
        {6, 2, 0x770, 0, 10, kBannerCode},
        {6, 2, 0x710, 0, 10, kBannerCode},
        {6, 2, kPickMaskToggleUnderground, 0, 0, kSubjectMap},
        {6, 2, kPickMaskToggleUnderground, kViewFlagUnderground, 255, kSubjectNone},
        {6, 2, kPickMaskRide, 0, 255, kSubjectNone},
        // A ride's exit answers to the rides' bit, not the banners'.
        {6, 4, kPickMaskRide, 0, -1, kRideCode},
        {6, 4, kTap, 0, -1, kRideCode},
        {6, 4, kPickMaskBanner, 0, 255, kSubjectNone},
        {6, 4, 0x710, 0, 255, kSubjectNone},
        // The other kinds as before.
        {4, 2, kTap, 0, 2, kRideCode},
        {4, 2, kHover, 0, 2, kRideCode},
        {2, 4, kTap, 0, 1, kGuestIndex << 8 | kSubjectPerson},
        {2, 2, kTap, 0, 5, kSubjectFootpath},
        {6, 6, kTap, 0, 0, kSubjectMap},
        {6, 6, kHover, 0, 0, kSubjectMap},
        {6, 6, kTap, kViewFlagUnderground, 255, kSubjectNone},
    };
    for (const Case& c : cases) {
        const auto at = CentreOf(c.tileX, c.tileY);
        PickResult r;
        // Takes the view flags into account, unlike the Pick helper: the same mask on the same
        // pixel can give land in the normal view and nothing underground.
        ViewPickAt(&m_view, 0, c.viewFlags, at.first, at.second, c.mask, &r);
        const std::string where = std::to_string(c.tileX) + "," + std::to_string(c.tileY) + " mask " +
                                  std::to_string(c.mask) + " flags " + std::to_string(c.viewFlags);
        EXPECT_EQ(r.kind, c.kind) << where;
        EXPECT_EQ(r.subjectCode, c.subject) << where;
    }
}

TEST_F(PickingTest, ATouchBesideAGuestStillPicksItButAMouseDoesNot)
{
    // The block reaches 4 pixels out; 9 pixels away only the wide table reaches it.
    EXPECT_EQ(Pick(CentreOf(2, 4), kPickMaskEntity, 9, 0).subjectKind, kSubjectPerson);
    // Two pixels off on both axes is still inside the block, which reaches 3 to the right and
    // down, so the first point already hits.
    EXPECT_EQ(Pick(CentreOf(2, 4), kPickMaskEntity, 2, 2).subjectKind, kSubjectPerson);
    // No need to switch this back here, as TearDown restores the saved setting.
    ConfigSetTouchScreenUI(false);
    // The block's last column is 3 pixels right of the centre, so a point 5 to the right misses
    // it, and the exact bit allows no search around it.
    EXPECT_EQ(Pick(CentreOf(2, 4), kPickMaskEntity | kPickMaskExact, 5, 0).state, -1);
    EXPECT_EQ(Pick(CentreOf(2, 4), kPickMaskEntity | kPickMaskExact, 0, 0).subjectKind, kSubjectPerson);
}

TEST_F(PickingTest, ThingsOnTheLandWinOverTheLand)
{
    // 6 pixels beside the path the first pixel shows land.
    EXPECT_EQ(Pick(CentreOf(2, 2), kPickMaskTerrain | kPickMaskFootpath, 6, 0).subjectKind, kSubjectMap);
    // The extra 0x2000 keeps the search going after land is found. From 6 pixels out, a step of 3
    // back reaches the block's last column and the path replaces the land.
    EXPECT_EQ(Pick(CentreOf(2, 2), kPickMaskTerrain | kPickMaskFootpath | 0x2000, 6, 0).subjectKind,
              kSubjectFootpath);
    // With nothing else near, the land found first stays the pick.
    EXPECT_EQ(Pick(CentreOf(6, 6), kPickMaskTerrain | kPickMaskFootpath | 0x2000).subjectKind, kSubjectMap);
}

TEST_F(PickingTest, TheSearchAnswersAsEveryPointInTurnWould)
{
    // Around each thing, on the land between them and off the map's edge,
    // the underground view included.
    for (const uint16_t viewFlags : {uint16_t{0}, static_cast<uint16_t>(kViewFlagUnderground)})
        for (const uint32_t mask : {kSearchMasks[0], kSearchMasks[3], kSearchMasks[4], kSearchMasks[5]})
            for (int tileY = 2; tileY <= 6; tileY += 2)
                for (int tileX = 0; tileX <= 7; tileX += 2)
                    for (int d = -14; d <= 14; d += 9) {
                        // d runs through -14, -5, 4 and 13, and d / 2 truncates toward zero to -7,
                        // -2, 2 and 6, so the points fall on a slant across each tile centre, both
                        // on and off the block.
                        const auto at = CentreOf(tileX, tileY);
                        // An empty string means the search and the point-by-point answer agree;
                        // otherwise the text says where they part.
                        const std::string differs =
                            SearchDiffers(m_view, viewFlags, at.first + d, at.second + d / 2, mask);
                        EXPECT_TRUE(differs.empty()) << differs;
                    }
}

TEST_F(PickingTest, ClassifyingElementsBySubject)
{
    MapElement entrance = MakeElement(MapElementType::Entrance, kLand);
    entrance.data[0] = kEntranceKindPark;
    entrance.data[1] = 1;                  // the side at direction - 1
    entrance.SetDirection(1);
    MapElement rideExit = MakeElement(MapElementType::Entrance, kLand);
    rideExit.data[0] = kEntranceKindExit;
    rideExit.data[3] = kRide;
    MapElement banner = MakeElement(MapElementType::Banner, kLand);
    banner.data[0] = 12;
    // Gives tile (5, 5) two things above its land, exit at index 1 and banner at index 2. The
    // pointer arithmetic below relies on that order.
    SetTiles({{3, 3, {MakeSurface(kLand), entrance}}, {5, 5, {MakeSurface(kLand), rideExit, banner}}});
    // Classifying needs the element that lies in the map, not the local it was copied from: a
    // pointer from elsewhere picks nothing, as the last check shows.
    MapElement* onMap = MapGetFirstElement(96, 96) + 1;
    PaintInteraction picked = {kInteractionParkEntrance, 96, 96, onMap};
    PickResult r;
    PickClassify(&picked, &r, false);
    EXPECT_EQ(r.subjectCode, kSubjectParkEntrance);
    // The side at direction - 1 of an entrance facing 1: the middle lies a step toward direction 2.
    EXPECT_EQ(r.x, 96 + kMapDirectionStepX[2] + 16);
    EXPECT_EQ(r.y, 96 + kMapDirectionStepY[2] + 16);
    EXPECT_EQ(r.kind, 7);

    // 160 is tile 5 in map units. No painting happens in this test; the interaction is filled in
    // by hand as a painter would leave it.
    picked = {kInteractionEntrance, 160, 160, MapGetFirstElement(160, 160) + 1};
    PickClassify(&picked, &r, false);
    EXPECT_EQ(r.subjectCode, kRide << 8 | kSubjectRide);
    EXPECT_EQ(r.kind, -1);
    picked = {kInteractionBanner, 160, 160, MapGetFirstElement(160, 160) + 2};
    PickClassify(&picked, &r, false);
    EXPECT_EQ(r.subjectCode, 12 << 8 | kSubjectBanner);
    EXPECT_EQ(r.kind, 10);
    // The classified place is the tile's centre, 160 + 16.
    EXPECT_EQ(r.x, 176);

    // The banner just placed is found by its subject alone.
    g_pLastPlacedSign = MapGetFirstElement(160, 160) + 2;
    ASSERT_TRUE(SubjectLocate(kSubjectSign, 0xFFFF, &r));
    // State 2 marks a subject located without a screen point; a pick from the screen gives 1.
    EXPECT_EQ(r.state, 2);
    EXPECT_EQ(r.subjectCode, 12 << 8 | kSubjectBanner);
    EXPECT_EQ(r.x, 176);
    // Clearing the pointer makes the same lookup fail, and keeps it from pointing into tiles that
    // later tests replace.
    g_pLastPlacedSign = nullptr;
    EXPECT_FALSE(SubjectLocate(kSubjectSign, 0xFFFF, &r));

    // The park is found by its entrance, which the table holds at its
    // height in world units: here on land 14 steps up, z 112.
    ParkEntranceTable& entrances = g_ParkState.park.parkEntrances;
    // The table is part of the global park state. The checks up to the restore are EXPECTs, so a
    // failure does not skip putting it back.
    const ParkEntranceTable kept = entrances;
    entrances.x[0] = 96;
    entrances.y[0] = 96;
    entrances.z[0] = kLand * 8;
    EXPECT_TRUE(SubjectLocate(kSubjectParkEntrance, 0, &r));
    EXPECT_EQ(r.state, 2);
    EXPECT_EQ(r.subjectCode, kSubjectParkEntrance);
    // 14 is the height in land steps where 112 in world units is wanted, so no entrance matches
    // and the lookup must fail.
    entrances.z[0] = kLand;   // another height: no entrance there
    EXPECT_FALSE(SubjectLocate(kSubjectParkEntrance, 0, &r));
    entrances = kept;

    // A pointer that is neither an element nor an entity picks nothing.
    int stray = 0;
    picked = {kInteractionRide, 0, 0, &stray};
    PickClassify(&picked, &r, false);
    EXPECT_EQ(r.state, -1);
}

TEST_F(PickingTest, ToolPositionFindsTheLandPoint)
{
    int32_t x = 0, y = 0, z = 0;
    // Both flags start true, so the false expected for path proves that the call wrote it.
    bool water = true, path = true;
    const auto at = CentreOf(6, 6);
    ASSERT_TRUE(PickToolPosition(&m_view, 0, 0, at.first, at.second, &x, &y, &z, &water, &path, false));
    // The result is the tile's corner, 192, although the point aimed at its centre, 208.
    EXPECT_EQ(x, 6 * 32);
    EXPECT_EQ(y, 6 * 32);
    EXPECT_EQ(z, kLand * 8);
    EXPECT_FALSE(path);
}

TEST_F(PickingTest, SelectionRectangleIsClampedToTheMap)
{
    // Corners are given in tiles and stored in map units. The 0 is raised to tile 1 (32) and the 9
    // lowered to tile 6 (192), which leaves the outer border out; 6 and 4 are in range and stay.
    SelectionSetRectangle(0, 6, 4, 9);
    EXPECT_EQ(g_ToolSelection.x1, 32);
    EXPECT_EQ(g_ToolSelection.y1, 6 * 32);
    EXPECT_EQ(g_ToolSelection.x2, 4 * 32);
    EXPECT_EQ(g_ToolSelection.y2, 6 * 32);
    EXPECT_NE(g_uToolSelectionFlags & kToolSelectionShown, 0);
    SelectionEnd();
    EXPECT_EQ(g_uToolSelectionFlags & kToolSelectionShown, 0);

    int32_t cx = 0, cy = 0, cz = 0;
    // Returns 0 for a point that needed no change, and leaves it as it was: 100 is not moved to
    // its tile's centre.
    EXPECT_EQ(MapClampPoint(100, 100, &cx, &cy, &cz), 0);
    EXPECT_EQ(cx, 100);
    // A point outside returns 1 and lands on the centre of the nearest allowed tile: x 5 goes to
    // tile 1 at 48, y 900 to tile 6 at 208.
    EXPECT_EQ(MapClampPoint(5, 900, &cx, &cy, &cz), 1);
    EXPECT_EQ(cx, 32 + 16);
    EXPECT_EQ(cy, 6 * 32 + 16);
    EXPECT_EQ(cz, kLand * 8);
    TileCentre(3, 4, &cx, &cy, &cz);
    EXPECT_EQ(cx, 3 * 32 + 16);
    EXPECT_EQ(cz, kLand * 8);
    // Tile 9 is beyond the 8 x 8 map, so x comes back as 0 and not as a centre.
    TileCentre(9, 4, &cx, &cy, &cz);
    EXPECT_EQ(cx, 0);
}

TEST_F(PickingTest, SpriteRenderedIntoACallersBuffer)
{
    std::array<uint8_t, 16 * 16> buffer;
    // Filled with 7 so that the zeros checked below can only come from the call's own clearing.
    buffer.fill(7);
    int32_t w = 0, h = 0;
    SpriteRenderToBuffer(kBlockImage, 0, buffer.data(), 16, 16, true, 8, 8, false, &w, &h, false);
    // Width and height are the sprite's own, not those of the 16 x 16 buffer.
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 8);
    EXPECT_EQ(buffer[0], 0);                        // cleared
    EXPECT_EQ(buffer[4 * 16 + 4], s_aBlock[0]);     // offsets (-4, -4) from (8, 8)
    // The block covers 4 to 11 on both axes, so (12, 12) is the first pixel past its corner.
    EXPECT_EQ(buffer[12 * 16 + 12], 0);
}

namespace {

// The busy hilly park through the real painters: its land, lakes and litter
// (no objects are loaded for its paths and scenery, which paint nothing here).
class HillyParkPickingTest : public SpriteMapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        // Saved before the park is built, so TearDown restores the size that was there before.
        m_savedMapUnits = g_uMapSizeUnits;
        hilly_park::Build(true);
    }
    void TearDown() override
    {
        // Drops the park's entities along with any litter a test created, so tests need not free
        // their own.
        EntityPoolReset();
        g_uMapSizeUnits = m_savedMapUnits;
        PaintSessionReset();
        MapFixture::TearDown();
    }
    // A 640 x 360 view centred on the map point at a zoom shift and rotation.
    static ViewportView ViewOn(int32_t x, int32_t y, int32_t z, int zoom, int rotation)
    {
        int32_t cx = 0, cy = 0;
        ViewMapToScreen(x, y, z, &cx, &cy, rotation);
        // One screen pixel spans 1 << zoom view units, 8 at zoom 3, so the view's extent grows
        // with the zoom while the screen stays 640 x 360.
        const int32_t units = 1 << zoom;
        // The mask with -units rounds the corner down to a whole screen pixel, negatives included:
        // at zoom 2, -279 becomes -280. The map point therefore shows at about screen pixel (320,
        // 180).
        return {{nullptr, (cx - 320 * units) & -units, (cy - 180 * units) & -units, 640 * units, 360 * units, 0,
                 static_cast<uint8_t>(zoom)},
                static_cast<uint8_t>(rotation)};
    }
    uint16_t m_savedMapUnits = 0;
};

// By a lake's shore, litter on the paths about.
constexpr int32_t kShoreX = 124 * 32 + 16, kShoreY = 132 * 32 + 16;
// A dry hill: no lake within 12 tiles.
constexpr int32_t kHillX = 155 * 32 + 16, kHillY = 132 * 32 + 16;

} // namespace

TEST_F(HillyParkPickingTest, TheSearchAnswersAsEveryPointInTurnWould)
{
    for (const auto& [mapX, mapY] : {std::pair{kShoreX, kShoreY}, std::pair{kHillX, kHillY}})
        for (int zoom = 0; zoom < 4; zoom++)
            for (int rotation = 0; rotation < 4; rotation++) {
                // Centring on the land's own height keeps the chosen spot in the middle of the
                // view however high the ground is there.
                const MapElement* surface = MapGetSurfaceElement(mapX, mapY);
                ASSERT_NE(surface, nullptr);
                const ViewportView view = ViewOn(mapX, mapY, surface->BaseZ(), zoom, rotation);
                for (const uint32_t mask : {kSearchMasks[0], kSearchMasks[2]})
                    for (int32_t y = 160; y <= 200; y += 40)
                        for (int32_t x = 300 + 7 * rotation; x <= 340; x += 40) {
                            // The start of x shifts with the rotation: 300 and 340 for rotation 0,
                            // then only 307, 314 and 321, as a further step of 40 would pass 340.
                            const std::string differs = SearchDiffers(view, 0, x, y, mask);
                            EXPECT_TRUE(differs.empty()) << differs;
                        }
            }
}

TEST_F(HillyParkPickingTest, ThePickUnderAStillPointerFollowsTheParkAndTheView)
{
    // Open land: a piece of litter stands in for anything that moves.
    hilly_park::Build(false);
    // Fetched after the park was built anew, since SetUp's busy park has been replaced.
    const MapElement* surface = MapGetSurfaceElement(kHillX, kHillY);
    ASSERT_NE(surface, nullptr);
    ViewportView view = ViewOn(kHillX, kHillY, surface->BaseZ(), 0, 0);
    constexpr int32_t kPointerX = 320, kPointerY = 180;
    // Captures the view by reference, so later shifts of its corner count in the next pick. The
    // result is copied out, and a miss becomes an empty record.
    const auto pick = [&] {
        const PaintInteraction* picked = MapPick(&view, 0, 0, kPointerX, kPointerY, kSearchMasks[0], nullptr);
        return picked != nullptr ? *picked : PaintInteraction{};
    };
    const PaintInteraction land = pick();
    // Must hold before going on: the thing picked here is later cast to a surface element and
    // written to.
    ASSERT_EQ(land.kind, kInteractionTerrain);

    Entity* litter = EntityCreate(0);
    ASSERT_NE(litter, nullptr);
    EntityMoveToList(litter, EntityList::Litter);
    litter->type = static_cast<uint8_t>(EntityType::Litter);
    litter->kind = 0;
    litter->halfWidth = 6;
    litter->extentAbove = 6;
    litter->extentBelow = 3;
    // The extents are set before this move, so that the litter is placed with its full size.
    EntityMoveTo(litter, kHillX, kHillY, surface->BaseZ());
    // Pointer and view are the same as for the land pick; only the park changed. An answer kept
    // from the previous pick would fail here.
    EXPECT_EQ(pick().pThing, litter) << "the litter walked in under the pointer";
    EntityMoveTo(litter, kHillX + 96, kHillY, surface->BaseZ());
    EXPECT_EQ(pick().kind, kInteractionTerrain) << "and out again";

    view.target.x += 64;
    const PaintInteraction moved = pick();
    EXPECT_EQ(moved.kind, kInteractionTerrain);
    // Sideways movement on the screen shows in the difference of the map axes, so that is compared
    // rather than either coordinate alone.
    EXPECT_NE(moved.mapX - moved.mapY, land.mapX - land.mapY) << "the view moved two tiles across";
    // Puts the view back so that the tile first picked is under the pointer again.
    view.target.x -= 64;

    MapElement* tile = static_cast<MapElement*>(land.pThing);
    // The low five bits hold the water level in steps of two land heights; the upper three are
    // kept. Land at height 14 would get 14 / 2 + 2 = 9, which is height 18 and so above the
    // ground.
    tile->data[1] = static_cast<uint8_t>((tile->data[1] & ~0x1F) | (tile->baseHeight / 2 + 2));
    const PaintInteraction water = pick();
    EXPECT_EQ(water.kind, kInteractionWater) << "a lake filled the tile";
    // Water and land share one surface element, so the pointer stays the same and only the kind
    // changes.
    EXPECT_EQ(water.pThing, tile);
}

TEST_F(HillyParkPickingTest, AThingWhoseImageOutgrowsItsRectangleIsFoundAsEveryPointFindsIt)
{
    // The pixel picks take entities within a reach of their rectangles: a
    // piece of litter whose rectangle is its point alone is still drawn whole.
    hilly_park::Build(false);
    const MapElement* surface = MapGetSurfaceElement(kHillX, kHillY);
    ASSERT_NE(surface, nullptr);
    const ViewportView view = ViewOn(kHillX, kHillY, surface->BaseZ(), 0, 0);
    Entity* litter = EntityCreate(0);
    ASSERT_NE(litter, nullptr);
    EntityMoveToList(litter, EntityList::Litter);
    litter->type = static_cast<uint8_t>(EntityType::Litter);
    litter->kind = 0;
    // With all extents zero the rectangle shrinks to a point, while the image keeps its size. A
    // search that trusted the rectangle alone would miss the pixels around it.
    litter->halfWidth = 0;
    litter->extentAbove = 0;
    litter->extentBelow = 0;
    EntityMoveTo(litter, kHillX, kHillY, surface->BaseZ());
    for (int d = -16; d <= 16; d++)
        for (const auto& [x, y] : {std::pair{320 + d, 180}, std::pair{320, 180 + d}}) {
            // The points form a cross through the litter, 33 along each arm, and so pass from bare
            // land over the image and out again.
            const std::string differs = SearchDiffers(view, 0, x, y, kSearchMasks[0]);
            EXPECT_TRUE(differs.empty()) << differs;
        }
}
