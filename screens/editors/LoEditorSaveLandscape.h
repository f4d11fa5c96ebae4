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
#include "screens/common/FileSaveWindow.h"
#include "screens/common/SavedParkFiles.h"

constexpr int kEditorSaveLandscapeMode = 0;
constexpr int kEditorSaveScenarioMode = 1;
constexpr int kEditorSaveNameSize = 64;
constexpr int kEditorSaveRowSlots = 14;   // the row objects that serve the pop-up list
constexpr float kEditorSaveRowHeight = 24.0f;

class LoEditorSaveLandscape : public FileSaveScreen {
public:
    explicit LoEditorSaveLandscape(int mode);
    ~LoEditorSaveLandscape() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnTextEntered(int type, const char* name, const char* text) override;
    int GetLayoutArgument() const override { return m_iMode; }

    // What the tests read.
    const char* GetTargetName() const { return m_szTarget; }
    GUIButtonBar* GetNameButton() const { return m_Window.nameBar; }
    GUIButtonIcon* GetKeyboardButton() const { return m_Window.edit; }
    GUIButtonFrame* GetSaveButton() const { return m_Window.save; }
    GUIText* GetTitle() const { return m_Window.title; }
    GUIView* GetCover() const { return m_Chooser.cover; }
    GUIMultiView* GetList() const { return m_Chooser.list; }
    bool IsPopUpOpen() const { return IsChooserOpen(); }
    int GetRowCount() const { return m_iRowCount; }
    // The row object showing a list position, or null when none does.
    GUIView* GetRowAt(int position) const;

private:
    struct RowSlot {
        GUIView* view;
        GUIText* text;
        int position;   // -1 none
    };
    void OpenChooser() override;
    void CloseChooser() override;
    void CollectRows();
    void FillRows();
    void ShowPicked();
    // The entry a list position names (its category's list walked), or null.
    const ScenarioFileEntry* EntryAt(int position) const;
    bool Lists(const ScenarioFileEntry& entry) const;
    int PositionOf(GUIObject* object) const;
    void TakeTarget(int position);
    void Save();

    int m_iMode = kEditorSaveLandscapeMode;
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
    char m_szTarget[kEditorSaveNameSize] = {};
    bool m_bTargetOwn = false;
};
