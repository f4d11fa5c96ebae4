// The scenario editor's options window.
//
//   Tables        the pages, their value rows and check boxes
//   Life          construction, frame and tabs
//   Pages         the three page builds, refresh, resizing
//   Input         per-frame hold, events
#include "screens/editors/LoEditorOptions.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "screens/common/ScreenParts.h"
#include "screens/editors/ControlNames.h"

namespace {
// Shows one of three pages of value rows and check boxes under a frame that stays in place. Tables
// tie each control to its page, slot, record field and facade option, so refreshing and event
// handling walk the tables and skip entries of other pages. The page builders place the controls,
// add up the height, fill in the values and resize the window. Events go to the current page first
// and then to the tabs; a change is kept as a new record and shown by a refresh. Switching tabs or
// ticking the no-money box replaces the page's objects.
constexpr float kWidth = 320.0f;
constexpr float kHeight = 148.0f;
// The name the charges selector's choices answer with; SelectorEvent and GetTextSelectorIndex must
// be given the same one.
constexpr const char* kChargesName = "EditorOptionsParkEntryType";
constexpr ScreenRgba kBoxLabelColour{0.95f, 0.9f, 0.85f, 1.0f};

// ---- Tables ------------------------------------------------------------------------------------------

constexpr const char* kPageTitles[kEditorOptionsTabs] = {
    "HUD_EDITOR_OPTIONS_FINANCIAL", // money, loans, interest, marketing
    "HUD_EDITOR_OPTIONS_GUESTS",    // guests' cash, needs and taste
    "HUD_EDITOR_OPTIONS_PARK",      // prices, charges and restrictions
};

struct OptionsRow {
    int tab;
    // The first of four consecutive slots. BuildFinancial and BuildGuests reach a page's next row
    // by adding 4, so those rows' slots must stay evenly spaced.
    int slot;
    ValueRange EditorOptions::*range;
    int option;
    const char* key;
    EditorValueFormat format;
};
// Refresh and stepping use these entries, but the page builders place the rows themselves. A new
// row therefore needs both an entry here and an AddRow call in its page.
constexpr OptionsRow kRows[] = {
    {0, kOptionsRowCash, &EditorOptions::cash, kEditorOptionCash, "HUD_EDITOR_INITAL_CASH", EditorValueFormat::Money},
    {0, kOptionsRowLoan, &EditorOptions::loan, kEditorOptionLoan, "HUD_EDITOR_INITAL_LOAN", EditorValueFormat::Money},
    {0, kOptionsRowMaximumLoan, &EditorOptions::maximumLoan, kEditorOptionMaximumLoan, "HUD_EDITOR_MAXIMUM_LOAN_SIZE",
     EditorValueFormat::Money},
    {0, kOptionsRowInterest, &EditorOptions::interestRate, kEditorOptionInterestRate,
     "HUD_EDITOR_ANNUAL_INTEREST_RATE", EditorValueFormat::Percent},
    {1, kOptionsRowGuestCash, &EditorOptions::guestCash, kEditorOptionGuestCash, "HUD_EDITOR_CASH_PER_GUEST",
     EditorValueFormat::Money},
    {1, kOptionsRowHappiness, &EditorOptions::guestHappiness, kEditorOptionGuestHappiness,
     "HUD_EDITOR_GUESTS_INITIAL_HAPPINESS", EditorValueFormat::Share},
    {1, kOptionsRowHunger, &EditorOptions::guestHunger, kEditorOptionGuestHunger, "HUD_EDITOR_GUESTS_INITIAL_HUNGER",
     EditorValueFormat::Share},
    {1, kOptionsRowThirst, &EditorOptions::guestThirst, kEditorOptionGuestThirst, "HUD_EDITOR_GUESTS_INITIAL_THIRST",
     EditorValueFormat::Share},
    {2, kOptionsRowLandPrice, &EditorOptions::landPrice, kEditorOptionLandPrice, "HUD_EDITOR_COST_TO_BUY_LAND",
     EditorValueFormat::Money},
    {2, kOptionsRowRightsPrice, &EditorOptions::rightsPrice, kEditorOptionRightsPrice,
     "HUD_EDITOR_COST_TO_BUY_CONSTRUCTION", EditorValueFormat::Money},
    {2, kOptionsRowEntryPrice, &EditorOptions::entryFee, kEditorOptionEntryFee, "HUD_EDITOR_ENTRY_PRICE",
     EditorValueFormat::Money},
};

struct OptionsBox {
    int tab;
    // The box itself; the next slot holds its label, so box slots must be at least two apart.
    int slot;
    uint8_t EditorOptions::*flag;
    int option;
    const char* name;
    const char* key;
};
// The order counts: BuildFinancial takes entries 0 and 1, BuildGuests 2 and 3, and BuildPark the
// rest from kParkBoxFirst on. Inserting an entry means adjusting those indexes.
constexpr OptionsBox kBoxes[] = {
    {0, kOptionsNoMoney, &EditorOptions::noMoney, kEditorOptionNoMoney, kNameEdtOptionsNoMoney,
     "HUD_EDITOR_OPTIONS_NO_MONEY"},
    {0, kOptionsForbidMarketing, &EditorOptions::forbidMarketing, kEditorOptionForbidMarketing,
     kNameEdtOptionsForbibMarketing, "HUD_EDITOR_FORBID_MARKETING"},
    {1, kOptionsLessIntense, &EditorOptions::preferLessIntense, kEditorOptionPreferLessIntense,
     kNameEdtOptionsLessIntense, "HUD_EDITOR_GUESTS_PREFER_LESS"},
    {1, kOptionsMoreIntense, &EditorOptions::preferMoreIntense, kEditorOptionPreferMoreIntense,
     kNameEdtOptionsMoreIntense, "HUD_EDITOR_GUESTS_PREFER_MORE"},
    {2, kOptionsForbidTrees, &EditorOptions::forbidTreeRemoval, kEditorOptionForbidTreeRemoval,
     kNameEdtOptionsForbidTrees, "HUD_EDITOR_FORBID_TREE_REMOVAL"},
    {2, kOptionsForbidLandscape, &EditorOptions::forbidLandscape, kEditorOptionForbidLandscape,
     kNameEdtOptionsForbidCons, "HUD_EDITOR_FORBID_LANDSCAPE_CHANGES"},
    {2, kOptionsForbidTall, &EditorOptions::forbidHighConstruction, kEditorOptionForbidHighConstruction,
     kNameEdtOptionsForbidTall, "HUD_EDITOR_FORBID_HIGH_CONSTRUCTION"},
    {2, kOptionsHarderRating, &EditorOptions::harderRating, kEditorOptionHarderRating, kNameEdtOptionsHighRating,
     "HUD_EDITOR_PARK_RATING_HIGHER"},
    {2, kOptionsHarderGuests, &EditorOptions::harderGuests, kEditorOptionHarderGuests, kNameEdtOptionsHighGuest,
     "HUD_EDITOR_GUEST_GENERATION_HIGHER"},
};
// With nine entries in the table, the park page gets the five from 4 to 8.
constexpr int kParkBoxFirst = 4;   // the park page's boxes in kBoxes

// A missing record counts as a park with money, so the pages then keep their money rows.
bool NoMoney(const EditorOptions* setup)
{
    return setup != nullptr && setup->noMoney != 0;
}
} // namespace

