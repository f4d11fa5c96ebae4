// The finance window: the frame, its tabs and the rebuilding of pages, the
// monthly accounts with the loan, and the three money graphs. The
// marketing and research pages are in LoFinancePages.cpp.
//
// Sections: the window ... the summary page ... the graph pages
#include "screens/info/LoFinance.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "screens/common/ControlNames.h"
#include "screens/common/InfoWindowParts.h"
#include "screens/common/ScreenParts.h"
#include "screens/common/ToolLinks.h"
#include "screens/common/ToolWidgets.h"
#include "screens/info/ControlNames.h"

namespace {
// Builds a framed finance window in which a row of tabs picks one page at a time. A tab change
// tears the old page down and builds the new one from a shared finance record, which the game
// manager opens for the window and hands out again on refresh. Page builders put their objects on
// a page list, remember raw pointers to those that change later, and end in a common step that
// fills in the values and sets the window height. Updates then write through these pointers, so
// they must be cleared whenever the page is destroyed. The month table is the exception: each
// summary update rebuilds its columns.
constexpr float kWidth = 320.0f;
constexpr float kHeight = 182.0f;
// The month table shows three whole columns, so that no month stands cut
// at its edge when the table is scrolled to its newest month or by its arrows.
constexpr float kLabelColumnWidth = kWidth / 3.0f - 2.0f;
// With a width of 320 the label column is about 104.7, which leaves about 209.3 here and about
// 69.8 for each of the three month columns.
constexpr float kMonthListWidth = kWidth - kLabelColumnWidth - 6.0f;
constexpr int kMonthsInView = 3;
constexpr float kColumnWidth = kMonthListWidth / kMonthsInView;
constexpr float kRowPitch = 10.0f;
// Holds the month name, the category rows and the total. The total is centred 159 below the
// column's top, so the list needs a little more than that.
constexpr float kListHeight = 166.0f;
constexpr float kSummaryHeight = 209.0f;
// Used when the food profit line is shown. The extra 17 makes room for the lower box, which then
// grows from 36 to 52.
constexpr float kSummaryFoodHeight = 226.0f;
constexpr float kGraphPageHeight = 114.0f;
// Upper limit for the month columns built from the record; a larger month count is clamped to it.
constexpr int kMonthRows = 12;
constexpr ScreenRgba kLight{0.95f, 0.9f, 0.85f, 1.0f};
constexpr ScreenRgba kCell{0.85f, 0.8f, 0.75f, 1.0f};
constexpr ScreenRgba kCurrentMonth{1.0f, 0.95f, 0.9f, 1.0f};
constexpr ScreenRgba kTotalNegative{1.0f, 0.25f, 0.0f, 1.0f};
constexpr ScreenRgba kTotalPositive{1.0f, 0.95f, 0.9f, 1.0f};
constexpr ScreenRgba kClear{0.0f, 0.0f, 0.0f, 0.0f};

// The expenditure categories' row labels, in the core's category order.
constexpr const char* kCategoryKeys[kFinanceCategoryRows] = {
    "HUD_FINANCE_RIDE_CONSTRUCTION",     // 0
    "HUD_FINANCE_RIDE_RUNNING_COSTS",    // 1
    "HUD_FINANCE_LAND_PURCHASE",         // 2
    "HUD_FINANCE_LANDSCAPING",           // 3
    "HUD_FINANCE_PARK_ENTRANCE_TICKETS", // 4
    "HUD_FINANCE_RIDE_TICKETS",          // 5
    "HUD_FINANCE_SHOP_SALES",            // 6
    "HUD_FINANCE_SHOP_STOCK",            // 7
    "HUD_FINANCE_FOOD_DRINK_SALES",      // 8
    "HUD_FINANCE_FOOD_DRINK_STOCK",      // 9
    "HUD_FINANCE_STAFF_WAGES",           // 10
    "HUD_FINANCE_MARKETING",             // 11
    "HUD_FINANCE_RESEARCH",              // 12
    "HUD_FINANCE_LOAN_INTEREST",         // 13
};

// The three graph pages differ only in this table.
struct GraphPage {
    // BuildGraph picks the entry with the tab number less kFinanceTabCashGraph, so the table must
    // stay in the order of the graph tabs.
    const char* titleKey;
    const char* valueKey;
    bool fromZero;                       // the park value starts at 0; the others run either way
    // Handed to ApplyGraphScale both when the page is built and after a screen resize, so both
    // give the same scale.
    float offsetFactor;
};
constexpr GraphPage kGraphPages[3] = {
    {"HUD_FINANCE_FINANCIAL_GRAPH", "HUD_FINANCE_CASH_LESS_LOAN", false, 3.0f}, // tab 1
    {"HUD_FINANCE_PARK_VALUE_GRAPH", "HUD_MAIN_PARK_VALUE", true, 1.0f},       // tab 2
    {"HUD_FINANCE_PROFIT_GRAPH", "HUD_FINANCE_WEEKLY_PROFIT", false, 3.0f},   // tab 3
};

// "%s:" of a key's text.
void Labelled(char* buffer, size_t capacity, const char* key)
{
    // Text that does not fit the buffer is cut and still terminated, as snprintf does.
    std::snprintf(buffer, capacity, "%s:", HudText(key));
}

// A money value coloured by its sign: red when negative.
void SetSignedMoney(GUIText* text, int64_t money)
{
    // A text that could not be spawned is passed in as null, so callers need no check of their
    // own.
    if (text == nullptr)
        return;
    char buffer[64];
    FormatMoney(buffer, sizeof buffer, money);
    text->SetText(buffer);
    // Zero counts as not negative and takes the normal figure colour. The colour is set on each
    // call because the sign can change between two updates of the same text.
    text->SetTextColor(money < 0 ? kNegativeOnBody.Data() : kFigureOnBody.Data());
}

// Sets the text only and leaves the colour from the spawn, unlike SetSignedMoney.
void SetWholeMoney(GUIText* text, int64_t money)
{
    if (text == nullptr)
        return;
    char buffer[64];
    FormatMoneyWhole(buffer, sizeof buffer, money);
    text->SetText(buffer);
}

// A cell of the accounts: "-" for nothing, a "+" before income.
void CellText(char* buffer, size_t capacity, int32_t value)
{
    // The kMoneyNone marker must be caught before formatting, or it would be printed as a real
    // amount.
    if (value == 0 || value == kMoneyNone) {
        std::snprintf(buffer, capacity, "-");
        return;
    }
    char money[64];
    FormatMoney(money, sizeof money, value);
    // Only the plus is added here. A value of 500 gives "+" and the formatted money, while -500
    // gives the output of FormatMoney as it is.
    std::snprintf(buffer, capacity, value > 0 ? "+%s" : "%s", money);
}
} // namespace

