// The cloud save manager.
#include "hud/huds/HudCloudManager.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Shared/BrannicEngine2/BEServices.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"

// Moves one data file between the game and the cloud store. Going up, SaveFile passes the CanSave
// gate, writes the block locally and starts the upload; going down, LoadFromCloud only starts the
// download. Both finish later in OnCloudEvent, which hands arrived files to the game manager's
// import calls and reports the end of a save through OnCloudSaveDone. The game manager's settings,
// read in CanSave, decide whether a transfer starts at all.
HudCloudManager* g_pHudCloudManager = nullptr;

namespace {
// The event kinds of the cloud store beside CloudEventType's: a second
// number for loaded, saved and conflict, which this handler takes alike.
enum : int32_t {
    kCloudLoadedToo = 12,
    kCloudSavedToo = 14,
    kCloudConflictToo = 15,
};

struct ErrorRow {
    int kind;
    const char* line;
};
constexpr ErrorRow kErrorLines[] = {
    {1, "Cloud Event Received! CloudError_LoadingFromCloud"},
    {2, "Cloud Event Received! CloudError_SavingToCloud"},
    {3, "Cloud Event Received! CloudError_NotConfigured"},
    {4, "Cloud Event Received! CloudError_NoNetworkConnection"},
    {5, "Cloud Event Received! CloudError_FailedToSignIn"},
};

// A one-entry list with the cloud data file; false without a documents folder.
bool DataFileList(CloudFiles& list)
{
    const std::string path = HudCloudManager::DataFilePath();
    // A path as long as the entry leaves no room for the terminating zero, so it is refused and
    // the snprintf below never cuts a path short: an entry of 64 bytes would take at most 63
    // characters.
    if (path.empty() || path.size() >= sizeof list.names[0])
        return false;
    std::memset(&list, 0, sizeof list);
    std::snprintf(list.names[0], sizeof list.names[0], "%s", path.c_str());
    list.count = 1;
    return true;
}
} // namespace

HudCloudManager::HudCloudManager()
{
    if (g_pEngine != nullptr)
        g_pEngine->SetExternalCloudHandler(this);
    g_pHudCloudManager = this;
    // With false and no store, the call returns before the notice, so constructing the manager
    // shows no error. With a store, it already tries a first load.
    SetCloudEnabled(false);
}

HudCloudManager::~HudCloudManager()
{
    if (g_pHudCloudManager == this)
        g_pHudCloudManager = nullptr;
    if (g_pEngine != nullptr)
        g_pEngine->ClearExternalCloudHandler();
}

std::string HudCloudManager::DataFilePath()
{
    if (g_pEngine == nullptr)
        return std::string();
    std::string folder = g_pEngine->GetDocumentPath();
    if (folder.empty())
        return std::string();
    // One trailing slash is dropped so that the join adds exactly one: "/docs" and "/docs/" both
    // give "/docs/qztcclouddata.bin".
    if (folder.back() == '/')
        folder.pop_back();
    return folder + "/" + kCloudDataFileName;
}

void HudCloudManager::SetCloudEnabled(bool on)
{
    if (g_pEngine != nullptr)
        g_pEngine->CloudSetEnabled(on);
    // Asked only after the engine has been given the new setting. The load that follows still
    // depends on CanSave, so it does nothing while the game's own cloud option is off.
    if (IsCloudAvailable()) {
        LoadFromCloud();
        return;
    }
    if (!on)
        return;
    if (g_pHudManager != nullptr && g_pHudResourceManager != nullptr)
        g_pHudManager->ShowNotice(g_pHudResourceManager->GetMLTString("HUD_CLOUD_CONNECTION_ERROR_IOS"));
    // The option goes back to off before the options screen, if open, is refreshed.
    if (g_pGameManager != nullptr)
        g_pGameManager->SetCloudSaveOn(false);
    if (g_pHudLayoutManager != nullptr)
        if (HudLayout* options = g_pHudLayoutManager->FindType(kLayoutOptions))
            options->RefreshState();
}

bool HudCloudManager::IsCloudAvailable() const
{
    return g_pEngine != nullptr && g_pEngine->CloudIsSupported();
}

bool HudCloudManager::CanSave() const
{
    // A true result also means g_pEngine is not null, which SaveFile and LoadFromCloud rely on
    // when they use it unchecked.
    return IsCloudAvailable() && g_pGameManager != nullptr && g_pGameManager->IsConfigLoaded() &&
           g_pGameManager->IsCloudSaveOn();
}

