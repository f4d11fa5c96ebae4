// The social service over the local game service: log-in, queued reports
// with their retries, downloads, the sync, the overlay and the banners, with
// the service's failures injected.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/LinuxGameService.h"
#include "platform/linux/SocialManagerLinux.h"

namespace fs = std::filesystem;

namespace {
// Stands in for the overlay and records what it is given. A test closes it from the player's side
// by writing showing directly, so the social service hears nothing at that moment and finds out on
// a later Update.
class FakeView : public GameServiceView {
public:
    bool Show(int kind, const std::vector<GameServiceRow>& rows) override
    {
        shown.push_back(kind);
        // The rows are copied because the reference belongs to the caller, while the tests read
        // them after the call has returned.
        lastRows = rows;
        showing = true;
        return true;
    }
    bool IsShowing() override { return showing; }
    void Dismiss() override { showing = false; }
    // Title and message become one string, so a banner compares as, for example, "Achievement
    // Unlocked!|Emerald Parks Complete".
    void Banner(const std::string& title, const std::string& message) override { banners.push_back(title + "|" + message); }

    bool showing = false;
    std::vector<int> shown;
    std::vector<GameServiceRow> lastRows;
    std::vector<std::string> banners;
};

struct Logged {
    // The log takes a plain function and a user pointer, so the object comes back through user.
    // The message is copied into a string, as the pointer need not outlive the call.
    static void Sink(const char* message, void* user) { static_cast<Logged*>(user)->lines.emplace_back(message); }
    // Counts lines that contain the text, not occurrences: a line holding it twice adds one. A
    // short text also matches longer messages, so the tests pass enough of the message to single
    // it out.
    int Count(const std::string& text) const
    {
        int count = 0;
        for (const std::string& line : lines)
            count += line.find(text) != std::string::npos;
        return count;
    }
    std::vector<std::string> lines;
};

class GameServiceTest : public testing::Test {
protected:
    // Each test gets a folder named after itself, and the sink is set after the engine is built,
    // so lines logged while the engine is constructed are not in the counts.
    void SetUp() override
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(QUARNBY_TEST_TMP) / "platform" / "game_service" / info->name();
        // A store or save file left by an earlier run would be read back as existing progress, so
        // the folder is emptied first.
        fs::remove_all(m_root);
        fs::create_directories(m_root / "docs");
        BEConfig config = LinuxLaunchConfig();
        // Leaves log-in to the tests: with the default configuration the engine's own social
        // service logs in by itself on the first update.
        config.bSocialAutoLogin = false;
        engine = std::make_unique<BrannicEngineLinux>((m_root / "data").string(), (m_root / "docs").string(), &config);
        DebugLogSetSink(&Logged::Sink, &log);
        MakeSocial(Docs() / "gameservice.txt");
    }
    // The order matters. The social service holds raw pointers to the service and the view, so it
    // goes first; the sink is cleared while log still exists. Left to the destructors, view and
    // log would go before social, as they are declared after it.
    void TearDown() override
    {
        social.reset();
        service.reset();
        DebugLogSetSink(nullptr, nullptr);
        engine.reset();
    }
    fs::path Docs() const { return m_root / "docs"; }

