// The facade's file lists, previews, records, cloud files, import and
// export. Names are base names; the core adds the extension.
#include <cstdio>
#include <cstring>

#include "core/base/file_system.h"
#include "core/files/park_file_info.h"
#include "core/files/park_file_save.h"
#include "core/files/scenario_list.h"
#include "core/files/scenario_records.h"
#include "core/park/park.h"
#include "core/park_state.h"
#include "core/sim/game_modes.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/ParkFileErrors.h"
#include "hud/facade/TarnelInterface.h"

namespace {
// Counts characters without the terminator. The write in SetScenarioWinnerName passes 63 + 1 = 64
// as the size, so a longer name is cut to its first 63 characters and still ends in a null.
constexpr int kWinnerNameLimit = 63;
// SanitiseFileName returns a pointer to this buffer, so its text lasts only until the next call.
// The editor's names have a buffer of their own, and a result of each can be held at the same
// time.
char s_szSanitised[64];
char s_szEditorSanitised[64];

// Entries of a list of the scenario index: open ones are those unlocked.
int CountEntries(const ScenarioListEntry* head, bool (*counts)(const ScenarioListEntry&))
{
    // An empty list (null head) skips the loop and gives 0. The predicate is a plain function
    // pointer, so a lambda passed here must not capture anything.
    int count = 0;
    for (const ScenarioListEntry* entry = head; entry != nullptr; entry = entry->next)
        count += counts(*entry) ? 1 : 0;
    return count;
}
} // namespace

ScenarioFileEntry* GameManager::GetScenarioGroupList(int group) { return ScenarioGroupListGet(group); }

int GameManager::CountCompletedScenarios(int group)
{
    return CountEntries(ScenarioGroupListGet(group), [](const ScenarioListEntry& e) { return e.completed != 0; });
}

int GameManager::CountOpenScenariosInGroup(int group)
{
    return CountEntries(ScenarioGroupListGet(group), [](const ScenarioListEntry& e) { return e.unlocked != 0; });
}

ScenarioFileEntry* GameManager::GetScenarioFolderList(int kind) { return ScenarioFolderListGet(kind); }

// The landscape, editor and export lists come from one function and differ only in the selector
// passed to it.
ScenarioFileEntry* GameManager::GetLandscapeFileList() { return ScenarioAlphaListGet(ScenarioAlphaUnfinished); }

ScenarioFileEntry* GameManager::GetEditorFileList() { return ScenarioAlphaListGet(ScenarioAlphaMarker); }

ScenarioFileEntry* GameManager::GetExportFileList() { return ScenarioAlphaListGet(ScenarioAlphaFinished); }

SavedParkEntry* GameManager::GetSavedGameList() { return SavedGameListGet(); }

bool GameManager::HasFreeSavedParkEntry() { return SavedGameListHasFree() != 0; }

ScenarioFileEntry* GameManager::UpdateScenarioAchievements()
{
    // The report runs before the list is fetched, so the returned entries of group 0 are read
    // after whatever it changed.
    ScenarioAchievementsReport();
    return ScenarioGroupListGet(0);
}

const ScenarioRecord* GameManager::GetScenarioRecord(int index)
{
    // The caller gets a copy held by the facade, not the core's own record. The next successful
    // call overwrites that copy; an index without a record returns null and leaves the copy as it
    // was.
    const ScenarioRecord* record = ScenarioRecordGet(index);
    if (record == nullptr)
        return nullptr;
    m_ScenarioRecord = *record;
    return &m_ScenarioRecord;
}

void GameManager::SetScenarioWinnerName(const char* name)
{
    // The name is stored only if the record for this park's scenario key has a score equal to the
    // park's objectiveStatus. A record with another score keeps its name, and nothing is saved.
    ScenarioRecord* record = ScenarioRecordFindByKey(g_ParkState.park.scenarioKey);
    if (record != nullptr && record->score == g_ParkState.park.objectiveStatus) {
        std::snprintf(record->playerName, kWinnerNameLimit + 1, "%s", name != nullptr ? name : "");
        ScenarioRecordsSave(true);
    }
    // Cleared whether or not a record matched, so the request for a name ends here in either case.
    g_uParkFlags &= ~kParkFlagRecordNamePending;
}

bool GameManager::IsParkDataInvalid() { return LoadRepairFlagGet() != 0; }

// The argument is ignored: any value, 0 included, clears the flag.
void GameManager::ClearParkDataInvalid(int /*value*/) { LoadRepairFlagClear(); }

