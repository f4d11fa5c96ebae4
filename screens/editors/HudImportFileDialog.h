// The import watcher and its dialog: every 5 s it counts the files other
// applications left in the documents folder and tells the player of new
// ones; after a yes it imports them one step at a time, listing each under
// the name it got, lets the game rebuild its lists with a progress line, and
// shows how many were imported with an OK button.
#pragma once

#include <vector>

#include "hud/huds/HudImportFile.h"

class GUIButtonFrame;
class GUIFrameView;
class GUIMultiView;
class GUIText;
class GUIView;
struct ImportStatus;

constexpr int kImportDialogLayer = 17;
constexpr float kImportPollSeconds = 5.0f;
constexpr float kImportFirstStepSeconds = 0.2f;
constexpr float kImportStepSeconds = 0.5f;

class HudImportFileDialog : public HudImportFile {
public:
    HudImportFileDialog();
    ~HudImportFileDialog() override;

    void Update(float dt) override;
    void Reset() override;
    void StartImport() override;
    void DiscardWaiting() override;
    void OnScreenResized() override;
    bool IsImporting() const override { return m_bImporting || m_bProcessing; }
    void OnGUIEvent(GUIObject* object, int eventType) override;

    bool IsFinished() const { return m_bFinished; }
    int GetImportedCount() const { return m_iImported; }
    int GetKnownWaiting() const { return m_iKnownWaiting; }
    float GetPollTimer() const { return m_fPollTimer; }
    int GetRowCount() const { return static_cast<int>(m_Rows.size()); }
    const char* GetRowText(int row) const;
    const char* GetMessage() const;
    GUIObject* GetDialogFrame() const;
    GUIObject* GetOkButton() const;
    GUIObject* GetListFrame() const;

private:
    void Watch(float dt);
    void Step();
    void ShowMessage(const char* text);
    void ShowFileMessage(const char* fileName);
    void AddRow(const char* text);
    void ShowResult();
    void DestroyDialog();

    bool m_bImporting = false;
    bool m_bProcessing = false;
    float m_fStepDelay = 0.0f;
    int m_iImported = 0;
    const ImportStatus* m_pStatus = nullptr;   // the game's record
    bool m_bFinished = false;
    int m_iKnownWaiting = 0;
    float m_fPollTimer = 0.0f;
    GUIView* m_pShade = nullptr;
    GUIFrameView* m_pFrame = nullptr;
    GUIText* m_pMessage = nullptr;
    GUIFrameView* m_pListFrame = nullptr;
    GUIMultiView* m_pList = nullptr;
    GUIButtonFrame* m_pOk = nullptr;
    std::vector<GUIText*> m_Rows;              // children of the list
};
