// The local game service: its requests, answered in order on a later update,
// and its store file, a text of one line per achievement or score:
//   achievement <player id> <identifier> <percent complete>
//   score <leaderboard> <player id> <value> <alias to the end of the line>
// The file is replaced whole through a temporary; a line that does not read
// is logged and skipped, and the service goes on with the rest.
#include "platform/linux/LinuxGameService.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"

namespace {
// First line of the written file. Reading skips it like any other line that starts with "#", so
// the number in it is not checked.
constexpr const char* kStoreHeader = "# Quarnby local game service 1";

// strtod stops at the first character that is no part of a number, so the whole token must be used
// up: "50%" stops at the percent sign and is refused. Words such as "inf" and "nan" do read whole,
// and the finite check turns them away.
bool ReadDouble(const std::string& token, double& value)
{
    if (token.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(token.c_str(), &end);
    return end == token.c_str() + token.size() && std::isfinite(value);
}

// Leaves value untouched when the token is refused. A number out of range is refused rather than
// cut to the limit: 9223372036854775808, one more than an int64_t holds, sets ERANGE.
bool ReadInt64(const std::string& token, int64_t& value)
{
    if (token.empty())
        return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier call would refuse a good number.
    errno = 0;
    const long long read = std::strtoll(token.c_str(), &end, 10);
    if (end != token.c_str() + token.size() || errno == ERANGE)
        return false;
    value = read;
    return true;
}

// A token the file can hold: no spaces, no line breaks, not empty.
bool IsToken(const std::string& text)
{
    return !text.empty() && text.find_first_of(" \t\r\n") == std::string::npos;
}

// A line break inside an alias would split its score over two lines of the store, so each becomes
// a space.
std::string OneLine(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}
} // namespace

// Adds to what the store already holds, without clearing it or merging duplicates; pass an empty
// store to get the text's content alone.
int GameServiceStoreParse(const std::string& text, GameServiceStore& store)
{
    int bad = 0;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // getline leaves the "\r" of a "\r\n" ending in place. It would end up in an alias, and
        // would make an empty line count as a bad one.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "achievement") {
            GameServiceStore::Achievement entry;
            std::string percent, rest;
            words >> entry.playerID >> entry.identifier >> percent;
            // The read of one more word has to fail, as the line is exactly four words:
            // "achievement p1 first 50 60" is bad. A missing word leaves its string empty, which
            // the token and number checks refuse.
            if (!(words >> rest) && IsToken(entry.playerID) && IsToken(entry.identifier) &&
                ReadDouble(percent, entry.percentComplete)) {
                // A number outside the range does not make the line bad: 250 is taken as 100 and
                // -5 as 0.
                entry.percentComplete = std::clamp(entry.percentComplete, 0.0, 100.0);
                store.achievements.push_back(entry);
                continue;
            }
        } else if (kind == "score") {
            GameServiceStore::Score entry;
            std::string value;
            words >> entry.leaderboard >> entry.playerID >> value;
            if (IsToken(entry.leaderboard) && IsToken(entry.playerID) && ReadInt64(value, entry.value)) {
                // The alias is the last field because it may hold spaces. When it is missing the
                // read leaves it empty, and the score is still kept.
                std::getline(words >> std::ws, entry.alias);
                store.scores.push_back(entry);
                continue;
            }
        }
        // Reached by an unknown first word and by a known one whose fields were refused; accepted
        // lines have left through continue.
        ++bad;
    }
    return bad;
}

// Keeps the order of both lists, so reading the text back gives the entries in the same order.
// Percentages are rounded to six decimals: 33.33333333 is written as 33.333333.
std::string GameServiceStoreText(const GameServiceStore& store)
{
    std::string text = kStoreHeader;
    text += '\n';
    char number[64];
    for (const GameServiceStore::Achievement& entry : store.achievements) {
        std::snprintf(number, sizeof number, "%.6f", entry.percentComplete);
        text += "achievement " + entry.playerID + " " + entry.identifier + " " + number + "\n";
    }
    for (const GameServiceStore::Score& entry : store.scores) {
        std::snprintf(number, sizeof number, "%" PRId64, entry.value);
        text += "score " + entry.leaderboard + " " + entry.playerID + " " + number + " " + OneLine(entry.alias) + "\n";
    }
    return text;
}