// ---- The window --------------------------------------------------------------------------------------------

LoFinance::LoFinance()
{
    BeginInfoWindow(*this);
    // The record has to be fetched before Build, because the summary and graph pages come out
    // empty when m_pRecord is null.
    if (g_pGameManager != nullptr)
        m_pRecord = g_pGameManager->OpenFinanceRecord();
    Build();
    // Needs the frame parts that Build has just created, so it comes last.
    PlaceNewInfoWindow(*this, m_Parts, false);
}

// Gives the record back to the game manager before the objects go. DestroyObjects does not read
// the record, so this order leaves no use of it after the close.
LoFinance::~LoFinance()
{
    if (g_pGameManager != nullptr)
        g_pGameManager->CloseFinanceRecord();
    DestroyObjects();
}

// Creates the frame first, since tabs and page are both placed inside it. If the templates, the
// engine or the frame are missing, it stops early and the window has neither tabs nor page.
void LoFinance::Build()
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    m_iLayer = RegisterAsWindow();
    if (style.CreateWindowFrame(m_Parts, m_iLayer, kPlaceAboveBar, true, false, true, false, kWidth, kHeight) ==
        nullptr)
        return;
    BuildTabs();
    BuildPage();
    UpdateTabButtons();
}

void LoFinance::BuildTabs()
{
    for (int tab = 0; tab < kFinanceTabCount; ++tab) {
        // Each icon is filled in before its address goes to SpawnInfoTab. The icons live in a
        // member array, so the address stays valid as long as the window does.
        if (g_pGameManager != nullptr)
            g_pGameManager->GetFinanceTabIcon(tab, &m_aTabIcons[tab]);
        m_apTabs[tab] = SpawnInfoTab(m_iLayer, m_Parts.Get(kWindowFrame), &m_aTabIcons[tab], kNamesFinanceTab[tab], tab);
    }
}

void LoFinance::UpdateTabButtons()
{
    ShowTabButtons(m_apTabs, kFinanceTabCount, m_iTab);
}

// Clears the pointers of all pages, whichever tab is open, so that value updates and event
// handlers see null rather than an object that is gone. A new page pointer must be added here too.
void LoFinance::DestroyPage()
{
    // The graph labels are held in m_Labels and not on the page list, so m_Page.DestroyAll would
    // not reach them through that list.
    DestroyGraphLabels(m_Labels);
    m_Page.DestroyAll();
    m_pMonthList = nullptr;
    m_pScrollTarget = m_pColumnHolder = nullptr;
    std::fill(std::begin(m_apRowLabels), std::end(m_apRowLabels), nullptr);
    std::memset(m_apCells, 0, sizeof m_apCells);
    std::fill(std::begin(m_apColumns), std::end(m_apColumns), nullptr);
    // With no columns counted, GetCell answers null and SummaryEvent has no column to compare.
    m_iColumns = 0;
    m_pLoan = m_pInterest = m_pCash = m_pParkValue = m_pCompanyValue = m_pFood = nullptr;
    m_pRepay = m_pBorrow = nullptr;
    m_pGraphValue = nullptr;
    m_pGraph = nullptr;
    std::fill(std::begin(m_apCampaignRows), std::end(m_apCampaignRows), nullptr);
    m_iCampaignRows = 0;
    std::fill(std::begin(m_apStart), std::end(m_apStart), nullptr);
    m_pFunding = nullptr;
    m_pCost = nullptr;
    std::fill(std::begin(m_apResearch), std::end(m_apResearch), nullptr);
}

