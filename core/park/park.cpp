// The park: rating, value and guest arrival every 512 ticks, the guests that
// arrive each tick, the weekly histories, the park settings and command 34,
// and the park information window's record.
//
// Index: helpers; the tick; rating, value and arrival; weekly work and
// resets; settings and command 34; the park window.
#include "core/park/park.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/base/invalidate.h"
#include "core/base/random.h"
#include "core/base/screen_mode.h"
#include "core/park/date.h"
#include "core/park/news.h"
#include "core/park/objectives.h"
#include "core/park/research.h"
#include "core/people/guests.h"
#include "core/rides/rides.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "core/view/interface_icons.h"
#include "core/world/effects.h"
#include "core/world/entity.h"
#include "core/world/map.h"

// Keeps the park's figures and turns them into arriving guests. ParkUpdate recalculates the stored
// rating, values and arrival chance, and between recalculations its per-tick random draws use
// those stored results. Nearly everything is shared through g_ParkState and g_uParkFlags, so the
// order matters where one calculation reads what another has just stored. ParkReset puts this
// state back to its starting values. The window functions copy it into a caller's record and bring
// edits back, checking them and leaving a refusal reason in g_uErrorMessageId.
uint16_t g_uHudChangeFlags = 0;
char g_szScenarioName[64];
char g_szScenarioDetails[256];

namespace {
constexpr uint32_t kParkValuesTicks = 512;
constexpr uint32_t kRideFlagsNotCounted = kRideFlagBrokenDown | kRideFlagNotCounted;
constexpr uint8_t kPersonStateEnteringPark = 13;
constexpr uint8_t kGuestArrivalTolerance = 5;
constexpr uint8_t kUniformColoursReset[kUniformColourTypes] = {28, 7, 18};
constexpr uint8_t kUserStringPark = 4;               // name flags of a park name

// What the guests a campaign brings carry (their odds are the campaign table's).
struct CampaignMark {
    int8_t voucherKind;     // -1 none
    bool favouriteRide;     // the target ride becomes the guest's favourite
};
// Indexed by campaign number, the same index used for kCampaignTable and
// g_ParkState.campaignTargets, so the rows must keep that order.
constexpr CampaignMark kCampaignMarks[kCampaignCount] = {
    {0, false},  // 0 free entry
    {1, true},   // 1 free ride
    {2, false},  // 2 half-price entry
    {3, false},  // 3 free food or drink
    {-1, false}, // 4 park advertising
    {-1, true},  // 5 ride advertising
};
constexpr uint8_t kFavouriteRideStrength = 240;

// ---- Guests arriving ------------------------------------------------------------------

Entity* PlaceGuest()
{
    // The draw comes before any check, so a call advances the random sequence even when no guest
    // can be placed. Bit 19 chooses between the two spawn points, but the second is considered
    // only when it is set. Without it the first is used whatever the bit says.
    uint32_t r = RandomNext();
    const GuestSpawnPoint* spawns = g_ParkState.tail.guestSpawnPoints;
    const GuestSpawnPoint& spawn = (spawns[1].x != kSpawnPointNone && (r & 1u << 19) != 0) ? spawns[1] : spawns[0];
    if (spawn.x == kSpawnPointNone)
        return nullptr;
    Entity* guest = GuestCreateAt(spawn.x, spawn.y, spawn.z * 16);
    if (guest == nullptr)
        return nullptr;
    // Flipping bit 1 turns the guest to face the opposite way from the spawn point's direction: 1
    // becomes 3 and 0 becomes 2. The sprite direction counts 8 per quarter turn, so direction 3
    // gives 24.
    uint8_t direction = static_cast<uint8_t>((spawn.direction ^ 2) & 3);
    EntityPerson& person = guest->person;
    person.direction = direction;
    guest->spriteDirection = static_cast<uint8_t>(direction * 8);
    // The first destination is the centre of the spawn point's own tile. An x of 70 is rounded
    // down to 64 and becomes 80.
    person.destinationX = static_cast<int16_t>((spawn.x & ~31) + 16);
    person.destinationY = static_cast<int16_t>((spawn.y & ~31) + 16);
    person.destinationTolerance = kGuestArrivalTolerance;
    person.subState = 0;
    person.nextDirection = direction;
    person.state = kPersonStateEnteringPark;
    return guest;
}

// Gives the odds out of 65,536 that a running campaign brings a guest on a tick. A voucher that
// saves the guest little cuts the odds to an eighth: free entry with a fee of 39 counts as cheap,
// with a fee of 40 it does not.
uint16_t CampaignChance(int campaign)
{
    uint16_t chance = kCampaignTable[campaign].probability;
    uint8_t target = g_ParkState.campaignTargets[campaign];
    bool cheap = false;
    if (campaign == kCampaignParkEntryVouchers)
        cheap = g_ParkState.tail.entryFee < 40;
    else if (campaign == kCampaignHalfPriceEntry)
        cheap = g_ParkState.tail.entryFee < 60;
    else if (campaign == kCampaignRideVouchers && target < kRideCapacity)
        cheap = g_ParkState.park.rides[target].price < 30;
    return cheap ? static_cast<uint16_t>(chance / 8) : chance;
}

void GiveCampaignMark(Entity& guest, int campaign)
{
    const CampaignMark& arrival = kCampaignMarks[campaign];
    uint8_t target = g_ParkState.campaignTargets[campaign];
    // Tested while still signed, because the cast would turn -1 into 255 and store it as a voucher
    // kind.
    if (arrival.voucherKind >= 0) {
        guest.person.voucherKind = static_cast<uint8_t>(arrival.voucherKind);
        guest.person.voucherTarget = target;
    }
    // The ride can be gone while its campaign still runs. The guest then arrives without the
    // favourite, and no count is raised on an empty ride slot.
    if (arrival.favouriteRide && target < kRideCapacity && RideExists(g_ParkState.park.rides[target])) {
        guest.person.favouriteRide = target;
        guest.person.favouriteRideStrength = kFavouriteRideStrength;
        ++g_ParkState.park.rides[target].favouriteCount; // counted as a favourite like any other
    }
}
} // namespace

