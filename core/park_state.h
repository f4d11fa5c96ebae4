// The park state block: the simulation's saved state, one contiguous record
// of 5,901,696 bytes at fixed offsets, stored as it lies in memory
// (little-endian). Park files and quick saves write it in chunks; each module
// owns its fields and reaches them through g_ParkState or the names at the
// end of this file.
//
// Places that are our own choice (every other named field sits where the
// file format puts it; `reservedN` and `further...` bytes are kept as read):
//   rest of the state: rideTypeValues and the research progress fields at
//     5,412,956; rideTypeFeaturesStamp at 5,413,700; guestTotals at
//     5,414,944; inventedScenery at 5,414,952;
//     inventedRideTypes and inventedRideObjects at 5,415,178; within the
//     1,082-byte region everything but newGuestCash; dayIncome and
//     weeklyProfit of the finance totals; the three finance histories in the
//     three 512-byte gaps.
//   park block: guestSpendingTotal 16, mapSizeOuterUnits 242,
//     mapSizeMaxUnits 246, surfaceUpdateCursor 248, pathSweepCursor 250,
//     compactCursor 252, mapAnimations and mapAnimationCount
//     196,448-208,449, the ratings scan 208,450-208,511, the weather fields
//     within the 26-byte region at 466,938, and the news: the queue's 11
//     slots (10 items and the always-empty terminator) followed by the 50
//     archive slots from 466,964, which ends 268 bytes past the 60 records
//     the region names, in bytes nothing else uses.
// Several regions start off a 4-byte boundary; fields there were placed so
// that each lies on its natural alignment, except the few that cannot
// (news subjects, research items, staff patrol words), which are Unaligned.
//
// Index: records of the block; the entity-block tail; the park block; the
// block; the regions that files store separately; the names of saved values.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/park/news_item.h"
#include "core/park/research_item.h"
#include "core/people/staff_patrol.h"
#include "core/rides/ride_record.h"
#include "core/text/user_string_table.h"
#include "core/world/banner_record.h"
#include "core/world/entity.h"
#include "core/world/map_element.h"
#include "core/world/park_entrance.h"

static_assert(std::endian::native == std::endian::little, "the state block is stored little-endian as it lies in memory");

constexpr size_t kParkStateSize = 5901696;

using ParkMoney = int32_t; // tenths of the currency unit; positive = spending

// ---- Records of the block ---------------------------------------------------

struct GameDate {
    uint16_t monthCounter;  // months since the scenario began; month = & 7, year = >> 3
    uint16_t monthProgress; // 0-65,535 through the month; +4 per tick
};

struct WeatherState {
    uint8_t climate;        // 0-3
    uint8_t weather;        // 0-5
    uint8_t nextWeather;
    int8_t temperature;     // degrees Celsius
    int8_t nextTemperature;
    uint8_t effect;         // 0 none, 1, 2
    uint8_t nextEffect;
    uint8_t gloom;          // 0-2
    uint8_t nextGloom;
    uint8_t rainLevel;      // 0-3
    uint8_t nextRainLevel;
    uint8_t reserved11;
    uint16_t timer;         // ticks until the weather moves toward the next one
};
static_assert(sizeof(WeatherState) == 14);

struct AwardSlot {
    uint16_t monthsLeft;    // 0 = free slot
    uint16_t type;          // 0-16
};

struct SavedMainView {
    int16_t x;              // screen position of the view's centre
    int16_t y;
    uint16_t rotationZoom;  // rotation in the high byte, zoom in the low byte
};

constexpr size_t kExpenditureMonths = 16;
constexpr size_t kExpenditureCategories = 14;
constexpr size_t kFinanceHistoryLength = 128;
constexpr size_t kParkHistoryLength = 32;
constexpr size_t kCampaignCount = 6;
constexpr size_t kAwardSlotCount = 4;
constexpr size_t kRideTypeCount = 91;

