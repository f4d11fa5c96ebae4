// The ride ratings framework: the table of rating functions by ride type,
// the upkeep table, the steps every rating function shares, the limits check
// and the six measurement scores.
//
// Index: per-type upkeep and limits; the table; shared helpers; the
// measurement scores; steps every rating function shares.
//
// Faults mended: the airtime deduction and every other deduction stop at zero
// rather than wrapping; a train of no cars gives no train length term; a
// ride of no measured length has no sheltered eighths (rather than seven).
#include "core/rides/ride_ratings.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/track_tables.h"
#include "core/world/land.h"
#include "core/world/map.h"

// Turns a ride record into excitement, intensity, nausea and upkeep, and penalises a ride whose
// settings exceed its limits. A rating function calls the scores, which pass results back through
// the three partial globals, so it must copy or use them before the next score overwrites them. It
// then hands its weighted sums to RatingsFinish, which cuts, modifies and stores them and ends
// with the upkeep. The sheltered eighths travel through two more globals in the same way.
// Proximity and upkeep also read the scan counters, so those must already hold this ride's
// figures.
uint8_t g_uShelteredEighths;
// Keeps the measured figure even when a covered vehicle forces g_uShelteredEighths to 7; the later
// excitement cuts test this one.
uint8_t g_uShelteredEighthsMeasured;
uint32_t g_uRatingPartialExcitement;
uint32_t g_uRatingPartialIntensity;
uint32_t g_uRatingPartialNausea;

