// The scenario editor's objective window (layout type 54, editor step 4):
// the objective and its target values, the climate, the park and scenario
// names, the scenario group and the details. It shows the editor record the
// editor HUD holds, and each change is one facade call whose record replaces
// it; the rows and the height follow the objective, so choosing another
// builds the content again.
#pragma once

#include "hud/facade/FacadeRecords.h"
#include "screens/editors/EditorSetupWindow.h"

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

class LoEditorObjective : public EditorSetupWindow {
public:
    LoEditorObjective();
    ~LoEditorObjective() override;

    void Build() override;
    void DestroyObjects() override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnTextEntered(int type, const char* name, const char* text) override;
    void Refresh() override { RefreshValues(); }

    // What the tests read.
    float GetContentHeight() const { return m_fContentHeight; }

protected:
    void StepRows(GUIObject* pressed) override;

private:
    void BuildContent();
    void DestroyContent();
    void RefreshValues();

    GUIObject* m_apSlots[kObjectiveSlotCount] = {};
    float m_fContentHeight = 0.0f;
    float m_fBaseContentHeight = 0.0f;
};
