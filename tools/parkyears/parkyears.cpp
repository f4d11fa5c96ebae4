// Plays campaign parks for years, headless, with the steady player of
// park_player.h and prints their figures every half year as tab-separated
// rows: "parkyears DATA_FOLDER YEARS[/MONTHS] PARK..." (a park by its file name,
// "Name.sea" or "Name.sc6"). PARKYEARS_ADVERTISE set: the player advertises the park;
// PARKYEARS_CARELESS set: it builds no more than its first day's build;
// PARKYEARS_PRICES=PERCENT: it asks that share of each ride's first price.
// PARKYEARS_DEBUG set: the coasters it looks for and places are told on the error stream;
// PARKYEARS_DESIGN=NAME: of the built-in designs it places only that one.
// PARKYEARS_IDLE set: the park is only opened, nothing built (as it ships).
// PARKYEARS_RELOAD=N: every N months the park is saved and loaded again, as a
// player who comes back to it another day.
// PARKYEARS_WATCH set: each row is followed by what became of the guests since
// the last: those who came in, were turned away at the gate and went home,
// with why they went.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include <unistd.h>

#include "core/base/file_system.h"
#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/files/park_file_load.h"
#include "core/files/park_file_save.h"
#include "core/objects/object_slots.h"
#include "core/park/date.h"
#include "core/park/park.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/rides/rides.h"
#include "core/sim/game_modes.h"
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

// The guests watched frame by frame: each guest's part (on its way in, in the
// park, on its way out) as last seen, and why it set out for home when it
// did, as far as its figures and thoughts tell.
class GuestWatch {
public:
    void Frame()
    {
        ++m_frame;
        // The steepest fall of the guests in the park over a few days.
        m_counts.push_back(g_ParkState.guestsInPark);
        if (m_counts.size() > kFallFrames)
            m_counts.pop_front();
        const int highest = *std::max_element(m_counts.begin(), m_counts.end());
        if (highest - static_cast<int>(g_ParkState.guestsInPark) > m_fallFrom - m_fallTo) {
            m_fallFrom = highest;
            m_fallTo = g_ParkState.guestsInPark;
        }
        EntityListForEach(EntityList::Persons, [&](Entity& e) {
            if (e.personType != 0)
                return;
            const EntityPerson& p = e.person;
            Seen& seen = m_seen[e.index];
            const Part part = p.outsidePark != 0 ? Heading : p.state == kLeavingState ? Leaving : InPark;
            if (seen.part == None) {
                seen.part = part == Leaving ? InPark : part; // new here
                m_live.push_back(e.index);
            }
            if (seen.part == Heading && part != Heading)
                ++m_arrived;
            if (seen.part != Leaving && part == Leaving)
                Classify(p);
            seen.part = part;
            seen.frame = m_frame;
        });
        // Those not seen this frame were taken off the map.
        std::erase_if(m_live, [&](uint16_t index) {
            Seen& seen = m_seen[index];
            if (seen.frame == m_frame)
                return false;
            ++(seen.part == Heading ? m_turnedAway : seen.part == Leaving ? m_wentHome : m_vanished);
            seen.part = None;
            return true;
        });
    }

    void Print()
    {
        std::printf("  watch: came in %d, turned away %d, went home %d, taken off in the park %d; set out for home %d:",
                    m_arrived, m_turnedAway, m_wentHome, m_vanished, m_setOut);
        for (const auto& [why, count] : m_why)
            std::printf(" %s %d", why.c_str(), count);
        if (m_setOut > 0)
            std::printf("; a leaver's visit %.1f months, rides %.1f, paid rides %.1f food %.1f drink %.1f souvenirs %.1f",
                        m_visit / 128.0 / m_setOut, static_cast<double>(m_rides) / m_setOut,
                        m_paid[0] / 10.0 / m_setOut, m_paid[1] / 10.0 / m_setOut, m_paid[2] / 10.0 / m_setOut,
                        m_paid[3] / 10.0 / m_setOut);
        std::printf("; the steepest fall in four days %d to %d", m_fallFrom, m_fallTo);
        std::printf("\n  watch: the unhappy leavers' needs:");
        for (const auto& [need, count] : m_needs)
            std::printf(" %s %d", need.c_str(), count);
        std::printf("; their thoughts (kind:count):");
        std::vector<std::pair<int, int>> thoughts;
        for (const auto& [kind, count] : m_thoughts)
            thoughts.push_back({count, kind});
        std::sort(thoughts.rbegin(), thoughts.rend());
        for (size_t i = 0; i < thoughts.size() && i < 10; ++i)
            std::printf(" %d:%d", thoughts[i].second, thoughts[i].first);
        std::printf("\n");
        m_arrived = m_turnedAway = m_wentHome = m_vanished = m_setOut = 0;
        m_visit = m_rides = 0;
        m_fallFrom = m_fallTo = 0;
        std::fill(std::begin(m_paid), std::end(m_paid), 0);
        m_why.clear();
        m_needs.clear();
        m_thoughts.clear();
    }

private:
    enum Part : uint8_t { None, Heading, InPark, Leaving };
    struct Seen {
        Part part = None;
        uint32_t frame = 0;
    };
    static constexpr uint8_t kLeavingState = 1;
    static constexpr size_t kFallFrames = 4 * 512 / 10; // four days of frames that run ten ticks
    static constexpr uint8_t kThoughtNoMoney = 1, kThoughtGoHome = 9, kThoughtNone = 255;

