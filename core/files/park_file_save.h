// Park files: the layout the writers and readers share (header, scenario
// information, footer blocks and footer), the step machine that saves and
// loads one file at a time, the core file names, and the writers of saved
// parks (".sv6", kind 0) and scenarios and landscapes (".sc6", kind 1).
//
// A park file is a run of chunks (core/park_chunks.h): the header, for kind 1
// the scenario information, the packed user-made objects, the object list,
// the park state block in pieces, then the preview, the summary and (saved
// parks) the person trails, and last a 40-byte footer and the checksum.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/objects/object_header.h"
#include "core/unaligned.h"

struct CoreFileStream;
struct ParkState;

// ---- Header -----------------------------------------------------------------------

constexpr uint8_t kParkFileKindGame = 0;       // saved park, "sv6"
constexpr uint8_t kParkFileKindScenario = 1;   // scenario or landscape, "sc6"

constexpr uint8_t kParkFileFlagPreview = 0x01;
constexpr uint8_t kParkFileFlagSummary = 0x02;
constexpr uint8_t kParkFileFlagTrails = 0x04;
constexpr uint8_t kParkFileFlagEntities15000 = 0x08; // else the entity block holds 10,000 records

constexpr uint32_t kParkFileVersion1 = 120002;
constexpr uint32_t kParkFileVersion2 = 212002; // also stamped into the park block before every save

struct ParkFileHeader {
    uint8_t kind;               // kParkFileKind...
    uint8_t flags;              // kParkFileFlag...
    uint16_t packedObjectCount; // user-made objects packed before the object list
    uint32_t version1;
    uint32_t version2;
    uint32_t appVersion;        // major x 1,000,000,000 + minor x 1,000,000 + build
    uint8_t zero[16];
};
static_assert(sizeof(ParkFileHeader) == 32);

// ---- Scenario information (kind 1 only) ----------------------------------------------

constexpr uint8_t kEditorMarkerFinished = 255; // a finished, playable scenario
constexpr uint8_t kEditorMarkerFlag = 0x80;    // saved with the marker; the step in bits 0-6
constexpr uint8_t kScenarioCategoryCount = 5;

struct ScenarioInfo {
    uint8_t editorMarker;       // 0: 255 finished, else the editor step (bit 7: the marker)
    uint8_t category;           // 1: scenario folder list 0-4
    uint8_t objectiveType;      // 2
    uint8_t objectiveYears;     // 3
    int32_t objectiveValue;     // 4
    uint16_t objectiveCount;    // 8
    uint8_t reserved10[62];
    char name[64];              // 72: "Unnamed" by default
    char details[256];          // 136
    ObjectHeader textObject;    // 392: the scenario text object; flags 255 = none
};
static_assert(sizeof(ScenarioInfo) == 408);
static_assert(offsetof(ScenarioInfo, objectiveValue) == 4);
static_assert(offsetof(ScenarioInfo, objectiveCount) == 8);
static_assert(offsetof(ScenarioInfo, name) == 72);
static_assert(offsetof(ScenarioInfo, details) == 136);
static_assert(offsetof(ScenarioInfo, textObject) == 392);

extern ScenarioInfo g_ScenarioInfo; // the core's scenario information record
// Sets a scenario information's objective to the one the park's options hold.
void ScenarioObjectiveFromPark(ScenarioInfo& info);
constexpr char kScenarioNameDefault[] = "Unnamed";

// ---- Footer blocks ----------------------------------------------------------------------

constexpr int kParkPreviewSide = 512;
struct ParkFilePreview {
    uint16_t width;
    uint16_t height;
    uint8_t pixels[kParkPreviewSide * kParkPreviewSide]; // palette indices, row by row
    uint8_t palette[256][3];                             // red, green, blue
};
static_assert(sizeof(ParkFilePreview) == 262916);
// The preview of the save in progress; the file information reuses it for display.
extern ParkFilePreview g_ParkFilePreview;