namespace {

// ---- Per-type upkeep and limits ------------------------------------------------------------

struct RideUpkeepRow {
    uint16_t base;
    uint16_t perLift;
    // Multiplies the whole part of the summed lengths and is then divided by 1,024: a length of
    // 1,000 at 20 gives 20,000 >> 10 = 19.
    uint16_t lengthMultiplier;
    uint16_t perTrain;
    // Multiplied by the cars of one train, not by the cars of all trains.
    uint16_t perCar;
    uint16_t perStation;
};

// Added once when lifecycle flag bit 5 is set, however many pieces there are.
constexpr uint16_t kUpkeepTrackType114 = 40;
constexpr uint16_t kUpkeepRunOf99 = 20;

// Rows are found by position, so a row inserted or removed in the middle shifts the upkeep of all
// later types. The amounts are those before the final scaling by 5/8.
constexpr RideUpkeepRow kRideUpkeepTable[kRideTypeTotal] = {
    { 41, 80, 20, 10, 3, 10 }, // 0
    { 40, 80, 20, 10, 3, 10 }, // 1
    { 40, 80, 20, 20, 3, 10 }, // 2
    { 40, 80, 20, 13, 3, 10 }, // 3
    { 40, 80, 20,  8, 3,  5 }, // 4
    { 60,  0, 20, 10, 3,  5 }, // 5
    { 65,  0, 20, 10, 3, 10 }, // 6
    { 40, 80, 20, 10, 3, 10 }, // 7
    { 50,  0,  0,  4, 0,  0 }, // 8
    { 40, 80, 20,  9, 3, 10 }, // 9
    { 40, 80, 20, 10, 3, 10 }, // 10
    { 70,  0, 20,  8, 3,  5 }, // 11
    { 50,  0, 20, 10, 0,  0 }, // 12
    { 40, 80, 20, 10, 3, 10 }, // 13
    { 50,  0, 20, 10, 0,  0 }, // 14
    { 40, 80, 20, 10, 3, 10 }, // 15
    { 40, 80, 20,  4, 3, 10 }, // 16
    { 40, 80, 20, 10, 3, 10 }, // 17
    { 60,  0, 20,  4, 3, 10 }, // 18
    { 40, 80, 20, 11, 3, 10 }, // 19
    { 50,  0,  0,  0, 0,  0 }, // 20
    { 50,  0,  0,  0, 0,  0 }, // 21
    { 50,  0, 20,  8, 0,  0 }, // 22
    { 80,  0, 20,  9, 0, 10 }, // 23
    { 82,  0, 20, 10, 0, 10 }, // 24
    { 50,  0,  0,  5, 0,  0 }, // 25
    { 50,  0,  0,  0, 0,  0 }, // 26
    { 50,  0,  0,  0, 0,  0 }, // 27
    { 50,  0,  0,  0, 0,  0 }, // 28
    { 50,  0,  0,  0, 0,  0 }, // 29
    { 50,  0,  0,  0, 0,  0 }, // 30
    { 50,  0,  0,  0, 0,  0 }, // 31
    { 50,  0,  0,  0, 0,  0 }, // 32
    { 50,  0,  0,  0, 0,  0 }, // 33
    { 50,  0,  0,  0, 0,  0 }, // 34
    { 50,  0,  0,  0, 0,  0 }, // 35
    { 50,  0,  0,  0, 0,  0 }, // 36
    { 50,  0,  0,  0, 0,  0 }, // 37
    { 50,  0,  0,  0, 0,  0 }, // 38
    { 50,  0,  0,  0, 0,  0 }, // 39
    { 50,  0,  0,  0, 0,  0 }, // 40
    { 50,  0,  0,  0, 0,  0 }, // 41
    { 80,  0, 20,  0, 0, 10 }, // 42
    { 50,  0, 20, 10, 0,  0 }, // 43
    { 44, 80, 20, 11, 3, 10 }, // 44
    { 40,  0,  0,  0, 0,  0 }, // 45
    { 50,  0,  0,  0, 0,  0 }, // 46
    { 50,  0,  0,  0, 0,  0 }, // 47
    { 45,  0,  0,  0, 0,  0 }, // 48
    { 50,  0,  0,  0, 0,  0 }, // 49
    { 80,  0, 20,  8, 3,  5 }, // 50
    { 43, 80, 20, 11, 3, 10 }, // 51
    { 40, 80, 20, 10, 3, 10 }, // 52
    { 39, 80, 20, 10, 3, 10 }, // 53
    { 40, 80, 20,  9, 3, 10 }, // 54
    { 75, 90, 20, 11, 3, 15 }, // 55
    { 75, 90, 20, 11, 3, 15 }, // 56
    { 49, 90, 20, 11, 3, 15 }, // 57
    { 49, 90, 20, 11, 3, 15 }, // 58
    { 39, 80, 20, 10, 3, 10 }, // 59
    { 70,  0, 20,  9, 0, 10 }, // 60
    { 70,  0, 20,  8, 3,  5 }, // 61
    { 49, 90, 20, 11, 3, 15 }, // 62
    { 70,  0, 20, 10, 3, 10 }, // 63
    { 49, 90, 20, 11, 3, 15 }, // 64
    { 39, 80, 20, 10, 3, 10 }, // 65
    { 47, 80, 20, 11, 3, 10 }, // 66
    { 30, 80, 20, 11, 3, 10 }, // 67
    { 10, 80, 20, 12, 3, 40 }, // 68
    { 50,  0, 20, 10, 0,  0 }, // 69
    { 90,  0,  0,  5, 0,  0 }, // 70
    { 30,  0,  0,  0, 0,  0 }, // 71
    { 47,  0, 20,  8, 3,  5 }, // 72
    { 40, 80, 20, 13, 3, 10 }, // 73
    { 60, 80, 20,  8, 3, 10 }, // 74
    { 90,  0, 20,  0, 0, 10 }, // 75
    { 40, 80, 20,  9, 3, 10 }, // 76
    { 50,  0,  0,  0, 0,  0 }, // 77
    { 50,  0,  0,  4, 0,  0 }, // 78
    { 50,  0, 20,  9, 0, 10 }, // 79
    { 50,  0,  0,  0, 0,  0 }, // 80
    { 50,  0,  0,  0, 0,  0 }, // 81
    { 50,  0,  0,  0, 0,  0 }, // 82
    { 50,  0,  0,  0, 0,  0 }, // 83
    { 50,  0,  0,  0, 0,  0 }, // 84
    { 40, 80, 20, 11, 3, 10 }, // 85
    {180, 80, 20, 11, 3, 10 }, // 86
    { 35, 80, 20,  8, 3, 10 }, // 87
    { 50, 80, 20, 10, 3, 10 }, // 88
    { 42, 80, 20,  9, 3, 10 }, // 89
    {180, 80, 20, 10, 3, 10 }, // 90
};

uint16_t UpkeepPerSpecialPiece(int rideType) { return rideType == 65 ? 10 : 80; }

const RideUpkeepRow& UpkeepRow(int rideType)
{
    // Static, because the function returns a reference that must outlive the call. A type outside
    // the table gets zero for the row's amounts instead of a read out of bounds.
    static constexpr RideUpkeepRow kNone = {};
    return rideType >= 0 && rideType < kRideTypeTotal ? kRideUpkeepTable[rideType] : kNone;
}


void Penalise(RideRecord& ride)
{
    // The highest value the byte can hold.
    ride.unreliabilityFactor = 255;
    // Keeps an eighth of the reliability. The shift works on the stored value, so a ride that
    // fails several checks in a row loses more each time.
    ride.reliability >>= 3;
}

// Types 80, 82, 83, 84, 85 and 89 are never rated.
RideRatingFunction BuildEntry(int rideType)
{
    // The tracked family is asked first, so a type present in both lookups gets its tracked
    // function.
    if (RideRatingFunction f = RatingsTrackedFunction(rideType))
        return f;
    return RatingsOtherFunction(rideType);
}

std::array<RideRatingFunction, kRideTypeTotal> BuildTable()
{
    // Value-initialised, so entries start as null; a type neither lookup knows stays null and
    // callers must test for that.
    std::array<RideRatingFunction, kRideTypeTotal> table{};
    for (int type = 0; type < kRideTypeTotal; ++type)
        table[type] = BuildEntry(type);
    return table;
}

} // namespace

