// Flat rides 41, 47 and 33 through the recording session: each square's
// tiles by place (floors, fences, segments, clearance) and what stands on
// them: ride type 41's four vehicles by train, ride type 47's structure and
// its overlay, ride type 33's swinging structure with its riders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/park_state.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"
#include "draw/draw_target.h"
#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

// The mask a case expects where every segment of the tile is blocked. Cases that draw nothing
// expect 0 instead, not this.
constexpr int kAll = kSegmentsAll;
// Names the segments a case leaves unblocked; all others stay set. Open({0, 2, 6}) is the full
// mask without those three, so a painter that blocks one too many or one too few fails the
// comparison.
constexpr int Open(std::initializer_list<int> segments) { return kAll & ~TrackSegments(segments); }
// The tile painted is (2, 2): at view rotation 0 its -x neighbour is (1, 2).
constexpr uint16_t kLowX = 2 << 8 | 1;

// The painters read their vehicles and riders from the global entity pool and the global draw
// target, so this fixture borrows three pool slots and the target pointer and gives them back
// after each test. Tests fill a slot through Vehicle, paint one tile, and then compare the
// recorded calls or image ids.
class SquareRidePaintTest : public TrackPainterFixture {
protected:
    // The three slots must stay consecutive and start at kVehicle: a slot's saved copy is found at
    // index minus kVehicle, so 60, 61 and 62 go to places 0, 1 and 2 of m_saved.
    static constexpr uint16_t kVehicle = 60;
    static constexpr uint16_t kSecond = 61;
    static constexpr uint16_t kRider = 62;

    // The ride's object, whose images start at 0: an image number is the
    // image's place in the object.
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the saving and restoring done
        // here happens within its lifetime.
        TrackPainterFixture::SetUp();
        GiveRideObject(0);
        for (uint16_t i : {kVehicle, kSecond, kRider})
            m_saved[i - kVehicle] = g_aEntities[i];
        // Saved even though only ZoomOut replaces the pointer, so TearDown can restore it without
        // knowing whether a test zoomed.
        m_savedTarget = g_pDrawTarget;
    }
    void TearDown() override
    {
        for (uint16_t i : {kVehicle, kSecond, kRider})
            g_aEntities[i] = m_saved[i - kVehicle];
        // ZoomOut points the global at a member of this fixture object, which is destroyed after
        // the test; without this line the pointer would dangle into the next one.
        g_pDrawTarget = m_savedTarget;
        TrackPainterFixture::TearDown();
    }
    // Clears the slot, makes it a vehicle and enters it as the given train's vehicle on the ride.
    // The reference is to the pool slot itself, so fields a test changes afterwards are seen by
    // its next Paint. A second call for the same slot wipes what the test had set.
    Entity& Vehicle(uint16_t index, int train)
    {
        Entity& v = g_aEntities[index];
        v = Entity{};
        v.type = static_cast<uint8_t>(EntityType::Vehicle);
        v.index = index;
        RideRecord& ride = g_ParkState.park.rides[kRide];
        ride.lifecycleFlags |= kRideFlagHasVehicles;
        ride.trainVehicles[train] = index;
        return v;
    }
    // Swaps in a target one zoom step out. It is 16384 units each way starting at -8192, so the
    // origin lies in its middle and the painted tile is not lost off an edge. It stays in force
    // until TearDown, which is why tests call it last.
    void ZoomOut()
    {
        m_target = DrawTarget{};
        m_target.zoomShift = 1;
        m_target.width = m_target.height = 1 << 14;
        m_target.x = m_target.y = -(1 << 13);
        g_pDrawTarget = &m_target;
    }
    // Keeps the low 19 bits of each id, the image number, and drops the colour bits above them,
    // for tests that care which pictures are drawn and in what order but not in what colours.
    static std::vector<uint32_t> Numbers(const std::vector<uint32_t>& ids)
    {
        std::vector<uint32_t> n;
        for (uint32_t id : ids)
            n.push_back(id & 0x7FFFF);
        return n;
    }

