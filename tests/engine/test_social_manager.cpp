// The social service's records, unlocks, score tables, events and local file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/SocialManager.h"
#include "log_capture.h"
#include "test_engine.h"

namespace fs = std::filesystem;

namespace {
// The base with a player that tests name, and every event kept.
class RecordingSocial : public SocialManager {
public:
    // The callback keeps this object's address, so a copied or moved instance would still send its
    // events to the original.
    RecordingSocial() { SetCallback(&RecordingSocial::Record, this); }
    // Empty unless a test sets it. The id chooses the save file: empty means SocialData.sav,
    // otherwise the name carries the id in Base64.
    std::string GetUserID() override { return userID; }
    std::string GetUserName() override { return userName; }

    // Static, because the callback is a plain function pointer; the context brings the object
    // back. The event is copied so that tests can read it after the callback has returned.
    static void Record(SocialCallbackInfo* info)
    {
        auto* self = static_cast<RecordingSocial*>(info->callbackContext);
        EXPECT_EQ(info->sender, self);
        self->events.push_back(*info->event);
    }
    // The types in the order sent, so that one comparison checks both which events came and their
    // order.
    std::vector<int> Types() const
    {
        std::vector<int> types;
        for (const SocialEvent& event : events)
            types.push_back(event.type);
        return types;
    }

    std::string userID;
    std::string userName;
    std::vector<SocialEvent> events;
};

// Binary mode keeps the bytes exact, which matters for scrambled data. A file that cannot be
// opened reads as an empty string.
std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> FilesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no guaranteed order, so the names are sorted before tests compare
    // them.
    std::sort(names.begin(), names.end());
    return names;
}

class SocialManagerTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, so the definitions are added with the test engine already
        // prepared.
        EngineTest::SetUp();
        // The indexes 0, 4 and 2 are not consecutive, which leaves 3 and 7 free for the tests of
        // unknown ones. Null and empty identifiers are both used, as both must count as absent.
        social.AddAchievementDefinition(0, "CompleteGraphite", "qztc_complete_graphite", "svc2_0", nullptr, "7");
        social.AddAchievementDefinition(4, "CompleteAmethyst", "qztc_complete_amethyst", "svc2_4", "", "");
        social.AddLeaderboardDefinition(2, "BestPark", "qztc_best_park", "", "", "");
    }
    SocialLeaderboardData& Board() { return *social.FindLeaderboard(2); }
    // An empty place is shown as -1, so a whole table can be compared as one list of numbers.
    std::vector<int64_t> Scores()
    {
        std::vector<int64_t> scores;
        for (const SocialScoreEntry& entry : Board().entries)
            scores.push_back(entry.empty ? -1 : entry.score);
        return scores;
    }

    RecordingSocial social;
    LogCapture log;
};
} // namespace

