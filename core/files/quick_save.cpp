// Quick saves: writing them (in steps from copies, or all at once), checking
// them, choosing the one to offer and marking it loaded.
//
// Every write is checked; a failed quick save leaves the last good "auto.qds"
// or "gtbg.qds" as it was, because "temp.qds" replaces the target in one
// rename only when it is complete (the target is not deleted first).
#include "core/files/quick_save.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "Shared/BrannicEngine2/MemoryManager.h"

#include "core/base/config.h"
#include "core/base/core_util.h"
#include "core/base/file_system.h"
#include "core/base/park_chunks.h"
#include "core/base/screen_mode.h"
#include "core/constants.h"
#include "core/files/park_file_info.h"
#include "core/files/park_file_save.h"
#include "core/objects/object_slots.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/world/map.h"

namespace {

constexpr int kQuickSteps = 7;
// Steps 0 to 3 go by bare number in RunStep: object list, park head, map elements, then the state
// from the entity block on.
constexpr int kStepTrailStart = 4;
constexpr int kStepTrails = 5;
constexpr int kStepClose = 6;
constexpr int kBackgroundMaxLoads = 3;   // "gtbg.qds" is offered until it was loaded this often

// The one quick save that can run at a time. Begin fills it, RunStep moves it on, and Close or
// Fail puts step back to -1; error outlives that, so the outcome can still be asked for.
struct QuickState {
    CoreFileStream* stream;
    ParkChunkState chunk;        // the chunk layer's state of the quick save between its steps
    int step;                    // -1 idle
    // Counts calls of ParkFileQuickSaveStep, not steps run.
    int calls;
    int target;                  // core file index of the target
    uint32_t elementCount;
    ParkState* pState;           // copies while saving in memory; null: the live data
    PeepTrailRecord* pTrails;
    uint32_t trailCursor;
    uint32_t trailLeft;
    int error;
};
QuickState s_Quick = {nullptr, {}, -1, 0, 0, 0, nullptr, nullptr, 0, 0, 0};

// The pointers must go back to null, because StateBytes and the trail step take a non-null one as
// the data to write.
void FreeCopies()
{
    if (g_pMemoryManager != nullptr) {
        g_pMemoryManager->Free(s_Quick.pState);
        g_pMemoryManager->Free(s_Quick.pTrails);
    }
    s_Quick.pState = nullptr;
    s_Quick.pTrails = nullptr;
}

// The targets use the temporary file's folder too, so the final rename stays within one folder.
int Folder() { return CoreFileFolder(kCoreFileQuickTemp); }

// A player's work that could not be kept is a warning (it reaches the
// terminal too), with the system's reason where there is one.
void Fail()
{
    // Taken first, ahead of the close and the delete below, which are file calls themselves.
    const int why = FileLastError(g_pCoreFileSystem);
    DebugLogWarning("QuickSave: writing %s failed%s%s; %s is unchanged", CoreFileName(kCoreFileQuickTemp),
                    why != 0 ? ": " : "", FileErrorWords(why), CoreFileName(s_Quick.target));
    FileClose(g_pCoreFileSystem, s_Quick.stream);
    s_Quick.stream = nullptr;
    FileDelete(g_pCoreFileSystem, CoreFileName(kCoreFileQuickTemp), Folder());
    FreeCopies();
    s_Quick.step = -1;
    s_Quick.error = kParkFileErrorWrite;
}

// A result of 0 from the chunk layer means failure, except for an empty chunk: an element count of
// 0 must not fail the save.
bool WriteChunk(const void* data, uint32_t length, uint8_t encoding)
{
    g_ParkChunk.encoding = encoding;
    return ParkChunkWrite(data, length) != 0 || length == 0;
}

// The copy and the live park share one layout, so an offset fits both.
const uint8_t* StateBytes(uint32_t offset)
{
    const ParkState* state = s_Quick.pState != nullptr ? s_Quick.pState : &g_ParkState;
    return reinterpret_cast<const uint8_t*>(state) + offset;
}

// Ends the file with the check value, written raw because it can't be part of the sum it is made
// from. On failure step and copies are left as they are, for Fail to clear.
bool Close()
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    const uint32_t check = QuickSaveCheckValue(g_ParkChunk.sum);
    CoreFileStream* stream = s_Quick.stream;
    const bool written = FileWrite(fs, stream, sizeof check, &check) == sizeof check;
    // FileCloseAndReplace takes the stream over. Forgetting it here keeps Fail, which runs when
    // the replace fails, from closing the same stream again.
    s_Quick.stream = nullptr;
    g_ParkChunk.stream = nullptr;
    if (FileCloseAndReplace(fs, stream, written, CoreFileName(kCoreFileQuickTemp), CoreFileName(s_Quick.target),
                            Folder(), true) != 0)
        return false;
    FreeCopies();
    s_Quick.step = -1;
    return true;
}

