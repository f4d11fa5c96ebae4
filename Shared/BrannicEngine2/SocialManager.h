// The engine's social service: the game's achievements and leaderboards, their
// unlocks and top-ten tables, events through one callback, and a local file
// per player ("SocialData_<id>.sav" in the documents folder: XML, scrambled).
// A platform derives from it to mirror unlocks and scores to its game service
// and to supply the player, the log-in and the service's views.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/BEServiceEvents.h"

constexpr int kSocialTextSize = 64;        // keys, identifiers, names, ids, event texts: 63 characters
constexpr int kSocialText2Size = 128;
constexpr int kSocialPlatformSlots = 5;
constexpr int kSocialPlatformSlot = 1;     // this platform's game-service identifier
constexpr int kSocialScoreEntries = 10;

// Copies text into a field of size bytes, cut to size - 1 characters.
void SocialCopyText(char* field, int size, const char* text);

struct SocialAchievementData {
    int32_t index = -1;
    char key[kSocialTextSize] = {};
    char platformIds[kSocialPlatformSlots][kSocialTextSize] = {};
    char text1[kSocialTextSize] = {};
    char text2[kSocialText2Size] = {};
    int32_t value = 0;
    bool unlocked = false;
    float percentage = 0.0f;               // 0 to 100
};

struct SocialScoreEntry {
    bool empty = true;
    int64_t score = 0;
    char playerName[kSocialTextSize] = {};
    char playerID[kSocialTextSize] = {};
};

struct SocialLeaderboardData {
    int32_t index = -1;
    char key[kSocialTextSize] = {};
    char platformIds[kSocialPlatformSlots][kSocialTextSize] = {};
    char text1[kSocialTextSize] = {};
    int32_t sortOrder = 0;                 // 0 higher is better, 1 lower is better, other: nothing placed
    SocialScoreEntry entries[kSocialScoreEntries];
};

enum SocialEventType : int32_t {
    SocialEvent_Error = 1,
    SocialEvent_LogInResult = 2,
    SocialEvent_DashboardOpening = 4,
    SocialEvent_DashboardOpened = 5,
    SocialEvent_DashboardClosing = 6,
    SocialEvent_DashboardClosed = 7,
    SocialEvent_AchievementsDownloaded = 8,
    SocialEvent_LeaderboardsDownloaded = 9,
    SocialEvent_AchievementUnlocked = 10,
    SocialEvent_AchievementReported = 11,
    SocialEvent_ScoreSubmitted = 12,
    SocialEvent_ScoreReported = 13,
    SocialEvent_PostDone = 14,
    SocialEvent_PostCancelled = 15,
};

// Error codes of SocialEvent_Error, each with its text (SocialErrorText).
enum SocialErrorCode : int32_t {
    SocialError_LogIn = 3,
    SocialError_NoAchievement = 4,
    SocialError_NoLeaderboard = 5,
    SocialError_UnlockOnline = 6,
    SocialError_SubmitOnline = 7,
    SocialError_DownloadAchievements = 8,
    SocialError_DownloadLeaderboards = 9,
};
const char* SocialErrorText(int code);     // "" for a code without one

struct SocialEvent {
    int32_t type = 0;
    int32_t code = 0;
    char text[kSocialTextSize] = {};
    int32_t achievementIndex = -1;
    int32_t leaderboardIndex = -1;
};

class SocialManager;
struct SocialCallbackInfo {
    void* callbackContext;
    SocialManager* sender;
    const SocialEvent* event;              // valid only during the call
};
using SocialCallback = void (*)(SocialCallbackInfo* info);

class SocialManager {
public:
    SocialManager() = default;
    virtual ~SocialManager();
    SocialManager(const SocialManager&) = delete;
    SocialManager& operator=(const SocialManager&) = delete;

    void SetCallback(SocialCallback callback, void* context);