    // May be called again within a test to read another store or use another alias. The old social
    // service goes before the service it points to is replaced. Recorded events and log lines are
    // kept, so counts run on across the calls.
    void MakeSocial(const fs::path& store, const std::string& alias = "Robin Ash")
    {
        social.reset();
        service = std::make_unique<LinuxGameService>(store.string(), "player-1", alias);
        // The definitions below pass empty strings for their texts, so titles such as "Graphite
        // Parks Complete" in banners and overlay rows come from these descriptions.
        service->SetDescriptions(LinuxGameServiceDescriptions());
        social = std::make_unique<SocialManagerLinux>(service.get(), &view);
        social->SetCallback(&GameServiceTest::Record, this);
        // The position in this table is the achievement's index throughout the tests: 0 is
        // graphite, 1 emerald and 2 ruby. The second string is the identifier the service stores.
        const char* ids[][2] = {{"CompleteGraphite", "qztc_complete_graphite"},
                                {"CompleteEmerald", "qztc_complete_emerald"},
                                {"CompleteRuby", "qztc_complete_ruby"}};
        for (int i = 0; i < 3; ++i)
            social->AddAchievementDefinition(i, ids[i][0], ids[i][1], "", "", "");
    }
    // The callback is a plain function, so the fixture travels as its context. The event is
    // copied, which keeps the list independent of the info's lifetime.
    static void Record(SocialCallbackInfo* info)
    {
        static_cast<GameServiceTest*>(info->callbackContext)->events.push_back(*info->event);
    }
    // A code of 0 matches events of that type with whatever code, so this cannot count events
    // whose code is 0 in particular.
    int CountEvents(int type, int code = 0) const
    {
        int count = 0;
        for (const SocialEvent& event : events)
            count += event.type == type && (code == 0 || event.code == code);
        return count;
    }
    // Results of requests are delivered during Update, so the number of frames sets how many steps
    // of asking and answering can take place.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            social->Update(1.0f / 60.0f);
    }
    // Eight frames cover the log-in and the downloads that follow it. A failed ASSERT_TRUE returns
    // from this helper alone: the calling test is marked failed but runs on.
    void LogInAndSync()
    {
        social->LogIn();
        Frames(8);
        ASSERT_TRUE(social->IsLoggedIn());
    }
    // Returns -1 when the store has no entry for the identifier, which keeps "never reported"
    // apart from "reported at 0 %". The player is not compared: the first entry with the
    // identifier counts.
    double ServicePercent(const std::string& id) const
    {
        for (const auto& entry : service->GetStore().achievements)
            if (entry.identifier == id)
                return entry.percentComplete;
        return -1.0;
    }

    std::unique_ptr<BrannicEngineLinux> engine;
    std::unique_ptr<LinuxGameService> service;
    std::unique_ptr<SocialManagerLinux> social;
    FakeView view;
    Logged log;
    std::vector<SocialEvent> events;

private:
    fs::path m_root;
};
} // namespace

TEST_F(GameServiceTest, TheLocalPlayerLogsInOnALaterUpdateAndItsFileIsRead)
{
    EXPECT_TRUE(social->IsAvailable(1));
    EXPECT_FALSE(social->IsAvailable(0));
    // LogIn starts the request and returns. Until an Update delivers the answer the player is not
    // logged in and the user ID is empty.
    social->LogIn();
    EXPECT_FALSE(social->IsLoggedIn());
    EXPECT_EQ(social->GetUserID(), "");
    Frames(1);
    EXPECT_TRUE(social->IsLoggedIn());
    EXPECT_EQ(CountEvents(SocialEvent_LogInResult), 1);
    EXPECT_EQ(social->GetUserID(), "player-1");
    EXPECT_EQ(social->GetUserName(), "Robin Ash");
    EXPECT_EQ(log.Count("SocialGCHandlerLinux: GC Player has been authenticated"), 1);
    Frames(4);
    EXPECT_EQ(CountEvents(SocialEvent_AchievementsDownloaded), 1);
    EXPECT_EQ(CountEvents(SocialEvent_LeaderboardsDownloaded), 1);   // no boards: done at once
    EXPECT_EQ(CountEvents(SocialEvent_Error), 0);
}

TEST_F(GameServiceTest, AFailedLogInIsReportedAndTheSharedFileRead)
{
    // The arguments are the request to fail, how many times, and the service's error code. That 9
    // reaches the log, while the game's error event carries its own code, 3.
    service->InjectFailures(GameServiceRequest::Authenticate, 1, 9);
    social->LogIn();
    Frames(2);
    EXPECT_FALSE(social->IsLoggedIn());
    EXPECT_EQ(CountEvents(SocialEvent_LogInResult), 1);
    EXPECT_EQ(CountEvents(SocialEvent_Error, 3), 1);
    EXPECT_EQ(log.Count("SocialGCHandlerLinux: Error authenticating local player. 9"), 1);
    // Unlocks are kept locally, in the file of nobody, and not queued.
    EXPECT_TRUE(social->UnlockAchievement(1, true, 100.0f));
    EXPECT_TRUE(social->GetHandler()->GetAchievementQueue().empty());
    // Without a player the file name has no suffix; a logged-in player's file is SocialData_
    // followed by the encoded player ID.
    EXPECT_TRUE(fs::exists(Docs() / "SocialData.sav"));
}

