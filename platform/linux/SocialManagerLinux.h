// The social service on Linux: the engine's social manager over the local
// game service (LinuxGameService) through SocialGCHandlerLinux, which signs
// the player in, queues achievement and score reports and sends them one at a
// time with bounded retries, downloads what the service holds, brings the
// local records and the service into line once per log-in, and shows the
// service's one view and its banners through a GameServiceView.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/SocialManager.h"
#include "platform/linux/LinuxGameService.h"

// One line of the game service's overlay: an achievement with its progress,
// or a player's score.
struct GameServiceRow {
    std::string name;
    bool complete = false;
    float percentage = 0.0f;
    bool isScore = false;
    int64_t score = 0;
};

enum GameServiceViewKind : int { kGameServiceDashboard = 1, kGameServiceLeaderboard = 2, kGameServiceAchievements = 3 };

// Where the game service shows itself: one overlay for its three views,
// closed by its button, and banners. The window's is the HUD's
// (LinuxHudServiceView).
class GameServiceView {
public:
    virtual ~GameServiceView() = default;
    // Shows the overlay; false when it cannot.
    virtual bool Show(int kind, const std::vector<GameServiceRow>& rows) = 0;
    virtual bool IsShowing() = 0;
    virtual void Dismiss() = 0;
    virtual void Banner(const std::string& title, const std::string& message) = 0;
};

struct SocialGCAchievementData {
    int ID = -1;
    std::string GCID;
    float percentage = 0.0f;
    bool showNotification = true;
};

struct SocialGCScoreData {
    int ID = -1;
    std::string GCID;
    int64_t score = 0;
};

class SocialManagerLinux;

class SocialGCHandlerLinux {
public:
    // service: the game service (null: there is none); view: where it shows (may be null).
    SocialGCHandlerLinux(LinuxGameService* service, GameServiceView* view);

    void setSocialManager(SocialManagerLinux* manager) { _socialManagerLinux = manager; }
    void setView(GameServiceView* view) { m_pView = view; }

    bool isGameCenterAPIAvailable();
    bool isLoggedIn() const;
    void logIn();
    void authenticateLocalPlayer();
    void checkLocalPlayer();
    void downloadAchievements();
    void downloadLeaderboards();
    void eraseAllAchievements();
    void unlockAchievement(int index, const char* GCID, float percentage, bool showNotification);
    void submitScore(int index, const char* GCID, int64_t score);
    ServiceAchievement& getAchievementForIdentifier(const std::string& identifier);
    const ServiceAchievementDescription* getAchievementDescriptionForIdentifier(const std::string& identifier) const;
    bool isAchievementUnlocked(const std::string& identifier) const;
    int64_t getHighestPlayerScore(const std::string& leaderboard) const;
    std::string getUserID() const;
    std::string getUserName() const;
    void showNotification(const std::string& title, const std::string& message);
    void launchDashboard();
    void launchLeaderboardDashboard(const char* identifier);
    void launchAchievementDashboard();
    bool isDashboardLaunched() const { return dashboardLaunched; }
    void gameCenterViewControllerDidFinish();
    void leaderboardViewControllerDidFinish();
    void achievementViewControllerDidFinish();
    void closeDashboard();   // the shown view closes as by its own button
    bool canSupportPostService(int service) const;
    bool isPostServiceLoggedIn(int service) const;
    void postToWall(int service, const char* text, const char* imagePath, const char* url);
    void update();

    // For tests and the view: what is queued and downloaded.
    const std::vector<SocialGCAchievementData>& GetAchievementQueue() const { return achievementQueue; }
    const std::vector<SocialGCScoreData>& GetScoreQueue() const { return scoreQueue; }

private:
    void updateAchievements();
    void updateLeaderboards();
    void nextScoreDownload();
    bool ShowView(int kind, const std::vector<GameServiceRow>& rows, const char* logLine);
    void CloseView(const char* logLine);
    std::vector<GameServiceRow> AchievementRows() const;
    std::vector<GameServiceRow> ScoreRows(const std::string& leaderboard) const;

    SocialManagerLinux* _socialManagerLinux = nullptr;
    LinuxGameService* m_pService;
    GameServiceView* m_pView;
    bool GCExist = false;
    std::map<std::string, ServiceAchievement> achievementsDictionary;
    std::map<std::string, ServiceAchievementDescription> achievementInfoDictionary;
    std::vector<std::string> leaderboardsArray;
    std::map<std::string, std::vector<ServiceScore>> scoresArrayDictionary;
    int achEraseState = 0, achEraseAttemptCount = 0;
    int achDownloadState = 0, achDownloadAttemptCount = 0;
    int achInfoDownloadState = 0, achInfoDownloadAttemptCount = 0;
    int leadDownloadState = 0, leadDownloadAttemptCount = 0;
    int scoreDownloadState = 0, scoreDownloadAttemptCount = 0;
    int scoreDownloadLeaderboardIndex = 0;
    bool isUploadingAchievement = false;
    int achievementUploadAttemptCount = 0;
    std::vector<SocialGCAchievementData> achievementQueue;
    bool isUploadingScore = false;
    int scoreUploadAttemptCount = 0;
    std::vector<SocialGCScoreData> scoreQueue;
    bool dashboardLaunched = false;
    bool canSyncData = false;
    int m_iShownView = 0;                  // a GameServiceViewKind while one is shown
    std::string m_sShownLeaderboard;
};

class SocialManagerLinux : public SocialManager {
public:
    SocialManagerLinux(LinuxGameService* service, GameServiceView* view);
    ~SocialManagerLinux() override;

    SocialGCHandlerLinux* GetHandler() { return handler.get(); }

    bool UnlockAchievement(int index, bool showNotification, float percentage) override;
    void ResetAchievements() override;
    int SubmitScore(int index, int64_t score) override;
    void LogIn() override;
    void LogOut() override;
    bool IsLoggedIn() override;
    std::string GetUserID() override;
    std::string GetUserName() override;
    void SyncWithGameService() override;
    bool IsDashboardLaunched() override;
    void LaunchDashboard() override;
    void LaunchLeaderboard(int index) override;
    void LaunchAchievements() override;
    void CloseDashboard() override;
    bool IsAvailable(int service) override;
    bool Reserved20() override { return true; }
    bool CanPost(int service) override;
    bool IsPostServiceLoggedIn(int service) override;
    void Post(int service, const char* text, const char* imagePath, const char* url) override;
    void Update(float dt) override;

    void OnLogInResult(bool success);
    void OnDashboardOpening();
    void OnDashboardOpened();
    void OnDashboardClosing();
    void OnDashboardClosed();
    void OnAchievementsDownloaded(bool success);
    void OnLeaderboardsDownloaded(bool success);
    void OnPostFinished(bool done);

private:
    std::unique_ptr<SocialGCHandlerLinux> handler;
};

// The service identifiers' titles, as the local service describes them.
std::vector<ServiceAchievementDescription> LinuxGameServiceDescriptions();
// The player's alias without the characters a name may not hold.
std::string SocialCleanAlias(const std::string& alias);