TEST_F(SocialManagerTest, DefinitionsFillThePlatformSlotsInTheirOrder)
{
    const SocialAchievementData& first = *social.FindAchievement(0);
    EXPECT_STREQ(first.key, "CompleteGraphite");
    // The slots do not follow the argument order: the first identifier goes to slot 1, the second
    // to slot 3 and the fourth to slot 4. Slot 0 is not filled by this call, and a null identifier
    // reads as an empty string.
    EXPECT_STREQ(first.platformIds[0], "");
    EXPECT_STREQ(first.platformIds[1], "qztc_complete_graphite");
    EXPECT_STREQ(first.platformIds[3], "svc2_0");
    EXPECT_STREQ(first.platformIds[2], "");
    EXPECT_STREQ(first.platformIds[4], "7");
    EXPECT_FALSE(first.unlocked);
    // Texts longer than their fields are cut to 63 characters.
    const std::string longKey(100, 'k');
    social.AddAchievementDefinition(9, longKey.c_str(), nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(std::strlen(social.FindAchievement(9)->key), 63u);
    // ... never inside a character: 62 letters and a two-byte one keep the letters only.
    const std::string accented = std::string(62, 'a') + "\xC3\xA9";
    social.AddAchievementDefinition(10, accented.c_str(), nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(std::string(social.FindAchievement(10)->key), std::string(62, 'a'));
}

TEST_F(SocialManagerTest, UnlockingKeepsProgressAndCompletesAtAHundred)
{
    // The rows build on each other, so their order matters. The result is true only when the whole
    // part changes: going from 40.9 to 40.2 returns false although 40.2 is stored. Progress may
    // also fall, as the step from 41 down to 0 shows, until the achievement is complete.
    struct Case {
        float percentage;
        bool result;
        float stored;
        bool unlocked;
    } cases[] = {
        {40.9f, true, 40.9f, false},    // 0 -> 40
        {40.2f, false, 40.2f, false},   // the same whole part
        {41.0f, true, 41.0f, false},
        {-5.0f, true, 0.0f, false},     // below nothing is nothing
        {150.0f, true, 100.0f, true},   // completes, stored as exactly 100
        {100.0f, false, 100.0f, true},  // already complete: nothing
    };
    for (const Case& c : cases) {
        social.events.clear();
        EXPECT_EQ(social.UnlockAchievement(4, true, c.percentage), c.result) << c.percentage;
        EXPECT_FLOAT_EQ(social.FindAchievement(4)->percentage, c.stored) << c.percentage;
        EXPECT_EQ(social.IsAchievementUnlocked(4), c.unlocked) << c.percentage;
    }
    social.events.clear();
    social.UnlockAchievement(0, true, 100.0f);
    ASSERT_EQ(social.Types(), std::vector<int>{SocialEvent_AchievementUnlocked});
    EXPECT_EQ(social.events[0].achievementIndex, 0);
    // -1 marks the index that does not apply to this kind of event.
    EXPECT_EQ(social.events[0].leaderboardIndex, -1);
    // A second completion is refused and must send no further event.
    EXPECT_FALSE(social.UnlockAchievement(0, true, 100.0f));
    EXPECT_EQ(social.events.size(), 1u);
}

TEST_F(SocialManagerTest, AnUnknownAchievementIsAnError)
{
    // Index 3 lies between the defined 0 and 4; it must be reported as unknown, not matched to a
    // neighbour.
    EXPECT_FALSE(social.UnlockAchievement(3, true, 100.0f));
    ASSERT_EQ(social.Types(), std::vector<int>{SocialEvent_Error});
    EXPECT_EQ(social.events[0].code, 4);
    EXPECT_STREQ(social.events[0].text, "Achievement doesn't exist.");
    EXPECT_TRUE(log.Contains("SocialManager: Error! Achievement doesn't exist."));
    EXPECT_FALSE(social.IsAchievementUnlocked(3));
}

TEST_F(SocialManagerTest, ScoresTakeTheirPlacesInTheTable)
{
    // -1 means that there is no score yet; places returned by SubmitScore count from 0.
    EXPECT_EQ(social.GetBestScore(2), -1);
    EXPECT_EQ(social.SubmitScore(2, 100), 0);
    EXPECT_EQ(social.SubmitScore(2, 90), 1);
    EXPECT_EQ(social.GetBestScore(2), 100);
    struct Case {
        int64_t score;
        int place;
    } cases[] = {{95, 1}, {90, 2}, {10, 2}};
    for (const Case& c : cases) {
        // Each case works on a copy, so all three meet the same table of 100 and 90. 95 goes
        // between them, an equal 90 goes behind the older one, and 10 comes last.
        SocialLeaderboardData copy = Board();
        EXPECT_EQ(SocialManager::InsertScore(copy, c.score, "P", "id"), c.place) << c.score;
    }
    // A full table: a score that beats nothing changes nothing.
    for (int64_t score : {80, 70, 60, 50, 40, 30, 20, 15})
        social.SubmitScore(2, score);
    const std::vector<int64_t> full = Scores();
    EXPECT_EQ(full, (std::vector<int64_t>{100, 90, 80, 70, 60, 50, 40, 30, 20, 15}));
    // An equal score ranks behind the existing one, which here would be past the last place, so it
    // is dropped.
    EXPECT_EQ(social.SubmitScore(2, 15), -1);
    EXPECT_EQ(Scores(), full);
    // 95 takes place 1, the rest move down by one and the 15 falls out.
    EXPECT_EQ(social.SubmitScore(2, 95), 1);
    EXPECT_EQ(Scores(), (std::vector<int64_t>{100, 95, 90, 80, 70, 60, 50, 40, 30, 20}));
    // Lower is better; any other order places nothing.
    Board().sortOrder = 1;
    // The comparison starts at the top, where 5 beats 100 under the new order; the older entries
    // are not sorted again.
    EXPECT_EQ(social.SubmitScore(2, 5), 0);
    Board().sortOrder = 2;
    // The table is emptied first, so the refusal below comes from the sort order and not from a
    // lack of room.
    social.ResetLeaderboards();
    EXPECT_EQ(social.SubmitScore(2, 5), -1);
    EXPECT_EQ(social.GetBestScore(2), -1);
}

TEST_F(SocialManagerTest, AnUnknownLeaderboardIsSubmittedThenRefused)
{
    EXPECT_EQ(social.SubmitScore(7, 10), -1);
    // The submission is announced before the table is looked up, so a listener gets it even when
    // an error follows.
    EXPECT_EQ(social.Types(), (std::vector<int>{SocialEvent_ScoreSubmitted, SocialEvent_Error}));
    EXPECT_EQ(social.events[0].leaderboardIndex, 7);
    EXPECT_EQ(social.events[1].code, 5);
    EXPECT_STREQ(social.events[1].text, "Leaderboard doesn't exist.");
}

TEST_F(SocialManagerTest, LookupsByNameAndNumberNeverMatchAnEmptyIdentifier)
{
    // Names are looked up among the platform identifiers, not the keys, so "CompleteGraphite" is
    // not found although an achievement has that key.
    struct Case {
        const char* name;
        int found;
    } names[] = {{"qztc_complete_amethyst", 4}, {"svc2_0", 0}, {"CompleteGraphite", -1}, {"", -1}, {nullptr, -1}};
    for (const Case& c : names)
        EXPECT_EQ(social.FindAchievementByName(c.name), c.found) << (c.name ? c.name : "null");
    // The slot text "7" is read as a number and leads to the achievement at index 0.
    EXPECT_EQ(social.FindAchievementByID(7), 0);
    EXPECT_EQ(social.FindAchievementByID(0), -1);   // empty and non-numeric slots are not 0
    EXPECT_EQ(social.FindLeaderboardByName("qztc_best_park"), 2);
    EXPECT_EQ(social.FindLeaderboardByName(""), -1);
    EXPECT_EQ(social.FindLeaderboardByID(0), -1);
}

TEST_F(SocialManagerTest, ReportsSendTheirEventsAndSave)
{
    social.OnAchievementReported(4, false);
    social.OnScoreReported(2, true);
    // The report passed with false sends its normal event and then an error with code 6; the one
    // passed with true sends only its own event.
    EXPECT_EQ(social.Types(),
              (std::vector<int>{SocialEvent_AchievementReported, SocialEvent_Error, SocialEvent_ScoreReported}));
    EXPECT_EQ(social.events[1].code, 6);
    EXPECT_TRUE(fs::exists(Folder() / "SocialData.sav"));
}

TEST_F(SocialManagerTest, ChangesAreSavedAtOnceScrambledAndReadBack)
{
    // Chosen because its last Base64 digit is "/" in the standard alphabet; the URL-safe form
    // writes "_" there.
    social.userID = "G:1234/5?";
    social.userName = "Robin";
    social.UnlockAchievement(0, true, 100.0f);
    social.UnlockAchievement(4, true, 55.5f);
    social.SubmitScore(2, 300);
    social.SubmitScore(2, 200);
    // The id's Base64 is URL-safe: no folder named by a "/".
    const fs::path file = Folder() / ("SocialData_" + SocialBase64("G:1234/5?") + ".sav");
    EXPECT_EQ(SocialBase64("G:1234/5?"), "RzoxMjM0LzU_");
    // Two bytes do not fill a group of three, so the padding sign is kept.
    EXPECT_EQ(SocialBase64("ab"), "YWI=");
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(FilesIn(Folder()), std::vector<std::string>{file.filename().string()});   // no plain or temporary copy
    std::string bytes = FileBytes(file);
    EXPECT_EQ(bytes.find("Social"), std::string::npos);
    // Works in place, so from here on the string holds the plain XML.
    SocialUnscramble(bytes);
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" ?>", 0), 0u) << bytes;
    EXPECT_NE(bytes.find("<Achievement key=\"CompleteAmethyst\" unlocked=\"0\" percentage=\"55.500000\" />"),
              std::string::npos)
        << bytes;
    EXPECT_NE(bytes.find("<ScoreData empty=\"0\" scoreValue=\"300\" playerID=\"G:1234/5?\" playerName=\"Robin\" />"),
              std::string::npos);

    // Stands for the next run of the game. The definitions are added before loading so that the
    // records in the file have entries to go to.
    RecordingSocial again;
    again.AddAchievementDefinition(0, "CompleteGraphite", "qztc_complete_graphite", "", "", "");
    again.AddAchievementDefinition(4, "CompleteAmethyst", "qztc_complete_amethyst", "", "", "");
    again.AddLeaderboardDefinition(2, "BestPark", "qztc_best_park", "", "", "");
    // The same id leads to the same file. The name is left unset, so "Robin" below can only come
    // from the file.
    again.userID = social.userID;
    again.LoadFromFile();
    EXPECT_TRUE(again.IsAchievementUnlocked(0));
    EXPECT_FLOAT_EQ(again.FindAchievement(4)->percentage, 55.5f);
    EXPECT_EQ(again.GetBestScore(2), 300);
    EXPECT_EQ(again.FindLeaderboard(2)->entries[1].score, 200);
    EXPECT_STREQ(again.FindLeaderboard(2)->entries[1].playerName, "Robin");
    EXPECT_TRUE(again.FindLeaderboard(2)->entries[2].empty);
}

