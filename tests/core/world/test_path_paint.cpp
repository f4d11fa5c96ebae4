// The footpath and entrance painters, checked by their recorded calls on tile (10, 10).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/people/staff.h"
#include "core/rides/ride_record.h"
#include "core/world/entrances.h"
#include "core/world/paths.h"
#include "draw/element_paint.h"
#include "draw/paint_recorder.h"
#include "draw/supports.h"
#include "draw/tile_paint.h"
#include "tests/core/world_fixture.h"

namespace {

// Paints single paths and entrances on tile (10, 10) and checks the calls a PaintRecorder
// collected, along with the support slots the painters leave behind. The fixture sets up two path
// objects, one addition and level support slots, and each test then puts an element on the tile
// and calls its painter with a direction and a height. The recorder has to exist before the
// painter runs. Expected images are offsets from the bases below, so a test can tell surface,
// railing, banner and support pieces apart by range.
constexpr uint32_t kBase = 40000;
constexpr uint32_t kSecond = kBase + kPathSecondImageOffset;
constexpr uint32_t kAddition = 42000;

class PathPaintTest : public WorldPaintTest<OwnedWorldTest> {
protected:
    void SetUp() override
    {
        WorldPaintTest::SetUp();
        std::memset(g_aPathObjects, 0, sizeof g_aPathObjects);
        std::memset(g_aPathAdditionObjects, 0, sizeof g_aPathAdditionObjects);
        // Slots 0 and 1 share the same images and differ in their supports, boxes against poles,
        // so a test changes the support kind just by choosing the slot.
        g_aPathObjects[0] = {true, 3600, kBase, kSecond, kPathObjectSupportBoxes, 0, 1};
        g_aPathObjects[1] = {true, 3601, kBase, kSecond, kPathObjectSupportPoles, kPathObjectFlagPoleFeet, 1};
        g_aPathAdditionObjects[0] = {true, 3700, kAddition, 0, 0, 150, 255};
        g_uPaintTileFlags = kPaintTileSurfacePainted;
        g_PaintSession.viewFlags = 0;
        // Every slot starts at 112, which is base height 14 times 8, the level of the flat land.
        for (SupportHeightSlot& slot : g_aSupportSlots)
            slot = {112, kSupportSlopeFlat, 0};
        g_aSupportSlots[kSupportSlotGeneral].flags = kSupportFlagSurface;
    }