// ---- Preview ------------------------------------------------------------------------------------

void GameManager::ClearFilePreview()
{
    // Without a Tarnel interface the three preview calls do nothing, so windows may call them at
    // any time without testing for it.
    if (m_pTarnel != nullptr)
        m_pTarnel->ClearFilePreview();
}

void GameManager::LoadFilePreview(const char* name, int location, const ParkFileInfo* info, int grey)
{
    if (m_pTarnel != nullptr)
        m_pTarnel->LoadFilePreview(name, location, info, grey);
}

void GameManager::DrawFilePreview(float x, float y, float width, float height, int clipWidth, int clipHeight, float alpha)
{
    if (m_pTarnel != nullptr)
        m_pTarnel->DrawFilePreview(x, y, width, height, clipWidth, clipHeight, alpha);
}

// ---- Files by base name ------------------------------------------------------------------------

const char* GameManager::GetCurrentParkName() { return ParkFileGetSaveName(); }

// Null is treated as an empty text. Copy the result if it must outlive the next call.
const char* GameManager::SanitiseFileName(const char* text)
{
    FileNameSanitise(s_szSanitised, sizeof s_szSanitised, text != nullptr ? text : "");
    return s_szSanitised;
}

// The leading :: is needed: inside the class the bare name would find this member first and the
// function would call itself. The scenario and editor checks below do the same.
bool GameManager::SavedGameExists(const char* name) { return ::SavedGameExists(name) != 0; }

bool GameManager::CheckFileBeforeLoad(const char* fileName, int location, FileLoadKind kind, char* reason,
                                      size_t capacity, int* result)
{
    // Any kind other than a saved park or a scenario is checked as an editor file.
    const bool game = kind == FileLoadKind::SavedPark;
    const ParkFileJob job = game ? ParkFileJob::LoadGame
                            : kind == FileLoadKind::Scenario ? ParkFileJob::LoadScenario
                                                             : ParkFileJob::LoadEditor;
    const int error = ParkFileCheckBeforeLoad(fileName, location, job);
    // On success neither reason nor result is written, so a caller may read them only after false.
    if (error == 0)
        return true;
    // The results the load itself would end with, so that the words are the same.
    const bool object = error == kParkFileErrorObjectGame || error == kParkFileErrorObject;
    // Missing-object errors map to the "load failed" results, other errors to the "not started"
    // ones, each in a park and a non-park form. For example, kParkFileErrorObject on a saved park
    // gives kTarnelResultParkLoadFailed, and on a scenario kTarnelResultLoadFailed.
    if (result != nullptr) {
        if (game)
            *result = object ? kTarnelResultParkLoadFailed : kTarnelResultParkNotStarted;
        else
            *result = object ? kTarnelResultLoadFailed : kTarnelResultLoadNotStarted;
    }
    // A caller that wants no words may pass null or a capacity of 0. Object errors take their text
    // from ParkFileErrorTextCopy, the others from the shown text, cut to the capacity.
    if (reason != nullptr && capacity > 0) {
        if (object)
            ParkFileErrorTextCopy(error, reason, capacity);
        else
            std::snprintf(reason, capacity, "%s", ParkFileErrorShownText(error).c_str());
    }
    return false;
}

int GameManager::DeleteSavedGame(const char* name)
{
    SavedGameDelete(name);
    return 1;
}

bool GameManager::HasSavedGames() { return SavedGameListGet() != nullptr; }

bool GameManager::RenameSavedGame(const char* oldName, const char* newName)
{
    return SavedGameRename(oldName, newName) != 0;
}

const char* GameManager::GetCurrentScenarioName() { return g_szScenarioName; }

const char* GameManager::GetParkFileName() { return ParkFileGetSaveName(); }

bool GameManager::ScenarioFileExists(const char* name) { return ::ScenarioFileExists(name) != 0; }

void GameManager::DeleteScenarioFile(const char* name) { ScenarioFileDelete(name); }

bool GameManager::RenameScenarioFile(const char* oldName, const char* newName)
{
    return ScenarioFileRename(oldName, newName) != 0;
}

// Landscapes are renamed through the same core call as scenarios, so a change to
// ScenarioFileRename affects both.
bool GameManager::RenameLandscapeFile(const char* oldName, const char* newName)
{
    return ScenarioFileRename(oldName, newName) != 0;
}

const char* GameManager::GetCurrentWorkspaceName() { return ParkFileEditorNameGet2(); }

