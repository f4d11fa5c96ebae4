// The title park run for a year of play as the game runs it: every open ride
// ends with figures the ride list shows (a satisfaction, a popularity of at
// most 100%, an income per hour) and the stalls have sold what they sell.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/base/lists.h"
#include "core/files/park_file_save.h"
#include "core/park/date.h"
#include "core/park_state.h"
#include "core/rides/items.h"
#include "core/rides/ride_figures.h"
#include "core/rides/rides.h"
#include "core/sim/game_modes.h"
#include "core/sim/tick.h"
#include "tools/tool_core.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTitlePark = "Quarnby Vale.sc6";
// The date takes 65536 units of progress to pass a month, so this is the ticks of eight months.
// Multiplying before dividing rounds down once for the whole year instead of once a month.
constexpr int kTicksPerYear = 8 * 65536 / kMonthProgressPerTick;

// The ride list's text of a column for a ride.
std::string ListText(int ride, int column)
{
    // The column is set before any view is filled, because the info text is read straight from the
    // filled entries.
    RideListSetInfoColumn(column);
    const RideListData* list = RideListGetOrder();
    // The entries hold one view at a time: the second view starts at list position
    // kListVisibleEntries, yet its rows are again read from entries[0].
    for (int first = 0; first < list->count; first += kListVisibleEntries) {
        const int filled = RideListFillView(first, kListVisibleEntries);
        for (int i = 0; i < filled; ++i)
            if (list->entries[i].ride == ride)
                return list->entries[i].info;
    }
    // Nothing asserts on this text; it only ends up in the failure messages.
    return "(not listed)";
}

TEST(TitleParkYear, EveryOpenRideHasItsFiguresAndTheStallsSold)
{
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "tools" / "title_year";
    // Files left by an earlier run must not reach this one.
    fs::remove_all(work);
    ToolCore core(QUARNBY_DATA_DIR, "yeartest", work);
    std::string error;
    ASSERT_TRUE(core.Start(&error)) << error;
    BeforeLoadFromFrontEnd();
    ASSERT_TRUE(ScenarioLoadBegin(kTitlePark, CoreFolderGameData) != 0 && ParkFileRunSteps(ScenarioLoadStep) == 1);
    TitleParkEnter(kTitlePark, CoreFolderGameData);
    // Time left in the accumulator would add ticks to the counted frames.
    g_fTickAccumulator = 0.0f;
    g_bGameSpeed = 3;
    // At the top speed a due tick runs ten.
    for (int frame = 0; frame < kTicksPerYear / 10; ++frame)
        SimulationFrameUpdate(0.025f);
    // The checks below mean nothing unless the frames really added up to a year.
    ASSERT_GE(g_GameDate.monthCounter, kMonthsPerYear);

    int open = 0;
    int food = 0;
    int drink = 0;
    for (int category = 0; category < 3; ++category) {
        // ListText reads the list as it stands, so the list is open on a category's tab before
        // that category's rides are looked up.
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
            // Sales are added before the status check, so a stall that is closed by now still
            // counts.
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
            // Only category 0 has to earn; in the other two an open entry may show zero or a loss.
            if (category == 0) {
                EXPECT_GT(RideIncomePerHour(*ride), 0) << figures;
            }
        }
        RideListClose();
    }
    // Without this count a park with no open ride would pass every check in the loop.
    EXPECT_GE(open, 9);
    EXPECT_GT(food, 0) << "food sold";
    EXPECT_GT(drink, 0) << "drinks sold";
}

} // namespace
