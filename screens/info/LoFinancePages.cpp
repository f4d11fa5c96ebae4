// The finance window's marketing page (the campaigns running and a button
// for each that can start) and research page (the funding level and the
// categories researched).
#include <algorithm>
#include <cstdio>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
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
#include "screens/info/ControlNames.h"
#include "screens/info/LoFinance.h"

namespace {
// Builds two of the finance window's pages from the finance record and handles the events of their
// buttons. Each build function walks down the page with a falling y, passes its objects through
// Keep so that they belong to the page, and ends by giving FinishPage the height. The event
// functions recognise a button by comparing pointers with the slots filled during the build. A
// marketing button opens the campaign screen, while a research change goes straight to the game
// manager and UpdateResearch shows the result. When the set of research categories changes, the
// page is only marked for rebuilding.
constexpr float kWidth = 320.0f;
constexpr float kCampaignRow = 9.0f;
constexpr float kStartButtonRow = 18.0f;
constexpr float kResearchRow = 14.0f;
constexpr int kFundingChoice = 2;                 // the facade's choice kind of the funding level
constexpr int kFirstResearchItem = 3;             // the facade's number of category 1 (item = category + 2)
constexpr const char* kFundingSelector = "FinanceResearchType%llX";
constexpr ScreenRgba kLight{0.95f, 0.9f, 0.85f, 1.0f};
constexpr ScreenRgba kCategoryColour{0.85f, 0.8f, 0.75f, 1.0f};

// The research categories 1 to 7: their buttons and labels.
struct ResearchRow {
    const char* button;
    const char* labelKey;
};
// The order is fixed: the index here is also the bit number in the record's two category masks and
// the slot in m_apResearch.
constexpr ResearchRow kResearchRows[kFinanceResearchCategories] = {
    {kNameFinanceRes1, "HELP_2080"},                        // transport rides
    {kNameFinanceRes2, "HELP_2081"},                        // gentle rides
    {kNameFinanceRes3, "HELP_2082"},                        // roller coasters
    {kNameFinanceRes4, "HELP_2083"},                        // thrill rides
    {kNameFinanceRes5, "HELP_2084"},                        // water rides
    {kNameFinanceRes6, "HELP_2085"},                        // shops and stalls
    {kNameFinanceRes7, "HUD_FINANCE_SCENERY_AND_THEMEING"}, // scenery and theming
};

void Labelled(char* buffer, size_t capacity, const char* key)
{
    std::snprintf(buffer, capacity, "%s:", HudText(key));
}
} // namespace

// ---- The marketing page -----------------------------------------------------------------------------------------

