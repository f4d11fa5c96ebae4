// The track place and remove commands: refusals, prices and refunds, the
// station table, the special pieces and the load repairs.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/base/game_clock.h"
#include "core/base/screen_mode.h"
#include "core/park/finance.h"
#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/park/park.h"
#include "core/park/research.h"
#include "core/rides/ride_object.h"
#include "core/rides/ride_types.h"
#include "core/rides/vehicles.h"
#include "core/world/entity_pool.h"
#include "tests/core/rides/earlier_track.h"
#include "tests/core/rides/track_fixture.h"
#include "tests/engine/log_capture.h"

namespace {

constexpr int kGround = 112;

using TrackCommandTest = TrackTest;

// One tile of a piece as an older park holds it, put down by hand in
// direction 0: its height and clearance (in steps of 8) as that park has them.
bool PutOldTile(int tx, int ty, int z, int trackType, int sequence, int clearance)
{
    MapElement* e = MapElementInsert(T(tx), T(ty), z / 8, 0x0F);
    if (e == nullptr)
        return false;
    e->SetType(MapElementType::Track);
    e->SetDirection(0);
    e->clearanceHeight = static_cast<uint8_t>(z / 8 + clearance);
    e->track.trackType = static_cast<uint8_t>(trackType);
    e->track.sequence = static_cast<uint8_t>(sequence);
    e->track.rideIndex = TrackTest::kRide;
    return true;
}

TEST_F(TrackCommandTest, PlaceRefusals)
{
    // Each row's piece is one its ride type draws (the tower pieces on
    // their towers, the cable lift on the tall coaster), but the last.
    constexpr int kTower = 42;
    constexpr int kMast = 12;
    constexpr int kTall = 68;
    struct Row {
        const char* what;
        int rideType;
        std::function<void()> setUp;
        int trackType;
        int z;
        uint16_t error;
    };
    const Row rows[] = {
        {"height not on the 16 grid", kCoaster, [] {}, 0, kGround + 8, 954},
        {"below 16", kCoaster, [] {}, 0, 0, 877},
        {"reaches height 255", kCoaster, [] {}, 0, 2016, 878},
        {"partly below ground", kTower, [] { Shape(21, 20, 30, 0); }, 125, kGround, 895},
        {"underground where it may not", kMast, [] {
             Shape(20, 20, 30, 0);
             Shape(21, 20, 30, 0);
         }, 67, kGround, 1033},
        {"second photo section", kCoaster, [] { Place(30, 30, kGround, 0, 114); }, 114, kGround, 1773},
        {"second cable lift", kTall, [] { Place(30, 30, 240, 0, 123); }, 123, 240, 1774},
        {"stations fixed", kCoaster, [] { Ride().lifecycleFlags |= 1u << 15; }, 1, kGround, 3094},
        {"paused", kCoaster, [] { g_bGamePaused = 1; }, 0, kGround, 2214},
        {"too high for the supports", kCoaster, [] {}, 0, kGround + 16 * 40, 1363},
        {"a piece its ride type draws nothing for", kCoaster, [] {}, 123, 240, kTrackErrorPieceNotDrawn},
    };
    for (const Row& row : rows) {
        Reset();
        MakeRide(kRide, row.rideType);
        Invent(row.rideType);
        row.setUp();
        g_uErrorMessageId = 0;
        EXPECT_EQ(Place(20, 20, row.z, 0, row.trackType), g_iMoneyFail) << row.what;
        EXPECT_EQ(g_uErrorMessageId, row.error) << row.what;
        EXPECT_EQ(TrackAt(20, 20, row.trackType), nullptr) << row.what;
    }
}

TEST_F(TrackCommandTest, AChainLiftOnASteepPieceNeedsTheTypeResearched)
{
    constexpr int kSteepUp = 5; // a chain lift here needs the researched feature
    constexpr int kSteepChains = 1; // its painters draw a chain lift up a steep slope: its defaults have the feature
    ASSERT_NE(TrackTypeFlagsOf(kSteepChains, kSteepUp) & kTrackTypeChainResearched, 0);
    ASSERT_NE(RideTypeDefaultFeatures(kSteepChains, 0) & 0x10, 0u);
    ASSERT_EQ(RideTypeDefaultFeatures(kCoaster, 0) & 0x10, 0u);
    struct Row {
        const char* what;
        int rideType;
        bool invented;
        uint8_t screenMode;
        bool chain;
        bool placed;
    };
    const Row rows[] = {
        {"invented", kSteepChains, true, kScreenModePark, true, true},
        {"not invented", kSteepChains, false, kScreenModePark, true, false},
        {"not invented, no chain", kSteepChains, false, kScreenModePark, false, true},
        {"the scenario editor has every type's defaults", kSteepChains, false, kScreenModeScenarioEditor, true, true},
        {"invented, but its painters draw no steep chain lift", kCoaster, true, kScreenModePark, true, false},
    };
    for (const Row& row : rows) {
        Reset();
        MakeRide(kRide, row.rideType);
        Invent(kCoaster, false);
        Invent(row.rideType, row.invented);
        g_bScreenMode = row.screenMode;
        g_uErrorMessageId = 0;
        const int32_t cost = Place(20, 20, kGround + 40, 0, kSteepUp, 1, kRide, row.chain ? 0x10000 : 0);
        EXPECT_EQ(cost != g_iMoneyFail, row.placed) << row.what << " error " << g_uErrorMessageId;
        if (!row.placed) {
            EXPECT_EQ(g_uErrorMessageId, kTrackErrorNoChainLift) << row.what;
        }
    }
    g_bScreenMode = kScreenModePark;
}

// A ride already in the park (a scenario may hold one) of a type research
// has not invented builds on without the type's features; once research
// invents the type, the steep chain lift it held back is there.
TEST_F(TrackCommandTest, ResearchBringsTheFeatureItHeldBack)
{
    constexpr int kSteepUp = 5;
    constexpr int kSteepChains = 1;
    constexpr int kObjectSlot = 3;
    std::vector<uint8_t> object(sizeof(RideObjectData), 0);
    auto& data = *reinterpret_cast<RideObjectData*>(object.data());
    data.rideTypes[0] = kSteepChains;
    data.rideTypes[1] = data.rideTypes[2] = kRideObjectNone;
    for (int w = 0; w < 2; ++w)
        StoreLe32(data.trackFeatures[w], RideTypeDefaultFeatures(kSteepChains, w));
    const int slot = ObjectSlotBase(kObjectTypeRide) + kObjectSlot;
    g_apObjectData[slot] = object.data();
    g_aObjectSlots[slot].length = static_cast<uint32_t>(object.size());
    MakeRide(kRide, kSteepChains);
    Ride().objectIndex = kObjectSlot;
    Invent(kCoaster, false);
    Invent(kSteepChains, false);

    g_uErrorMessageId = 0;
    EXPECT_EQ(Place(20, 20, kGround + 40, 0, kSteepUp, 1, kRide, 0x10000), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, kTrackErrorNoChainLift);
    ResearchMarkInvented(0x10000 | kSteepChains << 8 | kObjectSlot, 0);
    EXPECT_TRUE(ResearchRideTypeIsInvented(kSteepChains));
    EXPECT_NE(Place(20, 20, kGround + 40, 0, kSteepUp, 1, kRide, 0x10000), g_iMoneyFail) << g_uErrorMessageId;
    EXPECT_TRUE(TrackAt(20, 20, kSteepUp)->TrackHasChainLift());

    g_apObjectData[slot] = nullptr;
    g_aObjectSlots[slot].length = 0;
}

TEST_F(TrackCommandTest, SlopesSitOnTheOtherGrid)
{
    EXPECT_NE(TrackTypeFlagsOf(kCoaster, 4) & kTrackTypeOddHeight, 0);
    g_uErrorMessageId = 0;
    EXPECT_EQ(Place(20, 20, kGround, 0, 4), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 954);
    EXPECT_NE(Place(20, 20, kGround + 8, 0, 4), g_iMoneyFail);
    // Level track, up and back to level again joins up on both grids.
    EXPECT_TRUE(Lay(25, 20, kGround, 0, {0, 6, 4, 4, 9, 0, 12, 10, 15, 0}));
}

TEST_F(TrackCommandTest, PriceAndRefund)
{
    const RideTypePriceRow& price = RideTypePriceOf(kCoaster);
    const int32_t level = (0 + price.piece) / 2 * 10; // on the ground: no height steps
    EXPECT_EQ(Place(20, 20, kGround, 0, 0, 0), level);
    // Two land steps above the ground: two height steps.
    const int32_t raised = (2 * price.heightStep + price.piece) / 2 * 10;
    EXPECT_EQ(Place(20, 20, kGround + 32, 0, 0), raised);
    EXPECT_EQ(Remove(20, 20, kGround + 32, 0, 0), -raised);
    EXPECT_EQ(TrackAt(20, 20), nullptr);

    // Seven tenths back on a ride with flag bit 12.
    Place(20, 20, kGround + 32, 0, 0);
    Ride().lifecycleFlags |= 1u << 12;
    EXPECT_EQ(Remove(20, 20, kGround + 32, 0, 0), -((2 * price.heightStep + price.piece) / 2) * 7);

    // A ghost costs nothing to take away; nothing found costs nothing either.
    Place(22, 20, kGround, 0, 0, 0x41);
    ASSERT_NE(TrackAt(22, 20), nullptr);
    EXPECT_TRUE(TrackAt(22, 20)->IsPreview());
    EXPECT_EQ(Remove(22, 20, kGround, 0, 0, 0, 0x41), 0);
    EXPECT_EQ(Remove(22, 20, kGround, 0, 0), 0);

    // A park without money pays nothing.
    g_uParkFlags |= kParkFlagNoMoney;
    EXPECT_EQ(Place(24, 20, kGround, 0, 0), 0);
}

TEST_F(TrackCommandTest, PlacedElementBytes)
{
    int32_t e1 = 10 << 16 | 3 << 24 | 7 << 28; // speed 10, colour scheme 3, rotation 7
    int32_t e2 = 1 << 16 | 1 << 17;            // chain lift, inverted
    ASSERT_NE(GameCommandExecute(3, T(20), T(20), 1, kGround + 8, 1, kRide, 4, &e1, &e2), g_iMoneyFail);
    const MapElement* slope = TrackAt(20, 20, 4);
    ASSERT_NE(slope, nullptr);
    EXPECT_EQ(slope->typeAndDirection, 0x80 | 0x08 | 1);
    EXPECT_EQ(slope->track.colour, 7 << 4 | 3 | 4);
    EXPECT_EQ(slope->clearanceHeight, slope->baseHeight + (RideTypeTrackInfoOf(kCoaster).vehicleClearance + 16) / 8);
    EXPECT_EQ(Ride().trackOrigin, MapTileIndex(T(20), T(20)));

    ASSERT_NE(GameCommandExecute(3, T(22), T(20), 1, kGround, 0, kRide, 99, &e1, &e2), g_iMoneyFail);
    EXPECT_EQ(TrackAt(22, 20, 99)->track.sequence >> 4, 5); // the speed setting halved
}

TEST_F(TrackCommandTest, RemoveWithABlockMissing)
{
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {17}));
    MapElementRemove(MapTileFind(T(19), T(22), [](const MapElement& e) {
        return e.GetType() == MapElementType::Track;
    }));
    // The query finds the piece incomplete and changes nothing.
    EXPECT_EQ(Remove(20, 20, kGround, 0, 17, 0, 0), 0);
    EXPECT_NE(TrackAt(20, 20, 17), nullptr);
    // The apply pass takes what is left, with its refund.
    EXPECT_LT(Remove(20, 20, kGround, 0, 17), 0);
    int left = 0;
    for (int tx = 17; tx <= 21; ++tx)
        for (int ty = 19; ty <= 23; ++ty)
            left += TrackAt(tx, ty, 17) != nullptr;
    EXPECT_EQ(left, 0);
}

