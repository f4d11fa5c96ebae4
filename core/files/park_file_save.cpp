// Park file writers: saved parks and scenarios, one step per frame.
//
// Every write is checked. A save goes into "<name>.tmp" beside the target and
// takes the target's name only when the whole file is written and flushed, so
// a failed save leaves the old file whole. The park state is not moved around
// for the 10,000-record layout: the entity block is composed in a copy.
//
//   1. State, names and the folder table
//   2. Helpers shared with the quick save and the loaders (preparation, cash,
//      summary, preview, the regions each file kind stores)
//   3. Writing: chunks, the layout's pieces, the footer
//   4. The two step machines
#include "core/files/park_file_save.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "Shared/BrannicEngine2/MemoryManager.h"

#include "core/base/config.h"
#include "core/base/core_util.h"
#include "core/base/draw_seam.h"
#include "core/base/facade_calls.h"
#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/base/park_chunks.h"
#include "core/constants.h"
#include "core/files/park_file_info.h"
#include "core/files/park_file_load.h"
#include "core/files/quick_save.h"
#include "core/files/scenario_list.h"
#include "core/files/scenario_records.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park/park.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/rides/rides.h"
#include "core/sim/game_modes.h"
#include "core/text/text_format.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"

// ---- 1. State, names and the folder table ---------------------------------------------

ScenarioInfo g_ScenarioInfo = {};
ParkFilePreview g_ParkFilePreview = {};
ParkFileMachine g_ParkFile = {nullptr, ParkFileJob::None, 0, 0, 0, 0};

namespace {

constexpr const char* kCoreFileNames[kCoreFileCount] = {
    "g1.dat",              // 0
    kObjectIndexFileName,  // 1
    "game.cfg",            // 2
    kScenarioRecordsFileName, // 3
    "tracks.idx",          // 4
    "Harbour Heights.sea", // 5: built-in scenario
    "Lakeside Landmarks.sea", // 6: built-in scenario
    "Quarnby Vale.sc6",    // 7: the title park
    "++(autosave)++.sv6",  // 8
    "temp.qds",            // 9
    "auto.qds",            // 10
    "gtbg.qds",            // 11
};

// The folder of each: the caches, records and quick saves are the player's.
constexpr int kCoreFileFolders[kCoreFileCount] = {
    CoreFolderGameData, CoreFolderDocuments, CoreFolderDocuments, CoreFolderDocuments, CoreFolderDocuments,
    CoreFolderGameData, CoreFolderGameData, CoreFolderGameData, CoreFolderGameData, CoreFolderDocuments,
    CoreFolderDocuments, CoreFolderDocuments,
};

constexpr uint8_t kSaveFlagsGame = kParkFileFlagPreview | kParkFileFlagSummary | kParkFileFlagTrails;
constexpr uint8_t kSaveFlagsScenario = kParkFileFlagPreview | kParkFileFlagSummary;
constexpr int kSaveStepsScenario = 7;
constexpr int kSaveStepsGame = 6;
constexpr uint16_t kEntityReserveRecords = 5000;
constexpr uint32_t kMarkedTrackType = 100;
constexpr uint32_t kChecksumAddend = 2;

struct SaveState {
    char target[kCoreFileNameMax + 1];
    char temp[kCoreFileNameMax + 1];
    int folder;
    bool finished;
    bool marker;
    uint8_t savedMarker;          // the scenario information's marker byte before the save
    bool entities15000;
    uint8_t* pComposed;           // the 10,000-record entity block (memory manager block)
    uint32_t composedSize;
    bool objectsPacked;           // packed objects lost their fix-up until the next reload
    ParkFileSummary summary;
    int32_t previewStart;
    int32_t summaryStart;
    int32_t trailStart;
};
SaveState s_Save = {};

} // namespace

bool ParkFileIsBusy() { return g_ParkFile.stream != nullptr; }

int ParkFileProgress()
{
    if (g_ParkFile.progressTotal <= 0)
        return 0;
    return std::min(100, g_ParkFile.stepsDone * 100 / g_ParkFile.progressTotal);
}

void ParkFileStepOutputs(int*& progress, int*& error)
{
    static int s_iSpareProgress = 0;
    static int s_iSpareError = 0;
    progress = progress != nullptr ? progress : &s_iSpareProgress;
    error = error != nullptr ? error : &s_iSpareError;
    *error = 0;
}

