// The editor's file picker: four tabs of landscapes, saved parks,
// scenarios and saved parks to turn into scenarios, each file's preview,
// description or figures, and the button that asks the editor HUD to load
// (or convert) the chosen file. A press held on a row of the player's own
// files offers deleting or renaming it. The workspace picker is the same
// screen with one list and no working tabs.
#pragma once

#include <string>
#include <vector>

#include "screens/common/SavedParkFiles.h"
#include "screens/common/ListScreen.h"

class GUIButtonBar;
class GUIButtonFrame;
class GUIPreviewView;
class GUIText;
class GUIView;
struct ParkFileInfo;

constexpr int kEditorLoadLayer = 15;
constexpr int kEditorLoadCaptionLayer = 17;
constexpr int kEditorLoadTabs = 4;

class LoEditorLoadLandscape : public FileListScreen {
public:
    LoEditorLoadLandscape();
    ~LoEditorLoadLandscape() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnTextEntered(int type, const char* name, const char* text) override;

    int GetTab() const { return m_iTab; }
    int GetRowCount() const { return m_iRowCount; }
    GUIView* GetRow(int row) const;
    const char* GetRowText(int row) const;   // "" past the rows
    int GetSelection() override { return m_iSelected; }
    GUIButtonBar* GetTabButton(int tab) const { return tab >= 0 && tab < kEditorLoadTabs ? m_apTabs[tab] : nullptr; }
    GUIButtonFrame* GetLoadButton() const { return m_pLoad; }
    GUIText* GetCaption() const { return m_pCaption; }
    GUIText* GetDateText() const { return m_pDate; }
    GUIText* GetUnavailableText() const { return m_pUnavailable; }
    GUIText* GetEmptyText() const { return m_pEmpty; }
    GUIPreviewView* GetPreview() const { return m_pPreview; }
    GUIFrameView* GetPanel() const { return m_pPanelFrame; }
    GUIText* GetDescription() const { return m_pDescription; }
    const char* GetPressedName() const { return m_Target.baseName.c_str(); }
    // True when the panel says the file holds no figures.
    bool ShowsNoStatistics() const { return m_pNoStatistics != nullptr; }

protected:
    // The one-list workspace picker when workspace is set.
    explicit LoEditorLoadLandscape(bool workspace);

private:
    // One entry of the current list, as the screen reads it: what it shows
    // and the file it names.
    struct PickedFile {
        std::string display;        // the row's and the confirmation's name
        std::string fileName;       // the path the load is asked for
        std::string baseName;       // what delete and rename act on
        std::string caption;        // shown when the file has no preview
        std::string description;    // scenarios and landscapes
        std::string savedOn;        // "" when the entry carries no save date
        int folder = 0;
        bool ownFile = false;       // the player's own, so it may be deleted and renamed
        const ParkFileInfo* info = nullptr;
        const SavedParkEntry* park = nullptr;
    };
    bool ListsSavedParks() const { return !m_bWorkspace && (m_iTab == 1 || m_iTab == 3); }
    bool HoldsOpenMenu() const { return m_bWorkspace || m_iTab != 2; }
    bool EntryAt(int position, PickedFile* out) const;
    const char* ClassName() const { return m_bWorkspace ? "LoEditorLoad" : "LoEditorLoadLandscape"; }
    const char* Element(const char* suffix) const;

    void BuildList();
    void ResetTexts();
    void ClearDetails();
    void SelectRow(int row);
    void HighlightRow(int row);
    void BuildPanel(const PickedFile& file);
    void DestroyPanel();
    void TakeTarget(int position);
    void AskToLoad();
    void LoadConfirmed();
    void DeleteConfirmed();
    void Rename(const char* text);
    int RowOf(GUIObject* object) const;
    int TabOf(GUIObject* object) const;

    bool m_bWorkspace = false;
    GUIFrameView* m_pBody = nullptr;
    GUIFrameView* m_pListFrame = nullptr;
    GUIView* m_pCaptionStrip = nullptr;
    GUIText* m_pCaption = nullptr;
    GUIText* m_pDate = nullptr;
    GUIText* m_pUnavailable = nullptr;
    GUIFrameView* m_pPreviewFrame = nullptr;
    GUIPreviewView* m_pPreview = nullptr;
    GUIButtonFrame* m_pLoad = nullptr;
    GUIButtonBar* m_apTabs[kEditorLoadTabs] = {};
    GUIFrameView* m_pPanelFrame = nullptr;
    GUIText* m_pDescription = nullptr;
    GUIText* m_pNoStatistics = nullptr;
    GUIText* m_pEmpty = nullptr;
    // Every entry gets a row: no list stops short of its last file.
    std::vector<GUIView*> m_Rows;
    std::vector<GUIText*> m_RowTexts;
    float m_fRowWidth = 0.0f;
    float m_fPreviewSide = 0.0f;
    int m_iRowCount = 0;
    int m_iSelected = -1;
    int m_iTab = 0;
    PickedFile m_Selection;
    PickedFile m_Target;     // the held row's file, for delete and rename
};
