// The save window of a ride's track design: the name the design is saved
// under (the ride's, to begin with), a keyboard to change it, and a chooser
// of the player's saved designs whose rows give their name, or, held, offer
// deleting or renaming the design. Built-in designs' names are refused, a
// player's design of the name is replaced only after a question, and the
// game's answer is shown in a dialog. Every save attempt tells the ride
// window (layout event 12) to end its scenery selection.
#pragma once

#include "hud/framework/HudLayout.h"
#include "screens/common/FileSaveWindow.h"
#include "screens/common/PooledFileRows.h"
#include "screens/common/SavedParkFiles.h"

class GUIView;

constexpr int kSaveTrackLayer = 15;
constexpr int kSaveTrackChooserLayer = 16;
constexpr int kSaveTrackPoolSize = 24;
constexpr int kLayoutEventDesignSaved = 12;

class LoSaveTrack : public HudLayout {
public:
    explicit LoSaveTrack(int withScenery);
    ~LoSaveTrack() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnTextEntered(int type, const char* name, const char* text) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnScrollWheel(float dx, float dy) override;
    bool HitTest(const Vector2& point) override;
    GUIObject* GetRootObject() override;
    bool IsFullScreen() override { return true; }
    void OnScreenResized() override;

    const char* GetSaveName() const { return m_szName; }
    const SaveWindowParts& GetParts() const { return m_Window; }
    GUIView* GetScreenCover() const { return m_pCover; }
    bool IsChooserOpen() const { return m_Chooser.window != nullptr; }
    GUIView* GetChooserCover() const { return m_Chooser.cover; }
    GUIMultiView* GetChooserList() const { return m_Chooser.list; }
    const PooledFileRows& GetRows() const { return m_Rows; }
    int GetSelectedDesign() const { return m_iSelectedDesign; }
    int GetSelectedRow() const { return m_iSelectedRow; }
    const char* GetPressedName() const { return m_szPressedName; }

private:
    void OpenChooser();
    void CloseChooser();
    void BuildRows();
    void ReapplyHighlight();
    void SetName(const char* name);
    void TrySave();
    void Save();
    void Rename(const char* text);
    void ShowMessage(const char* first, const char* name, const char* reasonKey, const char* format);

    SaveWindowParts m_Window;
    GUIView* m_pCover = nullptr;       // a touch beside the window closes it
    FileChooserParts m_Chooser;
    PooledFileRows m_Rows;
    bool m_bWithScenery = false;
    char m_szName[64] = {};
    char m_szPressedName[64] = {};
    int m_iPressedDesign = -1;
    int m_iSelectedDesign = -1;
    int m_iSelectedRow = -1;
    int m_iFirstVisible = 0;
    int m_iLastFirstVisible = 0;
    FileLongPress m_Press;
};
