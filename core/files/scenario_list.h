// The scenario lists: the built-in scenarios and their groups, the scan of
// the scenario files ("sc6", "sea", "rd6") of the game data and documents
// folders, the progression that unlocks grouped scenarios as they are
// completed, the sorted lists the screens show, and the file operations on
// scenario, editor and track design files.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/files/park_file_info.h"

struct ScenarioInfo;

// ---- Built-in scenarios --------------------------------------------------------------

constexpr int kScenarioTableSize = 139;
constexpr int kScenarioGroupCount = 11;    // groups 0-10 in the lists (1-11 in the table)
constexpr int kScenarioFinalGroup = 10;    // one scenario, open once every other group is complete
constexpr uint8_t kScenarioNone = 255;     // group or position: none
constexpr uint8_t kScenarioRowOwnCategory = 0x08; // the row's category replaces the file's
constexpr int kScenarioUnlockedAhead = 3;  // scenarios a group offers beyond those completed
// The longest file name the lists take, extension included: a scenario or
// editor file is saved under no longer name, so every one saved is listed.
constexpr size_t kScenarioFileNameMax = 62;

struct ScenarioTableRow {
    const char* fileName;      // a ".sea" of the game data folder
    uint8_t flags;             // kScenarioRowOwnCategory
    uint8_t category;
    uint8_t group;             // 1-11; 255 none
    uint8_t position;          // 0-9 within the group; 255 none
    uint8_t pack;              // 0 none, 1 or 2: the extra pack whose list holds it (ours, in a reserved byte)
    uint8_t reserved[3];
};
static_assert(sizeof(ScenarioTableRow) == 16);

const ScenarioTableRow* ScenarioTableGet(int index);          // null out of range
const ScenarioTableRow* ScenarioTableFind(const char* fileName); // exact name, or null

// ---- Entries and lists -----------------------------------------------------------------

enum ScenarioAlphaList : int {
    ScenarioAlphaMarker = 0,     // files saved with the editor's marker, by base name
    ScenarioAlphaUnfinished = 1, // unfinished scenarios and landscapes, by base name
    ScenarioAlphaFinished = 2,   // playable scenarios that are unlocked or in no group, by display name
};
constexpr int kScenarioAlphaListCount = 3;

struct ScenarioListEntry {
    char displayName[64];      // UTF-8
    char details[256];         // UTF-8
    char objectiveText[256];   // UTF-8
    char fileName[64];
    char baseName[64];         // the file name up to its first "."
    uint8_t category;          // 0-4
    int32_t index;             // in the scan
    uint8_t group;             // 0-10; 255 none
    uint8_t position;          // within the group
    uint8_t folder;
    uint8_t unfinished;        // editor marker neither 255 nor with bit 7
    uint8_t marker;            // editor marker with bit 7
    uint8_t completed;         // a record of the scenario exists
    int32_t recordIndex;       // that record; -1 none
    uint8_t unlocked;
    uint8_t pack;              // 0 none; 1, 2 the first or second extra pack (from its table row)
    uint8_t brand;             // carries the licensed brand's badge (none of ours does)
    uint8_t second, minute, hour, day, month; // the file's last change; month 0-11
    uint16_t year;
    ParkFileInfo info;
    ScenarioListEntry* next;       // in its folder list or group list
    ScenarioListEntry* previous;
    ScenarioListEntry* alphaNext;  // in its alphabetical list
    ScenarioListEntry* alphaPrevious;
    const char* sortText;          // what the alphabetical list sorts it by
};

// Rebuilds every entry and list, inside the file layer's busy section; the
// core's scenario information is kept as it was.
void ScenarioListScan();
// Reads a scenario file's header and information into g_ScenarioInfo (a
// ".sea" of the game data folder unscrambled). 1 when it is a scenario file.
int ScenarioReadInfo(const char* name, int folder);
// Copies the details of the scenario file a park's scenario key names (as
// its information or its text object gives them) into the buffer, leaving
// g_ScenarioInfo alone. 1 when read; else the buffer stays as it was.
int ScenarioReadDetailsOfKey(const char* key, char* details, size_t size);
// The objective of a scenario's information as the lists state it (UTF-8).
void ScenarioObjectiveFormat(const ScenarioInfo& info, char* text, size_t size);
// Ties the entries to their records and unlocks what the completed
// scenarios open; with announce set, the unlock is told to the player.
void ScenarioProgressionUpdate(int announce);
void ScenarioListSortAlpha();
void ScenarioAchievementsReport();

int ScenarioListCount();
ScenarioListEntry* ScenarioListEntryGet(int index);      // null out of range
ScenarioListEntry* ScenarioGroupListGet(int group);      // head, or null
ScenarioListEntry* ScenarioFolderListGet(int category);  // head, or null
ScenarioListEntry* ScenarioAlphaListGet(int list);       // head, or null
// Whether the built-in scenario of this file name belongs to a group and is
// still locked (a park started from it is not listed).
bool ScenarioBuiltinIsLocked(const char* fileName);

// ---- Files -----------------------------------------------------------------------------
// Names are base names from the screens; each stays a name of the documents
// folder (a name that does not, or is too long, is refused).

int ScenarioFileExists(const char* name);                        // "%s.sc6"
int ScenarioFileRename(const char* oldName, const char* newName); // 1, or 0 refused; rescans
int ScenarioFileDelete(const char* name);                        // 1, or 0; rescans
int EditorFileExists(const char* name);                          // "%s.rd6"
int EditorFileRename(const char* oldName, const char* newName);
int EditorFileDelete(const char* name);
int TrackDesignFileExists(const char* name);   // "%s.td6": 1 game data, 2 documents, 0 none
int TrackDesignFileDelete(const char* name);   // of the documents folder; 1 or 0
// -3 empty name, -2 no such design in the list (or no such file to rename),
// -1 the new file exists, 0 renamed.
int TrackDesignFileRename(int listIndex, const char* newName);
int TrackDesignFileRenameNamed(const char* oldName, const char* newName); // the same, by file name
int TrackDesignFileDeleteAt(int listIndex);    // -1 no such design, 0 deleted

// A file handed over for import, by its extension: type 1 unfinished
// scenario, 0 finished scenario, 2 saved park, 3 track design, 4 object
// file; -1 (or the object check's -2) when its test fails.
struct ParkFileImportRecord {
    int32_t type;
    int32_t status;            // -3 when the type ends negative, else 0
};
void ParkFileClassifyImport(ParkFileImportRecord* record, const char* fileName);

// The editor's second name buffer: a file name up to its first ".", at most
// 63 characters; and a third that holds a sanitised copy of a name.
void ParkFileEditorNameSet2(const char* fileName);
const char* ParkFileEditorNameGet2();
const char* ParkFileEditorNameSanitised(const char* name);
