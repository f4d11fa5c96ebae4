// The social service: records, unlocks, score tables, events and the local
// file. The file is built and scrambled in memory and replaces the old one
// through a temporary, so a failed save never leaves half a file or a plain
// copy behind; every change is saved at once, whether or not a game service
// ever hears of it.
#include "Shared/BrannicEngine2/SocialManager.h"

#include <tinyxml.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "core/constants.h"

namespace {
// Keeps achievements and score tables in memory, reports changes as events and carries the records
// to and from one file per player. Definitions have to be added before LoadFromFile, because
// ReadDocument matches records by key and passes over keys it doesn't know. Unlocks and placed
// scores change a record and then call SaveToFile, which builds the XML, scrambles it and hands it
// to FileReplaceBytes. Loading runs the reverse path and merges into the records instead of
// replacing them. Events leave through SendEvent, errors by way of ReportError.
constexpr const char* kFileStem = "SocialData";

struct ErrorRow {
    int code;
    const char* text;
};
// SocialEvent::text has room for 63 characters, so a longer text here would not fit whole.
constexpr ErrorRow kErrorTexts[] = {
    {SocialError_LogIn, "Failed to log in."},
    {SocialError_NoAchievement, "Achievement doesn't exist."},
    {SocialError_NoLeaderboard, "Leaderboard doesn't exist."},
    {SocialError_UnlockOnline, "Failed to unlock online achievement."},
    {SocialError_SubmitOnline, "Failed to submit online score."},
    {SocialError_DownloadAchievements, "Failed to download achievements."},
    {SocialError_DownloadLeaderboards, "Failed to download leaderboards."},
};

// Platform slot of definition identifier 1 to 4.
constexpr int kDefinitionSlots[4] = {1, 3, 2, 4};

// Works for achievements and leaderboards alike because both have index, key and platformIds. The
// other fields keep their defaults, so a leaderboard made here has sortOrder 0, higher is better.
template <typename Record>
Record Definition(int index, const char* key, const char* id1, const char* id2, const char* id3, const char* id4)
{
    const char* const ids[4] = {id1, id2, id3, id4};
    Record record;
    record.index = index;
    SocialCopyText(record.key, kSocialTextSize, key);
    // Slot 0 is not written and stays an empty string. The second identifier goes to slot 3 and
    // the third to slot 2.
    for (int i = 0; i < 4; ++i)
        SocialCopyText(record.platformIds[kDefinitionSlots[i]], kSocialTextSize, ids[i]);
    return record;
}

// The first record of that key; null for none or no key.
template <typename Record>
Record* FindByKey(std::vector<Record>& records, const char* key)
{
    // TinyXML's Attribute returns null when an element lacks the key, and strcmp must not be given
    // null.
    if (key == nullptr)
        return nullptr;
    for (Record& record : records)
        if (std::strcmp(record.key, key) == 0)
            return &record;
    return nullptr;
}

// The index is the number given in the definition, not the position in the vector. With duplicates
// the first record wins.
template <typename Record>
Record* FindByIndex(std::vector<Record>& records, int index)
{
    for (Record& record : records)
        if (record.index == index)
            return &record;
    return nullptr;
}

// A decimal identifier: an optional sign and at least one digit first.
bool ReadsAsNumber(const char* text, long long& number)
{
    if (text == nullptr || *text == '\0')
        return false;
    char* end = nullptr;
    number = std::strtoll(text, &end, 10);
    // strtoll stops at the first character that is no digit, so "12ab" reads as 12, while "ab"
    // leaves end at text and is refused. A number too large for long long comes back as its limit.
    return end != text;
}

template <typename Record>
int FindByName(const std::vector<Record>& records, const char* name)
{
    // Unused slots hold empty strings, so an empty name would otherwise match the first record
    // with a free slot.
    if (name == nullptr || *name == '\0')
        return -1;
    for (const Record& record : records)
        for (const auto& id : record.platformIds)
            if (std::strcmp(id, name) == 0)
                return record.index;
    return -1;
}

template <typename Record>
int FindByNumber(const std::vector<Record>& records, int number)
{
    for (const Record& record : records)
        for (const auto& id : record.platformIds) {
            long long value = 0;
            // The comparison is made in long long. An identifier such as 4294967297 therefore does
            // not match 1, as it would if cut to 32 bits.
            if (ReadsAsNumber(id, value) && value == number)
                return record.index;
        }
    return -1;
}

// Strict on purpose of order: a score equal to the entry does not beat it, so the earlier of two
// equal scores keeps the higher place. A sortOrder other than 0 or 1 beats nothing.
bool Beats(int sortOrder, int64_t score, const SocialScoreEntry& entry)
{
    if (sortOrder == 0)
        return score > entry.score;
    if (sortOrder == 1)
        return score < entry.score;
    return false;
}

float ClampPercentage(float percentage)
{
    // NaN needs its own test: every comparison with it is false, so it would pass the lower bound
    // and come out of std::min unchanged.
    if (std::isnan(percentage) || percentage < 0.0f)
        return 0.0f;
    return std::min(percentage, 100.0f);
}

bool ReadFileBytes(const std::string& path, std::string& bytes)
{
    // Scrambled bytes can have any value, so the file is read in binary mode; newline translation
    // on some platforms would alter them.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// An attribute that is missing or unreadable leaves the entry's default. Without a readable
// "empty" attribute the entry stays empty, and ReadDocument then skips it.
void ReadScoreData(const TiXmlElement& element, SocialScoreEntry& entry)
{
    int empty = 0;
    if (element.QueryIntAttribute("empty", &empty) == TIXML_SUCCESS)
        entry.empty = empty > 0;
    long long score = 0;
    // The score is parsed from text as 64 bits, since TinyXML's integer query yields only an int.
    if (ReadsAsNumber(element.Attribute("scoreValue"), score))
        entry.score = score;
    if (const char* id = element.Attribute("playerID"))
        SocialCopyText(entry.playerID, kSocialTextSize, id);
    if (const char* name = element.Attribute("playerName"))
        SocialCopyText(entry.playerName, kSocialTextSize, name);
}

// An empty entry equals nothing, not even another empty one. The score, player id and player name
// must all agree.
bool SameEntry(const SocialScoreEntry& a, const SocialScoreEntry& b)
{
    return !a.empty && !b.empty && a.score == b.score && std::strcmp(a.playerID, b.playerID) == 0 &&
           std::strcmp(a.playerName, b.playerName) == 0;
}
} // namespace

// Null text stores an empty string; a null field or a size below 1 leaves everything untouched.
// The field and the text must not overlap, since the bytes go over with memcpy.
void SocialCopyText(char* field, int size, const char* text)
{
    if (field == nullptr || size <= 0)
        return;
    if (text == nullptr)
        text = "";
    size_t length = std::strlen(text);
    if (length >= static_cast<size_t>(size)) {
        // Cut before a character that does not fit whole: half a UTF-8
        // sequence would leave the saved document unreadable.
        length = static_cast<size_t>(size) - 1;
        // text[length] is the first byte left out. With size 4 and "ab" followed by the three
        // bytes E2 82 AC, length starts at 3, where 82 is a continuation byte; it drops to 2,
        // where E2 starts a character, and "ab" is stored.
        while (length > 0 && (static_cast<uint8_t>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(field, text, length);
    field[length] = '\0';
}

const char* SocialErrorText(int code)
{
    for (const ErrorRow& row : kErrorTexts)
        if (row.code == code)
            return row.text;
    return "";
}

// Checks the length each first byte announces and the continuation bytes after it, not which
// character they encode. The text must be non-null and end in a zero byte.
bool SocialIsUtf8(const char* text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        const int length = *p < 0x80 ? 1 : (*p >> 5) == 0x6 ? 2 : (*p >> 4) == 0xE ? 3 : (*p >> 3) == 0x1E ? 4 : 0;
        if (length == 0)
            return false;
        // The terminating zero is no continuation byte, so the loop stops there and never reads
        // past the end of the text.
        for (int i = 1; i < length; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;   // also a sequence the text's end cuts short
        p += length;
    }
    return true;
}

// The position decides the offset, so scrambling and unscrambling must both run over the whole
// file from its first byte. The sum is cut to 8 bits and wraps, which the subtraction in
// SocialUnscramble undoes exactly.
void SocialScramble(std::string& bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<uint8_t>(bytes[i]) + ((i & 1) ? kSocialScrambleOdd : kSocialScrambleEven));
}

void SocialUnscramble(std::string& bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<uint8_t>(bytes[i]) - ((i & 1) ? kSocialScrambleOdd : kSocialScrambleEven));
}

std::string SocialBase64(const std::string& bytes)
{
    // The URL-safe alphabet: a "/" would name a folder that does not exist.
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size() - 2 would wrap to a huge value for fewer than two
    // bytes. Each three bytes give four characters: "Man" is 4D616E, which splits into 19, 22, 5
    // and 46, or "TWFu".
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = static_cast<uint8_t>(bytes[i]) << 16 | static_cast<uint8_t>(bytes[i + 1]) << 8 |
                           static_cast<uint8_t>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6)
            out.push_back(kAlphabet[(v >> shift) & 63]);
    }
    const size_t rest = bytes.size() - i;
    // One or two bytes left over still give four characters: "M" becomes "TQ==" and "Ma" becomes
    // "TWE=".
    if (rest > 0) {
        uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
        if (rest == 2)
            v |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

// Records and events ------------------------------------------------------------

SocialManager::~SocialManager()
{
    m_Achievements.clear();
    m_Leaderboards.clear();
}

void SocialManager::SetCallback(SocialCallback callback, void* context)
{
    m_Callback.Set(callback, context);
}

// Both indices start at -1, so a receiver can tell which kind of record an event concerns.
SocialEvent SocialManager::NewEvent(int type)
{
    SocialEvent event;
    event.type = type;
    return event;
}

// All events of this class pass through this virtual method, so an override sees errors as well.
void SocialManager::SendEvent(const SocialEvent& event)
{
    m_Callback.Send(this, event);
}

// Fills in the caller's own event before sending it, so the caller must not count on its old type,
// code or text afterwards.
void SocialManager::ReportError(SocialEvent& event, int code, const char* text)
{
    BEServiceErrorFill(event, SocialEvent_Error, code, text, "SocialManager");
    SendEvent(event);
}

// The pointer leads into the vector: adding another achievement may move the records and leave it
// dangling.
SocialAchievementData* SocialManager::FindAchievement(int index)
{
    return FindByIndex(m_Achievements, index);
}

SocialLeaderboardData* SocialManager::FindLeaderboard(int index)
{
    return FindByIndex(m_Leaderboards, index);
}

// Index and key should be unique among the achievements, since nothing is checked here and the
// searches stop at the first match.
void SocialManager::AddAchievementDefinition(int index, const char* key, const char* id1, const char* id2,
                                             const char* id3, const char* id4)
{
    m_Achievements.push_back(Definition<SocialAchievementData>(index, key, id1, id2, id3, id4));
}

// Progress in the passed record is dropped, so a definition can't bring in an unlock; progress
// comes from UnlockAchievement or the file.
void SocialManager::AddAchievement(const SocialAchievementData& achievement)
{
    SocialAchievementData record = achievement;
    record.unlocked = false;
    record.percentage = 0.0f;
    m_Achievements.push_back(record);
}

void SocialManager::AddLeaderboardDefinition(int index, const char* key, const char* id1, const char* id2,
                                             const char* id3, const char* id4)
{
    m_Leaderboards.push_back(Definition<SocialLeaderboardData>(index, key, id1, id2, id3, id4));
}

// Keeps the given sortOrder but empties the table, so a board where lower is better can be added
// here with sortOrder 1.
void SocialManager::AddLeaderboard(const SocialLeaderboardData& leaderboard)
{
    SocialLeaderboardData record = leaderboard;
    for (SocialScoreEntry& entry : record.entries)
        entry = SocialScoreEntry();
    m_Leaderboards.push_back(record);
}

int SocialManager::FindAchievementByName(const char* name) const { return FindByName(m_Achievements, name); }
int SocialManager::FindAchievementByID(int number) const { return FindByNumber(m_Achievements, number); }
int SocialManager::FindLeaderboardByName(const char* name) const { return FindByName(m_Leaderboards, name); }
int SocialManager::FindLeaderboardByID(int number) const { return FindByNumber(m_Leaderboards, number); }

// Unlocks and scores ------------------------------------------------------------------

bool SocialManager::UnlockAchievement(int index, bool /*showNotification*/, float percentage)
{
    SocialAchievementData* record = FindAchievement(index);
    if (record == nullptr) {
        // Type 0 is only a placeholder, as ReportError passes SocialEvent_Error on to be filled
        // in.
        SocialEvent event = NewEvent(0);
        ReportError(event, SocialError_NoAchievement, SocialErrorText(SocialError_NoAchievement));
        return false;
    }
    // An unlock is final until a reset: a later call can neither lower its progress nor send the
    // event again.
    if (record->unlocked)
        return false;
    const float old = record->percentage;
    record->percentage = ClampPercentage(percentage);
    if (record->percentage >= 100.0f) {
        record->unlocked = true;
        record->percentage = 100.0f;
        // Saved before the event goes out, so the file has been dealt with by the time the
        // callback runs, whatever the callback does next.
        SaveToFile();
        SocialEvent event = NewEvent(SocialEvent_AchievementUnlocked);
        event.achievementIndex = index;
        SendEvent(event);
        return true;
    }
    if (record->percentage != old)
        SaveToFile();
    // True only when the whole percent changes. Going from 41.2 to 41.9 is saved but returns
    // false; going from 41.9 to 42.0 returns true.
    return static_cast<int>(old) != static_cast<int>(record->percentage);
}

// An unknown index is simply not unlocked; unlike UnlockAchievement, this sends no error.
bool SocialManager::IsAchievementUnlocked(int index)
{
    const SocialAchievementData* record = FindAchievement(index);
    return record != nullptr && record->unlocked;
}

// Changes memory only. The file keeps the old progress until the next save, and a load before that
// merges it back in.
void SocialManager::ResetAchievements()
{
    for (SocialAchievementData& record : m_Achievements) {
        record.unlocked = false;
        record.percentage = 0.0f;
    }
}

// The submitted event goes out before the board is looked up, so an unknown index sends that event
// and then an error.
int SocialManager::SubmitScore(int index, int64_t score)
{
    SocialEvent submitted = NewEvent(SocialEvent_ScoreSubmitted);
    submitted.leaderboardIndex = index;
    SendEvent(submitted);
    SocialLeaderboardData* record = FindLeaderboard(index);
    if (record == nullptr) {
        SocialEvent event = NewEvent(0);
        ReportError(event, SocialError_NoLeaderboard, SocialErrorText(SocialError_NoLeaderboard));
        return -1;
    }
    // The strings behind both c_str() calls are temporaries that live until this statement ends,
    // which is enough because InsertScore copies them.
    const int place = InsertScore(*record, score, GetUserName().c_str(), GetUserID().c_str());
    if (place >= 0)
        SaveToFile();
    return place;
}

// InsertScore keeps the best entry first, so entry 0 answers for either sort order.
int64_t SocialManager::GetBestScore(int index)
{
    const SocialLeaderboardData* record = FindLeaderboard(index);
    if (record == nullptr || record->entries[0].empty)
        return -1;
    return record->entries[0].score;
}

void SocialManager::ResetLeaderboards()
{
    for (SocialLeaderboardData& record : m_Leaderboards)
        for (SocialScoreEntry& entry : record.entries)
            entry = SocialScoreEntry();
}

// Relies on the table being sorted best first with its empty entries last, and keeps it so. With
// 900, 700, 500 and sortOrder 0, a new 700 first finds place 3, then 2 by beating 500, and no
// better place because it only equals 700. The table becomes 900, 700, 700, 500.
int SocialManager::InsertScore(SocialLeaderboardData& leaderboard, int64_t score, const char* name, const char* id)
{
    int place = -1;
    for (int i = kSocialScoreEntries - 1; i >= 0; --i) {
        const SocialScoreEntry& entry = leaderboard.entries[i];
        // Tested ahead of the empty check, as an empty entry would otherwise accept a score on a
        // board that places nothing.
        if (leaderboard.sortOrder != 0 && leaderboard.sortOrder != 1)
            break;
        if (entry.empty || Beats(leaderboard.sortOrder, score, entry))
            place = i;
    }
    if (place < 0)
        return -1;
    // Moves from the bottom up so that each entry is copied before it is overwritten; the last
    // entry of a full table drops out.
    for (int i = kSocialScoreEntries - 1; i > place; --i)
        leaderboard.entries[i] = leaderboard.entries[i - 1];
    SocialScoreEntry& entry = leaderboard.entries[place];
    entry.empty = false;
    entry.score = score;
    SocialCopyText(entry.playerName, kSocialTextSize, name);
    SocialCopyText(entry.playerID, kSocialTextSize, id);
    return place;
}

// The reported event is sent for success and failure alike; a failure adds an error event after
// it.
void SocialManager::OnAchievementReported(int index, bool success)
{
    SocialEvent event = NewEvent(SocialEvent_AchievementReported);
    event.achievementIndex = index;
    SendEvent(event);
    if (!success)
        ReportError(event, SocialError_UnlockOnline, SocialErrorText(SocialError_UnlockOnline));
    SaveToFile();
}

void SocialManager::OnScoreReported(int index, bool success)
{
    SocialEvent event = NewEvent(SocialEvent_ScoreReported);
    event.leaderboardIndex = index;
    SendEvent(event);
    if (!success)
        ReportError(event, SocialError_SubmitOnline, SocialErrorText(SocialError_SubmitOnline));
    SaveToFile();
}

// The local file ------------------------------------------------------------------------

std::string SocialManager::GetFilePath()
{
    std::string folder = g_pEngine != nullptr ? g_pEngine->GetDocumentPath() : std::string();
    // The slash is added again when the path is joined, so a folder given with or without one
    // leads to the same path.
    if (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    char id[kSocialTextSize];
    // Uses the same cut as BuildDocument, so the id in the file name and the id in the document
    // agree. At most 63 bytes become 84 Base64 characters, which keeps the file name below 100.
    SocialCopyText(id, kSocialTextSize, GetUserID().c_str());
    const std::string name = *id == '\0' ? std::string(kFileStem) : std::string(kFileStem) + "_" + SocialBase64(id);
    return folder + "/" + name + ".sav";
}

// LinkEndChild hands each element to its parent, and the document frees the whole tree on return,
// so nothing here is deleted by hand.
std::string SocialManager::BuildDocument()
{
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    auto* social = new TiXmlElement("Social");
    social->SetAttribute("version", "1.0.0");
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // Shared by all the numbers below. The longest, a 64-bit integer, takes 20 characters and the
    // closing zero.
    char number[32];
    std::snprintf(number, sizeof number, "%" PRIu64, static_cast<uint64_t>(now.count()));
    social->SetAttribute("UTC", number);
    document.LinkEndChild(social);
    auto* players = new TiXmlElement("Players");
    social->LinkEndChild(players);
    auto* player = new TiXmlElement("Player");
    char id[kSocialTextSize];
    char name[kSocialTextSize];
    SocialCopyText(id, kSocialTextSize, GetUserID().c_str());
    SocialCopyText(name, kSocialTextSize, GetUserName().c_str());
    player->SetAttribute("ID", id);
    player->SetAttribute("Name", name);
    players->LinkEndChild(player);

    auto* achievements = new TiXmlElement("Achievements");
    player->LinkEndChild(achievements);
    for (const SocialAchievementData& record : m_Achievements) {
        auto* element = new TiXmlElement("Achievement");
        element->SetAttribute("key", record.key);
        element->SetAttribute("unlocked", record.unlocked ? 1 : 0);
        std::snprintf(number, sizeof number, "%f", static_cast<double>(record.percentage));
        element->SetAttribute("percentage", number);
        achievements->LinkEndChild(element);
    }
    auto* leaderboards = new TiXmlElement("Leaderboards");
    player->LinkEndChild(leaderboards);
    for (const SocialLeaderboardData& record : m_Leaderboards) {
        auto* board = new TiXmlElement("Leaderboard");
        board->SetAttribute("key", record.key);
        // Empty entries are written too, so a board always has ten ScoreData elements in table
        // order.
        for (const SocialScoreEntry& entry : record.entries) {
            auto* score = new TiXmlElement("ScoreData");
            score->SetAttribute("empty", entry.empty ? 1 : 0);
            // Written as text because TinyXML's integer attribute takes an int, which would cut a
            // 64-bit score.
            std::snprintf(number, sizeof number, "%" PRId64, entry.score);
            score->SetAttribute("scoreValue", number);
            score->SetAttribute("playerID", entry.playerID);
            score->SetAttribute("playerName", entry.playerName);
            board->LinkEndChild(score);
        }
        leaderboards->LinkEndChild(board);
    }
    TiXmlPrinter printer;
    document.Accept(&printer);
    return printer.Str();
}

bool SocialManager::SaveToFile()
{
    std::string bytes = BuildDocument();
    // Only the in-memory copy is scrambled, before the bytes are passed on for writing.
    SocialScramble(bytes);
    const std::string path = GetFilePath();
    if (!FileReplaceBytes(path.c_str(), "SocialManager", bytes.data(), bytes.size())) {
        DebugLogWarning("SocialManager: Can't open binary file!");
        return false;
    }
    return true;
}

// Expects text already unscrambled. False means the text could not be read as a social document,
// and LoadFromFile then has the file kept aside; the checks that return false all come before any
// record changes.
bool SocialManager::ReadDocument(const char* text, const char* path)
{
    // TinyXML steps over a whole UTF-8 sequence from its first byte, past the
    // text's end when the sequence is cut short: such a file is damaged, and
    // the copy it reads ends in spare zero bytes besides.
    if (!SocialIsUtf8(text)) {
        DebugLogWarning("SocialManager: Cant't load file! %s is not UTF-8 text", path);
        return false;
    }
    std::string padded(text);
    padded.append(4, '\0');
    TiXmlDocument document;
    document.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error()) {
        DebugLogWarning("SocialManager: Cant't load file! %s Line %d and column %d.", document.ErrorDesc(),
                        document.ErrorRow(), document.ErrorCol());
        return false;
    }
    // TiXmlHandle passes a missing element along as null, so the chains below need no check at
    // each level.
    TiXmlHandle root(&document);
    TiXmlElement* social = root.FirstChildElement("Social").ToElement();
    if (social == nullptr) {
        DebugLogWarning("SocialManager: Not a Social file! %s", path);
        return false;
    }
    TiXmlElement* player = TiXmlHandle(social).FirstChildElement("Players").FirstChildElement("Player").ToElement();
    // A social file without a player is not treated as damaged; there is just nothing to merge.
    if (player == nullptr)
        return true;
    // What the file holds joins what this run already has: an unlock stays,
    // the higher progress wins, and the file's scores take their places.
    TiXmlHandle playerHandle(player);
    for (TiXmlElement* element = playerHandle.FirstChildElement("Achievements").FirstChildElement("Achievement").ToElement();
         element != nullptr; element = element->NextSiblingElement("Achievement")) {
        // A key without a definition in this run is skipped, so its progress is not in the next
        // document saved either.
        SocialAchievementData* record = FindByKey(m_Achievements, element->Attribute("key"));
        if (record == nullptr)
            continue;
        int unlocked = 0;
        if (element->QueryIntAttribute("unlocked", &unlocked) == TIXML_SUCCESS && unlocked > 0)
            record->unlocked = true;
        double percentage = 0.0;
        // With 40 in memory and 65.5 in the file the record ends at 65.5; with 80 in memory it
        // stays at 80. Clamping first keeps a NaN or a value above 100 out of the comparison.
        if (element->QueryDoubleAttribute("percentage", &percentage) == TIXML_SUCCESS)
            record->percentage = std::max(record->percentage, ClampPercentage(static_cast<float>(percentage)));
        // An unlocked record has to show 100, even when the file gives a lower percentage or none.
        if (record->unlocked)
            record->percentage = 100.0f;
    }
    for (TiXmlElement* element = playerHandle.FirstChildElement("Leaderboards").FirstChildElement("Leaderboard").ToElement();
         element != nullptr; element = element->NextSiblingElement("Leaderboard")) {
        SocialLeaderboardData* record = FindByKey(m_Leaderboards, element->Attribute("key"));
        if (record == nullptr)
            continue;
        int count = 0;
        // Empty elements count towards the limit as well, so at most the first ten ScoreData
        // elements of a board are looked at.
        for (TiXmlElement* score = element->FirstChildElement("ScoreData"); score != nullptr && count < kSocialScoreEntries;
             score = score->NextSiblingElement("ScoreData"), ++count) {
            SocialScoreEntry entry;
            ReadScoreData(*score, entry);
            if (entry.empty)
                continue;
            // Loading the same file twice would otherwise fill the table with copies: a 500
            // already placed for the same player is left alone.
            const bool known = std::any_of(std::begin(record->entries), std::end(record->entries),
                                           [&entry](const SocialScoreEntry& e) { return SameEntry(e, entry); });
            if (!known)
                InsertScore(*record, entry.score, entry.playerName, entry.playerID);
        }
    }
    return true;
}

// Call it once the definitions are added and GetUserID returns the right player, since the path is
// built from that id.
void SocialManager::LoadFromFile()
{
    const std::string path = GetFilePath();
    // Tried first so that a file that can't be opened ends the load without a warning.
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (probe == nullptr)
        return;      // no file yet: a new player
    std::fclose(probe);
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        DebugLogWarning("SocialManager: Can't open binary file!");
        return;
    }
    // Must come before ReadDocument, which takes plain text. That text is passed as a C string and
    // so ends at the first zero byte.
    SocialUnscramble(bytes);
    // A damaged file is logged and kept aside before the next save takes
    // its place; this run goes on with what it has.
    if (!ReadDocument(bytes.c_str(), path.c_str()))
        FileKeepUnread(path.c_str(), "SocialManager", "social data file");
}
