// The scenario editor's objective window (layout type 54, editor step 4):
// the objective and its target values, the climate, the park and scenario
// names, the scenario group and the details. It shows the editor record the
// editor HUD holds, and each change is one facade call whose record replaces
// it; the rows and the height follow the objective, so choosing another
// builds the content again.
#pragma once

#include "hud/FacadeRecords.h"
#include "hud/HudLayout.h"
#include "hud/HudSelectorList.h"
#include "hud/HudTemplates.h"
#include "screens/EditorSetupParts.h"

// The window's objects after the frame's parts, in the table's order.
enum EditorObjectiveSlot : int {
    kObjectiveLabel = 10,
    kObjectiveSelector = 11,
    kObjectiveRowGuests = 12,       // five rows of four: label, value box, minus, plus
    kObjectiveRowAmount = 16,
    kObjectiveRowYear = 20,
    kObjectiveRowLength = 24,
    kObjectiveRowExcitement = 28,
    kObjectiveClimateLabel = 32,
    kObjectiveClimate = 33,
    kObjectiveParkNameLabel = 34,
    kObjectiveParkName = 35,
    kObjectiveParkNameButton = 36,
    kObjectiveScenarioNameLabel = 37,
    kObjectiveScenarioName = 38,
    kObjectiveScenarioNameButton = 39,
    kObjectiveGroupLabel = 40,
    kObjectiveGroup = 41,
    kObjectiveDetailsLabel = 42,
    kObjectiveDetailsButton = 43,
    kObjectiveDetails = 44,
    kObjectiveSlotCount = 47,
};
constexpr int kObjectiveRowCount = 5;

class LoEditorObjective : public HudLayout {
public:
    LoEditorObjective();
    ~LoEditorObjective() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnTextEntered(int type, const char* name, const char* text) override;
    bool HitTest(const Vector2& point) override;
    GUIObject* GetRootObject() override { return m_apSlots[kWindowTitleBar]; }
    GUIObject* GetFrameObject() override { return m_apSlots[kWindowFrame]; }
    bool OwnsObject(GUIObject* object) override;
    void OnScreenResized() override;
    void Refresh() override { RefreshValues(); }

    // What the tests read.
    GUIObject* GetSlot(int slot) const { return slot >= 0 && slot < kObjectiveSlotCount ? m_apSlots[slot] : nullptr; }
    float GetContentHeight() const { return m_fContentHeight; }
    int GetHeldSelector() const { return m_iHeldSelector; }

private:
    void BuildContent();
    void DestroyContent();
    void RefreshValues();
    void StepRows(GUIObject* pressed);
    HudWindowParts Parts() const;

    GUIObject* m_apSlots[kObjectiveSlotCount] = {};
    int m_iLayer = 0;
    float m_fWidth = 320.0f;
    float m_fHeight = 148.0f;
    float m_fContentHeight = 0.0f;
    float m_fBaseContentHeight = 0.0f;
    EditorHold m_Hold;
    int m_iHeldSelector = -1;
    HudSelectorList m_Selector;
};