// ---- Life ------------------------------------------------------------------------------------------------

LoEditorOptions::LoEditorOptions() : EditorSetupWindow(m_apSlots, kOptionsSlotCount)
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayWindowOpenSound();
    SetLayoutClass(kLayoutClassInfo);
    m_iTab = 0;
    // The frame comes first, since it sets the content width and creates the content object and
    // tab buttons the next two calls work with. Clamping is left to the end, when the page has set
    // the height.
    BuildFrame();
    BuildTab();
    UpdateTabButtons();
    if (g_pHudTemplates != nullptr) {
        HudWindowParts parts = Parts();
        g_pHudTemplates->ClampWindowToScreen(parts);
    }
}

LoEditorOptions::~LoEditorOptions()
{
    DestroyObjects();
}

void LoEditorOptions::DestroyObjects()
{
    DestroySlots(0);
}

void LoEditorOptions::BuildFrame()
{
    // Set before the frame can fail, because the page builders take their row and label widths
    // from it.
    m_fContentWidth = kWidth;
    // Qualified because this class has a BuildFrame of its own without arguments.
    if (!EditorSetupWindow::BuildFrame(kWidth, kHeight, true, 68.0f))
        return;
    HudTemplates& style = *g_pHudTemplates;
    const EditorOptions* setup = EditorSetupRecord();
    style.SetTabButtonStyle();
    for (int i = 0; i < kEditorOptionsTabs; ++i) {
        // Each tab shows the picture the editor record names for it.
        m_aTabIcons[i] = GameIcon{};
        // The icon is kept in a member rather than a local, because the button is given its
        // address.
        m_aTabIcons[i].set.frameCount = 1;
        m_aTabIcons[i].set.imagesPerFrame = 1;
        // Without a record the image id is 0.
        m_aTabIcons[i].set.aImageIds[0] = setup != nullptr ? setup->optionTabImages[i] : 0;
        m_apSlots[kOptionsTab0 + i] =
            style.CreateTabButton(SpawnScreenObject(kGUITypeButtonTarnelDraw, m_iLayer), m_apSlots[kWindowFrame],
                                  kAnchorLeft, kAnchorTop, &m_aTabIcons[i], kNamesEdtOptionsTab[i], 14.0f + 22.0f * static_cast<float>(i),
                                  -30.0f);
    }
}

