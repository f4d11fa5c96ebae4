// Flat rides 40, 81 and 77 through the recording session: tiles, fences,
// segments, the structure with its vehicle and riders, and the vehicle check.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/rides/track_tables.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"
#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"
#include "draw/track/track_paint.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Lines = std::vector<std::string>;

using FlatRidePaintTest = FlatRidePainterFixture;

TEST_F(FlatRidePaintTest, Ride40WithoutTrainsDrawsFrameZeroAndTheVehicleTenUnitsDown)
{
    const TrackPaintResult r = Paint(40, 123, 0, 1);   // tile (-1, -1): anchor (32, 32)
    EXPECT_EQ(r.calls, (std::vector<std::string>{
                           "Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2",
                           "C 22177+0 1,32,8 @2,0,2", "W 572+3 24,24,91 @48,48,0 from32,32",
                           "C 380+3 24,24,91 @48,48,0 from32,32", "C 0-7 24,24,91 @48,48,10 from32,32",
                           "C 476+3 24,24,91 @48,48,0 from32,32", "C 573+3 24,24,91 @48,48,0 from32,32"}))
        << ::testing::PrintToString(r.calls);
    for (int s : {0, 5, 6})
        EXPECT_EQ(r.state.slots[s].height, 50) << s;
    for (int s : {1, 2, 3, 4, 7, 8})
        EXPECT_EQ(r.state.slots[s].height, 0xFFFF) << s;
    EXPECT_EQ(r.state.slots[kSupportSlotGeneral].height, 48 + 112);
}

TEST_F(FlatRidePaintTest, Ride40CentreAndBackEdgeTilesLeaveTheStructureToTheOthers)
{
    // Direction 0: sequences 0, 2 and 4 stand at (0, 0), (-1, 0) and (0, -1).
    for (int seq = 0; seq < 9; ++seq) {
        const size_t images = Paint(40, 123, 0, seq).images.size();
        const bool drawsStructure = seq != 0 && seq != 2 && seq != 4;
        EXPECT_EQ(images > 5, drawsStructure) << seq;
    }
    // Direction 1 turns the square: sequence 8 stands at (0, -1).
    EXPECT_EQ(Paint(40, 123, 1, 8).images.size(), 2u);
    EXPECT_TRUE(Paint(40, 123, 0, 9).calls.empty());
}

TEST_F(FlatRidePaintTest, Ride40VehicleImagesFollowFrameOpeningAndRiders)
{
    Entity& v = AddVehicle(0, 3);
    struct Case {
        int direction;
        uint8_t frame, opening, subFrame;
        uint32_t moving, vehicle;
    };
    const Case cases[] = {
        {2, 0, 0, 0, 380, 32}, {2, 1, 0, 0, 427, 32}, {0, 1, 63, 2, 381, 2}, {1, 0, 64, 0, 428, 67},
        {3, 0, 128, 0, 428, 74}, {0, 0, 255, 0, 380, 66},
    };
    for (const Case& c : cases) {
        v.frame = c.frame;
        v.vehicle.openingPhase = c.opening;
        v.subFrame = c.subFrame;
        const std::vector<uint32_t> n = Numbers(Paint(40, 123, c.direction, 7));
        ASSERT_EQ(n.size(), 10u);   // floor, two fences, structure, moving, vehicle, two rider pairs, two fronts
        EXPECT_EQ(n[4], c.moving) << c.direction << " " << int(c.frame);
        EXPECT_EQ(n[5], c.vehicle) << c.direction << " " << int(c.opening);
        EXPECT_EQ(n[6], c.vehicle + 76);
        EXPECT_EQ(n[7], c.vehicle + 152);
    }
    SetZoom(2);
    EXPECT_EQ(Paint(40, 123, 0, 7).images.size(), 8u);
}