// ---- The entity-block tail ----------------------------------------------------

struct EntityBlockTail {
    uint16_t listHeads[kEntityListCount];   // 0: by list id / 2; 0xFFFF empty
    uint16_t listCounts[kEntityListCount];  // 12: the first is the free count
    uint16_t parkName;                      // 24: text id
    uint16_t reserved26;                    // 26: not interpreted
    uint16_t parkNameArguments[2];          // 28
    ParkMoney cash;                         // 32
    ParkMoney loan;                         // 36
    uint32_t parkFlags;                     // 40
    uint16_t entryFee;                      // 44: tenths
    uint8_t furtherParkWords[8];            // 46
    GuestSpawnPoint guestSpawnPoints[kGuestSpawnPointCount]; // 54
    uint8_t furtherParkBytes[6];            // 66: the first is cleared when the editor strips a park
};
static_assert(sizeof(EntityBlockTail) == 72);

// ---- The park block -----------------------------------------------------------

struct ParkBlock {
    int32_t objectiveStatus;                // 0: 0x80000000 in progress, 0x80000001 failed, else company value when met
    uint8_t reserved4[8];
    ParkMoney companyValue;                 // 12: park value + cash - loan
    ParkMoney guestSpendingTotal;           // 16
    uint8_t reserved20[36];
    uint32_t clearedStamp;                  // 56: 0 before every save
    uint8_t reserved60[64];
    uint32_t formatStamp;                   // 124: 212002 before every save
    int32_t recordCompanyValue;             // 128: company value awaiting the scenario record's name
    uint32_t reserved132;
    uint8_t reserved136[8];
    ParkMoney oldestMonthTotal;             // 144: total of the month dropped from the expenditure table
    uint8_t reserved148[36];
    uint32_t scrambledCash;                 // 184: the cash in scrambled form; readers take the plain cash
    uint8_t reserved188[52];
    uint16_t mapSizeUnits;                  // 240: (size - 1) x 32
    uint16_t mapSizeOuterUnits;             // 242: (size + 8) x 32 - 2
    uint16_t mapSizeTiles;                  // 244
    uint16_t mapSizeMaxUnits;               // 246: (size - 1) x 32 - 1
    uint16_t surfaceUpdateCursor;           // 248
    uint16_t pathSweepCursor;               // 250: the footpath sweep's next tile, tile y x 256 + tile x
    uint32_t compactCursor;                 // 252: tile index of the last compaction step
    uint8_t reserved256[4];
    ResearchItem researchList[kResearchListCapacity]; // 260
    uint8_t reserved2760[322];
    uint8_t interestRate;                   // 3,082: loan interest rate
    uint8_t reserved3083[5];
    ParkEntranceTable parkEntrances;        // 3,088
    char scenarioKey[256];                  // 3,116: file name, 0, 128 + folder, blank, 22
    char reservedTextSlots[16][128];        // 3,372
    uint8_t reserved5420[1208];
    BannerRecord banners[kBannerCapacity];  // 6,628
    UserStringTable userStrings;            // 8,628
    uint32_t gameTicks;                     // 41,396
    RideRecord rides[kRideCapacity];        // 41,400
    uint16_t parkWord;                      // 196,440
    SavedMainView savedView;                // 196,442
    MapAnimation mapAnimations[kMapAnimationCapacity]; // 196,448
    uint16_t mapAnimationCount;             // 208,448
    RideScanState rideScan;                 // 208,450: the ratings scan under way
    uint8_t reserved208512[76];
    RideMeasurement measurements[kRideMeasurementCount]; // 208,588
    uint32_t nextIdentifier;                // 362,284
    uint8_t reserved362288[2];
    StaffPatrolData staffPatrols;           // 362,290
    WeatherState weather;                   // 466,938
    uint8_t furtherParkValues[12];          // 466,952
    NewsItem newsQueue[kNewsQueueSlots];    // 466,964
    NewsItem newsArchive[kNewsArchiveSlots]; // 469,912
    uint8_t reserved483312[72];
    uint8_t savedViewZoom;                  // 483,384: zoom level
    uint8_t savedViewSubZoom;               // 483,385: fine zoom step
    uint8_t reserved483386[430];
};
static_assert(sizeof(ParkBlock) == 483816);