// Filled during static initialisation by running both lookups. Initialisers in other source files
// must not rely on it, as their order relative to this one is not fixed.
const std::array<RideRatingFunction, kRideTypeTotal> RideRatingsTable = BuildTable();

// ---- Shared helpers -------------------------------------------------------------------------------

uint32_t RatingsMul(uint32_t value, uint32_t weight) { return (value * weight) >> 16; }

uint32_t RatingsWeigh(uint32_t value, int32_t weight)
{
    // Small negative codes pick an exact fraction and anything else is a 16.16 weight. Three
    // quarters of 30 is 90 >> 2 = 22, since the remainder is dropped.
    switch (weight) {
    case kWeightNone: return 0;
    case kWeightOne: return value & 0xFFFF;
    case kWeightHalf: return (value >> 1) & 0xFFFF;
    case kWeight3_8: return ((value * 3) >> 3) & 0xFFFF;
    case kWeight5_16: return ((value * 5) >> 4) & 0xFFFF;
    case kWeight9_16: return ((value * 9) >> 4) & 0xFFFF;
    case kWeight5_8: return ((value * 5) >> 3) & 0xFFFF;
    case kWeight3_4: return ((value * 3) >> 2) & 0xFFFF;
    // The product is taken in 32 bits and wraps, so a large weight limits the value: at 1,355,917
    // it must not exceed 3,167.
    default: return RatingsMul(value, static_cast<uint32_t>(weight));
    }
}

// The fraction bits stay in the total. Callers wanting whole units shift by 16, while the shelter
// test compares the unshifted sum with another 16.16 length.
uint32_t RatingsStationLengthSum(const RideRecord& ride)
{
    uint32_t total = 0;
    for (uint32_t length : ride.stationLength)
        total += length;
    return total;
}

uint32_t RatingsStationTimeSum(const RideRecord& ride)
{
    uint32_t total = 0;
    for (uint16_t time : ride.stationTimes)
        total += time;
    return total;
}

uint32_t RatingsTrainLengthTerm(const RideRecord& ride, uint32_t weight)
{
    // Without this test the unsigned subtraction below would wrap for zero cars and give a huge
    // term.
    if (ride.carsPerTrain == 0)
        return 0;
    // Counts the cars after the first: 4 cars at 187,245 give 561,735 >> 16 = 8, and a single car
    // gives 0.
    return (ride.carsPerTrain * weight - weight) >> 16;
}

void RatingsSetUnreliability(RideRecord& ride, int base)
{
    // Each step above the lowest speed adds 2: three steps over with a base of 14 gives 20. The
    // result is stored in one byte, so it must stay below 256.
    const int lowest = RideTypeLiftSpeedsGet(ride.type).lowest;
    // A lift slower than the type's lowest speed counts as the lowest.
    ride.unreliabilityFactor = static_cast<uint8_t>(2 * std::max(ride.liftHillSpeed - lowest, 0) + base);
}

void RatingsFinish(RideRecord& ride, uint32_t excitement, uint32_t intensity, uint32_t nausea)
{
    // The cut comes first, so it judges the intensity before the vehicle changes it, and the
    // modifiers then scale the excitement already cut.
    RatingsCutExcitementByIntensity(excitement, intensity);
    RatingsApplyVehicleModifiers(ride, excitement, intensity, nausea);
    // The low 16 bits are stored. Callers that adjust a stored rating must do so after this call,
    // or it is overwritten here.
    ride.excitement = static_cast<uint16_t>(excitement);
    ride.intensity = static_cast<uint16_t>(intensity);
    ride.nausea = static_cast<uint16_t>(nausea);
    RideComputeUpkeep(ride);
}

