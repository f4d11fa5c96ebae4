// Ride ratings: the shared steps, the measurement scores and the rating
// functions of each family on small ride records built in code.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/park_state.h"
#include "core/rides/ride_ratings.h"
#include "core/rides/rides.h"
#include "core/rides/track_tables.h"

namespace {

class RatingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memset(&g_RideRatingsScanCounters, 0, sizeof g_RideRatingsScanCounters);
        Make(0);
    }

    RideRecord& Make(int type)
    {
        RideRecord& r = g_ParkState.park.rides[0];
        r = RideRecord{};
        r.type = static_cast<uint8_t>(type);
        r.objectIndex = 255;
        for (size_t i = 0; i < kRideStationCount; ++i) {
            r.stationStarts[i] = kRideTileNull;
            r.stationEntrances[i] = kRideTileNull;
            r.stationExits[i] = kRideTileNull;
        }
        r.excitement = r.intensity = r.nausea = 0xFFFF;
        r.upkeep = 0xFFFF;
        r.liftHillSpeed = RideTypeLiftSpeedsGet(type).lowest;
        return r;
    }

    static RideRecord& R() { return g_ParkState.park.rides[0]; }

    static void Rate()
    {
        RideRecord& r = R();
        RideRatingsTable[r.type](r);
    }
};

TEST_F(RatingsTest, CutOfExcitementByIntensity)
{
    struct Row {
        uint32_t intensity;
        uint32_t expected;
    };
    for (const Row& row : {Row{999, 1000}, Row{1000, 750}, Row{1100, 563}, Row{1450, 239}}) {
        uint32_t e = 1000;
        RatingsCutExcitementByIntensity(e, row.intensity);
        EXPECT_EQ(e, row.expected) << row.intensity;
    }
}

TEST_F(RatingsTest, AirtimeOnAnAirtimeType)
{
    RideRecord& r = Make(52);
    r.airTime = 200;
    uint32_t e = 100, i = 100, n = 100;
    RatingsApplyVehicleModifiers(r, e, i, n);
    EXPECT_EQ(e, 125u);
    EXPECT_EQ(i, 100u);
    EXPECT_EQ(n, 112u);
    Make(5).airTime = 200; // no airtime adjustment
    e = i = n = 100;
    RatingsApplyVehicleModifiers(R(), e, i, n);
    EXPECT_EQ(e, 100u);
}

TEST_F(RatingsTest, AirtimeAdjustmentByType)
{
    struct Row {
        int rideType;
        bool adjusted;
    };
    const Row rows[] = {{52, true}, {5, false}, {42, true}, {55, true}, {56, false}, {58, false},
                        {64, false}, {67, false}, {23, true}, {43, false}};
    for (const Row& row : rows) {
        Make(row.rideType).airTime = 200;
        uint32_t e = 100, i = 100, n = 100;
        RatingsApplyVehicleModifiers(R(), e, i, n);
        EXPECT_EQ(e != 100, row.adjusted) << "type " << row.rideType;
        EXPECT_EQ((RideTypeInfoOf(row.rideType).flags & kRideTypeInfoAirtime) != 0, row.adjusted)
            << "type " << row.rideType;
    }
}

// Eighths of the summed station lengths that are sheltered, counted up to
// seven; covered vehicles store seven whatever was measured. A ride of no
// measured length has none: every compare with an eighth of 0 would hold and
// count it seven eighths sheltered.
TEST_F(RatingsTest, ShelteredEighths)
{
    struct Row {
        uint32_t stationLength, sheltered; // whole metres, station 0
        bool covered;
        uint8_t measured, stored;
    };
    const Row rows[] = {
        {0, 0, false, 0, 0},    {0, 50, false, 0, 0},  {800, 0, false, 0, 0}, {800, 99, false, 0, 0},
        {800, 100, false, 1, 1}, {800, 300, false, 3, 3}, {800, 800, false, 7, 7}, {800, 0, true, 0, 7},
    };
    std::vector<uint8_t> object(sizeof(RideObjectData), 0);
    StoreLe32(reinterpret_cast<RideObjectData*>(object.data())->flags, kRideObjectFlagCovered);
    const int slot = ObjectSlotBase(kObjectTypeRide) + 4;
    for (const Row& row : rows) {
        RideRecord& r = Make(52);
        r.stationLength[0] = row.stationLength << 16;
        r.shelteredLength = row.sheltered << 16;
        g_apObjectData[slot] = row.covered ? object.data() : nullptr;
        g_aObjectSlots[slot].length = row.covered ? static_cast<uint32_t>(object.size()) : 0;
        r.objectIndex = row.covered ? 4 : 255;
        RideComputeShelteredEighths(r);
        EXPECT_EQ(g_uShelteredEighthsMeasured, row.measured) << row.stationLength << " " << row.sheltered;
        EXPECT_EQ(g_uShelteredEighths, row.stored) << row.stationLength << " " << row.sheltered;
    }
    g_apObjectData[slot] = nullptr;
    g_aObjectSlots[slot].length = 0;
}

