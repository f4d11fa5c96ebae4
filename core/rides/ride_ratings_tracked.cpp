// Ratings of the track rides tested by running a train round a circuit: one
// template (length, speeds, ride time, train length and the six scores, then
// the penalties for measurements below the type's expectations), with a row
// of values per ride type.
#include <algorithm>

#include "core/park_state.h"
#include "core/rides/ride_ratings.h"
#include "core/rides/rides.h"

namespace {

// Short aliases keep the table below readable. They go in its signed weight columns beside plain
// numbers such as 35746, which are weights on the same scale.
constexpr int32_t H = kWeightHalf;
constexpr int32_t k38 = kWeight3_8;
constexpr int32_t k516 = kWeight5_16;
constexpr int32_t k916 = kWeight9_16;
constexpr int32_t k58 = kWeight5_8;
constexpr int32_t k34 = kWeight3_4;
constexpr int32_t k1 = kWeightOne;

// Penalty conditions.
enum Condition : uint8_t {
    // Must stay 0: a row that lists fewer than six penalties has the rest of its array
    // zero-filled, and those entries then read as kEnd and do nothing.
    kEnd = 0,
    // Inclusive, unlike the next one: with a value of 11, a highest drop of exactly 11 is still
    // penalised, while kDropBelow with 20 lets a drop of 20 pass.
    kDropAtMost,      // highest drop <= v
    kDropBelow,       // highest drop < v
    kSpeedBelow,      // max speed < v (whole units)
    kNegativeGAbove,  // max negative g > v
    kLateralGBelow,   // max lateral g < v
    kStation0Below,   // station 0 length < v
    kDropsBelow,      // drop count < v
    kNoInversions,
    // Read from the global scan counters, not from the ride record, so it is only meaningful while
    // those counters still belong to the ride being rated.
    kNoSpecialPieces,   // no piece of track type 211 or 212 in the scan
};

// What a penalty does.
enum Effect : uint8_t {
    // Zero, and also the default of P, so a table entry that names no effect halves all three
    // scores.
    kHalveAll = 0,
    kHalveE,
    kQuarterE,
    kEighthE,
    kQuarterEHalveIN,
};

// One test and its consequence. Penalties are independent of each other: each that holds is
// applied to what the earlier ones left, so two halvings leave a quarter.
struct Penalty {
    Condition condition;
    // The unit follows the condition: height steps for drops, whole metres a second for speed,
    // hundredths of g (150 is 1.50 g), whole metres for station 0, a plain count for drops. The
    // two kNo... conditions ignore it.
    uint16_t value;
    bool withoutInversions; // counts only when the ride has no inversions
    Effect effect;
};

// The table fills this struct by position, so reordering, inserting or removing a field shifts the
// meaning of the numbers after it in each row and in the two column macros. Arrays of three hold
// excitement, intensity and nausea, in that order.
struct TrackedRow {
    uint8_t type;
    // The usual base passed to RatingsSetUnreliability; RateTracked replaces it for two types in
    // one operating mode each.
    uint8_t unreliability;
    uint16_t baseE, baseI, baseN;
    // In whole metres. It limits the length before weighting, so track beyond it earns nothing
    // more.
    uint16_t lengthCap;
    // A 16-bit fraction per metre. With a cap of 6000 and a weight of 764, the most a ride can
    // gain is 6000 * 764 >> 16 = 69; the row with a cap of 4000 and 1146 reaches the same 69.
    uint32_t lengthWeight;
    // Flat bonuses for bit 5 of departureFlags. Nausea gets none, so there is no third column.
    uint16_t syncE, syncI;
    uint32_t trainWeight;   // 0: no train length term
    // Applied to the maximum speed after its fraction is dropped. The average speed below has no
    // nausea weight.
    uint32_t maxSpeedE, maxSpeedI, maxSpeedN;
    uint32_t averageE, averageI;
    int32_t gforces[3];
    int32_t turns[3];
    int32_t drops[3];
    int32_t shelter[3];
    // Proximity and scenery feed excitement only, hence single weights instead of arrays of three.
    uint32_t proximity;
    uint32_t scenery;
    // Six is the most in use (types 9 and 76 fill it); a seventh entry in a row will not compile
    // until this grows.
    Penalty penalties[6];
};

// Builds a table entry so that the common case, halving everything with or without inversions,
// needs only two arguments. An entry with another effect has to spell out the inversion argument
// first.
constexpr Penalty P(Condition c, uint16_t v, bool withoutInversions = false, Effect e = kHalveAll)
{
    return {c, v, withoutInversions, e};
}
// Passed as the third argument of P. Such a penalty is waived as soon as the ride has one
// inversion.
constexpr bool W = true; // without inversions

// The speed and weight columns most types share.
#define STD_SPEED 187245, 44281, 88562, 35424, 291271, 436906
// Both macros expand to six columns: trainWeight, the three maximum speed weights, then the two
// average speed weights. They differ only in the last two, where this one is higher: 364088
// against 291271 for excitement and 655360 against 436906 for intensity.
#define FAST_AVG 187245, 44281, 88562, 35424, 364088, 655360

// clang-format off
constexpr TrackedRow kTrackedRows[] = {
    {0, 14, 330, 30, 30, 6000, 819, 40, 5, 140434, 51366, 85019, 35424, 364088, 400497,
     {k916, 30384, 49648}, {28235, 34767, 45749}, {43690, 46811, k34}, {15420, H, 35108}, 20130, 6693,
     {P(kDropAtMost, 11, W), P(kSpeedBelow, 10), P(kNegativeGAbove, 40, W), P(kDropsBelow, 2, W)}},
    {1, 17, 250, 300, 300, 6000, 764, 40, 5, 187245, 44281, 123987, 35424, 291271, 436906,
     {k38, 35746, 59578}, {26749, 34767, 45749}, {34952, 46811, k34}, {12850, 28398, 30427}, 17893, 5577,
     {P(kDropAtMost, 11), P(kSpeedBelow, 10), P(kNegativeGAbove, 50)}},
    {2, 18, 330, 290, 350, 6000, 764, 40, 10, STD_SPEED,
     {H, 23831, 79437}, {26749, 34767, 48036}, {29127, 46811, k34}, {15420, H, 35108}, 20130, 6971,
     {P(kDropAtMost, 7), P(kSpeedBelow, 12), P(kNegativeGAbove, 60), P(kLateralGBelow, 150), P(kStation0Below, 370)}},
    {3, 17, 360, 280, 320, 6000, 764, 42, 5, STD_SPEED,
     {k38, 29789, 55606}, {26749, 29552, 57186}, {29127, 39009, k34}, {15420, 15291, 35108}, 15657, 8366,
     {P(kDropAtMost, 11, W), P(kSpeedBelow, 10), P(kNegativeGAbove, 30, W)}},
    {4, 13, 240, 250, 180, 6000, 764, 40, 5, STD_SPEED,
     {k516, 23831, 49648}, {26749, 34767, 45749}, {29127, 46811, k34}, {25700, 30583, 35108}, 20130, 9760,
     {P(kDropAtMost, 5), P(kSpeedBelow, 7), P(kDropsBelow, 1)}},
    {7, 15, 280, 250, 270, 6000, 764, 45, 15, STD_SPEED,
     {k38, 35746, 49648}, {34179, 34767, 45749}, {58254, 46811, k34}, {19275, H, 35108}, 20130, 13943,
     {P(kDropAtMost, 5), P(kSpeedBelow, 8), P(kLateralGBelow, 130), P(kStation0Below, 200)}},
    {9, 14, 290, 290, 210, 6000, 873, 40, 8, FAST_AVG,
     {102400, 35746, 49648}, {29721, 43458, 45749}, {40777, 46811, k34}, {16705, 30583, 35108}, 17893, 5577,
     {P(kDropAtMost, 7), P(kSpeedBelow, 7), P(kNegativeGAbove, 10), P(kLateralGBelow, 150), P(kStation0Below, 170), P(kDropsBelow, 3)}},
    {10, 14, 270, 240, 180, 6000, 764, 75, 9, STD_SPEED,
     {k516, 20852, 49648}, {26749, 34767, 45749}, {29127, 46811, k34}, {25700, 30583, 35108}, 20130, 9760,
     {P(kDropAtMost, 3), P(kSpeedBelow, 8), P(kNegativeGAbove, 50), P(kStation0Below, 240), P(kDropsBelow, 2)}},
    {13, 16, 280, 320, 250, 6000, 764, 20, 0, STD_SPEED,
     {k1, 23831, 49648}, {26749, 34767, 45749}, {29127, 46811, k34}, {15420, H, 35108}, 20130, 5577,
     {P(kSpeedBelow, 12), P(kLateralGBelow, 120), P(kStation0Below, 370)}},
    {15, 15, 300, 50, 20, 6000, 764, 40, 5, STD_SPEED,
     {k38, 35746, 49648}, {26749, 34767, 45749}, {29127, 46811, k34}, {15420, H, 35108}, 20130, 6693,
     {P(kDropAtMost, 13, W), P(kSpeedBelow, 10), P(kNegativeGAbove, 10, W), P(kDropsBelow, 2, W)}},
    {16, 13, 270, 200, 150, 6000, 764, 50, 5, STD_SPEED,
     {k1, 29789, 49648}, {26749, 34767, 45749}, {29127, 46811, k34}, {15420, H, 35108}, 11183, 5577,
     {P(kDropAtMost, 11), P(kSpeedBelow, 7), P(kStation0Below, 140)}},
    {17, 16, 290, 230, 210, 6000, 764, 40, 5, STD_SPEED,
     {k58, 35746, 49648}, {29721, 34767, 45749}, {29127, 46811, k34}, {19275, H, 35108}, 21472, 16732,
     {P(kDropAtMost, 7), P(kSpeedBelow, 10), P(kNegativeGAbove, 10), P(kStation0Below, 370), P(kDropsBelow, 2)}},
    {19, 22, 300, 50, 20, 6000, 764, 40, 5, STD_SPEED,
     {k38, 35746, 49648}, {26749, 34767, 45749}, {29127, 46811, k34}, {15420, H, 35108}, 20130, 6693,
     {P(kDropAtMost, 11, W), P(kSpeedBelow, 10), P(kNegativeGAbove, 40, W), P(kDropsBelow, 2, W)}},
    {44, 16, 320, 80, 30, 4000, 1146, 40, 5, 0, 97418, 141699, 70849, 291271, 436906,
     {k58, 35746, 49648}, {26749, 34767, 45749}, {58254, 46811, k34}, {15420, H, 35108}, 20130, 6693,
     {P(kDropBelow, 20), P(kSpeedBelow, 10), P(kNegativeGAbove, 10), P(kDropsBelow, 1)}},
    {51, 15, 350, 40, 30, 6000, 764, 40, 5, STD_SPEED,
     {k38, H, 49648}, {26749, 34767, 45749}, {29127, 46811, k34}, {15420, H, 35108}, 20130, 6693,
     {P(kDropAtMost, 11, W), P(kSpeedBelow, 10), P(kNegativeGAbove, 40, W), P(kDropsBelow, 2, W)}},
    {52, 19, 320, 260, 200, 6000, 873, 40, 5, FAST_AVG,
     {k58, 34555, 49648}, {26749, 43458, 45749}, {40777, 46811, k34}, {16705, 30583, 35108}, 22367, 11155,
     {P(kDropAtMost, 11), P(kSpeedBelow, 10), P(kNegativeGAbove, 10), P(kStation0Below, 370), P(kDropsBelow, 2, W)}},
    {53, 19, 250, 200, 150, 6000, 873, 40, 5, FAST_AVG,
     {28672, 35746, 49648}, {26749, 43458, 45749}, {40777, 46811, k34}, {16705, 30583, 35108}, 22367, 11155,
     {P(kDropAtMost, 5), P(kSpeedBelow, 5), P(kStation0Below, 250), P(kDropsBelow, 2)}},
    {54, 14, 280, 250, 210, 6000, 873, 40, 8, FAST_AVG,
     {102400, 35746, 49648}, {29721, 43458, 45749}, {40777, 46811, k34}, {16705, 30583, 35108}, 17893, 5577,
     {P(kDropAtMost, 5), P(kSpeedBelow, 7), P(kLateralGBelow, 150), P(kStation0Below, 170), P(kDropsBelow, 2)}},
    {55, 18, 375, 195, 479, 6000, 764, 40, 5, STD_SPEED,
     {k38, 38130, 49648}, {26749, 34767, 45749}, {29127, 46811, k34}, {15420, H, 35108}, 20130, 6693,
     {P(kNoInversions, 0, false, kQuarterE), P(kSpeedBelow, 10, false, kHalveE), P(kNegativeGAbove, 40, W, kHalveE), P(kDropsBelow, 2, W, kHalveE)}},
    {57, 17, 435, 185, 433, 6000, 764, 40, 5, STD_SPEED,
     {k38, 38130, 49648}, {26749, 34767, 45749}, {29127, 46811, k34}, {15420, H, 35108}, 20130, 6693,
     {P(kNoInversions, 0, false, kHalveE), P(kSpeedBelow, 10, false, kHalveE), P(kNegativeGAbove, 40, W, kHalveE), P(kDropsBelow, 2, W, kHalveE)}},
    {59, 19, 210, 190, 370, 6000, 873, 40, 5, FAST_AVG,
     {110592, 29789, 59578}, {52012, 26075, 45749}, {43690, 46811, k34}, {16705, 30583, 35108}, 22367, 11155,
     {P(kStation0Below, 210), P(kDropsBelow, 2)}},
    {62, 18, 385, 115, 275, 6000, 764, 40, 5, STD_SPEED,
     {k38, 38130, 49648}, {26749, 34767, 45749}, {29127, 46811, k34}, {15420, H, 35108}, 20130, 6693,
     {P(kNoInversions, 0, false, kQuarterEHalveIN), P(kSpeedBelow, 10), P(kNegativeGAbove, 40, W), P(kDropsBelow, 2, W)}},
    {65, 20, 240, 180, 170, 6000, 873, 45, 5, FAST_AVG,
     {28672, 23831, 49648}, {26749, 43458, 45749}, {40777, 46811, k34}, {16705, 30583, 35108}, 22367, 11155,
     {P(kNoSpecialPieces, 0, false, kEighthE), P(kStation0Below, 200, false, kHalveE), P(kDropsBelow, 2, false, kHalveE)}},
    {66, 18, 140, 170, 165, 6000, 764, 20, 4, 187245, 97418, 123987, 70849, 291271, 436906,
     {k38, 44683, 89367}, {26749, 52150, 57186}, {29127, 53052, 55705}, {15420, 34952, 35108}, 9841, 3904,
     {P(kNoInversions, 0, false, kQuarterE), P(kDropsBelow, 1, false, kQuarterE)}},
    {68, 14, 385, 40, 35, 6000, 819, 40, 5, 140434, 51366, 85019, 35424, 364088, 400497,
     {k916, 30384, 49648}, {28235, 34767, 45749}, {43690, 46811, k34}, {15420, H, 35108}, 20130, 6693,
     {P(kDropAtMost, 15, W), P(kSpeedBelow, 10), P(kNegativeGAbove, 40, W), P(kDropsBelow, 2, W)}},
    {73, 21, 315, 280, 320, 6000, 764, 42, 5, STD_SPEED,
     {k38, 30980, 55606}, {26749, 29552, 57186}, {29127, 39009, k34}, {15420, 15291, 35108}, 15657, 8366,
     {P(kDropAtMost, 11, W), P(kSpeedBelow, 10), P(kNegativeGAbove, 30, W)}},
    {74, 14, 270, 280, 210, 6000, 764, 40, 5, STD_SPEED,
     {k516, 23831, 49648}, {26749, 34767, 45749}, {29127, 46811, k34}, {25700, 30583, 35108}, 20130, 9760,
     {P(kDropAtMost, 7), P(kSpeedBelow, 7), P(kDropsBelow, 1)}},
    {76, 14, 300, 265, 225, 6000, 873, 40, 8, FAST_AVG,
     {102400, 35746, 49648}, {29721, 43458, 45749}, {40777, 46811, k34}, {16705, 30583, 35108}, 17893, 5577,
     {P(kDropAtMost, 7), P(kSpeedBelow, 7), P(kNegativeGAbove, 10), P(kLateralGBelow, 150), P(kStation0Below, 170), P(kDropsBelow, 3)}},
    {86, 20, 400, 300, 320, 6000, 764, 42, 5, STD_SPEED,
     {k38, 29789, 55606}, {26749, 29552, 57186}, {29127, 39009, k34}, {15420, 15291, 35108}, 15657, 8366,
     {P(kDropBelow, 20), P(kSpeedBelow, 10)}},
    {87, 13, 255, 240, 185, 6000, 764, 40, 5, STD_SPEED,
     {k516, 23831, 49648}, {26749, 34767, 45749}, {29127, 46811, k34}, {25700, 30583, 35108}, 20130, 9760,
     {P(kDropAtMost, 7), P(kSpeedBelow, 7), P(kNegativeGAbove, 50), P(kDropsBelow, 2)}},
    {88, 16, 275, 100, 180, 6000, 764, 40, 5, STD_SPEED,
     {k58, 29789, 49648}, {29721, 34767, 45749}, {29127, 46811, k34}, {19275, H, 35108}, 21472, 16732,
     {P(kStation0Below, 270)}},
    {90, 22, 290, 150, 220, 6000, 764, 40, 5, STD_SPEED,
     {k38, 35746, 49648}, {26749, 34767, 45749}, {29127, 46811, k34}, {15420, H, 35108}, 20130, 6693,
     {P(kDropAtMost, 9, W), P(kSpeedBelow, 10), P(kNegativeGAbove, 10, W), P(kDropsBelow, 2, W)}},
};
// clang-format on
#undef STD_SPEED
#undef FAST_AVG

// The row of a type; the pairs 55/56, 57/58 and 62/64 share one.
const TrackedRow* RowOf(int type)
{
    // Only the lookup is redirected. The ride keeps its own type, so the type tests in RateTracked
    // compare the real number, not this key.
    const int key = type == 56 ? 55 : type == 58 ? 57 : type == 64 ? 62 : type;
    for (const TrackedRow& row : kTrackedRows)
        if (row.type == key)
            return &row;
    // No row means the type is not rated by this template; both callers test for it.
    return nullptr;
}

// Decides from the measurements alone, never from the scores, so the outcome does not depend on
// which penalties were applied before.
bool Holds(const RideRecord& ride, const Penalty& p)
{
    // The low five bits are the inversion count; the top three hold the sheltered eighths and must
    // be masked off, or a ride with shelter would seem to have inversions.
    if (p.withoutInversions && (ride.inversions & 0x1F) != 0)
        return false;
    switch (p.condition) {
    case kDropAtMost: return ride.highestDropHeight <= p.value;
    case kDropBelow: return ride.highestDropHeight < p.value;
    // The limit is raised to 16.16 instead of cutting the speed down. For a value of 10 the ride
    // needs at least 655360; 9.9 is penalised, exactly 10 is not. The cast before the shift keeps
    // the arithmetic unsigned.
    case kSpeedBelow: return static_cast<uint32_t>(ride.maxSpeed) < static_cast<uint32_t>(p.value) << 16;
    case kNegativeGAbove: return ride.maxNegativeVerticalG > p.value;
    case kLateralGBelow: return ride.maxLateralG < p.value;
    // Looks at the stretch from the first station only, in whole metres, whereas the length term
    // in RateTracked uses the sum over the stations.
    case kStation0Below: return (ride.stationLength[0] >> 16) < p.value;
    // The mask drops the two top bits, which count lifts; without it one lift would read as 64
    // extra drops.
    case kDropsBelow: return (ride.drops & 0x3F) < p.value;
    case kNoInversions: return (ride.inversions & 0x1F) == 0;
    case kNoSpecialPieces: return g_RideRatingsScanCounters.specialPieces == 0;
    case kEnd: return false;
    }
    return false;
}

// Works by right shifts, which round down. Because shifts add up, the order of several penalties
// does not change the result: 701 halved twice gives 175, the same as one quartering.
void Apply(Effect effect, uint32_t& e, uint32_t& i, uint32_t& n)
{
    switch (effect) {
    case kHalveAll: e >>= 1; i >>= 1; n >>= 1; break;
    case kHalveE: e >>= 1; break;
    case kQuarterE: e >>= 2; break;
    case kEighthE: e >>= 3; break;
    case kQuarterEHalveIN: e >>= 2; i >>= 1; n >>= 1; break;
    }
}

// Adds all terms into e, i and n first and scales the sums by the penalties afterwards, so a
// penalty also cuts the base values and bonuses. Each RatingsScore... call is followed at once by
// the reads of the shared g_uRatingPartial... globals; keep these groups together, since the next
// group reads its results from the same globals.
void RateTracked(RideRecord& ride)
{
    const TrackedRow* row = RowOf(ride.type);
    // A ride that has not been tested leaves here with its ratings untouched, as its measurements
    // cannot be relied on yet.
    if (row == nullptr || !(ride.lifecycleFlags & kRideFlagTested))
        return;
    int base = row->unreliability;
    // In this mode the type gets 20 instead of the 15 in its row; the next test likewise raises
    // type 73 from 21 to 31 in mode 2.
    if (ride.type == 15 && ride.operatingMode == 3)
        base = 20;
    if (ride.type == 73 && ride.operatingMode == 2)
        base = 31;
    RatingsSetUnreliability(ride, base);
    // The fraction is dropped after summing, not per station, so part metres of several stretches
    // can add up to a whole one.
    const uint32_t length = RatingsStationLengthSum(ride) >> 16;
    uint32_t e = (std::min<uint32_t>(length, row->lengthCap) * row->lengthWeight) >> 16;
    uint32_t i = 0;
    uint32_t n = 0;
    if (ride.departureFlags & 0x20) {
        e += row->syncE;
        i += row->syncI;
    }
    RatingsScoreGForces(ride);
    e += RatingsWeigh(g_uRatingPartialExcitement, row->gforces[0]);
    i += RatingsWeigh(g_uRatingPartialIntensity, row->gforces[1]);
    n += RatingsWeigh(g_uRatingPartialNausea, row->gforces[2]);
    RatingsScoreTurnsAndElements(ride);
    e += RatingsWeigh(g_uRatingPartialExcitement, row->turns[0]);
    i += RatingsWeigh(g_uRatingPartialIntensity, row->turns[1]);
    n += RatingsWeigh(g_uRatingPartialNausea, row->turns[2]);
    RatingsScoreDrops(ride);
    e += RatingsWeigh(g_uRatingPartialExcitement, row->drops[0]);
    i += RatingsWeigh(g_uRatingPartialIntensity, row->drops[1]);
    n += RatingsWeigh(g_uRatingPartialNausea, row->drops[2]);
    RatingsScoreShelter(ride);
    e += RatingsWeigh(g_uRatingPartialExcitement, row->shelter[0]);
    i += RatingsWeigh(g_uRatingPartialIntensity, row->shelter[1]);
    n += RatingsWeigh(g_uRatingPartialNausea, row->shelter[2]);
    // Takes no ride, so it can only draw on global state, which must still describe this ride when
    // the call is made.
    RatingsScoreProximity();
    e += RatingsMul(g_uRatingPartialExcitement, row->proximity);
    RatingsScoreScenery(ride);
    e += RatingsMul(g_uRatingPartialExcitement, row->scenery);
    // The unsigned cast makes the shift bring in zeros. Speeds count in whole metres a second:
    // 24.9 scores as 24.
    const uint32_t s = static_cast<uint32_t>(ride.maxSpeed) >> 16;
    const uint32_t a = static_cast<uint32_t>(ride.averageSpeed) >> 16;
    const uint32_t t = RatingsStationTimeSum(ride);
    i += RatingsMul(s, row->maxSpeedI) + RatingsMul(a, row->averageI) + row->baseI;
    // A zero train weight skips the call altogether, which only type 44 uses. Ride time counts up
    // to 150 seconds at about 0.4 a second: 100 seconds give 100 * 26214 >> 16 = 39, and 150 or
    // more give 59.
    e += (row->trainWeight != 0 ? RatingsTrainLengthTerm(ride, row->trainWeight) : 0) + RatingsMul(s, row->maxSpeedE)
        + RatingsMul(a, row->averageE) + ((std::min<uint32_t>(t, 150) * 26214) >> 16) + row->baseE;
    n += RatingsMul(s, row->maxSpeedN) + row->baseN;
    if (ride.type == 65) {
        // Twenty points a piece on all three scores, at most 120: nine pieces count as six. With
        // none the bonus is 0 and the row's kNoSpecialPieces penalty also cuts excitement to an
        // eighth.
        const uint32_t h = std::min<uint32_t>(g_RideRatingsScanCounters.specialPieces, 6) * 20;
        e += h;
        i += h;
        n += h;
    }
    // Unused slots are skipped, not taken as the end of the list. Example for type 15 with drop
    // height 13, speed 9, negative g 20 and one drop: without inversions four penalties hold and
    // an excitement of 800 falls to 50; with one inversion only the speed penalty counts and it
    // stays at 400.
    for (const Penalty& p : row->penalties)
        if (p.condition != kEnd && Holds(ride, p))
            Apply(p.effect, e, i, n);
    // Comes on top of the row's penalties: without flag bit 5, an excitement of 640 drops to 80,
    // or to 40 if one halving was already applied. Intensity and nausea are left alone.
    if (ride.type == 74 && !(ride.specialElements & 0x20))
        e >>= 3;
    RatingsFinish(ride, e, i, n);
    RatingsStoreShelteredEighths(ride);
}

} // namespace

// The one way into this code from outside. Every type with a row, including the second of each
// shared pair, gets the same function, which looks the row up again from the ride it is given;
// other types yield a null pointer that the caller must expect.
RideRatingFunctionPtr RatingsTrackedFunction(int rideType)
{
    return RowOf(rideType) != nullptr ? RateTracked : nullptr;
}