// Must not run while one of the page's own buttons is still handling its event, since that button
// is destroyed here. Such callers set m_bRebuildPending and leave the work to Update.
void LoFinance::RebuildPage()
{
    DestroyPage();
    m_bRebuildPending = false;
    // The held button or selector belonged to the destroyed page, so its hold state must not carry
    // over to the new one.
    m_bButtonHeld = false;
    m_pHeldSelector = nullptr;
    BuildPage();
}

// Expects an empty page; RebuildPage sees to that by destroying the old one first. An unknown tab
// is logged and leaves the page without objects.
void LoFinance::BuildPage()
{
    ++m_iBuilds;
    switch (m_iTab) {
    case kFinanceTabSummary: BuildSummary(); break;
    case kFinanceTabCashGraph:
    case kFinanceTabValueGraph:
    case kFinanceTabProfitGraph: BuildGraph(); break;
    case kFinanceTabMarketing: BuildMarketing(); break;
    case kFinanceTabResearch: BuildResearch(); break;
    default:
        DebugLog("LoFinance Error : Unknown tab");
        break;
    }
}

// Writes fresh values into the existing page. The marketing page has no case here, because Refresh
// brings it up to date by rebuilding it.
void LoFinance::UpdatePageValues()
{
    switch (m_iTab) {
    case kFinanceTabSummary: UpdateSummary(); break;
    case kFinanceTabCashGraph:
    case kFinanceTabValueGraph:
    case kFinanceTabProfitGraph: UpdateGraphValue(); break;
    case kFinanceTabResearch: UpdateResearch(); break;
    default: break;
    }
}

// Every page ends by showing its values and taking its height.
void LoFinance::FinishPage(float height)
{
    // Values go in before the height is set. On the summary page this call also creates the month
    // columns for the first time.
    UpdatePageValues();
    // Without a content object the height is recorded as 0 and the window is not resized.
    m_fPageHeight = Content() != nullptr ? height : 0.0f;
    if (g_pHudTemplates != nullptr && Content() != nullptr)
        g_pHudTemplates->ResizeWindowHeight(m_Parts, m_fPageHeight);
}

void LoFinance::SetTitle(const char* key)
{
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->FitTitleText(HudText(key), m_Parts.Get(kWindowTitleText), kWidth);
}

// The page goes first, while the window that holds it still exists. The tabs are only set to null
// because they are destroyed with the title bar's tree, and m_Parts is emptied so that no part
// pointer outlives the window.
void LoFinance::DestroyObjects()
{
    DestroyPage();
    for (GUIObject*& tab : m_apTabs)
        tab = nullptr;
    DestroyScreenObject(m_Parts.parts[kWindowTitleBar]);   // the window and all in it
    m_Parts = HudWindowParts{};
}

void LoFinance::SetTab(int tab, int, int)
{
    // Choosing the open tab again does nothing while its page has objects; an empty page is built
    // once more.
    if (tab == m_iTab && m_Page.count > 0)
        return;
    m_iTab = tab;
    UpdateTabButtons();
    RebuildPage();
}

bool LoFinance::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    // Nothing of the window is touched once the base class reports it closed.
    if (closed)
        return closed;
    GUIObject* title = m_Parts.Get(kWindowTitleBar);
    // The month list exists on the summary page only. Its content view is put on the title bar's
    // layer on each update, so it follows the window when that layer changes.
    if (title != nullptr && m_pMonthList != nullptr && g_pEngine != nullptr)
        if (GUIObject* content = m_pMonthList->GetContentView())
            g_pEngine->MoveGUIObjectToLayer(content, HudGetLayer(title));
    if (IsActive() && HudPointerInterface() && m_pHeldSelector != nullptr && g_pHudManager != nullptr)
        g_pHudManager->ToggleOffButtonBar(m_pHeldSelector);
    // A rebuild asked for under a button's own event happens here, never under it.
    if (m_bRebuildPending)
        RebuildPage();
    return closed;
}

// Chooses the cheapest way to show new data. Summary and research write values into the page they
// have, while the graph pages are rebuilt because their labels are made in BuildGraph.
void LoFinance::Refresh()
{
    if (g_pGameManager != nullptr)
        m_pRecord = g_pGameManager->GetFinanceRecord();
    switch (m_iTab) {
    case kFinanceTabSummary:
    case kFinanceTabResearch: UpdatePageValues(); return;
    case kFinanceTabMarketing: {
        // A rebuild would destroy the button being held. This refresh is dropped rather than
        // queued, so the page stays as it is until a later one.
        if (m_bButtonHeld)
            return;
        if (HudPointerInterface() && g_pEngine != nullptr) {
            const Vector2 pointer = g_pEngine->GetPointerPosition();
            // With a pointer, a start button lying under it also blocks the rebuild, so the button
            // is not replaced just before a click.
            for (GUIObject* button : m_apStart)
                if (IsDrawnAndHit(button, pointer))
                    return;
        }
        RebuildPage();
        return;
    }
    default: RebuildPage(); return;
    }
}

void LoFinance::OnTouchEnded(int, const Vector2&)
{
    // The end of any touch drops the selector, which stops Update from switching off its button
    // bar.
    m_pHeldSelector = nullptr;
}

