// Scenario objectives, the rating and entry-fee warnings, and the awards.
//
// Index: helpers; the objective; warnings; awards.
#include "core/park/objectives.h"

#include <algorithm>
#include <bitset>
#include <cstring>

#include "core/base/core_util.h"
#include "core/base/hud_bridge.h"
#include "core/base/invalidate.h"
#include "core/base/random.h"
#include "core/base/screen_mode.h"
#include "core/base/tick_trace.h"
#include "core/files/scenario_list.h"
#include "core/files/scenario_records.h"
#include "core/park/finance.h"
#include "core/park/news.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/rides/rides.h"
#include "core/text/text_format.h"

namespace {
constexpr uint8_t kCategoryCoaster = 2;
constexpr uint8_t kCategoryGentle = 1;
constexpr uint8_t kCategoryWater = 4;
constexpr uint8_t kRideTypeToilets = 36;
constexpr uint16_t kRatingWarningLimit = 700;
constexpr uint16_t kRatingWarningDays[] = {1, 8, 15, 22, 29}; // counts that bring a warning

// Thought kinds the awards count.
constexpr uint64_t Thoughts(std::initializer_list<int> kinds)
{
    uint64_t mask = 0;
    // Kinds must lie between 0 and 63. The 64-bit one matters: kind 33 would not fit a 32-bit
    // shift.
    for (int k : kinds)
        mask |= uint64_t{1} << k;
    return mask;
}
constexpr uint64_t kThoughtsUntidy = Thoughts({26, 31, 33});

// 0xFFFF marks a ride without a rating. Read as a number it would pass any minimum, so excitement
// comparisons need this check first.
bool IsRated(const RideRecord& ride)
{
    return ride.excitement != 0xFFFF;
}

// An object carries up to two categories, and a match in either counts.
bool ObjectHasCategory(uint8_t objectSlot, uint8_t category)
{
    return RideObjectCategory(objectSlot, 0) == category || RideObjectCategory(objectSlot, 1) == category;
}

// Open for the awards: status 1 and not left out by ride flag bit 10.
bool IsOpenForAwards(const RideRecord& ride)
{
    return RideExists(ride) && ride.status == 1 && (ride.lifecycleFlags & kRideFlagNotCounted) == 0;
}

// The test sees every slot of the ride table, unused ones included, so it has to check RideExists
// itself.
template <typename Test>
int CountRides(Test test)
{
    return static_cast<int>(std::count_if(std::begin(g_ParkState.park.rides), std::end(g_ParkState.park.rides), test));
}

int OpenRidesOfCategory(uint8_t category)
{
    return CountRides([category](const RideRecord& r) { return IsOpenForAwards(r) && ObjectHasCategory(r.objectIndex, category); });
}

// Different ride objects among the open coasters that pass a test.
template <typename Test>
int DifferentCoasterObjects(Test test)
{
    // One bit per object index, so three coasters built from the same object count once. Unlike
    // the award counts, this one does not look at the not-counted flag.
    std::bitset<256> objects;
    for (const RideRecord& ride : g_ParkState.park.rides)
        if (RideExists(ride) && ride.status == 1 && ObjectHasCategory(ride.objectIndex, kCategoryCoaster) && IsRated(ride) &&
            test(ride))
            objects.set(ride.objectIndex);
    return static_cast<int>(objects.count());
}

// Once the status is failed, ObjectiveCheck returns at its first test, so the outcome stands.
void ObjectiveFail()
{
    g_ParkState.park.objectiveStatus = kObjectiveStatusFailed;
    TickTrace("HudBridgeOpenParkInfo2");
    HudBridgeOpenParkInfo2(g_pHudBridgeHandle);
}

// Tests the objectives that have no deadline. A false result only means not yet; ObjectiveCheck
// asks again on its next call.
bool ObjectiveReached(uint8_t kind)
{
    const RideRecord* rides = g_ParkState.park.rides;
    int32_t value = g_ParkState.objectiveValue;
    switch (kind) {
    case kObjectiveTenCoasters:
        return DifferentCoasterObjects([](const RideRecord& r) { return r.excitement >= 600; }) >= 10;
    case kObjectiveGuestsAndRating:
        return g_ParkState.parkRating >= 700 && g_ParkState.guestsInPark >= g_ParkState.objectiveGuests;
    case kObjectiveRideIncome:
        return g_ParkState.expenditure[1][kExpenditureRideTickets] >= value;
    case kObjectiveTenLongCoasters:
        return DifferentCoasterObjects([](const RideRecord& r) {
                   // Station lengths carry 16 fraction bits. They are added in 64 bits before the
                   // shift so that fractions count: two stations of 0x18000 give 3, where shifting
                   // each first would give 2. For this kind objectiveGuests holds the minimum
                   // length.
                   uint64_t length = 0;
                   for (uint32_t station : r.stationLength)
                       length += station;
                   return r.excitement >= 700 && (length >> 16) >= g_ParkState.objectiveGuests;
               }) >= 10;
    case kObjectiveRepayLoan:
        return g_iParkLoan == 0 && g_ParkState.parkValue >= value;
    case kObjectiveShopProfit:
        return FinanceShopProfitLastMonth() >= value;
    default: // 9 and 12-255: the five rides of the scenario finished
        // The rides are those in slots 0 to 4. One that is missing, closed, unrated or below the
        // wanted excitement is enough to say no.
        for (int i = 0; i < 5; ++i)
            if (!RideExists(rides[i]) || rides[i].status == 0 || !IsRated(rides[i]) || rides[i].excitement < value)
                return false;
        return true;
    }
}
} // namespace

