// The title park run for years of play as the game runs it, left to its staff.
// After a month its rides make room for more guests than it holds (its
// arrivals are not slowed by a full park). After a year every open ride has
// the figures the ride list shows (a satisfaction, a popularity of at most
// 100%, an income per hour), its cars have been more than half full at once
// (never fuller than their seats, which their capacity texts name) and the
// stalls have sold what they sell; after five it holds at least three quarters
// of the guests it had after its first month, its rating within 50 of what it
// was then (no litter left lying in a queue line, no guests kept on miserable
// with too little money for anything), every open stall has sold its item, the
// kiosk and the drinks stall have had customers and the park has won an award.
// The same park with prices far above what its rides and items are worth loses
// its guests and earns the worst value award.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/base/lists.h"
#include "core/files/park_file_save.h"
#include "core/park/date.h"
#include "core/park/finance.h"
#include "core/park/objectives.h"
#include "core/park_state.h"
#include "core/rides/items.h"
#include "core/rides/ride_object.h"
#include "core/rides/ride_figures.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/vehicles.h"
#include "core/sim/game_modes.h"
#include "core/sim/tick.h"
#include "core/text/text_format.h"
#include "tools/tool_core.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTitlePark = "Quarnby Vale.sc6";
constexpr int kTicksPerMonth = 65536 / kMonthProgressPerTick;
constexpr int kRideTypeInformationKiosk = 35;
constexpr int kAwardWorstValue = 5;

// The riders a ride's capacity text names: a car's ("4 riders per car") or,
// for a flat ride's, all its cars' ("16 riders").
int CapacityTextRiders(const RideRecord& ride)
{
    const RideObjectData* object = RideObjectGet(ride.objectIndex);
    if (object == nullptr)
        return -1;
    char text[128];
    TextFormat(object->capacityStringId, text, sizeof text, nullptr);
    const std::string capacity = text;
    const size_t digit = capacity.find_first_of("0123456789");
    return digit == std::string::npos ? -1 : std::atoi(capacity.c_str() + digit);
}

// The ride list's text of a column for a ride.
std::string ListText(int ride, int column)
{
    RideListSetInfoColumn(column);
    const RideListData* list = RideListGetOrder();
    for (int first = 0; first < list->count; first += kListVisibleEntries) {
        const int filled = RideListFillView(first, kListVisibleEntries);
        for (int i = 0; i < filled; ++i)
            if (list->entries[i].ride == ride)
                return list->entries[i].info;
    }
    return "(not listed)";
}

class TitleParkYears : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path work = fs::path(QUARNBY_TEST_TMP) / "tools" / "title_years";
        fs::remove_all(work);
        m_core = std::make_unique<ToolCore>(QUARNBY_DATA_DIR, "yearstest", work);
        std::string error;
        ASSERT_TRUE(m_core->Start(&error)) << error;
        BeforeLoadFromFrontEnd();
        ASSERT_TRUE(ScenarioLoadBegin(kTitlePark, CoreFolderGameData) != 0 && ParkFileRunSteps(ScenarioLoadStep) == 1);
        TitleParkEnter(kTitlePark, CoreFolderGameData);
        // Nothing is drawn here: no view takes the repaint marks of five
        // years of moves, which would otherwise cost a fifth of the run.
        for (int view = 0; view < kViewCount; ++view)
            ViewSetView(view, nullptr);
        g_fTickAccumulator = 0.0f;
        g_bGameSpeed = 3;
    }

    // A month of play at the top speed, where a due tick runs ten; the
    // awards held at its end and the most riders a car of each ride has
    // taken at once are noted.
    void RunMonths(int months)
    {
        for (int month = 0; month < months; ++month) {
            for (int frame = 0; frame < kTicksPerMonth / 10; ++frame) {
                SimulationFrameUpdate(0.025f);
                NoteRiders();
            }
            for (const AwardSlot& award : g_ParkState.awards)
                if (award.monthsLeft != 0 && award.type < m_awards.size())
                    m_awards.set(award.type);
        }
    }

    void NoteRiders()
    {
        for (int ride = 0; ride < static_cast<int>(kRideCapacity); ++ride) {
            const RideRecord* record = RideGet(ride);
            for (int train = 0; record != nullptr && train < record->trainCount; ++train)
                if (const Entity* car = RideTrainHead(ride, train); car != nullptr)
                    m_mostRiders[ride] = std::max<int>(m_mostRiders[ride], car->vehicle.riderCount);
        }
    }

    static void Report(const char* when)
    {
        std::printf("%s: %d guests, rating %d, cash %.1f\n", when, g_ParkState.guestsInPark, g_ParkState.parkRating,
                    FinanceGetCash() / 10.0);
    }

    std::unique_ptr<ToolCore> m_core;
    std::bitset<kAwardTypeCount> m_awards;
    std::array<int, kRideCapacity> m_mostRiders{};
};