void LoFinance::OnScrollWheel(float dx, float dy)
{
    if (g_pHudTemplates != nullptr && m_pMonthList != nullptr)
        g_pHudTemplates->ScrollListOnWheel(m_pMonthList, dx, dy, 1.0f);
}

// The month table is the one focus target offered here; pages without it return null.
GUIObject* LoFinance::GetFocusObject()
{
    return m_pMonthList != nullptr ? m_pMonthList->GetContentView() : nullptr;
}

bool LoFinance::OwnsObject(GUIObject* object)
{
    return PartsOwn(m_Parts, object) || TabOf(m_apTabs, kFinanceTabCount, object) >= 0 || m_Page.Owns(object);
}

// The page sees the event first, then the close button, then the tabs. The null checks at the top
// also cover the page handlers, which use object and g_pHudManager without testing them again.
void LoFinance::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    switch (m_iTab) {
    case kFinanceTabSummary: SummaryEvent(object, eventType); break;
    case kFinanceTabMarketing: MarketingEvent(object, eventType); break;
    case kFinanceTabResearch: ResearchEvent(object, eventType); break;
    default: break;
    }
    const CloseEvent close = CloseButtonEvent(m_Parts, object, eventType);
    if (close == CloseEvent::Close) {
        // An open campaign screen closes with the window.
        if (HudLayoutManager* layouts = g_pHudManager->GetLayoutManager())
            layouts->CloseType(kLayoutFinanceCampaign);
        CloseNow();
    }
    const int tab = TabOf(m_apTabs, kFinanceTabCount, object);
    // Any event of the close button ends here, so it can't be taken for a tab as well.
    if (close != CloseEvent::None || tab < 0)
        return;
    if (eventType == kGUIEventPressed && tab != m_iTab)
        g_pHudManager->PlayButtonPressSound();
    // The page changes on release. The press before it only plays a sound, and only for a tab that
    // isn't open.
    if (eventType != kGUIEventReleased)
        return;
    if (tab != m_iTab) {
        g_pHudManager->PlayButtonReleaseSound();
        m_iTab = tab;
        UpdateTabButtons();
        RebuildPage();
    } else {
        // Releasing the open tab builds nothing, but the buttons are set again so that the open
        // one still shows as chosen.
        UpdateTabButtons();
    }
}

// ---- The summary page ---------------------------------------------------------------------------------------