TEST_F(SocialManagerTest, ALoadMergesWithWhatThisRunHas)
{
    // Saves 70 and 50 to the shared file, but they also stay in this object, which is what the
    // merge below relies on.
    social.UnlockAchievement(4, true, 70.0f);
    social.SubmitScore(2, 50);
    // Another run's file: achievement 0 complete, 4 at 30 %, one score of 80.
    RecordingSocial other;
    other.AddAchievementDefinition(0, "CompleteGraphite", "", "", "", "");
    other.AddAchievementDefinition(4, "CompleteAmethyst", "", "", "", "");
    other.AddLeaderboardDefinition(2, "BestPark", "", "", "", "");
    // This object has no user id either, so it writes to the same file. It has not loaded first,
    // so the file ends up with its own records only.
    other.UnlockAchievement(4, true, 30.0f);
    other.UnlockAchievement(0, true, 100.0f);
    other.SubmitScore(2, 80);
    social.LoadFromFile();
    EXPECT_TRUE(social.IsAchievementUnlocked(0));
    EXPECT_FLOAT_EQ(social.FindAchievement(4)->percentage, 70.0f);   // the higher wins
    // Scores from both sides are placed by rank: 80 from the file, then 50 from memory.
    EXPECT_EQ(Scores()[0], 80);
    EXPECT_EQ(Scores()[1], 50);
    // Loading the same file again adds nothing twice.
    social.LoadFromFile();
    // The third place stays empty, so the 80 was recognised as already present.
    EXPECT_EQ(Scores()[2], -1);
}

