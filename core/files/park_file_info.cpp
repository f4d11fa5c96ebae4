// Park file information, the saved-park list and the names of files.
//
//   1. Names
//   2. Reading a file's information
//   3. The saved-park list
#include "core/files/park_file_info.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/core_util.h"
#include "core/base/file_system.h"
#include "core/base/park_chunks.h"
#include "core/files/park_file_load.h"
#include "core/files/park_file_save.h"
#include "core/files/scenario_list.h"
#include "core/files/scenario_records.h"
#include "core/park/date.h"
#include "core/park/finance.h"
#include "core/park_state.h"
#include "core/text/text_format.h"

namespace {

constexpr size_t kNameSize = 64;
constexpr const char* kSavedParkExtension = ".sv6";
constexpr const char* kScenarioExtension = ".sc6";
// The two lowest 32-bit values are set apart as markers; ReadInfo takes any other result as a
// completed scenario.
constexpr int32_t kScenarioResultOpen = static_cast<int32_t>(0x80000000u);
constexpr int32_t kScenarioResultFailed = static_cast<int32_t>(0x80000001u);

char s_szSaveName[kNameSize] = "";
char s_szEditorName[kNameSize] = "";

// Cuts the text to capacity - 1 characters and ends it with a zero; a null name becomes the empty
// string.
void CopyName(char* out, const char* in, size_t capacity)
{
    std::snprintf(out, capacity, "%s", in != nullptr ? in : "");
}

bool EndsWithNoCase(const char* text, const char* ending)
{
    size_t length = std::strlen(text);
    size_t endingLength = std::strlen(ending);
    // The length test comes first: with a text shorter than the ending, text + length -
    // endingLength would point before the text.
    return length >= endingLength && strcasecmp(text + length - endingLength, ending) == 0;
}

// Reads the footer block whose offset (from the end of a file of `size`
// bytes) the footer gives; false when the offset leads outside the file's
// body or the chunk there is not exactly the block.
bool ReadFooterBlock(CoreFileStream* stream, int32_t size, int32_t offset, void* block, uint32_t length)
{
    // The offset counts from the end of the file, so it is negative for a valid block: size 10000
    // and offset -4000 give position 6000. The 64-bit sum cannot overflow, whatever offset a
    // damaged footer holds.
    const int64_t position = int64_t{size} + offset;
    return position >= 0 && position < int64_t{size} - kParkFileFooterSize
           && FileSeek(g_pCoreFileSystem, stream, static_cast<int32_t>(position)) == 0
           && ParkChunkReadWhole(stream, block, length) == length;
}

} // namespace

// ---- 1. Names ----------------------------------------------------------------------------------

const char* ParkFileGetSaveName() { return s_szSaveName; }

// Keeps the name without its extension, cut at the first dot: "Lake.old.sv6" becomes "Lake". The
// editor name below is kept with its dots.
void ParkFileSetSaveName(const char* name)
{
    CopyName(s_szSaveName, name, sizeof s_szSaveName);
    if (char* dot = std::strchr(s_szSaveName, '.'))
        *dot = '\0';
}

const char* ParkFileGetEditorName() { return s_szEditorName; }

void ParkFileSetEditorName(const char* name) { CopyName(s_szEditorName, name, sizeof s_szEditorName); }

// ---- 2. Reading a file's information -----------------------------------------------------------

CoreFileStream* ParkFileOpenRead(const char* name, int folder)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    CoreFileStream* stream = FileOpenRead(fs, name, folder, 1);
    if (stream == nullptr)
        return nullptr;
    // Game data files whose names end in "sea", in either case, are read through the scrambler.
    // When that cannot be set up the stream is closed here, so a caller gets either a stream ready
    // to read, which it must close, or null.
    if (folder == CoreFolderGameData && EndsWithNoCase(name, "sea") && FileSetScrambled(fs, stream) == 0) {
        FileClose(fs, stream);
        return nullptr;
    }
    return stream;
}

