// Plays campaign parks for years, headless, with the steady player of
// park_player.h and prints their figures every half year as tab-separated
// rows: "parkyears DATA_FOLDER YEARS[/MONTHS] PARK..." (a park by its file name,
// "Name.sea" or "Name.sc6"). PARKYEARS_ADVERTISE set: the player advertises the park;
// PARKYEARS_CARELESS set: it builds no more than its first day's build;
// PARKYEARS_PRICES=PERCENT: it asks that share of each ride's first price.
// PARKYEARS_DEBUG set: the coasters it looks for and places are told on the error stream;
// PARKYEARS_DESIGN=NAME: of the built-in designs it places only that one.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include <unistd.h>

#include "core/base/file_system.h"
#include "core/base/invalidate.h"
#include "core/files/park_file_save.h"
#include "core/park/date.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/rides/rides.h"
#include "core/view/projection.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "tools/parkgen/park_builder.h"
#include "tools/parkyears/park_player.h"
#include "tools/tool_core.h"

namespace {

constexpr int kHalfYear = kMonthsPerYear / 2;
constexpr int kSavedViewWidth = 1024;   // the main view a saved park opens on, in screen points
constexpr int kSavedViewHeight = 768;

void PrintRow(const char* park, const ParkPlayerFigures& f, const std::string& refusal)
{
    std::printf("%s\t%d\t%d\t%d\t%.0f\t%.0f\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d/%d\t%d/%d\t%s\t%d/%d\t%d\t%d\t%d\t%d\t%s\n",
                park, f.month, f.guests, f.rating, f.cash, f.loan, f.ridesOpen, f.ridesBroken, f.stalls, f.litter,
                f.oldLitter, f.happyPercent, f.lost, f.arrivalChance, f.suggestedMaximum, f.heading, f.entryFee,
                f.valueSum, f.penalty, f.awardsGood, f.awardsBad, f.handymen, f.mechanics,
                f.objectiveStatus == INT32_MIN ? "going" : f.objectiveStatus == INT32_MIN + 1 ? "failed" : "met",
                f.weather, f.rain, f.meanHappiness, f.meanEnergy, f.lowCashPercent, f.unhappyThought, refusal.c_str());
}

// With PARKYEARS_RIDES set, each row is followed by the park's rides.
void PrintRides()
{
    if (std::getenv("PARKYEARS_RIDES") == nullptr)
        return;
    for (int i = 0; i < static_cast<int>(kRideCapacity); ++i) {
        const RideRecord& ride = g_ParkState.park.rides[i];
        if (!RideExists(ride))
            continue;
        std::printf("  ride %d type %d class %d status %d customers %u price %d excitement %d intensity %d value %d flags %x\n", i,
                    ride.type, RideTypeClass(ride.type), ride.status, ride.totalCustomers, ride.price,
                    ride.excitement, ride.intensity, ride.value, ride.lifecycleFlags);
    }
}

// With PARKYEARS_GUESTS set, each row is followed by the guests' states and
// the tiles most of them stand on.
void PrintGuests()
{
    if (std::getenv("PARKYEARS_GUESTS") == nullptr)
        return;
    std::map<int, int> states;
    std::map<std::pair<int, int>, int> tiles;
    EntityListForEach(EntityList::Persons, [&](Entity& e) {
        if (e.personType != 0 || e.person.outsidePark != 0)
            return;
        ++states[e.person.state];
        ++tiles[{e.x / 32, e.y / 32}];
    });
    // The needs that wear a guest's mood down, counted over the guests.
    int hungry = 0, thirsty = 0, toilet = 0, sick = 0, tired = 0, queuing = 0, onLitter = 0;
    EntityListForEach(EntityList::Persons, [&](Entity& e) {
        const EntityPerson& p = e.person;
        if (e.personType != 0 || p.outsidePark != 0)
            return;
        hungry += p.hunger >= 180;
        thirsty += p.thirst >= 180;
        toilet += p.toilet >= 180;
        sick += p.nausea >= 180;
        tired += p.energy < 60;
        queuing += p.state == 2 && p.queueTime >= 16;
        onLitter += e.x != kEntityLocationNull && EntityLitterOnTile(e.x, e.y) >= 2;
    });
    // Why the guests on their way out leave, as far as their figures tell.
    int leaving = 0, unhappy = 0, exhausted = 0, broke = 0, long_ = 0, visit = 0;
    EntityListForEach(EntityList::Persons, [&](Entity& e) {
        const EntityPerson& p = e.person;
        if (e.personType != 0 || p.outsidePark != 0 || GuestGroupOf(e) != 4)
            return;
        ++leaving;
        unhappy += p.happiness < 40;
        exhausted += p.energy < 40;
        broke += p.cash < 100;
        long_ += p.timeInPark >= 1200;
        visit += p.timeInPark;
    });
    std::printf("  leaving %d: unhappy %d exhausted %d broke %d visit-over %d mean-visit %d admissions %u\n", leaving,
                unhappy, exhausted, broke, long_, leaving > 0 ? visit / leaving : 0, g_ParkState.guestTotals[0]);
    // How busy the park keeps its guests: rides a month of their visits, and what they have left to spend.
    long rides = 0, steps = 0, cash = 0, inPark = 0;
    EntityListForEach(EntityList::Persons, [&](Entity& e) {
        const EntityPerson& p = e.person;
        if (e.personType != 0 || p.outsidePark != 0)
            return;
        ++inPark;
        rides += p.ridesRidden;
        steps += p.timeInPark;
        cash += p.cash;
    });
    std::printf("  rides a month %.2f mean visit so far %ld mean cash %ld\n",
                steps > 0 ? 128.0 * static_cast<double>(rides) / static_cast<double>(steps) : 0.0,
                inPark > 0 ? steps / inPark : 0, inPark > 0 ? cash / inPark : 0);
    std::printf("  awards:");
    for (const AwardSlot& award : g_ParkState.awards)
        if (award.monthsLeft != 0)
            std::printf(" %d (%d months)", award.type, award.monthsLeft);
    std::printf("; recent thoughts: lost/can't find %d, litter/vomit/vandalism %d, hungry %d\n",
                GuestsCountRecentThought(1ull << 16 | 1ull << 23), GuestsCountRecentThought(1ull << 26 | 1ull << 31 | 1ull << 33),
                GuestsCountRecentThought(1ull << 20));
    std::printf("  needs: hungry %d thirsty %d toilet %d sick %d tired %d long-queue %d on-litter %d temp %d\n", hungry,
                thirsty, toilet, sick, tired, queuing, onLitter, g_ParkState.park.weather.temperature);
    std::printf("  states:");
    for (const auto& [state, count] : states)
        std::printf(" %d:%d", state, count);
    std::vector<std::pair<int, std::pair<int, int>>> most;
    for (const auto& [tile, count] : tiles)
        most.push_back({count, tile});
    std::sort(most.rbegin(), most.rend());
    std::printf("\n  tiles:");
    for (size_t i = 0; i < most.size() && i < 8; ++i)
        std::printf(" %d,%d:%d", most[i].second.first, most[i].second.second, most[i].first);
    const ParkEntranceTable& gates = g_ParkState.park.parkEntrances;
    std::printf("\n  gate %d,%d dir %d\n", gates.x[0] / 32, gates.y[0] / 32, gates.direction[0]);
    if (most.empty())
        return;
    const int cx = most[0].second.first, cy = most[0].second.second;
    for (int ty = cy - 2; ty <= cy + 2; ++ty)
        for (int tx = cx - 2; tx <= cx + 2; ++tx) {
            std::printf("  tile %d,%d:", tx, ty);
            for (const MapElement* m = MapGetFirstElement(tx * 32, ty * 32); m != nullptr; ++m) {
                std::printf(" [t%d d%d h%d-%d %02x %02x %02x %02x f%02x]", static_cast<int>(m->GetType()),
                            m->GetDirection(), m->baseHeight, m->clearanceHeight, m->data[0], m->data[1], m->data[2],
                            m->data[3], m->flags);
                if (m->IsLastOfTile())
                    break;
            }
            std::printf("\n");
        }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: parkyears DATA_FOLDER YEARS[/MONTHS] PARK...\n");
        return 2;
    }
    // "YEARS" prints every half year, "YEARS/N" every N months.
    const int years = std::atoi(argv[2]);
    const char* every = std::strchr(argv[2], '/');
    const int step = every != nullptr ? std::max(1, std::atoi(every + 1)) : kHalfYear;
    const std::filesystem::path work = std::filesystem::temp_directory_path() /
                                       ("parkyears-" + std::to_string(::getpid()));
    ToolCore core(argv[1], "parkyears", work);
    std::string error;
    if (!core.Start(&error)) {
        std::fprintf(stderr, "parkyears: %s\n", error.c_str());
        return 1;
    }
    std::printf("park\tmonth\tguests\trating\tcash\tloan\trides\tbroken\tstalls\tlitter\toldlitter\thappy%%\tlost\t"
                "arrival\tcapacity\theading\tfee\tvaluesum\tpenalty\tawards+/-\thandy/mech\tobjective\tweather\tmood\tenergy\tlowcash%%\tthought\trefusal\n");
    for (int i = 3; i < argc; ++i) {
        if (!ParkPlayer::Start(argv[i])) {
            std::fprintf(stderr, "parkyears: %s does not load\n", argv[i]);
            continue;
        }
        std::printf("%s\twalk from the gate %d tiles\n", argv[i], ParkWalkFromGate());
        ParkPlayer player;
        player.SetAdvertising(std::getenv("PARKYEARS_ADVERTISE") != nullptr);
        player.SetCareless(std::getenv("PARKYEARS_CARELESS") != nullptr);
        if (const char* percent = std::getenv("PARKYEARS_PRICES"); percent != nullptr)
            player.SetRidePricePercent(std::atoi(percent));
        player.FirstBuild();
        PrintRow(argv[i], player.Figures(), player.LastRefusal());
        for (int month = 1; month <= years * kMonthsPerYear; ++month) {
            player.PlayMonth();
            if (month % step == 0)
            {
                PrintRow(argv[i], player.Figures(), player.LastRefusal());
                PrintRides();
                PrintGuests();
            }
        }
        // With PARKYEARS_SAVE=FOLDER the played park is kept there as a saved
        // game, its view on the coaster the player placed last.
        if (const char* folder = std::getenv("PARKYEARS_SAVE"); folder != nullptr) {
            if (const RideRecord* coaster = RideGet(player.LastCoaster());
                coaster != nullptr && coaster->stationStarts[0] != kRideTileNull) {
                int32_t sx = 0, sy = 0;
                ViewMapToScreen((coaster->stationStarts[0] & 0xFF) * 32 + 16, (coaster->stationStarts[0] >> 8) * 32 + 16,
                                coaster->stationHeights[0] * 8, &sx, &sy, 0);
                const ViewRecord record = {sx - kSavedViewWidth / 2, sy - kSavedViewHeight / 2, kSavedViewWidth,
                                           kSavedViewHeight, 0};
                ViewSetView(0, &record);
            }
            int progress = 0, failure = 0;
            if (ParkFileSaveGameBegin("played.sv6", CoreFolderDocuments) == 1) {
                while (ParkFileSaveGameStep(&progress, &failure) == 0 && failure == 0) {
                }
            }
            std::error_code ignored;
            std::filesystem::copy_file(core.Documents() / "played.sv6",
                                       std::filesystem::path(folder) / (std::string(argv[i]) + ".sv6"),
                                       std::filesystem::copy_options::overwrite_existing, ignored);
        }
        std::fflush(stdout);
    }
    std::filesystem::remove_all(work);
    return 0;
}
