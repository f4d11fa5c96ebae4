// The finance window: six tab pages over one finance record of the game:
// the monthly accounts with the loan, three money graphs, the marketing
// campaigns and the research funding. Every change is one facade call that
// returns the record refilled; a campaign is set up in its own screen
// (LoFinanceCampaign), which the marketing page opens.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudTemplates.h"
#include "screens/info/GraphLabels.h"
#include "screens/info/ParkWindowParts.h"
#include "screens/common/FramedWindow.h"

class GUIButtonBar;
class GUIButtonIcon;
class GUIMultiView;
class GUIText;
class GUIView;

constexpr int kFinanceTabCount = 6;
constexpr int kFinancePageSlots = 81;
constexpr int kFinanceCategoryRows = 14;
constexpr int kFinanceResearchCategories = 7;

enum FinanceTab : int32_t {
    kFinanceTabSummary = 0,
    kFinanceTabCashGraph = 1,
    kFinanceTabValueGraph = 2,
    kFinanceTabProfitGraph = 3,
    kFinanceTabMarketing = 4,
    kFinanceTabResearch = 5,
};

class LoFinance : public FramedWindow {
public:
    LoFinance();
    ~LoFinance() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void Refresh() override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnScrollWheel(float dx, float dy) override;
    // The window is fitted to the new screen; a graph takes the new GUI
    // scale at once (its margins are pixels), paused or not.
    void OnScreenResized() override;
    GUIObject* GetFocusObject() override;
    bool OwnsObject(GUIObject* object) override;
    void SetTab(int tab, int a, int b) override;
    int GetTabIndex() override { return m_iTab; }

    // What the tests read.
    GUIObject* GetTabButton(int tab) const { return tab >= 0 && tab < kFinanceTabCount ? m_apTabs[tab] : nullptr; }
    float GetPageHeight() const { return m_fPageHeight; }
    int GetPageObjectCount() const { return m_Page.count; }
    int GetBuildCount() const { return m_iBuilds; }
    GUIMultiView* GetMonthList() const { return m_pMonthList; }
    int GetMonthColumnCount() const { return m_iColumns; }
    GUIText* GetCell(int column, int row) const;       // row 0-13 a category, 14 the total, 15 the month
    GUIText* GetRowLabel(int row) const { return row >= 0 && row < kFinanceCategoryRows ? m_apRowLabels[row] : nullptr; }
    GUIText* GetValueText(const char* which) const;    // "loan", "interest", "cash", "park", "company", "food", "graph", "cost"
    GUIButtonIcon* GetRepayButton() const { return m_pRepay; }
    GUIButtonIcon* GetBorrowButton() const { return m_pBorrow; }
    GUIObject* GetGraph() const { return m_pGraph; }
    const GraphLabels& GetGraphLabels() const { return m_Labels; }
    int GetCampaignRowCount() const { return m_iCampaignRows; }
    GUIText* GetCampaignRow(int row) const { return row >= 0 && row < m_iCampaignRows ? m_apCampaignRows[row] : nullptr; }
    GUIObject* GetStartButton(int type) const;
    GUIButtonBar* GetFundingButton() const { return m_pFunding; }
    GUIButtonIcon* GetResearchButton(int category) const; // category 1-7; null when not shown
    int GetResearchRowCount() const;
    bool IsRebuildPending() const { return m_bRebuildPending; }
    const FinanceRecord* GetRecord() const { return m_pRecord; }

private:
    void BuildTabs();
    void UpdateTabButtons();
    void RebuildPage();
    void DestroyPage();
    void BuildPage();
    void UpdatePageValues();
    void FinishPage(float height);
    GUIObject* Keep(GUIObject* object) { return m_Page.Keep(object); }
    void SetTitle(const char* key);

    // The summary page.
    void BuildSummary();
    void UpdateSummary();
    void BuildMonthColumns();
    void DestroyMonthColumns();
    void SummaryEvent(GUIObject* object, int eventType);
    void ShowRefusal();
    // The graph pages.
    void BuildGraph();
    void UpdateGraphValue();
    // The marketing page.
    void BuildMarketing();
    void MarketingEvent(GUIObject* object, int eventType);
    int StartButtonType(GUIObject* object) const;
    // The research page.
    void BuildResearch();
    void UpdateResearch();
    void ResearchEvent(GUIObject* object, int eventType);
    void OpenFundingSelector(int mode);
    int ResearchCategoryOf(GUIObject* object) const;

    GUIObject* m_apTabs[kFinanceTabCount] = {};
    GameIcon m_aTabIcons[kFinanceTabCount] = {};
    PageObjects<kFinancePageSlots> m_Page;
    int m_iLayer = 0;
    int m_iTab = kFinanceTabSummary;
    float m_fPageHeight = 0.0f;
    int m_iBuilds = 0;
    bool m_bRebuildPending = false;
    FinanceRecord* m_pRecord = nullptr;
    int m_iCampaignType = -1;
    bool m_bButtonHeld = false;
    GUIObject* m_pHeldSelector = nullptr;       // pressed in pointer mode; null none

    // Summary page objects (in the page slots).
    GUIMultiView* m_pMonthList = nullptr;
    GUIView* m_pScrollTarget = nullptr;
    GUIView* m_pColumnHolder = nullptr;
    GUIText* m_apRowLabels[kFinanceCategoryRows] = {};
    GUIText* m_apCells[12][kFinanceCategoryRows + 2] = {};
    GUIView* m_apColumns[12] = {};
    int m_iColumns = 0;
    int m_iMonthsAtBuild = 0;
    bool m_bScrollOnBuild = false;
    bool m_bScrollAfterMonth = false;
    GUIText* m_pLoan = nullptr;
    GUIText* m_pInterest = nullptr;
    GUIButtonIcon* m_pRepay = nullptr;
    GUIButtonIcon* m_pBorrow = nullptr;
    GUIText* m_pCash = nullptr;
    GUIText* m_pParkValue = nullptr;
    GUIText* m_pCompanyValue = nullptr;
    GUIText* m_pFood = nullptr;
    // Graph page objects.
    GUIText* m_pGraphValue = nullptr;
    GUIObject* m_pGraph = nullptr;
    GraphLabels m_Labels;
    // Marketing page objects.
    GUIText* m_apCampaignRows[kCampaignCount] = {};
    int m_iCampaignRows = 0;
    GUIObject* m_apStart[kCampaignCount] = {};
    // Research page objects.
    GUIButtonBar* m_pFunding = nullptr;
    GUIText* m_pCost = nullptr;
    GUIButtonIcon* m_apResearch[kFinanceResearchCategories] = {};
    uint8_t m_uAvailableAtBuild = 0;
};