TEST_F(GameServiceTest, TheAliasKeepsLettersAndSpaces)
{
    EXPECT_EQ(SocialCleanAlias("Jo (the Great)! O'Hara"), "Jo the Great OHara");
    // The literal is split after each escape because a hex escape takes in all hex digits that
    // follow: "\x98b" would be read as one escape, as b, c, d and e are hex digits.
    EXPECT_EQ(SocialCleanAlias("a\xE2\x80\x98" "b\xE2\x80\x99" "c\xE2\x80\x9C" "d\xC2\xA3" "e"), "abcde");
    EXPECT_EQ(SocialCleanAlias("x\\/\"<>:;&@?,.y"), "xy");
    // This alias still holds a non-ASCII character after the cleaning. The log-in itself succeeds,
    // but the user name comes out empty and the log says so.
    MakeSocial(Docs() / "gameservice.txt", "Sam \xE2\x80\x9Dright\xE2\x80\x9D");
    LogInAndSync();
    EXPECT_EQ(social->GetUserName(), "");   // the right double quote stays, and is not ASCII
    EXPECT_EQ(log.Count("SocialGCHandler: User name is null!"), 1);
}

TEST_F(GameServiceTest, TheNewestReportGoesFirstAndEachLeavesOnlyWhenSent)
{
    LogInAndSync();
    // Drops the events of the log-in and the sync, so that what follows sees the reports alone.
    events.clear();
    social->UnlockAchievement(0, true, 100.0f);   // A
    social->UnlockAchievement(1, true, 100.0f);   // B
    // Both are still queued because no frame has run: an entry leaves when its report comes back,
    // not when it is sent.
    ASSERT_EQ(social->GetHandler()->GetAchievementQueue().size(), 2u);
    Frames(4);
    // B went up first; A was sent only after B's report came back.
    std::vector<int> reported;
    for (const SocialEvent& event : events)
        if (event.type == SocialEvent_AchievementReported)
            reported.push_back(event.achievementIndex);
    EXPECT_EQ(reported, (std::vector<int>{1, 0}));
    EXPECT_TRUE(social->GetHandler()->GetAchievementQueue().empty());
    EXPECT_EQ(ServicePercent("qztc_complete_graphite"), 100.0);
    EXPECT_EQ(ServicePercent("qztc_complete_emerald"), 100.0);
    // Each had its banner, with the description's title.
    EXPECT_EQ(view.banners, (std::vector<std::string>{"Achievement Unlocked!|Emerald Parks Complete",
                                                      "Achievement Unlocked!|Graphite Parks Complete"}));
}

TEST_F(GameServiceTest, ThreeFailuresStopUploadsUntilANewReport)
{
    LogInAndSync();
    events.clear();
    // All three tries fail with code 4. The log shows each of them, but the game gets a single
    // reported event and a single error, code 6, once the tries are used up.
    service->InjectFailures(GameServiceRequest::ReportAchievement, 3, 4);
    social->UnlockAchievement(0, true, 100.0f);
    // More frames than three tries need, so a fourth would show in the counts below.
    Frames(10);
    EXPECT_EQ(log.Count("SocialGCHandlerLinux: Error unlocking achievement. 4"), 3);
    EXPECT_EQ(CountEvents(SocialEvent_AchievementReported), 1);
    EXPECT_EQ(CountEvents(SocialEvent_Error, 6), 1);
    // Giving up does not drop the report; it stays queued and goes up with the next one.
    EXPECT_EQ(social->GetHandler()->GetAchievementQueue().size(), 1u);
    EXPECT_EQ(service->GetPendingCount(), 0);   // nothing more is tried
    // A new report starts the uploads again: both go up.
    social->UnlockAchievement(2, true, 50.0f);
    Frames(4);
    EXPECT_TRUE(social->GetHandler()->GetAchievementQueue().empty());
    EXPECT_EQ(ServicePercent("qztc_complete_graphite"), 100.0);
    EXPECT_EQ(ServicePercent("qztc_complete_ruby"), 50.0);
}

