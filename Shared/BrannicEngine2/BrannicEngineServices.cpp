// BrannicEngine: forwarding to the platform's service objects (social,
// comms, news, cloud, metrics) and the system calls. A missing service gives
// the neutral answer: nothing, false, 0, -1 for scores, the empty text.
#include "Shared/BrannicEngine2/BrannicEngine.h"

// Passes the engine's social, comms, news, cloud, metrics and system calls on to service objects
// held as plain pointers, which are not deleted here. Each call tests its pointer when it is made,
// so a service may be absent at any time. The variants by name or ID first ask the social manager
// for an index and then go through the method that takes the index. Events come back the other
// way, through the callbacks that SetServices installs on the social and cloud managers.
void BrannicEngine::SetServices(SocialManager* social, CloudManager* cloud, MetricsManager* metrics, Comms* comms,
                                NewsManager* news)
{
    // The old services may be gone already (their owner deletes them): only
    // the new ones are touched.
    m_pSocialManager = social;
    // Null is stored like any other value, so passing null detaches a service and its calls fall
    // back to their neutral answers.
    m_pCloudManager = cloud;
    m_pMetricsManager = metrics;
    m_pComms = comms;
    m_pNewsManager = news;
    // The callback is a plain function pointer, so this engine goes along as its context. Metrics,
    // comms and news are given no callback.
    if (m_pSocialManager != nullptr)
        m_pSocialManager->SetCallback(&BrannicEngine::OnSocialEventCallback, this);
    if (m_pCloudManager != nullptr)
        m_pCloudManager->SetCallback(&BrannicEngine::OnCloudEventCallback, this);
}

// Social --------------------------------------------------------------------

// ids: the key, then the four identifiers (platform slots 1, 3, 2 and 4).
void BrannicEngine::AddAchievementDefinition(int index, const char* const ids[5])
{
    // The array is indexed without a test of its own, so ids must point to five entries. It is not
    // read at all when there is no social manager.
    if (m_pSocialManager != nullptr)
        m_pSocialManager->AddAchievementDefinition(index, ids[0], ids[1], ids[2], ids[3], ids[4]);
}

void BrannicEngine::AddAchievement(const SocialAchievementData& achievement)
{
    if (m_pSocialManager != nullptr)
        m_pSocialManager->AddAchievement(achievement);
}

void BrannicEngine::AddLeaderboardDefinition(int index, const char* const ids[5])
{
    // The five entries are passed on in the same order as for achievements, with the key first.
    if (m_pSocialManager != nullptr)
        m_pSocialManager->AddLeaderboardDefinition(index, ids[0], ids[1], ids[2], ids[3], ids[4]);
}

void BrannicEngine::AddLeaderboard(const SocialLeaderboardData& leaderboard)
{
    if (m_pSocialManager != nullptr)
        m_pSocialManager->AddLeaderboard(leaderboard);
}

bool BrannicEngine::UnlockAchievement(int index)
{
    // The short form means full completion with a notification, since progress is given in
    // percent.
    return UnlockAchievementProgress(index, true, 100.0f);
}

bool BrannicEngine::UnlockAchievementProgress(int index, bool showNotification, float percent)
{
    // The other unlock methods end here. False can mean that there is no manager or that the
    // manager itself answered false.
    return m_pSocialManager != nullptr && m_pSocialManager->UnlockAchievement(index, showNotification, percent);
}

bool BrannicEngine::UnlockAchievementByName(const char* name, bool showNotification, float percent)
{
    // The manager is needed for the lookup already, so it is tested before
    // UnlockAchievementProgress tests it again.
    if (m_pSocialManager == nullptr)
        return false;
    // The index goes on exactly as the lookup gave it; what happens for an unknown name is up to
    // the manager's two methods.
    return UnlockAchievementProgress(m_pSocialManager->FindAchievementByName(name), showNotification, percent);
}

bool BrannicEngine::UnlockAchievementByID(int id, bool showNotification, float percent)
{
    if (m_pSocialManager == nullptr)
        return false;
    return UnlockAchievementProgress(m_pSocialManager->FindAchievementByID(id), showNotification, percent);
}

bool BrannicEngine::IsAchievementUnlocked(int index)
{
    return m_pSocialManager != nullptr && m_pSocialManager->IsAchievementUnlocked(index);
}

bool BrannicEngine::IsAchievementUnlockedByName(const char* name)
{
    // The && stops at a missing manager, so the lookup never runs on a null pointer.
    return m_pSocialManager != nullptr && IsAchievementUnlocked(m_pSocialManager->FindAchievementByName(name));
}

bool BrannicEngine::IsAchievementUnlockedByID(int id)
{
    return m_pSocialManager != nullptr && IsAchievementUnlocked(m_pSocialManager->FindAchievementByID(id));
}

void BrannicEngine::ResetAchievements()
{
    if (m_pSocialManager != nullptr)
        m_pSocialManager->ResetAchievements();
}