bool HudCloudManager::WriteLocalFile(const char* path, const void* data, int length)
{
    // A negative length would become a huge size_t in the cast below. Zero is accepted as long as
    // data is not null.
    if (path == nullptr || data == nullptr || length < 0)
        return false;
    if (!FileReplaceBytes(path, "HudCloudManager", data, static_cast<size_t>(length))) {
        DebugLogWarning("HudCloudManager::SaveDocumentsToCloud cannot write local file");
        return false;
    }
    return true;
}

// True means that the upload was started, not that it succeeded; the outcome arrives as an event
// and reaches the game through OnCloudSaveDone.
bool HudCloudManager::SaveFile(const void* data, int length)
{
    if (!CanSave())
        return false;
    CloudFiles list;
    if (!DataFileList(list))
        return false;
    // Only a whole file goes up: a failed write leaves the last one in place and uploads nothing.
    if (!WriteLocalFile(list.names[0], data, length))
        return false;
    DebugLog("HudCloudDataManager: Starting Saving Data Documents to Cloud (%s)", list.names[0]);
    g_pEngine->CloudSaveFiles(&list);
    return true;
}

void HudCloudManager::LoadFromCloud()
{
    if (!CanSave())
        return;
    CloudFiles list;
    if (!DataFileList(list))
        return;
    DebugLog("HudCloudManager: Starting Loading Documents from Cloud");
    g_pEngine->CloudLoadFiles(&list);
}

void HudCloudManager::HandDownloadedFile(const CloudEvent& event)
{
    if (g_pGameManager == nullptr)
        return;
    g_pGameManager->CloudImportBegin(&event);
    DebugLog("HudCloudManager: DLFC: %s", event.path);
    g_pGameManager->CloudImportAddFile(event.path);
    g_pGameManager->CloudImportEnd();
}

void HudCloudManager::HandConflicts(const CloudEvent& event)
{
    if (g_pGameManager == nullptr || event.conflict == nullptr || event.conflict->versions.empty())
        return;
    g_pGameManager->CloudImportBegin(&event.conflict->versions);
    // All versions go into a single import between one begin and one end, so the game gets them as
    // one set.
    for (const CloudConflictVersion& version : event.conflict->versions)
        g_pGameManager->CloudImportAddFile(version.path);
    g_pGameManager->CloudImportEnd();
}

void HudCloudManager::OnCloudEvent(const CloudEvent* event)
{
    if (event == nullptr)
        return;
    switch (event->type) {
    case CloudEvent_Error:
        DebugLog("Cloud Event Received! Cloud Error");
        // A code without a row gets just the general line above; code 3 adds the NotConfigured
        // line.
        for (const ErrorRow& row : kErrorLines)
            if (row.kind == event->code)
                DebugLog("%s", row.line);
        // Of the errors, only a failed save is reported to the game; the others end in the log.
        if (event->code == CloudError_SavingToCloud && g_pGameManager != nullptr)
            g_pGameManager->OnCloudSaveDone(false);
        break;
    case CloudEvent_NoFilesFound: DebugLog("Cloud Event Received! CloudEvent_NoFilesFound"); break;
    case CloudEvent_DidLoadFromCloud:
    case kCloudLoadedToo:
        DebugLog("Cloud Event Received! CloudEvent_DidLoadFromCloud");
        HandDownloadedFile(*event);
        break;
    case CloudEvent_DidSaveToCloud:
    case kCloudSavedToo:
        DebugLog("Cloud Event Received! CloudEvent_DidSaveToCloud");
        if (g_pGameManager != nullptr)
            g_pGameManager->OnCloudSaveDone(true);
        break;
    case CloudEvent_DidLoadAllFromCloud: DebugLog("Cloud Event Received! CloudEvent_DidLoadAllFromCloud"); break;
    case CloudEvent_DidAddConflict:
    case kCloudConflictToo:
        DebugLog("Cloud Event Received! CloudEvent_DidAddConflict");
        // The versions are handed over before the engine is told to resolve the conflict.
        HandConflicts(*event);
        if (g_pEngine != nullptr)
            g_pEngine->CloudResolveConflicts(event->conflict);
        break;
    default: break;
    }
}
