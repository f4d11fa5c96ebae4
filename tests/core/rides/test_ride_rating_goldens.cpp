// Golden ratings of every ride type on two fixture ride records: a long,
// fast, sheltered circuit that passes every check ("strong") and a short,
// slow, flat one that fails most of them ("weak"). The expected values were
// worked out from the rating rules apart from this code: the per-type
// tables (upkeep, lift speeds, operation values, bases, weights, penalties)
// and each type's formulas, applied to the two records below.
//
// The strong record: stations of 600.5 and 400 units (L 1,000, L0 600),
// station times 90 and 80, speeds 24.75 and 11.5, vertical g 3.50 and -1.20,
// lateral 1.90, turns f 3/2/1, b 2/1/1, s 4/2/1/2, two inversions, six
// counted elements with flags 5 and 7, five drops (40 high) and one lift,
// 260 units sheltered with word 3, two sections and flag 6, airtime 150,
// synchronised, five cars, two stations, the type's highest lift speed and
// operation value, a piece of track type 114, two brake pieces and a run of
// 99, eleven scan counters set, 80 maze tiles; its vehicle modifies the
// ratings by 10, 6 and 3. Scores (E/I/N): g-forces 114/644/201, turns
// 216/166/142, drops 74/109/62, shelter 101/38/80; proximity 286, scenery 35.
//
// The weak record: one station of 120 units, time 20, speeds 6 and 3,
// vertical g 1.00 and 0.80, lateral 0.40, no turns or inversions, one drop
// of 4, 110 units sheltered (seven eighths), airtime 120, one car, the
// type's lowest lift speed, operation value 1, mode 0, nothing on the scan
// but the footpath term; its vehicle is covered, has the limited airtime
// bonus and no modifiers. Scores (E/I/N): g-forces 22/134/42, drops 12/17/11,
// shelter 15/16/27; proximity 50, scenery 35.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "core/rides/ride_ratings.h"
#include "tests/core/rides/ride_fixture.h"