struct ParkFileSummary {
    uint16_t monthCounter;                 // 0
    uint16_t monthProgress;                // 2
    Unaligned<uint32_t> parkFlags;         // 4
    uint16_t guestsInPark;                 // 8
    uint16_t parkRating;                   // 10
    uint16_t ownedTiles;                   // 12
    uint16_t rideCount;                    // 14: ride records in use
    uint16_t mapSize;                      // 16: tiles
    Unaligned<int32_t> cash;               // 18
    Unaligned<uint32_t> scrambledCash;     // 22: readers ignore it
    Unaligned<int32_t> loan;               // 26
    Unaligned<int32_t> parkValue;          // 30
    Unaligned<int32_t> companyValue;       // 34
    char parkName[256];                    // 38: formatted, 8-bit
    char scenarioKey[256];                 // 294
    Unaligned<int32_t> scenarioResult;     // 550
    uint8_t zero[248];                     // 554
};
static_assert(sizeof(ParkFileSummary) == 802);
static_assert(offsetof(ParkFileSummary, cash) == 18);
static_assert(offsetof(ParkFileSummary, parkName) == 38);
static_assert(offsetof(ParkFileSummary, scenarioKey) == 294);
static_assert(offsetof(ParkFileSummary, scenarioResult) == 550);

constexpr uint32_t kParkFileTrailMarker = 0x0133A0BFu; // written raw before the trail chunks
constexpr uint32_t kParkFileTrailChunkMax = 524288;

// Offsets are a block's first byte minus the file's size (negative); a
// missing block has -file size.
struct ParkFileFooter {
    int32_t previewOffset;
    int32_t summaryOffset;
    int32_t trailOffset;
    uint8_t zero[20];
    char tag[8];                // "QZ201100", not terminated
};
static_assert(sizeof(ParkFileFooter) == 40);
constexpr char kParkFileTag[] = "QZ201100";
constexpr int32_t kParkFileFooterSize = 44; // the footer and the checksum

// ---- Sizes of the layout ------------------------------------------------------------------

constexpr uint32_t kParkFileObjectListSize = 11536;     // 721 object headers
constexpr uint32_t kParkFileEntityBlock15000 = 3840076; // word, 15,000 records, tail
constexpr uint32_t kParkFileEntityBlock10000 = 2560076;
constexpr uint32_t kParkFileRest15000 = 4328816;        // state bytes 1,572,880 to the end
constexpr uint32_t kParkFileRest10000 = 3048816;
constexpr uint32_t kParkFileEntityReserveBytes = 1280000; // 5,000 records
constexpr uint32_t kParkFileAfterEntities = 488812;     // tail and the rest of the state

struct ParkStateRegion;
// What a file stores of the park state after its elements, in file order, as
// regions of the 15,000-record layout: a saved park (and a quick save) all
// from the entity block on, a scenario the entity block and the seven
// scenario regions. The first region starts with the entity block; in the
// 10,000-record layout it is stored 5,000 records short. Returns the count.
int ParkFileStoredRegions(bool scenario, const ParkStateRegion** regions);
// The bytes of such a first region that follow entity record 14,999.
uint32_t ParkFileBytesAfterEntities(const ParkStateRegion& first);

// ---- The step machine --------------------------------------------------------------------

enum class ParkFileJob : uint8_t {
    None,
    SaveScenario,
    SaveGame,
    LoadScenario,
    LoadEditor,
    LoadGame,
};

// Error outputs of the steps.
constexpr int kParkFileErrorNoFileLoad = -2;  // scenario and editor loads: no file open
constexpr int kParkFileErrorNoFile = -3;      // saves and game loads: no file open
constexpr int kParkFileErrorBadFile = -4;     // checksum, header, information, object list or state
constexpr int kParkFileErrorWrite = -5;       // a write failed; the old file is whole
constexpr int kParkFileErrorObject = -6;      // scenario and editor loads: an object did not load
constexpr int kParkFileErrorObjectGame = -7;  // game loads and quick saves: an object did not load
constexpr int kParkFileErrorNewer = -8;       // a newer version of the game wrote the file
inline constexpr const char* kParkFileNewerReason = "it was made by a newer version of Quarnby";
constexpr int kParkFileErrorUnfinished = -1;  // ParkFileRunSteps: still running after its bound of steps