// ---- The objective ---------------------------------------------------------------------------

void ObjectiveCheck()
{
    // Ours: the title park plays behind the menus with no one to win or
    // lose it; its objective (the file may have one) is never decided, so
    // that no park window opens over the menu after a long idle.
    if (g_ParkState.park.objectiveStatus != kObjectiveStatusInProgress || g_bScreenMode == kScreenModeTitle)
        return;
    // Kinds fall into three groups: those never decided, those decided either way once the date is
    // reached, and the rest, which this function can only find met.
    uint8_t kind = g_ParkState.objectiveType;
    // A deadline reached by a park that was already past it still decides.
    bool deadline = g_GameDate.monthCounter >= g_ParkState.objectiveYear * 8;
    switch (kind) {
    case 0:
    case kObjectiveHaveFun:
    case kObjectiveBuildBest:
        return;
    case kObjectiveGuestsByDate:
        if (deadline) {
            if (g_ParkState.parkRating >= 600 && g_ParkState.guestsInPark >= g_ParkState.objectiveGuests)
                ObjectiveMet();
            else
                ObjectiveFail();
        }
        return;
    case kObjectiveParkValueByDate:
        if (deadline) {
            if (g_ParkState.parkValue >= g_ParkState.objectiveValue)
                ObjectiveMet();
            else
                ObjectiveFail();
        }
        return;
    default:
        if (ObjectiveReached(kind))
            ObjectiveMet();
        return;
    }
}

// Stores the win in the park, updates the scenario's record if the score is better, and then
// announces it. The status doubles as the score: it is the company value, raised if need be to
// stay above the failed mark.
void ObjectiveMet()
{
    // The two lowest values mean "in progress" and "failed"; a company value
    // as low as that still reads as met.
    int32_t status = std::max(CompanyValueGet(), kObjectiveStatusFailed + 1);
    g_ParkState.park.objectiveStatus = status;

    const char* key = g_ParkState.park.scenarioKey;
    ScenarioRecord* record = ScenarioRecordFindByKey(key);
    // A scenario without a record gets one, which is saved and loaded back before the second
    // lookup. That lookup may still find nothing, hence the null test further down.
    if (record == nullptr) {
        ScenarioRecordCreate(key);
        ScenarioRecordsSave(false);
        ScenarioRecordsLoad();
        record = ScenarioRecordFindByKey(key);
    }

    GuestsCelebrate();

    // Only a strictly higher score replaces the record; an equal one keeps the earlier entry and
    // its player name.
    if (record != nullptr && record->score < status) {
        record->completionTime = TimeNow();
        record->objectiveType = g_ParkState.objectiveType;
        record->objectiveYears = g_ParkState.objectiveYear;
        record->objectiveValue = g_ParkState.objectiveValue;
        record->objectiveCount = g_ParkState.objectiveGuests;
        record->score = status;
        record->parkRating = g_ParkState.parkRating;
        // The old name belongs to the beaten score. It stays blank until ObjectiveRecordName fills
        // it in, and the pending flag below marks that wait.
        std::memset(record->playerName, 0, sizeof record->playerName);
        ScenarioRecordsSave(true);
        // Kept so that ObjectiveRecordName can tell whether the record still holds this win's
        // score.
        g_ParkState.park.recordCompanyValue = status;
        g_uParkFlags |= kParkFlagRecordNamePending;
    }

    // Clearing the queue puts the objective's message at the front, so the next NewsUpdate shows
    // it without waiting.
    NewsItemArchiveAll();
    // The argument must be set first, because NewsItemAdd formats the text at once.
    TextArgsSetInt32(g_aTextArgs, 0, status);
    NewsItemAdd(kNewsTypeLocation, kTextNewsObjectiveMet, ParkEntranceSubject());
    ScreenRefreshRequest(kRefreshPark, 0);
    TickTrace("HudBridgeOpenParkInfo");
    HudBridgeOpenParkInfo(g_pHudBridgeHandle);
    ScenarioProgressionUpdate(1);
}