namespace {
ParkFileFailure s_Failure = {};
}

const ParkFileFailure& ParkFileLastFailure() { return s_Failure; }

void ParkFileFailureBegin() { FileClearLastError(g_pCoreFileSystem); }

void ParkFileFailureNote(int error)
{
    s_Failure = {};
    s_Failure.error = error;
    s_Failure.systemError = FileLastError(g_pCoreFileSystem);
    if (error == kParkFileErrorObject || error == kParkFileErrorObjectGame) {
        // Object names are padded with spaces to their eight characters.
        size_t length = strnlen(g_ObjectLoad.errorName, sizeof s_Failure.objectName - 1);
        while (length > 0 && g_ObjectLoad.errorName[length - 1] == ' ')
            --length;
        std::memcpy(s_Failure.objectName, g_ObjectLoad.errorName, length);
        s_Failure.objectName[length] = '\0';
    }
}

const char* CoreFileName(int index)
{
    return index >= 0 && index < kCoreFileCount ? kCoreFileNames[index] : "";
}

int CoreFileFolder(int index)
{
    return index >= 0 && index < kCoreFileCount ? kCoreFileFolders[index] : CoreFolderGameData;
}

void ParkFileSystemReset()
{
    if (g_ParkFile.stream != nullptr)
        FileClose(g_pCoreFileSystem, g_ParkFile.stream);
    g_ParkFile = {nullptr, ParkFileJob::None, 0, 0, 0, 0};
    // The records and the cloud exchange start empty and idle before the file is read.
    ScenarioRecordsReset();
    ScenarioRecordsLoad();
}

void ScenarioObjectiveFromPark(ScenarioInfo& info)
{
    info.objectiveType = g_ParkState.objectiveType;
    info.objectiveYears = g_ParkState.objectiveYear;
    info.objectiveValue = g_ParkState.objectiveValue;
    info.objectiveCount = g_ParkState.objectiveGuests;
}

// ---- 2. Helpers shared with the quick save and the loaders --------------------------------

uint32_t ParkCashScramble(int32_t cash)
{
    return std::rotl(static_cast<uint32_t>(cash), kCashScrambleRotation) ^ kCashScrambleMask;
}

namespace {
void RecordMainView()
{
    int32_t x = 0;
    int32_t y = 0;
    int rotation = 0;
    int zoom = 0;
    ViewGetCentre(0, &x, &y, &rotation, &zoom);
    SavedMainView& view = g_ParkState.park.savedView;
    view.x = static_cast<int16_t>(x);
    view.y = static_cast<int16_t>(y);
    view.rotationZoom = static_cast<uint16_t>((rotation & 3) << 8 | FacadeGetSavedMainViewZoomAdjusted());
    g_ParkState.park.savedViewZoom = FacadeGetSavedMainViewZoom();
    g_ParkState.park.savedViewSubZoom = FacadeGetSavedMainViewSubZoom();
}
} // namespace

void ParkFilePrepareState()
{
    MapElementsCompact();
    EntityStepsSettle();
    EntityFreeListClear();
    g_ParkState.park.formatStamp = kParkFileVersion2;
    g_ParkState.park.clearedStamp = 0;
    g_ParkState.rideTypeFeaturesStamp = kRideTypeFeaturesStamp;
    RecordMainView();
    // A load recounts the persons queuing at each station; the file holds
    // the same counts, so that a park saved, loaded and saved again gives
    // the same bytes even where play let a running count drift.
    RideQueueCountsRebuild();
}

uint32_t ParkFileUsedElementCount()
{
    if (g_pElementStoreBase != g_ParkState.elementStore)
        return 0;
    ptrdiff_t count = g_pNextFreeElement - g_ParkState.elementStore;
    return static_cast<uint32_t>(std::clamp<ptrdiff_t>(count, 0, kMapElementStoreSlots));
}