void LoFinance::BuildMarketing()
{
    // Without content, templates or a record the page is still finished, with height 0, so
    // FinishPage runs on each path.
    GUIObject* content = Content();
    if (content == nullptr || g_pHudTemplates == nullptr || m_pRecord == nullptr) {
        FinishPage(0.0f);
        return;
    }
    HudTemplates& style = *g_pHudTemplates;
    const float W = kWidth;
    style.Reset();
    // The template object is shared and keeps its settings, so both resets come before this page's
    // own colours and images.
    style.ResetFrameStyle();
    style.SetTextButtonFrameColorUp(0.75f, 0.7f, 0.65f, 1.0f);
    style.SetTextButtonFrameColorDown(0.25f, 0.2f, 0.15f, 1.0f);
    style.SetTextButtonImages(13, 13, 13, 13);
    style.SetTextButtonTextColorUp(1.0f, 1.0f, 1.0f, 1.0f);
    style.SetTextButtonTextScale(0.6f, 0.6f);
    style.SetFrameColor(0.15f, 0.1f, 0.05f, 1.0f);
    style.SetFrameImage(13);
    SetTitle("HUD_FINANCE_MARKETING");
    char text[256];
    char weeks[96];
    if (GUIText* label = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f,
                                                                     -6.5f, 0.6f, kLight, kTextLeft,
                                                                     kTextVertCenter)))) {
        label->SetMaxWidth(W - 4.0f, true);
        Labelled(text, sizeof text, "HUD_FINANCE_MARKETING_CAMPAIGNS_IN_OPERATION");
        label->SetText(text);
    }
    float y = -16.5f;
    // The first pass lists the running campaigns. Rows are packed from slot 0, so if only types 0
    // and 3 run they take rows 0 and 1. This relies on m_iCampaignRows being 0 when the build
    // starts.
    for (int type = 0; type < static_cast<int>(kCampaignCount); ++type) {
        const FinanceCampaignRow& row = m_pRecord->campaigns[type];
        if (row.running == 0)
            continue;
        GUIText* line = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 6.0f, y,
                                                                    0.6f, kTextOnBody, kTextLeft, kTextVertCenter)));
        // The row is counted even if the text could not be made, which keeps the count in step
        // with y and the page height; its slot is then null.
        m_apCampaignRows[m_iCampaignRows++] = line;
        if (line != nullptr) {
            line->SetMaxWidth(W - 4.0f, true);
            // Campaign name and weeks left share one line, so a long text is scaled down to fit
            // the width.
            line->SetAutoScale(true, 0.2f);
            std::snprintf(weeks, sizeof weeks, "(%d %s)", row.weeksLeft, HudText("HUD_FINANCE_WEEKS_REMAINING"));
            std::snprintf(text, sizeof text, "%s %s", row.text, weeks);
            line->SetText(text);
        }
        y -= kCampaignRow;
    }
    const int running = m_iCampaignRows;
    // The "none" line takes the height of one row but is not counted in m_iCampaignRows, so
    // GetCampaignRowCount still gives 0.
    if (running == 0) {
        if (GUIText* none = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop,
                                                                        6.0f, y, 0.6f, kTextOnBody, kTextLeft,
                                                                        kTextVertCenter))))
            none->SetText(HudText("HUD_NONE"));
        y -= kCampaignRow;
    }
    y -= 2.0f;
    if (GUIText* label = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f,
                                                                     y - 4.5f, 0.6f, kLight, kTextLeft,
                                                                     kTextVertCenter)))) {
        label->SetMaxWidth(W - 8.0f, true);
        Labelled(text, sizeof text, "HUD_FINANCE_MARKETING_CAMPAIGNS_AVAILABLE");
        label->SetText(text);
    }
    y -= kCampaignRow;
    style.SetTextButtonStyle();
    style.SetTextButtonSize(W - 8.0f, 18.0f);
    int buttons = 0;
    char cost[64];
    // The second pass makes the start buttons. A campaign that is neither running nor able to
    // start appears in neither list.
    for (int type = 0; type < static_cast<int>(kCampaignCount); ++type) {
        const FinanceCampaignRow& row = m_pRecord->campaigns[type];
        if (row.running != 0 || row.canStart == 0)
            continue;
        FormatMoney(cost, sizeof cost, row.weeklyPrice);
        std::snprintf(weeks, sizeof weeks, "(%s %s)", cost, HudText("HUD_PER_WEEK"));
        std::snprintf(text, sizeof text, "%s %s", row.text, weeks);
        // The buttons share one control name, so the name cannot tell them apart. Each is stored
        // under its campaign type instead, and StartButtonType finds the type from the pointer.
        // The x works out as 312 / 2 + 4 = 160, the middle of the 320 wide page.
        m_apStart[type] = Keep(style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, m_iLayer), content,
                                                      kAnchorLeft, kAnchorTop, text, kNameFinanceStartCampaign,
                                                      (W - 8.0f) / 2.0f + 4.0f, y - 9.0f));
        y -= kStartButtonRow;
        ++buttons;
    }
    // The "none" line counts as one row here. Two running campaigns and three buttons give 26 + 18
    // + 54 = 98; no campaigns and no buttons give 35.
    const int rows = running == 0 ? 1 : running;
    FinishPage(26.0f + kCampaignRow * static_cast<float>(rows) + kStartButtonRow * static_cast<float>(buttons));
}