TEST_F(FlatRidePaintTest, AVehicleIndexThatNamesNoVehicleDrawsWithoutOne)
{
    Entity& v = AddVehicle(5, 4);
    v.type = static_cast<uint8_t>(EntityType::Person);
    const TrackPaintResult r = Paint(40, 123, 0, 7);
    EXPECT_EQ(r.images.size(), 8u);   // no riders
    g_ParkState.park.rides[kRide].trainVehicles[0] = 0xFFFE;   // beyond the pool
    EXPECT_EQ(Paint(40, 123, 0, 7).images.size(), 8u);
}

TEST_F(FlatRidePaintTest, BackFenceIsLeftOutBesideTheEntrance)
{
    // Tile (2, 2); the low-x edge looks along step 0 (x - 1) at view rotation 0.
    g_ParkState.park.rides[kRide].stationExits[0] = static_cast<uint16_t>(2 << 8 | 1);
    const TrackPaintResult r = Paint(40, 123, 0, 1);
    EXPECT_EQ(r.calls[2], "C 22180+0 32,1,8 @0,2,2");
    EXPECT_NE(r.calls[3], "C 22177+0 1,32,8 @2,0,2");
}

TEST_F(FlatRidePaintTest, Ride81InnerFloorsTakeTheThirdWordAndStructureFramesFollowTheVehicle)
{
    g_aTrackColours[TrackColour::Third] = kTrackColourThirdPlain;
    g_aTrackColours[TrackColour::Track] = 0xA0000000 | 7u << 19;
    // Sequence 5 stands at (-1, -1) in direction 0: an inner tile.
    const TrackPaintResult inner = Paint(81, 111, 0, 5);
    EXPECT_EQ(inner.images[0], kTrackColourThirdPlain | 22176);
    EXPECT_EQ(Paint(81, 111, 0, 15).images[0], (0xA0000000 | 7u << 19 | 22173));
    // Without trains: frame (element direction + view rotation) mod 4.
    MapElement e = Element(111, 5);
    e.SetDirection(3);
    g_uViewRotation = 2;
    EXPECT_EQ(Numbers(Paint(81, e, 1)).at(1), 1u);
    g_uViewRotation = 0;

    Entity& v = AddVehicle(2, 17);
    v.heading = 8;
    std::vector<uint32_t> n = Numbers(Paint(81, 111, 0, 5));
    ASSERT_EQ(n.size(), 2u + 16u);   // 17 riders on board draw 16
    EXPECT_EQ(n[1], 9u);             // g = 4 x 2 + 1
    EXPECT_EQ(n[2], 196u + 32 + 4 * 1 + 0);
    v.frame = 3;                     // structure frames 12 and above: no riders
    EXPECT_EQ(Paint(81, 111, 0, 5).images.size(), 2u);
    // The four back edge tiles draw no structure.
    for (int seq : {1, 2, 4, 8})
        EXPECT_EQ(Paint(81, 111, 0, seq).images.size(), 2u) << seq;
}

TEST_F(FlatRidePaintTest, Ride77RidersByPairsAndSwingRunningBackwards)
{
    Entity& v = AddVehicle(1, 3);
    const std::vector<uint32_t> n = Numbers(Paint(77, 95, 2, 1));   // an end tile
    ASSERT_EQ(n.size(), 6u);
    EXPECT_EQ(n[0], 22041u);
    EXPECT_EQ(n[1], 22045u + 31);
    EXPECT_EQ(n[2], 2u);            // B + direction
    EXPECT_EQ(n[3], 2u + 4);        // one pair for three riders
    EXPECT_EQ(n[4], 22109u + 31);
    v.vehicle.riderCount = 1;
    EXPECT_EQ(Paint(77, 95, 2, 1).images.size(), 5u);
}

