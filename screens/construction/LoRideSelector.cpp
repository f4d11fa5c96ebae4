// The ride selector.
//
// Sections: construction and building; tabs; entries; information and the
// build button; choosing; the research page; events; the frame.
#include "screens/construction/LoRideSelector.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ToolLinks.h"
#include "screens/common/ToolWidgets.h"
#include "screens/construction/ControlNames.h"
#include "screens/construction/HudRide.h"

namespace {
constexpr float kPointerWidth = 360.0f;
constexpr float kTouchWidth = 330.0f;
constexpr float kListAreaHeight = 58.0f;
// The grown list stops this far above the screen's bottom, clear of the
// bottom bars.
constexpr float kScreenBottomMargin = kHudBottomBarsHeight + 4.0f;
// SetHeight takes this off the window's height to get the list's height: a window of 165 leaves a
// list of 100.
constexpr float kListTop = 65.0f;             // the content below the list
constexpr float kEntrySize = 64.0f;
// Entries are 64 wide, so a step of 72 leaves a gap of 8. The row step of 68 below leaves a gap of
// 4 between rows.
constexpr float kEntryStep = 72.0f;
constexpr float kPointerRowStep = 68.0f;
// Also the threshold for growing the list: with more than five entries there is a second row to
// show.
constexpr int kPointerColumns = 5;
constexpr float kEntryButtonSize = 36.0f;
constexpr float kTextSize = 0.65f;
constexpr int kFinanceResearchTab = 5;
constexpr int kInfoWindowRoom = 7;

constexpr ToolRgba kFrameColour{0.25f, 0.25f, 0.25f, 1.0f};
constexpr ToolRgba kChosenColour{1.0f, 0.85f, 0.5f, 1.0f};
// Half the red, green and blue of the chosen colour, so a pressed entry looks like a darkened
// chosen one.
constexpr ToolRgba kPressedColour{0.5f, 0.425f, 0.25f, 1.0f};

// Research page objects, by slot (label-and-value pairs take two slots each).
constexpr int kResearchHeading = 0;
// The labels below step by two because the value goes in the slot after its label: the type label
// is 1 and its value 2.
constexpr int kResearchTypeLabel = 1;
constexpr int kResearchProgressLabel = 3;
constexpr int kResearchExpectedLabel = 5;
constexpr int kResearchFinance = 7;
constexpr int kResearchLastHeading = 8;
constexpr int kResearchLastLabel = 9;
constexpr int kResearchLastName = 11;
constexpr int kResearchInvention = 12;

// True while the HUD manager holds an editor HUD. BuildTabs uses it to leave out the research tab
// and empty tabs.
bool InEditor()
{
    return g_pHudManager != nullptr && g_pHudManager->GetEditorHud() != nullptr;
}

// Does nothing for null or for an object that isn't a frame view, since the cast then gives null.
void SetColour(GUIObject* object, const ToolRgba& colour)
{
    if (GUIFrameView* frame = dynamic_cast<GUIFrameView*>(object))
        frame->SetFrameColor(colour.Data());
}
} // namespace

// ---- Construction and building ------------------------------------------------------------------------------

LoRideSelector::LoRideSelector()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayWindowOpenSound();
    // A tab of -1 means none has been picked yet, so the first tab with entries is taken, or tab 0
    // if none has any. With counts 0, 0, 4 that is tab 2. An earlier choice held by the ride tool
    // is kept when the window opens again.
    if (g_pHudRide != nullptr && g_pHudRide->GetSelectorTab() == -1) {
        int tab = 0;
        if (g_pGameManager != nullptr)
            if (const RideSelectionList* list = g_pGameManager->BuildRideDesignList())
                for (int i = 0; i < std::min(list->tabCount, kSelectorTabButtons); ++i)
                    if (list->tabs[i].header.entryCount > 0) {
                        tab = i;
                        break;
                    }
        // The entry is left at -1, which makes BuildEntries choose the first one.
        g_pHudRide->SetSelector(tab, -1);
    }
    // Build reads the tab from the ride tool, so the choice above has to be made first.
    Build();
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ClampWindowToScreen(m_Frame);
    Update(0.0f);
}

LoRideSelector::~LoRideSelector()
{
    DestroyObjects();
}

// Entries go before the slots because their frames are children of the list's content view, and
// the list is itself one of the slots.
void LoRideSelector::DestroyObjects()
{
    DestroyEntries();
    DestroySlots();
}

