// The ride list window.
#include "screens/info/LoListRide.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/huds/HudGame.h"
#include "screens/common/ScreenParts.h"
#include "screens/common/ToolLinks.h"
#include "screens/info/ControlNames.h"

namespace {
// These numbers index kInfoTypeKeys, are passed to BuildRideList and are compared with the
// record's infoColumn, so the table and the constants must keep one numbering.
constexpr int kInfoProfit = 3;
constexpr int kInfoRunningCosts = 10;
constexpr int kInfoShownWithoutMoney = 2;   // tabs 1 and 2 fall back to satisfaction
constexpr int kLastInfoOfShops = 3;         // shops and facilities offer the first four
constexpr const char* kInfoTypeKeys[kRideInfoTypes] = {
    "HUD_RIDE_STATUS",           // 0
    "HUD_RIDE_POPULARITY",       // 1
    "HUD_RIDE_SATISFACTION",     // 2
    "HUD_RIDE_PROFIT",           // 3, only with money
    "HUD_RIDE_QUEUE_LENGTH",     // 4, rides only
    "HUD_RIDE_QUEUE_TIME",       // 5
    "HUD_RIDE_RELIABILITY",      // 6
    "HUD_RIDE_DOWN_TIME",        // 7
    "HUD_RIDE_GUEST_FAVOURITE",  // 8
    "HUD_RIDE_AGE",              // 9
    "HUD_RIDE_RUNNING_COSTS",    // 10, rides only, only with money
};
constexpr const char* kTabTitles[kRideListTabs] = {"HUD_RIDE_RIDES", "HUD_RIDE_SHOPS_AND_STALLS",
                                                   "HUD_RIDE_GUEST_FACILITIES"};

// The information types a tab offers, in menu order; the count.
int OfferedTypes(int tab, bool noMoney, int types[kRideInfoTypes])
{
    // Types are written without gaps, so a menu position and a type can differ. On the ride tab
    // with money all eleven types keep their own index. Without money types 3 and 10 drop out, the
    // count is 9 and position 3 holds type 4. A shop tab without money is left with 0, 1 and 2.
    int count = 0;
    for (int type = 0; type < kRideInfoTypes; ++type) {
        if (noMoney && (type == kInfoProfit || type == kInfoRunningCosts))
            continue;
        if (tab != 0 && type > kLastInfoOfShops)
            continue;
        types[count++] = type;
    }
    return count;
}
} // namespace

// The base is handed the GameManager calls that serve rides. The fourth one switches the tab with
// SelectRideListTab, whereas the staff list passes its build call there.
LoListRide::LoListRide() : GameListWindow({&GameManager::GetRideList, &GameManager::MarkRideRows, &GameManager::ClearRideListMarks, &GameManager::SelectRideListTab})
{
    SetLayoutClass(kLayoutClassInfo);
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayWindowOpenSound();
    m_iTab = 0;
    m_iSelectedSlot = -1;
    m_iLastCount = 0;
    m_iSelectorDisable = -1;
    if (g_pGameManager != nullptr) {
        // The list is reset and pointed at tab 0 before it is first built with type 0, the status.
        // The sort then takes its column from the record just returned, which is why a null record
        // skips it. It is the same call the sort button makes.
        g_pGameManager->ResetRideList();
        g_pGameManager->SelectRideListTab(m_iTab);
        m_pRecord = g_pGameManager->BuildRideList(0);
        if (m_pRecord != nullptr)
            m_pRecord = g_pGameManager->SetRideListSecondarySort(m_pRecord->infoColumn);
    }
    // This comes after the record is fetched, because BuildPage reads m_pRecord for the column and
    // its label. Calling it from this constructor also means that virtual calls reach this class's
    // BuildFrame and BuildPage, which they would not do from the base constructor.
    BuildWindow();
}

LoListRide::~LoListRide()
{
    // m_pRecord is not read again after the release. DestroyObjects, called from a destructor,
    // runs this class's version.
    if (g_pGameManager != nullptr)
        g_pGameManager->ReleaseRideList();
    DestroyObjects();
}

void LoListRide::DestroyObjects()
{
    DestroyWindow(m_apSlots, kRideListSlotCount);
}

