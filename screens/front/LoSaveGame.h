// The save park screen: the name the running park is saved under (the park's
// file name to begin with), a keyboard to change it, Save and Cancel. The
// name bar opens a chooser of the saved parks: a row picked gives its name
// (to save over it), a press held on a row offers deleting or renaming it.
// The pause object does the save itself; while the saving badge is up the
// screen takes no events.
#pragma once

#include "screens/common/FileSaveWindow.h"
#include "screens/common/SavedParkFiles.h"

struct SavedParkEntry;

constexpr int kSaveGameLayer = 15;
constexpr int kSaveChooserLayer = 16;
constexpr int kSaveGameRows = 1024;
constexpr int kSaveGameNameSize = 64;

class LoSaveGame : public FileSaveScreen {
public:
    LoSaveGame();
    ~LoSaveGame() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnTextEntered(int type, const char* name, const char* text) override;

    GUIButtonBar* GetNameBar() const { return m_Window.nameBar; }
    GUIButtonIcon* GetEditButton() const { return m_Window.edit; }
    GUIButtonFrame* GetSaveButton() const { return m_Window.save; }
    GUIButtonFrame* GetCancelButton() const { return m_Window.cancel; }
    GUIView* GetCatcher() const { return m_Chooser.cover; }
    int GetRowCount() const { return m_iRowCount; }
    GUIView* GetRow(int row) const { return row >= 0 && row < kSaveGameRows ? m_apRows[row] : nullptr; }
    int GetSelection() override { return m_iSelected; }
    const char* GetLongPressName() const { return m_szPressedName; }

private:
    void OpenChooser() override;
    void CloseChooser() override;
    bool HasFilesToChoose() const override;
    void FillChooser();
    void AddRow(int row, const SavedParkEntry& entry);
    void HighlightRow(int row);
    bool TakeEntryName(int position);
    void PrepareFileMenu(int position);
    int RowOf(GUIObject* object) const;
    // Hands the name to the pause object, or says the list is full.
    void SaveNow();
    void ShowLimitDialog();

    GUIView* m_apRows[kSaveGameRows] = {};
    GUIText* m_apRowTexts[kSaveGameRows] = {};
    int m_iRowCount = 0;
    int m_iSelected = -1;
    char m_szPressedDate[kSaveGameNameSize] = {};
};