// Creates the window for the current interface and fills the current tab. The frame comes first,
// then the information area and the list, then the tabs, since each later part is attached to an
// earlier one. The height is set last, when there is something to lay out.
void LoRideSelector::Build()
{
    m_pList = g_pGameManager != nullptr ? g_pGameManager->BuildRideDesignList() : nullptr;
    m_iWindowLayer = RegisterAsWindow();
    // Read once and kept, because it decides which objects exist: the marker in the pointer
    // layout, the build button in the touch layout. Later code tests this member so that it
    // matches what was built.
    m_bPointerLayout = HudPointerInterface();
    m_fWidth = m_bPointerLayout ? kPointerWidth : kTouchWidth;
    m_fListWidth = m_fWidth - 6.0f;
    HudTemplates* style = ToolStyle();
    if (style == nullptr || g_pEngine == nullptr)
        return;
    CreateFrame(style, m_iWindowLayer, kPlaceLeftOverBar, true, false, true, false, m_fWidth, kSelectorRestingHeight);
    GUIObject* content = m_Frame.parts[kWindowContent];
    style->Reset();
    style->SetFrameImage(13);
    // Alpha 0 makes this frame invisible; it groups the information texts so that the research
    // page can hide them together.
    style->SetFrameColor(1.0f, 1.0f, 1.0f, 0.0f);
    m_apSlots[kSelSlotListArea] = style->CreateFrameView(ToolSpawn(kGUITypeFrameView, m_iWindowLayer), content,
                                                         kAnchorLeft, kAnchorBottom, nullptr, m_fWidth / 2.0f + 1.0f,
                                                         30.0f, m_fWidth, kListAreaHeight);
    GUIObject* area = m_apSlots[kSelSlotListArea];
    m_apSlots[kSelSlotName] =
        ToolTextObject(m_iWindowLayer, area, kAnchorLeft, kAnchorTop, 4.0f, -7.0f, kTextSize, kToolLight, kTextLeft,
                       kTextVertCenter);
    GUIText* description = ToolTextObject(m_iWindowLayer, area, kAnchorLeft, kAnchorVertCenter, 4.0f, 16.0f,
                                          kTextSize, kTextOnBody, kTextLeft, kTextTop);
    if (description != nullptr)
        description->SetMaxWidth(m_fWidth - 34.0f, true);
    m_apSlots[kSelSlotDescription] = description;
    m_apSlots[kSelSlotDesigns] = ToolTextObject(m_iWindowLayer, area, kAnchorLeft, kAnchorBottom, 4.0f, 7.0f,
                                                kTextSize, kFigureOnBody, kTextLeft, kTextVertCenter);
    // The list of entries above the information.
    style->Reset();
    style->SetFrameImage(13);
    style->SetFrameColor(0.35f, 0.3f, 0.25f, 1.0f);
    // The size given here is provisional. SetHeight at the end of this method sizes the frame and
    // the list again.
    m_apSlots[kSelSlotListFrame] = style->CreateFrameView(ToolSpawn(kGUITypeFrameView, m_iWindowLayer), content,
                                                          kAnchorHorzCenter, kAnchorTop, nullptr, 0.0f,
                                                          -m_fListHeight / 2.0f, m_fListWidth, m_fListHeight);
    GUIMultiView* list = GUIMultiView::Cast(ToolSpawn(kGUITypeMultiView, m_iWindowLayer));
    m_apSlots[kSelSlotList] = list;
    if (list != nullptr) {
        ToolStripList(list, m_apSlots[kSelSlotListFrame], m_fListWidth - 4.0f, m_fListHeight, m_bPointerLayout);
        list->SetAutoContentSize(true);
    }
    m_apSlots[kSelSlotEmptyNote] =
        ToolTextObject(m_iWindowLayer, m_apSlots[kSelSlotListFrame], kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f,
                       kTextSize, kToolLight, kTextHorzCenter, kTextVertCenter);
    if (m_bPointerLayout) {
        // An invisible scroll target. It is a child of the content view so that it moves with the
        // entries, and RefreshInformation keeps it at the top edge of the chosen row.
        GUIView* marker = GUIView::Cast(ToolSpawn(kGUITypeView, m_iWindowLayer));
        m_apSlots[kSelSlotMarker] = marker;
        if (marker != nullptr && list != nullptr && list->GetContentView() != nullptr) {
            marker->SetParent(list->GetContentView());
            marker->SetHorzAnchor(kAnchorLeft);
            marker->SetVertAnchor(kAnchorTop);
            marker->SetSize(32.0f, kEntrySize);
            marker->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        }
        // Here the cost stands inside the information area; in the touch layout it is a child of
        // the content, over by the build button. BuildResearchPage hides it on its own account for
        // that second case.
        m_apSlots[kSelSlotCost] = ToolTextObject(m_iWindowLayer, area, kAnchorRight, kAnchorBottom, -3.0f, 7.0f,
                                                 kTextSize, kFigureOnBody, kTextRight, kTextVertCenter);
    } else {
        style->Reset();
        style->SetBuildButtonStyle();
        style->SetTextButtonSize(96.0f, 20.0f);
        m_apSlots[kSelSlotBuild] = style->CreateTextButton(ToolSpawn(kGUITypeButtonFrame, m_iWindowLayer), content,
                                                           kAnchorRight, kAnchorBottom, "", nullptr, -50.0f, 12.0f);
        m_apSlots[kSelSlotCost] = ToolTextObject(m_iWindowLayer, content, kAnchorRight, kAnchorBottom, -5.0f, 12.0f,
                                                 kTextSize, ToolCostColour(), kTextRight, kTextVertCenter);
    }
    BuildTabs();
    // Needs the buttons from BuildTabs, and also writes the tab's name into the title.
    RefreshTabLooks();
    if (CurrentTabIndex() == kSelectorResearchTab)
        BuildResearchPage();
    else
        BuildEntries();
    // Update returns to this height when the pointer leaves a grown window.
    m_fRestingHeight = kSelectorRestingHeight;
    SetHeight(m_fRestingHeight);
}

// The way to change the window's height: it keeps the frame and the list in step. The list gets
// what is left after the 65 units below it.
void LoRideSelector::SetHeight(float height)
{
    m_fHeight = height;
    if (g_pHudTemplates != nullptr && m_Frame.parts[kWindowContent] != nullptr)
        g_pHudTemplates->ResizeWindowHeight(m_Frame, height);
    LayOutList(height - kListTop);
}

void LoRideSelector::LayOutList(float height)
{
    m_fListHeight = height;
    if (GUIFrameView* frame = dynamic_cast<GUIFrameView*>(m_apSlots[kSelSlotListFrame])) {
        frame->SetFrameSize(m_fListWidth, height);
        // Positions are centres measured from the content's top, with y pointing up. A list of
        // height 100 stands at -51, so its upper edge is 1 unit below the top.
        frame->SetPositionXY(0.0f, -height / 2.0f - 1.0f);
    }
    if (GUIMultiView* list = GUIMultiView::Cast(m_apSlots[kSelSlotList])) {
        list->SetSize(m_fListWidth - 4.0f, height);
        list->SetOrderType(kMultiViewOrderTop);
    }
}