int ParkMapHasMarkedTrack()
{
    const MapElement* store = g_ParkState.elementStore;
    const MapElement* last = std::clamp<const MapElement*>(g_pNextFreeElement, store, store + kMapElementStoreSlots);
    for (const MapElement* element = g_ParkState.elementStore; element < last; ++element) {
        if (element->baseHeight == kMapElementFreeSlot || element->GetType() != MapElementType::Track
            || element->track.trackType != kMarkedTrackType)
            continue;
        uint8_t ride = element->track.rideIndex;
        if (ride >= kRideCapacity)
            continue;
        switch (g_ParkState.park.rides[ride].type) {
        case 4: case 15: case 51: case 68:
            return 1;
        default:
            break;
        }
    }
    return 0;
}

void ParkFileSummaryBuild(ParkFileSummary* summary)
{
    std::memset(summary, 0, sizeof *summary);
    const ParkState& s = g_ParkState;
    summary->monthCounter = s.date.monthCounter;
    summary->monthProgress = s.date.monthProgress;
    summary->parkFlags = s.tail.parkFlags;
    summary->guestsInPark = s.guestsInPark;
    summary->parkRating = s.parkRating;
    summary->ownedTiles = s.ownedLandCount;
    uint16_t rides = 0;
    for (const RideRecord& ride : s.park.rides)
        if (ride.type != kRideTypeNull)
            ++rides;
    summary->rideCount = rides;
    summary->mapSize = s.park.mapSizeTiles;
    summary->cash = s.tail.cash;
    summary->scrambledCash = ParkCashScramble(s.tail.cash);
    summary->loan = s.tail.loan;
    summary->parkValue = s.parkValue;
    summary->companyValue = s.park.companyValue;
    const TextFormatArgs args = ParkNameArgs(s);
    TextFormat(s.tail.parkName, summary->parkName, sizeof summary->parkName, &args);
    std::memcpy(summary->scenarioKey, s.park.scenarioKey, sizeof summary->scenarioKey);
    summary->scenarioResult = s.park.objectiveStatus;
}

void ParkFilePreviewBuild(ParkFilePreview* preview)
{
    preview->width = kParkPreviewSide;
    preview->height = kParkPreviewSide;
    std::memset(preview->pixels, 0, sizeof preview->pixels);
    g_DrawSeam.renderParkPreview(preview->pixels, kParkPreviewSide, kParkPreviewSide, preview->palette);
}

namespace {
constexpr ParkStateRegion kGameStoredRegions[] = {{kParkStateEntityBlock.offset, kParkFileRest15000}};
constexpr auto kScenarioStoredRegions = [] {
    std::array<ParkStateRegion, 1 + std::size(kScenarioStateRegions)> regions = {kParkStateEntityBlock};
    std::copy(std::begin(kScenarioStateRegions), std::end(kScenarioStateRegions), regions.begin() + 1);
    return regions;
}();
static_assert(kParkStateEntityBlock.size == kParkFileEntityBlock15000);
} // namespace

int ParkFileStoredRegions(bool scenario, const ParkStateRegion** regions)
{
    *regions = scenario ? kScenarioStoredRegions.data() : kGameStoredRegions;
    return static_cast<int>(scenario ? kScenarioStoredRegions.size() : std::size(kGameStoredRegions));
}

uint32_t ParkFileBytesAfterEntities(const ParkStateRegion& first)
{
    return first.size - static_cast<uint32_t>(kParkStateTailOffset - first.offset);
}
static_assert(kParkStateTailOffset - kParkStateEntityBlock.offset + kParkFileAfterEntities == kParkFileRest15000);

// ---- 3. Writing ------------------------------------------------------------------------------