// Packs the two name arguments as 16-bit words at byte offsets 0 and 2. ParkSetName and
// ParkWindowFill both format the name with them, so the name compared is the name shown.
TextFormatArgs ParkNameArgs(const ParkState& state)
{
    TextFormatArgs args = {};
    TextArgsSetUInt16(args, 0, state.tail.parkNameArguments[0]);
    TextArgsSetUInt16(args, 2, state.tail.parkNameArguments[1]);
    return args;
}

// ---- The tick -----------------------------------------------------------------------------

void ParkUpdate()
{
    if (IsEditorMode())
        return;
    // The order is needed. CompanyValueGet reads the parkValue stored just before it, and
    // GuestArrivalChanceCalculate reads the new parkRating and also stores the guest maximum that
    // the arrival test below uses.
    if (g_uScenarioTicks % kParkValuesTicks == 0) {
        g_ParkState.parkRating = ParkRatingCalculate();
        g_ParkState.parkValue = ParkValueCalculate();
        g_ParkState.park.companyValue = CompanyValueGet();
        ScreenRefreshRequest(kRefreshFinance, 0);
        g_ParkState.guestArrivalChance = GuestArrivalChanceCalculate();
        g_uHudChangeFlags |= kHudChangeParkValues;
        ScreenRefreshRequest(kRefreshPark, 0);
    }

    // The draw is 0 to 65,535, so a chance of 700 admits a guest on about 1% of ticks. It is made
    // first, so the random sequence advances even when the guest limit then refuses the arrival.
    // With the limit on, guests still arrive until the park holds more than 150 above the
    // suggested maximum.
    if ((RandomNext() & 0xFFFF) < g_ParkState.guestArrivalChance &&
        ((g_uParkFlags & kParkFlagGuestLimitByCapacity) == 0 ||
         g_ParkState.guestsInPark <= g_ParkState.suggestedGuestMaximum + 150))
        PlaceGuest();

    // Each running campaign makes its own draw, so one tick can bring several guests. The guest
    // limit above is not applied to them.
    for (int campaign = 0; campaign < static_cast<int>(kCampaignCount); ++campaign) {
        if (g_ParkState.campaignWeeks[campaign] == 0)
            continue;
        if ((RandomNext() & 0xFFFF) > CampaignChance(campaign))
            continue;
        if (Entity* guest = PlaceGuest())
            GiveCampaignMark(*guest, campaign);
    }
}

// ---- Rating, value and arrival --------------------------------------------------------------