// One step of the quick save; the chunk layer's state is its own meanwhile.
bool RunStep()
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    switch (s_Quick.step) {
    case 0: {
        // ObjectListWrite gives no result to test here, so success is judged by how far the file
        // grew: exactly 5 + 11,536 = 11,541 bytes. This needs an encoding that keeps the length of
        // the data, hence the keyed one.
        const int32_t before = FileTell(fs, s_Quick.stream);
        g_ParkChunk.encoding = ParkChunkKeyed;
        ObjectListWrite();
        if (FileTell(fs, s_Quick.stream) - before != static_cast<int32_t>(5 + kParkFileObjectListSize))
            return false;
        break;
    }
    case 1:
        if (!WriteChunk(StateBytes(kParkStateHead.offset), kParkStateHead.size, ParkChunkRunLength))
            return false;
        break;
    case 2:
        // Only the used part of the element store is written; the count was taken when the save
        // began and has to match the data being written.
        if (!WriteChunk(StateBytes(kParkStateElements.offset), s_Quick.elementCount * sizeof(MapElement),
                        ParkChunkRunLength))
            return false;
        break;
    case 3:
        // One chunk of 4,328,816 bytes, in the 15,000-record layout.
        if (!WriteChunk(StateBytes(kParkStateEntityBlock.offset), kParkFileRest15000, ParkChunkRunLength))
            return false;
        break;
    // Writes nothing; it only sets up the cursor that the next step moves through the trail
    // buffer.
    case kStepTrailStart:
        s_Quick.trailCursor = 0;
        s_Quick.trailLeft = static_cast<uint32_t>(kPeepTrailBufferSize);
        break;
    case kStepTrails: {
        const uint8_t* trails = reinterpret_cast<const uint8_t*>(s_Quick.pTrails != nullptr ? s_Quick.pTrails : g_aPeepTrails);
        // The last piece may be shorter. A buffer of two and a half times the maximum takes three
        // runs of this step: the first two return early with step unchanged, and the third leaves
        // 0 and moves on.
        const uint32_t piece = std::min(kQuickSaveTrailChunkMax, s_Quick.trailLeft);
        if (!WriteChunk(trails + s_Quick.trailCursor, piece, ParkChunkRunLength))
            return false;
        s_Quick.trailCursor += piece;
        s_Quick.trailLeft -= piece;
        if (s_Quick.trailLeft > 0)
            return true; // the next piece at the next step
        break;
    }
    case kStepClose:
        // Returns directly: after a good close the stream is null, which the test below would take
        // for a failure, and step is -1, which the increment would turn into a new step 0.
        return Close();
    default:
        return false;
    }
    // The stdio error flag stays set once raised, so a write that failed earlier without being
    // noticed still stops the save here.
    if (s_Quick.stream == nullptr || s_Quick.stream->file == nullptr || std::ferror(s_Quick.stream->file) != 0)
        return false;
    ++s_Quick.step;
    return true;
}

// g_ParkChunk is global and may be in use by other chunk work between two steps. The quick save's
// own state, running sum included, is put in for one step and taken out again, and the outer state
// is back before Fail runs.
void RunStepSwapped()
{
    const ParkChunkState outer = g_ParkChunk;
    g_ParkChunk = s_Quick.chunk;
    const bool ok = RunStep();
    s_Quick.chunk = g_ParkChunk;
    g_ParkChunk = outer;
    if (!ok)
        Fail();
}

// When saves comes back false the returned 0 is no mode; Begin then writes nothing and still
// reports 1.
uint8_t GameModeOf(uint8_t screenMode, bool* saves)
{
    *saves = true;
    switch (screenMode) {
    case kScreenModePark: return kQuickSaveModePark;
    case kScreenModeScenarioEditor: return kQuickSaveModeScenarioEditor;
    case kScreenModeTrackDesigner: return kQuickSaveModeTrackDesigner;
    default: *saves = false; return 0;
    }
}

} // namespace