TEST_F(TrackCommandTest, StationsJoinSplitAndCount)
{
    // Two stations two tiles apart; the piece between joins them.
    ASSERT_NE(Place(30, 20, kGround, 0, 1), g_iMoneyFail);
    ASSERT_NE(Place(28, 20, kGround, 0, 1), g_iMoneyFail);
    EXPECT_EQ(Ride().stationCount, 2);
    ASSERT_NE(Place(29, 20, kGround, 0, 3), g_iMoneyFail);
    EXPECT_EQ(Ride().stationCount, 1);
    EXPECT_EQ(TrackAt(28, 20)->track.trackType, 1); // the front, in the direction of travel
    EXPECT_EQ(TrackAt(29, 20)->track.trackType, 3);
    EXPECT_EQ(TrackAt(30, 20)->track.trackType, 2);
    const int station = Ride().stationStarts[0] != kRideTileNull ? 0 : 1;
    EXPECT_EQ(Ride().stationStarts[station], RidePackTile(28, 20));
    EXPECT_EQ(Ride().stationLengths[station], 3);

    // Taking the middle out splits it in two.
    EXPECT_LT(Remove(29, 20, kGround, 0, 3), 0);
    EXPECT_EQ(Ride().stationCount, 2);
    EXPECT_EQ(TrackAt(28, 20)->track.trackType, 1);
    EXPECT_EQ(TrackAt(30, 20)->track.trackType, 1);
}

