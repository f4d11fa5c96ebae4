// Temporary files held while written, removed on SIGINT and SIGTERM, and the
// stale ones swept at start.
#include "Shared/BrannicEngine2/TemporaryFiles.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Shared/BrannicEngine2/DebugLog.h"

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
        return slot;
    }
    return -1;
}

void TemporaryFileRelease(int slot)
{
    if (slot >= 0 && slot < kTemporaryFileSlots)
        s_aState[slot].store(kSlotFree, std::memory_order_release);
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
        const std::string path = std::string(folder) + "/" + entry->d_name;
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        struct stat info {};
        // A writer that still runs holds its lock: its file is not stale.
        if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0
            && ::unlink(path.c_str()) == 0) {
            DebugLog("TemporaryFiles: removed %s, left by a run that was stopped", path.c_str());
            ++removed;
        }
        ::close(descriptor);
    }
    ::closedir(directory);
    return removed;
}