void ObjectiveRecordName(const char* name)
{
    ScenarioRecord* record = ScenarioRecordFindByKey(g_ParkState.park.scenarioKey);
    // The name is stored only if the record's score is still the one this park achieved.
    if (record != nullptr && name != nullptr && record->score == g_ParkState.park.recordCompanyValue) {
        // Zeroing first and copying at most size - 1 characters keeps the name terminated however
        // long the input is.
        std::memset(record->playerName, 0, sizeof record->playerName);
        std::strncpy(record->playerName, name, sizeof record->playerName - 1);
        ScenarioRecordsSave(true);
    }
    // Cleared even when no name was stored, so a null name ends the wait as well.
    g_uParkFlags &= ~kParkFlagRecordNamePending;
    ScreenRefreshRequest(kRefreshPark, 0);
}

// ---- Warnings ----------------------------------------------------------------------------------

// The warnings run only while the objective is undecided: a met objective is
// never turned into a failure, nor is the park of a winner closed.
void RatingWarningDaily()
{
    int32_t status = g_ParkState.park.objectiveStatus;
    if (g_ParkState.objectiveType == kObjectiveGuestsAndRating && g_bScreenMode != kScreenModeTitle) {
        uint16_t& count = g_ParkState.ratingWarningCount;
        // Days in the very first month do not count against the park.
        if (status == kObjectiveStatusInProgress && g_ParkState.parkRating < kRatingWarningLimit &&
            g_GameDate.monthCounter != 0) {
            ++count;
            for (size_t i = 0; i < std::size(kRatingWarningDays); ++i) {
                if (count != kRatingWarningDays[i])
                    continue;
                // The position in the table picks the text: on count 15 the index is 2 and the
                // third warning goes out.
                NewsItemAdd(kNewsTypeRatingWarning, static_cast<uint16_t>(kTextRatingWarningFirst + i), 0);
                // The fifth warning, on the 29th counted day, closes the park and fails the
                // objective.
                if (i + 1 == std::size(kRatingWarningDays)) {
                    g_uParkFlags &= ~kParkFlagOpen;
                    ObjectiveFail();
                    g_ParkState.newGuestHappiness = 50;
                }
            }
        } else if (status != kObjectiveStatusFailed) {
            count = 0;
        }
    }
    // This decay runs for every objective kind. The comparison keeps the unsigned penalty from
    // wrapping: a penalty of 5 less a decay of 7 becomes 0.
    uint16_t decay = (g_uParkFlags & kParkFlagNoMoney) != 0 ? 40 : 7;
    g_ParkState.ratingPenalty = g_ParkState.ratingPenalty > decay ? static_cast<uint16_t>(g_ParkState.ratingPenalty - decay) : 0;
}

void EntryFeeWarningMonthly()
{
    uint16_t fee = g_ParkState.tail.entryFee;
    // One and a half times the ride value sum. A sum of 100 gives 150, so a fee of 150 passes and
    // 151 brings the warning.
    uint32_t worth = g_ParkState.rideValueSum + g_ParkState.rideValueSum / 2u;
    if ((g_uParkFlags & kParkFlagOpen) != 0 && fee != 0 && worth < fee)
        NewsItemAdd(kNewsTypeLocation, kTextEntryFeeTooHigh, ParkEntranceSubject());
}

// ---- Awards --------------------------------------------------------------------------------------