// Loads the store right away, while signing in still waits for Authenticate and an Update.
LinuxGameService::LinuxGameService(std::string storePath, std::string playerID, std::string alias)
    : m_sStorePath(std::move(storePath)), m_sPlayerID(std::move(playerID)), m_sAlias(std::move(alias))
{
    if (m_sStorePath.empty())
        return;
    std::ifstream in(m_sStorePath, std::ios::binary);
    if (!in)
        return;      // a first run: the service knows nothing yet
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The whole text is in memory by now, and the file is closed before the steps below set it
    // aside and write its path again.
    in.close();
    // A change writes the store whole without the damaged lines: the file is
    // kept aside first, and what it gave is written back whole at once.
    if (const int bad = GameServiceStoreParse(text, m_Store); bad > 0) {
        DebugLogWarning("LinuxGameService: %d damaged line(s) in %s skipped", bad, m_sStorePath.c_str());
        // The rewrite depends on the copy kept aside: without one, the damaged lines are left in
        // the file here.
        if (FileKeepUnread(m_sStorePath.c_str(), "LinuxGameService", "game service store")) {
            const std::string whole = GameServiceStoreText(m_Store);
            FileReplaceBytes(m_sStorePath.c_str(), "LinuxGameService", whole.data(), whole.size());
        }
    }
}

// Works on a copy and takes it over only after the file is written, so memory never runs ahead of
// the file. Returns 0 or kGameServiceErrorNotStored, which the requests pass on to their
// callbacks. With an empty path the copy is taken over at once.
int LinuxGameService::Change(const std::function<void(GameServiceStore&)>& change)
{
    GameServiceStore changed = m_Store;
    change(changed);
    if (!m_sStorePath.empty()) {
        // Like a service whose server refused the write: the player's
        // progress stays where the file has it, and the caller asks again.
        const std::string text = GameServiceStoreText(changed);
        if (!FileReplaceBytes(m_sStorePath.c_str(), "LinuxGameService", text.data(), text.size()))
            return kGameServiceErrorNotStored;
    }
    m_Store = std::move(changed);
    return 0;
}

// Sets the count for that kind rather than adding to it, so a count of 0 or less cancels failures
// still to come.
void LinuxGameService::InjectFailures(GameServiceRequest kind, int count, int error)
{
    // A negative kind turns into a huge unsigned number, so the one comparison below covers both
    // ends of the array.
    const auto slot = static_cast<size_t>(kind);
    if (slot >= m_aFailures.size())
        return;
    m_aFailures[slot] = std::max(0, count);
    m_aFailureError[slot] = error;
}

// Only queues, so no callback runs inside the call that made the request. Refusals, such as a bad
// name, are also found and told during Update.
void LinuxGameService::Ask(GameServiceRequest kind, std::function<void(int)> run)
{
    m_Pending.push_back({kind, std::move(run)});
}

void LinuxGameService::Update()
{
    // Answers may ask again: those wait for the next update.
    std::vector<Pending> due;
    // Walking a separate vector also keeps the loop valid: a callback that asks again pushes into
    // m_Pending, which may move its elements.
    due.swap(m_Pending);
    for (Pending& request : due) {
        const auto slot = static_cast<size_t>(request.kind);
        int error = 0;
        // Each failure is used up by one request of its own kind. After
        // InjectFailures(ReportScore, 2) the next two score reports get error 1, the third gets 0,
        // and other kinds are not affected.
        if (m_aFailures[slot] > 0) {
            --m_aFailures[slot];
            error = m_aFailureError[slot];
        }
        // A failed request runs too, since its function is what tells the caller of the error.
        request.run(error);
    }
}

void LinuxGameService::Authenticate(Done done)
{
    Ask(GameServiceRequest::Authenticate, [this, done](int error) {
        // A player without an id or a name cannot be signed in.
        if (error == 0 && (!IsToken(m_sPlayerID) || m_sAlias.empty()))
            error = kGameServiceErrorFailed;
        // Set before done, so the callback already sees the new state. A failed attempt also signs
        // out a player who was signed in. The other requests do not look at this flag.
        m_bAuthenticated = error == 0;
        done(error);
    });
}