int BrannicEngine::SubmitScore(int leaderboard, int64_t score)
{
    // With a manager present the result is the manager's own; -1 is added here only for a missing
    // one.
    return m_pSocialManager != nullptr ? m_pSocialManager->SubmitScore(leaderboard, score) : -1;
}

int BrannicEngine::SubmitScoreByName(const char* name, int64_t score)
{
    // The pointer has to be tested before the argument is worked out, because the lookup runs
    // before SubmitScore and its own test.
    return m_pSocialManager != nullptr ? SubmitScore(m_pSocialManager->FindLeaderboardByName(name), score) : -1;
}

int BrannicEngine::SubmitScoreByID(int id, int64_t score)
{
    return m_pSocialManager != nullptr ? SubmitScore(m_pSocialManager->FindLeaderboardByID(id), score) : -1;
}

void BrannicEngine::ResetLeaderboards()
{
    if (m_pSocialManager != nullptr)
        m_pSocialManager->ResetLeaderboards();
}

void BrannicEngine::SocialSetLoggedIn(bool loggedIn)
{
    if (m_pSocialManager == nullptr)
        return;
    // Passing false does the same as SocialLogOut.
    if (loggedIn)
        m_pSocialManager->LogIn();
    else
        m_pSocialManager->LogOut();
}

bool BrannicEngine::SocialIsLoggedIn()
{
    return m_pSocialManager != nullptr && m_pSocialManager->IsLoggedIn();
}

void BrannicEngine::SocialLogOut()
{
    if (m_pSocialManager != nullptr)
        m_pSocialManager->LogOut();
}

std::string BrannicEngine::SocialGetUserID()
{
    return m_pSocialManager != nullptr ? m_pSocialManager->GetUserID() : std::string();
}

std::string BrannicEngine::SocialGetUserName()
{
    return m_pSocialManager != nullptr ? m_pSocialManager->GetUserName() : std::string();
}

bool BrannicEngine::SocialIsDashboardLaunched()
{
    return m_pSocialManager != nullptr && m_pSocialManager->IsDashboardLaunched();
}

void BrannicEngine::SocialLaunchDashboard()
{
    if (m_pSocialManager != nullptr)
        m_pSocialManager->LaunchDashboard();
}

void BrannicEngine::SocialLaunchLeaderboard(int index)
{
    if (m_pSocialManager != nullptr)
        m_pSocialManager->LaunchLeaderboard(index);
}

void BrannicEngine::SocialLaunchLeaderboardByName(const char* name)
{
    // This test guards the lookup; SocialLaunchLeaderboard has its own for the launch.
    if (m_pSocialManager != nullptr)
        SocialLaunchLeaderboard(m_pSocialManager->FindLeaderboardByName(name));
}

void BrannicEngine::SocialLaunchLeaderboardByID(int id)
{
    if (m_pSocialManager != nullptr)
        SocialLaunchLeaderboard(m_pSocialManager->FindLeaderboardByID(id));
}

void BrannicEngine::SocialLaunchAchievements()
{
    if (m_pSocialManager != nullptr)
        m_pSocialManager->LaunchAchievements();
}

void BrannicEngine::SocialCloseDashboard()
{
    if (m_pSocialManager != nullptr)
        m_pSocialManager->CloseDashboard();
}

bool BrannicEngine::SocialCanPost(int service)
{
    return m_pSocialManager != nullptr && m_pSocialManager->CanPost(service);
}

bool BrannicEngine::SocialIsPostServiceLoggedIn(int service)
{
    return m_pSocialManager != nullptr && m_pSocialManager->IsPostServiceLoggedIn(service);
}

bool BrannicEngine::SocialPost(int service, const char* text, const char* imagePath, const char* link)
{
    // CanPost is asked again on each post, so a caller need not call SocialCanPost first.
    if (m_pSocialManager == nullptr || !m_pSocialManager->CanPost(service))
        return false;
    m_pSocialManager->Post(service, text, imagePath, link);
    // True says only that the post was handed to the manager. Nothing here reports how it ended.
    return true;
}

bool BrannicEngine::SocialIsAvailable(int service)
{
    return m_pSocialManager != nullptr && m_pSocialManager->IsAvailable(service);
}

// Comms and news -------------------------------------------------------------

void* BrannicEngine::CommsCall2(void* argument)
{
    // The argument and the result are untyped and pass through unchanged, so the caller and the
    // comms object must agree on what they point to.
    return m_pComms != nullptr ? m_pComms->Call2(argument) : nullptr;
}

int BrannicEngine::CommsCall3(void* argument)
{
    // A missing comms object gives -1 here and in CommsCall4, while NewsCall gives 0 for a missing
    // news manager.
    return m_pComms != nullptr ? m_pComms->Call3(argument) : -1;
}

int BrannicEngine::CommsCall4(void* argument)
{
    return m_pComms != nullptr ? m_pComms->Call4(argument) : -1;
}