namespace {
// Types whose holding keeps a type from being considered.
constexpr uint32_t kAwardConflicts[kAwardTypeCount] = {
    1u << 1 | 1u << 4 | 1u << 7, // 0 untidiest park
    1u << 0 | 1u << 11,          // 1 tidiest park
    1u << 11,                    // 2 best coasters
    1u << 5 | 1u << 11,          // 3 best value
    1u << 0 | 1u << 11,          // 4 most beautiful
    1u << 3,                     // 5 worst value
    0,                           // 6 safest
    1u << 0,                     // 7 best staff
    1u << 9,                     // 8 best food
    1u << 8,                     // 9 worst food
    0,                           // 10 best toilets
    1u << 3,                     // 11 most disappointing
    0,                           // 12 best water rides
    1u << 11,                    // 13 best custom-designed rides
    0,                           // 14 most dazzling ride colours
    0,                           // 15 most confusing layout
    0,                           // 16 best gentle rides
};

// Gives the awards now held as a bit mask, the form kAwardConflicts uses. A slot with no months
// left is free and its old type is ignored; the limit of 32 keeps the shift within the mask.
uint32_t HeldAwards()
{
    uint32_t held = 0;
    for (const AwardSlot& award : g_ParkState.awards)
        if (award.monthsLeft != 0 && award.type < 32)
            held |= 1u << award.type;
    return held;
}

// The open stalls, and how many different items they sell between them.
struct StallSurvey {
    int rides;
    int items;
};

StallSurvey SurveyStalls()
{
    std::bitset<256> items;
    int rides = 0;
    for (const RideRecord& ride : g_ParkState.park.rides) {
        if (!IsOpenForAwards(ride) || !RideTypeIsStall(ride.type))
            continue;
        ++rides;
        // A stall whose object sells nothing still counts as a stall. Five stalls with the same
        // item give 5 rides and 1 item.
        uint8_t item = RideObjectSoldItem(ride.objectIndex);
        if (item != kRideObjectNone)
            items.set(item);
    }
    return {rides, static_cast<int>(items.count())};
}

// Judges the park on the award's own terms; conflicts with held awards are AwardTest's part. The
// guest shares use integer division, so in a small park they drop to 0: with 60 guests, guests /
// 64 is 0 and a single matching thought is above it.
bool AwardPasses(int type)
{
    int guests = g_ParkState.guestsInPark;
    switch (type) {
    case 0:
        // With 800 guests, more than 50 must have the untidy thoughts.
        return GuestsCountRecentThought(kThoughtsUntidy) > guests / 16;
    case 1:
        return GuestsCountRecentThought(kThoughtsUntidy) <= 5 && GuestsCountRecentThought(Thoughts({35})) > guests / 64;
    case 2:
        return OpenRidesOfCategory(kCategoryCoaster) > 5;
    case 3: {
        // The fee plus 1 must stay below half the ride value sum: at a sum of 100 the highest fee
        // that passes is 48.
        int sum = g_ParkState.rideValueSum;
        return (g_uParkFlags & (kParkFlagNoMoney | kParkFlagCampaignsRestricted)) == 0 && sum > 99 &&
               g_ParkState.tail.entryFee + 1 < sum / 2;
    }
    case 4:
        return GuestsCountRecentThought(kThoughtsUntidy) <= 15 && GuestsCountRecentThought(Thoughts({34})) > guests / 128;
    case 5:
        // A park without money charges no entry fee, so its value is not judged.
        return (g_uParkFlags & kParkFlagNoMoney) == 0 && g_ParkState.rideValueSum < g_ParkState.tail.entryFee;
    case 6:
        return GuestsCountRecentThought(Thoughts({33})) <= 2 &&
               CountRides([](const RideRecord& r) { return RideExists(r) && r.awardCountdown != 0; }) == 0;
    case 7: {
        int staff = StaffCount();
        bool allTypes = true;
        for (int staffType = 0; staffType < 4; ++staffType)
            allTypes = allTypes && StaffCountOfType(staffType) > 0;
        // The floor of 20 staff decides up to 671 guests; from 672 on the share of guests / 32
        // asks for 21 or more.
        return staff >= 20 && staff >= guests / 32 && allTypes && GuestsCountRecentThought(kThoughtsUntidy) <= 10 &&
               CountRides([](const RideRecord& r) { return RideExists(r) && r.downtime > 25; }) == 0;
    }
    case 8: {
        StallSurvey stalls = SurveyStalls();
        // Seven stalls are enough up to 1,023 guests; at 1,024 the share of guests / 128 asks for
        // 8.
        return stalls.rides >= 7 && stalls.items >= 4 && stalls.rides >= guests / 128 &&
               GuestsCountRecentThought(Thoughts({20})) <= 12;
    }
    case 9: {
        StallSurvey stalls = SurveyStalls();
        // Here the share is an upper limit: 600 guests allow 2 stalls at most, and below 256
        // guests only a park with no open stalls passes.
        return stalls.items <= 2 && stalls.rides <= guests / 256 && GuestsCountRecentThought(Thoughts({20})) > 14;
    }
    case 10: {
        int toilets = CountRides([](const RideRecord& r) { return IsOpenForAwards(r) && r.type == kRideTypeToilets; });
        // Four toilets are enough up to 639 guests; at 640 the share rises to 5.
        return toilets >= 4 && toilets >= guests / 128 && GuestsCountRecentThought(Thoughts({22})) <= 16;
    }
    case 11: {
        int rated = CountRides([](const RideRecord& r) { return RideExists(r) && r.awardRating != 255; });
        int low = CountRides([](const RideRecord& r) { return RideExists(r) && r.awardRating != 255 && r.awardRating < 7; });
        // More than half of the rated rides must be low. A park with no rated rides fails, as 0 is
        // not above 0. A rating of 255 means none and is left out of both counts.
        return g_ParkState.parkRating <= 650 && low * 2 > rated;
    }
    case 12:
        return OpenRidesOfCategory(kCategoryWater) >= 6;
    case 13:
        // Counts open, rated thrill rides that were not built from a design.
        return CountRides([](const RideRecord& r) {
                   return IsOpenForAwards(r) && RideTypeIsThrill(r.type) && (r.lifecycleFlags & kRideFlagFromDesign) == 0 &&
                          IsRated(r) && r.excitement >= 550;
               }) > 5;
    case 14: {
        auto dazzling = [](uint8_t setting) { return setting == 5 || setting == 14 || setting == 20 || setting == 30; };
        int bright = CountRides([&](const RideRecord& r) { return RideExists(r) && RideTypeIsThrill(r.type) && dazzling(r.awardSetting); });
        int others = CountRides([&](const RideRecord& r) { return RideExists(r) && RideTypeIsThrill(r.type) && !dazzling(r.awardSetting); });
        // At least five rides with one of the four settings, and no fewer than all other thrill
        // rides together. Closed rides count on both sides.
        return bright >= 5 && bright >= others;
    }
    case 15: {
        int confused = GuestsCountRecentThought(Thoughts({16, 23}));
        return confused >= 10 && confused >= guests / 64;
    }
    case 16:
        return OpenRidesOfCategory(kCategoryGentle) >= 10;
    default:
        return false;
    }
}
} // namespace