// Every step in wide arithmetic: at 2,000 happy guests the happiness term
// alone passes 16 bits on its way (2,000 x 300).
uint16_t ParkRatingCalculate()
{
    // The guest term stops growing at 2,000 guests, where it adds 153.
    int64_t rating = (g_uParkFlags & kParkFlagHarderRating) != 0 ? 400 : 500;
    int64_t guests = g_ParkState.guestsInPark;
    rating += std::min<int64_t>(guests, 2000) / 13;

    const GuestsHappyAndLost counts = GuestsCountHappyAndLost();
    int64_t happy = counts.happy;
    int64_t lost = counts.lost;
    // An empty park skips the division and gets nothing. With 60 of 100 guests happy the term is 2
    // x 180 = 360. It reaches its cap of 500 when five in six are happy.
    if (guests > 0)
        rating += 2 * std::min<int64_t>(250, happy * 300 / guests);
    // The first 25 lost guests cost nothing, and 30 lost guests cost 35.
    if (lost >= 25)
        rating -= 7 * (lost - 25);

    int64_t rides = 0;
    int64_t uptime = 0;
    int64_t rated = 0;
    int64_t excitement = 0;
    int64_t intensity = 0;
    for (const RideRecord& ride : g_ParkState.park.rides) {
        if (!RideExists(ride))
            continue;
        ++rides;
        uptime += 100 - ride.downtime;
        // 0xFFFF means the ride has no ratings. Such a ride still counts towards the average
        // uptime, but it must stay out of the sums, where it would swamp the averages.
        if (ride.excitement != 0xFFFF) {
            ++rated;
            excitement += ride.excitement / 8;
            intensity += ride.intensity / 8;
        }
    }
    // Full uptime costs nothing, an average of 90 costs 20, and a park without rides loses the
    // full 200.
    rating += rides > 0 ? 2 * (uptime / rides) - 200 : -200;
    // Each sum is capped at 1,000, so this term runs from -800 with no rated rides to -600 at
    // best.
    rating += (std::min<int64_t>(excitement, 1000) + std::min<int64_t>(intensity, 1000)) / 10 - 800;

    int64_t oldLitter = LitterCountOlderThan(kLitterOldAge);
    // Works as a bonus that litter eats away: 600 with no old litter, 400 with 50 pieces, nothing
    // from 150 up.
    rating += 4 * (150 - std::min<int64_t>(oldLitter, 150));

    if (rated > 0) {
        // The averages are in eighths of the stored ratings, and the rating is best at 46 for
        // excitement and 65 for intensity. Half the distance either way is lost, up to 50 for
        // each: averages of 60 and 65 cost 7. Without a rated ride both maximum losses apply, 100
        // in all.
        int64_t e = excitement / rated;
        int64_t i = intensity / rated;
        rating -= std::min<int64_t>(50, (e > 46 ? e - 46 : 46 - e) / 2) + std::min<int64_t>(50, (i > 65 ? i - 65 : 65 - i) / 2);
    } else {
        rating -= 100;
    }
    rating -= g_ParkState.ratingPenalty;
    return static_cast<uint16_t>(std::clamp<int64_t>(rating, 0, kParkRatingMaximum));
}

void ParkRatingPenaltyCrash()
{
    // The limit is tested before adding, so crashes alone can take the penalty from 499 to 699 but
    // no further. A penalty that deaths have raised past 500 is left as it is.
    if (g_ParkState.ratingPenalty < 500)
        g_ParkState.ratingPenalty = static_cast<uint16_t>(g_ParkState.ratingPenalty + 200);
}

void ParkRatingPenaltyDeath()
{
    g_ParkState.ratingPenalty = static_cast<uint16_t>(std::min(1000, g_ParkState.ratingPenalty + 25));
}

ParkMoney ParkValueCalculate()
{
    int64_t value = 0;
    for (const RideRecord& ride : g_ParkState.park.rides) {
        // A ride whose value is 0xFFFF has none and is skipped, as the marker would otherwise be
        // multiplied as a real amount.
        if (!RideExists(ride) || ride.value == 0xFFFF)
            continue;
        int64_t costs = 0;
        for (uint16_t word : ride.costWords)
            costs += word;
        // With cost words adding up to 120 and a guest capacity of 20, the factor is 120 + 80 =
        // 200, and a ride value of 50 then adds 50 x 200 x 10 = 100,000.
        costs += 4 * RideTypeGuestCapacity(ride.type);
        value += int64_t{ride.value} * costs * 10;
    }
    value += int64_t{70} * g_ParkState.guestsInPark;
    return MoneySaturate(value);
}

ParkMoney CompanyValueGet()
{
    // Works from the stored park value and does not recalculate it. Widening the first operand
    // makes the whole sum 64-bit, so it is only limited at the end.
    return MoneySaturate(int64_t{g_ParkState.parkValue} + g_iParkCash - g_iParkLoan);
}