TEST_F(GameServiceTest, PercentagesAreClampedOnTheirWayUp)
{
    LogInAndSync();
    // The handler is called directly, and the queue is read before a frame can send anything. It
    // shows the limits applied on queueing: 250 becomes 100 and -20 becomes 0. New entries join at
    // the end, so index 0 is the older one.
    social->GetHandler()->unlockAchievement(2, "qztc_complete_ruby", 250.0f, false);
    social->GetHandler()->unlockAchievement(1, "qztc_complete_emerald", -20.0f, false);
    const auto& queue = social->GetHandler()->GetAchievementQueue();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_FLOAT_EQ(queue[0].percentage, 100.0f);
    EXPECT_FLOAT_EQ(queue[1].percentage, 0.0f);
}

TEST_F(GameServiceTest, TheSyncMarksServiceUnlocksAndResendsLocalOnes)
{
    // The service already has achievement 0 complete from another machine's run.
    {
        // The stream is a temporary, closed at the end of the statement, so the line is on disk
        // before the service below reads the file.
        std::ofstream(Docs() / "gameservice.txt") << "achievement player-1 qztc_complete_graphite 100.000000\n";
    }
    // The service made in SetUp was built before this file existed, so a new one is needed to read
    // it.
    MakeSocial(Docs() / "gameservice.txt");
    // Achievement 1 was unlocked here while no one was logged in.
    EXPECT_TRUE(social->UnlockAchievement(1, true, 100.0f));
    // The merge goes both ways: achievement 0 is taken over from the service, and achievement 1 is
    // queued to go up.
    LogInAndSync();
    EXPECT_TRUE(social->IsAchievementUnlocked(0));
    EXPECT_EQ(log.Count("SocialGCHandlerLinux: Data synced."), 1);
    Frames(3);
    EXPECT_EQ(ServicePercent("qztc_complete_emerald"), 100.0);   // re-sent at 100 %
    EXPECT_TRUE(view.banners.empty());                            // without a banner
    // An achievement the service shows complete is not queued again.
    const size_t queued = social->GetHandler()->GetAchievementQueue().size();
    social->GetHandler()->unlockAchievement(0, "qztc_complete_graphite", 100.0f, true);
    EXPECT_EQ(social->GetHandler()->GetAchievementQueue().size(), queued);
    // The player's own file holds the merged state.
    EXPECT_TRUE(fs::exists(Docs() / ("SocialData_" + SocialBase64("player-1") + ".sav")));
}

TEST_F(GameServiceTest, ScoresSyncWithoutEverSendingAMissingOne)
{
    service->SetLeaderboards({"qztc_board"});
    social->AddLeaderboardDefinition(0, "Board", "qztc_board", "", "", "");
    // Board 1 is not among the service's boards, has another sort order and never gets a score, so
    // the sync must not take its -1 for a score to send.
    social->AddLeaderboardDefinition(1, "Low", "qztc_low", "", "", "");
    social->FindLeaderboard(1)->sortOrder = 1;
    social->SubmitScore(0, 40);   // local only: not logged in, not queued
    LogInAndSync();
    Frames(3);
    ASSERT_EQ(service->GetStore().scores.size(), 1u);   // 40 went up; board 1 (-1 both sides) sent nothing
    EXPECT_EQ(service->GetStore().scores[0].value, 40);
    EXPECT_EQ(service->GetStore().scores[0].leaderboard, "qztc_board");
}

TEST_F(GameServiceTest, DownloadsThatFailThreeTimesAreReportedAndTheSyncWaits)
{
    // Gives a sync something to re-send; without it the empty queue at the end would prove
    // nothing.
    social->UnlockAchievement(1, true, 100.0f);
    // Each failed try is logged with the service's code 2, but the game hears once, with code 8,
    // after the third.
    service->InjectFailures(GameServiceRequest::LoadAchievements, 3, 2);
    LogInAndSync();
    Frames(6);
    EXPECT_EQ(CountEvents(SocialEvent_Error, 8), 1);
    EXPECT_EQ(log.Count("SocialGCHandlerLinux: Error downloading achievements. 2"), 3);
    EXPECT_TRUE(social->GetHandler()->GetAchievementQueue().empty());   // no sync, so nothing re-sent
}