namespace {

enum Kind : uint8_t {
    kRated,      // a rating function
    kUpkeepOnly, // the function pays the upkeep and leaves everything else
    kNever,      // no rating function; the upkeep alone is checked
};

// What a record holds after its rating and the limits check.
struct Outcome {
    int unreliability; // -1: the ratings and the factor are left as they were
    uint16_t excitement, intensity, nausea;
    uint16_t upkeep;
    uint8_t eighths;   // bits 5-7 of the inversions byte
};

struct GoldenRow {
    uint8_t type;
    Kind kind;
    uint8_t mode;           // the strong record's operating mode
    uint8_t highestOption;  // the type's highest operation value (the strong record's)
    uint8_t trains;         // the strong record's trains
    uint8_t lowestLift, highestLift;
    Outcome strong, weak;
};

// One row worked in full, type 26 on the strong record (o = 25, SC = 35):
// E = 25 x 5 + 35.16,732 + 150 = 283, I = 25 x 5 + 190 = 315, N = 25 x 10 +
// 141 = 391; no cut below 1,000; the modifiers give 283 + 22, 315 + 14 and
// 391 + 9. Upkeep: 50 + 40 (track type 114) + 2 x 80 (brakes) + 20 (a run of
// 99) = 270, and 270 x 5 / 8 = 168.
// clang-format off
constexpr GoldenRow kGoldenRows[] = {
    { 0, kRated,       0,  27, 1, 7, 7, {14, 931, 643, 398, 253, 2},       {14, 21, 8, 6, 41, 7}},
    { 1, kRated,       0,  27, 1, 4, 6, {21, 775, 999, 700, 252, 2},       {17, 35, 52, 46, 40, 7}},
    { 2, kRated,       0,   0, 1, 4, 6, {22, 885, 861, 824, 258, 2},       {18, 9, 12, 14, 46, 7}},
    { 3, kRated,       0,  27, 1, 5, 7, {21, 884, 866, 738, 254, 2},       {17, 49, 47, 48, 42, 7}},
    { 4, kRated,       0,   0, 1, 4, 6, {17, 784, 812, 552, 245, 2},       {13, 72, 86, 60, 36, 7}},
    { 5, kRated,       0,   0, 1, 5, 5, {11, 466, 113, 40, 208, 2},        {11, 36, 14, 6, 50, 7}},
    { 6, kRated,       0,   0, 1, 5, 5, {14, 412, 67, 34, 218, 2},         {14, 29, 8, 5, 56, 7}},
    { 7, kRated,       0,   0, 1, 4, 5, {17, 893, 947, 644, 252, 2},       {15, 18, 23, 21, 40, 7}},
    { 8, kRated,       0,   0, 1, 5, 5, {7, 277, 83, 92, 171, 0},          {7, 217, 80, 90, 33, 0}},
    { 9, kRated,       0,   0, 1, 4, 5, {16, 1005, 1041, 583, 251, 2},     {14, 2, 6, 5, 40, 7}},
    {10, kRated,       0,   0, 1, 4, 5, {16, 854, 774, 552, 252, 2},       {14, 17, 20, 15, 40, 7}},
    {11, kRated,       0,   0, 1, 5, 5, {12, 526, 173, 41, 213, 2},        {12, 30, 39, 2, 55, 7}},
    {12, kRated,      31,  40, 1, 5, 5, {16, 546, 1247, 685, 186, 2},      {16, 358, 320, 356, 38, 7}},
    {13, kRated,       0,   0, 1, 4, 5, {18, 870, 882, 624, 252, 2},       {16, 41, 51, 39, 40, 7}},
    {14, kRated,       0,   0, 1, 5, 5, {15, 1056, 0, 418, 186, 7},        {15, 73, 0, 57, 38, 7}},
    {15, kRated,       3,  27, 1, 4, 6, {24, 837, 727, 388, 352, 2},       {15, 19, 10, 5, 40, 7}},
    {16, kRated,       0,   0, 1, 4, 5, {15, 850, 822, 521, 248, 2},       {13, 38, 38, 26, 36, 7}},
    {17, kRated,       0,   0, 1, 4, 6, {20, 885, 916, 583, 252, 2},       {16, 8, 10, 9, 40, 7}},
    {18, kRated,       0,   4, 1, 5, 5, {22, 388, 172, 101, 211, 2},       {16, 0, 18, 31, 49, 7}},
    {19, kRated,       0,  12, 1, 4, 6, {26, 837, 727, 388, 253, 2},       {22, 19, 10, 5, 41, 7}},
    {20, kRated,       0,  16, 1, 5, 5, {8, 238, 94, 0, 168, 0},           {8, 241, 100, 0, 31, 0}},
    {21, kRated,      10,   5, 1, 5, 5, {16, 218, 167, 117, 168, 2},       {16, 163, 140, 90, 31, 2}},
    {22, kRated,      12,  10, 3, 5, 5, {16, 1060, 397, 61, 195, 2},       {16, 109, 176, 41, 37, 7}},
    {23, kRated,       0,   0, 1, 5, 5, {15, 853, 477, 248, 217, 2},       {15, 122, 69, 40, 63, 7}},
    {24, kRated,       0,   0, 1, 5, 5, {16, 697, 297, 201, 219, 2},       {16, 89, 51, 41, 65, 7}},
    {25, kRated,       0, 180, 4, 5, 5, {16, 422, 146, 35, 181, 7},        {16, 133, 50, 35, 34, 7}},
    {26, kRated,       0,  25, 1, 5, 5, {16, 305, 329, 400, 168, 0},       {16, 163, 195, 151, 31, 0}},
    {27, kRated,       0,  15, 1, 5, 5, {16, 452, 628, 618, 168, 0},       {16, 266, 292, 296, 31, 0}},
    {28, kUpkeepOnly,  0,   0, 1, 5, 5, {-1, 0, 0, 0, 168, 0},             {-1, 0, 0, 0, 31, 0}},
    {29, kUpkeepOnly,  0,   0, 1, 5, 5, {-1, 0, 0, 0, 168, 0},             {-1, 0, 0, 0, 31, 0}},
    {30, kUpkeepOnly,  0,   0, 1, 5, 5, {-1, 0, 0, 0, 168, 0},             {-1, 0, 0, 0, 31, 0}},
    {31, kUpkeepOnly,  0,   0, 1, 5, 5, {-1, 0, 0, 0, 168, 0},             {-1, 0, 0, 0, 31, 0}},
    {32, kUpkeepOnly,  0,   0, 1, 5, 5, {-1, 0, 0, 0, 168, 0},             {-1, 0, 0, 0, 31, 0}},
    {33, kRated,       0,  25, 1, 5, 5, {16, 210, 146, 158, 168, 7},       {16, 75, 20, 35, 31, 7}},
    {34, kUpkeepOnly,  0,   0, 1, 5, 5, {-1, 0, 0, 0, 168, 0},             {-1, 0, 0, 0, 31, 0}},
    {35, kUpkeepOnly,  0,   0, 1, 5, 5, {-1, 0, 0, 0, 168, 0},             {-1, 0, 0, 0, 31, 0}},
    {36, kUpkeepOnly,  0,   4, 1, 5, 5, {-1, 0, 0, 0, 168, 0},             {-1, 0, 0, 0, 31, 0}},
    {37, kRated,       0,   3, 1, 5, 5, {16, 169, 104, 107, 168, 0},       {16, 107, 50, 55, 31, 0}},
    {38, kRated,      24,   0, 1, 5, 5, {21, 350, 429, 337, 168, 7},       {21, 290, 350, 300, 31, 7}},
    {39, kRated,      26,   0, 1, 5, 5, {13, 452, 272, 151, 168, 7},       {13, 350, 240, 140, 31, 7}},
    {40, kRated,      28,   0, 1, 5, 5, {19, 350, 711, 812, 168, 0},       {19, 205, 480, 574, 31, 0}},
    {41, kRated,       0,   0, 1, 5, 5, {7, 175, 219, 665, 168, 0},        {7, 163, 210, 650, 31, 0}},
    {42, kRated,       0,  30, 1, 5, 5, {25, 629, 962, 615, 211, 2},       {25, 130, 225, 176, 57, 7}},
    {43, kRated,       0,   0, 1, 5, 5, {15, 972, 36, 439, 186, 7},        {15, 61, 35, 77, 38, 7}},
    {44, kRated,       0,  27, 1, 4, 5, {18, 940, 778, 412, 255, 2},       {16, 46, 25, 12, 43, 7}},
    {45, kUpkeepOnly,  0,   0, 1, 5, 5, {-1, 0, 0, 0, 162, 0},             {-1, 0, 0, 0, 25, 0}},
    {46, kRated,       0,   6, 1, 5, 5, {16, 258, 227, 317, 168, 0},       {16, 140, 117, 210, 31, 0}},
    {47, kRated,       0,   0, 1, 5, 5, {8, 367, 160, 10, 168, 7},         {8, 341, 153, 10, 31, 7}},
    {48, kUpkeepOnly,  0,   8, 1, 5, 5, {-1, 0, 0, 0, 165, 0},             {-1, 0, 0, 0, 28, 0}},
    {49, kRated,       0,   0, 1, 5, 5, {9, 226, 31, 0, 168, 7},           {9, 210, 30, 0, 31, 7}},
    {50, kRated,       0,   0, 1, 5, 5, {12, 543, 134, 56, 220, 2},        {12, 118, 24, 4, 61, 7}},
    {51, kRated,       0,  27, 1, 5, 8, {21, 891, 686, 398, 255, 2},       {15, 22, 9, 6, 43, 7}},
    {52, kRated,      23,   0, 1, 5, 7, {23, 936, 994, 572, 452, 2},       {19, 9, 12, 9, 40, 7}},
    {53, kRated,       0,   0, 1, 3, 4, {21, 837, 944, 521, 251, 2},       {19, 36, 41, 26, 40, 7}},
    {54, kRated,       0,   0, 1, 4, 6, {18, 994, 999, 583, 251, 2},       {14, 8, 11, 9, 40, 7}},
    {55, kRated,       0,  27, 1, 4, 6, {22, 918, 903, 858, 287, 2},       {18, 10, 319, 536, 66, 7}},
    {56, kRated,       0,  27, 1, 4, 6, {22, 900, 903, 849, 287, 2},       {18, 13, 319, 535, 66, 7}},
    {57, kRated,       0,  27, 1, 4, 6, {21, 982, 892, 811, 271, 2},       {17, 27, 309, 490, 50, 7}},
    {58, kRated,       0,  27, 1, 4, 6, {21, 964, 892, 802, 271, 2},       {17, 30, 309, 489, 50, 7}},
    {59, kRated,       0,   0, 1, 3, 4, {21, 1041, 825, 777, 251, 2},      {19, 73, 76, 109, 40, 7}},
    {60, kRated,       0,   0, 1, 5, 5, {15, 1006, 527, 263, 211, 2},      {15, 134, 63, 41, 56, 7}},
    {61, kRated,       0,   0, 1, 5, 5, {12, 473, 154, 26, 213, 6},        {12, 99, 34, 2, 55, 6}},
    {62, kRated,       0,  27, 1, 4, 6, {22, 929, 819, 649, 271, 2},       {18, 10, 14, 21, 50, 7}},
    {63, kRated,       0,   0, 1, 5, 5, {14, 450, 91, 42, 221, 2},         {14, 32, 19, 9, 59, 7}},
    {64, kRated,       0,  27, 1, 4, 6, {22, 911, 819, 640, 271, 2},       {18, 13, 14, 20, 50, 7}},
    {65, kRated,       0,   0, 1, 3, 4, {22, 875, 842, 583, 164, 2},       {20, 6, 285, 227, 40, 7}},
    {66, kRated,       0,  27, 1, 4, 6, {22, 614, 1016, 705, 257, 2},      {18, 45, 312, 252, 45, 7}},
    {67, kRated,       0,   0, 1, 5, 5, {0, 334, 97, 5, 246, 2},           {0, 22, 45, 0, 35, 7}},
    {68, kRated,       0,  27, 1, 5, 8, {20, 990, 654, 404, 272, 2},       {14, 25, 9, 6, 41, 7}},
    {69, kRated,       0,   0, 1, 5, 5, {24, 906, 7064, 6906, 186, 2},     {24, 385, 1116, 1116, 38, 7}},
    {70, kRated,       0, 180, 4, 5, 5, {32, 541, 151, 39, 206, 0},        {32, 243, 55, 39, 59, 0}},
    {71, kRated,       0,   0, 1, 5, 5, {5, 231, 64, 34, 156, 7},          {5, 215, 62, 34, 18, 7}},
    {72, kRated,       0,   0, 1, 5, 5, {4, 442, 134, 23, 199, 2},         {4, 89, 24, 1, 40, 7}},
    {73, kRated,       2,  27, 1, 4, 6, {35, 836, 879, 738, 273, 2},       {21, 43, 47, 48, 42, 7}},
    {74, kRated,       0,   0, 1, 4, 6, {18, 816, 843, 583, 263, 2},       {14, 7, 93, 67, 51, 7}},
    {75, kRated,       0,  50, 1, 5, 5, {28, 892, 786, 615, 218, 2},       {28, 119, 361, 352, 63, 7}},
    {76, kRated,       0,   0, 1, 4, 6, {18, 1016, 1015, 598, 251, 2},     {14, 3, 6, 5, 40, 7}},
    {77, kRated,       0,  15, 1, 5, 5, {16, 431, 481, 573, 168, 0},       {16, 260, 180, 280, 31, 0}},
    {78, kRated,       0,   0, 1, 5, 5, {7, 396, 188, 143, 171, 0},        {7, 318, 180, 140, 33, 0}},
    {79, kRated,       0,   0, 1, 5, 5, {12, 830, 517, 258, 198, 2},       {12, 241, 116, 85, 44, 7}},
    {80, kNever,       0,   0, 1, 5, 5, {-1, 0, 0, 0, 168, 0},             {-1, 0, 0, 0, 31, 0}},
    {81, kRated,       0,  20, 1, 5, 5, {22, 420, 811, 912, 168, 3},       {22, 371, 471, 588, 31, 3}},
    {82, kNever,       0,   0, 1, 5, 5, {-1, 0, 0, 0, 168, 0},             {-1, 0, 0, 0, 31, 0}},
    {83, kNever,       0,   0, 1, 5, 5, {-1, 0, 0, 0, 168, 0},             {-1, 0, 0, 0, 31, 0}},
    {84, kNever,       0,   0, 1, 5, 5, {-1, 0, 0, 0, 168, 0},             {-1, 0, 0, 0, 31, 0}},
    {85, kNever,       0,  27, 1, 4, 7, {-1, 0, 0, 0, 253, 0},             {-1, 0, 0, 0, 41, 0}},
    {86, kRated,      35,  33, 1, 4, 7, {26, 927, 887, 738, 478, 2},       {20, 111, 100, 96, 128, 7}},
    {87, kRated,       0,   0, 1, 4, 6, {17, 800, 801, 557, 248, 2},       {13, 16, 20, 16, 36, 7}},
    {88, kRated,       0,   0, 1, 5, 5, {16, 869, 718, 552, 258, 2},       {16, 170, 103, 119, 46, 7}},
    {89, kNever,       0,   0, 1, 4, 6, {-1, 0, 0, 0, 253, 0},             {-1, 0, 0, 0, 41, 0}},
    {90, kRated,       0,  31, 1, 4, 6, {26, 826, 832, 593, 340, 2},       {22, 18, 16, 18, 128, 7}},
};
// clang-format on
static_assert(std::size(kGoldenRows) == kRideTypeTotal);

constexpr uint16_t kUntouched = 0xABCD;
constexpr uint8_t kUntouchedFactor = 99;
constexpr uint16_t kReliability = 200 << 8;

class RatingGoldenTest : public RideTest {
protected:
    void SetUp() override
    {
        RideTest::SetUp();
        std::memset(&g_RideRatingsScanCounters, 0, sizeof g_RideRatingsScanCounters);
        // Its cars: a flat ride's trains (types 25 and 70 run four) stay within them.
        RideObjectData& modifying = PutRideObject(kStrongObject, 0, 1, 6);
        modifying.excitementModifier = 10;
        modifying.intensityModifier = 6;
        modifying.nauseaModifier = 3;
        RideObjectData& covered = PutRideObject(kWeakObject, 0);
        StoreLe32(covered.flags, kRideObjectFlagCovered | kRideObjectFlagLimitedAirtime);
        // Seven scenery items around the first station and its entrance, and
        // a ghost, which does not count.
        const int tiles[8][2] = {{8, 9}, {9, 9}, {11, 9}, {12, 10}, {9, 12}, {11, 12}, {10, 13}, {12, 12}};
        for (const auto& tile : tiles)
            Put(T(tile[0]), T(tile[1]), MapElementType::SmallScenery, 20, 24);
        MapGetFirstElement(T(12), T(12))[1].SetPreview(true);
    }

