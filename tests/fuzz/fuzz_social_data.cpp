// Feeds arbitrary XML to the reader of the local social file (scrambled into
// "SocialData.sav" first, as the file is stored). Whatever it reads, the
// records stay in range, an unlock is complete, the tables keep their order,
// and what is saved then reads back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "Shared/BrannicEngine2/SocialManager.h"
#include "fuzz_env.h"

namespace {
// Gives both managers of a run the same achievements and leaderboards in the same order, which
// lets Same pair their records by index alone.
void Define(SocialManager& social)
{
    social.AddAchievementDefinition(0, "CompleteGraphite", "qztc_complete_graphite", "", "", "");
    social.AddAchievementDefinition(1, "CompleteEmerald", "qztc_complete_emerald", "", "", "");
    social.AddLeaderboardDefinition(0, "BestPark", "qztc_best_park", "", "", "");
    social.AddLeaderboardDefinition(1, "Fastest", "qztc_fastest", "", "", "");
    // A nonzero sortOrder makes Check expect rising scores on this board, where a board with 0
    // must fall.
    social.FindLeaderboard(1)->sortOrder = 1;
}

void Check(SocialManager& social)
{
    for (const SocialAchievementData& record : social.GetAchievements()) {
        // NaN needs its own test, since it compares false against both bounds and would pass as in
        // range.
        if (std::isnan(record.percentage) || record.percentage < 0.0f || record.percentage > 100.0f)
            std::abort();
        // The rule runs one way: a record at 100 that is still locked passes.
        if (record.unlocked && record.percentage != 100.0f)
            std::abort();
    }
    for (const SocialLeaderboardData& board : social.GetLeaderboards()) {
        bool seenEmpty = false;
        for (int i = 0; i < kSocialScoreEntries; ++i) {
            const SocialScoreEntry& entry = board.entries[i];
            if (entry.empty) {
                seenEmpty = true;
                continue;
            }
            // Past this test no free place came earlier, so entries[i - 1] below holds a real
            // score.
            if (seenEmpty || std::strlen(entry.playerName) >= kSocialTextSize)
                std::abort();   // scores are placed before every free place
            if (i > 0) {
                const int64_t before = board.entries[i - 1].score;
                // Equal neighbours pass in both orders. With sortOrder 0, 70 after 50 aborts; with
                // sortOrder 1 it passes, and 50 after 70 aborts.
                if (board.sortOrder == 0 ? entry.score > before : entry.score < before)
                    std::abort();
            }
        }
    }
}

// Walks the sizes of a and indexes b with them, so b must hold at least as many records. Player
// names are not compared.
bool Same(SocialManager& a, SocialManager& b)
{
    for (size_t i = 0; i < a.GetAchievements().size(); ++i) {
        const SocialAchievementData& x = a.GetAchievements()[i];
        const SocialAchievementData& y = b.GetAchievements()[i];
        if (x.unlocked != y.unlocked || std::fabs(x.percentage - y.percentage) > 1e-4f)
            return false;
    }
    for (size_t i = 0; i < a.GetLeaderboards().size(); ++i)
        for (int e = 0; e < kSocialScoreEntries; ++e) {
            const SocialScoreEntry& x = a.GetLeaderboards()[i].entries[e];
            const SocialScoreEntry& y = b.GetLeaderboards()[i].entries[e];
            // The score of a free place is ignored; only its being free has to match.
            if (x.empty != y.empty || (!x.empty && x.score != y.score))
                return false;
        }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path s_Docs = FuzzCoreSetUp("social-data").docs;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    SocialScramble(bytes);
    FuzzWriteFile(s_Docs / "SocialData.sav", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());

    SocialManager social;
    Define(social);
    social.LoadFromFile();
    Check(social);
    if (!social.SaveToFile())
        std::abort();
    // A fresh manager holds nothing of the first one's memory, so what Same finds equal must have
    // come through the file.
    SocialManager again;
    Define(again);
    again.LoadFromFile();
    if (!Same(social, again))
        std::abort();
    return 0;
}