namespace {
// summaryKey, when given, receives the summary's copy of the scenario key (256 bytes).
int ReadInfo(const char* name, int folder, ParkFileInfo* info, uint8_t* completed, uint8_t* failed, int scenarioFile,
             char* summaryKey)
{
    // The outputs are cleared before the file is opened, so a file that cannot be read leaves
    // every has... field 0. Only a null info returns with completed and failed untouched.
    if (info == nullptr)
        return 0;
    *info = {};
    if (completed != nullptr)
        *completed = 0;
    if (failed != nullptr)
        *failed = 0;
    CoreFileStream* stream = ParkFileOpenRead(name, folder);
    if (stream == nullptr)
        return 0;
    CoreFileSystem* fs = g_pCoreFileSystem;
    ParkFileHeader header = {};
    const bool headerRead = ParkChunkReadWhole(stream, &header, sizeof header) == sizeof header;
    // scenarioFile is compared with the header's kind as it stands, so it must be a kind value; 0
    // is the one that also brings the date, money and result below.
    if (!headerRead || header.kind != scenarioFile) {
        // The chunk reader's line does not say which file: the saved-game
        // list reads every park in the folder, damaged ones too.
        if (!headerRead)
            DebugLog("ParkFile: %s has no readable header, it is damaged or not a park file", name);
        FileClose(fs, stream);
        return 0;
    }
    const int32_t size = FileGetSize(fs, stream);
    ParkFileFooter footer = {};
    // A park without a usable footer is still a park file: the result is 1, with no preview and no
    // summary. The size is tested before the seek, whose position would otherwise be negative for
    // a very short file.
    if (header.flags == 0 || size < kParkFileFooterSize || FileSeek(fs, stream, size - kParkFileFooterSize) != 0
        || FileRead(fs, stream, sizeof footer, &footer) != static_cast<int32_t>(sizeof footer)
        || std::memcmp(footer.tag, kParkFileTag, sizeof footer.tag) != 0) {
        FileClose(fs, stream);
        return 1;
    }

    // The preview is read into the one shared g_ParkFilePreview, so each file read replaces the
    // picture of the one before. Only its size and offset stay in info; ParkFileLoadPreview uses
    // that offset to fetch the picture again.
    if ((header.flags & kParkFileFlagPreview) != 0
        && ReadFooterBlock(stream, size, footer.previewOffset, &g_ParkFilePreview, sizeof g_ParkFilePreview)) {
        info->hasPreview = 1;
        info->previewWidth = g_ParkFilePreview.width;
        info->previewHeight = g_ParkFilePreview.height;
        info->previewOffset = footer.previewOffset;
    }

    // Preview and summary are independent: if one is damaged, the other is still reported.
    ParkFileSummary summary = {};
    if ((header.flags & kParkFileFlagSummary) != 0
        && ReadFooterBlock(stream, size, footer.summaryOffset, &summary, sizeof summary)) {
        info->hasSummary = 1;
        info->guests = summary.guestsInPark;
        info->ownedTiles = summary.ownedTiles;
        info->rides = summary.rideCount;
        info->mapSize = summary.mapSize;
        if (summaryKey != nullptr)
            std::memcpy(summaryKey, summary.scenarioKey, sizeof summary.scenarioKey);
        // The last byte is kept for the terminator, so a name that fills its field in the file
        // still ends.
        std::memcpy(info->parkName, summary.parkName, sizeof info->parkName - 1);
        info->parkName[sizeof info->parkName - 1] = '\0';
        if (scenarioFile == 0) {
            // A year has eight months, so the low three bits give the month within the year and
            // the rest the year. Counter 0 gives month 2 of year 1, counter 7 month 9 of year 1,
            // and counter 13 month 13 % 8 + 2 = 7 of year 13 / 8 + 1 = 2.
            const uint16_t month = summary.monthCounter;
            info->hasDate = 1;
            info->month = static_cast<uint8_t>((month & 7) + 2);
            info->year = static_cast<uint16_t>(month / 8 + 1);
            // The progress is a fraction of the month in 65536ths. Half way (32768) through a
            // month of 31 days gives 31 * 32768 >> 16 = 15; progress 0 gives day 0, so the days
            // count from 0.
            info->day = static_cast<uint8_t>((DateMonthDays(month) * uint32_t{summary.monthProgress}) >> 16);
            info->parkRating = summary.parkRating;
            // For a park played without money hasMoney and the four amounts stay 0, so hasMoney
            // must be tested before the amounts are used.
            if ((summary.parkFlags.Load() & kParkFlagNoMoney) == 0) {
                info->hasMoney = 1;
                info->cash = summary.cash;
                info->loan = summary.loan;
                info->parkValue = summary.parkValue;
                info->companyValue = summary.companyValue;
            }
            // The failed value is excluded again in the second test because the first is also
            // false when the caller passed no failed pointer; without that a failed park would be
            // marked completed.
            const int32_t result = summary.scenarioResult;
            if (result == kScenarioResultFailed && failed != nullptr)
                *failed = 1;
            else if (result != kScenarioResultOpen && result != kScenarioResultFailed && completed != nullptr)
                *completed = 1;
        }
    }
    FileClose(fs, stream);
    return 1;
}

} // namespace