void RatingsStoreFixedEighths(RideRecord& ride, uint8_t eighths)
{
    // The byte is shared: the low five bits keep the inversion count and the top three take the
    // eighths, so 7 eighths with 2 inversions is 0xE2.
    ride.inversions = static_cast<uint8_t>((ride.inversions & 0x1F) | (eighths & 7) << 5);
}

void RatingsStoreShelteredEighths(RideRecord& ride)
{
    // Must run before the store, because it fills the global that the next line reads.
    RideComputeShelteredEighths(ride);
    RatingsStoreFixedEighths(ride, g_uShelteredEighths);
}

// ---- The measurement scores -----------------------------------------------------------------------

namespace {

// Division is used because a right shift would round down: -100,000 gives -1 here, where a shift
// would give -2.
int32_t T16(int32_t value) { return value / 65536; } // signed, toward zero

void SetPartials(uint32_t e, uint32_t i, uint32_t n)
{
    g_uRatingPartialExcitement = e;
    g_uRatingPartialIntensity = i;
    g_uRatingPartialNausea = n;
}

} // namespace

void RatingsScoreGForces(const RideRecord& ride)
{
    // Signed hundredths of a g, so 100 stands for 1.00 g; the differences below rely on the sign.
    const int32_t p = ride.maxPositiveVerticalG;
    const int32_t q = ride.maxNegativeVerticalG;
    const int32_t l = ride.maxLateralG;
    // A negative g reading above 1.00 g (or a negative peak) would make these
    // sums negative; they stop at zero rather than wrapping.
    auto clamp = [](int32_t v) { return static_cast<uint32_t>(std::max(v, 0)); };
    // Each term is truncated on its own before adding. With p 300, q -100 and l 200 the terms are
    // 23, 23 and 59, so e is 105. Negative g counts down to -250 and lateral g up to 150.
    uint32_t e = clamp(T16(p * 5242) + T16(std::max(std::min(q, 0), -250) * -15728) + T16(std::min(l, 150) * 26214));
    uint32_t i = clamp(T16(p * 52428) + T16((100 - q) * 52428));
    uint32_t n = clamp(T16(p * 17039) + T16((100 - q) * 14563));
    // The higher tier is tested first, so the two never add up. Above 310 excitement is halved as
    // well; from 281 to 310 intensity and nausea alone rise.
    if (l > 310) {
        i += 1225;
        n += 600;
        e >>= 1;
    } else if (l > 280) {
        i += 375;
        n += 200;
    }
    // Lateral g counts in full here, unlike the capped share in e, and comes on top of the tier's
    // surcharge.
    i += clamp(l);
    n += clamp(T16(l * 21845));
    SetPartials(e, i, n);
}