// ---- The block ----------------------------------------------------------------

struct ParkState {
    GameDate date;                          // 0
    uint32_t scenarioTicks;                 // 4: the animation tick counter
    uint32_t randomState[2];                // 8: s0, s1 of RandomNext
    MapElement elementStore[kMapElementStoreSlots]; // 16
    uint32_t uninterpreted;                 // 1,572,880: kept as read, 0 in a new park
    Entity entities[kEntityPoolSize];       // 1,572,884
    EntityBlockTail tail;                   // 5,412,884

    // Rest of the park state.
    int32_t rideTypeValues[kRideTypeCount][2]; // 5,412,956: the ride types' track feature words, copied at invention
    int32_t researchCurrentItem;            // 5,413,684
    int32_t researchLastInventedItem;       // -1 none
    uint16_t researchProgress;              // wraps past 65,535 at the end of a phase
    uint16_t researchCategoriesLeft;        // bit set
    uint8_t researchPhase;                  // 0 choosing, 1 designing, 2 completing
    uint8_t researchCurrentCategory;
    uint8_t researchExpectedDay;            // 255 none
    uint8_t researchExpectedMonth;
    uint32_t rideTypeFeaturesStamp;         // 5,413,700: kRideTypeFeaturesStamp before every save
    uint8_t furtherState[340];              // 5,413,704
    uint16_t guestsInPark;                  // 5,414,044
    uint16_t guestsHeadingForPark;          // 5,414,046
    ParkMoney expenditure[kExpenditureMonths][kExpenditureCategories]; // 5,414,048: month 0 current
    uint32_t guestTotals[2];                // 5,414,944: the two running guest totals of the park window; the first is the "first guest counter"
    uint32_t inventedScenery[56];           // 5,414,952: bit (id mod 32) of word id / 32
    uint16_t parkRating;                    // 5,415,176: 0-999
    uint8_t inventedRideTypes[32];          // 5,415,178: bit per ride type
    uint8_t inventedRideObjects[32];        // 5,415,210: bit per ride object slot

    // The 1,082-byte region at 5,415,242.
    uint8_t ratingHistory[kParkHistoryLength]; // 5,415,242: rating / 4, newest first; 255 none
    uint8_t guestHistory[kParkHistoryLength];  // 5,415,274: guests / 20, newest first; 255 none
    uint16_t ownedLandCount;                // 5,415,306
    ParkMoney maximumLoan;                  // 5,415,308
    uint8_t campaignWeeks[kCampaignCount];  // 5,415,312: weeks left, bit 7 started this week
    uint8_t campaignTargets[kCampaignCount];// 5,415,318: ride or item
    uint32_t itemPriceFlags[2];             // 5,415,324: items 0-31, 32-63
    int32_t objectiveValue;                 // 5,415,332
    uint16_t objectiveGuests;               // 5,415,336
    uint8_t objectiveType;                  // 5,415,338
    uint8_t objectiveYear;                  // 5,415,339
    uint16_t ratingPenalty;                 // 5,415,340
    uint16_t ratingWarningCount;            // 5,415,342: days below 700
    AwardSlot awards[kAwardSlotCount];      // 5,415,344
    uint16_t landPrice;                     // 5,415,360: tenths, per tile
    uint16_t constructionRightsPrice;       // 5,415,362
    uint16_t landPriceSpare;                // 5,415,364: reset to 0 with the prices
    uint8_t staffUniformColours[3];         // 5,415,366: staff types 0-2
    uint8_t guestTrend;                     // 5,415,369: 0 steady, 1 falling, 2 rising
    uint8_t researchFundingLevel;           // 5,415,370: 0-3
    uint8_t researchPriorityCategories;     // 5,415,371: bit per category
    uint16_t lastWeekGuestsInPark;          // 5,415,372
    uint16_t guestArrivalChance;            // 5,415,374: out of 65,536 per tick
    uint16_t rideValueSum;                  // 5,415,376
    uint16_t suggestedGuestMaximum;         // 5,415,378
    uint8_t furtherParkValues[888];         // 5,415,380
    uint16_t newGuestCash;                  // 5,416,268: tenths
    uint8_t newGuestHappiness;              // 5,416,270
    uint8_t newGuestHunger;                 // 5,416,271
    uint8_t newGuestThirst;                 // 5,416,272
    uint8_t furtherParkValues2[51];         // 5,416,273