// ---- Tabs ----------------------------------------------------------------------------------------------------

int LoRideSelector::CurrentTabIndex() const
{
    // Falls back to tab 0 without a ride tool. The tool holds the choice, so it outlives this
    // window.
    return g_pHudRide != nullptr ? g_pHudRide->GetSelectorTab() : 0;
}

// Gives null without a list or when the index is out of range, and callers rely on that. The limit
// is the smaller of the game's tab count and the number of buttons, the same as in BuildTabs.
const RidePickerTab* LoRideSelector::CurrentTab() const
{
    const int tab = CurrentTabIndex();
    if (m_pList == nullptr || tab < 0 || tab >= std::min(m_pList->tabCount, kSelectorTabButtons))
        return nullptr;
    return &m_pList->tabs[tab];
}

// Button numbers and tab numbers can differ, because the editor skips tabs. If tab 0 is empty
// there and tab 1 isn't, button 0 stands for tab 1, and m_aiTabOfButton[0] is 1. Comparisons with
// the current tab must go through that table.
void LoRideSelector::BuildTabs()
{
    m_iTabButtons = 0;
    if (m_pList == nullptr || g_pHudTemplates == nullptr)
        return;
    const bool editor = InEditor();
    // The game may report more tabs than the window has buttons: the rest are not built.
    const int count = std::min(m_pList->tabCount, kSelectorTabButtons);
    for (int tab = 0; tab < count; ++tab) {
        const PickerTabHeader& header = m_pList->tabs[tab].header;
        if (editor && (tab == kSelectorResearchTab || header.entryCount <= 0))
            continue;
        const int k = m_iTabButtons;
        // The button is given this icon's address, so the icon lives in a member array and not on
        // the stack.
        GameIcon& icon = m_aTabIcons[k];
        icon = GameIcon{};
        icon.set.frameCount = 1;
        icon.set.imagesPerFrame = 1;
        icon.set.ignoreSpriteOffsets = 1;
        icon.set.aImageIds[0] = header.image;
        ToolStyle();
        g_pHudTemplates->SetIconButtonSize(20.0f, 20.0f);
        // Buttons are placed by button number, so skipped tabs leave no gap: button 2 stands at 14
        // + 44 = 58.
        m_apSlots[kSelSlotTab0 + k] =
            g_pHudTemplates->CreateTabButton(ToolSpawn(kGUITypeButtonTarnelDraw, m_iWindowLayer),
                                             m_Frame.parts[kWindowFrame], kAnchorLeft, kAnchorTop, &icon, kNamesRideSelectorTab[k],
                                             14.0f + 22.0f * static_cast<float>(k), -30.0f);
        m_aiTabOfButton[k] = tab;
        ++m_iTabButtons;
    }
}

void LoRideSelector::RefreshTabLooks()
{
    const int current = CurrentTabIndex();
    // The current tab's button gets false and the others true. The same call serves after a switch
    // and when the current tab is released again.
    for (int k = 0; k < m_iTabButtons; ++k)
        ToolToggle(m_apSlots[kSelSlotTab0 + k], m_aiTabOfButton[k] != current);
    if (const RidePickerTab* tab = CurrentTab())
        if (GUIText* title = GUIText::Cast(m_Frame.parts[kWindowTitleText]))
            if (g_pHudTemplates != nullptr)
                g_pHudTemplates->FitTitleText(tab->header.name, title, m_fWidth);
}

// Answers with the game's tab number, not the button number, or -1 when the object is no tab
// button.
int LoRideSelector::TabOf(GUIObject* object) const
{
    for (int k = 0; k < m_iTabButtons; ++k)
        if (object != nullptr && object == m_apSlots[kSelSlotTab0 + k])
            return m_aiTabOfButton[k];
    return -1;
}

// Both kinds of page are taken down before the new choice is stored, whichever was up.
// DestroyResearchPage also brings back the list that the research page had hidden, so it must run
// before either page is built.
void LoRideSelector::SwitchTab(int tab)
{
    if (g_pHudRide == nullptr)
        return;
    g_pHudRide->ClearPlaced();
    DestroyEntries();
    DestroyResearchPage();
    // An entry of -1 asks BuildEntries to take the new tab's first entry.
    g_pHudRide->SetSelector(tab, -1);
    RefreshTabLooks();
    if (tab == kSelectorResearchTab) {
        ShowEmptyNote(false);
        // Update returns early on the research tab and so would not shrink a grown list there; it
        // has to happen now.
        if (m_bPointerLayout && m_bExpanded) {
            m_bExpanded = false;
            SetHeight(m_fRestingHeight);
        }
        BuildResearchPage();
        return;
    }
    BuildEntries();
    RefreshBuildState();
}

// ---- Entries -------------------------------------------------------------------------------------------------

GUIObject* LoRideSelector::GetEntryButton(int entry) const
{
    return entry >= 0 && entry < m_iEntryCount ? m_apEntryButtons[entry] : nullptr;
}

GUIObject* LoRideSelector::GetEntryFrame(int entry) const
{
    return entry >= 0 && entry < m_iEntryCount ? m_apEntryFrames[entry] : nullptr;
}

// Walks the whole array and not just m_iEntryCount, because an entry whose button could not be
// made may still have a frame without being counted.
void LoRideSelector::DestroyEntries()
{
    for (int i = 0; i < kPickerTabEntries; ++i) {
        ToolDestroy(m_apEntryFrames[i]);
        m_apEntryButtons[i] = nullptr;   // the frame's child
    }
    m_iEntryCount = 0;
}