TEST_F(GameServiceTest, TheOverlayOpensAndClosesByItsButton)
{
    social->LaunchAchievements();   // not logged in: nothing
    EXPECT_TRUE(view.shown.empty());
    LogInAndSync();
    social->UnlockAchievement(0, true, 100.0f);
    social->UnlockAchievement(2, true, 25.0f);
    events.clear();
    // No frame has run since the two unlocks, yet the rows already show them. There is a row for
    // each definition, in index order, including emerald, which has no progress.
    social->LaunchAchievements();
    EXPECT_TRUE(social->IsDashboardLaunched());
    ASSERT_EQ(view.shown, std::vector<int>{kGameServiceAchievements});
    ASSERT_EQ(view.lastRows.size(), 3u);
    EXPECT_EQ(view.lastRows[0].name, "Graphite Parks Complete");
    EXPECT_TRUE(view.lastRows[0].complete);
    EXPECT_FLOAT_EQ(view.lastRows[2].percentage, 25.0f);
    // Both events arrive inside the launch call, before a frame.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(CountEvents(SocialEvent_DashboardOpening) + CountEvents(SocialEvent_DashboardOpened), 2);
    Frames(1);
    EXPECT_TRUE(social->IsDashboardLaunched());
    view.showing = false;   // the player taps its button
    // The close by the button is noticed by asking the view during this frame; CloseDashboard
    // further down takes effect within the call.
    Frames(1);
    EXPECT_FALSE(social->IsDashboardLaunched());
    EXPECT_EQ(CountEvents(SocialEvent_DashboardClosing), 1);
    EXPECT_EQ(CountEvents(SocialEvent_DashboardClosed), 1);
    EXPECT_EQ(log.Count("SocialGCHandlerLinux: achievementViewControllerDidFinish"), 1);
    social->LaunchDashboard();
    EXPECT_EQ(view.shown.back(), kGameServiceDashboard);
    // Closed by the game (its shortcut pressed again), as by its button.
    social->CloseDashboard();
    EXPECT_FALSE(social->IsDashboardLaunched());
    EXPECT_FALSE(view.showing);
    EXPECT_EQ(CountEvents(SocialEvent_DashboardClosed), 2);
    social->CloseDashboard();   // nothing shown: nothing
    EXPECT_EQ(CountEvents(SocialEvent_DashboardClosed), 2);
}

TEST_F(GameServiceTest, PostingIsNotSupported)
{
    LogInAndSync();
    // The loop variable hides the fixture's service member inside the loop. The calls made for
    // service 1 leave two log lines between them.
    for (int service : {0, 1, 2}) {
        EXPECT_FALSE(social->CanPost(service));
        EXPECT_FALSE(social->IsPostServiceLoggedIn(service));
        social->Post(service, "text", nullptr, nullptr);
    }
    EXPECT_EQ(log.Count("SocialGCHandlerLinux: Doesn't support post service 1!"), 2);
    EXPECT_EQ(CountEvents(SocialEvent_PostDone) + CountEvents(SocialEvent_PostCancelled), 0);
}