TEST_F(TrackCommandTest, StationLimits)
{
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(Place(20 + 3 * i, 20, kGround, 0, 1), g_iMoneyFail) << i;
    EXPECT_EQ(Ride().stationCount, 4);
    g_uErrorMessageId = 0;
    EXPECT_EQ(Place(40, 20, kGround, 0, 1), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 998);
    // Lengthening one of the four is allowed.
    EXPECT_NE(Place(21, 20, kGround, 0, 3), g_iMoneyFail);
    EXPECT_EQ(Ride().stationCount, 4);

    Reset();
    for (int i = 0; i < 12; ++i)
        ASSERT_NE(Place(20 + i, 20, kGround, 0, 3), g_iMoneyFail) << i;
    EXPECT_EQ(Ride().stationCount, 1);
    g_uErrorMessageId = 0;
    EXPECT_EQ(Place(32, 20, kGround, 0, 3), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 1026);
}

TEST_F(TrackCommandTest, FlatRideFootprint)
{
    MakeRide(1, 40); // a flat ride on a 3 x 3 square
    ASSERT_NE(Place(20, 20, kGround, 0, 123, 1, 1), g_iMoneyFail);
    int tiles = 0;
    for (int tx = 19; tx <= 21; ++tx)
        for (int ty = 19; ty <= 21; ++ty)
            if (const MapElement* e = TrackAt(tx, ty, 123, 1)) {
                ++tiles;
                EXPECT_EQ(e->track.StationIndex(), 0);
            }
    EXPECT_EQ(tiles, 9);
    EXPECT_EQ(Ride(1).stationCount, 1);
    EXPECT_EQ(Ride(1).stationStarts[0], RidePackTile(20, 20));
    // One such square to a ride: its track type is the cable lift's.
    EXPECT_EQ(Place(30, 20, kGround, 0, 123, 1, 1), g_iMoneyFail);
    EXPECT_EQ(g_uErrorMessageId, 1774);
    // Removed from one of its outer tiles.
    const MapElement* corner = TrackAt(21, 21, 123, 1);
    EXPECT_LT(Remove(21, 21, kGround, 0, 123, corner->track.Sequence(), 1, 1), 0);
    EXPECT_EQ(TrackAt(20, 20, 123, 1), nullptr);
    EXPECT_EQ(Ride(1).stationCount, 0);

    // Every footprint is a station of its own, numbered on each of its tiles.
    MakeRide(2, 21); // a 2 x 2 ride
    ASSERT_NE(Place(40, 20, kGround, 0, 110, 1, 2), g_iMoneyFail);
    ASSERT_NE(Place(40, 30, kGround, 0, 110, 1, 2), g_iMoneyFail);
    EXPECT_EQ(Ride(2).stationCount, 2);
    EXPECT_EQ(TrackAt(41, 31, 110, 2)->track.StationIndex(), 1);
    EXPECT_EQ(TrackAt(41, 21, 110, 2)->track.StationIndex(), 0);
}