void LoEditorOptions::UpdateTabButtons()
{
    ShowTabButtons(&m_apSlots[kOptionsTab0], kEditorOptionsTabs, m_iTab);
}

void LoEditorOptions::DestroyTab()
{
    // Starts at the first page slot, so the frame and the tab buttons below it are left standing.
    DestroySlots(kOptionsPageFirst);
}

// ---- Pages ---------------------------------------------------------------------------------------------------

GUIObject* LoEditorOptions::AddCheckBox(int slot, const char* name, const char* key, float y)
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return nullptr;
    g_pHudTemplates->Reset();
    g_pHudTemplates->SetCheckBoxStyle();
    GUIButtonIcon* box = g_pHudTemplates->CreateToggleButton(g_pEngine->SpawnGUIButtonIcon(m_iLayer),
                                                             m_apSlots[kWindowContent], kAnchorLeft, kAnchorTop, name,
                                                             14.0f, y);
    // Stored before the null test, so a failed creation leaves the slot empty.
    m_apSlots[slot] = box;
    if (box == nullptr)
        return nullptr;
    if (GUIText* label = SpawnScreenText(m_iLayer, box, kAnchorLeft, kAnchorVertCenter, 22.0f, 0.0f, 0.65f,
                                         kBoxLabelColour, kTextLeft, kTextVertCenter)) {
        label->SetMaxWidth(m_fContentWidth - 28.0f, true);
        label->SetAutoScale(true, 0.5f);
        label->SetText(HudText(key));
        m_apSlots[slot + 1] = label;
    }
    return box;
}

// A value row at x (its left), with y its top, width wide.
void LoEditorOptions::AddRow(int slot, float x, float y, float width)
{
    const float g = (width - 4.0f) / 4.0f;
    // For x = 8 and width 316, g is 78 and the place holds 8, 192, 206, 255, 78 and 304. The
    // narrow entry price row, with x = 168 and width 156, has g = 38 and also ends with 304, so
    // both kinds line up on the right.
    const EditorRowPlace place{x, width - 6.0f - g - 40.0f, x + width - 40.0f - g, x + width - 30.0f - g / 2.0f,
                               g, x + width - 20.0f, {0.35f, 0.3f, 0.25f, 0.5f}, kFigureOnBody};
    EditorAddValueRow(&m_apSlots[slot], m_iLayer, m_apSlots[kWindowContent], y, place);
}