int ParkFileReadInfo(const char* name, int folder, ParkFileInfo* info, uint8_t* completed, uint8_t* failed,
                     int scenarioFile)
{
    return ReadInfo(name, folder, info, completed, failed, scenarioFile, nullptr);
}

// info must come from ParkFileReadInfo for this same file, since the header and footer are not
// read again. The stored offset is still checked against the file's present size, and a failure
// returns 0.
int ParkFileLoadPreview(const char* name, int folder, const ParkFileInfo* info)
{
    if (info == nullptr || info->hasPreview == 0)
        return 0;
    CoreFileStream* stream = ParkFileOpenRead(name, folder);
    if (stream == nullptr)
        return 0;
    CoreFileSystem* fs = g_pCoreFileSystem;
    const bool ok = ReadFooterBlock(stream, FileGetSize(fs, stream), info->previewOffset, &g_ParkFilePreview,
                                    sizeof g_ParkFilePreview);
    FileClose(fs, stream);
    return ok ? 1 : 0;
}

int ParkFileCheckBeforeLoad(const char* name, int folder, ParkFileJob job)
{
    // A quick save has a header of its own and no checksum of a park file:
    // its check value, its park and its objects are what the staged check
    // reads of it, as the load would.
    if (ParkFileIsQuickSaveName(name))
        return ParkFileLoadCheckStaged(name, folder, job);
    // What follows is the quick part of the check: reading the file, its checksum and its header.
    // Only a file that passes goes on to the staged check at the end, whose result is then the
    // result of this function.
    const bool game = job == ParkFileJob::LoadGame;
    CoreFileSystem* fs = g_pCoreFileSystem;
    // Its refusals are kept as a load's are (ParkFileLastFailure), with the
    // file layer's reason: the words of the refusal are the load's.
    // A file the system cannot read (a folder of that name) cannot be opened,
    // as for the load; an empty one is no park file.
    ParkFileFailureBegin();
    // The same failure has two codes, one for loading a saved game and one for the other jobs.
    const int cannotOpen = game ? kParkFileErrorNoFile : kParkFileErrorNoFileLoad;
    CoreFileStream* stream = ParkFileOpenRead(name, folder);
    const bool read = stream != nullptr && FileLoadToMemory(fs, stream) != 0;
    // A failed read counts as "cannot open" only if the file layer reports an error. An empty file
    // gives no stream contents and no error, so it passes this test and is refused below as a bad
    // file.
    if (stream == nullptr || (!read && FileLastError(fs) != 0)) {
        ParkFileFailureNote(cannotOpen);
        FileClose(fs, stream);
        return cannotOpen;
    }
    ParkFileHeader header = {};
    bool ok = read && ParkFileVerifyChecksum(stream) != 0 &&
              ParkChunkReadWhole(stream, &header, sizeof header) == sizeof header;
    // A saved game and a scenario must each be of their own kind; any other job takes both kinds.
    if (job == ParkFileJob::LoadGame)
        ok = ok && header.kind == kParkFileKindGame;
    else if (job == ParkFileJob::LoadScenario)
        ok = ok && header.kind == kParkFileKindScenario;
    else
        ok = ok && (header.kind == kParkFileKindGame || header.kind == kParkFileKindScenario);
    // Closed before the staged check, which is given the name and not this stream.
    FileClose(fs, stream);
    if (!ok) {
        DebugLog("ParkFile: %s is damaged or not a %s", name,
                 game ? "saved park" : job == ParkFileJob::LoadScenario ? "scenario" : "park file");
        ParkFileFailureNote(kParkFileErrorBadFile);
        return kParkFileErrorBadFile;
    }
    // Damage past the header (a chunk cut short, a park state out of range)
    // would show only once the park in play were given up for the file.
    return ParkFileLoadCheckStaged(name, folder, job);
}