private:
    Entity m_saved[3];
    DrawTarget* m_savedTarget = nullptr;
    // A member rather than a local of ZoomOut, because the global pointer goes on using it after
    // that method returns.
    DrawTarget m_target{};
};

// ---- Ride type 41 ----------------------------------------------------------------------------

TEST_F(SquareRidePaintTest, Ride41WorkedExamples)
{
    // A recorded call reads: image number + height, box size, @ box offset. This one is image 0, 3
    // units up, in a 20 x 20 x 24 box starting at -10,-10,0. A leading W is a picture of its own;
    // C is one chained to the picture before it.
    const std::string car = "W 0+3 20,20,24 @-10,-10,0";
    // Each row gives track type, direction, sequence and options, then the expected calls in
    // order, the clearance height and the blocked segments. The sequence is turned by the
    // direction before a place in the square is chosen. In the exit row only the fence call goes
    // away: its segments match the row of the same tile with the fence.
    const TrackPaintCase cases[] = {
        {"the centre: a vehicle, every segment blocked", 123, 0, 0, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", car}, 48 + 48, kAll},
        {"the back corner: both back fences; its outer edges stay open", 123, 0, 1, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22188+0 32,1,8 @0,2,2", "C 22185+0 1,32,8 @2,0,2"}, 48 + 48,
         Open({0, 1, 2, 5, 6})},
        {"the near x edge: one fence", 123, 0, 2, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22185+0 1,32,8 @2,0,2"}, 48 + 48, Open({0, 2, 6})},
        {"(-1, +1): the far y fence chained to the floor", 123, 0, 3, {},
         {"Blocks style0", "W 22175+0 32,32,2 @0,0,0", "C 22185+0 1,32,8 @2,0,2", "C 22186+0 32,1,8 @0,30,2"},
         48 + 48, Open({0, 2, 3, 6, 8})},
        {"(0, +1): the far y fence, then the second vehicle", 123, 0, 5, {},
         {"Blocks style0", "W 22175+0 32,32,2 @0,0,0", "W 22186+0 32,1,8 @0,30,2", car}, 48 + 48, Open({2, 3, 8})},
        {"(+1, -1): no vehicle", 123, 0, 6, {},
         {"Blocks style0", "W 22174+0 32,32,2 @0,0,0", "C 22188+0 32,1,8 @0,2,2", "W 22187+0 1,32,8 @30,0,2"},
         48 + 48, Open({0, 1, 3, 5, 7})},
        {"the front corner: the short fences, then a vehicle", 123, 0, 7, {},
         {"Blocks style0", "W 22173+0 32,32,2 @0,0,0", "W 22187+0 1,28,8 @29,0,3", "W 22186+0 28,1,8 @0,29,3", car},
         48 + 48, Open({1, 2, 3, 7, 8})},
        {"(+1, 0)", 123, 0, 8, {},
         {"Blocks style0", "W 22174+0 32,32,2 @0,0,0", "W 22187+0 1,32,8 @30,0,2", car}, 48 + 48, Open({1, 3, 7})},
        {"direction 1: the vehicle's first frame is the direction", 123, 1, 0, {},
         {"Blocks style1", "W 22176+0 32,32,2 @0,0,0", "W 1+3 20,20,24 @-10,-10,0"}, 48 + 48, kAll},
        {"an exit beyond the near x edge leaves its fence out", 123, 0, 2, {.exit = kLowX},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0"}, 48 + 48, Open({0, 2, 6})},
        {"a sequence beyond the square draws nothing", 123, 0, 9, {}, {}, 0, 0},
        {"no other track type draws", 122, 0, 0, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(41, c);
}

TEST_F(SquareRidePaintTest, Ride41DrawsEachTrainOnItsTileAndOnlyTheTrainsThatRun)
{
    RideRecord& ride = g_ParkState.park.rides[kRide];
    // Each train gets a pair of its own, (1, 11) up to (4, 14), so the colour bits of a painted id
    // tell which train was drawn.
    ride.vehicleColourMode = 1;   // a colour pair a train
    for (int t = 0; t < 4; ++t)
        ride.vehicleColours[t] = {static_cast<uint8_t>(t + 1), static_cast<uint8_t>(t + 11)};
    // With the plain word the painter takes the vehicles' own colours; another word here would
    // make it a preview and hide them.
    g_aTrackColours[TrackColour::Third] = kTrackColourThirdPlain;
    // The vehicle is the last picture on its tile, after floor and fences, so the last id is the
    // car. This holds only for sequences whose tile has a vehicle that runs; elsewhere it would
    // return a fence or the floor.
    const auto car = [&](int direction, int sequence) {
        const std::vector<uint32_t> ids = Paint(41, 123, direction, sequence).images;
        return ids.back();
    };
    // Direction 1: train 3 on the centre, 0 on (0, +1) (sequence 2), 1 on the front corner (sequence 3),
    // 2 on (+1, 0) (sequence 5).
    const int sequences[4] = {2, 3, 5, 0};
    for (int t = 0; t < 4; ++t) {
        // The 1 added to the colour word is the image number, the first frame for direction 1. For
        // t = 2 the tile is sequence 5 and the expected pair is (3, 13).
        const uint32_t id = car(1, sequences[t]);
        EXPECT_EQ(id, FlatRideRiderPairColour(static_cast<uint8_t>(t + 1), static_cast<uint8_t>(t + 11)) + 1u) << t;
    }
    // One colour pair for the whole ride: train 0's.
    ride.vehicleColourMode = 0;
    // The centre holds train 3, whose own pair is (4, 14); getting (1, 11) shows that the mode
    // decides, not the tile.
    EXPECT_EQ(car(1, 0), FlatRideRiderPairColour(1, 11) + 1u);

    // Only two trains run: the centre's train 3 is left out, train 0 is drawn; the floors stay.
    ride.trainCountLimited = 1;
    // Trains are numbered from 0, so a count of 2 leaves trains 0 and 1 running.
    ride.trainCount = 2;
    EXPECT_EQ(Paint(41, 123, 1, 0).calls, (std::vector<std::string>{"Blocks style1", "W 22176+0 32,32,2 @0,0,0"}));
    // Train 0's tile keeps all three pictures: floor, fence and vehicle.
    EXPECT_EQ(Paint(41, 123, 1, 2).images.size(), 3u);
}

TEST_F(SquareRidePaintTest, Ride41VehicleFrameAndRider)
{
    Entity& v = Vehicle(kVehicle, 0);
    v.frame = 5;
    v.vehicle.riderCount = 1;
    v.vehicle.riderEntity = kRider;
    Entity& rider = g_aEntities[kRider];
    rider = Entity{};
    rider.type = static_cast<uint8_t>(EntityType::Person);
    rider.person.colour1 = 7;
    rider.person.colour2 = 9;
    g_aTrackColours[TrackColour::Third] = kTrackColourThirdPlain;
    // Train 0 stands on the centre in direction 0: frame 0 + 4 x 5, its rider 352 on.
    const std::vector<uint32_t> ids = Paint(41, 123, 0, 0).images;
    ASSERT_EQ(ids.size(), 3u);
    // The image number is direction + 4 x frame, here 0 + 4 x 5 = 20. The colours are masked off
    // because this check is about the frame alone.
    EXPECT_EQ(ids[1] & 0x7FFFF, 20u);
    // The rider's picture is number 372 and takes the person's two colours, not the vehicle's.
    EXPECT_EQ(ids[2], FlatRideRiderPairColour(7, 9) + 20u + 352u);
    // A rider index that names no person draws no rider.
    rider.type = static_cast<uint8_t>(EntityType::Vehicle);
    // The rider count is still 1, so it is the type of the entity that stops the rider; floor and
    // vehicle remain.
    EXPECT_EQ(Paint(41, 123, 0, 0).images.size(), 2u);
    // A preview: the third colour word, no vehicle colours.
    g_aTrackColours[TrackColour::Third] = 0x21880000u;
    // The frame still counts in a preview: number 20 is kept and only the colour word changes.
    // Ride type 33 differs, as its preview drops the frame.
    EXPECT_EQ(Paint(41, 123, 0, 0).images[1], 0x21880000u + 20u);
}

// ---- Ride type 47 ----------------------------------------------------------------------------

TEST_F(SquareRidePaintTest, Ride47WorkedExamples)
{
    // Several tiles draw the one structure, each with its own sorting box. The "from" offset leads
    // back to the square's centre: the tile at (-1, +1) is 32 units off along each axis, so it
    // draws from 32,-32. Direction 2 with sequence 1 lands on the same tile as direction 0 with
    // sequence 7, and only the structure's image differs, 2 instead of 0.
    const TrackPaintCase cases[] = {
        {"the centre: floor only, every segment blocked", 123, 0, 0, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0"}, 48 + 128, kAll},
        {"the back corner: no structure", 123, 0, 1, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "C 22177+0 1,32,8 @2,0,2"},
         48 + 128, Open({0, 5, 6})},
        {"(-1, +1): the structure from (32, -32) in a wide box", 123, 0, 3, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2", "W 22178+0 32,1,8 @0,30,2",
          "W 0+3 42,24,128 @6,0,0 from32,-32"},
         48 + 128, Open({2, 6, 8})},
        {"(+1, -1): a deep box", 123, 0, 6, {},
         {"Blocks style0", "W 22174+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "W 22179+0 1,32,8 @30,0,2",
          "W 0+3 24,42,128 @0,6,0 from-32,32"},
         48 + 128, Open({0, 1, 7})},
        {"the front corner", 123, 0, 7, {},
         {"Blocks style0", "W 22173+0 32,32,2 @0,0,0", "W 22179+0 1,28,8 @29,0,3", "W 22178+0 28,1,8 @0,29,3",
          "W 0+3 32,32,128 @-16,-16,0 from-32,-32"},
         48 + 128, Open({3, 7, 8})},
        {"(+1, 0): a box of no size", 123, 0, 8, {},
         {"Blocks style0", "W 22174+0 32,32,2 @0,0,0", "W 22179+0 1,32,8 @30,0,2", "W 0+3 0,0,128 @0,0,0 from-32,0"},
         48 + 128, kAll},
        {"(0, +1) draws no structure", 123, 0, 5, {},
         {"Blocks style0", "W 22175+0 32,32,2 @0,0,0", "W 22178+0 32,1,8 @0,30,2"}, 48 + 128, kAll},
        {"direction 2: sequence 1 at the front corner, the structure's image by direction", 123, 2, 1, {},
         {"Blocks style0", "W 22173+0 32,32,2 @0,0,0", "W 22179+0 1,28,8 @29,0,3", "W 22178+0 28,1,8 @0,29,3",
          "W 2+3 32,32,128 @-16,-16,0 from-32,-32"},
         48 + 128, Open({3, 7, 8})},
        {"a sequence beyond the square draws nothing", 123, 0, 9, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(47, c);
}

TEST_F(SquareRidePaintTest, Ride47OverlayFollowsTheVehicleCloseUp)
{
    Entity& v = Vehicle(kVehicle, 0);
    v.frame = 5;
    // Direction 1, sequence 7 stands at (+1, -1): the structure 1, the overlay 18 x 1 + 5 + 3.
    EXPECT_EQ(Numbers(Paint(47, 123, 1, 7).images), (std::vector<uint32_t>{22174, 22180, 22179, 1, 26}));
    v.frame = 0;
    // Frame 0 means no overlay at all, rather than the overlay numbered 18 + 0 + 3 = 21.
    EXPECT_EQ(Numbers(Paint(47, 123, 1, 7).images), (std::vector<uint32_t>{22174, 22180, 22179, 1}));
    // The frame is set back to 5 so that the zoom alone can account for the missing overlay below.
    v.frame = 5;
    ZoomOut();
    EXPECT_EQ(Numbers(Paint(47, 123, 1, 7).images), (std::vector<uint32_t>{22174, 22180, 22179, 1}));
}

// ---- Ride type 33 ----------------------------------------------------------------------------

TEST_F(SquareRidePaintTest, Ride33WorkedExamples)
{
    // The structure's box starts 16 units along x and y from its "from" point, whichever tile
    // draws it: from 32,32 gives 48,48 and from 0,-32 gives 16,-16. The image number stays 0 in
    // direction 3, unlike ride type 47's, which follows the direction.
    const TrackPaintCase cases[] = {
        {"the centre: the plain floor, no structure", 123, 0, 0, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0"}, 48 + 64, kAll},
        {"the back corner draws the structure from (32, 32)", 123, 0, 1, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "C 22177+0 1,32,8 @2,0,2",
          "W 0+7 24,24,49 @48,48,0 from32,32"},
         48 + 64, Open({0, 5, 6})},
        {"the near x edge: no structure", 123, 0, 2, {},
         {"Blocks style0", "W 22176+0 32,32,2 @0,0,0", "C 22177+0 1,32,8 @2,0,2"}, 48 + 64, kAll},
        {"(0, +1) draws it from (0, -32)", 123, 0, 5, {},
         {"Blocks style0", "W 22175+0 32,32,2 @0,0,0", "W 22178+0 32,1,8 @0,30,2", "W 0+7 24,24,49 @16,-16,0 from0,-32"},
         48 + 64, kAll},
        {"(+1, -1)", 123, 0, 6, {},
         {"Blocks style0", "W 22174+0 32,32,2 @0,0,0", "C 22180+0 32,1,8 @0,2,2", "W 22179+0 1,32,8 @30,0,2",
          "W 0+7 24,24,49 @-16,48,0 from-32,32"},
         48 + 64, Open({1, 5, 7})},
        {"the front corner", 123, 0, 7, {},
         {"Blocks style0", "W 22173+0 32,32,2 @0,0,0", "W 22179+0 1,28,8 @29,0,3", "W 22178+0 28,1,8 @0,29,3",
          "W 0+7 24,24,49 @-16,-16,0 from-32,-32"},
         48 + 64, Open({3, 7, 8})},
        {"direction 3 turns the blocks; the structure has no direction", 123, 3, 8, {},
         {"Blocks style1", "W 22175+0 32,32,2 @0,0,0", "W 22178+0 32,1,8 @0,30,2", "W 0+7 24,24,49 @16,-16,0 from0,-32"},
         48 + 64, kAll},
        {"a sequence beyond the square draws nothing", 123, 0, 9, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(33, c);
}

TEST_F(SquareRidePaintTest, Ride33FloorWordsAndPreview)
{
    // The track word is made different from the third word so the checks can tell which one a
    // floor was painted with: sequences 0 and 7 use the third, sequence 8 the track word.
    g_aTrackColours[TrackColour::Track] = 0xA0000000u | 3u << 19;
    g_aTrackColours[TrackColour::Third] = kTrackColourThirdPlain;
    EXPECT_EQ(Paint(33, 123, 0, 0).images[0], kTrackColourThirdPlain | 22176);
    EXPECT_EQ(Paint(33, 123, 0, 7).images[0], kTrackColourThirdPlain | 22173);
    EXPECT_EQ(Paint(33, 123, 0, 8).images[0], g_aTrackColours[TrackColour::Track] | 22174);
    // A preview draws the structure in the third colour word without its frame.
    Entity& v = Vehicle(kVehicle, 0);
    v.frame = 9;
    g_aTrackColours[TrackColour::Third] = 0x21880000u;
    // The whole id equals the colour word, so the image number is 0 although the vehicle's frame
    // is 9.
    EXPECT_EQ(Paint(33, 123, 0, 8).images.back(), 0x21880000u);
}

TEST_F(SquareRidePaintTest, Ride33TurnsBouncesAndShowsTheNearRiders)
{
    RideRecord& ride = g_ParkState.park.rides[kRide];
    ride.vehicleColours[0] = {4, 6};
    g_aTrackColours[TrackColour::Third] = kTrackColourThirdPlain;
    Entity& v = Vehicle(kVehicle, 0);
    // A heading step counts for 4 places, so 8 gives 32; adding the frame, 3, makes the turn 35
    // that the riders' images are worked out from.
    v.heading = 8;   // a quarter turn: 32 places on
    v.frame = 3;
    Entity& seats = Vehicle(kSecond, 1);
    // Riders sit in pairs, 32 places apart, and an odd count still fills a last pair: 5 riders
    // give pairs at 35, 67 and 99. The riders come from the second train's vehicle, while the turn
    // comes from the first.
    seats.vehicle.riderCount = 5;   // pairs 0, 1 and 2
    for (int k = 0; k < 16; ++k)
        seats.vehicle.riderColours[k] = static_cast<uint8_t>(k + 1);
    // Turn 35: pair 0 at 35 shows, pair 1 at 67 shows, pair 2 at 99 is behind the structure.
    TrackPaintResult r = Paint(33, 123, 0, 8);
    // Floor, fence, structure and two rider pairs; a third pair would make six.
    ASSERT_EQ(r.images.size(), 5u);
    EXPECT_EQ(r.images[2], FlatRideRiderPairColour(4, 6) + 3u);
    // A pair's image number is its place + 19, so 54 here and 86 for the next. Pair k is coloured
    // by riders 2k and 2k + 1, which gives (1, 2) and then (3, 4).
    EXPECT_EQ(r.images[3], FlatRideRiderPairColour(1, 2) | (35u + 19u));
    EXPECT_EQ(r.images[4], FlatRideRiderPairColour(3, 4) | (67u + 19u));
    // The calls run one ahead of the images, since the first call is the blocks: the structure is
    // images[2] but calls[3].
    EXPECT_EQ(r.calls[3], "W 3+7 24,24,49 @-16,16,0 from-32,0");

    // The bounce of a ride broken down that way lifts the structure by the motion counter.
    ride.lifecycleFlags |= 0x40;
    ride.breakdownKind = 7;
    ride.breakdownFlags = 0x80;
    // The structure's usual height of 7 becomes 11.
    v.vehicle.motionCounter = 8;   // step 4: up 4
    r = Paint(33, 123, 0, 8);
    EXPECT_EQ(r.calls[3], "W 3+11 24,24,49 @-16,16,0 from-32,0");
    // The flags and the counter are left as they were, so the return to height 7 is due to the
    // breakdown kind alone.
    ride.breakdownKind = 6;
    EXPECT_EQ(Paint(33, 123, 0, 8).calls[3], "W 3+7 24,24,49 @-16,16,0 from-32,0");

    // Zoomed out: no riders.
    ZoomOut();
    EXPECT_EQ(Paint(33, 123, 0, 8).images.size(), 3u);
}

// The ride as its objects build it, one car turning the structure with its
// riders aboard: the riders are drawn from that car.
TEST_F(SquareRidePaintTest, Ride33OfOneCarShowsItsRiders)
{
    g_aTrackColours[TrackColour::Third] = kTrackColourThirdPlain;
    Entity& v = Vehicle(kVehicle, 0);
    v.heading = 8;
    v.frame = 3;
    v.vehicle.riderCount = 2;
    v.vehicle.riderColours[0] = 9;
    v.vehicle.riderColours[1] = 10;
    // No vehicle stands in the second train's place, so the riders must come from the first car.
    g_ParkState.park.rides[kRide].trainVehicles[1] = 0xFFFF;
    const TrackPaintResult r = Paint(33, 123, 0, 8);
    ASSERT_EQ(r.images.size(), 4u);
    // Two riders make one pair, at turn 4 x 8 + 3 = 35, so image 54 in the colours 9 and 10 set on
    // the car itself.
    EXPECT_EQ(r.images[3], FlatRideRiderPairColour(9, 10) | (35u + 19u));
}

} // namespace
