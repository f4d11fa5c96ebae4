// The save window of the track designer's workspace: the name it is saved
// under (the editor's file to begin with), a keyboard to change it, and a
// chooser of the existing workspaces whose rows give their name, or, held,
// offer deleting or renaming the file. The editor HUD saves once the window
// has closed.
#pragma once

#include <string>
#include <vector>

#include "hud/framework/HudLayout.h"
#include "screens/common/FileSaveWindow.h"
#include "screens/common/SavedParkFiles.h"

constexpr int kEditorSaveLayer = 15;
constexpr int kEditorSaveChooserLayer = 16;

class LoEditorSave : public HudLayout {
public:
    LoEditorSave();
    ~LoEditorSave() override;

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
    const SaveWindowParts& GetParts() const { return m_Window; }
    bool IsChooserOpen() const { return m_Chooser.window != nullptr; }
    GUIView* GetCover() const { return m_Chooser.cover; }
    int GetRowCount() const { return static_cast<int>(m_Rows.size()); }
    GUIView* GetRow(int row) const;
    const char* GetPressedName() const { return m_szPressedName; }

private:
    void OpenChooser();
    void CloseChooser();
    void FillChooser();
    void HighlightRow(int row);
    // The workspace of a row: its base name, and whether it is the player's own.
    bool FileOfRow(int row, std::string* name, bool* own) const;
    int RowOf(GUIObject* object) const;
    void SetSaveName(const char* name);
    void Save();
    void Rename(const char* text);

    SaveWindowParts m_Window;
    FileChooserParts m_Chooser;
    std::vector<GUIView*> m_Rows;        // every workspace gets a row
    std::vector<GUIText*> m_RowTexts;
    char m_szSaveName[64] = {};
    char m_szPressedName[64] = {};
    bool m_bPressedOwn = false;
    FileLongPress m_Press;
};