TEST_F(SocialManagerTest, DamagedFilesAreLoggedAndChangeNothing)
{
    // The 20 % is the state that each damaged file below must leave untouched.
    social.UnlockAchievement(4, true, 20.0f);
    // The first four rows cannot be taken as a social file and must leave a message. The fourth
    // ends after the first byte of a two-byte UTF-8 character. The rows with null are well-formed
    // but hold nothing usable: no players, a value that is not a number, or a record without a
    // key.
    struct Case {
        std::string plain;
        const char* logged;
    } cases[] = {
        {"<Social><Players><Player>", "SocialManager: Cant't load file! "},
        {"<Social>\n<Players>\n</Social>", "Line 3 and column"},
        {"<?xml version=\"1.0\" ?><Other />", "SocialManager: Not a Social file!"},
        {"<Social><Players><Player Name=\"\xDF", "is not UTF-8 text"},
        {"<Social version=\"1\"/>", nullptr},
        {"<Social><Players><Player><Achievements><Achievement key=\"CompleteAmethyst\" unlocked=\"x\" "
         "percentage=\"nan\"/><Achievement unlocked=\"1\"/></Achievements></Player></Players></Social>",
         nullptr},
    };
    for (const Case& c : cases) {
        log.Clear();
        // Scrambling changes the string in place, and the plain text is still needed for the
        // failure messages.
        std::string bytes = c.plain;
        SocialScramble(bytes);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before it is loaded.
        std::ofstream(Folder() / "SocialData.sav", std::ios::binary) << bytes;
        social.LoadFromFile();
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.plain;
        }
        EXPECT_FALSE(social.IsAchievementUnlocked(4)) << c.plain;
        EXPECT_FLOAT_EQ(social.FindAchievement(4)->percentage, 20.0f) << c.plain;
    }
}