void LinuxGameService::ResetAchievements(Done done)
{
    // Removes this player's entries alone; other players' achievements in the same file stay.
    Ask(GameServiceRequest::ResetAchievements, [this, done](int error) {
        if (error == 0)
            error = Change([this](GameServiceStore& store) {
                std::erase_if(store.achievements, [this](const auto& a) { return a.playerID == m_sPlayerID; });
            });
        done(error);
    });
}

void LinuxGameService::LoadAchievements(std::function<void(int, const std::vector<ServiceAchievement>&)> done)
{
    // The list is built when the answer is given, so a report asked for earlier in the same update
    // is already in it. Completed is derived, not stored: 99.5 is not complete, 100 is.
    Ask(GameServiceRequest::LoadAchievements, [this, done](int error) {
        std::vector<ServiceAchievement> list;
        if (error == 0)
            for (const auto& entry : m_Store.achievements)
                if (entry.playerID == m_sPlayerID)
                    list.push_back({entry.identifier, entry.percentComplete, entry.percentComplete >= 100.0});
        done(error, list);
    });
}

void LinuxGameService::LoadDescriptions(
    std::function<void(int, const std::vector<ServiceAchievementDescription>&)> done)
{
    Ask(GameServiceRequest::LoadDescriptions, [this, done](int error) {
        static const std::vector<ServiceAchievementDescription> s_None;
        // Both choices are lasting vectors, so the callback gets a reference without a copy.
        // Descriptions set between the request and its answer are the ones handed over.
        done(error, error == 0 ? m_Descriptions : s_None);
    });
}

void LinuxGameService::LoadLeaderboards(std::function<void(int, const std::vector<std::string>&)> done)
{
    Ask(GameServiceRequest::LoadLeaderboards, [this, done](int error) {
        static const std::vector<std::string> s_None;
        done(error, error == 0 ? m_Leaderboards : s_None);
    });
}

void LinuxGameService::LoadScores(const std::string& leaderboard,
                                  std::function<void(int, const std::vector<ServiceScore>&)> done)
{
    // Gives the scores of every player on the board in stored order, not ranked. A board without
    // scores is an empty list with error 0.
    Ask(GameServiceRequest::LoadScores, [this, leaderboard, done](int error) {
        std::vector<ServiceScore> list;
        if (error == 0)
            for (const auto& entry : m_Store.scores)
                if (entry.leaderboard == leaderboard)
                    list.push_back({entry.playerID, entry.alias, entry.value});
        done(error, list);
    });
}

void LinuxGameService::ReportAchievement(const std::string& identifier, double percent, Done done)
{
    Ask(GameServiceRequest::ReportAchievement, [this, identifier, percent, done](int error) {
        // The identifier becomes one word of a store line; a space in it would shift the fields
        // after it when the file is read.
        if (error == 0 && !IsToken(identifier))
            error = kGameServiceErrorBadName;
        if (error == 0)
            error = Change([&](GameServiceStore& store) {
                // The service keeps the best progress a player ever reported.
                const double value = std::clamp(percent, 0.0, 100.0);
                // One entry per player and identifier is updated in place: after 60, a report of
                // 40 leaves 60, and a report of 150 counts as 100.
                auto entry = std::find_if(store.achievements.begin(), store.achievements.end(), [&](const auto& a) {
                    return a.playerID == m_sPlayerID && a.identifier == identifier;
                });
                if (entry == store.achievements.end())
                    store.achievements.push_back({m_sPlayerID, identifier, value});
                else
                    entry->percentComplete = std::max(entry->percentComplete, value);
            });
        done(error);
    });
}

void LinuxGameService::ReportScore(const std::string& leaderboard, int64_t value, Done done)
{
    // Every report adds an entry, so a player may have several scores on one board, each with the
    // alias held when it was answered.
    Ask(GameServiceRequest::ReportScore, [this, leaderboard, value, done](int error) {
        if (error == 0 && !IsToken(leaderboard))
            error = kGameServiceErrorBadName;
        if (error == 0)
            error = Change([&](GameServiceStore& store) { store.scores.push_back({leaderboard, m_sPlayerID, value, m_sAlias}); });
        done(error);
    });
}