namespace {

bool StreamFailed(CoreFileStream* stream)
{
    return stream == nullptr || (stream->file != nullptr && std::ferror(stream->file) != 0);
}

bool WriteRaw(const void* data, uint32_t length)
{
    int32_t written = FileWrite(g_pCoreFileSystem, g_ParkFile.stream, static_cast<int32_t>(length), data);
    ParkChunkAddToSum(data, length);
    return written == static_cast<int32_t>(length);
}

bool WriteChunk(const void* data, uint32_t length, uint8_t encoding)
{
    g_ParkChunk.encoding = encoding;
    return ParkChunkWrite(data, length) != 0 || length == 0;
}

int32_t Position() { return FileTell(g_pCoreFileSystem, g_ParkFile.stream); }

// The 10,000-record layout drops records 10,000-14,999. It is used only while
// the reserve was never linked in and every record past 10,000 is free, so
// that no entity in use is ever left out of a file.
bool NeedsAllEntities()
{
    if ((g_uParkFlags & kParkFlagEntityReserveLinked) != 0)
        return true;
    if (g_ParkState.tail.listCounts[0] < kEntityReserveRecords)
        return true;
    for (size_t i = kEntityReserveFirst; i < kEntityPoolSize; ++i) {
        if (g_ParkState.entities[i].type != static_cast<uint8_t>(EntityType::Free)) {
            DebugLog("ParkFile: entity %u is in use past the first 10,000; saving all 15,000", static_cast<unsigned>(i));
            return true;
        }
    }
    return false;
}

// The first stored region in the 10,000-record layout: the word, records
// 0-9,999 and then what follows record 14,999, with the free count lowered
// by the 5,000 records left out.
bool ComposeEntities(const ParkStateRegion& first)
{
    constexpr uint32_t kHead = 4 + static_cast<uint32_t>(kEntityReserveFirst * sizeof(Entity));
    const uint32_t after = ParkFileBytesAfterEntities(first);
    const uint32_t size = kHead + after;
    uint8_t* block = g_pMemoryManager != nullptr ? static_cast<uint8_t*>(g_pMemoryManager->Alloc(static_cast<int32_t>(size)))
                                                 : nullptr;
    if (block == nullptr)
        return false;
    const uint8_t* state = reinterpret_cast<const uint8_t*>(&g_ParkState);
    std::memcpy(block, state + kParkStateEntityBlock.offset, kHead);
    std::memcpy(block + kHead, state + kParkStateTailOffset, after);
    uint16_t freeCount = static_cast<uint16_t>(g_ParkState.tail.listCounts[0] - kEntityReserveRecords);
    std::memcpy(block + kHead + offsetof(EntityBlockTail, listCounts), &freeCount, sizeof freeCount);
    s_Save.pComposed = block;
    s_Save.composedSize = size;
    return true;
}

void FreeComposed()
{
    if (s_Save.pComposed != nullptr && g_pMemoryManager != nullptr)
        g_pMemoryManager->Free(s_Save.pComposed);
    s_Save.pComposed = nullptr;
    s_Save.composedSize = 0;
}

const uint8_t* StateBytes(uint32_t offset) { return reinterpret_cast<const uint8_t*>(&g_ParkState) + offset; }

// Step 1 of every save.
bool StepPrepare()
{
    CoreFileStream* stream = g_ParkFile.stream;
    g_ParkChunk.sum = 0;
    g_ParkChunk.stream = stream;
    if (g_ParkFile.job == ParkFileJob::SaveScenario) {
        g_ParkState.profitSum = 0;
        g_ParkState.profitDays = 0;
        g_ParkState.park.oldestMonthTotal = g_iParkCash - g_iParkLoan;
        if (s_Save.finished && !s_Save.marker)
            ResearchReset(0);
    }
    ParkFilePrepareState();
    g_ParkState.park.scrambledCash = ParkCashScramble(g_iParkCash);

    s_Save.entities15000 = NeedsAllEntities();
    if (!s_Save.entities15000) {
        const ParkStateRegion* regions = nullptr;
        ParkFileStoredRegions(g_ParkFile.job == ParkFileJob::SaveScenario, &regions);
        if (!ComposeEntities(regions[0])) {
            DebugLog("ParkFile: no memory for the 10,000-record layout; saving all 15,000");
            s_Save.entities15000 = true;
        }
    }
    return true;
}

bool StepHeader()
{
    ParkFileHeader header = {};
    const bool scenario = g_ParkFile.job == ParkFileJob::SaveScenario;
    header.kind = scenario ? kParkFileKindScenario : kParkFileKindGame;
    header.flags = static_cast<uint8_t>((scenario ? kSaveFlagsScenario : kSaveFlagsGame)
                                        | (s_Save.entities15000 ? kParkFileFlagEntities15000 : 0));
    int packed = ConfigGetExportPlugIns() ? ObjectsCountPacked() : 0;
    header.packedObjectCount = static_cast<uint16_t>(std::clamp(packed, 0, 0xFFFF));
    header.version1 = kParkFileVersion1;
    header.version2 = kParkFileVersion2;
    header.appVersion = g_uAppVersion;
    return WriteChunk(&header, sizeof header, ParkChunkRotated);
}

bool StepScenarioInfo()
{
    return WriteChunk(&g_ScenarioInfo, sizeof g_ScenarioInfo, ParkChunkRotated);
}

bool StepObjects()
{
    if (ConfigGetExportPlugIns() && ObjectsCountPacked() > 0) {
        ObjectsWritePacked(g_ParkFile.stream);
        s_Save.objectsPacked = true;
    }
    const int32_t before = Position();
    g_ParkChunk.encoding = ParkChunkRotated;
    ObjectListWrite();
    // A rotated chunk keeps its length: anything else is a failed write.
    return Position() - before == static_cast<int32_t>(5 + kParkFileObjectListSize) && !StreamFailed(g_ParkFile.stream);
}

bool StepHead()
{
    return WriteChunk(StateBytes(kParkStateHead.offset), kParkStateHead.size, ParkChunkRunLength);
}

bool StepElements()
{
    uint32_t count = ParkFileUsedElementCount();
    return WriteChunk(g_ParkState.elementStore, count * static_cast<uint32_t>(sizeof(MapElement)), ParkChunkRunLength);
}

bool WriteFooterBlocks(bool trails)
{
    s_Save.previewStart = Position();
    if (!WriteChunk(&g_ParkFilePreview, sizeof g_ParkFilePreview, ParkChunkRunLength))
        return false;
    s_Save.summaryStart = Position();
    if (!WriteChunk(&s_Save.summary, sizeof s_Save.summary, ParkChunkRunLength))
        return false;
    if (trails) {
        s_Save.trailStart = Position();
        const uint32_t marker = kParkFileTrailMarker;
        if (!WriteRaw(&marker, sizeof marker))
            return false;
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(g_aPeepTrails);
        for (uint32_t done = 0; done < kPeepTrailBufferSize;) {
            uint32_t piece = std::min<uint32_t>(kParkFileTrailChunkMax, static_cast<uint32_t>(kPeepTrailBufferSize) - done);
            if (!WriteChunk(bytes + done, piece, ParkChunkRunLength))
                return false;
            done += piece;
        }
    }
    const int32_t footerStart = Position();
    if (footerStart < 0 || s_Save.previewStart < 0 || s_Save.summaryStart < 0)
        return false;
    const int32_t fileSize = footerStart + kParkFileFooterSize;
    ParkFileFooter footer = {};
    footer.previewOffset = s_Save.previewStart - fileSize;
    footer.summaryOffset = s_Save.summaryStart - fileSize;
    footer.trailOffset = trails ? s_Save.trailStart - fileSize : -fileSize;
    std::memcpy(footer.tag, kParkFileTag, sizeof footer.tag);
    if (!WriteRaw(&footer, sizeof footer))
        return false;
    uint32_t checksum = g_ParkChunk.sum;
    if (s_Save.entities15000 || ParkMapHasMarkedTrack() != 0)
        checksum += kChecksumAddend;
    return FileWrite(g_pCoreFileSystem, g_ParkFile.stream, sizeof checksum, &checksum) == sizeof checksum;
}

// The regions after the elements, the first from the composed copy in the
// 10,000-record layout; then the footer blocks, with trails for a saved park.
bool StepLast()
{
    const bool scenario = g_ParkFile.job == ParkFileJob::SaveScenario;
    const ParkStateRegion* regions = nullptr;
    const int count = ParkFileStoredRegions(scenario, &regions);
    bool ok = s_Save.entities15000 ? WriteChunk(StateBytes(regions[0].offset), regions[0].size, ParkChunkRunLength)
                                   : WriteChunk(s_Save.pComposed, s_Save.composedSize, ParkChunkRunLength);
    for (int i = 1; ok && i < count; ++i)
        ok = WriteChunk(StateBytes(regions[i].offset), regions[i].size, ParkChunkRunLength);
    return ok && WriteFooterBlocks(!scenario);
}

using SaveStepFunction = bool (*)();
constexpr SaveStepFunction kScenarioSteps[kSaveStepsScenario] = {
    StepPrepare, StepHeader, StepScenarioInfo, StepObjects, StepHead, StepElements, StepLast,
};
constexpr SaveStepFunction kGameSteps[kSaveStepsGame] = {
    StepPrepare, StepHeader, StepObjects, StepHead, StepElements, StepLast,
};

// Gives the written temporary file the target's name, on the disk before
// the old file goes.
bool CloseAndReplace()
{
    CoreFileStream* stream = g_ParkFile.stream;
    g_ParkFile.stream = nullptr;
    g_ParkChunk.stream = nullptr;
    if (FileCloseAndReplace(g_pCoreFileSystem, stream, true, s_Save.temp, s_Save.target, s_Save.folder, true) != 0) {
        DebugLogWarning("ParkFile: could not write %s", s_Save.target);
        return false;
    }
    return true;
}

void SaveEnd()
{
    FreeComposed();
    if (s_Save.objectsPacked)
        ObjectsReloadAll();
    s_Save.objectsPacked = false;
    if (g_ParkFile.job == ParkFileJob::SaveScenario)
        g_ScenarioInfo.editorMarker = s_Save.savedMarker;
    g_ParkFile = {nullptr, ParkFileJob::None, 0, 0, 0, 0};
    g_ParkChunk.stream = nullptr;
}

// The file could not be written whole: the temporary file goes, the target stays.
void SaveFail()
{
    ParkFileFailureNote(kParkFileErrorWrite);
    const int why = ParkFileLastFailure().systemError;
    DebugLogWarning("ParkFile: saving %s failed%s%s; the file on disk is unchanged", s_Save.target,
                    why != 0 ? ": " : "", FileErrorWords(why));
    if (g_ParkFile.stream != nullptr)
        FileClose(g_pCoreFileSystem, g_ParkFile.stream);
    g_ParkFile.stream = nullptr;
    FileDelete(g_pCoreFileSystem, s_Save.temp, s_Save.folder);
    SaveEnd();
}

// longest: the longest name the file may take; listed, when given: whether
// the list of such files would show a file of that name.
int SaveBegin(ParkFileJob job, const char* name, int folder, bool finished, bool marker, size_t longest,
              bool (*listed)(const char*) = nullptr)
{
    ParkFileFailureBegin();
    if (ParkFileIsBusy() || g_pCoreFileSystem == nullptr) {
        ParkFileFailureNote(kParkFileErrorWrite);
        return 0;
    }
    // A name the player typed may be refused here: the log and the failure
    // say why, and no file is touched.
    int refusal = 0;
    if (name == nullptr || FileNameIsBlank(name))
        refusal = kFileErrorNameBlank;
    else if (std::strlen(name) > longest)
        refusal = ENAMETOOLONG;
    else if (!FileNameIsSafe(name))
        refusal = kFileErrorNameOutOfFolder;
    else if (listed != nullptr && !listed(name))
        refusal = EILSEQ;
    if (refusal != 0) {
        g_pCoreFileSystem->lastError = refusal;
        ParkFileFailureNote(kParkFileErrorWrite);
        DebugLogWarning("ParkFile: cannot save as \"%s\": %s", name != nullptr ? name : "", FileErrorWords(refusal));
        return 0;
    }
    s_Save = {};
    std::snprintf(s_Save.target, sizeof s_Save.target, "%s", name);
    std::snprintf(s_Save.temp, sizeof s_Save.temp, "%s.tmp", name);
    s_Save.folder = folder;
    s_Save.finished = finished;
    s_Save.marker = marker;
    CoreFileStream* stream = FileOpenTemporary(g_pCoreFileSystem, s_Save.temp, folder);
    if (stream == nullptr) {
        ParkFileFailureNote(kParkFileErrorWrite);
        const int why = ParkFileLastFailure().systemError;
        DebugLogWarning("ParkFile: cannot create %s%s%s", s_Save.temp, why != 0 ? ": " : "", FileErrorWords(why));
        return 0;
    }
    g_ParkFile = {stream, job, 0, job == ParkFileJob::SaveScenario ? kSaveStepsScenario : kSaveStepsGame, 0, 0};
    g_ParkFile.progressTotal = g_ParkFile.stepCount;
    g_ParkChunk.stream = stream;
    ParkFilePreviewBuild(&g_ParkFilePreview);
    ParkFileSummaryBuild(&s_Save.summary);
    return 1;
}

int SaveStep(ParkFileJob job, int* progress, int* error)
{
    ParkFileStepOutputs(progress, error);
    if (!ParkFileIsBusy() || g_ParkFile.job != job) {
        *error = kParkFileErrorNoFile;
        return 0;
    }
    const SaveStepFunction* steps = job == ParkFileJob::SaveScenario ? kScenarioSteps : kGameSteps;
    if (!steps[g_ParkFile.step]() || StreamFailed(g_ParkFile.stream)) {
        SaveFail();
        *error = kParkFileErrorWrite;
        *progress = 0;
        return 0;
    }
    ++g_ParkFile.step;
    ++g_ParkFile.stepsDone;
    *progress = ParkFileProgress();
    if (g_ParkFile.step < g_ParkFile.stepCount)
        return 0;
    if (!CloseAndReplace()) {
        SaveFail();
        *error = kParkFileErrorWrite;
        *progress = 0;
        return 0;
    }
    SaveEnd();
    return 1;
}

} // namespace