// The next save would write this run's records over a file it could not
// read: the file is kept aside first, and the new one reads back whole.
TEST_F(SocialManagerTest, ADamagedFileIsKeptAsideBeforeTheNextSave)
{
    std::string bytes = "<Social><Players><Player>";
    SocialScramble(bytes);
    std::ofstream(Folder() / "SocialData.sav", std::ios::binary) << bytes;
    social.LoadFromFile();
    // The copy exists as soon as the load has failed, before any save, and still holds the
    // scrambled bytes.
    EXPECT_EQ(FileBytes(Folder() / "SocialData.sav.damaged"), bytes);
    EXPECT_TRUE(log.Contains("SocialManager: the unread social data file is kept as SocialData.sav.damaged"));
    social.UnlockAchievement(4, true, 40.0f);
    RecordingSocial again;
    again.AddAchievementDefinition(4, "CompleteAmethyst", "", "", "", "");
    again.LoadFromFile();
    EXPECT_FLOAT_EQ(again.FindAchievement(4)->percentage, 40.0f);
    // The file written by the unlock loads without trouble, so no second copy is made.
    EXPECT_FALSE(fs::exists(Folder() / "SocialData.sav.damaged.2"));
}

TEST_F(SocialManagerTest, ASaveThatCannotBeWrittenKeepsTheOldFile)
{
    social.UnlockAchievement(4, true, 20.0f);
    const std::string before = FileBytes(Folder() / "SocialData.sav");
    // A folder with the temporary's name makes opening that file fail. A save writes there first
    // and replaces the real file only afterwards, so the old bytes must remain.
    fs::create_directories(Folder() / "SocialData.sav.tmp");   // the temporary cannot be made
    social.UnlockAchievement(4, true, 60.0f);
    EXPECT_EQ(FileBytes(Folder() / "SocialData.sav"), before);
    EXPECT_TRUE(log.Contains("SocialManager: Can't open binary file!"));
}