void RatingsScoreTurnsAndElements(const RideRecord& ride)
{
    uint32_t e = 0, i = 0, n = 0;
    const uint8_t special = ride.specialElements;
    // Types 50 and 23 look at one element flag with values of their own; other types add up three
    // flags.
    if (ride.type == 50) {
        if (special & 0x20) { e = 40; i = 25; n = 55; }
    } else if (ride.type == 23) {
        if (special & 0x40) { e = 48; i = 55; n = 65; }
    } else {
        if (special & 0x20) { e += 50; i += 30; n += 20; }
        if (special & 0x40) { e += 55; i += 30; }
        if (special & 0x80) { e += 35; i += 20; n += 23; }
    }
    const uint32_t h = special & 0x1F;
    // The count is capped differently in each rating: 12 gives 34 to e (capped at 9), 24 to i
    // (capped at 11) and (12 - 5) * 20 = 140 to n, where the first five are free.
    e += (std::min(h, 9u) * 254862) >> 16;
    i += (std::min(h, 11u) * 148945) >> 16;
    n += std::min(h > 5 ? h - 5 : 0u, 10u) * 20;
    // The turn words pack a five-bit count in the low bits and three-bit counts above it; the
    // sloped word has a further five-bit count at bit 11.
    const uint32_t f1 = ride.flatTurns & 0x1F, f2 = (ride.flatTurns >> 5) & 7, f3 = (ride.flatTurns >> 8) & 7;
    const uint32_t b1 = ride.bankedTurns & 0x1F, b2 = (ride.bankedTurns >> 5) & 7, b3 = (ride.bankedTurns >> 8) & 7;
    const uint32_t s1 = ride.slopedTurns & 0x1F, s2 = (ride.slopedTurns >> 5) & 7, s3 = (ride.slopedTurns >> 8) & 7,
                   s4 = (ride.slopedTurns >> 11) & 0x1F;
    const uint32_t v = ride.inversions & 0x1F;
    // The special values for a count of 7 equal the results for 6 (24 and 21), so both of those
    // counts are in effect capped at 6.
    e += ((f3 * 163840) >> 16) + f2 * 3 + ((f1 * 63421) >> 16) + ((b3 * 245760) >> 16) + ((b2 * 245760) >> 16)
        + ((b1 * 73992) >> 16) + ((std::min(s4, 4u) * 491520) >> 16) + (s3 == 7 ? 24 : (s3 * 273066) >> 16)
        + (s2 == 7 ? 21 : (s2 * 240298) >> 16) + ((std::min(s1, 7u) * 187245) >> 16)
        + ((std::min(v, 6u) * 1747626) >> 16);
    // Inversions are not capped here as they are in e: 8 of them add 400 to i but 159 to e, the
    // same as 6.
    i += ((f3 * 81920) >> 16) + ((f2 * 49152) >> 16) + ((f1 * 21140) >> 16) + ((b3 * 81920) >> 16)
        + ((b2 * 49152) >> 16) + ((b1 * 21140) >> 16) + v * 50;
    n += f3 * 5 + ((f2 * 204800) >> 16) + ((f1 * 42281) >> 16) + b3 * 5 + ((b2 * 204800) >> 16)
        + ((b1 * 48623) >> 16) + ((std::min(s4, 8u) * 491520) >> 16) + ((v * 1419946) >> 16);
    SetPartials(e, i, n);
}

void RatingsScoreDrops(const RideRecord& ride)
{
    // The low six bits are the drop count; the bits above are a separate count that the upkeep
    // uses.
    const uint32_t d = ride.drops & 0x3F;
    const uint32_t h = ride.highestDropHeight;
    // Drops are capped at 9 for excitement alone. Ten drops with a height of 40 give e 19 + 99 =
    // 118, i 39 + 141 = 180 and n 12 + 100 = 112.
    SetPartials(((h * 32000) >> 16) + ((std::min(d, 9u) * 728177) >> 16), ((h * 64000) >> 16) + ((d * 928426) >> 16),
                ((h * 5) >> 4) + d * 10);
}

void RatingsScoreShelter(const RideRecord& ride)
{
    const uint32_t s = ride.shelteredLength >> 16;
    const uint32_t w = ride.shelteredWord;
    const uint32_t c = ride.shelteredSections & 0x1F;
    // The sheltered length stops counting at 1,000 for excitement and nausea but at 2,000 for
    // intensity, so its share ends at 139, 250 and 299.
    uint32_t e = ((w * 485451) >> 16) + ((std::min(s, 1000u) * 9175) >> 16);
    const uint32_t i = (std::min(s, 2000u) * 9830) >> 16;
    uint32_t n = std::min(s, 1000u) >> 2;
    // These two bits sit above the five-bit section count and pay independently, so both together
    // give e 40 and n 30.
    if (ride.shelteredSections & 0x40) { e += 20; n += 15; }
    if (ride.shelteredSections & 0x20) { e += 20; n += 15; }
    e += (std::min(c, 11u) * 774516) >> 16;
    SetPartials(e, i, n);
}