    static constexpr int kStrongObject = 0;
    static constexpr int kWeakObject = 1;

    static RideRecord& Fresh(const GoldenRow& row, int object)
    {
        RideObjectListAdd(row.type, object);
        RideRecord& r = Ride(0);
        r = RideRecord{};
        r.type = row.type;
        r.objectIndex = static_cast<uint8_t>(object);
        for (size_t s = 0; s < kRideStationCount; ++s)
            r.stationStarts[s] = r.stationEntrances[s] = r.stationExits[s] = kRideTileNull;
        r.stationStarts[0] = RidePackTile(10, 10);
        r.stationEntrances[0] = RidePackTile(10, 11);
        r.stationHeights[0] = 20;
        r.stationLengths[0] = 3;
        r.excitement = r.intensity = r.nausea = kUntouched;
        r.unreliabilityFactor = kUntouchedFactor;
        r.reliability = kReliability;
        r.maxTrains = 1;
        std::memset(&g_RideRatingsScanCounters, 0, sizeof g_RideRatingsScanCounters);
        return r;
    }

    static RideRecord& Strong(const GoldenRow& row)
    {
        RideRecord& r = Fresh(row, kStrongObject);
        r.operatingMode = row.mode;
        r.operationOption = row.highestOption;
        r.trainCount = r.maxTrains = row.trains;
        r.carsPerTrain = 5;
        r.stationCount = 2;
        r.stationStarts[1] = RidePackTile(14, 10);
        r.stationHeights[1] = 20;
        r.stationLengths[1] = 3;
        r.liftHillSpeed = row.highestLift;
        r.stationLength[0] = 600u << 16 | 0x8000;
        r.stationLength[1] = 400u << 16;
        r.stationTimes[0] = 90;
        r.stationTimes[1] = 80;
        r.maxSpeed = 24 << 16 | 0xC000;
        r.averageSpeed = 11 << 16 | 0x8000;
        r.maxPositiveVerticalG = 350;
        r.maxNegativeVerticalG = -120;
        r.maxLateralG = 190;
        r.flatTurns = 3 | 2 << 5 | 1 << 8;
        r.bankedTurns = 2 | 1 << 5 | 1 << 8;
        r.slopedTurns = 4 | 2 << 5 | 1 << 8 | 2 << 11;
        r.inversions = 2;
        r.specialElements = 6 | 0x20 | 0x80;
        r.drops = 5 | 1 << 6;
        r.highestDropHeight = 40;
        r.shelteredLength = 260u << 16;
        r.shelteredWord = 3;
        r.shelteredSections = 2 | 0x40;
        r.airTime = 150;
        r.departureFlags = 0x20;
        r.lifecycleFlags = kRideFlagTested | 1u << 5;
        r.mazeTileCount = 80;
        const struct { int counter; uint16_t value; } counts[] = {
            {1, 3}, {5, 10}, {6, 2}, {7, 1}, {11, 2}, {12, 3}, {16, 4}, {17, 2}, {18, 1}, {24, 2}, {26, 1},
        };
        for (const auto& c : counts)
            g_RideRatingsScanCounters.counts[c.counter] = c.value;
        g_RideRatingsScanCounters.specialPieces = 2;
        g_RideRatingsScanCounters.speedRuns = 1;
        return r;
    }

