// The save window of the track designer's workspace: the name it is saved
// under (the editor's file to begin with), a keyboard to change it, and a
// chooser of the existing workspaces whose rows give their name, or, held,
// offer deleting or renaming the file. The editor HUD saves once the window
// has closed.
#pragma once

#include <string>
#include <vector>

#include "screens/common/FileSaveWindow.h"
#include "screens/common/SavedParkFiles.h"

constexpr int kEditorSaveLayer = 15;
constexpr int kEditorSaveChooserLayer = 16;

class LoEditorSave : public FileSaveScreen {
public:
    LoEditorSave();
    ~LoEditorSave() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnTextEntered(int type, const char* name, const char* text) override;

    GUIView* GetCover() const { return m_Chooser.cover; }
    int GetRowCount() const { return static_cast<int>(m_Rows.size()); }
    GUIView* GetRow(int row) const;

private:
    void OpenChooser() override;
    void CloseChooser() override;
    void FillChooser();
    void HighlightRow(int row);
    // The workspace of a row: its base name, and whether it is the player's own.
    bool FileOfRow(int row, std::string* name, bool* own) const;
    int RowOf(GUIObject* object) const;
    void Save();
    void Rename(const char* text);

    std::vector<GUIView*> m_Rows;        // every workspace gets a row
    std::vector<GUIText*> m_RowTexts;
    bool m_bPressedOwn = false;
};