// Rebuilds the list for the current tab. If the tab, the list or a manager is missing, the list
// stays empty and RefreshInformation settles the texts to match.
void LoRideSelector::BuildEntries()
{
    DestroyEntries();
    const RidePickerTab* tab = CurrentTab();
    GUIMultiView* list = GUIMultiView::Cast(m_apSlots[kSelSlotList]);
    GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
    if (tab == nullptr || content == nullptr || g_pHudTemplates == nullptr || g_pHudRide == nullptr) {
        RefreshInformation(false);
        return;
    }
    // Keeps the game's count within the entry arrays; a negative count becomes 0.
    const int count = std::clamp(tab->header.entryCount, 0, kPickerTabEntries);
    for (int i = 0; i < count; ++i) {
        float x = 32.0f + kEntryStep * static_cast<float>(i);
        float y = -kEntrySize / 2.0f;
        // The touch list is one long row, the pointer list a grid of five columns. Entry 7 stands
        // at x = 32 + 7 * 72 = 536 on touch; in the grid it is column 2, row 1, at x = 176 and y =
        // -32 - 68 = -100.
        if (m_bPointerLayout) {
            x = 32.0f + kEntryStep * static_cast<float>(i % kPointerColumns);
            y = -kEntrySize / 2.0f - kPointerRowStep * static_cast<float>(i / kPointerColumns);
        }
        const ToolStripEntry made = ToolStripEntryMake(m_iWindowLayer, content, "RideSelector", i, 12, x, y,
                                                       kEntrySize, kEntrySize, m_aEntryIcons[i],
                                                       tab->entries[i].images);
        m_apEntryFrames[i] = made.frame;
        m_apEntryButtons[i] = made.button;
        // Skipped entries leave null in the arrays. The count is the index of the last made entry
        // plus one, so a gap can lie below it, and users of GetEntryButton must accept null.
        if (made.button == nullptr)
            continue;
        made.frame->SetHasToolTip(false);
        made.button->SetSize(kEntryButtonSize, kEntryButtonSize);
        made.button->SetPositionXY(-9.0f, -9.0f);
        made.button->SetImageIndex(0);
        m_iEntryCount = i + 1;
    }
    ShowEmptyNote(m_iEntryCount == 0);
    // Replaces just the "none yet" value of -1. A choice the tool already holds, for instance from
    // SetTab, is kept.
    if (g_pHudRide->GetSelectorItem() == -1 && m_iEntryCount > 0)
        g_pHudRide->SetSelector(CurrentTabIndex(), 0);
    const int chosen = g_pHudRide->GetSelectorItem();
    if (GUIObject* target = m_bPointerLayout ? m_apSlots[kSelSlotMarker] : GetEntryFrame(chosen))
        content->ScrollToChild(target, true);
    RefreshInformation(false);
}

// A tab without rides says so in its list, instead of standing empty.
void LoRideSelector::ShowEmptyNote(bool shown)
{
    if (GUIText* note = GUIText::Cast(m_apSlots[kSelSlotEmptyNote]))
        note->SetText(shown ? HudText("HUD_RIDE_NONE_OF_THIS_KIND") : "");
}

int LoRideSelector::EntryOf(GUIObject* object) const
{
    // Needed because the arrays may hold null, which a null object would match.
    if (object == nullptr)
        return -1;
    for (int i = 0; i < m_iEntryCount; ++i)
        if (object == m_apEntryButtons[i] || object == m_apEntryFrames[i])
            return i;
    return -1;
}

// Stores the choice and nothing else. Callers follow with RefreshInformation and RefreshBuildState
// to make it visible.
void LoRideSelector::ChooseEntry(int entry)
{
    if (g_pHudRide != nullptr)
        g_pHudRide->SetSelector(CurrentTabIndex(), entry);
}

// ---- Information and the build button -----------------------------------------------------------------------------

void LoRideSelector::RefreshInformation(bool pressed)
{
    if (g_pHudRide == nullptr)
        return;
    HudRide& ride = *g_pHudRide;
    const int chosen = ride.GetSelectorItem();
    // Recolours the whole list on each call, so the entry chosen before loses its highlight
    // without being remembered.
    for (int i = 0; i < m_iEntryCount; ++i)
        SetColour(m_apEntryFrames[i], i == chosen ? (pressed ? kPressedColour : kChosenColour) : kFrameColour);
    if (m_bPointerLayout && GetEntryFrame(chosen) != nullptr) {
        // The list scrolls its target's position to its top: the row's top
        // edge, so that the resting list shows the chosen row whole.
        const Vector2 at = ToolPosition(GetEntryFrame(chosen));
        // Adds half an entry to the centre to reach the row's top edge: a row centred at -100 puts
        // the marker at -68.
        ToolPlace(m_apSlots[kSelSlotMarker], at.x, at.y + kEntrySize / 2.0f);
    }
    auto set = [&](int slot, const char* text) {
        if (GUIText* object = GUIText::Cast(m_apSlots[slot]))
            object->SetText(text);
    };
    const RidePickerTab* tab = CurrentTab();
    // Covers an empty tab and a choice beyond this tab's entries. The tool's position flags are
    // dropped along with the texts, since no ride is described.
    if (tab == nullptr || chosen < 0 || chosen >= m_iEntryCount) {
        for (int slot : {kSelSlotName, kSelSlotDescription, kSelSlotDesigns, kSelSlotCost})
            set(slot, "");
        ride.ClearPositionFlags();
        return;
    }
    const RidePickerEntry& entry = tab->entries[chosen];
    set(kSelSlotName, entry.name);
    set(kSelSlotDescription, entry.description);
    // Passes the full identity of the entry to the ride tool, not just its index, so showing an
    // entry also selects that ride in the tool.
    ride.Choose(CurrentTabIndex(), chosen, entry.rideType, entry.vehicleSlot, entry.spare[0], entry.spare[1],
                entry.name);
    char amount[kHudTextBufferSize] = "";
    // An estimate of 0 leaves the amount empty. Otherwise a non-zero first flag adds a plus sign,
    // so an amount of 500 reads as "500+" in the player's currency.
    if (entry.estimatedCost != 0) {
        char money[kHudTextBufferSize];
        FormatMoneyWhole(money, sizeof money, entry.estimatedCost);
        std::snprintf(amount, sizeof amount, entry.flags[0] != 0 ? "%s+" : "%s", money);
    }
    char cost[kToolTextSize] = "";
    // The touch layout shows the bare amount beside its build button. The pointer layout has no
    // such button and puts the cost word in front, leaving the text empty when money is hidden or
    // there is no amount.
    if (!m_bPointerLayout)
        std::snprintf(cost, sizeof cost, "%s", amount);
    else if (!ToolMoneyHidden() && amount[0] != '\0')
        std::snprintf(cost, sizeof cost, "%s: %s", HudText("HUD_COST"), amount);
    set(kSelSlotCost, cost);
    char designs[kToolTextSize] = "";
    // One design takes the singular text and more take the plural. Without designs, the second
    // flag decides between the custom layout text and nothing.
    if (entry.designCount > 0)
        std::snprintf(designs, sizeof designs, "%d %s", entry.designCount,
                      HudText(entry.designCount == 1 ? "HUD_RIDE_DESIGN_AVAILABLE" : "HUD_RIDE_DESIGNS_AVAILABLE"));
    else if (entry.flags[1] != 0)
        std::snprintf(designs, sizeof designs, "%s", HudText("HUD_RIDE_CUSTOM_DESIGNED_LAYOUT"));
    set(kSelSlotDesigns, designs);
}