    static RideRecord& Weak(const GoldenRow& row)
    {
        RideRecord& r = Fresh(row, kWeakObject);
        r.operationOption = 1;
        r.trainCount = 1;
        r.carsPerTrain = 1;
        r.stationCount = 1;
        r.liftHillSpeed = row.lowestLift;
        r.stationLength[0] = 120u << 16;
        r.stationTimes[0] = 20;
        r.maxSpeed = 6 << 16;
        r.averageSpeed = 3 << 16;
        r.maxPositiveVerticalG = 100;
        r.maxNegativeVerticalG = 80;
        r.maxLateralG = 40;
        r.drops = 1;
        r.highestDropHeight = 4;
        r.shelteredLength = 110u << 16;
        r.airTime = 120;
        r.lifecycleFlags = kRideFlagTested;
        r.mazeTileCount = 250;
        return r;
    }

    static void Check(const GoldenRow& row, RideRecord& r, const Outcome& expected, const char* which)
    {
        SCOPED_TRACE(testing::Message() << "ride type " << int{row.type} << ", " << which << " record");
        if (row.kind == kNever) {
            EXPECT_EQ(RideRatingsTable[row.type], nullptr);
            RideComputeUpkeep(r);
        } else {
            ASSERT_NE(RideRatingsTable[row.type], nullptr);
            RideRatingsTable[row.type](r);
            RideCheckOperatingLimits(r);
        }
        EXPECT_EQ(r.upkeep, expected.upkeep);
        EXPECT_EQ(r.reliability, kReliability) << "within every limit";
        if (expected.unreliability < 0) {
            EXPECT_EQ(r.excitement, kUntouched);
            EXPECT_EQ(r.intensity, kUntouched);
            EXPECT_EQ(r.nausea, kUntouched);
            EXPECT_EQ(r.unreliabilityFactor, kUntouchedFactor);
            return;
        }
        EXPECT_EQ(r.unreliabilityFactor, expected.unreliability);
        EXPECT_EQ(r.excitement, expected.excitement);
        EXPECT_EQ(r.intensity, expected.intensity);
        EXPECT_EQ(r.nausea, expected.nausea);
        EXPECT_EQ(r.inversions >> 5, expected.eighths);
        EXPECT_EQ(r.inversions & 0x1F, &expected == &row.strong ? 2 : 0) << "the inversion count is kept";
    }
};

TEST_F(RatingGoldenTest, EveryRideTypeOnBothRecords)
{
    for (const GoldenRow& row : kGoldenRows) {
        Check(row, Strong(row), row.strong, "strong");
        Check(row, Weak(row), row.weak, "weak");
    }
}

// The limits check: an operation value above the type's highest in a mode
// that limits it, or a lift faster than the type's highest, costs the ride
// its reliability; the check stops at the first.
TEST_F(RatingGoldenTest, LimitsFollowEachTypesRanges)
{
    for (const GoldenRow& row : kGoldenRows) {
        SCOPED_TRACE(testing::Message() << "ride type " << int{row.type});
        RideRecord& r = Strong(row);
        r.unreliabilityFactor = 7;
        r.operatingMode = 3;
        r.operationOption = row.highestOption;
        RideCheckOperatingLimits(r);
        EXPECT_EQ(r.unreliabilityFactor, 7);
        r.operationOption = static_cast<uint8_t>(row.highestOption + 1);
        RideCheckOperatingLimits(r);
        EXPECT_EQ(r.unreliabilityFactor, 255);
        EXPECT_EQ(r.reliability, kReliability >> 3);

        RideRecord& s = Strong(row);
        s.unreliabilityFactor = 7;
        s.liftHillSpeed = static_cast<uint8_t>(row.highestLift + 1);
        RideCheckOperatingLimits(s);
        EXPECT_EQ(s.unreliabilityFactor, 255);
        EXPECT_EQ(s.reliability, kReliability >> 3);
    }
}

// Every counter of the scan, worked term by term: 3 + 15 + 4 + 25 + 119 + 68
// + 40 + 45 + 52 + 85 + 43 + 30 + 31 + 51 + 45 + 49 + 8 + 55 + 25 + 100 + 90
// + 100 + 60 + 35 + 36 + 50.
TEST_F(RatingGoldenTest, ProximityOnEveryCounter)
{
    const uint16_t counts[kRideScanCounterCount] = {0, 5, 7, 2,  45, 80, 3, 1, 1, 4, 12, 3, 9, 2,
                                                    1, 8, 40, 10, 1, 1, 1, 3, 1, 2, 25, 6, 15};
    std::memcpy(g_RideRatingsScanCounters.counts, counts, sizeof counts);
    RatingsScoreProximity();
    EXPECT_EQ(g_uRatingPartialExcitement, 1264u);
    std::memset(&g_RideRatingsScanCounters, 0, sizeof g_RideRatingsScanCounters);
    g_RideRatingsScanCounters.counts[6] = 9; // the footpath term stops at 12 units
    RatingsScoreProximity();
    EXPECT_EQ(g_uRatingPartialExcitement, 75u);
}

// The vehicle's modifiers, its airtime rule and its cover.
TEST_F(RatingGoldenTest, VehicleModifiersAirtimeAndCover)
{
    struct Row {
        const char* what;
        uint8_t type;
        uint8_t modifier;  // the same for all three ratings
        uint32_t flags;
        uint16_t airtime;
        uint32_t e, i, n;  // from 100, 100, 100
    };
    const Row rows[] = {
        {"modifiers 0", 5, 0, 0, 0, 100, 100, 100},
        {"modifiers 128 double", 5, 128, 0, 0, 200, 200, 200},
        {"modifiers 10", 5, 10, 0, 0, 107, 107, 107},
        {"no airtime rule on type 5", 5, 0, 0, 200, 100, 100, 100},
        {"airtime 200", 52, 0, 0, 200, 125, 100, 112},
        {"airtime 200 after modifiers 10", 52, 10, 0, 200, 132, 107, 119},
        {"limited airtime 96", 52, 0, kRideObjectFlagLimitedAirtime, 96, 100, 100, 100},
        {"limited airtime 296", 52, 0, kRideObjectFlagLimitedAirtime, 296, 75, 100, 112},
        {"limited airtime 150", 52, 0, kRideObjectFlagLimitedAirtime, 150, 94, 100, 103},
    };
    for (const Row& row : rows) {
        RideObjectData& object = PutRideObject(2, row.type);
        object.excitementModifier = object.intensityModifier = object.nauseaModifier = row.modifier;
        StoreLe32(object.flags, row.flags);
        RideRecord& r = Ride(0);
        r = RideRecord{};
        r.type = row.type;
        r.objectIndex = 2;
        r.airTime = row.airtime;
        uint32_t e = 100, i = 100, n = 100;
        RatingsApplyVehicleModifiers(r, e, i, n);
        EXPECT_EQ(e, row.e) << row.what;
        EXPECT_EQ(i, row.i) << row.what;
        EXPECT_EQ(n, row.n) << row.what;
    }
    // Covered vehicles count as seven eighths sheltered; the measure is kept.
    RideObjectData& covered = PutRideObject(2, 52);
    StoreLe32(covered.flags, kRideObjectFlagCovered);
    RideRecord& r = Ride(0);
    r.stationLength[0] = 800u << 16;
    RideComputeShelteredEighths(r);
    EXPECT_EQ(g_uShelteredEighths, 7);
    EXPECT_EQ(g_uShelteredEighthsMeasured, 0);
}

} // namespace
