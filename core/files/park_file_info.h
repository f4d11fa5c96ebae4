// What the load and save screens show of a park file without loading it
// (its preview and summary), the list of saved parks in the documents
// folder with their file operations, file name sanitising, and the current
// save name and the editor's name buffer.
#pragma once

#include <cstddef>
#include <cstdint>

// Filled from a park file's footer blocks; the presence flags stay clear for
// whatever the file does not carry.
struct ParkFileInfo {
    uint8_t hasPreview;
    uint16_t previewWidth;
    uint16_t previewHeight;
    int32_t previewOffset;     // from the end of the file (negative)
    uint8_t hasSummary;
    uint16_t guests;
    uint16_t ownedTiles;
    uint16_t rides;
    uint16_t mapSize;
    char parkName[255];        // 8-bit, at most 254 characters
    uint8_t hasDate;           // saved parks only
    uint8_t day;               // 0-based day of the month
    uint8_t month;             // 2 March ... 9 October
    uint16_t year;             // from 1
    uint16_t parkRating;
    uint8_t hasMoney;          // the park runs with money
    int64_t cash;
    int64_t loan;
    int64_t parkValue;
    int64_t companyValue;
};

struct CoreFileStream;
enum class ParkFileJob : uint8_t;

// Opens a park file for reading; a ".sea" of the game data folder (the
// shipped scenarios, any case) unscrambles as it is read. Null when it
// cannot be opened.
CoreFileStream* ParkFileOpenRead(const char* name, int folder);
// Reads a file's information; scenarioFile 1 expects a scenario, 0 a saved
// park. A file that cannot be read, of the wrong kind or without the footer
// tag leaves the presence flags clear. completed / failed: the park's
// scenario result (saved parks). Returns 1 when the header was right.
int ParkFileReadInfo(const char* name, int folder, ParkFileInfo* info, uint8_t* completed, uint8_t* failed,
                     int scenarioFile);
// Reads the preview block of a file into g_ParkFilePreview; 1 on success.
int ParkFileLoadPreview(const char* name, int folder, const ParkFileInfo* info);
// The 256-byte scenario key of a saved park's park block; 1 on success.
int ParkFileReadScenarioKey(const char* name, int folder, char key[256]);
// The checks a load makes, made before the park in play (or the editor's)
// is given up for the file; every way into a load runs them first. job is
// the load that would read it (ParkFileJob::LoadGame, LoadEditor or
// LoadScenario). 0 when the file opens, its checksum is right, its header
// is of a kind that load takes and the whole park it holds reads and checks
// as that load would read it, its objects too (ParkFileLoadCheckStaged);
// else the error that load would end with: kParkFileErrorNoFile (a game
// load) or kParkFileErrorNoFileLoad when it cannot be opened,
// kParkFileErrorBadFile, kParkFileErrorNewer, or kParkFileErrorObjectGame
// (a game load) or kParkFileErrorObject with the object's name. A quick
// save (a name of ParkFileIsQuickSaveName) is checked as its load reads it.
int ParkFileCheckBeforeLoad(const char* name, int folder, ParkFileJob job);
// The same for a saved park to be continued (job LoadGame).
int ParkFileCheckSavedPark(const char* name, int folder);

// ---- Saved parks ------------------------------------------------------------------------

constexpr int kSavedParkCapacity = 1024;
// A saved park's name is the file name before its ".sv6"; a park saved
// under a longer file name could neither be listed nor loaded from the list.
constexpr int kSavedParkNameMax = 63;
constexpr size_t kSavedParkFileNameMax = kSavedParkNameMax + 4;

struct SavedParkEntry {
    char name[kSavedParkNameMax + 1];      // the file name up to its first "."
    char fileName[kSavedParkFileNameMax + 1];
    uint8_t folder;
    uint8_t second, minute, hour, day, month; // of the file's last change; month 0-11
    uint16_t year;
    uint8_t listed;            // may be shown
    uint8_t completed;
    uint8_t failed;
    ParkFileInfo info;
    SavedParkEntry* next;
    SavedParkEntry* previous;
};

void SavedGameListReset();          // every entry back in the free pool
void SavedGameListRefresh();        // the autosave first, then every listed ".sv6"; sorted
SavedParkEntry* SavedGameListGet(); // head of the saved list
int SavedGameListHasFree();
// Whether the list shows a park saved under this file name: a ".sv6" name
// of at most kSavedParkFileNameMax characters whose name before it keeps
// every character through FileNameSanitise.
bool SavedParkNameIsListed(const char* fileName);
void SavedGameListAdd(const char* fileName, int folder);
int SavedGameExists(const char* name);  // "%s.sv6" in the documents folder
void SavedGameDelete(const char* name);
// Refused (0) when the new name is taken by a scenario or another saved park.
int SavedGameRename(const char* oldName, const char* newName);

// ---- Names --------------------------------------------------------------------------------

// FileNameSanitise is base/core_util.h's.

const char* ParkFileGetSaveName();
void ParkFileSetSaveName(const char* name);   // cut at the first "." and to 63 characters
const char* ParkFileGetEditorName();
void ParkFileSetEditorName(const char* name); // at most 63 characters