int LoFinance::StartButtonType(GUIObject* object) const
{
    // Types without a button have a null slot, which is skipped so that a null object cannot match
    // it. -1 means the object is not a start button.
    for (int type = 0; type < static_cast<int>(kCampaignCount); ++type)
        if (m_apStart[type] != nullptr && object == m_apStart[type])
            return type;
    return -1;
}

GUIObject* LoFinance::GetStartButton(int type) const
{
    return type >= 0 && type < static_cast<int>(kCampaignCount) ? m_apStart[type] : nullptr;
}

void LoFinance::MarketingEvent(GUIObject* object, int eventType)
{
    const int type = StartButtonType(object);
    if (type < 0)
        return;
    if (eventType == kGUIEventPressed) {
        // The held flag goes up with the press and comes down when the touch leaves the button or
        // is released.
        m_bButtonHeld = true;
        g_pHudManager->PlayButtonPressSound();
        return;
    }
    if (eventType == kGUIEventTouchLeave) {
        m_bButtonHeld = false;
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    m_bButtonHeld = false;
    g_pHudManager->PlayButtonReleaseSound();
    HudLayoutManager* layouts = g_pHudManager->GetLayoutManager();
    if (layouts == nullptr)
        return;
    // One campaign screen is open at a time. With type 2 open, pressing 2 again only highlights
    // it, while pressing 4 closes it and opens a new one. A screen that is found but already
    // closed does not count as open, so the same type can be opened afresh.
    if (HudLayout* open = layouts->FindType(kLayoutFinanceCampaign)) {
        if (!open->IsClosed() && m_iCampaignType == type) {
            open->Highlight();
            return;
        }
        layouts->CloseType(kLayoutFinanceCampaign);
    }
    // The type is remembered because the next press compares it with the button pressed to tell
    // whether the open screen is the same campaign.
    m_iCampaignType = type;
    layouts->CreateWithArg(kLayoutFinanceCampaign, type, false);
}

// ---- The research page --------------------------------------------------------------------------------------------

void LoFinance::BuildResearch()
{
    // The record is fetched afresh, so the categories shown are those the game has at the time of
    // the build.
    if (g_pGameManager != nullptr)
        m_pRecord = g_pGameManager->GetFinanceRecord();
    GUIObject* content = Content();
    if (content == nullptr || g_pHudTemplates == nullptr || m_pRecord == nullptr) {
        FinishPage(6.0f);
        return;
    }
    HudTemplates& style = *g_pHudTemplates;
    const float W = kWidth;
    style.Reset();
    style.ResetFrameStyle();
    style.SetFrameColor(0.15f, 0.1f, 0.05f, 1.0f);
    style.SetFrameImage(13);
    SetTitle("HUD_FINANCE_RESEARCH_FUNDING_C");
    char text[128];
    if (GUIText* label = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f,
                                                                     -8.0f, 0.8f, kLight, kTextLeft,
                                                                     kTextVertCenter)))) {
        label->SetMaxWidth(W - 4.0f, true);
        label->SetAutoScale(true, 0.1f);
        Labelled(text, sizeof text, "HUD_FINANCE_RESEARCH_FUNDING");
        label->SetText(text);
    }
    style.SetSelectorButtonStyle();
    style.SetBarButtonSize(128.0f, 18.0f);
    // The button starts with an empty text and the cost text below with none. UpdateResearch fills
    // both, so it has to run after the build.
    m_pFunding = static_cast<GUIButtonBar*>(Keep(style.CreateBarButton(SpawnScreenObject(kGUITypeButtonBar, m_iLayer),
                                                                       content, kAnchorLeft, kAnchorTop, "",
                                                                       kNameFinanceResearchLevel, true, 68.0f, -23.0f)));
    if (GUIText* label = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorRight, kAnchorTop,
                                                                     -128.0f, -23.0f, 0.65f, kLight, kTextRight,
                                                                     kTextVertCenter)))) {
        Labelled(text, sizeof text, "HUD_COST");
        label->SetText(text);
    }
    m_pCost = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorRight, kAnchorTop, -124.0f, -23.0f,
                                                         0.65f, kFigureOnBody, kTextLeft, kTextVertCenter)));
    if (m_pCost != nullptr)
        m_pCost->SetMaxWidth(124.0f, true);
    if (GUIText* label = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f,
                                                                     -42.0f, 0.65f, kLight, kTextLeft,
                                                                     kTextVertCenter)))) {
        label->SetMaxWidth(W - 4.0f, true);
        Labelled(text, sizeof text, "HUD_FINANCE_RESEARCH_PRIORITIES");
        label->SetText(text);
    }
    // The mask the page is built from is kept, and UpdateResearch compares later records with it
    // to see whether the rows still fit.
    m_uAvailableAtBuild = m_pRecord->researchCategoriesLeft;
    int shown = 0;
    float y = -55.0f;
    for (int k = 0; k < kFinanceResearchCategories; ++k) {
        // Bit k stands for category k + 1. A mask of 0x45 has bits 0, 2 and 6 set, so three rows
        // follow at y -55, -69 and -83 without gaps, and the height is 50 + 3 * 14 = 92. The slots
        // of categories left out stay null.
        if ((m_uAvailableAtBuild >> k & 1) == 0)
            continue;
        style.Reset();
        style.SetIconButtonSize(14.0f, 14.0f);
        style.SetToggleButtonStyle();
        GUIButtonIcon* check = static_cast<GUIButtonIcon*>(Keep(style.CreateIconButton(
            SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content, kAnchorLeft, kAnchorTop, kResearchRows[k].button,
            11.0f, y)));
        m_apResearch[k] = check;
        if (check != nullptr) {
            check->SetCanToggle(true);
            // The tick comes from the selected mask, not from the mask that decides whether the
            // row is shown.
            check->SetToggleState((m_pRecord->researchCategoriesSelected >> k & 1) != 0);
        }
        if (GUIText* label = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop,
                                                                         20.0f, y, 0.65f, kCategoryColour, kTextLeft,
                                                                         kTextVertCenter)))) {
            label->SetMaxWidth(W - 26.0f, true);
            label->SetAutoScale(true, 0.1f);
            label->SetText(HudText(kResearchRows[k].labelKey));
        }
        y -= kResearchRow;
        ++shown;
    }
    FinishPage(50.0f + kResearchRow * static_cast<float>(shown));
}