int ParkFileCheckSavedPark(const char* name, int folder)
{
    return ParkFileCheckBeforeLoad(name, folder, ParkFileJob::LoadGame);
}

// The key lies deep in the park state, so the chunks before it are stepped over and the whole last
// chunk is decoded into a temporary block. Returns 1 on success; on failure returns 0 and leaves
// key as it was.
int ParkFileReadScenarioKey(const char* name, int folder, char key[256])
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    CoreFileStream* stream = ParkFileOpenRead(name, folder);
    if (stream == nullptr)
        return 0;
    // Declared ahead of the steps that can fail: each step runs only while ok holds, and all of
    // them end at the one place that frees the block and closes the stream.
    uint8_t* rest = nullptr;
    bool ok = FileLoadToMemory(fs, stream) != 0 && ParkFileVerifyChecksum(stream) != 0;
    ParkFileHeader header = {};
    ok = ok && ParkChunkReadWhole(stream, &header, sizeof header) == sizeof header && header.kind == kParkFileKindGame;
    // Each packed object is a plain ObjectHeader followed by one chunk, so both have to be skipped
    // to reach the next.
    for (uint32_t i = 0; ok && i < header.packedObjectCount; ++i)
        ok = FileSkip(fs, stream, sizeof(ObjectHeader)) == 0 && ParkFileSkipChunk(stream) != 0;
    // Three more chunks stand between the objects and the one that holds the park block.
    for (int i = 0; ok && i < 3; ++i)
        ok = ParkFileSkipChunk(stream) != 0;
    // The flag tells which of two entity pool sizes the file was saved with, and so how long its
    // last chunk must be. If the header was not read, it is still all zero and ok is already
    // false.
    const bool full = (header.flags & kParkFileFlagEntities15000) != 0;
    const uint32_t restSize = full ? kParkFileRest15000 : kParkFileRest10000;
    if (ok && g_pMemoryManager != nullptr)
        rest = static_cast<uint8_t*>(g_pMemoryManager->Alloc(static_cast<int32_t>(restSize)));
    ok = ok && rest != nullptr && ParkChunkReadWhole(stream, rest, restSize) == restSize;
    if (ok) {
        // The offset of the key from the start of the entity block, in the layout with the larger
        // pool. A file with the smaller pool lacks the reserve entities, so there everything
        // behind them, the key included, lies kParkFileEntityReserveBytes earlier.
        constexpr size_t kKeyOffset = kParkBlockOffset + offsetof(ParkBlock, scenarioKey) - kParkStateEntityBlock.offset;
        // Stops the build if a change to the park state moves the key, which would otherwise read
        // other bytes of existing files as the key.
        static_assert(kKeyOffset == 3848116);
        std::memcpy(key, rest + kKeyOffset - (full ? 0 : kParkFileEntityReserveBytes), 256);
    }
    if (rest != nullptr)
        g_pMemoryManager->Free(rest);
    FileClose(fs, stream);
    return ok ? 1 : 0;
}

// ---- 3. The saved-park list -----------------------------------------------------------------------

