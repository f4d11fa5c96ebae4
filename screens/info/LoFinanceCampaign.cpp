// The marketing campaign screen.
#include "screens/info/LoFinanceCampaign.h"

#include <algorithm>
#include <cstdio>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudSelectorList.h"
#include "screens/common/ScreenParts.h"
#include "screens/common/ToolLinks.h"
#include "screens/common/ToolWidgets.h"
#include "screens/info/ParkWindowParts.h"

namespace {
// Runs a small window around one campaign record held by the game manager. The constructor opens
// the record and builds the widgets from it; the destructor closes it. A player's change goes out
// as a game manager call whose returned record replaces m_pRecord, and UpdateValues then writes
// the texts from that, so prices are not worked out here. The ride or item is picked in a separate
// text selector, whose rows come back through OnGUIEvent and are recognised by a name built from
// the owner data.
constexpr float kWidth = 260.0f;
constexpr float kHeight = 162.0f;
constexpr int kWeeksSetting = 1;                  // the facade's value kind of the weeks
constexpr int kChoiceFlag = 0;
constexpr const char* kSelectorFormat = "FinanceCampaignType%llX";
constexpr ScreenRgba kLight{0.95f, 0.9f, 0.85f, 1.0f};

void Labelled(char* buffer, size_t capacity, const char* key)
{
    // The capacity bounds the write, so a long translation is cut short and still ends in a null.
    std::snprintf(buffer, capacity, "%s:", HudText(key));
}

// Campaigns that promote a ride choose a ride; the food one an item.
bool ChoosesRide(int type)
{
    // This picks only the wording of the label. Whether there is a choice row at all is decided by
    // the record's hasTarget.
    return type == kCampaignRideVouchers || type == kCampaignRideAdvertising;
}
} // namespace

LoFinanceCampaign::LoFinanceCampaign(int campaignType) : m_iType(campaignType)
{
    BeginInfoWindow(*this);
    // The record must be fetched before Build, which takes the title and the layout from it.
    // Without a game manager it stays null, and the window gets an empty title and no choice row.
    if (g_pGameManager != nullptr)
        m_pRecord = g_pGameManager->OpenCampaign(campaignType);
    Build();
    PlaceNewInfoWindow(*this, m_Parts, false);
}

LoFinanceCampaign::~LoFinanceCampaign()
{
    if (g_pGameManager != nullptr)
        g_pGameManager->CloseCampaignRecord();
    DestroyObjects();
}