    // The first of the going-home rules the guest meets, in their order.
    void Classify(const EntityPerson& p)
    {
        ++m_setOut;
        m_visit += p.timeInPark;
        m_rides += p.ridesRidden;
        m_paid[0] += p.paidOnRides;
        m_paid[1] += p.paidOnFood;
        m_paid[2] += p.paidOnDrink;
        m_paid[3] += p.paidOnSouvenirs;
        // Its newest thoughts: a needs step in the frame may have pushed a new one on top.
        const bool broke = p.cash <= 0 || p.thoughtKind == kThoughtNoMoney || p.olderThoughts[0][0] == kThoughtNoMoney
                        || p.olderThoughts[1][0] == kThoughtNoMoney;
        const char* why = p.happiness < 40 ? "unhappy" : p.energy < 40 ? "exhausted" : broke ? "broke"
                        : p.timeInPark >= 1536 ? "visit-over" : "other";
        ++m_why[why];
        if (p.happiness >= 40)
            return;
        const std::pair<const char*, bool> needs[] = {
            {"hungry", p.hunger >= 180}, {"thirsty", p.thirst >= 180}, {"toilet", p.toilet >= 180},
            {"sick", p.nausea >= 180},   {"tired", p.energy < 60},     {"lost", p.lost != 0},
            {"broke", broke}};
        for (const auto& [need, has] : needs)
            if (has)
                ++m_needs[need];
        for (const auto& older : p.olderThoughts)
            if (older[0] != kThoughtNone && older[0] != kThoughtGoHome && older[0] != kThoughtNoMoney)
                ++m_thoughts[older[0]];
    }

    std::vector<Seen> m_seen = std::vector<Seen>(kEntityPoolSize);
    std::vector<uint16_t> m_live;
    uint32_t m_frame = 1;
    std::deque<int> m_counts;
    int m_fallFrom = 0, m_fallTo = 0;
    long m_visit = 0, m_rides = 0;
    long m_paid[4] = {};
    int m_arrived = 0, m_turnedAway = 0, m_wentHome = 0, m_vanished = 0, m_setOut = 0;
    std::map<std::string, int> m_why, m_needs;
    std::map<int, int> m_thoughts;
};

// The research list's first items still to come (rides by their object
// names, scenery groups as "scenery") and the count invented so far.
void PrintResearch()
{
    if (std::getenv("PARKYEARS_WATCH") == nullptr)
        return;
    int invented = 0;
    bool past = false;
    std::string next;
    int shown = 0;
    for (const ResearchItem& entry : g_ParkState.park.researchList) {
        if (entry.item == kResearchMarkerResearch || entry.item == kResearchMarkerEnd)
            break;
        if (entry.item == kResearchMarkerInvented) {
            past = true;
            continue;
        }
        if (!past) {
            ++invented;
            continue;
        }
        if (shown++ >= 6)
            continue;
        if (entry.item >= 0 && (entry.item & kResearchItemRide) != 0) {
            const ObjectHeader& header = g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + (entry.item & 0xFF)].header;
            std::string name(header.name, sizeof header.name);
            next += " " + name.substr(0, name.find_last_not_of(' ') + 1);
        } else {
            next += " scenery";
        }
    }
    std::printf("  research: %d invented, funding %d, next:%s\n", invented, g_ParkState.researchFundingLevel, next.c_str());
}

// Saves the park as a player's saved game and continues it from the file,
// as the front end does; false when either fails.
bool SaveAndReload()
{
    int progress = 0, failure = 0;
    if (ParkFileSaveGameBegin("reload.sv6", CoreFolderDocuments) != 1)
        return false;
    while (ParkFileSaveGameStep(&progress, &failure) == 0 && failure == 0) {
    }
    if (failure != 0)
        return false;
    BeforeLoadSavedPark();
    if (ParkFileLoadGameBegin("reload.sv6", CoreFolderDocuments) != 1 || ParkFileRunSteps(ParkFileLoadGameStep) != 1)
        return false;
    SavedParkContinue();
    return true;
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
        const bool idle = std::getenv("PARKYEARS_IDLE") != nullptr;
        if (idle)
            GameCommandExecute(kCommandParkSetOption, 0, 0, kCommandFlagApply, 0, kParkOptionOpen, 0, 0);
        else
            player.FirstBuild();
        PrintRow(argv[i], player.Figures(), player.LastRefusal());
        GuestWatch watch;
        const bool watching = std::getenv("PARKYEARS_WATCH") != nullptr;
        const char* reload = std::getenv("PARKYEARS_RELOAD");
        const int reloadEvery = reload != nullptr ? std::max(1, std::atoi(reload)) : 0;
        for (int month = 1; month <= years * kMonthsPerYear; ++month) {
            if (idle)
                player.SetCareless(true);
            player.PlayMonth([&] {
                if (watching)
                    watch.Frame();
            });
            if (reloadEvery > 0 && month % reloadEvery == 0 && !SaveAndReload())
                std::fprintf(stderr, "parkyears: %s does not save and load again\n", argv[i]);
            if (month % step == 0)
            {
                PrintRow(argv[i], player.Figures(), player.LastRefusal());
                if (watching)
                    watch.Print();
                PrintResearch();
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
