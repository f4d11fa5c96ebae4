// The platform's service objects the engine forwards to: social (game
// service), cloud documents, usage metrics, comms and news. The platform
// creates and deletes them; the engine only holds the pointers and gives
// each missing one a neutral answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DataSound;

// An event of the social (game) service, handed to the social handler.
struct SocialEvent {
    int32_t kind;          // 1 error
    int32_t code;
    std::string text;
};

// An event of the cloud document store, handed to the cloud handler.
struct CloudEvent {
    int32_t kind;          // 1 error, 2 no files, 3 and 12 loaded, 4 and 14 saved, 5 all loaded, 7 and 15 conflict added
    int32_t errorKind;     // with kind 1: 1 loading, 2 saving, 3 not configured, 4 no network, 5 sign-in failed
    std::string path;      // the local file concerned
    std::vector<std::string> versions; // a conflict's versions (their file paths)
};

// Events of the social and cloud services come back through these.
using BESocialEventCallback = void (*)(void* context, const SocialEvent* event);
using BECloudEventCallback = void (*)(void* context, const CloudEvent* event);

struct BEAchievement {
    int32_t index = -1;
    std::string name;
    std::string platformIDs[5];
};

struct BELeaderboard {
    int32_t index = -1;
    std::string name;
    std::string platformIDs[5];
};

class SocialManager {
public:
    virtual ~SocialManager() = default;
    virtual void AddAchievementDefinition(int index, const char* const ids[5]) = 0;
    virtual void AddAchievement(const BEAchievement& achievement) = 0;
    virtual void AddLeaderboardDefinition(int index, const char* const ids[5]) = 0;
    virtual void AddLeaderboard(const BELeaderboard& leaderboard) = 0;
    virtual int FindAchievementByName(const char* name) = 0;     // -1 when none
    virtual int FindAchievementByID(int id) = 0;
    virtual int FindLeaderboardByName(const char* name) = 0;
    virtual int FindLeaderboardByID(int id) = 0;
    virtual bool UnlockAchievement(int index, bool showNotification, float percent) = 0;
    virtual bool IsAchievementUnlocked(int index) = 0;
    virtual void ResetAchievements() = 0;
    virtual int SubmitScore(int leaderboard, int64_t score) = 0;
    virtual void ResetLeaderboards() = 0;
    virtual void LogIn() = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() = 0;
    virtual std::string GetUserID() = 0;
    virtual std::string GetUserName() = 0;
    virtual bool IsDashboardLaunched() = 0;
    virtual void LaunchDashboard() = 0;
    virtual void LaunchLeaderboard(int index) = 0;
    virtual void LaunchAchievements() = 0;
    virtual bool CanPost(int service) = 0;
    virtual bool IsPostServiceLoggedIn(int service) = 0;
    virtual bool Post(int service, const char* text, const char* imagePath, const char* link) = 0;
    virtual bool IsAvailable(int service) = 0;
    virtual void Update(float dt) = 0;
};

class CloudManager {
public:
    virtual ~CloudManager() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() = 0;
    virtual void Call6() = 0;
    virtual std::string GetPathForFile(const char* fileName) = 0;
    virtual void LoadFiles(void* files) = 0;
    virtual void SaveFiles(void* files) = 0;
    virtual bool CopyFile(const char* file, const char* sourcePath) = 0;
    virtual void Call10() = 0;
    virtual void Call11(void* argument) = 0;
    virtual void ResolveConflicts(void* conflicts) = 0;
    virtual void Update(float dt) = 0;
};

class MetricsManager {
public:
    virtual ~MetricsManager() = default;
    virtual void Start() = 0;
    virtual void LogEvent(const char* event) = 0;
    virtual void LogEventWithParameter(const char* event, const char* key, const char* value) = 0;
    virtual void LogEventWithParameters(const char* event, void* parameters) = 0;
    virtual void LogTimedEvent(const char* event) = 0;
    virtual void EndTimedEvent(const char* event) = 0;
};

class Comms {
public:
    virtual ~Comms() = default;
    virtual void* Call2(void* argument) = 0;
    virtual int Call3(void* argument) = 0;
    virtual int Call4(void* argument) = 0;
};

class NewsManager {
public:
    virtual ~NewsManager() = default;
    virtual int Call(int operation, void* argument) = 0;     // operations 2 to 8
};

// One playing sound effect of a DataSound; the platform's audio makes them.
class SoundObject {
public:
    virtual ~SoundObject() = default;
    virtual bool Init(DataSound* sound) = 0;
};