// Has an effect in the touch layout alone, where the build button exists. Update calls it on each
// frame outside the research tab, so the label follows the tool's choice and the money setting.
void LoRideSelector::RefreshBuildState()
{
    GUIObject* build = m_apSlots[kSelSlotBuild];
    if (build == nullptr)
        return;
    if (g_pHudRide == nullptr) {
        ToolEnable(build, false);
        ToolButtonLabel(build, "", false);
        return;
    }
    if (g_pHudRide->GetSelectorItem() < 0 || g_pHudRide->GetSelectorItem() >= m_iEntryCount) {
        ToolEnable(build, false);
        // With nothing valid chosen, the disabled button carries the instruction to select a ride.
        ToolButtonLabel(build, HudText("HUD_RIDE_SELECT_RIDE"), false);
        return;
    }
    ToolEnable(build, true);
    ToolPricedLabel(build, "HUD_SCENERY_BUILD", !ToolMoneyHidden());
}

// ---- Choosing ------------------------------------------------------------------------------------------------

void LoRideSelector::Choose()
{
    HudRide* ride = g_pHudRide;
    const RidePickerTab* tab = CurrentTab();
    if (ride == nullptr || tab == nullptr)
        return;
    // The stored index is checked against the built entries before it is used to read the game's
    // list.
    const int chosen = ride->GetSelectorItem();
    if (chosen < 0 || chosen >= m_iEntryCount)
        return;
    const RidePickerEntry& entry = tab->entries[chosen];
    // A ride with saved designs goes to the design list; one without goes straight to CreateRide
    // and the construction window.
    if (entry.designCount > 0) {
        if (ToolLayoutOpen(kLayoutRideDesign))
            return;
        ride->OpenRideDesign(entry.vehicleSlot, entry.rideType);
        // The selector closes only once the design list is really open. If it could not be opened,
        // the code goes on to CreateRide and the player isn't left without a window.
        if (ToolLayoutOpen(kLayoutRideDesign)) {
            ride->CloseSelector();
            return;
        }
        // Without the design list screen the ride is built as the player's own design.
    }
    const RideConstructionStatus* record =
        ride->CreateRide(entry.vehicleSlot, entry.rideType, entry.spare[0], entry.spare[1]);
    if (record == nullptr)
        return;
    // On failure the selector stays open, so another ride can be chosen after the error.
    if (record->result < 0) {
        ride->ClearPositionFlags();
        ToolShowError(record->errorTitle, record->errorText);
        return;
    }
    // The tool takes over the new ride before any window changes, so the ride has a holder even if
    // the construction window is already open and the method returns here.
    ride->SetCreatedRide(record->rideIndex);
    ride->CopyStatus(*record);
    if (ToolLayoutOpen(kLayoutRideConstruction))
        return;
    // After this call the code uses the local tool pointer and the record, and no member of this
    // window.
    ride->CloseSelector();
    ride->OpenConstruction(record, false, 0);
}

// ---- The research page ----------------------------------------------------------------------------------------

