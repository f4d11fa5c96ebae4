// The load park screen: the player's saved parks in a list, the chosen
// one's preview, saved-on date and figures, and its Load button. A press
// held on a row offers deleting or renaming the file.
#pragma once

#include "hud/facade/FacadeRecords.h"
#include "screens/common/SavedParkFiles.h"
#include "screens/common/ListScreen.h"

class GUIButtonFrame;
class GUIButtonIcon;
class GUIPreviewView;
class GUIText;
class GUIView;

constexpr int kLoadGameLayer = 15;
// The size of the row arrays. AddRow turns away any row from 1024 on.
constexpr int kLoadGameRows = 1024;

// Build makes the fixed parts and FillList the rows; ShowEntry then fills the right side for one
// row. A row number, a position in the saved list and m_iSelected are the same index, valid until
// the next FillList.
class LoLoadGame : public FileListScreen {
public:
    explicit LoLoadGame(int argument);
    ~LoLoadGame() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnTextEntered(int type, const char* name, const char* text) override;
    bool HitTest(const Vector2& point) override;
    int GetLayoutArgument() const override { return m_iArgument; }

    int GetRowCount() const { return m_iRowCount; }
    GUIView* GetRow(int row) const { return row >= 0 && row < kLoadGameRows ? m_apRows[row] : nullptr; }
    int GetSelection() override { return m_iSelected; }
    GUIText* GetNameText() const { return m_pName; }
    GUIText* GetUnavailableText() const { return m_pUnavailable; }
    GUIText* GetDateText() const { return m_pDate; }
    GUIButtonFrame* GetLoadButton() const { return m_pLoad; }
    GUIObject* GetCloseButton() const;
    GUIObject* GetLeaveButton() override { return GetCloseButton(); }
    GUIView* GetBackdrop() const { return m_pBackdrop; }
    GUIView* GetPreviewFrame() const { return m_pPreviewFrame; }
    const char* GetLongPressName() const { return m_szPressedName; }

private:
    void FillList();
    void AddRow(int row, const SavedParkEntry& entry);
    void HighlightRow(int row);
    void ShowEntry(int position);
    void PrepareFileMenu(int position);
    void BuildStatistics(const SavedParkEntry& entry);
    void DestroyStatistics();
    void ClearDetails();
    int RowOf(GUIObject* object) const;

    int m_iArgument = 0;
    GUIView* m_pBackdrop = nullptr;
    GUIFrameView* m_pListFrame = nullptr;
    GUIView* m_pPreviewFrame = nullptr;
    GUIPreviewView* m_pPreview = nullptr;
    GUIText* m_pName = nullptr;
    GUIText* m_pDate = nullptr;
    GUIText* m_pUnavailable = nullptr;
    GUIButtonIcon* m_pClose = nullptr;
    GUIText* m_pEmpty = nullptr;
    // This frame, its list, its figure texts and the Load button are replaced at each selection,
    // unlike the other parts.
    GUIFrameView* m_pStatsFrame = nullptr;
    GUIButtonFrame* m_pLoad = nullptr;
    // Only slots below m_iRowCount are in use, and one of those may still be null.
    GUIView* m_apRows[kLoadGameRows] = {};
    GUIText* m_apRowTexts[kLoadGameRows] = {};
    int m_iRowCount = 0;
    // -1 means that no park is chosen, which keeps Load off.
    int m_iSelected = -1;
    float m_fRowWidth = 0.0f;
    // The file that Load acts on, copied by ShowEntry. The buffer has the size of the record's own
    // field, so no name is cut short.
    char m_szFileName[sizeof SavedParkEntry::fileName] = {};
    int m_iLocation = 0;
    // The file that rename and delete act on, set when a row has been held long enough.
    char m_szPressedName[64] = {};
    char m_szPressedDate[64] = {};
};
