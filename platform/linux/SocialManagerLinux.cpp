// The social service on Linux over the local game service.
//
//   SocialManagerLinux     the engine's operations and the events
//   SocialGCHandlerLinux   log-in, queues, downloads, sync, the view
//
// Every background step runs while its attempt count is at most 2, so each
// download, erase or upload is tried at most three times.
#include "platform/linux/SocialManagerLinux.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"

namespace {
// Connects the engine's achievements, leaderboards and dashboard to a local game service through
// states stepped by update. Calls on the manager mostly set a state or queue a report in the
// handler; update then starts the service call, and its callback moves the state on, stores the
// result and tells the manager, which sends the engine's events. A successful log-in asks for the
// downloads, and once these are done the local records and the service's are merged one time. The
// handler's steps need GCExist, which isGameCenterAPIAvailable sets. A failed download or erase
// goes back to its asked state for a later update.
constexpr int kAttemptsMax = 2;
// Download states: the achievements' own numbers, then the others'.
constexpr int kAchAsked = 4, kAchRunning = 5, kAchDone = 6;
// eraseAllAchievements also uses 0, which matches none of these states: such a step neither starts
// nor counts as done.
constexpr int kAsked = 1, kRunning = 2, kDone = 3;
constexpr int kServiceLocalGame = 1;

struct DescriptionRow {
    const char* identifier;
    const char* title;
};
// The local service's own descriptions of the game's achievements.
constexpr DescriptionRow kDescriptions[] = {
    {"qztc_complete_graphite", "Graphite Parks Complete"},
    {"qztc_complete_emerald", "Emerald Parks Complete"},
    {"qztc_complete_ruby", "Ruby Parks Complete"},
    {"qztc_complete_sapphire", "Sapphire Parks Complete"},
    {"qztc_complete_amethyst", "Amethyst Parks Complete"},
    {"qztc_complete_coral", "Coral Parks Complete"},
    {"qztc_complete_ivory", "Ivory Parks Complete"},
    {"qztc_complete_bronze", "Bronze Parks Complete"},
    {"qztc_complete_silver", "Silver Parks Complete"},
    {"qztc_complete_gold", "Gold Parks Complete"},
    {"qztc_complete_bonus", "Bonus Parks Complete"},
};

// Brings a percentage into 0 to 100, so 150 becomes 100 and -5 becomes 0. NaN is caught first,
// because std::clamp would return it unchanged: its comparisons with NaN are all false.
float ClampPercentage(float percentage)
{
    if (std::isnan(percentage))
        return 0.0f;
    return std::clamp(percentage, 0.0f, 100.0f);
}

// The report that went up leaves its queue, the newest such one, even when
// a newer report came in while it was on its way.
template <typename Report, typename SameValue>
void EraseSent(std::vector<Report>& queue, const Report& sent, SameValue sameValue)
{
    // Counts down from the newest entry; the test runs before the decrement, so the unsigned index
    // ends cleanly at 0 and an empty queue is skipped. If 40 was sent and 60 was queued meanwhile,
    // the 60 does not match and stays for the next upload.
    for (size_t i = queue.size(); i-- > 0;)
        if (queue[i].ID == sent.ID && queue[i].GCID == sent.GCID && sameValue(queue[i], sent)) {
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// The cast matters where char is signed: a byte such as 0xE2 would be negative there and pass as
// below 0x80. An empty text counts as ASCII.
bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
} // namespace

std::vector<ServiceAchievementDescription> LinuxGameServiceDescriptions()
{
    std::vector<ServiceAchievementDescription> list;
    for (const DescriptionRow& row : kDescriptions)
        list.push_back({row.identifier, row.title});
    return list;
}

// Removes quotes, brackets and punctuation from a player's alias, so "Al (x)!" becomes "Al x".
// Other bytes are copied unchanged, including those of other UTF-8 characters.
std::string SocialCleanAlias(const std::string& alias)
{
    // Whole UTF-8 sequences first: the curly quotes (the right double one stays) and the pound sign.
    static const char* const kSequences[] = {"\xE2\x80\x98", "\xE2\x80\x99", "\xE2\x80\x9C", "\xC2\xA3"};
    static const char kSingles[] = "\\/'\"<>:;()&@!?,.";
    std::string out;
    for (size_t i = 0; i < alias.size();) {
        bool skipped = false;
        for (const char* sequence : kSequences) {
            const size_t length = std::strlen(sequence);
            // Near the end of the alias compare looks at fewer bytes than the sequence has, which
            // is simply a mismatch, so a cut-off sequence is not read past the end.
            if (alias.compare(i, length, sequence) == 0) {
                i += length;
                skipped = true;
                break;
            }
        }
        if (skipped)
            continue;
        // strchr also finds the terminator of the list, so a zero byte inside the alias is dropped
        // too.
        if (std::strchr(kSingles, alias[i]) == nullptr)
            out.push_back(alias[i]);
        ++i;
    }
    return out;
}

// The handler ------------------------------------------------------------------------

SocialGCHandlerLinux::SocialGCHandlerLinux(LinuxGameService* service, GameServiceView* view)
    : m_pService(service), m_pView(view)
{
}

// Besides answering, this sets GCExist, which the other methods test before they work. GCExist is
// set even without a service, so code that uses m_pService still needs its own null check.
bool SocialGCHandlerLinux::isGameCenterAPIAvailable()
{
    GCExist = true;
    return m_pService != nullptr;
}

bool SocialGCHandlerLinux::isLoggedIn() const
{
    return m_pService != nullptr && m_pService->IsAuthenticated();
}

void SocialGCHandlerLinux::logIn()
{
    if (isGameCenterAPIAvailable())
        authenticateLocalPlayer();
}

void SocialGCHandlerLinux::authenticateLocalPlayer()
{
    if (!GCExist || m_pService == nullptr)
        return;
    // The callback holds a bare this, as do the ones in the update steps, so the handler has to
    // outlive the requests it has started.
    m_pService->Authenticate([this](int error) {
        if (error == 0) {
            checkLocalPlayer();
            return;
        }
        DebugLog("SocialGCHandlerLinux: Error authenticating local player. %d", error);
        if (_socialManagerLinux != nullptr)
            _socialManagerLinux->OnLogInResult(false);
    });
}

// Asks the service again whether a player is authenticated, so an answer without an error still
// ends as a failed log-in if none is.
void SocialGCHandlerLinux::checkLocalPlayer()
{
    if (!isLoggedIn()) {
        DebugLog("SocialGCHandlerLinux: Error GC Player not authenticated");
        if (_socialManagerLinux != nullptr)
            _socialManagerLinux->OnLogInResult(false);
        return;
    }
    DebugLog("SocialGCHandlerLinux: GC Player has been authenticated");
    downloadAchievements();
    downloadLeaderboards();
    // Arms the one merge that updateLeaderboards starts when the downloads are done. The result
    // call below loads the local file first, so the merge compares the service with the loaded
    // records.
    canSyncData = true;
    if (_socialManagerLinux != nullptr)
        _socialManagerLinux->OnLogInResult(true);
}

// Only marks the achievements and their descriptions as asked for; updateAchievements does the
// loading. Clearing the counts gives both a full set of attempts again, even after earlier ones
// were used up.
void SocialGCHandlerLinux::downloadAchievements()
{
    if (!GCExist)
        return;
    achDownloadState = kAchAsked;
    achDownloadAttemptCount = 0;
    achInfoDownloadState = kAsked;
    achInfoDownloadAttemptCount = 0;
}

void SocialGCHandlerLinux::downloadLeaderboards()
{
    if (!GCExist)
        return;
    leadDownloadState = kAsked;
    leadDownloadAttemptCount = 0;
}

void SocialGCHandlerLinux::eraseAllAchievements()
{
    if (!GCExist)
        return;
    achEraseState = kAsked;
    achEraseAttemptCount = 0;
    // Holds both downloads back until the erase has succeeded; its callback then asks for them
    // again. Without this a waiting download could fetch the achievements that are about to be
    // erased.
    achDownloadState = 0;
    achInfoDownloadState = 0;
}

// Queues a report for updateAchievements to send. Nothing is queued without a logged-in player or
// an identifier, nor for an achievement the cached list already has as unlocked.
void SocialGCHandlerLinux::unlockAchievement(int index, const char* GCID, float percentage, bool showNotification)
{
    if (!GCExist || !isLoggedIn() || GCID == nullptr)
        return;
    if (isAchievementUnlocked(GCID))
        return;
    achievementQueue.push_back({index, GCID, ClampPercentage(percentage), showNotification});
    // The count belongs to the whole queue, not to one report, so a new report also gives those
    // that had run out of attempts another chance.
    achievementUploadAttemptCount = 0;
}

// Queues the score whether or not it beats an earlier one; no comparison is made here. As with
// achievements, the new entry lets a stalled queue start again.
void SocialGCHandlerLinux::submitScore(int index, const char* GCID, int64_t score)
{
    if (!GCExist || !isLoggedIn() || GCID == nullptr)
        return;
    scoreQueue.push_back({index, GCID, score});
    scoreUploadAttemptCount = 0;
}

// Returns the cached entry and creates it at 0 percent if it is absent, so a caller can write
// progress for an achievement the service has not listed. Use isAchievementUnlocked for a lookup
// that adds nothing.
ServiceAchievement& SocialGCHandlerLinux::getAchievementForIdentifier(const std::string& identifier)
{
    auto found = achievementsDictionary.find(identifier);
    if (found == achievementsDictionary.end())
        found = achievementsDictionary.emplace(identifier, ServiceAchievement{identifier, 0.0, false}).first;
    return found->second;
}

// The pointer leads into the dictionary, and a new description download clears that, so use it at
// once and do not keep it. It is null while the descriptions have not arrived.
const ServiceAchievementDescription* SocialGCHandlerLinux::getAchievementDescriptionForIdentifier(
    const std::string& identifier) const
{
    const auto found = achievementInfoDictionary.find(identifier);
    return found != achievementInfoDictionary.end() ? &found->second : nullptr;
}

// Answers from the cached list, not from the service. Either the completed flag or 100 percent is
// enough, since an upload sets only the percentage in the cache.
bool SocialGCHandlerLinux::isAchievementUnlocked(const std::string& identifier) const
{
    const auto found = achievementsDictionary.find(identifier);
    return found != achievementsDictionary.end() && (found->second.completed || found->second.percentComplete >= 100.0);
}

// Looks for the player's own entry in the downloaded list and returns the first one found. The
// result is -1 when not logged in, when the board has no stored scores or when the player is not
// among them; SyncWithGameService takes a negative value as no score.
int64_t SocialGCHandlerLinux::getHighestPlayerScore(const std::string& leaderboard) const
{
    if (!GCExist || !isLoggedIn())
        return -1;
    const auto found = scoresArrayDictionary.find(leaderboard);
    if (found == scoresArrayDictionary.end())
        return -1;
    for (const ServiceScore& score : found->second)
        if (score.playerID == m_pService->GetPlayerID())
            return score.value;
    return -1;
}

// Gives an empty text both when nobody is logged in and when the identifier has a byte outside
// ASCII.
std::string SocialGCHandlerLinux::getUserID() const
{
    if (!GCExist || !isLoggedIn())
        return std::string();
    const std::string& id = m_pService->GetPlayerID();
    if (!IsAscii(id)) {
        DebugLog("SocialGCHandler: User ID is null!");
        return std::string();
    }
    return id;
}

// Cleans the alias before testing it, so a curly apostrophe that SocialCleanAlias removes does not
// cost the player the name. A letter such as é remains and makes the whole result empty.
std::string SocialGCHandlerLinux::getUserName() const
{
    if (!GCExist || !isLoggedIn())
        return std::string();
    const std::string name = SocialCleanAlias(m_pService->GetAlias());
    if (!IsAscii(name)) {
        DebugLog("SocialGCHandler: User name is null!");
        return std::string();
    }
    return name;
}

void SocialGCHandlerLinux::showNotification(const std::string& title, const std::string& message)
{
    if (m_pView != nullptr)
        m_pView->Banner(title, message);
}

// Views ----------------------------------------------------------------------------------

std::vector<GameServiceRow> SocialGCHandlerLinux::AchievementRows() const
{
    std::vector<GameServiceRow> rows;
    if (_socialManagerLinux == nullptr)
        return rows;
    for (const SocialAchievementData& record : _socialManagerLinux->GetAchievements()) {
        const std::string id = record.platformIds[kSocialPlatformSlot];
        const ServiceAchievementDescription* description = getAchievementDescriptionForIdentifier(id);
        GameServiceRow row;
        // Falls back to the record's key until the descriptions are downloaded, or when the
        // service has none for this identifier.
        row.name = description != nullptr ? description->title : std::string(record.key);
        // Either side is enough to show the achievement as complete, and the row then reads 100
        // even if the local percentage is lower.
        row.complete = record.unlocked || isAchievementUnlocked(id);
        row.percentage = row.complete ? 100.0f : record.percentage;
        rows.push_back(row);
    }
    return rows;
}

std::vector<GameServiceRow> SocialGCHandlerLinux::ScoreRows(const std::string& leaderboard) const
{
    std::vector<GameServiceRow> rows;
    const auto found = scoresArrayDictionary.find(leaderboard);
    // A board that is not downloaded yet and one without scores look the same here, because empty
    // lists are not stored.
    if (found == scoresArrayDictionary.end())
        return rows;
    for (const ServiceScore& score : found->second) {
        GameServiceRow row;
        row.name = score.alias;
        row.isScore = true;
        row.score = score.value;
        rows.push_back(row);
    }
    return rows;
}

// Opens one view at a time: a call while another is up returns false and sends no event. The
// opening event goes out before the view is asked to show, and the opened event follows only if
// the view accepts. The view kind is kept so that closeDashboard can pick the matching finish
// method.
bool SocialGCHandlerLinux::ShowView(int kind, const std::vector<GameServiceRow>& rows, const char* logLine)
{
    if (!GCExist || !isLoggedIn() || m_pView == nullptr || dashboardLaunched)
        return false;
    if (_socialManagerLinux != nullptr)
        _socialManagerLinux->OnDashboardOpening();
    if (!m_pView->Show(kind, rows))
        return false;
    dashboardLaunched = true;
    m_iShownView = kind;
    DebugLog("%s", logLine);
    if (_socialManagerLinux != nullptr)
        _socialManagerLinux->OnDashboardOpened();
    return true;
}

// The common end of the three finish methods. The closing event goes out while dashboardLaunched
// is still true and the closed event after it is cleared, so a listener to the closed event can
// open another view.
void SocialGCHandlerLinux::CloseView(const char* logLine)
{
    if (_socialManagerLinux != nullptr)
        _socialManagerLinux->OnDashboardClosing();
    if (m_pView != nullptr)
        m_pView->Dismiss();
    dashboardLaunched = false;
    m_iShownView = 0;
    DebugLog("%s", logLine);
    if (_socialManagerLinux != nullptr)
        _socialManagerLinux->OnDashboardClosed();
}

void SocialGCHandlerLinux::launchDashboard()
{
    // The combined view shows the achievements and, below them, the first board's scores.
    std::vector<GameServiceRow> rows = AchievementRows();
    if (!leaderboardsArray.empty())
        for (GameServiceRow& row : ScoreRows(leaderboardsArray.front()))
            rows.push_back(row);
    ShowView(kGameServiceDashboard, rows, "SocialGCHandlerLinux: Launched dashboard");
}

void SocialGCHandlerLinux::launchLeaderboardDashboard(const char* identifier)
{
    // A null identifier becomes an empty name; the lookup below then decides the rows by that
    // name.
    m_sShownLeaderboard = identifier != nullptr ? identifier : std::string();
    ShowView(kGameServiceLeaderboard, ScoreRows(m_sShownLeaderboard),
             "SocialGCHandlerLinux: Launched dashboard with leaderboard");
}

void SocialGCHandlerLinux::launchAchievementDashboard()
{
    ShowView(kGameServiceAchievements, AchievementRows(), "SocialGCHandlerLinux: Launched dashboard with achievement");
}

void SocialGCHandlerLinux::gameCenterViewControllerDidFinish()
{
    CloseView("SocialGCHandlerLinux: gameCenterViewControllerDidFinish");
}

void SocialGCHandlerLinux::leaderboardViewControllerDidFinish()
{
    CloseView("SocialGCHandlerLinux: leaderboardViewControllerDidFinish");
}

void SocialGCHandlerLinux::achievementViewControllerDidFinish()
{
    CloseView("SocialGCHandlerLinux: achievementViewControllerDidFinish");
}

void SocialGCHandlerLinux::closeDashboard()
{
    // Makes a second call harmless, so the closing and closed events are sent once for each opened
    // view.
    if (!dashboardLaunched)
        return;
    if (m_iShownView == kGameServiceLeaderboard)
        leaderboardViewControllerDidFinish();
    else if (m_iShownView == kGameServiceAchievements)
        achievementViewControllerDidFinish();
    else
        gameCenterViewControllerDidFinish();
}

// Posting: Linux has no system service that composes a post, and no accounts.
bool SocialGCHandlerLinux::canSupportPostService(int /*service*/) const
{
    return false;
}

bool SocialGCHandlerLinux::isPostServiceLoggedIn(int service) const
{
    if (!canSupportPostService(service)) {
        DebugLog("SocialGCHandlerLinux: Doesn't support post service %d!", service);
        return false;
    }
    return false;
}

// The support test is false for every service number, so a request ends as a log line and no post
// event is sent.
void SocialGCHandlerLinux::postToWall(int service, const char* /*text*/, const char* /*imagePath*/,
                                      const char* /*url*/)
{
    if (!canSupportPostService(service))
        DebugLog("SocialGCHandlerLinux: Doesn't support post service %d!", service);
}

// The per-frame steps -------------------------------------------------------------------------

void SocialGCHandlerLinux::update()
{
    if (!GCExist)
        return;
    // Runs before the steps below, so a state changed by a callback inside it is acted on in the
    // same call.
    if (m_pService != nullptr)
        m_pService->Update();
    // The overlay closed by its button.
    if (dashboardLaunched && m_pView != nullptr && !m_pView->IsShowing())
        closeDashboard();
    if (m_pService == nullptr)
        return;
    updateAchievements();
    updateLeaderboards();
}

// Starts at most one erase, one download of each kind and one upload per call. Each block runs
// only from its asked or idle state, so a request that is still open is not started twice.
void SocialGCHandlerLinux::updateAchievements()
{
    if (achEraseState == kAsked && achEraseAttemptCount <= kAttemptsMax) {
        // Set before the call, not after it: if the service answers from inside the call, a later
        // assignment would overwrite the state its callback has just set.
        achEraseState = kRunning;
        m_pService->ResetAchievements([this](int error) {
            if (error == 0) {
                achEraseState = kDone;
                // Fetches the list again, so the cache stops showing the erased achievements as
                // unlocked.
                downloadAchievements();
                DebugLog("SocialGCHandlerLinux: Achievements erased");
                return;
            }
            DebugLog("SocialGCHandlerLinux: Error erasing achievements. %d", error);
            achEraseState = kAsked;
            ++achEraseAttemptCount;
        });
    }
    if (achDownloadState == kAchAsked && achDownloadAttemptCount <= kAttemptsMax) {
        achDownloadState = kAchRunning;
        m_pService->LoadAchievements([this](int error, const std::vector<ServiceAchievement>& list) {
            if (error == 0) {
                achDownloadState = kAchDone;
                // The new list replaces the old one entirely; otherwise achievements the service
                // no longer reports would remain in the cache.
                achievementsDictionary.clear();
                for (const ServiceAchievement& achievement : list)
                    achievementsDictionary[achievement.identifier] = achievement;
                DebugLog("SocialGCHandlerLinux: Achievements downloaded");
                if (_socialManagerLinux != nullptr)
                    _socialManagerLinux->OnAchievementsDownloaded(true);
                return;
            }
            DebugLog("SocialGCHandlerLinux: Error downloading achievements. %d", error);
            achDownloadState = kAchAsked;
            // The failure is reported once, when the attempts run out: failures bring the count to
            // 1, 2 and then 3, the third equals kAttemptsMax + 1, and the test above lets no
            // fourth attempt start.
            if (++achDownloadAttemptCount == kAttemptsMax + 1 && _socialManagerLinux != nullptr)
                _socialManagerLinux->OnAchievementsDownloaded(false);
        });
    }
    if (achInfoDownloadState == kAsked && achInfoDownloadAttemptCount <= kAttemptsMax) {
        achInfoDownloadState = kRunning;
        m_pService->LoadDescriptions([this](int error, const std::vector<ServiceAchievementDescription>& list) {
            if (error == 0) {
                achInfoDownloadState = kDone;
                achievementInfoDictionary.clear();
                for (const ServiceAchievementDescription& description : list)
                    achievementInfoDictionary[description.identifier] = description;
                DebugLog("SocialGCHandler: Achievement descriptions downloaded.");
                return;
            }
            DebugLog("SocialGCHandler: Error downloading achievement descriptions. %d", error);
            achInfoDownloadState = kAsked;
            ++achInfoDownloadAttemptCount;
        });
    }
    if (!isUploadingAchievement && !achievementQueue.empty() && achievementUploadAttemptCount <= kAttemptsMax) {
        // The newest report goes first.
        const SocialGCAchievementData entry = achievementQueue.back();
        isUploadingAchievement = true;
        // The cache is updated before the answer, so once a report of 100 percent is on its way a
        // repeated unlock of the same achievement is not queued again.
        getAchievementForIdentifier(entry.GCID).percentComplete = entry.percentage;
        m_pService->ReportAchievement(entry.GCID, entry.percentage, [this, entry](int error) {
            isUploadingAchievement = false;
            if (error == 0) {
                if (entry.percentage >= 100.0f)
                    DebugLog("SocialGCHandlerLinux: Achievement unlocked.");
                // The banner needs the downloaded title; without a description the report still
                // succeeds, only silently.
                if (entry.showNotification)
                    if (const ServiceAchievementDescription* description = getAchievementDescriptionForIdentifier(entry.GCID))
                        showNotification("Achievement Unlocked!", description->title);
                // Removed only after success: a failed report stays in the queue and is picked up
                // again by a later update.
                EraseSent(achievementQueue, entry,
                          [](const auto& a, const auto& b) { return a.percentage == b.percentage; });
                if (_socialManagerLinux != nullptr)
                    _socialManagerLinux->OnAchievementReported(entry.ID, true);
                return;
            }
            DebugLog("SocialGCHandlerLinux: Error unlocking achievement. %d", error);
            if (++achievementUploadAttemptCount == kAttemptsMax + 1 && _socialManagerLinux != nullptr)
                _socialManagerLinux->OnAchievementReported(entry.ID, false);
        });
    }
}

// Moves the score download to the board at the current index, or ends it when the boards are used
// up. With two boards, indexes 0 and 1 are asked for in turn and index 2 finishes the download and
// sends the event. Each board starts with a fresh attempt count.
void SocialGCHandlerLinux::nextScoreDownload()
{
    if (scoreDownloadLeaderboardIndex < static_cast<int>(leaderboardsArray.size())) {
        scoreDownloadState = kAsked;
        scoreDownloadAttemptCount = 0;
        return;
    }
    scoreDownloadState = kDone;
    DebugLog("SocialGCHandlerLinux: Scores downloaded");
    if (_socialManagerLinux != nullptr)
        _socialManagerLinux->OnLeaderboardsDownloaded(true);
}

// Loads the list of boards, then the scores of one board after another, and starts the merge when
// these and the achievement downloads are done. Score uploads run beside this and do not wait for
// it.
void SocialGCHandlerLinux::updateLeaderboards()
{
    if (leadDownloadState == kAsked && leadDownloadAttemptCount <= kAttemptsMax) {
        leadDownloadState = kRunning;
        m_pService->LoadLeaderboards([this](int error, const std::vector<std::string>& list) {
            if (error == 0) {
                leadDownloadState = kDone;
                leaderboardsArray = list;
                DebugLog("SocialGCHandlerLinux: Leaderboards downloaded");
                // The index and the old scores are reset together with the list, since both refer
                // to the previous boards; nextScoreDownload reads the index right after.
                scoreDownloadLeaderboardIndex = 0;
                scoresArrayDictionary.clear();
                // With no board at all the score download is done at once, so the sync runs.
                nextScoreDownload();
                return;
            }
            DebugLog("SocialGCHandlerLinux: Error downloading leaderboards. %d", error);
            leadDownloadState = kAsked;
            ++leadDownloadAttemptCount;
        });
    }
    if (scoreDownloadState == kAsked && scoreDownloadLeaderboardIndex < static_cast<int>(leaderboardsArray.size()) &&
        scoreDownloadAttemptCount <= kAttemptsMax) {
        scoreDownloadState = kRunning;
        // Copied so that the callback stores the scores under the board that was asked for, even
        // if the list of boards is replaced in the meantime.
        const std::string board = leaderboardsArray[static_cast<size_t>(scoreDownloadLeaderboardIndex)];
        m_pService->LoadScores(board, [this, board](int error, const std::vector<ServiceScore>& list) {
            if (error == 0) {
                if (!list.empty())
                    scoresArrayDictionary[board] = list;
                // Advances on success only, so a failed load asks for the same board again. An
                // empty list also counts as success.
                ++scoreDownloadLeaderboardIndex;
                nextScoreDownload();
                return;
            }
            DebugLog("SocialGCHandlerLinux: Error downloading scores. %d", error);
            scoreDownloadState = kAsked;
            if (++scoreDownloadAttemptCount == kAttemptsMax + 1 && _socialManagerLinux != nullptr)
                _socialManagerLinux->OnLeaderboardsDownloaded(false);
        });
    }
    // The merge waits for each download, because a list that has not arrived would look like a
    // service without unlocks or scores.
    if (canSyncData && achDownloadState == kAchDone && achInfoDownloadState == kDone && leadDownloadState == kDone &&
        scoreDownloadState == kDone) {
        // Cleared before the merge so that it runs once for each log-in; the done states persist
        // and would start it again on the next update.
        canSyncData = false;
        if (_socialManagerLinux != nullptr)
            _socialManagerLinux->SyncWithGameService();
    }
    if (!isUploadingScore && !scoreQueue.empty() && scoreUploadAttemptCount <= kAttemptsMax) {
        // Takes the newest score first and copies it, for the same reason as the achievement
        // upload.
        const SocialGCScoreData entry = scoreQueue.back();
        isUploadingScore = true;
        m_pService->ReportScore(entry.GCID, entry.score, [this, entry](int error) {
            isUploadingScore = false;
            if (error == 0) {
                DebugLog("SocialGCHandlerLinux: Score submitted.");
                EraseSent(scoreQueue, entry, [](const auto& a, const auto& b) { return a.score == b.score; });
                if (_socialManagerLinux != nullptr)
                    _socialManagerLinux->OnScoreReported(entry.ID, true);
                return;
            }
            DebugLog("SocialGCHandlerLinux: Error submiting score. %d", error);
            if (++scoreUploadAttemptCount == kAttemptsMax + 1 && _socialManagerLinux != nullptr)
                _socialManagerLinux->OnScoreReported(entry.ID, false);
        });
    }
}

// The manager -------------------------------------------------------------------------------

SocialManagerLinux::SocialManagerLinux(LinuxGameService* service, GameServiceView* view)
    : handler(std::make_unique<SocialGCHandlerLinux>(service, view))
{
    // Gives the handler the way back for its results; the handler tests this pointer before each
    // use.
    handler->setSocialManager(this);
}

SocialManagerLinux::~SocialManagerLinux() = default;

// The base class decides first, and if it refuses, nothing is sent to the service. The percentage
// is passed on as given, since the handler limits it to its range.
bool SocialManagerLinux::UnlockAchievement(int index, bool showNotification, float percentage)
{
    if (!SocialManager::UnlockAchievement(index, showNotification, percentage))
        return false;
    if (const SocialAchievementData* record = FindAchievement(index))
        handler->unlockAchievement(index, record->platformIds[kSocialPlatformSlot], percentage, showNotification);
    return true;
}

// Resets the local records at once, while the service's copy is erased by a later update.
void SocialManagerLinux::ResetAchievements()
{
    SocialManager::ResetAchievements();
    handler->eraseAllAchievements();
}

// The returned place comes from the local table alone. The score is queued for the service
// whatever that place is, and only if the board has a record.
int SocialManagerLinux::SubmitScore(int index, int64_t score)
{
    const int place = SocialManager::SubmitScore(index, score);
    if (const SocialLeaderboardData* record = FindLeaderboard(index))
        handler->submitScore(index, record->platformIds[kSocialPlatformSlot], score);
    return place;
}

void SocialManagerLinux::LogIn()
{
    // The result of a log-in loads the file through OnLogInResult. Without a service no result
    // would come, so the file is loaded here.
    if (handler->isGameCenterAPIAvailable())
        handler->logIn();
    else
        LoadFromFile();
}

void SocialManagerLinux::LogOut()
{
    DebugLog("SocialManagerLinux: LogOut hasn't been implemented!");
}

bool SocialManagerLinux::IsLoggedIn() { return handler->isLoggedIn(); }
std::string SocialManagerLinux::GetUserID() { return handler->getUserID(); }
std::string SocialManagerLinux::GetUserName() { return handler->getUserName(); }
bool SocialManagerLinux::IsDashboardLaunched() { return handler->isDashboardLaunched(); }
void SocialManagerLinux::LaunchDashboard() { handler->launchDashboard(); }
void SocialManagerLinux::LaunchAchievements() { handler->launchAchievementDashboard(); }
void SocialManagerLinux::CloseDashboard() { handler->closeDashboard(); }

// An index without a record does nothing: no view is opened and no event is sent.
void SocialManagerLinux::LaunchLeaderboard(int index)
{
    if (const SocialLeaderboardData* record = FindLeaderboard(index))
        handler->launchLeaderboardDashboard(record->platformIds[kSocialPlatformSlot]);
}

// The order of the test matters a little: asking about another service number returns early and
// leaves GCExist untouched.
bool SocialManagerLinux::IsAvailable(int service)
{
    return service == kServiceLocalGame && handler->isGameCenterAPIAvailable();
}

bool SocialManagerLinux::CanPost(int service) { return handler->canSupportPostService(service); }
bool SocialManagerLinux::IsPostServiceLoggedIn(int service) { return handler->isPostServiceLoggedIn(service); }

void SocialManagerLinux::Post(int service, const char* text, const char* imagePath, const char* url)
{
    handler->postToWall(service, text, imagePath, url);
}

// The time step is not needed, because retries count update calls and answers, not seconds.
void SocialManagerLinux::Update(float /*dt*/)
{
    handler->update();
}

// Merges both ways, with unlocks and better scores winning. What the service is missing is queued
// for upload; what the local records are missing is written into them. Partial achievement
// percentages are not compared.
void SocialManagerLinux::SyncWithGameService()
{
    bool changed = false;
    for (const SocialAchievementData& record : GetAchievements()) {
        const char* id = record.platformIds[kSocialPlatformSlot];
        const bool service = handler->isAchievementUnlocked(id);
        if (service && !record.unlocked) {
            // Sets the flag directly, as UnlockAchievement would also pass the unlock on to the
            // service that has just supplied it.
            FindAchievement(record.index)->unlocked = true;
            changed = true;
        } else if (!service && record.unlocked) {
            // Sent at a full 100 percent and without a banner, since the player earned it earlier.
            handler->unlockAchievement(record.index, id, 100.0f, false);
        }
    }
    for (const SocialLeaderboardData& record : GetLeaderboards()) {
        const char* id = record.platformIds[kSocialPlatformSlot];
        const int64_t service = handler->getHighestPlayerScore(id);
        const int64_t local = GetBestScore(record.index);
        if (service < 0 && local < 0)
            continue;
        // The comparison below knows two orders: 0 ranks higher scores first and 1 lower ones. A
        // board with another value is left alone.
        if (record.sortOrder != 0 && record.sortOrder != 1)
            continue;
        // A side without a score (-1) is neither sent nor placed.
        const auto better = [&record](int64_t a, int64_t b) { return record.sortOrder == 0 ? a > b : a < b; };
        // With order 0, a local 500 against 300 on the service is uploaded. With order 1, a
        // service 40 against a local 42 is inserted locally. Equal scores do neither.
        if (local >= 0 && (service < 0 || better(local, service))) {
            handler->submitScore(record.index, id, local);
        } else if (service >= 0 && (local < 0 || better(service, local))) {
            // The temporary strings live until the end of this statement, so the pointers are
            // valid only during the call. Inserting directly avoids SubmitScore, which would queue
            // the score for the service again.
            InsertScore(*FindLeaderboard(record.index), service, GetUserName().c_str(), GetUserID().c_str());
            changed = true;
        }
    }
    // Only changes to the local records need saving; uploads alone do not set the flag.
    if (changed) {
        SaveToFile();
        DebugLog("SocialGCHandlerLinux: Data synced.");
    }
}

// Sends the result event in both cases and the error after it, built on the same event, so a
// listener sees the result first.
void SocialManagerLinux::OnLogInResult(bool success)
{
    SocialEvent event = NewEvent(SocialEvent_LogInResult);
    SendEvent(event);
    if (!success)
        ReportError(event, SocialError_LogIn, SocialErrorText(SocialError_LogIn));
    // Runs after a failed log-in as well, so the local records are also loaded for a player who
    // stays offline.
    LoadFromFile();
}

void SocialManagerLinux::OnDashboardOpening() { SendEvent(NewEvent(SocialEvent_DashboardOpening)); }
void SocialManagerLinux::OnDashboardOpened() { SendEvent(NewEvent(SocialEvent_DashboardOpened)); }
void SocialManagerLinux::OnDashboardClosing() { SendEvent(NewEvent(SocialEvent_DashboardClosing)); }
void SocialManagerLinux::OnDashboardClosed() { SendEvent(NewEvent(SocialEvent_DashboardClosed)); }

// Sends the event on failure too; the error that follows it is what tells the two cases apart.
void SocialManagerLinux::OnAchievementsDownloaded(bool success)
{
    SocialEvent event = NewEvent(SocialEvent_AchievementsDownloaded);
    SendEvent(event);
    if (!success)
        ReportError(event, SocialError_DownloadAchievements, SocialErrorText(SocialError_DownloadAchievements));
}

void SocialManagerLinux::OnLeaderboardsDownloaded(bool success)
{
    SocialEvent event = NewEvent(SocialEvent_LeaderboardsDownloaded);
    SendEvent(event);
    if (!success)
        ReportError(event, SocialError_DownloadLeaderboards, SocialErrorText(SocialError_DownloadLeaderboards));
}

void SocialManagerLinux::OnPostFinished(bool done)
{
    SendEvent(NewEvent(done ? SocialEvent_PostDone : SocialEvent_PostCancelled));
}
