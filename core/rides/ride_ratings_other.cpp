// Ratings of the rides that do not follow the track template: track rides
// without the g-force score, rides whose length counts to 2,000, rides with
// the g-force and shelter scores only, rides rated by length, single rides,
// and the rides rated without a test (fixed values, their mode, their
// operation value and the scenery), and the types that only pay upkeep.
//
// Index: helpers; track rides without g-forces; length to 2,000; g-forces and
// shelter; by length; single rides; untested rides; upkeep only; the lookup.
#include <algorithm>

#include "core/rides/ride_ratings.h"
#include "core/rides/rides.h"

namespace {

// ---- Helpers --------------------------------------------------------------------------------

struct Working {
    // Running totals before the cut and the vehicle modifiers. They start at zero so that a bonus
    // can be added before the main sum.
    uint32_t e = 0;
    uint32_t i = 0;
    uint32_t n = 0;
};

uint32_t M(uint32_t x, uint32_t w) { return RatingsMul(x, w); }

struct Measures {
    uint32_t length;   // L: whole part of the summed station lengths
    // Length of the first station slot alone; the tests for a short ride use this rather than the
    // total.
    uint32_t length0;  // L0
    uint32_t speed;    // S
    uint32_t average;  // A
    uint32_t time;     // T
    bool sync;
};

Measures Measure(const RideRecord& ride)
{
    // Filled by position, so the order must follow the fields of Measures. Lengths and speeds lose
    // their 16 fraction bits here, while the time is a plain sum.
    return {RatingsStationLengthSum(ride) >> 16, ride.stationLength[0] >> 16,
            static_cast<uint32_t>(ride.maxSpeed) >> 16, static_cast<uint32_t>(ride.averageSpeed) >> 16,
            RatingsStationTimeSum(ride), (ride.departureFlags & 0x20) != 0};
}

struct Partials {
    uint32_t e, i, n;
};
// Copies the globals into a value at once, so several scores can be held side by side before the
// weighting. These four wrappers suit scores that write all three partials.
Partials Turns(const RideRecord& r) { RatingsScoreTurnsAndElements(r); return {g_uRatingPartialExcitement, g_uRatingPartialIntensity, g_uRatingPartialNausea}; }
Partials Drops(const RideRecord& r) { RatingsScoreDrops(r); return {g_uRatingPartialExcitement, g_uRatingPartialIntensity, g_uRatingPartialNausea}; }
Partials Shelter(const RideRecord& r) { RatingsScoreShelter(r); return {g_uRatingPartialExcitement, g_uRatingPartialIntensity, g_uRatingPartialNausea}; }
Partials GForces(const RideRecord& r) { RatingsScoreGForces(r); return {g_uRatingPartialExcitement, g_uRatingPartialIntensity, g_uRatingPartialNausea}; }
// Proximity and scenery write excitement alone, so a single number is returned and the other two
// globals are ignored.
uint32_t Proximity() { RatingsScoreProximity(); return g_uRatingPartialExcitement; }
uint32_t Scenery(const RideRecord& r) { RatingsScoreScenery(r); return g_uRatingPartialExcitement; }

bool Tested(const RideRecord& ride) { return (ride.lifecycleFlags & kRideFlagTested) != 0; }

void HalveAll(Working& w) { w.e >>= 1; w.i >>= 1; w.n >>= 1; }

// Stores, pays the upkeep and the measured eighths.
void FinishMeasured(RideRecord& ride, const Working& w)
{
    // The ratings are stored before the eighths are computed, and a following CutWhenSheltered
    // depends on both having been done for this ride.
    RatingsFinish(ride, w.e, w.i, w.n);
    RatingsStoreShelteredEighths(ride);
}

// The stored excitement cut when more than limit eighths were measured.
void CutWhenSheltered(RideRecord& ride, uint8_t limit, int shift)
{
    // Reads the global left by the latest computation of the eighths, so that must have been for
    // the same ride. It acts on the stored rating, after the vehicle modifiers; a shift of 2
    // leaves a quarter.
    if (g_uShelteredEighthsMeasured > limit)
        ride.excitement = static_cast<uint16_t>(ride.excitement >> shift);
}

// ---- Track rides without the g-force score ---------------------------------------------------

void Rate5(RideRecord& ride)
{
    // An untested ride returns early and keeps whatever ratings and upkeep it already had.
    if (!Tested(ride)) return;
    RatingsSetUnreliability(ride, 11);
    const Measures m = Measure(ride);
    const Partials sh = Shelter(ride);
    const uint32_t pr = Proximity();
    const uint32_t sc = Scenery(ride);
    Working w;
    // The shelter term is a deduction; it stops at zero.
    const uint32_t plus = M(std::min(m.length, 6000u), 764) + RatingsTrainLengthTerm(ride, 140434) + M(m.speed, 44281)
        + M(m.average, 291271) + M(std::min(m.time, 150u), 26214) + M(pr, 8946) + M(sc, 20915) + 250;
    const uint32_t minus = M(sh.e, 6425);
    // Compared before subtracting because both sides are unsigned and a larger deduction would
    // wrap.
    w.e = plus > minus ? plus - minus : 0;
    w.i = M(m.average, 436906) + M(m.speed, 88562) + M(sh.i, 6553);
    w.n = M(sh.n, 23405) + M(m.speed, 35424);
    // A short first station halves all three ratings, before the cut by intensity sees them.
    if (m.length0 < 200) HalveAll(w);
    FinishMeasured(ride, w);
    // Five or more measured eighths leave a quarter of the excitement.
    CutWhenSheltered(ride, 4, 2);
}

// The weights and bases passed in are where types 6 and 63 differ; changing anything in the body
// changes both.
void Rate6Like(RideRecord& ride, uint32_t proximity, uint32_t scenery, uint32_t baseE, uint32_t baseI, uint32_t baseN)
{
    if (!Tested(ride)) return;
    RatingsSetUnreliability(ride, 14);
    const Measures m = Measure(ride);
    const Partials sh = Shelter(ride);
    const uint32_t pr = Proximity();
    const uint32_t sc = Scenery(ride);
    Working w;
    // Length and time stop counting at 6,000 and 150, so they can add at most 69 and 49.
    w.e = M(std::min(m.length, 6000u), 764) + RatingsTrainLengthTerm(ride, 93622) + M(m.speed, 44281)
        + M(m.average, 291271) + M(std::min(m.time, 150u), 21845) + M(sh.e, 5140) + M(pr, proximity)
        + M(sc, scenery) + baseE;
    w.i = M(m.average, 218453) + M(m.speed, 70849) + M(sh.i, 6553) + baseI;
    w.n = M(sh.n, 18724) + M(m.speed, 35424) + baseN;
    if (m.length0 < 170) HalveAll(w);
    FinishMeasured(ride, w);
    CutWhenSheltered(ride, 3, 2);
}
void Rate6(RideRecord& ride) { Rate6Like(ride, 8946, 16732, 200, 0, 0); }
void Rate63(RideRecord& ride) { Rate6Like(ride, 12525, 25098, 215, 23, 8); }

void Rate11(RideRecord& ride)
{
    if (!Tested(ride)) return;
    RatingsSetUnreliability(ride, 12);
    const Measures m = Measure(ride);
    Working w;
    // The bonus goes in first, so e and i are added to further down, while n has no bonus and is
    // assigned.
    if (m.sync) { w.e += 15; w.i += 8; }
    const Partials tu = Turns(ride);
    const Partials dr = Drops(ride);
    const Partials sh = Shelter(ride);
    const uint32_t pr = Proximity();
    const uint32_t sc = Scenery(ride);
    w.e += M(std::min(m.length, 6000u), 764) + RatingsTrainLengthTerm(ride, 187245) + M(m.speed, 44281)
        + M(m.average, 291271) + M(std::min(m.time, 150u), 26214) + M(tu.e, 14860) + M(dr.e, 8738) + M(sh.e, 12850)
        + M(pr, 11183) + M(sc, 8366) + 200;
    w.i += M(m.speed, 88562) + M(m.average, 436906) + M(sh.i, 6553) + 50;
    w.n = M(tu.n, 11437) + M(m.speed, 35424) + M(sh.n, 4681);
    // Not HalveAll: a short first station leaves an eighth of the excitement but half of the other
    // two.
    if (m.length0 < 200) { w.e >>= 3; w.i >>= 1; w.n >>= 1; }
    FinishMeasured(ride, w);
}

// Types 50, 61 and 72: the sync bonus goes to E alone.
struct LightRow {
    // The rows are written by position in the calls below, so a field added or moved here must be
    // moved in all of them.
    uint8_t unreliability;
    uint32_t lengthWeight;
    uint32_t trainWeight; // 0 none
    uint32_t shelterE;
    uint32_t proximity;
    uint32_t scenery;
    uint32_t baseE, baseI, baseN;
    uint32_t turnsN, shelterN;
    // A first station shorter than this halves all three ratings.
    uint32_t station0;
    int fixedEighths;     // -1 measured
};

void RateLight(RideRecord& ride, const LightRow& r)
{
    if (!Tested(ride)) return;
    RatingsSetUnreliability(ride, r.unreliability);
    const Measures m = Measure(ride);
    Working w;
    if (m.sync) w.e += 15;
    const Partials tu = Turns(ride);
    const Partials dr = Drops(ride);
    const Partials sh = Shelter(ride);
    const uint32_t pr = Proximity();
    const uint32_t sc = Scenery(ride);
    // A zero train weight leaves out the train length term, as for type 50.
    w.e += M(std::min(m.length, 6000u), r.lengthWeight) + (r.trainWeight ? RatingsTrainLengthTerm(ride, r.trainWeight) : 0)
        + M(m.speed, 44281) + M(m.average, 291271) + M(std::min(m.time, 150u), 26214) + M(tu.e, 14860)
        + M(dr.e, 8738) + M(sh.e, r.shelterE) + M(pr, r.proximity) + M(sc, r.scenery) + r.baseE;
    w.i = M(m.average, 436906) + M(m.speed, 88562) + M(sh.i, 6553) + r.baseI;
    w.n = M(tu.n, r.turnsN) + M(m.speed, 35424) + M(sh.n, r.shelterN) + r.baseN;
    if (m.length0 < r.station0) HalveAll(w);
    // FinishMeasured is not used, because it would store the measured eighths even where the row
    // gives a fixed number.
    RatingsFinish(ride, w.e, w.i, w.n);
    // The fixed path does not recompute the eighths, so the two globals may still describe another
    // ride; a sheltered cut must not be added after it.
    if (r.fixedEighths >= 0)
        RatingsStoreFixedEighths(ride, static_cast<uint8_t>(r.fixedEighths));
    else
        RatingsStoreShelteredEighths(ride);
}
void Rate50(RideRecord& ride) { RateLight(ride, {12, 764, 0, 25700, 11183, 8366, 200, 20, 3, 11437, 4681, 180, -1}); }
// The last value stores 6 eighths for type 61, whatever its track measures.
void Rate61(RideRecord& ride) { RateLight(ride, {12, 764, 187245, 12850, 8946, 8366, 160, 40, 0, 4574, 4681, 160, 6}); }
void Rate72(RideRecord& ride) { RateLight(ride, {4, 873, 187245, 5140, 8946, 11155, 140, 20, 0, 4574, 2340, 140, -1}); }

// ---- Rides whose length counts to 2,000 ---------------------------------------------------------

struct LongRow {
    uint8_t unreliability;
    uint32_t lengthWeight;
    uint32_t syncE;
    uint32_t speedE;
    // Longest time that counts. The weight of 13,107 is about a fifth, so a cap of 300 gives at
    // most 59.
    uint32_t timeCap;
    uint32_t turnsE, dropsE, proximity, scenery, baseE;
    uint32_t speedI; // 0: S x 10
    uint32_t turnsI, dropsI, baseI;
    uint32_t turnsN;
    // Signed, because the fraction codes are negative; this field goes through RatingsWeigh rather
    // than M.
    int32_t dropsN;  // kWeight3_4 or a weight
    uint32_t baseN;
    uint32_t speedN;
};

void RateLong(RideRecord& ride, const LongRow& r)
{
    if (!Tested(ride)) return;
    RatingsSetUnreliability(ride, r.unreliability);
    const Measures m = Measure(ride);
    Working w;
    // At a weight of 7,208 the length can add at most 219, reached at 2,000.
    w.e = M(std::min(m.length, 2000u), r.lengthWeight);
    // The intensity bonus is 5 for the whole group; the excitement bonus comes from the row.
    if (m.sync) { w.e += r.syncE; w.i += 5; }
    const Partials tu = Turns(ride);
    const Partials dr = Drops(ride);
    const Partials sh = Shelter(ride);
    const uint32_t pr = Proximity();
    const uint32_t sc = Scenery(ride);
    w.e += M(m.speed, r.speedE) + M(std::min(m.time, r.timeCap), 13107) + M(tu.e, r.turnsE) + M(dr.e, r.dropsE)
        + M(sh.e, 16705) + M(pr, r.proximity) + M(sc, r.scenery) + r.baseE;
    // A zero weight selects a plain factor of 10 instead of removing the term, so a row cannot
    // switch speed off by writing 0.
    w.i += (r.speedI == 0 ? m.speed * 10 : M(m.speed, r.speedI)) + M(tu.i, r.turnsI) + M(dr.i, r.dropsI)
        + M(sh.i, 30583) + r.baseI;
    w.n = M(m.speed, r.speedN) + M(tu.n, r.turnsN) + RatingsWeigh(dr.n, r.dropsN) + M(sh.n, 35108) + r.baseN;
    // The halving depends on the type rather than the row, and type 79 has none. A new type using
    // this function gets none either until it is named here.
    if (ride.type == 23 || ride.type == 60) {
        if (ride.highestDropHeight <= 5) HalveAll(w);
    } else if (ride.type == 24) {
        // These two tests are independent: a type 24 ride that is both low and short at its first
        // station keeps a quarter of each rating.
        if (ride.highestDropHeight < 2) HalveAll(w);
        if (m.length0 < 200) HalveAll(w);
    }
    FinishMeasured(ride, w);
}
// Filled by position, with the nausea weight for speed last, after the nausea base.
void Rate23(RideRecord& ride) { RateLong(ride, {15, 7208, 40, 531372, 300, 22291, 69905, 22367, 11155, 150, 0, 20860, 62415, 55, 4574, kWeight3_4, 30, 301111}); }
void Rate24(RideRecord& ride) { RateLong(ride, {16, 6225, 30, 115130, 500, 29721, 40777, 31314, 13943, 120, 159411, 22598, 46811, 70, 5718, kWeight3_4, 50, 106274}); }
void Rate60(RideRecord& ride) { RateLong(ride, {15, 7208, 40, 797059, 500, 22291, 87381, 22367, 11155, 146, 0, 20860, 93622, 35, 4574, 62259, 30, 301111}); }
void Rate79(RideRecord& ride) { RateLong(ride, {12, 7208, 40, 531372, 500, 22291, 78643, 13420, 11155, 145, 0, 20860, 93622, 25, 4574, 62259, 34, 301111}); }

// ---- G-forces and shelter only -------------------------------------------------------------------

void RateLaunched(RideRecord& ride, bool is75)
{
    if (!Tested(ride)) return;
    // The flag picks the constants for type 75; the other set belongs to type 42. Terms without a
    // choice are shared by both.
    RatingsSetUnreliability(ride, is75 ? 28 : 25);
    const Measures m = Measure(ride);
    Working w;
    w.e = M(std::min(m.length, 6000u), 327);
    if (m.sync) { w.e += 60; w.i += is75 ? 5 : 15; }
    const Partials gf = GForces(ride);
    const Partials sh = Shelter(ride);
    const uint32_t pr = Proximity();
    const uint32_t sc = Scenery(ride);
    // Excitement takes three eighths of the g-force partial, through a fraction code instead of a
    // 16.16 weight.
    w.e += M(m.speed, is75 ? 509724 : 436906) + RatingsWeigh(gf.e, kWeight3_8) + M(sh.e, is75 ? 15420 : 12850)
        + M(pr, 17893) + M(sc, 11155) + (is75 ? 413 : 200);
    w.i += M(m.speed, is75 ? 364088 : 436906) + M(gf.i, is75 ? 35746 : 41704) + M(sh.i, is75 ? 21845 : 28398)
        + (is75 ? 250 : 320);
    w.n = M(m.speed, 320398) + M(gf.n, 59578) + M(sh.n, 11702) + 280;
    // A highest drop of 33 or less costs type 75 three quarters of its excitement and nothing
    // else, while type 42 loses half of all three.
    if (ride.highestDropHeight <= 33) {
        if (is75) w.e >>= 2;
        else HalveAll(w);
    }
    FinishMeasured(ride, w);
}
void Rate42(RideRecord& ride) { RateLaunched(ride, false); }
void Rate75(RideRecord& ride) { RateLaunched(ride, true); }

// ---- Rated by length ------------------------------------------------------------------------------

void RateByLength(RideRecord& ride, uint32_t proximity, uint32_t baseE, uint32_t intensity, uint32_t baseN)
{
    if (!Tested(ride)) return;
    RatingsSetUnreliability(ride, 15);
    const Measures m = Measure(ride);
    const uint32_t pr = Proximity();
    const uint32_t sc = Scenery(ride);
    RatingsFinish(ride, M(m.length, 45875) + M(pr, proximity) + M(sc, 83662) + baseE, intensity,
                  M(m.length, 26214) + baseN);
    // Seven eighths are stored whatever was measured.
    RatingsStoreFixedEighths(ride, 7);
    // Called for its side effect on the measured global. Without it the cut below would use
    // figures left by another ride.
    RideComputeShelteredEighths(ride);
    CutWhenSheltered(ride, 4, 2);
}
void Rate14(RideRecord& ride) { RateByLength(ride, 20130, 150, 0, 10); }
void Rate43(RideRecord& ride) { RateByLength(ride, 11183, 111, 35, 30); }

void Rate69(RideRecord& ride)
{
    if (!Tested(ride)) return;
    RatingsSetUnreliability(ride, 24);
    // The weight is about 3.2, so a length of 100 gives 319.
    const uint32_t h = M(Measure(ride).length, 209715);
    const uint32_t pr = Proximity();
    const uint32_t sc = Scenery(ride);
    // Intensity and nausea are twice h plus 350. From an h of 325 the intensity reaches 1,000 and
    // RatingsFinish starts to cut the excitement.
    FinishMeasured(ride, {h + M(pr, 11183) + M(sc, 25098) + 280, h * 2 + 350, h * 2 + 350});
}

// ---- Single rides ------------------------------------------------------------------------------------

void Rate12(RideRecord& ride)
{
    if (!Tested(ride)) return;
    RatingsSetUnreliability(ride, 16);
    Working w;
    // This mode starts the totals with a bonus, which is why the lines below add to them.
    if (ride.operatingMode == 31) w = {30, 65, 45};
    const uint32_t o = ride.operationOption;
    const uint32_t pr = Proximity();
    const uint32_t sc = Scenery(ride);
    // The shift of 17 drops the 16 fraction bits and halves the rest, so a length of 400 adds 200.
    w.e += (RatingsStationLengthSum(ride) >> 17) + M(pr, 20130) + M(sc, 25098) + 270;
    // About 20.7 for each step of the operation value: 10 adds 206 and gives 506. The nausea below
    // gains about 6.9 a step, 68 for the same value.
    w.i += M(o, 1355917) + 300;
    w.n += M(o, 451972) + 350;
    FinishMeasured(ride, w);
}

void Rate18(RideRecord& ride)
{
    if (!Tested(ride)) return;
    const int lowest = RideTypeLiftSpeedsGet(ride.type).lowest;
    // Set by hand, because here the operation value counts as extra speed, which
    // RatingsSetUnreliability does not take into account. A sum below the type's lowest speed
    // still counts as the lowest.
    ride.unreliabilityFactor =
        static_cast<uint8_t>(2 * std::max(ride.liftHillSpeed + ride.operationOption - lowest, 0) + 14);
    const Measures m = Measure(ride);
    const Partials tu = Turns(ride);
    const Partials sh = Shelter(ride);
    const uint32_t pr = Proximity();
    const uint32_t sc = Scenery(ride);
    // The shelter term is negative (floor of partial x -19,275 / 65,536); the
    // sum stops at zero.
    const int64_t f = -((static_cast<int64_t>(sh.e) * 19275 + 65535) >> 16);
    // Summed in signed 64 bits so that the negative term can pull the total below zero without
    // wrapping.
    const int64_t e = static_cast<int64_t>(M(std::min(m.length, 6000u), 764)) + RatingsTrainLengthTerm(ride, 187245)
        + M(m.speed, 44281) + M(m.average, 291271) + M(std::min(m.time, 150u), 26214) + M(tu.e, 7430) + f
        + M(pr, 11183) + M(sc, 25098) + 160;
    Working w;
    w.e = static_cast<uint32_t>(std::max<int64_t>(e, 0));
    w.i = M(m.average, 436906) + M(m.speed, 88562) + M(tu.i, 3476) + M(sh.i, 21845) + 40;
    w.n = M(m.speed, 35424) + M(tu.n, 4574) + M(sh.n, 23405) + 50;
    if (m.length0 < 150) HalveAll(w);
    RatingsFinish(ride, w.e, w.i, w.n);
    // With a single station the excitement is wiped and the intensity halved, while the nausea
    // stays. This must follow RatingsFinish, which would otherwise overwrite it.
    if (ride.stationCount == 1) {
        ride.excitement = 0;
        ride.intensity = static_cast<uint16_t>(ride.intensity >> 1);
    }
    RatingsStoreShelteredEighths(ride);
    CutWhenSheltered(ride, 3, 2);
}

void Rate22(RideRecord& ride)
{
    if (!Tested(ride)) return;
    RatingsSetUnreliability(ride, 16);
    Working w;
    // Half the whole length, capped at 350, so lengths beyond 700 add nothing.
    w.e = std::min<uint32_t>(RatingsStationLengthSum(ride) >> 17, 350);
    // The bonus needs both the mode and at least three trains. An operation value of 5 gives e
    // 120, so 110 goes to intensity and 260 to excitement.
    if (ride.operatingMode == 12 && ride.trainCount > 2) {
        // An operation value of 0 would make e negative; it counts as 0.
        const uint32_t e = ride.operationOption > 0 ? ride.operationOption * 30u - 30u : 0;
        w.i = (e >> 1) + 50;
        w.e += e + 140;
    }
    const Partials tu = Turns(ride);
    const Partials dr = Drops(ride);
    const Partials sh = Shelter(ride);
    const uint32_t pr = Proximity();
    const uint32_t sc = Scenery(ride);
    w.e += M(tu.e, 4458) + M(dr.e, 8738) + M(sh.e, 2570) + M(pr, 11183) + M(sc, 16732) + 142;
    // Added to, because the bonus above may already have set it; without the bonus it starts from
    // zero.
    w.i += M(tu.i, 3476) + M(dr.i, 5461) + M(sh.i, 8738) + 173;
    w.n = M(tu.n, 5718) + M(dr.n, 6553) + M(sh.n, 2340) + 40;
    FinishMeasured(ride, w);
    // Milder than in the other functions: it takes six measured eighths and removes half.
    CutWhenSheltered(ride, 5, 1);
}

void Rate67(RideRecord& ride)
{
    if (!Tested(ride)) return;
    RatingsSetUnreliability(ride, 0);
    const Measures m = Measure(ride);
    // The same byte holds the sheltered eighths in its top bits, so the count must be masked
    // before use.
    const uint32_t v = ride.inversions & 0x1F;
    const Partials tu = Turns(ride);
    const Partials sh = Shelter(ride);
    const uint32_t pr = Proximity();
    const uint32_t sc = Scenery(ride);
    Working w;
    w.e = M(tu.e, 14860) + M(std::min(m.length, 6000u), 873) + M(sh.e, 5140) + M(pr, 15657) + M(sc, 27887) + v * 5 + 150;
    w.i = M(sh.i, 6553) + 90;
    w.n = M(sh.n, 4681);
    // With no inversions the ride keeps an eighth of its excitement and half of the rest; the
    // shift of 17 is the usual 16 plus one to halve.
    if (v == 0) {
        w.e >>= 3;
        w.i >>= 1;
        w.n = (sh.n * 4681) >> 17;
    }
    FinishMeasured(ride, w);
}

// Types 8 and 78 are rated whether tested or not.
void Rate8(RideRecord& ride)
{
    RatingsSetUnreliability(ride, 7);
    // An untested ride rates 20 higher in excitement; the tested flag has no other effect here.
    const uint32_t untested = Tested(ride) ? 0 : 20;
    const uint32_t pr = Proximity();
    const uint32_t sc = Scenery(ride);
    // Intensity and nausea are fixed, so no measurement moves them; the vehicle modifiers still
    // can.
    RatingsFinish(ride, untested + M(pr, 11183) + M(sc, 22310) + 198, 80, 90);
    RatingsStoreFixedEighths(ride, 0);
}

void Rate78(RideRecord& ride)
{
    RatingsSetUnreliability(ride, 7);
    // Read without a tested check, so a ride not yet measured is rated on the length its record
    // holds at the time.
    const uint32_t length = Measure(ride).length;
    const uint32_t pr = Proximity();
    const uint32_t sc = Scenery(ride);
    RatingsFinish(ride, M(std::min(length, 6000u), 764) + M(pr, 11183) + M(sc, 22310) + 298, 180, 140);
    RatingsStoreFixedEighths(ride, 0);
}

// ---- Rides rated without a test -----------------------------------------------------------------

// E = o x eo + SC.sc + e0, I = o x io + i0, N = o x no + n0; the modes and
// train bonuses are handled in RateUntested.
struct UntestedRow {
    uint8_t type;
    uint8_t unreliability;
    // Excitement per step of the operation value, weight of the scenery score and base. The
    // per-step factors are whole numbers, so a half has to be worked out in the switch.
    uint32_t eo, scenery, e0;
    uint32_t io, i0;
    uint32_t no, n0;
    // Stored as it stands, since these rides have no track measurement to take it from.
    uint8_t eighths;
};

// clang-format off
constexpr UntestedRow kUntestedRows[] = {
    {20,  8,  0, 22310, 130,  0,   0,  0,   0, 0}, // the maze: m terms in RateUntested
    {21, 16,  0, 25098, 150,  0, 140,  0,  90, 2},
    {25, 16,  1,  5577, 130,  0,  50,  0,  35, 7}, // I = o / 2 + 50
    {26, 16,  5, 16732, 150,  5, 190, 10, 141, 0},
    {27, 16, 11, 11155, 250, 22, 270, 22, 274, 0},
    {33, 16,  5, 19521,  60,  5,  15,  5,  30, 7},
    {37, 16, 25, 41831,  60, 25,  25, 25,  30, 0},
    {38, 21,  0,     0, 290,  0, 350,  0, 300, 7},
    {39, 13,  0,     0, 350,  0, 240,  0, 140, 7},
    {40, 19,  0, 11155, 200,  0, 480,  0, 574, 0},
    {41,  7,  0, 25098, 150,  0, 210,  0, 650, 0},
    {46, 16, 20, 13943, 113, 20,  97, 20, 190, 0},
    {47,  8,  0,     0, 341,  0, 153,  0,  10, 7},
    {49,  9,  0,     0, 210,  0,  30,  0,   0, 7},
    {70, 32,  1,  5577, 240,  0,  55,  0,  39, 0}, // I = o / 2 + 55
    {71,  5,  0,     0, 215,  0,  62,  0,  34, 7},
    {77, 16, 10, 11155, 245, 20, 160, 20, 260, 0},
    {81, 22,  1, 19521, 360, 16, 455, 16, 572, 3},
};
// clang-format on

const UntestedRow* UntestedRowOf(int type)
{
    // Rows are matched by their type field, so their order is free; of two rows with the same type
    // the first would win.
    for (const UntestedRow& row : kUntestedRows)
        if (row.type == type)
            return &row;
    return nullptr;
}

void RateUntested(RideRecord& ride)
{
    const UntestedRow* r = UntestedRowOf(ride.type);
    if (r == nullptr)
        return;
    // Set here because the ride needs no test run; other code that reads kRideFlagTested will then
    // treat it as tested.
    ride.lifecycleFlags |= kRideFlagTested | (1u << 3);
    RatingsSetUnreliability(ride, r->unreliability);
    const uint32_t o = ride.operationOption;
    // A zero weight skips the scenery score, which spares a search of 121 tiles and leaves the
    // partial global untouched.
    const uint32_t sc = r->scenery != 0 ? RatingsMul(Scenery(ride), r->scenery) : 0;
    // Type 26 with an operation value of 10 starts at 50 plus scenery plus 150, then 240 and 241.
    // The switch below may adjust or replace these totals.
    Working w{o * r->eo + sc + r->e0, o * r->io + r->i0, o * r->no + r->n0};
    const uint8_t mode = ride.operatingMode;
    switch (ride.type) {
    case 20: {
        // The count stops at 100. Sixty tiles give 60 plus scenery plus 130, intensity 80 and no
        // nausea, replacing the row's bases; a new base must be changed here too.
        const uint32_t m = std::min<uint32_t>(ride.mazeTileCount, 100);
        w = {m + sc + 130, (m >> 1) + 50, 0};
        break;
    }
    case 21:
        // Excitement builds on the row's total, while intensity and nausea are replaced.
        if (mode == 10) w = {w.e + 40, 160, 115};
        break;
    case 25:
    case 70:
        // Done here because the row cannot express a half; its per-step value is 0 for these
        // types.
        w.i = o / 2 + r->i0;
        // Four or more trains add a flat 80, however many there are.
        if (ride.trainCount >= 4) w.e += 80;
        break;
    case 38:
        // Replaces all three totals; nothing is lost from scenery, as the row's weight is zero.
        if (mode == 24) w = {325, 410, 330};
        break;
    case 39:
        if (mode == 25) w = {400, 265, 155};
        if (mode == 26) w = {420, 260, 148};
        break;
    case 40:
        // These modes replace the row's bases but keep the scenery term, so a changed base in the
        // row affects just the remaining modes.
        if (mode == 27) w = {sc + 300, 575, 664};
        if (mode == 28) w = {sc + 320, 680, 794};
        break;
    default:
        break;
    }
    RatingsFinish(ride, w.e, w.i, w.n);
    RatingsStoreFixedEighths(ride, r->eighths);
}

// ---- Upkeep only ------------------------------------------------------------------------------------

void RateUpkeepOnly(RideRecord& ride) { RideComputeUpkeep(ride); }

} // namespace

