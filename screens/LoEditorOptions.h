// The scenario editor's options window (layout type 53, editor step 3):
// three tab pages of the scenario's money, guest and park options. It shows
// the editor record the editor HUD holds, and each change is one facade call
// whose record replaces it; a page is built whole on a tab change and when
// the no-money box changes (its rows come or go), else refreshed in place.
#pragma once

#include "hud/FacadeRecords.h"
#include "hud/HudLayout.h"
#include "hud/HudSelectorList.h"
#include "hud/HudTemplates.h"
#include "screens/EditorSetupParts.h"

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

class LoEditorOptions : public HudLayout {
public:
    LoEditorOptions();
    ~LoEditorOptions() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    bool HitTest(const Vector2& point) override;
    GUIObject* GetRootObject() override { return m_apSlots[kWindowTitleBar]; }
    GUIObject* GetFrameObject() override { return m_apSlots[kWindowFrame]; }
    bool OwnsObject(GUIObject* object) override;
    void OnScreenResized() override;
    void Refresh() override { RefreshTab(); }
    int GetTabIndex() override { return m_iTab; }

    // What the tests read.
    GUIObject* GetSlot(int slot) const { return slot >= 0 && slot < kOptionsSlotCount ? m_apSlots[slot] : nullptr; }
    float GetPageHeight() const { return m_fPageHeight; }
    // The content height the page asked for: the page height and its margin.
    float GetContentHeight() const { return m_fContentHeight; }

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
    void StepRows(GUIObject* pressed);
    GUIObject* AddCheckBox(int slot, const char* name, const char* key, float y);
    void AddRow(int slot, float x, float y, float width);
    HudWindowParts Parts() const;

    GUIObject* m_apSlots[kOptionsSlotCount] = {};
    GameIcon m_aTabIcons[kEditorOptionsTabs] = {};
    int m_iLayer = 0;
    int m_iTab = 0;
    float m_fContentWidth = 320.0f;
    float m_fPageHeight = 0.0f;
    float m_fContentHeight = 0.0f;
    EditorHold m_Hold;
    int m_iHeldSelector = -1;
    HudSelectorList m_Selector;
};