    // A path on tile (10, 10); the land lies at base 14.
    static MapElement* Path(int base, uint8_t edges, uint8_t slot = 0, bool queue = false, uint8_t slope = 0)
    {
        MapElement* path = Put(T(10), T(10), MapElementType::Footpath, base, base + 4);
        path->typeAndDirection = static_cast<uint8_t>(1 << 2 | (queue ? kPathFlagQueue : 0));
        path->data[0] = static_cast<uint8_t>(slot << 4 | slope);
        path->data[1] = 0;
        path->data[2] = edges;
        path->data[3] = 255;
        return path;
    }
    // Compares only the low 19 bits, since colour bits are packed above the image number. Both
    // ends of the range count, and the images keep the order in which they were painted.
    static std::vector<uint32_t> ImagesIn(const PaintRecorder& recorder, uint32_t first, uint32_t last)
    {
        std::vector<uint32_t> images;
        for (const PaintCall& call : recorder.Images())
            if ((call.imageId & 0x7FFFF) >= first && (call.imageId & 0x7FFFF) <= last)
                images.push_back(call.imageId & 0x7FFFF);
        return images;
    }
};

TEST_F(PathPaintTest, SurfaceImageByEdgesCornersAndSlope)
{
    struct Case {
        uint8_t edgesAndCorners;
        bool queue;
        uint8_t slope;
        int rotation;
        uint32_t offset;
    };
    // Edge bits turn with the view: 0x01 at rotation 1 becomes 0x02, so offset 2. A slope takes 16
    // plus its turned direction: direction 2 at rotation 3 gives (2 + 3) & 3 = 1, so 17. Queues
    // use the same layout 51 images further on.
    const Case cases[] = {
        {0x00, false, 0, 0, 0},       {0x05, false, 0, 0, 5},  {0x0F, false, 0, 0, 15},
        {0xFF, false, 0, 0, 50},      {0x13, false, 0, 0, 20}, {0x03, true, 0, 0, 3 + 51},
        {0x01, false, 0, 1, 2},       {0x00, false, 4 | 2, 0, 18}, {0x00, true, 4 | 2, 3, 17 + 51},
    };
    for (const Case& c : cases) {
        Reset();
        g_uViewRotation = static_cast<uint8_t>(c.rotation);
        PaintSessionBeginTile(static_cast<int16_t>(T(10)), static_cast<int16_t>(T(10)));
        // Set after the tile is begun, so that the painter sees this value whatever the call above
        // leaves there.
        g_uPaintTileFlags = kPaintTileSurfacePainted;
        // The sloped cases expect surface images from kBase, so the land is made to slope under
        // the path.
        if ((c.slope & 4) != 0)
            Shape(10, 10, 14, 0x03);
        MapElement* path = Path(14, c.edgesAndCorners, 0, c.queue, c.slope);
        PaintRecorder recorder;
        PathPaint(path, c.rotation, 112);
        ASSERT_FALSE(recorder.calls.empty());
        // The whole image id is compared, without a mask, so a stray colour bit fails the test
        // too.
        EXPECT_EQ(recorder.calls[0].imageId, kBase + c.offset) << int(c.edgesAndCorners) << " r" << c.rotation;
        EXPECT_EQ(recorder.calls[0].kind, kInteractionFootpath);
    }
}

TEST_F(PathPaintTest, EveryBoxStartsJustAboveItsImage)
{
    {
        // The surface of a path at height 14 lies at z 112 with its box at 113.
        MapElement* path = Path(14, 0x00);
        PaintRecorder recorder;
        PathPaint(path, 0, 112);
        ASSERT_FALSE(recorder.calls.empty());
        EXPECT_EQ(recorder.calls[0].z, 112);
        EXPECT_EQ(recorder.calls[0].boxZ, 113);
    }
    struct Case {
        const char* what;
        int base;
        uint8_t edges;
        uint8_t slot;
        bool queue;
        uint8_t slope;
        uint8_t addition;
    };
    const Case cases[] = {
        {"on the land with an addition", 14, 0x00, 0, false, 0, 1},
        {"a deck with railings and box supports", 18, 0x05, 0, false, 0, 0},
        {"a deck on poles", 18, 0x05, 1, false, 0, 0},
        {"a sloped deck", 18, 0x00, 0, false, 4 | 1, 1},
        {"a queue with its banner", 14, 0x01, 0, true, 0, 0},
    };
    for (const Case& c : cases) {
        Reset();
        MapElement* path = Path(c.base, c.edges, c.slot, c.queue, c.slope);
        path->data[1] = c.addition;
        if (c.queue) {
            path->data[0] |= kPathQueueBanner;
            // The top two bits hold the banner's direction, here 2.
            path->typeAndDirection |= 2 << 6;
        }
        PaintRecorder recorder;
        PathPaint(path, 0, c.base * 8);
        size_t images = 0;
        for (const PaintCall& call : recorder.Images()) {
            ++images;
            // A box may start at most 2 units above its image: at z 112, anything from 112 to 114
            // passes.
            EXPECT_GE(call.boxZ, call.z) << c.what << " image " << (call.imageId & 0x7FFFF);
            EXPECT_LE(call.boxZ, call.z + 2) << c.what << " image " << (call.imageId & 0x7FFFF);
        }
        // Guards against a loop that checked nothing, or only the surface.
        EXPECT_GT(images, 1u) << c.what;
    }
}

TEST_F(PathPaintTest, RailingsOnlyOffTheLand)
{
    MapElement* path = Path(14, 0x05);
    {
        PaintRecorder recorder;
        PathPaint(path, 0, 112);
        EXPECT_TRUE(ImagesIn(recorder, kBase + 73, kBase + 86).empty());
    }
    Reset();
    // Base 16 is z 128, which is 16 units above the land, so the path is now a deck.
    path = Path(16, 0x05);
    PaintRecorder recorder;
    PathPaint(path, 0, 128);
    // A bridge deck first, then the two rails along x.
    EXPECT_EQ(recorder.calls[0].imageId, kSecond + 49);
    EXPECT_EQ(ImagesIn(recorder, kBase + 73, kBase + 86), (std::vector<uint32_t>{kBase + 74, kBase + 74}));
}

TEST_F(PathPaintTest, QueueRailingsAndBanner)
{
    MapElement* path = Path(14, 0x01, 0, true);
    path->data[0] |= kPathQueueBanner;
    path->typeAndDirection |= 2 << 6;
    PaintRecorder recorder;
    PathPaint(path, 0, 112);
    // Queue railings have their own image range and are drawn even on the land, where a plain path
    // has none.
    EXPECT_EQ(ImagesIn(recorder, kBase + 87, kBase + 100), (std::vector<uint32_t>{kBase + 90, kBase + 90}));
    const std::vector<uint32_t> banner = ImagesIn(recorder, kBase + 101, kBase + 108);
    // The banner range holds a pair of images for each direction: direction 2 starts at 101 + 2 *
    // 2 = 105.
    EXPECT_EQ(banner, (std::vector<uint32_t>{kBase + 105, kBase + 106}));
}

TEST_F(PathPaintTest, PostAdditionsOnlyOnOpenSides)
{
    for (uint8_t edges : {0x00, 0x05, 0x0F}) {
        Reset();
        MapElement* path = Path(14, edges);
        path->data[1] = 1;
        PaintRecorder recorder;
        PathPaint(path, 0, 112);
        // "Open" here means a side without an edge bit, so 0x05 leaves 4 - 2 = 2 sides and 0x0F
        // leaves none. One post image is expected for each such side.
        const size_t open = 4 - static_cast<size_t>(__builtin_popcount(edges));
        EXPECT_EQ(ImagesIn(recorder, kAddition, kAddition + 12).size(), open) << int(edges);
    }
}

TEST_F(PathPaintTest, BoxSupportsOnSteepLandNeedRoom)
{
    // The land's general slot at 112 with a steep slope; a path 16 units up draws nothing, 48 up draws two blocks.
    for (const auto& [z, blocks] : {std::pair{128, 0}, std::pair{160, 3}}) {
        Reset();
        // Set after Reset, so that the steep slope is still in the slot when the path is painted.
        g_aSupportSlots[kSupportSlotGeneral] = {112, 0x17, kSupportFlagSurface};
        MapElement* path = Path(z / 8, 0x05);
        PaintRecorder recorder;
        PathPaint(path, 0, z);
        EXPECT_EQ(ImagesIn(recorder, kSecond, kSecond + 47).size(), static_cast<size_t>(blocks)) << z;
    }
}

TEST_F(PathPaintTest, TallPoleUsesTheAlternatePiece)
{
    for (SupportHeightSlot& slot : g_aSupportSlots)
        slot = {112, kSupportSlopeFlat, 0};
    g_aSupportSlots[kSupportSlotGeneral].flags = kSupportFlagSurface;
    MapElement* path = Path(24, 0x05, 1); // 80 units above the land
    PaintRecorder recorder;
    PathPaint(path, 0, 192);
    // Sides 1 and 3 are open: two poles of five 16-unit pieces each.
    const std::vector<uint32_t> pieces = ImagesIn(recorder, kSecond + 19, kSecond + 36);
    ASSERT_EQ(pieces.size(), 10u);
    // The fifth piece of the first pole is the alternate one, kSecond + 36; the piece before it is
    // still the normal kSecond + 35.
    EXPECT_EQ(pieces[4], kSecond + 36);
    EXPECT_EQ(pieces[3], kSecond + 35);
    EXPECT_EQ(g_aSupportSlots[5].height, kSupportHeightNone);
}

TEST_F(PathPaintTest, SupportSlotsThePathTakes)
{
    // No recorder is needed, as only the support slots are read afterwards.
    MapElement* path = Path(14, 0x01);
    PathPaint(path, 0, 112);
    // The general slot rises to the path's top: (14 + 4) * 8 = 144.
    EXPECT_EQ(g_aSupportSlots[kSupportSlotGeneral].height, 144);
    EXPECT_EQ(g_aSupportSlots[4].height, kSupportHeightNone);
    EXPECT_EQ(g_aSupportSlots[6].height, kSupportHeightNone);
    EXPECT_EQ(g_aSupportSlots[7].height, 112);
    EXPECT_EQ(g_aSupportSlots[0].height, 112);
}

TEST_F(PathPaintTest, GhostsTakeTheGhostColour)
{
    MapElement* path = Path(14, 0x00);
    // The preview mark must be set before painting; it adds the ghost colour to the image and the
    // ghost bit to the interaction kind.
    path->SetPreview(true);
    PaintRecorder recorder;
    PathPaint(path, 0, 112);
    EXPECT_EQ(recorder.calls[0].imageId, kBase | PaintGhostColour());
    EXPECT_EQ(recorder.calls[0].kind, kInteractionFootpath | kInteractionGhost);
}

TEST_F(PathPaintTest, PatrolAreaOverlay)
{
    MapElement* path = Path(14, 0x05);
    const uint16_t saved = g_uStaffPatrolDisplay;
    // The low part picks staff type 1, which must match the map that is filled in below.
    g_uStaffPatrolDisplay = kStaffPatrolDisplayType | 1;
    StaffPatrolMap& map = g_ParkState.park.staffPatrols.types[1];
    const StaffPatrolMap before = map;
    // Tile (10, 10) lies in block (2, 2): word 4, bit 2.
    map.words[4] = 1u << 2;
    PaintRecorder recorder;
    PathPaint(path, 0, 112);
    // The globals are put back before the first assertion, since a failing ASSERT leaves the test
    // at once and later tests would see the changed patrol map.
    map = before;
    g_uStaffPatrolDisplay = saved;
    const std::vector<PaintCall> images = recorder.Images();
    ASSERT_FALSE(images.empty());
    EXPECT_TRUE(std::any_of(images.begin(), images.end(), [](const PaintCall& call) {
        return call.imageId == (2650u | 0x20380000u) && call.z == 114;
    }));
}

// ---- Entrances -----------------------------------------------------------------------------------

TEST_F(PathPaintTest, RideEntranceAndExit)
{
    RideRecord& ride = g_ParkState.park.rides[0];
    std::memset(&ride, 0, sizeof ride);
    ride.type = 1;
    ride.stationStyle = 0;
    ride.trackColourMain[0] = 3;
    ride.trackColourAdditional[0] = 5;
    for (int exit : {0, 1}) {
        // The entrance pass raises this slot to 112 + 56 = 168, so it has to be lowered again
        // before the exit is painted.
        g_aSupportSlots[kSupportSlotGeneral].height = 112;
        MapElement* element = Put(T(10), T(10), MapElementType::Entrance, 14, 21);
        element->typeAndDirection = static_cast<uint8_t>(4 << 2 | 1);
        element->data[0] = static_cast<uint8_t>(exit);
        element->data[3] = 0;
        PaintRecorder recorder;
        EntrancePaint(element, 1, 112); // its direction 1 at view rotation 0
        // The main colour sits from bit 19 and the additional one from bit 24, clear of the image
        // number below them.
        const uint32_t colour = 3u << 19 | 5u << 24 | 0xA0000000;
        // Direction 1 makes the entrance's first image 22704, and exits lie 8 further on at 22712.
        // The second piece of each comes 4 images later.
        const uint32_t first = 22703 + 1 + (exit ? 8 : 0);
        ASSERT_GE(recorder.calls.size(), 2u);
        EXPECT_EQ(recorder.calls[0].imageId, first | colour);
        EXPECT_EQ(recorder.calls[0].xLength, 2);
        EXPECT_EQ(recorder.calls[0].zLength, exit ? 36 : 52);
        EXPECT_EQ(recorder.calls[1].imageId, (first + 4) | colour);
        EXPECT_EQ(recorder.calls[1].boxX, 28);
        // The slot ends 4 units above the first piece's box: 52 + 4 for the entrance and 36 + 4
        // for the exit.
        EXPECT_EQ(g_aSupportSlots[kSupportSlotGeneral].height, 112 + (exit ? 40 : 56));
        MapElementRemove(element);
    }
}

// The tile painter hands every painter the element's direction turned by
// the view: an entrance faces the same way on the map in every view, its
// image that of its direction plus the rotation, never of twice its direction.
TEST_F(PathPaintTest, AnEntranceTurnsWithTheViewOnce)
{
    RideRecord& ride = g_ParkState.park.rides[0];
    std::memset(&ride, 0, sizeof ride);
    ride.type = 1;
    constexpr uint32_t kEntranceImages = 22703;
    for (int direction = 0; direction < 4; ++direction) {
        for (int rotation = 0; rotation < 4; ++rotation) {
            MapElement* element = Put(T(10), T(10), MapElementType::Entrance, 14, 21);
            element->typeAndDirection = static_cast<uint8_t>(4 << 2 | direction);
            element->data[0] = kEntranceKindRide;
            element->data[3] = 0;
            g_uViewRotation = static_cast<uint8_t>(rotation);
            PaintRecorder recorder;
            // Goes through the tile painter instead of calling EntrancePaint, because the
            // direction is turned by the view there.
            PaintTileAt(T(10), T(10));
            const std::vector<uint32_t> images = ImagesIn(recorder, kEntranceImages, kEntranceImages + 3);
            ASSERT_FALSE(images.empty()) << direction << " r" << rotation;
            // Direction 3 at rotation 2 gives (3 + 2) & 3 = 1, so image 22704; counting the
            // direction twice would give (3 + 3 + 2) & 3 = 0.
            EXPECT_EQ(images[0], kEntranceImages + ((direction + rotation) & 3)) << direction << " r" << rotation;
            MapElementRemove(element);
        }
    }
    // The rotation is global, so it goes back to 0 for the tests that follow.
    g_uViewRotation = 0;
}

TEST_F(PathPaintTest, ParkEntranceSidePieces)
{
    // Without a park entrance object nothing is drawn.
    MapElement* element = Put(T(10), T(10), MapElementType::Entrance, 14, 26);
    element->typeAndDirection = static_cast<uint8_t>(4 << 2);
    element->data[0] = kEntranceKindPark;
    element->data[1] = 1;
    PaintRecorder recorder;
    EntrancePaint(element, 0, 112);
    EXPECT_TRUE(recorder.Images().empty());
}

} // namespace