// Ratings with a station length, worked by hand on a record that holds
// nothing else (every scan counter 0, so the proximity partial is the
// footpath term's 50; no station tile, so no scenery).
// Type 14: E = L.45,875 + 50.20,130 + 150, I = 0, N = L.26,214 + 10; upkeep
// (50 + (L x 20 >> 10)) x 5 >> 3; its stored excitement is quartered when
// more than four eighths are sheltered, which a ride of no length is not.
// Type 88: E = L.764 + 50.21,472 + 275, I = 79.29,789 + 100 (the g-force
// partial of a vertical g of 0: (100 - 0).52,428), N = 22.49,648 + 180;
// a first station shorter than 270 halves all three.
TEST_F(RatingsTest, RatingsWithAStationLength)
{
    struct Row {
        int type;
        uint32_t length, sheltered; // whole metres
        uint16_t excitement, intensity, nausea, upkeep;
    } rows[] = {
        {14, 120, 0, 248, 0, 57, 32},    // 83 + 15 + 150; 47 + 10
        {14, 120, 100, 62, 0, 57, 32},   // six eighths sheltered: 248 quartered
        {14, 0, 0, 165, 0, 10, 31},      // no length, none sheltered: not quartered
        {88, 270, 0, 294, 135, 196, 34}, // 3 + 16 + 275; 35 + 100; 16 + 180
        {88, 269, 0, 147, 67, 98, 34},   // halved
    };
    for (const Row& row : rows) {
        RideRecord& r = Make(row.type);
        r.lifecycleFlags = kRideFlagTested;
        r.stationLength[0] = row.length << 16;
        r.shelteredLength = row.sheltered << 16;
        Rate();
        EXPECT_EQ(r.excitement, row.excitement) << row.type << " " << row.length;
        EXPECT_EQ(r.intensity, row.intensity) << row.type << " " << row.length;
        EXPECT_EQ(r.nausea, row.nausea) << row.type << " " << row.length;
        EXPECT_EQ(r.upkeep, row.upkeep) << row.type << " " << row.length;
    }
}

TEST_F(RatingsTest, UpkeepOfALaunchedRide)
{
    RideRecord& r = Make(52);
    RideComputeUpkeep(r);
    const uint16_t plain = r.upkeep;
    EXPECT_EQ(plain, (40u * 5) >> 3);
    EXPECT_NE(r.refreshFlags & 0x02, 0);
    r.operatingMode = 23;
    RideComputeUpkeep(r);
    EXPECT_EQ(r.upkeep, plain + 200);
}

TEST_F(RatingsTest, LimitsStopAtTheFirstPenalty)
{
    RideRecord& r = Make(15);
    r.operatingMode = 3;
    r.operationOption = 28; // above the type's 27
    r.reliability = 80 << 8;
    RideCheckOperatingLimits(r);
    EXPECT_EQ(r.unreliabilityFactor, 255);
    EXPECT_EQ(r.reliability, (80 << 8) >> 3);
}

