// Files handed over by other applications: the platform stores each in the
// documents folder with the last letter of its extension replaced by "_";
// here they are counted, checked, named cleanly and moved into place (or
// deleted), and the lists that changed are rebuilt. Also the check of a
// file about to be sent by e-mail.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/file_system.h"
#include "core/files/park_file_info.h"
#include "core/files/scenario_list.h"
#include "core/rides/track_design.h"
#include "hud/facade/TarnelInterface.h"

namespace {
// The incoming extensions, in the order the next file is taken.
constexpr const char* kIncoming[kImportKinds] = {"sc_", "sv_", "td_", "da_", "dat"};
// NormaliseImportExtensions appends these as they stand, so they must be in lower case.
constexpr const char* kNormalised[] = {"td6", "sc6", "sv6"};
// Its extension is in neither list above, so a scan does not take the file up while it carries
// this name.
constexpr const char* kImportTemporary = "_temp_.lwr";
constexpr const char* kImportRejectedFolder = "Import rejected";
// The cut comes before the numbering, so a " (2)" may make the name longer than this.
constexpr int kImportBaseNameMax = 50;
// The imported flags: objects, saved parks, scenarios, track designs.
constexpr int kImportedObjects = 0;
// These index m_abImported and differ from the file type codes: type 2 sets flag 1, type 3 sets
// flag 3 and type 4 sets flag 0.
constexpr int kImportedSavedParks = 1;
constexpr int kImportedScenarios = 2;
constexpr int kImportedDesigns = 3;

CoreFileSystem* Files() { return g_pCoreFileSystem; }

// Types 0 and 1 share one extension. The default is for types outside 0 to 4, which
// AcceptImportFile does not rename.
const char* ExtensionOfType(int type)
{
    switch (type) {
    case 0:
    case 1: return ".sc6";
    case 2: return ".sv6";
    case 3: return ".td6";
    case 4: return ".pob";
    default: return ".inv";
    }
}

std::string ExtensionOf(const std::string& name)
{
    // The last dot counts, so "a.b.SV6" gives "SV6"; a name without a dot gives an empty string.
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string Lower(std::string text)
{
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 127 can have.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The base name without a previous " (N)" so that a new number replaces it.
std::string WithoutNumber(const std::string& base)
{
    const size_t open = base.rfind(" (");
    if (open == std::string::npos || base.empty() || base.back() != ')')
        return base;
    // Checks the characters between the brackets: "Park (12)" becomes "Park", while "Park (old)"
    // is returned whole.
    for (size_t i = open + 2; i + 1 < base.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(base[i])))
            return base;
    // Asks for at least one digit, so "Park ()" keeps its brackets.
    return open + 3 <= base.size() - 1 ? base.substr(0, open) : base;
}

bool Exists(const std::string& name) { return FileExists(Files(), name.c_str(), CoreFolderDocuments) != 0; }

// Every file of the documents folder whose extension matches (any case).
template <typename Visit>
void ListDocuments(const char* extension, Visit visit)
{
    // The names are collected and the search closed before any visit, because a visitor may rename
    // files or look others up in the same folder while it works.
    std::vector<std::string> names;
    for (const char* name = FileFindFirst(Files(), extension, CoreFolderDocuments); name != nullptr;
         name = FileFindNext(Files()))
        if (Lower(ExtensionOf(name)) == Lower(extension))
            names.emplace_back(name);
    FileFindClose(Files());
    for (const std::string& name : names)
        visit(name);
}
} // namespace

// Clears the imported flags, so they afterwards tell what was accepted since this scan. Extensions
// are put right before the first waiting file is looked for, so that its free name is chosen among
// the final names.
void TarnelInterface::ScanImportFiles(ImportStatus* status)
{
    *status = {};
    status->status = kImportNothingWaiting;
    std::memset(m_abImported, 0, sizeof m_abImported);
    NormaliseImportExtensions();
    CheckTrackDesignIndex();
    FindNextImportFile(status);
}

bool TarnelInterface::NormaliseImportExtensions()
{
    if (Files() == nullptr)
        return false;
    bool renamed = false;
    for (const char* extension : kNormalised) {
        ListDocuments(extension, [&](const std::string& name) {
            const std::string ext = ExtensionOf(name);
            // Looks at the first two characters, since the third is a digit in these extensions.
            if (ext.size() < 2 || !(std::isupper(static_cast<unsigned char>(ext[0])) ||
                                    std::isupper(static_cast<unsigned char>(ext[1]))))
                return;
            const std::string base = name.substr(0, name.size() - ext.size() - 1);
            // Renaming goes through a temporary name because, where the file system ignores case,
            // "Park.SV6" would itself make "Park.sv6" look taken. With the file out of the way,
            // Exists reports other files.
            if (FileRename(Files(), name.c_str(), kImportTemporary, CoreFolderDocuments) != 0)
                return;
            std::string target = base + "." + extension;
            // Takes the first free number from 2 on: if "Park.sv6" exists, "Park.SV6" becomes
            // "Park (2).sv6".
            for (int n = 2; Exists(target); ++n)
                target = WithoutNumber(base) + " (" + std::to_string(n) + ")." + extension;
            if (FileRename(Files(), kImportTemporary, target.c_str(), CoreFolderDocuments) == 0)
                renamed = true;
            else
                DebugLogWarning("TarnelInterface: %s could not be renamed to %s", name.c_str(), target.c_str());
        });
    }
    return renamed;
}

// Counts the waiting files of every kind and describes the first one found, in the order of
// kIncoming. The name is also kept in m_szImportName, which accepting and rejecting work from, so
// the status may be edited in between without losing the file.
void TarnelInterface::FindNextImportFile(ImportStatus* status)
{
    status->total = 0;
    std::string first;
    for (int kind = 0; kind < kImportKinds; ++kind) {
        int count = 0;
        ListDocuments(kIncoming[kind], [&](const std::string& name) {
            ++count;
            if (first.empty())
                first = name;
        });
        status->counts[kind] = count;
        status->total += count;
    }
    if (first.empty()) {
        status->status = kImportNothingWaiting;
        return;
    }
    status->status = kImportWaiting;
    std::snprintf(status->incomingName, sizeof status->incomingName, "%s", first.c_str());
    std::snprintf(m_szImportName, sizeof m_szImportName, "%s", first.c_str());
    // The base ends at the first dot, unlike ExtensionOf: "my.park.sv_" proposes "my".
    std::string base = first.substr(0, first.find('.')).substr(0, kImportBaseNameMax);
    FileNameSanitise(status->proposedName, sizeof status->proposedName, base.c_str());
    ParkFileImportRecord check = {};
    ParkFileClassifyImport(&check, first.c_str());
    status->type = check.type;
    // An unreadable file (or a plug-in the game has already) is not imported:
    // the dialog sets it aside and goes on with the next.
    if (check.status == kImportUnreadable)
        status->status = kImportUnreadable;
    const std::string clean = status->proposedName;
    std::string proposed = clean;
    // Each try replaces the number instead of adding one: a clean name "Park (2)" that is taken is
    // tried as "Park (2)" again, then as "Park (3)".
    for (int n = 2; Exists(proposed + ExtensionOfType(status->type)); ++n)
        proposed = WithoutNumber(clean) + " (" + std::to_string(n) + ")";
    std::snprintf(status->proposedName, sizeof status->proposedName, "%s", proposed.c_str());
    // The loop has just ended on a name that is free for this type.
    status->targetExists = 0;
}

void TarnelInterface::ResetImportStatus(ImportStatus* status)
{
    *status = {};
    status->status = kImportReset;
}

int TarnelInterface::CountImportFiles()
{
    int total = 0;
    // Counts afresh on each call and leaves the import status and the waiting name alone.
    for (const char* extension : kIncoming)
        ListDocuments(extension, [&](const std::string&) { ++total; });
    return total;
}

// Returns true when the name is already taken, not when it is usable. The cleaned name stays in
// the status, where AcceptImportFile picks it up; a null name is treated as empty.
bool TarnelInterface::CheckImportName(ImportStatus* status, const char* name)
{
    FileNameSanitise(status->proposedName, sizeof status->proposedName, name != nullptr ? name : "");
    const std::string target = std::string(status->proposedName) + ExtensionOfType(status->type);
    status->targetExists = Exists(target) ? 1 : 0;
    return status->targetExists != 0;
}

void TarnelInterface::AcceptImportFile(ImportStatus* status)
{
    // An unreadable file has another status and so cannot be accepted; it leaves through
    // RejectImportFile.
    if (status->status != kImportWaiting || m_szImportName[0] == '\0')
        return;
    // A type outside 0 to 4 keeps its incoming name. The target then equals the source, and the
    // move below is skipped.
    const bool valid = status->type >= 0 && status->type <= 4;
    const std::string target = valid ? std::string(status->proposedName) + ExtensionOfType(status->type)
                                     : std::string(m_szImportName);
    // The move replaces an existing target in one step: a move that fails
    // leaves the target as it was (ours: it used to be deleted first).
    if (target != m_szImportName &&
        FileRename(Files(), m_szImportName, target.c_str(), CoreFolderDocuments) != 0) {
        DebugLogWarning("TarnelInterface: %s could not be imported as %s", m_szImportName, target.c_str());
    } else {
        // The flag is set when the move succeeded or none was needed, so a failed import does not
        // cause a list to be rebuilt.
        switch (status->type) {
        case 2: m_abImported[kImportedSavedParks] = true; break;
        case 3: m_abImported[kImportedDesigns] = true; break;
        case 4: m_abImported[kImportedObjects] = true; break;
        default: m_abImported[kImportedScenarios] = true; break;
        }
    }
    m_szImportName[0] = '\0';
    FindNextImportFile(status);
}

// A file turned away is the player's own (a ".dat" object, a park another
// program handed over): it is moved into the "Import rejected" folder, under
// a free name, where no scan finds it again; never deleted (ours: it was).
void TarnelInterface::RejectImportFile(ImportStatus* status)
{
    if (m_szImportName[0] != '\0' && !SetImportFileAside(m_szImportName))
        DebugLogWarning("TarnelInterface: %s could not be set aside", m_szImportName);
    m_szImportName[0] = '\0';
    FindNextImportFile(status);
}

bool TarnelInterface::SetImportFileAside(const char* name)
{
    char path[kExportPathSize];
    if (Files() == nullptr || FileGetFullPath(Files(), path, sizeof path, name, CoreFolderDocuments) == 0)
        return false;
    const std::filesystem::path from(path);
    // The folder lies beside the file, so setting it aside is a rename within the documents folder
    // and no copy is made.
    const std::filesystem::path folder = from.parent_path() / kImportRejectedFolder;
    std::error_code error;
    // A folder that is already there is no error, so this can run for every file.
    std::filesystem::create_directories(folder, error);
    if (error)
        return false;
    const std::string stem = from.stem().string();
    const std::string extension = from.extension().string();
    std::filesystem::path to = folder / from.filename();
    // Finds a free name first, since rename may replace an existing file: a second "ride.dat"
    // becomes "ride (2).dat".
    for (int n = 2; std::filesystem::exists(to, error); ++n)
        to = folder / (stem + " (" + std::to_string(n) + ")" + extension);
    std::filesystem::rename(from, to, error);
    return !error;
}

void TarnelInterface::CheckTrackDesignIndex()
{
    int count = 0;
    ListDocuments("td6", [&](const std::string&) { ++count; });
    TrackDesignIndexUserCountChanged(count);
}

void TarnelInterface::GetImportRefresh(ImportRefresh* refresh) const
{
    *refresh = {};
    // The flags are a snapshot of the imports so far; the zeroed record also starts at stage 0.
    refresh->importedObjects = m_abImported[kImportedObjects];
    refresh->importedSavedParks = m_abImported[kImportedSavedParks];
    refresh->importedScenarios = m_abImported[kImportedScenarios];
    refresh->importedDesigns = m_abImported[kImportedDesigns];
}

void TarnelInterface::ResetImportRefresh(ImportRefresh* refresh)
{
    // Rewinds the steps and keeps the imported flags that the record holds.
    refresh->progress = 0;
    refresh->stage = 0;
    refresh->done = 0;
}

// Does one stage per call, so progress can be shown between the rebuilds: 40, 80, then 100 with
// done set on the third call. A list whose flag is not set is skipped, but its stage still takes a
// call. Further calls leave the stage as it is and report done again.
void TarnelInterface::StepImportRefresh(ImportRefresh* refresh)
{
    switch (refresh->stage) {
    case 0:
        if (m_abImported[kImportedScenarios])
            ScenarioListScan();
        refresh->progress = 40;
        break;
    case 1:
        if (m_abImported[kImportedSavedParks])
            SavedGameListRefresh();
        refresh->progress = 80;
        break;
    case 2:
        if (m_abImported[kImportedDesigns])
            TrackDesignIndexRebuild(1);
        refresh->progress = 100;
        refresh->done = 1;
        break;
    default: refresh->done = 1; return;
    }
    ++refresh->stage;
}

void TarnelInterface::CheckExportFile(ExportCheckRecord* record, const char* name, int location)
{
    *record = {};
    if (location != CoreFolderDocuments) {
        record->result = kExportWrongFolder;
        return;
    }
    const std::string extension = Lower(ExtensionOf(name != nullptr ? name : ""));
    const bool kind = extension == "sc6" || extension == "sv6" || extension == "td6";
    // The order matters: a null name yields an empty extension, so kind is false and the file
    // calls are not reached with it.
    if (!kind || FileExists(Files(), name, CoreFolderDocuments) == 0 ||
        FileGetFullPath(Files(), record->fullPath, sizeof record->fullPath, name, CoreFolderDocuments) == 0) {
        // FileGetFullPath writes straight into the record, so the path is emptied to keep a failed
        // check from handing one out.
        record->fullPath[0] = '\0';
        record->result = kExportBadFile;
        return;
    }
    record->size = FileSizeOf(Files(), name, CoreFolderDocuments);
    record->result = kExportReady;
}

void TarnelInterface::ClearExportFile(ExportCheckRecord* record)
{
    *record = {};
    record->result = kExportReset;
}
