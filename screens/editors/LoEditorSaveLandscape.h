// The editor's save window for the park being edited: as a landscape (from
// the editor's pause menu) or as the finished scenario (the editor's last
// step). It shows the name the file will be saved under, a keyboard to type
// another, and a pop-up list of the files of the same kind whose names can
// be taken (and, for the player's own files, deleted or renamed with a
// long press). Save hands the name to the editor HUD, which writes the file
// once this window has closed; the writer replaces an existing file only
// after a good write.
#pragma once

#include <cstdint>
#include <vector>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudLayout.h"
#include "screens/common/SavedParkFiles.h"

class GUIButtonBar;
class GUIButtonFrame;
class GUIButtonIcon;
class GUIFrameView;
class GUIMultiView;
class GUIText;
class GUIView;

constexpr int kEditorSaveLandscapeMode = 0;
constexpr int kEditorSaveScenarioMode = 1;
constexpr int kEditorSaveNameSize = 64;
constexpr int kEditorSaveRowSlots = 14;   // the row objects that serve the pop-up list
constexpr float kEditorSaveRowHeight = 24.0f;

class LoEditorSaveLandscape : public HudLayout {
public:
    explicit LoEditorSaveLandscape(int mode);
    ~LoEditorSaveLandscape() override;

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
    int GetLayoutArgument() const override { return m_iMode; }
    void OnScreenResized() override;

    // What the tests read.
    const char* GetSaveName() const { return m_szName; }
    const char* GetTargetName() const { return m_szTarget; }
    GUIButtonBar* GetNameButton() const { return m_pNameButton; }
    GUIButtonIcon* GetKeyboardButton() const { return m_pKeyboard; }
    GUIButtonFrame* GetSaveButton() const { return m_pSave; }
    GUIText* GetTitle() const { return m_pTitle; }
    GUIView* GetCover() const { return m_pCover; }
    GUIMultiView* GetList() const { return m_pList; }
    bool IsPopUpOpen() const { return m_pPopUp != nullptr; }
    int GetRowCount() const { return m_iRowCount; }
    // The row object showing a list position, or null when none does.
    GUIView* GetRowAt(int position) const;

private:
    struct RowSlot {
        GUIView* view;
        GUIText* text;
        int position;   // -1 none
    };
    void OpenPopUp();
    void ClosePopUp();
    void CollectRows();
    void FillRows();
    void ShowPicked();
    // The entry a list position names (its category's list walked), or null.
    const ScenarioFileEntry* EntryAt(int position) const;
    bool Lists(const ScenarioFileEntry& entry) const;
    int PositionOf(GUIObject* object) const;
    void SetName(const char* name);
    void TakeTarget(int position);
    void Save();

    int m_iMode = kEditorSaveLandscapeMode;
    GUIFrameView* m_pWindow = nullptr;
    GUIText* m_pTitle = nullptr;
    GUIText* m_pLabel = nullptr;
    GUIButtonBar* m_pNameButton = nullptr;
    GUIButtonIcon* m_pKeyboard = nullptr;
    GUIButtonFrame* m_pSave = nullptr;
    GUIView* m_pCover = nullptr;
    GUIFrameView* m_pPopUp = nullptr;
    GUIMultiView* m_pList = nullptr;
    RowSlot m_aRows[kEditorSaveRowSlots] = {};
    // Every entry listed: its place in its category's list, and the category.
    struct Row {
        int position;
        int category;
    };
    std::vector<Row> m_aRowTable;
    int m_iRowCount = 0;
    int m_iFirstVisible = 0;
    int m_iPicked = -1;
    char m_szName[kEditorSaveNameSize] = {};
    char m_szTarget[kEditorSaveNameSize] = {};
    bool m_bTargetOwn = false;
    FileLongPress m_Press;
};