void LoFinance::BuildSummary()
{
    GUIObject* content = Content();
    if (content == nullptr || g_pHudTemplates == nullptr || m_pRecord == nullptr) {
        // Without content, templates or a record the page still finishes, so the height is set and
        // the old page's height does not remain.
        FinishPage(0.0f);
        return;
    }
    HudTemplates& style = *g_pHudTemplates;
    SetTitle("HUD_FINANCE_FINANCIAL_SUMMARY");
    // Asks for a scroll to the newest month after the first columns are made. The month count is
    // set to 0 so that BuildMonthColumns sees a changed count and does not cancel the scroll.
    m_bScrollOnBuild = true;
    m_iMonthsAtBuild = 0;
    const float W = kWidth;
    const float G = kLabelColumnWidth;
    const float H = kMonthListWidth;
    char text[256];

    style.Reset();
    style.SetFrameImage(13);
    // Centred 87 below the top and 172 high, the frame runs from 1 to 173. The list of 166 sits in
    // its middle and starts 4 below the top.
    GUIFrameView* area = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, m_iLayer), content, kAnchorRight,
                                               kAnchorTop, nullptr, -H / 2.0f - 4.0f, -87.0f, H + 4.0f, 172.0f);
    Keep(area);
    m_pMonthList = GUIMultiView::Cast(Keep(SpawnScreenObject(kGUITypeMultiView, m_iLayer)));
    if (m_pMonthList != nullptr) {
        m_pMonthList->SetParent(area != nullptr ? static_cast<GUIObject*>(area) : content);
        m_pMonthList->SetHorzAnchor(kAnchorHorzCenter);
        m_pMonthList->SetVertAnchor(kAnchorVertCenter);
        m_pMonthList->SetSize(H, kListHeight);
        m_pMonthList->SetOrderType(1);
        if (GUIContentView* view = m_pMonthList->GetContentView())
            view->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        m_pMonthList->AddHorzScrollBar(0.85f, 0.8f, 0.75f, 0.75f, kAnchorBottom, 4.0f, 2.0f);
        // The step of the arrows is one column width, so a click moves the table by a whole month.
        m_pMonthList->AddHorzScrollArrows(ScreenSet(kHudSetUI), 84, 0.2f, 0.15f, 0.1f, 16.0f, 0.0f, kColumnWidth);
    }

    GUIText* header = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f,
                                                                  -9.0f, 0.65f, kLight, kTextLeft, kTextVertCenter)));
    if (header != nullptr) {
        header->SetMaxWidth(G, true);
        header->SetText(HudText("HUD_FINANCE_EXPENDITURE_INCOME"));
    }
    // Keeps labels level with the cells. The first label is centred at -16 - 5 = -21; the first
    // cell lies 17 below the top of the list, which starts at -4, so it is at -21 too. A change to
    // one side must be matched in BuildMonthColumns.
    float y = header != nullptr ? -16.0f : -4.0f;
    for (int row = 0; row < kFinanceCategoryRows; ++row) {
        GUIText* label = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f,
                                                                     y - 5.0f, 0.65f, kTextOnBody, kTextLeft,
                                                                     kTextVertCenter)));
        m_apRowLabels[row] = label;
        if (label != nullptr) {
            label->SetMaxWidth(G, true);
            label->SetAutoScale(true, 0.1f);
            label->SetText(HudText(kCategoryKeys[row]));
        }
        y -= kRowPitch;
    }
    if (GUIText* total = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop,
                                                                      G - 8.0f, y - 5.0f, 0.75f, kLight, kTextRight,
                                                                      kTextVertCenter))))
        total->SetText(HudText("HUD_FINANCE_TOTAL"));

    const bool food = m_pRecord->objectiveIsFoodProfit != 0;
    // Shifts the lower rows up to free a line for the food profit. With it the loan, cash and food
    // rows stand at 16, -2 and -18 from the box centre; without it the loan and cash rows are at 8
    // and -10.
    const float F = food ? 8.0f : 0.0f;
    style.SetFrameImage(12);
    style.SetFrameColor(0.6f, 0.55f, 0.5f, 1.0f);
    // The bottom edge stays 2 above the window's lower edge in both cases: 20 - 18 without the
    // food line, and 28 - 26 with it.
    GUIFrameView* lower = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, m_iLayer), content,
                                                kAnchorHorzCenter, kAnchorBottom, nullptr, 0.0f, F + 20.0f, W - 2.0f,
                                                food ? 52.0f : 36.0f);
    Keep(lower);
    // If the frame could not be made, the loan and value rows hang on the content directly, so the
    // page keeps its controls.
    GUIObject* box = lower != nullptr ? static_cast<GUIObject*>(lower) : content;
    const float loanY = F + 8.0f;
    if (GUIText* label = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, box, kAnchorLeft, kAnchorVertCenter,
                                                                      W / 8.0f - 4.0f, loanY, 0.6f, kLight, kTextRight,
                                                                      kTextVertCenter)))) {
        Labelled(text, sizeof text, "HUD_FINANCE_LOAN");
        label->SetText(text);
    }
    // The loan value on its own shaded box, which lies under it.
    Keep(SpawnScreenView(m_iLayer, box, kAnchorLeft, kAnchorVertCenter, W / 8.0f + 40.0f, loanY, 44.0f, 16.0f,
                         ScreenRgba{0.35f, 0.3f, 0.25f, 0.5f}, false));
    m_pLoan = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, box, kAnchorLeft, kAnchorVertCenter,
                                                         W / 8.0f + 40.0f, loanY, 0.6f, kFigureOnBody, kTextHorzCenter,
                                                         kTextVertCenter)));
    if (m_pLoan != nullptr) {
        m_pLoan->SetMaxWidth(44.0f, true);
        m_pLoan->SetAutoScale(true, 0.5f);
    }
    style.Reset();
    SetStepperImages(style, false);
    // The two buttons stand 32 to either side of the loan value: 48 and 112 around 80.
    m_pRepay = static_cast<GUIButtonIcon*>(Keep(style.CreateIconButton(
        SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), box, kAnchorLeft, kAnchorVertCenter, "FinanceLoanRepay",
        W / 8.0f + 8.0f, loanY)));
    SetStepperImages(style, true);
    m_pBorrow = static_cast<GUIButtonIcon*>(Keep(style.CreateIconButton(
        SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), box, kAnchorLeft, kAnchorVertCenter, "FinanceLoanBorrow",
        W / 8.0f + 72.0f, loanY)));
    const float P = W / 1.5f - 8.0f;
    m_pInterest = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, box, kAnchorLeft, kAnchorVertCenter,
                                                             W / 8.0f + 84.0f, loanY, 0.55f, kTextOnBody, kTextLeft,
                                                             kTextVertCenter)));
    if (m_pInterest != nullptr) {
        m_pInterest->SetMaxWidth(P - P / 3.0f - 32.0f, true);
        m_pInterest->SetAutoScale(true, 0.5f);
    }
    GUIText* pair[2] = {};
    Labelled(text, sizeof text, "HUD_FINANCE_CASH");
    style.CreateLabelWithValue(pair, m_iLayer, box, text, 15.0f, F - 10.0f, W, 0.65f);
    Keep(pair[0]);
    // The pointer is copied out at once because the same pair is filled again for the food line
    // below.
    m_pCash = pair[1];
    for (GUIText* each : pair)
        if (each != nullptr)
            each->SetCharSize(0.6f, 0.6f);
    if (pair[0] != nullptr)
        pair[0]->SetVertAnchor(kAnchorVertCenter);
    struct ValueRow {
        const char* key;
        float y;
        GUIText** value;
    };
    // Each row carries the address of the member to fill, so one loop sets both m_pParkValue and
    // m_pCompanyValue.
    const ValueRow rows[2] = {{"HUD_MAIN_PARK_VALUE", F + 7.0f, &m_pParkValue},
                              {"HUD_FINANCE_COMPANY_VALUE", F - 9.0f, &m_pCompanyValue}};
    for (const ValueRow& row : rows) {
        if (GUIText* label = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, box, kAnchorRight,
                                                                          kAnchorVertCenter, -16.0f - W / 6.0f, row.y,
                                                                          0.6f, kLight, kTextRight,
                                                                          kTextVertCenter)))) {
            Labelled(text, sizeof text, row.key);
            label->SetText(text);
        }
        *row.value = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, box, kAnchorRight, kAnchorVertCenter,
                                                                2.0f - W / 6.0f - 16.0f, row.y, 0.6f, kFigureOnBody,
                                                                kTextLeft, kTextVertCenter)));
        if (*row.value != nullptr)
            (*row.value)->SetMaxWidth(0.45f * H, true);
    }
    if (food) {
        Labelled(text, sizeof text, "HUD_FINANCE_LAST_MONTHS_PROFIT_FROM_FOOD");
        style.CreateLabelWithValue(pair, m_iLayer, box, text, 15.0f, -18.0f, W, 0.65f);
        Keep(pair[0]);
        // Stays null when the objective is not food profit, and UpdateSummary takes that as the
        // sign to leave the line out.
        m_pFood = pair[1];
        if (pair[0] != nullptr)
            pair[0]->SetVertAnchor(kAnchorVertCenter);
    }
    const bool pointer = HudPointerInterface();
    // The page's texts among its objects (the toolkit's cast would log each other kind).
    for (int i = 0; i < m_Page.count; ++i)
        if (m_Page.slots[i] != nullptr && m_Page.slots[i]->GetType() == kGUITypeText)
            static_cast<GUIText*>(m_Page.slots[i])->SetPremultipliedAlpha(pointer);
    FinishPage(food ? kSummaryFoodHeight : kSummaryHeight);
}