namespace {

// All entries live in this array and are never allocated or freed; an entry is on the free list or
// the saved list, except while SavedGameListAdd fills it. Both lists are empty until
// SavedGameListReset has run, and until then nothing can be added.
SavedParkEntry s_aSavedParks[kSavedParkCapacity];
SavedParkEntry* s_pFree = nullptr;
SavedParkEntry* s_pSaved = nullptr;

// The entry must be on the list that head belongs to: an entry with no previous is taken for the
// first, and head is moved to its next.
void Unlink(SavedParkEntry*& head, SavedParkEntry* entry)
{
    if (entry->previous != nullptr)
        entry->previous->next = entry->next;
    else
        head = entry->next;
    if (entry->next != nullptr)
        entry->next->previous = entry->previous;
    entry->next = nullptr;
    entry->previous = nullptr;
}

void PushFront(SavedParkEntry*& head, SavedParkEntry* entry)
{
    entry->previous = nullptr;
    entry->next = head;
    if (head != nullptr)
        head->previous = entry;
    head = entry;
}

// Walks to the last entry on each call, so entries stay in the order they were added until
// SortSaved runs.
void PushBack(SavedParkEntry*& head, SavedParkEntry* entry)
{
    entry->next = nullptr;
    if (head == nullptr) {
        entry->previous = nullptr;
        head = entry;
        return;
    }
    SavedParkEntry* last = head;
    while (last->next != nullptr)
        last = last->next;
    last->next = entry;
    entry->previous = last;
}

// The length of a scenario key's file name when the key names a scenario of
// the game data folder, else -1.
int GameDataScenarioKeyLength(const char* key)
{
    size_t length = 0;
    return ScenarioKeyParse(key, &length) == CoreFolderGameData ? static_cast<int>(length) : -1;
}

// A park started from a built-in scenario that is still locked is not shown.
// The summary carries a copy of the key: only a park whose copy names a
// built-in scenario has its park block read, which means decoding the file.
bool IsListed(const char* fileName, int folder, const ParkFileInfo& info, const char* summaryKey)
{
    // A summary naming no built-in scenario settles it without decoding. A park with no summary
    // always goes on to the full read.
    if (info.hasSummary != 0 && GameDataScenarioKeyLength(summaryKey) < 0)
        return true;
    char key[256];
    // A park whose key cannot be read is listed, so a damaged file still shows up and can be
    // deleted or renamed.
    if (ParkFileReadScenarioKey(fileName, folder, key) == 0)
        return true;
    // The key from the park block decides, even where the summary's copy named a built-in
    // scenario.
    const int length = GameDataScenarioKeyLength(key);
    if (length < 0)
        return true;
    char name[256];
    std::snprintf(name, sizeof name, "%.*s", length, key);
    return !ScenarioBuiltinIsLocked(name);
}

// A bubble sort that relinks the entries instead of copying them, repeated until a pass swaps
// nothing. Only a strictly greater name moves, so names that compare equal keep their order.
void SortSaved()
{
    bool moved = true;
    while (moved) {
        moved = false;
        for (SavedParkEntry* entry = s_pSaved; entry != nullptr && entry->next != nullptr;) {
            SavedParkEntry* next = entry->next;
            if (TextCompareNatural(entry->name, next->name) > 0) {
                // Swap the pair: next goes before entry.
                Unlink(s_pSaved, next);
                // Unlink has already joined entry to whatever followed next, so only the links in
                // front of entry are left to set. From P, B, A, C it leaves P, B, C, and A then
                // goes in between P and B.
                next->previous = entry->previous;
                next->next = entry;
                if (entry->previous != nullptr)
                    entry->previous->next = next;
                else
                    s_pSaved = next;
                entry->previous = next;
                moved = true;
            } else {
                // Only here does the walk advance. After a swap entry stays the current one and is
                // compared with its new neighbour, so one pass carries a late name to its place
                // near the end.
                entry = next;
            }
        }
    }
}

// The entry of exactly this file name, else one that differs only in case
// (names typed on a case-blind file system).
SavedParkEntry* FindSaved(const char* fileName)
{
    SavedParkEntry* blind = nullptr;
    for (SavedParkEntry* entry = s_pSaved; entry != nullptr; entry = entry->next) {
        if (std::strcmp(entry->fileName, fileName) == 0)
            return entry;
        // Only the first match that differs in case is remembered, and the search goes on, because
        // an exact match further down the list takes precedence.
        if (blind == nullptr && strcasecmp(entry->fileName, fileName) == 0)
            blind = entry;
    }
    return blind;
}

} // namespace