void RatingsScoreProximity()
{
    const uint16_t* x = g_RideRatingsScanCounters.counts;
    auto cap = [&](int k, uint32_t limit, uint32_t w) { return (std::min<uint32_t>(x[k], limit) * w) >> 16; };
    auto step = [&](int k, uint32_t add, uint32_t limit, uint32_t w) {
        // A nonzero count gets a head start: with add 10 and limit 20, a count of 1 scores as 11
        // and anything from 10 up scores as 20, while zero stays zero.
        const uint32_t v = x[k] == 0 ? 0 : x[k] + add;
        return (std::min(v, limit) * w) >> 16;
    };
    auto any = [&](int k, uint32_t v) { return x[k] != 0 ? v : 0u; };
    // Counter 6 starts from 8 without a zero test, so it gives 50 when empty and reaches its top
    // of 75 at a count of 4.
    uint32_t e = cap(1, 60, 43690) + cap(2, 22, 148945) + std::min<uint32_t>(x[3], 10) * 2 + cap(4, 40, 40960)
        + cap(5, 70, 112347) + ((std::min<uint32_t>(x[6] + 8u, 12) * 409600) >> 16) + any(7, 40) + any(8, 45)
        + step(9, 10, 20, 245760) + step(10, 10, 20, 278528) + step(11, 10, 15, 218453)
        + std::min<uint32_t>(x[12], 5) * 6 + step(13, 10, 15, 174762) + step(14, 10, 15, 305834)
        + std::min<uint32_t>(x[15], 5) * 9 + cap(16, 35, 93622) + cap(17, 35, 56173) + any(18, 55) + any(19, 25)
        + step(20, 4, 6, 1310720) + step(21, 4, 6, 983040) + any(22, 100) + step(23, 4, 6, 655360)
        + step(24, 10, 20, 114688) + step(25, 10, 20, 147456) + step(26, 10, 20, 163840);
    // Excitement alone is written; the other two partials still hold the previous score's values
    // and must not be read as proximity.
    g_uRatingPartialExcitement = e;
}

void RatingsScoreScenery(const RideRecord& ride)
{
    // Cleared first, so a ride with no placed station returns a score of zero rather than the last
    // score's value.
    g_uRatingPartialExcitement = 0;
    size_t station = 0;
    while (station < kRideStationCount && ride.stationStarts[station] == kRideTileNull)
        ++station;
    if (station == kRideStationCount)
        return;
    const uint16_t tile = ride.type == 20 ? ride.stationEntrances[station] : ride.stationStarts[station];
    // The low byte of the tile is x and the high byte y, in tiles of 32 map units.
    const int32_t x = (tile & 0xFF) * 32;
    const int32_t y = (tile >> 8) * 32;
    const int32_t z = ride.stationHeights[station];
    // Leaves its answer in g_iLandHeight, which the next line reads.
    LandHeightAt(x, y);
    // A station below the land surface gets a flat 40 and its surroundings are not searched.
    if (g_iLandHeight > z * 8) {
        g_uRatingPartialExcitement = 40;
        return;
    }
    uint32_t count = 0;
    // Five tiles to each side of the station, so 11 by 11 tiles are searched.
    for (int32_t tx = x - 160; tx <= x + 160; tx += 32) {
        for (int32_t ty = y - 160; ty <= y + 160; ty += 32) {
            // The cast turns a negative coordinate into a large one, so one comparison rejects
            // tiles off either edge of the map.
            if (static_cast<uint16_t>(tx) > 8190 || static_cast<uint16_t>(ty) > 8190)
                continue;
            MapElement* e = MapGetFirstElement(tx, ty);
            // A tile's elements lie next to each other and the last one carries a flag; the step
            // must not go past it.
            for (; e != nullptr; ++e) {
                const MapElementType type = e->GetType();
                if ((type == MapElementType::SmallScenery || type == MapElementType::LargeScenery) && !e->IsPreview())
                    ++count;
                if (e->IsLastOfTile())
                    break;
            }
        }
    }
    // Full marks come at 47 items, giving 235.
    g_uRatingPartialExcitement = std::min(count, 47u) * 5;
}


// ---- Steps every rating function shares -------------------------------------------------------

void RatingsCutExcitementByIntensity(uint32_t& excitement, uint32_t intensity)
{
    // Each limit reached takes a quarter of what is left: intensity 1,200 passes three, so 400
    // falls to 300, 225 and then 169.
    for (uint32_t limit : {1000u, 1100u, 1200u, 1320u, 1450u})
        if (intensity >= limit)
            excitement -= excitement / 4;
}