// Begins with a sum that wraps at 32 bits. The device hash goes in last, so a file copied from
// another device fails the check. Writing and verifying both use this function and must go on
// doing so, or existing quick saves stop being accepted.
uint32_t QuickSaveCheckValue(uint32_t sum)
{
    return std::rotl(sum + kQuickSaveCheckAdd, kQuickSaveCheckRotation) ^ kQuickSaveCheckXor ^ g_uDeviceIdHash;
}

// A return of 1 doesn't promise a file: the save may still be running from copies, may have been
// unnecessary in this screen mode, or may have run at once and failed. ParkFileQuickSaveError
// tells the last case.
int ParkFileQuickSaveBegin(int inMemory)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    // There is one state record and one temporary file, so an earlier quick save is completed
    // before a new one starts.
    ParkFileQuickSaveFinish();
    if (ParkFileIsBusy() || s_Quick.step >= 0 || fs == nullptr)
        return 0;
    s_Quick.error = 0;
    bool saves = false;
    // Zeroed, so every load stamp starts at 0, which means not loaded yet.
    QuickSaveHeader header = {};
    header.gameMode = GameModeOf(g_bScreenMode, &saves);
    if (!saves)
        return 1;
    header.saveTime = TimeNow();
    std::snprintf(header.saveName, sizeof header.saveName, "%s", ParkFileGetSaveName());

    const char* temp = CoreFileName(kCoreFileQuickTemp);
    FileDelete(fs, temp, Folder());
    CoreFileStream* stream = FileOpenTemporary(fs, temp, Folder());
    if (stream == nullptr) {
        const int why = FileLastError(fs);
        DebugLogWarning("QuickSave: cannot create %s%s%s", temp, why != 0 ? ": " : "", FileErrorWords(why));
        s_Quick.error = kParkFileErrorWrite;
        return 0;
    }
    // The target is set before the first write, since Fail names it in its warning.
    s_Quick = {stream, {stream, ParkChunkKeyed, 0, 0, ParkChunkError::None}, 0, 0,
               inMemory != 0 ? kCoreFileQuickAuto : kCoreFileQuickBackground, 0, nullptr, nullptr, 0, 0, 0};
    // The header is outside the check value: it is written raw and not summed.
    if (FileWrite(fs, stream, sizeof header, &header) != static_cast<int32_t>(sizeof header)) {
        Fail();
        return 0;
    }
    // Must come before the count and the copies: it compacts the element store, which changes how
    // many elements are in use.
    ParkFilePrepareState();
    s_Quick.elementCount = ParkFileUsedElementCount();

    // With copies the game can go on changing the park while later steps write the state of this
    // moment.
    if (inMemory != 0 && g_pMemoryManager != nullptr) {
        s_Quick.pState = static_cast<ParkState*>(g_pMemoryManager->Alloc(static_cast<int32_t>(sizeof(ParkState))));
        s_Quick.pTrails = static_cast<PeepTrailRecord*>(g_pMemoryManager->Alloc(static_cast<int32_t>(kPeepTrailBufferSize)));
        if (s_Quick.pState != nullptr && s_Quick.pTrails != nullptr) {
            std::memcpy(s_Quick.pState, &g_ParkState, sizeof(ParkState));
            std::memcpy(s_Quick.pTrails, g_aPeepTrails, kPeepTrailBufferSize);
            return 1;
        }
        DebugLog("QuickSave: no memory for the copies; saving at once");
        // One of the two allocations may have succeeded. Left in place, that unfilled block would
        // be written instead of the live data.
        FreeCopies();
    }
    // Live data has to be written in full before returning, as the park may change between steps.
    ParkFileQuickSaveFinish();
    return 1;
}

// Returns 1 while the save goes on and 0 when it is idle or has ended, well or badly.
int ParkFileQuickSaveStep()
{
    if (s_Quick.step < 0)
        return 0;
    // With a setting of 4, calls 1 to 3 would do no work and call 4 would run a step.
    if (++s_Quick.calls % kQuickSaveCallsPerStep != 0)
        return 1;
    RunStepSwapped();
    return s_Quick.step >= 0 ? 1 : 0;
}

// Skips the call counting and runs steps back to back. The bound covers the seven steps and the
// trail pieces; the division rounds down, and the extra 2 makes room for a last partial piece.
void ParkFileQuickSaveFinish()
{
    for (int guard = 0; s_Quick.step >= 0 && guard < kQuickSteps + static_cast<int>(kPeepTrailBufferSize / kQuickSaveTrailChunkMax) + 2;
         ++guard)
        RunStepSwapped();
}