void SavedGameListReset()
{
    s_pFree = nullptr;
    s_pSaved = nullptr;
    // Runs backwards because PushFront reverses the order: the free list then starts with entry 0.
    // Each entry is cleared before it is linked, as clearing it afterwards would wipe its links.
    for (int i = kSavedParkCapacity - 1; i >= 0; --i) {
        s_aSavedParks[i] = SavedParkEntry{};
        PushFront(s_pFree, &s_aSavedParks[i]);
    }
}

void SavedGameListAdd(const char* fileName, int folder)
{
    // When every entry is in use the file is left out without a message; SavedGameListHasFree
    // tells beforehand.
    if (s_pFree == nullptr || fileName == nullptr)
        return;
    SavedParkEntry* entry = s_pFree;
    Unlink(s_pFree, entry);
    CopyName(entry->fileName, fileName, sizeof entry->fileName);
    CopyName(entry->name, fileName, sizeof entry->name);
    if (char* dot = std::strchr(entry->name, '.'))
        *dot = '\0';
    entry->folder = static_cast<uint8_t>(folder);
    FileGetDate(g_pCoreFileSystem, fileName, folder, &entry->year, &entry->month, &entry->day, &entry->hour,
                &entry->minute, &entry->second);
    char summaryKey[256] = {};
    // The result is not needed: an unreadable file leaves info cleared, and IsListed still decides
    // whether it is shown.
    ReadInfo(fileName, folder, &entry->info, &entry->completed, &entry->failed, 0, summaryKey);
    entry->listed = IsListed(fileName, folder, entry->info, summaryKey) ? 1 : 0;
    if (entry->listed != 0)
        PushBack(s_pSaved, entry);
    else
        PushFront(s_pFree, entry);
}

// Builds the list anew from the documents folder. The entries are reused, so a pointer taken from
// SavedGameListGet before this call may describe another park afterwards.
void SavedGameListRefresh()
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    if (fs == nullptr)
        return;
    SavedGameListReset();
    const char* autosave = CoreFileName(kCoreFileAutosave);
    // The autosave goes in first, so it has an entry even when the folder holds more parks than
    // the list. The loop below passes over it, or it would appear twice.
    if (FileExists(fs, autosave, CoreFolderDocuments) != 0)
        SavedGameListAdd(autosave, CoreFolderDocuments);

    // Gather the names first: reading each file's information must not run
    // inside the listing.
    static char s_aNames[kSavedParkCapacity][sizeof SavedParkEntry::fileName];
    int count = 0;
    for (const char* name = FileFindFirst(fs, "sv6", CoreFolderDocuments); name != nullptr && count < kSavedParkCapacity;
         name = FileFindNext(fs)) {
        if (strcasecmp(name, autosave) == 0 || !SavedParkNameIsListed(name))
            continue;
        std::snprintf(s_aNames[count++], sizeof s_aNames[0], "%s", name);
    }
    FileFindClose(fs);
    for (int i = 0; i < count; ++i)
        SavedGameListAdd(s_aNames[i], CoreFolderDocuments);
    SortSaved();
}