// Fills the content for m_iTab but does not remove an earlier page; callers changing page run
// DestroyTab first.
void LoEditorOptions::BuildTab()
{
    // A hold or an open selector refers to objects of the former page and must not reach into the
    // new one.
    m_Hold.Reset();
    m_iHeldSelector = -1;
    // Guards the title table's index as well. With the range checked here, the default case below
    // can stand for page 2.
    if (m_iTab < 0 || m_iTab >= kEditorOptionsTabs) {
        DebugLog("LoEditorOptionsError : Unknown tab");
        return;
    }
    if (auto* title = GUIText::Cast(m_apSlots[kWindowTitleText])) {
        title->SetText(HudText(kPageTitles[m_iTab]));
        if (g_pHudTemplates != nullptr)
            g_pHudTemplates->FitTitleText(title->GetText(), title, kWidth);
    }
    switch (m_iTab) {
    case 0: BuildFinancial(); break;
    case 1: BuildGuests(); break;
    default: BuildPark(); break;
    }
}

// y is where the first value row starts and page is the height used so far. With money and both
// boxes made, the rows lie at -24, -46, -68 and -90, the marketing box at -122, and page grows
// from 22 to 110 to 130, so the content is 136 high. Without money just the first box is left,
// giving 28.
void LoEditorOptions::BuildFinancial()
{
    const bool money = !NoMoney(EditorSetupRecord());
    float page = 2.0f;
    float y = -4.0f;
    if (AddCheckBox(kOptionsNoMoney, kBoxes[0].name, kBoxes[0].key, -14.0f) != nullptr) {
        page = 22.0f;
        y = -24.0f;
    }
    if (money) {
        for (int k = 0; k < 4; ++k)
            AddRow(kOptionsRowCash + 4 * k, 8.0f, y - 22.0f * static_cast<float>(k), m_fContentWidth - 4.0f);
        page += 88.0f;
        if (AddCheckBox(kOptionsForbidMarketing, kBoxes[1].name, kBoxes[1].key, y - 98.0f) != nullptr)
            page += 20.0f;
    }
    m_fPageHeight = page;
    // Filled before the resize, as the controls are created without their values or ticks.
    RefreshTab();
    ResizeToPage(page + 6.0f);
}

void LoEditorOptions::BuildGuests()
{
    const bool money = !NoMoney(EditorSetupRecord());
    float y = -4.0f;
    if (money) {
        AddRow(kOptionsRowGuestCash, 8.0f, -4.0f, m_fContentWidth - 4.0f);
        // One row of 22 further down; without the cash row the three shares start at the top
        // instead.
        y = -26.0f;
    }
    for (int k = 0; k < 3; ++k)
        AddRow(kOptionsRowHappiness + 4 * k, 8.0f, y - 22.0f * static_cast<float>(k), m_fContentWidth - 4.0f);
    // Covers the rows: four of 22 plus 2 make 90, three make 68. With both boxes the page is 134
    // or 112, and the content 4 more.
    float page = money ? 90.0f : 68.0f;
    if (AddCheckBox(kOptionsLessIntense, kBoxes[2].name, kBoxes[2].key, y - 76.0f) != nullptr)
        page += 22.0f;
    if (AddCheckBox(kOptionsMoreIntense, kBoxes[3].name, kBoxes[3].key, y - 98.0f) != nullptr)
        page += 22.0f;
    m_fPageHeight = page;
    RefreshTab();
    ResizeToPage(page + 4.0f);
}

