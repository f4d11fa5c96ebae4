// The game service of a Linux machine: Linux has none, so this small local
// one stands in. Its one player is the person at the machine (the user name,
// the device id); achievements and scores live in its store file,
// "gameservice.txt" in the documents folder. Like a networked service it
// answers every request on a later update, in the order asked; tests make
// requests of a kind fail.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ServiceAchievement {
    std::string identifier;
    double percentComplete = 0.0;          // 0 to 100
    bool completed = false;
};

struct ServiceAchievementDescription {
    std::string identifier;
    std::string title;
};

struct ServiceScore {
    std::string playerID;
    std::string alias;
    int64_t value = 0;
};

enum class GameServiceRequest : int {
    Authenticate,
    ResetAchievements,
    LoadAchievements,
    LoadDescriptions,
    LoadLeaderboards,
    LoadScores,
    ReportAchievement,
    ReportScore,
    Count,
};

// What the store file holds: every player's achievements and every board's scores.
struct GameServiceStore {
    struct Achievement {
        std::string playerID;
        std::string identifier;
        double percentComplete = 0.0;
    };
    struct Score {
        std::string leaderboard;
        std::string playerID;
        int64_t value = 0;
        std::string alias;
    };
    std::vector<Achievement> achievements;
    std::vector<Score> scores;
};

// Reads a store file's text; bad lines are skipped, and the count of them
// returned (0 for a clean file). Writing gives the text back.
int GameServiceStoreParse(const std::string& text, GameServiceStore& store);
std::string GameServiceStoreText(const GameServiceStore& store);

// The errors a request may end with (0: success).
constexpr int kGameServiceErrorFailed = 1;      // not signed in, or a failure a test injected
constexpr int kGameServiceErrorBadName = 2;     // an identifier or board name the store cannot hold
constexpr int kGameServiceErrorNotStored = 3;   // the store file could not be written: nothing changed

class LinuxGameService {
public:
    using Done = std::function<void(int error)>;     // error 0: success
    // storePath: the store file; empty keeps everything in memory.
    LinuxGameService(std::string storePath, std::string playerID, std::string alias);

    const std::string& GetPlayerID() const { return m_sPlayerID; }
    const std::string& GetAlias() const { return m_sAlias; }
    bool IsAuthenticated() const { return m_bAuthenticated; }

    void SetDescriptions(std::vector<ServiceAchievementDescription> descriptions) { m_Descriptions = std::move(descriptions); }
    void SetLeaderboards(std::vector<std::string> leaderboards) { m_Leaderboards = std::move(leaderboards); }

    void Authenticate(Done done);
    void ResetAchievements(Done done);
    void LoadAchievements(std::function<void(int, const std::vector<ServiceAchievement>&)> done);
    void LoadDescriptions(std::function<void(int, const std::vector<ServiceAchievementDescription>&)> done);
    void LoadLeaderboards(std::function<void(int, const std::vector<std::string>&)> done);
    void LoadScores(const std::string& leaderboard, std::function<void(int, const std::vector<ServiceScore>&)> done);
    void ReportAchievement(const std::string& identifier, double percent, Done done);
    void ReportScore(const std::string& leaderboard, int64_t value, Done done);

    // Answers the requests made before this call, in order.
    void Update();
    int GetPendingCount() const { return static_cast<int>(m_Pending.size()); }

    // The next count requests of that kind fail with the error.
    void InjectFailures(GameServiceRequest kind, int count, int error = kGameServiceErrorFailed);
    const GameServiceStore& GetStore() const { return m_Store; }

private:
    struct Pending {
        GameServiceRequest kind;
        std::function<void(int)> run;      // given 0 or the injected error
    };
    void Ask(GameServiceRequest kind, std::function<void(int)> run);
    // Applies a change to the store and writes the file; when the file
    // cannot be written the store is as before and the request fails.
    int Change(const std::function<void(GameServiceStore&)>& change);

    std::string m_sStorePath;
    std::string m_sPlayerID;
    std::string m_sAlias;
    bool m_bAuthenticated = false;
    GameServiceStore m_Store;
    std::vector<ServiceAchievementDescription> m_Descriptions;
    std::vector<std::string> m_Leaderboards;
    std::vector<Pending> m_Pending;
    std::array<int, static_cast<size_t>(GameServiceRequest::Count)> m_aFailures{};
    std::array<int, static_cast<size_t>(GameServiceRequest::Count)> m_aFailureError{};
};