bool SavedParkNameIsListed(const char* fileName)
{
    // The extension test also guarantees at least four characters, which keeps the length - 4
    // below from going negative.
    if (fileName == nullptr || !EndsWithNoCase(fileName, kSavedParkExtension)
        || std::strlen(fileName) > kSavedParkFileNameMax)
        return false;
    char base[sizeof SavedParkEntry::name];
    std::snprintf(base, sizeof base, "%.*s", static_cast<int>(std::strlen(fileName) - 4), fileName);
    // One byte larger than base, so a cleaned name one character longer would still show as
    // different and not be cut to match.
    char clean[sizeof base + 1];
    FileNameSanitise(clean, sizeof clean, base);
    // A name that FileNameSanitise would change is not listed.
    return std::strcmp(clean, base) == 0;
}

// The first entry, or null for an empty list; the others follow through next. The entries belong
// to this module.
SavedParkEntry* SavedGameListGet() { return s_pSaved; }

int SavedGameListHasFree() { return s_pFree != nullptr ? 1 : 0; }

int SavedGameExists(const char* name)
{
    char fileName[kCoreFileNameMax + 1];
    // The name comes without its extension: "Lake" looks for "Lake.sv6".
    std::snprintf(fileName, sizeof fileName, "%s%s", name != nullptr ? name : "", kSavedParkExtension);
    return FileExists(g_pCoreFileSystem, fileName, CoreFolderDocuments);
}

void SavedGameDelete(const char* name)
{
    char fileName[kCoreFileNameMax + 1];
    std::snprintf(fileName, sizeof fileName, "%s%s", name != nullptr ? name : "", kSavedParkExtension);
    // The file of the entry taken off the list goes, so that the two agree.
    if (SavedParkEntry* entry = FindSaved(fileName)) {
        Unlink(s_pSaved, entry);
        PushFront(s_pFree, entry);
        // The name found may differ in case from the one asked for. Reading the entry after it
        // went back to the free list works because PushFront changes only its links.
        std::snprintf(fileName, sizeof fileName, "%s", entry->fileName);
    }
    // Runs even when no entry matched, so a file that is not on the list can be deleted too.
    FileDelete(g_pCoreFileSystem, fileName, CoreFolderDocuments);
}

// Returns 1 when the park now has the new name and 0 when the rename was refused or failed. All
// refusals come before FileRename, so they leave the file and the list as they were.
int SavedGameRename(const char* oldName, const char* newName)
{
    CoreFileSystem* fs = g_pCoreFileSystem;
    if (oldName == nullptr || newName == nullptr || *newName == '\0')
        return 0;
    if (std::strcmp(oldName, newName) == 0)
        return 1;
    char oldFile[kCoreFileNameMax + 1];
    char newFile[kCoreFileNameMax + 1];
    char scenarioFile[kCoreFileNameMax + 1];
    std::snprintf(oldFile, sizeof oldFile, "%s%s", oldName, kSavedParkExtension);
    std::snprintf(newFile, sizeof newFile, "%s%s", newName, kSavedParkExtension);
    std::snprintf(scenarioFile, sizeof scenarioFile, "%s%s", newName, kScenarioExtension);
    // A scenario in the same folder with the same base name also blocks the new name, although its
    // extension differs.
    if (FileExists(fs, scenarioFile, CoreFolderDocuments) != 0)
        return 0;
    if (FileNameIsBlank(newFile)) {
        DebugLog("SavedGame: \"%s\" is a blank name; the rename is refused", newFile);
        return 0;
    }
    // SavedParkNameIsListed rejects longer names, so the renamed park would vanish from the list.
    if (std::strlen(newFile) > kSavedParkFileNameMax) {
        DebugLog("SavedGame: %s is too long a name for the saved parks; the rename is refused", newFile);
        return 0;
    }
    // Renaming over another saved park would lose it.
    if (FileExists(fs, newFile, CoreFolderDocuments) != 0) {
        DebugLog("SavedGame: %s exists; the rename is refused", newFile);
        return 0;
    }
    // FileRename returns 0 on success, the reverse of this function's own result.
    if (FileRename(fs, oldFile, newFile, CoreFolderDocuments) != 0)
        return 0;
    // The new name can change the park's place in the sorted list, so the list is read again;
    // entry pointers held from before must be fetched anew.
    SavedGameListRefresh();
    return 1;
}