uint16_t GuestArrivalChanceCalculate()
{
    int64_t capacity = 0;
    int64_t valueSum = 0;
    // Both loops below must use the same test, so that a ride left out of the basic capacity
    // cannot earn the long-track bonus.
    auto counted = [](const RideRecord& ride) {
        return RideExists(ride) && ride.status == 1 && (ride.lifecycleFlags & kRideFlagsNotCounted) == 0;
    };
    for (const RideRecord& ride : g_ParkState.park.rides) {
        if (!counted(ride))
            continue;
        capacity += RideTypeGuestCapacity(ride.type);
        // Only rides priced at or below their value count, with twice the difference: value 50 and
        // price 30 add 40. An overpriced ride adds nothing and does not lower the sum.
        if (ride.value != 0xFFFF && ride.value >= ride.price)
            valueSum += 2 * (ride.value - ride.price);
    }
    bool limited = (g_uParkFlags & kParkFlagGuestLimitByCapacity) != 0;
    if (limited) {
        // The cap has to come before the bonus loop, because only the bonus may lift the capacity
        // above 1,000. A basic capacity of 1,300 becomes 1,000, and a qualifying ride for 100
        // guests then makes it 1,200.
        capacity = std::min<int64_t>(capacity, 1000);
        constexpr uint32_t kLongTrack = 75u << 19;
        for (const RideRecord& ride : g_ParkState.park.rides) {
            // The ride type must have all the flags in the mask, not just one of them. The 0xFFFF
            // marker needs its own test because it would pass the comparison with 600.
            if (counted(ride) && (ride.lifecycleFlags & kRideFlagTested) != 0 &&
                (RideTypeFlagsGet(ride.type) & kRideTypeFlagsGuestLimitDouble) == kRideTypeFlagsGuestLimitDouble &&
                ride.stationLength[0] >= kLongTrack && ride.excitement != 0xFFFF && ride.excitement >= 600)
                capacity += 2 * RideTypeGuestCapacity(ride.type);
        }
    }
    // Limited before narrowing, since a larger sum would wrap round to a small one and make a fair
    // entry fee look too high.
    g_ParkState.rideValueSum = static_cast<uint16_t>(std::min<int64_t>(valueSum, 0xFFFF));
    g_ParkState.suggestedGuestMaximum = static_cast<uint16_t>(std::min<int64_t>(capacity, 0xFFFF));

    // A rating of 200 or less gives 50, a rating of 500 gives 350, and from 850 up it stays at
    // 700. The later steps scale this number.
    uint32_t chance = static_cast<uint32_t>(std::min(std::max(g_ParkState.parkRating - 200, 0), 650) + 50);
    // Guests still on their way count too, so the chance drops before they have reached the gate.
    // Over capacity it is quartered, or cut to a sixteenth with the limit on: 350 becomes 87 or
    // 21.
    int64_t guests = int64_t{g_ParkState.guestsHeadingForPark} + g_ParkState.guestsInPark;
    if (guests > capacity)
        chance >>= limited ? 4 : 2;
    if (guests > 10000)
        chance >>= 2;
    if ((g_uParkFlags & kParkFlagNoMoney) == 0) {
        // The fee is held against the ride value sum stored above. With a sum of 100, a fee of 100
        // costs nothing, 150 quarters the chance, and 250 cuts it to a sixteenth because even half
        // of it exceeds the sum.
        uint16_t fee = g_ParkState.tail.entryFee;
        if (fee > g_ParkState.rideValueSum)
            chance >>= (fee / 2 > g_ParkState.rideValueSum) ? 4 : 2;
    }
    for (const AwardSlot& award : g_ParkState.awards) {
        if (award.monthsLeft == 0)
            continue;
        // Bit n of the mask marks type n as a negative award, and types from 16 up count as
        // positive. The quarters compound: 350 becomes 437 with a positive award, then 328 with a
        // negative one.
        bool negative = award.type < 16 && (kAwardNegativeTypes >> award.type & 1) != 0;
        chance = negative ? chance - chance / 4 : chance + chance / 4;
    }
    return static_cast<uint16_t>(chance);
}

// ---- Weekly work and resets ------------------------------------------------------------------