int BrannicEngine::NewsCall(int operation, void* argument)
{
    return m_pNewsManager != nullptr ? m_pNewsManager->Call(operation, argument) : 0;
}

// Cloud ------------------------------------------------------------------------

void BrannicEngine::CloudSetEnabled(bool enabled)
{
    if (m_pCloudManager != nullptr)
        m_pCloudManager->SetEnabled(enabled);
}

bool BrannicEngine::CloudIsEnabled()
{
    // False covers both a missing service and one that is switched off; CloudIsSupported answers
    // in the same way.
    return m_pCloudManager != nullptr && m_pCloudManager->IsEnabled();
}

bool BrannicEngine::CloudIsSupported()
{
    return m_pCloudManager != nullptr && m_pCloudManager->IsSupported();
}

void BrannicEngine::CloudCall6()
{
    // The base CloudManager does nothing in Reserved6, so this has an effect only if the
    // platform's class overrides it.
    if (m_pCloudManager != nullptr)
        m_pCloudManager->Reserved6();
}

std::string BrannicEngine::CloudGetPathForFile(const char* fileName)
{
    return m_pCloudManager != nullptr ? m_pCloudManager->GetPathForFile(fileName) : std::string();
}

void BrannicEngine::CloudLoadFiles(const CloudFiles* files)
{
    // The manager takes the list by reference, so a null pointer has to be stopped before it is
    // dereferenced.
    if (m_pCloudManager != nullptr && files != nullptr)
        m_pCloudManager->LoadFiles(*files);
}

void BrannicEngine::CloudSaveFiles(const CloudFiles* files)
{
    if (m_pCloudManager != nullptr && files != nullptr)
        m_pCloudManager->SaveFiles(*files);
}

bool BrannicEngine::CloudCopyFile(const char* file, const char* sourcePath)
{
    // False is also what the base CloudManager answers, so it does not tell a missing service from
    // a copy that was not made.
    return m_pCloudManager != nullptr && m_pCloudManager->CopyFile(file, sourcePath);
}

void BrannicEngine::CloudCall10()
{
    // In the base class this sets a flag that makes ResolveConflict leave out the platform's
    // ResolveConflictsInFile. The flag stays set until Update has purged the last conflict.
    if (m_pCloudManager != nullptr)
        m_pCloudManager->SkipPlatformResolve();
}

void BrannicEngine::CloudCall11(const int* index)
{
    // The index arrives by pointer, and null is ignored. The base ResolveConflict checks the
    // range, so an index outside the collection has no effect there.
    if (m_pCloudManager != nullptr && index != nullptr)
        m_pCloudManager->ResolveConflict(*index);
}

void BrannicEngine::CloudResolveConflicts(const CloudConflictFileSet* conflicts)
{
    // Only the file name is used; the set's versions and resolved mark are not read. Unlike
    // CloudCall11, this does not go through ResolveConflict, which marks the set for the purge in
    // Update.
    if (m_pCloudManager != nullptr && conflicts != nullptr)
        m_pCloudManager->ResolveConflictsInFile(conflicts->fileName);
}

// Metrics and system -------------------------------------------------------------

void BrannicEngine::MetricsStart(const char* applicationKey)
{
    if (m_pMetricsManager != nullptr)
        m_pMetricsManager->Start(applicationKey);
}

void BrannicEngine::MetricsLogEvent(const char* event)
{
    if (m_pMetricsManager != nullptr)
        m_pMetricsManager->LogEvent(event);
}

void BrannicEngine::MetricsLogEventWithParameter(const char* event, const char* key, const char* value)
{
    if (m_pMetricsManager != nullptr)
        m_pMetricsManager->LogEventWithParameter(event, key, value);
}

void BrannicEngine::MetricsLogEventWithParameters(const char* event, const MetricsParameters* parameters)
{
    // Only the manager is tested here, so a null parameters pointer is passed on to it.
    if (m_pMetricsManager != nullptr)
        m_pMetricsManager->LogEventWithParameters(event, parameters);
}

void BrannicEngine::MetricsLogTimedEvent(const char* event)
{
    // The event's name is all that is passed on, here and in MetricsEndTimedEvent, so both calls
    // must use the same one to belong together.
    if (m_pMetricsManager != nullptr)
        m_pMetricsManager->LogTimedEvent(event);
}

void BrannicEngine::MetricsEndTimedEvent(const char* event)
{
    if (m_pMetricsManager != nullptr)
        m_pMetricsManager->EndTimedEvent(event);
}

void BrannicEngine::SystemCall17()
{
    // SetServices does not set this handler, so it can be present or missing independently of the
    // services.
    if (m_pSystemHandler != nullptr)
        m_pSystemHandler->OnSystemEvent17();
}

void BrannicEngine::SystemCall19()
{
    if (m_pSystemHandler != nullptr)
        m_pSystemHandler->OnSystemEvent19();
}