GUIObject* LoListRide::GetSlot(int slot) const
{
    return slot >= 0 && slot < kRideListSlotCount ? m_apSlots[slot] : nullptr;
}

bool LoListRide::OwnsObject(GUIObject* object)
{
    // The list view is kept outside the slot array, so it is compared separately. The null test
    // stops a null object from matching while m_pList is null.
    return SlotsOwn(m_apSlots, kRideListSlotCount, object) || (object != nullptr && object == m_pList);
}

bool LoListRide::NoMoney() const
{
    // Without a game manager the answer is false, so the money types count as offered.
    return g_pGameManager != nullptr && g_pGameManager->GetStatus()->noMoneyOrEditor != 0;
}

// ---- Frame and pages ----------------------------------------------------------------------------------

void LoListRide::BuildFrame()
{
    // m_fHeight is 122, while the frame itself is built 182 high. BuildPage works out the list
    // height and the row capacity from m_fHeight, not from the frame.
    m_fWidth = kRideListWidth;
    m_fHeight = kRideListHeight;
    // The rest uses the templates and the window parts directly, so it runs only when the frame
    // was built.
    if (!BuildTabbedFrame(m_apSlots, kRideListWidth, kRideListFrameHeight, true, kRideListTab0, m_aTabIcons, kRideListTabs, kNamesRideListTab))
        return;
    HudTemplates& style = *g_pHudTemplates;
    if (GUIText* title = dynamic_cast<GUIText*>(m_Parts.parts[kWindowTitleText]))
        title->SetText(HudText(kTabTitles[0]));
    GUIObject* body = m_Parts.parts[kWindowFrame];
    // The template object is shared and keeps its settings from one call to the next. Each button
    // therefore starts with Reset, or it would take over the size and style of the one before.
    style.Reset();
    style.SetInfoIconButtonStyle();
    style.SetSelectorButtonStyle();
    style.SetBarButtonSize(94.0f, 20.0f);
    // The caption starts empty; ShowInfoTypeLabel fills it in once the page knows which column the
    // record holds.
    m_apSlots[kRideListInfoType] = style.CreateBarButton(SpawnScreenObject(kGUITypeButtonBar, m_iLayer), body,
                                                         kAnchorRight, kAnchorTop, "", kNameRideListInfoType, false,
                                                         -49.0f, -50.0f);
    style.Reset();
    style.SetTextButtonStyle();
    style.SetTextButtonSize(46.0f, 20.0f);
    if (GUIButtonFrame* sort = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, m_iLayer), body,
                                                      kAnchorLeft, kAnchorTop, HudText("HUD_RIDE_SORT"),
                                                      kNameRideListSort, 23.0f, -50.0f)) {
        m_apSlots[kRideListSort] = sort;
        if (GUIText* label = sort->GetLabel()) {
            label->SetPositionXY(0.0f, 0.0f);
            label->SetHorzJustify(kTextHorzCenter);
        }
    }
    style.Reset();
    style.SetSelectorButtonStyle();
    style.SetBarButtonSize(94.0f, 20.0f);
    m_apSlots[kRideListOpenClose] = style.CreateBarButton(SpawnScreenObject(kGUITypeButtonBar, m_iLayer), body,
                                                          kAnchorLeft, kAnchorTop, HudText("HUD_RIDE_OPEN_CLOSE"),
                                                          kNameRideListOpenCloseAll, false, 95.0f, -50.0f);
}

