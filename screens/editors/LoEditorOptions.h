// The scenario editor's options window (layout type 53, editor step 3):
// three tab pages of the scenario's money, guest and park options. It shows
// the editor record the editor HUD holds, and each change is one facade call
// whose record replaces it; a page is built whole on a tab change and when
// the no-money box changes (its rows come or go), else refreshed in place.
#pragma once

#include "hud/facade/FacadeRecords.h"
#include "screens/editors/EditorSetupWindow.h"

constexpr int kEditorOptionsTabs = 3;

// The window's objects after the frame's parts, as its table numbers them.
enum EditorOptionsSlot : int {
    kOptionsTab0 = 10,
    kOptionsPageFirst = 14,
    kOptionsNoMoney = 14,             // each check box is followed by its label
    kOptionsRowCash = 16,             // value rows of four: label, value box, minus, plus
    kOptionsRowLoan = 20,
    kOptionsRowMaximumLoan = 24,
    kOptionsRowInterest = 28,
    kOptionsForbidMarketing = 32,
    kOptionsRowGuestCash = 34,
    kOptionsRowHappiness = 38,
    kOptionsRowHunger = 42,
    kOptionsRowThirst = 46,
    kOptionsLessIntense = 50,
    kOptionsMoreIntense = 52,
    kOptionsRowLandPrice = 54,
    kOptionsRowRightsPrice = 58,
    kOptionsCharges = 62,
    kOptionsRowEntryPrice = 63,
    kOptionsForbidTrees = 67,
    kOptionsForbidLandscape = 69,
    kOptionsForbidTall = 71,
    kOptionsHarderRating = 73,
    kOptionsHarderGuests = 75,
    kOptionsSlotCount = 77,
};

class LoEditorOptions : public EditorSetupWindow {
public:
    LoEditorOptions();
    ~LoEditorOptions() override;

    void DestroyObjects() override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void Refresh() override { RefreshTab(); }
    int GetTabIndex() override { return m_iTab; }

    // What the tests read.
    float GetPageHeight() const { return m_fPageHeight; }
    // The content height the page asked for: the page height and its margin.
    float GetContentHeight() const { return m_fContentHeight; }

protected:
    void StepRows(GUIObject* pressed) override;

private:
    void BuildFrame();
    void BuildTab();
    void BuildFinancial();
    void BuildGuests();
    void BuildPark();
    void UpdateTabButtons();
    void DestroyTab();
    void RefreshTab();
    void ResizeToPage(float contentHeight);
    void TabEvent(GUIObject* object, int eventType);
    GUIObject* AddCheckBox(int slot, const char* name, const char* key, float y);
    void AddRow(int slot, float x, float y, float width);

    GUIObject* m_apSlots[kOptionsSlotCount] = {};
    GameIcon m_aTabIcons[kEditorOptionsTabs] = {};
    int m_iTab = 0;
    float m_fContentWidth = 320.0f;
    float m_fPageHeight = 0.0f;
    float m_fContentHeight = 0.0f;
};