    ParkMoney cashHistory[kFinanceHistoryLength];      // 5,416,324: cash - loan, newest first
    ParkMoney dayIncome;                    // 5,416,836
    ParkMoney weeklyProfit;                 // 5,416,840
    ParkMoney profitSum;                    // 5,416,844
    uint16_t profitDays;                    // 5,416,848
    uint8_t financeTotalsSpare[2];          // 5,416,850
    ParkMoney profitHistory[kFinanceHistoryLength];    // 5,416,852
    ParkMoney parkValue;                    // 5,417,364
    ParkMoney parkValueHistory[kFinanceHistoryLength]; // 5,417,368
    ParkBlock park;                         // 5,417,880
};

static_assert(sizeof(ParkState) == kParkStateSize);
static_assert(alignof(ParkState) == 4);

static_assert(offsetof(ParkState, date.monthProgress) == 2);
static_assert(offsetof(ParkState, scenarioTicks) == 4);
static_assert(offsetof(ParkState, randomState) == 8);
static_assert(offsetof(ParkState, elementStore) == 16);
static_assert(offsetof(ParkState, uninterpreted) == 1572880);
static_assert(offsetof(ParkState, entities) == 1572884);
static_assert(offsetof(ParkState, tail) == 5412884);

constexpr size_t kParkStateTailOffset = 5412884;
static_assert(offsetof(ParkState, tail.listHeads) == kParkStateTailOffset + 0);
static_assert(offsetof(ParkState, tail.listCounts) == kParkStateTailOffset + 12);
static_assert(offsetof(ParkState, tail.parkName) == kParkStateTailOffset + 24);
static_assert(offsetof(ParkState, tail.reserved26) == kParkStateTailOffset + 26);
static_assert(offsetof(ParkState, tail.parkNameArguments) == kParkStateTailOffset + 28);
static_assert(offsetof(ParkState, tail.cash) == kParkStateTailOffset + 32);
static_assert(offsetof(ParkState, tail.loan) == kParkStateTailOffset + 36);
static_assert(offsetof(ParkState, tail.parkFlags) == kParkStateTailOffset + 40);
static_assert(offsetof(ParkState, tail.entryFee) == kParkStateTailOffset + 44);
static_assert(offsetof(ParkState, tail.guestSpawnPoints) == kParkStateTailOffset + 54);
static_assert(offsetof(ParkState, tail.furtherParkBytes) == kParkStateTailOffset + 66);

static_assert(offsetof(ParkState, rideTypeValues) == 5412956);
static_assert(offsetof(ParkState, rideTypeFeaturesStamp) == 5413700);
static_assert(offsetof(ParkState, guestsInPark) == 5414044);
static_assert(offsetof(ParkState, expenditure) == 5414048);
static_assert(offsetof(ParkState, guestTotals) == 5414944);
static_assert(offsetof(ParkState, parkRating) == 5415176);
static_assert(offsetof(ParkState, ratingHistory) == 5415242);
static_assert(offsetof(ParkState, newGuestCash) == 5416268);
static_assert(offsetof(ParkState, cashHistory) == 5416324);
static_assert(offsetof(ParkState, dayIncome) == 5416836);
static_assert(offsetof(ParkState, profitSum) == 5416844);
static_assert(offsetof(ParkState, profitDays) == 5416848);
static_assert(offsetof(ParkState, profitHistory) == 5416852);
static_assert(offsetof(ParkState, parkValue) == 5417364);
static_assert(offsetof(ParkState, parkValueHistory) == 5417368);
static_assert(offsetof(ParkState, park) == 5417880);

