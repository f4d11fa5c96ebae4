// The save park screen: the name the running park is saved under (the park's
// file name to begin with), a keyboard to change it, Save and Cancel. The
// name bar opens a chooser of the saved parks: a row picked gives its name
// (to save over it), a press held on a row offers deleting or renaming it.
// The pause object does the save itself; while the saving badge is up the
// screen takes no events.
#pragma once

#include "hud/framework/HudLayout.h"
#include "screens/common/SavedParkFiles.h"

class GUIButtonBar;
class GUIButtonFrame;
class GUIButtonIcon;
class GUIFrameView;
class GUIMultiView;
class GUIText;
class GUIView;
struct SavedParkEntry;

constexpr int kSaveGameLayer = 15;
constexpr int kSaveChooserLayer = 16;
constexpr int kSaveGameRows = 1024;
constexpr int kSaveGameNameSize = 64;

class LoSaveGame : public HudLayout {
public:
    LoSaveGame();
    ~LoSaveGame() override;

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

    const char* GetSaveName() const { return m_szSaveName; }
    GUIButtonBar* GetNameBar() const { return m_pNameBar; }
    GUIButtonIcon* GetEditButton() const { return m_pEdit; }
    GUIButtonFrame* GetSaveButton() const { return m_pSave; }
    GUIButtonFrame* GetCancelButton() const { return m_pCancel; }
    bool IsChooserOpen() const { return m_pChooser != nullptr; }
    GUIView* GetCatcher() const { return m_pCatcher; }
    int GetRowCount() const { return m_iRowCount; }
    GUIView* GetRow(int row) const { return row >= 0 && row < kSaveGameRows ? m_apRows[row] : nullptr; }
    int GetSelection() override { return m_iSelected; }
    const char* GetLongPressName() const { return m_szPressedName; }

private:
    void OpenChooser();
    void CloseChooser();
    void FillChooser();
    void AddRow(int row, const SavedParkEntry& entry);
    void HighlightRow(int row);
    bool TakeEntryName(int position);
    void PrepareFileMenu(int position);
    int RowOf(GUIObject* object) const;
    void SetSaveName(const char* name);
    // Hands the name to the pause object, or says the list is full.
    void SaveNow();
    void ShowLimitDialog();

    GUIFrameView* m_pFrame = nullptr;
    GUIText* m_pTitle = nullptr;
    GUIText* m_pSubtitle = nullptr;
    GUIButtonBar* m_pNameBar = nullptr;
    GUIButtonIcon* m_pEdit = nullptr;
    GUIButtonFrame* m_pSave = nullptr;
    GUIButtonFrame* m_pCancel = nullptr;
    GUIView* m_pCatcher = nullptr;
    GUIFrameView* m_pChooser = nullptr;
    GUIMultiView* m_pList = nullptr;
    GUIView* m_apRows[kSaveGameRows] = {};
    GUIText* m_apRowTexts[kSaveGameRows] = {};
    int m_iRowCount = 0;
    int m_iSelected = -1;
    char m_szSaveName[kSaveGameNameSize] = {};
    char m_szPressedName[kSaveGameNameSize] = {};
    char m_szPressedDate[kSaveGameNameSize] = {};
    FileLongPress m_Press;
};