void LoFinanceCampaign::Build()
{
    // After this return, or the one for a missing frame, the widget pointers stay null, so
    // UpdateValues tests the texts before it writes them.
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    m_iLayer = RegisterAsWindow();
    if (style.CreateWindowFrame(m_Parts, m_iLayer, kPlaceAtTouch, false, false, true, false, kWidth, kHeight) ==
        nullptr)
        return;
    style.FitTitleText(m_pRecord != nullptr ? m_pRecord->name : "", m_Parts.Get(kWindowTitleText), kWidth);
    GUIObject* content = m_Parts.Get(kWindowContent);
    const float W = kWidth;
    char text[128];
    // y is the top of the length row, negative because positions run down from the top of the
    // content. A choice row moves it from -2 to -20 and adds the same 18 to the page height, 74 to
    // 92. The rows below are placed from y, so they move along.
    float y = -2.0f;
    m_fPageHeight = 74.0f;
    if (m_pRecord != nullptr && m_pRecord->hasTarget != 0) {
        // The choice button gets 248 / 1.8, about 137.8 units, which leaves the label 260 - 12 -
        // 137.8 - 4, about 106.2.
        const float L = (W - 12.0f) / 1.8f;
        m_pChoiceLabel = SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f, -10.0f, 0.8f, kLight,
                                         kTextLeft, kTextVertCenter);
        if (m_pChoiceLabel != nullptr) {
            m_pChoiceLabel->SetMaxWidth(W - 12.0f - L - 4.0f, true);
            Labelled(text, sizeof text, ChoosesRide(m_iType) ? "HUD_FINANCE_RIDE" : "HUD_FINANCE_TYPE");
            m_pChoiceLabel->SetText(text);
        }
        style.SetSelectorButtonStyle();
        style.SetBarButtonSize(L, 16.0f);
        m_pChoice = style.CreateBarButton(SpawnScreenObject(kGUITypeButtonBar, m_iLayer), content, kAnchorRight,
                                          kAnchorTop, "", "FinanceCampaignChoice", true, -L / 2.0f - 4.0f, -10.0f);
        y = -20.0f;
        m_fPageHeight = 92.0f;
    }
    // E is the width of the weeks field: 246 / 3 = 82. The field sits at x 197, the less button at
    // 148 and the more button at 260 - 14 = 246, so each button is 49 from the field.
    const float E = (W - 14.0f) / 3.0f;
    m_pLengthLabel = SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f, y - 10.0f, 0.8f, kLight,
                                     kTextLeft, kTextVertCenter);
    if (m_pLengthLabel != nullptr) {
        m_pLengthLabel->SetMaxWidth(W - 10.0f - 6.0f - E - 32.0f, true);
        Labelled(text, sizeof text, "HUD_FINANCE_LENGTH_OF_TIME");
        m_pLengthLabel->SetText(text);
    }
    // The template object keeps its settings from call to call. Without this reset the selector
    // style of the choice row would still be set when the stepper buttons are made.
    style.Reset();
    SetStepperImages(style, true);
    m_pIncrease = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content, kAnchorRight,
                                         kAnchorTop, "FinanceCampaignMore", -14.0f, y - 10.0f);
    m_pWeeksBack = SpawnScreenView(m_iLayer, content, kAnchorLeft, kAnchorTop, W - 10.0f - 12.0f - E / 2.0f,
                                   y - 10.0f, E, 18.0f, ScreenRgba{0.35f, 0.3f, 0.25f, 0.5f}, false);
    m_pWeeks = SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, W - 10.0f - 12.0f - E / 2.0f, y - 10.0f,
                               0.7f, kFigureOnBody, kTextHorzCenter, kTextVertCenter);
    if (m_pWeeks != nullptr)
        m_pWeeks->SetMaxWidth(E, true);
    SetStepperImages(style, false);
    m_pDecrease = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content, kAnchorLeft,
                                         kAnchorTop, "FinanceCampaignLess", W - 10.0f - 20.0f - E, y - 10.0f);
    Labelled(text, sizeof text, "HUD_FINANCE_COST_PER_WEEK");
    // Each of these calls fills a pair of texts; the one at index 1 is the figure that
    // UpdateValues rewrites.
    style.CreateLabelWithValue(m_apCostRows, m_iLayer, content, text, 4.0f, y - 30.0f, W - 8.0f, 0.65f);
    Labelled(text, sizeof text, "HUD_FINANCE_TOTAL_COST");
    style.CreateLabelWithValue(m_apTotalRows, m_iLayer, content, text, 4.0f, y - 42.0f, W - 8.0f, 0.65f);
    // The start button: the build button's colours on the plain text-button frames.
    style.Reset();
    style.SetBuildButtonStyle();
    style.SetTextButtonImages(1, 2, 2, 233);
    style.SetTextButtonSize(W - 4.0f, 20.0f);
    m_pStart = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, m_iLayer), content, kAnchorHorzCenter,
                                      kAnchorTop, HudText("HUD_FINANCE_START_THIS_MARKETING_CAMPAIGN"),
                                      "FinanceCampaignStart", 0.0f, y - 60.0f);
    CentreButtonLabel(m_pStart);
    // The choice button was made with an empty text and the weeks field with none, so this call
    // gives them their first contents and sets whether the start button is enabled.
    UpdateValues();
    style.ResizeWindowHeight(m_Parts, m_fPageHeight);
}