// The block-sectioned mode lasts while a block brake stands, also on a ride
// whose chained lift top the same counter counts.
TEST_F(TrackCommandTest, BlockBrakesSetAndResetTheOperatingMode)
{
    for (int rideType : {kCoaster, 90}) {
        for (bool chainedLiftTop : {false, true}) {
            Reset();
            MakeRide(kRide, rideType);
            Ride().operatingMode = 1;
            if (chainedLiftTop) {
                ASSERT_TRUE(Lay(30, 20, kGround, 0, {6, 9}, 0x2)); // a chained climb ending in a lift top
            }
            const int lifts = chainedLiftTop ? 1 : 0;
            ASSERT_EQ(Ride().specialPieceCount, lifts);
            ASSERT_NE(Place(20, 20, kGround, 0, 216), g_iMoneyFail);
            ASSERT_NE(Place(24, 20, kGround, 0, 216), g_iMoneyFail);
            EXPECT_EQ(Ride().operatingMode, rideType == 90 ? 36 : 34);
            EXPECT_EQ(Ride().specialPieceCount, lifts + 2);
            EXPECT_LE(Remove(20, 20, kGround, 0, 216), 0);
            EXPECT_EQ(Ride().operatingMode, rideType == 90 ? 36 : 34) << "one block brake is left";
            Ride().refreshFlags = 0;
            EXPECT_LE(Remove(24, 20, kGround, 0, 216), 0);
            EXPECT_EQ(Ride().operatingMode, rideType == 90 ? 35 : 1) << rideType << " " << chainedLiftTop;
            EXPECT_EQ(Ride().specialPieceCount, lifts);
            EXPECT_NE(Ride().refreshFlags & 0x10, 0);
        }
    }
}