void LoFinance::UpdateResearch()
{
    // The record is read again even when the caller has just stored one, so a refresh and a
    // player's change take the same path.
    if (g_pGameManager != nullptr)
        m_pRecord = g_pGameManager->GetFinanceRecord();
    if (m_pRecord == nullptr)
        return;
    // A category that ran out of items goes: the page is built again at the
    // next update, never under the event being handled.
    if (m_pRecord->researchCategoriesLeft != m_uAvailableAtBuild) {
        // The texts are left as they are, since the page is about to be replaced. The test is for
        // any difference, so a category that comes back also causes a rebuild.
        m_bRebuildPending = true;
        return;
    }
    char cost[64];
    char text[128];
    FormatMoney(cost, sizeof cost, m_pRecord->fundingCost);
    std::snprintf(text, sizeof text, "%s %s", cost, HudText("HUD_PER_MONTH"));
    if (m_pCost != nullptr)
        m_pCost->SetText(text);
    const ListModel& list = m_pRecord->fundingList;
    // A selected index at or past the count names no entry, and the button is left blank. The tick
    // boxes are not touched in this function.
    if (m_pFunding != nullptr && g_pHudTemplates != nullptr)
        g_pHudTemplates->SetBarButtonText(m_pFunding, list.selected < list.count ? list.entries[list.selected].text
                                                                                 : "");
}