void ParkWeeklyUpdate()
{
    uint16_t guests = g_ParkState.guestsInPark;
    uint16_t lastWeek = g_ParkState.lastWeekGuestsInPark;
    // The trend needs a change of more than 20 guests. After a week with 500, 479 is falling, 480
    // to 520 is steady and 521 is rising. The old count must be read before it is overwritten
    // below.
    if (guests + 21 <= lastWeek)
        g_ParkState.guestTrend = kGuestTrendFalling;
    else if (guests > lastWeek + 20)
        g_ParkState.guestTrend = kGuestTrendRising;
    else
        g_ParkState.guestTrend = kGuestTrendSteady;
    g_ParkState.lastWeekGuestsInPark = guests;
    g_uHudChangeFlags |= kHudChangeHistories;

    // Takes a fresh rating, not the stored one, which can be up to 512 ticks old. The entries are
    // bytes, hence the scaling: guests are capped at 5,000 and divided by 20, so 1,340 guests are
    // stored as 67 and the largest entry is 250.
    HistoryPush(g_ParkState.ratingHistory, static_cast<uint8_t>(ParkRatingCalculate() / 4));
    HistoryPush(g_ParkState.guestHistory, static_cast<uint8_t>(std::min<int>(guests, 5000) / 20));

    FinanceWeeklyHistoriesUpdate();

    ScreenRefreshRequest(kRefreshPark, 0);
    ScreenRefreshRequest(kRefreshFinance, 0);
}

void ParkOwnedLandCount()
{
    constexpr uint8_t kOwnershipBits = 0x30;
    constexpr int kOwnershipByte = 3; // byte 7 of the element
    // MapGetSurfaceElement's find, in line: the walk asks all 65,536 tiles.
    const auto isSurface = [](const MapElement& e) { return e.GetType() == MapElementType::Surface; };
    uint16_t count = 0;
    for (int32_t y = 0; y < 256 * 32; y += 32) {
        for (int32_t x = 0; x < 256 * 32; x += 32) {
            const MapElement* surface = MapTileFind(x, y, isSurface);
            // Either of the two bits is enough to count the tile, and a tile without a surface
            // element is passed over.
            if (surface != nullptr && (surface->data[kOwnershipByte] & kOwnershipBits) != 0)
                ++count;
        }
    }
    g_ParkState.ownedLandCount = count;
}

void ParkHistoriesReset()
{
    // Zero months left is what marks a slot as free, and the arrival chance and the park window
    // both skip such slots.
    for (AwardSlot& award : g_ParkState.awards)
        award = {0, 0};
    std::fill(std::begin(g_ParkState.ratingHistory), std::end(g_ParkState.ratingHistory), kHistoryNoValue);
    std::fill(std::begin(g_ParkState.guestHistory), std::end(g_ParkState.guestHistory), kHistoryNoValue);
    FinanceHistoriesClear();
}

void ParkEntrancesReset()
{
    ParkEntranceTable& entrances = g_ParkState.park.parkEntrances;
    // Only x is cleared, because x alone tells whether an entrance exists. The y left behind is
    // meaningless until x is set again.
    std::fill(std::begin(entrances.x), std::end(entrances.x), kParkEntranceNone);
    std::fill(std::begin(g_ParkState.tail.guestSpawnPoints), std::end(g_ParkState.tail.guestSpawnPoints),
              kGuestSpawnPointUnset);
    g_ParkState.tail.parkName = 0;
}

void ParkReset()
{
    NewsReset();
    g_ParkState.tail.parkName = kTextParkNameDefault;
    std::copy(std::begin(kUniformColoursReset), std::end(kUniformColoursReset), g_ParkState.staffUniformColours);
    g_ParkState.guestsInPark = 0;
    g_ParkState.guestsHeadingForPark = 0;
    g_ParkState.lastWeekGuestsInPark = 0;
    g_ParkState.guestTrend = kGuestTrendSteady;
    g_ParkState.parkRating = 0;
    g_ParkState.guestArrivalChance = 0;
    g_ParkState.rideValueSum = 0;
    ResearchProgressReset();
    std::fill(std::begin(g_ParkState.campaignWeeks), std::end(g_ParkState.campaignWeeks), uint8_t{0});
    ResearchListClear();
    FinanceReset();
    std::fill(std::begin(g_ParkState.inventedRideTypes), std::end(g_ParkState.inventedRideTypes), uint8_t{0});
    std::fill(std::begin(g_ParkState.inventedRideObjects), std::end(g_ParkState.inventedRideObjects), uint8_t{0});
    ResearchFeaturesClear();
    std::fill(std::begin(g_ParkState.inventedScenery), std::end(g_ParkState.inventedScenery), 0u);
    std::fill(std::begin(g_ParkState.tail.guestSpawnPoints), std::end(g_ParkState.tail.guestSpawnPoints),
              kGuestSpawnPointUnset);
    g_ParkState.researchPriorityCategories = kResearchPriorityAll;
    g_ParkState.researchFundingLevel = 2;
    g_ParkState.tail.entryFee = 100;
    g_ParkState.newGuestCash = kNewGuestCashReset;
    g_ParkState.newGuestHappiness = kNewGuestHappinessReset;
    g_ParkState.newGuestHunger = kNewGuestHungerReset;
    g_ParkState.newGuestThirst = kNewGuestThirstReset;
    // The default objective is kObjectiveGuestsByDate: 1,000 guests by the end of year 4.
    g_ParkState.objectiveType = 1;
    g_ParkState.objectiveYear = 4;
    g_ParkState.objectiveGuests = 1000;
    g_ParkState.landPrice = 900;
    g_ParkState.constructionRightsPrice = 400;
    g_ParkState.landPriceSpare = 0;
    // Replaces the whole flag word, so a flag that must survive a reset has to be set after this
    // call.
    g_uParkFlags = kParkFlagsReset;
    ParkHistoriesReset();
    TextFormatToBuffer(g_szScenarioDetails, sizeof g_szScenarioDetails, kTextScenarioDetailsDefault, nullptr);
    g_szScenarioName[0] = '\0';
}