TEST_F(FlatRidePaintTest, Ride77EndTilesLeaveTheMiddlesFreeAndFloorTilesStandOnPosts)
{
    for (int d = 0; d < 4; ++d) {
        const TrackPaintResult end = Paint(77, 95, d, 1);
        EXPECT_EQ(end.state.slots[5].height, 0) << d;
        EXPECT_EQ(end.state.slots[8].height, 0) << d;
        EXPECT_EQ(end.state.slots[kSupportSlotGeneral].height, 48 + 176);
        const TrackPaintResult floor = Paint(77, 95, d, 2);
        EXPECT_EQ(floor.calls[0].rfind("Post seg", 0), 0u);
        EXPECT_EQ(floor.calls[2], "P 22471+0 32,32,2 @0,0");
        EXPECT_EQ(floor.state.slots[8].height, d == 1 ? 0 : 0xFFFF);
        EXPECT_EQ(floor.state.slots[kSupportSlotGeneral].height, 48 + (d == 1 ? 167 : 176));
    }
}

TEST_F(FlatRidePaintTest, Ride43TowerFootLevelsAndFloorTiles)
{
    ASSERT_EQ(RideTypePaintTable[43], &kRide43PaintTable);
    // The foot's lowest level turns with the direction; the two above it do not.
    for (int d = 0; d < 4; ++d) {
        const TrackPaintResult foot = Paint(43, 66, d, 0);
        const uint32_t low = 15031u + 2 * static_cast<uint32_t>(d);
        EXPECT_EQ(Numbers(foot), (std::vector<uint32_t>{low, low + 1, 15029, 15030, 15029, 15030})) << d;
        EXPECT_EQ(foot.calls[1], "W " + std::to_string(low + 1) + "+0 2,2,31 @28,28,0");
        EXPECT_EQ(foot.state.slots[kSupportSlotGeneral].height, 48 + 32) << "though the foot reaches 96 up";
        for (int seg = 0; seg < 9; ++seg)
            EXPECT_EQ(foot.state.slots[seg].height, 0xFFFF);
        ASSERT_EQ(foot.state.vertical.height, (48 + 64 + 32) / 16);
    }
    // Sequence 2 stands at (-1, 0) in direction 0: the floor and the low-x fence.
    const TrackPaintResult edge = Paint(43, 66, 0, 2);
    EXPECT_EQ(edge.calls, (Lines{"W 15024+0 32,32,2 @0,0,0", "C 15025+0 1,32,8 @2,0,2"}));
    for (int seg : {0, 6, 2})
        EXPECT_EQ(edge.state.slots[seg].height, 0xFFFF) << seg;
    for (int seg : {1, 3, 4, 5, 7, 8})
        EXPECT_EQ(edge.state.slots[seg].height, 48 + 2) << seg;
    // An entrance across that edge (tile (1, 2)) takes the fence away, not the blocked segments.
    g_ParkState.park.rides[kRide].stationEntrances[0] = static_cast<uint16_t>(2 << 8 | 1);
    const TrackPaintResult open = Paint(43, 66, 0, 2);
    EXPECT_EQ(open.calls, (Lines{"W 15024+0 32,32,2 @0,0,0"}));
    EXPECT_EQ(open.state.slots[6].height, 0xFFFF);
    // The corner (+1, +1) has both high fences, drawn as boxes of their own.
    EXPECT_EQ(Paint(43, 66, 0, 7).calls,
              (Lines{"W 15024+0 32,32,2 @0,0,0", "W 15027+0 1,32,8 @30,0,2", "W 15026+0 32,1,8 @0,30,2"}));
    // One tower level, the same in every direction; its second tile draws nothing.
    for (int d = 0; d < 4; ++d)
        EXPECT_EQ(Numbers(Paint(43, 67, d, 0)), (std::vector<uint32_t>{15029, 15030})) << d;
    const TrackPaintResult second = Paint(43, 67, 1, 1);
    EXPECT_TRUE(second.calls.empty());
    EXPECT_EQ(second.state.slots[kSupportSlotGeneral].height, 0);
    EXPECT_EQ(second.state.slots[4].height, 0);
    // Every other track type draws nothing.
    for (int t : {0, 1, 12, 65})
        EXPECT_TRUE(Paint(43, t, 0).calls.empty()) << t;
    // The ride type is a tower of one piece on the 3 x 3 base.
    EXPECT_EQ(kRideTypeBuildInfo[43].startPiece, 66);
    EXPECT_EQ(kRideTypeBuildInfo[43].constructionKind, 3);
    EXPECT_NE(RideTypeFlagsOf(43) & (1u << 29), 0u);
    EXPECT_FALSE(RideTypeUsesFlatSet(43)) << "its pieces are in the main set";
}