constexpr size_t kParkBlockOffset = 5417880;
static_assert(offsetof(ParkState, park.objectiveStatus) == kParkBlockOffset + 0);
static_assert(offsetof(ParkState, park.companyValue) == kParkBlockOffset + 12);
static_assert(offsetof(ParkState, park.clearedStamp) == kParkBlockOffset + 56);
static_assert(offsetof(ParkState, park.formatStamp) == kParkBlockOffset + 124);
static_assert(offsetof(ParkState, park.recordCompanyValue) == kParkBlockOffset + 128);
static_assert(offsetof(ParkState, park.reserved132) == kParkBlockOffset + 132);
static_assert(offsetof(ParkState, park.oldestMonthTotal) == kParkBlockOffset + 144);
static_assert(offsetof(ParkState, park.scrambledCash) == kParkBlockOffset + 184);
static_assert(offsetof(ParkState, park.mapSizeUnits) == kParkBlockOffset + 240);
static_assert(offsetof(ParkState, park.mapSizeTiles) == kParkBlockOffset + 244);
static_assert(offsetof(ParkState, park.researchList) == kParkBlockOffset + 260);
static_assert(offsetof(ParkState, park.interestRate) == kParkBlockOffset + 3082);
static_assert(offsetof(ParkState, park.parkEntrances) == kParkBlockOffset + 3088);
static_assert(offsetof(ParkState, park.scenarioKey) == kParkBlockOffset + 3116);
static_assert(offsetof(ParkState, park.reservedTextSlots) == kParkBlockOffset + 3372);
static_assert(offsetof(ParkState, park.banners) == kParkBlockOffset + 6628);
static_assert(offsetof(ParkState, park.userStrings) == kParkBlockOffset + 8628);
static_assert(offsetof(ParkState, park.gameTicks) == kParkBlockOffset + 41396);
static_assert(offsetof(ParkState, park.rides) == kParkBlockOffset + 41400);
static_assert(offsetof(ParkState, park.parkWord) == kParkBlockOffset + 196440);
static_assert(offsetof(ParkState, park.savedView) == kParkBlockOffset + 196442);
static_assert(offsetof(ParkState, park.rideScan) == kParkBlockOffset + 208450);
static_assert(offsetof(ParkState, park.measurements) == kParkBlockOffset + 208588);
static_assert(offsetof(ParkState, park.nextIdentifier) == kParkBlockOffset + 362284);
static_assert(offsetof(ParkState, park.staffPatrols) == kParkBlockOffset + 362290);
static_assert(offsetof(ParkState, park.weather) == kParkBlockOffset + 466938);
static_assert(offsetof(ParkState, park.newsQueue) == kParkBlockOffset + 466964);
static_assert(offsetof(ParkState, park.savedViewZoom) == kParkBlockOffset + 483384);
static_assert(offsetof(ParkState, park.savedViewSubZoom) == kParkBlockOffset + 483385);

// The block is placed so that its entity records begin on cache-line
// boundaries: each record is four whole lines, its first (the links, the
// place and rectangle, a person's state, destination and tile) one line,
// not two as the record's offset in the block would leave it.
struct alignas(64) ParkStateBlock {
    uint8_t lead[64 - offsetof(ParkState, entities) % 64];
    ParkState state;
};
static_assert((offsetof(ParkStateBlock, state) + offsetof(ParkState, entities)) % 64 == 0);
extern ParkStateBlock g_ParkStateBlock;
inline ParkState& g_ParkState = g_ParkStateBlock.state;