void LoListRide::BuildPage()
{
    // Slot and subject numbers belong to the rows of the page before, so they are dropped before
    // new rows exist.
    m_iSelectedSlot = -1;
    m_iSelectedSubject = -1;
    m_bListTouched = false;
    m_bStickToEnd = false;
    m_iSelectorDisable = -1;
    if (m_iTab < 0 || m_iTab >= kRideListTabs) {
        DebugLog("LoListRide Error : Unknown tab");
        return;
    }
    // A ride list showing type 6 is rebuilt with type 2 when the player goes to the shops without
    // money; types 0 to 2 stay as they are. NoMoney() is true only with a game manager present,
    // which is what lets this call go without its own null test.
    if (m_iTab != 0 && NoMoney() && m_pRecord != nullptr && m_pRecord->infoColumn > kInfoShownWithoutMoney)
        m_pRecord = g_pGameManager->BuildRideList(kInfoShownWithoutMoney);
    m_iRowsBuilt = 0;
    m_iFirstVisible = m_iLastFirstVisible = 0;
    const float height = m_fHeight - 5.0f;
    // The height is 117 and the cast drops the fraction, so the extra five also cover a partly
    // visible last row. A row height of 20, for example, would give 5 + 5 = 10 rows.
    m_iRowCapacity = static_cast<int>(height / kListRowHeight) + 5;
    BuildListView(height, -height / 2.0f - 3.0f);
    ApplySelection();
    // This has to follow the fallback above, which may have replaced the record and with it the
    // column to name.
    ShowInfoTypeLabel();
    if (GUIText* title = dynamic_cast<GUIText*>(m_Parts.parts[kWindowTitleText])) {
        title->SetText(HudText(kTabTitles[m_iTab]));
        if (g_pHudTemplates != nullptr)
            g_pHudTemplates->FitTitleText(title->GetText(), title, m_fWidth);
    }
    ResizeTo(m_fWidth, m_fHeight);
}

void LoListRide::TearDownPage()
{
    DestroyList();
}

void LoListRide::SetTabLooks()
{
    // The call gets the first tab slot and a count, so the tab buttons must sit in consecutive
    // slots, here 13 to 15.
    ShowTabButtons(&m_apSlots[kRideListTab0], kRideListTabs, m_iTab);
}

void LoListRide::ShowInfoTypeLabel()
{
    // Without a record the type becomes -1, which fails the range test and shows the unknown state
    // text instead of reading outside the key table.
    const int type = m_pRecord != nullptr ? m_pRecord->infoColumn : -1;
    const char* text = type >= 0 && type < kRideInfoTypes ? HudText(kInfoTypeKeys[type]) : HudText("HUD_RIDE_UNKNOWN_STATE");
    if (g_pHudTemplates != nullptr && m_apSlots[kRideListInfoType] != nullptr)
        g_pHudTemplates->SetBarButtonText(m_apSlots[kRideListInfoType], text);
}

// ---- Rows -------------------------------------------------------------------------------------------------

void LoListRide::BuildRowContent(int slot, GUIView* row, int entry)
{
    // Two indices are at work: entry picks the data in the record, and slot picks the row's place
    // in m_aiSubject and m_abRed.
    if (m_pRecord == nullptr || entry < 0 || entry >= kListVisibleEntries)
        return;
    const RideListEntry& e = m_pRecord->entries[entry];
    const float w = m_fWidth;
    // A width of 240 gives two halves of 118. Both the name and the figure are limited to 114,
    // which leaves a gap of 4.
    const float half = (w - 4.0f) / 2.0f;
    // OnGUIEvent reads this number back to find the ride of a tapped row, so it must be rewritten
    // whenever the slot is filled with another entry.
    m_aiSubject[slot] = e.ride;
    AddRowName(slot, row, e.pName, half, half - 4.0f);
    if (GUIText* value = AddRowText(slot, row, true, -2.0f, w - 4.0f - half, kAnchorRight, kTextRight)) {
        value->SetMaxWidth(w - 4.0f - half - 4.0f, true);
        value->SetAutoScale(true, 0.1f);
        value->SetText(e.info);
    }
    // Either of the two lowest bits turns a row red, but only in the status column: bits of 2 do,
    // bits of 4 do not. The value is assigned in both cases, so a reused slot loses the red of its
    // former ride.
    m_abRed[slot] = m_pRecord->infoColumn == 0 && (e.lifecycleBits & 3) != 0;
}

// ---- Per frame and refresh ---------------------------------------------------------------------------------

bool LoListRide::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    if (closed)
        return closed;
    RefreshWhenChanged();
    // m_iSelectorDisable holds the slot of the button whose menu was opened by a press, or -1.
    // While it is set the button is toggled off again every frame.
    if (IsActive() && HudPointerInterface() && m_iSelectorDisable >= 0 && g_pHudManager != nullptr)
        g_pHudManager->ToggleOffButtonBar(m_apSlots[m_iSelectorDisable]);
    UpdateList();
    return closed;
}

