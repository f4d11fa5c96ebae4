// The marketing campaign screen: one campaign's set-up (its ride or item
// where it needs one, the weeks it runs and what that costs) and its start.
// The finance window's marketing page opens it; it closes after a start,
// successful or not, and with the finance window.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/FramedWindow.h"

class GUIButtonBar;
class GUIButtonFrame;
class GUIButtonIcon;
class GUIText;

class LoFinanceCampaign : public FramedWindow {
public:
    explicit LoFinanceCampaign(int campaignType);
    ~LoFinanceCampaign() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void Refresh() override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    bool OwnsObject(GUIObject* object) override;
    int GetTabIndex() override { return m_iType; }   // the campaign type it sets up

    // What the tests read.
    GUIButtonBar* GetChoiceButton() const { return m_pChoice; }
    GUIButtonIcon* GetDecreaseButton() const { return m_pDecrease; }
    GUIButtonIcon* GetIncreaseButton() const { return m_pIncrease; }
    GUIButtonFrame* GetStartButton() const { return m_pStart; }
    GUIText* GetWeeksText() const { return m_pWeeks; }
    GUIText* GetWeeklyCostText() const { return m_apCostRows[1]; }
    GUIText* GetTotalCostText() const { return m_apTotalRows[1]; }
    float GetPageHeight() const { return m_fPageHeight; }
    const CampaignRecord* GetRecord() const { return m_pRecord; }

private:
    void UpdateValues();
    void OpenChoiceSelector(int mode);
    void SetWeeks(int weeks);
    void SelectorChoice(GUIObject* object);
    void SelectorName(char* buffer, size_t capacity) const;

    GUIText* m_pChoiceLabel = nullptr;
    GUIButtonBar* m_pChoice = nullptr;
    GUIText* m_pLengthLabel = nullptr;
    GUIText* m_pWeeks = nullptr;
    GUIObject* m_pWeeksBack = nullptr;
    GUIButtonIcon* m_pDecrease = nullptr;
    GUIButtonIcon* m_pIncrease = nullptr;
    GUIText* m_apCostRows[2] = {};
    GUIText* m_apTotalRows[2] = {};
    GUIButtonFrame* m_pStart = nullptr;
    int m_iLayer = 0;
    int m_iType = 0;
    float m_fPageHeight = 0.0f;
    CampaignRecord* m_pRecord = nullptr;
    GUIObject* m_pHeldSelector = nullptr;
};