void LoFinanceCampaign::UpdateValues()
{
    if (m_pRecord == nullptr)
        return;
    char text[128];
    char money[64];
    if (m_pWeeks != nullptr) {
        std::snprintf(text, sizeof text, "%d %s", m_pRecord->weeks.current, HudText("HUD_FINANCE_WEEKS"));
        m_pWeeks->SetText(text);
    }
    if (m_apCostRows[1] != nullptr) {
        FormatMoney(money, sizeof money, m_pRecord->weeklyPrice);
        m_apCostRows[1]->SetText(money);
    }
    if (m_apTotalRows[1] != nullptr) {
        FormatMoney(money, sizeof money, m_pRecord->totalPrice);
        m_apTotalRows[1]->SetText(money);
    }
    if (m_pChoice != nullptr && g_pHudTemplates != nullptr) {
        const ListModel& list = m_pRecord->targets;
        // A selected index at or past the count means no entry is picked, and the list's caption
        // is shown instead. The test also keeps the index inside the entries when the list is
        // empty.
        g_pHudTemplates->SetBarButtonText(m_pChoice, list.selected < list.count ? list.entries[list.selected].text
                                                                                : list.caption);
    }
    // The game decides whether a start is possible, so this is set again after each change of
    // weeks or target.
    ToolEnable(m_pStart, m_pRecord->canStart != 0);
}

void LoFinanceCampaign::DestroyObjects()
{
    // The widgets die with the title bar's tree below, so the pointers are cleared to leave none
    // of them dangling.
    m_pChoiceLabel = m_pLengthLabel = m_pWeeks = nullptr;
    m_pChoice = nullptr;
    m_pWeeksBack = nullptr;
    m_pDecrease = m_pIncrease = nullptr;
    m_apCostRows[0] = m_apCostRows[1] = m_apTotalRows[0] = m_apTotalRows[1] = nullptr;
    m_pStart = nullptr;
    DestroyScreenObject(m_Parts.parts[kWindowTitleBar]);   // the window and all in it
    m_Parts = HudWindowParts{};
}

bool LoFinanceCampaign::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    // While the choice button is held in pointer mode its bar is switched off again on each
    // update. This ends when OnTouchEnded clears m_pHeldSelector, and a window that has just
    // closed is left alone.
    if (!closed && HudPointerInterface() && m_pHeldSelector != nullptr && g_pHudManager != nullptr)
        g_pHudManager->ToggleOffButtonBar(m_pHeldSelector);
    return closed;
}

void LoFinanceCampaign::Refresh()
{
    // The pointer is fetched again, not reused, so the texts come from the record the game holds
    // now.
    if (g_pGameManager != nullptr)
        m_pRecord = g_pGameManager->GetCampaignRecord();
    UpdateValues();
}

void LoFinanceCampaign::OnTouchEnded(int, const Vector2&)
{
    // The end of any touch releases the hold, whatever its slot or position.
    m_pHeldSelector = nullptr;
}

bool LoFinanceCampaign::OwnsObject(GUIObject* object)
{
    // Null is answered here, before the search. The array below can hold null members, such as
    // m_pChoice in a campaign without a target, and a null object would match them.
    if (object == nullptr || PartsOwn(m_Parts, object))
        return object != nullptr;
    const GUIObject* own[] = {m_pChoiceLabel, m_pChoice,         m_pLengthLabel,    m_pWeeks,          m_pWeeksBack,
                              m_pDecrease,    m_pIncrease,       m_apCostRows[0],   m_apCostRows[1],   m_apTotalRows[0],
                              m_apTotalRows[1], m_pStart};
    return std::find(std::begin(own), std::end(own), object) != std::end(own);
}

void LoFinanceCampaign::SelectorName(char* buffer, size_t capacity) const
{
    // Owner data 26 gives "FinanceCampaignType1A". Opening the selector and recognising its rows
    // both use this function, so the two names cannot drift apart.
    std::snprintf(buffer, capacity, kSelectorFormat, static_cast<unsigned long long>(GetOwnerData()));
}

void LoFinanceCampaign::OpenChoiceSelector(int mode)
{
    HudLayoutManager* layouts = g_pHudManager->GetLayoutManager();
    if (g_pGameManager != nullptr)
        m_pRecord = g_pGameManager->GetCampaignRecord();
    if (layouts == nullptr || m_pRecord == nullptr)
        return;
    // An open selector is closed even if the new list turns out to be empty. In that case the hold
    // is dropped too, or Update would go on switching the bar off with no list showing.
    layouts->CloseType(kLayoutTextSelector);
    if (m_pRecord->targets.count == 0) {
        m_pHeldSelector = nullptr;
        return;
    }
    const HudSelectorList list = SelectorListOf(m_pRecord->targets);
    char name[64];
    SelectorName(name, sizeof name);
    layouts->OpenTextSelector(m_pChoice, name, &list, mode);
}