TEST_F(RatingsTest, GForceScore)
{
    struct Row {
        int16_t lateral;
        uint32_t extraI;
        uint32_t extraN;
        bool halved;
    };
    RideRecord& r = Make(52);
    r.maxPositiveVerticalG = 100;
    r.maxNegativeVerticalG = 0;
    r.maxLateralG = 280;
    RatingsScoreGForces(r);
    const uint32_t e280 = g_uRatingPartialExcitement;
    const uint32_t i280 = g_uRatingPartialIntensity;
    const uint32_t n280 = g_uRatingPartialNausea;
    for (const Row& row : {Row{281, 375, 200, false}, Row{311, 1225, 600, true}}) {
        r.maxLateralG = row.lateral;
        RatingsScoreGForces(r);
        const uint32_t lateralI = static_cast<uint32_t>(row.lateral - 280);
        const uint32_t lateralN = static_cast<uint32_t>(row.lateral * 21845 / 65536 - 280 * 21845 / 65536);
        EXPECT_EQ(g_uRatingPartialIntensity, i280 + row.extraI + lateralI) << row.lateral;
        EXPECT_EQ(g_uRatingPartialNausea, n280 + row.extraN + lateralN) << row.lateral;
        EXPECT_EQ(g_uRatingPartialExcitement, row.halved ? e280 >> 1 : e280) << row.lateral;
    }
    // A negative g below -2.50 counts as -2.50 in the excitement only.
    r.maxPositiveVerticalG = 0;
    r.maxLateralG = 0;
    r.maxNegativeVerticalG = -250;
    RatingsScoreGForces(r);
    const uint32_t e250 = g_uRatingPartialExcitement;
    const uint32_t i250 = g_uRatingPartialIntensity;
    r.maxNegativeVerticalG = -300;
    RatingsScoreGForces(r);
    EXPECT_EQ(g_uRatingPartialExcitement, e250);
    EXPECT_EQ(e250, 59u);
    EXPECT_GT(g_uRatingPartialIntensity, i250);
}

TEST_F(RatingsTest, TurnDropAndProximityScores)
{
    RideRecord& r = Make(52);
    r.slopedTurns = 7 << 8;
    RatingsScoreTurnsAndElements(r);
    EXPECT_EQ(g_uRatingPartialExcitement, 24u);
    // Six three-piece sloped turns weigh to 24.9999: 24 (the formula, not 25).
    r.slopedTurns = 6 << 8;
    RatingsScoreTurnsAndElements(r);
    EXPECT_EQ(g_uRatingPartialExcitement, 24u);

    r.drops = 9;
    RatingsScoreDrops(r);
    const uint32_t e9 = g_uRatingPartialExcitement;
    r.drops = 20;
    RatingsScoreDrops(r);
    EXPECT_EQ(g_uRatingPartialExcitement, e9);
    EXPECT_EQ(g_uRatingPartialNausea, 200u);

    RatingsScoreProximity();
    EXPECT_EQ(g_uRatingPartialExcitement, 50u) << "counter 6 counts even at 0";
    struct Row {
        int counter;
        uint16_t value;
        uint32_t adds;
    };
    for (const Row& row : {Row{20, 1, 100}, Row{21, 1, 75}, Row{23, 1, 50}, Row{20, 2, 120}, Row{21, 9, 90}}) {
        std::memset(&g_RideRatingsScanCounters, 0, sizeof g_RideRatingsScanCounters);
        g_RideRatingsScanCounters.counts[row.counter] = row.value;
        RatingsScoreProximity();
        EXPECT_EQ(g_uRatingPartialExcitement, 50 + row.adds) << row.counter << " at " << row.value;
    }
}

TEST_F(RatingsTest, UntestedTrackRideKeepsItsFigures)
{
    for (int type : {0, 52, 55, 5, 23, 42, 14, 12}) {
        Make(type).unreliabilityFactor = 9;
        Rate();
        EXPECT_EQ(R().excitement, 0xFFFF) << type;
        EXPECT_EQ(R().upkeep, 0xFFFF) << type;
        EXPECT_EQ(R().unreliabilityFactor, 9) << type;
    }
}

