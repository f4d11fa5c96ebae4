// Temporary files held while written, removed on SIGINT and SIGTERM, and the
// stale ones swept at start.
#include "Shared/BrannicEngine2/TemporaryFiles.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"

namespace {

// A slot is free, being filled (the handler skips it) or held.
enum SlotState : int { kSlotFree = 0, kSlotFilling = 1, kSlotHeld = 2 };

// The handlers read these and nothing else: the paths are written before
// their slot is marked held, and unlink() is safe in a signal handler.
std::array<std::atomic<int>, kTemporaryFileSlots> s_aState{};
char s_aPaths[kTemporaryFileSlots][kTemporaryPathSize];
static_assert(std::atomic<int>::is_always_lock_free);

// The handlers found when ours were set, one per signal.
struct sigaction s_PreviousInt {};
struct sigaction s_PreviousTerm {};

// The kinds of file the game writes through a temporary (parks, scenarios,
// designs, packed objects, the indexes, the options, the key map, the device
// id and the player's data); "records.tmp" takes the place of "records.idx".
constexpr const char* kOurKinds[] = {".sv6", ".sc6", ".td6", ".pob", ".idx", ".dat", ".cfg", ".id", ".txt"};
constexpr const char* kTemporaryEnding = ".tmp";
constexpr const char* kRecordsTemporary = "records.tmp";

// Letters in either case: a name keeps the case its writer gave its extension.
bool EndsWith(const std::string& text, const char* ending)
{
    const size_t length = std::strlen(ending);
    return text.size() >= length && ::strcasecmp(text.c_str() + text.size() - length, ending) == 0;
}

void RemoveHeld(int signal)
{
    const int saved = errno;
    for (int slot = 0; slot < kTemporaryFileSlots; ++slot)
        if (s_aState[slot].load(std::memory_order_acquire) == kSlotHeld)
            ::unlink(s_aPaths[slot]);
    // Then what the signal did before ours: a handler of the program's, or
    // its default action (the process ends as killed by it).
    const struct sigaction& previous = signal == SIGINT ? s_PreviousInt : s_PreviousTerm;
    const bool plain = (previous.sa_flags & SA_SIGINFO) == 0;
    if (plain && previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal);
    } else {
        ::signal(signal, SIG_DFL);
        ::raise(signal);
    }
    errno = saved;
}

void Install(int signal, struct sigaction* previous)
{
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0)
        return;
    if ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN)
        return; // started ignoring it (a background job): so it stays
    if ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == RemoveHeld)
        return; // already ours
    struct sigaction ours {};
    ours.sa_handler = RemoveHeld;
    sigemptyset(&ours.sa_mask);
    ours.sa_flags = SA_RESTART;
    *previous = current;
    ::sigaction(signal, &ours, nullptr);
}

// The list of temporary files held outside the documents folder.
struct ListedFiles {
    std::recursive_mutex lock;          // the list's own write holds a temporary file too
    std::string folder;                 // the documents folder, "" when nothing is listed
    std::string paths[kTemporaryFileSlots];   // by slot, "" when that slot is not listed
};
ListedFiles& Listed()
{
    static ListedFiles s_Listed;
    return s_Listed;
}

std::string ListPath(const std::string& folder) { return folder + "/" + kTemporaryListName; }

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

bool SameFolder(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
}

// Writes the list of folder whole, one path a line (through a temporary of
// its own, in the folder itself, so never listed); no list when empty.
void WriteList(const std::string& folder, const std::vector<std::string>& paths)
{
    std::string text;
    for (const std::string& path : paths)
        text += path + '\n';
    const std::string list = ListPath(folder);
    if (text.empty())
        ::unlink(list.c_str());
    else
        FileReplaceBytes(list.c_str(), "TemporaryFiles", text.data(), text.size());
}

bool HeldByAWriter(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    ::close(descriptor);
    return held;
}

// The files this process holds outside the documents folder, and those of
// the list that another run of the game still holds. Called with the lock held.
void WriteHeldList(const ListedFiles& listed)
{
    std::vector<std::string> paths;
    for (const std::string& path : listed.paths)
        if (!path.empty())
            paths.push_back(path);
    std::ifstream in(ListPath(listed.folder));
    for (std::string path; std::getline(in, path);)
        if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end() && HeldByAWriter(path))
            paths.push_back(path);
    in.close();
    WriteList(listed.folder, paths);
}