void LoFinanceCampaign::SetWeeks(int weeks)
{
    if (m_pRecord == nullptr || g_pGameManager == nullptr)
        return;
    // A value outside the range is ignored, not clamped: with a maximum of 12, a step of 2 from 11
    // asks for 13 and the weeks stay at 11. Both limits are allowed values.
    if (weeks < m_pRecord->weeks.minimum || weeks > m_pRecord->weeks.maximum)
        return;
    m_pRecord = g_pGameManager->SetCampaignValue(kWeeksSetting, weeks);
    UpdateValues();
}

void LoFinanceCampaign::SelectorChoice(GUIObject* object)
{
    char name[64];
    SelectorName(name, sizeof name);
    const int index = HudLayoutManager::GetTextSelectorIndex(object, name);
    // An index from 0 up is a row of this window's selector. -2 changes no target and only
    // switches the button back on; other results mean the object is not ours to handle.
    if (index >= 0 && m_pChoice != nullptr && g_pGameManager != nullptr) {
        m_pRecord = g_pGameManager->SelectCampaignTarget(kChoiceFlag, index);
        UpdateValues();
        g_pHudManager->ToggleOnButtonBar(m_pChoice);
    } else if (index == -2) {
        g_pHudManager->ToggleOnButtonBar(m_pChoice);
    }
}

void LoFinanceCampaign::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    // A null object must stop here, since it would equal m_pChoice in a window without a choice
    // row.
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    GUIObject* close = m_Parts.Get(kWindowClose);
    switch (CloseButtonEvent(m_Parts, object, eventType)) {
    case CloseEvent::Close:
        // The start button is disabled first, so a closing window cannot start a campaign.
        ToolEnable(m_pStart, false);
        CloseNow();
        return;
    case CloseEvent::Handled: return;
    case CloseEvent::None: break;
    }
    const bool button = object == m_pChoice || object == m_pDecrease || object == m_pIncrease || object == m_pStart;
    if (eventType == kGUIEventPressed) {
        if (button) {
            g_pHudManager->PlayButtonPressSound();
            // In pointer mode the list opens on the press and closes on the release over the
            // button; otherwise the release opens it.
            if (object == m_pChoice && HudPointerInterface()) {
                m_pHeldSelector = m_pChoice;
                OpenChoiceSelector(1);
            }
        }
        // Presses on other objects end here too, so selector rows act on their release only.
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    if (object == m_pChoice) {
        g_pHudManager->PlayButtonReleaseSound();
        if (HudPointerInterface()) {
            if (HudLayoutManager* layouts = g_pHudManager->GetLayoutManager())
                layouts->CloseTextSelector();
        } else {
            OpenChoiceSelector(0);
        }
    } else if (object == m_pDecrease || object == m_pIncrease) {
        g_pHudManager->PlayButtonReleaseSound();
        if (m_pRecord != nullptr) {
            const int step = m_pRecord->weeks.step;
            SetWeeks(m_pRecord->weeks.current + (object == m_pIncrease ? step : -step));
        }
    } else if (object == m_pStart) {
        g_pHudManager->PlayButtonReleaseSound();
        // The order matters: the result is read and its error shown before CloseNow, because the
        // record is closed with the window. Both buttons are disabled so that neither a second
        // start nor a close can follow.
        if (g_pGameManager != nullptr)
            m_pRecord = g_pGameManager->StartCampaign();
        ToolEnable(close, false);
        ToolEnable(m_pStart, false);
        if (m_pRecord != nullptr && m_pRecord->showError != 0)
            g_pHudManager->ShowWarning(m_pRecord->errorText, kToolWarningSeconds);
        CloseNow();
    } else {
        // Any other released object may be a row of the selector, which is a layout of its own.
        SelectorChoice(object);
    }
}