// Without its object (a damaged park) a flat ride draws none of the object's
// pictures, and not the sprite file's first images in their place: what it
// draws is what it draws with the object, less the object's pictures.
TEST_F(FlatRidePaintTest, WithoutItsObjectNoneOfTheObjectsPicturesIsDrawn)
{
    constexpr uint32_t kObjectBase = 30000;
    constexpr int kFlatRides[] = {14, 21, 25, 26, 27, 33, 38, 39, 40, 41, 43, 46, 47, 49, 69, 70, 71, 77, 81};
    constexpr int kObjectPictures[] = {26, 27, 33, 38, 39, 40, 41, 46, 47, 49, 71, 77, 81};
    AddVehicle(3, 4);
    for (int rideType : kFlatRides) {
        const TrackPieceTable* table = RideTypePaintTable[rideType];
        ASSERT_NE(table, nullptr) << rideType;
        bool objectDrawn = false;
        for (int t = 0; t < table->count; ++t) {
            if (table->entries[t].group == &kTrackEmptyGroup)
                continue;
            for (int d = 0; d < 4; ++d)
                for (int seq = 0; seq < TrackBlockCount(TrackBlocksOf(rideType, t)); ++seq) {
                    GiveRideObject(kObjectBase);
                    std::vector<uint32_t> others;
                    for (uint32_t n : Numbers(Paint(rideType, t, d, seq))) {
                        objectDrawn |= n >= kObjectBase;
                        if (n < kObjectBase)
                            others.push_back(n);
                    }
                    g_ParkState.park.rides[kRide].objectIndex = 255;
                    EXPECT_EQ(Numbers(Paint(rideType, t, d, seq)), others)
                        << "ride type " << rideType << " track type " << t << " direction " << d << " sequence " << seq;
                }
        }
        const bool drawsPictures = std::find(std::begin(kObjectPictures), std::end(kObjectPictures), rideType)
                                != std::end(kObjectPictures);
        EXPECT_EQ(objectDrawn, drawsPictures) << rideType;
    }
}

TEST_F(FlatRidePaintTest, OtherTrackTypesOfFlatRidesDrawNothing)
{
    for (int rideType : {40, 81, 77})
        for (int t : {0, 1, 94}) {
            const TrackPaintResult r = Paint(rideType, t, 0);
            EXPECT_TRUE(r.calls.empty()) << rideType << " " << t;
            EXPECT_EQ(r.state.slots[kSupportSlotGeneral].height, 0);
        }
}

} // namespace

namespace {

// What a flat ride, stall or facility draws on its tiles stands within the
// room its blocks claim on the map, so that paths, scenery and other rides
// are kept out of the picture.
TEST_F(FlatRidePaintTest, EveryFlatSetRideClaimsTheHeightItsPainterDraws)
{
    for (int rideType = 0; rideType < kRideTypeTableSize; ++rideType) {
        if ((RideTypeFlagsOf(rideType) & kRideTypeFlatSet) == 0)
            continue;
        SCOPED_TRACE(rideType);
        const int piece = kRideTypeBuildInfo[rideType].startPiece;
        const int vehicleClearance = RideTypeTrackInfoOf(rideType).vehicleClearance;
        int drawn = 0;
        for (const TrackBlock* b = TrackBlocksOf(rideType, piece); b->sequence != 0xFF; ++b) {
            const int general = Paint(rideType, piece, 0, b->sequence).state.slots[kSupportSlotGeneral].height;
            drawn = std::max(drawn, general - 48);
            EXPECT_GE(vehicleClearance + b->clearance, general - 48) << "block " << int(b->sequence);
        }
        EXPECT_GT(drawn, 0);
    }
}

} // namespace
