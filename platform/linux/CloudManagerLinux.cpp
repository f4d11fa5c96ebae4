// Cloud documents over a store folder.
//
//   CloudDoc             one document: its bytes, its load date, its conflicts
//   LinuxCloudHandler    the query, downloads, saves, copies, resolving
//   CloudManagerLinux    the engine's cloud manager and its events
//
// Every file the store receives is written whole through a temporary renamed
// into place; a failed write keeps what was there and is reported.
#include "platform/linux/CloudManagerLinux.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "platform/linux/LinuxPaths.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kDocumentsFolder = "Documents";
constexpr const char* kVersionsFolder = "Versions";
constexpr const char* kPlaceholderSuffix = ".placeholder";

// The file's modification time in seconds since 1970; 0 when there is none.
double ModificationTime(const std::string& path)
{
    // Load dates and version times are compared for exact equality, so each of them must come from
    // this one conversion. 100 s and 500000000 ns give 100.5.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return 0.0;
    return static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) * 1e-9;
}

bool IsFile(const std::string& path)
{
    // The error_code overload answers false for a missing or unreachable path instead of throwing.
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The bytes are emptied first, so a failed read never leaves the previous content behind. An empty
// file is a success with no bytes.
bool ReadBytes(const std::string& path, std::string& bytes)
{
    bytes.clear();
    // On Linux a folder can be opened as a stream, so the kind of file is tested before opening.
    if (!IsFile(path))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end of the file sets eof, not bad; only a real read error fails here.
    return !in.bad();
}

std::string LastComponent(const std::string& path)
{
    // "saves/slot1.dat" gives "slot1.dat". A path ending in a slash gives an empty name, which
    // IsStoreName then refuses.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name the store can hold: not empty, no folder of its own, and short
// enough for the events' fields (names are refused, never cut).
bool IsStoreName(const std::string& name)
{
    // The strict comparison leaves room for the terminating zero. Slashes are not looked for here,
    // so callers pass the result of LastComponent.
    return !name.empty() && name != "." && name != ".." && name.size() < kCloudFileNameSize;
}
} // namespace

std::string LinuxCloudStoreFolder(const std::string& docsFolder)
{
    if (const char* store = std::getenv("QUARNBY_CLOUD"))
        return store;
    std::error_code error;
    // The paths are compared as text first, which also works when the folder does not exist yet.
    // fs::equivalent then catches two spellings of one folder, such as a symbolic link, and
    // answers false on an error.
    const bool ownDocs = std::getenv("QUARNBY_DOCS") != nullptr ||
                         !(fs::path(docsFolder).lexically_normal() == fs::path(LinuxDefaultDocumentsFolder()).lexically_normal() ||
                           fs::equivalent(docsFolder, LinuxDefaultDocumentsFolder(), error));
    if (ownDocs)
        return std::string();
    // A relative XDG_DATA_HOME is passed over in favour of HOME, as the XDG base directory rules
    // ask.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        return std::string(xdg) + "/quarnby-cloud";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return std::string(home) + "/.local/share/quarnby-cloud";
    return std::string();
}

// CloudDoc --------------------------------------------------------------------------------

CloudDoc::CloudDoc(std::string path) : m_sPath(std::move(path)) {}

bool CloudDoc::updateDataContentFromFile(const std::string& path)
{
    return ReadBytes(path, dataContent);
}

void CloudDoc::loadFromContents(const std::string& contents)
{
    // Empty contents, as after a failed read, leave the bytes already held in place.
    if (!contents.empty())
        dataContent = contents;
}

std::string CloudDoc::getFileName() const
{
    return LastComponent(m_sPath);
}

// Builds one set with the document's own file first and then its other versions, oldest first, as
// ConflictVersions sorted them. update() must store the new list in m_LastVersions before calling
// this, since the list is read from there.
void CloudDoc::documentStateChanged()
{
    if (m_LastVersions.empty())
        return;      // not in conflict
    CloudConflictFileSet set;
    CloudConflictVersion current;
    const std::string name = getFileName();
    // Without a path for the current version there is no set at all, whereas a version further
    // down whose path does not fit is only left out.
    if (!CloudCopyName(current.path, kCloudVersionPathSize, m_sPath.c_str()))
        return;
    current.modificationTime = ModificationTime(m_sPath);
    if (pCloudManagerLinux != nullptr && pCloudManagerLinux->AddConflictVersion(name.c_str(), current))
        set.versions.push_back(current);
    for (const auto& [path, time] : m_LastVersions) {
        CloudConflictVersion version;
        if (!CloudCopyName(version.path, kCloudVersionPathSize, path.c_str()))
            continue;
        version.modificationTime = time;
        if (pCloudManagerLinux != nullptr && pCloudManagerLinux->AddConflictVersion(name.c_str(), version))
            set.versions.push_back(version);
    }
    // When the manager accepted none of the versions there is nothing new to tell, and no event
    // goes out.
    if (set.versions.empty() || pCloudManagerLinux == nullptr)
        return;
    CloudCopyName(set.fileName, kCloudFileNameSize, name.c_str());
    // The set lives on this stack frame, and the event carries only a pointer to it.
    pCloudManagerLinux->OnDidAddConflict(set);
}

// LinuxCloudHandler ----------------------------------------------------------------------------

LinuxCloudHandler::LinuxCloudHandler(std::string storeFolder) : m_sStore(std::move(storeFolder))
{
    // Paths are built by adding "/" and a folder name, so trailing slashes go: "/data/cloud//"
    // becomes "/data/cloud". The length test keeps a lone "/" from becoming empty, which would
    // mean no store.
    while (m_sStore.size() > 1 && m_sStore.back() == '/')
        m_sStore.pop_back();
    if (!m_sStore.empty() && !LinuxMakeFolders(DocumentsFolder()))
        DebugLogWarning("LinuxCloudHandler: cannot make the cloud store %s", DocumentsFolder().c_str());
}

LinuxCloudHandler::~LinuxCloudHandler() = default;

std::string LinuxCloudHandler::DocumentsFolder() const
{
    return m_sStore + "/" + kDocumentsFolder;
}

std::string LinuxCloudHandler::PlaceholderPath(const std::string& name) const
{
    // The placeholder sits in the same folder as the document, so a download can be a plain rename
    // within one file system.
    return DocumentsFolder() + "/." + name + kPlaceholderSuffix;
}

std::string LinuxCloudHandler::VersionsFolder(const std::string& name) const
{
    return m_sStore + "/" + kVersionsFolder + "/" + name;
}

bool LinuxCloudHandler::canSupportiCloud() const
{
    // The folder is looked at on every call, so a store that appears or goes away while running is
    // noticed. The empty test comes first because an empty store would otherwise stand for
    // "/Documents".
    std::error_code error;
    return !m_sStore.empty() && fs::is_directory(DocumentsFolder(), error);
}

std::string LinuxCloudHandler::getCloudPathForFileName(const char* fileName) const
{
    // Only the last component counts: "a/b/save.dat" gives the store's Documents/save.dat. The
    // file need not exist; an empty result means there is no store or the name is refused.
    if (!canSupportiCloud() || fileName == nullptr || !IsStoreName(LastComponent(fileName)))
        return std::string();
    return DocumentsFolder() + "/" + LastComponent(fileName);
}

// The pointer stays owned by docArray. Documents are added to that array but not taken out, and
// its growth moves only the owning pointers, so the result lives as long as the handler.
CloudDoc* LinuxCloudHandler::FindDocInDocArray(const std::string& fileName)
{
    for (const std::unique_ptr<CloudDoc>& doc : docArray)
        if (doc->getFileName() == fileName)
            return doc.get();
    return nullptr;
}

std::vector<std::pair<std::string, double>> LinuxCloudHandler::ConflictVersions(const std::string& name) const
{
    std::vector<std::pair<std::string, double>> versions;
    std::error_code error;
    // A missing versions folder sets the error at once and gives an empty list, which means no
    // conflict. Every step uses the error_code form, so nothing throws.
    for (fs::directory_iterator it(VersionsFolder(name), error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error))
            versions.emplace_back(it->path().string(), ModificationTime(it->path().string()));
    // Directory order is unspecified, and update() compares this list with the last one. Sorting
    // by time and then by path makes equal contents compare equal.
    std::sort(versions.begin(), versions.end(),
              [](const auto& a, const auto& b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
    return versions;
}

void LinuxCloudHandler::loadLocalDocumentsFromCloud(const CloudFiles& files)
{
    // An empty request changes nothing, so a query already running goes on with its old names.
    if (!canSupportiCloud() || files.count <= 0)
        return;
    localFileArray.clear();
    for (int i = 0; i < files.count; ++i)
        localFileArray.emplace_back(files.names[i]);
    // This only records the request; update() sees the count and starts the query.
    nextQueryCount = files.count;
}

// Results follow the order of the names asked for, and loadData() downloads in that order. A name
// with neither a document nor a placeholder gets no result.
std::vector<LinuxCloudHandler::Item> LinuxCloudHandler::Gather() const
{
    std::vector<Item> results;
    for (const std::string& asked : localFileArray) {
        const std::string name = LastComponent(asked);
        if (!IsStoreName(name))
            continue;
        // Names are compared without their folders, so "a/save.dat" and "b/save.dat" give a single
        // result.
        if (std::any_of(results.begin(), results.end(), [&name](const Item& item) { return item.name == name; }))
            continue;
        Item item;
        item.name = name;
        item.path = DocumentsFolder() + "/" + name;
        // A document file takes precedence over a placeholder of the same name. In both cases path
        // is the document's place, where a finished download will be.
        if (IsFile(item.path)) {
            item.current = true;
            item.changeDate = ModificationTime(item.path);
        } else if (IsFile(PlaceholderPath(name))) {
            item.downloading = m_Downloads.count(name) > 0;
            item.changeDate = ModificationTime(PlaceholderPath(name));
        } else {
            continue;
        }
        results.push_back(item);
    }
    return results;
}

void LinuxCloudHandler::update(float /*dt*/)
{
    // What completed since the last update: opens and saves, then downloads.
    std::vector<std::function<void()>> due;
    // The steps are swapped out before they run because a step sends events, and a listener may
    // save again. What that adds waits for the next update instead of changing the list being
    // walked.
    due.swap(m_Completions);
    for (std::function<void()>& step : due)
        step();
    for (const std::string& name : m_Downloads) {
        std::error_code error;
        // The rename comes before the rescan below, so a finished download is already seen as
        // current in this same update. Its placeholder disappears with it.
        fs::rename(PlaceholderPath(name), DocumentsFolder() + "/" + name, error);   // errors: still not here
    }
    m_Downloads.clear();

    // The running query rescans the store; the first scan ends its gathering.
    if (m_bQueryStarted) {
        // Later scans act only when some field of some result differs from the last scan, so an
        // unchanged store causes no loads or events.
        std::vector<Item> results = Gather();
        if (!m_bQueryGathered) {
            m_bQueryGathered = true;
            m_Results = std::move(results);
            queryDidFinishGatheringForLoad();
        } else if (results != m_Results) {
            m_Results = std::move(results);
            queryDidUpdateForLoad();
        }
    }

    // A document whose versions in conflict changed has changed state.
    for (const std::unique_ptr<CloudDoc>& doc : docArray) {
        auto versions = ConflictVersions(doc->getFileName());
        if (versions == doc->m_LastVersions)
            continue;
        // The list is stored before the call because documentStateChanged() reads it. When the
        // last version has gone, the list is empty and that call returns at once.
        doc->m_LastVersions = std::move(versions);
        doc->documentStateChanged();
    }

    // A load request starts the query anew; its first scan is at the next update.
    if (nextQueryCount > 0 && !localFileArray.empty()) {
        m_bQueryStarted = true;
        m_bQueryGathered = false;
        m_Results.clear();
        // The count is used up here, or the query would start over on every update. The names
        // stay, as each rescan needs them.
        nextQueryCount = 0;
        if (pCloudManagerLinux != nullptr)
            pCloudManagerLinux->ClearConflicts();
    }
}

void LinuxCloudHandler::queryDidFinishGatheringForLoad()
{
    // The first scan either starts loading or reports that none of the names was found. The events
    // for everything loaded and saved come from queryDidUpdateForLoad().
    if (!m_Results.empty())
        loadData();
    else if (pCloudManagerLinux != nullptr)
        pCloudManagerLinux->OnNoFilesFound();
}

void LinuxCloudHandler::queryDidUpdateForLoad()
{
    if (m_Results.empty())
        return;
    loadData();
    const bool allUploaded = std::all_of(m_Results.begin(), m_Results.end(), [](const Item& i) { return i.uploaded; });
    // Only names found in the store are in the results, so one that is missing does not hold these
    // events back. They are sent again after any later change that leaves all results current.
    const bool allCurrent =
        std::all_of(m_Results.begin(), m_Results.end(), [](const Item& i) { return i.current && !i.downloading; });
    if (allUploaded && allCurrent && pCloudManagerLinux != nullptr) {
        pCloudManagerLinux->OnDidLoadAllFromCloud();
        pCloudManagerLinux->OnDidSaveAllToCloud();
    }
}

// Reloads a known document whose file date changed, opens one seen for the first time, and asks
// for a download where only a placeholder exists.
void LinuxCloudHandler::loadData()
{
    for (const Item& item : m_Results) {
        if (item.current && !item.downloading) {
            downloadingData = false;
            if (CloudDoc* doc = FindDocInDocArray(item.name)) {
                // Any difference in date reloads, an older one included. A document just saved
                // from here carries its file's date and is passed over.
                if (item.changeDate == doc->getLoadDate())
                    continue;
                doc->updateDataContentFromFile(item.path);
                doc->setLoadDate(item.changeDate);
                if (pCloudManagerLinux != nullptr)
                    pCloudManagerLinux->OnDidLoadFromCloud(item.name.c_str(), item.path.c_str());
                continue;
            }
            auto doc = std::make_unique<CloudDoc>(item.path);
            doc->setCloudManagerLinux(pCloudManagerLinux);
            doc->setLoadDate(item.changeDate);
            CloudDoc* opened = doc.get();
            // The document joins the array before its bytes are read, so a scan in between finds
            // it and does not open it twice.
            docArray.push_back(std::move(doc));
            // The item is captured by value because m_Results may be replaced before this step
            // runs. The raw pointer holds because docArray keeps the document.
            Later([this, opened, item] {
                std::string contents;
                const bool read = ReadBytes(item.path, contents);
                opened->loadFromContents(contents);
                if (pCloudManagerLinux == nullptr)
                    return;
                if (read)
                    pCloudManagerLinux->OnDidLoadFromCloud(item.name.c_str(), item.path.c_str());
                else
                    pCloudManagerLinux->OnError(CloudError_LoadingFromCloud, item.name.c_str(), nullptr);
            });
        } else if (!item.current && !item.downloading && item.uploaded) {
            // One download at a time until some item is seen current.
            if (!downloadingData) {
                // With placeholders a and b, the first scan asks for a. The next update renames a,
                // its scan sees a as current and clears the flag, and the same pass asks for b.
                // The update after that brings b.
                downloadingData = true;
                m_Downloads.insert(item.name);
            }
        }
    }
}

// The files are written during this call; only the reports wait for the next update.
void LinuxCloudHandler::saveLocalDocumentsToCloud(const CloudFiles& files)
{
    if (!canSupportiCloud() || files.count <= 0)
        return;
    for (int i = 0; i < files.count; ++i) {
        const std::string local = files.names[i];
        const std::string name = LastComponent(local);
        if (!IsStoreName(name)) {
            DebugLogWarning("LinuxCloudHandler: a document cannot be named %s", name.c_str());
            Later([this] {
                // The refused name is not passed on, as it may be empty or too long for the
                // event's field.
                if (pCloudManagerLinux != nullptr)
                    pCloudManagerLinux->OnError(CloudError_SavingToCloud, nullptr, nullptr);
            });
            continue;
        }
        const std::string path = DocumentsFolder() + "/" + name;
        CloudDoc* doc = FindDocInDocArray(name);
        const bool created = doc == nullptr;
        // A new document is held here until its file is written, so a failed save drops it and
        // docArray never learns of it.
        std::unique_ptr<CloudDoc> made;
        if (created) {
            made = std::make_unique<CloudDoc>(path);
            made->setCloudManagerLinux(pCloudManagerLinux);
            doc = made.get();
        }
        // An unreadable local file is a failed save: nothing is written.
        bool saved = doc->updateDataContentFromFile(local);
        if (!saved)
            DebugLogWarning("LinuxCloudHandler: cannot read %s", local.c_str());
        else
            saved = FileReplaceBytes(path.c_str(), "LinuxCloudHandler", doc->contentsForType().data(),
                                     doc->contentsForType().size());
        if (saved) {
            std::error_code error;
            // The placeholder must go: if a download of this name is still pending, the next
            // update would rename the old bytes over what was just saved. With it gone, that
            // rename fails and the saved file stays.
            fs::remove(PlaceholderPath(name), error);
            // Written from here: the query need not read it back.
            doc->setLoadDate(ModificationTime(path));
            if (created)
                docArray.push_back(std::move(made));
        }
        // A failed save captures null, because a newly made document is destroyed at the end of
        // this round of the loop.
        Later([this, doc = saved ? doc : nullptr, name, path, created] {
            if (pCloudManagerLinux == nullptr)
                return;
            if (doc == nullptr) {
                pCloudManagerLinux->OnError(CloudError_SavingToCloud, name.c_str(), nullptr);
                return;
            }
            if (created) {
                // A created document is opened before it counts as saved.
                std::string contents;
                if (!ReadBytes(path, contents)) {
                    pCloudManagerLinux->OnError(CloudError_SavingToCloud, name.c_str(), nullptr);
                    return;
                }
                doc->loadFromContents(contents);
            }
            pCloudManagerLinux->OnDidSaveToCloud(name.c_str(), path.c_str());
        });
    }
}

// Both paths are used as given and need not lie in the store, so this also works when there is
// none.
bool LinuxCloudHandler::copyFile(const char* destination, const char* source)
{
    if (destination == nullptr || source == nullptr)
        return false;
    // The copy replaces the destination only once whole: a failed copy keeps it.
    std::string bytes;
    if (!ReadBytes(source, bytes))
        return false;
    return FileReplaceBytes(destination, "LinuxCloudHandler", bytes.data(), bytes.size());
}

void LinuxCloudHandler::resolveConflictsInFile(const char* fileName)
{
    if (fileName == nullptr)
        return;
    // Besides finding the document, the lookup protects the removal below: it matches only the
    // plain name of an open document. An empty name would otherwise stand for the whole Versions
    // folder.
    CloudDoc* doc = FindDocInDocArray(fileName);
    if (doc == nullptr)
        return;
    // The current version stays; every other goes (errors ignored).
    std::error_code error;
    fs::remove_all(VersionsFolder(fileName), error);
    // With the list cleared, the next update sees no change if the folder is gone. If a version
    // could not be removed, the lists differ and the conflict is considered again.
    doc->m_LastVersions.clear();
}

// CloudManagerLinux -------------------------------------------------------------------------------

CloudManagerLinux::CloudManagerLinux(std::string storeFolder)
    : handler(std::make_unique<LinuxCloudHandler>(std::move(storeFolder)))
{
    // Documents take their owner from the handler when they are made, so this must be set before
    // any load or save.
    handler->setCloudManagerLinux(this);
}

CloudManagerLinux::~CloudManagerLinux() = default;

void CloudManagerLinux::SetEnabled(bool enabled) { handler->setEnableiCloud(enabled); }
bool CloudManagerLinux::IsEnabled() { return handler->isEnabled(); }
bool CloudManagerLinux::IsSupported() { return handler->canSupportiCloud(); }

void CloudManagerLinux::LoadFiles(const CloudFiles& files)
{
    // The list is cut in a copy, so the caller's own stays as it was.
    CloudFiles list = files;
    list.CutAtFirstEmpty();
    handler->loadLocalDocumentsFromCloud(list);
}

void CloudManagerLinux::SaveFiles(const CloudFiles& files)
{
    CloudFiles list = files;
    list.CutAtFirstEmpty();
    handler->saveLocalDocumentsToCloud(list);
}

bool CloudManagerLinux::CopyFile(const char* destination, const char* source)
{
    return handler->copyFile(destination, source);
}

void CloudManagerLinux::ResolveConflictsInFile(const char* fileName)
{
    handler->resolveConflictsInFile(fileName);
}

void CloudManagerLinux::Log(const char* text)
{
    char line[kCloudEventTextSize];
    // Text longer than the buffer is cut and still terminated; null is logged as an empty line.
    std::snprintf(line, sizeof line, "%s", text != nullptr ? text : "");
    handler->log(line);
}

std::string CloudManagerLinux::GetPathForFile(const char* fileName)
{
    return handler->getCloudPathForFileName(fileName);
}

void CloudManagerLinux::Update(float dt)
{
    CloudManager::Update(dt);
    // The handler raises its events only inside this call, so listeners are called on the thread
    // that runs Update, and nothing completes while it is not called.
    handler->update(dt);
}

void CloudManagerLinux::OnDidAddConflict(const CloudConflictFileSet& set)
{
    Log("OnDidAddConflict");
    CloudEvent event = NewEvent(CloudEvent_DidAddConflict);
    CloudCopyName(event.fileName, kCloudFileNameSize, set.fileName);
    // The event borrows the caller's set, so a listener that needs it after the call must copy it.
    event.conflict = &set;
    SendEvent(event);
}

void CloudManagerLinux::OnError(int code, const char* fileName, const char* path)
{
    Log("OnError");
    CloudEvent event = NewEvent(CloudEvent_Error);
    // The results of the copies are not looked at: an error is reported even when its name or path
    // does not fit. The handler passes null for what it does not know.
    CloudCopyName(event.fileName, kCloudFileNameSize, fileName);
    CloudCopyName(event.path, kCloudNameSize, path);
    ReportError(event, code, "");
}

void CloudManagerLinux::OnNoFilesFound()
{
    Log("OnNoFilesFound");
    SendEvent(NewEvent(CloudEvent_NoFilesFound));
}

void CloudManagerLinux::SendFileEvent(int type, const char* fileName, const char* path)
{
    CloudEvent event = NewEvent(type);
    // A shortened path would name another file, so an event whose name or path does not fit is
    // dropped whole.
    if (!CloudCopyName(event.fileName, kCloudFileNameSize, fileName) || !CloudCopyName(event.path, kCloudNameSize, path)) {
        DebugLogWarning("CloudManagerLinux: a document's path is too long for its event: %s", path);
        return;
    }
    SendEvent(event);
}

void CloudManagerLinux::OnDidLoadFromCloud(const char* fileName, const char* path)
{
    Log("OnDidLoadFromCloud");
    SendFileEvent(CloudEvent_DidLoadFromCloud, fileName, path);
}

void CloudManagerLinux::OnDidLoadAllFromCloud()
{
    Log("OnDidLoadAllFromCloud");
    SendEvent(NewEvent(CloudEvent_DidLoadAllFromCloud));
}

void CloudManagerLinux::OnDidSaveToCloud(const char* fileName, const char* path)
{
    Log("OnDidSaveToCloud");
    SendFileEvent(CloudEvent_DidSaveToCloud, fileName, path);
}

void CloudManagerLinux::OnDidSaveAllToCloud()
{
    Log("OnDidSaveAllToCloud");
    SendEvent(NewEvent(CloudEvent_DidSaveAllToCloud));
}