TEST_F(TrackCommandTest, LoadRepairDropsIncompletePieces)
{
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {0, 43}));
    MapElementRemove(MapTileFind(T(19), T(21), [](const MapElement& e) {
        return e.GetType() == MapElementType::Track;
    }));
    g_bMapRepaired = 0;
    LogCapture log;
    TrackRepairAfterLoad();
    EXPECT_EQ(g_bMapRepaired, 1);
    EXPECT_TRUE(log.Contains("Track: ride 0 loses 3 tiles of pieces that are not whole (the first of track type 43)"));
    EXPECT_NE(TrackAt(20, 20, 0), nullptr);
    EXPECT_EQ(TrackAt(19, 20, 43), nullptr);
    EXPECT_EQ(TrackAt(18, 20, 43), nullptr);
    EXPECT_EQ(TrackAt(18, 21, 43), nullptr);
}

// A park saved when the two-way coaster's climb ran three tiles on ahead
// (toward -x, 0, 56 and 96 up) and its drop fell over them without the block
// behind its shaft: neither is a whole piece as the pieces are now, so the
// load takes them away and keeps the track around them.
TEST_F(TrackCommandTest, LoadRepairDropsTheOldShapesOfTheClimbAndTheDrop)
{
    Ride().type = 55;
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {0}));
    ASSERT_TRUE(Lay(20, 24, kGround + 96, 0, {0}));
    const struct {
        int trackType, ty;
        int z[3];
    } oldPieces[] = {{253, 20, {0, 56, 96}}, {206, 24, {96, 56, 0}}};
    for (const auto& old : oldPieces)
        for (int s = 0; s < 3; ++s)
            ASSERT_TRUE(PutOldTile(19 - s, old.ty, kGround + old.z[s], old.trackType, s, 6));
    g_bMapRepaired = 0;
    TrackRepairAfterLoad();
    EXPECT_EQ(g_bMapRepaired, 1);
    for (const auto& old : oldPieces) {
        SCOPED_TRACE(old.trackType);
        EXPECT_NE(TrackAt(20, old.ty, 0), nullptr) << "the track before it stays";
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(TrackAt(19 - s, old.ty, old.trackType), nullptr) << s;
    }
}