    virtual bool UnlockAchievement(int index, bool showNotification, float percentage);
    virtual bool IsAchievementUnlocked(int index);
    virtual void ResetAchievements();
    virtual int SubmitScore(int index, int64_t score);  // the place 0-9, or -1
    virtual int64_t GetBestScore(int index);            // -1 for none
    virtual void ResetLeaderboards();
    virtual void Reserved8() {}
    virtual void LogIn() {}
    virtual void LogOut() {}
    virtual bool IsLoggedIn() { return false; }
    virtual std::string GetUserID() { return std::string(); }
    virtual std::string GetUserName() { return std::string(); }
    virtual void SyncWithGameService() {}
    virtual bool IsDashboardLaunched() { return false; }
    virtual void LaunchDashboard() {}
    virtual void LaunchLeaderboard(int /*index*/) {}
    virtual void LaunchAchievements() {}
    virtual bool IsAvailable(int /*service*/) { return false; }
    virtual bool Reserved20() { return false; }
    virtual bool CanPost(int /*service*/) { return false; }
    virtual bool IsPostServiceLoggedIn(int /*service*/) { return false; }
    virtual void Post(int /*service*/, const char* /*text*/, const char* /*imagePath*/, const char* /*url*/) {}
    virtual void OnAchievementReported(int index, bool success);
    virtual void OnScoreReported(int index, bool success);
    virtual void Update(float /*dt*/) {}
    virtual void SendEvent(const SocialEvent& event);
    virtual void ReportError(SocialEvent& event, int code, const char* text);
    // Closes the dashboard a launch opened (the achievements' shortcut shows and hides it).
    virtual void CloseDashboard() {}

    // Definitions: identifier 1 goes to platform slot 1, 2 to slot 3, 3 to
    // slot 2, 4 to slot 4; null identifiers stay empty.
    void AddAchievementDefinition(int index, const char* key, const char* id1, const char* id2, const char* id3,
                                  const char* id4);
    void AddAchievement(const SocialAchievementData& achievement);
    void AddLeaderboardDefinition(int index, const char* key, const char* id1, const char* id2, const char* id3,
                                  const char* id4);
    void AddLeaderboard(const SocialLeaderboardData& leaderboard);

    // The first record one of whose identifiers is the text (or reads as the
    // number); -1 when none. An empty or non-numeric identifier matches nothing.
    int FindAchievementByName(const char* name) const;
    int FindAchievementByID(int number) const;
    int FindLeaderboardByName(const char* name) const;
    int FindLeaderboardByID(int number) const;

    // Places a score into a table: the place 0-9, or -1 (the table unchanged).
    static int InsertScore(SocialLeaderboardData& leaderboard, int64_t score, const char* name, const char* id);

    // The local file. SaveToFile is false when nothing could be written (the
    // old file then stays); LoadFromFile merges what the file holds.
    bool SaveToFile();
    void LoadFromFile();
    std::string GetFilePath();             // the ".sav" path of the current player

    SocialAchievementData* FindAchievement(int index);
    SocialLeaderboardData* FindLeaderboard(int index);
    const std::vector<SocialAchievementData>& GetAchievements() const { return m_Achievements; }
    const std::vector<SocialLeaderboardData>& GetLeaderboards() const { return m_Leaderboards; }

    // The XML text of the records, and reading one back (false with a logged
    // reason when it is not a social file). Public for the file's fuzz target.
    std::string BuildDocument();
    bool ReadDocument(const char* text, const char* path);

protected:
    static SocialEvent NewEvent(int type);

private:
    BEServiceCallback<SocialCallbackInfo, SocialManager, SocialEvent> m_Callback;
    std::vector<SocialAchievementData> m_Achievements;
    std::vector<SocialLeaderboardData> m_Leaderboards;
};

// The scrambling of the stored file: even and odd positions each shifted by
// their own offset (core/constants.h).
void SocialScramble(std::string& bytes);
void SocialUnscramble(std::string& bytes);
// Whether the text is whole UTF-8 sequences.
bool SocialIsUtf8(const char* text);
// RFC 4648 Base64 in its URL-safe alphabet ("-" and "_"), "=" padded.
std::string SocialBase64(const std::string& bytes);
