// The export screen: the player's saved parks, scenarios or ride designs on
// three tabs, the chosen file's preview and figures, and an export button
// that, after a question, hands the file to the desktop's mail with the
// document type of its kind.
#pragma once

#include <string>
#include <vector>
#include "hud/facade/FacadeRecords.h"
#include "screens/common/ListScreen.h"
#include "screens/common/PooledFileRows.h"

class GUIButtonBar;
class GUIButtonFrame;
class GUIButtonIcon;
class GUIPreviewView;
class GUISimpleMiniView;
class GUIText;
class GUIView;

constexpr int kExportFileLayer = 15;
constexpr int kExportTabs = 3;

enum ExportTab : int { kExportSavedParks = 0, kExportScenarios = 1, kExportDesigns = 2 };

// The document type a file of a tab is sent as; the shared type for any other.
const char* ExportDocumentType(int tab);

class LoExportFile : public ListScreen {
public:
    LoExportFile();
    ~LoExportFile() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;

    void SwitchTab(int tab);
    void RefreshHeader();
    void BuildList();
    void SelectRow(int row);

    int GetTab() const { return m_iTab; }
    int GetRowCount() const { return static_cast<int>(m_Rows.size()); }
    std::string GetRowText(int row) const;
    GUIView* GetRow(int row) const;              // null for a row out of sight
    int GetSelection() override { return m_iSelected; }
    const char* GetExportFileName() const { return m_szExportName; }
    const char* GetDisplayName() const { return m_szDisplayName; }
    GUIText* GetTitleText() const { return m_pTitle; }
    GUIText* GetDateText() const { return m_pDate; }
    GUIText* GetUnavailableText() const { return m_pUnavailable; }
    GUIText* GetEmptyText() const { return m_pEmpty; }
    GUIButtonFrame* GetExportButton() const { return m_pExport; }
    GUIButtonBar* GetTabButton(int tab) const { return tab >= 0 && tab < kExportTabs ? m_apTabs[tab] : nullptr; }
    GUIObject* GetBackButton() const;
    GUIObject* GetLeaveButton() override { return GetBackButton(); }
    GUIObject* GetPreviewFrame() const;
    bool ArePreviewsOpen() const { return m_bPreviewsOpen; }
    // The value texts of the info panel, top to bottom.
    std::vector<std::string> GetInfoValues() const;
    // True when an info value shows in the warning colour.
    bool IsInfoValueWarned(int index) const;

private:
    struct Row {
        int position;         // in the source list
        int wholePosition;    // scenarios: in the game's whole scenario list
        std::string text;
    };

    void FillRows();
    void AddRow(int position, int wholePosition, const char* text);
    void PlaceRows(bool force);
    void ShowSavedPark(int position);
    void ShowScenario(int position);
    void ShowRideDesign(int index);
    void ClearPreviews();
    void ReleaseDesignPreviews();
    void ShapePreviewFrame();
    GUIObject* BuildInfoPanel();
    void DestroyInfoPanel();
    void AddInfoRow(const char* key, const char* value, bool warned);
    void AskToExport();
    void Export();
    int RowOf(GUIObject* object) const;

    int m_iTab = kExportSavedParks;
    std::vector<Row> m_Rows;
    // Only the rows in sight have a row object, moved and renamed as the list
    // scrolls, so that any number of files is listed.
    PooledFileRows m_Pool{PooledRowLook{}};
    int m_iFirstPlaced = -1;
    int m_iSelectedRow = -1;
    int m_iSelected = -1;
    char m_szExportName[sizeof SavedParkEntry::fileName] = {};
    char m_szDisplayName[64] = {};
    bool m_bPreviewsOpen = false;
    GUIButtonIcon* m_pBack = nullptr;
    GUIButtonBar* m_apTabs[kExportTabs] = {};
    GUIFrameView* m_pListFrame = nullptr;
    GUIText* m_pEmpty = nullptr;
    GUIView* m_pPreviewFrame = nullptr;
    GUIPreviewView* m_pPreview = nullptr;
    GUISimpleMiniView* m_pDesignView = nullptr;
    GUIView* m_pStrip = nullptr;
    GUIText* m_pTitle = nullptr;
    GUIText* m_pDate = nullptr;
    GUIText* m_pUnavailable = nullptr;
    GUIFrameView* m_pInfoFrame = nullptr;
    GUIMultiView* m_pInfo = nullptr;
    GUIButtonFrame* m_pExport = nullptr;
    std::vector<GUIText*> m_InfoValues;           // children of the info list
    std::vector<bool> m_InfoWarned;
    float m_fInfoY = 0.0f;
    float m_fInfoWidth = 0.0f;
    float m_fPreviewSize = 0.0f;                  // d
    float m_fListWidth = 0.0f;
    float m_fListHeight = 0.0f;
};