std::vector<uint8_t> MapBytes()
{
    std::vector<uint8_t> bytes;
    for (int32_t ty = 0; ty < 100; ++ty)
        for (int32_t tx = 0; tx < 100; ++tx)
            MapTileForEach(T(tx), T(ty), [&](const MapElement& e) {
                const auto* b = reinterpret_cast<const uint8_t*>(&e);
                bytes.insert(bytes.end(), b, b + sizeof e);
            });
    return bytes;
}
// A park saved with the earlier shapes of the corkscrews down and the rising
// diagonals: the load lays each piece as the place command lays it now, and
// the circuit through them is whole.
TEST_F(TrackCommandTest, LoadRepairLaysTheEarlierShapesOfTheClimbsAsTheyAreNow)
{
    Ride().type = 1;
    Invent(1);
    // Four sides, each a corkscrew's S and a left corner over the diagonal:
    // up the diagonal on the first, down it on the third.
    const std::vector<int> circuit = {
        0, 59, 60, 0, 133, 144, 142, 145, 143, 146, 147, 135, 0, 58, 61, 0, 133, 141, 135,
        0, 59, 60, 0, 133, 150, 148, 151, 149, 152, 153, 135, 0, 58, 61, 0, 133, 141, 135,
    };
    ASSERT_TRUE(Lay(60, 40, kGround, 0, circuit));
    const std::vector<uint8_t> laid = MapBytes();
    // A car stands on the first corkscrew down, which starts 32 lower now.
    int32_t cx = 0;
    int32_t cy = 0;
    const MapElement* corkscrew = nullptr;
    for (int32_t ty = 0; ty < 100 && corkscrew == nullptr; ++ty)
        for (int32_t tx = 0; tx < 100 && corkscrew == nullptr; ++tx)
            if ((corkscrew = TrackAt(tx, ty, 60)) != nullptr && corkscrew->track.Sequence() == 0) {
                cx = T(tx);
                cy = T(ty);
            } else {
                corkscrew = nullptr;
            }
    ASSERT_NE(corkscrew, nullptr);
    const int laidBase = corkscrew->baseHeight;
    Entity* car = EntityCreate(0);
    ASSERT_NE(car, nullptr);
    car->type = static_cast<uint8_t>(EntityType::Vehicle);
    car->vehicle.nextCar = kEntityIndexNull;
    car->vehicle.ride = kRide;
    car->vehicle.trackX = static_cast<int16_t>(cx);
    car->vehicle.trackY = static_cast<int16_t>(cy);
    car->vehicle.trackType = 60;
    car->vehicle.trackBaseHeight = static_cast<uint8_t>(laidBase + 4);
    EntityMoveToList(car, EntityList::TrainHeads);
    AgeTrack();
    ASSERT_NE(MapBytes(), laid);
    g_bMapRepaired = 0;
    TrackRepairAfterLoad();
    EXPECT_EQ(g_bMapRepaired, 1);
    EXPECT_EQ(MapBytes(), laid) << "every tile where the place command lays it";
    EXPECT_EQ(car->vehicle.trackBaseHeight, laidBase) << "the car finds its piece";
    int32_t x = T(60);
    int32_t y = T(40);
    MapElement* first = MapTileFind(x, y, [](const MapElement& m) {
        return m.GetType() == MapElementType::Track && m.track.Sequence() == 0;
    });
    MapElement* e = first;
    for (size_t i = 0; i < circuit.size(); ++i) {
        ASSERT_NE(e, nullptr) << "piece " << i;
        EXPECT_EQ(e->track.trackType, circuit[i]) << "piece " << i;
        int32_t z = 0;
        int direction = 0;
        MapElement* next = nullptr;
        TrackGetNextPiece(x, y, e, &x, &y, &z, &direction, &next);
        e = next;
    }
    EXPECT_EQ(e, first) << "the circuit closes";
}