void LoRideSelector::BuildResearchPage()
{
    // Clearing first lets Refresh call this again while the page is up, without doubling its
    // objects. The list parts that this shows again are hidden by the next lines.
    DestroyResearchPage();
    ToolShow(m_apSlots[kSelSlotListArea], false);
    ToolShow(m_apSlots[kSelSlotListFrame], false);
    ToolShow(m_apSlots[kSelSlotBuild], false);
    ToolShow(m_apSlots[kSelSlotCost], false);
    HudTemplates* style = ToolStyle();
    if (style == nullptr || g_pGameManager == nullptr)
        return;
    const ResearchStatusRecord* research = g_pGameManager->GetResearchStatus();
    // Kept in members because OnResearchInvention needs them later, when the button is released.
    m_uLastKind = research->lastKind;
    m_uLastType = research->lastType;
    m_uLastVehicle = research->lastVehicle;
    GUIObject* content = m_Frame.parts[kWindowContent];
    // Lets the page's own slot numbers index straight into the window's slots, where
    // DestroyResearchPage finds the objects again.
    GUIObject** page = &m_apSlots[kSelSlotResearch0];
    auto heading = [&](int slot, const char* key, float y) {
        GUIText* text = ToolTextObject(m_iWindowLayer, content, kAnchorHorzCenter, kAnchorTop, 0.0f, y, 0.8f,
                                       {1.0f, 0.95f, 0.9f, 1.0f}, kTextHorzCenter, kTextVertCenter);
        page[slot] = text;
        if (text != nullptr) {
            char fitted[kToolTextSize];
            // Copied because the fitting may rewrite the text it is given, which needs a writable
            // buffer of known size.
            std::snprintf(fitted, sizeof fitted, "%s", HudText(key));
            text->SetText(fitted);   // the fitting changes only a text too wide
            FitTextToWidth(fitted, sizeof fitted, text, m_fWidth - 4.0f, 0.8f, 0.8f);
        }
    };
    auto row = [&](int slot, const char* key, const char* text, float y, bool colon = true) {
        // The value may stand in the look-up's shared buffer, which the label's look-up reuses.
        const std::string value = text;
        char label[kToolTextSize];
        std::snprintf(label, sizeof label, colon ? "%s:" : "%s", HudText(key));
        GUIText* pair[2] = {};
        style->CreateLabelWithValue(pair, m_iWindowLayer, content, label, 4.0f, y, m_fWidth - 40.0f, 0.65f);
        page[slot] = pair[0];
        // CreateLabelWithValue returns two objects, stored side by side. This is why a row's slot
        // number must leave the next one free.
        page[slot + 1] = pair[1];
        if (pair[1] != nullptr)
            pair[1]->SetText(value.c_str());
    };
    heading(kResearchHeading, "HUD_RIDE_CURRENTLY_IN_DEVELOPMENT", -8.0f);
    row(kResearchTypeLabel, "HUD_RIDE_TYPE", research->current, -23.0f);
    row(kResearchProgressLabel, "HUD_RIDE_PROGRESS", research->progress, -35.0f);
    row(kResearchExpectedLabel, "HUD_RIDE_EXPECTED", research->expected, -47.0f);
    // Without money the link to the finance window isn't made. Its slot stays null, and OnGUIEvent
    // can't match it because null objects are turned away there.
    if (!ToolMoneyHidden()) {
        style->Reset();
        page[kResearchFinance] = ToolIconButton(m_iWindowLayer, content, kAnchorRight, kAnchorTop, kNamesFinanceTab[5],
                                                -12.0f, -41.0f, 50, {3, 4, 4, 4}, false);
    }
    heading(kResearchLastHeading, "HUD_RIDE_LAST_DEVELOPMENT", -64.0f);
    // Kinds 1 and 2 count as a development, 2 being scenery and 1 a ride. Any other value gives
    // the "none" row, an empty name and no button.
    const bool developed = m_uLastKind == 1 || m_uLastKind == 2;
    // With nothing developed yet the label alone says so ("None", not "None:").
    row(kResearchLastLabel, developed ? "HUD_RIDE_TYPE" : "HUD_NONE",
        developed ? HudText(m_uLastKind == 2 ? "HUD_RIDE_TREE_SCENERY" : "HUD_RIDE_RIDE_ATTRACTION") : "", -79.0f,
        developed);
    page[kResearchLastName] = ToolTextObject(m_iWindowLayer, content, kAnchorLeft, kAnchorTop, 4.0f, -93.0f, 0.65f,
                                             kFigureOnBody, kTextLeft, kTextVertCenter);
    if (GUIText* name = GUIText::Cast(page[kResearchLastName]))
        name->SetText(developed ? research->lastName : "");
    if (developed) {
        style->Reset();
        page[kResearchInvention] = ToolIconButton(m_iWindowLayer, content, kAnchorRight, kAnchorTop,
                                                  kNameRideSelectorInvention, -12.0f, -81.0f,
                                                  m_uLastKind == 2 ? 64 : 104, {1, 2, 2, 2}, false);
    }
}

void LoRideSelector::DestroyResearchPage()
{
    // Records whether a page was up, which must be read before each object is destroyed. When
    // there was none, the list parts keep the visibility they have.
    bool had = false;
    for (int i = 0; i < kSelectorResearchObjects; ++i) {
        had = had || m_apSlots[kSelSlotResearch0 + i] != nullptr;
        ToolDestroy(m_apSlots[kSelSlotResearch0 + i]);
    }
    if (!had)
        return;
    ToolShow(m_apSlots[kSelSlotListArea], true);
    ToolShow(m_apSlots[kSelSlotListFrame], true);
    ToolShow(m_apSlots[kSelSlotBuild], true);
    ToolShow(m_apSlots[kSelSlotCost], true);
}

void LoRideSelector::OnResearchInvention()
{
    if (m_uLastKind == 2) {
        // For scenery the button works as a switch: it closes the scenery tool if active,
        // otherwise opens it.
        if (ToolSceneryActive()) {
            ToolEndScenery();
            return;
        }
        ToolOpenScenery();
        // Looked up after opening, because the scenery window may not have been created. If it is
        // there, it is turned to the tab of the invented type.
        if (g_pHudLayoutManager != nullptr)
            if (HudLayout* scenery = g_pHudLayoutManager->FindType(kLayoutScenerySelector))
                scenery->SetTab(m_uLastType, 0, 0);
        return;
    }
    if (g_pHudRide != nullptr)
        g_pHudRide->ClearPlaced();
    // For a ride the selector jumps to the invented entry. SetTab takes the vehicle first and the
    // ride type second, and replaces the research page with that entry's tab.
    SetTab(m_uLastVehicle, m_uLastType, 0);
}