TEST_F(TitleParkYears, AWellRunParkKeepsItsGuestsForFiveYears)
{
    RunMonths(1);
    const int start = g_ParkState.guestsInPark;
    const int startRating = g_ParkState.parkRating;
    Report("after a month");
    EXPECT_LT(start, g_ParkState.suggestedGuestMaximum);
    RunMonths(kMonthsPerYear - 1);
    ASSERT_GE(g_GameDate.monthCounter, kMonthsPerYear);
    Report("after a year");

    int open = 0;
    int food = 0;
    int drink = 0;
    for (int category = 0; category < 3; ++category) {
        RideListOpen();
        RideListSelectTab(category);
        for (int i = 0; i < static_cast<int>(kRideCapacity); ++i) {
            const RideRecord* ride = RideGet(i);
            if (ride == nullptr || RideTypeClass(ride->type) != category)
                continue;
            const std::string name = RideListGetName(i);
            const std::string figures = name + ": " + ListText(i, 1) + ", " + ListText(i, 2) + ", " +
                                        ListText(i, 3) + ", " + std::to_string(ride->customersPerHour) +
                                        " customers an hour, " + std::to_string(ride->totalCustomers) + " in all";
            const uint8_t item = RideItem(*ride, 0);
            if (ItemKindOf(item) == ItemKind::Food)
                food += RideItemsSold(*ride, 0);
            if (ItemKindOf(item) == ItemKind::Drink)
                drink += RideItemsSold(*ride, 0);
            if (ride->status != kRideStatusOpen)
                continue;
            ++open;
            EXPECT_GE(RideSatisfactionPercent(*ride), 0) << figures;
            EXPECT_GE(RidePopularityPercent(*ride), 0) << figures;
            EXPECT_LE(RidePopularityPercent(*ride), 100) << figures;
            EXPECT_NE(RideIncomePerHour(*ride), g_iMoneyFail) << figures;
            if (category == 0) {
                EXPECT_GT(RideIncomePerHour(*ride), 0) << figures;
            }
            // A car fills as its object's capacity text says, and no further.
            if (const Entity* car = RideTrainHead(i, 0); car != nullptr) {
                const int seats = VehicleSeats(*car);
                EXPECT_EQ(CapacityTextRiders(*ride), seats * (RideTypeCarsAreTrains(ride->type) ? ride->trainCount : 1))
                    << figures;
                EXPECT_LE(m_mostRiders[i], seats) << figures;
                EXPECT_GT(2 * m_mostRiders[i], seats) << figures << ": at most " << m_mostRiders[i] << " of " << seats
                                                      << " riders at once";
                std::printf("%s: at most %d of %d riders at once\n", figures.c_str(), m_mostRiders[i], seats);
            }
        }
        RideListClose();
    }
    EXPECT_GE(open, 9);
    EXPECT_GT(food, 0) << "food sold";
    EXPECT_GT(drink, 0) << "drinks sold";

    RunMonths(4 * kMonthsPerYear);
    ASSERT_GE(g_GameDate.monthCounter, 5 * kMonthsPerYear);
    Report("after five years");
    EXPECT_GE(4 * g_ParkState.guestsInPark, 3 * start) << "of " << start << " after its first month";
    EXPECT_GE(g_ParkState.parkRating + 50, startRating) << "rated " << startRating << " after its first month";
    for (int i = 0; i < static_cast<int>(kRideCapacity); ++i) {
        const RideRecord* ride = RideGet(i);
        if (ride == nullptr || ride->status != kRideStatusOpen || RideTypeClass(ride->type) == kRideClassRide)
            continue;
        const uint8_t item = RideItem(*ride, 0);
        if (item != kItemNone) {
            EXPECT_GT(RideItemsSold(*ride, 0), 0) << RideListGetName(i) << " has sold its item";
        }
        if (ride->type == kRideTypeInformationKiosk || ItemKindOf(item) == ItemKind::Drink) {
            EXPECT_GT(ride->totalCustomers, 0u) << RideListGetName(i) << " has had customers";
        }
    }
    bool good = false;
    for (int type = 0; type < kAwardTypeCount; ++type)
        good = good || (m_awards[type] && (kAwardNegativeTypes >> type & 1) == 0);
    EXPECT_TRUE(good) << "awards held: " << m_awards;
}

// Every ride at three times its value and more, every item at four times its
// fair price: guests go on nothing, the rides add nothing to the park's worth,
// few guests come and those who do leave; the park is "worst value".
TEST_F(TitleParkYears, AParkPricedFarAboveItsWorthLosesItsGuests)
{
    for (int i = 0; i < static_cast<int>(kRideCapacity); ++i) {
        const RideRecord* ride = RideGet(i);
        if (ride == nullptr)
            continue;
        const int32_t worth = RideTypeClass(ride->type) == kRideClassRide
            ? 3 * std::max<int32_t>(RideFairPrice(*ride), 1) + 10
            : 4 * ItemFairPrice(RideItem(*ride, 0)) + 10;
        ASSERT_NE(GameCommandExecute(kCommandSetRidePrice, 0, 0, kCommandFlagApply, i, 0, std::min(worth, 200), 0),
                  g_iMoneyFail);
    }
    RunMonths(kMonthsPerYear);
    Report("priced far above its worth, after a year");
    EXPECT_EQ(g_ParkState.rideValueSum, 0);
    EXPECT_LT(g_ParkState.guestsInPark, 30) << "a well-run park holds three times as many";
    EXPECT_TRUE(AwardTest(kAwardWorstValue));
}

} // namespace