uint32_t ParkEntranceSubject()
{
    // Packs the first existing entrance into one number, x in the low half and y in the high half:
    // x 0x0200 and y 0x0140 give 0x01400200. The casts to 16 bits stop a negative x from spreading
    // its sign into y. Without an entrance both halves are 0x8000.
    const ParkEntranceTable& entrances = g_ParkState.park.parkEntrances;
    for (size_t i = 0; i < kParkEntranceCount; ++i)
        if (entrances.x[i] != kParkEntranceNone)
            return static_cast<uint16_t>(entrances.x[i]) | static_cast<uint32_t>(static_cast<uint16_t>(entrances.y[i])) << 16;
    return 0x80008000u;
}

// ---- Settings and command 34 ------------------------------------------------------------------

// A name the table cannot store is a failure: the old name stays and the
// store's reason (name in use, no room) is left in g_uErrorMessageId. The
// current name is compared in the same 8-bit encoding as the new one: in
// UTF-8 an unchanged name with a letter outside ASCII would look new and be
// refused as already in use.
bool ParkSetName(const char* text)
{
    // The terminator must fall within the first kParkNameLimit bytes. This refusal sets no error
    // message, so ParkWindowSetText puts one in place before calling.
    if (text == nullptr || strnlen(text, kParkNameLimit) >= static_cast<size_t>(kParkNameLimit))
        return false;
    const TextFormatArgs args = ParkNameArgs();
    char current[64];
    TextFormat(g_ParkState.tail.parkName, current, sizeof current, &args);
    if (std::strcmp(current, text) == 0)
        return true;
    // The new name is stored before the old one is freed, so the store has to hold both for a
    // moment, and a failure leaves the park with a valid name id.
    uint16_t id = UserStringAllocate(text, kUserStringPark);
    if (id == 0xFFFF)
        return false;
    UserStringFree(g_ParkState.tail.parkName);
    g_ParkState.tail.parkName = id;
    return true;
}

void StaffSetUniformColour(int staffType, uint8_t colour)
{
    if (staffType < 0 || staffType >= kUniformColourTypes)
        return;
    g_ParkState.staffUniformColours[staffType] = colour;
    StaffSetColourOfType(staffType, colour);
    ScreenRefreshAllRequest();
}

void ParkSetOption(int32_t, int32_t, GameCommandFlags flags, int32_t, int32_t option, int32_t, int32_t,
                   int32_t* cost, int32_t* value, int32_t*)
{
    g_bExpenditureCategory = kExpenditureParkEntranceTickets;
    *cost = 0;
    // Without the apply flag the call only reports its cost, which is zero, and changes nothing in
    // the park.
    if ((flags & kCommandFlagApply) == 0)
        return;
    switch (option) {
    case kParkOptionClose:
        if ((g_uParkFlags & kParkFlagOpen) != 0) {
            g_uParkFlags &= ~kParkFlagOpen;
            ScreenRefreshRequest(kRefreshPark, 0);
        }
        break;
    case kParkOptionOpen:
        if ((g_uParkFlags & kParkFlagOpen) == 0) {
            g_uParkFlags |= kParkFlagOpen;
            ScreenRefreshRequest(kRefreshPark, 0);
        }
        break;
    case kParkOptionItemPricesLow:
    case kParkOptionItemPricesHigh:
        // The whole 32-bit word is replaced, so the caller must pass every flag it wants kept, not
        // just the one that changed.
        if (value != nullptr)
            g_ParkState.itemPriceFlags[option - kParkOptionItemPricesLow] = static_cast<uint32_t>(*value);
        break;
    default:
        break;
    }
}