// Runs both at the end of the build and on later refreshes, so nothing in it may assume that the
// columns already exist.
void LoFinance::UpdateSummary()
{
    if (g_pGameManager != nullptr)
        m_pRecord = g_pGameManager->GetFinanceRecord();
    if (m_pRecord == nullptr)
        return;
    GUIContentView* view = m_pMonthList != nullptr ? m_pMonthList->GetContentView() : nullptr;
    // Asked before the columns are replaced, since the answer depends on the old content. A table
    // within half a column of its right end follows a new month, while one scrolled back to older
    // months is left where the player put it.
    if (view != nullptr && !view->CanScrollRight(true, kColumnWidth / 2.0f)) {
        m_bScrollAfterMonth = true;
        m_bScrollOnBuild = false;
    }
    BuildMonthColumns();
    char text[128];
    SetWholeMoney(m_pLoan, m_pRecord->loan);
    if (m_pInterest != nullptr) {
        std::snprintf(text, sizeof text, "@ %d%% %s", m_pRecord->interestRate, HudText("HUD_PER_YEAR"));
        m_pInterest->SetText(text);
    }
    SetSignedMoney(m_pCash, m_pRecord->cash);
    if (m_pFood != nullptr) {
        // Last month's figure exists only from the second month on.
        if (m_pRecord->monthsShown >= 2)
            FormatMoney(text, sizeof text, m_pRecord->foodShopProfitLastMonth);
        else
            text[0] = '\0';
        m_pFood->SetText(text);
    }
    SetWholeMoney(m_pParkValue, m_pRecord->parkValue);
    SetWholeMoney(m_pCompanyValue, m_pRecord->companyValue);
}

// Both objects must leave the page list before they are destroyed, or DestroyPage would later
// destroy them a second time. The cell and column pointers are cleared because their objects go
// with the holder.
void LoFinance::DestroyMonthColumns()
{
    // The columns are children of the content holder, which goes with them.
    m_Page.Forget(m_pColumnHolder);
    m_Page.Forget(m_pScrollTarget);
    DestroyScreenObject(m_pScrollTarget);
    DestroyScreenObject(m_pColumnHolder);
    std::memset(m_apCells, 0, sizeof m_apCells);
    std::fill(std::begin(m_apColumns), std::end(m_apColumns), nullptr);
    m_iColumns = 0;
}