void LoEditorOptions::BuildPark()
{
    const bool money = !NoMoney(EditorSetupRecord());
    const float w = m_fContentWidth;
    float page = 2.0f;
    float y = -4.0f;
    if (money) {
        AddRow(kOptionsRowLandPrice, 8.0f, -4.0f, 316.0f);
        AddRow(kOptionsRowRightsPrice, 8.0f, -26.0f, 316.0f);
        // The bar is 160 wide around 84, so it covers 4 to 164 and leaves the right half of the
        // line to the entry price row.
        m_apSlots[kOptionsCharges] = EditorSelectorBar(m_iLayer, m_apSlots[kWindowContent], w / 2.0f, w / 4.0f + 4.0f,
                                                       -58.0f, kNameEdtOptionsParkCharges);
        // Built whenever there is money, even if entry is free; RefreshTab decides whether it
        // shows, so changing the charge needs no rebuild.
        AddRow(kOptionsRowEntryPrice, w / 2.0f + 8.0f, -48.0f, w - 4.0f - w / 2.0f);
        page = 68.0f;
        y = -70.0f;
    }
    for (int k = kParkBoxFirst; k < static_cast<int>(std::size(kBoxes)); ++k) {
        // Boxes are 22 apart below y. With money they run from -80 to -168 and page reaches 68 +
        // 110 = 178; without money they start at -14 and page ends at 112.
        const float at = y - 10.0f - 22.0f * static_cast<float>(k - kParkBoxFirst);
        if (AddCheckBox(kBoxes[k].slot, kBoxes[k].name, kBoxes[k].key, at) != nullptr)
            page += 22.0f;
    }
    m_fPageHeight = page;
    RefreshTab();
    ResizeToPage(page + 4.0f);
}

void LoEditorOptions::ResizeToPage(float contentHeight)
{
    m_fContentHeight = contentHeight;
    ResizeContent(contentHeight);
}

// Updates the controls that exist from the current record and does nothing for an inactive window
// or a missing record. It cannot add or remove rows, which is why the no-money box goes through
// BuildTab.
void LoEditorOptions::RefreshTab()
{
    const EditorOptions* setup = EditorSetupRecord();
    if (!IsActive() || setup == nullptr)
        return;
    for (const OptionsBox& box : kBoxes)
        if (box.tab == m_iTab)
            if (auto* button = dynamic_cast<GUIButton*>(m_apSlots[box.slot]))
                button->SetToggleState(setup->*box.flag != 0);
    // The entry price shows while the park charges for entry (or nothing is chosen).
    const bool paidEntry = setup->entryType.selected != 0;
    for (const OptionsRow& row : kRows) {
        if (row.tab != m_iTab)
            continue;
        char value[kHudTextBufferSize];
        EditorFormatValue(value, sizeof value, row.format, (setup->*row.range).current);
        // The last argument is true for all rows but the entry price, which follows the chosen
        // charge: selection 0 hides it, any other shows it.
        EditorSetValueRow(&m_apSlots[row.slot], row.key, value, row.slot != kOptionsRowEntryPrice || paidEntry);
    }
    if (m_iTab == 2)
        EditorListCaption(m_apSlots[kOptionsCharges], setup->entryType);
}

// ---- Input ---------------------------------------------------------------------------------------------------

void LoEditorOptions::StepRows(GUIObject* pressed)
{
    const EditorOptions* setup = EditorSetupRecord();
    if (setup == nullptr || g_pGameManager == nullptr)
        return;
    for (const OptionsRow& row : kRows) {
        int32_t value = 0;
        // The page test stands first, so slots of the other pages are not examined.
        if (row.tab != m_iTab || !EditorStepTarget(&m_apSlots[row.slot], pressed, setup->*row.range, &value))
            continue;
        EditorSetupKeep(g_pGameManager->SetEditorFinanceOption(row.option, value), true);
        // Fetches the record again, since the one setup points to may have been replaced by the
        // call above.
        RefreshTab();
        return;
    }
}

