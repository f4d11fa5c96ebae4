// The ride ratings: the framework every rating function shares (working
// values, the cut by intensity, the vehicle modifiers and airtime, the
// upkeep, the sheltered eighths), the six measurement scores, and the rating
// functions by family (ride_ratings_tracked.cpp, ride_ratings_other.cpp).
// The table itself, RideRatingsTable, and the limits check are declared in
// rides.h beside the scan that calls them.
#pragma once

#include <cstdint>

#include "core/rides/ride_record.h"

// The scores leave their results here; the rating function weights them at once.
extern uint32_t g_uRatingPartialExcitement;
extern uint32_t g_uRatingPartialIntensity;
extern uint32_t g_uRatingPartialNausea;

void RatingsScoreGForces(const RideRecord& ride);
void RatingsScoreTurnsAndElements(const RideRecord& ride);
void RatingsScoreDrops(const RideRecord& ride);
void RatingsScoreShelter(const RideRecord& ride);
void RatingsScoreProximity(); // reads the scan counters
void RatingsScoreScenery(const RideRecord& ride);

// ---- Shared helpers of the rating functions ----------------------------------------------------

// A weight: a positive value w gives (x x w) >> 16; the negative codes are
// the fractions, which keep the low 16 bits of the result.
enum RatingWeight : int32_t {
    kWeightNone = 0,
    kWeightOne = -1,     // the low 16 bits, unweighted
    kWeightHalf = -2,
    kWeight3_8 = -3,
    kWeight5_16 = -4,
    kWeight9_16 = -5,
    kWeight5_8 = -6,
    kWeight3_4 = -7,
};
uint32_t RatingsWeigh(uint32_t value, int32_t weight);
uint32_t RatingsMul(uint32_t value, uint32_t weight); // (value x weight) >> 16, unsigned 32-bit
uint32_t RatingsStationLengthSum(const RideRecord& ride); // 16.16, wrapping
uint32_t RatingsStationTimeSum(const RideRecord& ride);
uint32_t RatingsTrainLengthTerm(const RideRecord& ride, uint32_t weight); // (V x w - w) >> 16; 0 without cars
void RatingsSetUnreliability(RideRecord& ride, int base);
// Steps 5-8 of every rating function: cut, modifiers and airtime, store, upkeep.
void RatingsFinish(RideRecord& ride, uint32_t excitement, uint32_t intensity, uint32_t nausea);
// Step 9: the measured (or covered) sheltered eighths into the inversions byte.
void RatingsStoreShelteredEighths(RideRecord& ride);
void RatingsStoreFixedEighths(RideRecord& ride, uint8_t eighths);

// The rating functions by family, indexed by ride type (null: not in the family).
using RideRatingFunctionPtr = void (*)(RideRecord& ride);
RideRatingFunctionPtr RatingsTrackedFunction(int rideType);
RideRatingFunctionPtr RatingsOtherFunction(int rideType);