TEST_F(RatingsTest, TestedTrackRidesArePenalised)
{
    RideRecord& r = Make(0);
    r.lifecycleFlags = kRideFlagTested;
    Rate();
    // Worked by hand: E 345 (proximity 15, base 330), I 66 (g-forces 36, base
    // 30), N 46 (g-forces 16, base 30); three penalties hold (drop height,
    // speed, drop count) and each halves all three.
    EXPECT_EQ(r.excitement, 43);
    EXPECT_EQ(r.intensity, 8);
    EXPECT_EQ(r.nausea, 5);
    EXPECT_EQ(r.upkeep, (41 * 5) >> 3);
    EXPECT_EQ(r.inversions >> 5, 0) << "no station length: no eighths";
    EXPECT_EQ(r.unreliabilityFactor, 14);
    // With an inversion only the speed penalty holds.
    Make(0).lifecycleFlags = kRideFlagTested;
    R().inversions = 1;
    Rate();
    EXPECT_GT(R().excitement, 43);
    // Types 55 to 58 never halve intensity or nausea.
    RideRecord& s = Make(57);
    s.lifecycleFlags = kRideFlagTested;
    Rate();
    const uint16_t intensity57 = s.intensity;
    EXPECT_GE(intensity57, 185);
}

TEST_F(RatingsTest, UntestedRidesFromFixedValues)
{
    struct Row {
        const char* what;
        int type;
        uint8_t mode;
        uint8_t option;
        uint8_t trains;
        uint16_t tiles;
        uint16_t e, i, n;
        uint8_t eighths;
    };
    const Row rows[] = {
        {"26 at 0", 26, 0, 0, 0, 0, 150, 190, 141, 0},
        {"26 at 2", 26, 0, 2, 0, 0, 160, 200, 161, 0},
        {"25 with 3 trains", 25, 0, 10, 3, 0, 140, 55, 35, 7},
        {"25 with 4 trains", 25, 0, 10, 4, 0, 220, 55, 35, 7},
        {"70 with 4 trains", 70, 0, 0, 4, 0, 320, 55, 39, 0},
        {"maze of 250 tiles", 20, 0, 0, 0, 250, 230, 100, 0, 0},
        {"40 in mode 28", 40, 28, 0, 0, 0, 320, 680, 794, 0},
        {"40 in mode 27", 40, 27, 0, 0, 0, 300, 575, 664, 0},
        {"39 in mode 25", 39, 25, 0, 0, 0, 400, 265, 155, 7},
        {"21 in mode 10", 21, 10, 0, 0, 0, 190, 160, 115, 2},
        {"81 at 1", 81, 0, 1, 0, 0, 361, 471, 588, 3},
    };
    for (const Row& row : rows) {
        RideRecord& r = Make(row.type);
        r.operatingMode = row.mode;
        r.operationOption = row.option;
        r.trainCount = row.trains;
        r.mazeTileCount = row.tiles;
        Rate();
        EXPECT_EQ(r.excitement, row.e) << row.what;
        EXPECT_EQ(r.intensity, row.i) << row.what;
        EXPECT_EQ(r.nausea, row.n) << row.what;
        EXPECT_EQ(r.inversions >> 5, row.eighths) << row.what;
        EXPECT_EQ(r.lifecycleFlags & (kRideFlagTested | 8u), kRideFlagTested | 8u) << row.what;
    }
}

TEST_F(RatingsTest, UpkeepOnlyTypesKeepTheirRatings)
{
    RideRecord& r = Make(28);
    r.excitement = 123;
    Rate();
    EXPECT_EQ(r.excitement, 123);
    EXPECT_NE(r.upkeep, 0xFFFF);
    EXPECT_EQ(r.lifecycleFlags & kRideFlagTested, 0u);
}