// ---- 4. The two step machines ---------------------------------------------------------------

int ParkFileSaveScenarioBegin(const char* name, int folder, int finished, int marker)
{
    const uint8_t before = g_ScenarioInfo.editorMarker;
    // A scenario saved under a name longer than the lists take could never
    // be found again.
    if (SaveBegin(ParkFileJob::SaveScenario, name, folder, finished != 0, marker != 0, kScenarioFileNameMax) == 0)
        return 0;
    s_Save.savedMarker = before;
    if (finished != 0)
        g_ScenarioInfo.editorMarker = kEditorMarkerFinished;
    else if (marker != 0)
        g_ScenarioInfo.editorMarker = static_cast<uint8_t>(before | kEditorMarkerFlag);

    // The editor keeps the file's base name, sanitised unless the marker is asked.
    char base[kCoreFileNameMax + 1];
    std::snprintf(base, sizeof base, "%s", name);
    if (char* dot = std::strrchr(base, '.'))
        *dot = '\0';
    if (marker != 0) {
        ParkFileSetEditorName(base);
    } else {
        char clean[kCoreFileNameMax + 1];
        FileNameSanitise(clean, sizeof clean, base);
        ParkFileSetEditorName(clean);
    }
    return 1;
}

int ParkFileSaveScenarioStep(int* progress, int* error)
{
    int done = SaveStep(ParkFileJob::SaveScenario, progress, error);
    if (done != 0) {
        EditorAfterSave();
        ObjectsReloadAll();
        FileSystemBusyEnter(g_pCoreFileSystem);
        ScenarioListScan();
        FileSystemBusyLeave(g_pCoreFileSystem);
    }
    return done;
}