void LoRideSelector::OnFinanceTab()
{
    HudLayoutManager* layouts = g_pHudLayoutManager;
    if (layouts == nullptr)
        return;
    // An open finance window is turned to its research tab and highlighted. A new one is created
    // only with fewer than 7 information windows open, or when room can be made for it.
    if (HudLayout* finance = layouts->FindType(kLayoutFinance)) {
        finance->SetTab(kFinanceResearchTab, 0, 0);
        finance->Highlight();
    } else if (layouts->GetInfoWindowCount() < kInfoWindowRoom || layouts->MakeRoomForInfoWindow()) {
        if (HudLayout* opened = layouts->Create(kLayoutFinance, false))
            opened->SetTab(kFinanceResearchTab, 0, 0);
    }
    // The ride tool ends whether or not a finance window could be shown. What follows uses the
    // local layout manager pointer and no member.
    ToolEndRide();
    if (g_pHudManager != nullptr && g_pHudManager->GetToolMode() == 0)
        layouts->UndockInfoWindows();
}

// ---- Selecting an entry by its ride ------------------------------------------------------------------------------

void LoRideSelector::SetTab(int vehicle, int rideType, int /*unused*/)
{
    DestroyEntries();
    DestroyResearchPage();
    // The list is fetched again, so a ride that has become available since the window opened can
    // be found.
    m_pList = g_pGameManager != nullptr ? g_pGameManager->BuildRideDesignList() : nullptr;
    if (m_pList != nullptr && g_pHudRide != nullptr) {
        const int tabs = std::min(m_pList->tabCount, kSelectorTabButtons);
        int foundTab = -1;
        int foundEntry = -1;
        // The first pass wants both ride type and vehicle, the second settles for the type. Asked
        // for type 5 with vehicle 9, it prefers an exact match in tab 3 to a type 5 entry with
        // vehicle 2 in tab 1; without the exact match it takes tab 1.
        for (int pass = 0; pass < 2 && foundTab < 0; ++pass)
            for (int tab = 0; tab < tabs && foundTab < 0; ++tab) {
                const RidePickerTab& t = m_pList->tabs[tab];
                for (int i = 0; i < std::clamp(t.header.entryCount, 0, kPickerTabEntries); ++i)
                    if (t.entries[i].rideType == rideType && (pass == 1 || t.entries[i].vehicleSlot == vehicle)) {
                        foundTab = tab;
                        foundEntry = i;
                        // Leaves the innermost loop; the two outer loops stop on their own tests
                        // of foundTab.
                        break;
                    }
            }
        // Without a match the tool's earlier tab and entry stay, and that tab is rebuilt below.
        if (foundTab >= 0)
            g_pHudRide->SetSelector(foundTab, foundEntry);
    }
    RefreshTabLooks();
    if (CurrentTabIndex() == kSelectorResearchTab) {
        BuildResearchPage();
        return;
    }
    BuildEntries();
    RefreshBuildState();
}

// ---- Events ----------------------------------------------------------------------------------------------------

void LoRideSelector::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    // Slots of parts that aren't built are null, so a null object has to be turned away before the
    // comparisons below.
    if (!IsActive() || object == nullptr || g_pHudRide == nullptr)
        return;
    GUIObject* close = m_apSlots[kWindowClose];
    GUIObject* closeArea = m_apSlots[kWindowCloseArea];
    GUIObject* finance = m_apSlots[kSelSlotResearch0 + kResearchFinance];
    GUIObject* invention = m_apSlots[kSelSlotResearch0 + kResearchInvention];
    const int entry = EntryOf(object);
    const int tab = TabOf(object);
    switch (eventType) {
    case kGUIEventTouchEnter:
        // With a pointer, hovering is enough to choose an entry and show its information. While
        // the mouse button is held the choice stands still, so a drag across the list doesn't
        // change it.
        if (m_bPointerLayout && entry >= 0 && !ToolViewMouseHeld()) {
            ChooseEntry(entry);
            RefreshInformation(false);
            RefreshBuildState();
        }
        return;
    case kGUIEventTouchLeave:
        if (object == closeArea && g_pHudManager != nullptr)
            g_pHudManager->DeselectIconButton(close);
        return;
    case kGUIEventPressed:
        if (g_pHudManager == nullptr)
            return;
        if (object == close || object == finance || object == invention || object == m_apSlots[kSelSlotBuild])
            g_pHudManager->PlayButtonPressSound();
        if (object == closeArea)
            g_pHudManager->SelectIconButton(close);
        // A press on the tab already shown makes no sound.
        if (tab >= 0 && tab != CurrentTabIndex())
            g_pHudManager->PlayButtonPressSound();
        if (entry >= 0) {
            g_pHudManager->PlayListSelectSound();
            if (m_bPointerLayout) {
                ChooseEntry(entry);
                // The pressed colour lasts until the next refresh with false, which comes on
                // release or when another entry is hovered.
                RefreshInformation(true);
                RefreshBuildState();
                m_bClickCandidate = true;
            }
        }
        return;
    case kGUIEventDragBegan:
        // While the window is being moved, Update skips its pointer handling, so the list neither
        // grows nor shrinks under the drag.
        if (object == m_apSlots[kWindowTitleBar] || object == m_apSlots[kWindowTitleView])
            m_bWindowDragged = true;
        return;
    case kGUIEventDragEnded:
        if (object == m_apSlots[kWindowTitleBar] || object == m_apSlots[kWindowTitleView])
            m_bWindowDragged = false;
        return;
    case kGUIEventReleased: break;
    default: return;
    }
    // Here begins the handling of releases; the other event types have returned above.
    if (object == close || object == closeArea) {
        if (g_pHudManager != nullptr)
            g_pHudManager->PlayButtonReleaseSound();
        CancelTool();
        return;
    }
    if (object == finance || object == invention || object == m_apSlots[kSelSlotBuild]) {
        if (g_pHudManager != nullptr)
            g_pHudManager->PlayButtonReleaseSound();
        if (object == finance)
            OnFinanceTab();
        else if (object == invention)
            OnResearchInvention();
        else
            Choose();
        return;
    }
    if (entry >= 0) {
        // A press that has become a drag no longer counts as a click, so letting go after
        // scrolling chooses nothing.
        if (!m_bClickCandidate)
            return;
        if (g_pHudManager != nullptr)
            g_pHudManager->PlayButtonUpSound();
        g_pHudRide->ClearPlaced();
        ChooseEntry(entry);
        RefreshInformation(false);
        RefreshBuildState();
        // With a pointer a click goes straight on to the design list or the construction. On touch
        // it only selects, and the build button does the rest.
        if (m_bPointerLayout)
            Choose();
        return;
    }
    if (tab >= 0) {
        if (tab == CurrentTabIndex()) {
            // Sets the toggle looks again, so a release on the current tab leaves its button
            // showing as current.
            RefreshTabLooks();
            return;
        }
        if (g_pHudManager != nullptr)
            g_pHudManager->PlayButtonReleaseSound();
        SwitchTab(tab);
    }
}