int ParkFileQuickSaveError() { return s_Quick.error; }

// The sum starts after the header, so load stamps can be written into a finished file without
// spoiling its check value.
int ParkFileQuickSaveVerify(CoreFileStream* stream)
{
    uint32_t sum = 0;
    uint32_t stored = 0;
    return ParkFileSumToTail(stream, kQuickSaveHeaderSize, &sum, &stored) && stored == QuickSaveCheckValue(sum) ? 1 : 0;
}

// Gives the game mode of the newest quick save that may be offered, with
// kQuickSaveNewestBackground added for the background one, or kQuickSaveNone. A missing file is
// passed over silently.
uint8_t ParkFileQuickSaveNewest()
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    if (ParkFileIsBusy() || fs == nullptr)
        return kQuickSaveNone;
    uint8_t best = kQuickSaveNone;
    int64_t bestTime = 0;
    for (int index : {kCoreFileQuickBackground, kCoreFileQuickAuto}) {
        CoreFileStream* stream = FileOpenRead(fs, CoreFileName(index), Folder(), 1);
        if (stream == nullptr)
            continue;
        QuickSaveHeader header = {};
        const bool sound = FileRead(fs, stream, sizeof header, &header) == static_cast<int32_t>(sizeof header)
                           && header.gameMode <= kQuickSaveModeTrackDesigner && ParkFileQuickSaveVerify(stream) != 0;
        // The player is told, and the game starts without it; the file is
        // kept aside, since the title park puts the quick saves away.
        if (!sound)
            DebugLogWarning("QuickSave: %s is cut short, damaged or from another device; it is not resumed",
                            CoreFileName(index));
        int stamps = 0;
        for (const Unaligned<int64_t>& stamp : header.loadStamps)
            if (stamp.Load() != 0)
                ++stamps;
        const bool background = index == kCoreFileQuickBackground;
        // The background save qualifies with 0, 1 or 2 stamps, the other one only while it has
        // none.
        const bool candidate = sound && (background ? stamps < kBackgroundMaxLoads : stamps == 0);
        // Checked first, the background save keeps its place on an equal time.
        if (candidate && (best == kQuickSaveNone || header.saveTime.Load() > bestTime)) {
            // The first candidate is taken whatever its time. With background at 100 and auto at
            // 100 the background save stays; with auto at 101 auto replaces it.
            best = static_cast<uint8_t>(header.gameMode | (background ? kQuickSaveNewestBackground : 0));
            bestTime = header.saveTime.Load();
        }
        FileClose(fs, stream);
        if (!sound)
            ParkFileQuickSaveKeepAside(CoreFileName(index), Folder());
    }
    return best;
}

void ParkFileQuickSaveKeepAside(const char* name, int folder)
{
    char path[kCoreFolderPathSize + kCoreFileNameMax + 2];
    if (FileGetFullPath(g_pCoreFileSystem, path, sizeof path, name, folder) != 0)
        FileKeepUnread(path, "QuickSave", "quick save");
}

// Puts the current time into the first free load stamp, which ParkFileQuickSaveNewest counts
// later. With no free stamp left the header is written back unchanged.
void ParkFileQuickSaveMarkLoaded(const char* name, int folder)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    CoreFileStream* stream = FileOpenUpdate(fs, name, folder);
    if (stream == nullptr)
        return;
    QuickSaveHeader header = {};
    if (FileRead(fs, stream, sizeof header, &header) == static_cast<int32_t>(sizeof header)) {
        for (Unaligned<int64_t>& stamp : header.loadStamps) {
            if (stamp.Load() == 0) {
                stamp = TimeNow();
                break;
            }
        }
        // The read left the position behind the header, so without the seek the write would land
        // on the chunks. Stdio also needs a reposition between reading and writing one stream.
        bool ok = FileSeek(fs, stream, 0) == 0
                  && FileWrite(fs, stream, sizeof header, &header) == static_cast<int32_t>(sizeof header);
        // The close stands first in the condition so that it runs even when the write failed.
        ok = FileClose(fs, stream) == 0 && ok;
        if (!ok)
            DebugLog("QuickSave: could not mark %s as loaded", name);
        return;
    }
    FileClose(fs, stream);
}

void ParkFileQuickSaveDeleteAll()
{
    FileDelete(g_pCoreFileSystem, CoreFileName(kCoreFileQuickBackground), Folder());
    FileDelete(g_pCoreFileSystem, CoreFileName(kCoreFileQuickAuto), Folder());
}