// ---- The lookup -------------------------------------------------------------------------------------

RideRatingFunctionPtr RatingsOtherFunction(int rideType)
{
    switch (rideType) {
    case 5: return Rate5;
    case 6: return Rate6;
    case 8: return Rate8;
    case 11: return Rate11;
    case 12: return Rate12;
    case 14: return Rate14;
    case 18: return Rate18;
    case 22: return Rate22;
    case 23: return Rate23;
    case 24: return Rate24;
    case 42: return Rate42;
    case 43: return Rate43;
    case 50: return Rate50;
    case 60: return Rate60;
    case 61: return Rate61;
    case 63: return Rate63;
    case 67: return Rate67;
    case 69: return Rate69;
    case 72: return Rate72;
    case 75: return Rate75;
    case 78: return Rate78;
    case 79: return Rate79;
    // These types get a fresh upkeep from the scan, and their three ratings are left as they were.
    case 28: case 29: case 30: case 31: case 32: case 34: case 35: case 36: case 45: case 48:
        return RateUpkeepOnly;
    default:
        // Remaining types are rated if kUntestedRows has a row for them, so a new row is enough
        // unless a case above or the tracked lookup already claims the type. Without a row the
        // answer is null.
        return UntestedRowOf(rideType) != nullptr ? RateUntested : nullptr;
    }
}