void LoEditorOptions::OnGUIEvent(GUIObject* object, int eventType)
{
    if (!IsActive())
        return;
    HudLayout::OnGUIEvent(object, eventType);
    if (g_pHudManager == nullptr || object == nullptr)
        return;
    // The page may be rebuilt in here and the object destroyed with it. Afterwards the object is
    // just compared with the tab buttons, which a rebuild leaves alone, and not called.
    TabEvent(object, eventType);
    // Handling the event may have closed the window, and then the tabs must not be touched.
    if (IsClosed())
        return;
    int tab = -1;
    for (int i = 0; i < kEditorOptionsTabs; ++i)
        if (object == m_apSlots[kOptionsTab0 + i])
            tab = i;
    if (tab < 0)
        return;
    if (eventType == kGUIEventPressed && tab != m_iTab) {
        g_pHudManager->PlayButtonPressSound();
    } else if (eventType == kGUIEventReleased) {
        if (tab != m_iTab) {
            g_pHudManager->PlayButtonReleaseSound();
            // Set before the calls below, because UpdateTabButtons and BuildTab both read it.
            // DestroyTab must precede BuildTab, or the former page's objects would stay in the
            // content.
            m_iTab = tab;
            UpdateTabButtons();
            DestroyTab();
            BuildTab();
        } else {
            // Releasing the current tab changes no page, but the buttons are brought back in line
            // with m_iTab.
            UpdateTabButtons();
        }
    }
}

void LoEditorOptions::TabEvent(GUIObject* object, int eventType)
{
    EditorOptions* setup = EditorSetupRecord();
    if (setup == nullptr || g_pGameManager == nullptr)
        return;
    // The charges selector exists on the park page alone, so the other pages skip it.
    if (m_iTab == 2 && SelectorEvent(object, eventType, kOptionsCharges, kChargesName, setup->entryType))
        return;
    bool rowButton = false;
    for (const OptionsRow& row : kRows)
        rowButton = rowButton || (row.tab == m_iTab && EditorIsRowButton(&m_apSlots[row.slot], object));
    const OptionsBox* box = nullptr;
    for (const OptionsBox& each : kBoxes)
        if (each.tab == m_iTab && object == m_apSlots[each.slot])
            box = &each;
    if (box != nullptr) {
        if (eventType == kGUIEventPressed) {
            g_pHudManager->PlayButtonPressSound();
        } else if (eventType == kGUIEventReleased) {
            g_pHudManager->PlayButtonReleaseSound();
            const auto* button = dynamic_cast<GUIButton*>(object);
            // The state sent is the one the button has at release, not the opposite of the
            // record's flag. The refresh that follows sets the button from the record, so a choice
            // the game turns down is undone on screen.
            const bool on = button != nullptr && button->GetToggleState();
            EditorSetupKeep(g_pGameManager->SetEditorOptionFlag(box->option, on));
            // Money decides which rows the pages have, so the page is built anew. The box pointer
            // refers to the table and stays valid, while the object may be gone, hence the return
            // below.
            if (box->option == kEditorOptionNoMoney) {
                DestroyTab();
                BuildTab();
            } else {
                RefreshTab();
            }
        }
        return;
    }
    // HoldEvent is asked first because it needs presses as well; past this line just releases
    // remain.
    if (HoldEvent(object, eventType, rowButton) || eventType != kGUIEventReleased)
        return;
    if (m_iTab == 2) {
        const int index = HudLayoutManager::GetTextSelectorIndex(object, kChargesName);
        // An index of 0 or more is a choice. -1 means the object is not one of the selector's, and
        // it goes on to ReleaseStep; other negative values just toggle the bar.
        if (index >= 0) {
            EditorSetupKeep(g_pGameManager->SetEditorOptionValue(kEditorOptionEntryType, index));
            RefreshTab();
        }
        if (index != -1) {
            g_pHudManager->ToggleOnButtonBar(m_apSlots[kOptionsCharges]);
            return;
        }
    }
    ReleaseStep(object, rowButton);
}
