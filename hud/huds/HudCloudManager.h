// The game's cloud saving over the platform's cloud document store. It keeps
// one file in step, "qztcclouddata.bin" in the documents folder: a block the
// core hands over is written there and uploaded; switching cloud saving on
// downloads it; the store's events (the engine's cloud handler) pass
// downloaded and conflicting files to the game. Without a cloud store it
// says so and keeps cloud saving off. g_pHudCloudManager points at it.
#pragma once

#include <cstdint>
#include <string>

#include "Shared/BrannicEngine2/IExternalObject.h"

constexpr const char* kCloudDataFileName = "qztcclouddata.bin";

class HudCloudManager : public IExternalObject {
public:
    HudCloudManager();
    ~HudCloudManager() override;

    void SetCloudEnabled(bool on);
    bool IsCloudAvailable() const;
    bool CanSave() const;
    // Writes the block to the cloud data file and uploads it; false when
    // cloud saving is off or the file could not be written whole.
    bool SaveFile(const void* data, int length);
    void LoadFromCloud();
    // The block into the file through a temporary renamed into place; false
    // (nothing replaced) when it cannot be written whole.
    static bool WriteLocalFile(const char* path, const void* data, int length);
    // The cloud data file's full path; empty without a documents folder.
    static std::string DataFilePath();

    void OnCloudEvent(const CloudEvent* event) override;
    void OnGUIEvent(GUIObject*, int) override {}

private:
    void HandDownloadedFile(const CloudEvent& event);
    void HandConflicts(const CloudEvent& event);
};

extern HudCloudManager* g_pHudCloudManager;