// ---- The park window ----------------------------------------------------------------------------

namespace {
// The record belongs to the caller and is not copied. It must stay alive for as long as
// ParkWindowSetValue may be called with kind 0, which writes through this pointer.
ParkInfoRecord* s_pLastRecord = nullptr;
} // namespace

void ParkWindowFill(ParkInfoRecord* record)
{
    if (record == nullptr)
        return;
    s_pLastRecord = record;
    bool feeHidden = (g_uParkFlags & kParkFlagCampaignsRestricted) != 0;
    // This block runs only once per record. Whatever can change while the window is open belongs
    // below it, and clearing the filled field makes the next call build everything again.
    if (record->filled == 0) {
        record->filled = 1;
        for (int tab = 0; tab < kParkWindowTabCount; ++tab)
            record->tabIcons[tab] = static_cast<uint8_t>(tab);
        record->ratingHistory = g_ParkState.ratingHistory;
        record->guestHistory = g_ParkState.guestHistory;
        record->feeEditable = (g_uParkFlags & kParkFlagNoMoney) == 0 ? 1 : 0;
        if (feeHidden)
            ValueRangeInit(record->entryFee, 0, 0, 0, 0);
        else
            ValueRangeInit(record->entryFee, 0, 1000, g_ParkState.tail.entryFee, 10);
        std::strncpy(record->scenarioDetails, g_szScenarioDetails, sizeof record->scenarioDetails - 1);
        // strncpy writes no terminator when the text fills the space it is given.
        record->scenarioDetails[sizeof record->scenarioDetails - 1] = '\0';
    }

    TextFormatArgs args = {};
    // Counts months from 0 with eight to a year, so this is the last month of the objective's
    // year: year 4 gives 31. The text arguments are laid out by byte: guests at 0, month at 2,
    // value at 4.
    uint16_t objectiveMonth = static_cast<uint16_t>(g_ParkState.objectiveYear * 8 - 1);
    std::memcpy(args.bytes, &g_ParkState.objectiveGuests, 2);
    std::memcpy(args.bytes + 2, &objectiveMonth, 2);
    TextArgsSetInt32(args, 4, g_ParkState.objectiveValue);
    TextFormatToBuffer(record->objectiveText, sizeof record->objectiveText,
                       static_cast<uint16_t>(kTextObjectiveFirst + g_ParkState.objectiveType), &args);
    DateGet(&record->day, &record->month, &record->year);

    const TextFormatArgs nameArgs = ParkNameArgs();
    TextFormatToBuffer(record->parkName, sizeof record->parkName, g_ParkState.tail.parkName, &nameArgs);
    record->parkOpen = (g_uParkFlags & kParkFlagOpen) != 0 ? 1 : 0;
    TextFormatToBuffer(record->openText, sizeof record->openText, record->parkOpen ? kTextParkOpen : kTextParkClosed,
                       nullptr);
    record->parkRating = g_ParkState.parkRating;
    record->guestsInPark = g_ParkState.guestsInPark;
    record->guestTrend = g_ParkState.guestTrend;
    // Each fill puts the real fee back over a value that ParkWindowSetValue has only shown. A
    // hidden fee keeps the 0 it was given at first.
    if (!feeHidden)
        record->entryFee.current = g_ParkState.tail.entryFee;
    record->guestTotals[0] = g_ParkState.guestTotals[0];
    record->guestTotals[1] = g_ParkState.guestTotals[1];
    record->areaSquareMetres = g_ParkState.ownedLandCount * 10;
    record->areaSquareFeet = g_ParkState.ownedLandCount * 110;
    record->objectiveStatus = g_ParkState.park.objectiveStatus;
    record->namePending = (g_uParkFlags & kParkFlagRecordNamePending) != 0 ? 1 : 0;

    record->staffCount = static_cast<uint16_t>(StaffCount());
    record->rideCount = static_cast<uint16_t>(std::count_if(std::begin(g_ParkState.park.rides),
                                                            std::end(g_ParkState.park.rides), RideExists));
    record->awardCount = 0;
    for (const AwardSlot& award : g_ParkState.awards) {
        if (award.monthsLeft == 0)
            continue;
        ParkAwardLine& line = record->awards[record->awardCount++];
        TextFormatArgs awardArgs = {};
        TextArgsSetInt32(awardArgs, 0, static_cast<int32_t>(kImageAwardFirst + award.type));
        TextFormatToBuffer(line.text, sizeof line.text, static_cast<uint16_t>(kTextAwardParkWindowFirst + award.type),
                           &awardArgs);
        line.type = award.type;
    }
}