const char* GameManager::GetEditorFileName()
{
    static char s_szEditorFileName[64];
    char name[64];
    // Works on a local copy because the cut below writes into the text; the core's save name must
    // stay whole.
    std::snprintf(name, sizeof name, "%s", ParkFileGetSaveName());
    // Cuts at the first dot, not the last: "lake.v2.ext" becomes "lake". A name without a dot
    // passes unchanged. The cut comes before the sanitising, so the extension never reaches it.
    if (char* dot = std::strchr(name, '.'))
        *dot = '\0';
    FileNameSanitise(s_szEditorFileName, sizeof s_szEditorFileName, name);
    return s_szEditorFileName;
}

const char* GameManager::SanitiseEditorFileName(const char* text)
{
    FileNameSanitise(s_szEditorSanitised, sizeof s_szEditorSanitised, text != nullptr ? text : "");
    return s_szEditorSanitised;
}

bool GameManager::EditorFileExists(const char* name) { return ::EditorFileExists(name) != 0; }

void GameManager::DeleteEditorFile(const char* name) { EditorFileDelete(name); }

bool GameManager::RenameEditorFile(const char* oldName, const char* newName)
{
    return EditorFileRename(oldName, newName) != 0;
}

// ---- Cloud files ---------------------------------------------------------------------------------

void GameManager::CloudImportAddFile(const char* path)
{
    // A null path is dropped here and never reaches the core.
    if (path != nullptr)
        ScenarioCloudReceive(path);
}

void GameManager::OnCloudSaveDone(bool ok) { ScenarioCloudSetResult(ok ? 1 : 0); }

// ---- Import and export -----------------------------------------------------------------------------

const ImportStatus* GameManager::ScanImportFiles()
{
    // The import calls below share m_Import and return its address, so the result is never null,
    // and a pointer kept from an earlier call shows the newest state. Without a Tarnel interface
    // the record is returned unchanged.
    if (m_pTarnel != nullptr)
        m_pTarnel->ScanImportFiles(&m_Import);
    return &m_Import;
}

const ImportStatus* GameManager::ResetImportStatus()
{
    if (m_pTarnel != nullptr)
        m_pTarnel->ResetImportStatus(&m_Import);
    return &m_Import;
}

const ImportStatus* GameManager::CheckImportName(const char* name)
{
    if (m_pTarnel != nullptr)
        m_pTarnel->CheckImportName(&m_Import, name);
    return &m_Import;
}

const ImportStatus* GameManager::AcceptImportFile()
{
    if (m_pTarnel != nullptr)
        m_pTarnel->AcceptImportFile(&m_Import);
    return &m_Import;
}

const ImportStatus* GameManager::RejectImportFile()
{
    if (m_pTarnel != nullptr)
        m_pTarnel->RejectImportFile(&m_Import);
    return &m_Import;
}

int GameManager::CountWaitingImports()
{
    if (m_pTarnel == nullptr)
        return 0;
    // Not a plain getter: each call first normalises the extensions and checks the track design
    // index, and the count is taken after both, so it reflects what they changed.
    m_pTarnel->NormaliseImportExtensions();
    m_pTarnel->CheckTrackDesignIndex();
    return m_pTarnel->CountImportFiles();
}

const ImportRefresh* GameManager::GetImportRefresh()
{
    // Refresh progress has its own record, apart from m_Import, so scanning or accepting files
    // does not disturb it. Reset, step and get all work on this one record.
    if (m_pTarnel != nullptr)
        m_pTarnel->GetImportRefresh(&m_ImportRefresh);
    return &m_ImportRefresh;
}

void GameManager::ResetImportRefresh()
{
    if (m_pTarnel != nullptr)
        m_pTarnel->ResetImportRefresh(&m_ImportRefresh);
}

const ImportRefresh* GameManager::StepImportRefresh()
{
    if (m_pTarnel != nullptr)
        m_pTarnel->StepImportRefresh(&m_ImportRefresh);
    return &m_ImportRefresh;
}

const ExportCheckRecord* GameManager::CheckExportFile(const char* name, int location)
{
    // CheckExportFile and ClearExportFile share m_Export, so clearing also changes what an earlier
    // returned pointer shows.
    if (m_pTarnel != nullptr)
        m_pTarnel->CheckExportFile(&m_Export, name, location);
    return &m_Export;
}

const ExportCheckRecord* GameManager::ClearExportFile()
{
    if (m_pTarnel != nullptr)
        m_pTarnel->ClearExportFile(&m_Export);
    return &m_Export;
}