// Replaces the columns with new ones from the record. It reads the scroll flags that BuildSummary
// and UpdateSummary set, and clears them once they are used.
void LoFinance::BuildMonthColumns()
{
    GUIContentView* view = m_pMonthList != nullptr ? m_pMonthList->GetContentView() : nullptr;
    if (view == nullptr || m_pRecord == nullptr)
        return;
    const int n = std::clamp(m_pRecord->monthsShown, 0, kMonthRows);
    // With the month count unchanged there is no new month to follow, so an ordinary refresh does
    // not move the table.
    if (n == m_iMonthsAtBuild)
        m_bScrollAfterMonth = false;
    m_iMonthsAtBuild = n;
    DestroyMonthColumns();
    const float width = kColumnWidth * static_cast<float>(n);
    m_pMonthList->SetContentSize(width, kListHeight);
    // An invisible view over the newest column's place. It is a direct child of the content view,
    // while the columns sit one level deeper in the holder, and it gives ScrollToChild its target.
    m_pScrollTarget = static_cast<GUIView*>(Keep(SpawnScreenView(
        m_iLayer, view, kAnchorLeft, kAnchorVertCenter, kColumnWidth / 2.0f + kColumnWidth * static_cast<float>(n - 1),
        0.0f, kColumnWidth, kListHeight, kClear, false)));
    m_pColumnHolder = static_cast<GUIView*>(
        Keep(SpawnScreenView(m_iLayer, view, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, width, kListHeight,
                             kClear, false)));
    if (m_pColumnHolder == nullptr)
        return;
    const bool pointer = HudPointerInterface();
    char text[96];
    char key[48];
    for (int i = 0; i < n; ++i) {
        const FinanceMonthRow& month = m_pRecord->months[i];
        // Record entry 0 is the newest month. With five months entry 0 gets place 4 at the right
        // and entry 4 gets place 0 at the left, while m_apColumns and m_apCells keep the record's
        // order.
        const int p = n - 1 - i;   // the oldest month at the left
        GUIView* column = SpawnScreenView(m_iLayer, m_pColumnHolder, kAnchorLeft, kAnchorVertCenter,
                                          kColumnWidth / 2.0f + kColumnWidth * static_cast<float>(p), 0.0f,
                                          kColumnWidth, kListHeight,
                                          ScreenRgba{0.0f, 0.0f, 0.0f, p % 2 == 0 ? 0.4f : 0.2f}, true);
        m_apColumns[i] = column;
        if (column == nullptr)
            continue;
        std::snprintf(text, sizeof text, "FinanceAccountsView%d", i);
        column->SetID(text);
        GUIText* header = SpawnScreenText(m_iLayer, column, kAnchorRight, kAnchorTop, -2.0f, -5.0f, 0.6f,
                                          i == 0 ? kCurrentMonth : kCell, kTextRight, kTextVertCenter);
        // The header is stored behind the categories and the total, so the cell array needs two
        // rows more than there are categories.
        m_apCells[i][kFinanceCategoryRows + 1] = header;
        if (header != nullptr) {
            header->SetMaxWidth(60.0f, true);
            // A month index the record should not carry names no month.
            if (IsGraphMonth(month.monthNumber)) {
                // Month number 3, for example, gives the key HUD_DATE_MONTHLONG3.
                std::snprintf(key, sizeof key, "%s%d", "HUD_DATE_MONTHLONG", month.monthNumber);
                header->SetText(HudText(key));
            }
        }
        float y = -17.0f;
        for (int row = 0; row <= kFinanceCategoryRows; ++row) {
            const bool total = row == kFinanceCategoryRows;
            if (total)
                y -= 2.0f;
            const int32_t value = total ? month.total : month.categories[row];
            ScreenRgba colour = kCell;
            // The kMoneyNone marker is left out so that a missing total, shown as "-", is not
            // coloured as a loss. A total of zero keeps the plain cell colour.
            if (total && value < 0 && value != kMoneyNone)
                colour = kTotalNegative;
            else if (total && value > 0)
                colour = kTotalPositive;
            GUIText* cell = SpawnScreenText(m_iLayer, column, kAnchorRight, kAnchorTop, -2.0f, y, 0.6f, colour,
                                            kTextRight, kTextVertCenter);
            m_apCells[i][row] = cell;
            if (cell != nullptr) {
                cell->SetMaxWidth(60.0f, true);
                CellText(text, sizeof text, value);
                cell->SetText(text);
                // Cells are not on the page list, so the loop at the end of BuildSummary does not
                // reach them and the setting is made here.
                cell->SetPremultipliedAlpha(pointer);
            }
            y -= kRowPitch;
        }
        if (header != nullptr)
            header->SetPremultipliedAlpha(pointer);
    }
    m_iColumns = n;
    if (m_bScrollOnBuild || m_bScrollAfterMonth) {
        m_bScrollOnBuild = m_bScrollAfterMonth = false;
        // With no months there is no column to scroll to, but the flags are cleared all the same.
        if (n > 0)
            view->ScrollToChild(m_pScrollTarget, true);
    }
}

// Column 0 is the newest month. Rows run through the categories, then the total, then the month
// name. The result is valid only until the next summary update, which replaces the cells.
GUIText* LoFinance::GetCell(int column, int row) const
{
    if (column < 0 || column >= m_iColumns || row < 0 || row > kFinanceCategoryRows + 1)
        return nullptr;
    return m_apCells[column][row];
}

// Null, an unknown name, or a value that the open page does not have all give null.
GUIText* LoFinance::GetValueText(const char* which) const
{
    const std::string name = which != nullptr ? which : "";
    if (name == "loan")
        return m_pLoan;
    if (name == "interest")
        return m_pInterest;
    if (name == "cash")
        return m_pCash;
    if (name == "park")
        return m_pParkValue;
    if (name == "company")
        return m_pCompanyValue;
    if (name == "food")
        return m_pFood;
    if (name == "graph")
        return m_pGraphValue;
    if (name == "cost")
        return m_pCost;
    return nullptr;
}

// A refused loan change says why for two seconds; the loan stays.
void LoFinance::ShowRefusal()
{
    // Needs both the error mark and a text, so a record without a message shows no empty warning.
    if (m_pRecord != nullptr && m_pRecord->showError != 0 && m_pRecord->errorText[0] != '\0' &&
        g_pHudManager != nullptr)
        g_pHudManager->ShowWarning(m_pRecord->errorText, kToolWarningSeconds);
}