TEST_F(RatingsTest, SingleRides)
{
    // Type 8 is rated untested, 20 higher than when tested.
    Make(8);
    Rate();
    const uint16_t untested = R().excitement;
    Make(8).lifecycleFlags = kRideFlagTested;
    Rate();
    EXPECT_EQ(untested, R().excitement + 20);
    EXPECT_EQ(R().lifecycleFlags, kRideFlagTested) << "never marked tested by itself";

    // Type 22 in mode 12 with 3 trains and operation value 1: e = 0.
    RideRecord& r = Make(22);
    r.lifecycleFlags = kRideFlagTested;
    r.operatingMode = 12;
    r.trainCount = 3;
    r.operationOption = 1;
    r.stationLength[0] = 100u << 16; // unsheltered: the excitement is not halved after
    Rate();
    const uint16_t withTrains = r.excitement;
    const uint16_t intensityWithTrains = r.intensity;
    r.trainCount = 2;
    Rate();
    EXPECT_EQ(withTrains, r.excitement + 140);
    EXPECT_EQ(intensityWithTrains, r.intensity + 50);

    // Type 18 with a single station stores no excitement.
    RideRecord& s = Make(18);
    s.lifecycleFlags = kRideFlagTested;
    s.stationCount = 1;
    Rate();
    EXPECT_EQ(s.excitement, 0);

    // Types 14 and 43 store 7 eighths whatever their shelter.
    RideRecord& t = Make(14);
    t.lifecycleFlags = kRideFlagTested;
    t.stationLength[0] = 100u << 16;
    Rate();
    EXPECT_EQ(t.inversions >> 5, 7);
}

TEST_F(RatingsTest, NeverRatedTypesHaveNoFunction)
{
    for (int type : {80, 82, 83, 84, 85, 89})
        EXPECT_EQ(RideRatingsTable[type], nullptr) << type;
    for (int type = 0; type < kRideTypeTotal; ++type) {
        if (type != 80 && type != 82 && type != 83 && type != 84 && type != 85 && type != 89) {
            EXPECT_NE(RideRatingsTable[type], nullptr) << type;
        }
    }
}

} // namespace

namespace {

TEST_F(RatingsTest, DeductionsStopAtZero)
{
    // A lowest vertical g above 1.00 g would take the intensity below zero.
    RideRecord& r = Make(52);
    r.maxNegativeVerticalG = 400;
    RatingsScoreGForces(r);
    EXPECT_EQ(g_uRatingPartialIntensity, 0u);
    EXPECT_EQ(g_uRatingPartialNausea, 0u);
    // A lift below the type's lowest speed counts as the lowest.
    r.liftHillSpeed = 0;
    RatingsSetUnreliability(r, 14);
    EXPECT_EQ(r.unreliabilityFactor, 14);
    // A train without cars gives no train length term.
    r.carsPerTrain = 0;
    EXPECT_EQ(RatingsTrainLengthTerm(r, 187245), 0u);
    r.carsPerTrain = 3;
    EXPECT_EQ(RatingsTrainLengthTerm(r, 187245), (3u * 187245 - 187245) >> 16);
}

// The switchback ride gains 20 on each rating for each double-width piece up
// to six; with none its excitement keeps an eighth.
TEST_F(RatingsTest, TheSwitchbackRideRatesItsDoubleWidthPiecesUpToSix)
{
    constexpr int kSwitchbackRide = 65;
    struct Rated {
        int excitement, intensity, nausea;
    };
    auto rate = [&](int pieces) {
        RideRecord& r = Make(kSwitchbackRide);
        r.lifecycleFlags = kRideFlagTested;
        std::memset(&g_RideRatingsScanCounters, 0, sizeof g_RideRatingsScanCounters);
        g_RideRatingsScanCounters.specialPieces = static_cast<uint16_t>(pieces);
        Rate();
        return Rated{r.excitement, r.intensity, r.nausea};
    };
    const Rated none = rate(0), one = rate(1), five = rate(5), six = rate(6), seven = rate(7);
    // Intensity and nausea take no penalty on this ride type: the whole bonus shows.
    EXPECT_EQ(six.intensity - five.intensity, 20);
    EXPECT_EQ(six.nausea - five.nausea, 20);
    EXPECT_EQ(six.intensity - none.intensity, 120);
    EXPECT_EQ(six.nausea - none.nausea, 120);
    EXPECT_GT(six.excitement, five.excitement);
    EXPECT_EQ(seven.excitement, six.excitement);
    EXPECT_EQ(seven.intensity, six.intensity);
    EXPECT_EQ(seven.nausea, six.nausea);
    // Without a piece the excitement keeps an eighth of what one piece gives less its 20.
    EXPECT_LE(none.excitement, (one.excitement * 4 - 20) / 8 + 1);
    EXPECT_LT(none.excitement, one.excitement);
}

} // namespace