void LoListRide::OnTouchEnded(int /*slot*/, const Vector2& /*position*/)
{
    m_iSelectorDisable = -1;
}

// ---- Menus -------------------------------------------------------------------------------------------------

int LoListRide::InfoTypeOfEntry(int entry) const
{
    int types[kRideInfoTypes];
    // The offer is worked out anew from the present tab and money state. An entry thus matches the
    // open menu as long as neither has changed since OpenInfoTypeMenu. On the ride tab without
    // money, entry 3 gives type 4.
    const int count = OfferedTypes(m_iTab, NoMoney(), types);
    return entry >= 0 && entry < count ? types[entry] : -1;
}

void LoListRide::OpenInfoTypeMenu(int hold)
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr || m_pRecord == nullptr)
        return;
    int types[kRideInfoTypes];
    const int count = OfferedTypes(m_iTab, NoMoney(), types);
    // Starting from a fresh list drops the selection of the last opening. If the present column is
    // not offered, the default selection stays.
    m_Menu = HudSelectorList{};
    m_Menu.count = static_cast<uint8_t>(count);
    for (int i = 0; i < count; ++i) {
        std::snprintf(m_Menu.entries[i].text, sizeof m_Menu.entries[i].text, "%s", HudText(kInfoTypeKeys[types[i]]));
        // The selection is a menu position, not a type: without money type 4 is marked as entry 3.
        if (types[i] == m_pRecord->infoColumn)
            m_Menu.selected = static_cast<uint8_t>(i);
    }
    char name[64];
    // The owner data ties the menu to this window. MenuReply builds the same name to recognise the
    // reply, so the two formats must change together.
    std::snprintf(name, sizeof name, "RideListInfoType%" PRIX64, GetOwnerData());
    layouts->OpenTextSelector(m_apSlots[kRideListInfoType], name, &m_Menu, hold);
}

void LoListRide::OpenOpenCloseMenu(int hold)
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr)
        return;
    // The order of the entries carries meaning: MenuReply takes 0 as open all and 1 as close all.
    HudSelectorList menu;
    menu.count = 2;
    std::snprintf(menu.entries[0].text, sizeof menu.entries[0].text, "%s", HudText("HUD_RIDE_OPEN_ALL"));
    std::snprintf(menu.entries[1].text, sizeof menu.entries[1].text, "%s", HudText("HUD_RIDE_CLOSE_ALL"));
    char name[64];
    std::snprintf(name, sizeof name, "RideListOpenClose%" PRIX64, GetOwnerData());
    layouts->OpenTextSelector(m_apSlots[kRideListOpenClose], name, &menu, hold);
}

void LoListRide::MenuReply(GUIObject* object)
{
    if (g_pGameManager == nullptr || g_pHudManager == nullptr)
        return;
    char name[64];
    std::snprintf(name, sizeof name, "RideListInfoType%" PRIX64, GetOwnerData());
    // A result of 0 or more is a chosen entry and -2 merely gives the button back. Any other
    // negative value lets the code go on to the open and close menu.
    const int entry = HudLayoutManager::GetTextSelectorIndex(object, name);
    if (entry >= 0) {
        const int type = InfoTypeOfEntry(entry);
        if (type >= 0)
            m_pRecord = g_pGameManager->BuildRideList(type);
        ClearSelection();
        ShowInfoTypeLabel();
        RebuildRows();
        ApplySelection();
    }
    if (entry >= 0 || entry == -2) {
        // The slot is cleared before the button is toggled on; if it stayed set, Update would
        // toggle the button off again in the next frame.
        m_iSelectorDisable = -1;
        g_pHudManager->ToggleOnButtonBar(m_apSlots[kRideListInfoType]);
        return;
    }
    std::snprintf(name, sizeof name, "RideListOpenClose%" PRIX64, GetOwnerData());
    const int choice = HudLayoutManager::GetTextSelectorIndex(object, name);
    if (choice >= 0) {
        // The menu position is turned round into a status: entry 0 (open all) sends 1 and entry 1
        // (close all) sends 0.
        m_pRecord = g_pGameManager->SetMarkedRidesStatus(choice == 0 ? 1 : 0);
        // The rides that refused keep their state: the player hears why, and how many.
        if (m_pRecord != nullptr && m_pRecord->openCloseRefused > 0) {
            char text[kListTextSize + kHudTextBufferSize];
            // One refusal shows just its reason. Three refusals show the reason, a line break,
            // then 3 and the kept state text. snprintf cuts off whatever does not fit.
            if (m_pRecord->openCloseRefused == 1)
                std::snprintf(text, sizeof text, "%s", m_pRecord->openCloseError);
            else
                std::snprintf(text, sizeof text, "%s\n%d %s", m_pRecord->openCloseError, m_pRecord->openCloseRefused,
                              HudText("HUD_RIDE_LIST_KEPT_STATE"));
            g_pHudManager->ShowWarning(text, 2.0f);
        }
        ClearSelection();
        RebuildRows();
        ApplySelection();
    }
    if (choice >= 0 || choice == -2) {
        m_iSelectorDisable = -1;
        g_pHudManager->ToggleOnButtonBar(m_apSlots[kRideListOpenClose]);
    }
}

