// The HUD of the four editor modes (scenario editor, design workspace and
// the two further ones): what the in-game HUD is to a running park. It owns
// the park view overlay and the three construction tools, opens the screen
// of the current editor step, carries out the loads and saves the editor
// screens ask for once those screens have closed, leaves the editor, passes
// input on, opens information windows for tapped banners, signs and rides,
// and removes a thing with the secondary button. The HUD manager creates it
// when an editor starts and deletes it when the editor is left;
// g_pHudEditor points at it while it exists.
#pragma once

#include <cstdint>
#include <memory>

#include "hud/facade/FacadeRecords.h"
#include "hud/huds/HudParkHud.h"

class Hud3DView;

constexpr int kEditorStageSaveLandscape = 5;   // the step whose screen saves the landscape
constexpr int kEditorNameSize = 64;            // terminator included
// As the park's tap (HudGame.h): every kind of thing besides the land.
constexpr uint32_t kPickEditorTap = 0x2800 | kPickMaskThings;

// The editor's pending load, save or quit.
enum HudEditorFileState : int32_t {
    kEditorIdle = 0,
    kEditorLeaving = 3,
    kEditorLeft = 4,
    kEditorSaveLandscape = 5,
    kEditorSaveWorkspace = 6,
    kEditorSaveLandscapeAndQuit = 7,
    kEditorLoadLandscape = 8,
    kEditorLandscapeLoading = 9,
    kEditorLoadPark = 10,
    kEditorParkLoading = 11,
    kEditorLoadWorkspace = 12,
    kEditorWorkspaceLoading = 13,
    kEditorMarkedSaveRunning = 14,
};

// The screen an editor step opens: its layout type (0 none) and the
// integers it is made with (how many, and their values).
struct EditorStepScreen {
    int type;
    int argumentCount;
    int a, b;
};
EditorStepScreen EditorStepScreenFor(int step);

class HudEditor : public HudParkHud {
public:
    HudEditor();
    ~HudEditor() override;

    bool Update(float dt) override;

    // Tools ---------------------------------------------------------------------------------------
    void CloseTerraform();
    void CloseSceneryHud();
    void ClosePathHud();
    void CloseRideHud();
    void CloseAllTools();
    void OpenTerraform();
    void OpenSceneryHud();
    void OpenPathHud();
    void OpenRideHud(int rideType);
    void CreateWorldView();
    void OpenRideInfoWindow(const void* id);

    // Steps and screens -----------------------------------------------------------------------------
    int GetEditorMode() const { return m_pStepState != nullptr ? m_pStepState->step : -1; }
    int GetStage() const { return GetEditorMode(); }
    void OpenEditorScreens();
    void OpenStepScreen();
    void CloseEditorScreens();
    void NextStep();
    void PreviousStep();
    // The editor record the set-up windows read; each of their facade calls
    // hands back the record to keep in its place.
    EditorOptions* GetSetupRecord() const { return m_pStepState; }
    void KeepSetupRecord(EditorOptions* record)
    {
        if (record != nullptr)
            m_pStepState = record;
    }

    // Files and leaving ------------------------------------------------------------------------------
    void RequestSaveLandscape(const char* name);
    void RequestSaveWorkspace(const char* name);
    void RequestSaveLandscapeAndQuit(const char* name);
    void RequestLoadLandscape(const char* name, int location);
    void RequestLoadPark(const char* name, int location);
    void RequestLoadWorkspace(const char* name, int location);
    void OnLoadFinished();
    void OnSaveFinished();
    // Ours: a save that failed leaves the player in the editor, at the step
    // and with the park as they were (a marked save and leave does not leave).
    void OnSaveFailed();
    void BeginQuit();
    int GetFileState() const { return m_iFileState; }
    const char* GetSaveName() const { return m_sSaveName; }
    const char* GetLoadName() const { return m_sLoadName; }
    bool HasDeferredRequest() const { return m_iDeferred != kEditorIdle; }

    // Opens the information window of the thing under a point; 1 when one opened or was highlighted.
    int OpenInfoWindowAtPoint(const Vector2& point, int mode);

    // Input ------------------------------------------------------------------------------------------
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;

    bool IsTapPending() const { return m_bTapPending; }

private:
    // The step the facade now reports: its screen, or the refusal's text for two seconds.
    void ApplyStepChange(EditorOptions* state);
    bool TouchesIgnored() const;
    void OpenTool(HudGamePart part, int mode, int value);
    void CloseTool(HudGamePart part);
    // A request runs now in state 0; in any other state it waits for 0.
    bool Defer(int request, const char* name, int location);
    bool CopyName(char* field, const char* name);
    void RunDeferred();
    void StartFileRequest(int request, const char* name, int location);
    bool AdvanceFileState();                      // true: the update ends (the editor was left)
    bool HoversWithPointer() const override;
    void HoverStep() override;
    void HandleTap(const Vector2& point);

    EditorOptions* m_pStepState = nullptr;
    bool m_bEntered = false;
    int32_t m_iFileState = kEditorIdle;
    char m_sSaveName[kEditorNameSize] = {};
    char m_sLoadName[kEditorNameSize] = {};
    int32_t m_iLoadLocation = 0;
    bool m_bTapPending = false;
    // A request made while a file operation ran, carried out back in state 0.
    int32_t m_iDeferred = kEditorIdle;
    char m_sDeferredName[kEditorNameSize] = {};
    int32_t m_iDeferredLocation = 0;
};

extern HudEditor* g_pHudEditor;