void LoFinance::SummaryEvent(GUIObject* object, int eventType)
{
    const bool loanButton = object == m_pRepay || object == m_pBorrow;
    if (eventType == kGUIEventPressed && loanButton) {
        g_pHudManager->PlayButtonPressSound();
        return;
    }
    if (eventType == kGUIEventReleased && loanButton && g_pGameManager != nullptr) {
        g_pHudManager->PlayButtonReleaseSound();
        // The argument is 1 to repay and 0 to borrow. ShowRefusal reads the record returned here,
        // so it must run before UpdateSummary fetches the record again.
        m_pRecord = g_pGameManager->ChangeLoan(object == m_pRepay ? 1 : 0);
        ShowRefusal();
        UpdateSummary();
        return;
    }
    // A press on a month column raises the window. Only the first m_iColumns entries are in use.
    if (eventType == kGUIEventPressed)
        for (int i = 0; i < m_iColumns; ++i)
            if (object == m_apColumns[i]) {
                BringToTop();
                return;
            }
}

// ---- The graph pages ------------------------------------------------------------------------------------------

void LoFinance::BuildGraph()
{
    GUIObject* content = Content();
    // The index is in range because BuildPage calls this for the three graph tabs only.
    const GraphPage& page = kGraphPages[m_iTab - kFinanceTabCashGraph];
    if (content == nullptr || g_pHudTemplates == nullptr || m_pRecord == nullptr) {
        FinishPage(4.0f);
        return;
    }
    HudTemplates& style = *g_pHudTemplates;
    const float W = kWidth;
    SetTitle(page.titleKey);
    char text[128];
    Labelled(text, sizeof text, page.valueKey);
    GUIText* pair[2] = {};
    style.CreateLabelWithValue(pair, m_iLayer, content, text, 4.0f, -8.0f, W, 0.65f);
    Keep(pair[0]);
    m_pGraphValue = pair[1];
    style.Reset();
    style.SetFrameCornerSize(8.0f, 8.0f);
    style.SetFrameColor(0.25f, 0.2f, 0.15f, 1.0f);
    Keep(style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, m_iLayer), content, kAnchorHorzCenter, kAnchorTop,
                               nullptr, 0.0f, -64.0f, W, 100.0f));
    // The graph line and the axis labels are given the same history, so they can't show different
    // data.
    const int32_t* history = m_iTab == kFinanceTabCashGraph    ? m_pRecord->cashHistory
                             : m_iTab == kFinanceTabValueGraph ? m_pRecord->parkValueHistory
                                                               : m_pRecord->profitHistory;
    m_pGraph = SpawnHistoryGraph(m_iLayer, content, W, history, nullptr);
    Keep(m_pGraph);
    if (m_pGraph != nullptr) {
        int months[kGraphMoneyMonthLabels] = {};
        // The label array is of fixed size, so the month count is clamped to it. Months are passed
        // newest first, as the record holds them.
        const int shown = std::clamp(m_pRecord->monthsShown, 0, kGraphMoneyMonthLabels);
        for (int j = 0; j < shown; ++j)
            months[j] = m_pRecord->months[j].monthNumber;
        LabelMoneyGraph(m_Labels, m_iLayer, m_pGraph, history, page.fromZero, months, shown);
        // Works on the labels that LabelMoneyGraph has just made, so it has to follow that call.
        ApplyGraphScale(m_Labels, m_pGraph, page.offsetFactor, page.fromZero);
        if (HudPointerInterface())
            PremultiplyGraphLabels(m_Labels);
    }
    // The graph frame is centred 64 below the top and 100 high, so it ends at 114, which is the
    // page height.
    FinishPage(kGraphPageHeight);
}

void LoFinance::OnScreenResized()
{
    FramedWindow::OnScreenResized();
    // The base class handles the resize first, then the graph scale is applied again to the
    // existing labels. The tab test keeps the table index in range.
    if (m_pGraph != nullptr && m_iTab >= kFinanceTabCashGraph && m_iTab <= kFinanceTabProfitGraph) {
        const GraphPage& page = kGraphPages[m_iTab - kFinanceTabCashGraph];
        ApplyGraphScale(m_Labels, m_pGraph, page.offsetFactor, page.fromZero);
    }
}

void LoFinance::UpdateGraphValue()
{
    if (m_pGraphValue == nullptr || m_pRecord == nullptr)
        return;
    switch (m_iTab) {
    case kFinanceTabCashGraph: SetSignedMoney(m_pGraphValue, m_pRecord->cashMinusLoan); break;
    case kFinanceTabValueGraph:
        // The park value comes from the live status and not from the record, and shows as 0 when
        // there is no game manager. The other two values can be negative and are therefore
        // coloured by sign.
        SetWholeMoney(m_pGraphValue, g_pGameManager != nullptr ? g_pGameManager->GetStatus()->parkValue : 0);
        break;
    case kFinanceTabProfitGraph: SetSignedMoney(m_pGraphValue, m_pRecord->weeklyProfit); break;
    default: break;
    }
}
