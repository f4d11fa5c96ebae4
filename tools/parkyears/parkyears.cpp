// Plays campaign parks for years, headless, with the steady player of
// park_player.h and prints their figures every half year as tab-separated
// rows: "parkyears DATA_FOLDER YEARS PARK..." (a park by its file name,
// "Name.sea" or "Name.sc6").
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/park/date.h"
#include "tools/parkyears/park_player.h"
#include "tools/tool_core.h"

namespace {

constexpr int kHalfYear = kMonthsPerYear / 2;

void PrintRow(const char* park, const ParkPlayerFigures& f, const std::string& refusal)
{
    std::printf("%s\t%d\t%d\t%d\t%.0f\t%.0f\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%d/%d\t%d/%d\t%s\t%s\n",
                park, f.month, f.guests, f.rating, f.cash, f.loan, f.ridesOpen, f.ridesBroken, f.stalls, f.litter,
                f.oldLitter, f.happyPercent, f.lost, f.arrivalChance, f.suggestedMaximum, f.heading, f.entryFee,
                f.valueSum, f.penalty, f.awardsGood, f.awardsBad, f.handymen, f.mechanics,
                f.objectiveStatus == INT32_MIN ? "going" : f.objectiveStatus == INT32_MIN + 1 ? "failed" : "met",
                refusal.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: parkyears DATA_FOLDER YEARS PARK...\n");
        return 2;
    }
    const int years = std::atoi(argv[2]);
    const std::filesystem::path work = std::filesystem::temp_directory_path() /
                                       ("parkyears-" + std::to_string(::getpid()));
    ToolCore core(argv[1], "parkyears", work);
    std::string error;
    if (!core.Start(&error)) {
        std::fprintf(stderr, "parkyears: %s\n", error.c_str());
        return 1;
    }
    std::printf("park\tmonth\tguests\trating\tcash\tloan\trides\tbroken\tstalls\tlitter\toldlitter\thappy%%\tlost\t"
                "arrival\tcapacity\theading\tfee\tvaluesum\tpenalty\tawards+/-\thandy/mech\tobjective\trefusal\n");
    for (int i = 3; i < argc; ++i) {
        if (!ParkPlayer::Start(argv[i])) {
            std::fprintf(stderr, "parkyears: %s does not load\n", argv[i]);
            continue;
        }
        ParkPlayer player;
        player.FirstBuild();
        PrintRow(argv[i], player.Figures(), player.LastRefusal());
        for (int month = 1; month <= years * kMonthsPerYear; ++month) {
            player.PlayMonth();
            if (month % kHalfYear == 0)
                PrintRow(argv[i], player.Figures(), player.LastRefusal());
        }
        std::fflush(stdout);
    }
    std::filesystem::remove_all(work);
    return 0;
}