// ---- The frame ----------------------------------------------------------------------------------------------------

bool LoRideSelector::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    // The research page has no entries, build state or growing list, so nothing below applies to
    // it.
    if (g_pHudRide == nullptr || CurrentTabIndex() == kSelectorResearchTab)
        return closed;
    RefreshBuildState();
    if (!m_bPointerLayout || m_bWindowDragged)
        return closed;
    const Vector2 pointer = ToolPointerPosition();
    if (g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(m_vPointer, pointer))
        m_bClickCandidate = false;
    m_vPointer = pointer;
    GUIContentView* content = nullptr;
    if (GUIMultiView* list = GUIMultiView::Cast(m_apSlots[kSelSlotList]))
        content = list->GetContentView();
    // The list grows only to show rows the resting list has no room for: a
    // tab of one row, or none ("No rides of this kind yet"), stays as it is.
    const bool moreRows = m_iEntryCount > kPointerColumns;
    if (!m_bExpanded) {
        // Growing starts over the list frame, but shrinking waits until the pointer has left the
        // whole window. The wider area for staying open keeps the list from flickering as the
        // pointer moves to the information below it.
        if (moreRows && !ToolViewMouseHeld() && ToolHit(m_apSlots[kSelSlotListFrame], pointer)) {
            // The list grows down as far as the screen's bottom allows.
            const Vector2 centre = ObjectCentreUnits(m_Frame.parts[kWindowContent]);
            // The window hangs from its top edge, which is the content's centre plus half its
            // height: a centre at 300 and a height of 100 give 350.
            const float top = centre.y + ObjectSizeUnits(m_Frame.parts[kWindowContent]).y / 2.0f;
            // The room down to the bottom margin is held between the resting and the expanded
            // height. On a low screen, or with the window far down, the list therefore stays at
            // its resting size.
            SetHeight(std::clamp(top - kScreenBottomMargin, m_fRestingHeight, kSelectorExpandedHeight));
            // The visible part has changed size, so the list is scrolled again to keep the chosen
            // row in view. Shrinking does the same.
            if (content != nullptr)
                content->ScrollToChild(m_apSlots[kSelSlotMarker], true);
            m_bExpanded = true;
        }
    } else if (!moreRows || !HitTest(pointer)) {
        // Also taken when the tab no longer has a second row, for example after switching to a
        // shorter tab with the list still grown.
        SetHeight(m_fRestingHeight);
        if (content != nullptr)
            content->ScrollToChild(m_apSlots[kSelSlotMarker], true);
        m_bExpanded = false;
    }
    return closed;
}

// Only the research page shows figures that change while the window is open, and it is simply
// rebuilt; on the other tabs this does nothing.
void LoRideSelector::Refresh()
{
    if (CurrentTabIndex() == kSelectorResearchTab)
        BuildResearchPage();
}

// Answers with the list's content view, which holds the entries, and not the list itself; null
// when the list was not made.
GUIObject* LoRideSelector::GetFocusObject()
{
    GUIMultiView* list = GUIMultiView::Cast(m_apSlots[kSelSlotList]);
    return list != nullptr ? list->GetContentView() : nullptr;
}

bool LoRideSelector::OwnsObject(GUIObject* object)
{
    // Entries live in their own arrays outside the window's slots, so they need a second look-up.
    return ToolWindowOwns(m_apSlots, object) || EntryOf(object) >= 0;
}

bool LoRideSelector::CancelTool()
{
    // Hands ToolEndRide over as the action, so closing this window goes with ending the ride tool.
    // The close button, its area and the cancel key all come through here.
    return ToolWindowCancel(m_apSlots, &ToolEndRide);
}

void LoRideSelector::OnScreenResized()
{
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->FitWindowToScreen(m_Frame);
}

void LoRideSelector::OnKeyDown(int key, int /*extra*/)
{
    if (g_pHudRide == nullptr || !IsActive() || g_pHudManager == nullptr)
        return;
    if (HudUseCancelKey(key)) {
        g_pHudManager->PlayKeySound();
        CancelTool();
    }
}

void LoRideSelector::OnScrollWheel(float dx, float dy)
{
    // The wheel is passed to the entry list wherever in the window it was turned.
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ScrollListOnWheelY(m_apSlots[kSelSlotList], dx, dy, 1.0f);
}