// Where a piece of an earlier shape cannot lie as it is laid now (a tile of
// the present shape would stand in something), or where its ends lay on
// other tiles than they do now (the climbing half turns' old tops), the load
// takes it away with a warning for the first and keeps the track around it.
TEST_F(TrackCommandTest, LoadRepairDropsEarlierShapesThatCannotBeLaidAsTheyAreNow)
{
    struct OldTile {
        int dx, dy, z;
    };
    const struct {
        int rideType, trackType;
        std::vector<OldTile> tiles;
        bool blocked; // level track stands where the present shape puts tile 1
        const char* warning;
    } oldPieces[] = {
        {1, 60, {{0, 0, 80}, {-1, 0, 56}, {-1, -1, 0}}, true, "track type 60 at tile 20, 20"},
        {1, 142, {{0, 0, 0}, {0, 1, 8}, {-1, 0, 8}, {-1, 1, 16}}, true, "track type 142 at tile 20, 20"},
        {57, 191, {{0, 0, 0}, {-1, 0, 16}, {-2, 0, 32}, {-2, -1, 120}}, false, nullptr},
        {57, 192, {{0, 0, 0}, {-1, 0, 16}, {-2, 0, 32}, {-2, 1, 120}}, false, nullptr},
    };
    for (const auto& old : oldPieces) {
        SCOPED_TRACE(old.trackType);
        LogCapture log;
        Ride().type = static_cast<uint8_t>(old.rideType);
        ASSERT_TRUE(Lay(22, 20, kGround, 0, {0}));
        for (size_t s = 0; s < old.tiles.size(); ++s) {
            const OldTile& t = old.tiles[s];
            ASSERT_TRUE(PutOldTile(20 + t.dx, 20 + t.dy, kGround + t.z, old.trackType, static_cast<int>(s), 2));
        }
        const int32_t blockedZ = kGround + TrackBlocksOf(old.rideType, old.trackType)[1].z;
        if (old.blocked) {
            ASSERT_TRUE(PutOldTile(20 + old.tiles[1].dx, 20 + old.tiles[1].dy, blockedZ, 0, 0, 2));
        }
        g_bMapRepaired = 0;
        TrackRepairAfterLoad();
        EXPECT_EQ(g_bMapRepaired, 1);
        EXPECT_NE(TrackAt(22, 20, 0), nullptr) << "the track beside it stays";
        for (const OldTile& t : old.tiles)
            EXPECT_EQ(TrackAt(20 + t.dx, 20 + t.dy, old.trackType), nullptr) << t.dx << ", " << t.dy;
        if (old.warning != nullptr) {
            EXPECT_TRUE(log.Contains(old.warning)) << "a warning names the piece";
        }
        EXPECT_TRUE(log.Contains("ride 0 loses " + std::to_string(old.tiles.size())
                                 + " tiles of pieces that are not whole (the first of track type "
                                 + std::to_string(old.trackType) + ")"));
        if (old.blocked) {
            EXPECT_NE(TrackAt(20 + old.tiles[1].dx, 20 + old.tiles[1].dy, 0), nullptr) << "what stood there stays";
            Remove(20 + old.tiles[1].dx, 20 + old.tiles[1].dy, blockedZ, 0, 0);
        }
        Remove(22, 20, kGround, 0, 0);
    }
}