void RatingsApplyVehicleModifiers(const RideRecord& ride, uint32_t& excitement, uint32_t& intensity, uint32_t& nausea)
{
    const RideObjectData* object = RideObjectGet(ride.objectIndex);
    if (object != nullptr) {
        // A modifier counts in 128ths: 32 turns 400 into 500. A ride without an object skips this
        // scaling.
        excitement += (excitement * object->excitementModifier) >> 7;
        intensity += (intensity * object->intensityModifier) >> 7;
        nausea += (nausea * object->nauseaModifier) >> 7;
    }
    if ((RideTypeInfoOf(ride.type).flags & kRideTypeInfoAirtime) == 0)
        return;
    const uint32_t airtime = ride.airTime;
    // Without the flag all airtime helps: 160 adds 20 excitement (at most 25) and 10 nausea. With
    // it, airtime under 96 changes nothing and 160 leaves 64 over, for 8 less excitement and 4
    // more nausea.
    if ((RideObjectFlags(ride.objectIndex) & kRideObjectFlagLimitedAirtime) == 0) {
        nausea += airtime >> 4;
        excitement += std::min<uint32_t>(airtime >> 3, 25);
    } else if (airtime >= 96) {
        const uint32_t over = airtime - 96;
        nausea += over >> 4;
        // Stops at zero rather than wrapping.
        excitement -= std::min({over >> 3, 25u, excitement});
    }
}

void RideComputeUpkeep(RideRecord& ride)
{
    const RideUpkeepRow& row = UpkeepRow(ride.type);
    // Type 15 with 2 lifts and a length of 1,000 starts at 40 + 160 + 19 = 219. Two trains of four
    // cars and one station add 42, and 261 * 5 >> 3 stores 163.
    uint32_t upkeep = row.base + (ride.drops >> 6) * row.perLift + (((RatingsStationLengthSum(ride) >> 16) * row.lengthMultiplier) >> 10);
    if ((ride.lifecycleFlags & (1u << 5)) != 0)
        upkeep += kUpkeepTrackType114;
    upkeep += g_RideRatingsScanCounters.specialPieces * UpkeepPerSpecialPiece(ride.type) +
              g_RideRatingsScanCounters.speedRuns * kUpkeepRunOf99;
    upkeep += ride.trainCount * row.perTrain + ride.carsPerTrain * row.perCar + ride.stationCount * row.perStation;
    switch (ride.operatingMode) {
    case 2: upkeep += 30; break;
    case 3: upkeep += 160; break;
    case 23: upkeep += 320; break;
    case 35: case 36: upkeep += 220; break;
    default: break;
    }
    ride.upkeep = static_cast<uint16_t>((upkeep * 5) >> 3);
    ride.refreshFlags |= 0x02;
}

void RideComputeShelteredEighths(const RideRecord& ride)
{
    // Both lengths are 16.16, so they compare directly. With a total of 800 and 450 sheltered, an
    // eighth is 100 and the loop stops at 4; it ends at 7 because the stored field has three bits.
    const uint32_t eighth = RatingsStationLengthSum(ride) >> 3;
    uint8_t measured = 0;
    // A ride of no measured length is none of it sheltered (every compare
    // against an eighth of 0 would hold and make it seven eighths).
    for (uint32_t k = 1; eighth != 0 && k <= 7 && ride.shelteredLength >= k * eighth; ++k)
        measured = static_cast<uint8_t>(k);
    g_uShelteredEighthsMeasured = measured;
    // A covered vehicle counts as fully sheltered in the stored byte, whatever the track measured.
    g_uShelteredEighths = (RideObjectFlags(ride.objectIndex) & kRideObjectFlagCovered) != 0 ? 7 : measured;
}

void RideCheckOperatingLimits(RideRecord& ride)
{
    // The index comes from the address, so the ride must be an element of the park's own array; a
    // copy would give a meaningless index.
    const int index = static_cast<int>(&ride - g_ParkState.park.rides);
    const uint8_t mode = ride.operatingMode;
    const bool optionLimited = mode == 3 || mode == 6 || mode == 23 || mode == 35 || mode == 36;
    // Each failed check returns at once, so one call penalises a ride no more than once.
    if (optionLimited && ride.operationOption > RideTypeHighestOperationValue(ride.type))
        return Penalise(ride);
    // Runs before the comparison because the limit is read from the ride record itself.
    RideUpdateMaxTrains(index);
    if (ride.trainCount > ride.maxTrains)
        return Penalise(ride);
    if (ride.liftHillSpeed > RideTypeLiftSpeedsGet(ride.type).highest)
        return Penalise(ride);
    const uint8_t* list = RideTypeObjectList(ride.type);
    // The list ends with kRideObjectNone, so that value is never matched in the loop. A ride
    // without an object passes here only if its type's list is empty.
    bool listed = *list == kRideObjectNone && ride.objectIndex == kRideObjectNone;
    for (; *list != kRideObjectNone; ++list)
        listed = listed || *list == ride.objectIndex;
    if (!listed)
        Penalise(ride);
}