// ---- Regions that files store separately --------------------------------------

struct ParkStateRegion {
    uint32_t offset;
    uint32_t size;
};

constexpr ParkStateRegion kParkStateHead = {0, 16};                    // date, tick counter, random state
constexpr ParkStateRegion kParkStateElements = {16, 1572864};
constexpr ParkStateRegion kParkStateEntityBlock = {1572880, 3840076};  // word, 15,000 entities, tail
constexpr ParkStateRegion kParkStateRest = {5412956, 488740};

// The seven chunks a scenario file stores after the entity block.
constexpr ParkStateRegion kScenarioStateRegions[7] = {
    {5414044, 4},       // guests in park and heading for it
    {5414944, 8},       // guest totals
    {5415176, 2},       // park rating
    {5415242, 1082},    // histories, land, loan, campaigns, objective, park values
    {5416836, 16},      // finance totals
    {5417364, 4},       // park value
    {5417880, 483816},  // the park block
};
static_assert(offsetof(ParkState, entities) + kEntityPoolSize * sizeof(Entity) + sizeof(EntityBlockTail)
              == kParkStateEntityBlock.offset + kParkStateEntityBlock.size);
static_assert(kParkStateRest.offset + kParkStateRest.size == kParkStateSize);
static_assert(offsetof(ParkState, cashHistory) - offsetof(ParkState, ratingHistory) == 1082);

// ---- Names of saved values ----------------------------------------------------
// They live here rather than beside their records: the block needs every
// record complete before a name can be bound into it.

// Date and time
inline GameDate& g_GameDate = g_ParkState.date;
inline uint32_t& g_uScenarioTicks = g_ParkState.scenarioTicks;
inline uint32_t& g_uGameTicks = g_ParkState.park.gameTicks;
inline uint32_t& g_uTickCount = g_ParkState.park.gameTicks; // the track painters' name for g_uGameTicks
inline uint32_t (&g_aRandomState)[2] = g_ParkState.randomState;

// Map
inline uint16_t& g_uMapSize = g_ParkState.park.mapSizeTiles;
inline uint16_t& g_uMapSizeUnits = g_ParkState.park.mapSizeUnits;
inline uint16_t& g_uMapSizeOuterUnits = g_ParkState.park.mapSizeOuterUnits;
inline uint16_t& g_uMapSizeMaxUnits = g_ParkState.park.mapSizeMaxUnits;
inline uint32_t& g_uCompactCursor = g_ParkState.park.compactCursor;
inline MapAnimation (&g_aMapAnimations)[kMapAnimationCapacity] = g_ParkState.park.mapAnimations;
inline uint16_t& g_uMapAnimationCount = g_ParkState.park.mapAnimationCount;
inline uint16_t& g_uSurfaceUpdateCursor = g_ParkState.park.surfaceUpdateCursor;
inline uint16_t& g_uPathSweepCursor = g_ParkState.park.pathSweepCursor;

// Rides
inline RideRatingsScanCounters& g_RideRatingsScanCounters = g_ParkState.park.rideScan.counters;

// Entities and banners
inline Entity (&g_aEntities)[kEntityPoolSize] = g_ParkState.entities;
inline BannerRecord (&g_aBanners)[kBannerCapacity] = g_ParkState.park.banners;

// Park and money
inline uint32_t& g_uParkFlags = g_ParkState.tail.parkFlags;
inline ParkMoney& g_iParkCash = g_ParkState.tail.cash;
inline ParkMoney& g_iParkLoan = g_ParkState.tail.loan;
inline uint16_t& g_uLandPrice = g_ParkState.landPrice;
inline uint16_t& g_uConstructionRightsPrice = g_ParkState.constructionRightsPrice;