// A piece that falls is its climbing twin run from its other end: laid on
// from the climb's joint, each lies where the next piece is looked for, and
// the walk along the track finds every piece in turn.
TEST_F(TrackCommandTest, FallingPiecesJoinTheClimbsTheyFollow)
{
    const struct {
        int rideType, z;
        std::vector<int> pieces;
    } runs[] = {
        {1, kGround, {0, 59, 60, 0}},                                       // a corkscrew up and one down
        {1, kGround, {0, 58, 61, 0}},
        {1, kGround, {133, 144, 142, 147, 150, 148, 153}},                  // up and down the diagonal
        {1, kGround, {133, 144, 145, 143, 146, 147, 150, 151, 149, 152, 153}},
        {57, kGround, {6, 191, 0}},                                          // the climbing half turn up
        {57, kGround + 128, {0, 192, 15}},                                   // and down
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.pieces[1]);
        Ride().type = static_cast<uint8_t>(run.rideType);
        Invent(run.rideType);
        ASSERT_TRUE(Lay(24, 12, run.z, 0, run.pieces));
        int32_t x = T(24);
        int32_t y = T(12);
        MapElement* e = MapTileFind(x, y, [](const MapElement& m) {
            return m.GetType() == MapElementType::Track && m.track.Sequence() == 0;
        });
        for (size_t i = 0; i < run.pieces.size(); ++i) {
            ASSERT_NE(e, nullptr) << "piece " << i;
            EXPECT_EQ(e->track.trackType, run.pieces[i]) << "piece " << i;
            int32_t z = 0;
            int direction = 0;
            MapElement* next = nullptr;
            TrackGetNextPiece(x, y, e, &x, &y, &z, &direction, &next);
            e = next;
        }
        for (int32_t ty = 0; ty < 40; ++ty)
            for (int32_t tx = 0; tx < 40; ++tx)
                while (MapElement* t = TrackAt(tx, ty))
                    MapElementRemove(t);
    }
}

TEST_F(TrackCommandTest, LoadRepairWarnsOfPiecesTheRideTypeDrawsNothingFor)
{
    // A damaged park: level track, then a turn within one tile that the
    // ride's type does not draw, put down by hand. Both stay; a warning names
    // the ride.
    constexpr int kUndrawn = 50;
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {0}));
    MapElement* turn = MapElementInsert(T(19), T(20), kGround / 8, 0x0F);
    ASSERT_NE(turn, nullptr);
    turn->SetType(MapElementType::Track);
    turn->clearanceHeight = static_cast<uint8_t>(kGround / 8 + 2);
    turn->track.trackType = kUndrawn;
    turn->track.rideIndex = kRide;
    LogCapture log;
    TrackRepairAfterLoad();
    EXPECT_TRUE(log.Contains("ride 0 holds 1 pieces its ride type 52 draws nothing for (the first of track type 50)"));
    EXPECT_NE(TrackAt(20, 20, 0), nullptr);
    EXPECT_NE(TrackAt(19, 20, kUndrawn), nullptr);
}

TEST_F(TrackCommandTest, RecountSpecialPieces)
{
    int32_t e1 = 0;
    int32_t e2 = 1 << 16;
    ASSERT_TRUE(Lay(20, 20, kGround, 0, {1, 0, 216, 6}));
    ASSERT_NE(GameCommandExecute(3, T(16), T(20), 1, kGround + 8, 0, kRide, 9, &e1, &e2), g_iMoneyFail);
    Ride().specialPieceCount = 200;
    RideRecountSpecialPieces();
    EXPECT_EQ(Ride().specialPieceCount, 2); // the block brakes and the chain-lifted slope
}

} // namespace