// ---- GUI events ---------------------------------------------------------------------------------------------

void LoListRide::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    // From here on object is not null, so comparing it with an empty slot cannot match.
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    HudLayoutManager* layouts = HudLayouts();
    const int row = RowSlotOf(object);
    int tab = -1;
    for (int i = 0; i < kRideListTabs; ++i)
        if (m_apSlots[kRideListTab0 + i] == object)
            tab = i;
    const bool pointer = HudPointerInterface();
    if (eventType == kGUIEventPressed) {
        if (object == m_apSlots[kRideListSort]) {
            g_pHudManager->PlayButtonPressSound();
            return;
        }
        for (int menu : {int(kRideListInfoType), int(kRideListOpenClose)}) {
            if (object != m_apSlots[menu])
                continue;
            g_pHudManager->PlayButtonPressSound();
            // With a pointer the menu opens on the press and is closed by the release further
            // down. Without one the press only makes the sound and the release opens the menu.
            if (pointer) {
                m_iSelectorDisable = menu;
                if (menu == kRideListInfoType)
                    OpenInfoTypeMenu(1);
                else
                    OpenOpenCloseMenu(1);
            }
            return;
        }
    }
    // Nothing below looks at eventType again: whatever this call does not take is handled as a
    // release.
    if (FrameAndRowEvent(object, eventType, tab))
        return;
    if (object == m_apSlots[kRideListInfoType] || object == m_apSlots[kRideListOpenClose]) {
        g_pHudManager->PlayButtonReleaseSound();
        if (pointer) {
            if (layouts != nullptr)
                layouts->CloseTextSelector();
        } else if (object == m_apSlots[kRideListInfoType]) {
            OpenInfoTypeMenu(0);
        } else {
            OpenOpenCloseMenu(0);
        }
        return;
    }
    if (object == m_apSlots[kRideListSort]) {
        if (g_pGameManager != nullptr && m_pRecord != nullptr)
            m_pRecord = g_pGameManager->SetRideListSecondarySort(m_pRecord->infoColumn);
        ClearSelection();
        RebuildRows();
        ApplySelection();
        return;
    }
    if (ChooseTab(tab))
        return;
    if (ReleaseRow(row)) {
        // The row leads to the ride number that BuildRowContent stored, and a fresh lookup
        // supplies the data for the window. A negative state means there is nothing to open.
        const PickResult* pick =
            g_pGameManager != nullptr ? g_pGameManager->GetMapElementInfo(kThingRide, m_aiSubject[row]) : nullptr;
        if (pick == nullptr || pick->state < 0 || layouts == nullptr)
            return;
        // A ride whose window is already open gets it brought to notice, so no second one is made
        // and no room is cleared for it.
        if (HudLayout* open = layouts->FindWindowByOwner(kLayoutClassInfo, static_cast<uint32_t>(pick->subjectCode))) {
            open->Highlight();
            return;
        }
        if (MakeRoomForInfoWindow(*layouts) && g_pHudGame != nullptr)
            g_pHudGame->OpenRideInfo(pick);
        return;
    }
    // Objects that are none of this window's controls end up here, since a menu reply is
    // recognised by its name and not by a slot.
    MenuReply(object);
}