int LoFinance::ResearchCategoryOf(GUIObject* object) const
{
    for (int k = 0; k < kFinanceResearchCategories; ++k)
        if (m_apResearch[k] != nullptr && object == m_apResearch[k])
            return k;
    return -1;
}

GUIButtonIcon* LoFinance::GetResearchButton(int category) const
{
    // Callers count categories from 1 and the slots from 0: category 7 is slot 6, while 0 and 8
    // give null.
    return category >= 1 && category <= kFinanceResearchCategories ? m_apResearch[category - 1] : nullptr;
}

int LoFinance::GetResearchRowCount() const
{
    // Slots are filled only for the rows shown, so the buttons present give the number of rows.
    return static_cast<int>(std::count_if(std::begin(m_apResearch), std::end(m_apResearch),
                                          [](const GUIButtonIcon* b) { return b != nullptr; }));
}

void LoFinance::OpenFundingSelector(int mode)
{
    HudLayoutManager* layouts = g_pHudManager->GetLayoutManager();
    if (layouts == nullptr || m_pRecord == nullptr || m_pFunding == nullptr)
        return;
    const HudSelectorList list = SelectorListOf(m_pRecord->fundingList);
    char name[64];
    // The name must be built exactly as in ResearchEvent, which uses it to recognise the rows of
    // this selector.
    std::snprintf(name, sizeof name, kFundingSelector, static_cast<unsigned long long>(GetOwnerData()));
    layouts->OpenTextSelector(m_pFunding, name, &list, mode);
}

void LoFinance::ResearchEvent(GUIObject* object, int eventType)
{
    const int category = ResearchCategoryOf(object);
    // Presses are fully dealt with here. In pointer mode the funding list opens already on the
    // press, and the button is noted as held.
    if (eventType == kGUIEventPressed && (object == m_pFunding || category >= 0)) {
        g_pHudManager->PlayButtonPressSound();
        if (object == m_pFunding && HudPointerInterface()) {
            m_pHeldSelector = m_pFunding;
            OpenFundingSelector(1);
        }
        return;
    }
    if (eventType != kGUIEventReleased || g_pGameManager == nullptr)
        return;
    if (object == m_pFunding) {
        g_pHudManager->PlayButtonReleaseSound();
        // The release over the button closes the list that the press opened in pointer mode;
        // without a pointer this is the moment it opens.
        if (HudPointerInterface()) {
            if (HudLayoutManager* layouts = g_pHudManager->GetLayoutManager())
                layouts->CloseTextSelector();
        } else {
            OpenFundingSelector(0);
        }
        return;
    }
    if (category >= 0) {
        g_pHudManager->PlayButtonReleaseSound();
        // The wanted state is read from the button itself, not worked out from the record.
        const bool on = ToolToggleOn(object);
        // category is the slot from 0 here, so the first category is sent as 0 + 3 = 3 and the
        // seventh as 6 + 3 = 9.
        m_pRecord = g_pGameManager->SetResearchCategory(category + kFirstResearchItem, on);
        UpdateResearch();
        return;
    }
    char name[64];
    std::snprintf(name, sizeof name, kFundingSelector, static_cast<unsigned long long>(GetOwnerData()));
    // What is left may be a row of the funding selector. From 0 up it is the chosen level, -2 only
    // switches the button back on, and other values are ignored.
    const int index = HudLayoutManager::GetTextSelectorIndex(object, name);
    if (index >= 0 && m_pFunding != nullptr) {
        m_pRecord = g_pGameManager->SetFinanceChoice(kFundingChoice, index);
        UpdateResearch();
        // m_pFunding is still the same button after UpdateResearch, because a change of categories
        // only sets the rebuild flag and does not destroy the page here.
        g_pHudManager->ToggleOnButtonBar(m_pFunding);
    } else if (index == -2) {
        g_pHudManager->ToggleOnButtonBar(m_pFunding);
    }
}
