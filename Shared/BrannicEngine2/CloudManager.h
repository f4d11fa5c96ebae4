// The engine's cloud document service: files kept in a cloud store by name,
// the versions found in conflict, and events through one callback. The base
// answers neutrally; a platform derives from it over its own store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/BEServiceEvents.h"

constexpr int kCloudFilesMax = 64;
constexpr int kCloudNameSize = 256;        // a path in a file list
constexpr int kCloudFileNameSize = 64;     // a document's name: 63 characters
constexpr int kCloudVersionPathSize = 512;
constexpr int kCloudEventTextSize = 256;

// The file list of a load or a save: for saving, the local files (their last
// path component names the document); for loading, only the names count.
struct CloudFiles {
    char names[kCloudFilesMax][kCloudNameSize];
    int32_t count;
    // count becomes the number of leading non-empty names, never more than given.
    void CutAtFirstEmpty();
};

struct CloudConflictVersion {
    char path[kCloudVersionPathSize] = {};
    double modificationTime = 0.0;         // seconds since 1970: identifies the version
};

struct CloudConflictFileSet {
    char fileName[kCloudFileNameSize] = {};
    std::vector<CloudConflictVersion> versions;
    bool resolved = false;
};

using CloudConflictCollection = std::vector<CloudConflictFileSet>;

enum CloudEventType : int32_t {
    CloudEvent_Error = 1,
    CloudEvent_NoFilesFound = 2,
    CloudEvent_DidLoadFromCloud = 3,
    CloudEvent_DidSaveToCloud = 4,
    CloudEvent_DidLoadAllFromCloud = 5,
    CloudEvent_DidSaveAllToCloud = 6,
    CloudEvent_DidAddConflict = 7,
    CloudEvent_AllConflictsResolved = 8,
};

enum CloudErrorCode : int32_t {
    CloudError_LoadingFromCloud = 1,
    CloudError_SavingToCloud = 2,
    CloudError_NotConfigured = 3,
    CloudError_NoNetworkConnection = 4,
    CloudError_FailedToSignIn = 5,
};

struct CloudEvent {
    int32_t type = 0;
    int32_t code = 0;
    char text[kCloudEventTextSize] = {};
    char fileName[kCloudFileNameSize] = {};
    char path[kCloudNameSize] = {};        // the document's file in the store
    const CloudConflictFileSet* conflict = nullptr; // valid only during the callback
};

class CloudManager;
struct CloudCallbackInfo {
    void* callbackContext;
    CloudManager* sender;
    const CloudEvent* event;
};
using CloudCallback = void (*)(CloudCallbackInfo* info);

// Copies text into a field of size bytes; false (the field empty) when it
// does not fit whole: names are refused, never cut.
bool CloudCopyName(char* field, int size, const char* text);

class CloudManager {
public:
    CloudManager() = default;
    virtual ~CloudManager() = default;
    CloudManager(const CloudManager&) = delete;
    CloudManager& operator=(const CloudManager&) = delete;

    void SetCallback(CloudCallback callback, void* context);

    virtual void SetEnabled(bool /*enabled*/) {}
    virtual bool IsEnabled() { return false; }
    virtual bool IsSupported() { return false; }
    virtual bool Reserved5() { return false; }
    virtual void Reserved6() {}
    virtual void LoadFiles(const CloudFiles& /*files*/) {}
    virtual void SaveFiles(const CloudFiles& /*files*/) {}
    virtual bool CopyFile(const char* /*destination*/, const char* /*source*/) { return false; }
    virtual CloudConflictCollection& GetConflicts() { return m_Conflicts; }
    virtual void ResolveConflict(int index);
    virtual void ResolveConflictsInFile(const char* /*fileName*/) {}
    virtual void Log(const char* /*text*/) {}
    virtual void SkipPlatformResolve() { m_bSkipPlatformResolve = true; }
    virtual std::string GetPathForFile(const char* /*fileName*/) { return std::string(); }
    virtual void Update(float dt);
    virtual void OnDidAddConflict(const CloudConflictFileSet& /*set*/) {}
    virtual void SendEvent(const CloudEvent& event);
    virtual void ReportError(CloudEvent& event, int code, const char* text);

    // A version found in conflict: false when that file's version of that
    // time is known already, else recorded.
    bool AddConflictVersion(const char* fileName, const CloudConflictVersion& version);
    void ClearConflicts() { m_Conflicts.clear(); }

protected:
    static CloudEvent NewEvent(int type);

private:
    BEServiceCallback<CloudCallbackInfo, CloudManager, CloudEvent> m_Callback;
    CloudConflictCollection m_Conflicts;
    bool m_bResolvedPending = false;
    bool m_bSkipPlatformResolve = false;
};