TEST_F(GameServiceTest, TheStoreFileReadsBackAndSkipsDamagedLines)
{
    GameServiceStore store;
    const std::string text = "# head\n"
                             "achievement p1 qztc_a 40.5\n"
                             "achievement p1 qztc_b 250\n"
                             "achievement p1 qztc_c nan\n"
                             "achievement p1\n"
                             "score board p1 -12 Robin Ash\n"
                             "score board p1 99999999999999999999 X\n"
                             "garbage\n";
    // The four are the nan percentage, the achievement without its fields, the score too large for
    // 64 bits, and the unknown word. The comment line is not counted, nor is 250, which is read
    // and limited to 100.
    EXPECT_EQ(GameServiceStoreParse(text, store), 4);
    ASSERT_EQ(store.achievements.size(), 2u);
    EXPECT_EQ(store.achievements[1].percentComplete, 100.0);
    ASSERT_EQ(store.scores.size(), 1u);
    EXPECT_EQ(store.scores[0].value, -12);
    // The alias is the rest of the line, so the space in it survives.
    EXPECT_EQ(store.scores[0].alias, "Robin Ash");
    GameServiceStore again;
    EXPECT_EQ(GameServiceStoreParse(GameServiceStoreText(store), again), 0);
    EXPECT_EQ(GameServiceStoreText(again), GameServiceStoreText(store));
    // A damaged store is logged and the service starts with what it could read.
    {
        std::ofstream(Docs() / "damaged.txt") << text;
    }
    // Construction reads the file, logs the damage, keeps the original under a second name and
    // writes back what could be read; no request is needed.
    LinuxGameService damaged((Docs() / "damaged.txt").string(), "p1", "Robin");
    EXPECT_EQ(damaged.GetStore().achievements.size(), 2u);
    EXPECT_EQ(log.Count("LinuxGameService: 4 damaged line(s)"), 1);
    // The file is kept aside whole before the next change writes the store anew.
    std::ifstream kept(Docs() / "damaged.txt.damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), text);
    EXPECT_EQ(log.Count("LinuxGameService: the unread game service store is kept as damaged.txt.damaged"), 1);
    LinuxGameService reread((Docs() / "damaged.txt").string(), "p1", "Robin");
    EXPECT_EQ(reread.GetStore().achievements.size(), 2u) << "what it gave is written back whole";
    // The count covers both services, so the one line is the first one's: the second found the
    // file already rewritten.
    EXPECT_EQ(log.Count("damaged line(s)"), 1);
}

TEST(GameServiceEngine, TheEnginesOwnServiceLogsInAtStart)
{
    const fs::path root = fs::path(QUARNBY_TEST_TMP) / "platform" / "game_service_engine";
    fs::remove_all(root);
    BrannicEngineLinux own((root / "data").string(), (root / "docs").string());
    ASSERT_NE(own.GetSocialManagerLinux(), nullptr);
    // LogIn is not called here: the engine starts it by itself, and one update delivers the
    // result. The player ID is the device ID.
    own.Update(1.0f / 60.0f);
    EXPECT_TRUE(own.SocialIsLoggedIn());
    EXPECT_EQ(own.SocialGetUserID(), own.GetDeviceID());
    EXPECT_TRUE(own.SocialIsAvailable(1));
    EXPECT_FALSE(own.SocialPost(0, "text", nullptr, nullptr));
}

// A store file that cannot be written fails the request and changes nothing,
// so that the report is asked again rather than lost with the next start.
TEST_F(GameServiceTest, AStoreThatCannotBeWrittenFailsTheRequestAndKeepsTheOldStore)
{
    // Left uncreated at first, so that each write of the store fails.
    const fs::path folder = Docs() / "later";
    LinuxGameService local((folder / "gameservice.txt").string(), "p1", "Robin");
    std::vector<int> errors;
    // Keeps a reference to errors, so the requests must be answered while that list exists; the
    // Update calls below see to it.
    const auto note = [&errors](int error) { errors.push_back(error); };
    local.ReportAchievement("qztc_a", 50.0, note);
    local.ReportScore("board", 12, note);
    local.ResetAchievements(note);
    local.Update();
    EXPECT_EQ(errors, (std::vector<int>{kGameServiceErrorNotStored, kGameServiceErrorNotStored,
                                        kGameServiceErrorNotStored}));
    // The store in memory is unchanged too, so it never claims progress that the file lacks.
    EXPECT_TRUE(local.GetStore().achievements.empty());
    EXPECT_TRUE(local.GetStore().scores.empty());
    EXPECT_EQ(log.Count("LinuxGameService: cannot write"), 3);

    // The same service object works again once the folder exists; 0 is the result for success.
    fs::create_directories(folder);
    errors.clear();
    local.ReportAchievement("qztc_a", 50.0, note);
    local.Update();
    EXPECT_EQ(errors, std::vector<int>{0});
    // A second service reads the file itself, which shows that the value reached the disk and not
    // just the memory of the first.
    LinuxGameService reread((folder / "gameservice.txt").string(), "p1", "Robin");
    ASSERT_EQ(reread.GetStore().achievements.size(), 1u);
    EXPECT_EQ(reread.GetStore().achievements[0].percentComplete, 50.0);
}
