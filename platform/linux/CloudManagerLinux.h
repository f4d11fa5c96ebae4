// Cloud documents on Linux. Linux has no cloud store of its own, so the store
// is a folder (the setting QUARNBY_CLOUD; a synchronised folder serves as a
// real one), laid out as a cloud container:
//   <store>/Documents/<name>                 a document on this device
//   <store>/Documents/.<name>.placeholder    a document in the store, not yet
//                                            on this device (its bytes inside)
//   <store>/Versions/<name>/<any file>       versions of <name> in conflict
// CloudManagerLinux is the engine's cloud manager over it; LinuxCloudHandler
// finds, downloads, opens, creates, writes, copies and resolves documents,
// and its query rescans the store on every update. Completions come on the
// handler's next update, as a networked store's would.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/CloudManager.h"

class CloudManagerLinux;

// One document of the store: the bytes it writes when saved.
class CloudDoc {
public:
    explicit CloudDoc(std::string path);

    void setCloudManagerLinux(CloudManagerLinux* owner) { pCloudManagerLinux = owner; }
    // dataContent becomes the file's bytes; false (content empty) when it cannot be read.
    bool updateDataContentFromFile(const std::string& path);
    void loadFromContents(const std::string& contents);
    const std::string& contentsForType() const { return dataContent; }
    // Reports this document's versions in conflict that the owner does not know yet.
    void documentStateChanged();
    std::string getFileName() const;
    const std::string& GetPath() const { return m_sPath; }
    void setLoadDate(double date) { loadDate = date; }
    double getLoadDate() const { return loadDate; }
    const std::string& getDataContent() const { return dataContent; }

    // The version files seen last; a change is a state change.
    std::vector<std::pair<std::string, double>> m_LastVersions;

private:
    std::string m_sPath;
    std::string dataContent;
    double loadDate = 0.0;
    CloudManagerLinux* pCloudManagerLinux = nullptr;
};

class LinuxCloudHandler {
public:
    // storeFolder: the store; empty for none (nothing is supported).
    explicit LinuxCloudHandler(std::string storeFolder);
    ~LinuxCloudHandler();

    void setEnableiCloud(bool enabled) { this->enabled = enabled; }
    bool isEnabled() const { return enabled; }
    bool canSupportiCloud() const;
    void setCloudManagerLinux(CloudManagerLinux* owner) { pCloudManagerLinux = owner; }
    std::string getCloudPathForFileName(const char* fileName) const;
    void loadLocalDocumentsFromCloud(const CloudFiles& files);
    void saveLocalDocumentsToCloud(const CloudFiles& files);
    void update(float dt);
    bool copyFile(const char* destination, const char* source);
    void resolveConflictsInFile(const char* fileName);
    CloudDoc* FindDocInDocArray(const std::string& fileName);
    void log(const char* /*text*/) {}

    // The store's file paths.
    std::string DocumentsFolder() const;
    std::string PlaceholderPath(const std::string& name) const;
    std::string VersionsFolder(const std::string& name) const;
    // Versions in conflict of a document: paths and times, oldest first.
    std::vector<std::pair<std::string, double>> ConflictVersions(const std::string& name) const;

private:
    // A result of the query: one named document's state in the store.
    struct Item {
        std::string name;
        std::string path;                  // the document's file
        bool current = false;              // on this device
        bool downloading = false;
        bool uploaded = true;
        double changeDate = 0.0;
        bool operator==(const Item&) const = default;
    };
    std::vector<Item> Gather() const;
    void queryDidFinishGatheringForLoad();
    void queryDidUpdateForLoad();
    void loadData();
    void Later(std::function<void()> step) { m_Completions.push_back(std::move(step)); }

    std::string m_sStore;
    bool enabled = false;
    std::vector<std::string> localFileArray;
    int nextQueryCount = 0;
    bool m_bQueryStarted = false;
    bool m_bQueryGathered = false;
    std::vector<Item> m_Results;
    std::vector<std::unique_ptr<CloudDoc>> docArray;
    CloudManagerLinux* pCloudManagerLinux = nullptr;
    bool downloadingData = false;
    std::set<std::string> m_Downloads;     // asked for, done at the next rescan
    std::vector<std::function<void()>> m_Completions;
};

class CloudManagerLinux : public CloudManager {
public:
    explicit CloudManagerLinux(std::string storeFolder);
    ~CloudManagerLinux() override;

    void SetEnabled(bool enabled) override;
    bool IsEnabled() override;
    bool IsSupported() override;
    void LoadFiles(const CloudFiles& files) override;
    void SaveFiles(const CloudFiles& files) override;
    bool CopyFile(const char* destination, const char* source) override;
    void ResolveConflictsInFile(const char* fileName) override;
    void Log(const char* text) override;
    std::string GetPathForFile(const char* fileName) override;
    void Update(float dt) override;
    void OnDidAddConflict(const CloudConflictFileSet& set) override;

    virtual void OnError(int code, const char* fileName, const char* path);
    virtual void OnNoFilesFound();
    virtual void OnDidLoadFromCloud(const char* fileName, const char* path);
    virtual void OnDidLoadAllFromCloud();
    virtual void OnDidSaveToCloud(const char* fileName, const char* path);
    virtual void OnDidSaveAllToCloud();

    LinuxCloudHandler* GetHandler() { return handler.get(); }

private:
    // A loaded or saved document's event; refused (logged) when a name does not fit.
    void SendFileEvent(int type, const char* fileName, const char* path);

    std::unique_ptr<LinuxCloudHandler> handler;
};

// The store folder: $QUARNBY_CLOUD when set (empty: no store); a run on
// documents of its own has none; else $XDG_DATA_HOME/quarnby-cloud or
// ~/.local/share/quarnby-cloud.
std::string LinuxCloudStoreFolder(const std::string& docsFolder);
