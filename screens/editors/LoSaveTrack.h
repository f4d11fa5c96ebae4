// The save window of a ride's track design: the name the design is saved
// under (the ride's, to begin with), a keyboard to change it, and a chooser
// of the player's saved designs whose rows give their name, or, held, offer
// deleting or renaming the design. Built-in designs' names are refused, a
// player's design of the name is replaced only after a question, and the
// game's answer is shown in a dialog. Every save attempt tells the ride
// window (layout event 12) to end its scenery selection.
#pragma once

#include "hud/framework/HudEventManager.h"
#include "screens/common/FileSaveWindow.h"
#include "screens/common/PooledFileRows.h"
#include "screens/common/SavedParkFiles.h"

class GUIView;

constexpr int kSaveTrackLayer = 15;
constexpr int kSaveTrackChooserLayer = 16;
constexpr int kSaveTrackPoolSize = 24;
constexpr int kLayoutEventDesignSaved = kLayoutEventTrackSaved;   // sent on every save attempt

class LoSaveTrack : public FileSaveScreen {
public:
    explicit LoSaveTrack(int withScenery);
    ~LoSaveTrack() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnTextEntered(int type, const char* name, const char* text) override;
    bool HitTest(const Vector2& point) override;
    void OnScreenResized() override;

    GUIView* GetScreenCover() const { return m_pCover; }
    GUIView* GetChooserCover() const { return m_Chooser.cover; }
    GUIMultiView* GetChooserList() const { return m_Chooser.list; }
    const PooledFileRows& GetRows() const { return m_Rows; }
    int GetSelectedDesign() const { return m_iSelectedDesign; }
    int GetSelectedRow() const { return m_iSelectedRow; }

private:
    void OpenChooser() override;
    void CloseChooser() override;
    void BuildRows();
    void ReapplyHighlight();
    void TrySave();
    void Save();
    void Rename(const char* text);
    void ShowMessage(const char* first, const char* name, const char* reasonKey, const char* format);

    GUIView* m_pCover = nullptr;       // a touch beside the window closes it
    PooledFileRows m_Rows;
    bool m_bWithScenery = false;
    int m_iPressedDesign = -1;
    int m_iSelectedDesign = -1;
    int m_iSelectedRow = -1;
    int m_iFirstVisible = 0;
    int m_iLastFirstVisible = 0;
};