// The last load or save that failed, kept where it failed until the next
// one fails (a run that fell back to another park still tells why): its
// error, the system's reason (errno) when a file could not be opened, read,
// written or renamed (0 otherwise), and the object that did not load.
struct ParkFileFailure {
    int error;                  // kParkFileError..., 0 while none failed
    int systemError;
    char objectName[9];         // with kParkFileErrorObject and kParkFileErrorObjectGame; "" otherwise
};
const ParkFileFailure& ParkFileLastFailure();
// A load or save begins: the file layer's reason of an earlier failure goes.
void ParkFileFailureBegin();
// A load or save fails with error: the file layer's reason and, for an object
// error, the object's name are kept with it.
void ParkFileFailureNote(int error);

// Runs a load or save that began to its end, step by step: 1 when it
// finished, else its error (negative).
int ParkFileRunSteps(int (*step)(int* progress, int* error));

// One save or load at a time: the open stream is the sign that one runs.
struct ParkFileMachine {
    CoreFileStream* stream;
    ParkFileJob job;
    int step;                   // next step to run
    int stepCount;
    int progressTotal;
    int stepsDone;
};
extern ParkFileMachine g_ParkFile;

bool ParkFileIsBusy();          // a save or load has its file open
int ParkFileProgress();         // steps done x 100 / progress total; 0 for a total of 0
// The start of every step call: a null output is pointed at a scratch word,
// and the error starts at 0.
void ParkFileStepOutputs(int*& progress, int*& error);

// ---- Core file names ----------------------------------------------------------------------

// Indexes 0-6: the sprites, the object index, the options, the records, the
// track design index and the two built-in scenarios.
constexpr int kCoreFileTitlePark = 7;   // the park behind the front-end menus, a scenario file
constexpr int kCoreFileAutosave = 8;
constexpr int kCoreFileQuickTemp = 9;
constexpr int kCoreFileQuickAuto = 10;
constexpr int kCoreFileQuickBackground = 11;
constexpr int kCoreFileCount = 12;

const char* CoreFileName(int index);  // "" for an index without a name
int CoreFileFolder(int index);        // the folder the file lives in
// Start-up: the machine idle, the records loaded.
void ParkFileSystemReset();
// Before the file system goes: a quick save under way is written out, a load
// under way is abandoned (the park stays as it was) and a save under way
// stops, its temporary file deleted and the file on disk unchanged; nothing
// is left open.
void ParkFileSystemClose();

// ---- Saving --------------------------------------------------------------------------------

// name is the full file name ("Park.sc6"). The begins return 1 when the file
// was opened (the temporary file the save is written into), else 0.
int ParkFileSaveScenarioBegin(const char* name, int folder, int finished, int marker);
int ParkFileSaveGameBegin(const char* name, int folder);
// One step; 1 when the save is complete. progress in percent; error 0, -3
// without an open file, -5 when a write failed (the file is not replaced).
int ParkFileSaveScenarioStep(int* progress, int* error);
int ParkFileSaveGameStep(int* progress, int* error);
// A save under way stops as a failed one does; nothing happens otherwise.
void ParkFileSaveAbort();

// 1 when a track element of type 100 belongs to a ride of type 4, 15, 51 or 68.
int ParkMapHasMarkedTrack();
uint32_t ParkCashScramble(int32_t cash);
// What every save, the quick save too, does to the park before writing it:
// the element store compacted, the free entity records wiped, the format
// stamps and the main view's position, rotation and zoom put into the park
// block, the stations' queue counts recounted as a load recounts them.
void ParkFilePrepareState();
uint32_t ParkFileUsedElementCount(); // the used part of the element store: what a save writes
// Fills the summary block from the park state.
void ParkFileSummaryBuild(ParkFileSummary* summary);
// Draws the preview around the main view's centre at zoom level 1.
void ParkFilePreviewBuild(ParkFilePreview* preview);