int ParkFileSaveGameBegin(const char* name, int folder)
{
    // A park saved under a name the saved-park list does not show (too
    // long, or with characters it leaves out) could not be found again.
    return SaveBegin(ParkFileJob::SaveGame, name, folder, false, false, kSavedParkFileNameMax, SavedParkNameIsListed);
}

int ParkFileSaveGameStep(int* progress, int* error)
{
    int done = SaveStep(ParkFileJob::SaveGame, progress, error);
    if (done != 0) {
        SavedGameListReset();
        SavedGameListRefresh();
        ObjectsReloadAll();
    }
    return done;
}

void ParkFileSaveAbort()
{
    if (ParkFileIsBusy() && (g_ParkFile.job == ParkFileJob::SaveGame || g_ParkFile.job == ParkFileJob::SaveScenario))
        SaveFail();
}

void ParkFileSystemClose()
{
    ParkFileQuickSaveFinish();
    ParkFileLoadAbort();
    ParkFileSaveAbort();
}

int ParkFileRunSteps(int (*step)(int* progress, int* error))
{
    constexpr int kStepLimit = 100000; // far more than a park of the largest map takes
    for (int i = 0; i < kStepLimit; ++i) {
        int progress = 0;
        int error = 0;
        if (step(&progress, &error) != 0)
            return 1;
        if (error < 0)
            return error;
    }
    return kParkFileErrorUnfinished;
}