bool ParkWindowSetText(int kind, const char* text)
{
    constexpr int kKindParkName = 1;
    if (kind != kKindParkName) {
        g_uErrorMessageId = kTextParkSettingRefused;
        return false;
    }
    if (text == nullptr || text[0] == '\0') {
        g_uErrorMessageId = kTextNameEmpty;
        return false;
    }
    char name[kParkNameLimit];
    TextFromUtf8(text, name, sizeof name);
    // A successful rename must not disturb an earlier error message, so the old one is saved here
    // and restored at the end.
    uint16_t previousError = g_uErrorMessageId;
    g_uErrorMessageId = kTextParkSettingRefused; // kept unless the name store gives its own reason
    if (!ParkSetName(name))
        return false;
    g_uErrorMessageId = previousError;
    return true;
}

bool ParkWindowSetValue(int kind, int32_t value)
{
    constexpr int kKindShownFee = 0;
    constexpr int kKindEntryFee = 3;
    // Changes only the number in the last filled record, not the park's fee, and reports success
    // even when there is no record yet.
    if (kind == kKindShownFee) {
        if (s_pLastRecord != nullptr)
            s_pLastRecord->entryFee.current = value;
        return true;
    }
    // The fee stays 0 in a park without money, and within the picker's range.
    if (kind != kKindEntryFee || (g_uParkFlags & kParkFlagNoMoney) != 0 || value < 0 || value > 1000) {
        g_uErrorMessageId = kTextParkSettingRefused;
        return false;
    }
    // The range test above guarantees that the value fits in 16 bits.
    g_ParkState.tail.entryFee = static_cast<uint16_t>(value);
    ScreenRefreshRequest(kRefreshPark, 0);
    return true;
}

bool ParkWindowSetToggle(int kind, bool on)
{
    constexpr int kKindParkOpen = 2;
    if (kind != kKindParkOpen || (g_uParkFlags & kParkFlagNoMoney) != 0) {
        g_uErrorMessageId = kTextParkSettingRefused;
        return false;
    }
    int32_t value = 0;
    // Opening and closing go through the command, so that ParkSetOption changes the flag and asks
    // for the refresh. Any result except g_iMoneyFail counts as success.
    return GameCommandExecute(kCommandParkSetOption, 0, 0, kCommandFlagApply, 0, on ? kParkOptionOpen : kParkOptionClose, 0, 0, &value) !=
           g_iMoneyFail;
}

void ParkAwardImageSetup(int tab, bool animated, uint32_t frame, ParkTabImages* images)
{
    if (images == nullptr)
        return;
    // Each page's face shows what the page is about: the gate for the park
    // and its opening, a beating heart for the rating, the guests, a ticket
    // for the admission, a chart for the statistics, a trophy for the
    // objective and a rosette for the awards. (A face that shows another
    // page's subject sends the player to the wrong page.)
    const uint32_t f = frame;
    *images = {{kIconDefaultTab, 0, 0}, 1};
    // The default image with a count of 1 is already in place, so an unknown tab still gets a
    // face, and most cases need to replace only the first image.
    switch (tab) {
    // The gate is the one face built from three images, so the whole struct is replaced. Only its
    // first image moves, through eight pictures held for eight frames each: frame 20 shows picture
    // 2.
    case 0:
        *images = {{kIconParkGate + (animated ? (f >> 3) & 7 : 0), kIconParkGatePennant, kIconParkGateBoard}, 3};
        break;
    case 1: images->images[0] = kIconHeart + (animated ? (f >> 1) & 7 : 0); break;
    case 2:
        // The masked remainder runs 0, 4, 8 up to 20, which gives six pictures four images apart,
        // each held for four frames: frame 10 gives 8.
        images->images[0] = (GuestAnimationFirstImage() + 1 + (animated ? (f % 24) & 0x1C : 0)) | 0xA9E00000u;
        break;
    // Seven pictures are not a power of two, so this needs a remainder where the heart and the
    // chart use a mask.
    case 3: images->images[0] = kIconTicket + (animated ? (f / 4) % 7 : 0); break;
    case 4: images->images[0] = kIconGraph + (animated ? (f >> 1) & 15 : 0); break;
    case 5: images->images[0] = kIconTrophy; break;
    case 6: images->images[0] = kImageAwardFirst; break;
    default: break;
    }
}