// The range is checked first because the type indexes the conflict table. No entry there lists its
// own type, so an award already held is not refused here; AwardsMonthly skips those when it draws.
bool AwardTest(int type)
{
    if (type < 0 || type >= kAwardTypeCount || (HeldAwards() & kAwardConflicts[type]) != 0)
        return false;
    return AwardPasses(type);
}

void AwardsMonthly()
{
    if ((g_uParkFlags & kParkFlagOpen) != 0) {
        uint32_t held = HeldAwards();
        int type = 0;
        // Scales a random byte to a type: with 17 types, 15 gives 0, 16 gives 1 and 255 gives 16.
        // Types already held are drawn again.
        do
            type = static_cast<int>(((RandomNext() & 0xFF) * kAwardTypeCount) >> 8);
        while ((held >> type & 1) != 0);
        // One type is tried a month. If it fails its test, no other takes its place.
        if (AwardTest(type)) {
            for (AwardSlot& slot : g_ParkState.awards) {
                // The first free slot takes the award. With all slots in use there is no award and
                // no news.
                if (slot.monthsLeft != 0)
                    continue;
                slot.monthsLeft = kAwardMonths;
                slot.type = static_cast<uint16_t>(type);
                NewsItemAdd(kNewsTypeAward, static_cast<uint16_t>(kTextAwardNewsFirst + type), 0);
                ScreenRefreshRequest(kRefreshPark, 0);
                break;
            }
        }
    }
    // Runs for a closed park too, and after the new award is placed, so that award already loses
    // its first month in this call.
    for (AwardSlot& slot : g_ParkState.awards) {
        if (slot.monthsLeft == 0)
            continue;
        // Reaching 0 frees the slot for a later award and lifts the conflicts its type caused.
        if (--slot.monthsLeft == 0)
            ScreenRefreshRequest(kRefreshPark, 0);
    }
}