// Whether the file at path is a stale temporary of ours: a plain file of our
// names that no writer holds. Removes it then.
bool RemoveIfStale(const std::string& path, bool* held)
{
    *held = false;
    const size_t slash = path.find_last_of('/');
    if (!TemporaryFileNameIsOurs(path.c_str() + (slash == std::string::npos ? 0 : slash + 1)))
        return false;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat info {};
    bool removed = false;
    if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode)) {
        // A writer that still runs holds its lock: its file is not stale.
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
            *held = true;
        else
            removed = ::unlink(path.c_str()) == 0;
    }
    ::close(descriptor);
    if (removed)
        DebugLog("TemporaryFiles: removed %s, left by a run that was stopped", path.c_str());
    return removed;
}

} // namespace

int TemporaryFileHold(const char* path, int descriptor)
{
    if (path == nullptr || std::strlen(path) >= kTemporaryPathSize)
        return -1;
    if (descriptor >= 0)
        ::flock(descriptor, LOCK_EX | LOCK_NB); // a fresh file of our own: nobody else holds it
    for (int slot = 0; slot < kTemporaryFileSlots; ++slot) {
        int expected = kSlotFree;
        if (!s_aState[slot].compare_exchange_strong(expected, kSlotFilling))
            continue;
        std::memcpy(s_aPaths[slot], path, std::strlen(path) + 1);
        s_aState[slot].store(kSlotHeld, std::memory_order_release);
        ListedFiles& listed = Listed();
        std::lock_guard<std::recursive_mutex> guard(listed.lock);
        if (!listed.folder.empty() && !SameFolder(FolderOf(path), listed.folder)) {
            listed.paths[slot] = path;
            WriteHeldList(listed);
        }
        return slot;
    }
    return -1;
}

void TemporaryFileRelease(int slot)
{
    if (slot < 0 || slot >= kTemporaryFileSlots)
        return;
    {
        ListedFiles& listed = Listed();
        std::lock_guard<std::recursive_mutex> guard(listed.lock);
        if (!listed.paths[slot].empty()) {
            listed.paths[slot].clear();
            WriteHeldList(listed);
        }
    }
    s_aState[slot].store(kSlotFree, std::memory_order_release);
}

void TemporaryFilesListIn(const char* folder)
{
    ListedFiles& listed = Listed();
    std::lock_guard<std::recursive_mutex> guard(listed.lock);
    listed.folder = folder != nullptr ? folder : "";
    while (listed.folder.size() > 1 && listed.folder.back() == '/')
        listed.folder.pop_back();
}

int TemporaryFilesSweepListed(const char* folder)
{
    if (folder == nullptr || folder[0] == '\0')
        return 0;
    std::lock_guard<std::recursive_mutex> guard(Listed().lock);
    std::ifstream in(ListPath(folder));
    if (!in)
        return 0;
    std::vector<std::string> kept;
    int removed = 0;
    for (std::string path; std::getline(in, path);) {
        bool held = false;
        if (path.empty() || path[0] != '/')
            continue;
        if (RemoveIfStale(path, &held))
            ++removed;
        else if (held)
            kept.push_back(path);   // another run of the game is writing it
    }
    in.close();
    WriteList(folder, kept);
    return removed;
}

void TemporaryFilesRemoveOnSignals()
{
    Install(SIGINT, &s_PreviousInt);
    Install(SIGTERM, &s_PreviousTerm);
}

bool TemporaryFileNameIsOurs(const char* name)
{
    if (name == nullptr)
        return false;
    const std::string text = name;
    if (text == kRecordsTemporary)
        return true;
    if (!EndsWith(text, kTemporaryEnding))
        return false;
    const std::string stem = text.substr(0, text.size() - std::strlen(kTemporaryEnding));
    for (const char* kind : kOurKinds)
        if (stem.size() > std::strlen(kind) && EndsWith(stem, kind))
            return true;
    return false;
}

int TemporaryFilesSweep(const char* folder)
{
    if (folder == nullptr || folder[0] == '\0')
        return 0;
    DIR* directory = ::opendir(folder);
    if (directory == nullptr)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(directory)) {
        if (!TemporaryFileNameIsOurs(entry->d_name))
            continue;
        bool held = false;
        if (RemoveIfStale(std::string(folder) + "/" + entry->d_name, &held))
            ++removed;
    }
    ::closedir(directory);
    return removed;
}
